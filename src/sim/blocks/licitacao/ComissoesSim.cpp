/*
 * Builds the descriptions that stage bidding commissions (503) and their members (504) for several
 * eras of the layout, and runs them. One function per kind serves all eras: flags taken from the
 * era choose the source query, the elements and the handling of refusals. Members look up their
 * commission in SIM_CL503, so commissions have to be staged before them. For the later layouts
 * each description also yields a second pass for partnerships, derived from the finished first
 * one.
 */
#include "ComissoesSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "platform/Text.h"

#include <QDate>

namespace {

using Era = EraLicitacaoSim;

// Types S and M mark a partnership commission. The send type of commissions and members and the
// member type hang on this test.
bool parceria(const QString &colTipo)
{
    return colTipo == u"S" || colTipo == u"M";
}

// The commission's sequence: its code with a "0" below 10; above 99 the
// SIM sequence (the per-governo copy fills both to two characters).
QString sequencia(Era era, qint64 codigo, const QVariant &colSim)
{
    // Example: code 7 gives "07", while code 120 is replaced by COLSIM. Without a COLSIM the text
    // starts out empty, and for commissions the caller stops before that happens.
    if (era == Era::PorGoverno) {
        const QString texto = codigo > 99 ? (colSim.isNull() ? QString() : colSim.toString()) : QString::number(codigo);
        return AlinhaTexto(2, QStringLiteral("0"), texto, QStringLiteral("I"));
    }
    // Only this era replaces a code above 99 by COLSIM without padding. The remaining eras fall
    // through and use the code itself, whatever COLSIM holds.
    if (era == Era::Posterior && codigo > 99)
        return colSim.isNull() ? QString() : colSim.toString();
    return SequenciaComZeroSim(codigo);
}

// The generator's writers stage only, reading nothing back: its file step
// writes the lines.
void geradorSemArquivo(DescricaoRegistroSim &d, const QString &passo)
{
    d.titulo = QStringLiteral("Comissões de Licitação");
    d.passo = passo;
    d.retemArquivo = [](ExecucaoRegistroSim &) { return true; };
    // A condition that is never true, so the read-back selects no rows.
    d.condicaoLeitura = QStringLiteral("1 = 0");
    d.leituraEnvio.clear();
    // The generator's run counts its steps itself.
    d.fimDoPasso = [](ExecucaoRegistroSim &) {};
}

// The generator's month and year as texts MM and YYYY, and its type limit.
platform::Params parametrosGerador(const SimContexto &ctx, int tipoAbaixoDe)
{
    // The names must match the :PARAM1 to :PARAM3 of the generator's queries. The type limit is
    // exclusive: 3 lets through types below 3, not 3 itself.
    return {{QStringLiteral("PARAM1"), ctx.mesCompetencia()},
            {QStringLiteral("PARAM2"), ctx.anoCompetencia()},
            {QStringLiteral("PARAM3"), tipoAbaixoDe}};
}

// --- CL 503 ---------------------------------------------------------------------

const QString TabelaCL = QStringLiteral("503-C. Licitação");
const QString RelacaoCL = QStringLiteral("C. Licitação");

// The latest staged manager of the commission's managing unit (ties by the
// history's key), else the person of that code.
QVariant cpfGestor(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // COLGESTOR serves two lookups: first as a managing unit's code in the staged managers, then
    // as a person's code.
    const QVariant gestora = r.valorCampo(QStringLiteral("COLGESTOR"));
    // NULLS LAST keeps a manager without a start date from winning over a dated one. The long list
    // of further keys makes the single row chosen the same on every run.
    const QVariantList &ge = e.procura(
        QStringLiteral("SELECT FIRST 1 GE_CPF FROM SIM_GE101 WHERE GE_CODIGO_UNI_GESTORA = :UG "
                       "ORDER BY GE_DATA_INICIO_GESTAO DESC NULLS LAST, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, "
                       "GE_DATA_FIM_GESTAO, GE_COMPETENCIA"),
        {{QStringLiteral("UG"), gestora}});
    // A staged row ends the search even if its CPF is null; the person is tried only when no row
    // was found.
    if (!ge.isEmpty())
        return ge.first();
    const QVariantList &pessoa = e.procura(QStringLiteral("SELECT PESCPF FROM PESSOA WHERE PESCOD = :P"),
                                           {{QStringLiteral("P"), gestora}});
    // Finding neither gives an empty text, not null.
    return pessoa.isEmpty() ? QVariant(QString()) : pessoa.first();
}

} // namespace

DescricoesLicitacaoSim DescricaoComissoesCL503(Era era)
{
    // The generator's commissions have the 2010 shape (one row per manager of
    // the managing unit) with the later reference column.
    const bool gerador = era == Era::Gerador;
    // The 2009 commissions have the 2010 shape, without a send type.
    const bool de2009 = era == Era::Layout2009;
    // Groups the 2010, 2009 and generator eras, so a branch that differs for 2009 or the generator
    // must test that flag first. What remains are the later and the per-governo layouts.
    const bool de2010 = era == Era::Layout2010 || gerador || de2009;
    // The name tells the variants apart: CL503_2009 for 2009, CL503 for 2010 and the generator,
    // CL2011 for the later layouts.
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(de2009   ? QStringLiteral("CL503_2009")
                                                           : de2010 ? QStringLiteral("CL503")
                                                                    : QStringLiteral("CL2011"),
                                                           era);
    // The later layouts count from 1, so the first commission's findings carry LINHA 2.
    d.contadorInicial = de2010 && !gerador ? 100 : 1;
    if (gerador)
        geradorSemArquivo(d, QStringLiteral("1/9"));
    if (de2009)
        // The bar counts the commissions created in the month of any year.
        d.contagem = [](const SimContexto &ctx) {
            // The join to the managers is the same as in the source query, so a commission whose
            // unit has two managers counts twice. Unlike the source, the year is not tested.
            return ConsultaSim{QStringLiteral("SELECT 1 AS UM FROM GESTOR G JOIN COMISSAOLICITACAO C ON "
                                              "G.GESUNIDADEGESTORA = C.COLGESTOR WHERE "
                                              "EXTRACT(MONTH FROM C.COLCRIACAO) = :MES"),
                               {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
        };
    // Chooses among three queries. 2009 and the generator return early with the creation date as
    // their only date test; the shared query below also accepts the SIM date.
    d.origem = [era, de2010, gerador, de2009](const SimContexto &ctx) {
        if (de2009)
            return ConsultaSim{QStringLiteral("SELECT C.*, G.GESCPF FROM COMISSAOLICITACAO C JOIN GESTOR G ON "
                                              "G.GESUNIDADEGESTORA = C.COLGESTOR WHERE ")
                                   + NoMesLicitacaoSim(QStringLiteral("C.COLCRIACAO"))
                                   + QStringLiteral(" ORDER BY C.COLCOD, G.GESCPF, G.GESINICIO"),
                               MesAnoLicitacaoSim(ctx)};
        if (gerador) {
            // Created in the competence's month, of a type below 3.
            return ConsultaSim{QStringLiteral("SELECT G.GESCPF, C.* FROM GESTOR G, COMISSAOLICITACAO C "
                                              "WHERE GESUNIDADEGESTORA=COLGESTOR AND EXTRACT(month from C.COLCRIACAO) "
                                              "= :PARAM1 AND EXTRACT(YEAR from C.COLCRIACAO) = :PARAM2 AND COLTIPO < "
                                              ":PARAM3 ORDER BY C.COLCOD"),
                               parametrosGerador(ctx, 3)};
        }
        // One pair of month and year values serves both date tests in the WHERE.
        platform::Params p = MesAnoLicitacaoSim(ctx);
        // 2010: one row per manager of the commission's managing unit.
        QString sql = de2010 ? QStringLiteral("SELECT C.*, G.GESCPF FROM COMISSAOLICITACAO C "
                                              "JOIN GESTOR G ON G.GESUNIDADEGESTORA = C.COLGESTOR")
                             : QStringLiteral("SELECT C.* FROM COMISSAOLICITACAO C");
        // A commission created in January with a SIM date in March is taken in both months. The
        // parentheses hold the OR together, so that a further condition joined by AND applies to
        // both dates.
        sql += QStringLiteral(" WHERE (") + NoMesLicitacaoSim(QStringLiteral("C.COLCRIACAO")) + QStringLiteral(" OR ")
            + NoMesLicitacaoSim(QStringLiteral("C.COLDATASIM")) + u')';
        ConsultaSim c{sql, p};
        // Has to come before the ORDER BY is added, since it works on the query text built so far.
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Comissao, QStringLiteral("C"));
        // With one row per manager, the manager's CPF and start date are needed to make the order
        // of a commission's rows repeatable.
        c.sql += de2010 ? QStringLiteral(" ORDER BY C.COLCOD, G.GESCPF, G.GESINICIO") : QStringLiteral(" ORDER BY C.COLCOD");
        return c;
    };
    d.elementos = elemento::cabecalho(QStringLiteral("CL"), QStringLiteral("503"));
    // In the 2010 shape the manager's CPF comes from the joined row; the later layouts have no
    // such join and look it up through cpfGestor.
    elemento::acrescenta(
        d.elementos,
        {de2010 ? elemento::texto(QStringLiteral("CL_CPF_GESTOR"), QStringLiteral("GESCPF"))
                : elemento::texto(QStringLiteral("CL_CPF_GESTOR"), cpfGestor),
         elemento::data(QStringLiteral("CL_DATA_CRIACAO"), QStringLiteral("COLCRIACAO")),
         elemento::texto(QStringLiteral("CL_SEQ_COMISSAO"),
                         [era](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             const qint64 codigo = r.valorCampo(QStringLiteral("COLCOD")).toLongLong();
                             const QVariant colSim = r.valorCampo(QStringLiteral("COLSIM"));
                             // The generator stops on any code above 99. The later layouts stop
                             // only if COLSIM is also missing: code 120 with COLSIM 15 passes,
                             // code 120 without it does not. 2010 and 2009 skip the test and send
                             // the code as it is.
                             if ((era == Era::Gerador
                                  || (era != Era::Layout2010 && era != Era::Layout2009 && colSim.isNull()))
                                 && codigo > 99)
                                 e.para(QStringLiteral("Código da comissão de licitação deve ser menor ou igual a 99"));
                             return sequencia(era, codigo, colSim);
                         }),
         elemento::texto(QStringLiteral("CL_PORTARIA_CRIA"), QStringLiteral("COLPORTARIACRIACAO")),
         elemento::texto(QStringLiteral("CL_TIPO"), QStringLiteral("COLTIPO")),
         elemento::data(QStringLiteral("CL_DATA_EXTINCAO"), QStringLiteral("COLEXTINCAO")),
         elemento::texto(QStringLiteral("CL_PORTARIA_EXTINGUE"), QStringLiteral("COLPORTARIAEXTINCAO")),
         elemento::competencia(QStringLiteral("CL_COMPETENCIA"))});
    // The generator takes the reference from the competence, unlike the later layouts below.
    if (gerador)
        d.elementos.push_back(elemento::anoMes(QStringLiteral("CL_DATA_REFERENCIA")));
    if (!de2010) {
        // Year and month of the creation date, not the competence's.
        d.elementos.push_back(elemento::bruto(QStringLiteral("CL_DATA_REFERENCIA"),
                                              [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                  // A commission created on 15/01/2015 but taken in
                                                  // March through its SIM date gets "201501". An
                                                  // invalid or missing creation date gives an empty
                                                  // text.
                                                  const QDate criacao =
                                                      r.valorCampo(QStringLiteral("COLCRIACAO")).toDate();
                                                  return criacao.isValid() ? criacao.toString(QStringLiteral("yyyyMM"))
                                                                           : QString();
                                              }));
    }
    if (!de2009)
        d.elementos.push_back(elemento::gravado(elemento::texto(
            QStringLiteral("TPENVIO"), [de2010, gerador](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                // The generator has the column but leaves it empty; 2009 has no such column at
                // all.
                if (gerador)
                    return QString();
                // Partnership types exist only for the later layouts. In the 2010 shape a
                // commission of type S or M still gets the ordinary bidding send type.
                return !de2010 && parceria(r.campo(QStringLiteral("COLTIPO"))) ? EnvioLicitacaoSim::Comissao
                                                                               : EnvioLicitacaoSim::Licitacao;
            })));
    AcrescentaGovernoLicitacaoSim(d, era);
    // 2009: the table without its code, a staged commission passed over.
    RecusaLicitacaoSim recusa{de2009 ? RelacaoCL : TabelaCL, RelacaoCL};
    recusa.primariaEmSilencio = de2009;
    // The finding is named by the commission's code in the source, not by the staged sequence,
    // which may be COLSIM.
    d.recusaDetalhada = [recusa](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                 const QString &textoBanco, int) {
        const QString codigo = origem.text(QStringLiteral("COLCOD"));
        return AchadoRecusaLicitacaoSim(recusa, textoBanco, codigo, codigo);
    };

    // Copies the description, so everything set on d has to be in place by now.
    DescricoesLicitacaoSim r{d, std::nullopt};
    // The partnership pass is derived from d under prefix CC and kind 533. Its send type is the
    // one the TPENVIO element gave to types S and M, so the two must change together.
    if (!de2010)
        r.parceria = PassagemParceriaSim(d, QStringLiteral("CL2011"), QStringLiteral("CC"), QStringLiteral("533"),
                                         EnvioLicitacaoSim::Comissao);
    return r;
}

// --- MC 504 ---------------------------------------------------------------------

namespace {

const QString TabelaMC = QStringLiteral("504-Membros");

// The staged commission of the member: by sequence and creation date (2010:
// by sequence alone), in any competence, send type or governo; ties by the
// history's key.
const QVariantList &comissaoGravada(ExecucaoRegistroSim &e, const RegistroSim &r, Era era)
{
    // Reads the sequence already set on the row, so it can only be called once the elements have
    // been evaluated.
    const QString seq = r.text(QStringLiteral("MC_SEQ_COMISSAO"));
    const QString ordem = QStringLiteral(" ORDER BY CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_DATA_CRIACAO");
    // The creation date is not used here because rows of the 2010 shape do not carry it; it is one
    // of the two values this lookup returns.
    if (era == Era::Layout2010)
        return e.procura(QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 "
                                        "WHERE CL_SEQ_COMISSAO = :SEQ")
                             + ordem,
                         {{QStringLiteral("SEQ"), seq}});
    // A sequence can recur, so the creation date tells two commissions apart. It is converted to
    // the integer form before it is compared with the staged column.
    return e.procura(QStringLiteral("SELECT FIRST 1 CL_CPF_GESTOR, CL_DATA_CRIACAO FROM SIM_CL503 "
                                    "WHERE CL_SEQ_COMISSAO = :SEQ AND CL_DATA_CRIACAO = :DATA")
                         + ordem,
                     {{QStringLiteral("SEQ"), seq},
                      {QStringLiteral("DATA"), DataInteiraSim(r.valorCampo(QStringLiteral("COLCRIACAO")))}});
}

// The member's city code; 0 when none is set (or it is no number).
int cidadeDe(const RegistroSim &r)
{
    // toInt gives 0 for an empty or non-numeric text, so the city lookup then searches for code 0.
    return r.campo(QStringLiteral("PESCIDADE")).trimmed().toInt();
}

} // namespace

// Maps the source's member type to the one sent. Partnership: "1" gives P, anything else M.
// Otherwise the comparison is of texts, not numbers: "4" and "5" give "1", and so would "35", as
// it sorts between "3" and "6"; "3", "6", "10" and an empty type give "2".
QString TipoMembroComissaoSim(const QString &clmTipo, bool deParceria)
{
    if (deParceria)
        return clmTipo == u"1" ? QStringLiteral("P") : QStringLiteral("M");
    return clmTipo > QLatin1String("3") && clmTipo < QLatin1String("6") ? QStringLiteral("1") : QStringLiteral("2");
}

// Builds the member description in two stages: the elements fill what the source row knows, with
// placeholders for the commission's manager and, in the 2010 shape, its date. The verifica
// callback then finds the staged commission by the finished sequence and replaces them.
DescricoesLicitacaoSim DescricaoMembrosMC504(Era era)
{
    // The generator's members have the 2010 shape with its own member types
    // and the reference column.
    const bool gerador = era == Era::Gerador;
    // The 2009 members have the 2010 shape; a 2009 or generator member of no
    // staged commission is refused.
    const bool de2009 = era == Era::Layout2009;
    // Same grouping as for commissions. It also tells which columns a row has: only the rows of
    // the other eras carry the commission's own columns.
    const bool de2010 = era == Era::Layout2010 || gerador || de2009;
    DescricaoRegistroSim d = DescricaoRegistroLicitacaoSim(de2009   ? QStringLiteral("MC504_2009")
                                                           : de2010 ? QStringLiteral("MC504")
                                                                    : QStringLiteral("MC2011"),
                                                           era);
    d.contadorInicial = 100;
    if (gerador)
        geradorSemArquivo(d, QStringLiteral("20/57"));
    if (de2009)
        // The bar counts the members admitted in the month of any year.
        d.contagem = [](const SimContexto &ctx) {
            // Counts members directly, without person or commission, and without testing the year.
            return ConsultaSim{QStringLiteral("SELECT 1 AS UM FROM COMISSAOLICITACAOMEMBRO M WHERE "
                                              "EXTRACT(MONTH FROM M.CLMADMISSAO) = :MES"),
                               {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
        };
    d.origem = [era, de2010, gerador](const SimContexto &ctx) {
        platform::Params p = MesAnoLicitacaoSim(ctx);
        // Begins with a comma because it is appended to a select list. Each query joins PESSOA by
        // LEFT JOIN, so a member without a person record still comes through, with these fields
        // null.
        const QString pessoa = QStringLiteral(
            ", P.PESCOD, P.PESCPF, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, P.PESCEP, P.PESUF, P.PESCIDADE, "
            "P.PESTELEFONE");
        QString sql;
        // Returns before the governo and ORDER BY steps below, so this query carries its own
        // order.
        if (gerador) {
            // Admitted in the competence's month, of a type below 8.
            return ConsultaSim{QStringLiteral("SELECT M.*") + pessoa +
                                   QStringLiteral(" FROM COMISSAOLICITACAOMEMBRO M LEFT JOIN PESSOA P ON P.PESCOD = "
                                                  "M.CLMPESSOA WHERE EXTRACT(month from M.CLMADMISSAO) = :PARAM1 AND "
                                                  "EXTRACT(YEAR from M.CLMADMISSAO) = :PARAM2 AND M.CLMTIPO < :PARAM3 "
                                                  "ORDER BY M.CLMCOMISSAOLICITACAO, M.CLMPESSOA, M.CLMADMISSAO"),
                               parametrosGerador(ctx, 8)};
        }
        // The commission is not joined, so COLSIM, COLCRIACAO and COLTIPO are missing from these
        // rows. The elements test the era before they read them.
        if (de2010) {
            // The members admitted in the month, whatever their commission.
            sql = QStringLiteral("SELECT M.*") + pessoa
                + QStringLiteral(" FROM COMISSAOLICITACAOMEMBRO M LEFT JOIN PESSOA P ON P.PESCOD = M.CLMPESSOA WHERE ")
                + NoMesLicitacaoSim(QStringLiteral("M.CLMADMISSAO"));
        } else {
            // The SIM date belongs to the commission: when it falls in the month, all members of
            // that commission are taken, whenever they were admitted. The inner join drops a
            // member whose commission does not exist.
            sql = QStringLiteral("SELECT M.*, C.COLSIM, C.COLCRIACAO, C.COLTIPO") + pessoa
                + QStringLiteral(" FROM COMISSAOLICITACAOMEMBRO M JOIN COMISSAOLICITACAO C ON C.COLCOD = "
                                 "M.CLMCOMISSAOLICITACAO LEFT JOIN PESSOA P ON P.PESCOD = M.CLMPESSOA WHERE (")
                + NoMesLicitacaoSim(QStringLiteral("M.CLMADMISSAO")) + QStringLiteral(" OR ") + NoMesLicitacaoSim(QStringLiteral("C.COLDATASIM"))
                + u')';
        }
        ConsultaSim c{sql, p};
        GovernoLicitacaoSimEm(c, ctx, era, GovernoLicitacaoSim::Comissao, QStringLiteral("C"));
        // Added last, after the governo step has worked on the query. Members come grouped by
        // commission, then by person and admission date.
        c.sql += QStringLiteral(" ORDER BY M.CLMCOMISSAOLICITACAO, M.CLMPESSOA, M.CLMADMISSAO");
        return c;
    };
    // The era is tested first because rows of the 2010 shape have no COLTIPO to read.
    const auto deParceria = [de2010](const RegistroSim &r) {
        return !de2010 && parceria(r.campo(QStringLiteral("COLTIPO")));
    };
    d.elementos = elemento::cabecalho(QStringLiteral("MC"), QStringLiteral("504"));
    elemento::acrescenta(
        d.elementos,
        {// Filled once the sequence is known (verifica).
         elemento::texto(QStringLiteral("MC_CPF_GESTOR_COMISSAO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); }),
         de2010 ? elemento::numero(QStringLiteral("MC_DATA_CRIACAO_COMISSAO"),
                                   [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(0); })
                : elemento::data(QStringLiteral("MC_DATA_CRIACAO_COMISSAO"), QStringLiteral("COLCRIACAO")),
         elemento::texto(QStringLiteral("MC_SEQ_COMISSAO"),
                         [era](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Must follow the same rule as CL_SEQ_COMISSAO, or the staged
                             // commission is not found. The 2010 shape passes a null in place of
                             // COLSIM, which its query does not select.
                             return sequencia(era, r.valorCampo(QStringLiteral("CLMCOMISSAOLICITACAO")).toLongLong(),
                                              era == Era::Layout2010 || era == Era::Gerador || era == Era::Layout2009
                                                  ? QVariant()
                                                                     : r.valorCampo(QStringLiteral("COLSIM")));
                         }),
         elemento::texto(QStringLiteral("MC_CPF_MEMBRO"), QStringLiteral("PESCPF")),
         elemento::texto(QStringLiteral("MC_NOME_MEMBRO"),
                         [de2010](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const QString nome = r.campo(QStringLiteral("PESNOME"));
                             // The later layouts cut the name to 60 characters; the 2010 shape
                             // passes it whole.
                             return de2010 ? nome : nome.left(60);
                         }),
         elemento::texto(QStringLiteral("MC_ENDERECO"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             const QVariantList &cidade =
                                 e.procura(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = :C"),
                                           {{QStringLiteral("C"), cidadeDe(r)}});
                             const QString nomeCidade = cidade.isEmpty() ? QString() : cidade.first().toString();
                             // Joins the parts as in "Rua A,Centro,CEP60000000,Sobral,CE". The
                             // commas and the word CEP stay even when a part is empty, and an
                             // unknown city leaves its place blank. Only the city name is cut, to
                             // 30 characters.
                             return r.campo(QStringLiteral("PESENDERECO")) + u',' + r.campo(QStringLiteral("PESBAIRRO"))
                                 + QStringLiteral(",CEP") + r.campo(QStringLiteral("PESCEP")) + u','
                                 + nomeCidade.left(30) + u',' + r.campo(QStringLiteral("PESUF"));
                         }),
         elemento::texto(QStringLiteral("MC_FONE"),
                         [de2010](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             const QString telefone = r.campo(QStringLiteral("PESTELEFONE"));
                             // The 2010 shape just takes the first 11 characters. The later
                             // layouts hand the number on together with the entity's own phone.
                             return de2010 ? telefone.left(11)
                                           : FoneLicitacaoSim(telefone, e.contexto().FoneEntidadeSim);
                         }),
         elemento::texto(QStringLiteral("MC_TIPO_MEMBRO"),
                         [de2010, gerador, deParceria](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             const QString tipo = r.campo(QStringLiteral("CLMTIPO")).trimmed();
                             // Types 5 and 6 become 1 and type 7 becomes 2; any other type goes
                             // out as it is. The source query has already left out types from 8
                             // up.
                             if (gerador)
                                 return tipo == u"5" || tipo == u"6" ? QStringLiteral("1")
                                        : tipo == u"7"               ? QStringLiteral("2")
                                                                     : tipo;
                             // 2010 and 2009 send the trimmed type as stored; only the later
                             // layouts translate it.
                             return de2010 ? tipo : TipoMembroComissaoSim(tipo, deParceria(r));
                         }),
         elemento::data(QStringLiteral("MC_DATA_ADM"), QStringLiteral("CLMADMISSAO")),
         elemento::data(QStringLiteral("MC_DATA_SAIDA"), QStringLiteral("CLMSAIDA")),
         elemento::competencia(QStringLiteral("MC_COMPETENCIA"))});
    if (gerador) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("MC_DATA_REFERENCIA")));
        // As with the generator's commissions, the send type is present but empty.
        d.elementos.push_back(elemento::gravado(elemento::texto(
            QStringLiteral("TPENVIO"), [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); })));
    }
    if (!de2010) {
        d.elementos.push_back(elemento::anoMes(QStringLiteral("MC_DATA_REFERENCIA")));
        d.elementos.push_back(elemento::gravado(elemento::texto(
            QStringLiteral("TPENVIO"), [deParceria](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                // Partnership members get the send type Parceria, whereas their commissions get
                // Comissao. The partnership pass at the end of this function relies on the same
                // value.
                return deParceria(r) ? EnvioLicitacaoSim::Parceria : EnvioLicitacaoSim::Licitacao;
            })));
    }
    AcrescentaGovernoLicitacaoSim(d, era);
    // Runs on the filled row and completes it from the staged commission. Returning false refuses
    // the row.
    d.verifica = [era, de2010, de2009, gerador](ExecucaoRegistroSim &e, RegistroSim &r) {
        // 2009 and the generator are passed as Layout2010, since their rows have no creation date
        // to search by.
        const QVariantList &comissao = comissaoGravada(e, r, de2010 ? Era::Layout2010 : era);
        // 2010 and the later layouts go on without a commission: the manager's CPF stays empty
        // and, in 2010, the date stays 0.
        if ((de2009 || gerador) && comissao.isEmpty()) {
            // The history holds no key of a commission alone (its rows carry
            // their competence): the reference is checked here, as the
            // database would refuse it.
            const QString seq = r.text(QStringLiteral("MC_SEQ_COMISSAO"));
            e.achado({OcorrenciaErro, TabelaMC, QStringLiteral("C. Licitação"), QString(),
                      QStringLiteral("Registro detalhe não localizado na Tabela Comisaão"), seq, seq, e.contador()});
            return false;
        }
        // Tests for an empty list before reading the first value; a null CPF also becomes an empty
        // text.
        r.define(QStringLiteral("MC_CPF_GESTOR_COMISSAO"), comissao.isEmpty() || comissao[0].isNull()
                                                               ? QString()
                                                               : comissao[0].toString());
        if (de2010) {
            // Replaces the 0 set by the element with the staged commission's date, already in
            // integer form. The later layouts take it from COLCRIACAO and so return further down.
            r.define(QStringLiteral("MC_DATA_CRIACAO_COMISSAO"),
                     comissao.isEmpty() || comissao[1].isNull() ? qint64(0) : comissao[1].toLongLong());
            return true;
        }
        // Only a city "0" or none stops the run; any other text is looked up.
        if (r.valorCampo(QStringLiteral("PESCIDADE")).isNull()
            || r.campo(QStringLiteral("PESCIDADE")).trimmed() == QLatin1String("0")) {
            // PESCOD is null when the LEFT JOIN found no person. The message then names the member
            // by the code stored in CLMPESSOA.
            const QString codigo = r.valorCampo(QStringLiteral("PESCOD")).isNull()
                                       ? r.campo(QStringLiteral("CLMPESSOA"))
                                       : r.campo(QStringLiteral("PESCOD"));
            e.para(QStringLiteral("Informe a cidade do Mmembro da Comissão - ") + codigo + u'-'
                   + r.campo(QStringLiteral("PESNOME")));
        }
        return true;
    };
    // Sorts a refusal by the kind of constraint the database reports. The texts come from the
    // staged columns, not from the source row.
    d.recusaDetalhada = [de2010](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                 const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString seq = TextoColunaSim(c, QStringLiteral("MC_SEQ_COMISSAO"));
        const QString cpf = TextoColunaSim(c, QStringLiteral("MC_CPF_MEMBRO"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            // A missing commission is an error named by the sequence; the later layouts add the
            // member's CPF, as in "07 - " followed by the CPF.
            return AchadoSim{OcorrenciaErro, TabelaMC, QStringLiteral("C. Licitação"), QString(),
                             QStringLiteral("Registro detalhe não localizado na Tabela Comisaão"),
                             de2010 ? seq : seq + QStringLiteral(" - ") + cpf, seq, {}};
        case RecusaSim::ChavePrimaria:
            // A member already staged gives no finding of its own in the 2010 shape; the later
            // layouts report it as a warning, not an error.
            if (de2010)
                return std::nullopt;
            return AchadoSim{OcorrenciaAviso, TabelaMC, TabelaMC, QString(),
                             QStringLiteral("Registro já Existe no Banco"), cpf, cpf, {}};
        // Leaves the switch for the general error below, which carries the database's own text.
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, TabelaMC, TabelaMC, QString(), textoBanco, cpf, cpf, {}};
    };

    DescricoesLicitacaoSim r{d, std::nullopt};
    // Derived last, as it copies the finished description: prefix MS and kind 534, limited to the
    // send type given to partnership members.
    if (!de2010)
        r.parceria = PassagemParceriaSim(d, QStringLiteral("MC2011"), QStringLiteral("MS"), QStringLiteral("534"),
                                         EnvioLicitacaoSim::Parceria);
    return r;
}

// --- The writers ---------------------------------------------------------------------

void CL503Click(SimContexto &ctx, platform::Database &db)
{
    // The era is fixed here, whatever the context's year; CL2011Click takes it from the context
    // instead.
    ExecutaLicitacaoSim(DescricaoComissoesCL503(Era::Layout2010), ctx, db);
}

void CL2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoComissoesCL503(EraLicitacaoSimDe(ctx)), ctx, db);
}

void MC504Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoMembrosMC504(Era::Layout2010), ctx, db);
}

void MC2011Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoMembrosMC504(EraLicitacaoSimDe(ctx)), ctx, db);
}

void CL503_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoComissoesCL503(Era::Layout2009), ctx, db);
}

void MC504_2009Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaLicitacaoSim(DescricaoMembrosMC504(Era::Layout2009), ctx, db);
}

void RegistraEscritoresComissoes(RegistroEscritoresSim &registro)
{
    // The names are the keys under which the writers are found. The two 2009 writers are
    // registered for the older window only, the others without naming a window.
    registro.registra(QStringLiteral("CL503"), CL503Click);
    registro.registra(QStringLiteral("CL2011"), CL2011Click);
    registro.registra(QStringLiteral("MC504"), MC504Click);
    registro.registra(QStringLiteral("MC2011"), MC2011Click);
    registro.registra(QStringLiteral("CL503_2009"), CL503_2009Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("MC504_2009"), MC504_2009Click, JanelaSimAntiga);
}

/*
 * Turns data objects for committees, councils and their members into record descriptions, and runs
 * those through ExecutaRegistroSim. The data objects hold what differs between the kinds; two
 * builders combine one with the run's profile into a query, an ordered list of elements and the
 * handling of refusals. A member takes its manager's CPF and creation date from the staged
 * committee row, so the CI writer must have staged the committee before MI runs, and the CN writer
 * the council before ME. When the profile works per governo, both queries gain a join on the
 * committee's unit together with the PGOV parameter.
 */
#include "ComitesPrevidenciaSim.h"

#include "platform/Database.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"

namespace {

// Joins a kind's letters or source prefix to a fixed suffix, so one builder can name the columns
// of several kinds: "CI" with "_TIPO" gives CI_TIPO, and "CIN" with "DATACRIACAO" gives
// CINDATACRIACAO.
QString c(const QString &letras, const char *sufixo)
{
    return letras + QLatin1String(sufixo);
}

// The committee's budget unit among the governo's units (per governo only).
QString unidadeDoGoverno(const PerfilSim &perfil, const QString &alias)
{
    // An empty string leaves the surrounding SQL unchanged, so callers can concatenate the result
    // without testing the profile themselves.
    if (!perfil.porGoverno)
        return {};
    // The alias must be the one the calling query gives the committee table, since the unit
    // columns are qualified with it; both callers use C.
    return JuncaoGovernoPrevidenciaSim(alias + QStringLiteral(".UNDCODORGAO"), alias + QStringLiteral(".UNDCODIGO"));
}

// Adds PGOV to the parameters under the same flag that makes unidadeDoGoverno add its join; the
// two conditions have to stay equal so that the query text and its bindings match. Parameters the
// caller already has, such as MES and ANO, are kept ahead of it.
platform::Params governo(const SimContexto &ctx, const PerfilSim &perfil, platform::Params p = {})
{
    if (perfil.porGoverno)
        p.emplace_back(QStringLiteral("PGOV"), ctx.GovernoAtual);
    return p;
}

// Placeholder for the manager's CPF, which the member's source row does not carry; verifica
// overwrites it once the staged committee is found.
QVariant vazio(ExecucaoRegistroSim &, const RegistroSim &)
{
    return QString();
}

} // namespace

const ComitePrevidenciaSim &ComiteInvestimentoSim()
{
    // Built on the first call and kept until the program ends, so the pointer that the member kind
    // stores to it stays valid. The values are positional: neighbouring strings swapped by mistake
    // would still compile.
    static const ComitePrevidenciaSim k{QStringLiteral("CI"),
                                        QStringLiteral("965"),
                                        QStringLiteral("COMITÊ DE INVESTIMENTOS DO RPPS"),
                                        QStringLiteral("19/57"),
                                        QStringLiteral("COMITEINVESTIMENTORPPS"),
                                        QStringLiteral("CINCOD"),
                                        QStringLiteral("CIN"),
                                        QStringLiteral("CINSEQUENCIALUO"),
                                        false,
                                        QStringLiteral("965-CI COMITÊ RPPS"),
                                        QStringLiteral("COMITÊ RPPS"),
                                        QStringLiteral("COMITÊ RPPS")};
    return k;
}

const ComitePrevidenciaSim &ConselhoPrevidenciaSim()
{
    // The sequence column is CODSEQUENCIALUO, which does not start with the CON prefix; this is
    // why the sequence is a field of its own and is not composed with c().
    static const ComitePrevidenciaSim k{QStringLiteral("CN"),
                                        QStringLiteral("968"),
                                        QStringLiteral("CONSELHO DO RPPS"),
                                        QStringLiteral("19/57"),
                                        QStringLiteral("CONSELHORPPS"),
                                        QStringLiteral("CONCOD"),
                                        QStringLiteral("CON"),
                                        QStringLiteral("CODSEQUENCIALUO"),
                                        true,
                                        QStringLiteral("968-CN CONSELHO"),
                                        QStringLiteral("CONSELHO"),
                                        QStringLiteral("CONSELHO RPPS")};
    return k;
}

const MembroPrevidenciaSim &MembrosComiteInvestimentoSim()
{
    // Taking the address through the function makes sure the committee object exists before the
    // member object refers to it. Of the three lists at the end, the one after the CPF is empty,
    // the one after the telephone holds the fixed member type, and the one after the exit date
    // holds the appointment instrument's columns.
    static const MembroPrevidenciaSim k{
        QStringLiteral("MI"),
        QStringLiteral("966"),
        QStringLiteral("MEMBROS DO COMITÊ DE INVESTIMENTOS DO RPPS"),
        QStringLiteral("20/57"),
        QStringLiteral("PESSOACOMITEINVESTIMENTORPPS"),
        QStringLiteral("PCI"),
        &ComiteInvestimentoSim(),
        QStringLiteral(" "),
        QStringLiteral("966-MI MC INVEST"),
        QStringLiteral("966-MI MC INVEST"),
        QStringLiteral("MC INVEST"),
        {},
        {elemento::gravado(elemento::fixo(QStringLiteral("MI_TIPO_MEMBRO"), QStringLiteral("1")))},
        {elemento::texto(QStringLiteral("MI_INSTRUMENTO_ADM"), QStringLiteral("PCIINSTRUMENTONOMEACAO")),
         elemento::data(QStringLiteral("MI_DATA_PUBLICACAO"), QStringLiteral("PCIDATANOMEACAO")),
         elemento::texto(QStringLiteral("MI_TIPO"), QStringLiteral("PCITIPOINSTRUMENTONOMECAO")),
         elemento::fixo(QStringLiteral("MI_DATA_EXTINCAO"), 0, FormaLinhaSim::Bruto)}};
    return k;
}

const MembroPrevidenciaSim &MembrosConselhoPrevidenciaSim()
{
    // The council's members have one column of their own, ME_REPRESENTATIVIDADE after the CPF, and
    // add nothing to the e-mail or telephone. A missing council and any other refusal are reported
    // under two different table texts here, whereas MI uses the same text for both.
    static const MembroPrevidenciaSim k{
        QStringLiteral("ME"),
        QStringLiteral("969"),
        QStringLiteral("MEMBROS DO CONSELHO DO RPPS"),
        QStringLiteral("20/57"),
        QStringLiteral("PESSOACONSELHORPPS"),
        QStringLiteral("PCS"),
        &ConselhoPrevidenciaSim(),
        QString(),
        QStringLiteral("969-M DO CONSELHO"),
        QStringLiteral("969-MEMBROS DO CONSELHO"),
        QStringLiteral("M. CONSELHO"),
        {elemento::texto(QStringLiteral("ME_REPRESENTATIVIDADE"), QStringLiteral("PCSREPRESENTATIVIDADE"))},
        {},
        {}};
    return k;
}

// --- Committees and councils -------------------------------------------------

DescricaoRegistroSim DescricaoComitePrevidenciaSim(const ComitePrevidenciaSim &k, const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(k.letras, k.codigo, k.titulo, k.passo, 1, perfil);
    // One row per manager of the managing unit linked to the holding unit:
    // the first met gives the manager's CPF.
    d.origem = [k, perfil](const SimContexto &ctx) {
        // The inner joins drop a committee whose unit has no linked manager. One with several
        // managers returns several rows, and the ORDER BY settles which comes first: the earliest
        // GESINICIO, then the lowest GESCPF. Changing that order changes the CPF that is staged.
        const QString sql =
            QStringLiteral("SELECT G.GESCPF, C.* FROM GESTOR G "
                           "JOIN UND_ORC_UND_GES U ON U.UOGUNIDADEGESTORA = G.GESUNIDADEGESTORA "
                           "JOIN %1 C ON C.UNDCODORGAO || C.UNDCODIGO = U.UOGORGAO || U.UOGUNIDADE")
                .arg(k.tabelaOrigem)
            + unidadeDoGoverno(perfil, QStringLiteral("C"))
            + QStringLiteral(" ORDER BY C.%1, G.GESINICIO, G.GESCPF").arg(k.chave);
        // The lambda is stored in the description and called after this function has returned, so
        // it owns copies of the kind and the profile instead of references.
        return ConsultaSim{sql, governo(ctx, perfil)};
    };
    // These references serve only while the elements are being built; the stored lambdas capture k
    // itself by value.
    const QString &l = k.letras;
    const QString &p = k.prefixo;
    d.elementos = elemento::cabecalho(l, k.codigo);
    elemento::acrescenta(d.elementos,
                         {elemento::texto(c(l, "_CPF_GESTOR"), QStringLiteral("GESCPF")),
                          elemento::data(c(l, "_DATA_CRIACAO"), c(p, "DATACRIACAO")),
                          elemento::texto(c(l, "_SEQ_COMITE"), k.sequencia),
                          elemento::texto(c(l, "_INSTRUMENTO_CRIA"), c(p, "INSTRUMENTOCRIACAO")),
                          elemento::data(c(l, "_DATA_PUBLICACAO"), c(p, "DATAPUBLICACAOCRIACAO")),
                          elemento::texto(c(l, "_TIPO"), c(p, "TIPOINSTRUMENTO"))});
    // The council type has to enter the list between the instrument type and the extinction date,
    // which is why the elements are appended in two groups around this test. For CN it reads
    // CONTIPOCONSELHO into CN_TIPO_CONSELHO.
    if (k.tipoConselho)
        d.elementos.push_back(elemento::texto(c(l, "_TIPO_CONSELHO"), c(p, "TIPOCONSELHO")));
    elemento::acrescenta(d.elementos,
                         {elemento::data(c(l, "_DATA_EXTINCAO"), c(p, "DATAEXTINCAO")),
                          elemento::texto(c(l, "_INSTRUMENTO_EXT"), c(p, "INSTRUMENTOEXTINCAO")),
                          elemento::data(c(l, "_DATA_PUBLIC_EXT"), c(p, "DATAPUBLICACAOEXTINCAO"))});
    AcrescentaFimPrevidenciaSim(d, c(l, "_DATA_REFERENCIA"), perfil);
    // Staged once: in any competence and governo it is passed over.
    d.chaveIncremental = {c(l, "_SEQ_COMITE")};
    d.contaSoAGravar = true;
    d.recusaDetalhada = [k](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                            const QString &textoBanco, int) -> std::optional<AchadoSim> {
        // Findings are keyed by the source's own code (CINCOD or CONCOD), not by the staged
        // sequence, so the row can be found again in the source table.
        const QString codigo = origem.text(k.chave);
        // A duplicate key becomes a warning with a fixed text. Every other refusal, foreign keys
        // included, goes to the error below with the database's own message.
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return AchadoSim{OcorrenciaAviso, k.tabelaAchado, k.relacaoDuplicado, QString(),
                             QStringLiteral("Registro já Existe no Banco"), codigo, codigo, {}};
        return AchadoSim{OcorrenciaErro, k.tabelaAchado, k.relacaoOutra, QString(), textoBanco, codigo, codigo, {}};
    };
    return d;
}

// --- Members -----------------------------------------------------------------

DescricaoRegistroSim DescricaoMembrosPrevidenciaSim(const MembroPrevidenciaSim &k, const PerfilSim &perfil)
{
    // The kind must point to a committee, because the pointer is dereferenced without a test. The
    // origem and verifica lambdas below copy the object, not this reference.
    const ComitePrevidenciaSim &pai = *k.comite;
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(k.letras, k.codigo, k.titulo, k.passo, 2, perfil);
    const QString &p = k.prefixo;
    // The members admitted or leaving in the competence's month.
    d.origem = [k, pai, perfil, p](const SimContexto &ctx) {
        // The marker %1 occurs twice and a single arg() fills both. A null date makes the
        // condition unknown, so a member without an exit date is selected only in the month of
        // admission.
        const auto noMes = [](const QString &coluna) {
            return QStringLiteral("(EXTRACT(MONTH FROM %1) = :MES AND EXTRACT(YEAR FROM %1) = :ANO)").arg(coluna);
        };
        // Each arg() applies only to the literal it follows, so the numbering of the markers
        // starts again in the ORDER BY. The key column has the same name in both tables, hence %4
        // on both sides of the join. The left join keeps a member who has no PESSOA row, with null
        // personal data, and the parentheses around the OR keep the two month tests together as
        // one condition.
        const QString sql =
            QStringLiteral("SELECT M.*, C.%1 AS SEQUENCIA_PAI, P.PESCPF, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, "
                           "P.PESCEP, P.PESCIDADE, P.PESUF, P.PESEMAIL, P.PESTELEFONE FROM %2 M "
                           "JOIN %3 C ON C.%4 = M.%4")
                .arg(pai.sequencia, k.tabelaOrigem, pai.tabelaOrigem, pai.chave)
            + unidadeDoGoverno(perfil, QStringLiteral("C"))
            + QStringLiteral(" LEFT JOIN PESSOA P ON P.PESCOD = M.PESCOD WHERE (") + noMes(c(QStringLiteral("M.") + p, "DATAADMISSAO"))
            + QStringLiteral(" OR ") + noMes(c(QStringLiteral("M.") + p, "DATASAIDA"))
            + QStringLiteral(") ORDER BY M.%1, M.PESCOD, M.%2DATAADMISSAO").arg(pai.chave, p);
        // EXTRACT returns numbers, so the competence's texts are converted before binding: month
        // "03" is bound as 3.
        return ConsultaSim{sql, governo(ctx, perfil,
                                        {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()},
                                         {QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}})};
    };
    const QString &l = k.letras;
    // Copied out so that the e-mail and telephone lambdas can own the suffix after this function
    // returns.
    const QString fim = k.fimEmail;
    d.elementos = elemento::cabecalho(l, k.codigo);
    elemento::acrescenta(d.elementos,
                         {// Filled from the staged committee (verifica).
                          elemento::texto(c(l, "_CPF_GESTOR_COMISSAO"), vazio),
                          elemento::numero(c(l, "_DATA_CRIACAO_COMISSAO"),
                                           [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(0); }),
                          elemento::texto(c(l, "_SEQ_COMISSAO"), QStringLiteral("SEQUENCIA_PAI")),
                          elemento::texto(c(l, "_CPF_MEMBRO"), QStringLiteral("PESCPF"))});
    // Empty for MI; for ME it places the representativity between the member's CPF and name.
    elemento::acrescenta(d.elementos, k.aposCpf);
    elemento::acrescenta(
        d.elementos,
        {elemento::texto(c(l, "_NOME_MEMBRO"), QStringLiteral("PESNOME")),
         elemento::texto(c(l, "_ENDERECO"),
                         [](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                             // An empty or non-numeric city code converts to 0 and is looked up as
                             // such; when no row comes back, the city name stays empty and the
                             // address is still written.
                             const QVariantList &cidade =
                                 e.procura(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = :C"),
                                           {{QStringLiteral("C"), r.campo(QStringLiteral("PESCIDADE")).trimmed().toInt()}});
                             const QString nome = cidade.isEmpty() ? QString() : cidade.first().toString();
                             // Street RUA A, district CENTRO, postal code 50000000, city RECIFE
                             // and state PE give "RUA A,CENTRO,CEP50000000,RECIFE,PE". The
                             // separators do not depend on the content, so a member with no
                             // personal data gets ",,CEP,,". Only the city is cut, to 30
                             // characters.
                             return r.campo(QStringLiteral("PESENDERECO")) + u',' + r.campo(QStringLiteral("PESBAIRRO"))
                                 + QStringLiteral(",CEP") + r.campo(QStringLiteral("PESCEP")) + u',' + nome.left(30)
                                 + u',' + r.campo(QStringLiteral("PESUF"));
                         }),
         elemento::texto(c(l, "_EMAIL"),
                         [fim](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // The cut comes before the suffix, so MI's blank always survives and
                             // the text has at most 100 characters. An empty e-mail becomes a
                             // single blank for MI and stays empty for ME.
                             return r.campo(QStringLiteral("PESEMAIL")).left(99) + fim;
                         }),
         elemento::texto(c(l, "_FONE"), [fim](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
             return r.campo(QStringLiteral("PESTELEFONE")).left(10) + fim;
         })});
    elemento::acrescenta(d.elementos, k.aposFone);
    elemento::acrescenta(d.elementos, {elemento::data(c(l, "_DATA_ADM"), c(p, "DATAADMISSAO")),
                                       elemento::data(c(l, "_DATA_SAIDA"), c(p, "DATASAIDA"))});
    elemento::acrescenta(d.elementos, k.aposSaida);
    AcrescentaFimPrevidenciaSim(d, c(l, "_DATA_REFERENCIA"), perfil);

    // Shared by verifica and recusaDetalhada, so a missing committee is reported the same way
    // whether the lookup or the database's foreign key detects it. The finding shows the sequence,
    // " - " and the CPF, and is keyed by the sequence.
    const auto naoLocalizado = [k](const QString &seq, const QString &cpf) {
        return AchadoSim{OcorrenciaErro, k.tabelaAchado, k.relacao, QString(), ComissaoNaoLocalizadaSim,
                         seq + QStringLiteral(" - ") + cpf, seq, {}};
    };
    // The committee's staged row, in any competence and governo; a member of
    // a committee never staged is not staged.
    d.verifica = [k, pai, naoLocalizado](ExecucaoRegistroSim &e, RegistroSim &r) {
        // Read from the record's staged column, which was filled from SEQUENCIA_PAI; the elements
        // must therefore have been evaluated before this check.
        const QString seq = r.text(c(k.letras, "_SEQ_COMISSAO"));
        // The table name is composed from the parent's letters and code: SIM_CI965 for MI and
        // SIM_CN968 for ME. There is no ORDER BY, so the lookup relies on a sequence being staged
        // once.
        const QVariantList &comite =
            e.procura(QStringLiteral("SELECT FIRST 1 %1_CPF_GESTOR, %1_DATA_CRIACAO FROM SIM_%1%2 WHERE %1_SEQ_COMITE = :SEQ")
                          .arg(pai.letras, pai.codigo),
                      {{QStringLiteral("SEQ"), seq}});
        if (comite.isEmpty()) {
            e.achado(naoLocalizado(seq, r.campo(QStringLiteral("PESCPF"))));
            return false;
        }
        // The indexes follow the SELECT's order, CPF first and creation date second. Nulls become
        // the same empty text and zero that the placeholders held.
        r.define(c(k.letras, "_CPF_GESTOR_COMISSAO"), comite[0].isNull() ? QString() : comite[0].toString());
        r.define(c(k.letras, "_DATA_CRIACAO_COMISSAO"), comite[1].isNull() ? qint64(0) : comite[1].toLongLong());
        return true;
    };
    d.recusaDetalhada = [k, naoLocalizado](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &colunas,
                                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString seq = TextoColunaSim(colunas, c(k.letras, "_SEQ_COMISSAO"));
        const QString cpf = TextoColunaSim(colunas, c(k.letras, "_CPF_MEMBRO"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return naoLocalizado(seq, cpf);
        // A duplicate member produces no finding, unlike a duplicate committee, which gives a
        // warning.
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        // Keyed by the member's CPF, since here the member's own data was refused and not the link
        // to the committee.
        return AchadoSim{OcorrenciaErro, k.tabelaOutra, k.relacao, QString(), textoBanco, cpf, cpf, {}};
    };
    return d;
}

// --- The writers -------------------------------------------------------------

void CI965Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoComitePrevidenciaSim(ComiteInvestimentoSim(), PerfilPrevidenciaSim(ctx)), ctx, db);
}

void MI2015Click(SimContexto &ctx, platform::Database &db)
{
    // The profile is derived from the context at each run, while the kind is the shared constant
    // object.
    ExecutaRegistroSim(DescricaoMembrosPrevidenciaSim(MembrosComiteInvestimentoSim(), PerfilPrevidenciaSim(ctx)), ctx, db);
}

void CN2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoComitePrevidenciaSim(ConselhoPrevidenciaSim(), PerfilPrevidenciaSim(ctx)), ctx, db);
}

void ME2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoMembrosPrevidenciaSim(MembrosConselhoPrevidenciaSim(), PerfilPrevidenciaSim(ctx)), ctx, db);
}

void RegistraEscritoresComitesPrevidencia(RegistroEscritoresSim &registro)
{
    // The names must match the ones by which the writers are looked up; CI's carries the record
    // code, the other three the layout year.
    registro.registra(QStringLiteral("CI965"), CI965Click);
    registro.registra(QStringLiteral("MI2015"), MI2015Click);
    registro.registra(QStringLiteral("CN2015"), CN2015Click);
    registro.registra(QStringLiteral("ME2015"), ME2015Click);
}

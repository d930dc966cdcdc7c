/*
 * Builds the descriptions by which month commitments of table EMPENHO are staged in SIM_NE601, in
 * the current, pre-2018, 2009 and 2010 audit forms. A description carries a source query, a list
 * of elements that derive the staged columns from a source row, a check that overwrites the
 * default columns, and a rule that turns a database refusal into a finding. The check reads
 * contracts, tenders, works and directors from other staged tables, so those must be staged first
 * for their data to reach the commitment. Caches shared by the elements and the check are emptied
 * when a run starts. The click functions and the registry hand the descriptions to the common
 * runner, and some liquidation writers are registered here as well.
 */
#include "EmpenhosSim.h"

#include "platform/Database.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/LiquidacoesSim.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"
#include "platform/Documents.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

const QString Tabela601 = QStringLiteral("601-Empenhos");

// The forms of the older window before 2018: NE601 (before 2015) and NE2015.
bool anterior2018(const PerfilSim &perfil) { return !perfil.porGoverno && perfil.exercicio < 2018; }
// Together with anterior2018 this splits the older window in three: 2014 satisfies anterior2018
// alone, 2015 to 2017 satisfy both, and 2018 neither. A profile by government satisfies neither,
// whatever its year. The rules below therefore write "before 2015" as anterior2018 without
// forma2015.
bool forma2015(const PerfilSim &perfil) { return anterior2018(perfil) && perfil.exercicio >= 2015; }

// Delphi's Pos(texto, lista) > 0 for a non-empty text.
bool estaEm(const QString &texto, const char *lista)
{
    // The test for an empty text is needed because contains() is true for one, and a row without a
    // nature would then match any list. The match is on a substring, so callers first cut the text
    // to the length of the codes: "319011" is found in "319009 319011 319016", while a whole
    // nature with more digits would not be.
    return !texto.isEmpty() && QString::fromLatin1(lista).contains(texto);
}

// Returns column i of a looked-up row, not only the first. A look-up that finds nothing gives an
// empty list, and this turns the missing column into a null, so that toInt() yields 0 and a text
// reads as empty without a size test at the call.
QVariant primeiro(const QVariantList &linha, int i)
{
    return i < linha.size() ? linha[i] : QVariant();
}

// The creditor's city: PESCIDADE is text holding the city's CIDADECOD, and a
// text that is no code of one to nine digits (a town typed by name) names none.
// Read once per code, not joined into every commitment row: matching the text
// in the select cost more than the rest of its joins.
// The creditors' cities found, by code.
using CidadesSim = PorChaveSim<QString, QString>;

// Gives an empty name for a null field, for a text that is no code and for a code without a row or
// description. The current form passes its own map, so a code shared by many creditors is resolved
// once per run; the 2009 layout passes none and asks through the run's own look-up.
QString cidadeCredor(ExecucaoRegistroSim &e, const RegistroSim &r, CidadesSim *cidades = nullptr)
{
    const QVariant campo = r.valorCampo(QStringLiteral("PESCIDADE"));
    if (campo.isNull())
        return {};
    QString codigo = campo.toString();
    qsizetype inicio = 0;
    qsizetype fim = codigo.size();
    while (inicio < fim && codigo[inicio] == u' ')   // TRIM: blanks only
        ++inicio;
    while (fim > inicio && codigo[fim - 1] == u' ')
        --fim;
    codigo = codigo.mid(inicio, fim - inicio);
    // The explicit range '0' to '9' is narrower than QChar::isDigit, which also takes digits of
    // other scripts. A field holding " 2304 " is trimmed to "2304" and looked up; "Fortaleza" or a
    // text of ten digits ends here with an empty name and no query.
    if (codigo.isEmpty() || codigo.size() > 9
        || !std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    const auto procura = [&] {
        const QVariantList &cidade = e.procura(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = :CIDADE"),
                                               {{QStringLiteral("CIDADE"), codigo}});
        return cidade.isEmpty() || cidade[0].isNull() ? QString() : cidade[0].toString();
    };
    return cidades ? cidades->de(codigo, procura) : procura();
}

// --- Source ---------------------------------------------------------------

// The commitments with their creditor, nature and unit; the month's of the
// window's units. The creditors and natures are read once and joined by hash
// (the "+ 0" and "|| ''" keep the optimizer off a key look-up per commitment).
const char *const JuncoesEmpenhos = "FROM EMPENHO E "
                                    "JOIN PESSOA P ON E.EMPPESSOA + 0 = P.PESCOD + 0 "
                                    "JOIN NATUREZADESPESA N ON N.NATCOD || '' = E.EMPNATUREZA || '' "
                                    "JOIN UNIDADEORCAMENTARIA U ON E.EMPORGAO || E.EMPUNIDADE = "
                                    "U.UNDCODORGAO || U.UNDCODIGO ";

// Needs the alias U of JuncoesEmpenhos and names the parameter :MES, which whoever builds the
// query must bind. Source and count both take their condition from here, so that a change to it
// reaches both and the count keeps matching the rows.
QString condicaoEmpenhos(const SimContexto &ctx)
{
    return QStringLiteral("WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES AND ")
        + CondicaoUnidadeDespesaSim(ctx, QStringLiteral("U"));
}

// Before 2018: every commitment of the month whose creditor is a person, of the
// units the commitments are sent for (a unit not found stays).
const char *const JuncoesEmpenhosAnteriores = "FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD "
                                              "LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EMPORGAO "
                                              "AND U.UNDCODIGO = E.EMPUNIDADE ";

QString condicaoEmpenhosAnteriores(const SimContexto &ctx)
{
    return QStringLiteral("WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES AND ")
        + CondicaoUnidadeDespesaSim(ctx, QStringLiteral("U"));
}

ConsultaSim origemEmpenhosAnteriores(const SimContexto &ctx)
{
    // LICCOD is selected beside the commitment's own EMPLICITACAO so that regraLicitacao can tell
    // a tender that was found from one that is named but has no row, where the LEFT JOIN leaves
    // LICCOD null. The LEFT JOINs also keep a commitment without source, agreement or tender.
    // EMPCOD settles the order of commitments with the same number.
    return {QStringLiteral("SELECT E.*, P.PESTIPO, P.PESCNPJ, P.PESCPF, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, "
                           "P.PESCEP, P.PESCIDADE, P.PESUF, P.PESTELEFONE, F.FONVINCULACAO, F.FONESPECIFICACAO, "
                           "CV.CONNUMERO, L.LICCOD, L.LICNUMERO, L.LICDATAAUTUACAO, L.LICMODALIDADE ")
                + QString::fromLatin1(JuncoesEmpenhosAnteriores)
                + QStringLiteral("LEFT JOIN FONTERECURSO F ON F.FONCOD = E.EMPFONTERECURSO "
                                 "LEFT JOIN CONVENIOS CV ON CV.CONCOD = E.EMPTRANSFERENCIA "
                                 "LEFT JOIN LICITACAO L ON L.LICCOD = E.EMPLICITACAO ")
                + condicaoEmpenhosAnteriores(ctx) + QStringLiteral(" ORDER BY E.EMPNUMERO, E.EMPCOD"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

ConsultaSim contagemEmpenhosAnteriores(const SimContexto &ctx)
{
    // Shares the joins and the condition with the source above and leaves out only the LEFT JOINs
    // to the source, agreement and tender, which neither add nor remove commitments.
    return {QStringLiteral("SELECT E.EMPCOD ") + QString::fromLatin1(JuncoesEmpenhosAnteriores)
                + condicaoEmpenhosAnteriores(ctx),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// Each commitment with the creditor's fields the rules read, its source,
// agreement and procurement (each joined by its key: at most one row). The
// creditor's city is looked up per city code (cidadeCredor).
ConsultaSim origemEmpenhos(const SimContexto &ctx)
{
    // NATEVENTOPCASP comes from the nature and is read only by the PCASP check of verificaEmpenho.
    // The source before 2018 does not select it, which is consistent because that check starts in
    // 2019. The rest of the fields must stay in step with the older source, since the same rules
    // read both.
    return {QStringLiteral("SELECT N.NATEVENTOPCASP, E.*, P.PESTIPO, P.PESCNPJ, P.PESCPF, P.PESNOME, P.PESENDERECO, "
                           "P.PESBAIRRO, P.PESCEP, P.PESCIDADE, P.PESUF, P.PESTELEFONE, "
                           "F.FONVINCULACAO, F.FONESPECIFICACAO, CV.CONNUMERO, L.LICCOD, L.LICNUMERO, "
                           "L.LICDATAAUTUACAO, L.LICMODALIDADE ")
                + QString::fromLatin1(JuncoesEmpenhos)
                + QStringLiteral("LEFT JOIN FONTERECURSO F ON F.FONCOD = E.EMPFONTERECURSO "
                                 "LEFT JOIN CONVENIOS CV ON CV.CONCOD = E.EMPTRANSFERENCIA "
                                 "LEFT JOIN LICITACAO L ON L.LICCOD = E.EMPLICITACAO ")
                + condicaoEmpenhos(ctx) + QStringLiteral(" ORDER BY E.EMPNUMERO, E.EMPCOD"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// The same rows counted: the joins by key add none.
ConsultaSim contagemEmpenhos(const SimContexto &ctx)
{
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
    return {QStringLiteral("SELECT E.EMPCOD ") + QString::fromLatin1(JuncoesEmpenhos) + condicaoEmpenhos(ctx), p};
}

// --- Balance of the appropriation at the end of the competence month -----------

// The balances already summed, by appropriation, for one writer's run.
using SaldosDotacao = std::unordered_map<QString, Currency>;

// Each sum read once per writer for every appropriation, grouped by it.
const QString somasDotacao[] = {
        QStringLiteral("SELECT DOTREDUZIDO, SUM(DOTVALOR) FROM DOTACOES GROUP BY DOTREDUZIDO"),
        QStringLiteral("SELECT CADDOTACAO, SUM(CADVALOR) FROM CREDITOADICIONAL, CREDITOADICIONALDETALHE "
                       "WHERE CADCREDITOADICIONAL = CRACOD AND CADTIPO <> 'A' AND EXTRACT(MONTH FROM CRADATADECRETO) <= :MES "
                       "GROUP BY CADDOTACAO"),
        QStringLiteral("SELECT CADDOTACAO, SUM(CADVALOR) FROM CREDITOADICIONAL, CREDITOADICIONALDETALHE "
                       "WHERE CADCREDITOADICIONAL = CRACOD AND CADTIPO = 'A' AND EXTRACT(MONTH FROM CRADATADECRETO) <= :MES "
                       "GROUP BY CADDOTACAO"),
        QStringLiteral("SELECT EMPDOTACAO, SUM(EMPVALOR) FROM EMPENHO WHERE EXTRACT(MONTH FROM EMPDATA) <= :MES "
                       "GROUP BY EMPDOTACAO"),
        QStringLiteral("SELECT EMPDOTACAO, SUM(EMAVALOR) FROM EMPENHO, EMPENHOANULACAO WHERE EMAEMPENHO = EMPCOD "
                       "AND EXTRACT(MONTH FROM EMADATA) <= :MES GROUP BY EMPDOTACAO"),
};

// The index is the position in somasDotacao. The first sum has no :MES in its text and so gets no
// parameters, while the other four do. The read-ahead at the start of a run and saldoDotacao both
// take their parameters from here, so they ask with the same text and values.
platform::Params parametrosSomaDotacao(ExecucaoRegistroSim &e, int soma)
{
    return soma == 0 ? platform::Params{} : platform::Params{{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()}};
}

// The items of the month's commitments, counted and summed once per writer.
const QString itensDoMes =
    QStringLiteral("SELECT EMIEMPENHO, COUNT(*), SUM(EMIVALORTOTALITEM) FROM EMPENHOITEM WHERE EMIEMPENHO IN "
                   "(SELECT EMPCOD FROM EMPENHO WHERE EXTRACT(MONTH FROM EMPDATA) = :MES) GROUP BY EMIEMPENHO");

// Used by the read-ahead and by verificaEmpenho, so that both ask for the month's items with
// identical parameters.
platform::Params parametrosItens(ExecucaoRegistroSim &e)
{
    return {{QStringLiteral("MES"), e.contexto().mesCompetencia().toInt()}};
}

// The balance is that of the whole appropriation at the end of the month, not the one left after
// this commitment: two commitments of the same appropriation get the same figure. A null
// appropriation gives zero without a query.
Currency saldoDotacao(ExecucaoRegistroSim &e, const RegistroSim &r, SaldosDotacao &saldos)
{
    static const QString campo = QStringLiteral("EMPDOTACAO");
    const QVariant dot = r.valorCampo(campo);
    if (dot.isNull())
        return Currency();   // no sum has a row for it
    QString chave = dot.toString();
    // The two balance columns of a row both call this function, and so do the other commitments of
    // the appropriation; the sums are put together at the first call and then come from the map.
    if (const auto achado = saldos.find(chave); achado != saldos.end())
        return achado->second;
    // The position in v is the position in somasDotacao, so adding or moving a query there must be
    // matched in the signs below. The key column is not part of the returned row: index 0 is
    // already the sum. An appropriation absent from one of the sums counts as zero in it.
    Currency v[5];
    for (int i = 0; i < 5; ++i)
        v[i] = Currency::fromVariant(primeiro(e.procuraPorChave(somasDotacao[i], parametrosSomaDotacao(e, i), dot), 0));
    // With an initial value of 1000, credits of 200, credits of type 'A' of 50, commitments of 300
    // and annulments of 20, the balance is 1000 + 200 - 50 - 300 + 20 = 870. The key is moved into
    // the map here and must not be read afterwards.
    return saldos.emplace(std::move(chave), v[0] + v[1] - v[2] - v[3] + v[4]).first->second;
}

// --- Fund source ----------------------------------------------------------

std::vector<ElementoSim> fonte(const PerfilSim &perfil)
{
    // Returns the group first and the specific source second. By government both come from
    // EMPFONTERECURSO through the shared elements; up to 2018 they are the two classification
    // fields of the joined source; from 2019 the code itself is split, so that "1500000000" gives
    // "1" and "500000000". It is called only for the forms that carry a source, that is not before
    // 2015 in the older window.
    const QString grupo = QStringLiteral("NE_GRUPO_FONTE"), especifica = QStringLiteral("NE_ESPECIFICA_FONTE");
    if (perfil.porGoverno)
        return {elemento::grupoFonte(grupo, QStringLiteral("EMPFONTERECURSO")),
                elemento::especificaFonte(especifica, QStringLiteral("EMPFONTERECURSO"))};
    if (perfil.exercicio < 2019)
        return {elemento::texto(grupo, QStringLiteral("FONVINCULACAO")),
                elemento::texto(especifica, QStringLiteral("FONESPECIFICACAO"))};
    return {elemento::texto(grupo, [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                return r.campo(QStringLiteral("EMPFONTERECURSO")).left(1);
            }),
            elemento::texto(especifica, [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                return r.campo(QStringLiteral("EMPFONTERECURSO")).mid(1, 9);
            })};
}

// --- Rules of the staged row -----------------------------------------------

void regraLicitacao(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r)
{
    // A null converts to 0, so a commitment without a tender returns here and keeps the defaults
    // set by the elements: type "F", an empty number and date 0.
    if (r.valorCampo(QStringLiteral("EMPLICITACAO")).toLongLong() <= 0)
        return;
    // The commitment names a tender that has no row in LICITACAO. Only the forms before 2018 warn
    // about it; in both cases the type stays "F", which also keeps the row out of the later check
    // on items, as that one looks for type "N".
    if (r.valorCampo(QStringLiteral("LICCOD")).isNull()) {
        if (anterior2018(perfil)) {
            const QString numero = r.campo(QStringLiteral("EMPNUMERO"));
            e.achado({OcorrenciaAviso, Tabela601, QStringLiteral("Licitação"), QString(),
                      QStringLiteral("A licitação informada no empenho não consta no histórico  do SIM"), numero,
                      numero, e.contador()});
        }
        return;
    }
    const QString numero = r.campo(QStringLiteral("LICNUMERO"));
    r.define(QStringLiteral("NE_NUMERO_LICITACAO"), numero);
    int data = DataInteiraSim(r.valorCampo(QStringLiteral("LICDATAAUTUACAO")));
    // The tender's own date is the fallback. When the tender is already staged in SIM_LI501, the
    // date staged there replaces it, so that the commitment points at the process with the same
    // date as its own record.
    const QVariantList &li = e.procura(QStringLiteral("SELECT FIRST 1 LI_DATA_PROCESSO FROM SIM_LI501 WHERE LI_NUMERO = :N"),
                                        {{QStringLiteral("N"), numero}});
    if (!li.isEmpty())
        data = li[0].toInt();
    r.define(QStringLiteral("NE_DATA_LICITACAO"), data);
    const QString modalidade = r.campo(QStringLiteral("LICMODALIDADE"));
    // "N" is the value for any kind not listed, an empty one included. Kind "0" gives "D", "7"
    // gives "I", "8" gives "R" and "P" stays "P". The choice has an effect beyond the column:
    // before 2018 only type "N" has its items compared with the commitment.
    QString tipo = QStringLiteral("N");
    if (modalidade == QLatin1String("0"))
        tipo = QStringLiteral("D");
    else if (modalidade == QLatin1String("7"))
        tipo = QStringLiteral("I");
    else if (modalidade == QLatin1String("8"))
        tipo = QStringLiteral("R");
    else if (modalidade == QLatin1String("P"))
        tipo = QStringLiteral("P");
    r.define(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO"), tipo);
}

// Writes the three contract columns only when a staged contract has this number and otherwise
// leaves them untouched. The returned flag lets regraContrato try a second number after the first
// has failed. A null date is staged as 0.
bool contratoSim(ExecucaoRegistroSim &e, RegistroSim &r, const QString &chave)
{
    const QVariantList &co = e.procura(
        QStringLiteral("SELECT FIRST 1 CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO FROM SIM_CO511 WHERE CO_NUM_CONTRATO = :N"),
        {{QStringLiteral("N"), chave}});
    if (co.isEmpty())
        return false;
    r.define(QStringLiteral("NE_CPF_GESTOR_CONTRATO"), co[0].isNull() ? QString() : co[0].toString());
    r.define(QStringLiteral("NE_NUMERO_CONTRATO"), co[1].isNull() ? QString() : co[1].toString());
    r.define(QStringLiteral("NE_DATA_CONTRATO"), co[2].toInt());
    return true;
}

void regraContrato(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r)
{
    const qint64 contrato = r.valorCampo(QStringLiteral("EMPCONTRATO")).toLongLong();
    if (contrato <= 0)
        return;
    // The contract's latest amendment (ties by key).
    const QVariantList &a = e.procura(
        QStringLiteral("SELECT FIRST 1 A.ADCADITIVO, A.ADCMODALIDADE, C.CTRCOD, C.CTRNUMERO, C.CTRTIPO "
        "FROM ADITIVOCONTRATO A JOIN CONTRATOS C ON C.CTRCOD = A.ADCCONTRATO WHERE A.ADCCONTRATO = :C "
        "ORDER BY A.ADCADITIVO DESC, A.ADCCOD DESC"),
        {{QStringLiteral("C"), contrato}});
    // Reads a column of the amendment row as text, with an empty text for a null as well as for a
    // row not found, so the number helper below gets no null texts.
    const auto texto = [&](int i) {
        const QVariant v = primeiro(a, i);
        return v.isNull() ? QString() : v.toString();
    };
    const QString numero = texto(3);
    // Before 2018 an amendment is looked for by the number's first 13 characters and its own.
    const QString chave = NumeroDocumentoContratoSim(texto(1), numero, texto(2), texto(0), anterior2018(perfil));
    // The staged contract is looked for twice: by the document number derived from the latest
    // amendment, then by the contract's own number. That number is written before the second try,
    // so when neither is staged the row still names the contract, with an empty manager and date
    // 0. If the second try succeeds, it overwrites the number with the staged one.
    if (!contratoSim(e, r, chave)) {
        r.define(QStringLiteral("NE_NUMERO_CONTRATO"), numero);
        contratoSim(e, r, numero);
    }
    // From 2018 a contract type above 3 may be staged as an instrument in SIM_PS537 instead of as
    // a contract. If it is, the partnership columns are filled and those of contract and tender
    // are emptied, with the process type back to "F". This is why regraContrato has to run after
    // regraLicitacao: the other way round, the tender columns would be filled again. Without a
    // staged instrument, what the rules above wrote stays.
    if (!anterior2018(perfil) && primeiro(a, 4).toInt() > 3) {
        const QVariantList &ps = e.procura(QStringLiteral("SELECT FIRST 1 PS_TP_INSTRUMENTO, PS_NUM_INTRUMENTO, PS_DT_INSTRUMENTO "
                                            "FROM SIM_PS537 WHERE PS_NUM_INTRUMENTO = :N"),
                                            {{QStringLiteral("N"), numero}});
        if (!ps.isEmpty()) {
            r.define(QStringLiteral("NE_TP_OSC"), ps[0].isNull() ? QString() : ps[0].toString());
            r.define(QStringLiteral("NE_NUMERO_OSC"), ps[1].isNull() ? QString() : ps[1].toString());
            r.define(QStringLiteral("NE_DT_OSC"), ps[2].toInt());
            r.define(QStringLiteral("NE_CPF_GESTOR_CONTRATO"), QString());
            r.define(QStringLiteral("NE_NUMERO_CONTRATO"), QString());
            r.define(QStringLiteral("NE_DATA_CONTRATO"), 0);
            r.define(QStringLiteral("NE_NUMERO_LICITACAO"), QString());
            r.define(QStringLiteral("NE_DATA_LICITACAO"), 0);
            r.define(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("F"));
        }
    }
}

QString elementoDespesa(const RegistroSim &r)
{
    // Positions count from zero, so these are the fifth and sixth characters: "339036" gives "36".
    // A nature that is too short gives a shorter or empty text, and estaEm finds no match for the
    // empty one.
    return r.campo(QStringLiteral("EMPNATUREZA")).mid(4, 2);
}

// The rules run from general to specific and the last one that applies wins. A person of type 2
// with nature 319011 first gets the CPF and then ends as type 6 with 66666666666. Reordering the
// blocks changes the document staged for the natures that meet more than one of them.
void regraCredor(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r)
{
    const QVariant tipoPessoa = r.valorCampo(QStringLiteral("PESTIPO"));
    QString tipo = tipoPessoa.isNull() ? QString() : tipoPessoa.toString();
    // Left null, not empty, for a person whose type is none of the three below; such a type is
    // staged as it stands unless a later rule changes it.
    QVariant numero;
    if (tipo == QLatin1String("1"))
        numero = r.campo(QStringLiteral("PESCNPJ"));
    else if (tipo == QLatin1String("2"))
        numero = r.campo(QStringLiteral("PESCPF"));
    else if (tipo == QLatin1String("6"))
        numero = QStringLiteral("66666666666");
    const QString natureza = r.campo(QStringLiteral("EMPNATUREZA"));
    const QString elemento = elementoDespesa(r);
    // Reads the person's own type, before the payroll rule can set it to 6. A payroll person under
    // 319092 becomes type 1 with the entity's CNPJ and stays so, because neither "319092" nor its
    // element "92" is in the payroll lists that follow.
    if (natureza.left(6) == QLatin1String("319092") && tipo == QLatin1String("6")) {
        tipo = QStringLiteral("1");
        numero = e.contexto().CnpjEntidadeSim;
    }
    // The payroll natures: by element from 2018, by the six first characters before.
    if (anterior2018(perfil) ? estaEm(natureza.left(6), "319001 319003 319009 319011 319016")
                             : estaEm(elemento, "11 16")) {
        numero = QStringLiteral("66666666666");
        tipo = QStringLiteral("6");
    }
    // Comes last, so element 14 decides even for a person of type 6, who leaves the rule as type 7
    // and is not reported by the test on type 6 further down.
    if (elemento == QLatin1String("14")) {
        numero = QStringLiteral("77777777777");
        tipo = QStringLiteral("7");
    }
    // Type and number are staged before the tests that follow, so the row carries them whatever
    // those report. Before 2015 the rule ends right after this, with neither the city nor the
    // element tested.
    r.define(QStringLiteral("NE_TIPO_DOC_CREDOR"), tipo);
    r.define(QStringLiteral("NE_NUMERO_DOC_CREDOR"), numero);
    if (anterior2018(perfil) && !forma2015(perfil))
        return;
    if (r.valorCampo(QStringLiteral("PESCIDADE")).isNull())
        e.para(QStringLiteral("Campo CIDADE não informado no endereço do Credor - ") + r.campo(QStringLiteral("PESNOME")));
    // Tests the type as left by the rules above, not the person's own. Rows turned into type 6 by
    // element 11 or 16 pass, since both are in this list; what remains is a payroll person under
    // another element, for example "36". The finding is recorded and the row goes on.
    if (!anterior2018(perfil) && tipo == QLatin1String("6") && !estaEm(elemento, "01 03 04 05 08 11 16"))
        e.achado({OcorrenciaErro, Tabela601, QStringLiteral("Credor"), QStringLiteral("Tipo"),
                  QStringLiteral("O credor tipo 6-Folha não poderá ser vinculado a este elemento de gasto:"), natureza,
                  r.text(QStringLiteral("NE_EMPENHO")), e.contador()});
}

// Here the works are those of the commitment's contract, not a field of the commitment itself: a
// commitment without a contract, or whose contract names no works, keeps date 0 and the empty type
// and sequence.
void regraObra(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r)
{
    const qint64 contrato = r.valorCampo(QStringLiteral("EMPCONTRATO")).toLongLong();
    if (contrato <= 0)
        return;
    const qint64 obra = primeiro(e.procura(QStringLiteral("SELECT CTROBRA FROM CONTRATOS WHERE CTRCOD = :C"),
                                            {{QStringLiteral("C"), contrato}}),
                                 0)
                            .toLongLong();
    if (obra <= 0)
        return;
    // Staged works are keyed by a text of at least four digits: works 27 are looked for as "0027".
    // A number of five digits is kept whole.
    const QString numero = QStringLiteral("%1").arg(obra, 4, 10, QLatin1Char('0'));
    const QVariantList &os = e.procura(QStringLiteral("SELECT FIRST 1 OS_DATA_INICIO, OS_TIPO, OS_NUMERO FROM SIM_OS901 "
                                        "WHERE OS_NUMERO = :N"),
                                        {{QStringLiteral("N"), numero}});
    if (!os.isEmpty()) {
        r.define(QStringLiteral("NE_DATA_INICIO_OBRA"), os[0].toInt());
        r.define(QStringLiteral("NE_TIPO_OBRA"), os[1].isNull() ? QString() : os[1].toString());
        r.define(QStringLiteral("NE_SEQ_OBRA"), os[2].isNull() ? QString() : os[2].toString());
        return;
    }
    // Works not yet staged are read from OBRAS only from 2018; in the earlier forms the columns
    // keep their defaults. The fallback has to pad the sequence itself, while the staged row
    // already holds it in that form.
    if (anterior2018(perfil))
        return;
    const QVariantList &ob = e.procura(QStringLiteral("SELECT OBRINICIO, OBRTIPO, OBRCOD FROM OBRAS WHERE OBRCOD = :C"),
                                        {{QStringLiteral("C"), obra}});
    if (ob.isEmpty())
        return;
    r.define(QStringLiteral("NE_DATA_INICIO_OBRA"), DataInteiraSim(ob[0]));
    r.define(QStringLiteral("NE_TIPO_OBRA"), ob[1].isNull() ? QString() : ob[1].toString());
    r.define(QStringLiteral("NE_SEQ_OBRA"), QStringLiteral("%1").arg(ob[2].toLongLong(), 4, 10, QLatin1Char('0')));
}

// The directors found, by unit and by unit and date.
struct OrdenadoresSim {
    using Unidade = std::pair<std::pair<bool, QString>, std::pair<bool, QString>>;
    // An empty list is an answer too: it says that the unit has no staged director at all.
    PorChaveSim<Unidade, QVariantList> algum;
    // The day is part of the key because the director can change within the month. Commitments of
    // one unit on one day share the answer.
    PorChaveSim<std::pair<Unidade, qint64>, QVariantList> naData;

    void limpa()
    {
        // Both maps hold answers read from SIM_OD109, so they are emptied together when a run
        // starts; otherwise a repeated run could answer from directors staged before it.
        algum.limpa();
        naData.limpa();
    }
};

// Two questions are asked in turn: whether the unit has any director, whose absence is an error
// naming the unit, and which one was in office on the commitment's day. A unit with directors of
// whom none had started by that day gets no finding here, and NE_CPF_ORDENADOR stays null.
void regraOrdenador(ExecucaoRegistroSim &e, RegistroSim &r, OrdenadoresSim &ordenadores)
{
    const QString orgao = r.campo(QStringLiteral("EMPORGAO")), unidade = r.campo(QStringLiteral("EMPUNIDADE"));
    const OrdenadoresSim::Unidade chave{TextoChaveSim(orgao), TextoChaveSim(unidade)};
    // Whether the unit has any director, looked up once per unit.
    const QVariantList &algum = ordenadores.algum.de(chave, [&] {
        return e.procura(QStringLiteral("SELECT FIRST 1 1 FROM SIM_OD109 WHERE OD_CODIGO_ORGAO IS NOT DISTINCT FROM :O "
                                        "AND OD_CODIGO_UNIDADE IS NOT DISTINCT FROM :U"),
                         {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}});
    });
    if (algum.isEmpty()) {
        e.achado({OcorrenciaErro, Tabela601, QStringLiteral("Ordenadores"), QString(),
                  QStringLiteral("Não encontrado ORDENADOR para Unidade Oçamentária ") + orgao + unidade, QString(),
                  orgao + unidade, e.contador()});
        return;
    }
    // The term begun last on or before the date; of one start date, the row stored last.
    const qint64 dia = r.integer(QStringLiteral("NE_DATA_EMPENHO"));
    // With terms begun on 20200101 and 20200615, a commitment of 20200701 takes the second and one
    // of 20200301 the first. A null start counts as 0, so it qualifies for any day but loses to a
    // term with a start date. The day comes from the staged column, so the elements must have been
    // prepared before this check.
    const QVariantList &od = ordenadores.naData.de({chave, dia}, [&] {
        return e.procura(
            QStringLiteral("SELECT FIRST 1 OD_CPF FROM SIM_OD109 WHERE OD_CODIGO_ORGAO = :O AND OD_CODIGO_UNIDADE = :U "
                           "AND COALESCE(OD_DATA_INICIO_GESTAO, 0) <= :D ORDER BY COALESCE(OD_DATA_INICIO_GESTAO, 0) DESC, "
                           "RDB$DB_KEY DESC"),
            {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}, {QStringLiteral("D"), dia}});
    });
    if (!od.isEmpty())
        r.define(QStringLiteral("NE_CPF_ORDENADOR"), od[0].isNull() ? QString() : od[0].toString());
}

// Findings do not hold the row back: the result is true on every path. The order of the rules is
// part of the result, since the tender's type feeds the items check before 2018 and the contract
// rule may empty the tender columns afterwards.
bool verificaEmpenho(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r, OrdenadoresSim &ordenadores)
{
    const QString numero = r.campo(QStringLiteral("EMPNUMERO"));
    const int linha = e.contador();
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(numero);
    // The staged balance is that of the appropriation at the end of the month, so a negative one
    // is reported for each of its commitments in the month and not just for the one that exhausted
    // it.
    if (r.money(QStringLiteral("NE_SALDO_ATUAL_DOTACAO")) < Currency())
        e.achado({OcorrenciaAviso, Tabela601, QStringLiteral("Saldo"), QStringLiteral("Saldo"),
                  QStringLiteral("Saldo Orçamentário Negativo"), r.campo(QStringLiteral("EMPDOTACAO")), numero, linha});
    // Index 0 is the number of items and index 1 their sum; a commitment without items gives an
    // empty row, read as 0 in both.
    const QVariantList &itens = e.procuraPorChave(itensDoMes, parametrosItens(e), r.valorCampo(QStringLiteral("EMPCOD")));
    const bool anterior = anterior2018(perfil);
    // From 2018 a commitment without items passes, as the count is tested first, and one with
    // items must add up exactly to its value. Items of 100 and 50 under a commitment of 160 are an
    // error. Before 2018 the other check applies, where missing items sum to 0 and so differ from
    // any commitment whose value is not equal to its discount.
    if (!anterior && primeiro(itens, 0).toInt() > 0
        && Currency::fromVariant(primeiro(itens, 1)) != r.origem()->money(QStringLiteral("EMPVALOR")))
        e.achado({OcorrenciaErro, Tabela601, QStringLiteral("Ítens de Empenho"), QStringLiteral("Valor"),
                  QStringLiteral("Valor do Empenho Difere do Total dos Ítens do Empenho"), numero, numero, linha});
    // Has to run before the next check, which reads the process type and the tender number that
    // this call stages.
    regraLicitacao(perfil, e, r);
    // Before 2018 a process of another kind ("N") outside the elements 35,
    // 36, 39 and 51 has its items add up to the commitment less its discount.
    if (anterior && r.text(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO")) == QLatin1String("N")
        && !estaEm(elementoDespesa(r), "35 36 39 51")
        && Currency::fromVariant(primeiro(itens, 1))
            != r.origem()->money(QStringLiteral("EMPVALOR")) - r.origem()->money(QStringLiteral("EMPDESCONTO")))
        e.achado({OcorrenciaAviso, QStringLiteral("Empenhos"), QStringLiteral("Licitação"), QString(),
                  QStringLiteral("Itens da Licitação não informados no Empenho ou diferem do valor empenhado"),
                  r.text(QStringLiteral("NE_NUMERO_LICITACAO")), numero, linha});
    regraContrato(perfil, e, r);
    regraCredor(perfil, e, r);
    regraObra(perfil, e, r);
    regraOrdenador(e, r, ordenadores);
    // The year is tested first, so a source that has no NATEVENTOPCASP is never asked for it. A
    // nature that needs a PCASP account is an error only when the commitment's EMPPCASP is null.
    if (perfil.exercicio >= 2019 && ExigeContaPcaspSim(r.campo(QStringLiteral("EMPNATUREZA")), r.valorCampo(QStringLiteral("NATEVENTOPCASP")))
        && r.valorCampo(QStringLiteral("EMPPCASP")).isNull())
        e.achado({OcorrenciaErro, Tabela601, QStringLiteral("PCASP"), QStringLiteral("Conta PCASP"),
                  MensagemFaltaPcaspSim, r.campo(QStringLiteral("EMPCOD")), numero, linha});
    return true;
}

std::optional<AchadoSim> recusaEmpenho(ExecucaoRegistroSim &e, const ColunasSim &c, const QString &textoBanco)
{
    // The number comes from the refused columns, so the finding names the commitment as it was to
    // be staged. A foreign key refusal is read as a missing appropriation and a primary key
    // refusal as a duplicate commitment; anything else carries the database's own text. Unlike the
    // 2009 and 2010 forms, a duplicate is reported here.
    const QString numero = TextoColunaSim(c, QStringLiteral("NE_EMPENHO"));
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{OcorrenciaErro, Tabela601, QStringLiteral("Dotações"), QString(),
                         QStringLiteral("Registro não localizado na Tabela de Dotações"), numero, numero, e.contador()};
    case RecusaSim::ChavePrimaria:
        return AchadoSim{OcorrenciaErro, Tabela601, QStringLiteral("Empenhos"), QString(),
                         QStringLiteral("Existe Empenho Duplicado no Banco"), numero, numero, e.contador()};
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{OcorrenciaErro, Tabela601, QStringLiteral("Empenhos"), QString(), textoBanco, numero, numero,
                     e.contador()};
}

// --- The 2009 layout --------------------------------------------------------------

const QString TabelaEmpenhos2009 = QStringLiteral("Empenhos");

// The balance of the commitment's appropriation after it: TOTAL of the
// database's SP_SALDO_DOTACAO_EMPENHO on the commitment's day, called once per
// commitment by the source itself (the procedure reads the accounting tables
// only, which the run does not write).
const QString SaldoProcedimento = QStringLiteral(
    "(SELECT FIRST 1 S.TOTAL FROM SP_SALDO_DOTACAO_EMPENHO(E.EMPDATA, E.EMPDOTACAO, DATE '9999-12-31', '0', "
    "E.EMPNUMERO, 0) S) AS SALDO_PROCEDIMENTO");

QString textoDe(const QVariantList &linha, int i)
{
    // A missing row, a missing column and a null all end as an empty text, so the columns of the
    // 2009 layout are staged empty and not null.
    const QVariant v = primeiro(linha, i);
    return v.isNull() ? QString() : v.toString();
}

// The creditor's document of the 2010 audit, its rules in order: the
// person's, a payroll person's (the entity's CNPJ off the payroll natures),
// 319092, the payroll natures, element 14.
void credorAuditoria2010(ExecucaoRegistroSim &e, RegistroSim &r, QString &tipo, QString &documento)
{
    // The type and document arrive already filled with the person's own and are changed in place.
    // A person of type 6 under 319092 is not on the payroll natures, so the first rule makes it
    // type 1 with the entity's CNPJ and the next no longer applies. A person of type 2 under
    // 319011 ends as type 6 with 66666666666.
    const QString natureza = r.campo(QStringLiteral("EMPNATUREZA"));
    const bool folha = estaEm(natureza.left(6), "319001 319003 319009 319011 319016");
    const QString cnpj = e.contexto().CnpjEntidadeSim;
    if (r.valorCampo(QStringLiteral("PESTIPO")).toInt() == 6) {
        if (!folha) {
            tipo = QStringLiteral("1");
            documento = cnpj;
        } else {
            documento = QStringLiteral("66666666666");
        }
    }
    if (natureza.left(6) == QLatin1String("319092") && tipo == QLatin1String("6")) {
        tipo = QStringLiteral("1");
        documento = cnpj;
    }
    if (folha) {
        documento = QStringLiteral("66666666666");
        tipo = QStringLiteral("6");
    }
    if (natureza.mid(4, 2) == QLatin1String("14")) {
        documento = QStringLiteral("77777777777");
        tipo = QStringLiteral("7");
    }
}

// The staged contract and tender, the creditor's document, the staged works
// and the authoriser of the commitment's day, in the order of the 2009 rules
// (of the send's: the 2010 audit takes the latest contract and tender).
bool verificaEmpenho2009(ExecucaoRegistroSim &e, RegistroSim &r, EnvioPerfilSim envio)
{
    // The rules differ among three sends: monthly, the 2010 audit and any other audit. The first
    // flag covers both kinds of audit, so tests for the 2010 audit must come before those on the
    // first flag alone.
    const bool auditoria = envio != EnvioPerfilSim::Mensal;
    const bool auditoria2010 = envio == EnvioPerfilSim::Auditoria2010;
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(r.campo(QStringLiteral("EMPNUMERO")));
    const qint64 contrato = r.valorCampo(QStringLiteral("EMPCONTRATO")).toLongLong();
    if (contrato >= 1) {
        const QVariantList &co = e.procura(
            auditoria2010
                ? "SELECT FIRST 1 S.CO_CPF_GESTOR, S.CO_NUM_CONTRATO, S.CO_DATA_CONTRATO FROM CONTRATOS C "
                  "JOIN SIM_CO511 S ON S.CO_NUM_CONTRATO = C.CTRNUMERO WHERE C.CTRCOD = :C "
                  "ORDER BY S.CO_DATA_CONTRATO DESC"
                : "SELECT FIRST 1 S.CO_CPF_GESTOR, S.CO_NUM_CONTRATO, S.CO_DATA_CONTRATO FROM CONTRATOS C JOIN SIM_CO511 S "
                  "ON S.CO_NUM_CONTRATO = C.CTRNUMERO WHERE C.CTRCOD = :C ORDER BY S.CO_COMPETENCIA, S.GOVERNO, "
                  "S.CO_NUM_CONTRATO, S.CO_DATA_CONTRATO",
            {{QStringLiteral("C"), contrato}});
        // A contract that is not staged leaves the three columns at their defaults. There is no
        // second try and no fallback to the contract's own number, as there is in regraContrato.
        if (!co.isEmpty()) {
            r.define(QStringLiteral("NE_CPF_GESTOR_CONTRATO"), textoDe(co, 0));
            r.define(QStringLiteral("NE_NUMERO_CONTRATO"), textoDe(co, 1));
            r.define(QStringLiteral("NE_DATA_CONTRATO"), primeiro(co, 2).toInt());
        }
    }
    const qint64 licitacao = r.valorCampo(QStringLiteral("EMPLICITACAO")).toLongLong();
    if (licitacao >= 1 && auditoria2010) {
        // The latest staged tender, its type of process; "F" without one.
        const QVariantList &li = e.procura(
            QStringLiteral("SELECT FIRST 1 S.LI_DATA_PROCESSO, S.LI_NUMERO, S.LI_MODALIDADE_PROCESSO FROM LICITACAO L "
            "JOIN SIM_LI501 S ON L.LICNUMERO = S.LI_NUMERO WHERE L.LICCOD = :L ORDER BY S.LI_DATA_PROCESSO DESC"),
            {{QStringLiteral("L"), licitacao}});
        if (!li.isEmpty()) {
            r.define(QStringLiteral("NE_NUMERO_LICITACAO"), textoDe(li, 1));
            r.define(QStringLiteral("NE_DATA_LICITACAO"), primeiro(li, 0).toInt());
            r.define(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO"), textoDe(li, 2));
        }
    } else if (licitacao >= 1) {
        // Takes the date from LI_DATA_ABERTURA, while the 2010 audit above takes LI_DATA_PROCESSO.
        // The order by competence makes the earliest staged tender the one that counts.
        const QVariantList &li = e.procura(
            QStringLiteral("SELECT FIRST 1 S.LI_NUMERO, S.LI_DATA_ABERTURA FROM LICITACAO L JOIN SIM_LI501 S ON S.LI_NUMERO = "
            "L.LICNUMERO WHERE L.LICCOD = :L ORDER BY S.LI_COMPETENCIA, S.GOVERNO, S.LI_NUMERO, S.LI_DATA_PROCESSO"),
            {{QStringLiteral("L"), licitacao}});
        if (!li.isEmpty()) {
            r.define(QStringLiteral("NE_NUMERO_LICITACAO"), textoDe(li, 0));
            r.define(QStringLiteral("NE_DATA_LICITACAO"), primeiro(li, 1).toInt());
        }
        // Set whether or not a staged tender was found: naming a tender is enough for "N". A
        // commitment that names none keeps the "D" set by the elements.
        r.define(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("N"));
    }

    const QVariant tipoPessoa = r.valorCampo(QStringLiteral("PESTIPO"));
    // A null type converts to 0 and matches none of the numeric tests, so the document stays empty
    // unless one of the nature rules fills it.
    const int tipoNumero = tipoPessoa.toInt();
    QString tipo = tipoPessoa.isNull() ? QString() : tipoPessoa.toString();
    QString documento;
    if (tipoNumero == 1)
        documento = r.campo(QStringLiteral("PESCNPJ"));
    else if (tipoNumero == 2)
        documento = r.campo(QStringLiteral("PESCPF"));
    const QString natureza = r.campo(QStringLiteral("EMPNATUREZA"));
    if (auditoria2010) {
        credorAuditoria2010(e, r, tipo, documento);
    } else if (tipoNumero == 6) {
        // This outcome may be overruled by the next test. In the monthly send a person of type 6
        // under 339059 becomes type 1 with the entity's CNPJ here, and then type 6 with "Folha de
        // Pagamento" again, because element 59 is in the monthly list. In the 2009 audit the same
        // person keeps type 1, as 339059 is not among its natures.
        if (estaEm(natureza.left(6), "319001 319003 319009 319011 319016")) {
            documento = QStringLiteral("Folha de Pagamento");
        } else {
            tipo = QStringLiteral("1");
            documento = e.contexto().CnpjEntidadeSim;
        }
    }
    // The audit tests the nature's six first characters against the payroll natures instead.
    if (!auditoria2010
        && (auditoria ? estaEm(natureza.left(6), "319001 319003 319009 319011 319016")
                      : estaEm(elementoDespesa(r), "01 03 09 11 16 59"))) {
        documento = QStringLiteral("Folha de Pagamento");
        tipo = QStringLiteral("6");
    }
    r.define(QStringLiteral("NE_TIPO_DOC_CREDOR"), tipo);
    r.define(QStringLiteral("NE_NUMERO_DOC_CREDOR"), documento);

    // The works are named by the commitment's own EMPOBRA here, where regraObra goes through the
    // contract. The number is padded to the staged form, 27 becoming "0027", and that text is also
    // the sequence written when the works are staged. Works that are not staged leave the
    // defaults.
    const qint64 obra = r.valorCampo(QStringLiteral("EMPOBRA")).toLongLong();
    if (obra >= 1) {
        const QString numero = QStringLiteral("%1").arg(obra, 4, 10, QLatin1Char('0'));
        const QVariantList &os = e.procura(QStringLiteral("SELECT FIRST 1 OS_DATA_INICIO, OS_TIPO FROM SIM_OS901 WHERE OS_NUMERO = :N "
                                            "ORDER BY OS_COMPETENCIA, GOVERNO"),
                                            {{QStringLiteral("N"), numero}});
        if (!os.isEmpty()) {
            r.define(QStringLiteral("NE_DATA_INICIO_OBRA"), primeiro(os, 0).toInt());
            r.define(QStringLiteral("NE_TIPO_OBRA"), textoDe(os, 1));
            r.define(QStringLiteral("NE_SEQ_OBRA"), numero);
        }
    }

    const QString orgao = r.campo(QStringLiteral("EMPORGAO")), unidade = r.campo(QStringLiteral("EMPUNIDADE"));
    const platform::Params unidadeParams{{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}};
    // Asks only whether the unit has a director at all, whatever the date. A unit without one is
    // passed to e.para with its code, where the current form records a finding instead.
    if (e.procura(QStringLiteral("SELECT FIRST 1 1 FROM SIM_OD109 WHERE OD_CODIGO_ORGAO = :O AND OD_CODIGO_UNIDADE = :U"),
                   unidadeParams)
            .isEmpty())
        e.para(QStringLiteral("Não encontrado ORDENADOR para Unidade Oçamentária ") + orgao + unidade);
    // The last to take office on or before the commitment's day (of one day, the last by the table's key).
    const QVariantList &od = e.procura(
        QStringLiteral("SELECT FIRST 1 OD_CPF FROM SIM_OD109 WHERE OD_CODIGO_ORGAO = :O AND OD_CODIGO_UNIDADE = :U AND "
        "COALESCE(OD_DATA_INICIO_GESTAO, 0) <= :D ORDER BY COALESCE(OD_DATA_INICIO_GESTAO, 0) DESC, "
        "OD_COD_UNIDADE_GESTORA DESC, OD_CPF DESC, OD_DATA_INCLUSAO_UO DESC, OD_COMPETENCIA DESC"),
        {{QStringLiteral("O"), orgao},
         {QStringLiteral("U"), unidade},
         {QStringLiteral("D"), r.integer(QStringLiteral("NE_DATA_EMPENHO"))}});
    // Without a term begun by the commitment's day the column keeps its empty default.
    if (!od.isEmpty())
        r.define(QStringLiteral("NE_CPF_ORDENADOR"), textoDe(od, 0));
    return true;
}

// The audit's reconciliation with what other sends staged of the commitment
// (any competence and send): none, the row as prepared; a smaller value, only
// the increase under the rearranged number; else nothing.
bool reconciliaEmpenho2009(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Not cached: a commitment the base holds twice finds the row staged for the first.
    platform::Query &q = e.preparada(QStringLiteral(
        "SELECT FIRST 1 NE_VALOR_EMPENHO FROM SIM_NE601 WHERE NE_CODIGO_ORGAO = :O AND NE_CODIGO_UNIDADE = :U AND "
        "NE_DATA_EMPENHO = :D AND NE_EMPENHO = :N"));
    // The commitment is identified by organ, unit, day and number together. The first three are
    // read from the prepared columns, so this must run after the elements; competence and send are
    // left out of the key on purpose of matching rows staged by other sends.
    q.bind({{QStringLiteral("O"), r.text(QStringLiteral("NE_CODIGO_ORGAO"))},
            {QStringLiteral("U"), r.text(QStringLiteral("NE_CODIGO_UNIDADE"))},
            {QStringLiteral("D"), r.integer(QStringLiteral("NE_DATA_EMPENHO"))},
            {QStringLiteral("N"), r.campo(QStringLiteral("EMPNUMERO"))}})
        .exec();
    if (!q.next())
        return true;
    const Currency preparado = r.money(QStringLiteral("NE_VALOR_EMPENHO"));
    const Currency enviado = Currency::fromVariant(q.value(0));
    // With 300 staged and 500 prepared, the row goes on as an increase of 200. With 500 or 600
    // staged, the result is false and the commitment adds nothing.
    if (!(enviado < preparado))
        return false;
    r.define(QStringLiteral("NE_VALOR_EMPENHO"), QVariant::fromValue(preparado - enviado));
    // The increase is a second row for a commitment that is already staged, so it needs a number
    // other than the one the staged row holds.
    r.define(QStringLiteral("NE_EMPENHO"), NumeroRearranjadoSim(r.campo(QStringLiteral("EMPNUMERO"))));
    return true;
}

// The 2010 audit's reconciliation with the first row staged of the
// commitment's number (any competence, unit and send): a smaller value, only
// the increase under the number one above the highest staged of the
// commitment's day; a greater one, a partial annulment of the difference
// staged for the month's annulments and the row as prepared; an equal one,
// the row as prepared.
bool reconciliaEmpenho2010(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Matches by number alone, wider than the 2009 reconciliation, which also compares organ, unit
    // and day. The other selected columns are used only by the annulment below, which read them by
    // position: changing the select list shifts those positions.
    platform::Query &q = e.preparada(QStringLiteral(
        "SELECT FIRST 1 NE_VALOR_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, "
        "NE_SALDO_ANT_DOTACAO, NE_SALDO_ATUAL_DOTACAO FROM SIM_NE601 WHERE NE_EMPENHO = :N"));
    q.bind({{QStringLiteral("N"), r.campo(QStringLiteral("EMPNUMERO"))}}).exec();
    if (!q.next())
        return true;
    const Currency preparado = r.money(QStringLiteral("NE_VALOR_EMPENHO"));
    const Currency enviado = Currency::fromVariant(q.value(0));
    if (enviado < preparado) {
        // Run again for each increase and not cached, because a row staged meanwhile for the same
        // day raises the highest number.
        platform::Query &n = e.preparada(QStringLiteral(
            "SELECT FIRST 1 NE_EMPENHO FROM SIM_NE601 WHERE NE_DATA_EMPENHO = :D ORDER BY NE_EMPENHO DESC"));
        n.bind({{QStringLiteral("D"), r.integer(QStringLiteral("NE_DATA_EMPENHO"))}}).exec();
        // A highest number of "1234" gives the increase "1235". With nothing staged on that day,
        // which can happen because the match above ignores the date, or with a text that is no
        // number, the count starts from 0 and the increase is numbered "1".
        const int maior = n.next() ? n.value(0).toString().trimmed().toInt() : 0;
        r.define(QStringLiteral("NE_VALOR_EMPENHO"), QVariant::fromValue(preparado - enviado));
        r.define(QStringLiteral("NE_EMPENHO"), QString::number(maior + 1));
        return true;
    }
    // With 500 staged and 300 prepared, a partial annulment of 200 is inserted and the commitment
    // is still staged with its 300. Equal values meet neither condition and go straight to the
    // end.
    if (preparado < enviado) {
        const SimContexto &ctx = e.contexto();
        const QString ano = ctx.anoCompetencia(), mes = ctx.mesCompetencia();
        // Unit, day and number come from the staged row and not from the prepared one, so that the
        // annulment points at the commitment as it was sent. The reference and the annulment date
        // come from the competence: for March 2010 they are "201003" and 20100301, the first day
        // of the month.
        e.preparada(QStringLiteral(
                        "INSERT INTO SIM_AE606 (AE_TIPO_DOCUMENTO, AE_CODIGO_MUNICIPIO, AE_EXERCICIO, AE_CODIGO_ORGAO, "
                        "AE_CODIGO_UNIDADE, AE_DATA_EMPENHO, AE_EMPENHO, AE_NOTA_ANULADA, AE_DATA_REFERENCIA, "
                        "AE_DATA_ANULACAO, AE_MODALIDADE, AE_HISTORICO, AE_VALOR_ANTERIOR, AE_VALOR_NOTA_ANULADO, "
                        "AE_VALOR_ATUAL, AE_COMPETENCIA, TPENVIO) VALUES ('606', :M, :X, :O, :U, :D, :E, :E2, :R, "
                        ":A, 'P', :H, :VA, :V, :VT, :C, 'A')"))
            .bind({{QStringLiteral("M"), ctx.CodigoMunicipio},
                   {QStringLiteral("X"), ano + QStringLiteral("00")},
                   {QStringLiteral("O"), q.value(1)},
                   {QStringLiteral("U"), q.value(2)},
                   {QStringLiteral("D"), q.value(3)},
                   {QStringLiteral("E"), q.value(4)},
                   {QStringLiteral("E2"), q.value(4)},
                   {QStringLiteral("R"), ano + mes},
                   {QStringLiteral("A"), (ano + mes + QStringLiteral("01")).toInt()},
                   {QStringLiteral("H"), QStringLiteral("Pela anulação parcial deste empenho - av")},
                   {QStringLiteral("VA"), q.value(6)},
                   {QStringLiteral("V"), QVariant::fromValue(enviado - preparado)},
                   {QStringLiteral("VT"), q.value(5)},
                   {QStringLiteral("C"), ctx.Competencia}})
            .exec();
    }
    return true;
}

} // namespace

DescricaoRegistroSim DescricaoEmpenhosAuditoria2010NE601(const QString &filtro)
{
    const PerfilSim perfil{2010, false, EnvioPerfilSim::Auditoria2010};
    // Starts from the 2009 description and changes the default process type, the check and the
    // refusal rule; the source, the unit filter and the remaining elements are shared, so a change
    // to those in the 2009 layout reaches this audit too.
    DescricaoRegistroSim d = DescricaoEmpenhos2009NE601(perfil, filtro);
    // The loop holds a reference, so the element is replaced where it stands and the order of the
    // columns does not change.
    for (ElementoSim &e : d.elementos)
        if (e.coluna == QLatin1String("NE_TIPO_PROCESSO_LICITACAO"))
            e = elemento::fixo(e.coluna, QStringLiteral("F"));
    // Replaces the check set by the 2009 description, and with it that audit's reconciliation, so
    // only one of the two is run. The rules come first and the reconciliation last, because it
    // settles the value and number that are staged.
    d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
        return verificaEmpenho2009(e, r, EnvioPerfilSim::Auditoria2010) && reconciliaEmpenho2010(e, r);
    };
    // The findings name the record; a row staged already is passed over.
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &c, const QString &texto,
                           int) -> std::optional<AchadoSim> {
        const QString numero = TextoColunaSim(c, QStringLiteral("NE_EMPENHO"));
        const QString tabela = QStringLiteral("601-Empenhos");
        switch (ClassificaRecusaSim(texto)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Dotações"), QString(),
                             QStringLiteral("Registro não localizado na Tabela de Dotações"), numero, numero,
                             e.contador()};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, tabela, TabelaEmpenhos2009, QString(), texto, numero, numero, e.contador()};
    };
    return d;
}

DescricaoRegistroSim DescricaoEmpenhos2009NE601(const PerfilSim &perfil, const QString &filtro)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    // Starts as a plain 2009 record of the older window; what depends on the send in the given
    // profile is added below, in the check, the sum and the closing calls.
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("601"), PerfilSim{2009, false});
    // The audit's unit filter on the source and its count.
    const FiltroOrigemAuditoriaSim unidade =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    const QString condicaoUnidade = unidade.condicao;
    // The month is bound here and the unit filter's own parameters follow it, so the condition
    // text and its values travel together. The filter is captured by value because the lambdas
    // outlive this function.
    const auto parametros = [unidade](const SimContexto &ctx) {
        platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
        p.insert(p.end(), unidade.parametros.begin(), unidade.parametros.end());
        return p;
    };
    d.origem = [condicaoUnidade, parametros](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT E.*, P.PESNOME, P.PESENDERECO, P.PESBAIRRO, P.PESCIDADE, P.PESUF, "
                                          "P.PESCEP, P.PESTIPO, P.PESCPF, P.PESCNPJ, P.PESTELEFONE, ")
                               + SaldoProcedimento
                               + QStringLiteral(" FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD "
                                                "WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES")
                               + condicaoUnidade + QStringLiteral(" ORDER BY E.EMPNUMERO, E.EMPCOD"),
                           parametros(ctx)};
    };
    d.contagem = [condicaoUnidade, parametros](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT E.EMPCOD FROM EMPENHO E WHERE EXTRACT(MONTH FROM E.EMPDATA) = :MES")
                               + condicaoUnidade,
                           parametros(ctx)};
    };
    const QString vazio;
    // The list starts with the header. Its order matters among the elements too, since the rule of
    // one may read a column prepared by an earlier one.
    d.elementos = cabecalho(QStringLiteral("NE"), QStringLiteral("601"));
    acrescenta(
        d.elementos,
        {exercicio(QStringLiteral("NE_EXERCICIO")),
         texto(QStringLiteral("NE_CODIGO_ORGAO"), QStringLiteral("EMPORGAO")),
         texto(QStringLiteral("NE_CODIGO_UNIDADE"), QStringLiteral("EMPUNIDADE")),
         data(QStringLiteral("NE_DATA_EMPENHO"), QStringLiteral("EMPDATA")),
         texto(QStringLiteral("NE_EMPENHO"), QStringLiteral("EMPNUMERO")),
         anoMes(QStringLiteral("NE_DATA_REFERENCIA")),
         texto(QStringLiteral("NE_CODIGO_FUNCAO"), QStringLiteral("EMPFUNCAO")),
         texto(QStringLiteral("NE_CODIGO_SUBFUCAO"), QStringLiteral("EMPSUBFUNCAO")),
         texto(QStringLiteral("NE_CODIGO_PROGRAMA"), QStringLiteral("EMPPROGRAMA")),
         texto(QStringLiteral("NE_CODIGO_PA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The code is split in two columns: "2045" gives "2" here and "045" in the
                   // next.
                   return r.campo(QStringLiteral("EMPPA")).left(1);
               })),
         texto(QStringLiteral("NE_NUMERO_PA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return r.campo(QStringLiteral("EMPPA")).mid(1, 3);
               })),
         texto(QStringLiteral("NE_NUMERO_SUBPA"), QStringLiteral("EMPSUBPA")),
         texto(QStringLiteral("NE_ELEMENTO"), QStringLiteral("EMPNATUREZA")),
         texto(QStringLiteral("NE_MODALIDADE_EMPENHO"), QStringLiteral("EMPMODALIDADE")),
         texto(QStringLiteral("NE_HISTORICO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The text is cut after the invalid characters are removed, so the limit of 510
                   // holds for what is really staged.
                   return RemoveCaracteresInvalidos(r.campo(QStringLiteral("EMPHISTORICO"))).left(510);
               })),
         valor(QStringLiteral("NE_SALDO_ANT_DOTACAO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The procedure gives the balance after the commitment, so its value is added
                   // back to get the one before: a balance of 700 and a value of 300 give 1000.
                   const platform::Query &o = *r.origem();
                   return QVariant::fromValue(o.money(QStringLiteral("SALDO_PROCEDIMENTO"))
                                              + o.money(QStringLiteral("EMPVALOR")));
               })),
         valor(QStringLiteral("NE_VALOR_EMPENHO"), QStringLiteral("EMPVALOR")),
         valor(QStringLiteral("NE_SALDO_ATUAL_DOTACAO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // Reads the previous balance just prepared, so this element has to stay after
                   // NE_SALDO_ANT_DOTACAO. In the same example, 1000 less 300 returns to 700.
                   return QVariant::fromValue(r.money(QStringLiteral("NE_SALDO_ANT_DOTACAO"))
                                              - r.origem()->money(QStringLiteral("EMPVALOR")));
               })),
         fixo(QStringLiteral("NE_CPF_GESTOR_CONTRATO"), vazio),
         fixo(QStringLiteral("NE_NUMERO_CONTRATO"), vazio),
         fixo(QStringLiteral("NE_DATA_CONTRATO"), 0, FormaLinhaSim::Bruto),
         fixo(QStringLiteral("NE_NUMERO_LICITACAO"), vazio),
         fixo(QStringLiteral("NE_DATA_LICITACAO"), 0, FormaLinhaSim::Bruto),
         fixo(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("D")),
         fixo(QStringLiteral("NE_TIPO_DOC_CREDOR"), vazio),
         fixo(QStringLiteral("NE_NUMERO_DOC_CREDOR"), vazio),
         texto(QStringLiteral("NE_NOME_CREDOR"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const QString nome = RemoveCaracteresInvalidos(r.campo(QStringLiteral("PESNOME")));
                   // A name under ten characters gets the prefix: "Ana Lima", with eight, becomes
                   // "Nome credor - Ana Lima". An empty name leaves the prefix alone.
                   return nome.size() < 10 ? QStringLiteral("Nome credor - ") + nome : nome;
               })),
         texto(QStringLiteral("NE_ENDERECO_CREDOR"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   return RemoveCaracteresInvalidos(r.campo(QStringLiteral("PESENDERECO")) + u','
                                                    + r.campo(QStringLiteral("PESBAIRRO")) + QStringLiteral(",CEP")
                                                    + r.campo(QStringLiteral("PESCEP")) + u',' + cidadeCredor(x, r)
                                                    + u',' + r.campo(QStringLiteral("PESUF")));
               })),
         texto(QStringLiteral("NE_FONE_CREDOR"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   return r.campo(QStringLiteral("PESTELEFONE")).left(11);
               })),
         texto(QStringLiteral("NE_CEP_CREDOR"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   const QString cep = r.campo(QStringLiteral("PESCEP"));
                   // Only the length is tested: a code with fewer than eight characters, an empty
                   // one included, is replaced by the entity's, while "60000-000" is kept as
                   // stored.
                   return cep.size() < 8 ? x.contexto().CepEntidadeSim : cep;
               })),
         texto(QStringLiteral("NE_CIDADE_CREDOR"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   return cidadeCredor(x, r).left(30);
               })),
         texto(QStringLiteral("NE_UF_CREDOR"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   const QString uf = r.campo(QStringLiteral("PESUF"));
                   // A state that ValidaUf answers with 0 is replaced by "CE" in this column only;
                   // the address above keeps the text as stored.
                   return ValidaUf(uf) == 0 ? QStringLiteral("CE") : uf;
               })),
         fixo(QStringLiteral("NE_DATA_INICIO_OBRA"), 0, FormaLinhaSim::Bruto),
         fixo(QStringLiteral("NE_TIPO_OBRA"), vazio),
         fixo(QStringLiteral("NE_SEQ_OBRA"), vazio),
         fixo(QStringLiteral("NE_CPF_ORDENADOR"), vazio),
         competencia(QStringLiteral("NE_COMPETENCIA"))});
    const bool auditoria = perfil.auditoria();
    // The monthly send stops after the rules. An audit goes on to the reconciliation, which may
    // change the value and number or drop the row, and must therefore see the columns already
    // completed.
    d.verifica = [auditoria, envio = perfil.envio](ExecucaoRegistroSim &e, RegistroSim &r) {
        return verificaEmpenho2009(e, r, envio) && (!auditoria || reconciliaEmpenho2009(e, r));
    };
    d.recusaDetalhada = [auditoria](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                                    const QString &texto, int) -> std::optional<AchadoSim> {
        // A row that is already staged gives no finding, since a repeated commitment is expected
        // here. Other refusals are errors in an audit and warnings in the monthly send. A missing
        // appropriation is an error in both.
        const QString numero = TextoColunaSim(c, QStringLiteral("NE_EMPENHO"));
        switch (ClassificaRecusaSim(texto)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, TabelaEmpenhos2009, QStringLiteral("Dotações"), QString(),
                             QStringLiteral("Registro não localizado na Tabela de Dotações"), numero, numero, {}};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{auditoria ? OcorrenciaErro : OcorrenciaAviso, TabelaEmpenhos2009, TabelaEmpenhos2009,
                         QString(), texto, numero, numero, {}};
    };
    d.colunasSomatorio = {QStringLiteral("NE_VALOR_EMPENHO")};
    if (auditoria)
        d.somatorioArquivo =
            SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("NE_VALOR_EMPENHO"), d.colunaCompetencia);
    AplicaEnvioPerfilSim(d, perfil);
    AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("NE"));
    return d;
}

bool ExigeContaPcaspSim(const QString &natureza, const QVariant &eventoPcasp)
{
    // A nature with a PCASP event needs the account whatever its code. Without an event the first
    // six characters decide: "449052" needs one and "339030" does not.
    return !eventoPcasp.isNull() || estaEm(natureza.left(6), "449051 449052 e 449061 469071 469171");
}

QString RestosDoGovernoSim(const QString &alias)
{
    // Returns a condition to be placed in a larger query. The alias replaces both markers and must
    // be the one that query gives to the table with the RPE columns, and the query has to bind
    // :PGOVUFS. Organ and unit are compared as one joined text, "02" and "01" as "0201".
    return QStringLiteral("EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA UG WHERE UG.UNDCODORGAO || UG.UNDCODIGO = "
                          "%1.RPEORGAOATUAL || %1.RPEUNIDADEATUAL AND UG.UNDSIMINDIVIDUAL = :PGOVUFS)")
        .arg(alias);
}

DescricaoRegistroSim DescricaoEmpenhosNE601(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("601"), perfil);
    const bool anterior = anterior2018(perfil);
    // Source and count are switched together, as they must describe the same rows: the older pair
    // keeps a commitment whose unit is not found, while the other requires both the unit and the
    // nature.
    d.origem = anterior ? origemEmpenhosAnteriores : origemEmpenhos;
    d.contagem = anterior ? contagemEmpenhosAnteriores : contagemEmpenhos;

    const QString vazio;
    // This and the caches below are shared pointers because several lambdas use the same object
    // and live on in the description after this function returns.
    const auto saldos = std::make_shared<SaldosDotacao>();
    // The creditor's city, for the address and the city columns.
    const auto cidade = std::make_shared<DaLinhaSim<QString>>();
    const auto cidades = std::make_shared<CidadesSim>();
    const auto ordenadores = std::make_shared<OrdenadoresSim>();
    // Emptying comes before any row is read, so that a second run of the same description does not
    // take balances, cities or directors from the first. The read-ahead must use the same texts
    // and parameters as saldoDotacao and verificaEmpenho, or it would fetch answers that nobody
    // asks for.
    d.aoIniciar = [saldos, cidade, cidades, ordenadores](ExecucaoRegistroSim &x) {
        saldos->clear();
        cidade->limpa();
        cidades->limpa();
        ordenadores->limpa();
        // Read meanwhile elsewhere: the rows need them from the first.
        for (int i = 0; i < 5; ++i)
            x.antecipaProcuraPorChave(somasDotacao[i], parametrosSomaDotacao(x, i));
        x.antecipaProcuraPorChave(itensDoMes, parametrosItens(x));
    };
    std::vector<ElementoSim> e{
        exercicio(QStringLiteral("NE_EXERCICIO")),
        texto(QStringLiteral("NE_CODIGO_ORGAO"), QStringLiteral("EMPORGAO")),
        texto(QStringLiteral("NE_CODIGO_UNIDADE"), QStringLiteral("EMPUNIDADE")),
        data(QStringLiteral("NE_DATA_EMPENHO"), QStringLiteral("EMPDATA")),
        texto(QStringLiteral("NE_EMPENHO"), QStringLiteral("EMPNUMERO")),
        anoMes(QStringLiteral("NE_DATA_REFERENCIA")),
        texto(QStringLiteral("NE_CODIGO_FUNCAO"), QStringLiteral("EMPFUNCAO")),
        texto(QStringLiteral("NE_CODIGO_SUBFUCAO"), QStringLiteral("EMPSUBFUNCAO")),
        texto(QStringLiteral("NE_CODIGO_PROGRAMA"), QStringLiteral("EMPPROGRAMA")),
        texto(QStringLiteral("NE_CODIGO_PA"),
              regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return r.campo(QStringLiteral("EMPPA")).left(1); })),
        texto(QStringLiteral("NE_NUMERO_PA"),
              regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return r.campo(QStringLiteral("EMPPA")).mid(1, 3); })),
        texto(QStringLiteral("NE_NUMERO_SUBPA"), QStringLiteral("EMPSUBPA")),
        texto(QStringLiteral("NE_ELEMENTO"), QStringLiteral("EMPNATUREZA")),
    };
    // The source and the transfer from 2015.
    if (!anterior || forma2015(perfil)) {
        // The temporary vector lives until the loop ends, so its elements can be moved out. They
        // land between the nature and the commitment's modality.
        for (ElementoSim &f : fonte(perfil))
            e.push_back(std::move(f));
        e.push_back(texto(QStringLiteral("NE_COD_TRANSFERENCIA"),
                          regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                              // The agreement number is staged only when the commitment names a
                              // transfer; a null or zero one gives an empty text.
                              return r.valorCampo(QStringLiteral("EMPTRANSFERENCIA")).toLongLong() > 0
                                  ? r.campo(QStringLiteral("CONNUMERO"))
                                  : QString();
                          })));
    }
    e.insert(e.end(), {
        texto(QStringLiteral("NE_MODALIDADE_EMPENHO"), QStringLiteral("EMPMODALIDADE")),
        texto(QStringLiteral("NE_HISTORICO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                  return RemoveCaracteresInvalidos(r.campo(QStringLiteral("EMPHISTORICO"))).left(510);
              })),
        valor(QStringLiteral("NE_SALDO_ANT_DOTACAO"), regra([saldos](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  // The balance already has the whole month's commitments taken off, so this adds
                  // back the row's own value alone. With a balance of 870 and a value of 300, the
                  // row shows 1170 before and 870 after. Another commitment of 100 in the same
                  // appropriation shows 970 and 870: the rows do not form a running balance,
                  // unlike the 2009 layout, which asks the procedure per commitment.
                  return QVariant::fromValue(saldoDotacao(x, r, *saldos) + r.origem()->money(QStringLiteral("EMPVALOR")));
              })),
        valor(QStringLiteral("NE_VALOR_EMPENHO"), QStringLiteral("EMPVALOR")),
        valor(QStringLiteral("NE_SALDO_ATUAL_DOTACAO"), regra([saldos](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  return QVariant::fromValue(saldoDotacao(x, r, *saldos));
              })),
        // Contract, procurement and creditor: defaults here, rules in the row's check.
        fixo(QStringLiteral("NE_CPF_GESTOR_CONTRATO"), vazio),
        fixo(QStringLiteral("NE_NUMERO_CONTRATO"), vazio),
        fixo(QStringLiteral("NE_DATA_CONTRATO"), 0, FormaLinhaSim::Bruto),
        fixo(QStringLiteral("NE_NUMERO_LICITACAO"), vazio),
        fixo(QStringLiteral("NE_DATA_LICITACAO"), 0, FormaLinhaSim::Bruto),
        fixo(QStringLiteral("NE_TIPO_PROCESSO_LICITACAO"), QStringLiteral("F")),
        fixo(QStringLiteral("NE_TIPO_DOC_CREDOR"), vazio),
        fixo(QStringLiteral("NE_NUMERO_DOC_CREDOR"), QVariant()),
        texto(QStringLiteral("NE_NOME_CREDOR"), regra([anterior](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                  const QString nome = RemoveCaracteresInvalidos(r.campo(QStringLiteral("PESNOME")));
                  // Uncut before 2018.
                  const QString cortado = anterior ? nome : nome.left(60);
                  // The length is tested on the cut name and the prefix is put before the whole
                  // one. The two are the same whenever the prefix applies, since a name under ten
                  // characters is not touched by the cut at 60.
                  return cortado.size() < 10 ? QStringLiteral("Nome credor - ") + nome : cortado;
              })),
        texto(QStringLiteral("NE_ENDERECO_CREDOR"), regra([cidade, cidades](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  // Built in one text: address, district, ",CEP" and the code, city and state.
                  const QString rua = r.campo(QStringLiteral("PESENDERECO")), bairro = r.campo(QStringLiteral("PESBAIRRO")),
                                cep = r.campo(QStringLiteral("PESCEP")), uf = r.campo(QStringLiteral("PESUF"));
                  // Two levels of memory are at work: one holds the city of the current row, which
                  // the city column further down asks for again, and the other holds the names by
                  // code across the rows.
                  const QString &cidadeDoCredor = cidade->de(r, [&] { return cidadeCredor(x, r, cidades.get()); });
                  QString endereco;
                  // The 8 covers the seven fixed characters, three commas and ",CEP", so the text
                  // grows without a new allocation. The result has the form "Rua
                  // A,Centro,CEP60000000,Fortaleza,CE".
                  endereco.reserve(rua.size() + bairro.size() + cep.size() + cidadeDoCredor.size() + uf.size() + 8);
                  endereco.append(rua).append(u',').append(bairro).append(QLatin1String(",CEP")).append(cep);
                  endereco.append(u',').append(cidadeDoCredor).append(u',').append(uf);
                  return RemoveCaracteresInvalidos(endereco);
              })),
        texto(QStringLiteral("NE_FONE_CREDOR"), regra([perfil](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  // Before 2015 the phone's first 11 characters as stored.
                  if (anterior2018(perfil) && !forma2015(perfil))
                      return r.campo(QStringLiteral("PESTELEFONE")).left(11);
                  // From 2015 only the digits count. A phone without any gives the entity's;
                  // otherwise the first eleven are fitted to a pattern of eleven zeros, and the
                  // cut keeps a longer number from exceeding it.
                  const QString digitos = SoNumeros(r.campo(QStringLiteral("PESTELEFONE")));
                  return digitos.isEmpty() ? x.contexto().FoneEntidadeSim
                                           : CompletaComZeros(QStringLiteral("00000000000"), digitos.left(11));
              })),
        texto(QStringLiteral("NE_CEP_CREDOR"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  const QString cep = r.campo(QStringLiteral("PESCEP"));
                  return cep.size() < 8 ? x.contexto().CepEntidadeSim : cep;
              })),
        texto(QStringLiteral("NE_CIDADE_CREDOR"), regra([cidade, cidades](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                  // Only this column is limited to 30 characters; the address carries the whole
                  // name.
                  return cidade->de(r, [&] { return cidadeCredor(x, r, cidades.get()); }).left(30);
              })),
        texto(QStringLiteral("NE_UF_CREDOR"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                  const QString uf = r.campo(QStringLiteral("PESUF"));
                  return ValidaUf(uf) == 0 ? QStringLiteral("CE") : uf;
              })),
        fixo(QStringLiteral("NE_DATA_INICIO_OBRA"), 0, FormaLinhaSim::Bruto),
        fixo(QStringLiteral("NE_TIPO_OBRA"), vazio),
        fixo(QStringLiteral("NE_SEQ_OBRA"), vazio),
        fixo(QStringLiteral("NE_CPF_ORDENADOR"), QVariant()),
    });
    // The partnership and the source complement from 2018.
    if (!anterior)
        e.insert(e.end(), {fixo(QStringLiteral("NE_DT_OSC"), 0, FormaLinhaSim::Bruto),
                           fixo(QStringLiteral("NE_NUMERO_OSC"), vazio), fixo(QStringLiteral("NE_TP_OSC"), vazio)});
    ElementoSim complemento =
        texto(QStringLiteral("NE_COMP_FONTE"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            // A null complement is staged as "0000", while an empty one is staged as it is.
            const QVariant c = r.valorCampo(QStringLiteral("EMPFONTECOMPLEMENTO"));
            return c.isNull() ? QStringLiteral("0000") : c.toString();
        }));
    // In the older window the complement is wrapped by gravado in 2018 and 2019 and goes in as a
    // plain element from 2020; by government it is plain in any year.
    if (!anterior)
        e.push_back(perfil.porGoverno || perfil.exercicio >= 2020 ? complemento : gravado(complemento));
    for (ElementoSim &c : cabecalho(QStringLiteral("NE"), QStringLiteral("601")))
        e.push_back(std::move(c));
    e.push_back(competencia(QStringLiteral("NE_COMPETENCIA")));
    e.push_back(envio(QStringLiteral("TPENVIO"), vazio));
    if (perfil.porGoverno) {
        e.push_back(gravado(fixo(QStringLiteral("NE_SUB_ELEMENTO"), QStringLiteral("0000"))));
        e.push_back(governo());
    }
    d.elementos = std::move(e);

    // The check holds its own copy of the profile and shares the directors' cache that aoIniciar
    // empties.
    d.verifica = [perfil, ordenadores](ExecucaoRegistroSim &x, RegistroSim &r) {
        return verificaEmpenho(perfil, x, r, *ordenadores);
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &x, const platform::Query &, const ColunasSim &c, const QString &texto,
                           int) { return recusaEmpenho(x, c, texto); };
    d.colunasSomatorio = {QStringLiteral("NE_VALOR_EMPENHO")};
    // Before 2018 the file is registered with its sum alone.
    if (!anterior)
        ComparaDocumentoSim(d, {QStringLiteral("SUM(EMPVALOR)"), QStringLiteral("FROM EMPENHO"), QStringLiteral("EMPDATA"),
                                QStringLiteral("SIM_NE601"), QStringLiteral("NE_VALOR_EMPENHO"),
                                QStringLiteral("NE_COMPETENCIA")});
    return d;
}

namespace {
// What the NE2018 writer runs.
DescricaoRegistroSim DescricaoNE2018Sim(const SimContexto &ctx)
{
    // The profile is taken from the context when the writer runs, so the year and the window set
    // there decide the form, not the name under which the writer is registered.
    return DescricaoEmpenhosNE601(PerfilSim::de(ctx));
}
}

void NE2018Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoNE2018Sim(ctx), ctx, db);
}

void NE601Click(SimContexto &ctx, platform::Database &db)
{
    // Runs the same description as the other two click functions. With a context of 2016, this one
    // and NE2015Click both stage the 2015 form.
    ExecutaRegistroSim(DescricaoEmpenhosNE601(PerfilSim::de(ctx)), ctx, db);
}

void NE2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoEmpenhosNE601(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresEmpenhos(RegistroEscritoresSim &registro)
{
    // The 2009 description is asked for without a profile or filter, so it takes its default
    // arguments. It is built inside the lambda, hence anew at each run.
    registro.registra(
        QStringLiteral("NE601_2009"),
        [](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(DescricaoEmpenhos2009NE601(), ctx, db); },
        JanelaSimAntiga);
    registro.registra(
        QStringLiteral("LQ612_2009"),
        [](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(DescricaoLiquidacoes2009LQ612(), ctx, db); },
        JanelaSimAntiga);
    // Step 34: the liquidation reversals, then the liquidation file with the rows they added.
    registro.registra(
        QStringLiteral("EL610_2009"),
        [](SimContexto &ctx, platform::Database &db) {
            // This entry runs two descriptions one after the other on the same context and
            // database, which is why it is registered as a function that runs them and not as a
            // single description.
            ExecutaRegistroSim(DescricaoEstornosLiquidacao2009EL610(), ctx, db);
            ExecutaRegistroSim(DescricaoArquivoLiquidacoes2009LQ612(), ctx, db);
        },
        JanelaSimAntiga);
    // This registration hands over the function that builds the description from a context,
    // whereas registra takes one that runs the writer itself. NE2018 and LQ612 are also the
    // entries not tied to JanelaSimAntiga here.
    registro.registraDescrito(QStringLiteral("NE2018"), DescricaoNE2018Sim);
    registro.registra(QStringLiteral("NE601"), NE601Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("NE2015"), NE2015Click, JanelaSimAntiga);
    registro.registraDescrito(QStringLiteral("LQ612"), DescricaoLQ612Sim);
}

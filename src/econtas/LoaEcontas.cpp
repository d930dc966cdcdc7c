/*
 * Builds the text file of the yearly budget law. The first half describes, as data, how each
 * revenue forecast and each appropriation becomes a debit row and a credit row, with a layout
 * choosing the queries, accounts and columns. A shared builder runs that description, and the run
 * then reads the stored rows back and composes one line of text for each. The second half is that
 * run: clear the old rows, write header and persons, run the builder, collect the lines, add the
 * trailer, write the file. The steps share the context's counters and its list of lines, so their
 * order matters.
 */
#include "LoaEcontas.h"

#include "econtas/EcontasGerar.h"
#include "econtas/GeradorEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>

namespace {

using platform::Database;
using namespace campos_econtas;

// Marks the rows of the budget law in column REG000. The clean-up and the later reads of REG080
// and REG100 filter on it, so a row stored without it would be left out of the file and also
// survive the next run.
const QString Periodo = QStringLiteral("901");

// Decodes as UTF-8 because the fixed texts include accented words such as "orçada"; the column
// names passed to campo are plain ASCII, for which Latin-1 is enough.
ValorColunaEcontas fixo(const char *texto) { return ValorColunaEcontas::fixo(QString::fromUtf8(texto)); }
ValorColunaEcontas campo(const char *nome) { return ValorColunaEcontas::doCampo(QString::fromLatin1(nome)); }
ValorColunaEcontas pela(RegraColunaEcontas regra) { return ValorColunaEcontas::pela(std::move(regra)); }

QString texto(const FonteLinhaEcontas &f, const char *nome) { return f.documento.texto(QString::fromLatin1(nome)).trimmed(); }

// Gives the amount without its sign: -150 and 150 both return 150. The sign is not lost, since
// deducao reads it again from the document to choose the accounts or the sides.
Currency quantia(const FonteLinhaEcontas &f, const char *nome)
{
    const Currency v = Currency::fromVariant(f.documento.valor(QString::fromLatin1(nome)));
    return v < Currency() ? -v : v;
}

// Only meaningful for revenue documents, because the appropriation queries do not select
// ORCPREVISAO. Zero does not count as a deduction.
bool deducao(const FonteLinhaEcontas &f)
{
    return Currency::fromVariant(f.documento.valor(QStringLiteral("ORCPREVISAO"))) < Currency();
}

// The accounting of a budget line: event, debit and credit accounts, history.
struct ContabilLeiOrcamentaria {
    const char *evento;
    const char *debito;
    const char *credito;
    const char *historico;
};

constexpr ContabilLeiOrcamentaria Previsao{"1100", "52111000000", "62110000000", "11000"};
// The deduction debits 62110000000, the very account a plain forecast credits, so a negative
// forecast works against the positive ones although its amount is stored without sign.
constexpr ContabilLeiOrcamentaria Deducao{"1101", "62110000000", "52112010100", "11001"};
constexpr ContabilLeiOrcamentaria Fixacao{"2000", "52211010000", "62211000000", "20000"};

// The member pointer names which field to take, and the sign is tested only when a row is built.
// Event, both accounts and history go through this one test, so they cannot disagree: a forecast
// of -500 gives event 1101, debit 62110000000, credit 52112010100 and history 11001.
ValorColunaEcontas daReceita(const char *ContabilLeiOrcamentaria::*membro)
{
    return pela([membro](const FonteLinhaEcontas &f) {
        return QString::fromLatin1(deducao(f) ? Deducao.*membro : Previsao.*membro);
    });
}

// The debit row then the credit row of a line. A line without amount keeps
// its two numbers; a refused debit leaves its credit out (the case's single
// step) with its finding; a refused credit ends the run.
std::vector<LinhaFixaEcontas> linhasDoPar(ValorColunaEcontas debito, ValorColunaEcontas credito,
                                          CondicaoLinhaEcontas quando)
{
    // Both rows get the same condition, so they are written or left out together.
    LinhaFixaEcontas d;
    d.colunas = {{QStringLiteral("COD_CONTA"), std::move(debito)}, {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    d.quando = quando;
    d.numeraOmitida = true;
    LinhaFixaEcontas c;
    c.colunas = {{QStringLiteral("COD_CONTA"), std::move(credito)}, {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")}};
    c.quando = quando;
    c.numeraOmitida = true;
    c.semGuarda = true;
    // Debit first is a rule other functions count on: ajustaPar2015 changes the front row and
    // parPlanoAntigo addresses the rows by index 0 and 1.
    return {d, c};
}

// The columns every budget-law row sets over the standard content.
ColunasEcontas colunasComuns(const char *complemento, const char *rotulo)
{
    // The entry date is 1 January of the budget year, as day, month and year: 2022 gives
    // "01012022". It is a rule rather than a fixed text because the year comes from the context,
    // which is not at hand while the description is being built.
    return {{QStringLiteral("DATA_LANCAMENTO"),
             pela([](const FonteLinhaEcontas &f) { return QStringLiteral("0101%1").arg(f.ctx.controles.exercicio); })},
            {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo(complemento)},
            {QStringLiteral("BRANCO2"), fixo(rotulo)},
            {QStringLiteral("NUM_DOCUMENTO"), fixo(" ")},
            {QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("00")},
            {QStringLiteral("DOC_CREDOR"), fixo("00000000000000")},
            {QStringLiteral("NOME_CREDOR"), fixo(" ")},
            {QStringLiteral("MODALIDADE_EMPENHO"), fixo("0")},
            {QStringLiteral("REG000"), ValorColunaEcontas::fixo(Periodo)}};
}

// Sets the amount twice: VALOR from the unsigned amount, VELOTESTE as decimal text that keeps the
// sign when comSinal is true. For -150 with comSinal, VALOR is made from 150 and VELOTESTE from
// -150. The rules keep the campoValor pointer and run later, so callers must pass a string literal
// or something that lives as long.
void valorEm(ColunasEcontas &colunas, const char *campoValor, bool comSinal = false)
{
    colunas.emplace_back(QStringLiteral("VALOR"), pela([campoValor](const FonteLinhaEcontas &f) {
                             return ValorTextoEcontas(quantia(f, campoValor));
                         }));
    colunas.emplace_back(QStringLiteral("VELOTESTE"), pela([campoValor, comSinal](const FonteLinhaEcontas &f) {
                             return comSinal ? Currency::fromVariant(f.documento.valor(QString::fromLatin1(campoValor)))
                                                   .toDecimalString()
                                             : quantia(f, campoValor).toDecimalString();
                         }));
}

// The 2015-2017 pair: a refused debit dropped alone; an appropriation's
// third number taken by a row never written.
void ajustaPar2015(DocumentoCasoEcontas &par, bool terceiroNumero)
{
    // Switching the single step off lets the credit row be tried even when its debit was refused.
    // The pair must already hold its rows, since front() on an empty list is undefined.
    par.passoUnico = false;
    par.linhas.front().recusaSilenciosa = true;
    if (terceiroNumero) {
        LinhaFixaEcontas omitida;
        // A condition that is false for every document, joined with numeraOmitida, uses up a
        // number without writing a row. Each appropriation then takes three numbers for its two
        // rows, leaving a gap before the next one.
        omitida.quando = [](const FonteLinhaEcontas &) { return false; };
        omitida.numeraOmitida = true;
        par.linhas.push_back(omitida);
    }
}

// The lot header of a line from 2021: no amount, event "0000".
ColunasEcontas colunasLote()
{
    // The lot header needs the period mark as much as the entries do, because it is read back from
    // REG100 by the same filter.
    return {{QStringLiteral("DATA_LANCAMENTO"),
             pela([](const FonteLinhaEcontas &f) { return QStringLiteral("0101%1").arg(f.ctx.controles.exercicio); })},
            {QStringLiteral("VALOR"), ValorColunaEcontas::fixo(QString(QLatin1String("")))},
            {QStringLiteral("VELOTESTE"), ValorColunaEcontas::fixo(0)},
            {QStringLiteral("REG000"), ValorColunaEcontas::fixo(Periodo)}};
}

// Holds what all the passes share: five-digit numbering after the given prefix, and a lot header
// with event "0000" placed first. The caller must still fill in the queries, the order, the cases
// and the columns.
PasseConstrutorEcontas passeLeiOrcamentaria(const QString &legenda, const QString &prefixo)
{
    PasseConstrutorEcontas p;
    p.legenda = legenda;
    p.prefixo = prefixo;
    p.digitos = 5;
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.eventoLote = QStringLiteral("0000");
    p.colunasLote = colunasLote();
    return p;
}

// The columns of a revenue line: its sphere by the revenue's type, the
// unit's administration, no function to project, the forecast's source.
ColunasEcontas colunasReceita()
{
    // A revenue type of 2 or more gives sphere "20". Type 1, 0, null or text that is not a number
    // gives "10", because toInt returns 0 when it cannot convert.
    ColunasEcontas c{
        {QStringLiteral("ESFERA_ORCAMENTARIA"), pela([](const FonteLinhaEcontas &f) {
             return f.documento.valor(QStringLiteral("ORCTIPORECEITA")).toInt() > 1 ? QStringLiteral("20")
                                                                                     : QStringLiteral("10");
         })},
        {QStringLiteral("TIPO_ADMINISTRACAO"), campo("UNDTIPOADM")},
        {QStringLiteral("COD_FONTE_RECURSO"),
         pela([](const FonteLinhaEcontas &f) { return FonteRecursoEcontas(texto(f, "PREFONTERECURSO")); })}};
    ColunasSemClassificacaoEcontas(c);
    return c;
}

PasseConstrutorEcontas receitas(LayoutLeiOrcamentaria layout)
{
    // True for every layout except Atual, Pcasp included, so code that treats Pcasp on its own has
    // to test for it before looking at this flag.
    const bool layout2015 = layout != LayoutLeiOrcamentaria::Atual;
    PasseConstrutorEcontas p = passeLeiOrcamentaria(QStringLiteral("Registro Tipo 100 orçamento Receita PCASP "),
                                                    QStringLiteral("ORE"));
    const QString tabelas = QStringLiteral(
        "ORCAMENTORECEITA O JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = O.ORCORGAOUNIDADE "
        "JOIN NATUREZARECEITA N ON N.NATCOD = O.ORCNATUREZARECEITA");
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITA O JOIN UNIDADEORCAMENTARIA U ON "
                                   "U.UNDUNIFICADO = O.ORCORGAOUNIDADE WHERE 1 = 1");
    // The first source of each line by its key (2015-2017: by its nature).
    const QString chaveFonte = layout2015 ? QStringLiteral("PRENATUREZARECEITA") : QStringLiteral("PREORCAMENTORECEITA");
    // The grouped subquery leaves one source per key, the one with the lowest PRECOD, so the join
    // cannot multiply a forecast: sources 12 and 15 under one key yield only 12. Both joins are
    // left joins, so a forecast without a source still comes through, with a null PREFONTERECURSO.
    // The arg call applies to the last literal alone, not to the whole statement.
    p.sqlDocumentos = QStringLiteral("SELECT O.ORCCOD, O.ORCPREVISAO, O.ORCNATUREZARECEITA, O.ORCTIPORECEITA, O.ORCORGAO, "
                                     "O.ORCUNIDADE, U.UNDTIPOADM, U.UNDCODORGAOTCMPA, N.NATCOD_TCMPA, F.PREFONTERECURSO FROM ")
                      + tabelas
                      + QStringLiteral(" LEFT JOIN (SELECT %1, MIN(PRECOD) AS PRIMEIRA FROM PREVISAOFONTERECEITA GROUP BY "
                                       "%1) PF ON PF.%1 = %2 LEFT JOIN PREVISAOFONTERECEITA F ON F.PRECOD = PF.PRIMEIRA "
                                       "WHERE 1 = 1")
                            .arg(chaveFonte, layout2015 ? QStringLiteral("O.ORCNATUREZARECEITA") : QStringLiteral("O.ORCCOD"));
    p.ordemDocumentos = QStringLiteral(" ORDER BY O.ORCNATUREZARECEITA, O.ORCCOD");
    p.campoValor = QStringLiteral("ORCPREVISAO");
    p.campoExibido = QStringLiteral("ORCNATUREZARECEITA");

    const CondicaoLinhaEcontas comValor = [](const FonteLinhaEcontas &f) {
        return !Currency::fromVariant(f.documento.valor(QStringLiteral("ORCPREVISAO"))).isZero();
    };
    DocumentoCasoEcontas par;
    par.linhas = linhasDoPar(daReceita(&ContabilLeiOrcamentaria::debito), daReceita(&ContabilLeiOrcamentaria::credito),
                             comValor);
    // Copied before the single step and the 2015 changes are applied, so those touch only the case
    // with an amount.
    DocumentoCasoEcontas semValor = par;
    par.passoUnico = true;
    if (layout2015)
        ajustaPar2015(par, false);
    // The case without a condition is the catch-all and must stay last. A forecast of zero fails
    // the first test and lands there, where both rows fail comValor too: nothing is written, but
    // two numbers are used.
    p.casos = {{[](const RegistroEcontas &doc, const ContextoEcontas &) {
                    return !Currency::fromVariant(doc.valor(QStringLiteral("ORCPREVISAO"))).isZero();
                },
                {par}},
               {{}, {semValor}}};

    p.colunas = colunasComuns("Pelo registro da receita orçada aprovada pela Lei Orçamentária Anual",
                              "orcamento Receita - PCASP");
    const ColunasEcontas proprias = {
        {QStringLiteral("COD_EVENTO"), daReceita(&ContabilLeiOrcamentaria::evento)},
        {QStringLiteral("COD_HISTORICO_PADRAO"), daReceita(&ContabilLeiOrcamentaria::historico)},
        {QStringLiteral("CLASS_REC_DESP"), pela([layout, layout2015](const FonteLinhaEcontas &f) {
             // Tested first because layout2015 is also true for Pcasp; below the next return this
             // branch would have no effect.
             if (layout == LayoutLeiOrcamentaria::Pcasp)
                 return texto(f, "NATCOD_TCMPA");
             return layout2015 ? ClasseReceitaLeiOrcamentaria2015(texto(f, "ORCNATUREZARECEITA"), texto(f, "NATCOD_TCMPA"))
                               : ClasseReceitaLeiOrcamentaria(texto(f, "ORCNATUREZARECEITA"), texto(f, "NATCOD_TCMPA"),
                                                              f.ctx.controles.exercicio);
         })},
        {QStringLiteral("PODER_ORGAO"), pela([](const FonteLinhaEcontas &f) {
             // A "0" followed by organ and unit, each trimmed: organ "02" and unit "05" give
             // "00205".
             return QLatin1Char('0') + texto(f, "ORCORGAO") + texto(f, "ORCUNIDADE");
         })}};
    p.colunas.insert(p.colunas.end(), proprias.begin(), proprias.end());
    const ColunasEcontas semDotacao = colunasReceita();
    p.colunas.insert(p.colunas.end(), semDotacao.begin(), semDotacao.end());
    // Only the layouts before the current one keep the sign in VELOTESTE; the current one writes
    // the unsigned amount there as well.
    valorEm(p.colunas, "ORCPREVISAO", layout2015);
    return p;
}

PasseConstrutorEcontas dotacoes(LayoutLeiOrcamentaria layout)
{
    const bool layout2015 = layout != LayoutLeiOrcamentaria::Atual;
    PasseConstrutorEcontas p = passeLeiOrcamentaria(QStringLiteral("Registro Tipo 100 orcamento despesa PCASP "),
                                                    QStringLiteral("ODE"));
    // The project or activity by its number (2015-2017: by its identifier).
    const QString tabelas =
        QStringLiteral("DOTACOES D JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = "
                       "D.DOTCODUNIDADE JOIN PROGRAMAS G ON G.PROCODIGO = D.DOTCODPROGRAMA JOIN PROJETOSATIVIDADES J ON %1 "
                       "JOIN NATUREZADESPESA N ON N.NATCOD = D.DOTELEMENTO WHERE D.DOTVALOR > 0")
            .arg(layout2015 ? QStringLiteral("J.PRJNUMIDENT = D.DOTNUMIDENT") : QStringLiteral("J.PRJNUMERO = D.DOTNUMEROPROJETO"));
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas;
    p.sqlDocumentos = QStringLiteral("SELECT D.DOTREDUZIDO, D.DOTELEMENTO, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, "
                                     "D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTVALOR, "
                                     "G.PRONOME, J.PRJNOME, U.UNDTIPOADM, U.UNDCODORGAOTCMPA, N.NATCOD_TCMPA FROM ")
                      + tabelas;
    p.ordemDocumentos = QStringLiteral(" ORDER BY D.DOTREDUZIDO");
    p.campoValor = QStringLiteral("DOTVALOR");
    p.campoExibido = QStringLiteral("DOTREDUZIDO");

    DocumentoCasoEcontas par;
    par.linhas = linhasDoPar(ValorColunaEcontas::fixo(QString::fromLatin1(Fixacao.debito)),
                             ValorColunaEcontas::fixo(QString::fromLatin1(Fixacao.credito)), {});
    par.passoUnico = true;
    // Must come after passoUnico is set, since ajustaPar2015 turns it off again.
    if (layout2015)
        ajustaPar2015(par, true);
    p.casos = {{{}, {par}}};

    p.colunas = colunasComuns("Pelo registro da despesa fixada aprovada pela Lei Orçamentária Anual",
                              "orcamento despesa - PCASP");
    const ColunasEcontas proprias = {
        {QStringLiteral("COD_EVENTO"), fixo(Fixacao.evento)},
        {QStringLiteral("COD_HISTORICO_PADRAO"), fixo(Fixacao.historico)},
        {QStringLiteral("CLASS_REC_DESP"), pela([layout2015](const FonteLinhaEcontas &f) {
             // The current layout stores the raw element; the earlier ones store the mapped code
             // from the joined NATUREZADESPESA row.
             return texto(f, layout2015 ? "NATCOD_TCMPA" : "DOTELEMENTO");
         })},
        {QStringLiteral("PODER_ORGAO"), pela([](const FonteLinhaEcontas &f) {
             return QLatin1Char('0') + texto(f, "DOTCODORGAO") + texto(f, "DOTCODUNIDADE");
         })}};
    p.colunas.insert(p.colunas.end(), proprias.begin(), proprias.end());
    valorEm(p.colunas, "DOTVALOR");
    return p;
}

// --- The old plan of accounts: one pair per appropriation and per forecast,
// each row numbered as it comes, no unit, period, key or classification.

// The two rows of a line on the old plan: the debit row's and the credit
// row's account, side and label.
struct ParPlanoAntigo {
    const char *contaDebito;
    const char *contaCredito;
    const char *rotuloDebito;
    const char *rotuloCredito;
};

// Builds the case for one document of the old plan. The accounts stay on their rows whatever the
// sign; with ladoPeloSinal a negative forecast swaps only the letters, so the first row carries
// "C" and the second "D". Without it the sign is not looked at, which the appropriations need
// because their query has no forecast column.
DocumentoCasoEcontas parPlanoAntigo(const ParPlanoAntigo &par, bool ladoPeloSinal)
{
    const auto lado = [ladoPeloSinal](const char *proprio, const char *invertido) {
        return pela([=](const FonteLinhaEcontas &f) {
            return QString::fromLatin1(ladoPeloSinal && deducao(f) ? invertido : proprio);
        });
    };
    std::vector<LinhaFixaEcontas> linhas = linhasDoPar(fixo(par.contaDebito), fixo(par.contaCredito), {});
    // linhasDoPar has already given each row a fixed side, so OPERACAO_CONTABIL now appears twice
    // in the list. The swap by sign depends on the later entry prevailing, so these must stay
    // behind the first ones.
    linhas[0].colunas.emplace_back(QStringLiteral("OPERACAO_CONTABIL"), lado("D", "C"));
    linhas[0].colunas.emplace_back(QStringLiteral("BRANCO2"), fixo(par.rotuloDebito));
    linhas[1].colunas.emplace_back(QStringLiteral("OPERACAO_CONTABIL"), lado("C", "D"));
    linhas[1].colunas.emplace_back(QStringLiteral("BRANCO2"), fixo(par.rotuloCredito));
    DocumentoCasoEcontas d;
    d.linhas = std::move(linhas);
    d.passoUnico = true;
    return d;
}

// Differs from dotacoes in more than its accounts: there is no join to the expense nature, so an
// appropriation without one is kept, and neither a classification nor PODER_ORGAO is set.
PasseConstrutorEcontas dotacoesPlanoAntigo()
{
    PasseConstrutorEcontas p = passeLeiOrcamentaria(QStringLiteral("Registro Tipo 100:"), QString());
    const QString tabelas = QStringLiteral(
        "DOTACOES D JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE "
        "JOIN PROGRAMAS G ON G.PROCODIGO = D.DOTCODPROGRAMA "
        "JOIN PROJETOSATIVIDADES J ON J.PRJNUMIDENT = D.DOTNUMIDENT WHERE D.DOTVALOR > 0");
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas;
    p.sqlDocumentos = QStringLiteral("SELECT D.DOTREDUZIDO, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, "
                                     "D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTVALOR, "
                                     "G.PRONOME, J.PRJNOME, U.UNDTIPOADM, U.UNDCODORGAOTCMPA FROM ")
                      + tabelas;
    p.ordemDocumentos = QStringLiteral(" ORDER BY D.DOTREDUZIDO");
    p.campoValor = QStringLiteral("DOTVALOR");
    p.campoExibido = QStringLiteral("DOTREDUZIDO");
    p.casos = {{{}, {parPlanoAntigo({"19211010000", "29211010000", "orcamento despesa ", "orcamento despesa"}, false)}}};
    p.colunas = colunasComuns("Pelo registro da despesa fixada aprovada pela Lei Orçamentária Anual", "");
    p.colunas.emplace_back(QStringLiteral("COD_EVENTO"), fixo("2001"));
    p.colunas.emplace_back(QStringLiteral("COD_HISTORICO_PADRAO"), fixo("12000"));
    valorEm(p.colunas, "DOTVALOR");
    return p;
}

// A forecast below zero books its two accounts on the other sides; one of
// zero keeps its two rows.
PasseConstrutorEcontas receitasPlanoAntigo()
{
    // No case or row here tests the amount. Since sources are matched by nature and not by
    // forecast, two forecasts with the same nature get the same source.
    PasseConstrutorEcontas p = passeLeiOrcamentaria(QStringLiteral("Registro Tipo 100:"), QString());
    const QString tabelas =
        QStringLiteral("ORCAMENTORECEITA O JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = O.ORCORGAOUNIDADE");
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas + QStringLiteral(" WHERE 1 = 1");
    // The first source of the forecast's nature.
    p.sqlDocumentos = QStringLiteral("SELECT O.ORCCOD, O.ORCPREVISAO, O.ORCNATUREZARECEITA, O.ORCTIPORECEITA, "
                                     "U.UNDTIPOADM, U.UNDCODORGAOTCMPA, F.PREFONTERECURSO FROM ")
                      + tabelas
                      + QStringLiteral(" LEFT JOIN (SELECT PRENATUREZARECEITA, MIN(PRECOD) AS PRIMEIRA FROM "
                                       "PREVISAOFONTERECEITA GROUP BY PRENATUREZARECEITA) PF ON PF.PRENATUREZARECEITA = "
                                       "O.ORCNATUREZARECEITA LEFT JOIN PREVISAOFONTERECEITA F ON F.PRECOD = PF.PRIMEIRA "
                                       "WHERE 1 = 1");
    p.ordemDocumentos = QStringLiteral(" ORDER BY O.ORCCOD");
    p.campoValor = QStringLiteral("ORCPREVISAO");
    p.campoExibido = QStringLiteral("ORCNATUREZARECEITA");
    p.casos = {{{}, {parPlanoAntigo({"19111010000", "29111000000", "orcamento despesa ", "orcamento despesa "}, true)}}};
    p.colunas = colunasComuns("Pelo registro da receita orçada aprovada pela Lei Orçamentária Anual", "");
    const ColunasEcontas proprias = {
        {QStringLiteral("COD_EVENTO"), fixo("1001")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), fixo("11000")}};
    p.colunas.insert(p.colunas.end(), proprias.begin(), proprias.end());
    const ColunasEcontas semDotacao = colunasReceita();
    p.colunas.insert(p.colunas.end(), semDotacao.begin(), semDotacao.end());
    // VALOR is unsigned even for a negative forecast. The sign shows in VELOTESTE and in the
    // swapped sides, so both have to follow the same ORCPREVISAO.
    valorEm(p.colunas, "ORCPREVISAO", true);
    return p;
}
}

// Turns a layout into the full description the builder runs. The order of the passes is part of
// the result, as rows are numbered while they are built: the old plan takes appropriations first,
// the other layouts revenues first.
DescricaoConstrutorEcontas LeiOrcamentariaEcontas(LayoutLeiOrcamentaria layout)
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("GeraArquivoLoa");
    d.legenda = QStringLiteral("Registro Tipo 100 orçamento Receita PCASP ");
    d.rotulo = QStringLiteral("Orçamento");
    if (layout == LayoutLeiOrcamentaria::PlanoAntigo)
        d.passes = {dotacoesPlanoAntigo(), receitasPlanoAntigo()};
    else
        d.passes = {receitas(layout), dotacoes(layout)};
    d.loteAntes2021 = false;
    d.passoInicial = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Registrada;
    d.tratamento100.tabela = QStringLiteral("Orçamento");
    d.tratamento100.relacao = QStringLiteral("Orçamento");
    d.tratamento100.chavesComMensagem = true;
    d.tratamento100.ocorrencia1 = QStringLiteral("COD_CONTA");
    d.tratamento100.ocorrencia2 = QStringLiteral("REG090");
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.assinaturaSemData = true;
    // The full column list has to be in place before the branches below, which only take names
    // away from it or add one.
    d.colunas100 = ColunasLinha100Econtas();
    if (layout == LayoutLeiOrcamentaria::PlanoAntigo) {
        d.legenda = QStringLiteral("Registro Tipo 100:");
        d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
        d.contadorDoOrgao = true;
        // The old plan drops CLASS_REC_DESP in addition to the four columns the other earlier
        // layouts drop.
        for (const char *coluna : {"UG", "DTINI", "DTFIM", "REG090", "CLASS_REC_DESP"})
            d.colunas100.removeAll(QString::fromLatin1(coluna));
    } else if (layout != LayoutLeiOrcamentaria::Atual) {
        d.contadorDoOrgao = true;
        for (const char *coluna : {"UG", "DTINI", "DTFIM", "REG090"})
            d.colunas100.removeAll(QString::fromLatin1(coluna));
    } else {
        // Only the current layout lists PODER_ORGAO, although receitas and dotacoes fill it for
        // every layout they serve.
        d.colunas100 << QStringLiteral("PODER_ORGAO");
    }
    return d;
}

// A mapped code of ten characters or more is returned whole, not cut. A shorter or empty one is
// ignored in favour of the first ten characters of the nature.
QString ClasseReceitaLeiOrcamentaria2015(const QString &natureza, const QString &naturezaTcmpa)
{
    return naturezaTcmpa.size() >= 10 ? naturezaTcmpa : natureza.left(10);
}

// Up to 2021 a mapped code of at least eight characters is used; a shorter one, or any year from
// 2022, falls back to the first ten characters of the nature.
QString ClasseReceitaLeiOrcamentaria(const QString &natureza, const QString &naturezaTcmpa, int exercicio)
{
    QString classe = naturezaTcmpa;
    if (naturezaTcmpa.size() < 8 || exercicio > 2021)
        classe = natureza.left(10);
    // The test looks at the class just chosen, not at the nature, and the leading 9 is dropped. In
    // 2021 nature "917181234567" gives "1718123456". From 2022 the digits come from the mapped
    // code instead, with a closing zero: "9111250010" gives "1112500100".
    if (classe.startsWith(QLatin1Char('9')))
        classe = exercicio <= 2021 ? natureza.mid(1, 10) : naturezaTcmpa.mid(1, 9) + QLatin1Char('0');
    return classe;
}

QString ClassificacaoLeiOrcamentaria(const QString &classificacao)
{
    const QString c = classificacao.trimmed();
    if (c.isEmpty())
        return QStringLiteral("00");
    // This is a substring search, so "3", "4" and "34" are all returned as they are. An empty text
    // would match as well, which is why it is handled before.
    if (QStringLiteral("34").contains(c))
        return c;
    // Eight characters, padded with blanks if need be, then "00". So "339030" becomes "339030
    // 00", and "1112500101" becomes "1112500100", its last two digits replaced.
    return (c + QString(8, QLatin1Char(' '))).left(8) + QStringLiteral("00");
}

QString FonteLeiOrcamentaria(const QString &fonte, int exercicio)
{
    // Padding first fixes the length, so both branches return exactly ten characters. For 2018 the
    // year takes the place of characters five to eight: "15000000" gives "15002018  ". In other
    // years "1500000012" gives "15000000  ".
    const QString f = (fonte + QString(10, QLatin1Char(' '))).left(10);
    if (exercicio == 2018)
        return f.left(4) + QString::number(exercicio) + QStringLiteral("  ");
    return f.left(8) + QStringLiteral("  ");
}

const PerfilLinha &PerfilLinhaLeiOrcamentaria()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It copies the monthly profile field by field and replaces only the few that differ
    // for the budget law.
    static const PerfilLinha p = [] {
        const PerfilLinha &base = PerfilLinha100(VarianteLinha100::Mensal);
        PerfilLinha l{base.registro, base.tabela, {}};
        for (std::size_t i = 0; i < base.campos.size(); ++i) {
            const CampoLinha &c = base.campos[i];
            // Two fields are recognised by the column that precedes them. The name is taken from
            // the base profile, so a replacement made earlier in the loop does not disturb the
            // match.
            const QString anterior = i > 0 ? base.campos[i - 1].coluna : QString();
            // This field is found by its position alone. Adding or removing a field among the
            // first six of the monthly profile would make the wrong one be replaced.
            if (i == 5) {   // the entry's number: the stored one
                l.campos.push_back(num(QStringLiteral("SEQ_CONTABIL")));
            } else if (anterior == QLatin1String("DESC_PROJETO_ATIVIDADE")) {
                l.campos.push_back(calc(10, [](const RegistroEcontas &r, const ParametrosLinha &p) {
                    return FonteLeiOrcamentaria(r.texto(QStringLiteral("COD_FONTE_RECURSO")), p.exercicio);
                }));
            } else if (anterior == QLatin1String("CPF_CONTADOR")) {
                l.campos.push_back(calc(10, [](const RegistroEcontas &r, const ParametrosLinha &) {
                    return ClassificacaoLeiOrcamentaria(r.texto(QStringLiteral("CLASS_REC_DESP")));
                }));
            } else if (c.coluna == QLatin1String("COD_LICITACAO")) {
                // The closing 132 characters replace the licitation code, its blanks and the label.
                l.campos.push_back(calc(132, [](const RegistroEcontas &r, const ParametrosLinha &p) {
                    const QString rotulo = r.texto(QStringLiteral("BRANCO2"));
                    if (p.exercicio < 2022)
                        return rotulo.left(132);
                    const QString orgao = r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA"));
                    // From 2022 the block is split into 73 positions for characters six to ten of
                    // the managing unit and 59 for the label, which add up to the same 132. A unit
                    // of "1234567890" contributes "67890".
                    return AlinhaTexto(73, QStringLiteral(" "), orgao.mid(5, 5), QStringLiteral("I"))
                           + (rotulo.left(59) + QString(59, QLatin1Char(' '))).left(59);
                }));
                // Together with the loop's own step this passes over the two base fields after the
                // licitation code, whose room the 132 characters already fill. Without it the line
                // would come out too long.
                i += 2;
            } else {
                l.campos.push_back(c);
            }
        }
        return l;
    }();
    return p;
}

QString ArquivoLeiOrcamentariaEcontas(const ContextoEcontas &ctx)
{
    return ArquivoLeiOrcamentariaEcontas(ctx, Periodo + QStringLiteral("_LOA"));
}

QString ArquivoLeiOrcamentariaEcontas(const ContextoEcontas &ctx, const QString &item)
{
    // Slashes in either direction become hyphens, so a municipality or item cannot introduce a
    // folder into the name. "A/B" with item "901_LOA" in 2022 gives
    // "A-B_901_LOA_2022_ECONTAS.TXT".
    const auto parte = [](QString texto) {
        return texto.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    };
    const QString nome = parte(ctx.controles.nomeMunicipio) + QLatin1Char('_') + parte(item) + QLatin1Char('_')
                         + QString::number(ctx.controles.exercicio) + QStringLiteral("_ECONTAS.TXT");
    // During a run the folder has already been set by executa. The other choice serves callers
    // that ask for the name beforehand and works it out with the same function.
    const QString pasta = ctx.PastaArquivo.isEmpty() ? PastaSaidaEcontas(ctx.controles.pasta) : ctx.PastaArquivo;
    return QDir(pasta).filePath(nome);
}

namespace {

// Carries out one run. It keeps references to the context and the database, which must outlive it,
// and its own copy of the year taken at construction.
class LeiOrcamentaria {
public:
    LeiOrcamentaria(ContextoEcontas &ctx, Database &db) : m_ctx(ctx), m_db(db), m_exercicio(ctx.controles.exercicio) {}

    void executa()
    {
        // 1. The header, trailer and persons go, and the entries and balances
        // of the budget law alone: the months' rows stay for their next runs.
        for (const char *sql : {"DELETE FROM reg999", "DELETE FROM reg020", "DELETE FROM reg010", "DELETE FROM REG000"})
            m_db.exec(QString::fromLatin1(sql));
        // A table name cannot be a bound parameter, so it is put into the text from these two
        // literals, while the period is bound.
        for (const char *tabela : {"REG100", "REG080"})
            m_db.exec(QStringLiteral("DELETE FROM %1 WHERE REG000 = :PERIODO").arg(QLatin1String(tabela)),
                      {{QStringLiteral("PERIODO"), Periodo}});
        // 3. The findings of the checks made before the branch.
        LimpaErrosEcontas(m_db);
        // 4.
        m_ctx.DataInicial = QDate(m_exercicio, 1, 1);
        m_ctx.DataFinal = QDate(m_exercicio, 12, 31);
        m_ctx.TotalRegistros = 1;
        m_ctx.RegistroAtual = 1;
        m_ctx.PastaArquivo = PastaSaidaEcontas(m_ctx.controles.pasta);
        // 5. Header.
        m_ctx.ContadorSequencial = 1;
        etapa(QStringLiteral("Registro Tipo 000:"));
        m_ctx.controles.unidades = QStringLiteral("1 de 5:");
        // A rectifying file changes only the period passed for the header, to "998". The entries
        // and balances are still stored and read under Periodo.
        InsereCabecalhoEcontas(m_ctx, m_db, m_ctx.controles.retificadora ? QStringLiteral("998") : Periodo,
                               VersaoLayoutEcontas(m_exercicio));
        // 6.-8. The responsible persons, the error gate and their checks.
        ResponsaveisEcontas(m_ctx, m_db, VarianteResponsaveisEcontas::LeiOrcamentaria);
        // 9.-11. The lines of the budget.
        m_ctx.ContadorSequencial = m_exercicio > 2020 ? 8 : 2;
        m_ctx.UltimoSequencialLancamento = 0;
        m_ctx.ContadorLote = 0;
        m_ctx.controles.unidades = QStringLiteral("4 de 5:");
        // No layout is passed, so the default from the function's declaration applies whatever the
        // year; differences between years are left to the tests inside the rules.
        ExecutaConstrutorEcontas(LeiOrcamentariaEcontas(), m_ctx, m_db);
        // 12.-14.
        linhas();
        // Has to follow linhas, which empties the list of lines before filling it; a trailer added
        // earlier would be lost.
        trailer();
        grava();
        m_ctx.controles.cronometroAtivo = false;
        m_ctx.atualizaTela();
        platform::prompt().message(QStringLiteral("Informação"),
                                   QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ")
                                       + m_ctx.controles.pasta,
                                   platform::PromptIcon::Information);
        platform::silentAbort();
    }

private:
    void etapa(const QString &texto)
    {
        m_ctx.controles.etapa = texto;
        m_ctx.atualizaTela();
    }

    void acrescenta(const QString &linha)
    {
        m_ctx.LinhaAtual = linha;
        m_ctx.LinhasArquivo << linha;
    }

    void linhas()
    {
        m_ctx.LinhasArquivo.clear();
        {
            // Reads the table without a filter because executa emptied it before inserting the
            // header, whose period may be "998" and would then not match Periodo. The inner block
            // ends the query before the next routine uses the database.
            platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000"));
            q.exec();
            while (q.next())
                acrescenta(MontaLinha000(RegistroEcontas::daConsulta(q)));
        }
        // Must run before REG080 is read, or whatever it changes there would miss the file.
        ExecutaRotinaEcontas(QStringLiteral("SalOrc"), m_ctx, m_db);
        {
            platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG080 WHERE REG000 = :PERIODO ORDER BY SEQUENCIAL"));
            q.bind(QStringLiteral("PERIODO"), Periodo).exec();
            while (q.next()) {
                const RegistroEcontas r = RegistroEcontas::daConsulta(q);
                acrescenta(MontaLinha080(r, r.texto(QStringLiteral("SEQUENCIAL")).toInt()));
            }
        }
        ExecutaRotinaEcontas(QStringLiteral("AtzRef090"), m_ctx, m_db);
        // Covers the whole table, not only this period, and runs before the query so that the
        // labels are read without nulls.
        m_db.exec(QStringLiteral("UPDATE REG100 SET BRANCO2 = ' ' WHERE BRANCO2 IS NULL"));
        // The accounting number decides the order of the lines, while the number handed to each
        // line comes from SEQUENCIAL. The two are separate columns and need not agree.
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG100 WHERE REG000 = :PERIODO ORDER BY SEQ_CONTABIL"));
        q.bind(QStringLiteral("PERIODO"), Periodo).exec();
        // Column names are fetched once and reused for every row, sparing a lookup per record.
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        while (q.next()) {
            const RegistroEcontas r = RegistroEcontas::daConsulta(q, nomes);
            const int numero = r.texto(QStringLiteral("SEQUENCIAL")).toInt();
            // Rows of type 090 are stored in REG100 beside the entries but have a line format of
            // their own; all other types use the budget-law profile.
            if (r.texto(QStringLiteral("TIPOREGISTRO")) == QLatin1String("090"))
                acrescenta(MontaLinha090(r, numero));
            else
                acrescenta(ComporLinha(PerfilLinhaLeiOrcamentaria(), r, {numero, 0, m_exercicio}));
        }
    }

    void trailer()
    {
        etapa(QStringLiteral("Registro Tipo 999:"));
        // Goes on from where the builder left the counter, raised by one first: 120 is handed over
        // as 121.
        ++m_ctx.ContadorSequencial;
        for (const QString &linha : TrailerEcontas(m_db, Periodo, m_ctx.ContadorSequencial))
            acrescenta(linha);
    }

    void grava()
    {
        // Cancellation is checked once more here, before the file is written.
        VerificaCancelamentoEcontas(m_ctx);
        GravaArquivoEcontas(m_ctx, ArquivoLeiOrcamentariaEcontas(m_ctx));
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const int m_exercicio;
};

}

void GeraArquivoLoa(ContextoEcontas &ctx, Database &db)
{
    LeiOrcamentaria(ctx, db).executa();
}

// The name must stay equal to the botao given in LeiOrcamentariaEcontas, and this has to be called
// before the routine can be found by that name.
void RegistraLeiOrcamentariaEcontas()
{
    RegistraRotinaEcontas(QStringLiteral("GeraArquivoLoa"), GeraArquivoLoa);
}

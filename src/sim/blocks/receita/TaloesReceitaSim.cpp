/*
 * Builds the budget revenue receipts staged in SIM_TR401 and their file lines, with one record
 * description for each layout: per governo, 2009, before 2015, and 2015 to 2017. A description's
 * source query brings the receipts and, except in the 2009 layout, the FUNDEB deductions as
 * numbered passes. Its verifica callback computes the row's TR_ columns or passes the row over by
 * returning false, the refusal callback words a database refusal as a finding, and the line
 * callback writes the fields. The callbacks share a state object prepared in aoIniciar, and the
 * counts in it rely on the source's order.
 */
#include "TaloesReceitaSim.h"

#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/DiariasSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/blocks/receita/TransferenciasSim.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"

#include <QSet>

#include <array>

#include <memory>
#include <optional>

namespace {

const QString Erro = OcorrenciaErro;
const QString Aviso = OcorrenciaAviso;

// The rules run per row name their columns with QStringLiteral instead: a
// name of fixed storage is found again without comparing its characters.
QString c(const char *nome) { return QString::fromLatin1(nome); }

// Passes of the source: the month's receipts, the month's FUNDEB deductions
// and the receipts of value zero of the year so far.
enum Passo { Receitas = 1, Deducoes = 2, ReceitasZeradas = 3 };

// The current source row's pass and its place in the pass (from 1). The
// receipts' passes are counted as their rows come in, in the order of their
// receipt and split; the deductions carry their place from the source and
// the count of the month's receipt rows (they come after them) as LINHA.
struct PosicaoTR {
    // 0 is none of the source's passes, so the first receipt row counts as a change of pass in
    // posiciona and gets place 1.
    int passo = 0;
    int ordem = 0;
    int linha = 0;   // LINHA of the row's findings
    int receitas = 0;   // the month's receipt rows read so far
    // Whether SIM_RE201 holds a budget line, by its key (the writer does not
    // change that table).
    QHash<QString, bool> orcamentos;
};

// Columns filled by the row's rules (calculaTR).
ElementoSim calculado(const QString &coluna)
{
    // The generator's empty text only makes the column exist. The value comes from the row's
    // rules, which call define with the same column name, so a renamed column has to change in
    // both places.
    return elemento::gravado(
        elemento::texto(coluna, [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); }));
}

// The split rows of the governo's receipts (passes 1 and 3). The natures and
// units are read once and joined by hash (the "|| ''" keeps the optimizer off
// a key look-up per split).
const QString juncaoReceitas = QStringLiteral(
    "FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD "
    "JOIN NATUREZARECEITA N ON N.NATCOD || '' = R.REOCLASSIFICACAO || '' "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO || '' = R.REOORGAO || '' AND U.UNDCODIGO || '' = R.REOUNIDADE || '' ");

// The units whose receipts the window sends: the governo's; in the older
// window those not sent on their own, of an administrative type other than
// "02" (a null type fails too).
QString unidadesReceitas(const SimContexto &ctx)
{
    // The :GOV named in the first form is bound in passosTR under the same ctx.PorGoverno test. A
    // parameter added to one form needs its binding there too.
    return ctx.PorGoverno ? QStringLiteral("U.UNDSIMINDIVIDUAL = :GOV")
                          : CondicaoUnidadeSim(ctx, QStringLiteral("U")) + QStringLiteral(" AND U.UNDTIPOUNIDADEADM <> '02'");
}

QString selecaoReceitas(const SimContexto &ctx, int passo, const QString &condicao)
{
    // The column list has to match selecaoDeducoes in number, order and type, because UNION ALL
    // joins the two; the casts give a type to the columns that only a deduction fills. A receipt
    // of 100,00 split into 60,00 and 40,00 comes as two rows with the same REOVALOR and different
    // ROFVALOR. The budget line is a LEFT JOIN, so a receipt without one still comes, with
    // ORCORGAO and ORCUNIDADE null.
    return QStringLiteral(
               "SELECT %1 AS PASSO, CAST(NULL AS BIGINT) AS ORDEM_PASSO, CAST(NULL AS BIGINT) AS LINHA, "
               "R.REOCOD, R.REOTALAO, R.REODATARECEITA, R.REOVALOR, R.REOHISTORICO, R.REOPESSOA, R.REOORGAO, "
               "R.REOUNIDADE, R.REOCLASSIFICACAO, R.REOORCAMENTORECEITA, R.REOPAGAMENTO, R.REORPPAGAMENTO, "
               "R.REOMOVIMENTOEXTRA, R.REOCODCONTA, R.REOPCASP, F.ROFFONTE, F.ROFVALOR, N.NATEVENTOPCASP, "
               "O.ORCORGAO, O.ORCUNIDADE, CAST(NULL AS VARCHAR(20)) AS ORCCLASSIFICACAO, "
               "CAST(NULL AS VARCHAR(20)) AS ORC_DETALHE, CAST(NULL AS INTEGER) AS MBACOD_DEDUCAO, F.ROFCOD ")
        .arg(passo)
        + juncaoReceitas
        + QStringLiteral("LEFT JOIN ORCAMENTORECEITA O ON O.ORCCOD = R.REOORCAMENTORECEITA WHERE ")
        + unidadesReceitas(ctx) + QStringLiteral(" AND ") + condicao;
}

// The test above zero keeps this pass apart from condicaoReceitasZeradas, which takes the receipts
// of value 0. A receipt therefore does not come in both passes.
const QString condicaoReceitasDoMes =
    QStringLiteral("EXTRACT(MONTH FROM R.REODATARECEITA) = :MES AND R.REOVALOR > 0");
// The older window's: every receipt of the month, whatever its value.
const QString condicaoReceitasDoMesAntiga = QStringLiteral("EXTRACT(MONTH FROM R.REODATARECEITA) = :MES");
QString receitasDoMes(const SimContexto &ctx)
{
    return ctx.PorGoverno ? condicaoReceitasDoMes : condicaoReceitasDoMesAntiga;
}
// With :MES = 3 the zero-valued receipts dated January to March match, so one already read for an
// earlier competence is read again here.
const QString condicaoReceitasZeradas =
    QStringLiteral("EXTRACT(MONTH FROM R.REODATARECEITA) <= :MES AND R.REOVALOR = 0");

// The month's receipts of a nature whose budget line has a deduction account,
// with their first FUNDEB deduction movement. Their findings carry the row
// counter that the month's receipts left (counted as they are read).
QString selecaoDeducoes()
{
    // The place is numbered in the query, unlike the receipts', and posiciona takes it as it
    // stands. Receipts are joined by organ, unit and nature, not by REOORCAMENTORECEITA, so one
    // receipt gives a row for each matching account of type 3. The sub-select picks the lowest
    // MBACOD of subtype 'X'; without such a movement it is null and calculaDeducao passes the row
    // over.
    return QStringLiteral(
               "SELECT 2 AS PASSO, ROW_NUMBER() OVER (ORDER BY L.REOCOD, R.ORCCOD, O.ORCCONTA, O.ORCCLASSIFICACAO) "
               "AS ORDEM_PASSO, CAST(NULL AS BIGINT) AS LINHA, "
               "L.REOCOD, L.REOTALAO, L.REODATARECEITA, L.REOVALOR, L.REOHISTORICO, L.REOPESSOA, L.REOORGAO, "
               "L.REOUNIDADE, L.REOCLASSIFICACAO, L.REOORCAMENTORECEITA, L.REOPAGAMENTO, L.REORPPAGAMENTO, "
               "L.REOMOVIMENTOEXTRA, L.REOCODCONTA, L.REOPCASP, CAST(NULL AS VARCHAR(10)) AS ROFFONTE, "
               "CAST(NULL AS NUMERIC(18,2)) AS ROFVALOR, CAST(NULL AS VARCHAR(20)) AS NATEVENTOPCASP, R.ORCORGAO, R.ORCUNIDADE, "
               "O.ORCCLASSIFICACAO, R.ORC_DETALHE, "
               "(SELECT FIRST 1 M.MBACOD FROM MOV_BANCO M WHERE M.MBACODRECEITAORC = L.REOCOD AND "
               "M.MBASUBTIPOLANC = 'X' ORDER BY M.MBACOD) AS MBACOD_DEDUCAO, CAST(NULL AS INTEGER) AS ROFCOD "
               "FROM ORCAMENTORECEITA R JOIN ORCAMENTORECEITACONTA O ON O.ORCORCAMENTORECEITA = R.ORCCOD "
               "JOIN RECEITA_ORC L ON L.REOORGAO = R.ORCORGAO AND L.REOUNIDADE = R.ORCUNIDADE AND "
               "L.REOCLASSIFICACAO = R.ORCNATUREZARECEITA "
               "WHERE EXTRACT(MONTH FROM L.REODATARECEITA) = :MES AND O.ORCCLASSIFICACAO IS NOT NULL AND "
               "O.ORCTIPOCONTA = 3");
}

// The one test for a câmara that the sources and the callbacks holding back the file share.
bool camara(const SimContexto &ctx) { return ctx.TipoEntidadeSim == 2; }

// The source's passes, each a select of its own, and their parameters.
std::pair<QStringList, platform::Params> passosTR(const SimContexto &ctx)
{
    // Worked cases per governo: an entity that is not a câmara with TipoGovernoSim 1 gets passes
    // 1, 2 and 3; the same entity with another governo type gets 1 and 3; a câmara with
    // TipoGovernoSim 1 gets pass 2 alone, whose rows are staged but kept out of the file.
    QStringList partes;
    const bool receitas = !camara(ctx);
    // The older window: no receipt of value zero of earlier months, the
    // prefeitura's deductions, nothing for a câmara.
    const bool deducoes = ctx.PorGoverno ? ctx.TipoGovernoSim == 1 : ctx.TipoEntidadeSim == 1;
    if (receitas)
        partes << selecaoReceitas(ctx, Receitas, receitasDoMes(ctx));
    if (deducoes)
        partes << selecaoDeducoes();
    if (receitas && ctx.PorGoverno)
        partes << selecaoReceitas(ctx, ReceitasZeradas, condicaoReceitasZeradas);
    // Callers need a query even when no pass applies. Wrapping the receipts' select keeps all its
    // columns, so the positions in origemTR's ORDER BY still exist, and the false condition
    // returns no row.
    if (partes.isEmpty())
        partes << QStringLiteral("SELECT * FROM (") + selecaoReceitas(ctx, Receitas, receitasDoMes(ctx))
                      + QStringLiteral(") NENHUMA WHERE 1 = 0");
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
    // The receipts' select names :GOV and the deductions' does not. The second half of the test
    // covers the empty select above, which wraps the receipts' text and so names the parameter as
    // well.
    if (ctx.PorGoverno && (receitas || !deducoes))
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    return {partes, p};
}

ConsultaSim origemTR(const SimContexto &ctx)
{
    // The union is ordered by column position: 1 is PASSO, 2 ORDEM_PASSO, 4 REOCOD and 27 ROFCOD.
    // A column inserted before these shifts the numbers. The order is part of the rules, not of
    // the display: posiciona counts the receipts as they come and uses that total for the
    // deductions that follow.
    auto [partes, p] = passosTR(ctx);
    // The deductions by their place; the receipts (no place) by receipt and split.
    return {partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 4, 27"), p};
}

// The source's rows counted pass by pass, none of their columns computed.
ConsultaSim contagemTR(const SimContexto &ctx)
{
    // Built from the same passes and parameters as origemTR, so a condition changed in a select
    // changes the count with it. No order is added, as the positions would point into column lists
    // that have been removed.
    auto [partes, p] = passosTR(ctx);
    for (QString &parte : partes)
        parte = SemListaSelecaoSim(parte);
    return {partes.join(QStringLiteral(" UNION ALL ")), p};
}

// The zero-valued source splits go for good, of every receipt and governo.
void apagaFontesZeradas(ExecucaoRegistroSim &e)
{
    e.altera(QStringLiteral("DELETE FROM RECEITA_ORC_FONTE WHERE ROFVALOR = 0"));
}

int passoDe(const RegistroSim &r) { return int(r.valorCampo(QStringLiteral("PASSO")).toLongLong()); }

void mostraDado(ExecucaoRegistroSim &e, const QString &dado)
{
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(dado);
}

// The first MOV_BANCO row by key where coluna equals valor: the fields the
// credit rules read.
const QVariantList &movimento(ExecucaoRegistroSim &e, const QString &coluna, const QVariant &valor,
                              const QString &condicao = QString())
{
    // The column name and the extra condition become part of the SQL text, so callers give names
    // fixed in the code, and the value alone is bound. The order by MBACOD makes the pick
    // repeatable: when movements 70, 71 and 85 share a payment, 70 answers.
    return e.procura(QStringLiteral("SELECT FIRST 1 MBACOD, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                                    "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE ")
                         + coluna + QStringLiteral(" = :VALOR ") + condicao + QStringLiteral(" ORDER BY MBACOD"),
                     {{QStringLiteral("VALOR"), valor}});
}
// These are positions in the select list of movimento. The queries looked up by key put the key
// first and the same seven columns after it, which is why the FUNDEB queries select MBACOD twice.
// A column added or moved in one list has to follow in all of them.
enum CampoMovimento { MbaCod, MbaValor, MbaNumDocumento, MbaDigito, MbaTipDocumento, MbaContaDebito, MbaContaCredito };
QString texto(const QVariantList &linha, int i)
{
    // A missing row and a null column both give a null QString. Callers can therefore join number
    // and digit without testing the row, or test isNull where a key column needs an empty text.
    return linha.isEmpty() || linha[i].isNull() ? QString() : linha[i].toString();
}

// The receipts' debit sums and first movements, read once per writer.
const QString debitosDasReceitas =
    QStringLiteral("SELECT MBACODRECEITAORC, SUM(MBAVALOR) FROM MOV_BANCO WHERE MBACODRECEITAORC IS NOT NULL AND "
                   "MBATIPOMOVIMENTO = 'D' GROUP BY MBACODRECEITAORC");
// The order puts the lowest MBACOD of a receipt first, which is the movement that the look-up by
// receipt is meant to answer with.
const QString primeirosMovimentosDasReceitas =
    QStringLiteral("SELECT MBACODRECEITAORC, MBACOD, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                   "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE MBACODRECEITAORC IS NOT NULL "
                   "ORDER BY MBACODRECEITAORC, MBACOD");

Currency debitosDaReceita(ExecucaoRegistroSim &e, const QVariant &receita)
{
    // A receipt without debit movements has no row in the grouped query and counts as zero, so any
    // receipt of positive value then fails the comparison in the credit rules.
    const QVariantList &soma = e.procuraPorChave(debitosDasReceitas, {}, receita);
    return soma.isEmpty() ? Currency() : Currency::fromVariant(soma[0]);
}

// Columns as movimento's.
const QVariantList &primeiroMovimentoDaReceita(ExecucaoRegistroSim &e, const QVariant &receita)
{
    return e.procuraPorChave(primeirosMovimentosDasReceitas, {}, receita);
}

bool existeConta(ExecucaoRegistroSim &e, const QVariant &conta)
{
    // Lets the credit rules fall back on the receipt's own account when a movement names no
    // account or a code that CONTA does not hold. The null test saves a look-up that could not
    // match.
    return !conta.isNull() && !e.procura(QStringLiteral("SELECT 1 FROM CONTA WHERE CONCOD = :CONTA"),
                                         {{QStringLiteral("CONTA"), conta}})
                                   .isEmpty();
}

void defineCredito(RegistroSim &r, const CreditoReceitaSim &credito)
{
    // Callers normalise the credit before this step, so the staged columns hold the final fields.
    // Calling it earlier would stage bank "0000" where the file needs "9999".
    r.define(QStringLiteral("TR_NUM_BANCO"), credito.banco);
    r.define(QStringLiteral("TR_NUM_AGENCIA"), credito.agencia);
    r.define(QStringLiteral("TR_NUM_CONTA"), credito.conta);
    r.define(QStringLiteral("TR_NUM_DOC_CREDITO"), credito.documento);
    r.define(QStringLiteral("TR_TIPO_DOC_CREDITO"), credito.tipo);
}

void defineConta(CreditoReceitaSim &credito, const ContaBancariaSim &conta)
{
    // Copies the three account fields and leaves document and type alone, since the caller has
    // often chosen those already.
    credito.banco = conta.banco;
    credito.agencia = conta.agencia;
    credito.conta = conta.conta;
}

// How a layout reads a receipt's credit: whether its link to an extra-budget
// movement counts, and the kinds of its two movement findings.
struct RegrasCreditoTR {
    // False for the competences before 2015, whose source does not select REOMOVIMENTOEXTRA; the
    // loop in creditoDaReceita then skips the link without reading the column. Callers fill the
    // first four members by position, so their order has to stay.
    bool movimentoExtra = true;
    QString diferenca;        // the debit sum differs from the receipt
    QString semLancamento;    // no movement
    int linha = 0;            // LINHA of the findings
    bool extraAntesDosRestos = false;   // the extra-budget link tested before the remains payment
    bool comparaValor = true;           // the debit sum compared with the receipt
};

// The credit fields of a receipt split (A.7 and B.1 to B.4).
CreditoReceitaSim creditoDaReceita(ExecucaoRegistroSim &e, const RegistroSim &r, const RegrasCreditoTR &regras)
{
    // There are two routes. A receipt linked to a payment, to a payment of remains or to an
    // extra-budget movement takes its credit from that link's movement and returns from inside the
    // loop, without comparing any value. A receipt without a link goes on to its own bank
    // movements, where the sum is checked and a missing movement is reported.
    const QString talao = r.campo(QStringLiteral("REOTALAO"));
    CreditoReceitaSim credito;
    QString vinculo;
    using Vinculo = std::pair<QString, QString>;
    // Static objects, because the loop tells the extra-budget link apart by its address (v !=
    // &extra), not by its text. A copy of the pair in the array would break that test.
    static const Vinculo pagamento{QStringLiteral("REOPAGAMENTO"), QStringLiteral("MBAPAGAMENTO")},
        restos{QStringLiteral("REORPPAGAMENTO"), QStringLiteral("MBARPPAGAMENTO")},
        extra{QStringLiteral("REOMOVIMENTOEXTRA"), QStringLiteral("MBACODRECDESEXT")};
    const std::array vinculos = regras.extraAntesDosRestos ? std::array{&pagamento, &extra, &restos}
                                                           : std::array{&pagamento, &restos, &extra};
    // A null link reads as 0 and is skipped. With REOPAGAMENTO null and REORPPAGAMENTO 58, the
    // movement is the first one with MBARPPAGAMENTO = 58. The first link of 1 or more decides even
    // when no movement is found for it: the credit then has the receipt number, type "2" and the
    // texts of a missing account.
    for (const Vinculo *v : vinculos)
        if ((regras.movimentoExtra || v != &extra) && r.valorCampo(v->first).toLongLong() >= 1) {
            vinculo = v->second;
            const QVariantList &m = movimento(e, vinculo, r.valorCampo(v->first));
            // Number and digit are joined before the clean-up, so "123-4" with digit "5" gives
            // "12345" and a letter used as digit disappears.
            credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
            credito.tipo = texto(m, MbaTipDocumento);
            // A document such as "9876543210" is above the 32-bit limit, so the receipt number
            // replaces it. The type has to become "2" along with it, as the movement's type
            // described the number that was dropped.
            if (m.isEmpty() || !DocumentoCreditoValidoSim(credito.documento)) {
                credito.documento = talao;
                credito.tipo = QStringLiteral("2");
            }
            // A payment's movement gives its credit account, while the receipt's own movement
            // further down gives its debit account.
            defineConta(credito, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[MbaContaCredito], true));
            return credito;
        }

    const QVariant receita = r.valorCampo(QStringLiteral("REOCOD"));
    const Currency lancado = debitosDaReceita(e, receita);
    const Currency valorTalao = Currency::fromVariant(r.valorCampo(QStringLiteral("REOVALOR")));
    const QString numero = r.text(QStringLiteral("TR_NUMERO_TALAO"));
    // Both sides are compared as formatted text, so a difference beyond the decimals shown does
    // not count. A receipt of 150,00 with debits of 100,00 and 40,00 is reported with 140,00 as
    // the amount found. REOVALOR is the value of the whole receipt, so with two source splits the
    // check runs, and reports, once for each split.
    if (regras.comparaValor && valorTalao.formatBr() != lancado.formatBr())
        e.achado({regras.diferenca, QStringLiteral("401-Receita Orçamentária"), QStringLiteral("0"),
                  QStringLiteral("Lançamento Financeiro"),
                  QStringLiteral("Valor do Talão (") + valorTalao.formatBr()
                      + QStringLiteral(") difere do lançamento Financeiro"),
                  lancado.formatBr(), numero, regras.linha});
    const QVariantList &m = primeiroMovimentoDaReceita(e, receita);
    credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
    // The type is not forced to "2" here as it is in the linked route. It stays as the movement
    // has it, and NormalizaCreditoReceitaSim later changes an empty or unknown one.
    if (m.isEmpty() || !DocumentoCreditoValidoSim(credito.documento))
        credito.documento = talao;
    credito.tipo = texto(m, MbaTipDocumento);
    // A receipt of positive value without any movement usually gets two findings: the sum above is
    // zero and differs, and then this one.
    if (m.isEmpty())
        e.achado({regras.semLancamento, QStringLiteral("401-Receita Orçamentária"), QStringLiteral("1"),
                  QStringLiteral("Lançamento Financeiro"), QStringLiteral("Talao sem lançamento Financeiro"),
                  QString(), numero, regras.linha});
    const QVariant debito = m.isEmpty() ? QVariant() : m[MbaContaDebito];
    // The receipt's REOCODCONTA serves when the movement is missing or its debit account is not in
    // CONTA. The last argument makes the bank zeros too when the account has no agency.
    defineConta(credito,
                ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(QStringLiteral("REOCODCONTA")),
                                  true));
    return credito;
}

void defineContribuinte(ExecucaoRegistroSim &e, RegistroSim &r, int limiteNome = 60)
{
    // A person not found leaves p empty; texto then gives null texts and the entity's own data
    // take their place. The limit of 0 that the layouts before 2015 and from 2015 to 2017 pass
    // keeps the name whole.
    const QVariantList &p = e.procura(
        QStringLiteral("SELECT PESTIPO, PESCPF, PESCNPJ, PESNOME FROM PESSOA WHERE PESCOD = :PESSOA"),
        {{QStringLiteral("PESSOA"), r.valorCampo(QStringLiteral("REOPESSOA"))}});
    const ContribuinteReceitaSim contribuinte =
        ContribuinteReceitaSimDe(!p.isEmpty(), texto(p, 0), texto(p, 1), texto(p, 2), texto(p, 3),
                                 e.contexto().CnpjEntidadeSim, limiteNome);
    r.define(QStringLiteral("TR_TIPO_DOC_CREDOR"), contribuinte.tipo);
    r.define(QStringLiteral("TR_DOC_CREDOR"), contribuinte.documento);
    r.define(QStringLiteral("TR_NOME_CREDOR"), contribuinte.nome);
}

// The first non-null complement of a forecast row (exercises after 2019).
QString complementoFonte(ExecucaoRegistroSim &e, const QString &condicao, const platform::Params &p)
{
    // Exercises up to 2019 have no complement to look up, so they return before any query. The
    // caller's condition is fixed text, and its values travel in p.
    if (e.contexto().Exercicio <= 2019)
        return QStringLiteral("0000");
    const QVariantList &r = e.procura(
        QStringLiteral("SELECT FIRST 1 PREFONTECOMPLEMENTO FROM PREVISAOFONTERECEITA WHERE ") + condicao
            + QStringLiteral(" ORDER BY PRECOD"),
        p);
    return r.isEmpty() || r[0].isNull() ? QStringLiteral("0000") : r[0].toString();
}

// A receipt split's budget line but for its organ and unit, as staged.
struct LinhaOrcamentoTR {
    QString rubrica, grupo, especifica, complemento;
};

bool existeOrcamento(ExecucaoRegistroSim &e, PosicaoTR &estado, const QString &orgao, const QString &unidade,
                     const LinhaOrcamentoTR &linha)
{
    // A null text binds NULL, an empty one '': they are told apart.
    QString texto;
    texto.reserve(48);
    // Each value is written as a mark, its text and a closing 0x1F. Without the closing mark organ
    // "1" with unit "23" and organ "12" with unit "3" would make the same key. Without the marks
    // 0x01 and 0x02 a null and an empty text would.
    for (const QString *v : {&orgao, &unidade, &linha.rubrica, &linha.grupo, &linha.especifica, &linha.complemento}) {
        if (v->isNull()) {
            texto += QChar(0x01);
        } else {
            texto += QChar(0x02);
            texto += *v;
        }
        texto += QChar(0x1F);
    }
    const auto achado = estado.orcamentos.constFind(texto);
    if (achado != estado.orcamentos.cend())
        return *achado;
    const bool existe = e.existe(QStringLiteral("SIM_RE201"),
                                 {{QStringLiteral("RE_CODIGO_ORGAO"), orgao},
                                  {QStringLiteral("RE_CODIGO_UNIDADE"), unidade},
                                  {QStringLiteral("RE_CODIGO_RUBRICA"), linha.rubrica},
                                  {QStringLiteral("RE_GRUPO_FONTE"), linha.grupo},
                                  {QStringLiteral("RE_ESPECIFICA_FONTE"), linha.especifica},
                                  {QStringLiteral("RE_CD_RUBRICA_COM"), linha.complemento}});
    // A negative answer is kept as well, so a rubric that the budget lacks is asked about once per
    // organ and unit instead of once per split.
    estado.orcamentos.insert(texto, existe);
    return existe;
}

// A receipt's source split (passes 1 and 3).
void calculaSplit(ExecucaoRegistroSim &e, RegistroSim &r, PosicaoTR &posicao)
{
    const QString talao = r.campo(QStringLiteral("REOTALAO"));
    // This is a finding only: the split is still computed and sent. It needs both halves, a nature
    // with a PCASP event and a receipt without its PCASP account.
    if (!r.origem()->isNull(QStringLiteral("NATEVENTOPCASP")) && r.origem()->isNull(QStringLiteral("REOPCASP")))
        e.achado({Erro, QStringLiteral("Receita"), QStringLiteral("PCASP"), QStringLiteral("Conta PCASP"),
                  QStringLiteral("Falta Informar Conta PCASP Para Este Talão"), r.campo(QStringLiteral("REOCOD")),
                  talao, posicao.linha});
    const QString fonte = r.campo(QStringLiteral("ROFFONTE"));
    const FonteSim &f = e.fonte(fonte);
    mostraDado(e, talao);
    const QString classificacao = r.campo(QStringLiteral("REOCLASSIFICACAO"));
    // The first 12 characters are the rubric and the next 3 its complement, so a classification of
    // 15 characters fills both columns and one of 12 leaves the complement empty.
    r.define(QStringLiteral("TR_CODIGO_RUBRICA"), classificacao.left(12));
    r.define(QStringLiteral("TR_CD_RUBRICA_COM"), classificacao.mid(12, 3));
    r.define(QStringLiteral("TR_GRUPO_FONTE"), f.grupo);
    r.define(QStringLiteral("TR_ESPECIFICA_FONTE"), f.especificacao);
    const int data = DataInteiraSim(r.valorCampo(QStringLiteral("REODATARECEITA")));
    r.define(QStringLiteral("TR_DATA_TALAO"), data);
    r.define(QStringLiteral("TR_DATA_CREDITO"), data);
    // The split's own share, not REOVALOR. The splits of one receipt are separate rows with the
    // same number, and their values add up in the file's total.
    r.define(QStringLiteral("TR_VALOR"),
             QVariant::fromValue(Currency::fromVariant(r.valorCampo(QStringLiteral("ROFVALOR")))));
    r.define(QStringLiteral("TR_COMP_FONTE"),
             complementoFonte(e, QStringLiteral("PREORCAMENTORECEITA = :ORC AND PREFONTERECURSO = :FONTE"),
                              {{QStringLiteral("ORC"), r.valorCampo(QStringLiteral("REOORCAMENTORECEITA"))},
                               {QStringLiteral("FONTE"), fonte}}));
    // The budget line: the receipt's own unit, else the units sent apart as
    // "AA", else the budget revenue line's.
    const QString orgao = r.campo(QStringLiteral("REOORGAO"));
    const QString unidade = r.campo(QStringLiteral("REOUNIDADE"));
    QString orgaoEnviado = orgao, unidadeEnviada = unidade;
    // Read back from the row so that the look-up uses the texts as they will be staged. The four
    // defines above therefore have to come first.
    const LinhaOrcamentoTR linha{r.text(QStringLiteral("TR_CODIGO_RUBRICA")),
                                 r.text(QStringLiteral("TR_GRUPO_FONTE")),
                                 r.text(QStringLiteral("TR_ESPECIFICA_FONTE")),
                                 r.text(QStringLiteral("TR_CD_RUBRICA_COM"))};
    // For a receipt of organ 02 and unit 05 the order is 02/05, then AA/AA, then the organ and
    // unit of the budget revenue line that the receipt points to. That last pair is not looked up
    // here; if the table refuses it for its foreign key, recusaTR words the finding.
    if (!existeOrcamento(e, posicao, orgao, unidade, linha)) {
        if (existeOrcamento(e, posicao, QStringLiteral("AA"), QStringLiteral("AA"), linha)) {
            orgaoEnviado = unidadeEnviada = QStringLiteral("AA");
        } else {
            orgaoEnviado = r.campo(QStringLiteral("ORCORGAO"));
            unidadeEnviada = r.campo(QStringLiteral("ORCUNIDADE"));
        }
    }
    r.define(QStringLiteral("TR_CODIGO_ORGAO"), orgaoEnviado);
    r.define(QStringLiteral("TR_CODIGO_UNIDADE"), unidadeEnviada);
    defineContribuinte(e, r);
    // A value difference is an error for the month's receipts and a warning for the zero-valued
    // ones of pass 3, while a missing movement is a warning in both. The leading true lets the
    // extra-budget link count.
    CreditoReceitaSim credito =
        creditoDaReceita(e, r, {true, posicao.passo == Receitas ? Erro : Aviso, Aviso, posicao.linha});
    // Normalising comes after the credit is complete, because its bank rule may clear agency and
    // account and its document rule may need the receipt number.
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
}

// How a layout reads a deduction: the budget line looked up again by the
// classification alone, the source complement, the payer's name cut, the
// number shown with the movement's code.
struct RegrasDeducaoTR {
    // The defaults are the rules of the per-governo layout. calculaTR2015 turns the three switches
    // off and sets the name limit to 0, which means no cut.
    bool orcamentoPorClassificacao = true;
    bool complementoFonte = true;
    int limiteNome = 60;
    bool mostraMovimento = true;
};

// A FUNDEB deduction (pass 2); false when the receipt has no deduction
// movement of positive value.
bool calculaDeducao(ExecucaoRegistroSim &e, RegistroSim &r, int linha, const RegrasDeducaoTR &regras = {})
{
    // Takes the movement first and gives up early when there is nothing to deduct. It then finds
    // the budget line that the deduction belongs to, and last fills in dates, value, taxpayer and
    // credit. The budget line comes before the source complement because the complement is
    // searched by the rubric and source taken from that line.
    const QVariant codigo = r.valorCampo(c("MBACOD_DEDUCAO"));
    const QString talao = r.campo(c("REOTALAO"));
    // In this form the number is shown for every row, those passed over below included. The other
    // form shows it after the value test, so just for the deductions that go on.
    if (regras.mostraMovimento)
        mostraDado(e, talao + u'-' + (codigo.isNull() ? QString() : codigo.toString()));
    if (codigo.isNull())
        return false;
    // The FUNDEB movements (the source's MBACOD_DEDUCAO is one), read once per writer.
    const QVariantList &m = e.procuraPorChave(
        QStringLiteral("SELECT MBACOD, MBACOD, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                       "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'X'"),
        {}, codigo);
    const Currency valor = m.isEmpty() ? Currency() : Currency::fromVariant(m[MbaValor]);
    // A movement that was not found counts as zero and leaves here too. Below this point m is
    // known to hold a row, which the direct read of m[MbaContaDebito] relies on.
    if (valor <= Currency())
        return false;
    if (!regras.mostraMovimento)
        mostraDado(e, talao);

    const QString classificacao = r.campo(c("ORCCLASSIFICACAO"));
    r.define(c("TR_CODIGO_RUBRICA"), classificacao.left(12));
    // The source leaves out null classifications but lets an empty text through. Such a row is
    // reported and still goes on to the budget look-up.
    if (classificacao.isEmpty())
        e.achado({Erro, c("Receita"), QStringLiteral("Orçamento"), QString(),
                  QStringLiteral("Talão dedução sem a conta dedutoura correspondente"), classificacao,
                  r.campo(c("REOCLASSIFICACAO")), linha});
    const QString detalhe = r.campo(c("ORC_DETALHE"));
    // A budget detail of exactly 15 characters takes the place of the deduction account's
    // classification in the look-up, split 12 and 3 as rubric and complement. Any other length is
    // ignored and the classification serves.
    const QString codigoReceita = detalhe.size() == 15 ? detalhe : classificacao;
    const QString colunasRE = QStringLiteral(
        "SELECT FIRST 1 RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, "
        "RE_CODIGO_RUBRICA FROM SIM_RE201 WHERE ");
    // A rubric can have several budget lines, one per source for instance. The order makes FIRST 1
    // pick the same line in every run.
    const QString ordemRE = QStringLiteral(
        " ORDER BY RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, "
        "RE_ESPECIFICA_FONTE");
    QVariantList orcamento =
        e.procura(colunasRE + QStringLiteral("RE_CODIGO_RUBRICA = :RUBRICA AND RE_CD_RUBRICA_COM = :COM AND "
                                             "RE_CODIGO_ORGAO = :ORGAO AND RE_CODIGO_UNIDADE = :UNIDADE")
                      + ordemRE,
                  {{QStringLiteral("RUBRICA"), codigoReceita.left(12)},
                   {QStringLiteral("COM"), codigoReceita.mid(12, 3)},
                   {QStringLiteral("ORGAO"), r.campo(c("ORCORGAO"))},
                   {QStringLiteral("UNIDADE"), r.campo(c("ORCUNIDADE"))}});
    // The second try drops organ and unit and goes back to the classification of the account, even
    // when the detail was used above. It compares rubric and complement joined as one text, so it
    // may find the line under another unit.
    if (orcamento.isEmpty() && regras.orcamentoPorClassificacao)
        orcamento = e.procura(colunasRE + QStringLiteral("RE_CODIGO_RUBRICA || RE_CD_RUBRICA_COM = :CLASSIFICACAO")
                                  + ordemRE,
                              {{QStringLiteral("CLASSIFICACAO"), classificacao}});
    // Same order as the select list in colunasRE, since the loop pairs them by index. With a
    // budget line all six come from it. Without one the first five become empty and the sixth,
    // TR_CODIGO_RUBRICA, keeps the 12 characters set from the classification above.
    const char *colunas[] = {"TR_CODIGO_ORGAO",     "TR_CODIGO_UNIDADE", "TR_GRUPO_FONTE",
                             "TR_ESPECIFICA_FONTE", "TR_CD_RUBRICA_COM", "TR_CODIGO_RUBRICA"};
    // Empty, not null: the key columns take no null.
    for (int i = 0; i < 6; ++i)
        if (!orcamento.isEmpty() || i < 5)
            r.define(c(colunas[i]), texto(orcamento, i).isNull() ? QStringLiteral("") : texto(orcamento, i));
    // The row is reported and still offered to the table. Organ and unit are blank in the
    // finding's key because no budget line supplied them.
    if (orcamento.isEmpty())
        e.achado({Erro, QStringLiteral("Talões"), QStringLiteral("Orçamento Receita"), QStringLiteral("Classificação"),
                  QStringLiteral("Classificação da receita não consta no orçamento"),
                  QStringLiteral(" -  - ") + r.text(c("TR_CODIGO_RUBRICA")), talao, linha});
    // Searches by the rubric, complement and source that the loop has just defined, so it has to
    // stay after it. The 2015 layout has no TR_COMP_FONTE column and switches this off.
    if (regras.complementoFonte)
        r.define(c("TR_COMP_FONTE"),
             complementoFonte(e, QStringLiteral("PRENATUREZARECEITA = :NATUREZA AND PREFONTERECURSO = :FONTE"),
                              {{QStringLiteral("NATUREZA"),
                                r.text(c("TR_CODIGO_RUBRICA")) + r.text(c("TR_CD_RUBRICA_COM"))},
                               {QStringLiteral("FONTE"),
                                r.text(c("TR_GRUPO_FONTE")) + r.text(c("TR_ESPECIFICA_FONTE"))}}));

    // The receipt's date raised to the competence's first day; the credit's not.
    const SimContexto &ctx = e.contexto();
    const int data = DataInteiraSim(r.valorCampo(c("REODATARECEITA")));
    const int primeiroDia = (ctx.anoCompetencia() + ctx.mesCompetencia() + QStringLiteral("01")).toInt();
    // The source filters by month and not by year, so an older date can come in. For competence
    // year 2018 and month 03, a receipt dated 20170315 goes out as 20180301 while its credit date
    // stays 20170315; one dated 20180312 is unchanged.
    r.define(c("TR_DATA_TALAO"), std::max(data, primeiroDia));
    r.define(c("TR_DATA_CREDITO"), data);
    // Negative, so that a movement of 200,00 lowers the total of TR_VALOR by 200,00.
    r.define(c("TR_VALOR"), QVariant::fromValue(-valor));
    defineContribuinte(e, r, regras.limiteNome);

    // The document comes straight from the FUNDEB movement. There is no 32-bit test as in
    // creditoDaReceita; the receipt number takes over only through the rule for fewer than 3
    // digits in NormalizaCreditoReceitaSim.
    CreditoReceitaSim credito;
    credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
    credito.tipo = texto(m, MbaTipDocumento);
    const QVariant debito = m[MbaContaDebito];
    defineConta(credito, ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(c("REOCODCONTA")), true));
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
    return true;
}

// Runs for every source row, in the source's order.
void posiciona(PosicaoTR &posicao, const RegistroSim &r)
{
    // Trace: three receipt rows get places 1, 2 and 3 and leave receitas at 3. Two deductions then
    // carry places 1 and 2 from the query, and both report LINHA 3. The zero-valued rows that
    // follow change the pass, so their places and LINHA start again at 1.
    const int passo = passoDe(r);
    if (passo == Deducoes) {
        posicao.passo = passo;
        posicao.ordem = int(r.valorCampo(QStringLiteral("ORDEM_PASSO")).toLongLong());
        posicao.linha = posicao.receitas;
        return;
    }
    // Rows of pass 3 are left out of this count, which stands for the month's receipts alone.
    if (passo == Receitas)
        ++posicao.receitas;
    posicao.ordem = passo == posicao.passo ? posicao.ordem + 1 : 1;
    posicao.passo = passo;
    posicao.linha = posicao.ordem;
}

bool calculaTR(ExecucaoRegistroSim &e, RegistroSim &r, PosicaoTR &posicao)
{
    // Has to run before anything can pass the row over, because a row that is not sent still takes
    // its place in the count.
    posiciona(posicao, r);
    const int passo = posicao.passo;
    // The status changes with the first row of a pass, so a pass without rows does not show. The
    // zero-valued pass repeats the text of the month's receipts.
    if (posicao.ordem == 1)
        e.contexto().status(passo == Deducoes ? QStringLiteral("Talões de Receita Orçamentária de deduções FUNDEB")
                                              : QStringLiteral("Talões de Receita Orçamentária Mês atual"));
    r.define(QStringLiteral("TR_HISTORICO"), HistoricoReceitaSim(r.campo(QStringLiteral("REOHISTORICO"))));
    if (passo == Deducoes)
        return calculaDeducao(e, r, posicao.linha);
    calculaSplit(e, r, posicao);
    return true;
}

// The findings of a refused row: organ, unit, rubric and source as it was to be stored.
std::optional<AchadoSim> recusaTR(const PosicaoTR &posicao, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem)
{
    // Reads the columns as they were about to be stored, not the source row, so the finding shows
    // the organ and unit that the rules chose, "AA" included.
    const auto v = [&](const char *coluna) { return TextoColunaSim(colunas, c(coluna)); };
    const bool deducao = posicao.passo == Deducoes;
    const int linha = posicao.linha;
    const QString talao = origem.text(c("REOTALAO"));
    const QString chave = v("TR_CODIGO_ORGAO") + QStringLiteral(" - ") + v("TR_CODIGO_UNIDADE") + QStringLiteral(" - ")
        + v("TR_CODIGO_RUBRICA");
    const RecusaSim recusa = ClassificaRecusaSim(mensagem);
    // The same refusal weighs differently by pass: a duplicate deduction is a warning, a duplicate
    // receipt split an error. The switch returns in each of its cases, so a deduction does not
    // reach the receipts' wording below.
    if (deducao) {
        switch (recusa) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("Talões"), QStringLiteral("Orçamento"), QString(),
                             QStringLiteral("Classificação da Receita não encontrado no Orçamento da Receita"), chave,
                             talao, linha};
        case RecusaSim::ChavePrimaria:
            return AchadoSim{Aviso, QStringLiteral("Talões"), QStringLiteral("Talões"), QString(),
                             QStringLiteral("Registro já Existe no Banco"), chave, talao, linha};
        case RecusaSim::Outra:
            return AchadoSim{Erro, QStringLiteral("Talões"), QStringLiteral("Talões"), QString(), mensagem, chave,
                             talao, linha};
        }
    }
    // The same three values as chave but with a double dash after the organ, as in "02 -- 05 - "
    // and the rubric. The duplicate and the general finding use this form.
    const QString unidade = v("TR_CODIGO_ORGAO") + QStringLiteral(" -- ") + v("TR_CODIGO_UNIDADE")
        + QStringLiteral(" - ") + v("TR_CODIGO_RUBRICA");
    switch (recusa) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{Erro, QStringLiteral("401-Talões"), QStringLiteral("Orçamento"), QString(),
                         QStringLiteral("Classificação da Receita não encontrado no Orçamento da Receita"),
                         chave + QStringLiteral(" - ") + v("TR_GRUPO_FONTE") + QStringLiteral(" - ")
                             + v("TR_ESPECIFICA_FONTE"),
                         talao, linha};
    case RecusaSim::ChavePrimaria:
        return AchadoSim{Erro, QStringLiteral("401-Talões"), QStringLiteral("Talões"), QString(),
                         QStringLiteral("Talão Duplicado"), unidade, talao, linha};
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{Erro, QStringLiteral("401-Talões"), QStringLiteral("Talões"), QString(), mensagem, unidade,
                     talao, linha};
}

// The accounting side: the governo's receipts of the month (or of the year up
// to it), less the FUNDEB deductions for the prefeitura's governo.
// In the older window: the receipts of the units not sent on their own, less
// every FUNDEB movement of the month (or of the year up to it).
std::vector<ConsultaSim> somasContabeisTR(const SimContexto &ctx, const QString &comparacao)
{
    // comparacao is set between the month and :MES, so "=" gives the month's sum and "<=" the sum
    // from January on. MES has to stay the first parameter, as the deductions' query below binds
    // p[0] alone.
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    const QString unidades = ctx.PorGoverno ? QStringLiteral("U.UNDSIMINDIVIDUAL = :GOV")
                                            : CondicaoUnidadeSim(ctx, QStringLiteral("U"));
    std::vector<ConsultaSim> somas{
        {QStringLiteral("SELECT SUM(R.REOVALOR) FROM RECEITA_ORC R JOIN UNIDADEORCAMENTARIA U ON "
                        "U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE WHERE ")
             + unidades + QStringLiteral(" AND EXTRACT(MONTH FROM R.REODATARECEITA) ") + comparacao
             + QStringLiteral(" :MES"),
         p}};
    // This query has no unit and does not name :GOV, so binding the full list would pass a
    // parameter that it lacks. Per governo just the positive movements count, as in
    // calculaDeducao, which passes over the others.
    if (!ctx.PorGoverno || ctx.TipoGovernoSim == 1)
        somas.push_back({QStringLiteral("SELECT SUM(MBAVALOR) FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'X' AND ")
                             + (ctx.PorGoverno ? QStringLiteral("MBAVALOR > 0 AND ") : QString())
                             + QStringLiteral("EXTRACT(MONTH FROM MBADATALANCA) ") + comparacao
                             + QStringLiteral(" :MES"),
                         {p[0]}});
    return somas;
}

// The kind's columns that every form fills: the code and municipality to the send type.
std::vector<ElementoSim> elementosTR()
{
    // The layouts append their own columns after these. The columns made with calculado wait for a
    // define in the row's rules, while the receipt number, the exercise and the reference come
    // ready from the source or the context.
    std::vector<ElementoSim> elementos = elemento::cabecalho(c("TR"), c("401"));
    elementos.push_back(elemento::gravado(elemento::exercicio(c("TR_EXERCICIO"))));
    for (const char *coluna : {"TR_CODIGO_ORGAO", "TR_CODIGO_UNIDADE", "TR_CODIGO_RUBRICA"})
        elementos.push_back(calculado(c(coluna)));
    // Copied from REOTALAO without any rule, so the credit rules can read it from the row for
    // their findings and as the fallback document.
    elementos.push_back(elemento::gravado(elemento::texto(c("TR_NUMERO_TALAO"), c("REOTALAO"))));
    elementos.push_back(calculado(c("TR_DATA_TALAO")));
    elementos.push_back(elemento::gravado(elemento::anoMes(c("TR_DATA_REFERENCIA"))));
    for (const char *coluna : {"TR_VALOR", "TR_HISTORICO", "TR_TIPO_DOC_CREDOR", "TR_DOC_CREDOR", "TR_NOME_CREDOR",
                               "TR_NUM_BANCO", "TR_NUM_AGENCIA", "TR_NUM_CONTA", "TR_NUM_DOC_CREDITO",
                               "TR_DATA_CREDITO", "TR_TIPO_DOC_CREDITO"})
        elementos.push_back(calculado(c(coluna)));
    elementos.push_back(elemento::competencia(c("TR_COMPETENCIA")));
    // Read from the context for each row, not when the description is built. The 2015 to 2017
    // writer relies on this, as its aoIniciar changes the context's send type after the
    // description exists.
    elementos.push_back(elemento::gravado(elemento::texto(
        c("TPENVIO"), [](ExecucaoRegistroSim &e, const RegistroSim &) { return QVariant(e.contexto().TipoEnvioSim); })));
    return elementos;
}

DescricaoRegistroSim descricaoBaseTR()
{
    // Common ground of the per-governo writer and of the ones before 2015 and from 2015 to 2017.
    // The two older ones replace block, order and title; the 2009 layout builds its description on
    // its own.
    DescricaoRegistroSim d;
    d.arquivo = {c("401"), c("TR"), c("DCR"), QStringLiteral("Talões de Receita Orçamentária"), c("R"), c("1")};
    d.passo = c("15/57");
    d.tabela = c("SIM_TR401");
    d.colunaCompetencia = c("TR_COMPETENCIA");
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    d.elementos = elementosTR();
    return d;
}

DescricaoRegistroSim descricaoTR401()
{
    // Adds the source columns, the complement and the governo to the common columns, and ties the
    // callbacks to one PosicaoTR. Each row goes through verifica, which sets the position that
    // recusaDetalhada later uses to word a refusal of that same row.
    DescricaoRegistroSim d = descricaoBaseTR();
    d.titulo = QStringLiteral("Talões de Receita Orçamentária Mês atual");
    d.leituraPorGoverno = true;
    d.origem = origemTR;
    d.contagem = contagemTR;
    for (const char *coluna : {"TR_GRUPO_FONTE", "TR_ESPECIFICA_FONTE", "TR_CD_RUBRICA_COM", "TR_COMP_FONTE"})
        d.elementos.push_back(calculado(c(coluna)));
    d.elementos.push_back(elemento::governo());
    // Held by shared_ptr because several callbacks need the same object after this function has
    // returned. The description is kept as a static one, so the state also outlives a run.
    auto posicao = std::make_shared<PosicaoTR>();
    // The reset clears the counts and the cached budget answers; without it a later run would
    // start with old places and with answers from before SIM_RE201 changed.
    d.aoIniciar = [posicao](ExecucaoRegistroSim &e) {
        *posicao = {};
        // A câmara reads no receipt splits here, so its run leaves the split table untouched.
        if (!camara(e.contexto()))
            apagaFontesZeradas(e);
        // Read meanwhile elsewhere: the receipts' rules need them from the first row.
        for (const QString *sql : {&debitosDasReceitas, &primeirosMovimentosDasReceitas})
            e.antecipaProcuraPorChave(*sql, {});
    };
    d.verifica = [posicao](ExecucaoRegistroSim &e, RegistroSim &r) { return calculaTR(e, r, *posicao); };
    d.recusaDetalhada = [posicao](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem, int) { return recusaTR(*posicao, origem, colunas, mensagem); };
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaTaloesReceitaSim(r, LayoutLinhaReceitaSimDe(e.contexto()), linha);
    };
    d.colunasSomatorio = {c("TR_VALOR")};
    ComparaContabilSim(d, somasContabeisTR, [](const SimContexto &ctx) {
        return SomaSimReceitaSim(ctx, QStringLiteral("SIM_TR401"), QStringLiteral("TR_VALOR"), QStringLiteral("TR_COMPETENCIA"));
    });
    // A câmara's governo sends nothing: its deduction rows stay in the history.
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return camara(e.contexto()); };
    // The context outlives this writer, so the collected lines are emptied as well as the file
    // being held back.
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (camara(e.contexto()))
            e.contexto().LinhasArquivoSim.clear();
    };
    return d;
}

// --- the 2009 layout ----------------------------------------------------------

// The credit of a 2009 receipt: by its payment, its payment of remains to pay
// or its own bank movements (the value check and the missing movement
// reported), then reduced to the file's rules.
void credito2009(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Differs from creditoDaReceita in four ways: no extra-budget link, the digit joined after the
    // clean-up, the bank kept without an agency, and findings without a LINHA.
    const QString talao = r.campo(c("REOTALAO"));
    CreditoReceitaSim credito;
    bool porPagamento = false;
    // The payment is tried before the remains, and the break lets the first link of 1 or more
    // decide. A receipt with both set uses MBAPAGAMENTO.
    for (const auto &[campoReceita, campoMovimento] :
         {std::pair{"REOPAGAMENTO", "MBAPAGAMENTO"}, std::pair{"REORPPAGAMENTO", "MBARPPAGAMENTO"}})
        if (r.valorCampo(c(campoReceita)).toLongLong() >= 1) {
            const QVariantList &m = movimento(e, c(campoMovimento), r.valorCampo(c(campoReceita)));
            // Just the number is cleaned here. "12-3" with digit "X" gives "123X", which is no
            // integer, so the receipt number replaces it; with digit "4" it gives "1234", which is
            // kept.
            credito.documento = SoNumeros(texto(m, MbaNumDocumento)) + texto(m, MbaDigito);
            credito.tipo = texto(m, MbaTipDocumento);
            if (m.isEmpty() || !DocumentoCreditoValidoSim(credito.documento)) {
                credito.documento = talao;
                credito.tipo = QStringLiteral("2");
            }
            // With false the bank's own number is kept when the account has no agency row.
            defineConta(credito, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[MbaContaCredito], false));
            porPagamento = true;
            break;
        }
    if (!porPagamento) {
        const QVariant receita = r.valorCampo(c("REOCOD"));
        const Currency lancado = debitosDaReceita(e, receita);
        const Currency valorTalao = Currency::fromVariant(r.valorCampo(c("REOVALOR")));
        // Same comparison by formatted text as in the later layouts, but here the source has one
        // row per receipt, so a difference is reported once.
        if (valorTalao.formatBr() != lancado.formatBr())
            e.achado({Erro, QStringLiteral("Receita Orçamentária"), QString(), QStringLiteral("Lançamento Financeiro"),
                      QStringLiteral("Valor do Talão (") + valorTalao.formatBr()
                          + QStringLiteral(") difere do lançamento Financeiro"),
                      lancado.formatBr(), talao, std::nullopt});
        const QVariantList &m = primeiroMovimentoDaReceita(e, receita);
        if (m.isEmpty())
            e.achado({Erro, QStringLiteral("Receita Orçamentária"), QString(), QStringLiteral("Lançamento Financeiro"),
                      QStringLiteral("Talao sem lançamento Financeiro"), QString(), talao, std::nullopt});
        // A letter used as digit survives this line and is removed by NormalizaCreditoReceitaSim,
        // which also puts in the receipt number when fewer than 3 digits remain.
        credito.documento = SoNumeros(texto(m, MbaNumDocumento)) + texto(m, MbaDigito);
        credito.tipo = texto(m, MbaTipDocumento);
        const QVariant debito = m.isEmpty() ? QVariant() : m[MbaContaDebito];
        defineConta(credito,
                    ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(c("REOCODCONTA")), false));
    }
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
}

// The rubric of the layouts before 2015 (TR_CODIGO_RUBRICA, RE_CODIGO_RUBRICA).
constexpr int TamanhoRubricaAnterior = 12;

// A classification longer than the rubric can be neither staged nor given a
// budget line: the receipt is reported, as a refused one, and not sent.
bool rubricaCabeAnterior(ExecucaoRegistroSim &e, const RegistroSim &r, const QString &classificacao,
                         const QString &tabela, std::optional<int> linha)
{
    // A classification of 12 characters passes and one of 13 is reported. Callers test this before
    // their budget look-ups and before defining the rubric.
    if (classificacao.size() <= TamanhoRubricaAnterior)
        return true;
    e.achado({Erro, tabela, QStringLiteral("Talões"), QString(),
              QStringLiteral("Classificação da Receita %1 maior que a Rubrica (%2 caracteres)")
                  .arg(classificacao)
                  .arg(TamanhoRubricaAnterior),
              QStringLiteral(" -  - ") + classificacao, r.campo(c("REOTALAO")), linha});
    return false;
}

// The receipt numbers staged in any competence.
std::shared_ptr<NumerosEnviadosSim> taloesEnviados2009()
{
    // The join starts from the numbers of the month's own receipts, so the set holds what this run
    // can ask about, however many numbers SIM_TR401 has gathered.
    return std::make_shared<NumerosEnviadosSim>(
        QStringLiteral("SELECT DISTINCT T.TR_NUMERO_TALAO FROM (SELECT DISTINCT REOTALAO FROM RECEITA_ORC WHERE "
                       "EXTRACT(MONTH FROM REODATARECEITA) = :MES) R JOIN SIM_TR401 T ON T.TR_NUMERO_TALAO = R.REOTALAO"),
        c("SIM_TR401"), c("TR_NUMERO_TALAO"));
}

bool calcula2009(ExecucaoRegistroSim &e, RegistroSim &r, const NumerosEnviadosSim &enviados)
{
    // A receipt number staged in any competence is passed over before any look-up.
    const QString talao = r.campo(c("REOTALAO"));
    // The classification is shown even for a receipt about to be passed over; the number follows
    // only for one that goes on.
    mostraDado(e, r.campo(c("REOCLASSIFICACAO")));
    if (enviados.enviado(e, r.valorCampo(c("REOTALAO"))))
        return false;
    mostraDado(e, talao);
    // TR_CODIGO_RUBRICA takes the whole classification in this layout, with no cut to 12
    // characters, so one that is too long has to stop here.
    if (!rubricaCabeAnterior(e, r, r.campo(c("REOCLASSIFICACAO")), QStringLiteral("Talões"), std::nullopt))
        return false;
    // The unit of the first budget line staged for the classification.
    const QVariantList &linha = e.procura(
        QStringLiteral("SELECT FIRST 1 RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE FROM SIM_RE201 WHERE RE_CODIGO_RUBRICA = CAST(:R AS VARCHAR(20)) "
                       "ORDER BY RE_COMPETENCIA, RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE"),
        {{c("R"), r.valorCampo(c("REOCLASSIFICACAO"))}});
    // Without a budget line both texts are null and the row is still offered to the table. A
    // refusal for that reason comes back through recusaTalao.
    r.define(c("TR_CODIGO_ORGAO"), texto(linha, 0));
    r.define(c("TR_CODIGO_UNIDADE"), texto(linha, 1));
    defineContribuinte(e, r);
    credito2009(e, r);
    return true;
}

// A refused receipt: its classification missing from the revenue budget, a
// number already staged (passed over) or the database's own message.
std::optional<AchadoSim> recusaTalao(const platform::Query &origem, const ColunasSim &colunas, const QString &mensagem,
                                     const QString &tabela, std::optional<int> linhaLog)
{
    const auto v = [&](const char *coluna) { return TextoColunaSim(colunas, c(coluna)); };
    const QString chave = v("TR_CODIGO_ORGAO") + QStringLiteral(" - ") + v("TR_CODIGO_UNIDADE") + QStringLiteral(" - ")
        + v("TR_CODIGO_RUBRICA");
    const QString talao = origem.text(c("REOTALAO"));
    // std::nullopt means that there is nothing to log. A duplicate is dropped silently here
    // because this layout counts a number already staged as sent, not as an error.
    switch (ClassificaRecusaSim(mensagem)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{Erro, tabela, QStringLiteral("Orçamento"), QString(),
                         QStringLiteral("Classificação da Receita não encontrado no Orçamento da Receita"), chave,
                         talao, linhaLog};
    case RecusaSim::ChavePrimaria:
        return std::nullopt;
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{Erro, tabela, QStringLiteral("Talões"), QString(), mensagem, chave, talao, linhaLog};
}

DescricaoRegistroSim descricaoTR2009()
{
    // Stages one row per receipt with its whole REOVALOR, without source splits or deductions. The
    // number set is loaded in aoIniciar, asked in verifica and extended in gravado, so it follows
    // the table as the run fills it.
    DescricaoRegistroSim d;
    d.arquivo = {c("401"), c("TR"), c("DCR"), QStringLiteral("Talões de Receita Orçamentária"), c("B"), c("23")};
    d.titulo = QStringLiteral("Talões de Receita Orçamentária");
    d.passo = c("15/57");
    d.tabela = c("SIM_TR401");
    d.colunaCompetencia = c("TR_COMPETENCIA");
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    // The câmara sends no receipts: the step only shows itself.
    d.origem = [](const SimContexto &ctx) {
        // For a câmara :CAMARA is bound to 1, the condition becomes 1 = 0 and the query returns no
        // row. The text is the same for every entity.
        return ConsultaSim{QStringLiteral("SELECT R.* FROM RECEITA_ORC R WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = "
                                          ":MES AND :CAMARA = 0 ORDER BY R.REOCOD"),
                           {{c("MES"), ctx.mesCompetencia().toInt()}, {c("CAMARA"), camara(ctx) ? 1 : 0}}};
    };
    d.elementos = elemento::cabecalho(c("TR"), c("401"));
    // Taken by value because the elements of a braced list are const: the copy can then be moved
    // into the description.
    for (ElementoSim e :
         {elemento::exercicio(c("TR_EXERCICIO")), calculado(c("TR_CODIGO_ORGAO")), calculado(c("TR_CODIGO_UNIDADE")),
          elemento::texto(c("TR_CODIGO_RUBRICA"), c("REOCLASSIFICACAO")),
          elemento::texto(c("TR_NUMERO_TALAO"), c("REOTALAO")), elemento::data(c("TR_DATA_TALAO"), c("REODATARECEITA")),
          elemento::anoMes(c("TR_DATA_REFERENCIA")), elemento::valor(c("TR_VALOR"), c("REOVALOR")),
          elemento::texto(c("TR_HISTORICO"),
                          [](ExecucaoRegistroSim &, const RegistroSim &r) {
                              return QVariant(HistoricoReceitaSim(r.campo(c("REOHISTORICO"))));
                          }),
          calculado(c("TR_TIPO_DOC_CREDOR")), calculado(c("TR_DOC_CREDOR")), calculado(c("TR_NOME_CREDOR")),
          calculado(c("TR_NUM_BANCO")), calculado(c("TR_NUM_AGENCIA")), calculado(c("TR_NUM_CONTA")),
          calculado(c("TR_NUM_DOC_CREDITO")), elemento::data(c("TR_DATA_CREDITO"), c("REODATARECEITA")),
          calculado(c("TR_TIPO_DOC_CREDITO")), elemento::competencia(c("TR_COMPETENCIA")),
          // The window's send type, which the month sums of the revenue balance select.
          elemento::texto(c("TPENVIO"),
                          [](ExecucaoRegistroSim &e, const RegistroSim &) { return QVariant(e.contexto().TipoEnvioSim); })})
        d.elementos.push_back(elemento::gravado(std::move(e)));
    auto enviados = taloesEnviados2009();
    d.aoIniciar = [enviados](ExecucaoRegistroSim &e) { enviados->le(e); };
    d.verifica = [enviados](ExecucaoRegistroSim &e, RegistroSim &r) { return calcula2009(e, r, *enviados); };
    // Runs for a stored row, so a receipt that the table refused does not block a later one with
    // the same number.
    d.gravado = [enviados](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &colunas) {
        enviados->gravado(TextoColunaSim(colunas, c("TR_NUMERO_TALAO")));
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                           const QString &mensagem, int) {
        return recusaTalao(origem, colunas, mensagem, QStringLiteral("Talões"), std::nullopt);
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaTaloesReceitaSim(r, LayoutLinhaReceitaAnterior2015(), linha);
    };
    d.colunasSomatorio = {c("TR_VALOR")};
    return d;
}

// --- older window, competences before 2015 ---------------------------------------

// The writer's state over one run: the pass and LINHA of the row in hand, the
// receipt numbers the table holds, and the budget lines by rubric.
struct EstadoTRAnterior {
    // Read by the gravado and refusal callbacks, which get no pass of their own. It starts at 0 so
    // that the first deduction is seen as a change of pass.
    int passo = 0;
    int receitas = 0;   // receipts of pass 1 so far (LINHA of pass 2 once it is over)
    int linha = 0;
    // Tested in pass 1 alone. It starts with the numbers already in the table and grows with each
    // receipt stored in the run.
    QSet<QString> enviados;
    // The first SIM_RE201 line of a rubric (organ, unit), std::nullopt when none.
    QHash<QString, std::optional<std::pair<QString, QString>>> orcamentos;
};

// Every receipt of the competence's month (whatever its year) and, for the
// month's receipts of a nature whose budget lines have classified accounts,
// one row per such account with the receipt's first FUNDEB movement.
ConsultaSim origemTRAnterior(const SimContexto &ctx)
{
    // The "R." prefix matters: the second select reuses this list with "R.REO" replaced by
    // "L.REO", because there R is the budget line and L the receipt. A column written without that
    // prefix would be left pointing at the wrong table.
    const QString colunasReceita = QStringLiteral(
        "R.REOCOD, R.REOTALAO, R.REODATARECEITA, R.REOVALOR, R.REOHISTORICO, R.REOPESSOA, R.REOORGAO, R.REOUNIDADE, "
        "R.REOCLASSIFICACAO, R.REOPAGAMENTO, R.REORPPAGAMENTO, R.REOCODCONTA, ");
    QString sql =
        QStringLiteral("SELECT 1 AS PASSO, ") + colunasReceita
        + QStringLiteral("CAST(NULL AS VARCHAR(20)) AS ORCCLASSIFICACAO, CAST(NULL AS INTEGER) AS MBACOD_DEDUCAO, "
                         "CAST(NULL AS VARCHAR(10)) AS UNDTIPOUNIDADEADM, CAST(NULL AS INTEGER) AS ORCCOD, "
                         "CAST(NULL AS INTEGER) AS ORCCONTA FROM RECEITA_ORC R "
                         "WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = :MES");
    // For a câmara the receipts' select is wrapped in a false condition. The columns remain, so
    // the ORDER BY below stays valid while no row comes.
    if (!camara(ctx))
        sql += QStringLiteral(" UNION ALL SELECT 2 AS PASSO, ") + QString(colunasReceita).replace(QStringLiteral("R.REO"), QStringLiteral("L.REO"))
            + QStringLiteral("O.ORCCLASSIFICACAO, (SELECT FIRST 1 M.MBACOD FROM MOV_BANCO M WHERE "
                             "M.MBACODRECEITAORC = L.REOCOD AND M.MBASUBTIPOLANC = 'X' ORDER BY M.MBACOD), "
                             "U.UNDTIPOUNIDADEADM, R.ORCCOD, O.ORCCONTA "
                             "FROM ORCAMENTORECEITA R JOIN ORCAMENTORECEITACONTA O ON O.ORCORCAMENTORECEITA = R.ORCCOD "
                             "JOIN RECEITA_ORC L ON L.REOCLASSIFICACAO = R.ORCNATUREZARECEITA "
                             "LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = L.REOORGAO AND "
                             "U.UNDCODIGO = L.REOUNIDADE "
                             "WHERE EXTRACT(MONTH FROM L.REODATARECEITA) = :MES AND O.ORCCLASSIFICACAO IS NOT NULL");
    else
        sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") NENHUMA WHERE 1 = 0");
    // Position 2 is REOCOD, 17 ORCCOD, 18 ORCCONTA and 14 ORCCLASSIFICACAO. Pass 1 has to be read
    // to its end before pass 2, since the deductions report the receipt count as their LINHA.
    return {sql + QStringLiteral(" ORDER BY 1, 2, 17, 18, 14"), {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// The organ and unit of a rubric's first budget line.
std::optional<std::pair<QString, QString>> orcamentoAnterior(ExecucaoRegistroSim &e, EstadoTRAnterior &estado,
                                                              const QString &rubrica)
{
    // A stored std::nullopt means that the rubric was looked up and has no line, which differs
    // from a rubric not yet asked for. acrescentaOrcamentoDeducao replaces that entry when it adds
    // the line.
    const auto achado = estado.orcamentos.constFind(rubrica);
    if (achado != estado.orcamentos.cend())
        return *achado;
    const QVariantList &l = e.procura(
        QStringLiteral("SELECT FIRST 1 RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE FROM SIM_RE201 WHERE RE_CODIGO_RUBRICA = "
                       "CAST(:RUBRICA AS VARCHAR(20)) ORDER BY RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, "
                       "RE_ESPECIFICA_FONTE"),
        {{QStringLiteral("RUBRICA"), rubrica}});
    std::optional<std::pair<QString, QString>> orcamento;
    if (!l.isEmpty())
        orcamento = std::pair{texto(l, 0), texto(l, 1)};
    estado.orcamentos.insert(rubrica, orcamento);
    return orcamento;
}

// The FUNDEB deduction line a deduction's classification lacks, under the
// receipt's organ and unit ("AA" for a unit of administrative type "00").
std::pair<QString, QString> acrescentaOrcamentoDeducao(ExecucaoRegistroSim &e, EstadoTRAnterior &estado,
                                                       const RegistroSim &r, const QString &rubrica)
{
    // An organ 02 and unit 05 of type "00" give a line under AA/AA; with any other type, or none,
    // the line goes under 02/05.
    const bool administrativa = r.campo(c("UNDTIPOUNIDADEADM")) == QLatin1String("00");
    const std::pair<QString, QString> orcamento{administrativa ? c("AA") : r.campo(c("REOORGAO")),
                                                administrativa ? c("AA") : r.campo(c("REOUNIDADE"))};
    const SimContexto &ctx = e.contexto();
    // The forecast is 0, as the line exists so that the deduction has a budget line to refer to.
    // The exercise is the year followed by "00", so 2013 gives 201300. Source and complement
    // columns are left out of the insert.
    e.preparada(QStringLiteral("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, "
                               "RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_DESCRICAO, RE_PREVISAO, "
                               "RE_COMPETENCIA, TPENVIO) VALUES ('201', :MUNICIPIO, :EXERCICIO, :ORGAO, :UNIDADE, "
                               ":RUBRICA, 'Receita Dedutora FUNDEB', 0, :COMPETENCIA, '')"))
        .bind({{QStringLiteral("MUNICIPIO"), ctx.CodigoMunicipio},
               {QStringLiteral("EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00")},
               {QStringLiteral("ORGAO"), orcamento.first},
               {QStringLiteral("UNIDADE"), orcamento.second},
               {QStringLiteral("RUBRICA"), rubrica},
               {QStringLiteral("COMPETENCIA"), ctx.Competencia}})
        .exec();
    // Replaces the std::nullopt remembered for this rubric. Without it the next deduction of the
    // same rubric would insert the line a second time.
    estado.orcamentos.insert(rubrica, orcamento);
    return orcamento;
}

void defineOrcamento(RegistroSim &r, const std::optional<std::pair<QString, QString>> &orcamento)
{
    // Null texts when there is no line. This concerns the receipts of pass 1, since a deduction
    // adds the line that it lacks.
    r.define(c("TR_CODIGO_ORGAO"), orcamento ? orcamento->first : QString());
    r.define(c("TR_CODIGO_UNIDADE"), orcamento ? orcamento->second : QString());
}

// What both passes take from the receipt: number shown, history, taxpayer, dates.
void comunsAnterior(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // Called after the tests that pass a row over without findings, so numbers already sent and
    // deductions without a movement are not shown.
    mostraDado(e, r.campo(c("REOTALAO")));
    r.define(c("TR_HISTORICO"), HistoricoReceitaSim(r.campo(c("REOHISTORICO"))));
    defineContribuinte(e, r, 0);
    // Both dates stay as the receipt has them; the raising to the competence's month is done in
    // the later layouts only.
    const int data = DataInteiraSim(r.valorCampo(c("REODATARECEITA")));
    r.define(c("TR_DATA_TALAO"), data);
    r.define(c("TR_DATA_CREDITO"), data);
}

// A receipt of the month (pass 1): false for one whose number was sent
// before, or of value 0 or less.
bool calculaReceitaAnterior(ExecucaoRegistroSim &e, RegistroSim &r, EstadoTRAnterior &estado)
{
    // Counted before any test, so LINHA is the receipt's place among all rows of pass 1, not among
    // those sent.
    estado.linha = ++estado.receitas;
    const QString talao = r.campo(c("REOTALAO"));
    // Comes before the rules, so a receipt already sent raises no findings about its
    // classification or its movements again.
    if (estado.enviados.contains(talao))
        return false;
    const QString classificacao = r.campo(c("REOCLASSIFICACAO"));
    if (!rubricaCabeAnterior(e, r, classificacao, QStringLiteral("401-Talões"), estado.linha))
        return false;
    comunsAnterior(e, r);
    defineOrcamento(r, orcamentoAnterior(e, estado, classificacao));
    r.define(c("TR_CODIGO_RUBRICA"), classificacao);
    const Currency valor = Currency::fromVariant(r.valorCampo(c("REOVALOR")));
    r.define(c("TR_VALOR"), QVariant::fromValue(valor));
    // Both findings are errors in this layout. The false turns off the extra-budget link.
    CreditoReceitaSim credito = creditoDaReceita(e, r, {false, Erro, Erro, estado.linha});
    NormalizaCreditoReceitaSim(credito, r.text(c("TR_NUMERO_TALAO")));
    defineCredito(r, credito);
    // Tested at the very end, so a receipt of value 0 is passed over after its credit findings
    // have been reported.
    return valor > Currency();
}

// A FUNDEB deduction (pass 2): false without a deduction movement of positive value.
bool calculaDeducaoAnterior(ExecucaoRegistroSim &e, RegistroSim &r, EstadoTRAnterior &estado)
{
    // With 40 receipts read in pass 1, every deduction's findings carry LINHA 40.
    estado.linha = estado.receitas;
    const QVariant codigo = r.valorCampo(c("MBACOD_DEDUCAO"));
    if (codigo.isNull())
        return false;
    // The FUNDEB movements (the source's MBACOD_DEDUCAO is one), read once per writer.
    const QVariantList &m = e.procuraPorChave(
        QStringLiteral("SELECT MBACOD, MBACOD, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                       "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'X'"),
        {}, codigo);
    const Currency valor = m.isEmpty() ? Currency() : Currency::fromVariant(m[MbaValor]);
    // Also guards the reads below: an empty m counts as zero and does not get past this line.
    if (valor <= Currency())
        return false;
    const QString classificacao = r.campo(c("ORCCLASSIFICACAO"));
    if (!rubricaCabeAnterior(e, r, classificacao, QStringLiteral("Talões"), estado.linha))
        return false;
    comunsAnterior(e, r);
    if (classificacao.isEmpty())
        e.achado({Erro, c("Receita"), QStringLiteral("Orçamento"), QString(),
                  QStringLiteral("Talão dedução sem a conta dedutoura correspondente"), classificacao,
                  r.campo(c("REOCLASSIFICACAO")), estado.linha});
    // The budget line has to exist before the receipt row is stored, because SIM_TR401 refuses a
    // classification that the revenue budget lacks. Hence the line is added here, inside the row's
    // rules, and not at the end of the run.
    std::optional<std::pair<QString, QString>> orcamento = orcamentoAnterior(e, estado, classificacao);
    if (!orcamento)
        orcamento = acrescentaOrcamentoDeducao(e, estado, r, classificacao);
    defineOrcamento(r, orcamento);
    r.define(c("TR_CODIGO_RUBRICA"), classificacao);
    // Staged below zero, so it reduces the competence's sum in somaTaloesDaCompetencia.
    r.define(c("TR_VALOR"), QVariant::fromValue(-valor));
    CreditoReceitaSim credito;
    credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
    credito.tipo = texto(m, MbaTipDocumento);
    const QVariant debito = m[MbaContaDebito];
    defineConta(credito, ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(c("REOCODCONTA")), true));
    NormalizaCreditoReceitaSim(credito, r.text(c("TR_NUMERO_TALAO")));
    defineCredito(r, credito);
    return true;
}

bool calculaTRAnterior(ExecucaoRegistroSim &e, RegistroSim &r, EstadoTRAnterior &estado)
{
    const int passo = passoDe(r);
    // Compared with the pass of the previous row, so the status changes once, at the first
    // deduction. The assignment below has to come after this test.
    if (passo == Deducoes && estado.passo != Deducoes)
        e.contexto().status(QStringLiteral("Talões de Receita Orçamentária de deduções de pagamento"));
    estado.passo = passo;
    return passo == Deducoes ? calculaDeducaoAnterior(e, r, estado) : calculaReceitaAnterior(e, r, estado);
}

std::optional<AchadoSim> recusaTRAnterior(const EstadoTRAnterior &estado, const platform::Query &origem,
                                          const ColunasSim &colunas, const QString &mensagem)
{
    // The LINHA and the table name come from the state left by verifica for this row, since the
    // refusal itself says nothing of the pass.
    return recusaTalao(origem, colunas, mensagem,
                       estado.passo == Deducoes ? QStringLiteral("Talões") : QStringLiteral("401-Talões"), estado.linha);
}

// The competence's rows of every send type.
Currency somaTaloesDaCompetencia(ExecucaoRegistroSim &e)
{
    const QVariantList &s =
        e.procura(QStringLiteral("SELECT SUM(TR_VALOR) FROM SIM_TR401 WHERE TR_COMPETENCIA = :COMPETENCIA"),
                  {{QStringLiteral("COMPETENCIA"), e.contexto().Competencia}});
    return s.isEmpty() ? Currency() : Currency::fromVariant(s[0]);
}

DescricaoRegistroSim descricaoTR401Anterior(const QString &tipoEnvio)
{
    // Takes the send type of the lines to read back from the caller, while TPENVIO on the staged
    // rows comes from the context. Unlike the 2009 layout it adds deductions, and it sums the file
    // from the table and not from the rows written.
    DescricaoRegistroSim d = descricaoBaseTR();
    d.arquivo.bloco = c("B");
    d.arquivo.ordem = c("23");
    d.titulo = QStringLiteral("Talões de Receita Orçamentária");
    d.leituraEnvio = tipoEnvio;
    d.origem = origemTRAnterior;
    // The description is built anew for each run and so is this state; the callbacks keep it alive
    // through their copies of the pointer.
    auto estado = std::make_shared<EstadoTRAnterior>();
    d.aoIniciar = [estado](ExecucaoRegistroSim &e) {
        *estado = {};
        // The receipt numbers sent under any competence and send type.
        auto q = e.banco().query(QStringLiteral("SELECT DISTINCT TR_NUMERO_TALAO FROM SIM_TR401"));
        q.exec();
        while (q.next())
            estado->enviados.insert(q.text(c("TR_NUMERO_TALAO")));
    };
    d.verifica = [estado](ExecucaoRegistroSim &e, RegistroSim &r) { return calculaTRAnterior(e, r, *estado); };
    d.gravado = [estado](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &colunas) {
        // A stored receipt marks its number, so the same number later in the run is passed over.
        // Deductions carry the number of their receipt and are not tested against the set, so they
        // leave it alone.
        if (estado->passo != Deducoes)
            estado->enviados.insert(TextoColunaSim(colunas, c("TR_NUMERO_TALAO")));
    };
    d.recusaDetalhada = [estado](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                 const QString &mensagem, int) {
        return recusaTRAnterior(*estado, origem, colunas, mensagem);
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaTaloesReceitaSim(r, LayoutLinhaReceitaAnterior2015(), linha);
    };
    d.somatorioArquivo = somaTaloesDaCompetencia;
    // A câmara writes nothing.
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return camara(e.contexto()); };
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (camara(e.contexto()))
            e.contexto().LinhasArquivoSim.clear();
    };
    return d;
}

// --- older window, competences 2015 to 2017 ----------------------------------------

// The writer's state over one run: the pass and LINHA of the row in hand and
// the send type the run had when the writer started (the deductions').
struct EstadoTR2015 {
    int passo = 0;
    int receitas = 0;
    int linha = 0;
    // Needed because aoIniciar changes the context's send type, and the deductions still have to
    // be staged with the former one.
    QString envioInicial;
};
// The numbers are the reverse of Passo: here 1 is a deduction and 2 a receipt, so the constants of
// the two enums cannot be exchanged. recusaTR2015 translates between them before it calls
// recusaTR.
enum Passo2015 { Deducoes2015 = 1, Receitas2015 = 2 };

// The prefeitura's deductions first: every classified account of the budget
// line of each receipt of the month, with the receipt's first FUNDEB movement;
// then every source split of the month's receipts once per budget line of
// their nature, whatever the unit (none for a câmara).
ConsultaSim origemTR2015(const SimContexto &ctx)
{
    const QString colunasReceita = QStringLiteral(
        "R.REOCOD, R.REOTALAO, R.REODATARECEITA, R.REOVALOR, R.REOHISTORICO, R.REOPESSOA, R.REOORGAO, R.REOUNIDADE, "
        "R.REOCLASSIFICACAO, R.REOORCAMENTORECEITA, R.REOPAGAMENTO, R.REORPPAGAMENTO, R.REOMOVIMENTOEXTRA, "
        "R.REOCODCONTA, ");
    // The two selects need the same columns in the same order. The positions in the ORDER BY below
    // are 2 REOCOD, 23 ROFCOD, 24 ORCCOD, 25 ORCCONTA and 20 ORCCLASSIFICACAO, so a new column
    // belongs at the end of both lists.
    QStringList partes;
    // The deductions are joined through REOORCAMENTORECEITA, the receipt's own budget line, so a
    // receipt without that link yields no deduction.
    if (ctx.TipoEntidadeSim == 1)
        partes << QStringLiteral("SELECT 1 AS PASSO, ") + QString(colunasReceita).replace(QStringLiteral("R.REO"), QStringLiteral("L.REO"))
                      + QStringLiteral(
                          "CAST(NULL AS VARCHAR(10)) AS ROFFONTE, CAST(NULL AS NUMERIC(18,2)) AS ROFVALOR, "
                          "O.ORCORGAO, O.ORCUNIDADE, C.ORCCLASSIFICACAO, O.ORC_DETALHE, "
                          "(SELECT FIRST 1 M.MBACOD FROM MOV_BANCO M WHERE M.MBACODRECEITAORC = L.REOCOD AND "
                          "M.MBASUBTIPOLANC = 'X' ORDER BY M.MBACOD) AS MBACOD_DEDUCAO, CAST(NULL AS INTEGER) AS ROFCOD, "
                          "O.ORCCOD, C.ORCCONTA "
                          "FROM ORCAMENTORECEITA O JOIN ORCAMENTORECEITACONTA C ON C.ORCORCAMENTORECEITA = O.ORCCOD "
                          "JOIN RECEITA_ORC L ON L.REOORCAMENTORECEITA = O.ORCCOD "
                          "WHERE EXTRACT(MONTH FROM L.REODATARECEITA) = :MES AND C.ORCCLASSIFICACAO IS NOT NULL");
    // The join by nature repeats a split for each budget line of that nature. When two of them
    // lead to the same rubric, the second row is refused as a duplicate, and divideDuplicado drops
    // it because its value is not above the stored one.
    if (!camara(ctx))
        partes << QStringLiteral("SELECT 2 AS PASSO, ") + colunasReceita
                      + QStringLiteral(
                          "F.ROFFONTE, F.ROFVALOR, O.ORCORGAO, O.ORCUNIDADE, CAST(NULL AS VARCHAR(20)) AS "
                          "ORCCLASSIFICACAO, O.ORC_DETALHE, CAST(NULL AS INTEGER) AS MBACOD_DEDUCAO, F.ROFCOD, "
                          "O.ORCCOD, CAST(NULL AS INTEGER) AS ORCCONTA "
                          "FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD "
                          "JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = R.REOCLASSIFICACAO "
                          "WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = :MES");
    // This is the case of a câmara. RDB$DATABASE is Firebird's one-row system table, and the false
    // condition empties the result; PASSO alone is enough, as no row reaches the rules.
    if (partes.isEmpty())
        return {QStringLiteral("SELECT 0 AS PASSO FROM RDB$DATABASE WHERE 1 = 0"), {}};
    // Each pass by receipt, then split, budget line and account.
    return {partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 23, 24, 25, 20"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// A receipt's source split (pass 2): its own organ and unit, the rubric of
// the budget line's detail, a date before the month moved to its tenth.
bool calculaReceita2015(ExecucaoRegistroSim &e, RegistroSim &r, EstadoTR2015 &estado)
{
    const SimContexto &ctx = e.contexto();
    // Counts splits, not receipts: a receipt with two sources takes two places.
    estado.linha = ++estado.receitas;
    const QString talao = r.campo(c("REOTALAO"));
    mostraDado(e, talao);
    const QString classificacao = r.campo(c("REOCLASSIFICACAO"));
    const QVariantList &fonte =
        e.procura(QStringLiteral("SELECT FONVINCULACAO, FONESPECIFICACAO FROM FONTERECURSO WHERE FONCOD = :FONTE"),
                  {{QStringLiteral("FONTE"), r.valorCampo(c("ROFFONTE"))}});
    // Reported and still sent. Group and specification become empty texts just below, since a null
    // would not fit in the key columns.
    if (fonte.isEmpty())
        e.achado({Erro, QStringLiteral("401-Talões"), QStringLiteral("Orçamento"), QString(),
                  QStringLiteral("Talão de Receita sem fonte Informada"),
                  QStringList{r.campo(c("REOORGAO")), r.campo(c("REOUNIDADE")), classificacao.left(12)}.join(
                      QStringLiteral(" - ")),
                  talao, estado.linha});
    r.define(c("TR_GRUPO_FONTE"), texto(fonte, 0).isNull() ? QStringLiteral("") : texto(fonte, 0));
    r.define(c("TR_ESPECIFICA_FONTE"), texto(fonte, 1).isNull() ? QStringLiteral("") : texto(fonte, 1));
    r.define(c("TR_CODIGO_ORGAO"), r.campo(c("REOORGAO")));
    r.define(c("TR_CODIGO_UNIDADE"), r.campo(c("REOUNIDADE")));
    const QString detalhe = r.campo(c("ORC_DETALHE"));
    // The detail of the budget line replaces the receipt's classification when it has exactly 15
    // characters. The first 12 become the rubric and the last 3 its complement, just as with the
    // classification otherwise.
    const QString codigo = detalhe.size() == 15 ? detalhe : classificacao;
    r.define(c("TR_CODIGO_RUBRICA"), codigo.left(12));
    r.define(c("TR_CD_RUBRICA_COM"), codigo.mid(12, 3));
    const int data = DataInteiraSim(r.valorCampo(c("REODATARECEITA")));
    const QString anoMes = ctx.anoCompetencia() + ctx.mesCompetencia();
    // For competence year 2016 and month 05, a receipt dated 20150520 lies before 20160501 and
    // goes out as 20160510; one dated 20160503 keeps its date. The deductions of the same layout
    // are raised to the first day instead.
    const int dataTalao = data < (anoMes + QStringLiteral("01")).toInt() ? (anoMes + QStringLiteral("10")).toInt() : data;
    r.define(c("TR_DATA_TALAO"), dataTalao);
    // The credit date moves with the receipt date here, while calculaDeducao leaves the credit
    // date as it was.
    r.define(c("TR_DATA_CREDITO"), dataTalao);
    r.define(c("TR_VALOR"), QVariant::fromValue(Currency::fromVariant(r.valorCampo(c("ROFVALOR")))));
    r.define(c("TR_HISTORICO"), HistoricoReceitaSim(r.campo(c("REOHISTORICO"))));
    defineContribuinte(e, r, 0);
    RegrasCreditoTR regras{true, Erro, Erro, estado.linha};
    // A receipt linked both to an extra-budget movement and to a payment of remains takes its
    // credit from the extra-budget movement in this layout.
    regras.extraAntesDosRestos = true;
    // The competence is written month first, so this is the one month in which debit sums are not
    // compared. A receipt without a movement is still reported in it.
    regras.comparaValor = ctx.Competencia != QLatin1String("072017");
    CreditoReceitaSim credito = creditoDaReceita(e, r, regras);
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
    return true;
}

bool calculaTR2015(ExecucaoRegistroSim &e, RegistroSim &r, EstadoTR2015 &estado)
{
    const int passo = passoDe(r);
    // Shown once, when the first receipt follows the deductions or opens the run.
    if (passo == Receitas2015 && estado.passo != Receitas2015)
        e.contexto().status(QStringLiteral("Talões de Receita Orçamentária"));
    estado.passo = passo;
    if (passo == Receitas2015)
        return calculaReceita2015(e, r, estado);
    // The deductions come before every receipt in this source, so receitas is still 0 and their
    // findings carry LINHA 0.
    estado.linha = estado.receitas;
    r.define(c("TR_HISTORICO"), HistoricoReceitaSim(r.campo(c("REOHISTORICO"))));
    // Replaces the value that the column would take from the context, by now "W". This keeps the
    // deductions out of the read-back, which selects "W".
    r.define(c("TPENVIO"), estado.envioInicial);
    RegrasDeducaoTR regras;
    regras.orcamentoPorClassificacao = false;
    regras.complementoFonte = false;
    regras.limiteNome = 0;
    regras.mostraMovimento = false;
    // Returns false for a row without a positive deduction movement, so the two defines above are
    // then of no effect.
    return calculaDeducao(e, r, estado.linha, regras);
}

QVariant valorColuna(const ColunasSim &colunas, const char *nome)
{
    // A column that is not in the list gives an invalid QVariant, not an error, so a misspelt name
    // shows up as an absent value.
    for (const auto &coluna : colunas)
        if (coluna.first == QLatin1String(nome))
            return coluna.second;
    return {};
}

// A split refused as a duplicate: the part of its value above the row stored
// under its key goes out under the next number of the receipt date (the
// highest number's first four characters and its characters 5 to 8 plus one).
std::optional<AchadoSim> divideDuplicado(ExecucaoRegistroSim &e, const EstadoTR2015 &estado,
                                         const platform::Query &origem, const ColunasSim &colunas)
{
    // Trace: a stored row of 60,00 and a refused one of 100,00 leave 40,00, which goes out under a
    // new number. A refused row of 60,00 or less adds nothing and is dropped without a finding.
    const auto v = [&](const char *nome) { return valorColuna(colunas, nome); };
    auto &gravado = e.preparada(QStringLiteral(
        "SELECT FIRST 1 TR_VALOR FROM SIM_TR401 WHERE TR_EXERCICIO = :EXERCICIO AND TR_CODIGO_ORGAO = :ORGAO AND "
        "TR_CODIGO_UNIDADE = :UNIDADE AND TR_CODIGO_RUBRICA = :RUBRICA AND TR_DATA_REFERENCIA = :REFERENCIA AND "
        "TR_NUMERO_TALAO = :TALAO AND TR_DATA_TALAO = :DATA AND TR_GRUPO_FONTE = :GRUPO AND "
        "TR_ESPECIFICA_FONTE = :ESPECIFICACAO AND TR_CD_RUBRICA_COM = :COMPLEMENTO ORDER BY TR_COMPETENCIA, TPENVIO"));
    gravado
        .bind({{QStringLiteral("EXERCICIO"), v("TR_EXERCICIO")},
               {QStringLiteral("ORGAO"), v("TR_CODIGO_ORGAO")},
               {QStringLiteral("UNIDADE"), v("TR_CODIGO_UNIDADE")},
               {QStringLiteral("RUBRICA"), v("TR_CODIGO_RUBRICA")},
               {QStringLiteral("REFERENCIA"), v("TR_DATA_REFERENCIA")},
               {QStringLiteral("TALAO"), v("TR_NUMERO_TALAO")},
               {QStringLiteral("DATA"), v("TR_DATA_TALAO")},
               {QStringLiteral("GRUPO"), v("TR_GRUPO_FONTE")},
               {QStringLiteral("ESPECIFICACAO"), v("TR_ESPECIFICA_FONTE")},
               {QStringLiteral("COMPLEMENTO"), v("TR_CD_RUBRICA_COM")}})
        .exec();
    // The search repeats the columns that identify a receipt line. If no row matches, the stored
    // value counts as zero and the whole refused value goes out.
    const Currency anterior = gravado.next() ? gravado.money(0) : Currency();
    const Currency valor = Currency::fromVariant(v("TR_VALOR"));
    if (!(valor > anterior))
        return std::nullopt;

    // The maximum is taken over all receipts of that date, whatever their organ or unit, and
    // compares the numbers as text.
    auto &maior = e.preparada(QStringLiteral("SELECT MAX(TR_NUMERO_TALAO) FROM SIM_TR401 WHERE TR_DATA_TALAO = :DATA"));
    maior.bind({{QStringLiteral("DATA"), v("TR_DATA_TALAO")}}).exec();
    const QString numero = maior.next() && !maior.isNull(0) ? maior.value(0).toString() : QString();
    // A highest number "20160041" gives "0041", read as 41; the new number is "2016" followed by
    // 42 padded with zeros to four places, "20160042".
    const QString digitos = numero.mid(4, 4);
    bool inteiro = false;
    const int sequencia = digitos.trimmed().toInt(&inteiro);
    // Words a failure as a finding against the original refused row, so the log shows the number
    // that the receipt has in the source.
    const auto outra = [&](const QString &mensagem) {
        return recusaTalao(origem, colunas, mensagem, QStringLiteral("401-Talões"), estado.linha);
    };
    // A number without digits there, or a refused second insert, is logged; the writer goes on.
    if (!inteiro)
        return outra(QStringLiteral("'%1' is not a valid integer value").arg(digitos));
    ColunasSim diferenca = colunas;
    // Value and number are the only columns that change. The rest is copied, so the difference
    // stays under the same organ, unit, rubric, source and date as the row it completes.
    for (auto &[nome, valorColuna] : diferenca) {
        if (nome == QLatin1String("TR_VALOR"))
            valorColuna = QVariant::fromValue(valor - anterior);
        else if (nome == QLatin1String("TR_NUMERO_TALAO"))
            valorColuna = numero.left(4)
                + AlinhaTexto(4, QStringLiteral("0"), QString::number(sequencia + 1), QStringLiteral("I"));
    }
    // This insert runs while another refusal is being handled. Catching the error here turns it
    // into a finding instead of letting it leave the callback and end the run.
    try {
        e.grava(diferenca);
    } catch (const DatabaseError &erro) {
        return outra(erro.message());
    }
    return std::nullopt;
}

std::optional<AchadoSim> recusaTR2015(ExecucaoRegistroSim &e, const EstadoTR2015 &estado,
                                      const platform::Query &origem, const ColunasSim &colunas,
                                      const QString &mensagem)
{
    // recusaTR expects a PosicaoTR with the pass numbers of Passo, so one is made up for the call.
    // Only pass and linha are filled, the two members that recusaTR reads.
    PosicaoTR posicao;
    posicao.passo = estado.passo == Deducoes2015 ? Deducoes : Receitas;
    posicao.linha = estado.linha;
    if (estado.passo == Deducoes2015)
        return recusaTR(posicao, origem, colunas, mensagem);
    switch (ClassificaRecusaSim(mensagem)) {
    case RecusaSim::ChaveEstrangeira:
        return recusaTR(posicao, origem, colunas, mensagem);
    // A duplicate is not logged at once in this layout: the value may be another part of the same
    // receipt, so divideDuplicado first tries to send the difference.
    case RecusaSim::ChavePrimaria:
        return divideDuplicado(e, estado, origem, colunas);
    case RecusaSim::Outra:
        break;
    }
    return recusaTalao(origem, colunas, mensagem, QStringLiteral("401-Talões"), estado.linha);
}

DescricaoRegistroSim descricaoTR2015()
{
    // Differs from the description before 2015 in that it adds the source columns, reads back the
    // lines of send type "W" and keeps no set of sent numbers; repeated numbers are left to the
    // refusal callback.
    DescricaoRegistroSim d = descricaoBaseTR();
    d.arquivo.bloco = c("B");
    d.arquivo.ordem = c("23");
    d.titulo = QStringLiteral("Talões de Receita Orçamentária de deduções de pagamento no mês");
    // The receipts go out with "W", the run's deductions stay in the history.
    d.leituraEnvio = c("W");
    d.origem = origemTR2015;
    for (const char *coluna : {"TR_GRUPO_FONTE", "TR_ESPECIFICA_FONTE", "TR_CD_RUBRICA_COM"})
        d.elementos.push_back(calculado(c(coluna)));
    auto estado = std::make_shared<EstadoTR2015>();
    d.aoIniciar = [estado](ExecucaoRegistroSim &e) {
        *estado = {};
        SimContexto &ctx = e.contexto();
        // Saved before the context is changed below. In the other order the deductions would be
        // staged with "W" and be read back into the file with the receipts.
        estado->envioInicial = ctx.TipoEnvioSim;
        // Kept for the writers that follow and later runs.
        if (!camara(ctx))
            ctx.TipoEnvioSim = c("W");
    };
    d.verifica = [estado](ExecucaoRegistroSim &e, RegistroSim &r) { return calculaTR2015(e, r, *estado); };
    d.recusaDetalhada = [estado](ExecucaoRegistroSim &e, const platform::Query &origem, const ColunasSim &colunas,
                                 const QString &mensagem, int) {
        return recusaTR2015(e, *estado, origem, colunas, mensagem);
    };
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &linha) {
        LayoutLinhaReceitaSim layout;
        // Years are compared as text, which works for four digits. The complement joins the rubric
        // from 2016 on, so a 2015 line carries the 12 characters alone. The other two members keep
        // their defaults: source fields present, source complement absent.
        layout.complementoRubrica = e.contexto().anoCompetencia() >= QLatin1String("2016");
        LinhaTaloesReceitaSim(r, layout, linha);
    };
    d.somatorioArquivo = somaTaloesDaCompetencia;
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return camara(e.contexto()); };
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (camara(e.contexto()))
            e.contexto().LinhasArquivoSim.clear();
    };
    d.fimDoPasso = [](ExecucaoRegistroSim &e) {
        e.contexto().avancaPasso();
        SimInforma(QStringLiteral("ok"));
    };
    return d;
}

} // namespace

// The one place where the receipt line is laid out, used by the writers of every layout. The order
// of the calls is the order of the fields, so HistoricoTaloesReceitaTR401, which describes the
// same line for the history, has to change with it. With all flags off it adds 18 fields, with the
// sources 20, and with the source complement 21.
void LinhaTaloesReceitaSim(const RegistroSim &r, const LayoutLinhaReceitaSim &layout, LinhaRegistroSim &linha)
{
    const auto t = [&](const QString &coluna) { return r.text(coluna); };
    linha.bruto(t(QStringLiteral("TR_EXERCICIO")))
        .texto(t(QStringLiteral("TR_CODIGO_ORGAO")))
        .texto(t(QStringLiteral("TR_CODIGO_UNIDADE")));
    // The complement extends the rubric's field and is no field of its own: 12 characters become
    // 15 and the number of fields stays the same.
    linha.texto(t(QStringLiteral("TR_CODIGO_RUBRICA"))
                + (layout.complementoRubrica ? t(QStringLiteral("TR_CD_RUBRICA_COM")) : QString()));
    if (layout.fontes)
        linha.texto(t(QStringLiteral("TR_GRUPO_FONTE"))).texto(t(QStringLiteral("TR_ESPECIFICA_FONTE")));
    linha.texto(t(QStringLiteral("TR_NUMERO_TALAO")))
        .bruto(t(QStringLiteral("TR_DATA_TALAO")))
        .bruto(t(QStringLiteral("TR_DATA_REFERENCIA")));
    linha.valor(r.money(QStringLiteral("TR_VALOR"))).texto(t(QStringLiteral("TR_HISTORICO")));
    linha.texto(t(QStringLiteral("TR_TIPO_DOC_CREDOR")))
        .texto(t(QStringLiteral("TR_DOC_CREDOR")))
        .texto(t(QStringLiteral("TR_NOME_CREDOR")));
    linha.texto(t(QStringLiteral("TR_NUM_BANCO")))
        .texto(t(QStringLiteral("TR_NUM_AGENCIA")))
        .texto(t(QStringLiteral("TR_NUM_CONTA")));
    // Trimmed here, unlike the other texts, and so the history's layout uses TextoAparado for this
    // column.
    linha.texto(t(QStringLiteral("TR_NUM_DOC_CREDITO")).trimmed())
        .bruto(t(QStringLiteral("TR_DATA_CREDITO")))
        .bruto(t(QStringLiteral("TR_TIPO_DOC_CREDITO")));
    // Added after all the others, so lines without it keep the same field positions.
    if (layout.complementoFonte)
        linha.texto(t(QStringLiteral("TR_COMP_FONTE")));
}

namespace {
// The revenue code of the receipts' and annulments' lines: from the 2015
// layout on, followed by "000" from the competence year 2016.
FormaLinhaSim formaRubricaHistorico(int exercicio, const QString &anoCompetencia)
{
    // Both conditions are needed: exercise 2015 with competence year 2015 gives the plain rubric,
    // and exercise 2015 or later with year 2016 gives the one with "000". The year is compared as
    // text of four digits.
    return exercicio >= 2015 && anoCompetencia >= QLatin1String("2016") ? FormaLinhaSim::TextoComplemento
                                                                        : FormaLinhaSim::Texto;
}
} // namespace

DescricaoRegistroSim HistoricoTaloesReceitaTR401(int exercicio, const QString &anoCompetencia)
{
    using F = FormaLinhaSim;
    // The forms follow LinhaTaloesReceitaSim call by call: Bruto where it uses bruto, Valor for
    // the value, Texto for the rest. A field changed there and not here would make a rewritten
    // line differ from the one first sent.
    std::vector<ElementoSim> layout = elemento::lidos({{"TR_EXERCICIO", F::Bruto},
                                                       {"TR_CODIGO_ORGAO", F::Texto},
                                                       {"TR_CODIGO_UNIDADE", F::Texto}});
    layout.push_back(elemento::lido(c("TR_CODIGO_RUBRICA"), formaRubricaHistorico(exercicio, anoCompetencia)));
    // The two source fields stand between rubric and number, the same place that the writers give
    // them.
    if (exercicio >= 2015)
        elemento::acrescenta(layout, elemento::lidos({{"TR_GRUPO_FONTE", F::Texto}, {"TR_ESPECIFICA_FONTE", F::Texto}}));
    elemento::acrescenta(layout, elemento::lidos({{"TR_NUMERO_TALAO", F::Texto},
                                                  {"TR_DATA_TALAO", F::Bruto},
                                                  {"TR_DATA_REFERENCIA", F::Bruto},
                                                  {"TR_VALOR", F::Valor},
                                                  {"TR_HISTORICO", F::Texto},
                                                  {"TR_TIPO_DOC_CREDOR", F::Texto},
                                                  {"TR_DOC_CREDOR", F::Texto},
                                                  {"TR_NOME_CREDOR", F::Texto},
                                                  {"TR_NUM_BANCO", F::Texto},
                                                  {"TR_NUM_AGENCIA", F::Texto},
                                                  {"TR_NUM_CONTA", F::Texto},
                                                  {"TR_NUM_DOC_CREDITO", F::TextoAparado},
                                                  {"TR_DATA_CREDITO", F::Bruto},
                                                  {"TR_TIPO_DOC_CREDITO", F::Bruto}}));
    // Starts from the per-governo description whatever the exercise, and brings its own list of
    // fields because that description is made for the current layout.
    return ReescritaSim(RegistroTaloesReceitaTR401(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim DescricaoTaloesReceita2009TR401() { return descricaoTR2009(); }

const DescricaoRegistroSim &RegistroTaloesReceitaTR401()
{
    // Built at the first call and then shared, together with the PosicaoTR that its callbacks
    // hold. Two runs at the same time would count in the same state.
    static const DescricaoRegistroSim d = descricaoTR401();
    return d;
}

namespace {
// What the tr2018 writer runs.
DescricaoRegistroSim DescricaoTr2018Sim(const SimContexto &)
{
    // Returns a copy of the description, but the callbacks in it still point to the same shared
    // state as the static one.
    return RegistroTaloesReceitaTR401();
}
}

void tr2018Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoTr2018Sim(ctx), ctx, db);
}

void TR401Click(SimContexto &ctx, platform::Database &db)
{
    // The read-back of the run's send type ("M", or "A" for an audit resend).
    ExecutaRegistroSim(descricaoTR401Anterior(ctx.TipoEnvioSim), ctx, db);
}

void TR2015Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(descricaoTR2015(), ctx, db); }

void Button42Click(SimContexto &ctx, platform::Database &db)
{
    // Without the right nothing happens at all: no message, no deletion and no new sending.
    if (!ctx.temDireito(DireitoSimReceitaAuditoria))
        return;
    // The three deletions succeed or fail together. The receipts are sent again after this block,
    // so TR2015Click starts from tables already emptied.
    platform::inTransaction(db, [&] {
        for (const auto &[tabela, titulo] :
             {std::pair{"SIM_AT402", "Apagado Hist AT "}, std::pair{"SIM_TR401", "Apagado Histórico do Arquivo SIM_TR401"},
              std::pair{"SIM_BR301", "Apagado Histórico do Arquivo SIM_BR301"}}) {
            // There is no condition, so the rows of every competence and send type go, not just
            // those of the month being sent.
            db.exec(QStringLiteral("DELETE FROM ") + c(tabela));
            ctx.status(QString::fromUtf8(titulo));
            // Called between deletions, and only if the context has it, so that the status text
            // can show while the work goes on.
            if (ctx.processaEventos)
                ctx.processaEventos();
        }
    });
    TR2015Click(ctx, db);
    SimInforma(QStringLiteral("ok"));
}

void RegistraEscritoresReceita(RegistroEscritoresSim &registro)
{
    // The registered name is the key by which a writer is found, so it has to stay as it is even
    // if the function is renamed. This writer is registered through the function that builds its
    // description, the others below through the function that runs them. JanelaSimAntiga ties a
    // name to the older window.
    registro.registraDescrito(QStringLiteral("tr2018"), DescricaoTr2018Sim);
    registro.registra(QStringLiteral("TR401"), TR401Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("TR2015"), TR2015Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("Button42"), Button42Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("at2018"), at2018Click);
    registro.registra(QStringLiteral("AT402"), AT402Click);
    registro.registra(QStringLiteral("AT2015"), AT2015Click, JanelaSimAntiga);
    // The extra-budget, transfer and diárias writers are listed by their own blocks; calling them
    // here means that one call to this function registers the whole revenue group.
    RegistraEscritoresReceitaExtra(registro);
    RegistraEscritoresTransferencias(registro);
    RegistraEscritoresDiarias(registro);
}

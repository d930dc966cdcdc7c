// The builders of REG100 rows as descriptions on the one entry-row frame.
#include "econtas/EcontasGerar.h"
#include "econtas/LancamentosEcontas.h"
#include "platform/Errors.h"

namespace {

// The expense document's classification: its commitment (alias E), the
// commitment's appropriation, budget unit, programme, project or activity and
// cost centre.
const QString CamposDespesa = QStringLiteral(
    "E.EMPCOD, E.EMPNUMERO, E.EMPPESSOA, E.EMPMODALIDADE, E.EMPNATUREZA, C.CENCODHP, D.DOTREDUZIDO, "
    "D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, P.PRONOME, J.PRJNOME, "
    "U.UNDTIPOADM, U.UNDCODORGAOTCMPA");
// Appended straight after a table list that must already define alias E, hence the leading blank.
// The cost centre is left-joined, so a commitment without one still comes with a null CENCODHP.
// The other joins are inner: a commitment whose appropriation, unit, programme or project is not
// found gives no document.
const QString JuncoesDespesa = QStringLiteral(
    " JOIN DOTACOES D ON D.DOTREDUZIDO = E.EMPDOTACAO"
    " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE"
    " JOIN PROGRAMAS P ON P.PROCODIGO = D.DOTCODPROGRAMA"
    " JOIN PROJETOSATIVIDADES J ON J.PRJNUMIDENT = D.DOTNUMIDENT"
    " LEFT JOIN CENTROCUSTO C ON C.CENCOD = E.EMPCENTROCUSTO");

}

// Callers hand over a table list defining alias E, their own select list, a bare condition and a
// bare order. The select list may not be empty, since a comma follows it. Extra tables must avoid
// the aliases C, D, J, P and U, which the shared joins take.
PasseConstrutorEcontas PasseDespesaEcontas(const QString &documentos, const QString &campos, const QString &filtro,
                                           const QString &ordem)
{
    PasseConstrutorEcontas p;
    // The count uses the same tables, joins and condition as the document query below, so the two
    // agree on the number of rows.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + documentos + JuncoesDespesa + QStringLiteral(" WHERE ") + filtro;
    p.sqlDocumentos = QStringLiteral("SELECT ") + campos + QStringLiteral(", ") + CamposDespesa + QStringLiteral(" FROM ")
                      + documentos + JuncoesDespesa + QStringLiteral(" WHERE ") + filtro;
    // These two are SQL expressions with the alias of the appropriation, while campoExibido
    // further down is a plain result column name.
    p.orgaoDocumento = QStringLiteral("D.DOTCODORGAO");
    p.unidadeDocumento = QStringLiteral("D.DOTCODUNIDADE");
    // The order is kept apart so that sqlDocumentos ends in its WHERE condition and can still take
    // another one.
    p.ordemDocumentos = QStringLiteral(" ORDER BY ") + ordem;
    p.campoExibido = QStringLiteral("EMPNUMERO");
    return p;
}

namespace {

// Each annulment dated in the period is one document, so a commitment annulled twice gives two.
// Date, amount, history and note come from the annulment, the classification from its commitment.
DescricaoConstrutorEcontas anulacaoEmpenho()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("NBCEMP");
    d.legenda = QStringLiteral(" Reg100 Anulação de Empenhos");
    d.rotulo = QStringLiteral("Cancelamento Despesa Empenhada");
    d.relacaoAssinatura = QStringLiteral("Cancelamento Empenho");
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("EMPENHOANULACAO A JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO"),
        QStringLiteral("A.EMACOD, A.EMADATA, A.EMAHISTORICO, A.EMAVALOR, A.EMANOTA"),
        QStringLiteral("A.EMADATA BETWEEN :DTI AND :DTF"), QStringLiteral("A.EMADATA, A.EMACOD"));
    // Result column names, without the alias A that the select list needs.
    p.campoData = QStringLiteral("EMADATA");
    p.campoValor = QStringLiteral("EMAVALOR");
    p.campoHistorico = QStringLiteral("EMAHISTORICO");
    p.campoDocumento = QStringLiteral("EMANOTA");
    p.colunaEvento = QStringLiteral("EVENTO_CANC_EMPENHO");
    p.colunaHistorico = QStringLiteral("HP_CANC_EMEPENHO");
    // Annulments have an event column of their own, so its sides are not swapped as they are for
    // liquidations below.
    p.lado = LadoEventoEcontas::Proprio;
    p.limiteContas = 4;
    p.lote = PosicaoLoteEcontas::Ultimo;
    // The lot row carries twice the document's amount: an annulment of 100.00 gives 200.00.
    p.fatorLote = 2;
    // The list takes a copy of p, so its fields must be set before this line.
    d.passes = {p};
    d.prefixo = QStringLiteral("9ANE");
    d.digitos = 4;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.verificaConta.ativa = true;
    return d;
}

// The annulment reaches its commitment through the liquidation. Date and amount are the
// annulment's, but history and document number are the liquidation's, so two annulments of one
// liquidation show the same LIQCOD.
DescricaoConstrutorEcontas anulacaoLiquidacao()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("NBaLIQ");
    d.legenda = QStringLiteral(" Reg100 Anulação Liquidacao de Despesa");
    d.rotulo = QStringLiteral("Cancelamento Despesa Liquidada");
    d.relacaoAssinatura = QStringLiteral("Estorno Liquidação");
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("LIQUIDACAOANULACAO Q JOIN LIQUIDACAO L ON L.LIQCOD = Q.LQALIQUIDACAO "
                       "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"),
        QStringLiteral("Q.LQACOD, Q.LQADATA, Q.LQAVALOR, L.LIQCOD, L.LIQHISTORICO"),
        QStringLiteral("Q.LQADATA BETWEEN :DTI AND :DTF"), QStringLiteral("Q.LQADATA, Q.LQACOD"));
    p.campoData = QStringLiteral("LQADATA");
    p.campoValor = QStringLiteral("LQAVALOR");
    p.campoHistorico = QStringLiteral("LIQHISTORICO");
    p.campoDocumento = QStringLiteral("LIQCOD");
    p.colunaEvento = QStringLiteral("EVENTO_LIQUIDACAO");
    p.colunaHistorico = QStringLiteral("HP_LIQUIDACAO");
    // The event and history columns are those of the liquidation itself; swapping the sides turns
    // that entry into its reversal.
    p.lado = LadoEventoEcontas::Invertido;
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 2;
    d.passes = {p};
    d.prefixo = QStringLiteral("ALQ");
    d.digitos = 5;
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Registrada;
    d.tratamento100.tabela = QStringLiteral("C. Liquida");
    d.tratamento100.relacao = QStringLiteral("C. Liquida");
    d.tratamento100.erroChavePrimaria = QStringLiteral("Sequencial Já Gravado no Arquivo");
    d.tratamento100.ocorrencia1 = QStringLiteral("COD_CONTA");
    d.tratamento100.ocorrencia2 = QStringLiteral("COD_CONTA");
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.ordenadorPadraoVazio = true;
    d.verificaConta.ativa = true;
    return d;
}

}

// The list is built at the first call and lives until the program ends, so references into it stay
// valid. The first call belongs after static initialization, because builders read namespace-scope
// strings such as JuncoesDespesa.
const std::vector<DescricaoConstrutorEcontas> &ConstrutoresEcontas()
{
    static const std::vector<DescricaoConstrutorEcontas> construtores = {
        anulacaoEmpenho(),          anulacaoLiquidacao(),      TransferenciasBancariasEcontas(),
        EstornoPagamentoEcontas(),  OrcamentoReceitaEcontas(), CreditoAdicionalEcontas(),
        RestosPagarEcontas(),       Liquidacao2015Econtas(),   Empenho2015Econtas(),
        ReceitaPcaspEcontas(),      EmpenhoPcaspEcontas(),     LiquidacaoPcaspEcontas(),
        OrcamentoDespesaPcaspEcontas(), PagamentoPcaspEcontas(),
        OrcamentoDespesa2015Econtas(), Receita2015Econtas(),   AnulacaoReceita2015Econtas(), Pagamento2015Econtas(),
        PagamentoExtra2018Econtas(), ReceitaExtra2018Econtas(), EstornoRestosPagarEcontas(), SaldosIniciais2018Econtas(),
        AnulacaoReceitaEventosEcontas(), ReceitaExtraAntigaEcontas(), PagamentoExtraAntigoEcontas(),
        SaldosIniciaisAntigosEcontas(),
        EmpenhoPlanoAntigoEcontas(), AnulacaoEmpenhoPlanoAntigoEcontas(), LiquidacaoPlanoAntigoEcontas(),
        AnulacaoLiquidacaoPlanoAntigoEcontas(),
        PagamentoPlanoAntigoEcontas(), EstornoPagamentoPlanoAntigoEcontas(),
        PagamentoRestosPlanoAntigoEcontas(), ReceitaExtraPlanoAntigoEcontas(), PagamentoExtraPlanoAntigoEcontas(),
        TransferenciaPlanoAntigoEcontas(),
        ReceitaPlanoAntigoEcontas(), AnulacaoReceitaPlanoAntigoEcontas(), OrcamentoDespesaPlanoAntigoEcontas(),
        OrcamentoReceitaPlanoAntigoEcontas(), CreditoAdicionalPlanoAntigoEcontas(),
        SaldosPlanoAntigoEcontas()};
    return construtores;
}

// The list is searched in order and the first equal name wins, so names must be unique. The
// comparison is case-sensitive: "NBaLIQ" and "NBALIQ" are different keys. An unknown name throws.
const DescricaoConstrutorEcontas &ConstrutorEcontas(const QString &botao)
{
    for (const DescricaoConstrutorEcontas &d : ConstrutoresEcontas())
        if (d.botao == botao)
            return d;
    throw VarneoError(QStringLiteral("Construtor %1 inexistente").arg(botao));
}

void RegistraConstrutoresEcontas()
{
    // d must stay a reference: the handler captures it and runs later, so it has to point at the
    // element in the static list. A copy made by the loop would be gone by then.
    for (const DescricaoConstrutorEcontas &d : ConstrutoresEcontas())
        RegistraRotinaEcontas(d.botao, [&d](ContextoEcontas &ctx, platform::Database &db) {
            ExecutaConstrutorEcontas(d, ctx, db);
        });
}

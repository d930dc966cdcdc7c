// The opening-balance entries of the layout from 2018 ("Sal2018"): the plan
// accounts' balances of each managing unit, the bank accounts' opening
// balances and the remains to pay, as entry rows dated on the period's first
// day, on the entry-row frame.
#include "econtas/LancamentosEcontas.h"
#include "platform/Text.h"

#include <optional>

namespace {

// Literals are read as UTF-8, which keeps the accents of texts such as "Saldos do Balanço".
ValorColunaEcontas fixo(const char *texto) { return ValorColunaEcontas::fixo(QString::fromUtf8(texto)); }
ValorColunaEcontas pela(RegraColunaEcontas regra) { return ValorColunaEcontas::pela(std::move(regra)); }

// Field names are plain ASCII, so Latin-1 reads them unchanged; accented texts go through fixo
// instead.
QString texto(const FonteLinhaEcontas &f, const char *nome) { return f.documento.texto(QString::fromLatin1(nome)); }

// The code is cut to eleven characters before the fill, so a longer one loses its tail:
// "111110000000000" gives "11111000000". A shorter one is filled with zeros by AlinhaTexto.
QString contaOnze(const QString &conta)
{
    return AlinhaTexto(11, QStringLiteral("0"), conta.trimmed().left(11), QStringLiteral("F"));
}

// The columns every opening row sets over the standard content: the period's
// first day, no classification, document, creditor, bank or class.
ColunasEcontas colunasAbertura()
{
    // These are the neutral values. The bank pass sets BANCO, AGENCIA and CONTA_CORRENTE again in
    // its row's own columns, and both passes add account, event, side and history there.
    ColunasEcontas c{
        {QStringLiteral("DATA_LANCAMENTO"), pela([](const FonteLinhaEcontas &f) { return DataTextoEcontas(f.ctx.DataInicial); })},
        {QStringLiteral("COD_FONTE_RECURSO"), fixo("0000000000")},
        {QStringLiteral("NUM_DOCUMENTO"), fixo(" ")},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("00")},
        {QStringLiteral("DOC_CREDOR"), fixo("00000000000000")},
        {QStringLiteral("NOME_CREDOR"), fixo(" ")},
        {QStringLiteral("MODALIDADE_EMPENHO"), fixo("0")},
        {QStringLiteral("BANCO"), fixo("000")},
        {QStringLiteral("AGENCIA"), fixo(" ")},
        {QStringLiteral("CONTA_CORRENTE"), fixo(" ")},
        {QStringLiteral("CLASS_REC_DESP"), fixo(" ")},
        {QStringLiteral("VINCULO_CONTABIL"), fixo("0000000000")},
        {QStringLiteral("ESFERA_ORCAMENTARIA"), fixo("10")},
        {QStringLiteral("TIPO_ADMINISTRACAO"), fixo("1")},
        {QStringLiteral("REG090"), ValorColunaEcontas::fixo(QVariant())},
    };
    ColunasSemClassificacaoEcontas(c);
    return c;
}

// The event, side and standard history of a plan account's balance by its
// group (the first two characters); a side left empty is the balance's.
struct GrupoSaldoEcontas {
    // Compared as a prefix of CODIGO, so an entry must stay as short as the group it stands for.
    const char *grupo;
    const char *evento;
    // "D" or "C" holds whatever the sign of the balance; an empty text lets the sign decide.
    const char *lado;
    const char *historico;   // "295" is followed by the budget unit's UNDHP
};

// The prefixes exclude one another, so their order has no effect. An account of a group that is
// not listed, such as "31...", gets no row at all.
constexpr GrupoSaldoEcontas GruposSaldo[] = {
    {"11", "4001", "D", "41000"}, {"12", "4002", "D", "41001"}, {"21", "4003", "C", "41002"},
    {"22", "4004", "", "41003"},  {"23", "4005", "", "41004"},  {"35", "2950", "", "295"},
};

// Returns a copy whose texts are literals, so it stays valid after the call. The plan pass looks
// the group up again for each column that needs it.
std::optional<GrupoSaldoEcontas> grupoDe(const FonteLinhaEcontas &f)
{
    const QString conta = texto(f, "CODIGO");
    for (const GrupoSaldoEcontas &g : GruposSaldo)
        if (conta.startsWith(QLatin1String(g.grupo)))
            return g;
    return std::nullopt;
}

// The signed net, debits less credits. VALOR in the same query is its absolute value, so the sign
// has to be read from here.
Currency saldo(const FonteLinhaEcontas &f) { return Currency::fromVariant(f.documento.valor(QStringLiteral("SALDO"))); }

// Cash and banks come from the bank accounts.
bool caixaOuBanco(const QString &conta)
{
    // The plan pass leaves out these three prefixes because contasBancarias writes their balances
    // account by account; letting one through would count it twice.
    const QString inicio = conta.left(5);
    return inicio == QLatin1String("11111") || inicio == QLatin1String("11112") || inicio == QLatin1String("11113");
}

// Two budget units with the same managing unit, organ and UNDHP, one holding 300 in debit and the
// other 100 in credit, both read the net 200 from B. DISTINCT folds them into one row of 200 on
// side "D". If their UNDHP differ, each keeps a row of its own.
PasseConstrutorEcontas contasPlano()
{
    PasseConstrutorEcontas p;
    // Each account, managing unit, organ and history suffix with a balance,
    // and the account's balance over the budget units of that row alone.
    const QString saldos = QStringLiteral(
        "NBCASP_PCASP P JOIN NBCASP_PCASP_SALDOS S ON S.CONTA = P.CODIGO"
        " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = S.ORGAO AND U.UNDCODIGO = S.UNIDADE"
        " JOIN UND_ORC_UND_GES G ON G.UOGORGAO = S.ORGAO AND G.UOGUNIDADE = S.UNIDADE"
        " JOIN (SELECT T.CONTA, H.UOGUNIDADEGESTORA AS UG, V.UNDCODORGAOTCMPA AS ORGAO, V.UNDHP AS HP,"
        " SUM(CASE T.LANCAMENTO WHEN 1 THEN T.VALOR WHEN 2 THEN -T.VALOR ELSE 0 END) AS SALDO"
        " FROM NBCASP_PCASP_SALDOS T JOIN UND_ORC_UND_GES H ON H.UOGORGAO = T.ORGAO AND H.UOGUNIDADE = T.UNIDADE"
        " JOIN UNIDADEORCAMENTARIA V ON V.UNDCODORGAO = T.ORGAO AND V.UNDCODIGO = T.UNIDADE"
        " GROUP BY T.CONTA, H.UOGUNIDADEGESTORA, V.UNDCODORGAOTCMPA, V.UNDHP) B"
        " ON B.CONTA = P.CODIGO AND B.UG = G.UOGUNIDADEGESTORA AND B.ORGAO IS NOT DISTINCT FROM U.UNDCODORGAOTCMPA"
        " AND B.HP IS NOT DISTINCT FROM U.UNDHP");
    // Counts the joined rows before DISTINCT folds them, so the figure can be higher than the
    // number of documents read.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + saldos + QStringLiteral(" WHERE S.VALOR > 0");
    // S.VALOR > 0 only chooses which keys appear; B sums all the balance rows of a key. Adding a
    // column of S here would undo the folding and repeat the same net on several rows.
    p.sqlDocumentos = QStringLiteral("SELECT DISTINCT P.CODIGO, G.UOGUNIDADEGESTORA, U.UNDCODORGAOTCMPA, U.UNDHP, B.SALDO, "
                                     "ABS(B.SALDO) AS VALOR FROM ")
                      + saldos + QStringLiteral(" WHERE S.VALOR > 0");
    // Filtering G is enough to narrow the net as well, since B is joined on the managing unit of
    // G.
    p.filtroUnidade = QStringLiteral("G.UOGUNIDADEGESTORA = :UG");
    p.ordemDocumentos = QStringLiteral(" ORDER BY P.CODIGO, G.UOGUNIDADEGESTORA, U.UNDCODORGAOTCMPA, U.UNDHP");
    // The amount goes out without a sign; OPERACAO_CONTABIL carries the side.
    p.campoValor = QStringLiteral("VALOR");
    p.campoExibido = QStringLiteral("CODIGO");
    p.legenda = QStringLiteral("100 Gerando Saldos Iniciais Plano de Contas");
    p.totalRegistros = 6000;
    p.passo = 2;
    // The older layout copies this treatment to its bank pass, so a change here reaches both
    // passes there.
    TratamentoInsercaoEcontas silenciosa;
    silenciosa.politica = PoliticaInsercaoEcontas::Silenciosa;
    p.tratamento100 = silenciosa;
    p.colunas = colunasAbertura();
    LinhaFixaEcontas linha;
    linha.quando = [](const FonteLinhaEcontas &f) {
        // The column rules below dereference grupoDe(f) unchecked, so the test for a group must
        // stay in this condition. A net of zero, as when debits and credits cancel out, also gives
        // no row.
        return saldo(f).cents() != 0 && !caixaOuBanco(texto(f, "CODIGO")) && grupoDe(f).has_value();
    };
    linha.colunas = {
        {QStringLiteral("COD_CONTA"), pela([](const FonteLinhaEcontas &f) { return contaOnze(texto(f, "CODIGO")); })},
        {QStringLiteral("COD_EVENTO"), pela([](const FonteLinhaEcontas &f) { return QString::fromLatin1(grupoDe(f)->evento); })},
        {QStringLiteral("OPERACAO_CONTABIL"), pela([](const FonteLinhaEcontas &f) {
             // An account of group 21 is written on "C" even with a net of +500, while in group 23
             // +500 gives "D" and -500 gives "C".
             const QString lado = QString::fromLatin1(grupoDe(f)->lado);
             if (!lado.isEmpty())
                 return lado;
             return saldo(f) < Currency() ? QStringLiteral("C") : QStringLiteral("D");
         })},
        {QStringLiteral("COD_HISTORICO_PADRAO"), pela([](const FonteLinhaEcontas &f) {
             // Only the "295" entry is shorter than five characters: with a UNDHP of "07" it
             // becomes "29507", while "41000" is used as it stands.
             const QString historico = QString::fromLatin1(grupoDe(f)->historico);
             return historico.size() < 5 ? historico + texto(f, "UNDHP").trimmed() : historico;
         })},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo("Saldos do Balanço")},
        {QStringLiteral("BRANCO2"), fixo("Saldo")},
    };
    p.linhasFixas = {linha};
    p.lote = PosicaoLoteEcontas::Nenhum;
    return p;
}

// One row for each bank account with a positive opening balance. The joins are inner, so an
// account without its budget unit or its agency is left out. No row condition is needed because
// the query has already chosen the accounts.
PasseConstrutorEcontas contasBancarias()
{
    PasseConstrutorEcontas p;
    const QString contas = QStringLiteral(
        "CONTA C JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = C.CONORGAO AND U.UNDCODIGO = C.CONUNIDADEORCAMENTARIA"
        " JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA");
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + contas + QStringLiteral(" WHERE C.CONSALDOINICIAL > 0");
    // The old plan's bank stage replaces the text "C.CONPCASP," in this select list to add a
    // column, so that name must stay here followed directly by a comma.
    p.sqlDocumentos = QStringLiteral("SELECT C.CONCOD, C.CONSALDOINICIAL, C.CONTIPOSALDOINICIAL, C.CONPCASP, C.CONNUMERO, "
                                     "C.CONDV, A.AGEBANCO, A.AGENUMERO, A.AGEDV, U.UNDCODORGAOTCMPA FROM ")
                      + contas + QStringLiteral(" WHERE C.CONSALDOINICIAL > 0");
    // Organ and unit are named as columns of the account itself, where the plan pass gives a ready
    // condition on the managing unit.
    p.orgaoDocumento = QStringLiteral("C.CONORGAO");
    p.unidadeDocumento = QStringLiteral("C.CONUNIDADEORCAMENTARIA");
    p.ordemDocumentos = QStringLiteral(" ORDER BY C.CONCOD");
    p.campoValor = QStringLiteral("CONSALDOINICIAL");
    p.campoExibido = QStringLiteral("CONCOD");
    p.legenda = QStringLiteral("100 Gerando Saldos Iniciais contas bancárias");
    p.totalRegistros = 100;
    p.passo = 2;
    TratamentoInsercaoEcontas mensagem;
    mensagem.politica = PoliticaInsercaoEcontas::Mensagem;
    p.tratamento100 = mensagem;
    p.colunas = colunasAbertura();
    LinhaFixaEcontas linha;
    linha.colunas = {
        {QStringLiteral("COD_CONTA"), pela([](const FonteLinhaEcontas &f) { return contaOnze(texto(f, "CONPCASP")); })},
        {QStringLiteral("COD_EVENTO"), fixo("4001")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), fixo("41000")},
        {QStringLiteral("OPERACAO_CONTABIL"), pela([](const FonteLinhaEcontas &f) {
             // A type of 2 or more is a credit; 1, 0 and a null, which toInt reads as 0, are
             // debits.
             return f.documento.valor(QStringLiteral("CONTIPOSALDOINICIAL")).toInt() > 1 ? QStringLiteral("C")
                                                                                          : QStringLiteral("D");
         })},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo("Saldos Bancário do Balanço")},
        {QStringLiteral("BRANCO2"), fixo("Saldo Inicial Bancário")},
        {QStringLiteral("BANCO"), pela([](const FonteLinhaEcontas &f) {
             return AlinhaTexto(3, QStringLiteral("0"), texto(f, "AGEBANCO").trimmed(), QStringLiteral("I"));
         })},
        {QStringLiteral("AGENCIA"),
         pela([](const FonteLinhaEcontas &f) { return texto(f, "AGENUMERO").trimmed() + texto(f, "AGEDV").trimmed(); })},
        {QStringLiteral("CONTA_CORRENTE"),
         pela([](const FonteLinhaEcontas &f) { return texto(f, "CONNUMERO").trimmed() + texto(f, "CONDV").trimmed(); })},
    };
    // The old plan's bank stage extends the first fixed row, so this list must not become empty or
    // start with another row.
    p.linhasFixas = {linha};
    p.lote = PosicaoLoteEcontas::Nenhum;
    return p;
}

// The remains-to-pay pass of the remains builder with the opening's texts,
// the run's period code, numbering and no lot.
PasseConstrutorEcontas restos(bool exercicioSeguinte = false)
{
    PasseConstrutorEcontas p = SaldosRestosPagarEcontas(exercicioSeguinte);
    // Clears the condition that came with the builder's pass; a caller that wants one, as
    // SaldosIniciaisAntigosEcontas does, sets it after this call.
    p.ativo = {};
    p.legenda = QStringLiteral("100 Gerando Saldos Iniciais restos a pagar");
    p.totalRegistros = 100;
    p.passo = 2;
    p.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    p.lote = PosicaoLoteEcontas::Nenhum;
    // Type 1 is the processed kind, and any other value, null included, takes the second text. The
    // same rule fills both the history complement and BRANCO2.
    const auto abertura = pela([](const FonteLinhaEcontas &f) {
        return f.documento.valor(QStringLiteral("RPSTIPO")).toInt() == 1
                   ? QStringLiteral("Saldos Abertura de Restos a Pagar Processado")
                   : QStringLiteral("Saldos Abertura de Restos a Pagar Não Processado");
    });
    // Appended behind the builder's own columns. SaldosRestosQuadrimestreEcontas adds REG000 and
    // COD_FONTE_RECURSO once more behind these, so the order of the list matters.
    p.colunas.insert(p.colunas.end(), {
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), abertura},
        {QStringLiteral("BRANCO2"), abertura},
        {QStringLiteral("REG000"), pela([](const FonteLinhaEcontas &f) { return f.ctx.codigoPeriodo(); })},
        {QStringLiteral("CLASS_REC_DESP"), pela([](const FonteLinhaEcontas &f) { return texto(f, "NATCOD_TCMPA"); })},
        {QStringLiteral("COD_FONTE_RECURSO"), fixo("0000000000")},
        {QStringLiteral("BANCO"), fixo("000")},
        {QStringLiteral("AGENCIA"), fixo("")},
        {QStringLiteral("CONTA_CORRENTE"), fixo("")},
        {QStringLiteral("REG090"), ValorColunaEcontas::fixo(QVariant())},
    });
    return p;
}

// Holds what the layouts here share. A caller changes the returned description afterwards, as the
// older layout does with the button and the period.
DescricaoConstrutorEcontas descricao(std::vector<PasseConstrutorEcontas> passes)
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("Sal2018");
    d.legenda = QStringLiteral("100 Gerando Saldos Iniciais Plano de Contas");
    d.rotulo = QStringLiteral("Saldo");
    d.relacaoAssinatura = QStringLiteral("Saldos");
    d.passes = std::move(passes);
    d.passoInicial = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.verificaCredor.ativa = true;
    // These apply to the description as a whole; the plan and bank passes bring a tratamento100 of
    // their own.
    d.tratamento100.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

}

DescricaoConstrutorEcontas SaldosIniciais2018Econtas()
{
    return descricao({contasPlano(), contasBancarias(), restos()});
}

DescricaoConstrutorEcontas SaldosIniciaisRestosEcontas()
{
    return descricao({restos()});
}

// The plan and bank passes of the 2018 layout with the four-month remains pass. All three run only
// when the four-month code is "401"; with another code no pass is active.
DescricaoConstrutorEcontas SaldosIniciaisAntigosEcontas()
{
    const auto primeiroQuadrimestre = [](const ContextoEcontas &c) {
        return c.codigoQuadrimestre() == QLatin1String("401");
    };
    // contasPlano returns a new pass on each call, so the changes made here do not reach the 2018
    // layout.
    PasseConstrutorEcontas plano = contasPlano();
    plano.ativo = primeiroQuadrimestre;
    plano.passo = 1;

    // The officer alone looked up; a refused row dropped.
    PasseConstrutorEcontas bancos = contasBancarias();
    bancos.ativo = primeiroQuadrimestre;
    bancos.passo = 1;
    // Replaces the message policy that contasBancarias sets with the plan pass's silent one.
    bancos.tratamento100 = plano.tratamento100;
    bancos.procuraContador = false;
    bancos.tabelaOrdenador = QStringLiteral("Saldos");
    bancos.relacaoOrdenador = QStringLiteral("Ordenador");

    PasseConstrutorEcontas rp = SaldosRestosQuadrimestreEcontas(false);
    rp.ativo = primeiroQuadrimestre;

    DescricaoConstrutorEcontas d = descricao({plano, bancos, rp});
    d.botao = QStringLiteral("NBSaldo");
    d.periodoQuadrimestre = true;
    return d;
}

PasseConstrutorEcontas SaldosBancariosIniciaisEcontas() { return contasBancarias(); }

// Each row numbered after its advance, with the commitment's first source.
PasseConstrutorEcontas SaldosRestosQuadrimestreEcontas(bool exercicioSeguinte)
{
    PasseConstrutorEcontas rp = restos(exercicioSeguinte);
    rp.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    // The column goes in before the first " FROM " of the builder's query, so nothing in that
    // select list may contain the text earlier, and the query must keep the alias R. Only a number
    // of one to nine digits is cast, which fits an INTEGER; "12/2017" becomes NULL, matches no
    // source and leaves FONTERESTOS null.
    rp.sqlDocumentos.insert(rp.sqlDocumentos.indexOf(QStringLiteral(" FROM ")),
                            QStringLiteral(", (SELECT FIRST 1 F.RPFFONTE FROM RPEMPENHOFONTERECURSO F WHERE F.RPFEMPENHO = "
                                           "IIF(TRIM(R.RPENUMERO) SIMILAR TO '[0-9]{1,9}', CAST(TRIM(R.RPENUMERO) AS INTEGER), "
                                           "NULL) ORDER BY F.RPFFONTE) AS FONTERESTOS"));
    // Takes the place of the period code and of the fixed zeros that restos set for these two
    // columns.
    rp.colunas.insert(rp.colunas.end(), {
        {QStringLiteral("REG000"), pela([](const FonteLinhaEcontas &f) { return f.ctx.codigoQuadrimestre(); })},
        {QStringLiteral("COD_FONTE_RECURSO"), pela([](const FonteLinhaEcontas &f) {
             return AlinhaTexto(10, QStringLiteral("0"), texto(f, "FONTERESTOS").trimmed(), QStringLiteral("F"));
         })},
    });
    return rp;
}

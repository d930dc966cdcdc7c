/*
 * Runs the SIM checks of transfers, payment deductions, payment and liquidation reversals and
 * extra-budget expenses on small sets of rows and compares the findings as text. The fixture
 * stores the rows that the checks look up, and its builders return a row that passes, of which a
 * test overrides the columns it wants to break. A finding reads
 * OCORRENCIA3|TABELA|RELACAO|CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2|LINHA, so an expected string has
 * to keep its empty columns, and the findings are compared in order. The item counter in ctx adds
 * up over the runs of one test, while the expected line numbers start at 1 again.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesEstornosSim.h"

using testing_support::ComValoresSim;

namespace {

// The text is compared character by character, so it has to follow the spelling of the checker's
// message exactly; correcting a word here alone makes the tests fail.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");

// The rows looked up are of 01/2024 and 02/2024 while the rows under check are of 03/2024. A row
// that passes therefore also shows that these look-ups are not tied to the competence being
// checked.
class EstornosTeste : public DocumentosTeste {
protected:
    EstornosTeste()
    {
        // An account of another organ and unit, in another competence.
        insere("SIM_CB106", {{"CB_COMPETENCIA", "012024"}, {"CB_CODIGO_ORGAO", "05"}, {"CB_CODIGO_UNIDADE", "09"},
                             {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"}, {"CB_CONTA", "0000012345"}});
        // The code is stored as text, while the deduction and the expense give 111000001 as a
        // number; the look-up has to match across the two forms.
        insere("SIM_CX107", {{"CX_COMPETENCIA", "012024"}, {"CX_CODIGO", "111000001"}});
        insere("SIM_UO104", {{"UO_COMPETENCIA", "012024"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"}});
        // This is the note that a deduction and a payment reversal refer to. Note 001 of
        // commitment 0001 is found, whereas 002 and 009 in the tests below are not.
        insere("SIM_NP604", {{"NP_COMPETENCIA", "022024"}, {"NP_CODIGO_ORGAO", "01"}, {"NP_CODIGO_UNIDADE", "02"},
                             {"NP_DATA_EMPENHO", 20240305}, {"NP_EMPENHO", "0001"}, {"NP_SUBEMPENHO", "01"},
                             {"NP_NOTA", "001"}});
        // The liquidation date is part of what is matched: a reversal that gives 20240306 finds
        // this row, and one that gives 20240307 does not.
        insere("SIM_LQ612", {{"LQ_COMPETENCIA", "022024"}, {"LQ_CODIGO_ORGAO", "01"}, {"LQ_CODIGO_UNIDADE", "02"},
                             {"LQ_DATA_EMPENHO", 20240305}, {"LQ_EMPENHO", "0001"}, {"LQ_DATA_LIQUIDACAO", 20240306}});
    }

    // Origin and destination both name the stored account 0001-000123-0000012345. The transfer row
    // holds no organ or unit, so the account is found although it belongs to organ 05 and unit 09.
    static platform::Params transferencia(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"EF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"EF_SEQ_DIA", 1},
                              {"EF_DOC_BANCARIO_ORIGINAL", "D1"}, {"EF_NUM_BANCO_ORIGINAL", "0001"},
                              {"EF_NUM_AGENCIA_ORIGINAL", "000123"}, {"EF_NUM_CONTA_ORIGINAL", "0000012345"},
                              {"EF_NUM_BANCO_DESTINO", "0001"}, {"EF_NUM_AGENCIA_DESTINO", "000123"},
                              {"EF_NUM_CONTA_DESTINO", "0000012345"}},
                             mudancas);
    }
    // A payment reversal (EG) or a liquidation reversal (EL) of the stored note or liquidation.
    static platform::Params estorno(const QString &p, const platform::Params &mudancas = {})
    {
        // The two reversal tables share these columns except for the prefix, so one builder serves
        // both and the same cases can run on each.
        platform::Params r = {{p + "_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {p + "_CODIGO_ORGAO", "01"},
                              {p + "_CODIGO_UNIDADE", "02"}, {p + "_DATA_EMPENHO", 20240305},
                              {p + "_EMPENHO", "0001"}, {p + "_DATA_ESTORNO", 20240311},
                              {p + "_DATA_REFERENCIA", "202403"}, {p + "_CONTADOR", "Contador"},
                              {p + "_JUSTIFICATIVA", "Estorno de lançamento"}};
        // A payment reversal points at its target by sub-commitment and note, a liquidation
        // reversal by the liquidation date. A prefix other than EG takes the second branch.
        if (p == "EG")
            r = ComValoresSim(r, {{"EG_SUBEMPENHO", "01"}, {"EG_NP_ESTORNADA", "001"}});
        else
            r = ComValoresSim(r, {{"EL_DATA_LIQUIDACAO", 20240306}});
        // The overrides come last so that they also replace the columns set by the branch above,
        // such as EG_NP_ESTORNADA going from 001 to 009.
        return ComValoresSim(r, mudancas);
    }
    static platform::Params despesa(const platform::Params &mudancas = {})
    {
        // Account 2 of agency 1 is not among the accounts stored above, yet this row passes with
        // bank 9999. With bank 0001 the same account is reported, so a test of the account look-up
        // has to change the bank as well.
        return ComValoresSim({{"XD_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"XD_CONTAEXTRA", 111000001},
                              {"XD_NUM_DOC_CAIXA", "DC1"}, {"XD_CODIGO_ORGAO", "01"}, {"XD_CODIGO_UNIDADE", "02"},
                              {"XD_NUM_BANCO", "9999"}, {"XD_NUM_AGENCIA", "1"}, {"XD_NUM_CONTA", "2"},
                              {"XD_DATA_DESPESA", 20240312}, {"XD_CREDOR", "Fornecedor"}, {"XD_VALOR_DESPESA", "10.00"},
                              {"XD_VALOR_PRINCIPAL", "10.00"}, {"XD_COMPET_SIM", "202403"}, {"XD_TIPO_DOC", "1"}},
                             mudancas);
    }
};

}

TEST_F(EstornosTeste, TransferAccounts)
{
    // TABELA is shared by the cases; RELACAO differs, because the origin account is reported under
    // "Conta Bancária" and the destination under "Contas Bancárias".
    const QString ef = QStringLiteral("Erro|607-Tranferências|");
    const QString naoLocalizada = QStringLiteral("Conta Bancária|Conta não localizada na tabela de Contas Bancárias|");
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;
    };
    // The daily sequence is tried on both sides of its limit: 99 passes and 100 is reported. The
    // bank cases give accounts x and y, which would be reported if they were looked up. Banks 000
    // and 0002 do not get that exemption, so both ends are reported, origin first, with the key
    // bank-agency-account.
    const std::vector<Caso> casos = {
        {{}, {}},
        {{{"EF_SEQ_DIA", 99}}, {}},
        {{{"EF_SEQ_DIA", 100}}, {ef + "Tranferências|Seq Dia|" + Tamanho + "|100|D1|1"}},
        // The banks 1000, 2000 and 3000 are not looked up.
        {{{"EF_NUM_BANCO_ORIGINAL", "1000"}, {"EF_NUM_CONTA_ORIGINAL", "x"}, {"EF_NUM_BANCO_DESTINO", "3000"},
          {"EF_NUM_CONTA_DESTINO", "y"}},
         {}},
        {{{"EF_NUM_BANCO_ORIGINAL", "2000"}, {"EF_NUM_CONTA_ORIGINAL", "x"}}, {}},
        {{{"EF_NUM_BANCO_ORIGINAL", "000"}, {"EF_NUM_BANCO_DESTINO", "0002"}},
         {ef + "Conta Bancária|" + naoLocalizada + "000-000123-0000012345|D1|1",
          ef + "Contas Bancárias|" + naoLocalizada + "0002-000123-0000012345|D1|1"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(verificaLinhas(SecaoTransferenciasFinanceirasSim(), "SIM_EF607", {transferencia(c.mudancas)}),
                  c.esperados);
}

TEST_F(EstornosTeste, Deductions)
{
    const platform::Params deducao = {{"DP_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"DP_CODIGO_ORGAO", "01"},
                                      {"DP_CODIGO_UNIDADE", "02"}, {"DP_DATA_EMPENHO", 20240305},
                                      {"DP_EMPENHO", "0001"}, {"DP_SUBEMPENHO", "01"}, {"DP_NOTA_PAGAMENTO", "001"},
                                      {"DP_CONTAEXTRA", 111000001}, {"DP_DATA_REFERENCIA", "202403"},
                                      {"DP_VALOR", "5.00"}, {"DP_CLASSIFICACAO", "E"}};
    // The table and relation names stop at 20 characters, as "609-Dedução dos Paga" does. The same
    // length shows in the reversal prefixes and in "Unidades Orçamrntári" further down.
    const QString dp = QStringLiteral("Erro|609-Dedução dos Paga|Dedução dos Pagament|");
    // The second row breaks five columns at once and gives five findings: the note and extra
    // account look-ups come first, then the field checks. A changed order of checks would break
    // this comparison even with the same findings.
    EXPECT_EQ(verificaLinhas(SecaoDeducoesPagamentosSim(), "SIM_DP609",
                             {deducao, ComValoresSim(deducao, {{"DP_NOTA_PAGAMENTO", "002"}, {"DP_CONTAEXTRA", 222},
                                                               {"DP_DATA_REFERENCIA", "2024"}, {"DP_VALOR", "0"},
                                                               {"DP_CLASSIFICACAO", "X"}})}),
              (QStringList{
                  "Erro|609-Dedução dos Paga|Notas de Pagamentos||Dedução não localiada na tabela de Notas de "
                  "Pagamento|002|Empenho: 0001|2",
                  "Erro|609-Dedução dos Paga|Contas Extras|Conta Extra|Conta Extra Não localizada na tabela de Contas "
                  "Extras|Conta Extra - 222|Empenho: 0001|2",
                  dp + "Data de refenrência|" + Tamanho + "|2024|Empenho: 0001|2",
                  dp + "Valor|Campo sem valor significativo|0|Empenho: 0001|2",
                  dp + "Classificação|Campo fora da faixa de abrangência|X|Empenho: 0001|2",
              }));
}

TEST_F(EstornosTeste, ReversalsOfPaymentsAndOfLiquidations)
{
    struct Tipo {
        const char *prefixo;
        SecaoVerificacaoSim secao;
        const char *tabela;
        QString inicio;   // OCORRENCIA3|TABELA|RELACAO| of the shared checks
    };
    // Both kinds go through the same four runs below. Their prefixes differ in TABELA and RELACAO,
    // while the field names and messages are the same.
    const std::vector<Tipo> tipos = {
        {"EG", SecaoEstornosPagamentosSim(), "SIM_EG611", "Erro|611-Estorno dos Paga|Estorno dos Pagament|"},
        {"EL", SecaoEstornosLiquidacoesSim(), "SIM_EL610", "Erro|610-Estorno de Liqui|Estorno de Liquidaçã|"},
    };
    for (const Tipo &t : tipos) {
        const QString p = QString::fromLatin1(t.prefixo);
        const QString fim = QStringLiteral("|Empenho: 0001|1");
        EXPECT_EQ(verificaLinhas(t.secao, t.tabela, {estorno(p)}), QStringList()) << t.prefixo;
        // An empty name fails on size and leaves OCORRENCIA1 empty, which gives the two bars
        // before "Empenho".
        EXPECT_EQ(verificaLinhas(t.secao, t.tabela, {estorno(p, {{p + "_CONTADOR", ""}})}),
                  QStringList{t.inicio + "Responsável pelo Estorno|" + Tamanho + "|" + fim})
            << t.prefixo;
        // The justification has nine characters and a quote, so it fails on size and on the quote.
        // The nine-character name fails on the quote alone, which shows that the two fields have
        // different minimum lengths.
        EXPECT_EQ(verificaLinhas(t.secao, t.tabela,
                                 {estorno(p, {{p + "_JUSTIFICATIVA", "Estorno\"x"}, {p + "_CONTADOR", "Conta\"dor"}})}),
                  (QStringList{t.inicio + "Justificativa pelo Estorno|" + Tamanho + "|Estorno\"x" + fim,
                               t.inicio + "Justificativa pelo Estorno|Aspas dentro de um campo caractere|Estorno\"x" + fim,
                               t.inicio + "Responsável pelo Estorno|Aspas dentro de um campo caractere|Conta\"dor" + fim}))
            << t.prefixo;
        // Both dates are one digit short: 2024031 has seven digits instead of eight, and 20243 has
        // five instead of six.
        EXPECT_EQ(verificaLinhas(t.secao, t.tabela,
                                 {estorno(p, {{p + "_DATA_ESTORNO", 2024031}, {p + "_DATA_REFERENCIA", "20243"}})}),
                  (QStringList{t.inicio + "Data do Estorno|" + Tamanho + "|2024031" + fim,
                               t.inicio + "Data de Referência|" + Tamanho + "|20243" + fim}))
            << t.prefixo;
    }
    // What was reversed is missing: a warning for a payment, an error for a liquidation.
    EXPECT_EQ(verificaLinhas(SecaoEstornosPagamentosSim(), "SIM_EG611", {estorno("EG", {{"EG_NP_ESTORNADA", "009"}})}),
              QStringList{"Aviso|611-Estorno dos Paga|Notas de Pagamentos||Estorno não localiada na tabela de Notas de "
                          "Pagamento|009|Empenho: 0001|1"});
    // OCORRENCIA1 holds the commitment 0001 here, while the payment case above shows the note 009.
    EXPECT_EQ(verificaLinhas(SecaoEstornosLiquidacoesSim(), "SIM_EL610",
                             {estorno("EL", {{"EL_DATA_LIQUIDACAO", 20240307}})}),
              QStringList{"Erro|610-Estorno de Liqui|Liquidações||Estorno não localiada na tabela de "
                          "Liquidações|0001|Empenho: 0001|1"});
    // Ten runs of one row, seven checks each.
    EXPECT_EQ(ctx.ItensVerificadosSim, 10 * 7);
}

// The upper limit follows the competence: with 03/2024 the month 202403 passes and 202404 does
// not. At the lower end 200001 passes and 199912 does not.
TEST_F(EstornosTeste, ExtraBudgetExpenseMonth)
{
    const QString inicio = QStringLiteral("Erro|614-Notas Extras|Notas Extras|Competencia da despesa.|");
    const QString vazio = inicio + "Campo sem valor significativo|";
    const QString faixa = inicio + "Campo fora da faixa de abrangência|";
    const QString tamanho = inicio + Tamanho + "|";
    // The month 2024 fails on size alone. That fits a comparison as text, where "2024" sorts
    // between "200001" and "202403"; as a number it would lie below the range. An empty month
    // sorts before the range and gives three findings in this fixed order.
    for (const auto &[mes, esperados] : std::vector<std::pair<QString, QStringList>>{
             {"202403", {}},
             {"200001", {}},
             {"202404", {faixa + "202404"}},
             {"199912", {faixa + "199912"}},
             {"2024", {tamanho + "2024"}},
             {"", {vazio, faixa, tamanho}},
         }) {
        QStringList comLinha;
        // The texts already hold the month, so what is added is the document and the line: 202404
        // ends in "|202404|Doc. Caixa - DC1|1", and the empty month leaves its column blank.
        for (const QString &e : esperados)
            comLinha << e + (e.endsWith(u'|') ? mes : QString()) + "|Doc. Caixa - DC1|1";
        EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(), "SIM_XD614", {despesa({{"XD_COMPET_SIM", mes}})}), comLinha)
            << mes.toStdString();
    }
}

TEST_F(EstornosTeste, ExtraBudgetExpenseLookUpsAndValues)
{
    const QString xd = QStringLiteral("Erro|614-Notas Extras|");
    const QString fim = QStringLiteral("|Doc. Caixa - DC1|1");
    EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(), "SIM_XD614", {despesa()}), QStringList());
    // Eleven checks agree with what the tests can provoke: the eight findings of the broken row
    // below and the three of an empty month.
    EXPECT_EQ(ctx.ItensVerificadosSim, 11);
    // One row breaks the look-ups and the field checks together. The amount -1234.50 is reported
    // as "-1.235": rounded to a whole number, with a point between thousands. The six letters of
    // "Credor" are too few, while "Fornecedor" passed above.
    EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(), "SIM_XD614",
                             {despesa({{"XD_CONTAEXTRA", 222}, {"XD_CODIGO_UNIDADE", "03"}, {"XD_NUM_BANCO", "0001"},
                                       {"XD_CREDOR", "Credor"}, {"XD_VALOR_DESPESA", "0"},
                                       {"XD_VALOR_PRINCIPAL", "-1234.50"}, {"XD_TIPO_DOC", "3"},
                                       {"XD_DATA_DESPESA", 0}})}),
              (QStringList{
                  xd + "Contas Extras|Conta Extra|Conta Extra Não localizada na tabela de Contas Extras|Conta Extra - 222"
                      + fim,
                  xd + "Unidades Orçamrntári||Unidade não localizada|01-03" + fim,
                  xd + "Contas Bancárias||Contas deste Pagamento não localizado na tabela de Contas Bancárias|01-03-2"
                      + fim,
                  xd + "Notas Extras|Data da Despesa|" + Tamanho + "|0" + fim,
                  xd + "Notas Extras|Credor|" + Tamanho + "|Credor" + fim,
                  xd + "Notas Extras|Valor da Despesa|Campo sem valor significativo|0" + fim,
                  xd + "Notas Extras|Valor Pago do Principal|Campo sem valor significativo|-1.235" + fim,
                  xd + "Notas Extras|Tipo de Documento|O tipo de documento de despesa fora da faixa de "
                       "abrangência|Tipo Doc. - 3" + fim,
              }));
    // In a competence of 2010 a short creditor is accepted.
    ctx.Competencia = QStringLiteral("032010");
    // Competence and year are held separately in ctx and have to change together. The row's own
    // competence changes too, so that the row belongs to the one being checked.
    ctx.Exercicio = 2010;
    EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(), "SIM_XD614",
                             {despesa({{"XD_COMPETENCIA", "032010"}, {"XD_CREDOR", "Credor"},
                                       {"XD_COMPET_SIM", "201003"}})}),
              QStringList());
    // Nor does the layout of 2010 stage the principal and the expense's month.
    EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(), "SIM_XD614",
                             {despesa({{"XD_COMPETENCIA", "032010"}, {"XD_CREDOR", QVariant()},
                                       {"XD_VALOR_PRINCIPAL", QVariant()}, {"XD_COMPET_SIM", QVariant()}})}),
              QStringList());
    // One year later the same null principal and null month are reported, which places the change
    // between 2010 and 2011. A null amount is shown as 0, a null month as an empty text with its
    // three findings.
    ctx.Competencia = QStringLiteral("032011");
    ctx.Exercicio = 2011;
    EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(), "SIM_XD614",
                             {despesa({{"XD_COMPETENCIA", "032011"}, {"XD_VALOR_PRINCIPAL", QVariant()},
                                       {"XD_COMPET_SIM", QVariant()}})}),
              (QStringList{xd + "Notas Extras|Valor Pago do Principal|Campo sem valor significativo|0" + fim,
                           xd + "Notas Extras|Competencia da despesa.|Campo sem valor significativo|" + fim,
                           xd + "Notas Extras|Competencia da despesa.|Campo fora da faixa de abrangência|" + fim,
                           xd + "Notas Extras|Competencia da despesa.|" + Tamanho + "|" + fim}));
}

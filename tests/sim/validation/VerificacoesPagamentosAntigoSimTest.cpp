// The payment notes (604), their deductions (609) and reversals (611), the
// liquidation reversals (610), the transfers between accounts (607) and the
// extra-budget expenses (614) in the two checkers of the window before 2023.
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesEstornosSim.h"
#include "sim/validation/VerificacoesLiquidacaoSim.h"

using testing_support::ComValoresSim;

namespace {

// The form changes the table column of a finding as well as the rules. That column is cut to 20
// characters, number included: form 2010 gives "609-Dedução dos Paga" and form 2009 "Dedução dos
// Pagament".
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;
// The wording and capitals differ from the size message of the budget sections, so the two
// constants cannot be shared.
const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");

// Fixture with the documents that the checked rows refer to. A test builds a valid row, changes a
// few columns and passes it to verificaLinhas, which yields the findings to compare.
class PagamentosAntigoTeste : public DocumentosTeste {
protected:
    PagamentosAntigoTeste()
    {
        // With the split by governo off, rows of GOVERNO 1 and 2 are both expected to be checked,
        // and the builders below use both numbers.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        // The checked rows are of March, while the documents stored below are of January and
        // February, so the lookups must reach other months.
        ctx.Competencia = QStringLiteral("032014");
        ctx.Exercicio = 2014;
        insere("SIM_CB106", {{"CB_COMPETENCIA", "012014"}, {"CB_CODIGO_ORGAO", "01"}, {"CB_CODIGO_UNIDADE", "02"},
                             {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"}, {"CB_CONTA", "0000012345"}});
        insere("SIM_CX107", {{"CX_COMPETENCIA", "012014"}, {"CX_CODIGO", "111000001"}});
        insere("SIM_UO104", {{"UO_COMPETENCIA", "012014"}, {"UO_CODIGO_ORGAO", "01"}, {"UO_CODIGO_UNIDADE", "02"}});
        // The note that the deductions and the payment reversals name as "001". Changing the
        // number in a row, as to "009", makes the lookup fail.
        insere("SIM_NP604", {{"NP_COMPETENCIA", "022014"}, {"NP_CODIGO_ORGAO", "01"}, {"NP_CODIGO_UNIDADE", "02"},
                             {"NP_DATA_EMPENHO", 20140205}, {"NP_EMPENHO", "0001"}, {"NP_SUBEMPENHO", "01"},
                             {"NP_NOTA", "001"}, {"NP_EXERCICIO", "201400"}});
        // The liquidations of the commitments 0001 (element 30) and 0002 (element 14).
        for (const char *empenho : {"0001", "0002"})
            insere("SIM_LQ612", {{"LQ_COMPETENCIA", "022014"}, {"LQ_CODIGO_ORGAO", "01"}, {"LQ_CODIGO_UNIDADE", "02"},
                                 {"LQ_DATA_EMPENHO", 20140205}, {"LQ_EMPENHO", empenho},
                                 {"LQ_DATA_LIQUIDACAO", 20140206}});
        insere("SIM_NE601", {{"NE_COMPETENCIA", "022014"}, {"NE_CODIGO_ORGAO", "01"}, {"NE_CODIGO_UNIDADE", "02"},
                             {"NE_DATA_EMPENHO", 20140205}, {"NE_EMPENHO", "0001"}, {"NE_ELEMENTO", "33903000"}});
        // Commitment 0002 exists for its element: a payment note on it makes the 2010 form ask for
        // per diem data, which is not stored here.
        insere("SIM_NE601", {{"NE_COMPETENCIA", "022014"}, {"NE_CODIGO_ORGAO", "01"}, {"NE_CODIGO_UNIDADE", "02"},
                             {"NE_DATA_EMPENHO", 20140205}, {"NE_EMPENHO", "0002"}, {"NE_ELEMENTO", "33901400"}});
    }

    // A payment note that both forms accept. Its commitment date is part of the lookup key:
    // 20140204 instead of 20140205 finds neither the liquidation nor the commitment.
    static platform::Params nota(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"NP_COMPETENCIA", "032014"}, {"GOVERNO", 1}, {"NP_CODIGO_ORGAO", "01"},
                              {"NP_CODIGO_UNIDADE", "02"}, {"NP_DATA_EMPENHO", 20140205}, {"NP_EMPENHO", "0001"},
                              {"NP_SUBEMPENHO", "01"}, {"NP_NOTA", "002"}, {"NP_NUM_DOC_CAIXA", "CX9"},
                              {"NP_CPF_RESPON_PAGAMENTO", "52998224725"}, {"NP_DATA_REFERENCIA", "032014"},
                              {"NP_EXERCICIO", "201400"}, {"NP_DATA_NOTA", 20140310}, {"NP_VALOR_NOTA", "10.00"}},
                             mudancas);
    }
    // Builds a row for either reversal table, since they share these columns apart from the prefix
    // p, "EG" for payments or "EL" for liquidations.
    static platform::Params estorno(const QString &p, const platform::Params &mudancas = {})
    {
        platform::Params r = {{p + "_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {p + "_CODIGO_ORGAO", "01"},
                              {p + "_CODIGO_UNIDADE", "02"}, {p + "_DATA_EMPENHO", 20140205},
                              {p + "_EMPENHO", "0001"}, {p + "_DATA_ESTORNO", 20140311},
                              {p + "_DATA_REFERENCIA", "032014"}, {p + "_CONTADOR", "Contador"},
                              {p + "_JUSTIFICATIVA", "Estorno de lançamento"}};
        // A payment reversal points to a note, through subcommitment and number, and a liquidation
        // reversal to a liquidation date. Both defaults match documents stored by the constructor.
        if (p == "EG")
            r = ComValoresSim(r, {{"EG_SUBEMPENHO", "01"}, {"EG_NP_ESTORNADA", "001"}});
        else
            r = ComValoresSim(r, {{"EL_DATA_LIQUIDACAO", 20140206}});
        // Applied last, so a test can also replace the columns set in the branch above, such as
        // EG_NP_ESTORNADA.
        return ComValoresSim(r, mudancas);
    }
    // Not static, because it reads the competence from the context: set ctx.Competencia before the
    // call. XD_COMPET_SIM has the year first, so competence 032014 gives "201403".
    platform::Params despesa(const platform::Params &mudancas = {}) const
    {
        return ComValoresSim({{"XD_COMPETENCIA", ctx.Competencia}, {"GOVERNO", 2}, {"XD_CONTAEXTRA", 111000001},
                              {"XD_NUM_DOC_CAIXA", "DC1"}, {"XD_CODIGO_ORGAO", "01"}, {"XD_CODIGO_UNIDADE", "02"},
                              {"XD_NUM_BANCO", "0001"}, {"XD_NUM_AGENCIA", "000123"}, {"XD_NUM_CONTA", "0000012345"},
                              {"XD_DATA_DESPESA", 20140312}, {"XD_CREDOR", "Fornecedor"},
                              {"XD_VALOR_DESPESA", "10.00"}, {"XD_VALOR_PRINCIPAL", "10.00"},
                              {"XD_COMPET_SIM", ctx.anoCompetencia() + ctx.mesCompetencia()}, {"XD_TIPO_DOC", "1"}},
                             mudancas);
    }
};

}

TEST_F(PagamentosAntigoTeste, PaymentNotesByForm)
{
    const QString de2010 = QStringLiteral("Erro|604-Notas de Pagamen|");
    const QString de2009 = QStringLiteral("Erro|Notas de Pagamentos|");
    struct Caso {
        const char *nome;
        platform::Params mudancas;
        QStringList esperados2010, esperados2009;   // after TABELA, without the row's key and LINHA
    };
    // The lists differ by form. A note of exercise 201300 numbered "2" is skipped by 2010 but is a
    // size finding in 2009. A note without commitment gives two findings in 2010, one in 2009.
    const std::vector<Caso> casos = {
        {"valid of another governo", {{"GOVERNO", 2}}, {}, {}},
        // The 2010 checker reads the notes of the competence's exercise alone.
        {"of another exercise", {{"NP_EXERCICIO", "201300"}, {"NP_NOTA", "2"}}, {},
         {"Notas de Pagamentos||" + Tamanho}},
        {"without commitment", {{"NP_DATA_EMPENHO", 20140204}},
         {"Notas de Pagamentos||Despesa Não Liquidada", "Notas de Empenho||Falta Nota de Empenho para este pagamento"},
         {"Notas de Pagamentos||Despesa Não Liquidada"}},
        {"per diems without their data", {{"NP_EMPENHO", "0002"}},
         {"Diárias||Pagamento sem dados referente as Diárias"}, {}},
        {"CPF of the payer", {{"NP_CPF_RESPON_PAGAMENTO", "52998224724"}}, {}, {}},
        {"no value", {{"NP_VALOR_NOTA", "0"}}, {"Notas de Pagamentos||Campo sem valor significativo"},
         {"Notas de Pagamentos||Campo sem valor significativo"}},
    };
    for (const Caso &c : casos) {
        QString empenho = QStringLiteral("0001");
        // The row key of a finding names the commitment, so a case that changes it to 0002 must
        // also expect "Empenho: 0002".
        for (const auto &[coluna, valor] : c.mudancas)
            if (coluna == QLatin1String("NP_EMPENHO"))
                empenho = valor.toString();
        // This ending starts with the cash document CX9 as the reported value, then gives the row
        // key and the line, which starts at 1 here.
        const QString fim = "|CX9|Empenho: " + empenho + "|1";
        QStringList esperados2010, esperados2009;
        for (const QString &e : c.esperados2010)
            esperados2010 << de2010 + e + fim;
        for (const QString &e : c.esperados2009)
            esperados2009 << de2009 + e + fim;
        // Added apart because this finding reports the CPF as its value, so the common ending with
        // CX9 does not fit. The number differs from the valid one only in its last check digit,
        // and the 2009 form is expected to stay silent.
        if (QLatin1String(c.nome) == QLatin1String("CPF of the payer"))
            esperados2010 << de2010 + "Notas de Pagamentos|CPF do Responsavel pelo pagamneto|CPF Invalido|52998224724"
                                      "|Empenho: 0001|1";
        EXPECT_EQ(verificaLinhas(SecaoNotasPagamentoSim(De2010), "SIM_NP604", {nota(c.mudancas)}), esperados2010)
            << c.nome;
        // The same row goes through the second form, and the expected list holds none of the
        // findings of the first call.
        EXPECT_EQ(verificaLinhas(SecaoNotasPagamentoSim(De2009), "SIM_NP604", {nota(c.mudancas)}), esperados2009)
            << c.nome;
    }
}

TEST_F(PagamentosAntigoTeste, DeductionClassificationsInBothForms)
{
    // Has no classification, which the loop below adds, so a finding can come only from the value
    // under test.
    const platform::Params deducao = {{"DP_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {"DP_CODIGO_ORGAO", "01"},
                                      {"DP_CODIGO_UNIDADE", "02"}, {"DP_DATA_EMPENHO", 20140205},
                                      {"DP_EMPENHO", "0001"}, {"DP_SUBEMPENHO", "01"}, {"DP_NOTA_PAGAMENTO", "001"},
                                      {"DP_CONTAEXTRA", 111000001}, {"DP_DATA_REFERENCIA", "032014"},
                                      {"DP_VALOR", "5.00"}};
    // The classification holds more than one character only when widened.
    sql("ALTER TABLE SIM_DP609 ALTER DP_CLASSIFICACAO TYPE VARCHAR(2)");
    for (const char *classe : {"E", "O", "EO", "", "X", "OE"}) {
        // Works by substring: "E", "O" and "EO" are inside "EO", while "X" and "OE" are not. An
        // empty string is contained in any string, so it needs its own test to count as a failure.
        const bool falha = !QStringLiteral("EO").contains(QLatin1String(classe)) || *classe == '\0';
        for (const FormaVerificadorSim forma : {De2010, De2009}) {
            QStringList esperados;
            if (falha)
                esperados << QStringLiteral("Erro|") + (forma == De2010 ? "609-Dedução dos Paga" : "Dedução dos Pagament")
                                 + "|Dedução dos Pagament|Classificação|Campo fora da faixa de abrangência|" + classe
                                 + "|Empenho: 0001|1";
            EXPECT_EQ(verificaLinhas(SecaoDeducoesPagamentosSim(forma), "SIM_DP609",
                                     {ComValoresSim(deducao, {{"DP_CLASSIFICACAO", classe}})}),
                      esperados)
                << classe;
        }
    }
}

TEST_F(PagamentosAntigoTeste, AnUnknownExtraBudgetAccountIsNamedAsAMissingPaymentNoteOnItsRow)
{
    const platform::Params deducao = {{"DP_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {"DP_CODIGO_ORGAO", "01"},
                                      {"DP_CODIGO_UNIDADE", "02"}, {"DP_DATA_EMPENHO", 20140205},
                                      {"DP_EMPENHO", "0001"}, {"DP_SUBEMPENHO", "01"}, {"DP_NOTA_PAGAMENTO", "001"},
                                      {"DP_CONTAEXTRA", 111000001}, {"DP_DATA_REFERENCIA", "032014"},
                                      {"DP_VALOR", "5.00"}, {"DP_CLASSIFICACAO", "E"}};
    const std::vector<platform::Params> linhas = {deducao, ComValoresSim(deducao, {{"DP_CONTAEXTRA", 999000009}}),
                                                  deducao};
    for (const auto &[forma, tabela] :
         {std::pair{De2010, "609-Dedução dos Paga"}, std::pair{De2009, "Dedução dos Pagament"}})
        EXPECT_EQ(verificaLinhas(SecaoDeducoesPagamentosSim(forma), "SIM_DP609", linhas),
                  QStringList{QStringLiteral("Erro|") + tabela
                              + "|Contas Extras|Conta Extra|Conta não localiada na tabela de Notas de Pagamento|"
                                "Conta Extra - 999000009|Empenho: 0001|2"});
}

TEST_F(PagamentosAntigoTeste, ReversalsWhoseDocumentIsMissing)
{
    struct Caso {
        FormaVerificadorSim forma;
        const char *gravidade;
        const char *tabela;
    };
    // The two forms give the same text but not the same severity: a reversal of the unknown note
    // 009 is a warning in 2010 and an error in 2009.
    for (const Caso &c : {Caso{De2010, "Aviso", "611-Estorno dos Paga"}, Caso{De2009, "Erro", "Estorno dos Pagament"}})
        EXPECT_EQ(verificaLinhas(SecaoEstornosPagamentosSim(c.forma), "SIM_EG611",
                                 {estorno("EG", {{"EG_NP_ESTORNADA", "009"}})}),
                  QStringList{QString::fromLatin1(c.gravidade) + "|" + c.tabela
                              + "|Notas de Pagamentos||Estorno não localiada na tabela de Notas de Pagamento|009|"
                                "Empenho: 0001|1"});
    // The stored liquidation is of 20140206, so the date one day later finds none. Unlike the
    // payment reversals, both forms report an error, and the value shown is the commitment number.
    for (const auto &[forma, tabela] : {std::pair{De2010, "610-Estorno de Liqui"}, std::pair{De2009, "Estorno de Liquidaçã"}})
        EXPECT_EQ(verificaLinhas(SecaoEstornosLiquidacoesSim(forma), "SIM_EL610",
                                 {estorno("EL", {{"EL_DATA_LIQUIDACAO", 20140207}})}),
                  QStringList{QStringLiteral("Erro|") + tabela
                              + "|Liquidações||Estorno não localiada na tabela de Liquidações|0001|Empenho: 0001|1"});
    // A responsible of five characters holding a quote: rules 4 and 7.
    EXPECT_EQ(verificaLinhas(SecaoEstornosPagamentosSim(De2009), "SIM_EG611", {estorno("EG", {{"EG_CONTADOR", "Jo\"ao"}})}),
              (QStringList{"Erro|Estorno dos Pagament|Estorno dos Pagament|Responsável pelo Estorno|" + Tamanho
                               + "|Jo\"ao|Empenho: 0001|1",
                           "Erro|Estorno dos Pagament|Estorno dos Pagament|Responsável pelo Estorno|Aspas dentro de um "
                           "campo caractere|Jo\"ao|Empenho: 0001|1"}));
}

TEST_F(PagamentosAntigoTeste, TransfersOfEveryGoverno)
{
    // The account of origin is not among the stored ones, and no finding is expected for it. The
    // account of destination is the stored one.
    const platform::Params transferencia = {{"EF_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {"EF_SEQ_DIA", 0},
                                            {"EF_DOC_BANCARIO_ORIGINAL", "D1"}, {"EF_NUM_BANCO_ORIGINAL", "1000"},
                                            {"EF_NUM_AGENCIA_ORIGINAL", "x"}, {"EF_NUM_CONTA_ORIGINAL", "y"},
                                            {"EF_NUM_BANCO_DESTINO", "0001"}, {"EF_NUM_AGENCIA_DESTINO", "000123"},
                                            {"EF_NUM_CONTA_DESTINO", "0000012345"}};
    const QString ef = QStringLiteral("Erro|607-Tranferências|");
    EXPECT_EQ(verificaLinhas(SecaoTransferenciasFinanceirasSim(De2010), "SIM_EF607",
                             {transferencia, ComValoresSim(transferencia, {{"EF_SEQ_DIA", 100},
                                                                           {"EF_NUM_BANCO_DESTINO", "0002"}})}),
              (QStringList{ef + "Tranferências|Seq Dia|" + Tamanho + "|100|D1|2",
                           ef + "Contas Bancárias|Conta Bancária|Conta não localizada na tabela de Contas Bancárias|"
                                "0002-000123-0000012345|D1|2"}));
}

TEST_F(PagamentosAntigoTeste, ExtraBudgetExpensesOfThe2010Checker)
{
    const QString xd = QStringLiteral("Erro|614-Notas Extras|Notas Extras|");
    // Ends with its own bar, so a case adds only the message, a bar and the value. With an empty
    // month the value is empty too, and the string stops after the bar.
    const QString competencia = QStringLiteral("Competencia da despesa.|");
    const QString fim = QStringLiteral("|Doc. Caixa - DC1|1");
    struct Caso {
        const char *competencia;
        platform::Params mudancas;
        QStringList esperados;
    };
    // An unknown bank account is no finding in this form. An empty month breaks three rules at
    // once, and 201404 is out of range for competence 032014. The seven characters of "Credor1"
    // are too short in 052011 but accepted in 052010. Document types 1, 2 and 9 pass, and 3 does
    // not.
    const std::vector<Caso> casos = {
        {"032014", {}, {}},
        {"032014", {{"XD_NUM_BANCO", "9999"}, {"XD_NUM_CONTA", "1"}}, {}},
        {"032014", {{"XD_COMPET_SIM", ""}},
         {xd + competencia + "Campo sem valor significativo|", xd + competencia + "Campo fora da faixa de abrangência|",
          xd + competencia + Tamanho + "|"}},
        {"032014", {{"XD_COMPET_SIM", "201404"}}, {xd + competencia + "Campo fora da faixa de abrangência|201404"}},
        {"032014", {{"XD_COMPET_SIM", "199912"}}, {xd + competencia + "Campo fora da faixa de abrangência|199912"}},
        {"052011", {{"XD_CREDOR", "Credor1"}}, {xd + "Credor|" + Tamanho + "|Credor1"}},
        {"052010", {{"XD_CREDOR", "Credor1"}}, {}},
        {"032014", {{"XD_TIPO_DOC", "2"}}, {}},
        {"032014", {{"XD_TIPO_DOC", "9"}}, {}},
        {"032014", {{"XD_TIPO_DOC", "3"}},
         {xd + "Tipo de Documento|O tipo de documento de despesa fora da faixa de abrangência|Tipo Doc. - 3"}},
    };
    for (const Caso &c : casos) {
        // Must come before despesa(), which copies the competence into the row and derives the
        // expense month from it. Otherwise the row would belong to the month of the previous case.
        ctx.Competencia = QString::fromLatin1(c.competencia);
        // Keeps the exercise in step with the competence: 052011 gives 2011. The cases of 2010 and
        // 2011 still run against documents stored for 2014, with no missing unit or account
        // expected.
        ctx.Exercicio = ctx.anoCompetencia().toInt();
        QStringList esperados;
        for (const QString &e : c.esperados)
            esperados << e + fim;
        EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(De2010), "SIM_XD614", {despesa(c.mudancas)}), esperados)
            << c.competencia;
    }
}

// One row carries five changed columns, but only the account and the zero value are reported, in
// that order. The account finding shows organ, unit and account number, "01-02-9", without the
// bank. The count of six includes the checks that pass.
TEST_F(PagamentosAntigoTeste, ExtraBudgetExpensesOfThe2009Checker)
{
    const QString fim = QStringLiteral("|Doc. Caixa - DC1|1");
    // No creditor, principal or expense-month checks; the bank account's own text.
    EXPECT_EQ(verificaLinhas(SecaoDespesasExtraSim(De2009), "SIM_XD614",
                             {despesa({{"XD_CREDOR", "X"}, {"XD_VALOR_PRINCIPAL", "0"}, {"XD_COMPET_SIM", ""},
                                       {"XD_NUM_CONTA", "9"}, {"XD_VALOR_DESPESA", "0"}})}),
              (QStringList{"Erro|Notas Extras|Contas Bancárias||Contas deste Talão não localizado na tabela de Contas "
                           "Bancárias|01-02-9" + fim,
                           "Erro|Notas Extras|Notas Extras|Valor da Despesa|Campo sem valor significativo|0" + fim}));
    // Six checks.
    EXPECT_EQ(ctx.ItensVerificadosSim, 6);
}

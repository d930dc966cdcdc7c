/*
 * Checks the findings that five document sections (payment notes, liquidations, invoices, invoice
 * items and cheques) report for given rows. Each test first seeds the tables that a section looks
 * things up in, then hands the rows under test to verificaLinhas and compares the resulting
 * pipe-separated lines as exact text. The row builders share the same keys, so their rows refer to
 * one another until a test overrides a field. Seeded rows stay in place between the runs of one
 * test, so later expectations depend on the earlier inserts and their order.
 */
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesLiquidacaoSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

// Row builders for these tests. They agree on órgão 01, unidade 02, commitment 0001 and commitment
// date 20240305; changing one of these defaults in a single builder would break the links between
// the tables and bring in "not found" findings across the tests.
class LiquidacaoTeste : public DocumentosTeste {
protected:
    // Seeds one commitment. The date and unit are fixed, so a row under test with another date or
    // unit misses it. Calling it again with the same number and another month or governo adds a
    // further row, which the tests use to see how many rows a join gives.
    void empenho(const char *numero, const char *elemento, const char *competencia = "032024", int governo = 1)
    {
        insere("SIM_NE601", {{"NE_COMPETENCIA", competencia}, {"GOVERNO", governo}, {"NE_EMPENHO", numero},
                             {"NE_CODIGO_ORGAO", "01"}, {"NE_CODIGO_UNIDADE", "02"}, {"NE_DATA_EMPENHO", 20240305},
                             {"NE_ELEMENTO", elemento}});
    }
    // Builds a payment note in which the entries of mudancas replace the defaults. The month is
    // written MMYYYY ("032024") but the reference date YYYYMM ("202403"), so the two cannot be
    // swapped.
    static platform::Params pagamento(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"NP_COMPETENCIA", "032024"}, {"NP_EXERCICIO", "202400"}, {"GOVERNO", 1},
                              {"NP_CODIGO_ORGAO", "01"}, {"NP_CODIGO_UNIDADE", "02"}, {"NP_DATA_EMPENHO", 20240305},
                              {"NP_EMPENHO", "0001"}, {"NP_SUBEMPENHO", "01"}, {"NP_VALOR_NOTA", "10.00"},
                              {"NP_DATA_REFERENCIA", "202403"}, {"NP_NOTA", "001"}, {"NP_NUM_DOC_CAIXA", "CX1"},
                              {"NP_CPF_RESPON_PAGAMENTO", "52998224725"}, {"NP_DATA_NOTA", 20240310}},
                             mudancas);
    }
    // Builds a liquidation that is not for payroll: the payroll value, type, date and month are
    // zero or empty, and in that state no payroll finding is expected. A nonzero LQ_COMPET_FOLHA
    // is enough to bring the payroll value check in.
    static platform::Params liquidacao(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"LQ_COMPETENCIA", "032024"}, {"LQ_EXERCICIO", "202400"}, {"GOVERNO", 1},
                              {"LQ_CODIGO_ORGAO", "01"}, {"LQ_CODIGO_UNIDADE", "02"}, {"LQ_DATA_EMPENHO", 20240305},
                              {"LQ_EMPENHO", "0001"}, {"LQ_DATA_LIQUIDACAO", 20240306},
                              {"LQ_CPF_LIQUIDANTE", "52998224725"}, {"LQ_VALOR_FOLHA", "0"}, {"LQ_TIPO_FOLHA", ""},
                              {"LQ_DATA_FOLHA", 0}, {"LQ_COMPET_FOLHA", 0}},
                             mudancas);
    }
    // Builds a service invoice with no findings of its own. The gross value is 0 so that it equals
    // the sum of no items; a test that seeds no items therefore gets no total mismatch. The
    // verification key has five characters, and the four of "ABCD" are reported in a later case.
    static platform::Params notaFiscal(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"NF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"NF_EMPENHO", "0001"},
                              {"NF_CODIGO_ORGAO", "01"}, {"NF_CODIGO_UNIDADE", "02"},
                              {"NF_DATA_LIQUIDACAO", 20240306}, {"NF_TIPO_NOTA", "S"}, {"NF_NUMERO_NOTA", "123"},
                              {"NF_TIPO_EMISSAO", 3}, {"NF_CHAVE_VERIFICACAO", "ABCDE"},
                              {"NF_DATA_EMISSAO_NOTA", 20240301}, {"NF_UF_EMITENTE", "CE"}, {"NF_CGF_EMITENTE", "123"},
                              {"NF_VALOR_BRUTO_NOTA", "0"}, {"NF_NUMDOC_EMIT", "11222333000181"}},
                             mudancas);
    }
    // Builds an item tied to the default invoice by number 123, type S, commitment and liquidation
    // date. Changing the invoice number is enough to detach it.
    static platform::Params item(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"IF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"IF_CODIGO_ORGAO", "01"},
                              {"IF_CODIGO_UNIDADE", "02"}, {"IF_EMPENHO", "0001"}, {"IF_DATA_LIQUIDACAO", 20240306},
                              {"IF_TIPO_NOTA", "S"}, {"IF_NUMERO_NOTA", "123"}, {"IF_SEQ_ITEM", "001"},
                              {"IF_ITEM", "Serviço prestado"}, {"IF_QUANTIDADE_COMPRADA", "1"},
                              {"IF_VALOR_UNITARIO", "60.00"}, {"IF_VALOR_TOTAL", "60.00"}},
                             mudancas);
    }
};

// The section label stops at 20 characters, so "Pagamen" is the expected text; completing the word
// would fail the comparison.
const QString Np = QStringLiteral("Erro|604-Notas de Pagamen|");
const QString Nf = QStringLiteral("Erro|602 - Notas Fiscais|602 - Notas Fiscais|");
// Tail of an invoice finding: the occurrence, with two spaces after "Empenho", and then the row
// number. It is fixed at 1, so findings on a second joined row have to be spelled out in full.
const QString DaNota = QStringLiteral("|Empenho  0001 - Nota Fiscal Nº 123|1");

}

// The commitment is of another month and governo than the note, and the liquidation of another
// month, yet both are found: note 0001 gets no "Despesa Não Liquidada". Note 0002 has neither, so
// it gets both missing-record findings but no per diem one, as there is no commitment to give its
// element.
TEST_F(LiquidacaoTeste, PerDiemPaymentNeedsItsPerDiemWhenItsCommitmentExists)
{
    empenho("0001", "33901400", "012024", 2);
    insere("SIM_LQ612", liquidacao({{"LQ_COMPETENCIA", "012024"}}));
    const std::vector<platform::Params> notas = {
        pagamento(), pagamento({{"NP_EMPENHO", "0002"}, {"NP_NUM_DOC_CAIXA", "CX2"}}),
        // Another exercise's notes are not read.
        pagamento({{"NP_EXERCICIO", "202300"}, {"NP_NOTA", ""}})};
    EXPECT_EQ(verificaLinhas(SecaoNotasPagamentoSim(), "SIM_NP604", notas),
              (QStringList{Np + "Diárias||Pagamento sem dados referente as Diárias|CX1|Empenho: 0001|1",
                           Np + "Notas de Pagamentos||Despesa Não Liquidada|CX2|Empenho: 0002|2",
                           Np + "Notas de Empenho||Falta Nota de Empenho para este pagamento|CX2|Empenho: 0002|2"}));
    EXPECT_EQ(ctx.ItensVerificadosSim, 16);
    // This per diem belongs to note 001, while the next run checks note 01, so the "Diárias"
    // finding is still expected.
    insere("SIM_DA805", {{"DA_COMPETENCIA", "022024"}, {"DA_DATA_EMPENHO", 20240305}, {"DA_EMPENHO", "0001"},
                         {"DA_SUBEMPENHO", "01"}, {"DA_NOTA_PAGAMENTO", "001"}});
    // The size finding names the cash document and not the field, so the short note number, the
    // zero date and the four-digit reference date give three identical lines. Their places among
    // the other findings matter, because the lists are compared in order.
    EXPECT_EQ(verificaLinhas(SecaoNotasPagamentoSim(), "SIM_NP604",
                             {pagamento({{"NP_NOTA", "01"}, {"NP_VALOR_NOTA", "0"},
                                                      {"NP_CPF_RESPON_PAGAMENTO", "1"}, {"NP_DATA_NOTA", 0},
                                                      {"NP_DATA_REFERENCIA", "2024"}})}),
              (QStringList{
                  Np + "Notas de Pagamentos||Tamanho do Campo Diferente do Especificao Pelo Manual do SIM|CX1|Empenho: "
                       "0001|1",
                  Np + "Notas de Pagamentos|CPF do Responsavel pelo pagamneto|CPF Invalido|1|Empenho: 0001|1",
                  Np + "Notas de Pagamentos||Campo sem valor significativo|CX1|Empenho: 0001|1",
                  Np + "Notas de Pagamentos||Tamanho do Campo Diferente do Especificao Pelo Manual do SIM|CX1|Empenho: "
                       "0001|1",
                  Np + "Diárias||Pagamento sem dados referente as Diárias|CX1|Empenho: 0001|1",
                  Np + "Notas de Pagamentos||Tamanho do Campo Diferente do Especificao Pelo Manual do SIM|CX1|Empenho: "
                       "0001|1"}));
}

// The last column counts joined rows, not liquidations passed in. Commitment 0001 has two rows, of
// different months and governos, so the one liquidation is reported as 1 and again as 2.
// Liquidation 0009 has the same bad CPF but adds no line.
TEST_F(LiquidacaoTeste, LiquidationOncePerCommitmentRow)
{
    empenho("0001", "33903000");
    empenho("0001", "33903000", "022024", 2);
    // Same number in another unit: not joined.
    insere("SIM_NE601", {{"NE_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"NE_EMPENHO", "0009"}, {"NE_CODIGO_ORGAO", "01"},
                         {"NE_CODIGO_UNIDADE", "03"}, {"NE_DATA_EMPENHO", 20240305}, {"NE_ELEMENTO", "33903000"}});
    const QString cpf = QStringLiteral("Erro|612-Liquidação|Liquidação|CPF do Liquidante|CPF Inválid0|123|0001|");
    EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(), "SIM_LQ612",
                             {liquidacao({{"LQ_CPF_LIQUIDANTE", "123"}}),
                              liquidacao({{"LQ_EMPENHO", "0009"}, {"LQ_CPF_LIQUIDANTE", "123"}})}),
              (QStringList{cpf + "1", cpf + "2"}));
    EXPECT_EQ(ctx.ItensVerificadosSim, 16);
}

TEST_F(LiquidacaoTeste, PayrollLiquidations)
{
    empenho("0001", "31901100");
    // The occurrence is built from órgão, unidade, payroll type and payroll date, which are the
    // values to look for in the payroll table.
    const QString folha = QStringLiteral("Erro|612-Liquidação de Fo|Folhas de Pagamento||Liquidação de Folha não "
                                         "localizada na tabela de Folhas de Pagamento||01-02-AN-20240301|1");
    // A complete payroll liquidation of its own month: 202403 here and "032024" in LQ_COMPETENCIA
    // are the same March in two notations.
    const platform::Params doMes = {{"LQ_VALOR_FOLHA", "10.00"}, {"LQ_TIPO_FOLHA", "AN"},
                                    {"LQ_DATA_FOLHA", 20240301}, {"LQ_COMPET_FOLHA", 202403}};
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;
    };
    // The payroll table is empty during all these cases. With just a payroll month, the zero value
    // is reported and no lookup finding follows. A payroll of 202402 in a March liquidation is not
    // looked up, so nothing is expected. The last case shows that a bad type and a seven-digit
    // date do not stop the lookup, which adds its own finding.
    const std::vector<Caso> casos = {
        {{{"LQ_COMPET_FOLHA", 202403}},
         {"Erro|612-Liquidação|Folhas||Valor da Liquidação de Folha não informado, valor igual a ZERO|0|0001|1"}},
        {doMes, {folha}},
        {ComValoresSim(doMes, {{"LQ_COMPET_FOLHA", 202402}}), {}},
        {ComValoresSim(doMes, {{"LQ_TIPO_FOLHA", "XX"}, {"LQ_DATA_FOLHA", 2024030}}),
         {"Erro|612-Liquidação|Liquidação|Emissão de Folha|Data Inválida|2024030|0001|1",
          "Erro|612-Liquidação|Folhas|Tipo de Folha|Tipo de Folha Inválido|XX|0001|1",
          "Erro|612-Liquidação de Fo|Folhas de Pagamento||Liquidação de Folha não localizada na tabela de Folhas de "
          "Pagamento||01-02-XX-2024030|1"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(), "SIM_LQ612", {liquidacao(c.mudancas)}), c.esperados);
    // The payroll row has governo 2 and the liquidation governo 1; the match still succeeds, so
    // governo is not part of this lookup.
    insere("SIM_FP958", {{"FP_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"FP_CODIGO_ORGAO", "01"},
                         {"FP_CODIGO_UNIDADE", "02"}, {"FP_TIPO_FOLHA", "AN"}, {"FP_DATA_EMISSAO", 20240301},
                         {"FP_COMPETENCIA_FOLHA", 202403}});
    EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(), "SIM_LQ612", {liquidacao(doMes)}), QStringList());
    // A commitment of another date: the liquidation is joined by number, not found by date.
    empenho("0002", "33903000");
    EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(), "SIM_LQ612",
                             {liquidacao({{"LQ_EMPENHO", "0002"}, {"LQ_DATA_EMPENHO", 20240304}})}),
              QStringList{"Erro|612-Liquidação|Notas de Empenho||Liquidação não localizada na tabela de Empenhos||"
                          "01-02-0002|1"});
}

// The gross value of the invoice must equal the total of its items. In the expected text the
// hyphen after 602 and 603 is a separator, not a minus sign, and amounts are written with a
// decimal comma: "100.00" becomes "100,00".
TEST_F(LiquidacaoTeste, InvoiceItemsSum)
{
    empenho("0001", "33903900");
    EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(), "SIM_NF602", {notaFiscal({{"NF_VALOR_BRUTO_NOTA", "100.00"}})}),
              QStringList{"Erro|602 - Notas Fiscais|603-Ítens de Notas|Valor Total|Valor total dos Itens difere do "
                          "valor bruto da nota|602 -100,00  603 -0,00"
                          + DaNota});
    // The two items of invoice 123 add up to 60.00 + 40.00 = 100.00. If the 1.00 of invoice 124
    // were counted too, the sum would be 101.00 and the next expectation would fail.
    insere("SIM_IF603", item());
    insere("SIM_IF603", item({{"IF_SEQ_ITEM", "002"}, {"IF_VALOR_TOTAL", "40.00"}}));
    // An item of another invoice.
    insere("SIM_IF603", item({{"IF_NUMERO_NOTA", "124"}, {"IF_VALOR_TOTAL", "1.00"}}));
    EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(), "SIM_NF602", {notaFiscal({{"NF_VALOR_BRUTO_NOTA", "100.00"}})}),
              QStringList());
    // Once per commitment row of the governo.
    empenho("0001", "33903900", "022024");
    // Unlike the liquidation join, this one respects governo: commitment 0001 now has three rows,
    // but the invoice is reported for the two of governo 1.
    empenho("0001", "33903900", "022024", 2);
    // The gross value is back at the default 0 while the items still total 100.00, so each joined
    // row gives the mismatch as well as the bad document.
    EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(), "SIM_NF602", {notaFiscal({{"NF_NUMDOC_EMIT", "123"}})}),
              (QStringList{"Erro|602 - Notas Fiscais|603-Ítens de Notas|Valor Total|Valor total dos Itens difere do "
                           "valor bruto da nota|602 -0,00  603 -100,00" + DaNota,
                           Nf + "Documento do Rmitente|Doc Inválida|123" + DaNota,
                           "Erro|602 - Notas Fiscais|603-Ítens de Notas|Valor Total|Valor total dos Itens difere do "
                           "valor bruto da nota|602 -0,00  603 -100,00|Empenho  0001 - Nota Fiscal Nº 123|2",
                           Nf + "Documento do Rmitente|Doc Inválida|123|Empenho  0001 - Nota Fiscal Nº 123|2"}));
}

TEST_F(LiquidacaoTeste, InvoiceSealsKeysAndStateRegistration)
{
    // This element raises no type notice for the S and M invoices used below, so the cases show
    // seal, key and registration findings alone.
    empenho("0001", "33909200");
    struct Caso {
        platform::Params mudancas;
        QStringList esperados;   // CAMPO|ERRO|OCORRENCIA1
    };
    const QString semValor = QStringLiteral("|Campo sem valor significativo|");
    const QString tamanho = QStringLiteral("|Tamanho do Campo Diferente do Especificao Pelo Manual do SIM|");
    // A paper goods invoice from CE with empty transit seals, which are accepted for that state.
    // The registration's check digit is right: for 06000001, 6×8 + 1×2 = 50, 50 mod 11 = 6 and 11
    // − 6 = 5. Ending it in 6 makes it invalid, and leaving out the punctuation changes nothing.
    const platform::Params papel = {{"NF_TIPO_EMISSAO", 2}, {"NF_TIPO_NOTA", "M"},
                                    {"NF_DATA_LIMITE_EXPEDICAO", 20241231}, {"NF_SERIE_SELO_AUTENTICIDADE", "ABC1234567"},
                                    {"NF_SERIE_SELO_TRANSITO", ""}, {"NF_NUMERO_SELO_TRANSITO", ""},
                                    {"NF_CGF_EMITENTE", "06.000.001-5"}};
    // Transit seals are required once the issuer is in PE. A seal of zeros, even with a leading
    // space, counts as having no value. The 43-character electronic key, one short of the NF-e's
    // 44, is reported twice, so its line is listed twice. For a service invoice an empty
    // registration is reported under "CE" but not under "ce".
    const std::vector<Caso> casos = {
        // A paper service invoice is not tested for seals.
        {{{"NF_TIPO_EMISSAO", 2}, {"NF_SERIE_SELO_AUTENTICIDADE", ""}}, {}},
        {ComValoresSim(papel, {{"NF_UF_EMITENTE", "PE"}, {"NF_CGF_EMITENTE", ""}}),
         {"Série Selo de Trânsito" + semValor, "Número Selo de Trânsito" + semValor, "CGF|CGF Inválido|"}},
        // "ce" is CE for the transit seals and the registration, not for the UF list.
        {ComValoresSim(papel, {{"NF_UF_EMITENTE", "ce"}, {"NF_CGF_EMITENTE", "06.000.001-6"}}),
         {"UF Emitente|UF Emitente fora da faixa de abrangência|ce", "CGF|CGF Inválido|06.000.001-6"}},
        {ComValoresSim(papel, {{"NF_SERIE_SELO_AUTENTICIDADE", " 000000000"}, {"NF_DATA_LIMITE_EXPEDICAO", 0}}),
         {"Data Limite para Expedição|Data Inválida|0", "Selo Autenticidade" + semValor + " 000000000"}},
        {ComValoresSim(papel, {{"NF_SERIE_SELO_AUTENTICIDADE", "0000000000"}, {"NF_CGF_EMITENTE", "060000015"}}),
         {"Selo Autenticidade" + semValor + "0000000000"}},
        {{{"NF_TIPO_EMISSAO", 1}, {"NF_CHAVE_ELETRONICA", "0" + QString(42, u'1')}, {"NF_PROTOCOLO", "1"}},
         {"Chave Eletronica" + tamanho + "0" + QString(42, u'1'), "Chave Eletronica" + tamanho + "0" + QString(42, u'1')}},
        {{{"NF_TIPO_EMISSAO", 3}, {"NF_CHAVE_VERIFICACAO", "ABCD"}, {"NF_UF_EMITENTE", "ce"}, {"NF_CGF_EMITENTE", ""}},
         {"Chave Verificação" + tamanho + "ABCD", "UF Emitente|UF Emitente fora da faixa de abrangência|ce"}},
        {{{"NF_CGF_EMITENTE", ""}}, {"Inscrição Municipal|Inscrição Municipal Inválida|"}},
    };
    for (const Caso &c : casos) {
        QStringList esperados;
        for (const QString &e : c.esperados)
            esperados << Nf + e + DaNota;
        // Both sides are sorted, so the order of findings is free here, but a missing or repeated
        // finding still fails.
        EXPECT_EQ(OrdenadosSim(verificaLinhas(SecaoNotasFiscaisSim(), "SIM_NF602", {notaFiscal(c.mudancas)})),
                  OrdenadosSim(esperados));
    }
}

TEST_F(LiquidacaoTeste, InvoiceTypeByElement)
{
    const QString aviso = QStringLiteral("Aviso|602 - Notas Fiscais|Notas Fiscais|Tipo de Nota|Tipo de Nota Fiscal "
                                         "Classificada em desacordo com a Manual do Sim|");
    // The first entry names std::tuple and so fixes the type of the list; the others are plain
    // braces and rely on it. Type S draws a notice under 33903000 and M under 33903900, while
    // 33909200 accepts S.
    for (const auto &[elemento, tipo, avisa] :
         {std::tuple{"33903000", "S", true}, {"33903000", "M", false}, {"33903900", "M", true},
          {"33903900", "V", false}, {"33909200", "S", false}}) {
        // Each pass must have a single commitment 0001. Rows left from an earlier element would
        // join as well and repeat the findings with higher row numbers.
        sql("DELETE FROM SIM_NE601");
        empenho("0001", elemento);
        // The registration "x" is not a valid state registration, but it is accepted for the types
        // S and V, where it is not empty.
        const QStringList achados = verificaLinhas(SecaoNotasFiscaisSim(), "SIM_NF602",
                                                   {notaFiscal({{"NF_TIPO_NOTA", tipo}, {"NF_CGF_EMITENTE", "x"}})});
        QStringList esperados;
        if (avisa)
            esperados << aviso + tipo + " - " + elemento + DaNota;
        // The goods types need a valid registration.
        if (QString::fromLatin1(tipo) == QStringLiteral("M"))
            esperados << Nf + "CGF|CGF Inválido|x" + DaNota;
        EXPECT_EQ(achados, esperados) << elemento << tipo;
    }
}

// The invoice is of another month and governo than the items, and the default item still finds it.
// That first item gives no finding, which is why each expected line ends in row 2.
TEST_F(LiquidacaoTeste, InvoiceItems)
{
    insere("SIM_NF602", notaFiscal({{"NF_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
    const QString it = QStringLiteral("Erro|603-Ítens Notas Fisc|Ítens Notas Fiscais|");
    // The description Ab"c breaks two rules at once, length and the embedded quote, and gives two
    // lines. A negative unit value is treated like zero, as having no significant value.
    EXPECT_EQ(verificaLinhas(SecaoItensNotasFiscaisSim(), "SIM_IF603",
                             {item(), item({{"IF_NUMERO_NOTA", "999"}, {"IF_SEQ_ITEM", "0001"}, {"IF_ITEM", "Ab\"c"},
                                            {"IF_QUANTIDADE_COMPRADA", "0"}, {"IF_VALOR_UNITARIO", "-1"},
                                            {"IF_VALOR_TOTAL", "0"}})}),
              (QStringList{
                  "Erro|603-Ítens Notas Fisc|Notas Fiscais||Íten não localizado na Tabelas de Nostas fiscais||0001|2",
                  it + "Sequencial do Ítem|Sequencial do Ítem Inválido|0001|0001|2",
                  it + "Descrição do Ítem|Campo com tamanho diferente do especificado pelo manual do SIM|Ab\"c|0001|2",
                  it + "Descrição do Ítem|Aspas dentro de um campo caractere|Ab\"c|0001|2",
                  it + "Quantidade do Ítem|Campo sem valor significativo|0|0001|2",
                  it + "Valor Unitario do Ítem|Campo sem valor significativo|-1|0001|2",
                  it + "Valor Total do Ítem|Campo sem valor significativo|0|0001|2",
              }));
}

// The bank account is from January and the payment note from February, while the cheques are from
// March, so neither lookup is tied to the cheque's month.
TEST_F(LiquidacaoTeste, Cheques)
{
    insere("SIM_CB106", {{"CB_COMPETENCIA", "012024"}, {"CB_CODIGO_ORGAO", "01"}, {"CB_CODIGO_UNIDADE", "02"},
                         {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"}, {"CB_CONTA", "0000012345"}});
    insere("SIM_NP604", pagamento({{"NP_COMPETENCIA", "022024"}}));
    // Agrees with the seeded account and payment note and gives no finding, so every expected line
    // below carries row 2.
    const platform::Params cheque = {{"CP_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"CP_CODIGO_ORGAO", "01"},
                                     {"CP_CODIGO_UNIDADE", "02"}, {"CP_BANCO", "0001"}, {"CP_AGENCIA", "000123"},
                                     {"CP_CONTA", "0000012345"}, {"CP_EMPENHO", "0001"}, {"CP_SUBEMPENHO", "01"},
                                     {"CP_NOTA", "001"}, {"CP_TIPO", "1"}, {"CP_VALOR_NOTA", "10.00"},
                                     {"CP_DATA_CHEQUE", 20240310}, {"CP_DATA_REFERENCIA", "202403"},
                                     {"CP_CHEQUE", "000123"}};
    const QString cp = QStringLiteral("Erro|605-Cheques|Cheques|");
    // Seven fields are changed and seven findings follow, one for each and in the same order. The
    // unknown account and note 002 fail their lookups, then come the checks of the fields
    // themselves. The number "000" has no value, whereas "000123" passes despite its leading
    // zeros.
    EXPECT_EQ(verificaLinhas(SecaoChequesSim(), "SIM_CP605",
                             {cheque, ComValoresSim(cheque, {{"CP_CONTA", "0000054321"}, {"CP_NOTA", "002"},
                                                             {"CP_TIPO", "3"}, {"CP_VALOR_NOTA", "0"},
                                                             {"CP_DATA_CHEQUE", 0}, {"CP_DATA_REFERENCIA", ""},
                                                             {"CP_CHEQUE", "000"}})}),
              (QStringList{
                  "Erro|605-Cheques|Contas Bancárias||Dados bancários deste pagamento não localizado na tabela de "
                  "Contas Bancárias|01-02-0000054321|002|2",
                  "Erro|605-Cheques|Notas de Pagamento||Cheque deste Pagamento não localizado na tabela de "
                  "Pagamentos|01-02-0000054321|002|2",
                  cp + "Tipo de Doc|Tipo de Documento Fora da Faixa de Abrngência|3|002|2",
                  cp + "Valor do Cheque|Campo sem valor significativo|0|002|2",
                  cp + "Data do Cheque|Tamanho do Campo Diferente do Especificao Pelo Manual do SIM|0|002|2",
                  cp + "Data de Referência|Tamanho do Campo Diferente do Especificao Pelo Manual do SIM||002|2",
                  cp + "Número do Documento|Campo sem valor significativo|000|002|2",
              }));
}

// The liquidations (612), invoices (602), invoice items (603) and cheques
// (605) in the two checkers of the window before 2023.
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesLiquidacaoSim.h"

using testing_support::ComValoresSim;

namespace {

// Short names for the two forms under test. Both are run over the same rows in most tests, so a
// difference between them shows as a different expected list.
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;
// The tail of a finding on the default invoice: its key, built from commitment 0001 and invoice
// 123, and a closing bar after which the row number is appended. Two blanks follow "Empenho", and
// they count, because whole texts are compared.
const QString DaNota = QStringLiteral("|Empenho  0001 - Nota Fiscal Nº 123|");

// Gives each test one well-formed row per table, built from defaults that a test overrides by
// column name. A test names just the columns it breaks, so any further finding in the result
// points at a changed default or a changed check.
class LiquidacaoAntigoTeste : public DocumentosTeste {
protected:
    LiquidacaoAntigoTeste()
    {
        // The rows below carry GOVERNO 2 and most commitments GOVERNO 1. With PorGoverno off they
        // are read and paired all the same.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        // Month and year, so 032014 is March 2014. The row builders use the same month, and item
        // or cheque rows of another one are left out by the checkers, so the two must change
        // together.
        ctx.Competencia = QStringLiteral("032014");
        ctx.Exercicio = 2014;
    }

    // Inserts a commitment of February, one month before the documents that refer to it, and by
    // default of another governo. Pairing still succeeds, since it goes by the number.
    void empenho(const char *numero, const char *elemento, const char *orgao = "01", int governo = 1)
    {
        insere("SIM_NE601", {{"NE_COMPETENCIA", "022014"}, {"GOVERNO", governo}, {"NE_EMPENHO", numero},
                             {"NE_CODIGO_ORGAO", orgao}, {"NE_CODIGO_UNIDADE", "02"}, {"NE_DATA_EMPENHO", 20140205},
                             {"NE_ELEMENTO", elemento}});
    }
    // With a commitment of the same organ that has no payroll element, this row gives no finding
    // in either form. The payroll value of 0 is harmless there, but becomes an error once the
    // element is a payroll one.
    static platform::Params liquidacao(const platform::Params &mudancas = {})
    {
        return ComValoresSim({{"LQ_COMPETENCIA", "032014"}, {"LQ_EXERCICIO", "201400"}, {"GOVERNO", 2},
                              {"LQ_CODIGO_ORGAO", "01"}, {"LQ_CODIGO_UNIDADE", "02"}, {"LQ_DATA_EMPENHO", 20140205},
                              {"LQ_EMPENHO", "0001"}, {"LQ_DATA_LIQUIDACAO", 20140306},
                              {"LQ_CPF_LIQUIDANTE", "52998224725"}, {"LQ_VALOR_FOLHA", "0"}, {"LQ_TIPO_FOLHA", ""},
                              {"LQ_DATA_FOLHA", 0}, {"LQ_COMPET_FOLHA", 0}},
                             mudancas);
    }
    // A service invoice of Ceará, electronic by verification key.
    static platform::Params notaFiscal(const platform::Params &mudancas = {})
    {
        // The gross value is 0 so that the invoice agrees with an empty item table. A test that
        // raises it has to insert items of the same sum or expect the total finding.
        return ComValoresSim({{"NF_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {"NF_EMPENHO", "0001"},
                              {"NF_CODIGO_ORGAO", "01"}, {"NF_CODIGO_UNIDADE", "02"},
                              {"NF_DATA_LIQUIDACAO", 20140306}, {"NF_TIPO_NOTA", "S"}, {"NF_NUMERO_NOTA", "123"},
                              {"NF_TIPO_EMISSAO", 3}, {"NF_CHAVE_VERIFICACAO", "ABCDE"},
                              {"NF_DATA_EMISSAO_NOTA", 20140301}, {"NF_UF_EMITENTE", "CE"}, {"NF_CGF_EMITENTE", "123"},
                              {"NF_VALOR_BRUTO_NOTA", "0"}, {"NF_NUMDOC_EMIT", "11222333000181"}},
                             mudancas);
    }
    static platform::Params item(const platform::Params &mudancas = {})
    {
        // Organ, unit, commitment, liquidation date, note type and note number repeat those of
        // notaFiscal(), so the item belongs to that invoice. The total is 1 x 10.00, and the
        // sequence has the three digits the checkers accept.
        return ComValoresSim({{"IF_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {"IF_CODIGO_ORGAO", "01"},
                              {"IF_CODIGO_UNIDADE", "02"}, {"IF_EMPENHO", "0001"}, {"IF_DATA_LIQUIDACAO", 20140306},
                              {"IF_TIPO_NOTA", "S"}, {"IF_NUMERO_NOTA", "123"}, {"IF_SEQ_ITEM", "001"},
                              {"IF_ITEM", "Serviço prestado"}, {"IF_QUANTIDADE_COMPRADA", "1"},
                              {"IF_VALOR_UNITARIO", "10.00"}, {"IF_VALOR_TOTAL", "10.00"}},
                             mudancas);
    }
    static platform::Params cheque(const platform::Params &mudancas = {})
    {
        // The account columns and the commitment, subcommitment and note repeat the SIM_CB106 and
        // SIM_NP604 rows that the cheque test inserts. Change them on both sides or not at all.
        return ComValoresSim({{"CP_COMPETENCIA", "032014"}, {"GOVERNO", 2}, {"CP_CODIGO_ORGAO", "01"},
                              {"CP_CODIGO_UNIDADE", "02"}, {"CP_BANCO", "0001"}, {"CP_AGENCIA", "000123"},
                              {"CP_CONTA", "0000012345"}, {"CP_EMPENHO", "0001"}, {"CP_SUBEMPENHO", "01"},
                              {"CP_NOTA", "001"}, {"CP_TIPO", "1"}, {"CP_VALOR_NOTA", "10.00"},
                              {"CP_DATA_CHEQUE", 20140310}, {"CP_DATA_REFERENCIA", "032014"},
                              {"CP_CHEQUE", "000123"}},
                             mudancas);
    }
};

}

// Shows that a liquidation is read once for every commitment with its number, whatever the organ,
// while the later lookup of the commitment does take organ and unit into account.
TEST_F(LiquidacaoAntigoTeste, LiquidationsPairedByTheirNumberAlone)
{
    empenho("0001", "33903000");
    // The same number in another organ and governo: a second pair.
    empenho("0001", "33903000", "03", 2);
    // Only in another organ: paired, but not found for its organ.
    empenho("0003", "33903000", "03");
    // The number closing a finding counts the pairs read, not the places in this list. The first
    // row meets two commitments and takes 1 and 2, the row of 0002 meets none and takes no number,
    // the next takes 3, and the last takes 4 in the 2009 form. The date 2014030 is invalid for
    // having seven digits.
    const std::vector<platform::Params> linhas = {
        liquidacao({{"LQ_DATA_LIQUIDACAO", 2014030}, {"LQ_CPF_LIQUIDANTE", "123"}}),
        // A number without commitment rows is not read.
        liquidacao({{"LQ_EMPENHO", "0002"}, {"LQ_DATA_LIQUIDACAO", 0}}),
        liquidacao({{"LQ_EMPENHO", "0003"}}),
        // The 2010 checker reads the liquidations of the exercise alone.
        liquidacao({{"LQ_EMPENHO", "0003"}, {"LQ_EXERCICIO", "201300"}, {"LQ_DATA_LIQUIDACAO", 0}})};
    // std::pair deduces const char * for the names, so literals of different length can share one
    // list.
    for (const auto &[forma, tabela] : {std::pair{De2010, "612-Liquidação"}, std::pair{De2009, "Liquidação"}}) {
        const QString t = QStringLiteral("Erro|") + tabela + "|";
        // The key is organ, unit and commitment number. Commitment 0003 exists just for organ 03,
        // so 01-02-0003 is not found although the row was paired.
        const QString naoLocalizada =
            t + "Notas de Empenho||Liquidação não localizada na tabela de Empenhos||01-02-0003|";
        QStringList esperados;
        // One faulty row is expected twice, once per commitment 0001. The CPF finding belongs to
        // the 2010 form alone.
        for (const char *linha : {"1", "2"}) {
            esperados << t + "Liquidação|Data da Liquidação|Data Inválida|2014030|0001|" + linha;
            if (forma == De2010)
                esperados << t + "Liquidação|CPF do Liquidante|CPF Inválid0|123|0001|" + linha;
        }
        // Row 3 is otherwise well formed, so the missing commitment is its one finding in both
        // forms.
        esperados << naoLocalizada + "3";
        // The 2009 form does not filter by exercise. It also reads the row of 201300 and reports
        // both its zero date and its missing commitment.
        if (forma == De2009)
            esperados << t + "Liquidação|Data da Liquidação|Data Inválida|0|0003|4" << naoLocalizada + "4";
        // Both sides are sorted, so the order of the findings is left open. The row numbers are
        // part of the texts and are still checked.
        EXPECT_EQ(testing_support::OrdenadosSim(verificaLinhas(SecaoLiquidacoesSim(forma), "SIM_LQ612", linhas)),
                  testing_support::OrdenadosSim(esperados))
            << tabela;
    }
}

// Covers two separate matters: which expense elements make a zero payroll value an error, and when
// the payroll sheet named in a liquidation is checked.
TEST_F(LiquidacaoAntigoTeste, PayrollElementsAndTheirSheet)
{
    struct Caso {
        const char *elemento;
        bool de2010, de2009;   // a payroll element
    };
    // The forms agree on 31900100, on the bare 3190 and on an empty element, and differ on the
    // last two: 31900300 is payroll for 2009 alone, 31900400 for 2010 alone. The last element
    // matters, as its commitment stays in the table for the sheet checks after the loop.
    for (const Caso &c : {Caso{"31900100", true, true}, Caso{"3190", true, true}, Caso{"", false, false},
                          Caso{"31900300", false, true}, Caso{"31900400", true, false}}) {
        // Pairing goes by number, so a commitment 0001 left from the previous case would pair as
        // well and bring its own element into the result.
        sql("DELETE FROM SIM_NE601");
        empenho("0001", c.elemento);
        // The default liquidation has value 0, so a payroll element gives exactly one finding and
        // any other element none. The two forms word the message differently, and each wording is
        // matched letter by letter.
        EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(De2010), "SIM_LQ612", {liquidacao()}),
                  c.de2010 ? QStringList{"Erro|612-Liquidação|Folhas||Valor da Liquidação de Folha não informado, "
                                         "valor igual a ZERO|0|0001|1"}
                           : QStringList())
            << c.elemento;
        EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(De2009), "SIM_LQ612", {liquidacao()}),
                  c.de2009 ? QStringList{"Erro|Liquidação|Folhas||Valor da Liquidação de Folha não infirmado, valor "
                                         "igual a ZERO|0|0001|1"}
                           : QStringList())
            << c.elemento;
    }
    // A sheet of another payroll competence: the 2010 checker skips it, the
    // 2009 one checks it, with the payroll competence's size.
    const platform::Params folha = {{"LQ_VALOR_FOLHA", "10.00"}, {"LQ_TIPO_FOLHA", "XX"},
                                    {"LQ_DATA_FOLHA", 2014030}, {"LQ_COMPET_FOLHA", 20142}};
    // The sheet has a faulty type and date, yet nothing is reported: 20142 is not the current
    // competence, which in this column would read 201403.
    EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(De2010), "SIM_LQ612", {liquidacao(folha)}), QStringList());
    // The commitment left by the loop has element 31900400, which is not payroll in this form, and
    // the sheet is checked nevertheless. The value 10.00 keeps the zero-value finding away. The
    // last key joins organ, unit, sheet type and sheet date, and this test inserts no such sheet.
    EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(De2009), "SIM_LQ612", {liquidacao(folha)}),
              (QStringList{"Erro|Liquidação|Liquidação|Emissão de Folha|Data Inválida|2014030|0001|1",
                           "Erro|Liquidação|Liquidação|Competência de Folha|Competência Inválida|20142|0001|1",
                           "Erro|Liquidação|Folhas|Tipo de Folha|Tipo de Folha Inválido|XX|0001|1",
                           "Erro|Liquidação de Folhas|Folhas de Pagamento||Liquidação de Folha não localizada na "
                           "tabela de Folhas de Pagamento||01-02-XX-2014030|1"}));
    // The competence's own sheet in the 2010 checker, without the size check.
    EXPECT_EQ(verificaLinhas(SecaoLiquidacoesSim(De2010), "SIM_LQ612",
                             {liquidacao(ComValoresSim(folha, {{"LQ_COMPET_FOLHA", 201403}}))}),
              (QStringList{"Erro|612-Liquidação|Liquidação|Emissão de Folha|Data Inválida|2014030|0001|1",
                           "Erro|612-Liquidação|Folhas|Tipo de Folha|Tipo de Folha Inválido|XX|0001|1",
                           "Erro|612-Liquidação de Fo|Folhas de Pagamento||Liquidação de Folha não localizada na "
                           "tabela de Folhas de Pagamento||01-02-XX-2014030|1"}));
}

// Shows the pairing with commitments through the number of findings: the 2010 form repeats or
// drops invoices according to the commitments, the 2009 form ignores them.
TEST_F(LiquidacaoAntigoTeste, InvoicesPairedInTheLaterFormOnly)
{
    empenho("0001", "33909200");
    empenho("0001", "33909200", "03", 2);
    const QString doc = QStringLiteral("Erro|602 - Notas Fiscais|602 - Notas Fiscais|Documento do Rmitente|Doc "
                                       "Inválida|123");
    // Both invoices have the same bad document. The first meets two commitments and is reported as
    // rows 1 and 2; the second has no commitment 0002 to meet and is not reported at all.
    const std::vector<platform::Params> linhas = {notaFiscal({{"NF_NUMDOC_EMIT", "123"}}),
                                                  notaFiscal({{"NF_EMPENHO", "0002"}, {"NF_NUMDOC_EMIT", "123"}})};
    // The emitter's document is checked from the exercise of 2015, whose
    // invoices carry it; before, the column is not staged.
    ctx.Exercicio = 2015;
    EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(De2010), "SIM_NF602", linhas),
              (QStringList{doc + DaNota + "1", doc + DaNota + "2"}));
    ctx.Exercicio = 2014;
    // Neither a null document nor the bad one from above is reported in the exercise of 2014,
    // though the commitments are still there and both invoices are read.
    EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(De2010), "SIM_NF602",
                             {notaFiscal({{"NF_NUMDOC_EMIT", QVariant()}}), notaFiscal({{"NF_NUMDOC_EMIT", "123"}})}),
              QStringList());
    // The 2009 checker reads every invoice once and has no document check.
    sql("DELETE FROM SIM_NE601");
    // With no commitments left, both invoices are still read, numbered 1 and 2. The zero emission
    // date is there to give each a finding, which proves the reading; the bad document in the
    // first adds nothing. The second key is written out because DaNota names commitment 0001.
    EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(De2009), "SIM_NF602",
                             {notaFiscal({{"NF_NUMDOC_EMIT", "123"}, {"NF_DATA_EMISSAO_NOTA", 0}}),
                              notaFiscal({{"NF_EMPENHO", "0002"}, {"NF_DATA_EMISSAO_NOTA", 0}})}),
              (QStringList{"Erro|602 - Notas Fiscais|602 - Notas Fiscais|Data Emissão da Nota|Data Inválida|0" + DaNota
                               + "1",
                           "Erro|602 - Notas Fiscais|602 - Notas Fiscais|Data Emissão da Nota|Data Inválida|0|Empenho  "
                           "0002 - Nota Fiscal Nº 123|2"}));
}

// Follows one invoice while its items grow from none, to an equal sum, to a sum that is a fraction
// of a cent too high.
TEST_F(LiquidacaoAntigoTeste, InvoiceTotalAgainstItsItems)
{
    // The 2010 form reads just invoices with a commitment. Without this row its expected empty
    // results would hold for the wrong reason.
    empenho("0001", "33909200");
    // Room for a fourth decimal.
    sql("ALTER TABLE SIM_IF603 ALTER IF_VALOR_TOTAL TYPE NUMERIC(18,4)");
    const QString total = QStringLiteral("Erro|602 - Notas Fiscais|603-Ítens de Notas|Valor Total|Valor total dos "
                                         "Itens difere do valor bruto da nota|");
    for (const FormaVerificadorSim forma : {De2010, De2009}) {
        // Each form must start without items, or the second would begin with the sum left by the
        // first.
        sql("DELETE FROM SIM_IF603");
        EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(forma), "SIM_NF602", {notaFiscal()}), QStringList());
        // Without items the sum counts as zero, not as unknown, so 10.00 against nothing is
        // reported with 0,00 on the item side.
        EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(forma), "SIM_NF602",
                                 {notaFiscal({{"NF_VALOR_BRUTO_NOTA", "10.00"}})}),
                  QStringList{total + "602 -10,00  603 -0,00" + DaNota + "1"});
        // The item is of February and the invoice of March, yet it is counted: 10.00 equals 10.00
        // and the finding disappears. The competence must stay out of the match between the two.
        insere("SIM_IF603", item({{"IF_COMPETENCIA", "022014"}}));
        EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(forma), "SIM_NF602",
                                 {notaFiscal({{"NF_VALOR_BRUTO_NOTA", "10.00"}})}),
                  QStringList());
        // The sum is now 10.0001 against 10.00. The difference is found although the message shows
        // 10,00 on both sides, because the text has two decimals and the comparison more. Rounding
        // to cents before comparing would lose this finding.
        insere("SIM_IF603", item({{"IF_SEQ_ITEM", "002"}, {"IF_VALOR_TOTAL", "0.0001"}}));
        EXPECT_EQ(verificaLinhas(SecaoNotasFiscaisSim(forma), "SIM_NF602",
                                 {notaFiscal({{"NF_VALOR_BRUTO_NOTA", "10.00"}})}),
                  QStringList{total + "602 -10,00  603 -10,00" + DaNota + "1"});
    }
}

// A table of invoices, each with the findings of both forms. Most cases fill in the columns they
// are not about, such as deadline and seal, so that the remaining findings come from the one point
// under test.
TEST_F(LiquidacaoAntigoTeste, InvoiceEmissionsStatesAndTypes)
{
    // Needed for the 2010 form to read the invoices at all; exactly one, so that each has row
    // number 1.
    empenho("0001", "33909200");
    // Room for a type of two letters.
    testing_support::CompletaColunasSim(db(), QStringLiteral("SIM_NF602"),
                                        testing_support::colunas({{"NF_TIPO_NOTA", "VARCHAR(2)"}}));
    const QString nf = QStringLiteral("Erro|602 - Notas Fiscais|602 - Notas Fiscais|");
    const QString semValor = QStringLiteral("|Campo sem valor significativo|");
    // Goods of Ceará with a valid registration and no seal, key or protocol.
    const platform::Params mercadoria = {{"NF_TIPO_NOTA", "M"}, {"NF_CHAVE_VERIFICACAO", ""},
                                         {"NF_CGF_EMITENTE", "06.000.001-5"}};
    // One invoice, given as changes to the default one, and what each form reports on it. An empty
    // list means that nothing may be reported.
    struct Caso {
        const char *nome;
        platform::Params mudancas;
        QStringList de2010, de2009;   // CAMPO|ERRO|OCORRENCIA1, or the whole finding before the key
    };
    // Emissions 0 and 4 need a deadline and a seal in the 2009 form alone, paper in both.
    // Registrations ending in 5 and 6 differ in the last digit only; the first passes, the second
    // is refused. In "ce" the type goes back to S, which drops the deadline, seal and registration
    // findings. MA is an accepted type in both forms. Q writes its findings in full because their
    // table names differ from the common prefix.
    const std::vector<Caso> casos = {
        {"emission 0", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 0}}), {},
         {nf + "Data Limite para Expedição|Data Inválida|", nf + "Selo Autenticidade" + semValor}},
        {"emission 4", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 4}}), {},
         {nf + "Data Limite para Expedição|Data Inválida|", nf + "Selo Autenticidade" + semValor}},
        {"paper", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 2}}),
         {nf + "Data Limite para Expedição|Data Inválida|", nf + "Selo Autenticidade" + semValor},
         {nf + "Data Limite para Expedição|Data Inválida|", nf + "Selo Autenticidade" + semValor}},
        // "ce" is Ceará for the transit seals and the registration, not for
        // the UF list nor the municipal registration.
        {"ce", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 2}, {"NF_UF_EMITENTE", "ce"}, {"NF_TIPO_NOTA", "S"},
                                          {"NF_CGF_EMITENTE", ""}}),
         {nf + "UF Emitente|UF Emitente fora da faixa de abrangência|ce"},
         {nf + "UF Emitente|UF Emitente fora da faixa de abrangência|ce"}},
        {"ce goods", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 2}, {"NF_UF_EMITENTE", "ce"},
                                                {"NF_CGF_EMITENTE", "06.000.001-6"},
                                                {"NF_DATA_LIMITE_EXPEDICAO", 20141231},
                                                {"NF_SERIE_SELO_AUTENTICIDADE", "ABC1234567"}}),
         {nf + "UF Emitente|UF Emitente fora da faixa de abrangência|ce", nf + "CGF|CGF Inválido|06.000.001-6"},
         {nf + "UF Emitente|UF Emitente fora da faixa de abrangência|ce", nf + "CGF|CGF Inválido|06.000.001-6"}},
        // Ceará's goods without registration; the 2009 checker names them once.
        {"goods without registration", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 3},
                                                                  {"NF_CHAVE_VERIFICACAO", "ABCDE"},
                                                                  {"NF_DATA_LIMITE_EXPEDICAO", 20141231},
                                                                  {"NF_SERIE_SELO_AUTENTICIDADE", "ABC1234567"},
                                                                  {"NF_CGF_EMITENTE", ""}}),
         {nf + "CGF|CGF Inválido|"}, {nf + "CGF|CGF Inválido|"}},
        {"parts without registration", {{"NF_TIPO_NOTA", "P"}, {"NF_CGF_EMITENTE", ""},
                                        {"NF_DATA_LIMITE_EXPEDICAO", 20141231},
                                        {"NF_SERIE_SELO_AUTENTICIDADE", "ABC1234567"}},
         {nf + "CGF|CGF Inválido|"}, {}},
        // Another state's registration is checked by the 2009 checker alone.
        {"another state", ComValoresSim(mercadoria, {{"NF_TIPO_EMISSAO", 3}, {"NF_CHAVE_VERIFICACAO", "ABCDE"},
                                                     {"NF_UF_EMITENTE", "PE"}, {"NF_CGF_EMITENTE", "x"},
                                                     {"NF_DATA_LIMITE_EXPEDICAO", 20141231},
                                                     {"NF_SERIE_SELO_AUTENTICIDADE", "ABC1234567"},
                                                     {"NF_SERIE_SELO_TRANSITO", "A"},
                                                     {"NF_NUMERO_SELO_TRANSITO", "1234567890"}}),
         {}, {nf + "CGF|CGF Inválido|x"}},
        {"MA", {{"NF_TIPO_NOTA", "MA"}, {"NF_DATA_LIMITE_EXPEDICAO", 20141231},
                {"NF_SERIE_SELO_AUTENTICIDADE", "ABC1234567"}},
         {}, {}},
        {"Q", {{"NF_TIPO_NOTA", "Q"}},
         {"Erro|602 - Notas Fiscais|Notas Fiscais|Tipo de Nota|Tipo de Nota Fiscal fora da faixa de abrangência|Q"},
         {"Erro|Notas Fiscais|Notas Fiscais|Tipo de Nota|Tipo de Nota Fiscal fora da faixa de abrangência|Q"}},
    };
    for (const Caso &c : casos) {
        // The pairs hold copies of the two lists, and the initializer list lives as long as the
        // loop, so the reference stays valid.
        for (const auto &[forma, esperadosSemChave] : {std::pair{De2010, c.de2010}, std::pair{De2009, c.de2009}}) {
            QStringList esperados;
            for (const QString &e : esperadosSemChave)
                esperados << e + DaNota + "1";
            // Sorted on both sides, since a case can have two findings and their order is not
            // under test.
            EXPECT_EQ(testing_support::OrdenadosSim(
                          verificaLinhas(SecaoNotasFiscaisSim(forma), "SIM_NF602", {notaFiscal(c.mudancas)})),
                      testing_support::OrdenadosSim(esperados))
                << c.nome << (forma == De2010 ? " 2010" : " 2009");
        }
    }
}

// Checks the items without any commitment in the table, which neither form needs in order to read
// them.
TEST_F(LiquidacaoAntigoTeste, InvoiceItemSequences)
{
    // The invoice the items belong to, placed one month earlier. The first item, otherwise well
    // formed, must still come out without a finding.
    insere("SIM_NF602", notaFiscal({{"NF_COMPETENCIA", "022014"}}));
    // The 2010 table name ends after twenty characters, in the middle of a word, and is expected
    // in just that form.
    for (const auto &[forma, tabela] :
         {std::pair{De2010, "603-Ítens Notas Fisc"}, std::pair{De2009, "Ítens Notas Fiscais"}}) {
        const QString t = QStringLiteral("Erro|") + tabela + "|Ítens Notas Fiscais|";
        // The second item fails twice: 0001 has four digits where 001 passes, and "Abcd" is too
        // short a description. Both findings show 0001, not the description. The lists are not
        // sorted here, so the sequence has to be reported before the description.
        EXPECT_EQ(verificaLinhas(SecaoItensNotasFiscaisSim(forma), "SIM_IF603",
                                 {item(), item({{"IF_SEQ_ITEM", "0001"}, {"IF_ITEM", "Abcd"}}),
                                  // Another competence's item is not read.
                                  item({{"IF_COMPETENCIA", "022014"}, {"IF_SEQ_ITEM", "0002"}})}),
                  (QStringList{t + "Sequencial do Ítem|Sequencial do Ítem Inválido|0001|0001|2",
                               t + "Descrição do Ítem|Campo com tamanho diferente do especificado pelo manual do SIM|"
                                   "0001|0001|2"}))
            << tabela;
    }
}

// Runs through number, type, reference date and value of the cheques, then through the one case
// where a finding becomes a warning.
TEST_F(LiquidacaoAntigoTeste, ChequeNumbersTypesAndValues)
{
    // The account is registered in January and the payment note below in February, both before the
    // cheque's March. The cheques must be accepted against these earlier rows.
    insere("SIM_CB106", {{"CB_COMPETENCIA", "012014"}, {"CB_CODIGO_ORGAO", "01"}, {"CB_CODIGO_UNIDADE", "02"},
                         {"CB_BANCO", "0001"}, {"CB_AGENCIA", "000123"}, {"CB_CONTA", "0000012345"}});
    insere("SIM_NP604", {{"NP_COMPETENCIA", "022014"}, {"NP_CODIGO_ORGAO", "01"}, {"NP_CODIGO_UNIDADE", "02"},
                         {"NP_EMPENHO", "0001"}, {"NP_SUBEMPENHO", "01"}, {"NP_NOTA", "001"}});
    // Makes room for type 12, which both forms accept; the default type has one character.
    testing_support::CompletaColunasSim(db(), QStringLiteral("SIM_CP605"),
                                        testing_support::colunas({{"CP_TIPO", "VARCHAR(2)"}}));
    const QString tipo = QStringLiteral("|Cheques|Tipo de Doc|Tipo de Documento Fora da Faixa de Abrngência|");
    // After the value 000 comes 001, the cheque's CP_NOTA, which serves as the key in all the
    // cheque findings.
    const QString numero = QStringLiteral("|Cheques|Número do Documento|Campo sem valor significativo|000|001|");
    // The finding speaks of the cheque's date, but what sets it off below is CP_DATA_REFERENCIA
    // with "3" in place of six digits.
    const QString data = QStringLiteral("|Cheques|Data do Cheque|") + QStringLiteral("Tamanho do Campo Diferente do "
                                                                                     "Especificao Pelo Manual do SIM|");
    // 000 is refused for being all zeros, while 1000 passes. Types 3 and empty are out of range,
    // and an empty one leaves nothing between its two bars. The fourth cheque has two findings,
    // and the unsorted comparison expects the type before the date.
    EXPECT_EQ(verificaLinhas(SecaoChequesSim(De2010), "SIM_CP605",
                             {cheque({{"CP_CHEQUE", "000"}, {"CP_TIPO", "12"}}), cheque({{"CP_CHEQUE", "1000"}}),
                              cheque({{"CP_TIPO", "3"}}), cheque({{"CP_TIPO", ""}, {"CP_DATA_REFERENCIA", "3"}}),
                              // Another competence's cheque is not read.
                              cheque({{"CP_COMPETENCIA", "022014"}, {"CP_TIPO", "3"}})}),
              (QStringList{"Erro|605-Cheques" + numero + "1", "Erro|605-Cheques" + tipo + "3|001|3",
                           "Erro|605-Cheques" + tipo + "|001|4", "Erro|605-Cheques" + data + "3|001|4"}));
    // The 2009 checker has no number check.
    EXPECT_EQ(verificaLinhas(SecaoChequesSim(De2009), "SIM_CP605",
                             {cheque({{"CP_CHEQUE", "000"}, {"CP_TIPO", "12"}}), cheque({{"CP_TIPO", ""}})}),
              QStringList{"Erro|Cheques" + tipo + "|001|2"});
    // No value: a warning in a December competence of the 2010 checker alone.
    const QString semValor = QStringLiteral("|Cheques|Valor do Cheque|Campo sem valor significativo|0|001|1");
    struct Caso {
        FormaVerificadorSim forma;
        const char *competencia, *esperado;
    };
    // The month and the form are varied one at a time around the first case, which shows that a
    // warning needs both December and the 2010 form.
    for (const Caso &c : {Caso{De2010, "122014", "Aviso|605-Cheques"}, Caso{De2010, "032014", "Erro|605-Cheques"},
                          Caso{De2009, "122014", "Erro|Cheques"}}) {
        // Has to follow the cheque's own competence, set from the same field below; otherwise the
        // cheque would not be read and there would be no finding.
        ctx.Competencia = QString::fromLatin1(c.competencia);
        // The runs above share this context and had findings, so both counters start again from
        // zero for each case.
        ctx.QuantidadeErrosSim = 0;
        ctx.QuantidadeAvisosSim = 0;
        EXPECT_EQ(verificaLinhas(SecaoChequesSim(c.forma), "SIM_CP605",
                                 {cheque({{"CP_COMPETENCIA", c.competencia}, {"CP_VALOR_NOTA", "0"}})}),
                  QStringList{QString::fromLatin1(c.esperado) + semValor})
            << c.competencia;
        const bool aviso = QString::fromLatin1(c.esperado).startsWith(QLatin1String("Aviso"));
        // A warning must raise its own counter and leave the error counter alone, and the other
        // way round, so the two are checked in every case.
        EXPECT_EQ(ctx.QuantidadeErrosSim, aviso ? 0 : 1) << c.competencia;
        EXPECT_EQ(ctx.QuantidadeAvisosSim, aviso ? 1 : 0) << c.competencia;
    }
}

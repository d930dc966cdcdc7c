/*
 * Checks the payroll sections of SIM (sheets, their items, payment notes, public agents and
 * council members) and the count of offices that follows the payments. The fixture's builders give
 * rows that pass, linked by organ, unit, sheet type and issue date; a test stores altered copies,
 * runs one section and compares the findings as text in the form
 * OCORRENCIA3|TABELA|RELACAO|CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2|LINHA. Findings, the item counter
 * and the texts in edit6 add up within a test, so loops empty the tables and findings before
 * storing the next case. Where the order of findings is not part of the rule, both sides are
 * sorted first.
 */
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesFolhaSim.h"

using testing_support::ComValoresSim;
using testing_support::OrdenadosSim;

namespace {

const QString Tamanho = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
// The payment notes use their own wording of the size message, different from the one above in
// capitals and spelling. The two are not interchangeable, since the comparison is exact.
const QString TamanhoManual = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
// The check digits of this number are right: the weighted sums 295 and 347 give the digits 2 and
// 5. Rows that use it therefore do not add a CPF finding of their own.
const QString CpfValido = QStringLiteral("52998224725");

// Unlike the fixture for the older forms, this one expects rows to be selected by governo as well
// as by competence, so the builders set governo 1 and tests store rows of governo 2 as decoys.
class FolhaTeste : public SecoesTeste {
protected:
    // This has to run before the first insert, because the workload and item tests store items
    // independently of a matching sheet.
    FolhaTeste() { testing_support::SemVinculoDosItensDaFolhaSim(db()); }

    // The sheet 01-02-PN-20240320 of the payroll month 03/2024.
    static platform::Params folha()
    {
        // The sheet amount 1000.00 is what the sums of items and of liquidations are compared
        // with. A test that stores neither has to expect two findings or set the amount to 0.
        return {{"FP_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"FP_TIPO_DOCUMENTO", "958"},
                {"FP_CODIGO_MUNICIPIO", "057"}, {"FP_EXERCICIO", 202400}, {"FP_CODIGO_ORGAO", "01"},
                {"FP_CODIGO_UNIDADE", "02"}, {"FP_COMPETENCIA_FOLHA", 202403}, {"FP_TIPO_FOLHA", "PN"},
                {"FP_DATA_EMISSAO", 20240320}, {"FP_DATA_REFERENCIA", 202403}, {"FP_VALOR_ORCAMENTARIO", "1000.00"}};
    }
    // An item of that sheet.
    static platform::Params item(int codigo, const char *valor, const char *classe = "O")
    {
        // Class O is what counts towards the budget total of the sheet; the tests pass D to store
        // an item that must be left out.
        return {{"AF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"AF_TIPO_DOCUMENTO", "959"},
                {"AF_CODIGO_MUNICIPIO", "057"}, {"AF_EXERCICIO", 202400}, {"AF_CODIGO_ORGAO", "01"},
                {"AF_CODIGO_UNIDADE", "02"}, {"AF_COMPETENCIA_FOLHA", 202403}, {"AF_TIPO_FOLHA", "PN"},
                {"AF_DATA_EMISSAO", 20240320}, {"AF_CPF", CpfValido}, {"AF_FORMA_INGRESSO", "C"},
                {"AF_TIPO_RELACAO", "A"}, {"AF_EXP_NOMEACAO", "PORT01"}, {"AF_CODIGO_ITEM", codigo},
                {"AF_VALOR_ITEM", QString::fromLatin1(valor)}, {"AF_CLASS_ITEM", QString::fromLatin1(classe)},
                {"AF_CARGAH", 40}};
    }
    // No commitment is given here, because the sheet check adds liquidations up by sheet type and
    // payroll date. The payment notes need the other kind of liquidation row, stored by
    // pagamentoLiquidadoEPago.
    void liquidacao(const char *valor, const QString &competencia = "032024", int governo = 1)
    {
        insere("SIM_LQ612", {{"LQ_COMPETENCIA", competencia}, {"GOVERNO", governo}, {"LQ_CODIGO_ORGAO", "01"},
                             {"LQ_CODIGO_UNIDADE", "02"}, {"LQ_TIPO_FOLHA", "PN"}, {"LQ_DATA_FOLHA", 20240320},
                             {"LQ_VALOR_FOLHA", QString::fromLatin1(valor)}});
    }
    // A payment note of that sheet whose commitment is liquidated and paid.
    static platform::Params pagamento()
    {
        // The commitment columns lead to the liquidation and the payment, the type and payroll
        // date lead to the sheet. Changing one group leaves the look-ups of the other intact.
        return {{"PF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"PF_TIPO_DOCUMENTO", "613"},
                {"PF_CODIGO_MUNICIPIO", "057"}, {"PF_EXERCICIO", "202400"}, {"PF_CODIGO_ORGAO", "01"},
                {"PF_CODIGO_UNIDADE", "02"}, {"PF_DATA_EMPENHO", 20240310}, {"PF_EMPENHO", "00000012"},
                {"PF_SUBEMPENHO", "1"}, {"PF_NOTA", "00000034"}, {"PF_DATA_COMPET_FOLHA", 202403},
                {"PF_DATA_FOLHA", 20240320}, {"PF_TIPO_FOLHA", "PN"}, {"PF_DATA_REFERNECIA", "202403"}};
    }
    // Stores the three rows that a note from pagamento() looks up. They are of 02/2024 and
    // 04/2024, and the sheet is of governo 2, so a note that passes shows that these look-ups are
    // limited neither to the current competence nor to its governo.
    void pagamentoLiquidadoEPago()
    {
        insere("SIM_FP958", ComValoresSim(folha(), {{"FP_COMPETENCIA", "022024"}, {"GOVERNO", 2}}));
        insere("SIM_LQ612", {{"LQ_COMPETENCIA", "022024"}, {"LQ_CODIGO_ORGAO", "01"}, {"LQ_CODIGO_UNIDADE", "02"},
                             {"LQ_DATA_EMPENHO", 20240310}, {"LQ_EMPENHO", "00000012"}});
        insere("SIM_NP604", {{"NP_COMPETENCIA", "042024"}, {"NP_CODIGO_ORGAO", "01"}, {"NP_CODIGO_UNIDADE", "02"},
                             {"NP_DATA_EMPENHO", 20240310}, {"NP_EMPENHO", "00000012"}, {"NP_SUBEMPENHO", "1"}});
    }
    // A public agent of the competence that passes every check.
    static platform::Params agente(const QString &cpf, const QString &nome)
    {
        // The columns are keyed by the names of the table, including AP_TIPO_EXP_NOEMEACAO. The
        // tests vary one or more of these values, so the defaults have to pass for a finding to be
        // attributable to the change.
        return {{"AP_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"AP_CODIGO_ORGAO", "01"}, {"AP_CODIGO_UNIDADE", "02"},
                {"AP_CPF", cpf}, {"AP_NOME", nome}, {"AP_FORMA_INGRESSO", "C"}, {"AP_TIPO_RELACAO", "A"},
                {"AP_EXP_NOMEACAO", "PORT01"}, {"AP_TIPO_PROGRAMA", 1}, {"AP_PIS_PASEP", "12056412545"},
                {"AP_INSTRUCAO", "5"}, {"AP_TIPO_EXP_NOEMEACAO", "P"}, {"AP_TIPO_AMPARO", "M"}, {"AP_SEXO", "1"},
                {"AP_PAI", "JOSE"}, {"AP_FONE", "85999990000"}, {"AP_NUM_AMPARO", "LEI 12"}};
    }
    // Public agents are checked against this table of units and not against a SIM table, so tests
    // of that section have to call this first or expect a unit finding per agent.
    void unidade() { sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '02')"); }

};

// The six field checks a sheet and its items share, on the values 57, 2024,
// 1, 2, 20243 and XX, under the sheet kind's TABELA and RELACAO.
QStringList camposDaFolhaRuins(const QString &fim)
{
    const QString a = QStringLiteral("Erro|958-Folhas de Pagame|Folhas de Pagamento|");
    return {
        a + "Código do Município|" + Tamanho + "|57" + fim,
        a + "Exercício|" + Tamanho + "|2024" + fim,
        a + "Cod Órgão|" + Tamanho + "|1" + fim,
        a + "Unidade|" + Tamanho + "|2" + fim,
        a + "Competência de Folha|" + Tamanho + "|20243" + fim,
        a + "Tipo de Folha|" + Tamanho + "|XX" + fim,
    };
}

// Both occurrences are empty and the line is 0, because no sheet was read when this is reported.
const QString SemFolha = QStringLiteral(
    "Erro|958-Folhas de Pagame|Folhas de Pagamento|Total dos Ítens Orçamentários|Valor não pode ser Zero|||0");

}

// Neither stored sheet fits: one has the right competence but governo 2, the other governo 1 but
// 02/2024. The single finding is not counted as a checked item, yet the section still takes its
// one step.
TEST_F(FolhaTeste, NoSheetOfTheCompetenceAndGovernoIsOneFinding)
{
    insere("SIM_FP958", ComValoresSim(folha(), {{"GOVERNO", 2}}));
    insere("SIM_FP958", ComValoresSim(folha(), {{"FP_COMPETENCIA", "022024"}, {"FP_TIPO_FOLHA", "AN"}}));
    verifica(SecaoFolhasPagamentoSim());
    EXPECT_EQ(achados(), QStringList{SemFolha});
    EXPECT_EQ(ctx.ItensVerificadosSim, 0);
    EXPECT_EQ(passos, 1);
    EXPECT_TRUE(edit6.isEmpty());
}

TEST_F(FolhaTeste, SheetAgainstItsBudgetItemsAndItsPayrollLiquidations)
{
    struct Caso {
        const char *nome;
        // Amounts are given as text so that they reach the table as exact decimals; the comparison
        // is made to the cent.
        std::vector<std::pair<int, const char *>> itens;   // code, amount of "O" items
        std::vector<const char *> liquidacoes;
        QStringList esperados;
    };
    // The sheet amount is fixed in these texts because the cases below vary the sums alone; %1
    // stands for the sum that was found.
    const QString itens = QStringLiteral(
        "Erro|958-Folhas de Pagame|Agentes da Folha||O Total das Vantagens Orçamentárias  (1.000,00) da Unidade "
        "Orçamentária difere do total Individualizado (%1)|1.000,00|01-02-PN-20240320|1");
    const QString liquidado = QStringLiteral(
        "Erro|958-Folhas de Pagame|Liquidação de Folhas||O Total das Vantagens Orçamentárias  (1.000,00) da Unidade "
        "Orçamentária difere do total Liquidado (%1)|1.000,00|01-02-PN-20240320|1");
    // The sums are split so that adding matters: 999.99 + 0.01 equals the sheet, 600.00 + 399.99
    // is one cent short and 1000.00 + 0.01 one cent over. With no rows at all the sum is taken as
    // 0,00 and reported as a difference.
    const std::vector<Caso> casos = {
        {"both equal", {{1, "600.00"}, {2, "400.00"}}, {"999.99", "0.01"}, {}},
        {"items one cent short", {{1, "600.00"}, {2, "399.99"}}, {"1000.00"}, {itens.arg("999,99")}},
        {"liquidations one cent over", {{1, "1000.00"}}, {"1000.00", "0.01"}, {liquidado.arg("1.000,01")}},
        {"neither", {}, {}, {itens.arg("0,00"), liquidado.arg("0,00")}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_FP958");
        sql("DELETE FROM SIM_AF959");
        sql("DELETE FROM SIM_LQ612");
        esvaziaAchados();
        insere("SIM_FP958", folha());
        for (const auto &[codigo, valor] : c.itens)
            insere("SIM_AF959", item(codigo, valor));
        // Neither a deduction item nor an item of another competence counts; one of another governo does.
        insere("SIM_AF959", item(10, "50.00", "D"));
        // An amount of 7.00 would show in the sum if the competence were ignored. The item of
        // governo 2 is 0.00, so that it leaves the expected totals unchanged.
        insere("SIM_AF959", ComValoresSim(item(11, "7.00"), {{"AF_COMPETENCIA", "022024"}}));
        insere("SIM_AF959", ComValoresSim(item(12, "0.00"), {{"GOVERNO", 2}}));
        for (const char *valor : c.liquidacoes)
            liquidacao(valor);
        // This liquidation of 02/2024 must stay out of the sum; counted, it would turn the first
        // case into a difference of 3.00.
        liquidacao("3.00", "022024");
        verifica(SecaoFolhasPagamentoSim());
        // The rule under test is which totals differ, so the order in which the two comparisons
        // are reported is left open here.
        EXPECT_EQ(OrdenadosSim(achados()), OrdenadosSim(c.esperados)) << c.nome;
    }
    EXPECT_EQ(edit6.back(), QStringLiteral("01 - 02"));
}

TEST_F(FolhaTeste, SheetFieldChecks)
{
    // Every coded field is wrong in length or value at once, which shows that one failing check
    // does not stop the next. The key in the findings is built from the raw values, giving
    // 1-2-XX-2024031.
    insere("SIM_FP958", {{"FP_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"FP_TIPO_DOCUMENTO", "95"},
                         {"FP_CODIGO_MUNICIPIO", "57"}, {"FP_EXERCICIO", 2024}, {"FP_CODIGO_ORGAO", "1"},
                         {"FP_CODIGO_UNIDADE", "2"}, {"FP_COMPETENCIA_FOLHA", 20243}, {"FP_TIPO_FOLHA", "XX"},
                         {"FP_DATA_EMISSAO", 2024031}, {"FP_DATA_REFERENCIA", 20243}, {"FP_VALOR_ORCAMENTARIO", "0"}});
    verifica(SecaoFolhasPagamentoSim());
    const QString a = "Erro|958-Folhas de Pagame|Folhas de Pagamento|";
    const QString fim = "|1-2-XX-2024031|1";
    const QStringList esperados =
        QStringList{a + "Tipo Documanto|Tipo de Documento Diferente do Especificao Pelo Manual do SIM|95" + fim}
        + camposDaFolhaRuins(fim)
        + QStringList{
            a + "Data de Emissão|" + Tamanho + "|2024031" + fim,
            a + "Data de Referência|" + Tamanho + "|20243" + fim,
            a + "Total dos Ítens Orçamentários|Valor não pode ser Zero|0" + fim,
        };
    EXPECT_EQ(achados(), esperados);
    // There are ten findings for twelve checks. The two comparisons of totals pass, as a sheet of
    // 0 agrees with sums of 0.
    EXPECT_EQ(ctx.ItensVerificadosSim, 12);
    EXPECT_EQ(edit6, QStringList{"1 - 2"});
}

TEST_F(FolhaTeste, SheetTypes)
{
    for (const auto &[tipo, passa] : {std::pair{"AN", true}, {"PD", true}, {"ID", true}, {"XX", false}, {"", false}}) {
        sql("DELETE FROM SIM_FP958");
        esvaziaAchados();
        // An amount of 0 makes both totals agree without storing items or liquidations. It brings
        // one finding about the zero, which is expected for every type below.
        insere("SIM_FP958", ComValoresSim(folha(), {{"FP_TIPO_FOLHA", QString::fromLatin1(tipo)},
                                                    {"FP_VALOR_ORCAMENTARIO", "0"}}));
        verifica(SecaoFolhasPagamentoSim());
        QStringList esperados;
        // An unknown type and an empty one fail in the same way; the empty type leaves its column
        // blank and gives the key 01-02--20240320.
        if (!passa)
            esperados << "Erro|958-Folhas de Pagame|Folhas de Pagamento|Tipo de Folha|" + Tamanho + "|" + tipo
                             + "|01-02-" + tipo + "-20240320|1";
        esperados << "Erro|958-Folhas de Pagame|Folhas de Pagamento|Total dos Ítens Orçamentários|Valor não pode ser "
                     "Zero|0|01-02-"
                         + QString::fromLatin1(tipo) + "-20240320|1";
        EXPECT_EQ(OrdenadosSim(achados()), OrdenadosSim(esperados)) << tipo;
    }
}

TEST_F(FolhaTeste, WorkloadOfTheRelationTypesAToD)
{
    struct Caso {
        const char *relacao;
        QVariant carga;
        bool falha;
    };
    // For relations A, B and D the workload has to lie between 1 and 300, so 0, 301, 400 and a
    // null fail while 1 and 300 pass. For J and E the same 0 or 301 is not reported.
    const Caso casos[] = {
        {"A", 0, true},   {"A", 301, true},  {"A", 300, false}, {"A", 1, false},
        {"D", 0, true},   {"B", 400, true},  {"A", QVariant(), true},
        {"J", 0, false},  {"J", 301, false}, {"E", 0, false},
    };
    insere("SIM_FP958", folha());
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AF959");
        esvaziaAchados();
        // The counter is reset for each case so that the nine checks of one item can be asserted
        // on their own.
        ctx.ItensVerificadosSim = 0;
        insere("SIM_AF959", ComValoresSim(item(1, "1.00"), {{"AF_TIPO_RELACAO", c.relacao}, {"AF_CARGAH", c.carga}}));
        verifica(SecaoAgentesFolhaSim());
        QStringList esperados;
        if (c.falha)
            esperados << "Erro|959-Agentes da Folha|Agentes da Folha|Carga Horária|Carga Horária Inválida|"
                             + c.carga.toString() + "|01-02-PN-20240320|1";
        EXPECT_EQ(achados(), esperados) << c.relacao << " " << c.carga.toString().toStdString();
        // The count stays at nine for J and E as well: an exempt workload still counts as a
        // checked item.
        EXPECT_EQ(ctx.ItensVerificadosSim, 9);
    }
}

TEST_F(FolhaTeste, ItemFieldChecksCarryTheSheetKind)
{
    // The sheet exists, but in another competence.
    insere("SIM_FP958", ComValoresSim(folha(), {{"FP_COMPETENCIA", "022024"}, {"FP_CODIGO_ORGAO", "1"},
                                                {"FP_CODIGO_UNIDADE", "2"}, {"FP_TIPO_FOLHA", "XX"}}));
    // Document type 958 would be right for a sheet, but an item needs 959, so it is reported under
    // the item's TABELA. Relation J keeps the workload check out of this test.
    insere("SIM_AF959", ComValoresSim(item(1, "1.00"), {{"AF_TIPO_DOCUMENTO", "958"}, {"AF_CODIGO_MUNICIPIO", "57"},
                                                        {"AF_EXERCICIO", 2024}, {"AF_CODIGO_ORGAO", "1"},
                                                        {"AF_CODIGO_UNIDADE", "2"}, {"AF_COMPETENCIA_FOLHA", 20243},
                                                        {"AF_TIPO_FOLHA", "XX"}, {"AF_TIPO_RELACAO", "J"}}));
    verifica(SecaoAgentesFolhaSim());
    const QString chave = "1-2-XX-20240320";
    const QString fim = "|" + chave + "|1";
    // The findings change their TABELA twice: 959 for the document type, 958 for the six shared
    // fields, then "959- Agentes da Folh" for the look-up of the sheet. The space after the hyphen
    // belongs to the text.
    const QStringList esperados =
        QStringList{"Erro|959-Agentes da Folha|Folhas de Pagamento|Tipo Documanto|Tipo de Documento Diferente do "
                    "Especificao Pelo Manual do SIM|958"
                    + fim}
        + camposDaFolhaRuins(fim)
        + QStringList{"Erro|959- Agentes da Folh|Folha de Pagamento||Folha Nao localizada na tabela de Folhas de "
                      "Pagamento|"
                      + chave + fim};
    EXPECT_EQ(achados(), esperados);
    EXPECT_EQ(edit6, QStringList{"1 - 2"});
}

TEST_F(FolhaTeste, PaymentsOfThePayrollMonth)
{
    pagamentoLiquidadoEPago();
    insere("SIM_PF613", pagamento());
    // The payroll month is kept at 202403 although the other fields are wrong, because the
    // selection depends on it; with another month the row would not be read.
    insere("SIM_PF613", {{"PF_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"PF_TIPO_DOCUMENTO", "6130"},
                         {"PF_CODIGO_MUNICIPIO", "57"}, {"PF_EXERCICIO", "2024"}, {"PF_CODIGO_ORGAO", "1"},
                         {"PF_CODIGO_UNIDADE", "002"}, {"PF_DATA_EMPENHO", 2024031}, {"PF_EMPENHO", "12"},
                         {"PF_SUBEMPENHO", "2"}, {"PF_NOTA", "34"}, {"PF_DATA_COMPET_FOLHA", 202403},
                         {"PF_DATA_FOLHA", 2024032}, {"PF_TIPO_FOLHA", "XX"}, {"PF_DATA_REFERNECIA", "20243"}});
    // Selected by the payroll month they pay, not by their own competence.
    insere("SIM_PF613", ComValoresSim(pagamento(), {{"PF_COMPETENCIA", "042024"}}));
    // The next two rows must not be selected, one for its payroll month and one for its governo.
    // Type ZZ makes them visible if they are, since it would add a finding.
    insere("SIM_PF613", ComValoresSim(pagamento(), {{"PF_DATA_COMPET_FOLHA", 202402}, {"PF_TIPO_FOLHA", "ZZ"}}));
    insere("SIM_PF613", ComValoresSim(pagamento(), {{"GOVERNO", 2}, {"PF_TIPO_FOLHA", "ZZ"}}));
    // The checker is built here instead of through verifica, because the test reads its line
    // counter after the run.
    VerificadorSim v(ctx, db());
    v.executaSecao(SecaoPagamentoFolhasSim());
    const QString t = "Erro|613-Pagamento Folha|";
    // Field findings identify the note by its number 34. The look-up findings leave OCORRENCIA1
    // empty and put the key that was searched for in OCORRENCIA2, so they are written out
    // separately.
    auto f = [&t](const QString &campo, const QString &valor, const QString &erro = TamanhoManual) {
        return t + "Pagamento Folha|" + campo + "|" + erro + "|" + valor + "|34|2";
    };
    // The three look-ups come before the field checks. The unit 002 shows that a value can also be
    // too long: 02 is the accepted form.
    EXPECT_EQ(achados(), (QStringList{
                             t + "Folhas de Pagamento||Pagamento de Folha não localizada na tabela de Folhas de "
                                 "Pagamento||1-002-XX-2024032|2",
                             t + "Liquidação||Despesa Não Liquiada||1-002-12|2",
                             t + "Notas de Pagamento||pagamento de Folha não encontrado na tabela de Notas de "
                                 "Pagamento||1-002-12|2",
                             f("Tipo de Documento", "6130"),
                             f("Código do Município", "57"),
                             f("Exercício", "2024"),
                             f("Órgao", "1"),
                             f("Únidade Orçamentária", "002"),
                             f("Data da Nota de Empenho", "2024031"),
                             f("Nota de Empenho", "12"),
                             f("Nota de Pagamento", "34"),
                             f("Data de Emissão de Folha", "2024032"),
                             f("Tipo de Folha", "XX", "Tipo de folha diferente do especificado pelo manual do SIM"),
                             f("data de Referência", "20243"),
                         }));
    EXPECT_EQ(v.linha(), 3);
    // Three notes were selected and fifteen checks made on each, whether or not they failed.
    EXPECT_EQ(ctx.ItensVerificadosSim, 3 * 15);
    EXPECT_EQ(edit6, (QStringList{"01 - 02", "1 - 002", "01 - 02"}));
}

// The office counts use the checker that has just run the payments, and so take over its current
// line. The order of the two calls is part of what is tested.
TEST_F(FolhaTeste, OfficeCountsInJanuaryWithTheLineOfThePayments)
{
    struct Caso {
        const char *nome;
        int tipoGoverno;
        std::vector<std::tuple<const char *, const char *, int>> agentes;   // office, competence, governo
        QStringList esperados;   // OCORRENCIA3|CAMPO|ERRO
    };
    const QString tipo = QStringLiteral("|Tipo de Cargo|");
    // The president is of 12/2023 and governo 9 and the councillors of 05/2023 and governo 3, yet
    // they count for 01/2024: for the chamber neither competence nor governo narrows the count.
    std::vector<std::tuple<const char *, const char *, int>> camara = {{"02", "122023", 9}};
    for (int i = 0; i < 7; ++i)
        camara.emplace_back("58", "052023", 3);
    // The copy adds an eighth councillor. Seven are reported as too few and eight are not, which
    // places the minimum at eight.
    std::vector<std::tuple<const char *, const char *, int>> camaraCompleta = camara;
    camaraCompleta.emplace_back("58", "012024", 2);
    // Type 2 counts the president (02) and the councillors (58), type 1 the mayor (00) and the
    // vice-mayor (01). A mayor of 12/2023 does not count for 01/2024, but a vice-mayor of governo
    // 3 does, so here the competence matters and the governo does not. Having no vice-mayor gives
    // a warning, the other deviations an error.
    const std::vector<Caso> casos = {
        {"seven councillors", 2, camara,
         {"Erro|Total de Vereadores|Total de vereadores (7) menor do que quantidade mínima"}},
        {"eight councillors", 2, camaraCompleta, {}},
        {"no chamber president", 2, {},
         {"Erro" + tipo + "Nenhum cargo \"02\" Presidente de Câmara Encontrado",
          "Erro|Total de Vereadores|Total de vereadores (0) menor do que quantidade mínima"}},
        {"two chamber presidents", 2, {{"02", "012024", 1}, {"02", "012023", 1}, {"58", "012024", 1}},
         {"Erro" + tipo + "Mais de um cargo \"02\" Presidente de Câmara Encontrado",
          "Erro|Total de Vereadores|Total de vereadores (1) menor do que quantidade mínima"}},
        {"mayor and vice-mayor", 1, {{"00", "012024", 1}, {"01", "012024", 3}}, {}},
        {"no vice-mayor", 1, {{"00", "012024", 1}},
         {"Aviso" + tipo + "Nenhum cargo tipo \"01\" (Vice Prefeito) Encontrado"}},
        {"two vice-mayors", 1, {{"00", "012024", 1}, {"01", "012024", 1}, {"01", "012024", 2}},
         {"Erro" + tipo + "Mais de um cargo tipo  \"01\" (Vice Prefeito) Encontrado"}},
        {"mayor of another competence", 1, {{"00", "122023", 1}, {"01", "012024", 1}},
         {"Erro" + tipo + "Nenhum cargo tipo \"00\" (Prefeito) Encontrado"}},
        {"two mayors", 1, {{"00", "012024", 1}, {"00", "012024", 4}, {"01", "012024", 1}},
         {"Erro" + tipo + "Mais de um cargo  tipo 00\" (Prefeito) Encontrado"}},
    };
    // The notes stored below have to give the payroll month 202401 to be selected for this
    // competence.
    ctx.Competencia = QStringLiteral("012024");
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AP951");
        sql("DELETE FROM SIM_PF613");
        esvaziaAchados();
        ctx.TipoGovernoSim = c.tipoGoverno;
        int n = 0;
        // A running number padded to eleven digits gives each agent of a case its own CPF, such as
        // 00000000001.
        for (const auto &[cargo, competencia, governo] : c.agentes)
            insere("SIM_AP951", ComValoresSim(agente(QStringLiteral("%1").arg(++n, 11, 10, QLatin1Char('0')), "X"),
                                              {{"AP_TIPO_CARGO", cargo}, {"AP_COMPETENCIA", competencia},
                                               {"GOVERNO", governo}}));
        // Two payments of January's payroll: the counts carry LINHA 2.
        insere("SIM_PF613", ComValoresSim(pagamento(), {{"PF_DATA_COMPET_FOLHA", 202401}}));
        insere("SIM_PF613", ComValoresSim(pagamento(), {{"PF_DATA_COMPET_FOLHA", 202401}}));
        VerificadorSim v(ctx, db());
        v.executaSecao(SecaoPagamentoFolhasSim());
        const int passosAntes = v.passos();
        // This has to follow executaSecao on the same checker: on a new one the line would not be
        // 2. It adds a single step, whatever it finds.
        VerificaCargosSim(v);
        EXPECT_EQ(v.passos(), passosAntes + 1) << c.nome;
        QStringList contagens;
        // The payments have findings of their own here, as no sheet, liquidation or payment is
        // stored for them. The filter on TABELA leaves the office counts.
        for (const QString &a : achados())
            if (a.section(u'|', 1, 1) == QStringLiteral("951-Agentes Públicos")) {
                EXPECT_EQ(a.section(u'|', 2, 2), QStringLiteral("Agentes Públicos")) << c.nome;
                // From the sixth column on there are two empty occurrences and the line, which
                // gives the text "||2".
                EXPECT_EQ(a.section(u'|', 5), QStringLiteral("||2")) << c.nome;
                contagens << a.section(u'|', 0, 0) + "|" + a.section(u'|', 3, 4);
            }
        EXPECT_EQ(OrdenadosSim(contagens), OrdenadosSim(c.esperados)) << c.nome;
    }
}

TEST_F(FolhaTeste, PublicAgentsPisByProgrammeType)
{
    struct Caso {
        QVariant programa;
        const char *pis;
        QStringList esperados;   // CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2
    };
    const QString campo = QStringLiteral("PIS/PASEPE|");
    // Programme types 1 and 2 check the number and type 3 or a null does not. The weighted sum of
    // 1205641254 is 149, which leaves 6 modulo 11, so the last digit has to be 11 - 6 = 5; the
    // number ending in 6 is invalid. The size finding writes the agent as "CPF - NOME", the other
    // as "CPF-NOME".
    const std::vector<Caso> casos = {
        {1, "12056412545", {}},
        {1, "1205641254", {campo + Tamanho + "|1205641254|" + CpfValido + " - MARIA"}},
        {2, "12056412546", {campo + "PIS/PASEP Inválido|12056412546|" + CpfValido + "-MARIA"}},
        {2, "1205641254A", {campo + "PIS/PASEP Inválido|1205641254A|" + CpfValido + "-MARIA"}},
        {1, "", {campo + Tamanho + "||" + CpfValido + " - MARIA"}},
        {3, "123", {}},
        {QVariant(), "", {}},
    };
    // The unit is stored once, outside the loop, because the loop empties the agents and not the
    // units.
    unidade();
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_AP951");
        esvaziaAchados();
        insere("SIM_AP951", ComValoresSim(agente(CpfValido, "MARIA"), {{"AP_TIPO_PROGRAMA", c.programa},
                                                                      {"AP_PIS_PASEP", QString::fromLatin1(c.pis)}}));
        verifica(SecaoAgentesPublicosSim());
        QStringList esperados;
        for (const QString &e : c.esperados)
            esperados << "Erro|951-Agentes Públicos|Agentes Públicos|" + e + "|1";
        EXPECT_EQ(achados(), esperados) << c.programa.toString().toStdString() << " " << c.pis;
    }
}

TEST_F(FolhaTeste, PublicAgentsOfTheCompetenceAndGovernoByCpf)
{
    unidade();
    insere("SIM_AP951", ComValoresSim(agente("99999999999", "ZE"),
                                      {{"AP_CODIGO_UNIDADE", "09"}, {"AP_INSTRUCAO", "0"},
                                       {"AP_TIPO_EXP_NOEMEACAO", "X"}, {"AP_TIPO_AMPARO", ""}, {"AP_SEXO", "3"},
                                       {"AP_PAI", "J"}, {"AP_EXP_NOMEACAO", ""}, {"AP_FONE", QVariant()}}));
    insere("SIM_AP951", agente(CpfValido, "MARIA"));
    // The next two agents lie outside the selection by governo and by competence. Sex 9 would give
    // a finding, and their CPFs would show in edit6, if they were read.
    insere("SIM_AP951", ComValoresSim(agente("11111111111", "OUTRO"), {{"GOVERNO", 2}, {"AP_SEXO", "9"}}));
    insere("SIM_AP951", ComValoresSim(agente("22222222222", "OUTRO"), {{"AP_COMPETENCIA", "022024"}, {"AP_SEXO", "9"}}));
    verifica(SecaoAgentesPublicosSim());
    const QString a = "Erro|951-Agentes Públicos|Agentes Públicos|";
    const QString fim = "|99999999999 - ZE|2";
    EXPECT_EQ(achados(), (QStringList{
                             a + "Unidade Orçamentária|Unidade não Localizada na tabela de Unidades Orçamnetária|01 - 09"
                                 + fim,
                             a + "CPF|CPF - Campo Inválido|99999999999" + fim,
                             a + "Instrução|Grau de Instrução - Campo Inválido|0" + fim,
                             a + "Tipo Exp. Nomeação|Tipo Exp. Nomeação - Campo Inválido|X" + fim,
                             a + "Tipo Amparo|Tipo Amparo - Campo Inválido|" + fim,
                             a + "Sexo|Sexo - Campo Inválido|3" + fim,
                             a + "Pai|" + Tamanho + "|J" + fim,
                             a + "Expediente de Nomeação|" + Tamanho + "|" + fim,
                             a + "Telefone|" + Tamanho + "|" + fim,
                         }));
    // The order of these texts confirms the sorting by CPF, and their number confirms that two of
    // the four agents were read.
    EXPECT_EQ(edit6, (QStringList{CpfValido, "99999999999"}));
    // Two agents at thirteen checks each; the one that passes counts as much as the one with nine
    // findings.
    EXPECT_EQ(ctx.ItensVerificadosSim, 26);
}

TEST_F(FolhaTeste, CouncilMembersEmailWithoutAStep)
{
    // One member in three councils (the key holds the council).
    int conselho = 0;
    for (const char *email : {"maria@x.com", "a@b", "semarroba.com"})
        insere("SIM_ME969", {{"ME_COMPETENCIA", "032024"}, {"GOVERNO", 1}, {"ME_CPF_MEMBRO", CpfValido},
                             {"ME_SEQ_COMISSAO", QString::number(++conselho)}, {"ME_NOME_MEMBRO", "MARIA"},
                             {"ME_EMAIL", email}});
    // A member of governo 2 with an address that would fail; it must not appear among the
    // findings.
    insere("SIM_ME969", {{"ME_COMPETENCIA", "032024"}, {"GOVERNO", 2}, {"ME_EMAIL", "x"}});
    verifica(SecaoConselhoSim());
    const QString a = "Erro|969 - M.Conselho|Conselho|E-mail|";
    EXPECT_EQ(achados(), (QStringList{a + Tamanho + "|a@b|" + CpfValido + "-MARIA|2",
                                      a + "email inválido|semarroba.com|" + CpfValido + "-MARIA|3"}));
    // Here the section takes no step, in contrast to the sheet section, which takes one even
    // without rows.
    EXPECT_EQ(passos, 0);
}

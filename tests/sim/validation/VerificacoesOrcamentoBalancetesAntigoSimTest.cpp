// The budget kinds (201 to 205) and the balance kinds (301 to 304) in the two
// checkers of the window before 2023: the competence's rows of every governo,
// the labels of each form, LINHA, and the rules the 2009 checker leaves out.
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesBalancetesSim.h"
#include "sim/validation/VerificacoesOrcamentoSim.h"

using testing_support::ComValoresSim;

namespace {

// Compared character by character with the findings. The sections on works word their size message
// differently, so one constant cannot serve both.
const QString Tamanho = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
constexpr auto De2010 = FormaVerificadorSim::Antigo2010;
constexpr auto De2009 = FormaVerificadorSim::Antigo2009;

// A test stages rows from the builders below, runs a section through roda() and compares the
// findings in order. Each finding is one text of eight parts: severity, TABELA, relation, CAMPO,
// ERRO, OCORRENCIA1, OCORRENCIA2 and LINHA. The builders return rows that pass when their lookups
// succeed, and ComValoresSim replaces or adds the columns under test.
class OrcamentoBalancetesAntigoTeste : public SecoesTeste {
protected:
    OrcamentoBalancetesAntigoTeste()
    {
        // With these two settings rows of governo 1 and governo 2 are read in the same run;
        // several tests stage their failing row under governo 2 to show it.
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        // Under entity type 1 an extra account has to begin with 1, and the 2010 form reports a
        // negative expense balance as an error. Tests about other types set this field before they
        // run the section.
        ctx.TipoEntidadeSim = 1;
        ctx.Competencia = QStringLiteral("032021");
        ctx.Exercicio = 2021;
        // The unit is stored under another competence only.
        sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012020', '01', '02')");
        // The extra balances' accounts are staged accounts.
        for (const char *conta : {"112345678", "212345678", "912345678"})
            sql("INSERT INTO SIM_CX107 (CX_CODIGO) VALUES (:C)", {{"C", QString::fromLatin1(conta)}});
    }
    // Findings of an earlier run are emptied first, so a loop over cases sees just those of the
    // current one. The count of checks is not reset here; a test that compares it after several
    // runs sets it to 0 itself.
    QStringList roda(const SecaoVerificacaoSim &s)
    {
        esvaziaAchados();
        verifica(s);
        return achados();
    }

    // The competence is taken from ctx at the moment of the call, so ctx.Competencia must be set
    // before the row is built. The source of nine characters passes in the 2010 form for 2019 but
    // not for 2018.
    platform::Params receita() const
    {
        return {{"RE_COMPETENCIA", ctx.Competencia}, {"GOVERNO", 1}, {"RE_CODIGO_ORGAO", "01"},
                {"RE_CODIGO_UNIDADE", "02"}, {"RE_CODIGO_RUBRICA", "111250011100"}, {"RE_DESCRICAO", "IPTU PROPRIO"},
                {"RE_GRUPO_FONTE", "1"}, {"RE_ESPECIFICA_FONTE", "500000000"}};
    }
    // Findings name a project by PA_CODIGO_PA, PA_NUMERO_PA and PA_NOME_PA, here 2 - 001 -
    // MANUTENCAO; a change to one of them changes the expected texts as well.
    platform::Params projeto() const
    {
        return {{"PA_COMPETENCIA", ctx.Competencia}, {"GOVERNO", 1}, {"PA_CODIGO_ORGAO", "01"},
                {"PA_CODIGO_UNIDADE", "02"}, {"PA_CODIGO_FUNCAO", "04"}, {"PA_CODIGO_SUBFUNCAO", "122"},
                {"PA_CODIGO_PROGRAMA", "0001"}, {"PA_CODIGO_PA", "2"}, {"PA_NUMERO_PA", "001"},
                {"PA_CODIGO_TIPO_ORCAMENTO", "F"}, {"PA_NOME_PA", "MANUTENCAO"},
                {"PA_DESCRICAO_PA", "MANUTENCAO DA SECRETARIA"}, {"PA_VALOR", "100.00"}};
    }
    // An expense balance line whose classification is budgeted (in January).
    platform::Params despesa(const platform::Params &mudancas = {}) const
    {
        // The line passes only after elementoOrcado() has stored its classification. A balance of
        // 100 with nothing committed or liquidated violates no amount rule, so a case overrides
        // just the amounts it is about.
        return ComValoresSim({{"BD_COMPETENCIA", ctx.Competencia}, {"GOVERNO", 1}, {"BD_CODIGO_ORGAO", "01"},
                              {"BD_CODIGO_UNIDADE", "02"}, {"BD_COD_FUNCAO", "04"}, {"BD_COD_SUNFUNCAO", "122"},
                              {"BD_COD_PROGRAMA", "0001"}, {"BD_COD_PA", "2"}, {"BD_NUMERO_PA", "001"},
                              {"BD_ELEMENTO", "31901100"}, {"BD_GRUPO_FONTE", "1"},
                              {"BD_ESPECIFICA_FONTE", "500000000"}, {"BD_TIPO_BALANCETE", "C"}, {"BD_SALDO", "100"},
                              {"BD_EMPENHADO_ATE_MES", "0"}, {"BD_ANULA_EMPENHO_ATE_MES", "0"},
                              {"BD_FONTE_MAIS_ATEMES", "0"}, {"BD_LIQUIDADO_ATE_MES", "0"},
                              {"BD_ESTORNO_LIQ_ATE_MES", "0"}},
                             mudancas);
    }
    // Stores the classification that despesa() uses, value for value; a column changed in one has
    // to change in the other, or the expense line is reported as not budgeted. Its competence
    // 012020 matches none of the lines tested, which shows that the lookup accepts another one.
    void elementoOrcado()
    {
        insere("SIM_EP2004", {{"EP_COMPETENCIA", "012020"}, {"EP_CODIGO_ORGAO", "01"}, {"EP_CODIGO_UNIDADE", "02"},
                              {"EP_CODIGO_FUNCAO", "04"}, {"EP_CODIGO_SUBFUNCAO", "122"},
                              {"EP_CODIGO_PROGRAMA", "0001"}, {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"},
                              {"EP_ELEMENTO", "31901100"}, {"EP_VALOR", "1"}});
    }
    // The prefix p, RX or DX, is put before the column names so that one builder serves both extra
    // balances. The year 202100 and reference 202103 are fixed texts that fit competence 032021,
    // and conta should be one of the accounts staged in the constructor.
    platform::Params extra(const QString &p, const QString &conta) const
    {
        return {{p + "_COMPETENCIA", ctx.Competencia}, {"GOVERNO", 1}, {p + "_CODIGO_MUNICIPIO", "027"},
                {p + "_EXERCICIO", "202100"}, {p + "_CODIGO_ORGAO", "01"}, {p + "_CODIGO_UNIDADE", "02"},
                {p + "_CODIGO_CONTA", conta}, {p + "_DATA_REFERENCIA", "202103"}, {p + "_TIPO_BALANCETE", "C"}};
    }
};

}

TEST_F(OrcamentoBalancetesAntigoTeste, RevenueSourceBySizeFrom2019AndNoneIn2009)
{
    struct Caso {
        FormaVerificadorSim forma;
        int exercicio;
        const char *grupo;
        const char *fonte;
        bool falha;
    };
    // In the 2010 form nine characters pass in 2019 and fail in 2018, while 01 passes in 2018 and
    // fails in 2019. The 2009 form reports nothing, be it the group 12, an empty group, or a
    // source whose size does not fit the year.
    const Caso casos[] = {
        {De2010, 2019, "1", "500000000", false}, {De2010, 2018, "1", "500000000", true},
        {De2010, 2018, "1", "01", false},        {De2010, 2019, "1", "01", true},
        {De2009, 2019, "12", "01", false},       {De2009, 2018, "", "500000000", false},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_RE201");
        ctx.Exercicio = c.exercicio;
        // For 2019 this gives 032019. It has to come before receita() below, which copies the
        // competence into the row.
        ctx.Competencia = QStringLiteral("03%1").arg(c.exercicio);
        // roda() does not reset the count, so without this line the checks of the earlier cases
        // would add up and the comparison with 5 or 3 would fail from the second case on.
        ctx.ItensVerificadosSim = 0;
        insere("SIM_RE201", ComValoresSim(receita(), {{"RE_GRUPO_FONTE", c.grupo}, {"RE_ESPECIFICA_FONTE", c.fonte}}));
        QStringList esperados;
        if (c.falha)
            esperados << "Erro|201-Orçamento Receit|Orçamento Receita|Fonte de Recurso|" + Tamanho + "|" + c.fonte
                             + "|111250011100 - IPTU PROPRIO|0";
        EXPECT_EQ(roda(SecaoOrcamentoReceitaSim(c.forma)), esperados) << c.exercicio << " " << c.fonte;
        // Five checks a row, three in the 2009 checker.
        EXPECT_EQ(ctx.ItensVerificadosSim, c.forma == De2010 ? 5 : 3);
    }
}

// A name of six characters passes, of five fails, in each budget kind and in
// both forms: LINHA 0 and the TABELA of the form (cut to 20 characters).
TEST_F(OrcamentoBalancetesAntigoTeste, NamesOfSixCharactersInEveryBudgetKind)
{
    struct Caso {
        const char *tabela;
        platform::Params linha;
        const char *coluna;
        // Holds a function rather than a finished section, so that each case can be run with both
        // forms.
        std::function<SecaoVerificacaoSim(FormaVerificadorSim)> secao;
        const char *de2010;
        const char *de2009;
        const char *relacaoCampo;
        // The key contains the project's name, not its description. It therefore reads NOMES when
        // PA_NOME_PA is shortened but keeps MANUTENCAO when PA_DESCRICAO_PA is.
        const char *chave;   // with the five-character name
    };
    // TABELA in the 2010 form is the numbered label cut off: 201-Orçamento Receita has 21
    // characters and loses its last one. The 2009 labels carry no number and fit whole.
    const std::vector<Caso> casos = {
        {"SIM_RE201", receita(), "RE_DESCRICAO", [](auto f) { return SecaoOrcamentoReceitaSim(f); },
         "201-Orçamento Receit", "Orçamento Receita", "Orçamento Receita|Descrição da Receita",
         "111250011100 - NOMES"},
        {"SIM_DE202",
         {{"DE_COMPETENCIA", ctx.Competencia}, {"DE_CODIGO_ORGAO", "01"}, {"DE_CODIGO_UNIDADE", "02"},
          {"DE_CLASSIFICACAO", "31901100"}},
         "DE_ELEMENTO", [](auto f) { return SecaoOrcamentoDespesaElementosSim(f); }, "202-Orçamento Despes",
         "Orçamento Despesa", "Orçamento Despesa|Natureza da Despeza", "NOMES - 31901100"},
        {"SIM_PA203", projeto(), "PA_NOME_PA", [](auto f) { return SecaoOrcamentoProjetosSim(f); },
         "203-Orçamento Despes", "Orçamento Despesa", "Orçamento Despesa|Nome do Projeto", "2 - 001 - NOMES"},
        {"SIM_PA203", projeto(), "PA_DESCRICAO_PA", [](auto f) { return SecaoOrcamentoProjetosSim(f); },
         "203-Orçamento Despes", "Orçamento Despesa", "Orçamento Despesa|Descrição do Projeto",
         "2 - 001 - MANUTENCAO"},
        {"SIM_PG205", {{"PG_COMPETENCIA", ctx.Competencia}, {"PG_CODIGO", "0001"}}, "PG_NOME",
         [](auto f) { return SecaoProgramasGovernoSim(f); }, "205-Programas de Gov", "Programas de Governo",
         "Programas de Governo|Nome do programa do Programa", "0001 - NOMES"},
    };
    for (const Caso &c : casos) {
        for (const FormaVerificadorSim forma : {De2010, De2009}) {
            const QString tabela = QString::fromLatin1(c.tabela);
            sql("DELETE FROM " + tabela);
            // NOMESX has six characters, the shortest length that passes. It is staged for both
            // governos, and neither row may give a finding.
            insere(tabela, ComValoresSim(c.linha, {{c.coluna, "NOMESX"}, {"GOVERNO", 1}}));
            insere(tabela, ComValoresSim(c.linha, {{c.coluna, "NOMESX"}, {"GOVERNO", 2}}));
            EXPECT_EQ(roda(c.secao(forma)), QStringList()) << c.coluna;
            // Removes the two passing rows, so that the finding below can come from the failing
            // row alone. That row is of governo 2, which shows that the section reads this governo
            // too.
            sql("DELETE FROM " + tabela);
            insere(tabela, ComValoresSim(c.linha, {{c.coluna, "NOMES"}, {"GOVERNO", 2}}));
            EXPECT_EQ(roda(c.secao(forma)),
                      QStringList{QStringLiteral("Erro|") + (forma == De2010 ? c.de2010 : c.de2009) + "|"
                                  + c.relacaoCampo + "|" + Tamanho + "|NOMES|" + c.chave + "|0"})
                << c.coluna;
        }
    }
}

TEST_F(OrcamentoBalancetesAntigoTeste, ProjectsTypeOfBudgetAndAmounts)
{
    // The type holds more than one character only when widened.
    sql("ALTER TABLE SIM_PA203 ALTER PA_CODIGO_TIPO_ORCAMENTO TYPE VARCHAR(2)");
    struct Caso {
        const char *tipo;
        const char *valor;
        // Holds the middle parts of a finding; severity, TABELA and relation are put before them
        // and the project's key and LINHA after them when the expected list is built.
        QStringList esperados;   // CAMPO|ERRO|OCORRENCIA1
    };
    // FS passes and SF does not, so the order of the letters matters; a lower-case f fails too.
    // The amount must be above zero: 0.01 passes, 0 is reported as 0,00 and -1234.5 as -1.234,50.
    // With SF and 0 both rules fail, and the type is reported first.
    const std::vector<Caso> casos = {
        {"FS", "0.01", {}},
        {"S", "100", {}},
        {"f", "100", {"Tipo de Orçamento|Campo diferente do especificado pelo manual do SIM esperado F ou S|f"}},
        {"SF", "0", {"Tipo de Orçamento|Campo diferente do especificado pelo manual do SIM esperado F ou S|SF",
                     "Valor do Projeto|Valor Inválido|0,00"}},
        {"F", "-1234.5", {"Valor do Projeto|Valor Inválido|-1.234,50"}},
    };
    for (const Caso &c : casos) {
        for (const FormaVerificadorSim forma : {De2010, De2009}) {
            sql("DELETE FROM SIM_PA203");
            insere("SIM_PA203", ComValoresSim(projeto(), {{"PA_CODIGO_TIPO_ORCAMENTO", c.tipo}, {"PA_VALOR", c.valor}}));
            QStringList esperados;
            for (const QString &e : c.esperados)
                esperados << QStringLiteral("Erro|") + (forma == De2010 ? "203-Orçamento Despes" : "Orçamento Despesa")
                                 + "|Orçamento Despesa|" + e + "|2 - 001 - MANUTENCAO|0";
            EXPECT_EQ(roda(SecaoOrcamentoProjetosSim(forma)), esperados) << c.tipo << " " << c.valor;
        }
    }
}

TEST_F(OrcamentoBalancetesAntigoTeste, ElementsLookUpProjectAndElementOfAnyCompetence)
{
    // The project and the element below are stored under 012020, while the rows checked are of
    // 032021. The first of those rows passes only because both lookups accept another competence.
    insere("SIM_PA203", ComValoresSim(projeto(), {{"PA_COMPETENCIA", "012020"}}));
    insere("SIM_DE202", {{"DE_COMPETENCIA", "012020"}, {"DE_CODIGO_ORGAO", "01"}, {"DE_CODIGO_UNIDADE", "02"},
                         {"DE_CLASSIFICACAO", "31901100"}});
    const platform::Params elemento = {{"EP_COMPETENCIA", "032021"}, {"EP_CODIGO_ORGAO", "01"},
                                       {"EP_CODIGO_UNIDADE", "02"}, {"EP_CODIGO_FUNCAO", "04"},
                                       {"EP_CODIGO_SUBFUNCAO", "122"}, {"EP_CODIGO_PROGRAMA", "0001"},
                                       {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"}, {"EP_ELEMENTO", "31901100"},
                                       {"EP_VALOR", "0.01"}};
    insere("SIM_EP2004", ComValoresSim(elemento, {{"GOVERNO", 1}}));
    // Element 33903000 is not stored in SIM_DE202 and the value is 0, so this row alone yields
    // both expected findings, the element before the value. Its project is the stored one and goes
    // unreported.
    insere("SIM_EP2004", ComValoresSim(elemento, {{"GOVERNO", 2}, {"EP_ELEMENTO", "33903000"}, {"EP_VALOR", "0"}}));
    EXPECT_EQ(roda(SecaoElementosProjetosSim(De2009)),
              (QStringList{"Erro|Orçamento Despesa|Elemento|Elemento|Elemento não localizado nos Elementos da Despesa "
                           "da Unidade|01 - 02 - 33903000|2 - 001 - 33903000|0",
                           "Erro|Orçamento Despesa|Orçamento Despesa|Valor da Dotação|Valor Inválido|0,00|2 - 001 - "
                           "33903000|0"}));
}

// Both governos' lines are read and numbered; the classification of another
// competence passes.
TEST_F(OrcamentoBalancetesAntigoTeste, RevenueBalanceOfEveryGovernoNumbered)
{
    // The only classification stored is 111250011100, under competence 012020. The first balance
    // line relies on it to pass.
    insere("SIM_RE201", ComValoresSim(receita(), {{"RE_COMPETENCIA", "012020"}}));
    const platform::Params linha = {{"BR_COMPETENCIA", "032021"}, {"BR_TIPO_DOCUMENTO", "301"},
                                    {"BR_CODIGO_MUNICIPIO", "027"}, {"BR_EXERCICIO", "202100"},
                                    {"BR_CODIGO_ORGAO", "01"}, {"BR_CODIGO_UNIDADE", "02"},
                                    {"BR_CODIGO_RUBRICA", "111250011100"}, {"BR_DATA_REFERENCIA", "202103"}};
    insere("SIM_BR301", ComValoresSim(linha, {{"GOVERNO", 1}}));
    // Fails twice: rubric 111250011200 is not in the budget, and the reference 20213 has five
    // characters where 202103 has six. The line is the second one read, so both findings carry
    // LINHA 2; numbering that began anew for each governo would give 1.
    insere("SIM_BR301", ComValoresSim(linha, {{"GOVERNO", 2}, {"BR_CODIGO_RUBRICA", "111250011200"},
                                              {"BR_DATA_REFERENCIA", "20213"}}));
    // Both forms report the same two findings here and differ only in severity and TABELA, which
    // the caller passes in. The second finding names the line by organ and rubric, without the
    // unit.
    const auto esperados = [](const QString &tabela) {
        return QStringList{tabela + "|Orçamento Receita||Classificação não localizada na tabela de Receita "
                                    "Orçamentária|01 - 02 - 111250011200|01 - 02 - 111250011200|2",
                           tabela + "|Balancete Receita|Data de referência|" + Tamanho + "|20213|01-111250011200|2"};
    };
    EXPECT_EQ(roda(SecaoBalanceteReceitaSim(De2010)), esperados("Erro|301-Balancete Receit"));
    EXPECT_EQ(roda(SecaoBalanceteReceitaSim(De2009)), esperados("Erro|Balancete Receita"));
}

TEST_F(OrcamentoBalancetesAntigoTeste, TypesOfBalanceOccurInsideCpg)
{
    // Budgets the classification of despesa(), so that the expense line can fail on its type of
    // balance alone.
    elementoOrcado();
    // CP, PG and CPG pass because they stand as an unbroken run inside CPG. GC uses letters of it
    // too but in another order, and fails.
    for (const char *tipo : {"C", "P", "G", "CP", "PG", "CPG", "", "X", "GC"}) {
        // contains() is true for an empty text, so the empty type needs its own condition to count
        // as a failure.
        const bool falha = !QStringLiteral("CPG").contains(QLatin1String(tipo)) || *tipo == '\0';
        sql("DELETE FROM SIM_BD302");
        sql("DELETE FROM SIM_RX303");
        sql("DELETE FROM SIM_DX304");
        insere("SIM_BD302", despesa({{"BD_TIPO_BALANCETE", tipo}}));
        insere("SIM_RX303", ComValoresSim(extra("RX", "112345678"), {{"RX_TIPO_BALANCETE", tipo}}));
        insere("SIM_DX304", ComValoresSim(extra("DX", "112345678"), {{"DX_TIPO_BALANCETE", tipo}}));
        // From this line to the end of the loop body the name despesa means the list and hides the
        // fixture's method, so the insert that calls the method has to stay above.
        const QStringList despesa = roda(SecaoBalanceteDespesaSim(De2010));
        const QStringList receitaExtra = roda(SecaoBalanceteReceitaExtraSim(De2010));
        const QStringList despesaExtra = roda(SecaoBalanceteDespesaExtraSim(De2009));
        if (!falha) {
            EXPECT_EQ(despesa, QStringList()) << tipo;
            EXPECT_EQ(receitaExtra, QStringList()) << tipo;
            EXPECT_EQ(despesaExtra, QStringList()) << tipo;
            continue;
        }
        const QString t = QString::fromLatin1(tipo);
        // The expense balance has its own error text and names the line by project and element;
        // the two extra balances share another text and name the line by organ, unit and account.
        EXPECT_EQ(despesa, QStringList{"Erro|302-Balancete|Balancete Despesa|Tipo de Balancete|Tipo de Balancete fora "
                                       "da Faixa de Abrengência|" + t + "|2 - 001 - 31901100|0"});
        EXPECT_EQ(receitaExtra,
                  QStringList{"Erro|303-Balncete R. Extr|Balncete R. Extra|Tipo de Balancete|Campo diferente do "
                              "especificado pelo manual do SIM|" + t + "|01 - 02 - 112345678|0"});
        EXPECT_EQ(despesaExtra,
                  QStringList{"Erro|Balncete D. Extra|Balncete D. Extra|Tipo de Balancete|Campo diferente do "
                              "especificado pelo manual do SIM|" + t + "|01 - 02 - 112345678|0"});
    }
}

TEST_F(OrcamentoBalancetesAntigoTeste, ExpenseBalanceAmountsByEntityTypeAndForm)
{
    struct Caso {
        const char *nome;
        FormaVerificadorSim forma;
        int tipoEntidade;
        platform::Params mudancas;
        QStringList esperados;   // severity|CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2
    };
    // The short key joins project code 2, number 001 and the element: 2001-31901100. The long key
    // adds group and source, giving 2001-31901100-1-500000000. Which of them a finding carries
    // depends on the rule, the form and the entity type.
    const QString curta = QStringLiteral("2001-31901100");
    const QString longa = curta + QStringLiteral("-1-500000000");
    // The two spaces before the bar belong to the message and must stay.
    const QString negativo = QStringLiteral("Saldo Orçamentário Negativo  |-0,01|");
    // After commitments the line has 100 + 20 - (150 - 30) = 0 and passes; with 19.99 instead of
    // 20 it has -0.01 and is reported. The amount shown is 100 - 120 = -20,00, without the 19.99.
    // For liquidation 110 - 10 equals 120 - 20 and passes, while 110.01 - 10 = 100.01 exceeds 100.
    // The 2009 form has neither rule and reports just the negative balance.
    const std::vector<Caso> casos = {
        {"clean line", De2010, 1, {}, {}},
        {"balance of -0.01, executive", De2010, 1, {{"BD_SALDO", "-0.01"}},
         {"Erro|Saldo Orçamentário SIM|" + negativo + longa,
          "Aviso|Saldo Orçamentário SIM|Saldo Orçamentário NEGATIVO|-0,01|" + longa}},
        {"balance of -0.01, chamber", De2010, 2, {{"BD_SALDO", "-0.01"}},
         {"Aviso|Saldo Orçamentário SIM|" + negativo + curta,
          "Aviso|Saldo Orçamentário SIM|Saldo Orçamentário NEGATIVO|-0,01|" + longa}},
        {"balance of -0.01, executive, 2009", De2009, 1, {{"BD_SALDO", "-0.01"}},
         {"Aviso|Saldo Orçamentário|" + negativo + curta}},
        {"after commitments exactly zero", De2010, 1,
         {{"BD_EMPENHADO_ATE_MES", "150"}, {"BD_ANULA_EMPENHO_ATE_MES", "30"}, {"BD_FONTE_MAIS_ATEMES", "20"}}, {}},
        {"after commitments -0.01", De2010, 1,
         {{"BD_EMPENHADO_ATE_MES", "150"}, {"BD_ANULA_EMPENHO_ATE_MES", "30"}, {"BD_FONTE_MAIS_ATEMES", "19.99"}},
         {"Aviso|Saldo Orçamentário SIM|Saldo Orçamentário NEGATIVO|-20,00|" + longa}},
        {"after commitments -0.01, 2009", De2009, 1,
         {{"BD_EMPENHADO_ATE_MES", "150"}, {"BD_ANULA_EMPENHO_ATE_MES", "30"}, {"BD_FONTE_MAIS_ATEMES", "19.99"}}, {}},
        {"liquidated equal to committed", De2010, 1,
         {{"BD_EMPENHADO_ATE_MES", "120"}, {"BD_ANULA_EMPENHO_ATE_MES", "20"}, {"BD_LIQUIDADO_ATE_MES", "110"},
          {"BD_ESTORNO_LIQ_ATE_MES", "10"}},
         {}},
        {"liquidated one cent above", De2010, 2,
         {{"BD_EMPENHADO_ATE_MES", "120"}, {"BD_ANULA_EMPENHO_ATE_MES", "20"}, {"BD_LIQUIDADO_ATE_MES", "110.01"},
          {"BD_ESTORNO_LIQ_ATE_MES", "10"}},
         {"Aviso|Valor Liquidado SIM|Total Liquidado: 100,01 maior do que o Empenhado: 100,00|100,01|" + curta}},
        {"liquidated one cent above, 2009", De2009, 2,
         {{"BD_EMPENHADO_ATE_MES", "120"}, {"BD_ANULA_EMPENHO_ATE_MES", "20"}, {"BD_LIQUIDADO_ATE_MES", "110.01"},
          {"BD_ESTORNO_LIQ_ATE_MES", "10"}},
         {}},
    };
    elementoOrcado();
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_BD302");
        ctx.TipoEntidadeSim = c.tipoEntidade;
        insere("SIM_BD302", despesa(c.mudancas));
        QStringList vistos;
        for (const QString &a : roda(SecaoBalanceteDespesaSim(c.forma))) {
            // For the amount rules both forms put 302-Balancete in TABELA and in the relation, so
            // this is checked once here and left out of the cases.
            EXPECT_EQ(a.section(u'|', 1, 2), QStringLiteral("302-Balancete|302-Balancete")) << c.nome;
            EXPECT_TRUE(a.endsWith(QStringLiteral("|0"))) << c.nome;
            // Keeps part 0, the severity, and parts 3 to 6, from CAMPO to OCORRENCIA2, which is
            // the layout of the expected texts in the cases.
            vistos << a.section(u'|', 0, 0) + "|" + a.section(u'|', 3, 6);
        }
        EXPECT_EQ(vistos, c.esperados) << c.nome;
    }
}

// A line of 2014 committed beyond its budget, as the pre-2015 balances stage
// it, and a line of another governo with the same classification: both are
// the competence's.
TEST_F(OrcamentoBalancetesAntigoTeste, OverCommittedLinesOf2014InBothGovernos)
{
    // Set before the rows are built, because despesa() copies the competence from ctx.
    ctx.Competencia = QStringLiteral("032014");
    ctx.Exercicio = 2014;
    // The budgeted element is of 2020, later than the lines of 2014, and still counts as their
    // budget.
    elementoOrcado();
    insere("SIM_BD302", despesa({{"BD_SALDO", "-250.00"}, {"BD_EMPENHADO_ATE_MES", "0"}}));
    // Differs from the first line in governo, balance and source. The short key leaves the source
    // out, so in the 2009 findings only the amounts -250,00 and -1.000,50 tell the two lines
    // apart.
    insere("SIM_BD302", despesa({{"GOVERNO", 2}, {"BD_SALDO", "-1000.5"}, {"BD_ESPECIFICA_FONTE", "01"}}));
    EXPECT_EQ(roda(SecaoBalanceteDespesaSim(De2009)),
              (QStringList{"Aviso|302-Balancete|302-Balancete|Saldo Orçamentário|Saldo Orçamentário Negativo  "
                           "|-250,00|2001-31901100|0",
                           "Aviso|302-Balancete|302-Balancete|Saldo Orçamentário|Saldo Orçamentário Negativo  "
                           "|-1.000,50|2001-31901100|0"}));
    // The 2010 form has further rules that these negative balances can break, so the loop keeps
    // only findings whose ERRO is the negative balance text. With entity type 1 they are errors
    // and carry the long key, whose last part, 500000000 or 01, separates the two lines.
    QStringList regra3;
    for (const QString &a : roda(SecaoBalanceteDespesaSim(De2010)))
        if (a.section(u'|', 4, 4) == QStringLiteral("Saldo Orçamentário Negativo  "))
            regra3 << a.section(u'|', 0, 0) + "|" + a.section(u'|', 6, 6);
    EXPECT_EQ(regra3, (QStringList{"Erro|2001-31901100-1-500000000", "Erro|2001-31901100-1-01"}));
}

TEST_F(OrcamentoBalancetesAntigoTeste, UnbudgetedExpenseLineIn2009)
{
    // elementoOrcado() is left out on purpose: without it the classification of the line is not
    // found.
    insere("SIM_BD302", despesa());
    // Here the 2009 form uses its own label, Balancete Despesa, unlike in the amount rules.
    // OCORRENCIA1 lists organ, unit, project code and number; OCORRENCIA2 names the line by
    // project and element.
    EXPECT_EQ(roda(SecaoBalanceteDespesaSim(De2009)),
              QStringList{"Erro|Balancete Despesa|Balancete Despesa|Classificação da Despesa|Classificação da Despesa "
                          "não localizada na tabela de Projetos e Atividade|01 - 02 - 2 - 001|2 - 001 - 31901100|0"});
    // Three checks in the 2009 checker.
    EXPECT_EQ(ctx.ItensVerificadosSim, 3);
}

TEST_F(OrcamentoBalancetesAntigoTeste, ExtraAccountsFirstDigitByEntityType)
{
    struct Caso {
        int tipoEntidade;
        const char *conta;
        const char *erro;   // nullptr: no finding
    };
    // Entity type 1 wants an account that starts with 1 and type 2 one that starts with 2, each
    // with its own error text. Type 3 has no such rule: accounts starting with 9 and with 2 both
    // pass.
    const Caso casos[] = {
        {1, "112345678", nullptr},
        {1, "212345678", "Código da conta extra para esta entidade deve iniciar com 1"},
        {2, "212345678", nullptr},
        {2, "112345678", "Código da conta deve iniciar por 2"},
        {3, "912345678", nullptr},
        {3, "212345678", nullptr},
    };
    for (const Caso &c : casos) {
        for (const FormaVerificadorSim forma : {De2010, De2009}) {
            sql("DELETE FROM SIM_RX303");
            ctx.TipoEntidadeSim = c.tipoEntidade;
            // The row is of governo 2, so the expected findings also show that this governo is
            // read.
            insere("SIM_RX303", ComValoresSim(extra("RX", c.conta), {{"GOVERNO", 2}}));
            QStringList esperados;
            // A nullptr leaves the expected list empty. Otherwise both forms report the same
            // error, and only TABELA differs between them.
            if (c.erro)
                esperados << QStringLiteral("Erro|") + (forma == De2010 ? "303-Balncete R. Extr" : "Balncete R. Extra")
                                 + "|Balncete R. Extra|Código da Conta|" + c.erro + "|" + c.conta + "|01 - 02 - "
                                 + c.conta + "|0";
            EXPECT_EQ(roda(SecaoBalanceteReceitaExtraSim(forma)), esperados) << c.tipoEntidade << " " << c.conta;
        }
    }
}

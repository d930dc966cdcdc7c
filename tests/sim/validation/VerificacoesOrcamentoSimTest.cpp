/*
 * Checks the budget sections 201 to 205 by storing rows in a test database, running a section and
 * comparing its findings with exact text. The row builders give rows that pass, and a test
 * overrides the columns it wants to break through ComValoresSim. A finding is one string split by
 * bars: severity, table, group, field, message, value, row key and line. Findings, stored rows and
 * context settings last through a test, so the loops clear them between cases. The last test goes
 * through VerificadorSim instead, to show when the budget sections run at all.
 */
#include "SecoesVerificacaoSimFixtureTest.h"

#include "sim/validation/OrdemVerificacaoSim.h"
#include "sim/validation/VerificacoesOrcamentoSim.h"

using testing_support::ComValoresSim;

namespace {

// Compared character by character inside the findings, so a change of wording or capitals in the
// checker breaks these tests.
const QString Tamanho = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");

class OrcamentoTeste : public SecoesTeste {
protected:
    OrcamentoTeste()
    {
        // The unit is stored under 012023 while the checked rows belong to 012024. Rows of unit
        // 01/02 are expected to raise no unit finding, so the lookup has to accept a unit from
        // another competence.
        ctx.Competencia = QStringLiteral("012024");
        sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE) VALUES ('012023', '01', '02')");
    }

    // A row that passes from exercise 2019 on: a rubric of 12 characters, a group of one and a
    // specific source of nine. Under exercise 2018 the same source is a size finding.
    static platform::Params receita()
    {
        return {{"RE_COMPETENCIA", "012024"}, {"RE_CODIGO_ORGAO", "01"}, {"RE_CODIGO_UNIDADE", "02"},
                {"RE_CODIGO_RUBRICA", "111250011100"}, {"RE_DESCRICAO", "IPTU PROPRIO"}, {"RE_GRUPO_FONTE", "1"},
                {"RE_ESPECIFICA_FONTE", "500000000"}};
    }
    static platform::Params projeto()
    {
        return {{"PA_COMPETENCIA", "012024"}, {"PA_CODIGO_ORGAO", "01"}, {"PA_CODIGO_UNIDADE", "02"},
                {"PA_CODIGO_FUNCAO", "04"}, {"PA_CODIGO_SUBFUNCAO", "122"}, {"PA_CODIGO_PROGRAMA", "0001"},
                {"PA_CODIGO_PA", "2"}, {"PA_NUMERO_PA", "001"}, {"PA_CODIGO_TIPO_ORCAMENTO", "F"},
                {"PA_NOME_PA", "MANUTENCAO"}, {"PA_DESCRICAO_PA", "MANUTENCAO DA SECRETARIA"}, {"PA_VALOR", "100.00"}};
    }
    // Repeats the organ, unit, function, subfunction, programme and project codes of projeto(), so
    // the project lookup succeeds unless a test changes one side.
    static platform::Params elemento()
    {
        return {{"EP_COMPETENCIA", "012024"}, {"EP_CODIGO_ORGAO", "01"}, {"EP_CODIGO_UNIDADE", "02"},
                {"EP_CODIGO_FUNCAO", "04"}, {"EP_CODIGO_SUBFUNCAO", "122"}, {"EP_CODIGO_PROGRAMA", "0001"},
                {"EP_CODIGO_PA", "2"}, {"EP_NUMERO_PA", "001"}, {"EP_ELEMENTO", "31901100"}, {"EP_VALOR", "50.00"}};
    }
    // The rows of the run's order that check these kinds.
    static std::vector<SecaoOrdemVerificacaoSim> secoesDoOrcamento()
    {
        std::vector<SecaoOrdemVerificacaoSim> r;
        // The match is by name prefix and keeps the run's order. Another section whose name starts
        // with 20 would join the list and could change the step count expected in the last test.
        for (const SecaoOrdemVerificacaoSim &s : OrdemVerificacaoSiafic())
            if (s.nome.startsWith(QStringLiteral("20")))
                r.push_back(s);
        return r;
    }
};

}

TEST_F(OrcamentoTeste, RevenueSpecificSourceHasNineCharactersFrom2019)
{
    struct Caso {
        int exercicio;
        const char *fonte;
        bool falha;
    };
    // The same source changes result with the exercise: "01" fails in 2019 and passes in 2018,
    // while the nine characters of "500000000" pass in 2024 and fail in 2018.
    const Caso casos[] = {{2019, "01", true}, {2018, "01", false}, {2024, "500000000", false}, {2018, "500000000", true}};
    for (const Caso &c : casos) {
        // Without this the row of the previous case would be checked again and add its own
        // finding.
        sql("DELETE FROM SIM_RE201");
        esvaziaAchados();
        ctx.Exercicio = c.exercicio;
        insere("SIM_RE201", ComValoresSim(receita(), {{"RE_ESPECIFICA_FONTE", c.fonte}}));
        verifica(SecaoOrcamentoReceitaSim());
        QStringList esperados;
        if (c.falha)
            esperados << "Erro|201-Orçamento Receit|Orçamento Receita|Fonte de Recurso|" + Tamanho + "|" + c.fonte
                             + "|111250011100 - IPTU PROPRIO|0";
        EXPECT_EQ(achados(), esperados) << c.exercicio << " " << c.fonte;
        // Five checks are counted whether or not the source fails. The counter belongs to the
        // context shared by the cases, so it is set back to zero before the next one.
        EXPECT_EQ(ctx.ItensVerificadosSim, 5);
        ctx.ItensVerificadosSim = 0;
    }
}

TEST_F(OrcamentoTeste, RevenueChecksWithLineZero)
{
    insere("SIM_RE201", receita());
    // Breaks four things at once: unit 03 is not stored, the rubric has 11 characters instead of
    // 12, the description has four and the group has two.
    insere("SIM_RE201", ComValoresSim(receita(), {{"RE_CODIGO_UNIDADE", "03"}, {"RE_CODIGO_RUBRICA", "11125001110"},
                                                  {"RE_DESCRICAO", "IPTU"}, {"RE_GRUPO_FONTE", "10"}}));
    // The description "X" would be too short, but the row is of February. Its absence from the
    // findings shows that the section reads only the competence of the context.
    insere("SIM_RE201", ComValoresSim(receita(), {{"RE_COMPETENCIA", "022024"}, {"RE_DESCRICAO", "X"}}));
    verifica(SecaoOrcamentoReceitaSim());
    const QString fim = "|11125001110 - IPTU|0";
    const QString a = "Erro|201-Orçamento Receit|Orçamento Receita|";
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|201-Orçamento Receit|Unidade Orçamentária|Unidade Orçamentária|Unidade Orçamentária "
                             "não localizada na tabela de Unidades Orçamentária|01 - 03"
                                 + fim,
                             a + "Classificação da Receita|" + Tamanho + "|11125001110" + fim,
                             a + "Descrição da Receita|" + Tamanho + "|IPTU" + fim,
                             a + "Fonte de Recurso|" + Tamanho + "|10" + fim,
                         }));
}

TEST_F(OrcamentoTeste, ExpenseElements)
{
    const platform::Params bom = {{"DE_COMPETENCIA", "012024"}, {"DE_CODIGO_ORGAO", "01"}, {"DE_CODIGO_UNIDADE", "02"},
                                  {"DE_CLASSIFICACAO", "31901100"}, {"DE_ELEMENTO", "VENCIMENTOS"}};
    insere("SIM_DE202", bom);
    // Unit 02/02 is not stored, the classification has seven characters instead of eight, and
    // "VENC" is too short. Both size findings carry the same field label, so only the value tells
    // them apart.
    insere("SIM_DE202", ComValoresSim(bom, {{"DE_CODIGO_ORGAO", "02"}, {"DE_CLASSIFICACAO", "3190110"},
                                            {"DE_ELEMENTO", "VENC"}}));
    verifica(SecaoOrcamentoDespesaElementosSim());
    const QString t = "Erro|202-Orçamento Despes|";
    const QString fim = "|VENC - 3190110|0";
    EXPECT_EQ(achados(), (QStringList{
                             t + "Unidade Orçamentária|Unidade Orçamentária|Unidade Orçamentária não localizada na "
                                 "tabela de Unidades Orçamentária|02 - 02"
                                 + fim,
                             t + "Orçamento Despesa|Natureza da Despeza|" + Tamanho + "|3190110" + fim,
                             t + "Orçamento Despesa|Natureza da Despeza|" + Tamanho + "|VENC" + fim,
                         }));
}

TEST_F(OrcamentoTeste, ProjectsTypeOfBudgetAndValue)
{
    struct Caso {
        const char *tipo;
        const char *valor;
        QStringList esperados;
    };
    const QString t = "Erro|203-Orçamento Despes|Orçamento Despesa|";
    const QString fim = "|2 - 001 - MANUTENCAO|0";
    // The smallest accepted value tried is 0.01; zero and negatives are findings. Values are
    // reported in Brazilian format, so -1234.5 becomes -1.234,50. An empty type leaves nothing
    // between its bars.
    const std::vector<Caso> casos = {
        {"F", "100.00", {}},
        {"S", "0.01", {}},
        {"", "100.00",
         {t + "Tipo de Orçamento|Campo diferente do especificado pelo manual do SIM esperado F ou S|" + fim}},
        {"X", "100.00",
         {t + "Tipo de Orçamento|Campo diferente do especificado pelo manual do SIM esperado F ou S|X" + fim}},
        {"F", "0", {t + "Valor do Projeto|Valor Inválido|0,00" + fim}},
        {"F", "-1234.5", {t + "Valor do Projeto|Valor Inválido|-1.234,50" + fim}},
    };
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_PA203");
        esvaziaAchados();
        insere("SIM_PA203", ComValoresSim(projeto(), {{"PA_CODIGO_TIPO_ORCAMENTO", c.tipo}, {"PA_VALOR", c.valor}}));
        verifica(SecaoOrcamentoProjetosSim());
        EXPECT_EQ(achados(), c.esperados) << c.tipo << " " << c.valor;
    }
    // The last case leaves a row with a negative value, which would add a finding to the check
    // below.
    sql("DELETE FROM SIM_PA203");
    esvaziaAchados();
    insere("SIM_PA203", ComValoresSim(projeto(), {{"PA_CODIGO_UNIDADE", "09"}, {"PA_NOME_PA", "MANUT"},
                                                  {"PA_DESCRICAO_PA", "MANUT"}}));
    verifica(SecaoOrcamentoProjetosSim());
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|203-Orçamento Despes|Unidade Orçamentária|Unidade Orçamentária|Unidade Orçamentária "
                             "não localizada na tabela de Unidades Orçamentária|01 - 09|2 - 001 - MANUT|0",
                             t + "Nome do Projeto|" + Tamanho + "|MANUT|2 - 001 - MANUT|0",
                             t + "Descrição do Projeto|" + Tamanho + "|MANUT|2 - 001 - MANUT|0",
                         }));
}

TEST_F(OrcamentoTeste, ElementsLookTheirProjectAndElementUpInAnyCompetence)
{
    // The project and the expense element are stored under 012023 and the checked rows under
    // 012024, so a lookup tied to the competence would fail even for the first, valid row.
    insere("SIM_PA203", ComValoresSim(projeto(), {{"PA_COMPETENCIA", "012023"}}));
    insere("SIM_DE202", {{"DE_COMPETENCIA", "012023"}, {"DE_CODIGO_ORGAO", "01"}, {"DE_CODIGO_UNIDADE", "02"},
                         {"DE_CLASSIFICACAO", "31901100"}});
    insere("SIM_EP2004", elemento());
    // The element of another unit, the project of another programme.
    insere("SIM_EP2004", ComValoresSim(elemento(), {{"EP_ELEMENTO", "33903000"}, {"EP_VALOR", "0"}}));
    // Only the programme differs from the stored project, which is enough to miss it. The finding
    // shows organ, unit, project code and number, but not the programme. The value 0.01 passes.
    insere("SIM_EP2004", ComValoresSim(elemento(), {{"EP_CODIGO_PROGRAMA", "0002"}, {"EP_VALOR", "0.01"}}));
    verifica(SecaoElementosProjetosSim());
    const QString t = "Erro|204-Orçamento Despes|";
    EXPECT_EQ(achados(), (QStringList{
                             t + "Elemento|Elemento|Elemento não localizado nos Elementos da Despesa da Unidade|01 - 02 "
                                 "- 33903000|2 - 001 - 33903000|0",
                             t + "Orçamento Despesa|Valor da Dotação|Valor Inválido|0,00|2 - 001 - 33903000|0",
                             t + "Projetos e Atividade|Projeto ou Atividade|Projeto ou Atividade não localizada na "
                                 "tabela de Projetos e Atividade|01 - 02 - 2 - 001|2 - 001 - 31901100|0",
                         }));
}

TEST_F(OrcamentoTeste, ProgrammesOfFiveCharacters)
{
    insere("SIM_PG205", {{"PG_COMPETENCIA", "012024"}, {"PG_CODIGO", "0001"}, {"PG_NOME", "GESTAO"}});
    // Widens the column so that it can hold the five characters of "00012", which the size check
    // must then report.
    sql("ALTER TABLE SIM_PG205 ALTER PG_CODIGO TYPE VARCHAR(5)");
    insere("SIM_PG205", {{"PG_COMPETENCIA", "012024"}, {"PG_CODIGO", "00012"}, {"PG_NOME", "SAUDE"}});
    verifica(SecaoProgramasGovernoSim());
    const QString t = "Erro|205-Programas de Gov|Programas de Governo|";
    EXPECT_EQ(achados(), (QStringList{t + "Códgo do Programa|" + Tamanho + "|00012|00012 - SAUDE|0",
                                      t + "Nome do programa do Programa|" + Tamanho + "|SAUDE|00012 - SAUDE|0"}));
}

TEST_F(OrcamentoTeste, OnlyJanuaryOfTheExecutiveRunsTheBudgetSections)
{
    // Both months get a faulty programme, so no findings in February means that the sections did
    // not run, not that there was nothing to find.
    for (const char *competencia : {"012024", "022024"})
        insere("SIM_PG205", {{"PG_COMPETENCIA", competencia}, {"PG_CODIGO", "01"}, {"PG_NOME", "SAUDE"}});
    struct Caso {
        const char *competencia;
        int tipoGoverno;
        int achados;
        int passos;
    };
    // Two findings of the programme, five steps; or one step for the five.
    const Caso casos[] = {{"012024", 1, 2, 5}, {"022024", 1, 0, 1}, {"012024", 2, 0, 1}, {"012024", 3, 0, 1}};
    for (const Caso &c : casos) {
        esvaziaAchados();
        titulos.clear();
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.TipoGovernoSim = c.tipoGoverno;
        // A new checker for each case, so passos() counts one run only.
        VerificadorSim v(ctx, db());
        v.executa(secoesDoOrcamento());
        EXPECT_EQ(achados().size(), c.achados) << c.competencia << " " << c.tipoGoverno;
        // The run's end adds one step.
        EXPECT_EQ(v.passos(), c.passos + 1) << c.competencia << " " << c.tipoGoverno;
        // The revenue title is expected at index 1 even in the runs that skip the sections.
        EXPECT_EQ(titulos.value(1), QStringLiteral("Orçamento da Receita"));
    }
}

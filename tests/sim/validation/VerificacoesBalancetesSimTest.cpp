/*
 * Runs the revenue, expense and extra-balance sections against rows staged in a database and
 * compares the findings, as pipe-joined strings, with exact expected lists. The fixture's helpers
 * insert rows, a fresh checker runs one section over them, and the findings and the count of
 * checked items are then read back. Findings and counter live outside the checker, so tests that
 * loop over cases empty both the balance table and the findings before each run. The lookup rules
 * need their reference rows staged first: accounts, budget revenue or budget expense. The last
 * test guards the number of statements a section executes.
 */
#include "VerificacaoSimFixtureTest.h"

#include "sim/validation/VerificacoesBalancetesSim.h"

namespace {

// Message text for a field of the wrong length. The expectations compare whole strings, so a
// change of one letter here or in the section breaks them.
const QString Tamanho = QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");

class BalancetesTeste : public VerificacaoTeste {
protected:
    // The extra balances' accounts must be staged accounts (of no competence here).
    BalancetesTeste()
    {
        // The eight-digit code is staged as well, so that ExtraBalanceFieldChecks gets a length
        // finding for it and no finding about an unknown account.
        for (const char *conta : {"112345678", "212345678", "912345678", "11234567"})
            sql("INSERT INTO SIM_CX107 (CX_CODIGO) VALUES (:C)", {{"C", QString::fromLatin1(conta)}});
    }

    // Builds a new checker for each call but shares ctx, so ctx.ItensVerificadosSim keeps adding
    // up over calls; a test that runs twice must compare differences.
    void verifica(const SecaoVerificacaoSim &s)
    {
        VerificadorSim v(ctx, db());
        v.executaSecao(s);
    }

    // Stages one revenue balance row of March 2024, governo 1, unless told otherwise. Unit and
    // rubric are fixed, so the organ alone decides whether the row matches a budget row.
    void receita(const QString &orgao, const QString &municipio, const QString &competencia = "032024", int governo = 1)
    {
        sql("INSERT INTO SIM_BR301 (BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, BR_CODIGO_ORGAO, "
            "BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_DATA_REFERENCIA, BR_COMPETENCIA, GOVERNO) "
            "VALUES ('301', :MUN, '202400', :ORG, '02', '111250011100', '202403', :COMP, :GOV)",
            {{"MUN", municipio}, {"ORG", orgao}, {"COMP", competencia}, {"GOV", governo}});
    }

    // A budget expense row whose eight codes are in SIM_EP2004 (with another source).
    void despesa(const char *tipo, const char *saldo, const char *empenhado, const char *anulado,
                 const char *fonteMais, const char *liquidado, const char *estornado)
    {
        // Amounts are bound as text with a decimal point, such as "110.01", and the database
        // converts them. The findings show them with a decimal comma, as 100,01.
        sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO, BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE, BD_COD_FUNCAO, "
            "BD_COD_SUNFUNCAO, BD_COD_PROGRAMA, BD_COD_PA, BD_NUMERO_PA, BD_ELEMENTO, BD_GRUPO_FONTE, "
            "BD_ESPECIFICA_FONTE, BD_TIPO_BALANCETE, BD_SALDO, BD_EMPENHADO_ATE_MES, BD_ANULA_EMPENHO_ATE_MES, "
            "BD_FONTE_MAIS_ATEMES, BD_LIQUIDADO_ATE_MES, BD_ESTORNO_LIQ_ATE_MES) VALUES ('032024', 1, '01', '02', "
            "'04', '122', '0001', '2', '001', '319011', '1', '500000000', :TIPO, :S, :E, :A, :F, :L, :R)",
            {{"TIPO", QString::fromLatin1(tipo)}, {"S", QString::fromLatin1(saldo)},
             {"E", QString::fromLatin1(empenhado)}, {"A", QString::fromLatin1(anulado)},
             {"F", QString::fromLatin1(fonteMais)}, {"L", QString::fromLatin1(liquidado)},
             {"R", QString::fromLatin1(estornado)}});
    }
    // Shares the eight codes with despesa() but has competence 012024 and source 2/700000000
    // instead of 032024 and 1/500000000. A clean row in ExpenseBalanceChecks therefore shows that
    // neither competence nor source takes part in the lookup.
    void elementoOrcado()
    {
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, "
            "EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_ELEMENTO, EP_GRUPO_FONTE, "
            "EP_ESPECIFICA_FONTE) VALUES ('012024', '01', '02', '04', '122', '0001', '2', '001', '319011', '2', "
            "'700000000')");
    }
};

}

TEST_F(BalancetesTeste, RevenueBalanceLooksUpTheBudgetOfAnyCompetenceAndCarriesTheOrdinal)
{
    // The budget row is of 012024 while the balances are of 032024; organ 01 must still be found.
    sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA) "
        "VALUES ('012024', '01', '02', '111250011100')");
    receita("01", "057");
    // Breaks two rules at once: organ 03 has no budget row, and the municipality has two
    // characters where "057" passes. Both findings end in 2, the position of this row among the
    // two selected.
    receita("03", "57");
    receita("03", "57", "022024");   // another competence
    receita("03", "57", "032024", 2);   // another governo
    verifica(SecaoBalanceteReceitaSim());
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|301-Balancete Receit|Orçamento Receita||Classificação não localizada na tabela de "
                             "Receita Orçamentária|03 - 02 - 111250011100|03 - 02 - 111250011100|2",
                             "Erro|301-Balancete Receit|Balancete Receita|Código do Município|" + Tamanho
                                 + "|57|03-111250011100|2",
                         }));
    // Two selected rows at eight checks each make 16; the rows of the other competence and the
    // other governo add nothing.
    EXPECT_EQ(ctx.ItensVerificadosSim, 16);
}

TEST_F(BalancetesTeste, ExpenseBalanceChecks)
{
    // One expense row and its findings, in order. The amounts follow the parameter order of
    // despesa(), and nome is printed when a case fails.
    struct Caso {
        const char *nome;
        int tipoEntidade;
        const char *tipo, *saldo, *empenhado, *anulado, *fonteMais, *liquidado, *estornado;
        QStringList esperados;
    };
    // Two keys appear in the findings: project type 2, number 001 and element give 2001-319011,
    // and the longer one adds the source. Which one is used depends on the rule and, for the plain
    // negative balance, on the entity type.
    const QString chave = QStringLiteral("2001-319011");
    const QString fonte = chave + QStringLiteral("-1-500000000");
    // Worked amounts: with balance 5, commitments 20 - 10 leave -5, and the 4 moved into the
    // source still leaves -1, so the warning comes, showing -5,00 without the 4. With balance -10
    // and 10 moved in, the result is 0 and just the finding on the raw balance remains.
    // Liquidation of 110 - 10 equals commitments of 120 - 20 and passes; 110.01 - 10 = 100.01
    // exceeds them by a cent.
    const std::vector<Caso> casos = {
        {"clean row", 1, "C", "100", "50", "0", "0", "50", "0", {}},
        {"type of balance", 1, "PG", "100", "50", "0", "0", "50", "0", {}},
        {"bad type of balance", 1, "X", "100", "50", "0", "0", "50", "0",
         {"Erro|302-Balancete|Balancete Despesa|Tipo de Balancete|Tipo de Balancete fora da Faixa de Abrengência|X|"
          "2 - 001 - 319011|0"}},
        {"negative balance of the prefeitura", 1, "C", "-10", "0", "0", "0", "0", "0",
         {"Erro|302-Balancete|302-Balancete|Saldo Orçamentário SIM|Saldo Orçamentário Negativo  |-10,00|" + fonte + "|0",
          "Aviso|302-Balancete|302-Balancete|Saldo Orçamentário SIM|Saldo Orçamentário NEGATIVO|-10,00|" + fonte + "|0"}},
        {"negative balance of another entity", 2, "C", "-10", "0", "0", "0", "0", "0",
         {"Aviso|302-Balancete|302-Balancete|Saldo Orçamentário SIM|Saldo Orçamentário Negativo  |-10,00|" + chave + "|0",
          "Aviso|302-Balancete|302-Balancete|Saldo Orçamentário SIM|Saldo Orçamentário NEGATIVO|-10,00|" + fonte + "|0"}},
        {"moves into the source cover it", 1, "C", "-10", "0", "0", "10", "0", "0",
         {"Erro|302-Balancete|302-Balancete|Saldo Orçamentário SIM|Saldo Orçamentário Negativo  |-10,00|" + fonte + "|0"}},
        {"commitments beyond the balance", 1, "C", "5", "20", "10", "4", "0", "0",
         {"Aviso|302-Balancete|302-Balancete|Saldo Orçamentário SIM|Saldo Orçamentário NEGATIVO|-5,00|" + fonte + "|0"}},
        {"liquidation equal to commitment", 1, "C", "1000", "120", "20", "0", "110", "10", {}},
        {"liquidation one cent above", 1, "C", "1000", "120", "20", "0", "110.01", "10",
         {"Aviso|302-Balancete|302-Balancete|Valor Liquidado SIM|Total Liquidado: 100,01 maior do que o Empenhado: "
          "100,00|100,01|" + chave + "|0"}},
    };
    // Staged once, before the loop, which clears the expense table but leaves the budget in place;
    // without it each case would also report an unknown classification.
    elementoOrcado();
    for (const Caso &c : casos) {
        sql("DELETE FROM SIM_BD302");
        esvaziaAchados();
        // Must be set before the run: for a balance of -10, type 1 gives an error with the source
        // key, type 2 a warning with the short key.
        ctx.TipoEntidadeSim = c.tipoEntidade;
        despesa(c.tipo, c.saldo, c.empenhado, c.anulado, c.fonteMais, c.liquidado, c.estornado);
        verifica(SecaoBalanceteDespesaSim());
        EXPECT_EQ(achados(), c.esperados) << c.nome;
    }
}

TEST_F(BalancetesTeste, ExpenseBalanceOutsideTheBudget)
{
    // elementoOrcado() is not called here, so the classification cannot be found. Balance 1 with
    // zero movements keeps the amount rules quiet.
    despesa("C", "1", "0", "0", "0", "0", "0");
    verifica(SecaoBalanceteDespesaSim());
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|302-Balancete|Balancete Despesa|Classificação da Despesa|Classificação da Despesa "
                             "não localizada na tabela de Projetos e Atividade|01 - 02 - 2 - 001|2 - 001 - 319011|0",
                         }));
    // Six checks, the negative balance counted once.
    EXPECT_EQ(ctx.ItensVerificadosSim, 5);
}

// Type 1 accepts accounts starting with 1 and type 2 those starting with 2. Type 3 has no such
// limit, as its cases with 2 and 9 show.
TEST_F(BalancetesTeste, ExtraBalancesFirstDigitByEntityType)
{
    struct Caso {
        int tipoEntidade;
        const char *conta;
        const char *erro;   // nullptr: no finding
    };
    const Caso casos[] = {
        {1, "112345678", nullptr},
        {1, "212345678", "Código da conta extra para esta entidade deve iniciar com 1"},
        {2, "212345678", nullptr},
        {2, "112345678", "Código da conta deve iniciar por 2"},
        {3, "212345678", nullptr},
        {3, "912345678", nullptr},
    };
    // The two extra-balance tables have the same columns apart from the prefix, so one loop covers
    // both; the prefix picks the table, the section and the expected labels.
    for (const QString &p : {QStringLiteral("RX"), QStringLiteral("DX")}) {
        const QString tabela = p == "RX" ? QStringLiteral("SIM_RX303") : QStringLiteral("SIM_DX304");
        for (const Caso &c : casos) {
            sql("DELETE FROM " + tabela);
            esvaziaAchados();
            ctx.TipoEntidadeSim = c.tipoEntidade;
            // %2 stands in each column name and a single arg() call fills all its places. The
            // account stays a bound parameter.
            sql(QStringLiteral("INSERT INTO %1 (%2_CODIGO_MUNICIPIO, %2_EXERCICIO, %2_CODIGO_ORGAO, %2_CODIGO_UNIDADE, "
                               "%2_CODIGO_CONTA, %2_DATA_REFERENCIA, %2_TIPO_BALANCETE, %2_COMPETENCIA, GOVERNO) "
                               "VALUES ('057', '202400', '01', '02', :CONTA, '202403', 'C', '032024', 1)")
                    .arg(tabela, p),
                {{"CONTA", QString::fromLatin1(c.conta)}});
            verifica(p == "RX" ? SecaoBalanceteReceitaExtraSim() : SecaoBalanceteDespesaExtraSim());
            QStringList esperados;
            // A null erro leaves the expected list empty, and it must not reach fromUtf8 as if it
            // were a message.
            if (c.erro)
                esperados << (p == "RX" ? QStringLiteral("Erro|303-Balncete R. Extr|Balncete R. Extra|")
                                        : QStringLiteral("Erro|304-Balncete D. Extr|Balncete D. Extra|"))
                                 + "Código da Conta|" + QString::fromUtf8(c.erro) + "|" + c.conta + "|01 - 02 - "
                                 + c.conta + "|0";
            EXPECT_EQ(achados(), esperados) << p.toStdString() << " " << c.tipoEntidade << " " << c.conta;
        }
    }
}

TEST_F(BalancetesTeste, ExtraBalanceFieldChecks)
{
    // Six fields have a wrong length, and the balance type is left out, so it is null. The section
    // must report all seven and not stop at the first.
    sql("INSERT INTO SIM_RX303 (RX_CODIGO_MUNICIPIO, RX_EXERCICIO, RX_CODIGO_ORGAO, RX_CODIGO_UNIDADE, "
        "RX_CODIGO_CONTA, RX_DATA_REFERENCIA, RX_COMPETENCIA, GOVERNO) "
        "VALUES ('57', '2024', '1', '002', '11234567', '20243', '032024', 1)");
    verifica(SecaoBalanceteReceitaExtraSim());
    // The key repeats the codes as staged, 1 and 002, without padding. For the missing balance
    // type the value is empty, which puts two bars next to each other.
    const QString fim = QStringLiteral("|1 - 002 - 11234567|0");
    const QString inicio = QStringLiteral("Erro|303-Balncete R. Extr|Balncete R. Extra|");
    EXPECT_EQ(achados(), (QStringList{
                             inicio + "Código do Município|" + Tamanho + "|57" + fim,
                             inicio + "Exercício|" + Tamanho + "|2024" + fim,
                             inicio + "Código do Órgão|" + Tamanho + "|1" + fim,
                             inicio + "Código da Unidade|" + Tamanho + "|002" + fim,
                             inicio + "Código da Conta|" + Tamanho + "|11234567" + fim,
                             inicio + "Data de referência|" + Tamanho + "|20243" + fim,
                             inicio + "Tipo de Balancete|Campo diferente do especificado pelo manual do SIM|" + fim,
                         }));
}

TEST_F(BalancetesTeste, ASectionCostsOneStatementWhateverItsRows)
{
    sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA) "
        "VALUES ('012024', '01', '02', '111250011100')");
    // Replaces the revenue rows with n new ones, runs the section and returns how many statements
    // that run took.
    auto linhas = [this](int n) {
        // The source specification below comes from the current row count, so starting from an
        // empty table gives 0 to n - 1.
        sql("DELETE FROM SIM_BR301");
        // n distinct lines: one per source specification.
        sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO SIM_BR301 (BR_TIPO_DOCUMENTO, BR_CODIGO_MUNICIPIO, BR_EXERCICIO, "
                           "BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_DATA_REFERENCIA, "
                           "BR_COMPETENCIA, GOVERNO, BR_ESPECIFICA_FONTE) VALUES ('301', '057', '202400', '01', "
                           "'02', '111250011100', '202403', '032024', 1, (SELECT COUNT(*) FROM SIM_BR301)); "
                           "I = I + 1; END END")
                .arg(n));
        // Read after staging, so that the delete and the insert block are not counted as the
        // section's cost.
        const qint64 antes = db().statementsExecuted();
        verifica(SecaoBalanceteReceitaSim());
        return db().statementsExecuted() - antes;
    };
    const qint64 dez = linhas(10);
    const int itensDez = ctx.ItensVerificadosSim;
    const qint64 mil = linhas(1000);
    // A lookup made row by row would make the second figure grow with the rows.
    EXPECT_EQ(mil, dez);
    // 1000 rows at eight checks each; the earlier count is subtracted because the counter is not
    // reset between runs.
    EXPECT_EQ(ctx.ItensVerificadosSim - itensDez, 8000);
    EXPECT_TRUE(achados().isEmpty());
}

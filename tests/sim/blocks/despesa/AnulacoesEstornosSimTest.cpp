// Commitment annulments (606), liquidation reversals (610) and payment
// reversals (611), both windows.
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/DespesasExtraSim.h"
#include "sim/blocks/despesa/TransferenciasFinanceirasSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <map>
#include <gtest/gtest.h>

using testing_support::readAll;

namespace {

// Base data shared by the tests of commitment annulments, liquidation reversals and payment
// reversals. The helpers add the reversals themselves, so a test's own rows decide what falls in
// its month.
class Anulacoes : public DocumentoDespesaTeste {
protected:
    // Runs before each test, as googletest builds a new fixture object for each. The commitments
    // are all charged to appropriation 10, so one made by any unit lowers the balance that the
    // others see.
    Anulacoes()
    {
        // UNDSIMINDIVIDUAL takes its three cases here: 1, 2 and null. Unit 0202, with 2, is left
        // out of the files in both windows, while the older window sends 0201 and 0401.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('04', '01')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (10, 1000)");
        // A credit decreed before May counts, a reduction decreed after it does not.
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (1, '2023-03-01')");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
             "VALUES (1, 1, 10, 'S', 200)");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (2, '2023-06-01')");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
             "VALUES (2, 2, 10, 'A', 50)");
        // 0001 staged under another date; 0002 not staged; 0003 of a unit sent on its own.
        empenho(1, "0001", "0201", "2023-02-10", "300");
        empenho(2, "0002", "0201", "2023-05-20", "100");
        empenho(3, "0003", "0202", "2023-05-02", "90");
        empenho(4, "0004", "0401", "2023-01-15", "10");
        // One day earlier than the commitment's own date of 10 February. The difference is what
        // lets a test tell whether the staged date or the base's date went into a line.
        exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0001', 20230209, 1)");
    }

    // The unit comes as four digits and is split, so "0201" is stored as EMPORGAO 02 and
    // EMPUNIDADE 01. The amount travels as text and is cast in SQL, which avoids a detour through
    // a binary floating-point number.
    void empenho(int cod, const char *numero, const char *unidade, const char *data, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, "
                                   "EMPDOTACAO) VALUES (:C, :N, :O, :U, :D, CAST(:V AS NUMERIC(18,4)), 10)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("N"), QString::fromLatin1(numero)},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    // The text is a QVariant so that a test can pass a null history, which a plain string would
    // blur with an empty one. The note number is that of the annulment, not of the commitment.
    void anulacao(int cod, int empenho, const char *data, const char *valor, const char *nota, QVariant historico)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR, EMANOTA, "
                                   "EMAMODALIDADE, EMAHISTORICO) VALUES (:C, :E, :D, CAST(:V AS NUMERIC(18,4)), :N, "
                                   "'O', :H)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("N"), QString::fromLatin1(nota)},
                     {QStringLiteral("H"), historico}});
    }
    // Creates a liquidation and its reversal under the same code. The liquidation's date is a
    // field of the line, while the reversal's own date picks the month.
    void estornoLiquidacao(int cod, int empenho, const char *dataLiquidacao, const char *data, QVariant justificativa)
    {
        // Must precede the reversal, whose LQALIQUIDACAO refers to it; the commitment is reached
        // through this row.
        t.db().exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (:C, :E, :D, 1)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), empenho},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(dataLiquidacao), Qt::ISODate)}});
        t.db().exec(QStringLiteral("INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, "
                                   "LQARESPONSAVEL, LQAJUSTIFICATIVA) VALUES (:C, :C2, :D, 1, 'CONTADOR X', :J)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("C2"), cod},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("J"), justificativa}});
    }
    // Pairs a payment and its reversal under one code, as the liquidation helper does. The
    // payment's document number, such as "NP0001", identifies the record in findings.
    void estornoPagamento(int cod, int empenho, const char *nota, const char *data, QVariant justificativa)
    {
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGSUBEMPENHO, PAGDOC) "
                                   "VALUES (:C, :E, '001', :N)"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("E"), empenho}, {QStringLiteral("N"), QString::fromLatin1(nota)}});
        t.db().exec(QStringLiteral("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, "
                                   "PAERESPONSAVEL, PAEJUSTIFICATIVA) VALUES (:C, :C2, :D, 1, 'CONT', :J)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("C2"), cod},
                     {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                     {QStringLiteral("J"), justificativa}});
    }
    // Puts an annulment sum straight into the staging table, without a matching row in the base.
    // Tests use it to make the staged running total differ by month, year or governo.
    void stagedAE(const char *competencia, const char *valor, QVariant governo)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_AE606 (AE_COMPETENCIA, AE_VALOR_NOTA_ANULADO, GOVERNO) "
                                   "VALUES (:C, CAST(:V AS NUMERIC(15,2)), :G)"),
                    {{QStringLiteral("C"), QString::fromLatin1(competencia)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("G"), governo}});
    }

};

TEST_F(Anulacoes, PerGovernoAnnulmentsCarryTheBalanceBeforeAndAfterAndTheControlTotals)
{
    janela(true, "052023");
    // Dated in April, so it makes no line in May's file, yet it raises the May balances by 20 and
    // enters the yearly total taken from the base.
    anulacao(1, 1, "2023-04-05", "20", "0001", QVariant());
    // The quotes and the line break are removed, but the outer blanks stay: the file has " Anula
    // parte ". The justifications of the two reversal writers are trimmed as well.
    anulacao(2, 1, "2023-05-10", "50", "0002", QStringLiteral(" Anula \"parte\"\r\n "));
    anulacao(3, 2, "2023-05-20", "30", "0003", QStringLiteral("Total"));
    // Unit 0202 belongs to another governo, so this annulment yields no line. Its commitment of 90
    // still counts in the balance, as part of the 400 committed by 10 May.
    anulacao(4, 3, "2023-05-21", "9", "0004", QStringLiteral("Outro governo"));
    // Of the three staged sums only this one enters the running total: 20 + 50 + 30 = 100. The 7
    // belongs to governo 2 and the 1000 to the year before.
    stagedAE("042023", "20", 1);
    stagedAE("042023", "7", 2);
    stagedAE("042022", "1000", 1);
    QStringList dados;
    ctx.mostraDado = [&](const QString &d) { dados << d; };
    AE606Click(ctx, t.db());

    // Balance at 10/05: 1000 + 200 (the credit of March) - 400 (the
    // appropriation's commitments up to that day) + 20 (the annulment of
    // April); at 20/05 also 0002's 100 and the annulment of 10/05 are in.
    EXPECT_EQ(arquivoDcd("AE"),
              QByteArray("\"606\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",\"0002\",202305,20230510,\"O\","
                         "\" Anula parte \",820.00,50.00,870.00\r\n"
                         "\"606\",\"027\",202300,\"02\",\"01\",20230520,\"0002\",\"0003\",202305,20230520,\"O\","
                         "\"Total\",770.00,30.00,800.00\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"606", "AE202305.DCD", "NOTAS DE ANULAÇÃO DE EMPENHOS", "D", "11",
                                                   "2", "80,00", "80,00", "100,00", "100,00", "1"}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_AE606 WHERE AE_TIPO_DOCUMENTO = '606' AND AE_CODIGO_MUNICIPIO = '027' "
                    "AND AE_COMPETENCIA = '052023' AND GOVERNO = 1 AND TPENVIO IS NULL AND AE_CODIGO_ANULACAO IN (2, 3)"),
              2);
    // This writer reports nothing through mostraDado, unlike the liquidation reversals, which pass
    // the number of each commitment.
    EXPECT_TRUE(dados.isEmpty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The month's annulments' staged commitment dates are read once, here or
// meanwhile on the run's side connection: a number staged with trailing
// blanks, one staged under another date, one not staged (the base's date).
TEST_F(Anulacoes, TheStagedCommitmentDatesReadElsewhereAreTheOnesReadHere)
{
    janela(true, "052023");
    empenho(5, "0005", "0201", "2023-05-03", "100");
    // The trailing blank must not prevent the match with number 0002. The staged 19 May then wins
    // over the base's 20 May.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0002 ', 20230519, 1)");
    // Staged for governo 2 while the run is for governo 1, so it must not match: commitment 0005
    // keeps the base's 3 May and not 2 May.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO, GOVERNO) VALUES ('0005', 20230502, 2)");
    anulacao(1, 1, "2023-05-10", "50", "0002", QStringLiteral("Parte"));
    anulacao(2, 2, "2023-05-20", "30", "0003", QStringLiteral("Total"));
    anulacao(3, 5, "2023-05-21", "10", "0004", QStringLiteral("Outra"));
    // The predicate recognises the query that reads the staged dates by a piece of its text.
    // Rewording that join in the writer would make the counts below fail although the output is
    // right.
    const auto r = aquiEAParte([](const QString &sql) { return sql.contains(QLatin1String(") K LEFT JOIN")); },
                               [&] {
                                   AE606Click(ctx, t.db());
                                   QStringList l = valoresSql("SELECT AE_EMPENHO || '|' || AE_DATA_EMPENHO FROM SIM_AE606 "
                                                              "WHERE AE_COMPETENCIA = '052023' ORDER BY AE_EMPENHO");
                                   l << QString::fromLatin1(arquivoDcd("AE"));
                                   // The generation is run more than once, so its rows are taken
                                   // out again; left in place, they would be refused as duplicates
                                   // in the next pass.
                                   desfazGeracao("DELETE FROM SIM_AE606 WHERE AE_COMPETENCIA = '052023'");
                                   return l;
                               });
    EXPECT_EQ(r.lidasAqui, 1);
    EXPECT_EQ(r.aqui.mid(0, 3), (QStringList{QStringLiteral("0001|20230209"), QStringLiteral("0002|20230519"),
                                             QStringLiteral("0005|20230503")}));
    // Equal lists mean the same staged dates and the same file, as both are in the list. The count
    // of 0 then shows that this connection did not repeat the query once its result had been read
    // aside.
    EXPECT_EQ(r.aParte, r.aqui);
    EXPECT_EQ(r.lidasAParte, 0);
}

TEST_F(Anulacoes, OlderWindowLeavesOutUnitsSentOnTheirOwnAndAMonthWithoutAnnulmentsRegistersTheTotals)
{
    janela(false, "052023");
    anulacao(1, 1, "2023-04-05", "20", "0001", QVariant());
    anulacao(2, 3, "2023-05-21", "9", "0004", QStringLiteral("Unidade individual"));
    anulacao(3, 4, "2023-05-22", "4", "0005", QStringLiteral("Unidade sem governo"));
    exec("DELETE FROM SIM_NE601");
    // Balance of the single line, at 22 May: 1000 + 200 - 500 committed + 20 + 9 annulled earlier
    // = 729, and 733 after the 4. The 9 belongs to a unit that is not sent, but the appropriation
    // is shared and so it counts.
    AE606Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("AE"),
              QByteArray("\"606\",\"027\",202300,\"04\",\"01\",20230115,\"0004\",\"0005\",202305,20230522,\"O\","
                         "\"Unidade sem governo\",729.00,4.00,733.00\r\n"));
    // The last two totals differ because their sources do. The staged one has just this month's 4,
    // as April was never staged here; the one from the base adds April's 20 and gives 24. The 9 of
    // unit 0202 is in neither.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"606", "AE202305.DCD", "NOTAS DE ANULAÇÃO DE EMPENHOS", "D", "11",
                                                   "1", "4,00", "4,00", "4,00", "24,00", ""}}));

    // June: no annulment, no file; the register row keeps the cumulative sums.
    exec("DELETE FROM SIM_ARQUIVOS");
    janela(false, "062023");
    AE606Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("AE202306.DCD")));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"606", "AE202306.DCD", "NOTAS DE ANULAÇÃO DE EMPENHOS", "D", "11",
                                                   "", "", "", "4,00", "24,00", ""}}));
    // Two clicks, two steps: the month without a file also moves the counter on.
    EXPECT_EQ(ctx.PassoSim, 2);
}

// The balance before an annulment is the balance procedure's for the
// appropriation on the annulment's day: the commitments and credits of that day
// count, the annulments of that day do not; a detail without type, a decree
// without date and a commitment without appropriation count nowhere.
TEST_F(Anulacoes, TheBalanceBeforeAnAnnulmentIsTheAppropriationsOnItsDay)
{
    janela(true, "052023");
    // A second appropriation, so that an amount charged to the wrong one shows in the results.
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (11, 500)");
    exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (3, '2023-05-10')");
    exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (4, '2023-04-01')");
    exec("INSERT INTO CREDITOADICIONAL (CRACOD) VALUES (5)");
    // Decreed on 10 May itself, the day of annulments 11 and 12, so it tests that the limit for
    // credits includes the day. The two details after it, one without a type and one under a
    // decree without a date, must add nothing.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (3, 3, 11, 'S', 60)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (4, 4, 11, NULL, 1000)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (5, 5, 11, 'S', 99)");
    // Type A lowers the balance and S raises it. This detail hangs on the same decree as the 60
    // above but hits appropriation 10, which drops by 15.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
         "VALUES (6, 3, 10, 'A', 15)");
    empenho(5, "0005", "0201", "2023-05-10", "40");
    empenho(6, "0006", "0201", "2023-05-12", "9");
    empenho(7, "0007", "0201", "2023-05-03", "25");
    empenho(8, "0008", "0201", "2023-04-02", "30");
    empenho(9, "0009", "0201", "2023-04-02", "1000");
    // The helper charges new commitments to appropriation 10, so they are moved afterwards. Number
    // 0009 then loses its date and 0007 its appropriation, which takes their 1000 and 25 out of
    // the sums.
    exec("UPDATE EMPENHO SET EMPDOTACAO = 11 WHERE EMPCOD IN (5, 6, 8, 9)");
    exec("UPDATE EMPENHO SET EMPDOTACAO = NULL WHERE EMPCOD = 7");
    exec("UPDATE EMPENHO SET EMPDATA = NULL WHERE EMPCOD = 9");
    anulacao(10, 8, "2023-04-20", "6", "0010", QVariant());
    // Two annulments of one commitment on one day. Neither may see the other, so both start from
    // 496; on 12 May the two count together, giving 496 - 9 + 4 + 3 = 494.
    anulacao(11, 5, "2023-05-10", "4", "0011", QVariant());
    anulacao(12, 5, "2023-05-10", "3", "0012", QVariant());
    anulacao(13, 7, "2023-05-11", "5", "0013", QVariant());
    anulacao(14, 1, "2023-05-10", "10", "0014", QVariant());
    anulacao(15, 6, "2023-05-12", "2", "0015", QVariant());
    AE606Click(ctx, t.db());

    // 11 on 10/05: 500 + 60 - 30 - 40 + 6; on 12/05 also 0006's 9 and the
    // annulments of 10/05. 10 on 10/05: 1000 + 200 - 15 - 400. No appropriation: 0.
    EXPECT_EQ(valoresSql("SELECT A.AE_CODIGO_ANULACAO || ' ' || A.AE_VALOR_ANTERIOR || ' ' || "
                         "CAST((SELECT TOTAL FROM SP_SALDO_DOTACAO_EMPENHO(X.EMADATA, E.EMPDOTACAO, DATE '9999-12-31', "
                         "'0', E.EMPNUMERO, 0)) AS NUMERIC(15,2)) FROM SIM_AE606 A "
                         "JOIN EMPENHOANULACAO X ON X.EMACOD = A.AE_CODIGO_ANULACAO "
                         "JOIN EMPENHO E ON E.EMPCOD = X.EMAEMPENHO WHERE A.GOVERNO = 1 ORDER BY A.AE_CODIGO_ANULACAO"),
              (QStringList{"11 496.00 496.00", "12 496.00 496.00", "13 0.00 0.00", "14 785.00 785.00",
                           "15 494.00 494.00"}));
}

// The stand-in keeps an appropriation's sums for the transaction: a change of
// a commitment, an annulment or the appropriation made after them in the same
// transaction is in the next balance asked for.
TEST_F(Anulacoes, TheBalanceFollowsWhatTheTransactionChangedAfterItWasFirstAsked)
{
    // Asks for appropriation 10 on a fixed day, 10 May. The inner cast fixes two decimals and the
    // outer one makes text, so the comparison is with "800.00" and not with a floating-point
    // number.
    const auto saldo = [&] {
        return t.db().scalar(QStringLiteral("SELECT CAST(CAST(TOTAL AS NUMERIC(15,2)) AS VARCHAR(20)) FROM SP_SALDO_DOTACAO_EMPENHO("
                                            "DATE '2023-05-10', 10, DATE '9999-12-31', '0', '0001', 0)")).toString();
    };
    // A null sql means that nothing is changed and the starting balance is asked for.
    struct Passo {
        const char *sql;
        const char *saldo;
    };
    // 1000 + 200 of March's credit - 300 - 90 - 10 committed by 10/05.
    const Passo passos[] = {
        {nullptr, "800.00"},
        {"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO) "
         "VALUES (5, '0005', DATE '2023-05-05', 40, 10)", "760.00"},
        {"INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (9, 5, DATE '2023-05-06', 15)",
         "775.00"},
        {"UPDATE EMPENHO SET EMPDATA = DATE '2023-05-15' WHERE EMPCOD = 5", "815.00"},
        {"UPDATE DOTACOES SET DOTVALOR = 1100 WHERE DOTREDUZIDO = 10", "915.00"},
        {"DELETE FROM EMPENHOANULACAO WHERE EMACOD = 9", "900.00"},
        {"DELETE FROM EMPENHO WHERE EMPCOD = 1", "1200.00"},
    };
    // One transaction around all the steps is the point of the test, since sums kept for a
    // transaction could only go stale within it.
    platform::inTransaction(t.db(), [&] {
        for (const Passo &p : passos) {
            if (p.sql)
                exec(p.sql);
            EXPECT_EQ(saldo(), QLatin1String(p.saldo)) << (p.sql ? p.sql : "");
            // The second question comes with no change in between, so it checks that answering
            // does not itself disturb what is kept.
            EXPECT_EQ(saldo(), QLatin1String(p.saldo)) << "asked again";
        }
    });
    // Asked again outside the transaction, where nothing kept in it can help: the committed tables
    // must give the same 1200.
    EXPECT_EQ(saldo(), QStringLiteral("1200.00"));
    // Another appropriation and none at all.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CAST(CAST(TOTAL AS NUMERIC(15,2)) AS VARCHAR(20)) FROM SP_SALDO_DOTACAO_EMPENHO("
                                           "DATE '2023-05-10', 77, NULL, NULL, NULL, NULL)")).toString(),
              QStringLiteral("0.00"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CAST(CAST(TOTAL AS NUMERIC(15,2)) AS VARCHAR(20)) FROM SP_SALDO_DOTACAO_EMPENHO("
                                           "DATE '2023-05-10', NULL, NULL, NULL, NULL, NULL)")).toString(),
              QStringLiteral("0.00"));
}

// Every appropriation's annulments are read once for the transaction: a
// commitment of another appropriation moved here brings its annulment along.
TEST_F(Anulacoes, TheAnnulmentsOfACommitmentMovedToTheAppropriationCountInItsBalance)
{
    const auto saldo = [&](int dotacao) {
        return t.db().scalar(QStringLiteral("SELECT CAST(CAST(TOTAL AS NUMERIC(15,2)) AS VARCHAR(20)) FROM "
                                            "SP_SALDO_DOTACAO_EMPENHO(DATE '2023-05-10', :D, NULL, NULL, NULL, NULL)"),
                             {{QStringLiteral("D"), dotacao}})
            .toString();
    };
    // The first questions come before the move, so that the annulments have already been read when
    // the commitment changes its appropriation.
    platform::inTransaction(t.db(), [&] {
        exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO) "
             "VALUES (6, '0006', DATE '2023-05-01', 70, 11)");
        exec("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (10, 6, DATE '2023-05-02', 25)");
        // 1000 + 200 - 300 - 90 - 10; 11 has no budget value: -70 + 25.
        EXPECT_EQ(saldo(10), QStringLiteral("800.00"));
        EXPECT_EQ(saldo(11), QStringLiteral("-45.00"));
        // Moves 70 committed and 25 annulled at once. Appropriation 10 goes from 800 to 800 - 70 +
        // 25 = 755, and 11 from -45 to 0; had the annulment stayed behind, they would read 730 and
        // 25.
        exec("UPDATE EMPENHO SET EMPDOTACAO = 10 WHERE EMPCOD = 6");
        EXPECT_EQ(saldo(10), QStringLiteral("755.00"));
        EXPECT_EQ(saldo(11), QStringLiteral("0.00"));
    });
}

// Balances asked in one transaction for days of other months, later and
// earlier, and for no day (the budget value alone).
TEST_F(Anulacoes, TheBalancesOfOtherMonthsAskedInOneTransaction)
{
    struct Caso {
        const char *dia;   // nullptr: no day
        const char *saldo;
    };
    // 1000, March's credit of 200, June's reduction of 50; 10 on 15/01, 300 on 10/02, 90 on 02/05, 100 on 20/05.
    const Caso casos[] = {{"2023-04-30", "890.00"}, {"2023-05-25", "700.00"}, {"2023-02-15", "690.00"},
                          {"2023-06-30", "650.00"}, {nullptr, "1000.00"},     {"2023-05-25", "700.00"},
                          {"2022-12-31", "1000.00"}};
    platform::inTransaction(t.db(), [&] {
        for (const Caso &c : casos)
            EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CAST(CAST(TOTAL AS NUMERIC(15,2)) AS VARCHAR(20)) FROM "
                                                   "SP_SALDO_DOTACAO_EMPENHO(:D, 10, NULL, NULL, NULL, NULL)"),
                                    {{QStringLiteral("D"), c.dia ? QVariant(QDate::fromString(QString::fromLatin1(c.dia),
                                                                                              Qt::ISODate))
                                                                 : QVariant(QMetaType(QMetaType::QDate))}})
                          .toString(),
                      QLatin1String(c.saldo))
                << (c.dia ? c.dia : "no day");
    });
}

// A customer's database computes the balance its own way: the annulment
// carries what its procedure gives for the annulment's day and commitment.
TEST_F(Anulacoes, TheBalanceIsTheDatabasesOwnProcedures)
{
    janela(true, "052023");
    // The replaced procedure returns its own arguments packed in one number: day times 1000 plus
    // the commitment number. If one of the three fixed arguments were passed differently, -1 would
    // be added in place of the number. SET TERM is needed because the body itself contains
    // semicolons.
    t.db().runScript(QStringLiteral(
        "SET TERM ^ ;\n"
        "ALTER PROCEDURE SP_SALDO_DOTACAO_EMPENHO (DATASEL DATE, DOTACAOSEL INTEGER, DATAOCO DATE, "
        "CODSEL VARCHAR(20), EMPSEL VARCHAR(20), VALSEL NUMERIC(18,4)) RETURNS (TOTAL NUMERIC(18,4)) AS BEGIN "
        "TOTAL = EXTRACT(DAY FROM DATASEL) * 1000 + IIF(DATAOCO = DATE '9999-12-31' AND CODSEL = '0' AND VALSEL = 0, "
        "CAST(EMPSEL AS INTEGER), -1); SUSPEND; END^\n"
        "SET TERM ; ^\n"));
    anulacao(2, 1, "2023-05-10", "50", "0002", QVariant());
    anulacao(3, 2, "2023-05-20", "30", "0003", QVariant());
    AE606Click(ctx, t.db());
    // Annulment 2 gives 10 * 1000 + 1 = 10001 and, with its 50, 10051. Sums worked out by the
    // writer could not produce such values, so they prove that the procedure was called.
    EXPECT_EQ(valoresSql("SELECT AE_CODIGO_ANULACAO || ' ' || AE_VALOR_ANTERIOR || ' ' || AE_VALOR_ATUAL "
                         "FROM SIM_AE606 ORDER BY AE_CODIGO_ANULACAO"),
              (QStringList{"2 10001.00 10051.00", "3 20002.00 20032.00"}));
}

TEST_F(Anulacoes, LiquidationReversalsCleanTheirJustificationAndTakeTheStagedCommitmentDate)
{
    janela(true, "052023");
    // Loses both kinds of quotes, the line break and the outer blanks, and leaves as "Estorno a
    // b". The next reversal has a null justification, which must become an empty text.
    estornoLiquidacao(1, 1, "2023-04-03", "2023-05-04", QStringLiteral("  Estorno \"a\" 'b'\n  "));
    estornoLiquidacao(2, 2, "2023-05-20", "2023-05-21", QVariant());
    estornoLiquidacao(3, 3, "2023-05-02", "2023-05-03", QStringLiteral("outro governo"));
    // The liquidation is from April, as in the first reversal, but the reversal is from June, so
    // it stays out of May's file.
    estornoLiquidacao(4, 1, "2023-04-03", "2023-06-01", QStringLiteral("junho"));
    QStringList dados;
    ctx.mostraDado = [&](const QString &d) { dados << d; };
    EL610Click(ctx, t.db());
    const QByteArray esperado("\"610\",\"027\",202300,\"02\",\"01\",20230209,\"0001\",20230403,20230504,202305,"
                              "\"CONTADOR X\",\"Estorno a b\"\r\n"
                              "\"610\",\"027\",202300,\"02\",\"01\",20230520,\"0002\",20230520,20230521,202305,"
                              "\"CONTADOR X\",\"\"\r\n");
    EXPECT_EQ(arquivoDcd("EL"), esperado);
    EXPECT_EQ(dados, (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"610", "EL202305.DCD", "ESTORNO DE LIQUIDAÇÃO", "B", "23", "2", "",
                                                   "", "", "", "1"}}));

    // Run again without clearing: the staged reversals are refused in silence.
    EL610Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("EL"), esperado);
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_EL610"), 2);
    EXPECT_EQ(registros().size(), 2u);
}

TEST_F(Anulacoes, PaymentReversalsOfBothWindowsAndTheDuplicateWrittenDirectly)
{
    janela(false, "052019");
    // The commitments are moved back with the window: 10 February 2023 becomes 10 February 2019,
    // and the year field of the lines becomes 201900. The staged date of 0001 is then deleted, so
    // the lines carry the base's dates.
    exec("UPDATE EMPENHO SET EMPDATA = DATEADD(-4 YEAR TO EMPDATA)");
    exec("DELETE FROM SIM_NE601");
    estornoPagamento(1, 1, "NP0001", "2019-05-08", QStringLiteral(" Devolvido "));
    estornoPagamento(2, 3, "NP0003", "2019-05-09", QStringLiteral("individual"));
    estornoPagamento(3, 4, "NP0004", "2019-05-10", QVariant());
    eg2010Click(ctx, t.db());
    const QByteArray esperado("\"611\",\"027\",201900,\"02\",\"01\",20190210,\"0001\",\"001\",\"NP0001\",20190508,"
                              "201905,\"CONT\",\"Devolvido\"\r\n"
                              "\"611\",\"027\",201900,\"04\",\"01\",20190115,\"0004\",\"001\",\"NP0004\",20190510,"
                              "201905,\"CONT\",\"\"\r\n");
    EXPECT_EQ(arquivoDcd("EG"), esperado);
    EXPECT_EQ(registros(), (std::vector<Registro>{{"611", "EG201905.DCD", "ESTORNO DE PAGAMENTO", "B", "23", "2", "",
                                                   "", "", "", ""}}));

    // Unlike the liquidation reversals, a repeated payment reversal is logged, one finding per
    // line with the payment note and the commitment number. The file stays the same.
    eg2010Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("EG"), esperado);
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"<null>", "Estorno Pagamento", "Estorno Pagamento", "", "Registro Já Existe no Banco", "NP0001",
                   "0001", 0},
                  {"<null>", "Estorno Pagamento", "Estorno Pagamento", "", "Registro Já Existe no Banco", "NP0004",
                   "0004", 0}}));
    // These findings are written without going through the counters, so a run that meets
    // duplicates still ends with no errors and no warnings counted.
    EXPECT_EQ(ctx.QuantidadeErrosSim, 0);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 0);
}

TEST_F(Anulacoes, AMonthWithoutReversalsRegistersNothing)
{
    janela(true, "052023");
    EL610Click(ctx, t.db());
    eg2010Click(ctx, t.db());
    // Differs from the annulment writer, which registers its running totals even for an empty
    // month. Both steps are nevertheless counted as done.
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(existe(QStringLiteral("EL202305.DCD")));
    EXPECT_FALSE(existe(QStringLiteral("EG202305.DCD")));
    EXPECT_EQ(ctx.PassoSim, 2);
}

// The refusals by the database's text (TABELA as stored: its first 20
// characters): a foreign key (a test constraint on the
// commitment number), anything else (a check on it).
struct CasoRecusa {
    const char *tabela;
    const char *coluna;
    bool estrangeira;
    const char *ocorrencia3, *tabelaAchado, *relacao, *erro, *ocorrencia1;
    int linha;
    int erros;
};

// Takes the data and helpers of Anulacoes and adds the parameter, so each case starts from a
// freshly filled database.
class Recusas : public Anulacoes, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(Recusas, AreLoggedWithTheKindsTexts)
{
    const CasoRecusa &c = GetParam();
    janela(true, "052023");
    // One record for each of the three writers, all on commitment 0001. The case decides which
    // writer runs, and the other two records are simply not read.
    anulacao(1, 1, "2023-05-10", "50", "0002", QVariant());
    estornoLiquidacao(1, 1, "2023-04-03", "2023-05-04", QVariant());
    estornoPagamento(1, 1, "NP0001", "2023-05-08", QVariant());
    const QString tabela = QString::fromLatin1(c.tabela), coluna = QString::fromLatin1(c.coluna);
    if (c.estrangeira) {
        // The parent table stays empty, so the foreign key refuses whatever number the writer
        // stages.
        exec("CREATE TABLE PAI_TESTE (CODIGO VARCHAR(10) NOT NULL PRIMARY KEY)");
        t.db().exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT FK_TESTE FOREIGN KEY (%2) REFERENCES PAI_TESTE (CODIGO)")
                        .arg(tabela, coluna));
    } else {
        // Refuses exactly the commitment used above. Both constraints are added while the staging
        // table has no rows yet, so they meet nothing already stored.
        t.db().exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_TESTE CHECK (%2 <> '0001')").arg(tabela, coluna));
    }
    const std::map<QString, EscritorSim> escritores{
        {QStringLiteral("SIM_AE606"), AE606Click}, {QStringLiteral("SIM_EL610"), EL610Click}, {QStringLiteral("SIM_EG611"), eg2010Click}};
    // The lookup with at() throws on a table that is not in the map, so a mistyped case fails
    // instead of running nothing.
    escritores.at(tabela)(ctx, t.db());

    const auto a = achados();
    // ASSERT and not EXPECT, because the lines below read a[0] and must not run on an empty list.
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].ocorrencia3, QString::fromUtf8(c.ocorrencia3));
    EXPECT_EQ(a[0].tabela, QString::fromUtf8(c.tabelaAchado));
    EXPECT_EQ(a[0].relacao, QString::fromUtf8(c.relacao));
    EXPECT_EQ(a[0].campo, QString());
    if (c.erro)
        EXPECT_EQ(a[0].erro, QString::fromUtf8(c.erro));
    else
        EXPECT_TRUE(a[0].erro.contains(QStringLiteral("CK_TESTE"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[0].ocorrencia1, QString::fromLatin1(c.ocorrencia1));
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("0001"));
    EXPECT_EQ(a[0].linha, c.linha);
    EXPECT_EQ(ctx.QuantidadeErrosSim, c.erros);
    // The annulment writer may still register a row of running totals, so the check is for a row
    // with a line count and not for an empty table.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE LINHAS <> ''"), 0);
}

// The finding's table text is cut to 20 characters, hence "610-Estorno Liquidaç". For payment
// reversals it changes with the kind of refusal, and the first occurrence is the payment note
// "NP0001" where the other writers give the commitment number.
INSTANTIATE_TEST_SUITE_P(
    PorTipo, Recusas,
    testing::Values(
        CasoRecusa{"SIM_AE606", "AE_EMPENHO", true, "Erro", "606-Anulação Empenho", "Empenhos",
                   "Registro não localizado na Tabela de Empenhos", "0001", 100, 1},
        CasoRecusa{"SIM_AE606", "AE_EMPENHO", false, "Erro", "606-Anulação Empenho", "Empenhos", nullptr, "0001", 100, 1},
        CasoRecusa{"SIM_EL610", "EL_EMPENHO", true, "Erro", "610-Estorno Liquidaç", "liquidação",
                   "Registro dnão localizado na Tabela de Liquidação", "0001", 100, 1},
        CasoRecusa{"SIM_EL610", "EL_EMPENHO", false, "Erro", "610-Estorno Liquidaç", "liquidação", nullptr, "0001",
                   100, 1},
        CasoRecusa{"SIM_EG611", "EG_EMPENHO", true, "Erro", "Estorno Pagamento", "Pagamentos",
                   "Pagamento Anualdo não localizado na tabela de Pagamentos", "NP0001", 100, 1},
        CasoRecusa{"SIM_EG611", "EG_EMPENHO", false, "Erro", "611-Estorno Pagament", "Estorno Pagamento", nullptr,
                   "NP0001", 100, 1}));

TEST(EscritoresAnulacoes, AreRegisteredByTheirButtons)
{
    // The names are matched as written, including the lower case of "eg2010". The button is
    // streamed into the message so that a failure in the loop says which one is missing.
    for (const char *botao : {"AE606", "EL610", "eg2010", "NF2015", "IF2015", "NF602", "IF603"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(botao)), nullptr) << botao;
    // The transfers and extra-budget writers register themselves by their
    // buttons; the system's registry takes them once their bookkeeping
    // columns are in the schema.
    RegistroEscritoresSim proprios;
    // An empty registry of its own receives just these two groups, so the list of names below is
    // complete and owes nothing to the shared one.
    RegistraEscritoresTransferenciasFinanceiras(proprios);
    RegistraEscritoresDespesasExtra(proprios);
    EXPECT_EQ(proprios.nomes(), (QStringList{"B615", "XD2010", "XD2011", "ef2015"}));
}

} // namespace

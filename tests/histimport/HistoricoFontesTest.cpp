/*
 * Checks the import of balances by funding source and of complement revenue into a current
 * exercise, using a small ledger whose entries each exercise one rule. The fixture seeds the
 * source with units, funding sources, carried balances and entries, and the target with a
 * registry, a unit mapping and an old balance row. Tests run one routine in a transaction and read
 * the target back as joined texts. The sums expected in them depend on the complete set of seeded
 * entries, so changing one entry means recomputing the results.
 */
#include "histimport/HistoricoFontes.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <gtest/gtest.h>

using namespace histimport;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// Holds the two databases and a fixed exercise, 2023. Destination rows are what the tests inspect;
// the source is written to but never queried by the helpers.
class Fontes : public testing::Test {
protected:
    // The order within the source is free of dependencies between tables here; what matters is
    // that the seeds are complete before a routine runs.
    void SetUp() override
    {
        // Sources 1600 and 1700 are registered here and not in the target, which makes them the
        // ones the import has to add. The history rows are inserted by position: source, value,
        // organ, unit.
        for (const char *sql : {
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('02', '01', 'A')",
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('02', '02', 'B')",
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('03', '01', 'C')",
                 "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULO, FONOBJETIVO) VALUES ('1600', 'SAÚDE', 2, 'X')",
                 "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULO) VALUES ('1700', 'ASSISTÊNCIA', 3)",
                 // Carried into 2023 by the import before.
                 "INSERT INTO HISTORICO_FONTE_CIRCULANTE VALUES ('1001', 10, '02', '01')",
                 "INSERT INTO HISTORICO_FONTE_CIRCULANTE VALUES ('1700', 25, '03', '01')",
             })
            fonte.db().exec(QString::fromUtf8(sql));
        // Entries of 02.01: counted, passed over (1156, 3, another year), by the free source (empty FR).
        const char *registros[][6] = {
            {"111110101", "1001", "1000", "2023-01-05", "1", "0201"}, {"111110101", "1001", "300", "2023-02-05", "2", "0201"},
            {"115610000", "1001", "500", "2023-03-05", "1", "0201"},  {"211", "", "200", "2023-04-05", "1", "0201"},
            {"6311", "1500", "50", "2023-05-05", "2", "0201"},        {"631710", "1600", "80", "2023-06-05", "1", "0201"},
            {"3111", "1500", "999", "2023-06-05", "1", "0201"},       {"111", "1001", "5000", "2022-12-31", "1", "0201"},
            {"11", "1001", "100", "2023-12-31", "1", "0202"},
        };
        // One prepared statement is bound again for each entry, so a loop turn must set all seven
        // parameters.
        platform::Query insere = fonte.db().query(QStringLiteral(
            "INSERT INTO NBCASP_REGISTROS (CONTA, FR, VALOR, DATA, LANCAMENTO, ORGAO, UNIDADE) VALUES (:C, :F, :V, "
            ":D, :L, :O, :U)"));
        // The array holds texts throughout, so date and entry type are converted here, and the
        // last column is split into organ and unit.
        for (const auto &r : registros)
            insere.bind(QStringLiteral("C"), r[0])
                .bind(QStringLiteral("F"), r[1])
                .bind(QStringLiteral("V"), r[2])
                .bind(QStringLiteral("D"), QDate::fromString(QString::fromLatin1(r[3]), Qt::ISODate))
                .bind(QStringLiteral("L"), QString::fromLatin1(r[4]).toInt())
                .bind(QStringLiteral("O"), QString::fromLatin1(r[5]).left(2))
                .bind(QStringLiteral("U"), QString::fromLatin1(r[5]).mid(2))
                .exec();
        // The highest FONCODIGO is 7, from which the numbers of added sources continue. Units
        // 02.01 and 02.02 both map to 05.01, so their balances must merge. The balance under 99.99
        // belongs to no mapped unit and shows whether old rows are cleared.
        for (const char *sql : {
                 "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONCODIGO) VALUES ('0900', '0', 3)",
                 "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONCODIGO) VALUES ('1500', '1', 7)",
                 "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONCODIGO) VALUES ('1001', '1', 1)",
                 "INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUEXERCICIO, RPUORGAOATUAL, RPUUNIDADEATUAL) "
                 "VALUES ('02', '01', '2023', '05', '01')",
                 "INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUEXERCICIO, RPUORGAOATUAL, RPUUNIDADEATUAL) "
                 "VALUES ('02', '02', '2023', '05', '01')",
                 "INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUEXERCICIO, RPUORGAOATUAL, RPUUNIDADEATUAL) "
                 "VALUES ('03', '01', '2023', '06', '01')",
                 "INSERT INTO HISTORICO_FONTE_CIRCULANTE VALUES ('1001', 5, '99', '99')",
             })
            destino.db().exec(QString::fromUtf8(sql));
    }

    // The transaction covers the target, so an error inside the routine can leave it without
    // partial results. The tests take false as a run ended by an error.
    bool executa(void (*rotina)(ContextoImportacao &), const QString &unidade = {})
    {
        ContextoImportacao c{QStringLiteral("2023"), fonte.path(), unidade, QStringLiteral("Fonte"), principal,
                             destino.db(), fonte.db(), nullptr};
        return platform::runHandler([&] { platform::inTransaction(destino.db(), [&] { rotina(c); }); });
    }

    QStringList linhas(const QString &sql)
    {
        QStringList r;
        platform::Query q = destino.db().query(sql);
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    // Ordered by current unit and then by source, which is the order of the expected lists.
    QStringList circulante()
    {
        return linhas(QStringLiteral("SELECT HFCFONTE || '|' || HFCORGAO || HFCUNIDADE || '|' || HFCVALOR FROM "
                                     "HISTORICO_FONTE_CIRCULANTE ORDER BY HFCORGAO, HFCUNIDADE, HFCFONTE"));
    }

    TempDatabase destino, fonte;
    ContextoPrincipal principal;
};

// Counted accounts by prefix and entry type, the free source for an empty FR,
// carried balances with and without movement, two source units summed into
// one current unit, and the sources missing from the registry added.
TEST_F(Fontes, TheCirculatingBalanceReachesTheCurrentUnitsBySource)
{
    ScriptedPrompt prompt;
    ASSERT_TRUE(executa(ImportaFonteCirculante));
    // Source 1001 adds up as 10 carried + 1000 - 300 + 200 from the entry with empty FR + 100 from
    // 02.02 = 1010. Entry type 1 adds and type 2 subtracts, hence -50 for 1500. Source 1700 has no
    // movement and keeps its carried 25. The old 99.99 row is gone.
    EXPECT_EQ(circulante(), (QStringList{QStringLiteral("1001|0501|1010.0000"), QStringLiteral("1500|0501|-50.0000"),
                                         QStringLiteral("1600|0501|80.0000"), QStringLiteral("1700|0601|25.0000")}));
    // The new registry rows take the numbers after 7, so 8 and 9, in the order of their source
    // codes, with name and link taken over from the source database.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FONCOD || '|' || FONTIPOFONTERECURSO || '|' || FONDETALHAMENTO || '|' || "
                                    "FONCODIGO || '|' || FONNOME || '|' || FONVINCULO FROM FONTERECURSO WHERE "
                                    "FONTIPOFONTERECURSO = 15 ORDER BY FONCOD")),
              (QStringList{QStringLiteral("1600|15|0|8|SAÚDE|2"), QStringLiteral("1700|15|0|9|ASSISTÊNCIA|3")}));
    // A complete mapping gives a silent run.
    EXPECT_TRUE(prompt.texts().isEmpty());

    // With a unit filter only the rows under that unit's current codes are replaced.
    ASSERT_TRUE(executa(ImportaFonteCirculante, QStringLiteral("0301")));
    EXPECT_EQ(circulante(), (QStringList{QStringLiteral("1001|0501|1010.0000"), QStringLiteral("1500|0501|-50.0000"),
                                         QStringLiteral("1600|0501|80.0000"), QStringLiteral("1700|0601|25.0000")}));
    ASSERT_TRUE(executa(ImportaFonteCirculante, QStringLiteral("0202")));
    // Because 02.01 and 02.02 share 05.01, filtering by 0202 clears everything under 05.01 and
    // writes back just the 100 of 02.02. The parts that came from 02.01 disappear, while 06.01 is
    // not touched.
    EXPECT_EQ(circulante(), (QStringList{QStringLiteral("1001|0501|100.0000"), QStringLiteral("1700|0601|25.0000")}));
}

// A missing mapping is an error here, not a case for empty codes.
TEST_F(Fontes, AUnitWithoutItsFormerStructureEndsTheRunWithNothingWritten)
{
    // 03.01 has no entries in 2023 but does have a carried balance, so it still needs a current
    // unit.
    destino.db().exec(QStringLiteral("DELETE FROM RPUNIDADE WHERE RPUORGAO = '03'"));
    ScriptedPrompt prompt;
    EXPECT_FALSE(executa(ImportaFonteCirculante));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não Existe Estrutura de Exercício Anterior para 03.01 em 2023")});
    // The seeded row survives and the registry still counts its three sources, so neither the
    // clearing nor the additions took effect.
    EXPECT_EQ(circulante(), QStringList{QStringLiteral("1001|9999|5.0000")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FONTERECURSO")), QStringList{QStringLiteral("3")});
}

// Net revenue per complement and month, where an annulment counts in the month of its own date and
// not in that of the posting.
TEST_F(Fontes, TheComplementsRevenueIsNetOfItsAnnulmentsByMonth)
{
    // Posting 4 has no complement, so neither its 999 nor the annulment of 10 that refers to it
    // may appear.
    for (const char *sql : {
             "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA, REOFONTECOMPLEMENTO) VALUES (1, 100, "
             "'2023-01-10', 'A1')",
             "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA, REOFONTECOMPLEMENTO) VALUES (2, 50, "
             "'2023-01-20', 'A1')",
             "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA, REOFONTECOMPLEMENTO) VALUES (3, 70, "
             "'2023-02-05', 'B2')",
             "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REODATARECEITA) VALUES (4, 999, '2023-01-01')",
             "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (1, 1, 30, "
             "'2023-03-01')",
             "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA) VALUES (2, 4, 10, "
             "'2023-03-01')",
         })
        fonte.db().exec(QString::fromUtf8(sql));
    // Stands for the result of an earlier import and must be replaced.
    destino.db().exec(QStringLiteral("INSERT INTO HISTORICO_COMPLEMENTOFONTE VALUES ('OLD', 1, 1)"));
    ASSERT_TRUE(executa(ImportaComplementoFonte));
    // A1 has 100 + 50 = 150 in January. The annulment of 30 refers to a January posting but is
    // dated March, giving a month that holds nothing but -30.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CF || '|' || MES || '|' || VALOR FROM HISTORICO_COMPLEMENTOFONTE "
                                    "ORDER BY CF, MES")),
              (QStringList{QStringLiteral("A1|1|150.0000"), QStringLiteral("A1|3|-30.0000"),
                           QStringLiteral("B2|2|70.0000")}));
}

}

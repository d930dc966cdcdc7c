#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using testing_support::TempDatabase;

namespace {

int linhas(platform::Database &db)
{
    return db.scalar("SELECT COUNT(*) FROM GOVERNOS").toInt();
}

}

TEST(Transaction, CommitKeepsRollbackAndDestructionUndo)
{
    TempDatabase t;
    {
        platform::Transaction tr(t.db());
        t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (1)");
        t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (2)");
        tr.commit();
        EXPECT_FALSE(tr.isActive());
    }
    EXPECT_EQ(linhas(t.db()), 2);
    {
        platform::Transaction tr(t.db());
        t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (3)");
        tr.rollback();
    }
    {
        platform::Transaction tr(t.db());
        t.db().exec("DELETE FROM GOVERNOS");
        EXPECT_THROW(t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (NULL)"), DatabaseError);
    }   // left without commit
    EXPECT_EQ(linhas(t.db()), 2);
}

TEST(Transaction, OtherConnectionSeesOnlyCommittedWork)
{
    TempDatabase t;
    platform::Database outra(QStringLiteral("outra_conexao"));
    outra.configure(t.db().settings());
    platform::Transaction tr(t.db());
    t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (1)");
    EXPECT_EQ(linhas(outra), 0);
    tr.commit();
    EXPECT_EQ(linhas(outra), 1);
}

// A read-only connection's transaction: a snapshot sees what was committed
// when it began, a read-committed one what is committed when each statement
// runs (so one such transaction can serve a connection for long); neither
// writes, and neither keeps a row it fed from being committed meanwhile.
TEST(Transaction, AReadCommittedReadOnlyTransactionSeesLaterCommits)
{
    TempDatabase t;
    struct Caso {
        bool readCommitted;
        int depoisDoCommit;
    };
    for (const Caso &c : {Caso{false, 0}, Caso{true, 1}}) {
        SCOPED_TRACE(c.readCommitted ? "read committed" : "snapshot");
        t.db().exec("DELETE FROM GOVERNOS");
        platform::ConnectionSettings s = t.db().settings();
        s.readOnly = true;
        s.readCommitted = c.readCommitted;
        platform::Database leitora(QStringLiteral("leitora"));
        leitora.configure(s);
        platform::Transaction lendo(leitora);
        EXPECT_EQ(linhas(leitora), 0);
        {
            platform::Transaction tr(t.db());
            t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (1)");
            EXPECT_EQ(linhas(leitora), 0);
            tr.commit();
        }
        EXPECT_EQ(linhas(leitora), c.depoisDoCommit);
        // Rows handed over by another thread are read in the open transaction.
        platform::RowFeed feed;
        std::thread produtor([&] { feed.produce(leitora, QStringLiteral("SELECT GOVCOD FROM GOVERNOS"), {}); });
        int lidas = 0;
        const QVariantList *linha = nullptr;
        while (feed.next(linha))
            ++lidas;
        produtor.join();
        EXPECT_EQ(lidas, c.depoisDoCommit);
        EXPECT_TRUE(leitora.inTransaction());
        EXPECT_THROW(leitora.exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (2)"), DatabaseError);
        t.db().exec("UPDATE GOVERNOS SET GOVCOD = 3 WHERE GOVCOD = 1");
        lendo.commit();
    }
    EXPECT_EQ(linhas(t.db()), 1);
}

// A row locked by another connection's open transaction: the fetch fails with
// the database's conflict instead of reading as "no row".
TEST(Query, FailedFetchThrows)
{
    TempDatabase t;
    t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (1)");
    platform::Database outra(QStringLiteral("outra_conexao"));
    outra.configure(t.db().settings());
    outra.scalar("SELECT 1 FROM RDB$DATABASE");
    platform::Transaction antiga(outra);
    {
        platform::Transaction tr(t.db());
        platform::Query q = t.db().query("SELECT GOVCOD FROM GOVERNOS WHERE GOVCOD = 1 WITH LOCK");
        q.exec();
        EXPECT_TRUE(q.next());
        tr.commit();
    }
    platform::Query q = outra.query("SELECT GOVCOD FROM GOVERNOS WHERE GOVCOD = 1 WITH LOCK");
    q.exec();
    EXPECT_THROW(q.next(), DatabaseError);
}

// Work joins a transaction already open: nothing of it stays when the outer
// one is left without commit, and a failing work undoes its own statements.
TEST(Transaction, InTransactionCommitsJoinsAndUndoes)
{
    TempDatabase t;
    platform::inTransaction(t.db(), [&] { t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (1)"); });
    EXPECT_FALSE(t.db().inTransaction());
    EXPECT_THROW(platform::inTransaction(t.db(), [&] {
                     t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (2)");
                     t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (NULL)");
                 }),
                 DatabaseError);
    EXPECT_EQ(linhas(t.db()), 1);
    {
        platform::Transaction externa(t.db());
        const int n = platform::inTransaction(t.db(), [&] { return t.db().exec("DELETE FROM GOVERNOS"); });
        EXPECT_EQ(n, 1);
        EXPECT_TRUE(t.db().inTransaction());
    }
    EXPECT_EQ(linhas(t.db()), 1);
    EXPECT_FALSE(t.db().inTransaction());
}

// A row changed by another connection after the transaction began cannot be
// locked: the work starts again after a growing pause, and succeeds.
TEST(Transaction, ConflictsAreRetriedWithGrowingPauses)
{
    TempDatabase t;
    t.db().exec("INSERT INTO GOVERNOS (GOVCOD, GOVTIPO) VALUES (1, 1)");
    platform::Database outra(QStringLiteral("outra_conexao"));
    outra.configure(t.db().settings());
    std::vector<int> pausas;
    platform::ConflictRetry retry;
    retry.wait = [&](std::chrono::milliseconds d) { pausas.push_back(int(d.count())); };

    struct Caso {
        int conflitos;
        int tentativas;
        bool falha;
        std::vector<int> pausas;
    };
    const Caso casos[] = {
        {0, 40, false, {}},
        {3, 40, false, {25, 50, 100}},
        {2, 2, true, {25}},
    };
    for (const Caso &caso : casos) {
        pausas.clear();
        retry.attempts = caso.tentativas;
        int vez = 0;
        auto trava = [&] {
            ++vez;
            t.db().scalar("SELECT COUNT(*) FROM RDB$DATABASE");
            if (vez <= caso.conflitos)
                outra.exec("UPDATE GOVERNOS SET GOVTIPO = GOVTIPO + 1 WHERE GOVCOD = 1");
            return t.db().scalar("SELECT GOVCOD FROM GOVERNOS WHERE GOVCOD = 1 WITH LOCK").toInt();
        };
        if (caso.falha) {
            try {
                platform::inTransactionRetried(t.db(), trava, retry);
                ADD_FAILURE() << "no conflict";
            } catch (const DatabaseError &e) {
                EXPECT_TRUE(platform::isConflict(e)) << e.message().toStdString();
            }
        } else {
            EXPECT_EQ(platform::inTransactionRetried(t.db(), trava, retry), 1);
        }
        EXPECT_EQ(pausas, caso.pausas) << caso.conflitos;
        EXPECT_FALSE(t.db().inTransaction());
    }
    // Other refusals are not tried again.
    pausas.clear();
    EXPECT_THROW(platform::inTransactionRetried(
                     t.db(), [&] { return t.db().exec("INSERT INTO GOVERNOS (GOVCOD) VALUES (NULL)"); }, retry),
                 DatabaseError);
    EXPECT_TRUE(pausas.empty());
}

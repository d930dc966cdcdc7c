#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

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

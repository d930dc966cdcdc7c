/*
 * Sends a small database through backup and restore and checks that its rows come back exact. The
 * source is created, filled and closed, then backed up to a file. That backup is restored under a
 * new name, read, and restored again over the same target.
 */
#include "platform/Database.h"
#include "platform/DatabaseServices.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>
#include <gtest/gtest.h>

namespace {

TEST(DatabaseServices, ABackupRestoresIntoANewDatabaseWithItsRows)
{
    // A small database of its own, created through the client library.
    QTemporaryDir pasta;
    platform::ConnectionSettings origem;
    origem.database = QDir(pasta.path()).filePath(QStringLiteral("origem.fdb"));
    platform::createDatabaseFile(origem.database);
    platform::Database banco(QStringLiteral("origem"));
    banco.configure(origem);
    // The amount is the largest a qint64 count of ten-thousandths holds, so a trip through double
    // would change its last digits.
    banco.runScript("CREATE TABLE T_COPIA (ID INTEGER, V NUMERIC(18,4), T VARCHAR(10));\n"
                     "INSERT INTO T_COPIA (ID, V, T) VALUES (1, 922337203685477.5807, 'ação');\n");
    banco.close();
    const QString copia = QDir(pasta.path()).filePath(QStringLiteral("copia.fbk"));
    platform::backupDatabase(origem, copia);
    EXPECT_GT(QFileInfo(copia).size(), 0);

    // Copying the source's settings keeps the login; the path alone differs.
    platform::ConnectionSettings destino = origem;
    destino.database = QDir(pasta.path()).filePath(QStringLiteral("restaurado.fdb"));
    platform::restoreDatabase(copia, destino);
    platform::Database restaurado(QStringLiteral("restaurado"));
    restaurado.configure(destino);
    auto q = restaurado.query("SELECT V, T FROM T_COPIA WHERE ID = 1");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.money("V"), Currency::fromUnits(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(q.text("T"), QString::fromUtf8("ação"));
    // Closed because the restores below target this file, and the engine does not replace a
    // database that is in use.
    restaurado.close();

    // An existing database is not overwritten unless asked; a missing backup is the engine's error.
    EXPECT_THROW(platform::restoreDatabase(copia, destino), DatabaseError);
    platform::restoreDatabase(copia, destino, true);
    try {
        platform::restoreDatabase(QDir(pasta.path()).filePath(QStringLiteral("nada.fbk")), destino, true);
        ADD_FAILURE() << "restored from nothing";
    } catch (const DatabaseError &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
}

} // namespace

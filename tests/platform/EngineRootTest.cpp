// The engine root of the process: what it holds, and that removing it leaves
// the installed engine alone.
#include "platform/EngineRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A failed ASSERT here only leaves this helper, so the calling test runs on with the file missing.
// QFile does not create folders either, so the caller has to make the parent folder before it
// writes.
void write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A file that cannot be opened reads as empty, the same as an empty one. The comparisons below all
// expect some text, so each of them also shows that the file is there.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

TEST(EngineRoot, LinksTheInstalledEntriesAndReadsTheInstalledSettingsFirst)
{
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("instalado"));
    QDir().mkpath(installed + QStringLiteral("/plugins"));
    QDir().mkpath(installed + QStringLiteral("/intl"));
    write(installed + QStringLiteral("/firebird.conf"), "ServerMode = Super\n");
    write(installed + QStringLiteral("/firebird.msg"), "msg");
    write(installed + QStringLiteral("/plugins/libEngine12.so"), "engine");
    write(installed + QStringLiteral("/intl/fbintl.conf"), "filename = $(root)/intl/fbintl\n");
    write(installed + QStringLiteral("/intl/libfbintl.so"), "intl");

    // Kept outside the block so that the path can still be checked once the folder itself has
    // gone.
    QString root;
    {
        // The inner folder's destructor deletes the root at the end of the block, while the
        // installed tree still stands. That order lets the checks after the block tell a deleted
        // link from a deleted target.
        QTemporaryDir own(dir.filePath(QStringLiteral("raiz-XXXXXX")));
        ASSERT_TRUE(own.isValid());
        root = own.path();
        ASSERT_TRUE(platform::makeEngineRoot(installed, root));

        // The include line names the installed file by its full path and comes before the settings
        // of the root. The file has text of its own, so it must be a real file: writing through a
        // link would change the installed one.
        EXPECT_EQ(read(root + QStringLiteral("/firebird.conf")),
                  "include " + QFile::encodeName(installed) + "/firebird.conf\nTempCacheLimit = 8M\nDefaultDbCachePages = 16384\n");
        EXPECT_FALSE(QFileInfo(root + QStringLiteral("/firebird.conf")).isSymLink());
        // The plugins folder is one link as a whole, while intl is a real folder whose entries are
        // linked one by one. Only that way can the module below be a copy beside a linked
        // fbintl.conf.
        for (const char *linked : {"/firebird.msg", "/plugins", "/intl/fbintl.conf"}) {
            EXPECT_TRUE(QFileInfo(root + QLatin1String(linked)).isSymLink()) << linked;
            EXPECT_TRUE(QFileInfo::exists(root + QLatin1String(linked))) << linked;
        }
        // The character-set module is loaded only as a file of the root itself.
        const QFileInfo module(root + QStringLiteral("/intl/libfbintl.so"));
        EXPECT_FALSE(module.isSymLink());
        EXPECT_EQ(read(module.filePath()), "intl");
        EXPECT_TRUE(QFileInfo(root + QStringLiteral("/intl")).isDir());
        EXPECT_FALSE(QFileInfo(root + QStringLiteral("/intl")).isSymLink());
    }
    // The recursive removal has run by now. Had it gone through the plugins link, libEngine12.so
    // would be missing from the installed tree in the loop below.
    EXPECT_FALSE(QFileInfo::exists(root));
    for (const char *kept : {"/firebird.conf", "/firebird.msg", "/plugins/libEngine12.so", "/intl/fbintl.conf",
                             "/intl/libfbintl.so"})
        EXPECT_TRUE(QFileInfo::exists(installed + QLatin1String(kept))) << kept;
}

TEST(EngineRoot, TheProcessEngineUsesTheRootWhenNoneWasNamed)
{
    // The test programs start with no FIREBIRD of their own.
    if (platform::installedEngineRoot().isEmpty())
        GTEST_SKIP() << "no installed engine";
    platform::prepareEmbeddedEngine();
    const QString root = qEnvironmentVariable("FIREBIRD");
    ASSERT_FALSE(root.isEmpty());
    // Only the end is compared, because the include line before it depends on where the engine is
    // installed on this machine.
    EXPECT_TRUE(read(root + QStringLiteral("/firebird.conf")).endsWith("\nTempCacheLimit = 8M\nDefaultDbCachePages = 16384\n"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/intl/libfbintl.so")).isFile());
}

TEST(EngineRoot, AStartRemovesOnlyTheRootsNoLivingProcessHolds)
{
    QTemporaryDir temp;
    const QDir t(temp.path());
    const QString installed = t.filePath(QStringLiteral("instalado"));
    ASSERT_TRUE(QDir().mkpath(installed + QStringLiteral("/plugins")));
    write(installed + QStringLiteral("/plugins/libEngine12.so"), "motor");

    // Each root gets a link into the installed plugins, so a removal that followed links would
    // delete libEngine12.so and fail the last check. The lambda uses EXPECT because ASSERT returns
    // without a value, which a function returning a QString cannot do.
    const auto raiz = [&](const QString &nome) {
        const QString r = t.filePath(nome);
        EXPECT_TRUE(QDir().mkpath(r));
        EXPECT_TRUE(QFile::link(installed + QStringLiteral("/plugins"), r + QStringLiteral("/plugins")));
        return r;
    };
    const QString viva = raiz(QStringLiteral("varneo-firebird-viva"));
    ASSERT_TRUE(platform::lockEngineRoot(viva));   // held by this process until it ends
    const QString morta = raiz(QStringLiteral("varneo-firebird-morta"));
    write(morta + QStringLiteral("/") + platform::EngineRootLockName, "");   // its process has gone
    const QString semTrava = raiz(QStringLiteral("varneo-firebird-nova"));   // being made
    const QString outra = raiz(QStringLiteral("outra-pasta"));
    write(outra + QStringLiteral("/") + platform::EngineRootLockName, "");

    // Of the four folders only morta has both the varneo-firebird- prefix and a lock file that
    // nobody holds. viva is locked, semTrava has no lock file yet, and outra has a free lock but
    // another name.
    platform::removeAbandonedEngineRoots(temp.path());
    EXPECT_TRUE(QFileInfo::exists(viva));
    EXPECT_FALSE(QFileInfo::exists(morta));
    EXPECT_TRUE(QFileInfo::exists(semTrava));
    EXPECT_TRUE(QFileInfo::exists(outra));
    EXPECT_EQ(read(installed + QStringLiteral("/plugins/libEngine12.so")), QByteArray("motor"));   // links not followed
}

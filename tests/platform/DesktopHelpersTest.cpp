/*
 * Checks process lookup using the test program itself as the running process, and checks that
 * opening a missing folder returns false.
 */
#include "platform/FolderOpener.h"
#include "platform/ProcessList.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// --- Processes and folders ------------------------------------------------------

TEST(ProcessoEmExecucao, FindsThisProgram)
{
    // On Linux this link points to the running executable, so the name is right even if the binary
    // is renamed.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    ASSERT_FALSE(self.isEmpty());
    const QString name = QFileInfo(self).fileName();
    EXPECT_TRUE(ProcessoEmExecucao(name));
    EXPECT_TRUE(ProcessoEmExecucao(name.toUpper()));
    EXPECT_TRUE(ProcessoEmExecucao(name.toLower()));
    EXPECT_TRUE(ProcessoEmExecucao(self));
    // Without its first character the name must not match, which rules out suffix matching.
    EXPECT_FALSE(ProcessoEmExecucao(name.mid(1)));
    EXPECT_FALSE(ProcessoEmExecucao(QStringLiteral("no-such-program-4f1c.exe")));
}

TEST(AbrePastaNoExplorer, MissingFolderFails)
{
    const QString missing = QDir::temp().filePath(QStringLiteral("varneo-no-such-folder-4f1c"));
    ASSERT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(AbrePastaNoExplorer(missing, false, false));
    EXPECT_FALSE(AbrePastaNoExplorer(missing, true, true));
}

} // namespace

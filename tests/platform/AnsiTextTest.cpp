#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::readAll;

TEST(AnsiText, WritesWindows1252WithCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OR202305.BAS"));
    platform::writeAnsiLines(path, {QStringLiteral("AÇÃO"), QStringLiteral("\"103\",\"901\",\"€ – “x”\"")});
    const QByteArray expected("A\xC7\xC3O\r\n\"103\",\"901\",\"\x80 \x96 \x93x\x94\"\r\n");
    EXPECT_EQ(readAll(path), expected);
}

TEST(AnsiText, ReplacesAnExistingFileAndWritesNothingForNoLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("X.TXT"));
    platform::writeAnsiLines(path, {QStringLiteral("uma linha bem mais longa"), QStringLiteral("outra")});
    platform::writeAnsiLines(path, {QStringLiteral("curta")});
    EXPECT_EQ(readAll(path), QByteArray("curta\r\n"));
    platform::writeAnsiLines(path, {});
    EXPECT_EQ(readAll(path), QByteArray());
}

TEST(AnsiText, DoesNotCreateMissingFolders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao/existe/X.TXT"));
    EXPECT_THROW(platform::writeAnsiLines(path, {QStringLiteral("a")}), FileError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nao"))));
}

TEST(AnsiText, ReadsBackWhatItWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Y.TXT"));
    const QStringList lines = {QStringLiteral("São João"), QString(), QStringLiteral("fim")};
    platform::writeAnsiLines(path, lines);
    EXPECT_EQ(platform::readAnsiLines(path), lines);
}

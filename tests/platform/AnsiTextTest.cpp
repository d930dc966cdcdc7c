/*
 * Checks the conversion of text to windows-1252 bytes and the writing of such text to files. Lines
 * reach a file either as a string list or through AnsiLines, which keeps them as encoded blocks
 * and moves to a temporary file past its memory bound; both ways must give identical bytes. Qt's
 * own encoder and decoder serve as the reference for single characters. The other tests cover what
 * surrounds a write: replacing a file, reporting it to an observer, failing on a missing folder
 * and clearing leftovers.
 */
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::readAll;

TEST(AnsiText, WritesWindows1252WithCrLfAfterEveryLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OR202305.BAS"));
    platform::writeAnsiLines(path, {QStringLiteral("AÇÃO"), QStringLiteral("\"103\",\"901\",\"€ – “x”\"")});
    // In the code page the euro sign is 0x80, the en dash 0x96 and the curly quotes 0x93 and 0x94,
    // none of which equal their Unicode values. The last line gets its CR LF like the others.
    const QByteArray expected("A\xC7\xC3O\r\n\"103\",\"901\",\"\x80 \x96 \x93x\x94\"\r\n");
    EXPECT_EQ(readAll(path), expected);
}

TEST(AnsiText, LeftoversOfAnInterruptedWriteAreRecognisedAndNothingElse)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    // Just the first two names are leftovers: they end in ".~" followed by a short run of
    // lower-case letters or digits. The others miss one condition each: no such ending, a plain
    // extension, upper case, eight characters, or no dot before the tilde.
    for (const char *nome : {"IF202303.DCD.~b3byff", "NE202303.DCD.~0", "IF202303.DCD", "NOTAS.TXT.abc", "X.~MAIUSC",
                             "Y.~abcdefgh", "~b3byff"})
        platform::writeWholeFile(d.filePath(QString::fromLatin1(nome)), "x");
    // A folder whose name fits the pattern must stay, as the removal concerns files.
    ASSERT_TRUE(d.mkdir(QStringLiteral("sub.~abc")));
    EXPECT_EQ(platform::removeLeftoverTemporaries(dir.path()), 2);
    QStringList ficaram = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorting by character code puts the upper-case names before "sub" and "~", whatever order the
    // folder listing gives.
    ficaram.sort();
    EXPECT_EQ(ficaram, (QStringList{"IF202303.DCD", "NOTAS.TXT.abc", "X.~MAIUSC", "Y.~abcdefgh", "sub.~abc", "~b3byff"}));
    // A write leaves none of its own.
    EXPECT_EQ(platform::removeLeftoverTemporaries(dir.path()), 0);
}

TEST(AnsiText, TheObserverIsToldOfEachFileOnceItIsInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NE202303.DCD"));
    QStringList told;
    QByteArray seen;
    // Setting an observer returns the previous one, which is empty here. The lambda holds
    // references to told and seen, so it has to be taken out again before the test ends.
    const auto before = platform::observeWrittenFiles([&](const QString &p) {
        told << p;
        // Reading the file from inside the call shows that the new content is already under its
        // final name when the observer is told.
        seen = readAll(p);
    });
    EXPECT_FALSE(before);
    platform::writeAnsiLines(path, {QStringLiteral("a")});
    platform::writeWholeFile(path, QByteArray("bc"));
    // A write that fails is not reported, so told ends with two entries, not three.
    EXPECT_THROW(platform::writeWholeFile(dir.filePath(QStringLiteral("nao/X.TXT")), QByteArray("x")), FileError);
    EXPECT_EQ(told, (QStringList{path, path}));
    EXPECT_EQ(seen, QByteArray("bc"));
    // Put back, the one before is told again.
    EXPECT_TRUE(platform::observeWrittenFiles(nullptr));
    // With the observer taken out this write goes unreported and the count stays at 2.
    platform::writeWholeFile(path, QByteArray("d"));
    EXPECT_EQ(told.size(), 2);
}

TEST(AnsiText, ReplacesAnExistingFileAndWritesNothingForNoLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("X.TXT"));
    platform::writeAnsiLines(path, {QStringLiteral("uma linha bem mais longa"), QStringLiteral("outra")});
    // The second text is shorter than the first, so anything left of the old content would show
    // after it.
    platform::writeAnsiLines(path, {QStringLiteral("curta")});
    EXPECT_EQ(readAll(path), QByteArray("curta\r\n"));
    // An empty list still replaces the file, leaving zero bytes and not a lone CR LF.
    platform::writeAnsiLines(path, {});
    EXPECT_EQ(readAll(path), QByteArray());
}

TEST(AnsiText, DoesNotCreateMissingFolders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao/existe/X.TXT"));
    // The write fails instead of creating the path, and not even the first missing folder may
    // appear.
    EXPECT_THROW(platform::writeAnsiLines(path, {QStringLiteral("a")}), FileError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nao"))));
}

TEST(AnsiText, ReadsBackWhatItWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Y.TXT"));
    // The empty line in the middle must survive, and the CR LF after the last line must not be
    // read as one more empty line.
    const QStringList lines = {QStringLiteral("São João"), QString(), QStringLiteral("fim")};
    platform::writeAnsiLines(path, lines);
    EXPECT_EQ(platform::readAnsiLines(path), lines);
}

// Lines kept as bytes across several blocks give the same file as the text form.
TEST(AnsiText, LinesKeptAsBytesAcrossBlocksWriteTheSameFile)
{
    QTemporaryDir dir;
    QStringList texto;
    platform::AnsiLines bytes;
    const QString longa = QString(700, u'x') + QStringLiteral("ção€");
    for (int i = 0; i < 3000; ++i) {   // about 2 MB: three blocks
        const QString linha = QStringLiteral("\"%1\",").arg(i) + longa;
        texto << linha;
        bytes << linha;
    }
    // An empty line counts as a line and takes two bytes, its CR LF.
    bytes << QString();
    texto << QString();
    EXPECT_EQ(bytes.size(), texto.size());
    EXPECT_GE(bytes.blocks().size(), 2u);
    // A line is not split between blocks: each block ends with a complete CR LF.
    for (const QByteArray &b : bytes.blocks())
        EXPECT_TRUE(b.endsWith("\r\n"));
    const QString a = dir.filePath(QStringLiteral("A.TXT"));
    const QString b = dir.filePath(QStringLiteral("B.TXT"));
    platform::writeAnsiLines(a, texto);
    platform::writeAnsiFile(b, bytes);
    EXPECT_EQ(readAll(a), readAll(b));
    // Computes the size independently of both writers. Each line has 704 characters of one byte
    // each, the digits of its index, three bytes of quotes and comma, and CR LF; the empty line
    // adds 2. That is 3000 * 706 + 2 + 19890 = 2137892 bytes.
    EXPECT_EQ(readAll(b).size(), 3000 * (longa.size() + 2) + 2 + [] {
        qsizetype digitos = 0;
        for (int i = 0; i < 3000; ++i)
            digitos += QString::number(i).size() + 3;
        return digitos;
    }());
    EXPECT_EQ(bytes.toStringList(), texto);
    bytes.clear();
    EXPECT_TRUE(bytes.isEmpty());
    platform::writeAnsiFile(b, bytes);
    EXPECT_EQ(readAll(b), QByteArray());
}

// Lines past the memory bound go on to a temporary file: the written file,
// the text read back and a copy are the same as when every line stays in
// memory, and the memory holds no more than the bound.
TEST(AnsiText, LinesPastTheMemoryBoundGiveTheSameFile)
{
    QTemporaryDir dir;
    QStringList texto;
    // The bound is 1048576 bytes, and the lines below come to more than three times that, so most
    // of them have to leave memory.
    platform::AnsiLines pequeno(1 << 20);   // one block
    const QString longa = QString(300, u'y') + QStringLiteral("ação€");
    for (int i = 0; i < 12000; ++i) {   // about 3.7 MB
        const QString linha = QStringLiteral("\"%1\",").arg(i) + longa;
        texto << linha;
        pequeno << linha;
        // Checked after every line, so that the blocks held in memory stay bounded during the
        // filling and not just at its end.
        ASSERT_LE(pequeno.blocks().size(), 2u);
    }
    EXPECT_EQ(pequeno.size(), texto.size());
    const QString a = dir.filePath(QStringLiteral("A.TXT"));
    const QString b = dir.filePath(QStringLiteral("B.TXT"));
    const QString c = dir.filePath(QStringLiteral("C.TXT"));
    platform::writeAnsiLines(a, texto);
    platform::writeAnsiFile(b, pequeno);
    EXPECT_EQ(readAll(a), readAll(b));
    EXPECT_EQ(pequeno.toStringList(), texto);

    // The copy is made after lines have gone to the temporary file. Each side then gets a
    // different last line, and neither may show up in the other.
    platform::AnsiLines copia(pequeno);
    copia << QStringLiteral("mais uma");
    pequeno << QStringLiteral("outra");
    platform::writeAnsiFile(c, copia);
    texto << QStringLiteral("mais uma");
    EXPECT_EQ(platform::readAnsiLines(c), texto);
    EXPECT_EQ(pequeno.toStringList().last(), QStringLiteral("outra"));

    // Clearing has to forget the lines on disk as well; otherwise they would come back in front of
    // the next one.
    pequeno.clear();
    EXPECT_TRUE(pequeno.isEmpty());
    pequeno << QStringLiteral("só esta");
    EXPECT_EQ(pequeno.toStringList(), QStringList{QStringLiteral("só esta")});
}

// Every character, alone and inside a text, gives the code page's own bytes
// (its unmapped ones what the code page's encoder gives).
TEST(AnsiText, EncodesEveryCharacterAsTheCodePageDoes)
{
    QStringEncoder encoder("windows-1252");
    QString todos;
    // The range stops well below the surrogates, so each value is a complete character. It reaches
    // past the euro sign (U+20AC), beyond Latin-1.
    for (char16_t u = 1; u <= 0x2200; ++u) {
        const QString um(QChar{u});
        EXPECT_EQ(platform::toAnsi(um), encoder.encode(um)) << int(u);
        todos += um;
    }
    // One long text mixes mapped and unmapped characters, where the loop had them alone.
    EXPECT_EQ(platform::toAnsi(todos), encoder.encode(todos));
    EXPECT_EQ(platform::toAnsi(QStringLiteral("Ação nº 5 – ok")), QByteArray("A\xE7\xE3o n\xBA 5 \x96 ok"));
    EXPECT_TRUE(platform::toAnsi(QString()).isEmpty());
}

// A line kept as bytes is each character's byte as the code page's encoder
// gives it, a character alone or among plain ones, followed by CR LF.
TEST(AnsiText, LinesKeepEachCharacterAsTheCodePageEncodesIt)
{
    QStringEncoder encoder("windows-1252");
    platform::AnsiLines linhas;
    QByteArray esperado;
    for (char16_t u = 1; u <= 0x2200; ++u) {
        // Each character goes in twice: as a line of its own, then in quotes after plain text.
        for (const QString &linha : {QString(QChar{u}), QStringLiteral("\"1\",\"") + QChar{u} + QStringLiteral("\"")}) {
            linhas << linha;
            esperado += QByteArray(encoder.encode(linha)) + "\r\n";
        }
    }
    // U+1F600 takes two UTF-16 units, so it has to be encoded as a pair and not unit by unit. The
    // view of the first four units, "ação", tests a line that is part of a longer string.
    const QString par = QStringLiteral("ação ") + QString::fromUcs4(U"\U0001F600") + QStringLiteral(" fim");
    linhas << par << QStringView(par).left(4) << QString();
    esperado += QByteArray(encoder.encode(par)) + "\r\n" + "a\xE7\xE3o\r\n" + "\r\n";
    // The lines are few enough for one block, so the whole content can be compared with front().
    ASSERT_EQ(linhas.blocks().size(), 1u);
    EXPECT_EQ(linhas.blocks().front(), esperado);
    // Two lines for each of 8704 characters plus the three added last: 17411.
    EXPECT_EQ(linhas.size(), 2 * 0x2200 + 3);
}

// A text fits the code page when each of its characters has a byte there:
// Latin-1 but its C1 controls, and the 27 characters the code page puts in
// 0x80..0x9F.
TEST(AnsiText, ATextFitsWhenEachOfItsCharactersHasAByte)
{
    QStringDecoder decoder("windows-1252");
    QList<char16_t> em80a9F;
    for (int b = 0x80; b <= 0x9F; ++b) {
        const QString c = decoder.decode(QByteArray(1, char(b)));
        // A byte without a character may decode to the control of the same value or to the
        // replacement character; both are left out. Of the 32 bytes 27 remain.
        if (c.size() == 1 && (c[0].unicode() < 0x80 || c[0].unicode() > 0x9F) && c[0] != QChar::ReplacementCharacter)
            em80a9F << c[0].unicode();
    }
    ASSERT_EQ(em80a9F.size(), 27);
    for (char16_t u = 1; u <= 0x2200; ++u) {
        const bool cabe = u < 0x80 || (u >= 0xA0 && u <= 0xFF) || em80a9F.contains(u);
        EXPECT_EQ(platform::fitsAnsi(QString(QChar{u})), cabe) << int(u);
        // Places the character ninth, after eight plain ones and before three more, so the check
        // has to look past the beginning of the text.
        EXPECT_EQ(platform::fitsAnsi(QStringLiteral("abcdefgh") + QChar{u} + QStringLiteral("ijk")), cabe) << int(u);
    }
    EXPECT_TRUE(platform::fitsAnsi(QString()));
    EXPECT_TRUE(platform::fitsAnsi(QStringLiteral("Ação nº 5 – “ok” €")));
    // A character made of a surrogate pair has no byte in the code page, though the text before it
    // fits.
    EXPECT_FALSE(platform::fitsAnsi(QStringLiteral("ação ") + QString::fromUcs4(U"\U0001F600")));
}

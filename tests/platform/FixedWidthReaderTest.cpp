/*
 * Checks that fixed-width files are read line by line as they stand and are refused with a message
 * that names the place of the error. The tests write raw bytes to a file under a temporary root,
 * read it with FixedWidthFile::read and compare it with one small layout through check. Refusals
 * come back as text through a helper, so a table can pair bytes with the message expected.
 */
#include "platform/FixedWidthReader.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using platform::CsvFieldError;
using platform::FixedWidthFile;
using platform::FixedWidthLayout;

namespace {

// Lines of 12: "AB", four digits, six characters of any text.
const FixedWidthLayout Leiaute{12, {{QStringLiteral("tipo"), 1, 2, QStringLiteral("AB")}, {QStringLiteral("número"), 3, 4, QString()}}};

// Gives the message of the refusal, or a null string when the file is accepted, which then fails
// the caller's search for text. Reading and checking share the try block because either step may
// refuse the bytes; an exception of another type reaches the test.
QString falha(const QByteArray &bytes)
{
    testing_support::TempRoot raiz;
    const QString caminho = raiz.write(QStringLiteral("LINHAS.TXT"), bytes);
    try {
        FixedWidthFile::read(caminho).check(Leiaute);
    } catch (const CsvFieldError &e) {
        return e.message();
    }
    return QString();
}

}

TEST(FixedWidthReader, ReadsEachLineWholeAsItStands)
{
    testing_support::TempRoot raiz;
    const QString caminho =
        raiz.write(QStringLiteral("LINHAS.TXT"), QByteArray("AB0012\"a,b;c\r\n\r\nAB0034 \"x\" \xC9\n"));
    const FixedWidthFile f = FixedWidthFile::read(caminho);
    f.check(Leiaute);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f.line(0), QStringLiteral("AB0012\"a,b;c"));
    EXPECT_EQ(f.line(1), QStringLiteral("AB0034 \"x\" É"));
    EXPECT_EQ(f.lineNumber(1), 3);
    EXPECT_EQ(f.text(1, 3, 4), QStringLiteral("0034"));
}

TEST(FixedWidthReader, RefusesTheFileWithItsLineAndPosition)
{
    struct Caso {
        QByteArray bytes;
        const char *mensagem;
    };
    // Literals are split after an escape so that the next characters are not taken as more of its
    // digits. The case with null bytes gives its length, 14 + 14 = 28, since QByteArray would
    // otherwise stop at the first null. Positions count from 1: a field at 3 with length 4 covers
    // 3-6, so the x in AB00x2 is reported at 5.
    const Caso casos[] = {
        {"\xEF\xBB\xBF" "AB0012abcdef\r\n", "Arquivo LINHAS.TXT, linha 1, campo 1: texto UTF-8"},
        {QByteArray("AB0012abcdef\r\nAB00\0\0" "12abcd\r\n", 28), "Arquivo LINHAS.TXT, linha 2, campo 1: caractere nulo"},
        {"AB0012abc\x01" "ef\r\n", "linha 1, campo 1: caractere inválido (byte 0x01)"},
        {"", "Arquivo LINHAS.TXT: nenhuma linha para importar"},
        {"AB0012abcdef\r\nAB0012abc\r\n", "Arquivo LINHAS.TXT, linha 2, posição 10: a linha tem 9 caracteres; o registro tem 12"},
        {"AB0012abcdefg\r\n", "linha 1, posição 13: a linha tem 13 caracteres"},
        {"AC0012abcdef\r\n", "linha 1, posição 1: tipo deve ser \"AB\"; está \"AC\""},
        {"AB00x2abcdef\r\n", "linha 1, posição 5: número (posições 3-6) deve ter só algarismos"},
    };
    for (const Caso &c : casos) {
        const QString m = falha(c.bytes);
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << c.mensagem << " / " << m.toStdString();
    }
}

TEST(FixedWidthReader, AMissingFileIsAFileError)
{
    testing_support::TempRoot raiz;
    EXPECT_THROW(FixedWidthFile::read(raiz.path() + QStringLiteral("/NADA.TXT")), FileError);
}

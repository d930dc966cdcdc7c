/*
 * Checks the text functions as plain pairs of input and expected output. AlinhaTexto and
 * TrocaCaractere run as parameterised suites, where a struct holds one case, the TEST_P body reads
 * it with GetParam and the instantiation lists the values; the other functions use direct
 * expectations or a local table. Comparing a QString with == does not tell a null text from an
 * empty one, so the functions for which the difference matters also get isNull checks.
 */
#include "platform/Text.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// --- AlinhaTexto -------------------------------------------------------------

struct AlinhaCase {
    // A minimum, not a limit: a text already this long or longer comes back whole.
    int width;
    // May be empty, which leaves the text short, or longer than one character, in which case it is
    // repeated and then cut.
    const char16_t *fill;
    const char16_t *text;
    const char16_t *side;
    const char16_t *expected;
};

// Carries nothing but the parameter type, which TEST_P needs from its fixture.
class AlinhaTextoTest : public testing::TestWithParam<AlinhaCase> {};

TEST_P(AlinhaTextoTest, PadsToWidth)
{
    const AlinhaCase &c = GetParam();
    // The text streamed at the end names the failing case, since one body serves them all.
    EXPECT_EQ(AlinhaTexto(c.width, QString::fromUtf16(c.fill), QString::fromUtf16(c.text),
                          QString::fromUtf16(c.side)),
              QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.text).toStdString();
}

// For width 5 and text -42 two characters are missing: on the left they go between the sign and
// the digits, giving -0042, and on the right they simply follow, giving -4200. With fill ab and
// text 1 four are missing, so ab is used twice.
INSTANTIATE_TEST_SUITE_P(Cases, AlinhaTextoTest, testing::Values(
    AlinhaCase{5, u"0", u"42", u"I", u"00042"},
    AlinhaCase{5, u"0", u"-42", u"I", u"-0042"},     // the minus stays in front of the fill
    AlinhaCase{5, u"0", u"-42", u"D", u"-4200"},
    AlinhaCase{5, u"0", u"42", u"D", u"42000"},
    AlinhaCase{5, u"0", u"42", u"i", u"42000"},      // only an upper-case I pads on the left
    AlinhaCase{5, u"0", u"42", u"", u"42000"},
    AlinhaCase{3, u"0", u"12345", u"I", u"12345"},   // never cut
    AlinhaCase{5, u"0", u"12345", u"I", u"12345"},
    AlinhaCase{5, u"", u"42", u"I", u"42"},
    AlinhaCase{5, u"ab", u"1", u"I", u"abab1"},      // a long fill is cut to the missing width
    AlinhaCase{4, u" ", u"", u"D", u"    "}));

// --- TrocaCaractere ----------------------------------------------------------

struct TrocaCase {
    const char16_t *text;
    // Matches only as a single character; an empty or longer text leaves the input as it was.
    const char16_t *searched;
    const char16_t *replacement;
    const char16_t *expected;
};

class TrocaCaractereTest : public testing::TestWithParam<TrocaCase> {};

TEST_P(TrocaCaractereTest, Replaces)
{
    const TrocaCase &c = GetParam();
    EXPECT_EQ(TrocaCaractere(QString::fromUtf16(c.text), QString::fromUtf16(c.searched),
                             QString::fromUtf16(c.replacement)),
              QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.text).toStdString();
}

// The results fit a scan that visits each index of the original length once. In 1..2, removing the
// point at index 1 slides the second one there while the scan moves on to index 2. In 1,2, the
// length is 4, and the longer replacement pushes the last comma to index 4, past the last index
// visited, which is 3.
INSTANTIATE_TEST_SUITE_P(Cases, TrocaCaractereTest, testing::Values(
    TrocaCase{u"1.234.567,80", u".", u"", u"1234567,80"},
    TrocaCase{u"1234567,80", u",", u".", u"1234567.80"},
    TrocaCase{u"1..2", u".", u"", u"1.2"},           // the second point slides into the examined place
    TrocaCase{u"a,b,c", u",", u";;", u"a;;b;;c"},
    TrocaCase{u"1,2,", u",", u";;", u"1;;2,"},       // the last comma was pushed past the scanned length
    TrocaCase{u"1.2", u"1.", u"x", u"1.2"},          // a longer searched text never matches
    TrocaCase{u"1.2", u"", u"x", u"1.2"},
    TrocaCase{u"", u".", u"x", u""}));

TEST(TrocaCaractere, MoneyFormInTwoSteps)
{
    // The points must go first. With the steps swapped the comma would become a point and be
    // removed with the others, giving 123456780.
    const QString step1 = TrocaCaractere(QStringLiteral("1.234.567,80"), QStringLiteral("."), QString());
    EXPECT_EQ(TrocaCaractere(step1, QStringLiteral(","), QStringLiteral(".")), QStringLiteral("1234567.80"));
}

// --- Character filters -------------------------------------------------------

TEST(SoNumeros, KeepsOnlyAsciiDigits)
{
    EXPECT_EQ(SoNumeros(QStringLiteral("12.345-6/7a b")), QStringLiteral("1234567"));
    // A full-width one and an Arabic-Indic three are digits to Unicode, so a test such as
    // QChar::isDigit would keep them; only the plain 3 may stay.
    EXPECT_EQ(SoNumeros(QString::fromUtf16(u"\uFF11\u0663" "3")), QStringLiteral("3"));
    EXPECT_EQ(SoNumeros(QStringLiteral("abc")), QString());
    EXPECT_EQ(SoNumeros(QStringLiteral("0123456789")), QStringLiteral("0123456789"));
    EXPECT_EQ(SoNumeros(QStringLiteral("x9")), QStringLiteral("9"));
    EXPECT_EQ(SoNumeros(QStringLiteral("9x")), QStringLiteral("9"));
    // Without a digit the text is null (it binds NULL), whether it was empty or not.
    for (const QString &t : {QStringLiteral("abc"), QStringLiteral("-"), QString(QLatin1String("")), QString()})
        EXPECT_TRUE(SoNumeros(t).isNull()) << t.toStdString();
    EXPECT_FALSE(SoNumeros(QStringLiteral("7")).isNull());
}

TEST(RetiraZeros, DropsEveryZero)
{
    // Zeros go from the middle and the end as well as from the front, so this is not a way to trim
    // leading zeros from a number.
    EXPECT_EQ(RetiraZeros(QStringLiteral("1020300")), QStringLiteral("123"));
    EXPECT_EQ(RetiraZeros(QStringLiteral("000")), QString());
    EXPECT_EQ(RetiraZeros(QStringLiteral("0A0b")), QStringLiteral("Ab"));
}

TEST(RemoveCaracteresInvalidos, KeepsTheAllowedSet)
{
    // The accented letters are a closed list: acute vowels, tilde on a and o, circumflex on a, o
    // and e, and the cedilla, in both cases.
    const QString allowed = QStringLiteral(
        "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz Çç "
        "áéíóúÁÉÍÓÚ ÃÕãõ âÂôÔêÊ ,.-=;");
    EXPECT_EQ(RemoveCaracteresInvalidos(allowed), allowed);
}

TEST(RemoveCaracteresInvalidos, DropsEverythingElse)
{
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("àèìòùÀÈÌÒÙñÑüÜîÎûÛäöÖºª'\"/\\\t\r\n_@#:()")),
              QString());
    // The apostrophe, the ordinal sign, the slash and the line break disappear without a space in
    // their place, so 12/B closes up to 12B.
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("Rua D'Ávila, nº 12/B\r\n")),
              QStringLiteral("Rua DÁvila, n 12B"));
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("a\u2014b\u20ACc")), QStringLiteral("abc"));
}

// Nothing kept is a null text (stored as NULL), as the loop that built it gave.
TEST(RemoveCaracteresInvalidos, NothingKeptIsNull)
{
    // These need isNull because the EXPECT_EQ against QString() above would also accept an empty
    // text that is not null.
    EXPECT_TRUE(RemoveCaracteresInvalidos(QStringLiteral("'/")).isNull());
    EXPECT_TRUE(RemoveCaracteresInvalidos(QStringLiteral("")).isNull());
    EXPECT_TRUE(RemoveCaracteresInvalidos(QString()).isNull());
    EXPECT_FALSE(RemoveCaracteresInvalidos(QStringLiteral("a")).isNull());
}

// --- CompletaComZeros --------------------------------------------------------

TEST(CompletaComZeros, PadsFromTheTemplate)
{
    struct Case {
        const char *templ;
        const char *value;
        const char *expected;
    };
    // The result is the start of the template, as long as the difference in lengths, followed by
    // the value: 11 minus 8 leaves three zeros before 12345678. An empty value stays empty instead
    // of becoming 000, and a value longer than the template is not cut.
    const Case cases[] = {
        {"00000000000", "12345678", "00012345678"},
        {"000", "", ""},
        {"000", "123", "123"},
        {"000", "1234", "1234"},
        {"ABCDE", "12", "ABC12"}, // the template's own characters, not zeros
        {"", "7", "7"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CompletaComZeros(QString::fromLatin1(c.templ), QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.expected))
            << c.templ << " / " << c.value;
    }
}

TEST(RepeteTexto, RepeatsCountTimes)
{
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(RepeteTexto(QStringLiteral("-"), 1), QStringLiteral("-"));
    // A count of zero or below gives an empty text instead of an error.
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), -2), QString());
    EXPECT_EQ(RepeteTexto(QString(), 5), QString());
}

TEST(ZerosAEsquerda, PadsTheValueText)
{
    EXPECT_EQ(ZerosAEsquerda(7, 3), QStringLiteral("007"));
    EXPECT_EQ(ZerosAEsquerda(12345, 3), QStringLiteral("12345"));
    EXPECT_EQ(ZerosAEsquerda(30, 8), QStringLiteral("00000030"));
    EXPECT_EQ(ZerosAEsquerda(QStringLiteral("42"), 5), QStringLiteral("00042"));
    // The value already has nine digits, so nothing is added, and its inner zeros are kept.
    EXPECT_EQ(ZerosAEsquerda(qlonglong(100000030), 9), QStringLiteral("100000030"));
    // A null value has no text, so the whole width is filled. CompletaComZeros differs here, as it
    // leaves an empty value empty.
    EXPECT_EQ(ZerosAEsquerda(QVariant(), 2), QStringLiteral("00"));
    EXPECT_EQ(ZerosAEsquerda(7, 0), QStringLiteral("7"));
}

// Weights 3,2,9,8,7,6,5,4,3,2 over characters 1-10: 1205641254 sums to 149,
// remainder 6, digit 5; 1234567890 sums to 231, remainder 0, digit 0;
// 0000000006 sums to 12, remainder 1, digit 0.

} // namespace

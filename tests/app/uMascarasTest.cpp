/*
 * Checks text helpers that fill an account mask, repeat a text and pad with zeros, along with two
 * check digit validators. Both validators return false for a wrong length or digit and throw
 * ConversionError when a character they must calculate with is not a digit.
 */
#include "app/uMascaras.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

TEST(FormataConta, PlacesTheCodeIntoTheMask)
{
    // The mask has five groups of one character and five of two, 15 in all. A shorter code leaves
    // blanks but keeps every point: 1234 fills the first four groups only.
    const std::pair<const char *, const char *> cases[] = {
        {"123456789012345", "1.2.3.4.5.67.89.01.23.45"},
        {"1234", "1.2.3.4. .  .  .  .  .  "},
        {"1234567", "1.2.3.4.5.67.  .  .  .  "},
        {"", " . . . . .  .  .  .  .  "},
        {"1234567890123456", "1.2.3.4.5.67.89.01.23.456"}, // an extra character stays at the end
    };
    for (const auto &[code, expected] : cases)
        EXPECT_EQ(FormataConta(QString::fromLatin1(code)), QString::fromLatin1(expected)) << code;
}

TEST(RepeteTexto, RepeatsCountTimes)
{
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    EXPECT_EQ(RepeteTexto(QStringLiteral("-"), 1), QStringLiteral("-"));
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 0), QString());
    // A negative count is treated like zero instead of failing.
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), -2), QString());
    EXPECT_EQ(RepeteTexto(QString(), 5), QString());
}

TEST(ZerosAEsquerda, PadsTheValueText)
{
    EXPECT_EQ(ZerosAEsquerda(7, 3), QStringLiteral("007"));
    // The width is a minimum: a longer value is returned whole, not cut to its last three digits.
    EXPECT_EQ(ZerosAEsquerda(12345, 3), QStringLiteral("12345"));
    EXPECT_EQ(ZerosAEsquerda(30, 8), QStringLiteral("00000030"));
    EXPECT_EQ(ZerosAEsquerda(QStringLiteral("42"), 5), QStringLiteral("00042"));
    EXPECT_EQ(ZerosAEsquerda(qlonglong(100000030), 9), QStringLiteral("100000030"));
    // An invalid QVariant has an empty text, so the result consists of padding alone.
    EXPECT_EQ(ZerosAEsquerda(QVariant(), 2), QStringLiteral("00"));
    EXPECT_EQ(ZerosAEsquerda(7, 0), QStringLiteral("7"));
}

// Weights 3,2,9,8,7,6,5,4,3,2 over characters 1-10: 1205641254 sums to 149,
// remainder 6, digit 5; 1234567890 sums to 231, remainder 0, digit 0;
// 0000000006 sums to 12, remainder 1, digit 0.
TEST(ValidaPisNit, CheckDigit)
{
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("12056412545")));
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("12345678900")));
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("00000000060")));
    EXPECT_FALSE(ValidaPisNit(QStringLiteral("12056412546")));
    EXPECT_FALSE(ValidaPisNit(QStringLiteral("00000000061")));
}

// The sum is 0, so the remainder and the digit are 0 and match the last character.
TEST(ValidaPisNit, AcceptsElevenZeros)
{
    // Unlike ValidaPisNitSim of the SIM checker, which refuses them.
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("00000000000")));
}

TEST(ValidaPisNit, RefusesBlanksAndOtherLengths)
{
    for (const char *pis : {"12056412545 ", " 12056412545", "1205641 2545", "1205641254", "120564125450",
                            "", "           "})
        EXPECT_FALSE(ValidaPisNit(QString::fromLatin1(pis))) << '"' << pis << '"';
}

TEST(ValidaPisNit, NonDigitThrows)
{
    // Each text has the required eleven characters, so the length check lets it through. Unlike in
    // cgc, a letter in the check digit's place throws as well.
    for (const char *pis : {"1205641254A", "12.56412545", "A2056412545"})
        EXPECT_THROW(ValidaPisNit(QString::fromLatin1(pis)), ConversionError) << pis;
}

// 111111111111: 1 * (5+4+3+2+9+8+7+6+5+4+3+2) = 58, 58 mod 11 = 3, digit 8;
// then 62 + 8*2 = 78, 78 mod 11 = 1, 11 - 1 = 10 -> 0.
// 112223330001: 102 mod 11 = 3, digit 8; 120 mod 11 = 10, digit 1.
TEST(Cgc, ChecksDigitsAndLength)
{
    // For 11222333000191 the first check digit is wrong, for 11222333000182 the second. The
    // formatted number has 18 characters and is refused by its length, before its points could
    // throw.
    const std::pair<const char *, bool> cases[] = {
        {"11111111111180", true},
        {"11222333000181", true},
        {"00000000000000", false}, // one digit that is its own check digits
        {"11111111111111", false},
        {"11222333000182", false},
        {"11222333000191", false},
        {"112223330001AB", false}, // the check characters are only compared
        {"1111111111118", false},
        {"111111111111800", false},
        {"11.222.333/0001-81", false},
        {"", false},
    };
    for (const auto &[cnpj, valid] : cases)
        EXPECT_EQ(cgc(QString::fromLatin1(cnpj)), valid) << cnpj;
}

TEST(Cgc, NonDigitAmongTheFirstTwelveThrows)
{
    // All three have exactly 14 characters; otherwise the length check would return false before
    // any conversion.
    for (const char *cnpj : {"A1222333000181", "11.222.333/000", "1122233300 181"})
        EXPECT_THROW(cgc(QString::fromLatin1(cnpj)), ConversionError) << cnpj;
}

} // namespace

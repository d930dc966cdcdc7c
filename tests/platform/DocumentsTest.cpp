#include "platform/Documents.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// --- ValidaCpf -----------------------------------------------------------------

TEST(ValidaCpf, AcceptsValidNumbers)
{
    // 52998224725: both check digits plain; 10000000108: first check digit from
    // remainder 10; 98765432100: second check digit from remainder 10.
    for (const char *cpf : {"52998224725", "10000000108", "98765432100"})
        EXPECT_TRUE(ValidaCpf(QString::fromLatin1(cpf))) << cpf;
}

TEST(ValidaCpf, RejectListDespiteRightCheckDigits)
{
    // Every one of these has correct check digits.
    for (const char *cpf : {"00000000000", "11111111111", "22222222222", "33333333333", "44444444444",
                            "55555555555", "66666666666", "77777777777", "88888888888", "99999999999",
                            "12345678909"})
        EXPECT_FALSE(ValidaCpf(QString::fromLatin1(cpf))) << cpf;
}

TEST(ValidaCpf, RefusesMalformedOrWrong)
{
    for (const char *cpf : {"529.982.247-25", // with its separators: 14 characters
                            "52998224726", "52998224715", "5299822472", "529982247250",
                            "5299822472 ", "529982247-2", "5299822472a", ""})
        EXPECT_FALSE(ValidaCpf(QString::fromLatin1(cpf))) << cpf;
}

// --- ValidaPisNitSim -------------------------------------------------------------

TEST(ValidaPisNitSim, CheckDigit)
{
    // Weights 3,2,9,8,7,6,5,4,3,2 over characters 1-10: 1205641254 sums to 149,
    // remainder 6, digit 5; 1234567890 sums to 231, remainder 0, digit 0;
    // 0000000006 sums to 12, remainder 1, digit 0.
    EXPECT_TRUE(ValidaPisNitSim(QStringLiteral("12056412545")));
    EXPECT_TRUE(ValidaPisNitSim(QStringLiteral("12345678900")));
    EXPECT_TRUE(ValidaPisNitSim(QStringLiteral("00000000060")));
    EXPECT_TRUE(ValidaPisNitSim(QStringLiteral("12056412545 xyz"))); // after the 11th: ignored
    EXPECT_FALSE(ValidaPisNitSim(QStringLiteral("12056412546")));
    EXPECT_FALSE(ValidaPisNitSim(QStringLiteral("00000000061")));
    EXPECT_FALSE(ValidaPisNitSim(QString()));
}

TEST(ValidaPisNitSim, RefusesElevenZeros)
{
    // Unlike ValidaPisNit of the shared helpers, which accepts them.
    EXPECT_FALSE(ValidaPisNitSim(QStringLiteral("00000000000")));
}

TEST(ValidaPisNitSim, ShortOrNonDigitThrows)
{
    for (const char *pis : {"1205641254", "1205641254 ", " 12056412545", "120.564.125-45", "1"})
        EXPECT_THROW(ValidaPisNitSim(QString::fromLatin1(pis)), ConversionError) << pis;
}

// --- ValidaInscricaoEstadual ------------------------------------------------------

struct InscricaoCase {
    const char *registration;
    const char *state;
    bool skipPrefixRules;
    bool expected;
};

class ValidaInscricaoEstadualTest : public testing::TestWithParam<InscricaoCase> {};

TEST_P(ValidaInscricaoEstadualTest, Checks)
{
    const InscricaoCase &c = GetParam();
    EXPECT_EQ(ValidaInscricaoEstadual(QString::fromLatin1(c.registration), QString::fromLatin1(c.state),
                                      c.skipPrefixRules),
              c.expected)
        << c.registration << " / " << c.state << (c.skipPrefixRules ? "" : " / with prefix rules");
}

// The valid numbers were worked out by hand from the rule table: the digits
// right-aligned in 14 places, each times its weight, then the row's operation.
INSTANTIATE_TEST_SUITE_P(WordsAndEmpty, ValidaInscricaoEstadualTest, testing::Values(
    InscricaoCase{"isento", "CE", true, true},
    InscricaoCase{"  Isento ", "SP", true, true},
    InscricaoCase{"EM ANDAMENTO", "MG", true, true},
    InscricaoCase{"", "EX", true, true},
    InscricaoCase{"00000000000000", "EX", true, true},
    InscricaoCase{"060000015", "EX", true, false},
    InscricaoCase{"", "CE", true, false},
    InscricaoCase{"   ", "CE", true, false},
    InscricaoCase{"060000015", "XX", true, false}));

// CE, 9 digits, weights 9..2 over digits 1-8, r = 11 - S mod 11 (10 and 11 give 0).
// 06000001: S = 6*8 + 1*2 = 50, 50 mod 11 = 6, digit 5.
// 06000004: S = 56, remainder 1, r = 10 -> 0.   06000009: S = 66, remainder 0, r = 11 -> 0.
INSTANTIATE_TEST_SUITE_P(Ceara, ValidaInscricaoEstadualTest, testing::Values(
    InscricaoCase{"060000015", "CE", true, true},
    InscricaoCase{"06.000001-5", "CE", true, true},   // separators are skipped
    InscricaoCase{"060000040", "CE", true, true},
    InscricaoCase{"060000090", "CE", true, true},
    InscricaoCase{"060000016", "CE", true, false},
    InscricaoCase{"060000025", "CE", true, false},
    InscricaoCase{"60000015", "CE", true, false},     // 8 digits
    InscricaoCase{"0600000150", "CE", true, false},   // 10 digits
    InscricaoCase{"060000015", "SP", true, false},
    // only the first 30 characters are searched for digits
    InscricaoCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ060000015", "CE", true, false}));

// SP, 12 digits. 9th digit: 1*1+1*3+0*4+0*5+4*6+2*7+4*8+9*10 = 164, 164 mod 11 = 10 -> 0.
// 12th digit: 1*3+1*2+0*10+0*9+4*8+2*7+4*6+9*5+0*4+1*3+1*2 = 125, 125 mod 11 = 4.
INSTANTIATE_TEST_SUITE_P(SaoPaulo, ValidaInscricaoEstadualTest, testing::Values(
    InscricaoCase{"110042490114", "SP", true, true},
    InscricaoCase{"110.042.490.114", "SP", true, true},
    InscricaoCase{"110042491114", "SP", true, false},  // wrong 9th digit
    InscricaoCase{"110042590114", "SP", true, false},
    // The table's second SP row checks the 9th digit only, so a wrong 12th passes.
    InscricaoCase{"110042490115", "SP", true, true},
    InscricaoCase{"11004249011", "SP", true, false}));

// MG, 13 digits. 1st check (13th digit): weights 1,2,1,1,2,1,2,1,2,1,2 over
// digits 1-11 with products above 9 less 9: 0+3+2+3+0+7+9+0+8+0+0 = 32, 10 - 2 = 8.
// 2nd check: weights 3,2,11,10,9,8,7,6,5,4,3,2 over digits 1-12:
// 0+12+22+30+0+56+63+0+20+0+0+16 = 219, 219 mod 11 = 10, 11 - 10 = 1.
INSTANTIATE_TEST_SUITE_P(MinasGerais, ValidaInscricaoEstadualTest, testing::Values(
    InscricaoCase{"0623079040081", "MG", true, true},
    InscricaoCase{"062.307.904/0081", "MG", true, true},
    InscricaoCase{"0623079040082", "MG", true, false},
    InscricaoCase{"0623079040091", "MG", true, false},
    InscricaoCase{"0623079040081", "MG", false, true}));

// BA, 8 digits; the last digit is checked first (weights 7..2 over digits 1-6),
// the 7th with weights 8..3 over digits 1-6 plus 2 times the last digit.
// 12345663, modulus 10: 77 -> 10 - 7 = 3; 104 -> 10 - 4 = 6.
// 61234557, modulus 11: 92 mod 11 = 4 -> 7; 127 mod 11 = 6 -> 5.
// 12345610, modulus 11: 77 mod 11 = 0 -> 11 -> 0; 98 mod 11 = 10 -> 1;
//   it fails modulus 10, and its first digit 1 belongs to the modulus-10 rows.
// 61234518, modulus 10: 92 -> 8; 113 + 16 = 129 -> 1; it fails modulus 11,
//   and its first digit 6 belongs to the modulus-11 rows.
INSTANTIATE_TEST_SUITE_P(Bahia, ValidaInscricaoEstadualTest, testing::Values(
    InscricaoCase{"12345663", "BA", true, true},
    InscricaoCase{"12345663", "BA", false, true},
    InscricaoCase{"61234557", "BA", true, true},
    InscricaoCase{"61234557", "BA", false, true},
    InscricaoCase{"12345610", "BA", true, true},
    InscricaoCase{"12345610", "BA", false, false},
    InscricaoCase{"61234518", "BA", true, true},
    InscricaoCase{"61234518", "BA", false, false},
    InscricaoCase{"12345664", "BA", true, false},
    InscricaoCase{"12345653", "BA", true, false},
    InscricaoCase{"123456630", "BA", true, false}));

// AP, 9 digits, weights 9..2 over digits 1-8; the value picks the rule:
// up to 30170009  r = 11 - (S + 5) mod 11:   03012345: S = 74, 79 mod 11 = 2, digit 9.
// in between      r = 11 - (S + 9) mod 11, 11 -> 1:
//                 03018000: S = 70, 79 mod 11 = 2, digit 9;
//                 03018030: S = 79, 88 mod 11 = 0, r = 11 -> 1.
// from 30190230   r = 11 - S mod 11:          03020000: S = 36, 36 mod 11 = 3, digit 8.
INSTANTIATE_TEST_SUITE_P(Amapa, ValidaInscricaoEstadualTest, testing::Values(
    InscricaoCase{"030123459", "AP", true, true},
    InscricaoCase{"030123458", "AP", true, false},
    InscricaoCase{"030180009", "AP", true, true},
    InscricaoCase{"030180301", "AP", true, true},
    InscricaoCase{"030180300", "AP", true, false},
    InscricaoCase{"030200008", "AP", true, true},
    InscricaoCase{"030200009", "AP", true, false},
    InscricaoCase{"30123459", "AP", true, false}));

TEST(ValidaInscricaoEstadual, AmapaNeedsAPlainNumber)
{
    EXPECT_THROW(ValidaInscricaoEstadual(QStringLiteral("03.012.345-9"), QStringLiteral("AP"), true),
                 ConversionError);
    EXPECT_THROW(ValidaInscricaoEstadual(QStringLiteral("03012345X"), QStringLiteral("AP"), true),
                 ConversionError);
    // The same text for another state is simply checked.
    EXPECT_TRUE(ValidaInscricaoEstadual(QStringLiteral("06.000001-5"), QStringLiteral("CE"), true));
    EXPECT_TRUE(ValidaInscricaoEstadual(QStringLiteral("ISENTO"), QStringLiteral("AP"), true));
}

// --- ValidaUf ------------------------------------------------------------------

TEST(ValidaUf, PositionInTheList)
{
    const std::pair<const char *, int> cases[] = {
        {"AC", 1}, {"AM", 4}, {"CE", 28}, {"SC", 79}, {"EX", 82},
        {"XX", 0}, {"", 0}, {"ce", 0}, {"C,", 2}, {"AC,AM", 1},
    };
    for (const auto &[text, position] : cases)
        EXPECT_EQ(ValidaUf(QString::fromLatin1(text)), position) << text;
}

TEST(ValidaPisNit, CheckDigit)
{
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("12056412545")));
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("12345678900")));
    EXPECT_TRUE(ValidaPisNit(QStringLiteral("00000000060")));
    EXPECT_FALSE(ValidaPisNit(QStringLiteral("12056412546")));
    EXPECT_FALSE(ValidaPisNit(QStringLiteral("00000000061")));
}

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
    for (const char *pis : {"1205641254A", "12.56412545", "A2056412545"})
        EXPECT_THROW(ValidaPisNit(QString::fromLatin1(pis)), ConversionError) << pis;
}

// 111111111111: 1 * (5+4+3+2+9+8+7+6+5+4+3+2) = 58, 58 mod 11 = 3, digit 8;
// then 62 + 8*2 = 78, 78 mod 11 = 1, 11 - 1 = 10 -> 0.
// 112223330001: 102 mod 11 = 3, digit 8; 120 mod 11 = 10, digit 1.
TEST(Cgc, ChecksDigitsAndLength)
{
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
    for (const char *cnpj : {"A1222333000181", "11.222.333/000", "1122233300 181"})
        EXPECT_THROW(cgc(QString::fromLatin1(cnpj)), ConversionError) << cnpj;
}

} // namespace

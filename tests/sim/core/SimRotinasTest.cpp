#include "sim/core/SimRotinas.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// --- AlinhaTexto -------------------------------------------------------------

struct AlinhaCase {
    int width;
    const char16_t *fill;
    const char16_t *text;
    const char16_t *side;
    const char16_t *expected;
};

class AlinhaTextoTest : public testing::TestWithParam<AlinhaCase> {};

TEST_P(AlinhaTextoTest, PadsToWidth)
{
    const AlinhaCase &c = GetParam();
    EXPECT_EQ(AlinhaTexto(c.width, QString::fromUtf16(c.fill), QString::fromUtf16(c.text),
                          QString::fromUtf16(c.side)),
              QString::fromUtf16(c.expected))
        << QString::fromUtf16(c.text).toStdString();
}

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
    const QString step1 = TrocaCaractere(QStringLiteral("1.234.567,80"), QStringLiteral("."), QString());
    EXPECT_EQ(TrocaCaractere(step1, QStringLiteral(","), QStringLiteral(".")), QStringLiteral("1234567.80"));
}

// --- Character filters -------------------------------------------------------

TEST(SoNumeros, KeepsOnlyAsciiDigits)
{
    EXPECT_EQ(SoNumeros(QStringLiteral("12.345-6/7a b")), QStringLiteral("1234567"));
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
    EXPECT_EQ(RetiraZeros(QStringLiteral("1020300")), QStringLiteral("123"));
    EXPECT_EQ(RetiraZeros(QStringLiteral("000")), QString());
    EXPECT_EQ(RetiraZeros(QStringLiteral("0A0b")), QStringLiteral("Ab"));
}

TEST(RemoveCaracteresInvalidos, KeepsTheAllowedSet)
{
    const QString allowed = QStringLiteral(
        "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz Çç "
        "áéíóúÁÉÍÓÚ ÃÕãõ âÂôÔêÊ ,.-=;");
    EXPECT_EQ(RemoveCaracteresInvalidos(allowed), allowed);
}

TEST(RemoveCaracteresInvalidos, DropsEverythingElse)
{
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("àèìòùÀÈÌÒÙñÑüÜîÎûÛäöÖºª'\"/\\\t\r\n_@#:()")),
              QString());
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("Rua D'Ávila, nº 12/B\r\n")),
              QStringLiteral("Rua DÁvila, n 12B"));
    EXPECT_EQ(RemoveCaracteresInvalidos(QStringLiteral("a\u2014b\u20ACc")), QStringLiteral("abc"));
}

// Nothing kept is a null text (stored as NULL), as the loop that built it gave.
TEST(RemoveCaracteresInvalidos, NothingKeptIsNull)
{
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

// --- Dates and months ----------------------------------------------------------

TEST(UltimoDiaDoMes, LastDayOfTheMonth)
{
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2024, 2, 15), QDate(2024, 2, 29)},
        {QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(2023, 1, 31), QDate(2023, 1, 31)},
        {QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {QDate(2023, 12, 10), QDate(2023, 12, 31)},
        {QDate(2000, 2, 10), QDate(2000, 2, 29)},
        {QDate(1900, 2, 10), QDate(1900, 2, 28)},
    };
    for (const auto &[date, expected] : cases)
        EXPECT_EQ(UltimoDiaDoMes(date), expected) << date.toString(Qt::ISODate).toStdString();
}

TEST(UltimoDiaDoMes, KeepsTheTimeOfDay)
{
    const QDateTime at(QDate(2024, 2, 15), QTime(13, 45, 10));
    EXPECT_EQ(UltimoDiaDoMes(at), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)));
}

TEST(DataParaInteiro, ReadsYearMonthDay)
{
    EXPECT_EQ(DataParaInteiro(QStringLiteral("31/05/2023")), 20230531);
    EXPECT_EQ(DataParaInteiro(QStringLiteral("01/01/1900")), 19000101);
    EXPECT_EQ(DataParaInteiro(QString()), 0);
    // Only the picked characters count: separators are not examined, and a
    // short text gives what it has.
    EXPECT_EQ(DataParaInteiro(QStringLiteral("31-05-2023")), 20230531);
    EXPECT_EQ(DataParaInteiro(QStringLiteral("31/05")), 531);
}

TEST(DataParaInteiro, NonDigitsThrow)
{
    for (const char *text : {"3a/05/2023", "31/05/20x3", "dd/mm/yyyy", " ", "31/5/2023"})
        EXPECT_THROW(DataParaInteiro(QString::fromLatin1(text)), ConversionError) << text;
}

TEST(NomeDoMes, NamesAndFallback)
{
    const char16_t *names[] = {u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
                               u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    for (int month = 1; month <= 12; ++month) {
        const QString code = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(NomeDoMes(code), QString::fromUtf16(names[month - 1])) << month;
    }
    for (const char *other : {"13", "1", "", "00", " 1", "01 ", "xx"})
        EXPECT_EQ(NomeDoMes(QString::fromLatin1(other)), QStringLiteral("Dezembro")) << other;
}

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

// --- Processes and folders ------------------------------------------------------

TEST(ProcessoEmExecucao, FindsThisProgram)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    ASSERT_FALSE(self.isEmpty());
    const QString name = QFileInfo(self).fileName();
    EXPECT_TRUE(ProcessoEmExecucao(name));
    EXPECT_TRUE(ProcessoEmExecucao(name.toUpper()));
    EXPECT_TRUE(ProcessoEmExecucao(name.toLower()));
    EXPECT_TRUE(ProcessoEmExecucao(self));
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

/*
 * Checks the functions that turn a cheque's amount, number and history into the text printed on
 * it. They work on values passed in and need neither database nor window; DivideExtenso even takes
 * its text measure as a function, so a fixed width per character makes the break positions exact.
 * Bad input is treated in two ways: the amount in words comes out empty, while the cheque number
 * throws ConversionError.
 */
#include "cheque/ChequeTextos.h"

#include "platform/Currency.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace cheque;

namespace {

// Every character 10 pixels wide.
int dezPorLetra(const QString &texto)
{
    return int(texto.size()) * 10;
}

} // namespace

TEST(DivideExtenso, WordsThatFitStayOnTheFirstLine)
{
    const QString w = QStringLiteral("( Um Mil e Quinhentos Reais )");
    // The words are 29 characters, 290 pixels, so a text exactly as wide as the line still fits.
    const ExtensoEmDuasLinhas d = DivideExtenso(w, 290, dezPorLetra);
    EXPECT_EQ(d.linha1, w);
    EXPECT_EQ(d.linha2, QString());
}

TEST(DivideExtenso, LongerWordsBreakBeforeABlankAfterDashes)
{
    // "( Um Mil e Quinhentos" is 21 characters wide: the prefix is "( Um Mil e";
    // ten dashes reach 200 pixels and one is taken off.
    const ExtensoEmDuasLinhas d = DivideExtenso(QStringLiteral("( Um Mil e Quinhentos Reais )"), 200, dezPorLetra);
    EXPECT_EQ(d.linha1, QStringLiteral("---------( Um Mil e"));
    // The blank at the break belongs to neither line.
    EXPECT_EQ(d.linha2, QStringLiteral("Quinhentos Reais )"));
}

TEST(DivideExtenso, APrefixAsWideAsTheLineTakesNoDash)
{
    // The prefix "( Um Mil e" is 10 characters, 100 pixels, which already fills the line.
    const ExtensoEmDuasLinhas d = DivideExtenso(QStringLiteral("( Um Mil e Quinhentos Reais )"), 100, dezPorLetra);
    EXPECT_EQ(d.linha1, QStringLiteral("( Um Mil e"));
    EXPECT_EQ(d.linha2, QStringLiteral("Quinhentos Reais )"));
}

TEST(ExtensoDoCheque, TheWordsBetweenBrackets)
{
    // An empty or unreadable amount gives the brackets with two blanks and no exception. Round
    // millions take "de" before "Reais".
    const struct {
        const char *valor;
        const char16_t *extenso;
    } casos[] = {
        {"1,00", u"( Um Real )"},
        {"0,01", u"( Um Centavo )"},
        {"1,01", u"( Um Real e Um Centavo )"},
        {"100,00", u"( Cem Reais )"},
        {"1500,00", u"( Um Mil e Quinhentos Reais )"},
        {"1000000,00", u"( Um Milhão de Reais )"},
        {"2000000,10", u"( Dois Milhões de Reais e Dez Centavos )"},
        {"", u"(  )"},
        {"abc", u"(  )"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ExtensoDoCheque(QString::fromLatin1(c.valor)), QString::fromUtf16(c.extenso)) << c.valor;
}

TEST(FormataValorCheque, ThePatternOfTheAmount)
{
    EXPECT_EQ(FormataValorCheque(Currency::fromString(QStringLiteral("1500"))), QStringLiteral("1.500,00"));
    // A zero whole part is not printed, so half a unit is ",50" and nothing at all is ",00".
    EXPECT_EQ(FormataValorCheque(Currency::fromString(QStringLiteral("0.5"))), QStringLiteral(",50"));
    EXPECT_EQ(FormataValorCheque(Currency::fromString(QStringLiteral("1234567.891"))), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormataValorCheque(Currency()), QStringLiteral(",00"));
}

TEST(FormataNumeroCheque, ThousandsGroupsOrAConversionError)
{
    EXPECT_EQ(FormataNumeroCheque(QStringLiteral("123456")), QStringLiteral("123.456"));
    EXPECT_EQ(FormataNumeroCheque(QStringLiteral("0012345678")), QStringLiteral("12.345.678"));
    EXPECT_EQ(FormataNumeroCheque(QStringLiteral("999")), QStringLiteral("999"));
    // Zero is a valid number but formats to an empty string; empty text and "12-3" are errors.
    EXPECT_EQ(FormataNumeroCheque(QStringLiteral("0")), QString());
    EXPECT_THROW(FormataNumeroCheque(QString()), ConversionError);
    EXPECT_THROW(FormataNumeroCheque(QStringLiteral("12-3")), ConversionError);
}

TEST(LinhasVerso, AccountAndChequeThenTheHistory)
{
    Tcheque c;
    c.NomeConta = QStringLiteral("C/C Movimento FPM");
    c.NumeroCheque = QStringLiteral("123456");
    c.DigitoCheque = QStringLiteral("7");
    c.Historico = {QStringLiteral("linha 1"), QStringLiteral("linha 2")};
    // The "\r" is a line of its own between the account line and the heading.
    EXPECT_EQ(LinhasVerso(c),
              (QStringList{QStringLiteral("C/C Movimento FPM Chq: 123.456-7"), QStringLiteral("\r"),
                           QStringLiteral("---------------------Histórico de  Pagamento--------------------"),
                           QStringLiteral("linha 1"), QStringLiteral("linha 2")}));
}

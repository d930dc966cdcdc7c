/*
 * Checks amounts written out in Portuguese words. One table of examples runs through
 * ValorPorExtenso twice, with and without the currency words, and CentenaPorExtenso is tested on
 * its own for the groups of three digits. Further tests replace the currency words and go past the
 * accepted range.
 */
#include "platform/AmountInWords.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// The amount is kept as text so that it reaches Currency without passing through a floating-point
// value. An empty comMoeda or semMoeda is a real expectation, not a missing one.
struct CasoExtenso {
    const char *valor;
    const char16_t *comMoeda;
    const char16_t *semMoeda;
};

class ValorPorExtensoTest : public testing::TestWithParam<CasoExtenso> {};

// Runs once per row of the table; the amount is printed on failure, since the row's index alone
// says little.
TEST_P(ValorPorExtensoTest, WritesTheAmountWithAndWithoutCurrency)
{
    const CasoExtenso &c = GetParam();
    const Currency valor = Currency::fromString(QString::fromLatin1(c.valor));
    EXPECT_EQ(ValorPorExtenso(valor, true), QString::fromUtf16(c.comMoeda)) << c.valor;
    EXPECT_EQ(ValorPorExtenso(valor, false), QString::fromUtf16(c.semMoeda)) << c.valor;
}

INSTANTIATE_TEST_SUITE_P(
    Exemplos, ValorPorExtensoTest,
    testing::Values(
        CasoExtenso{"7", u"Sete Reais", u"Sete"},
        CasoExtenso{"100", u"Cem Reais", u"Cem"},
        CasoExtenso{"101", u"Cento e Um Reais", u"Cento e Um"},
        CasoExtenso{"255", u"Duzentos e Cinqüenta e Cinco Reais", u"Duzentos e Cinqüenta e Cinco"},
        CasoExtenso{"1.00", u"Um Real", u"Um"},
        CasoExtenso{"0.01", u"Um Centavo", u""},
        CasoExtenso{"0.50", u"Cinqüenta Centavos", u""},
        CasoExtenso{"21.00", u"Vinte e Um Reais", u"Vinte e Um"},
        CasoExtenso{"1000.00", u"Um Mil Reais", u"Um Mil"},
        CasoExtenso{"2100.00", u"Dois Mil e Cem Reais", u"Dois Mil e Cem"},
        CasoExtenso{"2150.00", u"Dois Mil, Cento e Cinqüenta Reais", u"Dois Mil, Cento e Cinqüenta"},
        CasoExtenso{"1000000.00", u"Um Milhão de Reais", u"Um Milhão"},
        CasoExtenso{"2003000000.00", u"Dois Bilhões e Três Milhões de Reais", u"Dois Bilhões e Três Milhões"},
        CasoExtenso{"1234567.89",
                    u"Um Milhão, Duzentos e Trinta e Quatro Mil, Quinhentos e Sessenta e Sete Reais e Oitenta e "
                    u"Nove Centavos",
                    u"Um Milhão, Duzentos e Trinta e Quatro Mil, Quinhentos e Sessenta e Sete"},
        // Groups 010 to 110 and the joins.
        CasoExtenso{"10", u"Dez Reais", u"Dez"},
        CasoExtenso{"11", u"Onze Reais", u"Onze"},
        CasoExtenso{"19", u"Dezenove Reais", u"Dezenove"},
        CasoExtenso{"20", u"Vinte Reais", u"Vinte"},
        CasoExtenso{"110", u"Cento e Dez Reais", u"Cento e Dez"},
        CasoExtenso{"1001.00", u"Um Mil e Um Reais", u"Um Mil e Um"},
        CasoExtenso{"1000001.00", u"Um Milhão e Um Reais", u"Um Milhão e Um"},
        CasoExtenso{"3000000000.00", u"Três Bilhões de Reais", u"Três Bilhões"},
        CasoExtenso{"1001000000.00", u"Um Bilhão e Um Milhão de Reais", u"Um Bilhão e Um Milhão"},
        CasoExtenso{"1000000001.00", u"Um Bilhão e Um Reais", u"Um Bilhão e Um"},
        CasoExtenso{"1.01", u"Um Real e Um Centavo", u"Um"},
        CasoExtenso{"1500.00", u"Um Mil e Quinhentos Reais", u"Um Mil e Quinhentos"},
        CasoExtenso{"2000000.10", u"Dois Milhões de Reais e Dez Centavos", u"Dois Milhões"},
        CasoExtenso{"999999999999.99",
                    u"Novecentos e Noventa e Nove Bilhões, Novecentos e Noventa e Nove Milhões, Novecentos e "
                    u"Noventa e Nove Mil, Novecentos e Noventa e Nove Reais e Noventa e Nove Centavos",
                    u"Novecentos e Noventa e Nove Bilhões, Novecentos e Noventa e Nove Milhões, Novecentos e "
                    u"Noventa e Nove Mil, Novecentos e Noventa e Nove"},
        // Zero, and what rounds to it or to the next cent.
        CasoExtenso{"0", u"", u"zero"},
        CasoExtenso{"0.0049", u"", u"zero"},
        CasoExtenso{"0.9950", u"Um Real", u"Um"}));

TEST(CentenaPorExtenso, GroupsOfThreeDigits)
{
    // The argument is a text of exactly three digits with leading zeros, as in 015. A group of
    // zeros gives an empty text, and so does a text of another length, such as "12". 100 alone is
    // Cem; with anything after it the word is Cento.
    EXPECT_EQ(CentenaPorExtenso(QStringLiteral("000")), QString());
    EXPECT_EQ(CentenaPorExtenso(QStringLiteral("100")), QStringLiteral("Cem"));
    EXPECT_EQ(CentenaPorExtenso(QStringLiteral("101")), QStringLiteral("Cento e Um"));
    EXPECT_EQ(CentenaPorExtenso(QStringLiteral("015")), QStringLiteral("Quinze"));
    EXPECT_EQ(CentenaPorExtenso(QStringLiteral("990")), QStringLiteral("Novecentos e Noventa"));
    EXPECT_EQ(CentenaPorExtenso(QStringLiteral("12")), QString());
}

TEST(ValorPorExtenso, DollarWords)
{
    // The third argument replaces the currency and cent words, singular and plural, while the
    // number words and the "de" after whole millions stay the same.
    EXPECT_EQ(ValorPorExtenso(Currency::fromString(QStringLiteral("1.01")), true, MoedaDolares()),
              QStringLiteral("Um dolar americano e Um cent"));
    EXPECT_EQ(ValorPorExtenso(Currency::fromString(QStringLiteral("2000000")), true, MoedaDolares()),
              QStringLiteral("Dois Milhões de dolares americanos"));
    EXPECT_EQ(ValorPorExtenso(Currency::fromString(QStringLiteral("0.02")), true, MoedaDolares()),
              QStringLiteral("Dois cents"));
}

TEST(ValorPorExtenso, RefusesAmountsOutsideItsLayout)
{
    // Amounts have at most twelve whole digits, four groups of three: 999999999999.99 in the table
    // above is still written, one trillion here throws. A negative amount throws too instead of
    // losing its sign.
    EXPECT_THROW(ValorPorExtenso(Currency::fromString(QStringLiteral("-1")), true), ConversionError);
    EXPECT_THROW(ValorPorExtenso(Currency::fromString(QStringLiteral("1000000000000")), true), ConversionError);
}

} // namespace

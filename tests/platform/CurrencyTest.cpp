/*
 * Checks an amount kept as a whole number of ten-thousandths in 64 bits: how it is read from text
 * and database values, and how it is written out. Writing with two decimals rounds half away from
 * zero, while units() and toDecimalString() give the four decimals unrounded. Text typed with more
 * precision than that is refused, but the same excess in a database value is rounded.
 */
#include "platform/Currency.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <limits>

namespace {

struct Formato {
    const char *entrada;
    const char *brasileiro;
    const char *simples;
};

TEST(Currency, FormatsInBrazilianAndPlainForms)
{
    // The sign does not change the rounding: 0.005 gives 0.01 and -0.005 gives -0.01. In 999.995
    // the carry reaches a new thousands group, and in -123456 no dot may follow the minus. A comma
    // is also read as the decimal mark.
    const Formato casos[] = {
        {"1234567.8", "1.234.567,80", "1234567.80"},
        {"-15.5", "-15,50", "-15.50"},
        {"0.004", "0,00", "0.00"},
        {"0.005", "0,01", "0.01"},
        {"-0.005", "-0,01", "-0.01"},
        {"999.995", "1.000,00", "1000.00"},
        {"12", "12,00", "12.00"},
        {"100", "100,00", "100.00"},
        {"1000", "1.000,00", "1000.00"},
        {"0,5", "0,50", "0.50"},
        {"92233720368547.5807", "92.233.720.368.547,58", "92233720368547.58"},
        {"-1234", "-1.234,00", "-1234.00"},
        {"-123456", "-123.456,00", "-123456.00"},
        {"0", "0,00", "0.00"},
    };
    for (const Formato &c : casos) {
        const Currency v = Currency::fromString(QString::fromUtf8(c.entrada));
        EXPECT_EQ(v.formatBr().toStdString(), c.brasileiro) << c.entrada;
        EXPECT_EQ(v.formatPlain().toStdString(), c.simples) << c.entrada;
        char16_t buffer[32];
        // The text is copied out with toString() while the buffer it was written to still exists.
        EXPECT_EQ(v.formatPlain(buffer).toString().toStdString(), c.simples) << c.entrada;
    }
    // The widest amounts fill the buffer's form without passing its end.
    for (const Currency v : {Currency::fromUnits(std::numeric_limits<std::int64_t>::max() - 50),
                             Currency::fromUnits(std::numeric_limits<std::int64_t>::min() + 51)}) {
        // Both values end in .5757 and round to .58. Adding the half cent, 50 units, to the first
        // gives exactly the largest 64-bit number; one unit more would overflow.
        char16_t buffer[32];
        EXPECT_EQ(v.formatPlain(buffer).toString(), QString::fromUtf16(v.units() > 0 ? u"922337203685477.58" : u"-922337203685477.58"));
    }
}

TEST(Currency, KeepsFourDecimalsExactly)
{
    const Currency v = Currency::fromString(QStringLiteral("12345678901234.5678"));
    // Eighteen digits are more than a double can hold exactly, so a detour through one would show
    // here.
    EXPECT_EQ(v.units(), 123456789012345678LL);
    EXPECT_EQ(v.toDecimalString(), QStringLiteral("12345678901234.5678"));
    EXPECT_EQ((Currency::fromString("0.1") + Currency::fromString("0.2")), Currency::fromString("0.3"));
    // The whole part is zero and has no sign of its own, so the minus must come from the units,
    // here -40.
    EXPECT_EQ(Currency::fromString("-0.0040").toDecimalString(), QStringLiteral("-0.0040"));
    EXPECT_EQ(Currency().toDecimalString(), QStringLiteral("0.0000"));
    EXPECT_EQ(Currency::fromString("-12.5").toDecimalString(), QStringLiteral("-12.5000"));
    EXPECT_EQ(Currency::fromInteger(7).toDecimalString(), QStringLiteral("7.0000"));
    // 100050 units are 1000.5 cents, rounded up to 1001.
    EXPECT_EQ(Currency::fromString("10.005").cents(), 1001);
}

TEST(Currency, RefusesTextThatIsNotAnAmount)
{
    for (const char *ruim : {"", "abc", "1.2.3", "1.23456", "--1", "1e5", "."})
        EXPECT_THROW(Currency::fromString(QString::fromUtf8(ruim)), ConversionError) << ruim;
    // A fifth decimal is accepted when it is zero, because nothing is lost; 1.23456 above is
    // refused.
    EXPECT_NO_THROW(Currency::fromString("1.23450"));
}

TEST(Currency, ReadsDatabaseValues)
{
    // A null from the database counts as zero, where an empty text given to fromString is an
    // error.
    EXPECT_TRUE(Currency::fromVariant(QVariant()).isZero());
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("1234.5000"))), Currency::fromString("1234.5"));
    // The integer is a count of whole amounts, not of units.
    EXPECT_EQ(Currency::fromVariant(QVariant(qint64(7))), Currency::fromInteger(7));
    // The driver's double-derived text of a four-decimal value.
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("0.29000000000000004"))), Currency::fromString("0.29"));
    // Rounding to four decimals is needed here: cutting off would give 1234567.8899.
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("1234567.8899999999"))), Currency::fromString("1234567.89"));
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("-4.3499999999999996"))), Currency::fromString("-4.35"));
}

} // namespace

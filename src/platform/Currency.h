#pragma once
// Exact money: a 64-bit count of ten-thousandths, the currency semantics of the
// suite's NUMERIC(18,4)-style columns. Never passes through floating point.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) { Currency c; c.m_units = units; return c; }
    static constexpr Currency fromInteger(std::int64_t whole) { return fromUnits(whole * Scale); }
    // Decimal text with "." (or "," ) as decimal point, optional sign, at most four
    // decimals ("1234.5", "-0,0040"). Throws ConversionError on anything else.
    static Currency fromString(const QString &text);
    // A database value: null and empty give zero; numbers arrive as decimal text
    // (high-precision queries) or as integers.
    static Currency fromVariant(const QVariant &value);

    constexpr std::int64_t units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }

    // Rounded to two decimals, half away from zero (units stay ten-thousandths).
    Currency roundedToCents() const;
    // Whole cents after rounding: the "times 100" form of the returns.
    std::int64_t cents() const;

    // "1234.5000": the form bound to database parameters.
    QString toDecimalString() const;
    // "#,##0.00" in the Brazilian format: "1.234.567,80", "-15,50", "0,00".
    QString formatBr() const;
    // The return files' form: two decimals, "." as point, no grouping: "1234567.80".
    QString formatPlain() const;
    // The same written into buffer, without building a text: a view of buffer.
    QStringView formatPlain(char16_t (&buffer)[32]) const;

    constexpr Currency operator-() const { return fromUnits(-m_units); }
    constexpr Currency &operator+=(Currency o) { m_units += o.m_units; return *this; }
    constexpr Currency &operator-=(Currency o) { m_units -= o.m_units; return *this; }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
    friend constexpr Currency operator*(Currency a, std::int64_t k) { return fromUnits(a.m_units * k); }
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    std::int64_t m_units = 0;
};

Q_DECLARE_METATYPE(Currency)

/*
 * Parses amounts into a 64-bit count of ten-thousandths and writes them back as text. Database
 * values enter through fromVariant(), which hands text and floating values on to fromString(),
 * where form and range are checked. Of the output forms, toDecimalString() keeps all four
 * decimals, while formatBr() and formatPlain() round through cents(). Digits are written from the
 * end of a fixed buffer towards its start, so the decimals come first and the sign last.
 */
#include "Currency.h"

#include "Errors.h"

#include <cstdint>
#include <iterator>
#include <limits>

Currency Currency::fromString(const QString &input)
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(input));
    int pos = 0;
    bool negative = false;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        pos = 1;
    }
    // 128 bits leave room to scale before the exact range test. The test inside the loop is
    // looser, one whole unit above the limit, and only keeps a long run of digits from growing
    // without bound.
    __int128 whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; pos < text.size(); ++pos) {
        const QChar ch = text[pos];
        if (ch == u'.' || ch == u',') {
            if (seenPoint)
                throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(input));
            seenPoint = true;
            continue;
        }
        if (!ch.isDigit() || ch.unicode() > '9')
            throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(input));
        seenDigit = true;
        const int digit = ch.unicode() - '0';
        if (seenPoint) {
            // Beyond the fourth decimal only zeros are accepted, since dropping them loses
            // nothing: "1.50000" passes, "1.00001" throws.
            if (fractionDigits == 4) {
                if (digit != 0)
                    throw ConversionError(QStringLiteral("'%1' tem mais de quatro decimais").arg(input));
                continue;
            }
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else {
            whole = whole * 10 + digit;
            if (whole > std::numeric_limits<std::int64_t>::max() / Scale + 1)
                throw ConversionError(QStringLiteral("'%1' excede o limite de valor").arg(input));
        }
    }
    if (!seenDigit)
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(input));
    // Pads the decimals to ten-thousandths: "1234.5" leaves fraction 5 with one digit, which
    // becomes 5000, and the units are 12345000.
    for (int i = fractionDigits; i < 4; ++i)
        fraction *= 10;
    const __int128 units = whole * Scale + fraction;
    // The same limit holds for both signs, so the largest magnitude is 922337203685477.5807 and
    // the negation below cannot overflow.
    if (units > std::numeric_limits<std::int64_t>::max())
        throw ConversionError(QStringLiteral("'%1' excede o limite de valor").arg(input));
    return fromUnits(negative ? -static_cast<std::int64_t>(units) : static_cast<std::int64_t>(units));
}

Currency Currency::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return fromInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Only reached by queries not in high-precision mode; go through the
        // shortest decimal text so 0.1 stays 0.1.
        return fromString(QString::number(value.toDouble(), 'f', 4));
    default:
        break;
    }
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>();
    QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    if (text.contains(u'e') || text.contains(u'E'))
        return fromString(QString::number(text.toDouble(), 'f', 4));
    // The Firebird driver hands scaled NUMERIC values over as the shortest
    // text of a double ("0.29000000000000004"); the stored value has four
    // decimals, so rounding there gives it back exactly for amounts below
    // one hundred billion.
    const qsizetype point = text.indexOf(u'.');
    // Cuts after four decimals and lets the fifth decide: "0.28999999999999998" gives 0.2899, then
    // the 9 adds one unit for 0.2900. The sign is read from the text because "-0.00006" is cut to
    // zero, which has none, yet must become -0.0001.
    if (point >= 0 && text.size() - point - 1 > 4) {
        const bool negative = text.startsWith(u'-');
        const Currency truncated = fromString(text.left(point + 5));
        const QChar next = text[point + 5];
        if (next >= u'5' && next <= u'9')
            return truncated + fromUnits(negative ? -1 : 1);
        return truncated;
    }
    return fromString(text);
}

Currency Currency::roundedToCents() const
{
    constexpr std::int64_t step = Scale / 100;
    // Integer division drops the remainder, so half a step is added to the magnitude and the sign
    // put back: 12350 units become 12400 and -12350 become -12400, while 12349 become 12300.
    const std::int64_t magnitude = m_units < 0 ? -m_units : m_units;
    std::int64_t rounded = (magnitude + step / 2) / step * step;
    return fromUnits(m_units < 0 ? -rounded : rounded);
}

std::int64_t Currency::cents() const
{
    return roundedToCents().m_units / (Scale / 100);
}

namespace {

// Writes the decimal digits of n backwards from end, at least minimum of them
// (zeros in front), a non-null separator between groups of three; returns
// where they begin.
char16_t *digitsBefore(char16_t *end, std::uint64_t n, int minimum, char16_t separator = 0)
{
    // The loop body runs before its test, so zero still yields a digit. A separator is written
    // only when another digit follows, so 123 gets none and 1234 becomes 1.234.
    int written = 0;
    do {
        if (separator && written > 0 && written % 3 == 0)
            *--end = separator;
        *--end = char16_t(u'0' + n % 10);
        n /= 10;
        ++written;
    } while (n > 0 || written < minimum);
    return end;
}

std::uint64_t magnitudeOf(std::int64_t v)
{
    // Negating as unsigned also covers the smallest 64-bit value, whose magnitude does not fit the
    // signed type.
    return v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v);
}

QString textOf(const char16_t *begin, const char16_t *end)
{
    return QString(reinterpret_cast<const QChar *>(begin), end - begin);
}

}

QString Currency::toDecimalString() const
{
    char16_t buffer[32];
    char16_t *const end = std::end(buffer);
    const std::uint64_t magnitude = magnitudeOf(m_units);
    // For -5 units this writes 0005, the point, 0 and then the minus: "-0.0005". The sign must
    // come from m_units, because a whole part of zero carries none.
    char16_t *p = digitsBefore(end, magnitude % Scale, 4);
    *--p = u'.';
    p = digitsBefore(p, magnitude / Scale, 1);
    if (m_units < 0)
        *--p = u'-';
    return textOf(p, end);
}

namespace {

// The cents with two decimals after point, grouped by thousands when asked,
// written at the end of buffer; returns where they begin.
char16_t *centsBefore(char16_t *end, std::int64_t cents, bool group, QChar thousands, QChar point)
{
    // The sign follows the rounded cents, not the original amount, so -0.0040 is written as zero
    // without a minus.
    const std::uint64_t magnitude = magnitudeOf(cents);
    char16_t *p = digitsBefore(end, magnitude % 100, 2);
    *--p = point.unicode();
    p = digitsBefore(p, magnitude / 100, 1, group ? thousands.unicode() : 0);
    if (cents < 0)
        *--p = u'-';
    return p;
}

}

QString Currency::formatBr() const
{
    char16_t buffer[48];
    return textOf(centsBefore(std::end(buffer), cents(), true, u'.', u','), std::end(buffer));
}

QString Currency::formatPlain() const
{
    char16_t buffer[32];
    return formatPlain(buffer).toString();
}

QStringView Currency::formatPlain(char16_t (&buffer)[32]) const
{
    // At most 17 digits, the point and the sign.
    const char16_t *const begin = centsBefore(std::end(buffer), cents(), false, u'.', u'.');
    // The text sits at the end of buffer, not at its start, and has no terminator. The view holds
    // only while buffer lives and is not written again.
    return QStringView(begin, std::end(buffer) - begin);
}

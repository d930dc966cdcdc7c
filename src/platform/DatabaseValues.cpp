/*
 * Converts between Qt values and what Firebird messages hold: WIN1252 text, scaled integers and
 * column descriptions. Decimals are handled as whole units with a number of decimals, so 12.50
 * with two decimals is 1250. Conversions that cannot be exact or do not fit are refused by a
 * return value, except that rescale rounds when decimals are dropped and an unknown character
 * throws.
 */
#include "DatabaseValues.h"

#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

namespace detail {

namespace {

const QString &untranslatable()
{
    static const QString text = QStringLiteral(
        "arithmetic exception, numeric overflow, or string truncation - Cannot transliterate character between "
        "character sets");
    return text;
}

// A character's WIN1252 byte; a character the code page lacks is refused.
inline char win1252Byte(char16_t c)
{
    // These ranges have the same number in Unicode and in WIN1252. The bytes 0x80 to 0x9F come
    // from the position in HighControls: index 5 gives 0x85.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto found = std::find(HighControls.begin(), HighControls.end(), c);
    if (found == HighControls.end())
        throw DatabaseError(untranslatable());
    return char(0x80 + (found - HighControls.begin()));
}

// Appends text in WIN1252 to out; a character the code page lacks is refused.
void appendWin1252(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *p = out.data() + start;
    for (const QChar qc : text)
        *p++ = win1252Byte(qc.unicode());
}

}

// Returns the number of bytes written, or -1 if the text is longer than capacity, in which case
// out is untouched. Each UTF-16 unit gives one byte, so the lengths compare directly. No
// terminating zero is added. An unknown character throws, possibly after part of out has been
// written.
qsizetype encodeWin1252(QStringView text, char *out, unsigned capacity)
{
    if (text.size() > qsizetype(capacity))
        return -1;
    // Mostly plain ASCII: told and copied in two passes without a branch per character.
    const char16_t *const in = text.utf16();
    const qsizetype n = text.size();
    // The OR of all units stays below 0x80 only if each of them does, so one test afterwards
    // settles the whole text.
    char16_t bits = 0;
    for (qsizetype i = 0; i < n; ++i)
        bits |= in[i];
    if (bits < 0x80) {
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char(in[i]);
        return n;
    }
    char *p = out;
    for (const QChar qc : text)
        *p++ = win1252Byte(qc.unicode());
    return p - out;
}

QByteArray toWin1252(QStringView text)
{
    QByteArray out;
    appendWin1252(out, text);
    return out;
}

// Changes units from one number of decimals to another. Going down it rounds halves away from
// zero: 12345 from 3 to 2 decimals leaves 1234 and remainder 5, giving 1235, and -12345 gives
// -1235. Going up it returns false, with out unchanged, if the result would not fit.
bool rescale(qint64 units, int from, int to, qint64 &out)
{
    if (to == from) {
        out = units;
        return true;
    }
    if (to < from) {
        const qint64 divisor = power10(from - to);
        qint64 q = units / divisor;
        const qint64 r = units % divisor;
        if ((r < 0 ? -r : r) * 2 >= divisor)
            q += units < 0 ? -1 : 1;
        out = q;
        return true;
    }
    const qint64 factor = power10(to - from);
    // The limits are divided instead of multiplying the units, so the test itself cannot overflow.
    // For two more decimals the factor is 100 and the largest units allowed are 92233720368547758.
    if (to - from > 18 || units > std::numeric_limits<qint64>::max() / factor
        || units < std::numeric_limits<qint64>::min() / factor)
        return false;
    out = units * factor;
    return true;
}

QString outOfRange(const QVariant &value, const QString &column)
{
    return QStringLiteral("O valor %1 está fora da faixa da coluna %2: não foi gravado.")
        .arg(value.typeId() == qMetaTypeId<Currency>() ? value.value<Currency>().toDecimalString() : value.toString(),
             column);
}

// The type must be the variant's own type id, because the stored data is cast by it without a
// check. An empty but non-null string is not null, whereas an invalid date or time counts as null.
bool isNullValue(const QVariant &v, int type)
{
    // A variant of a value type is null only when made null (QVariant::isNull).
    const bool madeNull = v.data_ptr().is_null;
    switch (type) {
    case QMetaType::UnknownType: return true;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::Bool: return madeNull;
    case QMetaType::QString: return madeNull || static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray: return madeNull || static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDate: return madeNull || !static_cast<const QDate *>(v.constData())->isValid();
    case QMetaType::QDateTime: return madeNull || !static_cast<const QDateTime *>(v.constData())->isValid();
    case QMetaType::QTime: return madeNull || !static_cast<const QTime *>(v.constData())->isValid();
    default: return type == currencyType() ? madeNull : v.isNull();
    }
}

bool isIntegerType(int type)
{
    switch (type) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Gives one Slot per field in message order, and an empty list when there is no metadata. Names
// are filled in only when aliases are asked for.
std::vector<Slot> describe(IMessageMetadata *meta, bool aliases)
{
    Status st;
    const unsigned n = meta ? meta->getCount(&st) : 0;
    st.check();
    std::vector<Slot> out(n);
    for (unsigned i = 0; i < n; ++i) {
        Slot &s = out[i];
        s.type = meta->getType(&st, i);
        s.scale = meta->getScale(&st, i);
        s.subType = meta->getSubType(&st, i);
        s.charSet = meta->getCharSet(&st, i);
        s.length = meta->getLength(&st, i);
        s.offset = meta->getOffset(&st, i);
        s.nullOffset = meta->getNullOffset(&st, i);
        s.nullable = meta->isNullable(&st, i);
        if (aliases) {
            const char *alias = meta->getAlias(&st, i);
            s.name = alias ? fromWin1252(alias, qsizetype(std::strlen(alias))) : QString();
        }
        st.check();
    }
    return out;
}

QMetaType columnType(const Slot &s)
{
    switch (s.type) {
    case SQL_TEXT:
    case SQL_VARYING: return QMetaType(isOctets(s) ? QMetaType::QByteArray : QMetaType::QString);
    case SQL_SHORT:
    // The engine stores a NUMERIC as an integer with a negative scale: with scale -2 the stored
    // 1250 means 12.50, hence Double. Scale 0 remains an integer.
    case SQL_LONG: return QMetaType(s.scale < 0 ? QMetaType::Double : QMetaType::Int);
    case SQL_INT64: return QMetaType(s.scale < 0 ? QMetaType::Double : QMetaType::LongLong);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QMetaType(QMetaType::Double);
    case SQL_TYPE_DATE: return QMetaType(QMetaType::QDate);
    case SQL_TYPE_TIME: return QMetaType(QMetaType::QTime);
    case SQL_TIMESTAMP: return QMetaType(QMetaType::QDateTime);
    case SQL_BLOB: return QMetaType(isTextBlob(s) ? QMetaType::QString : QMetaType::QByteArray);
    case SQL_BOOLEAN: return QMetaType(QMetaType::Bool);
    default: return QMetaType(QMetaType::QString);
    }
}

}

// Writes -12050 with 3 decimals as "-12.05": whole part 12, fraction 50, which is cut to 5 with
// two digits left to write. A fraction of zero gets no point at all.
QString decimalText(qint64 value, int decimals)
{
    if (decimals <= 0)
        return QString::number(value);
    // Written backwards into a buffer: the digits of the fraction without its
    // trailing zeros, the point, the whole part, the sign.
    char16_t buffer[48];
    char16_t *const end = buffer + sizeof buffer / sizeof buffer[0];
    char16_t *p = end;
    const bool negative = value < 0;
    // Negated as unsigned, since the lowest qint64 has no positive counterpart.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    const quint64 divisor = quint64(power10(decimals));
    quint64 whole = magnitude / divisor;
    quint64 fraction = magnitude % divisor;
    if (fraction != 0) {
        // Counts the places still to be written, so zeros right after the point are not lost when
        // the fraction is printed as a number.
        int digits = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        for (int i = 0; i < digits; ++i) {
            *--p = char16_t(u'0' + fraction % 10);
            fraction /= 10;
        }
        *--p = u'.';
    }
    // Runs at least once, so that a value below one starts with "0".
    do {
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), end - p);
}

// Reads "12.5" with 2 decimals as 125 and pads it to 1250. It accepts an optional sign, at least
// one digit, and a point only if digits follow; ".5", "5.", "1e3" and surrounding spaces give
// false. On false, out is left as it was.
bool plainDecimalScaled(QStringView text, int decimals, qint64 &out)
{
    constexpr qint64 Bound = 100000000000000LL;   // 10^14
    qsizetype i = 0;
    const qsizetype n = text.size();
    const bool negative = n > 0 && text[0] == u'-';
    if (n > 0 && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    qint64 units = 0;
    int whole = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, ++whole) {
        units = units * 10 + (text[i].unicode() - u'0');
        // Checked after every digit: units stay below the bound, so the next multiplication by ten
        // cannot overflow.
        if (units >= Bound)
            return false;
    }
    int fraction = 0;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, ++fraction) {
            // Surplus decimals are refused, not rounded, even when they are zeros: "1.250" with 2
            // decimals gives false.
            if (fraction >= decimals)
                return false;
            units = units * 10 + (text[i].unicode() - u'0');
            if (units >= Bound)
                return false;
        }
        if (fraction == 0)
            return false;
    }
    if (i != n || whole == 0)
        return false;
    for (; fraction < decimals; ++fraction) {
        units *= 10;
        if (units >= Bound)
            return false;
    }
    out = negative ? -units : units;
    return true;
}

}

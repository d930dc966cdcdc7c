#pragma once
// Values between the client library's messages and the suite's types: the
// connection's WIN1252 text, dates, scaled numbers, the columns of a message.
// Internal to src/platform.
#include "FirebirdClient.h"

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QTime>
#include <QVariant>
#include <array>
#include <vector>

namespace platform::detail {

// The connection speaks WIN1252; these tables convert its bytes exactly (the
// five bytes the code page leaves undefined stand for the same code points).
inline constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline void decodeWin1252(const char *bytes, qsizetype size, char16_t *out)
{
    // Mostly bytes that stand for themselves: widened in one pass without a
    // look-up, the few of 0x80-0x9F put right after.
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    unsigned char controls = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = in[i];
        out[i] = char16_t(c);
        controls |= (c & 0xE0) == 0x80;
    }
    if (!controls)
        return;
    for (qsizetype i = 0; i < size; ++i)
        if (in[i] >= 0x80 && in[i] < 0xA0)
            out[i] = HighControls[in[i] - 0x80];
}

inline QString fromWin1252(const char *bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    decodeWin1252(bytes, size, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

// Writes text in WIN1252 into out (at most capacity bytes); its size, or -1
// when it does not fit. A character the code page lacks is refused.
qsizetype encodeWin1252(QStringView text, char *out, unsigned capacity);

QByteArray toWin1252(QStringView text);

inline constexpr int DaysBeforeFirebirdEpoch = 2400001;   // Julian day of 1858-11-17

inline ISC_DATE encodeDate(const QDate &d) { return ISC_DATE(d.toJulianDay() - DaysBeforeFirebirdEpoch); }
inline QDate decodeDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + DaysBeforeFirebirdEpoch); }
inline ISC_TIME encodeTime(const QTime &t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }
inline QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }

constexpr qint64 power10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// units (scaled by 10^from) rescaled to 10^to, rounding half away from zero;
// false when it does not fit.
bool rescale(qint64 units, int from, int to, qint64 &out);

QString outOfRange(const QVariant &value, const QString &column);

inline int currencyType()
{
    static const int type = qMetaTypeId<Currency>();
    return type;
}

// The Currency a variant of that type holds.
inline const Currency &currencyOf(const QVariant &v) { return *static_cast<const Currency *>(v.constData()); }

// Whether a value of the variant's type (v.typeId()) binds a NULL: a null
// variant, a null text or bytes, an invalid date or time.
bool isNullValue(const QVariant &v, int type);

bool isIntegerType(int type);

// One column of a message (a parameter or an output column) as described.
struct Slot {
    unsigned type = 0;
    int scale = 0;
    int subType = 0;
    unsigned charSet = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    bool nullable = true;
    QString name;   // for messages: the column or alias
};

std::vector<Slot> describe(IMessageMetadata *meta, bool aliases);

inline bool isOctets(const Slot &s) { return (s.charSet & 0xFF) == 1; }

// The (scaled) integer a column of an integer type holds in the message;
// false for other types.
inline bool storedInteger(const Slot &s, const unsigned char *message, qint64 &n)
{
    const unsigned char *data = message + s.offset;
    switch (s.type) {
    case SQL_SHORT: n = *reinterpret_cast<const short *>(data); return true;
    case SQL_LONG: n = *reinterpret_cast<const ISC_LONG *>(data); return true;
    case SQL_INT64: n = *reinterpret_cast<const ISC_INT64 *>(data); return true;
    default: return false;
    }
}
inline bool isTextBlob(const Slot &s) { return s.type == SQL_BLOB && s.subType == 1; }

// The type of the values a column gives.
QMetaType columnType(const Slot &s);

}

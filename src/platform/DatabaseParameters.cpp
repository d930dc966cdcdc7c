/*
 * Finds the ":NAME" placeholders of a statement, rewrites them as the engine's "?" and carries
 * bound values into the binary input message. One scanner serves the functions that list, wrap or
 * replace names. Binding only stores values by upper-case name; the conversion to the type, scale
 * and character set of each parameter waits until bindInto, when the prepared statement has
 * described its slots. Values that do not fit are refused with an error and not cut. Blobs are the
 * exception to plain copying: they are created in the running transaction and the message holds
 * their id.
 */
#include "DatabaseStatement.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// The parameters of a statement: its ":NAME" placeholders, the values bound
// to them and their place in the input message.
namespace platform {

namespace {
// Walks the statement text, handing each ":NAME" placeholder outside literals
// and comments to onName and every other piece of text to onText.
template <typename OnText, typename OnName>
void scanPlaceholders(const QString &sql, OnText onText, OnName onName)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A doubled quote inside a literal needs no care: 'a''b' is read as two literals side
            // by side. A literal left open runs to the end of the text.
            qsizetype j = sql.indexOf(c, i + 1);
            j = j < 0 ? n - 1 : j;
            onText(sql.mid(i, j - i + 1));
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            // The line break itself is left for the next round, which hands it on as ordinary
            // text.
            j = j < 0 ? n : j;
            onText(sql.mid(i, j - i));
            i = j;
            continue;
        }
        // A colon starts a name only before a letter or underscore, and not right behind a letter,
        // a digit or another colon. So "= :COD" has a placeholder, while "12:30" and "A:B" stay
        // text.
        if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')
            && (i == 0 || (!sql[i - 1].isLetterOrNumber() && sql[i - 1] != u':'))) {
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            onName(sql.mid(i + 1, j - i - 1));
            i = j;
            continue;
        }
        onText(QString(c));
        ++i;
    }
}
} // namespace

QStringList parameterNames(const QString &sql)
{
    QStringList names;
    scanPlaceholders(sql, [](const QString &) {}, [&](const QString &name) {
        // Compared with regard to case: ":cod" and ":COD" are both listed, in order of first
        // appearance.
        if (!names.contains(name))
            names << name;
    });
    return names;
}

QString wrapMoneyParameters(const QString &sql, const QStringList &names)
{
    QString out;
    scanPlaceholders(sql, [&](const QString &text) { out += text; }, [&](const QString &name) {
        // The names must be given in upper case, as only the placeholder's name is converted. The
        // inner cast makes the parameter a text, and the engine turns that text into the number.
        // With "VALOR" in names, ":valor" becomes CAST(CAST(:valor AS VARCHAR(32)) AS
        // NUMERIC(18,4)).
        if (names.contains(name.toUpper()))
            out += QStringLiteral("CAST(CAST(:%1 AS VARCHAR(32)) AS NUMERIC(18,4))").arg(name);
        else
            out += u':' + name;
    });
    return out;
}

namespace detail {

QString positionalText(const QString &sql, std::vector<QString> &names)
{
    QString out;
    out.reserve(sql.size());
    bool any = false;
    scanPlaceholders(sql, [&](const QString &text) { out += text; }, [&](const QString &name) {
        // One entry per occurrence, so that names[i] belongs to the i-th "?": "A = :X OR B = :x"
        // gives two marks and the names X, X.
        names.push_back(name.toUpper());
        out += u'?';
        any = true;
    });
    return any ? out : sql;
}

}

namespace {
// to = from; a value of the plain type to already holds is copied in place,
// without the variant's generic destroy and copy.
void assignValue(QVariant &to, const QVariant &from)
{
    const QVariant::Private &t = to.data_ptr();
    const QVariant::Private &f = from.data_ptr();
    // Writing in place needs a live value of exactly the same type. A null flag would not be
    // changed by it, and a value kept in a shared block may also belong to other variants, so
    // those cases take the ordinary assignment.
    if (t.packedType == f.packedType && !t.is_null && !f.is_null && !t.is_shared && !f.is_shared) {
        void *place = const_cast<void *>(to.constData());
        switch (from.typeId()) {
        case QMetaType::QString:
            *static_cast<QString *>(place) = *static_cast<const QString *>(from.constData());
            return;
        case QMetaType::Int: *static_cast<int *>(place) = *static_cast<const int *>(from.constData()); return;
        case QMetaType::LongLong:
            *static_cast<qlonglong *>(place) = *static_cast<const qlonglong *>(from.constData());
            return;
        case QMetaType::Double: *static_cast<double *>(place) = *static_cast<const double *>(from.constData()); return;
        case QMetaType::QDate: *static_cast<QDate *>(place) = *static_cast<const QDate *>(from.constData()); return;
        default: break;
        }
    }
    to = from;
}
} // namespace

Query &Query::bind(const QString &name, const QVariant &value)
{
    // ":COD" and "COD" bind the same parameter.
    const QStringView key = !name.isEmpty() && name.front() == u':' ? QStringView(name).mid(1) : QStringView(name);
    auto &values = d->values;
    // A statement run again binds its names in the same order: the entry after
    // the last one bound is tried first. Names mostly come as bound before.
    const auto found = [&](std::size_t i) {
        const QString &bound = values[i].name;
        return sameStorage(bound, key) || bound == key
            || QStringView(bound).compare(key, Qt::CaseInsensitive) == 0;
    };
    // Here values.size() stands for "not found", and the search runs only in that case. With A, B,
    // C bound and nextBind at 1, binding C misses B, finds C at index 2 and leaves nextBind at 3.
    std::size_t i = d->nextBind < values.size() && found(d->nextBind) ? d->nextBind : values.size();
    for (std::size_t j = 0; i == values.size() && j < values.size(); ++j)
        if (found(j))
            i = j;
    if (i == values.size()) {
        // A name given as the statement has it keeps its storage: found again
        // without comparing its characters.
        QString upper = key.toString().toUpper();
        values.push_back({upper == name ? name : std::move(upper), QVariant()});
        // The positions are kept per entry of values; a new entry makes them incomplete, and exec
        // builds them again. Binding a known name leaves them valid.
        d->positionsOf.clear();
    }
    assignValue(values[i].value, value);
    d->nextBind = i + 1;
    return *this;
}

Query &Query::bind(const QString &name, const Currency &value)
{
    return bind(name, QVariant::fromValue(value));
}

Query &Query::bind(const Params &params)
{
    auto &values = d->values;
    for (const auto &[name, value] : params) {
        // The usual case: the same names bound again in the same order.
        if (const std::size_t i = d->nextBind; i < values.size() && sameStorage(values[i].name, name)) {
            assignValue(values[i].value, value);
            d->nextBind = i + 1;
            continue;
        }
        bind(name, value);
    }
    return *this;
}

namespace {

[[noreturn]] void conversionError(const QVariant &value)
{
    throw DatabaseError(QStringLiteral("conversion error from string \"%1\"").arg(value.toString()));
}

qint64 integerOf(const QVariant &v)
{
    // Whole numbers come out directly and everything else goes through its text: " 12 " gives 12,
    // while "12.5" is refused and not rounded.
    if (qint64 n = 0; plainInteger(v, n))
        return n;
    if (isIntegerType(v.typeId()))
        return v.toLongLong();
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        conversionError(v);
    return n;
}

// A value for a column of the given scale, as a scaled integer.
qint64 scaledOf(const QVariant &v, const Slot &s, const QString &name)
{
    // The engine states decimals as a negative scale: -2 means two decimals.
    const int decimals = -s.scale;
    qint64 out = 0;
    if (v.typeId() == currencyType()) {
        // Currency counts ten-thousandths: 12.34 is 123400 units and becomes 1234 for a column of
        // two decimals.
        if (!rescale(currencyOf(v).units(), 4, decimals, out))
            throw DatabaseError(outOfRange(v, name), DatabaseError::Refusal::OutOfRange);
        return out;
    }
    qint64 n = 0;
    if (const bool plain = plainInteger(v, n); plain || isIntegerType(v.typeId())) {
        // n holds the number only when plainInteger accepted the value; other integer types are
        // converted here. 5 becomes 500 for two decimals.
        if (!rescale(plain ? n : v.toLongLong(), 0, decimals, out))
            throw DatabaseError(outOfRange(v, name), DatabaseError::Refusal::OutOfRange);
        return out;
    }
    // A plain decimal text is taken as it is written; other texts and
    // floating point go through a double, rounded to the scale.
    if (v.typeId() == QMetaType::QString && plainDecimalScaled(v.toString(), decimals, out))
        return out;
    bool ok = true;
    const double d = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float
                         ? v.toDouble()
                         : v.toString().trimmed().toDouble(&ok);
    if (!ok)
        conversionError(v);
    const double shifted = d * double(power10(decimals));
    // The bound lies a little below the largest 64-bit integer, about 9.223e18, so the rounding
    // below cannot overflow. Infinity and NaN are caught here too.
    if (!std::isfinite(shifted) || std::abs(shifted) >= 9.2e18)
        throw DatabaseError(outOfRange(v, name), DatabaseError::Refusal::OutOfRange);
    return qRound64(shifted);
}

QString slotName(const Prepared &p, std::size_t position)
{
    // Falls back to the position counted from one, so an error still points at a parameter.
    return position < p.paramNames.size() ? p.paramNames[position] : QString::number(position + 1);
}

} // namespace

void Query::State::bindInto(ITransaction *transaction)
{
    const Prepared &p = *prepared;
    // Every bound parameter's flag and value are written below, whole: the
    // message is laid out once for the statement and the names bound.
    if (!inputLaidOut || input.size() != p.inputLength) {
        // All parameters start as NULL, so one that was never bound is sent as NULL and not as
        // zero bytes.
        input.assign(p.inputLength, 0);
        for (const Slot &s : p.params)
            *reinterpret_cast<short *>(input.data() + s.nullOffset) = -1;
        inputLaidOut = true;
    }
    unsigned char *buffer = input.data();
    for (std::size_t v = 0; v < values.size(); ++v) {
        const QVariant &value = values[v].value;
        const int type = value.data_ptr().type().id();   // typeId(), inline
        const bool isNull = isNullValue(value, type);
        // A name used several times in the statement has several positions, and each gets the
        // value converted for its own slot.
        for (unsigned position : positionsOf[v]) {
            const Slot &s = p.params[position];
            unsigned char *data = buffer + s.offset;
            short &null = *reinterpret_cast<short *>(buffer + s.nullOffset);
            // A nullable parameter takes NULL; one that may not be null takes
            // the type's empty value, as the suite always had it.
            if (isNull && s.nullable) {
                null = -1;
                continue;
            }
            null = 0;
            // A blob is left out: it goes on to its own case below, which creates an empty one and
            // stores its id.
            if (isNull && s.type != SQL_BLOB) {
                // zero bytes: 0, '', the base date
                std::memset(data, 0, s.type == SQL_VARYING ? s.length + sizeof(ISC_USHORT) : s.length);
                continue;
            }
            // The parameter's name, for the messages.
            const auto name = [&] { return slotName(p, position); };
            switch (s.type) {
            case SQL_TEXT:
            case SQL_VARYING: {
                char *target = reinterpret_cast<char *>(s.type == SQL_VARYING ? data + sizeof(ISC_USHORT) : data);
                if (type == QMetaType::QString && !isOctets(s)) {
                    // Straight into the message, the usual case.
                    const QString &text = *static_cast<const QString *>(value.constData());
                    // The slot's length bounds the encoding; a negative size means the text did
                    // not fit, and the real length is worked out only for the message.
                    const qsizetype size = encodeWin1252(text, target, s.length);
                    if (size < 0)
                        throw DatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string "
                                                           "truncation - string right truncation - expected length "
                                                           "%1, actual %2")
                                                .arg(s.length).arg(toWin1252(text).size()));
                    // Varying text records its length in front and leaves the rest of the slot as
                    // it is; fixed text has no length, so old characters behind it must be
                    // overwritten with blanks.
                    if (s.type == SQL_VARYING)
                        *reinterpret_cast<ISC_USHORT *>(data) = ISC_USHORT(size);
                    else
                        std::memset(target + size, ' ', s.length - unsigned(size));
                    break;
                }
                QByteArray bytes;
                // Bytes for a binary column go in unconverted; a Currency is written as its
                // decimal text, and other values as text in the database's character set.
                if (isOctets(s) && type == QMetaType::QByteArray)
                    bytes = value.toByteArray();
                else if (type == currencyType())
                    bytes = currencyOf(value).toDecimalString().toLatin1();
                else
                    bytes = toWin1252(value.toString());
                // Checked before the copy: a longer value would run over the slots that follow in
                // the message.
                if (unsigned(bytes.size()) > s.length)
                    throw DatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation - "
                                                       "string right truncation - expected length %1, actual %2")
                                            .arg(s.length).arg(bytes.size()));
                if (s.type == SQL_VARYING) {
                    *reinterpret_cast<ISC_USHORT *>(data) = ISC_USHORT(bytes.size());
                    std::memcpy(data + sizeof(ISC_USHORT), bytes.constData(), size_t(bytes.size()));
                } else {
                    std::memcpy(data, bytes.constData(), size_t(bytes.size()));
                    std::memset(data + bytes.size(), ' ', s.length - unsigned(bytes.size()));
                }
                break;
            }
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64: {
                // A Currency needs scaledOf even for a column without decimals, as its units must
                // be brought down from ten-thousandths: 5 is held as 50000 and has to be stored as
                // 5.
                const qint64 n = s.scale < 0 ? scaledOf(value, s, name()) : type == currencyType()
                                                                              ? scaledOf(value, s, name())
                                                                              : integerOf(value);
                if (s.type == SQL_SHORT) {
                    // Tested before narrowing, since the cast would silently change the number:
                    // 40000 would end up as -25536 in a short.
                    if (n < std::numeric_limits<short>::min() || n > std::numeric_limits<short>::max())
                        throw DatabaseError(outOfRange(value, name()), DatabaseError::Refusal::OutOfRange);
                    *reinterpret_cast<short *>(data) = short(n);
                } else if (s.type == SQL_LONG) {
                    if (n < std::numeric_limits<ISC_LONG>::min() || n > std::numeric_limits<ISC_LONG>::max())
                        throw DatabaseError(outOfRange(value, name()), DatabaseError::Refusal::OutOfRange);
                    *reinterpret_cast<ISC_LONG *>(data) = ISC_LONG(n);
                } else {
                    *reinterpret_cast<ISC_INT64 *>(data) = n;
                }
                break;
            }
            case SQL_FLOAT:
                *reinterpret_cast<float *>(data) = type == currencyType()
                                                       ? float(currencyOf(value).units()) / 10000.0f
                                                       : value.toFloat();
                break;
            case SQL_DOUBLE:
            case SQL_D_FLOAT:
                *reinterpret_cast<double *>(data) = type == currencyType()
                                                        ? double(currencyOf(value).units()) / 10000.0
                                                        : value.toDouble();
                break;
            case SQL_TYPE_DATE: {
                // The time of a date and time is dropped here, as the date is in the time case
                // below.
                const QDate date = type == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
                if (!date.isValid())
                    conversionError(value);
                *reinterpret_cast<ISC_DATE *>(data) = encodeDate(date);
                break;
            }
            case SQL_TYPE_TIME: {
                const QTime time = type == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
                if (!time.isValid())
                    conversionError(value);
                *reinterpret_cast<ISC_TIME *>(data) = encodeTime(time);
                break;
            }
            case SQL_TIMESTAMP: {
                // A date without a time stands for the first moment of that day.
                const QDateTime when = type == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
                if (!when.isValid())
                    conversionError(value);
                auto *ts = reinterpret_cast<ISC_TIMESTAMP *>(data);
                ts->timestamp_date = encodeDate(when.date());
                ts->timestamp_time = encodeTime(when.time());
                break;
            }
            case SQL_BOOLEAN:
                *reinterpret_cast<FB_BOOLEAN *>(data) = value.toBool() ? FB_TRUE : FB_FALSE;
                break;
            case SQL_BLOB: {
                const QByteArray bytes = isNull ? QByteArray()
                                         : type == QMetaType::QByteArray ? value.toByteArray()
                                                                                   : toWin1252(value.toString());
                Status st;
                ISC_QUAD id{};
                // Created in the transaction the statement runs in, because the id written to the
                // message means something only there until the row is stored.
                IBlob *blob = db->m_conn->attachment->createBlob(&st, transaction, &id, 0, nullptr);
                st.check();
                constexpr qsizetype Segment = 32768;
                // The engine takes a limited size per segment, so the content goes in pieces:
                // 70000 bytes are sent as 32768, 32768 and 4464. Empty content sends none and
                // leaves an empty blob.
                for (qsizetype at = 0; at < bytes.size() && !st.failed(); at += Segment)
                    blob->putSegment(&st, unsigned(std::min(Segment, bytes.size() - at)), bytes.constData() + at);
                if (st.failed()) {
                    // The text is copied before the half-written blob is cancelled, and the cancel
                    // has its own status, so the first failure is the one reported.
                    const QString text = st.text();
                    Status cancel;
                    blob->cancel(&cancel);
                    throw DatabaseError(text);
                }
                blob->close(&st);
                st.check();
                *reinterpret_cast<ISC_QUAD *>(data) = id;
                break;
            }
            // Such a parameter has a null flag and no data; the flag was set above.
            case SQL_NULL:
                break;
            default:
                throw DatabaseError(QStringLiteral("Tipo de parâmetro %1 não suportado").arg(s.type));
            }
        }
    }
}

}

#include "Database.h"

#include "DatabaseServices.h"
#include "EngineRoot.h"
#include "Errors.h"
#include "IniFile.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlField>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

#include <firebird/Interface.h>
#include <iberror.h>

namespace platform {

using namespace Firebird;

ConnectionSettings ConnectionSettings::fromIni(const IniFile &ini, const QString &section)
{
    ConnectionSettings s;
    s.driverName = ini.value(section, QStringLiteral("DriverName"));
    s.database = ini.value(section, QStringLiteral("Database"));
    s.userName = ini.value(section, QStringLiteral("User_Name"));
    s.password = ini.value(section, QStringLiteral("Password"));
    return s;
}

bool ConnectionSettings::isRemote() const
{
    // host:path or host/port:path; a path starting with "/" is local.
    static const QRegularExpression remote(QStringLiteral("^[^/\\\\:]{2,}(/\\d+)?:"));
    return remote.match(database).hasMatch();
}

ConnectionSettings ConnectionSettings::otherDatabase(const QString &path, const QString &user, const QString &pass) const
{
    ConnectionSettings s = *this;
    s.database = path;
    s.userName = user;
    s.password = pass;
    s.readOnly = false;
    s.readCommitted = false;
    return s;
}

// The refusal a status vector of the engine tells: a key or check refusal as
// soon as it appears, else the most precise conflict (an update conflict is
// reported under a deadlock).
DatabaseError::Refusal refusalOfStatus(const intptr_t *status)
{
    using R = DatabaseError::Refusal;
    R found = R::Other;
    const intptr_t *v = status;
    while (v && *v != isc_arg_end) {
        if (v[0] == isc_arg_gds) {
            switch (v[1]) {
            case isc_foreign_key: return R::ForeignKey;
            case isc_unique_key_violation:
            case isc_no_dup: return R::UniqueKey;
            case isc_check_constraint: return R::Check;
            case isc_deadlock: found = found == R::Other ? R::Deadlock : found; break;
            case isc_update_conflict: found = R::UpdateConflict; break;
            case isc_lock_conflict:
            case isc_lock_timeout: found = R::LockConflict; break;
            default: break;
            }
        }
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    return found;
}

// ---------------------------------------------------------------- client

namespace {

IMaster *master()
{
    static IMaster *const m = [] {
        prepareEmbeddedEngine();
        return fb_get_master_interface();
    }();
    return m;
}

IProvider *provider()
{
    static IProvider *const p = master()->getDispatcher();
    return p;
}

// Texts of the engine's messages: UTF-8 when they are, else the connection's WIN1252.
QString messageText(const char *bytes);

// Set once the thread's pool below is gone (a call made while the thread
// ends gets and frees a status of its own).
thread_local bool statusPoolGone = false;

// The thread's status objects, kept for its next calls: the library
// allocates each one it hands out.
class StatusPool {
public:
    StatusPool() = default;
    StatusPool(const StatusPool &) = delete;
    StatusPool &operator=(const StatusPool &) = delete;
    ~StatusPool()
    {
        statusPoolGone = true;
        for (IStatus *s : m_free)
            s->dispose();
    }
    IStatus *take()
    {
        if (m_free.empty())
            return master()->getStatus();
        IStatus *s = m_free.back();
        m_free.pop_back();
        return s;
    }
    void give(IStatus *s) { m_free.push_back(s); }

private:
    std::vector<IStatus *> m_free;
};

thread_local StatusPool statusPool;

IStatus *takeStatus() { return statusPoolGone ? master()->getStatus() : statusPool.take(); }

void giveStatus(IStatus *s)
{
    if (statusPoolGone)
        s->dispose();
    else
        statusPool.give(s);
}

// The status of one call into the client library.
class Status {
public:
    Status() : m_status(takeStatus()), m_wrapper(m_status) {}
    ~Status()
    {
        m_wrapper.init();   // a failure's vector is cleared before the next use
        giveStatus(m_status);
    }
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    CheckStatusWrapper *operator&() { return &m_wrapper; }
    bool failed() const { return (m_wrapper.getState() & IStatus::STATE_ERRORS) != 0; }
    void clear() { m_wrapper.init(); }
    // The engine's own text, its lines joined as the suite's messages show them.
    QString text() const
    {
        QString message;
        const ISC_STATUS *vector = reinterpret_cast<const ISC_STATUS *>(m_wrapper.getErrors());
        char buffer[1024];
        while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
            if (!message.isEmpty())
                message += QStringLiteral(" - ");
            message += messageText(buffer);
        }
        return message;
    }
    DatabaseError::Refusal refusal() const { return refusalOfStatus(m_wrapper.getErrors()); }
    // True when the failure's status vector holds the error code.
    bool hasCode(ISC_STATUS code) const
    {
        const intptr_t *v = m_wrapper.getErrors();
        while (v && *v != isc_arg_end) {
            if (v[0] == isc_arg_gds && v[1] == code)
                return true;
            v += v[0] == isc_arg_cstring ? 3 : 2;
        }
        return false;
    }
    // Throws the failure, if any.
    void check() const
    {
        if (failed())
            throw DatabaseError(text(), refusal());
    }
    void checkPrefixed(const QString &prefix) const
    {
        if (failed())
            throw DatabaseError(prefix + text(), refusal());
    }

private:
    IStatus *m_status;
    CheckStatusWrapper m_wrapper;
};

QString messageText(const char *bytes)
{
    const QByteArray raw(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(raw);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    return ansi(raw);
}

// ---------------------------------------------------------------- WIN1252

// The connection speaks WIN1252; these tables convert its bytes exactly (the
// five bytes the code page leaves undefined stand for the same code points).
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void decodeWin1252(const char *bytes, qsizetype size, char16_t *out)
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

QString fromWin1252(const char *bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    decodeWin1252(bytes, size, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

const QString &untranslatable()
{
    static const QString text = QStringLiteral(
        "arithmetic exception, numeric overflow, or string truncation - Cannot transliterate character between "
        "character sets");
    return text;
}

// Appends text in WIN1252 to out; a character the code page lacks is refused.
void appendWin1252(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *p = out.data() + start;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *p++ = char(c);
            continue;
        }
        const auto found = std::find(HighControls.begin(), HighControls.end(), c);
        if (found == HighControls.end())
            throw DatabaseError(untranslatable());
        *p++ = char(0x80 + (found - HighControls.begin()));
    }
}

// Writes text in WIN1252 into out (at most capacity bytes); its size, or -1
// when it does not fit. A character the code page lacks is refused.
qsizetype encodeWin1252(QStringView text, char *out, unsigned capacity)
{
    if (text.size() > qsizetype(capacity))
        return -1;
    // Mostly plain ASCII: told and copied in two passes without a branch per character.
    const char16_t *const in = text.utf16();
    const qsizetype n = text.size();
    char16_t bits = 0;
    for (qsizetype i = 0; i < n; ++i)
        bits |= in[i];
    if (bits < 0x80) {
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char(in[i]);
        return n;
    }
    char *p = out;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *p++ = char(c);
            continue;
        }
        const auto found = std::find(HighControls.begin(), HighControls.end(), c);
        if (found == HighControls.end())
            throw DatabaseError(untranslatable());
        *p++ = char(0x80 + (found - HighControls.begin()));
    }
    return p - out;
}

QByteArray toWin1252(QStringView text)
{
    QByteArray out;
    appendWin1252(out, text);
    return out;
}

// ---------------------------------------------------------------- values

constexpr int DaysBeforeFirebirdEpoch = 2400001;   // Julian day of 1858-11-17

ISC_DATE encodeDate(const QDate &d) { return ISC_DATE(d.toJulianDay() - DaysBeforeFirebirdEpoch); }
QDate decodeDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + DaysBeforeFirebirdEpoch); }
ISC_TIME encodeTime(const QTime &t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }

constexpr qint64 power10(int n)
{
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// units (scaled by 10^from) rescaled to 10^to, rounding half away from zero;
// false when it does not fit.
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
    if (to - from > 18 || units > std::numeric_limits<qint64>::max() / factor
        || units < std::numeric_limits<qint64>::min() / factor)
        return false;
    out = units * factor;
    return true;
}

} // namespace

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
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    const quint64 divisor = quint64(power10(decimals));
    quint64 whole = magnitude / divisor;
    quint64 fraction = magnitude % divisor;
    if (fraction != 0) {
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
    do {
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar *>(p), end - p);
}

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
        if (units >= Bound)
            return false;
    }
    int fraction = 0;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, ++fraction) {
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

namespace {

QString outOfRange(const QVariant &value, const QString &column)
{
    return QStringLiteral("O valor %1 está fora da faixa da coluna %2: não foi gravado.")
        .arg(value.typeId() == qMetaTypeId<Currency>() ? value.value<Currency>().toDecimalString() : value.toString(),
             column);
}

int currencyType()
{
    static const int type = qMetaTypeId<Currency>();
    return type;
}

// The Currency a variant of that type holds.
const Currency &currencyOf(const QVariant &v) { return *static_cast<const Currency *>(v.constData()); }

// Whether a value of the variant's type (v.typeId()) binds a NULL: a null
// variant, a null text or bytes, an invalid date or time.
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

bool isOctets(const Slot &s) { return (s.charSet & 0xFF) == 1; }

// The (scaled) integer a column of an integer type holds in the message;
// false for other types.
bool storedInteger(const Slot &s, const unsigned char *message, qint64 &n)
{
    const unsigned char *data = message + s.offset;
    switch (s.type) {
    case SQL_SHORT: n = *reinterpret_cast<const short *>(data); return true;
    case SQL_LONG: n = *reinterpret_cast<const ISC_LONG *>(data); return true;
    case SQL_INT64: n = *reinterpret_cast<const ISC_INT64 *>(data); return true;
    default: return false;
    }
}
bool isTextBlob(const Slot &s) { return s.type == SQL_BLOB && s.subType == 1; }

// The type of the values a column gives.
QMetaType columnType(const Slot &s)
{
    switch (s.type) {
    case SQL_TEXT:
    case SQL_VARYING: return QMetaType(isOctets(s) ? QMetaType::QByteArray : QMetaType::QString);
    case SQL_SHORT:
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

} // namespace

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
            qsizetype j = sql.indexOf(c, i + 1);
            j = j < 0 ? n - 1 : j;
            onText(sql.mid(i, j - i + 1));
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            j = j < 0 ? n : j;
            onText(sql.mid(i, j - i));
            i = j;
            continue;
        }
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
        if (!names.contains(name))
            names << name;
    });
    return names;
}

QString wrapMoneyParameters(const QString &sql, const QStringList &names)
{
    QString out;
    scanPlaceholders(sql, [&](const QString &text) { out += text; }, [&](const QString &name) {
        if (names.contains(name.toUpper()))
            out += QStringLiteral("CAST(CAST(:%1 AS VARCHAR(32)) AS NUMERIC(18,4))").arg(name);
        else
            out += u':' + name;
    });
    return out;
}



// ---------------------------------------------------------------- statements

namespace {

// A statement prepared and described once, kept by its connection for the
// next query of the same text.
struct Prepared {
    QString sql;
    IStatement *statement = nullptr;
    IMessageMetadata *input = nullptr;
    IMessageMetadata *output = nullptr;
    unsigned kind = 0;   // isc_info_sql_stmt_*
    std::vector<Slot> params;
    std::vector<QString> paramNames;   // per "?" of the text, the upper-cased name
    unsigned inputLength = 0;
    std::vector<Slot> columns;
    unsigned outputLength = 0;
    bool hasBlobColumns = false;
    QSqlRecord header;
    QHash<QString, int> fields;
    quint64 generation = 0;

    bool isSelect() const { return kind == isc_info_sql_stmt_select || kind == isc_info_sql_stmt_select_for_upd; }
    bool isSchema() const { return kind == isc_info_sql_stmt_ddl; }

    ~Prepared()
    {
        Status st;
        if (input)
            input->release();
        if (output)
            output->release();
        if (statement)
            statement->free(&st);
        if (st.failed() && statement)
            statement->release();
    }
};

// The text the engine gets: each ":NAME" becomes "?".
QString positionalText(const QString &sql, std::vector<QString> &names);

} // namespace

struct Database::Connection {
    IAttachment *attachment = nullptr;
    ITransaction *transaction = nullptr;   // the explicit one
    QHash<QString, std::vector<Prepared *>> idle;
    int idleCount = 0;
    quint64 generation = 1;
    qint64 prepared = 0;
    QSet<Query::State *> queries;   // alive on this connection
    bool readOnly = false;          // transactions begin read only
    bool readCommitted = false;     // and, read only, see what others commit

    ~Connection() { clear(); }
    void closeCursorsOf(ITransaction *t);
    void forgetIdle();
    void clear();
    Prepared *take(const QString &sql, ITransaction *transaction);
    void giveBack(Prepared *p);
    ITransaction *begin();
};

// What a Query (and its copies) holds.
struct Query::State {
    Database *db = nullptr;
    QString sql;
    Prepared *prepared = nullptr;
    struct BoundValue {
        QString name;
        QVariant value;
    };
    std::vector<BoundValue> values;
    std::size_t nextBind = 0;
    std::vector<std::vector<unsigned>> positionsOf;   // per bound value
    // The input message, laid out for the statement and the bound names:
    // zeros, and the null flag of every parameter no value is bound to.
    std::vector<unsigned char> input;
    bool inputLaidOut = false;
    std::vector<unsigned char> output;
    std::vector<QVariant> blobs;   // the current row's large objects, read with it
    IResultSet *cursor = nullptr;
    ITransaction *ownTransaction = nullptr;   // the statement's own, outside an explicit one
    ITransaction *cursorTransaction = nullptr;
    bool onRow = false;
    bool rowPending = false;   // an executed procedure's (or RETURNING) row, not yet read
    // The rows the last execution changed, asked of the engine only when
    // wanted (or before the transaction ends or the statement is freed).
    mutable int affected = -1;
    mutable bool countPending = false;
    std::shared_ptr<RowFeed> feed;
    const QVariantList *row = nullptr;
    mutable QHash<QString, int> feedFieldIndex;
    mutable QSqlRecord feedHeader;
    mutable bool feedDescribed = false;
    // The positions of the fields asked for by name, while the statement
    // stays the one prepared (made at the first request). A writer's rules
    // ask for some fifty names: slots enough that they seldom share one.
    using FieldMemo = TextMemo<int, 512>;
    mutable std::unique_ptr<FieldMemo> fieldMemo;

    const QHash<QString, int> &feedFields() const
    {
        if (!feedDescribed) {
            feedHeader = feed->header();
            for (int i = feedHeader.count() - 1; i >= 0; --i)
                feedFieldIndex.insert(feedHeader.fieldName(i).toUpper(), i);
            feedDescribed = true;
        }
        return feedFieldIndex;
    }

    ~State()
    {
        finish(true);
        release();
    }
    void settleCount() const
    {
        if (!countPending)
            return;
        countPending = false;
        affected = -1;
        if (prepared && prepared->statement) {
            Status st;
            const int n = int(prepared->statement->getAffectedRecords(&st));
            affected = st.failed() ? -1 : n;
        }
    }
    void release()
    {
        if (db && db->m_conn) {
            db->m_conn->queries.remove(this);
            if (prepared)
                db->m_conn->giveBack(prepared);
        } else {
            delete prepared;
        }
        prepared = nullptr;
        fieldMemo.reset();
    }
    // Closes the cursor and ends the statement's own transaction.
    void finish(bool quietly);
    // A statement not yet prepared is prepared in `transaction` when given,
    // else in the connection's.
    void prepare(ITransaction *transaction = nullptr);
    void bindInto(ITransaction *transaction);
    void readBlobs(ITransaction *transaction);
    QVariant column(int index) const;
    bool columnNull(int index) const;
    // The current fed row's value at index, read in place; null outside it.
    const QVariant *fed(int index) const
    {
        return feed && row && index >= 0 && index < row->size() ? &(*row)[index] : nullptr;
    }
    // The value at index: a fed row's in place, else one built into held.
    const QVariant &valueAt(int index, QVariant &held) const
    {
        if (const QVariant *v = fed(index))
            return *v;
        held = feed ? QVariant() : column(index);
        return held;
    }
    // Where a text column's characters stand in the current row.
    enum class TextKind { Other, Null, Text };
    TextKind textBytes(int index, const char *&bytes, qsizetype &size) const;
    const Prepared &described() const
    {
        if (!prepared)
            throw DatabaseError(QStringLiteral("A instrução não foi executada."));
        return *prepared;
    }
};

namespace {

QString positionalText(const QString &sql, std::vector<QString> &names)
{
    QString out;
    out.reserve(sql.size());
    bool any = false;
    scanPlaceholders(sql, [&](const QString &text) { out += text; }, [&](const QString &name) {
        names.push_back(name.toUpper());
        out += u'?';
        any = true;
    });
    return any ? out : sql;
}

} // namespace

void Database::Connection::forgetIdle()
{
    for (auto &list : idle)
        for (Prepared *p : list)
            delete p;
    idle.clear();
    idleCount = 0;
    ++generation;
}

void Database::Connection::clear()
{
    // Queries still alive lose their statements: a later use reports it.
    for (Query::State *q : std::as_const(queries)) {
        q->finish(true);
        q->settleCount();
        delete q->prepared;
        q->prepared = nullptr;
        q->fieldMemo.reset();
        q->db = nullptr;
    }
    queries.clear();
    forgetIdle();
    Status st;
    if (transaction) {
        transaction->rollback(&st);
        if (st.failed())
            transaction->release();
        transaction = nullptr;
    }
    if (attachment) {
        st.clear();
        attachment->detach(&st);
        if (st.failed())
            attachment->release();
        attachment = nullptr;
    }
}

ITransaction *Database::Connection::begin()
{
    Status st;
    // The engine's default parameters: snapshot, read-write, waiting on locks;
    // a read-only connection asks for a snapshot that only reads, or for the
    // latest committed version of each row it reads.
    static const unsigned char readOnlyTpb[] = {isc_tpb_version3, isc_tpb_concurrency, isc_tpb_wait, isc_tpb_read};
    static const unsigned char readCommittedTpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version,
                                                     isc_tpb_wait, isc_tpb_read};
    ITransaction *t = !readOnly        ? attachment->startTransaction(&st, 0, nullptr)
                      : readCommitted ? attachment->startTransaction(&st, sizeof readCommittedTpb, readCommittedTpb)
                                      : attachment->startTransaction(&st, sizeof readOnlyTpb, readOnlyTpb);
    st.check();
    return t;
}

Prepared *Database::Connection::take(const QString &sql, ITransaction *transaction)
{
    const auto found = idle.find(sql);
    if (found != idle.end() && !found->empty()) {
        Prepared *p = found->back();
        found->pop_back();
        --idleCount;
        return p;
    }
    auto p = std::make_unique<Prepared>();
    p->sql = sql;
    p->generation = generation;
    const QByteArray text = toWin1252(positionalText(sql, p->paramNames));
    Status st;
    ITransaction *own = transaction ? nullptr : begin();
    p->statement = attachment->prepare(&st, transaction ? transaction : own, 0, text.constData(), 3,
                                       IStatement::PREPARE_PREFETCH_METADATA);
    if (own) {
        Status end;
        own->commit(&end);
        if (end.failed())
            own->release();
    }
    st.check();
    ++prepared;
    p->kind = p->statement->getType(&st);
    st.check();
    p->input = p->statement->getInputMetadata(&st);
    st.check();
    p->output = p->statement->getOutputMetadata(&st);
    st.check();
    p->params = describe(p->input, false);
    p->inputLength = p->input->getMessageLength(&st);
    st.check();
    p->columns = describe(p->output, true);
    p->outputLength = p->output->getMessageLength(&st);
    st.check();
    if (p->params.size() != p->paramNames.size() && !p->paramNames.empty())
        throw DatabaseError(QStringLiteral("A instrução tem %1 parâmetros, não %2.")
                                .arg(p->params.size()).arg(p->paramNames.size()));
    for (int i = int(p->columns.size()) - 1; i >= 0; --i)   // the first of two equal names wins
        p->fields.insert(p->columns[size_t(i)].name.toUpper(), i);
    for (const Slot &c : p->columns) {
        QSqlField field(c.name, columnType(c));
        field.setRequiredStatus(c.nullable ? QSqlField::Optional : QSqlField::Required);
        field.setLength(int(c.length));
        field.setPrecision(-c.scale);
        p->header.append(field);
        p->hasBlobColumns = p->hasBlobColumns || c.type == SQL_BLOB;
    }
    return p.release();
}

void Database::Connection::giveBack(Prepared *p)
{
    // Statements are kept while a transaction lasts: another connection may
    // change the schema between transactions (a kept statement would go on
    // with the tables and triggers it was prepared with) or want a table that
    // a kept statement holds. A schema statement is not kept, nor one
    // prepared before the schema changed.
    if (!transaction || p->isSchema() || p->generation != generation) {
        delete p;
        return;
    }
    constexpr int MostKept = 2000;
    if (idleCount >= MostKept)
        forgetIdle();
    p->generation = generation;
    idle[p->sql].push_back(p);
    ++idleCount;
}

// ---------------------------------------------------------------- Query

Query::Query(Database &db, const QString &sql) : d(std::make_shared<State>())
{
    db.open();
    d->db = &db;
    d->sql = sql;
    db.m_conn->queries.insert(d.get());
}

Query::Query(Database &db, const std::shared_ptr<RowFeed> &feed) : d(std::make_shared<State>())
{
    d->db = &db;
    d->feed = std::shared_ptr<RowFeed>(feed.get(), [feed](RowFeed *f) { f->stop(); });
}

namespace {
// to = from; a value of the plain type to already holds is copied in place,
// without the variant's generic destroy and copy.
void assignValue(QVariant &to, const QVariant &from)
{
    const QVariant::Private &t = to.data_ptr();
    const QVariant::Private &f = from.data_ptr();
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
    const QStringView key = !name.isEmpty() && name.front() == u':' ? QStringView(name).mid(1) : QStringView(name);
    auto &values = d->values;
    // A statement run again binds its names in the same order: the entry after
    // the last one bound is tried first. Names mostly come as bound before.
    const auto found = [&](std::size_t i) {
        const QString &bound = values[i].name;
        return sameStorage(bound, key) || bound == key
            || QStringView(bound).compare(key, Qt::CaseInsensitive) == 0;
    };
    std::size_t i = d->nextBind < values.size() && found(d->nextBind) ? d->nextBind : values.size();
    for (std::size_t j = 0; i == values.size() && j < values.size(); ++j)
        if (found(j))
            i = j;
    if (i == values.size()) {
        // A name given as the statement has it keeps its storage: found again
        // without comparing its characters.
        QString upper = key.toString().toUpper();
        values.push_back({upper == name ? name : std::move(upper), QVariant()});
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

void Query::State::finish(bool quietly)
{
    if (!cursor && !ownTransaction) {
        onRow = false;
        rowPending = false;
        cursorTransaction = nullptr;
        return;
    }
    Status st;
    if (cursor) {
        cursor->close(&st);
        if (st.failed())
            cursor->release();
        cursor = nullptr;
    }
    onRow = false;
    rowPending = false;
    cursorTransaction = nullptr;
    if (ownTransaction) {
        st.clear();
        ownTransaction->commit(&st);
        if (st.failed()) {
            const QString text = st.text();
            const auto refusal = st.refusal();
            Status undo;
            ownTransaction->rollback(&undo);
            if (undo.failed())
                ownTransaction->release();
            ownTransaction = nullptr;
            if (!quietly)
                throw DatabaseError(text, refusal);
        }
        ownTransaction = nullptr;
    }
}

void Query::State::prepare(ITransaction *transaction)
{
    if (!db || !db->m_conn || !db->m_conn->attachment)
        throw DatabaseError(QStringLiteral("A conexão desta instrução foi fechada."));
    if (prepared)
        return;
    prepared = db->m_conn->take(sql, transaction ? transaction : db->m_conn->transaction);
    positionsOf.clear();
    inputLaidOut = false;
    fieldMemo.reset();
}

namespace {

[[noreturn]] void conversionError(const QVariant &value)
{
    throw DatabaseError(QStringLiteral("conversion error from string \"%1\"").arg(value.toString()));
}

qint64 integerOf(const QVariant &v)
{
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
    const int decimals = -s.scale;
    qint64 out = 0;
    if (v.typeId() == currencyType()) {
        if (!rescale(currencyOf(v).units(), 4, decimals, out))
            throw DatabaseError(outOfRange(v, name), DatabaseError::Refusal::OutOfRange);
        return out;
    }
    qint64 n = 0;
    if (const bool plain = plainInteger(v, n); plain || isIntegerType(v.typeId())) {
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
    if (!std::isfinite(shifted) || std::abs(shifted) >= 9.2e18)
        throw DatabaseError(outOfRange(v, name), DatabaseError::Refusal::OutOfRange);
    return qRound64(shifted);
}

QString slotName(const Prepared &p, std::size_t position)
{
    return position < p.paramNames.size() ? p.paramNames[position] : QString::number(position + 1);
}

} // namespace

void Query::State::bindInto(ITransaction *transaction)
{
    const Prepared &p = *prepared;
    // Every bound parameter's flag and value are written below, whole: the
    // message is laid out once for the statement and the names bound.
    if (!inputLaidOut || input.size() != p.inputLength) {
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
                    const qsizetype size = encodeWin1252(text, target, s.length);
                    if (size < 0)
                        throw DatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string "
                                                           "truncation - string right truncation - expected length "
                                                           "%1, actual %2")
                                                .arg(s.length).arg(toWin1252(text).size()));
                    if (s.type == SQL_VARYING)
                        *reinterpret_cast<ISC_USHORT *>(data) = ISC_USHORT(size);
                    else
                        std::memset(target + size, ' ', s.length - unsigned(size));
                    break;
                }
                QByteArray bytes;
                if (isOctets(s) && type == QMetaType::QByteArray)
                    bytes = value.toByteArray();
                else if (type == currencyType())
                    bytes = currencyOf(value).toDecimalString().toLatin1();
                else
                    bytes = toWin1252(value.toString());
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
                const qint64 n = s.scale < 0 ? scaledOf(value, s, name()) : type == currencyType()
                                                                              ? scaledOf(value, s, name())
                                                                              : integerOf(value);
                if (s.type == SQL_SHORT) {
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
                IBlob *blob = db->m_conn->attachment->createBlob(&st, transaction, &id, 0, nullptr);
                st.check();
                constexpr qsizetype Segment = 32768;
                for (qsizetype at = 0; at < bytes.size() && !st.failed(); at += Segment)
                    blob->putSegment(&st, unsigned(std::min(Segment, bytes.size() - at)), bytes.constData() + at);
                if (st.failed()) {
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
            case SQL_NULL:
                break;
            default:
                throw DatabaseError(QStringLiteral("Tipo de parâmetro %1 não suportado").arg(s.type));
            }
        }
    }
}

Query &Query::exec()
{
    if (d->feed)
        throw std::logic_error("the rows of this select are read elsewhere");
    State &q = *d;
    q.finish(false);
    // Outside a transaction the statement's own one also prepares it: each
    // transaction started rewrites the database's header page.
    const auto dropOwn = [&q] {
        if (q.ownTransaction) {
            Status undo;
            q.ownTransaction->rollback(&undo);
            if (undo.failed())
                q.ownTransaction->release();
            q.ownTransaction = nullptr;
        }
    };
    if (!q.prepared && q.db && q.db->m_conn && q.db->m_conn->attachment && !q.db->m_conn->transaction)
        q.ownTransaction = q.db->m_conn->begin();
    try {
        q.prepare(q.ownTransaction);
    } catch (...) {
        dropOwn();
        throw;
    }
    q.nextBind = 0;
    Database::Connection &c = *q.db->m_conn;
    const Prepared &p = *q.prepared;
    // Parameter names are matched without regard to case; a name the statement
    // does not have is a mistake of the caller, not a NULL.
    if (q.positionsOf.size() != q.values.size()) {
        q.positionsOf.clear();
        q.inputLaidOut = false;
        for (const State::BoundValue &entry : q.values) {
            std::vector<unsigned> positions;
            for (unsigned i = 0; i < p.paramNames.size(); ++i)
                if (p.paramNames[i] == entry.name)
                    positions.push_back(i);
            if (positions.empty()) {
                dropOwn();
                throw DatabaseError(QStringLiteral("O parâmetro :%1 não existe na instrução").arg(entry.name));
            }
            q.positionsOf.push_back(std::move(positions));
        }
    }
    ++q.db->m_statements;
    try {
        if (q.db->m_observer)
            q.db->m_observer(q.sql);
    } catch (...) {
        dropOwn();
        throw;
    }
    if (p.isSchema())
        c.forgetIdle();
    ITransaction *transaction = c.transaction;
    if (!transaction) {
        if (!q.ownTransaction)
            q.ownTransaction = c.begin();
        transaction = q.ownTransaction;
    }
    try {
        q.bindInto(transaction);
        Status st;
        // Filled by the engine before it is read.
        if (q.output.size() < std::max(p.outputLength, 1u))
            q.output.assign(std::max(p.outputLength, 1u), 0);
        q.countPending = false;
        if (p.isSelect()) {
            q.cursor = p.statement->openCursor(&st, transaction, p.input, q.input.data(), p.output, 0);
            st.check();
            q.cursorTransaction = transaction;
            q.affected = 0;
        } else {
            p.statement->execute(&st, transaction, p.input, q.input.data(), p.columns.empty() ? nullptr : p.output,
                                 p.columns.empty() ? nullptr : q.output.data());
            st.check();
            // The statement's own transaction ends here: its count is read now.
            q.affected = -1;
            q.countPending = true;
            if (q.ownTransaction)
                q.settleCount();
            if (!p.columns.empty()) {
                q.readBlobs(transaction);
                q.rowPending = true;
            }
            if (q.ownTransaction) {
                const bool pending = q.rowPending;
                q.finish(false);
                q.rowPending = pending;
            }
        }
    } catch (...) {
        q.cursor = nullptr;
        if (q.ownTransaction) {
            Status undo;
            q.ownTransaction->rollback(&undo);
            if (undo.failed())
                q.ownTransaction->release();
            q.ownTransaction = nullptr;
        }
        throw;
    }
    return *this;
}

void Query::State::readBlobs(ITransaction *transaction)
{
    const Prepared &p = *prepared;
    if (!p.hasBlobColumns)
        return;
    blobs.assign(p.columns.size(), QVariant());
    for (std::size_t i = 0; i < p.columns.size(); ++i) {
        const Slot &s = p.columns[i];
        if (s.type != SQL_BLOB || *reinterpret_cast<const short *>(output.data() + s.nullOffset))
            continue;
        ISC_QUAD id = *reinterpret_cast<const ISC_QUAD *>(output.data() + s.offset);
        Status st;
        IBlob *blob = db->m_conn->attachment->openBlob(&st, transaction, &id, 0, nullptr);
        st.check();
        QByteArray bytes;
        char chunk[65535];
        for (;;) {
            unsigned got = 0;
            const int result = blob->getSegment(&st, sizeof chunk, chunk, &got);
            if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT)
                bytes.append(chunk, got);
            else
                break;
        }
        if (st.failed()) {
            const QString text = st.text();
            blob->release();
            throw DatabaseError(text);
        }
        blob->close(&st);
        blobs[i] = isTextBlob(s) ? QVariant(fromWin1252(bytes.constData(), bytes.size())) : QVariant(bytes);
    }
}

bool Query::next()
{
    State &q = *d;
    if (q.feed)
        return q.feed->next(q.row);
    if (q.rowPending) {
        q.rowPending = false;
        q.onRow = true;
        return true;
    }
    if (!q.cursor) {
        q.onRow = false;
        return false;
    }
    Status st;
    const int result = q.cursor->fetchNext(&st, q.output.data());
    if (st.failed()) {
        const QString text = st.text();
        const auto refusal = st.refusal();
        q.finish(true);
        throw DatabaseError(text, refusal);
    }
    if (result != IStatus::RESULT_OK) {
        q.finish(false);
        return false;
    }
    q.readBlobs(q.cursorTransaction);
    q.onRow = true;
    return true;
}

bool Query::State::columnNull(int index) const
{
    if (!onRow || !prepared || index < 0 || size_t(index) >= prepared->columns.size())
        return true;
    return *reinterpret_cast<const short *>(output.data() + prepared->columns[size_t(index)].nullOffset) != 0;
}

QVariant Query::State::column(int index) const
{
    if (!onRow || !prepared || index < 0 || size_t(index) >= prepared->columns.size())
        return {};
    const Slot &s = prepared->columns[size_t(index)];
    const unsigned char *data = output.data() + s.offset;
    if (*reinterpret_cast<const short *>(output.data() + s.nullOffset)) {
        // A scaled number is read as its decimal text: a null one is a null text.
        const bool scaled = s.scale < 0 && (s.type == SQL_SHORT || s.type == SQL_LONG || s.type == SQL_INT64);
        return QVariant(scaled ? QMetaType(QMetaType::QString) : columnType(s));
    }
    switch (s.type) {
    case SQL_TEXT:
        if (isOctets(s))
            return QByteArray(reinterpret_cast<const char *>(data), s.length);
        return fromWin1252(reinterpret_cast<const char *>(data), s.length);
    case SQL_VARYING: {
        const auto size = *reinterpret_cast<const ISC_USHORT *>(data);
        const char *bytes = reinterpret_cast<const char *>(data + sizeof(ISC_USHORT));
        if (isOctets(s))
            return QByteArray(bytes, size);
        return fromWin1252(bytes, size);
    }
    case SQL_SHORT: {
        const short n = *reinterpret_cast<const short *>(data);
        return s.scale < 0 ? QVariant(decimalText(n, -s.scale)) : QVariant(int(n));
    }
    case SQL_LONG: {
        const ISC_LONG n = *reinterpret_cast<const ISC_LONG *>(data);
        return s.scale < 0 ? QVariant(decimalText(n, -s.scale)) : QVariant(int(n));
    }
    case SQL_INT64: {
        const ISC_INT64 n = *reinterpret_cast<const ISC_INT64 *>(data);
        return s.scale < 0 ? QVariant(decimalText(n, -s.scale)) : QVariant(qlonglong(n));
    }
    case SQL_FLOAT: return double(*reinterpret_cast<const float *>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return *reinterpret_cast<const double *>(data);
    case SQL_TYPE_DATE: return decodeDate(*reinterpret_cast<const ISC_DATE *>(data));
    case SQL_TYPE_TIME: return decodeTime(*reinterpret_cast<const ISC_TIME *>(data));
    case SQL_TIMESTAMP: {
        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(data);
        return QDateTime(decodeDate(ts->timestamp_date), decodeTime(ts->timestamp_time));
    }
    case SQL_BLOB: return size_t(index) < blobs.size() ? blobs[size_t(index)] : QVariant(columnType(s));
    case SQL_BOOLEAN: return *reinterpret_cast<const FB_BOOLEAN *>(data) != FB_FALSE;
    default: return {};
    }
}

bool Query::isNull(int index) const
{
    if (d->feed) {
        const QVariant *v = d->fed(index);
        return !v || v->isNull();
    }
    return d->columnNull(index);
}

QVariant Query::value(int index) const
{
    if (d->feed)
        return d->row ? d->row->value(index) : QVariant();
    return d->column(index);
}

int Query::indexOf(const QString &field) const
{
    const QHash<QString, int> &fields = d->feed ? d->feedFields() : d->described().fields;
    // A row's rules ask for the same names, row after row.
    if (!d->fieldMemo)
        d->fieldMemo = std::make_unique<State::FieldMemo>();
    else if (const int *known = d->fieldMemo->find(field))
        return *known;
    // Names are mostly asked as the database gives them (upper case).
    const auto found = fields.constFind(field);
    return d->fieldMemo->store(field, found != fields.cend() ? *found : fields.value(field.toUpper(), -1));
}

// ---------------------------------------------------------------- RowFeed

namespace {
// The first batch is small, so that the reader starts soon.
constexpr std::size_t FirstBatchRows = 32;
constexpr std::size_t BatchRows = 256;
constexpr std::size_t WaitingBatches = 4;
}

void RowFeed::produce(Database &db, const QString &sql, const Params &params)
{
    // The rows read before a failure are handed over before it.
    std::vector<QVariantList> batch;
    try {
        // Inside the connection's open transaction the rows are read in it.
        std::optional<Transaction> transaction;
        if (!db.inTransaction())
            transaction.emplace(db);
        Query q(db, sql);
        q.bind(params).exec();
        const int columns = q.columnCount();
        {
            const std::lock_guard lock(m_mutex);
            m_header = q.record();
            m_headerReady = true;
        }
        m_changed.notify_all();
        std::size_t size = FirstBatchRows;
        batch.reserve(size);
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(q.value(i));
            batch.push_back(std::move(row));
            if (batch.size() == size) {
                if (!hand(batch))
                    return;
                size = BatchRows;
                batch.reserve(size);
            }
        }
        if (!batch.empty() && !hand(batch))
            return;
        if (transaction)
            transaction->commit();
        finish(nullptr);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (batch.empty() || hand(batch))
            finish(failure);
    }
}

bool RowFeed::hand(std::vector<QVariantList> &batch)
{
    std::vector<std::vector<QVariantList>> spent;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_batches.size() < WaitingBatches; });
    if (m_stopped)
        return false;
    m_batches.push_back(std::move(batch));
    batch = {};
    spent.swap(m_spent);
    lock.unlock();
    m_changed.notify_all();
    return true;   // spent freed here, outside the lock
}

void RowFeed::finish(std::exception_ptr failure)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_finished)
            return;
        m_failure = std::move(failure);
        m_headerReady = true;
        m_finished = true;
    }
    m_changed.notify_all();
}

void RowFeed::abandon()
{
    finish(std::make_exception_ptr(DatabaseError(QStringLiteral("A leitura das linhas foi interrompida"))));
}

bool RowFeed::next(const QVariantList *&row)
{
    if (m_position < m_current.size()) {
        row = &m_current[m_position++];
        return true;
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_batches.empty() || m_finished; });
    if (m_batches.empty()) {
        row = nullptr;
        if (m_failure)
            std::rethrow_exception(m_failure);
        return false;
    }
    // The rows read are freed on the other thread, as it hands the next batch.
    m_spent.push_back(std::move(m_current));
    m_current = std::move(m_batches.front());
    m_batches.pop_front();
    lock.unlock();
    m_changed.notify_all();
    m_position = 1;
    row = &m_current[0];
    return true;
}

QSqlRecord RowFeed::header()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_headerReady; });
    if (m_failure && m_header.isEmpty())
        std::rethrow_exception(m_failure);
    return m_header;
}

void RowFeed::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}


int Query::columnCount() const
{
    return d->feed ? (d->feedFields(), d->feedHeader.count()) : int(d->described().columns.size());
}

int Query::fieldIndex(const QString &field) const
{
    const int index = indexOf(field);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Campo %1 não encontrado").arg(field));
    return index;
}

bool Query::isNull(const QString &field) const
{
    return isNull(fieldIndex(field));
}

QVariant Query::value(const QString &field) const
{
    return value(fieldIndex(field));
}

Query::State::TextKind Query::State::textBytes(int index, const char *&bytes, qsizetype &size) const
{
    if (!prepared || !onRow || index < 0 || size_t(index) >= prepared->columns.size())
        return TextKind::Other;
    const Slot &s = prepared->columns[size_t(index)];
    if ((s.type != SQL_TEXT && s.type != SQL_VARYING) || isOctets(s))
        return TextKind::Other;
    if (columnNull(index))
        return TextKind::Null;
    const unsigned char *data = output.data() + s.offset;
    size = s.length;
    if (s.type == SQL_VARYING) {
        size = *reinterpret_cast<const ISC_USHORT *>(data);
        data += sizeof(ISC_USHORT);
    }
    bytes = reinterpret_cast<const char *>(data);
    return TextKind::Text;
}

void Query::appendText(int index, QString &out) const
{
    const State &q = *d;
    if (const char *bytes = nullptr; !q.feed) {
        qsizetype size = 0;
        switch (q.textBytes(index, bytes, size)) {
        case State::TextKind::Null: return;
        case State::TextKind::Text: {
            const qsizetype start = out.size();
            out.resize(start + size);
            decodeWin1252(bytes, size, reinterpret_cast<char16_t *>(out.data()) + start);
            return;
        }
        case State::TextKind::Other: break;
        }
    }
    const QVariant v = value(index);
    if (!v.isNull())
        out += v.toString();
}

QString Query::text(const QString &field) const
{
    const int index = fieldIndex(field);
    // A text column of the statement's own row: its characters straight from the message.
    if (const char *bytes = nullptr; !d->feed) {
        qsizetype size = 0;
        switch (d->textBytes(index, bytes, size)) {
        case State::TextKind::Null: return {};
        case State::TextKind::Text: return fromWin1252(bytes, size);
        case State::TextKind::Other: break;
        }
    }
    // A row read elsewhere: its text handed over without copying the value.
    QVariant held;
    const QVariant &v = d->valueAt(index, held);
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());   // a null one holds a null text
    return v.isNull() ? QString() : v.toString();
}

qint64 Query::integer(const QString &field) const
{
    const int index = fieldIndex(field);
    // An integer column of the statement's own row, read as it stands.
    if (const State &q = *d; !q.feed && q.prepared && q.onRow && size_t(index) < q.prepared->columns.size()) {
        const Slot &s = q.prepared->columns[size_t(index)];
        if (qint64 n = 0; s.scale == 0 && storedInteger(s, q.output.data(), n))
            return q.columnNull(index) ? 0 : n;
    }
    QVariant held;
    const QVariant &v = d->valueAt(index, held);
    if (v.isNull())
        return 0;
    // A fed row's integer as it stands, without the conversion machinery.
    if (qint64 n = 0; plainInteger(v, n))
        return n;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
    return n;
}

Currency Query::money(const QString &field) const
{
    return money(fieldIndex(field));
}

Currency Query::money(int index) const
{
    const State &q = *d;
    if (q.feed || !q.prepared || !q.onRow || index < 0 || size_t(index) >= q.prepared->columns.size()) {
        // A row read elsewhere holds a scaled number as its exact decimal text.
        QVariant held;
        const QVariant &v = q.valueAt(index, held);
        qint64 units = 0;
        if (v.typeId() == QMetaType::QString
            && plainDecimalScaled(*static_cast<const QString *>(v.constData()), 4, units))
            return Currency::fromUnits(units);
        return Currency::fromVariant(v);
    }
    const Slot &s = q.prepared->columns[size_t(index)];
    if (q.columnNull(index))
        return {};
    qint64 n = 0;
    if (!storedInteger(s, q.output.data(), n))
        return Currency::fromVariant(value(index));
    // A scaled integer becomes ten-thousandths exactly; more decimals than
    // four round half away from zero; a value beyond the range is refused.
    qint64 units = 0;
    if (!rescale(n, -s.scale, 4, units))
        throw DatabaseError(QStringLiteral("O valor %1 da coluna %2 excede o maior valor monetário.")
                                .arg(decimalText(n, -s.scale), s.name),
                            DatabaseError::Refusal::OutOfRange);
    return Currency::fromUnits(units);
}

QSqlRecord Query::record() const
{
    if (d->feed) {
        d->feedFields();
        QSqlRecord r = d->feedHeader;
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, value(i));
        return r;
    }
    if (!d->prepared)
        return {};
    QSqlRecord r = d->prepared->header;
    if (d->onRow)
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, d->column(i));
    return r;
}

int Query::rowsAffected() const
{
    if (d->feed)
        return -1;
    d->settleCount();
    return d->affected;
}

// ---------------------------------------------------------------- Database

Database::Database(const QString &connectionName) : m_conn(std::make_unique<Connection>()), m_name(connectionName)
{
    prepareEmbeddedEngine();
}

Database::~Database()
{
    m_conn.reset();
}

void Database::configure(const ConnectionSettings &settings)
{
    close();
    m_settings = settings;
}

bool Database::isOpen() const
{
    return m_conn->attachment != nullptr;
}

qint64 Database::statementsPrepared() const
{
    return m_conn->prepared;
}

namespace {

// The parameter block of an attachment: user, password, WIN1252.
IXpbBuilder *attachParameters(const QString &user, const QString &password)
{
    Status st;
    IXpbBuilder *dpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    st.check();
    dpb->insertString(&st, isc_dpb_user_name, (user.isEmpty() ? QStringLiteral("SYSDBA") : user).toUtf8().constData());
    if (!password.isEmpty())
        dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
    if (st.failed()) {
        dpb->dispose();
        st.check();
    }
    return dpb;
}

// The sentence that comes before the engine's own text when it refuses to
// open a database: what went wrong and what to do, in the user's words.
QString openFailureSentence(const Status &st, const QString &database)
{
    struct Case {
        ISC_STATUS code;
        const char *sentence;
    };
    static const Case cases[] = {
        {isc_already_opened,
         "O banco de dados %1 está aberto por outro programa que não permite abri-lo ao mesmo tempo (um servidor "
         "Firebird ou um programa de outra versão): feche esse programa e tente de novo, ou use o banco pelo servidor."},
        {isc_login,
         "O banco de dados %1 recusou o usuário ou a senha: verifique as chaves User_Name e Password da seção "
         "varneoCon do arquivo de configuração."},
        {isc_bad_db_format, "O arquivo %1 não é um banco de dados: verifique a chave Database da seção varneoCon."},
        {isc_wrong_ods,
         "O banco de dados %1 é de outra versão do Firebird: converta-o (cópia de segurança e restauração) para esta "
         "versão."},
        {isc_db_corrupt, "O banco de dados %1 está danificado: restaure a última cópia de segurança."},
        {isc_lock_dir_access,
         "O Firebird não pôde criar os seus arquivos de trava para abrir o banco de dados %1: verifique as permissões "
         "da pasta temporária."},
        {isc_io_error,
         "Não foi possível ler ou gravar o arquivo do banco de dados %1: verifique se o seu usuário pode ler e gravar "
         "o arquivo e a sua pasta."},
    };
    for (const Case &c : cases)
        if (st.hasCode(c.code))
            return QString::fromUtf8(c.sentence).arg(database);
    return QStringLiteral("Não foi possível abrir o banco de dados %1.").arg(database);
}

} // namespace

void Database::open()
{
    if (m_conn->attachment)
        return;
    if (m_settings.database.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Banco de dados não configurado: informe a chave Database da seção "
                                           "varneoCon do arquivo de configuração."));
    if (!m_settings.isRemote() && !QFileInfo::exists(m_settings.database))
        throw DatabaseError(QStringLiteral("O banco de dados %1 não existe.").arg(m_settings.database));
    IXpbBuilder *dpb = attachParameters(m_settings.userName, m_settings.password);
    Status st;
    const QByteArray path = m_settings.database.toUtf8();
    IAttachment *attachment = provider()->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st),
                                                         dpb->getBuffer(&st));
    dpb->dispose();
    // A server that does not answer (down, or not on that host and port): say
    // so, naming the database; the next statement tries again.
    if (st.failed() && m_settings.isRemote() && st.hasCode(isc_network_error))
        st.checkPrefixed(QStringLiteral("Não foi possível conectar ao servidor do banco de dados %1. ")
                             .arg(m_settings.database));
    if (st.failed())
        st.checkPrefixed(openFailureSentence(st, m_settings.database) + QLatin1Char(' '));
    m_conn->attachment = attachment;
    m_conn->readOnly = m_settings.readOnly;
    m_conn->readCommitted = m_settings.readCommitted;
}

void Database::close()
{
    m_conn->clear();
    m_transaction = false;
}

int Database::exec(const QString &sql, const Params &params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    return q.rowsAffected();
}

QVariant Database::scalar(const QString &sql, const Params &params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    if (!q.next())
        return {};
    return q.value(0);
}

bool Database::exists(const QString &sql, const Params &params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    return q.next();
}

bool Database::execSchema(const QString &sql, QString *error)
{
    try {
        open();
        m_conn->forgetIdle();
        const QByteArray text = toWin1252(sql);
        Status st;
        ITransaction *t = m_conn->begin();
        m_conn->attachment->execute(&st, t, 0, text.constData(), 3, nullptr, nullptr, nullptr, nullptr);
        if (!st.failed())
            t->commit(&st);
        if (st.failed()) {
            if (error)
                *error = st.text();
            Status undo;
            t->rollback(&undo);
            if (undo.failed())
                t->release();
            return false;
        }
        return true;
    } catch (const DatabaseError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

bool Database::tableExists(const QString &table)
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NAME"),
                  {{QStringLiteral("NAME"), table.toUpper()}});
}

bool Database::columnExists(const QString &table, const QString &column)
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T "
                                 "AND RDB$FIELD_NAME = :C"),
                  {{QStringLiteral("T"), table.toUpper()}, {QStringLiteral("C"), column.toUpper()}});
}

bool Database::procedureExists(const QString &name)
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :NAME"),
                  {{QStringLiteral("NAME"), name.toUpper()}});
}

bool Database::generatorExists(const QString &name)
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NAME"),
                  {{QStringLiteral("NAME"), name.toUpper()}});
}

namespace {

// A statement on rows, not on the schema: a run of them shares a transaction.
bool changesRowsOnly(const QString &statement)
{
    static const QRegularExpression rows(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return rows.match(statement).hasMatch();
}

}

void Database::runScript(const QString &script)
{
    open();
    m_conn->forgetIdle();
    // Outside a transaction of the caller: each schema statement commits on
    // its own (the next may use what it made), and a run of statements on
    // rows commits once, before the next schema statement or at the end.
    ITransaction *own = nullptr;
    const auto fail = [&](Status &st, const QString &statement) {
        const QString failure = st.text();
        const auto refusal = st.refusal();
        if (own) {
            Status undo;
            own->rollback(&undo);
            if (undo.failed())
                own->release();
        }
        throw DatabaseError(QStringLiteral("%1\n\n%2").arg(failure, statement.left(400)), refusal);
    };
    const auto commitOwn = [&](const QString &statement) {
        if (!own)
            return;
        Status st;
        own->commit(&st);
        if (st.failed())
            fail(st, statement);
        own = nullptr;
    };
    QString last;
    for (const QString &statement : splitScript(script)) {
        const bool rowsOnly = changesRowsOnly(statement);
        if (!rowsOnly)
            commitOwn(last);
        last = statement;
        const QByteArray text = toWin1252(statement);
        Status st;
        if (!m_conn->transaction && !own)
            own = m_conn->begin();
        m_conn->attachment->execute(&st, own ? own : m_conn->transaction, 0, text.constData(), 3, nullptr, nullptr,
                                    nullptr, nullptr);
        if (st.failed())
            fail(st, statement);
        if (!rowsOnly)
            commitOwn(statement);
    }
    commitOwn(last);
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &db) : m_db(db)
{
    db.open();
    if (db.m_transaction)
        throw DatabaseError(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    db.m_conn->transaction = db.m_conn->begin();
    m_active = true;
    m_db.m_transaction = true;
    ++m_db.m_transactionsBegun;
}

Transaction::~Transaction()
{
    if (m_active) {
        try {
            rollback();
        } catch (...) {
        }
    }
    end();
}

void Transaction::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_db.m_transaction = false;
}

void Transaction::commit()
{
    if (!m_active)
        throw DatabaseError(QStringLiteral("Nenhuma transação ativa."));
    Database::Connection &c = *m_db.m_conn;
    ITransaction *t = c.transaction;
    c.closeCursorsOf(t);
    Status st;
    t->commit(&st);
    if (st.failed()) {
        const QString text = st.text();
        const auto refusal = st.refusal();
        Status undo;
        t->rollback(&undo);
        if (undo.failed())
            t->release();
        c.transaction = nullptr;
        c.forgetIdle();
        end();
        throw DatabaseError(text, refusal);
    }
    c.transaction = nullptr;
    c.forgetIdle();
    end();
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    end();
    Database::Connection &c = *m_db.m_conn;
    ITransaction *t = c.transaction;
    c.transaction = nullptr;
    if (!t)
        return;
    c.closeCursorsOf(t);
    c.forgetIdle();
    Status st;
    t->rollback(&st);
    if (st.failed()) {
        t->release();
        throw DatabaseError(st.text(), st.refusal());
    }
}

// The cursors of a transaction about to end are closed first, and the
// counts of its executions read.
void Database::Connection::closeCursorsOf(ITransaction *t)
{
    for (Query::State *q : std::as_const(queries)) {
        q->settleCount();
        if (q->cursorTransaction == t)
            q->finish(true);
    }
}

bool isConflict(const DatabaseError &error)
{
    using R = DatabaseError::Refusal;
    const R r = error.refusal();
    return r == R::Deadlock || r == R::UpdateConflict || r == R::LockConflict;
}

namespace {

// The first quoted name after `after` in an engine text ("BANCO" of `on table "BANCO"`).
QString quotedAfter(const QString &text, const QString &after)
{
    static const QRegularExpression quoted(QStringLiteral("^\\s*\"([^\"]*)\""));
    const int at = text.indexOf(after);
    if (at < 0)
        return {};
    const QRegularExpressionMatch m = quoted.match(QStringView(text).mid(at + after.size()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The key of "Problematic key value is ("BANCOD" = 1, "X" = 'A')" as BANCOD = 1, X = 'A'.
QString problematicKey(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("Problematic key value is \\((.*)\\)"));
    const QRegularExpressionMatch m = key.match(text);
    return m.hasMatch() ? m.captured(1).remove(QLatin1Char('"')) : QString();
}

QString withTable(const QString &what, const QString &table)
{
    if (table.isEmpty())
        return what.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(what);
    return what.isEmpty() ? QStringLiteral(" (tabela %1)").arg(table) : QStringLiteral(" (%1, tabela %2)").arg(what, table);
}

}

QString messageForUser(const DatabaseError &error)
{
    using R = DatabaseError::Refusal;
    const QString text = error.message();
    const QString table = quotedAfter(text, QStringLiteral("on table"));
    QString sentence;
    switch (error.refusal()) {
    case R::UniqueKey: {
        const QString key = problematicKey(text);
        sentence = key.isEmpty() ? QStringLiteral("Já existe um registro com esta chave%1: a gravação foi recusada.")
                                       .arg(withTable({}, table))
                                 : QStringLiteral("Já existe um registro com %1%2: a gravação foi recusada.")
                                       .arg(key, withTable({}, table));
        break;
    }
    case R::ForeignKey:
        sentence = text.contains(QStringLiteral("references are present"))
                       ? QStringLiteral("Há registros que dependem deste%1: a operação foi recusada.")
                             .arg(withTable(problematicKey(text), table))
                       : QStringLiteral("O registro se refere a um registro que não existe%1: a gravação foi recusada.")
                             .arg(withTable(problematicKey(text), table));
        break;
    case R::Check: {
        static const QRegularExpression rule(QStringLiteral("CHECK constraint \"?([^\" ]+)\"? on view or table \"?([^\" ]+)"));
        const QRegularExpressionMatch m = rule.match(text);
        sentence = m.hasMatch() ? QStringLiteral("Um valor não obedece à regra %1 da tabela %2: a gravação foi recusada.")
                                      .arg(m.captured(1), m.captured(2))
                                : QStringLiteral("Um valor não obedece a uma regra da tabela: a gravação foi recusada.");
        break;
    }
    case R::LockConflict:
    case R::UpdateConflict:
    case R::Deadlock:
        sentence = QStringLiteral("O registro está sendo alterado por outro usuário ou programa: tente de novo em "
                                  "instantes.");
        break;
    case R::OutOfRange:
        return text;
    case R::Other:
        if (text.contains(QStringLiteral("validation error for column")) && text.contains(QStringLiteral("*** null ***"))) {
            static const QRegularExpression column(
                QStringLiteral("validation error for column \"([^\"]*)\"\\.\"([^\"]*)\""));
            const QRegularExpressionMatch m = column.match(text);
            sentence = m.hasMatch() ? QStringLiteral("O campo %1 (tabela %2) deve ser preenchido.").arg(m.captured(2), m.captured(1))
                                    : QStringLiteral("Um campo obrigatório não foi preenchido.");
        } else if (text.startsWith(QStringLiteral("Record not found or changed by another user"))) {
            sentence = QStringLiteral("O registro não foi encontrado ou foi alterado por outro usuário: ele foi lido de "
                                      "novo.");
        } else if (text.contains(QStringLiteral("string right truncation"))) {
            sentence = QStringLiteral("Um texto é maior do que o campo aceita: a gravação foi recusada.");
        } else {
            return text;
        }
        break;
    }
    return sentence + QStringLiteral("\n\n") + text;
}

void ConflictRetry::pause(int attempt) const
{
    auto delay = first;
    for (int i = 1; i < attempt && delay < longest; ++i)
        delay *= 2;
    delay = std::min(delay, longest);
    if (wait)
        wait(delay);
    else
        std::this_thread::sleep_for(delay);
}

// ---------------------------------------------------------------- scripts

QStringList splitScript(const QString &script)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;

    auto finish = [&]() {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty())
            return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(statement);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        static const QRegularExpression dropped(
            QStringLiteral("^(COMMIT(\\s+WORK)?|SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b.*)$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        if (dropped.match(statement).hasMatch())
            return;
        statements << statement;
    };

    while (i < n) {
        const QChar c = script[i];
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator)) {
            finish();
            i += terminator.size();
            continue;
        }
        current += c;
        ++i;
    }
    finish();
    return statements;
}


void createDatabaseFile(const QString &path, const QString &user, const QString &password)
{
    if (QFileInfo::exists(path))
        throw DatabaseError(QStringLiteral("O arquivo %1 já existe.").arg(path));
    Status st;
    IXpbBuilder *dpb = attachParameters(user, password);
    dpb->insertInt(&st, isc_dpb_page_size, 8192);
    dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    dpb->insertInt(&st, isc_dpb_force_write, 0);
    IAttachment *attachment = nullptr;
    if (!st.failed()) {
        const QByteArray file = path.toUtf8();
        attachment = provider()->createDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    }
    dpb->dispose();
    if (st.failed())
        throw DatabaseError(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(path, st.text()),
                            st.refusal());
    attachment->detach(&st);
    if (st.failed())
        attachment->release();
}

void setForcedWrites(const QString &path, bool on, const QString &user, const QString &password)
{
    Status st;
    IXpbBuilder *dpb = attachParameters(user, password);
    dpb->insertInt(&st, isc_dpb_force_write, on ? 1 : 0);
    IAttachment *attachment = nullptr;
    if (!st.failed()) {
        const QByteArray file = path.toUtf8();
        attachment = provider()->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    }
    dpb->dispose();
    if (st.failed())
        throw DatabaseError(QStringLiteral("Não foi possível alterar a gravação forçada do banco de dados %1: %2")
                                .arg(path, st.text()),
                            st.refusal());
    attachment->detach(&st);
    if (st.failed())
        attachment->release();
}

void dropDatabase(const ConnectionSettings &database)
{
    IXpbBuilder *dpb = attachParameters(database.userName, database.password);
    Status st;
    const QByteArray path = database.database.toUtf8();
    IAttachment *attachment =
        provider()->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    const QString falha = QStringLiteral("Não foi possível apagar o banco de dados %1: ").arg(database.database);
    if (st.failed())
        throw DatabaseError(falha + st.text(), st.refusal());
    attachment->dropDatabase(&st);
    if (st.failed()) {
        const QString texto = st.text();
        Status fim;
        attachment->detach(&fim);
        if (fim.failed())
            attachment->release();
        throw DatabaseError(falha + texto);
    }
}

}

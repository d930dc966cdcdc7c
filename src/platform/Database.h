#pragma once
// The database layer: one Firebird connection over the client library's own
// interfaces (fbclient). A plain path opens the file in-process (embedded
// engine); "host:path" goes through a server. The connection opens at the first statement; every data
// statement commits by itself unless it runs inside a Transaction (or
// inTransaction()), which groups statements that must stand or fall together.
#include "Currency.h"
#include "Errors.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// An int or a 64-bit integer held by the variant, read without the
// conversion machinery; false for any other type.
inline bool plainInteger(const QVariant &v, qint64 &n)
{
    switch (v.typeId()) {
    case QMetaType::Int: n = *static_cast<const int *>(v.constData()); return true;
    case QMetaType::LongLong: n = *static_cast<const qlonglong *>(v.constData()); return true;
    default: return false;
    }
}

// Whether two texts share one storage (a text and its copies): the same text
// without comparing a character. A false answer says nothing.
inline bool sameStorage(QStringView a, QStringView b)
{
    return a.data() == b.data() && a.size() == b.size();
}

// Values of look-ups repeated with the same QString object (a literal, a name
// or a statement kept by its owner), found by the text's storage instead of
// hashing and comparing its characters; a miss is looked up as before and
// stored. Each slot keeps a copy of its key, so the storage it is found by
// stays the same text while it is kept. Not for keys made with
// QString::fromRawData (their storage is not theirs).
template <typename Value, std::size_t Slots = 64>
class TextMemo {
public:
    const Value *find(const QString &key) const
    {
        const Entry &e = m_entries[slot(key)];
        return e.used && sameStorage(e.key, key) ? &e.value : nullptr;
    }
    const Value &store(const QString &key, Value value)
    {
        Entry &e = m_entries[slot(key)];
        e.key = key;
        e.value = std::move(value);
        e.used = true;
        return e.value;
    }

private:
    struct Entry {
        QString key;
        Value value{};
        bool used = false;
    };
    static std::size_t slot(const QString &key)
    {
        // The address's bits mixed: literals laid out one after another in
        // steps of a power of two would otherwise share slots.
        const std::uint64_t mixed = std::uint64_t(reinterpret_cast<std::uintptr_t>(key.constData()) >> 3)
            * 0x9E3779B97F4A7C15ULL;
        return std::size_t(mixed >> 32) % Slots;
    }
    std::array<Entry, Slots> m_entries;
};

// The exact decimal text of a scaled integer (value / 10^decimals), without
// trailing zeros: "12.5", "3", "-0.05".
QString decimalText(qint64 value, int decimals);
// The scaled integer (times 10^decimals) of a plain decimal text ("-12.5",
// "3", at most `decimals` digits after the point), exactly; false for any other
// text and for magnitudes of 10^14 or more, which the caller converts its own
// way. Below that bound it is what rounding the text's double gives.
bool plainDecimalScaled(QStringView text, int decimals, qint64 &out);

class IniFile;

struct ConnectionSettings {
    QString driverName;
    QString database;   // a local path or host:path
    QString userName;
    QString password;
    // Every transaction of the connection only reads: the database refuses a write.
    bool readOnly = false;
    // With readOnly: each statement reads the rows committed when it reads
    // them, not a snapshot of the transaction's start, so one transaction may
    // serve a connection's reads while others commit (and costs the engine
    // next to nothing).
    bool readCommitted = false;

    // Section varneoCon of the settings file.
    static ConnectionSettings fromIni(const IniFile &ini, const QString &section = QStringLiteral("varneoCon"));
    bool isRemote() const;
    // The settings of another database file opened with this connection's
    // driver and the given account (a second connection beside the main one).
    ConnectionSettings otherDatabase(const QString &path, const QString &user, const QString &pass) const;
};

using Params = std::vector<std::pair<QString, QVariant>>;

class Database;

// The rows of a select read by another thread on a connection of its own and
// handed to the reading thread a batch at a time, a few batches waiting at
// most: a Query made from it reads them as it would its own statement's.
class RowFeed {
public:
    RowFeed() = default;
    RowFeed(const RowFeed &) = delete;
    RowFeed &operator=(const RowFeed &) = delete;

    // On the other thread: runs the statement on db, in a transaction of its
    // own (or in the one open on db), and hands its rows over until the last
    // one, the first failure, or the reader's stop.
    void produce(Database &db, const QString &sql, const Params &params);
    // The rows will not come (the other thread stopped before reading them):
    // the reader gets a failure instead of waiting.
    void abandon();

    // On the reading thread: the next row (false after the last one); the
    // other thread's failure is thrown here, after the rows it read before.
    bool next(const QVariantList *&row);
    // The statement's columns, once it has run; its failure is thrown here.
    QSqlRecord header();
    // The reader wants no more rows.
    void stop();

private:
    bool hand(std::vector<QVariantList> &batch);
    void finish(std::exception_ptr failure);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<QVariantList>> m_batches;
    QSqlRecord m_header;
    bool m_headerReady = false;
    bool m_finished = false;
    bool m_stopped = false;
    std::exception_ptr m_failure;
    // Batches the reader is done with, freed by the producing thread.
    std::vector<std::vector<QVariantList>> m_spent;
    // The reading thread's own.
    std::vector<QVariantList> m_current;
    std::size_t m_position = 0;
};

// One statement with named parameters (":NAME"); values are always bound,
// never spliced into the text. The statement is prepared and described once
// per connection and text and, while the connection's transaction lasts, kept
// for the next Query of the same text; a select's rows are fetched one at a
// time, front to back. Copies share the statement and its position.
class Query {
public:
    Query(Database &db, const QString &sql);
    // A select whose rows another thread reads (nothing to bind or run here);
    // dropping the last copy of the query stops the feed.
    Query(Database &db, const std::shared_ptr<RowFeed> &feed);
    Query &bind(const QString &name, const QVariant &value);
    Query &bind(const QString &name, const Currency &value);
    Query &bind(const QString &name, const char *value) { return bind(name, QVariant(QString::fromUtf8(value))); }
    Query &bind(const Params &params);

    // Runs the statement; throws DatabaseError with the database's own text.
    Query &exec();
    // The next row; false after the last one. A failed fetch throws DatabaseError.
    bool next();
    bool isNull(const QString &field) const;
    QVariant value(const QString &field) const;
    // The position of a field of the current statement's rows (looked up once
    // per statement); reads by position avoid the name look-up of every read.
    int indexOf(const QString &field) const;
    // The number of columns of the statement's rows.
    int columnCount() const;
    bool isNull(int index) const;
    QVariant value(int index) const;
    QString text(const QString &field) const;      // null gives ""
    // Appends the field's text to out (nothing when null); a text column's
    // characters go from the row straight into out.
    void appendText(int index, QString &out) const;
    qint64 integer(const QString &field) const;    // null gives 0
    Currency money(const QString &field) const;    // null gives 0
    Currency money(int index) const;               // null gives 0
    // The columns of the statement with the current row's values.
    QSqlRecord record() const;
    int rowsAffected() const;

    struct State;

private:
    int fieldIndex(const QString &field) const;
    std::shared_ptr<State> d;
};

// The statement text with each listed parameter wrapped so that the database
// converts its decimal text itself ("CAST(CAST(:V AS VARCHAR(32)) AS NUMERIC(18,4))").
QString wrapMoneyParameters(const QString &sql, const QStringList &names);
// The ":NAME" placeholders of a statement, outside literals and comments, in order.
QStringList parameterNames(const QString &sql);

class Database {
public:
    explicit Database(const QString &connectionName = QStringLiteral("varneoCon"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &connectionName() const { return m_name; }
    // Closes the connection when open and takes new parameters; does not connect.
    void configure(const ConnectionSettings &settings);
    const ConnectionSettings &settings() const { return m_settings; }

    bool isOpen() const;
    // Throws DatabaseError with the database's own text; a failed open leaves
    // the connection ready for the next attempt.
    void open();
    void close();
    // Statements prepared (and described) on this connection so far.
    qint64 statementsPrepared() const;

    Query query(const QString &sql) { return Query(*this, sql); }
    // Runs one statement; returns the rows it changed.
    int exec(const QString &sql, const Params &params = {});
    // The first row's field, or an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const Params &params = {});
    bool exists(const QString &sql, const Params &params = {});

    // A schema statement in a transaction of its own; false (rolled back) when
    // the database refuses it, with its text in *error.
    bool execSchema(const QString &sql, QString *error = nullptr);
    bool tableExists(const QString &table);
    bool columnExists(const QString &table, const QString &column);
    bool procedureExists(const QString &name);
    bool generatorExists(const QString &name);

    // Runs a script of statements separated by ";" (SET TERM aware): outside
    // a transaction, each schema statement committed on its own and each run
    // of statements on rows committed once. Throws DatabaseError naming the
    // failing statement.
    void runScript(const QString &script);

    // True while a Transaction of this connection is open.
    bool inTransaction() const { return m_transaction; }
    // Statements executed through this object so far (every Query::exec).
    qint64 statementsExecuted() const { return m_statements; }
    // Transactions begun on this connection so far: a statement prepared in
    // one of them cannot run in another (the driver keeps the handle).
    qint64 transactionsBegun() const { return m_transactionsBegun; }
    // Called with the text of every statement about to run (none when empty);
    // hands back the one it replaces.
    using Observer = std::function<void(const QString &sql)>;
    Observer observeStatements(Observer observer)
    {
        std::swap(observer, m_observer);
        return observer;
    }

private:
    friend class Transaction;
    friend class Query;
    friend struct Query::State;
    struct Connection;
    std::unique_ptr<Connection> m_conn;
    QString m_name;
    ConnectionSettings m_settings;
    bool m_transaction = false;
    qint64 m_statements = 0;
    qint64 m_transactionsBegun = 0;
    Observer m_observer;
};

// While it lives, an observer of db's statements after whoever observed them
// before, who still sees each one first and observes alone again afterwards.
class ChainedObserver {
public:
    ChainedObserver(Database &db, Database::Observer observer) : m_db(db), m_own(std::move(observer))
    {
        m_previous = m_db.observeStatements([this](const QString &sql) {
            if (m_previous)
                m_previous(sql);
            m_own(sql);
        });
    }
    ~ChainedObserver() { m_db.observeStatements(std::move(m_previous)); }
    ChainedObserver(const ChainedObserver &) = delete;
    ChainedObserver &operator=(const ChainedObserver &) = delete;

private:
    Database &m_db;
    Database::Observer m_own;
    Database::Observer m_previous;
};

// An explicit transaction on the connection: every statement of the connection
// runs inside it until commit(); destroyed without commit() it rolls back.
// Begin, commit and rollback throw DatabaseError. One at a time per connection.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    void end();
    Database &m_db;
    bool m_active = false;
};

// Runs work inside one transaction: committed when work returns, rolled back
// when it throws. Inside a transaction already open on the connection, work
// simply joins it (the outer one commits or rolls back everything).
template <typename Work>
decltype(auto) inTransaction(Database &db, Work &&work)
{
    if (db.inTransaction())
        return work();
    Transaction transaction(db);
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        transaction.commit();
    } else {
        decltype(auto) result = work();
        transaction.commit();
        return result;
    }
}

// The refusal told by an engine's status vector (pairs of argument kind and
// value, a text argument taking two values, ended by isc_arg_end): the codes of
// keys, checks, lock conflicts, update conflicts and deadlocks.
DatabaseError::Refusal refusalOfStatus(const intptr_t *status);

// A refusal because another connection changed or locked the same rows
// (deadlock, update conflict, lock conflict): trying again may succeed.
bool isConflict(const DatabaseError &error);

// What the standard error box shows for a database failure: for the engine's
// usual refusals (a duplicate key, a missing or dependent referenced row, a
// check, an empty required column, a value too long, a conflict with another
// user) a sentence in Portuguese naming the column and value or the table,
// then the engine's own text; any other failure's text as it is.
QString messageForUser(const DatabaseError &error);

// How conflicts are retried: waits doubling from first up to longest between
// attempts. wait is the pause itself (the thread sleeps when it is unset).
struct ConflictRetry {
    int attempts = 40;
    std::chrono::milliseconds first{25};
    std::chrono::milliseconds longest{1000};
    std::function<void(std::chrono::milliseconds)> wait;

    void pause(int attempt) const;   // the pause after the given failed attempt (1-based)
};

// inTransaction(), started again from the beginning after a conflict, up to
// retry.attempts times; other errors, and the last conflict, propagate. Not
// for use inside an open transaction (a conflict there dooms the outer one).
template <typename Work>
decltype(auto) inTransactionRetried(Database &db, Work &&work, const ConflictRetry &retry = {})
{
    for (int attempt = 1;; ++attempt) {
        try {
            return inTransaction(db, work);
        } catch (const DatabaseError &error) {
            if (db.inTransaction() || !isConflict(error) || attempt >= retry.attempts)
                throw;
        }
        retry.pause(attempt);
    }
}

// Creates an empty database file (WIN1252) with the embedded engine, with
// forced writes off: a new database is built in bulk, and its builder turns
// them on (setForcedWrites) before anyone keeps data in it. Throws
// DatabaseError when the file exists or cannot be created.
void createDatabaseFile(const QString &path, const QString &user = QStringLiteral("SYSDBA"),
                        const QString &password = {});

// Turns the forced (synchronous) writes of the database file at path on or
// off, in its header. No other connection may hold the file. Throws
// DatabaseError.
void setForcedWrites(const QString &path, bool on, const QString &user = QStringLiteral("SYSDBA"),
                     const QString &password = {});

// Splits a script into statements (comments dropped, SET TERM honoured,
// COMMIT statements dropped).
QStringList splitScript(const QString &script);

}

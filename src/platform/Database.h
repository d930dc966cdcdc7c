#pragma once
// The database layer: one Firebird connection over Qt SQL (QIBASE driver).
// A plain path opens the file in-process (embedded engine); "host:path" goes
// through a server. The connection opens at the first statement; every data
// statement commits by itself; explicit transactions are only for schema
// statements made at run time.
#include "Currency.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class IniFile;

struct ConnectionSettings {
    QString driverName;
    QString database;   // a local path or host:path
    QString userName;
    QString password;

    // Section varneoCon of the settings file.
    static ConnectionSettings fromIni(const IniFile &ini, const QString &section = QStringLiteral("varneoCon"));
    bool isRemote() const;
};

using Params = std::vector<std::pair<QString, QVariant>>;

// A value bound as a parameter: money goes as exact decimal text.
QVariant bindable(const QVariant &value);

class Database;

// One statement with named parameters (":NAME"); values are always bound,
// never spliced into the text.
class Query {
public:
    Query(Database &db, const QString &sql);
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
    QString text(const QString &field) const;      // null gives ""
    qint64 integer(const QString &field) const;    // null gives 0
    Currency money(const QString &field) const;    // null gives 0
    QSqlRecord record() const;
    int rowsAffected() const;
    QSqlQuery &raw() { return m_query; }

private:
    int fieldIndex(const QString &field) const;
    void prepare();
    Database &m_db;
    QString m_sql;
    QSqlQuery m_query;
    // Bound values by upper-cased name; money is kept apart because the driver
    // would pass it through floating point (see prepare()).
    std::vector<std::pair<QString, QVariant>> m_values;
    QStringList m_moneyNames;
    QStringList m_preparedMoneyNames;
    bool m_prepared = false;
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
    void open();   // throws DatabaseError
    void close();
    // The open Qt connection (opens it first).
    QSqlDatabase handle();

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

    // Runs a script of statements separated by ";" (SET TERM aware), each
    // committed on its own. Throws DatabaseError naming the failing statement.
    void runScript(const QString &script);

    // Statements executed through this object so far (every Query::exec).
    qint64 statementsExecuted() const { return m_statements; }

private:
    friend class Query;
    QString m_name;
    ConnectionSettings m_settings;
    qint64 m_statements = 0;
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
    QSqlDatabase m_connection;
    bool m_active = false;
};

// Creates an empty database file (WIN1252) with the embedded engine. Throws
// DatabaseError when the file exists or cannot be created.
void createDatabaseFile(const QString &path, const QString &user = QStringLiteral("SYSDBA"),
                        const QString &password = {});

// Splits a script into statements (comments dropped, SET TERM honoured,
// COMMIT statements dropped).
QStringList splitScript(const QString &script);

// Firebird's own text of a failed statement.
QString databaseErrorText(const QSqlError &error);

}

#include "Database.h"

#include "EngineRoot.h"
#include "Errors.h"
#include "IniFile.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <ibase.h>

namespace platform {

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

QString databaseErrorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

QVariant bindable(const QVariant &value)
{
    if (value.typeId() == qMetaTypeId<Currency>())
        return value.value<Currency>().toDecimalString();
    return value;
}

// ---------------------------------------------------------------- Query

Query::Query(Database &db, const QString &sql) : m_db(db), m_sql(sql), m_query(db.handle())
{
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Rows are read once, front to back: the driver need not keep them.
    m_query.setForwardOnly(true);
}

Query::Query(Database &db, const std::shared_ptr<RowFeed> &feed)
    : m_db(db), m_feed(feed.get(), [feed](RowFeed *f) { f->stop(); })
{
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
        Transaction transaction(db);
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
        transaction.commit();
        finish(nullptr);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (batch.empty() || hand(batch))
            finish(failure);
    }
}

bool RowFeed::hand(std::vector<QVariantList> &batch)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_batches.size() < WaitingBatches; });
    if (m_stopped)
        return false;
    m_batches.push_back(std::move(batch));
    batch = {};
    lock.unlock();
    m_changed.notify_all();
    return true;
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

Query &Query::bind(const QString &name, const QVariant &value)
{
    const QStringView key = name.startsWith(u':') ? QStringView(name).mid(1) : QStringView(name);
    const bool money = value.typeId() == qMetaTypeId<Currency>();
    // A statement run again binds its names in the same order: the entry after
    // the last one bound is tried first.
    // Names mostly come as bound before (upper case): equal texts first.
    const auto found = [&](std::size_t i) {
        const QString &bound = m_values[i].name;
        return bound == key || QStringView(bound).compare(key, Qt::CaseInsensitive) == 0;
    };
    std::size_t i = m_nextBind < m_values.size() && found(m_nextBind) ? m_nextBind : m_values.size();
    for (std::size_t j = 0; i == m_values.size() && j < m_values.size(); ++j)
        if (found(j))
            i = j;
    if (i == m_values.size()) {
        m_values.push_back({key.toString().toUpper(), QVariant(), false});
        m_moneyChanged = true;
    }
    BoundValue &entry = m_values[i];
    entry.value = bindable(value);
    if (entry.money != money) {
        entry.money = money;
        m_moneyChanged = true;
    }
    m_nextBind = i + 1;
    return *this;
}

Query &Query::bind(const QString &name, const Currency &value)
{
    return bind(name, QVariant::fromValue(value));
}

Query &Query::bind(const Params &params)
{
    for (const auto &[name, value] : params)
        bind(name, value);
    return *this;
}

// Qt's Firebird driver converts a value bound to a scaled NUMERIC parameter
// through double and truncates, which loses cents (0.29 can arrive as 0.2899).
// Money parameters are therefore declared as text and converted by the
// database, which parses decimal text exactly.
void Query::prepare()
{
    if (m_prepared && !m_moneyChanged)
        return;
    QStringList names;
    for (const BoundValue &v : m_values)
        if (v.money)
            names << v.name;
    names.sort();
    m_moneyChanged = false;
    if (m_prepared && names == m_preparedMoneyNames)
        return;
    const QString text = names.isEmpty() ? m_sql : wrapMoneyParameters(m_sql, names);
    if (!m_query.prepare(text))
        throw DatabaseError(databaseErrorText(m_query.lastError()));
    m_prepared = true;
    m_preparedMoneyNames = names;
    m_placeholders = parameterNames(m_sql);
    m_placeholderOf.clear();
    m_fieldsRead = false;   // the columns are the prepared statement's
}

Query &Query::exec()
{
    if (m_feed)
        throw std::logic_error("the rows of this select are read elsewhere");
    prepare();
    m_nextBind = 0;
    // Parameter names are matched without regard to case; a name the statement
    // does not have is a mistake of the caller, not a NULL.
    // Each bound name's placeholder, found once per statement and set of names.
    if (m_placeholderOf.size() != m_values.size()) {
        m_placeholderOf.clear();
        for (const BoundValue &entry : m_values) {
            QString actual;
            for (const QString &p : m_placeholders) {
                if (p.compare(entry.name, Qt::CaseInsensitive) == 0) {
                    actual = u':' + p;
                    break;
                }
            }
            if (actual.isEmpty())
                throw DatabaseError(QStringLiteral("O parâmetro :%1 não existe na instrução").arg(entry.name));
            m_placeholderOf.push_back(actual);
        }
    }
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_query.bindValue(m_placeholderOf[i], m_values[i].value);
    ++m_db.m_statements;
    if (m_db.m_observer)
        m_db.m_observer(m_sql);
    if (!m_query.exec())
        throw DatabaseError(databaseErrorText(m_query.lastError()));
    return *this;
}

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

bool Query::next()
{
    if (m_feed)
        return m_feed->next(m_row);
    if (m_query.next())
        return true;
    // A failed fetch (a lock conflict, a conversion error) must not read as
    // the end of the rows.
    const QSqlError error = m_query.lastError();
    if (error.type() != QSqlError::NoError)
        throw DatabaseError(databaseErrorText(error));
    return false;
}

int Query::indexOf(const QString &field) const
{
    if (!m_fieldsRead) {
        m_fields.clear();
        const QSqlRecord r = m_feed ? m_feed->header() : m_query.record();
        for (int i = r.count() - 1; i >= 0; --i)   // the first of two equal names wins
            m_fields.insert(r.fieldName(i).toUpper(), i);
        m_columnCount = r.count();
        m_fieldsRead = true;
    }
    // Names are mostly asked as the database gives them (upper case).
    const auto found = m_fields.constFind(field);
    return found != m_fields.cend() ? *found : m_fields.value(field.toUpper(), -1);
}

int Query::columnCount() const
{
    indexOf(QString());
    return m_columnCount;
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

QString Query::text(const QString &field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

qint64 Query::integer(const QString &field) const
{
    const QVariant v = value(field);
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
    return n;
}

Currency Query::money(const QString &field) const
{
    return Currency::fromVariant(value(field));
}

QSqlRecord Query::record() const
{
    if (!m_feed)
        return m_query.record();
    QSqlRecord r = m_feed->header();
    for (int i = 0; i < r.count(); ++i)
        r.setValue(i, value(i));
    return r;
}

int Query::rowsAffected() const
{
    return m_feed ? -1 : m_query.numRowsAffected();
}

// ---------------------------------------------------------------- Database

Database::Database(const QString &connectionName) : m_name(connectionName)
{
    prepareEmbeddedEngine();
    if (!QSqlDatabase::contains(m_name))
        QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
}

Database::~Database()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void Database::configure(const ConnectionSettings &settings)
{
    close();
    m_settings = settings;
}

bool Database::isOpen() const
{
    return QSqlDatabase::database(m_name, false).isOpen();
}

void Database::open()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        return;
    // The driver's last error is that of the previous attempt (a wrong path or
    // password), not a sign of a missing driver.
    if (!db.isValid() || !db.driver() || !QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        throw DatabaseError(QStringLiteral("O driver Firebird do Qt (QIBASE) não está instalado."));
    if (m_settings.database.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Banco de dados não configurado: informe a chave Database da seção "
                                           "varneoCon do arquivo de configuração."));
    if (!m_settings.isRemote() && !QFileInfo::exists(m_settings.database))
        throw DatabaseError(QStringLiteral("O banco de dados %1 não existe.").arg(m_settings.database));
    db.setDatabaseName(m_settings.database);
    db.setUserName(m_settings.userName.isEmpty() ? QStringLiteral("SYSDBA") : m_settings.userName);
    db.setPassword(m_settings.password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=WIN1252"));
    if (!db.open())
        throw DatabaseError(databaseErrorText(db.lastError()));
}

void Database::close()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        db.close();
}

QSqlDatabase Database::handle()
{
    open();
    return QSqlDatabase::database(m_name, false);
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
    return q.raw().value(0);
}

bool Database::exists(const QString &sql, const Params &params)
{
    Query q(*this, sql);
    q.bind(params).exec();
    return q.next();
}

bool Database::execSchema(const QString &sql, QString *error)
{
    QSqlDatabase db = handle();
    if (!db.transaction()) {
        if (error)
            *error = databaseErrorText(db.lastError());
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        if (error)
            *error = databaseErrorText(q.lastError());
        q.finish();
        db.rollback();
        return false;
    }
    q.finish();
    if (!db.commit()) {
        if (error)
            *error = databaseErrorText(db.lastError());
        db.rollback();
        return false;
    }
    return true;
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

void Database::runScript(const QString &script)
{
    QSqlDatabase db = handle();
    for (const QString &statement : splitScript(script)) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            throw DatabaseError(QStringLiteral("%1\n\n%2").arg(databaseErrorText(q.lastError()),
                                                                statement.left(400)));
    }
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &db) : m_db(db), m_connection(db.handle())
{
    if (db.m_transaction)
        throw DatabaseError(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    if (!m_connection.transaction())
        throw DatabaseError(databaseErrorText(m_connection.lastError()));
    m_active = true;
    m_db.m_transaction = true;
    ++m_db.m_transactionsBegun;
}

Transaction::~Transaction()
{
    if (m_active)
        m_connection.rollback();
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
    if (!m_connection.commit()) {
        const QString text = databaseErrorText(m_connection.lastError());
        m_connection.rollback();
        end();
        throw DatabaseError(text);
    }
    end();
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    end();
    if (!m_connection.rollback())
        throw DatabaseError(databaseErrorText(m_connection.lastError()));
}

bool isConflict(const DatabaseError &error)
{
    const QString text = error.message().toLower();
    return text.contains(QLatin1String("deadlock")) || text.contains(QLatin1String("update conflicts"))
           || text.contains(QLatin1String("lock conflict"));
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
    prepareEmbeddedEngine();
    auto quoted = [](QString s) { return s.replace(u'\'', QStringLiteral("''")); };
    QString sql = QStringLiteral("CREATE DATABASE '%1' USER '%2'").arg(quoted(path), quoted(user));
    if (!password.isEmpty())
        sql += QStringLiteral(" PASSWORD '%1'").arg(quoted(password));
    sql += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252");
    const QByteArray text = sql.toUtf8();

    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, text.constData(), 3, nullptr)) {
        QString message;
        const ISC_STATUS *vector = status;
        char buffer[512];
        while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
            if (!message.isEmpty())
                message += u'\n';
            message += QString::fromLocal8Bit(buffer);
        }
        throw DatabaseError(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(path, message));
    }
    isc_detach_database(status, &db);
}

}

/*
 * Keeps one Firebird attachment and the prepared statements that run on it. open() attaches on
 * demand from the stored settings, begin() starts transactions whose access follows those
 * settings, and take() and giveBack() pass a prepared statement between its user and a store keyed
 * by statement text. That store belongs to the transaction in progress, and a generation number
 * tells which statements are too old to return to it. close() takes everything down in dependency
 * order. The catalogue look-ups and exec() go through Query, while execSchema() speaks to the
 * engine directly.
 */
#include "DatabaseStatement.h"

#include "EngineRoot.h"
#include "IniFile.h"
#include "TerminationSignal.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlField>

namespace platform {

// The two read modes have no key here and stay false; a caller that wants a read-only connection
// sets them on the result.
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
    // At least two characters must precede the colon, so "C:\dados\x.fdb" is local, while
    // "srv:/d/x.fdb" and "srv/3050:/d/x.fdb" are remote.
    return remote.match(database).hasMatch();
}

ConnectionSettings ConnectionSettings::otherDatabase(const QString &path, const QString &user, const QString &pass) const
{
    ConnectionSettings s = *this;
    s.database = path;
    s.userName = user;
    s.password = pass;
    // The copy would otherwise carry the main connection's refusal of writes over to the other
    // file.
    s.readOnly = false;
    s.readCommitted = false;
    return s;
}

// ---------------------------------------------------------------- statements

void Database::Connection::forgetIdle()
{
    // Only statements nobody is using are in these lists, since take() removes what it hands out;
    // those in use are left alone.
    for (auto &list : idle)
        for (Prepared *p : list)
            delete p;
    idle.clear();
    idleCount = 0;
    // Statements in use still carry the old number, so giveBack() deletes them on return instead
    // of keeping them.
    ++generation;
}

// Order matters: statements go before the transaction, and the transaction before the attachment
// they all depend on. Uncommitted work is rolled back.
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
        // A successful rollback gives up the interface itself; after a failed one the reference is
        // still held here and must be released. The detach below follows the same rule.
        if (st.failed())
            transaction->release();
        transaction = nullptr;
    }
    if (attachment) {
        // A failed rollback must not be mistaken for a failed detach.
        st.clear();
        attachment->detach(&st);
        if (st.failed())
            attachment->release();
        attachment = nullptr;
    }
}

// The caller owns the transaction returned and must end it; it is not stored in the connection.
// The attachment must already be open.
ITransaction *Database::Connection::begin()
{
    Status st;
    // The engine's default parameters: snapshot, read-write, waiting on locks;
    // a read-only connection asks for a snapshot that only reads, or for the
    // latest committed version of each row it reads.
    static const unsigned char readOnlyTpb[] = {isc_tpb_version3, isc_tpb_concurrency, isc_tpb_wait, isc_tpb_read};
    static const unsigned char readCommittedTpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version,
                                                     isc_tpb_wait, isc_tpb_read};
    // readCommitted counts only together with readOnly: alone, it still gives the default
    // read-write transaction.
    ITransaction *t = !readOnly        ? attachment->startTransaction(&st, 0, nullptr)
                      : readCommitted ? attachment->startTransaction(&st, sizeof readCommittedTpb, readCommittedTpb)
                                      : attachment->startTransaction(&st, sizeof readOnlyTpb, readOnlyTpb);
    st.check();
    return t;
}

// The caller owns the result until giveBack(). A kept statement leaves the store when taken, so
// two live queries of the same text never share one: the second gets its own, newly prepared.
Prepared *Database::Connection::take(const QString &sql, ITransaction *transaction)
{
    const auto found = idle.find(sql);
    if (found != idle.end() && !found->empty()) {
        Prepared *p = found->back();
        found->pop_back();
        --idleCount;
        return p;
    }
    // Each check below may throw; until the release at the end, this pointer frees the half-built
    // statement.
    auto p = std::make_unique<Prepared>();
    p->sql = sql;
    p->generation = generation;
    const QByteArray text = toWin1252(positionalText(sql, p->paramNames));
    Status st;
    // Preparing needs a transaction, so without the caller's one is begun just for this and ended
    // before the outcome of the preparation is checked; a refused text thus leaves none open.
    ITransaction *own = transaction ? nullptr : begin();
    p->statement = attachment->prepare(&st, transaction ? transaction : own, 0, text.constData(), 3,
                                       IStatement::PREPARE_PREFETCH_METADATA);
    if (own) {
        // A status of its own, so that the commit does not overwrite the outcome of the
        // preparation.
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
    // Compared only when the text had named parameters; one without names is accepted with
    // whatever count the engine describes.
    if (p->params.size() != p->paramNames.size() && !p->paramNames.empty())
        throw DatabaseError(QStringLiteral("A instrução tem %1 parâmetros, não %2.")
                                .arg(p->params.size()).arg(p->paramNames.size()));
    // For columns ID, NAME, ID the order is 2, 1, 0, so the entry for ID is written as 2 and then
    // replaced by 0.
    for (int i = int(p->columns.size()) - 1; i >= 0; --i)   // the first of two equal names wins
        p->fields.insert(p->columns[size_t(i)].name.toUpper(), i);
    for (const Slot &c : p->columns) {
        QSqlField field(c.name, columnType(c));
        field.setRequiredStatus(c.nullable ? QSqlField::Optional : QSqlField::Required);
        field.setLength(int(c.length));
        // The engine's scale is a negative power of ten: NUMERIC(18,4) has scale -4, giving 4
        // decimals.
        field.setPrecision(-c.scale);
        p->header.append(field);
        p->hasBlobColumns = p->hasBlobColumns || c.type == SQL_BLOB;
    }
    return p.release();
}

// Takes ownership in every case: p is either deleted or stored, and the caller must not touch it
// again.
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
    // At the limit the whole store is emptied, not just its oldest entry.
    if (idleCount >= MostKept)
        forgetIdle();
    // forgetIdle() may just have raised the number. Without this new stamp, p would be kept now
    // but deleted after its next use.
    p->generation = generation;
    idle[p->sql].push_back(p);
    ++idleCount;
}

// ---------------------------------------------------------------- Database

Database::Database(const QString &connectionName) : m_conn(std::make_unique<Connection>()), m_name(connectionName)
{
    prepareEmbeddedEngine();
}

Database::~Database()
{
    // Members are destroyed in reverse order of declaration, which would leave the connection for
    // last; here it ends while the settings and the observer still exist.
    m_conn.reset();
}

void Database::configure(const ConnectionSettings &settings)
{
    // open() returns at once when attached, so the new settings would have no effect on a
    // connection left open.
    close();
    m_settings = settings;
}

bool Database::isOpen() const
{
    return m_conn->attachment != nullptr;
}

// Counts new preparations, not reuses of kept statements; closing the connection does not reset
// it.
qint64 Database::statementsPrepared() const
{
    return m_conn->prepared;
}

namespace {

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
    // The first match in table order wins, as one failure may carry several codes.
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
    // A remote path belongs to the server's machine and cannot be tested from here.
    if (!m_settings.isRemote() && !QFileInfo::exists(m_settings.database))
        throw DatabaseError(QStringLiteral("O banco de dados %1 não existe.").arg(m_settings.database));
    IXpbBuilder *dpb = attachParameters(m_settings.userName, m_settings.password);
    Status st;
    const QByteArray path = m_settings.database.toUtf8();
    IAttachment *attachment = provider()->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st),
                                                         dpb->getBuffer(&st));
    // Freed before the checks below, which may throw.
    dpb->dispose();
    // The process's first attachment, failed or not, puts the client
    // library's signal handlers in front of the program's.
    reclaimTerminationSignals();
    // A server that does not answer (down, or not on that host and port): say
    // so, naming the database; the next statement tries again.
    if (st.failed() && m_settings.isRemote() && st.hasCode(isc_network_error))
        st.checkPrefixed(QStringLiteral("Não foi possível conectar ao servidor do banco de dados %1. ")
                             .arg(m_settings.database));
    if (st.failed())
        st.checkPrefixed(openFailureSentence(st, m_settings.database) + QLatin1Char(' '));
    // Set only after success, so a failed attempt leaves the connection closed and the next call
    // tries again.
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

// Reads one row at most; any others are dropped with the query.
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

// Runs apart from any transaction already open on the connection. Database failures, even in
// opening, come back as false, so the result must be tested.
bool Database::execSchema(const QString &sql, QString *error)
{
    try {
        open();
        // A kept statement could hold the very table being changed, or go on with its old
        // definition.
        m_conn->forgetIdle();
        const QByteArray text = toWin1252(sql);
        Status st;
        ITransaction *t = m_conn->begin();
        m_conn->attachment->execute(&st, t, 0, text.constData(), 3, nullptr, nullptr, nullptr, nullptr);
        // The engine may refuse a schema change only at commit, so the same status covers both
        // steps. On success the commit consumes t; otherwise it is still there to be abandoned.
        if (!st.failed())
            t->commit(&st);
        if (st.failed()) {
            if (error)
                *error = st.text();
            abandon(t);
            return false;
        }
        return true;
    } catch (const DatabaseError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

// The catalogue stores unquoted names in upper case, hence the conversion here and in the look-ups
// below; a name created in quotes with small letters is not found. Views are listed in the same
// catalogue table and count too.
bool Database::tableExists(const QString &table)
{
    return exists(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NAME"),
                  {{QStringLiteral("NAME"), table.toUpper()}});
}

// A missing table gives false as well, just like a missing column.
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

}

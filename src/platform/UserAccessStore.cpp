#include "UserAccessStore.h"

#include "Database.h"
#include "Errors.h"

#include <sodium.h>

namespace platform::useraccess {

namespace {

void ensureSodium()
{
    static const int result = sodium_init();
    if (result < 0)
        throw VarneoError(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia (libsodium)."));
}

// Wipes a byte array that held a password.
struct Wiped {
    QByteArray bytes;
    explicit Wiped(const QString &text) : bytes(text.toUtf8()) {}
    ~Wiped() { sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size())); }
};

QString digest(const QStringList &fields)
{
    ensureSodium();
    const QByteArray text = fields.join(QChar(0x1f)).toUtf8();
    unsigned char out[16];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(text.constData()),
                       static_cast<unsigned long long>(text.size()), nullptr, 0);
    return QStringLiteral("B2:") + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toHex());
}

bool g_minimalCost = false;

unsigned long long opsLimit()
{
    return g_minimalCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
}

size_t memLimit()
{
    return g_minimalCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
}

QString moment(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

} // namespace

// ------------------------------------------------------------------ passwords

void setMinimalHashCost(bool minimal)
{
    g_minimalCost = minimal;
}

QString hashPassword(const QString &password)
{
    ensureSodium();
    const Wiped plain(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.bytes.constData(), static_cast<unsigned long long>(plain.bytes.size()),
                          opsLimit(), memLimit())
        != 0)
        throw VarneoError(QStringLiteral("Memória insuficiente para calcular a senha."));
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QStringLiteral("$argon2"));
}

bool passwordMatches(const QString &stored, const QString &typed, bool *rehash)
{
    ensureSodium();
    if (rehash)
        *rehash = false;
    const Wiped plain(typed);
    if (isPasswordHash(stored)) {
        const QByteArray hash = stored.toLatin1();
        if (crypto_pwhash_str_verify(hash.constData(), plain.bytes.constData(),
                                     static_cast<unsigned long long>(plain.bytes.size()))
            != 0)
            return false;
        if (rehash)
            *rehash = crypto_pwhash_str_needs_rehash(hash.constData(), opsLimit(), memLimit()) != 0;
        return true;
    }
    // Older stored form: equal to the typed text (compared in constant time).
    const Wiped old(stored);
    if (stored.isEmpty() || old.bytes.size() != plain.bytes.size())
        return false;
    if (sodium_memcmp(old.bytes.constData(), plain.bytes.constData(), static_cast<size_t>(plain.bytes.size())) != 0)
        return false;
    if (rehash)
        *rehash = true;
    return true;
}

// ------------------------------------------------------------------ keys

bool isOwnKey(const QString &key)
{
    return key.startsWith(QStringLiteral("B2:"));
}

QString userKey(const QString &applicationId, int id, const QString &login, const QString &storedPassword,
                int profile)
{
    return digest({QStringLiteral("U"), applicationId, QString::number(id), login.toUpper(), storedPassword,
                   QString::number(profile)});
}

QString rightKey(const QString &applicationId, int id, const QString &component, const QString &form)
{
    return digest({QStringLiteral("R"), applicationId, QString::number(id), component.toUpper(), form.toUpper()});
}

bool Right::operator<(const Right &other) const
{
    const int byForm = form.compare(other.form, Qt::CaseInsensitive);
    if (byForm != 0)
        return byForm < 0;
    return component.compare(other.component, Qt::CaseInsensitive) < 0;
}

QString logText(const QString &message)
{
    QString text = message;
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text.left(250);
}

// ------------------------------------------------------------------ store

Store::Store(Database &db, const QString &applicationId) : m_db(db), m_app(applicationId) {}

namespace {
const QString UserColumns = QStringLiteral(
    "UCIDUSER, UCTYPEREC, UCLOGIN, UCUSERNAME, UCEMAIL, NOMECOMPLETO, UCPASSWORD, UCKEY, UCPROFILE, UCINATIVE");
}

UserRow Store::readRow(Query &q) const
{
    UserRow r;
    r.id = static_cast<int>(q.integer(QStringLiteral("UCIDUSER")));
    r.isProfile = q.text(QStringLiteral("UCTYPEREC")).trimmed().compare(QStringLiteral("P"), Qt::CaseInsensitive) == 0;
    r.login = q.text(QStringLiteral("UCLOGIN")).trimmed();
    r.name = q.text(QStringLiteral("UCUSERNAME")).trimmed();
    r.email = q.text(QStringLiteral("UCEMAIL")).trimmed();
    r.fullName = q.text(QStringLiteral("NOMECOMPLETO")).trimmed();
    r.storedPassword = q.text(QStringLiteral("UCPASSWORD"));
    r.key = q.text(QStringLiteral("UCKEY")).trimmed();
    r.profile = static_cast<int>(q.integer(QStringLiteral("UCPROFILE")));
    r.inactive = q.integer(QStringLiteral("UCINATIVE")) != 0;
    return r;
}

bool Store::hasUsers()
{
    return m_db.exists(QStringLiteral("SELECT FIRST 1 UCIDUSER FROM UCTABUSERS "
                                      "WHERE COALESCE(UCTYPEREC, 'U') <> 'P'"));
}

std::optional<UserRow> Store::userByLogin(const QString &login)
{
    // Longer than the column, it names nobody (and the database would refuse
    // the parameter instead of answering).
    if (login.trimmed().size() > LoginLength)
        return std::nullopt;
    Query q = m_db.query(QStringLiteral("SELECT %1 FROM UCTABUSERS WHERE COALESCE(UCTYPEREC, 'U') <> 'P' "
                                        "AND UPPER(TRIM(UCLOGIN)) = UPPER(:LOGIN) ORDER BY UCIDUSER")
                             .arg(UserColumns));
    q.bind(QStringLiteral("LOGIN"), login.trimmed()).exec();
    if (!q.next())
        return std::nullopt;
    return readRow(q);
}

std::optional<UserRow> Store::row(int id)
{
    Query q = m_db.query(QStringLiteral("SELECT %1 FROM UCTABUSERS WHERE UCIDUSER = :ID").arg(UserColumns));
    q.bind(QStringLiteral("ID"), id).exec();
    if (!q.next())
        return std::nullopt;
    return readRow(q);
}

QList<UserRow> Store::users()
{
    QList<UserRow> result;
    Query q = m_db.query(QStringLiteral("SELECT %1 FROM UCTABUSERS WHERE COALESCE(UCTYPEREC, 'U') <> 'P' "
                                        "ORDER BY UPPER(UCLOGIN)")
                             .arg(UserColumns));
    q.exec();
    while (q.next())
        result << readRow(q);
    return result;
}

QList<UserRow> Store::profiles()
{
    QList<UserRow> result;
    Query q = m_db.query(
        QStringLiteral("SELECT %1 FROM UCTABUSERS WHERE UCTYPEREC = 'P' ORDER BY UPPER(UCUSERNAME)").arg(UserColumns));
    q.exec();
    while (q.next())
        result << readRow(q);
    return result;
}

int Store::usersOfProfile(int profileId)
{
    return m_db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM UCTABUSERS WHERE COALESCE(UCTYPEREC, 'U') <> 'P' "
                               "AND UCPROFILE = :P"),
                {{QStringLiteral("P"), profileId}})
        .toInt();
}

bool Store::keyAccepted(const UserRow &row) const
{
    if (!isOwnKey(row.key))
        return true;
    return row.key == userKey(m_app, row.id, row.login, row.storedPassword, row.profile);
}

int Store::nextId()
{
    return m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(UCIDUSER), 0) + 1 FROM UCTABUSERS")).toInt();
}

int Store::insertUser(const UserRow &row, const QString &password, bool privileged)
{
    const int id = nextId();
    const QString hash = hashPassword(password);
    m_db.exec(QStringLiteral("INSERT INTO UCTABUSERS (UCIDUSER, UCUSERNAME, UCLOGIN, UCPASSWORD, UCEMAIL, "
                             "UCPRIVILEGED, UCTYPEREC, UCPROFILE, UCKEY, UCUSEREXPIRED, UCUSERDAYSSUN, UCINATIVE, "
                             "NOMECOMPLETO) VALUES (:ID, :NOME, :LOGIN, :SENHA, :EMAIL, :PRIV, 'U', :PERFIL, :CHAVE, "
                             "0, 0, :INATIVO, :COMPLETO)"),
              {{QStringLiteral("ID"), id},
               {QStringLiteral("NOME"), row.name},
               {QStringLiteral("LOGIN"), row.login.trimmed()},
               {QStringLiteral("SENHA"), hash},
               {QStringLiteral("EMAIL"), row.email},
               {QStringLiteral("PRIV"), privileged ? 1 : 0},
               {QStringLiteral("PERFIL"), row.profile},
               {QStringLiteral("CHAVE"), userKey(m_app, id, row.login.trimmed(), hash, row.profile)},
               {QStringLiteral("INATIVO"), row.inactive ? 1 : 0},
               {QStringLiteral("COMPLETO"), row.fullName}});
    return id;
}

void Store::updateUser(const UserRow &row)
{
    const std::optional<UserRow> stored = this->row(row.id);
    if (!stored)
        throw VarneoError(QStringLiteral("Usuário %1 não encontrado.").arg(row.id));
    // An older key stays as it was unless a field it covers changes.
    const bool keyFieldsChanged = stored->login.compare(row.login.trimmed(), Qt::CaseInsensitive) != 0
                                  || stored->profile != row.profile;
    const QString key = isOwnKey(stored->key) || keyFieldsChanged
                            ? userKey(m_app, row.id, row.login.trimmed(), stored->storedPassword, row.profile)
                            : stored->key;
    m_db.exec(QStringLiteral("UPDATE UCTABUSERS SET UCLOGIN = :LOGIN, UCUSERNAME = :NOME, UCEMAIL = :EMAIL, "
                             "NOMECOMPLETO = :COMPLETO, UCPROFILE = :PERFIL, UCINATIVE = :INATIVO, UCKEY = :CHAVE "
                             "WHERE UCIDUSER = :ID"),
              {{QStringLiteral("LOGIN"), row.login.trimmed()},
               {QStringLiteral("NOME"), row.name},
               {QStringLiteral("EMAIL"), row.email},
               {QStringLiteral("COMPLETO"), row.fullName},
               {QStringLiteral("PERFIL"), row.profile},
               {QStringLiteral("INATIVO"), row.inactive ? 1 : 0},
               {QStringLiteral("CHAVE"), key},
               {QStringLiteral("ID"), row.id}});
}

void Store::setPassword(int id, const QString &password)
{
    storeHash(id, hashPassword(password));
}

void Store::storeHash(int id, const QString &hash)
{
    const std::optional<UserRow> stored = row(id);
    if (!stored)
        throw VarneoError(QStringLiteral("Usuário %1 não encontrado.").arg(id));
    m_db.exec(QStringLiteral("UPDATE UCTABUSERS SET UCPASSWORD = :SENHA, UCKEY = :CHAVE WHERE UCIDUSER = :ID"),
              {{QStringLiteral("SENHA"), hash},
               {QStringLiteral("CHAVE"), userKey(m_app, id, stored->login, hash, stored->profile)},
               {QStringLiteral("ID"), id}});
}

int Store::insertProfile(const QString &name)
{
    const int id = nextId();
    m_db.exec(QStringLiteral("INSERT INTO UCTABUSERS (UCIDUSER, UCUSERNAME, UCTYPEREC, UCPROFILE, UCPRIVILEGED, "
                             "UCINATIVE, UCKEY) VALUES (:ID, :NOME, 'P', 0, 0, 0, :CHAVE)"),
              {{QStringLiteral("ID"), id},
               {QStringLiteral("NOME"), name.trimmed()},
               {QStringLiteral("CHAVE"), userKey(m_app, id, QString(), QString(), 0)}});
    return id;
}

void Store::renameProfile(int id, const QString &name)
{
    m_db.exec(QStringLiteral("UPDATE UCTABUSERS SET UCUSERNAME = :NOME WHERE UCIDUSER = :ID AND UCTYPEREC = 'P'"),
              {{QStringLiteral("NOME"), name.trimmed()}, {QStringLiteral("ID"), id}});
}

void Store::deleteProfile(int id)
{
    const Params p = {{QStringLiteral("ID"), id}, {QStringLiteral("APP"), m_app}};
    inTransaction(m_db, [&] {
        m_db.exec(QStringLiteral("DELETE FROM UCTABRIGHTS WHERE UCIDUSER = :ID AND UCMODULE = :APP"), p);
        m_db.exec(QStringLiteral("DELETE FROM UCTABRIGHTSEX WHERE UCIDUSER = :ID AND UCMODULE = :APP"), p);
        m_db.exec(QStringLiteral("DELETE FROM UCTABUSERS WHERE UCIDUSER = :ID AND UCTYPEREC = 'P'"),
                  {{QStringLiteral("ID"), id}});
    });
}

RightSet Store::rights(int id)
{
    RightSet result;
    const auto accept = [&](const QString &component, const QString &form, const QString &key) {
        if (component.isEmpty())
            return;
        if (isOwnKey(key) && key != rightKey(m_app, id, component, form))
            return;   // edited outside the program: not a right
        result.insert(Right{component, form});
    };
    Query menu = m_db.query(QStringLiteral("SELECT UCCOMPNAME, UCKEY FROM UCTABRIGHTS "
                                           "WHERE UCIDUSER = :ID AND UCMODULE = :APP"));
    menu.bind(QStringLiteral("ID"), id).bind(QStringLiteral("APP"), m_app).exec();
    while (menu.next())
        accept(menu.text(QStringLiteral("UCCOMPNAME")).trimmed(), QString(), menu.text(QStringLiteral("UCKEY")).trimmed());
    Query buttons = m_db.query(QStringLiteral("SELECT UCCOMPNAME, UCFORMNAME, UCKEY FROM UCTABRIGHTSEX "
                                              "WHERE UCIDUSER = :ID AND UCMODULE = :APP"));
    buttons.bind(QStringLiteral("ID"), id).bind(QStringLiteral("APP"), m_app).exec();
    while (buttons.next()) {
        const QString form = buttons.text(QStringLiteral("UCFORMNAME")).trimmed();
        if (!form.isEmpty())
            accept(buttons.text(QStringLiteral("UCCOMPNAME")).trimmed(), form,
                   buttons.text(QStringLiteral("UCKEY")).trimmed());
    }
    return result;
}

void Store::grant(int id, const Right &right)
{
    const QString key = rightKey(m_app, id, right.component, right.form);
    // The old row goes with the new one's insert, or stays.
    inTransaction(m_db, [&] {
        revoke(id, right);
        if (right.isMenuItem())
            m_db.exec(QStringLiteral("INSERT INTO UCTABRIGHTS (UCIDUSER, UCMODULE, UCCOMPNAME, UCKEY) "
                                     "VALUES (:ID, :APP, :COMP, :CHAVE)"),
                      {{QStringLiteral("ID"), id},
                       {QStringLiteral("APP"), m_app},
                       {QStringLiteral("COMP"), right.component},
                       {QStringLiteral("CHAVE"), key}});
        else
            m_db.exec(QStringLiteral("INSERT INTO UCTABRIGHTSEX (UCIDUSER, UCMODULE, UCCOMPNAME, UCFORMNAME, UCKEY) "
                                     "VALUES (:ID, :APP, :COMP, :FORM, :CHAVE)"),
                      {{QStringLiteral("ID"), id},
                       {QStringLiteral("APP"), m_app},
                       {QStringLiteral("COMP"), right.component},
                       {QStringLiteral("FORM"), right.form},
                       {QStringLiteral("CHAVE"), key}});
    });
}

void Store::revoke(int id, const Right &right)
{
    if (right.isMenuItem())
        m_db.exec(QStringLiteral("DELETE FROM UCTABRIGHTS WHERE UCIDUSER = :ID AND UCMODULE = :APP "
                                 "AND UPPER(UCCOMPNAME) = UPPER(:COMP)"),
                  {{QStringLiteral("ID"), id}, {QStringLiteral("APP"), m_app}, {QStringLiteral("COMP"), right.component}});
    else
        m_db.exec(QStringLiteral("DELETE FROM UCTABRIGHTSEX WHERE UCIDUSER = :ID AND UCMODULE = :APP "
                                 "AND UPPER(UCCOMPNAME) = UPPER(:COMP) AND UPPER(UCFORMNAME) = UPPER(:FORM)"),
                  {{QStringLiteral("ID"), id},
                   {QStringLiteral("APP"), m_app},
                   {QStringLiteral("COMP"), right.component},
                   {QStringLiteral("FORM"), right.form}});
}

void Store::log(int userId, const QString &message, int level)
{
    m_db.exec(QStringLiteral("INSERT INTO UCLOG (APPLICATIONID, IDUSER, MSG, DATA, NIVEL) "
                             "VALUES (:APP, :ID, :MSG, :DATA, :NIVEL)"),
              {{QStringLiteral("APP"), m_app},
               {QStringLiteral("ID"), userId},
               {QStringLiteral("MSG"), logText(message)},
               {QStringLiteral("DATA"), moment(QDateTime::currentDateTime())},
               {QStringLiteral("NIVEL"), level}});
}

QList<LogRow> Store::logs(const QDate &from, const QDate &to, int userId, int limit)
{
    QString sql = QStringLiteral("SELECT FIRST %1 L.IDUSER, L.MSG, L.DATA, L.NIVEL, U.UCLOGIN FROM UCLOG L "
                                 "LEFT JOIN UCTABUSERS U ON U.UCIDUSER = L.IDUSER "
                                 "WHERE L.APPLICATIONID = :APP AND L.DATA BETWEEN :DE AND :ATE")
                      .arg(qMax(1, limit));
    if (userId != 0)
        sql += QStringLiteral(" AND L.IDUSER = :ID");
    sql += QStringLiteral(" ORDER BY L.DATA DESC");
    Query q = m_db.query(sql);
    q.bind(QStringLiteral("APP"), m_app)
        .bind(QStringLiteral("DE"), from.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("000000"))
        .bind(QStringLiteral("ATE"), to.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("235959"));
    if (userId != 0)
        q.bind(QStringLiteral("ID"), userId);
    q.exec();
    QList<LogRow> result;
    while (q.next()) {
        LogRow r;
        r.userId = static_cast<int>(q.integer(QStringLiteral("IDUSER")));
        r.message = q.text(QStringLiteral("MSG"));
        r.when = QDateTime::fromString(q.text(QStringLiteral("DATA")).trimmed(), QStringLiteral("yyyyMMddHHmmss"));
        r.level = static_cast<int>(q.integer(QStringLiteral("NIVEL")));
        r.login = q.text(QStringLiteral("UCLOGIN")).trimmed();
        result << r;
    }
    return result;
}

} // namespace platform::useraccess

#pragma once
// The tables of the user-access layer (UCTABUSERS, UCTABRIGHTS, UCTABRIGHTSEX,
// UCLOG) and the forms in which it stores passwords and row keys. No window and
// no session state here: UserAccess (UserAccess.h) keeps the logged-in user.
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <set>

namespace platform {

class Database;
class Query;

namespace useraccess {

// --- Passwords ---------------------------------------------------------------
// Stored only as libsodium Argon2id hashes ("$argon2id$v=19$..."), salted and slow.

QString hashPassword(const QString &password);
// Tests only: hash with libsodium's minimum cost instead of its interactive
// cost (about a second on a busy machine). Verification accepts either.
void setMinimalHashCost(bool minimal);
// True for a value in the hash form (any Argon2 variant libsodium verifies).
bool isPasswordHash(const QString &stored);
// Whether the typed password matches the stored value. A hash is verified; any
// other stored value is an older stored form and matches only when it equals
// the typed text. *rehash is set when the stored value must be replaced by a
// fresh hash (older form, or a hash made with weaker parameters).
bool passwordMatches(const QString &stored, const QString &typed, bool *rehash = nullptr);

// --- Row validation keys -----------------------------------------------------
// Our keys are "B2:" and a BLAKE2b digest of the row's fields, so that a row
// edited outside the program (without recomputing its key) is noticed. Keys in
// any other form were written by the former component and are accepted as stored.

bool isOwnKey(const QString &key);
QString userKey(const QString &applicationId, int id, const QString &login, const QString &storedPassword,
                int profile);
QString rightKey(const QString &applicationId, int id, const QString &component, const QString &form);

// --- Rows --------------------------------------------------------------------

struct UserRow {
    int id = 0;
    bool isProfile = false;   // UCTYPEREC 'P'
    QString login;            // empty for a profile
    QString name;             // UCUSERNAME: the user's or the profile's name
    QString email;
    QString fullName;         // NOMECOMPLETO
    QString storedPassword;
    QString key;
    int profile = 0;          // UCIDUSER of the user's profile, 0 for none
    bool inactive = false;    // UCINATIVE
};

// One right: a menu item (form empty) or a button of a window.
struct Right {
    QString component;   // menu item name or button name
    QString form;        // window name; empty for a menu item
    bool isMenuItem() const { return form.isEmpty(); }
    // Compared without regard to case, as the component names of the suite are.
    bool operator<(const Right &other) const;
    bool operator==(const Right &other) const { return !(*this < other) && !(other < *this); }
};
using RightSet = std::set<Right>;

struct LogRow {
    QDateTime when;
    int userId = 0;
    QString login;   // of the user, when the row names a known one
    QString message;
    int level = 0;
};

// Levels of UCLOG.NIVEL.
enum LogLevel { LogLow = 0, LogNormal = 1, LogHigh = 2, LogCritical = 3 };

class Store {
public:
    explicit Store(Database &db, const QString &applicationId);

    const QString &applicationId() const { return m_app; }
    Database &database() { return m_db; }

    static constexpr int LoginLength = 30;   // UCLOGIN

    bool hasUsers();
    // Login compared without case; a login longer than the column names nobody.
    std::optional<UserRow> userByLogin(const QString &login);
    std::optional<UserRow> row(int id);
    QList<UserRow> users();      // ordered by login
    QList<UserRow> profiles();   // ordered by name
    int usersOfProfile(int profileId);
    // True when the row's key is ours and matches its fields, or is of the former form.
    bool keyAccepted(const UserRow &row) const;

    // A new user with the password hashed; returns its id.
    int insertUser(const UserRow &row, const QString &password, bool privileged = false);
    // Login, name, e-mail, full name, profile and the disabled mark; the key is recomputed.
    void updateUser(const UserRow &row);
    void setPassword(int id, const QString &password);
    // Replaces the stored value by the given hash (a rehash at login).
    void storeHash(int id, const QString &hash);

    int insertProfile(const QString &name);
    void renameProfile(int id, const QString &name);
    // Deletes the profile and its rights, all or nothing.
    void deleteProfile(int id);

    // The rights of a user or profile whose keys are accepted.
    RightSet rights(int id);
    void grant(int id, const Right &right);   // replaces an earlier row of the right, all or nothing
    void revoke(int id, const Right &right);

    // A log row: message cleaned of control characters and cut to the column.
    void log(int userId, const QString &message, int level);
    // Rows of the period (days inclusive), newest first; userId 0 for all users.
    QList<LogRow> logs(const QDate &from, const QDate &to, int userId = 0, int limit = 5000);

private:
    int nextId();
    UserRow readRow(Query &q) const;
    Database &m_db;
    QString m_app;
};

// The text of a log message as stored: control characters replaced by blanks,
// at most 250 characters.
QString logText(const QString &message);

} // namespace useraccess
} // namespace platform

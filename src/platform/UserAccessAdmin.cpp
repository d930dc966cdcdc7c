/*
 * Carries out the changes to users, profiles and their rights on behalf of the logged-in user.
 * Each public method first requires a session, then checks its input against the store, then
 * writes, then logs through UserAccess so the row bears the current user's id. A failed check goes
 * to refuse, which does not return, so the checks need no result and nothing has been written when
 * one fails.
 */
#include "UserAccessAdmin.h"

#include "Database.h"
#include "Errors.h"
#include "Handler.h"
#include "Prompt.h"
#include "UserAccess.h"

#include <QRegularExpression>

namespace platform::useraccess {

namespace {

// The compiler and the callers count on this not returning: code after a check dereferences the
// optional row without testing it again.
[[noreturn]] void refuse(const QString &message)
{
    prompt().message(QStringLiteral("Atenção"), message, PromptIcon::Warning);
    silentAbort();
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        // Catches characters such as tab and line break, which trimming removes at the ends but
        // not in the middle.
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// For log texts: 0 stands for no profile, and an id without a row is shown as its number rather
// than failing.
QString profileName(Store &store, int id)
{
    if (id == 0)
        return QStringLiteral("(nenhum)");
    const std::optional<UserRow> row = store.row(id);
    return row ? row->name : QString::number(id);
}

} // namespace

Administration::Administration(UserAccess &access) : m_access(access), m_store(access.store()) {}

void Administration::requireLogin() const
{
    if (!m_access.isLoggedIn())
        refuse(QStringLiteral("Nenhum usuário conectado."));
}

// ownId is the row allowed to hold the login already. A new user passes 0, so any match is a
// duplicate; an update passes its own id and may keep its login. Length is measured after
// trimming, and 30 still passes.
void Administration::checkLogin(const QString &login, int ownId)
{
    const QString trimmed = login.trimmed();
    if (trimmed.isEmpty())
        refuse(QStringLiteral("Informe o login do usuário."));
    if (trimmed.size() > 30 || hasControlCharacter(trimmed))
        refuse(QStringLiteral("O login deve ter até 30 caracteres, sem caracteres de controle."));
    const std::optional<UserRow> other = m_store.userByLogin(trimmed);
    if (other && other->id != ownId)
        refuse(QStringLiteral("Já existe um usuário com o login %1.").arg(trimmed));
}

void Administration::checkPassword(const QString &password, const QString &confirmation) const
{
    if (password.isEmpty())
        refuse(QStringLiteral("Informe a senha."));
    if (password != confirmation)
        refuse(QStringLiteral("A senha e a confirmação não conferem."));
}

// Users and profiles are found by the same ids, so a profile's id is refused here. Returns a copy
// that the caller may change before writing it back.
UserRow Administration::existingUser(int id)
{
    const std::optional<UserRow> row = m_store.row(id);
    if (!row || row->isProfile)
        refuse(QStringLiteral("Usuário não encontrado."));
    return *row;
}

int Administration::createUser(const UserRow &row, const QString &password, const QString &confirmation)
{
    requireLogin();
    checkLogin(row.login, 0);
    if (row.name.trimmed().size() > 30)
        refuse(QStringLiteral("O nome deve ter até 30 caracteres."));
    checkPassword(password, confirmation);
    // Works on a copy with trimmed texts; an empty name becomes the login, and the row is forced
    // to be a user whatever the caller had set.
    UserRow user = row;
    user.login = row.login.trimmed();
    user.name = row.name.trimmed().isEmpty() ? user.login : row.name.trimmed();
    user.isProfile = false;
    const int id = m_store.insertUser(user, password);
    m_access.log(QStringLiteral("Usuário %1 incluído, perfil %2").arg(user.login, profileName(m_store, user.profile)),
                 LogHigh);
    return id;
}

void Administration::updateUser(const UserRow &row)
{
    requireLogin();
    // The row as stored decides whether this is the administrator, since the incoming login may be
    // the very thing being changed. It also gives the old profile for the log.
    const UserRow stored = existingUser(row.id);
    UserRow user = row;
    user.login = row.login.trimmed();
    if (UserAccess::isAdministratorLogin(stored.login)) {
        // The comparison ignores case, so "ADM" may become "adm" but not another login.
        if (!UserAccess::isAdministratorLogin(user.login))
            refuse(QStringLiteral("O login do administrador não pode ser alterado."));
        if (user.profile != stored.profile)
            refuse(QStringLiteral("O perfil do administrador não pode ser alterado."));
        user.inactive = false;
    } else if (UserAccess::isAdministratorLogin(user.login)) {
        // Keeps an ordinary user from gaining every right by taking the administrator's login,
        // which is all that isAdministratorLogin looks at.
        refuse(QStringLiteral("O login %1 é reservado ao administrador.").arg(UserAccess::InitialLogin));
    }
    checkLogin(user.login, user.id);
    if (row.name.trimmed().size() > 30)
        refuse(QStringLiteral("O nome deve ter até 30 caracteres."));
    user.name = row.name.trimmed().isEmpty() ? user.login : row.name.trimmed();
    user.inactive = stored.inactive;   // changed by setActive only
    m_store.updateUser(user);
    m_access.log(QStringLiteral("Usuário %1 alterado").arg(user.login), LogNormal);
    // A new profile changes what the user may do, so it gets its own row at the high level beside
    // the normal one for the edit.
    if (user.profile != stored.profile)
        m_access.log(QStringLiteral("Perfil do usuário %1: %2 (era %3)")
                         .arg(user.login, profileName(m_store, user.profile), profileName(m_store, stored.profile)),
                     LogHigh);
}

void Administration::setActive(int id, bool active)
{
    requireLogin();
    // Starts from the stored row, so the flag is the one field that differs when it is written
    // back.
    UserRow user = existingUser(id);
    if (!active && UserAccess::isAdministratorLogin(user.login))
        refuse(QStringLiteral("O administrador não pode ser desativado."));
    if (!active && user.id == m_access.currentUserId())
        refuse(QStringLiteral("Você não pode desativar o seu próprio usuário."));
    // Already in the wanted state, for example active true with inactive false: nothing is written
    // or logged.
    if (user.inactive == !active)
        return;
    user.inactive = !active;
    m_store.updateUser(user);
    m_access.log(QStringLiteral("Usuário %1 %2").arg(user.login, active ? QStringLiteral("reativado")
                                                                        : QStringLiteral("desativado")),
                 LogHigh);
}

void Administration::setPassword(int id, const QString &password, const QString &confirmation)
{
    requireLogin();
    const UserRow user = existingUser(id);
    // Another user's session stops here, before the new password is even looked at.
    if (UserAccess::isAdministratorLogin(user.login) && !m_access.isAdministrator())
        refuse(QStringLiteral("Somente o administrador pode definir a sua própria senha."));
    checkPassword(password, confirmation);
    m_store.setPassword(id, password);
    m_access.log(QStringLiteral("Senha do usuário %1 definida").arg(user.login), LogHigh);
}

void Administration::changeOwnPassword(const QString &current, const QString &password, const QString &confirmation)
{
    requireLogin();
    // The id comes from the session, not from the caller, and the row is read anew so that the
    // current password is compared with what is stored now.
    const UserRow user = existingUser(m_access.currentUserId());
    if (!passwordMatches(user.storedPassword, current))
        refuse(QStringLiteral("A senha atual não confere."));
    if (password.isEmpty())
        refuse(QStringLiteral("Informe a nova senha."));
    if (password != confirmation)
        refuse(QStringLiteral("A nova senha e a confirmação não conferem."));
    m_store.setPassword(user.id, password);
    m_access.log(QStringLiteral("Senha alterada pelo usuário %1").arg(user.login), LogHigh);
}

int Administration::createProfile(const QString &name)
{
    requireLogin();
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        refuse(QStringLiteral("Informe o nome do perfil."));
    if (trimmed.size() > 30 || hasControlCharacter(trimmed))
        refuse(QStringLiteral("O nome do perfil deve ter até 30 caracteres, sem caracteres de controle."));
    // Names are compared ignoring case, so "CAIXA" is refused when "Caixa" exists.
    for (const UserRow &p : m_store.profiles()) {
        if (p.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            refuse(QStringLiteral("Já existe um perfil com o nome %1.").arg(trimmed));
    }
    const int id = m_store.insertProfile(trimmed);
    m_access.log(QStringLiteral("Perfil %1 incluído").arg(trimmed), LogHigh);
    return id;
}

void Administration::renameProfile(int id, const QString &name)
{
    requireLogin();
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        refuse(QStringLiteral("Informe o nome do perfil."));
    if (trimmed.size() > 30 || hasControlCharacter(trimmed))
        refuse(QStringLiteral("O nome do perfil deve ter até 30 caracteres, sem caracteres de controle."));
    // One pass finds the old name and any clash. The profile's own row is not compared, so
    // changing just the case of a name is allowed. If no profile has the id, old stays null and
    // the refusal follows the loop.
    QString old;
    for (const UserRow &p : m_store.profiles()) {
        if (p.id == id)
            old = p.name;
        else if (p.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            refuse(QStringLiteral("Já existe um perfil com o nome %1.").arg(trimmed));
    }
    if (old.isNull())
        refuse(QStringLiteral("Perfil não encontrado."));
    m_store.renameProfile(id, trimmed);
    m_access.log(QStringLiteral("Perfil %1 renomeado para %2").arg(old, trimmed), LogNormal);
}

void Administration::deleteProfile(int id)
{
    requireLogin();
    const std::optional<UserRow> row = m_store.row(id);
    if (!row || !row->isProfile)
        refuse(QStringLiteral("Perfil não encontrado."));
    // Users refer to their profile by id, so it must have none left before it goes.
    if (m_store.usersOfProfile(id) > 0)
        refuse(QStringLiteral("O perfil %1 tem usuários e não pode ser excluído.").arg(row->name));
    m_store.deleteProfile(id);
    // Uses the name from the row read before the deletion.
    m_access.log(QStringLiteral("Perfil %1 excluído com os seus direitos").arg(row->name), LogHigh);
}

// Writes the difference between the stored set and the wanted one: from {A, B} to {B, C} it
// revokes A, grants C and returns 2. Equal sets return 0 and log nothing. A session in progress
// keeps the rights that start loaded; the new set counts from the next start.
int Administration::saveRights(int id, const RightSet &rights)
{
    requireLogin();
    const std::optional<UserRow> row = m_store.row(id);
    if (!row)
        refuse(QStringLiteral("Usuário ou perfil não encontrado."));
    const RightSet before = m_store.rights(id);
    int changes = 0;
    // The set is saved whole or not at all.
    inTransaction(m_store.database(), [&] {
        // Withdrawals come first, then grants; each is logged inside the transaction's block, next
        // to its own write.
        for (const Right &right : before) {
            if (rights.count(right) == 0) {
                m_store.revoke(id, right);
                m_access.logRightChange(id, right, false);
                ++changes;
            }
        }
        for (const Right &right : rights) {
            if (before.count(right) == 0) {
                m_store.grant(id, right);
                m_access.logRightChange(id, right, true);
                ++changes;
            }
        }
    });
    return changes;
}

} // namespace platform::useraccess

#pragma once
// What the four windows of the "Usuários" menu do, without the windows: the
// checks, the writes and their log rows. A refusal shows its message (caption
// "Atenção") and ends the handler silently, like the registry windows' checks.
#include "UserAccessStore.h"

namespace platform {

class UserAccess;

namespace useraccess {

class Administration {
public:
    explicit Administration(UserAccess &access);

    // Users ("Contas"). The administrator keeps its login, its profile and its
    // active state; only the administrator sets its own password.
    int createUser(const UserRow &row, const QString &password, const QString &confirmation);
    void updateUser(const UserRow &row);
    void setActive(int id, bool active);
    void setPassword(int id, const QString &password, const QString &confirmation);

    // The logged-in user's own password ("Alterar Senha").
    void changeOwnPassword(const QString &current, const QString &password, const QString &confirmation);

    // Profiles ("Grupos").
    int createProfile(const QString &name);
    void renameProfile(int id, const QString &name);
    void deleteProfile(int id);

    // Replaces the rights of a user or profile by the given set; each grant and
    // each withdrawal is logged. Returns the number of changes.
    int saveRights(int id, const RightSet &rights);

private:
    void requireLogin() const;
    void checkLogin(const QString &login, int ownId);
    void checkPassword(const QString &password, const QString &confirmation) const;
    UserRow existingUser(int id);
    UserAccess &m_access;
    Store &m_store;
};

} // namespace useraccess
} // namespace platform

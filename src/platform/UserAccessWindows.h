#pragma once
// The four windows of the "Usuários" menu: users ("Contas"), profiles with
// their rights ("Grupos"), the own password ("Alterar Senha") and the log
// ("Logs"). Plain dialogs over UserAccess and useraccess::Administration; the
// application registers them as window factories.
#include "UserAccessStore.h"

#include <QDialog>
#include <QTreeWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace platform {

class UserAccess;

// Check tree of the rights of one user or profile: the menu items of the main
// window (nested as in the menu) and the declared buttons by group and window.
class RightsEditor : public QTreeWidget {
    Q_OBJECT
public:
    explicit RightsEditor(UserAccess &access, QWidget *parent = nullptr);
    void setRights(const useraccess::RightSet &rights);
    useraccess::RightSet rights() const;
    void setAll(bool checked);
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // The item of a right, for tests and for scrolling to it.
    QTreeWidgetItem *itemFor(const useraccess::Right &right) const;

private:
    void build(UserAccess &access);
    QList<QTreeWidgetItem *> rightItems() const;
    bool m_modified = false;
};

// "Contas": users, with create, edit, disable, password and profile.
class UsersWindow : public QDialog {
    Q_OBJECT
public:
    explicit UsersWindow(UserAccess &access, QWidget *parent = nullptr);
    void reload();
    int selectedId() const;
    void selectId(int id);

    void incluir();
    void alterar();
    void alternaAtivo();
    void definirSenha();
    void direitos();

private:
    UserAccess &m_access;
    QTableWidget *m_table;
    QPushButton *m_ativo;
};

// Edits one user; on OK writes through Administration and closes.
class UserEditDialog : public QDialog {
    Q_OBJECT
public:
    // id 0: a new user.
    UserEditDialog(UserAccess &access, int id, QWidget *parent = nullptr);
    int id() const { return m_id; }
    void confirma();

    QLineEdit *login;
    QLineEdit *nome;
    QLineEdit *nomeCompleto;
    QLineEdit *email;
    QComboBox *perfil;
    QLineEdit *senha;         // new users only
    QLineEdit *confirmacao;   // new users only

private:
    UserAccess &m_access;
    int m_id;
};

// Sets the password of a user (by the administrator of the accounts).
class SetPasswordDialog : public QDialog {
    Q_OBJECT
public:
    SetPasswordDialog(UserAccess &access, int id, QWidget *parent = nullptr);
    void confirma();
    QLineEdit *senha;
    QLineEdit *confirmacao;

private:
    UserAccess &m_access;
    int m_id;
};

// The own rights of one user (beside those of the user's profile).
class UserRightsDialog : public QDialog {
    Q_OBJECT
public:
    UserRightsDialog(UserAccess &access, int id, QWidget *parent = nullptr);
    void salva();
    RightsEditor *editor;

private:
    UserAccess &m_access;
    int m_id;
};

// "Grupos": profiles and their rights.
class ProfilesWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProfilesWindow(UserAccess &access, QWidget *parent = nullptr);
    void reload();
    int selectedId() const;
    void selectId(int id);

    void incluir();
    void renomear();
    void excluir();
    void salvaDireitos();

    QLineEdit *nome;
    RightsEditor *editor;

private:
    void selecionou();
    UserAccess &m_access;
    QListWidget *m_lista;
    int m_mostrado = 0;   // profile whose rights the editor shows
};

// "Alterar Senha": current, new and confirmation.
class ChangePasswordWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChangePasswordWindow(UserAccess &access, QWidget *parent = nullptr);
    void confirma();
    QLineEdit *atual;
    QLineEdit *nova;
    QLineEdit *confirmacao;

private:
    UserAccess &m_access;
};

// "Logs": the rows of UCLOG by period and user.
class LogWindow : public QDialog {
    Q_OBJECT
public:
    explicit LogWindow(UserAccess &access, QWidget *parent = nullptr);
    void atualiza();
    QDateEdit *de;
    QDateEdit *ate;
    QComboBox *usuario;
    QTableWidget *tabela;

private:
    UserAccess &m_access;
};

} // namespace platform

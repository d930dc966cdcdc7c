#pragma once
// The user-access layer: our stand-in for the UserControl component of the
// suite (application identifier "Tolmek"). It logs a user in against
// UCTABUSERS, holds the logged-in user's rights (their own and their profile's,
// from UCTABRIGHTS and UCTABRIGHTSEX), applies them to the main window's menu
// and to every window that binds buttons to it, and writes UCLOG.
//
// Menu items are the QActions of the main window's menu bar, by objectName (the
// item names of the menu table: "SIM1", "Contas1"...). An item the user may not
// use stays visible and is disabled. A window's buttons under rights are
// declared once per window name and rights group (declareButtons) and bound per
// live window (bindWindow): a granted button is shown and enabled, any other
// listed button hidden and disabled, whatever the window's own visibility.
//
// The administrator (login "ADM", the initial login) holds every right. The
// initial ADM row of an empty users table takes its password from the setting
// [UserControl] SenhaInicialADM of varneo.ini; nothing is built in.
#include "UserAccessStore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QWidget;

namespace platform {

class Database;

// A button under rights: its objectName and the caption the groups window shows.
struct ButtonRight {
    QString name;
    QString caption;
};

// The buttons of one window under one rights group ("Banco").
struct ButtonGroup {
    QString form;    // window name, such as "TBanco"
    QString group;   // rights group shown by the groups window
    QList<ButtonRight> buttons;
    QString title;   // the window's caption, shown instead of its name

};

// A menu item as the groups window lists it.
struct MenuItemInfo {
    QString name;      // objectName
    QString caption;   // without "&"
    int depth = 0;     // 0 for an item of the menu bar
};

class UserAccess : public QObject {
    Q_OBJECT
public:
    static const QString ApplicationId;        // "Tolmek"
    static const QString InitialLogin;         // "ADM"
    static const QString SettingsSection;      // "UserControl"
    static const QString InitialPasswordKey;   // "SenhaInicialADM"

    // db is the shared connection; mainWindow holds the menu bar under rights.
    explicit UserAccess(Database &db, QMainWindow *mainWindow = nullptr);
    ~UserAccess() override;

    void setMainWindow(QMainWindow *mainWindow);
    QMainWindow *mainWindow() const { return m_mainWindow; }
    useraccess::Store &store() { return m_store; }

    // --- Session (the login dialog calls these in this order) -----------------

    // Ends the session of the current user: every right is withdrawn and applied.
    void logoff();
    // True when a user row with that login (compared without case) holds that
    // password, is not disabled and its row key is accepted. Creates the initial
    // ADM row when the users table has no user. Logs a login or a failed login;
    // a password in an older stored form is rehashed here. The password is never
    // logged.
    bool verifyLogin(const QString &login, const QString &password);
    // Starts the session of the user just verified: loads their own and their
    // profile's rights, applies them to the menu and to every bound window, and
    // closes the windows noted before the login whose menu item they may not use.
    void start(const QString &login);

    bool isLoggedIn() const { return m_userId != 0; }
    int currentUserId() const { return m_userId; }
    QString currentLogin() const { return m_login; }
    bool isAdministrator() const;
    static bool isAdministratorLogin(const QString &login);

    // --- Rights ----------------------------------------------------------------

    bool hasMenuRight(const QString &item) const;
    bool hasButtonRight(const QString &form, const QString &button) const;
    // The check that mutating actions call: when not granted, shows
    // "Você não tem permissão para executar esta operação." and ends the handler
    // silently.
    void requireButtonRight(const QString &form, const QString &button) const;
    void requireMenuRight(const QString &item) const;
    // Applies the current rights to the menu and every bound window (start and
    // logoff do it; also useful after the menu was rebuilt).
    void applyRights();

    // Declares the buttons under rights of a window in a rights group. Process
    // wide, so the registry modules declare theirs at program start and the
    // groups window lists them before any such window exists. Declaring the
    // same form and group again replaces its list.
    // title: the window's caption ("Bancos"), which the groups window and the
    // log show instead of the window name.
    static void declareButtons(const QString &form, const QString &group, const QList<ButtonRight> &buttons,
                               const QString &title = {});
    // The caption of a window by window name (the name when none is known).
    static QString windowTitle(const QString &form);
    // The caption of a menu item by its name, without "&" (the name when the
    // menu has no such item).
    QString menuItemCaption(const QString &item) const;
    static QList<ButtonGroup> declaredButtons();
    // Binds a live window by window name (form empty: the window's objectName):
    // its declared buttons (children found by objectName, widgets or actions)
    // take the current rights now and at every start and logoff until the window
    // is destroyed. windowRightsApplied(window) follows each application so the
    // window can re-run its own enabling of the shown buttons.
    void bindWindow(QWidget *window, const QString &form = {});

    // The menu items under rights: every named action of the menu bar's tree.
    QList<MenuItemInfo> menuItems() const;

    // --- Windows opened before the login --------------------------------------

    // The menu calls this for a window its command opened. Before any login (the
    // start argument's command) the window is remembered with its item; start()
    // closes it with a message unless the user has the right of that item. After
    // a login it does nothing.
    void noteWindowOpened(const QString &menuItem, QWidget *window);
    bool hasNotedWindows() const;

    // --- Log -------------------------------------------------------------------

    // A UCLOG row for the current user (0 when nobody is logged in).
    void log(const QString &message, int level = useraccess::LogNormal);
    // Logs a change of rights of a user or profile ("concedido"/"retirado").
    void logRightChange(int id, const useraccess::Right &right, bool granted);
    // A right as the log names it: captions of the menu item, the button and the window.
    QString rightText(const useraccess::Right &right) const;

Q_SIGNALS:
    void started();
    void loggedOff();
    void windowRightsApplied(QWidget *window);

private:
    struct Bound {
        QPointer<QWidget> window;
        QString form;
    };
    struct Noted {
        QPointer<QWidget> window;
        QString item;
    };
    void ensureInitialUser();
    void applyToMenu();
    void applyToWindow(const Bound &bound);
    void closeNotedWindows();
    QString initialPassword() const;
    QList<QAction *> menuActions() const;

    Database &m_db;
    useraccess::Store m_store;
    QPointer<QMainWindow> m_mainWindow;
    int m_userId = 0;
    QString m_login;
    int m_verifiedId = 0;
    QString m_verifiedLogin;
    useraccess::RightSet m_rights;
    bool m_everStarted = false;
    QList<Bound> m_bound;
    QList<Noted> m_noted;
};

} // namespace platform

/*
 * Keeps one login session and turns its rights into the state of menu items and window buttons. A
 * login takes two steps: verifyLogin checks the password and remembers the verified user, then
 * start accepts that same user, loads the rights and applies them. Menu rights and button rights
 * share one set, told apart by an empty or filled form name. The buttons under rights come from a
 * process-wide catalogue filled by declareButtons, while bindWindow ties live windows to it. Each
 * start and logoff runs applyRights over the menu and the bound windows, so what is on screen
 * follows the session.
 */
#include "UserAccess.h"

#include <functional>

#include "Database.h"
#include "Errors.h"
#include "Handler.h"
#include "IniFile.h"
#include "Paths.h"
#include "Prompt.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QWidget>
#include <functional>
#include <map>

namespace platform {

using useraccess::Right;

const QString UserAccess::ApplicationId = QStringLiteral("Tolmek");
// Also the mark of the administrator: a session whose login equals this text, ignoring case,
// passes the rights checks without any row in the rights set.
const QString UserAccess::InitialLogin = QStringLiteral("ADM");
const QString UserAccess::SettingsSection = QStringLiteral("UserControl");
const QString UserAccess::InitialPasswordKey = QStringLiteral("SenhaInicialADM");

namespace {

// Marks the widgets and actions this layer disabled or hid, so that granting
// gives back only what it took (a menu may disable an item for reasons of its own).
const char *const TookEnabled = "varneoUserAccessDisabled";

// Keyed by form and group, both in upper case, so entries of one form lie together in the map.
// Being a static inside the function, the table is built on first use and can be filled by code
// that runs during static initialisation.
std::map<std::pair<QString, QString>, ButtonGroup> &catalogue()
{
    static std::map<std::pair<QString, QString>, ButtonGroup> table;
    return table;
}

QString plainCaption(QString text)
{
    // Removes each "&" that no other "&" follows, which also takes the second half of an escaped
    // pair: "&Contas" gives "Contas" and "A && B" gives "A & B". The replacement below then
    // shortens pairs left by longer runs, so "&&&X" becomes "&&X" and then "&X".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

// The action's own name wins; a submenu's action without one goes by the name of its QMenu. An
// empty result means the item is not under rights.
QString itemName(QAction *action)
{
    if (!action->objectName().isEmpty())
        return action->objectName();
    if (QMenu *menu = action->menu<QMenu *>())
        return menu->objectName();
    return {};
}

// Walks the tree in menu order, parent before children. Either output may be null, so one walk
// serves both the actions and the descriptions. An unnamed item is left out, yet its submenu is
// still entered and its children still count one level deeper.
void collect(const QList<QAction *> &actions, int depth, QList<QAction *> *out, QList<MenuItemInfo> *info)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString name = itemName(action);
        if (!name.isEmpty()) {
            if (out)
                *out << action;
            if (info)
                *info << MenuItemInfo{name, plainCaption(action->text()), depth};
        }
        if (QMenu *menu = action->menu<QMenu *>())
            collect(menu->actions(), depth + 1, out, info);
    }
}

// The rights state of a widget or an action that is under rights.
template <typename T>
void setGranted(T *object, bool granted, bool hide)
{
    // Without hide, enabling depends on the mark: an item that was already disabled when the right
    // was refused carries no mark and stays disabled after a grant. With hide, a grant shows and
    // enables the object whatever its earlier state, which is why applyToWindow signals the window
    // afterwards.
    if (granted) {
        if (object->property(TookEnabled).toBool()) {
            // An invalid QVariant removes the dynamic property, so the next refusal starts without
            // an old mark.
            object->setProperty(TookEnabled, QVariant());
            object->setEnabled(true);
        }
        if (hide) {
            object->setVisible(true);
            object->setEnabled(true);
        }
        return;
    }
    if (hide) {
        object->setVisible(false);
        object->setEnabled(false);
        return;
    }
    // On a second refusal in a row the object is already disabled, so this step is skipped and the
    // mark of the first refusal survives.
    if (object->isEnabled()) {
        object->setProperty(TookEnabled, true);
        object->setEnabled(false);
    }
}

} // namespace

UserAccess::UserAccess(Database &db, QMainWindow *mainWindow)
    : m_db(db), m_store(db, ApplicationId), m_mainWindow(mainWindow)
{
}

UserAccess::~UserAccess() = default;

void UserAccess::setMainWindow(QMainWindow *mainWindow)
{
    // Stores the pointer and nothing more: the new window's menu takes the current rights at the
    // next applyRights.
    m_mainWindow = mainWindow;
}

bool UserAccess::isAdministratorLogin(const QString &login)
{
    // Spaces around the login and its case don't matter, so " adm " is the administrator too.
    return login.trimmed().compare(InitialLogin, Qt::CaseInsensitive) == 0;
}

bool UserAccess::isAdministrator() const
{
    return isLoggedIn() && isAdministratorLogin(m_login);
}

// ------------------------------------------------------------------ session

void UserAccess::logoff()
{
    // Logged before the id is cleared; afterwards the row would be written for user 0.
    if (isLoggedIn())
        log(QStringLiteral("Logoff do usuário %1").arg(m_login), useraccess::LogLow);
    m_userId = 0;
    m_login.clear();
    m_verifiedId = 0;
    m_verifiedLogin.clear();
    // The rights must be empty before applyRights runs, and loggedOff comes last so that its
    // receivers find the menu and the windows already withdrawn. m_everStarted stays set, so
    // windows opened between two sessions are not noted.
    m_rights.clear();
    applyRights();
    Q_EMIT loggedOff();
}

QString UserAccess::initialPassword() const
{
    const IniFile ini(settingsFilePath());
    return ini.value(SettingsSection, InitialPasswordKey);
}

// Runs at the start of each verification and does nothing once the table has a user. The row is
// inserted before the setting is removed: if the insertion throws, the password is still there for
// another attempt.
void UserAccess::ensureInitialUser()
{
    if (m_store.hasUsers())
        return;
    const QString password = initialPassword();
    if (password.isEmpty())
        return;   // no initial password set up: nobody can log in
    useraccess::UserRow adm;
    adm.login = InitialLogin;
    adm.name = QStringLiteral("Administrador");
    const int id = m_store.insertUser(adm, password, true);
    m_store.log(id, QStringLiteral("Usuário inicial %1 criado").arg(InitialLogin), useraccess::LogHigh);
    // The password has served: it is not left in the settings in the clear.
    IniFile ini(settingsFilePath());
    if (ini.remove(SettingsSection, InitialPasswordKey))
        ini.save();
}

bool UserAccess::verifyLogin(const QString &login, const QString &password)
{
    // An earlier verification is dropped first, so a failed attempt leaves nobody whom start would
    // accept.
    m_verifiedId = 0;
    m_verifiedLogin.clear();
    ensureInitialUser();
    // The log names the user only when the login is one of the table: a text
    // that names nobody may be a password typed into the wrong box.
    QString shown;
    // Captures shown by reference: refusals before the row is found log the reason alone, later
    // ones add the login as stored in the table. It returns false so that each check can log and
    // leave in one statement.
    const auto refuse = [&](int id, const QString &reason) {
        m_store.log(id,
                    shown.isEmpty() ? QStringLiteral("Falha de login (%1)").arg(reason)
                                    : QStringLiteral("Falha de login: %1 (%2)").arg(shown, reason),
                    useraccess::LogHigh);
        return false;
    };
    if (login.trimmed().isEmpty() || password.isEmpty())
        return refuse(0, QStringLiteral("login ou senha vazios"));
    const std::optional<useraccess::UserRow> user = m_store.userByLogin(login);
    if (!user) {
        // Spend the time of a verification anyway, so an unknown login does
        // not answer faster than a wrong password.
        static const QString dummy = useraccess::hashPassword(QStringLiteral("varneo-usuario-desconhecido"));
        useraccess::passwordMatches(dummy, password);
        return refuse(0, QStringLiteral("usuário desconhecido"));
    }
    shown = user->login;
    bool rehash = false;
    // The password is checked before the inactive flag and the row key, so those two reasons are
    // logged just for attempts that gave the right password. The caller gets false in all cases;
    // the difference is visible in the log.
    if (!useraccess::passwordMatches(user->storedPassword, password, &rehash))
        return refuse(user->id, QStringLiteral("senha incorreta"));
    if (user->inactive)
        return refuse(user->id, QStringLiteral("usuário desativado"));
    if (!m_store.keyAccepted(*user))
        return refuse(user->id, QStringLiteral("chave de validação do registro não confere"));
    // Reached after the checks have passed, while the plain password is still at hand to be stored
    // again in the current form.
    if (rehash) {
        m_store.setPassword(user->id, password);
        m_store.log(user->id, QStringLiteral("Senha do usuário %1 convertida para o formato atual").arg(user->login),
                    useraccess::LogNormal);
    }
    m_verifiedId = user->id;
    m_verifiedLogin = user->login;
    m_store.log(user->id, QStringLiteral("Login do usuário %1").arg(user->login), useraccess::LogNormal);
    return true;
}

// Needs a successful verifyLogin for the same login and throws VarneoError otherwise. The row is
// read again by the verified id, so a user deleted in between is refused.
void UserAccess::start(const QString &login)
{
    if (m_verifiedId == 0 || m_verifiedLogin.compare(login.trimmed(), Qt::CaseInsensitive) != 0)
        throw VarneoError(QStringLiteral("O usuário %1 não foi verificado.").arg(login.trimmed()));
    const std::optional<useraccess::UserRow> user = m_store.row(m_verifiedId);
    if (!user)
        throw VarneoError(QStringLiteral("O usuário %1 não foi encontrado.").arg(login.trimmed()));
    m_userId = user->id;
    m_login = user->login;
    m_rights = m_store.rights(user->id);
    // Adds the profile's rights to the user's own: own {A} with profile {A, B} gives A and B.
    // Profile 0 means none, and a row naming itself as profile would bring nothing new.
    if (user->profile != 0 && user->profile != user->id) {
        const useraccess::RightSet profile = m_store.rights(user->profile);
        m_rights.insert(profile.begin(), profile.end());
    }
    // From here on noteWindowOpened ignores windows. The session fields and rights are already
    // set, as applyRights and closeNotedWindows both ask hasMenuRight, and started is emitted once
    // the unwanted windows have been told to close.
    m_everStarted = true;
    applyRights();
    closeNotedWindows();
    Q_EMIT started();
}

// ------------------------------------------------------------------ rights

bool UserAccess::hasMenuRight(const QString &item) const
{
    if (!isLoggedIn())
        return false;
    // A menu right is stored with an empty form.
    return isAdministrator() || m_rights.count(Right{item, QString()}) > 0;
}

bool UserAccess::hasButtonRight(const QString &form, const QString &button) const
{
    // An empty form is refused even for the administrator, because with it the lookup below would
    // ask for a menu right of that name.
    if (!isLoggedIn() || form.isEmpty())
        return false;
    return isAdministrator() || m_rights.count(Right{button, form}) > 0;
}

// Callers put this before their change and rely on silentAbort to leave the handler, so nothing
// after the call runs without the right.
void UserAccess::requireButtonRight(const QString &form, const QString &button) const
{
    if (hasButtonRight(form, button))
        return;
    prompt().message(QStringLiteral("Atenção"), QStringLiteral("Você não tem permissão para executar esta operação."),
                     PromptIcon::Warning);
    silentAbort();
}

void UserAccess::requireMenuRight(const QString &item) const
{
    if (hasMenuRight(item))
        return;
    prompt().message(QStringLiteral("Atenção"), QStringLiteral("Você não tem permissão para executar esta operação."),
                     PromptIcon::Warning);
    silentAbort();
}

QList<QAction *> UserAccess::menuActions() const
{
    QList<QAction *> actions;
    if (!m_mainWindow)
        return actions;
    // menuWidget returns null when there is no menu bar, whereas menuBar would create an empty
    // one. The cast then fails and the list stays empty.
    if (auto *bar = qobject_cast<QMenuBar *>(m_mainWindow->menuWidget()))
        collect(bar->actions(), 0, &actions, nullptr);
    return actions;
}

QList<MenuItemInfo> UserAccess::menuItems() const
{
    QList<MenuItemInfo> items;
    if (!m_mainWindow)
        return items;
    if (auto *bar = qobject_cast<QMenuBar *>(m_mainWindow->menuWidget()))
        collect(bar->actions(), 0, nullptr, &items);
    return items;
}

void UserAccess::applyToMenu()
{
    // A submenu leads to the items under it: it is usable when one of them is.
    const std::function<bool(QAction *)> usable = [&](QAction *action) {
        // An item's own right is enough, also for a submenu; the children are asked when it is
        // missing.
        if (hasMenuRight(itemName(action)))
            return true;
        if (QMenu *menu = action->menu<QMenu *>())
            for (QAction *child : menu->actions())
                if (!child->isSeparator() && !itemName(child).isEmpty() && usable(child))
                    return true;
        return false;
    };
    for (QAction *action : menuActions())
        setGranted(action, usable(action), false);
}

// Matches catalogue entries to the window by form, ignoring case, across all its groups. A right
// names button and form but no group, so a button declared in two groups gets the same answer
// twice. The signal is sent even when nothing was declared for the form.
void UserAccess::applyToWindow(const Bound &bound)
{
    if (!bound.window)
        return;
    for (const auto &[key, group] : catalogue()) {
        if (group.form.compare(bound.form, Qt::CaseInsensitive) != 0)
            continue;
        for (const ButtonRight &button : group.buttons) {
            const bool granted = hasButtonRight(bound.form, button.name);
            for (QWidget *widget : bound.window->findChildren<QWidget *>(button.name))
                setGranted(widget, granted, true);
            for (QAction *action : bound.window->findChildren<QAction *>(button.name))
                setGranted(action, granted, true);
        }
    }
    Q_EMIT windowRightsApplied(bound.window);
}

void UserAccess::applyRights()
{
    applyToMenu();
    m_bound.removeIf([](const Bound &b) { return b.window.isNull(); });
    // Works on a copy: a receiver of windowRightsApplied may call bindWindow, which changes
    // m_bound during the loop.
    const QList<Bound> bound = m_bound;
    for (const Bound &b : bound)
        applyToWindow(b);
}

void UserAccess::declareButtons(const QString &form, const QString &group, const QList<ButtonRight> &buttons,
                                const QString &title)
{
    // The upper-case key lets a second declaration that differs in case replace the first, while
    // the stored group keeps the latest spelling for display.
    catalogue()[{form.toUpper(), group.toUpper()}] = ButtonGroup{form, group, buttons, title};
}

QString UserAccess::windowTitle(const QString &form)
{
    // A form may have several groups, and some may lack a title; the first titled one in key order
    // is taken.
    for (const auto &[key, group] : catalogue())
        if (group.form.compare(form, Qt::CaseInsensitive) == 0 && !group.title.trimmed().isEmpty())
            return group.title.trimmed();
    return form;
}

QString UserAccess::menuItemCaption(const QString &item) const
{
    for (const MenuItemInfo &info : menuItems())
        if (info.name == item && !info.caption.trimmed().isEmpty())
            return info.caption.trimmed();
    return item;
}

// Builds the wording for the log from captions, falling back to the raw names. With caption
// "&Gravar" on a form titled "Bancos" it gives "botão Gravar de Bancos".
QString UserAccess::rightText(const Right &right) const
{
    if (right.isMenuItem())
        return QStringLiteral("menu %1").arg(menuItemCaption(right.component));
    QString button = right.component;
    for (const auto &[key, group] : catalogue())
        if (group.form.compare(right.form, Qt::CaseInsensitive) == 0)
            for (const ButtonRight &b : group.buttons)
                if (b.name == right.component && !b.caption.isEmpty())
                    button = QString(b.caption).remove(u'&');
    return QStringLiteral("botão %1 de %2").arg(button, windowTitle(right.form));
}

QList<ButtonGroup> UserAccess::declaredButtons()
{
    QList<ButtonGroup> result;
    for (const auto &[key, group] : catalogue())
        result << group;
    // The map is ordered by form first; the list is wanted by group, then by form within a group.
    std::sort(result.begin(), result.end(), [](const ButtonGroup &a, const ButtonGroup &b) {
        const int byGroup = a.group.compare(b.group, Qt::CaseInsensitive);
        return byGroup != 0 ? byGroup < 0 : a.form.compare(b.form, Qt::CaseInsensitive) < 0;
    });
    return result;
}

void UserAccess::bindWindow(QWidget *window, const QString &form)
{
    if (!window)
        return;
    Bound bound{window, form.isEmpty() ? window->objectName() : form};
    // A window bound again replaces its former entry, so it has one form name and is not treated
    // twice by applyRights.
    m_bound.removeIf([&](const Bound &b) { return b.window.isNull() || b.window == window; });
    m_bound << bound;
    applyToWindow(bound);
}

// ------------------------------------------------------------------ windows opened before the login

void UserAccess::noteWindowOpened(const QString &menuItem, QWidget *window)
{
    if (m_everStarted || !window)
        return;
    // Noting a window again keeps the latest menu item, whose right then decides whether it stays.
    m_noted.removeIf([&](const Noted &n) { return n.window.isNull() || n.window == window; });
    m_noted << Noted{window, menuItem};
}

bool UserAccess::hasNotedWindows() const
{
    // Counts live windows: an entry whose window was destroyed has a null pointer.
    for (const Noted &n : m_noted) {
        if (n.window)
            return true;
    }
    return false;
}

void UserAccess::closeNotedWindows()
{
    // The list is taken and emptied before messages and closings begin, so hasNotedWindows answers
    // false meanwhile. It must run after the rights are loaded, since they decide which windows
    // stay.
    const QList<Noted> noted = m_noted;
    m_noted.clear();
    for (const Noted &n : noted) {
        if (!n.window || hasMenuRight(n.item))
            continue;
        const QString caption = n.window->windowTitle().trimmed().isEmpty() ? n.item : n.window->windowTitle().trimmed();
        log(QStringLiteral("Janela %1 fechada: o usuário não tem o direito de %2").arg(caption, menuItemCaption(n.item)),
            useraccess::LogNormal);
        prompt().message(QStringLiteral("Atenção"),
                         QStringLiteral("O usuário %1 não tem permissão de acesso a \"%2\". A janela será fechada.")
                             .arg(m_login, caption),
                         PromptIcon::Warning);
        // A window inside an MDI area is closed through the frame that holds it.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(n.window->parentWidget()))
            sub->close();
        else
            n.window->close();
    }
}

// ------------------------------------------------------------------ log

void UserAccess::log(const QString &message, int level)
{
    m_store.log(m_userId, message, level);
}

void UserAccess::logRightChange(int id, const Right &right, bool granted)
{
    // Users and profiles share the id space of the store, so the row tells which word to use; with
    // no row the bare number is logged. A grant reads, for example, "Direito concedido ao perfil
    // Caixa: botão Gravar de Bancos".
    const std::optional<useraccess::UserRow> row = m_store.row(id);
    const QString who = !row ? QString::number(id)
                        : row->isProfile ? QStringLiteral("perfil %1").arg(row->name)
                                         : QStringLiteral("usuário %1").arg(row->login);
    log(QStringLiteral("Direito %1 %2 %3: %4")
            .arg(granted ? QStringLiteral("concedido") : QStringLiteral("retirado"),
                 granted ? QStringLiteral("ao") : QStringLiteral("do"), who, rightText(right)),
        useraccess::LogHigh);
}

} // namespace platform

/*
 * Tests logins, rights and the administration windows of UserAccess on a temporary database, a
 * temporary settings file and a small menu. A session takes two steps: verifyLogin checks and logs
 * the attempt, then start applies the user's rights to the menu and the bound windows, until
 * logoff takes them away. Administration and the windows change users, profiles and rights through
 * the same UserAccess, so their checks follow whoever is logged in at that moment. The tests look
 * at the result from three sides: the widgets, the UCTABUSERS and UCTABRIGHTS tables, and the
 * messages in UCLOG or in the scripted prompt.
 */
#include "platform/UserAccess.h"
#include "platform/UserAccessAdmin.h"
#include "platform/UserAccessWindows.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using platform::ButtonRight;
using platform::UserAccess;
using platform::useraccess::Administration;
using platform::useraccess::Right;
using platform::useraccess::RightSet;
using platform::useraccess::UserRow;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// A main window with a small menu bar, standing for the program's menu.
struct Janela {
    // Owns the menu bar and, through Qt's parents, the menus and actions, so the plain pointers
    // below are good for as long as this object lives.
    QMainWindow janela;
    QAction *sim = nullptr;
    QAction *dirf = nullptr;
    QAction *contas = nullptr;
    // Has no object name, so no right can refer to it and it stays enabled whoever logs in.
    QAction *semNome = nullptr;
    QAction *futuro = nullptr;   // disabled by the menu itself (its window is not built yet)
    QMenu *utilitarios = nullptr;
    QMenu *usuarios = nullptr;

    Janela()
    {
        utilitarios = janela.menuBar()->addMenu(QStringLiteral("&Utilitários"));
        // Rights are stored under the object name, not under the caption, so the two differ on
        // purpose here. The caption is what the log and the rights tree show.
        utilitarios->setObjectName(QStringLiteral("Utilitrios1"));
        sim = utilitarios->addAction(QStringLiteral("S.I.M."));
        sim->setObjectName(QStringLiteral("SIM1"));
        dirf = utilitarios->addAction(QStringLiteral("D.I.R.F."));
        dirf->setObjectName(QStringLiteral("DIRF1"));
        utilitarios->addSeparator();
        usuarios = utilitarios->addMenu(QStringLiteral("Usuários"));
        usuarios->setObjectName(QStringLiteral("Usurios1"));
        contas = usuarios->addAction(QStringLiteral("Contas"));
        contas->setObjectName(QStringLiteral("Contas1"));
        semNome = utilitarios->addAction(QStringLiteral("Sem nome"));
        futuro = utilitarios->addAction(QStringLiteral("Futuro"));
        futuro->setObjectName(QStringLiteral("Futuro1"));
        futuro->setEnabled(false);
    }
};

// Cheap hashes for the tests (the cost is a parameter of the stored hash).
struct CustoMinimo {
    // The switch is a setting outside this object, so the destructor has to turn it off again, or
    // later tests would also get the cheap cost.
    CustoMinimo() { platform::useraccess::setMinimalHashCost(true); }
    ~CustoMinimo() { platform::useraccess::setMinimalHashCost(false); }
};

// Construction order matters: acesso takes the database and the window, so both are declared
// before it and are destroyed after it. The settings file is written in the constructor body, when
// acesso already exists, which works because the initial password is looked up at login. Each test
// gets a new fixture and so starts without users.
class UserAccessTest : public ::testing::Test {
protected:
    UserAccessTest()
    {
        m_root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                     "[UserControl]\r\nSenhaInicialADM=Adm#2026\r\n");
    }

    platform::Database &db() { return m_temp.db(); }

    // Logs ADM in (creating it from the initial password).
    void entraComoAdm()
    {
        // The first call in a test creates ADM from the setting; later calls, after a logoff, are
        // checked against the stored hash. A failing ASSERT leaves only this helper, and the test
        // itself goes on.
        ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
        acesso.start(QStringLiteral("ADM"));
    }

    // Counts the log rows of this application whose message contains the given part. The part goes
    // into a LIKE pattern, so a percent sign or an underscore inside it would act as a wildcard.
    int contaLog(const QString &parte)
    {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG WHERE APPLICATIONID = 'Tolmek' AND MSG LIKE :M"),
                    {{QStringLiteral("M"), QStringLiteral("%") + parte + QStringLiteral("%")}})
            .toInt();
    }

    // Declared first, so the cheap cost is in force before the other members are built and is
    // switched back after they are gone.
    CustoMinimo m_custo;
    TempRoot m_root;
    TempDatabase m_temp;
    Janela m_janela;
    UserAccess acesso{m_temp.db(), &m_janela.janela};
    // Collects the messages the program would show, so a test can compare them and no dialog waits
    // for an answer.
    ScriptedPrompt m_prompt;
};

} // namespace

TEST(UserAccessPasswords, AreStoredAsArgon2idAndVerified)
{
    // The program's own cost: libsodium's interactive limits.
    const QString hash = platform::useraccess::hashPassword(QStringLiteral("segredo"));
    // The stored text carries its own parameters: 65536 KiB of memory, two passes and one lane. A
    // hash can therefore still be checked after the program's cost has changed.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << hash.toStdString();
    // Starts as true so that the EXPECT_FALSE below proves passwordMatches wrote to it.
    bool rehash = true;
    EXPECT_TRUE(platform::useraccess::passwordMatches(hash, QStringLiteral("segredo"), &rehash));
    EXPECT_FALSE(rehash);

    // From here to the end of the test hashes are cheap. The one above had to be made before this
    // line to show the program's real cost.
    CustoMinimo custo;
    const QString barato = platform::useraccess::hashPassword(QStringLiteral("segredo"));
    EXPECT_NE(barato, platform::useraccess::hashPassword(QStringLiteral("segredo")));   // salted
    EXPECT_FALSE(platform::useraccess::passwordMatches(barato, QStringLiteral("Segredo")));
    EXPECT_TRUE(platform::useraccess::passwordMatches(barato, QStringLiteral("segredo"), &rehash));
    // A hash made at the cost now in force needs no renewal, even when that cost is the minimal
    // one.
    EXPECT_FALSE(rehash);
    // An older stored form matches only the equal text, and asks for a rehash.
    EXPECT_TRUE(platform::useraccess::passwordMatches(QStringLiteral("antiga"), QStringLiteral("antiga"), &rehash));
    EXPECT_TRUE(rehash);
    EXPECT_FALSE(platform::useraccess::passwordMatches(QStringLiteral("antiga"), QStringLiteral("antig")));
    // A user without a stored password cannot log in by leaving the field blank, although the two
    // texts are equal.
    EXPECT_FALSE(platform::useraccess::passwordMatches(QString(), QString()));
}

TEST_F(UserAccessTest, EmptyUsersTableGetsAdmFromTheSettingOnly)
{
    // While the table is empty, neither the login repeated as the password nor a blank password is
    // accepted; only the value in the settings is.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("ADM")));
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("")));
    // The login is typed in lower case and still finds ADM, so case does not count in the name.
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("adm"), QStringLiteral("Adm#2026")));
    acesso.start(QStringLiteral("adm"));
    EXPECT_TRUE(acesso.isAdministrator());
    // Three attempts leave one user: the refused ones create nothing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCTABUSERS")).toInt(), 1);
    EXPECT_EQ(contaLog(QStringLiteral("Usuário inicial ADM criado")), 1);
    // Once it has served, the password no longer stands in the settings.
    EXPECT_EQ(testing_support::readAll(m_root.path() + QStringLiteral("/quarvo/contabilidade/varneo.ini")),
              QByteArray("[UserControl]\r\n"));
    acesso.logoff();
    // The setting has been removed by now, so this login can only succeed against the stored hash.
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
}

TEST_F(UserAccessTest, WithoutTheSettingNobodyLogsIn)
{
    // Replaces the file written by the fixture with one that has no initial password, before the
    // first login reads it.
    m_root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[EntidadeAtual]\r\nNome=X\r\n");
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCTABUSERS")).toInt(), 0);
}

TEST_F(UserAccessTest, NoStoredPasswordReadsBackAsTypedAndEachAttemptIsLogged)
{
    entraComoAdm();
    Administration admin(acesso);
    UserRow maria;
    maria.login = QStringLiteral("MARIA");
    admin.createUser(maria, QStringLiteral("m4r1a"), QStringLiteral("m4r1a"));
    // Setting another user's password does not ask for the old one, while changeOwnPassword below
    // takes the current password as its first argument.
    admin.setPassword(acesso.store().userByLogin(QStringLiteral("MARIA"))->id, QStringLiteral("outra"),
                      QStringLiteral("outra"));
    admin.changeOwnPassword(QStringLiteral("Adm#2026"), QStringLiteral("nova-adm"), QStringLiteral("nova-adm"));

    platform::Query q = db().query(QStringLiteral("SELECT UCPASSWORD FROM UCTABUSERS"));
    q.exec();
    // Counted so that the loop cannot pass by finding no rows; ADM and MARIA make 2.
    int linhas = 0;
    while (q.next()) {
        const QString guardada = q.text(QStringLiteral("UCPASSWORD"));
        for (const char *digitada : {"Adm#2026", "m4r1a", "outra", "nova-adm"})
            EXPECT_NE(guardada, QString::fromUtf8(digitada));
        EXPECT_TRUE(guardada.startsWith(QStringLiteral("$argon2id$")));
        ++linhas;
    }
    EXPECT_EQ(linhas, 2);

    const int antes = db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt();
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("MARIA"), QStringLiteral("errada")));
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("MARIA"), QStringLiteral("outra")));
    // A refused attempt and an accepted one write one row each, hence the 2.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt(), antes + 2);
    EXPECT_EQ(contaLog(QStringLiteral("Falha de login: MARIA (senha incorreta)")), 1);
    EXPECT_EQ(contaLog(QStringLiteral("Login do usuário MARIA")), 1);
    // No log row holds a password.
    for (const char *senha : {"Adm#2026", "m4r1a", "outra", "nova-adm", "errada"})
        EXPECT_EQ(contaLog(QString::fromUtf8(senha)), 0) << senha;
}

TEST_F(UserAccessTest, OlderStoredPasswordLogsInOnceAndIsRehashed)
{
    // A row in the older form: the password stands as plain text and the key lacks the B2: prefix
    // that the program writes.
    db().exec(QStringLiteral("INSERT INTO UCTABUSERS (UCIDUSER, UCLOGIN, UCUSERNAME, UCPASSWORD, UCTYPEREC, "
                             "UCPROFILE, UCKEY, UCINATIVE) VALUES (7, 'JOSE', 'Jose', 'velha123', 'U', 0, "
                             "'CHAVE-ANTIGA-DO-COMPONENTE', 0)"));
    // A part of the stored text is refused. The password has to be equal as a whole before
    // anything is converted.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("JOSE"), QStringLiteral("velha")));
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("JOSE"), QStringLiteral("velha123")));
    // The first good login has replaced the plain text by a hash. The key is written again in the
    // same step, as it has to agree with the changed row.
    const QString guardada = db().scalar(QStringLiteral("SELECT UCPASSWORD FROM UCTABUSERS WHERE UCIDUSER = 7")).toString();
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT UCKEY FROM UCTABUSERS WHERE UCIDUSER = 7")).toString().startsWith("B2:"));
    // The stored text itself no longer logs in; the password does.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("JOSE"), guardada));
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("JOSE"), QStringLiteral("velha123")));
    // Two logins with the right password leave one conversion message, because the second one
    // already finds a hash.
    EXPECT_EQ(contaLog(QStringLiteral("convertida")), 1);
    // An older row does not create the initial ADM: the table has a user.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
}

TEST_F(UserAccessTest, RowEditedOutsideTheProgramIsRefused)
{
    entraComoAdm();
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    Administration(acesso).createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    // Someone moves ANA into another profile by hand, without its key.
    db().exec(QStringLiteral("UPDATE UCTABUSERS SET UCPROFILE = 99 WHERE UCLOGIN = 'ANA'"));
    // The password is the right one. The login fails because the key no longer agrees with the row
    // once the profile has changed.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    EXPECT_EQ(contaLog(QStringLiteral("chave de validação")), 1);
}

TEST_F(UserAccessTest, DisabledUserCannotLogIn)
{
    entraComoAdm();
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    Administration admin(acesso);
    // The id returned here is how setActive and the other calls name the user; the login is used
    // only to log in.
    const int id = admin.createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    admin.setActive(id, false);
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    admin.setActive(id, true);
    // The same password works again, so disabling a user leaves the stored password alone.
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
}

TEST_F(UserAccessTest, ProfileWithoutARightLeavesThatMenuItemVisibleAndDisabled)
{
    entraComoAdm();
    Administration admin(acesso);
    const int perfil = admin.createProfile(QStringLiteral("Contadores"));
    // A right is a pair of component and window. The second part is empty for a menu item and
    // holds the window's name for a button.
    admin.saveRights(perfil, {Right{QStringLiteral("SIM1"), {}}, Right{QStringLiteral("Utilitrios1"), {}}});
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    // Links the user to the profile. ANA gets no rights of her own here, so what she can use comes
    // from Contadores.
    ana.profile = perfil;
    admin.createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    // The message names the item by its menu caption, S.I.M., not by the object name SIM1 under
    // which the right is stored.
    EXPECT_EQ(contaLog(QStringLiteral("Direito concedido ao perfil Contadores: menu S.I.M.")), 1);

    // The administrator holds every right.
    EXPECT_TRUE(m_janela.sim->isEnabled());
    EXPECT_TRUE(m_janela.dirf->isEnabled());

    acesso.logoff();
    // With nobody logged in, the items under rights are disabled, even those the administrator had
    // just been using.
    EXPECT_FALSE(m_janela.sim->isEnabled());
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    EXPECT_TRUE(m_janela.sim->isEnabled());
    EXPECT_FALSE(m_janela.dirf->isEnabled());
    // A missing right disables a menu item but does not hide it; declared buttons, tested below,
    // are hidden as well.
    EXPECT_TRUE(m_janela.dirf->isVisible());
    EXPECT_FALSE(m_janela.contas->isEnabled());
    EXPECT_TRUE(m_janela.utilitarios->menuAction()->isEnabled());
    EXPECT_TRUE(m_janela.semNome->isEnabled());   // not under rights
    // Written in lower case on purpose: the component name is compared without regard to case.
    EXPECT_TRUE(acesso.hasMenuRight(QStringLiteral("sim1")));
    EXPECT_FALSE(acesso.hasMenuRight(QStringLiteral("DIRF1")));

    // An item the menu disabled itself stays disabled whatever the rights.
    acesso.logoff();
    entraComoAdm();
    EXPECT_FALSE(m_janela.futuro->isEnabled());
    // The same item that was disabled for ANA is enabled again, so a new session works the state
    // out afresh instead of adding to the last one.
    EXPECT_TRUE(m_janela.dirf->isEnabled());
}

TEST_F(UserAccessTest, OwnRightsAddToTheProfiles)
{
    entraComoAdm();
    Administration admin(acesso);
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    const int id = admin.createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    // Takes a user's id where other tests pass a profile's; rights can belong to either.
    admin.saveRights(id, {Right{QStringLiteral("DIRF1"), {}}});
    acesso.logoff();
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    // ANA has no profile here, so this right can only come from her own rows.
    EXPECT_TRUE(m_janela.dirf->isEnabled());
    EXPECT_FALSE(m_janela.sim->isEnabled());
}

TEST_F(UserAccessTest, TheMenusAboveAGrantedItemAreUsableAndTheOthersNot)
{
    entraComoAdm();
    Administration admin(acesso);
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    const int id = admin.createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    // Only the item two levels down: neither "Utilitários" nor "Usuários" is granted.
    admin.saveRights(id, {Right{QStringLiteral("Contas1"), {}}});
    QMenu *usuarios = m_janela.usuarios;
    acesso.logoff();
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    // Contas1 sits in Usuários, which sits in Utilitários. Both menus have to be enabled, or the
    // granted item could not be reached.
    EXPECT_TRUE(m_janela.utilitarios->menuAction()->isEnabled());
    EXPECT_TRUE(usuarios->menuAction()->isEnabled());
    EXPECT_TRUE(m_janela.contas->isEnabled());
    EXPECT_FALSE(m_janela.sim->isEnabled());
    EXPECT_FALSE(m_janela.dirf->isEnabled());
    // The item itself is still the right: the menus above it give none.
    EXPECT_FALSE(acesso.hasMenuRight(QStringLiteral("Utilitrios1")));

    // Without that item the menus above it are out of reach again.
    acesso.logoff();
    entraComoAdm();
    // Saving replaces the whole set, so Contas1 is lost without being taken away by name. The
    // admin object made in the first session is still usable, as it works through acesso.
    admin.saveRights(id, {Right{QStringLiteral("SIM1"), {}}});
    acesso.logoff();
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    // SIM1 lies directly in Utilitários, so that menu stays open, while Usuários now has no
    // granted item left and closes.
    EXPECT_TRUE(m_janela.utilitarios->menuAction()->isEnabled());
    EXPECT_FALSE(usuarios->menuAction()->isEnabled());
    EXPECT_FALSE(m_janela.contas->isEnabled());
}

TEST_F(UserAccessTest, RightRowWithAForeignKeyFormIsAcceptedAndAnEditedOneIsNot)
{
    entraComoAdm();
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    const int id = Administration(acesso).createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    // Three rows are written past Administration to show how they are read. This one has a key in
    // another form, without the B2: prefix, and counts as a right.
    db().exec(QStringLiteral("INSERT INTO UCTABRIGHTS (UCIDUSER, UCMODULE, UCCOMPNAME, UCKEY) "
                             "VALUES (:ID, 'Tolmek', 'SIM1', 'chave-do-componente-antigo')"),
              {{QStringLiteral("ID"), id}});
    // The prefix says the program wrote this key, but the rest does not agree with the row, so the
    // right is ignored.
    db().exec(QStringLiteral("INSERT INTO UCTABRIGHTS (UCIDUSER, UCMODULE, UCCOMPNAME, UCKEY) "
                             "VALUES (:ID, 'Tolmek', 'DIRF1', 'B2:00000000000000000000000000000000')"),
              {{QStringLiteral("ID"), id}});
    // Belongs to another module, so it gives nothing in this program, whatever its key says.
    db().exec(QStringLiteral("INSERT INTO UCTABRIGHTS (UCIDUSER, UCMODULE, UCCOMPNAME, UCKEY) "
                             "VALUES (:ID, 'OutroPrograma', 'Contas1', 'x')"),
              {{QStringLiteral("ID"), id}});
    acesso.logoff();
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    EXPECT_TRUE(acesso.hasMenuRight(QStringLiteral("SIM1")));
    EXPECT_FALSE(acesso.hasMenuRight(QStringLiteral("DIRF1")));
    EXPECT_FALSE(acesso.hasMenuRight(QStringLiteral("Contas1")));
}

TEST_F(UserAccessTest, DeclaredButtonsAreShownToGrantedUsersAndHiddenFromOthers)
{
    // The declaration is static and outlives this test's objects, which is why the last line
    // declares an empty list for the same window.
    UserAccess::declareButtons(QStringLiteral("TBancoTeste"), QStringLiteral("Banco"),
                               {{QStringLiteral("btnincluir"), QStringLiteral("&Incluir")},
                                {QStringLiteral("btnexcluir"), QStringLiteral("&Excluir")}});
    QWidget janela;
    janela.setObjectName(QStringLiteral("TBancoTeste"));
    auto *incluir = new QPushButton(&janela);
    incluir->setObjectName(QStringLiteral("btnincluir"));
    incluir->setVisible(false);   // the window's own initial visibility does not matter
    auto *excluir = new QPushButton(&janela);
    excluir->setObjectName(QStringLiteral("btnexcluir"));
    auto *outro = new QPushButton(&janela);
    outro->setObjectName(QStringLiteral("btnoutro"));
    // Hidden by the window and missing from the declared list, so UserAccess has to leave it as it
    // is, also for a granted user.
    outro->setVisible(false);
    acesso.bindWindow(&janela);   // a window that exists before the login
    // Nobody is logged in yet, so binding is enough to hide a declared button; there is no moment
    // at which it shows without a right.
    EXPECT_TRUE(excluir->isHidden());

    entraComoAdm();
    Administration admin(acesso);
    const int perfil = admin.createProfile(QStringLiteral("Bancos"));
    // The second part repeats the name used in declareButtons and as the window's object name; the
    // three have to agree for the right to reach the button.
    admin.saveRights(perfil, {Right{QStringLiteral("btnincluir"), QStringLiteral("TBancoTeste")}});
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    ana.profile = perfil;
    admin.createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    // The window itself had hidden this button. For a declared button the right decides, so the
    // administrator sees it.
    EXPECT_FALSE(incluir->isHidden());
    EXPECT_FALSE(excluir->isHidden());

    acesso.logoff();
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    // Counts the signal for this window only; adding the comparison adds 1 when the widget matches
    // and 0 otherwise.
    int aplicacoes = 0;
    QObject::connect(&acesso, &UserAccess::windowRightsApplied, [&](QWidget *w) { aplicacoes += w == &janela; });
    acesso.start(QStringLiteral("ANA"));
    // The window was bound long before, and one start applies its rights one time.
    EXPECT_EQ(aplicacoes, 1);
    EXPECT_FALSE(incluir->isHidden());
    EXPECT_TRUE(incluir->isEnabled());
    EXPECT_TRUE(excluir->isHidden());
    // Disabled as well as hidden, so the button cannot be triggered by a shortcut or by code that
    // clicks it.
    EXPECT_FALSE(excluir->isEnabled());
    EXPECT_TRUE(outro->isHidden());   // not listed: keeps its own visibility

    // The check that mutating actions call.
    EXPECT_TRUE(platform::runHandler(
        [&] { acesso.requireButtonRight(QStringLiteral("TBancoTeste"), QStringLiteral("btnincluir")); }));
    EXPECT_FALSE(platform::runHandler(
        [&] { acesso.requireButtonRight(QStringLiteral("TBancoTeste"), QStringLiteral("btnexcluir")); }));
    // runHandler catches the refusal, shows its message through the prompt and returns false, so a
    // mutating action stops before it changes anything.
    EXPECT_EQ(m_prompt.texts().last(), QStringLiteral("Você não tem permissão para executar esta operação."));

    // A window created after the login takes the rights when it binds.
    QWidget nova;
    auto *novoExcluir = new QPushButton(&nova);
    novoExcluir->setObjectName(QStringLiteral("btnexcluir"));
    // The window has no object name, so the name under which its buttons were declared is passed
    // in.
    acesso.bindWindow(&nova, QStringLiteral("TBancoTeste"));
    EXPECT_TRUE(novoExcluir->isHidden());
    UserAccess::declareButtons(QStringLiteral("TBancoTeste"), QStringLiteral("Banco"), {});
}

TEST_F(UserAccessTest, WindowOpenedBeforeTheLoginClosesWithoutTheRightOfItsItem)
{
    QWidget sim;
    sim.setWindowTitle(QStringLiteral("SIM"));
    sim.show();
    QWidget dirf;
    dirf.setWindowTitle(QStringLiteral("DIRF"));
    dirf.show();
    // Ties an open window to the menu item it came from, so that the login can decide later
    // whether it may stay open.
    acesso.noteWindowOpened(QStringLiteral("SIM1"), &sim);
    acesso.noteWindowOpened(QStringLiteral("DIRF1"), &dirf);
    EXPECT_TRUE(acesso.hasNotedWindows());

    // ANA may use SIM1 only.
    {
        // The user is written through the store because entraComoAdm would start a session, and
        // that would already settle the windows noted above.
        platform::useraccess::Store &store = acesso.store();
        UserRow ana;
        ana.login = QStringLiteral("ANA");
        const int id = store.insertUser(ana, QStringLiteral("ana1"));
        store.grant(id, Right{QStringLiteral("SIM1"), {}});
    }
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    EXPECT_TRUE(sim.isVisible());
    EXPECT_FALSE(dirf.isVisible());
    // Only the window that closes causes a message; SIM stays open without one.
    ASSERT_EQ(m_prompt.texts().size(), 1);
    EXPECT_EQ(m_prompt.texts().first(),
              QStringLiteral("O usuário ANA não tem permissão de acesso a \"DIRF\". A janela será fechada."));
    // The list is emptied once the login has dealt with it, so a window is judged one time.
    EXPECT_FALSE(acesso.hasNotedWindows());
    // After a login the menu's windows are not noted any more.
    QWidget depois;
    // With a session running this call does nothing, even for an item ANA has no right to. From
    // here on the menu's own state is the barrier.
    acesso.noteWindowOpened(QStringLiteral("DIRF1"), &depois);
    EXPECT_FALSE(acesso.hasNotedWindows());
}

TEST_F(UserAccessTest, AdministratorIsProtected)
{
    entraComoAdm();
    Administration admin(acesso);
    const int adm = acesso.currentUserId();
    // Works on a copy of the stored row, so the changed login exists only here until updateUser
    // accepts it.
    UserRow row = *acesso.store().row(adm);
    row.login = QStringLiteral("CHEFE");
    EXPECT_FALSE(platform::runHandler([&] { admin.updateUser(row); }));
    EXPECT_FALSE(platform::runHandler([&] { admin.setActive(adm, false); }));
    UserRow outro;
    // Lower case on purpose: adm counts as the login ADM, which already exists.
    outro.login = QStringLiteral("adm");
    EXPECT_FALSE(platform::runHandler([&] { admin.createUser(outro, QStringLiteral("x"), QStringLiteral("x")); }));
    // Compares the whole list, so it also proves that each refusal gave one message, in this
    // order. The last one repeats the login as it was typed.
    EXPECT_EQ(m_prompt.texts(), QStringList({QStringLiteral("O login do administrador não pode ser alterado."),
                                             QStringLiteral("O administrador não pode ser desativado."),
                                             QStringLiteral("Já existe um usuário com o login adm.")}));

    // Another user with the accounts window may not set ADM's password.
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    admin.createUser(ana, QStringLiteral("ana1"), QStringLiteral("ana1"));
    acesso.logoff();
    ASSERT_TRUE(acesso.verifyLogin(QStringLiteral("ANA"), QStringLiteral("ana1")));
    acesso.start(QStringLiteral("ANA"));
    // The admin object was made while ADM was logged in, but the check looks at the current
    // session, which is now ANA's.
    EXPECT_FALSE(platform::runHandler([&] { admin.setPassword(adm, QStringLiteral("y"), QStringLiteral("y")); }));
    // The refused call must not have touched the row: ADM's password is still the first one.
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
}

TEST_F(UserAccessTest, ChangeOwnPasswordChecksTheCurrentOneAndTheConfirmation)
{
    entraComoAdm();
    platform::ChangePasswordWindow janela(acesso);
    // The new password and its confirmation agree here, so the first click can only fail on the
    // current password.
    janela.atual->setText(QStringLiteral("errada"));
    janela.nova->setText(QStringLiteral("n1"));
    janela.confirmacao->setText(QStringLiteral("n1"));
    janela.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    janela.atual->setText(QStringLiteral("Adm#2026"));
    // Only two fields are typed again. The new password stays from the first try, as a refusal
    // leaves the window open with its contents.
    janela.confirmacao->setText(QStringLiteral("n2"));
    janela.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    janela.confirmacao->setText(QStringLiteral("n1"));
    janela.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    // One message for each click: wrong current password, different confirmation, success.
    EXPECT_EQ(m_prompt.texts(), QStringList({QStringLiteral("A senha atual não confere."),
                                             QStringLiteral("A nova senha e a confirmação não conferem."),
                                             QStringLiteral("Senha alterada com sucesso.")}));
    // Only the accepted change closes the dialog with this result.
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    // The old password has to stop working; checking the new one alone would not show that it was
    // replaced.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
    EXPECT_TRUE(acesso.verifyLogin(QStringLiteral("ADM"), QStringLiteral("n1")));
}

TEST_F(UserAccessTest, GroupsWindowSavesTheTickedRightsAndLogsEachChange)
{
    UserAccess::declareButtons(QStringLiteral("TBancoJanela"), QStringLiteral("Banco"),
                               {{QStringLiteral("btnincluir"), QStringLiteral("&Incluir")}});
    entraComoAdm();
    platform::ProfilesWindow janela(acesso);
    janela.nome->setText(QStringLiteral("Tesouraria"));
    // Creates the profile from the typed name and selects it, which is why selectedId is no longer
    // 0 on the next line.
    janela.incluir();
    ASSERT_NE(janela.selectedId(), 0);
    // Finds the tree item by the right itself, not by its position, so menu items and declared
    // buttons are reached in the same way.
    QTreeWidgetItem *dirf = janela.editor->itemFor(Right{QStringLiteral("DIRF1"), {}});
    QTreeWidgetItem *incluir = janela.editor->itemFor(Right{QStringLiteral("btnincluir"), QStringLiteral("TBancoJanela")});
    ASSERT_TRUE(dirf && incluir);
    EXPECT_EQ(dirf->text(0), QStringLiteral("D.I.R.F."));
    dirf->setCheckState(0, Qt::Checked);
    incluir->setCheckState(0, Qt::Checked);
    janela.salvaDireitos();
    const RightSet esperado{Right{QStringLiteral("DIRF1"), {}},
                            Right{QStringLiteral("btnincluir"), QStringLiteral("TBancoJanela")}};
    // Compared as a set with exactly the two ticked rights, so a right saved by mistake would fail
    // here too.
    EXPECT_EQ(acesso.store().rights(janela.selectedId()), esperado);
    EXPECT_EQ(contaLog(QStringLiteral("Direito concedido ao perfil Tesouraria")), 2);
    // Uses the item pointer found before the first save, so the tree may not be rebuilt by
    // salvaDireitos.
    dirf->setCheckState(0, Qt::Unchecked);
    janela.salvaDireitos();
    // Only the difference is logged: btnincluir stays ticked, and the one removal row is for
    // DIRF1.
    EXPECT_EQ(contaLog(QStringLiteral("Direito retirado do perfil Tesouraria: menu D.I.R.F.")), 1);
    // An empty list takes the declaration back, as it would otherwise show up in the rights tree
    // of later tests.
    UserAccess::declareButtons(QStringLiteral("TBancoJanela"), QStringLiteral("Banco"), {});
}

TEST_F(UserAccessTest, GroupsWindowAndLogNameWindowsAndButtonsByTheirCaptions)
{
    // The last argument is the window's title, Bancos. The tree and the log use it in place of the
    // window's name.
    UserAccess::declareButtons(QStringLiteral("TBancoJanela"), QStringLiteral("Banco"),
                               {{QStringLiteral("btnexcluir"), QStringLiteral("&Excluir")}}, QStringLiteral("Bancos"));
    entraComoAdm();
    platform::ProfilesWindow janela(acesso);
    janela.nome->setText(QStringLiteral("Caixa"));
    janela.incluir();
    QTreeWidgetItem *excluir = janela.editor->itemFor(Right{QStringLiteral("btnexcluir"), QStringLiteral("TBancoJanela")});
    ASSERT_TRUE(excluir);
    // The ampersand marks a keyboard shortcut in the caption and is left out wherever the name is
    // shown.
    EXPECT_EQ(excluir->text(0), QStringLiteral("Excluir"));
    EXPECT_EQ(excluir->parent()->text(0), QStringLiteral("Bancos"));
    // The column of object names is not shown.
    EXPECT_TRUE(janela.editor->isColumnHidden(1));
    excluir->setCheckState(0, Qt::Checked);
    janela.salvaDireitos();
    EXPECT_EQ(contaLog(QStringLiteral("Direito concedido ao perfil Caixa: botão Excluir de Bancos")), 1);
    EXPECT_EQ(UserAccess::windowTitle(QStringLiteral("TBancoJanela")), QStringLiteral("Bancos"));
    // A window that was not declared has no title, so its own name comes back instead of an empty
    // text.
    EXPECT_EQ(UserAccess::windowTitle(QStringLiteral("TNenhuma")), QStringLiteral("TNenhuma"));
    EXPECT_EQ(acesso.menuItemCaption(QStringLiteral("SIM1")), QStringLiteral("S.I.M."));
    UserAccess::declareButtons(QStringLiteral("TBancoJanela"), QStringLiteral("Banco"), {});
}

TEST_F(UserAccessTest, AccountsWindowListsUsersAndDisablesOne)
{
    entraComoAdm();
    UserRow ana;
    ana.login = QStringLiteral("ANA");
    ana.name = QStringLiteral("Ana Souza");
    const int id = Administration(acesso).createUser(ana, QStringLiteral("a"), QStringLiteral("a"));
    platform::UsersWindow janela(acesso);
    auto *tabela = janela.findChild<QTableWidget *>(QStringLiteral("Usuarios"));
    // ADM and ANA. The rows below are read by position, with ADM in row 0 and ANA in row 1.
    ASSERT_EQ(tabela->rowCount(), 2);
    EXPECT_EQ(tabela->item(0, 0)->text(), QStringLiteral("ADM"));
    EXPECT_EQ(tabela->item(1, 1)->text(), QStringLiteral("Ana Souza"));
    // Chooses the user by id, which does not depend on how the table is sorted.
    janela.selectId(id);
    janela.alternaAtivo();
    // The cell is fetched again after the change, so the test holds even if the table was filled
    // anew.
    EXPECT_EQ(tabela->item(1, 4)->text(), QStringLiteral("Desativado"));
    EXPECT_EQ(contaLog(QStringLiteral("Usuário ANA desativado")), 1);
}

TEST_F(UserAccessTest, LogWindowShowsTheLoginRows)
{
    // Made before ADM exists, so the log has a failed login of an unknown name to show.
    EXPECT_FALSE(acesso.verifyLogin(QStringLiteral("NINGUEM"), QStringLiteral("x")));
    entraComoAdm();
    platform::LogWindow janela(acesso);
    QStringList mensagens;
    for (int r = 0; r < janela.tabela->rowCount(); ++r)
        mensagens << janela.tabela->item(r, 2)->text();
    EXPECT_TRUE(mensagens.contains(QStringLiteral("Falha de login (usuário desconhecido)")));
    // The name typed for an unknown user does not go into the log; the message says only that the
    // user is unknown. A wrong password for a known user, by contrast, is logged with the login.
    EXPECT_EQ(contaLog(QStringLiteral("NINGUEM")), 0);
    EXPECT_TRUE(mensagens.contains(QStringLiteral("Login do usuário ADM")));
}

// A login longer than its column is a failed login like any unknown one: no
// database error, and one log row.
TEST_F(UserAccessTest, ALoginLongerThanItsColumnIsAFailedLoginLogged)
{
    entraComoAdm();
    const int antes = db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt();
    // One character more than the column takes, the shortest login that can no longer be compared
    // with a stored one as it is.
    const QString longo(platform::useraccess::Store::LoginLength + 1, QLatin1Char('A'));
    EXPECT_FALSE(acesso.verifyLogin(longo, QStringLiteral("qualquer")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt(), antes + 1);
    EXPECT_EQ(contaLog(QStringLiteral("Falha de login (usuário desconhecido)")), 1);
}

// The database refuses the last statement of a profile deletion and of a
// rights save: what the earlier statements did is undone.
TEST_F(UserAccessTest, ProfileDeletionAndRightsSaveAreAllOrNothing)
{
    entraComoAdm();
    Administration admin(acesso);
    const int perfil = admin.createProfile(QStringLiteral("Tesouraria"));
    const RightSet dirf{Right{QStringLiteral("DIRF1"), {}}};
    admin.saveRights(perfil, dirf);
    // SET TERM makes ^ the end of a statement, so the semicolons inside the trigger bodies do not
    // cut them short. One trigger refuses each delete from UCTABUSERS, where profiles are stored
    // too, and the other refuses only a right named SIM1, so DIRF1 could still be saved above and
    // could be again.
    db().runScript(QStringLiteral(
        "CREATE EXCEPTION RECUSADO 'recusado';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER RECUSA_PERFIL FOR UCTABUSERS BEFORE DELETE AS BEGIN EXCEPTION RECUSADO; END^\n"
        "CREATE TRIGGER RECUSA_DIREITO FOR UCTABRIGHTS BEFORE INSERT AS BEGIN\n"
        "  IF (NEW.UCCOMPNAME = 'SIM1') THEN EXCEPTION RECUSADO; END^\n"
        "SET TERM ; ^\n"));

    EXPECT_THROW(admin.deleteProfile(perfil), DatabaseError);
    // The rights were removed before the profile's own row was refused, so finding them here
    // proves that the whole deletion was undone.
    EXPECT_EQ(acesso.store().rights(perfil), dirf);

    const int log = db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt();
    EXPECT_THROW(admin.saveRights(perfil, {Right{QStringLiteral("SIM1"), {}}}), DatabaseError);
    // Saving SIM1 in place of DIRF1 takes one right away and adds the other. The insert is
    // refused, so the removal has to be undone as well.
    EXPECT_EQ(acesso.store().rights(perfil), dirf);
    // The log rows belong to the same transaction, so no message is left about a change that did
    // not happen.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt(), log);
    // A refusal must also end the transaction, or the next statements on this connection would
    // still run inside it.
    EXPECT_FALSE(db().inTransaction());
}

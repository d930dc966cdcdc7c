/*
 * Tests the login dialog that selects user and period, and what it changes in the main window:
 * entity, caption, panels, connection and menu rights. The fixture prepares a database and a
 * settings file that points to it, builds the main window and counts requests to end the program.
 * Dialogs are shown without exec(), so a click returns as soon as its handler is done and the
 * state can be read at once. Tests of the start-up argument discard the fixture's window and build
 * their own, with a scripted login registered as the entry dialog. One last test needs a real
 * window manager and the real message box.
 */
#include "app/AmbienteDemo.h"
#include "app/FPrincipal.h"
#include "app/FSelEntidade.h"
#include "app/Janelas.h"
#include "app/Programa.h"
#include "app/uConfiguraBanco.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserAccess.h"
#include "GerenciadorJanelasTeste.h"
#include "TestSupport.h"

#include <QAction>
#include <QFileInfo>
#include <QTreeWidget>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Lowers the cost of password hashing for as long as the object lives. The setting is global, so
// the destructor puts it back for the tests that follow.
struct CustoMinimo {
    CustoMinimo() { platform::useraccess::setMinimalHashCost(true); }
    ~CustoMinimo() { platform::useraccess::setMinimalHashCost(false); }
};

const QString Prefixo = QStringLiteral("Varneo - Sistema de Contabilidade Pública - ");

// The members' order matters: they are built from top to bottom and destroyed in reverse. The main
// window is therefore created after the root, the database and the prompt, and is gone before
// them.
class TSelEntidadeTest : public ::testing::Test {
protected:
    TSelEntidadeTest()
    {
        // The ENTIDADE row has a name different from the settings' Nome, so a check can tell which
        // of the two sources a caption came from.
        m_temp.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) "
                                        "VALUES (1, 'PREFEITURA DE TESTE', 2026)"));
        // Caminho and Database both give the temporary database's path. SenhaInicialADM is the
        // password with which ADM gets in while no user has been stored yet.
        QByteArray ini = "[EntidadeAtual]\r\nNome=NOME DA CONFIGURACAO\r\nCaminho=" + m_temp.path().toUtf8()
                         + "\r\n[varneoCon]\r\nDriverName=Interbase\r\nDatabase=" + m_temp.path().toUtf8()
                         + "\r\nUser_Name=SYSDBA\r\nPassword=\r\n[UserControl]\r\nSenhaInicialADM=Adm#2026\r\n"
                           "[Desenvolvimento]\r\nExecutavel=nenhum-processo-assim\r\n";
        m_root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), ini);
        // Built in the body and not in the initializer list, because the constructor reads the
        // settings file written just above.
        m_principal = std::make_unique<TPrincipal>(QStringList{QStringLiteral("-dev")});
        // Ending the program would end the test run as well, so the request is only counted.
        DefineEncerramento([this] { ++m_encerramentos; });
    }
    ~TSelEntidadeTest() override
    {
        // The hook captures this fixture, so it is removed before the members go.
        DefineEncerramento(nullptr);
    }

    // Reads the log table straight from the temporary database, through a connection separate from
    // the main window's.
    int linhasDoLog() { return m_temp.db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG")).toInt(); }

    CustoMinimo m_custo;
    TempRoot m_root;
    TempDatabase m_temp;
    ScriptedPrompt m_prompt;
    std::unique_ptr<TPrincipal> m_principal;
    int m_encerramentos = 0;
};

} // namespace

TEST_F(TSelEntidadeTest, OpensWithAdmAnEmptyPasswordAndTheCurrentPeriod)
{
    TSelEntidade dialogo(*m_principal);
    EXPECT_EQ(dialogo.edtUsuario->text(), QStringLiteral("ADM"));
    EXPECT_TRUE(dialogo.edtSenha->text().isEmpty());
    EXPECT_EQ(dialogo.edtSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialogo.edtPeriodo->text(), QDate::currentDate().toString(QStringLiteral("MM/yyyy")));
    // SituacaoLogin is 0 before an attempt; the tests below see 1 after an accepted login and 2
    // after a refused one.
    EXPECT_EQ(dialogo.SituacaoLogin, 0);
    EXPECT_EQ(dialogo.lblEntidade->text(), QStringLiteral("NOME DA CONFIGURACAO"));
    // The dialog has not been shown yet, so isVisible() would be false for any label. isVisibleTo
    // asks whether this one would appear along with its dialog.
    EXPECT_FALSE(dialogo.lblEntidade->isVisibleTo(&dialogo));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Selecionar Entidade, Data e Usuário"));
    EXPECT_EQ(dialogo.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialogo.btnConexoes->toolTip(), QStringLiteral("Configurar Conexões"));
    // Until someone logs in, the caption can only use the settings' Nome; the entity's name from
    // the database replaces it later.
    EXPECT_EQ(m_principal->windowTitle(), Prefixo + QStringLiteral("NOME DA CONFIGURACAO"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("NOME DA CONFIGURACAO"));
    // Shown, the login holds the settings' database open while it waits for its user.
    m_principal->SQLConnection1.configure(m_temp.db().settings());
    // Checking before show() as well pins the moment: creating the dialog leaves the connection
    // closed, showing it opens it.
    EXPECT_FALSE(m_principal->SQLConnection1.isOpen());
    dialogo.show();
    EXPECT_TRUE(m_principal->SQLConnection1.isOpen());
    EXPECT_TRUE(m_prompt.texts().isEmpty());
}

TEST_F(TSelEntidadeTest, OkWithAnEmptyPasswordKeepsItOpenAndLoadsNothing)
{
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    dialogo.btnOK->click();
    EXPECT_TRUE(dialogo.isVisible());
    // An empty password counts as a refusal but, unlike a wrong one, leaves no line in the log.
    EXPECT_EQ(dialogo.SituacaoLogin, 2);
    EXPECT_TRUE(m_principal->NomeEntidade.isEmpty());
    EXPECT_TRUE(m_principal->UsuarioLogado.isEmpty());
    for (auto painel : {TPrincipal::PainelExercicio, TPrincipal::PainelUsuario, TPrincipal::PainelPeriodo})
        EXPECT_TRUE(m_principal->painel(painel).isEmpty());
    EXPECT_FALSE(m_principal->UserControl1.isLoggedIn());
    EXPECT_EQ(linhasDoLog(), 0);
    EXPECT_TRUE(m_prompt.texts().isEmpty());
    // The close rule: only an accepted login closes it.
    EXPECT_FALSE(dialogo.close());
    dialogo.reject();
    EXPECT_TRUE(dialogo.isVisible());
}

TEST_F(TSelEntidadeTest, AWrongPasswordLeavesTheContextAndTheStatusBarAsTheyWere)
{
    // Marker values that no login would produce. If a refused login overwrote or cleared any of
    // them, the comparisons below would show it.
    m_principal->NomeEntidade = QStringLiteral("ANTES");
    m_principal->UsuarioLogado = QStringLiteral("QUEM");
    m_principal->setPainel(TPrincipal::PainelUsuario, QStringLiteral("p2"));
    TSelEntidade dialogo(*m_principal);
    const QString titulo = m_principal->windowTitle();   // as the dialog's creation set it
    dialogo.show();
    dialogo.edtSenha->setText(QStringLiteral("errada"));
    dialogo.btnOK->click();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.SituacaoLogin, 2);
    EXPECT_EQ(m_principal->NomeEntidade, QStringLiteral("ANTES"));
    EXPECT_EQ(m_principal->UsuarioLogado, QStringLiteral("QUEM"));
    EXPECT_EQ(m_principal->painel(TPrincipal::PainelUsuario), QStringLiteral("p2"));
    EXPECT_TRUE(m_principal->painel(TPrincipal::PainelExercicio).isEmpty());
    EXPECT_TRUE(m_principal->painel(TPrincipal::PainelPeriodo).isEmpty());
    EXPECT_EQ(m_principal->windowTitle(), titulo);
    EXPECT_FALSE(m_principal->UserControl1.isLoggedIn());
    // The pattern fixes the beginning of the message and leaves its end open. Exactly one row is
    // expected, so a failure logged twice is an error too.
    EXPECT_EQ(m_temp.db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG WHERE MSG LIKE 'Falha de login: ADM%'")).toInt(), 1);
    EXPECT_TRUE(m_prompt.texts().isEmpty());   // no message of its own
}

TEST_F(TSelEntidadeTest, TheRightPasswordLoadsTheEntityAndCloses)
{
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    // No user has been added to this database, so ADM is accepted with the initial password from
    // the settings.
    dialogo.edtSenha->setText(QStringLiteral("Adm#2026"));
    // A month typed by hand, so that the period panel cannot pass just by showing the current
    // date, which is the dialog's default.
    dialogo.edtPeriodo->setText(QStringLiteral("02/2026"));
    dialogo.btnOK->click();
    EXPECT_EQ(dialogo.SituacaoLogin, 1);
    EXPECT_FALSE(dialogo.isVisible());
    // The result is checked as well as the visibility, because a dialog can also disappear by
    // being rejected.
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(m_principal->NomeEntidade, QStringLiteral("PREFEITURA DE TESTE"));
    EXPECT_EQ(m_principal->UsuarioLogado, QStringLiteral("ADM"));
    EXPECT_EQ(m_principal->painel(TPrincipal::PainelExercicio), QStringLiteral("2026"));
    EXPECT_EQ(m_principal->painel(TPrincipal::PainelUsuario), QStringLiteral("ADM"));
    EXPECT_EQ(m_principal->painel(TPrincipal::PainelPeriodo), QStringLiteral("02/2026"));
    // The caption names the entity and the database file, not the settings' Nome.
    EXPECT_EQ(m_principal->windowTitle(),
              Prefixo + QStringLiteral("PREFEITURA DE TESTE (%1)").arg(QFileInfo(m_temp.path()).fileName()));
    // The hint panel carries the full path, while the caption has only the file name.
    EXPECT_EQ(m_principal->painel(TPrincipal::PainelDica),
              QStringLiteral("Conectado em:%1 - PREFEITURA DE TESTE").arg(m_temp.path()));
    EXPECT_TRUE(m_principal->UserControl1.isLoggedIn());
    EXPECT_EQ(m_temp.db().scalar(QStringLiteral("SELECT COUNT(*) FROM UCLOG WHERE MSG = 'Login do usuário ADM'")).toInt(), 1);
    EXPECT_TRUE(m_prompt.texts().isEmpty());
}

TEST_F(TSelEntidadeTest, TheFirstEntityRowNamesTheEntity)
{
    m_temp.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) VALUES (2, 'OUTRA', 2025)"));
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    dialogo.edtSenha->setText(QStringLiteral("Adm#2026"));
    dialogo.btnOK->click();
    // Without ORDER BY the database decides which row comes first, so the expected name is fetched
    // by the same kind of query and not assumed to be entity 1.
    const QString primeiro =
        m_temp.db().scalar(QStringLiteral("SELECT ENTNOME FROM ENTIDADE")).toString();
    EXPECT_EQ(m_principal->NomeEntidade, primeiro);
}

TEST_F(TSelEntidadeTest, MonthThirteenIsAnInvalidPeriodAndFebruaryPasses)
{
    // Months run from 01 to 12; the values just outside, 00 and 13, are the ones refused.
    EXPECT_FALSE(PeriodoValido(QStringLiteral("13/2026")));
    EXPECT_FALSE(PeriodoValido(QStringLiteral("00/2026")));
    EXPECT_TRUE(PeriodoValido(QStringLiteral("02/2026")));
    EXPECT_TRUE(PeriodoValido(QStringLiteral("12/1999")));

    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    dialogo.edtPeriodo->setText(QStringLiteral("13/2026"));
    // The box keeps the impossible month as typed, so the check has to come from ValidaPeriodo and
    // not from the input itself.
    EXPECT_EQ(dialogo.edtPeriodo->text(), QStringLiteral("13/2026"));
    EXPECT_FALSE(dialogo.ValidaPeriodo());
    EXPECT_EQ(m_prompt.texts(), QStringList{QStringLiteral("data inválida")});
    dialogo.edtPeriodo->setText(QStringLiteral("02/2026"));
    EXPECT_TRUE(dialogo.ValidaPeriodo());
    // Still one message: a valid period adds none.
    EXPECT_EQ(m_prompt.texts().size(), 1);

    // Leaving the box by the keyboard runs the same check.
    QApplication::setActiveWindow(&dialogo);
    dialogo.edtPeriodo->setText(QStringLiteral("13/2026"));
    // The focus is put into the box first, since the check belongs to leaving it. The assertion
    // after the events makes sure the premise holds.
    dialogo.edtPeriodo->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialogo.edtPeriodo->hasFocus());
    {
        dialogo.edtSenha->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // The second message comes from the focus change alone, and the focus must return to the
        // period so that it can be corrected.
        EXPECT_EQ(m_prompt.texts().size(), 2);
        EXPECT_TRUE(dialogo.edtPeriodo->hasFocus());
    }
    // An invalid period does not reach the login.
    dialogo.edtSenha->setText(QStringLiteral("Adm#2026"));
    dialogo.edtPeriodo->setText(QStringLiteral("13/2026"));
    dialogo.btnOK->click();
    // Setting texts moves no focus, so OK itself has to validate the period. With the right
    // password in place, only that check keeps the login from succeeding.
    EXPECT_NE(dialogo.SituacaoLogin, 1);
    EXPECT_EQ(m_prompt.texts().last(), QStringLiteral("data inválida"));
}

TEST_F(TSelEntidadeTest, SairEndsTheProgramWhateverTheState)
{
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    // Unlike close() and reject(), this button closes the dialog without a login. saiu() records
    // that, so a caller can tell it from an accepted login.
    dialogo.btnSair->click();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_TRUE(dialogo.saiu());
    EXPECT_EQ(m_encerramentos, 1);
}

TEST_F(TSelEntidadeTest, SairLeavesAnInvalidPeriodWithoutTheMessage)
{
    // The button takes the focus first, by the mouse or by Alt+S.
    for (const Qt::FocusReason motivo : {Qt::MouseFocusReason, Qt::ShortcutFocusReason}) {
        // A new dialog for each reason, because Sair closes the one it belongs to.
        TSelEntidade dialogo(*m_principal);
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        dialogo.edtPeriodo->setText(QStringLiteral("13/2026"));
        dialogo.edtPeriodo->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialogo.edtPeriodo->hasFocus());
        // The prompt is shared by both rounds, so its count is compared with the value just before
        // the focus moves.
        const qsizetype antes = m_prompt.texts().size();
        dialogo.btnSair->setFocus(motivo);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_prompt.texts().size(), antes) << motivo;
        // With an invalid period the focus normally jumps back to the box; here it must stay on
        // the button, or a user could not leave.
        EXPECT_TRUE(dialogo.btnSair->hasFocus()) << motivo;
        dialogo.btnSair->click();
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_TRUE(dialogo.saiu());
    }
    // One request for each of the two rounds.
    EXPECT_EQ(m_encerramentos, 2);
}

namespace {

// The login as a user walks it: "..." switches the connection to the database
// of the folder given (when one is), then the password and OK.
TPrincipal::DialogoEntrada loginComTroca(const QString &pasta, const QString &usuario, const QString &senha)
{
    // Captures by value: the returned function runs later, from the main window's show(), when the
    // caller's arguments may no longer exist.
    return [=](TPrincipal &principal) {
        TSelEntidade dialogo(principal);
        dialogo.show();
        if (!pasta.isEmpty()) {
            TfrmConfiguraBanco conexoes(&dialogo);
            // An empty folder skips this block and keeps the connection of the settings. Otherwise
            // the steps follow the user's order: list the folder, pick the database, confirm.
            conexoes.edtDiretorio->setText(pasta);
            conexoes.btnAtualizarClick();
            // ASSERT leaves only this function, not the test, and needs one that returns void. It
            // protects the topLevelItem(0) below from an empty list.
            ASSERT_EQ(conexoes.lvBancos->topLevelItemCount(), 1);
            conexoes.lvBancosClick(conexoes.lvBancos->topLevelItem(0));
            conexoes.btnSelecionarClick();
        }
        dialogo.edtUsuario->setText(usuario);
        dialogo.edtSenha->setText(senha);
        dialogo.btnOK->click();
        EXPECT_EQ(dialogo.SituacaoLogin, 1);
    };
}

// Registers a factory for the class and clears it (and the entry dialog) at the end.
struct FabricaRegistrada {
    // Ties a registration to a scope. Declare it after the variables its factory refers to, so
    // that it is removed before they are destroyed.
    FabricaRegistrada(const QString &classe, FabricaJanela fabrica) : classe(classe)
    {
        RegistraFabricaJanela(classe, std::move(fabrica));
    }
    ~FabricaRegistrada()
    {
        RegistraFabricaJanela(classe, nullptr);
        TPrincipal::registraDialogoEntrada(nullptr);
    }
    // The destructor needs the name again, so the object keeps its own copy.
    QString classe;
};

} // namespace

// "dirf" on the command line, then the login switched to another exercise's
// database: the window is built after the login and reads the database chosen
// there; the title and the status bar name that database and its entity.
TEST_F(TSelEntidadeTest, TheModuleArgumentsWindowIsBuiltAfterTheLoginOnTheDatabaseChosenThere)
{
    TempDatabase anterior;
    anterior.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) "
                                      "VALUES (1, 'PREFEITURA DO ANO ANTERIOR', 2022)"));
    QStringList vistos;
    // Records at build time the exercise read through the connection, the one in the panel and the
    // path. "2022|2022|" plus the path proves that all three had already moved to the chosen
    // database.
    FabricaRegistrada dirf(QStringLiteral("TDirf"), [&](TPrincipal &principal) -> QWidget * {
        vistos << principal.SQLConnection1.scalar(QStringLiteral("SELECT ENTEXERCICIO FROM ENTIDADE")).toString()
                      + u'|' + principal.painel(TPrincipal::PainelExercicio) + u'|' + principal.CaminhoBanco;
        return new QWidget;
    });
    TPrincipal::registraDialogoEntrada(loginComTroca(anterior.folder(), QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
    // The fixture's window is discarded first, so that the one built next is the only TPrincipal
    // alive.
    m_principal.reset();
    TPrincipal principal({QStringLiteral("dirf")});
    // Empty before show(): construction alone must not build the window of the argument.
    EXPECT_TRUE(vistos.isEmpty());
    principal.show();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("2022|2022|") + anterior.path()});
    ASSERT_NE(principal.janelaDoArgumento(), nullptr);
    // The settings file still names the fixture's database; the connection must hold the one
    // picked in the login.
    EXPECT_EQ(principal.SQLConnection1.settings().database, anterior.path());
    EXPECT_EQ(principal.windowTitle(),
              Prefixo + QStringLiteral("PREFEITURA DO ANO ANTERIOR (%1)").arg(QFileInfo(anterior.path()).fileName()));
    EXPECT_EQ(principal.painel(TPrincipal::PainelDica),
              QStringLiteral("Conectado em:%1 - PREFEITURA DO ANO ANTERIOR").arg(anterior.path()));
    EXPECT_TRUE(m_prompt.texts().isEmpty()) << m_prompt.texts().join(u'\n').toStdString();
    delete principal.janelaDoArgumento();
    principal.SQLConnection1.close();
}

// A user without the right of the argument's menu item is told so, and its
// window is never built; a user with it gets the window.
TEST_F(TSelEntidadeTest, TheModuleArgumentsWindowOpensOnlyForAUserWithTheRightOfItsItem)
{
    {
        // The reference points into the fixture's window, so this block ends before that window is
        // reset. The stored users stay in the database for the windows built later.
        platform::useraccess::Store &store = m_principal->UserControl1.store();
        platform::useraccess::UserRow adm;
        adm.login = QStringLiteral("ADM");
        store.insertUser(adm, QStringLiteral("Adm#2026"));
        platform::useraccess::UserRow ana;
        ana.login = QStringLiteral("ANA");
        store.insertUser(ana, QStringLiteral("ana1"));
    }
    int criadas = 0;
    // Counts the calls, so "never built" can be told from "built and then closed".
    FabricaRegistrada dirf(QStringLiteral("TDirf"), [&](TPrincipal &) -> QWidget * {
        ++criadas;
        return new QWidget;
    });
    m_principal.reset();
    TPrincipal::registraDialogoEntrada(loginComTroca({}, QStringLiteral("ANA"), QStringLiteral("ana1")));
    {
        TPrincipal principal({QStringLiteral("dirf")});
        principal.show();
        // The login as ANA succeeds; it is the right to the item that is missing. The message
        // names the item by its menu caption, not by the argument.
        EXPECT_EQ(criadas, 0);
        EXPECT_EQ(principal.janelaDoArgumento(), nullptr);
        EXPECT_EQ(m_prompt.texts(),
                  QStringList{QStringLiteral("O usuário ANA não tem permissão de acesso a \"D.I.R.F.\".")});
        principal.SQLConnection1.close();
    }
    // Replaces the previous login. No right was granted to either user, yet ADM gets the window,
    // so ADM needs no grant for it.
    TPrincipal::registraDialogoEntrada(loginComTroca({}, QStringLiteral("ADM"), QStringLiteral("Adm#2026")));
    {
        TPrincipal principal({QStringLiteral("dirf")});
        principal.show();
        EXPECT_EQ(criadas, 1);
        EXPECT_NE(principal.janelaDoArgumento(), nullptr);
        delete principal.janelaDoArgumento();
        principal.SQLConnection1.close();
    }
}

// "Sair" on the login ends the program: the argument's window is not built.
TEST_F(TSelEntidadeTest, SairOnTheLoginLeavesTheModuleArgumentsWindowUnbuilt)
{
    int criadas = 0;
    FabricaRegistrada dirf(QStringLiteral("TDirf"), [&](TPrincipal &) -> QWidget * {
        ++criadas;
        return new QWidget;
    });
    // Leaves by Sair inside the entry dialog, so show() goes on afterwards and must notice that
    // the program is ending before it reaches the factory.
    TPrincipal::registraDialogoEntrada([](TPrincipal &principal) {
        TSelEntidade dialogo(principal);
        dialogo.show();
        dialogo.btnSair->click();
    });
    m_principal.reset();
    TPrincipal principal({QStringLiteral("dirf")});
    principal.show();
    EXPECT_EQ(criadas, 0);
    // The counting hook belongs to the fixture and not to its window, so it still works after the
    // reset above.
    EXPECT_EQ(m_encerramentos, 1);
}

TEST_F(TSelEntidadeTest, TheLoginAppliesTheRightsToTheMainMenu)
{
    QMenu *menu = m_principal->menuBar()->addMenu(QStringLiteral("Utilitários"));
    QAction *sim = menu->addAction(QStringLiteral("S.I.M."));
    // The object name ties an action to its right, so this hand-made item is covered by the login
    // just like one of the real menu.
    sim->setObjectName(QStringLiteral("SIM1"));
    {
        platform::useraccess::Store &store = m_principal->UserControl1.store();
        platform::useraccess::UserRow adm;
        adm.login = QStringLiteral("ADM");
        store.insertUser(adm, QStringLiteral("Adm#2026"));
        platform::useraccess::UserRow ana;
        ana.login = QStringLiteral("ANA");
        store.insertUser(ana, QStringLiteral("ana1"));
    }
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    dialogo.edtUsuario->setText(QStringLiteral("ANA"));
    dialogo.edtSenha->setText(QStringLiteral("ana1"));
    dialogo.btnOK->click();
    // An item without the right is disabled but stays visible, so users can see that it exists.
    EXPECT_FALSE(sim->isEnabled());
    EXPECT_TRUE(sim->isVisible());
}

TEST_F(TSelEntidadeTest, RegistrationProvidesTheUsersWindows)
{
    RegistraLoginEConfiguracao();
    for (const char *classe : {"TUCContas", "TUCGrupos", "TUCAlterarSenha", "TUCLogs"})
        EXPECT_TRUE(ExisteFabricaJanela(QString::fromUtf8(classe))) << classe;
    // Registration also installs the entry dialog and the configuration form. Both are removed
    // here, or later tests that show a main window would run them.
    TPrincipal::registraDialogoEntrada(nullptr);
    RegistraFormularioConfiguracao(nullptr);
    QWidget *contas = FabricaDeJanela(QStringLiteral("TUCContas"))(*m_principal);
    ASSERT_NE(contas, nullptr);
    EXPECT_TRUE(contas->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(contas->windowTitle(), QStringLiteral("Cadastro de Usuários"));
    // The window was never shown or closed, so its delete-on-close attribute does not act and the
    // test frees it.
    delete contas;
}

TEST(AmbienteDemo, TheDemoDatabaseTakesAdmWithTheDemoSetting)
{
    // This test runs outside the fixture and needs its own copies of the guards: cheap hashing, a
    // temporary root and a scripted prompt.
    CustoMinimo custo;
    TempRoot root;
    ScriptedPrompt prompt;
    // Must come before TPrincipal, whose constructor reads the settings that this call writes.
    PreparaAmbienteDemo();
    const platform::IniFile ini(platform::settingsFilePath());
    EXPECT_EQ(ini.value(QStringLiteral("UserControl"), QStringLiteral("SenhaInicialADM")), SenhaInicialDemo);
    TPrincipal principal({QStringLiteral("-dev")});
    TSelEntidade dialogo(principal);
    dialogo.show();
    // Typed as a literal and not through SenhaInicialDemo, so a change of that constant makes this
    // login fail.
    dialogo.edtSenha->setText(QStringLiteral("varneo"));
    dialogo.btnOK->click();
    EXPECT_EQ(dialogo.SituacaoLogin, 1);
    EXPECT_EQ(principal.NomeEntidade, QStringLiteral("PREFEITURA MUNICIPAL DE SERRA AZUL DO NORTE"));
    principal.SQLConnection1.close();
}

// Under a real window manager (tests/app/janelas-openbox.sh): the "data
// inválida" box of a period left with a click on the password opens over the
// login, not at a corner of the screen.
TEST_F(TSelEntidadeTest, UnderAWindowManagerTheInvalidPeriodBoxOpensOverTheLogin)
{
    if (!testing_support::gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    // The scripted prompt would answer without opening a window. It is put back at the end, since
    // the fixture still owns it.
    platform::setPromptService(nullptr);   // the real message box
    m_principal->showMaximized();
    ASSERT_TRUE(testing_support::aguarda([&] { return testing_support::gerenciada(*m_principal); }));
    TSelEntidade dialogo(*m_principal);
    dialogo.show();
    // Waits for the dialog to be active as well as managed, because the focus steps below depend
    // on it.
    ASSERT_TRUE(testing_support::aguarda([&] {
        return testing_support::gerenciada(dialogo) && QApplication::activeWindow() == &dialogo;
    }));
    dialogo.edtPeriodo->setFocus();
    dialogo.edtPeriodo->setText(QStringLiteral("13/2026"));
    QRect caixa, login;
    QString texto;
    // The message box blocks in its own event loop while the click is being handled. This timer
    // keeps firing inside that loop, which is how the test can measure the box and close it.
    QTimer vigia;
    vigia.setInterval(20);
    QElapsedTimer gerenciadaDesde;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The clock starts once the window manager has taken the box over, so time spent waiting
        // for that does not count towards the ten seconds.
        if (!gerenciadaDesde.isValid()) {
            if (!testing_support::gerenciada(*box))
                return;
            gerenciadaDesde.start();
        }
        // The window manager's placement reaches the box with its events (late
        // on a loaded machine): waited for, ten seconds at most.
        if (!dialogo.frameGeometry().contains(box->frameGeometry().center()) && gerenciadaDesde.elapsed() < 10000)
            return;
        // Reached when the box is centred over the login or the time is up. In the second case the
        // wrong position is recorded, and the final check reports it instead of waiting forever.
        vigia.stop();
        caixa = box->frameGeometry();
        login = dialogo.frameGeometry();
        texto = box->text();
        // Closing the box ends its loop. Position and text are copied before this, as the box may
        // be gone afterwards.
        box->close();
    });
    vigia.start();
    // A real click is needed, because moving the focus in code would not go through the same path
    // as the mouse.
    testing_support::clicaEm(*dialogo.edtSenha, dialogo.edtSenha->rect().center());
    ASSERT_TRUE(testing_support::aguarda([&] { return !texto.isEmpty(); }));
    EXPECT_EQ(texto, QStringLiteral("data inválida"));
    // Only the centre has to lie within the login's frame. For a login at 100,100 of 400x300, a
    // box of 200x100 at 200,200 has its centre near 300,250 and passes; one at 0,0 has it near
    // 100,50 and fails.
    EXPECT_TRUE(login.contains(caixa.center()))
        << caixa.x() << "," << caixa.y() << " " << caixa.width() << "x" << caixa.height() << " over " << login.x()
        << "," << login.y() << " " << login.width() << "x" << login.height();
    platform::setPromptService(&m_prompt);
}

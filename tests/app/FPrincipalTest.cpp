/*
 * Covers the main window from its start-up argument to its status bar and child windows. Each test
 * sets up a temporary root, usually writes a settings file into it, and only then builds
 * TPrincipal, because the constructor already reads the settings and the argument. Showing the
 * window runs the registered entry dialog and afterwards the argument's command. Commands, dialogs
 * and window factories sit in registries that outlive the window, so tests that register one clear
 * it again.
 */
#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QStatusTipEvent>
#include <QTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempRoot;
using testing_support::readAll;

namespace {
// The E3 byte is the Latin-1 form of "ã", which would be invalid UTF-8 here, so the settings must
// be read and kept in that encoding. The stored version is lower than the program's, and the
// development executable names no running process.
const QByteArray Configuracao("[EntidadeAtual]\r\nCaminho=/dados/teste\r\n[varneoCon]\r\nDriverName=Interbase\r\n"
                              "Database=/dados/VARNEO.FDB\r\nUser_Name=SYSDBA\r\nPassword=segredo\r\n"
                              "[Vers\xE3o]\r\nCod=1.0.0.5\r\n[Desenvolvimento]\r\nExecutavel=nenhum-processo-assim\r\n");

QString gravaConfiguracao(const TempRoot &root, const QByteArray &conteudo = Configuracao)
{
    return root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), conteudo);
}
}

TEST(TPrincipal, ModuleArgumentSetsGovernoAndRunsItsCommand)
{
    TempRoot root;
    gravaConfiguracao(root);
    QString governoVisto;
    // Registered before construction so that the argument can find it. The function reads
    // Principal, the global window, at the moment it runs.
    TPrincipal::registraComando(QStringLiteral("SIM1"), [&] { governoVisto = Principal->CodigoGoverno; });
    // "sim2" combines two things: the command SIM1 and governo 2. Both are settled in the
    // constructor, while the command itself waits for show().
    TPrincipal principal({QStringLiteral("sim2")});
    // The command waits for the login: the window it opens reads the database chosen there.
    EXPECT_TRUE(governoVisto.isEmpty());
    EXPECT_EQ(principal.comandoDoArgumento(), QStringLiteral("SIM1"));
    EXPECT_EQ(principal.CodigoGoverno, QStringLiteral("2"));
    EXPECT_FALSE(principal.terminacaoSolicitada());
    EXPECT_EQ(principal.CaminhoBanco, QStringLiteral("/dados/teste"));
    EXPECT_EQ(principal.SQLConnection1.settings().database, QStringLiteral("/dados/VARNEO.FDB"));
    EXPECT_EQ(principal.SQLConnection1.settings().password, QStringLiteral("segredo"));
    // Settings are loaded into the connection without opening it.
    EXPECT_FALSE(principal.SQLConnection1.isOpen());
    EXPECT_EQ(principal.painel(TPrincipal::PainelSistema), QStringLiteral("VARNEO"));
    EXPECT_EQ(principal.painel(TPrincipal::PainelVersao), QStringLiteral("1.0.0.7"));
    principal.show();
    EXPECT_EQ(governoVisto, QStringLiteral("2"));
    // Running the command also clears it, so a later show() has nothing left to run.
    EXPECT_TRUE(principal.comandoDoArgumento().isEmpty());
    // The registered function refers to the local governoVisto and must not stay behind once the
    // test ends.
    TPrincipal::registraComando(QStringLiteral("SIM1"), nullptr);
}

TEST(TPrincipal, StartUpRaisesTheStoredVersionAndKeepsTheRestOfTheFile)
{
    TempRoot root;
    const QString path = gravaConfiguracao(root);
    TPrincipal principal({QStringLiteral("siai")});
    // Replacing one value in the original bytes and comparing everything proves that the line
    // ends, the Latin-1 byte and the other sections survive the rewrite.
    QByteArray esperado = Configuracao;
    esperado.replace("Cod=1.0.0.5", "Cod=1.0.0.7");
    EXPECT_EQ(readAll(path), esperado);
    EXPECT_EQ(principal.CodigoGoverno, QStringLiteral("1"));
}

TEST(TPrincipal, WithoutAModuleTheProgramEnds)
{
    TempRoot root;
    gravaConfiguracao(root);
    // Arguments are case-sensitive: "SIM2" ends the program although "sim2" starts a module. No
    // argument and an unknown word end it too.
    for (const QStringList &args : {QStringList{}, QStringList{QStringLiteral("SIM2")}, QStringList{"xyz"}}) {
        TPrincipal principal(args);
        EXPECT_TRUE(principal.terminacaoSolicitada()) << args.join(' ').toStdString();
    }
    TPrincipal dev({QStringLiteral("-dev")});
    EXPECT_FALSE(dev.terminacaoSolicitada());
    // Like "-dev" this keeps the program running, and it also requests the configuration.
    TPrincipal config({QStringLiteral("-config")});
    EXPECT_FALSE(config.terminacaoSolicitada());
    EXPECT_TRUE(config.pedeConfiguracao());
}

TEST(TPrincipal, RunningDevelopmentToolLetsItStart)
{
    TempRoot root;
    // This test program itself stands for the development tool.
    const QString proprio = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The stored executable name becomes this program's file name, which is certainly running, so
    // the start is allowed without any argument.
    gravaConfiguracao(root, QByteArray(Configuracao).replace("nenhum-processo-assim", proprio.toUtf8()));
    TPrincipal principal({});
    EXPECT_FALSE(principal.terminacaoSolicitada());
}

TEST(TPrincipal, MissingSettingsFileChangesNothingAndFailsAtTheFirstStatement)
{
    TempRoot root;
    // Construction has to succeed without settings: it creates no file and keeps the default path.
    // The failure is left to the first statement on the connection.
    TPrincipal principal({QStringLiteral("-dev")});
    EXPECT_FALSE(QFileInfo::exists(platform::settingsFilePath()));
    EXPECT_EQ(principal.CaminhoBanco, QStringLiteral("c:\\quarvo\\contabilidade\\dados"));
    EXPECT_THROW(principal.SQLConnection1.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), DatabaseError);
}

TEST(TPrincipal, ShowingTheWindowRunsTheEntryDialogThenShowsTheDatabase)
{
    TempRoot root;
    gravaConfiguracao(root);
    int chamadas = 0;
    TPrincipal::registraDialogoEntrada([&](TPrincipal &) { ++chamadas; });
    {
        TPrincipal principal({QStringLiteral("-dev")});
        principal.show();
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(principal.painel(TPrincipal::PainelDica), QStringLiteral("Conectado em:/dados/teste"));
        // Hiding and showing again must not ask for the login a second time; the count stays at 1.
        principal.hide();
        principal.show();
        EXPECT_EQ(chamadas, 1);
    }
    TPrincipal::registraDialogoEntrada(nullptr);
}

TEST(TPrincipal, TheWindowOfTheModuleArgumentIsTheActiveOneAfterTheLogin)
{
    TempRoot root;
    gravaConfiguracao(root);
    ScriptedPrompt prompt;
    // A QPointer turns null when its widget is destroyed, so the checks never touch a deleted
    // window.
    QPointer<QWidget> aberta;
    RegistraFabricaJanela(QStringLiteral("TFSIAI"), [&](TPrincipal &) -> QWidget * {
        aberta = new QWidget;
        aberta->setWindowTitle(QStringLiteral("SIAI"));
        return aberta;
    });
    // The login: a modal dialog over the main window, which takes the focus
    // and gives it back to the main window when it closes.
    TPrincipal::registraDialogoEntrada([](TPrincipal &principal) {
        QDialog login(&principal);
        // The timer fires inside login.exec(); without it the modal loop would wait for a user.
        // Having login as context cancels it if the dialog goes first.
        QTimer::singleShot(0, &login, [&] {
            login.activateWindow();
            login.accept();
        });
        login.exec();
        // The main window claims activation last, so the argument's window must be activated after
        // the entry dialog has returned, or it would end up behind.
        principal.activateWindow();
    });
    {
        TPrincipal principal({QStringLiteral("siai")});
        EXPECT_FALSE(aberta);
        principal.showMaximized();
        ASSERT_TRUE(aberta);
        EXPECT_EQ(principal.janelaDoArgumento(), aberta.data());
        // Activation changes arrive as events, so they are processed before the active window is
        // compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), aberta.data());
        delete aberta;
    }
    TPrincipal::registraDialogoEntrada(nullptr);
    RegistraFabricaJanela(QStringLiteral("TFSIAI"), nullptr);
}

TEST(TPrincipal, TheConnectionPanelKeepsItsTextWhenAHintEnds)
{
    TempRoot root;
    gravaConfiguracao(root);
    TPrincipal principal({QStringLiteral("-dev")});
    principal.show();
    const QString conectado = QStringLiteral("Conectado em:/dados/teste");
    ASSERT_EQ(principal.painel(TPrincipal::PainelDica), conectado);
    // Imitates the mouse entering or leaving a control: Qt sends status tips as events, with an
    // empty text when the hint ends. The event goes to the menu bar and must find its way to the
    // window's panel.
    const auto dica = [&](const QString &texto) {
        QStatusTipEvent evento(texto);
        QApplication::sendEvent(principal.menuBar(), &evento);
    };
    // A menu item without a hint (the first hover of a menu) leaves it alone.
    dica(QString());
    EXPECT_EQ(principal.painel(TPrincipal::PainelDica), conectado);
    // A control's hint shows while the mouse is on it, then the text returns.
    dica(QStringLiteral("Incluir nova entidade - Alt + I"));
    EXPECT_EQ(principal.painel(TPrincipal::PainelDica), QStringLiteral("Incluir nova entidade - Alt + I"));
    dica(QString());
    EXPECT_EQ(principal.painel(TPrincipal::PainelDica), conectado);
    // The other panels never take hints.
    EXPECT_EQ(principal.painel(TPrincipal::PainelVersao), QStringLiteral("1.0.0.7"));
}

TEST(TPrincipal, AChildWindowTallerThanTheAreaIsReachedByScrolling)
{
    TempRoot root;
    gravaConfiguracao(root);
    ScriptedPrompt prompt;
    TPrincipal principal({QStringLiteral("-dev")});
    principal.resize(700, 500);
    // The window must be shown before measuring, since the area gets its real size from the
    // layout.
    principal.show();
    QMdiArea &area = *principal.mdiArea();
    auto *alta = new QWidget;
    alta->setMinimumSize(300, 900);
    // The area takes ownership of the frame, and the frame of its content, so neither is deleted
    // here.
    QMdiSubWindow *moldura = area.addSubWindow(alta);
    moldura->move(0, 0);
    moldura->show();
    QApplication::processEvents();
    // Guards the premise: if the frame fitted into the area, the scroll bar checks would say
    // nothing.
    ASSERT_GT(moldura->height(), area.viewport()->height());
    EXPECT_TRUE(area.verticalScrollBar()->isVisible());
    // The bar must reach the frame's bottom. A frame 930 high in a viewport of 420 needs a maximum
    // of at least 510.
    EXPECT_GE(area.verticalScrollBar()->maximum(), moldura->height() - area.viewport()->height());
}

/*
 * Runs commands of the main menu and checks which window opens, how often it is built, who owns
 * it, where it is placed and what closing does to it. Factories registered by window class supply
 * simple widgets; a command reaches its factory through the menu table, and the menu's lookup by
 * class returns the window to inspect. Registrations outlast a main window, so tests make them
 * before building one and take them out at the end. Where the entity's exercise decides, a
 * temporary database supplies it. The tests about stacking and screen placement under a window
 * manager skip themselves where none is running.
 */
#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "app/MenuPrincipal.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "GerenciadorJanelasTeste.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// The starting position of the plain fake windows. It differs from (50, 10), where the menu places
// windows on a small screen, so a move can be told from no move.
const QPoint Projetada(200, 150);

// Registers a fake factory for every window class of the menu and counts the
// windows each one makes; unregisters them at the end.
class FabricasFalsas {
public:
    FabricasFalsas()
    {
        // Items may share a class; registering it again merely replaces the factory and sets the
        // count back to 0, which is harmless before any window exists.
        for (const ItemMenu &item : TabelaMenu())
            if (!item.classe.isEmpty())
                registra(item.classe);
        registra(ClasseSimAntigo);
        registra(ClasseSimPorGoverno);
    }
    // The factories and the destroyed handler capture this. Tests declare this object before the
    // main window, so the windows go first and the counters are still there when they do.
    ~FabricasFalsas()
    {
        for (const auto &[classe, n] : criadas)
            RegistraFabricaJanela(classe, nullptr);
    }
    void registra(const QString &classe)
    {
        criadas[classe] = 0;
        // The class name is captured by value because the reference parameter ends with this call,
        // while the factory runs later.
        RegistraFabricaJanela(classe, [this, classe](TPrincipal &) -> QWidget * {
            ++criadas[classe];
            if (classe == QStringLiteral("TfrmConfiguraBanco")) {
                auto *dialogo = new QDialog;
                // A modal dialog blocks the command that opens it, so a zero timer acts from
                // within the dialog's own event loop. By then the opener has set ModoConfiguracao,
                // which does not exist yet while the factory runs. Accepting the dialog lets the
                // command return.
                QTimer::singleShot(0, dialogo, [this, dialogo] {
                    modoConfiguracao = dialogo->property("ModoConfiguracao").toInt();
                    dialogo->accept();
                });
                QObject::connect(dialogo, &QObject::destroyed, [this] { ++configuracaoLiberada; });
                return dialogo;
            }
            auto *janela = new QWidget;
            janela->move(Projetada);
            // Builds just the part of the window that the import preset acts on: a group found by
            // its object name, with two choices whose order matters.
            if (classe == QStringLiteral("TImportaOrcamento")) {
                auto *grupo = new QGroupBox(QStringLiteral(" Importar "), janela);
                grupo->setObjectName(QStringLiteral("RadioGroup1"));
                auto *layout = new QVBoxLayout(grupo);
                layout->addWidget(new QRadioButton(QStringLiteral("Orçamento"), grupo));
                layout->addWidget(new QRadioButton(QStringLiteral("Importar"), grupo));
            }
            return janela;
        });
    }
    std::map<QString, int> criadas;
    // The property as seen while the dialog was open; 0 if it was not set.
    int modoConfiguracao = 0;
    // Counts destroyed configuration dialogs, which shows whether the opener releases them.
    int configuracaoLiberada = 0;
};

// Windows released with deleteLater stay alive until a deferred delete event is handled. These
// tests run outside an event loop, so the events are sent by hand before checking that a window is
// gone.
void liberaFechadas()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Position, closing and minimising belong to the frame. For a child window that is the
// QMdiSubWindow around it, and for a window of its own it is the window itself.
QWidget *moldura(QWidget *janela)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(janela->parentWidget()))
        return sub;
    return janela;
}

// Shown (the main window itself is never shown in these tests).
bool mostrada(QWidget *janela)
{
    // isVisible() would be false for a child of a main window that is not shown, so the explicit
    // hidden state is read instead, for the window and for its frame.
    return !janela->isHidden() && !moldura(janela)->isHidden();
}

// Tests create this before the main window, so the temporary root and the scripted prompt are
// still there while the main window is destroyed.
struct Ambiente {
    TempRoot root;
    testing_support::ScriptedPrompt prompt;
};

}

TEST(MenuPrincipal, ActionsCarryTheItemNamesAndItemsWithoutFactoryAreDisabled)
{
    Ambiente amb;
    // This is the one factory in place when the main window is built, so Funes1 comes out enabled
    // while SubFunes1 and SIM1 do not.
    RegistraFabricaJanela(QStringLiteral("TFuncoes"), [](TPrincipal &) { return new QWidget; });
    TPrincipal principal({QStringLiteral("-dev")});
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    ASSERT_NE(menu, nullptr);
    for (const ItemMenu &item : TabelaMenu()) {
        QAction *acao = principal.findChild<QAction *>(item.nome);
        ASSERT_NE(acao, nullptr) << item.nome.toStdString();
        EXPECT_EQ(acao->text(), item.legenda);
    }
    EXPECT_TRUE(menu->acao(QStringLiteral("Funes1"))->isEnabled());
    EXPECT_FALSE(menu->acao(QStringLiteral("SubFunes1"))->isEnabled());
    EXPECT_FALSE(menu->acao(QStringLiteral("SIM1"))->isEnabled());
    // Items that do nothing stay enabled; the hidden programmes item stays hidden.
    EXPECT_TRUE(menu->acao(QStringLiteral("AnexoIV1"))->isEnabled());
    EXPECT_TRUE(menu->acao(QStringLiteral("Relatrios1"))->isEnabled());
    EXPECT_FALSE(menu->acao(QStringLiteral("Programas1"))->isVisible());
    menu->acao(QStringLiteral("AnexoIV1"))->trigger();
    menu->acao(QStringLiteral("SubFunes1"))->trigger();   // no factory: nothing happens
    EXPECT_EQ(menu->janela(QStringLiteral("TSubFuncoes")), nullptr);
    menu->acao(QStringLiteral("Funes1"))->trigger();
    EXPECT_NE(menu->janela(QStringLiteral("TFuncoes")), nullptr);
    // The registration is kept outside the main window and would otherwise carry over into later
    // tests.
    RegistraFabricaJanela(QStringLiteral("TFuncoes"), nullptr);
    EXPECT_TRUE(amb.prompt.entries().empty());
}

TEST(MenuPrincipal, EachCommandOpensOneWindowOfItsClass)
{
    Ambiente amb;
    FabricasFalsas fabricas;
    TPrincipal principal({QStringLiteral("-dev")});
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    for (const ItemMenu &item : TabelaMenu()) {
        // Leaves out the items that do not fit the rule of one window per class: the SIM item
        // picks its class when it runs, and NovaACadaUso items build another window on each use.
        // Modal items have no window left once the command returns.
        if ((item.tipo != TipoItem::Filha && item.tipo != TipoItem::Propria)
            || (item.opcoes & (EscolheSim | NovaACadaUso)))
            continue;
        SCOPED_TRACE(item.nome.toStdString());
        EXPECT_TRUE(principal.executaComando(item.nome));
        QWidget *janela = menu->janela(item.classe);
        ASSERT_NE(janela, nullptr);
        EXPECT_TRUE(mostrada(janela));
        EXPECT_EQ(janela->property("ModoAbertura").toInt(), (item.opcoes & ModoAbertura) ? 1 : 0);
        EXPECT_EQ(qobject_cast<QMdiSubWindow *>(janela->parentWidget()) != nullptr, item.tipo == TipoItem::Filha);
        // The second opening goes through the action instead of the command name. It has to find
        // the same window, so the factory count stays at 1, also where an earlier item of the loop
        // already opened the class.
        menu->acao(item.nome)->trigger();
        EXPECT_EQ(menu->janela(item.classe), janela);
        EXPECT_EQ(fabricas.criadas[item.classe], 1);
        // Opening must not leave redrawing switched off, or the main window would stay frozen on
        // the screen.
        EXPECT_TRUE(principal.updatesEnabled());
    }
    // Two items share one window: the procurement import and the SIM-file import.
    EXPECT_EQ(menu->janela(QStringLiteral("TImpLicitacao"))->property("ModoAbertura").toInt(), 0);
}

TEST(MenuPrincipal, EveryWindowOfItsOwnAndEveryModalWindowIsOwnedByTheMainWindow)
{
    Ambiente amb;
    FabricasFalsas fabricas;
    QWindow *donoModal = nullptr;
    // Registered after the fakes, so this dialog is what Contas1 opens at the end of the test.
    RegistraFabricaJanela(QStringLiteral("TUCContas"), [&](TPrincipal &) -> QWidget * {
        auto *dialogo = new QDialog;
        QTimer::singleShot(0, dialogo, [&donoModal, dialogo] {
            // The owner can be read only while the dialog is open, so it is stored in a variable
            // outside the factory and compared after the command returns.
            donoModal = dialogo->windowHandle() ? dialogo->windowHandle()->transientParent() : nullptr;
            dialogo->accept();
        });
        return dialogo;
    });
    TPrincipal principal({QStringLiteral("-dev")});
    // The main window has a native window handle once it is shown. Without it, the owner
    // comparisons below would have nothing to compare with.
    principal.show();
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    int proprias = 0;
    for (const ItemMenu &item : TabelaMenu()) {
        if (item.tipo != TipoItem::Propria || (item.opcoes & (EscolheSim | NovaACadaUso)))
            continue;
        SCOPED_TRACE(item.nome.toStdString());
        ASSERT_TRUE(principal.executaComando(item.nome));
        QWidget *janela = menu->janela(item.classe);
        ASSERT_NE(janela, nullptr);
        ASSERT_TRUE(janela->isWindow());
        ASSERT_NE(janela->windowHandle(), nullptr);
        EXPECT_EQ(janela->windowHandle()->transientParent(), principal.windowHandle());
        // X11 keeps a window above its owner only when it is of a dialog kind;
        // a window keeps its own buttons and is not modal.
        EXPECT_EQ(janela->windowType(), Qt::Dialog);
        EXPECT_EQ(janela->windowModality(), Qt::NonModal);
        // The plain widgets have become windows of the dialog kind, so their minimise and close
        // buttons are checked separately; real QDialogs are left out of this check.
        if (!qobject_cast<QDialog *>(janela)) {
            EXPECT_TRUE(janela->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_TRUE(janela->windowFlags() & Qt::WindowCloseButtonHint);
        }
        janela->close();
        ++proprias;
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(proprias, 10);
    ASSERT_TRUE(principal.executaComando(QStringLiteral("Contas1")));
    EXPECT_EQ(donoModal, principal.windowHandle());
}

TEST(MenuPrincipal, ClosingFreesOrKeepsTheWindowAsItsItemSays)
{
    Ambiente amb;
    FabricasFalsas fabricas;
    TPrincipal principal({QStringLiteral("-dev")});
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    // One case for each pairing of window kind and fate on closing; permanece means that the same
    // window survives and is used again.
    const struct {
        const char *item;
        const char *classe;
        bool permanece;
    } casos[] = {
        {"SIAI1", "TFSIAI", false},           // own, freed
        {"Funes1", "TFuncoes", false},        // child, freed
        {"Exportar1", "TExporta", true},      // child, minimised
        {"Importa1", "TConsultaSIM", true},   // own, hidden
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.item);
        const QString classe = QString::fromLatin1(c.classe);
        principal.executaComando(QString::fromLatin1(c.item));
        // A QPointer turns null when its widget is deleted, so the test can ask whether the window
        // was freed without touching a dangling pointer.
        QPointer<QWidget> janela = menu->janela(classe);
        ASSERT_TRUE(janela);
        moldura(janela)->close();
        // Without this step a freed window would still exist at the checks below.
        liberaFechadas();
        if (c.permanece) {
            ASSERT_TRUE(janela);
            EXPECT_EQ(menu->janela(classe), janela.data());
            // A kept child window ends up minimised in the main window, whereas a kept window of
            // its own is hidden.
            if (moldura(janela) != janela)
                EXPECT_TRUE(moldura(janela)->isMinimized());
            else
                EXPECT_FALSE(mostrada(janela));
        } else {
            EXPECT_TRUE(janela.isNull());
            EXPECT_EQ(menu->janela(classe), nullptr);
        }
        principal.executaComando(QString::fromLatin1(c.item));
        // Reopening a kept window does not call the factory again, so its count stays at 1; a
        // freed one is built a second time.
        EXPECT_EQ(fabricas.criadas[classe], c.permanece ? 1 : 2);
        EXPECT_TRUE(mostrada(menu->janela(classe)));
        EXPECT_FALSE(moldura(menu->janela(classe))->isMinimized());
    }
}

TEST(MenuPrincipal, BackupOpensANewWizardEachTimeAndUpdateNothingWhileOpen)
{
    Ambiente amb;
    FabricasFalsas fabricas;
    TPrincipal principal({QStringLiteral("-dev")});
    principal.CaminhoBanco = QStringLiteral("c:\\quarvo\\contabilidade\\dados\\VARNEO.FDB");
    MenuPrincipal *menu = MenuPrincipal::de(principal);

    principal.executaComando(QStringLiteral("mnuBackupRestore"));
    // The first wizard must still be alive and shown after the second is opened. The lookup by
    // class then returns the newer one, so the older is held here.
    QPointer<QWidget> primeiro = menu->janela(QStringLiteral("TfrmWizard"));
    principal.executaComando(QStringLiteral("mnuBackupRestore"));
    QWidget *segundo = menu->janela(QStringLiteral("TfrmWizard"));
    ASSERT_TRUE(primeiro);
    EXPECT_NE(segundo, primeiro.data());
    EXPECT_TRUE(mostrada(primeiro));
    EXPECT_EQ(principal.mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(segundo->property("PastaBackup").toString(), QStringLiteral("C:\\QUARVOCOPIA\\"));
    EXPECT_EQ(segundo->property("CaminhoBanco").toString(), principal.CaminhoBanco);
    // The start folder is the database path cut after its last backslash: "VARNEO.FDB" is dropped
    // and the separator stays.
    EXPECT_EQ(segundo->property("PastaInicialBanco").toString(), QStringLiteral("c:\\quarvo\\contabilidade\\dados\\"));

    principal.executaComando(QStringLiteral("mnuAtualizaSistema"));
    QWidget *atualizacao = menu->janela(QStringLiteral("TfrmUpdater"));
    ASSERT_NE(atualizacao, nullptr);
    // Hiding the frame tells the two outcomes apart: had the second command brought the window
    // forward, it would be shown again.
    moldura(atualizacao)->hide();   // not even brought forward again
    principal.executaComando(QStringLiteral("mnuAtualizaSistema"));
    EXPECT_FALSE(mostrada(atualizacao));
    EXPECT_EQ(fabricas.criadas[QStringLiteral("TfrmUpdater")], 1);
    moldura(atualizacao)->close();
    liberaFechadas();
    // Once the window is closed and freed, the same command builds a new one, which takes the
    // count to 2.
    principal.executaComando(QStringLiteral("mnuAtualizaSistema"));
    EXPECT_EQ(fabricas.criadas[QStringLiteral("TfrmUpdater")], 2);

    // The database configuration is modal, opened from the menu, and freed.
    principal.executaComando(QStringLiteral("ConfiguraesdoBancodedados1"));
    EXPECT_EQ(fabricas.modoConfiguracao, 1);
    // No deferred deletes are sent before this check, so the dialog must already be gone when the
    // command returns.
    EXPECT_EQ(fabricas.configuracaoLiberada, 1);
}

TEST(MenuPrincipal, PlacementOnAn800x600Screen)
{
    // The lambda returns true if the function reports a move or the position changed; at 1024x768
    // neither may happen.
    EXPECT_FALSE([] { QWidget w; w.move(Projetada); return PosicionaJanela(w, QSize(1024, 768)) || w.pos() != Projetada; }());

    Ambiente amb;
    FabricasFalsas fabricas;
    TPrincipal principal({QStringLiteral("-dev")});
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    // Replaces the source of the screen size, so the result does not depend on the display the
    // test runs on.
    menu->setTamanhoTela([] { return QSize(800, 600); });
    const QStringList nuncaMovidos{QStringLiteral("DIRF1"), QStringLiteral("MANAD1"), QStringLiteral("Impresso1"),
                                   QStringLiteral("SimLicitao1")};
    for (const QString &nome : {QStringLiteral("Funes1"), QStringLiteral("Unida1"), QStringLiteral("eCONTAS1"),
                                QStringLiteral("Exportar1"), QStringLiteral("DIRF1"), QStringLiteral("MANAD1"),
                                QStringLiteral("Impresso1"), QStringLiteral("SimLicitao1")}) {
        SCOPED_TRACE(nome.toStdString());
        const ItemMenu *item = ItemDoMenu(nome);
        ASSERT_NE(item, nullptr);
        // Ties the list to the menu table: an item is in nuncaMovidos exactly when it lacks the
        // Posiciona option. If an item's option changes, this check fails before the one on the
        // position.
        EXPECT_EQ(bool(item->opcoes & Posiciona), !nuncaMovidos.contains(nome));
        principal.executaComando(nome);
        QWidget *janela = menu->janela(item->classe);
        ASSERT_NE(janela, nullptr);
        if (nuncaMovidos.contains(nome)) {
            EXPECT_NE(moldura(janela)->pos(), QPoint(50, 10));
        } else {
            EXPECT_EQ(moldura(janela)->pos(), QPoint(50, 10));
        }
    }
    // On another screen size the designed position stays.
    menu->setTamanhoTela([] { return QSize(1280, 1024); });
    // SIAI1 was not opened in the loop above, so its window is built and placed under the new
    // screen size.
    principal.executaComando(QStringLiteral("SIAI1"));
    EXPECT_EQ(menu->janela(QStringLiteral("TFSIAI"))->pos(), Projetada);
}

TEST(MenuPrincipal, SimChoosesItsWindowByTheEntitysExercise)
{
    Ambiente amb;
    FabricasFalsas fabricas;
    // Declared before the main window, so the database outlives the connection that uses it.
    TempDatabase t;
    TPrincipal principal({QStringLiteral("-dev")});
    principal.SQLConnection1.configure(t.db().settings());
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    EXPECT_TRUE(menu->acao(QStringLiteral("SIM1"))->isEnabled());

    // No entity row: exercise 0, the older window.
    principal.executaComando(QStringLiteral("SIM1"));
    EXPECT_EQ(principal.ExercicioEntidade, 0);
    ASSERT_NE(menu->janela(ClasseSimAntigo), nullptr);
    menu->janela(ClasseSimAntigo)->close();
    // The closed window has to be gone before the next run; otherwise the lookup could return the
    // old one and the factory counts would not grow.
    liberaFechadas();

    // 2022 is the last exercise that still leads to the older window. Changing the row to 2023
    // below switches the class without a restart, so the exercise is read again when the command
    // runs.
    t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) VALUES (1, 'X', 2022)"));
    principal.executaComando(QStringLiteral("SIM1"));
    EXPECT_EQ(principal.ExercicioEntidade, 2022);
    EXPECT_NE(menu->janela(ClasseSimAntigo), nullptr);
    EXPECT_EQ(menu->janela(ClasseSimPorGoverno), nullptr);
    menu->janela(ClasseSimAntigo)->close();
    liberaFechadas();

    t.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = 2023"));
    principal.executaComando(QStringLiteral("SIM1"));
    // Run twice to show that the newer window is reused: its count stays at 1. The older one
    // reaches 2 because it was freed between its two runs.
    principal.executaComando(QStringLiteral("SIM1"));
    EXPECT_EQ(principal.ExercicioEntidade, 2023);
    EXPECT_EQ(menu->janela(ClasseSimAntigo), nullptr);
    ASSERT_NE(menu->janela(ClasseSimPorGoverno), nullptr);
    EXPECT_EQ(fabricas.criadas[ClasseSimPorGoverno], 1);
    EXPECT_EQ(fabricas.criadas[ClasseSimAntigo], 2);
    EXPECT_NE(menu->janela(ClasseSimPorGoverno)->pos(), QPoint(50, 10));
}

TEST(MenuPrincipal, SimFileImportPresetAndTheStartArgument)
{
    Ambiente amb;
    FabricasFalsas fabricas;
    // The start argument "importa1" stands for the command ImportarapartirdearquivosdoSIM1, which
    // opens the import window with its choice already made.
    TPrincipal principal({QStringLiteral("importa1")});
    principal.show();   // the command runs once the window is shown and the login is done
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    QWidget *janela = menu->janela(QStringLiteral("TImportaOrcamento"));
    ASSERT_NE(janela, nullptr);
    auto *grupo = janela->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"));
    const auto opcoes = grupo->findChildren<QRadioButton *>();
    // The buttons come in the order in which the factory made them, so index 1 is "Importar". The
    // disabled group keeps the user from changing the preset.
    EXPECT_TRUE(opcoes[1]->isChecked());
    EXPECT_FALSE(grupo->isEnabled());
    EXPECT_EQ(janela->property("Tag").toInt(), 1);
    // "Importa Orçamento" shows the same window; the earlier preset stays.
    principal.executaComando(QStringLiteral("ImportaOramento1"));
    EXPECT_EQ(menu->janela(QStringLiteral("TImportaOrcamento")), janela);
    EXPECT_FALSE(grupo->isEnabled());
    // The preset belongs to the window and not to the menu. After the old window is freed, the
    // plain item gets a new one with the group enabled and no Tag property at all.
    janela->close();
    liberaFechadas();
    principal.executaComando(QStringLiteral("ImportaOramento1"));
    QWidget *nova = menu->janela(QStringLiteral("TImportaOrcamento"));
    ASSERT_NE(nova, nullptr);
    EXPECT_TRUE(nova->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))->isEnabled());
    EXPECT_FALSE(nova->property("Tag").isValid());
}

TEST(MenuPrincipal, AFailingWindowShowsTheErrorBoxAndRedrawingResumes)
{
    Ambiente amb;
    // The exception leaves the factory in the middle of opening. The command has to turn it into a
    // false result and one message, switch redrawing back on and keep no window for the class.
    RegistraFabricaJanela(QStringLiteral("TBanco"), [](TPrincipal &) -> QWidget * {
        throw DatabaseError(QStringLiteral("Table unknown BANCO"));
    });
    TPrincipal principal({QStringLiteral("-dev")});
    EXPECT_FALSE(principal.executaComando(QStringLiteral("Banco1")));
    EXPECT_TRUE(principal.updatesEnabled());
    // Stops the test here if there is no entry, because the next line reads the first one.
    ASSERT_EQ(amb.prompt.entries().size(), 1u);
    EXPECT_TRUE(amb.prompt.entries()[0].text.contains(QStringLiteral("Table unknown BANCO")));
    EXPECT_EQ(MenuPrincipal::de(principal)->janela(QStringLiteral("TBanco")), nullptr);
    RegistraFabricaJanela(QStringLiteral("TBanco"), nullptr);
}

TEST(MenuPrincipal, SimItemFollowsTheWindowOfTheEntitysExercise)
{
    Ambiente amb;
    TempDatabase t;
    // Only the per-governo window is built.
    RegistraFabricaJanela(ClasseSimPorGoverno, [](TPrincipal &) { return new QWidget; });
    TPrincipal principal({QStringLiteral("-dev")});
    principal.SQLConnection1.configure(t.db().settings());
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    auto *utilitarios = principal.findChild<QMenu *>(QStringLiteral("Utilitrios1"));
    ASSERT_NE(utilitarios, nullptr);
    t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) VALUES (1, 'X', 2022)"));
    // The item is enabled when the class chosen for the exercise has a factory. 2022 and 2021
    // choose the older window, which has none here; 2023 and 2024 choose the one registered above.
    // Ending with 2021 shows that an enabled item is disabled again.
    const std::pair<int, bool> casos[] = {{2022, false}, {2023, true}, {2024, true}, {2021, false}};
    for (const auto &[exercicio, habilitado] : casos) {
        t.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTEXERCICIO = :E"), {{QStringLiteral("E"), exercicio}});
        // The signal is sent by hand, so the item is updated as it would be when the user opens
        // the menu, without a popup on the screen.
        emit utilitarios->aboutToShow();
        EXPECT_EQ(menu->acao(QStringLiteral("SIM1"))->isEnabled(), habilitado) << exercicio;
    }
    RegistraFabricaJanela(ClasseSimPorGoverno, nullptr);
    EXPECT_TRUE(amb.prompt.entries().empty());
}

using namespace testing_support;

// Under a real window manager (tests/app/janelas-openbox.sh): every window of
// its own and every modal window opened from the menu is above the maximised
// main window after a click on its menu bar, which gives the main window the
// focus.
TEST(MenuPrincipal, UnderAWindowManagerEveryWindowFromTheMenuStaysAboveTheMainWindow)
{
    if (!gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    Ambiente amb;
    FabricasFalsas fabricas;
    TPrincipal principal({QStringLiteral("-dev")});
    principal.showMaximized();
    // Being managed and being active are reached at different times after showing, so the test
    // waits for both before it sends any click.
    ASSERT_TRUE(aguarda([&] { return gerenciada(principal) && QApplication::activeWindow() == &principal; }));
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    QMenuBar *barra = principal.menuBar();
    ASSERT_FALSE(barra->actions().isEmpty());
    // The centre of the first menu title, in the coordinates of the menu bar, so that the click
    // opens a menu.
    const QPoint primeiroMenu = barra->actionGeometry(barra->actions().first()).center();
    int proprias = 0;
    for (const ItemMenu &item : TabelaMenu()) {
        if (item.tipo != TipoItem::Propria || (item.opcoes & (EscolheSim | NovaACadaUso)))
            continue;
        SCOPED_TRACE(item.nome.toStdString());
        ASSERT_TRUE(principal.executaComando(item.nome));
        QWidget *janela = menu->janela(item.classe);
        ASSERT_NE(janela, nullptr);
        janela->resize(300, 200);
        ASSERT_TRUE(aguarda([&] { return gerenciada(*janela) && QApplication::activeWindow() == janela; }))
            << "the window did not get the focus";
        // A click on the menu bar: the main window gets the focus, its menu
        // opens, the window stays in front of it.
        clicaEm(*barra, primeiroMenu);
        ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
        EXPECT_TRUE(aguarda([&] { return QApplication::activePopupWidget() != nullptr; }));
        EXPECT_TRUE(aguarda([&] { return acimaDe(*janela, principal); }));
        // An open popup grabs mouse and keyboard input, so it is closed before the window and the
        // next item follow.
        if (QWidget *aberto = QApplication::activePopupWidget())
            aberto->close();
        janela->close();
        // Waits until the main window is active again, so that each pass starts from the same
        // state and a late focus change does not disturb the next one.
        ASSERT_TRUE(aguarda([&] { return !gerenciada(*janela) && QApplication::activeWindow() == &principal; }));
        ++proprias;
    }
    EXPECT_GT(proprias, 10);

    // The modal ones (the users windows, the database settings) alike.
    int modais = 0;
    for (const ItemMenu &item : TabelaMenu()) {
        if (item.tipo != TipoItem::Modal)
            continue;
        SCOPED_TRACE(item.nome.toStdString());
        // The factory's timer fills these in by reference. That works because the command returns
        // only after the modal dialog has ended, within the same pass.
        bool ativa = false, acima = false;
        // Replaces the fake factory for this pass. The class is already listed in fabricas, so its
        // destructor takes this registration out as well.
        RegistraFabricaJanela(item.classe, [&](TPrincipal &) -> QWidget * {
            auto *dialogo = new QDialog;
            dialogo->resize(300, 200);
            QTimer::singleShot(0, dialogo, [&, dialogo] {
                ativa = aguarda([&] { return gerenciada(*dialogo) && QApplication::activeWindow() == dialogo; });
                // Unlike in the loop above, the test does not wait for the main window to get the
                // focus or open a menu, because a modal dialog blocks its input. Only the stacking
                // after the click matters here.
                clicaEm(*barra, primeiroMenu);
                acima = aguarda([&] { return acimaDe(*dialogo, principal); });
                dialogo->reject();
            });
            return dialogo;
        });
        ASSERT_TRUE(principal.executaComando(item.nome));
        EXPECT_TRUE(ativa) << "the window did not get the focus";
        EXPECT_TRUE(acima);
        ++modais;
    }
    EXPECT_GE(modais, 5);
}

// Under a real window manager (tests/app/janelas-openbox.sh): the SIM window
// stays above the main window when the main window is activated, and a run's
// question asked after the main window got the focus (a preview closed)
// belongs to the SIM window and is stacked above the main window.
TEST(MenuPrincipal, UnderAWindowManagerTheSimWindowAndItsQuestionStayInFront)
{
    if (!gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    Ambiente amb;
    TempDatabase t;
    RegistraFabricaJanela(ClasseSimPorGoverno, [](TPrincipal &) {
        auto *sim = new QWidget;
        sim->resize(420, 300);
        return sim;
    });
    TPrincipal principal({QStringLiteral("-dev")});
    principal.SQLConnection1.configure(t.db().settings());
    // Exercise 2023 makes SIM1 choose the class that has a factory in this test.
    t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO) VALUES (1, 'X', 2023)"));
    principal.resize(800, 600);
    principal.show();
    ASSERT_TRUE(aguarda([&] { return gerenciada(principal); })) << "the window manager did not manage the main window";
    ASSERT_TRUE(principal.executaComando(QStringLiteral("SIM1")));
    QWidget *sim = MenuPrincipal::de(principal)->janela(ClasseSimPorGoverno);
    ASSERT_NE(sim, nullptr);
    ASSERT_TRUE(sim->isWindow());
    // The window opened from the menu takes the focus. Qt asks for it once the
    // window is mapped, so the next activation waits for that to be done.
    ASSERT_TRUE(aguarda([&] { return gerenciada(*sim) && QApplication::activeWindow() == sim; }))
        << "the SIM window did not get the focus";

    // Clicking the main window keeps the SIM window in front of it.
    ativaPeloGerenciador(principal);
    ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
    EXPECT_TRUE(aguarda([&] { return acimaDe(*sim, principal); }));

    // A run started from the SIM window.
    ativaPeloGerenciador(*sim);
    ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == sim; }));
    // Takes the scripted prompt out, so the question appears as a real message box whose parent
    // and stacking can be examined. It is put back after the run.
    platform::setPromptService(nullptr);
    QWidget *dono = nullptr;
    bool caixaNaFrente = false, simNaFrente = false;
    platform::runHandler([&] {
        // The preview closes and the window manager activates the main window.
        ativaPeloGerenciador(principal);
        // A failed assertion leaves just this lambda. The checks after the run still execute, and
        // dono is still null then.
        ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
        // Queued before the question is asked, because message() blocks until the box is closed;
        // the timer then runs in the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            dono = box->parentWidget();
            caixaNaFrente = aguarda([&] { return acimaDe(*box, principal); });
            simNaFrente = acimaDe(*sim, principal);
            // Closes the box after the measurements, which lets message() return and the run end.
            box->accept();
        });
        platform::prompt().message(QStringLiteral("SIM"), QStringLiteral("Gerar os arquivos?"), platform::PromptIcon::None);
    });
    platform::setPromptService(&amb.prompt);
    EXPECT_EQ(dono, sim);
    EXPECT_TRUE(caixaNaFrente);
    EXPECT_TRUE(simNaFrente);
    sim->close();
    liberaFechadas();
    RegistraFabricaJanela(ClasseSimPorGoverno, nullptr);
}

// Under a window manager at 1366x768: a report's preview asked for by a
// window low on the screen opens whole on the screen, its title bar included.
TEST(MenuPrincipal, UnderAWindowManagerAReportsPreviewOpensWholeOnTheScreen)
{
    if (!gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    Ambiente amb;
    platform::setPromptService(nullptr);
    TPrincipal principal({QStringLiteral("-dev")});
    principal.showMaximized();
    ASSERT_TRUE(aguarda([&] { return gerenciada(principal) && QApplication::activeWindow() == &principal; }));
    // Lives on the stack with the main window as its parent. It is declared later, so it is
    // destroyed first and takes itself off the parent's list of children.
    QWidget pedinte(&principal, Qt::Dialog);
    pedinte.resize(300, 120);
    const QRect livre = principal.screen()->availableGeometry();
    // Puts the window's top about 200 pixels above the lower edge of the usable area; a tall
    // preview starting at that height would run off the screen.
    pedinte.move(livre.left() + 40, livre.bottom() - 200);
    pedinte.show();
    ASSERT_TRUE(aguarda([&] { return gerenciada(pedinte) && QApplication::activeWindow() == &pedinte; }));
    platform::report::Report r;
    r.name = QStringLiteral("Prévia");
    r.pageHeader.height = 10;
    r.pageHeader.add(platform::report::Item::label({0, 0, 100, 6}, QStringLiteral("Linha")));
    // From here on this variable hides the function of the same name. It stays empty until the
    // preview has been measured.
    QRect moldura;
    // The preview blocks the call that shows it, so a repeating timer looks every 20 ms until the
    // dialog is the active modal window and the window manager has taken it over.
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *previa = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!previa || !gerenciada(*previa))
            return;
        // Stopped before the events are processed, because the timer could otherwise fire again
        // inside processEvents and enter this handler a second time.
        vigia.stop();
        // Lets pending moves and resizes arrive, so the frame is measured in its final place.
        // frameGeometry() includes the title bar, which geometry() would leave out.
        QApplication::processEvents();
        moldura = previa->frameGeometry();
        previa->close();
    });
    vigia.start();
    {
        // Names the low window as the one asking for the preview for as long as this block lasts.
        const platform::AskingWindow pergunta(&pedinte);
        platform::report::showPreview(r.prepare());
    }
    // An empty rectangle means that no preview was measured, so there would be nothing to compare
    // with the screen.
    ASSERT_FALSE(moldura.isEmpty());
    EXPECT_TRUE(livre.contains(moldura)) << moldura.x() << "," << moldura.y() << " " << moldura.width() << "x"
                                         << moldura.height() << " on " << livre.width() << "x" << livre.height();
}

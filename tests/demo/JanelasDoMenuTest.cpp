// Every window the main menu opens, on the demo database, as a user on the
// smallest screen the suite is used on (1366x768) meets it: the window fits the
// screen (a child window the main window's area), no caption is cut, no control
// lies outside its parent or over another.
#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "app/MenuPrincipal.h"
#include "app/main/ModulosVarneo.h"
#include "platform/Prompt.h"
#include "schema/Schema.h"
#include "GerenciadorJanelasTeste.h"
#include "LegendasTeste.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Messages kept, questions answered No, other dialogs cancelled: a window
// opened from the menu must show itself without any answer.
class SemResposta : public platform::PromptService {
public:
    SemResposta() { platform::setPromptService(this); }
    ~SemResposta() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &text, platform::PromptIcon) override { textos << text; }
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        textos << text;
        return false;
    }
    platform::PromptButton buttons(const QString &text, platform::PromptIcon, const std::vector<platform::PromptButton> &,
                                   const QStringList &) override
    {
        textos << text;
        return platform::PromptButton::Cancel;
    }
    bool input(const QString &, const QString &label, QString &) override
    {
        textos << label;
        return false;
    }
    QStringList textos;
};

QWidget *moldura(QWidget *janela)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(janela->parentWidget()))
        return sub;
    return janela;
}

}

// The demo database under a drive root of its own, every module registered
// and no login: the windows open under no user's rights.
struct MenuDaDemo {
    MenuDaDemo()
    {
        RegistraModulosVarneo();
        TPrincipal::registraDialogoEntrada([](TPrincipal &) {});
    }
    ~MenuDaDemo() { TPrincipal::registraDialogoEntrada(nullptr); }
    testing_support::TempRoot root;
    testing_support::TempDatabase t{schema::Content::WithDemoData};
    SemResposta prompt;
};

TEST(JanelasDoMenu, EveryWindowOfTheMenuShowsItsCaptionsWholeAt1366x768)
{
    MenuDaDemo demo;
    testing_support::TempDatabase &t = demo.t;

    TPrincipal principal({QStringLiteral("-dev")});
    principal.SQLConnection1.configure(t.db().settings());
    principal.CodigoGoverno = QStringLiteral("1");
    principal.setGeometry(QRect(QPoint(0, 0), testing_support::TelaPequena));
    principal.show();
    QApplication::processEvents();
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    ASSERT_NE(menu, nullptr);
    menu->setTamanhoTela([] { return testing_support::TelaPequena; });

    QStringList faltas;
    const auto confere = [&](const QString &nome, QWidget *janela) {
        // Texts set when the window is activated are laid out first.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QString &f : testing_support::legendasQueNaoCabem(*janela))
            faltas << nome + QStringLiteral(": ") + f;
        QWidget *m = moldura(janela);
        if (m != janela && !principal.mdiArea()->viewport()->rect().contains(m->geometry()))
            faltas << nome + QStringLiteral(": fora da área da janela principal");
    };

    // A modal window is checked from inside its own event loop, then closed.
    QString modalAtual;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!modalAtual.isEmpty()) {
            confere(modalAtual, modal);
            modalAtual.clear();
        }
        modal->close();
    });
    vigia.start();

    for (const ItemMenu &item : TabelaMenu()) {
        if (item.opcoes & Oculto)
            continue;
        if (item.tipo != TipoItem::Filha && item.tipo != TipoItem::Propria && item.tipo != TipoItem::Modal)
            continue;
        const QString classe = (item.opcoes & EscolheSim) ? ClasseJanelaSim(ExercicioDaEntidade(t.db())) : item.classe;
        if (!ExisteFabricaJanela(classe)) {
            faltas << item.nome + QStringLiteral(": sem janela ") + classe;   // its item would stay disabled
            continue;
        }
        const QString nome = item.nome + u' ' + classe;
        if (item.tipo == TipoItem::Modal) {
            modalAtual = nome;
            menu->executa(item.nome);
            if (!modalAtual.isEmpty())
                faltas << nome + QStringLiteral(": não abriu");
            modalAtual.clear();
            continue;
        }
        menu->executa(item.nome);
        QPointer<QWidget> janela = menu->ultimaMostrada();
        if (!janela) {
            faltas << nome + QStringLiteral(": não abriu");
            continue;
        }
        confere(nome, janela);
        moldura(janela)->close();
        if (janela && !(item.opcoes & Permanece))
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vigia.stop();
    EXPECT_EQ(faltas, QStringList());
}

// Under a window manager at 1366x768, on the demo database: the e-Contas
// window opens whole on the screen and above the main window's status bar;
// the backup wizard in the middle of the main window's area.
TEST(JanelasDoMenu, UnderAWindowManagerTheEcontasWindowAndTheWizardOpenInSight)
{
    if (!testing_support::gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    using testing_support::aguarda;
    using testing_support::gerenciada;
    MenuDaDemo demo;
    {
        TPrincipal principal({QStringLiteral("-dev")});
        principal.SQLConnection1.configure(demo.t.db().settings());
        principal.showMaximized();
        ASSERT_TRUE(aguarda([&] { return gerenciada(principal) && QApplication::activeWindow() == &principal; }));
        MenuPrincipal *menu = MenuPrincipal::de(principal);

        ASSERT_TRUE(principal.executaComando(QStringLiteral("eCONTAS1")));
        QPointer<QWidget> econtas = menu->janela(QStringLiteral("Tecontas"));
        ASSERT_TRUE(econtas);
        ASSERT_TRUE(aguarda([&] { return gerenciada(*econtas) && econtas->frameGeometry() != econtas->geometry(); }));
        QApplication::processEvents();
        const QRect moldura = econtas->frameGeometry();
        const QRect livre = principal.screen()->availableGeometry();
        const int barra = principal.statusBar()->mapToGlobal(QPoint(0, 0)).y();
        EXPECT_TRUE(livre.contains(moldura)) << moldura.y() << "+" << moldura.height();
        EXPECT_LT(moldura.bottom(), barra) << moldura.bottom() << " over the status bar at " << barra;
        econtas->close();
        ASSERT_TRUE(aguarda([&] { return !econtas || !gerenciada(*econtas); }));

        ASSERT_TRUE(principal.executaComando(QStringLiteral("mnuBackupRestore")));
        QMdiSubWindow *assistente = nullptr;
        for (QMdiSubWindow *sub : principal.mdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == QStringLiteral("frmWizard"))
                assistente = sub;
        ASSERT_NE(assistente, nullptr);
        QApplication::processEvents();
        const QRect area = principal.mdiArea()->viewport()->rect();
        EXPECT_LE((assistente->geometry().center() - area.center()).manhattanLength(), 4)
            << assistente->x() << "," << assistente->y() << " in " << area.width() << "x" << area.height();
        assistente->close();
        principal.SQLConnection1.close();
    }
}

// Screenshots of the windows a user meets, and a check that no caption is cut.
// Driven by scripts/screenshots.sh under a virtual display of 1280 x 1024:
//
//   captura_janelas <folder>
//
// Builds the demo environment in a temporary drive root, then shows and grabs
// (QWidget::grab) the login, the main window and each of its menus, every
// registry (search and data pages), the SIM window (its send types and the
// preview panel), the user-access windows and a report preview. Each grabbed
// window is checked: a caption (label, button, check box, group box title,
// combo text, grid title, tab) narrower than its text, or a control cut by the
// edge of its window, is reported as "CORTADO". Exit 1 when one is found.
#include "app/AmbienteDemo.h"
#include "app/FPrincipal.h"
#include "app/FSelEntidade.h"
#include "app/Janelas.h"
#include "app/MenuPrincipal.h"
#include "budget/FRelOrcamento.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"
#include "sim/core/ModuloSim.h"
#include "sim/core/UntSimSiafic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace {

// Messages are printed, questions answered Yes.
class Avisos : public platform::PromptService {
public:
    // Installed for as long as the object lives, so that no message or question waits for a click.
    // The destructor withdraws it, leaving no pointer to a destroyed object.
    Avisos() { platform::setPromptService(this); }
    ~Avisos() override { platform::setPromptService(nullptr); }
    void message(const QString &caption, const QString &text, platform::PromptIcon) override
    {
        std::printf("aviso: %s %s\n", qPrintable(caption), qPrintable(text));
    }
    bool question(const QString &, const QString &text, bool, platform::PromptIcon) override
    {
        std::printf("pergunta: %s\n", qPrintable(text));
        return true;
    }
};

// State shared by the functions below: captura numbers and lists the images in this folder, corte
// collects the findings, and main prints them and takes its exit code from g_cortes.
QString g_pasta;
int g_numero = 0;
QStringList g_capturas;
QStringList g_cortes;

// Handling one event can post others, such as layout and paint requests, hence several passes. It
// does not wait for time to pass, so a timer that is not yet due stays pending.
void espera()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Gives the text as it is drawn, without shortcut markers. The doubled && is parked as \x01 first,
// or the removal would take it too: "A && &B" becomes "A & B".
QString semAtalho(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texto;
}

// Records a finding without stopping the run. precisa and tem are pixels: widths, heights or
// edges, depending on the check that calls it.
void corte(const QString &janela, const QWidget *w, const QString &texto, int precisa, int tem)
{
    g_cortes << QStringLiteral("CORTADO %1: %2 (%3) \"%4\" precisa %5, tem %6")
                    .arg(janela, w->objectName(), QString::fromLatin1(w->metaObject()->className()), texto)
                    .arg(precisa)
                    .arg(tem);
}

// The captions of a window that do not fit their controls.
void verifica(const QString &janela, QWidget *raiz)
{
    const QRect area = raiz->rect();
    for (QWidget *w : raiz->findChildren<QWidget *>()) {
        // Controls on a tab page that is not current are skipped here, so each page must be made
        // current and captured to be checked. Child windows are left out because they are not laid
        // out inside raiz.
        if (!w->isVisibleTo(raiz) || w->width() <= 0 || w->isWindow())
            continue;
        // Cut by the edge of the window (controls placed wholly outside are
        // not meant to be seen).
        const QRect noRaiz(w->mapTo(raiz, QPoint(0, 0)), w->size());
        if (noRaiz.intersects(area) && !area.contains(noRaiz) && !qobject_cast<QWidget *>(w->parent())->inherits("QAbstractScrollArea")
            && !w->parentWidget()->inherits("QScrollBar") && w->parentWidget()->objectName() != QLatin1String("qt_scrollarea_viewport")) {
            // The conditions above look at the direct parent only. A control may sit several
            // levels below a scroll area, where it can be scrolled into view, so all ancestors up
            // to raiz are searched.
            bool dentroDeRolagem = false;
            for (QWidget *p = w->parentWidget(); p && p != raiz; p = p->parentWidget())
                if (p->inherits("QAbstractScrollArea"))
                    dentroDeRolagem = true;
            if (!dentroDeRolagem)
                corte(janela, w, QStringLiteral("(fora da janela)"), noRaiz.right(), area.right());
        }
        const QFontMetrics fm = w->fontMetrics();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // The width of the plain string says nothing about a label that wraps, shows a picture
            // or holds markup.
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull() || Qt::mightBeRichText(l->text()))
                continue;
            const int precisa = fm.horizontalAdvance(semAtalho(l->text()));
            if (precisa > l->contentsRect().width())
                corte(janela, w, l->text(), precisa, l->contentsRect().width());
            // One missing pixel of height is tolerated: a font 16 high passes in 15 and is
            // reported in 14.
            if (fm.height() > l->contentsRect().height() + 1)
                corte(janela, w, l->text() + QStringLiteral(" (altura)"), fm.height(), l->contentsRect().height());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->text().isEmpty() || b->inherits("QMdiSubWindow"))
                continue;
            // The size hint also covers the icon, the indicator and the margins of the style. A
            // push button may be narrower by two average characters: with a hint of 90 and an
            // average of 7 it needs 76, so 80 passes and 75 is reported.
            const int precisa = b->sizeHint().width() - (qobject_cast<QPushButton *>(w) ? 2 * fm.averageCharWidth() : 0);
            if (precisa > b->width())
                corte(janela, w, b->text(), precisa, b->width());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            const int precisa = fm.horizontalAdvance(semAtalho(g->title())) + 16;
            if (!g->title().isEmpty() && precisa > g->width())
                corte(janela, w, g->title(), precisa, g->width());
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            // Measures what the combo displays: with nothing selected and no editing, that is the
            // placeholder.
            const QString texto = c->currentIndex() < 0 && !c->isEditable() ? c->placeholderText() : c->currentText();
            const int precisa = fm.horizontalAdvance(texto) + 26;
            if (!texto.isEmpty() && precisa > c->width())
                corte(janela, w, texto, precisa, c->width());
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            if (h->orientation() != Qt::Horizontal || !h->model())
                continue;
            for (int s = 0; s < h->count(); ++s) {
                // A hidden section has size 0 and would be reported as cut.
                if (h->isSectionHidden(s))
                    continue;
                const QString titulo = h->model()->headerData(s, Qt::Horizontal).toString();
                const int precisa = fm.horizontalAdvance(titulo) + 8;
                if (precisa > h->sectionSize(s))
                    corte(janela, w, titulo, precisa, h->sectionSize(s));
            }
        } else if (auto *t = qobject_cast<QTableView *>(w)) {
            // Text cut inside the visible cells of the grid's text columns.
            if (!t->model())
                continue;
            // Bounds the work on long grids; text from the 41st row on is not measured.
            const int linhas = std::min(t->model()->rowCount(), 40);
            for (int col = 0; col < t->model()->columnCount(); ++col) {
                if (t->isColumnHidden(col))
                    continue;
                int precisa = 0;
                QString maior;
                for (int r = 0; r < linhas; ++r) {
                    const QString v = t->model()->index(r, col).data().toString();
                    if (fm.horizontalAdvance(v) > precisa) {
                        precisa = fm.horizontalAdvance(v);
                        maior = v;
                    }
                }
                // The widest value decides for the whole column, so a column gives at most one
                // finding. A value 120 wide needs 126, so a column of 125 is reported.
                if (precisa + 6 > t->columnWidth(col))
                    corte(janela, w, maior, precisa + 6, t->columnWidth(col));
            }
        } else if (auto *tab = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tab->count(); ++i) {
                if (!tab->isTabVisible(i))
                    continue;
                const int precisa = fm.horizontalAdvance(semAtalho(tab->tabText(i)));
                if (precisa > tab->tabRect(i).width())
                    corte(janela, w, tab->tabText(i), precisa, tab->tabRect(i).width());
            }
        }
    }
}

// Pending events are handled before the grab, so that the image and the check both see the
// finished layout. Pass verificar as false for a window whose captions should not be measured.
void captura(const QString &nome, QWidget *janela, bool verificar = true)
{
    espera();
    // The number is padded to two digits so that the files sort in capture order: a first capture
    // named login is saved as 01-login.png.
    const QString arquivo = QStringLiteral("%1-%2.png").arg(++g_numero, 2, 10, QLatin1Char('0')).arg(nome);
    janela->grab().save(QDir(g_pasta).filePath(arquivo));
    g_capturas << arquivo;
    std::printf("captura: %s (%dx%d)\n", qPrintable(arquivo), janela->width(), janela->height());
    if (verificar)
        verifica(nome, janela);
}

// Decomposition splits an accented letter into its base letter and a mark, and the mark is dropped
// as not ASCII. Other punctuation goes too, and a run of spaces leaves one hyphen: "&Órgãos /
// Contas" becomes "orgaos-contas".
QString nomeArquivo(QString texto)
{
    texto.remove(u'&');
    QString s;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128)
            s += c.toLower();
        else if (c == u' ' && !s.endsWith(u'-'))
            s += u'-';
    return s;
}

// popup returns at once, where exec would block until the menu closed. The parent menu stays open
// while its submenus are captured, each shifted from it by 40 and 30 pixels, and caminho grows by
// one name per level.
void capturaMenus(QMenu *menu, const QString &caminho, QPoint onde)
{
    menu->popup(onde);
    espera();
    captura(QStringLiteral("menu-") + caminho, menu);
    for (QAction *acao : menu->actions())
        if (acao->menu() && acao->isVisible())
            capturaMenus(acao->menu(), caminho + u'-' + nomeArquivo(acao->text()), onde + QPoint(40, 30));
    menu->hide();
}

}

int main(int argc, char **argv)
{
    // Exit code 2 tells wrong usage from cut captions, which give 1.
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_janelas <pasta>\n");
        return 2;
    }
    // Declared before the application and the main window, so it is destroyed after them and the
    // folder outlives everything that works in it. The variable is set before the demo environment
    // is prepared, and the images go to the folder of the argument, outside this root.
    QTemporaryDir raiz;
    qputenv("VARNEO_ROOT", raiz.path().toLocal8Bit());
    QApplication app(argc, argv);
    g_pasta = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_pasta);
    // In place before the demo is prepared, so that prompts raised from there on are printed.
    Avisos avisos;
    std::printf("%s\n", qPrintable(PreparaAmbienteDemo()));

    QApplication::setApplicationName(QStringLiteral("Varneo - Sistema de Contabilidade Pública"));
    platform::prepareDesktop(app);
    RegistraLoginEConfiguracao();
    RegistraModuloSim();
    RegistraModuloCadastros();
    RegistraModuloOrcamento();

    // The login, captured, then filled in as the user does.
    TPrincipal::registraDialogoEntrada([](TPrincipal &principal) {
        TSelEntidade login(principal);
        // show returns at once, unlike exec, so this same function can take the picture and then
        // press OK. The password is filled in after the capture and does not appear in the image.
        login.show();
        espera();
        captura(QStringLiteral("login"), &login);
        login.edtSenha->setText(SenhaInicialDemo);
        platform::runHandler([&] { login.btnOKClick(); });
        login.hide();
    });
    TPrincipal principal({QStringLiteral("-dev")});
    // Maximised; a virtual display has no window manager to do it.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        principal.setGeometry(tela->availableGeometry());
    principal.showMaximized();
    espera();
    captura(QStringLiteral("janela-principal"), &principal);

    // Each menu opens below its own title, at the position the menu bar gives for that action.
    for (QAction *acao : principal.menuBar()->actions())
        if (acao->menu() && acao->isVisible())
            capturaMenus(acao->menu(), nomeArquivo(acao->text()),
                         principal.menuBar()->mapToGlobal(principal.menuBar()->actionGeometry(acao).bottomLeft()));

    MenuPrincipal *menu = MenuPrincipal::de(principal);
    for (const ItemMenu &item : TabelaMenu()) {
        if (item.classe.isEmpty() || (item.tipo != TipoItem::Filha && item.tipo != TipoItem::Propria))
            continue;
        // The SIM window is left for its own block below, which goes through its send types.
        if (!ExisteFabricaJanela(item.classe) || item.classe == ClasseSimPorGoverno)
            continue;
        // A class whose window is already open is passed over, so the window looked up after the
        // command is not one left from before.
        if (menu->janela(item.classe))
            continue;
        principal.executaComando(item.nome);
        QWidget *janela = menu->janela(item.classe);
        auto *cadastro = qobject_cast<registries::TCadastroBase *>(janela);
        // Covers both a command that opened no window and a window that is not a registry.
        if (!cadastro)
            continue;
        // In an MDI area the frame is captured and closed, not just the form inside it; a registry
        // without such a frame stands for itself.
        QWidget *moldura = cadastro->parentWidget() && cadastro->parentWidget()->inherits("QMdiSubWindow")
                               ? cadastro->parentWidget()
                               : static_cast<QWidget *>(cadastro);
        const QString nome = QStringLiteral("cadastro-") + nomeArquivo(item.legenda);
        captura(nome + QStringLiteral("-consultar"), moldura);
        // The check ignores controls on hidden pages, so the data page needs a capture of its own.
        cadastro->PageControl1->setCurrentWidget(cadastro->PaginaCadastro);
        captura(nome + QStringLiteral("-cadastrar"), moldura);
        // The timer is armed before the print handler runs, because a modal preview holds that
        // call until it closes. The timer then fires within the preview's event loop, captures it
        // and closes it, which lets the handler return. With no modal window at that moment it
        // does nothing.
        if (item.classe == QStringLiteral("TBanco")) {
            // The report preview of the listing.
            QTimer::singleShot(500, [] {
                if (QWidget *previa = QApplication::activeModalWidget()) {
                    captura(QStringLiteral("previa-relatorio-bancos"), previa, false);
                    previa->close();
                }
            });
            cadastro->PageControl1->setCurrentWidget(cadastro->PaginaConsulta);
            platform::runHandler([&] { cadastro->btnimprimirClick(); });
        }
        moldura->close();
        espera();
    }

    // The SIM window of the exercises from 2023, whatever the demo's exercise.
    if (const FabricaJanela fabrica = FabricaDeJanela(ClasseSimPorGoverno)) {
        auto *sim = qobject_cast<TFrmSimSIAFIC *>(fabrica(principal));
        if (sim) {
            // Qt::Window keeps it a window of its own although principal becomes its parent.
            // Changing the parent hides a widget, so show has to come after.
            sim->setParent(&principal, Qt::Window);
            sim->show();
            captura(QStringLiteral("sim-mensal"), sim);
            // click acts as the user's own press, so the slots connected to the button run before
            // the capture.
            sim->RadioButton2->click();
            captura(QStringLiteral("sim-orcamento"), sim);
            sim->RadioButton3->click();
            captura(QStringLiteral("sim-auditoria"), sim);
            // The first send type is chosen again before the preview is requested, since the
            // captures above left the third one selected.
            sim->RadioButton1->click();
            platform::runHandler([&] { sim->Button3Click(); });
            captura(QStringLiteral("sim-simula"), sim);
            sim->close();
        }
    }

    for (const char *classe : {"TUCContas", "TUCGrupos", "TUCLogs"}) {
        if (const FabricaJanela fabrica = FabricaDeJanela(QString::fromLatin1(classe))) {
            QWidget *janela = fabrica(principal);
            janela->show();
            // Dropping the first three letters gives the file name: TUCContas is saved as
            // usuarios-contas.
            captura(QStringLiteral("usuarios-") + QString::fromLatin1(classe).mid(3).toLower(), janela);
            janela->close();
        }
    }

    // Findings are printed together after the last capture, so one run reports the cuts of all the
    // windows it checked.
    for (const QString &c : g_cortes)
        std::printf("%s\n", qPrintable(c));
    std::printf("%d capturas em %s; %d cortes\n", int(g_capturas.size()), qPrintable(g_pasta), int(g_cortes.size()));
    return g_cortes.isEmpty() ? 0 : 1;
}

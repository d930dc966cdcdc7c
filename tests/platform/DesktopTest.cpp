#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QHeaderView>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testing_support::TempRoot;

namespace {

// The distance between the centres of two rectangles, in pixels.
int distanciaDosCentros(const QRect &a, const QRect &b)
{
    return (a.center() - b.center()).manhattanLength();
}

QRect global(const QWidget &w)
{
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

}

TEST(Desktop, QtDialogsSpeakPortuguese)
{
    ASSERT_TRUE(platform::installQtTranslations(*qApp));
    QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Save)->text(), QStringLiteral("Salvar"));
    // Loading twice keeps one translator.
    EXPECT_TRUE(platform::installQtTranslations(*qApp));
    // The file dialog is Qt's own, which speaks them, not the desktop's.
    platform::useQtDialogs();
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    QFileDialog arquivo(nullptr, QStringLiteral("Abrir"));
    const auto *caixa = arquivo.findChild<QDialogButtonBox *>();
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
}

TEST(Desktop, TheProgramSpeaksBrazilianPortugueseWhateverTheEnvironment)
{
    const QLocale antes;
    QLocale::setDefault(QLocale::c());
    platform::useBrazilianLocale();
    const QLocale l;
    EXPECT_EQ(l.name(), QStringLiteral("pt_BR"));
    EXPECT_EQ(l.monthName(3), QStringLiteral("março"));
    EXPECT_EQ(l.dayName(1), QStringLiteral("segunda-feira"));
    EXPECT_EQ(l.toString(QDate(2023, 3, 5), QLocale::ShortFormat), QStringLiteral("05/03/2023"));
    EXPECT_EQ(l.toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QLocale::setDefault(antes);
}

TEST(Desktop, QtSettingsAndTheFirstDialogFolderLieUnderTheRoot)
{
    TempRoot root;
    platform::keepQtSettingsUnderRoot();
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(qt.fileName().startsWith(root.path() + QStringLiteral("/quarvo/contabilidade/qt/")))
        << qt.fileName().toStdString();
    EXPECT_EQ(platform::initialDialogFolder(), QDir::cleanPath(root.path()));
    // Once a dialog was used, the next starts in its last folder.
    const QString usada = root.path() + QStringLiteral("/exportados");
    QDir().mkpath(usada);
    {
        QSettings gravar(QSettings::UserScope, QStringLiteral("QtProject"));
        gravar.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl::fromLocalFile(usada).toString());
    }
    EXPECT_EQ(platform::initialDialogFolder(), usada);
    // A folder that is gone falls back to the root.
    QDir(usada).removeRecursively();
    EXPECT_EQ(platform::initialDialogFolder(), QDir::cleanPath(root.path()));
}

TEST(Desktop, WindowsAreCentredOnTheirOwner)
{
    // Inside the offscreen screen (800 x 600), which a centred window never leaves.
    QWidget dono;
    dono.setGeometry(40, 30, 700, 500);
    dono.show();

    QWidget janela(&dono, Qt::Dialog);
    janela.resize(300, 160);
    platform::centerOnOwner(janela, &dono);
    janela.show();
    // A few pixels for the window frame, which move() places and mapToGlobal() skips.
    EXPECT_LE(distanciaDosCentros(global(janela), global(dono)), 8);

    // An MDI child's frame is centred inside its area.
    QMdiArea area;
    area.resize(780, 560);
    area.show();
    QMdiSubWindow *filha = area.addSubWindow(new QWidget);
    filha->resize(400, 200);
    filha->show();
    platform::centerOnOwner(*filha, area.viewport());
    EXPECT_LE(distanciaDosCentros(filha->geometry(), area.viewport()->rect()), 2);
}

// A large window opened for an owner low on the screen, before the window
// manager framed it: the place asked for leaves room for its title bar and
// borders, so the frame stays on the screen.
TEST(Desktop, AWindowPlacedBeforeItsFirstShowKeepsRoomForItsFrame)
{
    QWidget dono;
    dono.show();
    const QRect livre = dono.screen()->availableGeometry();
    dono.setGeometry(livre.left() + 20, livre.bottom() - 150, 300, 100);
    QDialog janela(&dono);
    platform::openLarge(janela, &dono);
    const QSize moldura = platform::expectedFrameSize(janela);
    EXPECT_GE(moldura.height(), janela.height() + 20);
    EXPECT_GE(moldura.width(), janela.width());
    EXPECT_TRUE(livre.contains(QRect(janela.pos(), moldura)))
        << janela.x() << "," << janela.y() << " " << moldura.width() << "x" << moldura.height() << " on "
        << livre.width() << "x" << livre.height();
}

// A window made to stay above its owner becomes transient for it (a dialog
// kind) and keeps the buttons it had; a dialog keeps its own flags.
TEST(Desktop, AWindowKeptAboveItsOwnerIsTransientForItAndKeepsItsButtons)
{
    QWidget dono;
    dono.show();
    const Qt::WindowFlags semBotoes = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint;
    const struct {
        const char *caso;
        std::function<QWidget *()> cria;
        bool minimiza;
    } casos[] = {
        {"plain widget", [] { return new QWidget; }, true},
        {"window of another owner", [] { return new QWidget(nullptr, Qt::Window); }, true},
        {"window without minimise and maximise", [&] { return new QWidget(nullptr, semBotoes); }, false},
        {"dialog", [] { return new QDialog; }, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        std::unique_ptr<QWidget> janela(c.cria());
        const bool dialogo = qobject_cast<QDialog *>(janela.get()) != nullptr;
        const Qt::WindowFlags antes = janela->windowFlags();
        platform::keepAboveOwner(*janela, dono);
        platform::keepAboveOwner(*janela, dono);   // a second call changes nothing
        EXPECT_EQ(janela->parentWidget(), &dono);
        EXPECT_TRUE(janela->isWindow());
        EXPECT_EQ(janela->windowType(), Qt::Dialog);
        EXPECT_EQ(janela->windowModality(), Qt::NonModal);
        EXPECT_EQ(bool(janela->windowFlags() & Qt::WindowMinimizeButtonHint), c.minimiza);
        EXPECT_EQ(bool(janela->windowFlags() & Qt::WindowMaximizeButtonHint), c.minimiza);
        EXPECT_TRUE(janela->windowFlags() & Qt::WindowCloseButtonHint);
        if (dialogo) {
            EXPECT_EQ(janela->windowFlags(), antes);
        }
        janela->show();
        ASSERT_NE(janela->windowHandle(), nullptr);
        EXPECT_EQ(janela->windowHandle()->transientParent(), dono.windowHandle());
    }
}

TEST(Desktop, AMessageBoxBelongsToTheModalWindowAndIsCentredOnIt)
{
    QWidget principal;
    principal.setGeometry(0, 0, 780, 580);
    principal.show();
    QDialog login(&principal);
    login.setGeometry(300, 250, 360, 180);
    login.setModal(true);
    login.show();
    ASSERT_EQ(platform::dialogOwner(), &login);

    QWidget *dono = nullptr;
    QRect caixa;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        dono = box->parentWidget();
        caixa = global(*box);
        box->accept();
    });
    platform::setPromptService(nullptr);
    platform::prompt().message(QStringLiteral("Varneo"), QStringLiteral("data inválida"), platform::PromptIcon::None);
    EXPECT_EQ(dono, &login);
    EXPECT_LE(distanciaDosCentros(caixa, global(login)), 4);
}

namespace {

// Activates a window and waits until the platform made it the active one.
bool ativa(QWidget &w)
{
    w.activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != &w; ++i)
        QApplication::processEvents();
    return QApplication::activeWindow() == &w;
}

}

TEST(Desktop, TheBoxesOfAHandlerBelongToTheWindowThatAskedWhateverWasActivatedMeanwhile)
{
    QWidget principal;
    principal.setGeometry(0, 0, 780, 580);
    principal.show();
    QWidget sim(&principal, Qt::Window);
    sim.setGeometry(200, 150, 400, 300);
    sim.show();
    ASSERT_TRUE(ativa(sim));

    QWidget *durante = nullptr, *depois = nullptr, *escondida = nullptr, *modal = nullptr;
    platform::runHandler([&] {
        durante = platform::dialogOwner();
        // A preview closed, the window manager activates the main window.
        ASSERT_TRUE(ativa(principal));
        depois = platform::dialogOwner();
        // A modal window open over it takes its boxes.
        QDialog previa(&principal);
        previa.setModal(true);
        previa.show();
        modal = platform::dialogOwner();
        previa.hide();
        // A window that asked and is hidden since leaves them to the active one.
        sim.hide();
        escondida = platform::dialogOwner();
        sim.show();
    });
    EXPECT_EQ(durante, &sim);
    EXPECT_EQ(depois, &sim);
    EXPECT_NE(modal, &sim);
    EXPECT_EQ(escondida, &principal);
    // Outside a handler the active window owns them.
    EXPECT_EQ(platform::dialogOwner(), &principal);

    // The error box of a failing handler is the asking window's too.
    ASSERT_TRUE(ativa(sim));
    QWidget *donoDoErro = nullptr;
    platform::setPromptService(nullptr);
    platform::runHandler([&] {
        ativa(principal);
        // Armed once the activation's events are handled: it fires inside the box.
        QTimer::singleShot(0, [&] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                donoDoErro = box->parentWidget();
                box->close();
            }
        });
        throw VarneoError(QStringLiteral("falhou"));
    });
    EXPECT_EQ(donoDoErro, &sim);
}

TEST(Desktop, AGridNarrowsItsWidestColumnsSoThatTheAmountsStayInView)
{
    QStandardItemModel modelo(2, 3);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Red:"), QStringLiteral("Descrição do Elemento"),
                                      QStringLiteral("Valor em R$")});
    const QString longa = QStringLiteral("OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA ").repeated(4);
    for (int r = 0; r < 2; ++r) {
        modelo.setItem(r, 0, new QStandardItem(QString::number(r + 1)));
        modelo.setItem(r, 1, new QStandardItem(longa));
        modelo.setItem(r, 2, new QStandardItem(QStringLiteral("1.234.567,80")));
    }
    QTableView grade;
    grade.setModel(&modelo);
    grade.resize(500, 200);
    grade.show();
    platform::fitColumnsToContents(grade);
    QHeaderView &h = *grade.horizontalHeader();
    const QFontMetrics fm(h.font());
    EXPECT_LE(h.sectionPosition(2) + h.sectionSize(2), grade.viewport()->width());
    // The amount keeps its whole width, the narrowed column at least its title.
    EXPECT_GE(h.sectionSize(2), fm.horizontalAdvance(QStringLiteral("1.234.567,80")));
    EXPECT_GE(h.sectionSize(1), fm.horizontalAdvance(QStringLiteral("Descrição do Elemento")));
    EXPECT_LT(h.sectionSize(1), fm.horizontalAdvance(longa));

    // Columns that fit are left as their contents size them.
    modelo.setItem(0, 1, new QStandardItem(QStringLiteral("CURTA")));
    modelo.setItem(1, 1, new QStandardItem(QStringLiteral("CURTA")));
    platform::fitColumnsToContents(grade);
    EXPECT_GE(h.sectionSize(1), fm.horizontalAdvance(QStringLiteral("Descrição do Elemento")));
    EXPECT_LE(h.sectionPosition(2) + h.sectionSize(2), grade.viewport()->width());
    EXPECT_GE(h.sectionSize(1), fm.horizontalAdvance(QStringLiteral("CURTA")));
    // A title wider than its column's values is not cut either.
    EXPECT_GE(h.sectionSize(0), fm.horizontalAdvance(QStringLiteral("Red:")) + 8);
}

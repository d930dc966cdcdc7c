/*
 * Sets up Qt for the whole process and decides which window owns a dialog and where windows
 * appear. prepareDesktop runs first, because the settings path it sets decides where
 * initialDialogFolder later looks for the folder last visited, from which the save dialog and the
 * print file name start. Ownership rests on a process-wide stack that AskingWindow objects push to
 * and pop from and dialogOwner reads. Placement works from a window's frame size, or an estimate
 * before its first show.
 */
#include "Desktop.h"

#include "EngineRoot.h"
#include "Paths.h"
#include "Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QSettings>
#include <QTableView>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Qt's print dialog proposes "print.pdf" in the user's home folder: the
// proposal is moved into the folder of the program's files.
class PrintFileFolder : public QObject {
public:
    using QObject::QObject;
    // Runs for events all over the application, on which it is installed, and picks out a print
    // dialog being shown. It changes only the file name field and passes the event on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QPrintDialog *>(watched))
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"))) {
                    const QFileInfo proposed(name->text());
                    const QString home = QDir::homePath();
                    // Only a name in the home folder is moved, so a folder picked elsewhere stays.
                    if (!name->text().isEmpty() && (proposed.absolutePath() == home || proposed.absolutePath().isEmpty()))
                        name->setText(QDir(initialDialogFolder()).filePath(proposed.fileName()));
                }
        return QObject::eventFilter(watched, event);
    }
};

// The window's size with its frame as known now (the bare size until framed).
QSize frameSize(const QWidget &w)
{
    const QSize frame = w.frameGeometry().size();
    return frame.isValid() && !frame.isEmpty() ? frame : w.size();
}

}

bool installQtTranslations(QCoreApplication &app)
{
    // Static because the application keeps only a pointer to the translator. Once loaded it is not
    // empty, so a repeated call returns early instead of installing it twice; after a failed load
    // the next call tries again.
    static QTranslator translator;
    if (!translator.isEmpty())
        return true;
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator.load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return false;
    return app.installTranslator(&translator);
}

void useQtDialogs()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

QString qtSettingsFolder()
{
    return varneoRoot() + QStringLiteral("/quarvo/contabilidade/qt");
}

void keepQtSettingsUnderRoot()
{
    const QString folder = qtSettingsFolder();
    // setPath affects only QSettings objects made afterwards, so this has to run before the one in
    // initialDialogFolder() and before Qt's first file dialog.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

QString initialDialogFolder()
{
    // Qt's own file dialog stores its last folder here as a URL. A folder since removed, or a URL
    // that is not local, gives the drive root.
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    const QString visited = QUrl(qt.value(QStringLiteral("FileDialog/lastVisited")).toString()).toLocalFile();
    if (!visited.isEmpty() && QDir(visited).exists())
        return visited;
    return varneoRoot();
}

void useBrazilianLocale()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void prepareDesktop(QCoreApplication &app)
{
    shareEmbeddedDatabases();
    keepQtSettingsUnderRoot();
    useBrazilianLocale();
    installQtTranslations(app);
    useQtDialogs();
    static bool filterInstalled = false;
    if (!filterInstalled) {
        app.installEventFilter(new PrintFileFolder(&app));
        filterInstalled = true;
    }
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter, const QString &suggestedName,
                        bool confirmOverwrite)
{
    const QDir folder(initialDialogFolder());
    return QFileDialog::getSaveFileName(parent, caption,
                                        suggestedName.isEmpty() ? folder.path() : folder.filePath(suggestedName),
                                        filter, nullptr,
                                        confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

void announceSavedFile(const QString &path)
{
    prompt().message(QString(), QStringLiteral("Arquivo gravado em %1").arg(QDir::toNativeSeparators(path)),
                     PromptIcon::Information);
}

void openLarge(QWidget &window, const QWidget *owner)
{
    const QScreen *screen = owner && owner->isVisible() ? owner->window()->screen() : nullptr;
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Nine tenths of the screen's free area: 1920 x 1080 gives 1728 x 972. The size is set first
    // because centring computes the position from it.
    window.resize(available.width() * 9 / 10, available.height() * 9 / 10);
    centerOnOwner(window, owner);
}

namespace {
// A stack, newest last. QPointer turns null when its window is destroyed, so an entry can outlive
// its window.
std::vector<QPointer<QWidget>> &askingWindows()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}
}

AskingWindow::AskingWindow()
{
    // Pushed even when no window is active (a null entry), so that the destructor has an entry of
    // this object's to remove.
    askingWindows().emplace_back(QApplication::activeWindow());
}

AskingWindow::AskingWindow(QWidget *window)
{
    askingWindows().emplace_back(window);
}

AskingWindow::~AskingWindow()
{
    // Removes the newest entry, whichever object made it, so these objects must end in the reverse
    // order of their making, as nested local variables do.
    askingWindows().pop_back();
}

QWidget *dialogOwner()
{
    // A modal window comes first because it blocks input to the windows beneath it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const std::vector<QPointer<QWidget>> &asking = askingWindows();
    for (auto it = asking.rbegin(); it != asking.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // No window has the focus yet (a window manager that activates late):
    // the newest visible window of its own.
    QWidget *owner = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Menus, tool tips and splash screens are top-level widgets too; their window types keep
        // them from becoming an owner.
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            owner = w;
    }
    return owner;
}

void keepAboveOwner(QWidget &window, QWidget &owner)
{
    Qt::WindowFlags flags = window.windowFlags();
    const Qt::WindowType type = window.windowType();
    if (type == Qt::Widget || type == Qt::SubWindow || type == Qt::Window) {
        Qt::WindowFlags hints = flags & ~Qt::WindowType_Mask;
        // A window that has one of these keeps its title bar flags; otherwise the buttons are
        // spelled out below, since a dialog's default ones differ from a window's.
        constexpr Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::FramelessWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                             Qt::WindowCloseButtonHint;
        // A window's buttons as Qt gives them when none were chosen.
        if (!(hints & titleBar))
            hints |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint;
        flags = hints | Qt::Dialog;
    }
    // setParent hides the window even when the parent stays the same, so it is called only for a
    // real change, and a window that was visible must be shown again. A repeated call changes
    // nothing.
    if (window.parentWidget() != &owner || flags != window.windowFlags())
        window.setParent(&owner, flags);
}

QSize expectedFrameSize(const QWidget &w)
{
    const QSize frame = w.frameGeometry().size();
    if (!frame.isValid() || frame.isEmpty())
        return w.size();
    // A window not framed yet (before its first show) gets the window
    // manager's decoration as it will: a title bar and thin borders, so that
    // it does not open partly below the screen's edge.
    // (Until then Qt reports the bare size, or a pixel less.)
    if (w.isWindow() && !(w.windowFlags() & Qt::FramelessWindowHint) && !w.testAttribute(Qt::WA_Mapped)
        && frame.height() <= w.height()) {
        // With a style title bar of 24 pixels, a bare 800 x 600 is taken as 808 x 636; a style
        // that reports less than 20 counts as 20.
        const int titulo = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
        return w.size() + QSize(8, std::max(titulo, 20) + 12);
    }
    return frame;
}

void centerOnOwner(QWidget &window, const QWidget *owner)
{
    const QSize size = expectedFrameSize(window);
    if (!window.isWindow()) {
        const QWidget *area = owner ? owner : window.parentWidget();
        if (!area)
            return;
        // move takes parent coordinates here, and the zero floor keeps the top left corner in
        // view: a 1000 x 400 child in an 800 x 600 area goes to (0, 99), not (-101, 99).
        QPoint topLeft = area->rect().center() - QPoint(size.width() / 2, size.height() / 2);
        window.move(std::max(0, topLeft.x()), std::max(0, topLeft.y()));
        return;
    }
    QRect target;
    const QScreen *screen = nullptr;
    if (owner && owner->isVisible()) {
        const QWidget *top = owner->window();
        target = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
        // An owner inside a window is itself the area to centre on, not the whole window around
        // it.
        if (owner != top)
            target = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        screen = top->screen();
    }
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (target.isEmpty())
        target = available;
    if (target.isEmpty())
        return;
    // Centred by the size known now; kept on the screen with the frame to come.
    const QSize known = frameSize(window);
    QPoint topLeft = target.center() - QPoint(known.width() / 2, known.height() / 2);
    if (!available.isEmpty()) {
        // std::clamp needs an upper bound not below the lower one, hence the max. A window larger
        // than the screen thus starts at the left and top edges, which keeps its title bar in
        // view.
        topLeft.setX(std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() - size.height())));
    }
    window.move(topLeft);
}

void fitColumnsToContents(QTableView &grid)
{
    QHeaderView *header = grid.horizontalHeader();
    // Limits the rows measured for a column's width, so that a long table does not slow this down.
    header->setResizeContentsPrecision(200);
    // Sized as set here; the last column stretches over what is left at the end.
    header->setStretchLastSection(false);
    grid.resizeColumnsToContents();
    if (grid.model()) {
        const int count = header->count();
        // A title is never cut: its width and a margin on each side.
        const QFontMetrics metrics(header->font());
        const auto least = [&](int c) {
            const QString title = grid.model()->headerData(c, Qt::Horizontal).toString();
            return std::max(metrics.horizontalAdvance(title) + 2 * metrics.averageCharWidth(),
                            header->minimumSectionSize());
        };
        const auto total = [&] {
            int sum = 0;
            for (int c = 0; c < count; ++c)
                if (!header->isSectionHidden(c))
                    sum += header->sectionSize(c);
            return sum;
        };
        for (int c = 0; c < count; ++c)
            if (!header->isSectionHidden(c) && header->sectionSize(c) < least(c))
                header->resizeSection(c, least(c));
        // A shown grid keeps every column in view (the amounts, often the last
        // ones): the widest columns give up the excess, never below their title.
        const int available = grid.viewport()->width();
        // Before the grid is shown its viewport has no final width to fit into.
        if (grid.isVisible() && available > 0) {
            // Each round narrows the column with most room above its title width. With 500
            // available and columns of 400, 200 and 100 whose titles need 80, the first gives up
            // 200 and the loop ends. The round limit stops it should the header not apply a
            // requested size.
            for (int excess = total() - available, round = 0; excess > 0 && round < 4 * count;
                 excess = total() - available, ++round) {
                int widest = -1;
                int room = 0;
                for (int c = 0; c < count; ++c) {
                    if (header->isSectionHidden(c))
                        continue;
                    const int spare = header->sectionSize(c) - least(c);
                    if (spare > room) {
                        room = spare;
                        widest = c;
                    }
                }
                // All columns are down to their least width; what still does not fit is left to
                // scrolling.
                if (widest < 0)
                    break;
                header->resizeSection(widest, header->sectionSize(widest) - std::min(room, excess));
            }
        }
    }
    header->setStretchLastSection(true);
}

}

bool SelecionaPasta(QWidget *dono, const QString &titulo, QString &caminho)
{
    // A folder that does not exist here starts the picker in the last folder used.
    const QString inicial = !caminho.isEmpty() && QDir(caminho).exists() ? caminho : platform::initialDialogFolder();
    const QString escolhida = QFileDialog::getExistingDirectory(dono, titulo, inicial);
    // Cancelling gives an empty text; a path over 260 characters is treated the same way, and
    // caminho keeps its value.
    if (escolhida.isEmpty() || escolhida.size() > 260)
        return false;
    caminho = escolhida;
    return true;
}

#pragma once
// The desktop side of the programs: Qt's own texts in Portuguese, Qt's own
// settings under the drive root, and where windows and dialogs appear.
#include <QString>

class QCoreApplication;
class QTableView;
class QWidget;

namespace platform {

// Loads Qt's Portuguese (Brazil) translations, so that Qt's own dialogs (file,
// folder, print, preview) speak the user's language. False when they are not
// installed.
bool installQtTranslations(QCoreApplication &app);

// Qt's own file, folder and colour dialogs in place of the desktop's: those
// speak the translations above, the desktop's the machine's locale.
void useQtDialogs();

// Qt keeps its own settings (the file dialog's history) in the user's folder
// of settings; this moves them under the drive root, beside varneo.ini.
void keepQtSettingsUnderRoot();
// The folder Qt's settings live in.
QString qtSettingsFolder();

// The folder a file dialog starts in: the last folder used in a file dialog,
// else the drive root.
QString initialDialogFolder();

// Makes Brazilian Portuguese the default locale of the program (dates, month
// and day names, numbers of Qt's dialogs), whatever the environment's.
void useBrazilianLocale();

// Applies the two above, the locale and the translations, and makes Qt's print dialog
// propose its print-to-file name in that folder; the embedded databases are
// opened shared with the suite's other programs (shareEmbeddedDatabases):
// called once by each program, before its first database use.
void prepareDesktop(QCoreApplication &app);

// The save dialog of an export, starting in initialDialogFolder() with the
// suggested file name; the empty text when cancelled. Without confirmOverwrite
// an existing file is chosen without a question.
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &filter,
                        const QString &suggestedName = {},
                        bool confirmOverwrite = true);
// Tells the user where a file was written.
void announceSavedFile(const QString &path);

// A preview window opened large: most of its owner's screen, centred on it.
void openLarge(QWidget &window, const QWidget *owner);

// The window a message box or dialog belongs to: the active modal window, the
// window that asked (below), the active window, else the visible top-level
// window in front; nullptr when none.
QWidget *dialogOwner();

// While one lives, the boxes and dialogs of the running code belong to the
// window that was active when it was made (the window whose control started
// it), as long as that window is shown and no modal window is open. Closing a
// preview or a box lets the window manager activate another window in
// between (the main window); the questions that follow stay with the window
// that asked. runHandler makes one for every handler.
class AskingWindow {
public:
    AskingWindow();
    // The given window asks, whether or not it has the focus yet.
    explicit AskingWindow(QWidget *window);
    ~AskingWindow();
    AskingWindow(const AskingWindow &) = delete;
    AskingWindow &operator=(const AskingWindow &) = delete;
};

// Makes a window of its own belong to owner, so that the window manager keeps
// it above the owner: X11 marks a window transient for its parent only when
// it is of a dialog kind, so a plain window becomes one, keeping the title
// bar buttons of a window (minimise, maximise, close). Modality is unchanged.
void keepAboveOwner(QWidget &window, QWidget &owner);

// Moves a window (a top-level window, or an MDI child's frame within its area)
// so that its centre lies on its owner's centre; a top-level window without an
// owner is centred on its screen. The window stays inside the owner's screen.
// The size of the window with its frame: the window manager's, or before the
// window is first shown, the title bar and borders it will get.
QSize expectedFrameSize(const QWidget &w);

void centerOnOwner(QWidget &window, const QWidget *owner);

// Text columns of a grid sized to their contents and titles; the last column
// takes the rest of the width. In a shown grid whose columns would pass its
// width, the widest columns are narrowed (never below their title) so that
// every column stays in view.
void fitColumnsToContents(QTableView &grid);

}

// Folder-browse dialog; on OK writes the choice into caminho and returns true.
bool SelecionaPasta(QWidget *dono, const QString &titulo, QString &caminho);

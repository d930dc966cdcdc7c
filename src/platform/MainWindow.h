#pragma once
// The program's main window as the module windows see it: the MDI frame they
// open in, the context they read (connection, entity name, logged-in user,
// current governo, exercise, database path), the user-access layer, the open
// window of a class and the findings report. The shell's window derives from
// it; while one lives it is mainWindow().
#include "platform/Database.h"
#include "platform/UserAccess.h"

#include <QMainWindow>
#include <QString>

class QMdiArea;

// A window whose dynamic property of this name is true is designed centred on
// the main window: a command centres it when it first shows it.
inline constexpr char PropriedadeCentrada[] = "CentradaNaPrincipal";

namespace platform {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Context read by the other windows.
    Database SQLConnection1;
    QString NomeEntidade;
    QString UsuarioLogado;
    QString CodigoGoverno;
    int ExercicioEntidade = 0;
    QString CaminhoBanco;
    // The user-access layer over SQLConnection1: login, rights of the menu and
    // of the buttons that windows bind to it, log.
    UserAccess UserControl1{SQLConnection1, this};

    virtual QMdiArea *mdiArea() const = 0;
    // The window of a class the menu holds open (its single reference);
    // nullptr when none is open.
    virtual QWidget *openWindow(const QString &windowClass) const = 0;
    // The findings report of the current governo, run at once: the findings of
    // one module (empty: the SIM's); tag as the caller's run numbers it.
    virtual void printFindings(int tag, const QString &module) = 0;
};

// The main window alive; nullptr before it is built and once it is gone.
MainWindow *mainWindow();

// The findings report through the main window; nothing without one.
void printFindings(int tag = 1, const QString &module = {});

} // namespace platform

/*
 * Runs the program as an empty main window whose first show starts the work: connect to the
 * database, then run the import dialog modally. Closing the dialog closes the window, which ends
 * the message loop.
 */
#include "histimport/FPrincipal.h"

#include "histimport/uImportaDados.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QTimer>

namespace histimport {

TPrincipal::TPrincipal(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Principal"));
    resize(400, 300);
}

void TPrincipal::Conecta()
{
    SQLConnection1.configure(platform::ConnectionSettings::fromIni(platform::IniFile(platform::settingsFilePath())));
    SQLConnection1.open();
    contexto = LeContextoPrincipal(SQLConnection1);
}

void TPrincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_aberto)
        return;
    // Set before the timer, the flag keeps a later show, such as a restore after minimising, from
    // starting a second import. The zero timer lets this show event return before the dialog's own
    // loop begins.
    m_aberto = true;
    QTimer::singleShot(0, this, &TPrincipal::abreImportacao);
}

void TPrincipal::abreImportacao()
{
    // Without a connection the data layer's message shows and the empty main
    // window stays until it is closed.
    if (!platform::runHandler([this] { Conecta(); }))
        return;
    {
        TfrmImportaDados janela(SQLConnection1, contexto, this);
        janela.exec();
    }
    close();
}

int ExecutaBrenvik(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    platform::prepareDesktop(app);
    TPrincipal principal;
    principal.show();
    return app.exec();
}

}

/*
 * Runs the program from desktop preparation to the event loop, with exits for a session that ends
 * during start-up. The termination handler is installed before the main window is built, so it
 * also covers dialogs opened by that constructor.
 */
#include "Programa.h"

#include "FPrincipal.h"
#include "Inicializacao.h"
#include "uConfiguraBanco.h"
#include "platform/Desktop.h"
#include "platform/TerminationSignal.h"

#include <QApplication>
#include <QDialog>

namespace {
// Stays null until a module registers its form, which must happen before ExecutaPrograma tests it.
FormularioConfiguracao g_formulario = nullptr;
}

void RegistraFormularioConfiguracao(FormularioConfiguracao formulario)
{
    g_formulario = formulario;
}

int ExecutaPrograma(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Varneo - Sistema de Contabilidade Pública"));
    app.setApplicationDisplayName(QStringLiteral("Varneo - Sistema de Contabilidade Pública"));
    platform::prepareDesktop(app);
    QStringList args = app.arguments();
    // Drops the program's own path, leaving just the user's arguments.
    args.removeFirst();

    // A session's end (SIGTERM at logout) closes the windows as "Sair" does.
    platform::closeOnTerminationSignals([] {
        EncerraPrograma();
        // The open dialogs (the login first of all) end as their "Sair" does.
        for (int i = 0; i < 32; ++i) {
            auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                break;
            dialogo->done(QDialog::Rejected);
        }
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    TPrincipal principal(args);
    if (principal.terminacaoSolicitada() || platform::terminationRequested())
        return 0;
    if (principal.pedeConfiguracao() && g_formulario)
        g_formulario();
    principal.showMaximized();
    if (platform::terminationRequested())
        return 0;
    return app.exec();
}

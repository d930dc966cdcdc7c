#include "Programa.h"

#include "FPrincipal.h"
#include "Inicializacao.h"
#include "platform/Desktop.h"

#include <QApplication>

namespace {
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
    args.removeFirst();

    TPrincipal principal(args);
    if (principal.terminacaoSolicitada())
        return 0;
    if (principal.pedeConfiguracao() && g_formulario)
        g_formulario();
    principal.showMaximized();
    return app.exec();
}

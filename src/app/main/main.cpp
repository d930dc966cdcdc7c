// VarneoSim: the accounting program.
#include "app/FPrincipal.h"
#include "app/Programa.h"
#include "registries/ModuloCadastros.h"
#include "sim/core/ModuloSim.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    RegistraModuloSim();
    RegistraModuloCadastros();
    return ExecutaPrograma(app);
}

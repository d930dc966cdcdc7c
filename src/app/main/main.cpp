// VarneoSim: the accounting program.
#include "app/main/ModulosVarneo.h"

#include <QApplication>

// Modules register first, so their factories exist when ExecutaPrograma starts.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    RegistraModulosVarneo();
    return ExecutaPrograma(app);
}

// Prepares the demo database and settings file for scripts/run.sh.
#include "app/AmbienteDemo.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        std::printf("%s\n", qPrintable(PreparaAmbienteDemo()));
    } catch (const VarneoError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

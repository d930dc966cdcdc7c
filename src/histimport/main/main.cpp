// Brenvik: the history program, started without arguments.
#include "histimport/FPrincipal.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return histimport::ExecutaBrenvik(app);
}

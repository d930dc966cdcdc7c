// Paldor: the cheque program, started with the keys of one payment.
#include "cheque/FPrincipal.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return cheque::ExecutaPaldor(app);
}

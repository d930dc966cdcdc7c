#include "EscritoresSim.h"

#include "sim/blocks/SimRemanejamentos.h"

const RegistroEscritoresSim &EscritoresSim()
{
    static const RegistroEscritoresSim registro = [] {
        RegistroEscritoresSim r;
        RegistraEscritoresRemanejamento(r);
        return r;
    }();
    return registro;
}

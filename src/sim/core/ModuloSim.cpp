#include "ModuloSim.h"

#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "sim/core/UntSimSiafic.h"

void RegistraModuloSim()
{
    RegistraFabricaJanela(QStringLiteral("TFrmSimSIAFIC"), [](TPrincipal &principal) -> QWidget * {
        if (!FrmSimSIAFIC)
            FrmSimSIAFIC = new TFrmSimSIAFIC(principal.SQLConnection1, principal.CodigoGoverno);
        return FrmSimSIAFIC;
    });
}

// VarneoSim: the accounting program.
#include "app/EmailRelatorio.h"
#include "app/FPrincipal.h"
#include "app/frmAtualizacao.h"
#include "app/uWizard.h"
#include "app/FSelEntidade.h"
#include "app/Programa.h"
#include "budget/FRelOrcamento.h"
#include "courts/FRsiai.h"
#include "courts/Fsagres.h"
#include "courts/Sicap.h"
#include "courts/UntMaranhao.h"
#include "econtas/Fecontas.h"
#include "federal/FDirf.h"
#include "imports/FimportaOrcamento.h"
#include "imports/ImportaOrcBase.h"
#include "registries/ModuloCadastros.h"
#include "sim/core/ModuloSim.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    RegistraLoginEConfiguracao();
    RegistraAtualizacao();
    RegistraBackup();
    RegistraEmailRelatorios();
    RegistraModuloSim();
    RegistraModuloCadastros();
    RegistraModuloOrcamento();
    RegistraModuloSiai();
    RegistraModuloSicap();
    RegistraModuloSagres();
    RegistraModuloSiger();
    RegistraModuloEcontas();
    RegistraModuloFederal();
    imports::RegistraModuloImportacoes();
    return ExecutaPrograma(app);
}

#pragma once
// The modules of VarneoSim, registered once when the program starts: their
// window factories, menu commands and routines. The program's main and the
// tests that walk the whole menu call the same list.
#include "app/EmailRelatorio.h"
#include "app/FSelEntidade.h"
#include "app/Programa.h"
#include "app/frmAtualizacao.h"
#include "app/uWizard.h"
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

inline void RegistraModulosVarneo()
{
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
}

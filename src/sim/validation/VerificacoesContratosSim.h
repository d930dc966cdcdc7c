#pragma once
// The checks of the contracts of the competence and governo: 511 CO
// (contracts and additives of the monthly send) and 513 CT (contracted parties).
#include "sim/validation/VerificacaoSim.h"

// The older checkers read the competence's rows of every governo (the 2010
// one's contracts of the monthly send alone).
SecaoVerificacaoSim SecaoContratosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);     // 511 CO
SecaoVerificacaoSim SecaoContratadosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);   // 513 CT

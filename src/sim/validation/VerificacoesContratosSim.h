#pragma once
// The checks of the contracts of the competence and governo: 511 CO
// (contracts and additives of the monthly send) and 513 CT (contracted parties).
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoContratosSim();     // 511 CO
SecaoVerificacaoSim SecaoContratadosSim();   // 513 CT

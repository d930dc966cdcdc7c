#pragma once
// The checks of the additional credits of the competence: 701 CA and 702 FA,
// each against the appropriation lines of 2004 EP. They belong to the entity
// as a whole: no governo condition; every finding is an "Erro".
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoAberturaCreditosSim();   // 701 CA
SecaoVerificacaoSim SecaoFontesCreditosSim();     // 702 FA

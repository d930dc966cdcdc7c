#pragma once
// The checks of the works of the competence and governo: 902 MO
// (measurements), 903 SO (status) and 901 OS (the works).
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoMedicoesObrasSim();   // 902 MO, works started after 2023-01-01
SecaoVerificacaoSim SecaoStatusObrasSim();     // 903 SO, works started in the competence year
SecaoVerificacaoSim SecaoObrasSim();           // 901 OS

#pragma once
// The checks of the works of the competence and governo: 902 MO
// (measurements), 903 SO (status) and 901 OS (the works).
#include "sim/validation/VerificacaoSim.h"

// 902 MO, works started after 2023-01-01 (in the older checker after
// 2019-01-01); 903 SO, works started in the competence year; 901 OS. The older
// checkers read the competence's rows of every governo.
SecaoVerificacaoSim SecaoMedicoesObrasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoStatusObrasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoObrasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

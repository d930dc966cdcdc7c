#pragma once
// The checks of the revenue documents of the competence and governo: 401 TR,
// 402 AT, 403 TX and 404 AX.
#include "sim/validation/VerificacaoSim.h"

// 401 TR, 402 AT, 403 TX, 404 AX; the older checkers read the competence's
// rows of every governo.
SecaoVerificacaoSim SecaoTaloesReceitaSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoAnulacoesTaloesReceitaSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoTaloesReceitaExtraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoAnulacoesTaloesExtraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

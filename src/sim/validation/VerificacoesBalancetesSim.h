#pragma once
// The checks of the monthly balance kinds of the competence and governo:
// 301 BR, 302 BD, 303 RX and 304 DX. The older checkers read the
// competence's rows of every governo; the 2009 one keeps its own labels and
// of the expense balance's amounts only the negative balance, as a warning.
#include "sim/validation/VerificacaoSim.h"

// 301 BR
SecaoVerificacaoSim SecaoBalanceteReceitaSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 302 BD
SecaoVerificacaoSim SecaoBalanceteDespesaSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 303 RX
SecaoVerificacaoSim SecaoBalanceteReceitaExtraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 304 DX
SecaoVerificacaoSim SecaoBalanceteDespesaExtraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

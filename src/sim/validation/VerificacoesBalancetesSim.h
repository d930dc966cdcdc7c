#pragma once
// The checks of the monthly balance kinds of the competence and governo:
// 301 BR, 302 BD, 303 RX and 304 DX.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoBalanceteReceitaSim();        // 301 BR
SecaoVerificacaoSim SecaoBalanceteDespesaSim();        // 302 BD
SecaoVerificacaoSim SecaoBalanceteReceitaExtraSim();   // 303 RX
SecaoVerificacaoSim SecaoBalanceteDespesaExtraSim();   // 304 DX

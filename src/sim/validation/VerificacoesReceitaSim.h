#pragma once
// The checks of the revenue documents of the competence and governo: 401 TR,
// 402 AT, 403 TX and 404 AX.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoTaloesReceitaSim();              // 401 TR
SecaoVerificacaoSim SecaoAnulacoesTaloesReceitaSim();     // 402 AT
SecaoVerificacaoSim SecaoTaloesReceitaExtraSim();         // 403 TX
SecaoVerificacaoSim SecaoAnulacoesTaloesExtraSim();       // 404 AX

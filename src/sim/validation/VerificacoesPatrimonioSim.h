#pragma once
// The checks of the patrimony kinds of the competence and governo: 980 BP
// (assets incorporated), 981 BO (assets per budget unit), 982 RB (revaluation
// and disposal) and 983 BN (assets per commitment). OCORRENCIA2 is the asset's
// registration number; every look-up searches its whole staging table.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoBensIncorporadosSim();   // 980 BP
SecaoVerificacaoSim SecaoBensPorUnidadeSim();     // 981 BO
SecaoVerificacaoSim SecaoBaixasBensSim();         // 982 RB
SecaoVerificacaoSim SecaoBensPorEmpenhoSim();     // 983 BN

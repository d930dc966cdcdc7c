#pragma once
// The checks of the transfers received and of the per diems of the
// competence and governo: 807 TF and 805 DA.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoTransferenciasRecebidasSim();   // 807 TF
SecaoVerificacaoSim SecaoDiariasSim();                   // 805 DA

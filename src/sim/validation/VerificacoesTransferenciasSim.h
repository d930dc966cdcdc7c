#pragma once
// The checks of the transfers received and of the per diems of the
// competence and governo: 807 TF and 805 DA; and the older checkers'
// agreements, 802 CF.
#include "sim/validation/VerificacaoSim.h"

// 807 TF and 805 DA; the older checkers read the competence's rows of every
// governo.
SecaoVerificacaoSim SecaoTransferenciasRecebidasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoDiariasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 802 CF, the agreements signed, of the older checkers alone.
SecaoVerificacaoSim SecaoConveniosSim(FormaVerificadorSim forma);

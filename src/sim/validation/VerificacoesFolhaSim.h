#pragma once
// The checks of the public-agent and payroll kinds: 969 ME, 958 FP, 959 AF,
// 613 PF, the January counts of 951 AP by office type, and 951 AP.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoConselhoSim();              // 969 ME
SecaoVerificacaoSim SecaoFolhasPagamentoSim();       // 958 FP with 959 AF and 612 LQ
SecaoVerificacaoSim SecaoAgentesFolhaSim();          // 959 AF with 958 FP
SecaoVerificacaoSim SecaoPagamentoFolhasSim();       // 613 PF with 958 FP, 612 LQ and 604 NP
SecaoVerificacaoSim SecaoCargosCamaraSim();          // 951 AP counts of a chamber governo
SecaoVerificacaoSim SecaoCargosExecutivoSim();       // 951 AP counts of an executive governo
SecaoVerificacaoSim SecaoAgentesPublicosSim();       // 951 AP

// The office counts of the governo's type (1 or 2), with LINHA as the 613
// section left it.
void VerificaCargosSim(VerificadorSim &v);

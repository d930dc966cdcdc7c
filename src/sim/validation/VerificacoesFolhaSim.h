#pragma once
// The checks of the public-agent and payroll kinds: 969 ME, 958 FP, 959 AF,
// 613 PF, the January counts of 951 AP by office type, and 951 AP.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoConselhoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);              // 969 ME
SecaoVerificacaoSim SecaoFolhasPagamentoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);       // 958 FP with 959 AF and 612 LQ
SecaoVerificacaoSim SecaoAgentesFolhaSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);          // 959 AF with 958 FP
SecaoVerificacaoSim SecaoPagamentoFolhasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);       // 613 PF with 958 FP, 612 LQ and 604 NP
// The counts and the agents take the checker's form: the older checkers
// keep their own rules and labels (see VerificacaoSim.h).
// 951 AP counts of a chamber
SecaoVerificacaoSim SecaoCargosCamaraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 951 AP counts of an executive
SecaoVerificacaoSim SecaoCargosExecutivoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 951 AP
SecaoVerificacaoSim SecaoAgentesPublicosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

// The office counts of the checker's form: per governo by the governo's type
// (1 or 2), with LINHA as the 613 section left it; in the older checkers by
// the entity's type, with LINHA 0.
void VerificaCargosSim(VerificadorSim &v);

#pragma once
// The checks of the stand-alone procurement generator ("Checa"): six sections
// over the competence's staged rows (commissions, members, tenders,
// publications, bidders, items), whatever their send type or governo, and
// the checker that runs them in the generator's order.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoComissoesSimLicitacao();     // 503 CL
SecaoVerificacaoSim SecaoMembrosSimLicitacao();       // 504 MC
SecaoVerificacaoSim SecaoLicitacoesSimLicitacao();    // 501 LI
SecaoVerificacaoSim SecaoPublicacoesSimLicitacao();   // 502 PE
SecaoVerificacaoSim SecaoLicitantesSimLicitacao();    // 505 LT
SecaoVerificacaoSim SecaoItensSimLicitacao();         // 506 TL

std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacaoSimLicitacao();

// "Checa": the six sections; the window's counters and its step counter are kept.
void ChecaSimLicitacao(SimContexto &ctx, platform::Database &db);

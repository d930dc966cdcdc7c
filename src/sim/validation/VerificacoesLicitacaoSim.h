#pragma once
// The checks of the procurement kinds of the competence and governo: 501 LI
// (tenders of the monthly send), 502 PE (notices' publications), 503 CL
// (commissions), 504 MC (their members), 505 LT (bidders), 506 TL (tendered
// items and winners) and 507 DL (a tender's appropriations). Every look-up
// searches its whole staging table (any competence, governo or send type).
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoLicitacoesSim();            // 501 LI
SecaoVerificacaoSim SecaoPublicacoesEditaisSim();    // 502 PE
SecaoVerificacaoSim SecaoComissoesLicitacaoSim();    // 503 CL
SecaoVerificacaoSim SecaoMembrosComissaoSim();       // 504 MC
SecaoVerificacaoSim SecaoLicitantesSim();            // 505 LT
SecaoVerificacaoSim SecaoItensLicitadosSim();        // 506 TL
SecaoVerificacaoSim SecaoDotacoesLicitacaoSim();     // 507 DL

#pragma once
// The checks of the liquidations and of what hangs on them, for the
// competence and governo: 604 NP, 612 LQ, 602 NF, 603 IF and 605 CP.
#include "sim/validation/VerificacaoSim.h"

// The payment note of a row in SIM_NP604 (any competence and governo) by the
// organ, unit, commitment and sub-commitment columns of a kind with that
// prefix, the note column named and, when asked, the commitment date:
// look-up "NP604".
ConsultaVerificacaoSim ConsultaPagamentoSim(const QString &prefixo, const QString &nota, bool comData);
// The liquidation of a row in SIM_LQ612 by organ, unit, commitment date and
// number and, when named, the liquidation date column: look-up "LQ612".
ConsultaVerificacaoSim ConsultaLiquidacaoSim(const QString &prefixo, const QString &dataLiquidacao = {});

// 604 NP; the older checkers read the competence's notes of every governo
// (the 2010 one those of its exercise alone), the 2009 one with fewer checks.
SecaoVerificacaoSim SecaoNotasPagamentoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 612 LQ, once per commitment row of its number (in the older checkers of
// any organ and unit)
SecaoVerificacaoSim SecaoLiquidacoesSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 602 NF, once per commitment row of its number (in the 2009 checker once)
SecaoVerificacaoSim SecaoNotasFiscaisSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 603 IF
SecaoVerificacaoSim SecaoItensNotasFiscaisSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 605 CP
SecaoVerificacaoSim SecaoChequesSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

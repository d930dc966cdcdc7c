#pragma once
// The checks of the transfers between accounts, deductions, reversals and
// extra-budget expenses of the competence and governo: 607 EF, 609 DP,
// 611 EG, 610 EL and 614 XD.
#include "sim/validation/VerificacaoSim.h"

// The kinds take the checker's form: the older checkers read the
// competence's rows of every governo; the 2009 one has no 607 and keeps its
// own labels and rules.
// 607 EF
SecaoVerificacaoSim SecaoTransferenciasFinanceirasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 609 DP
SecaoVerificacaoSim SecaoDeducoesPagamentosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 611 EG
SecaoVerificacaoSim SecaoEstornosPagamentosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 610 EL
SecaoVerificacaoSim SecaoEstornosLiquidacoesSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 614 XD
SecaoVerificacaoSim SecaoDespesasExtraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

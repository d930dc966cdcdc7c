#pragma once
// The checks of the transfers between accounts, deductions, reversals and
// extra-budget expenses of the competence and governo: 607 EF, 609 DP,
// 611 EG, 610 EL and 614 XD.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoTransferenciasFinanceirasSim();   // 607 EF
SecaoVerificacaoSim SecaoDeducoesPagamentosSim();          // 609 DP
SecaoVerificacaoSim SecaoEstornosPagamentosSim();          // 611 EG
SecaoVerificacaoSim SecaoEstornosLiquidacoesSim();         // 610 EL
SecaoVerificacaoSim SecaoDespesasExtraSim();               // 614 XD

#pragma once
// Liquidations (kind 612, LQ<YYYY><MM>.DCD) of both SIM windows: the
// sub-commitment numbers renumbered in LIQUIDACAO, the payroll, ordinary and
// remains-to-pay liquidations of the month staged in SIM_LQ612 (same-day
// liquidations of one commitment summed into one row), the file with its
// control totals and the totals rows of remains to pay and payroll.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

DescricaoRegistroSim DescricaoLiquidacoesLQ612(const PerfilSim &perfil);
void LQ612Click(SimContexto &ctx, platform::Database &db);

// Sets LIQSUBEMPENHO of each liquidation to its place (1, 2, ...) among its
// commitment's liquidations by date, then key. The older window renumbers
// every commitment; per governo only the commitments of the governo's units
// liquidated up to the end of the competence month.
void RenumeraSubempenhosSim(SimContexto &ctx, platform::Database &db);

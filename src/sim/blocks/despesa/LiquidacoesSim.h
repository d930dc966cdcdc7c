#pragma once
// Liquidations (kind 612, LQ<YYYY><MM>.DCD) of both SIM windows: the
// sub-commitment numbers renumbered in LIQUIDACAO, the payroll, ordinary and
// remains-to-pay liquidations of the month staged in SIM_LQ612 (same-day
// liquidations of one commitment summed into one row), the file with its
// control totals and the totals rows of remains to pay and payroll.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

DescricaoRegistroSim DescricaoLiquidacoesLQ612(const PerfilSim &perfil);
void LQ612Click(SimContexto &ctx, platform::Database &db);
// The kind LQ612Click runs.
DescricaoRegistroSim DescricaoLQ612Sim(const SimContexto &ctx);

// The liquidations of the 2009 layout: step 27 stages the month's (one row per
// commitment and day, a later liquidation adding its values; a unit without
// liquidator ends the run) and writes no file; step 34 writes the file of the
// competence's rows, registered as "23 Total" with the payroll total "231Folha".
// The audit form (filtro: the audit's OOUU unit filter) adds up only its own
// rows, stages a unit without liquidator with an empty name and writes its
// file at once, with sums over the whole competence.
DescricaoRegistroSim DescricaoLiquidacoes2009LQ612(const PerfilSim &perfil = PerfilSim{2009, false},
                                                   const QString &filtro = {});
DescricaoRegistroSim DescricaoArquivoLiquidacoes2009LQ612();
// The liquidations of the 2010 audit: the 2009 audit form with the
// liquidator's CPF (LQ_CPF_LIQUIDANTE, written before the name), a unit
// without liquidator ending the run and the findings named by the record.
DescricaoRegistroSim DescricaoLiquidacoesAuditoria2010LQ612(const QString &filtro = {});

// After each liquidation annulment of step 34, stored or refused: the rest of a
// partially annulled liquidation (LIQVALOR - LQAVALOR) staged as a 612 row on
// the annulment's day (LQADATA), from the liquidation's staged row of organ,
// unit, commitment date and number and LIQDATA (none: empty and 0). A day that
// has its row already gets the rest added; other refusals are errors of LINHA
// linha. anulacao: the annulment with LQAVALOR, LQADATA, LIQVALOR, LIQDATA,
// EMPORGAO, EMPUNIDADE and EMPNUMERO; dataEmpenho: the commitment date staged
// with the annulment.
void LiquidacaoRestanteAnulacao2009(SimContexto &ctx, platform::Database &db, const platform::Query &anulacao,
                                    int dataEmpenho, int linha);
// The same within a writer, its statements prepared once per writer.
void LiquidacaoRestanteAnulacao2009(ExecucaoRegistroSim &e, const platform::Query &anulacao, int dataEmpenho,
                                    int linha);

// Sets LIQSUBEMPENHO of each liquidation to its place (1, 2, ...) among its
// commitment's liquidations by date, then key. The older window renumbers
// every commitment; per governo only the commitments of the governo's units
// liquidated up to the end of the competence month.
void RenumeraSubempenhosSim(SimContexto &ctx, platform::Database &db);

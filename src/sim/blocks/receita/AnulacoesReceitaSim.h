#pragma once
// Annulments of budget revenue receipts (AT 402, file AT<yyyy><mm>.DCR): per
// governo one line per annulment and source of the annulled receipt, and for
// the prefeitura's governo one negative line per annulled FUNDEB deduction,
// registered with the control totals even without a line; in the older
// window (competences before 2015) one line per annulment.
#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/core/EscritorRegistroSim.h"

// What an AT line carries besides its fixed fields.

// The fields of a SIM_AT402 row after the kind's code and the municipality.
void LinhaAnulacoesReceitaSim(const RegistroSim &registro, const LayoutLinhaReceitaSim &layout, LinhaRegistroSim &linha);

const DescricaoRegistroSim &RegistroAnulacoesReceitaAT402();
// The annulments rewritten from the history, selected by their reference
// month (AT_DATA_REFERENCIA, YYYYMM): 13 fields before the exercise 2015, 15
// from it, the rubric as in the receipts'.
DescricaoRegistroSim HistoricoAnulacoesReceitaAT402(int exercicio, const QString &anoCompetencia);
const DescricaoRegistroSim &RegistroAnulacoesReceitaAT402Anterior();
// The 2009 layout: the older window's 13 fields under the receipt's own organ
// and unit unless its receipt was staged, registered with the receipts' total.
DescricaoRegistroSim DescricaoAnulacoesReceita2009AT402();
// Per-governo window.
void at2018Click(SimContexto &ctx, platform::Database &db);
// The older window, competences before 2015.
void AT402Click(SimContexto &ctx, platform::Database &db);
// The older window, competences 2015 to 2017: the month's annulments under
// the receipt sent with their number, the annulled deductions, and the
// competence's sent receipts annulled whole when their number carries another
// month or by the part their receipt has lost; the "W" rows go out (the send
// type kept "W"), registered with the receipts' total; "ok" at the end.
void AT2015Click(SimContexto &ctx, platform::Database &db);

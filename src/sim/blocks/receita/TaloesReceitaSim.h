#pragma once
// Budget revenue receipts (TR 401, file TR<yyyy><mm>.DCR): one line per fund
// source split of the governo's receipts of the month and of its receipts of
// value zero of the year so far, and for the prefeitura's governo one negative
// line per FUNDEB deduction of the month; registered with the accounting
// side's control totals.
#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// What a TR line carries besides its fixed fields.

// The fields of a SIM_TR401 row after the kind's code and the municipality.
void LinhaTaloesReceitaSim(const RegistroSim &registro, const LayoutLinhaReceitaSim &layout, LinhaRegistroSim &linha);

const DescricaoRegistroSim &RegistroTaloesReceitaTR401();
// The 2009 layout: one 20-field line per receipt of the month (none for the
// câmara), a receipt number sent once, under the unit of the first budget
// line staged for its classification.
DescricaoRegistroSim DescricaoTaloesReceita2009TR401();
// The receipts rewritten from the history: 20 fields before the exercise 2015,
// 22 from it with the source, the rubric followed by "000" from the
// competence year 2016 (the complement column not read).
DescricaoRegistroSim HistoricoTaloesReceitaTR401(int exercicio, const QString &anoCompetencia);
void tr2018Click(SimContexto &ctx, platform::Database &db);
// The older window's receipts of the competences before 2015: the 20-field
// line, every receipt of the month once under its number and the month's
// FUNDEB deductions, the rows of the run's send type read back.
void TR401Click(SimContexto &ctx, platform::Database &db);
// The older window's receipts of the competences 2015 to 2017 (and of the
// "Receita" rewrite, any year): the prefeitura's deductions first under the
// run's send type, then every source split of the month's receipts under "W"
// (the send type kept for the writers that follow), a duplicate's larger
// share as the difference under the date's next number; the "W" rows go out,
// registered with the sum of every send type; "ok" once the step is counted.
void TR2015Click(SimContexto &ctx, platform::Database &db);

// The right of the audit panel's "Receita" (a button right of the older window).
inline const QString DireitoSimReceitaAuditoria = QStringLiteral("Button42");
// "Receita": with its right, empties the annulments', receipts' and revenue
// balances' histories of every competence in one transaction, then runs the
// 2015 receipts writer on the window's competence, whatever its year, and
// shows "ok". Without the right nothing happens.
void Button42Click(SimContexto &ctx, platform::Database &db);

// Every writer of the revenue-document, per-diem and transfer kinds, by button name.
void RegistraEscritoresReceita(RegistroEscritoresSim &registro);

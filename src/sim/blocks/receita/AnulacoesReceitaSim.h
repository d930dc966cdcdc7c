#pragma once
// Annulments of budget revenue receipts (AT 402, file AT<yyyy><mm>.DCR): per
// governo one line per annulment and source of the annulled receipt, and for
// the prefeitura's governo one negative line per annulled FUNDEB deduction,
// registered with the control totals even without a line; in the older
// window (competences before 2015) one line per annulment.
#include "sim/core/EscritorRegistroSim.h"

// What an AT line carries besides its fixed fields.
struct LayoutLinhaAT {
    bool fontes = true;              // source group and detail fields (from 2015)
    bool complementoRubrica = true;  // the rubric with its complement (from 2016)
    bool complementoFonte = false;   // the source complement last (exercises from 2020)
};
// The layout of the per-governo window for its context.
LayoutLinhaAT LayoutLinhaATDe(const SimContexto &ctx);
// The layout of the competences before 2015 (13 fields).
LayoutLinhaAT LayoutLinhaATAnterior2015();

// The fields of a SIM_AT402 row after the kind's code and the municipality.
void LinhaAnulacoesReceitaSim(const RegistroSim &registro, const LayoutLinhaAT &layout, LinhaRegistroSim &linha);

const DescricaoRegistroSim &RegistroAnulacoesReceitaAT402();
const DescricaoRegistroSim &RegistroAnulacoesReceitaAT402Anterior();
// Per-governo window.
void at2018Click(SimContexto &ctx, platform::Database &db);
// The older window, competences before 2015.
void AT402Click(SimContexto &ctx, platform::Database &db);

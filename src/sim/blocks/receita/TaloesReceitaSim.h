#pragma once
// Budget revenue receipts (TR 401, file TR<yyyy><mm>.DCR): one line per fund
// source split of the governo's receipts of the month and of its receipts of
// value zero of the year so far, and for the prefeitura's governo one negative
// line per FUNDEB deduction of the month; registered with the accounting
// side's control totals.
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// What a TR line carries besides its fixed fields.
struct LayoutLinhaTR {
    bool fontes = true;              // source group and detail fields (from 2015)
    bool complementoRubrica = true;  // the rubric with its complement (from 2016)
    bool complementoFonte = false;   // the source complement last (exercises after 2019)
};
// The layout of the per-governo window for its context.
LayoutLinhaTR LayoutLinhaTRDe(const SimContexto &ctx);
// The layout of the competences before 2015 (20 fields).
LayoutLinhaTR LayoutLinhaTRAnterior2015();

// The fields of a SIM_TR401 row after the kind's code and the municipality.
void LinhaTaloesReceitaSim(const RegistroSim &registro, const LayoutLinhaTR &layout, LinhaRegistroSim &linha);

const DescricaoRegistroSim &RegistroTaloesReceitaTR401();
void tr2018Click(SimContexto &ctx, platform::Database &db);

// Every writer of the revenue-document, per-diem and transfer kinds, by button name.
void RegistraEscritoresReceita(RegistroEscritoresSim &registro);

#pragma once
// Transfers received (TF 807, file TF<yyyy><mm>.OUT): the agreements
// celebrated in the competence's month or whose first transfer came in it,
// of a prefeitura; an undated agreement first takes the date of the earliest
// revenue receipt that recorded it.
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The fields of a SIM_TF807 row after the kind's code and the municipality.
void LinhaTransferenciasSim(const RegistroSim &registro, LinhaRegistroSim &linha);

const DescricaoRegistroSim &RegistroTransferenciasTF807();
// The history's rewrite of the transfers (the rubric as stored) and of the
// agreements signed (CF 802, which the monthly runs no longer stage).
DescricaoRegistroSim HistoricoTransferenciasTF807();
DescricaoRegistroSim HistoricoConveniosCF802();
void TF2011Click(SimContexto &ctx, platform::Database &db);
// The agreements signed (CF 802, file CF<yyyy><mm>.OUT) of the older window
// in 2010: a prefeitura's agreements celebrated in the competence's month.
const DescricaoRegistroSim &RegistroConveniosCF802();
void CF802Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresTransferencias(RegistroEscritoresSim &registro);

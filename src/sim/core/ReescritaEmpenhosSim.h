#pragma once
// The commitments file of a competence written again from the history alone
// ("arq final" of the older window): every SIM_NE601 row of the competence,
// whatever its organ and send type, in the commitments' 38-field line, the
// file registered with the sum of the commitment values. No history row
// changes; an empty competence writes and registers nothing.
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoReescritaEmpenhosSim();
void BitBtn1Click(SimContexto &ctx, platform::Database &db);

void RegistraReescritaEmpenhos(RegistroEscritoresSim &registro);

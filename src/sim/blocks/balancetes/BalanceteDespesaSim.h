#pragma once
// The staging of the expense balance BD 302 from 2015 (SIM_BD302): one row
// per appropriation line with its credits, annulments, source moves and the
// month's and cumulative document sums. One description for both windows;
// per governo the file is written right after (GravaArquivoBD302).
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoBalanceteDespesaBD302(const SimContexto &ctx);
void BD2015Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresBalanceteDespesa(RegistroEscritoresSim &registro);

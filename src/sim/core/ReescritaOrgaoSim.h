#pragma once
// The expense files of one organ written again from the history alone
// ("dcd" of the window before 2023): the liquidations, the annulment sources
// and openings of additional credits, the commitments, their sources, the
// annulments, payments, reversals of liquidations and of payments and the
// expense balance, each in its older line, of the rows of the competence
// whose organ code is MaskEdit2's text; registered without a sum, the
// liquidations also without a file; "Arquivo OK" at the end. No history row
// changes and the step stays where it is.
#include "sim/core/EscritorRegistroSim.h"

#include <vector>

class RegistroEscritoresSim;

// The ten rewrites in their order, for the context's MaskEdit2.
std::vector<DescricaoRegistroSim> DescricoesReescritaOrgaoSim(const SimContexto &ctx);
void SpeedButton2Click(SimContexto &ctx, platform::Database &db);

void RegistraReescritaOrgao(RegistroEscritoresSim &registro);

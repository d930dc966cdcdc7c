#pragma once
// The expense balance file BD 302 from its staged rows (SIM_BD302): 43 fields
// a line from the 2015 layout, 37 before; the per-governo window writes the
// governo's rows. The file row carries the month's commitments, five control
// totals follow; a call replaces the competence's earlier set.
#include "sim/core/EscritorRegistroSim.h"

namespace platform {
class Database;
}
class RegistroEscritoresSim;

// The labels of the register rows (ORDEM), the file's first.
extern const QStringList OrdensArquivoBD302Sim;

DescricaoRegistroSim DescricaoArquivoBD302(const SimContexto &ctx);
void GravaArquivoBD302(SimContexto &ctx, platform::Database &db);

void RegistraArquivoBD302(RegistroEscritoresSim &registro);

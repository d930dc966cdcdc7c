#pragma once
// The expense balance file BD 302 from its staged rows (SIM_BD302): 43 fields
// a line from the 2015 layout, 37 before; the per-governo window writes the
// governo's rows. The file row carries the month's commitments, five control
// totals follow; a call replaces the competence's earlier set.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

namespace platform {
class Database;
}
class RegistroEscritoresSim;

// The labels of the register rows (ORDEM), the file's first.
extern const QStringList OrdensArquivoBD302Sim;

DescricaoRegistroSim DescricaoArquivoBD302(const SimContexto &ctx);
void GravaArquivoBD302(SimContexto &ctx, platform::Database &db);
// The audit's file (the form before 2015): the competence's "A" rows (of the
// filtered unit), registered in block "B" under "15 Empenhado" with the
// month's commitments of every row of the competence; the 2009 layout adds
// "16 Liquidado" and "17 Pago", then "18 Suplementado" and "19 Dot. Anulada"
// when above 0, each over every row of the competence. No file, no row.
// Earlier register rows stay.
DescricaoRegistroSim DescricaoArquivoAuditoriaBD302(const SimContexto &ctx, const PerfilSim &perfil);

void RegistraArquivoBD302(RegistroEscritoresSim &registro);

#pragma once
// The trial balance BC 305 of the balance block (.BAL), on the ledger frame:
// per managing unit the ledger procedures fill the work tables, whose rows are
// staged (a second row of a key added in); then the run's last gate (an error
// logged so far stops it, debits must equal credits over BC, BB, BE and BA),
// the per-governo split and patrimony checks, the lines and the file. One
// description for both windows: the older window (exercises before 2023) is
// the profile's other form.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The kind of the patrimony findings: "Erro" from 09/2023 on, the long
// warning text before.
QString OcorrenciaPatrimonioBC305(const QString &competencia);

DescricaoRegistroSim DescricaoBalanceteContabilBC305(const PerfilSim &perfil);
void bc305Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresBalanceteContabil(RegistroEscritoresSim &registro);

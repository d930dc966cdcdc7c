#pragma once
// The pension regime's transfers (DR 976: every unit, no governo, in both
// windows) and its contributions and specific expenses (AD 977): one line per
// source record of the competence's month and year. Each run restages its
// competence, so a record deleted since is no longer sent.
#include "sim/blocks/previdencia/PrevidenciaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoRepassesSim(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoAportesSim(const PerfilSim &perfil);

void DR976Click(SimContexto &ctx, platform::Database &db);
void AD977Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresRepassesPrevidencia(RegistroEscritoresSim &registro);

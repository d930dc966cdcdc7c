#pragma once
// Allocation of the pension regime's resources (AR 971): one line per
// decision of a budget unit's meeting, with its percentage per class.
#include "sim/blocks/previdencia/PrevidenciaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoAlocacaoRecursosSim(const PerfilSim &perfil);

void AR971Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresAlocacaoRecursos(RegistroEscritoresSim &registro);

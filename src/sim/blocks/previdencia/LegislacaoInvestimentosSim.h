#pragma once
// The pension regime's legislation (LR 970): one line per instrument
// published in the competence's month; and its investments (IN 967): one
// line per monthly movement of a fund, with the account holding it.
#include "sim/blocks/previdencia/PrevidenciaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoLegislacaoSim(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoInvestimentosSim(const PerfilSim &perfil);

void LR2015Click(SimContexto &ctx, platform::Database &db);
void IN2015Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresLegislacaoInvestimentos(RegistroEscritoresSim &registro);

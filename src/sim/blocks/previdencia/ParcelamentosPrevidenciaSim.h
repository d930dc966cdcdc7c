#pragma once
// The pension regime's debt instalment agreements (PR 972): every agreement
// of the registry is offered in every run; one staged per governo, so each
// goes out once, with the competence's exercise and reference month.
#include "sim/blocks/previdencia/PrevidenciaSim.h"

class RegistroEscritoresSim;

// 14 fields up to the exercise 2019, 17 from 2020 (the instalment columns are
// staged always).
DescricaoRegistroSim DescricaoParcelamentosSim(const PerfilSim &perfil);

void PR972Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresParcelamentos(RegistroEscritoresSim &registro);

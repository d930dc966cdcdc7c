#pragma once
// Deductions retained on payment notes (kind 609, DP<YYYY><MM>.DCD) of both
// SIM windows: one row per part of a payment of the month with a positive
// retention, with the extra-budget account receiving it and its reference
// month.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoDeducoesDP609(const PerfilSim &perfil);
void B609Click(SimContexto &ctx, platform::Database &db);

// B609.
void RegistraEscritoresDeducoes(RegistroEscritoresSim &registro);

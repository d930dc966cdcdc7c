#pragma once
// Financial transfers between the entity's accounts and the financial
// reversals of payments (kind 607, EF<YYYY><MM>.DCD), both SIM windows: the
// month's bank movements with their origin and destination accounts and a
// sequence within day and account.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoTransferenciasEF607(const PerfilSim &perfil);
void ef2015Click(SimContexto &ctx, platform::Database &db);

// ef2015.
void RegistraEscritoresTransferenciasFinanceiras(RegistroEscritoresSim &registro);

#pragma once
// The public consortium's appropriations used in tenders (DL 507), contracts
// (CO 511) and contracted parties (CT 513): members of the consortium's
// procurement family on the ordinary writers' column tables. Each selects the
// year's records up to the competence's month and stages a record once, in
// the first competence that stores it.
#include "sim/blocks/consorcio/LicitacoesConsorcioSim.h"

DescricaoRegistroSim DescricaoDotacoesConsorcio(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoContratosConsorcio(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoContratadosConsorcio(const PerfilSim &perfil);

void DLCONSClick(SimContexto &ctx, platform::Database &db);
void COCONSClick(SimContexto &ctx, platform::Database &db);
void CTCONSClick(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresContratosConsorcio(RegistroEscritoresSim &registro);

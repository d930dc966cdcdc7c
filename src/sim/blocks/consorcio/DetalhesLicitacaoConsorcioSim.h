#pragma once
// What hangs on the public consortium's tenders: their publications (PE 502),
// bidders (LT 505) and items with their winners (TL 506), members of the
// consortium's procurement family. Each reads the tenders of the month and
// those sent whatever their date (LICPARTICIPASIM 3).
#include "sim/blocks/consorcio/LicitacoesConsorcioSim.h"

DescricaoRegistroSim DescricaoPublicacoesConsorcio(const PerfilSim &perfil);
// The older window stops at a bidder without city; the per-governo window
// shows the message and sends the bidder with an empty city.
DescricaoRegistroSim DescricaoLicitantesConsorcio(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoItensConsorcio(const PerfilSim &perfil);

void PECONSClick(SimContexto &ctx, platform::Database &db);
void LTCONSClick(SimContexto &ctx, platform::Database &db);
void TLCONSClick(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresDetalhesLicitacaoConsorcio(RegistroEscritoresSim &registro);

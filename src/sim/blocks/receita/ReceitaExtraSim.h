#pragma once
// Extra-budget revenue receipts (TX 403, file TX<yyyy><mm>.DCR): the month's
// extra-budget movements that carry a receipt number, each receipt number sent
// once per organ and unit; and their annulments (AX 404, AX<yyyy><mm>.DCR),
// always total. One writer per kind serves both windows (ctx.PorGoverno).
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

const DescricaoRegistroSim &RegistroReceitaExtraTX403();
const DescricaoRegistroSim &RegistroAnulacoesReceitaExtraAX404();
// The 2009 layout: a receipt number sent once whatever the unit (an "Aviso"
// when sent before), no value check, every unit sent.
DescricaoRegistroSim DescricaoReceitaExtra2009TX403();
// Both rewritten from the history as the writers send them.
DescricaoRegistroSim HistoricoReceitaExtraTX403();
DescricaoRegistroSim HistoricoAnulacoesReceitaExtraAX404();
void TX403Click(SimContexto &ctx, platform::Database &db);
void AX404Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresReceitaExtra(RegistroEscritoresSim &registro);

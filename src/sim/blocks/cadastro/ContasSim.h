#pragma once
// The accounts of the cadastral block (.BAS): bank accounts (CB 106) and
// extra-budget accounts (XC 107), one column table each for both SIM windows,
// and the older window's rewrite of the XC file from its history.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoContasBancariasCB106(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoContasExtrasXC107(const PerfilSim &perfil);
// The XC file of the competence from SIM_CX107 alone, registered even empty.
DescricaoRegistroSim DescricaoReescritaContasExtras(const PerfilSim &perfil);

// The history's rewrite of the accounts: the bank accounts without their
// purpose for an exercise text up to "2009", the extra-budget accounts as sent.
DescricaoRegistroSim HistoricoContasBancariasCB106(const PerfilSim &perfil);
DescricaoRegistroSim HistoricoContasExtrasXC107(const PerfilSim &perfil);

// The code bound below which the per-governo window's governos other than the
// câmara's read their extra-budget accounts (the câmara's from it up).
inline constexpr qint64 LimiteContasExtrasCamaraSim = 200000000;

void CB106Click(SimContexto &ctx, platform::Database &db);
void XC107Click(SimContexto &ctx, platform::Database &db);
void Button11Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresContas(RegistroEscritoresSim &registro);

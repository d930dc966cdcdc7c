#pragma once
// Revenue and extra-budget balances of the .BAL block: the budget revenue per
// revenue line with its receipts and annulments (BR 301, the layout from 2015
// and the one before it), the extra-budget revenue (RX 303) and expense
// (DX 304) per organ, unit and account, with one zero line per account in a
// month without any. Both windows, told apart by the context.
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// BR of the layout from 2015, or of the layout before it (thirteen fields).
DescricaoRegistroSim DescricaoBalanceteReceitaBR301(const SimContexto &ctx, bool anterior2015 = false);
DescricaoRegistroSim DescricaoBalanceteReceitaExtraRX303(const SimContexto &ctx);
DescricaoRegistroSim DescricaoBalanceteDespesaExtraDX304(const SimContexto &ctx);
// DX 304 of the 2009 audit: per account, organ and unit of the expenses
// staged on it, the reversals of the account, the month's audit payments and
// every payment to date; the box's unit (organ and unit digits) on the
// read-back only.
DescricaoRegistroSim DescricaoBalanceteDespesaExtraAuditoriaDX304(const SimContexto &ctx, const QString &filtro);

void BR2015Click(SimContexto &ctx, platform::Database &db);
void B301Click(SimContexto &ctx, platform::Database &db);
void B303Click(SimContexto &ctx, platform::Database &db);
void B304Click(SimContexto &ctx, platform::Database &db);

// BR2015, B301, B303 and B304.
void RegistraEscritoresSaldosReceitaExtra(RegistroEscritoresSim &registro);

#pragma once
// Invoices (kind 602, NF<YYYY><MM>.DCD) and invoice items (603, IF) of the
// month's liquidations, for both SIM windows and the layouts before 2015 and
// from 2015: an invoice repeated on liquidations of one commitment and day is
// summed into one row; the items of an invoice are numbered on across days and
// competences.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoNotasFiscaisNF602(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoItensNotasFiscaisIF603(const PerfilSim &perfil);

// The 2009 layout (steps 28 and 29): the transit seal's series named by the
// liquidation, no ISS rate, the register's "B" "23".
DescricaoRegistroSim DescricaoNotasFiscais2009NF602();
DescricaoRegistroSim DescricaoItensNotasFiscais2009IF603();

// The writers of the profile's era: NF2015/IF2015 and, before 2015, NF602/IF603.
void NF2015Click(SimContexto &ctx, platform::Database &db);
void IF2015Click(SimContexto &ctx, platform::Database &db);

// An amount held as decimal text (or a number) with the given decimals,
// rounded half away from zero: "-1234.567800" for casas 6.
QString DecimalPlanoSim(const QVariant &valor, int casas);

// NF2015, IF2015, NF602, IF603 and the 2009 NF602_2009, IF603_2009.
void RegistraEscritoresNotasFiscais(RegistroEscritoresSim &registro);

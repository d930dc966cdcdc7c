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
// The 2009 audit's forms (perfil of the audit, filtro the unit filter OOUU,
// empty for none): TPENVIO "A", the unit filter on the sources (the items'
// then by commitment number) and the read-backs, the competence's sums; an
// electronic invoice's protocol as read and no seal from its key, invoices
// added up among the audit's own, OCORRENCIA2 of a refusal the commitment;
// only the items of an invoice the audit staged.
// The 2010 audit's item form (perfil Auditoria2010): TPENVIO "A", the item
// number written "0" and the staged three digits, "603-Itens de Notas" on
// its findings, a register sum of 0; every invoice's items, no unit filter.
DescricaoRegistroSim DescricaoNotasFiscais2009NF602(const PerfilSim &perfil = PerfilSim{2009, false},
                                                    const QString &filtro = {});
DescricaoRegistroSim DescricaoItensNotasFiscais2009IF603(const PerfilSim &perfil = PerfilSim{2009, false},
                                                         const QString &filtro = {});

// The writers of the profile's era: NF2015/IF2015 and, before 2015, NF602/IF603.
void NF2015Click(SimContexto &ctx, platform::Database &db);
void IF2015Click(SimContexto &ctx, platform::Database &db);

// An amount held as decimal text (or a number) with the given decimals,
// rounded half away from zero: "-1234.567800" for casas 6.
QString DecimalPlanoSim(const QVariant &valor, int casas);

// NF2015, IF2015, NF602, IF603 and the 2009 NF602_2009, IF603_2009.
void RegistraEscritoresNotasFiscais(RegistroEscritoresSim &registro);

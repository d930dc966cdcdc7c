#pragma once
// Extra-budget expenses (kind 614, XD<YYYY><MM>.DCD): the month's payments out
// of extra-budget accounts and payments of remains to pay with their bank data,
// merged by bank data within the competence; and their reversals (615, XE),
// each sent once with the bank data of the expense it reverses. Both windows;
// the layouts of 2010, 2011-2015 and from 2016 by the profile.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoDespesasExtraXD614(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoEstornosDespesaExtraXE615(const PerfilSim &perfil);
// The 2009 extra-budget expenses (step 36): both passes into one table summed
// over the bank data of the competence, the 2009 findings; the digits of the
// bank document's number and digit together.
DescricaoRegistroSim DescricaoDespesasExtra2009XD614();

// The audit forms: the 2009 extra-budget expenses summed only into the
// competence's audit rows, with the box's unit (organ and unit digits, empty
// for every unit) on their sources and read-back; the reversals of either
// audit from the bank movement of the movement reversed, dated by it, of the
// box's unit (read back by it in the 2009 audit only), held back after any
// error of the run.
DescricaoRegistroSim DescricaoDespesasExtraAuditoria2009XD614(const QString &filtro);
DescricaoRegistroSim DescricaoEstornosDespesaExtraAuditoriaXE615(const PerfilSim &perfil, const QString &filtro);

// XD2011 and XD2010 (the profile picks the layout).
void XD2011Click(SimContexto &ctx, platform::Database &db);
void B615Click(SimContexto &ctx, platform::Database &db);

// XD2011, XD2010 and B615.
void RegistraEscritoresDespesasExtra(RegistroEscritoresSim &registro);

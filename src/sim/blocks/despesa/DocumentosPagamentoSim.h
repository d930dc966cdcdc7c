#pragma once
// Payment documents (kind 605, CP<YYYY><MM>.DCD: the bank document that paid a
// budget payment from a restricted account) and payroll payment notes (613,
// PF: the budget payments of a payroll) of both SIM windows. Both file their
// rows by reference month, which follows the payroll a payment pays.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

#include <QVariant>

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoChequesCP605(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoFolhasPF613(const PerfilSim &perfil);
// The 2009 cheques (step 30): a payment's first registered bank movement when
// it is a cheque (type 1), its number and digit as stored; no sum.
DescricaoRegistroSim DescricaoCheques2009CP605();
// The 2009 payroll payment notes (step 30): the payroll's month as its
// competence, the competence's as reference; the sum of the values.
DescricaoRegistroSim DescricaoFolhas2009PF613();

void CP605Click(SimContexto &ctx, platform::Database &db);
void PF613Click(SimContexto &ctx, platform::Database &db);

// The reference month (YYYYMM) of a payment that pays a payroll of the
// competence PAGFOLHACOMP: that payroll's month when its month differs from
// the competence's, else the competence; a payment without one takes the
// competence.
QString ReferenciaFolhaSim(const SimContexto &ctx, const QVariant &competenciaFolha);

// CP605 and PF613.
void RegistraEscritoresDocumentosPagamento(RegistroEscritoresSim &registro);

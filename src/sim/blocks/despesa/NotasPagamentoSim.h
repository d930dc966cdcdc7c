#pragma once
// Payment notes (kind 604, NP<YYYY><MM>.DCD) of both SIM windows: the month's
// payments of the exercise's commitments and of remains to pay, each checked
// against its bank movements, its commitment's balance, the accounting-plan
// account and its per diem, with the treasurer in office; one file with the
// accounting side's totals and a remains-to-pay totals row.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoNotasPagamentoNP604(const PerfilSim &perfil);
void NP604Click(SimContexto &ctx, platform::Database &db);

// The 2009 layout (step 30): the month's payments of the exercise, each
// checked against its bank movements (a warning), with the first treasurer of
// any unit (none: its message per payment, the columns empty).
// The audit form (filtro: the audit's OOUU unit filter) checks no movements,
// ends the run without a treasurer and reconciles each payment with the notes
// other sends staged: an increase or a new value under the rearranged number,
// the latter with a 611 reversal of the note sent before. The 2010 audit's
// form checks the movements, ends the run without a treasurer and reconciles
// nothing; both audits name their findings by the record.
DescricaoRegistroSim DescricaoNotasPagamento2009NP604(const PerfilSim &perfil = PerfilSim{2009, false},
                                                      const QString &filtro = {});

// NP604 and the 2009 NP604_2009.
void RegistraEscritoresNotasPagamento(RegistroEscritoresSim &registro);

#pragma once
// Per-diem allowances (DA 805, file DA<yyyy><mm>.OUT): the per diems paid in
// the month, as payments of the exercise and as remains-to-pay payments, each
// sent once per organ, unit, beneficiary's CPF and ordinance. One writer
// serves both windows (ctx.PorGoverno).
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// The exact product of a count and a unit value, rounded half away from zero
// to the ten-thousandth.
Currency ProdutoSim(const Currency &quantidade, const Currency &valor);
// "#,##0.0" without grouping, "." as point: 2.5 gives "2.5", 1234 "1234.0".
QString QuantidadeDiariasSim(const Currency &quantidade);

const DescricaoRegistroSim &RegistroDiariasDA805();
// The per diems rewritten from the history, as the writer sends them.
DescricaoRegistroSim HistoricoDiariasDA805();
// Reads the per diem of a payment (PAGAMENTO.PAGDIARIA); registered by the
// run once the payments table of the expense block carries it.
void B805Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresDiarias(RegistroEscritoresSim &registro);

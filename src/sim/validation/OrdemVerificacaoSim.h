#pragma once
// The sections of the per-governo check run ("Checa2010"), in their order: the
// titles Label3 shows, the condition of each section and its executor. A row
// without executor is a section not built yet (its "indisponível" finding).
#include "sim/validation/VerificacaoSim.h"

class RegistroEscritoresSim;

// All sections of the per-governo window's checker, in order.
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacaoSiafic();

// The checker: the order above over the context's competence and governo.
// Writes only SIM_ERROS (through GravaErroSim); does not empty it.
void ChecaSimSiafic(SimContexto &ctx, platform::Database &db);

// Registers the checker under its service name in the run's registry.
void RegistraVerificadorSim(RegistroEscritoresSim &registro);

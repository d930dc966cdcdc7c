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

// The two checkers of the window before 2023, in their orders: the layouts
// from 2010 (Checa2010) and the 2009 layout (Button8). A kind not built for
// them yet is a row without executor (its "indisponível" finding).
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacao2010();
std::vector<SecaoOrdemVerificacaoSim> OrdemVerificacao2009();

// The 2010 checker: the expense-balance file written first (its register
// rows replaced), the window's counts restarted, then its order.
void ChecaSimAntigo2010(SimContexto &ctx, platform::Database &db);
// The 2009 checker: its order, the window's counts kept.
void ChecaSimAntigo2009(SimContexto &ctx, platform::Database &db);

// The 2009 checker's name in the run's registry.
inline const QString ServicoVerificador2009Sim = QStringLiteral("Button8");

// Registers the checkers under their service names in the run's registry:
// "Checa2010" for both windows (each its own checker), "Button8" for the
// window before 2023.
void RegistraVerificadorSim(RegistroEscritoresSim &registro);

#pragma once
// The checks of the commitments of the competence and governo: 601 NE, 606 AE
// and 608 (origin of a commitment's resources, table prefix OR).
#include "sim/validation/VerificacaoSim.h"

// The commitment of a row in SIM_NE601 (any competence and governo) by its
// number and date columns: look-up "NE601".
ConsultaVerificacaoSim ConsultaEmpenhoSim(const QString &empenho, const QString &data);
// The same by organ, unit, date and number columns of a kind with that prefix.
ConsultaVerificacaoSim ConsultaEmpenhoDaUnidadeSim(const QString &prefixo);

// The kinds take the checker's form: the older checkers read the
// competence's rows of every governo as the database returns them and keep
// their own labels and rules (the 2009 checker fewer, and its own look-ups).
// 601 NE
SecaoVerificacaoSim SecaoEmpenhosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 606 AE
SecaoVerificacaoSim SecaoAnulacoesEmpenhosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 608 (from the 2015 competences, but in the 2009 checker)
SecaoVerificacaoSim SecaoOrigemRecursosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

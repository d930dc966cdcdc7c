#pragma once
// The checks of the commitments of the competence and governo: 601 NE, 606 AE
// and 608 (origin of a commitment's resources, table prefix OR).
#include "sim/validation/VerificacaoSim.h"

// The commitment of a row in SIM_NE601 (any competence and governo) by its
// number and date columns: look-up "NE601".
ConsultaVerificacaoSim ConsultaEmpenhoSim(const QString &empenho, const QString &data);
// The same by organ, unit, date and number columns of a kind with that prefix.
ConsultaVerificacaoSim ConsultaEmpenhoDaUnidadeSim(const QString &prefixo);

SecaoVerificacaoSim SecaoEmpenhosSim();              // 601 NE
SecaoVerificacaoSim SecaoAnulacoesEmpenhosSim();     // 606 AE
SecaoVerificacaoSim SecaoOrigemRecursosSim();        // 608 (from the 2015 competences)

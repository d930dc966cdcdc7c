#pragma once
// The checks of the budget kinds of a January competence: 201 RE, 202 DE,
// 203 PA, 2004 EP and 205 PG. They belong to the entity as a whole: no governo
// condition; every finding is an "Erro" with LINHA 0.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoOrcamentoReceitaSim();            // 201 RE
SecaoVerificacaoSim SecaoOrcamentoDespesaElementosSim();   // 202 DE
SecaoVerificacaoSim SecaoOrcamentoProjetosSim();           // 203 PA
SecaoVerificacaoSim SecaoElementosProjetosSim();           // 2004 EP with 203 PA and 202 DE
SecaoVerificacaoSim SecaoProgramasGovernoSim();            // 205 PG

#pragma once
// The checks of the budget kinds of a January competence: 201 RE, 202 DE,
// 203 PA, 2004 EP and 205 PG. They belong to the entity as a whole: no governo
// condition; every finding is an "Erro" with LINHA 0. The 2009 checker
// labels them without the kind's number and checks no fund source of 201.
#include "sim/validation/VerificacaoSim.h"

// 201 RE
SecaoVerificacaoSim SecaoOrcamentoReceitaSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 202 DE
SecaoVerificacaoSim SecaoOrcamentoDespesaElementosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 203 PA
SecaoVerificacaoSim SecaoOrcamentoProjetosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 2004 EP with 203 PA and 202 DE
SecaoVerificacaoSim SecaoElementosProjetosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 205 PG
SecaoVerificacaoSim SecaoProgramasGovernoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);

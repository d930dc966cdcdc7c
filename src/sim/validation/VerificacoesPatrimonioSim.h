#pragma once
// The checks of the patrimony kinds of the competence and governo (the older
// checkers': of the whole entity, LINHA the row's ordinal): 980 BP
// (assets incorporated), 981 BO (assets per budget unit), 982 RB (revaluation
// and disposal) and 983 BN (assets per commitment). OCORRENCIA2 is the asset's
// registration number; every look-up searches its whole staging table.
#include "sim/validation/VerificacaoSim.h"

SecaoVerificacaoSim SecaoBensIncorporadosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);   // 980 BP
SecaoVerificacaoSim SecaoBensPorUnidadeSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);     // 981 BO
SecaoVerificacaoSim SecaoBaixasBensSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);         // 982 RB
SecaoVerificacaoSim SecaoBensPorEmpenhoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);     // 983 BN

// The same four kinds as the preview check reads them: the competence's rows
// of the whole entity in the table's order, LINHA the row's ordinal within
// its kind, no step of the checker; kind 980 looks the person responsible up
// in the asset's organ and unit as well.
std::vector<SecaoVerificacaoSim> SecoesPatrimonioPreviaSim();

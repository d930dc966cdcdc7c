#pragma once
// The checks of the additional credits of the competence: 701 CA and 702 FA,
// each against the appropriation lines of 2004 EP. They belong to the entity
// as a whole: no governo condition; every finding is an "Erro".
#include "sim/validation/VerificacaoSim.h"

// The 2009 checker has no budget look-up.
SecaoVerificacaoSim SecaoAberturaCreditosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);   // 701 CA
SecaoVerificacaoSim SecaoFontesCreditosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);     // 702 FA

// The appropriation line of a row (the kind's prefix, its subfunction column
// spelled _CODIGO_SUBFUCAO) in SIM_EP2004, any competence and governo, fund
// source included: look-up "EP2004"; and its not-found check (TABELA given,
// OCORRENCIA2 the row's identification).
ConsultaVerificacaoSim ConsultaClassificacaoOrcamentoSim(const QString &prefixo);
RegraVerificacaoSim ClassificacaoNaoLocalizadaSim(const QString &prefixo, const QString &tabela,
                                                  const QString &ocorrencia2);

#pragma once
// The checks of the cadastral and control kinds: 101 GE, 103 OR, 104 UO (two
// passes), 106 CB, 107 CX, 108 UG, 109 OD and 999 RC.
#include "sim/validation/VerificacaoSim.h"

// The budget unit of a row in SIM_UO104 (any competence and governo), by the
// organ and unit columns of the kind with that prefix: look-up "UO104".
ConsultaVerificacaoSim ConsultaUnidadeOrcamentariaSim(const QString &prefixo);
// The bank account of a row in SIM_CB106 (any competence and governo) by the
// row's bank, agency and account columns and, when named, its organ and
// unit columns: look-up "CB106".
ConsultaVerificacaoSim ConsultaContaBancariaSim(const QString &banco, const QString &agencia, const QString &conta,
                                                const QString &orgao = {}, const QString &unidade = {});

// The kinds the older checkers share take the checker's form: the older
// ones read the competence's rows of every governo and keep their own labels
// and rules (the 2009 checker fewer).
// 101 GE with 951 AP and CARGO
SecaoVerificacaoSim SecaoGestoresSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 103 OR
SecaoVerificacaoSim SecaoOrgaosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// every stored 104 UO against 108 UG
SecaoVerificacaoSim SecaoUnidadesSemGestoraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 104 UO
SecaoVerificacaoSim SecaoUnidadesOrcamentariasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 106 CB
SecaoVerificacaoSim SecaoContasBancariasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 107 CX (file prefix XC)
SecaoVerificacaoSim SecaoContasExtraSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 108 UG
SecaoVerificacaoSim SecaoUnidadesGestorasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
// 109 OD with 951 AP and CARGO
SecaoVerificacaoSim SecaoOrdenadoresSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
SecaoVerificacaoSim SecaoAssinaturasSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);   // 999 RC

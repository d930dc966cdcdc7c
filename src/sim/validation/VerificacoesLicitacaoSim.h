#pragma once
// The checks of the procurement kinds of the competence and governo: 501 LI
// (tenders of the monthly send), 502 PE (notices' publications), 503 CL
// (commissions), 504 MC (their members), 505 LT (bidders), 506 TL (tendered
// items and winners) and 507 DL (a tender's appropriations). Every look-up
// searches its whole staging table (any competence, governo or send type).
#include "sim/validation/VerificacaoSim.h"

// What these checks share with the stand-alone procurement generator's.
namespace verificacao_licitacao {
inline const QString CpfInvalido = QStringLiteral("CPF Inválido");
inline const QString TamanhoEspecificado = QStringLiteral("Campo com tamanho diferente do especificado pelo manual do SIM");
inline const QString TamanhoDeCampo = QStringLiteral("Tamanho de Campo diferente do especificado pelo manual do SIM");
inline const QString TamanhoDefinido = QStringLiteral("Campo com Tamanho diferente do definido pelo manual do SIM");
inline const QString ForaDaFaixa = QStringLiteral("Campo fara da faixa de Abrangência");
// The tender of a row in SIM_LI501 by its number and its date, matched
// against the tender's process date: look-up "LI501".
ConsultaVerificacaoSim licitacao(const QString &numero, const QString &data);
// The commission of a row in SIM_CL503 by its manager's CPF, creation date
// and sequence columns: look-up "CL503".
ConsultaVerificacaoSim comissao(const QString &cpf, const QString &criacao, const QString &sequencia);
}

// The older checkers read the competence's rows of every governo (the 2010
// one's tenders of the monthly send alone); the 2009 one matches a tender by
// its opening date.
SecaoVerificacaoSim SecaoLicitacoesSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);           // 501 LI
SecaoVerificacaoSim SecaoPublicacoesEditaisSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);   // 502 PE
SecaoVerificacaoSim SecaoComissoesLicitacaoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);   // 503 CL
SecaoVerificacaoSim SecaoMembrosComissaoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);      // 504 MC
SecaoVerificacaoSim SecaoLicitantesSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);           // 505 LT
SecaoVerificacaoSim SecaoItensLicitadosSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);       // 506 TL
SecaoVerificacaoSim SecaoDotacoesLicitacaoSim(FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);    // 507 DL

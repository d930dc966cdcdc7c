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

SecaoVerificacaoSim SecaoLicitacoesSim();            // 501 LI
SecaoVerificacaoSim SecaoPublicacoesEditaisSim();    // 502 PE
SecaoVerificacaoSim SecaoComissoesLicitacaoSim();    // 503 CL
SecaoVerificacaoSim SecaoMembrosComissaoSim();       // 504 MC
SecaoVerificacaoSim SecaoLicitantesSim();            // 505 LT
SecaoVerificacaoSim SecaoItensLicitadosSim();        // 506 TL
SecaoVerificacaoSim SecaoDotacoesLicitacaoSim();     // 507 DL

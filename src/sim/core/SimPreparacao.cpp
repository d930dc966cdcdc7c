/*
 * Gives the run its message boxes and, for SQL, a year-first competence key.
 */
#include "SimPreparacao.h"

#include "platform/AvisosBanco.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

QString SimChaveAnoMesSql(const QString &coluna)
{
    // SUBSTRING counts from 1: for 032024 this joins 2024 and 03 into 202403, which sorts after
    // 202312.
    return QStringLiteral("(SUBSTRING(%1 FROM 3 FOR 4) || SUBSTRING(%1 FROM 1 FOR 2))").arg(coluna);
}

void SimParaComMensagem(const QString &mensagem)
{
    SimInforma(mensagem);
    platform::silentAbort();
}

void SimInforma(const QString &mensagem)
{
    MostraAviso(mensagem);
}

bool SimPergunta(const QString &mensagem, bool padraoSim)
{
    return platform::prompt().question(QStringLiteral("Confirmação"), mensagem, padraoSim,
                                       platform::PromptIcon::Question);
}

/*
 * Sets up the shared SIM folder window for .orc and .bas files and, when the base window calls
 * executa, passes connection, folder and progress to ImportaEstrutura in one context.
 */
#include "imports/FImpEstAdmAnterior.h"

namespace imports {

TImpEstAdmAnterior::TImpEstAdmAnterior(platform::Database &conexao, QWidget *parent)
    : JanelaPastaSim(conexao, QStringLiteral("ImpEstAdmAnterior"),
                     QStringLiteral("Importa Estrutura Administrativa dos Anos Anteriores"),
                     {QStringLiteral("*.orc"), QStringLiteral("*.bas")}, parent)
{
}

void TImpEstAdmAnterior::executa(platform::Database &conexao, const QString &pasta, ProgressoEstrutura &progresso)
{
    ContextoEstrutura contexto{conexao, pasta, &progresso};
    ImportaEstrutura(contexto);
}

}

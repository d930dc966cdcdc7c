/*
 * Sets up the shared SIM folder window for .dcd files; its executa packs connection, folder and
 * progress into a ContextoRestos and leaves the work to ImportaRestos.
 */
#include "imports/FImpRestosaPagar.h"

#include "imports/RestosAPagar.h"

namespace imports {

TImpRestosaPagar::TImpRestosaPagar(platform::Database &conexao, QWidget *parent)
    : JanelaPastaSim(conexao, QStringLiteral("ImpRestosaPagar"), QStringLiteral("Importa Restos a Pagar"),
                     {QStringLiteral("*.dcd")}, parent)
{
}

void TImpRestosaPagar::executa(platform::Database &conexao, const QString &pasta, ProgressoEstrutura &progresso)
{
    ContextoRestos contexto{conexao, pasta, &progresso};
    ImportaRestos(contexto);
}

}

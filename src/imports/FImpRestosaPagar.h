#pragma once
// The window "Importa Restos a Pagar": a folder of the 2008 SIM expense
// documents (.dcd) and "Importar", which calls ImportaRestos.
#include "imports/JanelaPastaSim.h"

namespace imports {

class TImpRestosaPagar : public JanelaPastaSim {
    Q_OBJECT
public:
    explicit TImpRestosaPagar(platform::Database &conexao, QWidget *parent = nullptr);

protected:
    void executa(platform::Database &conexao, const QString &pasta, ProgressoEstrutura &progresso) override;
};

}

#pragma once
// The window "Importa Estrutura Administrativa dos Anos Anteriores": a folder
// of SIM files of 2005 to 2008 (.orc and .bas) and "Importar", which calls
// ImportaEstrutura.
#include "imports/JanelaPastaSim.h"

namespace imports {

class TImpEstAdmAnterior : public JanelaPastaSim {
    Q_OBJECT
public:
    explicit TImpEstAdmAnterior(platform::Database &conexao, QWidget *parent = nullptr);

protected:
    void executa(platform::Database &conexao, const QString &pasta, ProgressoEstrutura &progresso) override;
};

}

#pragma once
// The managing-unit look-up: a search and pick list of UNIDADEGESTORA.
#include "TCadastroBase.h"

namespace platform {
class MainWindow;
}

namespace registries {

class TUnidadeGestora : public TCadastroBase {
    Q_OBJECT
    Q_PROPERTY(int GovernoFiltro MEMBER GovernoFiltro)
public:
    TUnidadeGestora(platform::Database &db, const QString &nomeEntidade, QWidget *parent = nullptr);

    // Set by an opener before the window shows: above 0 the first listing
    // holds only the managing units linked to a budget unit of that governo.
    int GovernoFiltro = 0;

protected:
    void showEvent(QShowEvent *event) override;
};

}

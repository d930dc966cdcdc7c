#pragma once
// The region registry of the multi-year plan (TFrmRegioes): a menu window and
// the actions' region picker (REGCOD back in Tag).
#include "platform/Report.h"
#include "registries/CadastroBase.h"

class QDate;

namespace platform {
class MainWindow;
}

namespace registries {
class TCadastroBase;
}

namespace budget {

const registries::DescricaoCadastro &DescricaoRegioes();
registries::TCadastroBase *CriaRegioes(platform::MainWindow &principal);
// The printed listing of the window's current rows.
platform::report::Report ListagemRegioes(const platform::RowSet &dados, const QString &nomeEntidade, const QDate &data);

}

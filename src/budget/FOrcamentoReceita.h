#pragma once
// The revenue forecast entry: one forecast per revenue classification, its
// rows by fund source and sphere (their sum its total), its defaults and
// legislation, and the bank accounts that receive its revenue.
#include "registries/CadastroBase.h"

namespace platform {
class MainWindow;
}

namespace registries {
class EditorDetalhe;
class TCadastroBase;
}

namespace budget {

const registries::DescricaoCadastro &DescricaoOrcamentoReceita();
registries::TCadastroBase *CriaOrcamentoReceita(platform::MainWindow &principal);
// The forecast window's rows by source and its accounts.
registries::EditorDetalhe *FontesDaReceita(registries::TCadastroBase &janela);
registries::EditorDetalhe *ContasDaReceita(registries::TCadastroBase &janela);

}

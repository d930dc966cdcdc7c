#pragma once
// The multi-year plan's actions (TFrmAcoes): a registry window of the actions
// with the goals of the current action in their own editor, and the two fills
// from the SIM budget history.
#include "registries/CadastroBase.h"

class QPushButton;

namespace platform {
class MainWindow;
}

namespace registries {
class EditorDetalhe;
class TCadastroBase;
}

namespace budget {

const registries::DescricaoCadastro &DescricaoAcoes();
registries::TCadastroBase *CriaAcoes(platform::MainWindow &principal);
// The goals editor of an actions window.
registries::EditorDetalhe *MetasDaAcao(registries::TCadastroBase &janela);
// The fill buttons of an actions window (initiatives, secretariats).
QPushButton *BotaoIniciativas(registries::TCadastroBase &janela);
QPushButton *BotaoSecretarias(registries::TCadastroBase &janela);

}

#pragma once
// The plan-of-accounts picker ("Plano de Contas Unico"): a modal search over
// PLANOCONTAS that hands the picked account's PLCCOD back in its Tag. The one
// window is kept between calls, hidden, with the last Tag.
#include "registries/CadastroBase.h"


namespace platform {
class Database;
class MainWindow;
}

namespace registries {
class TCadastroBase;
}

const registries::DescricaoCadastro &DescricaoPesqPlano();

// The picker on a connection (a fresh window).
registries::TCadastroBase *CriaPesqPlano(platform::Database &db);
// The window's single reference, created on the first call.
registries::TCadastroBase *JanelaPesqPlano(platform::Database &db);

// Shows the picker modally; the Tag afterwards (the last pick when it was
// closed without one).
int EscolhePlanoContas(platform::MainWindow &principal);

void RegistraPesqPlanoEcontas();

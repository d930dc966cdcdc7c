#pragma once
// The accounting events registry of the e-Contas return ("Cadastro de
// Eventos"): the events and, beside each, the accounts it moves. Opened by
// the e-Contas window's "Eventos" without blocking it.
#include "registries/CadastroBase.h"

namespace platform {
class Database;
}

namespace registries {
class EditorDetalhe;
class TCadastroBase;
}

const registries::DescricaoCadastro &DescricaoEventos();

// The code of a new event: one more than the greatest numeric EVENTO (1 in
// an empty table).
QString NovoCodigoEvento(platform::Database &db);

// The window on a connection; its account rows are EventosContas().
registries::TCadastroBase *CriaEventos(platform::Database &db, const QString &nomeEntidade = {});
registries::EditorDetalhe *ContasDoEvento(registries::TCadastroBase &janela);

// The window's single reference: created on the first call, shown and
// brought to the front; closing frees it.
registries::TCadastroBase *AbreEventos(platform::Database &db);
registries::TCadastroBase *JanelaEventos();

// The routine "Eventos" and the rights of the window's buttons.
void RegistraEventosEcontas();

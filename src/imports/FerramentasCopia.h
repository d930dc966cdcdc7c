#pragma once
// The budget copy window's tools that no control shows: emptying the budget
// and registries, renumbering projects and activities, procurement dates from
// the previous exercise, by-source appropriations rebuilt from their masters
// and the SIM procurement history of the previous exercise. Each runs in one
// transaction of the current database.
#include <QString>

namespace platform {
class Database;
}

namespace imports {

class ProgressoCopia;

// "Limpar Banco": every row of the budget and registry tables.
void LimpaBanco(platform::Database &atual);
// Projects (type 1), then activities (type 2), numbered 001, 002... in the
// order of their codes; their appropriations and by-source rows follow.
void RenumeraProjetos(platform::Database &atual);
// "Licitações": each tender's dates and ratifier as the previous exercise had them.
void CopiaDatasLicitacoes(platform::Database &atual, platform::Database &anterior, ProgressoCopia *progresso = nullptr);
// One by-source row per appropriation, of source "0101", with its value.
void RefazDotacoesPorFonte(platform::Database &atual);
// "Sim LCO": commissions, tenders and contracts of the previous exercise's SIM history.
void CopiaHistoricoLicitacoes(platform::Database &atual, platform::Database &anterior, ProgressoCopia *progresso = nullptr);

}

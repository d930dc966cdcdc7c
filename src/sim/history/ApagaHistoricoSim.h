#pragma once
// Emptying of the whole SIM history: every row of the history tables of the
// monthly and budget kinds and of the file register SIM_ARQUIVOS, whatever
// their competence and governo. The callers test the locks and ask first.
#include <QStringList>

namespace platform {
class Database;
}
struct SimContexto;

// The tables emptied, in the order of their statements.
const QStringList &TabelasHistoricoSim();

// One statement per table, each committed by itself; a database error ends it
// and the tables emptied before stay empty. Reports its progress in Label3.
void ApagaHistoricoSim(SimContexto &ctx, platform::Database &db);

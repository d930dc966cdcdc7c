#pragma once
// "Apagar Competência" of both SIM windows: the competence's history, the
// payroll and patrimony rows imported for it and later months, then the
// competence clearing of the window.
#include <QString>
#include <functional>

namespace platform {
class Database;
}
struct SimContexto;

// The right of the command (a button right of the SIM window).
inline const QString DireitoSimApagaCompetencia = QStringLiteral("Button10");

// The tables of the imported payroll and patrimony rows, in deletion order.
extern const char *const TabelasImportadasSim[10];

// Runs the command on the window's context; the window is told by
// ctx.PorGoverno. focoMes gives the focus to the month list. Refusals show
// their message and end silently; a declined question ends without one.
// Everything it deletes, the clearing's rows included, goes in one
// transaction: a table missing from the database is passed over, any other
// error undoes it all.
void ApagaCompetenciaSim(SimContexto &ctx, platform::Database &db, const std::function<void()> &focoMes = {});

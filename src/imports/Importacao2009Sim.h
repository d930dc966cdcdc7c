#pragma once
// The import of SIM files of the 2009 layout (the window's hidden "Importar
// 2009"): no governo, its own checks of the file register.

#include <QString>

namespace platform {
class Database;
}

// The register checks of a 2009-layout import of the competence (MMYYYY):
// a later competence registered ends the run with its message; a missing
// previous month (but for January) too; a competence registered already is
// imported again only when the user says so, after its rows, the register's
// and those of the history tables the run fills, were deleted. Competences
// compare by year, then month.
void VerificaCompetencia2009Sim(platform::Database &db, const QString &competencia);

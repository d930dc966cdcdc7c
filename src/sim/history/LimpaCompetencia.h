#pragma once
// Clearing of one competence before it is generated, simulated or imported
// again: its files in the output folder, its register rows and its SIM
// history rows (for most kinds those of the later competences too).
#include <QSet>
#include <QString>

namespace platform {
class Database;
}
struct SimContexto;

// The per-governo form: works on the context's competence, output folder,
// exercise, governo and governo type. A locked competence (the "000" row with
// ORDEM "S") is refused with its message and a silent abort; nothing is
// removed then. Files that cannot be deleted are reported one by one and the
// clearing goes on. The rows go in one transaction, the mark row last: a
// database error or a cut removes none of them.
//
// The window before 2023 (no governo in the context) runs its own step table
// without governo conditions; its locked competence (the "000" row with ORDEM
// "S" or, up to 2021, the FERIADO lock) is refused with the same message.
void LimpaCompetencia(SimContexto &ctx, platform::Database &db);

// The same for a caller that has made its own lock test.
void LimpaCompetenciaDesbloqueadaSim(SimContexto &ctx, platform::Database &db);

// The same for the competence alone: the rows of later competences stay.
void LimpaSoCompetenciaSim(SimContexto &ctx, platform::Database &db);

// The clearing's two halves, for a run that clears inside a transaction of
// its own and removes the files only once it has committed: the lock test
// (refused as above) and the rows, joining the transaction open on the
// connection; then the competence's files of the output folder.
// mantidas: tables the rows step leaves alone (the caller clears them).
void LimpaHistoricoCompetenciaSim(SimContexto &ctx, platform::Database &db, const QSet<QString> &mantidas = {});
void ApagaArquivosCompetenciaSim(const SimContexto &ctx);

// Whether the per-governo clearing removes rows of the table for the
// context's governo type: false for a table only other governo types clear.
bool LimpezaAlcancaTabelaSim(const SimContexto &ctx, const QString &tabela);

// The lock test alone: true when the competence is locked for the governo.
bool CompetenciaBloqueadaSim(platform::Database &db, const SimContexto &ctx);

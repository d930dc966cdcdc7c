#pragma once
// The competence's generation mark of the per-governo SIM run: one
// SIM_ARQUIVOS row per competence and governo with CODARQ "000", ORDEM "N"
// while a run writes the competence and "S" once it is locked; and the run's
// tests on that mark, on the suite's closing rows of FERIADO and on later
// competences.
#include "SimPreparacao.h"

#include <functional>

namespace platform {
class Database;
}

enum class SimEstadoMarca { Livre, EmProcessamento, Bloqueada };

// State of the competence's mark row of the governo.
SimEstadoMarca SimLeMarca(platform::Database &db, const QString &competencia, int governo);

// Lock test. A locked competence stops the run; one in progress asks whether
// to take it over (Yes clears the competence and the governo's SIM_BC305 rows
// from it on; No stops). Returns the closing flag (true).
bool SimTestaBloqueio(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela);

// Month's history test: SIM_BA308 rows of the competence clear it.
void SimTestaHistoricoDoMes(platform::Database &db, const SimParametrosGeracao &p,
                            const SimLigacoesJanela &janela);

// Balance-closed test of a December run of the prefeitura's governo; clears
// fechamento (conference-only run) when the year's balance is not closed.
void SimTestaBalancoEncerrado(platform::Database &db, const SimParametrosGeracao &p, bool &fechamento);

// Month-closed test over the governos of the units the governo carries; Yes to
// generating for conference clears the competence and fechamento, No stops.
void SimTestaMesEncerrado(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela,
                          bool &fechamento);

// Later-competence test: register rows of the governo of a later competence
// (year, then month) stop the run.
void SimTestaCompetenciasPosteriores(platform::Database &db, const SimParametrosGeracao &p,
                                     const SimLigacoesJanela &janela);

// Another run took the competence's in-progress mark over (or it is gone):
// thrown by the holder check, after which the run stops with its message.
struct MarcaAssumidaSim {};

// The message of a run whose competence another run took over.
QString SimMensagemMarcaAssumida();

// The holder check of a run that marked the competence as dono: the
// in-progress mark must still name dono. Inside a transaction the mark row is
// also locked for the rest of it, so that a takeover waits for its commit and
// a takeover committed since the transaction began is seen. Throws
// MarcaAssumidaSim otherwise.
void SimConfereDonoDaMarca(platform::Database &db, const QString &competencia, int governo, const QString &dono);

// Writes the in-progress mark in one transaction, holding the governo's lock
// so that two workstations cannot both mark the competence; conflicts with
// other workstations are retried until the state is known; a governo without
// its GOVERNOS row is refused (VarneoError), as is its lock. Without assume it
// marks only a free competence; with assume it replaces another run's
// in-progress mark. A locked competence is never marked. Returns the state
// found (Livre when it was marked).
// The mark names its holder (dono, the run's own mark; empty for none).
SimEstadoMarca SimGravaMarcaEmProcessamento(platform::Database &db, const QString &competencia, int governo,
                                            bool assume = false, const QString &dono = {});

// Mark in progress of the run: a competence that another workstation marked or
// locked since the lock test gets the lock test's message or question.
void SimMarcaEmProcessamento(platform::Database &db, const SimParametrosGeracao &p,
                             const SimLigacoesJanela &janela);

// Removes the governo's in-progress mark of the competence (a lock stays).
void SimRemoveMarcaEmProcessamento(platform::Database &db, const QString &competencia, int governo);

// Replaces the in-progress mark by the lock in one transaction under the
// governo's lock. False when the competence was already locked. With a dono,
// only that holder's mark is replaced: MarcaAssumidaSim when another run holds
// it.
bool SimGravaBloqueio(platform::Database &db, const QString &competencia, int governo, const QString &dono = {});

// The lock question; Yes runs antesDoBloqueio (the delivery archive) and then
// locks the competence, so that a locked competence always has its archive: a
// failure or a cut before the lock leaves it in progress for the next run.
// False for No. A competence found locked already stops with the lock test's
// message.
bool SimBloqueiaCompetencia(platform::Database &db, const SimParametrosGeracao &p,
                            const std::function<void()> &antesDoBloqueio = {});

// The lock question's text for the competence.
QString SimPerguntaBloqueio(const QString &competencia);

// Deletes the governo's SIM_BC305 rows of the competence and later ones.
void SimApagaBalanceteDaCompetencia(platform::Database &db, const SimParametrosGeracao &p);

// --- The window before 2023 -------------------------------------------------
// Up to the 2021 exercise the mark is a FERIADO row of origin "1" (type 99,
// dated the competence's last day): "Sim Em Processamento", then "Sim para
// esta data já Gerado"; from 2022 the "000" row of SIM_ARQUIVOS without a
// governo. The bookkeeping's month-closed row (origin "2") is never touched.

// State of the competence's mark: the "000" row in every exercise (the history
// import writes one too) and, up to 2021, the FERIADO mark.
SimEstadoMarca SimLeMarcaAntiga(platform::Database &db, const QString &competencia, int exercicio);

// Whether the older window may not delete the competence's history: up to 2021
// the first type-99 FERIADO row of the month's last day decides by its
// situation (2 refuses, whatever its text) and the in-progress mark refuses
// too, a run may be under way; from 2022 the "000" row with ORDEM "S".
bool SimExclusaoRecusadaAntiga(platform::Database &db, const QString &competencia, int exercicio);

// Writes the in-progress mark (emProcessamento) or the lock in one transaction
// under a lock of the entity row, replacing the old mark; conflicts with other
// workstations are retried. A competence found locked is never marked again:
// false then.
bool SimGravaMarcaAntiga(platform::Database &db, const QString &competencia, int exercicio, bool emProcessamento);

// Removes the in-progress mark of the competence (a lock stays).
void SimRemoveMarcaAntiga(platform::Database &db, const QString &competencia, int exercicio);

// True when the bookkeeping program closed the competence's month.
bool SimMesEncerradoAntigo(platform::Database &db, const QString &competencia);

// The lock test of the run (step 12): a locked competence stops with its
// message; one in progress asks whether to take it over (Yes clears it and the
// SIM_BC305 rows from it on).
void SimTestaBloqueioAntigo(platform::Database &db, const SimParametrosGeracao &p, const SimLigacoesJanela &janela);

// Month-closed test (step 13): false (conference only) after Yes to generating
// for conference; No stops. True when the month is closed.
bool SimTestaMesEncerradoAntigo(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela);

// The lock question of the run; Yes runs antesDoBloqueio (the archive) and
// locks. False for No.
bool SimBloqueiaCompetenciaAntiga(platform::Database &db, const SimParametrosGeracao &p,
                                  const std::function<void()> &antesDoBloqueio = {});

// The lock message of a locked competence.
QString SimMensagemCompetenciaBloqueada();

// The close of a month read back from SIM files: the month's FERIADO mark rows
// of origin "1" give way to its locked row (dated 1 January, the month's last
// day as final date, its key from GEN_FERIADO_ID), and the governo's lock row
// ("000", "S") is added. Runs in the caller's transaction.
void SimGravaFechoImportado(platform::Database &db, const QString &competencia, int governo);

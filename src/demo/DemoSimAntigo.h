#pragma once
// The demo's databases for the SIM window before 2023: each is one entity's
// database of its exercise, as that window reads it (the entity numbers its
// commitments once; the câmara, which sends its own SIM there, has no works or
// payroll of its own in it, and up to 2009 no document at all), with a
// generated month of March.
#include <QString>

namespace platform {
class Database;
}

// The exercises the demo makes a database of its own for, besides 2022 (the
// former exercise of the history program and of the government accounts).
inline constexpr int ExerciciosSimAntigoDemo[] = {2019, 2009};

// The database file of an exercise under the demo's data folder: VARNEO<yyyy>.FDB.
QString ArquivoSimAntigoDemo(int exercicio);

// Fills a new database (schema::Content::WithDemoData) with the exercise's
// month of March as the older window delivers it; the exercise of the
// government accounts (2022) also gets what the bookkeeping leaves for them
// (its plan accounts, the year's entries and the plan balances).
void PreencheSimAntigoDemo(platform::Database &db, int exercicio);

// The budget units of the former exercise mapped onto the year's own (the
// demo keeps their codes), as the user records the former structure for the
// history program: each unit of the year's database under the same codes of
// exercicioAnterior.
void PreparaEstruturaAnteriorDemo(platform::Database &db, int exercicioAnterior);

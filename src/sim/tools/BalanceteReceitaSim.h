#pragma once
// "Balancete": the revenue balance comparison of a competence. For every
// organ, unit and classification of the year's SIM budget (SIM_RE201) it sums
// what the SIM history holds (receipts and annulments, side A) and what the
// accounting holds (RECEITA_ORC, its annulments and the bank movements of the
// deductions, side B), from the start of the exercise to the competence, into
// the shared work table SIM_BR. The table is emptied and refilled in one
// transaction, so other workstations read either the last run or this one.
#include <QDate>

namespace platform {
class Database;
}
class RegistroEscritoresSim;
struct SimContexto;

// Where side A comes from, by ModoBalanceteSim: 1 reads the tables that the
// outside audit program fills (SIM_TR, SIM_AT), any other value the SIM
// history (SIM_TR401, SIM_AT402). Mode 0 also shows the report, dated data
// (today when invalid); modes 1 and 2 leave SIM_BR to their caller.
// Database errors propagate and leave SIM_BR as it was.
void BalanceteReceitaSim(SimContexto &ctx, platform::Database &db, const QDate &data = {});

// Registers the command under its button's name ("Button35").
void RegistraBalanceteReceita(RegistroEscritoresSim &registro);

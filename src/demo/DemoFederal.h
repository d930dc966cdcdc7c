#pragma once
// The federal returns' and programs' share of the demo: the withholdings of
// the former exercise's payments that the DIRF of that calendar year declares,
// and the next exercise's empty database that the budget copy fills.
namespace platform {
class Database;
}

// The prefeitura's income tax withheld on its payments to companies (4.8 % on
// services, 1.2 % on goods and equipment), the social security withheld on its
// payments to self-employed persons (11 %) and the transport levy on one of
// them, each a deduction of its payment received in an extra-budget account of
// its own (the DIRF window's default codes 100070000 and 100030000, and
// 100000019), the payment's bank movement reduced by what it withheld. Run
// on a month made by the month generator; throws DatabaseError when the month
// has no such payments.
void PreparaRetencoesFederaisDemo(platform::Database &db);

// A new database of the demo municipality (its scripts run, nothing posted)
// turned into the exercise after the demo's, with the national classification
// lists: the budget copy's current database.
void PreparaExercicioSeguinteDemo(platform::Database &db, int exercicio);

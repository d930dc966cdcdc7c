#pragma once
// "Compara Rec" of the history adjustment window: twelve months of collected,
// annulled and net revenue of an exercise, the accounting against the SIM
// history, appended to the work table COMPARA (created when missing).
#include "platform/Currency.h"

#include <QString>
#include <vector>

namespace platform {
class Database;
}

// One row of COMPARA; the separator row has an empty month and no values.
struct LinhaComparaReceitaSim {
    QString competencia;   // MM-YYYY
    QString operacao;      // "Receita Arrecadada", "Receita Anulada", "Receita Líquida"
    Currency varneo;
    Currency sim;
    bool separador = false;
};

// The 48 rows of an exercise (each month: collected, annulled, net, separator).
// Collected: receipts of the month less their "X" deductions, against the SIM
// receipts of competence MMYYYY; annulled: annulments of the month less the
// month's "F" movements, against the SIM annulments of reference YYYYMM.
std::vector<LinhaComparaReceitaSim> ComparativoReceitaSim(platform::Database &db, int exercicio);

// Creates COMPARA when missing, appends the exercise's 48 rows in one
// transaction and shows "Ok".
void ComparaReceitaSim(platform::Database &db, int exercicio);

#pragma once
// The responsible-person rows of an e-Contas run (REG010): the ordering
// officer of each budget unit and the accountant who signs for the managing
// unit, and the run's default CPFs taken from them.
struct ContextoEcontas;

namespace platform {
class Database;
}

enum class VarianteResponsaveisEcontas {
    Periodo,           // inline in "Gera 2018": the unit's people of the period
    Anual,             // "OrdCont" of the annual balance: the exercise's people of every unit
    LeiOrcamentaria,   // the budget-law branch: the exercise's officers of every unit, the accountants of the
                       // run's unit (every unit when consolidated), under ComboBox1's code
    BalancoAntigo,     // the annual files before 2020: every officer's term as registered and every unit's
                       // accountants over the year, under "999"; one row per unit, person and start whatever
                       // the post, values cut to their columns, a refused row dropped, no gate and no defaults
};

// Writes the rows, logs the findings, ends the run with the error report or
// a message when a kind of person is missing, and leaves CpfOrdenadorPadrao
// and CpfContadorPadrao set (BalancoAntigo: the rows and findings only).
void ResponsaveisEcontas(ContextoEcontas &ctx, platform::Database &db, VarianteResponsaveisEcontas variante);

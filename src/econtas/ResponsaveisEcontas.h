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
    // Every variant but the annual files before 2020 reads the officers
    // whose term overlaps the period (begun by its last day, not ended
    // before its first); the variants other than the annual and budget-law
    // ones from 2018 read the accountants whose signature overlaps it alike.
    // Every variant cuts each value to its staging column.
    //
    // The layout of 2015-2017 (quadrimesters, 902, 903): the unit's officers
    // from the later of the term's start and the period's first day to the
    // earlier of its end and the last day; the unit's accountants over the
    // period's dates; addresses whole; a refused officer logged as
    // "Oredenador" (a duplicate key dropped).
    Quadrimestre2015,
    // Its budget law (901): every unit's officers in office from the term's
    // start to the period's last day, every accountant in office from his
    // start to that day; a refusal other than a key one logged under "REG010".
    LeiOrcamentaria2015,
    // The annual files before 2020 ("NBBalanco", "Balanco"): every officer's
    // term as registered (an open one to the year's end) and every unit's
    // accountants in office over the year, under "999"; one row per unit,
    // person and start whatever the post, a refused row dropped; no finding
    // for an empty selection, no gate and no defaults.
    BalancoAntigo,
    // The return on the old plan (quadrimesters, 902, 903): the officers of
    // the unit's budget units and its accountants, all over the period's
    // dates; addresses whole; a refused row dropped.
    QuadrimestrePlanoAntigo,
    // Its budget law (901): as LeiOrcamentaria2015, every budget unit's
    // officers, a unit without one a finding, the accountants numbered from 0
    // again, a refused row dropped.
    LeiOrcamentariaPlanoAntigo,
    // The public-sector plan's layout before 2015 (quadrimesters, 902, 903):
    // the unit's officers from the later of the term's start and the first
    // day to the earlier of its end and the last day; the unit's accountants
    // over the period's dates; addresses whole; no refused insert logged; the
    // findings shown in the report without ending the run.
    QuadrimestrePcasp,
    // Its budget law (901): as LeiOrcamentaria2015 with the officer's
    // district cut to 20; a refusal other than a key one logged under
    // "REG010" (officers) or "B. Receita Extra" (accountants).
    LeiOrcamentariaPcasp,
};

// Writes the rows, logs the findings, ends the run with the error report or
// a message when a kind of person is missing, and leaves CpfOrdenadorPadrao
// and CpfContadorPadrao set (BalancoAntigo: the rows and findings only).
void ResponsaveisEcontas(ContextoEcontas &ctx, platform::Database &db, VarianteResponsaveisEcontas variante);

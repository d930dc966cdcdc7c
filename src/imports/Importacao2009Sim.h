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
// compare by year, then month. repetida false: a competence registered
// already is neither asked about nor cleared.
void VerificaCompetencia2009Sim(platform::Database &db, const QString &competencia, bool repetida = true);

#include "imports/ImportacaoHistoricoSim.h"

#include <vector>

// The kinds of the 2009 layout of a competence (MMYYYY), each read by the
// 2009 writer's column table (a kind the 2009 run does not write by the
// writer of the layout its file has): no GOVERNO, TPENVIO only where the
// layout's rows carry it, the register rows of the 2009 register.
std::vector<TipoHistoricoSim> TiposHistorico2009Sim(platform::Database &db, const QString &competencia);

// The run's 66 steps over those kinds: a step of no kind shows its texts
// and advances the gauge of files.
std::vector<PassoHistoricoSim> OrdemPassos2009Sim(const std::vector<TipoHistoricoSim> &tipos);

// The run of the window's hidden "Importar 2009" (Imp2009Click) over the
// competence and folder of the context, RadioGroup1 "Orçamento" adding the
// budget registry rows. One transaction: the checks' deletions, the rows
// and the register rows; a refused row of a kind whose refusals are not
// passed over (RE, PA, BR, OS, IR, CR, AF) ends the run with the database's
// message naming file and line, a field that does not convert with its
// error, and either way nothing is changed. Ends with "Arquivos do Sim
// Importados com Sucesso! ".
void Importa2009Sim(ContextoHistoricoSim &ctx, platform::Database &db);

// The 60 kinds of the 2010 layout: OR..EP, GE, CB, XC, UG, OD by the older
// window's writers of the exercises before 2015, then the balances and
// revenue documents (BR, BD, RX, DX, TR, AT, TX, AX), the procurement kinds
// (LI and TL by their 2010 lines), the expense documents (LQ by its 2010
// line), the credits, agreements and works (OS by the older window's 25
// fields) and the payroll (AP by its 2010 line) and patrimony kinds, as the
// 2009 run reads them, a few fields read in other types. From the
// procurement kinds on no text is cut: one wider than its column ends the
// run naming file, line and field.
std::vector<TipoHistoricoSim> TiposHistorico2010Sim(platform::Database &db, const QString &competencia);

// The 2010 run's 66 steps: the 2009 run's order, the kinds given in their
// places (a step of no kind given shows its texts only).
std::vector<PassoHistoricoSim> OrdemPassos2010Sim(const std::vector<TipoHistoricoSim> &tipos,
                                                  const std::vector<PassoHistoricoSim> &passos2009);

// The run of the window's hidden "Importar 2010" (Imp2010Click). modo is
// RadioGroup1's item index: 0 "Mensal" asks before importing a registered
// competence again and clears it first; 1 and -1 import without asking;
// 2 imports the seven budget kinds under "00" and the year, after emptying
// the budget history when the user says so, and ends with "Sim Orçamento
// Importado com Sucesso!", showing "Arquivos do Sim" and "0/7" on Label3 and
// Label4 first. One transaction, as the 2009 run. Gauge1 runs over every
// line read, but in the payroll and patrimony steps over the lines taken.
void Importa2010Sim(ContextoHistoricoSim &ctx, platform::Database &db, int modo);

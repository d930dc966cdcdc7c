#pragma once
// "Gera 2015": the generator of the layout of 2015 to 2017 as a profile of
// the e-Contas generator (GeradorEcontas.h): its checks rule tables over the
// whole database, its clearing the unit's rows from the period on (periods
// compared as text), its lock test a row of FERIADO, its builder order a
// table, its header records (000, 010, 020) composed before the builders,
// its balancing entry a fixed row on the entry-row frame, its 100 lines
// renumbered after the header records (PerfilLinha100Antigo). 901 writes the budget law of the
// whole entity; 999 hands over to the annual balance ("NBBalanco").
//
// The header records are shared with the older layouts, which differ in:
// the header's USO_ORGAO (the organ's CNPJ or a blank), whose sources the
// 020 records take (the unit's or every unit's) and whether reading the 020
// lines back moves the run's counter.
#include "econtas/GeradorEcontas.h"
#include "econtas/LancamentosEcontas.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class Database;
}

struct ContextoEcontas;
struct PerfilLinha;

// --- The header records -----------------------------------------------------------

// The CNPJ (ORGCNPJ) of the first organ linked to the run's managing unit,
// in a consolidated run too; empty for none.
QString CnpjOrgaoDaUnidadeEcontas(const ContextoEcontas &ctx, platform::Database &db);

// The lines of the period's 010 rows, in their numbers' order, appended to
// LinhasArquivo.
void LinhasResponsaveisEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);

// Whose sources the 020 records take.
enum class FontesRecursoDe {
    Unidade,   // the budget units linked to the run's managing unit (every linked one when consolidated)
    Todas,     // every budget unit (the budget law)
};

// The 020 records of the period: one row per budget-unit court code and
// source among the revenue forecasts' and then the appropriations' sources,
// each numbered by the run's counter (advanced before its insert, a refused
// insert skipped), then their lines appended to LinhasArquivo. With
// segueSequencia the counter ends at the number of the last line read.
void FontesRecursoEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &periodo, FontesRecursoDe de,
                          bool segueSequencia);

// --- The entries ------------------------------------------------------------------

// The balancing entry: one fixed row on the entry-row frame, the excess of
// ContaEquilibrio's side in ValorTexto's amount, dated DataFinal, on the
// organ code of the run's managing unit's first row.
DescricaoConstrutorEcontas EquilibrioFinanceiroEcontas();

// The totals of the unit's entries of every period kept (all units when
// consolidated), the balancing account and side, and the balancing entry
// for a difference other than zero.
void EquilibraDebitosCreditosEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);

// --- The run ----------------------------------------------------------------------

// The checks of the run by their place: over the whole database before the
// creditors' repair, the creditors after it, the classifications after the
// clearing.
const std::vector<VerificacaoEcontas> &VerificacoesRegistroGera2015();
const std::vector<VerificacaoEcontas> &VerificacoesOrcamentoGera2015();

// The builders after the header records (the first three in 401 only).
const std::vector<PassoOrdemEcontas> &OrdemConstrutoresGera2015();
QStringList BotoesGera2015(int exercicio, const QString &periodo);

// The lock test of a quadrimester: a type-98 row of FERIADO on the last day
// of the period's last month (of the unit unless consolidated) with
// FERSITUACAO 2 ends the run with its message.
void TestaBloqueioGera2015(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);

// The budget-law branch (901): the whole entity's file; always ends with a
// message or the error report and a silent abort.
void LeiOrcamentariaGera2015(ContextoEcontas &ctx, platform::Database &db);

const PerfilGeradorEcontas &PerfilGera2015Econtas();

// The run ("Gera 2015", Button6Click).
void Gera2015Econtas(ContextoEcontas &ctx, platform::Database &db);

// Registers "Gera 2015".
void RegistraGera2015Econtas();

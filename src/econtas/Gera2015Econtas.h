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
#include "econtas/LoaEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/ResponsaveisEcontas.h"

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

// The condition (" AND ...", parameter :UG) of the REG020 rows of the budget
// units linked to a managing unit: their court codes as the 020 records
// write them.
QString FiltroFontesDaUnidadeEcontas();

// Whose sources the 020 records take.
enum class FontesRecursoDe {
    Unidade,   // the budget units linked to the run's managing unit (every linked one when consolidated)
    Todas,     // every budget unit (the budget law)
};

// The 020 records of the period: one row per budget-unit court code and
// source among the revenue forecasts' and then the appropriations' sources,
// each numbered by the run's counter (advanced before its insert, a refused
// insert skipped), then their lines appended to LinhasArquivo (of the
// unit's budget units only: other units' rows of the period may stay staged
// for the annual balance). With
// segueSequencia the counter ends at the number of the last line read; with
// devolveRecusado a refused insert gives its number back.
void FontesRecursoEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &periodo, FontesRecursoDe de,
                          bool segueSequencia, bool devolveRecusado = false);

// --- The entries ------------------------------------------------------------------

// What a layout's balancing entry books: its event and standard history, the
// account when the debits are not below the credits (a credit) and when they
// are (a debit), its date and its number (AvancoPrimeiro: the counter moves
// on just before the insert and stays at the entry's number; NumeroPrimeiro:
// the entry takes the counter, which ends one past it).
struct RegraEquilibrioEcontas {
    QString evento;
    QString historico;
    QString contaCredito;
    QString contaDebito;
    bool naDataInicial = false;   // the period's first day, else its last
    NumeracaoEcontas numeracao = NumeracaoEcontas::AvancoPrimeiro;
};
inline const RegraEquilibrioEcontas Equilibrio2015Econtas{QStringLiteral("9000"), QStringLiteral("90001"),
                                                          QStringLiteral("23711020000"), QStringLiteral("23711030000"),
                                                          false, NumeracaoEcontas::AvancoPrimeiro};

// The balancing entry: one fixed row on the entry-row frame, the excess of
// ContaEquilibrio's side in ValorTexto's amount, on the organ code of the
// run's managing unit's first row.
DescricaoConstrutorEcontas EquilibrioFinanceiroEcontas(const RegraEquilibrioEcontas &regra = Equilibrio2015Econtas);

// The totals of the unit's entries of every period kept (all units when
// consolidated), the balancing account and side, and the balancing entry
// for a difference other than zero.
void EquilibraDebitosCreditosEcontas(ContextoEcontas &ctx, platform::Database &db, const QString &periodo);
// The same by a layout's rule.
void EquilibraPelaRegraEcontas(ContextoEcontas &ctx, platform::Database &db, const RegraEquilibrioEcontas &regra);

// --- The run ----------------------------------------------------------------------

// The liquidations up to the period's end without a sub-element, whatever
// their commitment (the layouts before 2018).
const VerificacaoEcontas &VerificacaoLiquidacoesAntigasEcontas();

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

// The budget-law branch (901) of the layouts before 2018: the whole entity's
// file; always ends with a message or the error report and a silent abort.
// What a layout's branch varies: its header's columns and line, its persons,
// its entry rows, the statements run on them, the order and closing of their
// lines, the number the entries start from (-1: on from the sources'), the
// trailer's number (one above the counter's) and the file's name.
struct PerfilLeiOrcamentariaAntiga {
    CamposCabecalhoEcontas cabecalho;
    const PerfilLinha *linha000 = nullptr;
    VarianteResponsaveisEcontas responsaveis = VarianteResponsaveisEcontas::LeiOrcamentaria2015;
    LayoutLeiOrcamentaria layout = LayoutLeiOrcamentaria::Layout2015;
    int inicioLancamentos = -1;
    QStringList correcoes;
    QString ordemLinhas;
    FechamentoLinha100Antigo fechamento = FechamentoLinha100Antigo::Classe132;
    bool trailerAvanca = false;
    std::function<QString(const ContextoEcontas &)> arquivo;
};
const PerfilLeiOrcamentariaAntiga &PerfilLeiOrcamentaria2015();
void LeiOrcamentariaAntigaEcontas(ContextoEcontas &ctx, platform::Database &db, const PerfilLeiOrcamentariaAntiga &perfil);
void LeiOrcamentariaGera2015(ContextoEcontas &ctx, platform::Database &db);

const PerfilGeradorEcontas &PerfilGera2015Econtas();

// The run ("Gera 2015", Button6Click).
void Gera2015Econtas(ContextoEcontas &ctx, platform::Database &db);

// Registers "Gera 2015".
void RegistraGera2015Econtas();

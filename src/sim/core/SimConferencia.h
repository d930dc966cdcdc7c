#pragma once
// The conference report of a SIM competence: page 1 lists the register rows
// of SIM_ARQUIVOS (lines and totals, SIM side beside the accounting side),
// page 2 compares the SIM revenue balance (work table SIM_BR) with the
// accounting one.
#include "platform/Report.h"

#include <QDate>
#include <QString>

namespace platform {
class Database;
}

struct DadosConferenciaSim {
    int arquivosPresentes = 0;   // LICF
    QString entidade;            // ENTNOME
    QString municipio;           // MUNICIPIO
    QDate data;                  // the header's date
    bool porGoverno = true;      // per-governo window: its footer, no ORDEM label
    // ARQUIVO, NOME, ORDEM, LINHAS, SOMATORIO, SOMAVARNEO per register row.
    platform::report::Rows arquivos;
    // BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA, BR_DESCRICAO,
    // BR_ARECADADO_MES, BR_ANULACAO_MES, BR_ARRECADADO_ATE_MES,
    // BR_ANULACAO_ATE_MES, BR_PREVISAO per revenue rubric.
    platform::report::Rows balancete;
};

// "#,##0" in the Brazilian form: 1.234.
QString FormataContagemSim(int n);
// "15 de Março de 2023".
QString DataPorExtensoSim(const QDate &data);
// Characters 4 to 11 of a register row's ORDEM ("600Empenhado" -> "Empenhad").
QString RotuloOrdemSim(const QString &ordem);

// The revenue balance comparison on its own (A4 landscape): an optional
// entity line centred, the municipality and date, the title and the column
// headings on every page; one line per SIM_BR row with the eleven columns; a
// total line; the footer text and the page number.
struct PaginaBalanceteReceitaSim {
    QString entidade;   // none when empty
    QString municipio;
    QDate data;
    QString titulo;
    QString rodape;
    // The columns of DadosConferenciaSim::balancete.
    platform::report::Rows linhas;
};
platform::report::Report RelatorioBalanceteReceitaSim(const PaginaBalanceteReceitaSim &pagina);

// Both pages filled.
platform::report::PreparedReport PreparaConferenciaSim(const DadosConferenciaSim &dados);

// The run's register rows of the competence (and governo, when given) other
// than "000", ordered by BLOCO (then ORDEM).
platform::report::Rows ArquivosConferenciaSim(platform::Database &db, const QString &competencia,
                                              std::optional<int> governo);
// SIM_BR ordered by rubric; no rows when the table does not exist.
platform::report::Rows BalanceteConferenciaSim(platform::Database &db);
// Register rows of the competence whose CODARQ is above "100" (text) and not
// "000"; of the governo, or of every governo when governo is empty.
int ContaArquivosPresentesSim(platform::Database &db, const QString &competencia, std::optional<int> governo);

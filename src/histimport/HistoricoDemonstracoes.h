#pragma once
// The accounting statements of a former exercise kept per budget unit: the
// source's ledger procedures compute one unit's statement for the whole
// exercise into their work tables, and each work table is copied into its
// history table under the exercise and the unit's codes in the current
// exercise. A statement is a row of a table: its calls and its copies.
#include "histimport/ImportaDados.h"

#include <QString>
#include <vector>

namespace histimport {

// The arguments a procedure takes, in order: the period's (1 January, 31
// December, 0, organ, unit) or the trial balance's (31 December, 0, organ,
// unit, 2, 0).
enum class ArgumentosChamada { Periodo, Balancete };

// A procedure of the source called per budget unit, in the form the source
// declares it (selectable: opened and read; executable: executed).
struct ChamadaDemonstracao {
    QString procedimento;
    ArgumentosChamada argumentos;
    // The exercises up to 2017 call the name followed by "_2017".
    bool variante2017 = false;

    QString nome(int exercicio) const;
};

// A work table copied into a history table by the columns both have, then
// EXERCICIO, ORGAO and UNIDADE.
struct CopiaDemonstracao {
    QString trabalho;
    QString historico;
    // Columns read through an expression of the work row instead of as they are.
    std::vector<std::pair<QString, QString>> expressoes;
    // A row the history table refuses: shown as this text followed by the
    // row's column below, and passed over. Without a text it ends the run.
    QString erro;
    QString colunaErro;
};

struct DemonstracaoHistorico {
    QString rotina;
    std::vector<ChamadaDemonstracao> chamadas;   // all called before the first copy
    std::vector<CopiaDemonstracao> copias;
};

// The three statements, in the order a complete run imports them.
const std::vector<DemonstracaoHistorico> &DemonstracoesHistorico();

// One statement: the exercise's rows deleted (with a unit filter only those
// under that unit's current codes), then per source budget unit the calls and
// the copies. A unit without a mapping in RPUNIDADE gets empty codes.
void ImportaDemonstracao(ContextoImportacao &contexto, const DemonstracaoHistorico &demonstracao);

void brenvik_balancete_financeiro(ContextoImportacao &contexto);
void brenvik_fluxo_caixa(ContextoImportacao &contexto);
void importa_balancete_contabil(ContextoImportacao &contexto);

}

#pragma once
// The unpaid commitments of 2008: the twelve months of the 2008 SIM expense
// documents (commitments, liquidations and payments with their reversals and
// annulments) netted per commitment, and every commitment with an unpaid
// balance written to RPEMPENHO with its balance rows in RPEMPENHOSALDO; the
// creditors and natures it names are added where missing. Plain code over a
// context; the window only shows its progress.
#include "imports/EstruturaAnterior.h"

#include <QString>

namespace platform {
class Database;
}

namespace imports {

struct ContextoRestos {
    platform::Database &db;
    QString pasta;   // the folder of the .DCD files
    ProgressoEstrutura *progresso = nullptr;
};

// "Importar": both passes in one transaction; a refused statement, a field
// that is not what its kind says or a commitment date that is no date ends the
// run with nothing changed. A second run adds only the commitments missing.
// The success message at the end.
void ImportaRestos(ContextoRestos &contexto);

}

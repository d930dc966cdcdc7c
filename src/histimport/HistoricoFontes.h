#pragma once
// The fund-source history from the source database: revenue per source
// complement and month, and the circulating balance per fund source carried
// into the current budget units. Both tables are replaced whole by each run.
#include "histimport/ImportaDados.h"

#include <QString>
#include <vector>

namespace histimport {

// An account prefix of the circulating balance's movement and whether its
// entries count (the longest prefix decides; an account of no prefix does not).
struct PrefixoConta {
    QString prefixo;
    bool conta;
};
const std::vector<PrefixoConta> &PrefixosFonteCirculante();

void ImportaComplementoFonte(ContextoImportacao &contexto);
// A source unit with rows and no mapping in RPUNIDADE: the message, then the run ends silently.
// With a unit filter only the rows under that unit's current codes are replaced.
void ImportaFonteCirculante(ContextoImportacao &contexto);

}

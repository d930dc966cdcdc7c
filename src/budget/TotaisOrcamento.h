#pragma once
// The totals that the budget entry keeps: a forecast's amount is the sum of
// its rows by fund source, an appropriation's amount the sum of its rows by
// fund source. Each routine runs after every save and delete of such a row.
#include "platform/Currency.h"

#include <QString>

namespace platform {
class Database;
}

namespace budget {

// ORCPREVISAO of every forecast of the classification := the sum of PREVALOR
// of all its rows by source, of every unit (after a save and after a delete
// alike). Returns the sum.
Currency AtualizaPrevisaoReceita(platform::Database &db, const QString &natureza);

// DOTVALOR of every appropriation of the P.A. and element := the sum of
// DPFVALOR of their rows by source (0 when none). Returns the sum.
Currency AtualizaValorDotacao(platform::Database &db, const QString &numIdent, const QString &elemento);

}

#pragma once
// What the demo month lacks for the court returns of its period (SIAI's and
// SICAP's bimester, SAGRES's month, SIGER's exercise): the managing units'
// court codes, the extra-budget accounts' court chart, the budget laws, a
// change of manager, the remains to pay's reversals and withholding, the
// personnel natures' group and the education fund's FUNDEB of the bimester's
// second month.
#include <QString>

struct GeradorMesSim;

namespace platform {
class Database;
}

// Fills a database the month generator filled with g.
void PreparaTribunaisDemo(platform::Database &db, const GeradorMesSim &g);

// Writes the list of the assets disposed of that the SIGER window's "BP" tool
// reads (BAIXA.txt in its import folder) and returns its path.
QString EscreveBaixaSigerDemo();

#pragma once
// What the demo month lacks for the court returns of its period (SIAI's and
// SICAP's bimester, SAGRES's month, SIGER's exercise): the managing units'
// court codes, the extra-budget accounts' court chart, the budget laws.
struct GeradorMesSim;

namespace platform {
class Database;
}

// Fills a database the month generator filled with g.
void PreparaTribunaisDemo(platform::Database &db, const GeradorMesSim &g);

#pragma once
// A generated month of the demo municipality: registries, the year's budget
// with its yearly submission staged, the earlier months' closing and the
// month's documents of every kind the per-governo monthly run reads, consistent
// with each other. Used by the demo database, the month command and the
// benchmark.
#include "sim/core/SimContexto.h"

#include <QString>

namespace platform {
class Database;
}

struct GeradorMesSim {
    int documentos = 20;   // N: commitments of the month; liquidations, payments, invoices, items,
                           // receipts and bank movements scale with it
    int exercicio = 2023;
    int mes = 3;           // a month after January
    int governo = 1;       // the demo's prefeitura
    // The month as the window before 2023 reads one entity's database: the
    // entity numbers its commitments once, whatever their governo, and the
    // câmara, which sends its own SIM there, has no works or payroll of its
    // own in it. Otherwise each governo numbers its commitments from 1 (the
    // câmara's collide with the prefeitura's) and has its works and payroll.
    // Up to 2009 that database holds no document of the câmara at all.
    bool entidadeUnica = false;
};

// Fills a database created with schema::Content::WithDemoData: registries, the year's budget (its yearly
// submission staged), the earlier months' closing where the run needs it, and the month's documents.
void GeraMesSim(platform::Database &db, const GeradorMesSim &g);

// The per-governo run's context for that month and governo of the demo municipality.
SimContexto ContextoMesSim(platform::Database &db, const GeradorMesSim &g, const QString &pastaSaida);

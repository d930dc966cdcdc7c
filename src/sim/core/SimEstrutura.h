#pragma once
// Schema additions of the per-governo SIM run on an older database of the
// suite, and the data repairs the run makes before its writers.
//
// Each schema step first reads the system tables and runs its statement only
// when the database lacks what it adds (a column, a type, a constraint), in a
// transaction of its own; a statement the database refuses is rolled back and
// skipped without a message. No column holding data is dropped: a column
// whose type the newer layouts change is altered in place, and never to a
// type narrower than it has.
#include "SimPreparacao.h"

#include <QStringList>

namespace platform {
class Database;
}

struct SimResultadoEstrutura {
    QStringList executados;   // statements the database took
    QStringList recusados;    // statements refused (rolled back)
    QStringList mantidos;     // columns left as they are instead of being narrowed
};

// The schema additions; nothing at all when primeiraGeracao is not set.
SimResultadoEstrutura SimAdicoesEstrutura(platform::Database &db, bool primeiraGeracao);

// The statements of the run of the window before 2023, every run, each only
// when the database lacks what it adds: parte 1 before its checks, parte 2
// after the revenue repair.
SimResultadoEstrutura SimAdicoesEstruturaAntiga(platform::Database &db, int parte);
// The window before 2023, prefeitura: every history row of the units that
// send their own SIM, of every competence, from the tables they send apart.
void SimApagaHistoricoUnidadesIndividuais(platform::Database &db);
// The previous year's remains-to-pay extra-budget account, when missing.
void SimCriaContaRestosAPagar(platform::Database &db, const SimParametrosGeracao &p);

// Every run: SIM_BC305 rows of governo 0 and SIM_MF705 rows without governo.
void SimApagaLinhasOrfas(platform::Database &db);
// Organ and unit of every revenue receipt from its budget row (not for the câmara).
void SimCorrigeOrgaoUnidadeReceitas(platform::Database &db, const SimParametrosGeracao &p);
// The governo that carries each budget unit (UNDSIMINDIVIDUAL), on all units.
void SimCorrigeCarregadorUnidades(platform::Database &db, const SimParametrosGeracao &p);
// "000" for the empty complement codes of the revenue budget history.
void SimCorrigeComplementoReceitaOrcamento(platform::Database &db);
// Names of the five fixed extra-budget accounts.
void SimCorrigeNomesContasExtra(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela);

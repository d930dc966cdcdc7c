// The trial-balance history's floor for the history program's measure on the
// demo: per unit the ledger procedures' two calls, the work rows read and one
// prepared insert per history row.
#include "BenchDemoEntregas.h"

// The benchmark's floor without its program.
#define main principalBenchHistoricoDemonstracoes
#include "BenchHistoricoDemonstracoes.cpp"
#undef main

namespace bench::demo {

double pisoBalanceteContabil(platform::Database &destino, platform::Database &fonte)
{
    return double(piso(destino, fonte)) / 1000.0;
}

}

// The history program's "Todos" from the demo's former exercise into the demo
// year against the floors of the history balances' benchmark (the source rows
// the step reads and one prepared insert per history row it wrote) and of the
// trial-balance history's.
#include "BenchDemoEntregas.h"
#include "histimport/ImportaDados.h"

// The benchmark's floor without its program.
#define main principalBenchHistoricoSaldos
#include "BenchHistoricoSaldos.cpp"
#undef main

namespace bench::demo {

TempoEntrega medeHistorico(const QString &atual, const QString &anterior, const QString &)
{
    TempoEntrega t{u"Brenvik (históricos)"_s, u"exercício de 2022"_s, 0, 0, {}};
    platform::Database destino(u"bench_demo_historico"_s);
    abreBanco(destino, atual);
    platform::Database origem(u"bench_demo_historico_anterior"_s);
    abreBanco(origem, anterior);
    bench::RespostasSim respostas;
    // The window as the walk leaves it: the exercise 2022, the file picked, "Todos".
    const histimport::ContextoPrincipal principal = histimport::LeContextoPrincipal(destino);
    histimport::ContextoImportacao c{u"2022"_s, anterior, QString(), u"Todos"_s, principal, destino, origem, nullptr};
    QElapsedTimer relogio;
    relogio.start();
    if (!platform::runHandler([&] { histimport::Importar(c); }))
        t.falha = respostas.mensagens.join(u"; "_s);
    t.run = segundos(relogio);
    // The balances step's floor and the trial balance's; the financial and
    // cash-flow statements have no floor of their own.
    t.piso = double(piso(destino, origem, escritas(destino))) / 1000.0 + pisoBalanceteContabil(destino, origem);
    return t;
}

}

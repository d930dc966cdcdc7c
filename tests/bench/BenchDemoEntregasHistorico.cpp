// The history program's "Todos" from the demo's former exercise into the demo
// year against the history balances' benchmark's floor: the source rows the
// step reads and one prepared insert per history row it wrote.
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
    t.piso = double(piso(destino, origem, escritas(destino))) / 1000.0;
    return t;
}

}

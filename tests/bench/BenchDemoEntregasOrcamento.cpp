// The budget copy from the demo year into the empty next exercise against the
// budget copy's benchmark's floor: the steps' source rows and the run's sums
// read, one prepared insert per row of the four budget tables.
#include "BenchDemoEntregas.h"

// The benchmark's floor without its program.
#define main principalBenchCopiaOrcamento
#include "BenchCopiaOrcamento.cpp"
#undef main

namespace bench::demo {

TempoEntrega medeCopiaOrcamento(const QString &atual, const QString &anterior, const QString &)
{
    TempoEntrega t{u"Cópia do orçamento"_s, u"2023 para 2024"_s, 0, 0, {}};
    platform::Database destino(u"bench_demo_copia"_s);
    abreBanco(destino, atual);
    platform::Database origem(u"bench_demo_copia_anterior"_s);
    RespostasNao respostas;
    // "Importar" with the window's options as they open.
    imports::ContextoCopia c(destino, origem);
    QElapsedTimer relogio;
    relogio.start();
    if (!platform::runHandler([&] {
            imports::ConectaBancoAnterior(origem, destino, anterior);
            imports::ImportarOrcamento(c);
        }))
        t.falha = respostas.mensagens.join(u"; "_s);
    t.run = segundos(relogio);
    t.piso = double(piso(destino, origem)) / 1000.0;
    return t;
}

}

// "Gerar PCG" of the demo's former exercise against the government accounts'
// benchmark's floor: the sources scanned, the staged rows copied and their
// lines written.
#include "BenchDemoEntregas.h"
#include "sim/core/SimAntigo.h"

// The benchmark's floor without its program.
#define main principalBenchContasGoverno
#include "BenchContasGoverno.cpp"
#undef main

namespace bench::demo {

TempoEntrega medeContasGoverno(const QString &banco, int exercicio, const QString &pasta)
{
    TempoEntrega t{u"PCG"_s, u"exercício de %1"_s.arg(exercicio), 0, 0, {}};
    platform::Database db(u"bench_demo_pcg"_s);
    abreBanco(db, banco);
    for (const char *tabela : Staging)
        db.execSchema(u"CREATE TABLE PISO_%1 (%2)"_s.arg(QString::fromLatin1(tabela),
                                                        bench::definicaoColunas(db, QString::fromLatin1(tabela))));
    // The older window's context, as TSIM loads it for the exercise.
    SimContexto ctx;
    CarregaContextoAntigo(ctx, db);
    ctx.Exercicio = exercicio;
    ctx.PastaSaida = QDir(pasta).filePath(u"pcg"_s);
    const QString pastaPiso = QDir(pasta).filePath(u"piso"_s);
    QDir().mkpath(pastaPiso);
    bench::RespostasSim respostas;
    QElapsedTimer relogio;
    relogio.start();
    if (!platform::runHandler([&] { GeraContasGovernoSim(ctx, db); }))
        t.falha = respostas.mensagens.join(u"; "_s);
    t.run = bench::segundos(relogio);
    t.piso = double(piso(db, pastaPiso)) / 1000.0;
    return t;
}

}

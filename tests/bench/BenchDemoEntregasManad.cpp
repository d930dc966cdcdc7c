// The MANAD of the demo month against the MANAD benchmark's floor: every row
// of the columns its sources read and a file of as many lines.
#include "BenchDemoEntregas.h"

// The benchmark's floor without its program.
#define main principalBenchManad
#include "BenchManad.cpp"
#undef main

namespace bench::demo {

TempoEntrega medeManad(const QString &banco, const QString &pasta)
{
    TempoEntrega t{u"MANAD"_s, u"03/2023 a 03/2023"_s, 0, 0, {}};
    platform::Database db(u"bench_demo_manad"_s);
    abreBanco(db, banco);
    // As the demo's walk fills the window: the fictional municipality's code,
    // March alone, from the SIM history.
    federal::ContextoManad ctx;
    ctx.CodigoMunicipio = u"2399901"_s;
    ctx.BaseSim = true;
    ctx.CompetenciaInicial = u"032023"_s;
    ctx.CompetenciaFinal = u"032023"_s;
    ctx.Exercicio = 2023;
    ctx.CodigoExercicio = 2023 * 100;
    ctx.PastaSaida = QDir(pasta).filePath(u"manad"_s);
    QDir().mkpath(ctx.PastaSaida);
    QElapsedTimer relogio;
    relogio.start();
    try {
        federal::GeraManad(ctx, db);
    } catch (const std::exception &e) {
        t.falha = QString::fromUtf8(e.what());
    }
    t.run = segundos(relogio);
    const QString arquivo = QDir(ctx.PastaSaida).filePath(u"MANAD.TXT"_s);
    if (t.falha.isEmpty())
        t.piso = double(piso(db, tabelasPiso(true), QDir(pasta).filePath(u"PISO-MANAD.TXT"_s),
                                  leLinhas(arquivo)))
                 / 1000.0;
    return t;
}

}

// The SIM months of the demo, measured as the monthly run's benchmark measures
// a month: its run on the copy, then its floor on the rows the run staged.
#include "BenchDemoEntregas.h"

// The benchmark's measure and floor without its program.
#define main principalBenchGeracaoSim
#include "BenchGeracaoSim.cpp"
#undef main

namespace bench::demo {

TempoEntrega medeSim(const QString &original, const QString &copia, int exercicio, const QString &pasta)
{
    Opcoes o;
    o.n = GeradorMesSim{}.documentos;
    o.antiga = exercicio < 2023 ? exercicio : 0;
    const Medida m = mede(o, original, copia, pasta, QStringLiteral("bench_demo_sim%1").arg(exercicio));
    TempoEntrega t;
    t.entrega = exercicio == 2009 ? QStringLiteral("SIM de 2009")
                : exercicio < 2023 ? QStringLiteral("SIM antes de 2023")
                                   : QStringLiteral("SIM");
    t.periodo = QStringLiteral("março de %1").arg(exercicio);
    t.run = m.run;
    t.piso = m.chao.total();
    if (m.fim != SimFimGeracao::Bloqueada)
        t.falha = nomeFim(m.fim) + QStringLiteral(": ") + m.achados.join(QStringLiteral("; "));
    return t;
}

}

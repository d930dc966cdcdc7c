// The DIRF of the demo's former exercise against the DIRF benchmark's floor:
// the run's grouped sums read and its two files written.
#include "BenchDemoEntregas.h"

// The benchmark's floor without its program.
#define main principalBenchDirf
#include "BenchDirf.cpp"
#undef main

namespace bench::demo {

TempoEntrega medeDirf(const QString &banco, int exercicio, const QString &pasta)
{
    TempoEntrega t{u"DIRF"_s, u"ano-calendário %1"_s.arg(exercicio), 0, 0, {}};
    platform::Database db(u"bench_demo_dirf"_s);
    abreBanco(db, banco);
    // The window as the demo's walk leaves it: its lists as they open, the
    // accountant responsible, the threshold 500.
    federal::ContextoDirf ctx;
    ctx.AnoCalendario = exercicio;
    ctx.PastaSaida = QDir(pasta).filePath(u"dirf"_s);
    QDir().mkpath(ctx.PastaSaida);
    ctx.LimiteTexto = u"500"_s;
    ctx.ContasIrrf = u"100070000"_s;
    ctx.ClassificacoesIrrf = u"111204310100000-111204310101000-111204310200000-111204310201000"_s;
    ctx.ContaSest = u"100000019"_s;
    ctx.ContasPrevidencia = u"100030000 100040000"_s;
    ctx.CpfResponsavel = u"12345671130"_s;
    ctx.NomeResponsavel = u"Joaquim Pereira Lopes"_s;
    {
        platform::Query q = db.query(u"SELECT FIRST 1 ENTCNPJ, ENTNOME FROM ENTIDADE ORDER BY ENTCOD"_s);
        q.exec();
        if (q.next()) {
            ctx.CnpjEntidade = q.text(u"ENTCNPJ"_s);
            ctx.NomeEntidade = q.text(u"ENTNOME"_s);
        }
    }
    federal::ResultadoDirf r;
    QElapsedTimer relogio;
    relogio.start();
    try {
        r = federal::GeraDirf(ctx, db);
    } catch (const std::exception &e) {
        t.falha = QString::fromUtf8(e.what());
    }
    t.run = segundos(relogio);
    const QString pastaPiso = QDir(pasta).filePath(u"piso-dirf"_s);
    QDir().mkpath(pastaPiso);
    t.piso = double(piso(db, r, pastaPiso, 3)) / 1000.0;
    return t;
}

}

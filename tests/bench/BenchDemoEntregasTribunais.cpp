// The courts' exports of the demo year, measured as the court exports'
// benchmark measures each: its run on the copy, then its floor on the rows it
// read and staged.
#include "BenchDemoEntregas.h"

// The benchmark's exports, measure and floor without its program.
#define main principalBenchExportacoes
#include "BenchExportacoes.cpp"
#undef main

namespace bench::demo {

std::vector<TempoEntrega> medeTribunais(const QString &banco, const QString &pasta)
{
    // The periods of the README's walks (those the exports' benchmark runs).
    const std::map<QString, QString> periodos{{u"SIAI"_s, u"2º bimestre de 2023"_s},
                                              {u"SICAP"_s, u"2º bimestre de 2023"_s},
                                              {u"SAGRES"_s, u"março de 2023"_s},
                                              {u"SIGER"_s, u"exercício de 2023"_s}};
    std::vector<TempoEntrega> tempos;
    platform::Database db(u"bench_demo_tribunais"_s);
    abreBanco(db, banco);
    for (const Exportacao &e : exportacoes()) {
        const auto periodo = periodos.find(e.nome);
        if (periodo == periodos.end())
            continue;
        const Medida m = mede(db, e, QDir(pasta).filePath(e.nome));
        tempos.push_back({e.nome, periodo->second, m.run, m.chao.total(), m.falha});
    }
    return tempos;
}

}

// The e-Contas of the demo's March for the prefeitura's unit against the
// e-Contas benchmark's floor: each builder the run clicks against its own
// floor (its documents read with what it joins, its entry rows inserted), and
// the staged rows read in the file's order and written as lines.
#include "BenchDemoEntregas.h"
#include "econtas/Fecontas.h"

// The benchmark's floors without its program.
#define main principalBenchEcontas
#include "BenchEcontas.cpp"
#undef main

using namespace Qt::StringLiterals;

namespace bench::demo {

TempoEntrega medeEcontas(const QString &banco, const QString &pasta)
{
    TempoEntrega t{u"e-Contas"_s, u"março de 2023, UG 1"_s, 0, 0, {}};
    platform::Database db(u"bench_demo_econtas"_s);
    abreBanco(db, banco);
    RegistraModuloEcontas();
    // The window of governo 1 as the README's walk leaves it: "103 - Março",
    // unit 1, "Gerar", Yes to the questions.
    ContextoEcontas ctx;
    IniciaContextoEcontas(ctx, db, u"1"_s);
    EscolheMes(ctx, db, 2);
    MudaCodigoUnidade(ctx, db, u"1"_s);
    SaiCodigoUnidade(ctx);
    ctx.controles.pasta = QDir(pasta).filePath(u"econtas"_s);
    QDir().mkpath(ctx.controles.pasta);
    const QStringList clicados = BotoesGera2018(ctx.controles.exercicio, ctx.controles.periodoMensal.left(3));
    bench::RespostasSim respostas;
    QElapsedTimer relogio;
    relogio.start();
    if (!platform::runHandler([&] { GerarEcontas(ctx, db); }))
        t.falha = respostas.mensagens.join(u"; "_s);
    t.run = segundos(relogio);
    if (const int achados = db.scalar(u"SELECT COUNT(*) FROM SIM_ERROS"_s).toInt(); achados > 0 && t.falha.isEmpty())
        t.falha = u"%1 achados"_s.arg(achados);

    // Each builder the run clicked against its floor, over the run's period.
    for (const auto &[botao, linhasPorDocumento] : ConstrutoresMedidos()) {
        if (!clicados.contains(botao))
            continue;
        int linhas = 0;
        t.piso += pisoConstrutor(db, ConstrutorEcontas(botao), linhasPorDocumento, linhas, ctx);
    }
    const QString pastaPiso = QDir(pasta).filePath(u"piso"_s);
    QDir().mkpath(pastaPiso);
    t.piso += pisoEscrita(db, u"SELECT * FROM REG100 WHERE REG000 = '103' AND UG = 1 "
                              "ORDER BY REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL"_s,
                          pastaPiso);
    return t;
}

}

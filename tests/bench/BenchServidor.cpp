// The monthly run over a Firebird server beside the same run embedded: a
// month of N documents generated once, then, per measurement, the per-governo
// run end to end on a fresh copy opened in-process and on another fresh copy
// served by the test server (VARNEO_SERVIDOR_TESTE), in alternating order.
// Each pair and the median of their ratios are reported. Driven by
// scripts/bench-servidor.sh, which starts and stops the server.
//
//   bench_servidor N [--repete K]
#include "BenchPiso.h"
#include "demo/GeradorMesSim.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "platform/Report.h"
#include "schema/Schema.h"
#include "sim/core/SimGeracao.h"
#include "ServidorTeste.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Answers true to each question and drops the messages, so a generation runs through with nobody
// at the screen. It is the installed service only while the object lives.
class RespondeSim : public platform::PromptService {
public:
    RespondeSim() { platform::setPromptService(this); }
    ~RespondeSim() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &, platform::PromptIcon) override {}
    bool question(const QString &, const QString &, bool, platform::PromptIcon) override { return true; }
};

// The wall time of one generation and the way it ended; a time means little unless the generation
// reached the expected end.
struct Medida {
    double segundos = 0;
    SimFimGeracao fim = SimFimGeracao::Parada;
};

// Runs one generation on the database that conexao names and times only that call: the context,
// the window's hooks and the prompt service are set up before the clock starts. The same code
// serves both sides of a pair, so only the connection differs.
Medida mede(const platform::ConnectionSettings &conexao, const GeradorMesSim &g, const QString &saida)
{
    platform::Database db(QStringLiteral("bench_servidor"));
    db.configure(conexao);
    SimContexto ctx = ContextoMesSim(db, g, saida);
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    SimJanelaGeracao janela;
    // Empty hooks stand in for opening the output folder and the error report, so neither adds to
    // the time.
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    RespondeSim respostas;
    QElapsedTimer relogio;
    relogio.start();
    Medida m;
    m.fim = GeraSimSiafic(ctx, db, SimOpcoesGeracao{}, janela);
    m.segundos = double(relogio.nsecsElapsed()) / 1e9;
    return m;
}

const char *nomeFim(SimFimGeracao f)
{
    return f == SimFimGeracao::Bloqueada ? "bloqueada" : "NÃO BLOQUEADA";
}

}

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto servidor = testing_support::ServidorTeste::doAmbiente();
    if (args.size() < 2 || !servidor) {
        std::fprintf(stderr, "uso: bench_servidor N [--repete K]   (servidor iniciado por scripts/bench-servidor.sh)\n");
        return 2;
    }
    GeradorMesSim g;
    g.documentos = args[1].toInt();
    // A missing option gives -1, and an option with no number after it is ignored; both mean one
    // measurement. A zero, negative or unreadable number is raised to 1 as well.
    const qsizetype repete = args.indexOf(QStringLiteral("--repete"));
    const int vezes = repete > 0 && repete + 1 < args.size() ? std::max(1, args[repete + 1].toInt()) : 1;
    platform::report::setPreview([](const platform::report::PreparedReport &) {});

    QTemporaryDir dir;
    // Points the program's root into the temporary directory, before the first database is opened.
    qputenv("VARNEO_ROOT", QFile::encodeName(dir.filePath(QStringLiteral("raiz"))));
    const QString original = dir.filePath(QStringLiteral("MES.FDB"));
    QElapsedTimer t;
    t.start();
    {
        // The block destroys the generating connection before MES.FDB is copied below.
        platform::Database db(QStringLiteral("bench_gera"));
        schema::createDatabase(db, original, schema::Content::WithDemoData,
                               [&](platform::Database &banco) { GeraMesSim(banco, g); });
    }
    const double geracao = double(t.elapsed()) / 1000.0;

    std::vector<Medida> embutido, servido;
    for (int i = 1; i <= vezes; ++i) {
        // With i = 1 the embedded run goes first and the served one second; with i = 2 the order
        // is reversed.
        for (int k = 0; k < 2; ++k) {
            // Alternating which goes first, so neither always finds the disk's cache warm.
            const bool pelaRede = (k == 0) == (i % 2 == 0);
            const QString arquivo = dir.filePath(QStringLiteral("COPIA.FDB"));
            // QFile::copy does not overwrite, so the copy the previous run changed has to go
            // first.
            QFile::remove(arquivo);
            if (!QFile::copy(original, arquivo)) {
                std::fprintf(stderr, "não foi possível copiar %s\n", qPrintable(original));
                return 1;
            }
            // QFile::copy carries the original's permissions over; this sets them to owner read
            // and write whatever they were.
            QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
            platform::ConnectionSettings local;
            local.database = arquivo;
            local.userName = QStringLiteral("SYSDBA");
            // Each run writes to its own directory, saida10 and saida11 for the first pair, and it
            // is deleted outside the timed part.
            const QString saida = dir.filePath(QStringLiteral("saida%1%2").arg(i).arg(k));
            const Medida m = mede(pelaRede ? servidor->conexao(arquivo) : local, g, saida);
            (pelaRede ? servido : embutido).push_back(m);
            QDir(saida).removeRecursively();
            // Progress goes to stderr, which leaves stdout to the report.
            std::fprintf(stderr, "medida %d de %d, %s: %.2f s (%s)\n", i, vezes, pelaRede ? "servidor" : "embutido",
                         m.segundos, nomeFim(m.fim));
        }
    }
    // Each measurement's pair (the embedded run and the served one beside it), and their medians.
    std::vector<double> razoes, embutidos, servidos;
    QStringList cada;
    // Each pass of the outer loop adds one entry to both vectors, so the same index is the same
    // pair whichever side ran first.
    for (std::size_t i = 0; i < std::min(embutido.size(), servido.size()); ++i) {
        embutidos.push_back(embutido[i].segundos);
        servidos.push_back(servido[i].segundos);
        // Above 1 the server is the slower one: 12 s served against 10 s embedded gives 1.20.
        razoes.push_back(embutido[i].segundos > 0 ? servido[i].segundos / embutido[i].segundos : 0.0);
        cada << QStringLiteral("%1/%2 s = %3x")
                    .arg(servido[i].segundos, 0, 'f', 2)
                    .arg(embutido[i].segundos, 0, 'f', 2)
                    .arg(razoes.back(), 0, 'f', 2);
    }
    std::printf("N=%d  (mês gerado em %.1f s; %d medida(s), medianas dos pares)\n", g.documentos, geracao, vezes);
    // The time is a median, but the end shown is that of the first measurement. There is one to
    // show, since vezes is at least 1.
    std::printf("  %-44s %10.2f  (%s)\n", "geração mensal, motor embutido", bench::mediana(embutidos),
                nomeFim(embutido.front().fim));
    std::printf("  %-44s %10.2f  (%s, 127.0.0.1:%d)\n", "geração mensal pelo servidor", bench::mediana(servidos),
                nomeFim(servido.front().fim), servidor->porta);
    // The median of the ratios, which can differ from the ratio of the two medians above. Embedded
    // 10, 20 and 40 s against served 30, 20 and 44 s give ratios of 3, 1 and 1.1, so 1.10 is
    // printed, while the medians 30 and 20 would give 1.50.
    std::printf("  %-44s %10.2f\n", "razão servidor/embutido", bench::mediana(razoes));
    std::printf("  pares (servidor/embutido): %s\n", qPrintable(cada.join(QStringLiteral("; "))));
    std::fflush(stdout);
    return 0;
}

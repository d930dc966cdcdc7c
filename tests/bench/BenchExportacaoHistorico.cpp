// The history export's benchmark (scripts/bench-historico.sh): on a copy of a
// database that holds a generated month's history (the monthly run's, kept by
// bench_geracao_sim --mantem), the export of that month against its floor:
// each kind's rows read once by the same selection and its file written with
// one write, the lines joined without renderings. Reports the times, the ratio
// in wall and processor time and the peak memory against the largest file.
//   bench_exportacao_historico <arquivo.FDB> [--repete K]
#include "BenchPiso.h"
#include "demo/GeradorMesSim.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "sim/history/ExportaHistoricoSim.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

using bench::picoMemoriaKb;
using bench::cpuSegundos;
using bench::descrevePares;
using bench::Medianas;
using bench::medianas;
using bench::Par;

// Answers the export's boxes without a window: messages are dropped and questions get yes. The
// object installs itself when built and clears the service when destroyed, so it must live for as
// long as the export may ask something.
class Mensagens : public platform::PromptService {
public:
    Mensagens() { platform::setPromptService(this); }
    ~Mensagens() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &, platform::PromptIcon) override {}
    bool question(const QString &, const QString &, bool, platform::PromptIcon) override { return true; }
};

// The result of one repetition. Times are in seconds, the two memory figures in kilobytes and
// maiorArquivo in bytes, which is why the report divides them differently.
struct Medida {
    double exporta = 0;
    double cpuExporta = 0;
    double piso = 0;
    double cpuPiso = 0;
    long memoriaAntes = 0;
    long memoriaExporta = 0;
    qint64 maiorArquivo = 0;
    QString nomeMaior;
    int arquivos = 0;
    qint64 linhas = 0;
};

// The floor: every kind's selection read once, its lines joined and written whole.
void piso(SimContexto &ctx, platform::Database &db, const QString &pasta)
{
    QDir().mkpath(pasta);
    platform::Transaction transacao(db);
    for (const PassoExportacaoSim &p : OrdemExportacaoSim()) {
        // A step without a condition always applies. The condition is tested before the layout is
        // built, so a kind that does not apply to this context costs no query.
        if (p.condicao && !p.condicao(ctx))
            continue;
        const DescricaoRegistroSim d = p.layout(ctx);
        QStringList colunas;
        // Elements with no column of their own are left out of the select, so the floor's lines
        // may have fewer fields than the layout has elements.
        for (const ElementoSim &e : d.elementos)
            if (!e.coluna.isEmpty())
                colunas << e.coluna;
        const ConsultaSim c = ConsultaLeituraSim(d, ctx, colunas.join(QStringLiteral(", ")));
        auto q = db.query(c.sql);
        q.bind(c.parametros).exec();
        platform::AnsiLines linhas;
        const int n = int(colunas.size());
        while (q.next()) {
            QString linha;
            for (int i = 0; i < n; ++i) {
                if (i > 0)
                    linha += u',';
                linha += q.value(i).toString();
            }
            linhas << linha;
        }
        // A kind with no rows leaves no file. The lines are gathered first and handed over in one
        // call, so the floor pays for a single write per kind.
        if (!linhas.isEmpty())
            platform::writeAnsiFile(QDir(pasta).filePath(NomeArquivoSim(d.arquivo.prefixo, ctx.Competencia,
                                                                        d.arquivo.extensao)),
                                    linhas);
    }
    transacao.commit();
}

Medida mede(const QString &arquivo, const QString &pasta, const QString &conexao)
{
    Medida m;
    platform::Database db(conexao);
    platform::ConnectionSettings s;
    s.database = arquivo;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    SimContexto ctx = ContextoMesSim(db, GeradorMesSim{}, QDir(pasta).filePath(QStringLiteral("exportacao")));
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    Mensagens mensagens;
    // Taken after the connection and the context are ready, so the growth reported later belongs
    // to the export and not to the setup.
    m.memoriaAntes = picoMemoriaKb();

    QElapsedTimer relogio;
    relogio.start();
    double cpu = cpuSegundos();
    ExportaHistoricoSim(ctx, db);
    m.exporta = relogio.nsecsElapsed() / 1e9;
    m.cpuExporta = cpuSegundos() - cpu;
    // Read before the floor runs, because the floor also holds a whole kind's lines and could
    // raise the peak.
    m.memoriaExporta = picoMemoriaKb();

    // The files are inspected between the two timed stretches, so reading them back weighs on
    // neither. Lines are counted by their newline characters.
    for (const QFileInfo &f : QDir(ctx.PastaSaida).entryInfoList(QDir::Files)) {
        ++m.arquivos;
        QFile a(f.filePath());
        if (a.open(QIODevice::ReadOnly))
            m.linhas += a.readAll().count('\n');
        if (f.size() > m.maiorArquivo) {
            m.maiorArquivo = f.size();
            m.nomeMaior = f.fileName();
        }
    }

    relogio.restart();
    cpu = cpuSegundos();
    // The floor runs second, on the same connection and context, and writes to its own folder, so
    // the export's files are not overwritten.
    piso(ctx, db, QDir(pasta).filePath(QStringLiteral("piso")));
    m.piso = relogio.nsecsElapsed() / 1e9;
    m.cpuPiso = cpuSegundos() - cpu;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin when QApplication is built, so the variable must be set
    // before that. A value already present in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "uso: bench_exportacao_historico <arquivo.FDB> [--repete K]\n");
        return 2;
    }
    const qsizetype repete = args.indexOf(QStringLiteral("--repete"));
    // Without the option, or with no value after it, there are 3 repetitions. A zero, a negative
    // number or text that is not a number gives 1, so medidas is never empty when front() is
    // called below.
    const int vezes = repete > 0 && repete + 1 < args.size() ? std::max(1, args[repete + 1].toInt()) : 3;
    QTemporaryDir dir;
    std::vector<Medida> medidas;
    for (int i = 1; i <= vezes; ++i) {
        // Each repetition works on a fresh copy under its own connection name, leaving the given
        // database untouched.
        const QString copia = QDir(dir.path()).filePath(QStringLiteral("EXPORTA%1.FDB").arg(i));
        if (!QFile::copy(args[1], copia)) {
            std::fprintf(stderr, "não foi possível copiar %s\n", qPrintable(args[1]));
            return 1;
        }
        const QString pasta = QDir(dir.path()).filePath(QStringLiteral("medida%1").arg(i));
        medidas.push_back(mede(copia, pasta, QStringLiteral("exporta%1").arg(i)));
        // By now mede() has returned and its Database is destroyed. Removing the copy here means
        // that only one takes up disk space at a time.
        QFile::remove(copia);
        QDir(pasta).removeRecursively();
    }
    std::vector<Par> pares;
    for (const Medida &m : medidas)
        pares.push_back({m.exporta, m.piso, m.cpuExporta, m.cpuPiso});
    const Medianas med = medianas(pares);
    // File counts and memory come from the first repetition alone, whereas the times are medians.
    // A process's peak does not fall, so later repetitions would start from the peak this one
    // left.
    const Medida &p = medidas.front();
    std::printf("exportação do histórico: %d arquivos, %lld linhas (%d medidas, cada exportação seguida do seu piso; "
                "medianas)\n",
                p.arquivos, static_cast<long long>(p.linhas), vezes);
    std::printf("  %-40s %10.3f s\n", "exportação", med.run);
    std::printf("  %-40s %10.3f s\n", "piso (leitura e arquivos)", med.piso);
    std::printf("  %-40s %10.2f\n", "razão exportação/piso", med.razao);
    std::printf("  %-40s %10.2f  (exportação %.3f s, piso %.3f s)\n", "razão do tempo de processador", med.razaoCpu,
                med.cpuRun, med.cpuPiso);
    std::printf("  pares: %s\n", qPrintable(descrevePares(pares)));
    std::printf("  pico de memória: antes %.1f MB, após a exportação %.1f MB (mais %.1f MB); maior arquivo %s %.1f MB\n",
                p.memoriaAntes / 1024.0, p.memoriaExporta / 1024.0, (p.memoriaExporta - p.memoriaAntes) / 1024.0,
                qPrintable(p.nomeMaior), p.maiorArquivo / 1048576.0);
    std::fflush(stdout);
    return 0;
}

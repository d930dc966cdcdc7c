// The returns' benchmark on the demo: on a copy of the databases VarneoDemo
// made, each return run over its demo period through the code its window
// calls (no window, every question answered as the README's walk answers it)
// and, in the same run on the same rows, the floor of that return's own
// benchmark. Each return is measured K times, each time on fresh copies, and
// every run/floor pair and the median of their ratios are reported; a median
// over 2 is marked. Run by scripts/bench-demo-entregas.sh.
//
//   bench_demo_entregas <demo root> [--repete K] [--so R1,R2,...]
//        <demo root> is a VARNEO_ROOT VarneoDemo filled (its databases in
//        quarvo/contabilidade/dados); --so measures only the returns whose
//        names begin with one of those given.
#include "BenchDemoEntregas.h"
#include "BenchPiso.h"
#include "platform/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace bench::demo {

void abreBanco(platform::Database &db, const QString &arquivo)
{
    platform::ConnectionSettings s;
    s.database = arquivo;
    s.userName = u"SYSDBA"_s;
    db.configure(s);
}

}

namespace {

using bench::demo::TempoEntrega;

// The demo's folder copied whole (the runs write below VARNEO_ROOT).
bool copiaPasta(const QString &de, const QString &para)
{
    QDir().mkpath(para);
    const QDir d(de);
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString destino = QDir(para).filePath(f.fileName());
        if (f.isDir() ? !copiaPasta(f.filePath(), destino) : !QFile::copy(f.filePath(), destino))
            return false;
    }
    return true;
}

// One measurement of every return named, each on fresh copies of the demo's
// databases in the folder.
class Medicao {
public:
    Medicao(const QString &dados, const QString &pasta, const QStringList &so) : m_dados(dados), m_pasta(pasta), m_so(so) {}

    std::vector<TempoEntrega> executa()
    {
        using namespace bench::demo;
        std::vector<TempoEntrega> r;
        // The SIM month of 2023 first: the MANAD reads its delivered history.
        if (quer(u"SIM"_s) || quer(u"MANAD"_s)) {
            const QString mes = copia(u"VARNEO.FDB"_s, u"SIM2023"_s);
            const TempoEntrega sim = medeSim(original(u"VARNEO.FDB"_s), mes, 2023, pasta(u"sim2023"_s));
            if (quer(u"SIM"_s))
                r.push_back(sim);
            if (quer(u"MANAD"_s))
                r.push_back(medeManad(mes, pasta(u"manad"_s)));
        }
        for (const int ano : {2022, 2019, 2009})
            if (quer(u"SIM"_s))
                r.push_back(medeSim(original(arquivo(ano)), copia(arquivo(ano), u"SIM%1"_s.arg(ano)), ano,
                                    pasta(u"sim%1"_s.arg(ano))));
        if (quer(u"PCG"_s))
            r.push_back(medeContasGoverno(copia(arquivo(2022), u"PCG"_s), 2022, pasta(u"pcg"_s)));
        if (quer(u"e-Contas"_s))
            r.push_back(medeEcontas(copia(u"VARNEO.FDB"_s, u"ECONTAS"_s), pasta(u"econtas"_s)));
        for (const QString &tribunal : {u"SIAI"_s, u"SICAP"_s, u"SAGRES"_s, u"SIGER"_s})
            if (quer(tribunal)) {
                for (TempoEntrega &t : medeTribunais(copia(u"VARNEO.FDB"_s, u"TRIBUNAIS"_s), pasta(u"tribunais"_s)))
                    if (quer(t.entrega))
                        r.push_back(std::move(t));
                break;
            }
        if (quer(u"DIRF"_s))
            r.push_back(medeDirf(copia(arquivo(2022), u"DIRF"_s), 2022, pasta(u"dirf"_s)));
        if (quer(u"Brenvik"_s))
            r.push_back(medeHistorico(copia(u"VARNEO.FDB"_s, u"HISTORICO"_s), copia(arquivo(2022), u"HISTORICO2022"_s),
                                      pasta(u"historico"_s)));
        if (quer(u"Cópia"_s))
            r.push_back(medeCopiaOrcamento(copia(arquivo(2024), u"COPIA2024"_s), copia(u"VARNEO.FDB"_s, u"COPIA2023"_s),
                                           pasta(u"copia"_s)));
        if (quer(u"Cheque"_s))
            r.push_back(medeCheque(copia(u"VARNEO.FDB"_s, u"CHEQUE"_s), pasta(u"cheque"_s)));
        return r;
    }

private:
    bool quer(const QString &entrega) const
    {
        if (m_so.isEmpty())
            return true;
        for (const QString &s : m_so)
            if (entrega.startsWith(s, Qt::CaseInsensitive))
                return true;
        return false;
    }
    static QString arquivo(int ano) { return u"VARNEO%1.FDB"_s.arg(ano); }
    QString original(const QString &nome) const { return QDir(m_dados).filePath(nome); }
    QString pasta(const QString &nome) const
    {
        const QString p = QDir(m_pasta).filePath(nome);
        QDir().mkpath(p);
        return p;
    }
    // A writable copy of one of the demo's databases, named for its measure.
    QString copia(const QString &nome, const QString &para) const
    {
        QDir().mkpath(m_pasta);
        const QString destino = QDir(m_pasta).filePath(para + u".FDB"_s);
        QFile::remove(destino);
        if (!QFile::copy(original(nome), destino)
            || !QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner))
            throw std::runtime_error("não foi possível copiar " + original(nome).toStdString());
        return destino;
    }

    QString m_dados;
    QString m_pasta;
    QStringList m_so;
};

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto opcao = [&](const QString &nome) {
        const qsizetype i = args.indexOf(nome);
        return i > 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    if (args.size() < 2 || args[1].startsWith(u"--"_s)) {
        std::fprintf(stderr, "uso: bench_demo_entregas <pasta do demo> [--repete K] [--so R1,R2]\n");
        return 1;
    }
    const QString demo = QFileInfo(args[1]).absoluteFilePath();
    const int vezes = std::max(1, opcao(u"--repete"_s).isEmpty() ? 3 : opcao(u"--repete"_s).toInt());
    const QStringList so = opcao(u"--so"_s).split(u',', Qt::SkipEmptyParts);

    QTemporaryDir dir;
    const QString raiz = QDir(dir.path()).filePath(u"raiz"_s);
    if (!copiaPasta(demo, raiz)) {
        std::fprintf(stderr, "não foi possível copiar %s\n", qPrintable(demo));
        return 1;
    }
    qputenv("VARNEO_ROOT", raiz.toLocal8Bit());
    const QString dados = QDir(raiz).filePath(u"quarvo/contabilidade/dados"_s);

    // Per return, in the order measured, its measurements.
    std::vector<std::vector<TempoEntrega>> medidas;
    for (int i = 1; i <= vezes; ++i) {
        const QString pasta = QDir(dir.path()).filePath(u"medida%1"_s.arg(i));
        std::vector<TempoEntrega> vez;
        try {
            vez = Medicao(dados, pasta, so).executa();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "a medida %d parou: %s\n", i, e.what());
            return 1;
        }
        medidas.resize(vez.size());
        for (std::size_t k = 0; k < vez.size(); ++k) {
            std::fprintf(stderr, "medida %d de %d, %s: %.3f s, piso %.3f s\n", i, vezes, qPrintable(vez[k].entrega),
                         vez[k].run, vez[k].piso);
            medidas[k].push_back(std::move(vez[k]));
        }
        QDir(pasta).removeRecursively();
    }

    std::printf("%s %s %9s %9s %7s\n", qPrintable(u"entrega"_s.leftJustified(24)),
                qPrintable(u"período"_s.leftJustified(22)), "run (s)", "piso (s)", "razão");
    int falhas = 0;
    for (const std::vector<TempoEntrega> &ms : medidas) {
        // Each run is followed by its floor: the median of each side and of the pairs' ratios.
        std::vector<double> runs, pisos, razoes;
        QStringList pares;
        QString falha;
        for (const TempoEntrega &m : ms) {
            runs.push_back(m.run);
            pisos.push_back(m.piso);
            razoes.push_back(m.piso > 0 ? m.run / m.piso : 0.0);
            pares << u"%1/%2 = %3x"_s.arg(m.run, 0, 'f', 3).arg(m.piso, 0, 'f', 3).arg(razoes.back(), 0, 'f', 2);
            if (falha.isEmpty())
                falha = m.falha;
        }
        const double razao = bench::mediana(razoes);
        std::printf("%s %s %9.3f %9.3f %7.2f%s  [%s]\n", qPrintable(ms.front().entrega.leftJustified(24)),
                    qPrintable(ms.front().periodo.leftJustified(22)), bench::mediana(runs), bench::mediana(pisos),
                    razao, razao > 2 ? "  (acima de 2x)" : "", qPrintable(pares.join(u"; "_s)));
        if (!falha.isEmpty()) {
            ++falhas;
            std::printf("  parou: %s\n", qPrintable(falha));
        }
    }
    std::printf("%d medida%s de cada, cada run seguido do seu piso: medianas e cada par; pico de memória %.1f MB\n", vezes,
                vezes > 1 ? "s" : "", bench::picoMemoriaKb() / 1024.0);
    std::fflush(stdout);
    return falhas == 0 ? 0 : 1;
}

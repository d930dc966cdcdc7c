#pragma once
// What the benchmarks share: the process's clocks and peak memory, the
// catalogue's description of a table (to copy it with its indexes for a
// floor), a forward-only scan of every column of every row, and a prompt
// service that answers Yes.
#include "platform/Database.h"
#include "platform/Prompt.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace bench {

// User and system time of RUSAGE_SELF or RUSAGE_THREAD.
inline double cpuSegundosDe(int quem)
{
    rusage r{};
    getrusage(quem, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// User and system time of the process (the engine's threads included).
inline double cpuSegundos() { return cpuSegundosDe(RUSAGE_SELF); }

// User and system time of the calling thread alone: beside cpuSegundos, what
// the run's own thread spent and what its other threads (side connections,
// packing, the engine's own) did.
inline double cpuSegundosDoFio() { return cpuSegundosDe(RUSAGE_THREAD); }

// The machine's load averages (1, 5 and 15 minutes, as uptime shows them),
// empty where the system does not tell.
inline QString cargaDaMaquina()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> campos = f.readLine().split(' ');
    if (campos.size() < 3)
        return {};
    return QString::fromLatin1(campos[0] + ", " + campos[1] + ", " + campos[2]);
}

inline long picoMemoriaKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

inline double segundos(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

// One run and the floor measured right after it on the same rows: wall and
// processor seconds of each. A machine whose pace drifts bends a ratio of
// measurements minutes apart; the ratio within a pair it bends far less.
struct Par {
    double run = 0;
    double piso = 0;
    double cpuRun = 0;
    double cpuPiso = 0;
    double razao() const { return piso > 0 ? run / piso : 0.0; }
    double razaoCpu() const { return cpuPiso > 0 ? cpuRun / cpuPiso : 0.0; }
};

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// The headline of a benchmark: the medians of the pairs' ratios (and of each side's seconds).
struct Medianas {
    double run = 0;
    double piso = 0;
    double razao = 0;
    double cpuRun = 0;
    double cpuPiso = 0;
    double razaoCpu = 0;
};

inline Medianas medianas(const std::vector<Par> &pares)
{
    std::vector<double> run, piso, razao, cpuRun, cpuPiso, razaoCpu;
    for (const Par &p : pares) {
        run.push_back(p.run);
        piso.push_back(p.piso);
        razao.push_back(p.razao());
        cpuRun.push_back(p.cpuRun);
        cpuPiso.push_back(p.cpuPiso);
        razaoCpu.push_back(p.razaoCpu());
    }
    return {mediana(run), mediana(piso), mediana(razao), mediana(cpuRun), mediana(cpuPiso), mediana(razaoCpu)};
}

// The pair whose wall ratio is the median (the lower middle one of an even
// count): the one whose details a report shows beside the medians.
inline std::size_t parDaMediana(const std::vector<Par> &pares)
{
    std::vector<std::size_t> ordem(pares.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::sort(ordem.begin(), ordem.end(),
              [&](std::size_t a, std::size_t b) { return pares[a].razao() < pares[b].razao(); });
    return ordem.empty() ? 0 : ordem[(ordem.size() - 1) / 2];
}

// Each pair as "run/floor s = ratio (processor run/floor s = ratio)", in the order measured.
inline QString descrevePares(const std::vector<Par> &pares)
{
    QStringList cada;
    for (const Par &p : pares)
        cada << QStringLiteral("%1/%2 s = %3x (processador %4/%5 s = %6x)")
                    .arg(p.run, 0, 'f', 2)
                    .arg(p.piso, 0, 'f', 2)
                    .arg(p.razao(), 0, 'f', 2)
                    .arg(p.cpuRun, 0, 'f', 2)
                    .arg(p.cpuPiso, 0, 'f', 2)
                    .arg(p.razaoCpu(), 0, 'f', 2);
    return cada.join(QStringLiteral("; "));
}

// Every question answered Yes; the texts kept for the report.
class RespostasSim : public platform::PromptService {
public:
    RespostasSim() { platform::setPromptService(this); }
    ~RespostasSim() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &texto, platform::PromptIcon) override { mensagens << texto; }
    bool question(const QString &, const QString &texto, bool, platform::PromptIcon) override
    {
        perguntas << texto;
        return true;
    }
    QStringList mensagens;
    QStringList perguntas;
};

// The column definitions of a table as the catalogue has them.
inline QString definicaoColunas(platform::Database &db, const QString &tabela)
{
    auto q = db.query(QStringLiteral(
        "SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, F.RDB$FIELD_PRECISION, "
        "F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SUB_TYPE FROM RDB$RELATION_FIELDS R "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :T "
        "ORDER BY R.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), tabela).exec();
    QStringList colunas;
    while (q.next()) {
        const int tipo = q.value(1).toInt();
        const int escala = -q.value(2).toInt();
        const int precisao = q.value(3).toInt();
        const int tamanho = std::max(1, q.value(4).toInt());
        QString t;
        switch (tipo) {
        case 7: t = escala ? QStringLiteral("NUMERIC(4,%1)").arg(escala) : QStringLiteral("SMALLINT"); break;
        case 8: t = escala ? QStringLiteral("NUMERIC(9,%1)").arg(escala) : QStringLiteral("INTEGER"); break;
        case 16:
            t = escala ? QStringLiteral("NUMERIC(%1,%2)").arg(precisao ? precisao : 18).arg(escala)
                       : QStringLiteral("BIGINT");
            break;
        case 10: t = QStringLiteral("FLOAT"); break;
        case 27: t = QStringLiteral("DOUBLE PRECISION"); break;
        case 12: t = QStringLiteral("DATE"); break;
        case 13: t = QStringLiteral("TIME"); break;
        case 35: t = QStringLiteral("TIMESTAMP"); break;
        case 14: t = QStringLiteral("CHAR(%1)").arg(tamanho); break;
        case 23: t = QStringLiteral("BOOLEAN"); break;
        case 261: t = q.value(5).toInt() == 1 ? QStringLiteral("BLOB SUB_TYPE TEXT") : QStringLiteral("BLOB"); break;
        default: t = QStringLiteral("VARCHAR(%1)").arg(tamanho); break;
        }
        colunas << QStringLiteral("\"%1\" %2").arg(q.value(0).toString(), t);
    }
    return colunas.join(QStringLiteral(", "));
}

// The columns of each index of the table (keys, constraints and plain indexes).
inline QStringList colunasDosIndices(platform::Database &db, const QString &tabela)
{
    auto q = db.query(QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
                             "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                             "WHERE I.RDB$RELATION_NAME = :T AND I.RDB$EXPRESSION_BLR IS NULL "
                             "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), tabela).exec();
    QStringList indices;
    QString atual;
    QStringList colunas;
    while (q.next()) {
        if (q.value(0).toString() != atual && !colunas.isEmpty()) {
            indices << colunas.join(u',');
            colunas.clear();
        }
        atual = q.value(0).toString();
        colunas << u'"' + q.value(1).toString() + u'"';
    }
    if (!colunas.isEmpty())
        indices << colunas.join(u',');
    return indices;
}

// The parameter names of an insert of n columns: P0, P1...
inline QStringList marcasInsercao(int n)
{
    QStringList nomes;
    for (int i = 0; i < n; ++i)
        nomes << QStringLiteral("P%1").arg(i);
    return nomes;
}

// A forward-only scan reading every column of every row; with a line list,
// also the row's line (its values joined by commas).
inline qint64 varre(platform::Database &db, const QString &tabela, QStringList *linhas = nullptr,
             platform::Query *insercao = nullptr, qint64 inserir = 0)
{
    auto q = db.query(QStringLiteral("SELECT * FROM \"%1\"").arg(tabela));
    q.exec();
    const int colunas = q.columnCount();
    const QStringList nomes = marcasInsercao(colunas);
    qint64 n = 0;
    std::vector<QVariant> valores(static_cast<std::size_t>(colunas));
    while (q.next()) {
        for (int i = 0; i < colunas; ++i)
            valores[std::size_t(i)] = q.value(i);
        ++n;
        if (insercao && n <= inserir) {
            for (int i = 0; i < colunas; ++i)
                insercao->bind(nomes[i], valores[std::size_t(i)]);
            insercao->exec();
        }
        if (linhas) {
            QString l;
            for (const QVariant &v : valores) {
                l += v.toString();
                l += u',';
            }
            linhas->append(l);
        }
    }
    return n;
}

}

// The monthly run's benchmark: for one N, a fresh demo database filled with a
// month of N documents (GeraMesSim), the per-governo monthly run end to end
// (GeraSimSiafic: checks, writers, totals, checker, finish, archive; every
// question answered Yes) and, in the same process on the same rows, its
// floor: a forward-only scan of every source table and every staged history
// table, one prepared INSERT per staged row in one transaction, and one file
// of the same lines per staged table, packed into a delivery archive. Prints
// the run's blocks (the writers grouped by the file they write, the checker's
// sections by group, the run's own steps) slowest first, the total, the ratio
// run/floor in wall and in processor time, and the peak memory. Run by
// scripts/bench-sim.sh.
//
//   bench_geracao_sim N [--antiga <ano>] [--detalhe] [--progresso] [--mantem <arquivo>] [--repete K]
//                       [--piso-escritor W] [--transacoes]
//                                        --piso-escritor also times writer W against its own floor (every row
//                                        of the tables its selects read, its stored rows inserted and written),
//                                        one N; --detalhe adds a line per writer and check section,
//                                        --progresso shows each on stderr as it ends,
//                                        --transacoes adds each block's transactions and page writes,
//                                        --antiga runs the window before 2023 (GeraSimAntigo) over a
//                                        month of that exercise (2010 to 2022; the entity numbers its
//                                        commitments once, as that run reads them), and its 2010 checker
//                                        against its floor (every row of the tables its statements read);
//                                        --antiga 2009 runs that window's 2009 monthly run (GeraSim2009),
//                                        --mantem keeps the first run's database in the file named
//                                        (and its files in <file>.arquivos),
//                                        --repete measures K times, each on a fresh copy, and reports
//                                        every pair (each run then its floor) and the median of their ratios
//   bench_geracao_sim N --banco <arquivo> [...]
//                                        the whole run and its floor on a copy of a database of N
//                                        documents made by --gera or scripts/gera-mes.sh, not generated anew
//   bench_geracao_sim --gera N <arquivo> (internal) the database of N documents
//   bench_geracao_sim --so W1,W2,... --banco <arquivo> [--progresso]
//                                        only the writers and check sections named ("601 NE"), in the run's
//                                        order, on a copy of a database made by scripts/gera-mes.sh; no floor
#include "ClienteFirebird.h"
#include "BenchPiso.h"
#include "sim/legacy/Sim2009.h"
#include "demo/GeradorMesSim.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "schema/Schema.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/balancetes/ArquivoBD302Sim.h"
#include "sim/core/AdiantamentoOrigensSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimAntigo.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimEntrega.h"
#include "sim/core/SimGeracao.h"
#include "sim/validation/OrdemVerificacaoSim.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QCryptographicHash>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace bench;

// The resident memory of the process now.
long memoriaAtualKb()
{
    long paginas = 0;
    long residentes = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2)
            residentes = 0;
        std::fclose(f);
    }
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

// The monotonic clock, as a profiler stamps its samples (perf -k CLOCK_MONOTONIC):
// the progress lines carry it so a profile can be cut to the run.
double monotonico()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The database's page writes and transactions begun so far, by the engine's
// counters (every connection of this process to it).
struct Escritas {
    qint64 paginas = 0;
    qint64 transacoes = 0;
};

Escritas escritas(platform::Database &db)
{
    Escritas e;
    e.paginas = db.scalar(QStringLiteral("SELECT MON$PAGE_WRITES FROM MON$IO_STATS WHERE MON$STAT_GROUP = 0"))
                    .toLongLong();
    e.transacoes = db.scalar(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE")).toLongLong();
    return e;
}

// What happened between two readings, less the reading's own transaction.
Escritas entre(const Escritas &antes, const Escritas &depois)
{
    return {depois.paginas - antes.paginas, depois.transacoes - antes.transacoes - 1};
}

Escritas &operator+=(Escritas &a, const Escritas &b)
{
    a.paginas += b.paginas;
    a.transacoes += b.transacoes;
    return a;
}

struct Bloco {
    double segundos = 0;
    int chamadas = 0;
    QStringList membros;
    Escritas escritas;   // with --transacoes: the page writes and transactions begun in the block
};

// The run's time by block, measured by wrappers around the registry's writers
// and the checker's sections.
class Medicao {
public:
    Medicao(QString pasta, bool progresso) : m_pasta(std::move(pasta)), m_progresso(progresso) {}

    void escritor(const QString &nome, double segundos, const QStringList &arquivos)
    {
        QStringList extensoes;
        for (const QString &a : arquivos)
            extensoes << QFileInfo(a).suffix().toUpper();
        extensoes.removeDuplicates();
        extensoes.sort();
        const QString grupo = extensoes.isEmpty() ? QStringLiteral("escritores sem arquivo")
                                                  : QStringLiteral("escritores .") + extensoes.join(QStringLiteral(" ."));
        soma(m_blocos[grupo], nome, segundos);
        soma(m_detalhe[QStringLiteral("escritor ") + nome], nome, segundos);
        conta({&m_blocos[grupo], &m_detalhe[QStringLiteral("escritor ") + nome]});
        m_medido += segundos;
        if (m_progresso)
            std::fprintf(stderr, "escritor %s %.2f s %s\n", qPrintable(nome), segundos,
                         qPrintable(extensoes.join(u' ')));
    }

    void secao(const QString &nome, double segundos)
    {
        soma(m_blocos[QStringLiteral("verificações ") + grupoSecao(nome)], nome, segundos);
        soma(m_detalhe[QStringLiteral("verificação ") + nome], nome, segundos);
        conta({&m_blocos[QStringLiteral("verificações ") + grupoSecao(nome)],
               &m_detalhe[QStringLiteral("verificação ") + nome]});
        m_medido += segundos;
        if (m_progresso)
            std::fprintf(stderr, "verificação %s %.2f s\n", qPrintable(nome), segundos);
    }

    void etapa(const QString &nome, double segundos)
    {
        soma(m_blocos[nome], nome, segundos);
        m_medido += segundos;
    }

    // The engine's counters read on a connection of their own after each
    // writer and section (--transacoes): what was begun and written since the
    // reading before goes to the block that just ended, less what a reading
    // costs itself.
    void contaEscritas(std::function<Escritas()> leitura)
    {
        m_leitura = std::move(leitura);
        const Escritas a = m_leitura();
        const Escritas b = m_leitura();
        m_custo = {b.paginas - a.paginas, b.transacoes - a.transacoes};
        m_ultima = m_leitura();
    }
    // What happened since the last reading goes to the run's own steps
    // named (before, between or after the writers).
    void etapaDeEscritas(const QString &nome) { conta({&m_blocos[nome]}); }
    // What the readings themselves cost, to take from the run's totals.
    Escritas custoDasLeituras() const
    {
        return {m_custo.paginas * m_leituras, m_custo.transacoes * m_leituras};
    }

    double medido() const { return m_medido; }
    // The largest file the writers left (the lines the run held at once).
    qint64 maiorArquivo() const { return m_maiorArquivo; }
    const QString &nomeMaior() const { return m_nomeMaior; }
    using Blocos = std::map<QString, Bloco>;
    const Blocos &blocos() const { return m_blocos; }
    const std::map<QString, Bloco> &detalhe() const { return m_detalhe; }

    // The files of the output folder changed since the last call.
    QStringList arquivosNovos()
    {
        QStringList novos;
        std::map<QString, std::pair<qint64, qint64>> agora;
        QDirIterator it(m_pasta, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            const std::pair<qint64, qint64> marca{f.lastModified().toMSecsSinceEpoch(), f.size()};
            agora[f.filePath()] = marca;
            if (f.size() > m_maiorArquivo && f.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) != 0) {
                m_maiorArquivo = f.size();
                m_nomeMaior = f.fileName();
            }
            const auto antes = m_arquivos.find(f.filePath());
            if (antes == m_arquivos.end() || antes->second != marca)
                novos << f.filePath();
        }
        m_arquivos = std::move(agora);
        return novos;
    }

private:
    void conta(std::initializer_list<Bloco *> blocos)
    {
        if (!m_leitura)
            return;
        const Escritas agora = m_leitura();
        ++m_leituras;
        const Escritas d{agora.paginas - m_ultima.paginas - m_custo.paginas,
                         agora.transacoes - m_ultima.transacoes - m_custo.transacoes};
        m_ultima = agora;
        for (Bloco *b : blocos)
            b->escritas += d;
    }
    static void soma(Bloco &b, const QString &nome, double segundos)
    {
        b.segundos += segundos;
        ++b.chamadas;
        if (!b.membros.contains(nome))
            b.membros << nome;
    }
    // "601 NE" -> "6xx"; "2004 EP" -> "2xx"; other names stand alone.
    static QString grupoSecao(const QString &nome)
    {
        if (nome.isEmpty() || !nome.front().isDigit())
            return nome;
        return QString(nome.front()) + QStringLiteral("xx");
    }

    QString m_pasta;
    bool m_progresso = false;
    std::map<QString, Bloco> m_blocos;
    std::map<QString, Bloco> m_detalhe;
    std::map<QString, std::pair<qint64, qint64>> m_arquivos;
    double m_medido = 0;
    qint64 m_maiorArquivo = 0;
    QString m_nomeMaior;
    std::function<Escritas()> m_leitura;
    Escritas m_ultima, m_custo;
    qint64 m_leituras = 0;
};

// The user tables of the database and their row counts.
std::map<QString, qint64> contaLinhas(platform::Database &db)
{
    std::vector<QString> tabelas;
    {
        auto q = db.query(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                         "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
        q.exec();
        while (q.next())
            tabelas.push_back(q.value(0).toString());
    }
    std::map<QString, qint64> r;
    for (const QString &t : tabelas) {
        auto q = db.query(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t));
        q.exec();
        r[t] = q.next() ? q.value(0).toLongLong() : 0;
    }
    return r;
}

bool historico(const QString &tabela)
{
    return tabela.startsWith(QStringLiteral("SIM_")) && !tabela.endsWith(QStringLiteral("_PISO"))
           && !tabela.endsWith(QStringLiteral("_COPIA"));
}

// The staged tables as the writers left them, copied aside (the finish may
// clear them): <table>_COPIA, same columns, no keys.
void copiaGravadas(platform::Database &db, const std::map<QString, qint64> &antes,
                   const std::map<QString, qint64> &agora)
{
    for (const auto &[tabela, n] : agora) {
        const auto a = antes.find(tabela);
        if (!historico(tabela) || n <= (a == antes.end() ? 0 : a->second))
            continue;
        db.execSchema(QStringLiteral("CREATE TABLE \"%1_COPIA\" (%2)").arg(tabela, definicaoColunas(db, tabela)));
        db.execSchema(QStringLiteral("INSERT INTO \"%1_COPIA\" SELECT * FROM \"%1\"").arg(tabela));
    }
}

struct Piso {
    double leitura = 0;    // source tables
    double historico = 0;  // staged tables: scan, inserts, files
    double entrega = 0;    // the delivery archive of the files
    double cpu = 0;        // user and system time of the three
    qint64 linhasLidas = 0;
    qint64 linhasGravadas = 0;
    double total() const { return leitura + historico + entrega; }
};

// The floor straight on the client library: the same scans, inserts, files
// and archive as piso(), with nothing of ours between.
Piso pisoCliente(platform::Database &db, bench::ClienteFirebird &cliente, const std::map<QString, qint64> &antes,
                 const std::map<QString, qint64> &gravadas, const QString &pasta, const QString &competencia)
{
    Piso p;
    const double cpu = cpuSegundos();
    QElapsedTimer t;
    t.start();
    for (const auto &[tabela, n] : antes)
        if (n > 0 && !historico(tabela))
            p.linhasLidas += cliente.varre(QStringLiteral("SELECT * FROM \"%1\"").arg(tabela));
    p.leitura = segundos(t);
    t.restart();
    cliente.inicia();
    for (const auto &[tabela, n] : gravadas) {
        if (n <= 0)
            continue;
        const int colunas = [&] {
            auto c = db.query(QStringLiteral("SELECT FIRST 0 * FROM \"%1\"").arg(tabela));
            c.exec();
            return c.columnCount();
        }();
        QStringList marcas;
        for (int i = 0; i < colunas; ++i)
            marcas << QStringLiteral("?");
        const QString insercao = QStringLiteral("INSERT INTO \"%1_PISOC\" VALUES (%2)").arg(tabela, marcas.join(u','));
        const QString origem = db.tableExists(tabela + QStringLiteral("_COPIA")) ? tabela + QStringLiteral("_COPIA")
                                                                               : tabela;
        QStringList linhas;
        qint64 inseridas = 0;
        do {
            const qint64 lidas = cliente.varre(QStringLiteral("SELECT * FROM \"%1\"").arg(origem), &linhas, insercao,
                                               n - inseridas);
            if (lidas == 0)
                break;
            inseridas += std::min(lidas, n - inseridas);
        } while (inseridas < n);
        p.linhasGravadas += inseridas;
        platform::writeAnsiLines(QDir(pasta).filePath(tabela + QStringLiteral(".DCD")), linhas);
    }
    for (const auto &[tabela, n] : antes)
        if (historico(tabela) && gravadas.find(tabela) == gravadas.end() && n > 0)
            cliente.varre(QStringLiteral("SELECT * FROM \"%1\"").arg(tabela));
    cliente.confirma();
    p.historico = segundos(t);
    t.restart();
    EntregaSim entrega;
    entrega.pasta = pasta;
    entrega.codigoMunicipio = QStringLiteral("000");
    entrega.competencia = competencia;
    GravaEntregaSim(entrega);
    p.entrega = segundos(t);
    p.cpu = cpuSegundos() - cpu;
    return p;
}

// The floor of the run: every source table (rows before the run) and every
// staged table scanned once (a staged one in its copy); per staged table as
// many inserts as the run staged into it, into another copy with the table's
// indexes (not its constraints), all in one transaction; one file per staged
// table of the rows' lines; the delivery archive of those files, packed as the
// run packs its own.
// With a client, the same work goes straight through the client library
// (into copies of their own).
Piso piso(platform::Database &db, const std::map<QString, qint64> &antes, const std::map<QString, qint64> &gravadas,
          const QString &pasta, const QString &competencia, bench::ClienteFirebird *cliente = nullptr)
{
    QDir().mkpath(pasta);
    const QString sufixo = cliente ? QStringLiteral("_PISOC") : QStringLiteral("_PISO");
    int indices = 0;
    for (const auto &[tabela, n] : gravadas)
        if (n > 0) {
            db.execSchema(QStringLiteral("CREATE TABLE \"%1%3\" (%2)").arg(tabela, definicaoColunas(db, tabela), sufixo));
            // Storing a row in its table keeps the table's indexes too.
            for (const QString &colunas : colunasDosIndices(db, tabela))
                db.execSchema(QStringLiteral("CREATE INDEX IX%4_%1 ON \"%2%4\" (%3)")
                                  .arg(QString::number(++indices), tabela, colunas, sufixo));
        }
    if (cliente)
        return pisoCliente(db, *cliente, antes, gravadas, pasta, competencia);
    Piso p;
    const double cpu = cpuSegundos();
    QElapsedTimer t;
    t.start();
    for (const auto &[tabela, n] : antes)
        if (n > 0 && !historico(tabela))
            p.linhasLidas += varre(db, tabela);
    p.leitura = segundos(t);
    t.restart();
    platform::inTransaction(db, [&] {
        for (const auto &[tabela, n] : gravadas) {
            if (n <= 0)
                continue;
            const int colunas = [&] {
                auto c = db.query(QStringLiteral("SELECT FIRST 0 * FROM \"%1\"").arg(tabela));
                c.exec();
                return c.columnCount();
            }();
            auto ins = db.query(QStringLiteral("INSERT INTO \"%1_PISO\" VALUES (:%2)")
                                    .arg(tabela, marcasInsercao(colunas).join(QStringLiteral(", :"))));
            QStringList linhas;
            qint64 inseridas = 0;
            // The rows as the writers left them (copied before the checker);
            // a table grown after the copy is read again to the count.
            const QString origem = db.tableExists(tabela + QStringLiteral("_COPIA")) ? tabela + QStringLiteral("_COPIA")
                                                                                   : tabela;
            do {
                const qint64 lidas = varre(db, origem, &linhas, &ins, n - inseridas);
                if (lidas == 0)
                    break;
                inseridas += std::min(lidas, n - inseridas);
            } while (inseridas < n);
            p.linhasGravadas += inseridas;
            platform::writeAnsiLines(QDir(pasta).filePath(tabela + QStringLiteral(".DCD")), linhas);
        }
        for (const auto &[tabela, n] : antes)
            if (historico(tabela) && gravadas.find(tabela) == gravadas.end() && n > 0)
                varre(db, tabela);
    });
    p.historico = segundos(t);
    t.restart();
    EntregaSim entrega;
    entrega.pasta = pasta;
    entrega.codigoMunicipio = QStringLiteral("000");
    entrega.competencia = competencia;
    GravaEntregaSim(entrega);
    p.entrega = segundos(t);
    p.cpu = cpuSegundos() - cpu;
    return p;
}

// The older checker's floor: a forward-only scan of every row of each table
// its statements read (a staged table in the copy the writers left), in one
// transaction.
struct PisoVerificador {
    double segundos = 0;
    double cpu = 0;
    qint64 linhas = 0;
};

PisoVerificador pisoVerificador(platform::Database &db, const QSet<QString> &tabelas)
{
    PisoVerificador p;
    QStringList ordem(tabelas.begin(), tabelas.end());
    ordem.sort();
    const double cpu = cpuSegundos();
    QElapsedTimer t;
    t.start();
    platform::inTransaction(db, [&] {
        for (const QString &tabela : ordem) {
            const QString copia = tabela + QStringLiteral("_COPIA");
            if (db.tableExists(copia))
                p.linhas += varre(db, copia);
            else if (db.tableExists(tabela))
                p.linhas += varre(db, tabela);
        }
    });
    p.segundos = segundos(t);
    p.cpu = cpuSegundos() - cpu;
    return p;
}

QString nomeFim(SimFimGeracao f)
{
    switch (f) {
    case SimFimGeracao::JaEmGeracao: return QStringLiteral("JaEmGeracao");
    case SimFimGeracao::Parada: return QStringLiteral("Parada");
    case SimFimGeracao::ApenasConferencia: return QStringLiteral("ApenasConferencia");
    case SimFimGeracao::Bloqueada: return QStringLiteral("Bloqueada");
    case SimFimGeracao::Removida: return QStringLiteral("Removida");
    case SimFimGeracao::Mantida: return QStringLiteral("Mantida");
    case SimFimGeracao::ComErros: return QStringLiteral("ComErros");
    }
    return {};
}

// The month of N documents: the per-governo exercise, or an older one, whose
// whole-entity run reads the commitments of both governos as one sequence.
GeradorMesSim gerador(int n, int ano)
{
    GeradorMesSim g;
    g.documentos = n;
    if (ano > 0) {
        g.exercicio = ano;
        g.entidadeUnica = true;
    }
    return g;
}

int geraBanco(int n, const QString &arquivo, int ano)
{
    platform::Database db(QStringLiteral("bench_gera"));
    schema::createDatabase(db, arquivo, schema::Content::WithDemoData,
                           [&](platform::Database &banco) { GeraMesSim(banco, gerador(n, ano)); });
    return 0;
}

// The older window's context for the month, as TSIM fills it: the whole
// entity, no governo.
SimContexto ContextoMesAntigo(platform::Database &db, const GeradorMesSim &g, const QString &pastaSaida)
{
    SimContexto ctx;
    CarregaContextoAntigo(ctx, db);
    ctx.Exercicio = g.exercicio;
    ctx.Competencia = CompetenciaSim(g.mes, g.exercicio);
    ctx.PastaSaida = pastaSaida;
    ctx.TipoEnvioSim = QStringLiteral("M");
    return ctx;
}

void linhaTabela(const char *nome, double s, double total, const QString &extra = {})
{
    std::printf("  %-52s %10.2f %6.1f%%  %s\n", nome, s, total > 0 ? 100.0 * s / total : 0.0, qPrintable(extra));
}

void imprimeBlocos(const std::map<QString, Bloco> &blocos, double total, bool escritas = false)
{
    std::vector<std::pair<QString, Bloco>> ordem(blocos.begin(), blocos.end());
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const auto &a, const auto &b) { return a.second.segundos > b.second.segundos; });
    for (const auto &[nome, b] : ordem) {
        QString membros = b.membros.size() > 1 ? QStringLiteral("%1: ").arg(b.membros.size()) : QString();
        membros += b.membros.mid(0, 8).join(u' ');
        if (b.membros.size() > 8)
            membros += QStringLiteral(" ...");
        if (escritas)
            membros = QStringLiteral("[transações %1, páginas %2] ")
                          .arg(b.escritas.transacoes)
                          .arg(b.escritas.paginas)
                + membros;
        linhaTabela(qPrintable(nome), b.segundos, total, membros);
    }
}

// The pages of the file at depois that differ from those at antes, or that it
// added, but for those in fora: what a run changed on disk.
qint64 paginasMudadas(const QString &antes, const QString &depois, const std::set<qint64> &fora = {})
{
    constexpr qint64 pagina = 8192;
    QFile a(antes), d(depois);
    if (!a.open(QIODevice::ReadOnly) || !d.open(QIODevice::ReadOnly))
        return -1;
    qint64 mudadas = 0;
    for (qint64 k = 0; !d.atEnd(); ++k) {
        const QByteArray pd = d.read(pagina);
        if ((a.atEnd() || a.read(pagina) != pd) && !fora.count(k))
            ++mudadas;
    }
    return mudadas;
}

// A digest of each page of the file, to tell afterwards which pages changed.
std::vector<QByteArray> digestosPaginas(const QString &arquivo)
{
    std::vector<QByteArray> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    while (!f.atEnd())
        r.push_back(QCryptographicHash::hash(f.read(8192), QCryptographicHash::Md5));
    return r;
}

// What the benchmark itself does to the run's database in its pause before the
// checker (the staged rows counted and copied for the floor): its page writes
// and transactions, and the pages it changed, left out of the run's figures.
struct Apartado {
    Escritas escritas;
    std::set<qint64> paginas;
};

template <typename Trabalho>
void aparta(Apartado &a, platform::Database &contador, const QString &arquivo, Trabalho &&trabalho)
{
    const std::vector<QByteArray> antes = digestosPaginas(arquivo);
    const Escritas e0 = escritas(contador);
    trabalho();
    const Escritas e1 = escritas(contador);
    // The work and the two readings' own transactions.
    a.escritas += Escritas{e1.paginas - e0.paginas, e1.transacoes - e0.transacoes + 1};
    const std::vector<QByteArray> depois = digestosPaginas(arquivo);
    for (size_t k = 0; k < depois.size(); ++k)
        if (k >= antes.size() || antes[k] != depois[k])
            a.paginas.insert(qint64(k));
}

// One measurement: the run on a fresh copy of the month's database, then its
// floor on the rows it staged.

struct Medida {
    SimFimGeracao fim = SimFimGeracao::Parada;
    double run = 0;
    double cpuRun = 0;
    double cpuRunFio = 0;   // the run's own thread's share of cpuRun
    QString cargaAntes;     // the machine's load before the run and after its floor
    QString cargaDepois;
    Escritas escritasRun;
    qint64 paginasMudadas = 0;
    qint64 paginasApartadas = 0;   // pages the benchmark's own copies changed, left out
    Escritas escritasPiso;
    Piso chao;
    Piso chaoCliente;   // the same floor straight on the client library
    Medicao::Blocos blocos;
    Medicao::Blocos detalhe;
    long memoriaAntes = 0;
    long memoriaRun = 0;
    long memoriaPiso = 0;
    qint64 maiorArquivo = 0;
    QString nomeMaior;
    qint64 origem = 0;
    QStringList achados;   // the findings and messages the run left, for the report
    // The older checker (ChecaSimAntigo2010) alone: its time, the tables its
    // statements read, their floor, and the memory around it.
    double verificador = 0;
    double cpuVerificador = 0;
    QSet<QString> tabelasVerificador;
    PisoVerificador chaoVerificador;
    long memoriaAntesVerificador = 0;
    long memoriaAposVerificador = 0;
    long picoAntesVerificador = 0;
    long picoAposVerificador = 0;
    // One writer alone (--piso-escritor): its time, the tables it read, the
    // table it stored into with the rows it stored, its floor and the memory
    // around it.
    double escritor = 0;
    QSet<QString> tabelasEscritor;
    QString tabelaEscritor;
    qint64 gravadasEscritor = 0;
    PisoVerificador chaoEscritor;
    long memoriaAntesEscritor = 0;
    long memoriaAposEscritor = 0;
};

struct Opcoes {
    int n = 10000;
    int antiga = 0;   // the older window's run of that exercise; 0: the per-governo run
    bool parcial = false;
    QStringList nomes;
    bool progresso = false;
    QString pisoEscritor;   // the writer measured against a floor of its own
    bool transacoes = false;   // page writes and transactions counted per block
};

// One writer's floor: every row of the tables its statements read scanned and,
// one prepared INSERT each, the rows it stored copied into a table of the same
// columns and indexes and written as one file, in one transaction.
PisoVerificador pisoEscritor(platform::Database &db, const QSet<QString> &lidas, const QString &tabela, qint64 n,
                             const QString &pasta)
{
    if (!tabela.isEmpty() && n > 0) {
        db.execSchema(QStringLiteral("CREATE TABLE \"%1_PISOE\" (%2)").arg(tabela, definicaoColunas(db, tabela)));
        int indices = 0;
        for (const QString &colunas : colunasDosIndices(db, tabela))
            db.execSchema(QStringLiteral("CREATE INDEX IXE_%1 ON \"%2_PISOE\" (%3)")
                              .arg(QString::number(++indices), tabela, colunas));
    }
    PisoVerificador p;
    QStringList ordem(lidas.begin(), lidas.end());
    ordem.sort();
    const double cpu = cpuSegundos();
    QElapsedTimer t;
    t.start();
    platform::inTransaction(db, [&] {
        for (const QString &lida : ordem)
            if (db.tableExists(lida))
                p.linhas += varre(db, lida);
        if (tabela.isEmpty() || n <= 0)
            return;
        auto c = db.query(QStringLiteral("SELECT FIRST 0 * FROM \"%1\"").arg(tabela));
        c.exec();
        auto ins = db.query(QStringLiteral("INSERT INTO \"%1_PISOE\" VALUES (:%2)")
                                .arg(tabela, marcasInsercao(c.columnCount()).join(QStringLiteral(", :"))));
        QStringList linhas;
        varre(db, tabela, &linhas, &ins, n);
        QDir().mkpath(pasta);
        platform::writeAnsiLines(QDir(pasta).filePath(tabela + QStringLiteral(".DCD")), linhas);
    });
    p.segundos = segundos(t);
    p.cpu = cpuSegundos() - cpu;
    return p;
}

// The run's own steps as blocks; the time between writers and sections (reads
// ahead, marks, counts) is in the steps after the writers, their transactions
// and page writes in a block of their own.
const QString AntesDosEscritores = QStringLiteral("etapas antes dos escritores");
const QString AposOsEscritores = QStringLiteral("etapas após os escritores (totais, final, entrega)");
const QString ForaDosEscritores = QStringLiteral("entre escritores e seções (só transações e páginas)");
const QString ApartadoDoRun = QStringLiteral("cópias do benchmark (fora dos totais)");

Medida mede(const Opcoes &o, const QString &origem, const QString &arquivo, const QString &pasta,
            const QString &conexao)
{
    Medida m;
    platform::Database db(conexao);
    platform::ConnectionSettings s;
    s.database = arquivo;
    s.userName = QStringLiteral("SYSDBA");
    db.configure(s);
    const std::map<QString, qint64> antes = contaLinhas(db);
    const QString saida = QDir(pasta).filePath(QStringLiteral("saida"));
    SimContexto ctx = o.antiga > 0 ? ContextoMesAntigo(db, gerador(o.n, o.antiga), saida)
                                   : ContextoMesSim(db, gerador(o.n, 0), saida);
    const JanelaEscritorSim janelaEscritores = o.antiga > 0 ? JanelaSimAntiga : JanelaSimPorGoverno;
    // What the window does with the run's displays, without the widgets.
    QString rotulo;
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    ctx.mostraStatus = [&rotulo](const QString &texto) { rotulo = texto; };
    ctx.mostraPasso = [&rotulo](const QString &texto) { rotulo = texto; };
    ctx.mostraItens = [&rotulo](const QString &texto) { rotulo = texto; };
    ctx.mostraDado = [&rotulo](const QString &texto) { rotulo = texto; };
    ctx.mostraTitulo = [&rotulo](const QString &texto) { rotulo = texto; };
    ctx.mostraProgressoItens = [](int) {};
    ctx.mostraProgressoGeral = [](int) {};
    ctx.aoMudarContadores = [](int, int) {};

    Medicao medicao(ctx.PastaSaida, o.progresso);
    medicao.arquivosNovos();
    // The counters read on a connection of their own, so that a reading sees
    // the engine's state, not a snapshot of the run's transaction.
    platform::Database contador(conexao + QStringLiteral("c"));
    contador.configure(s);
    Apartado apartado;
    // The run's clock, less the benchmark's own pauses (the output folder
    // listed after each writer, the staged rows counted before the checker).
    QElapsedTimer relogio;
    double pausas = 0;
    double pausasCpu = 0;
    double pausasCpuFio = 0;
    const auto agora = [&] { return segundos(relogio) - pausas; };
    const auto pausa = [&](auto &&trabalho) {
        QElapsedTimer w;
        w.start();
        const double cpu = cpuSegundos();
        const double cpuFio = cpuSegundosDoFio();
        trabalho();
        pausasCpu += cpuSegundos() - cpu;
        pausasCpuFio += cpuSegundosDoFio() - cpuFio;
        pausas += segundos(w);
    };
    std::optional<double> inicioEscritores;
    std::map<QString, qint64> aposEscritores;

    // The registry's writers, each timed; the checker's sections, each timed.
    RegistroEscritoresSim registro;
    const RegistroEscritoresSim &todos = EscritoresSim();
    for (const QString &nome : todos.nomes(janelaEscritores)) {
        if (nome == ServicoVerificadorSim && o.antiga == 0)
            continue;
        const EscritorSim *e = todos.procura(nome, janelaEscritores);
        if (o.parcial && !o.nomes.contains(nome)) {
            registro.registra(nome, [](SimContexto &, platform::Database &) {}, janelaEscritores);
            continue;
        }
        registro.registra(nome, [&, nome, e](SimContexto &c, platform::Database &d) {
            pausa([&] { medicao.etapaDeEscritas(inicioEscritores ? ForaDosEscritores : AntesDosEscritores); });
            if (!inicioEscritores)
                inicioEscritores = agora();
            // The writer measured alone: the tables its selects read and the
            // one it inserts into, and the rows that table gained.
            const bool medido = nome == o.pisoEscritor;
            platform::Database::Observer anterior;
            if (medido) {
                static const QRegularExpression lida(QStringLiteral(R"((?:FROM|JOIN)\s+"?([A-Z0-9_$]+))"),
                                                     QRegularExpression::CaseInsensitiveOption);
                static const QRegularExpression gravada(QStringLiteral(R"(^\s*INSERT\s+INTO\s+"?([A-Z0-9_$]+))"),
                                                        QRegularExpression::CaseInsensitiveOption);
                anterior = d.observeStatements([&m, &anterior](const QString &sql) {
                    if (anterior)
                        anterior(sql);
                    if (const auto g = gravada.match(sql); g.hasMatch()) {
                        const QString t = g.captured(1).toUpper();
                        if (t.startsWith(QStringLiteral("SIM_")) && t != QStringLiteral("SIM_ERROS")
                            && t != QStringLiteral("SIM_ARQUIVOS"))
                            m.tabelaEscritor = t;
                    }
                    // A select's tables, also those an INSERT ... SELECT reads.
                    for (auto it = lida.globalMatch(sql); it.hasNext();) {
                        const QString t = it.next().captured(1).toUpper();
                        if (!t.startsWith(QStringLiteral("RDB$")) && !t.startsWith(QStringLiteral("MON$")))
                            m.tabelasEscritor.insert(t);
                    }
                });
                m.memoriaAntesEscritor = memoriaAtualKb();
            }
            QElapsedTimer w;
            w.start();
            (*e)(c, d);
            const double gasto = segundos(w);
            if (medido) {
                d.observeStatements(anterior);
                m.escritor = gasto;
                m.memoriaAposEscritor = memoriaAtualKb();
                if (!m.tabelaEscritor.isEmpty())
                    pausa([&] {
                        m.gravadasEscritor =
                            d.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(m.tabelaEscritor)).toLongLong()
                            - (antes.count(m.tabelaEscritor) ? antes.at(m.tabelaEscritor) : 0);
                    });
            }
            pausa([&] { medicao.escritor(nome, gasto, medicao.arquivosNovos()); });
        }, janelaEscritores);
        // Its source is read ahead as the registry's own writer's would be.
        if (const DescritorSim *descritor = todos.descritor(nome, janelaEscritores))
            registro.descreve(nome, *descritor);
    }
    const EscritorSim *verificadorAntigo = o.antiga > 0 ? todos.procura(ServicoVerificadorSim, JanelaSimAntiga) : nullptr;
    if (o.antiga > 0)
        // The older window's checker (ChecaSimAntigo2010), each section timed;
        // the staged rows counted and copied before it, as the finish may
        // clear them. A window without its checker gets the run's own
        // "indisponível" finding.
        registro.registra(ServicoVerificadorSim, [&](SimContexto &c, platform::Database &d) {
            pausa([&] {
                medicao.etapaDeEscritas(ForaDosEscritores);
                aparta(apartado, contador, arquivo, [&] {
                    aposEscritores = contaLinhas(d);
                    copiaGravadas(d, antes, aposEscritores);
                });
                medicao.etapaDeEscritas(ApartadoDoRun);
            });
            if (!verificadorAntigo) {
                GravaErroSim(c, d, OcorrenciaErro, QStringLiteral("Arquivos do Sim"), QStringLiteral("Geradores"),
                             ServicoVerificadorSim, MensagemGeradorIndisponivel(ServicoVerificadorSim),
                             ServicoVerificadorSim, QString(), c.LinhaSim);
                return;
            }
            // ChecaSimAntigo2010, each section timed; the tables its
            // statements read (SIM_ERROS, which it writes, aside) gathered
            // for its floor.
            static const QRegularExpression tabelaLida(QStringLiteral(R"((?:FROM|JOIN)\s+"?([A-Z0-9_$]+))"),
                                                       QRegularExpression::CaseInsensitiveOption);
            const platform::Database::Observer anterior = d.observeStatements([&](const QString &sql) {
                const QString inicio = sql.trimmed().left(6).toUpper();
                if (inicio != QStringLiteral("SELECT") && !inicio.startsWith(QStringLiteral("WITH")))
                    return;
                for (auto it = tabelaLida.globalMatch(sql); it.hasNext();) {
                    const QString t = it.next().captured(1).toUpper();
                    if (!t.startsWith(QStringLiteral("RDB$")) && t != QStringLiteral("SIM_ERROS"))
                        m.tabelasVerificador.insert(t);
                }
            });
            m.memoriaAntesVerificador = memoriaAtualKb();
            m.picoAntesVerificador = picoMemoriaKb();
            const double cpu = cpuSegundos();
            QElapsedTimer w;
            w.start();
            GravaArquivoBD302(c, d);
            medicao.secao(QStringLiteral("302 arquivo BD"), segundos(w));
            VerificadorSim verificador(c, d, FormaVerificadorSim::Antigo2010);
            verificador.mede([&](const SecaoOrdemVerificacaoSim &secao, double gasto) { medicao.secao(secao.nome, gasto); });
            verificador.executa(OrdemVerificacao2010());
            m.verificador = segundos(w);
            m.cpuVerificador = cpuSegundos() - cpu;
            m.memoriaAposVerificador = memoriaAtualKb();
            m.picoAposVerificador = picoMemoriaKb();
            d.observeStatements(anterior);
        }, JanelaSimAntiga);
    else
    registro.registra(ServicoVerificadorSim, [&](SimContexto &c, platform::Database &d) {
        std::vector<SecaoOrdemVerificacaoSim> ordem;
        pausa([&] {
            medicao.etapaDeEscritas(ForaDosEscritores);
            if (o.progresso && c.OrigensAdiantadasSim)
                std::fprintf(stderr, "origens lidas adiante %d, tomadas %d\n", c.OrigensAdiantadasSim->adiantadas(),
                             c.OrigensAdiantadasSim->tomadas());
            if (o.progresso)
                std::fprintf(stderr, "cópias do benchmark %.6f\n", monotonico());
            aparta(apartado, contador, arquivo, [&] {
                aposEscritores = contaLinhas(d);
                copiaGravadas(d, antes, aposEscritores);
            });
            medicao.etapaDeEscritas(ApartadoDoRun);
            if (o.progresso)
                std::fprintf(stderr, "verificador %.6f\n", monotonico());
            ordem = OrdemVerificacaoSiafic();
            for (SecaoOrdemVerificacaoSim &secao : ordem)
                if (o.parcial && !o.nomes.contains(secao.nome))
                    secao.executa = nullptr;
        });
        VerificadorSim verificador(c, d);
        verificador.mede([&](const SecaoOrdemVerificacaoSim &secao, double gasto) { medicao.secao(secao.nome, gasto); });
        verificador.executa(ordem);
    });

    RespostasSim respostas;
    SimOpcoesGeracao opcoes;
    opcoes.escritores = &registro;
    opcoes.nomeEntidade = QStringLiteral("PREFEITURA");
    opcoes.data = QDate(ctx.Exercicio, 4, 10);
    SimJanelaGeracao janela;
    janela.conferencia = [](const platform::report::PreparedReport &) {};
    janela.relatorioErros = [](int) {};
    janela.abrePasta = [](const QString &) {};
    m.memoriaAntes = picoMemoriaKb();

    const Escritas escritasAntes = escritas(db);
    if (o.transacoes)
        medicao.contaEscritas([&contador] { return escritas(contador); });
    if (o.progresso)
        std::fprintf(stderr, "início da geração %.6f\n", monotonico());
    m.cargaAntes = cargaDaMaquina();
    relogio.start();
    const double cpuAntes = cpuSegundos();
    const double cpuAntesFio = cpuSegundosDoFio();
    m.fim = o.antiga == 2009 ? GeraSim2009(ctx, db, opcoes, janela)
            : o.antiga > 0   ? GeraSimAntigo(ctx, db, opcoes, janela)
                             : GeraSimSiafic(ctx, db, opcoes, janela);
    m.run = agora();
    m.cpuRun = cpuSegundos() - cpuAntes - pausasCpu;
    m.cpuRunFio = cpuSegundosDoFio() - cpuAntesFio - pausasCpuFio;
    m.memoriaRun = picoMemoriaKb();
    if (o.progresso)
        std::fprintf(stderr, "fim da geração %.6f\n", monotonico());
    medicao.etapaDeEscritas(AposOsEscritores);
    m.escritasRun = entre(escritasAntes, escritas(db));
    m.escritasRun.paginas -= medicao.custoDasLeituras().paginas + apartado.escritas.paginas;
    m.escritasRun.transacoes -= medicao.custoDasLeituras().transacoes + apartado.escritas.transacoes;
    m.paginasMudadas = paginasMudadas(origem, arquivo, apartado.paginas);
    m.paginasApartadas = qint64(apartado.paginas.size());

    // What the run staged: the history rows counted before the checker (or at
    // the end), less those the database held before.
    const std::map<QString, qint64> depois = contaLinhas(db);
    std::map<QString, qint64> gravadas;
    for (const auto &[tabela, n] : depois) {
        if (!historico(tabela))
            continue;
        const auto a = antes.find(tabela);
        const auto v = aposEscritores.find(tabela);
        const qint64 maior = std::max(n, v == aposEscritores.end() ? 0 : v->second);
        const qint64 novo = maior - (a == antes.end() ? 0 : a->second);
        if (novo > 0)
            gravadas[tabela] = novo;
    }
    medicao.arquivosNovos();
    m.detalhe = medicao.detalhe();
    if (o.parcial)
        return m;
    m.maiorArquivo = medicao.maiorArquivo();
    m.nomeMaior = medicao.nomeMaior();
    const Escritas escritasAntesPiso = escritas(db);
    m.chao = piso(db, antes, gravadas, QDir(pasta).filePath(QStringLiteral("piso")), ctx.Competencia);
    m.cargaDepois = cargaDaMaquina();
    m.escritasPiso = entre(escritasAntesPiso, escritas(db));
    m.memoriaPiso = picoMemoriaKb();
    if (!o.pisoEscritor.isEmpty() && m.escritor > 0)
        m.chaoEscritor = pisoEscritor(db, m.tabelasEscritor, m.tabelaEscritor, m.gravadasEscritor,
                                      QDir(pasta).filePath(QStringLiteral("pisoe")));
    if (o.antiga > 0 && !m.tabelasVerificador.isEmpty())
        m.chaoVerificador = pisoVerificador(db, m.tabelasVerificador);
    {
        bench::ClienteFirebird cliente(db.settings().database);
        m.chaoCliente = piso(db, antes, gravadas, QDir(pasta).filePath(QStringLiteral("pisoc")), ctx.Competencia,
                             &cliente);
    }

    m.blocos = medicao.blocos();
    const double antesDosEscritores = inicioEscritores.value_or(m.run);
    m.blocos[AntesDosEscritores].segundos += antesDosEscritores;
    m.blocos[AntesDosEscritores].chamadas = 1;
    m.blocos[AposOsEscritores].segundos +=
        std::max(0.0, m.run - antesDosEscritores - medicao.medido());
    for (const auto &[tabela, linhas] : antes)
        if (!historico(tabela))
            m.origem += linhas;
    {
        // The findings the run left, by table and severity.
        auto q = db.query(QStringLiteral("SELECT OCORRENCIA3, TABELA, COUNT(*) FROM SIM_ERROS GROUP BY 1, 2 ORDER BY 3 DESC"));
        q.exec();
        while (q.next())
            m.achados << QStringLiteral("achados %1 %2: %3")
                             .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    }
    if (m.fim != SimFimGeracao::Bloqueada) {
        auto q = db.query(QStringLiteral("SELECT FIRST 15 OCORRENCIA3, TABELA, CAMPO, ERRO, OCORRENCIA1 FROM SIM_ERROS"));
        q.exec();
        while (q.next())
            m.achados << QStringLiteral("achado: %1 | %2 | %3 | %4 | %5")
                             .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString(), q.value(4).toString());
        for (const QString &msg : respostas.mensagens.mid(0, 5))
            m.achados << QStringLiteral("mensagem: ") + msg;
    }
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QStringLiteral("--gera"))
        return geraBanco(args[2].toInt(), args[3], args.size() > 4 ? args[4].toInt() : 0);
    Opcoes o;
    o.n = args.size() > 1 ? args[1].toInt() : 10000;
    // --antiga <ano>: the older window's run over a month of that exercise.
    const qsizetype antiga = args.indexOf(QStringLiteral("--antiga"));
    if (antiga > 0) {
        o.antiga = antiga + 1 < args.size() ? args[antiga + 1].toInt() : 0;
        if (o.antiga < 2009 || o.antiga > 2022) {
            std::fprintf(stderr, "uso: bench_geracao_sim N --antiga <exercício de 2009 a 2022>\n");
            return 1;
        }
    }
    o.progresso = args.contains(QStringLiteral("--progresso"));
    o.transacoes = args.contains(QStringLiteral("--transacoes"));
    // --piso-escritor W: that writer also against a floor of its own.
    if (const qsizetype pe = args.indexOf(QStringLiteral("--piso-escritor")); pe > 0 && pe + 1 < args.size())
        o.pisoEscritor = args[pe + 1];
    bool detalhe = args.contains(QStringLiteral("--detalhe"));
    // --so: the named writers and sections alone, the others skipped.
    const qsizetype so = args.indexOf(QStringLiteral("--so"));
    const qsizetype banco = args.indexOf(QStringLiteral("--banco"));
    o.parcial = so > 0;
    if (o.parcial) {
        if (so + 1 >= args.size() || banco < 0 || banco + 1 >= args.size()) {
            std::fprintf(stderr, "uso: bench_geracao_sim --so W1,W2 --banco <arquivo>\n");
            return 1;
        }
        o.nomes = args[so + 1].split(u',', Qt::SkipEmptyParts);
        detalhe = true;
    } else if (banco > 0 && banco + 1 >= args.size()) {
        std::fprintf(stderr, "uso: bench_geracao_sim N --banco <arquivo>\n");
        return 1;
    }
    // --repete K: K runs, each on a fresh copy of the month and followed by its
    // floor; the machine's pace drifts between minutes, so the report takes the
    // median of the pairs' ratios.
    const qsizetype repete = args.indexOf(QStringLiteral("--repete"));
    const int vezes = o.parcial ? 1 : repete > 0 && repete + 1 < args.size() ? std::max(1, args[repete + 1].toInt()) : 1;

    QTemporaryDir dir;
    qputenv("VARNEO_ROOT", QDir(dir.path()).filePath(QStringLiteral("raiz")).toLocal8Bit());
    // --mantem <arquivo>: the first run's database is kept there, to look at its statements afterwards.
    const qsizetype mantem = args.indexOf(QStringLiteral("--mantem"));
    const QString primeiro = mantem > 0 && mantem + 1 < args.size()
        ? QFileInfo(args[mantem + 1]).absoluteFilePath()
        : QDir(dir.path()).filePath(QStringLiteral("BENCH1.FDB"));
    if (QFileInfo::exists(primeiro)) {
        std::fprintf(stderr, "o arquivo %s já existe\n", qPrintable(primeiro));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    const QString original = banco > 0 ? args[banco + 1] : QDir(dir.path()).filePath(QStringLiteral("MES.FDB"));
    if (banco < 0
        && QProcess::execute(app.applicationFilePath(), {QStringLiteral("--gera"), QString::number(o.n), original, QString::number(o.antiga)}) != 0) {
        // The month is generated by a process of its own, so that the peak memory is the run's.
        std::fprintf(stderr, "a geração do mês falhou\n");
        return 1;
    }
    const double geracaoDados = segundos(t);

    std::vector<Medida> medidas;
    for (int i = 1; i <= vezes; ++i) {
        // The run changes its database: each works on a copy.
        const QString arquivo = i == 1 ? primeiro : QDir(dir.path()).filePath(QStringLiteral("BENCH%1.FDB").arg(i));
        if (!QFile::copy(original, arquivo)) {
            std::fprintf(stderr, "não foi possível copiar %s\n", qPrintable(original));
            return 1;
        }
        const QString pasta = QDir(dir.path()).filePath(QStringLiteral("medida%1").arg(i));
        medidas.push_back(mede(o, original, arquivo, pasta, QStringLiteral("bench%1").arg(i)));
        if (i > 1)
            QFile::remove(arquivo);
        // With --mantem the first run's files stay beside its database, to compare them byte for byte.
        if (i > 1 || mantem < 0 || !QDir().rename(pasta, primeiro + QStringLiteral(".arquivos")))
            QDir(pasta).removeRecursively();
        if (vezes > 1)
            std::fprintf(stderr, "medida %d de %d: geração %.2f s, piso %.2f s\n", i, vezes, medidas.back().run,
                         medidas.back().chao.total());
    }

    if (o.parcial) {
        const Medida &m = medidas.front();
        std::printf("%s  fim: %s\n", qPrintable(args[banco + 1]), qPrintable(nomeFim(m.fim)));
        imprimeBlocos(m.detalhe, m.run);
        std::printf("  %-52s %10.2f\n", "TOTAL da geração (os escritores omitidos nada fazem)", m.run);
        std::fflush(stdout);
        return 0;
    }
    std::vector<Par> pares;
    std::vector<double> razoesCliente;
    for (const Medida &x : medidas) {
        pares.push_back({x.run, x.chao.total(), x.cpuRun, x.chao.cpu});
        razoesCliente.push_back(x.chaoCliente.total() > 0 ? x.run / x.chaoCliente.total() : 0.0);
    }
    const Medianas med = medianas(pares);
    // The blocks and floors shown are the median pair's.
    const Medida &m = medidas[parDaMediana(pares)];
    const Piso &chao = m.chao;
    const Medida &primeira = medidas.front();

    if (o.antiga > 0)
        std::printf("janela antiga, exercício %d (competência %s)\n", o.antiga,
                    qPrintable(CompetenciaSim(gerador(o.n, o.antiga).mes, o.antiga)));
    std::printf("N=%d  fim: %s  linhas de origem: %lld  linhas gravadas no histórico: %lld  (dados gerados em %.1f s)\n",
                o.n, qPrintable(nomeFim(m.fim)), static_cast<long long>(m.origem),
                static_cast<long long>(m.chao.linhasGravadas), geracaoDados);
    if (vezes > 1)
        std::printf("  %d medidas, cada geração seguida do seu piso; os blocos são os do par da mediana, "
                    "as razões a mediana das dos pares\n",
                    vezes);
    std::printf("  %-52s %10s %7s\n", "bloco", "segundos", "parte");
    imprimeBlocos(m.blocos, m.run, o.transacoes);
    if (detalhe) {
        std::printf("  -- por escritor e seção --\n");
        imprimeBlocos(m.detalhe, m.run, o.transacoes);
    }
    std::printf("  %-52s %10.2f\n", "TOTAL da geração", m.run);
    std::printf("  %-52s %10.2f  (leitura da origem %.2f, histórico: leitura, inserções e arquivos %.2f, "
                "arquivo de entrega %.2f)\n",
                "piso", chao.total(), chao.leitura, chao.historico, chao.entrega);
    std::printf("  %-52s %10.2f\n", "razão geração/piso", med.razao);
    // The disk's share: the pages the run wrote against those it changed, its
    // transactions against the floor's.
    std::printf("  %-52s %10lld  (páginas distintas mudadas %lld, razão %.2f; transações %lld; fora as cópias do "
                "benchmark, %lld páginas)\n",
                "escritas de páginas da geração", static_cast<long long>(m.escritasRun.paginas),
                static_cast<long long>(m.paginasMudadas),
                m.paginasMudadas > 0 ? double(m.escritasRun.paginas) / double(m.paginasMudadas) : 0.0,
                static_cast<long long>(m.escritasRun.transacoes), static_cast<long long>(m.paginasApartadas));
    std::printf("  %-52s %10lld  (transações %lld)\n", "escritas de páginas do piso",
                static_cast<long long>(m.escritasPiso.paginas), static_cast<long long>(m.escritasPiso.transacoes));
    const Piso &chaoCliente = m.chaoCliente;
    std::printf("  %-52s %10.2f  (leitura da origem %.2f, histórico: leitura, inserções e arquivos %.2f, "
                "arquivo de entrega %.2f)\n",
                "piso direto na API do cliente Firebird", chaoCliente.total(), chaoCliente.leitura,
                chaoCliente.historico, chaoCliente.entrega);
    std::printf("  %-52s %10.2f\n", "razão geração/piso da API do cliente", mediana(razoesCliente));
    std::printf("  %-52s %10.2f\n", "razão piso/piso da API do cliente",
                chaoCliente.total() > 0 ? chao.total() / chaoCliente.total() : 0.0);
    if (o.antiga > 0) {
        // The run's own steps (checks, marks, totals, finish, clearing or
        // lock and archive) against the same floor: the writers the older
        // window still lacks leave the whole run's ratio short of its own.
        double proprias = 0;
        for (const auto &[nome, b] : m.blocos)
            if (nome.startsWith(QStringLiteral("etapas ")))
                proprias += b.segundos;
        std::printf("  %-52s %10.2f  (etapas próprias %.2f s)\n", "razão etapas próprias/piso",
                    chao.total() > 0 ? proprias / chao.total() : 0.0, proprias);
    }
    if (o.antiga > 2009) {
        // The 2010 checker alone against reading its sections' rows (the 2009 run has its own).
        const PisoVerificador &pv = m.chaoVerificador;
        const double cpuPv = m.chaoVerificador.cpu;
        QStringList tabelas(m.tabelasVerificador.begin(), m.tabelasVerificador.end());
        tabelas.sort();
        std::printf("  %-52s %10.2f  (processador %.2f s)\n", "verificador 2010 (302 arquivo BD e seções)", m.verificador,
                    m.cpuVerificador);
        std::printf("  %-52s %10.2f  (processador %.2f s; %lld linhas de %lld tabelas: %s)\n",
                    "piso do verificador (leitura das suas tabelas)", pv.segundos, cpuPv,
                    static_cast<long long>(pv.linhas), static_cast<long long>(tabelas.size()),
                    qPrintable(tabelas.join(u' ')));
        std::printf("  %-52s %10.2f  (processador %.2f)\n", "razão verificador/piso",
                    pv.segundos > 0 ? m.verificador / pv.segundos : 0.0, cpuPv > 0 ? m.cpuVerificador / cpuPv : 0.0);
        std::printf("  memória do verificador: residente %.1f MB antes, %.1f MB depois; pico %.1f MB antes, %.1f MB depois\n",
                    m.memoriaAntesVerificador / 1024.0, m.memoriaAposVerificador / 1024.0,
                    m.picoAntesVerificador / 1024.0, m.picoAposVerificador / 1024.0);
    }
    if (!o.pisoEscritor.isEmpty()) {
        // The writer alone against reading what it read and storing and writing what it stored.
        const Medida &e = m;
        const Medida &pe = m;
        QStringList lidas(e.tabelasEscritor.begin(), e.tabelasEscritor.end());
        lidas.sort();
        std::printf("  %-52s %10.2f  (%lld linhas em %s)\n", qPrintable(QStringLiteral("escritor ") + o.pisoEscritor),
                    e.escritor, static_cast<long long>(e.gravadasEscritor), qPrintable(e.tabelaEscritor));
        std::printf("  %-52s %10.2f  (processador %.2f s; %lld linhas lidas de %lld tabelas: %s)\n",
                    "piso do escritor (leitura, inserções, arquivo)", pe.chaoEscritor.segundos, pe.chaoEscritor.cpu,
                    static_cast<long long>(pe.chaoEscritor.linhas), static_cast<long long>(lidas.size()),
                    qPrintable(lidas.join(u' ')));
        std::printf("  %-52s %10.2f\n", "razão escritor/piso",
                    pe.chaoEscritor.segundos > 0 ? e.escritor / pe.chaoEscritor.segundos : 0.0);
        std::printf("  memória do escritor: residente %.1f MB antes, %.1f MB depois\n", e.memoriaAntesEscritor / 1024.0,
                    e.memoriaAposEscritor / 1024.0);
    }
    // The processor's share, which the disk's waits do not move.
    std::printf("  %-52s %10.2f  (geração %.2f s, piso %.2f s: medianas)\n", "razão do tempo de processador",
                med.razaoCpu, med.cpuRun, med.cpuPiso);
    std::printf("  cada par (geração/piso): %s\n", qPrintable(descrevePares(pares)));
    {
        // The run's own thread against the others (side connections, packing,
        // the engine's own threads), and the load each pair ran under.
        std::vector<double> fio, outros;
        QStringList cargas;
        for (const Medida &x : medidas) {
            fio.push_back(x.cpuRunFio);
            outros.push_back(x.cpuRun - x.cpuRunFio);
            cargas << x.cargaAntes + QStringLiteral(" -> ") + x.cargaDepois;
        }
        std::printf("  %-52s %10.2f  (os outros fios %.2f s: medianas)\n", "processador da geração no seu fio",
                    mediana(fio), mediana(outros));
        std::printf("  carga da máquina (1, 5, 15 min) antes da geração -> depois do piso: %s\n",
                    qPrintable(cargas.join(QStringLiteral("; "))));
    }
    // The first measurement's peaks: later ones only repeat them.
    std::printf("  pico de memória: antes %.1f MB, geração %.1f MB, piso %.1f MB; maior arquivo %s %.1f MB\n",
                primeira.memoriaAntes / 1024.0, primeira.memoriaRun / 1024.0, primeira.memoriaPiso / 1024.0,
                qPrintable(primeira.nomeMaior), primeira.maiorArquivo / 1048576.0);
    for (const QString &a : primeira.achados)
        std::printf("  %s\n", qPrintable(a));
    std::fflush(stdout);
    return 0;
}

// The SIM history import's benchmark: for each N a folder of one competence's
// cadastral and balance files (N lines of BD, N of BR, N/10 of GE, CB, UG and
// OD, N/100 of XC, RX and DX), imported end to end as "IMPORTA..." does it
// (the checks of every file, the steps, the register rows, the commit), then
// its floor on the same files: each file read by the landed reader, each line
// taken converted by the kind's layout and one prepared INSERT per line into a
// copy of the kind's table with its indexes, in one transaction. Prints the
// best of three runs and floors, their ratio and the process's peak memory;
// run by scripts/bench-importacao.sh. With --mes, a month of the demo
// generator (N documents) written by the per-governo monthly run and read
// back, every kind with a file, against the same floor.
#include "BenchPiso.h"
#include "demo/GeradorMesSim.h"
#include "platform/Report.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimGeracao.h"
#include "imports/ImportacaoHistoricoSim.h"
#include "platform/AnsiText.h"
#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Wraps at 100: 7 gives "07" and 123 gives "23". Callers that need distinct lines must add another
// field that keeps growing.
QString d2(int i)
{
    return u"%1"_s.arg(i % 100, 2, 10, QChar(u'0'));
}

// linha is called with 0 to n - 1 and returns a whole line, quotes and commas included. The lines
// are gathered first and written in one go.
void escreve(const QString &pasta, const QString &nome, int n, const std::function<QString(int)> &linha)
{
    QStringList linhas;
    linhas.reserve(n);
    for (int i = 0; i < n; ++i)
        linhas << linha(i);
    platform::writeAnsiLines(QDir(pasta).filePath(nome), linhas);
}

void arquivos(const QString &pasta, int n)
{
    // At least one line each, so a small N still gives a file of every kind: N = 5 gives one line
    // where the division alone would give none. The default of 100,000 gives 10,000 and 1,000.
    const int dez = std::max(1, n / 10), cem = std::max(1, n / 100);
    // The first arg fills the 11-digit field, 7 becoming "00000000007", and the second the name.
    // The growing number keeps the lines distinct. In each kind the first field has three
    // characters, which is what the floor looks for when it picks the lines to take.
    escreve(pasta, u"GE202303.BAS"_s, dez, [](int i) {
        return u"\"101\",\"123\",202300,1,\"02\",\"01\",\"%1\",\"1\",\"2\",\"Portaria\",20230301,202303,\"GESTOR %2\",0,\"01\",1"_s
            .arg(i, 11, 10, QChar(u'0'))
            .arg(i);
    });
    escreve(pasta, u"CB202303.BAS"_s, dez, [](int i) {
        return u"\"106\",\"123\",202300,\"02\",\"01\",\"001\",\"1234-5\",\"%1\",202303,20230301,1500.50,2,\"\",\"\""_s.arg(i);
    });
    // One arg replaces both places of %1, so the number and the name agree: i = 5 gives 105 and
    // "CONTA 105".
    escreve(pasta, u"XC202303.BAS"_s, cem,
            [](int i) { return u"\"107\",\"123\",202300,%1,202303,\"CONTA %1\",0.00"_s.arg(100 + i); });
    escreve(pasta, u"UG202303.BAS"_s, dez, [](int i) {
        return u"\"108\",\"123\",202300,%1,\"02\",\"01\",20230101,202303,\"UNIDADE %1\",20230103,\"LEI 1\""_s.arg(i);
    });
    escreve(pasta, u"OD202303.BAS"_s, dez, [](int i) {
        return u"\"109\",\"123\",202300,1,\"02\",\"01\",20230101,\"%1\",\"1\",\"2\",\"Portaria\",20230301,202303,\"ORDENADOR\",0,\"01\""_s
            .arg(i, 11, 10, QChar(u'0'));
    });
    // The index is added to the code, so N lines give N different codes, from 111250000 up.
    escreve(pasta, u"BR202303.BAL"_s, n, [](int i) {
        return u"\"301\",\"123\",202300,\"02\",\"01\",\"%1\",\"1\",\"00\",202303,\"C\",1000.00,0.00,0.00,250.75,500.00"_s
            .arg(111250000 + i);
    });
    // The index is spread over two fields: i = 12345 gives "0012" and "345". The pair stays
    // unique, at its fixed widths, for up to ten million lines.
    escreve(pasta, u"BD202303.BAL"_s, n, [](int i) {
        return u"\"302\",\"123\",202300,\"02\",\"01\",\"04\",\"122\",\"%1\",\"2\",\"%2\",\"0000\",\"33903000\",\"1\",\"001\","
               "202303,\"C\",10000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,9000.00,1000.00,1000.00,0.00,0.00,"
               "200.00,800.00,800.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"_s
            .arg(i / 1000, 4, 10, QChar(u'0'))
            .arg(i % 1000, 3, 10, QChar(u'0'));
    });
    // The two-digit field repeats every hundred lines; the account after it, 100 + i, is what
    // keeps them apart.
    escreve(pasta, u"RX202303.BAL"_s, cem, [](int i) {
        return u"\"303\",\"123\",202300,\"02\",\"%1\",%2,202303,\"C\",0.00,0.00,10.00,20.00"_s.arg(d2(i)).arg(100 + i);
    });
    escreve(pasta, u"DX202303.BAL"_s, cem, [](int i) {
        return u"\"304\",\"123\",202300,\"02\",\"%1\",%2,202303,\"C\",0.00,0.00,5.00,8.00"_s.arg(d2(i)).arg(100 + i);
    });
}

// Registers the unit 02/01 that the generated lines name. It must run on each new database before
// the import or the floor.
void prepara(platform::Database &db)
{
    db.runScript(u"INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO) VALUES (1, 'PREFEITURA', 1);"
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01');"_s);
}

// The floor: the same files, the same conversions, one prepared INSERT per
// line into a copy of each table, one transaction.
void copias(platform::Database &db, const std::vector<TipoHistoricoSim> &tipos)
{
    // Must run after the real tables exist, since definitions and indexes are read from them, and
    // once per database, since it creates the P_ tables without a check for older ones.
    for (const TipoHistoricoSim &t : tipos) {
        const QString copia = u"P_"_s + t.tipo.tabela;
        // Every kind's row has a governo and a place for a field of no column.
        QString definicao = bench::definicaoColunas(db, t.tipo.tabela);
        // The word boundaries make the test look for the whole name: a column that merely contains
        // GOVERNO within a longer name does not count, and the column is then added.
        if (!definicao.contains(QRegularExpression(u"\\bGOVERNO\\b"_s)))
            definicao += u", GOVERNO INTEGER"_s;
        definicao += u", P_SEM_COLUNA VARCHAR(100)"_s;
        db.execSchema(u"CREATE TABLE \"%1\" (%2)"_s.arg(copia, definicao));
        int k = 0;
        // The counter starts again for each table and the table's name is part of the index's
        // name, so the second index of X becomes PI_P_X_2 and no two share a name.
        for (const QString &indice : bench::colunasDosIndices(db, t.tipo.tabela))
            db.execSchema(u"CREATE INDEX \"PI_%1_%2\" ON \"%1\" (%3)"_s.arg(copia).arg(++k).arg(indice));
    }
}

// Has no clock of its own: the callers time the whole call, so the reading of the files and the
// end of the transaction are part of the floor. The P_ tables must already have been made by
// copias.
qint64 piso(platform::Database &db, const QString &pasta, const std::vector<TipoHistoricoSim> &tipos)
{
    qint64 linhas = 0;
    platform::inTransaction(db, [&] {
        for (const TipoHistoricoSim &t : tipos) {
            QStringList colunas, marcas;
            for (const CampoImportacaoSim &c : t.tipo.campos) {
                // A field without a column still gets a place and a parameter, so fields and
                // parameters stay in step by position.
                colunas << (c.coluna.isEmpty() ? u"P_SEM_COLUNA"_s : c.coluna);
                marcas << u":P%1"_s.arg(marcas.size());
            }
            colunas << t.tipo.colunaCompetencia << u"GOVERNO"_s;
            marcas << u":P%1"_s.arg(marcas.size()) << u":P%1"_s.arg(marcas.size() + 1);
            auto insercao = db.query(u"INSERT INTO \"P_%1\" (%2) VALUES (%3)"_s.arg(t.tipo.tabela, colunas.join(u','),
                                                                                     marcas.join(u',')));
            // Prefix, competence and extension make the name, as in GE202303.BAS. The extension
            // carries no dot; it comes with the competence.
            const QString nome = t.tipo.prefixo + u"202303."_s + t.tipo.extensao;
            const platform::CsvFile arquivo = platform::CsvFile::read(QDir(pasta).filePath(nome));
            const int n = int(t.tipo.campos.size());
            // The names are built once per kind, so binding a line does not put together a string
            // for each field.
            QStringList nomes;
            for (int p = 0; p < n + 2; ++p)
                nomes << u"P%1"_s.arg(p);
            for (int i = 0; i < arquivo.size(); ++i) {
                // A line whose first field is not exactly three characters long is passed over and
                // not counted.
                if (arquivo.text(i, 1).size() != 3)
                    continue;
                // The reader counts fields from 1, the layout and the names from 0: p = 1 is
                // converted by campos[0] and bound to P0.
                for (int p = 1; p <= n; ++p) {
                    QVariant v = arquivo.value(i, p, t.tipo.campos[std::size_t(p - 1)].formato);
                    // A field with no value comes back as an invalid variant; it is replaced by a
                    // null with a type, so the parameter is bound as NULL and does not keep the
                    // previous line's value.
                    if (!v.isValid())
                        v = QVariant(QMetaType(QMetaType::LongLong));
                    insercao.bind(nomes[p - 1], v);
                }
                insercao.bind(nomes[n], u"032023"_s).bind(nomes[n + 1], 1);
                // A row the database refuses is left out and the next line is tried, still within
                // the same transaction. Only DatabaseError is caught, so another failure ends the
                // floor. The line counts either way.
                try {
                    insercao.exec();
                } catch (const DatabaseError &) {
                }
                ++linhas;
            }
        }
    });
    return linhas;
}

// Every monthly kind whose file the folder holds.
std::vector<TipoHistoricoSim> tiposDoMes(platform::Database &db, const QString &pasta)
{
    const QString c = u"032023"_s;
    // This list is taken apart from the others because its function needs more arguments; the four
    // in the loop share one signature and can be called through the same pointer.
    std::vector<TipoHistoricoSim> todos = TiposOrcamentoHistoricoSim(db, c, false, u"  /  "_s);
    for (auto *lista : {&TiposCadastroBalancoHistoricoSim, &TiposReceitaLicitacaoHistoricoSim,
                        &TiposDocumentosHistoricoSim, &TiposCreditoFolhaPatrimonioHistoricoSim})
        for (TipoHistoricoSim &t : (*lista)(db, c))
            todos.push_back(std::move(t));
    std::vector<TipoHistoricoSim> tipos;
    // The filter keeps the order in which the lists were joined, which limpaMes later walks
    // backwards.
    for (TipoHistoricoSim &t : todos)
        if (QFile::exists(QDir(pasta).filePath(t.tipo.prefixo + u"202303."_s + t.tipo.extensao)))
            tipos.push_back(std::move(t));
    return tipos;
}

// The month's history, register and locks removed (the earlier months' stay).
void limpaMes(platform::Database &db, const std::vector<TipoHistoricoSim> &tipos, const QString &prefixoTabela = {})
{
    platform::inTransaction(db, [&] {
        // Deletes in the reverse of the import order, so rows of a later kind go before the
        // earlier kinds' rows they may refer to. With an empty prefix the real tables are cleared,
        // with P_ the floor's copies.
        for (auto t = tipos.rbegin(); t != tipos.rend(); ++t)
            db.exec(u"DELETE FROM \"%1%2\" WHERE %3 = '032023'"_s.arg(prefixoTabela, t->tipo.tabela,
                                                                        t->tipo.colunaCompetencia));
        // The register and the holidays exist once and not per copy, so they are cleared just with
        // the real tables.
        if (prefixoTabela.isEmpty()) {
            db.exec(u"DELETE FROM SIM_ARQUIVOS WHERE MESANO = '032023'"_s);
            db.exec(u"DELETE FROM FERIADO WHERE FERTIPO = 99"_s);
        }
    });
}

// Returns 0, or 1 when the month could not be made or an import stopped, which main passes on as
// the exit code. One database serves the three rounds, so each half of a round has to clean up
// after itself.
int mes(int n)
{
    testing_support::TempRoot raiz;
    // Reports would otherwise ask for a preview; an empty one lets the run go on unattended, as do
    // the two empty window callbacks below.
    platform::report::setPreview([](const platform::report::PreparedReport &) {});
    testing_support::TempDatabase banco(schema::Content::WithDemoData);
    platform::Database &db = banco.db();
    GeradorMesSim g;
    g.documentos = n;
    GeraMesSim(db, g);
    QTemporaryDir saida;
    SimContexto sim = ContextoMesSim(db, g, saida.filePath(u"032023"_s));
    // Installed after the generator, which leaves the default service.
    bench::RespostasSim respostas;
    SimJanelaGeracao janela;
    janela.abrePasta = [](const QString &) {};
    janela.relatorioErros = [](int) {};
    // Only a run that ends by locking the month is taken as complete; with any other end there
    // would be no sure set of files to measure.
    if (GeraSimSiafic(sim, db, SimOpcoesGeracao{}, janela) != SimFimGeracao::Bloqueada) {
        std::fprintf(stderr, "the month's run did not lock the month\n");
        return 1;
    }
    const std::vector<TipoHistoricoSim> tipos = tiposDoMes(db, sim.PastaSaida);
    qint64 linhas = 0;
    // Counts what the files hold before any timing, for the printed line alone; the reading here
    // is not part of either figure.
    for (const TipoHistoricoSim &t : tipos)
        linhas += platform::CsvFile::read(QDir(sim.PastaSaida).filePath(t.tipo.prefixo + u"202303."_s + t.tipo.extensao))
                      .size();
    // The run has just locked this month, so its rows and register entries are removed before the
    // first import, which needs the month open. The kinds were listed first because this needs
    // their tables and columns.
    limpaMes(db, tipos);
    copias(db, tipos);
    std::vector<bench::Par> pares;
    const long memoriaAntes = bench::picoMemoriaKb();
    for (int vez = 0; vez < 3; ++vez) {
        ContextoHistoricoSim ctx;
        ctx.competencia = u"032023"_s;
        ctx.pasta = sim.PastaSaida;
        ctx.codigoGoverno = u"1"_s;
        QElapsedTimer relogio;
        const double cpu = bench::cpuSegundos();
        relogio.start();
        if (!platform::runHandler([&] { ImportaHistoricoSim(ctx, db); })) {
            std::fprintf(stderr, "the import stopped\n");
            return 1;
        }
        const double run = bench::segundos(relogio);
        const double cpuRun = bench::cpuSegundos() - cpu;
        // Both import figures are already taken, so this cleaning falls in neither half: the
        // floor's processor time starts after it and the clock is restarted.
        limpaMes(db, tipos);
        const double cpuAntesPiso = bench::cpuSegundos();
        relogio.restart();
        piso(db, sim.PastaSaida, tipos);
        const double p = bench::segundos(relogio);
        pares.push_back({run, p, cpuRun, bench::cpuSegundos() - cpuAntesPiso});
        // Empties the copies for the next round; otherwise the second floor would insert on top of
        // the first one's rows.
        limpaMes(db, tipos, u"P_"_s);
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("month N=%d (%lld lines in %d files)  import %.2f s  floor %.2f s  ratio %.2f  (processor %.2f; "
                "medians of the pairs)  peak memory %ld kB before, %ld kB after\n  pairs: %s\n",
                n, linhas, int(tipos.size()), med.run, med.piso, med.razao, med.razaoCpu, memoriaAntes,
                bench::picoMemoriaKb(), qPrintable(bench::descrevePares(pares)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::RespostasSim respostas;
    QList<int> tamanhos;
    bool doMes = false;
    for (int i = 1; i < argc; ++i) {
        // The flag may stand anywhere among the sizes. Other arguments are read as numbers, and
        // text that is not a number becomes 0.
        if (QString::fromLatin1(argv[i]) == u"--mes"_s)
            doMes = true;
        else
            tamanhos << QString::fromLatin1(argv[i]).toInt();
    }
    if (doMes) {
        // Without a size one month of 100,000 documents is run. The first month that fails ends
        // the program with its code, and later sizes are not tried.
        for (const int n : tamanhos.isEmpty() ? QList<int>{100000} : tamanhos)
            if (const int r = mes(n))
                return r;
        return 0;
    }
    if (tamanhos.isEmpty())
        tamanhos << 100000;
    for (const int n : tamanhos) {
        // The files are written once per size and read by the three imports and the three floors;
        // the folder goes away with this object at the end of the size.
        QTemporaryDir pasta;
        arquivos(pasta.path(), n);
        std::vector<bench::Par> pares;
        const long memoriaAntes = bench::picoMemoriaKb();
        for (int vez = 0; vez < 3; ++vez) {
            // A new database for each round, so no cleaning is needed between rounds, unlike in
            // mes. Creating and preparing it happens before the clocks start.
            testing_support::TempDatabase banco;
            prepara(banco.db());
            ContextoHistoricoSim ctx;
            ctx.competencia = u"032023"_s;
            ctx.pasta = pasta.path();
            ctx.codigoGoverno = u"1"_s;
            QElapsedTimer relogio;
            double cpu = bench::cpuSegundos();
            relogio.start();
            if (!platform::runHandler([&] { ImportaHistoricoSim(ctx, banco.db()); })) {
                std::fprintf(stderr, "the run stopped: %s\n", qPrintable(respostas.mensagens.join(u" / "_s)));
                return 1;
            }
            const double run = bench::segundos(relogio);
            cpu = bench::cpuSegundos() - cpu;

            // The floor gets a database of its own, in the same starting state as the import's, so
            // the rows just imported cannot weigh on it.
            testing_support::TempDatabase outro;
            prepara(outro.db());
            // The cadastral and balance kinds alone, since those are the files arquivos writes.
            const std::vector<TipoHistoricoSim> tipos = TiposCadastroBalancoHistoricoSim(outro.db(), u"032023"_s);
            copias(outro.db(), tipos);
            double cpu2 = bench::cpuSegundos();
            relogio.restart();
            piso(outro.db(), pasta.path(), tipos);
            const double p = bench::segundos(relogio);
            // cpu and cpu2 first hold the starting reading and from here the difference, so they
            // must not be read between the two as durations.
            cpu2 = bench::cpuSegundos() - cpu2;
            pares.push_back({run, p, cpu, cpu2});
        }
        const bench::Medianas med = bench::medianas(pares);
        // Both processor medians are shown beside their ratio; a ratio of elapsed times far from
        // it points to time spent waiting, on the disk for example, and not computing.
        std::printf("N=%d  import %.2f s  floor %.2f s  ratio %.2f  (processor %.2f / %.2f = %.2f; medians of the "
                    "pairs)  peak memory %ld kB before, %ld kB after\n  pairs: %s\n",
                    n, med.run, med.piso, med.razao, med.cpuRun, med.cpuPiso, med.razaoCpu, memoriaAntes,
                    bench::picoMemoriaKb(), qPrintable(bench::descrevePares(pares)));
    }
    return 0;
}

// The expense detail's benchmark: one unit of N actions, each with an
// appropriation of ten rows by source, the statement prepared (3 runs, each
// followed by its floor; the medians of the pairs) against its floor: the nature lines joined to their rows by source
// and the appropriations with their rows by source, each read once. Prints the
// times, their ratio and the process's peak memory; run by scripts/bench-orcamento.sh.
#include "BenchPiso.h"
#include "budget/Demonstrativo.h"
#include "platform/Database.h"
#include "TestSupport.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Fills the empty temporary database with a budget whose size grows only with acoes. Action i gets
// the identifier 1000 + i, one appropriation with the reduced code i + 1 and ten rows by source
// under that same code, so 500 actions give 500 appropriations and 5000 source rows. Organ, unit
// and function are the same throughout.
void orcamento(platform::Database &db, int acoes)
{
    platform::inTransaction(db, [&] {
        db.exec(u"INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('01', 'Secretaria')"_s);
        db.exec(u"INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                "VALUES ('01', '01', '0101', 'Gabinete')"_s);
        // A single branch of natures, each with its level. Only the two level 5 codes receive
        // appropriations; the three above them have no source rows of their own.
        const std::pair<const char *, int> naturezas[] = {{"30000000", 1}, {"33000000", 2}, {"33900000", 3},
                                                          {"33903000", 5}, {"33903900", 5}};
        for (const auto &[cod, nivel] : naturezas)
            db.exec(u"INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATNIVEL) VALUES (:C, 'Natureza', :N)"_s,
                    {{u"C"_s, QString::fromLatin1(cod)}, {u"N"_s, nivel}});
        auto acao = db.query(u"INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJTIPO, PRJNUMERO, "
                             "PRJNOME) VALUES (:I, '01', '01', '2', :N, 'Ação')"_s);
        auto dotacao = db.query(u"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                "DOTNUMIDENT, DOTELEMENTO, DOTNUMEROPROJETO, DOTTIPOORCAMENTO, DOTVALOR, DOTCODTIPO) "
                                "VALUES (:R, '01', '01', '04', :I, :E, :N, 1, 100, '2')"_s);
        // Ten rows of 10 add up to the appropriation's DOTVALOR of 100; a change to the number of
        // sources or to either value has to keep that sum.
        auto porFonte = db.query(u"INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, DPFCODFONTE, "
                                 "DPFFONTE, DPFVALOR) VALUES (:R, :I, :E, :F, 'F', 10)"_s);
        for (int i = 0; i < acoes; ++i) {
            // The index inside the number keeps it distinct for each action, which the floor's
            // SELECT DISTINCT depends on to keep the actions' rows apart.
            const QString numero = u"041220001%1%2000"_s.arg(i % 2 + 1).arg(i, 4, 10, QLatin1Char('0'));
            const QString ident = QString::number(1000 + i);
            // Even actions go to 33903000 and odd ones to 33903900, so both leaf natures are used
            // from two actions up.
            const QString elemento = i % 2 ? u"33903900"_s : u"33903000"_s;
            acao.bind(u"I"_s, ident).bind(u"N"_s, numero).exec();
            dotacao.bind(u"R"_s, i + 1).bind(u"I"_s, ident).bind(u"E"_s, elemento).bind(u"N"_s, numero).exec();
            for (int f = 0; f < 10; ++f)
                porFonte.bind(u"R"_s, i + 1).bind(u"I"_s, ident).bind(u"E"_s, elemento)
                    .bind(u"F"_s, u"%1"_s.arg(f + 1, 4, 10, QLatin1Char('0'))).exec();
        }
    });
}

// Every column of every row of a statement, read forward once.
void le(platform::Database &db, const QString &sql)
{
    auto q = db.query(sql);
    q.exec();
    // The values are fetched and dropped on purpose: the floor has to pay for reading each column,
    // not just for stepping through the rows.
    const int n = q.columnCount();
    while (q.next())
        for (int c = 0; c < n; ++c)
            (void)q.value(c);
}

// The process's wall and processor seconds of one call.
template <typename F>
std::pair<double, double> mede(F f)
{
    const double cpu = bench::cpuSegundos();
    QElapsedTimer t;
    t.start();
    f();
    // The braces evaluate left to right, so the wall clock is read before the processor clock, and
    // the processor interval encloses the timed one.
    return {bench::segundos(t), bench::cpuSegundos() - cpu};
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // atoi turns text that is no number into 0, which leaves the natures in place but no action or
    // appropriation.
    const int acoes = argc > 1 ? std::atoi(argv[1]) : 500;
    testing_support::TempDatabase t;
    platform::Database &db = t.db();
    orcamento(db, acoes);
    const auto piso = [&] {
        platform::inTransaction(db, [&] {
            // The left joins keep natures without source rows, as one row with nulls each: 500
            // actions give 5000 joined rows plus 3 for the upper levels.
            le(db, u"SELECT DISTINCT N.NATCOD, N.NATNIVEL, N.NATNOME, F.DPFCODFONTE, D.DOTCODORGAO, D.DOTCODUNIDADE, "
                   "D.DOTTIPOORCAMENTO, D.DOTNUMEROPROJETO FROM NATUREZADESPESA N LEFT JOIN DOTACOESPORFONTE F "
                   "ON N.NATCOD = F.DPFELEMENTO LEFT JOIN DOTACOES D ON D.DOTREDUZIDO = F.DPFREDUZIDO "
                   "ORDER BY N.NATCOD, N.NATNIVEL, F.DPFCODFONTE"_s);
            // The parentheses join source rows to their natures first, so a source row of an
            // unknown nature drops out without taking its appropriation along.
            le(db, u"SELECT D.DOTREDUZIDO, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTELEMENTO, D.DOTVALOR, "
                   "D.DOTTIPOORCAMENTO, D.DOTNUMEROPROJETO, F.DPFELEMENTO, F.DPFCODFONTE, F.DPFVALOR, F.DPFCOD "
                   "FROM DOTACOES D LEFT JOIN (DOTACOESPORFONTE F JOIN NATUREZADESPESA N ON N.NATCOD = F.DPFELEMENTO) "
                   "ON F.DPFREDUZIDO = D.DOTREDUZIDO ORDER BY D.DOTREDUZIDO"_s);
        });
    };
    int paginas = 0;
    const auto execucao = [&] {
        paginas = int(budget::PreparaDemonstrativo(budget::DescricaoDetalhamentoDespesa(), db, u"Ent"_s).pages.size());
    };
    // Three pairs, each run followed by its floor.
    std::vector<bench::Par> pares;
    // Running the floor right after its run lets a slow spell of the machine weigh on both sides
    // of a ratio.
    for (int i = 0; i < 3; ++i) {
        const auto [run, cpuRun] = mede(execucao);
        const auto [chao, cpuChao] = mede(piso);
        pares.push_back({run, chao, cpuRun, cpuChao});
    }
    const bench::Medianas med = bench::medianas(pares);
    // The factor 10 repeats the source loop's count in orcamento; the two change together.
    std::printf("detalhamento da despesa: %d acoes, %d linhas por fonte, %d paginas\n", acoes, acoes * 10, paginas);
    std::printf("  execucao %.3f s, piso %.3f s, razao %.2f (processador %.2f; medianas dos pares; limite 2), "
                "memoria %ld KB\n  pares: %s\n",
                med.run, med.piso, med.razao, med.razaoCpu, bench::picoMemoriaKb(),
                qPrintable(bench::descrevePares(pares)));
    // The limit of 2 is only printed: a higher ratio still exits with 0.
    return 0;
}

// The DIRF run's benchmark: an exercise of N payments to N/10 persons (natural
// and legal), with remains paid, extra-budget expense and retentions and
// cost-centre retentions, the main run timed against its floor: the same
// grouped statements' rows read (every monthly sum of the run, one scan each,
// without the list tests) and the two files of the same lines written. Prints
// the times, their ratio and the process's peak memory; run by scripts/bench-federal.sh.
#include "BenchPiso.h"
#include "federal/DirfArquivo.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Fills the empty database that GeraDirf and piso both read. Everything follows from n by modular
// arithmetic with no random source, so two executions with the same n work on identical rows.
void exercicio(platform::Database &db, int n)
{
    // The minimum of 10 matters for small n: with n = 5 the division gives 0, and the payment loop
    // would then take a remainder by zero.
    const int pessoas = std::max(10, n / 10);
    platform::inTransaction(db, [&] {
        db.exec(u"INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTUF) "
                "VALUES (1, 'PREFEITURA', '12345678000195', 1, 2023, 'CE')"_s);
        // Retentions refer to these three accounts by sequence 1 to 3, while main lists them for
        // the run by their codes; a code changed here must change in the context too.
        db.exec(u"INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (1, 100070000, 'IRRF')"_s);
        db.exec(u"INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (2, 100030000, 'INSS')"_s);
        db.exec(u"INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME) VALUES (3, 100000019, 'SEST')"_s);
        auto pessoa = db.query(u"INSERT INTO PESSOA (PESCOD, PESTIPO, PESCPF, PESCNPJ, PESNOME) "
                               "VALUES (:C, :T, :CPF, :CNPJ, :N)"_s);
        auto empenho = db.query(u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPPESSOA, EMPNATUREZA, EMPORGAO) "
                                "VALUES (:C, :C2, :P, :NAT, :O)"_s);
        // Indexed by p % 5, so every legal person (p % 5 = 0) gets the first nature and natural
        // persons share the other four.
        const char *naturezas[] = {"33903699", "33903601", "33901400", "33903999", "33903900"};
        for (int p = 1; p <= pessoas; ++p) {
            const bool fisica = p % 5 != 0;
            pessoa.bind(u"C"_s, p)
                .bind(u"T"_s, fisica ? 2 : 1)
                .bind(u"CPF"_s, fisica ? u"%1"_s.arg(p, 11, 10, QChar(u'0')) : QString())
                .bind(u"CNPJ"_s, fisica ? QString() : u"%1"_s.arg(p, 14, 10, QChar(u'0')))
                .bind(u"N"_s, u"PESSOA %1"_s.arg(p))
                .exec();
            // The commitment takes its person's number as its code, which lets the payment loop
            // bind p directly as the commitment. The organ cycles through 01 to 04.
            empenho.bind(u"C"_s, p)
                .bind(u"C2"_s, QString::number(p))
                .bind(u"P"_s, p)
                .bind(u"NAT"_s, QString::fromLatin1(naturezas[p % 5]))
                .bind(u"O"_s, u"%1"_s.arg(p % 4 + 1, 2, 10, QChar(u'0')))
                .exec();
        }
        auto pagamento = db.query(u"INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) "
                                  "VALUES (:C, :E, :D, :V)"_s);
        auto retencao = db.query(u"INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPESSOA, MOEDATA, MOEVALOR, MOEORGAO, "
                                 "MOECONTAEXTRA, MOETALAORECEITA, MOEPAGAMENTO) VALUES (:C, :P, :D, :V, '01', :K, 'T', :G)"_s);
        auto centro = db.query(u"INSERT INTO PAGAMENTOCENTROCUSTO (PCCCOD, PCCPAGAMENTO, PCCRETENCAO, PCCRECEITAORC, "
                               "PCCRECEITAEXTRA) VALUES (:C, :G, :V, '111204310100000', 2)"_s);
        // One counter numbers both the retentions and the expense rows further down, since the two
        // go into MOVIMENTO_EXTRA and their codes must not collide.
        int moe = 0;
        for (int i = 1; i <= n; ++i) {
            // Payments go round the persons in turn: with n = 100000 there are 10000 persons,
            // payment 10000 goes to person 10000 and payment 10001 to person 1 again.
            const int p = (i - 1) % pessoas + 1;
            // The month advances once per round of persons, so a person's payments fall in
            // different months and the monthly sums stay numerous. The day stops at 28 to be valid
            // in February too.
            const QDate data(2023, (i / pessoas) % 12 + 1, i % 28 + 1);
            pagamento.bind(u"C"_s, i).bind(u"E"_s, p).bind(u"D"_s, data)
                .bind(u"V"_s, Currency::fromUnits(1000000 + i % 997 * 100)).exec();
            // When the number of persons is a multiple of 5, i % 5 and p % 5 agree, so these
            // retentions all fall on legal persons.
            if (i % 5 == 0) {
                // The account rotates over the three seeded ones: payment 5 takes sequence 3,
                // payment 10 sequence 2 and payment 15 sequence 1.
                retencao.bind(u"C"_s, ++moe).bind(u"P"_s, p).bind(u"D"_s, data)
                    .bind(u"V"_s, Currency::fromInteger(15)).bind(u"K"_s, i % 3 + 1).bind(u"G"_s, i).exec();
                centro.bind(u"C"_s, i).bind(u"G"_s, i).bind(u"V"_s, Currency::fromInteger(7)).exec();
            }
        }
        auto rp = db.query(u"INSERT INTO RPEMPENHO (RPECOD, RPEPESSOA, RPENATUREZA, RPEORGAO, RPEORGAOATUAL) "
                           "VALUES (:C, :P, '33903699', '01', '01')"_s);
        auto rpg = db.query(u"INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGVALOR) VALUES (:C, :R, :D, 120)"_s);
        for (int r = 1; r <= pessoas / 2; ++r) {
            // Remains go to the even-numbered persons; r stops at half the persons, so r * 2
            // always names an existing one.
            rp.bind(u"C"_s, r).bind(u"P"_s, r * 2).exec();
            rpg.bind(u"C"_s, r).bind(u"R"_s, r).bind(u"D"_s, QDate(2023, r % 12 + 1, 5)).exec();
        }
        // These rows fill MOEPROCESSODESPESA and leave MOETALAORECEITA out, the reverse of the
        // retentions; the grouped statements tell the two kinds apart by these columns.
        auto despesa = db.query(u"INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEPESSOA, MOEDATA, MOEVALOR, MOEORGAO, "
                                "MOEPROCESSODESPESA) VALUES (:C, :P, :D, 50, '02', 'P')"_s);
        for (int d = 1; d <= pessoas / 4; ++d)
            despesa.bind(u"C"_s, ++moe).bind(u"P"_s, d * 3 % pessoas + 1).bind(u"D"_s, QDate(2023, d % 12 + 1, 9)).exec();
    });
}

// The grouped statements of a run, without the list tests: the database's own share of the work.
const char *const Somas[] = {
    "SELECT E.EMPPESSOA, EXTRACT(MONTH FROM P.PAGDATA), SUM(P.PAGVALOR) FROM PAGAMENTO P "
    "JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO GROUP BY 1, 2",
    "SELECT R.RPEPESSOA, EXTRACT(MONTH FROM G.RPGDATA), SUM(G.RPGVALOR) FROM RPPAGAMENTO G "
    "JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO GROUP BY 1, 2",
    "SELECT M.MOEPESSOA, EXTRACT(MONTH FROM M.MOEDATA), SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA M "
    "WHERE M.MOEPROCESSODESPESA IS NOT NULL GROUP BY 1, 2",
    "SELECT M.MOEPESSOA, EXTRACT(MONTH FROM M.MOEDATA), SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA M "
    "JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA WHERE M.MOETALAORECEITA IS NOT NULL GROUP BY 1, 2",
    "SELECT E.EMPPESSOA, EXTRACT(MONTH FROM P.PAGDATA), SUM(C.PCCRETENCAO) FROM PAGAMENTOCENTROCUSTO C "
    "JOIN PAGAMENTO P ON P.PAGCOD = C.PCCPAGAMENTO JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO GROUP BY 1, 2",
    "SELECT PESCOD, PESCPF, PESCNPJ, PESNOME FROM PESSOA ORDER BY PESCPF, PESCOD",
};

// Needs the result of a finished run, because it writes that run's own lines. Only the reading is
// repeated; the two files are written once.
qint64 piso(platform::Database &db, const federal::ResultadoDirf &linhas, const QString &pasta, int repeticoes)
{
    QElapsedTimer t;
    t.start();
    platform::inTransaction(db, [&] {
        for (int r = 0; r < repeticoes; ++r)
            for (const char *sql : Somas) {
                platform::Query q = db.query(QString::fromLatin1(sql));
                q.exec();
                const int colunas = q.columnCount();
                // Every column of every row is fetched and dropped, so the floor pays for
                // transferring the rows as well as for executing the statement.
                while (q.next())
                    for (int c = 0; c < colunas; ++c)
                        (void)q.value(c);
            }
        federal::GravaPar(pasta + u"/P1.TXT"_s, linhas.Declaracao, pasta + u"/P2.TXT"_s, linhas.Comprovante);
    });
    // Read after the transaction has ended, so its closing is part of the floor's time.
    return t.elapsed();
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number gives 0: no payments are made, but the ten persons, their remains
    // and expenses still are.
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    testing_support::TempDatabase t;
    exercicio(t.db(), n);
    QTemporaryDir pasta;
    federal::ContextoDirf ctx;
    // Must stay the year of the dates in exercicio.
    ctx.AnoCalendario = 2023;
    ctx.PastaSaida = pasta.path();
    ctx.LimiteTexto = u"6000"_s;
    ctx.ContasIrrf = u"100070000"_s;
    // The class given to the cost-centre rows is the lower end of this range.
    ctx.ClassificacoesIrrf = u"111204310100000-111204310101000"_s;
    ctx.ContaSest = u"100000019"_s;
    ctx.ContasPrevidencia = u"100030000 100040000"_s;
    ctx.CpfResponsavel = u"99999999999"_s;
    ctx.CnpjEntidade = u"12345678000195"_s;
    ctx.NomeEntidade = u"PREFEITURA"_s;
    // A peak never falls, so this reading shows how much of the final figure the seeding had
    // already reached.
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    // Declared outside the loop because the report needs the last run's line count.
    federal::ResultadoDirf r;
    for (int vez = 0; vez < 3; ++vez) {
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        r = federal::GeraDirf(ctx, t.db());
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        // The run reads the payments in six grouped statements (per-diem, taxable, every
        // nature, the advance test, and two cost-centre kinds); the floor reads each kind once
        // for each of the run's groups that sums it.
        const double cpuPiso = bench::cpuSegundos();
        // Three repetitions of the six statements make 18 scans for each floor.
        const qint64 p = piso(t.db(), r, pasta.path(), 3);
        // Milliseconds become seconds here and are turned back for printing.
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("DIRF N=%d pessoas=%d linhas=%lld: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB)\n",
                n, std::max(10, n / 10), static_cast<long long>(r.Declaracao.size()),
                static_cast<long long>(med.run * 1e3), static_cast<long long>(med.piso * 1e3),
                med.razao, picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // The ratio is only reported; no value of it changes the exit code.
    return 0;
}

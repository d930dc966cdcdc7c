// The trial-balance history's benchmark: a former exercise of U budget units
// (default 50), each with R processed movements (default 2,000) and R/10
// trial-balance rows prepared for the ledger procedures; the history program's
// trial-balance import timed against its floor: per unit the same two
// procedure calls, the work rows read and one prepared insert per history row,
// in one transaction. Prints the times, their ratio and the process's peak
// memory; run by scripts/bench-historico-demonstracoes.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "histimport/HistoricoDemonstracoes.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Width 2 is a minimum and not a cut: 1 gives "01", 10 gives "10", and 100 would give three
// digits.
QString codigo(int i)
{
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Runs once, before the timed rounds, and commits both databases apart, so the rounds' rollbacks
// leave this data in place. The unit codes are built by the same formula in both halves; if one
// changes, the other must follow, or the map in destino would no longer name the units of fonte.
void exercicioAnterior(platform::Database &fonte, platform::Database &destino, int unidades, int linhas)
{
    platform::inTransaction(fonte, [&] {
        auto unidade = fonte.query(u"INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) "
                                   "VALUES (:O, :U, 'UNIDADE')"_s);
        // The three inserts are prepared once and bound again for each row, which keeps the fill
        // quick at the default of 100,000 movements.
        auto processada = fonte.query(
            u"INSERT INTO NBCASP_PROCESSADA_PREP (ORGAO, UNIDADE, CONTA, DESCRICAO, LANCAMENTO, VALOR_ATE, VALOR_NO, "
            "REFERENCIAL, CONTABANCARIA, CONTAEXTRA, LANCAMENTOCONTABIL, TRANSFERENCIAUO, FONTEDERECURSO) VALUES "
            "(:O, :U, :C, :D, :L, :VA, :VN, :R, NULL, NULL, :LC, NULL, '1500')"_s);
        // One bound V fills the row's amounts, so opening balance, debit, credit and closing
        // balance are equal. The closing date is fixed at the last day of 2022, the same day the
        // floor passes as F.
        auto balancete = fonte.query(
            u"INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, DATAFIM, ORGAO, UNIDADE, CODIGO, TITULO, NIVEL, "
            "SALDOINICIAL_ATE, SALDOINICIAL_EXER_TIPO, SALDOINICIAL_NO, SALDOINICIAL_PER_TIPO, DEBITO_ATE, DEBITO_NO, "
            "CREDITO_ATE, CREDITO_NO, SALDOFINAL, SALDOFINAL_TIPO, FONTEDERECURSO) VALUES (0, '2022-12-31', :O, :U, "
            ":C, 'CONTA DO PLANO', 7, :V, 'D', :V, 'D', :V, :V, :V, :V, :V, 'D', '1500')"_s);
        for (int u = 1; u <= unidades; ++u) {
            // Ten units to each body: u = 1 gives 01/01, u = 10 gives 01/10, u = 11 gives 02/01
            // and the default's last, u = 50, gives 05/10. The codes stay at two digits up to u =
            // 990.
            const QString o = codigo((u - 1) / 10 + 1), un = codigo((u - 1) % 10 + 1);
            unidade.bind(u"O"_s, o).bind(u"U"_s, un).exec();
            for (int i = 1; i <= linhas; ++i) {
                // The remainder is taken before the product: i = 1 gives 1000100, i = 996 gives
                // 1099600 and i = 997 falls back to 1000000, so the amounts vary without growing
                // with the number of rows.
                const Currency v = Currency::fromUnits(1000000 + i % 997 * 100);
                // The account cycles through 300 codes, so with 2,000 rows each one comes back six
                // or seven times in a unit. LANCAMENTO alternates 2 and 1, starting with 2 at i =
                // 1, while R and LC take i itself and differ from row to row within the unit.
                processada.bind(u"O"_s, o)
                    .bind(u"U"_s, un)
                    .bind(u"C"_s, QString::number(111110100 + i % 300))
                    .bind(u"D"_s, u"MOVIMENTO PROCESSADO DA CONTA %1"_s.arg(i))
                    .bind(u"L"_s, i % 2 + 1)
                    .bind(u"VA"_s, v)
                    .bind(u"VN"_s, v)
                    .bind(u"R"_s, i)
                    .bind(u"LC"_s, i)
                    .exec();
            }
            // Integer division: 2,000 movements give 200 rows, and fewer than 10 give none. Here
            // each row has its own account code, from 111110101 up.
            for (int i = 1; i <= linhas / 10; ++i)
                balancete.bind(u"O"_s, o)
                    .bind(u"U"_s, un)
                    .bind(u"C"_s, QString::number(111110100 + i))
                    .bind(u"V"_s, Currency::fromUnits(500000 + i * 100))
                    .exec();
        }
    });
    // Each unit of 2022 is mapped to itself. O and U are bound once and serve both the former and
    // the current pair of columns.
    platform::inTransaction(destino, [&] {
        auto mapa = destino.query(u"INSERT INTO RPUNIDADE (RPUORGAO, RPUUNIDADE, RPUEXERCICIO, RPUORGAOATUAL, "
                                  "RPUUNIDADEATUAL) VALUES (:O, :U, '2022', :O, :U)"_s);
        for (int u = 1; u <= unidades; ++u)
            mapa.bind(u"O"_s, codigo((u - 1) / 10 + 1)).bind(u"U"_s, codigo((u - 1) % 10 + 1)).exec();
    });
}

// The floor: per unit the two calls, the work rows read with their columns
// named and one prepared insert per history row.
qint64 piso(platform::Database &destino, platform::Database &fonte)
{
    // These names do three jobs in the copy loop: the columns selected from the work table, the
    // columns of the history table and the names of the insert's parameters. A column added here
    // must therefore exist under the same name on both sides.
    const QStringList processada = {u"CONTA"_s, u"DESCRICAO"_s, u"LANCAMENTO"_s, u"VALOR_ATE"_s, u"VALOR_NO"_s,
                                    u"REFERENCIAL"_s, u"CONTABANCARIA"_s, u"CONTAEXTRA"_s, u"LANCAMENTOCONTABIL"_s,
                                    u"TRANSFERENCIAUO"_s, u"FONTEDERECURSO"_s};
    const QStringList balancete = {u"CODIGO"_s, u"TITULO"_s, u"NIVEL"_s, u"SALDOINICIAL_ATE"_s,
                                   u"SALDOINICIAL_EXER_TIPO"_s, u"SALDOINICIAL_NO"_s, u"SALDOINICIAL_PER_TIPO"_s,
                                   u"DEBITO_ATE"_s, u"DEBITO_NO"_s, u"CREDITO_ATE"_s, u"CREDITO_NO"_s,
                                   u"SALDOFINAL"_s, u"SALDOFINAL_TIPO"_s, u"FONTEDERECURSO"_s};
    // The template supplies the first colon and the separator the others: CONTA and DESCRICAO
    // become "CONTA, DESCRICAO" in the column list and ":CONTA, :DESCRICAO" in the values. The
    // exercise and the unit come last, as they are not read from the work row.
    const auto insercao = [](const QString &tabela, const QStringList &colunas) {
        return u"INSERT INTO %1 (%2, EXERCICIO, ORGAO, UNIDADE) VALUES (:%3, :EXERCICIO, :ORGAO, :UNIDADE)"_s.arg(
            tabela, colunas.join(u", "_s), colunas.join(u", :"_s));
    };
    // Opened before the clock starts and rolled back after it is read, so neither end of the
    // transaction counts. The rollback leaves destino without these history rows for the next
    // round.
    platform::Transaction escrita(destino);
    QElapsedTimer t;
    t.start();
    // The units are read to the end, and their query closed, before the first procedure call, so
    // no cursor stays open on fonte across the calls.
    std::vector<std::pair<QString, QString>> unidades;
    {
        platform::Query q = fonte.query(u"SELECT UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA"_s);
        q.exec();
        while (q.next())
            unidades.emplace_back(q.value(0).toString(), q.value(1).toString());
    }
    // Six statements are prepared once for the whole run, inside the timed span, and only bound
    // and executed again for each unit.
    platform::Query processamento = fonte.query(u"EXECUTE PROCEDURE SP_NBCASP_PROCESSAMENTO(:I, :F, 0, :O, :U)"_s);
    platform::Query calculo = fonte.query(u"EXECUTE PROCEDURE SP_NBCASP_BALANCETE_CONTABIL(:F, 0, :O, :U, 2, 0)"_s);
    platform::Query leProcessada = fonte.query(u"SELECT %1 FROM NBCASP_PROCESSADA"_s.arg(processada.join(u", "_s)));
    platform::Query leBalancete = fonte.query(u"SELECT %1 FROM NBCASP_BALANCETE_CONTABIL"_s.arg(balancete.join(u", "_s)));
    platform::Query gravaProcessada = destino.query(insercao(u"HISTORICO_PROCESSADA"_s, processada));
    platform::Query gravaBalancete = destino.query(insercao(u"HISTORICO_BALANCETE_CONTABIL"_s, balancete));
    for (const auto &[o, u] : unidades) {
        // The order matters: the processing call, then the trial-balance call, then the reads. The
        // two SELECTs have no unit filter, so they count on finding just the work rows of the unit
        // the calls have left there; o and u are written to the history rows from this loop's
        // variables.
        processamento.bind(u"I"_s, QDate(2022, 1, 1)).bind(u"F"_s, QDate(2022, 12, 31)).bind(u"O"_s, o).bind(u"U"_s, u).exec();
        calculo.bind(u"F"_s, QDate(2022, 12, 31)).bind(u"O"_s, o).bind(u"U"_s, u).exec();
        // The tuples hold pointers, so one loop body serves both tables without copying a query or
        // a list of columns.
        for (auto [le, grava, colunas] : {std::tuple{&leProcessada, &gravaProcessada, &processada},
                                          std::tuple{&leBalancete, &gravaBalancete, &balancete}}) {
            le->exec();
            while (le->next()) {
                for (const QString &coluna : *colunas)
                    grava->bind(coluna, le->value(coluna));
                grava->bind(u"EXERCICIO"_s, u"2022"_s).bind(u"ORGAO"_s, o).bind(u"UNIDADE"_s, u).exec();
            }
        }
    }
    const qint64 ms = t.elapsed();
    escrita.rollback();
    return ms;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int unidades = argc > 1 ? std::atoi(argv[1]) : 50;
    const int linhas = argc > 2 ? std::atoi(argv[2]) : 2000;
    testing_support::TempDatabase destino, fonte;
    exercicioAnterior(fonte.db(), destino.db(), unidades, linhas);
    bench::RespostasSim respostas;
    histimport::ContextoPrincipal principal;
    // Read after the source is filled, so this peak already includes making the data; a higher
    // figure at the end comes from the rounds.
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    int copiadas = 0;
    // Each import is followed at once by its floor, so a slow spell of the machine tends to weigh
    // on both halves of a pair. The printed figures are medians over the three pairs.
    for (int vez = 0; vez < 3; ++vez) {
        histimport::ContextoImportacao c{u"2022"_s, fonte.path(), QString(), u"Contábil"_s, principal,
                                         destino.db(),  fonte.db(),  nullptr};
        QElapsedTimer relogio;
        qint64 run = 0;
        double cpu = 0, cpuRun = 0;
        // The handler stands on the left of && so that it runs even after an earlier round failed;
        // ok, once false, stays false.
        ok = platform::runHandler([&] {
                 platform::Transaction escrita(destino.db());
                 relogio.start();
                 cpu = bench::cpuSegundos();
                 histimport::importa_balancete_contabil(c);
                 run = relogio.elapsed();
                 cpuRun = bench::cpuSegundos() - cpu;
                 // Counted after both clocks were read, so the counts cost the run nothing, and
                 // before the rollback, which removes the rows.
                 copiadas = destino.db().scalar(u"SELECT COUNT(*) FROM HISTORICO_PROCESSADA"_s).toInt() +
                            destino.db().scalar(u"SELECT COUNT(*) FROM HISTORICO_BALANCETE_CONTABIL"_s).toInt();
                 escrita.rollback();
             }) && ok;
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(destino.db(), fonte.db());
        // Milliseconds become seconds here, 2500 giving 2.5, and the printing below multiplies by
        // 1e3 to turn the medians back.
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Trial-balance history units=%d rows per unit=%d history rows=%d%s: run %lld ms, floor %lld ms, "
                "ratio %.2f, peak memory %ld kB (before the runs %ld kB)\n",
                unidades, linhas, copiadas, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // The figures are printed even when a round failed; the exit code tells the calling script.
    return ok ? 0 : 1;
}

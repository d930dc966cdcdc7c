// The history balances step's benchmark: a former exercise (2022) of the demo
// municipality with a month of N documents (default 100,000) made by the month
// generator; the balances step (revenue, liquidated and committed expense,
// the history by month and classification, the source complements) timed
// against its floor: the source rows the step reads scanned and one prepared
// insert per history row the step wrote, in one transaction. Prints the
// times, their ratio and the process's peak memory; run by
// scripts/bench-historico-saldos.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "demo/GeradorMesSim.h"
#include "histimport/HistoricoFontes.h"
#include "histimport/HistoricoSaldos.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// The registries' natures copied into the current exercise's database.
void copiaNaturezas(platform::Database &fonte, platform::Database &destino)
{
    // Committed before the rounds begin, so the natures outlast each round's rollback.
    platform::inTransaction(destino, [&] {
        for (const QString &tabela : {u"NATUREZARECEITA"_s, u"NATUREZADESPESA"_s}) {
            platform::Query le = fonte.query(u"SELECT NATCOD, NATNOME FROM %1"_s.arg(tabela));
            // MATCHING on the code turns a nature destino already holds into an update of its
            // name, where a plain insert could meet a duplicate key.
            platform::Query grava =
                destino.query(u"UPDATE OR INSERT INTO %1 (NATCOD, NATNOME) VALUES (:C, :N) MATCHING (NATCOD)"_s.arg(tabela));
            le.exec();
            while (le.next())
                grava.bind(u"C"_s, le.value(0)).bind(u"N"_s, le.value(1)).exec();
        }
    });
}

// A table's content held in memory, so the floor can write the rows again without the cost of
// reading them. Each entry of linhas has its values in the order of colunas; the floor pairs the
// two by position alone.
struct Tabela {
    QString nome;
    QStringList colunas;
    std::vector<QVariantList> linhas;
};

// What the step wrote, read back to be written again by the floor.
std::vector<Tabela> escritas(platform::Database &destino)
{
    // Must be called inside the transaction of the step, before its rollback. The result has an
    // entry for each of the six tables, even one without rows, so it is never empty; main relies
    // on that to take the snapshot once.
    std::vector<Tabela> r;
    for (const QString &nome : {u"HISTORICO_RECEITA"_s, u"HISTORICO_DESPESA"_s, u"HISTORICO_EMPENHO"_s,
                                u"HISTORICO_RECEITA_EXERCICIOS"_s, u"HISTORICO_DESPESA_EXERCICIOS"_s,
                                u"HISTORICO_COMPLEMENTOFONTE"_s}) {
        Tabela t{nome, {}, {}};
        platform::Query q = destino.query(u"SELECT * FROM %1"_s.arg(nome));
        q.exec();
        // The names come from the result's record and not from a row, so an empty table still gets
        // its columns.
        const QSqlRecord registro = q.record();
        for (int i = 0; i < registro.count(); ++i)
            t.colunas << registro.fieldName(i);
        while (q.next()) {
            QVariantList l;
            for (int i = 0; i < q.columnCount(); ++i)
                l << q.value(i);
            t.linhas.push_back(l);
        }
        r.push_back(std::move(t));
    }
    return r;
}

// Returns the milliseconds of the scan and the inserts. It leaves destino as it was, so it can run
// again with the same snapshot in each round.
qint64 piso(platform::Database &destino, platform::Database &fonte, const std::vector<Tabela> &tabelas)
{
    const char *const leituras[] = {
        "SELECT REOCOD, REOCLASSIFICACAO, REOVALOR, REODATARECEITA, REOORGAO, REOUNIDADE, REOORCAMENTORECEITA, "
        "REOFONTECOMPLEMENTO FROM RECEITA_ORC",
        "SELECT ROARECEITAORC, ROAVALOR, ROADATA FROM RECEITA_ORC_ANULACAO",
        "SELECT MBACODRECEITAORC, MBARECEITAORCANULACAO, MBASUBTIPOLANC, MBACONTACREDITO, MBACONTADEBITO, MBAVALOR, "
        "MBADATALANCA FROM MOV_BANCO",
        "SELECT EMPCOD, EMPNATUREZA, EMPFUNCAO, EMPSUBFUNCAO, EMPORGAO, EMPUNIDADE, EMPVALOR, EMPDATA FROM EMPENHO",
        "SELECT EMAEMPENHO, EMAVALOR, EMADATA FROM EMPENHOANULACAO",
        "SELECT LIQCOD, LIQEMPENHO, LIQVALOR, LIQDATA FROM LIQUIDACAO",
        "SELECT LQALIQUIDACAO, LQAVALOR, LQADATA FROM LIQUIDACAOANULACAO",
    };
    // The tables are emptied before the clock starts, so rows destino already held neither collide
    // with the inserts nor add to the time. The rollback brings them back.
    platform::Transaction escrita(destino);
    for (const Tabela &t : tabelas)
        destino.exec(u"DELETE FROM %1"_s.arg(t.nome));
    QElapsedTimer relogio;
    relogio.start();
    // Each value is fetched and dropped: the floor has to pay for bringing the columns out of the
    // database, not just for moving the cursor.
    for (const char *sql : leituras) {
        platform::Query q = fonte.query(QString::fromLatin1(sql));
        q.exec();
        while (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                (void)q.value(i);
    }
    for (const Tabela &t : tabelas) {
        // The parameters are numbered by position: three columns give ":P0, :P1, :P2", and the
        // value at index 1 of a row is bound to P1. This holds because the snapshot read names and
        // values in the same order.
        QStringList parametros;
        for (int i = 0; i < t.colunas.size(); ++i)
            parametros << u":P%1"_s.arg(i);
        platform::Query insere = destino.query(
            u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(t.nome, t.colunas.join(u", "_s), parametros.join(u", "_s)));
        for (const QVariantList &l : t.linhas) {
            for (int i = 0; i < l.size(); ++i)
                insere.bind(u"P%1"_s.arg(i), l[i]);
            insere.exec();
        }
    }
    // Read before the rollback, so undoing the inserts is not part of the floor.
    const qint64 ms = relogio.elapsed();
    escrita.rollback();
    return ms;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    // Only the source gets the demo data; the natures that destino needs are copied over further
    // down.
    testing_support::TempDatabase destino, fonte(schema::Content::WithDemoData);
    GeradorMesSim g;
    g.documentos = n;
    // The generated year has to be the one given to the import's context below, "2022".
    g.exercicio = 2022;
    // Making the source has its own clock and its own printed line, so it never enters the ratio.
    QElapsedTimer geracao;
    geracao.start();
    GeraMesSim(fonte.db(), g);
    std::printf("Source of %d documents made in %.1f s\n", n, geracao.elapsed() / 1000.0);
    copiaNaturezas(fonte.db(), destino.db());
    bench::RespostasSim respostas;
    histimport::ContextoPrincipal principal;
    principal.TipoEntidade = 1;
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    std::vector<Tabela> tabelas;
    for (int vez = 0; vez < 3; ++vez) {
        histimport::ContextoImportacao c{u"2022"_s, fonte.path(), QString(), u"Saldos"_s, principal,
                                         destino.db(), fonte.db(), nullptr};
        QElapsedTimer relogio;
        qint64 run = 0;
        double cpu = 0, cpuRun = 0;
        ok = platform::runHandler([&] {
                 platform::Transaction escrita(destino.db());
                 // Cleared before the clock starts and within the round's transaction, so the
                 // rollback undoes the deletes together with what the routines write.
                 for (const char *t : {"HISTORICO_RECEITA", "HISTORICO_DESPESA", "HISTORICO_EMPENHO"})
                     destino.db().exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
                 relogio.start();
                 cpu = bench::cpuSegundos();
                 // The routines run in the order of this list. The name beside each one serves
                 // just the profile line printed when PERFIL is set.
                 const std::pair<const char *, void (*)(histimport::ContextoImportacao &)> rotinas[] = {
                     {"CarregaHistoricoReceita", histimport::CarregaHistoricoReceita},
                     {"CarregaHistoricoDespesa", histimport::CarregaHistoricoDespesa},
                     {"importaempenho", histimport::importaempenho},
                     {"importanovo", histimport::importanovo},
                     {"ImportaComplementoFonte", histimport::ImportaComplementoFonte}};
                 QElapsedTimer etapa;
                 for (const auto &[nome, rotina] : rotinas) {
                     // Restarted for each routine, so the profile shows separate times, while
                     // relogio runs over the whole list. With PERFIL set, the printing itself
                     // falls within the measured run.
                     etapa.start();
                     rotina(c);
                     if (qEnvironmentVariableIsSet("PERFIL"))
                         std::printf("  %s %lld ms\n", nome, static_cast<long long>(etapa.elapsed()));
                 }
                 run = relogio.elapsed();
                 cpuRun = bench::cpuSegundos() - cpu;
                 // The snapshot is taken in the first round that gets this far, after the clocks
                 // were read and before the rollback removes the rows. Should the first round fail
                 // earlier, its floor writes no rows and the next round fills the snapshot.
                 if (tabelas.empty())
                     tabelas = escritas(destino.db());
                 escrita.rollback();
             }) && ok;
        // Taken outside the handler, so the floor is measured even for a round whose import
        // failed; ok keeps the failure for the printed line and the exit code.
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(destino.db(), fonte.db(), tabelas);
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    // The rows are counted from the snapshot, since the tables themselves are rolled back by now.
    qsizetype linhas = 0;
    for (const Tabela &t : tabelas)
        linhas += qsizetype(t.linhas.size());
    const bench::Medianas med = bench::medianas(pares);
    std::printf("History balances step N=%d history rows=%lld%s: run %lld ms, floor %lld ms, ratio %.2f, peak "
                "memory %ld kB (before the runs %ld kB)\n",
                n, static_cast<long long>(linhas), ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // The messages gathered during the rounds are printed last, so the reason for a failed round
    // can be read below the figures.
    for (const QString &m : respostas.mensagens)
        std::printf("  %s\n", qPrintable(m));
    return ok ? 0 : 1;
}

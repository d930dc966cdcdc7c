// The budget copy's benchmark: a previous exercise of N liquidations and N
// receipts (with their parts by source) over N/10 revenues and N/10
// appropriations with two by-source rows each; the copy with "Liquidado" and
// "Arrecadado" (month 12) timed against its floor: the same source rows and
// grouped sums read and one prepared insert per row of the four budget tables,
// in one transaction. Prints the times, their ratio and the process's peak
// memory; run by scripts/bench-copia.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "imports/CopiaOrcamento.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Every question answered No (go on), messages kept.
class RespostasNao : public platform::PromptService {
public:
    // Registers itself as the process's prompt service for as long as it lives. It must outlive
    // the runs, and only one should exist at a time, because the destructor clears the service
    // instead of restoring an earlier one.
    RespostasNao() { platform::setPromptService(this); }
    ~RespostasNao() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &texto, platform::PromptIcon) override { mensagens << texto; }
    bool question(const QString &, const QString &, bool, platform::PromptIcon) override { return false; }
    QStringList mensagens;
};

// Both databases get the same entity under code 1 and differ only in the exercise: 2023 in the
// source, 2024 in the target.
void entidade(platform::Database &db, int exercicio)
{
    db.exec(u"INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTUF, ENTTIPO) "
            "VALUES (1, 'PREFEITURA', 'CRATO', :E, 'CE', 1)"_s,
            {{u"E"_s, exercicio}});
}

// The sizes follow N: 100000 gives 10000 revenues and as many appropriations, 20000 by-source rows
// for each, 25000 commitments, and 100000 receipts and liquidations.
void exercicioAnterior(platform::Database &db, int n)
{
    // The minimum of 10 keeps the modulo operations below from dividing by zero when N is small: N
    // = 5 would otherwise give 0.
    const int classificacoes = std::max(10, n / 10);
    platform::inTransaction(db, [&] {
        entidade(db, 2023);
        db.exec(u"INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL) VALUES ('111250010000', 'IPTU', 1, 7)"_s);
        auto receita = db.query(u"INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, "
                                "ORCORGAO, ORCUNIDADE) VALUES (:C, '111250010000', 'RECEITA', 1000, '02', '01')"_s);
        auto previsao = db.query(u"INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, "
                                 "PREVALOR, PRETIPOORCAMENTO) VALUES (:C, :R, :F, 500, 1)"_s);
        auto dotacao = db.query(u"INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTTIPOCREDITO, DOTCODORGAO, "
                                "DOTCODUNIDADE, DOTELEMENTO) VALUES (:C, 1000, 1, '02', '01', :P)"_s);
        auto porFonte = db.query(u"INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFVALOR) "
                                 "VALUES (:C, :R, :F, 500)"_s);
        for (int c = 1; c <= classificacoes; ++c) {
            receita.bind(u"C"_s, c).exec();
            dotacao.bind(u"C"_s, c).bind(u"P"_s, QString::number(33900000 + c)).exec();
            for (int f = 0; f < 2; ++f) {
                const QString fonte = f ? u"1500"_s : u"1001"_s;
                // Codes 2 and 3 belong to parent 1, 4 and 5 to parent 2, so they never collide.
                // The two parts of 500 add up to the parent's 1000.
                previsao.bind(u"C"_s, c * 2 + f).bind(u"R"_s, c).bind(u"F"_s, fonte).exec();
                porFonte.bind(u"C"_s, c * 2 + f).bind(u"R"_s, c).bind(u"F"_s, fonte).exec();
            }
        }
        auto recebe = db.query(u"INSERT INTO RECEITA_ORC (REOCOD, REOORCAMENTORECEITA, REODATARECEITA, REOVALOR) "
                               "VALUES (:C, :R, :D, :V)"_s);
        auto parte = db.query(u"INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFFONTE, ROFVALOR) "
                              "VALUES (:C, :C, :F, :V)"_s);
        auto empenho = db.query(u"INSERT INTO EMPENHO (EMPCOD, EMPDOTACAO, EMPFONTERECURSO) VALUES (:C, :D, :F)"_s);
        auto liquida = db.query(u"INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (:C, :E, :D, :V)"_s);
        const int empenhos = std::max(10, n / 4);
        // Taking 1 before the modulo and adding it after keeps the number between 1 and the count
        // of appropriations. When that count is even, as with N = 100000, an appropriation's
        // commitments all have one source: 1, 10001 and 20001 fall on appropriation 1 with "1500".
        for (int e = 1; e <= empenhos; ++e)
            empenho.bind(u"C"_s, e).bind(u"D"_s, (e - 1) % classificacoes + 1)
                .bind(u"F"_s, e % 2 ? u"1500"_s : u"1001"_s).exec();
        for (int i = 1; i <= n; ++i) {
            // Days stop at 28, so each month accepts them: i = 40 gives 13 May 2023.
            const QDate data(2023, i % 12 + 1, i % 28 + 1);
            // The remainder is taken before the multiplication: i = 1000 gives 3 * 100, so 100300
            // units.
            const Currency valor = Currency::fromUnits(100000 + i % 997 * 100);
            recebe.bind(u"C"_s, i).bind(u"R"_s, (i - 1) % classificacoes + 1).bind(u"D"_s, data).bind(u"V"_s, valor).exec();
            // One part carries the receipt's full value, so the sums by source and by revenue
            // agree.
            parte.bind(u"C"_s, i).bind(u"F"_s, i % 2 ? u"1500"_s : u"1001"_s).bind(u"V"_s, valor).exec();
            // With N = 100000 each commitment gets four liquidations: 1, 25001, 50001 and 75001
            // fall on commitment 1.
            liquida.bind(u"C"_s, i).bind(u"E"_s, (i - 1) % empenhos + 1).bind(u"D"_s, data).bind(u"V"_s, valor).exec();
        }
    });
}

// The floor: the budget steps' source rows and the run's grouped sums read,
// one prepared insert per row of the four budget tables, one transaction.
qint64 piso(platform::Database &atual, platform::Database &anterior)
{
    // Each name in colunas serves both as a column of the source row and as a placeholder of the
    // insert, so the two statements must spell it alike.
    struct Copia {
        const char *fonte;
        const char *insere;
        QStringList colunas;
    };
    // Parents come before their by-source rows; the deletion further down goes in the opposite
    // order.
    const Copia copias[] = {
        {"SELECT * FROM ORCAMENTORECEITA", "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCPREVISAO) VALUES (:ORCCOD, :ORCPREVISAO)",
         {u"ORCCOD"_s, u"ORCPREVISAO"_s}},
        {"SELECT * FROM PREVISAOFONTERECEITA, ORCAMENTORECEITA WHERE PREORCAMENTORECEITA = ORCCOD",
         "INSERT INTO PREVISAOFONTERECEITA (PREORCAMENTORECEITA, PREFONTERECURSO, PREVALOR) VALUES "
         "(:PREORCAMENTORECEITA, :PREFONTERECURSO, :PREVALOR)",
         {u"PREORCAMENTORECEITA"_s, u"PREFONTERECURSO"_s, u"PREVALOR"_s}},
        {"SELECT * FROM DOTACOES", "INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (:DOTREDUZIDO, :DOTVALOR)",
         {u"DOTREDUZIDO"_s, u"DOTVALOR"_s}},
        {"SELECT D.DOTTIPOCREDITO, F.* FROM DOTACOES D, DOTACOESPORFONTE F WHERE DOTREDUZIDO = DPFREDUZIDO",
         "INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFCODFONTE, DPFVALOR) VALUES (:DPFREDUZIDO, :DPFCODFONTE, :DPFVALOR)",
         {u"DPFREDUZIDO"_s, u"DPFCODFONTE"_s, u"DPFVALOR"_s}},
    };
    // The amount must stay the last column, since the reading loop takes it by position whether
    // the query returns two columns or three.
    const char *const somas[] = {
        "SELECT REOORCAMENTORECEITA, SUM(REOVALOR) FROM RECEITA_ORC GROUP BY 1",
        "SELECT R.REOORCAMENTORECEITA, F.ROFFONTE, SUM(F.ROFVALOR) FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON "
        "F.ROFRECEITA = R.REOCOD GROUP BY 1, 2",
        "SELECT E.EMPDOTACAO, SUM(L.LIQVALOR) FROM EMPENHO E JOIN LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD GROUP BY 1",
        "SELECT E.EMPDOTACAO, E.EMPFONTERECURSO, SUM(L.LIQVALOR) FROM EMPENHO E JOIN LIQUIDACAO L ON "
        "L.LIQEMPENHO = E.EMPCOD GROUP BY 1, 2",
    };
    // Covers the deletion and all the inserts, so the rollback at the end puts back the rows the
    // run wrote.
    platform::Transaction escrita(atual);
    // The run's rows out of the way first (undone with the floor's own).
    for (const char *tabela : {"DOTACOESPORFONTE", "DOTACOES", "PREVISAOFONTERECEITA", "ORCAMENTORECEITA"})
        atual.exec(u"DELETE FROM %1"_s.arg(QLatin1String(tabela)));
    // Starts after the deletion, which is only preparation and must not count as the floor's work.
    QElapsedTimer t;
    t.start();
    for (const char *sql : somas) {
        platform::Query q = anterior.query(QString::fromLatin1(sql));
        q.exec();
        while (q.next())
            (void)q.money(q.columnCount() - 1);
    }
    for (const Copia &c : copias) {
        platform::Query fonte = anterior.query(QString::fromLatin1(c.fonte));
        platform::Query insere = atual.query(QString::fromLatin1(c.insere));
        fonte.exec();
        while (fonte.next()) {
            for (const QString &coluna : c.colunas)
                insere.bind(coluna, fonte.value(coluna));
            insere.exec();
        }
    }
    // Read before the rollback, so undoing the rows isn't timed; the floor has no commit in its
    // figure either.
    const qint64 ms = t.elapsed();
    escrita.rollback();
    return ms;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    testing_support::TempRoot raiz;
    QDir().mkpath(raiz.path() + u"/quarvo"_s);
    testing_support::TempDatabase atual, fonte;
    // The target starts with its entity only; the budget rows reach it through the copy.
    entidade(atual.db(), 2024);
    exercicioAnterior(fonte.db(), n);
    RespostasNao respostas;
    // Declared outside the loop because the floor reads the source through the same connection
    // that the run has opened.
    platform::Database anterior(u"BenchCopiaAnterior"_s);
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    for (int vez = 0; vez < 3; ++vez) {
        imports::ContextoCopia c(atual.db(), anterior);
        // A label is printed when the next one arrives, with the time spent since. The first line
        // printed thus has an empty label, and the last step's time isn't shown.
        struct Perfil : imports::ProgressoCopia {
            QElapsedTimer t;
            QString atual;
            Perfil() { t.start(); }
            void rotulo(const QString &r) override
            {
                // Only the variable's presence matters; an empty value turns the printing on too.
                if (qEnvironmentVariableIsSet("PERFIL"))
                    std::printf("  %lld ms %s\n", static_cast<long long>(t.restart()), qPrintable(atual));
                atual = r;
            }
        } perfil;
        c.progresso = &perfil;
        // These two options are what the floor's grouped sums stand for, receipts and
        // liquidations. The sums have no month filter, so the floor doesn't follow a change of
        // month here.
        c.opcoes.liquidado = true;
        c.opcoes.arrecadado = true;
        c.opcoes.mes = u"12"_s;
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // Connecting to the source is part of the timed run. The call comes before && ok so that a
        // failed pass doesn't stop the later ones from running.
        ok = platform::runHandler([&] {
                 imports::ConectaBancoAnterior(anterior, atual.db(), fonte.path());
                 imports::ImportarOrcamento(c);
             }) && ok;
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        const double cpuPiso = bench::cpuSegundos();
        // Runs after the copy because it first clears the rows the copy left, and its rollback
        // hands them back to the next pass.
        const qint64 p = piso(atual.db(), anterior);
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    // Sees the last run's rows, as the floor undid its own. The number is only printed, for
    // comparison with the source's 20000 at N = 100000; the exit status depends on ok alone.
    const int dotacoes = atual.db().scalar(u"SELECT COUNT(*) FROM DOTACOESPORFONTE"_s).toInt();
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Budget copy N=%d by-source rows=%d%s: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB)\n",
                n, dotacoes, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    return ok ? 0 : 1;
}

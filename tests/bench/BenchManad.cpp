// The MANAD run's benchmark: a month of N commitments, each with a liquidation
// and a payment, in the accounting tables and in the SIM history (inserted in the
// form the monthly run stores them), both sources timed against their floor:
// every row of the columns each reads scanned once, and a file of the same
// lines written. Prints the times, their ratios and the process's peak memory;
// run by scripts/bench-federal.sh.
//   bench_manad N [--etapas] [--banco <file>] [--guarda <prefix>]
#include "BenchPiso.h"
#include "federal/ManadArquivo.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

void mes(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        db.exec(u"INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTUF) "
                "VALUES (1, 'PREFEITURA', '12345678000195', 1, 2023, 'CE')"_s);
        db.exec(u"INSERT INTO SIM_BD302 (GOVERNO, BD_COMPETENCIA, BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE) "
                "VALUES (1, '032023', '02', '01')"_s);
        auto emp = db.query(u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPNATUREZA, EMPDATA, EMPVALOR, "
                            "EMPDOCPESSOA, EMPNOMEPESSOA, EMPTIPOPESSOA, EMPHISTORICO) "
                            "VALUES (:C, :N, '02', '01', '33903900', '2023-03-10', 100, :D, :P, '2', 'SERVICO PRESTADO')"_s);
        auto liq = db.query(u"INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (:C, :C2, '2023-03-11', 100)"_s);
        auto pag = db.query(u"INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR) "
                            "VALUES (:C, :C2, :N, '2023-03-12', 100)"_s);
        auto ne = db.query(u"INSERT INTO SIM_NE601 (GOVERNO, NE_COMPETENCIA, NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, "
                           "NE_ELEMENTO, NE_DATA_EMPENHO, NE_VALOR_EMPENHO, NE_TIPO_DOC_CREDOR, NE_NUMERO_DOC_CREDOR, "
                           "NE_NOME_CREDOR, NE_HISTORICO) VALUES (1, '032023', :N, '02', '01', '33903900', 20230310, 100, "
                           "'2', :D, :P, 'SERVICO PRESTADO')"_s);
        auto lq = db.query(u"INSERT INTO SIM_LQ612 (GOVERNO, LQ_COMPETENCIA, LQ_EXERCICIO, LQ_EMPENHO, LQ_DATA_LIQUIDACAO, "
                           "LQ_VALOR_LIQUIDADO) VALUES (1, '032023', '202300', :N, 20230311, 100)"_s);
        auto np = db.query(u"INSERT INTO SIM_NP604 (GOVERNO, NP_COMPETENCIA, NP_EXERCICIO, NP_EMPENHO, NP_NOTA, NP_DATA_NOTA, "
                           "NP_VALOR_NOTA, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_ORIGEM, NP_CODIGO_PAGAMENTO) "
                           "VALUES (1, '032023', '202300', :N, :N2, 20230312, 100, '02', '01', 'P', :C)"_s);
        for (int i = 1; i <= n; ++i) {
            const QString numero = u"%1"_s.arg(i, 8, 10, QChar(u'0'));
            const QString doc = u"%1"_s.arg(i % (n / 10 + 1), 11, 10, QChar(u'0'));
            const QString nome = u"CREDOR %1"_s.arg(i % (n / 10 + 1));
            emp.bind(u"C"_s, i).bind(u"N"_s, numero).bind(u"D"_s, doc).bind(u"P"_s, nome).exec();
            liq.bind(u"C"_s, i).bind(u"C2"_s, i).exec();
            pag.bind(u"C"_s, i).bind(u"C2"_s, i).bind(u"N"_s, numero).exec();
            ne.bind(u"N"_s, numero).bind(u"D"_s, doc).bind(u"P"_s, nome).exec();
            lq.bind(u"N"_s, numero).exec();
            np.bind(u"N"_s, numero).bind(u"N2"_s, numero).bind(u"C"_s, i).exec();
        }
    });
}

// The written file's lines again, a line at a time (the floor's file has as many).
platform::AnsiLines leLinhas(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    platform::AnsiLines linhas;
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        while (l.endsWith('\n') || l.endsWith('\r'))
            l.chop(1);
        linhas << platform::fromAnsi(l);
    }
    return linhas;
}

// The columns each source reads, as "columns FROM table" (from the SIM history or
// from the ledger).
QStringList tabelasPiso(bool sim)
{
    return sim ? QStringList{u"NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, "
                          "NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_ELEMENTO, NE_EMPENHO, "
                          "NE_DATA_EMPENHO, NE_NUMERO_DOC_CREDOR, NE_VALOR_EMPENHO, NE_HISTORICO FROM SIM_NE601"_s,
                          u"LQ_EMPENHO, LQ_DATA_LIQUIDACAO, LQ_VALOR_LIQUIDADO FROM SIM_LQ612"_s,
                          u"NP_EMPENHO, NP_NOTA, NP_DATA_NOTA, NP_VALOR_NOTA, NP_CODIGO_ORGAO, "
                          "NP_CODIGO_UNIDADE FROM SIM_NP604"_s,
                          u"* FROM SIM_BD302"_s,
                          u"NE_NUMERO_DOC_CREDOR, NE_NOME_CREDOR, NE_TIPO_DOC_CREDOR, NE_ENDERECO_CREDOR, "
                          "NE_CIDADE_CREDOR, NE_UF_CREDOR, NE_CEP_CREDOR FROM SIM_NE601"_s}
            : QStringList{u"EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, EMPPA, EMPNATUREZA, "
                          "EMPNUMERO, EMPDATA, EMPDOCPESSOA, EMPVALOR, EMPHISTORICO, EMPDOTACAO FROM EMPENHO"_s,
                          u"EMAEMPENHO, EMADATA, EMAVALOR, EMAHISTORICO FROM EMPENHOANULACAO"_s,
                          u"LIQEMPENHO, LIQDATA, LIQVALOR FROM LIQUIDACAO"_s,
                          u"LQALIQUIDACAO, LQADATA, LQAVALOR FROM LIQUIDACAOANULACAO"_s,
                          u"PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR FROM PAGAMENTO"_s,
                          u"PAEPAGAMENTO, PAEDATA, PAEVALOR FROM PAGAMENTOESTORNO"_s,
                          // L200: the revenue forecasts, their receipts and annulments.
                          u"ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCPREVISAO, ORCNOME FROM ORCAMENTORECEITA"_s,
                          u"REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REOVALOR FROM RECEITA_ORC"_s,
                          u"ROARECEITAORC, ROAVALOR FROM RECEITA_ORC_ANULACAO"_s,
                          u"* FROM DOTACOES"_s,
                          u"* FROM CREDITOADICIONALDETALHE"_s,
                          u"EMPDOCPESSOA, EMPNOMEPESSOA, EMPTIPOPESSOA FROM EMPENHO"_s};
}

// Every row of the columns a source reads (each "columns FROM table" scanned once), then a
// file of as many lines.
qint64 piso(platform::Database &db, const QStringList &tabelas, const QString &arquivo, const platform::AnsiLines &linhas)
{
    QElapsedTimer t;
    t.start();
    platform::inTransaction(db, [&] {
        for (const QString &tabela : tabelas) {
            platform::Query q = db.query(u"SELECT "_s + tabela);
            q.exec();
            const int colunas = q.columnCount();
            while (q.next())
                for (int c = 0; c < colunas; ++c)
                    (void)q.value(c);
        }
    });
    platform::writeAnsiFile(arquivo, linhas);
    return t.elapsed();
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const QStringList args = app.arguments();
    // --etapas: each stage's best time over the runs (the last one runs up to the file written).
    const bool etapas = args.contains(u"--etapas"_s);
    // --banco <file>: a copy of that database instead of the month generated here (one kept by
    // bench_geracao_sim N --mantem, its SIM history staged by the monthly run); the interval is
    // its exercise's January up to the latest competence of its expense balance.
    const qsizetype banco = args.indexOf(u"--banco"_s);
    // --guarda <prefix>: each source's file kept as <prefix>-sim.txt and <prefix>-razao.txt.
    const qsizetype guarda = args.indexOf(u"--guarda"_s);
    testing_support::TempDatabase t;
    QString inicial = u"012023"_s, final = u"032023"_s;
    int exercicio = 2023;
    if (banco > 0 && banco + 1 < args.size()) {
        if (!QFile::remove(t.path()) || !QFile::copy(args.at(banco + 1), t.path())
            || !QFile::setPermissions(t.path(), QFile::ReadOwner | QFile::WriteOwner)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(args.at(banco + 1)));
            return 1;
        }
        platform::Query q = t.db().query(
            u"SELECT FIRST 1 BD_COMPETENCIA, (SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE ORDER BY ENTCOD) AS EXERCICIO "
            "FROM SIM_BD302 ORDER BY SUBSTRING(BD_COMPETENCIA FROM 3 FOR 4) DESC, SUBSTRING(BD_COMPETENCIA FROM 1 FOR 2) DESC"_s);
        q.exec();
        if (!q.next()) {
            std::fprintf(stderr, "no SIM_BD302 row in %s\n", qPrintable(args.at(banco + 1)));
            return 1;
        }
        final = q.text(u"BD_COMPETENCIA"_s);
        inicial = u"01"_s + final.mid(2);
        exercicio = int(q.integer(u"EXERCICIO"_s));
    } else {
        mes(t.db(), n);
    }
    QTemporaryDir pasta;
    const long antes = picoMemoriaKb();
    long memoriaRun = 0;
    for (const bool sim : {true, false}) {
        federal::ContextoManad ctx;
        ctx.CodigoMunicipio = u"2300101"_s;
        ctx.BaseSim = sim;
        ctx.CompetenciaInicial = inicial;
        ctx.CompetenciaFinal = final;
        ctx.Exercicio = exercicio;
        ctx.CodigoExercicio = exercicio * 100;
        ctx.PastaSaida = pasta.path();
        // Each stage's best time over the runs, in the order the stages come.
        std::vector<std::pair<QString, qint64>> tempos;
        std::vector<bench::Par> pares;
        for (int vez = 0; vez < 3; ++vez) {
            const double cpu = bench::cpuSegundos();
            QElapsedTimer relogio;
            relogio.start();
            QElapsedTimer etapa;
            QString anterior;
            int posicao = 0;
            const auto fecha = [&] {
                if (anterior.isEmpty())
                    return;
                const qint64 ms = etapa.elapsed();
                if (posicao >= int(tempos.size()))
                    tempos.push_back({anterior, ms});
                else
                    tempos[posicao].second = std::min(tempos[posicao].second, ms);
                ++posicao;
            };
            if (etapas)
                ctx.mostraEtapa = [&](const QString &texto) {
                    fecha();
                    anterior = texto;
                    etapa.start();
                };
            else
                ctx.mostraEtapa = {};
            federal::GeraManad(ctx, t.db());
            fecha();
            const qint64 run = relogio.elapsed();
            const double cpuRun = bench::cpuSegundos() - cpu;
            if (vez == 0)
                memoriaRun = std::max(memoriaRun, picoMemoriaKb());
            const platform::AnsiLines linhas = leLinhas(pasta.filePath(u"MANAD.TXT"_s));
            if (vez == 0 && guarda > 0 && guarda + 1 < args.size()) {
                const QString copia = args.at(guarda + 1) + (sim ? u"-sim.txt"_s : u"-razao.txt"_s);
                QFile::remove(copia);
                QFile::copy(pasta.filePath(u"MANAD.TXT"_s), copia);
            }
            const QStringList tabelas = tabelasPiso(sim);
            const double cpuPiso = bench::cpuSegundos();
            const qint64 p = piso(t.db(), tabelas, pasta.filePath(u"PISO.TXT"_s), linhas);
            pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
        }
        const bench::Medianas med = bench::medianas(pares);
        for (const auto &[texto, ms] : tempos)
            std::printf("  %-40s %6lld ms\n", qPrintable(texto), static_cast<long long>(ms));
        std::printf("MANAD %s N=%d: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB after the runs "
                    "(%ld kB before them)\n",
                    sim ? "SIM history" : "ledger", n, static_cast<long long>(med.run * 1e3),
                    static_cast<long long>(med.piso * 1e3), med.razao, memoriaRun, antes);
        std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                    qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    }
    return 0;
}

// The update send's benchmark (window before 2023): twelve months of 2019
// holding N commitments in all over N/50 creditors, a contract, tender and
// works for some, each with its history row. The send from January timed
// against its floor: per month the commitments and their creditors read
// bare, one prepared UPDATE per commitment of the same columns, the month's
// history rows read back and written as one file. Prints the times, their
// ratio and the process's peak memory; run by scripts/bench-atualizacao.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/AtualizacaoEmpenhosSim.h"
#include "sim/core/SimSiafic.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Fills the tables that the send and its floor read. With n = 100000 that makes 2000 creditors,
// 1000 contracts, 500 tenders and a fixed 50 works. The values follow from the loop counters, so
// the same n gives the same data on each run.
void dados(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        db.exec(u"INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')"_s);
        db.exec(u"INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'FORTALEZA')"_s);
        // At least one row is needed even for a small n, because the counts are used as divisors
        // when the commitments pick their creditor, contract and tender.
        const int pessoas = std::max(1, n / 50);
        auto pessoa = db.query(u"INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ, PESCPF, PESENDERECO, "
                               "PESBAIRRO, PESCEP, PESCIDADE, PESUF, PESTELEFONE) VALUES (:C, :N, :T, "
                               "'11222333000181', '12345678909', 'RUA A 10', 'CENTRO', '60010000', '1', 'CE', "
                               "'8533334444')"_s);
        // Every third creditor gets type 2 and the others type 1. All share the same two document
        // numbers, so only code, name and type vary.
        for (int p = 1; p <= pessoas; ++p)
            pessoa.bind(u"C"_s, p).bind(u"N"_s, u"CREDOR NUMERO %1"_s.arg(p)).bind(u"T"_s, p % 3 == 0 ? 2 : 1).exec();
        const int contratos = std::max(1, n / 100);
        auto contrato = db.query(u"INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRTIPO) VALUES (:C, :N, 1)"_s);
        auto aditivo = db.query(u"INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE) "
                                "VALUES (:C, :C, 0, '1')"_s);
        auto co = db.query(u"INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_CPF_GESTOR, CO_DATA_CONTRATO) "
                           "VALUES (:N, '55555555555', 20190110)"_s);
        for (int c = 1; c <= contratos; ++c) {
            const QString numero = u"%1/2019"_s.arg(c, 4, 10, QLatin1Char('0'));
            contrato.bind(u"C"_s, c).bind(u"N"_s, numero).exec();
            aditivo.bind(u"C"_s, c).exec();
            // Only contracts with an odd number get a row in SIM_CO511, so the send meets
            // contracts with and without one.
            if (c % 2)
                co.bind(u"N"_s, numero).exec();
        }
        const int licitacoes = std::max(1, n / 200);
        auto licitacao = db.query(u"INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) "
                                  "VALUES (:C, :N, '2019-01-05', '8')"_s);
        for (int l = 1; l <= licitacoes; ++l)
            licitacao.bind(u"C"_s, l).bind(u"N"_s, u"L%1/2019"_s.arg(l)).exec();
        auto obra = db.query(u"INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_TIPO) VALUES (:N, 20190301, '2')"_s);
        // Works are numbered 0001 to 0050, while the commitments below can also refer to 51, which
        // has no row here.
        for (int o = 1; o <= 50; ++o)
            obra.bind(u"N"_s, u"%1"_s.arg(o, 4, 10, QLatin1Char('0'))).exec();

        auto empenho = db.query(u"INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPDATASIM, EMPPESSOA, EMPNATUREZA, "
                                "EMPCONTRATO, EMPLICITACAO, EMPOBRA) VALUES (:C, :N, :D, :D, :P, :NAT, :CTR, :LIC, "
                                ":OBRA)"_s);
        auto historico = db.query(
            u"INSERT INTO SIM_NE601 (NE_TIPO_DOCUMENTO, NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
            "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_DATA_REFERENCIA, NE_CODIGO_FUNCAO, NE_CODIGO_SUBFUCAO, "
            "NE_CODIGO_PROGRAMA, NE_CODIGO_PA, NE_NUMERO_PA, NE_NUMERO_SUBPA, NE_ELEMENTO, NE_GRUPO_FONTE, "
            "NE_ESPECIFICA_FONTE, NE_COD_TRANSFERENCIA, NE_MODALIDADE_EMPENHO, NE_HISTORICO, NE_SALDO_ANT_DOTACAO, "
            "NE_VALOR_EMPENHO, NE_SALDO_ATUAL_DOTACAO, NE_CPF_ORDENADOR, NE_COMP_FONTE, NE_COMPETENCIA, TPENVIO) "
            "VALUES ('601', '027', '201900', :O, '01', :D, :N, :REF, '04', '122', '0001', '2', '001', '0000', "
            "'33903900', '1', '001000000', '', 'O', 'MATERIAL DE CONSUMO', 5000, :V, 4000, '22222222222', '0000', "
            ":C, '')"_s);
        for (int i = 1; i <= n; ++i) {
            // Spreads the commitments evenly and in order over the year. With n = 100, i = 9 gives
            // 96 / 100 + 1 = 1, i = 10 gives 108 / 100 + 1 = 2 and i = 100 gives 12; since i - 1
            // is below n, 13 can't occur.
            const int mes = (i - 1) * 12 / n + 1;
            // The day runs from 1 to 28, so the date is valid in February too.
            const QDate data(2019, mes, (i % 28) + 1);
            const QString numero = u"%1"_s.arg(i, 8, 10, QLatin1Char('0'));
            // Every third commitment has a contract, every fourth a tender and every tenth a work;
            // 0 matches no row of those tables. The remainder plus 1 stays within the existing
            // codes, so the floor's inner join finds a creditor for every commitment.
            empenho.bind(u"C"_s, i)
                .bind(u"N"_s, numero)
                .bind(u"D"_s, data)
                .bind(u"P"_s, i % pessoas + 1)
                .bind(u"NAT"_s, i % 20 == 0 ? u"31901100"_s : u"33903900"_s)
                .bind(u"CTR"_s, i % 3 == 0 ? i % contratos + 1 : 0)
                .bind(u"LIC"_s, i % 4 == 0 ? i % licitacoes + 1 : 0)
                .bind(u"OBRA"_s, i % 10 == 0 ? i % 60 + 1 : 0)
                .exec();
            // The history row carries the same number as its commitment and the competence of the
            // same month, the two values by which the floor's UPDATE finds it. The date is stored
            // as a number: 2 January 2019 becomes 20190102.
            historico.bind(u"O"_s, u"%1"_s.arg(i % 5 + 1, 2, 10, QLatin1Char('0')))
                .bind(u"D"_s, data.year() * 10000 + data.month() * 100 + data.day())
                .bind(u"N"_s, numero)
                .bind(u"REF"_s, u"2019%1"_s.arg(mes, 2, 10, QLatin1Char('0')))
                .bind(u"V"_s, 1000 + i % 500)
                .bind(u"C"_s, CompetenciaSim(mes, 2019))
                .exec();
        }
    });
}

// The floor: per month the commitments with their creditors scanned, one bare
// prepared update per commitment, the month's history rows scanned into one file.
qint64 piso(platform::Database &db, const QString &pasta)
{
    QElapsedTimer t;
    // The clock covers creating the folder, the whole transaction and the writing of the twelve
    // files.
    t.start();
    QDir().mkpath(pasta);
    platform::inTransaction(db, [&] {
        // The three statements are prepared once and only bound again for each month, which keeps
        // the cost of preparing them out of the monthly work.
        auto le = db.query(u"SELECT E.EMPNUMERO, E.EMPCONTRATO, E.EMPLICITACAO, E.EMPNATUREZA, E.EMPOBRA, P.PESNOME, "
                           "P.PESENDERECO, P.PESBAIRRO, P.PESCIDADE, P.PESUF, P.PESCEP, P.PESTIPO, P.PESCPF, P.PESCNPJ, "
                           "P.PESTELEFONE FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD "
                           "WHERE EXTRACT(MONTH FROM E.EMPDATASIM) = :MES"_s);
        // The parameter :A fills several columns from a single bind. The document is taken from
        // PESCNPJ whatever the creditor's type, since the floor makes no decisions and only moves
        // the same amount of data.
        auto atualiza = db.query(
            u"UPDATE SIM_NE601 SET NE_CPF_GESTOR_CONTRATO = :A, NE_NUMERO_CONTRATO = :A, NE_DATA_CONTRATO = 0, "
            "NE_TP_OSC = :A, NE_NUMERO_OSC = :A, NE_DT_OSC = 0, NE_NUMERO_LICITACAO = :A, NE_DATA_LICITACAO = 0, "
            "NE_TIPO_PROCESSO_LICITACAO = 'F', NE_TIPO_DOC_CREDOR = :T, NE_NUMERO_DOC_CREDOR = :DOC, "
            "NE_NOME_CREDOR = :NOME, NE_ENDERECO_CREDOR = :END, NE_FONE_CREDOR = :FONE, NE_CEP_CREDOR = :CEP, "
            "NE_CIDADE_CREDOR = :A, NE_UF_CREDOR = :UF, NE_DATA_INICIO_OBRA = 0, NE_TIPO_OBRA = :A, NE_SEQ_OBRA = :A, "
            "TPENVIO = 'T' WHERE NE_EMPENHO = :N AND NE_COMPETENCIA = :C"_s);
        auto historico = db.query(u"SELECT * FROM SIM_NE601 WHERE NE_COMPETENCIA = :C AND TPENVIO = 'T'"_s);
        for (int mes = 1; mes <= 12; ++mes) {
            const QString competencia = CompetenciaSim(mes, 2019);
            le.bind(u"MES"_s, mes).exec();
            while (le.next())
                atualiza.bind(u"A"_s, u""_s)
                    .bind(u"T"_s, le.text(u"PESTIPO"_s))
                    .bind(u"DOC"_s, le.text(u"PESCNPJ"_s))
                    .bind(u"NOME"_s, le.text(u"PESNOME"_s))
                    .bind(u"END"_s, le.text(u"PESENDERECO"_s))
                    .bind(u"FONE"_s, le.text(u"PESTELEFONE"_s))
                    .bind(u"CEP"_s, le.text(u"PESCEP"_s))
                    .bind(u"UF"_s, le.text(u"PESUF"_s))
                    .bind(u"N"_s, le.text(u"EMPNUMERO"_s))
                    .bind(u"C"_s, competencia)
                    .exec();
            platform::AnsiLines linhas;
            // Has to run after the month's updates: they set TPENVIO to 'T', and this query
            // selects only rows marked that way.
            historico.bind(u"C"_s, competencia).exec();
            const int colunas = historico.columnCount();
            while (historico.next()) {
                QString linha;
                for (int c = 0; c < colunas; ++c)
                    linha += historico.value(c).toString() + u',';
                linhas << linha;
            }
            // The first two characters of the competence are the month, so January goes to
            // NE201901.DCD.
            platform::writeAnsiFile(pasta + u"/NE2019"_s + competencia.left(2) + u".DCD"_s, linhas);
        }
    });
    return t.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The number of commitments comes from the first argument, or is 100000 without one.
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    testing_support::TempRoot raiz;
    testing_support::TempDatabase banco;
    dados(banco.db(), n);
    bench::RespostasSim respostas;
    // Taken after the data is filled in, so the peak reached by the setup can be told apart from
    // that of the runs.
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    int linhas = 0;
    // Each round times one send and then its floor on the same database, so both halves of a pair
    // are measured under similar conditions.
    for (int vez = 0; vez < 2; ++vez) {
        // Built anew in each round, so nothing the first send may leave in it reaches the second.
        SimContexto ctx;
        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = u"027"_s;
        ctx.TipoEntidadeSim = 1;
        ctx.Exercicio = 2019;
        ctx.Competencia = u"012019"_s;
        ctx.CnpjEntidadeSim = u"07654321000188"_s;
        ctx.CepEntidadeSim = u"62000000"_s;
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // The call stands to the left of ok so that it is made even after a failed round; the
        // other way round, the short circuit would skip the second send.
        ok = platform::runHandler([&] { Atz2010Click(ctx, banco.db()); }) && ok;
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        linhas = banco.db().scalar(u"SELECT SUM(CAST(LINHAS AS INTEGER)) FROM SIM_ARQUIVOS"_s).toInt();
        // Emptied after the sum is read; otherwise the second round would count the lines of the
        // first again.
        banco.db().exec(u"DELETE FROM SIM_ARQUIVOS"_s);
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(banco.db(), raiz.path() + u"/piso"_s);
        // Milliseconds become seconds here, to match the processor times; the printout multiplies
        // the medians by 1000 again.
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Update send N=%d lines=%d%s: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB)\n",
                n, linhas, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // Success needs both sends to finish and the last one to have reported exactly one line per
    // commitment, so a quick send that skipped rows does not pass.
    return ok && linhas == n ? 0 : 1;
}

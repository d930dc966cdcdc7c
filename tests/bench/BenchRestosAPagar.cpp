// The unpaid commitments' benchmark: twelve 2008 months holding N commitments
// in all, each liquidated in full and paid in part, over N/50 creditors. The
// run timed against its floor: the same files read and, with bare prepared
// inserts in one transaction, the work rows and the remains and balance rows
// it writes. Prints the times, their ratio and the process's peak memory; run
// by scripts/bench-restos.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "imports/RestosAPagar.h"
#include "platform/AnsiText.h"
#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Installed as the process's prompt service from construction to destruction, so it has to outlive
// the runs in main. Each question gets true at once, and the message texts are collected in place
// of being shown.
class Mensagens : public platform::PromptService {
public:
    Mensagens() { platform::setPromptService(this); }
    ~Mensagens() override { platform::setPromptService(nullptr); }
    void message(const QString &, const QString &texto, platform::PromptIcon) override { textos << texto; }
    bool question(const QString &, const QString &, bool, platform::PromptIcon) override { return true; }
    QStringList textos;
};

// Writes a whole file or aborts: a failed open or a short write would leave the run and its floor
// timing fewer lines than the report claims.
void escreve(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

// The twelve months' NE, LQ and NP files.
void arquivos(const QString &pasta, int n)
{
    // Eleven months get the whole part of n / 12 and December takes what is left, so an n of 12 or
    // more comes out exact. With n = 100000, eleven months hold 8333 commitments each, 91663
    // together, and December holds 8337.
    const int porMes = std::max(1, n / 12);
    int numero = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        QByteArray ne, lq, np;
        const int quantos = mes == 12 ? n - numero : porMes;
        for (int k = 0; k < quantos; ++k) {
            ++numero;
            // The same eight-digit number, 00000001 for the first, goes into the NE, LQ and NP
            // lines and is what ties a commitment to its liquidation and its payment.
            const QString num = u"%1"_s.arg(numero, 8, 10, QLatin1Char('0'));
            // The day runs from 1 to 28 and starts over, so the date is valid in February too.
            const QString data = u"2008%1%2"_s.arg(mes, 2, 10, QLatin1Char('0')).arg(k % 28 + 1, 2, 10, QLatin1Char('0'));
            // Values go from 1000.00 to 1499.00, which keeps each of them above the 500.00 paid
            // below.
            const QString valor = u"%1.00"_s.arg(1000 + numero % 500);
            // The remainder by n / 50 makes the creditors repeat: n = 100000 gives 2000 documents,
            // 10000000000 to 10000001999. The lower bound of 1 avoids a division by zero when n is
            // under 50.
            const QString doc = u"%1"_s.arg(10000000000LL + numero % std::max(1, n / 50), 11, 10, QLatin1Char('0'));
            // Forty expense codes, 33903000 to 33903039, take turns over the commitments. The
            // positions of the fields matter, since piso reads these lines back by column number.
            ne += platform::toAnsi(
                      u"601,230,200801,02,01,%1,%2,200801,04,122,0001,2,001,0000,3390%3,1,MATERIAL DE CONSUMO,0,%4,0,"
                      ",,,,,,2,%5,CREDOR %5,RUA,,,FORTALEZA,CE,,,,"_s
                          .arg(data, num, QString::number(3000 + numero % 40), valor, doc)) +
                  "\r\n";
            // Liquidated for the commitment's full value, on the commitment's own date.
            lq += platform::toAnsi(u"612,230,2008,02,01,%1,%2,%1,200801,LIQUIDANTE,,%3,0,,0,0"_s.arg(data, num, valor)) +
                  "\r\n";
            // Pays 500.00 whatever the value, so between 500.00 and 999.00 of each commitment
            // stays unpaid and there is a remainder to carry.
            np += platform::toAnsi(u"604,230,2008,02,01,%1,%2,,%3,200801,,%1,500.00,0"_s.arg(data, num, num)) + "\r\n";
        }
        const QString m = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        escreve(pasta + u"/NE2008"_s + m + u".DCD"_s, ne);
        escreve(pasta + u"/LQ2008"_s + m + u".DCD"_s, lq);
        escreve(pasta + u"/NP2008"_s + m + u".DCD"_s, np);
    }
}

// Empties the tables before the run and again before the floor, so both insert into empty ones.
// The balance rows go before the commitments whose key they carry.
void limpa(platform::Database &db)
{
    platform::inTransaction(db, [&] {
        for (const char *t : {"RPEMPENHOSALDO", "RPEMPENHO", "PESSOA", "NATUREZADESPESA", "IMP_LQ", "IMP_NP"})
            db.exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
    });
}

// The floor: each file read, its lines inserted by a bare prepared insert of
// their texts, and a remains row and two balance rows per commitment.
qint64 piso(platform::Database &db, const QString &pasta)
{
    // Started before the transaction and read after inTransaction returns, so the floor pays for
    // preparing, reading and inserting, and for the transaction's end as well.
    QElapsedTimer t;
    t.start();
    platform::inTransaction(db, [&] {
        // The four inserts are prepared once, ahead of the loops, and only bound again for each
        // line.
        auto lq = db.query(u"INSERT INTO IMP_LQ (LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, LQ_DATA_LIQUIDACAO, "
                           "LQ_VALOR_LIQUIDADO, TIPO) VALUES (:N, :O, :U, :D, :V, 'L')"_s);
        auto np = db.query(u"INSERT INTO IMP_NP (NP_EMPENHO, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_NOTA, "
                           "NP_VALOR_NOTA, TIPO) VALUES (:N, :O, :U, :T, :V, 'L')"_s);
        auto rp = db.query(u"INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAO, RPEUNIDADE, RPENATUREZA, RPEDATA, "
                           "RPEVALOR, RPEHISTORICO, RPEEXERCICIO) VALUES (:C, :N, :O, :U, :T, :D, :V, :H, 2008)"_s);
        auto saldo = db.query(u"INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSDATA, RPSVALOR) "
                              "VALUES (:C, :T, :D, :V)"_s);
        // Keys are counted here from 1, which the emptied table allows. The balance rows can then
        // name their commitment without reading a key back.
        int chave = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            const QString m = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
            const auto a = platform::CsvFile::read(pasta + u"/LQ2008"_s + m + u".DCD"_s);
            for (int i = 0; i < a.size(); ++i)
                lq.bind(u"N"_s, a.text(i, 7)).bind(u"O"_s, a.text(i, 4)).bind(u"U"_s, a.text(i, 5))
                    .bind(u"D"_s, a.text(i, 8).toLongLong()).bind(u"V"_s, Currency::fromString(a.text(i, 12))).exec();
            const auto b = platform::CsvFile::read(pasta + u"/NP2008"_s + m + u".DCD"_s);
            // The NP line has its value in column 13, where arquivos put the 500.00, and the
            // note's number in column 9.
            for (int i = 0; i < b.size(); ++i)
                np.bind(u"N"_s, b.text(i, 7)).bind(u"O"_s, b.text(i, 4)).bind(u"U"_s, b.text(i, 5))
                    .bind(u"T"_s, b.text(i, 9)).bind(u"V"_s, Currency::fromString(b.text(i, 13))).exec();
        }
        for (int mes = 1; mes <= 12; ++mes) {
            const QString m = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
            const auto a = platform::CsvFile::read(pasta + u"/NE2008"_s + m + u".DCD"_s);
            for (int i = 0; i < a.size(); ++i) {
                // The text 20080105 is cut into 2008, 01 and 05 to bind a real date, unlike the
                // integer of the LQ rows.
                const QString d = a.text(i, 6);
                const QDate data(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt());
                const Currency v = Currency::fromString(a.text(i, 19));
                // The key advances in this bind, and the two balance rows below reuse the value it
                // leaves.
                rp.bind(u"C"_s, ++chave).bind(u"N"_s, a.text(i, 7)).bind(u"O"_s, a.text(i, 4))
                    .bind(u"U"_s, a.text(i, 5)).bind(u"T"_s, a.text(i, 15)).bind(u"D"_s, data)
                    .bind(u"V"_s, v).bind(u"H"_s, a.text(i, 17)).exec();
                // Types 1 and 2 both carry the commitment's full value and date, so N commitments
                // make 2N balance rows.
                for (int tipo = 1; tipo <= 2; ++tipo)
                    saldo.bind(u"C"_s, chave).bind(u"T"_s, tipo).bind(u"D"_s, data).bind(u"V"_s, v).exec();
            }
        }
    });
    return t.elapsed();
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    testing_support::TempRoot raiz;
    const QString pasta = raiz.path() + u"/dcd"_s;
    QDir().mkpath(pasta);
    arquivos(pasta, n);
    testing_support::TempDatabase banco;
    banco.db().exec(u"INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('03', '01', 'X')"_s);
    Mensagens mensagens;
    // The peak never falls during a process, so this reading, taken after the files are generated,
    // shows how much of the final figure was there before the first run.
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    int carregados = 0;
    // Two pairs, each a run followed at once by its floor. The median of two is their mean: ratios
    // of 2.00 and 2.40 are reported as 2.20.
    for (int vez = 0; vez < 2; ++vez) {
        limpa(banco.db());
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        imports::ContextoRestos c{banco.db(), pasta, nullptr};
        // The handler stands to the left of the && so that the second run takes place even after a
        // first one failed, while an earlier failure still sticks in ok.
        ok = platform::runHandler([&] { imports::ImportaRestos(c); }) && ok;
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        // Counted once the clocks have been read and before limpa deletes the rows. The report
        // shows the count of the last run.
        carregados = banco.db().scalar(u"SELECT COUNT(*) FROM RPEMPENHO"_s).toInt();
        limpa(banco.db());
        const double cpuPiso = bench::cpuSegundos();
        const qint64 p = piso(banco.db(), pasta);
        // Wall times arrive in milliseconds and are kept in seconds, like the processor times. The
        // floor's processor time is read here, after piso has returned.
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Unpaid commitments N=%d carried=%d%s: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB)\n",
                n, carregados, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // A failed run still prints its times, so the exit code is what tells the calling script.
    return ok ? 0 : 1;
}

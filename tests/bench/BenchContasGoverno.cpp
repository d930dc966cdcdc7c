// The annual government accounts' benchmark: an exercise of N commitments
// (liquidated, paid, some annulled or reversed), N revenue receipts, N bank
// movements, N extra-budget movements and N accounting entries over a
// municipality's registries. The run timed against its floor: every source
// table scanned once, every staged row copied by a bare prepared insert into a
// table of the same columns and its line written to a file. Prints the times,
// their ratio and the process's peak memory; run by scripts/bench-pcg.sh.
#include "BenchPiso.h"
#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/SimContasGoverno.h"
#include "sim/core/SimContexto.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

using bench::picoMemoriaKb;

// Holds the same thirty tables that exercicio fills. A table added there belongs here too, or the
// floor reads less data than the run has before it.
const char *const Origens[] = {
    "ORCAMENTORECEITA", "RECEITA_ORC", "RECEITA_ORC_ANULACAO", "MOV_BANCO", "DOTACOES", "CREDITOADICIONALDETALHE",
    "EMPENHO", "EMPENHOANULACAO", "LIQUIDACAO", "LIQUIDACAOANULACAO", "PAGAMENTO", "PAGAMENTOESTORNO", "CONTA",
    "BANCO", "UNIDADEORCAMENTARIA", "UND_ORC_UND_GES", "UNIDADEGESTORA", "CONTAS_EXTRAORC", "SALDO_CONTA_EXTRA",
    "MOVIMENTO_EXTRA", "MOVIMENTO_EXTRA_ANULACAO", "LANCACONTABEIS", "RPEMPENHO", "RPPAGAMENTO",
    "RPPAGAMENTOESTORNO", "PLANOCONTAS", "SALDO_PLANO_CONTAS", "TEMPMOVCONTABIL", "ASSINATURASIM", "PESSOA"};

// Drives both the creation of the PISO_ copies in main and the copying in piso, so a name added
// here gets its copy table and its text file with no other change.
const char *const Staging[] = {"PCG_RD130", "PCG_DR132", "PCG_DF134", "PCG_DN136", "PCG_CA138", "PCG_SF140",
                               "PCG_CX142", "PCG_MX144", "PCG_CP146", "PCG_VP148", "PCG_RC150"};

// Gives a repeatable amount as text from 100.00 to 999.99: 1234 gives 100 + 334 and 34, so
// "434.34", and 905 gives "105.05". The index must not be negative, or the sign would land in the
// cents.
QString valor(int i) { return u"%1.%2"_s.arg(100 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0')); }

// Fills empty tables with rows whose keys and amounts come from the loop counters alone, so the
// same N gives the same data. Later loops refer to earlier keys by repeating the same modulo
// formulas, which must change together.
void exercicio(platform::Database &db, int n)
{
    platform::inTransaction(db, [&] {
        // Each statement is created once and then bound and executed per row, which keeps the
        // filling of large N short.
        auto ins = [&](const QString &sql) { return db.query(sql); };
        // These sizes don't follow N: the N rows are spread over them by modulo, so a larger N
        // means more rows per account or classification, not more groups.
        const int classes = 200, dotacoes = 200, contas = 30, extras = 100, plano = 500;
        // Revenue forecast: classifications and their deductions.
        auto orc = ins(u"INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) VALUES (:C, :N, :V)"_s);
        // Starts at 0 so that i % classes in the receipts' loop reaches each classification. Each
        // pass takes two codes: 1 and 2 for i = 0, 399 and 400 for i = 199.
        for (int i = 0; i < classes; ++i) {
            // For i = 3 the padded text is "0011120030" and dropping its first digit leaves
            // "011120030". The prefixes below then make "1011120030" for the revenue and
            // "9011120030" for its deduction, a pair that shares the other nine digits.
            const QString base = u"%1"_s.arg(11120000 + i * 10, 10, 10, QLatin1Char('0')).mid(1);
            orc.bind(u"C"_s, 2 * i + 1).bind(u"N"_s, u"1"_s + base).bind(u"V"_s, valor(i)).exec();
            orc.bind(u"C"_s, 2 * i + 2).bind(u"N"_s, u"9"_s + base).bind(u"V"_s, u"-1.00"_s).exec();
        }
        auto rec = ins(u"INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR) VALUES (:C, :K, :V)"_s);
        auto anu = ins(u"INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR) VALUES (:C, :R, 1)"_s);
        for (int i = 1; i <= n; ++i) {
            // Must stay the same formula as the forecast's: receipt 203 falls on 203 % 200 = 3 and
            // so carries the classification "1011120030" inserted above.
            const QString base = u"%1"_s.arg(11120000 + (i % classes) * 10, 10, 10, QLatin1Char('0')).mid(1);
            rec.bind(u"C"_s, i).bind(u"K"_s, u"1"_s + base).bind(u"V"_s, valor(i)).exec();
            // One receipt in ten gets an annulment of 1, below the smallest amount valor can give,
            // so no receipt is annulled whole.
            if (i % 10 == 0)
                anu.bind(u"C"_s, i).bind(u"R"_s, i).exec();
        }
        // Bank movements: deductions on receipts, their reversals, account movements.
        auto mba = ins(u"INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBAVALOR, MBACODRECEITAORC, "
                       "MBARECEITAORCANULACAO, MBACONTADEBITO, MBACONTACREDITO, MBADATALANCA) VALUES "
                       "(:C, :S, :V, :R, :A, :D, :K, :DATA)"_s);
        for (int i = 1; i <= n; ++i) {
            // Four shapes in turn: 0 is "X" with a receipt, 1 is "F" with an annulment number, 2
            // has a debit account only and 3 a credit account only. Movement 4 is "X" on receipt
            // 4, debiting account 5; movement 7 has no subtype and credits account 8. The dates
            // run over 365 days and stay within 2015.
            const int tipo = i % 4;
            mba.bind(u"C"_s, i)
                .bind(u"S"_s, tipo == 0 ? QVariant(u"X"_s) : tipo == 1 ? QVariant(u"F"_s) : QVariant())
                .bind(u"V"_s, valor(i))
                .bind(u"R"_s, tipo == 0 ? QVariant(i) : QVariant())
                .bind(u"A"_s, tipo == 1 ? QVariant(i) : QVariant())
                .bind(u"D"_s, tipo != 3 ? QVariant(i % contas + 1) : QVariant())
                .bind(u"K"_s, tipo == 3 ? QVariant(i % contas + 1) : QVariant())
                .bind(u"DATA"_s, QDate(2015, 1, 1).addDays(i % 365))
                .exec();
        }
        // Appropriations, their credits and the execution.
        auto dot = ins(u"INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTELEMENTO, DOTVALOR, "
                       "DOTTIPOCREDITO) VALUES (:R, :F, :S, :E, :V, :T)"_s);
        // Appropriation 25 gets function "06", subfunction "105", element "33903025" and credit
        // type 2. The commitments below derive the same texts from the appropriation's number.
        for (int i = 1; i <= dotacoes; ++i)
            dot.bind(u"R"_s, i).bind(u"F"_s, u"%1"_s.arg(i % 10 + 1, 2, 10, QLatin1Char('0')))
                .bind(u"S"_s, u"%1"_s.arg(100 + i % 20)).bind(u"E"_s, u"3390%1"_s.arg(3000 + i % 50))
                .bind(u"V"_s, valor(i)).bind(u"T"_s, i % 3 + 1).exec();
        // The amount's placeholder appears twice, so one bind fills both CADVALOR and
        // CADSUPERAVIT.
        auto cad = ins(u"INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADDOTACAO, CADTIPO, CADVALOR, CADSUPERAVIT) "
                       "VALUES (:C, :D, :T, :V, :V)"_s);
        const char *tipos[] = {"S", "X", "E", "A"};
        // Five credits per appropriation. As 200 is a multiple of 4, the five share one type:
        // credits 1, 201, 401, 601 and 801 all go to appropriation 2 as "X".
        for (int i = 1; i <= 1000; ++i)
            cad.bind(u"C"_s, i).bind(u"D"_s, i % dotacoes + 1).bind(u"T"_s, QString::fromLatin1(tipos[i % 4]))
                .bind(u"V"_s, valor(i)).exec();
        auto emp = ins(u"INSERT INTO EMPENHO (EMPCOD, EMPVALOR, EMPFUNCAO, EMPSUBFUNCAO, EMPNATUREZA, EMPDOTACAO) "
                       "VALUES (:C, :V, :F, :S, :N, :D)"_s);
        // Commitment, liquidation, payment and their reversals share one number, so a single bind
        // supplies both the row's key and its reference to the parent.
        auto ema = ins(u"INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR) VALUES (:C, :C, 1)"_s);
        auto liq = ins(u"INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQVALOR) VALUES (:C, :C, :V)"_s);
        auto lqa = ins(u"INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQAVALOR) VALUES (:C, :C, 1)"_s);
        auto pag = ins(u"INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGVALOR) VALUES (:C, :C, :V)"_s);
        auto pae = ins(u"INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO) VALUES (:C, :C)"_s);
        for (int i = 1; i <= n; ++i) {
            // Function, subfunction and element are worked out from d and not from i, so that they
            // agree with the appropriation's own row: commitment 24 has d = 25 and gets "06",
            // "105" and "33903025".
            const int d = i % dotacoes + 1;
            emp.bind(u"C"_s, i).bind(u"V"_s, valor(i)).bind(u"F"_s, u"%1"_s.arg(d % 10 + 1, 2, 10, QLatin1Char('0')))
                .bind(u"S"_s, u"%1"_s.arg(100 + d % 20)).bind(u"N"_s, u"3390%1"_s.arg(3000 + d % 50))
                .bind(u"D"_s, d).exec();
            liq.bind(u"C"_s, i).bind(u"V"_s, valor(i)).exec();
            pag.bind(u"C"_s, i).bind(u"V"_s, valor(i)).exec();
            // Commitments are liquidated and paid in full; each tenth loses 1 in both the
            // commitment and the liquidation, and each twentieth also has its payment reversed, so
            // number 20 shows all the cases at once.
            if (i % 10 == 0) {
                ema.bind(u"C"_s, i).exec();
                lqa.bind(u"C"_s, i).exec();
            }
            if (i % 20 == 0)
                pae.bind(u"C"_s, i).exec();
        }
        // Cash and bank accounts with their banks, units and managing units.
        db.exec(u"INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO')"_s);
        db.exec(u"INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA')"_s);
        db.exec(u"INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('02', '01', 'UNIDADE')"_s);
        // Ties unit '02'/'01' to managing unit 1. The accounts below carry the same two codes, so
        // a change to one literal must reach all three statements.
        db.exec(u"INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01')"_s);
        auto con = ins(u"INSERT INTO CONTA (CONCOD, CONTIPO, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONBANCO, CONORGAO, "
                       "CONUNIDADEORCAMENTARIA) VALUES (:C, :T, :V, 1, 1, '02', '01')"_s);
        // Codes 1 to 30 are the range the bank movements draw their accounts from; six accounts
        // are of type 1 and the other 24 of type 2.
        for (int i = 1; i <= contas; ++i)
            con.bind(u"C"_s, i).bind(u"T"_s, i % 5 == 0 ? 1 : 2).bind(u"V"_s, valor(i)).exec();
        // Extra-budget accounts and their movements.
        auto ceo = ins(u"INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO) "
                       "VALUES (:S, :C, :N, 'C')"_s);
        // The balance's CEOCOD column receives the account's sequence number and not its code:
        // account 7 has the code 21807, but its balance row holds 7.
        auto sce = ins(u"INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCETIPOSALDO, SCESALDO) VALUES (:S, :S, 'C', :V)"_s);
        for (int i = 1; i <= extras; ++i) {
            ceo.bind(u"S"_s, i).bind(u"C"_s, i % 10 == 0 ? 211100000 + 2010 + i % 5 : 21800 + i)
                .bind(u"N"_s, i % 10 == 0 ? u"RESTOS A PAGAR %1"_s.arg(i) : u"CONSIGNAÇÃO %1"_s.arg(i)).exec();
            sce.bind(u"S"_s, i).bind(u"V"_s, valor(i)).exec();
        }
        auto moe = ins(u"INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA, MOEVALOR, MOETALAORECEITA, "
                       "MOEPROCESSODESPESA) VALUES (:C, :K, :V, :T, :P)"_s);
        auto mea = ins(u"INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA) VALUES (:C, :C)"_s);
        auto lanc = ins(u"INSERT INTO LANCACONTABEIS (LANCCOD, LANCVALOR, LANCCONTAEXTRACRED, LANCCONTAEXTRADEB) "
                        "VALUES (:C, :V, :K, :D)"_s);
        // Odd movements carry only the receipt slip and even ones only the expense process, so the
        // reversed ones, each tenth, are all of the second kind. Each fifth also yields an entry
        // between two accounts 7 apart, wrapping at 100: number 95 credits account 96 and debits
        // account 3.
        for (int i = 1; i <= n; ++i) {
            moe.bind(u"C"_s, i).bind(u"K"_s, i % extras + 1).bind(u"V"_s, valor(i))
                .bind(u"T"_s, i % 2 ? QVariant(u"T"_s) : QVariant()).bind(u"P"_s, i % 2 ? QVariant() : QVariant(u"P"_s))
                .exec();
            if (i % 10 == 0)
                mea.bind(u"C"_s, i).exec();
            if (i % 5 == 0)
                lanc.bind(u"C"_s, i).bind(u"V"_s, valor(i)).bind(u"K"_s, i % extras + 1).bind(u"D"_s, (i + 7) % extras + 1)
                    .exec();
        }
        auto rpe = ins(u"INSERT INTO RPEMPENHO (RPECOD, RPEEXERCICIO) VALUES (:C, :E)"_s);
        // The years run from 2010 to 2014, all before the exercise of 2015 that main asks for.
        for (int i = 1; i <= 1000; ++i)
            rpe.bind(u"C"_s, i).bind(u"E"_s, 2010 + i % 5).exec();
        auto rpg = ins(u"INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGVALOR) VALUES (:C, :E, :V)"_s);
        auto rpx = ins(u"INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEVALOR) VALUES (:C, :C, 1)"_s);
        // Integer division: an N below 10 gives no payments here, and one below 100 gives no
        // reversals.
        for (int i = 1; i <= n / 10; ++i) {
            rpg.bind(u"C"_s, i).bind(u"E"_s, i % 1000 + 1).bind(u"V"_s, valor(i)).exec();
            if (i % 10 == 0)
                rpx.bind(u"C"_s, i).exec();
        }
        // The plan of accounts, its balances and the year's entries.
        const char *prefixos[] = {"1421", "1422", "1221", "2224", "61", "51", "62", "94", "52", "11"};
        auto plc = ins(u"INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, "
                       "PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES (:C, :K, :N, 'P', 'N', 'A', 1, '-', 'D', 'N')"_s);
        auto spc = ins(u"INSERT INTO SALDO_PLANO_CONTAS (SPCCOD, PLCCOD, SPCTIPOSALDO, SPCSALDO) VALUES (:C, :P, :T, :V)"_s);
        for (int i = 1; i <= plano; ++i) {
            // Account 12 takes prefix "1221" and becomes "1221000000012". The padded counter keeps
            // the accounts distinct although ten prefixes serve 500 of them.
            const QString conta = (QString::fromLatin1(prefixos[i % 10]) + u"%1"_s.arg(i, 9, 10, QLatin1Char('0'))).left(15);
            plc.bind(u"C"_s, i).bind(u"K"_s, conta).bind(u"N"_s, u"CONTA %1"_s.arg(i)).exec();
            // Two balances per account, on codes 2i and 2i + 1, which never meet those of the next
            // account: 2 and 3, then 4 and 5. The amounts differ, so the two sides don't cancel
            // out: account 12 has 112.12 in debit and 115.15 in credit.
            spc.bind(u"C"_s, 2 * i).bind(u"P"_s, i).bind(u"T"_s, u"D"_s).bind(u"V"_s, valor(i)).exec();
            spc.bind(u"C"_s, 2 * i + 1).bind(u"P"_s, i).bind(u"T"_s, u"C"_s).bind(u"V"_s, valor(i + 3)).exec();
        }
        // The factor 7 shares no divisor with 500, so the credits reach every account in an order
        // unlike the debits': row 3 debits account 4 and credits account 22.
        auto tmc = ins(u"INSERT INTO TEMPMOVCONTABIL (TMCCOD, DEBITO, CREDITO, VALOR) VALUES (:C, :D, :K, :V)"_s);
        for (int i = 1; i <= n; ++i)
            tmc.bind(u"C"_s, i).bind(u"D"_s, i % plano + 1).bind(u"K"_s, (i * 7) % plano + 1).bind(u"V"_s, valor(i))
                .exec();
        // Signatories.
        for (int i = 1; i <= 5; ++i)
            db.exec(u"INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCNPJ) VALUES (:C, 'PESSOA', '1234567890', "
                    "'11222333000144')"_s,
                    {{u"C"_s, i}});
        // Refers to people 1 to 5, so the loop above must cover each of those codes.
        db.exec(u"INSERT INTO ASSINATURASIM (ASSCOD, ASSGESTORRESP, ASSCONTADOR, ASSEMPRESACONTABIL, ASSASSESSORRESP, "
                "ASSEMPRESAINFOR, ASSCRC) VALUES (1, 1, 2, 3, 4, 5, '123')"_s);
    });
}

// The floor: the sources scanned, the staged rows copied and their lines written.
qint64 piso(platform::Database &db, const QString &pasta)
{
    // Started before the transaction opens and read after it has ended, so the floor's time
    // includes its commit.
    QElapsedTimer t;
    t.start();
    platform::inTransaction(db, [&] {
        for (const char *o : Origens)
            bench::varre(db, QString::fromLatin1(o));
        for (const char *s : Staging) {
            const QString copia = u"PISO_"_s + QString::fromLatin1(s);
            // The floor runs once per pass, so the rows of the pass before must go first or the
            // copy would grow each time.
            db.exec(u"DELETE FROM "_s + copia);
            // Firebird's catalogue gives the number of columns, one placeholder each. The insert
            // names no columns, so the copy must keep the staging table's column order.
            const int colunas = db.scalar(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"_s,
                                          {{u"T"_s, QString::fromLatin1(s)}})
                                    .toInt();
            const QStringList marcas = bench::marcasInsercao(colunas);
            // The first colon is in the template and the others come from the separator: names A,
            // B and C give ":A, :B, :C".
            auto insercao = db.query(u"INSERT INTO %1 VALUES (:%2)"_s.arg(copia, marcas.join(u", :"_s)));
            QStringList linhas;
            // One scan serves both the copy and the lines. The lines of a whole table stay in
            // memory until they are written, which counts towards the process's peak.
            bench::varre(db, QString::fromLatin1(s), &linhas, &insercao, std::numeric_limits<qint64>::max());
            platform::writeAnsiLines(QDir(pasta).filePath(copia + u".TXT"_s), linhas);
        }
    });
    return t.elapsed();
}

}

// Fills the database and creates the copy tables before any clock starts, then times two pairs of
// run and floor. The exit status is what tells the calling script whether the result counts.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that isn't a number gives 0: the loops over N then insert nothing, while the tables of
    // fixed size are still filled.
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    testing_support::TempRoot raiz;
    testing_support::TempDatabase banco;
    platform::Database &db = banco.db();
    exercicio(db, n);
    for (const char *s : Staging)
        db.execSchema(u"CREATE TABLE PISO_%1 (%2)"_s.arg(QString::fromLatin1(s),
                                                        bench::definicaoColunas(db, QString::fromLatin1(s))));
    bench::RespostasSim respostas;
    SimContexto ctx;
    ctx.PorGoverno = false;
    ctx.CodigoMunicipio = u"027"_s;
    // Goes with the year of the movements' dates and with the '2015' the register count looks for;
    // change the three together.
    ctx.Exercicio = 2015;
    ctx.PastaSaida = raiz.path() + u"/pcg"_s;
    const QString pastaPiso = raiz.path() + u"/piso"_s;
    QDir().mkpath(pastaPiso);
    // A peak never falls, so this reading, taken after the filling, shows how much of the final
    // figure was already reached before the runs.
    const long antes = picoMemoriaKb();
    std::vector<bench::Par> pares;
    bool ok = true;
    for (int vez = 0; vez < 2; ++vez) {
        const double cpu = bench::cpuSegundos();
        QElapsedTimer relogio;
        relogio.start();
        // The handler stands to the left of && so that the second run takes place even after a
        // failed first one, and ok stays false once any run has failed.
        ok = platform::runHandler([&] { GeraContasGovernoSim(ctx, db); }) && ok;
        const qint64 run = relogio.elapsed();
        const double cpuRun = bench::cpuSegundos() - cpu;
        const double cpuPiso = bench::cpuSegundos();
        // Must follow the run, since it copies the staged rows the run has left. Its processor
        // time has its own starting point, so neither side is charged for the other.
        const qint64 p = piso(db, pastaPiso);
        pares.push_back({run / 1e3, p / 1e3, cpuRun, bench::cpuSegundos() - cpuPiso});
    }
    const int registros = db.scalar(u"SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '2015'"_s).toInt();
    const bench::Medianas med = bench::medianas(pares);
    std::printf("Government accounts N=%d register rows=%d%s: run %lld ms, floor %lld ms, ratio %.2f, peak memory %ld kB "
                "(before the runs %ld kB)\n",
                n, registros, ok ? "" : " (a run failed)", static_cast<long long>(med.run * 1e3),
                static_cast<long long>(med.piso * 1e3), med.razao,
                picoMemoriaKb(), antes);
    std::printf("  pairs (run/floor, each run then its floor): %s; median processor ratio %.2f\n",
                qPrintable(bench::descrevePares(pares)), med.razaoCpu);
    // Counted after both runs, so 26 also shows that the second run didn't pile its register rows
    // on top of the first's.
    return ok && registros == 26 ? 0 : 1;
}

// The balance records from 2021, the budget balances, the lots' type-090
// rows and the bank-transfer builder on a small municipality: managing unit 1
// (budget unit 02.01, organ 3) and unit 2 (budget unit 03.01, organ 4).
#include "AmbienteEcontas.h"

#include "econtas/Gera2018Econtas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/SaldosEcontas.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;

// The court code of a budget unit, padded with zeros to ten characters as the organ columns of
// REG080 and REG100 hold it: the fixture stores '3' and the rows read back carry 0000000003.
// Inserts and expected rows must use this padded form, or an inserted row will not meet the organ
// derived from the budget unit.
const QString Orgao3 = QStringLiteral("0000000003");
const QString Orgao4 = QStringLiteral("0000000004");

// Amounts enter as text so that four-place values such as "0.0150" reach Currency without passing
// through a double. The text is read as Latin-1, which is enough for digits, sign and point.
Currency valor(const char *texto) { return Currency::fromString(QString::fromLatin1(texto)); }

// Base fixture of the database tests here. GoogleTest constructs a new object for each test, so
// the context changes of one test do not carry over to the next. The helpers insert single rows
// and the readers turn result rows into one string each, so that an expected table can be compared
// in a single statement.
struct Saldos : ::testing::Test {
    AmbienteEcontas amb{2021};

    platform::Database &db() { return amb.db(); }

    // Leaves the context at January 2021 with managing unit 1 selected. Derived fixtures call this
    // first and then move the period or the counter, so what is set here is only a starting point.
    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        // Unit 1 gets two budget units, 02.01 and 02.02, that share court code 3, while unit 2 has
        // 03.01 alone with code 4. Balances of 02.01 and 02.02 therefore belong in one output row,
        // and several tests depend on that merge. UNDHP (11, 12 and 22) differs per unit because
        // it becomes the tail of some history codes, for example 29522 from 22.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDCODORGAOTCMPA, UNDHP) "
            "VALUES ('02', '01', 'Gabinete', '3', 11);"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDCODORGAOTCMPA, UNDHP) "
            "VALUES ('02', '02', 'Secretaria', '3', 12);"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDCODORGAOTCMPA, UNDHP) "
            "VALUES ('03', '01', 'Fundo', '4', 22);"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '02');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        periodo(0);
        c.CodigoUG = 1;
    }

    // Selects an item of the monthly list by its position and sets index, text and dates together,
    // since routines read all of them. Index 2 gives the 103 item with 1 to 31 March 2021. Items
    // past December, such as 12 (113) and 19 (999), are clamped and get December's dates. The year
    // is fixed at 2021, and the index must exist in ItensMensais.
    void periodo(int indice)
    {
        amb.ctx.controles.indiceMensal = indice;
        // The full item text goes into the context, while rows carry just its three-digit code in
        // REG000, as with "901 - LOA" and 901.
        amb.ctx.controles.periodoMensal = ItensMensais().at(indice);
        const int mes = std::min(indice, 11) + 1;
        amb.ctx.DataInicial = QDate(2021, mes, 1);
        // One month forward and one day back gives the last day of any month without a table of
        // lengths: 1 February becomes 1 March and then 28 February.
        amb.ctx.DataFinal = QDate(2021, mes, 1).addMonths(1).addDays(-1);
    }

    // Adds one account to the chart of accounts. Left empty, tcmpa repeats the code itself; giving
    // another value tests an account whose linked code differs, such as 311100000 linked to 3111.
    // The flag defaults to "S", an account that may take entries. An empty natureza is valid input
    // and makes the routines find the side some other way.
    void plano(const QString &codigo, const QString &natureza, const QString &tcmpa = QString(),
               const QString &escrituracao = QStringLiteral("S"))
    {
        db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, CODIGOTCMPA, ESCRITURACAO, NATUREZASALDO) "
                                 "VALUES (:C, :T, :E, :N)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("T"), tcmpa.isEmpty() ? codigo : tcmpa},
                   {QStringLiteral("E"), escrituracao},
                   {QStringLiteral("N"), natureza}});
    }

    // Adds one opening balance of an account in a budget unit. A lancamento of 1 is a debit and 2
    // a credit, and v is given without sign: 300 under 1 and 500 under 2 on the same account net
    // to 200 credit. The organ and unit here are the budget codes ('02', '01'), not the ten-digit
    // court code.
    void abertura(const QString &conta, const QString &orgao, const QString &unidade, int lancamento, double v)
    {
        db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP_SALDOS (CONTA, ORGAO, UNIDADE, LANCAMENTO, VALOR) "
                                 "VALUES (:C, :O, :U, :L, :V)"),
                  {{QStringLiteral("C"), conta},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("U"), unidade},
                   {QStringLiteral("L"), lancamento},
                   {QStringLiteral("V"), v}});
    }

    // Puts a ready REG080 row in place, so a test can start from an earlier month's result without
    // running that month. The amount is stored twice, as the padded text in SALDO and as a number
    // in VELOTESTE, and both come from the same v. SEQUENCIAL is a constant for all these rows, so
    // it cannot tell them apart.
    void saldo(const QString &periodo, int ug, const QString &orgao, const QString &evento, const QString &conta, double v)
    {
        // Formatting to two places first removes binary noise from the double, so the text column
        // holds exact cents: 45.5 becomes "45.50" and then 000000000004550.
        const Currency c = Currency::fromString(QString::number(v, 'f', 2));
        db().exec(QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, COD_EVENTO, "
                                 "COD_CONTA, SALDO, FINAL, REG000, VELOTESTE, UG) VALUES ('080', '0000000002', :O, :E, "
                                 ":C, :S, '*', :P, :V, :UG)"),
                  {{QStringLiteral("O"), orgao},
                   {QStringLiteral("E"), evento},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("S"), ValorTextoEcontas(c)},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("UG"), ug}});
    }

    // Adds one REG100 row. With the defaults it is an ordinary entry of type 100 in organ 3
    // without a lot; passing tipo "090" and operacao "1" makes it a lot header instead. The date
    // is 15 March 2021 whatever the period, so in these tests a row belongs to a month through
    // REG000 and not through its date.
    void lancamento(const QString &periodo, int ug, const QString &conta, const QString &operacao, double v,
                    const QString &orgao = Orgao3, const QString &lote = QString(), const QString &tipo = QStringLiteral("100"),
                    const QString &evento = QStringLiteral("1701"))
    {
        // The counter is static and so runs on through all tests of the process. Numbers are
        // unique among these rows, but their values depend on which tests ran before, so no test
        // may expect a particular one. Only their rising order within a test can be relied on.
        static int sequencia = 0;
        const Currency c = Currency::fromString(QString::number(v, 'f', 2));
        // The same number fills SEQUENCIAL and SEQ_CONTABIL, because :S appears twice in the
        // statement. VALOR takes the padded text and VELOTESTE the number, so a routine may read
        // either one and see the same amount.
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, ORGAO_UNIDADE_GESTORA, "
                                 "DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, VELOTESTE, REG000, UG, "
                                 "REG090, FINAL) VALUES (:T, :S, :S, :O, '15032021', :E, :C, :OP, :VT, :V, :P, :UG, :L, '*')"),
                  {{QStringLiteral("T"), tipo},
                   {QStringLiteral("S"), QStringLiteral("%1").arg(++sequencia, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("E"), evento},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("VT"), ValorTextoEcontas(c)},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("UG"), ug},
                   {QStringLiteral("L"), lote}});
    }

    // Runs a routine as an event handler of the program would be run and reports whether it
    // completed. A refused routine gives false and leaves its message in the prompt list, so
    // callers assert the result before they look at rows. A plain function or a lambda with this
    // signature fits.
    bool executa(const std::function<void(ContextoEcontas &, platform::Database &)> &rotina)
    {
        return platform::runHandler([&] { rotina(amb.ctx, db()); });
    }

    // REG080 as "period unit organ event account SALDO VELOTESTE".
    QStringList saldos(const QString &onde = QStringLiteral("1 = 1"))
    {
        QStringList r;
        // The condition is pasted into the statement as it stands, so it must be valid SQL with
        // its own quotes. The five sort columns give the rows a fixed order that does not depend
        // on the order of insertion, and the expected lists are written in that order.
        platform::Query q = db().query(QStringLiteral("SELECT * FROM REG080 WHERE %1 ORDER BY REG000, UG, "
                                                      "ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA")
                                           .arg(onde));
        q.exec();
        // Character columns are trimmed because the database may pad them, but SALDO is printed
        // untrimmed so that its full fifteen characters are part of the comparison. The amount
        // appears again from VELOTESTE: 200.00 must show as both 000000000020000 and 200.00, which
        // catches a row whose two columns disagree.
        while (q.next())
            r << QStringList{q.text(QStringLiteral("REG000")).trimmed(), q.text(QStringLiteral("UG")),
                             q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")).trimmed(),
                             q.text(QStringLiteral("COD_EVENTO")).trimmed(), q.text(QStringLiteral("COD_CONTA")).trimmed(),
                             q.text(QStringLiteral("SALDO")), q.money(QStringLiteral("VELOTESTE")).formatPlain()}
                     .join(QLatin1Char(' '));
        return r;
    }

    QStringList achados() { return amb.achadosLancamento(); }
};

// --- The rules --------------------------------------------------------------------------

TEST(RegrasSaldosEcontas, MergeSideAndFinalBalance)
{
    // One merge case: a balance already held, a second one for the same account and organ, and the
    // result. An event ending in 01 is a debit balance and one ending in 02 a credit balance.
    struct Mescla {
        const char *evento, *atual, *novoEvento, *novo, *resultadoEvento, *resultado;
    };
    // Opposite sides subtract and the larger one gives the event: 300 debit with 500 credit leaves
    // 200 under 4902. Equal amounts leave zero under the first event. The same side adds and keeps
    // all four places, 300 + 0.0150 = 300.0150. A negative amount keeps its side, so 10 - 25 stays
    // 4902 with -15 and does not turn into a debit of 15.
    for (const Mescla &m : {Mescla{"4901", "300", "4902", "500", "4902", "200"},
                            Mescla{"4901", "300", "4902", "300", "4901", "0"},
                            Mescla{"4902", "500", "4901", "200", "4902", "300"},
                            Mescla{"4901", "300", "4901", "0.0150", "4901", "300.0150"},
                            Mescla{"4902", "10", "4902", "-25", "4902", "-15"}}) {
        const SaldoEcontas r = MesclaSaldoEcontas({QString::fromLatin1(m.evento), valor(m.atual)},
                                                  {QString::fromLatin1(m.novoEvento), valor(m.novo)});
        // The parentheses round the braced value are needed: the preprocessor would otherwise
        // split the macro's arguments at the comma inside the braces.
        EXPECT_EQ(r, (SaldoEcontas{QString::fromLatin1(m.resultadoEvento), valor(m.resultado)})) << m.atual << " " << m.novo;
    }

    // One case of choosing the balance side: the account's nature, the event of its earlier
    // balance if there is one, the account code, and the side expected.
    struct Lado {
        const char *natureza, *anterior, *conta, *lado;
    };
    // The nature decides first, so "D" stands even against an earlier 4902, and "DC" is handed
    // back unchanged. A blank nature falls to the earlier event, where 4902 gives C on an account
    // starting with 1. With neither, or with an unknown nature such as "X", the first digit
    // decides: 111 gives D, 218 and 811 give C.
    for (const Lado &l : {Lado{"D", "4902", "211", "D"}, Lado{"C", "", "111", "C"}, Lado{"DC", "", "111", "DC"},
                          Lado{"", "", "111", "D"}, Lado{"", "4902", "111", "C"}, Lado{"", "", "218", "C"},
                          Lado{"X", "", "811", "C"}, Lado{"", "4901", "511", "D"}})
        EXPECT_EQ(LadoContaEcontas(QString::fromLatin1(l.natureza), QString::fromLatin1(l.anterior),
                                   QString::fromLatin1(l.conta)),
                  QString::fromLatin1(l.lado))
            << l.natureza << "/" << l.conta;

    // One case of closing a balance. An empty evento marks a case where no row may come out at
    // all, which is different from a row of zero.
    struct Final {
        const char *lado, *inicial, *debitos, *creditos, *evento, *resultado;
    };
    // A debit account closes at initial + debits - credits and a credit account at initial +
    // credits - debits. So 150 + 50 - 300 = -100 on side D becomes 100 under 4912, and 100 - 150 =
    // -50 on side C becomes 50 under 4911. A remainder of 0.004 is below a cent and gives nothing;
    // side "DC" gives nothing even with 10 standing.
    for (const Final &f : {Final{"D", "150", "50", "300", "4912", "100"}, Final{"D", "150", "50", "10", "4911", "190"},
                           Final{"C", "-20", "0", "50", "4912", "30"}, Final{"C", "100", "150", "0", "4911", "50"},
                           Final{"D", "10", "0.004", "10", "", ""}, Final{"DC", "10", "0", "0", "", ""}}) {
        const auto r = SaldoFinalEcontas(QString::fromLatin1(f.lado), valor(f.inicial), valor(f.debitos), valor(f.creditos));
        // A null first character means the expected event is empty. This has to be settled before
        // the comparison, because an empty optional and a balance with an empty event are not the
        // same result.
        if (*f.evento == 0)
            EXPECT_FALSE(r.has_value()) << f.lado << " " << f.inicial;
        else
            EXPECT_EQ(r, (SaldoEcontas{QString::fromLatin1(f.evento), valor(f.resultado)})) << f.lado << " " << f.inicial;
    }
}

// --- Initial balances ----------------------------------------------------------------------

TEST_F(Saldos, JanuaryMergesTheOpeningBalancesOfAnAccountAndOrganAndLeavesTheAppropriationToItsEntries)
{
    // Four accounts for four outcomes: one that merges across budget units, one that cancels out,
    // one whose linked code is too short, and one flagged "N".
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    plano(QStringLiteral("218810100"), QStringLiteral("C"));
    // The linked code 3111 differs from the account's own code, and the output row uses the linked
    // one. It is not an account of the plan itself, which is what the finding further down
    // reports.
    plano(QStringLiteral("311100000"), QStringLiteral("D"), QStringLiteral("3111"));
    plano(QStringLiteral("999999999"), QStringLiteral("D"), QString(), QStringLiteral("N"));
    // These two openings lie in different budget units but in the same organ. 300 debit and 500
    // credit therefore meet in one row of 200 under 4902, where separate handling would have left
    // two rows.
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("01"), 1, 300);
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("02"), 2, 500);
    // 75 on each side cancels to zero, and an account with a zero balance gets no initial row.
    abertura(QStringLiteral("218810100"), QStringLiteral("02"), QStringLiteral("01"), 1, 75);
    abertura(QStringLiteral("218810100"), QStringLiteral("02"), QStringLiteral("01"), 2, 75);
    abertura(QStringLiteral("311100000"), QStringLiteral("02"), QStringLiteral("01"), 1, 10);
    // The flag "N" keeps this opening out altogether: neither a row nor a finding mentions
    // 999999999.
    abertura(QStringLiteral("999999999"), QStringLiteral("02"), QStringLiteral("01"), 1, 10);
    abertura(QStringLiteral("111110100"), QStringLiteral("03"), QStringLiteral("01"), 1, 40);   // unit 2
    // The appropriation entries of January net to 500 + 300 - 90 = 710 on the debit side. None of
    // that may appear among the initial balances, so 522110100 is missing from the expected rows.
    // The entry of unit 2 is there so that a leak from the other unit would show as well.
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 500);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 300);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("C"), 90);
    lancamento(QStringLiteral("101"), 2, QStringLiteral("52211010000"), QStringLiteral("D"), 70);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));

    // Account 3111 sorts ahead of 111110100 because the rows are ordered by event before account,
    // and 4901 comes first.
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("101 1 0000000003 4901 3111 000000000001000 10.00"),
                                     QStringLiteral("101 1 0000000003 4902 111110100 000000000020000 200.00")}));
    // The short linked code is reported but not dropped: the finding names both codes while the
    // row of 10.00 is still written. The list has exactly one element, so the cancelled account
    // and the "N" account raise no finding.
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Saldo de Balaço|PCASP|Conta|Conta PCASP vinculada inválida ou não "
                                                    "pode ser escriturada|3111-S|311100000")});
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("080 Gerando Saldos Iniciais do Período UG-1"));

    // Another unit of the same organ merges into the row whatever its unit.
    db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = '3' WHERE UNDCODORGAO = '03'"));
    // Switching the unit without clearing REG080 makes the second run meet the row that unit 1
    // left behind.
    amb.ctx.CodigoUG = 2;
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    // Unit 2's opening of 40 debit is set against the 200 credit already stored: 200 - 40 = 160,
    // still under 4902. The row keeps UG 1.
    EXPECT_EQ(saldos(QStringLiteral("COD_CONTA = '111110100'")),
              QStringList{QStringLiteral("101 1 0000000003 4902 111110100 000000000016000 160.00")});
    // The merged amount must not appear a second time as a row of unit 2, or the organ's total
    // would count it twice.
    EXPECT_EQ(saldos(QStringLiteral("UG = 2")), QStringList());
}

// The appropriation is January's movement, not also its initial balance: it
// ends once on its two accounts, beside an opening balance that starts there.
TEST_F(Saldos, JanuarysAppropriationEndsOnceOnItsAccounts)
{
    // Nature D on 522110100 and nature C on 622110000 decide how the entries below are signed when
    // the month closes.
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    plano(QStringLiteral("522110100"), QStringLiteral("D"));
    plano(QStringLiteral("622110000"), QStringLiteral("C"));
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("01"), 1, 1000);
    // This credit of 50 stands on the same account that the appropriation moves, so the closing
    // has to join an opening balance and a movement there. The other account of the pair,
    // 522110100, starts from nothing.
    abertura(QStringLiteral("622110000"), QStringLiteral("02"), QStringLiteral("01"), 2, 50);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 8000);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("62211000000"), QStringLiteral("C"), 8000);
    // A debit against the credit account, so that the test sees a subtraction and not just a sum
    // of credits.
    lancamento(QStringLiteral("101"), 1, QStringLiteral("62211000000"), QStringLiteral("D"), 1000);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    // The closing reads the 490x rows that the call before it wrote, so the order of these two
    // calls matters. Had the opening step also booked the appropriation, 522110100 would close at
    // 16000.00 instead of 8000.00.
    ASSERT_TRUE(executa(SaldosFinaisEcontas));
    // For 622110000 the closing is 50 + 8000 - 1000 = 7050 on the credit side. 111110100 has no
    // movement and closes at the 1000.00 it opened with.
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("101 1 0000000003 4901 111110100 000000000100000 1000.00"),
                                     QStringLiteral("101 1 0000000003 4902 622110000 000000000005000 50.00"),
                                     QStringLiteral("101 1 0000000003 4911 111110100 000000000100000 1000.00"),
                                     QStringLiteral("101 1 0000000003 4911 522110100 000000000800000 8000.00"),
                                     QStringLiteral("101 1 0000000003 4912 622110000 000000000705000 7050.00")}));

    // February starts from those final balances.
    periodo(1);
    // In a later month the opening is a copy of the previous month's closing with the event
    // changed: 4911 becomes 4901 and 4912 becomes 4902, with the amounts untouched. The opening
    // balances of the plan are no longer added.
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(QStringLiteral("REG000 = '102'")),
              (QStringList{QStringLiteral("102 1 0000000003 4901 111110100 000000000100000 1000.00"),
                           QStringLiteral("102 1 0000000003 4901 522110100 000000000800000 8000.00"),
                           QStringLiteral("102 1 0000000003 4902 622110000 000000000705000 7050.00")}));
}

TEST_F(Saldos, JanuaryWithoutAppropriationGetsNoPairAndLaterMonthsReadThePreviousFinalRows)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("01"), 1, 30);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    // A plan opening with no entries in the month gives exactly one row. An empty pair for the
    // appropriation accounts would show up here as extra elements.
    EXPECT_EQ(saldos(), QStringList{QStringLiteral("101 1 0000000003 4901 111110100 000000000003000 30.00")});

    // Clearing the January result lets the rows seeded below stand in for the previous month. The
    // plan's opening of 30 is still in place, and the February run must ignore it.
    db().exec(QStringLiteral("DELETE FROM REG080"));
    // Two closing rows of unit 1 in period 101 are the only valid sources for February. The three
    // rows after them each differ in one respect, the event, the unit or the month, and each must
    // be passed over.
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4912"), QStringLiteral("218810100"), 45.5);
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 12);
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 99);   // not a final row
    saldo(QStringLiteral("101"), 2, Orgao4, QStringLiteral("4911"), QStringLiteral("111110100"), 7);    // another unit
    saldo(QStringLiteral("102"), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 5);    // another month
    periodo(1);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    // The filter on 490 keeps out the 4911 row seeded for period 102, which is input and not a
    // result. The opening of 12.00 shows that the 4901 row of 99 was not taken along with the
    // closing row.
    EXPECT_EQ(saldos(QStringLiteral("REG000 = '102' AND COD_EVENTO STARTING WITH '490'")),
              (QStringList{QStringLiteral("102 1 0000000003 4901 111110100 000000000001200 12.00"),
                           QStringLiteral("102 1 0000000003 4902 218810100 000000000004550 45.50")}));
    // The run counts the opening rows it produced, one for each of the two closing rows it
    // accepted.
    EXPECT_EQ(amb.ctx.TotalRegistros, 2);
}

TEST_F(Saldos, TheAnnualInscriptionOfRemainsToPayOverTheUnitsDocuments)
{
    // The two accounts have twelve characters in the plan, while the balance rows carry nine:
    // 531700000001 comes out as 531700000.
    plano(QStringLiteral("531700000001"), QStringLiteral("D"));
    plano(QStringLiteral("532700000001"), QStringLiteral("C"));
    // Commitment 3 belongs to budget unit 03.01, so its 999 must stay out of all the sums of unit
    // 1, along with its liquidation. Commitment 2 is dated in 2020 and still counts. Each kind of
    // document has a cancellation or reversal, so a sum that forgets to subtract them gives a
    // different total.
    db().runScript(QStringLiteral(
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPORGAO, EMPUNIDADE) VALUES (1, '1', '2021-02-01', 600, '02', '01');"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPORGAO, EMPUNIDADE) VALUES (2, '2', '2020-12-01', 400, '02', '02');"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPORGAO, EMPUNIDADE) VALUES (3, '3', '2021-02-01', 999, '03', '01');"
        "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMADATA, EMAVALOR) VALUES (1, 1, '2021-03-01', 100);"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2021-03-01', 500);"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 2, '2021-03-01', 250);"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 3, '2021-03-01', 999);"
        "INSERT INTO LIQUIDACAOANULACAO (LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR) VALUES (1, 2, '2021-03-02', 50);"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (1, 1, '2021-03-05', 400);"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR) VALUES (2, 2, '2021-03-05', 300);"
        "INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR) VALUES (1, 1, '2021-03-06', 50);"));
    // Committed 1000 - 100 = 900, liquidated 750 - 50 = 700, paid 700 - 50 = 650.
    periodo(19);
    // The two balances are differences of neighbouring stages: committed less liquidated, 900 -
    // 700 = 200, goes to 531700000, and liquidated less paid, 700 - 650 = 50, goes to 532700000.
    // The sides follow the natures D and C given in the plan.
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("999 1 0000000003 4901 531700000 000000000020000 200.00"),
                                     QStringLiteral("999 1 0000000003 4902 532700000 000000000005000 50.00")}));

    // Paid beyond liquidated: the difference keeps its sign.
    db().exec(QStringLiteral("UPDATE PAGAMENTO SET PAGVALOR = 900 WHERE PAGCOD = 2"));
    // The rows of 999 have to go first, since the check below filters by account alone and would
    // otherwise return the earlier 50.00 as well.
    db().exec(QStringLiteral("DELETE FROM REG080"));
    // Index 12 is item 113, so the same inscription is computed for that period too and not just
    // for 999.
    periodo(12);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    // With the second payment at 900 the paid total is 400 + 900 - 50 = 1250, and 700 - 1250 =
    // -550. The event stays 4902 and the amount is negative. In the text column the zeros stand
    // before the sign, 000000000-55000, so that the width of fifteen is kept.
    EXPECT_EQ(saldos(QStringLiteral("COD_CONTA = '532700000'")),
              QStringList{QStringLiteral("113 1 0000000003 4902 532700000 000000000-55000 -550.00")});
}

// --- Final balances --------------------------------------------------------------------------

TEST_F(Saldos, TheMonthsFinalRowsFromTheInitialRowsAndTheMovement)
{
    // The second account has no nature, so its side must come from its first digit. The third is
    // flagged "N", and the 25 entered on it must not produce a row.
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    plano(QStringLiteral("218810100"), QString());
    plano(QStringLiteral("711110000"), QStringLiteral("N"), QString(), QStringLiteral("N"));
    periodo(2);
    // The opening of 150 debit meets entries on 11111010001 and 11111010002. Both shorten to the
    // nine characters 111110100, so they count as one account: 150 + 50 - 300 = -100, which
    // becomes 100 under 4912.
    saldo(QStringLiteral("103"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 150);
    // This account and the next are not in the plan of this test and have no entries. Their
    // opening balances still have to reach the closing on the side they had, 80 as 4912 and 20 as
    // 4911; otherwise a balance would vanish in a month without movement.
    saldo(QStringLiteral("103"), 1, Orgao3, QStringLiteral("4902"), QStringLiteral("411110000"), 80);   // no movement
    saldo(QStringLiteral("103"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("311110000"), 20);   // no movement
    saldo(QStringLiteral("103"), 2, Orgao4, QStringLiteral("4901"), QStringLiteral("111110100"), 1000);  // another unit
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010001"), QStringLiteral("D"), 50);
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010002"), QStringLiteral("C"), 300);
    lancamento(QStringLiteral("103"), 1, QStringLiteral("21881010000"), QStringLiteral("C"), 25);
    lancamento(QStringLiteral("103"), 1, QStringLiteral("71111000000"), QStringLiteral("C"), 25);
    lancamento(QStringLiteral("102"), 1, QStringLiteral("11111010001"), QStringLiteral("D"), 999);   // another month
    amb.ctx.ContadorSequencial = 40;
    ASSERT_TRUE(executa(SaldosFinaisEcontas));
    // Only the 491x events are read, because the seeded opening rows are still in the table.
    // 218810100 has no opening row at all and closes at its movement of 25, on the credit side
    // because its code begins with 2.
    EXPECT_EQ(saldos(QStringLiteral("COD_EVENTO STARTING WITH '491'")),
              (QStringList{QStringLiteral("103 1 0000000003 4911 311110000 000000000002000 20.00"),
                           QStringLiteral("103 1 0000000003 4912 111110100 000000000010000 100.00"),
                           QStringLiteral("103 1 0000000003 4912 218810100 000000000002500 25.00"),
                           QStringLiteral("103 1 0000000003 4912 411110000 000000000008000 80.00")}));
    // An account that is left out, such as 711110000, is left out silently; the user sees no
    // message.
    EXPECT_EQ(amb.prompt.texts(), QStringList());

    // A budget-law or quadrimester item writes nothing.
    db().exec(QStringLiteral("DELETE FROM REG080 WHERE COD_EVENTO STARTING WITH '491'"));
    // Just the index changes here and the item text still says 103. Openings and entries for that
    // month are present, so it is the index that stops the routine from writing.
    for (int indice = 13; indice <= 18; ++indice) {
        amb.ctx.controles.indiceMensal = indice;
        ASSERT_TRUE(executa(SaldosFinaisEcontas));
    }
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE COD_EVENTO STARTING WITH '491'")), 0);
}

TEST_F(Saldos, TheConsolidatedFinalRowsCarryUnitZeroAndTheAnnualOnesAreOnePerAccountAndOrgan)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    // Unit 2 shares organ 3 with unit 1 through a second budget unit.
    db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '02', '02')"));
    // January's opening and the annual one are both seeded with 100, so the closing of 999 and
    // that of 113 each find an opening amount to start from.
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 100);
    saldo(QStringLiteral("999"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 100);
    // The entries lie in different months and different units. The annual closing has to add all
    // of them for an organ, whatever unit or month they carry.
    lancamento(QStringLiteral("101"), 1, QStringLiteral("11111010000"), QStringLiteral("D"), 30);
    lancamento(QStringLiteral("107"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), 10);
    // The same account in another organ, to show that the grouping keeps organs apart even when
    // unit 2 has entries in both.
    lancamento(QStringLiteral("107"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), 500, Orgao4);

    periodo(19);
    ASSERT_TRUE(executa(SaldosFinaisEcontas));
    // Organ 3 closes at 100 + 30 - 10 = 120 debit with the entries of both units in it. Organ 4
    // has no opening and 500 credits on a debit account, so it closes at 500 under 4912. UG is 0
    // because such a row does not belong to any single unit.
    EXPECT_EQ(saldos(QStringLiteral("COD_EVENTO STARTING WITH '491'")),
              (QStringList{QStringLiteral("999 0 0000000003 4911 111110100 000000000012000 120.00"),
                           QStringLiteral("999 0 0000000004 4912 111110100 000000000050000 500.00")}));

    // Closings of the first run are removed so that the second list shows the rows of period 113
    // alone.
    db().exec(QStringLiteral("DELETE FROM REG080 WHERE COD_EVENTO STARTING WITH '491'"));
    periodo(12);
    ASSERT_TRUE(executa(SaldosFinaisEcontas));
    EXPECT_EQ(saldos(QStringLiteral("COD_EVENTO STARTING WITH '491'")),
              (QStringList{QStringLiteral("113 0 0000000003 4911 111110100 000000000012000 120.00"),
                           QStringLiteral("113 0 0000000004 4912 111110100 000000000050000 500.00")}));
}

// --- "Saldos-080" -------------------------------------------------------------------------------

TEST_F(Saldos, TheRebuildGivesEveryUnitsInitialAndFinalRowsAndARerunTheSame)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    // The closings of March stand for both units, since the rebuild of April has to open each unit
    // from its own previous month.
    saldo(QStringLiteral("103"), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 100);
    saldo(QStringLiteral("103"), 2, Orgao4, QStringLiteral("4911"), QStringLiteral("111110100"), 40);
    lancamento(QStringLiteral("104"), 1, QStringLiteral("11111010000"), QStringLiteral("D"), 5);
    lancamento(QStringLiteral("104"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), 15, Orgao4);
    // Unit 1 stays selected from the set-up, yet the expected rows cover both units: the rebuild
    // goes through the units by itself and does not stop at the one in the context.
    periodo(3);
    // Unit 1 closes at 100 + 5 = 105 and unit 2 at 40 - 15 = 25, each on the opening row that the
    // same run has just written.
    const QStringList esperadas{QStringLiteral("104 1 0000000003 4901 111110100 000000000010000 100.00"),
                                QStringLiteral("104 1 0000000003 4911 111110100 000000000010500 105.00"),
                                QStringLiteral("104 2 0000000004 4901 111110100 000000000004000 40.00"),
                                QStringLiteral("104 2 0000000004 4911 111110100 000000000002500 25.00")};
    // The second pass proves that the rebuild replaces its period's rows. If it merely added to
    // them, the opening merge would double 100 to 200.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(executa(ApuracaoSaldosEcontas));
        EXPECT_EQ(saldos(QStringLiteral("REG000 = '104'")), esperadas) << vez;
    }
    // Each pass shows one closing message, not one per unit.
    EXPECT_EQ(amb.prompt.texts(), (QStringList{QStringLiteral("Apuração dos Saldos Concluído"),
                                               QStringLiteral("Apuração dos Saldos Concluído")}));
    EXPECT_EQ(amb.prompt.entries().front().caption, QStringLiteral("Concluir"));
    EXPECT_EQ(amb.ctx.ApuracaoSaldos, 1);
    // The walk over the units leaves the last one, unit 2, in the context fields. Code that runs
    // afterwards and expects the unit chosen earlier must select it again.
    EXPECT_EQ(amb.ctx.controles.codigoUnidade, QStringLiteral("2"));
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("Fundo"));
}

TEST_F(Saldos, TheRebuildOf113KeepsTheMonthsAndIsRefusedWhileAnotherWorkstationRuns)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    // Twelve closing rows of 1.00, one per month. They exist to be counted afterwards, since the
    // rebuild of 113 may not delete or rewrite another period's rows.
    for (int mes = 101; mes <= 112; ++mes)
        saldo(QString::number(mes), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 1);
    // The only opening row seeded for the year, and so the amount of 100 from which the balance of
    // 113 starts.
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 100);
    // A leftover of 777 under unit 0 in the same period. It must be replaced, so finding 777
    // afterwards, or two rows, would mean that the clean-up missed rows without a real unit.
    saldo(QStringLiteral("113"), 0, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 777);   // an earlier run's
    lancamento(QStringLiteral("105"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 30);
    periodo(12);
    ASSERT_TRUE(executa(ApuracaoSaldosEcontas));
    // Twelve closings and January's opening make 13, so nothing outside period 113 was removed or
    // added.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 <> '113'")), 13);
    // 100 less the credit of 30 in May leaves 70, and that one row has taken the place of the 777.
    EXPECT_EQ(saldos(QStringLiteral("REG000 = '113' AND UG = 0")),
              QStringList{QStringLiteral("113 0 0000000003 4911 111110100 000000000007000 70.00")});

    // A second connection with a name of its own but the same settings plays the other
    // workstation: it reaches the same database in a separate session.
    platform::Database outra(QStringLiteral("econtas-saldos-outra"));
    outra.configure(db().settings());
    // The refused run gets a copy of the context, so that the changes it makes to the plain fields
    // do not touch the first one.
    ContextoEcontas segundo = amb.ctx;
    // The reservation is held by this object until the end of the test. It has to be alive while
    // the second connection tries to run, so it must not be turned into a temporary.
    ReservaEcontas reserva(db());
    EXPECT_FALSE(platform::runHandler([&] { ApuracaoSaldosEcontas(segundo, outra); }));
    // Only the start of the message is compared, because the rest names the terminal and depends
    // on the machine.
    EXPECT_TRUE(amb.prompt.texts().last().startsWith(QStringLiteral("Geração do eContas em andamento no terminal ")));
    // The row of the first rebuild is still there, so the refusal comes before the old balances
    // are deleted.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 = '113'")), 1);
}

// --- Budget balances and lots ----------------------------------------------------------------------

TEST_F(Saldos, TheBudgetBalancesPerAccountAndOrganNumberedFrom2)
{
    plano(QStringLiteral("522110100"), QStringLiteral("D"));
    plano(QStringLiteral("622110000"), QStringLiteral("C"));
    plano(QStringLiteral("521110000"), QStringLiteral("D"));
    // Just the item text is replaced and the index stays at January. The budget routine takes its
    // period code, 901, from the text.
    amb.ctx.controles.periodoMensal = QStringLiteral("901 - LOA");
    // 100 debit and 250 credit on an account of nature D give -150, which is written as 150 under
    // 4912.
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 100);
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52211010000"), QStringLiteral("C"), 250);
    // The entry carries unit 1 but organ 4. The row follows both values of the entry, so the
    // result is organ 4 under UG 1 and not a row of unit 2.
    lancamento(QStringLiteral("901"), 1, QStringLiteral("62211000000"), QStringLiteral("C"), 40, Orgao4);
    // 60 on each side closes at zero, so this account gets no row and uses up no number.
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52111000000"), QStringLiteral("D"), 60);
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52111000000"), QStringLiteral("C"), 60);
    ASSERT_TRUE(executa(SaldosOrcamentoEcontas));
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("901 1 0000000003 4912 522110100 000000000015000 150.00"),
                                     QStringLiteral("901 1 0000000004 4912 622110000 000000000004000 40.00")}));
    // The numbering is restarted for these rows whatever the counter held before. Two rows take 2
    // and 3, and the counter is left at 4, the next free number.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT MIN(SEQUENCIAL) FROM REG080")), 2);
    EXPECT_EQ(amb.ctx.ContadorSequencial, 4);
}

// Two plan codes of one nine-character account give one budget row; another
// period's entries stay out of the budget law's balances.
TEST_F(Saldos, TheBudgetBalancesTakeOneRowPerNineCharactersAndThePeriodsEntriesAlone)
{
    // Both codes shorten to 522110100. Joining the entries to the plan without reducing it to nine
    // characters first would yield two rows, or 200.00 in one.
    plano(QStringLiteral("522110100"), QStringLiteral("D"));
    plano(QStringLiteral("52211010000"), QStringLiteral("D"));
    amb.ctx.controles.periodoMensal = QStringLiteral("901 - LOA");
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 100);
    // The same account and unit in period 103; including it would turn 100.00 into 107.00.
    lancamento(QStringLiteral("103"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 7);
    ASSERT_TRUE(executa(SaldosOrcamentoEcontas));
    EXPECT_EQ(saldos(), QStringList{QStringLiteral("901 1 0000000003 4911 522110100 000000000010000 100.00")});
    // One row took number 2, which leaves 3 as the next free number.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 3);
}

TEST_F(Saldos, TheLotsOfTheRunTakeTheirCreditSumAndARowsEventDateAndOrgan)
{
    periodo(2);
    // A header of type 090 with amount zero and event 0000, as the builders leave it before its
    // rows are summed. Its organ is 3 while its rows below have organ 4, so the update of the
    // organ can be seen.
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("TBC00002"),
               QStringLiteral("090"), QStringLiteral("0000"));
    // Two credits of 60 and 40 face one debit of 100. The lot's amount is the credit sum, 100;
    // adding both sides would give 200.
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 60, Orgao4,
               QStringLiteral("TBC00002"), QStringLiteral("100"), QStringLiteral("2950"));
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 40, Orgao4,
               QStringLiteral("TBC00002"), QStringLiteral("100"), QStringLiteral("2950"));
    lancamento(QStringLiteral("103"), 1, QStringLiteral("35112010000"), QStringLiteral("D"), 100, Orgao4,
               QStringLiteral("TBC00002"), QStringLiteral("100"), QStringLiteral("2950"));
    // No entry refers to this lot, so its amount stays zero and the header is removed.
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("TBC00004"),
               QStringLiteral("090"), QStringLiteral("0000"));   // no rows
    // This header has no entries either, but it already carries 75 and is kept as it is. Its
    // neighbour ORE00002 differs only in holding zero, and it goes.
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 75, Orgao3, QStringLiteral("ORE00001"),
               QStringLiteral("090"), QStringLiteral("1001"));
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("ORE00002"),
               QStringLiteral("090"), QStringLiteral("1001"));
    lancamento(QStringLiteral("102"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("TBC00002"),
               QStringLiteral("090"), QStringLiteral("0000"));   // another month: removed as zero, not updated
    // A header of another month with an amount of its own. The monthly run neither updates nor
    // removes it, and the annual run further down changes it.
    lancamento(QStringLiteral("102"), 1, QString(), QStringLiteral("1"), 9, Orgao3, QStringLiteral("TBC00008"),
               QStringLiteral("090"), QStringLiteral("0000"));
    ASSERT_TRUE(executa(AtualizaLotesEcontas));

    // Reads the type 090 rows alone, ordered by period and lot. It is called before and after the
    // annual update, so both lists can be compared line by line.
    const auto lotes = [&] {
        QStringList r;
        platform::Query q = db().query(QStringLiteral(
            "SELECT * FROM REG100 WHERE TIPOREGISTRO = '090' ORDER BY REG000, REG090"));
        q.exec();
        while (q.next())
            r << QStringList{q.text(QStringLiteral("REG000")).trimmed(), q.text(QStringLiteral("REG090")),
                             q.text(QStringLiteral("COD_EVENTO")).trimmed(), q.text(QStringLiteral("DATA_LANCAMENTO")).trimmed(),
                             q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")).trimmed(), q.text(QStringLiteral("VALOR")),
                             q.money(QStringLiteral("VELOTESTE")).formatPlain()}
                     .join(QLatin1Char(' '));
        return r;
    };
    // TBC00002 of period 103 has taken event 2950, organ 4 and the sum of 100.00 from its rows.
    // The zero headers are gone, including the one of period 102, so removal is not limited to the
    // month of the run although the update is.
    EXPECT_EQ(lotes(), (QStringList{QStringLiteral("102 TBC00008 0000 15032021 0000000003 000000000000900 9.00"),
                                    QStringLiteral("103 ORE00001 1001 15032021 0000000003 000000000007500 75.00"),
                                    QStringLiteral("103 TBC00002 2950 15032021 0000000004 000000000010000 100.00")}));

    // The annual update sums every period's rows of a lot, its other columns kept.
    lancamento(QStringLiteral("104"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), -30, Orgao4,
               QStringLiteral("TBC00008"));
    // Negative credits in a lot: the sums of -20 here and -30 for the lot before it are written
    // without their sign, as 20.00 and 30.00.
    lancamento(QStringLiteral("104"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), -20, Orgao4,
               QStringLiteral("XTBC0001"));
    lancamento(QStringLiteral("104"), 2, QString(), QStringLiteral("1"), 1, Orgao4, QStringLiteral("XTBC0001"),
               QStringLiteral("090"), QStringLiteral("0000"));
    // The annual update matches header and entries by the lot alone. The header of TBC00008 lies
    // in period 102 and its entry in 104 under another unit, and still the amount changes from
    // 9.00 to 30.00, while event 0000 and organ 3 stay.
    ASSERT_TRUE(executa(AtualizaLotesBalancoEcontas));
    EXPECT_EQ(lotes(), (QStringList{QStringLiteral("102 TBC00008 0000 15032021 0000000003 000000000003000 30.00"),
                                    QStringLiteral("103 ORE00001 1001 15032021 0000000003 000000000007500 75.00"),
                                    QStringLiteral("103 TBC00002 2950 15032021 0000000004 000000000010000 100.00"),
                                    QStringLiteral("104 XTBC0001 0000 15032021 0000000004 000000000002000 20.00")}));
    // Three headers have entries: TBC00002, TBC00008 and XTBC0001. ORE00001 has none, so it keeps
    // its 75.00 and is not counted.
    EXPECT_EQ(amb.ctx.TotalRegistros, 3);
}

// --- Bank-transfer entries ----------------------------------------------------------------------

// Accounts 10 and 11 of unit 1 (11 a cash account), 20 of unit 2, 30 and 31
// of no unit; account 10's plan code begins "1111101".
struct Transferencias : Saldos {
    // Runs the base set-up first, because the accounts below refer to its budget units, and then
    // moves to March 2021, the month in which the test movements fall. The counter starts at 10,
    // so the first number a run hands out is 11.
    void SetUp() override
    {
        Saldos::SetUp();
        periodo(2);
        amb.ctx.ContadorSequencial = 10;
        // The plan codes have fifteen characters and the entries carry the first eleven:
        // 111110101000000 gives 11111010100. The two extra-budget accounts lead to 35112010000 for
        // payments and 45112010000 for receipts. One person has a PESHP of one digit and the other
        // of two, which separates the case with a finding from the one without.
        db().runScript(QStringLiteral(
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Sul', 4321, 'X', 104);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (10, 2, 1, '02', '01', '55501', '7', '111110101000000');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (11, 1, 1, '02', '02', '66601', '8', '111110201000000');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (20, 2, 2, '03', '01', '77701', '9', '111120102000000');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (30, 2, 1, '09', '01', '1', '1', '111110300000000');"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (31, 2, 1, '09', '02', '2', '2', '111110400000000');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOPCASP) VALUES (1, '351120100000');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOPCASP) VALUES (2, '451120100000');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESHP) VALUES (1, 'Pessoa Quatro', '4');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESHP) VALUES (2, 'Pessoa Dois', '45');"));
    }

    // Adds one bank movement, with the receiving account under debito and the paying one under
    // credito; 0 stands for no account and is stored as NULL. Without extra the movement is marked
    // as a transfer. With extra it points to that MOVIMENTO_EXTRA code and the transfer mark is
    // left NULL, so the two kinds cannot be mistaken for each other.
    void movimento(int codigo, int debito, int credito, double v, const QDate &data = QDate(2021, 3, 5),
                   const QVariant &extra = QVariant())
    {
        // Document number, digit and history are the same for all movements and chosen for their
        // shape: the number is longer than one target column, and the history contains punctuation
        // that the entry must not keep.
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBADATALANCA, MBACONTADEBITO, MBACONTACREDITO, "
                                 "MBATRANSFERENCIA, MBANUMDOCUMENTO, MBADIGITO, MBAHISTORICO, MBACODRECDESEXT) "
                                 "VALUES (:C, :V, :D, :DEB, :CRE, :T, 'DOC000000012345', '1', 'Transf: conta!', :X)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("D"), data},
                   {QStringLiteral("DEB"), debito ? QVariant(debito) : QVariant()},
                   {QStringLiteral("CRE"), credito ? QVariant(credito) : QVariant()},
                   {QStringLiteral("T"), extra.isNull() ? QVariant(QStringLiteral("1")) : QVariant()},
                   {QStringLiteral("X"), extra}});
    }

    // Adds an extra-budget movement of budget unit 02.01 dated 10 March. A processo marks a
    // payment and a talao a receipt, and the empty one is stored as NULL. The code given here is
    // what a bank movement names in its extra argument, and it also forms the lot number, so code
    // 1 paid becomes TBP00001.
    void extra(int codigo, int conta, int pessoa, double v, const QString &processo, const QString &talao)
    {
        db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOEPROCESSODESPESA, "
                                 "MOETALAORECEITA, MOEORGAO, MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) VALUES (:C, "
                                 "'2021-03-10', :V, 'Repasse', :P, :T, '02', '01', :CONTA, :PESSOA)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("P"), processo.isEmpty() ? QVariant() : QVariant(processo)},
                   {QStringLiteral("T"), talao.isEmpty() ? QVariant() : QVariant(talao)},
                   {QStringLiteral("CONTA"), conta},
                   {QStringLiteral("PESSOA"), pessoa}});
    }

    // Calls the builder directly by its name and does not go through the table of registered
    // routines, so this fixture needs no registration step.
    bool nbtb() { return executa([](ContextoEcontas &c, platform::Database &d) {
                      ExecutaConstrutorEcontas(ConstrutorEcontas(QStringLiteral("nbtb")), c, d);
                  }); }

    // The rows in file order: type, number, key, account, side, event,
    // history, organ, bank/agency/account, transaction, label, amount.
    QStringList linhas()
    {
        QStringList r;
        // Sorting by lot first keeps each header together with its entries, and the type puts 090
        // ahead of 100 even where the header has the higher number.
        platform::Query q = db().query(QStringLiteral(
            "SELECT * FROM REG100 ORDER BY REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL"));
        q.exec();
        // The lambda holds the query by reference and so always reads the row the loop stands on.
        const auto t = [&](const char *c) { return q.text(QString::fromLatin1(c)).trimmed(); };
        // Long columns are cut to the part that varies: two digits of the number, one of the organ
        // and five of the amount, so 10000 stands for 100.00. An empty amount prints as "-", which
        // tells a header without an amount from one with zero.
        while (q.next())
            r << QStringList{t("TIPOREGISTRO"), t("SEQUENCIAL").right(2), t("REG090"), t("COD_CONTA"), t("OPERACAO_CONTABIL"),
                             t("COD_EVENTO"), t("COD_HISTORICO_PADRAO"), t("ORGAO_UNIDADE_GESTORA").right(1),
                             t("BANCO") + QLatin1Char('/') + t("AGENCIA") + QLatin1Char('/') + t("CONTA_CORRENTE"),
                             t("TIPO_TRANSACAO"), t("BRANCO2"), t("VALOR").isEmpty() ? QStringLiteral("-") : t("VALOR").right(5)}
                     .join(QLatin1Char(' '));
        return r;
    }
};

TEST_F(Transferencias, TheRunsUnitsTransfersByCaseWithAPlaceholderHeaderEach)
{
    // The five movements cover the cases in turn. Which account belongs to the running unit
    // decides the event: both give 1701, the receiving one alone 1501, the paying one alone 2950,
    // and neither gives no entries.
    movimento(1, 10, 11, 100);                          // within unit 1
    movimento(2, 10, 20, 200);                          // unit 1 receives
    movimento(3, 20, 10, 300);                          // unit 1 pays
    movimento(4, 30, 31, 400);                          // two accounts of no unit
    // Dated one day after the end of March, so it lies outside the period and leaves no trace, not
    // even a header.
    movimento(5, 10, 11, 500, QDate(2021, 4, 1));       // another month
    ASSERT_TRUE(nbtb());
    const QString direta = QStringLiteral("Transferência bancária Direta");
    const QString destino = QStringLiteral("Transferência bancária Ug Destino");
    const QString origem = QStringLiteral("Transferência bancária Ug Origem");
    // Numbers run through header and entries alike, 11 to 20 without a gap, while the lots advance
    // by two. The history joins the event's first three digits to the UNDHP of the other unit, so
    // 150 and 22 give 15022, and 295 and 22 give 29522. The cash account shows zeros for its bank
    // data, and account 10 shows nines where it pays. The last movement leaves a header with a
    // blank organ.
    EXPECT_EQ(linhas(),
              (QStringList{
                  QStringLiteral("090 11 TBC00002  1 0000  3 //   -"),
                  QStringLiteral("100 12 TBC00002 11111010100 D 1701 17001 3 001/12345/555017 2 ") + direta + QStringLiteral(" 10000"),
                  QStringLiteral("100 13 TBC00002 11111020100 C 1701 17001 3 000/0000000000/0000000000 2 ") + direta
                      + QStringLiteral(" 10000"),
                  QStringLiteral("090 14 TBC00004  1 0000  3 //   -"),
                  QStringLiteral("100 15 TBC00004 11111010100 D 1501 15022 3 001/12345/555017 2 ") + destino + QStringLiteral(" 20000"),
                  QStringLiteral("100 16 TBC00004 45112010000 C 1501 15022 3 000// 2 ") + destino + QStringLiteral(" 20000"),
                  QStringLiteral("090 17 TBC00006  1 0000  4 //   -"),
                  QStringLiteral("100 18 TBC00006 35112010000 D 2950 29522 3 000// 2 ") + origem + QStringLiteral(" 30000"),
                  QStringLiteral("100 19 TBC00006 11111010100 C 2950 29522 3 000/9999999999/9999999999 2 ") + origem
                      + QStringLiteral(" 30000"),
                  QStringLiteral("090 20 TBC00008  1 0000   //   -")}));
    // The run uses ten numbers, 11 to 20, and ends three further on. The same advance of three
    // appears for a period without any movement.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 23);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Destino TRANSFERENCIA POR RECEITA EXTRA"));
    // The header's date is the first day of the year and not of the month, although the period is
    // March.
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT FIRST 1 DATA_LANCAMENTO FROM REG100 WHERE TIPOREGISTRO = '090'"))
                  .toString(),
              QStringLiteral("01012021"));
    // The transaction number is the first fourteen characters of the document followed by its
    // digit, so DOC000000012345 with digit 1 ends in 12341. The document column takes the first
    // ten characters. The history loses its colon and exclamation mark.
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT FIRST 1 NUM_TRANSACAO || '|' || NUM_DOCUMENTO || '|' || "
                                             "COMPLEMENTO_HIS_PADRAO FROM REG100 WHERE TIPOREGISTRO = '100'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("DOC000000012341|DOC0000000|Transf conta"));

    // The lots take their credit sums; the placeholder without rows goes.
    ASSERT_TRUE(executa(AtualizaLotesEcontas));
    // Each header now has the event and the credit sum of its entries in place of 0000 and the
    // empty amount. Four headers went in and three remain.
    EXPECT_EQ(linhas().filter(QRegularExpression(QStringLiteral("^090"))),
              (QStringList{QStringLiteral("090 11 TBC00002  1 1701  3 //   10000"),
                           QStringLiteral("090 14 TBC00004  1 1501  3 //   20000"),
                           QStringLiteral("090 17 TBC00006  1 2950  3 //   30000")}));
}

TEST_F(Transferencias, AConsolidatedTransferBetweenUnitsIsTwoDocumentsAndTheExtraPassesFollow)
{
    // The flag has to be set before the run. It makes the builder treat all units at once, so a
    // transfer between two of them is seen from both sides.
    amb.ctx.controles.consolidada = true;
    movimento(3, 20, 10, 300);
    // The first payment has a bank movement, the second has none, and the third row is a receipt.
    // Persons 1 and 2 differ in the length of their history code.
    extra(1, 1, 1, 50, QStringLiteral("P1"), QString());
    extra(2, 1, 2, 60, QStringLiteral("P2"), QString());
    extra(3, 2, 2, 70, QString(), QStringLiteral("T1"));
    // The bank side of extra movement 1 is paid from the cash account 11. That of movement 3 below
    // arrives on account 10 and is dated two days after the extra movement, so the link is the
    // code and not the date.
    movimento(51, 0, 11, 50, QDate(2021, 3, 10), 1);
    movimento(52, 10, 0, 70, QDate(2021, 3, 12), 3);
    ASSERT_TRUE(nbtb());
    const QString recebida = QStringLiteral("Transferência Bancária Recebida UG destino");
    const QString enviada = QStringLiteral("Transferência Bancária Enviada UG origem");
    const QString concedida = QStringLiteral("Transf Concedida Pag Extra");
    const QString direta = QStringLiteral("Transf Recebida Receita Extra");
    const QString recibo = QStringLiteral("Transf D rec Extra");
    // The single transfer of 300 gives two lots, TCBD0001 for the receiving organ 4 and TCBO0001
    // for the paying organ 3. In all these lots the header carries the number of the last entry
    // and already has its event and amount. Payment 2 has no bank movement, so its bank line shows
    // the account 00000000000 with blank bank data.
    EXPECT_EQ(linhas(),
              (QStringList{
                  QStringLiteral("090 19 TBP00001  1 2950  3 //   05000"),
                  QStringLiteral("100 18 TBP00001 35112010000 D 2950 2954 3 000/0000000000/0000000000 0 ") + concedida
                      + QStringLiteral(" 05000"),
                  QStringLiteral("100 19 TBP00001 11111020100 C 2950 2954 3 000/0000000000/0000000000 2 ") + concedida
                      + QStringLiteral(" 05000"),
                  QStringLiteral("090 23 TBP00002  1 2950  3 //   06000"),
                  QStringLiteral("100 22 TBP00002 35112010000 D 2950 29545 3 000// 0 ") + concedida + QStringLiteral(" 06000"),
                  QStringLiteral("100 23 TBP00002 00000000000 C 2950 29545 3 000// 2 ") + concedida + QStringLiteral(" 06000"),
                  QStringLiteral("090 27 TBR00003  1 1501  3 //   07000"),
                  QStringLiteral("100 26 TBR00003 11111010100 D 1501 15045 3 000/9999999999/9999999999 2 ") + direta
                      + QStringLiteral(" 07000"),
                  QStringLiteral("100 27 TBR00003 45112010000 C 1501 15045 3 001/12345/555017 0 ") + recibo
                      + QStringLiteral(" 07000"),
                  QStringLiteral("090 14 TCBD0001  1 1501  4 //   30000"),
                  QStringLiteral("100 11 TCBD0001 11112010200 D 1501 15011 4 104/4321X/777019 2 ") + recebida
                      + QStringLiteral(" 30000"),
                  QStringLiteral("100 12 TCBD0001 45112010000 C 1501 15011 4 104/4321X/777019 2 ") + recebida
                      + QStringLiteral(" 30000"),
                  QStringLiteral("090 14 TCBO0001  1 2950  3 //   30000"),
                  QStringLiteral("100 13 TCBO0001 11111010100 C 2950 29511 3 000/9999999999/9999999999 2 ") + enviada
                      + QStringLiteral(" 30000"),
                  QStringLiteral("100 14 TCBO0001 35112010000 D 2950 29511 3 000/9999999999/9999999999 2 ") + enviada
                      + QStringLiteral(" 30000")}));
    // The last entry has number 27 and the counter stands one past it. The numbers skip ahead
    // between the documents, from 14 to 18 and from 19 to 22, so they rise but are not continuous.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 28);
    const QStringList hp = achados().filter(QStringLiteral("Cod HP"));
    // The one-digit code 4 is reported once for each of the two entries of the first payment, and
    // the entries are still written with history 2954. The two-digit 45 passes without a finding.
    EXPECT_EQ(hp, (QStringList{QStringLiteral("Transferência|Cadastro de Pessoa|HP|Falta informar Cod HP|4|Pessoa Quatro"),
                               QStringLiteral("Transferência|Cadastro de Pessoa|HP|Falta informar Cod HP|4|Pessoa Quatro")}));
    // The missing bank account of payment 2 is reported as an account absent from the plan, with
    // its placeholder of eleven zeros.
    EXPECT_TRUE(achados().contains(
        QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|00000000000|00000000000")));
}

TEST_F(Transferencias, AnExtraMovementOfAnotherUnitIsLeftOutUnlessConsolidatedAndThenBookedOnce)
{
    extra(1, 1, 2, 50, QStringLiteral("P1"), QString());
    // Moves the movement to organ 03, which belongs to unit 2. The table holds a single row, so no
    // condition is needed.
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEORGAO = '03'"));
    ASSERT_TRUE(nbtb());
    // Unit 1 is the one selected and the run is not consolidated, so a movement of unit 2 gives
    // neither entries nor a header.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // A budget unit listed under two managing units books its movement once.
    db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '03', '01')"));
    amb.ctx.controles.consolidada = true;
    // Budget unit 03.01 is now linked to units 1 and 2, and a join over the links returns the
    // movement twice.
    ASSERT_TRUE(nbtb());
    // One header and two entries make 3. Booking the movement once per link would give 6.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TBP00001' AND ORGAO_UNIDADE_GESTORA = "
                                       "'0000000004'")),
              3);
}

TEST_F(Transferencias, ARefusedBankRowBetweenUnitsLeavesItsCounterpartOut)
{
    // The index makes the database refuse a second row with the same type, organ, number and
    // period. It is created before any data goes in, and it holds for this test's copy of the
    // table.
    ASSERT_TRUE(db().execSchema(QStringLiteral("CREATE UNIQUE INDEX UX_REG100_TESTE ON REG100 "
                                               "(TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000)")));
    amb.ctx.controles.consolidada = true;
    // Account 20 of unit 2 receives and account 10 of unit 1 pays, so the receiving document is
    // built first and the sending one after it.
    movimento(3, 20, 10, 300);
    // An earlier row holds the number the receiving bank row takes.
    db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000, REG090) "
                             "VALUES ('100', '0000000004', '0000000011', '103', 'OUTRO')"));
    // The builder still reports success: a refused row is handled inside it and does not end the
    // run.
    ASSERT_TRUE(nbtb());
    // The refused row took number 11; its counterpart took none, so the sending document has 12 and 13.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TCBD0001'")), 0);
    // The sending document is complete although the receiving one failed, so one refusal does not
    // spread to the next document.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TCBO0001' AND TIPOREGISTRO = '100'")), 2);
    // As in the ordinary case the header shares the number of its last entry, here 13. With
    // nothing refused that number would have been 14.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TCBO0001' AND TIPOREGISTRO = '090' "
                                       "AND SEQUENCIAL = '0000000013'")),
              1);
}

TEST_F(Transferencias, AnEmptyPeriodStillAdvancesTheNumbering)
{
    for (const bool consolidada : {false, true}) {
        amb.ctx.controles.consolidada = consolidada;
        // Reset in each pass, because the run before has already moved the counter.
        amb.ctx.ContadorSequencial = 10;
        ASSERT_TRUE(nbtb());
        // Without a single row the counter still goes from 10 to 13, or to 12 when consolidated.
        // Later documents continue from that value, so a change to these steps shifts all the
        // numbers after them.
        EXPECT_EQ(amb.ctx.ContadorSequencial, consolidada ? 12 : 13);
    }
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
}


// --- Opening-balance entries of the layout from 2018 ------------------------------------------

struct Aberturas : Saldos {
    // Adds the registrations that clica needs, since it starts routines by name, and two default
    // signatories that entries fall back on when REG010 has nobody for the date. The starting
    // period is the second item of the quadrimester list in 2019.
    void SetUp() override
    {
        Saldos::SetUp();
        RegistraConstrutoresEcontas();
        RegistraSaldosEcontas();
        amb.ctx.CpfOrdenadorPadrao = QStringLiteral("11111111111");
        amb.ctx.CpfContadorPadrao = QStringLiteral("22222222222");
        quadrimestre(2019, 1);
    }

    // A return of 2019 of the quadrimester list's item.
    void quadrimestre(int exercicio, int indice)
    {
        // Here the period comes from the quadrimester list: position 0 is the 401 item and
        // position 1 the 402 item. The dates run from 1 January to 31 August whichever is chosen,
        // so tests that depend on another start must set DataInicial themselves.
        amb.ctx.controles.exercicio = exercicio;
        amb.ctx.controles.periodoQuadrimestre = ItensQuadrimestre().at(indice);
        amb.ctx.DataInicial = QDate(exercicio, 1, 1);
        amb.ctx.DataFinal = QDate(exercicio, 8, 31);
    }

    // The counterpart of periodo for 2020. It differs for index 19, which spans the whole year
    // here and not just December. Index 1 ends on 29 February, since 2020 is a leap year.
    void mes2020(int indice)
    {
        amb.ctx.controles.exercicio = 2020;
        amb.ctx.controles.indiceMensal = indice;
        amb.ctx.controles.periodoMensal = ItensMensais().at(indice);
        const int mes = std::min(indice, 11) + 1;
        amb.ctx.DataInicial = indice == 19 ? QDate(2020, 1, 1) : QDate(2020, mes, 1);
        amb.ctx.DataFinal = indice == 19 ? QDate(2020, 12, 31) : QDate(2020, mes, 1).addMonths(1).addDays(-1);
    }

    // Starts a routine by the name of its button, through the same table the screen uses, so the
    // tests also cover which function is registered under which name.
    bool clica(const QString &rotina)
    {
        return platform::runHandler([&] { ExecutaRotinaEcontas(rotina, amb.ctx, db()); });
    }

    // Adds a remains-to-pay commitment of budget unit 02.01 and its balance. A tipo of 1 is a
    // processed balance and 2 an unprocessed one, and exercicio is the year it comes from. Its
    // document number is "RP" and the code, so code 1 gives RP1. A pessoa of 0 is stored as NULL,
    // a commitment without a creditor.
    void restos(int codigo, int exercicio, int tipo, double v, int pessoa = 0)
    {
        db().exec(QStringLiteral("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEEXERCICIO, "
                                 "RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA, RPENATUREZA, RPEPESSOA) VALUES (:C, :N, '02', "
                                 "'01', :E, '04', '122', '0001', '2001', '31900400', :P)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("N"), QStringLiteral("RP%1").arg(codigo)},
                   {QStringLiteral("E"), exercicio},
                   {QStringLiteral("P"), pessoa ? QVariant(pessoa) : QVariant()}});
        // The balance goes into a table of its own and refers to the code inserted just above, so
        // both statements have to use the same one.
        db().exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (:C, :T, :V)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("T"), tipo}, {QStringLiteral("V"), v}});
    }

    // REG100 as "period unit organ date event account side history value".
    QStringList linhas(const QString &onde = QStringLiteral("1 = 1"))
    {
        QStringList r;
        // Sorting by number within period and unit gives the order in which the routines numbered
        // their rows. The expected lists therefore check the sequence of the sections as well as
        // their content.
        platform::Query q = db().query(QStringLiteral("SELECT * FROM REG100 WHERE %1 ORDER BY REG000, UG, SEQUENCIAL")
                                           .arg(onde));
        q.exec();
        while (q.next()) {
            QStringList campos;
            // Columns that are blank print as empty strings and still get their separator. That is
            // why balance rows, which have no date, side or history, show two or three spaces in a
            // row in the expected text.
            for (const char *c : {"REG000", "UG", "ORGAO_UNIDADE_GESTORA", "DATA_LANCAMENTO", "COD_EVENTO", "COD_CONTA",
                                  "OPERACAO_CONTABIL", "COD_HISTORICO_PADRAO", "VALOR", "BRANCO2"})
                campos << q.text(QString::fromLatin1(c)).trimmed();
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    }
};

TEST_F(Aberturas, TheOpeningEntriesOfThePlanTheBanksAndTheRemainsToPay)
{
    // Bank account 1 opens with 500 on the credit side and is the only one to give a row: account
    // 2 is zero and account 3 belongs to unit 2. UNDHP becomes 7 for budget unit 02.02, which
    // gives history 2957 for its balance on account 351.
    db().runScript(QStringLiteral(
        "UPDATE UNIDADEORCAMENTARIA SET UNDHP = 7 WHERE UNDCODORGAO = '02' AND UNDCODIGO = '02';"
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
        "INSERT INTO CONTA (CONCOD, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, "
        "CONNUMERO, CONDV, CONPCASP) VALUES (1, 500, 2, 1, '02', '01', '9876', '0', '111110200');"
        "INSERT INTO CONTA (CONCOD, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, "
        "CONNUMERO, CONDV, CONPCASP) VALUES (2, 0, 1, 1, '02', '01', '1', '0', '111110200');"
        "INSERT INTO CONTA (CONCOD, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, "
        "CONNUMERO, CONDV, CONPCASP) VALUES (3, 70, 1, 1, '03', '01', '2', '0', '111110300');"
        "INSERT INTO NATUREZADESPESA (NATCOD, NATCOD_TCMPA) VALUES ('31900400', '3190040000');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (5, 'Fulano', 2, '52998224725');"));
    struct Caso {
        const char *conta;
        int lancamento;
        double valor;
        const char *unidade;
    };
    // Only three of these accounts end in a row. 11112000000 and 71000000000 are left out in spite
    // of their balances, and 21100000000 nets to zero. 1600 credit less 1000 debit leaves 600 on
    // 22100000000.
    for (const Caso &c : {Caso{"12100000000", 2, 40, "01"}, Caso{"22100000000", 1, 1000, "01"},
                          Caso{"22100000000", 2, 1600, "01"}, Caso{"35100000000", 1, 25, "02"},
                          Caso{"11112000000", 1, 90, "01"}, Caso{"71000000000", 1, 15, "01"},
                          Caso{"21100000000", 1, 5, "01"}, Caso{"21100000000", 2, 5, "01"}}) {
        // Some accounts appear twice in the list, once per side, so the plan row is added only
        // when it is not there yet.
        if (!amb.conta(QStringLiteral("SELECT COUNT(*) FROM NBCASP_PCASP WHERE CODIGO = :C"),
                       {{QStringLiteral("C"), QString::fromLatin1(c.conta)}}))
            plano(QString::fromLatin1(c.conta), QStringLiteral("D"));
        abertura(QString::fromLatin1(c.conta), QStringLiteral("02"), QString::fromLatin1(c.unidade), c.lancamento, c.valor);
    }
    abertura(QStringLiteral("12100000000"), QStringLiteral("03"), QStringLiteral("01"), 1, 8);   // unit 2
    // A processed commitment of 2018 and an unprocessed one of 2016. The third is moved to organ
    // 03 a little further on and must not appear in a run for unit 1.
    restos(1, 2018, 1, 30, 5);
    restos(2, 2016, 2, 12);
    restos(3, 2018, 1, 99);
    db().exec(QStringLiteral("UPDATE RPEMPENHO SET RPEORGAOATUAL = '03' WHERE RPECOD = 3"));   // unit 2

    ASSERT_TRUE(clica(QStringLiteral("Sal2018")));
    // The side is not simply that of the opening: 12100000000 opens with 40 credit and is booked
    // as D, and 22100000000 is booked as C although the plan calls it D. Each commitment gives a
    // pair of equal amounts on two accounts. The processed one of the year before has event 4205
    // and the unprocessed older one 4200.
    EXPECT_EQ(linhas(),
              (QStringList{
                  QStringLiteral("402 1 0000000003 01012019 4002 12100000000 D 41001 000000000004000 Saldo"),
                  QStringLiteral("402 1 0000000003 01012019 4004 22100000000 C 41003 000000000060000 Saldo"),
                  QStringLiteral("402 1 0000000003 01012019 2950 35100000000 D 2957 000000000002500 Saldo"),
                  QStringLiteral("402 1 0000000003 01012019 4001 11111020000 C 41000 000000000050000 Saldo Inicial Bancário"),
                  QStringLiteral("402 1 0000000003 01012019 4205 63210000000 C 41025 000000000003000 "
                                 "Saldos Abertura de Restos a Pagar Processado"),
                  QStringLiteral("402 1 0000000003 01012019 4205 53210000000 D 41025 000000000003000 "
                                 "Saldos Abertura de Restos a Pagar Processado"),
                  QStringLiteral("402 1 0000000003 01012019 4200 63110000000 C 41020 000000000001200 "
                                 "Saldos Abertura de Restos a Pagar Não Processado"),
                  QStringLiteral("402 1 0000000003 01012019 4200 53120000000 D 41020 000000000001200 "
                                 "Saldos Abertura de Restos a Pagar Não Processado")}));
    // Agency and account are written together with their check digits, 1234 and 5 as 12345, 9876
    // and 0 as 98760. The row belongs to no lot.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE CONTA_CORRENTE = '98760' AND AGENCIA = '12345' "
                                       "AND BANCO = '001' AND REG090 IS NULL")),
              1);
    // The creditor's document is padded to fourteen digits. The project column keeps the last
    // three of 2001, and the expense class is the linked ten-digit code and not the internal one.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_CONTA = '63210000000' AND DOC_CREDOR = "
                                       "'00052998224725' AND NUM_DOCUMENTO = 'RP1' AND CLASS_REC_DESP = '3190040000' AND "
                                       "COD_FUNCAO = '04' AND NUM_PROJETO_ATIVIDADE = '001' AND ESFERA_ORCAMENTARIA = '10'")),
              1);
    // Without a REG010 row the default signatories stay, with one finding each.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE CPF_ORDENADOR = '11111111111' AND "
                                       "CPF_CONTADOR = '22222222222'")),
              8);
    // Eight rows lack a signatory for the same date, yet each kind is reported once and not once
    // per row.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Contador|Saldos|Data de Gestão|Não existe Contador para data do "
                                                     "lançamento|01012019|1"),
                                      QStringLiteral("Ordenador|Saldos|Data de Gestão|Não existe ordenador para data do "
                                                     "lançamento|01012019|1")}));
}

TEST_F(Aberturas, ConsolidatedEveryUnitAndTheRowsCarryThePeriodOfTheRun)
{
    plano(QStringLiteral("12100000000"), QStringLiteral("D"));
    abertura(QStringLiteral("12100000000"), QStringLiteral("02"), QStringLiteral("01"), 1, 10);
    abertura(QStringLiteral("12100000000"), QStringLiteral("02"), QStringLiteral("02"), 1, 5);
    abertura(QStringLiteral("12100000000"), QStringLiteral("03"), QStringLiteral("01"), 1, 8);
    // Gives 02.02 a court code of its own, so unit 1 now covers two organs and its balances may no
    // longer be merged into one row.
    db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = '9' WHERE UNDCODORGAO = '02' "
                             "AND UNDCODIGO = '02'"));
    amb.ctx.controles.consolidada = true;
    // 2021, the 402 return of the monthly list: its own period code, not ComboBox1's "401".
    amb.ctx.controles.exercicio = 2021;
    // The two lists are set to different periods on purpose: the monthly text says 402 and the
    // quadrimester list 401. The rows must show 402.
    amb.ctx.controles.periodoMensal = QStringLiteral("402 Segundo Quadrimestre");
    amb.ctx.controles.periodoQuadrimestre = ItensQuadrimestre().at(0);
    amb.ctx.DataInicial = QDate(2021, 5, 1);
    ASSERT_TRUE(clica(QStringLiteral("Sal2018")));
    // Each organ of unit 1 takes its own budget units' balance: 10.00 and 5.00.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("402 1 0000000003 01052021 4002 12100000000 D 41001 000000000001000 Saldo"),
                                     QStringLiteral("402 1 0000000009 01052021 4002 12100000000 D 41001 000000000000500 Saldo"),
                                     QStringLiteral("402 1 0000000004 01052021 4002 12100000000 D 41001 000000000000800 Saldo")}));
}

// --- Opening entries before 2018 ----------------------------------------------------------

// The plan, bank and remains-to-pay balances of 2016: two organs of unit 1
// (court codes 3 and 9), a remains-to-pay of the year before and an older one.
void AberturaAntiga(Aberturas &t)
{
    // Shared data for the two tests of 2016. The funding sources are filed under 7, which the last
    // statement of this function makes the number, not the code, of the second commitment. It has
    // two sources, so the test can see which one is used.
    t.db().runScript(QStringLiteral(
        "UPDATE UNIDADEORCAMENTARIA SET UNDHP = 12, UNDCODORGAOTCMPA = '9' WHERE UNDCODORGAO = '02' AND UNDCODIGO = '02';"
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
        "INSERT INTO CONTA (CONCOD, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, "
        "CONNUMERO, CONDV, CONPCASP) VALUES (1, 500, 2, 1, '02', '01', '9876', '0', '111110200');"
        "INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) VALUES (7, '0101');"
        "INSERT INTO RPEMPENHOFONTERECURSO (RPFEMPENHO, RPFFONTE) VALUES (7, '0201');"));
    struct Caso {
        const char *conta;
        int lancamento;
        double valor;
        const char *unidade;
    };
    // Accounts 231 and 113 both have 200 debit and 900 credit, a difference of 700 that is booked
    // as C on the first and as D on the second. Account 121 has a balance in each budget unit, and
    // these stay apart because the organs differ. 11113000000 and 71000000000 must give nothing.
    for (const Caso &c : {Caso{"23100000000", 1, 200, "01"}, Caso{"23100000000", 2, 900, "01"},
                          Caso{"11311000000", 1, 200, "01"}, Caso{"11311000000", 2, 900, "01"},
                          Caso{"35100000000", 1, 25, "02"}, Caso{"12100000000", 1, 10, "01"},
                          Caso{"12100000000", 1, 5, "02"}, Caso{"11113000000", 1, 90, "01"},
                          Caso{"71000000000", 1, 15, "01"}}) {
        if (!t.amb.conta(QStringLiteral("SELECT COUNT(*) FROM NBCASP_PCASP WHERE CODIGO = :C"),
                         {{QStringLiteral("C"), QString::fromLatin1(c.conta)}}))
            t.plano(QString::fromLatin1(c.conta), QStringLiteral("D"));
        t.abertura(QString::fromLatin1(c.conta), QStringLiteral("02"), QString::fromLatin1(c.unidade), c.lancamento, c.valor);
    }
    t.restos(1, 2015, 1, 30);
    // A balance of zero from an older year. It is there to show that remains to pay are booked
    // even without an amount, unlike the plan accounts.
    t.restos(2, 2013, 1, 0);
    // The new number 7 ties this commitment to the funding sources inserted above, and subfunction
    // 422 sets it apart from the other one, which keeps 122.
    t.db().runScript(QStringLiteral("UPDATE RPEMPENHO SET RPENUMERO = '7', RPESUBFUNCAO = '422' WHERE RPECOD = 2;"));
}

TEST_F(Aberturas, BeforeTwentyEighteenTheFirstFourMonthsOpenThePlanTheBanksAndTheRemains)
{
    AberturaAntiga(*this);
    // Position 0 is the 401 item, the one period in which the old layout opens its balances.
    quadrimestre(2016, 0);
    ASSERT_TRUE(clica(QStringLiteral("NBSaldo")));
    // Both commitments are processed, but their year decides the event: the one of 2015, the year
    // before, gets 4205 with account 53210000000, and the one of 2013 gets 4204 with 53220000000.
    // The second pair is written with zero amounts.
    EXPECT_EQ(linhas(),
              (QStringList{
                  QStringLiteral("401 1 0000000003 01012016 4001 11311000000 D 41000 000000000070000 Saldo"),
                  QStringLiteral("401 1 0000000003 01012016 4002 12100000000 D 41001 000000000001000 Saldo"),
                  QStringLiteral("401 1 0000000009 01012016 4002 12100000000 D 41001 000000000000500 Saldo"),
                  QStringLiteral("401 1 0000000003 01012016 4005 23100000000 C 41004 000000000070000 Saldo"),
                  QStringLiteral("401 1 0000000009 01012016 2950 35100000000 D 29512 000000000002500 Saldo"),
                  QStringLiteral("401 1 0000000003 01012016 4001 11111020000 C 41000 000000000050000 Saldo Inicial Bancário"),
                  QStringLiteral("401 1 0000000003 01012016 4205 63210000000 C 41025 000000000003000 "
                                 "Saldos Abertura de Restos a Pagar Processado"),
                  QStringLiteral("401 1 0000000003 01012016 4205 53210000000 D 41025 000000000003000 "
                                 "Saldos Abertura de Restos a Pagar Processado"),
                  QStringLiteral("401 1 0000000003 01012016 4204 63210000000 C 41024 000000000000000 "
                                 "Saldos Abertura de Restos a Pagar Processado"),
                  QStringLiteral("401 1 0000000003 01012016 4204 53220000000 D 41024 000000000000000 "
                                 "Saldos Abertura de Restos a Pagar Processado")}));
    // Plan rows from 1 after a step of one, the bank's after another, the
    // remains each after its own advance past a step of two.
    QStringList numeros;
    platform::Query q = db().query(QStringLiteral("SELECT SEQUENCIAL FROM REG100 ORDER BY SEQUENCIAL"));
    q.exec();
    while (q.next())
        numeros << q.text(QStringLiteral("SEQUENCIAL")).trimmed();
    // The gaps at 6 and at 8 to 10 are part of the expected result, so the numbers must not be
    // closed up.
    EXPECT_EQ(numeros, (QStringList{"0000000001", "0000000002", "0000000003", "0000000004", "0000000005", "0000000007",
                                    "0000000011", "0000000012", "0000000013", "0000000014"}));
    // The counter stops on the last number used, 14, so whatever runs next has to advance it
    // before taking a number.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 14);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 IS NOT NULL")), 0);
    // Of the sources 0101 and 0201 the first is taken and filled with zeros on the right to ten
    // characters. Both rows of the pair carry it.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE NUM_DOCUMENTO = '7' AND ESFERA_ORCAMENTARIA = '30' "
                                       "AND TIPO_ADMINISTRACAO = '9' AND COD_FONTE_RECURSO = '0101000000'")),
              2);
    // A commitment without a funding source gets ten zeros and is not skipped.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE NUM_DOCUMENTO = 'RP1' AND "
                                       "COD_FONTE_RECURSO = '0000000000'")),
              2);
    // The bank rows look up the officer alone, under their own texts.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Contador|Saldos|Data de Gestão|Não existe Contador para data do "
                                                     "lançamento|01012016|1"),
                                      QStringLiteral("Ordenador|Saldos|Data de Gestão|Não existe ordenador para data do "
                                                     "lançamento|01012016|1"),
                                      QStringLiteral("Saldos|Ordenador|Data de Gestão|Não existe ordenador para data do "
                                                     "lançamento|01012016|1")}));
}

TEST_F(Aberturas, BeforeTwentyEighteenAnotherFourMonthPeriodOpensNothing)
{
    // The same data as in the 401 test, so that the empty result comes from the period and not
    // from a lack of balances.
    AberturaAntiga(*this);
    quadrimestre(2016, 1);
    amb.ctx.ContadorSequencial = 5;
    ASSERT_TRUE(clica(QStringLiteral("NBSaldo")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // Not even the counter moves, in contrast to the transfer builder, which advances it in an
    // empty period.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
}

// --- Balance rows of 2020 -------------------------------------------------------------------

TEST_F(Aberturas, JanuaryOpensFromThePlanAndTheRemainsLaterMonthsFromTheClosings)
{
    plano(QStringLiteral("11111010000"), QStringLiteral("D"));
    plano(QStringLiteral("21881010000"), QStringLiteral("C"));
    plano(QStringLiteral("12100000000"), QStringLiteral("D"));
    // One account opens on the credit side with 60. The next has an opening of zero and gets no
    // row, so the balance section skips zeros.
    abertura(QStringLiteral("21881010000"), QStringLiteral("02"), QStringLiteral("01"), 2, 60);
    abertura(QStringLiteral("12100000000"), QStringLiteral("02"), QStringLiteral("01"), 1, 0);
    // One account in two budget units of the unit: one row of both, 75.00.
    abertura(QStringLiteral("11111010000"), QStringLiteral("02"), QStringLiteral("01"), 1, 30);
    abertura(QStringLiteral("11111010000"), QStringLiteral("02"), QStringLiteral("02"), 1, 45);
    // A processed commitment of the year before the run, which adds the 4205 pair after the
    // balance rows.
    restos(1, 2019, 1, 20);
    mes2020(0);
    ASSERT_TRUE(clica(QStringLiteral("Saldo2020")));
    // Balance rows are marked by their label "1_Saldo Inicial" and have neither date, side nor
    // history, while the remains-to-pay rows are full entries with all three.
    EXPECT_EQ(linhas(), (QStringList{
                            QStringLiteral("101 1 0000000003  4901 11111010000   000000000007500 1_Saldo Inicial"),
                            QStringLiteral("101 1 0000000003  4902 21881010000   000000000006000 1_Saldo Inicial"),
                            QStringLiteral("101 1 0000000003 01012020 4205 63210000000 C 41025 000000000002000 "
                                           "Saldos Abertura de Restos a Pagar Processado"),
                            QStringLiteral("101 1 0000000003 01012020 4205 53210000000 D 41025 000000000002000 "
                                           "Saldos Abertura de Restos a Pagar Processado")}));
    // The columns that a balance row has no use for are filled with zeros or a single blank, but
    // COD_LICITACAO stays NULL in the opening rows. The closing rows have a blank there, so the
    // two kinds are not filled alike.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = '1_Saldo Inicial' AND COD_FUNCAO = '00' "
                                       "AND DOC_CREDOR = '00000000000000' AND NUM_TRANSACAO = ' ' AND CLASS_REC_DESP = ' ' "
                                       "AND COD_LICITACAO IS NULL AND COMPLEMENTO_HIS_PADRAO = 'Saldos Iniciais do Período'")),
              2);

    // February opens from January's closings of the unit.
    db().exec(QStringLiteral("INSERT INTO REG100 (COD_CONTA, COD_EVENTO, VELOTESTE, BRANCO2, REG000, UG, SEQUENCIAL) VALUES "
                             "('21881010000', '4912', 75.5, '2_Saldo Final', '101', 1, '0000000009')"));
    // A January closing of unit 2, which must not open February for unit 1.
    db().exec(QStringLiteral("INSERT INTO REG100 (COD_CONTA, COD_EVENTO, VELOTESTE, BRANCO2, REG000, UG, SEQUENCIAL) VALUES "
                             "('11111010000', '4911', 9, '2_Saldo Final', '101', 2, '0000000010')"));
    mes2020(1);
    ASSERT_TRUE(clica(QStringLiteral("Saldo2020")));
    // 4912 with 75.50 returns as 4902 with the same amount. The plan's openings of 75.00 and 60.00
    // do not come back, nor does the remains-to-pay pair.
    EXPECT_EQ(linhas(QStringLiteral("REG000 = '102'")),
              QStringList{QStringLiteral("102 1 0000000003  4902 21881010000   000000000007550 1_Saldo Inicial")});
}

// January of 2020: the opening rows book the remains to pay, the remains
// builder leaves them, and the closings take them once.
TEST_F(Aberturas, JanuaryOf2020BooksTheRemainsOnceAndClosesOnThem)
{
    // Both accounts of the pair must be in the plan for the closing to find their natures.
    plano(QStringLiteral("63210000000"), QStringLiteral("C"));
    plano(QStringLiteral("53210000000"), QStringLiteral("D"));
    restos(1, 2019, 1, 20);
    mes2020(0);
    // The order is that of a real month: openings, then the remains builder, then the closings.
    // The closings have to be last, because they sum what the other two have written.
    for (const char *rotina : {"Saldo2020", "nbrp", "SaldoF"})
        ASSERT_TRUE(clica(QString::fromLatin1(rotina))) << rotina;
    EXPECT_EQ(linhas(QStringLiteral("COD_EVENTO = '4205'")),
              (QStringList{QStringLiteral("101 1 0000000003 01012020 4205 63210000000 C 41025 000000000002000 "
                                          "Saldos Abertura de Restos a Pagar Processado"),
                           QStringLiteral("101 1 0000000003 01012020 4205 53210000000 D 41025 000000000002000 "
                                          "Saldos Abertura de Restos a Pagar Processado")}));
    // Each account closes at 20.00 on its own side. Had the remains builder booked the commitment
    // again, both would show 40.00.
    EXPECT_EQ(linhas(QStringLiteral("BRANCO2 = '2_Saldo Final'")),
              (QStringList{QStringLiteral("101 1 0000000003  4911 53210000000   000000000002000 2_Saldo Final"),
                           QStringLiteral("101 1 0000000003  4912 63210000000   000000000002000 2_Saldo Final")}));

    // From 2021 the remains builder opens them itself.
    db().exec(QStringLiteral("DELETE FROM REG100"));
    // Only the year changes; the month and the commitment stay. The pair must now come from the
    // remains builder, since the table was emptied and the opening routine is not run.
    amb.ctx.controles.exercicio = 2021;
    ASSERT_TRUE(clica(QStringLiteral("nbrp")));
    // The test accepts any event beginning with 420, because the commitment is from 2019 and the
    // code depends on how old it is. What matters is that exactly two entries of 20 exist.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100' AND COD_EVENTO STARTING WITH '420' "
                                       "AND VELOTESTE = 20")),
              2);
}

TEST_F(Aberturas, TheClosingsOfAMonthByNatureAndNineCharacters)
{
    mes2020(2);
    plano(QStringLiteral("11111010000"), QStringLiteral("D"));
    // A second plan account with the same first nine characters as the one before. The two must
    // close together in a single row.
    plano(QStringLiteral("11111010001"), QStringLiteral("D"));
    plano(QStringLiteral("21881010000"), QStringLiteral("C"));
    plano(QStringLiteral("23100000000"), QString());
    plano(QStringLiteral("12100000000"), QStringLiteral("D"));
    plano(QStringLiteral("99900000000"), QStringLiteral("D"), QString(), QStringLiteral("N"));
    // Inserts an opening row as the 2020 layout stores it in REG100, under its label and with an
    // empty operation. Since it is neither D nor C, its side can only be read from the event 4901
    // or 4902.
    const auto balanco = [&](const char *conta, const char *evento, double v, int ug = 1) {
        db().exec(QStringLiteral("INSERT INTO REG100 (COD_CONTA, COD_EVENTO, VELOTESTE, BRANCO2, REG000, UG, OPERACAO_CONTABIL, "
                                 "SEQUENCIAL) VALUES (:C, :E, :V, '1_Saldo Inicial', '103', :UG, '', '0000000001')"),
                  {{QStringLiteral("C"), QString::fromLatin1(conta)},
                   {QStringLiteral("E"), QString::fromLatin1(evento)},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("UG"), ug}});
    };
    balanco("11111010000", "4901", 300);
    // 300 + 120 - 500 = -80 on a debit account, so the row shows 80 under 4912. The 500 stands on
    // 11111010001 and is taken in because the first nine characters agree.
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010000"), QStringLiteral("D"), 120);
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010001"), QStringLiteral("C"), 500);   // same nine
    lancamento(QStringLiteral("102"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 1000);  // another month
    balanco("21881010000", "4902", 40);
    // 40 credit less 40 debit is zero, and an account that closes at zero gets no closing row.
    lancamento(QStringLiteral("103"), 1, QStringLiteral("21881010000"), QStringLiteral("D"), 40);    // closes at zero
    // Without a nature the account counts as a credit one by its first digit. A debit of 10 then
    // gives -10, which appears as 10 under 4911.
    lancamento(QStringLiteral("103"), 1, QStringLiteral("23100000000"), QStringLiteral("D"), 10);    // no nature: "2" is C
    lancamento(QStringLiteral("103"), 1, QStringLiteral("12100000000"), QStringLiteral("D"), 7);
    lancamento(QStringLiteral("103"), 1, QStringLiteral("99900000000"), QStringLiteral("D"), 7);     // not booked
    lancamento(QStringLiteral("103"), 2, QStringLiteral("12100000000"), QStringLiteral("D"), 3);     // another unit
    ASSERT_TRUE(clica(QStringLiteral("SaldoF")));
    // The closings of the two joined codes come out under 11111010000. Neither the entry of unit
    // 2, the one of period 102 nor the account flagged "N" has left anything.
    EXPECT_EQ(linhas(QStringLiteral("BRANCO2 = '2_Saldo Final'")),
              (QStringList{QStringLiteral("103 1 0000000003  4912 11111010000   000000000008000 2_Saldo Final"),
                           QStringLiteral("103 1 0000000003  4911 12100000000   000000000000700 2_Saldo Final"),
                           QStringLiteral("103 1 0000000003  4911 23100000000   000000000001000 2_Saldo Final")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = '2_Saldo Final' AND "
                                       "COMPLEMENTO_HIS_PADRAO = 'Saldos Finais do Período' AND COD_LICITACAO = ' '")),
              3);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Gerando Saldos Finais do Período"));
    EXPECT_TRUE(achados().isEmpty());
}

TEST_F(Aberturas, AClosingRefusedForItsKeyIsSkippedAndAnyOtherIsLogged)
{
    mes2020(0);
    plano(QStringLiteral("12100000000"), QStringLiteral("D"));
    plano(QStringLiteral("12200000000"), QStringLiteral("D"));
    lancamento(QStringLiteral("101"), 1, QStringLiteral("12100000000"), QStringLiteral("D"), 7);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("12200000000"), QStringLiteral("D"), 8);
    // The key covers account, label, period and history code, so a closing row for an account that
    // already has one in this period violates it.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (COD_CONTA, BRANCO2, REG000, COD_HISTORICO_PADRAO)")));
    // A second rule that refuses the closing of 12200000000 for a reason other than a duplicate
    // key. The two refusals can then be told apart in the findings.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_TESTE CHECK (COD_CONTA <> '12200000000' OR BRANCO2 <> '2_Saldo Final')")));
    // Occupies the key that the closing of 12100000000 will need. The empty history code has to
    // match the one the closing writes, or the key would differ.
    db().exec(QStringLiteral("INSERT INTO REG100 (COD_CONTA, BRANCO2, REG000, COD_HISTORICO_PADRAO) "
                             "VALUES ('12100000000', '2_Saldo Final', '101', '')"));
    // Neither refusal ends the run, so the click still counts as completed.
    ASSERT_TRUE(clica(QStringLiteral("SaldoF")));
    // The one closing row is the seeded one; both new rows were refused.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = '2_Saldo Final'")), 1);
    const QStringList a = achados();
    // An assertion and not an expectation, because the next lines read element 0 and must not run
    // on an empty list. One finding means that the duplicate was passed over silently.
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a.at(0).startsWith(QStringLiteral("B. Receita Extra|B. Receita Extra||"))) << a.at(0).toStdString();
    // The finding ends with the number of the refused row. It is 2 for the second account, so the
    // skipped duplicate had already used up number 1.
    EXPECT_TRUE(a.at(0).endsWith(QStringLiteral("|0000000002|0000000002"))) << a.at(0).toStdString();
}


// --- Whole files ------------------------------------------------------------------------------

struct ArquivoMensal : Aberturas {
    // A temporary directory that is removed with its contents when the fixture is destroyed, so
    // written files never meet those of another test.
    QTemporaryDir pasta;

    void SetUp() override
    {
        Aberturas::SetUp();
        // The context is made ready for writing a file. The municipality and unit names set here
        // become part of the file name, and arquivo must build the same name.
        amb.ctx.CompetenciaEncerrada = 1;
        amb.ctx.PastaArquivo = pasta.path();
        amb.ctx.controles.nomeMunicipio = QStringLiteral("BELÉM");
        amb.ctx.controles.nomeUnidade = QStringLiteral("Prefeitura");
        // Registers an empty body under this name, so a step that starts it by name leaves the
        // type 090 rows of these tests as they are.
        RegistraRotinaEcontas(QStringLiteral("AtzRef090"), [](ContextoEcontas &, platform::Database &) {});
    }

    void cabecalho(const QString &exercicio, const QString &declaracao)
    {
        // Puts the 000 line at the head of the file's lines, as number 1, and has to run before
        // the file is written. The version is built from the year, so 2020 gives BAL202000. The
        // generation date is a constant and not today's, because the file is compared as a whole
        // with a stored one.
        amb.ctx.LinhasArquivo << MontaLinha000({{QStringLiteral("TIPOREGISTRO"), QStringLiteral("000")},
                                                {QStringLiteral("SEQUENCIAL"), QStringLiteral("0000000001")},
                                                {QStringLiteral("EXERCICIO"), exercicio},
                                                {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("150140")},
                                                {QStringLiteral("ESFERA_PODER"), QStringLiteral("1")},
                                                {QStringLiteral("VERSAO_LAYOUT"), QStringLiteral("BAL") + exercicio + QStringLiteral("00")},
                                                {QStringLiteral("TIPO_DECLARACAO"), declaracao},
                                                {QStringLiteral("DATA_GERACAO"), QStringLiteral("05032020")},
                                                {QStringLiteral("CNPJ"), QStringLiteral("05105127000109")},
                                                {QStringLiteral("FINAL"), QStringLiteral("*")}});
    }

    // An entry row of a builder, every column filled.
    void entrada(const QString &periodo, const QString &conta, const QString &operacao, double v, const QString &rotulo,
                 const QString &sequencial)
    {
        const Currency c = Currency::fromString(QString::number(v, 'f', 2));
        // The entry takes its date range from the context, so the period must be set before this
        // is called. The document date is fixed in February 2020, which suits the one month that
        // uses it.
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                      "DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, "
                      "COMPLEMENTO_HIS_PADRAO, VALOR, VINCULO_CONTABIL, ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, "
                      "CPF_ORDENADOR, CPF_CONTADOR, BRANCO2, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM, CLASS_REC_DESP, "
                      "COD_LICITACAO) VALUES ('100', :S, :S, ' ', '1', '0000000003', '10022020', '1701', :C, :OP, '17011', "
                      "'Empenho 7', :VT, '0000000000', '10', '1', '11111111111', '22222222222', :R, '*', :P, :V, 1, "
                      ":DTI, :DTF, '3190040001', '')"),
                  {{QStringLiteral("S"), sequencial},
                   {QStringLiteral("C"), conta},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("VT"), ValorTextoEcontas(c)},
                   {QStringLiteral("R"), rotulo},
                   {QStringLiteral("P"), periodo},
                   {QStringLiteral("V"), v},
                   {QStringLiteral("DTI"), amb.ctx.DataInicial},
                   {QStringLiteral("DTF"), amb.ctx.DataFinal}});
        // The columns not named in the insert are filled from the same neutral values that the
        // balance routine uses. Without them a NULL could reach the file, and the fixture expects
        // every column to be written.
        QStringList colunas;
        for (const auto &[coluna, valor] : PreenchimentoNeutroSaldosEcontas())
            colunas << QStringLiteral("%1 = '%2'").arg(coluna, valor);
        // The update finds the row by number and period alone. The number must therefore be unused
        // within the period, otherwise the neutral values would also overwrite columns of another
        // row.
        db().exec(QStringLiteral("UPDATE REG100 SET %1 WHERE SEQUENCIAL = :S AND REG000 = :P").arg(colunas.join(u',')),
                  {{QStringLiteral("S"), sequencial}, {QStringLiteral("P"), periodo}});
    }

    QString arquivo(const QString &item, int exercicio) const
    {
        // Repeats the name the writer is expected to give its file, with the full item text in it:
        // for February 2020 it ends in 102 - Fevereiro_2020_ECONTAS.TXT.
        return pasta.filePath(QStringLiteral("BELÉM_Prefeitura_%1_%2_ECONTAS.TXT").arg(item).arg(exercicio));
    }
};

TEST_F(ArquivoMensal, AMonthOf2020WritesItsBalanceRowsFirst)
{
    mes2020(1);
    plano(QStringLiteral("11111010000"), QStringLiteral("D"));
    plano(QStringLiteral("21881010000"), QStringLiteral("C"));
    // January's closings, 300 debit and 40 credit, from which February will open. They are
    // inserted directly, so January itself is not run.
    for (const auto &[conta, evento, v] : {std::tuple{"11111010000", "4911", 300.0}, std::tuple{"21881010000", "4912", 40.0}})
        db().exec(QStringLiteral("INSERT INTO REG100 (COD_CONTA, COD_EVENTO, VELOTESTE, BRANCO2, REG000, UG, SEQUENCIAL) "
                                 "VALUES (:C, :E, :V, '2_Saldo Final', '101', 1, '0000000002')"),
                  {{QStringLiteral("C"), QString::fromLatin1(conta)},
                   {QStringLiteral("E"), QString::fromLatin1(evento)},
                   {QStringLiteral("V"), v}});
    // The header's declaration code must agree with the period selected above, 102 for February.
    cabecalho(QStringLiteral("2020"), QStringLiteral("102"));
    // The openings are written before the entries are added, and the closings only after them,
    // because the closing adds the month's entries to the opening.
    ASSERT_TRUE(clica(QStringLiteral("Saldo2020")));
    // A balanced pair of 120. With it the credit account closes at 40 + 120 = 160 and the debit
    // account at 300 + 120 = 420. The numbers 10 and 11 leave room below for the opening rows.
    entrada(QStringLiteral("102"), QStringLiteral("21881010000"), QStringLiteral("C"), 120, QStringLiteral("Empenho da Despesa"),
            QStringLiteral("0000000010"));
    entrada(QStringLiteral("102"), QStringLiteral("11111010000"), QStringLiteral("D"), 120, QStringLiteral("Empenho da Despesa"),
            QStringLiteral("0000000011"));
    ASSERT_TRUE(clica(QStringLiteral("SaldoF")));
    ASSERT_TRUE(platform::runHandler([&] { GravaArquivoEcontas(amb.ctx, db()); }));
    // The whole content is compared, so a change in column width, row order or line ending fails
    // here even where the single values are right.
    EXPECT_EQ(readAll(arquivo(QStringLiteral("102 - Fevereiro"), 2020)),
              readAll(fixturePath(QStringLiteral("econtas/mensal_2020_102.TXT"))));
}


TEST_F(ArquivoMensal, AQuadrimesterOf2019WithItsOpeningAndBudgetEntriesByLabelAccountAndSide)
{
    // One of each thing the three builders read: a bank account opening with 500 debit, an
    // appropriation of 900 with its programme and project, and a revenue forecast of 2000. The two
    // REG010 rows cover all of 2019 for both kinds of signatory, so a holder exists for the date
    // of the entries.
    db().runScript(QStringLiteral(
        "UPDATE UNIDADEORCAMENTARIA SET UNDUNIFICADO = UNDCODORGAO || UNDCODIGO, UNDTIPOADM = 1;"
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
        "INSERT INTO CONTA (CONCOD, CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, "
        "CONNUMERO, CONDV, CONPCASP) VALUES (1, 500, 1, 1, '02', '01', '9876', '0', '111110200');"
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X1', 'P1', 'Manutenção');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
        "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) "
        "VALUES (100, '02', '01', '10', '122', '0001', '2', '001', 'X1', 'P1', '33903900', 900);"
        "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
        "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('11125001', 'IPTU', '1112500100');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, "
        "ORCTIPORECEITA) VALUES (1, '11125001', 2000, '02', '01', '0201', 1);"
        "INSERT INTO REG010 (ORGAO_UNIDADE_GESTORA, IND_TIPO_CARGO, DATA_INICIAL, DATA_FINAL, CPF, SEQUENCIAL) "
        "VALUES ('0000000003', '1', '01012019', '31122019', '33333333333', '0000000001');"
        "INSERT INTO REG010 (ORGAO_UNIDADE_GESTORA, IND_TIPO_CARGO, DATA_INICIAL, DATA_FINAL, CPF, SEQUENCIAL) "
        "VALUES ('0000000003', '2', '01012019', '31122019', '44444444444', '0000000002');"));
    plano(QStringLiteral("22100000000"), QStringLiteral("C"));
    // A credit opening of 70 on an account of the plan, next to the bank balance, so that the file
    // contains both kinds of opening entry.
    abertura(QStringLiteral("22100000000"), QStringLiteral("02"), QStringLiteral("01"), 2, 70);
    cabecalho(QStringLiteral("2019"), QStringLiteral("402"));
    // Openings first, then the expense and the revenue budget. The routines draw their numbers
    // from one counter, so another order would number the rows differently from the stored file.
    for (const char *botao : {"Sal2018", "odesp2015", "nboREC"})
        ASSERT_TRUE(clica(QString::fromLatin1(botao))) << botao;
    ASSERT_TRUE(platform::runHandler([&] { GravaArquivoEcontas(amb.ctx, db()); }));
    // The item text of the quadrimester list, and not one of the monthly list, forms the file name
    // for this year.
    EXPECT_EQ(readAll(arquivo(QStringLiteral("402 Segundo Quadrimestre"), 2019)),
              readAll(fixturePath(QStringLiteral("econtas/quadrimestre_2019_402.TXT"))));
}

}

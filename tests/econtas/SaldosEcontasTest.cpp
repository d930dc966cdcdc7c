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

const QString Orgao3 = QStringLiteral("0000000003");
const QString Orgao4 = QStringLiteral("0000000004");

Currency valor(const char *texto) { return Currency::fromString(QString::fromLatin1(texto)); }

struct Saldos : ::testing::Test {
    AmbienteEcontas amb{2021};

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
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

    void periodo(int indice)
    {
        amb.ctx.controles.indiceMensal = indice;
        amb.ctx.controles.periodoMensal = ItensMensais().at(indice);
        const int mes = std::min(indice, 11) + 1;
        amb.ctx.DataInicial = QDate(2021, mes, 1);
        amb.ctx.DataFinal = QDate(2021, mes, 1).addMonths(1).addDays(-1);
    }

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

    void saldo(const QString &periodo, int ug, const QString &orgao, const QString &evento, const QString &conta, double v)
    {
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

    void lancamento(const QString &periodo, int ug, const QString &conta, const QString &operacao, double v,
                    const QString &orgao = Orgao3, const QString &lote = QString(), const QString &tipo = QStringLiteral("100"),
                    const QString &evento = QStringLiteral("1701"))
    {
        static int sequencia = 0;
        const Currency c = Currency::fromString(QString::number(v, 'f', 2));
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

    bool executa(const std::function<void(ContextoEcontas &, platform::Database &)> &rotina)
    {
        return platform::runHandler([&] { rotina(amb.ctx, db()); });
    }

    // REG080 as "period unit organ event account SALDO VELOTESTE".
    QStringList saldos(const QString &onde = QStringLiteral("1 = 1"))
    {
        QStringList r;
        platform::Query q = db().query(QStringLiteral("SELECT * FROM REG080 WHERE %1 ORDER BY REG000, UG, "
                                                      "ORGAO_UNIDADE_GESTORA, COD_EVENTO, COD_CONTA")
                                           .arg(onde));
        q.exec();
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
    struct Mescla {
        const char *evento, *atual, *novoEvento, *novo, *resultadoEvento, *resultado;
    };
    for (const Mescla &m : {Mescla{"4901", "300", "4902", "500", "4902", "200"},
                            Mescla{"4901", "300", "4902", "300", "4901", "0"},
                            Mescla{"4902", "500", "4901", "200", "4902", "300"},
                            Mescla{"4901", "300", "4901", "0.0150", "4901", "300.0150"},
                            Mescla{"4902", "10", "4902", "-25", "4902", "-15"}}) {
        const SaldoEcontas r = MesclaSaldoEcontas({QString::fromLatin1(m.evento), valor(m.atual)},
                                                  {QString::fromLatin1(m.novoEvento), valor(m.novo)});
        EXPECT_EQ(r, (SaldoEcontas{QString::fromLatin1(m.resultadoEvento), valor(m.resultado)})) << m.atual << " " << m.novo;
    }

    struct Lado {
        const char *natureza, *anterior, *conta, *lado;
    };
    for (const Lado &l : {Lado{"D", "4902", "211", "D"}, Lado{"C", "", "111", "C"}, Lado{"DC", "", "111", "DC"},
                          Lado{"", "", "111", "D"}, Lado{"", "4902", "111", "C"}, Lado{"", "", "218", "C"},
                          Lado{"X", "", "811", "C"}, Lado{"", "4901", "511", "D"}})
        EXPECT_EQ(LadoContaEcontas(QString::fromLatin1(l.natureza), QString::fromLatin1(l.anterior),
                                   QString::fromLatin1(l.conta)),
                  QString::fromLatin1(l.lado))
            << l.natureza << "/" << l.conta;

    struct Final {
        const char *lado, *inicial, *debitos, *creditos, *evento, *resultado;
    };
    for (const Final &f : {Final{"D", "150", "50", "300", "4912", "100"}, Final{"D", "150", "50", "10", "4911", "190"},
                           Final{"C", "-20", "0", "50", "4912", "30"}, Final{"C", "100", "150", "0", "4911", "50"},
                           Final{"D", "10", "0.004", "10", "", ""}, Final{"DC", "10", "0", "0", "", ""}}) {
        const auto r = SaldoFinalEcontas(QString::fromLatin1(f.lado), valor(f.inicial), valor(f.debitos), valor(f.creditos));
        if (*f.evento == 0)
            EXPECT_FALSE(r.has_value()) << f.lado << " " << f.inicial;
        else
            EXPECT_EQ(r, (SaldoEcontas{QString::fromLatin1(f.evento), valor(f.resultado)})) << f.lado << " " << f.inicial;
    }
}

// --- Initial balances ----------------------------------------------------------------------

TEST_F(Saldos, JanuaryMergesTheOpeningBalancesOfAnAccountAndOrganAndAddsTheAppropriation)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    plano(QStringLiteral("218810100"), QStringLiteral("C"));
    plano(QStringLiteral("311100000"), QStringLiteral("D"), QStringLiteral("3111"));
    plano(QStringLiteral("999999999"), QStringLiteral("D"), QString(), QStringLiteral("N"));
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("01"), 1, 300);
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("02"), 2, 500);
    abertura(QStringLiteral("218810100"), QStringLiteral("02"), QStringLiteral("01"), 1, 75);
    abertura(QStringLiteral("218810100"), QStringLiteral("02"), QStringLiteral("01"), 2, 75);
    abertura(QStringLiteral("311100000"), QStringLiteral("02"), QStringLiteral("01"), 1, 10);
    abertura(QStringLiteral("999999999"), QStringLiteral("02"), QStringLiteral("01"), 1, 10);
    abertura(QStringLiteral("111110100"), QStringLiteral("03"), QStringLiteral("01"), 1, 40);   // unit 2
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 500);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 300);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("52211010000"), QStringLiteral("C"), 90);
    lancamento(QStringLiteral("101"), 2, QStringLiteral("52211010000"), QStringLiteral("D"), 70);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));

    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("101 1 0000000003 4901 3111 000000000001000 10.00"),
                                     QStringLiteral("101 1 0000000003 4901 522110100 000000000080000 800.00"),
                                     QStringLiteral("101 1 0000000003 4902 111110100 000000000020000 200.00"),
                                     QStringLiteral("101 1 0000000003 4902 622110000 000000000080000 800.00")}));
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Saldo de Balaço|PCASP|Conta|Conta PCASP vinculada inválida ou não "
                                                    "pode ser escriturada|3111-S|311100000")});
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("080 Gerando Saldos Iniciais do Período UG-1"));

    // Another unit of the same organ merges into the row whatever its unit.
    db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = '3' WHERE UNDCODORGAO = '03'"));
    amb.ctx.CodigoUG = 2;
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(QStringLiteral("COD_CONTA = '111110100'")),
              QStringList{QStringLiteral("101 1 0000000003 4902 111110100 000000000016000 160.00")});
    EXPECT_EQ(saldos(QStringLiteral("UG = 2")),
              (QStringList{QStringLiteral("101 2 0000000003 4901 522110100 000000000007000 70.00"),
                           QStringLiteral("101 2 0000000003 4902 622110000 000000000007000 70.00")}));
}

TEST_F(Saldos, JanuaryWithoutAppropriationGetsNoPairAndLaterMonthsReadThePreviousFinalRows)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    abertura(QStringLiteral("111110100"), QStringLiteral("02"), QStringLiteral("01"), 1, 30);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(), QStringList{QStringLiteral("101 1 0000000003 4901 111110100 000000000003000 30.00")});

    db().exec(QStringLiteral("DELETE FROM REG080"));
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4912"), QStringLiteral("218810100"), 45.5);
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 12);
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 99);   // not a final row
    saldo(QStringLiteral("101"), 2, Orgao4, QStringLiteral("4911"), QStringLiteral("111110100"), 7);    // another unit
    saldo(QStringLiteral("102"), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 5);    // another month
    periodo(1);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(QStringLiteral("REG000 = '102' AND COD_EVENTO STARTING WITH '490'")),
              (QStringList{QStringLiteral("102 1 0000000003 4901 111110100 000000000001200 12.00"),
                           QStringLiteral("102 1 0000000003 4902 218810100 000000000004550 45.50")}));
    EXPECT_EQ(amb.ctx.TotalRegistros, 2);
}

TEST_F(Saldos, TheAnnualInscriptionOfRemainsToPayOverTheUnitsDocuments)
{
    plano(QStringLiteral("531700000001"), QStringLiteral("D"));
    plano(QStringLiteral("532700000001"), QStringLiteral("C"));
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
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("999 1 0000000003 4901 531700000 000000000020000 200.00"),
                                     QStringLiteral("999 1 0000000003 4902 532700000 000000000005000 50.00")}));

    // Paid beyond liquidated: the difference keeps its sign.
    db().exec(QStringLiteral("UPDATE PAGAMENTO SET PAGVALOR = 900 WHERE PAGCOD = 2"));
    db().exec(QStringLiteral("DELETE FROM REG080"));
    periodo(12);
    ASSERT_TRUE(executa(SaldosIniciaisEcontas));
    EXPECT_EQ(saldos(QStringLiteral("COD_CONTA = '532700000'")),
              QStringList{QStringLiteral("113 1 0000000003 4902 532700000 000000000-55000 -550.00")});
}

// --- Final balances --------------------------------------------------------------------------

TEST_F(Saldos, TheMonthsFinalRowsFromTheInitialRowsAndTheMovement)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    plano(QStringLiteral("218810100"), QString());
    plano(QStringLiteral("711110000"), QStringLiteral("N"), QString(), QStringLiteral("N"));
    periodo(2);
    saldo(QStringLiteral("103"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 150);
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
    EXPECT_EQ(saldos(QStringLiteral("COD_EVENTO STARTING WITH '491'")),
              (QStringList{QStringLiteral("103 1 0000000003 4911 311110000 000000000002000 20.00"),
                           QStringLiteral("103 1 0000000003 4912 111110100 000000000010000 100.00"),
                           QStringLiteral("103 1 0000000003 4912 218810100 000000000002500 25.00"),
                           QStringLiteral("103 1 0000000003 4912 411110000 000000000008000 80.00")}));
    EXPECT_EQ(amb.prompt.texts(), QStringList());

    // A budget-law or quadrimester item writes nothing.
    db().exec(QStringLiteral("DELETE FROM REG080 WHERE COD_EVENTO STARTING WITH '491'"));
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
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 100);
    saldo(QStringLiteral("999"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 100);
    lancamento(QStringLiteral("101"), 1, QStringLiteral("11111010000"), QStringLiteral("D"), 30);
    lancamento(QStringLiteral("107"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), 10);
    lancamento(QStringLiteral("107"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), 500, Orgao4);

    periodo(19);
    ASSERT_TRUE(executa(SaldosFinaisEcontas));
    EXPECT_EQ(saldos(QStringLiteral("COD_EVENTO STARTING WITH '491'")),
              (QStringList{QStringLiteral("999 0 0000000003 4911 111110100 000000000012000 120.00"),
                           QStringLiteral("999 0 0000000004 4912 111110100 000000000050000 500.00")}));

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
    saldo(QStringLiteral("103"), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 100);
    saldo(QStringLiteral("103"), 2, Orgao4, QStringLiteral("4911"), QStringLiteral("111110100"), 40);
    lancamento(QStringLiteral("104"), 1, QStringLiteral("11111010000"), QStringLiteral("D"), 5);
    lancamento(QStringLiteral("104"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), 15, Orgao4);
    periodo(3);
    const QStringList esperadas{QStringLiteral("104 1 0000000003 4901 111110100 000000000010000 100.00"),
                                QStringLiteral("104 1 0000000003 4911 111110100 000000000010500 105.00"),
                                QStringLiteral("104 2 0000000004 4901 111110100 000000000004000 40.00"),
                                QStringLiteral("104 2 0000000004 4911 111110100 000000000002500 25.00")};
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(executa(ApuracaoSaldosEcontas));
        EXPECT_EQ(saldos(QStringLiteral("REG000 = '104'")), esperadas) << vez;
    }
    EXPECT_EQ(amb.prompt.texts(), (QStringList{QStringLiteral("Apuração dos Saldos Concluído"),
                                               QStringLiteral("Apuração dos Saldos Concluído")}));
    EXPECT_EQ(amb.prompt.entries().front().caption, QStringLiteral("Concluir"));
    EXPECT_EQ(amb.ctx.ApuracaoSaldos, 1);
    EXPECT_EQ(amb.ctx.controles.codigoUnidade, QStringLiteral("2"));
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral("Fundo"));
}

TEST_F(Saldos, TheRebuildOf113KeepsTheMonthsAndIsRefusedWhileAnotherWorkstationRuns)
{
    plano(QStringLiteral("111110100"), QStringLiteral("D"));
    for (int mes = 101; mes <= 112; ++mes)
        saldo(QString::number(mes), 1, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 1);
    saldo(QStringLiteral("101"), 1, Orgao3, QStringLiteral("4901"), QStringLiteral("111110100"), 100);
    saldo(QStringLiteral("113"), 0, Orgao3, QStringLiteral("4911"), QStringLiteral("111110100"), 777);   // an earlier run's
    lancamento(QStringLiteral("105"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 30);
    periodo(12);
    ASSERT_TRUE(executa(ApuracaoSaldosEcontas));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 <> '113'")), 13);
    EXPECT_EQ(saldos(QStringLiteral("REG000 = '113' AND UG = 0")),
              QStringList{QStringLiteral("113 0 0000000003 4911 111110100 000000000007000 70.00")});

    platform::Database outra(QStringLiteral("econtas-saldos-outra"));
    outra.configure(db().settings());
    ContextoEcontas segundo = amb.ctx;
    ReservaEcontas reserva(db());
    EXPECT_FALSE(platform::runHandler([&] { ApuracaoSaldosEcontas(segundo, outra); }));
    EXPECT_TRUE(amb.prompt.texts().last().startsWith(QStringLiteral("Geração do eContas em andamento no terminal ")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080 WHERE REG000 = '113'")), 1);
}

// --- Budget balances and lots ----------------------------------------------------------------------

TEST_F(Saldos, TheBudgetBalancesPerAccountAndOrganNumberedFrom2)
{
    plano(QStringLiteral("522110100"), QStringLiteral("D"));
    plano(QStringLiteral("622110000"), QStringLiteral("C"));
    plano(QStringLiteral("521110000"), QStringLiteral("D"));
    amb.ctx.controles.periodoMensal = QStringLiteral("901 - LOA");
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52211010000"), QStringLiteral("D"), 100);
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52211010000"), QStringLiteral("C"), 250);
    lancamento(QStringLiteral("901"), 1, QStringLiteral("62211000000"), QStringLiteral("C"), 40, Orgao4);
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52111000000"), QStringLiteral("D"), 60);
    lancamento(QStringLiteral("901"), 1, QStringLiteral("52111000000"), QStringLiteral("C"), 60);
    ASSERT_TRUE(executa(SaldosOrcamentoEcontas));
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("901 1 0000000003 4912 522110100 000000000015000 150.00"),
                                     QStringLiteral("901 1 0000000004 4912 622110000 000000000004000 40.00")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT MIN(SEQUENCIAL) FROM REG080")), 2);
    EXPECT_EQ(amb.ctx.ContadorSequencial, 4);
}

TEST_F(Saldos, TheLotsOfTheRunTakeTheirCreditSumAndARowsEventDateAndOrgan)
{
    periodo(2);
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("TBC00002"),
               QStringLiteral("090"), QStringLiteral("0000"));
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 60, Orgao4,
               QStringLiteral("TBC00002"), QStringLiteral("100"), QStringLiteral("2950"));
    lancamento(QStringLiteral("103"), 1, QStringLiteral("11111010000"), QStringLiteral("C"), 40, Orgao4,
               QStringLiteral("TBC00002"), QStringLiteral("100"), QStringLiteral("2950"));
    lancamento(QStringLiteral("103"), 1, QStringLiteral("35112010000"), QStringLiteral("D"), 100, Orgao4,
               QStringLiteral("TBC00002"), QStringLiteral("100"), QStringLiteral("2950"));
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("TBC00004"),
               QStringLiteral("090"), QStringLiteral("0000"));   // no rows
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 75, Orgao3, QStringLiteral("ORE00001"),
               QStringLiteral("090"), QStringLiteral("1001"));
    lancamento(QStringLiteral("103"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("ORE00002"),
               QStringLiteral("090"), QStringLiteral("1001"));
    lancamento(QStringLiteral("102"), 1, QString(), QStringLiteral("1"), 0, Orgao3, QStringLiteral("TBC00002"),
               QStringLiteral("090"), QStringLiteral("0000"));   // another month: removed as zero, not updated
    lancamento(QStringLiteral("102"), 1, QString(), QStringLiteral("1"), 9, Orgao3, QStringLiteral("TBC00008"),
               QStringLiteral("090"), QStringLiteral("0000"));
    ASSERT_TRUE(executa(AtualizaLotesEcontas));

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
    EXPECT_EQ(lotes(), (QStringList{QStringLiteral("102 TBC00008 0000 15032021 0000000003 000000000000900 9.00"),
                                    QStringLiteral("103 ORE00001 1001 15032021 0000000003 000000000007500 75.00"),
                                    QStringLiteral("103 TBC00002 2950 15032021 0000000004 000000000010000 100.00")}));

    // The annual update sums every period's rows of a lot, its other columns kept.
    lancamento(QStringLiteral("104"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), -30, Orgao4,
               QStringLiteral("TBC00008"));
    lancamento(QStringLiteral("104"), 2, QStringLiteral("11111010000"), QStringLiteral("C"), -20, Orgao4,
               QStringLiteral("XTBC0001"));
    lancamento(QStringLiteral("104"), 2, QString(), QStringLiteral("1"), 1, Orgao4, QStringLiteral("XTBC0001"),
               QStringLiteral("090"), QStringLiteral("0000"));
    ASSERT_TRUE(executa(AtualizaLotesBalancoEcontas));
    EXPECT_EQ(lotes(), (QStringList{QStringLiteral("102 TBC00008 0000 15032021 0000000003 000000000003000 30.00"),
                                    QStringLiteral("103 ORE00001 1001 15032021 0000000003 000000000007500 75.00"),
                                    QStringLiteral("103 TBC00002 2950 15032021 0000000004 000000000010000 100.00"),
                                    QStringLiteral("104 XTBC0001 0000 15032021 0000000004 000000000002000 20.00")}));
    EXPECT_EQ(amb.ctx.TotalRegistros, 3);
}

// --- Bank-transfer entries ----------------------------------------------------------------------

// Accounts 10 and 11 of unit 1 (11 a cash account), 20 of unit 2, 30 and 31
// of no unit; account 10's plan code begins "1111101".
struct Transferencias : Saldos {
    void SetUp() override
    {
        Saldos::SetUp();
        periodo(2);
        amb.ctx.ContadorSequencial = 10;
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

    void movimento(int codigo, int debito, int credito, double v, const QDate &data = QDate(2021, 3, 5),
                   const QVariant &extra = QVariant())
    {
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

    bool nbtb() { return executa([](ContextoEcontas &c, platform::Database &d) {
                      ExecutaConstrutorEcontas(ConstrutorEcontas(QStringLiteral("nbtb")), c, d);
                  }); }

    // The rows in file order: type, number, key, account, side, event,
    // history, organ, bank/agency/account, transaction, label, amount.
    QStringList linhas()
    {
        QStringList r;
        platform::Query q = db().query(QStringLiteral(
            "SELECT * FROM REG100 ORDER BY REG090, TIPOREGISTRO, SEQUENCIAL, OPERACAO_CONTABIL"));
        q.exec();
        const auto t = [&](const char *c) { return q.text(QString::fromLatin1(c)).trimmed(); };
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
    movimento(1, 10, 11, 100);                          // within unit 1
    movimento(2, 10, 20, 200);                          // unit 1 receives
    movimento(3, 20, 10, 300);                          // unit 1 pays
    movimento(4, 30, 31, 400);                          // two accounts of no unit
    movimento(5, 10, 11, 500, QDate(2021, 4, 1));       // another month
    ASSERT_TRUE(nbtb());
    const QString direta = QStringLiteral("Transferência bancária Direta");
    const QString destino = QStringLiteral("Transferência bancária Ug Destino");
    const QString origem = QStringLiteral("Transferência bancária Ug Origem");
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
    EXPECT_EQ(amb.ctx.ContadorSequencial, 23);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Destino TRANSFERENCIA POR RECEITA EXTRA"));
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT FIRST 1 DATA_LANCAMENTO FROM REG100 WHERE TIPOREGISTRO = '090'"))
                  .toString(),
              QStringLiteral("01012021"));
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT FIRST 1 NUM_TRANSACAO || '|' || NUM_DOCUMENTO || '|' || "
                                             "COMPLEMENTO_HIS_PADRAO FROM REG100 WHERE TIPOREGISTRO = '100'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("DOC000000012341|DOC0000000|Transf conta"));

    // The lots take their credit sums; the placeholder without rows goes.
    ASSERT_TRUE(executa(AtualizaLotesEcontas));
    EXPECT_EQ(linhas().filter(QRegularExpression(QStringLiteral("^090"))),
              (QStringList{QStringLiteral("090 11 TBC00002  1 1701  3 //   10000"),
                           QStringLiteral("090 14 TBC00004  1 1501  3 //   20000"),
                           QStringLiteral("090 17 TBC00006  1 2950  3 //   30000")}));
}

TEST_F(Transferencias, AConsolidatedTransferBetweenUnitsIsTwoDocumentsAndTheExtraPassesFollow)
{
    amb.ctx.controles.consolidada = true;
    movimento(3, 20, 10, 300);
    extra(1, 1, 1, 50, QStringLiteral("P1"), QString());
    extra(2, 1, 2, 60, QStringLiteral("P2"), QString());
    extra(3, 2, 2, 70, QString(), QStringLiteral("T1"));
    movimento(51, 0, 11, 50, QDate(2021, 3, 10), 1);
    movimento(52, 10, 0, 70, QDate(2021, 3, 12), 3);
    ASSERT_TRUE(nbtb());
    const QString recebida = QStringLiteral("Transferência Bancária Recebida UG destino");
    const QString enviada = QStringLiteral("Transferência Bancária Enviada UG origem");
    const QString concedida = QStringLiteral("Transf Concedida Pag Extra");
    const QString direta = QStringLiteral("Transf Recebida Receita Extra");
    const QString recibo = QStringLiteral("Transf D rec Extra");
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
    EXPECT_EQ(amb.ctx.ContadorSequencial, 28);
    const QStringList hp = achados().filter(QStringLiteral("Cod HP"));
    EXPECT_EQ(hp, (QStringList{QStringLiteral("Transferência|Cadastro de Pessoa|HP|Falta informar Cod HP|4|Pessoa Quatro"),
                               QStringLiteral("Transferência|Cadastro de Pessoa|HP|Falta informar Cod HP|4|Pessoa Quatro")}));
    EXPECT_TRUE(achados().contains(
        QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|00000000000|00000000000")));
}

TEST_F(Transferencias, AnExtraMovementOfAnotherUnitIsLeftOutUnlessConsolidatedAndThenBookedOnce)
{
    extra(1, 1, 2, 50, QStringLiteral("P1"), QString());
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEORGAO = '03'"));
    ASSERT_TRUE(nbtb());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // A budget unit listed under two managing units books its movement once.
    db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '03', '01')"));
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(nbtb());
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TBP00001' AND ORGAO_UNIDADE_GESTORA = "
                                       "'0000000004'")),
              3);
}

TEST_F(Transferencias, ARefusedBankRowBetweenUnitsLeavesItsCounterpartOut)
{
    ASSERT_TRUE(db().execSchema(QStringLiteral("CREATE UNIQUE INDEX UX_REG100_TESTE ON REG100 "
                                               "(TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000)")));
    amb.ctx.controles.consolidada = true;
    movimento(3, 20, 10, 300);
    // An earlier row holds the number the receiving bank row takes.
    db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000, REG090) "
                             "VALUES ('100', '0000000004', '0000000011', '103', 'OUTRO')"));
    ASSERT_TRUE(nbtb());
    // The refused row took number 11; its counterpart took none, so the sending document has 12 and 13.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TCBD0001'")), 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TCBO0001' AND TIPOREGISTRO = '100'")), 2);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'TCBO0001' AND TIPOREGISTRO = '090' "
                                       "AND SEQUENCIAL = '0000000013'")),
              1);
}

TEST_F(Transferencias, AnEmptyPeriodStillAdvancesTheNumbering)
{
    for (const bool consolidada : {false, true}) {
        amb.ctx.controles.consolidada = consolidada;
        amb.ctx.ContadorSequencial = 10;
        ASSERT_TRUE(nbtb());
        EXPECT_EQ(amb.ctx.ContadorSequencial, consolidada ? 12 : 13);
    }
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
}

}

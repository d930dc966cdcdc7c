// The balance records from 2021, the budget balances, the lots' type-090
// rows and the bank-transfer builder on a small municipality: managing unit 1
// (budget unit 02.01, organ 3) and unit 2 (budget unit 03.01, organ 4).
#include "AmbienteEcontas.h"

#include "econtas/Gera2018Econtas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/SaldosEcontas.h"

#include <QFile>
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

    QStringList achados()
    {
        QStringList r;
        platform::Query q = db().query(QStringLiteral(
            "SELECT * FROM SIM_ERROS WHERE MODULO = 'ECONTAS' ORDER BY TABELA, ERRO, OCORRENCIA1"));
        q.exec();
        while (q.next())
            r << QStringList{q.text(QStringLiteral("TABELA")), q.text(QStringLiteral("RELACAO")),
                             q.text(QStringLiteral("CAMPO")), q.text(QStringLiteral("ERRO")),
                             q.text(QStringLiteral("OCORRENCIA1")), q.text(QStringLiteral("OCORRENCIA2"))}
                     .join(QLatin1Char('|'));
        return r;
    }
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

}

// The payment-reversal, revenue-forecast, additional-credit and
// remains-to-pay builders (their payments and reversals) on a small March of 2021: one budget unit of
// managing unit 1 with one appropriation, one commitment and its payment, a
// bank account and signatories for the whole year.
#include "AmbienteEcontas.h"

#include "econtas/EcontasGerar.h"
#include "econtas/LancamentosEcontas.h"

namespace {

// Runs the entry builders against a small seeded database and compares what they write to REG100,
// and the findings they log, with exact expected text. SetUp lays down the common source rows and
// the period; derived fixtures add the payments, reversals, forecasts or credits of their own
// builder. A test then calls executa with the name of a button and reads the outcome back through
// linhas, colunas and achados. The numbering counters sit in amb.ctx and outlive a run, so a test
// that runs a builder twice has to reset them, usually through limpa, before the second run.
struct Execucao : ::testing::Test {
    AmbienteEcontas amb{2021};
    // Source of unique keys shared by the signatories and the rows that tests insert. The two
    // signatories of SetUp take 1 and 2, so the first key a test draws is 3. The additional-credit
    // tests depend on this, since their expected findings name codes such as 4 and 5; one more
    // insertion in SetUp that draws from here would shift them.
    int proximo = 1;

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // The rows form a chain the builders walk: payment 1 belongs to commitment 1, which points
        // to appropriation 100, person 1 and cost centre 10, and the cost centre points to history
        // 1, which holds event 4001 and history code 40011. The payment is dated 10 February,
        // outside the March window, so that a reversal in March refers to an earlier payment.
        // Account 1 is of type 2 and account 2 of type 1, which gives the tests both ways of
        // filling the bank columns.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOADM, "
            "UNDCODORGAOTCMPA) VALUES ('02', '01', '0201', 'Gabinete', 1, '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('2001', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTELEMENTO) "
            "VALUES (100, '02', '01', '04', '122', '0001', '2', '001', '2001', '33903900');"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '1001');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Fornecedor Um', 2, '52998224725');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
            "INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_PAGAMENTO, HP_PAGAMENTO) VALUES (1, '4001', '40011');"
            "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (10, 'Geral', 1);"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
            "EMPNATUREZA, EMPCENTROCUSTO) VALUES (1, '0001', '2021-02-01', 1000, 100, 1, 'O', '33903900', 10);"
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR) VALUES (1, 1, 'OP12', '2021-02-10', 80);"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP, CONUNIDADEGESTORA) "
            "VALUES (1, 2, 1, '98765', '0', '111110602', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP, CONUNIDADEGESTORA) "
            "VALUES (2, 1, 1, '11', '1', '111110100', 1);"));
        // Side 1 is the debit and side 2 the credit of the event as a payment books it; a payment
        // reversal is expected to swap them. The nine-digit codes come out padded to eleven,
        // 211110101 as 21111010100.
        contaEvento(QStringLiteral("4001"), QStringLiteral("211110101"), 1);
        contaEvento(QStringLiteral("4001"), QStringLiteral("622130400"), 2);
        assinatura(QStringLiteral("1"), QStringLiteral("11111111111"));
        assinatura(QStringLiteral("2"), QStringLiteral("22222222222"));

        // Year, period text and date window have to agree: builders pick their source rows by the
        // dates, while the three leading digits of the period text, 103, are expected in REG000.
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        c.controles.periodoMensal = QStringLiteral("103 - Março");
        c.controles.indiceMensal = 2;
        c.CodigoUG = 1;
        c.DataInicial = QDate(2021, 3, 1);
        c.DataFinal = QDate(2021, 3, 31);
        // The defaults differ from the CPFs of the seeded signatories, so an expected value shows
        // whether a row took the signatory or fell back on the default.
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
    }

    // Moves the whole fixture to another year or month. Source rows inserted earlier keep their
    // dates, so a test must also move the payment or reversal it wants inside the new window.
    void exercicio(int ano, const QString &periodo = QStringLiteral("103 - Março"))
    {
        amb.ctx.controles.exercicio = ano;
        amb.ctx.controles.periodoMensal = periodo;
        // The month is the last two digits of the leading three: "107 - Julho" gives 107, then 7,
        // hence 1 July. A period ending in 99 has no month of its own and starts in January. The
        // next line closes the window at the end of that same month, here 31 July.
        amb.ctx.DataInicial = QDate(ano, periodo.left(3).toInt() % 100 == 99 ? 1 : periodo.left(3).toInt() % 100, 1);
        amb.ctx.DataFinal = amb.ctx.DataInicial.addMonths(1).addDays(-1);
        // The signatories are valid for one calendar year, so the old ones are dropped and both
        // kinds are inserted again for the new year. This draws two more keys from proximo.
        db().exec(QStringLiteral("DELETE FROM REG010"));
        assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), ano);
        assinatura(QStringLiteral("2"), QStringLiteral("22222222222"), ano);
    }

    void contaEvento(const QString &evento, const QString &conta, int lado) { amb.contaEvento(evento, conta, lado); }

    // Inserts one signatory valid from 1 January to 31 December of the year, with the dates as
    // ddmmyyyy text. Kind 1 supplies the CPF expected in CPF_ORDENADOR. The sequence is the next
    // key padded with zeros to ten digits, so key 1 becomes 0000000001.
    void assinatura(const QString &cargo, const QString &cpf, int ano = 2021)
    {
        db().exec(QStringLiteral("INSERT INTO REG010 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, CPF, "
                                 "DATA_INICIAL, DATA_FINAL, IND_TIPO_CARGO, REG000) "
                                 "VALUES ('010', :S, '0000000003', :CPF, :I, :F, :CARGO, '103')"),
                  {{QStringLiteral("S"), QStringLiteral("%1").arg(proximo++, 10, 10, QLatin1Char('0'))},
                   {QStringLiteral("CPF"), cpf},
                   {QStringLiteral("I"), QStringLiteral("0101%1").arg(ano)},
                   {QStringLiteral("F"), QStringLiteral("3112%1").arg(ano)},
                   {QStringLiteral("CARGO"), cargo}});
    }

    // Runs the builder that belongs to a button name and returns what runHandler reports; the
    // refused-row test relies on false when a run is broken off. The names are spelled with mixed
    // case: NBaPG reverses budget payments while NbaRP reverses remains-to-pay payments, so they
    // are easy to confuse.
    bool executa(const QString &botao)
    {
        return platform::runHandler([&] { ExecutaConstrutorEcontas(ConstrutorEcontas(botao), amb.ctx, db()); });
    }

    QStringList linhas(const QString &onde = QStringLiteral("1 = 1")) { return amb.linhasLancamento(onde); }

    // Columns of the rows picked, one text per row.
    QStringList colunas(const QStringList &nomes, const QString &onde = QStringLiteral("TIPOREGISTRO = '100'"))
    {
        QStringList r;
        // A lot row may carry the same sequence number as an entry, so the number alone doesn't
        // fix the order; the operation breaks the tie. In the expected lists the lot, whose
        // operation is blank, comes before the entry it shares a number with.
        platform::Query q = db().query(
            QStringLiteral("SELECT %1 FROM REG100 WHERE %2 ORDER BY SEQUENCIAL, OPERACAO_CONTABIL").arg(nomes.join(QLatin1Char(',')), onde));
        q.exec();
        while (q.next()) {
            QStringList valores;
            // Values are trimmed and a null reads as an empty text, so padding and the difference
            // between null and blank are lost here. Tests that care about either ask the database
            // directly.
            for (int i = 0; i < nomes.size(); ++i)
                valores << q.value(i).toString().trimmed();
            r << valores.join(QLatin1Char('|'));
        }
        return r;
    }

    QStringList achados() { return amb.achadosLancamento(true); }

    // Clears the output, the findings and both counters so that a second run in the same test
    // numbers its rows from the start again. Source tables are left alone; a test that loops over
    // cases deletes its own payments, movements or details as well, or they would pile up from
    // case to case.
    void limpa()
    {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
        amb.ctx.ContadorSequencial = 0;
        amb.ctx.UltimoSequencialLancamento = 0;
    }
};

// --- Payment reversals --------------------------------------------------------------

struct EstornoPagamento : Execucao {
    // Reverses payment 1 of the common seed. The key comes from proximo, so several reversals can
    // be added in one test and are keyed in the order of the calls.
    void estorno(double valor, const QDate &data = QDate(2021, 3, 15))
    {
        db().exec(QStringLiteral("INSERT INTO PAGAMENTOESTORNO (PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, PAEJUSTIFICATIVA) "
                                 "VALUES (:C, 1, :D, :V, 'Devolvido pelo banco')"),
                  {{QStringLiteral("C"), proximo++}, {QStringLiteral("D"), data}, {QStringLiteral("V"), valor}});
    }

    // Adds a bank movement for payment 1 under a key chosen by the test, because the builder takes
    // the movement with the lowest key. Document number and digit are joined in the output: 123
    // and 4 would read 1234.
    void movimento(int codigo, double valor, int conta = 1, const QString &numero = QStringLiteral("123"),
                   const QString &digito = QStringLiteral("4"))
    {
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, "
                                 "MBANUMDOCUMENTO, MBADIGITO) VALUES (:C, :V, 1, :K, :N, :D)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("K"), conta},
                   {QStringLiteral("N"), numero},
                   {QStringLiteral("D"), digito}});
    }
};

TEST_F(EstornoPagamento, TheEventIsSwappedThenTheBankIsDebitedAndTheGroupCarriesBothPasses)
{
    // Key 3 wins over key 7 although it is inserted later, so the 999.00 must not show up
    // anywhere. The reversal is 80.00 and the movement 75.00: the liability and the bank row take
    // 75.00 and the control row 80.00.
    estorno(80.00);
    movimento(7, 999.00);
    movimento(3, 75.00, 1, QStringLiteral("OUTRO"));   // the payment's first movement by key
    ASSERT_TRUE(executa(QStringLiteral("NBaPG")));

    // The sides are the mirror of the payment: the liability, side 1, is now a credit and the
    // control a debit. The lot's 235.00 is 75.00 + 80.00 from the first pass plus another 80.00,
    // not the 230.00 that the three entries add up to. The lot shares number 5 with the bank row,
    // and the counter ends one past it.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000005  1 000000000023500 APG00001 2504"),
                                     QStringLiteral("100 0000000002 21111010100 C 000000000007500 APG00001 4001"),
                                     QStringLiteral("100 0000000003 62213040000 D 000000000008000 APG00001 4001"),
                                     QStringLiteral("100 0000000005 11111060200 D 000000000007500 APG00001 2504")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 6);
    // The first pass takes its history from the cost centre, 40011, and leaves the bank columns
    // empty; the bank pass has the fixed history 25106. Agency 1234 with digit 5 becomes
    // 0000012345, padded to ten digits, and OUTRO with digit 4 becomes OUTRO4.
    EXPECT_EQ(colunas({QStringLiteral("BRANCO2"), QStringLiteral("COD_HISTORICO_PADRAO"), QStringLiteral("NUM_DOCUMENTO"),
                       QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                       QStringLiteral("CONTA_CORRENTE"), QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("NUM_TRANSACAO"),
                       QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")}),
              (QStringList{QStringLiteral("Estorno de Pagamento|40011|OP12|15032021|000|||0||7500"),
                           QStringLiteral("Estorno de Pagamento|40011|OP12|15032021|000|||0||8000"),
                           QStringLiteral("Estorno de Pagamento Fin|25106|OP12|15032021|001|0000012345|0000987650|2|OUTRO4|7500")}));
    EXPECT_EQ(colunas({QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")},
                      QStringLiteral("TIPOREGISTRO = '090'")),
              QStringList{QStringLiteral("15032021|23500")});
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa Orçamentária"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(EstornoPagamento, ACashAccountAndAMovementWithoutDocumentFillTheBankColumns)
{
    estorno(80.00);
    // Account 2 is of type 1, which calls for nines in agency and account number instead of the
    // account's own. Number and digit made of blanks count as no document and give the filler
    // semdoc.
    movimento(1, 75.00, 2, QStringLiteral("      "), QStringLiteral("  "));
    ASSERT_TRUE(executa(QStringLiteral("NBaPG")));
    EXPECT_EQ(colunas({QStringLiteral("COD_CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                       QStringLiteral("CONTA_CORRENTE"), QStringLiteral("NUM_TRANSACAO")},
                      QStringLiteral("BRANCO2 = 'Estorno de Pagamento Fin'")),
              QStringList{QStringLiteral("11111010000|000|9999999999|9999999999|semdoc")});
    // Read straight from the database because colunas trims: the stored text is expected to keep
    // its trailing blanks.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NUM_TRANSACAO FROM REG100 WHERE COD_EVENTO = '2504' AND TIPOREGISTRO = '100'"))
                  .toString(),
              QStringLiteral("semdoc         "));
}

TEST_F(EstornoPagamento, APaymentWithoutMovementIsLoggedAndItsGroupKeepsTheFirstPass)
{
    estorno(80.00);
    ASSERT_TRUE(executa(QStringLiteral("NBaPG")));
    // With no movement the liability has nothing to take and is booked at zero, while the control
    // keeps the 80.00. The lot is still written, at 0.00 + 80.00 + 80.00 = 160.00, and the finding
    // names payment 1 and number 4, which is the lot's. There is no bank row.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000004  1 000000000016000 APG00001 2504"),
                                     QStringLiteral("100 0000000002 21111010100 C 000000000000000 APG00001 4001"),
                                     QStringLiteral("100 0000000003 62213040000 D 000000000008000 APG00001 4001")}));
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Estorno Pagamento|Banco|Conta|Estorno de Pagamento sem as informações "
                                                    "bancárias|1|0000000004|2")});
}

TEST_F(EstornoPagamento, EachReversalKeysItsBankRowByItsOwnFirstPassEvenWithoutEventAccounts)
{
    // Two reversals of one payment share its document number and its movement, so document and
    // label can't tell their rows apart; the REG090 key has to. The first lot is 75.00 + 80.00 +
    // 80.00 = 235.00, and the second is 30.00 three times, 90.00. If the leftover row of 9999 were
    // counted, both sums would be off.
    estorno(80.00, QDate(2021, 3, 10));
    estorno(30.00, QDate(2021, 3, 20));
    movimento(1, 75.00);
    // An earlier period's reversal of the same payment left in the table is not this click's.
    db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, NUM_DOCUMENTO, BRANCO2, UG, VELOTESTE, REG090) "
                             "VALUES ('100', 'OP12', 'Estorno de Pagamento', 1, 9999, 'APG00099')"));
    ASSERT_TRUE(executa(QStringLiteral("NBaPG")));
    EXPECT_EQ(linhas(QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("090 0000000007  1 000000000023500 APG00001 2504"),
                           QStringLiteral("090 0000000009  1 000000000009000 APG00002 2504")}));

    // Without event accounts the reversal's bank row and lot still carry its own key.
    limpa();
    // Without event accounts the first pass writes no rows from which a key could be read back.
    // The bank rows must still be keyed APG00001 and APG00002, and each lot then equals its bank
    // row: 75.00, and 30.00 because the movement is capped at the reversed amount.
    db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS"));
    ASSERT_TRUE(executa(QStringLiteral("NBaPG")));
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000003  1 000000000007500 APG00001 2504"),
                                     QStringLiteral("100 0000000003 11111060200 D 000000000007500 APG00001 2504"),
                                     QStringLiteral("090 0000000005  1 000000000003000 APG00002 2504"),
                                     QStringLiteral("100 0000000005 11111060200 D 000000000003000 APG00002 2504")}));
}

// The rows at the bank movement book it up to the reversed amount: a part of
// the payment reversed comes back as that part, a whole one as the movement.
TEST_F(EstornoPagamento, TheLiabilityAndBankRowsTakeTheMovementUpToTheReversedAmount)
{
    struct Caso {
        double estornado, movimento;
        const char *linhas;   // liability, control, bank and lot amounts in cents
    };
    // The liability and bank amounts are the smaller of reversal and movement, while the control
    // follows the reversal. For 30.00 of 75.00 everything is 30.00 and the lot 90.00; for 80.00 of
    // 75.00 the control alone stays at 80.00 and the lot is 235.00.
    const Caso casos[] = {{80.00, 75.00, "7500 8000 7500 23500"},
                          {30.00, 75.00, "3000 3000 3000 9000"},
                          {75.00, 75.00, "7500 7500 7500 22500"}};
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("DELETE FROM PAGAMENTOESTORNO"));
        db().exec(QStringLiteral("DELETE FROM MOV_BANCO"));
        estorno(c.estornado);
        movimento(1, c.movimento);
        ASSERT_TRUE(executa(QStringLiteral("NBaPG")));
        // Entries come first in sequence order, the lot is appended last, matching the order
        // described in the case table.
        EXPECT_EQ(colunas({QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")}, QStringLiteral("TIPOREGISTRO = '100'"))
                          .join(QLatin1Char(' '))
                      + QLatin1Char(' ')
                      + colunas({QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")}, QStringLiteral("TIPOREGISTRO = '090'"))
                            .join(QLatin1Char(' ')),
                  QString::fromLatin1(c.linhas))
            << c.estornado << " of " << c.movimento;
    }
}

// --- Revenue forecast --------------------------------------------------------------

struct OrcamentoReceita : Execucao {
    // Inserts one forecast for the seeded budget unit. The sign of the amount matters: a negative
    // one stands for a deduction and is booked with its own event and account pair.
    void previsao(int codigo, const QString &natureza, double valor)
    {
        db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, "
                                 "ORCUNIDADE, ORCORGAOUNIDADE, ORCTIPORECEITA) VALUES (:C, :N, :V, '02', '01', '0201', 1)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), natureza}, {QStringLiteral("V"), valor}});
    }

    void SetUp() override
    {
        // The base fixture comes first, since the forecasts refer to its budget unit and the run
        // needs its period and signatories.
        Execucao::SetUp();
        // Forecast 1 has two sources on purpose, with the lower key 4 inserted after key 5: the
        // expected source is that of key 4, 1500. The deduction's nature maps to the short code
        // 91, which must not appear in the output.
        db().runScript(QStringLiteral(
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('11125001', 'IPTU', '1112500100');"
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('9171510000', 'Dedução', '91');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO) VALUES (5, 1, '1001');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO) VALUES (4, 1, '1500');"));
        previsao(1, QStringLiteral("11125001"), 2000.00);
        previsao(2, QStringLiteral("9171510000"), -120.00);
        // A forecast of zero must produce no group at all; the expected lists hold two groups, not
        // three.
        previsao(3, QStringLiteral("11125001"), 0);
    }
};

TEST_F(OrcamentoReceita, EachForecastOpensTheBudgetOnTheFirstDayAndADeductionTakesTheFundebPair)
{
    ASSERT_TRUE(executa(QStringLiteral("nboREC")));
    // Here the lot is numbered before its entries and carries the amount once, unlike the lots of
    // the payments. Group one uses numbers 1 to 3, group two 4 to 6, and the counter stands at 7.
    // The deduction swaps sides: the revenue account 62110000000 moves from credit to debit, and
    // its -120.00 is written as 120.00.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000001  1 000000000200000 2ORE0001 1100"),
                                     QStringLiteral("100 0000000002 52111000000 D 000000000200000 2ORE0001 1100"),
                                     QStringLiteral("100 0000000003 62110000000 C 000000000200000 2ORE0001 1100"),
                                     QStringLiteral("090 0000000004  1 000000000012000 2ORE0002 1101"),
                                     QStringLiteral("100 0000000005 62110000000 D 000000000012000 2ORE0002 1101"),
                                     QStringLiteral("100 0000000006 52112010100 C 000000000012000 2ORE0002 1101")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 7);
    // Filtering on the debit gives one row per forecast. Nature 11125001 takes its mapped code
    // 1112500100, while the deduction keeps its own 9171510000. The deduction has no source row
    // and gets a source made of zeros.
    EXPECT_EQ(colunas({QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("COD_HISTORICO_PADRAO"), QStringLiteral("BRANCO2"),
                       QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)"), QStringLiteral("CLASS_REC_DESP"),
                       QStringLiteral("COD_FONTE_RECURSO"), QStringLiteral("ESFERA_ORCAMENTARIA"),
                       QStringLiteral("COD_FUNCAO"), QStringLiteral("DOC_CREDOR"), QStringLiteral("MODALIDADE_EMPENHO"),
                       QStringLiteral("CPF_ORDENADOR")},
                      QStringLiteral("TIPOREGISTRO = '100' AND OPERACAO_CONTABIL = 'D'")),
              (QStringList{QStringLiteral("01012021|11000|Orçamento da Receita PCASP|200000|1112500100|1500000000|10|00|"
                                          "00000000000000|0|11111111111"),
                           QStringLiteral("01012021|11001|Orçamento da Receita FUNDEB|12000|9171510000|0000000000|10|00|"
                                          "00000000000000|0|11111111111")}));
    EXPECT_EQ(colunas({QStringLiteral("COMPLEMENTO_HIS_PADRAO")}, QStringLiteral("SEQUENCIAL = '0000000002'")),
              QStringList{QStringLiteral("Pelo registro da receita orçada aprovada pela Lei Orçamentária Anual")});
    // VELOTESTE of the deduction's lot keeps the minus sign although VALOR of the same row,
    // checked above, is positive. Code that sums VELOTESTE has to allow for this.
    EXPECT_EQ(colunas({QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")},
                      QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("01012021|200000"), QStringLiteral("01012021|-12000")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("orçamento receita"));
}

TEST_F(OrcamentoReceita, BeforeTheLotRowsEveryRowCarriesTheZeroKeyAndAnyMonthWritesTheWholeForecast)
{
    // July 2020 checks two things together: the entries are still dated 1 January, with the run's
    // month showing in REG000 as 107, and in 2020 there are no lot rows, so the two forecasts give
    // four entries under the common key 2ORE0000.
    exercicio(2020, QStringLiteral("107 - Julho"));
    ASSERT_TRUE(executa(QStringLiteral("nboREC")));
    EXPECT_EQ(colunas({QStringLiteral("REG090"), QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("REG000")},
                      QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("2ORE0000|01012020|107"), QStringLiteral("2ORE0000|01012020|107"),
                           QStringLiteral("2ORE0000|01012020|107"), QStringLiteral("2ORE0000|01012020|107")}));
}

// --- Additional credits --------------------------------------------------------------

struct CreditoAdicional : Execucao {
    // Creates a decree and its single detail under the same key, so each call is a decree of its
    // own. The four amounts after the value say where the funds come from; together with the kind
    // they decide the accounts. To put a second detail on a decree, a test inserts it by hand.
    void detalhe(const QString &tipo, double valor, double anulacao, double operacao, double superavit, double excesso,
                 const QDate &data = QDate(2021, 3, 10))
    {
        const int codigo = proximo++;
        db().exec(QStringLiteral("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (:C, :D)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("D"), data}});
        db().exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, "
                                 "CADVALOR, CADANULACAO, CADCREDITO, CADSUPERAVIT, CADEXCESSO) "
                                 "VALUES (:C, :C, 100, :T, :V, :A, :O, :S, :E)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("T"), tipo},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("A"), anulacao},
                   {QStringLiteral("O"), operacao},
                   {QStringLiteral("S"), superavit},
                   {QStringLiteral("E"), excesso}});
    }
};

// Reallocations give no rows and one warning per decree with its amount; the
// run goes on.
TEST_F(CreditoAdicional, AReallocationIsAWarningPerDecreeWithItsAmount)
{
    // Read before the first call because detalhe draws the key itself; it's needed below for the
    // second detail and for the expected code of the next decree.
    const int decreto = proximo;
    detalhe(QStringLiteral("W"), 300, 0, 0, 0, 0);
    // Has no WHERE clause and must therefore run before the second decree is added, which is meant
    // to stay without a number.
    db().exec(QStringLiteral("UPDATE CREDITOADICIONAL SET CRANUMERODECRETO = '12/2021'"));
    db().exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR) "
                             "VALUES (500, :C, 100, 'W', 200.5)"),
              {{QStringLiteral("C"), decreto}});
    detalhe(QStringLiteral("W"), 40, 0, 0, 0, 0);   // a decree without number: its code
    ASSERT_TRUE(executa(QStringLiteral("nbac")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // The first decree is reported once with 300.00 + 200.50 as 500,50 under its number. The
    // second has no number, so its key, one above the first, stands in for it. Amounts are written
    // with a decimal comma.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Abertura de Crédito|Remanejamento|Decreto|Remanejamento não enviado ao "
                                                     "e-Contas|12/2021|500,50|0"),
                                      QStringLiteral("Abertura de Crédito|Remanejamento|Decreto|Remanejamento não enviado ao "
                                                     "e-Contas|%1|40,00|0").arg(decreto + 1)}));
    // Both findings are stored as warnings, and the check for errors must ignore them; otherwise a
    // plain reallocation would count as a failed run.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Aviso'")), 2);
    EXPECT_FALSE(ExistemErrosEcontas(db()));
}

TEST_F(CreditoAdicional, TheKindAndTheSourceOfFundsChooseAccountsEventAndHistory)
{
    struct Caso {
        const char *tipo;
        double anulacao, operacao, superavit, excesso;
        const char *linhas;   // operation and account of the four rows, event, history
    };
    // The second line sets two sources, 50.00 from cancellation and 50.00 from excess, and expects
    // the cancellation's account and history 20003, so cancellation is looked at before excess.
    // Kinds A and E need no source, and all their source amounts are zero. For X the same sources
    // give the same debit accounts as for S, but other credit accounts and event 2002.
    const Caso casos[] = {
        {"S", 0, 100, 0, 0, "D52212040000 D52213040000 C62211000000 C52213990000 2001 20004"},
        {"S", 50, 0, 0, 50, "D52213030000 D52213030000 C62211000000 C52213990000 2001 20003"},
        {"S", 0, 0, 100, 0, "D52213010000 D52213010000 C62211000000 C52213990000 2001 20001"},
        {"S", 0, 0, 0, 100, "D52213020000 D52213020000 C62211000000 C52213990000 2001 20002"},
        {"A", 0, 0, 0, 0, "D62211000000 D52213990000 C52219040000 C52213090000 2004 20012"},
        {"E", 0, 0, 0, 0, "D52212030100 D52212030100 C62211000000 C62211000000 2003 20011"},
        {"X", 0, 0, 100, 0, "D52213010000 D52213010000 C62211000000 C62211000000 2002 20006"},
        {"X", 0, 100, 0, 0, "D52213040000 D52213040000 C62211000000 C62211000000 2002 20009"},
    };
    for (const Caso &c : casos) {
        limpa();
        // Deleting the details is enough: decrees left from earlier cases have no detail and so
        // give no rows.
        db().exec(QStringLiteral("DELETE FROM CREDITOADICIONALDETALHE"));
        detalhe(QString::fromLatin1(c.tipo), 100.00, c.anulacao, c.operacao, c.superavit, c.excesso);
        ASSERT_TRUE(executa(QStringLiteral("nbac"))) << c.linhas;
        QStringList r;
        for (const QString &l : colunas({QStringLiteral("OPERACAO_CONTABIL || COD_CONTA")}))
            r << l;
        QStringList evento = colunas({QStringLiteral("COD_EVENTO"), QStringLiteral("COD_HISTORICO_PADRAO")});
        ASSERT_EQ(evento.size(), 4) << c.linhas;
        // removeDuplicates returns how many entries it removed. Three removed from four means that
        // all four rows share one event and history, which is what makes it valid to take the
        // first one for the comparison below.
        EXPECT_EQ(evento.removeDuplicates(), 3) << c.linhas;
        r << evento.first().split(QLatin1Char('|'));
        EXPECT_EQ(r.join(QLatin1Char(' ')), QString::fromLatin1(c.linhas));
        EXPECT_TRUE(achados().isEmpty()) << c.linhas;
    }
}

TEST_F(CreditoAdicional, EachDetailIsAGroupHeadedByItsLotOfTwiceTheAmount)
{
    // The three dates test the edges of the window: 10 March lies inside, 31 March is the last day
    // and still counts, 1 April doesn't.
    detalhe(QStringLiteral("A"), 100.00, 0, 0, 0, 0);
    detalhe(QStringLiteral("E"), 40.00, 0, 0, 0, 0, QDate(2021, 3, 31));
    detalhe(QStringLiteral("E"), 40.00, 0, 0, 0, 0, QDate(2021, 4, 1));   // outside the period
    ASSERT_TRUE(executa(QStringLiteral("nbac")));
    // Each lot is twice the detail, 200.00 for 100.00, since two entries stand on each side. The
    // lot of the second group reuses number 6, the last entry of the first group, so a sequence
    // number is not unique across record types. After two groups the counter is 12: five for each
    // group and two besides.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000001  1 000000000020000 3ACA0001 2004"),
                                     QStringLiteral("100 0000000003 62211000000 D 000000000010000 3ACA0001 2004"),
                                     QStringLiteral("100 0000000004 52213990000 D 000000000010000 3ACA0001 2004"),
                                     QStringLiteral("100 0000000005 52219040000 C 000000000010000 3ACA0001 2004"),
                                     QStringLiteral("100 0000000006 52213090000 C 000000000010000 3ACA0001 2004"),
                                     QStringLiteral("090 0000000006  1 000000000008000 3ACA0002 2003"),
                                     QStringLiteral("100 0000000008 52212030100 D 000000000004000 3ACA0002 2003"),
                                     QStringLiteral("100 0000000009 52212030100 D 000000000004000 3ACA0002 2003"),
                                     QStringLiteral("100 0000000010 62211000000 C 000000000004000 3ACA0002 2003"),
                                     QStringLiteral("100 0000000011 62211000000 C 000000000004000 3ACA0002 2003")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 12);
    // Source 1001 is filled up with zeros to ten digits, and nature 33903900 appears under its
    // mapped code. CPF_CONTADOR is expected to hold the context's default 88888888888 although a
    // signatory of kind 2 exists.
    EXPECT_EQ(colunas({QStringLiteral("BRANCO2"), QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("DATA_LANCAMENTO"),
                       QStringLiteral("COD_FONTE_RECURSO"), QStringLiteral("CLASS_REC_DESP"), QStringLiteral("CPF_CONTADOR"),
                       QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("DOC_CREDOR")},
                      QStringLiteral("SEQUENCIAL = '0000000003'")),
              QStringList{QStringLiteral("Abertura de Crédito|Valor do Crédito Adicional Aberto|10032021|1001000000|"
                                         "3390390000|88888888888||00000000000000")});

    // An empty period still moves the counter on by two.
    limpa();
    amb.ctx.DataInicial = QDate(2021, 5, 1);
    amb.ctx.DataFinal = QDate(2021, 5, 31);
    ASSERT_TRUE(executa(QStringLiteral("nbac")));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 2);
    EXPECT_TRUE(linhas().isEmpty());
}

TEST_F(CreditoAdicional, AMissingOfficerIsLoggedPerRowAndADetailWithoutKindOrSourceGivesNoGroup)
{
    db().exec(QStringLiteral("DELETE FROM REG010 WHERE IND_TIPO_CARGO = '1'"));
    // The details get keys 3 to 6 in this order. Key 3 is a complete credit, key 4 has a kind that
    // isn't handled, key 5 is of kind S but has no source amount, and key 6 is the reallocation.
    detalhe(QStringLiteral("A"), 100.00, 0, 0, 0, 0);
    detalhe(QStringLiteral("Z"), 10.00, 0, 0, 0, 0);
    detalhe(QStringLiteral("S"), 10.00, 0, 0, 0, 0);
    detalhe(QStringLiteral("W"), 10.00, 0, 0, 0, 0);   // a reallocation: not a credit opened, a warning
    ASSERT_TRUE(executa(QStringLiteral("nbac")));
    const QString ordenador = QStringLiteral("Abertura de Crédito|Ordenador|Data de Gestão|Não existe ordenador para data "
                                             "do lançamento|10032021|1|0");
    // The missing signatory is reported four times because each of the four entries looks for it;
    // the entries are written all the same with the default CPF. The two incomplete credits give a
    // finding each and use up no key, so 3ACA0001 is the one key in the table.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Abertura de Crédito|Abertura de Crédito|Tipo|Crédito sem tipo ou "
                                                     "fonte de recurso|4||0"),
                                      QStringLiteral("Abertura de Crédito|Abertura de Crédito|Tipo|Crédito sem tipo ou "
                                                     "fonte de recurso|5||0"),
                                      ordenador, ordenador, ordenador, ordenador,
                                      QStringLiteral("Abertura de Crédito|Remanejamento|Decreto|Remanejamento não enviado "
                                                     "ao e-Contas|6|10,00|0")}));
    EXPECT_EQ(colunas({QStringLiteral("DISTINCT REG090")}, QStringLiteral("1 = 1")), QStringList{QStringLiteral("3ACA0001")});
    EXPECT_EQ(colunas({QStringLiteral("DISTINCT CPF_ORDENADOR")}), QStringList{QStringLiteral("99999999999")});
}

TEST_F(CreditoAdicional, BeforeTheLotRowsEveryRowCarriesTheZeroKey)
{
    exercicio(2020);
    detalhe(QStringLiteral("A"), 100.00, 0, 0, 0, 0, QDate(2020, 3, 10));
    detalhe(QStringLiteral("E"), 100.00, 0, 0, 0, 0, QDate(2020, 3, 11));
    ASSERT_TRUE(executa(QStringLiteral("nbac")));
    // One distinct line for all rows shows three things at once: both credits share the key
    // 3ACA0000, there is no row of type 090, and the period is 103.
    EXPECT_EQ(colunas({QStringLiteral("DISTINCT REG090"), QStringLiteral("TIPOREGISTRO"), QStringLiteral("REG000")},
                      QStringLiteral("1 = 1")),
              QStringList{QStringLiteral("3ACA0000|100|103")});
    // Four entries for each of two groups and two besides make 10; with lots the same two groups
    // end at 12.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 10);
}

// --- Remains to pay -------------------------------------------------------------------

struct RestosPagar : Execucao {
    void SetUp() override
    {
        Execucao::SetUp();
        // The payment is 500.00, with 50.00 withheld as revenue and 30.00 as extra-budget, so
        // 420.00 leaves the bank and 80.00 stays. The tests below repeat these figures. The
        // history text contains a colon, which is expected to be gone from the output.
        db().runScript(QStringLiteral(
            "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPENATUREZA, RPEPESSOA, "
            "RPEEXERCICIO, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, RPEPA) "
            "VALUES (1, '0123', '02', '01', '33903900', 1, 2020, '10', '301', '0001', '2001');"
            "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, RPGHISTORICO) "
            "VALUES (1, 1, '2021-03-12', 'RP77', 500, 'Pagamento: resto');"
            "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REORPPAGAMENTO) VALUES (1, 50, 1);"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOERPPAGAMENTO) VALUES (1, 30, 1);"));
    }

    // Adds an opening balance to commitment 1 and sets the commitment's own exercise, which is
    // what decides between the accounts for the previous year and those for older ones. Type 1 is
    // a processed balance, type 2 goes to the other group of accounts.
    void saldo(int tipo, double valor, int exercicio = 2020)
    {
        db().exec(QStringLiteral("UPDATE RPEMPENHO SET RPEEXERCICIO = :E"), {{QStringLiteral("E"), exercicio}});
        db().exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, :T, :V)"),
                  {{QStringLiteral("T"), tipo}, {QStringLiteral("V"), valor}});
    }

    // Works like the movement helper of the payment reversals but links to the remains-to-pay
    // payment. Number 55 and digit 1 appear as 551, and document type 2 as transaction type 2.
    void movimento(int codigo, double valor, int conta = 1)
    {
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBARPPAGAMENTO, MBACONTACREDITO, "
                                 "MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO) VALUES (:C, :V, 1, :K, '55', '1', '2')"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("V"), valor}, {QStringLiteral("K"), conta}});
    }
};

TEST_F(RestosPagar, AnOpeningBalanceIsInscribedByKindAndExercise)
{
    struct Caso {
        int tipo, exercicio;
        const char *linhas;   // row 1, row 2, event, history
    };
    // The run is for 2021, so a commitment of 2020 belongs to the previous exercise and one of
    // 2018 or 2019 to older ones. The credit account depends on the type alone; the debit account,
    // event and history change with the exercise as well.
    const Caso casos[] = {
        {1, 2020, "C63210000000 D53210000000 4205 41025"},
        {1, 2018, "C63210000000 D53220000000 4204 41024"},
        {2, 2020, "C63110000000 D53110000000 4201 41021"},
        {2, 2019, "C63110000000 D53120000000 4200 41020"},
    };
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("DELETE FROM RPEMPENHOSALDO"));
        // Without the payment the run can only write the inscription, which is what the expected
        // two rows rest on.
        db().exec(QStringLiteral("DELETE FROM RPPAGAMENTO"));
        exercicio(2021, QStringLiteral("101 - Janeiro"));
        saldo(c.tipo, 300.00, c.exercicio);
        ASSERT_TRUE(executa(QStringLiteral("nbrp"))) << c.linhas;
        QStringList r = colunas({QStringLiteral("OPERACAO_CONTABIL || COD_CONTA")});
        const QStringList evento = colunas({QStringLiteral("COD_EVENTO"), QStringLiteral("COD_HISTORICO_PADRAO")});
        ASSERT_EQ(evento.size(), 2) << c.linhas;
        r << evento.first().split(QLatin1Char('|'));
        EXPECT_EQ(r.join(QLatin1Char(' ')), QString::fromLatin1(c.linhas));
    }
}

TEST_F(RestosPagar, AProcessedBalanceOfThePreviousExerciseGetsItsLotWithRowTwosNumber)
{
    exercicio(2021, QStringLiteral("101 - Janeiro"));
    saldo(1, 300.00);
    db().exec(QStringLiteral("DELETE FROM RPPAGAMENTO"));
    // Changing the last digit breaks the CPF's check digits. The run must log the creditor and
    // still write the number, filled with zeros to fourteen digits.
    db().exec(QStringLiteral("UPDATE PESSOA SET PESCPF = '52998224724'"));
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    // The entries take numbers 3 and 4 and the lot repeats 4. Its 300.00 is the balance once, not
    // the sum of both entries.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000004  1 000000000030000 RPI00001 4205"),
                                     QStringLiteral("100 0000000003 63210000000 C 000000000030000 RPI00001 4205"),
                                     QStringLiteral("100 0000000004 53210000000 D 000000000030000 RPI00001 4205")}));
    // The activity code 2001 is split in two, type 2 and number 001. The entry is dated on the
    // first day of the year, and programme and activity names are looked up from the codes stored
    // on the commitment.
    EXPECT_EQ(colunas({QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("BRANCO2"),
                       QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("TIPO_DOC_PROCESSADO"), QStringLiteral("DOC_CREDOR"),
                       QStringLiteral("NOME_CREDOR"), QStringLiteral("ESFERA_ORCAMENTARIA"), QStringLiteral("COD_FUNCAO"),
                       QStringLiteral("COD_SUBFUNCAO"), QStringLiteral("DESC_PROGRAMA"),
                       QStringLiteral("COD_PROJETO_ATIVIDADE"), QStringLiteral("NUM_PROJETO_ATIVIDADE"),
                       QStringLiteral("DESC_PROJETO_ATIVIDADE"), QStringLiteral("CLASS_REC_DESP"),
                       QStringLiteral("MODALIDADE_EMPENHO"), QStringLiteral("REG000")},
                      QStringLiteral("SEQUENCIAL = '0000000003'")),
              QStringList{QStringLiteral("01012021|Inscrição de Restos a Pagar Processado|Inscrição de Restos a Pagar "
                                         "Processado|0123|00|00052998224724|Fornecedor Um|10|10|301|Gestão|2|001|"
                                         "Manutenção|3390390000|0|101")});
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Credor|Credor|CEP |CPF Inválido|52998224724|1-Fornecedor Um|0")});
}

TEST_F(RestosPagar, APaymentBooksItsNetLiabilityAndControlsThenItsBankAndWithholdingsUnderOneKey)
{
    movimento(1, 420.00);
    saldo(1, 300.00);   // a balance: not inscribed outside January and the annual run
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    // The net 420.00 leaves the liability and the gross 500.00 goes through both controls; the
    // bank then pays 420.00, and the withheld 80.00 is booked as cash against the liability.
    // Debits of 420 + 500 + 80 and credits of 500 + 420 + 80 both come to the lot's 1,000.00. The
    // bank pass starts at 7, after a gap behind the lot's number 4.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000004  1 000000000100000 RPG00001 2700"),
                                     QStringLiteral("100 0000000001 21321029900 D 000000000042000 RPG00001 2700"),
                                     QStringLiteral("100 0000000002 63210000000 D 000000000050000 RPG00001 2700"),
                                     QStringLiteral("100 0000000003 63220000000 C 000000000050000 RPG00001 2700"),
                                     QStringLiteral("100 0000000007 11111060200 C 000000000042000 RPG00001 2700"),
                                     QStringLiteral("100 0000000008 11111010000 C 000000000008000 RPG00001 2700"),
                                     QStringLiteral("100 0000000009 21321029900 D 000000000008000 RPG00001 2700")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 9);
    EXPECT_EQ(colunas({QStringLiteral("BRANCO2"), QStringLiteral("COD_HISTORICO_PADRAO"), QStringLiteral("BANCO"),
                       QStringLiteral("AGENCIA"), QStringLiteral("CONTA_CORRENTE"), QStringLiteral("TIPO_TRANSACAO"),
                       QStringLiteral("NUM_TRANSACAO"), QStringLiteral("TIPO_DOC_PROCESSADO"),
                       QStringLiteral("TIPO_DOC_FISCAL"), QStringLiteral("DATA_NOTA"), QStringLiteral("ESFERA_ORCAMENTARIA"),
                       QStringLiteral("TIPO_ADMINISTRACAO"), QStringLiteral("DOC_CREDOR"),
                       QStringLiteral("COMPLEMENTO_HIS_PADRAO")}),
              (QStringList{
                  QStringLiteral("Pagamento de Restos a Pagar|27004|000|||2|551|07|09|12032021|00|9|00052998224725|Pagamento resto"),
                  QStringLiteral("Pagamento de Restos a Pagar|27004|000|||2|551|07|09|12032021|00|9|00052998224725|Pagamento resto"),
                  QStringLiteral("Pagamento de Restos a Pagar|27004|000|||2|551|07|09|12032021|00|9|00052998224725|Pagamento resto"),
                  QStringLiteral("Pagamento de Restos a Pagar Fin|27004|001|12345|987650|2|551|07|09|12032021|00|9|"
                                 "00052998224725|Pagamento resto"),
                  QStringLiteral("Pagamento Financeiro RP Ret|27004|000|0000000000|0000000000|2|551|07|09|12032021|00|9|"
                                 "00052998224725|Pagamento resto"),
                  QStringLiteral("Pagamento RP Ret|27004||||0||07|09|12032021|00|9|00052998224725|Pagamento resto")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa restos a Pagar Financeiro"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RestosPagar, TwoMovementsOfAPaymentGetOneWithholdingPair)
{
    // The two movements add up to the net 420.00. The withholding pair of 80.00 follows the first
    // movement, at 8 and 9, and must not be repeated after the second at 10; twice would take
    // 160.00 instead of 80.00.
    movimento(1, 300.00);
    movimento(2, 120.00, 2);
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    EXPECT_EQ(linhas(QStringLiteral("SEQUENCIAL > '0000000004'")),
              (QStringList{QStringLiteral("100 0000000007 11111060200 C 000000000030000 RPG00001 2700"),
                           QStringLiteral("100 0000000008 11111010000 C 000000000008000 RPG00001 2700"),
                           QStringLiteral("100 0000000009 21321029900 D 000000000008000 RPG00001 2700"),
                           QStringLiteral("100 0000000010 11111010000 C 000000000012000 RPG00001 2700")}));
    // The second movement is on account 2, of type 1, so its row shows the nines. This tells it
    // apart from the withheld cash row, which has the same account code.
    EXPECT_EQ(colunas({QStringLiteral("BANCO"), QStringLiteral("AGENCIA")}, QStringLiteral("SEQUENCIAL = '0000000010'")),
              QStringList{QStringLiteral("000|9999999999")});
}

TEST_F(RestosPagar, APaymentWithoutMovementOrOnAnotherUnitsAccountIsLoggedAndStillBooked)
{
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    // The liability and the two controls are booked even though nothing was paid through a bank.
    // The withholding pair is missing too, as it is written along with the first movement.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100'")), 3);
    // TABELA and RELACAO are cut to their columns.
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Pagamento Restos a P|Pagamento Restos a P||Pagamento sem "
                                                    "lançamento bancário|RP77|1|0")});

    limpa();
    // The account now belongs to unit 2 while the run is for unit 1. That gives a finding with
    // account 1 and document RP77, but all six entries stay.
    db().exec(QStringLiteral("UPDATE CONTA SET CONUNIDADEGESTORA = 2"));
    movimento(1, 420.00);
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100'")), 6);
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Pagamentos|Contas|Conta Bancária|Conta Bancária Informada Peretence "
                                                    "a Outra Unidade Gestora|1|RP77|0")});
}

TEST_F(RestosPagar, TheElementChoosesEventHistoryAndLiabilityAndTheLiabilityOfThirteenMovesIn2022)
{
    struct Caso {
        const char *elemento;
        int exercicio;
        const char *evento, *historico, *conta;
    };
    // The rule is checked by calling it directly, without the database. The element alone settles
    // most cases; for 13 the year counts too, and the liability changes from 21122020000 in 2021
    // to 21143010100 in 2022.
    for (const Caso &c : {Caso{"30", 2021, "2700", "27001", "21321029900"}, Caso{"36", 2021, "2700", "27004", "21321029900"},
                          Caso{"39", 2021, "2700", "27004", "21321029900"}, Caso{"50", 2021, "2700", "27002", "21321029900"},
                          Caso{"51", 2021, "2700", "27003", "21321029900"}, Caso{"11", 2021, "2703", "27023", "21111010100"},
                          Caso{"04", 2021, "2703", "27025", "21111010100"}, Caso{"13", 2021, "2703", "27044", "21122020000"},
                          Caso{"13", 2022, "2703", "27044", "21143010100"}, Caso{"92", 2021, "2700", "27005", "21321029900"}}) {
        const ElementoRestosEcontas e = ElementoRestosPagarEcontas(QString::fromLatin1(c.elemento), c.exercicio);
        EXPECT_EQ(QStringList({e.evento, e.historico, e.conta}).join(QLatin1Char(' ')),
                  QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.evento), QString::fromLatin1(c.historico),
                                                 QString::fromLatin1(c.conta)))
            << c.elemento << c.exercicio;
    }

    // Now the same rule through a whole run. The element is the fifth and sixth digit of the
    // nature, so 31901300 gives 13. The payment has to move to 2022 as well, or the new window
    // would leave it out.
    db().exec(QStringLiteral("UPDATE RPEMPENHO SET RPENATUREZA = '31901300'"));
    exercicio(2022);
    db().exec(QStringLiteral("UPDATE RPPAGAMENTO SET RPGDATA = '2022-03-12'"));
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    EXPECT_EQ(colunas({QStringLiteral("COD_CONTA"), QStringLiteral("COD_EVENTO"), QStringLiteral("COD_HISTORICO_PADRAO")},
                      QStringLiteral("SEQUENCIAL = '0000000001'")),
              QStringList{QStringLiteral("21143010100|2703|27044")});
}

TEST_F(RestosPagar, ARefusedBalanceRowEndsTheRunAndARefusedPaymentRowIsSkipped)
{
    // A unique key over type, unit, number and period makes the database refuse an entry whose
    // number is already taken. The type has to be part of it, because lots share their number with
    // an entry in a normal run.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000)")));
    // Plants a row at the number that a builder row is going to ask for. It has no REG090, so the
    // check at the end can leave it out.
    const auto ocupa = [&](const char *numero, const char *periodo) {
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000) "
                                 "VALUES ('100', '0000000003', :S, :P)"),
                  {{QStringLiteral("S"), QString::fromLatin1(numero)}, {QStringLiteral("P"), QString::fromLatin1(periodo)}});
    };
    movimento(1, 420.00);
    saldo(1, 300.00);
    // The payment is moved into January too, so a run that went on after the refused balance would
    // write payment rows, and the count below would show them.
    db().exec(QStringLiteral("UPDATE RPPAGAMENTO SET RPGDATA = '2021-01-12'"));
    exercicio(2021, QStringLiteral("101 - Janeiro"));
    // Number 3 is the first entry of the inscription. Its refusal breaks the run off, and the one
    // row left in the table is the planted one: no part of the run remains.
    ocupa("0000000003", "101");
    EXPECT_FALSE(executa(QStringLiteral("nbrp")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);

    db().exec(QStringLiteral("DELETE FROM REG100"));
    // The counters go back to zero by hand, since the broken-off run may have moved them and the
    // numbers expected next start from the beginning.
    amb.ctx.ContadorSequencial = 0;
    amb.ctx.UltimoSequencialLancamento = 0;
    db().exec(QStringLiteral("UPDATE RPPAGAMENTO SET RPGDATA = '2021-03-12'"));
    exercicio(2021);
    // Number 2 is the first control row of the payment. It is left out while the others keep the
    // numbers and amounts they would have had; the gap isn't closed and the lot stays at 1,000.00.
    ocupa("0000000002", "103");
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    EXPECT_EQ(linhas(QStringLiteral("REG090 IS NOT NULL")),
              (QStringList{QStringLiteral("090 0000000004  1 000000000100000 RPG00001 2700"),
                           QStringLiteral("100 0000000001 21321029900 D 000000000042000 RPG00001 2700"),
                           QStringLiteral("100 0000000003 63220000000 C 000000000050000 RPG00001 2700"),
                           QStringLiteral("100 0000000007 11111060200 C 000000000042000 RPG00001 2700"),
                           QStringLiteral("100 0000000008 11111010000 C 000000000008000 RPG00001 2700"),
                           QStringLiteral("100 0000000009 21321029900 D 000000000008000 RPG00001 2700")}));
}

TEST_F(RestosPagar, JanuaryRunsTheOpeningBalancesFirstAndFebruaryOnlyThePayments)
{
    saldo(2, 10.00);
    movimento(1, 420.00);
    db().exec(QStringLiteral("UPDATE RPPAGAMENTO SET RPGDATA = '2021-01-12'"));
    exercicio(2021, QStringLiteral("101 - Janeiro"));
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    // The inscription's lot is numbered before the payment's, which shows the order of the two
    // steps. The payment's lot lands at 9 instead of the 4 it has in a run without balances, so
    // the payments continue the numbering that the balances left.
    EXPECT_EQ(colunas({QStringLiteral("REG090")}, QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("RPI00001"), QStringLiteral("RPG00001")}));
    EXPECT_EQ(colunas({QStringLiteral("SEQUENCIAL")}, QStringLiteral("REG090 = 'RPG00001' AND TIPOREGISTRO = '090'")),
              QStringList{QStringLiteral("0000000009")});

    limpa();
    // The balance of 10.00 is still in the table, but in February it must not be inscribed: a
    // single key and seven rows, the lot and its six entries, are all of the payment.
    db().exec(QStringLiteral("UPDATE RPPAGAMENTO SET RPGDATA = '2021-02-12'"));
    exercicio(2021, QStringLiteral("102 - Fevereiro"));
    ASSERT_TRUE(executa(QStringLiteral("nbrp")));
    EXPECT_EQ(colunas({QStringLiteral("DISTINCT REG090")}, QStringLiteral("1 = 1")), QStringList{QStringLiteral("RPG00001")});
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 7);
}

// --- Reversals of remains-to-pay payments -----------------------------------------

// The payment of 500.00 with 15.00 withheld as extra-budget and 5.00 as
// revenue, paid through one movement of 180.00, reversed for 200.00.
struct EstornoRestos : RestosPagar {
    void SetUp() override
    {
        // The base SetUp has to run first, since the updates change rows it inserts; on empty
        // tables they would do nothing without an error. The payment moves to February, so that of
        // the two dates only the reversal's lies in the March window.
        RestosPagar::SetUp();
        db().runScript(QStringLiteral("UPDATE RECEITA_ORC SET REOVALOR = 5; UPDATE MOVIMENTO_EXTRA SET MOEVALOR = 15;"
                                      "UPDATE RPPAGAMENTO SET RPGDATA = '2021-02-12';"));
        estorno(1, 200.00);
    }

    // The key is given by the test, because the reversals are expected to be keyed ARP00001,
    // ARP00002 in their order. Key 1 is taken by SetUp.
    void estorno(int codigo, double valor, const char *data = "2021-03-20")
    {
        db().exec(QStringLiteral("INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEDATA, RPEVALOR) "
                                 "VALUES (:C, 1, :D, :V)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                   {QStringLiteral("V"), valor}});
    }
};

// The order of these columns is a contract with the expected text below: the first seven differ
// from row to row, and the remaining eleven are the shared tail. Adding or moving a column means
// changing both.
const QStringList ColunasEstornoRestos = {
    QStringLiteral("BRANCO2"),         QStringLiteral("COD_HISTORICO_PADRAO"), QStringLiteral("BANCO"),
    QStringLiteral("AGENCIA"),         QStringLiteral("CONTA_CORRENTE"),       QStringLiteral("TIPO_TRANSACAO"),
    QStringLiteral("NUM_TRANSACAO"),   QStringLiteral("TIPO_DOC_PROCESSADO"),  QStringLiteral("TIPO_DOC_FISCAL"),
    QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("DATA_NOTA"),            QStringLiteral("ESFERA_ORCAMENTARIA"),
    QStringLiteral("TIPO_ADMINISTRACAO"), QStringLiteral("DOC_CREDOR"),        QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
    QStringLiteral("CLASS_REC_DESP"),  QStringLiteral("NUM_DOCUMENTO"),        QStringLiteral("MODALIDADE_EMPENHO")};

TEST_F(EstornoRestos, AReversalTakesBackTheNetLiabilityAndControlsThenTheBankAndTheWithheldCash)
{
    movimento(1, 180.00);
    ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
    // The sides are opposite to the payment's. Of the 200.00 reversed, 20.00 was withheld, so
    // liability and bank take 180.00 and the controls 200.00; the withheld 20.00 comes back as
    // cash. The lot is twice the reversal, 400.00. Unlike a payment, the reversal has no second
    // liability row for the withholding.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000004  1 000000000040000 ARP00001 2700"),
                                     QStringLiteral("100 0000000001 21321029900 C 000000000018000 ARP00001 2700"),
                                     QStringLiteral("100 0000000002 63210000000 C 000000000020000 ARP00001 2700"),
                                     QStringLiteral("100 0000000003 63220000000 D 000000000020000 ARP00001 2700"),
                                     QStringLiteral("100 0000000007 11111060200 D 000000000018000 ARP00001 2700"),
                                     QStringLiteral("100 0000000008 11111010000 D 000000000002000 ARP00001 2700")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 8);
    // Both the entry date and DATA_NOTA are the day of the reversal, 20 March, not the day of the
    // payment.
    const QString comum = QStringLiteral("07|09|20032021|20032021|00|9|00052998224725|Pagamento resto|3390390000|RP77|0");
    EXPECT_EQ(colunas(ColunasEstornoRestos),
              (QStringList{QStringLiteral("EST Pag RP Liq|27004|000|||2|551|") + comum,
                           QStringLiteral("EST Pagamento RP|27004|000|||2|551|") + comum,
                           QStringLiteral("EST Pagamento RP|27004|000|||2|551|") + comum,
                           QStringLiteral("EST. Pag RP Fin|27004|001|12345|987650|2|551|") + comum,
                           QStringLiteral("EST Pagamento RP|27004|000|0000000000|0000000000|2|551|") + comum}));
    EXPECT_EQ(colunas({QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)"), QStringLiteral("REG000"),
                       QStringLiteral("DATA_LANCAMENTO")},
                      QStringLiteral("TIPOREGISTRO = '090'")),
              QStringList{QStringLiteral("40000|103|20032021")});
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Pagamentos de Despesa restos a Pagar Financeiro"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(EstornoRestos, APaymentWithoutACreditMovementOnABankAccountGivesThreeFindingsAndNoBankRowOfItsOwn)
{
    ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
    EXPECT_EQ(colunas({QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("NUM_TRANSACAO")}),
              (QStringList{QStringLiteral("0|"), QStringLiteral("0|"), QStringLiteral("0|")}));
    // The same finding is logged once for each of the three first-pass rows, so the expected list
    // repeats it. These rows have transaction type 0 and no number.
    const QString f1 = QStringLiteral("Pagamento Restos a P|Pagamento Restos a P||Pagamento sem lançamento bancário|RP77|1|0");
    EXPECT_EQ(achados(), (QStringList{f1, f1, f1}));

    // A movement whose credited account is no bank account is no credit
    // movement, but the bank pass books it with the fillers.
    limpa();
    // Account 77 doesn't exist, so the bank row has no plan code to extend: what is left is the
    // suffix 00. Bank 000 with empty agency and account shows that nothing was looked up.
    movimento(1, 180.00, 77);
    ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
    EXPECT_EQ(achados(), (QStringList{f1, f1, f1}));
    EXPECT_EQ(colunas({QStringLiteral("COD_CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                       QStringLiteral("CONTA_CORRENTE"), QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("NUM_TRANSACAO")},
                      QStringLiteral("BRANCO2 = 'EST. Pag RP Fin'")),
              QStringList{QStringLiteral("00|000|||0|")});
}

TEST_F(EstornoRestos, TheCreditMovementsDocumentTypeGivesTheTransactionOfTheReversalRows)
{
    struct Caso {
        const char *tipo;
        const char *transacao;   // TIPO_TRANSACAO|NUM_TRANSACAO
    };
    // Types 1 and 3 are passed on as they are. Type 5 becomes 0 but keeps the document number,
    // while type 9 becomes 0 and loses the number as well.
    const Caso casos[] = {{"9", "0|"}, {"5", "0|551"}, {"3", "3|551"}, {"1", "1|551"}};
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("DELETE FROM MOV_BANCO"));
        movimento(1, 180.00);
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBATIPDOCUMENTO = :T"), {{QStringLiteral("T"), QString::fromLatin1(c.tipo)}});
        ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
        // The withheld cash row carries the same label as the controls, so it is excluded by its
        // account. That leaves the liability and the two controls, hence three equal lines.
        EXPECT_EQ(colunas({QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("NUM_TRANSACAO")},
                          QStringLiteral("BRANCO2 IN ('EST Pag RP Liq', 'EST Pagamento RP') AND COD_CONTA <> '11111010000'")),
                  QStringList(3, QString::fromLatin1(c.transacao)))
            << c.tipo;
    }
}

TEST_F(EstornoRestos, TwoReversalsOfAPaymentKeepTheirKeysInTheBankPassAndItsCashComesOnce)
{
    movimento(1, 150.00);
    movimento(2, 30.00, 2);
    estorno(2, 50.00, "2021-03-25");
    ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
    // The first reversal has a net of 180.00: 150.00 from movement 1 and 30.00 from movement 2,
    // which is on the cash account. The second has 50.00 - 20.00 = 30.00 net, all covered by
    // movement 1. The withheld 20.00 shows up once, at number 12 under the first key, and isn't
    // repeated for the second reversal.
    EXPECT_EQ(colunas({QStringLiteral("SEQUENCIAL"), QStringLiteral("COD_CONTA"), QStringLiteral("VALOR"),
                       QStringLiteral("REG090")},
                      QStringLiteral("BRANCO2 IN ('EST. Pag RP Fin', 'EST Pagamento RP') AND COD_CONTA NOT STARTING WITH '6'")),
              (QStringList{QStringLiteral("0000000011|11111060200|000000000015000|ARP00001"),
                           QStringLiteral("0000000012|11111010000|000000000002000|ARP00001"),
                           QStringLiteral("0000000013|11111010000|000000000003000|ARP00001"),
                           QStringLiteral("0000000014|11111060200|000000000003000|ARP00002")}));
    // Each lot follows its own reversal at twice the amount, 400.00 and 100.00, whatever the bank
    // pass gives back.
    EXPECT_EQ(colunas({QStringLiteral("REG090"), QStringLiteral("VALOR")}, QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("ARP00001|000000000040000"), QStringLiteral("ARP00002|000000000010000")}));
}

// The bank rows of a reversal give back, movement after movement, its net
// amount (the reversed amount less the 20.00 withheld, as entry 1) and no
// more; a movement past it gets no row.
TEST_F(EstornoRestos, TheBankRowsGiveBackTheReversalsNetAmountMovementAfterMovement)
{
    struct Caso {
        double estornado;
        std::vector<double> movimentos;
        const char *linhas;   // the bank pass's rows as account:cents
    };
    // The net is handed out in the order of the movement keys. For 100.00 it is 80.00: with
    // movements of 60.00 and 100.00 the first gives 60.00 and the second the remaining 20.00. For
    // 50.00 the net of 30.00 is used up by the first, so the second has no row. The withheld 20.00
    // follows the first movement in each case.
    const Caso casos[] = {{200.00, {180.00}, "11111060200:18000 11111010000:2000"},
                          {100.00, {180.00}, "11111060200:8000 11111010000:2000"},
                          {200.00, {100.00, 100.00}, "11111060200:10000 11111010000:2000 11111060200:8000"},
                          {100.00, {60.00, 100.00}, "11111060200:6000 11111010000:2000 11111060200:2000"},
                          {50.00, {60.00, 100.00}, "11111060200:3000 11111010000:2000"}};
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("DELETE FROM MOV_BANCO"));
        db().exec(QStringLiteral("UPDATE RPPAGAMENTOESTORNO SET RPEVALOR = :V"), {{QStringLiteral("V"), c.estornado}});
        int codigo = 1;
        for (double v : c.movimentos)
            movimento(codigo++, v);
        ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
        EXPECT_EQ(colunas({QStringLiteral("TRIM(COD_CONTA) || ':' || CAST(VELOTESTE * 100 AS INTEGER)")},
                          QStringLiteral("TIPOREGISTRO = '100' AND COD_CONTA STARTING WITH '1111'"))
                      .join(QLatin1Char(' ')),
                  QString::fromLatin1(c.linhas))
            << c.estornado;
        // The liability row has to agree with the bank rows: the reversal less 20.00. The amount
        // is rounded to whole cents before the subtraction, so an inexact double can't drop a
        // cent.
        EXPECT_EQ(colunas({QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")},
                          QStringLiteral("BRANCO2 = 'EST Pag RP Liq'")),
                  QStringList{QString::number(qRound(c.estornado * 100) - 2000)});
    }
}

TEST_F(EstornoRestos, TheBankPassTakesTheAccountsTypeThenItsPlanCode)
{
    struct Caso {
        int contipo;
        const char *plano;
        const char *banco;   // COD_CONTA|BANCO|AGENCIA|CONTA_CORRENTE
    };
    // The cash code 111110100 gives nines for both account types, so it outranks the type. Type 1
    // with 111110602 gives zeros, and a code outside these groups leaves agency and account empty.
    // The plan code simply gets 00 appended: 1211 becomes 121100 and isn't filled up to eleven
    // digits.
    const Caso casos[] = {{1, "111110602", "11111060200|000|0000000000|0000000000"},
                          {1, "111110100", "11111010000|000|9999999999|9999999999"},
                          {2, "111110100", "11111010000|000|9999999999|9999999999"},
                          {1, "1211", "121100|000||"}};
    movimento(1, 180.00);
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("UPDATE CONTA SET CONTIPO = :T, CONPCASP = :P WHERE CONCOD = 1"),
                  {{QStringLiteral("T"), c.contipo}, {QStringLiteral("P"), QString::fromLatin1(c.plano)}});
        ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
        EXPECT_EQ(colunas({QStringLiteral("COD_CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                           QStringLiteral("CONTA_CORRENTE")},
                          QStringLiteral("BRANCO2 = 'EST. Pag RP Fin'")),
                  QStringList{QString::fromLatin1(c.banco)})
            << c.contipo << " " << c.plano;
    }
}

TEST_F(EstornoRestos, Before2021TheReversalsAreKeyedWithoutLotRows)
{
    exercicio(2020);
    // The reversal is moved into March 2020, since exercicio changes the window but not the data.
    db().runScript(QStringLiteral("UPDATE RPPAGAMENTOESTORNO SET RPEDATA = '2020-03-20';"));
    movimento(1, 180.00);
    ASSERT_TRUE(executa(QStringLiteral("NbaRP")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 5);
    // Five entries and no lot. Unlike forecasts and credits, which fall back on a key of zeros in
    // 2020, the reversals keep their own key ARP00001.
    EXPECT_EQ(amb.conta(QStringLiteral(
                  "SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100' AND REG090 = 'ARP00001' AND REG000 = '103'")),
              5);
}

// --- Budget payments ------------------------------------------------------------------

// The payment of 1000.00 whose event books a liability ("2", side 1) and a
// control ("6", side 2), paid by two movements of 600.00 and 400.00 from two
// bank accounts, with 50.00 withheld as extra-budget and 20.00 as revenue; the
// variation event is the registry's "E402" (an event whose court code is
// "E402" is another one).
struct PagamentoOrcamentario : Execucao {
    void SetUp() override
    {
        Execucao::SetUp();
        // The payment moves into the March window and is paid by movements on accounts 1 and 3
        // whose sum is the full 1,000.00; the withheld 70.00 comes on top. The chart of accounts
        // lists just the four codes that the budget and movement rows use. The cash and variation
        // accounts aren't in it, and yet the first test expects no finding.
        db().runScript(QStringLiteral(
            "UPDATE PAGAMENTO SET PAGDATA = '2021-03-10', PAGVALOR = 1000, PAGHISTORICO = 'Pagamento: NF 10';"
            "UPDATE NBCASP_HIST_PADRAO SET EVENTO_VARIACAO_PATRIMONIAL = 'E402', HP_VARIACAO_PATRIMONIAL = '40021';"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP, CONUNIDADEGESTORA) "
            "VALUES (3, 2, 1, '55555', '1', '111110603', 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBANUMDOCUMENTO, MBADIGITO) "
            "VALUES (1, 600, 1, 1, '123', '4');"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBANUMDOCUMENTO, MBADIGITO) "
            "VALUES (2, 400, 1, 3, '124', '5');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOEPAGAMENTO) VALUES (1, 50, 1);"
            "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOPAGAMENTO) VALUES (1, 20, 1);"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('21111010100');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('62213040000');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('11111060200');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('11111060300');"));
        // Event 402 carries the accounts the variation is expected to use. The account 999999999
        // under E402 is a decoy: if it turned up in the output, the event would have been looked
        // up by the wrong code.
        contaEvento(QStringLiteral("402"), QStringLiteral("331110100"), 1);
        contaEvento(QStringLiteral("402"), QStringLiteral("451110100"), 2);
        contaEvento(QStringLiteral("E402"), QStringLiteral("999999999"), 1);
    }
};

// Shared by the expected rows of the first test; its order has to match the text there, from label
// and history up to the amount in cents.
const QStringList ColunasPagamento = {
    QStringLiteral("BRANCO2"),        QStringLiteral("COD_HISTORICO_PADRAO"), QStringLiteral("BANCO"),
    QStringLiteral("AGENCIA"),        QStringLiteral("CONTA_CORRENTE"),       QStringLiteral("TIPO_TRANSACAO"),
    QStringLiteral("NUM_TRANSACAO"),  QStringLiteral("NUM_DOCUMENTO"),        QStringLiteral("DATA_LANCAMENTO"),
    QStringLiteral("TIPO_DOC_PROCESSADO"), QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("COD_LICITACAO"),
    QStringLiteral("CAST(VELOTESTE * 100 AS INTEGER)")};

TEST_F(PagamentoOrcamentario, APaymentBooksItsEventThenEachMovementWithTheWithheldCashOnceThenItsVariationOnce)
{
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    // Event rows take 2 and 3 and the lot repeats 3. Then come the first movement, 600.00, the
    // withheld 70.00 once, and the second movement, 400.00. The variation closes the group at 10
    // and 11 with the gross amount and its own event, but under the same key. The lot is three
    // times the payment, 3,000.00.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("090 0000000003  1 000000000300000 PAG00001 4001"),
                                     QStringLiteral("100 0000000002 21111010100 D 000000000100000 PAG00001 4001"),
                                     QStringLiteral("100 0000000003 62213040000 C 000000000100000 PAG00001 4001"),
                                     QStringLiteral("100 0000000006 11111060200 C 000000000060000 PAG00001 4001"),
                                     QStringLiteral("100 0000000007 11111010000 C 000000000007000 PAG00001 4001"),
                                     QStringLiteral("100 0000000008 11111060300 C 000000000040000 PAG00001 4001"),
                                     QStringLiteral("100 0000000010 33111010000 D 000000000100000 PAG00001 E402"),
                                     QStringLiteral("100 0000000011 45111010000 C 000000000100000 PAG00001 E402")}));
    const QString comum = QStringLiteral("OP12|10032021|03|Pagamento NF 10||");
    // The two event rows carry the bank of the first movement but no transaction. Each movement
    // row has its own account and document, and the withheld cash has zeros with the document of
    // the first movement. The variation rows take history 40021 and leave the bank columns empty.
    EXPECT_EQ(colunas(ColunasPagamento),
              (QStringList{QStringLiteral("Pagamento Financeiro 1|40011|001|12345|987650|0||") + comum + QStringLiteral("100000"),
                           QStringLiteral("Pagamento Orçamentário|40011|001|12345|987650|0||") + comum + QStringLiteral("100000"),
                           QStringLiteral("Pagamento Financeiro 2|40011|001|12345|987650|2|1234|") + comum + QStringLiteral("60000"),
                           QStringLiteral("Pagamento Financeiro Ret|40011|000|0000000000|0000000000|2|1234|") + comum
                               + QStringLiteral("7000"),
                           QStringLiteral("Pagamento Financeiro 2|40011|001|12345|555551|2|1245|") + comum + QStringLiteral("40000"),
                           QStringLiteral("Pagamento|40021|000|||0||") + comum + QStringLiteral("100000"),
                           QStringLiteral("Pagamento|40021|000|||0||") + comum + QStringLiteral("100000")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 11);
    // colunas shows null and blank alike, so this count is needed to tell them apart: two entries
    // have a real null here, the others an empty text.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO = '100' AND COD_LICITACAO IS NULL")),
              2);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PagamentoOrcamentario, TwoPaymentsNumberTheirRowsAroundTheirLotsFromTheRunsNumber)
{
    // P1 with four event rows and P2 with two, the run at 10.
    contaEvento(QStringLiteral("4001"), QStringLiteral("211110102"), 1);
    // With two more accounts event 4001 books four rows for the first payment. Payment 2 gets its
    // own cost centre and history, and through them event 4003 with two rows.
    contaEvento(QStringLiteral("4001"), QStringLiteral("622130401"), 2);
    db().runScript(QStringLiteral(
        "DELETE FROM MOV_BANCO; DELETE FROM MOVIMENTO_EXTRA; DELETE FROM RECEITA_ORC;"
        "INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_PAGAMENTO, HP_PAGAMENTO) VALUES (2, '4003', '40031');"
        "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (11, 'Outro', 2);"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
        "EMPNATUREZA, EMPCENTROCUSTO) VALUES (2, '0002', '2021-02-01', 500, 100, 1, 'O', '33903900', 11);"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR) VALUES (2, 2, 'OP13', '2021-03-11', 50);"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (1, 1000, 1, 1);"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (2, 50, 2, 1);"));
    contaEvento(QStringLiteral("4003"), QStringLiteral("211110101"), 1);
    contaEvento(QStringLiteral("4003"), QStringLiteral("622130400"), 2);
    // Both counters start at 10, as after an earlier builder, to show that the numbering continues
    // from there and doesn't start over.
    amb.ctx.ContadorSequencial = 10;
    amb.ctx.UltimoSequencialLancamento = 10;
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    EXPECT_EQ(colunas({QStringLiteral("SEQUENCIAL"), QStringLiteral("TIPOREGISTRO"), QStringLiteral("REG090"),
                       QStringLiteral("VALOR")},
                      QStringLiteral("TIPOREGISTRO = '090' OR (BRANCO2 STARTING WITH 'Pagamento ' AND BRANCO2 <> 'Pagamento')")),
              (QStringList{QStringLiteral("0000000012|100|PAG00001|000000000100000"),
                           QStringLiteral("0000000013|100|PAG00001|000000000100000"),
                           QStringLiteral("0000000014|100|PAG00001|000000000100000"),
                           QStringLiteral("0000000015|090|PAG00001|000000000300000"),
                           QStringLiteral("0000000015|100|PAG00001|000000000100000"),
                           QStringLiteral("0000000017|100|PAG00002|000000000005000"),
                           QStringLiteral("0000000018|090|PAG00002|000000000015000"),
                           QStringLiteral("0000000018|100|PAG00002|000000000005000"),
                           QStringLiteral("0000000021|100|PAG00001|000000000100000"),
                           QStringLiteral("0000000022|100|PAG00002|000000000005000")}));
}

TEST_F(PagamentoOrcamentario, TheFinancialRowsBankColumnsFollowTheAccountsTypeThenItsPlanCode)
{
    struct Caso {
        int contipo;
        const char *plano;
        const char *banco;   // COD_CONTA|BANCO|AGENCIA|CONTA_CORRENTE of the first movement's row
    };
    // Both type and plan code count for the movement's row. Type 1 with the cash code gives bank
    // 999, where the reversals of remains to pay give 000. Type 2 with 111110602 shows the real
    // account, and a code outside these groups leaves agency and account empty. Here 1211 is
    // filled up to eleven digits.
    const Caso casos[] = {{1, "111110100", "11111010000|999|9999999999|9999999999"},
                          {1, "111110602", "11111060200|000|0000000000|0000000000"},
                          {2, "1211", "12110000000|000||"},
                          {2, "111110602", "11111060200|001|12345|987650"}};
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("UPDATE CONTA SET CONTIPO = :T, CONPCASP = :P WHERE CONCOD = 1"),
                  {{QStringLiteral("T"), c.contipo}, {QStringLiteral("P"), QString::fromLatin1(c.plano)}});
        ASSERT_TRUE(executa(QStringLiteral("pg2015")));
        EXPECT_EQ(colunas({QStringLiteral("COD_CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                           QStringLiteral("CONTA_CORRENTE")},
                          QStringLiteral("SEQUENCIAL = '0000000006'")),
                  QStringList{QString::fromLatin1(c.banco)})
            << c.contipo << " " << c.plano;
        // The budget rows take the type's zeros alone.
        EXPECT_EQ(colunas({QStringLiteral("BANCO"), QStringLiteral("AGENCIA")}, QStringLiteral("SEQUENCIAL = '0000000002'")),
                  QStringList{c.contipo == 1 ? QStringLiteral("000|0000000000") : QStringLiteral("001|12345")});
    }
}

TEST_F(PagamentoOrcamentario, AnotherUnitsOrAMissingBankAccountIsAFindingAndTheRowStays)
{
    // Two different defects in one payment: account 3 exists but belongs to unit 2, and account 77
    // of movement 1 doesn't exist at all.
    db().runScript(QStringLiteral("UPDATE CONTA SET CONUNIDADEGESTORA = 2 WHERE CONCOD = 3;"
                                  "UPDATE MOV_BANCO SET MBACONTACREDITO = 77 WHERE MBACOD = 1;"));
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    EXPECT_EQ(colunas({QStringLiteral("COD_CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                       QStringLiteral("BRANCO2")},
                      QStringLiteral("BRANCO2 STARTING WITH 'Pagamento Financeiro 2'")),
              (QStringList{QStringLiteral("00000000000|000||Pagamento Financeiro 2"),
                           QStringLiteral("11111060300|001|12345|Pagamento Financeiro 2")}));
    // Account 77 is reported twice, once because its code, all zeros, isn't in the chart of
    // accounts and once because it can't be matched to the unit of the run. Account 3 is reported
    // for its unit alone.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Pagamento|Plano de Contas||Conta Inexistente|00000000000|OP12|0"),
                           QStringLiteral("Pagamentos|Contas|Conta Bancária|Conta Bancária Informada Peretence a Outra "
                                          "Unidade Gestora|3|OP12|0"),
                           QStringLiteral("Pagamentos|Contas|Conta Bancária|Conta Bancária Informada Peretence a Outra "
                                          "Unidade Gestora|77|OP12|0")}));
    limpa();
    // In a consolidated run accounts of other units are accepted, so both findings about the unit
    // disappear. The code missing from the chart of accounts is still reported.
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Pagamento|Plano de Contas||Conta Inexistente|00000000000|OP12|0")});
}

TEST_F(PagamentoOrcamentario, APaymentWithoutMovementGetsItsBudgetRowsWithAFindingEachAndNothingElse)
{
    db().exec(QStringLiteral("DELETE FROM MOV_BANCO"));
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    EXPECT_EQ(colunas({QStringLiteral("SEQUENCIAL"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"),
                       QStringLiteral("CONTA_CORRENTE")},
                      QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000002|000||"), QStringLiteral("0000000003|||"),
                           QStringLiteral("0000000003|000||")}));
    const QString achado =
        QStringLiteral("Pagamento Orçamentár||Lançamento Financeiro|Pagamento sem lançamento Financeiro||OP12|2");
    EXPECT_EQ(achados(), (QStringList{achado, achado}));
}

TEST_F(PagamentoOrcamentario, TheRetentionNeedsAPositiveSumAndTheProcurementItsEdital)
{
    struct Caso {
        double extra, receita;
        bool edital;
        const char *retencao;   // VALOR of the retention row; nullptr: none
        const char *licitacao;
    };
    // The two withheld sums are added before the test for a positive result: 50 + 20 gives 70.00,
    // 0 + 20 gives 20.00, and -20 + 20 gives zero and therefore no row. The barcode of the
    // procurement is used if a published edital exists; without one the column stays empty.
    const Caso casos[] = {{50, 20, true, "000000000007000", "LIC-BARRA"},
                          {0, 20, false, "000000000002000", ""},
                          {-20, 20, true, nullptr, "LIC-BARRA"}};
    db().runScript(QStringLiteral("UPDATE EMPENHO SET EMPLICITACAO = 5;"
                                  "INSERT INTO LICITACAO (LICCOD, LICCODIGOBARRA) VALUES (5, 'LIC-BARRA');"));
    for (const Caso &c : casos) {
        limpa();
        db().exec(QStringLiteral("DELETE FROM LICITACAOPUBLICACAOEDITAL"));
        if (c.edital)
            db().exec(QStringLiteral("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO) VALUES (1, 5)"));
        db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEVALOR = :V"), {{QStringLiteral("V"), c.extra}});
        db().exec(QStringLiteral("UPDATE RECEITA_ORC SET REOVALOR = :V"), {{QStringLiteral("V"), c.receita}});
        ASSERT_TRUE(executa(QStringLiteral("pg2015")));
        EXPECT_EQ(colunas({QStringLiteral("VALOR")}, QStringLiteral("BRANCO2 = 'Pagamento Financeiro Ret'")),
                  c.retencao ? QStringList{QString::fromLatin1(c.retencao)} : QStringList{})
            << c.extra << " " << c.receita;
        EXPECT_EQ(colunas({QStringLiteral("COD_LICITACAO")}, QStringLiteral("BRANCO2 <> 'Pagamento'")),
                  QStringList(c.retencao ? 5 : 4, QString::fromLatin1(c.licitacao)))
            << c.extra << " " << c.receita;
    }
}

TEST_F(PagamentoOrcamentario, APaymentWithoutABudgetRowLeavesItsLaterRowsWithoutKey)
{
    // Moving the control to an account that begins with 2 leaves the event with two liability rows
    // and no budget row. The later rows find their key through the budget row, so from the first
    // movement on REG090 stays empty, while the event rows themselves keep PAG00001.
    db().exec(QStringLiteral("UPDATE ECONTAS_EVENTOS_CONTAS SET CONTA = '211110102' WHERE CONTA = '622130400'"));
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    EXPECT_EQ(colunas({QStringLiteral("BRANCO2"), QStringLiteral("REG090")}),
              (QStringList{QStringLiteral("Pagamento Financeiro 1|PAG00001"), QStringLiteral("Pagamento Financeiro 1|PAG00001"),
                           QStringLiteral("Pagamento Financeiro 2|"), QStringLiteral("Pagamento Financeiro Ret|"),
                           QStringLiteral("Pagamento Financeiro 2|"), QStringLiteral("Pagamento|"),
                           QStringLiteral("Pagamento|")}));
}

TEST_F(PagamentoOrcamentario, Before2021ThePaymentsAreKeyedWithoutLotRows)
{
    exercicio(2020);
    db().exec(QStringLiteral("UPDATE PAGAMENTO SET PAGDATA = '2020-03-10'"));
    ASSERT_TRUE(executa(QStringLiteral("pg2015")));
    // The same seven entries as in 2021, less the lot. All of them, movements and variation
    // included, carry the payment's own key and period 103.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 7);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG090 = 'PAG00001' AND REG000 = '103'")), 7);
}

}

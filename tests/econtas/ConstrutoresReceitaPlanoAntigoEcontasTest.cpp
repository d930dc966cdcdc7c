// The old-plan builders of the revenue, the approved budget and the
// additional credits on a small first four-month period of 2014: one budget
// unit of managing unit 1 and one of managing unit 2, a property-tax
// forecast with its source, a bank account of the plan, and the events of
// the old plan the builders look up.
#include "LancamentosEcontasTeste.h"

namespace {

using testing_support::fixturePath;

// The property tax's items: the bank it debits and the revenue it credits.
const QString ContaBanco = QStringLiteral("111120100000000");
// Plan accounts are held here with 15 digits, while the REG100 rows show the first 11, so this one
// is expected as 41112020000 and the bank's as 11112010000.
const QString ContaReceita = QStringLiteral("411120200000000");

// Base fixture of this document's tests. The derived fixtures add deduction, budget and credit
// data on top of it, so a change to its rows or to the order in which it numbers them reaches all
// of their expectations.
struct ReceitaPlanoAntigo : LancamentosEcontasTeste {
    ReceitaPlanoAntigo() : LancamentosEcontasTeste(2014) {}

    // Next key for evento(), which uses it for the event and its item alike. GoogleTest builds a
    // new fixture object for each test, so the numbering restarts at 10 every time.
    int proximoEvento = 10;
    int proximaConta = 1;

    // Derived fixtures call this before adding anything, because their rows refer to the forecast,
    // the bank account and the payer created here. It finishes with the period and the context
    // values that the builders read.
    void SetUp() override
    {
        duasUnidades();
        // The forecast, its source and the revenues inserted by receita() share the nature
        // 111202000000, which is what ties them together. Source 001 comes out filled on the right
        // to ten digits, as 0010000000. The forecast is positive, so a revenue keeps its sign
        // unless a test changes it. The bank account's own plan account, 111120100010000, differs
        // from ContaBanco so that a row shows which of the two it used.
        db().runScript(QStringLiteral(
            "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
            "ORCORGAOUNIDADE, ORCTIPORECEITA) VALUES (1, '111202000000', 50000, '02', '01', '0201', 1);"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO) "
            "VALUES (1, '111202000000', '001');"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV, CONCONTAPLANO) "
            "VALUES (1, 1, '98765', '0', '111120100010000');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Contribuinte', 2, '52998224725');"));
        // An account absent from the plan produces a finding, so every account that the basic
        // scenarios book is registered. The last two, 191110100000000 and 291110000000000, are the
        // pair on which the revenue forecast is booked.
        for (const QString &conta : {ContaBanco, ContaReceita, QStringLiteral("111120100010000"),
                                     QStringLiteral("191110100000000"), QStringLiteral("291110000000000")})
            plano(conta);
        // The event's code, 1112020000, is the first ten digits of the revenue's nature
        // 111202000000. The item debits the bank and credits the revenue.
        evento(QStringLiteral("ARRECADACAO DA RECEITA"), QStringLiteral("1112020000"), QString(),
               QStringLiteral("1200"), QStringLiteral("12000"), ContaBanco, ContaReceita);
        // The leading 401 of the item reappears in the REG000 column, and the period it selects is
        // expected as 2014-01-01 to 2014-04-30. The dates that the helpers give to revenues and
        // annulments fall inside it.
        quadrimestre(QStringLiteral("401 Primeiro Quadrimestre"));
        ContextoEcontas &c = amb.ctx;
        c.CodigoUG = 1;
        c.CpfOrdenadorPadrao = QStringLiteral("99999999999");
        c.CpfContadorPadrao = QStringLiteral("88888888888");
        // Starting away from zero shows that the builders continue a running number instead of
        // restarting it. They don't all treat it alike: the revenue builder gives its first row
        // 10, whereas the forecast builder adds one before using it.
        c.ContadorSequencial = 10;
    }

    // This one-argument form hides the base class's function of the same name, so the base call
    // has to be qualified: an unqualified call with two arguments would not compile here.
    void quadrimestre(const QString &item) { LancamentosEcontasTeste::quadrimestre(2014, item); }

    // Takes the next account key by itself, so a derived fixture can register more accounts
    // without knowing how many its base has added.
    void plano(const QString &conta) { contaPlanoAntigo(proximaConta++, conta); }

    // An event of the old plan with one item; a null text leaves that column null.
    void evento(const QString &texto, const QString &codigo, const QString &codigo2, const QString &tce,
                const QString &historico, const QString &debito, const QString &credito)
    {
        // The same number goes into both inserts, and that is what joins the item to its event.
        // Each call creates a new event, even for a text and code that already exist.
        const int n = proximoEvento++;
        // Tests for a null QString, not an empty one: QString() stores NULL, while an empty but
        // non-null text is stored as text. The TCE code and the history code don't pass through
        // it.
        const auto ouNulo = [](const QString &t) { return t.isNull() ? QVariant() : QVariant(t); };
        db().exec(QStringLiteral("INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO, COD_CODIGO, COD_CODIGO2) "
                                 "VALUES (:N, :T, :C, :C2)"),
                  {{QStringLiteral("N"), n},
                   {QStringLiteral("T"), texto},
                   {QStringLiteral("C"), ouNulo(codigo)},
                   {QStringLiteral("C2"), ouNulo(codigo2)}});
        db().exec(QStringLiteral("INSERT INTO C_EVENTO_ITE (COD_EVENTO, COD_EVENTO_TCE, COD_HISTORICO, COD_PCONTAS_D, "
                                 "COD_PCONTAS_C) VALUES (:N, :E, :H, :D, :C)"),
                  {{QStringLiteral("N"), n},
                   {QStringLiteral("E"), tce},
                   {QStringLiteral("H"), historico},
                   {QStringLiteral("D"), ouNulo(debito)},
                   {QStringLiteral("C"), ouNulo(credito)}});
    }

    // The defaults describe a plain collection: payer 1 from SetUp and a date within the first
    // four months. A payer number without a PESSOA row is accepted too, and some tests rely on
    // that to provoke a missing payer.
    void receita(int codigo, double valor, const QString &talao = QStringLiteral("000123"), int pessoa = 1,
                 const QDate &data = QDate(2014, 3, 10))
    {
        // Organ and unit are fixed at 02 and 01, so a revenue of the other managing unit is made
        // by updating REOORGAO afterwards. The classification must stay equal to the forecast's
        // nature.
        db().exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, "
                                 "REOUNIDADE, REODATARECEITA, REOHISTORICO, REOPESSOA) "
                                 "VALUES (:C, '111202000000', :V, :T, '02', '01', :D, 'IPTU de março', :P)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("T"), talao},
                   {QStringLiteral("D"), data},
                   {QStringLiteral("P"), pessoa}});
    }

    // A bank movement of a revenue into the bank account 1.
    void deposito(int codigo, int receita, double valor, const QString &subtipo = QString())
    {
        // Document 000777 and digit 1 are expected joined as transaction 0007771, and account 1 as
        // agency 0000012345 and account 0000987650. A null subtype leaves an ordinary movement.
        // Subtype X makes the movement a deduction as well, provided that the forecast has a
        // classification account.
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECEITAORC, "
                                 "MBANUMDOCUMENTO, MBADIGITO, MBASUBTIPOLANC) VALUES (:C, :V, 1, :R, '000777', '1', :S)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("R"), receita},
                   {QStringLiteral("S"), subtipo.isNull() ? QVariant() : QVariant(subtipo)}});
    }

    // The annulment has its own date, 2014-03-20, ten days after the default revenue date, so a
    // row shows which of the two dates it took. The justification becomes the row's history
    // complement.
    void anulacao(int codigo, int receita, double valor)
    {
        db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, "
                                 "ROAJUSTIFICATIVA) VALUES (:C, :R, :V, '2014-03-20', 'Talão em dobro')"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("R"), receita}, {QStringLiteral("V"), valor}});
    }
};

// The numeric amount is multiplied by 100 before the cast so that the cents take part in the
// comparison: 1234.56 is compared as 123456. It stands beside the text VALOR because the two can
// differ in sign and, in a deduction, in amount.
const QString ColunasReceita = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, "
    "CAST(VELOTESTE * 100 AS INTEGER), TIPO_DOC_PROCESSADO, BRANCO2");
// BRANCO2 closes the list because it carries the label of the builder or pass that wrote the row,
// which tells apart rows with the same account.
const QString ColunasBanco =
    QStringLiteral("COD_CONTA, OPERACAO_CONTABIL, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2");

// --- Collection ------------------------------------------------------------------------

TEST_F(ReceitaPlanoAntigo, ACollectedRevenueCreditsTheRevenueAndDebitsTheBank)
{
    // Revenue and movement have the same amount and are linked by the revenue's key. The
    // collection yields a pair of rows, credit first, with consecutive numbers.
    receita(1, 1234.56);
    deposito(1, 1, 1234.56);
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(colunas(ColunasReceita),
              (QStringList{QStringLiteral("0000000010|1200|41112020000|C|12000|000000000123456|123456|01|"
                                          "Receita Orçamentária"),
                           QStringLiteral("0000000011|1200|11112010000|D|12000|000000000123456|123456|01|"
                                          "Receita Orçamentária")}));
    // DISTINCT over the columns that both rows must share: a single expected line proves that
    // credit and debit agree in all of them. The payer's 11-digit CPF is filled with zeros on the
    // left to 14, giving 00052998224725.
    EXPECT_EQ(colunas(QStringLiteral(
                  "DISTINCT TIPOREGISTRO, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, DATA_LANCAMENTO, COMPLEMENTO_HIS_PADRAO, "
                  "VINCULO_CONTABIL, ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_SUBFUNCAO, COD_PROGRAMA, "
                  "DESC_PROGRAMA, COD_PROJETO_ATIVIDADE, NUM_PROJETO_ATIVIDADE, COD_FONTE_RECURSO, NUM_DOCUMENTO, "
                  "DOC_CREDOR, NOME_CREDOR, MODALIDADE_EMPENHO, TIPO_DOC_FISCAL, CPF_ORDENADOR, CPF_CONTADOR, FINAL, "
                  "REG000, UG, DTINI, DTFIM")),
              (QStringList{QStringLiteral("100|1|0000000003|10032014|IPTU de março|0000000000|10|1|00|000|0000||0|000|"
                                          "0010000000|000123|00052998224725|Contribuinte|0|00|99999999999|"
                                          "88888888888|*|401|1|2014-01-01|2014-04-30")}));
    // Two rows numbered 10 and 11 leave 12, so after this builder the counter holds the next free
    // number.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 12);
    // The space at the end belongs to the stage text, and the comparison is exact.
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Receita execução da arrecadação "));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// The two sides of an event item are not treated alike. Without a debit account the row falls back
// on the plan account of the movement's bank account, 111120100010000 cut to 11112010001. Without
// a credit account the row is still written, with COD_CONTA blank, and neither case leaves a
// finding.
TEST_F(ReceitaPlanoAntigo, AnEmptyDebitAccountTakesTheBanksPlanAccountAndAnEmptyCreditStaysEmpty)
{
    db().exec(QStringLiteral("UPDATE C_EVENTO_ITE SET COD_PCONTAS_D = '', COD_PCONTAS_C = NULL"));
    receita(1, 100);
    deposito(1, 1, 100);
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("|C"), QStringLiteral("11112010001|D")}));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// The forecast's sign, not the revenue's, decides the negation. With a forecast of -3000, a
// revenue of 500 becomes -50000 cents, and filling the text with zeros up to 15 characters puts
// nine of them before the minus: 000000000-50000. VELOTESTE keeps the stored amount, here 50000.
// With a positive forecast the text keeps the revenue's own sign.
TEST_F(ReceitaPlanoAntigo, TheAmountIsNegatedUnderANegativeForecastAndKeepsItsMinusAfterTheZeros)
{
    struct Caso {
        double previsao;
        double valor;
        const char *texto;
        int velo;
    };
    for (const Caso &c : {Caso{-3000, -500, "000000000050000", -50000}, Caso{-3000, 500, "000000000-50000", 50000},
                          Caso{3000, 500, "000000000050000", 50000}}) {
        // Each case reuses revenue key 1 and reads the whole of REG100, so the previous case's
        // rows must go first. No bank movement is inserted, and the collection still writes its
        // rows.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM RECEITA_ORC"));
        db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = :P"), {{QStringLiteral("P"), c.previsao}});
        receita(1, c.valor);
        ASSERT_TRUE(executa(QStringLiteral("B100REC")));
        // The credit and the debit row carry the same amount, so DISTINCT reduces them to one
        // line. Two lines here would mean that only one side was negated.
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR, CAST(VELOTESTE * 100 AS INTEGER)")),
                  (QStringList{QStringLiteral("%1|%2").arg(QLatin1String(c.texto)).arg(c.velo)}))
            << c.previsao << " " << c.valor;
    }
}

TEST_F(ReceitaPlanoAntigo, AnAccountOutsideThePlanIsLoggedOnEveryRowAndTheRowsStay)
{
    // Removing the credited account from the plan must not stop the booking. Two revenues give
    // four rows, and the two that use the missing account give two identical findings, which are
    // not merged into one.
    db().exec(QStringLiteral("DELETE FROM PLANOCONTAS WHERE PLCCONTA = :C"), {{QStringLiteral("C"), ContaReceita}});
    receita(1, 100);
    receita(2, 200, QStringLiteral("000124"));
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
    const QString achado = QStringLiteral("Receita Orçamentária|Plano de Contas||Conta Inexistente|41112020000|41112020000|0");
    EXPECT_EQ(amb.achadosLancamento(true), (QStringList{achado, achado}));
}

TEST_F(ReceitaPlanoAntigo, AnotherUnitsRevenueOnlyWhenConsolidatedAndANatureForecastTwiceBooksItOnce)
{
    // The nature is forecast in the fund's unit too: the revenue keeps its own unit's line.
    db().runScript(QStringLiteral(
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
        "ORCORGAOUNIDADE, ORCTIPORECEITA) VALUES (2, '111202000000', -70, '03', '01', '0301', 2);"));
    // The first query has no DISTINCT on purpose: its two equal lines are the credit and the debit
    // of revenue 1. A join on the nature alone would also match the -70 forecast of unit 03 and
    // show extra rows.
    receita(1, 100);
    receita(2, 40, QStringLiteral("000900"));
    // Moves revenue 2 to the other managing unit, so it stays out of the run until the
    // consolidated flag is set.
    db().exec(QStringLiteral("UPDATE RECEITA_ORC SET REOORGAO = '03' WHERE REOCOD = 2"));
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(colunas(QStringLiteral("NUM_DOCUMENTO, ORGAO_UNIDADE_GESTORA, VALOR, ESFERA_ORCAMENTARIA, UG")),
              (QStringList{QStringLiteral("000123|0000000003|000000000010000|10|1"),
                           QStringLiteral("000123|0000000003|000000000010000|10|1")}));

    db().exec(QStringLiteral("DELETE FROM REG100"));
    // Consolidating brings in the other unit's revenue with that unit's own forecast. The forecast
    // of -70 negates 40 into 0000000000-4000, and its revenue type 2 gives budget sphere 20 where
    // type 1 gives 10. The UG column stays 1, since it follows the context and not the revenue.
    amb.ctx.controles.consolidada = true;
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, ORGAO_UNIDADE_GESTORA, VALOR, ESFERA_ORCAMENTARIA, UG")),
              (QStringList{QStringLiteral("000123|0000000003|000000000010000|10|1"),
                           QStringLiteral("000900|0000000004|0000000000-4000|20|1")}));
}

// --- Deduction -------------------------------------------------------------------------

struct DeducaoPlanoAntigo : ReceitaPlanoAntigo {
    // The deduction needs three things to meet: a movement of subtype X, a classification account
    // linked to the forecast, and an event for that account. This supplies the last two, and each
    // test adds the movements it wants.
    void SetUp() override
    {
        // Has to come first: the links below refer to forecast 1, which the base inserts.
        ReceitaPlanoAntigo::SetUp();
        // The FUNDEB deduction's event, by the forecast's classification account.
        evento(QStringLiteral("ARRECADACAO DA RECEITA"), QStringLiteral("9721010000"), QString(),
               QStringLiteral("1210"), QStringLiteral("12100"), QStringLiteral("911120000000000"), ContaBanco);
        plano(QStringLiteral("911120000000000"));
        // Both links are of type 3, but only the second has a classification, 972101000000000,
        // whose first ten digits are the event's code 9721010000. The link without one must add no
        // rows, so a movement gives a single pair.
        db().runScript(QStringLiteral(
            "INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
            "VALUES (1, 1, 3, NULL);"
            "INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
            "VALUES (1, 2, 3, '972101000000000');"));
        // Revenue 1 and its ordinary movement 1 exist in every test of this fixture, so movements
        // added by a test start at key 2.
        receita(1, 1000);
        deposito(1, 1, 1000);
    }
};

TEST_F(DeducaoPlanoAntigo, AFundebMovementIsDeductedBeforeTheCollection)
{
    deposito(2, 1, 200, QStringLiteral("X"));
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    // The deduction pass numbers its rows 10 and 11 ahead of the collection's 12 and 13. VALOR of
    // a deduction row is the movement's 200, while VELOTESTE holds the revenue's full 1000. The
    // collection is still booked at 1000, without subtracting the 200.
    EXPECT_EQ(colunas(ColunasReceita),
              (QStringList{QStringLiteral("0000000010|1210|91112000000|D|12100|000000000020000|100000|01|"
                                          "Receita Orçamentária DED"),
                           QStringLiteral("0000000011|1210|11112010000|C|12100|000000000020000|100000|01|"
                                          "Receita Orçamentária DED"),
                           QStringLiteral("0000000012|1200|41112020000|C|12000|000000000100000|100000|01|"
                                          "Receita Orçamentária"),
                           QStringLiteral("0000000013|1200|11112010000|D|12000|000000000100000|100000|01|"
                                          "Receita Orçamentária")}));
    // The deduction's revenue-account row keeps the movement's transaction.
    EXPECT_EQ(colunas(ColunasBanco, QStringLiteral("BRANCO2 = 'Receita Orçamentária DED'")),
              (QStringList{QStringLiteral("91112000000|D|000|||2|0007771|Receita Orçamentária DED"),
                           QStringLiteral("11112010000|C|001|0000012345|0000987650|2|0007771|Receita Orçamentária DED")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Receita execução da arrecadação "));
}

TEST_F(DeducaoPlanoAntigo, EachMovementIsASetAndNoClassificationAccountNone)
{
    // Movements of 200 and 50 must give two pairs and not one pair of 250.
    deposito(2, 1, 200, QStringLiteral("X"));
    deposito(3, 1, 50, QStringLiteral("X"));
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(colunas(QStringLiteral("VALOR, OPERACAO_CONTABIL"), QStringLiteral("BRANCO2 = 'Receita Orçamentária DED'")),
              (QStringList{QStringLiteral("000000000020000|D"), QStringLiteral("000000000020000|C"),
                           QStringLiteral("000000000005000|D"), QStringLiteral("000000000005000|C")}));

    db().exec(QStringLiteral("DELETE FROM REG100"));
    // Only the link without a classification remains. The X movements are still there, yet no
    // deduction row may appear.
    db().exec(QStringLiteral("DELETE FROM ORCAMENTORECEITACONTA WHERE ORCCLASSIFICACAO IS NOT NULL"));
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = 'Receita Orçamentária DED'")), 0);
    // The revenue now has three movements, one ordinary and two of subtype X, but the collection
    // still writes one pair: the extra movements don't multiply it.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2);
}

TEST_F(DeducaoPlanoAntigo, AMissingPayerLosesTheRowsOfBothPassesWithTheirFindings)
{
    deposito(2, 1, 200, QStringLiteral("X"));
    // No PESSOA row has key 77, so DOC_CREDOR has no value, and a row without it is refused.
    db().exec(QStringLiteral("UPDATE RECEITA_ORC SET REOPESSOA = 77"));
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // The deduction pass counts nothing: its findings' line stays 1.
    const QString achado = QStringLiteral("R-100|Arrecadação||Parâmetro sem valor: DOC_CREDOR|000123|1|");
    // Each pass tries two rows, and the four refused rows leave two findings.
    EXPECT_EQ(amb.achadosLancamento(true), (QStringList{achado + QLatin1Char('1'), achado + QLatin1Char('2')}));
    // Their numbers stay used.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 14);
}

// --- Bank columns ----------------------------------------------------------------------

TEST_F(ReceitaPlanoAntigo, ARevenueWithheldOnAPaymentTakesThePaymentsCreditingMovement)
{
    // Pairs the MOV_BANCO column that names the payment with the label expected in BRANCO2. One
    // case is an ordinary payment, the other a payment of carried-over commitments.
    struct Caso {
        const char *coluna;
        const char *rotulo;
    };
    for (const Caso &c : {Caso{"MBAPAGAMENTO", "Receita Orçamentária Ded Pagamento"},
                          Caso{"MBARPPAGAMENTO", "Receita Orçamentária Ded Restos a Pagar"}}) {
        // Both cases reuse revenue key 1 and movement keys 1 and 2, so all three tables are
        // emptied between them.
        db().runScript(QStringLiteral("DELETE FROM REG100; DELETE FROM RECEITA_ORC; DELETE FROM MOV_BANCO;"));
        receita(1, 80);
        const QString coluna = QString::fromLatin1(c.coluna);
        // Payment 50 is the sole link here: the movements below don't name the revenue, so they
        // can be reached only through its payment column, which must match the kind of payment in
        // the movement.
        db().exec(QStringLiteral("UPDATE RECEITA_ORC SET %1 = 50")
                      .arg(coluna == QLatin1String("MBAPAGAMENTO") ? QStringLiteral("REOPAGAMENTO")
                                                                   : QStringLiteral("REORPPAGAMENTO")));
        // The payment's debiting movement is not the one: its crediting one is.
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, %1, MBANUMDOCUMENTO, "
                                 "MBADIGITO) VALUES (1, 80, 1, 50, '111', '1')")
                      .arg(coluna));
        // The movements differ in which side holds bank account 1 and in their document. The
        // expected transaction 2222, from 222 and digit 2, shows that this one was chosen; the
        // other would give 1111.
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, %1, MBANUMDOCUMENTO, "
                                 "MBADIGITO) VALUES (2, 80, 1, 50, '222', '2')")
                      .arg(coluna));
        ASSERT_TRUE(executa(QStringLiteral("B100REC")));
        const QString rotulo = QString::fromUtf8(c.rotulo);
        // The revenue's row carries no bank data and transaction type 0. Contrast the deduction's
        // revenue-account row, which keeps type 2 and the number.
        EXPECT_EQ(colunas(ColunasBanco), (QStringList{QStringLiteral("41112020000|C|000|||0||") + rotulo,
                                                      QStringLiteral("11112010000|D|001|0000012345|0000987650|2|2222|")
                                                          + rotulo}))
            << c.coluna;
    }
}

// The account's first digits select the bank columns. 11111 gives nines in both builders, 11112
// the real bank account in both, 11113 the real one for the revenue but blanks for the annulment,
// and 21211 blanks in both. The annulment's row shows transaction type 0 and no number in every
// case, although the revenue has a movement.
TEST_F(ReceitaPlanoAntigo, TheRowsAccountDecidesItsBankColumns)
{
    struct Caso {
        const char *conta;
        const char *receita;   // the revenue builder's debit row
        const char *anulacao;  // the annulment's credit row
    };
    receita(1, 100);
    deposito(1, 1, 100);
    anulacao(1, 1, 30);
    for (const Caso &c : {Caso{"111110100000000", "999|9999999999|9999999999|2|0007771", "999|9999999999|9999999999|0|"},
                          Caso{"111120100000000", "001|0000012345|0000987650|2|0007771", "001|0000012345|0000987650|0|"},
                          Caso{"111130100000000", "001|0000012345|0000987650|2|0007771", "000|||0|"},
                          Caso{"212110100000000", "000|||0|", "000|||0|"}}) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // Changes the debit account of the single event item, which the revenue debits and the
        // annulment credits, so one update drives both rows. Most of these accounts are not in the
        // plan; that leaves findings but keeps the rows.
        db().exec(QStringLiteral("UPDATE C_EVENTO_ITE SET COD_PCONTAS_D = :C"), {{QStringLiteral("C"), QString::fromLatin1(c.conta)}});
        ASSERT_TRUE(executa(QStringLiteral("B100REC")));
        ASSERT_TRUE(executa(QStringLiteral("B100aREC")));
        // The filter needs the exported 11-digit form. It leaves out the rows of the revenue
        // account, so one row per builder remains, in the order of the two runs above.
        const QString conta = QString::fromLatin1(c.conta).left(11);
        EXPECT_EQ(colunas(QStringLiteral("BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO"),
                          QStringLiteral("COD_CONTA = '%1'").arg(conta)),
                  (QStringList{QString::fromLatin1(c.receita), QString::fromLatin1(c.anulacao)}))
            << c.conta;
    }
}

// --- Annulment -------------------------------------------------------------------------

TEST_F(ReceitaPlanoAntigo, AnAnnulmentDebitsTheCreditedAccountAndCreditsTheDebitedOne)
{
    // The ticket differs from the default so that NUM_DOCUMENTO proves that the annulment takes
    // its document from the annulled revenue.
    receita(1, 500, QStringLiteral("000555"));
    deposito(1, 1, 500);
    anulacao(1, 1, 100);
    // An item without its credit account is not taken.
    evento(QStringLiteral("ARRECADACAO DA RECEITA"), QStringLiteral("1112020000"), QString(), QStringLiteral("1201"),
           QStringLiteral("12001"), ContaBanco, QString());
    // The collection is not run first: the annulment finds the accounts through the event and
    // doesn't need the revenue's rows in REG100.
    ASSERT_TRUE(executa(QStringLiteral("B100aREC")));
    // The pair mirrors the event: the revenue account is debited and then the bank credited, for
    // the 100 annulled out of 500. Date and history come from the annulment, and document type 02
    // sets these rows apart from the collection's 01. Item 1201, which lacks its credit account,
    // adds nothing.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, "
                                     "CAST(VELOTESTE * 100 AS INTEGER), DATA_LANCAMENTO, COMPLEMENTO_HIS_PADRAO, "
                                     "NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2")),
              (QStringList{QStringLiteral("0000000010|1200|41112020000|D|000000000010000|10000|20032014|Talão em dobro|"
                                          "000555|02|0||Anulação Receita Orçamentária"),
                           QStringLiteral("0000000011|1200|11112010000|C|000000000010000|10000|20032014|Talão em dobro|"
                                          "000555|02|0||Anulação Receita Orçamentária")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Anulação Receita execução da arrecadação "));
}

TEST_F(ReceitaPlanoAntigo, ABlankPayerIsTheEntityInTheRevenueAndAMissingOneEmptyInTheAnnulment)
{
    db().runScript(QStringLiteral(
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (2, 'Sem documento', 1, ' ');"));
    // Revenue 1 has a payer whose document is blank, revenue 2 a payer that doesn't exist. The
    // revenue builder replaces the first with the entity's own document and name but can't book
    // the second. The annulment accepts the second and leaves both columns empty.
    receita(1, 100, QStringLiteral("000001"), 2);
    receita(2, 100, QStringLiteral("000002"), 77);
    anulacao(1, 2, 40);
    ASSERT_TRUE(executa(QStringLiteral("B100REC")));
    ASSERT_TRUE(executa(QStringLiteral("B100aREC")));
    // The line that is absent matters as much as those listed: there is no 000002 with type 01,
    // because that collection was refused, while its annulment with type 02 is kept.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR")),
              (QStringList{QStringLiteral("000001|01|05105127000109|PREFEITURA MUNICIPAL DE BELÉM"),
                           QStringLiteral("000002|02||")}));
    // The collection of the revenue whose payer is missing loses its rows.
    EXPECT_EQ(amb.achadosLancamento(true),
              (QStringList{QStringLiteral("R-100|Arrecadação||Parâmetro sem valor: DOC_CREDOR|000002|2|3")}));
}

// --- Approved budget -------------------------------------------------------------------

struct OrcamentoPlanoAntigo : ReceitaPlanoAntigo {
    // Adds to the base the appropriations and the event for the fixed expenditure. The base's
    // forecast of 50000 stays in place and is the one that the revenue budget builder books by
    // default.
    void SetUp() override
    {
        ReceitaPlanoAntigo::SetUp();
        // Appropriation 100 is the one meant to be booked. Numbers 101 and 102, with values 0 and
        // -5, are there to be skipped. Source 01 is expected as 0100000000, again filled on the
        // right.
        db().runScript(QStringLiteral(
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('X1', 'Manutenção');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTELEMENTO, DOTVALOR, DOTTIPOCREDITO) "
            "VALUES (100, '02', '01', '10', '122', '0001', '2', '001', 'X1', '33903900', 10000, 1);"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTELEMENTO, DOTVALOR, DOTTIPOCREDITO) "
            "VALUES (101, '02', '01', '04', '122', '0001', '2', '001', 'X1', '33903000', 0, 1);"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTELEMENTO, DOTVALOR, DOTTIPOCREDITO) "
            "VALUES (102, '02', '01', '04', '122', '0001', '2', '001', 'X1', '33903000', -5, 1);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '01');"));
        evento(QStringLiteral("DESPESA FIXADA"), QStringLiteral("300000"), QString(), QStringLiteral("1002"),
               QStringLiteral("11001"), QStringLiteral("192110100000000"), QStringLiteral("292110100000000"));
        plano(QStringLiteral("192110100000000"));
        plano(QStringLiteral("292110100000000"));
    }
};

TEST_F(OrcamentoPlanoAntigo, AnAppropriationIsCreditedThenDebitedOnTheFirstOfJanuary)
{
    ASSERT_TRUE(executa(QStringLiteral("B100ORC")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO")),
              (QStringList{QStringLiteral("0000000010|1002|29211010000|C|11001"),
                           QStringLiteral("0000000011|1002|19211010000|D|11001")}));
    // The date is the first day of the year, since the appropriation has none of its own. There is
    // no creditor, so the document is fourteen zeros and the name is empty. The value 10000
    // appears in VALOR in cents and in VELOTESTE as it is.
    EXPECT_EQ(colunas(QStringLiteral(
                  "DISTINCT DATA_LANCAMENTO, COMPLEMENTO_HIS_PADRAO, VALOR, CAST(VELOTESTE AS INTEGER), "
                  "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_SUBFUNCAO, COD_PROGRAMA, DESC_PROGRAMA, "
                  "COD_PROJETO_ATIVIDADE, NUM_PROJETO_ATIVIDADE, DESC_PROJETO_ATIVIDADE, COD_FONTE_RECURSO, "
                  "NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, MODALIDADE_EMPENHO, TIPO_DOC_FISCAL, "
                  "BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2")),
              (QStringList{QStringLiteral("01012014|Pelo registro da despesa fixada aprovada pela Lei Orçamentária "
                                          "Anual|000000001000000|10000|20|1|10|122|0001|Gestão|2|001|Manutenção|"
                                          "0100000000||00|00000000000000||0|00|000|||0||Orçamento da Despesa")}));
    // Starting at 10, one pair leaves 12: the skipped appropriations use up no numbers.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 12);
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Orçamento Despesa"));
}

TEST_F(OrcamentoPlanoAntigo, AForecastIsDebitedAndCreditedOnTwoFixedAccountsByItsAbsoluteValue)
{
    // Three forecasts cover the signs: -1000 and 250 are booked, 0 is not. Nature 172101000000 has
    // no source row, so its COD_FONTE_RECURSO is all zeros and it is booked all the same.
    db().runScript(QStringLiteral(
        "UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -1000;"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
        "ORCORGAOUNIDADE, ORCTIPORECEITA) VALUES (2, '172101000000', 0, '02', '01', '0201', 2);"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
        "ORCORGAOUNIDADE, ORCTIPORECEITA) VALUES (3, '172101000000', 250, '02', '01', '0201', 2);"));
    // This builder increments before numbering: from 40 the first row is 41, and after four rows
    // the counter is 44, the last number used and not the next free one.
    amb.ctx.ContadorSequencial = 40;
    ASSERT_TRUE(executa(QStringLiteral("B100orec")));
    // VALOR holds the absolute value while VELOTESTE keeps the minus of -1000. The debit comes
    // before the credit here, the reverse of the appropriation's order.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_HISTORICO_PADRAO, COD_CONTA, OPERACAO_CONTABIL, VALOR, "
                                     "CAST(VELOTESTE AS INTEGER), ESFERA_ORCAMENTARIA, COD_FONTE_RECURSO")),
              (QStringList{QStringLiteral("0000000041|1001|11000|19111010000|D|000000000100000|-1000|10|0010000000"),
                           QStringLiteral("0000000042|1001|11000|29111000000|C|000000000100000|-1000|10|0010000000"),
                           QStringLiteral("0000000043|1001|11000|19111010000|D|000000000025000|250|20|0000000000"),
                           QStringLiteral("0000000044|1001|11000|29111000000|C|000000000025000|250|20|0000000000")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 44);
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT DATA_LANCAMENTO, COMPLEMENTO_HIS_PADRAO, COD_FUNCAO, NUM_DOCUMENTO, "
                                     "DOC_CREDOR, BRANCO2")),
              (QStringList{QStringLiteral("01012014|Pelo registro da receita orçada aprovada pela Lei Orçamentária "
                                          "Anual|00||00000000000000|Orçamento da Receita")}));
}

// A refused insert has a different effect on each side. Losing the debit row lets the run go on
// and report success with only the credit stored. Losing the credit row makes it report failure,
// with the debit already stored and left in place.
TEST_F(OrcamentoPlanoAntigo, ARefusedForecastDebitIsDroppedAndARefusedCreditEndsTheRun)
{
    struct Caso {
        const char *recusada;
        bool termina;
        QStringList contas;
    };
    for (const Caso &c : {Caso{"19111010000", false, {QStringLiteral("29111000000")}},
                          Caso{"29111000000", true, {QStringLiteral("19111010000")}}}) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // A check constraint on COD_CONTA makes the database itself refuse the rows of one chosen
        // account, so the builder meets a real insert failure.
        db().exec(QStringLiteral("ALTER TABLE REG100 ADD CONSTRAINT CK_RECUSA CHECK (COD_CONTA <> '%1')")
                      .arg(QLatin1String(c.recusada)));
        EXPECT_EQ(executa(QStringLiteral("B100orec")), !c.termina) << c.recusada;
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA")), c.contas) << c.recusada;
        // The next case creates a constraint of the same name, so this one has to go. The checks
        // above are EXPECT and not ASSERT, so a failed one still reaches this line.
        db().exec(QStringLiteral("ALTER TABLE REG100 DROP CONSTRAINT CK_RECUSA"));
    }
}

// Outside period 401 both builders succeed without doing anything: they write no rows and leave
// the counter at 10.
TEST_F(OrcamentoPlanoAntigo, OnlyTheFirstFourMonthPeriodBooksTheBudget)
{
    quadrimestre(QStringLiteral("402 Segundo Quadrimestre"));
    ASSERT_TRUE(executa(QStringLiteral("B100ORC")));
    ASSERT_TRUE(executa(QStringLiteral("B100orec")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    EXPECT_EQ(amb.ctx.ContadorSequencial, 10);
}

// --- Additional credits ----------------------------------------------------------------

struct CreditoPlanoAntigo : OrcamentoPlanoAntigo {
    // Events are registered for some combinations of credit kind and key and left out for others,
    // because the tests need both a key that finds its event and one that doesn't.
    void SetUp() override
    {
        OrcamentoPlanoAntigo::SetUp();
        for (const char *chave : {"ADICIONAR - SUPL - NORM", "ADICIONAR - SUPL - EXC", "ANULAR"})
            evento(QStringLiteral("CREDITOS SUPLEMENTARES"), QString::fromLatin1(chave), QStringLiteral("300000"),
                   QStringLiteral("2001"), QStringLiteral("20001"), QStringLiteral("192130100000000"),
                   QStringLiteral("292130100000000"));
        // The special credit has an event for its annulling key alone, so a detail that adds to a
        // special credit gives no rows.
        for (const char *chave : {"ANULAR"})
            evento(QStringLiteral("CREDITOS ESPECIAIS"), QString::fromLatin1(chave), QStringLiteral("300000"),
                   QStringLiteral("2003"), QStringLiteral("20003"), QStringLiteral("192130300000000"),
                   QStringLiteral("292130300000000"));
        // The extraordinary credit has an event for excess of revenue but none for funding by
        // annulment.
        evento(QStringLiteral("CREDITOS EXTRAORDINARIOS"), QStringLiteral("ADICIONAR - EXTR - EXC"),
               QStringLiteral("300000"), QStringLiteral("2002"), QStringLiteral("20002"),
               QStringLiteral("192130200000000"), QStringLiteral("292130200000000"));
        // Only the supplementary event's accounts enter the plan, which is enough for the tests
        // that check for findings.
        plano(QStringLiteral("192130100000000"));
        plano(QStringLiteral("292130100000000"));
        db().runScript(QStringLiteral("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO) VALUES (1, '2014-03-15');"));
    }

    // The funding amounts decide the key: an annulment or an excess above zero. The other two
    // funding columns are fixed at zero, so a detail of an adding kind with both at zero has no
    // funding at all.
    void detalhe(int codigo, const QString &tipo, double valor, double anulacao, double excesso = 0,
                 int credito = 1, int dotacao = 100)
    {
        db().exec(QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, "
                                 "CADTIPO, CADVALOR, CADANULACAO, CADCREDITO, CADSUPERAVIT, CADEXCESSO) "
                                 "VALUES (:C, :CR, :D, :T, :V, :A, 0, 0, :E)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("CR"), credito},
                   {QStringLiteral("D"), dotacao},
                   {QStringLiteral("T"), tipo},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("A"), anulacao},
                   {QStringLiteral("E"), excesso}});
    }
};

TEST_F(CreditoPlanoAntigo, ASupplementaryDetailIsBookedByItsKindKeyAndElement)
{
    detalhe(1, QStringLiteral("S"), 5000, 5000);
    // Here the numbering differs from both budget builders: from 100 the rows are 101 and 102, and
    // the counter ends at 103, so it moves before the first row and again after the last.
    amb.ctx.ContadorSequencial = 100;
    // The signature is valid for March, and the decree's date, 2014-03-15, falls within it. The
    // rows therefore take this CPF as the authorizing officer instead of the default, while the
    // accountant stays the default one.
    assinatura(QStringLiteral("1"), QStringLiteral("33333333333"), QStringLiteral("01032014"), QStringLiteral("31032014"));
    ASSERT_TRUE(executa(QStringLiteral("B100AC")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_HISTORICO_PADRAO, COD_CONTA, OPERACAO_CONTABIL")),
              (QStringList{QStringLiteral("0000000101|2001|20001|29213010000|C"),
                           QStringLiteral("0000000102|2001|20001|19213010000|D")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 103);
    // The posting date is the decree's, not the first of January as in the approved budget.
    // Function 10 and source 01 come from appropriation 100, to which the detail refers.
    EXPECT_EQ(colunas(QStringLiteral(
                  "DISTINCT DATA_LANCAMENTO, VALOR, CAST(VELOTESTE AS INTEGER), COMPLEMENTO_HIS_PADRAO, "
                  "ESFERA_ORCAMENTARIA, COD_FUNCAO, COD_FONTE_RECURSO, NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, "
                  "NUM_DECRETO_PORTARIA, DATA_DECRETO_PORTARIA, CPF_ORDENADOR, CPF_CONTADOR, BRANCO2")),
              (QStringList{QStringLiteral("15032014|000000000500000|5000|CREDITOS SUPLEMENTARES|20|10|0100000000||00|"
                                          "00000000000000||00000000|33333333333|88888888888|Abertura de Crádito")}));
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Abertura de Crédito"));
}

TEST_F(CreditoPlanoAntigo, TheKindAndKeyOfEachDetail)
{
    struct Caso {
        std::vector<std::tuple<const char *, double, double>> detalhes;   // kind, annulment, excess
        QStringList eventos;                                              // COD_EVENTO of each row
    };
    // In the second case the details sort as X, S, A, so the annulling one takes the special kind
    // and event 2003; in the first, S leads and gives 2001. The annulling details have no funding
    // and are booked all the same. Each booked detail gives two rows, hence the repeated codes.
    const std::vector<Caso> casos = {
        // An annulling detail takes the kind of its credit's first detail in descending order.
        {{{"S", 100, 0}, {"A", 0, 0}}, {QStringLiteral("2001"), QStringLiteral("2001"), QStringLiteral("2001"),
                                        QStringLiteral("2001")}},
        // (the special detail's own key has no event here)
        {{{"S", 100, 0}, {"X", 100, 0}, {"A", 0, 0}},
         {QStringLiteral("2001"), QStringLiteral("2001"), QStringLiteral("2003"), QStringLiteral("2003")}},
        // Annulment before excess.
        {{{"S", 100, 100}}, {QStringLiteral("2001"), QStringLiteral("2001")}},
        {{{"S", 0, 100}}, {QStringLiteral("2001"), QStringLiteral("2001")}},
        // An extraordinary credit by excess of revenue has its own key.
        {{{"E", 0, 100}}, {QStringLiteral("2002"), QStringLiteral("2002")}},
        // A key without its event gives no row.
        {{{"E", 100, 0}}, {}},
    };
    for (const Caso &c : casos) {
        db().runScript(QStringLiteral("DELETE FROM REG100; DELETE FROM CREDITOADICIONALDETALHE;"));
        int n = 0;
        // Details are numbered from 1 in the order listed, each with a value of 100, and all
        // belong to credit 1.
        for (const auto &[tipo, anulado, excesso] : c.detalhes)
            detalhe(++n, QString::fromLatin1(tipo), 100, anulado, excesso);
        // Success is required even in the last case: a key without its event is passed over
        // silently and doesn't fail the run.
        ASSERT_TRUE(executa(QStringLiteral("B100AC")));
        EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO")), c.eventos) << std::get<0>(c.detalhes.front()) << c.detalhes.size();
    }
}

TEST_F(CreditoPlanoAntigo, ADetailWithoutFundingEndsTheRunWithTheErrorBox)
{
    detalhe(1, QStringLiteral("S"), 100, 100);
    // An adding detail with neither annulment nor excess. The first detail is funded, so the run
    // fails midway and not before it has written anything.
    detalhe(2, QStringLiteral("S"), 100, 0);
    EXPECT_FALSE(executa(QStringLiteral("B100AC")));
    // ASSERT is needed because the next line takes the last text, which an empty list doesn't
    // have.
    ASSERT_FALSE(amb.prompt.texts().isEmpty());
    const QString caixa = amb.prompt.texts().last();
    EXPECT_TRUE(caixa.contains(QStringLiteral("Crédito adicional 1, detalhe 2"))) << caixa.toStdString();
    // The rows before it stay.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2);
}


// --- The builders one after the other ------------------------------------------------

TEST_F(CreditoPlanoAntigo, TheFirstFourMonthPeriodsBudgetCreditRevenueAndAnnulmentEveryColumn)
{
    detalhe(1, QStringLiteral("S"), 5000, 5000);
    receita(1, 1234.56);
    deposito(1, 1, 1234.56);
    anulacao(1, 1, 100);
    assinatura(QStringLiteral("1"), QStringLiteral("33333333333"), QStringLiteral("01032014"), QStringLiteral("31032014"));
    // The order matters, since each builder goes on from the counter the previous one left. The
    // appropriation takes 10 and 11 and leaves 12, the forecast takes 13 and 14 and leaves 14, the
    // credit takes 15 and 16 and leaves 17, the revenue takes 17 and 18, and the annulment 19 and
    // 20. Number 12 is thus never used, and the end value is 21.
    for (const char *botao : {"B100ORC", "B100orec", "B100AC", "B100REC", "B100aREC"})
        ASSERT_TRUE(executa(QString::fromLatin1(botao))) << botao;
    // Compares the complete rows with a stored text, so a change to any column, even one that no
    // other test reads, shows up here and needs the fixture file to be updated with it.
    EXPECT_EQ(linhasCompletas(),
              testing_support::readAll(fixturePath(QStringLiteral("econtas/plano_antigo_receita_orcamento_2014_401.txt"))));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 21);
    // The accounts booked by the five builders were all registered by the chained SetUp calls, so
    // a finding here points to a missing account or an empty parameter.
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

}

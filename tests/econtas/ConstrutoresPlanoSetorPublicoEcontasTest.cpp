// The builders of the layout on the public-sector plan before 2015 on a
// small March of 2014 in the first four-month period: one budget unit of
// managing unit 1, a receipt of 100.00 into a bank account whose nature's
// court code the referential ties to an event of the registry, and an
// appropriation with a commitment, its liquidation and its payment.
#include "LancamentosEcontasTeste.h"

namespace {

// Reads the literal as UTF-8, so an accented letter reaches a comparison as one character. The
// fromLatin1 used elsewhere for plain ASCII codes would split it into two.
QString texto(const char *t) { return QString::fromUtf8(t); }

// Holds what the revenue and the expense fixtures share: the unit, creditor 1, bank account 1 and
// the period. Both derived SetUp methods call this one first, because their own rows name unit
// 02/01, person 1 and account 1.
struct Pcasp : LancamentosEcontasTeste {
    Pcasp() : LancamentosEcontasTeste(2014) {}

    void SetUp() override
    {
        // Managing unit 1 comes first, since the budget unit's link and the bank account inserted
        // below carry its code.
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // The expected strings are built from these pieces: agency 1234 with digit 5 reads 12345,
        // account 98765 with digit 0 reads 987650, bank 1 reads 001, and the first eleven
        // characters of CONPCASP give account 11111020001. The court's organ code 3 comes back as
        // 0000000003, and the eleven-digit CPF is filled with zeros to fourteen. A change here
        // therefore changes expectations throughout the tests.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', 1, '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Contribuinte', 2, '52998224725');"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP, CONUNIDADEGESTORA) "
            "VALUES (1, 2, 1, '98765', '0', '111110200010001', 1);"));
        marco(2014, QStringLiteral("01012014"), QStringLiteral("31122014"));
        // The rows are expected to carry 401 in REG000, the code at the head of this text.
        amb.ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    }

    // A free counter: the next row takes n.
    void contador(int n)
    {
        // Both members are set together so that the last number used stays one behind the counter.
        // How a builder starts from n differs: commitments, deductions and payments give n to
        // their first row, the expense budget steps once before it (40 gives 41), and the
        // collection steps several times.
        amb.ctx.ContadorSequencial = n;
        amb.ctx.UltimoSequencialLancamento = n - 1;
    }
};

// --- Revenue ------------------------------------------------------------------------------

struct ReceitaPcasp : Pcasp {
    // The receipt needs the budget unit, the person and the bank account of the base, so the
    // base's SetUp runs before these inserts.
    void SetUp() override
    {
        Pcasp::SetUp();
        // The court code 111250010 is what ties the receipt to an event's identifier. The forecast
        // is positive on purpose, as a negative one turns the sign of a deduction. Resource R1 has
        // type 2, which decides the history under event 1204, and the movement's document 000123
        // with digit 4 becomes transaction 0001234. No event is inserted here, so a test that
        // wants rows must add one.
        db().runScript(QStringLiteral(
            "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATCOD_TCMPA, NATPCASP) "
            "VALUES ('11125001', 'IPTU', '111250010', '41121010000');"
            "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, ORCTIPORECEITA) "
            "VALUES (1, '11125001', 5000, '02', '01', 1);"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PRENATUREZARECEITA, PREFONTERECURSO) "
            "VALUES (1, 1, '11125001', '1001');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONTIPORECURSOTCMPA) VALUES ('R1', 'Próprios', 2);"
            "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, "
            "REODATARECEITA, REOHISTORICO, REOPESSOA) "
            "VALUES (1, '11125001', 100, 'T1', '02', '01', '2014-03-10', 'IPTU de março', 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECEITAORC, MBANUMDOCUMENTO, MBADIGITO, "
            "MBARECURSO) VALUES (1, 100, 1, 1, '000123', '4', 'R1');"));
    }

    // The registry's event codigo under the court event tcmpa, tied to the
    // revenue code, with its account rows (account, LANCAMENTO).
    void evento(int codigo, const QString &identificador, const QString &tcmpa,
                const std::vector<std::pair<const char *, int>> &contas)
    {
        // The same codigo goes into the event, the referential and the account rows; that shared
        // number is what joins an identifier to its accounts. EVENTO is bound as text in the two
        // event tables, while CODIGO is bound as an integer.
        db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES (:E, :T, 'Evento')"),
                  {{QStringLiteral("E"), QString::number(codigo)}, {QStringLiteral("T"), tcmpa}});
        // For a receipt the identifier equals the nature's court code. For a deduction it is
        // shorter than the budget line's classification: 1722010100 is the first ten characters of
        // 172201010099.
        db().exec(QStringLiteral("INSERT INTO ECONTAS_REFERENCIAL (CODIGO, OPERACAO, DESCRICAO, IDENTIFICADOR) "
                                 "VALUES (:C, 1, 'Receita', :I)"),
                  {{QStringLiteral("C"), codigo}, {QStringLiteral("I"), identificador}});
        // LANCAMENTO 1 comes out as a debit and 2 as a credit. The expected rows show the credit
        // booked before the debits even where the debit stands first in this list.
        for (const auto &[conta, lancamento] : contas)
            db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
                                     "VALUES (:E, :C, :L, :T)"),
                      {{QStringLiteral("E"), QString::number(codigo)},
                       {QStringLiteral("C"), QString::fromLatin1(conta)},
                       {QStringLiteral("L"), lancamento},
                       {QStringLiteral("T"), tcmpa}});
    }

    // The receipt's collection event: a credit on its nature, a debit.
    void arrecadacao(const QString &tcmpa = QStringLiteral("1200"))
    {
        // The list gives the debit first, yet the tests expect the credit on 41121010000 right
        // after the bank row and the debit on 11211010100 last.
        evento(2268, QStringLiteral("111250010"), tcmpa, {{"11211010100", 1}, {"41121010000", 2}});
    }

    // A FUNDEB movement of 20.00 of a receipt, deducted under a type-3
    // account row of the budget line whose classification the referential
    // ties to a 1202 event.
    void deducao(int movimento = 9, int receita = 1)
    {
        db().exec(QStringLiteral("UPDATE OR INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, "
                                 "ORCCLASSIFICACAO) VALUES (1, 1, 3, '172201010099') MATCHING (ORCORCAMENTORECEITA)"));
        // The movement has no document number. The transaction 0001234 expected on a deduction's
        // bank row thus comes from the receipt's own movement 1, and the 20.00 from this one. The
        // default 9 and the 10 used in a test stay clear of that movement's code.
        db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECEITAORC, MBASUBTIPOLANC) "
                                 "VALUES (:M, 20, 1, :R, 'X')"),
                  {{QStringLiteral("M"), movimento}, {QStringLiteral("R"), receita}});
    }

    void eventoDeducao()
    {
        // One credit and two debits let a test see where the bank row goes: between the credit and
        // the first debit, and once, although there are two debits.
        evento(2270, QStringLiteral("1722010100"), QStringLiteral("1202"),
               {{"62110000000", 2}, {"35224000000", 1}, {"62131010000", 1}});
    }

    void segundaReceita()
    {
        // This receipt gets no bank movement of its own. In the test that uses it, the deduction's
        // movement is the one tied to it.
        db().runScript(QStringLiteral(
            "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOVALOR, REOTALAO, REOORGAO, REOUNIDADE, "
            "REODATARECEITA, REOPESSOA) VALUES (2, '11125001', 30, 'T2', '02', '01', '2014-03-12', 1);"));
    }
};

// The order matters to the callers: BRANCO2 and LANCAMENTO stand last so that a test can append
// both as one suffix, its label and ordinal, to the expected rows.
const QString ColunasReceita = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, BANCO, AGENCIA, "
    "CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2, LANCAMENTO");

// Traced from a counter of 0: the receipt takes 1, the bank row 2 and 3, the credit 4 and 5, the
// debit 6 and 7. A row carries the second of its two numbers, hence 3, 5 and 7. The bank row goes
// to the opposite side of the credit on the nature and is the one that shows a transaction, type 2
// with number 0001234.
TEST_F(ReceitaPcasp, AReceiptDebitsTheBankOnItsFirstRowsEventThenBooksEachRowOfItsEvent)
{
    arrecadacao();
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    const QString rotulo = QStringLiteral("|Receita Orçamentária ARREC|1");
    // Per receipt the counter rises once, per row once more and per row inserted again.
    EXPECT_EQ(colunas(ColunasReceita),
              (QStringList{QStringLiteral("0000000003|1200|11111020001|D|12000|000000000010000|001|12345|987650|2|0001234")
                               + rotulo,
                           QStringLiteral("0000000005|1200|41121010000|C|12000|000000000010000|001|12345|987650|0|")
                               + rotulo,
                           QStringLiteral("0000000007|1200|11211010100|D|12000|000000000010000|001|12345|987650|0|")
                               + rotulo}));
    // The collection leaves the counter on the last number it used. The commitments, the expense
    // budget and the payments leave it one past their last row, so a builder run after the
    // collection starts from a different footing.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 7);
    // DISTINCT folds the three rows into one, so a single expected line proves that they agree in
    // these columns. The source 1001 is filled on the right to 1001000000, and VELOTESTE is
    // multiplied and cast so that 100.00 compares as the whole number 10000.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, "
                                     "COD_FONTE_RECURSO, CLASS_REC_DESP, CPF_ORDENADOR, CPF_CONTADOR, REG000, "
                                     "CAST(VELOTESTE * 100 AS INTEGER), REG090")),
              (QStringList{QStringLiteral("T1|01|00052998224725|Contribuinte|1001000000|111250010|11111111111|"
                                          "88888888888|401|10000|")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO <> '100'")), 0);
    // The trailing blank belongs to the step's text; the comparison fails without it.
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral("100 Receita execução da arrecadação "));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReceitaPcasp, AReceiptTiedToAPaymentKeepsOnlyItsRowsOnGroupSix)
{
    // Without the movement the receipt has no bank account, which is why the kept row shows bank
    // 000 and an empty agency. REOPAGAMENTO is what brings the restriction to group six into play.
    db().runScript(QStringLiteral("DELETE FROM MOV_BANCO; UPDATE RECEITA_ORC SET REOPAGAMENTO = 50;"));
    // One account of group one and one of group six: the debit on 11211010100 must drop out and
    // the credit on 62110000000 stay. Court event 1201 brings history 12002.
    evento(2268, QStringLiteral("111250010"), QStringLiteral("1201"), {{"11211010100", 1}, {"62110000000", 2}});
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    // The bank row and the debit are built (their numbers' first step taken) but not inserted.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, BANCO, AGENCIA")),
              QStringList{QStringLiteral("0000000004|62110000000|C|12002|000|")});
    // A row left out still takes its first step: receipt 1, bank row 2, credit 3 and 4, debit 5.
    // The kept credit therefore has number 4 while the counter ends on 5.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
}

TEST_F(ReceitaPcasp, AClassificationBudgetedInTwoUnitsGivesTheReceiptOnceOnItsOwnUnitsLine)
{
    // This second line shares the classification but belongs to organ 03, with another type and a
    // negative forecast. A join by classification alone would find two lines for the one receipt.
    db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAO, ORCUNIDADE, "
                             "ORCTIPORECEITA) VALUES (2, '11125001', -800, '03', '01', 2)"));
    arrecadacao();
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR, ESFERA_ORCAMENTARIA, LANCAMENTO")),
              QStringList{QStringLiteral("000000000010000|10|1")});
    // DISTINCT above would hide a receipt booked twice with equal values. The count catches it:
    // three rows, not six.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 3);
}

TEST_F(ReceitaPcasp, ACodeWithoutEventRowsGivesNoRowAndAMissingOfficerIsLoggedForEveryRowBuilt)
{
    // The first run has a receipt but no event for its code, and this passes without a finding. It
    // writes no row, so the second run can share the database without a cleanup between them.
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();

    // REG010 supplies the officer for the date of the entry. The event is added as well, because
    // without built rows there would be nothing to log for.
    db().exec(QStringLiteral("DELETE FROM REG010"));
    arrecadacao();
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    const QString achado =
        QStringLiteral("Rec Dedução|Ordenador|Data de Gestão|Não existe ordenador para data do lançamento|10032014|1");
    // The bank row, the credit and the debit each log the same text, so the lookup's failure is
    // reported per row and not once per receipt. The text names the deduction although these are
    // collection rows.
    EXPECT_EQ(achados(), (QStringList{achado, achado, achado}));
    // The rows are written in spite of the finding, with the officer left empty. The accountant
    // stays 88888888888 with REG010 emptied, so here that number does not depend on the table.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR, CPF_CONTADOR")), QStringList{QStringLiteral("|88888888888")});
}

// The history of a collection row by its court event and, for 1204, by the
// resource type of the bank movement's resource.
struct CasoHistorico {
    const char *evento;
    const char *recurso;   // MBARECURSO
    int tipo;              // its FONTIPORECURSOTCMPA, 0 for none
    // The five-digit code expected on the bank row and on the event's rows alike.
    const char *historico;
};

// Joins the receipt's fixture with the case parameter, so that SetUp builds a fresh receipt before
// a case changes its resource.
struct HistoricoArrecadacao : ReceitaPcasp, ::testing::WithParamInterface<CasoHistorico> {};

TEST_P(HistoricoArrecadacao, TheCourtEventAndTheResourceTypeChooseTheHistory)
{
    const CasoHistorico caso = GetParam();
    // Type 0 in a case is bound as a null, not as the number 0, to stand for a resource whose type
    // was left blank.
    db().exec(QStringLiteral("UPDATE FONTERECURSO SET FONTIPORECURSOTCMPA = :T"),
              {{QStringLiteral("T"), caso.tipo == 0 ? QVariant() : QVariant(caso.tipo)}});
    // A null pointer becomes a null resource on the movement. R9 in a case is a code with no
    // FONTERECURSO row in this fixture, so its type cannot be found.
    db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBARECURSO = :R"),
              {{QStringLiteral("R"), caso.recurso ? QVariant(QString::fromLatin1(caso.recurso)) : QVariant()}});
    arrecadacao(QString::fromLatin1(caso.evento));
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    // One distinct pair means that the bank row and the event's rows share both event and history;
    // a history set on only some of them would give a second line.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO, COD_HISTORICO_PADRAO")),
              QStringList{QStringLiteral("%1|%2").arg(QString::fromLatin1(caso.evento), QString::fromLatin1(caso.historico))});
}

// Under 1204, type 1 gives 12006 and type 2 gives 12005. The fallback 12007 is reached by four
// routes: another type, a null type, a movement without a resource, and a resource code that is
// not registered.
INSTANTIATE_TEST_SUITE_P(Eventos, HistoricoArrecadacao,
                         ::testing::Values(CasoHistorico{"1200", "R1", 2, "12000"}, CasoHistorico{"1201", "R1", 2, "12002"},
                                           CasoHistorico{"1204", "R1", 1, "12006"}, CasoHistorico{"1204", "R1", 2, "12005"},
                                           CasoHistorico{"1204", "R1", 3, "12007"}, CasoHistorico{"1204", "R1", 0, "12007"},
                                           CasoHistorico{"1204", nullptr, 2, "12007"},
                                           CasoHistorico{"1204", "R9", 2, "12007"}));

TEST_F(ReceitaPcasp, ADeductionCreditsTheBankInFrontOfItsFirstDebitOf1202FromTheCounterItFinds)
{
    // Both events are needed in one run: the deduction's to produce its four rows, the
    // collection's to show which number the receipt goes on from.
    deducao();
    eventoDeducao();
    arrecadacao();
    // From 10 the deduction's rows take 10 to 13 with no skipped numbers, the bank row included,
    // and leave 14 for the collection's first step.
    contador(10);
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    const QString rotulo = QStringLiteral("|Receita Orçamentária DED|1");
    // Every deduction row carries 1202 and the deducted amount; only the bank
    // row its transaction, the others the receipt's own bank account.
    EXPECT_EQ(colunas(ColunasReceita, QStringLiteral("BRANCO2 = 'Receita Orçamentária DED'")),
              (QStringList{QStringLiteral("0000000010|1202|62110000000|C|12003|000000000002000|001|12345|987650|0|") + rotulo,
                           QStringLiteral("0000000011|1202|11111020001|C|12003|000000000002000|001|12345|987650|2|0001234")
                               + rotulo,
                           QStringLiteral("0000000012|1202|35224000000|D|12003|000000000002000|001|12345|987650|0|") + rotulo,
                           QStringLiteral("0000000013|1202|62131010000|D|12003|000000000002000|001|12345|987650|0|")
                               + rotulo}));
    // The receipt's amount, the nature's whole court code.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CAST(VELOTESTE * 100 AS INTEGER), CLASS_REC_DESP, CPF_ORDENADOR")),
              QStringList{QStringLiteral("10000|111250010|11111111111")});
    // The collection goes on from the deduction's counter: 15 for the receipt, 16 and 17 for the bank row.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, LANCAMENTO"), QStringLiteral("BRANCO2 = 'Receita Orçamentária ARREC'")),
              (QStringList{QStringLiteral("0000000017|2"), QStringLiteral("0000000019|2"), QStringLiteral("0000000021|2")}));
}

TEST_F(ReceitaPcasp, ADeductionWithoutADebitOf1202HasNoBankRowAndUnderANegativeForecastItsAmountTurns)
{
    // The negative forecast turns 20.00 into -2000 in cents. The zeros are filled in front of the
    // sign to the column's fifteen characters, which gives 0000000000-2000.
    db().exec(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = -5000"));
    deducao();
    // The registry ties these accounts to 1201, so no debit of 1202 exists to put a bank row in
    // front of. The rows themselves still carry 1202, which shows that the code written does not
    // come from the registry's row. With no collection event inserted, the table holds the
    // deduction's rows alone and needs no filter.
    evento(2270, QStringLiteral("1722010100"), QStringLiteral("1201"), {{"62110000000", 2}, {"35224000000", 1}});
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    EXPECT_EQ(colunas(QStringLiteral("COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR")),
              (QStringList{QStringLiteral("1202|62110000000|C|0000000000-2000"),
                           QStringLiteral("1202|35224000000|D|0000000000-2000")}));
}

// LANCAMENTO counts documents, not rows: the rows of one deduction share a value. Both deductions
// take 1 and 2 before the receipts take 3 and 4, so receipt T1 appears under ordinals 1 and 3.
TEST_F(ReceitaPcasp, OneOrdinalRunsOverTheDeductionsAndThenTheReceipts)
{
    segundaReceita();
    // The receipts must exist before the movements that name them, and the two movements need
    // different codes. The second call finds the type-3 account row in place and updates it.
    deducao(9, 1);
    deducao(10, 2);
    eventoDeducao();
    arrecadacao();
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT LANCAMENTO, BRANCO2, NUM_DOCUMENTO")),
              (QStringList{QStringLiteral("1|Receita Orçamentária DED|T1"), QStringLiteral("2|Receita Orçamentária DED|T2"),
                           QStringLiteral("3|Receita Orçamentária ARREC|T1"),
                           QStringLiteral("4|Receita Orçamentária ARREC|T2")}));
}

// A refused collection row by the kind of its refusal; a refused deduction
// row that is no key's.
struct CasoRecusaReceita {
    // The statement that alters REG100 before the run. Its kind, foreign key, unique or check, is
    // what the expected finding depends on.
    const char *restricao;
    bool deducao;
    // An asterisk marks the place of the database's own message, whose wording the test leaves
    // open. An empty text means that the refusal must leave no finding.
    const char *achado;   // its start, then what follows the database's message
};

struct RecusaReceita : ReceitaPcasp, ::testing::WithParamInterface<CasoRecusaReceita> {};

TEST_P(RecusaReceita, ARefusedRowIsLoggedWithItsKindsTextsAndTheRunGoesOn)
{
    const CasoRecusaReceita caso = GetParam();
    // This is the chart that the foreign key case refers to. The primary key is required, as a
    // foreign key can only point to a unique column.
    ASSERT_TRUE(db().execSchema(QStringLiteral("CREATE TABLE TESTE_CONTA (CONTA CHAR(11) NOT NULL PRIMARY KEY)")));
    // Account 41121010000 is left out on purpose. The foreign key then refuses that row alone,
    // while the bank account, the receipt's debit and the deduction's credit pass.
    db().runScript(QStringLiteral("INSERT INTO TESTE_CONTA (CONTA) VALUES ('11111020001');"
                                  "INSERT INTO TESTE_CONTA (CONTA) VALUES ('11211010100');"
                                  "INSERT INTO TESTE_CONTA (CONTA) VALUES ('62110000000');"));
    ASSERT_TRUE(db().execSchema(QString::fromLatin1(caso.restricao)));
    // The unique case needs a row already holding the key that the run is about to use. For the
    // collection that is 5, the credit's number after 3 for the bank row. For the deduction,
    // counting from 0, the credit takes 0, the bank row 1 and the debit on 41121010000 takes 2.
    // The other key columns must match too, organ 0000000003 and period 401 included.
    if (QByteArray(caso.restricao).contains("UQ_REG100_TESTE"))
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000) "
                                 "VALUES ('100', '0000000003', :S, '401')"),
                  {{QStringLiteral("S"), caso.deducao ? QStringLiteral("0000000002") : QStringLiteral("0000000005")}});
    // Here the refused account becomes the deduction's debit, so the same constraint hits a
    // deduction row. No collection event is added, which keeps the receipt from producing rows of
    // its own.
    if (caso.deducao) {
        deducao();
        evento(2270, QStringLiteral("1722010100"), QStringLiteral("1202"), {{"62110000000", 2}, {"41121010000", 1}});
    } else {
        arrecadacao();
    }
    ASSERT_TRUE(executa(QStringLiteral("NBrec")));
    const QStringList a = amb.achadosLancamento(true);
    const QString esperado = QString::fromUtf8(caso.achado);
    // This is the path of a deduction row refused by a key: the run goes on and nothing is logged.
    if (esperado.isEmpty()) {
        EXPECT_TRUE(a.isEmpty()) << a.join(QLatin1Char('\n')).toStdString();
    } else {
        ASSERT_EQ(a.size(), 1) << a.join(QLatin1Char('\n')).toStdString();
        // The text is split at the asterisk into a start and an end. Where the asterisk stands
        // last, the end is empty and endsWith accepts whatever follows.
        EXPECT_TRUE(a.first().startsWith(esperado.section(QLatin1Char('*'), 0, 0))) << a.first().toStdString();
        EXPECT_TRUE(a.first().endsWith(esperado.section(QLatin1Char('*'), 1))) << a.first().toStdString();
    }
    // The document's other rows are written.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 IS NOT NULL")), 2);
}

// In the collection the three kinds of refusal give three texts. The foreign key names the row's
// number twice, the unique key names document T1 and the number, and the check gives R-100 with
// the database's message in the middle. The two key texts differ even in the capital of Orc, which
// the comparison respects. In a deduction the check is logged with the same words, while the
// unique key stays silent.
INSTANTIATE_TEST_SUITE_P(
    Recusas, RecusaReceita,
    ::testing::Values(
        CasoRecusaReceita{"ALTER TABLE REG100 ADD CONSTRAINT FK_REG100_TESTE FOREIGN KEY (COD_CONTA) REFERENCES TESTE_CONTA (CONTA)",
                          false,
                          "B. Receita Orc|B. Receita Orc||Código da conta não localizado na tabela de contas extra|"
                          "0000000005|0000000005|2*"},
        CasoRecusaReceita{"ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, "
                          "SEQ_CONTABIL, REG000)",
                          false, "B. Receita orc|B. Receita orc||Registro já Existe no Banco|T1|0000000005|2*"},
        CasoRecusaReceita{"ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_TESTE CHECK (COD_CONTA IS NULL OR COD_CONTA <> "
                          "'41121010000')",
                          false, "R-100|Arrecadação||*|T1|1|2"},
        CasoRecusaReceita{"ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_TESTE CHECK (COD_CONTA IS NULL OR COD_CONTA <> "
                          "'41121010000')",
                          true, "R-100|Arrecadação||*|T1|1|2"},
        CasoRecusaReceita{"ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, "
                          "SEQ_CONTABIL, REG000)",
                          true, ""}));

// --- Commitments, liquidations, the expense budget and payments ----------------------------

// An appropriation whose identifier and project number name two different
// projects, a commitment of element 39, its liquidation with a sub-element
// missing from the chart and its payment of 250.00 with 40.00 withheld.
struct DespesaPcasp : Pcasp {
    // The commitment names person 1 and unit 02/01, and the payment's movement names bank account
    // 1, so the base's rows have to be there first.
    void SetUp() override
    {
        Pcasp::SetUp();
        // The values are chosen to tell sources apart. Identifier X1 leads to Manutenção and
        // number P2 to Obra, so the description shows which key a builder used. The payment of
        // 250.00 has 30.00 withheld in an extra movement and 10.00 in a receipt, leaving 210.00.
        // Plan codes have nine characters: the accounts checked in these tests are eleven long and
        // match by their first nine, as 62211000000 does with 622110000.
        db().runScript(QStringLiteral(
            "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestão');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X1', 'P1', 'Manutenção');"
            "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNUMERO, PRJNOME) VALUES ('X2', 'P2', 'Obra');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTNUMIDENT, DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) "
            "VALUES (100, '02', '01', '10', '122', '0001', '2', '001', 'X1', 'P2', '33903900', 900);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '1001');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO) VALUES (2, 'Sem Documento', 1);"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (3, 'CPF Errado', 2, '12345678900');"
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATCOD_TCMPA) VALUES ('33903900', 'Serviços', '3390390000');"
            "INSERT INTO NBCASP_HIST_PADRAO (CODIGO, EVENTO_EMPENHO, HP_EMPENHO, EVENTO_LIQUIDACAO, HP_LIQUIDACAO, "
            "EVENTO_PAGAMENTO, HP_PAGAMENTO, EVENTO_VARIACAO_PATRIMONIAL, HP_VARIACAO_PATRIMONIAL) "
            "VALUES (1, '2001', '20011', '3001', '30011', '4001', '40011', 'E402', '40021');"
            "INSERT INTO CENTROCUSTO (CENCOD, CENNOME, CENCODHP) VALUES (10, 'Geral', 1);"
            "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
            "EMPNATUREZA, EMPCENTROCUSTO, EMPHISTORICO) "
            "VALUES (1, '0001', '2014-03-01', 1000, 100, 1, 'O', '33903900', 10, 'Serviço de limpeza');"
            "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQHISTORICO, LIQTIPO) "
            "VALUES (7, 1, '2014-03-02', 150, 'Nota 12', '1');"
            "INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) VALUES (7, '3390390100', 150);"
            "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR) VALUES (1, 1, 'OP12', '2014-03-10', 250);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO, MBANUMDOCUMENTO, MBADIGITO) "
            "VALUES (20, 250, 1, 1, '555', '1');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEVALOR, MOEPAGAMENTO) VALUES (1, 30, 1);"
            "INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOPAGAMENTO) VALUES (5, 10, 1);"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('522110100');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('622110000');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('213110199');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('622130400');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('111110200');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('331110100');"));
        // This account is registered with nine characters and its partner below with eleven. The
        // commitment must write both as they stand.
        contaEvento(QStringLiteral("2001"), QStringLiteral("522110100"), 1);
        contaEvento(QStringLiteral("2001"), QStringLiteral("62211010000"), 2);
        contaEvento(QStringLiteral("3001"), QStringLiteral("52211010000"), 1);
        contaEvento(QStringLiteral("3001"), QStringLiteral("62211010000"), 2);
        // Also nine characters, but a payment fills the code with zeros to eleven: 213110199 is
        // expected as 21311019900. It lies in group two, so its amount is the one reduced by the
        // retentions.
        contaEvento(QStringLiteral("4001"), QStringLiteral("213110199"), 1);
        contaEvento(QStringLiteral("4001"), QStringLiteral("62213040000"), 2);
        // The variation event is the registry's E402.
        contaEvento(QStringLiteral("402"), QStringLiteral("331110100"), 1);
    }

    void limpa()
    {
        // Empties results and findings and sets the counter to 1, so that a loop can run a builder
        // again and see the rows of that pass alone. The source rows stay, so a test that changes
        // them has to undo that itself.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
        contador(1);
    }
};

TEST_F(DespesaPcasp, ACommitmentBooksItsCostCentresEventOnTheAccountsAsRegisteredFromTheCounterItFinds)
{
    // Rows 20 and 21 follow with no step in front, unlike the collection or the expense budget.
    contador(20);
    ASSERT_TRUE(executa(QStringLiteral("NBEmp")));
    // Element 39 keeps the cost centre's event; the nine-character account stays so.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR")),
              (QStringList{QStringLiteral("0000000020|2001|522110100|D|20011|000000000100000"),
                           QStringLiteral("0000000021|2001|62211010000|C|20011|000000000100000")}));
    // The counter rests on the next free number, which is why a later builder can go on without a
    // gap.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 22);
    // The project by its number; the officer looked up, the accountant the default.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, DOC_CREDOR, NOME_CREDOR, DESC_PROJETO_ATIVIDADE, "
                                     "CLASS_REC_DESP, CPF_ORDENADOR, CPF_CONTADOR, REG000, BRANCO2, MODALIDADE_LICITACAO, "
                                     "REG090, COD_LICITACAO")),
              (QStringList{QStringLiteral("0001|00052998224725|Contribuinte|Obra|3390390000|11111111111|88888888888|401|"
                                          "Despesa Empenhada|00||")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE TIPOREGISTRO <> '100'")), 0);
    // The leading blank is part of the step's text.
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Empenhos"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DespesaPcasp, ACreditorWithoutNumberAndANatureWithoutCourtCodeAreLoggedAndTheRowsWritten)
{
    // Two separate troubles meet in commitment 1: person 2 has no document, and nature 33909999
    // has no row with a court code. Commitment 2 gives a sound nature to person 3, whose CPF has
    // wrong check digits.
    db().runScript(QStringLiteral(
        "UPDATE EMPENHO SET EMPPESSOA = 2, EMPNATUREZA = '33909999';"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPDATA, EMPVALOR, EMPDOTACAO, EMPPESSOA, EMPMODALIDADE, "
        "EMPNATUREZA, EMPCENTROCUSTO) VALUES (2, '0002', '2014-03-05', 10, 100, 3, 'O', '33903900', 10);"));
    ASSERT_TRUE(executa(QStringLiteral("NBEmp")));
    // An invalid CPF passes unchecked.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, DOC_CREDOR, CLASS_REC_DESP")),
              (QStringList{QStringLiteral("0001|00000000000000|"), QStringLiteral("0002|00012345678900|3390390000")}));
    // The missing document is written as fourteen zeros and logged with the person's code and
    // name. The missing court code leaves the class empty and logs the nature. Neither finding
    // comes from commitment 2.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Pessoas|Pessoas|Documento|Documento Inválido|2 - Sem Documento|"),
                                      QStringLiteral("natureza da Despesa|PCASP|Conta Plano|Conta Não Vinculada ao "
                                                     "PCASP|33909999|")}));
    // Two commitments with two rows each: a finding does not hold a row back.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 4);
}

TEST_F(DespesaPcasp, AProcurementFillsItsColumnsWithItsObjectAsTypedButNotTheEvent)
{
    struct Caso {
        const char *modalidade;
        const char *esperado;
    };
    // Modality 3 becomes 10 and fills the procurement's columns. Modality 1 becomes 01 and leaves
    // the type, number, date, object and assessment at their blank values, although the row holds
    // the same data. A commitment with no procurement shows 00.
    for (const Caso &c : {Caso{"3", "2001|20011|10|1|012/2014|15012014|Limpeza: de prédios!|3"},
                          Caso{"1", "2001|20011|01|0||00000000||0"}}) {
        // Without this the second pass would also read the first pass's rows, and DISTINCT would
        // return two lines.
        limpa();
        // The publication goes first because it refers to the procurement. Both are inserted again
        // under the same codes, so the commitment's link to 5 holds in the second pass.
        db().exec(QStringLiteral("DELETE FROM LICITACAOPUBLICACAOEDITAL"));
        db().exec(QStringLiteral("DELETE FROM LICITACAO"));
        db().exec(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICMODALIDADE, LICTIPO, LICDATA, LICOBJETO, "
                                 "LICVALORORCADO, LICCODIGOBARRA) VALUES (5, '012/2014', :M, '4', '2014-01-15', "
                                 "'Limpeza: de prédios!', 12345.67, 'LIC-BARRA')"),
                  {{QStringLiteral("M"), QString::fromLatin1(c.modalidade)}});
        // The publication is dated five days after the procurement. The expected 15012014 shows
        // that LICDATA is the date written.
        db().runScript(QStringLiteral("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPEDATA) "
                                      "VALUES (1, 5, '2014-01-20');"
                                      "UPDATE EMPENHO SET EMPLICITACAO = 5;"));
        ASSERT_TRUE(executa(QStringLiteral("NBEmp")));
        // Event 2001 and history 20011 stay the cost centre's in both cases. The colon, accent and
        // exclamation mark of the object come through unchanged.
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO, COD_HISTORICO_PADRAO, MODALIDADE_LICITACAO, TIPO_LICITACAO, "
                                         "NUM_LICITACAO, DATA_LICITACAO, OBJETO_LICITADO, TIPO_APURACAO")),
                  QStringList{QString::fromUtf8(c.esperado)})
            << c.modalidade;
    }
}

TEST_F(DespesaPcasp, ALiquidationTakesTheDateBoxesAndGoesOnFromTheCommitmentsCounterWithItsEventRowsAlone)
{
    // The sub-element's account is missing from the chart; the run's period is January.
    amb.ctx.DataInicial = QDate(2014, 1, 1);
    // The run's period is set to January against date boxes that say March, so the result reveals
    // which of the two a builder reads.
    amb.ctx.DataFinal = QDate(2014, 1, 31);
    amb.ctx.controles.dataInicio = QStringLiteral("01/03/2014");
    amb.ctx.controles.dataFim = QStringLiteral("31/03/2014");
    contador(30);
    // The commitment is dated 1 March, outside the January period, so this run writes nothing. It
    // also leaves the counter at 30, the number the liquidation then starts with.
    ASSERT_TRUE(executa(QStringLiteral("NBEmp")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    ASSERT_TRUE(executa(QStringLiteral("NBLiq")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, BRANCO2")),
              (QStringList{QStringLiteral("0000000030|3001|52211010000|D|30011|000000000015000|Liquidação"),
                           QStringLiteral("0000000031|3001|62211010000|C|30011|000000000015000|Liquidação")}));
    // The document number is the liquidation's code 7, not the commitment's 0001. DTINI and DTFIM
    // come from the boxes, and the class stays the commitment's nature rather than the sub-element
    // 3390390100.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, DTINI, DTFIM, REG000, CPF_ORDENADOR, CPF_CONTADOR, "
                                     "CLASS_REC_DESP, REG090")),
              (QStringList{QStringLiteral("7|2014-03-01|2014-03-31|401|11111111111|88888888888|3390390000|")}));
    // A liquidation leaves the ordinal null, unlike the receipts and deductions.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE LANCAMENTO IS NOT NULL")), 0);
    // The liquidation has replaced the run's period with that of the boxes. This lasting effect is
    // what lets the next commitment run find the March commitment, so the order of the calls
    // matters here.
    EXPECT_EQ(amb.ctx.DataInicial, QDate(2014, 3, 1));
    // The commitment of the period now follows on.
    ASSERT_TRUE(executa(QStringLiteral("NBEmp")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL"), QStringLiteral("BRANCO2 = 'Despesa Empenhada'")),
              (QStringList{QStringLiteral("0000000032"), QStringLiteral("0000000033")}));
}

TEST_F(DespesaPcasp, ALiquidationWhoseDateBoxHoldsNoDateEndsTheClick)
{
    // 31 February has the right form but is no date. The other box is valid, so the failure comes
    // from this one.
    amb.ctx.controles.dataInicio = QStringLiteral("31/02/2014");
    amb.ctx.controles.dataFim = QStringLiteral("31/03/2014");
    // The click reports failure before a row is written, rather than falling back on the run's own
    // period.
    EXPECT_FALSE(executa(QStringLiteral("NBLiq")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
}

TEST_F(DespesaPcasp, EachPositiveAppropriationBooksItsPairAfterTheStartStep)
{
    // Appropriation 101 has no source row in DOTACOESPORFONTE and is booked all the same.
    // Appropriation 102 has the value 0 and must neither give rows nor use up numbers.
    db().runScript(QStringLiteral(
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) VALUES (101, '02', '01', '04', '0001', 'X1', 'P2', '33903900', 50);"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT, "
        "DOTNUMEROPROJETO, DOTELEMENTO, DOTVALOR) VALUES (102, '02', '01', '04', '0001', 'X1', 'P2', '33903900', 0);"));
    // One step at the start makes 41 the first number. It is taken once per run, not per
    // appropriation, as the second pair follows at 43 and 44.
    contador(40);
    ASSERT_TRUE(executa(QStringLiteral("NBOdesp")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA, OPERACAO_CONTABIL, VALOR")),
              (QStringList{QStringLiteral("0000000041|52211010000|D|000000000090000"),
                           QStringLiteral("0000000042|62211000000|C|000000000090000"),
                           QStringLiteral("0000000043|52211010000|D|000000000005000"),
                           QStringLiteral("0000000044|62211000000|C|000000000005000")}));
    // After the last row the counter moves on to the next free number.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 45);
    // The project by its identifier.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_EVENTO, COD_HISTORICO_PADRAO, DATA_LANCAMENTO, DESC_PROJETO_ATIVIDADE, "
                                     "REG000, CPF_ORDENADOR, CPF_CONTADOR, BRANCO2, REG090")),
              (QStringList{QStringLiteral("2000|20000|01012014|Manutenção|401|11111111111|22222222222|"
                                          "Orçamento da Despesa|")}));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DespesaPcasp, AnAppropriationsMissingSignatoriesAndAccountsAreLoggedWithTheBudgetUnitsTexts)
{
    // Taking away officers and plan together shows that the findings add up. The two signatories
    // are logged once for the appropriation though it has two rows, and the accounts once each.
    db().runScript(QStringLiteral("DELETE FROM REG010; DELETE FROM NBCASP_PCASP;"));
    ASSERT_TRUE(executa(QStringLiteral("NBOdesp")));
    // The relation is cut to the findings' 20 characters.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Contador|Unidades Orçamentári|Data de Gestão|Não existe Contador para data do "
                                          "lançamento|01012014|1"),
                           QStringLiteral("Ordenador|Unidades Orçamentári|Data de Gestão|Não existe ordenador para data "
                                          "do lançamento|01012014|1"),
                           QStringLiteral("Receita Orçamentária|Plano de Contas||Conta Inexistente|52211010000|52211010000"),
                           QStringLiteral("Receita Orçamentária|Plano de Contas||Conta Inexistente|62211000000|62211000000")}));
    // Both rows are written despite the four findings.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 2);
}

// A refused row keeps the number it was given. Counting from 0, the debit takes 1 and is refused,
// and the credit is still written under 2. The finding names appropriation 100 and carries the
// database's message in the middle, so the test compares only its start and end.
TEST_F(DespesaPcasp, ARefusedAppropriationRowIsLoggedUnlessAKeyRefusedItAndTheNextTakesTheNextNumber)
{
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_TESTE CHECK (COD_CONTA IS NULL OR COD_CONTA <> '52211010000')")));
    ASSERT_TRUE(executa(QStringLiteral("NBOdesp")));
    const QStringList a = amb.achadosLancamento(true);
    ASSERT_EQ(a.size(), 1) << a.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(a.first().startsWith(QStringLiteral("R-100|Orçamento da Despesa"))) << a.first().toStdString();
    EXPECT_TRUE(a.first().endsWith(QStringLiteral("|100|100|2"))) << a.first().toStdString();
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA")), QStringList{QStringLiteral("0000000002|62211000000")});

    // The second half repeats the run with a refusal of another kind, so the rows and findings of
    // the first must go. The check goes as well, or it would refuse the debit before the key is
    // tested.
    db().runScript(QStringLiteral("DELETE FROM REG100; DELETE FROM SIM_ERROS;"));
    ASSERT_TRUE(db().execSchema(QStringLiteral("ALTER TABLE REG100 DROP CONSTRAINT CK_REG100_TESTE")));
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT UQ_REG100_TESTE UNIQUE (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000)")));
    // The planted row holds the key the debit will ask for: counter 10 plus the start step gives
    // 11.
    db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000) "
                             "VALUES ('100', '0000000003', '0000000011', '401')"));
    contador(10);
    ASSERT_TRUE(executa(QStringLiteral("NBOdesp")));
    // A duplicate key passes without a finding here, unlike the check before it.
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    // The planted row has no BRANCO2, so the filter leaves it out and shows the credit alone, at
    // 12.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_CONTA"), QStringLiteral("BRANCO2 IS NOT NULL")),
              QStringList{QStringLiteral("0000000012|62211000000")});
}

// VALOR is the filled text and VELOTESTE the number beside it; reading both shows that the net
// amount reached each of them.
const QString ColunasPagamento = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, CAST(VELOTESTE * 100 AS INTEGER), "
    "BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2, CPF_ORDENADOR");

TEST_F(DespesaPcasp, APaymentsRowsOnGroupTwoAreNetOfItsRetentionsAndItsPassesNumberOnFromTheCounter)
{
    // The three passes share one run of numbers: 12 and 13 for the budget rows, 14 for the bank's
    // financial row, 15 for the variation. Only the debit on group two is reduced, 250.00 less
    // 30.00 and 10.00; the group-six row, the bank and the variation keep the full 250.00. The
    // budget rows carry the officer looked up, the other two 99999999999. The movement's document
    // 555 does not reach the transaction column.
    contador(12);
    ASSERT_TRUE(executa(QStringLiteral("nbpag")));
    EXPECT_EQ(colunas(ColunasPagamento),
              (QStringList{QStringLiteral("0000000012|4001|21311019900|D|40011|000000000021000|21000|000|||0||"
                                          "Pagamento Orçamentário|11111111111"),
                           QStringLiteral("0000000013|4001|62213040000|C|40011|000000000025000|25000|000|||0||"
                                          "Pagamento Orçamentário|11111111111"),
                           QStringLiteral("0000000014|4001|11111020001|C|40011|000000000025000|25000|001|12345|987650|0||"
                                          "Pagamento Finaceiro|99999999999"),
                           QStringLiteral("0000000015|E402|33111010000|D|40021|000000000025000|25000|000|||0||"
                                          "Pagamento|99999999999")}));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 16);
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, CPF_CONTADOR, REG000, REG090, COD_LICITACAO")),
              QStringList{QStringLiteral("OP12|88888888888|401||")});
    EXPECT_EQ(amb.ctx.controles.etapa, texto("Reg100 Pagamentos de Despesa Orçamentária").prepend(QLatin1Char(' ')));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DespesaPcasp, ConsolidatedTheBudgetRowsComeOncePerBankMovementAndTheVariationOncePerPayment)
{
    // Payment 1 is now paid by two movements, 150.00 and 100.00, and payment 2 has none. This sets
    // rows counted per payment apart from rows counted per movement.
    db().runScript(QStringLiteral(
        "UPDATE MOV_BANCO SET MBAVALOR = 150;"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBACONTACREDITO) VALUES (21, 100, 1, 1);"
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDOC, PAGDATA, PAGVALOR) VALUES (2, 1, 'OP13', '2014-03-11', 50);"));
    struct Caso {
        bool consolidada;
        // Consolidated, payment 1 gives its pair of rows for both movements, hence 4, and payment
        // 2 has no movement to come through, hence 0. Otherwise both give 2.
        int op12, op13;   // budget rows of each payment
    };
    for (const Caso &c : {Caso{false, 2, 2}, Caso{true, 4, 0}}) {
        limpa();
        amb.ctx.controles.consolidada = c.consolidada;
        ASSERT_TRUE(executa(QStringLiteral("nbpag")));
        // Counts the rows of one document under one label. The label goes through texto because it
        // may hold accents, the document code is plain ASCII.
        const auto linhas = [&](const char *documento, const char *rotulo) {
            return amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE NUM_DOCUMENTO = :D AND BRANCO2 = :R"),
                             {{QStringLiteral("D"), QString::fromLatin1(documento)}, {QStringLiteral("R"), texto(rotulo)}});
        };
        EXPECT_EQ(linhas("OP12", "Pagamento Orçamentário"), c.op12) << c.consolidada;
        EXPECT_EQ(linhas("OP13", "Pagamento Orçamentário"), c.op13) << c.consolidada;
        // The financial row comes once per movement in both modes.
        EXPECT_EQ(linhas("OP12", "Pagamento Finaceiro"), 2) << c.consolidada;
        EXPECT_EQ(linhas("OP12", "Pagamento"), 1) << c.consolidada;
        // Payment 2 keeps its variation without a bank movement, even in the consolidated mode
        // that drops its budget rows.
        EXPECT_EQ(linhas("OP13", "Pagamento"), 1) << c.consolidada;
    }
    // Each movement's budget rows carry the payment's amount.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT VALOR"), QStringLiteral("BRANCO2 = 'Pagamento Orçamentário'")),
              (QStringList{QStringLiteral("000000000021000"), QStringLiteral("000000000025000")}));
}

// The financial row's bank columns by the bank account's kind and plan code.
struct CasoBancoPagamento {
    int tipo;
    const char *plano;
    // Bank, agency, account and transaction type joined by bars, as the query returns them.
    const char *colunas;
};

struct BancoPagamento : DespesaPcasp, ::testing::WithParamInterface<CasoBancoPagamento> {};

TEST_P(BancoPagamento, TheBankAccountAloneGivesTheFinancialRowsBankColumns)
{
    const CasoBancoPagamento caso = GetParam();
    // Changes the fixture's bank account before the run; the payment's movement credits account 1.
    db().exec(QStringLiteral("UPDATE CONTA SET CONTIPO = :T, CONPCASP = :P"),
              {{QStringLiteral("T"), caso.tipo}, {QStringLiteral("P"), QString::fromLatin1(caso.plano)}});
    ASSERT_TRUE(executa(QStringLiteral("nbpag")));
    // The filter picks the financial row, since the budget and variation rows carry no bank
    // details and would add a second line.
    EXPECT_EQ(colunas(QStringLiteral("BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO"),
                      QStringLiteral("BRANCO2 = 'Pagamento Finaceiro'")),
              QStringList{QString::fromLatin1(caso.colunas)});
}

// Kind 1 alone changes the result, to bank 000 and nines for agency and account. With kind 2 the
// three plan codes, one of them in group six, give the same columns, so the plan code has no say
// in them.
INSTANTIATE_TEST_SUITE_P(Contas, BancoPagamento,
                         ::testing::Values(CasoBancoPagamento{2, "111110200010001", "001|12345|987650|0"},
                                           CasoBancoPagamento{1, "111110200010001", "000|9999999999|9999999999|0"},
                                           CasoBancoPagamento{2, "111110100010001", "001|12345|987650|0"},
                                           CasoBancoPagamento{2, "621100000000001", "001|12345|987650|0"}));

TEST_F(DespesaPcasp, APaymentsMissingOfficerIsLoggedPerBudgetRowAndAnAccountOutsideThePlanInAnyPass)
{
    // Account 331110100 is used by the variation pass, the last of the three, so its finding shows
    // that the plan is checked there too. The accounts of the other passes stay in the plan.
    db().runScript(QStringLiteral("DELETE FROM REG010; DELETE FROM NBCASP_PCASP WHERE CODIGO = '331110100';"));
    ASSERT_TRUE(executa(QStringLiteral("nbpag")));
    const QString ordenador =
        QStringLiteral("Rec Dedução|Ordenador|Data de Gestão|Não existe ordenador para data do lançamento|10032014|1");
    // The officer is missed twice, once for each budget row. The financial and variation rows do
    // not look one up and so add nothing.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Pagamento|Plano de Contas||Conta Inexistente|33111010000|33111010000"),
                                      ordenador, ordenador}));
    // The four rows are written even so: the budget rows with an empty officer, the other two with
    // their fixed 99999999999, and the accountant unchanged throughout.
    EXPECT_EQ(colunas(QStringLiteral("BRANCO2, CPF_ORDENADOR, CPF_CONTADOR")),
              (QStringList{texto("Pagamento Orçamentário||88888888888"), texto("Pagamento Orçamentário||88888888888"),
                           QStringLiteral("Pagamento Finaceiro|99999999999|88888888888"),
                           QStringLiteral("Pagamento|99999999999|88888888888")}));
}

}

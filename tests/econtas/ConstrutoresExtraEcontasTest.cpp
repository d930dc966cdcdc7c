// The extra-budget builders from 2018 on a small month of March 2021: one
// budget unit of managing unit 1, an extra-budget account of nine
// characters in the plan, a bank account in it and a payment of 45.00 of the
// account that left the bank in one bank movement.
#include "LancamentosEcontasTeste.h"

namespace {

// The fixture holds one row of each kind, so a test can change a column with an UPDATE without a
// WHERE, and the expected numbers below follow from the values in SetUp. A second unit, 03/01,
// belongs to managing unit 2, and a second extra-budget account, 351120101, is there for the test
// of what is left out.
struct PagamentoExtra : LancamentosEcontasTeste {
    PagamentoExtra() : LancamentosEcontasTeste(2021) {}

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // The account code has nine characters here, 218810101, and comes out with eleven,
        // 21881010100, which is the code put in the plan. The bank account's fifteen characters,
        // 111110600010001, come out as their first eleven, 11111060001. Changing either code here
        // means changing the plan rows with it, or the runs that expect no finding would report
        // one.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', 1, '3');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('03', '01', 'Fundo', 2, '4');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEONOME, CEOPCASP) VALUES (1, 'INSS retido', '218810101');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEONOME, CEOPCASP) VALUES (2, 'Transferência', '351120101');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('21881010100');"
            "INSERT INTO NBCASP_PCASP (CODIGO) VALUES ('1111106000100');"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (1, 2, 1, '98765', '0', '111110600010001');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Previdência', 2, '52998224725');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOEPROCESSODESPESA, MOEORGAO, "
            "MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) "
            "VALUES (1, '2021-03-10', 45, 'INSS de fevereiro', 'P-77', '02', '01', 1, 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBACODRECDESEXT, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (1, 45, 1, 1, '9', '000123', '4');"));
        marco(2021, QStringLiteral("01012021"), QStringLiteral("31122021"));
    }
};

// The order of these names is the order of the fields between the bars in each expected row, so a
// column added or moved here shifts every string compared with it. Used without a second argument,
// colunas leaves out the rows of type 090; tests that want those too pass a condition such as 1 =
// 1.
const QString ColunasEntrada = QStringLiteral(
    "SEQUENCIAL, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, DATA_LANCAMENTO, BANCO, "
    "AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, NUM_TRANSACAO, BRANCO2, REG090");

// One bank movement gives three rows with one key, PEX00001: the debit of the extra-budget
// account, the credit of the bank account and a closing row of type 090, numbered 1, 2 and 3 in
// that order.
TEST_F(PagamentoExtra, APaymentDebitsTheExtraBudgetAccountAndCreditsTheBank)
{
    ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
    // 45.00 is written in cents on fifteen digits, 000000000004500, and the date as day, month and
    // year. The bank side joins each number to its check digit: agency 1234 and 5 give 12345,
    // account 98765 and 0 give 987650. The document 000123 and 4 give 0001234, which both sides
    // carry. The debit side has no bank, so it shows 000 and two blanks.
    EXPECT_EQ(colunas(ColunasEntrada),
              (QStringList{QStringLiteral("0000000001|2900|21881010100|D|29018|000000000004500|10032021|000|||2|0001234|"
                                          "Pagamento Extra|PEX00001"),
                           QStringLiteral("0000000002|2900|11111060001|C|29018|000000000004500|10032021|001|12345|987650|2|"
                                          "0001234|Pagamento Extra|PEX00001")}));
    // The closing row repeats the amount, date and key of the pair it closes and takes the next
    // number, 3. It needs its own condition because the default reading skips type 090.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, COD_EVENTO, VALOR, DATA_LANCAMENTO, REG090"),
                      QStringLiteral("TIPOREGISTRO = '090'")),
              (QStringList{QStringLiteral("0000000003|2900|000000000004500|10032021|PEX00001")}));
    // DISTINCT proves that both sides agree: one differing column would give two rows. The
    // creditor's eleven digits are filled with zeros to fourteen and the unit's code 3 to ten.
    // VELOTESTE is multiplied and cast to a whole number of cents, so the comparison doesn't
    // depend on how the driver prints a fraction.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, "
                                     "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_FONTE_RECURSO, "
                                     "MODALIDADE_EMPENHO, TIPO_DOC_FISCAL, DATA_NOTA, CLASS_REC_DESP, "
                                     "COMPLEMENTO_HIS_PADRAO, ORGAO_UNIDADE_GESTORA, CPF_ORDENADOR, "
                                     "CAST(VELOTESTE * 100 AS INTEGER)")),
              (QStringList{QStringLiteral("P-77|07|00052998224725|Previdência|00|9|00|0000000000|0|09|10032021||"
                                          "INSS de fevereiro|0000000003|11111111111|4500")}));
    // The last step shown is the one of the reversals, so the run went through that pass as well,
    // although this month has no reversal. The leading blank is part of the text.
    EXPECT_EQ(amb.ctx.controles.etapa, QStringLiteral(" Reg100 Estorno Pagamentos de Despesa Extra"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// The 45.00 are split into 30.00 and 15.00 on two bank movements of the same payment. The builder
// writes a full set of debit, credit and closing row for each of them, with a key of its own,
// while the numbering runs on from 3 to 4.
TEST_F(PagamentoExtra, EachBankMovementIsADocumentOfItsOwn)
{
    // The UPDATE has no WHERE and must come before the INSERT; the other way round both movements
    // would be 30.00 and the second set would no longer show 000000000001500.
    db().runScript(QStringLiteral(
        "UPDATE MOV_BANCO SET MBAVALOR = 30;"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBACODRECDESEXT, MBATIPDOCUMENTO, "
        "MBANUMDOCUMENTO, MBADIGITO) VALUES (2, 15, 1, 1, '5', '000124', '1');"));
    ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
    // The transaction type follows the document type of each bank movement: 9 gives 2 and 5 gives
    // 0. The closing rows leave it blank and have 1 where the others have D or C.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, TIPOREGISTRO, OPERACAO_CONTABIL, VALOR, TIPO_TRANSACAO, REG090"),
                      QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000001|100|D|000000000003000|2|PEX00001"),
                           QStringLiteral("0000000002|100|C|000000000003000|2|PEX00001"),
                           QStringLiteral("0000000003|090|1|000000000003000||PEX00001"),
                           QStringLiteral("0000000004|100|D|000000000001500|0|PEX00002"),
                           QStringLiteral("0000000005|100|C|000000000001500|0|PEX00002"),
                           QStringLiteral("0000000006|090|1|000000000001500||PEX00002")}));
}

// The history code starts from the plan row's HPDESPESA, and the creditor's type shifts it for
// some codes. Without a plan row for the account the builder falls back to 29018.
TEST_F(PagamentoExtra, TheStandardHistoryFollowsThePlanAndTheCreditorsType)
{
    struct Caso {
        const char *plano;   // HPDESPESA; nullptr: no plan row of the account
        int tipo;
        const char *historico;
    };
    // For 29007 and 29003 a creditor of type 2 adds one and a creditor of type 1 adds two: 29007
    // becomes 29008 or 29009, and 29003 becomes 29004 or 29005. Type 3 keeps 29007. A code outside
    // these pairs, 29111, passes through unchanged even for type 1.
    const Caso casos[] = {{nullptr, 2, "29018"}, {"29007", 2, "29008"}, {"29007", 1, "29009"}, {"29007", 3, "29007"},
                          {"29003", 1, "29005"}, {"29003", 2, "29004"}, {"", 2, ""},        {"29111", 1, "29111"}};
    for (const Caso &c : casos) {
        // Rows of the case before would stay in the table and turn the DISTINCT below into two
        // values, so each case starts with an empty REG100.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // The history is looked up by the nine characters stored in CEOPCASP, not by the eleven
        // written to the row. That is why this deletes and inserts 218810101 and leaves the
        // fixture's 21881010100 in the plan; giving the latter a history would not steer these
        // cases.
        db().exec(QStringLiteral("DELETE FROM NBCASP_PCASP WHERE CODIGO = '218810101'"));
        if (c.plano)
            db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, HPDESPESA) VALUES ('218810101', :H)"),
                      {{QStringLiteral("H"), QString::fromLatin1(c.plano)}});
        db().exec(QStringLiteral("UPDATE PESSOA SET PESTIPO = :T"), {{QStringLiteral("T"), c.tipo}});
        // A failed run leaves the test here, since its later cases would compare against an empty
        // table. A wrong code below is reported with its plan value and type, and the loop goes
        // on.
        ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_HISTORICO_PADRAO")), QStringList{QString::fromLatin1(c.historico)})
            << (c.plano ? c.plano : "none") << " " << c.tipo;
    }
}

// The real bank, agency and account numbers appear for the fixture's own combination, type 2 with
// a code that begins with 1111106. The cases change either half of that pair and show what
// replaces the numbers.
TEST_F(PagamentoExtra, TheBankColumnsFollowTheAccountAndItsPrefix)
{
    struct Caso {
        int contipo;
        const char *plano;
        const char *banco;   // BANCO|AGENCIA|CONTA_CORRENTE|COD_CONTA of the bank-side row
    };
    // A type 1 account gets ten nines for agency and account, and so does a type 2 account under
    // 1111101. A code outside both prefixes, 1211, gets blanks instead. The short code is also
    // filled with zeros to eleven characters, 12110000000, where the long ones are cut to eleven.
    const Caso casos[] = {
        {1, "111110100010001", "000|9999999999|9999999999|11111010001"},
        {1, "111110600010001", "000|9999999999|9999999999|11111060001"},
        {2, "111110100010001", "000|9999999999|9999999999|11111010001"},
        {2, "1211", "000|||12110000000"},
    };
    for (const Caso &c : casos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("UPDATE CONTA SET CONTIPO = :T, CONPCASP = :P"),
                  {{QStringLiteral("T"), c.contipo}, {QStringLiteral("P"), QString::fromLatin1(c.plano)}});
        ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
        EXPECT_EQ(colunas(QStringLiteral("BANCO, AGENCIA, CONTA_CORRENTE, COD_CONTA"), QStringLiteral("OPERACAO_CONTABIL = 'C'")),
                  QStringList{QString::fromLatin1(c.banco)})
            << c.contipo << " " << c.plano;
        // The extra-budget side must not change with the bank account: in each case it keeps bank
        // 000 and blank numbers.
        EXPECT_EQ(colunas(QStringLiteral("BANCO, AGENCIA, CONTA_CORRENTE"), QStringLiteral("OPERACAO_CONTABIL = 'D'")),
                  QStringList{QStringLiteral("000||")});
    }
}

// Each added movement is wrong in a single respect, so its appearance would point at the one
// condition that failed. P-78 is on the transfer account, P-79 has no bank movement, the fourth
// has no process, and P-80 belongs to unit 03/01 of managing unit 2.
TEST_F(PagamentoExtra, AMovementWithoutProcessBankMovementOrOfATransferAccountIsNotRead)
{
    db().runScript(QStringLiteral(
        // A movement of the transfer account, one without bank movement and one without process.
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEPROCESSODESPESA, MOEORGAO, MOEUNIDADE, "
        "MOECONTAEXTRA, MOEPESSOA) VALUES (2, '2021-03-11', 10, 'P-78', '02', '01', 2, 1);"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBACODRECDESEXT) VALUES (2, 10, 1, 2);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEPROCESSODESPESA, MOEORGAO, MOEUNIDADE, "
        "MOECONTAEXTRA, MOEPESSOA) VALUES (3, '2021-03-11', 10, 'P-79', '02', '01', 1, 1);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEPROCESSODESPESA, MOEORGAO, MOEUNIDADE, "
        "MOECONTAEXTRA, MOEPESSOA) VALUES (4, '2021-03-11', 10, '', '02', '01', 1, 1);"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBACODRECDESEXT) VALUES (4, 10, 1, 4);"
        // Another managing unit's payment.
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEPROCESSODESPESA, MOEORGAO, MOEUNIDADE, "
        "MOECONTAEXTRA, MOEPESSOA) VALUES (5, '2021-03-11', 10, 'P-80', '03', '01', 1, 1);"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBACODRECDESEXT) VALUES (5, 10, 1, 5);"));
    ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), QStringList{QStringLiteral("P-77")});
    // A consolidated run lifts the limit to one managing unit and nothing else: P-80 joins P-77,
    // while P-78 and P-79 stay out.
    amb.ctx.controles.consolidada = true;
    // The table is emptied so that the second list comes from the consolidated run alone and P-77
    // can't be a leftover of the first.
    db().exec(QStringLiteral("DELETE FROM REG100"));
    ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), (QStringList{QStringLiteral("P-77"), QStringLiteral("P-80")}));
}

// The reversal is found by its own date in March, even when the payment it undoes is from an
// earlier month. Moving the payment to February keeps the payment pass from writing rows, so what
// remains comes from the reversal pass.
TEST_F(PagamentoExtra, AReversalSwapsTheSidesOnItsOwnDateAndKey)
{
    db().runScript(QStringLiteral(
        "UPDATE MOVIMENTO_EXTRA SET MOEDATA = '2021-02-10';"
        "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR) VALUES (1, 1, '2021-03-20', 45);"));
    ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
    // The extra-budget account is now credited and the bank debited, in the same order of rows as
    // in a payment. Both dates are 20 March, the day of the reversal, not the payment's 10
    // February. The key has the prefix ADX with a count of its own, and the first number is 2
    // although no payment row precedes it.
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, TIPOREGISTRO, COD_CONTA, OPERACAO_CONTABIL, VALOR, DATA_LANCAMENTO, "
                                     "DATA_NOTA, BRANCO2, REG090"),
                      QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000002|100|21881010100|C|000000000004500|20032021|20032021|"
                                          "Estorno Pg Extra|ADX00001"),
                           QStringLiteral("0000000003|100|11111060001|D|000000000004500|20032021|20032021|"
                                          "Estorno Pg Extra|ADX00001"),
                           QStringLiteral("0000000004|090||1|000000000004500|20032021|||ADX00001")}));
}

// A finding does not hold a row back. With an empty plan and no signatories the payment is still
// written on both sides, and the problems are listed beside it.
TEST_F(PagamentoExtra, AnAccountOutsideThePlanIsAFindingAndTheRowStays)
{
    db().runScript(QStringLiteral("DELETE FROM NBCASP_PCASP; DELETE FROM REG010;"));
    // The exercise, the run's period and the movement's date have to move to 2020 together; a
    // movement left in 2021 would fall outside the period and no row would be written.
    amb.ctx.controles.exercicio = 2020;
    periodo(2020);
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEDATA = '2020-03-10'"));
    ASSERT_TRUE(executa(QStringLiteral("pEX2018")));
    // In this 2020 run the two sides carry the key PEX00001, but no closing row of type 090 goes
    // with them, which the next check confirms.
    EXPECT_EQ(colunas(QStringLiteral("REG090")), (QStringList{QStringLiteral("PEX00001"), QStringLiteral("PEX00001")}));
    EXPECT_TRUE(colunas(QStringLiteral("REG090"), QStringLiteral("TIPOREGISTRO = '090'")).isEmpty());
    // The findings are joined and searched for fragments, because this run reports about several
    // things at once and the test doesn't fix their number or order. The account is named with its
    // eleven characters, 21881010100, as in the row.
    const QStringList a = achados();
    EXPECT_TRUE(a.join(QLatin1Char('\n')).contains(QLatin1String("Conta Extra"))) << a.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(a.join(QLatin1Char('\n')).contains(QLatin1String("21881010100")));
    EXPECT_TRUE(a.join(QLatin1Char('\n')).contains(QLatin1String("Empenho"))) << "the signatory's relation";
}

}

// The extra-budget receipts on the same month: a receipt of 75.00 of the
// extra-budget account into a bank account of bank 1, by a bank movement that
// debits it; the run's period given by the window's date boxes.
namespace {

// Compared with the payments, a receipt is recognised by its book number in MOETALAORECEITA
// instead of a process, and its bank movement has the bank in MBACONTADEBITO instead of
// MBACONTACREDITO. The extra-budget account's code is stored here with all its eleven characters,
// and SetUp adds no plan row, so the history is the default 28518 unless a test inserts one.
struct ReceitaExtra : LancamentosEcontasTeste {
    ReceitaExtra() : LancamentosEcontasTeste(2021) {}

    void SetUp() override
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', 'Gabinete', 1, '3');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOADM, UNDCODORGAOTCMPA) "
            "VALUES ('03', '01', 'Fundo', 2, '4');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '03', '01');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOPCASP) "
            "VALUES (1, 7, 'Consignação', '21881010100');"
            "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOPCASP) VALUES (2, 8, 'Transferência', '45112010100');"
            "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
            "INSERT INTO CONTA (CONCOD, CONTIPO, CONAGENCIA, CONNUMERO, CONDV, CONPCASP) "
            "VALUES (1, 2, 1, '98765', '0', '111110600010001');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Servidor', 2, '52998224725');"
            "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOETALAORECEITA, MOEORGAO, "
            "MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) "
            "VALUES (1, '2021-03-10', 75, 'Retenção: março', 'T-10', '02', '01', 1, 1);"
            "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTADEBITO, MBACODRECDESEXT, MBATIPDOCUMENTO, "
            "MBANUMDOCUMENTO, MBADIGITO) VALUES (1, 75, 1, 1, '1', '000555', '2');"));
        marco(2021, QStringLiteral("01012021"), QStringLiteral("31122021"));
        // The builder rex2018 takes its period from these two texts, written day/month/year, and
        // not from the dates that the context holds. A test that moves the receipt to another year
        // must move them as well.
        amb.ctx.controles.dataInicio = QStringLiteral("01/03/2021");
        amb.ctx.controles.dataFim = QStringLiteral("31/03/2021");
    }

    // Adds a further receipt of 10.00 in unit 02/01 with the book number T- and its code, so 5
    // gives T-5. Code 1 is taken by the fixture's receipt. The new one has no bank movement, and
    // rex2018 writes its rows all the same.
    void recebimento(int codigo, const char *data, const QString &ligacoes = QStringLiteral(""))
    {
        db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEDATA, MOEVALOR, MOEHISTORICO, MOETALAORECEITA, "
                                 "MOEORGAO, MOEUNIDADE, MOECONTAEXTRA, MOEPESSOA) "
                                 "VALUES (:C, :D, 10, 'Outra', :T, '02', '01', 1, 1)"),
                  {{QStringLiteral("C"), codigo},
                   {QStringLiteral("D"), QDate::fromString(QString::fromLatin1(data), Qt::ISODate)},
                   {QStringLiteral("T"), QStringLiteral("T-%1").arg(codigo)}});
        // The links are pasted into the statement as they are, so they must be a valid SET list
        // such as MOEPAGAMENTO = 5, without a percent sign and digit that the second arg would
        // replace. The row has to exist before it can be updated, hence the order.
        if (!ligacoes.isEmpty())
            db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET %1 WHERE MOECOD = %2").arg(ligacoes).arg(codigo));
    }
};

// The record type is part of this list because the receipts' tests mostly read the closing row
// together with the pair. In such a row the account, history, bank columns and label are blank,
// which shows as bars side by side.
const QString ColunasReceita = QStringLiteral(
    "SEQUENCIAL, TIPOREGISTRO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, "
    "DATA_LANCAMENTO, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2, REG090");

// The bank is debited and the extra-budget account credited, the opposite of a payment. The
// closing row takes number 4: the pair uses 1 and 2, and 3 is passed over.
TEST_F(ReceitaExtra, AReceiptDebitsItsBankAndCreditsTheExtraBudgetAccountWithItsLotAfterAnAdvance)
{
    // The run's dates are those of the date boxes, whatever the context held.
    amb.ctx.DataInicial = QDate(2021, 1, 1);
    // January is put in the context so that the test can tell the two sources apart: had the
    // builder used these dates, the receipt of 10 March would not have been found.
    amb.ctx.DataFinal = QDate(2021, 1, 31);
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    EXPECT_EQ(colunas(ColunasReceita, QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000001|100|2850|11111060001|D|28518|000000000007500|10032021|001|12345|"
                                          "987650|Receita Extra Lan|6RX00001"),
                           QStringLiteral("0000000002|100|2850|21881010100|C|28518|000000000007500|10032021|000|||"
                                          "Receita Extra 2|6RX00001"),
                           QStringLiteral("0000000004|090|2850||1||000000000007500|10032021||||"
                                          "|6RX00001")}));
    // The complement joins the extra-budget account's CEOCOD, its name and the receipt's history,
    // and drops the colon: 7, Consignação and "Retenção: março" give "7 - Consignação - Retenção
    // março". Unlike a payment, the receipt shows transaction type 0 and no document number,
    // though its bank movement has 000555. The period is stored in each row as DTINI and DTFIM.
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, TIPO_DOC_PROCESSADO, DOC_CREDOR, NOME_CREDOR, "
                                     "ESFERA_ORCAMENTARIA, TIPO_ADMINISTRACAO, COD_FUNCAO, COD_FONTE_RECURSO, "
                                     "MODALIDADE_EMPENHO, TIPO_DOC_FISCAL, DATA_NOTA, CLASS_REC_DESP, TIPO_TRANSACAO, "
                                     "NUM_TRANSACAO, COMPLEMENTO_HIS_PADRAO, ORGAO_UNIDADE_GESTORA, CPF_ORDENADOR, "
                                     "CAST(VELOTESTE * 100 AS INTEGER), DTINI, DTFIM")),
              (QStringList{QStringLiteral("T-10|00|00052998224725|Servidor|00|9|00|0000000000|0|09|10032021||0||"
                                          "7 - Consignação - Retenção março|0000000003|11111111111|7500|"
                                          "2021-03-01|2021-03-31")}));
    // The run leaves the dates of the boxes in the context, replacing January, so whatever reads
    // the context afterwards sees March.
    EXPECT_EQ(amb.ctx.DataInicial, QDate(2021, 3, 1));
    EXPECT_EQ(amb.ctx.DataFinal, QDate(2021, 3, 31));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// 31 February has the right form but is no date. The run reports failure before it writes, and the
// condition 1 = 1 makes sure that no closing row was left either.
TEST_F(ReceitaExtra, ADateBoxWithoutADateEndsTheClickBeforeAnyRow)
{
    amb.ctx.controles.dataFim = QStringLiteral("31/02/2021");
    EXPECT_FALSE(executa(QStringLiteral("rex2018")));
    EXPECT_TRUE(colunas(QStringLiteral("SEQUENCIAL"), QStringLiteral("1 = 1")).isEmpty());
}

// A receipt may stem from a payment, from a payment of the kind MOERPPAGAMENTO points to, or from
// another extra-budget movement. The link that is set decides the label, the bank-side account and
// the column by which the bank movement is found; without a link the receipt's own movement is
// used.
TEST_F(ReceitaExtra, TheOriginOfAReceiptGivesItsBankSideAccountMovementAndLabel)
{
    struct Caso {
        const char *ligacoes;   // the receipt's links
        const char *movimento;  // its bank movement's link, on the account the look-up reads
        const char *extra;      // CEOPCASP of the extra-budget account
        const char *banco;      // COD_CONTA|BANCO|AGENCIA|CONTA_CORRENTE|BRANCO2 of the bank-side row
        const char *conta;      // BANCO|AGENCIA|CONTA_CORRENTE of the account-side row
    };
    // With a link, the bank side is the fixed account 11111010000 with zeros for agency and
    // account, whatever bank the movement names. The movement's real numbers can then show on the
    // other side: 11111060002 gets 001, 12345 and 987650, while 21881010100 keeps 000 and blanks.
    // In the last case bank account 77 doesn't exist, so even 11111060002 stays at 000.
    const Caso casos[] = {
        {"MOEPAGAMENTO = 5", "MBAPAGAMENTO = 5, MBACONTACREDITO = 1", "21881010100",
         "11111010000|000|0000000000|0000000000|Receita Extra DPO", "000||"},
        {"MOERPPAGAMENTO = 6", "MBARPPAGAMENTO = 6, MBACONTACREDITO = 1", "21881010100",
         "11111010000|000|0000000000|0000000000|Receita Extra drp", "000||"},
        {"MOEMOVIMENTOEXTRA = 9", "MBACODRECDESEXT = 9, MBACONTACREDITO = 1", "21881010100",
         "11111010000|000|0000000000|0000000000|Receita Extra ddx", "000||"},
        // The account side takes the movement's bank columns as read.
        {"MOEPAGAMENTO = 5", "MBAPAGAMENTO = 5, MBACONTACREDITO = 1", "11111060002",
         "11111010000|000|0000000000|0000000000|Receita Extra DPO", "001|12345|987650"},
        // A link of 0 is no link; a movement that credits the bank is not the receipt's.
        {"MOEPAGAMENTO = 0", "MBACODRECDESEXT = 1, MBACONTACREDITO = 1, MBACONTADEBITO = NULL", "21881010100",
         "|000|||Receita Extra Lan", "000||"},
        // A payment's movement without a bank account is not found.
        {"MOEPAGAMENTO = 5", "MBAPAGAMENTO = 5, MBACONTACREDITO = 77", "11111060002",
         "11111010000|000|0000000000|0000000000|Receita Extra DPO", "000||"},
    };
    for (const Caso &c : casos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // Links and bank movement are cleared before the case sets its own, or the link of the
        // case before would still be there and decide the label. MBACONTACREDITO is not cleared,
        // so each case has to give it a value itself.
        db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEPAGAMENTO = NULL, MOERPPAGAMENTO = NULL, MOEMOVIMENTOEXTRA = NULL"));
        db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET %1").arg(QString::fromLatin1(c.ligacoes)));
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET MBACODRECDESEXT = NULL, MBACONTADEBITO = NULL"));
        db().exec(QStringLiteral("UPDATE MOV_BANCO SET %1").arg(QString::fromLatin1(c.movimento)));
        // The WHERE keeps the transfer account's code as it is; changing both would alter which
        // receipts are left out.
        db().exec(QStringLiteral("UPDATE CONTAS_EXTRAORC SET CEOPCASP = :P WHERE CEOCODIGOSEQ = 1"),
                  {{QStringLiteral("P"), QString::fromLatin1(c.extra)}});
        ASSERT_TRUE(executa(QStringLiteral("rex2018")));
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2"),
                          QStringLiteral("TIPOREGISTRO = '100' AND OPERACAO_CONTABIL = 'D'")),
                  QStringList{QString::fromLatin1(c.banco)})
            << c.ligacoes << " " << c.movimento << " " << c.extra;
        // The account side's label is the same for every origin, so it is added here instead of
        // being repeated in the table.
        EXPECT_EQ(colunas(QStringLiteral("BANCO, AGENCIA, CONTA_CORRENTE, BRANCO2"),
                          QStringLiteral("TIPOREGISTRO = '100' AND OPERACAO_CONTABIL = 'C'")),
                  QStringList{QString::fromLatin1(c.conta) + QStringLiteral("|Receita Extra 2")})
            << c.ligacoes << " " << c.movimento << " " << c.extra;
    }
}

// The rules differ from those of the payments. A type 1 account under 1111106 gets blanks where a
// payment gets nines, accounts under 1111101 get ten zeros for either type, and the short code
// 1211 is written as it stands, without zeros up to eleven characters.
TEST_F(ReceitaExtra, TheBankColumnsOfABankAccountFollowItsTypeAndCashAccountsGetZeros)
{
    struct Caso {
        int contipo;
        const char *plano;
        const char *banco;   // COD_CONTA|BANCO|AGENCIA|CONTA_CORRENTE of the bank-side row
    };
    const Caso casos[] = {
        {1, "111110600010001", "11111060001|000||"},
        {2, "111110100010001", "11111010001|000|0000000000|0000000000"},
        {1, "111110100010001", "11111010001|000|0000000000|0000000000"},
        {2, "1211", "1211|000||"},
    };
    for (const Caso &c : casos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        db().exec(QStringLiteral("UPDATE CONTA SET CONTIPO = :T, CONPCASP = :P"),
                  {{QStringLiteral("T"), c.contipo}, {QStringLiteral("P"), QString::fromLatin1(c.plano)}});
        ASSERT_TRUE(executa(QStringLiteral("rex2018")));
        EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, BANCO, AGENCIA, CONTA_CORRENTE"),
                          QStringLiteral("TIPOREGISTRO = '100' AND OPERACAO_CONTABIL = 'D'")),
                  QStringList{QString::fromLatin1(c.banco)})
            << c.contipo << " " << c.plano;
    }
}

// The receipts follow the same scheme as the payments with their own column, HPRECEITA, and the
// default 28518.
TEST_F(ReceitaExtra, TheStandardHistoryFollowsThePlanAndTheCreditorsType)
{
    struct Caso {
        const char *plano;   // HPRECEITA; nullptr: no plan row of the account
        int tipo;
        const char *historico;
    };
    // 28507 and 28503 move by one for type 2 and by two for type 1, so 28503 gives 28504 or 28505,
    // and type 3 leaves both as they are. 28511 is not shifted even for type 1.
    const Caso casos[] = {{nullptr, 2, "28518"}, {"28507", 2, "28508"}, {"28507", 1, "28509"}, {"28507", 3, "28507"},
                          {"28503", 1, "28505"}, {"28503", 2, "28504"}, {"28503", 3, "28503"}, {"", 2, ""},
                          {"28511", 1, "28511"}};
    for (const Caso &c : casos) {
        db().exec(QStringLiteral("DELETE FROM REG100"));
        // The whole plan can go here, because the look-up uses the eleven characters stored in
        // CEOPCASP and this test checks no findings.
        db().exec(QStringLiteral("DELETE FROM NBCASP_PCASP"));
        if (c.plano)
            db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, HPRECEITA) VALUES ('21881010100', :H)"),
                      {{QStringLiteral("H"), QString::fromLatin1(c.plano)}});
        db().exec(QStringLiteral("UPDATE PESSOA SET PESTIPO = :T"), {{QStringLiteral("T"), c.tipo}});
        ASSERT_TRUE(executa(QStringLiteral("rex2018")));
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT COD_HISTORICO_PADRAO")), QStringList{QString::fromLatin1(c.historico)})
            << (c.plano ? c.plano : "none") << " " << c.tipo;
    }
}

// Every extra receipt starts out valid and is then spoiled in one column, so each stands for one
// condition: the transfer account, the missing book number in two forms, the other managing unit
// and the period.
TEST_F(ReceitaExtra, OnlyReceiptsOfTheUnitWithABookNumberOutsideTheTransferAccountsAreRead)
{
    recebimento(2, "2021-03-11");
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOECONTAEXTRA = 2 WHERE MOECOD = 2"));
    recebimento(3, "2021-03-11");
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOETALAORECEITA = '' WHERE MOECOD = 3"));
    recebimento(4, "2021-03-11");
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOETALAORECEITA = NULL WHERE MOECOD = 4"));
    recebimento(5, "2021-03-12");
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEORGAO = '03' WHERE MOECOD = 5"));
    // The first day after the end of the window, 31 March, so this receipt also checks the upper
    // limit of the period.
    recebimento(6, "2021-04-01");
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), QStringList{QStringLiteral("T-10")});
    // Consolidation adds T-5 of the other managing unit. The transfer account, the missing book
    // numbers and the April receipt remain outside.
    amb.ctx.controles.consolidada = true;
    db().exec(QStringLiteral("DELETE FROM REG100"));
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO")), (QStringList{QStringLiteral("T-10"), QStringLiteral("T-5")}));
}

// The first receipt uses 1 and 2 with its closing row at 4; the second begins at 4, goes on to 5
// and closes at 7. The closing row is thus two above the last row of its pair, and the next
// receipt starts from that same number, which is why 4 appears twice in the expected list.
TEST_F(ReceitaExtra, TwoReceiptsTakeTheirKeysAndTheNumbersAroundTheirLots)
{
    recebimento(2, "2021-03-20");
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, TIPOREGISTRO, OPERACAO_CONTABIL, VALOR, REG090"), QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000001|100|D|000000000007500|6RX00001"),
                           QStringLiteral("0000000002|100|C|000000000007500|6RX00001"),
                           QStringLiteral("0000000004|090|1|000000000007500|6RX00001"),
                           QStringLiteral("0000000004|100|D|000000000001000|6RX00002"),
                           QStringLiteral("0000000005|100|C|000000000001000|6RX00002"),
                           QStringLiteral("0000000007|090|1|000000000001000|6RX00002")}));
}

// The annulment's date, 20 March, decides that it belongs to the run, but the rows take the
// receipt's 10 February and its full 75.00, not the 30.00 annulled. A payment's reversal is
// different in this: it is written on its own date.
TEST_F(ReceitaExtra, AnAnnulmentOfAnEarlierReceiptSwapsTheSidesOnTheReceiptsDateAndAmount)
{
    db().runScript(QStringLiteral(
        "UPDATE MOVIMENTO_EXTRA SET MOEDATA = '2021-02-10';"
        "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR) VALUES (1, 1, '2021-03-20', 30);"));
    // An annulment of a receipt withheld on a payment is not read.
    recebimento(2, "2021-02-11", QStringLiteral("MOEPAGAMENTO = 5"));
    // Its date lies within the window, so the receipt's link to payment 5 is what keeps it out; no
    // second key appears in the result.
    db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (2, 2, '2021-03-21')"));
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    // The bank is credited and the extra-budget account debited. The key changes to 7ARX with four
    // digits, both sides share one label, and the numbers run 2, 3 and 4 with none passed over
    // before the closing row.
    EXPECT_EQ(colunas(ColunasReceita, QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000002|100|2850|11111060001|C|28518|000000000007500|10022021|001|12345|"
                                          "987650|Cancelamento REX|7ARX0001"),
                           QStringLiteral("0000000003|100|2850|21881010100|D|28518|000000000007500|10022021|000|||"
                                          "Cancelamento REX|7ARX0001"),
                           QStringLiteral("0000000004|090|2850||1||000000000007500|10022021||||"
                                          "|7ARX0001")}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT DATA_NOTA")), QStringList{QStringLiteral("10022021")});
}

// Check constraints added to the table make the database refuse chosen rows, which lets the test
// see how each pass deals with a failed insert without touching the builder.
TEST_F(ReceitaExtra, ARefusedRowOfAReceiptIsAFindingAndARefusedLotOfAnAnnulmentEndsTheClick)
{
    // Refuses the closing row of the first receipt; rows of any other type or key are accepted.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_LOTE CHECK (TIPOREGISTRO <> '090' OR REG090 <> '6RX00001')")));
    // Refuses the credit of the extra-budget account for the first receipt alone. Its bank side
    // has another account code and is still accepted.
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_CONTA CHECK (COD_CONTA IS NULL OR COD_CONTA <> '21881010100' "
        "OR REG090 <> '6RX00001')")));
    // A second receipt with the key 6RX00002 meets neither constraint, so its three complete rows
    // prove that the run continued after the refusals.
    recebimento(2, "2021-03-20");
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    EXPECT_EQ(colunas(QStringLiteral("TIPOREGISTRO, OPERACAO_CONTABIL, REG090"), QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("100|D|6RX00001"), QStringLiteral("100|D|6RX00002"),
                           QStringLiteral("100|C|6RX00002"), QStringLiteral("090|1|6RX00002")}));
    // Each refusal with the database's message, the receipt's number and its position.
    QStringList a = amb.achadosLancamento(true);
    // The wording of the message belongs to the database and its driver, so the constraint's name
    // is looked for in it and the text is then replaced with a fixed word. The size is asserted
    // first, because the fields are read by position.
    for (QString &achado : a) {
        QStringList campos = achado.split(QLatin1Char('|'));
        ASSERT_EQ(campos.size(), 7) << achado.toStdString();
        EXPECT_TRUE(campos[3].contains(QLatin1String(campos[1] == QLatin1String("Reg090") ? "CK_REG100_LOTE" : "CK_REG100_CONTA")))
            << achado.toStdString();
        campos[3] = QStringLiteral("<mensagem>");
        achado = campos.join(QLatin1Char('|'));
    }
    // The refusal of the pair's row comes before that of the closing row, while the expected list
    // is in alphabetical order.
    a.sort();
    EXPECT_EQ(a, (QStringList{QStringLiteral("T. Receita Extra|Reg090||<mensagem>|T-10|T-10|2"),
                              QStringLiteral("T. Receita Extra|Reg100||<mensagem>|T-10|T-10|2")}));

    // The annulment pass guards neither: its refused lot row ends the click.
    db().runScript(QStringLiteral(
        "DELETE FROM REG100; DELETE FROM MOVIMENTO_EXTRA WHERE MOECOD = 2;"
        "UPDATE MOVIMENTO_EXTRA SET MOEDATA = '2021-02-10';"
        "INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA) VALUES (1, 1, '2021-03-20');"));
    // The constraint is made again under the same name for the key of the annulment, so the old
    // one has to be dropped first. The one on the account can stay, since it binds the key
    // 6RX00001 and the annulment's is 7ARX0001.
    ASSERT_TRUE(db().execSchema(QStringLiteral("ALTER TABLE REG100 DROP CONSTRAINT CK_REG100_LOTE")));
    ASSERT_TRUE(db().execSchema(QStringLiteral(
        "ALTER TABLE REG100 ADD CONSTRAINT CK_REG100_LOTE CHECK (TIPOREGISTRO <> '090' OR REG090 <> '7ARX0001')")));
    EXPECT_FALSE(executa(QStringLiteral("rex2018")));
    // The pair written before the refused closing row remains in the table: the failed run doesn't
    // take it back.
    EXPECT_EQ(colunas(QStringLiteral("TIPOREGISTRO, OPERACAO_CONTABIL, REG090"), QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("100|C|7ARX0001"), QStringLiteral("100|D|7ARX0001")}));
}

// The officer and the accountant are each looked for once per side of the pair, which gives four
// findings, and the closing row adds none. The rows keep 99999999999 and 88888888888 in place of
// the missing numbers.
TEST_F(ReceitaExtra, AMissingSignatoryIsAFindingOfEachRowAndTheDefaultCpfsStay)
{
    db().exec(QStringLiteral("DELETE FROM REG010"));
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    const QString ordenador = QStringLiteral(
        "Ordenador|Receita Extra|Data de Gestão|Não existe ordenador para data do lançamento|10032021|1");
    const QString contador = QStringLiteral(
        "Contador|Receita Extra|Data de Gestão|Não existe Contador para data do lançamento|10032021|1");
    EXPECT_EQ(achados(), (QStringList{contador, contador, ordenador, ordenador}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR, CPF_CONTADOR")),
              QStringList{QStringLiteral("99999999999|88888888888")});
}

// The key is still given before 2021, but the closing row is not written. The condition 1 = 1
// would show it if it were.
TEST_F(ReceitaExtra, Before2021AReceiptGetsItsKeysWithoutALot)
{
    periodo(2020);
    // The boxes are moved along with the period and the receipt, because rex2018 reads its dates
    // from them.
    amb.ctx.controles.dataInicio = QStringLiteral("01/03/2020");
    amb.ctx.controles.dataFim = QStringLiteral("31/03/2020");
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEDATA = '2020-03-10'"));
    ASSERT_TRUE(executa(QStringLiteral("rex2018")));
    EXPECT_EQ(colunas(QStringLiteral("SEQUENCIAL, TIPOREGISTRO, REG090"), QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000001|100|6RX00001"), QStringLiteral("0000000002|100|6RX00001")}));
}

}

// --- The extra-budget builders before 2018 ---------------------------------------------------

namespace {

// The run of March of the exercise with the movement dated in it, its
// officer's and accountant's terms of the year and the four-month period 401.
void antigo(LancamentosEcontasTeste &t, int ano)
{
    t.db().exec(QStringLiteral("DELETE FROM REG100"));
    // Sets the date of all movements, so a receipt or payment added earlier by the test lands on
    // 10 March of the year too.
    t.db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEDATA = :D"), {{QStringLiteral("D"), QDate(ano, 3, 10)}});
    const QString inicio = QStringLiteral("0101%1").arg(ano);
    const QString fim = QStringLiteral("3112%1").arg(ano);
    // Type 1 is the officer, whose number the builders put in their rows. Type 2 is the
    // accountant: the rows of these runs show 88888888888 in spite of this term.
    t.assinatura(QStringLiteral("1"), QStringLiteral("11111111111"), inicio, fim);
    t.assinatura(QStringLiteral("2"), QStringLiteral("22222222222"), inicio, fim);
    t.periodo(ano);
    // Of this text the rows receive the leading number, 401, in REG000.
    t.amb.ctx.controles.periodoQuadrimestre = QStringLiteral("401 Primeiro Quadrimestre");
    // The window's date boxes are not read.
    t.amb.ctx.controles.dataFim = QStringLiteral("31/02/2016");
}

// NBREX is run for 2016 and again for 2021 to show that its result depends on the builder and not
// on the exercise: two rows, a blank key and no closing row in both. The document is the process
// P-5, where rex2018 takes the book number T-10.
TEST_F(ReceitaExtra, BeforeTwentyEighteenAReceiptWithoutLinkHasNoKeyInAnyExercise)
{
    db().exec(QStringLiteral("UPDATE MOVIMENTO_EXTRA SET MOEPROCESSODESPESA = 'P-5'"));
    for (const int ano : {2016, 2021}) {
        antigo(*this, ano);
        const QString data = QStringLiteral("1003%1|").arg(ano);
        ASSERT_TRUE(executa(QStringLiteral("NBREX"))) << ano;
        EXPECT_EQ(colunas(ColunasReceita, QStringLiteral("1 = 1")),
                  (QStringList{QStringLiteral("0000000001|100|2850|11111060001|D|28518|000000000007500|") + data
                                   + QStringLiteral("001|12345|987650|Receita Extra 1|"),
                               QStringLiteral("0000000002|100|2850|21881010100|C|28518|000000000007500|") + data
                                   + QStringLiteral("000|||Receita Extra 2|")}))
            << ano;
        EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, REG000, CPF_ORDENADOR, CPF_CONTADOR")),
                  QStringList{QStringLiteral("P-5|401|11111111111|88888888888")})
            << ano;
        // The context keeps its counters from one run to the next. Both go back to zero so that
        // the second exercise can be compared with the same numbers, 1 and 2.
        amb.ctx.ContadorSequencial = 0;
        amb.ctx.UltimoSequencialLancamento = 0;
    }
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// Two findings for two rows, all for the officer. The accountant is not looked up here, so an
// empty REG010 yields the default number without a finding, whereas rex2018 reports both.
TEST_F(ReceitaExtra, BeforeTwentyEighteenAMissingOfficerIsLoggedForEveryRowAndTheAccountantNever)
{
    db().exec(QStringLiteral("DELETE FROM REG010"));
    antigo(*this, 2016);
    // antigo enters the signatories' terms again, so the table must be emptied after that call;
    // the deletion before it would not be enough.
    db().exec(QStringLiteral("DELETE FROM REG010"));
    ASSERT_TRUE(executa(QStringLiteral("NBREX")));
    const QString falta =
        QStringLiteral("Rec. Extra|Ordenador|Data de Gestão|Não existe ordenador para data do lançamento|10032016|1");
    EXPECT_EQ(achados(), (QStringList{falta, falta}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT CPF_ORDENADOR, CPF_CONTADOR")), QStringList{QStringLiteral("99999999999|88888888888")});
}

// NBpEX writes the payment's whole 70.00 once, with the document 000123 and type 2 of the first
// movement of 40.00. The second movement leaves no trace. pEX2018 would write one set for each of
// the two.
TEST_F(PagamentoExtra, BeforeTwentyEighteenAPaymentIsOnePairOfItsWholeAmountOnItsFirstBankMovement)
{
    db().runScript(QStringLiteral(
        "UPDATE MOVIMENTO_EXTRA SET MOEVALOR = 70;"
        "UPDATE MOV_BANCO SET MBAVALOR = 40;"
        "INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACONTACREDITO, MBACODRECDESEXT, MBATIPDOCUMENTO, "
        "MBANUMDOCUMENTO, MBADIGITO) VALUES (2, 30, 1, 1, '5', '000124', '1');"));
    antigo(*this, 2016);
    ASSERT_TRUE(executa(QStringLiteral("NBpEX")));
    // The condition 1 = 1 also shows that there is no closing row, and the last field, the key, is
    // blank.
    EXPECT_EQ(colunas(ColunasEntrada, QStringLiteral("1 = 1")),
              (QStringList{QStringLiteral("0000000001|2900|21881010100|D|29018|000000000007000|10032016|000|||2|0001234|"
                                          "Pagamento Extra|"),
                           QStringLiteral("0000000002|2900|11111060001|C|29018|000000000007000|10032016|001|12345|987650|2|"
                                          "0001234|Pagamento Extra|")}));
    EXPECT_EQ(colunas(QStringLiteral("DISTINCT NUM_DOCUMENTO, REG000, CPF_CONTADOR, CAST(VELOTESTE * 100 AS INTEGER)")),
              QStringList{QStringLiteral("P-77|401|88888888888|7000")});
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// NBpEX reads a payment even when nothing left the bank, which pEX2018 skips. It still writes both
// sides, with eleven zeros as the credited account, transaction type 0 and no document number.
TEST_F(PagamentoExtra, BeforeTwentyEighteenAPaymentWithoutBankMovementIsLoggedAndCreditsAnAccountOfZeros)
{
    db().runScript(QStringLiteral("DELETE FROM MOV_BANCO;"));
    antigo(*this, 2016);
    // A missing officer is no finding: the default CPF stays.
    db().exec(QStringLiteral("DELETE FROM REG010"));
    ASSERT_TRUE(executa(QStringLiteral("NBpEX")));
    EXPECT_EQ(colunas(QStringLiteral("COD_CONTA, OPERACAO_CONTABIL, BANCO, AGENCIA, CONTA_CORRENTE, TIPO_TRANSACAO, "
                                     "NUM_TRANSACAO, CPF_ORDENADOR")),
              (QStringList{QStringLiteral("21881010100|D|000|||0||99999999999"),
                           QStringLiteral("00000000000|C|000|||0||99999999999")}));
    // Two separate checks speak here: the account of zeros is not in the plan, and the payment
    // P-77 has no bank movement. The missing officer adds no third finding, unlike in NBREX.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Conta Extra|Plano de Contas||Conta Inexistente|00000000000|00000000000"),
                           QStringLiteral("Pagamento Extra|Pagamento Extra||Pagamento sem lançamento bancário|P-77|1")}));
}

// The builder compares the counter with the run's last number before it writes, so that its first
// row continues the sequence in either state the previous builder may leave.
TEST_F(PagamentoExtra, BeforeTwentyEighteenThePaymentsFirstRowFollowsThePreviousBuildersLastNumber)
{
    struct Caso {
        int contador;    // ContadorSequencial as the previous builder left it
        int ultimo;      // the run's last number
        const char *primeiro;
    };
    // With 41 against 40 the counter already stands on the next free number and is used as it is.
    // With 40 against 40 it still stands on a number that was used and is moved on by one. Both
    // give 41.
    const Caso casos[] = {{41, 40, "0000000041"}, {40, 40, "0000000041"}};
    for (const Caso &c : casos) {
        antigo(*this, 2016);
        amb.ctx.ContadorSequencial = c.contador;
        amb.ctx.UltimoSequencialLancamento = c.ultimo;
        ASSERT_TRUE(executa(QStringLiteral("NBpEX")));
        EXPECT_EQ(coluna(QStringLiteral("SEQUENCIAL")), QString::fromLatin1(c.primeiro)) << c.contador;
    }
}

}

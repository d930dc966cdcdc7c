// Extra-budget expenses (614) and their reversals (615), both windows and the
// layouts of 2010, 2011-2015 and from 2016.
#include "sim/blocks/despesa/DespesasExtraSim.h"

#include "platform/Database.h"
#include "DocumentosDespesaTeste.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Fixture for 614 and 615. The constructor completes the schema and seeds units, an account, a
// creditor, bank accounts and one remains-to-pay commitment; the helpers add movements, bank
// payments and retentions. XD2011Click stages payments in SIM_XD614 and writes the XD file, and
// B615Click takes the bank data of reversed expenses from those staged rows, so a test of
// reversals runs them in that order. The window set by janela decides which movements count and
// which layout is written.
class DespesasExtra : public DocumentoDespesaTeste {
protected:
    DespesasExtra()
    {
        // Bookkeeping tables and columns whose owner defines them elsewhere:
        // created here when the schema has none (a table or column already
        // there stays).
        t.db().execSchema(QStringLiteral("CREATE TABLE MOVIMENTO_EXTRA (MOECOD INTEGER NOT NULL PRIMARY KEY)"));
        // One ALTER per column, so that a column the schema already has does not stop the others
        // from being added.
        for (const char *coluna :
             {"MOECONTAEXTRA INTEGER", "MOEPROCESSODESPESA VARCHAR(20)", "MOEDATA DATE", "MOEVALOR NUMERIC(18,2)",
              "MOEVALORPRINCIPAL NUMERIC(18,2)", "MOEJUROSEMULTA NUMERIC(18,2)", "MOECOMPETENCIA VARCHAR(6)",
              "MOEORGAO VARCHAR(2)", "MOEUNIDADE VARCHAR(2)", "MOEPESSOA INTEGER", "MOEMOVIMENTOEXTRA INTEGER"})
            t.db().execSchema(QStringLiteral("ALTER TABLE MOVIMENTO_EXTRA ADD ") + QString::fromLatin1(coluna));
        for (const char *coluna : {"MBACODRECDESEXT INTEGER", "MBARPPAGAMENTO INTEGER", "MBANUMDOCUMENTO VARCHAR(20)",
                                   "MBADIGITO VARCHAR(2)", "MBATIPDOCUMENTO VARCHAR(2)"})
            t.db().execSchema(QStringLiteral("ALTER TABLE MOV_BANCO ADD ") + QString::fromLatin1(coluna));
        // Links a budget receipt to the extra-budget movement it was withheld from; retencao fills
        // it.
        t.db().execSchema(QStringLiteral("ALTER TABLE RECEITA_ORC ADD REOMOVIMENTOEXTRA INTEGER"));
        t.db().execSchema(
            QStringLiteral("CREATE TABLE MOVIMENTO_EXTRA_ANULACAO (MEACOD INTEGER NOT NULL PRIMARY KEY)"));
        for (const char *coluna : {"MEAMOVIMENTOEXTRA INTEGER", "MEADATA DATE", "MEARESPONSAVEL VARCHAR(60)",
                                   "MEAJUSTIFICATIVA VARCHAR(500)"})
            t.db().execSchema(QStringLiteral("ALTER TABLE MOVIMENTO_EXTRA_ANULACAO ADD ") + QString::fromLatin1(coluna));

        // Unit 0201 has UNDSIMINDIVIDUAL 1 and 0202 has 2. Payments of 0202 get no row in the
        // file; the older window still reports findings on them.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '01', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('02', '02', 2)");
        exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (1, 1101)");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (1, 'FORNECEDOR UM')");
        // Number 123 with digit 4 is printed as 001234, and bank 1 as 0001.
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'A', 123, '4', 1)");
        // An agency of bank 999. Payments from it are expected with nines in the bank, agency and
        // account fields, whatever numbers are stored here.
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'CAIXA', 1, '0', 999)");
        // Number 5678 with digit 9 is printed as 0000056789. Tests pass 10 for this account and 12
        // for the one at bank 999.
        exec("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (10, 1, '5678', '9')");
        exec("INSERT INTO CONTA (CONCOD, CONAGENCIA, CONNUMERO, CONDV) VALUES (12, 2, '1', '1')");
        // The year 2019 becomes part of the account code of remains to pay: 100002019, or
        // 200002019 in the test that sets TipoEntidadeSim to 2.
        exec("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEPESSOA, RPEEXERCICIO) "
             "VALUES (1, '0150', '02', '01', 1, 2019)");
    }

    static QDate dia(const char *data) { return QDate::fromString(QString::fromLatin1(data), Qt::ISODate); }
    // Inserts a movement on account sequence 1 whose principal equals its value and whose interest
    // is zero. The competence is derived from the date, 2023-05-03 giving 052023. The creditor
    // defaults to the one seeded; another number stands for a creditor missing from PESSOA.
    void movimento(int cod, const char *processo, const char *data, const char *valor, const char *unidade = "0201",
                   QVariant pessoa = 1)
    {
        t.db().exec(QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA, MOEPROCESSODESPESA, MOEDATA, "
                                   "MOEVALOR, MOEVALORPRINCIPAL, MOEJUROSEMULTA, MOECOMPETENCIA, MOEORGAO, MOEUNIDADE, "
                                   "MOEPESSOA) VALUES (:C, 1, :P, :D, CAST(:V AS NUMERIC(18,2)), "
                                   "CAST(:V2 AS NUMERIC(18,2)), 0, :COMP, :O, :U, :PES)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("P"), QString::fromLatin1(processo)},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("V2"), QString::fromLatin1(valor)},
                     {QStringLiteral("COMP"), dia(data).toString(QStringLiteral("MMyyyy"))},
                     {QStringLiteral("O"), QString::fromLatin1(unidade).left(2)},
                     {QStringLiteral("U"), QString::fromLatin1(unidade).mid(2)},
                     {QStringLiteral("PES"), pessoa}});
    }
    // A bank movement paying an extra-budget movement (or, restos, a remains-to-pay payment).
    void banco(int cod, int pago, int conta, const char *valor, const char *documento, const char *digito,
               const char *tipo, bool restos = false)
    {
        // pago goes into one of two columns and the other stays NULL. This matters because the
        // codes overlap: in maio, 1 is both movement P001 and payment RP1.
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, MBACODRECDESEXT, MBARPPAGAMENTO, MBACONTACREDITO, "
                                   "MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO) VALUES (:C, :E, :R, :CO, "
                                   "CAST(:V AS NUMERIC(18,2)), :DOC, :DIG, :T)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("E"), restos ? QVariant() : QVariant(pago)},
                     {QStringLiteral("R"), restos ? QVariant(pago) : QVariant()},
                     {QStringLiteral("CO"), conta},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("DOC"), QString::fromLatin1(documento)},
                     {QStringLiteral("DIG"), QString::fromLatin1(digito)},
                     {QStringLiteral("T"), QString::fromLatin1(tipo)}});
    }
    // The retention lowers what the bank is expected to have paid: P001 is worth 1000 with 100
    // withheld, so a bank value of 900 matches and raises no finding.
    void retencao(int cod, int movimento, const char *valor)
    {
        t.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOMOVIMENTOEXTRA) "
                                   "VALUES (:C, CAST(:V AS NUMERIC(18,2)), :M)"),
                    {{QStringLiteral("C"), cod}, {QStringLiteral("V"), QString::fromLatin1(valor)}, {QStringLiteral("M"), movimento}});
    }
    // The payment hangs on the seeded commitment 1. Its competence is fixed at 042023 whatever the
    // date, which is why the RP1 row of May ends with 202304 while its reference month is 202305.
    void pagamentoRestos(int cod, const char *documento, const char *data, const char *valor, const char *status)
    {
        t.db().exec(QStringLiteral("INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGVALOR, "
                                   "RPGVALORPRINCIPAL, RPGJUROSEMULTA, RPGCOMPETENCIA, RPGSTATUS) VALUES (:C, 1, :D, "
                                   ":DOC, CAST(:V AS NUMERIC(18,4)), CAST(:V2 AS NUMERIC(18,4)), 0, '042023', :S)"),
                    {{QStringLiteral("C"), cod},
                     {QStringLiteral("D"), dia(data)},
                     {QStringLiteral("DOC"), QString::fromLatin1(documento)},
                     {QStringLiteral("V"), QString::fromLatin1(valor)},
                     {QStringLiteral("V2"), QString::fromLatin1(valor)},
                     {QStringLiteral("S"), QString::fromLatin1(status)}});
    }

    // The month of the per-governo fixture: P001 and P002 share their bank
    // data; P003 has no bank movement; P004 is paid from bank 999; P005 has a
    // document type outside 1, 2 and 9; P006 is paid in full against a
    // retention; a remains-to-pay payment marked with errors.
    void maio()
    {
        movimento(1, "P001", "2023-05-03", "1000");
        retencao(1, 1, "100");
        // Blanks and the hyphen are dropped from the document and the digit is appended: " 12-3 "
        // with 7 gives 1237. P002 below is written without blanks and must still arrive at the
        // same bank data, so its 200 is added to this row, making 1200.00. The principal at the
        // end of the row stays at the 1000.00 of P001.
        banco(1, 1, 10, "900", " 12-3 ", "7", "1");
        movimento(2, "P002", "2023-05-04", "200");
        banco(2, 2, 10, "200", "12-3", "7", "1");
        // Without a bank movement the bank fields are filled with zeros, the process number stands
        // in for the document and the type becomes 2. It also raises two findings, the missing
        // movement and a bank value of 0,00 against 50,00.
        movimento(3, "P003", "2023-05-05", "50");
        movimento(4, "P004", "2023-05-06", "30");
        // The bank 999 case is sent as type 9 with the process number as document, so neither 55
        // nor type 3 reaches the file.
        banco(4, 4, 12, "30", "55", "", "3");
        movimento(5, "P005", "2023-05-07", "10");
        // Type 5 is sent as 2, and the process number replaces document 77. Bank, agency and
        // account remain the real ones.
        banco(5, 5, 10, "10", "77", "", "5");
        movimento(6, "P006", "2023-05-08", "1000");
        retencao(2, 6, "100");
        // The bank paid the full 1000 although 100 was withheld, so 900 was expected. The
        // difference is reported as an error, yet the row is still sent.
        banco(6, 6, 10, "1000", "99", "", "1");
        movimento(7, "", "2023-05-08", "1");
        // Belongs to unit 0202, so it appears neither in the file nor among the findings of this
        // window.
        movimento(8, "P008", "2023-05-08", "1", "0202");
        // Dated in April and therefore outside the May window. The reversal test uses this
        // movement as an expense that was never sent.
        movimento(9, "P009", "2023-04-08", "1");
        // Status F raises the warning about a payment with errors but does not keep the row out.
        pagamentoRestos(1, "RP1", "2023-05-10", "40", "F");
        banco(7, 1, 10, "40", "88", "", "1", true);
    }
};

TEST_F(DespesasExtra, PerGovernoPaymentsWithTheirBankDataOneRowPerBankDataAndTheChecks)
{
    janela(true, "052023");
    maio();
    XD2011Click(ctx, t.db());
    // Six rows from seven payments, since P001 and P002 share one. This layout has 20 fields: the
    // 17 of 2015 plus competence, principal and interest.
    EXPECT_EQ(arquivoDcd("XD"),
              QByteArray("\"614\",\"027\",202300,\"02\",\"01\",1101,\"0001\",\"001234\",\"0000056789\",\"1237\",202305,"
                         "\"P001\",20230503,1200.00,0.00,1,\"FORNECEDOR UM\",202305,1000.00,0.00\r\n"
                         "\"614\",\"027\",202300,\"02\",\"01\",1101,\"0000\",\"00000\",\"000000000\",\"P003\",202305,"
                         "\"P003\",20230505,50.00,0.00,2,\"FORNECEDOR UM\",202305,50.00,0.00\r\n"
                         "\"614\",\"027\",202300,\"02\",\"01\",1101,\"9999\",\"999999\",\"9999999999\",\"P004\",202305,"
                         "\"P004\",20230506,30.00,0.00,9,\"FORNECEDOR UM\",202305,30.00,0.00\r\n"
                         "\"614\",\"027\",202300,\"02\",\"01\",1101,\"0001\",\"001234\",\"0000056789\",\"P005\",202305,"
                         "\"P005\",20230507,10.00,0.00,2,\"FORNECEDOR UM\",202305,10.00,0.00\r\n"
                         "\"614\",\"027\",202300,\"02\",\"01\",1101,\"0001\",\"001234\",\"0000056789\",\"99\",202305,"
                         "\"P006\",20230508,1000.00,0.00,1,\"FORNECEDOR UM\",202305,1000.00,0.00\r\n"
                         "\"614\",\"027\",202300,\"02\",\"01\",100002019,\"0001\",\"001234\",\"0000056789\",\"88\","
                         "202305,\"RP1\",20230510,40.00,0.00,1,\"FORNECEDOR UM\",202304,40.00,0.00\r\n"));
    // The total is that of the rows sent: 1200 + 50 + 30 + 10 + 1000 + 40 = 2330.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"614", "XD202305.DCD", "DESPESAS EXTRA-RÇAMENTÁRIAS", "X", "1", "6",
                                                   "2.330,00", "", "", "", "1"}}));
    // In this window a bank value that differs is an error and a missing bank movement a warning;
    // the layout of 2010 has them the other way round. The fifth text of the difference finding is
    // the expected value: 50,00 for P003, and 1000 less 100 for P006.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Aviso", "614-Restos a Pagar", "Restos a Pagar", "Conta Bancária",
                   "Pagamento de restos a pagar com erros", "", "RP1", 1},
                  {"Erro", "614-Despesa Extra", "Lançamento Finaceiro", "",
                   "Valor do lançamento finaceiro (0,00 )difere do valor do Pagamento menos retenções", "50,00", "P003",
                   2},
                  {"Aviso", "614-Despesa Extra", "Despesa Extra", "Conta Bancária",
                   "Pagamento extra sem movimentação bancária", "", "P003", 3},
                  {"Erro", "614-Despesa Extra", "Lançamento Finaceiro", "",
                   "Valor do lançamento finaceiro (1.000,00 )difere do valor do Pagamento menos retenções", "900,00",
                   "P006", 5}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_XD614 WHERE XD_TIPO_DOCUMENTO = '614' AND XD_CODIGO_MUNICIPIO = '027' "
                    "AND XD_COMPETENCIA = '052023' AND GOVERNO = 1 AND TPENVIO IS NULL"),
              6);

    // June: a payment whose bank data were used in May, and one of remains to
    // pay with the May payment's bank data.
    movimento(10, "P010", "2023-06-03", "5");
    // Gives document 1237 on the same account as P001, whose May row is still in SIM_XD614. That
    // row is what the check on earlier months finds, so the table must not be cleared between the
    // two runs.
    banco(8, 10, 10, "5", "12-3", "7", "1");
    pagamentoRestos(2, "RP2", "2023-06-10", "8", "");
    // Document 88 was used by RP1. Here the clash shows as a refusal by the primary key, with the
    // database text in the finding, and not as the message given for P010.
    banco(9, 2, 10, "8", "88", "", "1", true);
    // Clears the findings of May, so that the size and positions checked below concern June alone.
    exec("DELETE FROM SIM_ERROS");
    janela(true, "062023");
    XD2011Click(ctx, t.db());
    const auto a = achados();
    ASSERT_EQ(a.size(), 2u);
    // The key in the finding joins account, bank, agency, account number and document as they were
    // staged.
    EXPECT_EQ(a[0], (Achado{"Erro", "614-Despesa Extra", "Despesa Extra", "",
                            "Nº de documento bancário já utilizado em competências anteriores",
                            "1101 - 0001 - 001234 - 0000056789 - 1237", "P010", 1}));
    EXPECT_EQ((std::vector<QString>{a[1].tabela, a[1].relacao, a[1].ocorrencia1, a[1].ocorrencia2}),
              (std::vector<QString>{"614-Pag Restos a Pag", "Pag Restos a Pagar", "", "RP2"}));
    EXPECT_TRUE(a[1].erro.contains(QStringLiteral("PK_SIM_XD614"))) << a[1].erro.toStdString();
    // Neither June payment could be stored, so there is nothing to write.
    EXPECT_FALSE(existe(QStringLiteral("XD202306.DCD")));
}

TEST_F(DespesasExtra, OlderWindowOf2015LeavesOutUnitsSentOnTheirOwnKeepingTheirFindings)
{
    janela(false, "052015");
    // Changes the first digit of the account code for remains to pay, giving 200002019 below.
    ctx.TipoEntidadeSim = 2;
    movimento(1, "P001", "2015-05-03", "100");
    banco(1, 1, 10, "100", "1", "", "2");
    // Has no bank movement either, so it raises both findings, the difference and the missing
    // movement, while its row stays out of the file.
    movimento(2, "P002", "2015-05-04", "7", "0202");
    // A unit missing from the registry passes the unit test and is sent
    // where the database has no key towards the registry.
    exec("ALTER TABLE SIM_XD614 DROP CONSTRAINT FK_SIM_XD614_1");
    exec("UPDATE RPEMPENHO SET RPEORGAOATUAL = '03'");
    // No bank movement is added. The row gets zeros and type 2 like an extra payment, but no
    // finding about it is expected.
    pagamentoRestos(1, "RP1", "2015-05-10", "40", "");
    XD2011Click(ctx, t.db());
    // The layout of 2015 ends with the creditor, 17 fields. P001 has type 2, so its document is
    // the process number and not the bank document 1.
    EXPECT_EQ(arquivoDcd("XD"),
              QByteArray("\"614\",\"027\",201500,\"02\",\"01\",1101,\"0001\",\"001234\",\"0000056789\",\"P001\",201505,"
                         "\"P001\",20150503,100.00,0.00,2,\"FORNECEDOR UM\"\r\n"
                         "\"614\",\"027\",201500,\"03\",\"01\",200002019,\"0000\",\"00000\",\"000000000\",\"RP1\",201505,"
                         "\"RP1\",20150510,40.00,0.00,2,\"FORNECEDOR UM\"\r\n"));
    // 100 for P001 plus 40 for RP1; the 7 of P002 is not counted.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"614", "XD201505.DCD", "DESPESAS EXTRA-RÇAMENTÁRIAS", "X", "1", "2",
                                                   "140,00", "", "", "", ""}}));
    const auto a = achados();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("P002"));
    EXPECT_EQ(a[1].ocorrencia2, QStringLiteral("P002"));
    EXPECT_EQ(a[1].erro, QStringLiteral("Pagamento extra sem movimentação bancária"));
}

TEST_F(DespesasExtra, TheLayoutOf2010HasSixteenFieldsAndReportsACreditorNotFound)
{
    janela(false, "052010");
    // Creditor 99 does not exist in PESSOA. The row is still sent, as this layout has no field for
    // the name.
    movimento(1, "P001", "2010-05-03", "100", "0201", 99);
    XD2011Click(ctx, t.db());
    EXPECT_EQ(arquivoDcd("XD"),
              QByteArray("\"614\",\"027\",201000,\"02\",\"01\",1101,\"0000\",\"00000\",\"000000000\",\"P001\",201005,"
                         "\"P001\",20100503,100.00,0.00,2\r\n"));
    // This layout is registered with B and 23 where the later ones have X and 1.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"614", "XD201005.DCD", "DESPESAS EXTRA-RÇAMENTÁRIAS", "B", "23", "1",
                                                   "100,00", "", "", "", ""}}));
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"Aviso", "614-Despesa Extra", "Despesa Extra", "",
                                    "Valor do lançamento finaceiro (0,00 )difere do valor do Pagamento menos retenções",
                                    "100,00", "P001", 0},
                                   {"Erro", "614-Despesa Extra", "Despesa Extra", "Conta Bancária",
                                    "Pagamento extra sem movimentação bancária", "", "P001", 1}}));
}

// The layout of 2010 adds a payment to the row of the same bank data of a
// unit with UNDSIMINDIVIDUAL, and inserts one of a unit without it, whose
// second payment the key then refuses.
TEST_F(DespesasExtra, TheLayoutOf2010InsertsAPaymentOfAUnitWithoutIndividualSending)
{
    janela(false, "052010");
    // UNDSIMINDIVIDUAL is left out of the insert, which sets this unit apart from the two seeded
    // ones holding 1 and 2.
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '03')");
    movimento(1, "P001", "2010-05-03", "100");
    // Repeats the process number on purpose. Without bank movements the process number is the
    // document, so both payments get the same bank data and fall on one row: 100 + 5 = 105.00.
    movimento(2, "P001", "2010-05-04", "5");
    movimento(3, "P003", "2010-05-03", "70", "0203");
    // Same pair for unit 0203, where the second payment is not added: the row keeps 70.00 and the
    // 7 ends as a finding.
    movimento(4, "P003", "2010-05-04", "7", "0203");
    XD2011Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT XD_CODIGO_UNIDADE || ' ' || XD_VALOR_DESPESA FROM SIM_XD614 ORDER BY 1"),
              (QStringList{"01 105.00", "03 70.00"}));
    bool recusado = false;
    // The whole list is searched, because these payments raise other findings too and the position
    // of this one is not what is tested.
    for (const Achado &a : achados())
        recusado = recusado || (a.erro == QStringLiteral("Registro já Existe no Banco") && a.ocorrencia2 == "P003");
    EXPECT_TRUE(recusado);
}

TEST_F(DespesasExtra, ReversalsCarryTheirExpensesBankDataAndGoOutOnce)
{
    janela(true, "052023");
    maio();
    // The payments have to be staged first, since the reversals copy their account and bank data
    // from those rows.
    XD2011Click(ctx, t.db());
    // May leaves errors behind, for P003 and P006. The counters are reset with the findings,
    // because an error count above zero would hold back the 615 file, as the end of this test
    // shows.
    exec("DELETE FROM SIM_ERROS");
    ctx.QuantidadeErrosSim = 0;
    ctx.QuantidadeAvisosSim = 0;
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEARESPONSAVEL, MEAJUSTIFICATIVA) "
         "VALUES (1, 1, '2023-05-20', 'CONT', 'Erro')");
    // Entered late: a reversal of April of a movement never sent.
    exec("INSERT INTO MOVIMENTO_EXTRA_ANULACAO (MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEARESPONSAVEL, MEAJUSTIFICATIVA) "
         "VALUES (2, 9, '2023-04-15', 'CONT', 'Tardio')");
    // Reverses RP1, so the 615 row is expected to carry account code 100002019 and document 88
    // from its staged payment.
    exec("INSERT INTO RPPAGAMENTOESTORNO (RPECOD, RPERPPAGAMENTO, RPEDATA, RPERESPONSAVEL, RPEJUSTIFICATIVA) "
         "VALUES (1, 1, '2023-05-21', 'CONT', 'RP')");
    // Taken after XD2011Click, which moves the counter itself; the check below is that B615Click
    // leaves it alone.
    const int passos = ctx.PassoSim;
    B615Click(ctx, t.db());
    // Each row keeps the date of its reversal, but the reference month is that of the window, so
    // the one of April 15 goes out under 202305. Having no staged expense, it has blank unit and
    // bank fields and account 0.
    const QByteArray esperado(
        "\"615\",\"027\",202300,\"02\",\"01\",1101,\"0001\",\"001234\",\"0000056789\",\"1237\",20230520,202305,"
        "\"CONT\",\"Erro\"\r\n"
        "\"615\",\"027\",202300,\"\",\"\",0,\"\",\"\",\"\",\"\",20230415,202305,\"CONT\",\"Tardio\"\r\n"
        "\"615\",\"027\",202300,\"02\",\"01\",100002019,\"0001\",\"001234\",\"0000056789\",\"88\",20230521,202305,"
        "\"CONT\",\"RP\"\r\n");
    EXPECT_EQ(arquivoDcd("XE"), esperado);
    // The total of 615 comes from the staged expenses: 1200 for the P001 row, which includes the
    // 200 of P002, plus 40 for RP1. The reversal not found adds nothing.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"614", "XD202305.DCD", "DESPESAS EXTRA-RÇAMENTÁRIAS", "X", "1", "6",
                                                   "2.330,00", "", "", "", "1"},
                                                  {"615", "XE202305.DCD", "ESTORNO DESPESAS EXTRA", "X", "2", "3",
                                                   "1.240,00", "", "", "", "1"}}));
    // An expense not found is a warning, not an error, so the file still goes out.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Aviso", "615-Despesa Extra", "Despesa Extra", "",
                                               "Despesa estornada não localizada nas despesas extra-orçamentárias "
                                               "enviadas",
                                               "P009", "9", 0}}));
    EXPECT_EQ(ctx.PassoSim, passos);
    // Reversals are staged with TPENVIO M, whereas the payments above keep it NULL.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_XE615 WHERE TPENVIO = 'M' AND XE_COMPETENCIA = '052023' AND GOVERNO = 1"),
              3);

    // June: the reversals are stored already and are not sent again.
    exec("DELETE FROM SIM_ARQUIVOS");
    janela(true, "062023");
    B615Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("XE202306.DCD")));
    EXPECT_TRUE(registros().empty());

    // An error earlier in the run holds the file back.
    exec("DELETE FROM SIM_XE615");
    janela(true, "052023");
    // The file of the first run is still on disk and would make the check on its absence fail.
    QFile::remove(saida(QStringLiteral("XE202305.DCD")));
    ctx.QuantidadeErrosSim = 1;
    B615Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("XE202305.DCD")));
    EXPECT_TRUE(registros().empty());
    // The error count stops the file and its registration, not the staging: the three rows are
    // stored again.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_XE615"), 3);
}

// The unit's key is the schema's; the account's is the customer's, made here.
// Both refusals are told apart by the constraint's name.
TEST_F(DespesasExtra, ForeignKeyRefusalsAreToldByTheConstraintsName)
{
    janela(false, "052019");
    exec("CREATE TABLE CONTAS_TESTE (CODIGO INTEGER NOT NULL PRIMARY KEY)");
    exec("INSERT INTO CONTAS_TESTE VALUES (1101)");
    // CONTAS_TESTE holds 1101 alone, so any other account code is refused by this key. The suffix
    // _2 leads to the finding on accounts, and _1, the key of the schema, to the one on units.
    exec("ALTER TABLE SIM_XD614 ADD CONSTRAINT FK_SIM_XD614_2 FOREIGN KEY (XD_CONTAEXTRA) REFERENCES CONTAS_TESTE (CODIGO)");
    // The value is zero in all three payments, so the missing bank value equals the expected one
    // and no difference finding joins the list.
    movimento(1, "P001", "2019-05-03", "0", "0301");   // a unit missing from the registry
    exec("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD) VALUES (2, 1102)");
    movimento(2, "P002", "2019-05-04", "0");             // an account CONTAS_TESTE lacks
    // movimento writes account sequence 1, so the movement is switched here to sequence 2, code
    // 1102: known to CONTAS_EXTRAORC but not to CONTAS_TESTE.
    exec("UPDATE MOVIMENTO_EXTRA SET MOECONTAEXTRA = 2 WHERE MOECOD = 2");
    pagamentoRestos(1, "RP1", "2019-05-10", "0", "");   // an account code CONTAS_TESTE lacks
    XD2011Click(ctx, t.db());
    // The findings come in ascending linha, which places the one on remains to pay, at 1, between
    // those of P001 and P002. A unit is shown as organ and unit, 03-01, and an account by its
    // code.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Aviso", "614-Despesa Extra", "Despesa Extra", "Conta Bancária",
                   "Pagamento extra sem movimentação bancária", "", "P001", 1},
                  {"Erro", "614-Despesa Extra", "Unidades Orçamentári", "",
                   "U.O. não localizada na Tabela Unidades Orçamentárias", "03-01", "P001", 1},
                  {"Erro", "614-Pag Restos a Pag", "Contas Extra", "", "Registro não localizado na Tabela Contas Extra",
                   "100002019", "100002019", 1},
                  {"Aviso", "614-Despesa Extra", "Despesa Extra", "Conta Bancária",
                   "Pagamento extra sem movimentação bancária", "", "P002", 2},
                  {"Erro", "614-Despesa Extra", "Contas Extra", "", "Registro não localizado na Tabela Contas Extra",
                   "1102", "P002", 2}}));
    // All three rows were refused, so no file is registered.
    EXPECT_TRUE(registros().empty());
}

TEST_F(DespesasExtra, AMonthWithoutPaymentsOrReversalsRegistersNothing)
{
    // The constructor adds no movement, payment or reversal, so both runs start from empty
    // sources.
    janela(false, "052019");
    XD2011Click(ctx, t.db());
    B615Click(ctx, t.db());
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(existe(QStringLiteral("XD201905.DCD")));
    EXPECT_FALSE(existe(QStringLiteral("XE201905.DCD")));
    // One step after two runs, in line with B615Click not touching the counter.
    EXPECT_EQ(ctx.PassoSim, 1);
}

} // namespace

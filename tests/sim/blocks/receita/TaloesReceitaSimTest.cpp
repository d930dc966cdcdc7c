/*
 * Tests how a month's budget revenue receipts are staged, checked and written to the file, first
 * against a test database and then rule by rule. The database tests seed receipts, source splits,
 * bank movements and budget lines, call tr2018Click, and read back the file, its register, the
 * findings, SIM_TR401 and the step in ctx. Seeds must be in place before the click, because the
 * run reads them from the database. The remaining tests call the rules for credit fields, history,
 * taxpayer and bank account texts directly, then the line builders for receipts and annulments in
 * each layout.
 */
#include "sim/blocks/receita/TaloesReceitaSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "ReceitaSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The tests use the context as the base fixture leaves it, which gives files of May 2023 and
// registers of governo 1, and change single fields of ctx to reach the other branches.
class Receita : public ReceitaSimTeste {
protected:
    // Receipt 1 with three source splits, receipt 2 linked to a payment,
    // receipt 7 to a remains-to-pay payment (credit type 5), receipt 3 of
    // value zero from January, receipt 8 a FUNDEB deduction of the previous
    // year's May; receipts that no pass sends.
    void movimentoDoMes()
    {
        orcamento("02", "111250010000", "001", "1", "500000001");
        // This UPDATE has no WHERE, so it must run before the "AA" line is added; afterwards it
        // would give that line unit '01' as well, and the 50.00 split would no longer match it.
        t.db().exec(QStringLiteral("UPDATE SIM_RE201 SET RE_CODIGO_UNIDADE = '01'"));
        orcamento("AA", "111250010000", "001", "2", "540000000");
        receita(1, "100", "2023-05-10", "300.00", "111250010000001");
        exec("UPDATE RECEITA_ORC SET REOPESSOA = 10, REOCODCONTA = 6 WHERE REOCOD = 1");
        // The splits add up to the receipt: 100 + 150 + 50 = 300.00, and each gives a line of its
        // own. The third has a source budgeted only under "AA", so its line goes out under that
        // organ and unit.
        fonte(1, 1, "15000000", "100.00");
        fonte(2, 1, "16000000", "150.00");
        fonte(3, 1, "2540000000", "50.00");
        // The complement is tied to source 15000000. Lines of that source end in "1001", the
        // others in "0000".
        exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREFONTECOMPLEMENTO) "
             "VALUES (1, 50, '15000000', '1001')");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (1, 300.00, 1, 'D', '4567', '8', '1', 5)");

        // Reached through payment 900, not through the receipt code. The movement's document '0'
        // is not usable, so the line carries the receipt number "200", and the short history "ISS"
        // gives way to the standard sentence.
        receita(2, "200", "2023-05-15", "80.00", "111250010000001", "02", "ISS");
        exec("UPDATE RECEITA_ORC SET REOPAGAMENTO = 900 WHERE REOCOD = 2");
        fonte(4, 2, "15000000", "80.00");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBAPAGAMENTO, MBANUMDOCUMENTO, MBATIPDOCUMENTO, "
             "MBACONTACREDITO) VALUES (2, 80.00, 900, '0', '1', 5)");

        // Dated on the last day of the month, so it also guards the upper bound of the period. Its
        // link is MBARPPAGAMENTO, and credit type 5 must come out as 2.
        receita(7, "700", "2023-05-31", "20.00", "111250020000000");
        exec("UPDATE RECEITA_ORC SET REORPPAGAMENTO = 77 WHERE REOCOD = 7");
        fonte(7, 7, "16000000", "20.00");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBARPPAGAMENTO, MBANUMDOCUMENTO, MBATIPDOCUMENTO, "
             "MBACONTACREDITO) VALUES (4, 20.00, 77, '98765', '5', 5)");

        // The receipt itself is worth zero; what is sent is its split of 100.00. The second split,
        // of zero, is there to be deleted by the run.
        receita(3, "300", "2023-01-20", "0", "111250010000001");
        fonte(5, 3, "16000000", "100.00");
        fonte(6, 3, "15000000", "0");

        // FUNDEB deduction of receipt 8 (no split of its own).
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
             "VALUES (60, '172810000000000', '02', '01')");
        // Account 5 is listed twice for this nature: with the deduction's classification and, in
        // the next insert, with the nature's own. One deduction line is expected, so the second
        // row must not produce another.
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 5, 3, '951000000000000')");
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 5, 1, '172810000000000')");
        // The receipt is of May 2022 and its deduction movement of May 2023. The expected line has
        // 20230501 as the receipt's date and keeps 20220520 as the date of the credit.
        receita(8, "800", "2022-05-20", "1000.00", "172810000000000", "02", "");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, MBADIGITO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO, MBADATALANCA) VALUES (5, 12.5, 8, 'X', '555', '1', '1', 5, '2023-05-20')");
        // The budget line for the deduction. Without it the run would report that the
        // classification is not in the budget.
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                   "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) "
                                   "VALUES ('02', '01', '951000000000', '000', '2', '540000000', '002023')"));

        // Sent by no pass: negative, zero with only zero splits, another governo's unit.
        receita(4, "400", "2023-05-11", "-10.00", "111250010000001");
        fonte(8, 4, "15000000", "-10.00");
        receita(5, "500", "2023-05-12", "0", "111250010000001");
        fonte(9, 5, "15000000", "0");
        receita(6, "600", "2023-05-13", "45.00", "111250010000001", "03");
        fonte(10, 6, "15000000", "45.00");
        // Accounting side only: March's receipt counts in the year, June's not.
        receita(9, "900", "2023-03-02", "60.00", "111250010000001");
        receita(10, "1000", "2023-06-02", "5.00", "111250010000001");
        // The SIM side of earlier competences: April counts; May 2022 and January 2024 do not.
        exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, GOVERNO, TR_VALOR, TR_NUMERO_TALAO) VALUES ('042023', 1, 40, 'a')");
        exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, GOVERNO, TR_VALOR, TR_NUMERO_TALAO) VALUES ('052022', 1, 1000, 'b')");
        exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, GOVERNO, TR_VALOR, TR_NUMERO_TALAO) VALUES ('012024', 1, 7, 'c')");
        exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, GOVERNO, TR_VALOR, TR_NUMERO_TALAO) VALUES ('042023', 2, 9, 'd')");
    }

};

// The exact bytes of the expected file, CRLF line ends included. The month's receipts come first,
// by receipt and then split, followed by the deduction and last by the zero receipt of January.
// Document and digit are joined: '4567' and '8' give "45678", '555' and '1' give "5551".
const QByteArray LinhasMaio =
    "\"401\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"500000001\",\"100\",20230510,202305,100.00,"
    "\"Receita de IPTU do mes de maio\",\"2\",\"12345678901\",\"Jose da Silva\",\"0001\",\"00321X\",\"0000123456\","
    "\"45678\",20230510,1,\"1001\"\r\n"
    "\"401\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"6000000\",\"100\",20230510,202305,150.00,"
    "\"Receita de IPTU do mes de maio\",\"2\",\"12345678901\",\"Jose da Silva\",\"0001\",\"00321X\",\"0000123456\","
    "\"45678\",20230510,1,\"0000\"\r\n"
    "\"401\",\"027\",202300,\"AA\",\"AA\",\"111250010000001\",\"2\",\"540000000\",\"100\",20230510,202305,50.00,"
    "\"Receita de IPTU do mes de maio\",\"2\",\"12345678901\",\"Jose da Silva\",\"0001\",\"00321X\",\"0000123456\","
    "\"45678\",20230510,1,\"0000\"\r\n"
    "\"401\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"500000001\",\"200\",20230515,202305,80.00,"
    "\"Pela receita arecadada nesta data\",\"7\",\"07111222000133\",\"Contribuinte Diversos\",\"0001\",\"00321X\","
    "\"0000123456\",\"200\",20230515,2,\"1001\"\r\n"
    "\"401\",\"027\",202300,\"02\",\"01\",\"111250020000000\",\"1\",\"6000000\",\"700\",20230531,202305,20.00,"
    "\"Receita de IPTU do mes de maio\",\"7\",\"07111222000133\",\"Contribuinte Diversos\",\"0001\",\"00321X\","
    "\"0000123456\",\"98765\",20230531,2,\"0000\"\r\n"
    "\"401\",\"027\",202300,\"02\",\"01\",\"951000000000000\",\"2\",\"540000000\",\"800\",20230501,202305,-12.50,"
    "\"Pela receita arecadada nesta data\",\"7\",\"07111222000133\",\"Contribuinte Diversos\",\"0001\",\"00321X\","
    "\"0000123456\",\"5551\",20220520,1,\"0000\"\r\n"
    "\"401\",\"027\",202300,\"02\",\"01\",\"111250010000001\",\"1\",\"6000000\",\"300\",20230120,202305,100.00,"
    "\"Receita de IPTU do mes de maio\",\"7\",\"07111222000133\",\"Contribuinte Diversos\",\"9999\",\"\",\"\","
    "\"300\",20230120,9,\"0000\"\r\n";

// The full run, where the four totals in the register must agree with the seeds: what was sent and
// what accounting holds, for the month and for the year so far.
TEST_F(Receita, TaloesDoMesDeducoesEZeradasNoArquivoComOsTotaisContabeis)
{
    movimentoDoMes();
    tr2018Click(ctx, t.db());

    EXPECT_EQ(arquivo("TR202305.DCR"), LinhasMaio);
    // Sent: 300 + 80 + 20 - 12.50 + 100 = 487.50, and 527.50 with April's 40.00 of governo 1.
    // Accounting: 300 + 80 + 20 + 1000 - 10 = 1,390.00, where the 1000.00 of May 2022 counts too;
    // less the deduction it is 1,377.50, and March's 60.00 brings the year to 1,437.50.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"401", "TR202305.DCR", QString::fromUtf8("TALÕES DE RECEITA ORÇAMENTÁRIA"),
                                                   "R", "1", "7", "487,50", "1.377,50", "527,50", "1.437,50", "1"}}));
    // Receipt 7's nature asks for a PCASP account (row 5 of the month's
    // receipts); receipt 3 has no bank movement (row 1 of the zero receipts).
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"Erro", "Receita", "PCASP", "Conta PCASP",
                   QString::fromUtf8("Falta Informar Conta PCASP Para Este Talão"), "7", "700", 5},
                  {"Aviso", QString::fromUtf8("401-Receita Orçament"), "1", QString::fromUtf8("Lançamento Financeiro"),
                   QString::fromUtf8("Talao sem lançamento Financeiro"), "", "300", 1}}));
    // The zero-valued split went for good; receipt 3's other split stays.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RECEITA_ORC_FONTE WHERE ROFVALOR = 0"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052023'"), 7);
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Entity type 2 sends no receipts, but the deduction is still stored. The zero splits must
// survive, because this entity has no right to the clean-up that the other run does.
TEST_F(Receita, CamaraNaoApagaNemGravaArquivoMasGuardaAsDeducoesDoGovernoTipo1)
{
    movimentoDoMes();
    ctx.TipoEntidadeSim = 2;
    tr2018Click(ctx, t.db());

    EXPECT_FALSE(existe(QStringLiteral("TR202305.DCR")));
    EXPECT_TRUE(registros().empty());
    // Splits 6 and 9, the two seeded with value zero.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RECEITA_ORC_FONTE WHERE ROFVALOR = 0"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052023'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052023' AND TR_VALOR = -12.5"), 1);
    // No line may be left waiting in the context, where a later writer could pick it up.
    EXPECT_TRUE(ctx.LinhasArquivoSim.isEmpty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// Without the deduction the sum rises by 12.50, from 487.50 to 500.00, and both accounting totals
// rise by the same amount, so the discount and the stored rows have to be switched off together.
TEST_F(Receita, OutroTipoDeGovernoSemDeducoesNemDescontoNosTotais)
{
    movimentoDoMes();
    ctx.TipoGovernoSim = 3;
    tr2018Click(ctx, t.db());

    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052023'"), 6);
    const auto r = registros();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].somatorio, QStringLiteral("500,00"));
    EXPECT_EQ(r[0].somaVarneo, QStringLiteral("1.390,00"));
    EXPECT_EQ(r[0].totVarneo, QStringLiteral("1.450,00"));
}

// Nothing is seeded here: an empty month must not create an empty file, but the step advances all
// the same.
TEST_F(Receita, SemTalaoNemArquivoNemRegistro)
{
    tr2018Click(ctx, t.db());
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(existe(QStringLiteral("TR202305.DCR")));
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The same mismatch has two severities: an error for a receipt of the month, a warning for a zero
// receipt. Both findings are at row 1, since each pass counts its own rows.
TEST_F(Receita, ValorDiferenteDoLancamentoEErroNoMesEAvisoNasZeradas)
{
    orcamento("02", "111250010000", "001", "1", "500000001");
    receita(1, "100", "2023-05-10", "50.00", "111250010000001");
    fonte(1, 1, "15000000", "50.00");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
         "MBACONTADEBITO) VALUES (1, 40.00, 1, 'D', '12', 5)");
    // The split of 10.00 equals the movement and a warning is still expected: the comparison takes
    // the receipt's own value, here 0,00, and not the split's.
    receita(2, "200", "2023-02-10", "0", "111250010000001");
    fonte(2, 2, "15000000", "10.00");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
         "MBACONTADEBITO) VALUES (2, 10.00, 2, 'D', '12345', 5)");
    tr2018Click(ctx, t.db());

    const QString texto50 = QString::fromUtf8("Valor do Talão (50,00) difere do lançamento Financeiro");
    const QString texto0 = QString::fromUtf8("Valor do Talão (0,00) difere do lançamento Financeiro");
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", QString::fromUtf8("401-Receita Orçament"), "0",
                                               QString::fromUtf8("Lançamento Financeiro"), texto50, "40,00", "100", 1},
                                              {"Aviso", QString::fromUtf8("401-Receita Orçament"), "0",
                                               QString::fromUtf8("Lançamento Financeiro"), texto0, "10,00", "200", 1}}));
    // A document of two digits gives way to the receipt number.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT TR_NUM_DOC_CREDITO FROM SIM_TR401 WHERE TR_NUMERO_TALAO = '100'"))
                  .toString(),
              QStringLiteral("100"));
}

// A repeated receipt number is an error in the month's pass, while a deduction that meets its own
// stored row is only a warning.
TEST_F(Receita, TalaoDuplicadoEErroNoMesERegistroExistenteAvisoNaDeducao)
{
    orcamento("02", "111250010000", "001", "1", "500000001");
    receita(1, "100", "2023-05-10", "50.00", "111250010000001");
    fonte(1, 1, "15000000", "50.00");
    // Same number, unit, classification and source as receipt 1, so the row would be a second
    // copy; it is reported at row 2 and not stored.
    receita(2, "100", "2023-05-10", "30.00", "111250010000001");
    fonte(2, 2, "15000000", "30.00");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO) "
         "VALUES (1, 50.00, 1, 'D', '12345')");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO) "
         "VALUES (2, 30.00, 2, 'D', '12345')");
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
         "VALUES (60, '172810000000000', '02', '01')");
    // Listing the same account twice makes the run meet the deduction twice: the first time it is
    // stored, the second time it finds its own row.
    for (int i = 0; i < 2; ++i)
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 5, 3, '951000000000000')");
    // The receipt has no source split, so it is not sent itself; its deduction is.
    receita(8, "800", "2023-05-20", "1000.00", "172810000000000");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, MBACONTADEBITO) "
         "VALUES (5, 12.5, 8, 'X', '555', 5)");
    tr2018Click(ctx, t.db());

    const auto a = achados();
    // The deduction has no budget line in SIM_RE201 either (E8, twice).
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0], (Achado{"Erro", QString::fromUtf8("401-Talões"), QString::fromUtf8("Talões"), "",
                            QString::fromUtf8("Talão Duplicado"), "02 -- 01 - 111250010000", "100", 2}));
    EXPECT_EQ(a[1].erro, QString::fromUtf8("Classificação da receita não consta no orçamento"));
    EXPECT_EQ(a[1].ocorrencia1, QStringLiteral(" -  - 951000000000"));
    EXPECT_EQ(a[1].linha, 2);
    EXPECT_EQ(a[2], a[1]);
    EXPECT_EQ(a[3], (Achado{"Aviso", QString::fromUtf8("Talões"), QString::fromUtf8("Talões"), "",
                            QString::fromUtf8("Registro já Existe no Banco"), " -  - 951000000000", "800", 2}));
    // One receipt "100" and one deduction of number 800: neither repetition added a row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401"), 2);
}

// Here the database itself refuses the row, and the run must turn that failure into a finding that
// names the budget key instead of failing.
TEST_F(Receita, ClassificacaoSemOrcamentoRecusadaPelaChaveEstrangeira)
{
    // A database whose receipts refer to the budget lines sent.
    exec("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, "
         "RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)");
    // The primary key has to exist first, because REFERENCES SIM_RE201 without columns points to
    // it. The columns pair up by position, so both lists must keep the same order.
    exec("ALTER TABLE SIM_TR401 ADD CONSTRAINT FK_SIM_TR401_1 FOREIGN KEY (TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, "
         "TR_CODIGO_RUBRICA, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_CD_RUBRICA_COM) REFERENCES SIM_RE201");
    // No budget line is seeded, so the key 02, 01, 111250010000, 1, 6000000 has nothing to refer
    // to.
    receita(1, "100", "2023-05-10", "50.00", "111250010000001");
    fonte(1, 1, "16000000", "50.00");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO) "
         "VALUES (1, 50.00, 1, 'D', '12345')");
    tr2018Click(ctx, t.db());

    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", QString::fromUtf8("401-Talões"), QString::fromUtf8("Orçamento"), "",
                                               QString::fromUtf8("Classificação da Receita não encontrado no Orçamento da Receita"),
                                               "02 - 01 - 111250010000 - 1 - 6000000", "100", 1}}));
    EXPECT_TRUE(registros().empty());
}

// The zero receipt of January is sent again in each later month.
TEST_F(Receita, ReceitaZeradaDeJaneiroEnviadaEmCadaMes)
{
    orcamento("02", "111250010000", "001", "1", "500000001");
    receita(3, "300", "2023-01-20", "0", "111250010000001");
    fonte(5, 3, "15000000", "100.00");
    // The same context and table serve the three runs. A row of an earlier competence must not
    // count as a duplicate, or February and March would send nothing.
    for (const char *competencia : {"012023", "022023", "032023"}) {
        ctx.Competencia = QString::fromLatin1(competencia);
        tr2018Click(ctx, t.db());
    }
    // One row for each competence, with the split's 100.00 and not the receipt's zero.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_VALOR = 100"), 3);
    EXPECT_TRUE(existe(QStringLiteral("TR202303.DCR")));
}

// The rows of a pass are numbered by receipt, then split, whatever the order
// of their keys; another governo's receipt takes no place, and the zero
// receipts count again from 1.
TEST_F(Receita, LinhaDosAchadosPelaReceitaEDepoisPelaFonte)
{
    // Keys are chosen to conflict. By split key the order would be 19, 20, 21, that is 110, 120,
    // 110; by receipt and then split it is 110, 110, 120. Receipt 10 belongs to organ 03 and would
    // take row 1 if it were counted.
    orcamento("02", "111250010000", "001", "1", "500000001");
    receita(12, "120", "2023-05-10", "30.00", "111250010000001");
    fonte(20, 12, "15000000", "30.00");
    receita(11, "110", "2023-05-11", "30.00", "111250010000001");
    fonte(21, 11, "15000000", "10.00");
    fonte(19, 11, "16000000", "20.00");
    receita(10, "100", "2023-05-11", "5.00", "111250010000001", "03");
    fonte(18, 10, "15000000", "5.00");
    receita(9, "90", "2023-02-11", "0", "111250010000001");
    fonte(22, 9, "15000000", "7.00");
    tr2018Click(ctx, t.db());

    // No receipt has a bank movement, so each row sent raises one warning with relacao "1". Those
    // warnings serve here as a record of the row numbers.
    QStringList linhas;
    for (const Achado &a : achados())
        if (a.tipo == QLatin1String("Aviso") && a.relacao == QLatin1String("1"))
            linhas << a.ocorrencia2 + u':' + QString::number(a.linha);
    EXPECT_EQ(linhas, (QStringList{"110:1", "110:2", "120:3", "90:1"}));
}

// Covers the clean-up of the credit fields before a line is built, including the fallback to the
// receipt number, here "777".
TEST(RegrasReceita, CamposDeCredito)
{
    struct Caso {
        CreditoReceitaSim entrada;
        CreditoReceitaSim saida;
    };
    // A bank of "0999" or "0000", or type "9", gives bank "9999", empty branch and account, and
    // type "9", while the document stays. Types "5" and "" become "2", but "12" is kept. The
    // document keeps its digits: "A 12.3" gives "123", whereas "4-5" leaves only "45", too short,
    // so "777" takes its place.
    const Caso casos[] = {
        {{"0001", "00321X", "0000123456", "45678", "1"}, {"0001", "00321X", "0000123456", "45678", "1"}},
        {{"0999", "00321X", "0000123456", "45678", "1"}, {"9999", "", "", "45678", "9"}},
        {{"0000", "00000", "000000000", "45678", "2"}, {"9999", "", "", "45678", "9"}},
        {{"0001", "00321X", "0000123456", "45678", "9"}, {"9999", "", "", "45678", "9"}},
        {{"0001", "00321X", "0000123456", "45678", "5"}, {"0001", "00321X", "0000123456", "45678", "2"}},
        {{"0001", "00321X", "0000123456", "45678", ""}, {"0001", "00321X", "0000123456", "45678", "2"}},
        {{"0001", "00321X", "0000123456", "45678", "12"}, {"0001", "00321X", "0000123456", "45678", "12"}},
        {{"0001", "00321X", "0000123456", "4-5", "1"}, {"0001", "00321X", "0000123456", "777", "1"}},
        {{"0001", "00321X", "0000123456", "A 12.3", "1"}, {"0001", "00321X", "0000123456", "123", "1"}},
    };
    for (const Caso &c : casos) {
        CreditoReceitaSim r = c.entrada;
        NormalizaCreditoReceitaSim(r, QStringLiteral("777"));
        EXPECT_EQ(r.banco, c.saida.banco) << c.entrada.banco.toStdString();
        EXPECT_EQ(r.agencia, c.saida.agencia);
        EXPECT_EQ(r.conta, c.saida.conta);
        EXPECT_EQ(r.documento, c.saida.documento) << c.entrada.documento.toStdString();
        EXPECT_EQ(r.tipo, c.saida.tipo) << c.entrada.tipo.toStdString();
    }
    // The upper limit is the largest signed 32-bit number. One more must be refused, and so must
    // twenty digits, which have to fail instead of wrapping round to a valid value.
    for (const char *valido : {"1", "45678", "2147483647"})
        EXPECT_TRUE(DocumentoCreditoValidoSim(QString::fromLatin1(valido))) << valido;
    for (const char *invalido : {"", "0", "000", "2147483648", "99999999999999999999", "12a"})
        EXPECT_FALSE(DocumentoCreditoValidoSim(QString::fromLatin1(invalido))) << invalido;
}

// Checks the replacement texts for a history or a person that cannot be sent as stored.
TEST(RegrasReceita, HistoricoEContribuinte)
{
    // The minimum length ignores symbols. "IPTU 2023" has 9 characters and is replaced;
    // "IPTU#2023!!" has 11, but only 8 letters and digits, and is replaced too; "IPTU 2023 a" is
    // long enough. At the other end the text is cut at 255.
    EXPECT_EQ(HistoricoReceitaSim(QStringLiteral("IPTU 2023")), QStringLiteral("Pela receita arecadada nesta data"));
    EXPECT_EQ(HistoricoReceitaSim(QStringLiteral("IPTU#2023!!")), QStringLiteral("Pela receita arecadada nesta data"));
    EXPECT_EQ(HistoricoReceitaSim(QStringLiteral("IPTU 2023 a")), QStringLiteral("IPTU 2023 a"));
    EXPECT_EQ(HistoricoReceitaSim(QString(300, u'a')).size(), 255);

    const QString cnpj = QStringLiteral("07111222000133");
    struct Caso {
        bool existe;
        const char *tipo, *cpf, *cnpjPessoa;
        const char *tipoEsperado, *documento, *nome;
    };
    // The type selects which document is read, and that document must be complete: a CPF of 11
    // digits for "2", a CNPJ of 14 for "1". A CPF of 10 digits, any other type tried here or a
    // missing person falls back to type "7", the CNPJ passed in and the general name.
    const Caso casos[] = {
        {true, "2", "12345678901", "", "2", "12345678901", "Maria"},
        {true, "1", "", "11222333000181", "1", "11222333000181", "Maria"},
        {true, "2", "1234567890", "", "7", "07111222000133", "Contribuinte Diversos"},
        {true, "6", "12345678901", "11222333000181", "7", "07111222000133", "Contribuinte Diversos"},
        {true, "", "12345678901", "11222333000181", "7", "07111222000133", "Contribuinte Diversos"},
        {false, "", "", "", "7", "07111222000133", "Contribuinte Diversos"},
    };
    for (const Caso &c : casos) {
        const ContribuinteReceitaSim r =
            ContribuinteReceitaSimDe(c.existe, QString::fromLatin1(c.tipo), QString::fromLatin1(c.cpf),
                                     QString::fromLatin1(c.cnpjPessoa), QStringLiteral("Maria"), cnpj, 60);
        EXPECT_EQ(r.tipo, QString::fromLatin1(c.tipoEsperado)) << c.tipo;
        EXPECT_EQ(r.documento, QString::fromLatin1(c.documento)) << c.tipo;
        EXPECT_EQ(r.nome, QString::fromLatin1(c.nome)) << c.tipo;
    }
    // The last argument limits the name's length; 0 means no limit, so the 80 characters stay.
    EXPECT_EQ(ContribuinteReceitaSimDe(true, "2", "12345678901", "", QString(80, u'x'), cnpj, 60).nome.size(), 60);
    EXPECT_EQ(ContribuinteReceitaSimDe(true, "2", "12345678901", "", QString(80, u'x'), cnpj, 0).nome.size(), 80);
}

// Number and check digit are joined after padding: branch 321 with "X" gives 00321 and X, account
// 12345 with "6" gives 000012345 and 6. With no digit the account has nine characters, not ten.
TEST(RegrasReceita, TextosDaContaBancaria)
{
    const ContaBancariaSim c = ContaBancariaSimDe(1, 321, QStringLiteral("X"), QStringLiteral("12345"), QStringLiteral("6"));
    EXPECT_EQ(c.banco, QStringLiteral("0001"));
    EXPECT_EQ(c.agencia, QStringLiteral("00321X"));
    EXPECT_EQ(c.conta, QStringLiteral("0000123456"));
    // Missing values become zeros. These are the texts that the credit rules above take as no bank
    // account and turn into "9999".
    const ContaBancariaSim vazia = ContaBancariaSimDe({}, {}, {}, {}, {});
    EXPECT_EQ(vazia.banco, QStringLiteral("0000"));
    EXPECT_EQ(vazia.agencia, QStringLiteral("00000"));
    EXPECT_EQ(vazia.conta, QStringLiteral("000000000"));
    // Padding sets a minimum width and cuts nothing: ten digits stay ten.
    EXPECT_EQ(ContaBancariaSimDe(12345, 1234567, {}, QStringLiteral("1234567890"), {}).conta, QStringLiteral("1234567890"));
}

// Both kinds' line builders through each layout.
TEST(LinhasReceita, CadaLayout)
{
    QStringList colunas = {"TR_EXERCICIO", "TR_CODIGO_ORGAO", "TR_CODIGO_UNIDADE", "TR_CODIGO_RUBRICA",
                           "TR_CD_RUBRICA_COM", "TR_GRUPO_FONTE", "TR_ESPECIFICA_FONTE", "TR_NUMERO_TALAO",
                           "TR_DATA_TALAO", "TR_DATA_REFERENCIA", "TR_VALOR", "TR_HISTORICO", "TR_TIPO_DOC_CREDOR",
                           "TR_DOC_CREDOR", "TR_NOME_CREDOR", "TR_NUM_BANCO", "TR_NUM_AGENCIA", "TR_NUM_CONTA",
                           "TR_NUM_DOC_CREDITO", "TR_DATA_CREDITO", "TR_TIPO_DOC_CREDITO", "TR_COMP_FONTE"};
    // Same order as the column names, since define() sets values by position. The document " 45 "
    // has spaces round it to show that the line trims it, and 12.5 must be printed as 12.50.
    const QVariantList valores = {"201900", "02", "01", "111250010000", "001", "1", "500", "10", 20190105, "201901",
                                  QVariant::fromValue(Currency::fromString("12.5")), "Hist", "2", "123", "Nome",
                                  "0001", "00321X", "0000123456", " 45 ", 20190106, "1", "1001"};
    QHash<QString, int> posicoes;
    for (int i = 0; i < colunas.size(); ++i)
        posicoes.insert(colunas[i], i);
    RegistroSim tr(colunas, posicoes);
    for (int i = 0; i < colunas.size(); ++i)
        tr.define(i, valores[i]);

    const QString fim = QStringLiteral("\"10\",20190105,201901,12.50,\"Hist\",\"2\",\"123\",\"Nome\",\"0001\",\"00321X\","
                                       "\"0000123456\",\"45\",20190106,1");
    struct CasoTR {
        LayoutLinhaReceitaSim layout;
        QString linha;
    };
    // Each row switches off one more part. The third flag drops the final "1001", the second drops
    // the "001" joined to the rubric, and the layout before 2015 also drops the source group and
    // specification. The full line has 21 elements, 23 with the code and the municipality.
    const CasoTR casosTR[] = {
        {{true, true, true}, "201900,\"02\",\"01\",\"111250010000001\",\"1\",\"500\"," + fim + ",\"1001\""},
        {{true, true, false}, "201900,\"02\",\"01\",\"111250010000001\",\"1\",\"500\"," + fim},
        {{true, false, false}, "201900,\"02\",\"01\",\"111250010000\",\"1\",\"500\"," + fim},
        {LayoutLinhaReceitaAnterior2015(), "201900,\"02\",\"01\",\"111250010000\"," + fim},
    };
    for (const CasoTR &c : casosTR) {
        LinhaRegistroSim l;
        LinhaTaloesReceitaSim(tr, c.layout, l);
        EXPECT_EQ(l.str(), c.linha);
    }
    LinhaRegistroSim anterior;
    LinhaTaloesReceitaSim(tr, LayoutLinhaReceitaAnterior2015(), anterior);
    EXPECT_EQ(anterior.elementos(), 18);   // with the code and the municipality, 20

    colunas = {"AT_EXERCICIO", "AT_CODIGO_ORGAO", "AT_CODIGO_UNIDADE", "AT_CODIGO_RUBRICA", "AT_CD_RUBRICA_COM",
               "AT_GRUPO_FONTE", "AT_ESPECIFICA_FONTE", "AT_NUMERO_TALAO_ANULADO", "AT_DATA_TALAO_ANULADO",
               "AT_DATA_ANULACAO_TALAO", "AT_DATA_REFERENCIA", "AT_MODALIDADE", "AT_VALOR_ANULADO", "AT_HISTORICO",
               "AT_COMP_FONTE"};
    // The negative amount must keep its sign and get two decimals, as -150.00.
    const QVariantList anulacao = {"202000", "02", "01", "111250010000", "001", "1", "500", "10", 20200105,
                                   20200210, "202002", "T", QVariant::fromValue(Currency::fromString("-150")),
                                   "Estorno", "0000"};
    // The map is filled again for the AT_ columns; positions left from the TR_ columns would refer
    // to another record.
    posicoes.clear();
    for (int i = 0; i < colunas.size(); ++i)
        posicoes.insert(colunas[i], i);
    RegistroSim at(colunas, posicoes);
    for (int i = 0; i < colunas.size(); ++i)
        at.define(i, anulacao[i]);
    const QString fimAT = QStringLiteral("\"10\",20200105,20200210,202002,\"T\",-150.00,\"Estorno\"");
    struct CasoAT {
        LayoutLinhaReceitaSim layout;
        QString linha;
    };
    // The same flags act on the annulments in the same way; what differs is the part in fimAT,
    // with the two dates and the modality.
    const CasoAT casosAT[] = {
        {{true, true, true}, "202000,\"02\",\"01\",\"111250010000001\",\"1\",\"500\"," + fimAT + ",\"0000\""},
        {{true, true, false}, "202000,\"02\",\"01\",\"111250010000001\",\"1\",\"500\"," + fimAT},
        {{true, false, false}, "202000,\"02\",\"01\",\"111250010000\",\"1\",\"500\"," + fimAT},
        {LayoutLinhaReceitaAnterior2015(), "202000,\"02\",\"01\",\"111250010000\"," + fimAT},
    };
    for (const CasoAT &c : casosAT) {
        LinhaRegistroSim l;
        LinhaAnulacoesReceitaSim(at, c.layout, l);
        EXPECT_EQ(l.str(), c.linha);
    }
    LinhaRegistroSim antiga;
    LinhaAnulacoesReceitaSim(at, LayoutLinhaReceitaAnterior2015(), antiga);
    EXPECT_EQ(antiga.elementos(), 11);   // with the code and the municipality, 13

    SimContexto ctx;
    ctx.Competencia = QStringLiteral("052019");
    ctx.Exercicio = 2019;
    EXPECT_FALSE(LayoutLinhaReceitaSimDe(ctx).complementoFonte);
    EXPECT_FALSE(LayoutLinhaReceitaSimDe(ctx).complementoFonte);
    // The source complement starts with exercise 2020; the competence has not changed since the
    // check for 2019.
    ctx.Exercicio = 2020;
    EXPECT_TRUE(LayoutLinhaReceitaSimDe(ctx).complementoFonte);
    EXPECT_TRUE(LayoutLinhaReceitaSimDe(ctx).complementoFonte);
    // The exercise stays 2020 here, so it is the competence of May 2015 that turns the rubric
    // complement off.
    ctx.Competencia = QStringLiteral("052015");
    EXPECT_FALSE(LayoutLinhaReceitaSimDe(ctx).complementoRubrica);
    EXPECT_FALSE(LayoutLinhaReceitaSimDe(ctx).complementoRubrica);
}

// The lookup is by text, so a renamed or unregistered writer would still compile and would show up
// only as a null result here.
TEST(EscritoresReceita, RegistradosPeloNomeDoBotao)
{
    for (const char *nome : {"tr2018", "at2018", "AT402"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(nome)), nullptr) << nome;
}

} // namespace

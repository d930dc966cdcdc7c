/*
 * Checks how budget receipts become rows of the receipts history and lines of the receipt file.
 * The first test feeds the rules for the bank credit fields with small cases. The second fills a
 * database with six receipts, each with its own peculiarity, runs the generator for May 2021 and
 * compares prompts, status texts and file bytes. It then runs the generator again on the same
 * database, because the rows staged by the first run must neither be doubled nor lost.
 */
#include "TestSupport.h"
#include "platform/Database.h"
#include "sim/tools/GeraTaloesSim.h"

#include <gtest/gtest.h>

// The rules see bank, agency, account, document and type together, since one bad value can replace
// the others. Each case is compared on all five fields.
TEST(GeraTaloesRegras, FinalRulesOfTheCreditDocument)
{
    const struct {
        // The fields are bank, agency, account, document and type, in that order. Bank 0999, bank
        // 0000 and type 9 each give the same outcome: bank 9999, empty agency and account, and
        // type 9, with the document left alone. For example, 0999/012345/0000123456/777/1 turns
        // into 9999///777/9.
        CreditoTalaoSim antes;
        // For an ordinary bank, type 1 is kept, while an empty type and type 5 both become 2. The
        // bank fields then stay as they were.
        CreditoTalaoSim depois;
    } casos[] = {
        {{"0001", "012345", "0000123456", "00-1234", "1"}, {"0001", "012345", "0000123456", "001234", "1"}},
        {{"0001", "012345", "0000123456", "12", "1"}, {"0001", "012345", "0000123456", "T-9", "1"}},
        {{"0999", "012345", "0000123456", "777", "1"}, {"9999", "", "", "777", "9"}},
        {{"0000", "00000", "000000000", "777", "2"}, {"9999", "", "", "777", "9"}},
        {{"0001", "012345", "0000123456", "777", "9"}, {"9999", "", "", "777", "9"}},
        {{"0001", "012345", "0000123456", "777", ""}, {"0001", "012345", "0000123456", "777", "2"}},
        {{"0001", "012345", "0000123456", "777", "5"}, {"0001", "012345", "0000123456", "777", "2"}},
    };
    for (const auto &c : casos) {
        // The second argument is the document to use when the given one is too short: "12" is
        // replaced by "T-9", while "777" is kept. A hyphen is dropped first-hand from a longer
        // one, so "00-1234" becomes "001234".
        const CreditoTalaoSim r = RegrasCreditoTalaoSim(c.antes, QStringLiteral("T-9"));
        // The fields are compared as lists, so a failure prints all five at once, and the streamed
        // document and type tell which case it was.
        EXPECT_EQ(QStringList({r.banco, r.agencia, r.conta, r.documento, r.tipo}),
                  QStringList({c.depois.banco, c.depois.agencia, c.depois.conta, c.depois.documento, c.depois.tipo}))
            << c.antes.documento.toStdString() << ' ' << c.antes.tipo.toStdString();
    }
}

// Of the six receipts four are staged. Receipt 5 is in the history already and receipt 6 belongs
// to June. Receipt 2 is dated May 2020 and is still taken, so the month decides here and not the
// year.
TEST(GeraTaloes, StagesTheMonthsReceiptsTheHistoryLacksAndWritesTheReceiptFile)
{
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    platform::Database &db = t.db();
    // The receipts reach their bank movement by different keys: receipt 1 by its own code, receipt
    // 3 by payment 5, receipt 4 by extra-budget movement 8. Receipt 2 has no movement and names
    // account 10 itself. Receipt 3 has two sources of 30 and 20, which makes the generator meet
    // the same receipt number twice in one run.
    db.runScript(QStringLiteral(
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA) VALUES (1, '111202000000001');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORC_DETALHE) VALUES (2, '172180000000', "
        "'172180110000002');"
        "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1001', '1', '001');"
        "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1002', '1', '002');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (1, 'Maria Souza', 2, '12345678901');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (2, 'Curto', 1, '123');"
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 1);"
        "INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (10, 1, 1, '12345', '6');"
        "INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (20, 999, 1, '7', '0');"
        // A receipt with its payer and its bank movement.
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REODATARECEITA, "
        "REOHISTORICO, REOPESSOA) VALUES (1, '21050001', '111202000000001', '01', '01', '2021-05-03', "
        "'IPTU exercício 2021', 1);"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (1, 1, 100, '1001');"
        "INSERT INTO MOV_BANCO (MBACOD, MBACODRECEITAORC, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
        "MBACONTADEBITO) VALUES (1, 1, '00-123', '4', '1', 10);"
        // May of an earlier year, a payer with a short document, no movement, the receipt's own account.
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REODATARECEITA, "
        "REOHISTORICO, REOPESSOA, REOCODCONTA) VALUES (2, '20050002', '111202000000001', '01', '01', '2020-05-04', "
        "'curto', 2, 10);"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (2, 2, 50, '1001');"
        // Two sources, paid into an account of bank 999.
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REODATARECEITA, "
        "REOHISTORICO, REOPAGAMENTO) VALUES (3, '21050003', '111202000000001', '02', '01', '2021-05-07', "
        "'Cota parte estadual', 5);"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (3, 3, 30, '1001');"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (4, 3, 20, '1002');"
        "INSERT INTO MOV_BANCO (MBACOD, MBAPAGAMENTO, MBANUMDOCUMENTO, MBATIPDOCUMENTO, MBACONTACREDITO) VALUES "
        "(2, 5, '777', '1', 20);"
        // From an extra-budget movement whose document is no number; a detailed classification.
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REODATARECEITA, "
        "REOHISTORICO, REOMOVIMENTOEXTRA) VALUES (4, '21050004', '172180000000', '01', '01', '2021-05-08', "
        "'Extra orçamentária', 8);"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (5, 4, 12.34, '1002');"
        "INSERT INTO MOV_BANCO (MBACOD, MBACODRECDESEXT, MBANUMDOCUMENTO, MBATIPDOCUMENTO, MBACONTACREDITO) VALUES "
        "(3, 8, 'AB', '1', 10);"
        // In the history already with a greater value; and a June receipt.
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REODATARECEITA) "
        "VALUES (5, '21050005', '111202000000001', '01', '01', '2021-05-06');"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (6, 5, 10, '1001');"
        "INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_NUMERO_TALAO, TR_CODIGO_RUBRICA, TR_VALOR, "
        "TPENVIO) VALUES ('052021', '202100', '21050005', '111202000000', 99, 'M');"
        "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REOORGAO, REOUNIDADE, REODATARECEITA) "
        "VALUES (6, '21060006', '111202000000001', '01', '01', '2021-06-02');"
        "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (7, 6, 10, '1001');"));

    PedidoAjusteAnulacoesSim pedido;
    // Month and exercise together also name the output file: 5 and 2021 give TR202105.DCR.
    pedido.mes = 5;
    pedido.exercicio = 2021;
    pedido.codigoMunicipioBruto = QStringLiteral("027");
    pedido.pasta = raiz.path();
    // Collects the progress texts. The callback is optional, as the second run below leaves it
    // out.
    QStringList status;
    const QString arquivo =
        GeraTaloesSim(db, pedido, QStringLiteral("11222333000144"), [&](const QString &s) { status << s; });
    // The one already in the history, the second source of a receipt just staged (its
    // first source's value is greater), the extra-budget receipt before it is staged.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("21050005"), QStringLiteral("21050003"),
                                           QStringLiteral("21050004"), QStringLiteral("Arquivo Gerado")}));
    // The status texts come in ascending receipt number, not in the order of the inserts, and
    // 21050005 and 21060006 are absent because they are not staged.
    EXPECT_EQ(status, (QStringList{QStringLiteral("Talão de Receita Orçamentária - 20050002"),
                                   QStringLiteral("Talão de Receita Orçamentária - 21050001"),
                                   QStringLiteral("Talão de Receita Orçamentária - 21050003"),
                                   QStringLiteral("Talão de Receita Orçamentária - 21050004")}));
    EXPECT_EQ(arquivo, raiz.path() + QStringLiteral("/TR202105.DCR"));
    // The whole file is compared byte for byte, so a change in field order, padding or line ends
    // shows up here.
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/TR202105.DCR"))));

    // A second run stages nothing more and writes the same file.
    testing_support::ScriptedPrompt segunda;
    // The database is left as the first run made it; the test depends on the staged rows still
    // being there.
    GeraTaloesSim(db, pedido, QStringLiteral("11222333000144"));
    // The mark 'W' counts just the rows staged by the generator: receipts 1 to 4. The history row
    // inserted by the test is marked 'M' and is not included.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_TR401 WHERE TPENVIO = 'W'")).toInt(), 4);
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/TR202105.DCR"))));
}

/*
 * Checks the comparisons between the SIM_ staging tables and the accounting tables, and the
 * removal of annulments the accounting does not know. A comparison test inserts rows on both sides
 * and runs one function for a month and year. It then checks the rows left in SIM_ERROS, the
 * document numbers passed to the callback and the closing message. The removal tests follow the
 * TPENVIO mark of SIM_AT402 instead: rows are marked X, written to a DCR file and then deleted, so
 * the state of the table shows how far a run got.
 */
#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/core/SimContexto.h"
#include "sim/tools/DiferencasHistoricoSim.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char *nome)
{
    return testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/") +
                                                                 QString::fromLatin1(nome)));
}

// GoogleTest builds a new object of this class for each test, so the database, folder, message
// list and document list start fresh. Within one test they accumulate over several runs.
class Diferencas : public ::testing::Test {
protected:
    platform::Database &db() { return t.db(); }
    void exec(const char *sql) { db().exec(QString::fromUtf8(sql)); }
    // The findings in the order written: TABELA|RELACAO|CAMPO|LINHA|ERRO|OCORRENCIA1|OCORRENCIA2|OCORRENCIA3.
    QStringList achados()
    {
        // The tests compare whole rows as text joined by bars, so an empty column shows as nothing
        // between two bars. What a column holds depends on the comparison: TABELA is an amount for
        // receipts but the name of a side for liquidations.
        return testing_support::linhasConsulta(db(), QStringLiteral("SELECT TABELA, RELACAO, CAMPO, LINHA, ERRO, "
                                                                     "OCORRENCIA1, OCORRENCIA2, OCORRENCIA3 FROM SIM_ERROS"));
    }
    DocumentoDiferencaSim anota()
    {
        // The callback keeps a pointer to the fixture and appends in call order, so the list shows
        // which documents were visited and in what sequence, including those that match.
        return [this](const QString &d) { documentos << d; };
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    QStringList documentos;
};

} // namespace

TEST(DiferencasLinha, TheNumberWhenTheColumnTakesItElseZero)
{
    // Leading zeros are dropped, so 00000031 gives 31, and a sign is kept. 2147483647 is the
    // largest 32-bit int; one more no longer fits and gives 0, the same result as text or an empty
    // number.
    const struct {
        const char *numero;
        int linha;
    } casos[] = {{"00000031", 31}, {"A7", 0}, {"", 0}, {"2147483647", 2147483647}, {"2147483648", 0}, {"-5", -5}};
    for (const auto &c : casos)
        EXPECT_EQ(LinhaDiferencaSim(QString::fromLatin1(c.numero)), c.linha) << c.numero;
}

TEST_F(Diferencas, ReceiptsOfTheMonthsBeforeFromBothSides)
{
    // SIM: January's receipt matches, February's two are unknown to the accounting.
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_CODIGO_RUBRICA, "
         "TR_CD_RUBRICA_COM, TR_VALOR) VALUES ('012021', '202100', '11', 20210120, '111202000000', '001', 50)");
    // A7 is inserted before 10 although its date is later. The expected order 11, 10, A7 therefore
    // cannot come from the order of insertion.
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_CODIGO_RUBRICA, "
         "TR_CD_RUBRICA_COM, TR_VALOR) VALUES ('022021', '202100', 'A7', 20210215, '111202000000', '001', 5)");
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_CODIGO_RUBRICA, "
         "TR_CD_RUBRICA_COM, TR_VALOR) VALUES ('022021', '202100', '10', 20210210, '111202000000', '001', 1100)");
    // Accounting: January's receipt on two sources, March's unknown to the SIM.
    exec("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REODATARECEITA) VALUES (1, '11', "
         "'111202000000001', '2021-01-20')");
    // The two sources add up to 20 + 30 = 50, the value of receipt 11 in the SIM. Comparing a
    // single source with the 50 would report a false difference.
    exec("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR) VALUES (1, 1, 20)");
    exec("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR) VALUES (2, 1, 30)");
    exec("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOCLASSIFICACAO, REODATARECEITA) VALUES (2, '12', "
         "'111202000000001', '2021-03-05')");
    exec("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR) VALUES (3, 2, 30)");

    const QStringList abril{QStringLiteral("1.100,00|0,00|10|10||||SIM  -> Varneo"),
                            QStringLiteral("5,00|0,00|A7|0||||SIM  -> Varneo"),
                            QStringLiteral("0,00|30,00|12|12|05/03/2021|||Varneo -> SIM")};
    DiferencaReceitasSim(ctx, db(), {4, 2021}, anota());
    EXPECT_EQ(achados(), abril);
    // The SIM pass visits 11, 10 and A7, then the accounting pass visits 11 and 12. Receipt 11
    // appears twice because both passes check it, and it produces no finding.
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("A7"),
                                       QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});

    // A second run writes every finding again.
    DiferencaReceitasSim(ctx, db(), {4, 2021});
    // Findings are appended to SIM_ERROS without clearing it, so the three rows become six.
    EXPECT_EQ(achados(), abril + abril);

    // February: the February receipts are not compared from the SIM side.
    db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    // Emptied along with the findings, because the numbers of the April run would otherwise
    // precede those of this one.
    documentos.clear();
    DiferencaReceitasSim(ctx, db(), {2, 2021}, anota());
    EXPECT_TRUE(achados().isEmpty());
    // Only January lies before February, so each pass visits receipt 11 alone. Receipt 12 of March
    // is left out as well.
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("11"), QStringLiteral("11")}));
}

TEST_F(Diferencas, LiquidationsOfTheChosenMonthByCommitment)
{
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (7, '0001')");
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (8, '0002')");
    exec("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 7, '2021-04-10', 1000)");
    exec("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 7, '2021-04-20', 234.56)");
    // A March liquidation of the same commitment. If it were counted, the accounting total would
    // be 1.333,56 instead of 1.234,56.
    exec("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 7, '2021-03-20', 99)");
    exec("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (4, 8, '2021-04-02', 10)");
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_COMPETENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('0001', "
         "'042021', '202100', 1000)");
    // This March row holds exactly what April lacks in the SIM. Without the month filter the SIM
    // total would be 1000 + 234.56 = 1234.56, equal to the accounting, and the difference would
    // vanish.
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_COMPETENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('0001', "
         "'032021', '202100', 234.56)");
    exec("INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_COMPETENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('0002', "
         "'042021', '202100', 10)");
    DiferencaLiquidacoesSim(ctx, db(), {4, 2021}, anota());
    // The amounts are totals per commitment: 1000 in the SIM against 1000 + 234.56 in the
    // accounting. The line is 7, the EMPCOD of the commitment and not its number.
    EXPECT_EQ(achados(), QStringList{QStringLiteral("SIM|Varneo|0001|7||1.000,00|1.234,56|")});
    // Commitment 0001 is passed on once although it has two liquidations in April.
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

TEST_F(Diferencas, CommitmentsUpToTheMonthFromTheSimAndBeforeItFromTheAccounting)
{
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '01')");
    // Unit 02 differs from unit 01 by UNDSIMINDIVIDUAL = 2, and its SIM rows are expected to be
    // gone after the run. Neither 0009 nor 0010 exists in EMPENHO, so 0009 of February would
    // become a finding if it were still there when the SIM side is compared.
    exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDSIMINDIVIDUAL) VALUES ('01', '02', 2)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, NE_VALOR_EMPENHO) "
         "VALUES ('0001', '01', '01', '032021', 500)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, NE_VALOR_EMPENHO) "
         "VALUES ('0002', '01', '01', '042021', 70)");
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, NE_VALOR_EMPENHO) "
         "VALUES ('0009', '01', '02', '022021', 9)");
    // December lies after the chosen month, so the deletion for unit 02 is not limited to the
    // months compared.
    exec("INSERT INTO SIM_NE601 (NE_EMPENHO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_COMPETENCIA, NE_VALOR_EMPENHO) "
         "VALUES ('0010', '01', '02', '122021', 9)");
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) VALUES (1, '0001', '01', "
         "'01', '2021-03-01', 500)");
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) VALUES (2, '0002', '01', "
         "'01', '2021-04-03', 80)");
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR) VALUES (3, '0003', '01', "
         "'01', '2021-02-11', 40)");
    DiferencaEmpenhosSim(ctx, db(), {4, 2021}, anota());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_NE601 WHERE NE_CODIGO_UNIDADE = '02'")).toInt(), 0);
    // Commitment 0002 exists on both sides with 70 against 80 and is reported once, from the SIM
    // pass. The accounting pass stops before April and so does not meet it again. 0003 of February
    // is missing in the SIM and counts there as 0,00.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("SIM->70,00|Banco->80,00|0002|2|01|01||SIM  -> Varneo"),
                                      QStringLiteral("SIM->0,00|Banco->40,00|0003|3|01|01||Varneo -> SIM")}));
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0001"),
                                       QStringLiteral("0003")}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

TEST_F(Diferencas, AnnulmentsUnknownToTheAccountingLeaveTheReferenceMonthThroughAnAtFile)
{
    const struct {
        int exercicio;
        const char *esperado;
    } casos[] = {{2021, "AT202103.DCR"}, {2015, "AT201503.DCR"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.exercicio);
        // Both years share one database and insert the keys 1 again, so the rows of the previous
        // round must go first. Annulments are deleted before the receipts they refer to.
        db().exec(QStringLiteral("DELETE FROM SIM_AT402"));
        db().exec(QStringLiteral("DELETE FROM RECEITA_ORC_ANULACAO"));
        db().exec(QStringLiteral("DELETE FROM RECEITA_ORC"));
        const QString ano = QString::number(c.exercicio);
        // The competence is month then year (032021), the reference year then month (202103). The
        // receipt and annulment dates stay in March for all rows, so only these two arguments
        // place a row in another month.
        const auto anulacao = [&](const QString &competencia, const QString &referencia, const char *numero,
                                  const char *envio) {
            db().exec(QStringLiteral(
                          "INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_EXERCICIO, AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE, "
                          "AT_CODIGO_RUBRICA, AT_CD_RUBRICA_COM, AT_GRUPO_FONTE, AT_ESPECIFICA_FONTE, "
                          "AT_NUMERO_TALAO_ANULADO, AT_DATA_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, "
                          "AT_DATA_REFERENCIA, AT_MODALIDADE, AT_VALOR_ANULADO, AT_HISTORICO, TPENVIO) VALUES (:C, "
                          ":E, '01', '01', '111202000000', '001', '1', '00', :N, :DT, :DA, :R, '1', 1234.5, "
                          "'Estorno indevido', :ENVIO)"),
                      {{QStringLiteral("C"), competencia},
                       {QStringLiteral("E"), ano + QStringLiteral("00")},
                       {QStringLiteral("N"), QString::fromLatin1(numero)},
                       {QStringLiteral("DT"), (ano + QStringLiteral("0310")).toInt()},
                       {QStringLiteral("DA"), (ano + QStringLiteral("0315")).toInt()},
                       {QStringLiteral("R"), referencia},
                       {QStringLiteral("ENVIO"), QString::fromLatin1(envio)}});
        };
        anulacao(QStringLiteral("03") + ano, ano + QStringLiteral("03"), "00000031", "I");   // known
        anulacao(QStringLiteral("03") + ano, ano + QStringLiteral("03"), "00000032", "I");   // unknown
        // Marking goes by receipt number and also reaches this February row, but the deletion is
        // bound to the reference month. The row therefore ends as X and stays in the table.
        anulacao(QStringLiteral("02") + ano, ano + QStringLiteral("02"), "00000032", "I");   // same receipt, February
        anulacao(QStringLiteral("04") + ano, ano + QStringLiteral("04"), "00000033", "I");   // unknown, April
        // Receipt 31 counts as known through this receipt and the annulment that points to it by
        // ROARECEITAORC = REOCOD.
        exec("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO) VALUES (1, '00000031')");
        exec("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC) VALUES (1, 1)");
        const QString pasta = raiz.path() + QStringLiteral("/saida");
        // The folder has to exist before the call, since the function fails on a missing one.
        QDir().mkpath(pasta);
        QStringList status;
        // A prompt local to the round collects its messages, so the second year is checked for one
        // message and not for two.
        testing_support::ScriptedPrompt avisos;
        const QString arquivo = ExcluiAnulacoesTribunalSim(db(), {3, c.exercicio}, QStringLiteral("027"), pasta,
                                                           [&](const QString &s) { status << s; });
        EXPECT_EQ(arquivo, pasta + QStringLiteral("/") + QString::fromLatin1(c.esperado));
        EXPECT_EQ(testing_support::readAll(arquivo), fixture(c.esperado));
        EXPECT_EQ(status, QStringList{QStringLiteral("Anulação de Receita Orçamentária")});
        EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("Arquivo Gerado")});
        QStringList linhas;
        platform::Query q(db(), QStringLiteral("SELECT AT_DATA_REFERENCIA, AT_NUMERO_TALAO_ANULADO, TPENVIO FROM "
                                               "SIM_AT402 ORDER BY 1, 2"));
        q.exec();
        while (q.next())
            linhas << q.text(QStringLiteral("AT_DATA_REFERENCIA")) + u'|' +
                          q.text(QStringLiteral("AT_NUMERO_TALAO_ANULADO")) + u'|' + q.text(QStringLiteral("TPENVIO"));
        EXPECT_EQ(linhas, (QStringList{ano + QStringLiteral("02|00000032|X"), ano + QStringLiteral("03|00000031|I"),
                                       ano + QStringLiteral("04|00000033|I")}));
    }
}

TEST_F(Diferencas, AllAnnulmentsKnownWriteNoFileAndDeleteNothing)
{
    exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_DATA_REFERENCIA, TPENVIO) VALUES "
         "('032021', '00000031', '202103', 'I')");
    exec("INSERT INTO RECEITA_ORC (REOCOD, REOTALAO) VALUES (1, '00000031')");
    exec("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC) VALUES (1, 1)");
    // An empty path is how the caller learns that no file was written, since the closing message
    // is the same in both cases.
    EXPECT_TRUE(ExcluiAnulacoesTribunalSim(db(), {3, 2021}, QStringLiteral("027"), raiz.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(raiz.path() + QStringLiteral("/AT202103.DCR")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TPENVIO FROM SIM_AT402")).toString(), QStringLiteral("I"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivo Gerado")});
}

TEST_F(Diferencas, AFolderThatCannotBeWrittenKeepsTheMarkedRows)
{
    exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_DATA_REFERENCIA, TPENVIO) VALUES "
         "('032021', '00000032', '202103', 'I')");
    EXPECT_THROW(ExcluiAnulacoesTribunalSim(db(), {3, 2021}, QStringLiteral("027"),
                                            raiz.path() + QStringLiteral("/nao/existe")),
                 FileError);
    // The X shows that marking comes before the writing and is not undone when it fails. The
    // deletion comes after the file, so a failed write loses no row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TPENVIO FROM SIM_AT402")).toString(), QStringLiteral("X"));
}

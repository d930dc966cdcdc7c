/*
 * Runs AjustaAnulacoesSim and GeraAnulacoesSim on a temporary database that holds two sides of May
 * 2021: the accounting's receipts and annulments, and the receipts of the SIM history in
 * SIM_TR401. The tests call a command and then look at the rows staged in SIM_AT402, the messages
 * caught by the prompt and the .DCR file in the temporary folder. Written files are compared byte
 * for byte with fixtures, so a change to the seeded rows can also call for new fixture files.
 * Staged rows outlive a run, which is what the repeated calls on one database rely on.
 */
#include "TestSupport.h"
#include "platform/Database.h"
#include "sim/tools/AjusteAnulacoesSim.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// May 2021: three annulled receipts (one whole, one partial, one unknown to the
// SIM history and split over two sources), a deduction movement without its
// receipt, and a May receipt numbered as April's.
class AjusteAnulacoes : public ::testing::Test {
protected:
    AjusteAnulacoes()
    {
        // The two sides spell the same keys differently: classification 111202000000001 is rubric
        // 111202000000 plus 001 in SIM_TR401, and source 1001 is group 1 with specification 001.
        // Annulment 4 is dated April and must stay out of a May run. Both bank movements name
        // annulment 99, which is not seeded; the second also has a credit account, and the pair is
        // expected to give a single row of 15.
        db().runScript(QStringLiteral(
            "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1001', '1', '001');"
            "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1002', '1', '002');"
            "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REODATARECEITA) "
            "VALUES (1, '21050001', '01', '01', '111202000000001', '2021-05-03');"
            "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REODATARECEITA) "
            "VALUES (2, '21050002', '01', '01', '111202000000001', '2021-05-04');"
            "INSERT INTO RECEITA_ORC (REOCOD, REOTALAO, REOORGAO, REOUNIDADE, REOCLASSIFICACAO, REODATARECEITA) "
            "VALUES (3, '21050003', '02', '01', '111202000000001', '2021-05-05');"
            "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (1, 1, 100, '1001');"
            "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (2, 2, 100, '1001');"
            "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (3, 3, 20, '1001');"
            "INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR, ROFFONTE) VALUES (4, 3, 10, '1002');"
            "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA) VALUES "
            "(1, 1, 100, '2021-05-10', 'Estorno total');"
            "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA) VALUES "
            "(2, 2, 40, '2021-05-12', 'Estorno parcial');"
            "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA) VALUES "
            "(3, 3, 30, '2021-05-20', 'Sem talão');"
            "INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA) VALUES "
            "(4, 1, 5, '2021-04-20', 'Abril');"
            "INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBACONTADEBITO, MBARECEITAORCANULACAO, MBAVALOR, "
            "MBADATALANCA) VALUES (1, 'F', 1, 99, -15, '2021-05-15');"
            "INSERT INTO MOV_BANCO (MBACOD, MBASUBTIPOLANC, MBACONTADEBITO, MBACONTACREDITO, MBARECEITAORCANULACAO, "
            "MBAVALOR, MBADATALANCA) VALUES (2, 'F', 1, 2, 99, -15, '2021-05-15');"));
        // 21050003 gets no row here, which makes it the receipt unknown to the history. 21040009
        // is stored under May's competence like the others, while its number begins with 2104 and
        // its reference is 202104.
        talao("21050001", 20210503, "100", "202105");
        talao("21050002", 20210504, "100", "202105");
        talao("21040009", 20210428, "70", "202104");
        pedido.mes = 5;
        pedido.exercicio = 2021;
        pedido.codigoMunicipioBruto = QStringLiteral("027");
        pedido.pasta = raiz.path();
    }
    platform::Database &db() { return t.db(); }
    // Competence 052021, unit 01.01 and source 1/001 are fixed; the caller varies the number, the
    // date as a yyyymmdd integer, the amount and the reference month.
    void talao(const char *numero, int data, const char *valor, const char *referencia)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_CODIGO_ORGAO, "
                                 "TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, TR_GRUPO_FONTE, "
                                 "TR_ESPECIFICA_FONTE, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_VALOR, "
                                 "TR_DATA_REFERENCIA) VALUES ('052021', '202100', '01', '01', '111202000000', "
                                 "'001', '1', '001', :N, :D, :V, :R)"),
                  {{QStringLiteral("N"), QString::fromLatin1(numero)},
                   {QStringLiteral("D"), data},
                   {QStringLiteral("V"), QString::fromLatin1(valor)},
                   {QStringLiteral("R"), QString::fromLatin1(referencia)}});
    }
    // Turns each staged row into one string of seven fields joined by bars, ordered by receipt
    // number and then by source specification, so the whole table can be compared with a literal
    // list. A row without a receipt number starts with an empty field and comes first.
    QStringList encenadas()
    {
        QStringList r;
        platform::Query q(db(), QStringLiteral("SELECT AT_NUMERO_TALAO_ANULADO, AT_ESPECIFICA_FONTE, AT_MODALIDADE, "
                                               "AT_VALOR_ANULADO, AT_DATA_REFERENCIA, TPENVIO, AT_COMPETENCIA FROM "
                                               "SIM_AT402 ORDER BY 1, 2"));
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder exists
    // before the database object and outlasts it.
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    PedidoAjusteAnulacoesSim pedido;
};

} // namespace

// Annulment 1 takes all 100 of its receipt, hence T; annulment 2 takes 40 of 100, hence P. Receipt
// 21050003 is split 20 and 10 over its sources, yet both of its rows carry the whole 30. The
// movement's -15 is staged as a positive 15.
TEST_F(AjusteAnulacoes, StagesTheMonthsAnnulmentsAndWritesEveryWAnnulmentOfTheCompetence)
{
    QStringList etapas;
    int gauge2 = -1;
    // The last callback overwrites gauge2 at each call, so the check further down is on the final
    // value reported; the progress sent to the middle callback is ignored.
    const QString arquivo = AjustaAnulacoesSim(
        db(), pedido, {[&](const QString &s) { etapas << s; }, [](int) {}, [&](int v) { gauge2 = v; }});
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(etapas, (QStringList{QStringLiteral("Anulação de Receita Orçamentária"),
                                   QStringLiteral("Talões de Receita Dedutora"),
                                   QStringLiteral("Anulação Talão Enviado Indevido")}));
    EXPECT_EQ(gauge2, 100);
    // Whole "T", less "P", unknown to the history "T" once per source, the deduction without
    // its receipt empty, April's number annulled in full under its own reference month.
    EXPECT_EQ(encenadas(), (QStringList{QStringLiteral("||T|15|202105|W|052021"),
                                        QStringLiteral("21040009|001|T|70|202104|W|052021"),
                                        QStringLiteral("21050001|001|T|100|202105|W|052021"),
                                        QStringLiteral("21050002|001|P|40|202105|W|052021"),
                                        QStringLiteral("21050003|001|T|30|202105|W|052021"),
                                        QStringLiteral("21050003|002|T|30|202105|W|052021")}));
    EXPECT_EQ(arquivo, raiz.path() + QStringLiteral("/AT202105.DCR"));
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/AT202105.DCR"))));
}

// The second run meets rows that are already staged: the table stays as it was, the refusals
// become messages, and the run still reaches its closing ok.
TEST_F(AjusteAnulacoes, ARerunShowsEachRefusalOnce)
{
    AjustaAnulacoesSim(db(), pedido);
    const QStringList antes = encenadas();
    prompt.texts();
    // A new prompt object collects the second run's messages apart from those of the first.
    testing_support::ScriptedPrompt segunda;
    AjustaAnulacoesSim(db(), pedido);
    EXPECT_EQ(encenadas(), antes);
    const QStringList textos = segunda.texts();
    // Five refusals and the ok. 21050003 is listed twice, once per source, and the fifth message
    // ends in a bare dash because the deduction has no receipt number. The repeated annulment of
    // 21040009 adds neither a row nor a message.
    ASSERT_EQ(textos.size(), 6);
    const char *taloes[] = {"21050001", "21050002", "21050003", "21050003", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(textos[i].startsWith(QStringLiteral("Erro -"))) << textos[i].toStdString();
        EXPECT_TRUE(textos[i].endsWith(QStringLiteral(" - ") + QString::fromLatin1(taloes[i])))
            << textos[i].toStdString();
    }
    EXPECT_EQ(textos.last(), QStringLiteral("ok"));
}

// July has no annulment, movement or receipt. The empty return value is how the caller learns that
// no file was written, since the ok message appears all the same.
TEST_F(AjusteAnulacoes, NothingToStageAndNoWRowWritesNoFile)
{
    pedido.mes = 7;
    EXPECT_TRUE(AjustaAnulacoesSim(db(), pedido).isEmpty());
    EXPECT_FALSE(QFile::exists(raiz.path() + QStringLiteral("/AT202107.DCR")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_AT402")).toInt(), 0);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

// Here the receipts in SIM_TR401 are the starting point: 21050001 and 21050002 exist in
// RECEITA_ORC and are left alone. 21040009 qualifies twice, as missing from the accounting and as
// numbered for April, and gives two rows that differ only in reference month, so that month has to
// count when duplicates are recognised.
TEST_F(AjusteAnulacoes, GeraAtAnnulsReceiptsTheAccountingLacksAndThoseNumberedForAnotherMonth)
{
    // A May receipt the accounting does not hold, from another municipality code as stored.
    db().exec(QStringLiteral("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_EXERCICIO, TR_CODIGO_MUNICIPIO, "
                             "TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_CD_RUBRICA_COM, "
                             "TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE, TR_NUMERO_TALAO, TR_DATA_TALAO, TR_VALOR, "
                             "TR_DATA_REFERENCIA) VALUES ('052021', '202100', '27', '01', '01', '111202000000', "
                             "'001', '1', '001', '21059999', 20210520, 80, '202105')"));
    QStringList status;
    const QString arquivo = GeraAnulacoesSim(db(), pedido, [&](const QString &s) { status << s; });
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivo Gerado")});
    // April's number is unknown to the accounting too: annulled by both passes, once per key.
    EXPECT_EQ(encenadas(), (QStringList{QStringLiteral("21040009|001|T|70|202104|W|052021"),
                                        QStringLiteral("21040009|001|T|70|202105|W|052021"),
                                        QStringLiteral("21059999|001|T|80|202105|W|052021")}));
    // The municipality is taken over from the receipt's own row, 27, and not from the request's
    // 027.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AT_CODIGO_MUNICIPIO || ' ' || AT_HISTORICO FROM SIM_AT402 WHERE "
                                         "AT_NUMERO_TALAO_ANULADO = '21059999'"))
                  .toString(),
              QStringLiteral("27 Ajuste da receita nesta data"));
    EXPECT_EQ(status, (QStringList{QStringLiteral("Anulação Talão Enviado Indevido - 21040009"),
                                   QStringLiteral("Anulação Talão Enviado Indevido - 21059999"),
                                   QStringLiteral("Anulação de Receita Orçamentária - 21040009")}));
    // The file takes the reference month 202105: April's own-reference annulment stays out.
    EXPECT_EQ(arquivo, raiz.path() + QStringLiteral("/AT202105.DCR"));
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("sim/tribunal/AT202105_GERA.DCR"))));

    // A second run passes over the duplicates and writes the file again.
    testing_support::ScriptedPrompt segunda;
    // Runs without a status callback, which is therefore optional. Unlike a rerun of
    // AjustaAnulacoesSim, the repeated rows raise no message.
    GeraAnulacoesSim(db(), pedido);
    EXPECT_EQ(segunda.texts(), QStringList{QStringLiteral("Arquivo Gerado")});
    EXPECT_EQ(encenadas().size(), 3);
}

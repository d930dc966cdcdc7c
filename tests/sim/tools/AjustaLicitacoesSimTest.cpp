/*
 * Checks the tool that corrects the commission data of staged tenders and writes the files to
 * resend. Tenders are walked and matched to their staged rows, the manager's CPF and the creation
 * date are looked up in the commission history by a code built from the commission's key, and
 * corrected rows get a new send type. Rows marked "A" are then written out by competence and kind.
 * The tests seed the tables by script, run the tool twice on the same database, and compare row
 * states and files.
 */
#include "TestSupport.h"
#include "platform/Database.h"
#include "sim/tools/AjustaLicitacoesSim.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(AjustaLicitacoesCodigo, CommissionCodeOfTheHistory)
{
    // Keys below 100 give the key in two digits and ignore the stored code, so 7 with "X9" is
    // "07". From 100 on the stored code is used as it stands, even when empty: 150 with "5" stays
    // "5", and 230 with "" gives "".
    const struct {
        qint64 chave;
        const char *colSim;
        const char *codigo;
    } casos[] = {
        {4, "", "04"}, {7, "X9", "07"}, {0, "", "00"}, {12, "", "12"}, {99, "A", "99"},
        {100, "C1", "C1"}, {230, "C23", "C23"}, {150, "5", "5"}, {230, "", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CodigoComissaoAjusteSim(c.chave, QString::fromLatin1(c.colSim)), QString::fromLatin1(c.codigo))
            << c.chave;
}

namespace {

// Condenses one staged row into CPF, date and send type for comparison. Number and governo
// together pick the row, because the same tender is staged under two governos. COALESCE is needed
// since joining a null would make the whole text null; "-" and -1 stand for null, so " 0 A" means
// an empty CPF and date 0.
QString estado(platform::Database &db, const char *numero, int governo = 1)
{
    return db
        .scalar(QStringLiteral("SELECT COALESCE(LI_CPF_GESTOR_COMISSAO, '-') || ' ' || "
                               "COALESCE(LI_DATA_CRIACAO_COMISSAO, -1) || ' ' || TPENVIO FROM SIM_LI501 WHERE "
                               "LI_NUMERO = :N AND GOVERNO = :G"),
                {{QStringLiteral("N"), QString::fromLatin1(numero)}, {QStringLiteral("G"), governo}})
        .toString();
}

// The tenders cover different ways through the tool, and LI_NUMERO ties a staged row to LICNUMERO.
// The process date must agree too: 2021-03-15 corresponds to LI_DATA_PROCESSO 20210315, while
// 007/2021 has 2 April against 1 April. Commissions 4 and 230 each have a second history row under
// the plain key, with another CPF and date, so a lookup by the wrong code would show in the
// result. Rows added here can change the expected files and lists below.
void fixture(platform::Database &db)
{
    db.runScript(QStringLiteral(
        "INSERT INTO COMISSAOLICITACAO (COLCOD) VALUES (4);"
        "INSERT INTO COMISSAOLICITACAO (COLCOD) VALUES (7);"
        "INSERT INTO COMISSAOLICITACAO (COLCOD, COLSIM) VALUES (230, 'C23');"
        // The commission history: 4 as "04" (not "4"), 230 by its COLSIM (not "230"); none for 7.
        "INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, "
        "CL_DATA_REFERENCIA) VALUES ('012021', 1, '04', '11122233344', 20190301, '202101');"
        "INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, "
        "CL_DATA_REFERENCIA) VALUES ('012021', 1, '4', '00011100011', 20000101, '202101');"
        "INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, "
        "CL_DATA_REFERENCIA) VALUES ('022021', 1, 'C23', '55566677788', 20200115, '202102');"
        "INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, "
        "CL_DATA_REFERENCIA) VALUES ('022021', 1, '230', '00022200022', 20000101, '202102');"

        // No opening date: the tender date's. Staged under two governos, the second already right.
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICCOMISSAOLICITACAO) VALUES (1, '001/2021', "
        "'2021-03-10', 4);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CODIGO_MUNICIPIO, "
        "LI_MODALIDADE_PROCESSO, LI_OBJETO, LI_VALOR_ESTIMADO, LI_CPF_RESP_PARECER_JURIDICO, "
        "LI_NOME_RESP_PARECER_JURIDICO, LI_CPF_GESTOR_COMISSAO, LI_DATA_CRIACAO_COMISSAO, LI_SEQ_COMISSAO, "
        "LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, LI_DATA_HOMOLOGACAO, LI_HORA, LI_DATA_ABERTURA, "
        "LI_MODALIDADE, LI_TIPO, LI_SUPERIOR_DESCLASIFICATORIO, LI_JUSTIFICATIVA_PRECO, LI_ESCOLHA_FORNECEDOR, "
        "LI_FUNDAMENTACAO, LI_ORGAO_GERENCIADOR, LI_DATA_REFERENCIA, TPENVIO) VALUES ('032021', 1, '001/2021', "
        "20210310, '027', 'L', 'Aquisição de merenda escolar', 12345.6, '22233344455', 'Ana Lima', '00000000000', "
        "20180101, '04', '33344455566', 'José Araújo', 20210330, '09:00', 20210325, 'PP', '1', 0, "
        "'Preço de mercado', 'Menor preço', 'Lei 10.520', '', '202103', 'M');"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CODIGO_MUNICIPIO, "
        "LI_CPF_GESTOR_COMISSAO, LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES "
        "('032021', 2, '001/2021', 20210310, '027', '11122233344', 20190301, 'PP', '202103', 'M');"
        // A partnership process: its competence's PC file, never an LI file.
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICCOMISSAOLICITACAO) VALUES (2, "
        "'002/2020', '2020-11-20', '2020-11-05', 230);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CODIGO_MUNICIPIO, "
        "LI_MODALIDADE_PROCESSO, LI_CPF_RESPON_HOMOLOGACAO, LI_RESPON_HOMOLOGACAO, LI_DATA_HOMOLOGACAO, "
        "LI_SEQ_COMISSAO, LI_MODALIDADE, LI_FUNDAMENTACAO, LI_DATA_REFERENCIA, TPENVIO) VALUES ('042021', 1, "
        "'002/2020', 20201105, '027', 'P', '44455566677', 'Rita Alves', 20201120, 'C23', 'O', 'Lei 13.019', "
        "'202103', 'M');"
        // Five years before the exercise: not examined.
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICCOMISSAOLICITACAO) VALUES (3, '003/2016', "
        "'2016-06-01', 4);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CPF_GESTOR_COMISSAO, "
        "LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('062021', 1, '003/2016', "
        "20160601, 'velho', 20160101, 'PP', '202106', 'M');"
        // Four years before, a commission the history lacks: "" and 0.
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICCOMISSAOLICITACAO) VALUES (4, '004/2017', "
        "'2017-01-02', 7);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CODIGO_MUNICIPIO, "
        "LI_CPF_GESTOR_COMISSAO, LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES "
        "('012021', 1, '004/2017', 20170102, '027', '99988877766', 20170101, 'CC', '202101', 'M');"
        // Already right: untouched.
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICCOMISSAOLICITACAO) VALUES (5, '005/2021', "
        "'2021-05-05', 4);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CPF_GESTOR_COMISSAO, "
        "LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('052021', 1, '005/2021', "
        "20210505, '11122233344', 20190301, 'PP', '202105', 'M');"
        // Not reported to the SIM: corrected with send type "N".
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICCOMISSAOLICITACAO, LICPARTICIPASIM) VALUES "
        "(6, '006/2021', '2021-03-15', 230, 2);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CPF_GESTOR_COMISSAO, "
        "LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('032021', 1, '006/2021', "
        "20210315, '1', 1, 'PP', '202103', 'M');"
        // Staged under another process date: skipped.
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICCOMISSAOLICITACAO) VALUES (7, '007/2021', "
        "'2021-04-02', 4);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CPF_GESTOR_COMISSAO, "
        "LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('042021', 1, '007/2021', "
        "20210401, 'velho', 20200101, 'PP', '202104', 'M');"
        // Marked for a resend before: written with the corrected ones.
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CODIGO_MUNICIPIO, "
        "LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('032021', 2, '009/2021', 20210320, '027', 'TP', "
        "'202103', 'A');"));
}

QByteArray esperado(const char *nome)
{
    return testing_support::readAll(
        testing_support::fixturePath(QStringLiteral("sim/tribunal/") + QString::fromLatin1(nome)));
}

} // namespace

TEST(AjustaLicitacoes, CorrectsTheCommissionDataAndWritesTheResendFiles)
{
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    platform::Database &db = t.db();
    fixture(db);
    // A month without rows keeps its file; a month with rows replaces it.
    raiz.write(QStringLiteral("LI202105.LCO"), "antigo\r\n");
    // March has rows marked "A", 001/2021 once corrected and 009/2021 from the start, so this
    // content must vanish; May's one row, 005/2021, is already right.
    raiz.write(QStringLiteral("LI202103.LCO"), "antigo\r\n");

    QStringList etapas;
    QStringList licitacoes;
    const QStringList arquivos = AjustaLicitacoesSim(db, {2021, raiz.path()},
                                                     {[&](const QString &s) { etapas << s; },
                                                      [&](const QString &s) { licitacoes << s; }});
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(etapas, QStringList{QStringLiteral("Processos Administrativos para aquisição de bens e Serviços")});
    // The list holds what was examined, not what was changed: 005/2021 and 007/2021 are in it
    // though their rows stay as they were. 003/2016 is out because 2016 is five years before 2021.
    // 009/2021 has a staged row but no tender, so it does not come up.
    EXPECT_EQ(licitacoes, (QStringList{QStringLiteral("001/2021"), QStringLiteral("002/2020"),
                                       QStringLiteral("004/2017"), QStringLiteral("005/2021"),
                                       QStringLiteral("006/2021"), QStringLiteral("007/2021")}));
    // The missing opening date is also saved to the tender itself, taken from LICDATA.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT LICDATAAUTUACAO FROM LICITACAO WHERE LICCOD = 1")).toDate(),
              QDate(2021, 3, 10));

    // Commission 4 becomes code "04", which leads to 11122233344 and 20190301; the row under "4"
    // would have given 00011100011.
    EXPECT_EQ(estado(db, "001/2021"), QStringLiteral("11122233344 20190301 A"));
    // The same number under governo 2 already held these values, so its send type stays "M".
    EXPECT_EQ(estado(db, "001/2021", 2), QStringLiteral("11122233344 20190301 M"));
    EXPECT_EQ(estado(db, "002/2020"), QStringLiteral("55566677788 20200115 A"));
    EXPECT_EQ(estado(db, "003/2016"), QStringLiteral("velho 20160101 M"));
    // Commission 7 has no history, so the old 99988877766 and 20170101 are overwritten with an
    // empty CPF and 0. That counts as a change and marks the row.
    EXPECT_EQ(estado(db, "004/2017"), QStringLiteral(" 0 A"));
    EXPECT_EQ(estado(db, "005/2021"), QStringLiteral("11122233344 20190301 M"));
    EXPECT_EQ(estado(db, "006/2021"), QStringLiteral("55566677788 20200115 N"));
    EXPECT_EQ(estado(db, "007/2021"), QStringLiteral("velho 20200101 M"));

    const QDir pasta(raiz.path());
    // File names come from LI_COMPETENCIA with the year before the month: 012021 gives LI202101.
    // The partnership row has competence 042021 and reference 202103, and ends up in PC202104.
    EXPECT_EQ(arquivos, (QStringList{pasta.filePath(QStringLiteral("LI202101.LCO")),
                                     pasta.filePath(QStringLiteral("LI202103.LCO")),
                                     pasta.filePath(QStringLiteral("PC202104.OSC"))}));
    for (const char *nome : {"LI202101.LCO", "LI202103.LCO", "PC202104.OSC"})
        EXPECT_EQ(testing_support::readAll(pasta.filePath(QString::fromLatin1(nome))), esperado(nome)) << nome;
    EXPECT_EQ(testing_support::readAll(pasta.filePath(QStringLiteral("LI202105.LCO"))), QByteArray("antigo\r\n"));
    EXPECT_FALSE(pasta.exists(QStringLiteral("PC202103.OSC")));

    // The rows stay marked: a second run changes nothing and writes the same files again.
    for (const char *nome : {"LI202101.LCO", "LI202103.LCO", "PC202104.OSC"})
        QFile::remove(pasta.filePath(QString::fromLatin1(nome)));
    // The files are removed first, so finding them again proves that this run wrote them. The rows
    // now hold the right data and nothing is corrected; it is the "A" left by the first run that
    // selects them.
    EXPECT_EQ(AjustaLicitacoesSim(db, {2021, raiz.path()}), arquivos);
    for (const char *nome : {"LI202101.LCO", "LI202103.LCO", "PC202104.OSC"})
        EXPECT_EQ(testing_support::readAll(pasta.filePath(QString::fromLatin1(nome))), esperado(nome)) << nome;
    EXPECT_EQ(estado(db, "001/2021", 2), QStringLiteral("11122233344 20190301 M"));
}

TEST(AjustaLicitacoes, NothingMarkedWritesNoFileAndAnEmptyFolderWritesIntoTheRoot)
{
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    platform::Database &db = t.db();
    // No SIM_CL503 row exists, so the values for commission 4 are an empty CPF and 0. The staged
    // row already holds them and therefore needs no correction.
    db.runScript(QStringLiteral(
        "INSERT INTO COMISSAOLICITACAO (COLCOD) VALUES (4);"
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICCOMISSAOLICITACAO) VALUES (1, '001/2021', "
        "'2021-03-10', 4);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CPF_GESTOR_COMISSAO, "
        "LI_DATA_CRIACAO_COMISSAO, LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('032021', 1, '001/2021', "
        "20210310, '', 0, 'PP', '202103', 'M');"));
    EXPECT_TRUE(AjustaLicitacoesSim(db, {2021, QString()}).isEmpty());
    EXPECT_EQ(estado(db, "001/2021"), QStringLiteral(" 0 M"));

    // Turns the CPF into a real null, which the tool must handle as a value that differs from the
    // one in the history.
    db.exec(QStringLiteral("UPDATE SIM_LI501 SET LI_CPF_GESTOR_COMISSAO = NULL"));
    // Code "04" now has a history, so the same tender that needed nothing before is due for
    // correction.
    db.exec(QStringLiteral("INSERT INTO SIM_CL503 (CL_COMPETENCIA, GOVERNO, CL_SEQ_COMISSAO, CL_CPF_GESTOR, "
                           "CL_DATA_CRIACAO, CL_DATA_REFERENCIA) VALUES ('012021', 1, '04', '11122233344', 20190301, "
                           "'202101')"));
    const QStringList arquivos = AjustaLicitacoesSim(db, {2021, QStringLiteral("  ")});
    // The tool was given two spaces as its folder, which count as empty. raiz.path() was not
    // passed to it; TempRoot makes its folder the root the program uses.
    EXPECT_EQ(arquivos, QStringList{QDir(raiz.path()).filePath(QStringLiteral("LI202103.LCO"))});
    // The null CPF and the date 0 are both replaced, and "M" turns into "A", which is what puts
    // the row in the file.
    EXPECT_EQ(estado(db, "001/2021"), QStringLiteral("11122233344 20190301 A"));
}

/*
 * Runs the writers CA2015Click, FA2015Click and MF2015Click on a temporary database and checks
 * what they leave behind: the .CRD file, the rows of the SIM_ARQUIVOS register and the findings in
 * SIM_ERROS. The fixture's constructor enters sources, one appropriation and four decrees; a test
 * then adds the details it needs, adjusts ctx and calls a writer. FA looks up its opening in
 * SIM_CA701 and depends on a budget line in SIM_EP2004, so the FA tests fill those tables by hand
 * instead of running CA first. Files are compared byte for byte, so quoting, decimals and line
 * ends all count.
 */
#include "sim/blocks/SimCreditos.h"

#include "platform/Database.h"
#include "EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::TempDatabase;

namespace {

// GoogleTest constructs a new fixture object for each TEST_F, so the constructor's rows are
// entered again for every test. A test that needs openings or the budget line asks for them
// through aberturas() or orcamento().
class Creditos : public EscritorSimTeste {
protected:
    // Source 15 has an original code, 1500000001, which the files show as group 1 and detail
    // 500000001; source 2500000001 has none and is split from its own code into 2 and 500000001.
    // The decrees probe the edges of May 2023: decree 3 falls on its last day, decree 4 on 2 June.
    // Decree 3 also lacks a law, so its law column is sent empty.
    Creditos()
    {
        ctx.GeracaoIniciada = 1;
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES ('15', '1500000001')");
        exec("INSERT INTO FONTERECURSO (FONCOD) VALUES ('2500000001')");
        exec("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO) VALUES (7, '123/2023')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
             "(100, '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900')");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI) VALUES "
             "(1, '2023-05-10', '15/2023', 7)");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRALEI, CRASIM) VALUES "
             "(2, '2023-05-20', '16/2023', 7, 2)");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO, CRASIM) VALUES "
             "(3, '2023-05-31', '17/2023', 1)");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO) VALUES "
             "(4, '2023-06-02', '18/2023')");
    }

    // An extraordinary and a supplementary line of decree 1, a special one of
    // decree 2 (CRASIM 2, left out), a special one without source of decree 3
    // and one of June.
    void aberturas()
    {
        // Stored as X, this detail is sent as E, and its 100 is counted under the Especial control
        // total. The same 100 in CADSUPERAVIT feeds the Superavit total.
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
             "CADFONTE, CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADVALOR) VALUES "
             "(1, 1, 'X', 100, '15', 'F1', 100, 0, 0, 0, 100)");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
             "CADFONTE, CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADANULACAO, CADVALOR) VALUES "
             "(2, 1, 'S', 100, '15', 'F1', 0, 50, 0, 0, 50)");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
             "CADSUPERAVIT, CADVALOR) VALUES (3, 2, 'E', 100, '15', 5, 5)");
        // The missing source does not keep this detail out of the file: it is sent with empty
        // group and detail columns and gives three findings. Its 30 stands in CADANULACAO and so
        // appears in the last amount column.
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, "
             "CADANULACAO, CADVALOR) VALUES (4, 3, 'E', 100, 30, 30)");
        exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
             "CADSUPERAVIT, CADVALOR) VALUES (5, 4, 'S', 100, '15', 9, 9)");
    }

    // The year's budget line of appropriation 100, the one the annulments refer to.
    void orcamento()
    {
        exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
             "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
             "EP_ESPECIFICA_FONTE, EP_COMPETENCIA) VALUES "
             "('02', '01', '04', '122', '0001', '2', '001', '0000', '33903900', '1', '500000001', '002023')");
    }

    // One register row with each column kept as text, so a total is compared in its stored form,
    // such as 180,00 with a decimal comma, while the .CRD file writes 100.00 with a point.
    struct Registro {
        QString codarq, arquivo, nome, bloco, ordem, linhas, somatorio, governo;
        bool operator==(const Registro &) const = default;
    };
    // ORDEM is text, so the sort goes by character: "1  Total" comes before "11 Suplementar"
    // because a space sorts before the digit 1. This puts the file's own row first and its control
    // totals after it.
    std::vector<Registro> registros()
    {
        std::vector<Registro> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ARQUIVOS ORDER BY ORDEM"));
        q.exec();
        while (q.next())
            r.push_back({q.text("CODARQ"), q.text("ARQUIVO"), q.text("NOME"), q.text("BLOCO"), q.text("ORDEM"),
                         q.text("LINHAS"), q.text("SOMATORIO"), q.text("GOVERNO")});
        return r;
    }

    // Joins each finding as TABELA|RELACAO|CAMPO|LINHA|ERRO|OCORRENCIA2|OCORRENCIA3. It reads the
    // whole table sorted by message, so a test that runs a writer twice must empty SIM_ERROS in
    // between to see only the second run's findings.
    QStringList erros()
    {
        QStringList r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY ERRO"));
        q.exec();
        while (q.next())
            r << q.text("TABELA") + u'|' + q.text("RELACAO") + u'|' + q.text("CAMPO") + u'|' + q.text("LINHA") + u'|'
                    + q.text("ERRO") + u'|' + q.text("OCORRENCIA2") + u'|' + q.text("OCORRENCIA3");
        return r;
    }

};

// The nine key columns of appropriation 100 as the writers quote them. The CA, FA and MF
// expectations share it, so it must change together with the DOTACOES row in the constructor and
// the key in orcamento().
const char *const linhaOrcamento = "\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\"";

// Builds the expected CA file with openings numbered from base + 1: base 0 gives 1, 2 and 3, base
// 6000 gives 6001, 6002 and 6003. The number runs on across days, so the line of 31 May has 3 and
// does not start again at 1. Each arg() call fills the lowest marker left, wherever it occurs,
// which is why the budget key, used in all three lines, is %4 and is passed last.
QByteArray caEsperado(int base)
{
    return QStringLiteral("\"701\",\"027\",202300,20230510,%1,%4,\"1\",\"500000001\",202305,\"123/2023\",\"15/2023\","
                          "\"E\",\"F1\",100.00,0.00,0.00,0.00\r\n"
                          "\"701\",\"027\",202300,20230510,%2,%4,\"1\",\"500000001\",202305,\"123/2023\",\"15/2023\","
                          "\"S\",\"F1\",0.00,50.00,0.00,0.00\r\n"
                          "\"701\",\"027\",202300,20230531,%3,%4,\"\",\"\",202305,\"\",\"17/2023\",\"X\",\"\","
                          "0.00,0.00,0.00,30.00\r\n")
        .arg(base + 1)
        .arg(base + 2)
        .arg(base + 3)
        .arg(QString::fromLatin1(linhaOrcamento))
        .toLatin1();
}

}

// The codes for extraordinary and special credits trade places between the database and the file;
// S passes through unchanged. Applying the function twice gives back the stored code.
TEST(TipoCreditoSim, ExchangesXAndE)
{
    EXPECT_EQ(TipoCreditoSim(QStringLiteral("X")), QStringLiteral("E"));
    EXPECT_EQ(TipoCreditoSim(QStringLiteral("E")), QStringLiteral("X"));
    EXPECT_EQ(TipoCreditoSim(QStringLiteral("S")), QStringLiteral("S"));
}

// Of the five details three are sent: the one of decree 2 is left out by its CRASIM of 2 and the
// one of decree 4 by its June date.
TEST_F(Creditos, CaWritesTheMonthsOpeningsAndTheirControlTotals)
{
    aberturas();
    CA2015Click(ctx, t.db());

    EXPECT_EQ(readAll(saida("CA202305.CRD")), caEsperado(0));
    // The total is 100 + 50 + 30 = 180. By type there are only 50 and 100, since the 30 is sent as
    // X and has no control line of its own; by origin of the funds there are 100, 50 and 30. The
    // control rows leave file code, file name and title empty and are recognised by ORDEM.
    const std::vector<Registro> esperado{
        {"701", "CA202305.CRD", "ABERTURA DE CRÉDITOS ADICONAIS", "C", "1  Total", "3", "180,00", "1"},
        {"", "", "", "C", "11 Suplementar", "0", "50,00", "1"},
        {"", "", "", "C", "12 Especial", "0", "100,00", "1"},
        {"", "", "", "C", "13 Superavit", "0", "100,00", "1"},
        {"", "", "", "C", "14 Por Excesso", "0", "50,00", "1"},
        {"", "", "", "C", "16 Por Anulação", "0", "30,00", "1"},
    };
    const auto r = registros();
    ASSERT_EQ(r.size(), esperado.size());
    // Comparing column by column with the index makes a failure name the row and the value that
    // differ. The size assertion before the loop keeps esperado[i] within range.
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].codarq, esperado[i].codarq) << i;
        EXPECT_EQ(r[i].arquivo, esperado[i].arquivo) << i;
        EXPECT_EQ(r[i].nome, esperado[i].nome) << i;
        EXPECT_EQ(r[i].bloco, esperado[i].bloco) << i;
        EXPECT_EQ(r[i].ordem, esperado[i].ordem) << i;
        EXPECT_EQ(r[i].somatorio, esperado[i].somatorio) << i;
        EXPECT_EQ(r[i].governo, esperado[i].governo) << i;
    }
    EXPECT_EQ(r[0].linhas, QStringLiteral("3"));

    const QStringList e = erros();
    EXPECT_EQ(e, (QStringList{
                     "701-Abertura|Fontes de Recusso |Especificaçao Fonte|3|Especificação de Fonte Ausente|100|Erro",
                     "701-Abertura|Abertura de Crádito|Fonte de recurso|3|Fonte de Recurso Ausente|4|Erro",
                     "701-Abertura|Fontes de Recusso |Grupo Fonte|3|Grupo de Fonte Ausente|100|Erro"}));
}

// Entity type 2 changes only the numbering of the CA file. It is still written to the normal
// output folder with the same lines.
TEST_F(Creditos, CaOfACamaraNumbersFrom6001)
{
    aberturas();
    ctx.TipoEntidadeSim = 2;
    CA2015Click(ctx, t.db());
    EXPECT_EQ(readAll(saida("CA202305.CRD")), caEsperado(6000));
}

// No detail exists in any month here, so the three writers have nothing to send. Each still
// advances PassoSim by one, which is why it ends at 3 without a file or a register row.
TEST_F(Creditos, AMonthWithoutDetailsWritesNothing)
{
    ctx.Competencia = QStringLiteral("072023");
    CA2015Click(ctx, t.db());
    FA2015Click(ctx, t.db());
    MF2015Click(ctx, t.db());
    EXPECT_TRUE(QDir(ctx.PastaSaida).isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
    EXPECT_EQ(ctx.PassoSim, 3);
}

// The content and the numbering from 1 stay as usual; only the destination changes.
// GravouPastaAlternativa tells the caller that something was saved aside, and the register must
// stay empty because the file is not in the normal output folder.
TEST_F(Creditos, EntityTypeThreeSavesAsideWithoutRegister)
{
    aberturas();
    ctx.TipoEntidadeSim = 3;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    CA2015Click(ctx, t.db());
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/CA202305.CRD")), caEsperado(0));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
}

// Details 11 and 12 belong to the opening of 10 May and merge into one line of 10.25 + 14.75 =
// 25.00 under that opening's number 4. Detail 13 finds its opening only under governo 2 and
// becomes a finding, and detail 14 is left out with decree 2. The budget line must exist first, or
// the staged row would be refused.
TEST_F(Creditos, FaSumsTheAnnulmentsOfOneOpeningAndLogsOneWithoutOpening)
{
    orcamento();
    exec("INSERT INTO SIM_CA701 (CA_DATA_ABERTURA, CA_SEQ_DIA_ABERTURA, CA_COMPETENCIA, GOVERNO) "
         "VALUES (20230510, 4, '052023', 1)");
    // The opening of 31/05 belongs to another governo.
    exec("INSERT INTO SIM_CA701 (CA_DATA_ABERTURA, CA_SEQ_DIA_ABERTURA, CA_COMPETENCIA, GOVERNO) "
         "VALUES (20230531, 2, '052023', 2)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
         "CADVALOR, CADSEQDIA) VALUES (11, 1, 'A', 100, '15', 10.25, 1)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
         "CADVALOR, CADSEQDIA) VALUES (12, 1, 'A', 100, '15', 14.75, 2)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
         "CADVALOR, CADSEQDIA) VALUES (13, 3, 'A', 100, '15', 3, 3)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
         "CADVALOR) VALUES (14, 2, 'A', 100, '15', 99)");

    FA2015Click(ctx, t.db());

    EXPECT_EQ(readAll(saida("FA202305.CRD")),
              QStringLiteral("\"702\",\"027\",202300,20230510,4,%1,\"1\",\"500000001\",25.00,202305\r\n")
                  .arg(QString::fromLatin1(linhaOrcamento))
                  .toLatin1());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702"), 1);
    const auto r = registros();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].codarq, QStringLiteral("702"));
    EXPECT_EQ(r[0].nome, QStringLiteral("FONTE PARA ABERTURA DE CRÉDITOS POR ANULAÇÃO"));
    EXPECT_EQ(r[0].bloco, QStringLiteral("C"));
    EXPECT_EQ(r[0].ordem, QStringLiteral("2"));
    EXPECT_EQ(r[0].somatorio, QStringLiteral("25,00"));
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 1);
    // Only the start and the end of the finding are fixed; the message between them is left open
    // and printed on failure.
    EXPECT_TRUE(e[0].startsWith(QStringLiteral("Fontes de Créditos|Abertura||3|"))) << e[0].toStdString();
    EXPECT_TRUE(e[0].endsWith(QStringLiteral("|3|Erro"))) << e[0].toStdString();
}

// Runs FA three times on the same annulment: first without the budget line, then as a câmara, then
// with the line present. The findings are cleared between the runs so that each expectation sees
// one run alone.
TEST_F(Creditos, AnAnnulmentOfALineTheBudgetHistoryLacksIsRefusedByTheSchemasReference)
{
    exec("INSERT INTO SIM_CA701 (CA_DATA_ABERTURA, CA_SEQ_DIA_ABERTURA, CA_COMPETENCIA, GOVERNO) "
         "VALUES (20230510, 4, '052023', 1)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
         "CADVALOR, CADSEQDIA) VALUES (11, 1, 'A', 100, '15', 10.25, 1)");
    FA2015Click(ctx, t.db());
    EXPECT_EQ(erros(), QStringList{QString::fromUtf8(
                           "Fontes de Créditos|Orçamento||1|Registro detalhe não localizado na Tabela Mestre|1|Erro")});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702"), 0);

    // A câmara's refusal is a warning with the database's text.
    exec("DELETE FROM SIM_ERROS");
    // The same refusal is reported differently for entity type 2: the finding becomes Aviso and
    // carries the name of the violated constraint, where type 1 gives a fixed message and Erro.
    ctx.TipoEntidadeSim = 2;
    FA2015Click(ctx, t.db());
    const QStringList aviso = erros();
    ASSERT_EQ(aviso.size(), 1);
    EXPECT_TRUE(aviso[0].startsWith(QStringLiteral("Fontes de Créditos|Abertura||1|"))) << aviso[0].toStdString();
    EXPECT_TRUE(aviso[0].contains(QStringLiteral("FK_SIM_FA702_2"))) << aviso[0].toStdString();
    EXPECT_TRUE(aviso[0].endsWith(QStringLiteral("|Aviso"))) << aviso[0].toStdString();

    // The court's own rows, imported outside a monthly send, are not checked.
    exec("INSERT INTO SIM_FA702 (FA_COMPETENCIA, FA_DATA_ABERTURA, FA_SEQ_DIA_ABERTURA, FA_CODIGO_ORGAO, "
         "FA_CODIGO_UNIDADE, FA_CODIGO_PA, FA_NUMERO_PA, FA_ELEMENTO, FA_VALOR_ANULACAO) VALUES "
         "('042023', 20230410, 1, '02', '01', '2', '001', '33903900', 5)");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702"), 1);

    // With the line in the budget history of any competence the annulment is staged.
    exec("DELETE FROM SIM_ERROS");
    // orcamento() enters the line under competence 002023 while the annulment belongs to 052023,
    // so a match shows that the reference ignores the competence. The count filters on 052023 to
    // leave out the April row inserted above.
    ctx.TipoEntidadeSim = 1;
    orcamento();
    FA2015Click(ctx, t.db());
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702 WHERE FA_COMPETENCIA = '052023'"), 1);
}

// Covers transfers between two sources of one appropriation in both directions, plus one of June
// that must stay out.
TEST_F(Creditos, MfMovementTypeSendingTypeAndTheWindowsMonth)
{
    // The two budget lines differ only in source group, competence and TPENVIO. The transfer that
    // credits group 1, staged in May as M, is expected with movement type 1 and M; the one that
    // credits group 2, staged in April as F, with movement type 2 and F.
    exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
         "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
         "EP_ESPECIFICA_FONTE, EP_COMPETENCIA, TPENVIO) VALUES "
         "('02', '01', '04', '122', '0001', '2', '001', '0000', '33903900', '1', '500000001', '052023', 'M')");
    exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
         "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, "
         "EP_ESPECIFICA_FONTE, EP_COMPETENCIA, TPENVIO) VALUES "
         "('02', '01', '04', '122', '0001', '2', '001', '0000', '33903900', '2', '500000001', '042023', 'F')");
    exec("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, "
         "DFTFONTEDEBITO) VALUES (1, 100, '2023-05-11', 20.5, '2500000001', '15')");
    exec("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, "
         "DFTFONTEDEBITO) VALUES (2, 100, '2023-06-11', 1, '2500000001', '15')");
    exec("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, "
         "DFTFONTEDEBITO) VALUES (3, 100, '2023-05-12', 5, '15', '2500000001')");

    MF2015Click(ctx, t.db());

    const QString dot = QString::fromLatin1(linhaOrcamento);
    // The credited source comes before the debited one: the first line credits 2500000001 and
    // debits source 15. The sequence goes from 1 to 2 although the days differ.
    EXPECT_EQ(readAll(saida("MF202305.CRD")),
              QStringLiteral("\"705\",\"027\",202300,20230511,1,\"2\",%1,\"2\",\"500000001\",\"1\",\"500000001\","
                             "20.50,202305\r\n"
                             "\"705\",\"027\",202300,20230512,2,\"1\",%1,\"1\",\"500000001\",\"2\",\"500000001\","
                             "5.00,202305\r\n")
                  .arg(dot)
                  .toLatin1());
    // Sorting by the sequence number gives the staged rows the order of the file's lines, so F1
    // belongs to the transfer of 11 May and M1 to that of 12 May.
    auto q = t.db().query(QStringLiteral("SELECT TPENVIO, GOVERNO FROM SIM_MF705 ORDER BY MF_SEQ_DIA_MOD"));
    q.exec();
    QStringList envios;
    while (q.next())
        envios << q.text("TPENVIO") + q.text("GOVERNO");
    EXPECT_EQ(envios, (QStringList{"F1", "M1"}));
    const auto r = registros();
    ASSERT_EQ(r.size(), 1u);
    // The register knows this file as 603 although its lines start with 705, and it keeps no total
    // for it.
    EXPECT_EQ(r[0].codarq, QStringLiteral("603"));
    EXPECT_EQ(r[0].arquivo, QStringLiteral("MF202305.CRD"));
    EXPECT_EQ(r[0].nome, QStringLiteral("MOVIMENTAÇÃO DE FONTES DE RECURSO"));
    EXPECT_EQ(r[0].ordem, QStringLiteral("4"));
    EXPECT_EQ(r[0].somatorio, QString());
    EXPECT_EQ(r[0].linhas, QStringLiteral("2"));
}

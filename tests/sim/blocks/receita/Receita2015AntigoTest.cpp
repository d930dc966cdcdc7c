// The older window's receipts and annulments of the competences 2015 to 2017
// (TR2015, AT2015) and the audit panel's "Receita": the prefeitura's
// deductions under the run's send type, the receipts under "W", a duplicate
// split, the corrective annulments; files compared with the hand-written ones
// of tests/fixtures/sim/receita.
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/TaloesReceitaSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "ReceitaSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;
using testing_support::ScriptedPrompt;

namespace {

// Prepares the older window for May 2016, with the budget lines that receipts and deductions
// resolve to. A test loads receipts with mes() and runs TR2015Click; for annulments it then calls
// anulacoes() and runs AT2015Click, which works from the rows the first writer stored. Both
// writers leave the send type at "W", so a test that needs the second to start from "M" has to set
// it again between the clicks.
class Receita2015Antiga : public ReceitaSimTeste {
protected:
    Receita2015Antiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052016");
        ctx.Exercicio = 2016;
        // The complement written comes from this detail, not from the receipt: receipts inserted
        // with 111250010000001 are stored as 111250010000 and 009, as the test of the "Receita"
        // button shows.
        exec("UPDATE ORCAMENTORECEITA SET ORC_DETALHE = '111250010000009' WHERE ORCCOD = 50");
        exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE) "
             "VALUES (60, '172810000000000', '02', '01')");
        // Ties account 5 to a deduction classification. The 30.00 movement of mes(), debited to
        // account 5, becomes a deduction of rubric 951000000000 with complement 000 through this
        // row.
        exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
             "VALUES (60, 5, 1, '951000000000000')");
        orcamento2015("02", "951000000000");
        orcamento2015("05", "952000000000");
    }

    // The deduction takes its source group and specification from this table, and both stay blank
    // when its rubric is not found.
    void orcamento2015(const char *orgao, const char *rubrica)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, "
                                   "RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_COMPETENCIA) "
                                   "VALUES (:O, '01', :R, '000', '2', '540000000', '002016')"),
                    {{"O", orgao}, {"R", rubrica}});
    }
    // The link column says how the movement reaches its receipt: by the receipt's own key, by an
    // extra-budget movement or by a remains payment. The key passed must match the field of the
    // receipt that holds it.
    void movimento(int cod, const char *vinculo, int chave, const char *valor, const char *documento,
                   const char *tipo, int conta, const char *coluna = "MBACONTADEBITO")
    {
        // Column names cannot be bound as parameters, so these two go into the text while the
        // values stay bound. The movement type is D for a direct link to the receipt and empty for
        // the others.
        t.db().exec(QStringLiteral("INSERT INTO MOV_BANCO (MBACOD, %1, MBAVALOR, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
                                   "MBATIPDOCUMENTO, %2) VALUES (:C, :K, :V, :M, :D, :T, :CONTA)")
                        .arg(QString::fromLatin1(vinculo), QString::fromLatin1(coluna)),
                    {{"C", cod}, {"K", chave}, {"V", valor}, {"M", qstrcmp(vinculo, "MBACODRECEITAORC") == 0 ? "D" : ""},
                     {"D", documento}, {"T", tipo}, {"CONTA", conta}});
    }
    // Leaves the receipt itself untouched: REOVALOR keeps its value unless the test changes it.
    void anulacao(int cod, int receita, const char *data, const char *valor, const char *justificativa)
    {
        t.db().exec(QStringLiteral("INSERT INTO RECEITA_ORC_ANULACAO (ROACOD, ROARECEITAORC, ROADATA, ROAVALOR, "
                                   "ROAJUSTIFICATIVA) VALUES (:C, :R, :D, :V, :J)"),
                    {{"C", cod}, {"R", receita}, {"D", data}, {"V", valor}, {"J", justificativa}});
    }

    // A receipt of two sources; one of a unit sent on its own whose three
    // shares of one source collide (50.00, then 100.00, then 30.00); one of
    // May 2015 numbered with April, linked to an extra-budget movement and a
    // remains payment, of a source the registry lacks; a FUNDEB receipt of May
    // 2015 with its deduction of 30.00; a receipt of 100.00.
    void mes()
    {
        receita(1, "16050001", "2016-05-10", "100.00", "111250010000001");
        exec("UPDATE RECEITA_ORC SET REOPESSOA = 10 WHERE REOCOD = 1");
        fonte(1, 1, "15000000", "60.00");
        fonte(2, 1, "16000000", "40.00");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
             "MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (1, 100.00, 1, 'D', '4567', '8', '1', 5)");

        receita(2, "16050012", "2016-05-12", "150.00", "111250010000001", "03");
        fonte(3, 2, "15000000", "50.00");
        // Same receipt and same source as the share before it, so storing it under the same number
        // would repeat a row; this is what sets off the split.
        fonte(4, 2, "15000000", "100.00");
        fonte(5, 2, "15000000", "30.00");
        movimento(2, "MBACODRECEITAORC", 2, "150.00", "777", "2", 6);

        // The number points to April 2016 and the date to May 2015, and the receipt is still taken
        // for May 2016, as the finding for 16040007 shows. Neither the year of the date nor the
        // month in the number keeps it out.
        receita(3, "16040007", "2015-05-03", "20.00", "111250010000001");
        // Movements 3 and 4 below reach the receipt through these keys and do not carry the
        // receipt's own, so the numbers have to change together.
        exec("UPDATE RECEITA_ORC SET REOMOVIMENTOEXTRA = 55, REORPPAGAMENTO = 66 WHERE REOCOD = 3");
        fonte(6, 3, "99999999", "20.00");
        movimento(3, "MBACODRECDESEXT", 55, "20.00", "3131", "1", 5, "MBACONTACREDITO");
        movimento(4, "MBARPPAGAMENTO", 66, "20.00", "6666", "1", 5, "MBACONTACREDITO");

        receita(4, "16050020", "2015-05-20", "1000.00", "172810000000000", "02", "FUNDEB");
        exec("UPDATE RECEITA_ORC SET REOORCAMENTORECEITA = 60 WHERE REOCOD = 4");
        fonte(7, 4, "2540000000", "1000.00");
        movimento(5, "MBACODRECEITAORC", 4, "1000.00", "9001", "1", 5);
        // Number 555 and digit 1 are joined as document 5551 in the stored deduction, and the
        // positive 30.00 is stored as -30.00.
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBASUBTIPOLANC, MBANUMDOCUMENTO, MBADIGITO, "
             "MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (6, 30.00, 4, 'X', '555', '1', '1', 5)");

        receita(6, "16050040", "2016-05-18", "100.00", "111250010000001");
        fonte(8, 6, "15000000", "100.00");
        movimento(8, "MBACODRECEITAORC", 6, "100.00", "4000", "1", 5);
    }

    // An annulment of the first receipt; one of a receipt never sent; the
    // annulled deduction (a deductor of -30.00, its receipt annulled in April);
    // the last receipt's value since fallen to 40.00.
    void anulacoes()
    {
        anulacao(1, 1, "2016-05-15", "100.00", "Estorno do talao 16050001");
        // Inserted after TR2015Click has run, so SIM_TR401 holds no row for it. Calling
        // anulacoes() before that click would put this receipt within the first writer's reach and
        // lose the case.
        receita(5, "16050030", "2016-05-02", "10.00", "111250020000000");
        anulacao(2, 5, "2016-05-16", "10.00", "Estorno de talao nao enviado");
        // Dated in April, outside the competence; the movement below, which annuls the deduction,
        // is of May 25.
        anulacao(3, 4, "2016-04-25", "30.00", "Estorno da deducao FUNDEB");
        exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBASUBTIPOLANC, MBACONTADEBITO, MBARECEITAORCANULACAO, "
             "MBADATALANCA) VALUES (7, -30.00, 'F', 5, 4, '2016-05-25')");
        // It was sent as 100.00, so a gap of 60.00 opens between the value sent and the current
        // one. Changed before the receipts were sent, it would leave no gap to correct.
        exec("UPDATE RECEITA_ORC SET REOVALOR = 40 WHERE REOCOD = 6");
    }

    // Returns the raw bytes, so the comparison also covers line ends and encoding. A change in
    // layout means editing the fixture as well.
    QByteArray esperado(const char *pasta, const char *nome) const
    {
        return readAll(fixturePath(QStringLiteral("sim/receita/%1/%2").arg(QString::fromLatin1(pasta),
                                                                             QString::fromLatin1(nome))));
    }
    // The line count and the total are passed as the registry stores them, the total as text with
    // a decimal comma, such as 1.290,00.
    static Registro registroTR(const char *linhas, const char *somatorio)
    {
        return {"401", "TR201605.DCR", QString::fromUtf8("TALÕES DE RECEITA ORÇAMENTÁRIA"), "B", "23", linhas,
                somatorio, "", "", "", ""};
    }
};

TEST_F(Receita2015Antiga, DeducoesComOEnvioDaExecucaoEReceitasComW)
{
    mes();
    ScriptedPrompt prompt;
    TR2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("TR201605.DCR"), esperado("antiga2016", "TR201605.DCR"));
    // The receipts' 1,320.00 and the deduction's -30.00 stored with "M".
    EXPECT_EQ(registros(), std::vector<Registro>{registroTR("7", "1.290,00")});
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Erro", QString::fromUtf8("401-Talões"), QString::fromUtf8("Orçamento"),
                                               "", QString::fromUtf8("Talão de Receita sem fonte Informada"),
                                               "02 - 01 - 111250010000", "16040007", 6}}));
    // The deduction is dated the first day of the competence, 20160501, while its credit date
    // keeps the receipt's 20150520. COALESCE is there for the null source complement, which would
    // otherwise make the whole text null.
    EXPECT_EQ(valoresSql("SELECT TR_CODIGO_ORGAO || '|' || TR_CODIGO_UNIDADE || '|' || TR_CODIGO_RUBRICA || '|' || "
                         "TR_CD_RUBRICA_COM || '|' || TR_GRUPO_FONTE || '|' || TR_ESPECIFICA_FONTE || '|' || "
                         "TR_NUMERO_TALAO || '|' || TR_DATA_TALAO || '|' || TR_DATA_CREDITO || '|' || TR_VALOR || '|' "
                         "|| TR_NUM_DOC_CREDITO || '|' || TPENVIO || '|' || COALESCE(TR_COMP_FONTE, '-') "
                         "FROM SIM_TR401 WHERE TR_VALOR < 0"),
              QStringList{QStringLiteral(
                  "02|01|951000000000|000|2|540000000|16050020|20160501|20150520|-30.00|5551|M|-")});
    // The deductions go out under the "M" the run starts with, then the writer switches to "W" for
    // the receipts, and the change stays in ctx for whatever runs next.
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("W"));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

TEST_F(Receita2015Antiga, AnulacoesDoMesDaDeducaoEDosTaloesEnviadosComW)
{
    mes();
    ScriptedPrompt prompt;
    TR2015Click(ctx, t.db());
    anulacoes();
    // Removes the row registered for the receipts, so that the comparison below sees the
    // annulments' row alone.
    exec("DELETE FROM SIM_ARQUIVOS");
    // TR2015Click left "W" behind. Starting again from "M" shows that the annulments are stored
    // with "W" because the writer sets it.
    ctx.TipoEnvioSim = QStringLiteral("M");
    AT2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("AT201605.DCR"), esperado("antiga2016", "AT201605.DCR"));
    // The receipts' total of the competence, not the annulments'.
    EXPECT_EQ(registros(), (std::vector<Registro>{{"402", "AT201605.DCR",
                                                    QString::fromUtf8("ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA"),
                                                    "B", "23", "6", "1.290,00", "", "", "", ""}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_AT402 WHERE TPENVIO = 'W'"), 6);
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("W"));
    // One step for each of the two clicks.
    EXPECT_EQ(ctx.PassoSim, 2);
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("ok"), QStringLiteral("ok")}));
}

TEST_F(Receita2015Antiga, SemAnulacaoNadaSeRegistraMasOPassoConta)
{
    ScriptedPrompt prompt;
    ctx.TipoEnvioSim = QStringLiteral("M");
    AT2015Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("AT201605.DCR")));
    EXPECT_TRUE(registros().empty());
    // With nothing to annul, the writer still switches the send type, counts its step and shows
    // its message; just the file and the registry row are missing.
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("W"));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

// A deduction's budget line is looked up under its organ and unit only: a
// classification budgeted under another organ is not found and is stored
// without organ, unit and source, out of the file.
TEST_F(Receita2015Antiga, ADeducaoSoSeProcuraNoOrgaoEUnidadeDaLinha)
{
    mes();
    exec("INSERT INTO ORCAMENTORECEITACONTA (ORCORCAMENTORECEITA, ORCCONTA, ORCTIPOCONTA, ORCCLASSIFICACAO) "
         "VALUES (60, 6, 3, '952000000000000')");
    ScriptedPrompt prompt;
    TR2015Click(ctx, t.db());
    const std::vector<Achado> a = achados();
    ASSERT_FALSE(a.empty());
    // The occurrence starts with " -  - " because organ and unit are blank. mes() also brings the
    // finding of receipt 16040007, so the comparison is with the first finding and not with the
    // whole list.
    EXPECT_EQ(a.front(), (Achado{"Erro", QString::fromUtf8("Talões"), QString::fromUtf8("Orçamento Receita"),
                                 QString::fromUtf8("Classificação"),
                                 QString::fromUtf8("Classificação da receita não consta no orçamento"),
                                 " -  - 952000000000", "16050020", 0}));
    // The brackets make the blanks visible: five empty columns, then the value and the send type.
    EXPECT_EQ(valoresSql("SELECT '[' || TR_CODIGO_ORGAO || '|' || TR_CODIGO_UNIDADE || '|' || TR_GRUPO_FONTE || '|' "
                         "|| TR_ESPECIFICA_FONTE || '|' || TR_CD_RUBRICA_COM || ']' || TR_VALOR || TPENVIO "
                         "FROM SIM_TR401 WHERE TR_CODIGO_RUBRICA = '952000000000'"),
              QStringList{QStringLiteral("[||||]-30.00M")});
    // The file is the same as without the extra classification, but the total falls from 1,290.00
    // to 1,260.00, because the 30.00 movement is stored a second time under 952.
    EXPECT_EQ(arquivo("TR201605.DCR"), esperado("antiga2016", "TR201605.DCR"));
    EXPECT_EQ(registros(), std::vector<Registro>{registroTR("7", "1.260,00")});
}

// The split's failures are logged and the writer goes on: a highest number
// of the date whose characters 5 to 8 are no digits.
TEST_F(Receita2015Antiga, UmNumeroSemDigitosParaSeguirELogadoEOEscritorSegue)
{
    // Two shares of one source force a split, and the next number is worked out from characters 5
    // to 8 of the highest number of the date. In 16050002 those would be 0002; here they are EFGH,
    // which does not convert.
    receita(1, "ABCDEFGH", "2016-05-10", "100.00", "111250010000001");
    fonte(1, 1, "15000000", "40.00");
    fonte(2, 1, "15000000", "60.00");
    receita(2, "16050002", "2016-05-11", "5.00", "111250010000001");
    fonte(3, 2, "15000000", "5.00");
    ScriptedPrompt prompt;
    TR2015Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = '''EFGH'' is not a valid integer value' AND "
                    "LINHA = 2 AND OCORRENCIA1 = '02 - 01 - 111250010000' AND OCORRENCIA2 = 'ABCDEFGH'"),
              1);
    // The 40.00 share and receipt 16050002 are stored; the 60.00 share is not.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401 WHERE TR_COMPETENCIA = '052016'"), 2);
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The value check by competence: none for 07/2017; a receipt without
// movement logs "Erro"; a date before the month becomes the tenth.
TEST_F(Receita2015Antiga, AComparacaoDoValorPorCompetencia)
{
    // diferencas is the number of value findings expected for receipt 16070001 in that competence.
    struct Caso {
        const char *competencia;
        int diferencas;
    };
    for (const Caso caso : {Caso{"072016", 1}, Caso{"072017", 0}}) {
        SCOPED_TRACE(caso.competencia);
        // Both cases insert the same keys, so the previous one is cleared first, with movements
        // and shares going before the receipts they point to.
        exec("DELETE FROM SIM_ERROS");
        exec("DELETE FROM SIM_TR401");
        exec("DELETE FROM MOV_BANCO");
        exec("DELETE FROM RECEITA_ORC_FONTE");
        exec("DELETE FROM RECEITA_ORC");
        ctx.Competencia = QString::fromLatin1(caso.competencia);
        // Derived from the competence, so it has to come after the line that sets it.
        ctx.Exercicio = ctx.anoCompetencia().toInt();
        receita(1, "16070001", "2014-07-01", "100.00", "111250010000001");
        fonte(1, 1, "15000000", "100.00");
        // 90.00 against a receipt of 100.00: the difference is logged for 07/2016 and ignored for
        // 07/2017.
        movimento(1, "MBACODRECEITAORC", 1, "90.00", "4567", "1", 5);
        // This receipt has no movement, and its finding is expected in both competences: that
        // check does not depend on the one for the value.
        receita(2, "16070002", "2016-07-02", "10.00", "111250010000001");
        fonte(2, 2, "15000000", "10.00");
        ScriptedPrompt prompt;
        TR2015Click(ctx, t.db());
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO LIKE 'Valor do Tal%' AND OCORRENCIA2 = '16070001'"),
                  caso.diferencas);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO LIKE 'Talao sem%' AND OCORRENCIA3 = 'Erro' AND "
                        "OCORRENCIA2 = '16070002'"),
                  1);
        const QString ano = ctx.anoCompetencia();
        // July 1, 2014 lies before the month, so the receipt date and the credit date both become
        // the tenth: 20160710 in the first case, 20170710 in the second.
        EXPECT_EQ(valoresSql("SELECT TR_DATA_TALAO || '|' || TR_DATA_CREDITO FROM SIM_TR401 WHERE TR_NUMERO_TALAO = "
                             "'16070001'"),
                  QStringList{ano + QStringLiteral("0710|") + ano + QStringLiteral("0710")});
    }
}

// A 2015 competence writes the rubric without its complement.
TEST_F(Receita2015Antiga, Em2015ARubricaSemComplemento)
{
    ctx.Competencia = QStringLiteral("052015");
    ctx.Exercicio = 2015;
    receita(1, "15050001", "2015-05-10", "60.00", "111250010000001");
    fonte(1, 1, "15000000", "60.00");
    exec("INSERT INTO MOV_BANCO (MBACOD, MBAVALOR, MBACODRECEITAORC, MBATIPOMOVIMENTO, MBANUMDOCUMENTO, "
         "MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO) VALUES (1, 60.00, 1, 'D', '4567', '8', '1', 5)");
    ScriptedPrompt prompt;
    TR2015Click(ctx, t.db());
    // The year has a fixture folder of its own because the rubric field is shorter than in 2016.
    EXPECT_EQ(arquivo("TR201505.DCR"), esperado("antiga2015", "TR201505.DCR"));
}

TEST_F(Receita2015Antiga, ACamaraSoContaOPassoEMostraOk)
{
    mes();
    // Entity type 2 is the câmara. The receipts of mes() are loaded all the same, so the empty
    // result comes from the type and not from a lack of data. The send type stays "M", as the
    // writer stops short of the switch.
    ctx.TipoEntidadeSim = 2;
    ScriptedPrompt prompt;
    TR2015Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("TR201605.DCR")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401"), 0);
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("M"));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

// "Receita": without its right nothing happens; with it the three histories
// of every competence go and TR2015 writes the window's competence, whatever
// its year.
TEST_F(Receita2015Antiga, OBotaoReceitaExigeSeuDireito)
{
    bool direito = false;
    // direito is captured by reference, so setting it to true further down grants the right
    // without assigning the function again.
    ctx.acesso.temDireito = [&](const QString &d) { return direito && d == DireitoSimReceitaAuditoria; };
    ctx.Competencia = QStringLiteral("052019");
    ctx.Exercicio = 2019;
    receita(1, "19050001", "2019-05-10", "60.00", "111250010000001");
    fonte(1, 1, "15000000", "60.00");
    // One row in each of the three histories, all of March 2015. The button must clear them
    // although the window stands at May 2019.
    exec("INSERT INTO SIM_TR401 (TR_COMPETENCIA, TR_NUMERO_TALAO, TR_VALOR, TPENVIO) VALUES ('032015', '9', 1, 'M')");
    exec("INSERT INTO SIM_AT402 (AT_COMPETENCIA, AT_NUMERO_TALAO_ANULADO, AT_VALOR_ANULADO) VALUES ('032015', '9', 1)");
    exec("INSERT INTO SIM_BR301 (BR_COMPETENCIA) VALUES ('032015')");

    {
        // This prompt goes away at the end of its block, so the one created after it starts with
        // no texts recorded.
        ScriptedPrompt prompt;
        Button42Click(ctx, t.db());
        EXPECT_TRUE(prompt.texts().isEmpty());
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TR401"), 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_AT402"), 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BR301"), 1);
        EXPECT_FALSE(existe(QStringLiteral("TR201905.DCR")));
        EXPECT_EQ(ctx.PassoSim, 0);
    }

    direito = true;
    ScriptedPrompt prompt;
    Button42Click(ctx, t.db());
    // One message comes from TR2015Click, as in the tests above, and the other from the button
    // itself; the step is counted just once.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("ok"), QStringLiteral("ok")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_AT402"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BR301"), 0);
    // A single row remains: the one of March 2015 is gone and the receipt of May 2019 was stored
    // with "W", although its year lies outside 2015 to 2017.
    EXPECT_EQ(valoresSql("SELECT TR_COMPETENCIA || '|' || TR_NUMERO_TALAO || '|' || TR_CODIGO_RUBRICA || "
                         "TR_CD_RUBRICA_COM || '|' || TPENVIO FROM SIM_TR401"),
              QStringList{QStringLiteral("052019|19050001|111250010000009|W")});
    EXPECT_TRUE(existe(QStringLiteral("TR201905.DCR")));
    EXPECT_EQ(ctx.TipoEnvioSim, QStringLiteral("W"));
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST(EscritoresReceita2015, TheOlderFormsServeTheOlderWindow)
{
    // The older window has to answer for the forms of the three eras, while the loop below checks
    // that those of 2015 to 2017 are absent from the per-governo window.
    for (const char *botao : {"TR2015", "AT2015", "Button42", "tr2018", "at2018", "TR401", "AT402"}) {
        SCOPED_TRACE(botao);
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(botao), JanelaSimAntiga), nullptr);
    }
    for (const char *botao : {"TR2015", "AT2015", "Button42"}) {
        SCOPED_TRACE(botao);
        EXPECT_EQ(EscritoresSim().procura(QString::fromLatin1(botao), JanelaSimPorGoverno), nullptr);
    }
}

} // namespace

namespace {

// The older runs call the receipts' and annulments' writers of their era,
// each answering in the older window; a câmara calls none.
TEST(OrdemReceitaAntiga, EachEraCallsItsReceiptWriters)
{
    // Reduces the whole order for a year and entity type to the receipt and annulment writers,
    // keeping their sequence, and checks on the way that each name found has a writer in the older
    // window.
    const auto receitas = [](int ano, int tipoEntidade) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = tipoEntidade;
        QStringList r;
        for (const QString &b : BotoesDaOrdem(OrdemEscritoresAntiga(c)))
            if (QStringList{"TR401", "AT402", "TR2015", "AT2015", "tr2018", "at2018"}.contains(b)) {
                r << b;
                EXPECT_NE(EscritoresSim().procura(b, JanelaSimAntiga), nullptr) << b.toStdString();
            }
        return r;
    };
    // The sequence matters as well as the names: receipts come before annulments, which are worked
    // out from the receipts already sent. In 2016 entity type 1 gets two writers and type 2, the
    // câmara, gets none.
    EXPECT_EQ(receitas(2014, 1), (QStringList{"TR401", "AT402"}));
    EXPECT_EQ(receitas(2016, 1), (QStringList{"TR2015", "AT2015"}));
    EXPECT_EQ(receitas(2019, 3), (QStringList{"tr2018", "at2018"}));
    EXPECT_TRUE(receitas(2016, 2).isEmpty());
}

} // namespace

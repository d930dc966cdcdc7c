// The cross totals of the two checkers of the window before 2023 and their
// credit consistency action.
#include "VerificacaoSimFixtureTest.h"

#include "sim/validation/TotaisCruzadosSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

using testing_support::ScriptedPrompt;

namespace {

// Moves the shared fixture from 03/2024 to 03/2021 with no governo chosen and gives it an output
// folder on disk, because the credit action removes files as well as rows. A test seeds rows with
// sql(), runs verifica() on one checker's list of totals and reads back the findings, the rows
// left and the files left.
class TotaisAntigosTeste : public VerificacaoTeste {
protected:
    // The base constructor has already filled ctx for governo 1 of 2024, so the values set here
    // override it. The folder must exist before arquivo() is used, since opening a file for
    // writing does not create its folder.
    TotaisAntigosTeste()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        ctx.Competencia = QStringLiteral("032021");
        ctx.Exercicio = 2021;
        ctx.PastaSaida = m_temp.folder() + QStringLiteral("/saida");
        QDir().mkpath(ctx.PastaSaida);
    }
    // Builds a new checker for the call, so the returned step count covers this run alone. The
    // item counter lives in ctx and outlasts the checker, which is why the test that counts items
    // sets it back to 0 between two lists.
    int verifica(const std::vector<TotalCruzadoSim> &totais)
    {
        VerificadorSim v(ctx, db());
        VerificaTotaisCruzadosSim(v, totais);
        return v.passos();
    }
    void arquivo(const QString &nome)
    {
        QFile f(ctx.PastaSaida + u'/' + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
    // QFileInfo::exists follows a symbolic link and answers for its target, so the test about a
    // link asks isSymLink() instead.
    bool existe(const QString &nome) const { return QFileInfo::exists(ctx.PastaSaida + u'/' + nome); }
    int conta(const char *sql) { return db().scalar(QString::fromLatin1(sql)).toInt(); }

    // Credits by annulment apart from their sources, their register rows
    // and files of the month, and what the action must leave.
    void creditosDiferentes()
    {
        // March has annulled credits of 100 against sources of 90, the difference that sets off
        // the action. February has 7 on both sides and must keep its row in each table.
        sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA, CA_TIPO_CREDITO, CA_VALOR_ANULACAO) VALUES ('032021', 'S', 100)");
        sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA, CA_TIPO_CREDITO, CA_VALOR_ANULACAO) VALUES ('022021', 'S', 7)");
        sql("INSERT INTO SIM_FA702 (FA_COMPETENCIA, FA_VALOR_ANULACAO) VALUES ('032021', 90)");
        sql("INSERT INTO SIM_FA702 (FA_COMPETENCIA, FA_VALOR_ANULACAO) VALUES ('022021', 7)");
        for (const char *codigo : {"701", "702", "601"})
            sql(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('032021', '%1', '1')")
                    .arg(QString::fromLatin1(codigo)));
        // Five of these labels go with the action; the sixth shows that code 000 alone does not
        // mark a row for removal. With the three codes above and the February row below, the
        // listing comes to 3 + 6 + 1 = 10 rows.
        for (const char *ordem : {"240Suplementar", "241Especial", "242Superavit", "243Por Excesso", "245Por Anulação",
                                  "246Outro"})
            sql(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('032021', '000', :O)"),
                {{"O", QString::fromUtf8(ordem)}});
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('022021', '701', '1')");
        // A credit file of the month has two characters, then 202103, then the extension. The next
        // name is in lower case to show that letter case does not spare a file.
        arquivo(QStringLiteral("CA202103.CRD"));
        arquivo(QStringLiteral("fa202103.crd"));
        arquivo(QStringLiteral("CA202102.CRD"));    // another month
        arquivo(QStringLiteral("XCA202103.CRD"));   // three characters before the year
        QDir().mkpath(ctx.PastaSaida + QStringLiteral("/DL202103.CRD"));   // a folder
    }
};

}

// With no row for the month both sides of a comparison total zero, so the run leaves steps and
// items but no finding. Both lists reach 10 items, by 4 + 6 and by 3 + 6 + 1, while the steps
// differ, 6 against 7.
TEST_F(TotaisAntigosTeste, EmptyCompetenceComparesZeroWithZero)
{
    EXPECT_EQ(verifica(TotaisCruzados2010Sim()), 6);
    EXPECT_TRUE(achados().isEmpty());
    // The 2010 checker: one item for 1, 5, 6, 7, two for 2, 3, 4, none for 8.
    EXPECT_EQ(ctx.ItensVerificadosSim, 4 + 6);
    ctx.ItensVerificadosSim = 0;
    // The 2009 checker: no comparison 1; one item and one step more after 8.
    EXPECT_EQ(verifica(TotaisCruzados2009Sim()), 7);
    EXPECT_EQ(ctx.ItensVerificadosSim, 3 + 6 + 1);
    ctx.ItensVerificadosSim = 0;
    // Entity type 2 takes comparison 8 out of the 2009 list, yet the steps and items must stay the
    // same.
    ctx.TipoEntidadeSim = 2;
    EXPECT_EQ(verifica(TotaisCruzados2009Sim()), 7);
    EXPECT_EQ(ctx.ItensVerificadosSim, 3 + 6 + 1);
    EXPECT_TRUE(achados().isEmpty());
}

TEST_F(TotaisAntigosTeste, FindingsByteExactAndTheDocumentsEachCheckerSelects)
{
    // Rows of two governos count together.
    sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO, BD_EMPENHADO_MES, BD_LIQUIDADO_MES, BD_PAGO_MES) "
        "VALUES ('032021', 1, 1234.56, 50, 10)");
    // The 1000 of governo 2 and the 234.56 of governo 1 make up the 1234.56 of the balance, so
    // neither list reports the commitments. A filter by governo would break that equality.
    sql("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO, NE_VALOR_EMPENHO) VALUES ('032021', 2, 1000)");
    sql("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO, NE_VALOR_EMPENHO) VALUES ('032021', 1, 234.56)");
    // By reference month and exercise (2010), by competence (2009).
    sql("INSERT INTO SIM_LQ612 (LQ_COMPETENCIA, LQ_DATA_REFERENCIA, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) "
        "VALUES ('022021', '202103', '202100', 50)");
    // The liquidation matches the balance's 50 by reference month but not by competence, and the
    // payment matches its 10 by competence but not by reference month. Of the two, the 2010 list
    // therefore reports the payment and the 2009 list the liquidation.
    sql("INSERT INTO SIM_NP604 (NP_COMPETENCIA, NP_DATA_REFERENCIA, NP_EXERCICIO, NP_VALOR_NOTA) "
        "VALUES ('032021', '202102', '202100', 10)");
    // A decree sent as "F": left out from 2010, counted in 2009; 0.0001 apart
    // is a finding whose amounts look equal.
    sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA, CA_TIPO_CREDITO, CA_VALOR_ANULACAO, CA_VALOR_OPE_FINAN, "
        "CA_VALOR_EXCESSO, CA_VALOR_SUPERAVITE) VALUES ('032021', 'E', 0, 0, 0, 10)");
    // The 2010 list sets the credit's 10 against 10.0001, and both amounts are shown as 10,00. The
    // 2009 list adds the 5 below and shows 15,00.
    sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, TPENVIO, EP_VALOR) VALUES ('032021', 'M', 10.0001)");
    sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, TPENVIO, EP_VALOR) VALUES ('032021', 'F', 5)");
    ctx.TipoEntidadeSim = 1;
    verifica(TotaisCruzados2010Sim());
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|604-Pagamentos|302-Balancete|Valor Pago|O Total Pago nas Notas de Pagamento  (0,00) "
                             "difere do total Pago no Balancete (10,00)|0,00|10,00|0",
                             "Erro|701-Abertura de Créd|Orçamento|Valor da Abertura|O Valor Total de abertura de "
                             "Créditos Extras e/ou Especiais (10,00) difere do Total do decreto extra e/ou especial  "
                             "(10,00)|10,00|10,00|0",
                         }));
    // achados() reads the whole findings table, so the first run's rows must go before the second
    // list is compared.
    esvaziaAchados();
    verifica(TotaisCruzados2009Sim());
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|612-Liquidação|302-Balancete|Valor Liquidado|O Total Liquidado nas Liquidações  "
                             "(0,00) difere do total Liquidado no Balancete (50,00)|0,00|50,00|0",
                             // 2009: the annulments alone (0) against every element (15).
                             "Erro|Abertura de Créditos|Fontes|Valor da Abertura|O Valor Total de abertura de Créditos "
                             "Extras e/ou Especiais (0,00) difere do Total do decreto extra e/ou especial  (15,00)|0,00|"
                             "15,00|0",
                         }));
    // Comparison 8 only for entity type 1.
    esvaziaAchados();
    ctx.TipoEntidadeSim = 2;
    verifica(TotaisCruzados2009Sim());
    EXPECT_EQ(achados().size(), 1);
}

// Entity type 2 turns 100 against 90 into a warning and starts the clean-up of the month. What
// stays is checked too, since a condition that is too wide would take February's rows, other codes
// or files with similar names.
TEST_F(TotaisAntigosTeste, ACamaraWithCreditsApartLosesTheMonthsCreditRowsAndFiles)
{
    creditosDiferentes();
    ctx.TipoEntidadeSim = 2;
    verifica(TotaisCruzados2010Sim());
    EXPECT_EQ(achados(), QStringList{"Aviso|701-Abertura de Créd|Fontes|Valor da Abertura|O Valor Total de abertura de "
                                     "Créditos por anulação (100,00) difere do total do Total anulado (90,00)|100,00|"
                                     "90,00|0"});
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701 WHERE CA_COMPETENCIA = '032021'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702 WHERE FA_COMPETENCIA = '032021'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701") + conta("SELECT COUNT(*) FROM SIM_FA702"), 2);
    // The month's 701, 702 and the five labels go; 601, the sixth label and February's stay.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 3);
    EXPECT_FALSE(existe(QStringLiteral("CA202103.CRD")));
    EXPECT_FALSE(existe(QStringLiteral("fa202103.crd")));
    EXPECT_TRUE(existe(QStringLiteral("CA202102.CRD")));
    EXPECT_TRUE(existe(QStringLiteral("XCA202103.CRD")));
    EXPECT_TRUE(QFileInfo(ctx.PastaSaida + QStringLiteral("/DL202103.CRD")).isDir());
}

// The same data under entity type 1 gives an error and no clean-up, so the counts are those of the
// full seed: 2 + 2 credit rows and 10 listing rows. The empty prompt list shows that the user was
// told nothing.
TEST_F(TotaisAntigosTeste, APrefeituraWithCreditsApartGetsAnErrorAndLosesNothing)
{
    creditosDiferentes();
    ctx.TipoEntidadeSim = 1;
    ScriptedPrompt prompt;
    verifica(TotaisCruzados2009Sim());
    const QStringList todos = achados();
    ASSERT_FALSE(todos.isEmpty());
    EXPECT_TRUE(todos.front().startsWith(QStringLiteral("Erro|Abertura de Créditos|Fontes|")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701") + conta("SELECT COUNT(*) FROM SIM_FA702"), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 10);
    EXPECT_TRUE(existe(QStringLiteral("CA202103.CRD")));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// LK202103.CRD fits the name pattern of the month's credit files but is a link to alvo.txt. The
// last check, that CA202103.CRD is gone, shows that the sweep did run and passed the link by.
TEST_F(TotaisAntigosTeste, ALinkNamedAsACreditFileIsNeitherFollowedNorRemoved)
{
    creditosDiferentes();
    arquivo(QStringLiteral("alvo.txt"));
    ASSERT_TRUE(QFile::link(ctx.PastaSaida + QStringLiteral("/alvo.txt"), ctx.PastaSaida + QStringLiteral("/LK202103.CRD")));
    ctx.TipoEntidadeSim = 2;
    verifica(TotaisCruzados2010Sim());
    EXPECT_TRUE(QFileInfo(ctx.PastaSaida + QStringLiteral("/LK202103.CRD")).isSymLink());
    EXPECT_TRUE(existe(QStringLiteral("alvo.txt")));
    EXPECT_FALSE(existe(QStringLiteral("CA202103.CRD")));
}

TEST_F(TotaisAntigosTeste, AFileThatCannotBeRemovedIsReportedAndTheSweepGoesOn)
{
    creditosDiferentes();
    arquivo(QStringLiteral("ZZ202103.CRD"));
    ScriptedPrompt prompt;
    QStringList tentados;
    // The sweep is called directly with a remover of the test's own, so a removal can fail without
    // depending on file permissions. For the refused name the && ends before QFile::remove, so the
    // file stays on disk and the sweep gets false.
    ApagaArquivosCreditoSim(ctx, [&](const QString &caminho) {
        tentados << QFileInfo(caminho).fileName();
        // The first by name refused: the ones after it still go.
        return !caminho.endsWith(QStringLiteral("/CA202103.CRD")) && QFile::remove(caminho);
    });
    // Sorting makes the check independent of the order in which the folder is listed; QString
    // compares by code unit, so capitals come before fa202103.crd. February's file, the name with
    // three characters and the folder must not reach the remover.
    tentados.sort();
    EXPECT_EQ(tentados, (QStringList{"CA202103.CRD", "ZZ202103.CRD", "fa202103.crd"}));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Não consegui excluir 032021.CRDCA202103.CRD")});
    EXPECT_TRUE(existe(QStringLiteral("CA202103.CRD")));
    EXPECT_FALSE(existe(QStringLiteral("fa202103.crd")));
    EXPECT_FALSE(existe(QStringLiteral("ZZ202103.CRD")));
}

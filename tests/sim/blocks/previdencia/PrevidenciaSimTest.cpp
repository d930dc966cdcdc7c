/*
 * Checks the pension block as a whole: when the older window sends it, in which order its writers
 * run, and how they behave without rows or when the database refuses an insert. The allocation
 * writer AR971Click is tested in detail here, from its source rows to the file, the staged table
 * and the register. The later writers share one table of cases, EscritoresMensais, which pairs
 * each handler with its source rows and the finding it should record. Those tests loop over the
 * table on a single database and context, so they clear the findings between writers while the
 * counters in ctx run on.
 */
#include "sim/blocks/previdencia/PrevidenciaSim.h"

#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/previdencia/AlocacaoRecursosSim.h"
#include "sim/blocks/previdencia/LegislacaoInvestimentosSim.h"
#include "sim/blocks/previdencia/ParcelamentosPrevidenciaSim.h"
#include "sim/blocks/previdencia/RepassesPrevidenciaSim.h"
#include "PrevidenciaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

class Previdencia : public PrevidenciaTeste {};

// Allocation decisions: 1 of a 2022 meeting with three classes and a target,
// 2 with everything empty, 3 of unit 02/01 (governo 2).
class Alocacoes : public PrevidenciaTeste {
protected:
    Alocacoes()
    {
        // The three classes cover a plain value, one with three decimals that the file must round,
        // and a negative one. The classes left null are written as 0.00.
        exec("INSERT INTO ALOCACAORECURSORPPS (ARSCOD, UNDCODORGAO, UNDCODIGO, ARSDATAREUNIAO, ARS7_I_A, ARS7_I_B, "
             "ARS7_II, ARSPERCMETARENTABILIDADE, ARSMETARENTABILIDADE) "
             "VALUES (1, '01', '01', '2022-11-20', 12.5, 1234.567, -1.5, 5.25, 'IPCA + 5%')");
        exec("INSERT INTO ALOCACAORECURSORPPS (ARSCOD, UNDCODORGAO, UNDCODIGO, ARSDATAREUNIAO) "
             "VALUES (2, '01', '01', '2023-05-03')");
        // ARS8_VI is the 15th of the 16 classes in the file, so its value shows up after 14 zeros
        // and before one more.
        exec("INSERT INTO ALOCACAORECURSORPPS (ARSCOD, UNDCODORGAO, UNDCODIGO, ARSDATAREUNIAO, ARS8_VI) "
             "VALUES (3, '02', '01', '2023-05-04', 7)");
    }
};

// Each value brings its own leading comma: zeros(2) gives ",0.00,0.00" and zeros(0) nothing. The
// text before it must therefore not end in a comma, and the text after it must start with one.
QByteArray zeros(int n)
{
    QByteArray r;
    for (int i = 0; i < n; ++i)
        r += ",0.00";
    return r;
}

} // namespace

// The decision takes two steps: a mark is read from the database for the entity type, then the
// mark and the type together decide.
TEST_F(Previdencia, WhenTheOlderWindowSendsTheBlock)
{
    struct Caso {
        const char *nome;
        int tipoEntidade;
        const char *tipoUnidade;   // a unit of unit 01/01's administrative type
        // Pasted into the UPDATE as SQL text, which lets a case say NULL as well as a number.
        const char *simIndividual; // its UNDSIMINDIVIDUAL (SQL)
        bool envia;
    };
    // For a type 1 entity the unit must be of type 07 and its UNDSIMINDIVIDUAL must be null or 1;
    // with 2 the block is not sent. Type 6 sends it without such a unit.
    for (const Caso &c : {Caso{"regime próprio", 6, "01", "NULL", true},
                          Caso{"prefeitura com unidade 07", 1, "07", "NULL", true},
                          Caso{"prefeitura com unidade 07 de SIM próprio", 1, "07", "2", false},
                          Caso{"prefeitura com unidade 07 de SIM 1", 1, "07", "1", true},
                          Caso{"prefeitura sem unidade 07", 1, "02", "NULL", false},
                          Caso{"câmara com unidade 07", 2, "07", "NULL", false},
                          Caso{"consórcio", 5, "07", "NULL", false}}) {
        // Resets both units first, then the next statement sets 01/01 to the case. Unit 02/01 thus
        // stays a type 07 unit with UNDSIMINDIVIDUAL 2 throughout, and it must not cause the block
        // to be sent in the case "prefeitura sem unidade 07".
        t.db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = 2, UNDTIPOUNIDADEADM = '07'"));
        t.db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDTIPOUNIDADEADM = :T, UNDSIMINDIVIDUAL = %1 "
                                   "WHERE UNDCODORGAO = '01'")
                        .arg(QString::fromLatin1(c.simIndividual)),
                    {{QStringLiteral("T"), QString::fromLatin1(c.tipoUnidade)}});
        const QString marca = MarcaPrevidenciaSimAnterior(t.db(), c.tipoEntidade);
        EXPECT_EQ(EnviaPrevidenciaSimAnterior(c.tipoEntidade, marca), c.envia) << c.nome;
    }
    // A consortium never sends it, whatever the mark.
    EXPECT_FALSE(EnviaPrevidenciaSimAnterior(5, QStringLiteral("S")));
    // Type 2 does send the block when the mark is "S". The câmara case above is refused because
    // the mark read from the database for it is not "S".
    EXPECT_TRUE(EnviaPrevidenciaSimAnterior(2, QStringLiteral("S")));
}

// Keeps three things in step: the block's own button list, the order of the whole run, and the
// registry where writers are looked up by name.
TEST_F(Previdencia, TheBlocksOrderInBothWindowsWithEveryWriterOnce)
{
    const QStringList ordem{"CI965", "MI2015", "CN2015", "ME2015", "AR971",
                            "LR2015", "IN2015", "PR972", "DR976", "AD977"};
    EXPECT_EQ(BotoesPrevidenciaSim(), ordem);
    CondicoesOrdemSim c;
    c.tipoEntidade = 6;
    c.tipoGoverno = 4;
    const QStringList siafic = BotoesDaOrdem(OrdemEscritoresSiafic(c));
    // The last ten entries of the full order must be the block itself, so a writer placed after it
    // would break this check.
    EXPECT_EQ(siafic.mid(siafic.size() - ordem.size()), ordem);
    // One of the block's writers is counted over the whole order, since the tail comparison would
    // not notice a second copy further up.
    EXPECT_EQ(siafic.count(QStringLiteral("AR971")), 1);
    // Every writer of the block answers to its button and handler names, so
    // the per-governo run of a type-4 governo finds none unavailable.
    for (const QString &b : ordem) {
        EXPECT_NE(EscritoresSim().procura(b), nullptr) << b.toStdString();
        // The registry must answer to both forms of the name, for example AR971 and AR971Click.
        EXPECT_NE(EscritoresSim().procura(b + QStringLiteral("Click")), nullptr) << b.toStdString();
    }
}

TEST_F(Alocacoes, ADecisionPerLineWithTheCompetencesExerciseAndTheTargetFrom2020)
{
    AR971Click(ctx, t.db());
    // Decision 1 has three values and 13 zeros, decision 2 has 16 zeros: 16 classes either way.
    // 1234.567 is rounded to 1234.57 here, and the target follows the reference month. Decision 3
    // belongs to governo 2 and is left out.
    EXPECT_EQ(arquivo("AR202305.RPP"),
              "\"971\",\"027\",202300,\"01\",\"01\",20221120,12.50,1234.57,-1.50" + zeros(13)
                  + ",202305,5.25,\"IPCA + 5%\"\r\n"
                    "\"971\",\"027\",202300,\"01\",\"01\",20230503"
                  + zeros(16) + ",202305,0.00,\"\"\r\n");
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{{"971", "AR202305.RPP", "ALOCAÇÃO DE RECURSOS DO RPPS",
                                                               "B", "23", "2", "", "1"}}));
    // The source's decimals are kept in the staged row.
    EXPECT_DOUBLE_EQ(t.db().scalar(QStringLiteral("SELECT AR_PER_TN100 FROM SIM_AR971 WHERE AR_DATA_REUNIAO = 20221120"))
                         .toDouble(),
                     1234.567);
    EXPECT_EQ(valoresSql("SELECT AR_EXERCICIO || '|' || AR_DATA_REF || '|' || TPENVIO || '|' || GOVERNO FROM SIM_AR971 "
                     "ORDER BY AR_DATA_REUNIAO"),
              (QStringList{"202300|202305|M|1", "202300|202305|M|1"}));

    // June of the same exercise: the decisions went out in May.
    ctx.Competencia = QStringLiteral("062023");
    // May's register row is removed so that an empty register below can only mean that June wrote
    // none.
    exec("DELETE FROM SIM_ARQUIVOS");
    AR971Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("AR202306.RPP")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_TRUE(achadosSim().empty());
    // The silent June run still counts as a step, the second after May's.
    EXPECT_EQ(ctx.PassoSim, 2);

    // January 2024: a new exercise sends them again.
    ctx.Competencia = QStringLiteral("012024");
    // Exercise and month are separate fields of ctx and must move together. The rows staged under
    // 202300 do not hold back those of 202400.
    ctx.Exercicio = 2024;
    AR971Click(ctx, t.db());
    EXPECT_TRUE(arquivo("AR202401.RPP").startsWith("\"971\",\"027\",202400,\"01\",\"01\",20221120,12.50,"));
    // The reference month is that of the new run, not of the first sending.
    EXPECT_TRUE(arquivo("AR202401.RPP").contains(",202401,5.25,"));
}

TEST_F(Alocacoes, UpTo2019TheOlderWindowWrites23FieldsOfEveryUnit)
{
    janelaAnterior();
    ctx.Competencia = QStringLiteral("052019");
    ctx.Exercicio = 2019;
    AR971Click(ctx, t.db());
    // Six leading fields, 16 classes and the reference month make the 23 fields. The target is
    // missing although decision 1 has one, and unit 02/01 is included because this window does not
    // select by governo.
    EXPECT_EQ(arquivo("AR201905.RPP"),
              "\"971\",\"027\",201900,\"01\",\"01\",20221120,12.50,1234.57,-1.50" + zeros(13)
                  + ",201905\r\n"
                    "\"971\",\"027\",201900,\"01\",\"01\",20230503"
                  + zeros(16)
                  + ",201905\r\n"
                    "\"971\",\"027\",201900,\"02\",\"01\",20230504"
                  + zeros(14) + ",7.00,0.00,201905\r\n");
    // Governo 0 marks rows staged by the older window, whatever governo the unit belongs to.
    EXPECT_EQ(valoresSql("SELECT DISTINCT GOVERNO FROM SIM_AR971"), QStringList{"0"});
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{{"971", "AR201905.RPP", "ALOCAÇÃO DE RECURSOS DO RPPS",
                                                               "B", "23", "3", "", ""}}));
}

// An empty source is neither an error nor a reason to leave an empty file, but the step must still
// advance.
TEST_F(Alocacoes, NoDecisionGivesNoFileNoRegisterRowAndStillAStep)
{
    exec("DELETE FROM ALOCACAORECURSORPPS");
    AR971Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("AR202305.RPP")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

namespace {

// The later writers of the block, each with one source row of unit 01/01 in
// May 2023 and the finding of a refused insert (ERRO: the database's text).
struct EscritorMensal {
    // Also ends the name of the test constraint, so it must be usable inside an SQL identifier.
    const char *nome;
    EscritorSim clique;
    const char *tabela;
    const char *coluna;   // the staged organ
    // Run in the given order. The IN case inserts the fund before the detail row that carries the
    // fund's code.
    std::vector<const char *> fontes;
    // Its erro text stays empty. The tests check the real message on its own and clear it before
    // comparing the rest.
    AchadoTeste achado;
    bool referenciaIgnorada;   // a missing reference is passed over in silence
};

// The occurrence repeats a key of the source row: the law for LR and PR, the reference month
// 202305 for DR and AD. A change to the source rows must be carried over to the finding.
std::vector<EscritorMensal> EscritoresMensais()
{
    return {
        {"LR", LR2015Click, "SIM_LR970", "LR_CODIGO_ORGAO",
         {"INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO) "
          "VALUES (1, '01', '01', 'LEI 9', '2023-05-10')"},
         {"Erro", "970-LEGISLAÇÃO DO RP", "LEGISLAÇÃO", "", "LEI 9", "LEI 9", 101},
         false},
        {"IN", IN2015Click, "SIM_IN967", "IN_CODIGO_ORGAO",
         {"INSERT INTO FUNDOINVESTIMENTORPPS VALUES (1, '01', '01', '1', 'F', NULL)",
          "INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (1, 1, '2023-05-10', 'A', 1, 1, 1, 1)"},
         {"Erro", "967-Investimentos DO", "Investimentos", "", "0000", "0000", 101},
         false},
        {"PR", PR972Click, "SIM_PR972", "PR_CODIGO_ORGAO",
         {"INSERT INTO PARCELAMENTORPPS (PARCOD, UNDCODORGAO, UNDCODIGO, PAR_LEI, PAR_NUM_ACORDO) "
          "VALUES (1, '01', '01', 'LEI 1', '1')"},
         {"Erro", "972 - Parcelamento", "Parcelamento", "", "LEI 1", "LEI 1", 101},
         false},
        {"DR", DR976Click, "SIM_DR976", "DR_CODIGO_ORGAO",
         {"INSERT INTO RPPS_REPASSE (RPRCOD, RPRORGAO, RPRUNIDADE, RPRCOMPETENCIA) VALUES (1, '01', '01', '2023-05-01')"},
         {"Erro", "976-DIPR", "976-DIPR REPASSES", "", "202305", "202305", 101},
         true},
        {"AD", AD977Click, "SIM_AD977", "AD_CODIGO_ORGAO",
         {"INSERT INTO RPPS_APORTEDESPESA (RADCOD, RADORGAO, RADUNIDADE, RADCOMPETENCIA) "
          "VALUES (1, '01', '01', '2023-05-01')"},
         {"Erro", "977-APORTES RPPS", "977-APORTES DESPESAS", "", "202305", "202305", 101},
         true},
    };
}

} // namespace

TEST_F(Previdencia, TheMonthlyWritersWithoutRowsWriteNoFileNorRegisterRowAndStillAStep)
{
    int passos = 0;
    for (const EscritorMensal &e : EscritoresMensais()) {
        e.clique(ctx, t.db());
        // The context is shared by the whole loop, so the expected step grows by one with each
        // writer.
        EXPECT_EQ(ctx.PassoSim, ++passos) << e.nome;
        // Looks at the whole output folder, which catches a file under any name.
        EXPECT_TRUE(QDir(ctx.PastaSaida).entryList(QDir::Files).isEmpty()) << e.nome;
    }
    EXPECT_TRUE(registrosArquivo().empty());
}

// Forces the failure inside the database, so that the writer's own error path is run and not a
// simulated one.
TEST_F(Previdencia, ARefusedInsertIsAnErrorWithTheKindsOccurrences)
{
    for (const EscritorMensal &e : EscritoresMensais()) {
        for (const char *sql : e.fontes)
            exec(sql);
        // The source rows belong to organ '01', so this check refuses their staged rows. It is
        // added before the writer runs, while the table is still empty.
        ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_TESTE_%2 CHECK (%3 <> '01')")
                                          .arg(QString::fromLatin1(e.tabela), QString::fromLatin1(e.nome),
                                               QString::fromLatin1(e.coluna))));
        e.clique(ctx, t.db());
        std::vector<AchadoTeste> achados = achadosSim();
        // ASSERT and not EXPECT, because the next lines read the first element.
        ASSERT_EQ(achados.size(), 1u) << e.nome;
        // The constraint's name in the message proves that this refusal, and no other failure, was
        // recorded.
        EXPECT_TRUE(achados[0].erro.contains(QStringLiteral("CK_TESTE_") + QString::fromLatin1(e.nome))) << e.nome;
        achados[0].erro.clear();
        EXPECT_EQ(achados[0], e.achado) << e.nome;
        EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(e.tabela))).toInt(), 0)
            << e.nome;
        // The next writer must start without findings, or its count of one would fail.
        exec("DELETE FROM SIM_ERROS");
    }
    EXPECT_TRUE(registrosArquivo().empty());
}

TEST_F(Previdencia, AMissingReferenceIsAnErrorSaveForTransfersAndContributions)
{
    // Left empty on purpose: no organ exists in it, so any staged row with an organ breaks the
    // foreign key added below.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("CREATE TABLE T_ORGAO (ORGAO VARCHAR(2) NOT NULL PRIMARY KEY)")));
    for (const EscritorMensal &e : EscritoresMensais()) {
        for (const char *sql : e.fontes)
            exec(sql);
        ASSERT_TRUE(t.db().execSchema(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT FK_TESTE_%2 FOREIGN KEY (%3) REFERENCES T_ORGAO (ORGAO)")
                .arg(QString::fromLatin1(e.tabela), QString::fromLatin1(e.nome), QString::fromLatin1(e.coluna))));
        e.clique(ctx, t.db());
        std::vector<AchadoTeste> achados = achadosSim();
        // DR and AD pass over a missing reference, although the test above shows that they do
        // record a refused check. The two kinds of refusal are told apart.
        if (e.referenciaIgnorada) {
            EXPECT_TRUE(achados.empty()) << e.nome;
        } else {
            ASSERT_EQ(achados.size(), 1u) << e.nome;
            EXPECT_TRUE(achados[0].erro.contains(QStringLiteral("FOREIGN KEY"))) << e.nome;
            achados[0].erro.clear();
            EXPECT_EQ(achados[0], e.achado) << e.nome;
        }
        exec("DELETE FROM SIM_ERROS");
    }
    // LR, IN and PR count one error each, DR and AD none. Deleting the rows of SIM_ERROS does not
    // reset this counter.
    EXPECT_EQ(ctx.QuantidadeErrosSim, 3);
    EXPECT_TRUE(registrosArquivo().empty());
}

/*
 * Tests the two writers that go by the calendar month of a record: DR976Click for transfers and
 * AD977Click for contributions. Each seeds records of several months and units, runs a writer for
 * one month and compares the file, the staged rows and the register row. The two differ in scope,
 * as the transfers of every unit go out under either governo while contributions are limited to
 * the units of the current one. Several tests run a writer twice, to show that staged rows are
 * replaced and not added up.
 */
#include "sim/blocks/previdencia/RepassesPrevidenciaSim.h"

#include "PrevidenciaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// March 2023 transfers of unit 01/01 (1) and of unit 02/01 (3, governo 2);
// one of March 2022 (2) and one of April 2023 (4).
class Repasses : public PrevidenciaTeste {
protected:
    Repasses()
    {
        ctx.Competencia = QStringLiteral("032023");
        exec("INSERT INTO RPPS_REPASSE VALUES (1, '01', '01', '2023-03-01', 'S', '1', '1', 10000, 1100, 0, 12.5)");
        exec("INSERT INTO RPPS_REPASSE VALUES (2, '02', '01', '2022-03-01', 'N', '2', '1', 500, 55, 1, 2)");
        // Dated mid-month, unlike record 1, so matching on the first day alone would miss it. The
        // null amount is written as 0.00.
        exec("INSERT INTO RPPS_REPASSE VALUES (3, '02', '01', '2023-03-15', 'N', '2', '2', 2000, 220, NULL, 0)");
        // One day past March, to prove the upper limit of the month. It is sent once a test moves
        // on to April.
        exec("INSERT INTO RPPS_REPASSE VALUES (4, '01', '01', '2023-04-01', 'S', '1', '1', 1, 1, 1, 1)");
    }
};

// March 2023 contributions of unit 01/01 (1 and 4) and of unit 02/01 (2,
// governo 2); one of March 2022 (3).
class Aportes : public PrevidenciaTeste {
protected:
    Aportes()
    {
        ctx.Competencia = QStringLiteral("032023");
        exec("INSERT INTO RPPS_APORTEDESPESA VALUES (1, '01', '01', '2023-03-10', '1', '2', 5000)");
        exec("INSERT INTO RPPS_APORTEDESPESA VALUES (2, '02', '01', '2023-03-10', '1', '1', 300)");
        exec("INSERT INTO RPPS_APORTEDESPESA VALUES (3, '01', '01', '2022-03-05', '2', '1', 99)");
        // A negative amount keeps its sign in the file: -12.5 becomes -12.50.
        exec("INSERT INTO RPPS_APORTEDESPESA VALUES (4, '01', '01', '2023-03-20', '2', '3', -12.5)");
    }
};

// Holds both units, and so serves as the expected file for governo 1 and governo 2 alike.
const QByteArray LinhasRepasses202303 =
    "\"976\",\"027\",202300,\"01\",\"01\",202303,\"S\",\"1\",\"1\",10000.00,1100.00,0.00,12.50\r\n"
    "\"976\",\"027\",202300,\"02\",\"01\",202303,\"N\",\"2\",\"2\",2000.00,220.00,0.00,0.00\r\n";

const char *const TituloRepasses = "DEMONSTRATIVO DE INFORMAÇÕES PREVIDENCIÁRIAS E REPASSES (DIPR)";

} // namespace

TEST_F(Repasses, EveryGovernoWritesTheMonthsTransfersOfEveryUnitUnderItsOwnRegisterRow)
{
    DR976Click(ctx, t.db());
    EXPECT_EQ(arquivo("DR202303.RPP"), LinhasRepasses202303);
    EXPECT_EQ(valoresSql("SELECT DR_CODIGO_ORGAO || '|' || DR_EXERCICIO || '|' || DR_DATA_REF || '|' || DR_COMPETENCIA "
                         "|| '|' || TPENVIO FROM SIM_DR976 ORDER BY DR_CODIGO_ORGAO"),
              (QStringList{"01|202300|202303|032023|M", "02|202300|202303|032023|M"}));

    ctx.GovernoAtual = 2;
    // The second run writes the same two lines to the same file name. Only the register gains a
    // row, told apart by the governo in its last field.
    DR976Click(ctx, t.db());
    EXPECT_EQ(arquivo("DR202303.RPP"), LinhasRepasses202303);
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"976", "DR202303.RPP", TituloRepasses, "B", "24", "2", "", "1"},
                                      {"976", "DR202303.RPP", TituloRepasses, "B", "24", "2", "", "2"}}));
    // Two rows and not four: the second governo's run replaced the month's staged rows.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DR976"), 2);
    EXPECT_TRUE(achadosSim().empty());
}

TEST_F(Repasses, ARerunWritesNeitherADeletedRecordNorALineTwice)
{
    DR976Click(ctx, t.db());
    // The record was already staged by the first run. If its row were kept, the file would still
    // show it.
    exec("DELETE FROM RPPS_REPASSE WHERE RPRCOD = 3");
    exec("DELETE FROM SIM_ARQUIVOS");
    DR976Click(ctx, t.db());
    EXPECT_EQ(arquivo("DR202303.RPP"),
              "\"976\",\"027\",202300,\"01\",\"01\",202303,\"S\",\"1\",\"1\",10000.00,1100.00,0.00,12.50\r\n");
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"976", "DR202303.RPP", TituloRepasses, "B", "24", "1", "", "1"}}));
    // Another competence's rows stay.
    ctx.Competencia = QStringLiteral("042023");
    DR976Click(ctx, t.db());
    // March keeps the one row left after the deletion, and April adds record 4.
    EXPECT_EQ(valoresSql("SELECT DR_COMPETENCIA FROM SIM_DR976 ORDER BY DR_COMPETENCIA"),
              (QStringList{"032023", "042023"}));
}

TEST_F(Repasses, TheOlderWindowWritesTheSameFormWithoutGoverno)
{
    janelaAnterior();
    ctx.Competencia = QStringLiteral("032022");
    ctx.Exercicio = 2022;
    DR976Click(ctx, t.db());
    // Record 2 is the only one of March 2022. The line has the same 13 fields as in the
    // per-governo window.
    EXPECT_EQ(arquivo("DR202203.RPP"),
              "\"976\",\"027\",202200,\"02\",\"01\",202203,\"N\",\"2\",\"1\",500.00,55.00,1.00,2.00\r\n");
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"976", "DR202203.RPP", TituloRepasses, "B", "24", "1", "", ""}}));
}

TEST_F(Aportes, TheMonthsRecordsOfTheGovernosUnitsCountedOverEveryUnit)
{
    std::vector<int> barra;
    // The callback stays set for the later runs, so barra is compared before the next call adds to
    // it. With integer division by the three records the expected values are 3366 and 3400.
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };
    AD977Click(ctx, t.db());
    EXPECT_EQ(arquivo("AD202303.RPP"), "\"977\",\"027\",202300,\"01\",\"01\",202303,\"1\",\"2\",5000.00\r\n"
                                       "\"977\",\"027\",202300,\"01\",\"01\",202303,\"2\",\"3\",-12.50\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"977", "AD202303.RPP", "APORTES E DESPESAS ESPECÍFICAS DO RPPS", "B", "24", "2", "", "1"}}));
    // Three records of the month in every unit, two of them the governo's.
    EXPECT_EQ(barra, (std::vector<int>{101 * 100 / 3, 102 * 100 / 3}));

    // The other governo stages its own record and leaves governo 1's.
    ctx.GovernoAtual = 2;
    // The file name has no governo in it, so this run overwrites governo 1's file. The staged rows
    // of both remain side by side.
    AD977Click(ctx, t.db());
    EXPECT_EQ(arquivo("AD202303.RPP"), "\"977\",\"027\",202300,\"02\",\"01\",202303,\"1\",\"1\",300.00\r\n");
    // The first two columns are joined without a separator: "12" is nature 1 and type 2.
    EXPECT_EQ(valoresSql("SELECT AD_NAT_LACAMENTO || AD_TP_APORTE || '|' || AD_EXERCICIO || '|' || AD_DATA_REF || '|' "
                         "|| PR_COMPETENCIA || '|' || TPENVIO || '|' || GOVERNO FROM SIM_AD977 ORDER BY GOVERNO, "
                         "AD_NAT_LACAMENTO"),
              (QStringList{"12|202300|202303|032023|M|1", "23|202300|202303|032023|M|1",
                           "11|202300|202303|032023|M|2"}));

    // Governo 1 again after a record was deleted: neither it nor a line twice.
    ctx.GovernoAtual = 1;
    exec("DELETE FROM RPPS_APORTEDESPESA WHERE RADCOD = 4");
    AD977Click(ctx, t.db());
    EXPECT_EQ(arquivo("AD202303.RPP"), "\"977\",\"027\",202300,\"01\",\"01\",202303,\"1\",\"2\",5000.00\r\n");
    // One row for each governo: rerunning governo 1 cleared its own two rows and left governo 2's
    // alone.
    EXPECT_EQ(valoresSql("SELECT GOVERNO FROM SIM_AD977 ORDER BY GOVERNO"), (QStringList{"1", "2"}));
    EXPECT_TRUE(achadosSim().empty());
}

TEST_F(Aportes, TheOlderWindowTakesEveryUnit)
{
    janelaAnterior();
    // Moves governo 2's record into March 2022, where record 3 of unit 01/01 already is, so that
    // the month has one record in each unit.
    exec("UPDATE RPPS_APORTEDESPESA SET RADCOMPETENCIA = '2022-03-10' WHERE RADCOD = 2");
    ctx.Competencia = QStringLiteral("032022");
    ctx.Exercicio = 2022;
    AD977Click(ctx, t.db());
    // Unit 02/01 comes first, so the lines are not sorted by unit.
    EXPECT_EQ(arquivo("AD202203.RPP"), "\"977\",\"027\",202200,\"02\",\"01\",202203,\"1\",\"1\",300.00\r\n"
                                       "\"977\",\"027\",202200,\"01\",\"01\",202203,\"2\",\"1\",99.00\r\n");
    EXPECT_EQ(valoresSql("SELECT DISTINCT GOVERNO FROM SIM_AD977"), QStringList{"0"});
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"977", "AD202203.RPP", "APORTES E DESPESAS ESPECÍFICAS DO RPPS", "B", "24", "2", "", ""}}));
}

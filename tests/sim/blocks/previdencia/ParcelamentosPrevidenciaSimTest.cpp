/*
 * Runs PR972Click on a database seeded with three instalment agreements and compares everything it
 * leaves behind: the text file, the staged rows in SIM_PR972, the register row, the findings and
 * the step counter. The month, exercise, governo and window are fields of the fixture's ctx, so a
 * test changes those and calls the writer again. Staged rows outlive a call, and a later call in
 * the same test meets them; that is how resending is tested.
 */
#include "sim/blocks/previdencia/ParcelamentosPrevidenciaSim.h"

#include "PrevidenciaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// Agreement 1 signed in 2021 with 60 instalments and no revoking term,
// agreement 2 of 2023 revoked and without instalment data, agreement 3 of
// unit 02/01 (governo 2).
class Parcelamentos : public PrevidenciaTeste {
protected:
    Parcelamentos()
    {
        // Filled by position, so the values must follow the table's column order. The number
        // '00012/2021-RPP' reaches the file as "00012/2021 ", and the competences lose their
        // slashes: 01/2020 a 12/2020 becomes 012020 a 122020.
        exec("INSERT INTO PARCELAMENTORPPS VALUES (1, '01', '01', 'LEI 200/2021', '2021-03-01', '00012/2021-RPP', "
             "'2021-04-15', '01/2020 a 12/2020', 150000, NULL, NULL, 60, '2021-05-10', 2500)");
        exec("INSERT INTO PARCELAMENTORPPS (PARCOD, UNDCODORGAO, UNDCODIGO, PAR_LEI, PAR_DT_PUBLICACAO, PAR_NUM_ACORDO, "
             "PAR_DT_ACORDO, PAR_COMPETENCIA_PARCELAS, PAR_VALOR, PAR_NUM_REVOGACAO, PAR_DT_REVOGACAO) VALUES "
             "(2, '01', '01', 'LEI 300/2023', '2023-01-10', '15', '2023-02-01', '03/2022; 04/2022 (ç)', 1234.5, "
             "'TERMO 9', '2023-04-30')");
        // Publication date, competences and instalments stay null. In the file a null date becomes
        // 0, a null text "" and a null amount 0.00.
        exec("INSERT INTO PARCELAMENTORPPS (PARCOD, UNDCODORGAO, UNDCODIGO, PAR_LEI, PAR_NUM_ACORDO, PAR_DT_ACORDO, "
             "PAR_VALOR) VALUES (3, '02', '01', 'LEI 3', '7', '2022-08-01', 10)");
    }
};

} // namespace

TEST_F(Parcelamentos, FromTheExercise2020EveryAgreementOnceWithItsInstalments)
{
    PR972Click(ctx, t.db());
    // Agreement 3 is absent because its unit belongs to governo 2. The ç is expected as the single
    // byte E7, which is Latin-1 and not UTF-8.
    EXPECT_EQ(arquivo("PR202305.RPP"),
              QByteArray("\"972\",\"027\",202300,\"01\",\"01\",\"LEI 200/2021\",20210301,\"00012/2021 \",20210415,"
                         "\"012020 a 122020\",150000.00,\"\",0,202305,60,20210510,2500.00\r\n"
                         "\"972\",\"027\",202300,\"01\",\"01\",\"LEI 300/2023\",20230110,\"15 \",20230201,"
                         "\"032022; 042022 \xE7\",1234.50,\"TERMO 9\",20230430,202305,0,0,0.00\r\n"));
    EXPECT_EQ(valoresSql("SELECT PR_NUM_TERMO || '|' || PR_DATA_TERMO || '|' || PR_EXERCICIO || '|' || PR_DATA_REF || "
                         "'|' || PR_COMPETENCIA || '|' || TPENVIO || '|' || GOVERNO FROM SIM_PR972 ORDER BY PR_DATA_TERMO"),
              (QStringList{"00012/2021 |20210415|202300|202305|052023|M|1", "15 |20230201|202300|202305|052023|M|1"}));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"972", "PR202305.RPP", "PARCELAMENTO DO RPPS", "B", "23", "2", "", "1"}}));

    // June: the agreements went out in May and are passed over in silence.
    exec("DELETE FROM SIM_ARQUIVOS");
    // Only the month moves. The exercise stays 2023, so the rows staged in May still count as
    // sent.
    ctx.Competencia = QStringLiteral("062023");
    PR972Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("PR202306.RPP")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_TRUE(achadosSim().empty());
    // These are May's two rows: the June run added none and removed none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PR972"), 2);
    EXPECT_EQ(ctx.PassoSim, 2);

    // The other governo sends its own agreement.
    ctx.GovernoAtual = 2;
    // Agreement 3 was not staged by the two runs of governo 1, so it goes out now, in June.
    PR972Click(ctx, t.db());
    EXPECT_EQ(arquivo("PR202306.RPP"), "\"972\",\"027\",202300,\"02\",\"01\",\"LEI 3\",0,\"7 \",20220801,\"\",10.00,"
                                       "\"\",0,202306,0,0,0.00\r\n");
}

TEST_F(Parcelamentos, UpTo2019TheOlderWindowWrites14FieldsOfEveryUnit)
{
    janelaAnterior();
    ctx.Competencia = QStringLiteral("052019");
    ctx.Exercicio = 2019;
    PR972Click(ctx, t.db());
    // The agreements are dated 2021 to 2023 and still appear in May 2019, so their dates do not
    // limit the selection. Each line ends at the reference month, its 14th field.
    EXPECT_EQ(arquivo("PR201905.RPP"),
              QByteArray("\"972\",\"027\",201900,\"01\",\"01\",\"LEI 200/2021\",20210301,\"00012/2021 \",20210415,"
                         "\"012020 a 122020\",150000.00,\"\",0,201905\r\n"
                         "\"972\",\"027\",201900,\"01\",\"01\",\"LEI 300/2023\",20230110,\"15 \",20230201,"
                         "\"032022; 042022 \xE7\",1234.50,\"TERMO 9\",20230430,201905\r\n"
                         "\"972\",\"027\",201900,\"02\",\"01\",\"LEI 3\",0,\"7 \",20220801,\"\",10.00,\"\",0,201905\r\n"));
    // The instalment columns are staged in every exercise.
    EXPECT_EQ(valoresSql("SELECT PR_QTD_PARCELAS || '|' || PR_DT_VENC_PARCELA1 || '|' || PR_VL_PARCELA1 || '|' || "
                         "GOVERNO FROM SIM_PR972 ORDER BY PR_DATA_TERMO"),
              (QStringList{"60|20210510|2500.00|0", "0|0|0.00|0", "0|0|0.00|0"}));
    // Three lines are counted, and the governo is blank where the per-governo run puts its number.
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"972", "PR201905.RPP", "PARCELAMENTO DO RPPS", "B", "23", "3", "", ""}}));

    // The exercise 2020 is the first with the instalments.
    exec("DELETE FROM SIM_PR972");
    ctx.Competencia = QStringLiteral("012020");
    ctx.Exercicio = 2020;
    PR972Click(ctx, t.db());
    // The three instalment fields follow the reference month and make 17 fields. Only the first
    // line is compared.
    EXPECT_TRUE(arquivo("PR202001.RPP")
                    .startsWith("\"972\",\"027\",202000,\"01\",\"01\",\"LEI 200/2021\",20210301,\"00012/2021 \","
                                "20210415,\"012020 a 122020\",150000.00,\"\",0,202001,60,20210510,2500.00\r\n"));
}

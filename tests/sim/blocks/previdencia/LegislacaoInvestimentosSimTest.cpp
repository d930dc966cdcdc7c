/*
 * Runs the writers of the pension legislation and of the fund movements against rows spread over
 * months, years and units. Both take the rows dated in the competence's month, stage them in
 * SIM_LR970 or SIM_IN967, write the .RPP file and enter it in the register. With the governo
 * window only that governo's units take part; the older window takes the other unit too and stores
 * governo 0. They treat a repeated row differently: LR2015Click records a warning, while
 * IN2015Click passes over it without a finding.
 */
#include "sim/blocks/previdencia/LegislacaoInvestimentosSim.h"

#include "PrevidenciaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// Instruments of May 2023 (1 to 3, the third repeating the first), of April
// 2023 (4), of May 2022 (5 and 7, the latter of unit 02/01) and of unit 02/01
// in May 2023 (6, governo 2).
class Legislacao : public PrevidenciaTeste {
protected:
    // The dates sit on the edges of the filter: May 31 must be in and April 30 out. The rows of
    // May 2022 would show up in the 2023 file if only the month were compared.
    Legislacao()
    {
        // There is no column list, so the values depend on the column order of the table, and a
        // new column would break this insert. The other rows name their columns and leave the rest
        // unset.
        exec("INSERT INTO LEGISLACAORPPS VALUES (1, '01', '01', 'LEI 100/2023', '2023-05-10', '1', "
             "'Institui a previdência', '2', 'LEI 50/2010', '2023-05-11')");
        exec("INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO, "
             "LEGFUNCAOINSTRUMENTO, LEGEMENTA, LEGTIPOINSTRUMENTO) "
             "VALUES (2, '01', '01', 'DEC 7', '2023-05-31', '2', 'Regulamenta', '3')");
        exec("INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO) "
             "VALUES (3, '01', '01', 'LEI 100/2023', '2023-05-20')");
        exec("INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO) "
             "VALUES (4, '01', '01', 'LEI 4', '2023-04-30')");
        exec("INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO, "
             "LEGTIPOINSTRUMENTO) VALUES (5, '01', '01', 'LEI 5', '2022-05-10', '1')");
        exec("INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO) "
             "VALUES (6, '02', '01', 'LEI 6', '2023-05-15')");
        exec("INSERT INTO LEGISLACAORPPS (LEGCOD, UNDCODORGAO, UNDCODIGO, LEGINSTRUMENTO, LEGDATAPUBLICACAOCRIACAO) "
             "VALUES (7, '02', '01', 'LEI 7', '2022-05-02')");
    }
};

// Fund 1 of unit 01/01 held through account 1 (bank 1, agency 1234-5,
// account 12345-6), fund 2 of the same unit without account, fund 3 of unit
// 02/01 (governo 2). Movements of May 2023: 1 (fund 1), 2 (fund 2), 3 (fund 3),
// 6 (fund 2 again, same class: a duplicate); 4 of April 2023, 5 of May 2022.
class Investimentos : public PrevidenciaTeste {
protected:
    // The account points to its agency by the code 5, not by the number 1234. Fund 2 has a NULL
    // account, which exercises the line without bank data.
    Investimentos()
    {
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (5, 'Centro', 1234, '5', 1)");
        exec("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (1, 1, 5, '12345', '6')");
        // This fund's registration number has its punctuation and the other two have digits only;
        // the file is expected to carry each one as stored.
        exec("INSERT INTO FUNDOINVESTIMENTORPPS VALUES (1, '01', '01', '11.222.333/0001-44', 'FUNDO RENDA FIXA', 1)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPS VALUES (2, '01', '01', '55666777000188', 'Fundo Ações', NULL)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPS VALUES (3, '02', '01', '99888777000166', 'Fundo C', 1)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (1, 1, '2023-05-31', 'RENDA FIXA 7 I B', 1000, 200, "
             "15.5, 815.5)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (2, 2, '2023-05-02', 'ABC', 0, NULL, -10, 1234.5)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (3, 3, '2023-05-10', 'X', 1, 1, 1, 1)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (4, 1, '2023-04-30', 'RENDA FIXA', 1, 1, 1, 1)");
        exec("INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (5, 1, '2022-05-31', 'RENDA FIXA', 1, 1, 1, 1)");
        // Same fund and class as movement 2 but other amounts, so differing amounts do not make it
        // a new record. Its 9s must not appear in the file.
        exec("INSERT INTO FUNDOINVESTIMENTORPPSDETALHE VALUES (6, 2, '2023-05-20', 'ABC', 9, 9, 9, 9)");
    }
};

} // namespace

TEST_F(Legislacao, TheInstrumentsPublishedInTheCompetencesMonthOfTheGovernosUnits)
{
    LR2015Click(ctx, t.db());
    // The exercise is the year followed by 00, so 2023 becomes 202300. Row 2 has no amended
    // instrument and no second date, which gives "" and 0. The accented letter is the single byte
    // \xEA.
    EXPECT_EQ(arquivo("LR202305.RPP"),
              QByteArray("\"970\",\"027\",202300,\"01\",\"01\",\"LEI 100/2023\",20230510,\"1\",\"Institui a previd\xEAncia\","
                         "\"2\",\"LEI 50/2010\",20230511\r\n"
                         "\"970\",\"027\",202300,\"01\",\"01\",\"DEC 7\",20230531,\"2\",\"Regulamenta\",\"3\",\"\",0\r\n"));
    EXPECT_EQ(valoresSql("SELECT LR_INT_LEGAL || '|' || LR_EXERCICIO || '|' || LR_COMPETENCIA || '|' || TPENVIO || '|' "
                         "|| GOVERNO FROM SIM_LR970 ORDER BY LR_DATA_PUBLIC"),
              (QStringList{"LEI 100/2023|202300|052023|M|1", "DEC 7|202300|052023|M|1"}));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"970", "LR202305.RPP", "LEGISLAÇÃO DO RPPS", "B", "23", "2", "", "1"}}));
    // The repeated instrument: a warning on its own counter, the instrument as its occurrences.
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{{"Aviso", "970-LEGISLAÇÃO DO RP", "LEGISLAÇÃO",
                                                       "Registro já Existe no Banco", "LEI 100/2023", "LEI 100/2023",
                                                       103}}));
    // The repeated instrument raises the warning counter and is left out of the two lines that the
    // register counts.
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Legislacao, NoInstrumentOfTheMonthGivesNoFileNoRegisterRowAndStillAStep)
{
    // The months on either side of the staged ones: neither June nor March 2023 has an instrument,
    // so both runs must leave nothing but their step.
    for (const char *competencia : {"062023", "032023"}) {
        ctx.Competencia = QString::fromLatin1(competencia);
        LR2015Click(ctx, t.db());
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_LR970"), 0);
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_FALSE(existe(QStringLiteral("LR202306.RPP")));
    EXPECT_EQ(ctx.PassoSim, 2);
}

TEST_F(Legislacao, TheOlderWindowTakesEveryUnitWithoutGoverno)
{
    janelaAnterior();
    // The competence and the year are changed together, so the context stays consistent. In May
    // 2022 instruments 5 and 7 match, one from each unit.
    ctx.Competencia = QStringLiteral("052022");
    ctx.Exercicio = 2022;
    LR2015Click(ctx, t.db());
    EXPECT_EQ(arquivo("LR202205.RPP"),
              "\"970\",\"027\",202200,\"01\",\"01\",\"LEI 5\",20220510,\"\",\"\",\"1\",\"\",0\r\n"
              "\"970\",\"027\",202200,\"02\",\"01\",\"LEI 7\",20220502,\"\",\"\",\"\",\"\",0\r\n");
    EXPECT_EQ(valoresSql("SELECT DISTINCT GOVERNO FROM SIM_LR970"), QStringList{"0"});
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"970", "LR202205.RPP", "LEGISLAÇÃO DO RPPS", "B", "23", "2", "", ""}}));
}

TEST_F(Investimentos, TheMonthsMovementsWithTheirAccountAndTheAppliedAmountTwice)
{
    std::vector<int> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };
    IN2015Click(ctx, t.db());
    // Bank 1 becomes 0001, agency 1234 with digit 5 becomes 01234 plus 5, and account 12345 with
    // digit 6 becomes 000012345 plus 6. Without an account the same widths hold only zeros and no
    // digit follows. The class "RENDA FIXA 7 I B" comes out as ten characters and a blank, and a
    // NULL amount as 0.00. The literal is split after \xF5 because a hex escape takes every hex
    // digit that follows, and the "e" of "es" is one.
    EXPECT_EQ(arquivo("IN202305.RPP"),
              QByteArray("\"967\",\"027\",202300,\"01\",\"01\",\"0001\",\"012345\",\"0000123456\",\"11.222.333/0001-44\","
                         "202305,\"FUNDO RENDA FIXA\",\"RENDA FIXA \",1000.00,1000.00,200.00,15.50,815.50\r\n"
                         "\"967\",\"027\",202300,\"01\",\"01\",\"0000\",\"00000\",\"000000000\",\"55666777000188\","
                         "202305,\"Fundo A\xE7\xF5" "es\",\"ABC \",0.00,0.00,0.00,-10.00,1234.50\r\n"));
    // Sorting by bank in descending order puts the row with an account first, so the comparison
    // has a fixed order.
    EXPECT_EQ(valoresSql("SELECT IN_BANCO || '|' || IN_ALOCACAO || '|' || IN_VALOR_APLICADO || '|' || IN_COMPETENCIA "
                         "|| '|' || TPENVIO || '|' || GOVERNO FROM SIM_IN967 ORDER BY IN_BANCO DESC"),
              (QStringList{"0001|RENDA FIXA |1000.00|052023|M|1", "0000|ABC |0.00|052023|M|1"}));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"967", "IN202305.RPP", "INVESTIMENTOS DO RPPS", "B", "23", "2", "", "1"}}));
    // The repeated movement is passed over in silence.
    EXPECT_TRUE(achadosSim().empty());
    // The bar counts the month's four movements of every unit: rows 101 to
    // 103 of the source (the lines are built as the rows are stored).
    EXPECT_EQ(barra, (std::vector<int>{101 * 100 / 4, 102 * 100 / 4, 103 * 100 / 4}));
}

TEST_F(Investimentos, TheOlderWindowTakesEveryUnit)
{
    janelaAnterior();
    // Moves the movement of unit 02/01 into May 2022, next to movement 5 of fund 1, so that the
    // run has a row from each unit.
    exec("UPDATE FUNDOINVESTIMENTORPPSDETALHE SET FIDDATA = '2022-05-10' WHERE FIDCOD = 3");
    ctx.Competencia = QStringLiteral("052022");
    ctx.Exercicio = 2022;
    IN2015Click(ctx, t.db());
    EXPECT_EQ(arquivo("IN202205.RPP"),
              "\"967\",\"027\",202200,\"02\",\"01\",\"0001\",\"012345\",\"0000123456\",\"99888777000166\",202205,"
              "\"Fundo C\",\"X \",1.00,1.00,1.00,1.00,1.00\r\n"
              "\"967\",\"027\",202200,\"01\",\"01\",\"0001\",\"012345\",\"0000123456\",\"11.222.333/0001-44\",202205,"
              "\"FUNDO RENDA FIXA\",\"RENDA FIXA \",1.00,1.00,1.00,1.00,1.00\r\n");
    EXPECT_EQ(valoresSql("SELECT DISTINCT GOVERNO FROM SIM_IN967"), QStringList{"0"});
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"967", "IN202205.RPP", "INVESTIMENTOS DO RPPS", "B", "23", "2", "", ""}}));
}

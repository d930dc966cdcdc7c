/*
 * Runs the writers of the pension committees, the councils and their members, and compares the
 * files, the staged rows, the register and the findings with fixed expectations. CI965Click and
 * CN2015Click take the source tables, stage what was not staged in an earlier month and write the
 * file from it. MI2015Click and ME2015Click look up each member's committee or council among those
 * staged rows, so the staging has to exist before they run; otherwise they record a finding in
 * place of a line. The fixtures' constructors insert the source rows, and the context carries the
 * competence, the governo window and the step counter from one call to the next.
 */
#include "sim/blocks/previdencia/ComitesPrevidenciaSim.h"

#include "PrevidenciaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// Committees of unit 01/01 (governo 1): 1 created in March 2021, 2 with no
// dates, 3 staged in April and extinct since; 4 of unit 02/01 (governo 2).
class Comites : public PrevidenciaTeste {
protected:
    // Each row is a ready VALUES text joined to the common column list. The joined QByteArray is a
    // temporary that lives until the end of the full expression, so the pointer from constData()
    // is still valid while exec runs.
    Comites()
    {
        for (const char *c :
             {"(1, 1, '01', '01', '2021-03-15', 'Lei 1/2021', '2021-03-20', '1', NULL, NULL, NULL)",
              "(2, 2, '01', '01', NULL, 'Dec 2', NULL, '2', NULL, NULL, NULL)",
              "(3, 3, '01', '01', '2020-01-10', 'Lei 3', '2020-01-11', '1', '2023-05-10', 'Lei 30', '2023-05-11')",
              "(4, 4, '02', '01', '2022-06-01', 'Lei 4', '2022-06-02', '1', NULL, NULL, NULL)"})
            exec((QByteArray("INSERT INTO COMITEINVESTIMENTORPPS (CINCOD, CINSEQUENCIALUO, UNDCODORGAO, UNDCODIGO, "
                             "CINDATACRIACAO, CININSTRUMENTOCRIACAO, CINDATAPUBLICACAOCRIACAO, CINTIPOINSTRUMENTO, "
                             "CINDATAEXTINCAO, CININSTRUMENTOEXTINCAO, CINDATAPUBLICACAOEXTINCAO) VALUES ")
                  + c)
                     .constData());
        // This April row is what makes committee 3 count as already staged in a May run. Membros
        // later rewrites it, so its constructor relies on this being the only row of SIM_CI965.
        exec("INSERT INTO SIM_CI965 (CI_SEQ_COMITE, CI_CPF_GESTOR, CI_DATA_CRIACAO, CI_COMPETENCIA, GOVERNO) "
             "VALUES ('3', '11111111111', 20200110, '042023', 1)");
    }
};

// Councils: 5 of unit 01/01 with no council type, extinct in May.
class Conselhos : public PrevidenciaTeste {
protected:
    // Council 5 has every extinction field filled but no type, while council 6 has a type but
    // neither instrument nor publication date. Between them they show how empty texts and empty
    // dates are written.
    Conselhos()
    {
        exec("INSERT INTO CONSELHORPPS (CONCOD, CODSEQUENCIALUO, UNDCODORGAO, UNDCODIGO, CONDATACRIACAO, "
             "CONINSTRUMENTOCRIACAO, CONDATAPUBLICACAOCRIACAO, CONTIPOINSTRUMENTO, CONTIPOCONSELHO, CONDATAEXTINCAO, "
             "CONINSTRUMENTOEXTINCAO, CONDATAPUBLICACAOEXTINCAO) VALUES (5, 5, '01', '01', '2022-01-10', 'Lei 5', "
             "'2022-01-11', '1', NULL, '2023-05-02', 'Lei 9', '2023-05-03')");
        exec("INSERT INTO CONSELHORPPS (CONCOD, CODSEQUENCIALUO, UNDCODORGAO, UNDCODIGO, CONDATACRIACAO, "
             "CONTIPOCONSELHO) VALUES (6, 6, '02', '01', '2022-02-10', '2')");
    }
};

// Members of committee 1 (staged in April) and of committee 5 (never staged).
class Membros : public Comites {
protected:
    // The base constructor has already run, so the committees and the staged April row exist by
    // now.
    Membros()
    {
        exec("INSERT INTO COMITEINVESTIMENTORPPS (CINCOD, CINSEQUENCIALUO, UNDCODORGAO, UNDCODIGO) "
             "VALUES (5, 5, '01', '01')");
        // There is no WHERE: the one staged row, inserted for committee 3, is turned into
        // committee 1. Committee 3 is therefore no longer staged in the tests of this fixture.
        exec("UPDATE SIM_CI965 SET CI_SEQ_COMITE = '1', CI_DATA_CRIACAO = 20210315");
        // For May 2023 the first row enters and leaves within the month, the second only leaves in
        // it, and the third lies wholly before it. The fourth belongs to a committee of governo 2,
        // and the fifth to committee 5, which has no staged row.
        for (const char *m : {"(1, 10, '2023-05-10', '2023-05-25', 'Port 1', '2023-05-09', '3')",
                              "(1, 11, '2023-01-15', '2023-05-20', 'Port 2', '2023-01-14', '3')",
                              "(1, 10, '2023-02-01', '2023-03-01', 'Port 0', NULL, '3')",
                              "(4, 10, '2023-05-02', NULL, 'Port 4', NULL, '3')",
                              "(5, 11, '2023-05-03', NULL, 'Port 5', NULL, '3')"})
            exec((QByteArray("INSERT INTO PESSOACOMITEINVESTIMENTORPPS (CINCOD, PESCOD, PCIDATAADMISSAO, "
                             "PCIDATASAIDA, PCIINSTRUMENTONOMEACAO, PCIDATANOMEACAO, PCITIPOINSTRUMENTONOMECAO) VALUES ")
                  + m)
                     .constData());
    }
};

// The part of Ana's e-mail expected in both member files. The committee file adds a blank after
// it, 100 characters in all; the council file does not.
const QByteArray email99(99, 'e');

} // namespace

TEST_F(Comites, OneLinePerCommitteeNotStagedBeforeTheFirstManagerMetGivesTheCpf)
{
    // Another governo's committee staged this month is not in this governo's file.
    exec("INSERT INTO SIM_CI965 (CI_SEQ_COMITE, CI_CPF_GESTOR, CI_COMPETENCIA, GOVERNO) "
         "VALUES ('9', '33333333333', '052023', 2)");
    // Collects the values given to the progress bar, so their number and order can be checked as
    // well.
    std::vector<int> barra;
    ctx.mostraProgressoItens = [&](int p) { barra.push_back(p); };
    // Status and step texts go into the same list, which also fixes the order between the two
    // callbacks.
    QStringList etapas;
    ctx.mostraStatus = [&](const QString &s) { etapas << s; };
    ctx.mostraPasso = [&](const QString &s) { etapas << s; };
    CI965Click(ctx, t.db());

    // Committee 2 has no dates: a missing date is written as an unquoted 0 and a missing text as
    // "". The last field is the competence with the year first.
    EXPECT_EQ(arquivo("CI202305.RPP"),
              QByteArray("\"965\",\"027\",\"11111111111\",20210315,\"1\",\"Lei 1/2021\",20210320,\"1\",0,\"\",0,202305\r\n"
                         "\"965\",\"027\",\"11111111111\",0,\"2\",\"Dec 2\",0,\"2\",0,\"\",0,202305\r\n"));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{{"965", "CI202305.RPP", "COMITÊ DE INVESTIMENTOS DO RPPS",
                                                               "B", "23", "2", "", "1"}}));
    EXPECT_EQ(valoresSql("SELECT CI_SEQ_COMITE || '|' || CI_TIPO_DOCUMENTO || '|' || CI_CODIGO_MUNICIPIO || '|' || "
                     "CI_CPF_GESTOR || '|' || TPENVIO || '|' || CI_DATA_REFERENCIA FROM SIM_CI965 "
                     "WHERE CI_COMPETENCIA = '052023' AND GOVERNO = 1 ORDER BY CI_SEQ_COMITE"),
              (QStringList{"1|965|027|11111111111|M|202305", "2|965|027|11111111111|M|202305"}));
    // Committee 3 (staged in April, extinct since) is passed over, so is the
    // second manager's row: the counter moves for the two staged rows only.
    EXPECT_EQ(valoresSql("SELECT COUNT(*) FROM SIM_CI965 WHERE CI_SEQ_COMITE = '3'"), QStringList{"1"});
    // The values match 101 * 100 and 102 * 100, a row counter that starts above 100 with a divisor
    // of 1. They go far beyond 100, so they can't be read as a percentage.
    EXPECT_EQ(barra, (std::vector<int>{10100, 10200}));
    EXPECT_EQ(etapas, (QStringList{"COMITÊ DE INVESTIMENTOS DO RPPS", "19/57"}));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_TRUE(achadosSim().empty());
}

// Without the governo filter committee 4 of unit 02/01 joins the file with its own unit's manager.
// Committee 3 stays out, since its April row still counts. The staged rows get governo 0, while
// the register's governo stays blank.
TEST_F(Comites, TheOlderWindowStagesEveryUnitsCommitteeWithoutGoverno)
{
    janelaAnterior();
    CI965Click(ctx, t.db());
    EXPECT_EQ(arquivo("CI202305.RPP"),
              QByteArray("\"965\",\"027\",\"11111111111\",20210315,\"1\",\"Lei 1/2021\",20210320,\"1\",0,\"\",0,202305\r\n"
                         "\"965\",\"027\",\"11111111111\",0,\"2\",\"Dec 2\",0,\"2\",0,\"\",0,202305\r\n"
                         "\"965\",\"027\",\"33333333333\",20220601,\"4\",\"Lei 4\",20220602,\"1\",0,\"\",0,202305\r\n"));
    EXPECT_EQ(valoresSql("SELECT DISTINCT GOVERNO FROM SIM_CI965 WHERE CI_COMPETENCIA = '052023'"), QStringList{"0"});
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{{"965", "CI202305.RPP", "COMITÊ DE INVESTIMENTOS DO RPPS",
                                                               "B", "23", "3", "", ""}}));
}

TEST_F(Comites, EveryCommitteeStagedBeforeGivesNoFileNoRegisterRowAndStillAStep)
{
    exec("INSERT INTO SIM_CI965 (CI_SEQ_COMITE, CI_COMPETENCIA, GOVERNO) VALUES ('1', '032023', 1)");
    // Staged under governo 3, yet committee 2 is passed over for governo 1 as well: the search for
    // an earlier staging does not depend on the governo. Committee 3 is covered by the
    // constructor's April row.
    exec("INSERT INTO SIM_CI965 (CI_SEQ_COMITE, CI_COMPETENCIA, GOVERNO) VALUES ('2', '032023', 3)");
    CI965Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CI202305.RPP")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Conselhos, ACouncilLineCarriesItsTypeAndExtinctionAndIsStagedOnce)
{
    // Council 5 was never staged, so it gets its line in the very month of its extinction, with
    // the type left as "".
    CN2015Click(ctx, t.db());
    EXPECT_EQ(arquivo("CN202305.RPP"),
              QByteArray("\"968\",\"027\",\"11111111111\",20220110,\"5\",\"Lei 5\",20220111,\"1\",\"\",20230502,"
                         "\"Lei 9\",20230503,202305\r\n"));
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"968", "CN202305.RPP", "CONSELHO DO RPPS", "B", "23", "1", "", "1"}}));

    // June: the council is passed over, even with its extinction changed.
    exec("UPDATE CONSELHORPPS SET CONDATAEXTINCAO = '2023-06-01' WHERE CONCOD = 5");
    // Clears the entry of the May run, so that the empty register checked below speaks of June
    // alone.
    exec("DELETE FROM SIM_ARQUIVOS");
    ctx.Competencia = QStringLiteral("062023");
    CN2015Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CN202306.RPP")));
    EXPECT_TRUE(registrosArquivo().empty());
    // One step for May and one for June, although June produced no file.
    EXPECT_EQ(ctx.PassoSim, 2);

    // The older window, May generated again: the changed extinction, and the
    // other unit's council too, without governo.
    janelaAnterior();
    // The June run above changed the competence, so May is set again before the file is generated
    // anew.
    ctx.Competencia = QStringLiteral("052023");
    // Without its staged row the council counts as new, which lets the changed extinction 20230601
    // reach the line. The publication date of the extinction was not updated and stays 20230503.
    exec("DELETE FROM SIM_CN968");
    CN2015Click(ctx, t.db());
    EXPECT_EQ(arquivo("CN202305.RPP"),
              QByteArray("\"968\",\"027\",\"11111111111\",20220110,\"5\",\"Lei 5\",20220111,\"1\",\"\",20230601,"
                         "\"Lei 9\",20230503,202305\r\n"
                         "\"968\",\"027\",\"33333333333\",20220210,\"6\",\"\",0,\"\",\"2\",0,\"\",0,202305\r\n"));
}

TEST_F(Membros, MembersMovingInTheMonthWithTheStagedCommitteesDataAndAMissingOneFound)
{
    MI2015Click(ctx, t.db());
    // The creation date and the number after it come from the staged committee. The address is one
    // quoted field with commas inside, so its parts can't be counted by commas; Bruno's empty city
    // shows as two commas in a row. Ana's city takes 30 characters including its final blank.
    // E-mail and telephone end in a blank.
    const QByteArray esperado =
        "\"966\",\"027\",\"11111111111\",20210315,\"1\",\"10101010101\",\"Ana\","
        "\"Rua A 10,Centro,CEP12345000,Fortaleza de Nossa Senhora da ,CE\",\""
        + email99 + " \",\"(85)3333-4 \",20230510,20230525,\"Port 1\",20230509,\"3\",0,202305\r\n"
                    "\"966\",\"027\",\"11111111111\",20210315,\"1\",\"11011011011\",\"Bruno\","
                    "\"Rua B,Sul,CEP60000000,,SP\",\"b@x \",\"8599 \",20230115,20230520,\"Port 2\",20230114,\"3\",0,"
                    "202305\r\n";
    EXPECT_EQ(arquivo("MI202305.RPP"), esperado);
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{{"966", "MI202305.RPP",
                                                               "MEMBROS DO COMITÊ DE INVESTIMENTOS DO RPPS", "B", "23",
                                                               "2", "", "1"}}));
    // Committee 5 has no staged row, so its member gives a finding with the committee and the CPF
    // instead of a line. The 103 matches the third member read, with the count starting at 101:
    // two of committee 1, then this one.
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{{"Erro", "966-MI MC INVEST", "MC INVEST",
                                                          ComissaoNaoLocalizadaSim, "5 - 11011011011", "5", 103}}));
    // Four values run together: member type 1, extinction 0, send type M and an e-mail length of
    // 100, which is the 99 characters plus the blank.
    EXPECT_EQ(valoresSql("SELECT MI_TIPO_MEMBRO || MI_DATA_EXTINCAO || TPENVIO || CHAR_LENGTH(MI_EMAIL) FROM SIM_MI966 "
                     "WHERE MI_CPF_MEMBRO = '10101010101'"),
              QStringList{"10M100"});

    // January: the member admitted then gives a line there too.
    exec("DELETE FROM SIM_ERROS");
    // The committee was staged for April 2023 and is still found in a January run, so the look-up
    // does not require a staging from before the competence. Bruno's line already carries his exit
    // of May 20.
    ctx.Competencia = QStringLiteral("012023");
    MI2015Click(ctx, t.db());
    EXPECT_EQ(arquivo("MI202301.RPP"),
              QByteArray("\"966\",\"027\",\"11111111111\",20210315,\"1\",\"11011011011\",\"Bruno\","
                         "\"Rua B,Sul,CEP60000000,,SP\",\"b@x \",\"8599 \",20230115,20230520,\"Port 2\",20230114,\"3\","
                         "0,202301\r\n"));
}

TEST_F(Membros, TheOlderWindowReadsEveryUnitsMembers)
{
    janelaAnterior();
    MI2015Click(ctx, t.db());
    // Still two lines, both of committee 1: the wider window adds a member to the reading but only
    // a finding to the result.
    EXPECT_EQ(arquivo("MI202305.RPP").count('\n'), 2);
    // Committee 4's member is read now; committee 4 was never staged.
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{
                             {"Erro", "966-MI MC INVEST", "MC INVEST", ComissaoNaoLocalizadaSim, "4 - 10101010101", "4",
                              103},
                             {"Erro", "966-MI MC INVEST", "MC INVEST", ComissaoNaoLocalizadaSim, "5 - 11011011011", "5",
                              104}}));
}

// Council 5 is staged by hand and council 6 is not, so the second one can only produce a finding.
// That finding appears once the older window reads every unit.
TEST_F(Conselhos, CouncilMembersCutTheEmailWithoutABlankAndCarryTheirRepresentation)
{
    exec("INSERT INTO SIM_CN968 (CN_SEQ_COMITE, CN_CPF_GESTOR, CN_DATA_CRIACAO, CN_COMPETENCIA, GOVERNO) "
         "VALUES ('5', '11111111111', 20220110, '012023', 1)");
    for (const char *m : {"(5, 10, '2023-05-10', '2023-05-25', '2')", "(6, 11, '2023-05-03', NULL, '1')"})
        exec((QByteArray("INSERT INTO PESSOACONSELHORPPS (CONCOD, PESCOD, PCSDATAADMISSAO, PCSDATASAIDA, "
                         "PCSREPRESENTATIVIDADE) VALUES ")
              + m)
                 .constData());
    ME2015Click(ctx, t.db());
    // The representation "2" stands between the CPF and the name. Unlike the committee members'
    // file, neither the e-mail nor the telephone gets a blank at the end.
    EXPECT_EQ(arquivo("ME202305.RPP"),
              "\"969\",\"027\",\"11111111111\",20220110,\"5\",\"10101010101\",\"2\",\"Ana\","
              "\"Rua A 10,Centro,CEP12345000,Fortaleza de Nossa Senhora da ,CE\",\""
                  + email99 + "\",\"(85)3333-4\",20230510,20230525,202305\r\n");
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                               {"969", "ME202305.RPP", "MEMBROS DO CONSELHO DO RPPS", "B", "23", "1", "", "1"}}));
    // Council 6 belongs to governo 2: its member is not read per governo.
    EXPECT_TRUE(achadosSim().empty());

    janelaAnterior();
    // Removes the member staged by the first run, since the same month is generated a second time.
    exec("DELETE FROM SIM_ME969");
    ME2015Click(ctx, t.db());
    // The 102 is the second member read, after the one of council 5. The first run left no
    // finding, so this one belongs to the second run.
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{{"Erro", "969-M DO CONSELHO", "M. CONSELHO",
                                                          ComissaoNaoLocalizadaSim, "6 - 11011011011", "6", 102}}));
}

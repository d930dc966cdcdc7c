/*
 * Runs the consortium's contract, party and allotment writers on a few rows and compares the
 * files, staged rows and findings they leave. A document is first staged in a SIM_ table under the
 * competence, and the month's staged rows then become the lines of an .LCO file. What an earlier
 * competence staged is not sent again, so a test that moves ctx.Competencia forward sees just the
 * new documents. The party rows depend on staged contracts, so COCONSClick has to run before
 * CTCONSClick. The expected texts are derived from the fixture constructors' rows and change with
 * them.
 */
#include "sim/blocks/consorcio/ContratosConsorcioSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "ConsorcioTeste.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// The consortium's contracts: 57 "012/2023" (manager 70, works 12 never
// staged) with its base contract signed in March, addendum 1 ("2") in May,
// addendum 3 in 2022 and addendum 4 in June; 58 "020/2023" (type 3, no manager,
// works 7) with its base contract and addendum 2 ("3") in May. The managers'
// history: the latest of any unit signs.
class ContratosConsorcio : public ConsorcioTeste {
protected:
    ContratosConsorcio()
    {
        // The fallback for a party without a postal code: Maria has an empty PESCEP and goes out
        // with 60100000 in the postal code field, while her address text keeps a bare "CEP".
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        // The older manager, who must not appear in any file. The row below belongs to another
        // unit but starts later, 20230101 against 20220101, so its CPF is the one that signs.
        exec("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CPF, GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) "
             "VALUES (1, '11111111111', 20220101, '012022')");
        exec("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CPF, GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) "
             "VALUES (2, '52998224725', 20230101, '012023')");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 1, 'Iracema')");
        // The contracts' own manager, a different person from the one who signs the file. This CPF
        // appears in the addendum lines of contract 57, next to the original contract's number and
        // date.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (70, 'Gestor', '11144477735')");
        // A company (type 1), identified by its CNPJ. Its phone has 9 characters and is filled
        // with zeros on the left to 11, giving 003333-4444.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (80, 1, 'Firma', '80808080000180', 'Rua A', 'Centro', '60000000', '1', 'CE', "
             "'3333-4444')");
        // A person (type 2), identified by the CPF, with the blanks that call for the entity's
        // values: no postal code and no phone. City '0' matches no CIDADE row, so the city goes
        // out empty, but it is not NULL and does not stop the run.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (81, 2, 'Maria', '81818181818', 'Rua B', 'Bairro', '', '0', 'CE', '')");
        exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRTIPO, CTRGESTOR, CTROBRA, CTRPESSOA) "
             "VALUES (57, '012/2023', '2023-03-02', 1, 70, 12, 80)");
        // The NULL manager causes the one finding of an otherwise good run: addendum 582 needs the
        // contract manager's CPF and has none. Type 3 goes out as "O", where type 1 gives "E".
        exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRTIPO, CTRGESTOR, CTROBRA, CTRPESSOA) "
             "VALUES (58, '020/2023', '2023-05-05', 3, NULL, 7, 81)");
        // ADCADITIVO 0 marks the base contract, and the other values number the addenda. The
        // modalities '1', '2' and '3' go out as "OR", "AA" and "AR". The joined QByteArray is a
        // temporary that lives until the end of the statement, so the pointer from constData() is
        // valid during the call.
        for (const char *a : {"(1, 57, 0, '1', '2023-03-02', 'Base 57', 1000)", "(2, 57, 1, '2', '2023-05-20', 'Aditivo 57', 10)",
                              "(5, 57, 3, '2', '2022-05-10', 'Ano anterior', 10)", "(6, 57, 4, '2', '2023-06-01', 'Junho', 10)",
                              "(3, 58, 0, '1', '2023-05-05', 'Base 58', 500)", "(4, 58, 2, '3', '2023-05-25', 'Aditivo 58', 10)"})
            exec((QByteArray("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, "
                             "ADCOBJETO, ADCVALOR) VALUES ")
                  + a)
                     .constData());
        // Matches works 7 of contract 58 by its number filled to four digits. From here come the
        // start, type and end in that contract's lines. Works 12 has no such row, so contract 57
        // shows "0012" with zero dates and an empty type.
        exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_DATA_FIM, OS_TIPO, OS_COMPETENCIA) "
             "VALUES ('0007', 20230101, 20231231, '2', '012023')");
    }

    // Gives each finding as one string, in line order. The columns that may be NULL are wrapped in
    // COALESCE because in SQL a single NULL operand makes the whole concatenation NULL.
    QStringList achados()
    {
        return valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || COALESCE(CAMPO, '') || '|' "
                          "|| ERRO || '|' || COALESCE(OCORRENCIA1, '') || '|' || COALESCE(OCORRENCIA2, '') || '|' || "
                          "LINHA FROM SIM_ERROS ORDER BY LINHA, ERRO");
    }

    // Hides the base fixture's member of the same name, so prompt.texts() in these tests reads
    // this one.
    ScriptedPrompt prompt;
};

// The May 2023 file, contract by contract and not by date: 20230520 comes before 20230505. A base
// contract goes out under its own number. An addendum is numbered by the contract's code followed
// by its own number, filled with zeros to 15 digits: contract 57 with addendum 1 gives
// 000000000000571. The addenda show the value 0.00 although 10 is stored for them.
const QByteArray co = "\"511\",\"12345678000199\",\"52998224725\",\"012/2023\",20230302,\"E\",\"OR\",\"\",\"\",0,0,0,"
                      "\"Base 57\",1000.00,0,\"\",\"0012\",0,202305\r\n"
                      "\"511\",\"12345678000199\",\"52998224725\",\"000000000000571\",20230520,\"E\",\"AA\","
                      "\"11144477735\",\"012/2023\",20230302,0,0,\"Aditivo 57\",0.00,0,\"\",\"0012\",0,202305\r\n"
                      "\"511\",\"12345678000199\",\"52998224725\",\"020/2023\",20230505,\"O\",\"OR\",\"\",\"\",0,0,0,"
                      "\"Base 58\",500.00,20230101,\"2\",\"0007\",20231231,202305\r\n"
                      "\"511\",\"12345678000199\",\"52998224725\",\"000000000000582\",20230525,\"O\",\"AR\",\"\","
                      "\"020/2023\",20230505,0,0,\"Aditivo 58\",0.00,20230101,\"2\",\"0007\",20231231,202305\r\n";

} // namespace

// The addendum of 2022 is left out because the period starts in January of the competence's year,
// and the one of June because it ends with the competence's month. That leaves two base contracts
// and two addenda.
TEST_F(ContratosConsorcio, TheYearsDocumentsUpToTheMonthEachSentOnce)
{
    // Set to 0 so that the 1 expected after the run shows that the writer itself moved the step
    // on.
    ctx.PassoSim = 0;
    COCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CO202305.LCO"), co);
    // The "4" is the number of lines written to the file; the other writers' records follow the
    // same rule.
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"511", "CO202305.LCO", "CONTRATOS", "B", "23", "4", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    // The addendum without the contract's manager, numbered by line.
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Erro|Adt. Contratos|Con. Original|CPF do Gestor|CPF Inválido||"
                                                    "020/2023|4")});
    // The dash stands for a NULL GOVERNO: the rows are staged without one. DISTINCT giving a
    // single result shows that all four agree.
    EXPECT_EQ(valoresSql("SELECT DISTINCT COALESCE(GOVERNO, '-') || '/' || TPENVIO || '/' || CO_COMPETENCIA FROM SIM_CO511"),
              QStringList{"-/M/052023"});

    // June: only the June addendum is new.
    ctx.Competencia = QStringLiteral("062023");
    // Nothing is deleted between the two runs. The four documents staged under 052023 are still in
    // the table, and that is what keeps them out of the June file.
    COCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CO202306.LCO"),
              QByteArray("\"511\",\"12345678000199\",\"52998224725\",\"000000000000574\",20230601,\"E\",\"AA\","
                         "\"11144477735\",\"012/2023\",20230302,0,0,\"Junho\",0.00,0,\"\",\"0012\",0,202306\r\n"));
}

// Covers the change of layout between two competences. In December 2018 the line has one empty
// text field after "OR", and from January 2019 it has two, the second for the CPF of the original
// contract's manager.
TEST_F(ContratosConsorcio, TheContractManagerColumnAndFieldFrom2019)
{
    // Signed in 2018 and amended in 2019, so the January line has to take the number and date of
    // its original contract, A-18 and 20181210, from outside the competence's own year.
    exec("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRTIPO, CTRGESTOR) VALUES (59, 'A-18', '2018-12-10', 1, 70)");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, ADCOBJETO, ADCVALOR) "
         "VALUES (7, 59, 0, '1', '2018-12-10', 'Base', 1)");
    exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, ADCOBJETO, ADCVALOR) "
         "VALUES (8, 59, 1, '2', '2019-01-15', 'Aditivo', 1)");
    janelaAnterior(5);
    ctx.Competencia = QStringLiteral("122018");
    COCONSClick(ctx, t.db());
    // The CPF is again that of the manager whose term starts in 2023: the latest one signs even a
    // file for 2018.
    EXPECT_EQ(arquivo("CO201812.LCO"), QByteArray("\"511\",\"12345678000199\",\"52998224725\",\"A-18\",20181210,\"E\","
                                                  "\"OR\",\"\",0,0,0,\"Base\",1.00,0,\"\",\"\",0,201812\r\n"));
    ctx.Competencia = QStringLiteral("012019");
    COCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CO201901.LCO"),
              QByteArray("\"511\",\"12345678000199\",\"52998224725\",\"000000000000591\",20190115,\"E\",\"AA\","
                         "\"11144477735\",\"A-18\",20181210,0,0,\"Aditivo\",0.00,0,\"\",\"\",0,201901\r\n"));
    // In the 2018 row the manager's column stays NULL and is not filled with an empty string,
    // hence the dash.
    EXPECT_EQ(valoresSql("SELECT CO_COMPETENCIA || '/' || COALESCE(CO_CPF_GESTRO_ORIG, '-') FROM SIM_CO511 ORDER BY 1"),
              (QStringList{"012019/11144477735", "122018/-"}));
    EXPECT_EQ(registros()[0].governo, QString());
}

TEST_F(ContratosConsorcio, AnInvalidCpfIsLoggedByLineAndTheLineStillWritten)
{
    // Differs from the good CPF in the last digit only. The check digits of 529982247 are 25, so
    // 26 fails the check while the length still fits the column.
    exec("UPDATE SIM_GE101 SET GE_CPF = '52998224726' WHERE GE_CODIGO_UNI_GESTORA = 2");
    COCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CO202305.LCO").count("\r\n"), 4);
    EXPECT_EQ(valoresSql("SELECT TABELA || '|' || RELACAO || '|' || CAMPO || '|' || ERRO || '|' || COALESCE(OCORRENCIA1, "
                         "'') || '|' || OCORRENCIA2 || '|' || LINHA FROM SIM_ERROS ORDER BY LINHA, TABELA"),
              (QStringList{"511 Contratos|Gestor|CPF do Gestor|CPF Inválido|52998224726|012/2023|1",
                           "511 Contratos|Gestor|CPF do Gestor|CPF Inválido|52998224726|000000000000571|2",
                           "511 Contratos|Gestor|CPF do Gestor|CPF Inválido|52998224726|020/2023|3",
                           "511 Contratos|Gestor|CPF do Gestor|CPF Inválido|52998224726|000000000000582|4",
                           "Adt. Contratos|Con. Original|CPF do Gestor|CPF Inválido||020/2023|4"}));
}

TEST_F(ContratosConsorcio, ARefusedDocumentIsLoggedWithItsNumber)
{
    // A manager's CPF with separators does not fit the table.
    exec("UPDATE SIM_GE101 SET GE_CPF = '529.982.247-25' WHERE GE_CODIGO_UNI_GESTORA = 2");
    COCONSClick(ctx, t.db());
    const QString texto =
        QStringLiteral("Erro|511-Contratos|Contratos||Erro no Contrato verifique o tamanho do numero do contrato|");
    // Findings raised while staging are numbered from 101, that is 100 plus the document's
    // position, which keeps them apart from findings on file lines, numbered from 1. One refused
    // document does not stop the rest: all four are tried and logged.
    EXPECT_EQ(achados(), (QStringList{texto + QStringLiteral("012/2023|012/2023|101"),
                                      texto + QStringLiteral("000000000000571|000000000000571|102"),
                                      texto + QStringLiteral("020/2023|020/2023|103"),
                                      texto + QStringLiteral("000000000000582|000000000000582|104")}));
    // With nothing staged there is no file to register.
    EXPECT_TRUE(registros().empty());
}

TEST_F(ContratosConsorcio, PartiesOfTheStagedDocuments)
{
    COCONSClick(ctx, t.db());
    // Takes one contract out of staging while its source rows remain, so the party writer still
    // reads the document and only its insert fails.
    exec("DELETE FROM SIM_CO511 WHERE CO_NUM_CONTRATO = '000000000000571'");
    // Clears the contract run's finding about the missing manager, so that the comparison below
    // holds the party run's alone.
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    // COCONSClick has already moved the step to 1, so without this reset the check at the end
    // would prove nothing.
    ctx.PassoSim = 0;
    CTCONSClick(ctx, t.db());
    const QByteArray firma = "\"1\",\"80808080000180\",\"Firma\",\"Rua A,Centro,CEP60000000,Iracema,CE\",\"003333-4444\","
                             "\"60000000\",\"Iracema\",\"CE\",202305\r\n";
    const QByteArray maria = "\"2\",\"81818181818\",\"Maria\",\"Rua B,Bairro,CEP,,CE\",\"08534561234\",\"60100000\",\"\","
                             "\"CE\",202305\r\n";
    EXPECT_EQ(arquivo("CT202305.LCO"),
              "\"513\",\"12345678000199\",\"52998224725\",\"012/2023\",20230302," + firma
                  + "\"513\",\"12345678000199\",\"52998224725\",\"020/2023\",20230505," + maria
                  + "\"513\",\"12345678000199\",\"52998224725\",\"000000000000582\",20230525," + maria);
    // The document whose contract is not staged is refused by the table.
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Erro|513-Contratados|Contratos||Registro não localizado na Tabela "
                                                    "Contratos|000000000000571|000000000000571|102")});
    // Index 1, because the contract file was registered first.
    EXPECT_EQ(registros()[1], (RegistroArquivo{"513", "CT202305.LCO", "CONTRATADOS", "B", "23", "3", "", "1"}));
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(ContratosConsorcio, APartyWithoutCityStopsTheRun)
{
    COCONSClick(ctx, t.db());
    // NULL is the case that stops the run; the '0' set by the fixture passes and just leaves the
    // city empty.
    exec("UPDATE PESSOA SET PESCIDADE = NULL WHERE PESCOD = 81");
    ctx.PassoSim = 0;
    EXPECT_THROW(CTCONSClick(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{"Reveja o campo cidade do credor: 81"});
    EXPECT_FALSE(existe(QStringLiteral("CT202305.LCO")));
    // The two documents of contract 57 come before Maria's. Their rows stay staged although the
    // run is aborted, but no file is written and the step does not move.
    EXPECT_EQ(linhasDe("SIM_CT513"), 2);
    EXPECT_EQ(ctx.PassoSim, 0);
    // The older window's twin alike.
    janelaAnterior(5);
    EXPECT_THROW(CTCONSClick(ctx, t.db()), SilentAbort);
    // The texts add up over both runs, so 2 means that the second run asked once more.
    EXPECT_EQ(prompt.texts().size(), 2);
    EXPECT_FALSE(existe(QStringLiteral("CT202305.LCO")));
}

// Each month runs the contracts before the parties, because a party row needs its contract staged.
TEST_F(ContratosConsorcio, JuneReadsTheSignaturesFromJanuaryAndSendsTheNewOne)
{
    COCONSClick(ctx, t.db());
    CTCONSClick(ctx, t.db());
    ctx.Competencia = QStringLiteral("062023");
    COCONSClick(ctx, t.db());
    CTCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("CT202306.LCO"),
              QByteArray("\"513\",\"12345678000199\",\"52998224725\",\"000000000000574\",20230601,\"1\",\"80808080000180\","
                         "\"Firma\",\"Rua A,Centro,CEP60000000,Iracema,CE\",\"003333-4444\",\"60000000\",\"Iracema\",\"CE\","
                         "202306\r\n"));
    // Four parties under May and one under June: the June run adds its own row and leaves May's as
    // they were.
    EXPECT_EQ(valoresSql("SELECT CT_COMPETENCIA || '/' || COUNT(*) FROM SIM_CT513 GROUP BY CT_COMPETENCIA ORDER BY 1"),
              (QStringList{"052023/4", "062023/1"}));
}

// --- DL 507 ------------------------------------------------------------------

namespace {

// Tenders of 2023: 001 (January), 002 (March; a link without source and one
// of a group-3 source, refused by its tender), 004 (March, not sent), 005
// (May); 003 of March 2022.
class DotacoesConsorcio : public ConsorcioTeste {
protected:
    DotacoesConsorcio()
    {
        // March, so that a tender of January falls inside the period and one of May outside it.
        ctx.Competencia = QStringLiteral("032023");
        // The fourth value, LICDATAAUTUACAO, is the date shown in the file, while LICDATA decides
        // whether the tender falls in the period. Tender 001 has LICDATA 2023-01-10 and goes out
        // with 20230102. A last value of 2 keeps tender 004 out although its date fits.
        for (const char *l : {"(1, '001/2023', '2023-01-10', '2023-01-02', 1)", "(2, '002/2023', '2023-03-05', '2023-03-01', 1)",
                              "(3, '003/2022', '2022-03-01', '2022-02-01', 1)", "(4, '004/2023', '2023-03-06', '2023-03-02', 2)",
                              "(5, '005/2023', '2023-05-01', '2023-04-20', 1)"})
            exec((QByteArray("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICPARTICIPASIM) VALUES ")
                  + l)
                     .constData());
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
             "VALUES (10, '02', '01', '12', '361', '0001', '2', '001', '0000', '33903000')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
             "VALUES (11, '02', '01', '12', '365', '0002', '1', '002', '0000', '44905200')");
        // The source code is split after its first digit: '1500000001' gives group "1" and
        // specification "500000001". The tenders that must stay out have valid links too, so it is
        // the tender, not the link, that excludes them.
        for (const char *v : {"(1, 10, 100, '1500000001')", "(2, 10, 200, NULL)", "(2, 11, 300, '3500000002')",
                              "(3, 10, 1, '1500000001')", "(4, 10, 1, '1500000001')", "(5, 10, 1, '1500000001')"})
            exec((QByteArray("INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO, LIDVALOR, LIDFONTERECURSO) VALUES ")
                  + v)
                     .constData());
        // Makes the table refuse one particular link by pointing it to tender -1, which does not
        // exist. The other link of 002/2023 uses allotment 10 and is stored. SET TERM is needed
        // because the trigger's body contains semicolons itself.
        t.db().runScript(QStringLiteral("SET TERM ^ ;\n"
                                        "CREATE TRIGGER RECUSA_002 FOR SIM_DL507 BEFORE INSERT AS BEGIN\n"
                                        "  IF (NEW.DL_NUMERO = '002/2023' AND NEW.DL_DOTACAO = 11) THEN NEW.DL_LICITACAO = -1;\n"
                                        "END^\n"
                                        "SET TERM ; ^\n"));
    }

    // Two findings can share a line number, as the two on 103 do, so the order goes on to the
    // error and the first occurrence to keep the result stable.
    QStringList achados()
    {
        return valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || COALESCE(OCORRENCIA1, '') || "
                          "'|' || COALESCE(OCORRENCIA2, '') || '|' || ERRO || '|' || LINHA FROM SIM_ERROS "
                          "ORDER BY LINHA, ERRO, OCORRENCIA1");
    }
};

// The classification fields of allotment 10, shared by both expected lines.
const QByteArray linha10 = "\"02\",\"01\",\"12\",\"361\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\"";

} // namespace

TEST_F(DotacoesConsorcio, TheYearsTendersUpToTheMonthWithTheSourceCode)
{
    ctx.PassoSim = 0;
    DLCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("DL202303.LCO"),
              "\"507\",\"12345678000199\",20230102,\"001/2023\",202300," + linha10 + ",\"1\",\"500000001\",100.00,202303\r\n"
              "\"507\",\"12345678000199\",20230301,\"002/2023\",202300," + linha10 + ",\"\",\"\",200.00,202303\r\n");
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{
                               {"507", "DL202303.LCO", "DOATAÇÕES UTILIZADAS EM LICITAÇÕES", "B", "23", "2", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    // No source: two findings and the row stored; group 3: one; the tender's refusal a warning.
    EXPECT_EQ(achados(),
              (QStringList{"Erro|507-Dotação Licitaçã|Fonte||002/2023|Grupo de Fonte Inválida|102",
                           "Erro|507-Dotação Licitaçã|Fonte||002/2023|Grupo de Fonte Inválida|102",
                           "Erro|507-Dotação Licitaçã|Fonte|3|002/2023|Grupo de Fonte Inválida|103",
                           "Aviso|507-Dotações Licitad|Licitação|002/2023|002/2023|Registro não localizado na Tabela de "
                           "Licitação|103"}));

    // April: the links staged in March are neither staged nor checked again.
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    // The refused link was never staged, so April tries it and logs it again. It keeps the number
    // 103: the links skipped as already staged still count.
    ctx.Competencia = QStringLiteral("042023");
    DLCONSClick(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("DL202304.LCO")));
    EXPECT_EQ(achados(),
              (QStringList{"Erro|507-Dotação Licitaçã|Fonte|3|002/2023|Grupo de Fonte Inválida|103",
                           "Aviso|507-Dotações Licitad|Licitação|002/2023|002/2023|Registro não localizado na Tabela de "
                           "Licitação|103"}));
    EXPECT_EQ(valoresSql("SELECT DL_NUMERO || '/' || DL_COMPETENCIA || '/' || TPENVIO FROM SIM_DL507 ORDER BY DL_NUMERO"),
              (QStringList{"001/2023/032023/M", "002/2023/032023/M"}));
}

TEST_F(DotacoesConsorcio, UpTo2018TheRegistrysSource)
{
    ctx.Competencia = QStringLiteral("032018");
    // Moves the tenders five years back, 2023-03-05 becoming 2018-03-05, so that they fall in the
    // 2018 period. Their numbers still say 2023.
    exec("UPDATE LICITACAO SET LICDATA = DATEADD(-5 YEAR TO LICDATA)");
    // For 2018 the group and specification come from this row, "2" and "123", and not from the
    // digits of the code.
    exec("INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1500000001', '2', '123')");
    DLCONSClick(ctx, t.db());
    // The link without a source is stored with both fields blank, as in 2023.
    EXPECT_EQ(valoresSql("SELECT DL_NUMERO || '/' || COALESCE(DL_GRUPO_FONTE, '') || '/' || COALESCE(DL_ESPECIFICA_FONTE, '') "
                     "FROM SIM_DL507 ORDER BY DL_NUMERO"),
              (QStringList{"001/2023/2/123", "002/2023//"}));
    // The specification of 3 digits is logged too.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO = 'Grupo de Fonte Inválida' AND OCORRENCIA1 = '123'"), 1);
}

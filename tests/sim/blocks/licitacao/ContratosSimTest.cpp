/*
 * Runs the SIM writers for contracts (record 511) and for their contracted parties (record 513)
 * over one shared fixture and compares file bytes, findings and registrations with literals. A
 * writer reads the documents of ctx.Competencia, stages them in SIM_CO511 or SIM_CT513, logs
 * findings in SIM_ERROS, then writes and registers the file and advances ctx.PassoSim. The party
 * writers rely on rows staged by the contract writers, so their tests click the CO writer first.
 * Tests adjust ctx before a click, and a later click in the same test sees what an earlier one
 * staged.
 */
#include "sim/blocks/licitacao/ContratosSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// Contracts of May 2023, governo 1:
//  57 "012/2023" (organ 02, unit 01, works 12 never staged): its base contract
//     and addendum 1 ("2") signed in May, addendum 3 in June;
//  58 "020/2023" (type 3, organ 03 without manager, no contract manager,
//     works 7): its base contract signed in April but sent in May, addendum 2 ("3");
//  59 a partnership instrument (type 4), 60 of an unregistered unit, 61 of a
//     unit of governo 2, each with its base contract signed in May.
class Contratos : public LicitacaoTeste {
protected:
    // The expected bytes, LINHA numbers and counts follow from all these rows together, so a new
    // document of May shifts them. In the 2010 run the documents 57-0, 57-1, 58-2, 59, 60 and 61
    // take 101 to 106, which is why the finding about X-1 carries 105.
    Contratos()
    {
        // Fallbacks for a party without a usable phone or postal code. Party 81 has the phone ' -
        // ' and an empty PESCEP, so its line in the later CT layout shows these two values.
        ctx.FoneEntidadeSim = QStringLiteral("08533334444");
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        // UNDSIMINDIVIDUAL, the last value, is the governo of the unit: 04 belongs to governo 2,
        // which drops contract 61 from a run for governo 1. The QByteArray joined for a row is a
        // temporary that lives until exec returns, so constData() stays valid during the call.
        for (const char *u : {"('02', '01', '0201', 'Secretaria de Educação', 1)", "('03', '01', '0301', 'Obras', 1)",
                              "('04', '01', '0401', 'Câmara', 2)"})
            exec((QByteArray("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, "
                             "UNDSIMINDIVIDUAL) VALUES ")
                  + u)
                     .constData());
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (5, 6, "
             "'Fortaleza de Nossa Senhora da Assunção do Ceará')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (70, 'Gestor', '70707070707')");
        // A party of type 1 is identified by PESCNPJ even though PESCPF is filled too. Its name,
        // phone and five-digit postal code have lengths that show how each field is cut or padded.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, "
             "PESCIDADE, PESUF, PESTELEFONE) VALUES (80, 1, "
             "'Construtora Nordeste de Obras e Servicos de Engenharia Civil e Reformas', '80808080000180', "
             "'00000000000', 'Rua A', 'Centro', '60000', '5', 'CE', '3333-4444')");
        // Type 2 is the reverse: PESCPF is sent and PESCNPJ ignored. City 0 has no row in CIDADE;
        // that gives an empty city name and no message, unlike a NULL city in the later writers.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, "
             "PESCIDADE, PESUF, PESTELEFONE) VALUES (81, 2, 'Maria', '81818181818', '8', 'Rua B', 'Bairro', '', "
             "'0', 'CE', ' - ')");
        // CTRTIPO 3 becomes "O" in the file, the other types used here "E". CTRGESTOR is the
        // contract's own manager, distinct from the unit's manager in SIM_GE101; contract 58 lacks
        // both, so it triggers both checks.
        for (const char *c : {"(57, '012/2023', '2023-05-02', '02', '01', 1, 70, 12, 80)",
                              "(58, '020/2023', '2023-04-10', '03', '01', 3, NULL, 7, 81)",
                              "(59, 'P-1', '2023-05-03', '02', '01', 4, NULL, NULL, 80)",
                              "(60, 'X-1', '2023-05-04', '09', '09', 1, NULL, NULL, 80)",
                              "(61, 'G-2', '2023-05-05', '04', '01', 1, NULL, NULL, 80)"})
            exec((QByteArray("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, "
                             "CTRGESTOR, CTROBRA, CTRPESSOA) VALUES ")
                  + c)
                     .constData());
        // ADCMODALIDADE 1, 2 and 3 come out as OR, AA and AR. ADCDATASIM, where filled, lets the
        // later writers take a document signed in another month: the base contract of 58 is dated
        // 2023-04-10 and still counts for May. The spaces and quotes in ADCOBJETO exercise the
        // cleaning of the text, and NULL periods are sent as 0.
        for (const char *a :
             {"(1, 57, 0, '1', '2023-05-02', NULL, '2023-05-02', '2023-12-31', '  Reforma da escola  ', 25000)",
              "(2, 57, 1, '2', '2023-05-20', NULL, '2023-06-01', '2024-06-30', 'Prazo', 1000)",
              "(8, 57, 3, '2', '2023-06-10', NULL, '2023-06-10', '2024-12-31', 'Junho', 0)",
              "(3, 58, 0, '1', '2023-04-10', '2023-05-05', '2023-04-10', '2023-10-10', 'Obra \"nova\"', 5000)",
              "(4, 58, 2, '3', '2023-05-25', NULL, '2023-06-01', '2023-12-31', 'Aditivo de valor', 2000)",
              "(5, 59, 0, '1', '2023-05-03', NULL, NULL, NULL, 'Parceria', 100)",
              "(6, 60, 0, '1', '2023-05-04', NULL, NULL, NULL, 'Sem unidade', 10)",
              "(7, 61, 0, '1', '2023-05-05', NULL, NULL, NULL, 'Outro governo', 20)"})
            exec((QByteArray("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, "
                             "ADCASSINATURA, ADCDATASIM, ADCINICIO, ADCFINAL, ADCOBJETO, ADCVALOR) VALUES ")
                  + a)
                     .constData());
        // Managers of organ 02: of unit 01 the latest from 2023; of unit 09 one later still.
        for (const char *g : {"(1, '02', '01', '11111111111', 20210101, '012021')",
                              "(1, '02', '01', '22222222222', 20230101, '012023')",
                              "(2, '02', '09', '33333333333', 20230301, '032023')"})
            exec((QByteArray("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, GE_CPF, "
                             "GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) VALUES ")
                  + g)
                     .constData());
        // Works 7 is the only one staged, so contract 58 gets the type and both dates of this row.
        // Contract 57 still sends its works number as 0012, but with zero dates and an empty type.
        exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_DATA_FIM, OS_TIPO, OS_COMPETENCIA) "
             "VALUES ('0007', 20230101, 20231231, '2', '012023')");
    }

    // The findings in full, CAMPO included.
    QStringList achados()
    {
        // In SQL one NULL operand makes the whole concatenation NULL, so the columns that may be
        // empty go through COALESCE. Ordering by LINHA and then ERRO fixes the sequence when one
        // document has two findings, as 58-2 does.
        return valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || COALESCE(CAMPO, '') || '|' "
                          "|| ERRO || '|' || COALESCE(OCORRENCIA1, '') || '|' || COALESCE(OCORRENCIA2, '') || '|' || "
                          "LINHA FROM SIM_ERROS ORDER BY LINHA, ERRO");
    }

    // Collects the messages shown during a test; an empty texts() means that the writer showed
    // none.
    ScriptedPrompt prompt;
};

// Lines of contract 57 in the per-governo layout of 19 fields. The addendum's number joins
// contract code and addendum number and is zero-filled to 15 characters: 57 and 1 give
// 000000000000571. It repeats the number and date of the original, and its value is 0.00 although
// ADCVALOR is 1000.
const QByteArray co57 = "\"511\",\"027\",\"22222222222\",\"012/2023\",20230502,\"E\",\"OR\",\"\",\"\",0,20230502,20231231,"
                        "\"Reforma da escola\",25000.00,0,\"\",\"0012\",0,202305\r\n"
                        "\"511\",\"027\",\"22222222222\",\"000000000000571\",20230520,\"E\",\"AA\",\"70707070707\","
                        "\"012/2023\",20230502,20230601,20240630,\"Prazo\",0.00,0,\"\",\"0012\",0,202305\r\n";
// The third field is empty because organ 03 has no manager; the empty field before the original's
// number is the missing manager of the contract itself. The works block reads start, type, number,
// end: 20230101, 2, 0007, 20231231.
const QByteArray co58 = "\"511\",\"027\",\"\",\"020/2023\",20230410,\"O\",\"OR\",\"\",\"\",0,20230410,20231010,"
                        "\"Obra nova\",5000.00,20230101,\"2\",\"0007\",20231231,202305\r\n"
                        "\"511\",\"027\",\"\",\"000000000000582\",20230525,\"O\",\"AR\",\"\",\"020/2023\",20230410,"
                        "20230601,20231231,\"Aditivo de valor\",0.00,20230101,\"2\",\"0007\",20231231,202305\r\n";

} // namespace

TEST_F(Contratos, PerGovernoDocumentsOfTheMonthWithTheirOriginalsWorksAndManagers)
{
    ctx.PassoSim = 0;
    CO2011Click(ctx, t.db());
    EXPECT_EQ(arquivo("CO202305.LCO"), co57 + co58);
    // The sixth value is the number of lines written and the last one the governo, which is empty
    // when PorGoverno is off.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"511", "CO202305.LCO", "CONTRATOS", "L", "8", "4", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    // Counted from 0: the findings of the third and fourth documents.
    const QString uo = QStringLiteral(" - U.O.0301-Obras|020/2023|");
    // A missing manager does not hold a document back, since both documents of 58 are in the file.
    // The contract's own manager is asked for on the addendum but not on the base contract, hence
    // one finding with LINHA 3 and two with LINHA 4. The parentheses around the list keep its
    // commas from splitting the macro's arguments.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Erro|511-Contratos|Contratos|Gestor|Gestor não encontrado para a UO deste "
                                          "contrato ou data de gestão fora da vigência do Contrato|58-0") + uo + u'3',
                           QStringLiteral("Erro|511-Aditivo|Contrato Original|CPF Gestor|Falta imformar o gestor "
                                          "responsável pelo Contrato Original|58-2") + uo + u'4',
                           QStringLiteral("Erro|511-Contratos|Contratos|Gestor|Gestor não encontrado para a UO deste "
                                          "contrato ou data de gestão fora da vigência do Contrato|58-2") + uo + u'4'}));
    // The object is stored as cleaned, not trimmed; every row with its governo and send type.
    EXPECT_EQ(coluna("SELECT CO_NUM_CONTRATO || '/' || CO_DATA_CONTRATO || '/[' || CO_OBJETO || ']/' || TPENVIO || '/' "
                     "|| GOVERNO || '/' || CO_COMPETENCIA || '/' || COALESCE(CO_CPF_GESTRO_ORIG, '-') FROM SIM_CO511 "
                     "ORDER BY CO_DATA_CONTRATO"),
              (QStringList{"020/2023/20230410/[Obra nova]/M/1/052023/-", "012/2023/20230502/[  Reforma da escola  ]/M/1/052023/-",
                           "000000000000571/20230520/[Prazo]/M/1/052023/70707070707",
                           "000000000000582/20230525/[Aditivo de valor]/M/1/052023/-"}));
}

TEST_F(Contratos, TheSimDateSendsADocumentInBothMonths)
{
    ctx.Competencia = QStringLiteral("042023");
    CO2011Click(ctx, t.db());
    // Contract 57 is signed in May, so April holds just the base contract of 58, taken by its
    // signature date.
    EXPECT_EQ(coluna("SELECT CO_NUM_CONTRATO || '/' || CO_COMPETENCIA FROM SIM_CO511"), QStringList{"020/2023/042023"});
    ctx.Competencia = QStringLiteral("052023");
    CO2011Click(ctx, t.db());
    // The two rows differ in competence: the one staged for April does not make the May run pass
    // the document over.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511 WHERE CO_NUM_CONTRATO = '020/2023'"), 2);
}

TEST_F(Contratos, TheOlderWindowMatchesTheManagerByOrganAndAddsTheContractManagerFrom2019)
{
    ctx.PorGoverno = false;
    // The exercise is an argument of the description, so one test can run the rules of 2018 and of
    // 2019 over the same data of May 2023.
    ExecutaLicitacaoSim(DescricaoContratosCO511(EraLicitacaoSim::Posterior, 2018), ctx, t.db());
    // The latest manager of organ 02, whatever its unit; 18 fields; no governo.
    // The unit of governo 2 is sent too.
    const QByteArray co = arquivo("CO202305.LCO");
    EXPECT_TRUE(co.startsWith("\"511\",\"027\",\"33333333333\",\"012/2023\",20230502,\"E\",\"OR\",\"\",0,20230502,20231231,"
                              "\"Reforma da escola\",25000.00,0,\"\",\"0012\",0,202305\r\n"
                              "\"511\",\"027\",\"33333333333\",\"000000000000571\",20230520,\"E\",\"AA\",\"012/2023\","))
        << co.toStdString();
    EXPECT_TRUE(co.endsWith("\"G-2\",20230505,\"E\",\"OR\",\"\",0,0,0,\"Outro governo\",20.00,0,\"\",\"\",0,202305\r\n"));
    EXPECT_EQ(coluna("SELECT DISTINCT GOVERNO || '/' || COALESCE(CO_CPF_GESTRO_ORIG, '-') FROM SIM_CO511"),
              QStringList{"0/-"});
    // Counted from 100.
    EXPECT_EQ(coluna("SELECT DISTINCT LINHA FROM SIM_ERROS ORDER BY LINHA"), (QStringList{"103", "104", "105"}));
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"511", "CO202305.LCO", "CONTRATOS", "L", "8", "5", "", ""}}));

    // Clears what the run for 2018 staged, so that the run for 2019 handles the documents anew.
    t.db().exec(QStringLiteral("DELETE FROM SIM_CO511"));
    ExecutaLicitacaoSim(DescricaoContratosCO511(EraLicitacaoSim::Posterior, 2019), ctx, t.db());
    EXPECT_TRUE(arquivo("CO202305.LCO").contains("\"E\",\"AA\",\"70707070707\",\"012/2023\",20230502,"));
}

TEST_F(Contratos, The2010WriterSendsEveryDocumentSignedInTheMonth)
{
    ctx.PorGoverno = false;
    CO511Click(ctx, t.db());
    // Only the signature date counts here: the base contract of 58 is absent although its
    // ADCDATASIM lies in May, while 59, 60 and 61 are sent whatever their type, unit or governo.
    // Addenda keep their stored value, and their number is the contract's number followed by the
    // addendum's, 020/2023 and 2 giving 020/20232. Without the reference month and the contract
    // manager a line has 17 fields.
    EXPECT_EQ(arquivo("CO202305.LCO"),
              QByteArray("\"511\",\"027\",\"22222222222\",\"012/2023\",20230502,\"E\",\"OR\",\"\",0,20230502,20231231,"
                         "\"Reforma da escola\",25000.00,0,\"\",\"0012\",0\r\n"
                         "\"511\",\"027\",\"22222222222\",\"012/20231\",20230520,\"E\",\"AA\",\"012/2023\",20230502,"
                         "20230601,20240630,\"Prazo\",1000.00,0,\"\",\"0012\",0\r\n"
                         "\"511\",\"027\",\"\",\"020/20232\",20230525,\"O\",\"AR\",\"020/2023\",20230410,20230601,"
                         "20231231,\"Aditivo de valor\",2000.00,20230101,\"2\",\"0007\",20231231\r\n"
                         "\"511\",\"027\",\"22222222222\",\"P-1\",20230503,\"E\",\"OR\",\"\",0,0,0,\"Parceria\",100.00,"
                         "0,\"\",\"\",0\r\n"
                         "\"511\",\"027\",\"\",\"X-1\",20230504,\"E\",\"OR\",\"\",0,0,0,\"Sem unidade\",10.00,0,\"\","
                         "\"\",0\r\n"
                         "\"511\",\"027\",\"\",\"G-2\",20230505,\"E\",\"OR\",\"\",0,0,0,\"Outro governo\",20.00,0,\"\","
                         "\"\",0\r\n"));
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"511", "CO202305.LCO", "CONTRATOS", "B", "23", "6", "", ""}}));
    // Three of the lines above go out with an empty manager, and this layout reports none of them.
    EXPECT_TRUE(achados().isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511 WHERE TPENVIO IS NULL AND CO_DATA_REFERENCIA IS NULL"), 6);
}

TEST_F(Contratos, ARefusedDocumentIsLoggedAndADuplicateIsNot)
{
    // A manager's CPF with separators does not fit the table.
    exec("UPDATE SIM_GE101 SET GE_CPF = '222.222.222-22' WHERE GE_CPF = '22222222222'");
    CO2011Click(ctx, t.db());
    const QStringList a = achados();
    // Two refusals for contract 57 and the three manager findings of 58. ASSERT ends the test on
    // another size, because the next checks index into the list.
    ASSERT_EQ(a.size(), 5);
    EXPECT_EQ(a[0], QStringLiteral("Erro|511-Contratos|Contratos|Dados do Contrato|Não foimpossível gravar o Contrato "
                                   "verifique todos os campos do Contrato|57-0|012/2023|1"));
    // The finding names the addendum by code, 57-1, but shows the number of its contract and not
    // its own 000000000000571.
    EXPECT_TRUE(a[1].endsWith(QStringLiteral("|57-1|012/2023|2"))) << a[1].toStdString();
    // A refused insert does not end the run; the documents after it are still staged and written.
    EXPECT_EQ(arquivo("CO202305.LCO"), co58);

    // Run again without clearing: the staged documents are passed over before
    // their checks (no manager finding of 58 again, no refusal).
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    exec("UPDATE SIM_GE101 SET GE_CPF = '22222222222' WHERE GE_CPF = '222.222.222-22'");
    CO2011Click(ctx, t.db());
    EXPECT_EQ(achados().size(), 0);
    // The two rows of 58 kept from the first run plus the two of 57, which fit the table now that
    // the CPF is restored.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CO511"), 4);
}

TEST_F(Contratos, NothingInTheMonthWritesNoFileAndStillCountsTheStep)
{
    ctx.Competencia = QStringLiteral("082023");
    ctx.PassoSim = 0;
    CO2011Click(ctx, t.db());
    CT2011Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CO202308.LCO")));
    EXPECT_FALSE(existe(QStringLiteral("CT202308.LCO")));
    EXPECT_TRUE(registrosArquivo().empty());
    // One step for each click, counted although no file was written or registered.
    EXPECT_EQ(ctx.PassoSim, 2);
}

TEST(NumeroDocumentoContrato, BaseContractAndAddendaByLayout)
{
    // The contract number shows in the result for modality 1 and in the 2010 layout; the code
    // shows in addenda of the later layout alone.
    struct Caso {
        const char *modalidade, *numero, *codigo, *aditivo;
        bool de2010;
        const char *esperado;
    };
    // Fifteen characters are a minimum and not a limit: a code of 13 digits with addendum 456
    // gives 16, uncut. The 2010 layout shortens a long contract number before appending the
    // addendum, 13 letters plus "1" in this case, while a base contract keeps its 16 letters.
    for (const Caso &c : {Caso{"1", "012/2023", "57", "0", false, "012/2023"},
                          Caso{"2", "012/2023", "57", "1", false, "000000000000571"},
                          Caso{"3", "012/2023", "57", "12", false, "000000000005712"},
                          Caso{"2", "x", "1234567890123", "456", false, "1234567890123456"},
                          Caso{"1", "ABCDEFGHIJKLMNOP", "57", "0", true, "ABCDEFGHIJKLMNOP"},
                          Caso{"2", "ABCDEFGHIJKLMNOP", "57", "1", true, "ABCDEFGHIJKLM1"},
                          Caso{"2", "012/2023", "57", "1", true, "012/20231"}})
        EXPECT_EQ(NumeroDocumentoContratoSim(QString::fromLatin1(c.modalidade), QString::fromLatin1(c.numero),
                                             QString::fromLatin1(c.codigo), QString::fromLatin1(c.aditivo), c.de2010),
                  QString::fromLatin1(c.esperado))
            << c.numero << " " << c.aditivo;
}

// --- CT 513 ------------------------------------------------------------------------

namespace {
// Common tail of the lines for party 80. The name is cut to 60 characters and the city to 30, its
// trailing space kept. The phone is zero-filled on the left to 11 characters, the postal code on
// the right to 8, so 60000 becomes 60000000. The address, however, carries the postal code as
// stored and the uncut city. The escapes are the accented letters as single Latin-1 bytes.
const QByteArray ct80 = "\"Construtora Nordeste de Obras e Servicos de Engenharia Civil\","
                        "\"Rua A,Centro,CEP60000,Fortaleza de Nossa Senhora da Assun\xe7\xe3o do Cear\xe1,CE\","
                        "\"003333-4444\",\"60000000\",\"Fortaleza de Nossa Senhora da \",\"CE\",202305\r\n";
}

TEST_F(Contratos, PartiesOfTheDocumentsStagedAsContracts)
{
    CO2011Click(ctx, t.db());
    // The addendum of 58 is staged in April only.
    exec("UPDATE SIM_CO511 SET CO_COMPETENCIA = '042023' WHERE CO_NUM_CONTRATO = '000000000000582'");
    ctx.PassoSim = 0;
    CT2011Click(ctx, t.db());
    // Three lines for four documents of May: 58-2 no longer has a SIM_CO511 row of competence
    // 052023, so its party is left out.
    EXPECT_EQ(arquivo("CT202305.LCO"),
              QByteArray("\"513\",\"027\",\"22222222222\",\"012/2023\",20230502,\"1\",\"80808080000180\",") + ct80
                  + "\"513\",\"027\",\"22222222222\",\"000000000000571\",20230520,\"1\",\"80808080000180\"," + ct80
                  + "\"513\",\"027\",\"\",\"020/2023\",20230410,\"2\",\"81818181818\",\"Maria\",\"Rua B,Bairro,CEP,,CE\","
                    "\"08533334444\",\"60100000\",\"\",\"CE\",202305\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"511", "CO202305.LCO", "CONTRATOS", "L", "8", "4", "", "1"},
                                                 {"513", "CT202305.LCO", "CONTRATADOS", "L", "81", "3", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    // No send type: the table has none.
    EXPECT_EQ(coluna("SELECT DISTINCT GOVERNO || '/' || CT_COMPETENCIA || '/' || CT_DATA_REFERENCIA FROM SIM_CT513"),
              QStringList{"1/052023/202305"});
}

TEST_F(Contratos, APartyWithoutCityStopsTheLaterWritersKeepingEarlierParties)
{
    CO2011Click(ctx, t.db());
    exec("UPDATE PESSOA SET PESCIDADE = NULL WHERE PESCOD = 81");
    ctx.PassoSim = 0;
    // The abort comes at the third document, the first one with party 81. The two parties of 57
    // are staged by then, while writing the file and counting the step come later and do not
    // happen.
    EXPECT_THROW(CT2011Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{"Reveja o campo cidade do credor: 81"});
    EXPECT_FALSE(existe(QStringLiteral("CT202305.LCO")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CT513"), 2);
    EXPECT_EQ(ctx.PassoSim, 0);
}

TEST_F(Contratos, The2010PartiesNeedTheirContractStaged)
{
    ctx.PorGoverno = false;
    CO511Click(ctx, t.db());
    // Leaves the document of contract 60 without its staged row, to get exactly one finding.
    exec("DELETE FROM SIM_CO511 WHERE CO_NUM_CONTRATO = 'X-1'");
    exec("UPDATE PESSOA SET PESCIDADE = NULL WHERE PESCOD = 81");
    CT513Click(ctx, t.db());
    const QByteArray ct = arquivo("CT202305.LCO");
    // The whole name, the phone as stored, no reference month; no message for the city.
    EXPECT_TRUE(ct.startsWith("\"513\",\"027\",\"22222222222\",\"012/2023\",20230502,\"1\",\"80808080000180\","
                              "\"Construtora Nordeste de Obras e Servicos de Engenharia Civil e Reformas\","
                              "\"Rua A,Centro,CEP60000,Fortaleza de Nossa Senhora da Assun\xe7\xe3o do Cear\xe1,CE\",\"3333-4444\","
                              "\"60000000\",\"Fortaleza de Nossa Senhora da \",\"CE\"\r\n"))
        << ct.toStdString();
    EXPECT_TRUE(ct.contains("\"020/20232\",20230525,\"2\",\"81818181818\",\"Maria\",\"Rua B,Bairro,CEP,,CE\",\" - \","
                            "\"60100000\",\"\",\"CE\"\r\n"))
        << ct.toStdString();
    // Six documents are signed in May; the one without a staged contract is logged and not sent.
    EXPECT_EQ(ct.count("\r\n"), 5);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(achados(), QStringList{QStringLiteral("Erro|513-Contratados|Contratos||Registro não localizado na Tabela "
                                                    "Contratos|X-1|X-1|105")});
    // Index 0 is the registration made by the CO writer, which ran first.
    EXPECT_EQ(registrosArquivo()[1], (RegistroArquivoTeste{"513", "CT202305.LCO", "CONTRATADOS", "B", "23", "5", "", ""}));
}

TEST_F(Contratos, LaterRefusalsOfThePartiesAreWarnings)
{
    CO2011Click(ctx, t.db());
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    CT2011Click(ctx, t.db());
    // Again: every party is staged already.
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    CT2011Click(ctx, t.db());
    const QString nome = QStringLiteral("Construtora Nordeste de Obras e Servicos de Engenharia Civil");
    // The contract writer passes over staged documents silently, whereas here each of the four
    // parties yields a finding, marked Aviso. The name as cut to 60 characters fills both
    // occurrence columns, and LINHA starts at 101 even in a per-governo run.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Aviso|513-Contratados|Contratados||Registro já Existe no Banco|") + nome + u'|'
                               + nome + QStringLiteral("|101"),
                           QStringLiteral("Aviso|513-Contratados|Contratados||Registro já Existe no Banco|") + nome + u'|'
                               + nome + QStringLiteral("|102"),
                           QStringLiteral("Aviso|513-Contratados|Contratados||Registro já Existe no Banco|Maria|Maria|103"),
                           QStringLiteral("Aviso|513-Contratados|Contratados||Registro já Existe no Banco|Maria|Maria|104")}));
}

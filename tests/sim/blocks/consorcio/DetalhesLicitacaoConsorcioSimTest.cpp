/*
 * Runs the writers of a tender's publications, bidders and items for May 2023 and compares file,
 * staged rows, findings and messages. The three share the fixture's tenders, and each test adds
 * its own detail rows before calling its writer. Unlike the allotments, which cover the year up to
 * the month, these files take the tenders of the competence's month alone, plus those marked to go
 * whatever their date. A missing city is where the current and the older window part: one carries
 * on after the message, the other aborts.
 */
#include "sim/blocks/consorcio/DetalhesLicitacaoConsorcioSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "ConsorcioTeste.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;

namespace {

// The consortium's tenders: 001 and 002 of May 2023, 003 of 2021 sent
// whatever its date (3), 004 of May not sent (2), 005 of April.
class DetalhesConsorcio : public ConsorcioTeste {
protected:
    DetalhesConsorcio()
    {
        // The last value decides with the date: 1 goes out if LICDATA is in the month, 2 never,
        // and 3 regardless of the date. For May that selects tenders 1, 2 and 3. Details of 4 and
        // 5 are added in the tests to show that they stay out.
        for (const char *l : {"(1, '001/2023', '2023-05-10', '2023-05-02', 1)", "(2, '002/2023', '2023-05-11', '2023-05-03', 1)",
                              "(3, '003/2021', '2021-02-01', '2021-01-15', 3)", "(4, '004/2023', '2023-05-12', '2023-05-04', 2)",
                              "(5, '005/2023', '2023-04-01', '2023-03-20', 1)"})
            exec((QByteArray("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICPARTICIPASIM) VALUES ")
                  + l)
                     .constData());
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 1, 'Iracema')");
        // The phone has 13 characters and is cut to 11 in the file: (85)9999-8888 becomes
        // (85)9999-88. The CPF is written with its dots, as stored.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (30, 2, 'Ana', '123.456.789', 'Rua A', 'Centro', '60000000', '1', 'CE', "
             "'(85)9999-8888')");
        // The quotes in the street name are there to be dropped, since the file puts its text
        // fields in quotes: Rua "B" goes out as Rua B.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE) VALUES (31, 1, 'Firma', '11.222.333/01', 'Rua \"B\"', 'Aldeota', '60100000', '1', 'CE', '')");
        // Without a type, the type field stays empty and the document is the CNPJ, 99, rather than
        // the CPF, 88.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ, PESCPF, PESCIDADE) VALUES (32, 'Sem Tipo', '99', '88', '1')");
        // City '0' matches no CIDADE row, and for bidders that already brings up the message about
        // the city.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESENDERECO, PESUF, PESCIDADE) "
             "VALUES (33, 1, 'Sem Cidade', '98', 'Rua C', 'CE', '0')");
    }

    QStringList achados()
    {
        return valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || ERRO || '|' || "
                          "COALESCE(OCORRENCIA1, '') || '|' || COALESCE(OCORRENCIA2, '') || '|' || LINHA FROM SIM_ERROS "
                          "ORDER BY LINHA");
    }

    ScriptedPrompt prompt;
};

} // namespace

// Shows that the number starts again at "01" for each tender, as 002/2023 does after the two
// publications of 001/2023.
TEST_F(DetalhesConsorcio, PublicationsNumberedWithinEachTender)
{
    // Types 1, 2 and 3 go out with the fixed name of an official gazette, and a description stored
    // with them is ignored, such as the 'x' of the first row. Type 7 goes out as "9" with its own
    // description, Jornal Local.
    for (const char *p : {"(1, 1, '1', 'x', '2023-05-05')", "(2, 1, '7', 'Jornal Local', '2023-05-06')",
                          "(3, 2, '3', '', '2023-05-07')", "(4, 3, '2', '', '2021-02-02')", "(5, 4, '1', '', '2023-05-08')",
                          "(6, 5, '1', '', '2023-04-02')"})
        exec((QByteArray("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, "
                         "LPEDESCRICAOPUBLICACAO, LPEDATA) VALUES ")
              + p)
                 .constData());
    ctx.PassoSim = 0;
    PECONSClick(ctx, t.db());
    // The accented letters are given as single bytes because the file is in Latin-1, not in UTF-8
    // like this source.
    EXPECT_EQ(arquivo("PE202305.LCO"),
              QByteArray("\"502\",\"12345678000199\",20230502,\"001/2023\",\"01\",\"1\",\"Di\xe1rio Oficial da Uni\xe3o\","
                         "20230505,202305\r\n"
                         "\"502\",\"12345678000199\",20230502,\"001/2023\",\"02\",\"9\",\"Jornal Local\",20230506,202305\r\n"
                         "\"502\",\"12345678000199\",20230503,\"002/2023\",\"01\",\"3\",\"Di\xe1rio Oficial do Munic\xed"
                         "pio\",20230507,202305\r\n"
                         "\"502\",\"12345678000199\",20210115,\"003/2021\",\"01\",\"2\",\"Di\xe1rio Oficial do Estado\","
                         "20210202,202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"502", "PE202305.LCO", "PUBLICAÇÃO E EDITAIS DE LICITAÇÃO", "B",
                                                          "23", "4", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PE502 WHERE PE_NUMERO_LICITACAO = '004/2023'"), 0);
    EXPECT_EQ(valoresSql("SELECT DISTINCT COALESCE(GOVERNO, '-') || '/' || TPENVIO FROM SIM_PE502"), QStringList{"-/M"});
}

TEST_F(DetalhesConsorcio, BiddersPerGovernoGoOnWithoutCity)
{
    // Together the four people of tenders 1 and 2 cover both types, no type and no city. The links
    // of tenders 4 and 5 must not reach the file.
    for (const char *b : {"(1, 30)", "(1, 31)", "(2, 32)", "(2, 33)", "(3, 30)", "(4, 30)", "(5, 30)"})
        exec((QByteArray("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES ") + b).constData());
    ctx.PassoSim = 0;
    LTCONSClick(ctx, t.db());
    // One message for five bidders. Bidder 33 is still written, with an empty city both in the
    // address, "Rua C,,CEP,,CE", and in its own field.
    EXPECT_EQ(prompt.texts(), QStringList{"Informe a cidade do Licitante - 33-Sem Cidade"});
    EXPECT_EQ(arquivo("LT202305.LCO"),
              QByteArray("\"505\",\"12345678000199\",20230502,\"001/2023\",\"2\",\"123.456.789\",\"Ana\","
                         "\"Rua A,Centro,CEP60000000,Iracema,CE\",\"(85)9999-88\",\"60000000\",\"Iracema\",\"CE\",202305\r\n"
                         "\"505\",\"12345678000199\",20230502,\"001/2023\",\"1\",\"11.222.333/01\",\"Firma\","
                         "\"Rua B,Aldeota,CEP60100000,Iracema,CE\",\"08534561234\",\"60100000\",\"Iracema\",\"CE\",202305\r\n"
                         "\"505\",\"12345678000199\",20230503,\"002/2023\",\"\",\"99\",\"Sem Tipo\",\",,CEP,Iracema,\","
                         "\"08534561234\",\"\",\"Iracema\",\"\",202305\r\n"
                         "\"505\",\"12345678000199\",20230503,\"002/2023\",\"1\",\"98\",\"Sem Cidade\",\"Rua C,,CEP,,CE\","
                         "\"08534561234\",\"\",\"\",\"CE\",202305\r\n"
                         "\"505\",\"12345678000199\",20210115,\"003/2021\",\"2\",\"123.456.789\",\"Ana\","
                         "\"Rua A,Centro,CEP60000000,Iracema,CE\",\"(85)9999-88\",\"60000000\",\"Iracema\",\"CE\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"505", "LT202305.LCO", "LICITANTES", "B", "23", "5", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(DetalhesConsorcio, TheOlderWindowStopsAtABidderWithoutCity)
{
    // The bidder without a city is placed second, so there is one row before the stop and one
    // after it that must not be reached.
    for (const char *b : {"(1, 30)", "(2, 33)", "(3, 30)"})
        exec((QByteArray("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES ") + b).constData());
    janelaAnterior(5);
    ctx.PassoSim = 0;
    EXPECT_THROW(LTCONSClick(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{"Informe a cidade do Licitante - 33-Sem Cidade"});
    EXPECT_FALSE(existe(QStringLiteral("LT202305.LCO")));
    // Bidder 30 of the first tender was stored before the abort and stays, but without a file and
    // without the step moving on.
    EXPECT_EQ(linhasDe("SIM_LT505"), 1);
    EXPECT_EQ(ctx.PassoSim, 0);
}

// The sequence runs through the whole month and does not start again with each tender: the three
// items written belong to three tenders and are numbered 1, 2 and 3.
TEST_F(DetalhesConsorcio, ItemsNumberedByTheItemsStored)
{
    exec("INSERT INTO UNIDADE_MEDIDA (UNMCOD, UNMNOME) VALUES (1, 'Quilograma por metro')");
    exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (1, 'Papel A4', 1)");
    exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (2, 'Caneta esferográfica azul', 1)");
    // Unit 99 does not exist. The item still goes out, but with both its name and its unit empty:
    // "Item Licitado " and "".
    exec("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME, IDTUNIDADEMEDIDA) VALUES (3, 'Grampeador', 99)");
    // The price 12.3456789 is rounded to six decimals, 12.345679. The last value is the winning
    // bidder, whose type and document end the line. The second item takes no number because it is
    // skipped as already sent.
    for (const char *i : {"(10, 1, 1, 3, 12.3456789, 37.04, 30)", "(11, 1, 2, 1, 1, 1, 31)", "(12, 2, 3, 1, 2, 2, 31)",
                          "(13, 4, 1, 1, 1, 1, 30)", "(14, 3, 1, 1, 1, 1, 30)", "(15, 5, 1, 1, 1, 1, 30)"})
        exec((QByteArray("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIIQUANTIDADE, LIIVALOR, LIITOTAL, "
                         "LIILICITANTE) VALUES ")
              + i)
                 .constData());
    // The pen was sent in April for the same tender and winner.
    exec("INSERT INTO SIM_TL506 (TL_NUMERO, TL_SEQ_ITEM, TL_DESC_ITEM, TL_DOC_VENCEDOR, TL_COMPETENCIA) "
         "VALUES ('001/2023', 1, 'Caneta esferográfica azul', '11.222.333/01', '042023')");
    ctx.PassoSim = 0;
    TLCONSClick(ctx, t.db());
    EXPECT_EQ(arquivo("TL202305.LCO"),
              QByteArray("\"506\",\"12345678000199\",20230502,\"001/2023\",1,\"Item Licitado Papel A4\",\"Quilograma\","
                         "3.00,12.345679,37.04,\"2\",\"123.456.789\",202305\r\n"
                         "\"506\",\"12345678000199\",20230503,\"002/2023\",2,\"Item Licitado \",\"\",1.00,2.000000,2.00,"
                         "\"1\",\"11.222.333/01\",202305\r\n"
                         "\"506\",\"12345678000199\",20210115,\"003/2021\",3,\"Item Licitado Papel A4\",\"Quilograma\","
                         "1.00,1.000000,1.00,\"2\",\"123.456.789\",202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<RegistroArquivo>{{"506", "TL202305.LCO", "LICITANTES", "B", "23", "3", "", "1"}}));
    EXPECT_TRUE(achados().isEmpty());

    // A refused item is numbered by the sequence it would have taken, which the next one takes.
    exec("DELETE FROM SIM_TL506 WHERE TL_COMPETENCIA = '052023'");
    // The exception is created before SET TERM, while the semicolon still ends a statement.
    // Raising it makes each insert for 002/2023 fail.
    t.db().runScript(QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER RECUSA_ITEM FOR SIM_TL506 BEFORE INSERT AS BEGIN\n"
                                    "  IF (NEW.TL_NUMERO = '002/2023') THEN EXCEPTION RECUSADO;\n"
                                    "END^\n"
                                    "SET TERM ; ^\n"));
    TLCONSClick(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT TL_NUMERO || '/' || TL_SEQ_ITEM FROM SIM_TL506 WHERE TL_COMPETENCIA = '052023' "
                     "ORDER BY TL_SEQ_ITEM"),
              (QStringList{"001/2023/1", "003/2021/2"}));
    const QStringList a = achados();
    // An assertion that ends the test, because the lines below read a[0], which must exist.
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a[0].startsWith(QStringLiteral("Erro|506-Ítens|Ítens|"))) << a[0].toStdString();
    // The finding carries the database's own message, whose full text is not fixed here, so the
    // string is checked by its start, a word in it and its end.
    EXPECT_TRUE(a[0].contains(QStringLiteral("recusado"))) << a[0].toStdString();
    EXPECT_TRUE(a[0].endsWith(QStringLiteral("|2|2|2"))) << a[0].toStdString();
}

/*
 * Seeds the bidding processes and their publications, runs the SIM writers on them and compares
 * three things: the bytes of the files, the rows left in SIM_PE502 and the entries in
 * SIM_ARQUIVOS. The first test runs PE2011Click for one governo, the second runs it without a
 * governo and then the 2010 writer PE502Click. The staging table outlives a run, so a test that
 * runs twice either filters by competence or empties the tables in between. The last test needs no
 * database and checks the vehicle's code and name on their own.
 */
#include "sim/blocks/licitacao/PublicacoesSim.h"

#include "platform/Database.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::readAll;

namespace {

// Processes of governo 1: 001 (May, three publications), 002 (May, a
// partnership of modality "0"), 003 (March, sent in every competence: two
// publications, one with a vehicle that is no number), 004 (May, left out of
// the SIM); 005 is of governo 2.
class Publicacoes : public LicitacaoTeste {
protected:
    Publicacoes()
    {
        // LICPARTICIPASIM, the value before the governo, decides the sending: 3 sends process 003
        // in every competence, 2 keeps 004 out, and NULL leaves the month to decide. LICOSC '1'
        // marks the partnerships.
        for (const char *l : {"(1, '001/2023', '2023-05-15', '2023-05-02', '0', NULL, NULL, 1)",
                              "(2, '002/2023', '2023-05-16', '2023-05-03', '0', '1', NULL, 1)",
                              "(3, '003/2023', '2023-03-01', '2023-03-01', '7', NULL, 3, 1)",
                              "(4, '004/2023', '2023-05-20', '2023-05-04', '0', '1', 2, 1)",
                              "(5, '005/2023', '2023-05-20', '2023-05-05', '0', NULL, NULL, 2)"})
            exec((QByteArray("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, "
                             "LICOSC, LICPARTICIPASIM, LICGOVERNO) VALUES ")
                  + l)
                     .constData());
        // The second value ties each publication to its process. Publication 8 belongs to process
        // 3 but comes after those of 4 and 5, so a sequence counted over the whole table would not
        // give it 02.
        for (const char *p : {"(1, 1, '1', 'DOU', '2023-05-05')", "(2, 1, '7', 'Jornal X', '2023-05-06')",
                              "(3, 1, '4', 'Mural', '2023-05-07')", "(4, 2, '3', 'DOM', '2023-05-08')",
                              "(5, 3, '2', 'DOE', '2023-03-02')", "(6, 4, '1', 'x', '2023-05-09')",
                              "(7, 5, '1', 'y', '2023-05-09')", "(8, 3, 'abc', 'Site', '2023-03-03')"})
            exec((QByteArray("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, "
                             "LPEDESCRICAOPUBLICACAO, LPEDATA) VALUES ")
                  + p)
                     .constData());
    }
};

} // namespace

TEST_F(Publicacoes, PerGovernoPublicationsNumberedWithinTheirProcessAndThePartnershipOnesToPP)
{
    ctx.PassoSim = 0;
    PE2011Click(ctx, t.db());
    // The third field is LICDATAAUTUACAO, not LICDATA: process 001 shows 20230502 although its
    // LICDATA is 15 May. Vehicle 7 leaves as 9, while the unknown 'abc' passes unchanged. Accents
    // are single Latin-1 bytes in the file, hence the escapes.
    EXPECT_EQ(arquivo("PE202305.LCO"),
              QByteArray("\"502\",\"027\",20230502,\"001/2023\",\"01\",\"1\",\"Di\xe1rio Oficial da Uni\xe3o\",20230505,202305\r\n"
                         "\"502\",\"027\",20230502,\"001/2023\",\"02\",\"9\",\"Jornal X\",20230506,202305\r\n"
                         "\"502\",\"027\",20230502,\"001/2023\",\"03\",\"4\",\"Mural\",20230507,202305\r\n"
                         "\"502\",\"027\",20230301,\"003/2023\",\"01\",\"2\",\"Di\xe1rio Oficial do Estado\",20230302,202305\r\n"
                         "\"502\",\"027\",20230301,\"003/2023\",\"02\",\"abc\",\"Site\",20230303,202305\r\n"));
    EXPECT_EQ(arquivo("PP202305.OSC"),
              QByteArray("\"532\",\"027\",20230503,\"002/2023\",\"D\",20230508,\"00000003\",\"01\",\"3\","
                         "\"Di\xe1rio Oficial do Munic\xedpio\",20230508,202305\r\n"));
    // Both files are registered under code 502, although the partnership's lines begin with 532.
    // Block and line count tell them apart: L with five lines, O with one.
    EXPECT_EQ(coluna("SELECT ARQUIVO || '/' || CODARQ || '/' || NOME || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS "
                     "|| '/' || GOVERNO FROM SIM_ARQUIVOS ORDER BY ARQUIVO"),
              (QStringList{"PE202305.LCO/502/PUBLICAÇÃO E EDITAIS DE LICITAÇÃO/L/4/5/1",
                           "PP202305.OSC/502/PUBLICAÇÃO E EDITAIS OSC/O/4/1/1"}));
    // A single call moves the counter from 0 to 2, with two files registered.
    EXPECT_EQ(ctx.PassoSim, 2);
    // The process left out of the SIM has no publication staged, even a partnership one.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_PE502 WHERE PE_NUMERO_LICITACAO = '004/2023'"), QStringList{"0"});
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_ERROS"), QStringList{"0"});

    // Another month: only the publications of the process sent in every competence.
    ctx.Competencia = QStringLiteral("062023");
    // The rows staged for May are still in the table, so the next query has to filter by
    // competence.
    PE2011Click(ctx, t.db());
    EXPECT_EQ(coluna("SELECT PE_NUMERO_LICITACAO || '/' || PE_SEQ FROM SIM_PE502 WHERE PE_COMPETENCIA = '062023' "
                     "ORDER BY PE_SEQ"),
              (QStringList{"003/2023/01", "003/2023/02"}));
    EXPECT_FALSE(existe(QStringLiteral("PP202306.OSC")));
}

TEST_F(Publicacoes, TheOlderFormsOfTheWriter)
{
    // Without a governo the process of governo 2 is staged as well and every row carries governo
    // 0. Process 004 stays out here too. TPENVIO separates the partnership (O) from the others
    // (M).
    ctx.PorGoverno = false;
    PE2011Click(ctx, t.db());
    EXPECT_EQ(coluna("SELECT PE_NUMERO_LICITACAO || '/' || PE_SEQ || '/' || TPENVIO || '/' || GOVERNO FROM SIM_PE502 "
                     "ORDER BY PE_NUMERO_LICITACAO, PE_SEQ"),
              (QStringList{"001/2023/01/M/0", "001/2023/02/M/0", "001/2023/03/M/0", "002/2023/01/O/0",
                           "003/2023/01/M/0", "003/2023/02/M/0", "005/2023/01/M/0"}));

    // 2010: the processes of the month of modality 1 to 6 only, the own description, eight fields.
    exec("DELETE FROM SIM_PE502");
    // Without this the registrations of the previous run would also answer the last query, which
    // has no filter.
    exec("DELETE FROM SIM_ARQUIVOS");
    // Process 001 had modality "0"; with '3' it becomes the one process of May within 1 to 6.
    exec("UPDATE LICITACAO SET LICMODALIDADE = '3' WHERE LICCOD = 1");
    PE502Click(ctx, t.db());
    EXPECT_EQ(arquivo("PE202305.LCO"),
              QByteArray("\"502\",\"027\",20230502,\"001/2023\",\"01\",\"1\",\"DOU\",20230505\r\n"
                         "\"502\",\"027\",20230502,\"001/2023\",\"02\",\"9\",\"Jornal X\",20230506\r\n"
                         "\"502\",\"027\",20230502,\"001/2023\",\"03\",\"4\",\"Mural\",20230507\r\n"));
    EXPECT_EQ(coluna("SELECT CODARQ || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS FROM SIM_ARQUIVOS"),
              QStringList{"502/B/23/3"});
}

TEST(VeiculoPublicacao, CodesAndNames)
{
    struct Caso {
        const char *tipo, *codigo, *nome;
    };
    // Codes 1, 2, 3 and 5 have a fixed name. The others, the empty one included, take the
    // description passed in, and 7 is the one code that changes, to 9.
    for (const Caso &c : {Caso{"1", "1", "Diário Oficial da União"}, Caso{"2", "2", "Diário Oficial do Estado"},
                          Caso{"3", "3", "Diário Oficial do Município"},
                          Caso{"5", "5", "Disponibilização de Edital Para Convite"}, Caso{"4", "4", "própria"},
                          Caso{"7", "9", "própria"}, Caso{"", "", "própria"}, Caso{"x", "x", "própria"}}) {
        const QString codigo = CodigoVeiculoSim(QString::fromUtf8(c.tipo));
        EXPECT_EQ(codigo, QString::fromUtf8(c.codigo)) << c.tipo;
        // The name is looked up by the translated code, so the first call's result feeds the
        // second.
        EXPECT_EQ(VeiculoPublicacaoSim(codigo, QStringLiteral("própria")), QString::fromUtf8(c.nome)) << c.tipo;
    }
}

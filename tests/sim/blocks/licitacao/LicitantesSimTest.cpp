/*
 * Runs LT2011Click and LT505Click against a seeded test database and compares the files, staged
 * rows and findings they leave behind. Bidders of common processes are expected in the LT file,
 * participants of partnership processes in the OC file, and both in SIM_LT505. Settings reach the
 * handlers through the shared ctx, which also carries the step counter back. The e-mail counter
 * FalhasEmailParticipanteSim is tested by itself, without a database.
 */
#include "sim/blocks/licitacao/LicitantesSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;

namespace {

// Processes of May 2023, governo 1: 001 (staged), 002 (a partnership process
// staged in May and in April), 003 (not staged), 004 (left out of the SIM).
// Bidders: Ana (a natural person) and the firm in 001, the firm (holding an
// item) and a firm without e-mail in 002, Ana in 003 and 004.
class Licitantes : public LicitacaoTeste {
protected:
    Licitantes()
    {
        // A bidder without a phone is sent with this one: persons 31 (empty) and 32 (null) are
        // both expected with 08533330000.
        ctx.FoneEntidadeSim = QStringLiteral("08533330000");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (6, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (1, 6, 'Fortaleza')");
        // Document and phone show the cleaning: 123.456.789 is expected as 123456789, and
        // (85)9999-8888 cut to 11 characters, (85)9999-88.
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE, PESEMAIL) VALUES (30, 2, 'Ana Fornecedora', '123.456.789', 'Rua A', 'Centro', "
             "'60000000', '1', 'CE', '(85)9999-8888', 'ana@x.com.br')");
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
             "PESTELEFONE, PESEMAIL) VALUES (31, 1, 'Empresa Ltda', '11.222.333/01', 'Rua \"B\"', 'Aldeota', "
             "'60100000', '1', 'CE', '', 'a@b')");
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESCIDADE) VALUES (32, 1, 'Sem Email SA', '99', '1')");
        exec("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCNPJ, PESCIDADE) VALUES (33, 1, 'Sem Cidade', '98', '0')");
        for (const char *l : {"(1, '001/2023', '2023-05-15', '2023-05-02', '0', NULL, NULL, 1)",
                              "(2, '002/2023', '2023-05-16', '2023-05-03', '3', '1', NULL, 1)",
                              "(3, '003/2023', '2023-05-17', '2023-05-04', '0', NULL, NULL, 1)",
                              "(4, '004/2023', '2023-05-18', '2023-05-05', '0', NULL, 2, 1)"})
            exec((QByteArray("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, "
                             "LICOSC, LICPARTICIPASIM, LICGOVERNO) VALUES ")
                  + l)
                     .constData());
        // 002 is staged in two competences with different modalities, so a lookup by number alone
        // would find both C and X.
        for (const char *s : {"('001/2023', 20230502, 'D', '052023', 1, 'M')",
                              "('002/2023', 20230503, 'C', '052023', 1, 'O')",
                              "('002/2023', 20230503, 'X', '042023', 1, 'O')",
                              "('004/2023', 20230505, 'D', '052023', 1, 'N')"})
            exec((QByteArray("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_MODALIDADE_PROCESSO, "
                             "LI_COMPETENCIA, GOVERNO, TPENVIO) VALUES ")
                  + s)
                     .constData());
        for (const char *b : {"(1, 30)", "(1, 31)", "(2, 31)", "(2, 32)", "(3, 30)", "(4, 30)"})
            exec((QByteArray("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES ") + b).constData());
        // Makes person 31 the winner of 002 alone: OC_VENCEDOR is S there and N for the same firm
        // in 001.
        exec("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIILICITANTE) VALUES (1, 2, 31)");
    }

    ScriptedPrompt prompt;
};

// Participant lines stop at the competence, without a line end, so that each test appends what its
// exercise adds: an e-mail field from 2019, nothing before.
const QByteArray oc31 = "\"535\",\"027\",20230503,\"002/2023\",\"C\",\"1122233301\",\"Empresa Ltda\","
                        "\"Rua B,Aldeota,CEP60100000,Fortaleza,CE\",\"08533330000\",\"60100000\",\"Fortaleza\",\"CE\","
                        "\"S\",202305";
// Street, district, postal code and state are missing, yet the address keeps its commas and the
// word CEP.
const QByteArray oc32 = "\"535\",\"027\",20230503,\"002/2023\",\"C\",\"99\",\"Sem Email SA\",\",,CEP,Fortaleza,\","
                        "\"08533330000\",\"\",\"Fortaleza\",\"\",\"N\",202305";

} // namespace

// The firm has the same e-mail in both processes, but only the partnership one logs it: a@b fails
// two tests and gives two rows on LINHA 3, the null address of person 32 fails three and gives
// three on LINHA 4. LINHA 2, the firm in 001, has none. Process 004 is staged with TPENVIO N, and
// its bidder does not reach SIM_LT505.
TEST_F(Licitantes, PerGovernoBiddersOfStagedProcessesAndThePartnershipParticipantsToOC)
{
    ctx.PassoSim = 0;
    LT2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("LT202305.LCO"),
              QByteArray("\"505\",\"027\",20230502,\"001/2023\",\"2\",\"123456789\",\"Ana Fornecedora\","
                         "\"Rua A,Centro,CEP60000000,Fortaleza,CE\",\"(85)9999-88\",\"60000000\",\"Fortaleza\",\"CE\","
                         "202305\r\n"
                         "\"505\",\"027\",20230502,\"001/2023\",\"1\",\"1122233301\",\"Empresa Ltda\","
                         "\"Rua B,Aldeota,CEP60100000,Fortaleza,CE\",\"08533330000\",\"60100000\",\"Fortaleza\",\"CE\","
                         "202305\r\n"));
    // Once per participant, the modality of the competence's staged process; the e-mail from 2019.
    EXPECT_EQ(arquivo("OC202305.OSC"), oc31 + ",\"a@b\"\r\n" + oc32 + ",\"\"\r\n");
    EXPECT_EQ(coluna("SELECT ARQUIVO || '/' || CODARQ || '/' || NOME || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS "
                     "|| '/' || GOVERNO FROM SIM_ARQUIVOS ORDER BY ARQUIVO"),
              (QStringList{"LT202305.LCO/505/LICITANTES/L/6/2/1", "OC202305.OSC/535/PARTICIPANTES/O/6/2/1"}));
    EXPECT_EQ(ctx.PassoSim, 2);
    // Each failed e-mail test is one finding; the first bidder is LINHA 1.
    EXPECT_EQ(coluna("SELECT LINHA || '/' || TABELA || '/' || RELACAO || '/' || CAMPO || '/' || ERRO || '/' || "
                     "COALESCE(OCORRENCIA1, '') || '/' || OCORRENCIA2 FROM SIM_ERROS"),
              (QStringList{"3/505-Licitantes/Licitantes/E-mail/E-mail Inválido/a@b/31-Empresa Ltda",
                           "3/505-Licitantes/Licitantes/E-mail/E-mail Inválido/a@b/31-Empresa Ltda",
                           "4/505-Licitantes/Licitantes/E-mail/E-mail Inválido//32-Sem Email SA",
                           "4/505-Licitantes/Licitantes/E-mail/E-mail Inválido//32-Sem Email SA",
                           "4/505-Licitantes/Licitantes/E-mail/E-mail Inválido//32-Sem Email SA"}));
    // The bidder of a process not staged is skipped in silence.
    EXPECT_EQ(coluna("SELECT LT_NUMERO || '/' || TPENVIO || '/' || OC_VENCEDOR || '/' || LT_TIPO_DOC_LICITANTE FROM "
                     "SIM_LT505 ORDER BY LT_NUMERO, LT_DOC_LICITANTE"),
              (QStringList{"001/2023/M/N/1", "001/2023/M/N/2", "002/2023/O/S/3", "002/2023/O/N/3"}));
}

TEST_F(Licitantes, BeforeTheExercise2019ThePartnershipLineHasNoEMail)
{
    ctx.Exercicio = 2018;
    ctx.PorGoverno = false;
    LT2011Click(ctx, t.db());
    EXPECT_EQ(arquivo("OC202305.OSC"), oc31 + "\r\n" + oc32 + "\r\n");
}

// Only a city "0", empty or none stops the run: another text is a city code
// the registry may lack, not a missing city.
TEST_F(Licitantes, OnlyACityZeroEmptyOrNoneStopsTheRun)
{
    exec("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (1, 33)");
    struct Caso {
        QVariant cidade;
        bool para;
    };
    // The last two cases bind an empty text and a typed null, which reaches the column as SQL
    // NULL. Both leave the same empty trace text on failure.
    for (const Caso &c : {Caso{QStringLiteral("X9"), false}, Caso{QStringLiteral("0"), true},
                          Caso{QStringLiteral(""), true}, Caso{QVariant(QMetaType(QMetaType::QString)), true}}) {
        SCOPED_TRACE(c.cidade.toString().toStdString());
        // Each round starts without staged bidders, so rows of the round before cannot influence
        // the outcome.
        exec("DELETE FROM SIM_LT505");
        t.db().exec(QStringLiteral("UPDATE PESSOA SET PESCIDADE = :C WHERE PESCOD = 33"), {{QStringLiteral("C"), c.cidade}});
        if (c.para)
            EXPECT_THROW(LT2011Click(ctx, t.db()), SilentAbort);
        else
            EXPECT_NO_THROW(LT2011Click(ctx, t.db()));
    }
}

// Ana and the firm come first in process 001 and are already in SIM_LT505 when the run reaches
// person 33 and throws. Bidders are thus staged one by one, while the file and its entry in
// SIM_ARQUIVOS come later and do not exist after the abort.
TEST_F(Licitantes, ABidderWithoutCityStopsTheRunKeepingTheEarlierBidders)
{
    exec("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES (1, 33)");
    EXPECT_THROW(LT2011Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(prompt.texts(), QStringList{"Informe a cidade do Licitante - 33-Sem Cidade"});
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_LT505"), QStringList{"2"});
    EXPECT_FALSE(existe(QStringLiteral("LT202305.LCO")));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_ARQUIVOS"), QStringList{"0"});
}

// These lines have no competence at the end, unlike those of LT2011Click. The document keeps its
// punctuation, but the phone is still cut to 11 characters. The six lines match the six rows of
// LICITACAOLICITANTE, so the bidders of 003 and 004 are sent here too.
TEST_F(Licitantes, The2010WriterTakesTheDocumentsAsStoredAndEveryBidder)
{
    ctx.PorGoverno = false;
    exec("UPDATE LICITACAO SET LICMODALIDADE = '3'");
    LT505Click(ctx, t.db());
    const QByteArray lt = arquivo("LT202305.LCO");
    EXPECT_TRUE(lt.startsWith("\"505\",\"027\",20230502,\"001/2023\",\"2\",\"123.456.789\",\"Ana Fornecedora\","
                              "\"Rua A,Centro,CEP60000000,Fortaleza,CE\",\"(85)9999-88\",\"60000000\",\"Fortaleza\","
                              "\"CE\"\r\n"))
        << lt.toStdString();
    // No tender check, no partnership file: the six bidders, twelve fields each.
    EXPECT_EQ(lt.count("\r\n"), 6);
    EXPECT_FALSE(existe(QStringLiteral("OC202305.OSC")));
    EXPECT_EQ(coluna("SELECT CODARQ || '/' || BLOCO || '/' || ORDEM FROM SIM_ARQUIVOS"), QStringList{"505/B/23"});
}

TEST(EmailParticipante, FailedTests)
{
    // The counts fit three separate tests, for an at sign, a dot and a minimum length: null fails
    // all three, a@b lacks the dot and is short, a.b lacks the at sign and is short, and
    // contatoxcom@ fails for the dot alone.
    EXPECT_EQ(FalhasEmailParticipanteSim(QString()), 3);
    EXPECT_EQ(FalhasEmailParticipanteSim(QStringLiteral("a@b")), 2);
    EXPECT_EQ(FalhasEmailParticipanteSim(QStringLiteral("a.b")), 2);
    EXPECT_EQ(FalhasEmailParticipanteSim(QStringLiteral("contato@x.com")), 0);
    EXPECT_EQ(FalhasEmailParticipanteSim(QStringLiteral("contatoxcom@")), 1);
}

/*
 * Drives LI2011Click, per governo and in the older window, and the 2010 writer LI501Click over
 * seeded processes, and compares the files, the rows of SIM_LI501 and the logged findings. Under
 * LI2011Click common processes go to the LI file and partnership ones to the PC file, while a
 * common process left out of the SIM is staged but not written. Commission data is looked up in
 * tables staged earlier, so the fixture fills SIM_CL503 before a handler runs. The modality
 * function is checked apart, as a table of cases.
 */
#include "sim/blocks/licitacao/ProcessosSim.h"

#include "platform/Database.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::readAll;

namespace {

// One row of SIM_ERROS as a value, so that whole logs compare as vectors. The defaulted comparison
// covers each field, LINHA included.
struct Achado {
    QString tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const Achado &) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints readable fields when a
// comparison fails, instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Achado &a)
{
    return os << '{' << a.tabela.toStdString() << ',' << a.relacao.toStdString() << ',' << a.campo.toStdString()
              << ',' << a.erro.toStdString() << ',' << a.ocorrencia1.toStdString() << ','
              << a.ocorrencia2.toStdString() << ',' << a.linha << '}';
}

// Processes of May 2023 of governo 1 (appropriation 1 of unit 01/01): a
// waiver (1), a regular tender whose commission 120 is not staged and whose
// filing date is missing (2), a partnership process left out of the SIM (3),
// a process left out of the SIM (4); 5 has an appropriation of governo 2,
// 6 none, 7 is of April.
class Processos : public LicitacaoTeste {
protected:
    Processos()
    {
        // The governo of a process follows from its appropriation and that one's unit:
        // appropriation 1 leads to governo 1, appropriation 2 to governo 2.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
             "VALUES ('01', '01', 'Gabinete', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
             "VALUES ('02', '01', 'Câmara', 2)");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE) VALUES (1, '01', '01')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE) VALUES (2, '02', '01')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (20, 'Paula Parecerista', '20202020202')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (21, 'Hugo Homologador', '21212121212')");
        // Names person 20 for the legal opinion, which serves process 1, as that has no one of its
        // own. COLSIM is not set, and the commission appears as 05, from its code.
        exec("INSERT INTO COMISSAOLICITACAO (COLCOD, COLCRIACAO, COLPORTARIACRIACAO, COLTIPO, COLPARECJURIDICO, "
             "COLGOVERNO) VALUES (5, '2023-05-10', 'Port. 5', 'P', 20, 1)");
        // COLSIM takes the place of the code 120: the per-governo run sends 04, the older window
        // 4. With no row in SIM_CL503 the manager stays empty, the creation date is 0 and the
        // commission is logged.
        exec("INSERT INTO COMISSAOLICITACAO (COLCOD, COLSIM, COLCRIACAO, COLPORTARIACRIACAO, COLTIPO, COLGOVERNO) "
             "VALUES (120, '4', '2023-01-02', 'Port. 120', 'P', 1)");
        exec("INSERT INTO SIM_CL503 (CL_SEQ_COMISSAO, CL_DATA_CRIACAO, CL_PORTARIA_CRIA, CL_CPF_GESTOR, "
             "CL_COMPETENCIA, GOVERNO, TPENVIO) VALUES ('05', 20230510, 'Port. 5', '88888888888', '052023', 1, 'M')");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, LICTIPO, LICOBJETO, "
             "LICVALORORCADO, LICCOMISSAOLICITACAO, LICRESPHOMO, LICJUSTPRECO, LICMOTIVOFORNE, LICFUNDAMENTLEGAL, "
             "LICORGAOGEREN) VALUES (1, '001/2023', '2023-05-15', '2023-05-02', '0', '0', "
             "'Compra de papel; \"A4\"', 1500.5, 5, 21, 'Preço de mercado', 'Menor preço', 'Art. 24', 'SEAD')");
        // The filing date is filled in from LICDATA and comes out as 20230516. The missing
        // homologation officer cannot be filled in: it is logged and sent as empty text. The time
        // 09:30:00 is written as 09:30.
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICMODALIDADE, LICTIPO, LICOBJETO, LICVALORORCADO, "
             "LICPARECERJURIDICO, LICCOMISSAOLICITACAO, LICHORA, LICABERTURAPROP, LICVALORLIMITE) VALUES "
             "(2, '002/2023', '2023-05-16', 'D', '0', 'Obra', 200, 20, 120, '09:30:00', '2023-05-20', 9999.99)");
        // LICOSC 1 outweighs LICPARTICIPASIM 2: the process is staged with TPENVIO O and still
        // goes to the PC file.
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, LICTIPO, LICOBJETO, "
             "LICVALORORCADO, LICCOMISSAOLICITACAO, LICRESPHOMO, LICFUNDAMENTLEGAL, LICOSC, LICPARTICIPASIM) VALUES "
             "(3, '003/2023', '2023-05-17', '2023-05-03', '7', '1', 'Parceria', 10, 5, 21, 'Lei 13019', '1', 2)");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, LICOBJETO, "
             "LICCOMISSAOLICITACAO, LICRESPHOMO, LICPARTICIPASIM) VALUES "
             "(4, '004/2023', '2023-05-18', '2023-05-04', '8', 'Fora', 5, 21, 2)");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, LICOBJETO, "
             "LICCOMISSAOLICITACAO, LICRESPHOMO) VALUES (5, '005/2023', '2023-05-18', '2023-05-04', '0', 'G2', 5, 21)");
        // Neither this process nor its commission 120 names anyone for the legal opinion, which
        // the older window logs.
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATAAUTUACAO, LICMODALIDADE, LICOBJETO, "
             "LICCOMISSAOLICITACAO, LICRESPHOMO) VALUES (6, '006/2023', '2023-05-19', '2023-05-05', '0', 'Sem', 120, 21)");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICMODALIDADE, LICCOMISSAOLICITACAO) "
             "VALUES (7, '007/2023', '2023-04-19', '0', 5)");
        // Process 6 gets no row here, which keeps it out of the per-governo run.
        for (const char *l : {"(1, 1)", "(2, 1)", "(3, 1)", "(4, 1)", "(5, 2)", "(7, 1)"})
            exec((QByteArray("INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES ") + l).constData());
    }

    // Checks on the way that each row is marked Erro in OCORRENCIA3, which is why Achado has no
    // field for it.
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        // In the order they were logged.
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS"));
        q.exec();
        while (q.next()) {
            EXPECT_EQ(q.text("OCORRENCIA3"), QStringLiteral("Erro"));
            r.push_back({q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"), q.text("OCORRENCIA1"),
                         q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        }
        return r;
    }
};

// Stops before the competence and the line end, because LI2011Click adds a competence and
// LI501Click does not. Modality and type are stored as 0 and sent as 9 for this waiver. The quotes
// around A4 are dropped, and the cedilla is the Latin-1 byte E7.
const QByteArray li1 = "\"501\",\"027\",20230502,\"001/2023\",\"D\",\"Compra de papel; A4\",1500.50,\"20202020202\","
                       "\"Paula Parecerista\",\"88888888888\",20230510,\"05\",\"21212121212\",\"Hugo Homologador\","
                       "20230515,\"\",0,\"9\",\"9\",0.00,\"Pre\xe7o de mercado\",\"Menor pre\xe7o\",\"Art. 24\",\"SEAD\"";
// The fields in the order of li1, with the gaps of process 2: no manager and creation date 0 for
// the commission, no officer, and four empty texts at the end.
const QByteArray li2 = "\"501\",\"027\",20230516,\"002/2023\",\"N\",\"Obra\",200.00,\"20202020202\",\"Paula Parecerista\","
                       "\"\",0,\"04\",\"\",\"\",20230516,\"09:30\",20230520,\"7\",\"1\",9999.99,\"\",\"\",\"\",\"\"";

// The stored text ends inside a word, at 50 characters, and the expectations must repeat it at
// that length.
const QString comissaoAusente = QStringLiteral("Reveja os dados da comissão - data e portaria de c");

} // namespace

// Four processes are staged and three are sent: 004 gets TPENVIO N and no line in either file.
// Processes 5, 6 and 7 are not staged, though 7, of April, has its filing date filled in as well.
TEST_F(Processos, PerGovernoProcessesOfTheGovernosAppropriationsAndThePartnershipOneToPC)
{
    ctx.PassoSim = 20;
    LI2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("LI202305.LCO"), li1 + ",202305\r\n" + li2 + ",202305\r\n");
    EXPECT_EQ(arquivo("PC202305.OSC"),
              QByteArray("\"531\",\"027\",20230503,\"003/2023\",\"I\",\"21212121212\",\"Hugo Homologador\",20230517,"
                         "\"88888888888\",20230510,\"05\",\"Lei 13019\",202305\r\n"));
    EXPECT_EQ(coluna("SELECT ARQUIVO || '/' || CODARQ || '/' || NOME || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS "
                     "|| '/' || GOVERNO || '/' || COALESCE(SOMATORIO, '-') FROM SIM_ARQUIVOS ORDER BY ARQUIVO"),
              (QStringList{"LI202305.LCO/501/LICITAÇÃO/L/30/2/1/-", "PC202305.OSC/501/PROCESSOS OSC./O/30/1/1/-"}));
    EXPECT_EQ(ctx.PassoSim, 22);
    // Every finding of a per-governo process carries LINHA 101.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"501-Licitação", "Comissão", comissaoAusente, "Comissão não localizada", "04", "002/2023", 101},
                  {"501-Licitações", "Comissão", "Homologação",
                   "Licitação  sem informação do Reponsável pela Homologação", "002/2023", "002/2023", 101}}));
    EXPECT_EQ(coluna("SELECT LI_NUMERO || '/' || TPENVIO || '/' || LI_MODALIDADE || '/' || GOVERNO FROM SIM_LI501 "
                     "ORDER BY LI_NUMERO"),
              (QStringList{"001/2023/M/9/1", "002/2023/M/7/1", "003/2023/O/O/1", "004/2023/N/9/1"}));
    // The filing date is filled in for every process of the table.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LICITACAO WHERE LICDATAAUTUACAO IS NULL"), QStringList{"0"});
    // Process 1 is the one match. 003 and 004 have no time either, and would count too if a
    // missing justification were stored as empty text instead of null.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_LI501 WHERE LI_HORA IS NULL AND LI_JUSTIFICATIVA_PRECO IS NOT NULL"),
              QStringList{"1"});
}

// A commission created without an act number is not found by its act: the
// process is sent without its commission and the commission is logged.
TEST_F(Processos, ACommissionWithoutItsActNumberIsNotFound)
{
    exec("UPDATE COMISSAOLICITACAO SET COLPORTARIACRIACAO = NULL WHERE COLCOD = 5");
    // The number goes from both sides, so the two rows still agree in having none. In SQL a
    // comparison of two nulls is not true, and the commission stays unmatched.
    exec("UPDATE SIM_CL503 SET CL_PORTARIA_CRIA = NULL WHERE CL_SEQ_COMISSAO = '05'");
    exec("DELETE FROM LICITACAO WHERE LICCOD <> 1");
    LI2011Click(ctx, t.db());
    EXPECT_EQ(achados(), (std::vector<Achado>{{"501-Licitação", "Comissão", comissaoAusente, "Comissão não localizada",
                                               "05", "001/2023", 101}}));
    EXPECT_EQ(coluna("SELECT COALESCE(LI_CPF_GESTOR_COMISSAO, '') || '/' || LI_DATA_CRIACAO_COMISSAO FROM SIM_LI501"),
              QStringList{"/0"});
}

// Process 5 of governo 2 and process 6 without an appropriation join in, so six are staged, with
// governo 0. LINHA follows the position here: 102 for 002, the second, and 106 for 006, the sixth.
// The missing opinion of 006 is logged twice, under different texts. 001, 002, 005 and 006 make
// the 4 lines of the LI file, 003 the one of the PC file, and 004 none.
TEST_F(Processos, TheOlderWindowsLaterWriterSendsEveryProcessAndNamesAMissingLegalOpinion)
{
    ctx.PorGoverno = false;
    LI2011Click(ctx, t.db());
    EXPECT_EQ(coluna("SELECT LI_NUMERO || '/' || LI_SEQ_COMISSAO || '/' || TPENVIO || '/' || GOVERNO FROM SIM_LI501 "
                     "ORDER BY LI_NUMERO"),
              (QStringList{"001/2023/05/M/0", "002/2023/4/M/0", "003/2023/05/O/0", "004/2023/05/N/0",
                           "005/2023/05/M/0", "006/2023/4/M/0"}));
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  {"501-Licitação", "Comissão", comissaoAusente, "Comissão não localizada", "4", "002/2023", 102},
                  {"501-Licitações", "Comissão", "Homologação",
                   "Licitação  sem informação do Reponsável pela Homologação", "002/2023", "002/2023", 102},
                  {"501-Licitações", "Comissão", "Parecer",
                   "Licitação ou Comissão sem informação do Reponsável pelo Parecer Jurídico", "006/2023", "006/2023",
                   106},
                  {"501-Licitação", "Licitação", "Parecer Jurídico ", "Informação Ausente", "", "006/2023", 106},
                  {"501-Licitação", "Comissão", comissaoAusente, "Comissão não localizada", "4", "006/2023", 106}}));
    EXPECT_EQ(coluna("SELECT ARQUIVO || '/' || LINHAS || '/' || COALESCE(GOVERNO, '-') FROM SIM_ARQUIVOS ORDER BY ARQUIVO"),
              (QStringList{"LI202305.LCO/4/-", "PC202305.OSC/1/-"}));
}

TEST_F(Processos, The2010WriterTakesNumericModalitiesAndTheCommissionFromItsMembers)
{
    ctx.PorGoverno = false;
    // The 2010 writer takes the manager's CPF from this member table. The number differs from the
    // 88888888888 in SIM_CL503, so the expected line shows which source was used.
    exec("INSERT INTO SIM_MC504 (MC_SEQ_COMISSAO, MC_TIPO_MEMBRO, MC_CPF_GESTOR_COMISSAO, MC_DATA_CRIACAO_COMISSAO, "
         "MC_CPF_MEMBRO, MC_COMPETENCIA) VALUES ('05', '1', '77777777777', 20230510, '1', '052023')");
    ctx.PassoSim = 0;
    LI501Click(ctx, t.db());
    const QByteArray lcl = arquivo("LI202305.LCO");
    // Works on a copy, because replace changes the array in place and li1 is const.
    const QByteArray li1De2010 = QByteArray(li1).replace("\"88888888888\"", "\"77777777777\"") + "\r\n";
    EXPECT_TRUE(lcl.startsWith(li1De2010)) << lcl.toStdString();
    // "D" is no number: process 2 is not a 2010 process; no partnership file.
    EXPECT_EQ(coluna("SELECT LI_NUMERO || '/' || LI_MODALIDADE_PROCESSO FROM SIM_LI501 ORDER BY LI_NUMERO"),
              (QStringList{"001/2023/D", "003/2023/I", "004/2023/R", "005/2023/D", "006/2023/D"}));
    EXPECT_FALSE(existe(QStringLiteral("PC202305.OSC")));
    // The five lines include 003 and 004: this writer sends the partnership process in the common
    // file and does not hold back a process left out of the SIM.
    EXPECT_EQ(coluna("SELECT CODARQ || '/' || BLOCO || '/' || ORDEM || '/' || LINHAS FROM SIM_ARQUIVOS"),
              QStringList{"501/B/23/5"});
    EXPECT_EQ(ctx.PassoSim, 1);
    // Commission 120 is not staged and process 6 has no legal opinion, yet this writer logs
    // neither.
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM SIM_LI501 WHERE TPENVIO IS NOT NULL OR LI_DATA_REFERENCIA IS NOT NULL"),
              QStringList{"0"});
}

TEST_F(Processos, AMissingFilingDateAndARegularTendersMissingOpeningDateAreFindings)
{
    exec("DELETE FROM LICITACAODOTACAO");
    exec("DELETE FROM LICITACAO");
    // Dated for the SIM in May without a date of its own: no filing date to fill in.
    exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATASIM, LICMODALIDADE, LICTIPO, LICOBJETO, "
         "LICCOMISSAOLICITACAO, LICPARECERJURIDICO, LICRESPHOMO) VALUES (8, '008/2023', '2023-05-20', '3', '2', 'X', "
         "5, 20, 21)");
    // Without an appropriation of governo 1 the process would not be picked at all, as with
    // process 6 of the fixture.
    exec("INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO) VALUES (8, 1)");
    LI2011Click(ctx, t.db());
    // Findings do not hold the process back: it is still sent, with 0 in place of the missing
    // dates.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{{"501-Licitações", "Licitações", "Data de Autuação", "Data de autuação inválida", "",
                                    "008/2023", 101},
                                   {"501-Licitações", "Licitações", "Data de Abertura", "Data de Abertura inválida", "",
                                    "008/2023", 101}}));
    EXPECT_EQ(arquivo("LI202305.LCO"),
              QByteArray("\"501\",\"027\",0,\"008/2023\",\"N\",\"X\",0.00,\"20202020202\",\"Paula Parecerista\","
                         "\"88888888888\",20230510,\"05\",\"21212121212\",\"Hugo Homologador\",0,\"\",0,\"3\",\"2\","
                         "0.00,\"\",\"\",\"\",\"\",202305\r\n"));
}

TEST(ModalidadeProcesso, TheModalityTable)
{
    struct Caso {
        const char *modalidade;
        bool parceria;
        EraLicitacaoSim era;
        const char *esperado;
    };
    using E = EraLicitacaoSim;
    // The same code can differ by era: 10 and P give D and P per governo, but N in 2010. A stored
    // D is not the result D; it gives N. The partnership flag turns 3 from N into C and leaves 0
    // and 7 at D and I. An empty modality counts as a regular tender, N.
    const Caso casos[] = {
        {"0", false, E::PorGoverno, "D"}, {"7", false, E::PorGoverno, "I"}, {"8", false, E::PorGoverno, "R"},
        {"P", false, E::PorGoverno, "P"}, {"10", false, E::PorGoverno, "D"}, {"C", false, E::PorGoverno, "D"},
        {"D", false, E::PorGoverno, "N"}, {"3", false, E::Posterior, "N"}, {"", false, E::Posterior, "N"},
        {"3", true, E::PorGoverno, "C"},  {"0", true, E::PorGoverno, "D"}, {"7", true, E::Posterior, "I"},
        {"0", false, E::Layout2010, "D"}, {"7", false, E::Layout2010, "I"}, {"8", false, E::Layout2010, "R"},
        {"10", false, E::Layout2010, "N"}, {"P", false, E::Layout2010, "N"},
    };
    // Modality, flag and era, the last as its number, are printed on failure, since the loop gives
    // no other hint which case it was.
    for (const Caso &c : casos)
        EXPECT_EQ(ModalidadeProcessoSim(QString::fromLatin1(c.modalidade), c.parceria, c.era),
                  QString::fromLatin1(c.esperado))
            << c.modalidade << c.parceria << int(c.era);
}

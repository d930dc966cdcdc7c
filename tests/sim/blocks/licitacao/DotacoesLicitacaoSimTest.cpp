/*
 * Runs the writers that send the budget appropriations linked to tenders (record 507) and, apart
 * from them, those of partnership processes (record 536). A run reads the links of the month's
 * tenders, works out a funding source where the layout has one, and stages the links in SIM_DL507
 * before the files are written. A partnership link reaches its file only if its tender is staged
 * in SIM_LI501. The layouts share one fixture, so their results differ by the rules for dates,
 * sources and refused inserts. The last test checks the helper functions for groups and refusals
 * without a database.
 */
#include "sim/blocks/licitacao/DotacoesLicitacaoSim.h"

#include "platform/Database.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Tenders of May 2023, governo 1: 001 (three appropriations, the third of a
// group-3 source), 002 (a partnership process staged as LI in May and April),
// 003 (dated April, SIM-dated May), 004 (left out of the SIM), 005 (governo 2),
// 006 (a partnership process never staged as LI), 007 (whose two links the
// database refuses: the first by its tender, the second by its appropriation).
class Dotacoes : public LicitacaoTeste {
protected:
    // LINHA counts the links read, starting at 101, so adding or removing a link can move the
    // expected findings. Tender 001 takes 101 to 103 and 002 takes 104; from there on the numbers
    // depend on which tenders the layout reads.
    Dotacoes()
    {
        // LICDATA, or LICDATASIM in the layouts that use it, selects the month, but
        // LICDATAAUTUACAO is the date sent: 001 goes out with 20230502 and not 20230510. LICOSC
        // '1' marks a partnership process. 008 and 009 serve the 2010 layout, where modality 0
        // keeps 009 out.
        for (const char *l : {"(1, '001/2023', '2023-05-10', NULL, '2023-05-02', NULL, NULL, 1, '3')",
                              "(2, '002/2023', '2023-05-11', NULL, '2023-05-03', '1', NULL, 1, '3')",
                              "(3, '003/2023', '2023-04-20', '2023-05-01', '2023-04-01', NULL, NULL, 1, '3')",
                              "(4, '004/2023', '2023-05-12', NULL, '2023-05-04', NULL, 2, 1, '3')",
                              "(5, '005/2023', '2023-05-13', NULL, '2023-05-05', NULL, NULL, 2, '3')",
                              "(6, '006/2023', '2023-05-14', NULL, '2023-05-06', '1', NULL, 1, '3')",
                              "(7, '007/2023', '2023-05-15', NULL, '2023-05-07', NULL, NULL, 1, '3')",
                              "(8, '008/2010', '2010-05-10', NULL, '2010-05-02', NULL, NULL, NULL, '3')",
                              "(9, '009/2010', '2010-05-11', NULL, '2010-05-03', NULL, NULL, NULL, '0')"})
            exec((QByteArray("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICDATASIM, LICDATAAUTUACAO, LICOSC, "
                             "LICPARTICIPASIM, LICGOVERNO, LICMODALIDADE) VALUES ")
                  + l)
                     .constData());
        for (const char *d : {"(10, '02', '01', '12', '361', '0001', '2', '001', '0000', '33903000')",
                              "(11, '02', '01', '12', '365', '0002', '1', '002', '0000', '44905200')",
                              "(12, '03', '01', '04', '122', '0003', '2', '003', '0000', '31901100')"})
            exec((QByteArray("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                             "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) "
                             "VALUES ")
                  + d)
                     .constData());
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) VALUES "
             "('1500000000', NULL, '1', '500000000')");
        // The only source with an original code, so it tells the rules apart: the per-governo
        // layout sends 1 and 700000000, taken from 1700000000, while the older window sends 2 and
        // 500000001.
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) VALUES "
             "('2500000001', '1700000000', '2', '500000001')");
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) VALUES "
             "('3100000000', NULL, '3', '100000000')");
        // The row inserted first has the higher DPFCOD. The fallback must pick the lowest one,
        // which is source 2500000001 in the next row, so relying on insertion order would show up
        // in the results.
        exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 10, '1500000000')");
        exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 10, '2500000001')");
        for (const char *v : {"(1, 10, 1500.50, '1500000000')", "(1, 11, 200, '2500000001')", "(1, 12, 99, '3100000000')",
                              "(2, 10, 300, '1500000000')", "(3, 10, 50, '1500000000')", "(4, 10, 1, '1500000000')",
                              "(5, 10, 1, '1500000000')", "(6, 10, 7, '1500000000')", "(7, 10, 8, '1500000000')",
                              "(7, 11, 9, '1500000000')", "(8, 10, 5, NULL)", "(9, 10, 6, NULL)"})
            exec((QByteArray("INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO, LIDVALOR, LIDFONTERECURSO) VALUES ")
                  + v)
                     .constData());
        // Two stagings of one tender that differ in both modality columns, so the partnership file
        // reveals which row and column were read: C or 3 comes from May, X or 9 from April.
        for (const char *s : {"('002/2023', 20230503, 'C', '3', '052023', 1, 'O')",
                              "('002/2023', 20230503, 'X', '9', '042023', 1, 'O')"})
            exec((QByteArray("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_MODALIDADE_PROCESSO, LI_MODALIDADE, "
                             "LI_COMPETENCIA, GOVERNO, TPENVIO) VALUES ")
                  + s)
                     .constData());
        // Provokes real foreign key errors: the trigger puts -1 into a key before the insert, and
        // the constraint on the tender or on the appropriation then fails. The conditions exclude
        // each other by DL_DOTACAO, 10 or 11. SET TERM makes ^ the end mark, as the semicolons
        // inside the trigger would otherwise cut the statement short.
        t.db().runScript(QStringLiteral("SET TERM ^ ;\n"
                                        "CREATE TRIGGER RECUSA_007 FOR SIM_DL507 BEFORE INSERT AS BEGIN\n"
                                        "  IF (NEW.DL_NUMERO = '007/2023' AND NEW.DL_DOTACAO = 10) THEN NEW.DL_LICITACAO = -1;\n"
                                        "  IF (NEW.DL_NUMERO = '007/2023' AND NEW.DL_DOTACAO = 11) THEN NEW.DL_DOTACAO = -1;\n"
                                        "END^\n"
                                        "SET TERM ; ^\n"));
    }

    QStringList achados()
    {
        // CAMPO and the first two occurrences may be NULL, and a single NULL would turn the whole
        // joined text into NULL.
        return valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || COALESCE(CAMPO, '') || '|' "
                          "|| ERRO || '|' || COALESCE(OCORRENCIA1, '') || '|' || COALESCE(OCORRENCIA2, '') || '|' || "
                          "LINHA FROM SIM_ERROS ORDER BY LINHA, ERRO");
    }
    QStringList fontes()
    {
        // A link without a source ends in two empty parts, as in 002/2023/10//.
        return valoresSql("SELECT DL_NUMERO || '/' || DL_DOTACAO || '/' || COALESCE(DL_GRUPO_FONTE, '') || '/' || "
                          "COALESCE(DL_ESPECIFICA_FONTE, '') FROM SIM_DL507 ORDER BY DL_NUMERO, DL_DOTACAO");
    }
};

// Classification fields of appropriations 10, 11 and 12: organ, unit, function, subfunction,
// programme, type, project, subproject and element. The layouts differ in what stands before and
// after this block.
const QByteArray linha10 = "\"02\",\"01\",\"12\",\"361\",\"0001\",\"2\",\"001\",\"0000\",\"33903000\"";
const QByteArray linha11 = "\"02\",\"01\",\"12\",\"365\",\"0002\",\"1\",\"002\",\"0000\",\"44905200\"";
const QByteArray linha12 = "\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"003\",\"0000\",\"31901100\"";

} // namespace

TEST_F(Dotacoes, PerGovernoLinksWithTheSourceSimCodeAndThePartnershipFile)
{
    ctx.PassoSim = 0;
    DL2015Click(ctx, t.db());
    // The source code is FONCODORIGINAL if filled, else FONCOD, split into its first digit and the
    // other nine: 1500000000 gives 1 and 500000000. Tender 003 is dated April and enters by its
    // SIM date.
    EXPECT_EQ(arquivo("DL202305.LCO"),
              "\"507\",\"027\",20230502,\"001/2023\",202300," + linha10 + ",\"1\",\"500000000\",1500.50,202305\r\n"
              "\"507\",\"027\",20230502,\"001/2023\",202300," + linha11 + ",\"1\",\"700000000\",200.00,202305\r\n"
              "\"507\",\"027\",20230502,\"001/2023\",202300," + linha12 + ",\"3\",\"100000000\",99.00,202305\r\n"
              "\"507\",\"027\",20230401,\"003/2023\",202300," + linha10 + ",\"1\",\"500000000\",50.00,202305\r\n");
    // The partnership rows whose tender is staged as LI: the competence's modality.
    EXPECT_EQ(arquivo("DC202305.OSC"),
              "\"536\",\"027\",20230503,\"002/2023\",\"C\",202300," + linha10 + ",\"1\",\"500000000\",300.00,202305\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"507", "DL202305.LCO", "DOATAÇÕES UTILIZADAS EM LICITAÇÕES", "L", "7", "4", "", "1"},
                  {"536", "DC202305.OSC", "DOATAÇÕES UTILIZADAS EM PARCERIAS", "O", "23", "1", "", "1"}}));
    // One step for each of the two files.
    EXPECT_EQ(ctx.PassoSim, 2);
    // 007's first link refused by its tender in silence, its second logged;
    // the group 3 logged and still sent.
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Erro|507-Dotação Licitaçã|Fonte||Fonte Inválida|3|001/2023|103"),
                                      QStringLiteral("Erro|507-Dotações Licitad|Dotações||Registro não localizado na "
                                                     "Tabela de Dotações|007/2023|007/2023|108")}));
    // 006 is staged with send type O just like 002, yet only 002 is in the partnership file: the
    // missing SIM_LI501 row keeps a link out of the file and not out of the staging.
    EXPECT_EQ(coluna("SELECT DL_NUMERO || '/' || TPENVIO || '/' || GOVERNO FROM SIM_DL507 ORDER BY DL_NUMERO, DL_DOTACAO"),
              (QStringList{"001/2023/M/1", "001/2023/M/1", "001/2023/M/1", "002/2023/O/1", "003/2023/M/1",
                           "006/2023/O/1"}));

    // Again without clearing: every link is staged already.
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    DL2015Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DL507"), 6);
    // A link that is already staged must leave no finding. The two texts excluded here concern the
    // source group and the refused link of 007, not duplicates.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO NOT IN ('Fonte Inválida', 'Registro não localizado na "
                    "Tabela de Dotações')"),
              0);
}

TEST_F(Dotacoes, TheOlderWindowSourceByExercise)
{
    ctx.PorGoverno = false;
    // Empty here and NULL in the next statement: both forms of a link that names no source must
    // behave alike.
    exec("UPDATE LICITACAODOTACAO SET LIDFONTERECURSO = '' WHERE LIDLICITACAO = 3");
    exec("UPDATE LICITACAODOTACAO SET LIDFONTERECURSO = NULL WHERE LIDLICITACAO = 2");
    // Up to 2018 the registry: the link's source, else the appropriation's first by-source row.
    ExecutaLicitacaoSim(DescricaoDotacoesDL507(LayoutDotacaoSim::Layout2015, EraLicitacaoSim::Posterior, 2018), ctx,
                        t.db());
    // Both parts come from FONVINCULACAO and FONESPECIFICACAO of the registry. 002 and 003 name no
    // source and fall back to DPFCOD 1 of appropriation 10, hence 2 and 500000001. 005 belongs to
    // governo 2 and is present because PorGoverno is off.
    EXPECT_EQ(fontes(), (QStringList{"001/2023/10/1/500000000", "001/2023/11/2/500000001", "001/2023/12/3/100000000",
                                     "002/2023/10/2/500000001", "003/2023/10/2/500000001", "005/2023/10/1/500000000",
                                     "006/2023/10/1/500000000"}));
    EXPECT_EQ(coluna("SELECT DISTINCT GOVERNO FROM SIM_DL507"), QStringList{"0"});

    // From 2019 the code itself; an empty one is an invalid group with empty fields.
    exec("DELETE FROM SIM_DL507");
    // Findings left by the run for 2018 would mix with those compared below.
    exec("DELETE FROM SIM_ERROS");
    ExecutaLicitacaoSim(DescricaoDotacoesDL507(LayoutDotacaoSim::Layout2015, EraLicitacaoSim::Posterior, 2019), ctx,
                        t.db());
    // The code is split as it stands, ignoring the original code: 2500000001 gives 2 and
    // 500000001. The fallback to the by-source rows no longer applies, so 002 and 003 stay empty.
    EXPECT_EQ(fontes(), (QStringList{"001/2023/10/1/500000000", "001/2023/11/2/500000001", "001/2023/12/3/100000000",
                                     "002/2023/10//", "003/2023/10//", "005/2023/10/1/500000000",
                                     "006/2023/10/1/500000000"}));
    // An invalid group is reported but does not hold the line back.
    EXPECT_TRUE(arquivo("DL202305.LCO").contains("\"003/2023\",202300," + linha10 + ",\"\",\"\",50.00,202305\r\n"));
    // The first part is the rejected group, so /002/2023/104 reads as an empty group, tender
    // 002/2023 and LINHA 104.
    EXPECT_EQ(coluna("SELECT COALESCE(OCORRENCIA1, '') || '/' || OCORRENCIA2 || '/' || LINHA FROM SIM_ERROS WHERE ERRO = 'Fonte "
                     "Inválida' ORDER BY LINHA"),
              (QStringList{"3/001/2023/103", "/002/2023/104", "/003/2023/105"}));
}

TEST_F(Dotacoes, The2011LayoutReadsTheTenderDateAloneAndLogsAMissingTender)
{
    ctx.PorGoverno = false;
    ctx.PassoSim = 0;
    DL2011Click(ctx, t.db());
    // No source columns, 16 fields; 004 read but not staged; 003 not read.
    EXPECT_EQ(arquivo("DL202305.LCO"),
              "\"507\",\"027\",20230502,\"001/2023\",202300," + linha10 + ",1500.50,202305\r\n"
              "\"507\",\"027\",20230502,\"001/2023\",202300," + linha11 + ",200.00,202305\r\n"
              "\"507\",\"027\",20230502,\"001/2023\",202300," + linha12 + ",99.00,202305\r\n"
              "\"507\",\"027\",20230505,\"005/2023\",202300," + linha10 + ",1.00,202305\r\n");
    // No row of the competence and governo: the latest staged row's modality.
    EXPECT_EQ(arquivo("DS202305.OSC"),
              "\"536\",\"027\",20230503,\"002/2023\",\"3\",202300," + linha10 + ",300.00,202305\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"507", "DL202305.LCO", "DOATAÇÕES UTILIZADAS EM LICITAÇÕES", "L", "23", "4", "", ""},
                  {"536", "DS202305.OSC", "DOATAÇÕES UTILIZADAS EM PARCERIAS", "O", "23", "1", "", ""}}));
    EXPECT_EQ(ctx.PassoSim, 2);
    // The refusal by tender, silent in the per-governo run, is logged here. 004 and 005 are read
    // and 003 is not, so the links of 007 become 108 and 109, where the per-governo run has 107
    // and 108.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Erro|507-Dotações Licitad|Licitação||Registro não localizado na Tabela de "
                                          "Licitação|007/2023|007/2023|108"),
                           QStringLiteral("Erro|507-Dotações Licitad|Dotações||Registro não localizado na Tabela de "
                                          "Dotações|007/2023|007/2023|109")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DL507 WHERE DL_NUMERO = '004/2023'"), 0);
}

TEST_F(Dotacoes, The2010LayoutBindsTheYear2010AndTheRegularModalities)
{
    ctx.PorGoverno = false;
    ctx.Competencia = QStringLiteral("052010");
    ctx.Exercicio = 2010;
    ctx.PassoSim = 0;
    DL507Click(ctx, t.db());
    // Fifteen fields, with neither source nor reference month. 009/2010 falls in the same month
    // and is left out for its modality 0.
    EXPECT_EQ(arquivo("DL201005.LCO"), "\"507\",\"027\",20100502,\"008/2010\",201000," + linha10 + ",5.00\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"507", "DL201005.LCO", "DOATAÇÕES UTILIZADAS EM LICITAÇÕES", "B", "23", "1", "", ""}}));
    // Only the 507 file belongs to this run, so a single step is counted.
    EXPECT_EQ(ctx.PassoSim, 1);
    // A single row shows that 009 was not staged either. Send type and reference month stay NULL
    // in this layout.
    EXPECT_EQ(coluna("SELECT COALESCE(TPENVIO, '-') || '/' || COALESCE(DL_DATA_REFERENCIA, '-') FROM SIM_DL507"),
              QStringList{"-/-"});
}

TEST_F(Dotacoes, AMonthWithoutLinksWritesNothingAndCountsBothSteps)
{
    ctx.Competencia = QStringLiteral("082023");
    ctx.PassoSim = 0;
    DL2015Click(ctx, t.db());
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_FALSE(existe(QStringLiteral("DL202308.LCO")));
    EXPECT_FALSE(existe(QStringLiteral("DC202308.OSC")));
    // The steps advance even with nothing to write, one for each absent file.
    EXPECT_EQ(ctx.PassoSim, 2);
}

TEST(DotacaoLicitacao, GroupsAndRefusalsByConstraintName)
{
    // 12 is accepted and 21 below is not, so looking at the first digit alone would not be enough.
    for (const char *g : {"1", "2", "12"})
        EXPECT_TRUE(GrupoFonteAceitoSim(QString::fromLatin1(g))) << g;
    for (const char *g : {"", "3", "21", "0"})
        EXPECT_FALSE(GrupoFonteAceitoSim(QString::fromLatin1(g))) << g;

    // emSilencio suppresses the refusal by tender and no other: the one by appropriation is
    // expected even with it set.
    struct Caso {
        const char *texto;
        bool emSilencio;
        const char *relacao;   // nullptr: no finding
        const char *erro;
    };
    const char *fk1 = "violation of FOREIGN KEY constraint \"FK_SIM_DL507_1\" on table \"SIM_DL507\"";
    const char *fk2 = "violation of FOREIGN KEY constraint \"FK_SIM_DL507_2\" on table \"SIM_DL507\"";
    const char *pk = "violation of PRIMARY or UNIQUE KEY constraint \"UNQ_SIM_DL507\" on table \"SIM_DL507\"";
    // Names both foreign keys and PRIMARY, with the key of the appropriation first. The tender's
    // finding is expected, so the order of the checks decides and not the order within the text.
    const char *ambas = "FK_SIM_DL507_2 ... FK_SIM_DL507_1 PRIMARY";
    // A duplicate gives no finding even when emSilencio is off. A text that names no known
    // constraint becomes the error itself, so an unforeseen refusal still reaches the log.
    for (const Caso &c : {Caso{fk1, false, "Licitação", "Registro não localizado na Tabela de Licitação"},
                          Caso{fk1, true, nullptr, nullptr},
                          Caso{fk2, true, "Dotações", "Registro não localizado na Tabela de Dotações"},
                          Caso{ambas, false, "Licitação", "Registro não localizado na Tabela de Licitação"},
                          Caso{pk, false, nullptr, nullptr},
                          Caso{"string truncation", false, "Dotações Licitadas", "string truncation"}}) {
        const auto a = AchadoRecusaDotacaoLicitacaoSim(QString::fromUtf8(c.texto), QStringLiteral("001"), c.emSilencio,
                                                       OcorrenciaAviso);
        // Ends the test on a mismatch, before the optional is read. Where no finding is expected,
        // the continue below also skips the comparisons with the null relacao and erro.
        ASSERT_EQ(a.has_value(), c.relacao != nullptr) << c.texto;
        if (!a)
            continue;
        // The severity passed in comes back unchanged, which lets one caller log errors and
        // another warnings.
        EXPECT_EQ(a->ocorrencia3, OcorrenciaAviso);
        // The function returns the full name; the stored findings show its first 20 characters,
        // 507-Dotações Licitad.
        EXPECT_EQ(a->tabela, QStringLiteral("507-Dotações Licitadas"));
        EXPECT_EQ(a->relacao, QString::fromUtf8(c.relacao));
        EXPECT_EQ(a->erro, QString::fromUtf8(c.erro));
        // Both occurrences carry the tender number, so 001 appears twice in the joined text.
        EXPECT_EQ(a->ocorrencia1 + a->ocorrencia2, QStringLiteral("001001"));
    }
}

/*
 * Runs the budget writers (DE202, PG205, PA203, RE2015, EP2015) against a test database and checks
 * what they leave behind. A test seeds source tables, calls a writer with the shared ctx, then
 * compares the .ORC file, the staging rows in the SIM_ tables, the register row in SIM_ARQUIVOS
 * and the findings in SIM_ERROS. Staging rows carry a competence such as 052023, and rows seeded
 * under 002023 stand for what the budget already sent. Entity type 2 is covered too, where some
 * files go to another folder, and so is the lookup of writers by button name.
 */
#include "sim/blocks/SimOrcamento.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Puts the run in its started state and adds two readers to the base fixture: erros for the
// findings and registro for the row a writer leaves in SIM_ARQUIVOS. Tests change ctx before the
// call, since entity type, competence and folders reach the writers through it.
class Orcamento : public EscritorSimTeste {
protected:
    Orcamento()
    {
        // PG205Click throws SilentAbort on a new programme while this is 0, so the class starts at
        // 1 and the test of that stop sets it back itself.
        ctx.GeracaoIniciada = 1;
    }

    // Flattens a finding to TABELA|CAMPO|LINHA|ERRO|OCORRENCIA1|OCORRENCIA2|OCORRENCIA3. Tests
    // match a field together with its bars, as in |103|, or the tail, as in
    // |11125001|11125001|Erro, so the order and the separators must stay as they are. RELACAO is
    // left out; a test that needs it queries the table directly.
    QStringList erros()
    {
        QStringList r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA"));
        q.exec();
        while (q.next())
            r << q.text("TABELA") + u'|' + q.text("CAMPO") + u'|' + q.text("LINHA") + u'|' + q.text("ERRO") + u'|'
                    + q.text("OCORRENCIA1") + u'|' + q.text("OCORRENCIA2") + u'|' + q.text("OCORRENCIA3");
        return r;
    }

    // The column name goes into the SQL text because a bound parameter can only stand for a value;
    // the file code is bound. A NULL column reads as an empty string, so an empty result alone
    // does not prove that the row exists.
    QString registro(const char *codarq, const char *coluna)
    {
        return t.db()
            .scalar(QStringLiteral("SELECT %1 FROM SIM_ARQUIVOS WHERE CODARQ = :C").arg(QString::fromLatin1(coluna)),
                    {{QStringLiteral("C"), QString::fromLatin1(codarq)}})
            .toString();
    }

    // Allocation 100 (02/01, element 33903900) and 200 (02/01, element 44905200).
    void dotacoes()
    {
        exec("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('33903900', 'OUTROS SERVICOS')");
        exec("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('44905200', 'EQUIPAMENTOS')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
             "(100, '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900')");
        exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
             "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
             "(200, '02', '01', '04', '122', '0001', '1', '002', '0000', '44905200')");
        // Decree 1 falls in May and decree 2 in June. The credit details carry no date in these
        // tests, so the decree named in CADCREDITOADICIONAL decides their month.
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO) VALUES (1, '2023-05-10', '9')");
        exec("INSERT INTO CREDITOADICIONAL (CRACOD, CRADATADECRETO, CRANUMERODECRETO) VALUES (2, '2023-06-10', '10')");
    }

};

}

TEST_F(Orcamento, De202SumsTheMonthsCreditsOfANewKeyAndSkipsAKeyAlreadySent)
{
    dotacoes();
    // Two extraordinary credits of May on allocation 100, a special one on 200
    // (already sent by the budget), a supplementary one and a June credit.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (1, 1, 'X', 100, 1000.50)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (2, 1, 'X', 100, 499.50)");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (3, 1, 'E', 200, 70)");
    // A supplementary credit stays out of DE202: with it the total would read 1505.00.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (4, 1, 'S', 100, 5)");
    // Same allocation as the May credits, but under the June decree; counted, it would raise the
    // total to 1507.00.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (5, 2, 'E', 100, 7)");
    // The key is already staged for organ 02, unit 01 and element 44905200. That keeps the 70 of
    // allocation 200 out of May even though this row has another competence.
    exec("INSERT INTO SIM_DE202 (DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_FIXADO, DE_COMPETENCIA) "
         "VALUES ('02', '01', '44905200', 9000, '002023')");

    DE202Click(ctx, t.db());

    // 1000.50 + 499.50 become one line of 1500.00 because both credits share organ, unit and
    // element. The description comes from NATUREZADESPESA, not from the allocation.
    EXPECT_EQ(readAll(saida("DE202305.ORC")),
              QByteArray("\"202\",\"027\",202300,\"02\",\"01\",\"33903900\",\"OUTROS SERVICOS\",1500.00\r\n"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_DE202 WHERE DE_COMPETENCIA = '052023'"), 1);
    // The budget's row keeps its 9000: the credit of 70 is neither added to it nor written over
    // it.
    EXPECT_EQ(conta("SELECT DE_FIXADO FROM SIM_DE202 WHERE DE_COMPETENCIA = '002023'"), 9000);
    // The register holds the total as Brazilian text, 1.500,00, while the file has 1500.00.
    EXPECT_EQ(registro("202", "SOMATORIO"), QStringLiteral("1.500,00"));
    EXPECT_EQ(registro("202", "BLOCO"), QStringLiteral("A"));
    EXPECT_EQ(registro("202", "ORDEM"), QStringLiteral("2"));
    EXPECT_EQ(registro("202", "GOVERNO"), QStringLiteral("1"));
}

TEST_F(Orcamento, De202WithoutCreditsLeavesNoFileAndAKeyOnlyInTheBudgetGivesNoLine)
{
    dotacoes();
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (3, 1, 'E', 200, 70)");
    exec("INSERT INTO SIM_DE202 (DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_FIXADO, DE_COMPETENCIA) "
         "VALUES ('02', '01', '44905200', 9000, '002023')");
    DE202Click(ctx, t.db());
    EXPECT_FALSE(existe("DE202305.ORC"));
    // Without a file there is no register row, yet the step counter below still advances, so
    // progress also counts a writer that had nothing to send.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Orcamento, Pg205StopsSilentlyAtANewProgrammeBeforeTheRunStarted)
{
    // Must exist before the call so that it can record a message; its empty list is what shows
    // that the stop is silent.
    ScriptedPrompt prompt;
    exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'GESTAO')");
    ctx.GeracaoIniciada = 0;
    EXPECT_THROW(PG205Click(ctx, t.db()), SilentAbort);
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_FALSE(existe("PG202305.ORC"));
    // The stop has to come before the programme is staged. A row left here would make a later run
    // take 0001 as already sent.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PG205"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
}

TEST_F(Orcamento, Pg205WritesANewProgrammeOnceAndNotInALaterCompetence)
{
    exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'GESTAO')");
    exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0002', 'SAUDE')");
    // Programme 0002 is known from the budget, so only 0001 is new in May.
    exec("INSERT INTO SIM_PG205 (PG_CODIGO, PG_COMPETENCIA) VALUES ('0002', '002023')");
    PG205Click(ctx, t.db());
    EXPECT_EQ(readAll(saida("PG202305.ORC")), QByteArray("\"205\",\"027\",202300,\"0001\",\"GESTAO\"\r\n"));
    // PG lines carry no amount, so the total stays empty. An empty text could also mean a missing
    // row; the LINHAS check that follows rules that out.
    EXPECT_EQ(registro("205", "SOMATORIO"), QString());
    EXPECT_EQ(registro("205", "LINHAS"), QStringLiteral("1"));

    // Relies on the first call having staged 0001 under 052023. With both programmes known, June
    // gives no file, and 0001 is not staged a second time.
    ctx.Competencia = QStringLiteral("062023");
    PG205Click(ctx, t.db());
    EXPECT_FALSE(existe("PG202306.ORC"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PG205 WHERE PG_CODIGO = '0001'"), 1);
}

TEST_F(Orcamento, Pa203ValueTypeAndDescription)
{
    dotacoes();
    // Ties allocation 100 to project 7 by number, which works although the allocation has function
    // 04 and the project function 10. Its 250 becomes the project's value.
    exec("UPDATE DOTACOES SET DOTNUMIDENT = 7, DOTVALOR = 250 WHERE DOTREDUZIDO = 100");
    // Reaches project 8 through allocation 200, which shares its organ, unit, type, project and
    // subproject codes but not its function. The credit belongs to the June decree and still
    // counts in May.
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (1, 2, 'E', 200, 80)");
    // Registers the codes the three projects name. A unit is given as organ plus unit, so 0201 is
    // organ 02, unit 01.
    testing_support::CadastraEstrutura(
        t.db(), {.funcoes = {QStringLiteral("04"), QStringLiteral("10"), QStringLiteral("12")},
                 .subfuncoes = {QStringLiteral("122"), QStringLiteral("301"), QStringLiteral("361")},
                 .unidades = {QStringLiteral("0201")},
                 .programas = {QStringLiteral("0001")}});
    // Project 7 has allocations; project 8 takes its credits (of any month); 9 has neither.
    exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
         "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA) VALUES "
         "(7, '02', '01', '10', '301', '0001', '2', '001', '0000', 'POSTO', 'Construir o posto de saude do bairro', "
         "'2023-05-02')");
    // The object text Curto is too short to be used as the description, so the expected line
    // repeats the name ESCOLA in its place.
    exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
         "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA) VALUES "
         "(8, '02', '01', '12', '361', '0001', '1', '002', '0000', 'ESCOLA', 'Curto', '2023-05-03')");
    // Besides having no value, project 9 was opened in April, outside the competence, and must
    // give no line.
    exec("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
         "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA) VALUES "
         "(9, '02', '01', '04', '122', '0001', '2', '009', '0000', 'SEDE', NULL, '2023-04-03')");
    PA203Click(ctx, t.db());
    // Function 10 gives S and function 12 gives F, the same split TipoOrcamentoSim is tested for.
    // The long object text of project 7 goes out whole.
    EXPECT_EQ(readAll(saida("PA202305.ORC")),
              QByteArray("\"203\",\"027\",202300,\"02\",\"01\",\"10\",\"301\",\"0001\",\"2\",\"001\",\"0000\",\"S\","
                         "\"POSTO\",\"Construir o posto de saude do bairro\",250.00\r\n"
                         "\"203\",\"027\",202300,\"02\",\"01\",\"12\",\"361\",\"0001\",\"1\",\"002\",\"0000\",\"F\","
                         "\"ESCOLA\",\"ESCOLA\",80.00\r\n"));
    EXPECT_EQ(registro("203", "SOMATORIO"), QStringLiteral("330,00"));
}

TEST(TipoOrcamentoSim, SocialFunctionsAreS)
{
    // S covers just 08, 09 and 10 of the codes tried; the neighbour 11 and an empty code fall to
    // F.
    for (const char *f : {"08", "09", "10"})
        EXPECT_EQ(TipoOrcamentoSim(QString::fromLatin1(f)), QStringLiteral("S")) << f;
    for (const char *f : {"12", "04", "", "11"})
        EXPECT_EQ(TipoOrcamentoSim(QString::fromLatin1(f)), QStringLiteral("F")) << f;
}

TEST_F(Orcamento, Re2015WritesOnlyTheStagedRowsWithTheWholeCode)
{
    // The source code splits after its first digit: 150000000 goes out as group 1 and
    // specification 50000000. Source 1001 has no original code, so its own code is split the same
    // way, into 1 and 001.
    exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES ('15', '150000000')");
    exec("INSERT INTO FONTERECURSO (FONCOD) VALUES ('1001')");
    // The 15-digit detail code wins over the 8-digit nature 11125001 and is what the file shows.
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME, ORC_DETALHE) "
         "VALUES (1, '11125001', '02', '01', 'IPTU', '111250010100001')");
    // A detail of only two digits is not used; the nature 171800000000 goes out instead.
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME, ORC_DETALHE) "
         "VALUES (2, '171800000000', '02', '01', 'FPM', '17')");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (1, 1, '15', '2023-05-04', 0)");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (2, 2, '1001', '2023-05-05', 0)");
    // A duplicate of the first row, a valued row and one of May 2022.
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (3, 1, '15', '2023-05-06', 0)");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (4, 2, '15', '2023-05-06', 10)");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (5, 2, '15', '2022-05-06', 0)");
    // Rows 1 and 3 both give 111250010100, 001 and group 1, so this index makes the database
    // refuse the third row and lets the test see how the refusal is logged.
    exec("CREATE UNIQUE INDEX IX_TESTE_RE201 ON SIM_RE201 (RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE)");

    // With entity type 2 the RE file still lands in the main output folder and is registered,
    // unlike the DE file.
    ctx.TipoEntidadeSim = 2;
    RE2015Click(ctx, t.db());

    EXPECT_EQ(readAll(saida("RE202305.ORC")),
              QByteArray("\"201\",\"027\",202300,\"02\",\"01\",\"111250010100001\",\"1\",\"50000000\",\"IPTU\",0.00\r\n"
                         "\"201\",\"027\",202300,\"02\",\"01\",\"171800000000\",\"1\",\"001\",\"FPM\",0.00\r\n"));
    // Staging cuts the 15 digits into the first 12 and the last 3, 111250010100 and 001; the file
    // joins them again.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_CODIGO_RUBRICA = '111250010100' AND "
                    "RE_CD_RUBRICA_COM = '001' AND TPENVIO = 'M'"),
              1);
    // Two of the five seeded rows reach the file: the duplicate was refused, the row of 10 has a
    // value and the last one is of 2022.
    EXPECT_EQ(registro("201", "LINHAS"), QStringLiteral("2"));
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 1);
    EXPECT_TRUE(e[0].startsWith(QStringLiteral("201-Receita Orçament|")));
    // The line number is 100 plus the position of the row, so the third row is logged as 103. The
    // refusal does not stop the writer.
    EXPECT_TRUE(e[0].contains(QStringLiteral("|103|")));
    EXPECT_TRUE(e[0].endsWith(QStringLiteral("|11125001|11125001|Erro")));
}

TEST_F(Orcamento, Re2015LogsARowRefusedByAKeyAsAWarningWithTheDatabasesText)
{
    exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES ('15', '150000000')");
    // Organ 02 must be registered for the budget's row seeded further down to satisfy the foreign
    // key. Organ 09 is left out on purpose.
    exec("INSERT INTO ORGAO (ORGCODIGO) VALUES ('02')");
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME, ORC_DETALHE) "
         "VALUES (1, '11125001', '02', '01', 'IPTU', '111250010100001')");
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME, ORC_DETALHE) "
         "VALUES (2, '17180000', '09', '01', 'FPM', '171800000000002')");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (1, 1, '15', '2023-05-04', 0)");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (2, 2, '15', '2023-05-05', 0)");
    // The key the budget submission gives the table, and an organ reference.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, "
        "RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)")));
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT FK_TESTE_RE201 FOREIGN KEY (RE_CODIGO_ORGAO) REFERENCES ORGAO")));
    // The first item was sent by the budget; the second names an organ the registry lacks.
    exec("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
         "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, RE_COMPETENCIA) "
         "VALUES ('02', '01', '111250010100', '1', '50000000', '001', '002023')");

    RE2015Click(ctx, t.db());

    // Both rows were refused, the first by the primary key and the second by the foreign key. With
    // nothing staged for May there is no file.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_RE201 WHERE RE_COMPETENCIA = '052023'"), 0);
    EXPECT_FALSE(existe(QStringLiteral("RE202305.ORC")));
    auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS ORDER BY LINHA"));
    q.exec();
    struct Esperado {
        int linha;
        const char *restricao;
        const char *natureza;
    };
    // One result set is read across the iterations, so the expected entries must stand in LINHA
    // order: 101 for the first row, 102 for the second. The constraint name is sought in ERRO
    // because that text comes from the database.
    for (const Esperado &e : {Esperado{101, "PK_SIM_RE201", "11125001"}, Esperado{102, "FK_TESTE_RE201", "17180000"}}) {
        SCOPED_TRACE(e.restricao);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.integer("LINHA"), e.linha);
        EXPECT_EQ(q.text("OCORRENCIA3"), QStringLiteral("Aviso"));
        EXPECT_EQ(q.text("TABELA"), QStringLiteral("201-Receita Orçament"));   // the column keeps 20
        EXPECT_EQ(q.text("RELACAO"), QStringLiteral("Receita Orçamentária"));
        EXPECT_TRUE(q.text("ERRO").contains(QString::fromLatin1(e.restricao))) << q.text("ERRO").toStdString();
        EXPECT_EQ(q.text("OCORRENCIA1"), QString::fromLatin1(e.natureza));
        EXPECT_EQ(q.text("OCORRENCIA2"), QString::fromLatin1(e.natureza));
    }
    EXPECT_FALSE(q.next());
}

TEST_F(Orcamento, Ep2015CreditRowsNewSourcesAndTheEspecificacaoLength)
{
    dotacoes();
    // Here the group and the specification are given in their own columns. The specification has 8
    // characters, which EP2015 logs as a wrong length; source 20 splits into 2 and the 9-character
    // 500000001, which passes.
    exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
         "VALUES ('15', '150000000', '1', '50000000')");
    exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES ('20', '2500000001')");
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR, "
         "CADFONTERECURSO) VALUES (1, 1, 'E', 100, 300, '15')");
    exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFDATA, DPFVALOR) "
         "VALUES (1, 100, '15', '33903900', '2023-05-10', 300)");
    // A transfer counts for the source in DFTFONTEDEBITO. This one adds its 20 to source 15 on
    // allocation 100, 300 + 20 = 320, and is no movement for source 20, which stands in the other
    // column.
    exec("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, "
         "DFTFONTEDEBITO) VALUES (1, 100, '2023-05-11', 20, '20', '15')");
    // New zero-value sources of May: one with a move into it, one without.
    exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFDATA, DPFVALOR) "
         "VALUES (2, 200, '20', '44905200', '2023-05-12', 0)");
    exec("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, "
         "DFTFONTEDEBITO) VALUES (2, 200, '2023-05-13', 45, '15', '20')");
    // Source 20 on allocation 100 has no transfer in DFTFONTEDEBITO, so it goes out with 0.00 and
    // also raises a finding.
    exec("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFDATA, DPFVALOR) "
         "VALUES (3, 100, '20', '33903900', '2023-05-14', 0)");

    EP2015Click(ctx, t.db());

    EXPECT_EQ(ctx.MarcaCreditoEspecial, QStringLiteral("X"));
    QByteArray esperado;
    esperado += "\"204\",\"027\",202300,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\","
                "\"1\",\"50000000\",320.00\r\n";
    esperado += "\"204\",\"027\",202300,\"02\",\"01\",\"04\",\"122\",\"0001\",\"1\",\"002\",\"0000\",\"44905200\","
                "\"2\",\"500000001\",45.00\r\n";
    esperado += "\"204\",\"027\",202300,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"001\",\"0000\",\"33903900\","
                "\"2\",\"500000001\",0.00\r\n";
    auto q = t.db().query(QStringLiteral("SELECT TPENVIO FROM SIM_EP2004 ORDER BY EP_VALOR DESC"));
    q.exec();
    QStringList envios;
    while (q.next())
        envios << q.text("TPENVIO");
    // Ordering by value pairs the marks with the rows: 320 has M, while 45 and 0, the two new
    // sources, have F.
    EXPECT_EQ(envios, (QStringList{"M", "F", "F"}));
    // The file keeps the staging order of the database.
    QByteArray lido = readAll(saida("EP202305.ORC"));
    QList<QByteArray> linhas = lido.split('\n');
    QList<QByteArray> esperadas = esperado.split('\n');
    // Both lists are sorted because the order of the lines is not fixed. Both texts end in a line
    // break, so each split yields the same empty last item.
    std::sort(linhas.begin(), linhas.end());
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(linhas, esperadas);
    EXPECT_EQ(registro("204", "SOMATORIO"), QStringLiteral("365,00"));

    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e.filter(QStringLiteral("|Nova fonte em DOTAÇÃO sem movimentação do recurso|20|100-20|Erro")).size(), 1)
        << e.join(u'\n').toStdString();
    // The credit row's 8-character especificação: logged on its file line, line still written.
    const int linhaDoCredito = lido.left(lido.indexOf("50000000\"")).count('\n') + 1;
    EXPECT_TRUE(e.contains(QStringLiteral("204-Orçamento Despes|Fonte de Recurso|%1|Tamanho do Campo diferente do "
                                          "especificado pelo manual do SIM|50000000|50000000 - 33903900|Erro")
                               .arg(linhaDoCredito)))
        << e.join(u'\n').toStdString();
}

TEST_F(Orcamento, EntityTypeTwoSavesDeAndEpAsideAndWritesNoPgOrPa)
{
    dotacoes();
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (1, 1, 'X', 100, 10)");
    exec("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'GESTAO')");
    ctx.TipoEntidadeSim = 2;
    // The test does not create this folder; the file has to appear in it all the same.
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    DE202Click(ctx, t.db());
    PG205Click(ctx, t.db());
    EXPECT_TRUE(QFile::exists(ctx.PastaAlternativaSim + QStringLiteral("/DE202305.ORC")));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_FALSE(existe("DE202305.ORC"));
    EXPECT_FALSE(existe("PG202305.ORC"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
    // No PG file is written for this entity type, but the programme is staged nevertheless.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PG205"), 1);
}

TEST_F(Orcamento, EntityTypeTwoWithoutAnAlternateFolderWritesIntoTheAdditionsFolder)
{
    // Must be alive before the call, since the additions folder is expected below its path.
    TempRoot raiz;
    dotacoes();
    exec("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADVALOR) "
         "VALUES (1, 1, 'X', 100, 10)");
    ctx.TipoEntidadeSim = 2;
    ctx.PastaAlternativaSim.clear();
    DE202Click(ctx, t.db());
    const QString adicoes = raiz.path() + QStringLiteral("/quarvo/sim/") + ctx.CodigoMunicipio
        + QStringLiteral("/addPRE/") + ctx.Competencia;
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_TRUE(QFile::exists(adicoes + QStringLiteral("/DE202305.ORC")));
    EXPECT_FALSE(existe("DE202305.ORC"));
    // Falling back to the additions folder is normal here and must not log a finding.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ARQUIVOS"), 0);
}

TEST(EscritoresOrcamento, RegisteredByButtonName)
{
    // The order of the run refers to writers by these names, and a name the registry lacks ends as
    // a finding instead of a file.
    for (const char *b : {"DE202", "PG205", "PA203", "RE2015", "EP2015", "CA2015", "FA2015", "MF2015"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(b)), nullptr) << b;
}

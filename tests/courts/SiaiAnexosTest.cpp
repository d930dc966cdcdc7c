/*
 * Checks the parts that the annexes share and the run that ties them together: header, trailer and
 * progress of a file, the dates of a bimester, the output folder, and GeraSiai with its steps,
 * findings and transaction. Annex 26 is then tested as a real writer. An Ambiente supplies a
 * temporary root, a scripted prompt, a database and a filled context. Run tests pass GeraSiai a
 * registry of recording or failing writers and look at what is left behind: files, SIM_ERROS rows,
 * messages and bar values. Tests that call a writer directly must create the folder themselves,
 * since that is otherwise done by GeraSiai.
 */
#include "courts/SiaiAnexos.h"

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Members are built in the order they are declared and destroyed in reverse, so the temporary root
// is in place before the other members and before the constructor body works out the folder, and
// it goes last.
struct Ambiente {
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t;
    ContextoSiai ctx;

    Ambiente()
    {
        // The clock is fixed because the header contains the time; with the real one the
        // comparison with a stored file could not hold.
        ctx.relogio = [] { return QTime(10, 20, 30); };
        ctx.Exercicio = 2024;
        ctx.Bimestre = 3;
        ctx.CompetenciaBimestre = u"202403"_s;
        ctx.DataGeracao = u"15/05/2024"_s;
        ctx.CodigoTcm = u"123"_s;
        ctx.NomeUnidadeGestora = u"Secretaria de Finanças"_s;
        ctx.PastaSaida = PastaPadraoSiai(u"123"_s);
        ctx.UnidadeGestoraSiai = 7;
        ctx.TipoEntidadeSiai = u"1"_s;
        ctx.MunicipioEntidade = u"São Teste"_s;
        // The stored code differs from the one in the context, so a test can tell whether the run
        // has written its own code to the unit.
        ExecutaTeste(db(), u"INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNICODTCM) "
                           "VALUES (7, 'Secretaria de Finanças', 'OLD')"_s);
    }
    platform::Database &db() { return t.db(); }
    // This is the place on disk that belongs to the fixed folder kept in ctx.PastaSaida, which has
    // backslashes and another case.
    QString pasta() const { return root.path() + u"/quarvo/siai/123"_s; }
    // The condition goes into the statement as it stands, so it must be valid SQL; the default
    // counts the findings of this module.
    int erros(const QString &condicao = u"MODULO = 'SIAI'"_s)
    {
        return db().scalar(u"SELECT COUNT(*) FROM SIM_ERROS WHERE "_s + condicao).toInt();
    }
};

// The accounts of the fixture: three of the unit's budget unit 02/01, one
// of 03/01 linked by two rows, one without its agency, one of another unit.
void contasDoAnexo26(platform::Database &db)
{
    // The odd rows test the joins: account 3 has no bank, account 4 names agency 99, which does
    // not exist, and account 5 meets two equal link rows. Account 6 hangs on unit 8 and is foreign
    // to the unit of the context.
    for (const char *sql : {
             "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '02', '01')",
             "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '03', '01')",
             "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '03', '01')",
             "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '04', '01')",
             "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'Centro', 1234, '5', 104)",
             "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'Sul', 567, '0', 41)",
             "INSERT INTO CONTA (CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO) "
             "VALUES (1, 1, 104, 1, '02', '01', '98765')",
             "INSERT INTO CONTA (CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO) "
             "VALUES (2, 2, 41, 2, '02', '01', '11111')",
             "INSERT INTO CONTA (CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO) "
             "VALUES (3, 2, NULL, 2, '02', '01', '22222')",
             "INSERT INTO CONTA (CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO) "
             "VALUES (4, 1, 1, 99, '02', '01', '44444')",
             "INSERT INTO CONTA (CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO) "
             "VALUES (5, 2, 41, 1, '03', '01', '33333')",
             "INSERT INTO CONTA (CONCOD, CONTIPO, CONBANCO, CONAGENCIA, CONORGAO, CONUNIDADEORCAMENTARIA, CONNUMERO) "
             "VALUES (6, 1, 1, 1, '04', '01', '66666')",
         })
        ExecutaTeste(db, QString::fromUtf8(sql));
}

QStringList linhasDe(const QString &arquivo)
{
    return platform::readAnsiLines(arquivo);
}

}

// --- Frame -------------------------------------------------------------------------

TEST(SiaiFrame, HeaderHoldsItsFieldsAtTheirPositions)
{
    ContextoSiai ctx;
    ctx.relogio = [] { return QTime(9, 8, 7); };
    ctx.CompetenciaBimestre = u"202402"_s;
    ctx.DataGeracao = u"01/04/2024"_s;
    ctx.CodigoTcm = u"12"_s;
    ctx.NomeUnidadeGestora = u"Unidade"_s;
    ctx.SequenciaLinhaSiai = 1;
    // With -1 the header ends after the name and has neither trailing blanks nor a sequence
    // number; with zero or more, both follow.
    AnexoSiai anexo{u"x"_s, u"y"_s, u"0DESPESA   "_s, u"A.TXT"_s, -1, false};

    const QString simples = CabecalhoSiai(ctx, anexo);
    // The fixed fields make 11 + 6 + 1 + 10 + 8 + 4 = 40 characters, and the name is padded to
    // 100.
    ASSERT_EQ(simples.size(), 140);
    EXPECT_EQ(simples.mid(0, 11), u"0DESPESA   "_s);
    EXPECT_EQ(simples.mid(11, 6), u"202402"_s);
    EXPECT_EQ(simples.mid(17, 1), u"O"_s);
    EXPECT_EQ(simples.mid(18, 10), u"01/04/2024"_s);
    EXPECT_EQ(simples.mid(28, 8), u"09:08:07"_s);
    EXPECT_EQ(simples.mid(36, 4), u"12  "_s);
    EXPECT_EQ(simples.mid(40), u"Unidade"_s + QString(93, u' '));

    // The resend flag changes one letter at position 17, from O to R. The 130 blanks and the ten
    // digits of the number then bring the 140 characters to 280.
    ctx.Reenvio = true;
    anexo.brancosCabecalho = 130;
    const QString numerado = CabecalhoSiai(ctx, anexo);
    ASSERT_EQ(numerado.size(), 280);
    EXPECT_EQ(numerado.mid(17, 1), u"R"_s);
    EXPECT_EQ(numerado.mid(140, 130), QString(130, u' '));
    EXPECT_EQ(numerado.mid(270), u"0000000001"_s);
}

TEST(SiaiFrame, AnEmptySelectionWritesHeaderAndTrailer)
{
    Ambiente a;
    QDir().mkpath(a.pasta());
    const AnexoSiai numerado{u"Etapa"_s, u"5 de 14:"_s, u"0ANEXO04   "_s, u"ANEXO04.TXT"_s, 10, true};
    QStringList etapas;
    a.ctx.mostraEtapa = [&](const QString &t) { etapas << t; };
    a.ctx.mostraContagem = [&](const QString &t) { etapas << t; };
    {
        // The inner scope ends the writer's life before the file is read, so nothing can still be
        // waiting to be written. No row is added between opening and conclui, yet the trailer
        // carries number 2, because the header has used number 1.
        EscritaAnexoSiai escrita(a.ctx, numerado);
        escrita.conclui();
    }
    const QStringList linhas = linhasDe(a.pasta() + u"/ANEXO04.TXT"_s);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].size(), 160);
    EXPECT_EQ(linhas[1], u"9"_s + QString(149, u' ') + u"0000000002"_s);
    EXPECT_EQ(etapas, (QStringList{u"Etapa"_s, u"5 de 14:"_s}));
}

TEST(SiaiFrame, ThePerRowBarNeverDividesByZero)
{
    ContextoSiai ctx;
    std::vector<int> barra;
    ctx.mostraProgressoAnexo = [&](int p) { barra.push_back(p); };
    const AnexoSiai anexo{u"x"_s, u"y"_s, u"0X         "_s, u"X.TXT"_s, -1, false};
    EscritaAnexoSiai escrita(ctx, anexo);
    // The position lives in the context and total() does not reset it. The first row gives 1 with
    // no count, shown as 100; the next two are 2 of 4 and 3 of 4; the last is 4 of 1, which would
    // be 400 without the limit.
    ctx.RegistroAtualSiai = 0;
    escrita.registro();   // not counted: full
    escrita.total(4);
    escrita.registro();
    escrita.registro();
    escrita.total(1);
    escrita.registro();   // past the count: kept at 100
    EXPECT_EQ(barra, (std::vector<int>{100, 50, 75, 100}));
}

// --- Bimester ------------------------------------------------------------------------

TEST(SiaiBimestre, EachBimesterHasItsDaysMonthAndCompetence)
{
    // The competence ends in the number of the bimester, not of a month: bimester 3 gives "202303"
    // although its last month is 6. The two rows for bimester 1 differ in the leap day.
    const struct {
        int ano, bimestre;
        QDate inicio, fim;
        int mes;
        const char *competencia;
    } casos[] = {
        {2024, 1, QDate(2024, 1, 1), QDate(2024, 2, 29), 2, "202401"},
        {2023, 1, QDate(2023, 1, 1), QDate(2023, 2, 28), 2, "202301"},
        {2023, 2, QDate(2023, 3, 1), QDate(2023, 4, 30), 4, "202302"},
        {2023, 3, QDate(2023, 5, 1), QDate(2023, 6, 30), 6, "202303"},
        {2023, 4, QDate(2023, 7, 1), QDate(2023, 8, 31), 8, "202304"},
        {2023, 5, QDate(2023, 9, 1), QDate(2023, 10, 31), 10, "202305"},
        {2023, 6, QDate(2023, 11, 1), QDate(2023, 12, 31), 12, "202306"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.competencia);
        ContextoSiai ctx;
        ctx.Exercicio = c.ano;
        ctx.Bimestre = c.bimestre;
        DefineBimestreSiai(ctx);
        EXPECT_EQ(ctx.InicioBimestre, c.inicio);
        EXPECT_EQ(ctx.FimBimestre, c.fim);
        EXPECT_EQ(ctx.MesFinalBimestre, c.mes);
        EXPECT_EQ(ctx.CompetenciaBimestre, QString::fromLatin1(c.competencia));
    }
}

// The year is 2024 but the competence was made for 2023, so a value computed anew would differ
// from the "202300" expected at the end. Without a bimester, DefineBimestreSiai must leave all of
// these fields as they were.
TEST(SiaiBimestre, NoBimesterKeepsTheDatesAndTheCompetence)
{
    ContextoSiai ctx;
    ctx.Exercicio = 2024;
    ctx.CompetenciaBimestre = CompetenciaSiai(2023, 0);
    DefineBimestreSiai(ctx);
    EXPECT_FALSE(ctx.InicioBimestre.isValid());
    EXPECT_EQ(ctx.MesFinalBimestre, 0);
    EXPECT_EQ(ctx.CompetenciaBimestre, u"202300"_s);
}

// The fixed part is turned into lower case and forward slashes under the root, while the code
// keeps its capitals, which matters on file systems that tell them apart. A path outside the fixed
// folder, such as one the user has chosen, comes back unchanged.
TEST(SiaiPasta, TheFixedFolderMapsUnderTheRootKeepingTheCode)
{
    TempRoot root;
    EXPECT_EQ(PastaPadraoSiai(u"Ab1"_s), u"\\quarvo\\SIAI\\Ab1"_s);
    EXPECT_EQ(PastaLocalSiai(u"\\quarvo\\SIAI\\Ab1"_s), root.path() + u"/quarvo/siai/Ab1"_s);
    EXPECT_EQ(PastaLocalSiai(u"\\quarvo\\SIAI"_s), root.path() + u"/quarvo/siai"_s);
    EXPECT_EQ(PastaLocalSiai(u"/tmp/escolhida"_s), u"/tmp/escolhida"_s);
}

// --- The run -------------------------------------------------------------------------

namespace {

// Writers that record their buttons.
struct Stubs {
    QStringList chamados;
    RegistroEscritoresSiai registro;
    explicit Stubs(const QStringList &ausentes = {})
    {
        // The lambdas hold a pointer to this object, so a Stubs must outlive the use of its
        // registry and must not be copied or moved. The button is captured by value, since p ends
        // with each pass. Names in ausentes get no writer, which is how a test provokes a missing
        // one.
        for (const PassoSiai &p : PassosSiai()) {
            if (!ausentes.contains(p.botao))
                registro.registra(p.botao, [this, b = p.botao](ContextoSiai &, platform::Database &) { chamados << b; });
        }
    }
};

}

TEST(SiaiRun, StepsRunInOrderAndTheBarFollowsTheEntityType)
{
    const QStringList todos = {u"CC26"_s,  u"Anexo1"_s,    u"anexo2"_s, u"despfunc"_s, u"rcl3"_s,
                               u"DRPrev"_s, u"Emp14"_s,    u"RP7"_s,    u"RN5"_s,      u"UGestoras"_s,
                               u"CNV21"_s, u"MDE11"_s,     u"A15DP"_s,  u"Lic13"_s};
    // The values are n * 100 / 17 with the fraction cut off: 1 gives 5, 2 gives 11, 17 gives 100.
    // Type 1 makes all 17 advances; the other types make 14 and stop at 82, so a finished run does
    // not imply a full bar.
    const struct {
        const char *tipo;
        std::vector<int> barra;
    } casos[] = {
        {"1", {0, 5, 11, 17, 23, 29, 35, 41, 47, 52, 58, 64, 70, 76, 82, 88, 94, 100}},
        {"2", {0, 5, 11, 17, 23, 29, 35, 41, 47, 52, 58, 64, 70, 76, 82}},
        {"5", {0, 5, 11, 17, 23, 29, 35, 41, 47, 52, 58, 64, 70, 76, 82}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        Ambiente a;
        Stubs stubs;
        std::vector<int> barra;
        a.ctx.TipoEntidadeSiai = QString::fromLatin1(c.tipo);
        a.ctx.mostraProgressoGeral = [&](int p) { barra.push_back(p); };
        bool relatorio = false;
        EXPECT_EQ(GeraSiai(a.ctx, a.db(), stubs.registro, [&] { relatorio = true; }), FimSiai::Concluida);
        QStringList esperados = todos;
        // The two steps that are reserved for type 1 are dropped; the others keep their order.
        if (a.ctx.TipoEntidadeSiai != u"1"_s) {
            esperados.removeOne(u"RN5"_s);
            esperados.removeOne(u"MDE11"_s);
        }
        EXPECT_EQ(stubs.chamados, esperados);
        EXPECT_EQ(barra, c.barra);
        EXPECT_FALSE(relatorio);
        EXPECT_EQ(a.prompt.texts(),
                  QStringList{u"Arquivo Gerado com Sucesso! Arquivos salvos na Pasta \\quarvo\\SIAI\\123"_s});
    }
}

// The code is checked before anything else happens. The old finding, the stored code and the
// missing folder together show that the run stopped before its first change, and the prompt holds
// just the one message.
TEST(SiaiRun, ABlankCodeChangesNothing)
{
    Ambiente a;
    Stubs stubs;
    ExecutaTeste(a.db(), u"INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3, MODULO) VALUES ('T', 'Erro', 'SIAI')"_s);
    a.ctx.CodigoTcm = u"   "_s;
    bool relatorio = false;
    EXPECT_EQ(GeraSiai(a.ctx, a.db(), stubs.registro, [&] { relatorio = true; }), FimSiai::CodigoInvalido);
    EXPECT_EQ(a.prompt.texts(), QStringList{u"Código da Entidade inválido "_s});
    EXPECT_TRUE(stubs.chamados.isEmpty());
    EXPECT_FALSE(relatorio);
    EXPECT_EQ(a.erros(), 1);
    EXPECT_EQ(a.db().scalar(u"SELECT UNICODTCM FROM UNIDADEGESTORA WHERE UNICOD = 7"_s).toString(), u"OLD"_s);
    EXPECT_FALSE(QDir(a.root.path() + u"/quarvo"_s).exists());
}

// The findings to delete are chosen by MODULO, so the row without a module survives. All steps
// have a writer here, so no new finding can hide whether the old one was removed.
TEST(SiaiRun, StoresTheTrimmedCodeMakesTheFolderAndEmptiesOnlyItsFindings)
{
    Ambiente a;
    Stubs stubs;
    ExecutaTeste(a.db(), u"INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3, MODULO) VALUES ('SIAI', 'Erro', 'SIAI')"_s);
    ExecutaTeste(a.db(), u"INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3) VALUES ('SIM', 'Erro')"_s);
    a.ctx.CodigoTcm = u" 123 "_s;
    GeraSiai(a.ctx, a.db(), stubs.registro, [] {});
    EXPECT_EQ(a.db().scalar(u"SELECT UNICODTCM FROM UNIDADEGESTORA WHERE UNICOD = 7"_s).toString(), u"123"_s);
    EXPECT_TRUE(QDir(a.pasta()).exists());
    EXPECT_EQ(a.erros(), 0);
    EXPECT_EQ(a.erros(u"MODULO IS NULL"_s), 1);
}

// A missing writer does not stop the run: it is logged under its button name, the bar still
// reaches 41 at its seventh advance as in a full run, and the success message appears. The finding
// makes the report callback run, and it runs once.
TEST(SiaiRun, AMissingWriterIsAnErrorThatRunsTheReport)
{
    Ambiente a;
    Stubs stubs({u"Emp14"_s});
    std::vector<int> barra;
    a.ctx.mostraProgressoGeral = [&](int p) { barra.push_back(p); };
    int relatorios = 0;
    GeraSiai(a.ctx, a.db(), stubs.registro, [&] { ++relatorios; });
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(barra.at(7), 41);
    platform::Query q = a.db().query(u"SELECT CAMPO, ERRO, OCORRENCIA3, MODULO FROM SIM_ERROS"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(u"CAMPO"_s), u"Emp14"_s);
    EXPECT_EQ(q.text(u"ERRO"_s), u"Gerador Emp14 indisponível"_s);
    EXPECT_EQ(q.text(u"OCORRENCIA3"_s), u"Erro"_s);
    EXPECT_EQ(q.text(u"MODULO"_s), u"SIAI"_s);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(a.prompt.texts().size(), 1);
    EXPECT_TRUE(a.prompt.texts().at(0).startsWith(u"Arquivo Gerado com Sucesso!"_s));
}

// Unlike a missing writer, a database error leaves GeraSiai as an exception, so neither the report
// nor the closing message follows and the next step is not reached. The file of the first step
// stays on disk, and the finding logged just before the error stays in the table.
TEST(SiaiRun, AFailingStatementEndsTheRunKeepingEarlierFiles)
{
    Ambiente a;
    contasDoAnexo26(a.db());
    RegistroEscritoresSiai registro;
    registro.registra(u"CC26"_s, CC26Click);
    QStringList depois;
    registro.registra(u"Anexo1"_s, [](ContextoSiai &ctx, platform::Database &db) {
        GravaErroSiai(ctx, db, u"T"_s, u"R"_s, u"C"_s, u"achado"_s, QString(), QString());
        db.exec(u"SELECT * FROM TABELA_QUE_NAO_EXISTE"_s);
    });
    registro.registra(u"anexo2"_s, [&](ContextoSiai &, platform::Database &) { depois << u"anexo2"_s; });
    bool relatorio = false;
    EXPECT_THROW(GeraSiai(a.ctx, a.db(), registro, [&] { relatorio = true; }), DatabaseError);
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/ANEXO26.TXT"_s));
    EXPECT_TRUE(depois.isEmpty());
    EXPECT_FALSE(relatorio);
    EXPECT_TRUE(a.prompt.texts().isEmpty());
    EXPECT_EQ(a.erros(), 1);
}

// The run is one transaction; another connection sees its findings once it
// ends, also those logged before a failing step.
TEST(SiaiRun, TheStepsAndTheirFindingsAreCommittedOnceAtTheEnd)
{
    Ambiente a;
    QStringList todos;
    for (const PassoSiai &p : PassosSiai())
        todos << p.botao;
    Stubs ausentes(todos);
    // A second connection sees only committed rows, so it can tell a finding that has been
    // committed from one merely visible inside the run's own transaction.
    platform::Database outra(u"siai_outra"_s);
    outra.configure(a.db().settings());
    const auto achados = [&] {
        return outra.scalar(u"SELECT COUNT(*) FROM SIM_ERROS WHERE MODULO = 'SIAI'"_s).toInt();
    };
    const qint64 antes = a.db().transactionsBegun();
    GeraSiai(a.ctx, a.db(), ausentes.registro, [] {});
    EXPECT_EQ(a.db().transactionsBegun() - antes, 1);
    // With no writer registered, each step leaves one finding, and all of them belong to the
    // single transaction counted above.
    EXPECT_EQ(achados(), int(todos.size()));

    RegistroEscritoresSiai registro;
    registro.registra(u"CC26"_s, [](ContextoSiai &ctx, platform::Database &db) {
        GravaErroSiai(ctx, db, u"T"_s, u"R"_s, u"C"_s, u"achado"_s, QString(), QString());
        db.exec(u"SELECT * FROM TABELA_QUE_NAO_EXISTE"_s);
    });
    EXPECT_THROW(GeraSiai(a.ctx, a.db(), registro, [] {}), DatabaseError);
    // The second run first clears the findings of the first, so just the one logged before the
    // failing statement is left. That it can be seen from outside means the error path commits
    // instead of rolling back.
    EXPECT_EQ(achados(), 1);
    outra.close();
}

TEST(SiaiRun, AFolderThatCannotBeMadeEndsTheRun)
{
    Ambiente a;
    Stubs stubs;
    QDir().mkpath(a.root.path() + u"/quarvo"_s);
    // A plain file stands where the folder should be, so creating it must fail. The steps come
    // after the folder, which is why none of them has been called.
    QFile ocupa(a.root.path() + u"/quarvo/siai"_s);
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    ocupa.close();
    EXPECT_THROW(GeraSiai(a.ctx, a.db(), stubs.registro, [] {}), FileError);
    EXPECT_TRUE(stubs.chamados.isEmpty());
    EXPECT_TRUE(a.prompt.texts().isEmpty());
}

// --- Annex 26 ------------------------------------------------------------------------

TEST(SiaiAnexo26, WritesTheUnitsAccountsByteForByte)
{
    Ambiente a;
    contasDoAnexo26(a.db());
    QDir().mkpath(a.pasta());
    QStringList rotulos;
    a.ctx.mostraEtapa = [&](const QString &t) { rotulos << t; };
    a.ctx.mostraContagem = [&](const QString &t) { rotulos << t; };
    CC26Click(a.ctx, a.db());
    EXPECT_EQ(testing_support::readAll(a.pasta() + u"/ANEXO26.TXT"_s),
              testing_support::readAll(testing_support::fixturePath(u"courts/ANEXO26.TXT"_s)));
    EXPECT_EQ(rotulos, (QStringList{u"ANEXO 26 - Cadastro de Contas Correntes"_s, u"11 de 14:"_s}));
}

TEST(SiaiAnexo26, NoAccountGivesHeaderAndTrailer)
{
    // For unit 7 the tables are empty; for unit 0 the accounts exist, but no link row leads to
    // them. The second case would fail if 0 were taken to mean all units.
    for (const int unidade : {7, 0}) {
        SCOPED_TRACE(unidade);
        Ambiente a;
        if (unidade == 0)
            contasDoAnexo26(a.db());
        a.ctx.UnidadeGestoraSiai = unidade;
        QDir().mkpath(a.pasta());
        CC26Click(a.ctx, a.db());
        const QStringList linhas = linhasDe(a.pasta() + u"/ANEXO26.TXT"_s);
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0].size(), 160);
        // The trailer here is a bare "9" without blanks or number, although the header has the
        // full 160 characters.
        EXPECT_EQ(linhas[1], u"9"_s);
    }
}

// The bank is filled to three digits, 1 giving "001" and a null giving "000". The line has 155
// characters before the municipality, and 155 + 255 makes 410. The budget unit is cut, but a long
// account number is not: 60 digits lengthen the line by 10 to 420.
TEST(SiaiAnexo26, TheBudgetUnitIsCutTo50AndTheMunicipalityPaddedTo255)
{
    const QString linha = LinhaAnexo26(QVariant(1), QVariant(12), QVariant(u"345"_s), QString(55, u'U'), u"Cidade"_s);
    ASSERT_EQ(linha.size(), 410);
    EXPECT_EQ(linha.mid(0, 5), u"1 001"_s);
    EXPECT_EQ(linha.mid(105, 50), QString(50, u'U'));
    EXPECT_EQ(linha.mid(155), u"Cidade"_s + QString(249, u' '));
    const QString longa = LinhaAnexo26(QVariant(), QVariant(12), QVariant(QString(60, u'9')), u"01"_s, u"C"_s);
    EXPECT_EQ(longa.size(), 420);
    EXPECT_EQ(longa.mid(2, 3), u"000"_s);
}

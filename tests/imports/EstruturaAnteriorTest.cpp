/*
 * Writes small structure files of earlier years into a temporary folder, imports the whole folder
 * in one run and checks the tables filled from it. The tests pin down which file names and line
 * kinds are read, how a later line renames what an earlier one added, and that a bad line undoes
 * the complete run. Files are written with arquivo(), importa() reads them all, and linhas()
 * returns the first column of a query for comparison.
 */
#include "imports/EstruturaAnterior.h"

#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

const QString Sucesso = QStringLiteral("Arquivos do Sim Importados com Sucesso! ");

class Estrutura : public testing::Test {
protected:
    // Opening for writing empties an existing file, so a second call with the same name replaces
    // its content. The ASSERT ends just this helper when the file cannot be opened, not the test
    // that called it.
    void arquivo(const QString &nome, const QStringList &linhas)
    {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : linhas)
            f.write(platform::toAnsi(l) + "\r\n");
    }

    // Returns false when the handler stopped on an error; the text then shows up in the
    // ScriptedPrompt of the test.
    bool importa()
    {
        ContextoEstrutura c{banco.db(), pasta.path(), nullptr};
        return platform::runHandler([&] { ImportaEstrutura(c); });
    }

    QStringList linhas(const QString &sql)
    {
        QStringList r;
        platform::Query q = banco.db().query(sql);
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    QTemporaryDir pasta;
    TempDatabase banco;
};

TEST_F(Estrutura, OneOrganFileGivesItsExerciseAndNoMessageAboutTheMissingFiles)
{
    ScriptedPrompt prompt;
    arquivo(QStringLiteral("OR200701.BAS"),
            {QStringLiteral("103,230,200701,01,x,\"CÂMARA MUNICIPAL\",07954480000179,,,,,,"),
             QStringLiteral("103,230,200701,02,x,PREFEITURA,,,,,,,")});
    // Units and projects have no file here. The single expected message shows that their absence
    // is passed over in silence, and the two counts of 0 that nothing is made up for them.
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    // The exercise 2007 is the year part of 200701, and the quotes around the first name are not
    // stored.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RPOCOD || '|' || RPONOME || '|' || RPOEXERCICIO FROM RPORGAO ORDER BY 1")),
              (QStringList{QStringLiteral("01|CÂMARA MUNICIPAL|2007"), QStringLiteral("02|PREFEITURA|2007")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RPUNIDADE")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RPPROJETOATIVIDADE")), QStringList{QStringLiteral("0")});
}

TEST_F(Estrutura, TheLaterMonthNamesTheOrganAndOnlyTwoDigitMonthsFrom00AreRead)
{
    ScriptedPrompt prompt;
    arquivo(QStringLiteral("OR200700.BAS"), {QStringLiteral("103,230,200700,03,x,ABERTURA,,,,,,,")});
    arquivo(QStringLiteral("OR200701.BAS"), {QStringLiteral("103,230,200701,01,x,NOME DE JANEIRO,,,,,,,")});
    arquivo(QStringLiteral("or200702.bas"), {QStringLiteral("103,230,200702,01,x,NOME DE FEVEREIRO,,,,,,,")});
    arquivo(QStringLiteral("OR20071.BAS"), {QStringLiteral("103,230,20071,04,x,MÊS DE UM DÍGITO,,,,,,,")});
    // Kinds of four and two characters are passed over.
    arquivo(QStringLiteral("OR200703.BAS"),
            {QStringLiteral("1030,230,200703,05,x,QUATRO,,,,,,,"), QStringLiteral("10,230,200703,06,x,DOIS,,,,,,,")});
    ASSERT_TRUE(importa());
    // Organ 01 appears in months 01 and 02 and ends with the February name, which also shows that
    // a lower-case file name is read. Organ 03 comes from month 00. Organ 04 is missing because
    // its file name has a one-digit month, and 05 and 06 because of their line kinds.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RPOCOD || '|' || RPONOME FROM RPORGAO ORDER BY 1")),
              (QStringList{QStringLiteral("01|NOME DE FEVEREIRO"), QStringLiteral("03|ABERTURA")}));
}

TEST_F(Estrutura, UnitsStandForTheFirstCurrentUnitAndKeepItWhenRenamed)
{
    ScriptedPrompt prompt;
    // The codes are inserted out of order so that "first" can be told apart: the expected unit is
    // 0201, the lowest code, and not 0302, the first one inserted.
    for (const char *u : {"0302", "0201", "0301"})
        banco.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) "
                                       "VALUES (:O, :U, :UN)"),
                        {{QStringLiteral("O"), QString::fromLatin1(u).left(2)},
                         {QStringLiteral("U"), QString::fromLatin1(u).mid(2)},
                         {QStringLiteral("UN"), QString::fromLatin1(u)}});
    arquivo(QStringLiteral("UO200501.BAS"), {QStringLiteral("104,230,200501,04,01,x,SECRETARIA DE OBRAS,,")});
    arquivo(QStringLiteral("UO200502.BAS"), {QStringLiteral("104,230,200502,04,01,x,SECRETARIA DE INFRAESTRUTURA,,")});
    ASSERT_TRUE(importa());
    // The old unit 0401 has no current unit of the same code, so it is tied to 0201. The second
    // month changes its name and leaves that tie as it was, and there is still one row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RPUORGAO || RPUUNIDADE || '|' || RPUUNIFICADO || '|' || RPUNOME || '|' || "
                                    "RPUEXERCICIO || '|' || RPUORGAOATUAL || RPUUNIDADEATUAL FROM RPUNIDADE")),
              QStringList{QStringLiteral("0401|0401|SECRETARIA DE INFRAESTRUTURA|2005|0201")});
}

TEST_F(Estrutura, ProgrammesAreAddedOnceAndProjectsAreRenamedWithinTheirExercise)
{
    ScriptedPrompt prompt;
    testing_support::CadastraEstrutura(banco.db(), {.funcoes = {QStringLiteral("04"), QStringLiteral("12")},
                                                    .subfuncoes = {QStringLiteral("122"), QStringLiteral("361")},
                                                    .unidades = {},
                                                    .programas = {}});
    // Programme 0001 is given function 12 and subfunction 361, the second of each seeded list, so
    // that any overwriting by the import would show.
    banco.db().exec(QStringLiteral("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO) "
                                   "VALUES ('0001', 'GESTÃO ATUAL', '12', '361')"));
    arquivo(QStringLiteral("PG200801.ORC"),
            {QStringLiteral("205,230,200801,0001,ADMINISTRAÇÃO ANTIGA,"), QStringLiteral("205,230,200801,0002,SAÚDE,")});
    const QString longo = QString(130, QLatin1Char('N'));
    // Both lines carry type 1 and code 001 in the same exercise, but differ in organ, unit,
    // function, subfunction and subcode. They are meant to meet in a single row.
    arquivo(QStringLiteral("PA200801.ORC"),
            {QStringLiteral("203,230,200801,02,01,04,122,0002,1,001,0000,x,x,%1,0,x").arg(longo),
             QStringLiteral("203,230,200801,03,02,10,301,0002,1,001,0001,x,x,NOME DO SEGUNDO,0,x")});
    ASSERT_TRUE(importa());
    // Programme 0001 keeps its name, function and subfunction although the file brings another
    // name. Programme 0002 is new; its line holds no function or subfunction, and it receives 04
    // and 122, the first of each seeded list.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PROCODIGO || '|' || PRONOME || '|' || PROCODFUNCAO || '|' || PROCODSUBFUNCAO "
                                    "|| '|' || COALESCE(PROTIPOOPRCAMENTO, '') FROM PROGRAMAS ORDER BY 1")),
              (QStringList{QStringLiteral("0001|GESTÃO ATUAL|12|361|"), QStringLiteral("0002|SAÚDE|04|122|1")}));
    // The stored code is the type followed by the code, 1 and 001 giving 1001. The second line
    // found that row and changed its name alone: organ 02, unit 01, function 04 and subcode 0000
    // are still those of the first line.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RPPORGAO || RPPUNIDADE || '|' || RPPFUNCAO || RPPSUBFUNCAO || RPPPROGRAMA || "
                                    "'|' || RPPTIPO || '|' || RPPCOD || '|' || RPPSUBCOD || '|' || RPPNOME || '|' || "
                                    "RPPEXERCICIO FROM RPPROJETOATIVIDADE")),
              QStringList{QStringLiteral("0201|041220002|1|1001|0000|NOME DO SEGUNDO|2008")});

    // A repeated run renames with the whole description.
    ScriptedPrompt outra;
    // In the first run the second line had already replaced the long name before it could be read.
    // With a single line left, the row of that run is renamed, and all 130 characters must be
    // there.
    arquivo(QStringLiteral("PA200801.ORC"), {QStringLiteral("203,230,200801,02,01,04,122,0002,1,001,0000,x,x,%1,0,x").arg(longo)});
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT RPPNOME FROM RPPROJETOATIVIDADE")), QStringList{longo});
}

TEST_F(Estrutura, AProjectKindThatIsNoIntegerStopsTheRunWithNothingChanged)
{
    ScriptedPrompt prompt;
    arquivo(QStringLiteral("OR200601.BAS"), {QStringLiteral("103,230,200601,01,x,CÂMARA,,,,,,,")});
    arquivo(QStringLiteral("PA200601.ORC"),
            {QStringLiteral("203,230,200601,02,01,04,122,0002,1,001,0000,x,x,PRIMEIRO,0,x"),
             QStringLiteral("203,230,200601,02,01,04,122,0002,P,002,0000,x,x,SEGUNDO,0,x")});
    EXPECT_FALSE(importa());
    // Line and field are counted from 1: P is the ninth value of the second line.
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Arquivo PA200601.ORC, linha 2, campo 9 (C9): \"P\" não é um número inteiro")});
    // The organ file is valid, yet its organ is gone too, and so is the project of the good first
    // line. The run is kept or undone as a whole.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RPORGAO")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RPPROJETOATIVIDADE")), QStringList{QStringLiteral("0")});
}

// Every damaged form of a file is refused whole, naming its file and line;
// nothing of the run stays (an earlier good file included).
TEST_F(Estrutura, ADamagedFileIsRefusedWholeNamingItsLine)
{
    // A valid file that accompanies each damaged one, so that there is something to undo.
    arquivo(QStringLiteral("OR200801.BAS"), {QStringLiteral("103,230,200801,02,x,SECRETARIA,,,,,,,")});
    testing_support::confereArquivosDanificados(
        banco.db(), pasta.filePath(QStringLiteral("PA200801.ORC")),
        QStringLiteral("203,230,200801,02,01,04,122,0002,1,001,0000,x,x,PROJETO,10.50,x"), 15,
        QStringLiteral("Arquivo PA200801.ORC, linha 1, campo "), [&](const std::string &) {
            // Created anew for each damaged form, so the message returned belongs to that run. An
            // empty text stands for a run that went through.
            ScriptedPrompt prompt;
            return importa() ? QString() : prompt.texts().value(prompt.texts().size() - 1);
        });
}

}

/*
 * Runs LimpaCompetencia against a temporary database and output folder and checks which history
 * rows, register rows and files are left. A test fills tables through linhas, or files through
 * arquivo, adjusts the SimContexto, makes the run and reads the remainder back through restam or
 * arquivos, so the expected lists name survivors, not deletions. Database, folder, context and
 * collected status lines belong to the fixture, which googletest builds anew for each test; rows
 * carry over only between runs inside one test.
 */
#include "sim/history/LimpaCompetencia.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

class Limpeza : public testing::Test {
protected:
    // The base case is governo 1 of type 1 in competence 032023, written as two digits of month
    // and four of year. Exercicio and Competencia are independent fields, so a test that moves the
    // year has to set both if they are to agree.
    Limpeza()
    {
        ctx.GovernoAtual = 1;
        ctx.TipoGovernoSim = 1;
        ctx.Exercicio = 2023;
        ctx.Competencia = QStringLiteral("032023");
        ctx.PastaSaida = t.folder() + QStringLiteral("/sim");
        QDir().mkpath(ctx.PastaSaida);
        // Messages are kept in order of arrival, which StatusNamesTheTablesCleared relies on. The
        // lambda holds this fixture's address, so it must not outlive it.
        ctx.mostraStatus = [this](const QString &s) { status << s; };
    }

    // One row per (competence, governo) of a history table.
    void linhas(const QString &tabela, const QStringList &competencias, const QList<QVariant> &governos,
                const QString &tpenvio = {})
    {
        // The column prefix is the two letters after "SIM_": SIM_NE601 gives NE_COMPETENCIA.
        // SIM_ARQUIVOS keeps its competence in MESANO, so the tests fill it with their own SQL.
        const QString coluna = tabela.mid(4, 2) + QStringLiteral("_COMPETENCIA");
        for (const QString &c : competencias) {
            // The rows are the product of both lists: Meses with Governos gives 3 x 3 = 9 rows,
            // and an empty governo list inserts nothing.
            for (const QVariant &g : governos) {
                platform::Params p{{QStringLiteral("C"), c}, {QStringLiteral("G"), g}};
                QString sql = QStringLiteral("INSERT INTO %1 (%2, GOVERNO) VALUES (:C, :G)").arg(tabela, coluna);
                // TPENVIO is named only when a type is given, so the helper also serves tables
                // without that column; where it exists, the row then gets the column's default.
                if (!tpenvio.isEmpty()) {
                    sql = QStringLiteral("INSERT INTO %1 (%2, GOVERNO, TPENVIO) VALUES (:C, :G, :T)").arg(tabela, coluna);
                    p.emplace_back(QStringLiteral("T"), tpenvio);
                }
                t.db().exec(sql, p);
            }
        }
    }
    // The rows left, as "competence/governo".
    QStringList restam(const QString &tabela)
    {
        const QString coluna = tabela.mid(4, 2) + QStringLiteral("_COMPETENCIA");
        // The competence sorts as text, month first, so 012024 stands before 112023 in the
        // expected lists. A null governo reads "-" and is expected ahead of the numbers.
        auto q = t.db().query(
            QStringLiteral("SELECT %2 AS C, GOVERNO FROM %1 ORDER BY %2, GOVERNO").arg(tabela, coluna));
        q.exec();
        QStringList r;
        while (q.next())
            r << q.text("C") + u'/' + (q.isNull("GOVERNO") ? QStringLiteral("-") : q.text("GOVERNO"));
        return r;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failed open
    // therefore ends this helper but not the test that called it.
    void arquivo(const QString &nome)
    {
        QFile f(ctx.PastaSaida + u'/' + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\r\n");
    }
    // Directories are listed beside files so that a test can show a folder with a matching name
    // staying in place.
    QStringList arquivos() const { return QDir(ctx.PastaSaida).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

    TempDatabase t;
    SimContexto ctx;
    ScriptedPrompt prompt;
    QStringList status;
};

// The third entry is a null of integer type, which puts NULL into GOVERNO rather than 0.
const QList<QVariant> Governos{1, 2, QVariant(QMetaType(QMetaType::Int))};
const QStringList Meses{QStringLiteral("022023"), QStringLiteral("032023"), QStringLiteral("042023")};

}

// The two tables differ in reach. For governo 1 in 032023, SIM_NE601 loses 032023 and 042023,
// while SIM_LI501 loses 032023 alone and keeps its 042023 rows. In both, rows without a governo go
// with those of governo 1, and rows of governo 2 stay.
TEST_F(Limpeza, LaterCompetencesOfTheGovernoOrNoneGo)
{
    linhas(QStringLiteral("SIM_NE601"), Meses, Governos);
    linhas(QStringLiteral("SIM_LI501"), Meses, Governos);
    linhas(QStringLiteral("SIM_CS101"), Meses, {});   // no governo column
    t.db().exec(QStringLiteral("INSERT INTO SIM_CS101 (CS_COMPETENCIA) VALUES ('042023')"));
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(restam(QStringLiteral("SIM_NE601")),
              (QStringList{"022023/-", "022023/1", "022023/2", "032023/2", "042023/2"}));
    EXPECT_EQ(restam(QStringLiteral("SIM_LI501")),
              (QStringList{"022023/-", "022023/1", "022023/2", "032023/2", "042023/-", "042023/1", "042023/2"}));
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(Limpeza, LaterCompetencesCompareYearThenMonth)
{
    // A February run keeps the December before and takes the months after.
    ctx.Exercicio = 2024;
    // This month is chosen because text order gives the wrong answer on both sides: "112023" sorts
    // after "022024" but is earlier, and "012025" sorts before it but is later. Only comparing
    // year and then month leaves 112023, 122023 and 012024.
    ctx.Competencia = QStringLiteral("022024");
    const QStringList meses{QStringLiteral("112023"), QStringLiteral("122023"), QStringLiteral("012024"),
                            QStringLiteral("022024"), QStringLiteral("032024"), QStringLiteral("012025")};
    for (const char *tabela : {"SIM_NE601", "SIM_BC305", "SIM_CT513"})
        linhas(QString::fromLatin1(tabela), meses, {1});
    LimpaCompetencia(ctx, t.db());
    for (const char *tabela : {"SIM_NE601", "SIM_BC305", "SIM_CT513"})
        EXPECT_EQ(restam(QString::fromLatin1(tabela)), (QStringList{"012024/1", "112023/1", "122023/1"})) << tabela;
}

// With governo type 1 the governo column is not looked at: rows of 1, 2 and null go alike.
// SIM_OR103 loses just the competence itself and keeps 042023, while SIM_CA701 loses the later
// month as well.
TEST_F(Limpeza, BudgetAndCreditTablesOfEveryGovernoForThePrefeitura)
{
    for (const char *tabela : {"SIM_OR103", "SIM_CA701"})
        linhas(QString::fromLatin1(tabela), Meses, Governos);
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(restam(QStringLiteral("SIM_OR103")),
              (QStringList{"022023/-", "022023/1", "022023/2", "042023/-", "042023/1", "042023/2"}));
    EXPECT_EQ(restam(QStringLiteral("SIM_CA701")), (QStringList{"022023/-", "022023/1", "022023/2"}));

    // Another governo's type leaves them alone.
    ctx.TipoGovernoSim = 3;
    // SIM_CA701 still has its 022023 rows from the first run, so moving the competence there gives
    // the second run something it would delete under type 1. Without this line the unchanged list
    // would prove nothing.
    ctx.Competencia = QStringLiteral("022023");
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(restam(QStringLiteral("SIM_CA701")), (QStringList{"022023/-", "022023/1", "022023/2"}));
}

// In SIM_RE201 the send type decides, not the governo: the "I" row of governo 1 stays, while the
// "M" row of governo 2 and the untyped row of governo 3 go. SIM_RP984 starts with two rows of
// governo 1 that differ only in send type; one of them is left, and so is the row without governo.
TEST_F(Limpeza, SendTypeConditions)
{
    linhas(QStringLiteral("SIM_RE201"), {QStringLiteral("032023")}, {1}, QStringLiteral("I"));
    linhas(QStringLiteral("SIM_RE201"), {QStringLiteral("032023")}, {2}, QStringLiteral("M"));
    t.db().exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_COMPETENCIA, GOVERNO) VALUES ('032023', 3)"));
    linhas(QStringLiteral("SIM_RP984"), {QStringLiteral("032023")}, {1, QVariant(QMetaType(QMetaType::Int))},
           QStringLiteral("M"));
    linhas(QStringLiteral("SIM_RP984"), {QStringLiteral("032023")}, {1}, QStringLiteral("I"));
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(restam(QStringLiteral("SIM_RE201")), QStringList{"032023/1"});
    EXPECT_EQ(restam(QStringLiteral("SIM_RP984")), (QStringList{"032023/-", "032023/1"}));
}

// The register is cleared for the exact competence, so 042023 stays, and for governo 1 or none, so
// the row of governo 2 stays. Code 951 survives although its competence and governo match. The
// "000" row has ORDEM "N" and does not block the run; the lock tested below has "S".
TEST_F(Limpeza, RegisterRowsExceptThePayrollFiles)
{
    t.db().runScript(QStringLiteral(
        "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '103', '1', 1);"
        "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '000', 'N', 1);"
        "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '951', '3', 1);"
        "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '', NULL, NULL);"
        "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '103', '1', 2);"
        "INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('042023', '103', '1', 1);"));
    LimpaCompetencia(ctx, t.db());
    auto q = t.db().query(QStringLiteral("SELECT MESANO, CODARQ, GOVERNO FROM SIM_ARQUIVOS ORDER BY MESANO, CODARQ, GOVERNO"));
    q.exec();
    QStringList r;
    while (q.next())
        r << q.text("MESANO") + u'/' + q.text("CODARQ") + u'/' + q.text("GOVERNO");
    EXPECT_EQ(r, (QStringList{"032023/103/2", "032023/951/1", "042023/103/1"}));
}

TEST_F(Limpeza, LockedCompetenceIsRefusedBeforeAnything)
{
    linhas(QStringLiteral("SIM_NE601"), Meses, {1});
    arquivo(QStringLiteral("NE202303.DCD"));
    t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, LINHAS) VALUES ('032023', '000', 'S', '0')"));
    // runHandler turns the refusal into a false result and a prompt text. The expected text has to
    // match the message character for character, including its odd spelling.
    EXPECT_FALSE(platform::runHandler([&] { LimpaCompetencia(ctx, t.db()); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Operação rejeitada. Arquivos do SIM Já Gerados e o Sistema "
                                                         "encontra-se bloqueado para a compet~encia selecionada.")});
    // The three rows and the file show that the lock is checked before history or folder is
    // touched.
    EXPECT_EQ(restam(QStringLiteral("SIM_NE601")).size(), 3);
    EXPECT_EQ(arquivos(), QStringList{"NE202303.DCD"});

    // Another governo's lock does not hold here.
    t.db().exec(QStringLiteral("UPDATE SIM_ARQUIVOS SET GOVERNO = 2"));
    // The lock row had no governo and so stopped governo 1. Once it belongs to governo 2, the same
    // call goes through.
    EXPECT_TRUE(platform::runHandler([&] { LimpaCompetencia(ctx, t.db()); }));
}

// Names are matched without regard to case, so both spellings of the OR file go, as do the archive
// and its cut-off remnant. The .CPF and .PAT files stay despite the right month, as do the file of
// 202304, the one with a single-letter prefix and the unrelated text file.
TEST_F(Limpeza, FilesOfTheBlocksAndArchivesGo)
{
    // 123202303.zip.Ab3xZ9: an archive whose writing was cut.
    for (const char *nome : {"NE202303.DCD", "OR202303.BAS", "or202303.bas", "FP202303.CPF", "BP202303.PAT",
                             "NE202304.DCD", "X202303.DCD", "123202303.zip", "123202303.zip.Ab3xZ9", "NOTAS.TXT"})
        arquivo(QString::fromLatin1(nome));
    // The folder is named like a block file of the month, so its survival shows that only real
    // files are removed.
    QDir(ctx.PastaSaida).mkdir(QStringLiteral("AB202303.BAL"));
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(arquivos(), (QStringList{"AB202303.BAL", "BP202303.PAT", "FP202303.CPF", "NE202304.DCD", "NOTAS.TXT",
                                       "X202303.DCD"}));
}

// A delete refused near the end (the last history table) undoes every delete
// before it: the competence keeps its mark and all of its history, which the
// next run takes over, instead of part of it without a mark.
TEST_F(Limpeza, ARefusedDeleteLeavesTheMarkAndAllOfTheHistory)
{
    linhas(QStringLiteral("SIM_NE601"), Meses, {1});
    // The trigger below fires per deleted row, so SIM_OR103 needs one in this competence or
    // nothing would be refused.
    linhas(QStringLiteral("SIM_OR103"), {QStringLiteral("032023")}, {1});
    t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, LINHAS, GOVERNO) "
                               "VALUES ('032023', '000', 'N', '0', 1)"));
    t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, LINHAS, GOVERNO) "
                               "VALUES ('032023', '601', 'A', '1', 1)"));
    // The trigger body contains semicolons of its own, so the script switches its terminator to ^
    // around it; otherwise the statement would be cut at the first one.
    t.db().runScript(QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER RECUSA FOR SIM_OR103 BEFORE DELETE AS BEGIN EXCEPTION RECUSADO; END^\n"
                                    "SET TERM ; ^\n"));
    // The call is made without runHandler so that the exception itself can be checked.
    EXPECT_THROW(LimpaCompetencia(ctx, t.db()), DatabaseError);
    EXPECT_EQ(restam(QStringLiteral("SIM_NE601")).size(), 3);
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '032023'")).toInt(), 2);
    // An open transaction here would mean the counts above only saw uncommitted state, and the
    // retry below would start inside it.
    EXPECT_FALSE(t.db().inTransaction());

    t.db().exec(QStringLiteral("DROP TRIGGER RECUSA"));
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '032023'")).toInt(), 0);
    EXPECT_EQ(restam(QStringLiteral("SIM_NE601")), QStringList{QStringLiteral("022023/1")});
}

TEST_F(Limpeza, StatusNamesTheTablesCleared)
{
    LimpaCompetencia(ctx, t.db());
    // Fatal on purpose: the lines below index the list and would read past its end if it were
    // shorter.
    ASSERT_GE(status.size(), 3);
    EXPECT_EQ(status[0], QStringLiteral("Apagado Histórico do Arquivo SIM_DL507"));
    EXPECT_EQ(status[1], QStringLiteral("Apagado Histórico do Arquivo SIM_RC999"));
    EXPECT_EQ(status[2], QStringLiteral("Apagado Histórico do Arquivo SIM_AT402"));
    EXPECT_TRUE(status.contains(QStringLiteral("Apagado Histórico do Arquivo SIM_ARQUIVOS")));
    EXPECT_TRUE(status.contains(QStringLiteral("Apagado Histórico dos Arquivos para competência informada")));
    // SIM_OR103 coming last is what makes it the right table for the refused delete in the test
    // above. If the order changes, that trigger has to move too.
    EXPECT_EQ(status.last(), QStringLiteral("Apagado Histórico do Arquivo SIM_OR103"));
}

TEST_F(Limpeza, StepsThatDependOnExerciseAndGovernoType)
{
    struct Caso {
        int exercicio;
        int tipoGoverno;
        bool balancos, cadastro, orcamento;
    };
    // The expected flags follow two separate inputs. Balances (SIM_BA308) go in 2016 and 2023 but
    // not in 2015; SIM_CX107 goes for types 1 and 2 but not 3; SIM_OR103 and SIM_TF807 go for type
    // 1 alone. SIM_NE601 goes in all three cases.
    for (const Caso &c : {Caso{2016, 1, true, true, true}, Caso{2015, 2, false, true, false},
                          Caso{2023, 3, true, false, false}}) {
        for (const char *tabela : {"SIM_BA308", "SIM_CX107", "SIM_OR103", "SIM_TF807", "SIM_NE601"}) {
            // Rows that one case rightly keeps would still be there in the next and make its table
            // look uncleared, so the tables are emptied first.
            t.db().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
            linhas(QString::fromLatin1(tabela), {QStringLiteral("032023")}, {1});
        }
        ctx.Exercicio = c.exercicio;
        ctx.TipoGovernoSim = c.tipoGoverno;
        LimpaCompetencia(ctx, t.db());
        EXPECT_EQ(restam(QStringLiteral("SIM_BA308")).isEmpty(), c.balancos) << c.exercicio << '/' << c.tipoGoverno;
        EXPECT_EQ(restam(QStringLiteral("SIM_CX107")).isEmpty(), c.cadastro) << c.exercicio << '/' << c.tipoGoverno;
        EXPECT_EQ(restam(QStringLiteral("SIM_OR103")).isEmpty(), c.orcamento) << c.exercicio << '/' << c.tipoGoverno;
        EXPECT_EQ(restam(QStringLiteral("SIM_TF807")).isEmpty(), c.orcamento) << c.exercicio << '/' << c.tipoGoverno;
        EXPECT_TRUE(restam(QStringLiteral("SIM_NE601")).isEmpty());
    }
}

TEST_F(Limpeza, ContractedPartiesWithoutCompetenceGoToo)
{
    // The row of 042023 goes as a later month, and those with an empty or null competence go with
    // it, though neither can be compared by date. Only 022023 is left.
    linhas(QStringLiteral("SIM_CT513"), {QStringLiteral("022023"), QStringLiteral("042023"), QString()}, {1});
    t.db().exec(QStringLiteral("INSERT INTO SIM_CT513 (CT_COMPETENCIA, GOVERNO) VALUES (NULL, 1)"));
    LimpaCompetencia(ctx, t.db());
    EXPECT_EQ(restam(QStringLiteral("SIM_CT513")), QStringList{"022023/1"});
}

// The older window: the ledgers (BA, BE, BB, BC) of the competence and later
// go after 2015 for every entity and in every year for a consortium, whose
// balances are sent each year; the other entities keep them up to 2015.
TEST_F(Limpeza, OlderWindowClearsAConsortiumsLedgersInEveryExercise)
{
    struct Caso {
        int exercicio;
        int tipoEntidade;
        bool apagados;
    };
    const char *const razoes[] = {"SIM_BA308", "SIM_BE307", "SIM_BB306", "SIM_BC305"};
    // These three settings select the older window, where rows carry no governo; hence the null
    // governo inserted below and the "/-" in the expected lists.
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.TipoGovernoSim = 0;
    // 2015 is the boundary year: type 5, the consortium, loses its rows there, while types 1 and 2
    // keep them. For 2015 and type 5, 032015 and 042015 go and 022015 stays.
    for (const Caso &c : {Caso{2014, 5, true}, Caso{2015, 5, true}, Caso{2019, 5, true}, Caso{2015, 1, false},
                          Caso{2015, 2, false}, Caso{2016, 1, true}}) {
        const QString ano = QString::number(c.exercicio);
        ctx.Exercicio = c.exercicio;
        ctx.TipoEntidadeSim = c.tipoEntidade;
        ctx.Competencia = QStringLiteral("03") + ano;
        for (const char *tabela : razoes) {
            t.db().exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
            linhas(QString::fromLatin1(tabela), {QStringLiteral("02") + ano, QStringLiteral("03") + ano,
                                                 QStringLiteral("04") + ano},
                   {QVariant(QMetaType(QMetaType::Int))});
        }
        LimpaCompetencia(ctx, t.db());
        const QStringList esperado = c.apagados ? QStringList{QStringLiteral("02") + ano + QStringLiteral("/-")}
                                                : QStringList{QStringLiteral("02") + ano + QStringLiteral("/-"),
                                                              QStringLiteral("03") + ano + QStringLiteral("/-"),
                                                              QStringLiteral("04") + ano + QStringLiteral("/-")};
        for (const char *tabela : razoes)
            EXPECT_EQ(restam(QString::fromLatin1(tabela)), esperado) << tabela << ' ' << c.exercicio << '/'
                                                                     << c.tipoEntidade;
    }
}

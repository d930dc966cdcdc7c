/*
 * Exercises the database layer against real Firebird files: binding, exact money, scripts,
 * transactions, failed opens, and rows handed over by another thread. The fixture builds a
 * database with two linked tables for a test, while the plain tests call pure helpers or set up
 * connections themselves. Where a result must be shown to be committed, a second connection reads
 * it, since it cannot see uncommitted work. In the fed tests a helper thread runs a select on its
 * own connection and passes the rows through a shared feed to a query on the test's thread, so the
 * rows must be committed before that thread starts.
 */
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDate>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using platform::Database;
using testing_support::TempDatabase;

namespace {

// googletest builds a new fixture object for each test, so m_temp and its tables start afresh and
// tests can reuse IDs such as 1 without clashing. FILHO.PAI refers to PAI.ID: a parent row has to
// be inserted before a child that names it, though a child may leave PAI null.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db().runScript(QStringLiteral(
            "CREATE TABLE PAI (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40));\n"
            "CREATE TABLE FILHO (ID INTEGER NOT NULL PRIMARY KEY, PAI INTEGER REFERENCES PAI(ID),\n"
            "  VALOR NUMERIC(18,4), DATA DATE);\n"
            "CREATE GENERATOR GEN_TESTE;\n"));
    }
    Database &db() { return m_temp.db(); }
    TempDatabase m_temp;
};

TEST_F(DatabaseTest, BindsNamedParametersAndReadsMoneyExactly)
{
    // The quote and the comment marker would break the statement if the text were pasted into it;
    // as a bound value they are plain characters. This row also goes first because the FILHO row
    // below refers to it.
    db().exec("INSERT INTO PAI VALUES (:ID, :NOME)", {{"ID", 1}, {"NOME", QStringLiteral("O'Neil; --")}});
    const Currency valor = Currency::fromString("98765432109.8765");
    db().query("INSERT INTO FILHO (ID, PAI, VALOR, DATA) VALUES (:ID, :PAI, :VALOR, :DATA)")
        .bind("ID", 10)
        .bind("PAI", 1)
        .bind("VALOR", valor)
        .bind("DATA", QDate(2023, 5, 31))
        .exec();
    platform::Query q = db().query("SELECT F.VALOR, F.DATA, P.NOME FROM FILHO F JOIN PAI P ON P.ID = F.PAI "
                                   "WHERE P.NOME = :NOME");
    // The same awkward text now serves as a filter, so it has to match what was stored character
    // for character.
    q.bind("NOME", QStringLiteral("O'Neil; --")).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.money("VALOR"), valor);
    EXPECT_EQ(q.value("DATA").toDate(), QDate(2023, 5, 31));
    EXPECT_EQ(q.text("NOME"), QStringLiteral("O'Neil; --"));
    EXPECT_FALSE(q.next());
}

TEST_F(DatabaseTest, MoneyRoundTripsWithoutFloatingPointLoss)
{
    int id = 0;
    // Decimals like these have no exact binary form: in double, 4.35 * 100 gives
    // 434.99999999999994, which truncates to 434. The list also covers negatives, the smallest
    // step of four decimals and a large amount using all four.
    for (const char *texto : {"0.29", "0.57", "1.15", "4.35", "1234567.89", "-0.01", "99999999999.9999",
                              "-8.2", "0.0001"}) {
        const Currency valor = Currency::fromString(QString::fromUtf8(texto));
        db().query("INSERT INTO FILHO (ID, VALOR) VALUES (:ID, :VALOR)").bind("ID", ++id).bind("VALOR", valor).exec();
        // The amount is part of the condition too, so a parameter that arrived one ten-thousandth
        // off would find no row, even if reading the column were exact.
        platform::Query q = db().query("SELECT VALOR FROM FILHO WHERE ID = :ID AND VALOR = :VALOR");
        q.bind("ID", id).bind("VALOR", valor).exec();
        ASSERT_TRUE(q.next()) << texto;
        EXPECT_EQ(q.money("VALOR"), valor) << texto;
    }
    // Sums computed by the database come back exact too.
    db().exec("INSERT INTO FILHO (ID, VALOR) VALUES (100, 0.1)");
    db().exec("INSERT INTO FILHO (ID, VALOR) VALUES (101, 0.2)");
    // IDs from 100 keep the sum apart from the nine rows of the loop. Added as doubles, 0.1 and
    // 0.2 would give 0.30000000000000004.
    platform::Query soma = db().query("SELECT SUM(VALOR) AS TOTAL FROM FILHO WHERE ID >= 100");
    soma.exec();
    ASSERT_TRUE(soma.next());
    EXPECT_EQ(soma.money("TOTAL"), Currency::fromString("0.3"));
}

TEST(MoneyParameters, WrapsOnlyTheNamedPlaceholdersOutsideLiterals)
{
    // The name matches whole and without regard to case: :A and :a are wrapped, each keeping its
    // spelling, while :AB is a different name. The ':A' in quotes and the one after -- are not
    // placeholders. The inner cast makes the parameter a text, so the engine converts decimal
    // digits to NUMERIC itself.
    EXPECT_EQ(platform::wrapMoneyParameters(
                  "INSERT INTO T VALUES (:A, ':A', :AB, :a) -- :A\n", {"A"}),
              QStringLiteral("INSERT INTO T VALUES (CAST(CAST(:A AS VARCHAR(32)) AS NUMERIC(18,4)), ':A', :AB, "
                             "CAST(CAST(:a AS VARCHAR(32)) AS NUMERIC(18,4))) -- :A\n"));
}

TEST(DecimalText, WritesTheExactDigitsWithoutTrailingZeros)
{
    // valor is the number scaled up by casas decimals: 1250 with 2 reads 12.5, and 300 reads 3
    // without a point. For -5 the sign must survive although the whole part is 0. The qint64
    // minimum is its own case because its positive counterpart does not fit in a qint64.
    const struct {
        qint64 valor;
        int casas;
        const char *texto;
    } casos[] = {{0, 2, "0"},         {5, 2, "0.05"},        {-5, 2, "-0.05"},      {1250, 2, "12.5"},
                 {300, 2, "3"},       {-300, 2, "-3"},       {123456789, 6, "123.456789"},
                 {100000, 6, "0.1"},  {42, 0, "42"},         {-1, 4, "-0.0001"},
                 {std::numeric_limits<qint64>::max(), 4, "922337203685477.5807"},
                 {std::numeric_limits<qint64>::min(), 4, "-922337203685477.5808"}};
    for (const auto &c : casos)
        EXPECT_EQ(platform::decimalText(c.valor, c.casas), QString::fromLatin1(c.texto)) << c.texto;
}

TEST(DecimalText, APlainDecimalTextIsScaledAsItsRoundedDoubleWouldBe)
{
    // A plain text is an optional sign and digits, with digits on both sides of a point if there
    // is one. Spaces, commas and exponents are refused, and so are more decimals than casas:
    // 123.4567 with 2 is turned down, not rounded. Length counts as well: 99999999.999999 has 14
    // digits and passes, while the last two rows have 15 and do not.
    const struct {
        const char *texto;
        int casas;
        bool simples;
        qint64 escalado;
    } casos[] = {{"12.5", 2, true, 1250},      {"-0.05", 2, true, -5},      {"+3", 4, true, 30000},
                 {"0.000001", 6, true, 1},     {"99999999.999999", 6, true, 99999999999999},
                 {"123.4567", 2, false, 0},    {"1e5", 2, false, 0},        {" 1.5", 2, false, 0},
                 {"1,5", 2, false, 0},         {".5", 2, false, 0},         {"5.", 2, false, 0},
                 {"-", 2, false, 0},           {"", 2, false, 0},           {"100000000000000", 0, false, 0},
                 {"1000000000.00001", 6, false, 0}};
    for (const auto &c : casos) {
        // No row expects -7, so a call that returned true without writing its result would be
        // caught.
        qint64 escalado = -7;
        const QString texto = QString::fromLatin1(c.texto);
        ASSERT_EQ(platform::plainDecimalScaled(texto, c.casas, escalado), c.simples) << c.texto;
        if (!c.simples)
            continue;
        EXPECT_EQ(escalado, c.escalado) << c.texto;
        // The shortcut must agree with the ordinary route through double: 12.5 * 10^2 rounds to
        // the same 1250.
        EXPECT_EQ(escalado, qRound64(texto.toDouble() * std::pow(10.0, c.casas))) << c.texto;
    }
}

TEST(TextMemo, FindsAKeyByItsStorageOnly)
{
    // find() returns a pointer to the stored number, or null when the key is unknown. Copying a
    // QString shares its buffer, which is why copia hits.
    platform::TextMemo<int, 4> memo;
    const QString nome = QStringLiteral("NE_EMPENHO");
    EXPECT_EQ(memo.find(nome), nullptr);
    memo.store(nome, 3);
    const QString copia = nome;   // the same storage
    ASSERT_NE(memo.find(copia), nullptr);
    EXPECT_EQ(*memo.find(copia), 3);
    // The same text in storage of its own is not found: the caller looks it up.
    const QString outra = QString(nome).append(u'X').chopped(1);
    EXPECT_EQ(outra, nome);
    EXPECT_EQ(memo.find(outra), nullptr);
}

TEST_F(DatabaseTest, ATextBoundToAScaledColumnKeepsItsDecimals)
{
    // Six decimals are two more than money carries. A text squeezed through NUMERIC(18,4) on its
    // way in would turn 123.456789 into 123.4568.
    db().runScript(QStringLiteral("CREATE TABLE UNITARIO (ID INTEGER NOT NULL PRIMARY KEY, V NUMERIC(18,6));\n"));
    int id = 0;
    for (const char *texto : {"123.456789", "-0.000001", "7", "0.5", "99999999.999999", "1.23456789"}) {
        db().exec("INSERT INTO UNITARIO VALUES (:ID, :V)", {{"ID", ++id}, {"V", QString::fromLatin1(texto)}});
        const QString lido = db().scalar("SELECT V FROM UNITARIO WHERE ID = :ID", {{"ID", id}}).toString();
        // More decimals than the column's are rounded by the database's rule.
        const QString esperado = qstrcmp(texto, "1.23456789") == 0 ? QStringLiteral("1.234568")
                                                                    : QString::fromLatin1(texto);
        EXPECT_EQ(lido, esperado) << texto;
    }
}

TEST_F(DatabaseTest, ParameterNamesIgnoreCaseAndUnknownNamesAreRefused)
{
    db().exec("INSERT INTO PAI VALUES (:pID, :pNome)", {{"PID", 7}, {"pnome", QStringLiteral("sete")}});
    EXPECT_EQ(db().scalar("SELECT NOME FROM PAI WHERE ID = :Id", {{"id", 7}}).toString(), QStringLiteral("sete"));
    // NOMX matches no placeholder. The call must fail as a whole and not insert a row with NOME
    // left null, which the exists() check below confirms.
    EXPECT_THROW(db().exec("INSERT INTO PAI VALUES (:ID, :NOME)", {{"ID", 8}, {"NOMX", QStringLiteral("x")}}),
                 DatabaseError);
    EXPECT_FALSE(db().exists("SELECT 1 FROM PAI WHERE ID = 8"));
    // Names come in order of first appearance with their spelling kept. The second :a adds
    // nothing, and the ones in the literal and the comment are skipped.
    EXPECT_EQ(platform::parameterNames("SELECT ':X' FROM T WHERE A = :a AND B = :B -- :C\n AND A = :a"),
              QStringList({"a", "B"}));
}

TEST_F(DatabaseTest, KeepsWindows1252TextIntact)
{
    // These characters all exist in Windows-1252, where each takes one byte. The byte count in the
    // database therefore equals the QString length, 23; stored as UTF-8 it would be larger, since
    // € alone takes three bytes.
    const QString texto = QStringLiteral("AÇÃO São João € “x” – Œ");
    db().exec("INSERT INTO PAI VALUES (1, :NOME)", {{"NOME", texto}});
    EXPECT_EQ(db().scalar("SELECT NOME FROM PAI").toString(), texto);
    EXPECT_EQ(db().scalar("SELECT OCTET_LENGTH(NOME) FROM PAI").toInt(), texto.size());
}

TEST_F(DatabaseTest, AppendsAFieldsTextAsItsValueReads)
{
    const QString texto = QStringLiteral("AÇÃO € “x”");
    db().exec("INSERT INTO PAI VALUES (1, :NOME)", {{"NOME", texto}});
    db().exec("INSERT INTO PAI VALUES (2, NULL)");
    db().exec("INSERT INTO FILHO VALUES (1, 1, 12.5, '2023-03-15')");
    // The left join keeps parent 2, which has no child, so its row is null in all five columns.
    // The cast to CHAR(14) pads the ten-character text with four blanks.
    platform::Query q = db().query(QStringLiteral(
        "SELECT P.NOME, CAST(P.NOME AS CHAR(14)) AS FIXO, F.VALOR, F.ID, F.DATA FROM PAI P "
        "LEFT JOIN FILHO F ON F.PAI = P.ID ORDER BY P.ID"));
    q.exec();
    const auto linha = [&q] {
        QString l = QStringLiteral(">");
        for (int c = 0; c < q.columnCount(); ++c) {
            // The text is added to what l already holds, so the leading > must survive. A null
            // adds nothing, which leaves just the five bars for the second row.
            q.appendText(c, l);
            l += u'|';
        }
        return l;
    };
    ASSERT_TRUE(q.next());
    // Texts as they are stored (a fixed column blank-padded), others as their value's text.
    const QString data = q.value(4).toString();
    EXPECT_EQ(linha(), QStringLiteral(">AÇÃO € “x”|AÇÃO € “x”    |12.5|1|") + data + u'|');
    ASSERT_TRUE(q.next());
    EXPECT_EQ(linha(), QStringLiteral(">|||||"));
}

TEST_F(DatabaseTest, ForeignKeyFailureCarriesFirebirdText)
{
    try {
        // No parent 99 exists. The engine's wording has to reach the exception's message, as it
        // tells a missing parent from the duplicate key tried further down.
        db().exec("INSERT INTO FILHO (ID, PAI) VALUES (1, 99)");
        FAIL() << "insert should fail";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("FOREIGN KEY"))) << e.message().toStdString();
    }
    db().exec("INSERT INTO PAI VALUES (1, 'a')");
    try {
        db().exec("INSERT INTO PAI VALUES (1, 'b')");
        FAIL() << "insert should fail";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("PRIMARY"))) << e.message().toStdString();
    }
}

TEST_F(DatabaseTest, EachStatementCommitsOnItsOwn)
{
    db().exec("INSERT INTO PAI VALUES (1, 'a')");
    EXPECT_THROW(db().exec("INSERT INTO PAI VALUES (1, 'b')"), DatabaseError);
    // A second connection sees committed rows only. A count of 1 shows that the first insert was
    // committed without an explicit commit and that the refused one did not undo it.
    Database other(QStringLiteral("outra"));
    other.configure(db().settings());
    EXPECT_EQ(other.scalar("SELECT COUNT(*) FROM PAI").toInt(), 1);
}


// Outside a transaction a statement seen for the first time is prepared and
// run in one transaction of its own; a refusal at any step leaves none open.
TEST_F(DatabaseTest, AStatementOnItsOwnIsPreparedInTheTransactionThatRunsIt)
{
    const auto numero = [&](const char *sql) { return db().scalar(QString::fromLatin1(sql)).toLongLong(); };
    // Each statement takes one transaction number. The engine may start one of
    // its own in between now and then, so the smallest step of a few counts.
    qint64 menorPasso = -1;
    // Reading CURRENT_TRANSACTION costs a transaction itself, so the difference between two
    // successive readings is the number of transactions the later statement used.
    qint64 anterior = numero("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE");
    for (int i = 0; i < 4; ++i) {
        // The two spellings give the same number but are different texts. The first two rounds
        // therefore run statements not seen before, and the last two repeat them.
        const qint64 atual = numero(i % 2 ? "SELECT CURRENT_TRANSACTION + 0 FROM RDB$DATABASE"
                                          : "SELECT 0 + CURRENT_TRANSACTION FROM RDB$DATABASE");
        // -1 means no step has been measured yet. With steps of 2, 1, 1 and 1 the result is 1; if
        // preparing took a transaction of its own, new statements would use two.
        menorPasso = menorPasso < 0 ? atual - anterior : std::min(menorPasso, atual - anterior);
        anterior = atual;
    }
    EXPECT_EQ(menorPasso, 1);

    // Two kinds of refusal: the engine rejects the unknown table, and the second statement is
    // valid SQL but is given a parameter name it does not have. After both, the corrected insert
    // must run and commit as usual.
    EXPECT_THROW(db().exec("INSERT INTO TABELA_QUE_NAO_HA VALUES (1)"), DatabaseError);
    EXPECT_THROW(db().exec("INSERT INTO PAI (ID, NOME) VALUES (:ID, :NOME)", {{"ID", 3}, {"NOMX", QStringLiteral("x")}}),
                 DatabaseError);
    EXPECT_FALSE(db().inTransaction());
    db().exec("INSERT INTO PAI (ID, NOME) VALUES (:ID, :NOME)", {{"ID", 3}, {"NOME", QStringLiteral("três")}});
    Database other(QStringLiteral("outra"));
    other.configure(db().settings());
    EXPECT_EQ(other.scalar("SELECT NOME FROM PAI WHERE ID = 3").toString(), QStringLiteral("três"));
    EXPECT_EQ(other.scalar("SELECT COUNT(*) FROM PAI").toInt(), 1);
}
TEST_F(DatabaseTest, SchemaStatementsRollBackWhenRefused)
{
    // A refusal comes back as false, with the engine's text in the optional second argument, and
    // not as an exception. Adding the same column twice provokes it. The lookup below also shows
    // that table and column names may be given in lower case.
    EXPECT_TRUE(db().execSchema("ALTER TABLE PAI ADD EXTRA VARCHAR(5)"));
    EXPECT_TRUE(db().columnExists("pai", "extra"));
    QString erro;
    EXPECT_FALSE(db().execSchema("ALTER TABLE PAI ADD EXTRA VARCHAR(5)", &erro));
    EXPECT_FALSE(erro.isEmpty());
    // The connection is usable afterwards.
    db().exec("INSERT INTO PAI (ID, EXTRA) VALUES (5, 'x')");
    EXPECT_EQ(db().scalar("SELECT EXTRA FROM PAI WHERE ID = 5").toString(), QStringLiteral("x"));
    EXPECT_TRUE(db().tableExists("FILHO"));
    EXPECT_FALSE(db().tableExists("NAOEXISTE"));
    EXPECT_TRUE(db().generatorExists("GEN_TESTE"));
}

TEST_F(DatabaseTest, RunsScriptsWithProceduresAndStrings)
{
    // The script is split at its terminator, but not inside comments or quoted text. SET TERM
    // changes the terminator to ^, so the semicolons in the procedure body stay part of one
    // statement, and the second SET TERM changes it back. The doubled quote in It''s stands for a
    // single one.
    db().runScript(QStringLiteral(
        "/* a comment; with a terminator */\n"
        "INSERT INTO PAI VALUES (1, 'um; dois -- tres');\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS\n"
        "BEGIN\n"
        "  Y = :X * 2; -- body statements end with ;\n"
        "  SUSPEND;\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n"
        "INSERT INTO PAI VALUES (2, 'It''s');\n"));
    EXPECT_EQ(db().scalar("SELECT NOME FROM PAI WHERE ID = 1").toString(), QStringLiteral("um; dois -- tres"));
    EXPECT_EQ(db().scalar("SELECT NOME FROM PAI WHERE ID = 2").toString(), QStringLiteral("It's"));
    EXPECT_EQ(db().scalar("SELECT Y FROM DOBRO(21)").toInt(), 42);
}

// A run of statements on rows commits once: a refused row undoes the run's
// earlier rows, not the schema statements committed before it.
TEST_F(DatabaseTest, AScriptsRunOfRowsCommitsOnceAfterItsSchemaStatements)
{
    // The last insert repeats key 1 and is refused. Rows 1 and 2 belong to the same run and go
    // with it, while the table stays because its creation was committed before the run began.
    EXPECT_THROW(db().runScript(QStringLiteral("CREATE TABLE LOTE (ID INTEGER NOT NULL PRIMARY KEY);\n"
                                               "INSERT INTO LOTE VALUES (1);\n"
                                               "INSERT INTO LOTE VALUES (2);\n"
                                               "INSERT INTO LOTE VALUES (1);\n")),
                 DatabaseError);
    ASSERT_TRUE(db().tableExists("LOTE"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM LOTE").toInt(), 0);

    // The ALTER TABLE ends the first run, so rows 1 and 2 are committed before the new column is
    // used. The second run sets them to 10 and 20 and adds 30, hence the sum of 60.
    db().runScript(QStringLiteral("INSERT INTO LOTE VALUES (1);\n"
                                  "INSERT INTO LOTE VALUES (2);\n"
                                  "ALTER TABLE LOTE ADD V INTEGER;\n"
                                  "UPDATE LOTE SET V = ID * 10;\n"
                                  "INSERT INTO LOTE VALUES (3, 30);\n"));
    EXPECT_EQ(db().scalar("SELECT SUM(V) FROM LOTE").toInt(), 60);
    // Inside the caller's transaction the script joins it.
    {
        // The transaction leaves its scope without commit(), which rolls it back. Row 4 would
        // still be there if the script had committed by itself.
        platform::Transaction t(db());
        db().runScript(QStringLiteral("INSERT INTO LOTE VALUES (4, 40);\n"));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM LOTE WHERE ID = 4").toInt(), 0);
}

// A new file is built with forced writes off; they are switched in its header.
TEST(DatabaseFile, IsCreatedWithoutForcedWritesAndSwitchedInItsHeader)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("NOVO.FDB"));
    platform::createDatabaseFile(caminho);
    // Connects anew on each call, so the answer comes from the file as it is at that moment and
    // not from a connection opened before the switch. The connection is local and is gone before
    // setForcedWrites() touches the file again.
    const auto gravacaoForcada = [&] {
        Database db(QStringLiteral("gravacao-forcada"));
        platform::ConnectionSettings s;
        s.database = caminho;
        s.userName = QStringLiteral("SYSDBA");
        db.configure(s);
        return db.scalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt();
    };
    EXPECT_EQ(gravacaoForcada(), 0);
    platform::setForcedWrites(caminho, true);
    EXPECT_EQ(gravacaoForcada(), 1);
    platform::setForcedWrites(caminho, false);
    EXPECT_EQ(gravacaoForcada(), 0);
    EXPECT_THROW(platform::setForcedWrites(dir.filePath(QStringLiteral("NENHUM.FDB")), true), DatabaseError);
}

TEST(DatabaseOpen, MissingOrUnsetDatabaseIsAClearError)
{
    Database db(QStringLiteral("semconfig"));
    try {
        // Nothing has been configured, and exec() opens the connection on first use, so the
        // missing setting shows up here as a DatabaseError.
        db.exec("SELECT 1 FROM RDB$DATABASE");
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Database"))) << e.message().toStdString();
    }
    platform::ConnectionSettings s;
    s.database = QStringLiteral("/nao/existe/VARNEO.FDB");
    db.configure(s);
    try {
        db.exec("SELECT 1 FROM RDB$DATABASE");
        FAIL();
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O banco de dados /nao/existe/VARNEO.FDB não existe."));
    }
    // The failed attempt must not leave a new, empty database at the mistyped path.
    EXPECT_FALSE(QFileInfo::exists(s.database));
}

// Nothing listens on the server's port: the message says the server could not
// be reached and names the database (never the password); every attempt says
// it again.
TEST(DatabaseOpen, AServerThatDoesNotAnswerIsNamedInTheMessage)
{
    int porta = 0;
    {
        // Port 0 lets the system choose a free port. The server closes at the end of this block,
        // which leaves a port number on which nothing is listening.
        QTcpServer livre;
        ASSERT_TRUE(livre.listen(QHostAddress::LocalHost, 0));
        porta = livre.serverPort();
    }
    platform::ConnectionSettings s;
    s.database = QStringLiteral("localhost/%1:/dados/VARNEO.FDB").arg(porta);
    s.userName = QStringLiteral("SYSDBA");
    s.password = QStringLiteral("segredo-da-conexao");
    Database db(QStringLiteral("semservidor"));
    db.configure(s);
    // The second round shows that a failed attempt leaves nothing behind that would change the
    // next one: the same message comes again and the connection still counts as closed.
    for (int vez = 0; vez < 2; ++vez) {
        try {
            db.open();
            FAIL();
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível conectar ao servidor do banco de dados ")
                                               + s.database + QStringLiteral(". ")))
                << e.message().toStdString();
            EXPECT_GT(e.message().size(), 80);   // the engine's own text follows
            EXPECT_FALSE(e.message().contains(s.password));
        }
        EXPECT_FALSE(db.isOpen());
    }
}

// A file that is not a database gives Firebird's own refusal, and the same
// connection opens normally once it is pointed at a real database.
TEST(DatabaseOpen, AFailedOpenReportsTheDatabaseTextAndTheNextOpenWorks)
{
    testing_support::TempDatabase bom;
    QTemporaryDir pasta;
    const QString falso = pasta.filePath(QStringLiteral("FALSO.FDB"));
    {
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists, so the check for a missing database does not apply and the engine
        // itself has to reject the content. The enclosing block closes the file, which puts the
        // bytes on disk before the first open.
        f.write(QByteArray(16384, 'x'));
    }
    Database db(QStringLiteral("tentativas"));
    // Settings that are known to work, with just the file swapped, so the content of that file is
    // what makes the open fail.
    platform::ConnectionSettings s = bom.db().settings();
    s.database = falso;
    db.configure(s);
    for (int vez = 0; vez < 2; ++vez) {
        try {
            db.open();
            FAIL();
        } catch (const DatabaseError &e) {
            EXPECT_FALSE(e.message().contains(QStringLiteral("driver"))) << e.message().toStdString();
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // The same object takes new settings after two failures. No explicit open is needed, as
    // scalar() connects by itself.
    db.configure(bom.db().settings());
    EXPECT_EQ(db.scalar("SELECT 42 FROM RDB$DATABASE").toInt(), 42);
}

TEST(DatabaseSettings, TellsLocalPathsFromServers)
{
    platform::ConnectionSettings s;
    // A bare name or a path, absolute or relative, has no host in front of a colon and counts as
    // local.
    for (const char *local : {"/dados/VARNEO.FDB", "VARNEO.FDB", "./x.fdb"}) {
        s.database = QString::fromUtf8(local);
        EXPECT_FALSE(s.isRemote()) << local;
    }
    // The host may carry a port after a slash. In the last text the first colon ends the host and
    // the second belongs to the drive letter of the path on that server.
    for (const char *remoto : {"localhost:/dados/VARNEO.FDB", "servidor/3051:/dados/x.fdb", "10.0.0.5:c:\\x.fdb"}) {
        s.database = QString::fromUtf8(remoto);
        EXPECT_TRUE(s.isRemote()) << remoto;
    }
}

} // namespace

namespace {

// Feeds the rows of sql from a connection of its own on another thread.
struct Alimentador {
    // The thread works on its own copies of the settings, the SQL and the parameters, and shares
    // ownership of the feed, so it does not depend on the caller's arguments staying alive. Its
    // Database is created, used and destroyed on that thread.
    Alimentador(const platform::ConnectionSettings &conexao, const QString &sql, const platform::Params &params = {})
        : feed(std::make_shared<platform::RowFeed>()),
          thread([f = feed, conexao, sql, params] {
              Database outra(QStringLiteral("alimentador"));
              outra.configure(conexao);
              f->produce(outra, sql, params);
          })
    {
    }
    // Waits for produce() to return; destroying a std::thread that is still joinable would end the
    // program. A query reading the feed should be declared after this object: it is then destroyed
    // first, which releases a producer that still has rows to hand over.
    ~Alimentador() { thread.join(); }
    // Must stay declared before thread: members are initialised in declaration order, and the
    // thread's lambda copies this pointer as it is built.
    std::shared_ptr<platform::RowFeed> feed;
    std::thread thread;
};

}

// Rows fed from the other thread read as the statement's own, past the first
// batches' sizes, nulls and names included.
TEST_F(DatabaseTest, AFedSelectReadsTheRowsItsOwnStatementWould)
{
    {
        platform::Transaction tr(db());
        db().exec("INSERT INTO PAI VALUES (1, 'Um')");
        // One prepared statement is bound again for each row. Multiples of 7 get a null amount and
        // multiples of 5 a null date, so row 35 has both. The day 1 + i % 28 stays within 1 to 28:
        // row 12 gets 12.0125 and 13 May.
        auto q = db().query("INSERT INTO FILHO VALUES (:ID, 1, :V, :D)");
        for (int i = 1; i <= 700; ++i)
            q.bind("ID", i)
                .bind("V", i % 7 ? QVariant::fromValue(Currency::fromString(QString::number(i) + ".0125")) : QVariant())
                .bind("D", i % 5 ? QVariant(QDate(2023, 5, 1 + i % 28)) : QVariant())
                .exec();
        // The feeding connection cannot see these rows until they are committed.
        tr.commit();
    }
    const QString sql = QStringLiteral("SELECT F.ID, F.VALOR, F.DATA, P.NOME AS NOME_PAI FROM FILHO F "
                                       "JOIN PAI P ON P.ID = F.PAI WHERE F.ID > :DESDE ORDER BY F.ID");
    auto direta = db().query(sql);
    direta.bind("DESDE", 10).exec();
    Alimentador a(db().settings(), sql, {{"DESDE", 10}});
    platform::Query alimentada(db(), a.feed);
    // The column count and names can be asked for before the first next(), and the name lookup
    // ignores case.
    EXPECT_EQ(alimentada.columnCount(), 4);
    EXPECT_EQ(alimentada.indexOf("nome_pai"), 3);
    int linhas = 0;
    while (direta.next()) {
        ASSERT_TRUE(alimentada.next()) << linhas;
        for (const char *campo : {"ID", "VALOR", "DATA", "NOME_PAI"}) {
            EXPECT_EQ(alimentada.value(campo), direta.value(campo)) << campo << linhas;
            EXPECT_EQ(alimentada.isNull(campo), direta.isNull(campo)) << campo << linhas;
        }
        EXPECT_EQ(alimentada.money("VALOR"), direta.money("VALOR"));
        EXPECT_EQ(alimentada.record(), direta.record());
        ++linhas;
    }
    // 700 rows less the ten that DESDE filters out. The loop follows the direct query, so the
    // count also guards against both sides ending early together.
    EXPECT_EQ(linhas, 690);
    EXPECT_FALSE(alimentada.next());
    EXPECT_FALSE(alimentada.next());
    // A fed query has no statement of its own to run; its parameters were given to the feeding
    // side. Calling exec() is a programming error and is reported as a logic_error, not a
    // DatabaseError.
    EXPECT_THROW(alimentada.exec(), std::logic_error);
}

// The typed reads of a row give what its values say, on the statement's own
// rows and on fed ones alike: nulls as "", 0 and zero money.
TEST_F(DatabaseTest, TypedReadsAgreeWithTheValuesOnOwnAndFedRows)
{
    db().runScript("CREATE TABLE TIPOS (ID INTEGER, S SMALLINT, I INTEGER, B BIGINT, N NUMERIC(18,2), "
                   "V VARCHAR(10), C CHAR(3));\n"
                   "INSERT INTO TIPOS VALUES (1, -7, 2147483647, -9000000000123, -12.05, 'ação', 'x');\n"
                   "INSERT INTO TIPOS VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL);\n"
                   "INSERT INTO TIPOS VALUES (3, 0, 0, 0, 0, '', '');\n");
    const QString sql = QStringLiteral("SELECT S, I, B, N, V, C FROM TIPOS ORDER BY ID");
    struct Esperado {
        const char *campo;
        std::vector<const char *> textos;   // per row
    };
    // The texts follow the rows: a typical value, null, then zero or empty. The CHAR(3) column
    // comes back padded, so 'x' reads as x and two blanks and '' as three blanks. Zero in the
    // NUMERIC column reads 0, without decimals.
    const std::vector<Esperado> casos{
        {"S", {"-7", "", "0"}},   {"I", {"2147483647", "", "0"}}, {"B", {"-9000000000123", "", "0"}},
        {"N", {"-12.05", "", "0"}}, {"V", {"ação", "", ""}},          {"C", {"x  ", "", "   "}},
    };
    auto propria = db().query(sql);
    propria.exec();
    Alimentador a(db().settings(), sql);
    platform::Query alimentada(db(), a.feed);
    for (int linha = 0; linha < 3; ++linha) {
        ASSERT_TRUE(propria.next());
        ASSERT_TRUE(alimentada.next());
        for (const Esperado &e : casos) {
            const QString campo = QString::fromLatin1(e.campo);
            const QString texto = QString::fromUtf8(e.textos[std::size_t(linha)]);
            for (const platform::Query *q : {&propria, &alimentada}) {
                const char *qual = q == &propria ? "own" : "fed";
                EXPECT_EQ(q->text(campo), texto) << e.campo << linha << qual;
                // Null and empty stay distinguishable: row 2 gives a null QString, while the empty
                // V of row 3 gives an empty one that is not null.
                EXPECT_EQ(q->text(campo).isNull(), linha == 1) << e.campo << linha << qual;
                EXPECT_EQ(q->isNull(campo), linha == 1) << e.campo << linha << qual;
                if (campo != u"V" && campo != u"C") {
                    EXPECT_EQ(q->money(campo), linha == 1 ? Currency() : Currency::fromString(texto))
                        << e.campo << linha << qual;
                    if (campo != u"N") {
                        // For the null row texto is empty and toLongLong() gives 0, which is also
                        // what integer() must return.
                        EXPECT_EQ(q->integer(campo), texto.toLongLong()) << e.campo << linha << qual;
                    } else if (linha == 0) {
                        // -12.05 has a fraction, so integer() refuses it and does not cut it to
                        // -12.
                        EXPECT_THROW(q->integer(campo), ConversionError) << qual;   // not a whole number
                    }
                }
            }
        }
    }
    EXPECT_FALSE(propria.next());
    EXPECT_FALSE(alimentada.next());
}

// The other side's failure comes after the rows it read before it; a reader
// that stops early frees the other thread; rows that never come fail.
TEST_F(DatabaseTest, AFedSelectFailsWhereItsStatementFailedAndStopsWhenDropped)
{
    {
        platform::Transaction tr(db());
        // NOME holds the ID as text except in row 301, whose x cannot be cast to INTEGER. The
        // select below therefore runs into its error in the middle of the rows, not when it
        // starts.
        for (int i = 1; i <= 600; ++i)
            db().exec("INSERT INTO PAI VALUES (:ID, :NOME)",
                      {{"ID", i}, {"NOME", i == 301 ? QStringLiteral("x") : QString::number(i)}});
        tr.commit();
    }
    {
        Alimentador a(db().settings(), QStringLiteral("SELECT ID, CAST(NOME AS INTEGER) AS N FROM PAI"));
        platform::Query q(db(), a.feed);
        int lidas = 0;
        try {
            while (q.next()) {
                EXPECT_EQ(q.value("N").toInt(), q.value("ID").toInt());
                ++lidas;
            }
            ADD_FAILURE() << "no failure";
        } catch (const DatabaseError &) {
        }
        // The 300 good rows must have been delivered before next() throws; an error that overtook
        // rows still waiting in the feed would lower the count.
        EXPECT_EQ(lidas, 300);
    }
    {
        Alimentador a(db().settings(), QStringLiteral("SELECT ID FROM PAI"));
        // Declared after the feeding object, so it is destroyed before the join in that object's
        // destructor. With 599 rows still unread, its going is what tells the producer to stop.
        platform::Query q(db(), a.feed);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }   // the query dropped after a row: the other thread stops (or joining would wait forever)
    {
        Alimentador a(db().settings(), QStringLiteral("SELECT ID FROM PAI WHERE ID < 0"));
        platform::Query q(db(), a.feed);
        // An empty result still carries its column names, so a lookup works although no row
        // arrives.
        EXPECT_EQ(q.indexOf("ID"), 0);
        EXPECT_FALSE(q.next());
    }
    // No thread produces into this feed. Abandoning it makes reads fail with a DatabaseError; the
    // reader neither waits for rows nor takes the feed for an empty result.
    auto nunca = std::make_shared<platform::RowFeed>();
    nunca->abandon();
    platform::Query q(db(), nunca);
    EXPECT_THROW(q.next(), DatabaseError);
    EXPECT_THROW(q.indexOf("ID"), DatabaseError);
}

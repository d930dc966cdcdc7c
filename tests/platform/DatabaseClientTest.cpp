// Values through the client library exactly as stored, refusals by the
// engine's codes, statements kept per connection and selects streamed.
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringDecoder>
#include <QTime>
#include <gtest/gtest.h>
#include <ibase.h>
#include <iberror.h>
#include <latch>
#include <limits>
#include <optional>
#include <thread>

using platform::Database;
using testing_support::TempDatabase;
using Refusal = DatabaseError::Refusal;

namespace {

// Holds one temporary database per test, since the framework builds a new fixture for each. Tests
// may therefore use the same table names, as two do with T_PAI, and count rows without clearing
// anything first.
class DatabaseClient : public ::testing::Test {
protected:
    Database &db() { return m_temp.db(); }
    TempDatabase m_temp;
};

// The resident memory of the process, in kilobytes.
long residentKb()
{
    // The file exists on Linux. Where it cannot be opened the result is 0, so the difference of
    // two readings is 0 as well.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The fields are counts of memory pages; the second is the resident part.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // Pages are taken to be 4 kilobytes.
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

TEST_F(DatabaseClient, MoneyAtTheLimitsOfItsColumnsComesBackExactly)
{
    // Both columns are 64-bit integers with a scale. Money counts ten-thousandths, so its units go
    // into N4 as they are and into N2 divided by 100.
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_MOEDA (ID INTEGER, N2 NUMERIC(18,2), N4 NUMERIC(18,4))"));
    const qint64 maior = std::numeric_limits<qint64>::max();
    const qint64 menor = std::numeric_limits<qint64>::min();
    struct Caso {
        const char *coluna;
        Currency valor;
        const char *texto;   // as the database itself casts the stored value
    };
    // The ends of the 64-bit range fit N4 exactly. N2 needs whole cents, so 7 is taken from the
    // largest and 8 added to the smallest, leaving both at .5800. The pair around 100000000000
    // needs fifteen digits, more than rough floating-point handling would keep.
    const Caso casos[] = {
        {"N4", Currency::fromUnits(maior), "922337203685477.5807"},
        {"N4", Currency::fromUnits(menor), "-922337203685477.5808"},
        {"N4", Currency::fromUnits(-1), "-0.0001"},
        {"N4", Currency::fromUnits(0), "0.0000"},
        {"N4", Currency::fromString("99999999999.9999"), "99999999999.9999"},
        {"N4", Currency::fromString("100000000000.0001"), "100000000000.0001"},
        {"N2", Currency::fromUnits(maior - 7), "922337203685477.58"},
        {"N2", Currency::fromUnits(menor + 8), "-922337203685477.58"},
        {"N2", Currency::fromString("0.29"), "0.29"},
        {"N2", Currency::fromString("-1234567890123.45"), "-1234567890123.45"},
        {"N2", Currency::fromString("0"), "0.00"},
    };
    int id = 0;
    for (const Caso &c : casos) {
        const QString coluna = QString::fromLatin1(c.coluna);
        // Only the column under test is filled; the other one stays NULL.
        db().exec(QStringLiteral("INSERT INTO T_MOEDA (ID, %1) VALUES (:ID, :V)").arg(coluna),
                  {{"ID", ++id}, {"V", QVariant::fromValue(c.valor)}});
        // The cast is done by the database, so an error made alike in writing and in reading
        // cannot cancel itself out.
        auto q = db().query(QStringLiteral("SELECT %1, CAST(%1 AS VARCHAR(30)) AS TEXTO FROM T_MOEDA WHERE ID = :ID")
                                .arg(coluna));
        q.bind("ID", id).exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money(coluna), c.valor) << c.texto;
        EXPECT_EQ(q.text("TEXTO"), QString::fromLatin1(c.texto));
        // The database compares what it holds with the exact literal.
        EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM T_MOEDA WHERE ID = :ID AND %1 = %2")
                                    .arg(coluna, QString::fromLatin1(c.texto)),
                                {{"ID", id}}))
            << c.texto;
    }
    // Cents of amounts in ten-thousandths round half away from zero, as the engine rounds.
    db().exec("INSERT INTO T_MOEDA (ID, N2) VALUES (100, :V)", {{"V", QVariant::fromValue(Currency::fromString("-0.125"))}});
    // -0.125 is -1250 units or -12.5 cents, which becomes -13.
    EXPECT_EQ(db().scalar("SELECT CAST(N2 AS VARCHAR(30)) FROM T_MOEDA WHERE ID = 100").toString(), "-0.13");
    // Read as a value, a NUMERIC is its exact decimal text.
    EXPECT_EQ(db().scalar("SELECT N4 FROM T_MOEDA WHERE ID = 1").toString(), "922337203685477.5807");
}

TEST_F(DatabaseClient, AValueBeyondAColumnOrAnAmountIsRefusedNotRounded)
{
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_FAIXA (ID INTEGER, N9 NUMERIC(9,2), N2 NUMERIC(18,2), S SMALLINT)"));
    // NUMERIC(9,2) is held in 32 bits, so the limit is 2147483647 cents. The value is accepted
    // although it has ten digits.
    db().exec("INSERT INTO T_FAIXA (ID, N9) VALUES (1, :V)", {{"V", QVariant::fromValue(Currency::fromString("21474836.47"))}});
    EXPECT_EQ(db().scalar("SELECT CAST(N9 AS VARCHAR(20)) FROM T_FAIXA WHERE ID = 1").toString(), "21474836.47");
    // Each value is just or far beyond its column: one cent over the 32-bit limit, 40000 against a
    // SMALLINT's 32767, and 2 to the power 62, which overflows 64 bits once scaled to cents.
    const struct {
        const char *sql;
        QVariant valor;
    } recusas[] = {
        {"INSERT INTO T_FAIXA (ID, N9) VALUES (2, :V)", QVariant::fromValue(Currency::fromString("21474836.48"))},
        {"INSERT INTO T_FAIXA (ID, S) VALUES (3, :V)", 40000},
        {"INSERT INTO T_FAIXA (ID, N2) VALUES (4, :V)", QVariant(qint64(1) << 62)},
    };
    for (const auto &r : recusas) {
        try {
            db().exec(QString::fromLatin1(r.sql), {{"V", r.valor}});
            ADD_FAILURE() << r.sql;
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.refusal(), Refusal::OutOfRange) << r.sql;
            EXPECT_TRUE(e.message().contains(QStringLiteral("fora da faixa"))) << e.message().toStdString();
        }
    }
    // Only the first row is there: a refused insert leaves nothing behind, not even a rounded
    // value.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_FAIXA").toInt(), 1);
    // A stored amount beyond what money holds is refused when read as money.
    db().exec("INSERT INTO T_FAIXA (ID, N2) VALUES (5, 92233720368547758.07)");
    // The amount is the largest 64-bit number of cents. Money would need it times 100, which no
    // longer fits.
    auto q = db().query("SELECT N2 FROM T_FAIXA WHERE ID = 5");
    q.exec();
    ASSERT_TRUE(q.next());
    // Read as a value it is still exact text; the limit belongs to money() alone.
    EXPECT_EQ(q.value(0).toString(), "92233720368547758.07");
    try {
        q.money("N2");
        ADD_FAILURE() << "read as money";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.refusal(), Refusal::OutOfRange);
    }
}

TEST_F(DatabaseClient, DatesTimesAndTimestampsFarFromToday)
{
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_DATA (ID INTEGER, D DATE, H TIME, TS TIMESTAMP)"));
    // The dates sit where day counts go wrong: the first day of year 1, the day before the
    // engine's day zero (17 November 1858), the end of February in 1900 and 2100, which are no
    // leap years, the leap day of 2400, and the last day of year 9999. Several times carry
    // milliseconds, which must survive.
    const QDateTime momentos[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0)),
        QDateTime(QDate(1858, 11, 16), QTime(23, 59, 59, 999)),
        QDateTime(QDate(1899, 12, 31), QTime(12, 30, 15, 250)),
        QDateTime(QDate(1900, 2, 28), QTime(1, 2, 3)),
        QDateTime(QDate(2100, 3, 1), QTime(4, 5, 6, 7)),
        QDateTime(QDate(2400, 2, 29), QTime(8, 9, 10)),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
    };
    int id = 0;
    for (const QDateTime &m : momentos) {
        db().exec("INSERT INTO T_DATA (ID, D, H, TS) VALUES (:ID, :D, :H, :TS)",
                  {{"ID", ++id}, {"D", m.date()}, {"H", m.time()}, {"TS", m}});
        auto q = db().query("SELECT D, H, TS, CAST(D AS VARCHAR(12)) AS TEXTO FROM T_DATA WHERE ID = :ID");
        q.bind("ID", id).exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value("D"), QVariant(m.date()));
        EXPECT_EQ(q.value("H"), QVariant(m.time()));
        EXPECT_EQ(q.value("TS"), QVariant(m));
        // The date as the database writes it, so a shift made both ways by the client would be
        // seen.
        EXPECT_EQ(q.text("TEXTO"), m.date().toString(Qt::ISODate));
    }
}

TEST_F(DatabaseClient, EveryWindows1252CharacterComesBackAsWritten)
{
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_TEXTO (ID INTEGER, V VARCHAR(300), C CHAR(300), B BLOB SUB_TYPE TEXT)"));
    QString todos;
    // Every printable character of the code page (the five bytes it leaves undefined aside).
    QStringDecoder ansi("windows-1252");
    // From 0x20 to 0xFF there are 224 bytes; without the five undefined ones 219 are left.
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            todos += ansi(QByteArray(1, char(b)));
    // Guards the test's own data: a byte the decoder dropped would weaken the comparisons below.
    ASSERT_EQ(todos.size(), 219);
    db().exec("INSERT INTO T_TEXTO (ID, V, C, B) VALUES (1, :V, :C, :B)", {{"V", todos}, {"C", todos}, {"B", todos}});
    auto q = db().query("SELECT V, C, B, CHAR_LENGTH(V) AS N, OCTET_LENGTH(V) AS BYTES FROM T_TEXTO WHERE ID = 1");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("V"), todos);
    // A CHAR column is filled with blanks to its length, here 81 after the 219 characters, and
    // they are not trimmed in reading.
    EXPECT_EQ(q.text("C"), todos.leftJustified(300, u' '));
    EXPECT_EQ(q.text("B"), todos);
    EXPECT_EQ(q.integer("N"), todos.size()) << "one character a byte";
    // With characters and bytes equal in number, the column holds the one-byte code page. In UTF-8
    // the accented letters would take two bytes or more.
    EXPECT_EQ(q.integer("BYTES"), todos.size());
    // Literals in the statement's text travel the same way.
    EXPECT_TRUE(db().exists(QStringLiteral("SELECT 1 FROM T_TEXTO WHERE POSITION('ação€' IN V) = 0 AND V LIKE '%Ç%'")));
    // A character the code page lacks is refused, not replaced.
    try {
        // U+0101, an a with a macron, has no place in windows-1252.
        db().exec("INSERT INTO T_TEXTO (ID, V) VALUES (2, :V)", {{"V", QString::fromUtf8("a\u0101")}});
        ADD_FAILURE() << "written";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Cannot transliterate character"))) << e.message().toStdString();
    }
    // The refusal must leave no row, neither with a substitute character nor with an empty text.
    EXPECT_FALSE(db().exists("SELECT 1 FROM T_TEXTO WHERE ID = 2"));
}

TEST_F(DatabaseClient, NullsOfEveryTypeAndTheEmptyValuesOfRequiredColumns)
{
    ASSERT_TRUE(db().execSchema(
        "CREATE TABLE T_NULO (ID INTEGER, V VARCHAR(5), C CHAR(2), S SMALLINT, I INTEGER, B BIGINT, N NUMERIC(18,2), "
        "N9 NUMERIC(9,2), F FLOAT, DP DOUBLE PRECISION, D DATE, H TIME, TS TIMESTAMP, BT BLOB SUB_TYPE TEXT, BB BLOB, "
        "L BOOLEAN, VO VARCHAR(5) NOT NULL, IO INTEGER NOT NULL)"));
    // The columns that accept NULL. VO and IO are left out because they are NOT NULL and are
    // checked apart.
    const QStringList colunas{"V", "C", "S", "I", "B", "N", "N9", "F", "DP", "D", "H", "TS", "BT", "BB", "L"};
    // Both required columns are given nulls too, a null string and a null variant, to see what is
    // stored in their place.
    platform::Params nulos{{"ID", 1}, {"VO", QString()}, {"IO", QVariant()}};
    for (const QString &c : colunas)
        nulos.emplace_back(c, QVariant());
    // The second join puts a colon before every name but the first, whose colon stands in the
    // pattern.
    db().exec(QStringLiteral("INSERT INTO T_NULO (ID, VO, IO, %1) VALUES (:ID, :VO, :IO, :%2)")
                  .arg(colunas.join(", "), colunas.join(", :")),
              nulos);
    auto q = db().query("SELECT * FROM T_NULO WHERE ID = 1");
    q.exec();
    ASSERT_TRUE(q.next());
    for (const QString &c : colunas) {
        EXPECT_TRUE(q.isNull(c)) << c.toStdString();
        EXPECT_TRUE(q.value(c).isNull()) << c.toStdString();
        // Asks the database itself. The table has one row so far, so the count must be 1.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T_NULO WHERE %1 IS NULL").arg(c)).toInt(), 1)
            << c.toStdString();
    }
    // The typed readers turn NULL into an empty text or a zero amount, so isNull is needed to tell
    // it from a stored one.
    EXPECT_EQ(q.text("V"), QString());
    EXPECT_EQ(q.money("N"), Currency());
    // A null string is NULL where NULL may go; a column that may not be null
    // takes its type's empty value.
    EXPECT_FALSE(q.isNull("VO"));
    EXPECT_EQ(q.text("VO"), QString(""));
    EXPECT_EQ(q.value("IO"), QVariant(0));
    // A null QString is stored as NULL, while the empty one in the next insert is stored as ''.
    // The two compare equal in Qt, so the conditions in SQL tell them apart.
    db().exec("INSERT INTO T_NULO (ID, V, VO, IO) VALUES (2, :V, '', 0)", {{"V", QString()}});
    EXPECT_TRUE(db().exists("SELECT 1 FROM T_NULO WHERE ID = 2 AND V IS NULL"));
    db().exec("INSERT INTO T_NULO (ID, V, VO, IO) VALUES (3, :V, '', 0)", {{"V", QString("")}});
    EXPECT_TRUE(db().exists("SELECT 1 FROM T_NULO WHERE ID = 3 AND V = ''"));
}

TEST_F(DatabaseClient, AMegabyteOfBlobTextBothWays)
{
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_BLOB (ID INTEGER, B BLOB SUB_TYPE TEXT, BB BLOB)"));
    QString texto;
    texto.reserve(1 << 20);
    const QString pedaco = QString::fromUtf8("Orçamento é €; ");
    // Whole pieces overshoot the target, and the cut afterwards gives exactly 1048576 characters.
    while (texto.size() < (1 << 20))
        texto += pedaco;
    texto.truncate(1 << 20);
    QByteArray bytes(1 << 20, '\0');
    // Multiplying by the odd number 7 runs through all 256 byte values, zero included, so the
    // binary column is tested with bytes that could end or alter a text.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    // A megabyte is well beyond the 65535 bytes that one blob segment can carry, so the value has
    // to travel in pieces and be joined without a gap.
    db().exec("INSERT INTO T_BLOB (ID, B, BB) VALUES (1, :B, :BB)", {{"B", texto}, {"BB", bytes}});
    auto q = db().query("SELECT B, BB, CHAR_LENGTH(B) AS N FROM T_BLOB WHERE ID = 1");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer("N"), 1 << 20);
    // Compared as a plain truth value, so that a failure does not print a megabyte of text.
    EXPECT_TRUE(q.text("B") == texto);
    EXPECT_TRUE(q.value("BB").toByteArray() == bytes);
}

TEST_F(DatabaseClient, EachRefusalIsToldByTheEngineCodesWithItsOwnText)
{
    db().runScript(
        "CREATE TABLE T_PAI (ID INTEGER NOT NULL PRIMARY KEY, COD VARCHAR(5));\n"
        "CREATE UNIQUE INDEX UQ_T_PAI_COD ON T_PAI (COD);\n"
        "CREATE TABLE T_FILHO (ID INTEGER, PAI INTEGER REFERENCES T_PAI (ID), Q INTEGER CHECK (Q > 0));\n"
        "INSERT INTO T_PAI (ID, COD) VALUES (1, 'A');\n");
    // Each statement breaks one rule. The unnamed constraints get names from the engine that begin
    // with INTEG_ and a number, so the expected texts stop before it; the index has a name of its
    // own and is compared in full.
    const struct {
        const char *sql;
        Refusal refusal;
        const char *texto;
    } casos[] = {
        {"INSERT INTO T_FILHO (ID, PAI) VALUES (1, 9)", Refusal::ForeignKey,
         "violation of FOREIGN KEY constraint \"INTEG_"},
        {"INSERT INTO T_PAI (ID, COD) VALUES (1, 'B')", Refusal::UniqueKey,
         "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_"},
        {"INSERT INTO T_PAI (ID, COD) VALUES (2, 'A')", Refusal::UniqueKey,
         "attempt to store duplicate value (visible to active transactions) in unique index \"UQ_T_PAI_COD\""},
        {"INSERT INTO T_FILHO (ID, Q) VALUES (1, 0)", Refusal::Check, "Operation violates CHECK constraint"},
        {"SELEC 1", Refusal::Other, "Dynamic SQL Error - SQL error code = -104 - Token unknown"},
    };
    for (const auto &c : casos) {
        try {
            db().exec(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.sql;
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.refusal(), c.refusal) << c.sql;
            EXPECT_TRUE(e.message().startsWith(QString::fromLatin1(c.texto))) << e.message().toStdString();
            // None of these would pass on a second try, so they must not be taken for a conflict.
            EXPECT_FALSE(platform::isConflict(e));
        }
    }
    // Another connection changed the row this snapshot wants to change.
    Database outra(QStringLiteral("outra"));
    outra.configure(db().settings());
    platform::Transaction transacao(db());
    // Reading first makes sure the transaction has begun before the other connection writes. Begun
    // later, it would see the new row and no conflict would arise.
    db().scalar("SELECT COUNT(*) FROM T_PAI");
    // With no transaction open on this connection the update is committed at once, so the next
    // statement meets a finished change and need not wait.
    outra.exec("UPDATE T_PAI SET COD = 'X' WHERE ID = 1");
    try {
        db().exec("UPDATE T_PAI SET COD = 'Y' WHERE ID = 1");
        ADD_FAILURE() << "no conflict";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.refusal(), Refusal::UpdateConflict);
        EXPECT_TRUE(platform::isConflict(e));
        EXPECT_TRUE(e.message().contains(QStringLiteral("update conflicts with concurrent update")))
            << e.message().toStdString();
    }
}

TEST_F(DatabaseClient, TheUserReadsARefusalInPortugueseFirstThenTheEnginesText)
{
    // The constraints are named here because the sentence for a broken CHECK shows the name.
    db().runScript(
        "CREATE TABLE T_PAI (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(3) NOT NULL);\n"
        "CREATE TABLE T_FILHO (ID INTEGER, PAI INTEGER CONSTRAINT FK_FILHO_PAI REFERENCES T_PAI (ID), "
        "Q INTEGER CONSTRAINT CK_FILHO_Q CHECK (Q > 0));\n"
        "INSERT INTO T_PAI (ID, NOME) VALUES (1, 'A');\n"
        "INSERT INTO T_FILHO (ID, PAI, Q) VALUES (1, 1, 1);\n");
    // The table in the sentence is the one that holds the constraint: deleting from T_PAI names
    // T_FILHO, where the dependent row is, though ID = 1 is the key of the parent.
    const struct {
        const char *sql;
        const char *frase;
    } casos[] = {
        {"INSERT INTO T_PAI (ID, NOME) VALUES (1, 'B')",
         "Já existe um registro com ID = 1 (tabela T_PAI): a gravação foi recusada."},
        {"INSERT INTO T_FILHO (ID, PAI) VALUES (2, 9)",
         "O registro se refere a um registro que não existe (PAI = 9, tabela T_FILHO): a gravação foi recusada."},
        {"DELETE FROM T_PAI WHERE ID = 1", "Há registros que dependem deste (ID = 1, tabela T_FILHO): a operação foi recusada."},
        {"INSERT INTO T_FILHO (ID, Q) VALUES (3, 0)",
         "Um valor não obedece à regra CK_FILHO_Q da tabela T_FILHO: a gravação foi recusada."},
        {"INSERT INTO T_PAI (ID) VALUES (5)", "O campo NOME (tabela T_PAI) deve ser preenchido."},
        {"INSERT INTO T_PAI (ID, NOME) VALUES (6, 'ABCD')",
         "Um texto é maior do que o campo aceita: a gravação foi recusada."},
    };
    for (const auto &c : casos) {
        try {
            db().exec(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.sql;
        } catch (const DatabaseError &e) {
            const QString texto = platform::messageForUser(e);
            // The sentence comes first, then an empty line, then the engine's text unchanged.
            EXPECT_EQ(texto, QString::fromUtf8(c.frase) + QStringLiteral("\n\n") + e.message()) << c.sql;
        }
    }
    // What is not one of those refusals is shown as the engine says it.
    try {
        db().exec(QStringLiteral("SELEC 1"));
        ADD_FAILURE() << "SELEC";
    } catch (const DatabaseError &e) {
        // With no sentence to add there is no empty line either: the text is the engine's alone.
        EXPECT_EQ(platform::messageForUser(e), e.message());
    }
    // The error box of a handler shows the sentence.
    testing_support::ScriptedPrompt prompt;
    // The error does not reach the test: runHandler catches it and shows it through the prompt set
    // up before, which keeps the text.
    platform::runHandler([&] { db().exec(QStringLiteral("INSERT INTO T_PAI (ID, NOME) VALUES (1, 'C')")); });
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith(QString::fromUtf8("Já existe um registro com ID = 1 (tabela T_PAI)")));
}

// Needs no database, so it stands outside the fixture and builds the status vectors by hand.
TEST(RefusalOfStatus, ConflictsAreToldByTheirCodesWhereverTheyStand)
{
    // The vectors as the engine reports them (codes, numbers and texts).
    const auto texto = reinterpret_cast<intptr_t>("T_EM_USO");
    // A vector is read as a tag followed by its value, up to isc_arg_end. The counted text is the
    // exception with two values, length and pointer; a reader that steps over only one loses its
    // place and misses the lock conflict behind it. More than one code may be present and the more
    // telling one wins: a foreign key over a lock conflict, an update conflict over a deadlock. A
    // deadlock is reported as such when it stands alone.
    const struct {
        const char *caso;
        std::vector<intptr_t> vetor;
        Refusal refusal;
    } casos[] = {
        {"table in use", {isc_arg_gds, isc_lock_conflict, isc_arg_gds, isc_no_meta_update, isc_arg_gds,
                          isc_obj_in_use, isc_arg_string, texto, isc_arg_end}, Refusal::LockConflict},
        {"lock time-out", {isc_arg_gds, isc_lock_timeout, isc_arg_gds, isc_concurrent_transaction, isc_arg_number, 42,
                           isc_arg_end}, Refusal::LockConflict},
        {"deadlock alone", {isc_arg_gds, isc_deadlock, isc_arg_end}, Refusal::Deadlock},
        {"update conflict under a deadlock", {isc_arg_gds, isc_deadlock, isc_arg_gds, isc_update_conflict, isc_arg_gds,
                                               isc_concurrent_transaction, isc_arg_number, 42, isc_arg_end},
         Refusal::UpdateConflict},
        {"lock conflict after a text", {isc_arg_gds, isc_random, isc_arg_cstring, 8, texto, isc_arg_gds,
                                        isc_lock_conflict, isc_arg_end}, Refusal::LockConflict},
        {"foreign key under a conflict", {isc_arg_gds, isc_lock_conflict, isc_arg_gds, isc_foreign_key, isc_arg_end},
         Refusal::ForeignKey},
        {"a code not a conflict", {isc_arg_gds, isc_random, isc_arg_string, texto, isc_arg_end}, Refusal::Other},
        {"empty", {isc_arg_end}, Refusal::Other},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(platform::refusalOfStatus(c.vetor.data()), c.refusal) << c.caso;
    }
    // A null pointer is accepted and means no known refusal.
    EXPECT_EQ(platform::refusalOfStatus(nullptr), Refusal::Other);
}

TEST_F(DatabaseClient, TwoConnectionsWaitingOnEachOtherEndInADeadlockForOneOfThem)
{
    db().runScript("CREATE TABLE T_VEZ (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER);\n"
                   "INSERT INTO T_VEZ (ID, V) VALUES (1, 0);\n"
                   "INSERT INTO T_VEZ (ID, V) VALUES (2, 0);\n");
    // Two connections each holding the row the other wants next: after its
    // deadlock time-out the engine ends the wait of one of them, with the
    // codes of a deadlock and of an update conflict (its snapshot cannot
    // change the row); the other then goes on. Either way a retry may pass.
    Database a(QStringLiteral("a")), b(QStringLiteral("b"));
    a.configure(db().settings());
    b.configure(db().settings());
    // Neither side asks for its second row before both hold their first. Without the latch one
    // could commit before the other began, and there would be no deadlock.
    std::latch primeiras(2);
    // Gives nothing when the transaction was committed, or else the error that ended it.
    const auto cruza = [&primeiras](Database &c, int minha, int outra) -> std::optional<DatabaseError> {
        try {
            platform::Transaction t(c);
            c.exec("UPDATE T_VEZ SET V = V + 1 WHERE ID = :ID", {{QStringLiteral("ID"), minha}});
            // Both first updates must have succeeded for the latch to open.
            primeiras.arrive_and_wait();
            c.exec("UPDATE T_VEZ SET V = V + 1 WHERE ID = :ID", {{QStringLiteral("ID"), outra}});
            t.commit();
            return std::nullopt;
        } catch (const DatabaseError &e) {
            // The transaction was destroyed on the way here. Its row is free again, which lets the
            // other side go on.
            return e;
        }
    };
    std::optional<DatabaseError> deA;
    // The thread has a connection of its own, and deA is read only after the join, so nothing is
    // shared without order.
    std::thread outraLinha([&] { deA = cruza(a, 1, 2); });
    const std::optional<DatabaseError> deB = cruza(b, 2, 1);
    outraLinha.join();
    // Which side loses is up to the engine, so only the fact that they differ is checked.
    ASSERT_NE(deA.has_value(), deB.has_value()) << "exactly one of the two is refused";
    const DatabaseError &e = deA ? *deA : *deB;
    EXPECT_EQ(e.refusal(), Refusal::UpdateConflict) << e.message().toStdString();
    EXPECT_TRUE(platform::isConflict(e));
    EXPECT_TRUE(e.message().startsWith(QStringLiteral("deadlock - update conflicts with concurrent update")))
        << e.message().toStdString();
    // The one that went on changed both rows; the refused one changed none.
    EXPECT_EQ(db().scalar("SELECT SUM(V) FROM T_VEZ").toInt(), 2);
}

TEST_F(DatabaseClient, AStatementRunTenThousandTimesIsDescribedOnce)
{
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_VEZES (ID INTEGER, V NUMERIC(18,2))"));
    const QString sql = QStringLiteral("INSERT INTO T_VEZES (ID, V) VALUES (:ID, :V)");
    // The counter runs for the whole connection, so the test compares differences and not totals.
    const qint64 antes = db().statementsPrepared();
    {
        platform::Transaction t(db());
        // Queries of their own, one after the other, and one query run again.
        for (int i = 0; i < 5000; ++i)
            db().exec(sql, {{"ID", i}, {"V", QVariant::fromValue(Currency::fromUnits(i * 100))}});
        // Used for the second half: bound again and run 5000 times without being made anew.
        auto q = db().query(sql);
        for (int i = 5000; i < 10000; ++i)
            q.bind("ID", i).bind("V", QVariant::fromValue(Currency::fromUnits(i * 100))).exec();
        // One preparation for 5001 query objects and 10000 runs: the statement is found by its
        // text.
        EXPECT_EQ(db().statementsPrepared() - antes, 1);
        // A second statement of the same text open at once gets one of its own.
        auto a = db().query("SELECT ID FROM T_VEZES ORDER BY ID");
        // Both selects are open together, so they cannot share one statement: running b would
        // restart or close the cursor a is reading.
        auto b = db().query("SELECT ID FROM T_VEZES ORDER BY ID");
        a.exec();
        ASSERT_TRUE(a.next());
        b.exec();
        // b moves two rows while a waits on its first. Both must then stand on ID 1, the second
        // row, each having kept its own place.
        ASSERT_TRUE(b.next() && b.next());
        ASSERT_TRUE(a.next());
        EXPECT_EQ(a.value(0).toInt(), 1);
        EXPECT_EQ(b.value(0).toInt(), 1);
        // The insert and the two selects.
        EXPECT_EQ(db().statementsPrepared() - antes, 3);
        t.commit();
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_VEZES").toInt(), 10000);
    // Row i holds i cents, and 0 to 9999 add up to 49995000 cents. The text has no decimals
    // because trailing zeros are left out.
    EXPECT_EQ(db().scalar("SELECT SUM(V) FROM T_VEZES").toString(), "499950");
    // A change of the schema drops the kept statements: the next run prepares again.
    platform::Transaction t(db());
    db().exec(sql, {{"ID", 10000}, {"V", 1}});
    db().exec(sql, {{"ID", 10001}, {"V", 1}});
    // Taken after the insert has run, so its statement is surely kept and a later preparation can
    // only come from the schema change.
    const qint64 antesDaMudanca = db().statementsPrepared();
    db().exec("CREATE INDEX IX_T_VEZES ON T_VEZES (ID)");
    db().exec(sql, {{"ID", 10002}, {"V", 1}});
    EXPECT_EQ(db().statementsPrepared() - antesDaMudanca, 2) << "the index, then the insert again";
    t.commit();
}

TEST_F(DatabaseClient, AMillionRowSelectStreamsInFlatMemory)
{
    // Joining the table of types with itself three times yields far more rows than are asked for,
    // without having to store any.
    auto q = db().query("SELECT FIRST 1000000 A.RDB$TYPE AS N, B.RDB$TYPE_NAME AS NOME, C.RDB$FIELD_NAME AS CAMPO "
                        "FROM RDB$TYPES A CROSS JOIN RDB$TYPES B CROSS JOIN RDB$TYPES C");
    q.exec();
    // Looked up once, so a million rows do not each search for the column by name.
    const int nome = q.indexOf("NOME");
    qint64 linhas = 0;
    qint64 tamanho = 0;
    long depoisDoInicio = 0;
    while (q.next()) {
        // Touching the text makes the client build the value for every row; stepping alone might
        // not.
        tamanho += q.value(nome).toString().size();
        // The first reading waits for 50000 rows, so buffers set up at the start are not counted
        // as growth.
        if (++linhas == 50000)
            depoisDoInicio = residentKb();
    }
    EXPECT_EQ(linhas, 1000000);
    EXPECT_GT(tamanho, 0);
    // The other 950000 rows may add less than 8 megabytes, under 9 bytes a row, so keeping them
    // would go over the limit.
    EXPECT_LT(residentKb() - depoisDoInicio, 8 * 1024) << "kilobytes grown while reading";
}

} // namespace

namespace {

// A statement prepared while a trigger existed must not go on firing it once the trigger is
// dropped. The same text is therefore run on both sides of the change.
TEST_F(DatabaseClient, AKeptStatementSeesTheSchemaAsChangedSinceItRan)
{
    db().runScript("CREATE TABLE T_GATILHO (ID INTEGER, V INTEGER);\n"
                   "CREATE EXCEPTION E_T_GATILHO 'recusado';\n"
                   "INSERT INTO T_GATILHO (ID, V) VALUES (1, 1);\n");
    db().exec("CREATE TRIGGER TG_T_GATILHO FOR T_GATILHO BEFORE UPDATE AS BEGIN EXCEPTION E_T_GATILHO; END");
    const QString sql = QStringLiteral("UPDATE T_GATILHO SET V = V + 1 WHERE ID = :ID");
    // The trigger refuses the update, and the statement has now been prepared with the trigger in
    // force.
    EXPECT_THROW(db().exec(sql, {{"ID", 1}}), DatabaseError);
    db().exec("DROP TRIGGER TG_T_GATILHO");
    EXPECT_EQ(db().exec(sql, {{"ID", 1}}), 1);
    // Starting from 1, the value 2 shows that the refused run changed nothing and the later one
    // ran once.
    EXPECT_EQ(db().scalar("SELECT V FROM T_GATILHO").toInt(), 2);
}

TEST_F(DatabaseClient, EachQueryCountsTheRowsOfItsOwnLastRun)
{
    db().runScript("CREATE TABLE T_CONTA (ID INTEGER, G INTEGER);\n"
                   "INSERT INTO T_CONTA VALUES (1, 1);\nINSERT INTO T_CONTA VALUES (2, 1);\n"
                   "INSERT INTO T_CONTA VALUES (3, 1);\nINSERT INTO T_CONTA VALUES (4, 2);\n"
                   "INSERT INTO T_CONTA VALUES (5, 2);\n");
    // Setting ID to itself changes no data, so the groups keep their sizes through all runs: three
    // rows for 1, two for 2 and none for 9.
    const QString sql = QStringLiteral("UPDATE T_CONTA SET ID = ID WHERE G = :G");
    // On its own transaction, and through Database::exec.
    EXPECT_EQ(db().query(sql).bind("G", 1).exec().rowsAffected(), 3);
    EXPECT_EQ(db().exec(sql, {{"G", 2}}), 2);
    platform::Transaction t(db());
    // Two queries of one text at once, each run before either count is read.
    auto a = db().query(sql);
    auto b = db().query(sql);
    a.bind("G", 1).exec();
    b.bind("G", 2).exec();
    // Read in the opposite order of the runs: a count taken from the connection's latest run would
    // give 2 for a as well.
    EXPECT_EQ(b.rowsAffected(), 2);
    EXPECT_EQ(a.rowsAffected(), 3);
    // Run again before the count is read: the last run's count, in every copy.
    a.bind("G", 2).exec();
    a.bind("G", 9).exec();
    // The copy shares the state of the original and is not frozen: when a runs again below, the
    // copy shows the new count.
    const platform::Query copia = a;
    EXPECT_EQ(copia.rowsAffected(), 0);
    a.bind("G", 1).exec();
    EXPECT_EQ(copia.rowsAffected(), 3);
    // A kept statement handed from query to query: each reads its own run.
    db().query(sql).bind("G", 9).exec();
    // Taken once a free statement of this text is kept, while a and b still hold theirs.
    const qint64 preparadas = db().statementsPrepared();
    for (const auto &[g, linhas] : std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {9, 0}, {1, 3}}) {
        std::optional<platform::Query> anterior;
        // An optional lets the query be destroyed at a chosen moment, which hands its statement
        // back for the next one.
        anterior.emplace(db().query(sql));
        // The group is chosen so that its count differs from the expected one: two rows before a
        // 3, three rows before a 2 or a 0. A count left over from this run would be noticed.
        anterior->bind("G", g == 1 ? 2 : 1).exec();   // not read, dropped
        anterior.reset();
        auto q = db().query(sql);
        q.bind("G", g).exec();
        EXPECT_EQ(q.rowsAffected(), linhas) << g;
    }
    // The loop prepared nothing, which proves that the queries did hand one statement on.
    EXPECT_EQ(db().statementsPrepared(), preparadas);
    // A select changes nothing; a count not read before the commit survives it.
    auto s = db().query("SELECT ID FROM T_CONTA");
    s.exec();
    EXPECT_EQ(s.rowsAffected(), 0);
    b.bind("G", 1).exec();
    t.commit();
    // The count is asked for only after the commit, so it must have been taken from the engine
    // while the statement was still usable.
    EXPECT_EQ(b.rowsAffected(), 3);
    // Nor does closing the connection lose it.
    platform::Transaction u(db());
    b.bind("G", 2).exec();
    // Closes with the transaction still open. The count is kept with the query and needs no
    // connection any more.
    db().close();
    EXPECT_EQ(b.rowsAffected(), 2);
}

TEST_F(DatabaseClient, AStatementRunAgainBindsEachValueWholeOverTheLastOne)
{
    ASSERT_TRUE(db().execSchema("CREATE TABLE T_DENOVO (ID INTEGER, V VARCHAR(8), C CHAR(4), N NUMERIC(18,2), "
                                "D DATE, B BLOB SUB_TYPE TEXT, VO VARCHAR(8) NOT NULL, CO CHAR(3) NOT NULL, "
                                "IO INTEGER NOT NULL, DO DATE NOT NULL)"));
    const QString sql = QStringLiteral("INSERT INTO T_DENOVO (ID, V, C, N, D, B, VO, CO, IO, DO) "
                                       "VALUES (:ID, :V, :C, :N, :D, :B, :VO, :CO, :IO, :DO)");
    // The order is that of the values in each row below; ID is bound apart.
    const QStringList nomes{"V", "C", "N", "D", "B", "VO", "CO", "IO", "DO"};
    // Full values, then nulls (NULL where it may go, the empty value where
    // not), shorter values, and full ones again.
    const std::vector<std::vector<QVariant>> linhas{
        {QStringLiteral("longo123"), QStringLiteral("abcd"), QVariant::fromValue(Currency::fromUnits(-123456)),
         QDate(1899, 12, 31), QStringLiteral("texto"), QStringLiteral("cheio"), QStringLiteral("xyz"), 7,
         QDate(2101, 1, 2)},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QString(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("ab"), QStringLiteral("z"), 5, QDate(2101, 1, 2), QString(""), QStringLiteral("b"),
         QStringLiteral("q"), -1, QDate(1900, 1, 1)},
        {QString(""), QStringLiteral("é"), QStringLiteral("0.5"), QVariant(), QStringLiteral("é"), QString(""),
         QString(""), 0, QDate(2000, 2, 29)},
        {QStringLiteral("longo123"), QStringLiteral("abcd"), QVariant::fromValue(Currency::fromUnits(99)),
         QDate(1899, 12, 31), QStringLiteral("texto"), QStringLiteral("cheio"), QStringLiteral("xyz"), 7,
         QDate(2101, 1, 2)},
    };
    // Each row once through one query run again (ids 0..) and once through
    // a query of its own (ids 100..): the same values come back.
    auto deNovo = db().query(sql);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        deNovo.bind("ID", int(i));
        // A new query for each row has no earlier values, so it serves as the measure for the one
        // that is run again.
        auto propria = db().query(sql);
        propria.bind("ID", int(100 + i));
        for (int c = 0; c < nomes.size(); ++c) {
            deNovo.bind(nomes[c], linhas[i][std::size_t(c)]);
            propria.bind(nomes[c], linhas[i][std::size_t(c)]);
        }
        // The order matters to the test: the reused query goes over the buffers of its last run,
        // where a shorter text or a null could leave remains of the row before.
        deNovo.exec();
        propria.exec();
    }
    // A name bound later than the others lays the message out again.
    auto parcial = db().query("INSERT INTO T_DENOVO (ID, V, VO, CO, IO, DO) VALUES (:ID, :V, :VO, 'k', 1, "
                              "DATE '2020-01-01')");
    // V has not been bound yet and is stored as NULL, as row 10 shows at the end.
    parcial.bind("ID", 10).bind("VO", QStringLiteral("um")).exec();
    // Binding V now makes room for a value the first run did not have. The other values must move
    // along with it and keep their meaning.
    parcial.bind("ID", 11).bind("VO", QStringLiteral("dois")).bind("V", QStringLiteral("tres")).exec();
    // Gives a row as one line of text, with ~ for NULL so that it differs from an empty text. A
    // missing row gives an empty line.
    const auto lida = [&](int id) {
        auto q = db().query("SELECT V, C, N, D, B, VO, CO, IO, DO FROM T_DENOVO WHERE ID = :ID");
        q.bind("ID", id).exec();
        QStringList campos;
        if (q.next())
            for (int c = 0; c < q.columnCount(); ++c)
                campos << (q.isNull(c) ? QStringLiteral("~") : q.value(c).toString());
        return campos.join(u'|');
    };
    // Agreement alone would also hold if both ways were wrong, or both rows missing, so fixed
    // values follow.
    for (int i = 0; i < int(linhas.size()); ++i)
        EXPECT_EQ(lida(i), lida(100 + i)) << i;
    EXPECT_EQ(lida(1).section(u'|', 0, 4), QStringLiteral("~|~|~|~|~"));
    EXPECT_EQ(lida(1).section(u'|', 5, 5), QString(""));
    // The empty value of a date is the engine's day zero, 17 November 1858, and that of an integer
    // is 0.
    EXPECT_EQ(lida(1).section(u'|', 7), QStringLiteral("0|1858-11-17"));
    // The row follows one of nulls and has shorter texts. z is padded to four characters and q to
    // three, with nothing left of abcd or xyz.
    EXPECT_EQ(lida(2), QStringLiteral("ab|z   |5|2101-01-02||b|q  |-1|1900-01-01"));
    // An empty text in CO becomes three blanks because the column is CHAR(3), while V and VO stay
    // empty.
    EXPECT_EQ(lida(3), QStringLiteral("|é   |0.5|~|é||   |0|2000-02-29"));
    // 99 units are 0.0099, which the two decimals of the column round to 0.01.
    EXPECT_EQ(lida(4), QStringLiteral("longo123|abcd|0.01|1899-12-31|texto|cheio|xyz|7|2101-01-02"));
    EXPECT_EQ(lida(10), QStringLiteral("~|~|~|~|~|um|k  |1|2020-01-01"));
    // V arrives in its own column and VO still gets dois, so the values were not shifted when the
    // third name was added.
    EXPECT_EQ(lida(11), QStringLiteral("tres|~|~|~|~|dois|k  |1|2020-01-01"));
}

} // namespace

/*
 * Checks the SQL schema scripts and the databases built from them. The script tests need no
 * database: they split script text into statements, collect the table names these create, and
 * compare digests of small files written to a temporary folder. The last test does open databases,
 * one made by schema::createDatabase and two TempDatabase copies, and compares sorted listings of
 * their catalog objects. The cases share no state, as each makes its own files and databases.
 */
#include "platform/Database.h"
#include "schema/Schema.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using testing_support::TempDatabase;

namespace {

// The tables a script creates, upper-cased unless quoted.
QStringList createdTables(const QString &script)
{
    // The ^ ties the match to the start of a statement, so CREATE TABLE inside a string literal
    // does not count. Inside quotes a doubled quote belongs to the name instead of ending it.
    static const QRegularExpression create(
        QStringLiteral("^(?:RE)?CREATE\\s+(?:GLOBAL\\s+TEMPORARY\\s+)?TABLE\\s+(\"(?:[^\"]|\"\")+\"|[A-Z0-9_$]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QString &statement : platform::splitScript(script)) {
        const auto m = create.match(statement);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(1);
        // Names are brought to the form the database stores: foo becomes FOO, while a quoted
        // "a""b" loses its outer quotes and becomes a"b. Without this, two spellings of one table
        // would count as two tables.
        tables << (name.startsWith(u'"') ? name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                                         : name.toUpper());
    }
    return tables;
}

TEST(SchemaScriptsTest, FindsTheTablesAScriptCreates)
{
    // The third case expects no table, since its CREATE TABLE texts sit in comments and a string.
    // The fourth changes the terminator, which the splitter has to follow to find DEPOIS, and its
    // ALTER TABLE must add no second entry.
    const struct {
        const char *script;
        QStringList tables;
    } cases[] = {
        {"create table foo (ID INTEGER);\nCREATE TABLE Bar(ID INTEGER);", {"FOO", "BAR"}},
        {"RECREATE TABLE \"Misto\" (ID INTEGER); CREATE GLOBAL TEMPORARY TABLE TMP (ID INTEGER);", {"Misto", "TMP"}},
        {"-- CREATE TABLE NOTA (ID INTEGER);\n/* CREATE TABLE BLOCO (ID INTEGER); */\n"
         "INSERT INTO T VALUES ('CREATE TABLE TEXTO (ID INTEGER)');",
         {}},
        {"SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN END^\nSET TERM ; ^\nCREATE TABLE DEPOIS (ID INTEGER);\n"
         "ALTER TABLE DEPOIS ADD NOME VARCHAR(10);",
         {"DEPOIS"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(createdTables(QString::fromUtf8(c.script)), c.tables) << c.script;
}

// Scripts are written in parallel: each table has one definition, which later
// scripts alter but never create again.
TEST(SchemaScriptsTest, EveryTableIsCreatedByOneScriptOnly)
{
    // A file name is added for each CREATE found, so a table created twice within one script fails
    // as well.
    std::map<QString, QStringList> creators;
    for (const QString &script : schema::scripts(schema::Content::WithDemoData)) {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << script.toStdString();
        for (const QString &table : createdTables(QString::fromUtf8(file.readAll())))
            creators[table] << QFileInfo(script).fileName();
    }
    // With nothing collected the loop below would pass without checking anything.
    EXPECT_FALSE(creators.empty());
    for (const auto &[table, scripts] : creators)
        EXPECT_EQ(scripts.size(), 1) << table.toStdString() << " is created by " << scripts.join(", ").toStdString();
}

TEST(SchemaScriptsTest, DigestChangesWithAnyScriptChange)
{
    QTemporaryDir dir;
    // The file closes when the lambda returns, so the bytes are written before a digest is taken.
    // Writing a name again replaces its content and yields the same path, which keeps a and b
    // valid.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    };
    const QString a = write(QStringLiteral("100_a.sql"), "CREATE TABLE A (ID INTEGER);\n");
    const QString b = write(QStringLiteral("200_b.sql"), "CREATE TABLE B (ID INTEGER);\n");
    const QByteArray original = schema::digest({a, b});
    EXPECT_EQ(schema::digest({a, b}), original);

    write(QStringLiteral("200_b.sql"), "CREATE TABLE B (ID BIGINT);\n");
    const QByteArray edited = schema::digest({a, b});
    EXPECT_NE(edited, original);

    // An empty script adds no bytes, yet the digest has to differ because the list has one more
    // script.
    const QString c = write(QStringLiteral("300_c.sql"), "");
    const QByteArray added = schema::digest({a, b, c});
    EXPECT_NE(added, edited);

    // The same bytes split otherwise between two scripts are another schema.
    const QString a2 = write(QStringLiteral("100_a.sql"), "CREATE TABLE A (ID INTEGER);\nCREATE");
    const QString b2 = write(QStringLiteral("200_b.sql"), " TABLE B (ID BIGINT);\n");
    EXPECT_NE(schema::digest({a2, b2}), edited);
}

// Lists columns with their positions, procedures, triggers and generators, each kind under its own
// letter. The sorting lets two databases be compared as plain lists; column types and the bodies
// of procedures and triggers are not part of it.
QStringList schemaObjects(platform::Database &db)
{
    QStringList objects;
    platform::Query q = db.query(QStringLiteral(
        "SELECT 'C ' || TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) || ' ' || RDB$FIELD_POSITION AS O "
        "FROM RDB$RELATION_FIELDS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT 'P ' || TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT 'T ' || TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT 'G ' || TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "ORDER BY 1"));
    q.exec();
    while (q.next())
        objects << q.text(QStringLiteral("O"));
    return objects;
}

int forcedWrites(platform::Database &db)
{
    return db.scalar(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt();
}

// A test's database is a copy of a template: the same schema as a database the
// program creates, but with forced writes off, and its own file.
TEST(TempDatabaseTest, IsAnIndependentCopyOfTheSchemaWithoutForcedWrites)
{
    QTemporaryDir dir;
    platform::Database created(QStringLiteral("criado"));
    schema::createDatabase(created, dir.filePath(QStringLiteral("CRIADO.FDB")), schema::Content::Structure);
    EXPECT_EQ(forcedWrites(created), 1);

    TempDatabase first, second;
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(forcedWrites(first.db()), 0);
    const QStringList objects = schemaObjects(created);
    // Guards the comparisons below, which two empty listings would also satisfy.
    EXPECT_GT(objects.size(), 100);
    EXPECT_EQ(schemaObjects(first.db()), objects);

    first.db().exec(QStringLiteral("CREATE TABLE SO_NA_PRIMEIRA (ID INTEGER)"));
    EXPECT_TRUE(first.db().tableExists(QStringLiteral("SO_NA_PRIMEIRA")));
    EXPECT_FALSE(second.db().tableExists(QStringLiteral("SO_NA_PRIMEIRA")));
    // The whole listing is compared again after the change to the first copy, so a leak of any
    // listed object would show, not just the new table.
    EXPECT_EQ(schemaObjects(second.db()), objects);
}

}

/*
 * Runs RowSet against a temporary database whose BANCO table starts with two rows, and checks most
 * effects twice: in the set's own state and by a separate SELECT. A test opens the set, moves to a
 * row or appends one, types values, then calls post or remove. A second connection to the same
 * database plays the other user, and the callbacks focusField and afterWrite are filled in where a
 * test needs them. Much of the code is about refusals: which typed values the set keeps, what it
 * reads again and what the database must not hold afterwards.
 */
#include "platform/RowSet.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using platform::RowSet;
using testing_support::TempDatabase;

namespace {

// Each test builds its own, so BANCO starts with codes 1 and 2. The destructor body runs before
// any member is destroyed, so outra is closed while the temporary database still exists.
struct Bancos {
    TempDatabase t;
    platform::Database outra{QStringLiteral("rowset_outra")};
    Bancos()
    {
        t.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
        t.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (2, 'BANCO DOIS')"));
        // Taking the settings from t points both connections at one database, so a statement run
        // through outra changes rows that a set opened on t has already loaded.
        outra.configure(t.db().settings());
    }
    ~Bancos() { outra.close(); }
    QString nome(int cod)
    {
        // Reads with a query of its own instead of through the RowSet, so a value that is only
        // typed in the set cannot make an expectation pass.
        return t.db().scalar(QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = :C"), {{QStringLiteral("C"), cod}})
            .toString();
    }
};

// The ORDER BY fixes the positions the tests rely on: row 0 is code 1 and row 1 is code 2.
RowSet abre(platform::Database &db)
{
    RowSet r(db, QStringLiteral("BANCO"));
    r.setCommandText(QStringLiteral("SELECT * FROM BANCO ORDER BY BANCOD"));
    r.open();
    return r;
}

}

TEST(RowSet, PostAndDeleteReachTheDatabaseAtOnce)
{
    Bancos b;
    RowSet r(b.t.db(), QStringLiteral("BANCO"));
    r.setCommandText(QStringLiteral("SELECT * FROM BANCO ORDER BY BANCOD"));
    r.open();
    ASSERT_EQ(r.recordCount(), 2);
    r.append();
    EXPECT_EQ(r.state(), RowSet::State::Insert);
    r.setFieldValue(QStringLiteral("BANCOD"), 7);
    // The apostrophe would end a literal if the text were pasted into the SQL; it must come back
    // unchanged, like the percent sign.
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("O'BANCO %"));
    r.post();
    EXPECT_EQ(b.nome(7), QStringLiteral("O'BANCO %"));
    EXPECT_EQ(r.recordCount(), 3);

    r.setCurrentRow(0);
    r.edit();
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("PRIMEIRO"));
    r.post();
    EXPECT_EQ(b.nome(1), QStringLiteral("PRIMEIRO"));

    // Row 1 is still code 2, as the record appended above did not move it. The count goes 2, 3 and
    // back to 2.
    r.setCurrentRow(1);
    r.remove();
    EXPECT_FALSE(b.t.db().exists(QStringLiteral("SELECT 1 FROM BANCO WHERE BANCOD = 2")));
    EXPECT_EQ(r.recordCount(), 2);
}

TEST(RowSet, ARowChangedElsewhereIsRefusedAndReadAgain)
{
    Bancos b;
    RowSet r(b.t.db(), QStringLiteral("BANCO"));
    r.setCommandText(QStringLiteral("SELECT * FROM BANCO ORDER BY BANCOD"));
    r.open();
    // Runs after open, so the set still holds BANCO UM while the database already has MUDADO. That
    // difference is what the post has to notice.
    b.outra.exec(QStringLiteral("UPDATE BANCO SET BANNOME = 'MUDADO' WHERE BANCOD = 1"));

    r.edit();
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("MEU"));
    try {
        r.post();
        FAIL() << "post accepted";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), RowSet::ChangedByAnotherUser);
    }
    // A conflict ends the edit: MEU is dropped and the row shows the other connection's value. A
    // refusal by the database itself, tested below, leaves the set in Insert or Edit instead.
    EXPECT_EQ(r.state(), RowSet::State::Browse);
    EXPECT_EQ(r.fieldValue(QStringLiteral("BANNOME")).toString(), QStringLiteral("MUDADO"));
    EXPECT_EQ(b.nome(1), QStringLiteral("MUDADO"));

    // Read again, the row can be changed.
    r.edit();
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("MEU"));
    r.post();
    EXPECT_EQ(b.nome(1), QStringLiteral("MEU"));

    // A row deleted elsewhere disappears from the set on a refused delete.
    b.outra.exec(QStringLiteral("DELETE FROM BANCO WHERE BANCOD = 2"));
    // The set still lists code 2 at row 1, because the delete went through outra. The refused
    // remove is what brings the count down to 1.
    r.setCurrentRow(1);
    EXPECT_THROW(r.remove(), DatabaseError);
    EXPECT_EQ(r.recordCount(), 1);
}

// A refusal of the database (a duplicate key, a text longer than its column)
// keeps the typed record in insert or edit; corrected, it posts.
TEST(RowSet, ARefusedPostKeepsTheTypedRecordForCorrection)
{
    Bancos b;
    RowSet r = abre(b.t.db());
    r.append();
    r.setFieldValue(QStringLiteral("BANCOD"), 1);
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("DUPLICADO"));
    EXPECT_THROW(r.post(), DatabaseError);
    // The pending record is not counted: the set reports 2 while it is in Insert and 3 once the
    // corrected post is accepted.
    EXPECT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r.state(), RowSet::State::Insert);
    EXPECT_EQ(r.fieldValue(QStringLiteral("BANNOME")).toString(), QStringLiteral("DUPLICADO"));
    EXPECT_EQ(b.nome(1), QStringLiteral("BANCO UM"));
    // Only the key is typed again. Finding DUPLICADO under code 3 shows that the name came through
    // the refused post.
    r.setFieldValue(QStringLiteral("BANCOD"), 3);
    r.post();
    EXPECT_EQ(r.recordCount(), 3);
    EXPECT_EQ(b.nome(3), QStringLiteral("DUPLICADO"));

    r.setCurrentRow(0);
    r.edit();
    const QString longo(300, QLatin1Char('X'));
    r.setFieldValue(QStringLiteral("BANNOME"), longo);
    EXPECT_THROW(r.post(), DatabaseError);
    EXPECT_EQ(r.state(), RowSet::State::Edit);
    EXPECT_EQ(r.fieldValue(QStringLiteral("BANNOME")).toString(), longo);
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("CORRIGIDO"));
    r.post();
    EXPECT_EQ(r.state(), RowSet::State::Browse);
    EXPECT_EQ(b.nome(1), QStringLiteral("CORRIGIDO"));
}

TEST(RowSet, RequiredFieldsRefuseThePostAndKeepTheEdit)
{
    Bancos b;
    RowSet r = abre(b.t.db());
    // The first argument is the field name, which focusField receives; the second is the caption
    // that the message shows to the user.
    r.setRequired(QStringLiteral("BANCOD"), QString::fromUtf8("Código"));
    QString focado;
    r.focusField = [&](const QString &f) { focado = f; };
    r.append();
    try {
        r.post();
        FAIL();
    } catch (const VarneoError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("O campo 'Código' deve ser preenchido."));
    }
    EXPECT_EQ(focado, QStringLiteral("BANCOD"));
    EXPECT_EQ(r.state(), RowSet::State::Insert);
}

TEST(RowSet, SortsTheLoadedRowsWithoutQuerying)
{
    Bancos b;
    RowSet r = abre(b.t.db());
    // By name, BANCO DOIS comes before BANCO UM, so code 2 moves to row 0.
    r.sortLocal(QStringLiteral("BANNOME"));
    EXPECT_EQ(r.valueAt(0, QStringLiteral("BANCOD")).toInt(), 2);
    // The false argument asks for descending order, which puts code 2 before code 1.
    r.sortLocal(QStringLiteral("BANCOD"), false);
    EXPECT_EQ(r.valueAt(0, QStringLiteral("BANCOD")).toInt(), 2);
    EXPECT_EQ(r.valueAt(1, QStringLiteral("BANCOD")).toInt(), 1);
}

// What must go with the row's write (a generator set after an insert) runs in
// its transaction: refused, the row is not written either.
TEST(RowSet, AfterWriteRefusedUndoesTheWrite)
{
    Bancos b;
    RowSet r = abre(b.t.db());
    bool recusa = true;
    r.afterWrite = [&] {
        // This update succeeds before the generator statement fails, so the undo has to cover both
        // the new row 5 and the change made here to row 2.
        b.t.db().exec(QStringLiteral("UPDATE BANCO SET BANNOME = 'DEPOIS' WHERE BANCOD = 2"));
        if (recusa)
            b.t.db().exec(QStringLiteral("SET GENERATOR GERADOR_QUE_NAO_EXISTE TO 1"));
    };
    r.append();
    r.setFieldValue(QStringLiteral("BANCOD"), 5);
    r.setFieldValue(QStringLiteral("BANNOME"), QStringLiteral("NOVO"));
    EXPECT_THROW(r.post(), DatabaseError);
    EXPECT_EQ(r.state(), RowSet::State::Insert);
    EXPECT_FALSE(b.t.db().exists(QStringLiteral("SELECT 1 FROM BANCO WHERE BANCOD = 5")));
    EXPECT_EQ(b.nome(2), QStringLiteral("BANCO DOIS"));
    // The callback captures recusa by reference, so the same pending record can be posted again
    // without typing it a second time, and this time both writes stay.
    recusa = false;
    r.post();
    EXPECT_EQ(b.nome(5), QStringLiteral("NOVO"));
    EXPECT_EQ(b.nome(2), QStringLiteral("DEPOIS"));
}

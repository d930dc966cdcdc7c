#pragma once
// A statement prepared on a connection, the connection's own state and what
// a query holds. Internal to src/platform.
#include "DatabaseValues.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <memory>
#include <vector>

namespace platform {

namespace detail {

// A statement prepared and described once, kept by its connection for the
// next query of the same text.
struct Prepared {
    QString sql;
    IStatement *statement = nullptr;
    IMessageMetadata *input = nullptr;
    IMessageMetadata *output = nullptr;
    unsigned kind = 0;   // isc_info_sql_stmt_*
    std::vector<Slot> params;
    std::vector<QString> paramNames;   // per "?" of the text, the upper-cased name
    unsigned inputLength = 0;
    std::vector<Slot> columns;
    unsigned outputLength = 0;
    bool hasBlobColumns = false;
    QSqlRecord header;
    QHash<QString, int> fields;
    quint64 generation = 0;

    bool isSelect() const { return kind == isc_info_sql_stmt_select || kind == isc_info_sql_stmt_select_for_upd; }
    bool isSchema() const { return kind == isc_info_sql_stmt_ddl; }

    ~Prepared()
    {
        Status st;
        if (input)
            input->release();
        if (output)
            output->release();
        if (statement)
            statement->free(&st);
        if (st.failed() && statement)
            statement->release();
    }
};

// The text the engine gets: each ":NAME" becomes "?".
QString positionalText(const QString &sql, std::vector<QString> &names);

}

struct Database::Connection {
    IAttachment *attachment = nullptr;
    ITransaction *transaction = nullptr;   // the explicit one
    QHash<QString, std::vector<Prepared *>> idle;
    int idleCount = 0;
    quint64 generation = 1;
    qint64 prepared = 0;
    QSet<Query::State *> queries;   // alive on this connection
    bool readOnly = false;          // transactions begin read only
    bool readCommitted = false;     // and, read only, see what others commit

    ~Connection() { clear(); }
    void closeCursorsOf(ITransaction *t);
    void forgetIdle();
    void clear();
    Prepared *take(const QString &sql, ITransaction *transaction);
    void giveBack(Prepared *p);
    ITransaction *begin();
};

// What a Query (and its copies) holds.
struct Query::State {
    Database *db = nullptr;
    QString sql;
    Prepared *prepared = nullptr;
    struct BoundValue {
        QString name;
        QVariant value;
    };
    std::vector<BoundValue> values;
    std::size_t nextBind = 0;
    std::vector<std::vector<unsigned>> positionsOf;   // per bound value
    // The input message, laid out for the statement and the bound names:
    // zeros, and the null flag of every parameter no value is bound to.
    std::vector<unsigned char> input;
    bool inputLaidOut = false;
    std::vector<unsigned char> output;
    std::vector<QVariant> blobs;   // the current row's large objects, read with it
    IResultSet *cursor = nullptr;
    ITransaction *ownTransaction = nullptr;   // the statement's own, outside an explicit one
    ITransaction *cursorTransaction = nullptr;
    bool onRow = false;
    bool rowPending = false;   // an executed procedure's (or RETURNING) row, not yet read
    // The rows the last execution changed, asked of the engine only when
    // wanted (or before the transaction ends or the statement is freed).
    mutable int affected = -1;
    mutable bool countPending = false;
    std::shared_ptr<RowFeed> feed;
    const QVariantList *row = nullptr;
    mutable QHash<QString, int> feedFieldIndex;
    mutable QSqlRecord feedHeader;
    mutable bool feedDescribed = false;
    // The positions of the fields asked for by name, while the statement
    // stays the one prepared (made at the first request). A writer's rules
    // ask for some fifty names: slots enough that they seldom share one.
    using FieldMemo = TextMemo<int, 512>;
    mutable std::unique_ptr<FieldMemo> fieldMemo;

    const QHash<QString, int> &feedFields() const
    {
        if (!feedDescribed) {
            feedHeader = feed->header();
            for (int i = feedHeader.count() - 1; i >= 0; --i)
                feedFieldIndex.insert(feedHeader.fieldName(i).toUpper(), i);
            feedDescribed = true;
        }
        return feedFieldIndex;
    }

    ~State()
    {
        finish(true);
        release();
    }
    void settleCount() const
    {
        if (!countPending)
            return;
        countPending = false;
        affected = -1;
        if (prepared && prepared->statement) {
            Status st;
            const int n = int(prepared->statement->getAffectedRecords(&st));
            affected = st.failed() ? -1 : n;
        }
    }
    void release()
    {
        if (db && db->m_conn) {
            db->m_conn->queries.remove(this);
            if (prepared)
                db->m_conn->giveBack(prepared);
        } else {
            delete prepared;
        }
        prepared = nullptr;
        fieldMemo.reset();
    }
    // Closes the cursor and ends the statement's own transaction.
    void finish(bool quietly);
    // A statement not yet prepared is prepared in `transaction` when given,
    // else in the connection's.
    void prepare(ITransaction *transaction = nullptr);
    void bindInto(ITransaction *transaction);
    void readBlobs(ITransaction *transaction);
    QVariant column(int index) const;
    bool columnNull(int index) const;
    // The current fed row's value at index, read in place; null outside it.
    const QVariant *fed(int index) const
    {
        return feed && row && index >= 0 && index < row->size() ? &(*row)[index] : nullptr;
    }
    // The value at index: a fed row's in place, else one built into held.
    const QVariant &valueAt(int index, QVariant &held) const
    {
        if (const QVariant *v = fed(index))
            return *v;
        held = feed ? QVariant() : column(index);
        return held;
    }
    // Where a text column's characters stand in the current row.
    enum class TextKind { Other, Null, Text };
    TextKind textBytes(int index, const char *&bytes, qsizetype &size) const;
    const Prepared &described() const
    {
        if (!prepared)
            throw DatabaseError(QStringLiteral("A instrução não foi executada."));
        return *prepared;
    }
};

}

/*
 * Runs statements and reads their rows. exec ends the previous run, prepares, maps bound names to
 * positions, fills the input message and either opens a cursor or executes at once; next then
 * brings one row at a time into the output buffer, from which the readers decode columns on
 * demand. Outside a transaction of the connection the statement begins its own, which finish
 * commits once the rows are read or the statement is done. A query built on a RowFeed takes its
 * rows from there and cannot be executed.
 */
#include "DatabaseStatement.h"

#include <QDateTime>
#include <algorithm>
#include <stdexcept>

namespace platform {

Query::Query(Database &db, const QString &sql) : d(std::make_shared<State>())
{
    db.open();
    d->db = &db;
    d->sql = sql;
    // The connection's set holds a plain pointer and does not keep the state alive.
    db.m_conn->queries.insert(d.get());
}

Query::Query(Database &db, const std::shared_ptr<RowFeed> &feed) : d(std::make_shared<State>())
{
    d->db = &db;
    // This second pointer does not delete the feed: when its last copy goes, the deleter calls
    // stop. The original pointer captured in it keeps the feed alive until then.
    d->feed = std::shared_ptr<RowFeed>(feed.get(), [feed](RowFeed *f) { f->stop(); });
}

// Ends a run in a fixed order: first the cursor, then the statement's own transaction, on which
// the cursor depends. With quietly set a failed commit is swallowed, for callers that already have
// an error to report.
void Query::State::finish(bool quietly)
{
    if (!cursor && !ownTransaction) {
        onRow = false;
        rowPending = false;
        cursorTransaction = nullptr;
        return;
    }
    Status st;
    if (cursor) {
        // A successful close gives up the interface; only a failed one leaves it to be released.
        cursor->close(&st);
        if (st.failed())
            cursor->release();
        cursor = nullptr;
    }
    onRow = false;
    rowPending = false;
    cursorTransaction = nullptr;
    if (ownTransaction) {
        // A failed close may have left its error in the status, which must not be taken for one of
        // the commit.
        st.clear();
        ownTransaction->commit(&st);
        if (st.failed()) {
            // Text and refusal are copied first, and the pointer is cleared before the throw, so
            // no later call touches the transaction again.
            const QString text = st.text();
            const auto refusal = st.refusal();
            abandon(ownTransaction);
            ownTransaction = nullptr;
            if (!quietly)
                throw DatabaseError(text, refusal);
        }
        ownTransaction = nullptr;
    }
}

void Query::State::prepare(ITransaction *transaction)
{
    // Tested even when the statement is already prepared, since the connection may have been
    // closed between two runs.
    if (!db || !db->m_conn || !db->m_conn->attachment)
        throw DatabaseError(QStringLiteral("A conexão desta instrução foi fechada."));
    if (prepared)
        return;
    prepared = db->m_conn->take(sql, transaction ? transaction : db->m_conn->transaction);
    // Positions, message layout and remembered field indexes all describe one prepared statement,
    // so they start afresh with a new one.
    positionsOf.clear();
    inputLaidOut = false;
    fieldMemo.reset();
}

Query &Query::exec()
{
    if (d->feed)
        throw std::logic_error("the rows of this select are read elsewhere");
    State &q = *d;
    // A commit that fails while ending the previous run is reported here, before the new run
    // begins.
    q.finish(false);
    // Outside a transaction the statement's own one also prepares it: each
    // transaction started rewrites the database's header page.
    const auto dropOwn = [&q] {
        if (q.ownTransaction) {
            abandon(q.ownTransaction);
            q.ownTransaction = nullptr;
        }
    };
    if (!q.prepared && q.db && q.db->m_conn && q.db->m_conn->attachment && !q.db->m_conn->transaction)
        q.ownTransaction = q.db->m_conn->begin();
    try {
        q.prepare(q.ownTransaction);
    } catch (...) {
        dropOwn();
        throw;
    }
    // The next round of bind calls starts again at the first entry.
    q.nextBind = 0;
    Database::Connection &c = *q.db->m_conn;
    const Prepared &p = *q.prepared;
    // Parameter names are matched without regard to case; a name the statement
    // does not have is a mistake of the caller, not a NULL.
    if (q.positionsOf.size() != q.values.size()) {
        q.positionsOf.clear();
        q.inputLaidOut = false;
        for (const State::BoundValue &entry : q.values) {
            std::vector<unsigned> positions;
            for (unsigned i = 0; i < p.paramNames.size(); ++i)
                if (p.paramNames[i] == entry.name)
                    positions.push_back(i);
            if (positions.empty()) {
                dropOwn();
                throw DatabaseError(QStringLiteral("O parâmetro :%1 não existe na instrução").arg(entry.name));
            }
            q.positionsOf.push_back(std::move(positions));
        }
    }
    ++q.db->m_statements;
    try {
        // The observer is told before the statement runs; if it throws, the statement is not run
        // and its own transaction is given up.
        if (q.db->m_observer)
            q.db->m_observer(q.sql);
    } catch (...) {
        dropOwn();
        throw;
    }
    if (p.isSchema())
        c.forgetIdle();
    ITransaction *transaction = c.transaction;
    if (!transaction) {
        // A statement prepared in an earlier run skipped the early begin above and gets its
        // transaction here.
        if (!q.ownTransaction)
            q.ownTransaction = c.begin();
        transaction = q.ownTransaction;
    }
    try {
        q.bindInto(transaction);
        Status st;
        // Filled by the engine before it is read.
        if (q.output.size() < std::max(p.outputLength, 1u))
            q.output.assign(std::max(p.outputLength, 1u), 0);
        q.countPending = false;
        if (p.isSelect()) {
            q.cursor = p.statement->openCursor(&st, transaction, p.input, q.input.data(), p.output, 0);
            st.check();
            // Remembered because next reads the blobs of later rows in this same transaction. A
            // select's own transaction stays open until its rows end.
            q.cursorTransaction = transaction;
            q.affected = 0;
        } else {
            // A statement that is no select may still return columns; its single row is written to
            // the output by execute itself, without a cursor.
            p.statement->execute(&st, transaction, p.input, q.input.data(), p.columns.empty() ? nullptr : p.output,
                                 p.columns.empty() ? nullptr : q.output.data());
            st.check();
            // The statement's own transaction ends here: its count is read now.
            q.affected = -1;
            // Inside the connection's transaction the count is not fetched until rowsAffected asks
            // for it.
            q.countPending = true;
            if (q.ownTransaction)
                q.settleCount();
            if (!p.columns.empty()) {
                // Blob contents are fetched while the transaction is still open, because the ids
                // in the row cannot be opened after it ends.
                q.readBlobs(transaction);
                q.rowPending = true;
            }
            if (q.ownTransaction) {
                // finish clears rowPending, yet the returned row sits in the output buffer and
                // must still be delivered by next.
                const bool pending = q.rowPending;
                q.finish(false);
                q.rowPending = pending;
            }
        }
    } catch (...) {
        q.cursor = nullptr;
        // If the commit in finish was what failed, the transaction is already gone and this does
        // nothing.
        dropOwn();
        throw;
    }
    return *this;
}

// The row holds only blob ids, so the contents are loaded next to it for column to return.
void Query::State::readBlobs(ITransaction *transaction)
{
    const Prepared &p = *prepared;
    if (!p.hasBlobColumns)
        return;
    // Emptied for each row, so a null blob does not show the content of the row before.
    blobs.assign(p.columns.size(), QVariant());
    for (std::size_t i = 0; i < p.columns.size(); ++i) {
        const Slot &s = p.columns[i];
        if (s.type != SQL_BLOB || *reinterpret_cast<const short *>(output.data() + s.nullOffset))
            continue;
        ISC_QUAD id = *reinterpret_cast<const ISC_QUAD *>(output.data() + s.offset);
        Status st;
        IBlob *blob = db->m_conn->attachment->openBlob(&st, transaction, &id, 0, nullptr);
        st.check();
        QByteArray bytes;
        char chunk[65535];
        for (;;) {
            unsigned got = 0;
            const int result = blob->getSegment(&st, sizeof chunk, chunk, &got);
            // RESULT_SEGMENT says that more of the same segment follows, and its bytes count as
            // well. Any other result ends the loop; the status then tells a failure from the end
            // of the data.
            if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT)
                bytes.append(chunk, got);
            else
                break;
        }
        if (st.failed()) {
            const QString text = st.text();
            // After a failed read the blob is released without a close.
            blob->release();
            throw DatabaseError(text);
        }
        blob->close(&st);
        blobs[i] = isTextBlob(s) ? QVariant(fromWin1252(bytes.constData(), bytes.size())) : QVariant(bytes);
    }
}

bool Query::next()
{
    State &q = *d;
    if (q.feed)
        return q.feed->next(q.row);
    // The row returned by an executed statement is handed out once; the following call finds no
    // cursor and returns false.
    if (q.rowPending) {
        q.rowPending = false;
        q.onRow = true;
        return true;
    }
    if (!q.cursor) {
        q.onRow = false;
        return false;
    }
    Status st;
    const int result = q.cursor->fetchNext(&st, q.output.data());
    if (st.failed()) {
        const QString text = st.text();
        const auto refusal = st.refusal();
        // Ended quietly, so a commit that also fails does not hide the error of the fetch, which
        // was copied beforehand.
        q.finish(true);
        throw DatabaseError(text, refusal);
    }
    if (result != IStatus::RESULT_OK) {
        // The end of the rows closes the cursor and commits the statement's own transaction, so
        // this last call can still throw.
        q.finish(false);
        return false;
    }
    q.readBlobs(q.cursorTransaction);
    q.onRow = true;
    return true;
}

bool Query::State::columnNull(int index) const
{
    // Without a row, or with an index outside the columns, the answer is null and not an error.
    if (!onRow || !prepared || index < 0 || size_t(index) >= prepared->columns.size())
        return true;
    return *reinterpret_cast<const short *>(output.data() + prepared->columns[size_t(index)].nullOffset) != 0;
}

QVariant Query::State::column(int index) const
{
    if (!onRow || !prepared || index < 0 || size_t(index) >= prepared->columns.size())
        return {};
    const Slot &s = prepared->columns[size_t(index)];
    const unsigned char *data = output.data() + s.offset;
    if (*reinterpret_cast<const short *>(output.data() + s.nullOffset)) {
        // A scaled number is read as its decimal text: a null one is a null text.
        const bool scaled = s.scale < 0 && (s.type == SQL_SHORT || s.type == SQL_LONG || s.type == SQL_INT64);
        // The null still carries the column's type, so a caller can tell a null number from a null
        // text.
        return QVariant(scaled ? QMetaType(QMetaType::QString) : columnType(s));
    }
    switch (s.type) {
    case SQL_TEXT:
        if (isOctets(s))
            return QByteArray(reinterpret_cast<const char *>(data), s.length);
        // A fixed text is passed with its full length, padding blanks included; a varying one goes
        // by the length stored in front of it.
        return fromWin1252(reinterpret_cast<const char *>(data), s.length);
    case SQL_VARYING: {
        const auto size = *reinterpret_cast<const ISC_USHORT *>(data);
        const char *bytes = reinterpret_cast<const char *>(data + sizeof(ISC_USHORT));
        if (isOctets(s))
            return QByteArray(bytes, size);
        return fromWin1252(bytes, size);
    }
    case SQL_SHORT: {
        const short n = *reinterpret_cast<const short *>(data);
        // Scaled integers are returned as text to stay exact: 1234 with scale -2 is 12.34, which a
        // double could only approximate.
        return s.scale < 0 ? QVariant(decimalText(n, -s.scale)) : QVariant(int(n));
    }
    case SQL_LONG: {
        const ISC_LONG n = *reinterpret_cast<const ISC_LONG *>(data);
        return s.scale < 0 ? QVariant(decimalText(n, -s.scale)) : QVariant(int(n));
    }
    case SQL_INT64: {
        const ISC_INT64 n = *reinterpret_cast<const ISC_INT64 *>(data);
        return s.scale < 0 ? QVariant(decimalText(n, -s.scale)) : QVariant(qlonglong(n));
    }
    case SQL_FLOAT: return double(*reinterpret_cast<const float *>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return *reinterpret_cast<const double *>(data);
    case SQL_TYPE_DATE: return decodeDate(*reinterpret_cast<const ISC_DATE *>(data));
    case SQL_TYPE_TIME: return decodeTime(*reinterpret_cast<const ISC_TIME *>(data));
    case SQL_TIMESTAMP: {
        const auto *ts = reinterpret_cast<const ISC_TIMESTAMP *>(data);
        return QDateTime(decodeDate(ts->timestamp_date), decodeTime(ts->timestamp_time));
    }
    // The content was loaded by readBlobs when the row arrived; the message itself has only the
    // id.
    case SQL_BLOB: return size_t(index) < blobs.size() ? blobs[size_t(index)] : QVariant(columnType(s));
    case SQL_BOOLEAN: return *reinterpret_cast<const FB_BOOLEAN *>(data) != FB_FALSE;
    default: return {};
    }
}

bool Query::isNull(int index) const
{
    if (d->feed) {
        const QVariant *v = d->fed(index);
        return !v || v->isNull();
    }
    return d->columnNull(index);
}

QVariant Query::value(int index) const
{
    if (d->feed)
        return d->row ? d->row->value(index) : QVariant();
    return d->column(index);
}

int Query::indexOf(const QString &field) const
{
    const QHash<QString, int> &fields = d->feed ? d->feedFields() : d->described().fields;
    // A row's rules ask for the same names, row after row.
    if (!d->fieldMemo)
        d->fieldMemo = std::make_unique<State::FieldMemo>();
    else if (const int *known = d->fieldMemo->find(field))
        return *known;
    // Names are mostly asked as the database gives them (upper case).
    const auto found = fields.constFind(field);
    // The exact spelling is tried first and the upper-case one next, so "bancod" finds BANCOD. A
    // missing name is remembered as -1 too, and fieldIndex turns that into an error.
    return d->fieldMemo->store(field, found != fields.cend() ? *found : fields.value(field.toUpper(), -1));
}

int Query::columnCount() const
{
    // feedFields is called for its effect on feedHeader, so it must come before the count.
    return d->feed ? (d->feedFields(), d->feedHeader.count()) : int(d->described().columns.size());
}

int Query::fieldIndex(const QString &field) const
{
    const int index = indexOf(field);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Campo %1 não encontrado").arg(field));
    return index;
}

bool Query::isNull(const QString &field) const
{
    return isNull(fieldIndex(field));
}

QVariant Query::value(const QString &field) const
{
    return value(fieldIndex(field));
}

// Points into the output buffer without copying: the bytes hold only until the next fetch or run.
// Other tells the caller to go through the general value, as for numbers, binary columns and a
// query without a row.
Query::State::TextKind Query::State::textBytes(int index, const char *&bytes, qsizetype &size) const
{
    if (!prepared || !onRow || index < 0 || size_t(index) >= prepared->columns.size())
        return TextKind::Other;
    const Slot &s = prepared->columns[size_t(index)];
    if ((s.type != SQL_TEXT && s.type != SQL_VARYING) || isOctets(s))
        return TextKind::Other;
    if (columnNull(index))
        return TextKind::Null;
    const unsigned char *data = output.data() + s.offset;
    size = s.length;
    if (s.type == SQL_VARYING) {
        size = *reinterpret_cast<const ISC_USHORT *>(data);
        data += sizeof(ISC_USHORT);
    }
    bytes = reinterpret_cast<const char *>(data);
    return TextKind::Text;
}

void Query::appendText(int index, QString &out) const
{
    const State &q = *d;
    if (const char *bytes = nullptr; !q.feed) {
        qsizetype size = 0;
        switch (q.textBytes(index, bytes, size)) {
        case State::TextKind::Null: return;
        case State::TextKind::Text: {
            const qsizetype start = out.size();
            // Each byte of this character set gives one UTF-16 unit, so the final size is known
            // beforehand and the characters are decoded straight into the end of out.
            out.resize(start + size);
            decodeWin1252(bytes, size, reinterpret_cast<char16_t *>(out.data()) + start);
            return;
        }
        case State::TextKind::Other: break;
        }
    }
    const QVariant v = value(index);
    // A null adds nothing to out.
    if (!v.isNull())
        out += v.toString();
}

QString Query::text(const QString &field) const
{
    const int index = fieldIndex(field);
    // A text column of the statement's own row: its characters straight from the message.
    if (const char *bytes = nullptr; !d->feed) {
        qsizetype size = 0;
        switch (d->textBytes(index, bytes, size)) {
        case State::TextKind::Null: return {};
        case State::TextKind::Text: return fromWin1252(bytes, size);
        case State::TextKind::Other: break;
        }
    }
    // A row read elsewhere: its text handed over without copying the value.
    QVariant held;
    // held must live as long as v, which may refer to it.
    const QVariant &v = d->valueAt(index, held);
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());   // a null one holds a null text
    return v.isNull() ? QString() : v.toString();
}

qint64 Query::integer(const QString &field) const
{
    const int index = fieldIndex(field);
    // An integer column of the statement's own row, read as it stands.
    if (const State &q = *d; !q.feed && q.prepared && q.onRow && size_t(index) < q.prepared->columns.size()) {
        const Slot &s = q.prepared->columns[size_t(index)];
        // Only columns without decimals are read this way. A null counts as 0 here and below, so
        // isNull is needed to tell the two apart.
        if (qint64 n = 0; s.scale == 0 && storedInteger(s, q.output.data(), n))
            return q.columnNull(index) ? 0 : n;
    }
    QVariant held;
    const QVariant &v = d->valueAt(index, held);
    if (v.isNull())
        return 0;
    // A fed row's integer as it stands, without the conversion machinery.
    if (qint64 n = 0; plainInteger(v, n))
        return n;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // A text that is no whole number is refused and not cut: a scaled column holding 12.50 arrives
    // as decimal text and raises this error.
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
    return n;
}

Currency Query::money(const QString &field) const
{
    return money(fieldIndex(field));
}

Currency Query::money(int index) const
{
    const State &q = *d;
    if (q.feed || !q.prepared || !q.onRow || index < 0 || size_t(index) >= q.prepared->columns.size()) {
        // A row read elsewhere holds a scaled number as its exact decimal text.
        QVariant held;
        // Exact decimal text goes straight to ten-thousandths, without passing through floating
        // point; anything else is left to fromVariant.
        const QVariant &v = q.valueAt(index, held);
        qint64 units = 0;
        if (v.typeId() == QMetaType::QString
            && plainDecimalScaled(*static_cast<const QString *>(v.constData()), 4, units))
            return Currency::fromUnits(units);
        return Currency::fromVariant(v);
    }
    const Slot &s = q.prepared->columns[size_t(index)];
    if (q.columnNull(index))
        return {};
    qint64 n = 0;
    // Columns not stored as integers, such as texts and doubles, are converted from their value.
    if (!storedInteger(s, q.output.data(), n))
        return Currency::fromVariant(value(index));
    // A scaled integer becomes ten-thousandths exactly; more decimals than
    // four round half away from zero; a value beyond the range is refused.
    qint64 units = 0;
    // 12345 with three decimals is 12.345 and gives 123450 units; 1234550 with six decimals is
    // 1.23455, or 12345.5 units, and rounds to 12346.
    if (!rescale(n, -s.scale, 4, units))
        throw DatabaseError(QStringLiteral("O valor %1 da coluna %2 excede o maior valor monetário.")
                                .arg(decimalText(n, -s.scale), s.name),
                            DatabaseError::Refusal::OutOfRange);
    return Currency::fromUnits(units);
}

QSqlRecord Query::record() const
{
    if (d->feed) {
        d->feedFields();
        // Filled on a copy, so the header itself stays without values for the next row.
        QSqlRecord r = d->feedHeader;
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, value(i));
        return r;
    }
    if (!d->prepared)
        return {};
    QSqlRecord r = d->prepared->header;
    // Off a row the record still has the fields, only without values of a row; before the
    // statement is prepared it is wholly empty.
    if (d->onRow)
        for (int i = 0; i < r.count(); ++i)
            r.setValue(i, d->column(i));
    return r;
}

int Query::rowsAffected() const
{
    if (d->feed)
        return -1;
    // Settles the count left open by exec. A select has 0, and a fed query has no count of its
    // own, hence the -1 above.
    d->settleCount();
    return d->affected;
}

}

/*
 * Holds a query's rows in memory and lets one of them at a time be edited and written back to a
 * single Firebird table. open reads the table's columns and key once, then the rows; append and
 * edit fill m_buffer, which post writes to the database and copies into m_rows, and which cancel
 * drops. Updates and deletes name the row by the values it was read with, so a change made by
 * someone else shows as a row count other than one. reread then brings the stored row back, and
 * the callbacks announce each stage to the owner.
 */
#include "RowSet.h"

#include "Database.h"
#include "Errors.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>

namespace platform {

const QString RowSet::ChangedByAnotherUser = QStringLiteral("Record not found or changed by another user");

namespace {

// Null, invalid and the empty string count as empty; zero and a string of blanks do not.
bool emptyValue(const QVariant &v)
{
    return v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Nulls equal each other and sort before any value. Numbers are compared as numbers only when a is
// not a string: the integer 10 is above "9", but the string "10" is below it, as text. The type of
// b does not matter, so the stored value belongs in a.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool na = a.isNull(), nb = b.isNull();
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    bool oka = false, okb = false;
    const double da = a.toDouble(&oka), db = b.toDouble(&okb);
    if (oka && okb && a.typeId() != QMetaType::QString)
        return da < db ? -1 : (da > db ? 1 : 0);
    return QString::compare(a.toString(), b.toString());
}

}

// Firebird keeps unquoted names in upper case, and the system tables are searched by this exact
// text.
RowSet::RowSet(Database &db, const QString &table) : m_db(db), m_table(table.toUpper()) {}

void RowSet::setCommandText(const QString &sql, const QVariantMap &params)
{
    m_sql = sql;
    m_params = params;
}

void RowSet::loadTableInfo()
{
    // Read once per set; later openings reuse the columns and the key.
    if (!m_tableColumns.empty())
        return;
    Query q = m_db.query(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO FROM RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :T ORDER BY RF.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), m_table).exec();
    // Field type 261 marks a BLOB column, which writable then refuses.
    while (q.next())
        m_tableColumns.push_back({q.text(QStringLiteral("NOME")), q.integer(QStringLiteral("TIPO")) == 261});
    Query k = m_db.query(QStringLiteral(
        "SELECT TRIM(S.RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_CONSTRAINTS C "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
        "WHERE C.RDB$RELATION_NAME = :T AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION"));
    k.bind(QStringLiteral("T"), m_table).exec();
    // A table without a primary key leaves this list empty, and reread then has nothing to look
    // up.
    while (k.next())
        m_primaryKey << k.text(QStringLiteral("NOME"));
}

bool RowSet::isTableColumn(const QString &column) const
{
    return std::any_of(m_tableColumns.begin(), m_tableColumns.end(),
                       [&](const TableColumn &c) { return c.name.compare(column, Qt::CaseInsensitive) == 0; });
}

QString RowSet::tableReference() const
{
    // "FROM CIDADE C, UNIDADEFEDERATIVA U": the table is named by its alias.
    static const QStringList keywords{QStringLiteral("WHERE"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
                                      QStringLiteral("JOIN"),  QStringLiteral("LEFT"),  QStringLiteral("RIGHT"),
                                      QStringLiteral("INNER"), QStringLiteral("OUTER"), QStringLiteral("FULL"),
                                      QStringLiteral("ON"),    QStringLiteral("HAVING"), QStringLiteral("UNION"),
                                      QStringLiteral("PLAN"),  QStringLiteral("ROWS")};
    // Takes the word after the table's name as its alias: "FROM CIDADE C" gives C. In "FROM CIDADE
    // WHERE" the same place holds WHERE, which the keyword list rejects, and the table's own name
    // is returned.
    const QRegularExpression reference(
        QStringLiteral("(?:\\bFROM|,|\\bJOIN)\\s+%1\\s+(?:AS\\s+)?(\\w+)").arg(QRegularExpression::escape(m_table)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = reference.match(m_sql);
    if (match.hasMatch() && !keywords.contains(match.captured(1).toUpper()))
        return match.captured(1);
    return m_table;
}

// Stricter than isTableColumn by leaving blobs out, so a blob is neither written nor compared when
// the original row is searched for.
bool RowSet::writable(const QString &column) const
{
    return std::any_of(m_tableColumns.begin(), m_tableColumns.end(),
                       [&](const TableColumn &c) { return !c.blob && c.name.compare(column, Qt::CaseInsensitive) == 0; });
}

void RowSet::open()
{
    // A call during an edit does nothing, which protects the typed values. In Browse it reads the
    // rows anew.
    if (m_state == State::Inactive || m_state == State::Browse) {
        loadTableInfo();
        Query q = m_db.query(m_sql);
        for (auto it = m_params.begin(); it != m_params.end(); ++it)
            q.bind(it.key(), it.value());
        q.exec();
        const QSqlRecord rec = q.record();
        QStringList columns;
        std::vector<bool> numeric;
        for (int i = 0; i < rec.count(); ++i) {
            columns << rec.fieldName(i).toUpper();
            const int type = rec.field(i).metaType().id();
            numeric.push_back(type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double);
        }
        // Rows are gathered in locals and moved into the members at the end, so a query that fails
        // half way leaves the former rows and position in place.
        std::vector<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < columns.size(); ++i)
                row << q.value(i);
            rows.push_back(row);
        }
        m_columns = columns;
        m_numeric = std::move(numeric);
        m_rows = std::move(rows);
        m_current = m_rows.empty() ? -1 : 0;
        setState(State::Browse);
        if (afterScroll)
            afterScroll();
    }
}

void RowSet::close()
{
    m_rows.clear();
    m_current = -1;
    setState(State::Inactive);
}

void RowSet::setState(State state)
{
    // Closing is not announced: the callback is skipped for Inactive.
    m_state = state;
    if (stateChanged && state != State::Inactive)
        stateChanged();
}

// The row cannot change during an edit. Choosing the row that is already current does not fire
// afterScroll.
void RowSet::setCurrentRow(int row)
{
    if (editing() || row < 0 || row >= recordCount() || row == m_current)
        return;
    m_current = row;
    if (afterScroll)
        afterScroll();
}

int RowSet::columnIndex(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown column or a row out of range gives an invalid QVariant, where fieldValue throws for
// an unknown field.
QVariant RowSet::valueAt(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (c < 0 || row < 0 || row >= recordCount())
        return {};
    return m_rows[size_t(row)][c];
}

bool RowSet::isNumeric(const QString &column) const
{
    const int c = columnIndex(column);
    return c >= 0 && size_t(c) < m_numeric.size() && m_numeric[size_t(c)];
}

// Returns the first match or -1 and does not move the current row. A null is not a match, even
// when null is searched for.
int RowSet::locate(const QString &column, const QVariant &value) const
{
    for (int r = 0; r < recordCount(); ++r)
        if (compareValues(valueAt(r, column), value) == 0 && !valueAt(r, column).isNull())
            return r;
    return -1;
}

bool RowSet::hasField(const QString &field) const
{
    return columnIndex(field) >= 0;
}

// During an edit the answer comes from the buffer, so callbacks and the required-field check in
// post see what was typed. Without a current row it is an invalid QVariant.
QVariant RowSet::fieldValue(const QString &field) const
{
    const int c = columnIndex(field);
    if (c < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(field));
    if (editing())
        return m_buffer[c];
    return m_current < 0 ? QVariant() : m_rows[size_t(m_current)][c];
}

bool RowSet::isNull(const QString &field) const
{
    return emptyValue(fieldValue(field));
}

// Changes the buffer alone; m_rows and the database keep the old value until post.
void RowSet::setFieldValue(const QString &field, const QVariant &value)
{
    const int c = columnIndex(field);
    if (c < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(field));
    if (!editing())
        throw VarneoError(QStringLiteral("Dataset not in edit or insert mode"));
    m_buffer[c] = value;
}

void RowSet::setRequired(const QString &field, const QString &label)
{
    m_required.emplace_back(field.toUpper(), label);
}

void RowSet::append()
{
    if (!isOpen() || editing())
        return;
    m_buffer = QVariantList();
    for (int i = 0; i < m_columns.size(); ++i)
        m_buffer << QVariant();
    // m_current stays where it was, so a cancelled insert returns to the same row.
    m_editRow = -1;
    setState(State::Insert);
}

void RowSet::edit()
{
    if (!isOpen() || editing() || m_current < 0)
        return;
    // Runs before the buffer is filled, so a throw from it leaves the set in Browse.
    if (beforeEdit)
        beforeEdit();
    m_buffer = m_rows[size_t(m_current)];
    m_editRow = m_current;
    setState(State::Edit);
}

void RowSet::cancel()
{
    if (!editing())
        return;
    m_buffer.clear();
    m_editRow = -1;
    setState(State::Browse);
    if (afterCancel)
        afterCancel();
}

void RowSet::post()
{
    if (!editing())
        return;
    if (beforePost)
        beforePost();
    // Required fields that the statement does not select are skipped. A missing value throws with
    // the edit still open, after focusField has had its chance to point at the field.
    for (const auto &[field, label] : m_required) {
        if (hasField(field) && emptyValue(fieldValue(field))) {
            if (focusField)
                focusField(field);
            throw VarneoError(QStringLiteral("O campo '%1' deve ser preenchido.").arg(label.isEmpty() ? field : label));
        }
    }
    // A refusal of the database keeps the record as typed, in insert or edit,
    // so that the user can correct it; only a row changed or deleted by
    // another user is read again.
    const bool inserting = m_state == State::Insert;
    try {
        // afterWrite runs in the same transaction as the row, and a database error from it is
        // handled like one from the write itself.
        inTransaction(m_db, [&] {
            if (inserting)
                writeInsert();
            else
                writeUpdate();
            if (afterWrite)
                afterWrite();
        });
    } catch (const DatabaseError &e) {
        // The conflict is told from other database errors by its text, so writeUpdate must throw
        // this same constant.
        if (inserting || e.message() != ChangedByAnotherUser)
            throw;
        const int row = m_editRow;
        m_buffer.clear();
        m_editRow = -1;
        // False means the row is gone. The position is then held within the list: with five rows
        // and the last one removed, min(4, 3) gives 3, and removing the only row gives -1.
        if (!reread(row)) {
            m_rows.erase(m_rows.begin() + row);
            m_current = std::min(m_current, recordCount() - 1);
        }
        setState(State::Browse);
        throw;
    }
    // The list changes only after the transaction has succeeded. A new row goes to the end,
    // whatever order the statement asks for.
    if (inserting) {
        m_rows.push_back(m_buffer);
        m_current = recordCount() - 1;
    } else {
        m_rows[size_t(m_editRow)] = m_buffer;
    }
    const int written = inserting ? m_current : m_editRow;
    m_buffer.clear();
    m_editRow = -1;
    // Columns the statement joins from other tables (a city's state) follow
    // the stored row at once.
    if (std::any_of(m_columns.begin(), m_columns.end(), [this](const QString &c) { return !isTableColumn(c); })) {
        // Comes after the buffer was stored in m_rows, because reread takes the key values from
        // there.
        try {
            reread(written);
        } catch (const DatabaseError &) {
            // The row stays as typed; the next listing reads it whole.
        }
    }
    setState(State::Browse);
    if (afterPost)
        afterPost();
}

void RowSet::remove()
{
    if (!isOpen() || editing() || m_current < 0)
        return;
    if (beforeDelete)
        beforeDelete();
    try {
        writeDelete();
    } catch (...) {
        // A delete may be refused while the row still exists, for example by a foreign key. The
        // row is then refreshed and kept, and it is dropped from the list only when it can no
        // longer be found. The error reaches the caller in both cases.
        if (!reread(m_current)) {
            m_rows.erase(m_rows.begin() + m_current);
            m_current = std::min(m_current, recordCount() - 1);
        }
        setState(State::Browse);
        throw;
    }
    m_rows.erase(m_rows.begin() + m_current);
    m_current = std::min(m_current, recordCount() - 1);
    setState(State::Browse);
    if (afterDelete)
        afterDelete();
    if (afterScroll)
        afterScroll();
}

// Demands that each writable column still hold the value that was read. A null needs IS NULL,
// since a comparison with NULL is not true in SQL: the row (7, null) gives "ID = :O0 AND NOME IS
// NULL" and a single parameter.
QString RowSet::whereOriginal(const QVariantList &row, Params &params) const
{
    QStringList conditions;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!writable(m_columns[i]))
            continue;
        if (row[i].isNull()) {
            conditions << m_columns[i] + QStringLiteral(" IS NULL");
        } else {
            const QString name = QStringLiteral("O%1").arg(i);
            conditions << m_columns[i] + QStringLiteral(" = :") + name;
            params.emplace_back(name, row[i]);
        }
    }
    return conditions.join(QStringLiteral(" AND "));
}

void RowSet::writeInsert()
{
    QStringList names, values;
    Params params;
    for (int i = 0; i < m_columns.size(); ++i) {
        // Null columns are left out of the statement, so that the table's defaults can apply.
        if (!writable(m_columns[i]) || m_buffer[i].isNull())
            continue;
        names << m_columns[i];
        values << QStringLiteral(":N%1").arg(i);
        params.emplace_back(QStringLiteral("N%1").arg(i), m_buffer[i]);
    }
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, names.join(QLatin1Char(',')),
                                                                  values.join(QLatin1Char(','))),
              params);
}

void RowSet::writeUpdate()
{
    const QVariantList &original = m_rows[size_t(m_editRow)];
    QStringList sets;
    Params params;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!writable(m_columns[i]))
            continue;
        // New values are bound as N and the original ones as O, each with the column's index,
        // because a column appears in both SET and WHERE.
        const QString name = QStringLiteral("N%1").arg(i);
        sets << m_columns[i] + QStringLiteral(" = :") + name;
        params.emplace_back(name, m_buffer[i].isNull() ? QVariant() : m_buffer[i]);
    }
    if (sets.isEmpty())
        return;
    const QString where = whereOriginal(original, params);
    const int n = m_db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_table, sets.join(QStringLiteral(", ")), where),
                            params);
    // Zero rows means the original values were not found. More than one is refused as well, and
    // the throw leaves through the transaction in post.
    if (n != 1)
        throw DatabaseError(ChangedByAnotherUser);
}

void RowSet::writeDelete()
{
    Params params;
    const QString where = whereOriginal(m_rows[size_t(m_current)], params);
    const int n = m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, where), params);
    if (n != 1)
        throw DatabaseError(ChangedByAnotherUser);
}

// Refreshes one row in place by its primary key. False means that the index is out of range or
// that the key finds no row; a table without a key returns true and leaves the row as it is.
bool RowSet::reread(int row)
{
    if (row < 0 || row >= recordCount())
        return false;
    if (m_primaryKey.isEmpty())
        return true;
    // The statement's own text restricted to the row's key keeps joined columns.
    QString sql = m_sql;
    // The key conditions are added at the end of the text, where they could not follow an ORDER
    // BY. The order does not matter for one row.
    const int order = sql.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
    if (order >= 0)
        sql = sql.left(order);
    QStringList conditions;
    Params params;
    for (int i = 0; i < m_primaryKey.size(); ++i) {
        const QString name = QStringLiteral("K%1").arg(i);
        const QString col = m_primaryKey[i];
        conditions << QStringLiteral("%1.%2 = :%3").arg(tableReference(), col, name);
        params.emplace_back(name, valueAt(row, col));
    }
    const bool hasWhere = sql.contains(QStringLiteral(" WHERE "), Qt::CaseInsensitive);
    // Aliased statements name the table by its alias; fall back to reading the table itself.
    QString text = sql + (hasWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + conditions.join(QStringLiteral(" AND "));
    // Values are placed by column name, not by position. The fallback's SELECT * can therefore
    // fill the same row: columns the set lacks are ignored, and joined ones keep their former
    // values.
    auto read = [&](Query &q) {
        if (!q.next())
            return false;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) {
            const int c = columnIndex(rec.fieldName(i));
            if (c >= 0)
                m_rows[size_t(row)][c] = q.value(i);
        }
        return true;
    };
    try {
        Query q = m_db.query(text);
        for (auto it = m_params.begin(); it != m_params.end(); ++it)
            q.bind(it.key(), it.value());
        q.bind(params).exec();
        return read(q);
    } catch (const DatabaseError &) {
        // The fallback uses the same K parameters without the alias. An error in this second query
        // is not caught here.
        QStringList plain;
        for (int i = 0; i < m_primaryKey.size(); ++i)
            plain << QStringLiteral("%1 = :K%2").arg(m_primaryKey[i]).arg(i);
        Query q = m_db.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(m_table, plain.join(QStringLiteral(" AND "))));
        q.bind(params).exec();
        return read(q);
    }
}

// Sorts the rows in memory without a new query. The sort is stable in both directions, so sorting
// by name and then by city leaves equal cities in name order.
void RowSet::sortLocal(const QString &column, bool ascending)
{
    const int c = columnIndex(column);
    if (c < 0 || editing())
        return;
    QVariantList current = m_current >= 0 ? m_rows[size_t(m_current)] : QVariantList();
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QVariantList &a, const QVariantList &b) {
        const int r = compareValues(a[c], b[c]);
        return ascending ? r < 0 : r > 0;
    });
    // The first row becomes current after a sort, whichever row was current before.
    m_current = m_rows.empty() ? -1 : 0;
    if (afterScroll)
        afterScroll();
    (void)current;
}

}

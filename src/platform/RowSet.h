#pragma once
// A cached, editable set of rows over one statement of the shared connection.
// Each post and delete is written to its table at once; an update or delete
// finds the row by the values all its columns (large objects excepted) had
// when they were read, so a row changed by another workstation meanwhile is
// refused and read again instead of being overwritten.
#include "DataRecord.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace platform {

class Database;

class RowSet : public DataRecord {
public:
    enum class State { Inactive, Browse, Insert, Edit };

    static const QString ChangedByAnotherUser;   // "Record not found or changed by another user"

    // table: the table that posts and deletes write; the statement may read
    // further columns (a join), which are never written.
    RowSet(Database &db, const QString &table);

    const QString &table() const { return m_table; }
    void setCommandText(const QString &sql, const QVariantMap &params = {});
    const QString &commandText() const { return m_sql; }
    void open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool editing() const { return m_state == State::Insert || m_state == State::Edit; }

    const QStringList &columns() const { return m_columns; }
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    QVariant valueAt(int row, const QString &column) const;
    // Whether a column of the statement holds numbers (integers, scaled
    // numbers read as their decimal text, floating point).
    bool isNumeric(const QString &column) const;
    // The row whose column holds the value; -1 when none.
    int locate(const QString &column, const QVariant &value) const;

    // The current record (the edit buffer while inserting or editing).
    bool hasField(const QString &field) const override;
    QVariant fieldValue(const QString &field) const override;
    void setFieldValue(const QString &field, const QVariant &value);
    bool isNull(const QString &field) const;

    // Fields the data set itself requires on post, with their display labels
    // (empty label: the column name).
    void setRequired(const QString &field, const QString &label = {});

    void append();
    void edit();
    // Runs beforePost, the required-field check and writes the row (with
    // afterWrite, in one transaction). A write the database refuses leaves the
    // record as typed, still in insert or edit, and the error is thrown on; a
    // row changed or deleted by another user is read again (or disappears).
    void post();
    void cancel();
    // Runs beforeDelete and deletes the current row at once.
    void remove();

    // Sorts the loaded rows by a column (nulls first); the statement stays.
    void sortLocal(const QString &column, bool ascending = true);

    // Events; a hook may abort the action by throwing (SilentAbort included).
    std::function<void()> beforeEdit, beforePost, afterPost, afterCancel, beforeDelete, afterDelete;
    // Statements that stand or fall with the row's insert or update: run in
    // the same transaction right after the write (a refusal undoes the write).
    std::function<void()> afterWrite;
    std::function<void()> stateChanged, afterScroll;
    // A field that the required check refused (the window puts its focus there).
    std::function<void(const QString &)> focusField;

private:
    struct TableColumn {
        QString name;
        bool blob = false;
    };
    int columnIndex(const QString &column) const;
    void loadTableInfo();
    void setState(State state);
    void writeInsert();
    void writeUpdate();
    void writeDelete();
    // WHERE clause over the original values of a row; fills params.
    QString whereOriginal(const QVariantList &row, std::vector<std::pair<QString, QVariant>> &params) const;
    // Reads a row again by its primary key; false when it is gone.
    bool reread(int row);
    bool writable(const QString &column) const;
    bool isTableColumn(const QString &column) const;
    // The name the statement gives the table: its alias, else the table's name.
    QString tableReference() const;

    Database &m_db;
    QString m_table;
    QString m_sql;
    QVariantMap m_params;
    QStringList m_columns;
    std::vector<bool> m_numeric;   // per column
    std::vector<QVariantList> m_rows;
    QVariantList m_buffer;
    int m_current = -1;
    int m_editRow = -1;
    State m_state = State::Inactive;
    std::vector<TableColumn> m_tableColumns;
    QStringList m_primaryKey;
    std::vector<std::pair<QString, QString>> m_required;
};

}

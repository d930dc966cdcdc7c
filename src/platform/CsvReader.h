#pragma once
// The reader of separated text files (the system's one import reader): a
// windows-1252 file read whole, one record per line (CR LF or LF), fields
// split on a separator, a field between double quotes taken as its inner text
// (a doubled quote inside standing for one quote). Fields are converted by the
// type the importer declares for their position.
#include "Errors.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

enum class CsvType {
    Text,      // a text of up to `width` characters (0: any length)
    Integer,   // digits with an optional sign; empty reads as null
    Decimal,   // a money amount with "." as decimal point; empty reads as null
    Date,      // a day YYYYMMDD read as an integer; empty (or 0: no date) reads as is
    Month,     // a month YYYYMM read as an integer; empty (or 0: no month) reads as is
    // A whole number that, written with 8 digits, is a day YYYYMMDD and,
    // with 6, a month YYYYMM; empty reads as null.
    DayOrMonth,
};

struct CsvField {
    CsvType type = CsvType::Text;
    int width = 0;       // characters allowed in the file (0: no limit); a longer field is refused
};

// One field of a file's layout: its name in messages and its declaration.
struct CsvColumn {
    QString name;
    CsvField field;
};

// The fields of a record kind by position (1-based in the file).
struct CsvLayout {
    std::vector<CsvColumn> columns;
    // Fields that may follow the last one and are not read.
    int unread = 0;
    // Only the unread fields may be empty (a trailing separator).
    bool unreadEmpty = false;
};

// A field of a record that does not hold what its declaration says.
class CsvFieldError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

class CsvFile {
public:
    struct Record {
        int line = 0;          // 1-based line of the file
        QStringList fields;    // texts, quotes removed
        QString text;          // the line as read, without its line end
    };

    // Reads path whole. A missing file reads as a file without records when
    // missingIsEmpty is set; otherwise, and for an unreadable file, FileError.
    static CsvFile read(const QString &path, bool missingIsEmpty = true, QChar separator = u',');
    // Reads path whole as lines not split into fields: each record holds its
    // line as one field. The text is checked as read() checks it, quotes
    // aside (a line's quotes are its own); a fault names field 1.
    static CsvFile readLines(const QString &path, bool missingIsEmpty = false);
    // The first fault of a line's quotes: its field (1-based; 0 for none).
    struct LineFault {
        int field = 0;
        QString why;
    };
    // Splits one line into its fields; fault, when given, is told of the
    // first misplaced quote: one left open (the line's last field then runs
    // to its end), text after a closing quote, a quote inside a field that
    // did not open with one.
    static QStringList splitLine(const QString &line, QChar separator = u',', LineFault *fault = nullptr);

    const QString &path() const { return m_path; }
    QString fileName() const;
    bool exists() const { return m_exists; }
    int size() const { return int(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    const Record &record(int index) const { return m_records.at(std::size_t(index)); }
    const std::vector<Record> &records() const { return m_records; }
    // The record's line as read, quotes and separators as they stand in it.
    const QString &line(int index) const { return record(index).text; }

    // The record's field `position` (1-based) as its declaration says: a
    // QString, a qint64, a Currency, or a null QVariant for an empty number.
    // A field beyond the record's end reads as empty. Throws CsvFieldError
    // naming file, line and field.
    QVariant value(int index, int position, const CsvField &field, const QString &fieldName = {}) const;
    // The raw text of a field ("" beyond the record's end).
    QString text(int index, int position) const;

    // The error of a record's field, naming file, line and field.
    CsvFieldError fieldError(int index, int position, const QString &fieldName, const QString &why) const;
    // Throws CsvFieldError when the record does not hold exactly `count`
    // fields, naming the first missing or extra one; names(position) gives a
    // field's name.
    void checkFieldCount(int index, int count, const std::function<QString(int)> &names = {}) const;
    // Throws CsvFieldError naming file, line and field when the file is not
    // windows-1252 text (UTF-16 or UTF-8 text, a NUL byte, a control
    // character, a byte that the code page leaves undefined) or a line's
    // quotes are misplaced.
    void checkText() const;
    // Throws CsvFieldError naming the last line when the file ends inside it
    // (no line end after the last record: a cut file).
    void checkEnded() const;
    // Throws CsvFieldError when the record does not hold the layout's field
    // count (its unread fields allowed).
    void checkFields(int index, const CsvLayout &layout) const;
    // Throws CsvFieldError when the record is not what the layout declares:
    // its field count, then each field's type, width, date or number.
    void checkRecord(int index, const CsvLayout &layout) const;
    // The whole file before anything is stored: its text, then every record
    // `taken` accepts (all when empty), and the field count of the others,
    // which are skipped but must be well formed. Throws the first fault.
    void check(const CsvLayout &layout, const std::function<bool(const CsvFile &, int)> &taken = {}) const;

private:
    // read() splitting each line on separator, readLines() without one.
    static CsvFile load(const QString &path, bool missingIsEmpty, std::optional<QChar> separator);

    QString m_path;
    bool m_exists = false;
    std::vector<Record> m_records;
    bool m_ended = true;
    struct TextFault {
        int line = 0;
        int field = 0;
        QString why;
    };
    std::optional<TextFault> m_textFault;
};

}


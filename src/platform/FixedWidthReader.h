#pragma once
// The reader of fixed-width text files: the file read by the one import
// reader (code page, byte-order mark, NUL and control characters checked as
// it checks them), each line taken whole, then checked for its length and for
// the positions the importer declares (a fixed text or digits only). Faults
// name file, line and position.
#include "CsvReader.h"

#include <QString>
#include <vector>

namespace platform {

// Positions of a line (1-based, inclusive) that hold digits only, or exactly
// `fixed` when it is set.
struct FixedWidthField {
    QString name;
    int start = 1;
    int width = 1;
    QString fixed;
};

struct FixedWidthLayout {
    int length = 0;                        // characters every line holds
    std::vector<FixedWidthField> fields;   // the positions checked
};

class FixedWidthFile {
public:
    // Reads path whole; a missing or unreadable file is a FileError. Blank
    // lines hold no record, as in the one reader.
    static FixedWidthFile read(const QString &path);

    QString fileName() const { return m_csv.fileName(); }
    int size() const { return m_csv.size(); }
    bool isEmpty() const { return m_csv.isEmpty(); }
    int lineNumber(int index) const { return m_csv.record(index).line; }
    // The whole text of a line.
    QString line(int index) const;
    // The text of positions start..start+width-1 of a line.
    QString text(int index, int start, int width) const { return line(index).mid(start - 1, width); }

    // The error of a line at a position, naming file, line and position.
    CsvFieldError error(int index, int position, const QString &why) const;
    // The whole file before anything is stored: its text, at least one line,
    // then every line's length and declared positions. Throws the first fault.
    void check(const FixedWidthLayout &layout) const;

private:
    CsvFile m_csv;
};

}

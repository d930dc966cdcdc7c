#pragma once
// Text listings on a character grid (the matrix-printer pages): a page is a
// fixed number of lines of a fixed number of print positions, lines and
// columns counted from 1. Listings compose their pages with text() and
// number(), then close() hands the pages to the preview, which prints them in
// a monospaced font sized to fit a line, or saves them as text.
#include "Currency.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace platform {

// One page of the grid. Text beyond the last column or line is cut off.
class TextPage {
public:
    TextPage(int lines, int columns);
    int lines() const { return m_lines.size(); }
    int columns() const { return m_columns; }
    // Writes text from (line, column), both from 1, over what was there.
    void put(int line, int column, const QString &text);
    QString line(int line) const;           // the line without trailing blanks
    // Every line up to the last one with text, trailing blanks removed.
    QStringList text() const;

private:
    int m_columns;
    QStringList m_lines;
};

// A number formatted with a numeric mask in the Brazilian separators ("." for
// thousands, "," for decimals) and padded with blanks on the left to the
// mask's length: "###,###,##0.00" gives 1234.5 as "      1.234,50", "0000"
// gives 7 as "0007". A ',' anywhere before the decimal point turns grouping
// on; the '0's before it set the least digits, those after it the decimals.
QString formatMask(const Currency &value, const QString &mask);
QString formatMask(qint64 value, const QString &mask);

struct MatrixSettings {
    int lines = 66;
    int columns = 132;
    QString caption = QStringLiteral("Pré-Visualização");
    QString title;   // document name of the print job
};

class MatrixReport;

// Shows the finished pages. The default one opens the preview dialog; tests
// install one that records the pages.
using MatrixPreview = std::function<void(const MatrixReport &)>;
void setMatrixPreview(MatrixPreview preview);   // empty restores the dialog

class MatrixReport {
public:
    explicit MatrixReport(MatrixSettings settings = {});
    const MatrixSettings &settings() const { return m_settings; }

    // Starts the listing on an empty first page.
    void open();
    void text(int line, int column, const QString &text);
    void number(int line, int column, const Currency &value, const QString &mask);
    void number(int line, int column, qint64 value, const QString &mask);
    void newPage();
    // Ends the listing and shows the preview.
    void close();

    const std::vector<TextPage> &pages() const { return m_pages; }
    // All pages as text, pages separated by a form feed line.
    QStringList allLines() const;

private:
    TextPage &current();
    MatrixSettings m_settings;
    std::vector<TextPage> m_pages;
};

// The preview dialog of a finished listing (modal): page navigation, print and
// save as text.
void showMatrixPreview(const MatrixReport &report);
// Writes the pages as a windows-1252 text file, CRLF, pages separated by a
// form feed. Throws FileError.
void saveMatrixText(const MatrixReport &report, const QString &path);
// Paints the pages on a printer or PDF device, one grid page per sheet, in a
// monospaced font sized so that a whole line fits the sheet's width.
void paintMatrixPages(const MatrixReport &report, QPagedPaintDevice &device);
}

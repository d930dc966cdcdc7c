#pragma once
// Banded graphic reports built in code: a page layout, typed variables, bands
// (title, page header and footer, master rows with an optional detail level,
// group header and footer on a key, summary) whose items are texts, rules and
// pictures placed in millimetres. prepare() fills the pages; the filled pages
// are plain data that tests read as text, and that the preview, the printer,
// PDF, CSV, text and HTML outputs render.
#include "Currency.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace platform {
class Query;
}

namespace platform::report {

// Report variables hold values (texts, numbers, dates, Currency), never
// expressions: an item shows a variable's value as it is.
using Variables = std::map<QString, QVariant>;

// The rows a data band prints: column names and values, filled from a query
// or by the caller.
class Rows {
public:
    Rows() = default;
    explicit Rows(QStringList columns) : m_columns(std::move(columns)) {}
    // Every row of an executed query (the query is read to its end).
    static Rows fromQuery(Query &query);

    void append(QVariantList values) { m_rows.push_back(std::move(values)); }
    int size() const { return int(m_rows.size()); }
    const QStringList &columns() const { return m_columns; }
    // A field of a row by column name (case-insensitive); invalid when absent.
    QVariant value(int row, const QString &column) const;
    void setValue(int row, const QString &column, const QVariant &value);

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
};

// Brazilian forms: Currency and double "1.234,50", dates dd/mm/yyyy, date and
// time dd/mm/yyyy hh:mm:ss, other values as their text.
QString formatValue(const QVariant &value);

// What an item sees while it is filled: the variables and the current row of
// each data level (master first).
struct Context {
    Variables &variables;
    struct Level {
        Rows *rows;
        int row;
    };
    std::vector<Level> levels;

    // A field of the innermost level that has the column.
    QVariant field(const QString &name) const;
    QVariant variable(const QString &name) const;
    void setField(const QString &name, const QVariant &value);
};

using TextFunction = std::function<QString(const Context &)>;

enum class Align { Left, Center, Right };

struct Font {
    double size = 9;   // points
    bool bold = false;
    bool italic = false;
    QString family = QStringLiteral("Arial");
};

struct Item {
    enum Kind { Text, Rule, Picture, PageNumber };
    Kind kind = Text;
    QRectF rect;            // millimetres, relative to the band
    TextFunction text;      // Text: the text; Picture: the image file path
    Font font;
    Align align = Align::Left;
    QColor background;      // invalid: none
    QColor color;           // text colour; invalid: black
    // Runs as the item fills: may change its font and text colour for the row.
    std::function<void(const Context &, Font &, QColor &)> style;
    bool stretch = false;   // grows downwards to show all its lines
    bool wordWrap = false;
    double firstLineIndent = 0;   // mm: the first line starts this far right
    QString pagePattern;    // PageNumber: %1 page, %2 page count
    QImage image;           // Picture: an image held in memory (no file)

    static Item label(QRectF rect, const QString &text, Align align = Align::Left);
    static Item field(QRectF rect, const QString &column, Align align = Align::Left);
    static Item variable(QRectF rect, const QString &name, Align align = Align::Left);
    static Item computed(QRectF rect, TextFunction text, Align align = Align::Left);
    // A horizontal rule across rect's width at rect's top.
    static Item rule(QRectF rect);
    // The picture of the file named by a variable; nothing when the variable
    // is not a text or the file does not load.
    static Item picture(QRectF rect, const QString &pathVariable);
    // A picture held in memory.
    static Item picture(QRectF rect, const QImage &image);
    // The page number in a pattern: %1 the page, %2 the page count ("n / total"
    // by default; "%1" alone is the bare number).
    static Item pageNumber(QRectF rect, Align align = Align::Right,
                           const QString &pattern = QStringLiteral("%1 / %2"));

    Item &withFont(Font f) { font = std::move(f); return *this; }
    Item &withBackground(QColor c) { background = c; return *this; }
    Item &withColor(QColor c) { color = c; return *this; }
    Item &withStyle(std::function<void(const Context &, Font &, QColor &)> s) { style = std::move(s); return *this; }
    Item &stretched() { stretch = true; wordWrap = true; return *this; }
    // Word-wrapped lines whose first one starts indent mm to the right.
    Item &withFirstLineIndent(double indent) { firstLineIndent = indent; wordWrap = true; return *this; }
};

struct Band;

// Rows printed inside a band at a horizontal offset; sub-reports of one band
// print side by side, row n of each on the same line.
struct SubReport {
    double left = 0;   // mm from the band's left
    Rows rows;
    std::shared_ptr<Band> rowBand;
};

struct Band {
    double height = 0;   // mm; stretched items may make an instance taller
    std::vector<Item> items;
    std::vector<SubReport> subReports;
    bool visible = true;          // a hidden band prints nothing
    bool newPageAfter = false;    // the next band starts a new page
    bool newPageBefore = false;   // starts a new page unless the page has no body yet
    Band &add(Item item) { items.push_back(std::move(item)); return *this; }
};

// A data band over rows, with an optional group and detail level.
struct DataLevel {
    Rows rows;
    Band band;
    // Runs before a row prints: may set variables or fields; false skips the row.
    std::function<bool(Context &)> beforeRow;
    // Group: a header when the key changes, a footer before the next key and
    // after the last row.
    TextFunction groupKey;
    Band groupHeader;
    Band groupFooter;
    // Detail rows of each printed row (from the context's current row).
    std::function<Rows(const Context &)> detailRows;
    std::shared_ptr<DataLevel> detail;
    // Printed after the level's rows (and group footer), also when it has none.
    Band footer;
};

// Rows of nested data levels worked out before printing: a row's column
// "FILHOS" holds the index of its children's rows in the tree.
class RowTree {
public:
    RowTree() : m_nodes(std::make_shared<std::vector<Rows>>()) {}
    int add(Rows rows) const   // a handle: copies share the nodes
    {
        m_nodes->push_back(std::move(rows));
        return int(m_nodes->size()) - 1;
    }
    const Rows &at(int index) const { return m_nodes->at(size_t(index)); }
    // A detail level under parent, fed with the children of parent's row.
    DataLevel &nest(DataLevel &parent) const
    {
        parent.detailRows = children();
        parent.detail = std::make_shared<DataLevel>();
        return *parent.detail;
    }
    // A level's detailRows: the children of its current row.
    std::function<Rows(const Context &)> children() const
    {
        return [nodes = m_nodes](const Context &c) { return nodes->at(size_t(c.field(QStringLiteral("FILHOS")).toInt())); };
    }

private:
    std::shared_ptr<std::vector<Rows>> m_nodes;
};

class PreparedReport;

struct Report {
    QString name;   // document name of previews, print jobs and exports
    QPageSize pageSize{QPageSize::Letter};
    bool landscape = false;
    QMarginsF margins{10, 10, 10, 10};   // mm
    Variables variables;
    Band title;
    Band pageHeader;
    Band pageFooter;
    DataLevel master;
    Band summary;
    // Runs as each page starts, before its bands fill (page number from 1 within
    // this report): may set variables that the page's bands show.
    std::function<void(int page, Variables &)> pageStarted;

    PreparedReport prepare();
};

// Several reports prepared one after the other into one document, their pages
// numbered over the whole (page numbers and counts of every PageNumber item).
PreparedReport prepareTogether(std::vector<Report *> reports);

// A filled item: page coordinates in mm.
struct PlacedItem {
    Item::Kind kind = Item::Text;
    QRectF rect;
    QString text;
    QImage image;
    Font font;
    Align align = Align::Left;
    QColor background;
    QColor color;   // text colour; invalid: black
    bool wordWrap = false;
    double firstLineIndent = 0;   // mm
    QString pagePattern;
    int band = 0;   // which band instance placed it (for CSV/HTML rows)
};

struct Page {
    QSizeF size;   // mm
    std::vector<PlacedItem> items;
    // The page's texts line by line: items of one band instance at the same
    // top, left to right, joined by one blank; rules and pictures left out.
    QStringList lines() const;
};

class PreparedReport {
public:
    QString name;
    QPageSize pageSize{QPageSize::Letter};
    bool landscape = false;
    std::vector<Page> pages;

    QStringList lines() const;   // all pages' lines()
    // Paints every page on a printer or PDF writer (margins set to zero there).
    void render(QPagedPaintDevice &device) const;
    // Outputs; each throws FileError when the file cannot be written.
    void exportPdf(const QString &path) const;
    // One line per band instance, its texts left to right separated by ";"
    // (quoted when needed); windows-1252, CRLF.
    void exportCsv(const QString &path) const;
    // The pages on the listing layer's character grid; windows-1252, CRLF,
    // pages separated by a form feed.
    void exportText(const QString &path) const;
    // One table per page, one row per band instance; UTF-8.
    void exportHtml(const QString &path) const;

    // The exports below are told of each page gone through (done of total).
    using Progress = std::function<void(int done, int total)>;
    // One sheet, one row per band instance, its texts left to right as cells:
    // amounts ("1.234,50") as numbers in the money format, dates (dd/mm/yyyy)
    // as dates, every other text as text.
    void exportXlsx(const QString &path, const Progress &progress = {}) const;
    // The same sheet as an OpenDocument spreadsheet.
    void exportOds(const QString &path, const Progress &progress = {}) const;
    // Each page's lines() as paragraphs, a page break between pages.
    void exportOdt(const QString &path, const Progress &progress = {}) const;
    // Each band instance's texts on one paragraph, separated by tabs, a page
    // break between pages; windows-1252 escapes, other characters as \u.
    void exportRtf(const QString &path, const Progress &progress = {}) const;
    // <relatorio nome> of <pagina numero> of <linha> of <campo> texts; UTF-8.
    void exportXml(const QString &path, const Progress &progress = {}) const;
    // One image per page, in the format of path's suffix (png, jpg, bmp, tiff,
    // gif where Qt has a writer for it), the page's size at dpi; a report of
    // one page writes path, of more "<name>_<n>.<suffix>" beside it. Returns
    // the files written. Throws FileError for a format without writer.
    QStringList exportImages(const QString &path, int dpi = 150, const Progress &progress = {}) const;
    // The image formats exportImages writes here.
    static QStringList imageFormats();
};

// Shows a prepared report. The default opens the modal preview (print, page
// navigation, zoom and the exports); tests install one that records it.
using Preview = std::function<void(const PreparedReport &)>;
void setPreview(Preview preview);   // empty restores the dialog
void showPreview(const PreparedReport &report);
// The preview's "E-mail" entry sends the report through this (set by the
// program that holds the mail settings); no entry while it is empty.
using Mailer = std::function<void(const PreparedReport &)>;
void setMailer(Mailer mailer);

}

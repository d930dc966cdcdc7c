/*
 * Lays a report of bands and data rows out on pages measured in millimetres, then paints, exports
 * or previews them. Report::prepare() runs a Filler, which walks the data levels, evaluates the
 * items for the current row and breaks pages, leaving a PreparedReport of placed items. Painting
 * goes through detail::paintPage for PDF, printer and preview alike, while CSV and HTML rebuild
 * rows of text from the item positions and plain text puts them on a character grid. Page numbers
 * need the total, so they are written last, and again when reports are joined.
 */
#include "Report.h"

#include "AnsiText.h"
#include "Database.h"
#include "Desktop.h"
#include "Errors.h"
#include "Handler.h"
#include "MatrixPrint.h"
#include "ReportParts.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QDialog>
#include <QPrintDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTemporaryFile>
#include <QTimer>
#include <QMenu>
#include <QProgressDialog>
#include <QToolButton>
#include <QPrinter>
#include <QToolBar>
#include <cmath>

namespace platform::report {

// --- Rows and values --------------------------------------------------------

Rows Rows::fromQuery(Query &query)
{
    Rows rows;
    bool first = true;
    while (query.next()) {
        const QSqlRecord record = query.record();
        if (first) {
            for (int i = 0; i < record.count(); ++i)
                rows.m_columns << record.fieldName(i);
            first = false;
        }
        QVariantList values;
        for (int i = 0; i < record.count(); ++i)
            values << record.value(i);
        rows.append(std::move(values));
    }
    // No row was read, so the column names are still missing; taking them from the query's record
    // lets an empty result keep its columns.
    if (first) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            rows.m_columns << record.fieldName(i);
    }
    return rows;
}

namespace {
// Gives the first column whose name matches ignoring case, or -1; with duplicate names the later
// columns cannot be reached by name.
int columnIndex(const QStringList &columns, const QString &column)
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
}

// Gives an invalid value for an unknown column or a row out of range; row -1 occurs when a level's
// footer is printed without any printed row. A row can also be shorter than the column list, after
// setValue() added a column through another row.
QVariant Rows::value(int row, const QString &column) const
{
    const int index = columnIndex(m_columns, column);
    if (row < 0 || row >= size() || index < 0 || index >= m_rows[row].size())
        return {};
    return m_rows[row][index];
}

// An unknown column is added for the whole set, but only the row written to is lengthened; the
// others stay short and value() reads them as empty there.
void Rows::setValue(int row, const QString &column, const QVariant &value)
{
    if (row < 0 || row >= size())
        return;
    int index = columnIndex(m_columns, column);
    if (index < 0) {
        m_columns << column;
        index = int(m_columns.size()) - 1;
    }
    QVariantList &values = m_rows[row];
    // With three columns, a new one gets index 3, so a row of three values is padded to four
    // before the assignment.
    while (values.size() <= index)
        values << QVariant();
    values[index] = value;
}

QString formatValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Currency is not a built-in type and has no constant for the switch below, so it is
    // recognised by its meta type first.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().formatBr();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating-point values pass through text with four decimals (2.5 becomes "2.5000") into
        // Currency, so they print in the same form as Currency values.
        return Currency::fromString(QString::number(value.toDouble(), 'f', 4)).formatBr();
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default:
        return value.toString();
    }
}

// Searches from the innermost level outwards, so a detail row's column hides one of the same name
// in its master. The search stops at the first level that has the column, even if the value there
// is null.
QVariant Context::field(const QString &name) const
{
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        if (it->rows->columns().contains(name, Qt::CaseInsensitive))
            return it->rows->value(it->row, name);
    return {};
}

QVariant Context::variable(const QString &name) const
{
    const auto it = variables.find(name);
    return it == variables.end() ? QVariant() : it->second;
}

// Writes into the current row of the innermost level and does nothing outside of one. The data
// rows themselves change, so bands filled later from that row see the new value.
void Context::setField(const QString &name, const QVariant &value)
{
    if (!levels.empty())
        levels.back().rows->setValue(levels.back().row, name, value);
}

// --- Items --------------------------------------------------------------------

Item Item::label(QRectF rect, const QString &text, Align align)
{
    // A fixed text is a computed one that ignores its context, which lets the filler treat labels,
    // fields and variables alike.
    return computed(rect, [text](const Context &) { return text; }, align);
}

Item Item::field(QRectF rect, const QString &column, Align align)
{
    return computed(rect, [column](const Context &c) { return formatValue(c.field(column)); }, align);
}

Item Item::variable(QRectF rect, const QString &name, Align align)
{
    return computed(rect, [name](const Context &c) { return formatValue(c.variable(name)); }, align);
}

// The function is stored, not called: it runs each time the band is filled, with the row and
// variables current at that moment.
Item Item::computed(QRectF rect, TextFunction text, Align align)
{
    Item item;
    item.rect = rect;
    item.text = std::move(text);
    item.align = align;
    return item;
}

Item Item::rule(QRectF rect)
{
    Item item;
    item.kind = Rule;
    item.rect = rect;
    return item;
}

Item Item::picture(QRectF rect, const QImage &image)
{
    Item item;
    item.kind = Picture;
    item.rect = rect;
    item.image = image;
    return item;
}

// The path is known only when the band is filled, so it travels in the item's text function. A
// variable that is not a string gives an empty path, and the filler then leaves the picture out.
Item Item::picture(QRectF rect, const QString &pathVariable)
{
    Item item;
    item.kind = Picture;
    item.rect = rect;
    item.text = [pathVariable](const Context &c) {
        const QVariant v = c.variable(pathVariable);
        return v.metaType().id() == QMetaType::QString ? v.toString() : QString();
    };
    return item;
}

// Carries the pattern instead of a text; numberPages() replaces %1 by the page and %2 by the total
// once the pages are complete.
Item Item::pageNumber(QRectF rect, Align align, const QString &pattern)
{
    Item item;
    item.kind = PageNumber;
    item.rect = rect;
    item.align = align;
    item.pagePattern = pattern;
    return item;
}

// --- Filling ------------------------------------------------------------------

namespace {

// Positions are in millimetres and fonts in points, 72 to the inch of 25.4 mm: 10 mm are about
// 28.3 points.
constexpr double PointsPerMm = 72.0 / 25.4;

QFont qtFont(const Font &font)
{
    QFont f(font.family);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

// Text is measured on a 72 dpi device, so that one pixel is one point
// whatever the screen.
const QImage &measureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // An image states its resolution in whole dots per metre: 72 / 0.0254 is 2834.6, rounded
        // to 2835.
        image.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
        return image;
    }();
    return device;
}

// Counts lines by filling them greedily, each word measured with a blank after it. With a width of
// 100 and three words of 40 the third would reach 120, so the count is 2. A single word wider than
// the line is not split, and an empty text counts as one line.
int wrappedLineCount(const QString &text, const Font &font, double widthMm)
{
    const QFontMetricsF fm(qtFont(font), &measureDevice());
    const double width = widthMm * PointsPerMm;
    int count = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        ++count;
        double used = 0;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const double w = fm.horizontalAdvance(word + QLatin1Char(' '));
            // The test on used keeps a too wide first word from opening a second line before
            // anything stands on the first.
            if (used > 0 && used + w > width) {
                ++count;
                used = 0;
            }
            used += w;
        }
    }
    return count;
}

double lineHeightMm(const Font &font)
{
    return QFontMetricsF(qtFont(font), &measureDevice()).lineSpacing() / PointsPerMm;
}

// Needs the final list of pages. The pattern stays in the item beside the finished text, so the
// numbering can be repeated after pages are joined; page 2 of 5 reads "2 / 5" with the default
// pattern.
void numberPages(PreparedReport &report)
{
    const int total = int(report.pages.size());
    for (int p = 0; p < total; ++p)
        for (PlacedItem &item : report.pages[p].items)
            if (item.kind == Item::PageNumber)
                item.text = QString(item.pagePattern.isEmpty() ? QStringLiteral("%1 / %2") : item.pagePattern)
                                .replace(QLatin1String("%1"), QString::number(p + 1))
                                .replace(QLatin1String("%2"), QString::number(total));
}

class Filler {
public:
    // Page sizes come upright, so landscape swaps the sides: 210 x 297 mm becomes 297 x 210.
    explicit Filler(Report &report) : m_report(report), m_context{report.variables, {}}
    {
        QSizeF size = report.pageSize.size(QPageSize::Millimeter);
        if (report.landscape)
            size.transpose();
        m_size = size;
        m_out.name = report.name;
        m_out.pageSize = report.pageSize;
        m_out.landscape = report.landscape;
    }

    // The first page must exist before any band is placed, and the last one gets its footer only
    // here, since ensureRoom() ends a page just when another follows. The result is moved out, so
    // a Filler serves for one run.
    PreparedReport run()
    {
        startPage();
        runLevel(m_report.master);
        if (m_report.summary.visible)
            place(m_report.summary);
        endPage();
        numberPages(m_out);
        return std::move(m_out);
    }

private:
    // Stretching only adds height: three lines of 4 mm in an item of 5 mm give 12 mm, while one
    // line leaves it at 5.
    double itemHeight(const Item &item, const QString &text) const
    {
        if (!item.stretch || item.kind != Item::Text)
            return item.rect.height();
        const double needed = wrappedLineCount(text, item.font, item.rect.width()) * lineHeightMm(item.font);
        return std::max(item.rect.height(), needed);
    }

    // A band evaluated but not yet on a page. Its height depends on its texts, so it has to be
    // filled before the page break can be decided.
    struct Filled {
        std::vector<PlacedItem> items;   // band-relative
        double height = 0;
    };

    // Evaluates the band's items for the current context and settles their heights, with tops
    // counted from the band's own top. left shifts the items sideways, for sub-reports printed
    // next to each other.
    Filled fill(const Band &band, double left)
    {
        Filled out;
        out.height = band.height;
        std::vector<double> designedHeight;
        for (const Item &item : band.items) {
            PlacedItem placed;
            placed.kind = item.kind;
            placed.font = item.font;
            placed.align = item.align;
            placed.background = item.background;
            placed.color = item.color;
            // The style function changes the placed copies of font and colour, so the designed
            // ones are intact for the next row.
            if (item.style)
                item.style(m_context, placed.font, placed.color);
            placed.wordWrap = item.wordWrap;
            placed.firstLineIndent = item.firstLineIndent;
            placed.pagePattern = item.pagePattern;
            if (item.text && item.kind != Item::PageNumber)
                placed.text = item.text(m_context);
            // An image given directly wins over a path.
            if (item.kind == Item::Picture && !item.image.isNull()) {
                placed.image = item.image;
                placed.text.clear();
            } else if (item.kind == Item::Picture) {
                // A picture without a path, or whose file is missing or cannot be loaded, is
                // dropped. Leaving before both push_backs keeps designedHeight and out.items in
                // step, index for index.
                if (placed.text.isEmpty() || !QFileInfo::exists(placed.text) || !placed.image.load(placed.text))
                    continue;
                placed.text.clear();
            }
            placed.rect = QRectF(item.rect.left() + left, item.rect.top(), item.rect.width(),
                                 itemHeight(item, placed.text));
            designedHeight.push_back(item.rect.height());
            out.items.push_back(std::move(placed));
        }
        // Items below a grown item move down by its growth.
        std::vector<size_t> order(out.items.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Only the indices are sorted from top to bottom; the items keep their designed order,
        // which is also the order they are painted in.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return out.items[a].rect.top() < out.items[b].rect.top();
        });
        // Example: an item at 0 designed 5 high grows to 12, a growth of 7. An item at 5 moves to
        // 12, and one at 12 moves to 19. An item that starts above 5 stands beside the grown one
        // and stays.
        std::vector<double> offset(out.items.size(), 0);
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t i = order[k];
            for (size_t m = 0; m < k; ++m) {
                const size_t j = order[m];
                // Items earlier in the order have already been moved, so their offset is taken off
                // again to compare designed positions.
                const double designedBottom = out.items[j].rect.top() - offset[j] + designedHeight[j];
                const double growth = out.items[j].rect.height() - designedHeight[j];
                // The 0.01 mm lets items that touch exactly count as one below the other despite
                // rounding. The largest shift wins when several items above have grown.
                if (designedBottom <= out.items[i].rect.top() + 0.01)
                    offset[i] = std::max(offset[i], offset[j] + growth);
            }
            out.items[i].rect.translate(0, offset[i]);
            out.height = std::max(out.height, out.items[i].rect.bottom());
        }
        return out;
    }

    // Moves a filled band from its own coordinates to the page. The items are moved out, so a
    // Filled can be put only once. Items sharing a band number can later form one row of text; 0
    // asks for a new number, while sub-report slices side by side pass a common one.
    void put(Filled &filled, double top, int band = 0)
    {
        const int id = band ? band : ++m_bandSeq;
        Page &page = m_out.pages.back();
        for (PlacedItem &item : filled.items) {
            item.rect.translate(m_report.margins.left(), top);
            item.band = id;
            page.items.push_back(std::move(item));
        }
    }

    // Starts a new page if a break is waiting or the height does not fit: at 270 with the limit at
    // 280, a band of 12 breaks. Without m_hasBody a band taller than a page would break again on
    // every fresh page; as it is, it is placed there and runs over.
    void ensureRoom(double height)
    {
        if (m_pendingBreak || (m_hasBody && m_y + height > m_bottom)) {
            endPage();
            startPage();
        }
        m_pendingBreak = false;
    }

    // Prints a band and then the rows of its sub-reports, breaking pages as needed. An invisible
    // band skips its sub-reports too.
    void place(Band &band)
    {
        if (!band.visible)
            return;
        Filled filled = fill(band, 0);
        // A break before the first body band would leave a page without content, so it is asked
        // for only once something stands on the page.
        if (band.newPageBefore && m_hasBody)
            m_pendingBreak = true;
        ensureRoom(filled.height);
        put(filled, m_y);
        m_y += filled.height;
        m_hasBody = true;
        // Sub-reports advance together: row n of each is printed at the same height and the
        // tallest slice sets the step. With 3 and 5 rows there are five steps, the last two
        // holding only the second sub-report.
        int most = 0;
        for (const SubReport &sub : band.subReports)
            most = std::max(most, sub.rows.size());
        for (int row = 0; row < most; ++row) {
            std::vector<Filled> slices;
            double height = 0;
            for (SubReport &sub : band.subReports) {
                if (row >= sub.rows.size() || !sub.rowBand)
                    continue;
                // While the slice is filled, the sub-report's row is the innermost level, so its
                // columns come first and the master's stay within reach.
                m_context.levels.push_back({&sub.rows, row});
                slices.push_back(fill(*sub.rowBand, sub.left));
                m_context.levels.pop_back();
                height = std::max(height, slices.back().height);
            }
            ensureRoom(height);
            const int id = ++m_bandSeq;
            for (Filled &slice : slices)
                put(slice, m_y, id);
            m_y += height;
        }
        // The break is only noted and carried out by the next band that needs room, so a last band
        // with newPageAfter adds no empty page.
        if (band.newPageAfter)
            m_pendingBreak = true;
    }

    void startPage()
    {
        // The page is added before the callback, which therefore gets the number of the new page,
        // counted from 1.
        m_out.pages.push_back(Page{m_size, {}});
        if (m_report.pageStarted)
            m_report.pageStarted(int(m_out.pages.size()), m_report.variables);
        m_y = m_report.margins.top();
        m_hasBody = false;
        // The footer's designed height is kept free from the start: 297 mm less a margin of 10 and
        // a footer of 8 lets the body run to 279.
        m_bottom = m_size.height() - m_report.margins.bottom()
                   - (m_report.pageFooter.visible ? m_report.pageFooter.height : 0);
        // The title stands on the first page only, above the page header. Its newPageAfter becomes
        // a waiting break, which ensureRoom() obeys even though no body band has been placed yet.
        if (m_out.pages.size() == 1 && m_report.title.visible) {
            Filled title = fill(m_report.title, 0);
            put(title, m_y);
            m_y += title.height;
            m_pendingBreak = m_report.title.newPageAfter;
        }
        if (m_report.pageHeader.visible) {
            Filled header = fill(m_report.pageHeader, 0);
            put(header, m_y);
            m_y += header.height;
        }
    }

    // The footer is filled when its page is finished, not when it starts, and sits at a fixed
    // height above the bottom margin however full the page is.
    void endPage()
    {
        if (!m_report.pageFooter.visible)
            return;
        Filled footer = fill(m_report.pageFooter, 0);
        put(footer, m_size.height() - m_report.margins.bottom() - m_report.pageFooter.height);
    }

    // Prints one data level, calling itself for the detail rows of each printed row. Groups are
    // runs of neighbouring rows with the same key, so rows must arrive ordered by it for one group
    // per key. Pushes and pops of the context have to balance, or later lookups would read the
    // wrong row.
    void runLevel(DataLevel &level)
    {
        bool inGroup = false;
        QString lastKey;
        int lastPrinted = -1;
        for (int row = 0; row < level.rows.size(); ++row) {
            m_context.levels.push_back({&level.rows, row});
            QString key;
            if (level.groupKey) {
                key = level.groupKey(m_context);
                // The change of key is noticed on the first row after the group, but the footer
                // belongs to the group before. The context is set back to the last printed row for
                // it: with keys A, A, B the footer of A is filled from row 1 while the loop is at
                // row 2.
                if (inGroup && key != lastKey) {
                    m_context.levels.back().row = lastPrinted;
                    place(level.groupFooter);
                    m_context.levels.back().row = row;
                    inGroup = false;
                }
            }
            // Asked once per row and after the old group's footer, so whatever the function
            // computes for this row does not reach that footer. A refused row can close a group
            // but opens none and leaves lastPrinted alone.
            const bool print = !level.beforeRow || level.beforeRow(m_context);
            if (print) {
                if (level.groupKey && !inGroup) {
                    place(level.groupHeader);
                    lastKey = key;
                    inGroup = true;
                }
                place(level.band);
                // The detail rows are fetched while the master row is on the context, so the
                // function can read its fields. They replace those of the previous master row.
                if (level.detail && level.detailRows) {
                    level.detail->rows = level.detailRows(m_context);
                    runLevel(*level.detail);
                }
                lastPrinted = row;
            }
            m_context.levels.pop_back();
        }
        // The last group has no following row to close it. inGroup implies that a row was printed,
        // so lastPrinted is valid here.
        if (inGroup) {
            m_context.levels.push_back({&level.rows, lastPrinted});
            place(level.groupFooter);
            m_context.levels.pop_back();
        }
        // Printed even when no row was; lastPrinted is then -1 and this level's fields come out
        // empty.
        if (!level.footer.items.empty() || level.footer.height > 0) {
            m_context.levels.push_back({&level.rows, lastPrinted});
            place(level.footer);
            m_context.levels.pop_back();
        }
    }

    Report &m_report;
    Context m_context;
    PreparedReport m_out;
    QSizeF m_size;
    // Top of the next band in millimetres from the page's upper edge, margin and headers included.
    double m_y = 0;
    double m_bottom = 0;
    // True once a body band stands on the current page; title, page header and footer do not
    // count.
    bool m_hasBody = false;
    bool m_pendingBreak = false;
    // Last band number given out; it runs on across pages, and 0 is never used as one because
    // put() takes it to mean "new".
    int m_bandSeq = 0;
};

// Empty texts do not count, so a blank cell takes no place in the rows of the exports.
bool isText(const PlacedItem &item)
{
    return (item.kind == Item::Text || item.kind == Item::PageNumber) && !item.text.isEmpty();
}

}

namespace detail {
// Rebuilds rows of text from positions: items of one band whose tops agree to a tenth of a
// millimetre make a row, read from left to right. The pointers lead into page, which must outlive
// the result.
std::vector<std::vector<const PlacedItem *>> textRows(const Page &page)
{
    std::vector<const PlacedItem *> texts;
    for (const PlacedItem &item : page.items)
        if (isText(item))
            texts.push_back(&item);
    std::stable_sort(texts.begin(), texts.end(), [](const PlacedItem *a, const PlacedItem *b) {
        // Tops are compared after rounding, not by a tolerance, because the sort needs a
        // consistent order: 9.98 and 10.02 both become 100, so the band and then the left edge
        // decide.
        const double ta = std::round(a->rect.top() * 10), tb = std::round(b->rect.top() * 10);
        if (ta != tb)
            return ta < tb;
        if (a->band != b->band)
            return a->band < b->band;
        return a->rect.left() < b->rect.left();
    });
    std::vector<std::vector<const PlacedItem *>> rows;
    for (const PlacedItem *item : texts) {
        if (rows.empty() || rows.back().front()->band != item->band
            || std::round(rows.back().front()->rect.top() * 10) != std::round(item->rect.top() * 10))
            rows.emplace_back();
        rows.back().push_back(item);
    }
    return rows;
}
}

namespace {
using detail::textRows;

// Quotes a field only if it holds the separator, a quote or a line break, and doubles inner
// quotes: a;"b" becomes "a;""b""".
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    writeWholeFile(path, bytes);
}

}

PreparedReport Report::prepare()
{
    return Filler(*this).run();
}

// Joins the reports in the order given, each page keeping its own size. Name and paper come from
// the first report, and the pages are numbered anew so that they count through the whole.
PreparedReport prepareTogether(std::vector<Report *> reports)
{
    PreparedReport out;
    for (Report *report : reports) {
        PreparedReport one = report->prepare();
        if (out.pages.empty()) {
            out.name = one.name;
            out.pageSize = one.pageSize;
            out.landscape = one.landscape;
        }
        for (Page &page : one.pages)
            out.pages.push_back(std::move(page));
    }
    numberPages(out);
    return out;
}

QStringList Page::lines() const
{
    // A text of several lines that does not wrap (a column title such as
    // "Operações\nEspeciais", one cell of the exports) reads as its lines one
    // under another, each beside the items at its height.
    Page lidas;
    // Pages without such texts are read directly; the copy is built only when an item has to be
    // split.
    const Page *pagina = this;
    const auto emLinhas = [](const PlacedItem &i) { return !i.wordWrap && i.text.contains(QLatin1Char('\n')); };
    if (std::any_of(items.begin(), items.end(), emLinhas)) {
        for (const PlacedItem &item : items) {
            if (!emLinhas(item)) {
                lidas.items.push_back(item);
                continue;
            }
            const QStringList partes = item.text.split(QLatin1Char('\n'));
            // The parts share the item's height evenly: two lines in an item at 20 mm and 8 mm
            // high stand at 20 and 24, and each joins the row of texts at that height.
            const double altura = item.rect.height() / double(partes.size());
            for (qsizetype k = 0; k < partes.size(); ++k) {
                PlacedItem parte = item;
                parte.text = partes[k];
                parte.rect = QRectF(item.rect.left(), item.rect.top() + altura * double(k), item.rect.width(), altura);
                lidas.items.push_back(std::move(parte));
            }
        }
        // The rows below point into this copy, which is why it is declared outside the block.
        pagina = &lidas;
    }
    QStringList out;
    for (const auto &row : textRows(*pagina)) {
        QStringList parts;
        for (const PlacedItem *item : row)
            parts << item->text;
        out << parts.join(QLatin1Char(' '));
    }
    return out;
}

QStringList PreparedReport::lines() const
{
    QStringList out;
    for (const Page &page : pages)
        out << page.lines();
    return out;
}

// --- Output -------------------------------------------------------------------

namespace {
// Word-wrapped text whose first line starts indent device units to the right.
void drawIndented(QPainter &painter, const QRectF &r, double indent, Align align, const QString &text)
{
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    // createLine() gives an invalid line once the text is used up. Only the first line is narrowed
    // and moved by the indent, and a width of at least 1 remains even if the indent exceeds the
    // rectangle.
    for (bool first = true;; first = false) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        const double left = first ? indent : 0;
        line.setLineWidth(std::max(1.0, r.width() - left));
        line.setPosition(QPointF(left, y));
        y += line.height();
    }
    layout.endLayout();
    // The clip cuts off lines that run below the rectangle; save and restore keep it from applying
    // to the items painted afterwards.
    painter.save();
    painter.setClipRect(r);
    layout.draw(&painter, r.topLeft());
    painter.restore();
}
}

namespace detail {
// Paints the items in their stored order, so later ones cover earlier ones. sx and sy are device
// units per millimetre.
void paintPage(QPainter &painter, const Page &page, double sx, double sy)
{
    const auto toDevice = [sx, sy](const QRectF &r) {
        return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
    };
    for (const PlacedItem &item : page.items) {
        const QRectF r = toDevice(item.rect);
        switch (item.kind) {
        case Item::Rule:
            // The line is 0.2 mm thick but at least one device unit, so it does not vanish at low
            // resolution. It follows the rectangle's top edge; the height plays no part.
            painter.setPen(QPen(Qt::black, std::max(1.0, 0.2 * sx)));
            painter.drawLine(r.topLeft(), r.topRight());
            break;
        case Item::Picture: {
            // The picture is fitted into the rectangle without distortion and stays at its upper
            // left corner, leaving any spare room at the right or below.
            const QSizeF scaled = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(r.topLeft(), scaled), item.image);
            break;
        }
        case Item::Text:
        case Item::PageNumber: {
            if (item.background.isValid())
                painter.fillRect(r, item.background);
            painter.setPen(item.color.isValid() ? item.color : QColor(Qt::black));
            painter.setFont(qtFont(item.font));
            int flags = Qt::AlignTop;
            flags |= item.align == Align::Center ? Qt::AlignHCenter
                     : item.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
            // drawText() knows no indent for the first line, so such a text is laid out line by
            // line, and wraps whatever wordWrap says.
            if (item.firstLineIndent > 0) {
                drawIndented(painter, r, item.firstLineIndent * sx, item.align, item.text);
                break;
            }
            if (item.wordWrap)
                flags |= Qt::TextWordWrap;
            painter.drawText(r, flags, item.text);
            break;
        }
        }
    }
}
}

// The paper of one page, with no margins because the items' positions already include them. A page
// number out of range or a page without a size falls back to the report's own paper.
QPageLayout PreparedReport::pageLayout(size_t page) const
{
    if (page >= pages.size() || pages[page].size.isEmpty())
        return QPageLayout(pageSize, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QSizeF size = pages[page].size;
    const bool wide = size.width() > size.height();
    // QPageSize describes upright paper and the orientation turns it, so a page of 297 x 210 is
    // given as 210 x 297 plus landscape. The fuzzy match lets slightly rounded sizes be recognised
    // as a standard paper.
    const QPageSize paper(wide ? size.transposed() : size, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(paper, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void PreparedReport::render(QPagedPaintDevice &device) const
{
    // A PDF takes each page on its own paper; a printer (and its preview)
    // keeps the first page's paper for the job, a page of another paper is
    // scaled down to fit it.
    auto *printer = dynamic_cast<QPrinter *>(&device);
    // The paper has to be set before the painter begins, since the first page starts with it.
    device.setPageLayout(pageLayout(0));
    // Puts the origin at the paper's edge instead of the printable area, as the item positions are
    // measured from the edge.
    if (printer)
        printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(&device))
        throw FileError(QStringLiteral("Não foi possível iniciar a impressão."));
    // Dots per inch over 25.4 gives units per millimetre: 600 dpi is about 23.6.
    const double sx = device.logicalDpiX() / 25.4;
    const double sy = device.logicalDpiY() / 25.4;
    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            // The layout applies to the page that newPage() starts, so it must be changed before
            // that call.
            if (!printer)
                device.setPageLayout(pageLayout(p));
            device.newPage();
        }
        const QSizeF size = pages[p].size;
        double fit = 1;
        // Takes the tighter of the two directions and never enlarges: a page of 420 x 297 on a
        // sheet of 210 x 297 gives 0.5.
        if (printer && !size.isEmpty())
            fit = std::min({1.0, sheet.width() / size.width(), sheet.height() / size.height()});
        detail::paintPage(painter, pages[p], sx * fit, sy * fit);
    }
    painter.end();
}

void PreparedReport::exportPdf(const QString &path) const
{
    detail::checkFolder(path);
    // Rendered aside, then put in place whole.
    QTemporaryFile temporary;
    if (!temporary.open())
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
    {
        // The inner block destroys the writer before the file is flushed and checked, so the end
        // of the document is included.
        QPdfWriter writer(&temporary);
        writer.setTitle(name);
        writer.setCreator(QStringLiteral("Varneo"));
        render(writer);
    }
    // The writer does not tell of a short write: the file does.
    if (!temporary.flush() || temporary.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, temporary.errorString()));
    // Closing and opening again returns to the start of the same temporary file for the copy
    // below.
    temporary.close();
    if (!temporary.open())
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
    writeWholeFile(path, [&](const std::function<void(const char *, qsizetype)> &part) {
        QByteArray chunk;
        // Copied in pieces of 65536 bytes, so a long document is not held in memory at once.
        while (!(chunk = temporary.read(1 << 16)).isEmpty())
            part(chunk.constData(), chunk.size());
    });
}

// One line per row of text, page after page, with the row's non-empty texts as fields from left to
// right.
void PreparedReport::exportCsv(const QString &path) const
{
    detail::checkFolder(path);
    QStringList lines;
    for (const Page &page : pages)
        for (const auto &row : textRows(page)) {
            QStringList fields;
            for (const PlacedItem *item : row)
                fields << csvField(item->text);
            lines << fields.join(QLatin1Char(';'));
        }
    writeAnsiLines(path, lines);
}

void PreparedReport::exportText(const QString &path) const
{
    detail::checkFolder(path);
    constexpr double ColumnMm = 25.4 / 17;   // condensed print positions
    constexpr double LineMm = 25.4 / 8;
    QStringList lines;
    for (size_t p = 0; p < pages.size(); ++p) {
        const Page &page = pages[p];
        // Rounded up so that the page's edge still has a cell: 210 x 297 mm gives 141 columns and
        // 94 lines.
        TextPage grid(int(std::ceil(page.size.height() / LineMm)), int(std::ceil(page.size.width() / ColumnMm)));
        for (const PlacedItem &item : page.items) {
            if (!isText(item))
                continue;
            // A text takes a single grid line, so its line breaks become blanks.
            const QString text = QString(item.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const int line = 1 + int(std::lround(item.rect.top() / LineMm));
            const int left = 1 + int(std::lround(item.rect.left() / ColumnMm));
            const int width = int(std::lround(item.rect.width() / ColumnMm));
            int column = left;
            // A text of 8 characters, right-aligned in an item 30 mm wide at the left edge, has 20
            // positions and starts at 1 + 20 - 8 = 13.
            if (item.align == Align::Right)
                column = left + width - int(text.size());
            else if (item.align == Align::Center)
                column = left + (width - int(text.size())) / 2;
            // A text longer than its item can give a column below 1 when centred or right-aligned;
            // it then starts at the first position.
            grid.put(line, std::max(1, column), text);
        }
        // The form feed goes between pages, so none precedes the first or follows the last.
        if (p > 0)
            lines << QStringLiteral("\f");
        lines << grid.text();
    }
    writeAnsiLines(path, lines);
}

// One table per page and one table row per row of text. Name and texts are escaped, so characters
// such as "<" show as written, and the bytes are UTF-8 as the header declares.
void PreparedReport::exportHtml(const QString &path) const
{
    detail::checkFolder(path);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n")
                       .arg(name.toHtmlEscaped());
    for (const Page &page : pages) {
        html += QStringLiteral("<table class=\"pagina\">\n");
        for (const auto &row : textRows(page)) {
            html += QStringLiteral("<tr>");
            for (const PlacedItem *item : row)
                html += QStringLiteral("<td>%1</td>").arg(item->text.toHtmlEscaped());
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n<hr>\n");
    }
    html += QStringLiteral("</body></html>\n");
    writeBytes(path, html.toUtf8());
}

// --- Preview ------------------------------------------------------------------

namespace {
Preview &previewHook()
{
    // A static inside a function is built on first use, so a hook can be set from any start-up
    // code without depending on the order of initialisation.
    static Preview hook;
    return hook;
}

Mailer &mailerHook()
{
    static Mailer hook;
    return hook;
}

// A report of this many pages shows the progress of its export.
constexpr int ProgressFromPages = 20;

// Adds one entry that asks for a file name, then runs write with a progress box. The lambda copies
// its texts and write, as it runs long after this call has returned; parent is also the
// connection's context, so the link ends with it.
void addExport(QMenu *menu, QWidget *parent, const QString &caption, const QString &filter, const QString &suggestedName,
               std::function<void(const QString &, const PreparedReport::Progress &)> write)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QStringLiteral("exportar") + caption);
    QObject::connect(action, &QAction::triggered, parent, [parent, caption, filter, suggestedName, write] {
        // Replaced without a question.
        const QString path = askSaveFileName(parent, caption, filter, suggestedName, false);
        if (path.isEmpty())
            return;
        runHandler([&] {
            // The range 0 to 0 shows a busy bar without a count. The first report of at least
            // ProgressFromPages pages turns it into a counted one; exports that ignore the
            // callback leave it busy.
            QProgressDialog progress(QStringLiteral("Exportando %1...").arg(caption), QString(), 0, 0, parent);
            progress.setWindowModality(Qt::WindowModal);
            progress.setCancelButton(nullptr);
            progress.setMinimumDuration(0);
            write(path, [&](int done, int total) {
                if (total < ProgressFromPages)
                    return;
                progress.setMaximum(total);
                progress.setValue(done);
            });
            progress.reset();
            announceSavedFile(path);
        });
    });
}

// A file name from the report's name ("Relatório de Bancos" -> "Relatório de Bancos.pdf").
QString suggestedFileName(const PreparedReport &report, const QString &suffix)
{
    QString base = report.name.trimmed();
    // Replaces the characters Windows forbids in file names: "Receitas/Despesas" becomes
    // "Receitas_Despesas". An empty name falls back to "relatorio".
    base.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    return (base.isEmpty() ? QStringLiteral("relatorio") : base) + suffix;
}
}

// Every output of the report, one entry each.
static void addExportMenu(QMenu *menu, QWidget *parent, const PreparedReport &report)
{
    // The writers hold the report by reference, so it must outlive the menu; showPreview() ensures
    // this by staying in exec() while the menu exists.
    const auto add = [&](const QString &caption, const QString &filter, const QString &suffix,
                         std::function<void(const QString &, const PreparedReport::Progress &)> write) {
        addExport(menu, parent, caption, filter, suggestedFileName(report, suffix), std::move(write));
    };
    add(QStringLiteral("PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"),
        [&report](const QString &p, const PreparedReport::Progress &) { report.exportPdf(p); });
    // The spreadsheet saves the current workbook format.
    add(QStringLiteral("XLS"), QStringLiteral("Planilha (*.xlsx)"), QStringLiteral(".xlsx"),
        [&report](const QString &p, const PreparedReport::Progress &g) { report.exportXlsx(p, g); });
    add(QStringLiteral("ODS"), QStringLiteral("Planilha OpenDocument (*.ods)"), QStringLiteral(".ods"),
        [&report](const QString &p, const PreparedReport::Progress &g) { report.exportOds(p, g); });
    add(QStringLiteral("ODT"), QStringLiteral("Texto OpenDocument (*.odt)"), QStringLiteral(".odt"),
        [&report](const QString &p, const PreparedReport::Progress &g) { report.exportOdt(p, g); });
    add(QStringLiteral("RTF"), QStringLiteral("RTF (*.rtf)"), QStringLiteral(".rtf"),
        [&report](const QString &p, const PreparedReport::Progress &g) { report.exportRtf(p, g); });
    add(QStringLiteral("XML"), QStringLiteral("XML (*.xml)"), QStringLiteral(".xml"),
        [&report](const QString &p, const PreparedReport::Progress &g) { report.exportXml(p, g); });
    add(QStringLiteral("HTML"), QStringLiteral("HTML (*.html)"), QStringLiteral(".html"),
        [&report](const QString &p, const PreparedReport::Progress &) { report.exportHtml(p); });
    add(QStringLiteral("CSV"), QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"),
        [&report](const QString &p, const PreparedReport::Progress &) { report.exportCsv(p); });
    add(QStringLiteral("Texto"), QStringLiteral("Texto (*.txt)"), QStringLiteral(".txt"),
        [&report](const QString &p, const PreparedReport::Progress &) { report.exportText(p); });
    // The entry appears only if a mailer is installed when the menu is built, but the mailer
    // called is the one in place at the click.
    if (mailerHook()) {
        QAction *mail = menu->addAction(QStringLiteral("E-mail"));
        mail->setObjectName(QStringLiteral("exportarE-mail"));
        QObject::connect(mail, &QAction::triggered, parent, [&report] { runHandler([&] { mailerHook()(report); }); });
    }
    for (const QString &format : PreparedReport::imageFormats())
        add(format.toUpper(), QStringLiteral("Imagem (*.%1)").arg(format), QStringLiteral(".") + format,
            [&report](const QString &p, const PreparedReport::Progress &g) { report.exportImages(p, 150, g); });
}

namespace {

// One page of the preview, drawn as the PDF draws it, each on its own paper
// and in its own orientation (a printer preview keeps one paper for all).
class PreviewPage : public QWidget {
public:
    // Keeps a reference to the page, which must outlive the widget. paintEvent() covers the whole
    // widget in white, so Qt is told not to clear it first.
    PreviewPage(const Page &page, int number, QWidget *parent) : QWidget(parent), m_page(page)
    {
        setObjectName(QStringLiteral("pagina%1").arg(number));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QSizeF sizeMm() const { return m_page.size; }
    // Pixels per millimetre.
    void setZoom(double zoom)
    {
        m_zoom = zoom;
        // At the starting zoom of 3 a page of 210 x 297 mm takes 630 x 891 pixels.
        setFixedSize(qRound(m_page.size.width() * zoom), qRound(m_page.size.height() * zoom));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Positions and fonts scale alike: the page is painted at the widget's
        // own resolution and the whole scaled to the zoom.
        const double native = logicalDpiX() / 25.4;
        // On a 96 dpi screen native is about 3.78 pixels per millimetre, so a zoom of 3 scales the
        // painting by about 0.79.
        painter.scale(m_zoom / native, m_zoom / native);
        detail::paintPage(painter, m_page, native, native);
    }

private:
    const Page &m_page;
    double m_zoom = 3;
};

}

void setMailer(Mailer mailer)
{
    mailerHook() = std::move(mailer);
}

void setPreview(Preview preview)
{
    previewHook() = std::move(preview);
}

// An installed hook replaces the dialog altogether. Otherwise the dialog is modal, and its actions
// can refer to the local variables and lambdas here because exec() does not return before it is
// closed.
void showPreview(const PreparedReport &report)
{
    if (previewHook()) {
        previewHook()(report);
        return;
    }
    QWidget *owner = dialogOwner();
    QDialog dialog(owner);
    dialog.setWindowTitle(report.name.isEmpty() ? QStringLiteral("Visualização") : report.name);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(&dialog);
    layout->addWidget(bar);
    auto *area = new QScrollArea(&dialog);
    area->setObjectName(QStringLiteral("paginas"));
    area->setAlignment(Qt::AlignHCenter);
    area->setBackgroundRole(QPalette::Dark);
    layout->addWidget(area, 1);
    auto *folhas = new QWidget(area);
    auto *coluna = new QVBoxLayout(folhas);
    coluna->setSpacing(12);
    coluna->setContentsMargins(12, 12, 12, 12);
    std::vector<PreviewPage *> paginas;
    // Starting at 1 keeps the zoom divisions below defined for a report without pages.
    double larguraMaior = 1, alturaMaior = 1;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        auto *pagina = new PreviewPage(report.pages[i], int(i) + 1, folhas);
        coluna->addWidget(pagina, 0, Qt::AlignHCenter);
        paginas.push_back(pagina);
        larguraMaior = std::max(larguraMaior, report.pages[i].size.width());
        alturaMaior = std::max(alturaMaior, report.pages[i].size.height());
    }
    area->setWidget(folhas);
    double zoom = 3;
    // Sets one zoom for all pages, held between 0.5 and 12 pixels per millimetre. The scroll area
    // does not resize its widget, so the sheet holder has to be fitted to the new page sizes.
    const auto aplica = [&](double z) {
        zoom = std::clamp(z, 0.5, 12.0);
        for (PreviewPage *p : paginas)
            p->setZoom(zoom);
        folhas->adjustSize();
    };
    // The zoom at which the widest page fits: a viewport of 1000 pixels and a page of 210 mm give
    // 960 / 210, about 4.6. The 40 pixels cover the two margins of 12 and some spare room.
    const auto largura = [&] { return std::max(100, area->viewport()->width() - 40) / larguraMaior; };
    const auto inteira = [&] {
        return std::min(largura(), std::max(100, area->viewport()->height() - 30) / alturaMaior);
    };
    const auto vaiPara = [&](int passo) {
        const int topo = area->verticalScrollBar()->value();
        int atual = 0;
        // The current page is the last one starting at or above the scroll position plus 13. A
        // jump stops 12 pixels above its page, so that page counts as current and the next step
        // moves on from it.
        for (size_t i = 0; i < paginas.size(); ++i)
            if (paginas[i]->y() <= topo + 13)
                atual = int(i);
        const int destino = std::clamp(atual + passo, 0, std::max(0, int(paginas.size()) - 1));
        if (!paginas.empty())
            area->verticalScrollBar()->setValue(paginas[size_t(destino)]->y() - 12);
    };
    bar->addAction(QStringLiteral("Imprimir"), &dialog, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(report.name);
        // Set before the print dialog opens, so that it starts with the report's paper and
        // orientation.
        printer.setPageLayout(report.pageLayout(0));
        QPrintDialog escolha(&printer, &dialog);
        if (escolha.exec() == QDialog::Accepted)
            runHandler([&] { report.render(printer); });
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Página anterior"), &dialog, [&] { vaiPara(-1); });
    bar->addAction(QStringLiteral("Próxima página"), &dialog, [&] { vaiPara(1); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Ajustar à largura"), &dialog, [&] { aplica(largura()); });
    bar->addAction(QStringLiteral("Página inteira"), &dialog, [&] { aplica(inteira()); });
    bar->addAction(QStringLiteral("Aumentar"), &dialog, [&] { aplica(zoom * 1.25); });
    bar->addAction(QStringLiteral("Diminuir"), &dialog, [&] { aplica(zoom / 1.25); });
    bar->addSeparator();
    auto *button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("exportar"));
    button->setText(QStringLiteral("Exportar"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    addExportMenu(menu, &dialog, report);
    button->setMenu(menu);
    bar->addWidget(button);
    // Large, at the pages' width.
    openLarge(dialog, owner);
    // The dialog is not shown yet; activating the layout gives the scroll area its size now, which
    // the fit to the width reads in the next line.
    dialog.layout()->activate();
    aplica(largura());
    dialog.exec();
}

}

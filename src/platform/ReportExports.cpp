// The report's office, markup and image outputs, each over the filled pages.
// Every file is written whole or not at all (writeWholeFile); what a library
// writes by file name goes to a temporary file first.
#include "Report.h"

#include "AnsiText.h"
#include "Errors.h"
#include "ReportParts.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamWriter>
#include <cmath>
#include <xlsxwriter.h>
#include <zip.h>

namespace platform::report {

// Tests the folder and not the file, so a path whose file does not exist yet passes. The exporters
// call it ahead of the costly page work, and a missing folder is then reported by name instead of
// as a bare open failure.
void detail::checkFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: a pasta %2 não existe.")
                            .arg(path, info.absolutePath()));
}

namespace {

using detail::checkFolder;
using detail::textRows;
using Part = std::function<void(const char *, qsizetype)>;

// Builds the error and leaves the throw to the caller. An empty reason gives the short sentence
// without a colon, used where the library's open call yields no text.
FileError cannotWrite(const QString &path, const QString &reason = {})
{
    return FileError(reason.isEmpty() ? QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path)
                                      : QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
}

// Copies a finished temporary file (read by name: a library may have
// replaced it) over path, whole or not at all.
void replaceFrom(const QString &path, const QString &temporary)
{
    QFile file(temporary);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotWrite(path, file.errorString());
    // The copy goes through 64 KiB chunks (1 << 16), so memory use does not grow with the file.
    // read() returns an empty array both at the end and on failure; the error() test after the
    // loop tells them apart, and without it a half-read temporary would pass as complete.
    writeWholeFile(path, [&](const Part &part) {
        QByteArray chunk;
        while (!(chunk = file.read(1 << 16)).isEmpty())
            part(chunk.constData(), chunk.size());
        if (file.error() != QFileDevice::NoError)
            throw cannotWrite(path, file.errorString());
    });
}

// A library writes the file by name into a temporary file; it then replaces path.
void writeByName(const QString &path, const std::function<void(const QByteArray &name)> &write)
{
    checkFolder(path);
    QTemporaryFile temporary;
    if (!temporary.open())
        throw cannotWrite(path, temporary.errorString());
    // Closing gives up the handle so that the library can open the name itself, but the file stays
    // on disk until temporary is destroyed at the end of this function. That is after replaceFrom
    // has read it, and it also holds when write throws.
    temporary.close();
    write(QFile::encodeName(temporary.fileName()));
    replaceFrom(path, temporary.fileName());
}

// An empty Progress is allowed: calling an empty std::function would throw std::bad_function_call.
// done counts finished pages, so the last call has done equal to total, and a report without pages
// makes no call.
void tell(const PreparedReport::Progress &progress, int done, int total)
{
    if (progress)
        progress(done, total);
}

// --- Typed cells ----------------------------------------------------------------

struct Cell {
    // Tells which of amount and date holds a value; for Text neither does.
    enum Kind { Text, Amount, Date } kind = Text;
    // Kept as printed for each kind: odsCell shows it beside the typed value.
    QString text;
    double amount = 0;
    QDate date;
};

// Amounts and dates in the Brazilian forms the report prints; codes, numbers
// without cents and any other text stay text.
Cell typedCell(const QString &text)
{
    // The thousands dots are required: 1.234,56 and -12,30 match, while 1234,56 and 1.234 do not
    // and remain text.
    static const QRegularExpression amount(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    static const QRegularExpression date(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    Cell cell;
    cell.text = text;
    if (amount.match(text).hasMatch()) {
        cell.kind = Cell::Amount;
        // The dots go first and then the comma becomes the decimal point: 1.234,56 turns into
        // 1234,56 and then 1234.56. Swapping the steps would remove the new decimal point too and
        // give 123456. Working on a copy leaves cell.text as printed.
        cell.amount = QString(text).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    } else if (date.match(text).hasMatch()) {
        // The pattern checks digits only, so the calendar decides: 31/02/2024 matches but gives an
        // invalid QDate, and the cell stays Text.
        const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) {
            cell.kind = Cell::Date;
            cell.date = d;
        }
    }
    return cell;
}

// Every band instance's cells in order, page by page.
void forEachRow(const PreparedReport &report, const PreparedReport::Progress &progress,
                const std::function<void(const std::vector<Cell> &)> &row)
{
    const int total = int(report.pages.size());
    for (int p = 0; p < total; ++p) {
        // Each row gets a fresh vector passed by reference, so a callback that keeps cells past
        // its return must copy them. A cell's place in the vector becomes its column; nothing here
        // aligns it with the cells of other rows.
        for (const auto &items : textRows(report.pages[size_t(p)])) {
            std::vector<Cell> cells;
            cells.reserve(items.size());
            for (const PlacedItem *item : items)
                cells.push_back(typedCell(item->text));
            row(cells);
        }
        tell(progress, p + 1, total);
    }
}

// Fits a report name to Excel's rules for sheet names: at most 31 characters and none of [ ] : * ?
// / \. For example "Vendas: 01/2024" becomes "Vendas_ 01_2024". The empty test comes last, since a
// name of blanks is empty only after trimming. The ODS table takes the same name.
QString sheetName(const QString &name)
{
    QString s = name.trimmed();
    s.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral("_"));
    s = s.left(31);
    return s.isEmpty() ? QStringLiteral("Relatorio") : s;
}

// Format codes in an xlsx file use the US notation whatever the reader's language: the comma marks
// grouping and the point the decimals. Excel shows them with its own locale's separators.
constexpr const char *MoneyFormat = "#,##0.00";
constexpr const char *DateFormat = "dd/mm/yyyy";

// --- OpenDocument spreadsheet -----------------------------------------------------

QByteArray xmlText(const QString &text)
{
    // Escapes the angle brackets, the ampersand and the double quote, so the result serves both as
    // element text and inside a double-quoted attribute, as the table name in exportOds needs.
    return text.toHtmlEscaped().toUtf8();
}

// The typed value goes into the attribute in a locale-free form and the printed text into the
// paragraph: 1.234,50 gives the office:value 1234.50 and keeps 1.234,50 as its text. Spreadsheets
// calculate with the attribute. The style names valor and data must match those exportOds
// declares.
QByteArray odsCell(const Cell &cell)
{
    switch (cell.kind) {
    case Cell::Amount:
        return "<table:table-cell table:style-name=\"valor\" office:value-type=\"float\" office:value=\""
               + QByteArray::number(cell.amount, 'f', 2) + "\"><text:p>" + xmlText(cell.text)
               + "</text:p></table:table-cell>";
    case Cell::Date:
        return "<table:table-cell table:style-name=\"data\" office:value-type=\"date\" office:date-value=\""
               + cell.date.toString(Qt::ISODate).toUtf8() + "\"><text:p>" + xmlText(cell.text)
               + "</text:p></table:table-cell>";
    case Cell::Text:
        break;
    }
    return "<table:table-cell office:value-type=\"string\"><text:p>" + xmlText(cell.text) + "</text:p></table:table-cell>";
}

// Goes inside the root element's start tag, hence the leading space of each piece and the version
// attribute at the end. The prefixes are the ones odsCell and exportOds write.
const char *const OdsNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " office:version=\"1.2\"";

// Takes the source over: the archive owns it once zip_file_add succeeds, while on failure it is
// still ours and is freed here. A null source is accepted, so that its creation can be nested in
// the call. The archive is left open on a throw; exportOds discards it.
void zipAdd(zip_t *zip, const char *name, zip_source_t *source, bool stored, const QString &path)
{
    if (!source)
        throw cannotWrite(path, QString::fromUtf8(zip_strerror(zip)));
    const zip_int64_t index = zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw cannotWrite(path, QString::fromUtf8(zip_strerror(zip)));
    }
    if (stored)
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
}

// libxlsxwriter writes every number with 16 significant digits, so that
// 921027.56 reads back as 921027.5600000001. Each value of the sheet becomes
// the shortest text that reads back as the same double: the amount as typed.
QByteArray shortestNumbers(const QByteArray &xml)
{
    // Walks the XML from one v element to the next. Everything up to and including the opening tag
    // is copied, the number is replaced, and from stops at the closing tag, which goes out with
    // the next piece or the tail. An element without an end stops the loop and the rest is copied
    // unchanged.
    QByteArray out;
    out.reserve(xml.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = xml.indexOf("<v>", from);
        const qsizetype close = open < 0 ? -1 : xml.indexOf("</v>", open);
        if (close < 0)
            break;
        out += xml.mid(from, open + 3 - from);
        const QByteArray number = xml.mid(open + 3, close - open - 3);
        bool ok = false;
        const double value = number.toDouble(&ok);
        // Content that does not parse as a number passes through untouched.
        out += ok ? QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1() : number;
        from = close;
    }
    out += xml.mid(from);
    return out;
}

// Works on the finished xlsx, so exportXlsx calls it after workbook_close. The single worksheet is
// read whole, its numbers are shortened and the archive is written again. Unlike the export
// itself, this holds the sheet's full XML in memory, in both the old and the new text.
void rewriteSheetNumbers(const QByteArray &file, const QString &path)
{
    int error = 0;
    zip_t *zip = zip_open(file.constData(), 0, &error);
    if (!zip)
        throw cannotWrite(path);
    // The message is copied before zip_discard, which frees the archive and its error text. The
    // lambda returns the error for the caller to throw, and zip must not be used after it.
    const auto fail = [&] {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return cannotWrite(path, why);
    };
    const char *const sheet = "xl/worksheets/sheet1.xml";
    const zip_int64_t index = zip_name_locate(zip, sheet, 0);
    zip_stat_t info;
    if (index < 0 || zip_stat_index(zip, zip_uint64_t(index), 0, &info) != 0)
        throw fail();
    QByteArray xml(qsizetype(info.size), Qt::Uninitialized);
    zip_file_t *entry = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!entry)
        throw fail();
    const zip_int64_t read = zip_fread(entry, xml.data(), info.size);
    zip_fclose(entry);
    // The array was created without being filled, so a short read would leave uninitialized bytes
    // at its end.
    if (read != zip_int64_t(info.size))
        throw fail();
    const QByteArray rewritten = shortestNumbers(xml);
    // The buffer lives until zip_close has written it.
    zip_source_t *source = zip_source_buffer(zip, rewritten.constData(), zip_uint64_t(rewritten.size()), 0);
    // After a successful replace the archive owns the source; when the call fails, the source must
    // be freed here before the archive is discarded.
    if (!source || zip_file_replace(zip, zip_uint64_t(index), source, ZIP_FL_ENC_UTF_8) != 0) {
        if (source)
            zip_source_free(source);
        throw fail();
    }
    // The changes are written only by this call. On failure zip_close leaves the archive open, so
    // fail can still read its error and discard it.
    if (zip_close(zip) != 0)
        throw fail();
}

// --- RTF ------------------------------------------------------------------------

QByteArray rtfText(const QString &text)
{
    QByteArray out;
    // Works per UTF-16 unit. Backslash and braces are RTF syntax and need a backslash before them;
    // control characters other than the newline, tab included, become a space.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            out += ' ';
        } else {
            const QByteArray ansi = toAnsi(QString(c));
            if (ansi.size() == 1 && uchar(ansi[0]) >= 0x80)   // else not in the code page
                out += "\\'" + QByteArray::number(uchar(ansi[0]), 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(qint16(u)) + "?";
        }
    }
    return out;
}

}

void PreparedReport::exportXlsx(const QString &path, const Progress &progress) const
{
    writeByName(path, [&](const QByteArray &file) {
        lxw_workbook_options options{};
        // In this mode libxlsxwriter keeps only the current row in memory, so rows must be written
        // in increasing order. Strings go into the sheet itself, which also keeps shared string
        // indexes out of the v elements that shortestNumbers rewrites.
        options.constant_memory = LXW_TRUE;
        lxw_workbook *book = workbook_new_opt(file.constData(), &options);
        if (!book)
            throw cannotWrite(path);
        lxw_worksheet *sheet = workbook_add_worksheet(book, sheetName(name).toUtf8().constData());
        lxw_format *money = workbook_add_format(book);
        format_set_num_format(money, MoneyFormat);
        lxw_format *date = workbook_add_format(book);
        format_set_num_format(date, DateFormat);
        lxw_row_t line = 0;
        lxw_error failure = LXW_NO_ERROR;
        forEachRow(*this, progress, [&](const std::vector<Cell> &cells) {
            // The first failure is remembered instead of thrown, because workbook_close must still
            // run to free the book. Later rows then write nothing, though the walk and its
            // progress calls go on to the end.
            for (size_t c = 0; c < cells.size() && failure == LXW_NO_ERROR; ++c) {
                const Cell &cell = cells[c];
                const auto column = lxw_col_t(c);
                if (cell.kind == Cell::Amount) {
                    failure = worksheet_write_number(sheet, line, column, cell.amount, money);
                } else if (cell.kind == Cell::Date) {
                    lxw_datetime when{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                    failure = worksheet_write_datetime(sheet, line, column, &when, date);
                } else {
                    failure = worksheet_write_string(sheet, line, column, cell.text.toUtf8().constData(), nullptr);
                }
            }
            // Advances for a row without cells as well, which leaves a blank line in the sheet.
            ++line;
        });
        // Also frees the book with its sheet and formats, so none of them may be used after this
        // line. A failed cell is reported ahead of a failed close, being the earlier of the two.
        const lxw_error closed = workbook_close(book);
        if (failure != LXW_NO_ERROR)
            throw cannotWrite(path, QString::fromUtf8(lxw_strerror(failure)));
        if (closed != LXW_NO_ERROR)
            throw cannotWrite(path, QString::fromUtf8(lxw_strerror(closed)));
        rewriteSheetNumbers(file, path);
    });
}

void PreparedReport::exportOds(const QString &path, const Progress &progress) const
{
    writeByName(path, [&](const QByteArray &file) {
        // content.xml grows in a temporary file of its own, not in memory.
        QTemporaryFile content;
        if (!content.open())
            throw cannotWrite(path, content.errorString());
        content.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content") + OdsNamespaces
                      + "><office:automatic-styles>"
                        "<number:number-style style:name=\"N1\"><number:number number:decimal-places=\"2\" "
                        "number:min-integer-digits=\"1\" number:grouping=\"true\"/></number:number-style>"
                        "<number:date-style style:name=\"N2\"><number:day number:style=\"long\"/><number:text>/</number:text>"
                        "<number:month number:style=\"long\"/><number:text>/</number:text>"
                        "<number:year number:style=\"long\"/></number:date-style>"
                        "<style:style style:name=\"valor\" style:family=\"table-cell\" style:data-style-name=\"N1\"/>"
                        "<style:style style:name=\"data\" style:family=\"table-cell\" style:data-style-name=\"N2\"/>"
                        "</office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\""
                      + xmlText(sheetName(name)) + "\">\n");
        forEachRow(*this, progress, [&](const std::vector<Cell> &cells) {
            QByteArray row = "<table:table-row>";
            for (const Cell &cell : cells)
                row += odsCell(cell);
            // A table row in OpenDocument needs at least one cell.
            if (cells.empty())
                row += "<table:table-cell/>";
            row += "</table:table-row>\n";
            content.write(row);
        });
        content.write("</table:table></office:spreadsheet></office:body></office:document-content>\n");
        if (!content.flush() || content.error() != QFileDevice::NoError)
            throw cannotWrite(path, content.errorString());
        // libzip opens this file by name and reads it as late as zip_close, so the bytes must be
        // on disk by now and content must outlive the archive.
        content.close();

        int error = 0;
        // The temporary already exists as an empty file; ZIP_TRUNCATE makes libzip ignore what it
        // holds.
        zip_t *zip = zip_open(file.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!zip)
            throw cannotWrite(path);
        static const char mimetype[] = "application/vnd.oasis.opendocument.spreadsheet";
        static const char manifest[] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
            "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
            "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
            "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
            "</manifest:manifest>\n";
        try {
            // OpenDocument wants mimetype as the first entry and uncompressed, so that the type
            // can be read at a fixed place in the file. sizeof minus 1 leaves out the terminating
            // zero. The free flag 0 means libzip borrows the bytes until zip_close, which the
            // static arrays outlive.
            zipAdd(zip, "mimetype", zip_source_buffer(zip, mimetype, sizeof mimetype - 1, 0), true, path);
            zipAdd(zip, "META-INF/manifest.xml", zip_source_buffer(zip, manifest, sizeof manifest - 1, 0), false, path);
            const QByteArray contentName = QFile::encodeName(content.fileName());
            zipAdd(zip, "content.xml", zip_source_file(zip, contentName.constData(), 0, -1), false, path);
        } catch (...) {
            // zipAdd throws with the archive still open; discarding it releases the sources and
            // writes nothing.
            zip_discard(zip);
            throw;
        }
        if (zip_close(zip) != 0) {
            const QString reason = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            throw cannotWrite(path, reason);
        }
    });
}

void PreparedReport::exportOdt(const QString &path, const Progress &progress) const
{
    checkFolder(path);
    // Unlike the spreadsheets, the whole document is built in memory before a byte is written.
    QTextDocument document;
    QTextCursor cursor(&document);
    const int total = int(pages.size());
    bool first = true;
    for (int p = 0; p < total; ++p) {
        bool firstOfPage = true;
        for (const QString &line : pages[size_t(p)].lines()) {
            QTextBlockFormat block;
            // The break belongs to the paragraph of the page's first line, so a page without lines
            // adds neither a paragraph nor a break.
            if (firstOfPage && p > 0)
                block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // A new QTextDocument already holds one empty block. The first line takes it over;
            // insertBlock would leave a blank paragraph at the top. This flag is separate from
            // firstOfPage because the first page may have no lines.
            if (first)
                cursor.setBlockFormat(block);
            else
                cursor.insertBlock(block);
            cursor.insertText(line);
            first = false;
            firstOfPage = false;
        }
        tell(progress, p + 1, total);
    }
    QTemporaryFile temporary;
    if (!temporary.open())
        throw cannotWrite(path, temporary.errorString());
    QTextDocumentWriter writer(&temporary, "odf");
    // The writer does not tell of a short write: the file does.
    if (!writer.write(&document) || !temporary.flush() || temporary.error() != QFileDevice::NoError)
        throw cannotWrite(path, temporary.errorString());
    temporary.close();
    replaceFrom(path, temporary.fileName());
}

void PreparedReport::exportRtf(const QString &path, const Progress &progress) const
{
    checkFolder(path);
    writeWholeFile(path, [&](const Part &part) {
        const auto put = [&](const QByteArray &bytes) { part(bytes.constData(), bytes.size()); };
        // Declares code page 1252 for the hexadecimal escapes of rtfText. \fs counts half points,
        // so 18 is 9 pt. The group opened here is closed by the last put.
        put("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\f0\\fs18\r\n");
        const int total = int(pages.size());
        for (int p = 0; p < total; ++p) {
            // Written between pages only, so the document neither starts nor ends with a page
            // break.
            if (p > 0)
                put("\\page\r\n");
            QByteArray page;
            for (const auto &row : textRows(pages[size_t(p)])) {
                QByteArray line;
                for (const PlacedItem *item : row) {
                    if (!line.isEmpty())
                        line += "\\tab ";
                    line += rtfText(item->text);
                }
                page += line + "\\par\r\n";
            }
            put(page);
            tell(progress, p + 1, total);
        }
        put("}\r\n");
    });
}

void PreparedReport::exportXml(const QString &path, const Progress &progress) const
{
    checkFolder(path);
    writeWholeFile(path, [&](const Part &part) {
        // Each page is composed in a buffer and handed over before the next.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter xml(&buffer);
        xml.setAutoFormatting(true);
        // Hands over the bytes and rewinds. Clearing the array alone would leave the buffer's
        // position at the old end, and the next page would be written after a gap.
        const auto flush = [&] {
            part(buffer.data().constData(), buffer.data().size());
            buffer.buffer().clear();
            buffer.seek(0);
        };
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("relatorio"));
        xml.writeAttribute(QStringLiteral("nome"), name);
        const int total = int(pages.size());
        for (int p = 0; p < total; ++p) {
            xml.writeStartElement(QStringLiteral("pagina"));
            xml.writeAttribute(QStringLiteral("numero"), QString::number(p + 1));
            for (const auto &row : textRows(pages[size_t(p)])) {
                xml.writeStartElement(QStringLiteral("linha"));
                for (const PlacedItem *item : row)
                    xml.writeTextElement(QStringLiteral("campo"), item->text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
            flush();
            tell(progress, p + 1, total);
        }
        xml.writeEndElement();
        xml.writeEndDocument();
        // Carries the root's end tag. For a report without pages it is the only hand-over and
        // gives an empty root element.
        flush();
    });
}

// Keeps the order of this list, not Qt's. Which entries appear depends on the image plugins Qt
// finds at run time, and exportImages accepts no format outside the result.
QStringList PreparedReport::imageFormats()
{
    QStringList formats;
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const char *f : {"png", "jpg", "bmp", "tiff", "gif"})
        if (writable.contains(QByteArray(f)))
            formats << QString::fromLatin1(f);
    return formats;
}

QStringList PreparedReport::exportImages(const QString &path, int dpi, const Progress &progress) const
{
    const QFileInfo info(path);
    QString suffix = info.suffix().toLower();
    // The format name is normalized while the file keeps its suffix as given: rel.JPEG is encoded
    // as jpg under its own name.
    const QByteArray format = (suffix == QLatin1String("jpeg") ? QStringLiteral("jpg")
                               : suffix == QLatin1String("tif") ? QStringLiteral("tiff") : suffix).toLatin1();
    if (!imageFormats().contains(QString::fromLatin1(format)))
        throw FileError(QStringLiteral("O formato de imagem \"%1\" não pode ser gravado.").arg(info.suffix()));
    checkFolder(path);
    QStringList written;
    const int total = int(pages.size());
    // The digits of the page count set the zero padding, which keeps the names in page order: with
    // 12 pages, page 3 of rel.png goes to rel_03.png. A single page goes to path itself.
    const int width = int(QString::number(total).size());
    for (int p = 0; p < total; ++p) {
        const Page &page = pages[size_t(p)];
        const QString file = total == 1 ? path
                             : info.dir().filePath(QStringLiteral("%1_%2.%3").arg(info.completeBaseName())
                                                       .arg(p + 1, width, 10, QLatin1Char('0')).arg(info.suffix()));
        // Pixels per millimetre: 300 dpi gives 11.811, so an A4 page of 210 x 297 mm becomes 2480
        // x 3508 pixels. The image's stored resolution is per metre, 11811 in this case.
        const double perMm = dpi / 25.4;
        QImage image(int(std::lround(page.size.width() * perMm)), int(std::lround(page.size.height() * perMm)),
                     QImage::Format_RGB32);
        image.setDotsPerMeterX(int(std::lround(perMm * 1000)));
        image.setDotsPerMeterY(int(std::lround(perMm * 1000)));
        // A new QImage holds uninitialized pixels, so the paper colour has to be laid down first.
        image.fill(Qt::white);
        {
            // Fonts are sized in points: the painter works at the image's resolution.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            detail::paintPage(painter, page, perMm, perMm);
        }
        // The painter ended with the block above, as it must before the image is encoded. Encoding
        // in memory reports an encoder's failure before the file is touched. Files of earlier
        // pages stay on disk when a later page fails.
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        QImageWriter writer(&bytes, format);
        if (!writer.write(image))
            throw cannotWrite(file, writer.errorString());
        writeWholeFile(file, bytes.data());
        written << file;
        tell(progress, p + 1, total);
    }
    return written;
}

}

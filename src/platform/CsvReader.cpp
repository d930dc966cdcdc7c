/*
 * Loads a delimited text file whole, turns its non-blank lines into numbered records, and converts
 * and checks their fields on request. read() and readLines() share load(), which scans the raw
 * bytes, decodes and splits them, and stores one text fault instead of throwing it. That fault
 * surfaces only through checkText(), so an importer runs check(), and checkEnded() for a cut file,
 * before it relies on value(). Record indexes start at 0, while field positions and line numbers
 * start at 1.
 */
#include "CsvReader.h"

#include "AnsiText.h"
#include "Currency.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace platform {

namespace {

// Line and field (1-based) of a byte of the file.
std::pair<int, int> placeOf(const QByteArray &bytes, qsizetype pos, char separator)
{
    int line = 1, field = 1;
    bool quoted = false;
    for (qsizetype i = 0; i < pos; ++i) {
        const char c = bytes.at(i);
        if (c == '\n') {
            ++line;
            field = 1;
            quoted = false;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            ++field;
        }
    }
    return {line, field};
}

// Text of two bytes a character: NUL bytes on one side of most of the pairs.
bool looksUtf16(const QByteArray &bytes)
{
    // Looks at 256 pairs at most. The byte order decides which half holds the NULs, so the larger
    // count is used; three pairs in four suffice because characters above U+00FF have no NUL half.
    const qsizetype n = std::min<qsizetype>(bytes.size(), 512) / 2;
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < n; ++i) {
        even += bytes.at(2 * i) == 0;
        odd += bytes.at(2 * i + 1) == 0;
    }
    return n > 0 && std::max(even, odd) * 4 >= n * 3;
}

bool validUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

}

// A one-pass state machine. From "a""b",c it makes a"b and c: the first quote opens, the doubled
// one adds a single quote, the next closes and the comma ends the field. A fault does not stop the
// split, so "ab"c still gives abc.
QStringList CsvFile::splitLine(const QString &line, QChar separator, LineFault *fault)
{
    QStringList fields;
    QString current;
    bool quoted = false;      // inside quotes
    bool wasQuoted = false;   // the field opened with a quote
    bool closed = false;      // its closing quote was read
    // Keeps the first fault only, so the caller must pass a LineFault whose field is still 0. The
    // field being read is not yet in fields, hence the plus one.
    const auto faultAt = [&](const QString &why) {
        if (fault && fault->field == 0)
            *fault = LineFault{int(fields.size()) + 1, why};
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = false;
                    closed = true;
                }
            } else {
                current += c;
            }
        } else if (c == separator) {
            fields << current;
            current.clear();
            wasQuoted = false;
            closed = false;
        } else if (c == u'"' && current.isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else {
            // Only the separator may follow a closing quote, and a field
            // that did not open with a quote holds none.
            if (closed)
                faultAt(QStringLiteral("texto depois das aspas que fecham o campo"));
            else if (c == u'"')
                faultAt(QStringLiteral("aspas dentro de um campo sem aspas"));
            current += c;
        }
    }
    if (quoted)
        faultAt(QStringLiteral("aspas não fechadas (a linha termina dentro de um texto)"));
    // No separator follows the last field, so it is added here. An empty line gives one empty
    // field, and a trailing separator gives an empty last one.
    fields << current;
    return fields;
}

CsvFile CsvFile::read(const QString &path, bool missingIsEmpty, QChar separator)
{
    return load(path, missingIsEmpty, separator);
}

CsvFile CsvFile::readLines(const QString &path, bool missingIsEmpty)
{
    return load(path, missingIsEmpty, std::nullopt);
}

CsvFile CsvFile::load(const QString &path, bool missingIsEmpty, std::optional<QChar> separator)
{
    CsvFile file;
    file.m_path = path;
    // A directory counts as missing too. m_exists stays false on the empty result, which sets it
    // apart from a file that is there without records.
    if (!QFileInfo(path).isFile()) {
        if (missingIsEmpty)
            return file;
        throw FileError(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, f.errorString()));
    file.m_exists = true;
    const QByteArray bytes = f.readAll();
    // Overwrites an earlier fault, so the scan below stops after its first call. Without a
    // separator only the line found by placeOf() is used.
    const auto fault = [&](qsizetype pos, const QString &why) {
        const auto [line, field] = placeOf(bytes, pos, separator.value_or(u',').toLatin1());
        // A line not split is its one field.
        file.m_textFault = TextFault{line, separator ? field : 1, why};
    };
    const QString notAnsi = QStringLiteral("; o arquivo deve estar em windows-1252");
    // Byte order marks are tested before the scan because their bytes are defined characters in
    // windows-1252 and would not be refused one by one.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        fault(0, QStringLiteral("texto UTF-16") + notAnsi);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        fault(0, QStringLiteral("texto UTF-8") + notAnsi);
    } else {
        qsizetype firstHigh = -1;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes.at(i));
            if (b == 0) {
                fault(i, looksUtf16(bytes) ? QStringLiteral("texto UTF-16") + notAnsi
                                           : QStringLiteral("caractere nulo (byte 0x00)"));
                break;
            }
            // A carriage return only ends a line before its line feed.
            const bool loneReturn = b == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n');
            const bool control = (b < 0x20 && b != '\r' && b != '\n') || b == 0x7F || loneReturn;
            const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            if (control || undefined) {
                fault(i, QStringLiteral("caractere inválido (byte 0x%1)")
                             .arg(QString::number(b, 16).toUpper().rightJustified(2, u'0')));
                break;
            }
            // A letter of the Latin-1 range written in UTF-8 ("Ã‡", "Âº"): no
            // windows-1252 text puts a symbol right after "Â" or "Ã", so one
            // such line in a windows-1252 file is found too.
            if ((b == 0xC2 || b == 0xC3) && i + 1 < bytes.size() &&
                (static_cast<unsigned char>(bytes.at(i + 1)) & 0xC0) == 0x80) {
                // The fault is raised at the lead byte: "Á" in UTF-8 is C3 81, and stopping at C3
                // reports the encoding before 81 is reported as undefined.
                fault(i, QStringLiteral("texto UTF-8") + notAnsi);
                break;
            }
            // Marks where a verdict on the whole file will be placed. That later test catches
            // sequences with other lead bytes, such as E2 82 AC for the euro sign, each byte of
            // which windows-1252 defines.
            if (b >= 0x80 && firstHigh < 0)
                firstHigh = i;
        }
        // windows-1252 text almost never reads as valid multi-byte UTF-8.
        if (!file.m_textFault && firstHigh >= 0 && validUtf8(bytes))
            fault(firstHigh, QStringLiteral("texto UTF-8") + notAnsi);
    }
    QString content = fromAnsi(bytes);
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = content.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        // Blank lines (the end of the last line among them) hold no record.
        if (text.trimmed().isEmpty())
            continue;
        if (!separator) {
            file.m_records.push_back({i + 1, QStringList{text}, text});
            continue;
        }
        // Must be fresh for each line, since splitLine() writes only into an unused one. A fault
        // from the byte scan wins over a quote fault, even one on an earlier line.
        LineFault quotes;
        file.m_records.push_back({i + 1, splitLine(text, *separator, &quotes), text});
        if (quotes.field > 0 && !file.m_textFault)
            file.m_textFault = TextFault{i + 1, quotes.field, quotes.why};
    }
    // Only a line end after the last record tells it was written whole.
    file.m_ended = file.m_records.empty() || file.m_records.back().line < int(lines.size());
    return file;
}

QString CsvFile::fileName() const
{
    return QFileInfo(m_path).fileName();
}

QString CsvFile::text(int index, int position) const
{
    const QStringList &fields = record(index).fields;
    return position >= 1 && position <= fields.size() ? fields.at(position - 1) : QString();
}

CsvFieldError CsvFile::fieldError(int index, int position, const QString &fieldName, const QString &why) const
{
    // The error is returned, not thrown, so callers write the throw. name and why are filled in by
    // one arg() call, which keeps a "%5" inside name from being replaced.
    const QString name = fieldName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(fieldName);
    return CsvFieldError(QStringLiteral("Arquivo %1, linha %2, campo %3%4: %5")
                             .arg(fileName())
                             .arg(record(index).line)
                             .arg(position)
                             .arg(name, why));
}

void CsvFile::checkFieldCount(int index, int count, const std::function<QString(int)> &names) const
{
    const int held = int(record(index).fields.size());
    if (held == count)
        return;
    // Points at the first wrong position. With 5 fields expected, a record of 3 is reported at
    // field 4 by name, and one of 7 at field 6 without a name, since names covers declared
    // positions only.
    const int position = held < count ? held + 1 : count + 1;
    const QString name = names && position <= count ? names(position) : QString();
    throw fieldError(index, position, name,
                     held < count ? QStringLiteral("campo ausente (a linha tem %1 campos; o registro tem %2)").arg(held).arg(count)
                                  : QStringLiteral("campo a mais (a linha tem %1 campos; o registro tem %2)").arg(held).arg(count));
}

void CsvFile::checkText() const
{
    if (!m_textFault)
        return;
    throw CsvFieldError(QStringLiteral("Arquivo %1, linha %2, campo %3: %4")
                            .arg(fileName())
                            .arg(m_textFault->line)
                            .arg(m_textFault->field)
                            .arg(m_textFault->why));
}

void CsvFile::checkRecord(int index, const CsvLayout &layout) const
{
    // The count goes first so that each declared position exists; value() would read an absent
    // field as empty and let it pass. Its result is dropped, as only its exceptions matter here.
    checkFields(index, layout);
    for (int p = 1; p <= int(layout.columns.size()); ++p)
        value(index, p, layout.columns[std::size_t(p - 1)].field, layout.columns[std::size_t(p - 1)].name);
}

void CsvFile::checkEnded() const
{
    if (m_ended)
        return;
    const Record &last = m_records.back();
    throw CsvFieldError(QStringLiteral("Arquivo %1, linha %2, campo %3: linha cortada (o arquivo termina sem o fim "
                                       "da última linha)")
                            .arg(fileName())
                            .arg(last.line)
                            .arg(last.fields.size()));
}

void CsvFile::checkFields(int index, const CsvLayout &layout) const
{
    const int count = int(layout.columns.size());
    const QStringList &fields = record(index).fields;
    const int held = int(fields.size());
    const auto name = [&](int position) { return layout.columns[std::size_t(position - 1)].name; };
    // Runs before the plain count check so that the message names the real cause. With three
    // columns, the second a Decimal, A,12,50,X has four fields; the error quotes "12,50" at field
    // 2 instead of reporting an extra field 4.
    if (held > count + layout.unread) {
        // An amount written with a decimal comma splits into two fields.
        const auto digits = [](const QString &t, int most) {
            const QString d = t.startsWith(u'-') ? t.mid(1) : t;
            return !d.isEmpty() && d.size() <= most && std::all_of(d.begin(), d.end(), [](QChar c) { return c.isDigit(); });
        };
        for (int p = 1; p <= count && p < held; ++p)
            if (layout.columns[std::size_t(p - 1)].field.type == CsvType::Decimal && digits(fields.at(p - 1), 18)
                && digits(fields.at(p), 2) && !fields.at(p).startsWith(u'-'))
                throw fieldError(index, p, name(p),
                                 QStringLiteral("\"%1,%2\" não é um valor (o separador decimal é o ponto)")
                                     .arg(fields.at(p - 1), fields.at(p)));
    }
    if (held < count || held > count + layout.unread)
        checkFieldCount(index, count, name);
    // With two columns and one unread field, a,b, passes and a,b,x fails at field 3. Nothing is
    // trimmed, so a lone blank counts as content.
    if (layout.unreadEmpty)
        for (int p = count + 1; p <= held; ++p)
            if (!fields.at(p - 1).isEmpty())
                throw fieldError(index, p, QString(),
                                 QStringLiteral("campo a mais (a linha tem %1 campos; o registro tem %2)").arg(held).arg(count));
}

void CsvFile::check(const CsvLayout &layout, const std::function<bool(const CsvFile &, int)> &taken) const
{
    // The text comes first, since wrongly encoded text could otherwise show up as misleading field
    // errors. A cut last line is not tested here; checkEnded() does that.
    checkText();
    for (int i = 0; i < size(); ++i) {
        if (!taken || taken(*this, i))
            checkRecord(i, layout);
        else
            checkFields(i, layout);
    }
}

QVariant CsvFile::value(int index, int position, const CsvField &field, const QString &fieldName) const
{
    const QString raw = text(index, position);
    const auto fail = [&](const QString &why) { return fieldError(index, position, fieldName, why); };
    // A message quotes at most the first hundred characters of a field.
    const auto quoted = [](const QString &s) { return s.size() <= 100 ? s : s.left(100) + QStringLiteral("..."); };
    // Text keeps its blanks and they count against the width. The other types are trimmed before
    // they are measured, and blanks alone give null.
    if (field.type == CsvType::Text) {
        if (field.width > 0 && raw.size() > field.width)
            throw fail(QStringLiteral("\"%1\" excede %2 caracteres").arg(quoted(raw)).arg(field.width));
        return raw;
    }
    const QString number = raw.trimmed();
    if (number.isEmpty())
        return QVariant();
    if (field.width > 0 && number.size() > field.width)
        throw fail(QStringLiteral("\"%1\" excede %2 caracteres").arg(quoted(number)).arg(field.width));
    if (field.type == CsvType::Integer || field.type == CsvType::DayOrMonth) {
        bool ok = false;
        const qint64 v = number.toLongLong(&ok);
        if (!ok)
            throw fail(QStringLiteral("\"%1\" não é um número inteiro").arg(quoted(number)));
        // Only an unsigned number is taken for a date, so -1234567, eight characters long, stays a
        // plain integer. 20240229 splits into 2024, 2 and 29 and passes; 20240230 is refused.
        if (field.type == CsvType::DayOrMonth && number.at(0).isDigit()) {
            if (number.size() == 8 && !QDate(int(v / 10000), int(v / 100 % 100), int(v % 100)).isValid())
                throw fail(QStringLiteral("\"%1\" não é uma data AAAAMMDD").arg(number));
            if (number.size() == 6 && (v % 100 < 1 || v % 100 > 12))
                throw fail(QStringLiteral("\"%1\" não é um mês AAAAMM").arg(number));
        }
        return v;
    }
    if (field.type == CsvType::Date || field.type == CsvType::Month) {
        const bool day = field.type == CsvType::Date;
        bool ok = false;
        const qint64 v = number.toLongLong(&ok);
        if (ok && v == 0)
            return v;
        const int digits = day ? 8 : 6;
        // The first character must be a digit, because a sign would otherwise fill one of the
        // eight or six places, as in +2024011.
        bool valid = ok && number.size() == digits && number.at(0).isDigit();
        if (valid) {
            const int year = int(v / (day ? 10000 : 100));
            const int month = int(day ? v / 100 % 100 : v % 100);
            valid = day ? QDate(year, month, int(v % 100)).isValid() : month >= 1 && month <= 12;
        }
        if (!valid)
            throw fail(QStringLiteral("\"%1\" não é %2").arg(quoted(number), day ? QStringLiteral("uma data AAAAMMDD")
                                                                                     : QStringLiteral("um mês AAAAMM")));
        return v;
    }
    try {
        // Currency::fromString() would take the comma as a decimal point. A quoted "12,50" arrives
        // here as one field, and throwing ConversionError sends it to the handler that adds file,
        // line and field.
        if (number.contains(u','))
            throw ConversionError(number);
        return QVariant::fromValue(Currency::fromString(number));
    } catch (const ConversionError &) {
        throw fail(QStringLiteral("\"%1\" não é um valor").arg(quoted(number)));
    }
}

}

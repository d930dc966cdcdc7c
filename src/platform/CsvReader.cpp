#include "CsvReader.h"

#include "AnsiText.h"
#include "Currency.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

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

bool validUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

}

QStringList CsvFile::splitLine(const QString &line, QChar separator)
{
    QStringList fields;
    QString current;
    bool quoted = false;      // inside quotes
    bool wasQuoted = false;   // the field opened with a quote
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == separator) {
            fields << current;
            current.clear();
            wasQuoted = false;
        } else if (c == u'"' && current.isEmpty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else {
            current += c;
        }
    }
    fields << current;
    return fields;
}

CsvFile CsvFile::read(const QString &path, bool missingIsEmpty, QChar separator)
{
    CsvFile file;
    file.m_path = path;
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
    const char sep = separator.toLatin1();
    const auto fault = [&](qsizetype pos, const QString &why) {
        const auto [line, field] = placeOf(bytes, pos, sep);
        file.m_codePageFault = CodePageFault{line, field, why};
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        fault(0, QStringLiteral("texto UTF-16; o arquivo deve estar em windows-1252"));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        fault(0, QStringLiteral("texto UTF-8; o arquivo deve estar em windows-1252"));
    } else {
        qsizetype firstHigh = -1;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes.at(i));
            if (b == 0) {
                fault(i, QStringLiteral("texto UTF-16; o arquivo deve estar em windows-1252"));
                break;
            }
            const bool control = (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
            const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            if (control || undefined) {
                fault(i, QStringLiteral("caractere inválido (byte 0x%1)")
                             .arg(QString::number(b, 16).toUpper().rightJustified(2, u'0')));
                break;
            }
            if (b >= 0x80 && firstHigh < 0)
                firstHigh = i;
        }
        // windows-1252 text almost never reads as valid multi-byte UTF-8.
        if (!file.m_codePageFault && firstHigh >= 0 && validUtf8(bytes))
            fault(firstHigh, QStringLiteral("texto UTF-8; o arquivo deve estar em windows-1252"));
    }
    QString content = fromAnsi(bytes);
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = content.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Blank lines (the end of the last line among them) hold no record.
        if (lines.at(i).trimmed().isEmpty())
            continue;
        file.m_records.push_back({i + 1, splitLine(lines.at(i), separator)});
    }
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
    const int position = held < count ? held + 1 : count + 1;
    const QString name = names && position <= count ? names(position) : QString();
    throw fieldError(index, position, name,
                     held < count ? QStringLiteral("campo ausente (a linha tem %1 campos; o registro tem %2)").arg(held).arg(count)
                                  : QStringLiteral("campo a mais (a linha tem %1 campos; o registro tem %2)").arg(held).arg(count));
}

void CsvFile::checkCodePage() const
{
    if (!m_codePageFault)
        return;
    throw CsvFieldError(QStringLiteral("Arquivo %1, linha %2, campo %3: %4")
                            .arg(fileName())
                            .arg(m_codePageFault->line)
                            .arg(m_codePageFault->field)
                            .arg(m_codePageFault->why));
}

QVariant CsvFile::value(int index, int position, const CsvField &field, const QString &fieldName) const
{
    const QString raw = text(index, position);
    const auto fail = [&](const QString &why) { return fieldError(index, position, fieldName, why); };
    // A message quotes at most the first hundred characters of a field.
    const auto quoted = [](const QString &s) { return s.size() <= 100 ? s : s.left(100) + QStringLiteral("..."); };
    if (field.type == CsvType::Text) {
        if (field.width > 0 && raw.size() > field.width) {
            if (field.cut)
                return raw.left(field.width);
            throw fail(QStringLiteral("\"%1\" excede %2 caracteres").arg(quoted(raw)).arg(field.width));
        }
        return raw;
    }
    const QString number = raw.trimmed();
    if (number.isEmpty())
        return QVariant();
    if (field.width > 0 && number.size() > field.width)
        throw fail(QStringLiteral("\"%1\" excede %2 caracteres").arg(quoted(number)).arg(field.width));
    if (field.type == CsvType::Integer) {
        bool ok = false;
        const qint64 v = number.toLongLong(&ok);
        if (!ok)
            throw fail(QStringLiteral("\"%1\" não é um número inteiro").arg(quoted(number)));
        return v;
    }
    if (field.type == CsvType::Date || field.type == CsvType::Month) {
        const bool day = field.type == CsvType::Date;
        bool ok = false;
        const qint64 v = number.toLongLong(&ok);
        if (ok && v == 0)
            return v;
        const int digits = day ? 8 : 6;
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
        if (number.contains(u','))
            throw ConversionError(number);
        return QVariant::fromValue(Currency::fromString(number));
    } catch (const ConversionError &) {
        throw fail(QStringLiteral("\"%1\" não é um valor").arg(quoted(number)));
    }
}

}

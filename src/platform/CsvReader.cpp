#include "CsvReader.h"

#include "AnsiText.h"
#include "Currency.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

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
    QString content = fromAnsi(f.readAll());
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

QVariant CsvFile::value(int index, int position, const CsvField &field, const QString &fieldName) const
{
    const QString raw = text(index, position);
    const auto fail = [&](const QString &why) -> CsvFieldError {
        const QString name = fieldName.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(fieldName);
        return CsvFieldError(QStringLiteral("Arquivo %1, linha %2, campo %3%4: %5")
                                 .arg(fileName())
                                 .arg(record(index).line)
                                 .arg(position)
                                 .arg(name, why));
    };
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
    try {
        if (number.contains(u','))
            throw ConversionError(number);
        return QVariant::fromValue(Currency::fromString(number));
    } catch (const ConversionError &) {
        throw fail(QStringLiteral("\"%1\" não é um valor").arg(quoted(number)));
    }
}

}

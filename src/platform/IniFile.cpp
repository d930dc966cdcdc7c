#include "IniFile.h"

#include "AnsiText.h"
#include "Errors.h"

#include <QFile>

namespace platform {

namespace {

QString sectionName(const QByteArray &raw)
{
    const QString line = fromAnsi(raw).trimmed();
    if (line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']'))
        return line.mid(1, line.size() - 2).trimmed();
    return {};
}

bool isSection(const QByteArray &raw)
{
    const QString line = fromAnsi(raw).trimmed();
    return line.size() >= 2 && line.startsWith(u'[') && line.endsWith(u']');
}

// Key and value of a "key=value" line; false for comments and other lines.
bool splitEntry(const QByteArray &raw, QString *key, QString *value)
{
    const QString line = fromAnsi(raw);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return false;
    const int eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return !key->isEmpty();
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(path)
{
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Não foi possível ler o arquivo de configuração %1: %2")
                            .arg(path, file.errorString()));
    m_exists = true;
    const QByteArray content = file.readAll();
    // A byte-order mark written by another editor is not part of the first line.
    qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < content.size()) {
        qsizetype nl = content.indexOf('\n', start);
        Line line;
        if (nl < 0) {
            line.raw = content.mid(start);
            start = content.size();
        } else {
            qsizetype end = nl;
            if (end > start && content[end - 1] == '\r') {
                --end;
                line.ending = "\r\n";
            } else {
                line.ending = "\n";
            }
            line.raw = content.mid(start, end - start);
            start = nl + 1;
        }
        m_lines << line;
    }
}

int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (isSection(m_lines[i].raw) && sectionName(m_lines[i].raw).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int IniFile::sectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    while (i < m_lines.size() && !isSection(m_lines[i].raw))
        ++i;
    return i;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        QString k;
        if (splitEntry(m_lines[i].raw, &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int s = findSection(section);
    if (s < 0)
        return defaultValue;
    const int k = findKey(s, key);
    if (k < 0)
        return defaultValue;
    QString name, value;
    splitEntry(m_lines[k].raw, &name, &value);
    return value;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList result;
    const int s = findSection(section);
    if (s < 0)
        return result;
    const int end = sectionEnd(s);
    for (int i = s + 1; i < end; ++i) {
        QString k;
        if (splitEntry(m_lines[i].raw, &k, nullptr))
            result << k;
    }
    return result;
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) >= 0;
}

int IniFile::lineIndexAfterSection(const QString &section, int n) const
{
    const int s = findSection(section);
    if (s < 0 || n < 1 || s + n >= m_lines.size())
        return -1;
    return s + n;
}

std::optional<QString> IniFile::lineAfterSection(const QString &section, int n) const
{
    const int i = lineIndexAfterSection(section, n);
    if (i < 0)
        return std::nullopt;
    return fromAnsi(m_lines[i].raw);
}

bool IniFile::setLineAfterSection(const QString &section, int n, const QString &text)
{
    const int i = lineIndexAfterSection(section, n);
    if (i < 0)
        return false;
    m_lines[i].raw = toAnsi(text);
    return true;
}

void IniFile::appendLine(const QString &text)
{
    const QByteArray ending = newLineEnding();
    if (!m_lines.isEmpty() && m_lines.last().ending.isEmpty())
        m_lines.last().ending = ending;
    m_lines << Line{toAnsi(text), ending};
}

// New lines take the ending the file already uses (CR LF for a new file).
QByteArray IniFile::newLineEnding() const
{
    for (const Line &l : m_lines) {
        if (!l.ending.isEmpty())
            return l.ending;
    }
    return "\r\n";
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray ending = newLineEnding();
    int s = findSection(section);
    if (s < 0) {
        if (!m_lines.isEmpty() && m_lines.last().ending.isEmpty())
            m_lines.last().ending = ending;
        m_lines << Line{toAnsi(QLatin1Char('[') + section + QLatin1Char(']')), ending};
        m_lines << Line{toAnsi(key + QLatin1Char('=') + value), ending};
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        const QString old = fromAnsi(m_lines[k].raw);
        m_lines[k].raw = toAnsi(old.left(old.indexOf(u'=') + 1) + value);
        return;
    }
    // Append after the section's last entry, before trailing blank lines.
    int insertAt = sectionEnd(s);
    while (insertAt > s + 1 && fromAnsi(m_lines[insertAt - 1].raw).trimmed().isEmpty())
        --insertAt;
    if (insertAt > 0 && m_lines[insertAt - 1].ending.isEmpty())
        m_lines[insertAt - 1].ending = ending;
    m_lines.insert(insertAt, Line{toAnsi(key + QLatin1Char('=') + value), ending});
}

bool IniFile::remove(const QString &section, const QString &key)
{
    const int s = findSection(section);
    const int k = s < 0 ? -1 : findKey(s, key);
    if (k < 0)
        return false;
    m_lines.removeAt(k);
    return true;
}

void IniFile::save() const
{
    QByteArray content;
    for (const Line &l : m_lines)
        content += l.raw + l.ending;
    // It holds the connection password: readable by its owner alone, from
    // the moment it exists.
    writeWholeFile(m_path, content, true);
}

}

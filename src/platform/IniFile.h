#pragma once
// The suite's INI settings file: sections and keys compared without regard to
// case, windows-1252 text. Writing a value keeps every other byte of the file
// as it was (other programs of the suite read and write it too).
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

class IniFile {
public:
    // Reads the file; a missing file gives an empty settings set (exists() false).
    // Throws FileError when the file exists but cannot be read.
    explicit IniFile(const QString &path);

    const QString &path() const { return m_path; }
    bool exists() const { return m_exists; }

    QString value(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    bool contains(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    QStringList keys(const QString &section) const;

    // Writes the file (readable by its owner only: it holds the connection
    // password). Throws FileError.
    void save() const;

private:
    struct Line {
        QByteArray raw;      // the line as stored, without its ending
        QByteArray ending;   // "\r\n", "\n" or "" for a last line without one
    };
    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    int sectionEnd(int sectionLine) const;

    QString m_path;
    bool m_exists = false;
    QList<Line> m_lines;
};

}

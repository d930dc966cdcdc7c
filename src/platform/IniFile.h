#pragma once
// The suite's INI settings file: sections and keys compared without regard to
// case, windows-1252 text. Writing a value keeps every other byte of the file
// as it was (other programs of the suite read and write it too).
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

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
    // Removes the key's line; false when there is none.
    bool remove(const QString &section, const QString &key);
    QStringList keys(const QString &section) const;
    bool hasSection(const QString &section) const;

    // Raw lines kept at fixed places after a section's heading, as some
    // programs of the suite write them: the n-th line after the heading
    // (1 = the next one), whatever it holds; nothing when the section or the
    // line is missing.
    std::optional<QString> lineAfterSection(const QString &section, int n) const;
    // Replaces that line, keeping its ending; false when it is missing.
    bool setLineAfterSection(const QString &section, int n, const QString &text);
    // Adds a line at the end of the file.
    void appendLine(const QString &text);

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
    int lineIndexAfterSection(const QString &section, int n) const;
    QByteArray newLineEnding() const;

    QString m_path;
    bool m_exists = false;
    QList<Line> m_lines;
};

}

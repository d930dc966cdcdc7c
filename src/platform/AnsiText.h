#pragma once
// Text in the workstations' ANSI code page (windows-1252), the form of every
// file the system reads or writes for the courts.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

// Lines kept as they will be written: windows-1252, each ended by CR LF, in
// blocks of about a megabyte, so that a file being built costs about its own
// size in memory (not twice it as UTF-16, nor a copy when it is written).
class AnsiLines {
public:
    AnsiLines() = default;
    explicit AnsiLines(const QStringList &lines);
    AnsiLines &operator=(const QStringList &lines);

    AnsiLines &operator<<(const QString &line);
    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    void clear();
    const std::vector<QByteArray> &blocks() const { return m_blocks; }
    // The lines again as text (for tests and small files).
    QStringList toStringList() const;

private:
    std::vector<QByteArray> m_blocks;
    qsizetype m_count = 0;
};

// Writes the lines as one windows-1252 file, every line (the last included)
// ended by CR LF, no byte-order mark; an existing file is replaced. The folder
// must exist. Throws FileError when the file cannot be written.
void writeAnsiLines(const QString &path, const QStringList &lines);
// The same with lines already kept as bytes.
void writeAnsiFile(const QString &path, const AnsiLines &lines);

// Replaces the file by the bytes, whole or not at all: written to a temporary
// file beside it (created with the final permissions: owner only, or the
// usual ones under the umask), flushed to the disk and renamed over it.
// Throws FileError naming the file and the system's reason (a full disk...).
void writeWholeFile(const QString &path, const QByteArray &content, bool ownerOnly = false);
// The same with the content in parts, written one after the other.
void writeWholeFile(const QString &path, const std::vector<QByteArray> &parts, bool ownerOnly = false);

// Reads a windows-1252 text file into lines (CR LF or LF). Throws FileError.
QStringList readAnsiLines(const QString &path);

}

#pragma once
// Text in the workstations' ANSI code page (windows-1252), the form of every
// file the system reads or writes for the courts.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

namespace platform {

QByteArray toAnsi(const QString &text);
// True when every character has a byte in windows-1252.
bool fitsAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

// Lines kept as they will be written: windows-1252, each ended by CR LF, in
// blocks of about a megabyte. Past a few megabytes the full blocks go on to an
// unnamed temporary file (readable by its owner only, gone when the lines are),
// so a file being built costs the same small memory whatever its size.
class AnsiLines {
public:
    static constexpr qsizetype DefaultMemoryLimit = qsizetype(4) << 20;

    AnsiLines();
    // At most about memoryLimit bytes in memory (never less than one block).
    explicit AnsiLines(qsizetype memoryLimit);
    explicit AnsiLines(const QStringList &lines);
    AnsiLines(const AnsiLines &other);
    AnsiLines &operator=(const AnsiLines &other);
    AnsiLines(AnsiLines &&other) noexcept;
    AnsiLines &operator=(AnsiLines &&other) noexcept;
    ~AnsiLines();
    AnsiLines &operator=(const QStringList &lines);

    // Throws FileError when the temporary file cannot take the lines.
    AnsiLines &operator<<(const QString &line);
    AnsiLines &operator<<(QStringView line);
    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    void clear();
    // The blocks still in memory (the last ones).
    const std::vector<QByteArray> &blocks() const { return m_blocks; }
    // Every byte in order, a part at a time. Throws FileError.
    void forEachPart(const std::function<void(const char *, qsizetype)> &part) const;
    // The lines again as text (for tests and small files).
    QStringList toStringList() const;

private:
    void spill();
    void closeSpill();
    std::vector<QByteArray> m_blocks;
    qsizetype m_count = 0;
    qsizetype m_limit = DefaultMemoryLimit;
    int m_spill = -1;          // the temporary file, -1 while every block is in memory
    qint64 m_spilled = 0;      // its size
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
// The same with the content handed over a part at a time by a source.
using ContentSource = std::function<void(const std::function<void(const char *, qsizetype)> &part)>;
void writeWholeFile(const QString &path, const ContentSource &content, bool ownerOnly = false);

// A new file in the temporary folder, readable by its owner only, already
// without a name: gone when its descriptor is closed, also after a kill.
// Returns the descriptor, or -1 with errno set.
int openUnnamedTemporaryFile();

// Told the path of each file writeWholeFile has put in place, on the writing
// thread, right after the rename. Returns the observer it replaces; once the
// call returns, the replaced one is not running and is not called again.
using WrittenFileObserver = std::function<void(const QString &path)>;
WrittenFileObserver observeWrittenFiles(WrittenFileObserver observer);

// A kill inside a file write, for the tests of what a killed run leaves: the
// hook, while set, is called with the path of each file written once part of
// its content is in the temporary file; a hook that throws WriteKilled ends
// the write there as a kill would, the temporary left beside the file.
// Returns the hook it replaces.
class WriteKilled : public std::exception {
public:
    const char *what() const noexcept override;
};
using WriteFaultHook = std::function<void(const QString &path)>;
WriteFaultHook setWriteFaultHook(WriteFaultHook hook);

// Removes from the folder (not its subfolders) the temporary files that a
// writeWholeFile interrupted by a kill or a crash left behind ("<name>.~<tag>").
// Returns how many went.
int removeLeftoverTemporaries(const QString &folder);

// Reads a windows-1252 text file into lines (CR LF or LF). Throws FileError.
QStringList readAnsiLines(const QString &path);

}

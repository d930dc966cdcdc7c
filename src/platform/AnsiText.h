#pragma once
// Text in the workstations' ANSI code page (windows-1252), the form of every
// file the system reads or writes for the courts.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

// Writes the lines as one windows-1252 file, every line (the last included)
// ended by CR LF, no byte-order mark; an existing file is replaced. The folder
// must exist. Throws FileError when the file cannot be written.
void writeAnsiLines(const QString &path, const QStringList &lines);

// Replaces the file by the bytes, whole or not at all: written to a temporary
// file beside it (created with the final permissions: owner only, or the
// usual ones under the umask), flushed to the disk and renamed over it.
// Throws FileError naming the file and the system's reason (a full disk...).
void writeWholeFile(const QString &path, const QByteArray &content, bool ownerOnly = false);

// Reads a windows-1252 text file into lines (CR LF or LF). Throws FileError.
QStringList readAnsiLines(const QString &path);

}

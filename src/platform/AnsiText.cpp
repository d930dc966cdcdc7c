/*
 * Converts text to and from windows-1252 and moves it to and from disk. AnsiLines gathers encoded
 * lines in memory blocks and, at its limit, appends them to a nameless temporary file; forEachPart
 * replays the file first and then the blocks, and copying, toStringList and writeAnsiFile all rest
 * on that order. The writeWholeFile overloads end in the one that takes a source, which fills a
 * temporary file beside the target, flushes it and renames it. One mutex guards the process-wide
 * observer and fault hook.
 */
#include "AnsiText.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {
// The code page is Latin-1 below U+0080 and from U+00A0 to U+00FF: there a
// character is its own byte.
bool byteItself(char16_t u)
{
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
}

bool isAscii(QStringView text)
{
    // No test per character: the usual text is plain ASCII.
    const char16_t *const p = text.utf16();
    // All code units are ORed together, so the result stays below 0x80 only if none has a higher
    // bit set: "aé" gives 0x61 | 0xE9 = 0xE9 and fails. An empty text passes.
    char16_t any = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        any |= p[i];
    return any < 0x80;
}

bool ownBytesOnly(QStringView text)
{
    return isAscii(text) || std::all_of(text.begin(), text.end(), [](QChar c) { return byteItself(c.unicode()); });
}

// Each character as its own byte (ownBytesOnly), one byte per character.
void narrow(QStringView text, char *out)
{
    // The caller must have checked ownBytesOnly, since the cast keeps just the low byte, and out
    // must have room for text.size() bytes. No terminator is written.
    const char16_t *const p = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(p[i]);
}

QByteArray encoded(QStringView text)
{
    // The code page keeps no state between texts: one encoder per thread.
    thread_local QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}
}

bool fitsAnsi(const QString &text)
{
    if (isAscii(text))
        return true;
    // Latin-1 minus the C1 controls, and the 27 characters in 0x80..0x9F.
    static constexpr char16_t especiais[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                             0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                             0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // "é" (0xE9) passes as its own byte and "€" (0x20AC) through the table. The halves of a
    // surrogate pair are in neither, so characters beyond U+FFFF are refused.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (byteItself(u))
            continue;
        if (std::find(std::begin(especiais), std::end(especiais), u) == std::end(especiais))
            return false;
    }
    return true;
}

QByteArray toAnsi(const QString &text)
{
    // A text of characters that are their own bytes is copied; any other goes
    // through the encoder.
    if (!ownBytesOnly(text))
        return encoded(text);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    narrow(text, bytes.data());
    return bytes;
}

QString fromAnsi(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {
// One mebibyte: the size at which a block counts as full, the smallest memory limit and the size
// of the buffer that reads the temporary file back.
constexpr qsizetype TamanhoBloco = 1 << 20;
}

AnsiLines::AnsiLines() = default;

// Raised to one block, because with a limit of 0 the test in operator<< would create the temporary
// file before the first line was stored.
AnsiLines::AnsiLines(qsizetype memoryLimit) : m_limit(std::max(memoryLimit, TamanhoBloco)) {}

AnsiLines::AnsiLines(const QStringList &lines)
{
    *this = lines;
}

AnsiLines::AnsiLines(const AnsiLines &other) : m_limit(other.m_limit)
{
    *this = other;
}

AnsiLines &AnsiLines::operator=(const AnsiLines &other)
{
    // Without this test, clear() would erase the very lines about to be copied.
    if (this == &other)
        return *this;
    clear();
    m_limit = other.m_limit;
    if (other.m_spill >= 0) {
        // The other's spilled bytes go on to a file of this one's own.
        qint64 done = 0;
        // The parts from the file come first and add up to exactly m_spilled, so done tells them
        // from the memory blocks that follow. Each part is written out at once, which keeps the
        // copy to about one buffer of memory however large the file is.
        other.forEachPart([&](const char *data, qsizetype n) {
            if (done < other.m_spilled) {
                m_blocks.emplace_back(data, n);
                spill();
                done += n;
            }
        });
    }
    // m_blocks is empty here, as clear() and every spill() leave it, so the blocks in memory land
    // after the spilled bytes and the line order holds.
    m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
    m_count = other.m_count;
    return *this;
}

AnsiLines::AnsiLines(AnsiLines &&other) noexcept
    : m_blocks(std::move(other.m_blocks)), m_count(other.m_count), m_limit(other.m_limit), m_spill(other.m_spill),
      m_spilled(other.m_spilled)
{
    // The source is left empty and usable. Its descriptor must become -1, or its destructor would
    // close the file that now belongs to this object.
    other.m_blocks.clear();
    other.m_count = 0;
    other.m_spill = -1;
    other.m_spilled = 0;
}

AnsiLines &AnsiLines::operator=(AnsiLines &&other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed before it is overwritten; nothing else refers to
        // it.
        closeSpill();
        m_blocks = std::move(other.m_blocks);
        m_count = other.m_count;
        m_limit = other.m_limit;
        m_spill = other.m_spill;
        m_spilled = other.m_spilled;
        other.m_blocks.clear();
        other.m_count = 0;
        other.m_spill = -1;
        other.m_spilled = 0;
    }
    return *this;
}

AnsiLines::~AnsiLines()
{
    closeSpill();
}

AnsiLines &AnsiLines::operator=(const QStringList &lines)
{
    clear();
    for (const QString &line : lines)
        *this << line;
    return *this;
}

AnsiLines &AnsiLines::operator<<(const QString &line)
{
    return *this << QStringView(line);
}

AnsiLines &AnsiLines::operator<<(QStringView line)
{
    // Characters that are their own bytes go straight into the block; a line
    // with any other is encoded first.
    QByteArray bytes;
    const bool direct = ownBytesOnly(line);
    if (!direct)
        bytes = encoded(line);
    const qsizetype size = direct ? line.size() : bytes.size();
    // The 2 is for CR LF. The limit is looked at only when a new block is needed: with the default
    // of 4 MiB, four blocks stay in memory and opening the fifth first sends them all to the file.
    if (m_blocks.empty() || m_blocks.back().size() + size + 2 > TamanhoBloco) {
        if (qsizetype(m_blocks.size()) * TamanhoBloco >= m_limit)
            spill();
        m_blocks.emplace_back();
        // A line longer than a block gets a block of its own size. In the usual case the full
        // reserve means later lines that pass the test above fit without moving the buffer.
        m_blocks.back().reserve(std::max(TamanhoBloco, size + 2));
    }
    QByteArray &block = m_blocks.back();
    // The offset is taken before the resize and the pointer after it, since resizing may move the
    // data.
    const qsizetype at = block.size();
    block.resize(at + size + 2);
    char *const out = block.data() + at;
    if (direct)
        narrow(line, out);
    else
        std::memcpy(out, bytes.constData(), std::size_t(size));
    out[size] = '\r';
    out[size + 1] = '\n';
    ++m_count;
    return *this;
}

int openUnnamedTemporaryFile()
{
    // mkostemp writes the chosen name over the X's in this buffer, and unlink then needs that
    // name.
    QByteArray name = QFile::encodeName(QDir::temp().filePath(QStringLiteral("varneo-linhas-XXXXXX")));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);   // created owner-only
    if (fd >= 0)
        ::unlink(name.constData());
    return fd;
}

// Appends every block to the temporary file, created on first use, and empties the memory. The
// blocks are dropped only after all of them are written.
void AnsiLines::spill()
{
    const auto fail = [](int error) {
        throw FileError(QStringLiteral("Não foi possível gravar as linhas do arquivo em um arquivo temporário: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(error))));
    };
    if (m_spill < 0) {
        const int fd = openUnnamedTemporaryFile();
        if (fd < 0)
            fail(errno);
        m_spill = fd;
        m_spilled = 0;
    }
    for (const QByteArray &block : m_blocks)
        for (qsizetype done = 0; done < block.size();) {
            // The offset is given explicitly, so the write does not depend on the descriptor's
            // position. A short write advances both counters and the loop goes on with the rest.
            const ssize_t n = ::pwrite(m_spill, block.constData() + done, size_t(block.size() - done),
                                       off_t(m_spilled));
            if (n < 0 && errno == EINTR)
                continue;
            // A return of 0 sets no errno, so it is reported as a full disk.
            if (n <= 0)
                fail(n < 0 ? errno : ENOSPC);
            done += n;
            m_spilled += n;
        }
    m_blocks.clear();
}

void AnsiLines::closeSpill()
{
    if (m_spill >= 0)
        ::close(m_spill);
    m_spill = -1;
    m_spilled = 0;
}

// Drops the lines and the temporary file but keeps the memory limit.
void AnsiLines::clear()
{
    closeSpill();
    m_blocks.clear();
    m_count = 0;
}

// Parts are cut by size, so a line or its CR LF may be split between two of them. The pointer
// handed over is good only during the call, because the read buffer is reused.
void AnsiLines::forEachPart(const std::function<void(const char *, qsizetype)> &part) const
{
    if (m_spill >= 0) {
        QByteArray buffer(TamanhoBloco, Qt::Uninitialized);
        for (qint64 at = 0; at < m_spilled;) {
            const ssize_t n = ::pread(m_spill, buffer.data(), size_t(std::min<qint64>(buffer.size(), m_spilled - at)),
                                      off_t(at));
            if (n < 0 && errno == EINTR)
                continue;
            // Reading 0 bytes before m_spilled is reached means the file is shorter than recorded;
            // that is reported as an input/output error.
            if (n <= 0)
                throw FileError(QStringLiteral("Não foi possível ler as linhas do arquivo temporário: %1")
                                    .arg(QString::fromLocal8Bit(std::strerror(n < 0 ? errno : EIO))));
            part(buffer.constData(), qsizetype(n));
            at += n;
        }
    }
    for (const QByteArray &b : m_blocks)
        part(b.constData(), b.size());
}

QStringList AnsiLines::toStringList() const
{
    QByteArray all;
    forEachPart([&](const char *data, qsizetype n) { all.append(data, n); });
    QStringList lines = fromAnsi(all).split(QStringLiteral("\r\n"));
    // Every line ends in CR LF, so the split leaves one empty piece at the end: "a", "b" and ""
    // for two lines. With no lines, the split of an empty text gives just that piece and the list
    // ends up empty.
    lines.removeLast();
    return lines;
}

void writeAnsiLines(const QString &path, const QStringList &lines)
{
    writeAnsiFile(path, AnsiLines(lines));
}

void writeAnsiFile(const QString &path, const AnsiLines &lines)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw FileError(QStringLiteral("Não foi possível criar o arquivo %1: a pasta não existe").arg(path));
    writeWholeFile(path, [&](const std::function<void(const char *, qsizetype)> &part) { lines.forEachPart(part); });
}

namespace {
// Guards both functions below. It is not recursive, and the observer runs while it is held.
std::mutex writtenFileMutex;
WrittenFileObserver writtenFileObserver;
WriteFaultHook writeFaultHook;
}

const char *WriteKilled::what() const noexcept
{
    return "write killed";
}

// An empty function removes the hook. A write that has already taken its copy of the old hook goes
// on with that one.
WriteFaultHook setWriteFaultHook(WriteFaultHook hook)
{
    const std::lock_guard lock(writtenFileMutex);
    std::swap(hook, writeFaultHook);
    return hook;
}

void writeWholeFile(const QString &path, const QByteArray &content, bool ownerOnly)
{
    writeWholeFile(path, std::vector<QByteArray>{content}, ownerOnly);
}

void writeWholeFile(const QString &path, const std::vector<QByteArray> &parts, bool ownerOnly)
{
    writeWholeFile(path, [&](const std::function<void(const char *, qsizetype)> &part) {
        for (const QByteArray &content : parts)
            part(content.constData(), content.size());
    }, ownerOnly);
}

void writeWholeFile(const QString &path, const ContentSource &content, bool ownerOnly)
{
    const auto fail = [&](int error) {
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    };
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        // The temporary sits in the target's folder, so the rename stays within one file system.
        // The tag is a 32-bit number in base 36, at most seven characters (4294967295 is
        // "1z141z3"), the shape removeLeftoverTemporaries looks for.
        temporary = target + ".~" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL refuses a name already in use, so another file is never overwritten. A clash
        // draws a new tag; the 22nd in a row is reported as the error.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 20))
            fail(errno);
    }
    const auto abandon = [&](int error) {
        ::close(fd);
        // When this runs inside the content callback, the exception from fail passes through the
        // catch blocks below; the -1 keeps them from closing the descriptor a second time.
        fd = -1;
        ::unlink(temporary.constData());
        fail(error);
    };
    WriteFaultHook fault;
    {
        const std::lock_guard lock(writtenFileMutex);
        // Copied so that the mutex is not held while the file is written or the hook runs.
        fault = writeFaultHook;
    }
    try {
        content([&](const char *data, qsizetype size) {
            if (fault && size > 0) {
                // Half of the first part written, then the hook.
                const qsizetype half = std::max<qsizetype>(1, size / 2);
                if (::write(fd, data, size_t(half)) != ssize_t(half))
                    abandon(errno);
                // Emptied before the call, so the hook runs once per file and the check after the
                // content sees that it has run.
                const WriteFaultHook once = std::exchange(fault, {});
                once(path);
                data += half;
                size -= half;
            }
            for (qsizetype done = 0; done < size;) {
                const ssize_t n = ::write(fd, data + done, size_t(size - done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    abandon(n < 0 ? errno : ENOSPC);
                done += n;
            }
        });
        // An empty file: the hook before it is flushed.
        if (fault)
            std::exchange(fault, {})(path);
    } catch (const WriteKilled &) {
        // As a kill would leave it: the temporary stays.
        if (fd >= 0)
            ::close(fd);
        throw;
    } catch (...) {
        // The content's own failure (its temporary file unreadable).
        if (fd >= 0) {
            ::close(fd);
            ::unlink(temporary.constData());
        }
        throw;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on incomplete content.
    if (::fsync(fd) != 0)
        abandon(errno);
    // Closing can still report a write error. abandon is not used here because it would close the
    // descriptor again, and errno is saved before unlink can change it.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(error);
    }
    // The rename swaps the file in one step: a reader opening the path finds the old content or
    // the whole new one.
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(error);
    }
    // Holding the mutex during the call is what lets observeWrittenFiles promise that the replaced
    // observer is no longer running. An observer must therefore not write through writeWholeFile
    // or change the observer or the hook, or it would wait on itself.
    const std::lock_guard lock(writtenFileMutex);
    if (writtenFileObserver)
        writtenFileObserver(path);
}

WrittenFileObserver observeWrittenFiles(WrittenFileObserver observer)
{
    const std::lock_guard lock(writtenFileMutex);
    std::swap(observer, writtenFileObserver);
    return observer;
}

int removeLeftoverTemporaries(const QString &folder)
{
    // With a tag of one to seven characters, "a.txt.~1z141z3" matches and "a.txt.~backup01", with
    // eight, does not.
    static const QRegularExpression temporary(QStringLiteral("^.+\\.~[0-9a-z]{1,7}$"));
    int removed = 0;
    const QDir dir(folder);
    // The wildcard only narrows the listing; the expression decides. A write in progress has a
    // file of the same shape, so this must not run while one is under way in the folder.
    for (const QFileInfo &f : dir.entryInfoList({QStringLiteral("*.~*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!f.isSymLink() && temporary.match(f.fileName()).hasMatch() && QFile::remove(f.filePath()))
            ++removed;
    }
    return removed;
}

QStringList readAnsiLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    QString text = fromAnsi(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // A final line break leaves an empty last piece, which is not a line: "a\r\nb\r\n" gives two
    // lines and an empty file none. A blank line before it is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}

#include "AnsiText.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QByteArray toAnsi(const QString &text)
{
    // The code page keeps no state between texts: one encoder per thread.
    thread_local QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

QString fromAnsi(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {
constexpr qsizetype TamanhoBloco = 1 << 20;
}

AnsiLines::AnsiLines(const QStringList &lines)
{
    *this = lines;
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
    const QByteArray bytes = toAnsi(line);
    if (m_blocks.empty() || m_blocks.back().size() + bytes.size() + 2 > TamanhoBloco) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(TamanhoBloco, bytes.size() + 2));
    }
    m_blocks.back() += bytes;
    m_blocks.back() += "\r\n";
    ++m_count;
    return *this;
}

void AnsiLines::clear()
{
    m_blocks.clear();
    m_count = 0;
}

QStringList AnsiLines::toStringList() const
{
    QByteArray all;
    for (const QByteArray &b : m_blocks)
        all += b;
    QStringList lines = fromAnsi(all).split(QStringLiteral("\r\n"));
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
    writeWholeFile(path, lines.blocks());
}

void writeWholeFile(const QString &path, const QByteArray &content, bool ownerOnly)
{
    writeWholeFile(path, std::vector<QByteArray>{content}, ownerOnly);
}

void writeWholeFile(const QString &path, const std::vector<QByteArray> &parts, bool ownerOnly)
{
    const auto fail = [&](int error) {
        throw FileError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    };
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 20))
            fail(errno);
    }
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        fail(error);
    };
    for (const QByteArray &content : parts)
        for (qsizetype done = 0; done < content.size();) {
            const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                abandon(n < 0 ? errno : ENOSPC);
            done += n;
        }
    if (::fsync(fd) != 0)
        abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(error);
    }
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(error);
    }
}

QStringList readAnsiLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    QString text = fromAnsi(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}

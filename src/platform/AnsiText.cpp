#include "AnsiText.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QByteArray toAnsi(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

QString fromAnsi(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

void writeAnsiLines(const QString &path, const QStringList &lines)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw FileError(QStringLiteral("Não foi possível criar o arquivo %1: a pasta não existe").arg(path));
    QByteArray content;
    for (const QString &line : lines) {
        content += toAnsi(line);
        content += "\r\n";
    }
    writeWholeFile(path, content);
}

void writeWholeFile(const QString &path, const QByteArray &content, bool ownerOnly)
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

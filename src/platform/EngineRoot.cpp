#include "EngineRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString installedEngineRoot()
{
    QStringList candidates;
    for (const QFileInfo &arch : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        candidates << arch.filePath() + QStringLiteral("/firebird/3.0");
    candidates << QStringLiteral("/usr/lib/firebird/3.0") << QStringLiteral("/usr/lib64/firebird")
               << QStringLiteral("/opt/firebird");
    for (const QString &c : candidates)
        if (QFileInfo::exists(c + QStringLiteral("/firebird.conf")) && QFileInfo(c + QStringLiteral("/plugins")).isDir())
            return c;
    return {};
}

namespace {

bool linkOrCopy(const QString &from, const QString &to)
{
    const QByteArray a = QFile::encodeName(QFileInfo(from).canonicalFilePath());
    const QByteArray b = QFile::encodeName(to);
    return ::link(a.constData(), b.constData()) == 0 || QFile::copy(from, to);
}

bool linkEntries(const QString &from, const QString &to, const QStringList &except)
{
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
        if (except.contains(name))
            continue;
        if (!QFile::link(source.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

}

bool makeEngineRoot(const QString &installed, const QString &target, bool shared)
{
    const QDir root(target);
    if (!linkEntries(installed, target, {QStringLiteral("firebird.conf"), QStringLiteral("intl")}))
        return false;
    QFile conf(root.filePath(QStringLiteral("firebird.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray text = "include " + QFile::encodeName(QDir(installed).filePath(QStringLiteral("firebird.conf")))
        + '\n' + EngineRootSetting + '\n' + (shared ? QByteArray(SharedEngineSetting) + '\n' : QByteArray());
    if (conf.write(text) != text.size() || !conf.flush())
        return false;
    conf.close();
    const QString intl = QDir(installed).filePath(QStringLiteral("intl"));
    if (!QFileInfo(intl).isDir())
        return true;
    if (!root.mkdir(QStringLiteral("intl")))
        return false;
    const QString ownIntl = root.filePath(QStringLiteral("intl"));
    const QDir source(intl);
    for (const QString &name : source.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const bool module = name.endsWith(QStringLiteral(".so")) || name.contains(QStringLiteral(".so."));
        const QString to = QDir(ownIntl).filePath(name);
        if (!(module ? linkOrCopy(source.filePath(name), to) : QFile::link(source.filePath(name), to)))
            return false;
    }
    return true;
}

bool lockEngineRoot(const QString &root)
{
    // Locked under another name first, so nobody sees the file unlocked.
    const QByteArray draft = QFile::encodeName(QDir(root).filePath(QStringLiteral("varneo.lock.new")));
    const QByteArray lock = QFile::encodeName(QDir(root).filePath(QString::fromLatin1(EngineRootLockName)));
    const int fd = ::open(draft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || std::rename(draft.constData(), lock.constData()) != 0) {
        ::close(fd);
        ::unlink(draft.constData());
        return false;
    }
    return true;   // the descriptor stays open: the lock lasts as long as the process
}

void removeAbandonedEngineRoots(const QString &temp)
{
    const QDir dir(temp);
    for (const QFileInfo &root : dir.entryInfoList({QStringLiteral("varneo-firebird-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (root.isSymLink())
            continue;
        const QByteArray lock = QFile::encodeName(QDir(root.filePath()).filePath(QString::fromLatin1(EngineRootLockName)));
        const int fd = ::open(lock.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (abandoned)
            QDir(root.filePath()).removeRecursively();   // symbolic links are removed, not followed
        ::close(fd);
    }
}

namespace {
bool &sharedRoot()
{
    static bool shared = false;
    return shared;
}
}

void shareEmbeddedDatabases()
{
    sharedRoot() = true;
}

void prepareEmbeddedEngine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!qEnvironmentVariableIsEmpty("FIREBIRD"))
            return;
        const QString installed = installedEngineRoot();
        if (installed.isEmpty())
            return;
        // Lives as long as the process: the engine reads the root when it starts
        // and loads its modules from there.
        removeAbandonedEngineRoots(QDir::tempPath());
        static std::unique_ptr<QTemporaryDir> folder;
        folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("varneo-firebird-XXXXXX")));
        if (!folder->isValid())
            return;
        if (lockEngineRoot(folder->path()) && makeEngineRoot(installed, folder->path(), sharedRoot()))
            qputenv("FIREBIRD", QFile::encodeName(folder->path()));
    });
}

}

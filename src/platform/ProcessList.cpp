/*
 * Lists the running programs by reading the numbered folders of /proc, and looks a program up in
 * that list by file name or full path, ignoring case.
 */
#include "ProcessList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QStringList runningExecutables()
{
    QStringList result;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString base = proc.filePath(entry);
        const QString exe = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty()) {
            result << exe;
            continue;
        }
        // Without a readable exe link, as for a kernel thread, the command name stands in;
        // trimmed() drops the newline that ends it.
        QFile comm(base + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly)) {
            const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
            if (!name.isEmpty())
                result << name;
        }
    }
    return result;
}

} // namespace platform

bool ProcessoEmExecucao(const QString &name)
{
    const QString wanted = name.toUpper();
    const QStringList executables = platform::runningExecutables();
    for (const QString &executable : executables) {
        const QString path = executable.toUpper();
        // A command name has no slash: lastIndexOf gives -1, and mid(0) keeps it whole.
        const QString fileName = path.mid(path.lastIndexOf(u'/') + 1);
        if (fileName == wanted || path == wanted)
            return true;
    }
    return false;
}

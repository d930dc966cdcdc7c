/*
 * Turns the suite's fixed Windows paths into local ones below a root folder taken from the
 * environment or, failing that, the home folder. A path with neither drive nor backslash passes
 * through unchanged.
 */
#include "Paths.h"

#include <QDir>
#include <QRegularExpression>

namespace platform {

QString varneoRoot()
{
    const QString root = qEnvironmentVariable("VARNEO_ROOT");
    return QDir::cleanPath(root.isEmpty() ? QDir::homePath() : root);
}

QString mapFixedPath(const QString &windowsPath)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    QString path = windowsPath;
    const bool hasDrive = drive.match(path).hasMatch();
    if (!hasDrive && !path.contains(u'\\'))
        return path;
    if (hasDrive)
        path.remove(0, 2);
    path.replace(u'\\', u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString result = varneoRoot();
    for (const QString &part : parts)
        result += u'/' + part.toLower();
    return result;
}

QString mapFixedFilePath(const QString &windowsPath)
{
    const qsizetype slash = windowsPath.lastIndexOf(u'\\');
    if (slash < 0)
        return mapFixedPath(windowsPath);
    // The split keeps the file name out of the lower-casing: "C:\X.FDB" gives the folder "C:",
    // which maps to the bare root, and so "<root>/X.FDB".
    return mapFixedPath(windowsPath.left(slash)) + u'/' + windowsPath.mid(slash + 1);
}

QString settingsFilePath()
{
    return mapFixedPath(QStringLiteral("c:\\quarvo\\contabilidade\\varneo.ini"));
}

}

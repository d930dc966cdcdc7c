#pragma once
// The fixed Windows paths of the suite live under one drive root on this
// platform: $VARNEO_ROOT (default: the user's home).
#include <QString>

namespace platform {

QString varneoRoot();

// "c:\quarvo\contabilidade\varneo.ini" -> "<root>/quarvo/contabilidade/varneo.ini":
// the drive letter dropped, backslashes to slashes, every component lower-cased.
// A path that is already local (no drive, no backslash) is returned unchanged.
QString mapFixedPath(const QString &windowsPath);

// A fixed Windows path of a file ("C:\QUARVO\CONTABILIDADE\DADOS\VARNEO.FDB"):
// the folders mapped as by mapFixedPath, the file name kept as it is
// ("<root>/quarvo/contabilidade/dados/VARNEO.FDB").
QString mapFixedFilePath(const QString &windowsPath);

// The one settings file shared by the three programs.
QString settingsFilePath();

}

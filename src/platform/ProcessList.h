#pragma once
#include <QStringList>

namespace platform {
// Full executable paths of the running processes (from /proc); processes whose
// executable cannot be read contribute their command name instead.
QStringList runningExecutables();
}

// True when a running process's executable (file name or full path) equals
// name, ignoring case.
bool ProcessoEmExecucao(const QString &name);

#pragma once
#include <QString>

namespace platform {
// Shows a folder in the desktop's file manager. Returns false when no file
// manager accepted it (or the folder does not exist).
bool openFolder(const QString &folder);
}

// Shows folder in the desktop's file manager; true when it was accepted.
bool AbrePastaNoExplorer(const QString &folder, bool withTree, bool asRoot);

#include "FolderOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool openFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

} // namespace platform

bool AbrePastaNoExplorer(const QString &folder, bool withTree, bool asRoot)
{
    // The explorer's tree pane and root options have no file-manager counterpart.
    Q_UNUSED(withTree);
    Q_UNUSED(asRoot);
    return platform::openFolder(folder);
}

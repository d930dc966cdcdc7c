#include "Handler.h"

#include "Database.h"
#include "Desktop.h"
#include "Errors.h"
#include "Prompt.h"

#include <QGuiApplication>

namespace platform {

namespace {
// Null under a console application (QCoreApplication), where no cursor exists;
// qGuiApp only casts and would call into a missing QGuiApplication.
QGuiApplication *guiApp()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}

// Restores the cursor whatever the handler left set.
class CursorGuard {
public:
    CursorGuard() : m_depth(overrideDepth()) {}
    ~CursorGuard()
    {
        if (!guiApp())
            return;
        while (overrideDepth() > m_depth)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    static int overrideDepth()
    {
        // QGuiApplication keeps a stack; count it by popping a copy is not possible,
        // so track through the public API: overrideCursor() is null when empty.
        if (!guiApp())
            return 0;
        int depth = 0;
        QList<QCursor> saved;
        while (QGuiApplication::overrideCursor()) {
            saved.prepend(*QGuiApplication::overrideCursor());
            QGuiApplication::restoreOverrideCursor();
            ++depth;
        }
        for (const QCursor &c : saved)
            QGuiApplication::setOverrideCursor(c);
        return depth;
    }
    int m_depth;
};
}

bool runHandler(const std::function<void()> &handler)
{
    CursorGuard cursor;
    const AskingWindow asking;
    try {
        handler();
        return true;
    } catch (const SilentAbort &) {
        return false;
    } catch (const DatabaseError &e) {
        showErrorBox(messageForUser(e));
    } catch (const VarneoError &e) {
        showErrorBox(e.message());
    } catch (const std::exception &e) {
        showErrorBox(QString::fromUtf8(e.what()));
    }
    return false;
}

void silentAbort()
{
    throw SilentAbort();
}

}

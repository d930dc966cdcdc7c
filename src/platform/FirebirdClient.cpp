#include "FirebirdClient.h"

#include "EngineRoot.h"

#include <QStringDecoder>
#include <vector>

namespace platform::detail {

IMaster *master()
{
    static IMaster *const m = [] {
        prepareEmbeddedEngine();
        return fb_get_master_interface();
    }();
    return m;
}

IProvider *provider()
{
    static IProvider *const p = master()->getDispatcher();
    return p;
}

namespace {

// Set once the thread's pool below is gone (a call made while the thread
// ends gets and frees a status of its own).
thread_local bool statusPoolGone = false;

// The thread's status objects, kept for its next calls: the library
// allocates each one it hands out.
class StatusPool {
public:
    StatusPool() = default;
    StatusPool(const StatusPool &) = delete;
    StatusPool &operator=(const StatusPool &) = delete;
    ~StatusPool()
    {
        statusPoolGone = true;
        for (IStatus *s : m_free)
            s->dispose();
    }
    IStatus *take()
    {
        if (m_free.empty())
            return master()->getStatus();
        IStatus *s = m_free.back();
        m_free.pop_back();
        return s;
    }
    void give(IStatus *s) { m_free.push_back(s); }

private:
    std::vector<IStatus *> m_free;
};

thread_local StatusPool statusPool;

}

IStatus *takeStatus() { return statusPoolGone ? master()->getStatus() : statusPool.take(); }

void giveStatus(IStatus *s)
{
    if (statusPoolGone)
        s->dispose();
    else
        statusPool.give(s);
}

QString messageText(const char *bytes)
{
    const QByteArray raw(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(raw);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    return ansi(raw);
}

void abandon(ITransaction *transaction)
{
    Status undo;
    transaction->rollback(&undo);
    if (undo.failed())
        transaction->release();
}

IXpbBuilder *attachParameters(const QString &user, const QString &password)
{
    Status st;
    IXpbBuilder *dpb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    st.check();
    dpb->insertString(&st, isc_dpb_user_name, (user.isEmpty() ? QStringLiteral("SYSDBA") : user).toUtf8().constData());
    if (!password.isEmpty())
        dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
    if (st.failed()) {
        dpb->dispose();
        st.check();
    }
    return dpb;
}

}

#pragma once
// The Firebird client library as the database layer's files call it: its
// master interface and provider, the status of a call. Internal to
// src/platform; the layer's callers include Database.h.
#include "Database.h"

#include <QString>

#include <firebird/Interface.h>
#include <iberror.h>

namespace platform {

using namespace Firebird;

namespace detail {

IMaster *master();
IProvider *provider();

// Texts of the engine's messages: UTF-8 when they are, else the connection's WIN1252.
QString messageText(const char *bytes);

// A status object of the thread's pool, and back into it.
IStatus *takeStatus();
void giveStatus(IStatus *s);

// The status of one call into the client library.
class Status {
public:
    Status() : m_status(takeStatus()), m_wrapper(m_status) {}
    ~Status()
    {
        m_wrapper.init();   // a failure's vector is cleared before the next use
        giveStatus(m_status);
    }
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    CheckStatusWrapper *operator&() { return &m_wrapper; }
    bool failed() const { return (m_wrapper.getState() & IStatus::STATE_ERRORS) != 0; }
    void clear() { m_wrapper.init(); }
    // The engine's own text, its lines joined as the suite's messages show them.
    QString text() const
    {
        QString message;
        const ISC_STATUS *vector = reinterpret_cast<const ISC_STATUS *>(m_wrapper.getErrors());
        char buffer[1024];
        while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
            if (!message.isEmpty())
                message += QStringLiteral(" - ");
            message += messageText(buffer);
        }
        return message;
    }
    DatabaseError::Refusal refusal() const { return refusalOfStatus(m_wrapper.getErrors()); }
    // True when the failure's status vector holds the error code.
    bool hasCode(ISC_STATUS code) const
    {
        const intptr_t *v = m_wrapper.getErrors();
        while (v && *v != isc_arg_end) {
            if (v[0] == isc_arg_gds && v[1] == code)
                return true;
            v += v[0] == isc_arg_cstring ? 3 : 2;
        }
        return false;
    }
    // Throws the failure, if any.
    void check() const
    {
        if (failed())
            throw DatabaseError(text(), refusal());
    }
    void checkPrefixed(const QString &prefix) const
    {
        if (failed())
            throw DatabaseError(prefix + text(), refusal());
    }

private:
    IStatus *m_status;
    CheckStatusWrapper m_wrapper;
};

// Rolls a transaction back after a failure; one the engine will not roll back
// is let go. The handle is not usable afterwards.
void abandon(ITransaction *transaction);

// The parameter block of an attachment: user, password, WIN1252.
IXpbBuilder *attachParameters(const QString &user, const QString &password);

}

using namespace detail;

}

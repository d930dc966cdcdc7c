/*
 * Runs backup and restore as Firebird service actions. runService does the common work for both,
 * while backupDatabase and restoreDatabase pass a callback that fills the start parameter block
 * just before the service is started. The output then goes line by line to the caller's
 * ServiceLine, and the call returns once the service has stopped.
 */
#include "DatabaseServices.h"

#include "Database.h"
#include "EngineRoot.h"
#include "Errors.h"
#include "TerminationSignal.h"

#include <functional>

#include <firebird/Interface.h>

namespace platform {

using namespace Firebird;

namespace {

// fb_interpret moves the vector on by one message per call and returns 0 at its end, so chained
// errors are joined as "first - second".
QString statusText(IStatus *status)
{
    QString message;
    const ISC_STATUS *vector = reinterpret_cast<const ISC_STATUS *>(status->getErrors());
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0) {
        if (!message.isEmpty())
            message += QStringLiteral(" - ");
        message += QString::fromUtf8(buffer);
    }
    return message;
}

// One call of the services API: attach, start the action, read its output to
// the end (the engine reports a failure there), detach.
void runService(const ConnectionSettings &settings, const std::function<void(IXpbBuilder *)> &action,
                const ServiceLine &line)
{
    prepareEmbeddedEngine();
    IMaster *master = fb_get_master_interface();
    IStatus *status = master->getStatus();
    CheckStatusWrapper st(status);
    IService *service = nullptr;
    IXpbBuilder *spb = nullptr;
    // The one way out on an engine error: it frees whatever is held at that moment, then throws.
    // For this to work, spb and service must be null or point to a live object whenever check is
    // called. The text is built by the caller beforehand, because it is read from the status
    // disposed here.
    const auto fail = [&](const QString &text) {
        if (spb)
            spb->dispose();
        if (service)
            service->release();
        status->dispose();
        throw DatabaseError(text);
    };
    const auto check = [&] {
        if (st.getState() & IStatus::STATE_ERRORS)
            fail(statusText(&st));
    };
    // The host of "host:path", if any, is the services' host too.
    QString manager = QStringLiteral("service_mgr");
    // For "srv:/data/x.fdb" this gives "srv:service_mgr"; a local path keeps the bare name.
    if (settings.isRemote())
        manager = settings.database.section(u':', 0, 0) + QStringLiteral(":service_mgr");
    IUtil *util = master->getUtilInterface();
    spb = util->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    check();
    spb->insertString(&st, isc_spb_user_name,
                      (settings.userName.isEmpty() ? QStringLiteral("SYSDBA") : settings.userName).toUtf8().constData());
    if (!settings.password.isEmpty())
        spb->insertString(&st, isc_spb_password, settings.password.toUtf8().constData());
    check();
    service = master->getDispatcher()->attachServiceManager(&st, manager.toUtf8().constData(),
                                                            spb->getBufferLength(&st), spb->getBuffer(&st));
    reclaimTerminationSignals();
    check();
    spb->dispose();
    spb = util->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
    check();
    action(spb);
    check();
    service->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st));
    check();
    spb->dispose();
    // Cleared so that a later failure does not dispose the builder a second time.
    spb = nullptr;
    // Its output, line by line, until it ends. An empty answer may only mean
    // that no line came in time (a slow step of a restore): the service is
    // done when it also says it no longer runs.
    const unsigned char items[] = {isc_info_svc_line};
    const unsigned char running[] = {isc_info_svc_running};
    unsigned char buffer[4096];
    // Reuses the buffer of the output loop, so it may be called only once the lines in it have
    // been handed on. The answer is a tag and a four-byte number, low byte first: 01 00 00 00
    // means running.
    const auto stillRunning = [&] {
        service->query(&st, 0, nullptr, sizeof running, running, sizeof buffer, buffer);
        check();
        if (buffer[0] != isc_info_svc_running)
            return false;
        const unsigned char *v = buffer + 1;
        return (unsigned(v[0]) | (unsigned(v[1]) << 8) | (unsigned(v[2]) << 16) | (unsigned(v[3]) << 24)) != 0;
    };
    for (bool more = true; more;) {
        service->query(&st, 0, nullptr, sizeof items, items, sizeof buffer, buffer);
        check();
        more = false;
        // Each item is a tag, a two-byte length with the low byte first, and the text. With 05 00
        // the length is 5, and p moves on by 7 to the next tag. A length of 0 leaves more false,
        // which leads to the question whether the service still runs.
        for (const unsigned char *p = buffer; *p != isc_info_end;) {
            const unsigned char item = *p++;
            if (item != isc_info_svc_line)
                break;
            const unsigned length = unsigned(p[0]) | (unsigned(p[1]) << 8);
            if (length > 0) {
                const QString text = QString::fromUtf8(reinterpret_cast<const char *>(p + 2), int(length));
                if (line)
                    line(text);
            }
            p += 2 + length;
            more = length > 0;
        }
        if (!more)
            more = stillRunning();
    }
    // A successful detach also gives up the service object; after a failed one it still has to be
    // released.
    service->detach(&st);
    if (st.getState() & IStatus::STATE_ERRORS)
        service->release();
    status->dispose();
}

// "srv:/data/x.fdb" becomes "/data/x.fdb", as the host has already been used to reach the service
// manager.
QByteArray localPath(const ConnectionSettings &settings)
{
    // The services of a server take the path on the server.
    const QString &d = settings.database;
    return (settings.isRemote() ? d.mid(d.indexOf(u':') + 1) : d).toUtf8();
}

} // namespace

void backupDatabase(const ConnectionSettings &database, const QString &backupFile, const ServiceLine &line)
{
    // The action tag has to come first in the block, since the items after it are read as that
    // action's parameters. The service itself opens backupFile, so for "host:path" the file is on
    // that host.
    runService(database, [&](IXpbBuilder *spb) {
        CheckStatusWrapper st(fb_get_master_interface()->getStatus());
        spb->insertTag(&st, isc_action_svc_backup);
        spb->insertString(&st, isc_spb_dbname, localPath(database).constData());
        spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        // Without the verbose tag the service sends no progress lines, and the ServiceLine would
        // have nothing to receive.
        spb->insertTag(&st, isc_spb_verbose);
        st.dispose();
    }, line);
}

void restoreDatabase(const QString &backupFile, const ConnectionSettings &database, bool replace,
                     const ServiceLine &line)
{
    runService(database, [&](IXpbBuilder *spb) {
        CheckStatusWrapper st(fb_get_master_interface()->getStatus());
        spb->insertTag(&st, isc_action_svc_restore);
        spb->insertString(&st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        spb->insertString(&st, isc_spb_dbname, localPath(database).constData());
        // With the create option the engine refuses to restore over an existing database.
        spb->insertInt(&st, isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
        spb->insertTag(&st, isc_spb_verbose);
        st.dispose();
    }, line);
}

}

/*
 * Creates a database file, switches its forced writes and drops it, each through a short-lived
 * attachment of its own and not through an open connection. The steps keep one order: build the
 * parameter block, attach or create, dispose of the block, reclaim the termination signals, and
 * only then look at the status and throw. An attachment that was obtained ends by detach, or by
 * release when the detach fails.
 */
#include "FirebirdClient.h"

#include "DatabaseServices.h"
#include "TerminationSignal.h"

#include <QFileInfo>

namespace platform {

void createDatabaseFile(const QString &path, const QString &user, const QString &password)
{
    if (QFileInfo::exists(path))
        throw DatabaseError(QStringLiteral("O arquivo %1 já existe.").arg(path));
    Status st;
    IXpbBuilder *dpb = attachParameters(user, password);
    dpb->insertInt(&st, isc_dpb_page_size, 8192);
    dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    dpb->insertInt(&st, isc_dpb_force_write, 0);
    IAttachment *attachment = nullptr;
    // If a parameter could not be inserted, nothing is created; the status is still failed below,
    // so the null attachment is never used.
    if (!st.failed()) {
        const QByteArray file = path.toUtf8();
        attachment = provider()->createDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    }
    // Disposed of before the status is looked at, so the throw below does not leak the block.
    dpb->dispose();
    reclaimTerminationSignals();
    if (st.failed())
        throw DatabaseError(QStringLiteral("Não foi possível criar o banco de dados %1: %2").arg(path, st.text()),
                            st.refusal());
    // A successful detach also gives up the interface; only after a failed one must it be released
    // here.
    attachment->detach(&st);
    if (st.failed())
        attachment->release();
}

void setForcedWrites(const QString &path, bool on, const QString &user, const QString &password)
{
    Status st;
    IXpbBuilder *dpb = attachParameters(user, password);
    dpb->insertInt(&st, isc_dpb_force_write, on ? 1 : 0);
    IAttachment *attachment = nullptr;
    if (!st.failed()) {
        const QByteArray file = path.toUtf8();
        attachment = provider()->attachDatabase(&st, file.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    }
    dpb->dispose();
    reclaimTerminationSignals();
    if (st.failed())
        throw DatabaseError(QStringLiteral("Não foi possível alterar a gravação forçada do banco de dados %1: %2")
                                .arg(path, st.text()),
                            st.refusal());
    attachment->detach(&st);
    if (st.failed())
        attachment->release();
}

void dropDatabase(const ConnectionSettings &database)
{
    IXpbBuilder *dpb = attachParameters(database.userName, database.password);
    Status st;
    const QByteArray path = database.database.toUtf8();
    IAttachment *attachment =
        provider()->attachDatabase(&st, path.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
    dpb->dispose();
    reclaimTerminationSignals();
    const QString falha = QStringLiteral("Não foi possível apagar o banco de dados %1: ").arg(database.database);
    if (st.failed())
        throw DatabaseError(falha + st.text(), st.refusal());
    // A successful drop ends the attachment too, so only the failure path detaches.
    attachment->dropDatabase(&st);
    if (st.failed()) {
        const QString texto = st.text();
        // The detach gets its own status, and the text of the refused drop was copied before it,
        // so the error thrown is that of the drop.
        Status fim;
        attachment->detach(&fim);
        if (fim.failed())
            attachment->release();
        throw DatabaseError(falha + texto);
    }
}

}

/*
 * Ties an engine transaction to the life of a Transaction object, one at a time per Database. The
 * constructor begins it, commit or rollback ends it, and the destructor rolls back what was left
 * open. Before either ending, closeCursorsOf settles the queries of the connection.
 */
#include "DatabaseStatement.h"

namespace platform {

Transaction::Transaction(Database &db) : m_db(db)
{
    db.open();
    if (db.m_transaction)
        throw DatabaseError(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    // The flags are set only after begin has returned, so a failure there leaves the Database free
    // for another attempt.
    db.m_conn->transaction = db.m_conn->begin();
    m_active = true;
    m_db.m_transaction = true;
    ++m_db.m_transactionsBegun;
}

Transaction::~Transaction()
{
    if (m_active) {
        // A destructor must not let an exception out, so a failed rollback goes unreported here.
        try {
            rollback();
        } catch (...) {
        }
    }
    end();
}

void Transaction::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_db.m_transaction = false;
}

void Transaction::commit()
{
    if (!m_active)
        throw DatabaseError(QStringLiteral("Nenhuma transação ativa."));
    Database::Connection &c = *m_db.m_conn;
    ITransaction *t = c.transaction;
    c.closeCursorsOf(t);
    Status st;
    t->commit(&st);
    if (st.failed()) {
        const QString text = st.text();
        const auto refusal = st.refusal();
        abandon(t);
        c.transaction = nullptr;
        c.forgetIdle();
        end();
        throw DatabaseError(text, refusal);
    }
    c.transaction = nullptr;
    c.forgetIdle();
    end();
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Marked as ended first: if the rollback throws, the destructor does not try again.
    end();
    Database::Connection &c = *m_db.m_conn;
    ITransaction *t = c.transaction;
    c.transaction = nullptr;
    if (!t)
        return;
    c.closeCursorsOf(t);
    c.forgetIdle();
    Status st;
    t->rollback(&st);
    if (st.failed()) {
        t->release();
        throw DatabaseError(st.text(), st.refusal());
    }
}

// The cursors of a transaction about to end are closed first, and the
// counts of its executions read.
void Database::Connection::closeCursorsOf(ITransaction *t)
{
    for (Query::State *q : std::as_const(queries)) {
        q->settleCount();
        if (q->cursorTransaction == t)
            q->finish(true);
    }
}

}

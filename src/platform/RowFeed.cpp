/*
 * Passes a query's rows from the thread that runs produce to the reader calling header and next,
 * in batches over a bounded queue. m_mutex guards the queue, the header and the end flags, and
 * m_changed wakes the other side; the reader's own m_current and m_position need no lock. produce
 * publishes the header, hands over batches and ends with finish. stop makes it give up at its next
 * hand-over, while abandon ends the feed with an error.
 */
#include "Database.h"

#include <optional>

namespace platform {

namespace {
// The first batch is small, so that the reader starts soon.
constexpr std::size_t FirstBatchRows = 32;
constexpr std::size_t BatchRows = 256;
// With four batches waiting, at most 1024 rows, produce blocks until the reader takes one.
constexpr std::size_t WaitingBatches = 4;
}

void RowFeed::produce(Database &db, const QString &sql, const Params &params)
{
    // The rows read before a failure are handed over before it.
    std::vector<QVariantList> batch;
    try {
        // Inside the connection's open transaction the rows are read in it.
        std::optional<Transaction> transaction;
        if (!db.inTransaction())
            transaction.emplace(db);
        Query q(db, sql);
        q.bind(params).exec();
        const int columns = q.columnCount();
        {
            const std::lock_guard lock(m_mutex);
            m_header = q.record();
            m_headerReady = true;
        }
        m_changed.notify_all();
        std::size_t size = FirstBatchRows;
        batch.reserve(size);
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(q.value(i));
            batch.push_back(std::move(row));
            if (batch.size() == size) {
                if (!hand(batch))
                    return;
                size = BatchRows;
                batch.reserve(size);
            }
        }
        if (!batch.empty() && !hand(batch))
            return;
        if (transaction)
            transaction->commit();
        finish(nullptr);
    } catch (...) {
        // After stop, hand returns false and the failure is dropped.
        const std::exception_ptr failure = std::current_exception();
        if (batch.empty() || hand(batch))
            finish(failure);
    }
}

bool RowFeed::hand(std::vector<QVariantList> &batch)
{
    std::vector<std::vector<QVariantList>> spent;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopped || m_batches.size() < WaitingBatches; });
    if (m_stopped)
        return false;
    m_batches.push_back(std::move(batch));
    batch = {};
    spent.swap(m_spent);
    lock.unlock();
    m_changed.notify_all();
    return true;   // spent freed here, outside the lock
}

void RowFeed::finish(std::exception_ptr failure)
{
    {
        const std::lock_guard lock(m_mutex);
        // The first ending wins: abandon after a normal finish changes nothing.
        if (m_finished)
            return;
        m_failure = std::move(failure);
        m_headerReady = true;
        m_finished = true;
    }
    m_changed.notify_all();
}

void RowFeed::abandon()
{
    finish(std::make_exception_ptr(DatabaseError(QStringLiteral("A leitura das linhas foi interrompida"))));
}

bool RowFeed::next(const QVariantList *&row)
{
    if (m_position < m_current.size()) {
        row = &m_current[m_position++];
        return true;
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_batches.empty() || m_finished; });
    // Waiting batches go out before a failure is raised, and each later call raises it again.
    if (m_batches.empty()) {
        row = nullptr;
        if (m_failure)
            std::rethrow_exception(m_failure);
        return false;
    }
    // The rows read are freed on the other thread, as it hands the next batch.
    m_spent.push_back(std::move(m_current));
    m_current = std::move(m_batches.front());
    m_batches.pop_front();
    lock.unlock();
    m_changed.notify_all();
    // produce hands over no empty batch, so row 0 exists and is returned now. The pointer holds
    // only until the following call, which may give its batch up for freeing.
    m_position = 1;
    row = &m_current[0];
    return true;
}

QSqlRecord RowFeed::header()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_headerReady; });
    // A failure after the header arrived is left for next to raise.
    if (m_failure && m_header.isEmpty())
        std::rethrow_exception(m_failure);
    return m_header;
}

void RowFeed::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

}

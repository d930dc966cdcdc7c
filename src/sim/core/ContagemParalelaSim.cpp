/*
 * Runs counts and reads one after another on a thread that owns its database connection. Callers
 * queue a job under the mutex and get back a count request, a future or a row feed, which executa
 * fulfils in order of arrival; stopping takes precedence over whatever still waits. A run's
 * context holds several of these readers for as long as PartilhaExecucaoSim lives. Apart from the
 * queue, two snapshots of the engine's per-table counters are compared to tell which tables may
 * have changed.
 */
#include "ContagemParalelaSim.h"

#include "platform/Errors.h"
#include "platform/Threads.h"
#include "sim/core/AdiantamentoOrigensSim.h"
#include "sim/core/SimContexto.h"

#include <utility>

// m_thread is the last member declared, so executa starts only once the mutex, the queue and the
// flags it uses are built.
ContagemParalelaSim::ContagemParalelaSim(platform::ConnectionSettings conexao, Prioridade prioridade)
    : m_conexao(std::move(conexao)), m_prioridade(prioridade), m_thread([this] { executa(); })
{
}

ContagemParalelaSim::~ContagemParalelaSim()
{
    {
        // Set under the lock, so the thread cannot test the flag, miss the change and then sleep
        // through the notice.
        const std::lock_guard trava(m_mutex);
        m_parar = true;
    }
    m_aviso.notify_one();
    m_thread.join();
}

std::shared_ptr<const ContagemParalelaSim::Pedido> ContagemParalelaSim::conta(const QString &sql,
                                                                             const platform::Params &parametros)
{
    auto pedido = std::make_shared<Pedido>();
    {
        const std::lock_guard trava(m_mutex);
        m_fila.push_back({sql, parametros, pedido, {}});
        // Raised before the lock is released: the thread cannot take the job and lower the counter
        // first, so it never goes below zero.
        ++m_pendentes;
    }
    m_aviso.notify_one();
    return pedido;
}

std::future<void> ContagemParalelaSim::le(std::function<void(platform::Database &)> leitura)
{
    std::packaged_task<void(platform::Database &)> tarefa(std::move(leitura));
    std::future<void> feita = tarefa.get_future();
    {
        const std::lock_guard trava(m_mutex);
        m_fila.push_back({{}, {}, nullptr, std::move(tarefa)});
        ++m_pendentes;
    }
    m_aviso.notify_one();
    return feita;
}

std::shared_ptr<platform::RowFeed> ContagemParalelaSim::linhas(const QString &sql, const platform::Params &parametros)
{
    // Two owners of one feed: the caller's pointer, and the job's, whose deleter calls abandon
    // when its last copy goes. The deleter holds linhas, so the feed outlives a caller that lets
    // go early.
    auto linhas = std::make_shared<platform::RowFeed>();
    // Dropped unread (the thread stopped first), the rows fail instead of never coming.
    std::shared_ptr<platform::RowFeed> leitura(linhas.get(), [linhas](platform::RowFeed *l) { l->abandon(); });
    // The future is dropped here without blocking, as one from a packaged_task does not wait when
    // destroyed.
    le([leitura, sql, parametros](platform::Database &db) { leitura->produce(db, sql, parametros); });
    return linhas;
}

const QStringList &ContagemParalelaSim::rotinas()
{
    // Read and set outside the mutex, so calls must come from one thread at a time, and never from
    // this object's own thread, which would wait for itself. If the read throws, nothing is kept
    // and the next call tries again.
    if (!m_rotinas) {
        QStringList nomes;
        le([&nomes](platform::Database &db) { nomes = rotinasDe(db); }).get();
        m_rotinas = std::move(nomes);
    }
    return *m_rotinas;
}

QStringList ContagemParalelaSim::rotinasDe(platform::Database &db)
{
    QStringList nomes;
    auto q = db.query(QStringLiteral(
        "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "UNION ALL SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
        "WHERE (RDB$VIEW_BLR IS NOT NULL OR RDB$RELATION_TYPE IN (4, 5)) AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    q.exec();
    while (q.next())
        nomes << q.value(0).toString().toUpper();
    return nomes;
}

void ContagemParalelaSim::executa()
{
    if (m_prioridade == Prioridade::Fundo)
        platform::runInBackground();
    // A Qt connection is used only in the thread that made it.
    static std::atomic<int> conexoes{0};
    // Qt finds connections by name; the counter shared by all instances keeps the names apart
    // (varneoContagem1, varneoContagem2).
    platform::Database db(QStringLiteral("varneoContagem%1").arg(++conexoes));
    db.configure(m_conexao);
    // Declared after db: ended before the connection closes.
    std::optional<platform::Transaction> continua;
    const auto termina = [&continua] {
        if (!continua)
            return;
        try {
            continua->commit();
        } catch (const DatabaseError &) {
            // It only read.
        }
        continua.reset();
    };
    for (;;) {
        Trabalho t;
        {
            std::unique_lock trava(m_mutex);
            m_aviso.wait(trava, [this] { return m_parar || !m_fila.empty(); });
            if (m_parar) {
                // A caller blocked in espera() would never wake if its count stayed pending.
                // Queued reads need no such step: their futures fail when the queue is destroyed
                // with their tasks.
                for (Trabalho &resto : m_fila)
                    if (resto.pedido)
                        resto.pedido->define(Pedido::Falhou);
                trava.unlock();
                termina();
                return;
            }
            t = std::move(m_fila.front());
            m_fila.pop_front();
        }
        // Tested before each job, so the transaction begins with the first one and is begun again
        // if the connection no longer has one.
        if (m_conexao.readOnly && m_conexao.readCommitted && !db.inTransaction()) {
            try {
                continua.emplace(db);
            } catch (const DatabaseError &) {
                // Not open: the work below fails as it would have.
                continua.reset();
            }
        }
        // A job without a pedido is a read. Its packaged_task stores what the read throws in the
        // future, so the exception does not end this loop.
        if (!t.pedido) {
            t.leitura(db);
            --m_pendentes;
            continue;
        }
        // Stays Falhou on an exception, a value that is no number or a negative one; a stored -1
        // would read as Pendente and keep espera() waiting.
        qint64 total = Pedido::Falhou;
        try {
            const QVariant v = db.scalar(t.sql, t.parametros);
            bool ok = false;
            const qint64 n = v.toLongLong(&ok);
            if (ok && n >= 0)
                total = n;
        } catch (const std::exception &) {
            // Counted on the writer's own connection instead.
        }
        t.pedido->define(total);
        --m_pendentes;
    }
}

platform::ConnectionSettings LeituraContinuaSim(platform::ConnectionSettings conexao)
{
    conexao.readOnly = true;
    conexao.readCommitted = true;
    return conexao;
}

PartilhaExecucaoSim::PartilhaExecucaoSim(SimContexto &ctx, const platform::ConnectionSettings &conexao, bool origens)
    : m_ctx(ctx)
{
    // They read only what the run's connection committed, each in one
    // transaction for the whole run.
    const platform::ConnectionSettings lado = LeituraContinuaSim(conexao);
    ctx.LeiturasPartilhadasSim.clear();
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(lado, ContagemParalelaSim::Prioridade::Fundo);
    if (origens) {
        ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(lado);
        ctx.LeiturasSim = std::make_shared<ContagemParalelaSim>(lado);
        ctx.OrigensAdiantadasSim = std::make_shared<AdiantamentoOrigensSim>(lado);
    }
}

PartilhaExecucaoSim::~PartilhaExecucaoSim()
{
    // Each reset that drops the last reference joins that reader's thread, so ending a run can
    // wait for a statement still running.
    m_ctx.LeiturasPartilhadasSim.clear();
    m_ctx.OrigensAdiantadasSim.reset();
    m_ctx.LeiturasSim.reset();
    m_ctx.ContagensSim.reset();
    m_ctx.OrigensSim.reset();
}

std::optional<MarcasTabelasSim> LeMarcasTabelasSim(platform::Database &db)
{
    if (db.inTransaction())
        return std::nullopt;
    // Group 0 the database's, group 2 a transaction's (those still open are
    // the ones MON$TRANSACTIONS lists).
    static const QString sql = QStringLiteral(
        "SELECT TRIM(T.MON$TABLE_NAME), T.MON$STAT_GROUP, R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES, "
        "R.MON$RECORD_DELETES, R.MON$RECORD_BACKOUTS FROM MON$TABLE_STATS T "
        "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
        "WHERE T.MON$STAT_GROUP = 0 OR (T.MON$STAT_GROUP = 2 AND T.MON$STAT_ID IN "
        "(SELECT X.MON$STAT_ID FROM MON$TRANSACTIONS X WHERE X.MON$TRANSACTION_ID <> CURRENT_TRANSACTION))");
    try {
        MarcasTabelasSim marcas;
        platform::Transaction transacao(db);
        // The database's counts are one for all its attachments only where
        // they share one engine process (embedded, a SuperServer).
        if (db.scalar(QStringLiteral("SELECT COUNT(DISTINCT MON$SERVER_PID) FROM MON$ATTACHMENTS")).toInt() > 1) {
            transacao.commit();
            return std::nullopt;
        }
        auto q = db.query(sql);
        q.exec();
        while (q.next()) {
            const QString tabela = q.value(0).toString();
            const qint64 contagens[] = {q.value(2).toLongLong(), q.value(3).toLongLong(), q.value(4).toLongLong(),
                                        q.value(5).toLongLong()};
            // The database's counts become one text, compared only for equality: 10 inserts, 2
            // updates, no deletes and 1 backout give 10/2/0/1. An open transaction's row matters
            // only when some count is above zero; one that just read the table does not make it
            // unsteady.
            if (q.value(1).toInt() == 0)
                marcas.contagens[tabela] = QStringLiteral("%1/%2/%3/%4")
                                               .arg(contagens[0]).arg(contagens[1]).arg(contagens[2]).arg(contagens[3]);
            else if (contagens[0] + contagens[1] + contagens[2] + contagens[3] > 0)
                marcas.emCurso.insert(tabela);
        }
        transacao.commit();
        return marcas;
    } catch (const DatabaseError &) {
        // A failure gives no marks at all rather than a partial set, in which a missing table
        // would pass for unchanged.
        return std::nullopt;
    }
}

QStringList TabelasMudadasSim(const MarcasTabelasSim &antes, const MarcasTabelasSim &depois)
{
    // Unsteady tables count as changed even with equal counts.
    QSet<QString> mudadas = antes.emCurso;
    mudadas.unite(depois.emCurso);
    // A table at 10/2/0/0 and later at 10/3/0/0 is changed, and so is one that the later counts
    // lack.
    for (const auto &[tabela, contagem] : antes.contagens) {
        const auto agora = depois.contagens.find(tabela);
        if (agora == depois.contagens.end() || agora->second != contagem)
            mudadas.insert(tabela);
    }
    // The first loop cannot see tables that only the later counts have, those first changed in
    // between.
    for (const auto &[tabela, contagem] : depois.contagens)
        if (!antes.contagens.contains(tabela))
            mudadas.insert(tabela);
    // A QSet has no fixed order; sorting makes the list the same for the same tables.
    QStringList r(mudadas.begin(), mudadas.end());
    r.sort();
    return r;
}

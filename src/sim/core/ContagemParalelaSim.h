#pragma once
// The counts behind the writers' progress bars, run on a connection of their
// own in a thread of their own while the writer reads and stores its rows.
// A count only sizes the bar, and sees only what is committed: a writer sends
// here only counts of tables its own transaction has not written. The checks
// read sections ahead on such a connection (le), and a writer its source rows
// (linhas).
#include "platform/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class ContagemParalelaSim {
public:
    // A count asked for: pending until the thread has run it.
    class Pedido {
    public:
        static constexpr qint64 Pendente = -1;
        static constexpr qint64 Falhou = -2;
        // The count, Pendente, or Falhou (the statement failed on the other
        // connection, or the counts stopped before running it).
        qint64 total() const { return m_total.load(std::memory_order_acquire); }
        // The count once it has run (or failed).
        qint64 espera() const
        {
            m_total.wait(Pendente, std::memory_order_acquire);
            return total();
        }

    private:
        friend class ContagemParalelaSim;
        void define(qint64 total)
        {
            m_total.store(total, std::memory_order_release);
            m_total.notify_all();
        }
        std::atomic<qint64> m_total{Pendente};
    };

    // The connection opens with the first count, with these settings. With
    // read-only, read-committed ones (LeituraContinuaSim) every count and read
    // runs in one transaction begun then and ended with the connection: each
    // sees what was committed when it ran, as one transaction apiece would.
    // Its thread does work nobody waits on yet (progress counts, a checker's
    // sections read ahead): in the background, below the run's own thread
    // and the reads the running writer consumes (Espera).
    enum class Prioridade { Espera, Fundo };
    explicit ContagemParalelaSim(platform::ConnectionSettings conexao, Prioridade prioridade = Prioridade::Espera);
    // Counts not started yet fail; the one running is waited for.
    ~ContagemParalelaSim();
    ContagemParalelaSim(const ContagemParalelaSim &) = delete;
    ContagemParalelaSim &operator=(const ContagemParalelaSim &) = delete;

    // "SELECT COUNT(*) ..." with its values bound, run after those asked before.
    std::shared_ptr<const Pedido> conta(const QString &sql, const platform::Params &parametros);
    // Any other read on this connection, run after those asked before; the
    // future holds what it threw (std::future_error when the thread stopped
    // before running it).
    std::future<void> le(std::function<void(platform::Database &)> leitura);
    // The rows of a select, read here while the caller reads them (Query(db, feed)).
    std::shared_ptr<platform::RowFeed> linhas(const QString &sql, const platform::Params &parametros);
    // The settings its connection opens with.
    const platform::ConnectionSettings &conexao() const { return m_conexao; }
    // The counts and reads asked for here and not ended yet.
    int pendentes() const { return m_pendentes.load(std::memory_order_acquire); }
    // The database's own procedures, functions, views and temporary tables
    // (upper case), read once: a statement that names one may write what it
    // reads, or read what only its own connection sees.
    const QStringList &rotinas();
    // The same read on a connection of the caller's.
    static QStringList rotinasDe(platform::Database &db);

private:
    struct Trabalho {
        QString sql;
        platform::Params parametros;
        std::shared_ptr<Pedido> pedido;   // a count's
        std::packaged_task<void(platform::Database &)> leitura;   // any other read's
    };
    void executa();

    platform::ConnectionSettings m_conexao;
    Prioridade m_prioridade;
    std::optional<QStringList> m_rotinas;
    std::mutex m_mutex;
    std::condition_variable m_aviso;
    std::deque<Trabalho> m_fila;
    std::atomic<int> m_pendentes{0};
    bool m_parar = false;
    std::thread m_thread;
};

struct SimContexto;

// The settings of a connection that only reads what others committed, in one
// transaction for as long as it lasts (those of a run's side connections).
platform::ConnectionSettings LeituraContinuaSim(platform::ConnectionSettings conexao);

// The engine's counts of each table's rows inserted, updated, deleted and
// backed out since the database was opened, database-wide (those of
// transactions not yet ended included): a table whose counts are the same at
// two times had no row changed in between by anyone. A table with rows
// changed by a transaction still open (other than the one reading the
// counts) is unsteady: a change counted already may still be committed.
struct MarcasTabelasSim {
    std::map<QString, QString> contagens;   // by table; absent: no row changed since the database opened
    QSet<QString> emCurso;                  // the unsteady tables
};
// The counts, read in a transaction of their own (a monitoring snapshot is
// one per transaction); std::nullopt inside a transaction already open,
// where the monitoring tables refuse, and where the attachments are served by
// several processes (each counts its own).
std::optional<MarcasTabelasSim> LeMarcasTabelasSim(platform::Database &db);
// The tables whose rows may have changed from antes to depois: those counted
// otherwise, and those unsteady at either time.
QStringList TabelasMudadasSim(const MarcasTabelasSim &antes, const MarcasTabelasSim &depois);

// What a run's writers share while it lasts: their shared reads, the side
// connection counting their rows and, with origens, the one reading their
// sources. Set up when the run starts, dropped when it ends.
class PartilhaExecucaoSim {
public:
    PartilhaExecucaoSim(SimContexto &ctx, const platform::ConnectionSettings &conexao, bool origens);
    ~PartilhaExecucaoSim();
    PartilhaExecucaoSim(const PartilhaExecucaoSim &) = delete;
    PartilhaExecucaoSim &operator=(const PartilhaExecucaoSim &) = delete;

private:
    SimContexto &m_ctx;
};

#include "ContagemParalelaSim.h"

#include "platform/Errors.h"
#include "sim/core/AdiantamentoOrigensSim.h"
#include "sim/core/SimContexto.h"

#include <utility>

ContagemParalelaSim::ContagemParalelaSim(platform::ConnectionSettings conexao)
    : m_conexao(std::move(conexao)), m_thread([this] { executa(); })
{
}

ContagemParalelaSim::~ContagemParalelaSim()
{
    {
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
    }
    m_aviso.notify_one();
    return feita;
}

std::shared_ptr<platform::RowFeed> ContagemParalelaSim::linhas(const QString &sql, const platform::Params &parametros)
{
    auto linhas = std::make_shared<platform::RowFeed>();
    // Dropped unread (the thread stopped first), the rows fail instead of never coming.
    std::shared_ptr<platform::RowFeed> leitura(linhas.get(), [linhas](platform::RowFeed *l) { l->abandon(); });
    le([leitura, sql, parametros](platform::Database &db) { leitura->produce(db, sql, parametros); });
    return linhas;
}

const QStringList &ContagemParalelaSim::rotinas()
{
    if (!m_rotinas) {
        QStringList nomes;
        le([&nomes](platform::Database &db) {
            auto q = db.query(QStringLiteral(
                "SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                "UNION ALL SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                "UNION ALL SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                "WHERE (RDB$VIEW_BLR IS NOT NULL OR RDB$RELATION_TYPE IN (4, 5)) AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
            q.exec();
            while (q.next())
                nomes << q.value(0).toString().toUpper();
        }).get();
        m_rotinas = std::move(nomes);
    }
    return *m_rotinas;
}

void ContagemParalelaSim::executa()
{
    // A Qt connection is used only in the thread that made it.
    static std::atomic<int> conexoes{0};
    platform::Database db(QStringLiteral("varneoContagem%1").arg(++conexoes));
    db.configure(m_conexao);
    for (;;) {
        Trabalho t;
        {
            std::unique_lock trava(m_mutex);
            m_aviso.wait(trava, [this] { return m_parar || !m_fila.empty(); });
            if (m_parar) {
                for (Trabalho &resto : m_fila)
                    if (resto.pedido)
                        resto.pedido->define(Pedido::Falhou);
                return;
            }
            t = std::move(m_fila.front());
            m_fila.pop_front();
        }
        if (!t.pedido) {
            t.leitura(db);
            continue;
        }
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
    }
}

PartilhaExecucaoSim::PartilhaExecucaoSim(SimContexto &ctx, const platform::ConnectionSettings &conexao, bool origens)
    : m_ctx(ctx)
{
    ctx.LeiturasPartilhadasSim.clear();
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(conexao);
    if (origens) {
        ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(conexao);
        ctx.OrigensAdiantadasSim = std::make_shared<AdiantamentoOrigensSim>(conexao);
    }
}

PartilhaExecucaoSim::~PartilhaExecucaoSim()
{
    m_ctx.LeiturasPartilhadasSim.clear();
    m_ctx.OrigensAdiantadasSim.reset();
    m_ctx.ContagensSim.reset();
    m_ctx.OrigensSim.reset();
}

#include "ContagemParalelaSim.h"

#include "platform/Errors.h"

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

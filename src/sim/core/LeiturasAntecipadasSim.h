#pragma once
// A writer's reads asked for ahead of their use, and the reads the writers of
// a run share.
#include "platform/Database.h"
#include "sim/core/DescricaoRegistroSim.h"
#include "sim/core/SimContexto.h"

#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class ExecucaoRegistroSim;

// A writer's read into a value, asked for ahead: on the run's side connection
// where that sees the same rows (ExecucaoRegistroSim::leAParte), else here at
// once. The value waits for the read, made here after all when the side one
// failed. Copies share the read.
template <typename Valor>
class LeituraAntecipadaSim {
public:
    using Leitura = std::function<Valor(platform::Database &)>;
    LeituraAntecipadaSim() = default;
    LeituraAntecipadaSim(ExecucaoRegistroSim &e, const QString &sql, Leitura le);
    // Only where the side connection may read it; none (pedida() false) otherwise.
    static LeituraAntecipadaSim soAParte(ExecucaoRegistroSim &e, const QString &sql, Leitura le);
    bool pedida() const { return m_valor != nullptr; }
    const Valor &valor() const;
    // The value taken out: the read is done with.
    Valor toma()
    {
        valor();
        Valor v = std::move(*m_valor);
        *this = {};
        return v;
    }

private:
    LeituraAntecipadaSim(ExecucaoRegistroSim &e, Leitura le);
    bool pedeAParte(ExecucaoRegistroSim &e, const QString &sql);

    platform::Database *m_banco = nullptr;
    Leitura m_le;
    std::shared_ptr<Valor> m_valor;
    mutable std::shared_future<void> m_pronto;
};

// The mark of a table's rows: the counts of its rows inserted, updated,
// deleted and backed out since the database was opened (database-wide and
// by this connection), from the monitoring tables; another mark means the
// rows may have changed. std::nullopt when that cannot be told: outside an
// explicit transaction, for a second mark in one transaction (its monitoring
// snapshot is the first one's) and where the monitoring tables refuse.
std::optional<QString> MarcaTabelaSim(SimContexto &ctx, platform::Database &db, const QString &tabela);

// A read of a table that the writers of a run share, by the statement and
// values it reads: the rows `le` gave, read again when the table's mark
// changed, cannot be told, or was taken in this same transaction.
std::shared_ptr<const void> LeituraPartilhadaSim(SimContexto &ctx, platform::Database &db, const QString &tabela,
                                                 const ConsultaSim &leitura,
                                                 const std::function<std::shared_ptr<const void>()> &le);
template <typename Valor, typename Le>
Valor LeituraPartilhadaSim(SimContexto &ctx, platform::Database &db, const QString &tabela, const ConsultaSim &leitura,
                           Le le)
{
    return *std::static_pointer_cast<const Valor>(LeituraPartilhadaSim(
        ctx, db, tabela, leitura, [&]() -> std::shared_ptr<const void> { return std::make_shared<const Valor>(le()); }));
}

#pragma once
// The sources of a run's next writers read ahead, each on a connection of its
// own, while the writers before them run: by the time a writer opens its
// source, the engine has already joined and sorted its rows. A writer takes
// the rows read ahead only when its source is the same statement with the same
// values and nothing the run's connection ran since the read began wrote a
// table that statement names or may have written any table (a procedure, a
// block, a statement naming a routine). The run's connection had no
// transaction open when the read began, so it saw what that one would.
#include "platform/Database.h"
#include "sim/core/EscritorRegistroSim.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class ContagemParalelaSim;

class AdiantamentoOrigensSim {
public:
    // At most this many sources read ahead at once, one connection each.
    static constexpr std::size_t Conexoes = 2;

    explicit AdiantamentoOrigensSim(platform::ConnectionSettings conexao);
    // Reads not taken stop; the connections close once their reads have.
    ~AdiantamentoOrigensSim();
    AdiantamentoOrigensSim(const AdiantamentoOrigensSim &) = delete;
    AdiantamentoOrigensSim &operator=(const AdiantamentoOrigensSim &) = delete;

    // Starts reading the source of the order's step `passo` on a connection
    // reading nothing else; nothing when one is read ahead for the step
    // already or every connection is busy. The run's connection must have no
    // transaction open (its writers' rows committed).
    void adianta(std::size_t passo, const ConsultaSim &origem);
    // The step is over: a read of its own not taken stops.
    void encerra(std::size_t passo);
    // Each statement the run's connection runs, before it runs.
    void observa(const QString &sql);
    // The statement just observed, of one table, changed no row: it wrote
    // nothing a read ahead could see.
    void semLinhas(const QString &sql);
    // The source's rows read ahead, when they are still the rows the run's
    // connection would read (see above); null otherwise.
    std::shared_ptr<platform::RowFeed> toma(const ConsultaSim &origem);

    // Reads started and taken so far.
    int adiantadas() const { return m_adiantadas; }
    int tomadas() const { return m_tomadas; }

private:
    struct Leitura {
        std::size_t passo = 0;
        ConsultaSim origem;
        std::shared_ptr<platform::RowFeed> linhas;
        std::size_t conexao = 0;
        // The tables written on the run's connection since it began.
        TabelasEscritasSim escritas;
    };
    // The table a statement writes, "*" for any, empty for none.
    QString escritaDe(const QString &sql);
    void para(Leitura &l);

    platform::ConnectionSettings m_conexao;
    std::vector<std::unique_ptr<ContagemParalelaSim>> m_conexoes;
    // Per connection: its last read's end (free once ready).
    std::vector<std::future<void>> m_feitas;
    std::deque<Leitura> m_leituras;
    std::optional<QStringList> m_rotinas;
    platform::TextMemo<QString> m_memoEscritas;
    QHash<QString, QString> m_escritasPorTexto;
    int m_adiantadas = 0;
    int m_tomadas = 0;
};

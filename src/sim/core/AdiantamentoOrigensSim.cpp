/*
 * Runs the source queries of later writers on spare connections and hands their rows over while
 * they still hold. adianta picks a free connection and starts a read, observa and semLinhas keep
 * for each pending read the tables written since it began, and toma gives out the rows or drops
 * them by that record. A pending read stays in m_leituras until toma, encerra or the destructor
 * removes it, and it holds its connection that long.
 */
#include "AdiantamentoOrigensSim.h"

#include "sim/core/ContagemParalelaSim.h"

#include <algorithm>
#include <chrono>

namespace {

bool mesmaConsulta(const ConsultaSim &a, const ConsultaSim &b)
{
    if (a.sql != b.sql || a.parametros.size() != b.parametros.size())
        return false;
    for (std::size_t i = 0; i < a.parametros.size(); ++i) {
        const auto &[nomeA, valorA] = a.parametros[i];
        const auto &[nomeB, valorB] = b.parametros[i];
        // QVariant finds an int 1 equal to a 64-bit 1, so type and nullness are compared apart
        // from the value.
        if (nomeA != nomeB || valorA.typeId() != valorB.typeId() || valorA.isNull() != valorB.isNull()
            || valorA != valorB)
            return false;
    }
    return true;
}

// A future never assigned counts as ready, which is a connection that has run nothing yet; the
// zero wait only asks and does not block.
bool pronta(const std::future<void> &f)
{
    return !f.valid() || f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

AdiantamentoOrigensSim::AdiantamentoOrigensSim(platform::ConnectionSettings conexao) : m_conexao(std::move(conexao))
{
}

AdiantamentoOrigensSim::~AdiantamentoOrigensSim()
{
    // Stopping them all before waiting for the first lets the reads wind down side by side.
    for (Leitura &l : m_leituras)
        para(l);
    m_leituras.clear();
    // Each connection's destructor waits for the read it runs, which stops
    // at its next batch.
    m_feitas.clear();
    m_conexoes.clear();
}

void AdiantamentoOrigensSim::adianta(std::size_t passo, const ConsultaSim &origem)
{
    if (std::any_of(m_leituras.begin(), m_leituras.end(), [&](const Leitura &l) { return l.passo == passo; }))
        return;
    std::size_t livre = m_conexoes.size();
    for (std::size_t c = 0; c < m_conexoes.size(); ++c) {
        // A finished read not yet taken still owns its connection, and a dropped one may still be
        // running on it, so both tests are needed.
        const bool usada = std::any_of(m_leituras.begin(), m_leituras.end(),
                                       [c](const Leitura &l) { return l.conexao == c; });
        if (!usada && pronta(m_feitas[c])) {
            livre = c;
            break;
        }
    }
    if (livre == m_conexoes.size()) {
        if (m_conexoes.size() >= Conexoes)
            return;
        // m_conexoes and m_feitas grow together: one index names a connection and its future in
        // both.
        m_conexoes.push_back(std::make_unique<ContagemParalelaSim>(m_conexao));
        m_feitas.emplace_back();
    }
    try {
        // Read once, while no source is being read here.
        if (!m_rotinas)
            m_rotinas = m_conexoes[livre]->rotinas();
    } catch (const std::exception &) {
        // The step is not read ahead; the list of routines stays unset and is asked for again at
        // the next call.
        return;
    }
    auto linhas = std::make_shared<platform::RowFeed>();
    // Dropped unread (the thread stopped first), the rows fail instead of never coming.
    std::shared_ptr<platform::RowFeed> leitura(linhas.get(), [linhas](platform::RowFeed *l) { l->abandon(); });
    m_feitas[livre] = m_conexoes[livre]->le(
        [leitura, origem](platform::Database &db) { leitura->produce(db, origem.sql, origem.parametros); });
    m_leituras.push_back({passo, origem, std::move(linhas), livre, {}});
    ++m_adiantadas;
}

void AdiantamentoOrigensSim::encerra(std::size_t passo)
{
    for (auto l = m_leituras.begin(); l != m_leituras.end();) {
        if (l->passo == passo) {
            para(*l);
            l = m_leituras.erase(l);
        } else {
            ++l;
        }
    }
}

void AdiantamentoOrigensSim::observa(const QString &sql)
{
    if (m_leituras.empty())
        return;
    const QString escrita = escritaDe(sql);
    for (Leitura &l : m_leituras)
        l.escritas.escreve(escrita);
}

void AdiantamentoOrigensSim::semLinhas(const QString &sql)
{
    if (m_leituras.empty())
        return;
    const QString escrita = escritaDe(sql);
    for (Leitura &l : m_leituras)
        l.escritas.semLinhas(escrita);
}

std::shared_ptr<platform::RowFeed> AdiantamentoOrigensSim::toma(const ConsultaSim &origem)
{
    // Looked up by statement and values, not by step, so a writer at another step with the same
    // source can take the rows.
    const auto l = std::find_if(m_leituras.begin(), m_leituras.end(),
                                [&](const Leitura &l) { return mesmaConsulta(l.origem, origem); });
    if (l == m_leituras.end())
        return nullptr;
    const bool vale = !l->escritas.nomeadaPor(origem.sql);
    std::shared_ptr<platform::RowFeed> linhas;
    if (vale) {
        linhas = std::move(l->linhas);
        try {
            // A statement that failed ahead (a sort beside another one, say)
            // is run again at its turn.
            linhas->header();
            ++m_tomadas;
        } catch (const std::exception &) {
            linhas.reset();
        }
    } else {
        para(*l);
    }
    m_leituras.erase(l);
    return linhas;
}

QString AdiantamentoOrigensSim::escritaDe(const QString &sql)
{
    if (const QString *conhecida = m_memoEscritas.find(sql))
        return *conhecida;
    // A text built anew each time is found by its characters.
    if (const auto porTexto = m_escritasPorTexto.constFind(sql); porTexto != m_escritasPorTexto.cend())
        return m_memoEscritas.store(sql, *porTexto);
    QString escrita = tabelaAlteradaSim(sql);
    // A select that names a routine may write through it.
    if (escrita.isEmpty() && m_rotinas
        && std::any_of(m_rotinas->begin(), m_rotinas->end(),
                       [&](const QString &rotina) { return nomeiaTabelaSim(sql, rotina); }))
        escrita = QStringLiteral("*");
    // Both memos are filled, so the next run of this text skips the parse and the search through
    // the routines.
    m_escritasPorTexto.insert(sql, escrita);
    return m_memoEscritas.store(sql, escrita);
}

void AdiantamentoOrigensSim::para(Leitura &l)
{
    if (l.linhas)
        l.linhas->stop();
}

#include "ConexoesLateraisSim.h"

#include "sim/core/EscritorRegistroSim.h"

#include <algorithm>

TabelasEscritasSim TabelasEscritasSim::quaisquer()
{
    TabelasEscritasSim t;
    t.escreve(QStringLiteral("*"));
    return t;
}

void TabelasEscritasSim::escreve(const QString &tabela)
{
    m_ultimaMarcou = !tabela.isEmpty() && !m_tabelas.contains(tabela);
    if (m_ultimaMarcou)
        m_tabelas << tabela;
}

void TabelasEscritasSim::semLinhas(const QString &tabela)
{
    if (m_ultimaMarcou && tabela != QStringLiteral("*") && m_tabelas.last() == tabela)
        m_tabelas.removeLast();
    m_ultimaMarcou = false;
}

bool TabelasEscritasSim::nomeadaPor(const QString &sql) const
{
    return std::any_of(m_tabelas.begin(), m_tabelas.end(), [&](const QString &tabela) {
        return tabela == QStringLiteral("*") || nomeiaTabelaSim(sql, tabela);
    });
}

void ExecucaoRegistroSim::recebeTotal()
{
    const qint64 total = m_totalPedido->total();
    if (total == ContagemParalelaSim::Pedido::Pendente)
        return;
    m_totalPedido.reset();
    // A count the other connection could not run (a table this writer made, say) is run here.
    m_total = total >= 0 ? int(total) : banco().scalar(m_contagem.sql, m_contagem.parametros).toInt();
    m_porcento = -1;
}

bool ExecucaoRegistroSim::contagemVeOGravado(const QString &sql) const
{
    return !m_tabelasEscritas.nomeadaPor(sql);
}

void ExecucaoRegistroSim::esperaTotal()
{
    if (!m_totalPedido)
        return;
    m_totalPedido->espera();
    recebeTotal();
    progresso(m_contador);
}

std::shared_future<void> ExecucaoRegistroSim::leAParte(const QString &sql,
                                                       std::function<void(platform::Database &)> leitura)
{
    const auto &contagens = contexto().ContagensSim;
    // What the other connection sees: the committed rows, the same as here
    // while this writer has written none of the tables read; a routine or
    // view may read any, a temporary table holds this connection's rows.
    if (!contagens || !contagemVeOGravado(sql))
        return {};
    const auto &lados = contexto().OrigensSim ? contexto().OrigensSim : contagens;
    try {
        const QStringList &rotinas = lados->rotinas();
        if (std::any_of(rotinas.begin(), rotinas.end(),
                        [&](const QString &rotina) { return nomeiaTabelaSim(sql, rotina); }))
            return {};
    } catch (const std::exception &) {
        return {};
    }
    // Reads asked for together run side by side rather than one after another.
    const auto &outra = contexto().LeiturasSim;
    const auto &lado = outra && outra->pendentes() < contagens->pendentes() ? outra : contagens;
    return lado->le(std::move(leitura)).share();
}

bool ExecucaoRegistroSim::origemAParte(const QString &sql)
{
    if (!contexto().OrigensSim || m_origemAberta || m_descricao.grupos || !m_tabelasEscritas.vazia()
        || nomeiaTabelaSim(sql, m_descricao.tabela))
        return false;
    try {
        for (const QString &rotina : contexto().OrigensSim->rotinas()) {
            if (nomeiaTabelaSim(sql, rotina))
                return false;
            for (const QString &antes : m_consultasAntes)
                if (nomeiaTabelaSim(antes, rotina))
                    return false;
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

#include "RegistroSim.h"

#include "sim/core/DescricaoRegistroSim.h"

QString TextoColunaSim(const ColunasSim &colunas, const QString &nome)
{
    for (const auto &c : colunas)
        if (c.first == nome)
            return c.second.toString();
    return {};
}

RegistroSim::RegistroSim(const QStringList &colunas, const QHash<QString, int> &posicoes)
    : m_colunas(&colunas), m_posicoes(&posicoes)
{
    m_valores.reserve(std::size_t(colunas.size()));
    for (const QString &c : colunas)
        m_valores.emplace_back(c, QVariant());
}

QVariant RegistroSim::value(const QString &coluna) const
{
    const int p = posicao(coluna);
    if (p < 0)
        throw DescricaoSimInvalida(QStringLiteral("Coluna %1 não gravada pelo tipo").arg(coluna).toStdString());
    return m_valores[std::size_t(p)].second;
}

QString RegistroSim::text(const QString &coluna) const
{
    if (const int p = posicao(coluna); p >= 0) {
        const QVariant &texto = m_valores[std::size_t(p)].second;
        if (texto.typeId() == QMetaType::QString)
            return *static_cast<const QString *>(texto.constData());
    }
    const QVariant v = value(coluna);
    return v.isNull() ? QString() : v.toString();
}

qint64 RegistroSim::integer(const QString &coluna) const
{
    const QVariant v = value(coluna);
    return v.isNull() ? 0 : v.toLongLong();
}

Currency RegistroSim::money(const QString &coluna) const
{
    if (const Currency *m = dinheiro(posicao(coluna)))
        return *m;
    return Currency::fromVariant(value(coluna));
}

void RegistroSim::define(const QString &coluna, const QVariant &valor)
{
    const int p = posicao(coluna);
    if (p < 0)
        throw DescricaoSimInvalida(QStringLiteral("Coluna %1 não gravada pelo tipo").arg(coluna).toStdString());
    m_valores[std::size_t(p)].second = valor;
    esqueceDinheiro(p);
}

void RegistroSim::define(int posicao, QVariant &&texto, const Currency &dinheiro)
{
    m_valores[std::size_t(posicao)].second = std::move(texto);
    defineDinheiro(posicao, dinheiro);
}

void RegistroSim::defineDinheiro(int posicao, const Currency &dinheiro)
{
    if (m_dinheiros.empty())
        m_dinheiros.resize(m_valores.size());
    m_dinheiros[std::size_t(posicao)] = dinheiro;
}

void RegistroSim::posiciona(const platform::Query *origem, int sequencia)
{
    m_origem = origem;
    m_sequencia = sequencia;
}

void RegistroSim::limpa()
{
    for (auto &v : m_valores)
        v.second.clear();
    m_dinheiros.clear();
}

#pragma once
// A kind's staged row: its columns in insert order and their values.
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

// The columns of one staged row, in insert order.
using ColunasSim = platform::Params;
// The text of a staged row's column (empty when it has none of that name).
QString TextoColunaSim(const ColunasSim &colunas, const QString &nome);

// One staged row of a kind: its values by the kind's staged columns, built from
// a source row (staging) or read back from the kind's table. The same row feeds
// the line, the sums and the kind's rules, whichever way it came.
class RegistroSim {
public:
    RegistroSim(const QStringList &colunas, const QHash<QString, int> &posicoes);

    const QStringList &colunas() const { return *m_colunas; }
    // The column's position, -1 when the kind has none of that name.
    int posicao(const QString &coluna) const
    {
        if (const int *p = m_memoPosicoes->find(coluna))
            return *p;
        return m_memoPosicoes->store(coluna, m_posicoes->value(coluna, -1));
    }
    bool tem(const QString &coluna) const { return posicao(coluna) >= 0; }

    QVariant value(const QString &coluna) const;
    const QVariant &value(int posicao) const { return m_valores[std::size_t(posicao)].second; }
    // The row as the columns of its insert, each named by the kind's column.
    const ColunasSim &comoColunas() const { return m_valores; }
    bool isNull(const QString &coluna) const { return value(coluna).isNull(); }
    QString text(const QString &coluna) const;     // null gives ""
    qint64 integer(const QString &coluna) const;   // null gives 0
    Currency money(const QString &coluna) const;   // null gives 0
    void define(const QString &coluna, const QVariant &valor);
    void define(int posicao, const QVariant &valor)
    {
        m_valores[std::size_t(posicao)].second = valor;
        esqueceDinheiro(posicao);
    }
    void define(int posicao, QVariant &&valor)
    {
        m_valores[std::size_t(posicao)].second = std::move(valor);
        esqueceDinheiro(posicao);
    }
    // The column's value to be written in place (its money forgotten).
    QVariant &lugar(int posicao)
    {
        esqueceDinheiro(posicao);
        return m_valores[std::size_t(posicao)].second;
    }
    // A scaled column read back: its text, and the same amount as money for
    // the sums and lines, which then need not read the text.
    void define(int posicao, QVariant &&texto, const Currency &dinheiro);
    // The same with the text already in place.
    void defineDinheiro(int posicao, const Currency &dinheiro);
    // That amount (null when the column has none or is not there).
    const Currency *dinheiro(int posicao) const
    {
        return posicao >= 0 && std::size_t(posicao) < m_dinheiros.size() && m_dinheiros[std::size_t(posicao)]
            ? &*m_dinheiros[std::size_t(posicao)]
            : nullptr;
    }

    // The source row of the staging pass (null while reading back) and the
    // row's sequence (1, 2, ... over the source rows).
    const platform::Query *origem() const { return m_origem; }
    // The text of a field of the source row ("" while reading back).
    QString campo(const QString &nome) const { return m_origem ? m_origem->text(nome) : QString(); }
    QVariant valorCampo(const QString &nome) const { return m_origem ? m_origem->value(nome) : QVariant(); }
    int sequencia() const { return m_sequencia; }
    void posiciona(const platform::Query *origem, int sequencia);
    void limpa();

private:
    const QStringList *m_colunas;
    const QHash<QString, int> *m_posicoes;
    // The kind's rules ask for the same column names, row after row.
    std::shared_ptr<platform::TextMemo<int>> m_memoPosicoes = std::make_shared<platform::TextMemo<int>>();
    void esqueceDinheiro(int posicao)
    {
        if (!m_dinheiros.empty())
            m_dinheiros[std::size_t(posicao)].reset();
    }

    ColunasSim m_valores;   // by position, named once
    std::vector<std::optional<Currency>> m_dinheiros;   // empty until a define with money
    const platform::Query *m_origem = nullptr;
    int m_sequencia = 0;
};

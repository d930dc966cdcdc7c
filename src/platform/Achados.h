#pragma once
// The findings log SIM_ERROS that every return's run writes its findings to:
// one insert statement prepared per run, and the count of a run's findings.
// A family's findings carry its MODULO; the SIM's carry none.
#include "platform/Database.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// Writes SIM_ERROS rows through one statement prepared at its first row (and
// again in another transaction), the texts cut to their columns; a null
// OCORRENCIA3 stays null. Counts nothing.
class InsercaoAchados {
public:
    explicit InsercaoAchados(platform::Database &db);
    // The findings of a module (SIM_ERROS.MODULO).
    InsercaoAchados(platform::Database &db, const QString &modulo);
    ~InsercaoAchados();
    InsercaoAchados(const InsercaoAchados &) = delete;
    InsercaoAchados &operator=(const InsercaoAchados &) = delete;
    void insere(const QVariant &ocorrencia3, const QString &tabela, const QString &relacao, const QString &campo,
                const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2, int linha,
                std::optional<int> governo);

    platform::Database &banco() const { return m_db; }

private:
    platform::Database &m_db;
    QString m_modulo;
    std::unique_ptr<platform::Query> m_insercao;
    // The transaction the statement last ran in (0: none); another one
    // prepares it again.
    qint64 m_transacao = 0;
};

// The findings of a run: of class "Erro", and of any other class.
struct ContagemAchados {
    int erros = 0;
    int avisos = 0;
};

// Counts the SIM_ERROS rows the condition selects (a WHERE clause over the
// table's columns, with its parameters) in one statement.
ContagemAchados ContaAchados(platform::Database &db, const QString &condicao, const platform::Params &parametros);

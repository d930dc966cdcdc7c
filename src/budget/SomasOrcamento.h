#pragma once
// The budget sums behind the printed statements. One object per run reads the
// forecast rows by source and the appropriation rows (by source too) once, the
// first time a sum of their kind is asked, and answers the database summing
// procedures' calls (RECEITAFONTE, DESPESAORGAO, DESPESAFUNCAO,
// DESPESACATEGORIAECONOMICA, DESPESACATECOORGUNI, DESPESA) from memory, with
// the same rules and the same TOTAL.
#include "platform/Currency.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

namespace budget {

// Budget sphere: 1 fiscal, 2 social security.
enum EsferaOrcamento { Geral = 0, Fiscal = 1, Seguridade = 2 };

// An expense's sphere by its function: 08, 09 and 10 are social security.
int EsferaDaFuncao(const QString &funcao);
// Whether a revenue row of budget kind PRETIPOORCAMENTO, or an expense of the
// function, belongs to the sphere asked (Geral takes every row).
bool ReceitaNaEsfera(int tipoOrcamento, int esfera);
bool DespesaNaEsfera(const QString &funcao, int esfera);

// The filters of DESPESA: an empty text (or tipo 0) filters nothing.
struct FiltroDespesa {
    QString orgao, unidade, elemento, fonte;
    int tipo = 0;
    QString projeto;
    int qtd = 0;
};

class SomasOrcamento {
public:
    explicit SomasOrcamento(platform::Database &db) : m_db(db) {}

    Currency receitaFonte(int qtd, const QString &codigo, int tipoOrc);
    Currency despesaOrgao(const QString &cod);
    Currency despesaFuncao(const QString &cod);
    Currency despesaCategoriaEconomica(int qtd, const QString &codigo);
    Currency despesaCatEcoOrgUni(const QString &org, const QString &uni, const QString &codigo, const QString &fon,
                                 int qtd);
    Currency despesa(const FiltroDespesa &filtro);
    // The forecast of a sphere (PRETIPOORCAMENTO; Geral: every row) and the
    // appropriations of a sphere by their function (Geral: every one).
    Currency receitaEsfera(int esfera);
    Currency despesaEsfera(int esfera);
    // The appropriations of one budget unit (DOTVALOR).
    Currency despesaUnidade(const QString &orgao, const QString &unidade);

    // Statements run so far (two at most: one per kind of row).
    int leituras() const { return m_leituras; }

private:
    struct Previsao {
        std::optional<QString> natureza;
        int tipo = 0;
        Currency valor;
    };
    struct Dotacao {
        std::optional<QString> orgao, funcao, elemento;
        Currency valor;
        std::optional<QString> unidade;
    };
    struct PorFonte {
        std::optional<QString> orgao, unidade, elemento, fonte, projeto;
        int tipo = 0;
        Currency valor;
    };
    void lePrevisoes();
    void leDotacoes();

    platform::Database &m_db;
    bool m_previsoesLidas = false, m_dotacoesLidas = false;
    std::vector<Previsao> m_previsoes;
    std::vector<Dotacao> m_dotacoes;
    std::vector<PorFonte> m_porFonte;
    std::optional<QHash<QString, std::vector<size_t>>> m_indiceProjetos;   // by project, rows of m_porFonte
    int m_leituras = 0;
};

}

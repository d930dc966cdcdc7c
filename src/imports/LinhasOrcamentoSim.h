#pragma once
// The budget registry rows an import writes from its budget lines (Parts
// 16.103 and 16.107; the revenue and appropriation imports reuse it): organs
// and units, natures, the revenue row found by its look-up key or inserted
// and its row per source, programmes, projects and activities, and the
// appropriation found or inserted with its row per source.
//
// Each statement is prepared once per run; natures, sources, programmes and
// elements are read once per run. What a refused statement does is its guard
// (GuardaOrcamentoSim), data per statement. A look-up is not guarded: its
// database error reaches the caller (the run stops and changes nothing).
#include "platform/Currency.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Database;
class Query;
}

// What a refused statement gives.
enum class AcaoGuardaSim {
    Ignora,     // nothing: the row is missing
    Mensagem,   // a message box: the first constraint named, else the database's message
    Editor,     // a line of JvEditor1 (<prefix> - <database message>) and the error mark
    Para,       // the database error reaches the caller (the run stops)
};

struct GuardaOrcamentoSim {
    QString instrucao;                                 // the statement's name
    AcaoGuardaSim acao = AcaoGuardaSim::Ignora;
    // Constraint name → the text and the line's code that follows it
    // ("" : the database's message, "-" and the row's code).
    struct Restricao {
        QString nome, texto, codigo;
        // After this one's text the next restriction that matches is told too.
        bool segue = false;
    };
    std::vector<Restricao> restricoes;
};

// The guards of the registry's insert statements, in one table.
const std::vector<GuardaOrcamentoSim> &GuardasOrcamentoSim();

// What a run's registry rows carry beside the budget lines' own values.
struct ModeloLinhasOrcamentoSim {
    // The run's guards (GuardasOrcamentoSim() when null).
    const std::vector<GuardaOrcamentoSim> *guardas = nullptr;
    // Every row opens on this date (organs, units, revenue rows and rows per
    // source, projects, appropriations and rows per source) ...
    std::optional<QDate> abertura;
    // ... or, when named here, only the rows of these tables.
    QSet<QString> tabelasAbertura;
    // A revenue row is looked up by its nature alone (not by organ and unit).
    bool receitaPorNatureza = false;
    // Appropriations are stored blocked (DOTBLOQUEADA 2).
    bool dotacaoBloqueada = false;
    // A row per source takes FONTERECURSO's name of its source; a source
    // missing there takes the ordinary one and is told "<code> - Fonte não Inexistente".
    bool fontesConferidas = false;
    // An appropriation is created only with a whole-number project type; any
    // other ends the run with the conversion error.
    bool tipoInteiroExigido = false;
};

struct OrgaoSim {
    QString codigo, nome, tipoUnidade, cnpj, endereco, cep, fone, fax, email;
};
struct UnidadeSim {
    QString orgao, codigo, tipoUnidade, nome, tipoAdm;
};
struct ReceitaSim {
    QString natureza, nome, orgao, unidade, orgaoUnidade, abreviacao, fonte, exercicio;
    Currency previsao;
    // The source's name fixed (else FONTERECURSO's, or the ordinary one).
    std::optional<QString> descricaoFonte;
    // PREUNIDADE when it is not the unit, and PREFONTECOMPLEMENTO.
    std::optional<QString> unidadePrevisao, complementoFonte;
    // The key of a new revenue row (else the highest plus one).
    std::optional<int> codigo;
};
struct ProjetoSim {
    QString orgao, unidade, funcao, subfuncao, programa, tipo, codigo, subcodigo, nome, tipoOrcamento;
};
struct DotacaoSim {
    QString orgao, unidade, funcao, subfuncao, programa, tipo, projeto, subprojeto, elemento, fonte;
    Currency valor;
    // The source's name fixed (else the ordinary one, or FONTERECURSO's).
    std::optional<QString> descricaoFonte = std::nullopt;
};

class LinhasOrcamentoSim {
public:
    explicit LinhasOrcamentoSim(platform::Database &db, const ModeloLinhasOrcamentoSim &modelo = {});
    ~LinhasOrcamentoSim();

    // What the guards show: a message box, a JvEditor1 line.
    std::function<void(const QString &)> mensagem;
    std::function<void(const QString &)> linhaEditor;
    std::function<void()> processaEventos;
    std::function<void(const QString &)> progresso;   // Edit2
    // Told before an appropriation is created, and before each of its rows
    // per source is written (a caption of the step).
    std::function<void()> dotacaoCriada;
    std::function<void()> antesDaFonte;
    // Told of every refused statement (its name and the database's message),
    // after its guard.
    std::function<void(const QString &instrucao, const QString &mensagem)> recusado;
    bool marcaErro = false;

    void orgao(const OrgaoSim &o);
    void unidade(const UnidadeSim &u);
    void naturezaReceita(const QString &codigo, const QString &nome);
    void naturezaDespesa(const QString &codigo, const QString &nome);
    // The revenue row of the nature and organ-unit, inserted with the highest
    // key plus one or increased by the forecast, then its row per source.
    // Returns the revenue row's key.
    std::optional<int> receita(const ReceitaSim &r);
    // ident: the line's kind and number, told by a guard.
    void programa(const QString &codigo, const QString &funcao, const QString &subfuncao, const QString &tipoOrcamento,
                  const QString &ident = {});
    void projeto(const ProjetoSim &p);
    // The appropriation found or inserted (highest reduced code plus one),
    // then its row per source; returns the reduced code.
    int dotacao(const DotacaoSim &d);

private:
    struct Instrucoes;
    // Runs a guarded statement; its refusal is its guard's. The codes are the
    // line's fields by name ("" the row's code).
    std::optional<QString> executa(platform::Query &q, const QString &instrucao,
                                   const QHash<QString, QString> &codigos, const QString &prefixoEditor = QString());

    QString nomeFonte(const QString &fonte, const std::optional<QString> &fixo);
    bool abre(const char *tabela) const;

    platform::Database &m_db;
    ModeloLinhasOrcamentoSim m_modelo;
    std::unique_ptr<Instrucoes> m_q;
    std::optional<QSet<QString>> m_naturezasReceita, m_naturezasDespesa, m_programas;
    std::optional<QHash<QString, QString>> m_fontes, m_elementos;
    std::optional<int> m_ultimaReceita, m_ultimaDotacao;
};

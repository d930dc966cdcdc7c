#pragma once
// The record writers of the SIM runs, called by the names of their hidden
// buttons ("OR103", "tr2018", "B999"), and the order in which the per-governo
// monthly run calls them. The order is data: a list of steps run against a
// registry of writers.
#include "sim/core/SimContexto.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace platform {
class Database;
}

// A record writer: works on the window's context only.
using EscritorSim = std::function<void(SimContexto &ctx, platform::Database &db)>;

struct DescricaoRegistroSim;
// The kind a writer that is just the frame's run of one kind runs, as the
// context describes it: what lets the run read its source ahead.
using DescritorSim = std::function<DescricaoRegistroSim(const SimContexto &ctx)>;

// The SIM windows a writer serves (flags).
enum JanelaEscritorSim : unsigned {
    JanelaSimPorGoverno = 1u,   // TFrmSimSIAFIC, exercises from 2023
    JanelaSimAntiga = 2u,       // TSIM, exercises before 2023
    JanelasSimTodas = 3u,
};

// Writers by button name, each for the windows it serves. A handler name
// ("B703Click") finds the button's writer.
class RegistroEscritoresSim {
public:
    void registra(const QString &botao, EscritorSim escritor, unsigned janelas = JanelaSimPorGoverno);
    // A writer that runs the frame over the kind descritor gives.
    void registraDescrito(const QString &botao, DescritorSim descritor, unsigned janelas = JanelaSimPorGoverno);
    // The kind of a writer registered by its descritor (or, for a writer
    // registered already, given one here, as a wrapper of the writer does);
    // nullptr for any other.
    void descreve(const QString &botao, DescritorSim descritor);
    const DescritorSim *descritor(const QString &nome, JanelaEscritorSim janela = JanelaSimPorGoverno) const;
    // The named writers, already registered, serve the window too.
    void serveTambem(JanelaEscritorSim janela, const QStringList &botoes);
    // nullptr when no writer answers to the name in the window.
    const EscritorSim *procura(const QString &nome, JanelaEscritorSim janela = JanelaSimPorGoverno) const;
    // Whether the named writer is only the frame's run of its kind (registered
    // by its descritor, not wrapped), which checks the run's mark itself as
    // its transaction begins.
    bool confereAMarca(const QString &nome) const;
    QStringList nomes(JanelaEscritorSim janela = JanelaSimPorGoverno) const;

    static QString nomeDoBotao(const QString &nome);

private:
    struct Entrada {
        EscritorSim escritor;
        unsigned janelas = JanelaSimPorGoverno;
        DescritorSim descritor;
        bool soOQuadro = false;
    };
    std::map<QString, Entrada> m_escritores;
};

// One step of a run's order.
struct PassoOrdemSim {
    enum class Tipo {
        Escritor,      // the writer of the button
        SemTratador,   // a button whose click has no handler: nothing happens
        Etapa,         // the run's own step label (titulo/passo), advancing PassoSim when avanca
        // From here on no later step changes what the checker's sections
        // named in secoes read: they may be read meanwhile (the context's
        // LeiturasPreviasSim, when the run keeps one).
        LeituraVerificacao,
    };
    Tipo tipo = Tipo::Escritor;
    QString botao{};
    QString titulo{};
    QString passo{};
    bool avanca = false;
    QStringList secoes{};
};

// What the order depends on.
struct CondicoesOrdemSim {
    int tipoEntidade = 0;       // TipoEntidadeSim: 5 is a public consortium
    int tipoGoverno = 0;        // TipoGovernoSim: 1 prefeitura, 2 câmara, 4 own pension regime
    bool patrimonio = false;    // the database has the table PAT_BENSMOVEIS
    QString marcaPrevidencia;   // the run's pension-block mark, "S" or "N"
    // The window before 2023:
    int ano = 0;                // the competence's year: the layout era
    bool geraCreditos = true;   // GeraCreditosSim "S" (ENTGERAAC other than 2)
    int modoSuporte = 0;        // ModoSuporteSim: 1 runs no checker
};

// The conditions of the context's run (the patrimony table looked up in db).
CondicoesOrdemSim CondicoesOrdemSimDe(const SimContexto &ctx, platform::Database &db,
                                      const QString &marcaPrevidencia);

// The writers of the per-governo monthly run, before the control totals and
// the checker. A consortium's short set ends the run's writers.
std::vector<PassoOrdemSim> OrdemEscritoresSiafic(const CondicoesOrdemSim &condicoes);
// The balance writers run again after a checker that logged no error.
std::vector<PassoOrdemSim> OrdemBalancetesSiafic(const CondicoesOrdemSim &condicoes);

// The landed writers and services that serve the window before 2023 as well.
QStringList BotoesJanelaAntigaSim();

// The writers of the monthly run before 2023, by the competence's era and the
// entity type, up to the checker (a consortium's set is whole).
std::vector<PassoOrdemSim> OrdemEscritoresAntiga(const CondicoesOrdemSim &condicoes);
// The checker of that run, or nothing in support mode.
std::vector<PassoOrdemSim> OrdemVerificacaoAntiga(const CondicoesOrdemSim &condicoes);
// Its accounting balance writers after a checker that logged no error (from 2016).
std::vector<PassoOrdemSim> OrdemBalancetesAntiga(const CondicoesOrdemSim &condicoes);

// The pension block's writers, each once, in the order of both windows.
QStringList BotoesPrevidenciaSim();

// The buttons of a list of steps that call a writer, in order.
QStringList BotoesDaOrdem(const std::vector<PassoOrdemSim> &ordem);

// Runs the steps in order. A writer that the registry lacks is logged as an
// "Erro" finding ("Gerador <name> indisponível"), so the run's gates end it;
// a writer's stop (SilentAbort) or error ends the sequence where it happens,
// leaving what was written until then. Where the run reads sources ahead
// (ctx.OrigensAdiantadasSim), the sources of the next described writers are
// asked for before each writer runs.
void ExecutaOrdemSim(SimContexto &ctx, platform::Database &db, const std::vector<PassoOrdemSim> &ordem,
                     const RegistroEscritoresSim &escritores);
// The same for the window's writers (the window of the context).
void ExecutaOrdemSim(SimContexto &ctx, platform::Database &db, const std::vector<PassoOrdemSim> &ordem,
                     const RegistroEscritoresSim &escritores, JanelaEscritorSim janela);

// The finding of a writer that the order names and nobody has built.
QString MensagemGeradorIndisponivel(const QString &botao);

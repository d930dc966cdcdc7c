#pragma once
// The one shape of every SIM record writer: show the step, select the
// competence's source rows, stage one row per record in the kind's SIM_ history
// table, read the staged rows back, build one line per row, save and register
// the file (or save it aside), write the control totals and advance the step.
// A kind supplies a DescricaoRegistroSim: its selections, its line and its rules.
#include "platform/Database.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>


// How the database refused a staged row, read from its own text: a foreign key
// first, then a primary key, then anything else.
enum class RecusaSim { ChaveEstrangeira, ChavePrimaria, Outra };
RecusaSim ClassificaRecusaSim(const QString &textoBanco);


// A statement and its parameters.
struct ConsultaSim {
    QString sql;
    platform::Params parametros;
};

// The columns of one staged row, in insert order.
using ColunasSim = platform::Params;
// The text of a staged row's column (empty when it has none of that name).
QString TextoColunaSim(const ColunasSim &colunas, const QString &nome);

// A control-total row of the register (empty code, file and title, no lines).
struct TotalSim {
    QString bloco;
    QString ordem;
    Currency valor;
};

// The accounting side of a comparing writer's file row (GravaArquivoSimComTotais).
struct ComparacaoSim {
    Currency somaVarneo;
    Currency totSim;
    Currency totVarneo;
};

// Where a kind's file goes.
enum class DestinoArquivoSim {
    // Output folder and register; for an entity type above 2 the alternate
    // folder, unregistered, and GravouPastaAlternativa set.
    PorTipoEntidade,
    // Always the output folder and the register.
    Saida,
    // The kind's own file: saved as nomeArquivo in pasta (the output folder
    // when unset) and handed to registra; neither the register row of
    // GravaArquivoSim nor the control totals are written.
    Proprio,
};

class ExecucaoRegistroSim;

struct DescricaoRegistroSim {
    TipoArquivoSim arquivo;     // code, prefix, extension, title, block, order
    QString titulo;             // Label3
    QString passo;              // Label4, such as "40/57"
    int divisorPasso = 57;      // ProgressBar2 at PassoSim x 100 / divisorPasso
    bool reiniciaPassos = false;   // the first writer of a run sets PassoSim back to 0

    // The kind's history table and its competence column (MMYYYY).
    QString tabela;
    QString colunaCompetencia;
    // The competence (MMYYYY) of the rows read back; the context's when empty.
    QString competencia;
    // Read back only the rows of the window's governo (GOVERNO column).
    bool leituraPorGoverno = false;

    // Runs once the step is shown, before the source rows are selected.
    std::function<void(ExecucaoRegistroSim &)> aoIniciar;
    // Source rows of the competence; without it nothing is staged and the
    // rows already in the table are written.
    std::function<ConsultaSim(const SimContexto &)> origem;
    // The staged row of one source row (sequencia: 1, 2, ... over the source
    // rows); std::nullopt stages nothing for it.
    std::function<std::optional<ColunasSim>(ExecucaoRegistroSim &, const platform::Query &origem,
                                            int sequencia)>
        registro;
    // The finding of a refused insert, or std::nullopt to pass it over in
    // silence. Without a rule a refused insert ends the writer with the
    // database's error.
    std::function<std::optional<AchadoSim>(RecusaSim, const ColunasSim &, int sequencia)> recusa;
    // The same with the source row and the database's own text; used instead
    // of recusa when set.
    std::function<std::optional<AchadoSim>(ExecucaoRegistroSim &, const platform::Query &origem,
                                           const ColunasSim &, const QString &textoBanco, int sequencia)>
        recusaDetalhada;
    // A staged row whose chave columns equal those of a row already in the
    // table adds its coluna to that row instead of being inserted (chave and
    // coluna are columns of the staged row).
    struct Acumulo {
        QStringList chave;
        QString coluna;
    };
    std::optional<Acumulo> acumula;
    // Runs after a staged row was stored (a kind that builds its lines while
    // staging adds them here).
    std::function<void(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &)> gravado;
    // Runs after the source rows, before the table is read back (a kind that
    // stages rows of its own stores them here with ExecucaoRegistroSim::grava).
    std::function<void(ExecucaoRegistroSim &)> aposOrigem;
    // The line of one staged row, after the kind's code and the municipality.
    // Without it the table is not read back: the lines are those built while staging.
    std::function<void(ExecucaoRegistroSim &, const platform::Query &registro, LinhaRegistroSim &linha)> linha;
    // The file's SOMATORIO: the sum of this over the rows written.
    std::function<Currency(const platform::Query &registro)> valor;
    // Control totals summed over the rows written, one register row each.
    struct Total {
        QString bloco;
        QString ordem;
        std::function<Currency(const platform::Query &registro)> valor;
        bool soPositivo = false;   // the row only for a sum above 0
    };
    std::vector<Total> totais;
    DestinoArquivoSim destino = DestinoArquivoSim::PorTipoEntidade;
    // PorTipoEntidade: the highest entity type whose file is registered, and
    // whether a higher one saves it aside (true) or saves nothing.
    int tipoEntidadeMaximo = 2;
    bool aparteAcimaDoLimite = true;
    // A comparing writer: its file row also carries the accounting side's totals.
    std::function<ComparacaoSim(ExecucaoRegistroSim &)> comparacao;
    // Register the file (with an empty LINHAS) also when no line was built;
    // a Proprio file is then saved empty.
    bool registraSemLinhas = false;
    // true holds the file back: nothing saved or registered (a kind whose
    // findings forbid sending it).
    std::function<bool(ExecucaoRegistroSim &)> retemArquivo;
    // Proprio: the file's name, its folder (the output folder when unset) and
    // its register row (none when unset), run once the file is saved.
    QString nomeArquivo;
    std::function<QString(ExecucaoRegistroSim &)> pasta;
    std::function<void(ExecucaoRegistroSim &, const QString &arquivo)> registra;
    // Runs after the file and its totals (the kind's own last rules).
    std::function<void(ExecucaoRegistroSim &)> aoFinal;
    // Ends the step instead of the context's avancaPasso (a run that counts
    // its own steps).
    std::function<void(ExecucaoRegistroSim &)> fimDoPasso;
};

// One run of a kind's writer; what the kind's rules see.
class ExecucaoRegistroSim {
public:
    ExecucaoRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db);

    void executa();

    SimContexto &contexto() { return m_arquivo.contexto(); }
    platform::Database &banco() { return m_arquivo.banco(); }
    EscritorArquivoSim &arquivo() { return m_arquivo; }
    // The lines built so far and the rows staged by this run.
    int linhas() const { return m_arquivo.linhas(); }
    int registrosGravados() const { return m_gravados; }
    // The file's SOMATORIO so far.
    const Currency &somatorio() const { return m_somatorio; }

    // The competence of the rows read back.
    QString competencia();
    // Stores one staged row in the kind's table, summing it into a matching
    // row under acumula; the database's refusal is thrown.
    void grava(const ColunasSim &colunas);

    void achado(const AchadoSim &achado);
    // Shows the message and ends the writer and the run that called it; what
    // was written until then stays.
    [[noreturn]] void para(const QString &mensagem);

private:
    void preparaRegistros();
    void escreveLinhas();
    void gravaArquivo();

    const DescricaoRegistroSim &m_descricao;
    EscritorArquivoSim m_arquivo;
    int m_gravados = 0;
    Currency m_somatorio;
    std::vector<Currency> m_totais;
};

// The writer of a kind: runs the frame once.
void ExecutaRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db);

// The folder of the files saved aside when the window has none yet:
// <drive>\QUARVO\SIM\<code>\addPRE\<competence> (the procurement block's), created when missing.
QString PastaAlternativaSimDe(SimContexto &ctx);

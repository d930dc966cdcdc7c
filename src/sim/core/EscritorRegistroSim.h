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
    // Read back only the rows of the window's governo (GOVERNO column).
    bool leituraPorGoverno = false;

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
    // Runs after a staged row was stored (a kind that builds its lines while
    // staging adds them here).
    std::function<void(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &)> gravado;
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
    // Register the file (with an empty LINHAS) also when no line was built.
    bool registraSemLinhas = false;
    // Runs after the file and its totals (the kind's own last rules).
    std::function<void(ExecucaoRegistroSim &)> aoFinal;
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

#pragma once
// A kind of SIM record as the frame runs it: its file, its history table, its
// selections, its column table and its rules.
#include "platform/Currency.h"
#include "platform/Database.h"
#include "sim/core/CondicoesOrigemSim.h"
#include "sim/core/ElementosRegistroSim.h"
#include "sim/core/RegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class ExecucaoRegistroSim;

// How the database refused a staged row, read from its own text: a foreign key
// first, then a primary key, then anything else.
enum class RecusaSim { ChaveEstrangeira, ChavePrimaria, Outra };
RecusaSim ClassificaRecusaSim(const QString &textoBanco);

// A statement and its parameters.
struct ConsultaSim {
    QString sql;
    platform::Params parametros;
};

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

// What follows the kind's code at the start of every line.
enum class InicioLinhaSim {
    Municipio,      // "<code>","<Edit1>"
    Codigo,         // "<code>" alone
    CnpjEntidade,   // "<code>","<CnpjEntidadeSim>" (a consortium's records)
    Nada,           // nothing: the first element opens the line (a code read from the row)
};

// A kind declared against the frame's rules: the message says what is wrong.
class DescricaoSimInvalida : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// How a refused staging insert is handled, by the class of the refusal.
enum class TratamentoRecusaSim {
    Ignora,   // no finding, the row is not staged
    Achado,   // a finding with the kind's text (or the database's)
};
struct RecusasSim {
    QString tabela;     // TABELA of the findings ("103-Órgãos")
    QString relacao;    // RELACAO ("Órgãos")
    QString campo{};
    // A primary or unique key refusal: the row is staged already.
    TratamentoRecusaSim primaria = TratamentoRecusaSim::Ignora;
    QString textoPrimaria{};
    // OCORRENCIA3 of that finding (ocorrencia3 when empty): a warning where
    // the other refusals are errors.
    QString ocorrenciaPrimaria{};
    // FK: a finding with textoEstrangeira; FK0: Ignora. Without either a
    // foreign-key refusal is handled as any other.
    std::optional<TratamentoRecusaSim> estrangeira{};
    QString textoEstrangeira{};
    // Any other refusal: a finding with this text, the database's when empty.
    QString textoOutra{};
    // The staged columns shown as OCORRENCIA1 and OCORRENCIA2.
    QString ocorrencia1{};
    QString ocorrencia2{};
    QString ocorrencia3 = OcorrenciaErro;
};

// Shape A builds each line while staging and keeps the line of a refused row;
// shape B stages first and writes every staged row of the competence.
enum class FormaEscritorSim { A, B };

struct DescricaoRegistroSim {
    TipoArquivoSim arquivo;     // code, prefix, extension, title, block, order
    // The code the file's lines start with when it is not the register's
    // (empty: arquivo.codigo).
    QString codigoLinha;
    InicioLinhaSim inicioLinha = InicioLinhaSim::Municipio;
    QString titulo;             // Label3
    QString passo;              // Label4, such as "40/57"
    // false leaves Label3 and Label4 as they are (a tool's rewrite of a file).
    bool mostraEtapa = true;
    int divisorPasso = 57;      // ProgressBar2 at PassoSim x 100 / divisorPasso
    bool reiniciaPassos = false;   // the first writer of a run sets PassoSim back to 0

    // The kind's history table and its competence column (MMYYYY).
    QString tabela;
    QString colunaCompetencia;
    // The competence (MMYYYY) of the rows read back; the context's when empty.
    QString competencia;
    // Read back only the rows of the window's governo (GOVERNO column).
    bool leituraPorGoverno = false;
    // With leituraPorGoverno, also the rows staged without a governo.
    bool leituraSemGoverno = false;
    // The read-back column holds the competence as YYYYMM.
    bool leituraAnoMes = false;
    // Read back every row of the table, whatever its competence.
    bool leituraTodas = false;
    // Read back only the rows of this send type (TPENVIO); every row when empty.
    QString leituraEnvio;
    // A further condition of the read-back over the kind's table (by its name), such as
    // an EXISTS on another table; none when empty.
    QString condicaoLeitura;
    // The values condicaoLeitura binds.
    platform::Params parametrosLeitura;

    // The kind as a column table (empty for a kind that stages through registro).
    std::vector<ElementoSim> elementos;
    FormaEscritorSim forma = FormaEscritorSim::B;
    // The row counter's start in the staging and the read-back pass (C100: 100).
    int contadorInicial = 0;
    int contadorLeitura = 0;
    // A fixed total of the staging pass's bar instead of the count of its source rows.
    std::optional<int> totalRegistros;
    // The rows counted for the staging pass's bar when they are not the
    // source's (a source narrowed to the governo counted over every unit).
    std::function<ConsultaSim(const SimContexto &)> contagem;
    // The staging counter moves only for a row to stage: past the checks
    // (verifica) and the incremental key, not for a row passed over.
    bool contaSoAGravar = false;
    // Incremental kind: a source row whose key columns are already in the table,
    // in any competence and governo, is not staged again.
    QStringList chaveIncremental;
    // The table's key: a source row whose key is staged already (a row sent
    // earlier in the run) is passed over before the checks (verifica), without
    // findings. GOVERNO counts only where the kind stages it.
    QStringList chaveEnviada;
    // Declared refusal rules (used when neither recusa nor recusaDetalhada is set).
    std::optional<RecusasSim> recusas;
    // The unit filter joined into the source and its count: fields of the
    // source's rows holding the organ and the unit.
    std::optional<FiltroUnidadeSim> filtroUnidade;
    // The row's own checks and look-ups once the elements are filled; false
    // stages nothing for it.
    std::function<bool(ExecucaoRegistroSim &, RegistroSim &)> verifica;
    // The SOMATORIO as the sum of these staged columns over the rows written.
    QStringList colunasSomatorio;
    // The SOMATORIO of the register row when another figure than the lines'
    // sum is registered (read by the kind once its lines are built, e.g. rows of
    // the table the file does not carry).
    std::function<Currency(ExecucaoRegistroSim &)> somatorioArquivo;

    // Runs once the step is shown, before the source rows are selected.
    std::function<void(ExecucaoRegistroSim &)> aoIniciar;
    // A source read in groups (a ledger's managing units): for each row of
    // grupos, preparaGrupo runs (procedures that refill the work tables the
    // source reads), then the source is counted, selected and staged, its row
    // counter starting again. ExecucaoRegistroSim::grupo() is the group's row.
    std::function<ConsultaSim(const SimContexto &)> grupos;
    std::function<void(ExecucaoRegistroSim &)> preparaGrupo;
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
    // table adds its coluna (and its outras) to that row instead of being
    // inserted (chave and the summed columns are columns of the staged row).
    struct Acumulo {
        Acumulo(QStringList chave_, QString coluna_, QStringList outras_ = {})
            : chave(std::move(chave_)), coluna(std::move(coluna_)), outras(std::move(outras_))
        {
        }
        QStringList chave;
        QString coluna;
        QStringList outras;
        // The key of this staged row when it is not chave (a ledger kind whose
        // steps look rows up by different keys); an empty key inserts the row
        // without a look-up.
        std::function<QStringList(const ColunasSim &)> chaveDe;
        // Further assignments of the merge ("BB_NAT_SALDO_FINAL = CASE ... END"):
        // SQL over the row's values before the merge and the staged row's
        // columns as parameters.
        QStringList ajustes;
    };
    std::optional<Acumulo> acumula;
    // The line of a public consortium (TipoEntidadeSim 5): "<code>",
    // "<CnpjEntidadeSim>", the exercise column's first four characters (the
    // year alone) and the kind's other columns, those listed in fora left out.
    struct LinhaConsorcio {
        QString colunaExercicio;
        QStringList fora;
    };
    std::optional<LinhaConsorcio> linhaConsorcio;
    // Runs after a staged row was stored (a kind that builds its lines while
    // staging adds them here).
    std::function<void(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &)> gravado;
    // Runs after the source rows, before the table is read back (a kind that
    // stages rows of its own stores them here with ExecucaoRegistroSim::grava).
    std::function<void(ExecucaoRegistroSim &)> aposOrigem;
    // The line of one staged row, after the kind's code and the municipality.
    // Without it the table is not read back: the lines are those built while staging.
    std::function<void(ExecucaoRegistroSim &, const RegistroSim &registro, LinhaRegistroSim &linha)> linha;
    // The file's SOMATORIO: the sum of this over the rows written.
    std::function<Currency(const RegistroSim &registro)> valor;
    // Control totals summed over the rows written, one register row each.
    struct Total {
        QString bloco;
        QString ordem;
        std::function<Currency(const RegistroSim &registro)> valor;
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
    // Single values the kind's last rules read from tables the writer does not
    // write (comparacao's accounting side), asked for with the source's count
    // and read meanwhile on the run's side connection; ExecucaoRegistroSim::escalar
    // hands each over.
    std::function<std::vector<ConsultaSim>(const SimContexto &)> escalaresAntecipados;
    // The file's earlier register row (its code and name, the competence and
    // governo) removed before it is registered: one row a file whatever the reruns.
    bool substituiRegistro = false;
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

// A comparing kind's accounting side: per comparison ("=" the month, "<=" the
// year up to it) single values of tables the writer does not write, the first
// less the others.
using SomasContabeisSim = std::function<std::vector<ConsultaSim>(const SimContexto &, const QString &comparacao)>;
// Sets d's comparacao: the accounting side of the month, the SIM side (one sum
// of the staged rows, read on the writer's connection) and the accounting side
// of the year up to the month; the accounting sums of both are listed in
// escalaresAntecipados, so they are read meanwhile on the run's side connection.
void ComparaContabilSim(DescricaoRegistroSim &d, SomasContabeisSim contabeis,
                        std::function<ConsultaSim(const SimContexto &)> ladoSim);

// Refuses a kind whose elements, keys, sums or rules name a column it does not
// stage, or whose line could not be built from its staged row.
void ValidaDescricaoSim(const DescricaoRegistroSim &descricao);

// A kind's file rewritten from its table alone, as the writer reads it back:
// nothing staged, no findings, no control totals, the step left as it is.
DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor);
// The same read-back with a line of the rewrite's own: after the start given,
// the layout's elements (lido), the read-back's columns kept out of the line.
DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor, InicioLinhaSim inicio,
                                  std::vector<ElementoSim> layout);

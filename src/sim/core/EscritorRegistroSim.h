#pragma once
// The one shape of every SIM record writer: show the step, select the
// competence's source rows, stage one row per record in the kind's SIM_ history
// table, read the staged rows back, build one line per row, save and register
// the file (or save it aside), write the control totals and advance the step.
// A kind supplies a DescricaoRegistroSim: its selections, its line and its rules.
#include "platform/Database.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"
#include "sim/core/SimFonteRecurso.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <optional>
#include <unordered_map>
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

// What follows the kind's code at the start of every line.
enum class InicioLinhaSim {
    Municipio,      // "<code>","<Edit1>"
    Codigo,         // "<code>" alone
    CnpjEntidade,   // "<code>","<CnpjEntidadeSim>" (a consortium's records)
    Nada,           // nothing: the first element opens the line (a code read from the row)
};

// --- Kinds as column tables --------------------------------------------------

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

// How an element reaches the file's line.
enum class FormaLinhaSim {
    Fora,    // staged only
    Texto,   // between double quotes, nothing escaped; null gives ""
    Bruto,   // as it is, unquoted; null gives nothing
    Valor,   // money: "-1234.50"; null gives 0.00
    // The forms of the lines rewritten from the history:
    Limpo,             // RemoveCaracteresInvalidos, then quoted
    TextoAparado,      // blanks and control characters around it dropped, quoted
    BrutoAparado,      // the same, unquoted
    TextoComplemento,  // the text followed by "000", quoted
    Centavos,          // cents split: the cents as digits, "." before the last two ("1500.00", ".50", ".0")
    CentavosPositivos, // the same, "0.00" for a value not above 0
};

// Where the staged value of an element comes from.
enum class FonteElementoSim {
    Campo,          // a field of the source row
    Fixo,           // a fixed value
    Regra,          // the kind's rule
    Municipio,      // Edit1
    Exercicio,      // the competence year + "00"
    AnoMes,         // the competence as YYYYMM
    Competencia,    // the competence as MMYYYY
    Governo,        // GovernoAtual
    Sequencia,      // the row's sequence over the source rows
    Dotacao,        // one column of the budget line of an appropriation (DOTACOES)
    GrupoFonte,     // the SIM source group of a resource source
    EspecificaFonte,// the SIM detail code of a resource source
    Lido,           // a column of the kind's table, only read back (a rewrite's layout)
};

// How a source field becomes the staged value.
enum class TipoElementoSim {
    Texto,      // its text ("" for null)
    Inteiro,    // an integer (0 for null)
    Dinheiro,   // money (0 for null)
    Data,       // a date as the integer yyyymmdd (0 for null)
    Original,   // as the database gave it, null kept
};

using RegraElementoSim = std::function<QVariant(ExecucaoRegistroSim &, const RegistroSim &)>;

// One element of a kind: its staged column (empty for a line-only element),
// where its value comes from and how the line writes it. A kind's elements
// are its staged row in insert order and, those not Fora, its line after the
// kind's code and the municipality, in the same order.
struct ElementoSim {
    QString coluna;
    FonteElementoSim fonte = FonteElementoSim::Campo;
    TipoElementoSim tipo = TipoElementoSim::Texto;
    FormaLinhaSim forma = FormaLinhaSim::Texto;
    QString campo;       // Campo: the source field; Dotacao/fontes: the field holding the key
    QVariant fixo;       // Fixo
    int posicaoDotacao = 0;   // Dotacao: 0 organ ... 8 element
    RegraElementoSim regra;   // Regra; on a line-only element, the line's value
};

// Builders of the elements. "campo" names a field of the source row.
namespace elemento {
ElementoSim texto(const QString &coluna, const QString &campo);
ElementoSim texto(const QString &coluna, RegraElementoSim regra);
ElementoSim bruto(const QString &coluna, const QString &campo);
ElementoSim bruto(const QString &coluna, RegraElementoSim regra);
ElementoSim numero(const QString &coluna, const QString &campo);
ElementoSim numero(const QString &coluna, RegraElementoSim regra);
ElementoSim valor(const QString &coluna, const QString &campo);
ElementoSim valor(const QString &coluna, RegraElementoSim regra);
// A date field as the integer yyyymmdd (0 for null), unquoted.
ElementoSim data(const QString &coluna, const QString &campo);
ElementoSim fixo(const QString &coluna, const QVariant &valor, FormaLinhaSim forma = FormaLinhaSim::Texto);
ElementoSim exercicio(const QString &coluna);   // YYYY00, unquoted
ElementoSim anoMes(const QString &coluna);      // YYYYMM, unquoted
ElementoSim sequencia(const QString &coluna, int desvio = 0);   // 1, 2, ... + desvio, unquoted
// Staged only: the competence MMYYYY, the governo, the send type.
ElementoSim competencia(const QString &coluna);
ElementoSim governo(const QString &coluna = QStringLiteral("GOVERNO"));
ElementoSim envio(const QString &coluna = QStringLiteral("TPENVIO"), const QString &tipo = QStringLiteral("M"));
// The same element kept out of the line.
ElementoSim gravado(ElementoSim e);
// A line-only element: its value from the staged row (or read-back row).
ElementoSim linha(FormaLinhaSim forma, RegraElementoSim regra);
// <KK>_TIPO_DOCUMENTO (the code) and <KK>_CODIGO_MUNICIPIO (Edit1), staged
// only: the line starts with both anyway.
std::vector<ElementoSim> cabecalho(const QString &prefixo, const QString &codigo);
// The nine quoted columns of an appropriation's budget line, <KK>_CODIGO_ORGAO
// ... <KK>_ELEMENTO, looked up once per writer by the DOTREDUZIDO in campo.
std::vector<ElementoSim> dotacao(const QString &prefixo, const QString &campo);
// The SIM group and detail code of the resource source in campo (FONTERECURSO
// code), looked up once per writer and source.
ElementoSim grupoFonte(const QString &coluna, const QString &campo);
ElementoSim especificaFonte(const QString &coluna, const QString &campo);
// A column of the kind's table in a rewrite's layout, written in the form given.
ElementoSim lido(const QString &coluna, FormaLinhaSim forma = FormaLinhaSim::Texto);
// Columns of the kind's table with their forms, in the layout's order.
std::vector<ElementoSim> lidos(std::initializer_list<std::pair<const char *, FormaLinhaSim>> colunas);
// Appends more elements to a kind's table.
void acrescenta(std::vector<ElementoSim> &elementos, std::vector<ElementoSim> mais);
} // namespace elemento

// Appends a staged value to a line in the element's form (nothing for Fora).
void AcrescentaValorLinhaSim(LinhaRegistroSim &linha, FormaLinhaSim forma, const QVariant &valor);

// The cents split of a money value rounded to the cent: the cents as plain
// digits with "." before the last two (1234.5 "1234.50", 0.5 ".50", 0.05 ".5",
// 0 ".0", -12.34 "-12.34").
QString CentavosSeparadosSim(const Currency &valor);

// A date value as the integer yyyymmdd: a dd/mm/yyyy text through
// DataParaInteiro, a null or invalid date 0.
int DataInteiraSim(const QVariant &data);

// The suffixes of the budget-line columns, organ to element.
extern const char *const SufixosDotacaoSim[9];

// How a table keeps a column: the catalogue's field type (RDB$FIELD_TYPE),
// scale and length in characters.
struct TipoColunaSim {
    int tipo = 0;
    int escala = 0;
    int caracteres = 0;
};
// The columns of a table by name, from the catalogue.
QHash<QString, TipoColunaSim> TiposColunasSim(platform::Database &db, const QString &tabela);
// A value stored in a column as the column gives it back when read, written
// over lido's value: the driver's binding and the database's conversion
// applied (a CHAR padded, a scaled NUMERIC rounded and given as the driver's
// text, a text made a number); for a scaled column of at most four decimals
// also the amount read back as money (comoDinheiro, else empty). False, lido
// unchanged, where that cannot be told without the database.
bool ValorLidoDeVoltaSim(const TipoColunaSim &coluna, const QVariant &gravado, QVariant &lido,
                         std::optional<Currency> &comoDinheiro);
// True for a statement that may change the table's rows (an INSERT, UPDATE,
// DELETE, MERGE or EXECUTE naming it).
bool alteraTabelaSim(const QString &sql, const QString &tabela);
// True where the statement names the table as a word of its own.
bool nomeiaTabelaSim(const QString &sql, const QString &tabela);
// The table a statement writes (INSERT INTO, UPDATE, DELETE FROM, MERGE INTO
// its first name); empty for one that writes nothing, "*" for one that may
// write any table (a procedure, a block, a schema change).
QString tabelaAlteradaSim(const QString &sql);

// The tables a connection's statements have written since a moment, told
// each statement before it runs ("*": it may have written any table).
class TabelasEscritasSim {
public:
    // Written before the moment began: any table may have been.
    static TabelasEscritasSim quaisquer();
    // The next statement writes tabela (empty: none, "*": any).
    void escreve(const QString &tabela);
    // The statement just told, of tabela, changed no row (no row, no
    // trigger): unless it may have written any table, it wrote nothing, and
    // a table it did not mark first stays written.
    void semLinhas(const QString &tabela);
    bool vazia() const { return m_tabelas.isEmpty(); }
    // True where sql names a table written, or any may have been.
    bool nomeadaPor(const QString &sql) const;

private:
    QStringList m_tabelas;
    bool m_ultimaMarcou = false;   // the last statement told marked its table first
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

// The documents of the units the window sends: joined into the source and its
// count. Per governo: the units of GovernoAtual; the older window: units whose
// UNDSIMINDIVIDUAL is not 2 (null counts as not 2).
struct FiltroUnidadeSim {
    QString orgao;     // the source's organ expression ("E.EMPORGAO")
    QString unidade;   // the source's unit expression ("E.EMPUNIDADE")
    // The older window's per-row form: the unit looked up before the insert;
    // a unit missing from the registry is sent too. The per-governo window
    // always joins.
    bool porLinha = false;
    // The commitments' documents: the older window leaves those units out
    // for the prefeitura only (DespesaSemUnidadesSimIndividualSim).
    bool soPrefeitura = false;
};
// Whether the commitments, their documents and the expense balance leave out
// the units that send their own SIM: per governo (the governo's units only)
// and for the older window's prefeitura; a câmara, consortium or other entity
// of the older window sends every unit.
bool DespesaSemUnidadesSimIndividualSim(const SimContexto &ctx);
// CondicaoUnidadeSim where DespesaSemUnidadesSimIndividualSim holds, else
// every unit.
QString CondicaoUnidadeDespesaSim(const SimContexto &ctx, const QString &alias);
// The join of UNIDADEORCAMENTARIA (alias UFS) and its condition parameter :PGOVUFS.
QString JuncaoUnidadeSim(const SimContexto &ctx, const FiltroUnidadeSim &filtro);
// The window's condition on the units of UNIDADEORCAMENTARIA under the given
// alias (or table name); per governo it reads the parameter :PGOVUFS, which a
// writer's source gets bound by the frame.
QString CondicaoUnidadeSim(const SimContexto &ctx, const QString &alias);
// The rows of a competence column (MMYYYY) of the competence's year up to its
// month; binds :ANOATE and :MESATE (CompetenciaAteParametrosSim).
QString CompetenciaAteSim(const QString &coluna);

// The select without its final ORDER BY, when it ends with one that only
// orders (no ROWS, OFFSET or FETCH after it): what a count of its rows needs.
QString SemOrdenacaoFinalSim(const QString &sql);
// A select of no aggregate, grouping, union, DISTINCT, FIRST or SKIP, with no
// ORDER BY left, with its list made a constant: the same rows, none of its
// windows or sub-selects computed. Any other statement stands as it is.
QString SemListaSelecaoSim(const QString &sql);
// What a count needs of a joined table: its unique keys (each its columns) and
// its columns, in capitals; no value for a table the catalogue does not have.
struct EstruturaTabelaSim {
    std::vector<QStringList> chavesUnicas;
    QStringList colunas;
};
using EstruturaTabelasSim = std::function<std::optional<EstruturaTabelaSim>(const QString &tabela)>;
// A select without the LEFT JOINs that cannot change its number of rows: a
// table joined by equalities of its columns to other tables' columns that
// cover one of its unique keys, which nothing else in the statement names, by
// its alias or by one of its columns unqualified. Any other statement, or one
// it does not follow, stands as it is.
QString SemJuncoesUnicasSim(const QString &sql, const EstruturaTabelasSim &estrutura);
// A table's structure as the catalogue of the database has it.
std::optional<EstruturaTabelaSim> EstruturaTabelaDoBancoSim(platform::Database &db, const QString &tabela);
platform::Params CompetenciaAteParametrosSim(const SimContexto &ctx);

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

// A writer's read into a value, asked for ahead: on the run's side connection
// where that sees the same rows (ExecucaoRegistroSim::leAParte), else here at
// once. The value waits for the read, made here after all when the side one
// failed. Copies share the read.
template <typename Valor>
class LeituraAntecipadaSim {
public:
    using Leitura = std::function<Valor(platform::Database &)>;
    LeituraAntecipadaSim() = default;
    LeituraAntecipadaSim(ExecucaoRegistroSim &e, const QString &sql, Leitura le);
    // Only where the side connection may read it; none (pedida() false) otherwise.
    static LeituraAntecipadaSim soAParte(ExecucaoRegistroSim &e, const QString &sql, Leitura le);
    bool pedida() const { return m_valor != nullptr; }
    const Valor &valor() const;
    // The value taken out: the read is done with.
    Valor toma()
    {
        valor();
        Valor v = std::move(*m_valor);
        *this = {};
        return v;
    }

private:
    LeituraAntecipadaSim(ExecucaoRegistroSim &e, Leitura le);
    bool pedeAParte(ExecucaoRegistroSim &e, const QString &sql);

    platform::Database *m_banco = nullptr;
    Leitura m_le;
    std::shared_ptr<Valor> m_valor;
    mutable std::shared_future<void> m_pronto;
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

    // True when a row of tabela holds the key (each column IS NOT DISTINCT FROM
    // its value), in any competence and governo; one prepared statement per
    // table and key columns.
    bool existe(const QString &tabela, const platform::Params &chave);
    // The first row of a look-up, cached per writer by statement and values
    // (empty when there is none).
    const QVariantList &procura(const QString &sql, const platform::Params &parametros);
    // The row of a keyed look-up read whole once per writer: sql's first column
    // is the key, the other columns the row handed back (empty when the key has
    // no row). For look-ups that would otherwise run once per distinct value.
    const QVariantList &procuraPorChave(const QString &sql, const platform::Params &parametros, const QVariant &chave);
    // The same table asked for now, read meanwhile on the run's side
    // connection where that sees the same rows (leAParte); procuraPorChave
    // takes it while this writer has written no table sql names since.
    void antecipaProcuraPorChave(const QString &sql, const platform::Params &parametros);
    // The budget line of an appropriation (DOTREDUZIDO): its nine columns,
    // organ to element, empty texts when it has no row; cached per writer.
    const QStringList &dotacao(const QVariant &reduzido);
    // The SIM group and detail code of a resource source, cached per writer.
    const FonteSim &fonte(const QString &fonteRecurso);

    // The current pass's row counter (LINHA of its findings).
    int contador() const { return m_contador; }
    // The row of the group being staged (grupos), empty outside them.
    const QVariantList &grupo() const { return m_grupo; }
    // Moves the row counter and the bar of a pass of the kind's own (the
    // bar's total first set with totalPasso).
    void totalPasso(int total);
    void avancaContador(int feitos) { progresso(feitos); }
    // A statement of the kind's own rules, prepared once per writer.
    platform::Query &preparada(const QString &sql) { return consulta(sql); }
    // A statement's single value: the one read ahead on the side connection
    // when the kind listed it in escalaresAntecipados and this writer has not
    // written a table it names since; otherwise read here.
    QVariant escalar(const QString &sql, const platform::Params &parametros);
    // Runs a statement of the kind's own here; one that changed no row
    // leaves its table out of those this writer wrote (no row, no trigger).
    // Returns the rows changed.
    int altera(const QString &sql, const platform::Params &parametros = {});
    // A read queued on one of the run's side connections (the counting one,
    // or the reads' one while the counting one has more waiting), which see
    // what this one does while this writer has written no table sql names and
    // sql names no procedure, function, view or temporary table; an invalid
    // future where it cannot go there (the caller reads here instead).
    std::shared_future<void> leAParte(const QString &sql, std::function<void(platform::Database &)> leitura);

private:
    void preparaRegistros();
    void preparaOrigem();
    void preparaElementos(const platform::Query &origem);
    bool unidadeEnviada(const platform::Query &origem);
    // True when a row of the kind's table holds the staged row's values of the
    // key's columns (sql: sqlExiste of those columns).
    bool chaveNaTabela(const QString &sql, const std::vector<int> &posicoes, const RegistroSim &registro);
    void preparaConstantes();
    void preencheElementos(RegistroSim &registro);
    void gravaElementos(RegistroSim &registro);
    // Handles a refused insert by the kind's rules; false when it has none.
    bool recusado(const RegistroSim &registro, const ColunasSim &colunas, const QString &textoBanco);
    void escreveLinhas();
    void linhaDe(const RegistroSim &registro);
    void iniciaLinha(LinhaRegistroSim &linha);   // emptied, then the code and what follows it
    bool consorcio();
    void soma(const RegistroSim &registro);
    void gravaArquivo();
    void progresso(int feitos);
    void recebeTotal();   // the bar's total, once the count asked for has come
    void esperaTotal();   // the source read: the bar waits for its count
    bool contagemVeOGravado(const QString &sql) const;   // no table the count reads written uncommitted
    // The source read on the run's other connection while its rows are
    // stored: only where that connection sees what this transaction would.
    bool origemAParte(const QString &sql);
    platform::Query &consulta(const QString &sql);
    // acumula's look-up and update of a staged row, built once per set of the
    // row's columns and key: the key's and the update's columns by position.
    struct Acumulacao {
        QStringList nomes;
        QStringList chave;
        std::vector<std::size_t> posicoesChave;
        std::vector<std::size_t> posicoesAtualizacao;   // after the key
        platform::Query *procura = nullptr;
        platform::Query *atualiza = nullptr;
    };
    const Acumulacao &acumulacao(const ColunasSim &colunas, const QStringList &colunasChave);
    void antecipaEscalares();
    static QString sqlExiste(const QString &tabela, const QStringList &colunas);

    // A writer whose table held no row of its read-back builds each line as
    // its row is stored, from the values as the table keeps them, instead of
    // reading the table back; anything it cannot follow that way (a row summed
    // into another, a row stored by a rule, a value whose stored form is not
    // known) drops the lines so built and reads the table back after all.
    void iniciaLinhasNaGravacao();
    void linhaGravada(const ColunasSim &colunas);
    void abandonaLinhasNaGravacao();
    bool linhaDaLeitura(const RegistroSim &registro);
    QString chaveLeitura();   // the competence as the read-back's column holds it
    ConsultaSim consultaLeitura(const QString &colunas);
    void confereLinhasNaGravacao();
    void leLinhas(platform::Query &registros, const QStringList &nomes, const QHash<QString, int> &posicoes);

    const DescricaoRegistroSim &m_descricao;
    EscritorArquivoSim m_arquivo;
    int m_gravados = 0;
    int m_contador = 0;
    int m_total = 0;
    // The count running elsewhere, and its statement should it fail there.
    std::shared_ptr<const ContagemParalelaSim::Pedido> m_totalPedido;
    ConsultaSim m_contagem;
    int m_porcento = -1;
    qint64 m_ultimoEvento = 0;
    Currency m_somatorio;
    std::vector<Currency> m_totais;
    QStringList m_colunas;          // staged columns in insert order
    QHash<QString, int> m_posicoes;
    // The column table's statements, built once per writer.
    QString m_sqlInsercao;
    QString m_sqlIncremental;
    QString m_sqlEnviada;
    // The staged positions of the incremental and sent keys, and the key bound, its vector kept.
    std::vector<int> m_posicoesIncremental;
    std::vector<int> m_posicoesEnviada;
    platform::Params m_chaveProcurada;
    std::vector<int> m_camposOrigem;   // per element: its source field's position
    std::vector<int> m_posicoesElementos;   // per element: its staged column's position (-1: none)
    // Per element of a fixed, competence, municipality, governo or sequence
    // source: its value converted (for a sequence, its offset), once per source.
    std::vector<QVariant> m_constantesElementos;
    platform::Query *m_insercao = nullptr;   // m_sqlInsercao's statement, among m_consultas
    std::map<QString, std::unique_ptr<platform::Query>> m_consultas;
    // The same statements and tables found again by their texts' storage.
    platform::TextMemo<platform::Query *> m_memoConsultas;
    platform::TextMemo<std::unordered_map<QString, QVariantList> *> m_memoProcuras;
    platform::TextMemo<std::map<QString, QHash<QString, QVariantList>> *> m_memoTabelasPorChave;
    // What each statement the connection ran writes: whether it changes the
    // kind's table, and the table it writes ("*": any).
    struct EscritaSql {
        bool alteraTabela = false;
        QString tabela;
    };
    platform::TextMemo<EscritaSql> m_memoEscritas;
    // procura's rows by statement, then by the values bound (node-based: the
    // rows handed out stay where they are).
    std::unordered_map<QString, std::unordered_map<QString, QVariantList>> m_procuras;
    // The joined tables' structures the counts have asked for.
    std::unordered_map<QString, std::optional<EstruturaTabelaSim>> m_estruturas;
    // procuraPorChave's tables by statement, then by the values bound.
    std::unordered_map<QString, std::map<QString, QHash<QString, QVariantList>>> m_tabelasPorChave;
    std::map<QString, QStringList> m_dotacoes;
    std::map<QString, FonteSim> m_fontes;
    std::deque<Acumulacao> m_acumulacoes;   // few: one per key a kind stages by
    platform::Params m_chaveAcumulo;         // the key bound, its vector kept
    // escalaresAntecipados' values and antecipaProcuraPorChave's tables read
    // on the side connection, by statement and values bound.
    std::map<QString, LeituraAntecipadaSim<QVariant>> m_escalares;
    std::map<QString, LeituraAntecipadaSim<QHash<QString, QVariantList>>> m_tabelasAntecipadas;
    bool m_escalaresPedidos = false;   // once per writer, with its first source
    QVariantList m_grupo;
    bool m_linhasNaGravacao = false;
    bool m_gravandoElementos = false;
    // The tables this writer's transaction has written so far: a count
    // elsewhere sees only what is committed.
    TabelasEscritasSim m_tabelasEscritas;
    // The statements this writer's transaction ran before its source while
    // it had written nothing (once each), and whether the source is open.
    QStringList m_consultasAntes;
    bool m_origemAberta = false;
    std::vector<TipoColunaSim> m_tiposColunas;   // per staged column
    std::unique_ptr<RegistroSim> m_lido;         // the stored row a line is built from
    LinhaRegistroSim m_linha;   // the line being built, its storage kept from line to line
    bool m_linhaEmUso = false;
    int m_lidos = 0;
    // The read-back's condition, resolved once: its key, send type and
    // governo as texts without trailing blanks, and the positions of the
    // columns it tests (-1: not tested).
    QString m_chaveLeitura;
    QString m_envioLeitura;
    QString m_governoLeitura;
    int m_posicaoCompetencia = -1;
    int m_posicaoGoverno = -1;
    int m_posicaoEnvio = -1;
    // A second list for the check of the lines built while storing (tests).
    platform::AnsiLines *m_linhasConferencia = nullptr;
};

template <typename Valor>
LeituraAntecipadaSim<Valor>::LeituraAntecipadaSim(ExecucaoRegistroSim &e, Leitura le)
    : m_banco(&e.banco()), m_le(std::move(le)), m_valor(std::make_shared<Valor>())
{
}

template <typename Valor>
bool LeituraAntecipadaSim<Valor>::pedeAParte(ExecucaoRegistroSim &e, const QString &sql)
{
    m_pronto = e.leAParte(sql, [valor = m_valor, le = m_le](platform::Database &db) { *valor = le(db); });
    return m_pronto.valid();
}

template <typename Valor>
LeituraAntecipadaSim<Valor>::LeituraAntecipadaSim(ExecucaoRegistroSim &e, const QString &sql, Leitura le)
    : LeituraAntecipadaSim(e, std::move(le))
{
    if (!pedeAParte(e, sql))
        *m_valor = m_le(*m_banco);
}

template <typename Valor>
LeituraAntecipadaSim<Valor> LeituraAntecipadaSim<Valor>::soAParte(ExecucaoRegistroSim &e, const QString &sql,
                                                                  Leitura le)
{
    LeituraAntecipadaSim l(e, std::move(le));
    return l.pedeAParte(e, sql) ? l : LeituraAntecipadaSim();
}

template <typename Valor>
const Valor &LeituraAntecipadaSim<Valor>::valor() const
{
    if (m_pronto.valid()) {
        try {
            m_pronto.get();
        } catch (const std::exception &) {
            *m_valor = m_le(*m_banco);
        }
        m_pronto = {};
    }
    return *m_valor;
}

// The mark of a table's rows: the counts of its rows inserted, updated,
// deleted and backed out since the database was opened (database-wide and
// by this connection), from the monitoring tables; another mark means the
// rows may have changed. std::nullopt when that cannot be told: outside an
// explicit transaction, for a second mark in one transaction (its monitoring
// snapshot is the first one's) and where the monitoring tables refuse.
std::optional<QString> MarcaTabelaSim(SimContexto &ctx, platform::Database &db, const QString &tabela);

// A read of a table that the writers of a run share, by the statement and
// values it reads: the rows `le` gave, read again when the table's mark
// changed, cannot be told, or was taken in this same transaction.
std::shared_ptr<const void> LeituraPartilhadaSim(SimContexto &ctx, platform::Database &db, const QString &tabela,
                                                 const ConsultaSim &leitura,
                                                 const std::function<std::shared_ptr<const void>()> &le);
template <typename Valor, typename Le>
Valor LeituraPartilhadaSim(SimContexto &ctx, platform::Database &db, const QString &tabela, const ConsultaSim &leitura,
                           Le le)
{
    return *std::static_pointer_cast<const Valor>(LeituraPartilhadaSim(
        ctx, db, tabela, leitura, [&]() -> std::shared_ptr<const void> { return std::make_shared<const Valor>(le()); }));
}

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

// The statement reading a kind's rows back (the selection of colunas under the
// kind's competence, governo, send-type and further conditions).
ConsultaSim ConsultaLeituraSim(const DescricaoRegistroSim &descricao, const SimContexto &ctx, const QString &colunas);
// The column a history table numbers its rows with as they are inserted; the
// read-back of a table that has it follows that order.
inline const QString ColunaOrdemGravacaoSim = QStringLiteral("ORDEM_GRAVACAO");

// A kind's file rewritten from its table alone, as the writer reads it back:
// nothing staged, no findings, no control totals, the step left as it is.
DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor);
// The same read-back with a line of the rewrite's own: after the start given,
// the layout's elements (lido), the read-back's columns kept out of the line.
DescricaoRegistroSim ReescritaSim(const DescricaoRegistroSim &escritor, InicioLinhaSim inicio,
                                  std::vector<ElementoSim> layout);

// The writer of a kind: runs the frame once.
void ExecutaRegistroSim(const DescricaoRegistroSim &descricao, SimContexto &ctx, platform::Database &db);
// The source a kind's writer reads in the context, as that writer would run
// it; none for a kind whose source may not be read on another connection
// ahead (groups, no source, a source that reads the kind's own table).
std::optional<ConsultaSim> OrigemAdiantavelSim(const DescricaoRegistroSim &descricao, const SimContexto &ctx);

// The folder of the files saved aside when the window has none yet:
// <drive>\QUARVO\SIM\<code>\addPRE\<competence> (the procurement block's), created when missing.
QString PastaAlternativaSimDe(SimContexto &ctx);

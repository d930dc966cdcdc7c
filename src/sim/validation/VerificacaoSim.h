#pragma once
// The frame of the SIM checker ("Checa2010"): a section is data, a record
// kind's checks are a table of rules on it, and the run is an order of rows
// that name the sections. The frame does the rest: the section's one select,
// the items counter (Edit5), the row counter (LINHA), the steps (ProgressBar1
// by 59), Label3 and Edit6, and every finding through GravaErroSim.
//
// Adding the checks of a record kind:
//   1. In a module of src/sim/validation, write a function that returns a
//      SecaoVerificacaoSim: the table and filter of its select (":PARAM1",
//      ":pGOV" and the other parameters of ParametrosVerificacaoSim), the
//      TABELA/RELACAO/OCORRENCIA2 defaults, the LINHA rule, the look-ups and
//      the rule table (one RegraVerificacaoSim per check, in the check order).
//   2. In OrdemVerificacaoSim.cpp give the section's order row its executor:
//      .executa = secao(YourSection()). A row without executor logs
//      "Verificação <nome> indisponível" as an "Erro", so an unchecked month
//      is never locked.
// A look-up is answered inside the section's select (an EXISTS column), so a
// section costs one statement however many rows it has, plus one insert per
// finding. A check that no predicate below expresses can be a derived column
// of the select (calculadas) tested by one of them; a step that is not a row
// loop at all (the cross totals) is a function over VerificadorSim.
#include "platform/Currency.h"
#include "platform/Database.h"
#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimContexto.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
class Database;
class Query;
}

// The standard messages of the checks ("size" and "range"), and the size text
// of the kinds that spell it otherwise.
inline const QString MensagemTamanhoSim = QStringLiteral("Tamanho do Campo Diferente do Especificao Pelo Manual do SIM");
inline const QString MensagemFaixaSim = QStringLiteral("Campo fora da faixa de abrangência");
inline const QString MensagemTamanhoManualSim =
    QStringLiteral("Tamanho do Campo diferente do especificado pelo manual do SIM");
// The "no value", "quotes" and "date" messages.
inline const QString MensagemSemValorSim = QStringLiteral("Campo sem valor significativo");
inline const QString MensagemDataInvalidaSim = QStringLiteral("Data Inválida");
inline const QString MensagemAspasSim = QStringLiteral("Aspas dentro de um campo caractere");

// The columns of a section's select by name (as the database names them,
// upper case), located once per section.
using ColunasVerificacaoSim = QHash<QString, int>;

// The row being checked: the section's columns, its derived columns and its
// look-up answers, read from the select's current row. A text that holds no
// number reads as 0, as a null does. Each column is converted once per row,
// however many rules read it.
struct ConsultaEmMemoriaSim;

class LinhaVerificacaoSim {
public:
    LinhaVerificacaoSim(const platform::Query &consulta, const ColunasVerificacaoSim &colunas);
    // The look-ups answered from memory, by name.
    void emMemoria(const QHash<QString, ConsultaEmMemoriaSim> *consultas) { m_emMemoria = consultas; }
    // The select has moved to its next row.
    void proxima() { ++m_geracao; }

    // As stored (not trimmed); null gives "". An unknown column throws std::invalid_argument.
    const QString &texto(const QString &coluna) const;
    Currency valor(const QString &coluna) const;
    qint64 inteiro(const QString &coluna) const;
    // True when the look-up of that name found a row.
    bool achou(const QString &consulta) const;

private:
    int indice(const QString &coluna) const;
    const QVariant &campo(int indice) const;
    const platform::Query *m_consulta;
    const ColunasVerificacaoSim *m_colunas;
    // The current row's values by column, each of the row it was read in, and
    // its text once a rule asked for it.
    struct ValorLidoSim {
        quint64 geracao = 0;
        QVariant valor;
        quint64 geracaoTexto = 0;
        QString texto;
    };
    mutable std::vector<ValorLidoSim> m_valores;
    // The rules ask for the same name strings row after row: their columns
    // found by the names' storage.
    mutable platform::TextMemo<int, 256> m_colunasConhecidas;
    // A look-up's answer: its ACHOU_ column, or its keys matched in memory.
    struct ConsultaConhecida {
        int coluna = -1;
        const ConsultaEmMemoriaSim *memoria = nullptr;
    };
    mutable platform::TextMemo<ConsultaConhecida, 256> m_consultasConhecidas;
    // Set before the first row is read: the names found are kept.
    const QHash<QString, ConsultaEmMemoriaSim> *m_emMemoria = nullptr;
    quint64 m_geracao = 1;
};

// How a look-up key is compared: as the row's text (a null row value matching
// the empty text), as an integer (null as 0), or as text with a stored null
// reading as empty too (a column a layout may leave unstaged; no index use).
enum class LigacaoSim { Texto, Inteiro, TextoOuNulo };

struct ChaveConsultaSim {
    QString coluna{};    // column of the looked-up table
    QString daLinha{};   // column of the section's row
    LigacaoSim ligacao = LigacaoSim::Texto;
};

// A registry look-up matched in memory: the looked-up rows' keys, and the
// select's columns of the row's keys and of its condition (-1: none).
struct ConsultaEmMemoriaSim {
    QSet<QString> chaves;
    std::vector<std::pair<int, LigacaoSim>> colunas;
    int quando = -1;
};

// "not found in T": a look-up into another table by key pairs. No competence
// or governo condition unless condicao adds one (alias L for the looked-up
// table, the section's parameters available).
struct ConsultaVerificacaoSim {
    QString nome{};      // how the rules name it: naoEncontrado(nome)
    QString tabela{};
    std::vector<ChaveConsultaSim> chaves{};
    QString condicao{};
    // When set, the look-up is made only for the rows where this holds (SQL
    // over the section's row, alias M), for a look-up that the rules read only
    // under conditions that imply it. Reading it on another row throws
    // std::logic_error.
    QString quando{};
    // A look-up into a registry (a table that does not grow with the month's
    // documents): its keys are read once per section and matched in memory
    // instead of one EXISTS per row, where the catalogue shows the engine's
    // comparison to be plain equality (text of the database's character set
    // and collation on both sides, or integers on both) and its condition
    // reads no column of the row.
    bool registro = false;
};

// The generic checks. A rule's finding is written when the test fails.
struct TesteSim {
    enum class Tipo {
        Tamanho,            // text length differs from n
        TamanhoMinimo,      // fewer than n characters
        TamanhoMaximo,      // more than n characters
        Preenchido,         // empty text
        Conjunto,           // text does not occur inside texto (empty fails)
        CadaLetra,          // one finding per character of the text not in texto
        Contem,             // text does not hold texto
        Codigo,             // text differs from texto
        ComecaCom,          // text does not begin with texto (empty fails)
        SemValor,           // amount not above 0
        SemNumero,          // text without its "0" characters is empty
        Aspas,              // text holds a double quote
        DataNoAno,          // yyyymmdd below yyyy0101 of the competence year
        DataCompletaNoAno,  // as DataNoAno, or a text not 8 characters long
        AnoDaData,          // first four characters differ from the exercise
        Cpf,
        Cnpj,               // after trimming
        Pis,
        Uf,
        InscricaoEstadual,  // for the state in column outra
        NaoEncontrado,      // the look-up texto found nothing
        Negativo,           // amount below 0
        Zero,               // amount equal to 0
        InteiroIgual,       // integer equal to n
        InteiroDiferente,   // integer other than n
        InteiroAcima,       // integer above n
        InteiroAbaixo,      // integer below n
        MaiorQue,           // amount above the amount of column outra
        Difere,             // amount differs from the amount of column outra
        Sempre,             // always: the rule's condition alone decides
    };
    Tipo tipo = Tipo::Preenchido;
    int n = 0;
    QString texto{};
    QString outra{};
};

TesteSim tamanho(int n);
TesteSim tamanhoMinimo(int n);
TesteSim tamanhoMaximo(int n);
TesteSim preenchido();
TesteSim conjunto(const QString &letras);
TesteSim cadaLetra(const QString &letras);
TesteSim contem(const QString &texto);
TesteSim codigo(const QString &codigo);
TesteSim comecaCom(const QString &inicio);
TesteSim semValor();
TesteSim semNumero();
TesteSim aspas();
TesteSim dataNoAno();
TesteSim dataCompletaNoAno();
TesteSim anoDaData();
TesteSim cpf();
TesteSim cnpj();
TesteSim pis();
TesteSim uf();
TesteSim inscricaoEstadual(const QString &colunaUf);
TesteSim naoEncontrado(const QString &consulta);
TesteSim negativo();
TesteSim zero();
TesteSim inteiroIgual(int n);
TesteSim inteiroDiferente(int n);
TesteSim inteiroAcima(int n);
TesteSim inteiroAbaixo(int n);
TesteSim maiorQue(const QString &outraColuna);
TesteSim difere(const QString &outraColuna);
TesteSim sempre();

// A rule's condition on the window's state and the row, with the columns of
// the row it reads: the section's select reads those and the rules' own.
struct CondicaoRegraSim {
    using Teste = std::function<bool(const SimContexto &, const LinhaVerificacaoSim &)>;
    CondicaoRegraSim() = default;
    CondicaoRegraSim(QStringList colunasLidas, Teste t) : colunas(std::move(colunasLidas)), teste(std::move(t)) {}
    explicit operator bool() const { return static_cast<bool>(teste); }
    bool operator()(const SimContexto &ctx, const LinhaVerificacaoSim &l) const { return teste(ctx, l); }

    QStringList colunas{};
    Teste teste{};
};
// Conditions on the window's entity type.
CondicaoRegraSim seTipoEntidade(int tipo);
CondicaoRegraSim seTipoEntidadeNao(int tipo);
// Conditions on the governo's type.
CondicaoRegraSim seTipoGoverno(int tipo);
// Conditions on the exercise (SpinEdit1).
CondicaoRegraSim seExercicioAntes(int ano);
CondicaoRegraSim seExercicioDesde(int ano);
CondicaoRegraSim seExercicio(int ano);
CondicaoRegraSim seExercicioNao(int ano);
// Conditions on a column of the row: its text equal (or not) to a value, its
// text occurring inside a set (empty never does), its text holding a text, its
// integer above n, its text at least n characters long, its text beginning
// with a text.
CondicaoRegraSim seTexto(const QString &coluna, const QString &valor);
CondicaoRegraSim seTextoNao(const QString &coluna, const QString &valor);
CondicaoRegraSim seConjunto(const QString &coluna, const QString &letras);
CondicaoRegraSim seContem(const QString &coluna, const QString &texto);
CondicaoRegraSim seInteiroAcima(const QString &coluna, qint64 n);
CondicaoRegraSim seTamanhoMinimo(const QString &coluna, int n);
CondicaoRegraSim seComecaCom(const QString &coluna, const QString &inicio);
// Both conditions.
CondicaoRegraSim eTambem(CondicaoRegraSim a, CondicaoRegraSim b);
// The condition's opposite.
CondicaoRegraSim nao(CondicaoRegraSim c);
// A column's amount above a value; its integer equal to n; its date (the
// integer yyyymmdd) after 1 January of the competence year.
CondicaoRegraSim seValorAcima(const QString &coluna, Currency valor);
CondicaoRegraSim seInteiroIgual(const QString &coluna, qint64 n);
CondicaoRegraSim seDepoisDoInicioDoAno(const QString &coluna);
// The competence year before a year, or equal to it.
CondicaoRegraSim seAnoCompetenciaAntes(int ano);
CondicaoRegraSim seAnoCompetencia(int ano);

// One check of a kind. Texts are templates: "{COLUNA}" the column's text,
// "{COLUNA:valor}" its amount as "#,##0.00", "{COLUNA:inteiro}" its amount
// rounded as "#,##0", "{=}" the tested column's text.
struct RegraVerificacaoSim {
    QString coluna{};                      // the tested column
    TesteSim teste{};
    CondicaoRegraSim condicao{};           // the check applies only when true
    QString gravidade = OcorrenciaErro;    // OCORRENCIA3
    std::function<QString(const SimContexto &)> gravidadeDoContexto{};   // overrides gravidade
    QString tabela{};                      // empty: the section's
    std::optional<QString> relacao{};      // absent: the section's
    QString campo{};
    QString erro{};
    std::optional<QString> ocorrencia1{};  // absent: "{=}"
    std::optional<QString> ocorrencia2{};  // absent: the section's identification
    int itens = 1;                         // items-counter rise before the check
    bool sobeLinha = false;                // LinhaSecaoSim::NaRegra: LINHA raised before this check
};

// The common form of a rule: a column, its test, CAMPO and ERRO.
RegraVerificacaoSim regra(const QString &coluna, TesteSim teste, const QString &campo, const QString &erro);
// A rule made only when the condition holds.
RegraVerificacaoSim se(CondicaoRegraSim condicao, RegraVerificacaoSim r);
// A rule with another RELACAO, OCORRENCIA1 or OCORRENCIA2, or as a warning.
RegraVerificacaoSim comRelacao(const QString &relacao, RegraVerificacaoSim r);
RegraVerificacaoSim comOcorrencia1(const QString &ocorrencia1, RegraVerificacaoSim r);
RegraVerificacaoSim comOcorrencia2(const QString &ocorrencia2, RegraVerificacaoSim r);
RegraVerificacaoSim aviso(RegraVerificacaoSim r);
// A text's length between two bounds: one check (the upper bound's rule
// raises no item of its own).
std::vector<RegraVerificacaoSim> tamanhoEntre(const QString &coluna, int minimo, int maximo, const QString &campo,
                                              const QString &erro);
// The rules of a kind less those a form leaves out (by their 1-based place).
std::vector<RegraVerificacaoSim> semRegras(std::vector<RegraVerificacaoSim> regras, std::initializer_list<int> ausentes);
// A look-up key pair.
ChaveConsultaSim chave(const QString &coluna, const QString &daLinha, LigacaoSim ligacao = LigacaoSim::Texto);

// LINHA of a section's findings: the row's ordinal (from 1), always 0, a
// counter raised by the rules marked sobeLinha, or the counter as the previous
// section left it (neither reset nor raised).
enum class LinhaSecaoSim { Ordinal, Zero, NaRegra, Anterior };

struct SecaoVerificacaoSim {
    QString tabela{};          // TABELA of its findings ("301-Balancete Receita")
    QString relacao{};         // RELACAO unless a rule says otherwise
    QString identificacao{};   // OCORRENCIA2 template unless a rule says otherwise
    QString tabelaSql{};       // the staging table read ("SIM_BR301")
    // For a tabelaSql that is a select of its own: the table whose columns it
    // gives as they stand (its T.*), for their types in the look-ups' keys.
    QString tabelaDasColunas{};
    QString filtro{};          // WHERE of the select, over the table's columns
    QString ordenacao{};       // ORDER BY; empty: as the database returns them
    std::vector<std::pair<QString, QString>> calculadas{};   // name, SQL expression over the row
    std::vector<ConsultaVerificacaoSim> consultas{};
    QString dado{};            // Edit6 template per row; empty leaves Edit6 alone
    LinhaSecaoSim linha = LinhaSecaoSim::Ordinal;
    int itensPorLinha = 0;     // items raised once per row, before its checks
    std::optional<AchadoSim> semLinhas{};   // the finding of a section with no row
    bool passo = true;         // the step counter advances at the end
    std::vector<RegraVerificacaoSim> regras{};
};

// The columns of its table a section's rules, conditions and texts read.
QStringList ColunasLidasSecaoSim(const SecaoVerificacaoSim &secao);
// The select a section issues (its look-ups and derived columns included):
// of the table's columns (given, upper case), those the section reads; every
// column when the table's are not given or the section reads none of them.
// A text key of a look-up is the row's column cast to VARCHAR(255), unless
// the column is among textosDaTabela: text of the database's character set
// and default collation, at most 255 characters long, for which that cast
// changes nothing but costs the engine a conversion per row and key.
// emMemoria tells the registry look-ups whose keys are matched in memory:
// their keys read by statements of their own, after the section's own,
// each past SeparadorConsultasSim.
QString ConsultaDaSecaoSim(const SecaoVerificacaoSim &secao, const QStringList &colunasDaTabela = {},
                           const QSet<QString> &textosDaTabela = {},
                           const std::function<bool(const ConsultaVerificacaoSim &)> &emMemoria = {});
inline const QString SeparadorConsultasSim = QStringLiteral("\n;\n");

class VerificadorSim;
struct SecaoLidaSim;

// The columns of the tables the sections read, from one connection's
// catalogue: every table's read in one statement when a section first needs
// them (a table made since on its own); those of a select of its own as the
// engine describes it, so that its section reads only the columns it names.
class CatalogoVerificacaoSim {
public:
    explicit CatalogoVerificacaoSim(platform::Database &db) : m_db(db) {}
    // The select the section issues on that connection.
    QString consultaDa(const SecaoVerificacaoSim &s);

private:
    struct ColunasTabela {
        QStringList nomes;
        QSet<QString> textos;     // those a look-up compares without a cast
        QSet<QString> inteiros;   // integers (no scale)
    };
    // The look-up's keys compare as plain equality for rows of a section
    // whose table's columns are these.
    bool comparaEmMemoria(const ConsultaVerificacaoSim &c, const ColunasTabela &daLinha);
    const ColunasTabela &colunasDaTabela(const QString &tabela);
    // The columns a select of its own gives (empty when not known).
    const QStringList &colunasDaSelecao(const QString &selecao);

    platform::Database &m_db;
    std::map<QString, ColunasTabela> m_colunasTabelas;
    std::map<QString, QStringList> m_colunasSelecoes;
    std::optional<QHash<QString, ColunasTabela>> m_colunasCatalogo;
};

// One row of the run's order.
struct SecaoOrdemVerificacaoSim {
    QString titulo{};          // Label3 before the section; empty keeps the text shown
    QString nome{};            // the kinds checked, named by the unavailable finding
    std::function<bool(const SimContexto &)> roda{};   // empty: always
    std::function<void(VerificadorSim &)> executa{};   // empty: not built yet
    int passosSePulada = 0;    // steps advanced when roda says no
    bool tituloSePulada = false;   // Label3 shows the title even when roda says no
    // The step bar's own course: the step counter set when the row opens
    // (ProgressBar1 at 0 then), ProgressBar1 at 0 when it opens, no step
    // advanced at its end.
    std::optional<int> passosAoAbrir{};
    bool barraZeradaAoAbrir = false;
    bool semPasso = false;
    // How long its section takes to read against the others (0: short). Of
    // the sections that may be read ahead, the dearest go to the connections
    // first, so that a long one is not left to start at its turn; the
    // findings are written in the order's order all the same.
    int custoLeitura = 0;
};

// Which checker runs the order: the per-governo window's, or one of the two
// of the window before 2023 (the layouts from 2010, the 2009 layout). The
// 2009 checker keeps the window's error and warning counts and shows no
// items count before its first check.
enum class FormaVerificadorSim { PorGoverno, Antigo2010, Antigo2009 };

// A data section as an order row's executor.
std::function<void(VerificadorSim &)> secao(SecaoVerificacaoSim s);

// "Verificação <nome> indisponível".
QString MensagemVerificacaoIndisponivel(const QString &nome);

// Parameters a section's statements may use: PARAM1 the competence MMYYYY,
// pGOV the governo, ANOMES year and month, EXORC year + "00", ANO the year,
// EXERCICIO the exercise text, INICIOANO the integer yyyy0101 of the
// competence year (as seDepoisDoInicioDoAno compares). Only those the
// statement names are bound.
void ParametrosVerificacaoSim(const SimContexto &ctx, platform::Query &q, const QString &sql);

// One check run: its counters, displays and findings.
class VerificadorSim {
public:
    static constexpr int DivisorPassos = 59;

    VerificadorSim(SimContexto &ctx, platform::Database &db, FormaVerificadorSim forma = FormaVerificadorSim::PorGoverno);
    FormaVerificadorSim forma() const { return m_forma; }

    // The run: start, the rows in order, end.
    void executa(const std::vector<SecaoOrdemVerificacaoSim> &ordem);
    // Told the time the run spent on each row it ran, at the row's turn (for
    // a section read ahead: the wait for it and the writing of its findings).
    void mede(std::function<void(const SecaoOrdemVerificacaoSim &, double segundos)> medida)
    {
        m_medida = std::move(medida);
    }
    void executaSecao(const SecaoVerificacaoSim &s);

    // What a step uses.
    SimContexto &contexto() { return m_ctx; }
    platform::Database &banco() { return m_db; }
    void item();                        // items counter; Edit5 and pending messages every few ms
    void passo();                       // step counter, ProgressBar1
    void titulo(const QString &texto);  // Label3
    void achado(const QString &gravidade, const QString &tabela, const QString &relacao, const QString &campo,
                const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2, int linha);
    int linha() const { return m_linha; }
    int passos() const { return m_passos; }

private:
    friend class AdiantamentoVerificacaoSim;
    void inicio();
    void fim();
    QString consultaDa(const SecaoVerificacaoSim &s) { return m_catalogo.consultaDa(s); }
    // Runs a section's work in its own transaction (or the one open), kept
    // up to where it failed.
    void naTransacaoDaSecao(const std::function<void()> &trabalho);
    // Writes what a section read ahead found, as its own run would have.
    void escreveLida(const SecaoVerificacaoSim &s, const SecaoLidaSim &lida);
    void itens(int n);
    void pulso();   // Edit5 and the pending window messages every few ms

    void mostraItens();

    SimContexto &m_ctx;
    platform::Database &m_db;
    FormaVerificadorSim m_forma;
    InsercaoErrosSim m_erros;
    bool m_semPasso = false;   // the row being run advances no step
    int m_passos = 0;
    int m_linha = 0;
    qint64 m_ultimoEvento = 0;
    CatalogoVerificacaoSim m_catalogo;
    std::function<void(const SecaoOrdemVerificacaoSim &, double)> m_medida;
};

// The checker's data sections read while the run's last writers run: from a
// step of the run's order on (their tables final by then), on connections of
// their own over a copy of the context as it is then, the dearest first. The
// per-governo checker writes each at its turn from memory only when its turn
// would read the same: no table its statement names had a row changed since
// (the engine's own counts, taken before the read and at the checker's turn,
// again after each step of code of its own), its statement and the context
// it reads are the same, and it does not go on from the previous section's
// LINHA. Any other section, one that names a routine, a view, a temporary
// table or the findings' table, and a read that failed, are read at their turn.
class LeiturasPreviasVerificacaoSim {
public:
    // ordem: the checker's order the sections are those of; conexoes: at
    // most that many connections (0: by the machine's cores), opened with
    // the first sections.
    LeiturasPreviasVerificacaoSim(std::vector<SecaoOrdemVerificacaoSim> ordem, platform::ConnectionSettings conexao,
                                  std::size_t conexoes = 0);
    // Sections not yet started are left unread; those being read are waited for.
    ~LeiturasPreviasVerificacaoSim();
    LeiturasPreviasVerificacaoSim(const LeiturasPreviasVerificacaoSim &) = delete;
    LeiturasPreviasVerificacaoSim &operator=(const LeiturasPreviasVerificacaoSim &) = delete;

    // Starts reading the order's sections of those names that run in ctx as
    // it stands, unless db has a transaction open (the other connections
    // would not see its rows); not a section already started.
    void inicia(const QStringList &nomes, const SimContexto &ctx, const platform::Database &db);
    // Until every section started has been read (or left unread).
    void aguarda();

    // What became of the sections: started, written from memory at their
    // turn, and read at their turn instead.
    struct Contagem {
        int iniciadas = 0;
        int usadas = 0;
        int descartadas = 0;
    };
    Contagem contagem() const;

private:
    friend class VerificadorSim;
    struct Previa;
    struct Conexao;
    // The order's row i, of that name, is read early and not yet dropped.
    bool tem(std::size_t i, const QString &nome) const;
    // Drops every section whose read differs, or may differ, from its turn's
    // as of marcas (taken after the checker's last step of code; nullptr:
    // not known), and those not started yet (the checker reads them itself).
    void valida(const MarcasTabelasSim *marcas, const SimContexto &ctx,
                const std::function<QString(const SecaoVerificacaoSim &)> &consultaDa);
    // Row i's findings as read early and still valid, once read (pulso while
    // waiting); nullptr when it is to be read at its turn.
    std::shared_ptr<SecaoLidaSim> toma(std::size_t i, const MarcasTabelasSim *marcas, const SimContexto &ctx,
                                       const std::function<QString(const SecaoVerificacaoSim &)> &consultaDa,
                                       const std::function<void()> &pulso);
    bool valida(Previa &p, const MarcasTabelasSim &marcas, const SimContexto &ctx,
                const std::function<QString(const SecaoVerificacaoSim &)> &consultaDa);
    void trabalha(Conexao &c, platform::Database &db);
    void le(Previa &p, platform::Database &db, CatalogoVerificacaoSim &catalogo);
    void descarta(std::size_t i);

    const std::vector<SecaoOrdemVerificacaoSim> m_ordem;
    const platform::ConnectionSettings m_conexao;
    const std::size_t m_maximo;
    mutable std::mutex m_mutex;
    std::condition_variable m_aviso;
    bool m_parar = false;
    std::map<std::size_t, std::shared_ptr<Previa>> m_previas;   // by the order's row
    std::deque<std::shared_ptr<Previa>> m_pendentes;             // the dearest first
    std::optional<QStringList> m_rotinas;
    Contagem m_contagem;
    std::list<Conexao> m_conexoes;   // last: closed first, their work waited for
};

// Edit5's "#,##0".
QString ItensVerificadosTexto(int itens);

#pragma once
// The budget copy: the current database filled from the previous exercise's
// database, opened read only on a second connection. A run is its checks,
// the deletions, a fixed list of steps (each a table copied row by row, as
// data: source query, insert columns with their types, progress total, error
// line) and the closing adjustments, all in one transaction of the current
// database. Plain code over a context; the window fills it and calls it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace platform {
class Database;
class Query;
}

namespace imports {

// The options of the window's group box, as plain values.
struct OpcoesCopia {
    bool liquidado = false;            // "Liquidado"
    bool arrecadado = false;           // "Arrecadado"
    int mes = 0;                       // "Mês:"
    bool informar = false;             // "Informar "
    QString percentualSemMovimento = QStringLiteral("100");
    bool suplementacoes = false;       // "Considerar Suplementações e Anulações da Dotação"
    bool creditosEspeciais = false;    // "Incluir Créditos Especiais e Extraordinários"
    bool incremento = false;           // "Aplicar Incremento %:"
    QString percentualIncremento;
    bool arredondamento = false;       // "Aplicar Arredondamento"
    int nivelArredondamento = 0;
    bool naoAjustarFontes = false;     // "Não Ajustar Fontes"
    bool semValoresReceita = false;    // "Orçamento Sem  Valores Para a Receita"
    bool semValoresDespesa = false;    // "Orçamento Sem Valores Para a Despesa"
    bool orcamentoOriginal = false;    // "Orçamento Original"
};

// The window's progress texts and bars and its error panel; a run without a
// window reports nowhere.
class ProgressoCopia {
public:
    virtual ~ProgressoCopia() = default;
    virtual void rotulo(const QString &texto) { (void)texto; }          // Label1
    virtual void tabela(const QString &tabela) { (void)tabela; }        // the grid of the step's source table
    virtual void linha(int porcento) { (void)porcento; }                // ProgressBar1
    virtual void etapa(const QString &texto, int porcento) { (void)texto; (void)porcento; }   // Label3, ProgressBar2
    virtual void erro(const QString &linha) { (void)linha; }            // a line added to the panel's text
    virtual void mostraErros(bool visivel) { (void)visivel; }           // the error panel shown or hidden
};

// One run of "Importar".
struct ContextoCopia {
    ContextoCopia(platform::Database &bancoAtual, platform::Database &bancoAnterior)
        : atual(bancoAtual), anterior(bancoAnterior) {}

    platform::Database &atual;      // the main connection
    platform::Database &anterior;   // the previous exercise's database, open read only
    QString filtro;                 // the unit filter: "", one unit "0201" or a list "0101-0203-"
    bool unidadeDigitada = false;   // a code typed in the unit box: the persons question, no deletions
    OpcoesCopia opcoes;
    ProgressoCopia *progresso = nullptr;

    // Values of the run, set by it.
    QString orgaos;                 // the organ list of the filter ("01-02-")
    QString pessoas = QStringLiteral("S");
    int exercicio = 0;              // the current exercise
    QString uf;                     // the current state
    QStringList erros;              // the error list of this run
    int contadorEtapas = 0;

    QDate inicioExercicio() const { return QDate(exercicio, 1, 1); }
    ProgressoCopia &barra() const;
    // An error line: to the list and the panel.
    void registraErro(const QString &linha);
};

// How a copied value is passed to the insert.
enum class TipoValor {
    Texto,            // text; a null arrives as ""
    Inteiro,          // integer; a null arrives as 0
    Data,             // date; a null stays null
    Binario,          // a large object, byte for byte
    ComoGuardado,     // the source's value as it is (a null stays null)
    InicioExercicio,  // the first of January of the current exercise, whatever the source holds
};

struct ColunaCopia {
    QString nome;                  // column of the insert, read from the source column of the same name
    TipoValor tipo = TipoValor::Texto;
    int largura = 0;               // > 0: a text cut to its first characters
    bool omiteVazia = false;       // an empty value leaves the column out of the insert
    // A value of its own (the source row, the run), in place of the source column.
    std::function<QVariant(const platform::Query &, const ContextoCopia &)> valor;
};

struct EtapaCopia {
    enum class Filtro { Nenhum, Unidades, Orgaos };

    int numero = 0;                 // 1..23: the text "n/25" after it
    QString tabela;                 // the table filled
    QString fonte;                  // source query (previous database)
    QString fonteFiltrada;          // with the unit filter bound to :param1
    Filtro filtro = Filtro::Nenhum;
    std::vector<ColunaCopia> colunas;
    int totalFixo = 0;              // the bar's total; 0: the source's row count
    QString consultaTotal;          // a count of its own on the previous database for the total
    // The error line of a refused row; without it a refused row is dropped silently.
    std::function<QString(const platform::Query &, const QString &erro)> linhaDeErro;
    // Runs at all (skipped steps show nothing and are not counted).
    std::function<bool(const ContextoCopia &)> executa;
    // Copies its rows (otherwise the step only advances).
    std::function<bool(const ContextoCopia &)> copiaLinhas;
    // After the last row, on the current database.
    std::function<void(ContextoCopia &)> depois;

    bool definida() const { return !fonte.isEmpty() && !colunas.empty(); }
};

// An adjustment after the steps, over every row of its tables.
struct AjusteCopia {
    std::function<bool(const OpcoesCopia &)> quando;
    std::vector<std::pair<QString, QString>> comandos;   // Label1's text, the statement
    std::function<void(ContextoCopia &)> executa;        // in place of the statements
};

// The 23 steps in their order; those whose copy is not built yet have no source.
const std::vector<EtapaCopia> &EtapasCopia();
// The closing adjustments in their order.
const std::vector<AjusteCopia> &AjustesCopia();

// The organ list of a unit filter: the two characters at positions 1, 6, 11...
// while the position is less than the filter's length, each followed by "-".
QString ListaOrgaos(const QString &filtro);

// "Conectar": the previous exercise's database on its connection, read only,
// with the main connection's driver and account. A path that is the current
// database is refused before anything (message, silent abort).
void ConectaBancoAnterior(platform::Database &anterior, platform::Database &atual, const QString &caminho);
// Both connections name one database file.
bool MesmoBanco(const QString &caminho, const QString &atual);

// The error file of a run: $VARNEO_ROOT/quarvo/erronaimportacao.txt.
QString ArquivoErros();
void GravaArquivoErros(const QStringList &linhas);

// "Importar": the checks, the deletions, the steps and the adjustments in one
// transaction of the current database. A check that refuses shows its message
// (or asks) and aborts silently; a database error propagates; either way the
// current database is as it was, and the error lines found are in the list,
// the panel and the error file.
void ImportarOrcamento(ContextoCopia &contexto, const std::vector<EtapaCopia> &etapas = EtapasCopia(),
                       const std::vector<AjusteCopia> &ajustes = AjustesCopia());

// One step on the frame: the source read front to back, one prepared insert
// per row on the current database (a refused row skipped), the counter and the
// step's text after the last row.
void ExecutaEtapa(ContextoCopia &contexto, const EtapaCopia &etapa);

}

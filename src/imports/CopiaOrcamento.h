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
#include <map>
#include <set>
#include <vector>

#include "platform/Currency.h"

namespace platform {
class Database;
class Query;
}

namespace imports {

// The options of the window's group box, as plain values.
struct OpcoesCopia {
    bool liquidado = false;            // "Liquidado"
    bool arrecadado = false;           // "Arrecadado"
    QString mes;                       // "Mês:", a whole number from 1 to 12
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

    int numeroMes() const { return mes.trimmed().toInt(); }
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

// The previous year's execution, read once per step that needs it, grouped by
// revenue, appropriation and fund source (months up to the option's month).
struct SomasCopia {
    using Chave = std::pair<qint64, QString>;   // revenue or appropriation, fund source
    std::map<qint64, Currency> arrecadado;        // receipts less their annulments, per revenue
    std::map<Chave, Currency> arrecadadoFonte;    // parts less the annulments of their receipts
    std::map<qint64, Currency> liquidado;         // L per appropriation
    std::map<Chave, Currency> liquidadoFonte;     // L per appropriation and source
    std::map<qint64, Currency> anulado, suplementado;              // SA, SO
    std::map<Chave, Currency> anuladoFonte, suplementadoFonte;     // SA, SO per source
    std::map<Chave, Currency> debitado, creditado;                 // TD, TC
    std::set<Chave> previsoes;                    // revenue and source already given a row
    std::set<qint64> dotacoes;                    // appropriations this run copied
    std::set<QString> naturezasReceita;           // revenue natures of the current database
    struct Natureza {
        QVariant tipo, nivel, uso;
    };
    std::map<QString, Natureza> naturezasAnteriores;   // the previous one's first nature per first 6 characters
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
    SomasCopia somas;

    QDate inicioExercicio() const { return QDate(exercicio, 1, 1); }
    ProgressoCopia &barra() const;
    // An error line: to the list and the panel (the panel's own text when given).
    void registraErro(const QString &linha, const QString &painel = {});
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
    // The value leaves the column out of the insert (the column takes its default).
    std::function<bool(const QVariant &)> omite;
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
    // The error lines of a refused row (none when empty); without the rule a
    // refused row is dropped silently. The panel's text, when given, differs.
    std::function<QStringList(const platform::Query &, const QString &erro)> linhaDeErro;
    std::function<QString(const platform::Query &, const QString &erro)> linhaDoPainel;
    // The source by the run's options (in place of fonte / fonteFiltrada).
    std::function<std::pair<QString, QString>(const ContextoCopia &)> fontes;
    // Before the first row: the sums the step's values take.
    std::function<void(ContextoCopia &)> antes;
    // Before each row's insert (a missing registry row made on the way).
    std::function<void(const platform::Query &, ContextoCopia &)> antesDaLinha;
    // The row is offered to the current database at all.
    std::function<bool(const platform::Query &, const ContextoCopia &)> insereSe;
    // After a row the current database took.
    std::function<void(const platform::Query &, ContextoCopia &)> inserida;
    // Runs at all (skipped steps show nothing and are not counted).
    std::function<bool(const ContextoCopia &)> executa;
    // Copies its rows (otherwise the step only advances).
    std::function<bool(const ContextoCopia &)> copiaLinhas;
    // After the last row, on the current database.
    std::function<void(ContextoCopia &)> depois;

    bool definida() const { return (!fonte.isEmpty() || fontes) && !colunas.empty(); }
};

// An adjustment after the steps, over every row of its tables.
struct AjusteCopia {
    std::function<bool(const OpcoesCopia &)> quando;
    std::vector<std::pair<QString, QString>> comandos;   // Label1's text, the statement
    std::function<void(ContextoCopia &)> executa;        // in place of the statements
};

// An empty value (null or "").
bool ValorVazio(const QVariant &valor);

// The values of the budget steps, by the options, in exact money.
// value x 12 / m (m from 1 to 12), to the ten-thousandth toward zero.
Currency Anualiza(Currency valor, int mes);
// The fraction dropped toward zero (1234.99 gives 1234, -10.5 gives -10).
Currency Corta(Currency valor);
// value x p / 100, to the ten-thousandth toward zero.
Currency Percentual(Currency valor, Currency p);
// A revenue's forecast (step 17): the previous forecast, or with "Arrecadado"
// the collections less annulments annualised; not cut.
Currency PrevisaoReceita(Currency previsao, Currency arrecadado, const OpcoesCopia &o);
// A by-source forecast (step 18).
Currency PrevisaoFonte(Currency previsao, Currency arrecadado, const OpcoesCopia &o);
struct CreditosDotacao {
    Currency anulado, suplementado, debitado, creditado;   // SA, SO, TD, TC
};
// An appropriation's value (step 22).
Currency ValorDotacao(Currency valor, Currency liquidado, const CreditosDotacao &c, int tipoCredito, const OpcoesCopia &o);
// A by-source appropriation's value (step 23).
Currency ValorDotacaoFonte(Currency valor, Currency liquidado, const CreditosDotacao &c, int tipoCredito,
                           const OpcoesCopia &o);
// "Mês:" and "% do Valor Inicial..." as the options that use them need them:
// a refusal's text, "" when they are right.
QString ConfereOpcoes(const OpcoesCopia &o);

// The 23 steps in their order.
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

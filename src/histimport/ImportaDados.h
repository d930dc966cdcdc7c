#pragma once
// The history import run: the checks of the source database, the lock row and
// the dispatch of the import routines by the chosen kind of history. Plain
// code over a context; the import window only fills it and calls Importar.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Database;
}

namespace histimport {

// What the main window reads at start: the settings' user and password and
// the target's first ENTIDADE row.
struct ContextoPrincipal {
    QString UsuarioBanco;
    QString SenhaBanco;   // a setting: never shown, logged or put in a message
    int ExercicioEntidade = 0;
    QString CidadeEntidade;
    QString NomeEntidade;
    int TipoEntidade = 0;
};

// Reads the context from the target (the connection's user and password are
// those of its settings).
ContextoPrincipal LeContextoPrincipal(platform::Database &destino);

// The progress label and bar of the import window; a run without a window
// reports nowhere.
class ProgressoImportacao {
public:
    virtual ~ProgressoImportacao() = default;
    // The bar's maximum for a routine's items; the bar starts at 0.
    virtual void inicia(int maximo) { (void)maximo; }
    // One item done (pending window messages then run).
    virtual void avanca() {}
    // The routine ended: its bar full, the label back to "Progresso da Importação".
    virtual void termina() {}
    virtual void rotulo(const QString &texto) { (void)texto; }
};

// The history choices of the window, in the list's order.
QStringList EscolhasHistorico();

struct MovimentoDespesa;

// The source rows a run could not place in the history (no nature, no date),
// one line per kind with their number and sum, split by the conference report
// that shows them.
inline const QString TituloSemLugar = QStringLiteral("Registros da origem sem natureza ou sem data:");
struct RegistrosSemLugar {
    QString exercicio;     // the run's exercise
    QStringList despesa;   // commitments, annulments and liquidations
    QStringList receita;   // revenue postings, annulments and deduction movements

    QStringList todas() const { return despesa + receita; }
    bool vazio() const { return despesa.isEmpty() && receita.isEmpty(); }
};

// One run of "Importar".
struct ContextoImportacao {
    QString exercicio;   // the exercise field's text
    QString caminho;     // the source database's path (local file or host:path)
    QString unidade;     // the unit filter without its point: "" or organ and unit, four digits
    QString escolha;     // the history choice's text ("" when none is chosen)
    const ContextoPrincipal &principal;
    platform::Database &destino;   // the main connection
    platform::Database &origem;    // the source connection
    ProgressoImportacao *progresso = nullptr;
    // The source's expense movements grouped once per run for the balances
    // step's three expense routines (read by the first that needs them).
    std::shared_ptr<const MovimentoDespesa> movimentoDespesa = {};
    // Filled by a committed run of "Todos" or "Saldos".
    RegistrosSemLugar semLugar = {};

    int ano() const { return exercicio.toInt(); }
    QDate inicioExercicio() const { return QDate(ano(), 1, 1); }
    QDate fimExercicio() const { return QDate(ano(), 12, 31); }
    // The filter's organ and unit codes; two blanks each without a filter.
    QString orgao() const { return unidade.isEmpty() ? QStringLiteral("  ") : unidade.left(2); }
    QString unidadeOrcamentaria() const { return unidade.isEmpty() ? QStringLiteral("  ") : unidade.mid(2, 2); }
    ProgressoImportacao &barra() const;
};

// The unit filter as the window's mask shows it ("01.02", "__.__"): digits only.
QString ValorDaUnidade(const QString &textoDaMascara);

// An import routine: its name, the choices that run it and its body (empty
// until the routine is built: the run then ends with "Rotina <nome> indisponível").
struct RotinaImportacao {
    QString nome;
    QStringList escolhas;
    std::function<void(ContextoImportacao &)> executa;
};

// The routines in the order a run calls them: the balances step's five
// (choices "Todos" and "Saldos"), then one per further kind of history.
const std::vector<RotinaImportacao> &RotinasImportacao();

// The source connection closed, set to the path with the user and password of
// the settings, and opened.
void ConectaBancoOrigem(ContextoImportacao &contexto);
// Reconnects as ConectaBancoOrigem and reads the source's first ENTCIDADE ("" without a row).
QString VerificaMunicipioOrigem(ContextoImportacao &contexto);
// Reconnects and reads the source's first ENTEXERCICIO (0 without a row or value).
int VerificaExercicioOrigem(ContextoImportacao &contexto);

// The history import lock (FERIADO row of FERTIPO 7) is set.
bool verifica_feriado(platform::Database &destino);
// Writes the lock row of the exercise, replacing an earlier FERTIPO 7 row.
void gravar_feriado(ContextoImportacao &contexto);
// The database's conversion of the history for its older reports.
void atualizar_tabelas_antigas_relatorio(platform::Database &destino);

// "Importar": the checks, then the routines of the choice, the lock row after
// "Todos" and the conversion, all in one transaction of the target; the
// success message after its commit, with the rows it could not place (also
// left in the context's semLugar, and kept with the exercise's history for
// the conference reports). A refusal shows its message and aborts
// silently; a database error propagates; either way the target is unchanged.
void Importar(ContextoImportacao &contexto, const std::vector<RotinaImportacao> &rotinas = RotinasImportacao());

}

#pragma once
// The audit resend of an exercise (TSIM's AC2009 and Ac2010): month after
// month from the chosen one to December, the month's audit rows (TPENVIO "A")
// deleted, its old files swept from the month's audit folder and its kinds
// rebuilt there. Plain code over the context, the database and the prompt
// service: the runs' data (competence and folder of a month, the deletions, a
// table per run and by unit where marked, the old-file sweep and the kinds'
// order of each run), the runs and their end. The window fills the context
// and supplies the callbacks of JanelaAuditoriaSim.
#include "sim/core/OrdemEscritoresSim.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {
class Database;
}

enum class LayoutAuditoriaSim { Sim2009, Sim2010 };

// The send type every audit row carries.
inline const QString EnvioAuditoriaSim = QStringLiteral("A");

// The competence MMYYYY of a month of the exercise text: month 0 (no month
// chosen) gives 00YYYY.
QString CompetenciaAuditoriaSim(int mes, const QString &exercicio);

// The month's audit folder, mapped under the installation's root: QUARVO,
// SIM, the municipality, PRE, CAM or FUN by the entity type, the year, the
// unit filter when set, AC and the competence.
QString PastaAuditoriaSim(const QString &municipio, int tipoEntidade, const QString &exercicio,
                          const QString &filtroUnidade, const QString &competencia);

// A table whose audit rows of the month are deleted before it is rebuilt: its
// columns are prefixo + "_COMPETENCIA" and, by unit, "_CODIGO_ORGAO" and
// "_CODIGO_UNIDADE".
struct ExclusaoAuditoriaSim {
    QString tabela;
    QString prefixo;
    bool porUnidade = true;
};

// The deletions of a run, in their order.
const std::vector<ExclusaoAuditoriaSim> &ExclusoesAuditoriaSim(LayoutAuditoriaSim layout);

// Deletes the competence's audit rows of the run's tables, in order; with a
// unit filter (organ = characters 1-2, unit = 3-4) the tables marked by unit
// lose only that unit's rows. Rows of other sends stay.
void ApagaMesAuditoriaSim(platform::Database &db, LayoutAuditoriaSim layout, const QString &competencia,
                          const QString &filtroUnidade);

// The old files of the month a run sweeps, in order (?? any two characters).
QStringList PadroesArquivosAuditoriaSim(LayoutAuditoriaSim layout, const QString &competencia);

// Deletes the month's old files of the run's patterns from the folder (a
// folder entry is kept); a file that cannot be deleted shows "Não consegui
// excluir " + MMYYYY + the pattern's extension + its name and the sweep goes
// on. A folder that does not exist holds nothing.
void VarreArquivosAuditoriaSim(const QString &pasta, LayoutAuditoriaSim layout, const QString &competencia);

// The registry name of a kind's audit writer ("CA701" of the 2009 run gives
// "CA701_A2009").
QString EscritorAuditoriaSim(const QString &tipo, LayoutAuditoriaSim layout);

// The kinds of a month in their order, with the title and label of each:
// documentos is the opening question's Yes (the expense-document, credit and
// balance kinds and, in the 2010 run, the window's revenue writers TR401 and
// B301); a unit filter leaves out the credits (CA, FA) of the 2009 run; the
// exercise text "2010" takes the first procurement version of the 2010 run
// and no invoice items, any other the second and the items.
std::vector<PassoOrdemSim> OrdemAuditoriaSim(LayoutAuditoriaSim layout, const QString &exercicio, bool documentos,
                                             bool filtroUnidade);

// What the run asks of the window.
struct JanelaAuditoriaSim {
    bool emExecucao = false;
    // The run's buttons (AC2009, Ac2010, Button47) off while it runs.
    std::function<void(bool)> habilitaBotoes;
    // Button45 ("Sair"): off while the 2010 run runs, on at its end.
    std::function<void(bool)> habilitaSair;
    // MaskEdit1 set to the month's competence (the window's own change
    // handling follows), then Edit2 to its folder.
    std::function<void(const QString &competencia)> mostraCompetencia;
    std::function<void(const QString &pasta)> mostraPasta;
    // The problem report (the findings report with its Tag).
    std::function<void(int tag)> relatorioErros;
};

struct OpcoesAuditoriaSim {
    int mes = 0;              // ComboBox1's index + 1 (0: no month chosen)
    QString exercicio;        // SpinEdit1's text
    const RegistroEscritoresSim *escritores = nullptr;   // EscritoresSim() when unset
};

enum class FimAuditoriaSim {
    JaEmExecucao,   // a second start meanwhile: nothing done
    Parada,         // a stop with its message (the months done stay)
    Concluida,      // "Sim Gerado com Sucesso!": 2009, or 2010 without findings
    ComAvisos,      // 2010, warnings only (the report when asked for)
    ComErros,       // 2010, an error: the report at once
};

// The run: the municipality code checked (three digits), the error counter
// set to 0, the opening question "Gerar arquivos que podem alterar a
// Prestação de Contas ??", then for every month from opcoes.mes to 12:
// Label4 month/12, MaskEdit1, the deletions, Edit2 the month's folder, the
// sweep, the folder created and the order run; the 2010 run empties SIM_ERROS
// once before its first month and sets TipoEnvioSim "A" before the window's
// revenue writers. A kind's stop ends the run where it is; database and file
// errors propagate.
FimAuditoriaSim GeraAuditoriaSim(SimContexto &ctx, platform::Database &db, LayoutAuditoriaSim layout,
                                 const OpcoesAuditoriaSim &opcoes, JanelaAuditoriaSim &janela);

inline const QString PerguntaAuditoriaSim = QStringLiteral("Gerar arquivos que podem alterar a Prestação de Contas ??");

// The audit writers built so far, by EscritorAuditoriaSim's names.
void RegistraEscritoresAuditoriaSim(RegistroEscritoresSim &registro);

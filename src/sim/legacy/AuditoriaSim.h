#pragma once
// The audit resend of an exercise (TSIM's AC2009 and Ac2010): month after
// month from the chosen one to December, the month's audit rows (TPENVIO "A")
// deleted, its old files swept from the month's audit folder and its kinds
// rebuilt there. This part holds the runs' data and the steps they share: the
// competence and folder of a month, the deletions (a table per run, by unit
// where marked) and the old-file sweep.
#include <QString>
#include <QStringList>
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
// lose only that unit's rows. Rows of other sends stay. The 2010 run empties
// SIM_ERROS first.
void ApagaMesAuditoriaSim(platform::Database &db, LayoutAuditoriaSim layout, const QString &competencia,
                          const QString &filtroUnidade);

// The old files of the month a run sweeps, in order (?? any two characters).
QStringList PadroesArquivosAuditoriaSim(LayoutAuditoriaSim layout, const QString &competencia);

// Deletes the month's old files of the run's patterns from the folder (a
// folder entry is kept); a file that cannot be deleted shows "Não consegui
// excluir " + MMYYYY + the pattern's extension + its name and the sweep goes
// on. A folder that does not exist holds nothing.
void VarreArquivosAuditoriaSim(const QString &pasta, LayoutAuditoriaSim layout, const QString &competencia);

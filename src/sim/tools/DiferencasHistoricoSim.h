#pragma once
// The history adjustment window's difference finders: documents of the SIM
// history against the accounting, one by one, each difference a finding of
// SIM_ERROS (the log is not emptied first); and "Exclui TCE AT", which takes
// out of the history the receipt annulments of a reference month that the
// accounting does not know, after writing them to an AT file.
#include <QString>
#include <functional>

struct SimContexto;
namespace platform {
class Database;
}

// The competence the finders work on: the month number (1 to 12) and the exercise.
struct CompetenciaDiferencaSim {
    int mes = 0;
    int exercicio = 0;
    QString competencia() const;   // MMYYYY
};

// Shows the document being compared (the window's Edit4).
using DocumentoDiferencaSim = std::function<void(const QString &)>;

// LINHA of a finding: the number when it is a whole number the column takes, else 0.
int LinhaDiferencaSim(const QString &numero);

// "Diferença TR": receipts of the months before the chosen one, the SIM side
// (SIM_TR401) and then the accounting side (RECEITA_ORC), by receipt number and
// classification. Ends with "ok".
void DiferencaReceitasSim(SimContexto &ctx, platform::Database &db, const CompetenciaDiferencaSim &c,
                          const DocumentoDiferencaSim &documento = {});
// "Diferença-LQ": the liquidations of the chosen month by commitment. Ends with "ok".
void DiferencaLiquidacoesSim(SimContexto &ctx, platform::Database &db, const CompetenciaDiferencaSim &c,
                             const DocumentoDiferencaSim &documento = {});
// "Diferença NE.": first the separately delivered units' commitments leave
// SIM_NE601; then the SIM commitments up to the chosen month and the
// accounting's of the months before it. Ends with "ok".
void DiferencaEmpenhosSim(SimContexto &ctx, platform::Database &db, const CompetenciaDiferencaSim &c,
                          const DocumentoDiferencaSim &documento = {});

// "Exclui TCE AT": the annulments of reference YYYYMM unknown to the accounting
// are marked "X" (every row of their receipt number), written as
// AT<YYYYMM>.DCR into the folder (empty: the root) and deleted from that
// reference month. Shows "Arquivo Gerado" whether or not a file was written;
// returns the file's path, empty when none. A file that cannot be written
// throws before the delete.
QString ExcluiAnulacoesTribunalSim(platform::Database &db, const CompetenciaDiferencaSim &c,
                                   const QString &codigoMunicipioBruto, const QString &pasta,
                                   const std::function<void(const QString &)> &status = {});

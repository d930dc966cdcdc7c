#pragma once
// "AC - AT" of the history adjustment window: stages into SIM_AT402 (send type
// "W") the accounting's revenue annulments of the competence's month, the
// deduction annulments booked as bank movements and a full annulment of every
// receipt of the competence issued in another month, then writes the
// competence's annulment file from its "W" annulments.
#include <QString>
#include <functional>

namespace platform {
class Database;
}

struct PedidoAjusteAnulacoesSim {
    int mes = 0;          // 1 to 12
    int exercicio = 0;
    QString codigoMunicipioBruto;   // the SIM municipality code as stored
    QString pasta;                  // the output folder (empty: the root)
};

// What the passes report: the caption of the window's folder label, and the
// two gauges (pass start: the first at 0; the end: the second at 100).
struct AndamentoAjusteAnulacoesSim {
    std::function<void(const QString &)> etapa;
    std::function<void(int)> progresso1;
    std::function<void(int)> progresso2;
};

// Runs the three passes and the file; a refused insert of the first two passes
// shows "Erro -<message> - <receipt>" and the pass goes on, one of the third is
// passed over. The file AT<YYYY><MM>.DCR (lines by annulment date, then
// receipt number) is written only when a "W" annulment exists. Ends with "ok";
// returns the file's path, empty when none was written.
QString AjustaAnulacoesSim(platform::Database &db, const PedidoAjusteAnulacoesSim &pedido,
                           const AndamentoAjusteAnulacoesSim &andamento = {});

// "Gera AT": every receipt of the competence the accounting does not hold (by
// number and classification) annulled in full on the competence's first day
// ("Ajuste da receita nesta data"), and every receipt numbered for another
// month annulled on its own date and reference month; refused inserts passed
// over. Writes AT<YYYY><MM>.DCR from the "W" annulments of the reference month
// YYYYMM (each line with the given municipality code), shows "Arquivo Gerado";
// returns the file's path, empty when none was written. The status line
// (the window's hidden label) names each receipt staged.
QString GeraAnulacoesSim(platform::Database &db, const PedidoAjusteAnulacoesSim &pedido,
                         const std::function<void(const QString &)> &status = {});

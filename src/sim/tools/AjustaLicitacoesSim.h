#pragma once
// "Ajusta LI" of the history adjustment window: brings the commission data of
// the tenders staged in SIM_LI501 in line with the commission history
// (SIM_CL503), marks each corrected row for an audit resend (send type "A")
// and writes, month by month, the tender files LI<YYYY><MM>.LCO and the
// partnership-process files PC<YYYY><MM>.OSC of the rows marked "A".
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Database;
}

struct PedidoAjusteLicitacoesSim {
    int exercicio = 0;
    QString pasta;   // the output folder (empty: the root)
};

struct AndamentoAjusteLicitacoesSim {
    std::function<void(const QString &)> etapa;       // the folder label's caption, once at the start
    std::function<void(const QString &)> licitacao;   // the tender number being examined
};

// The commission code the history knows a tender's commission by: from 100
// on the commission's COLSIM as stored, below it the key with a "0" in front
// up to two characters (4 gives "04").
QString CodigoComissaoAjusteSim(qint64 chave, const QString &colSim);

// Fills every empty LICDATAAUTUACAO with LICDATA; for each tender opened less
// than five years before the exercise whose number the history holds, a
// history row of that number and opening date whose manager CPF or creation
// date differs from its commission's history row (none: "" and 0) takes
// them, with send type "A" ("N" for a tender not reported to the SIM,
// LICPARTICIPASIM 2); a row already matching is left as it is. Then the
// files of months 01 to 12: LI by reference month (modality other than "O"),
// PC by competence (modality "O"); a month without rows writes no file and
// leaves any of the same name. Every statement commits on its own; nothing is
// registered, logged or shown. Returns the paths written, in order.
QStringList AjustaLicitacoesSim(platform::Database &db, const PedidoAjusteLicitacoesSim &pedido,
                                const AndamentoAjusteLicitacoesSim &andamento = {});

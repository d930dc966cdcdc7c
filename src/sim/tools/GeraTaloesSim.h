#pragma once
// "Gera TR" of the history adjustment window: a receipt row (send type "W")
// for every accounting receipt of the competence's month that the history of
// the competence lacks, built from the receipt, its payer and its bank
// movement, then the receipt file TR<YYYY><MM>.DCR of the competence's "W"
// receipts.
#include "sim/tools/AjusteAnulacoesSim.h"

#include <QString>
#include <functional>

// The bank fields of a staged receipt after the final rules.
struct CreditoTalaoSim {
    QString banco;       // "0000" form
    QString agencia;     // "00000" + check digit
    QString conta;       // "000000000" + check digit
    QString documento;   // the credit document number
    QString tipo;        // "1", "2" or "9"
};
// The final rules: the document keeps its digits (fewer than 3: the receipt
// number); bank "0000"/"0999" or type "9": bank "9999", no agency nor
// account, type "9"; a type not within "129" (or empty): "2".
CreditoTalaoSim RegrasCreditoTalaoSim(CreditoTalaoSim c, const QString &talao);

// The entity's CNPJ goes to a payer without a usable document. Shows
// "Arquivo Gerado"; returns the file's path, empty when none was written.
// A receipt already in the history with a greater value shows its number and
// stages nothing; one from an extra-budget movement shows its number first.
QString GeraTaloesSim(platform::Database &db, const PedidoAjusteAnulacoesSim &pedido, const QString &cnpjEntidade,
                      const std::function<void(const QString &)> &status = {});

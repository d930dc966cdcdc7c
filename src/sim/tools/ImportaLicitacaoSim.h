#pragma once
// The two repairs of "Importa Licitações": competences given to the SIM
// contract history from the list "contratos.csv" with the month's contract
// file CO202209.LCO, and the items of one commitment set from its
// liquidation items.
#include "platform/CsvReader.h"

#include <QString>

namespace platform {
class Database;
}

// The municipality's three-digit SIM code: the digits of CODSIM of the city
// whose trimmed name is the entity's ENTCIDADE ("" when none is found).
QString MunicipioEntidadeSim(platform::Database &db);
// $VARNEO_ROOT/quarvo/sim/<code>: where the list and the contract file live.
QString PastaContratosSim(platform::Database &db);
// The list's rows: ";" separated, no header, four texts.
platform::CsvFile LeListaContratosSim(const QString &pasta);

// "Importar": each listed contract found in SIM_CO511 by manager CPF, number
// and date gets the competence of its date; a contract dated after 20220101
// still at "000000" gets "092022"; CO202209.LCO is written from the "M" rows
// of 092022 (empty when there is none). A missing list shows "Arquivo <path>
// não encontrado" and changes nothing. Returns false then.
bool ImportaCompetenciasContratosSim(platform::Database &db, const QString &pasta);

// "OK": every item of the commitment numbered `empenho` gets the sums of its
// liquidation items (quantity, total, and the total divided by the quantity
// as unit value, the sum of the unit values when the quantity is 0); then
// every item of quantity 0 or less, of any commitment, is deleted; one
// transaction. Shows "ok".
void AjustaItensEmpenhoSim(platform::Database &db, const QString &empenho);

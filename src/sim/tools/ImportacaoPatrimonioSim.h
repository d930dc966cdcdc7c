#pragma once
// The patrimony import: the .PAT files of a competence (assets incorporated
// BP, per commitment BN, per budget unit BO, revaluations and disposals RB,
// reducing accounts RP) loaded into the SIM history of the governo, the
// assets checked, the files copied into the output folder and registered.
#include "sim/tools/ImportacaoFolhaSim.h"

namespace platform {
class ClienteWeb;
class Database;
}

// The five kinds, in the order a run imports them.
const TipoImportacaoSim &TipoPatrimonioBP980();
const TipoImportacaoSim &TipoPatrimonioBN983();
const TipoImportacaoSim &TipoPatrimonioBO981();
const TipoImportacaoSim &TipoPatrimonioRB982();
const TipoImportacaoSim &TipoPatrimonioRP984();

// The run of "Importar", as ImportaFolhaSim. At the end the findings report
// runs when the run wrote any finding, else the closing message is shown.
ResultadoImportacaoSim ImportaPatrimonioSim(ContextoImportacaoSim &ctx, platform::Database &db,
                                            const std::function<void()> &abreRelatorio);


// The window's hidden liquidation check: for each commitment with
// liquidations before August, the sum of its SIM_LQ612 rows of the exercise
// "201800" against the sum of those liquidations; each difference is one
// SIM_ERROS row (SIM sum, accounting sum, commitment number, commitment key).
// Ends with the message "ok".
void ComparaLiquidacoesSim(platform::Database &db, const std::function<void(const QString &empenho)> &mostraEmpenho);

// The window's hidden "API" command: the court's open-data list of organs of
// municipality 178 and budget exercise 201500, saved as received in
// <pasta>/OR.CSV. The folder must exist. Throws, writing nothing and leaving
// an earlier OR.CSV as it was, when the service's host is not set, the folder
// is not there or the request does not succeed.
void BaixaOrgaosTribunalSim(const QString &pasta, platform::ClienteWeb &cliente);

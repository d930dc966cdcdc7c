#pragma once
// The payroll import: the six .CPF files of a competence (item catalogue IR,
// payroll sheets FP, servants AP, dismissals DS, concessions CR, servants per
// sheet AF) loaded into the SIM history of the governo, checked, copied into
// the output folder and registered.
#include "sim/tools/ImportacaoSim.h"

namespace platform {
class Database;
}

// The six kinds, in the order a run imports them.
const TipoImportacaoSim &TipoFolhaIR954();
const TipoImportacaoSim &TipoFolhaFP958();
const TipoImportacaoSim &TipoFolhaAP951();
const TipoImportacaoSim &TipoFolhaDS952();
const TipoImportacaoSim &TipoFolhaCR956();
const TipoImportacaoSim &TipoFolhaAF959();

struct ResultadoImportacaoSim {
    int totalAnalisados = 0;
    int totalErros = 0;
};

// The run of "Importar". A stop shows its message and ends in a silent abort;
// a database, file or field error is thrown; either way nothing is changed.
// At the end the findings report (abreRelatorio) runs when TotalErros is above
// 0, else the closing message is shown.
ResultadoImportacaoSim ImportaFolhaSim(ContextoImportacaoSim &ctx, platform::Database &db,
                                       const std::function<void()> &abreRelatorio);

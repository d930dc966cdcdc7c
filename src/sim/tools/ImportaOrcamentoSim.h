#pragma once
// "Importar Orçamento": the yearly budget submission of the 2009 layout
// (OR200901.BAS, UO200901.BAS, RE200901.ORC, DE200901.ORC, PA200901.ORC,
// PG200901.ORC, EP200901.ORC) loaded into the SIM history and into the
// organ, unit, revenue classification and revenue forecast registries.
#include "sim/tools/ImportacaoSim.h"

namespace platform {
class Database;
}

// The seven files in their order, with the captions of Label1 and Label2.
const std::vector<TipoImportacaoSim> &ArquivosOrcamentoSim2009();

// Imports ctx.pastaOrigem's seven files in one transaction: a missing file
// stops it before anything is written, naming the file; a row the database
// refuses ends it with the database's error, the tables as they were. A text
// longer than its width is cut to it. Ends with "Arquivos do Sim Importados
// com Sucesso! ".
void ImportaOrcamentoSim2009(ContextoImportacaoSim &ctx, platform::Database &db);

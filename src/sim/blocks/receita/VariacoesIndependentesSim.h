#pragma once
// VI 806, the independent variations of the .OUT block: no writer sends
// them; the imports of the older layouts read their files into SIM_VI806.
#include "sim/tools/ImportacaoSim.h"

// The line's fields in order, each with its SIM_VI806 column; the
// competence goes to VI_COMPETENCIA.
const TipoImportacaoSim &TipoVariacoesIndependentesVI806();

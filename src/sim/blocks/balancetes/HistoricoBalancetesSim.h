#pragma once
// The history export's lines of the balance block (.BAL): 304, 302, 301, 303
// and the ledger kinds 306, 305, 307, 308, rewritten from their history tables
// by the competence column, the governo's rows in the per-governo window.
#include "sim/core/EscritorRegistroSim.h"

// 302 and 301 by the window's exercise (301's rubric + "000" from the
// competence year 2016 in the later layout); the ledger kinds in the
// consortium layout for entity type 5. Nothing is registered. Throws
// std::invalid_argument for another code.
DescricaoRegistroSim HistoricoBalanceteSim(const QString &codigo, const SimContexto &ctx);

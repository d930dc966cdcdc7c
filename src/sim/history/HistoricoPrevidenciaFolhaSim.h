#pragma once
// The history export's lines of the pension-regime (.RPP, 965 to 972),
// patrimony (.PAT, 980 to 984) and payroll (.CPF: 951, 958, 959, 956) kinds,
// rewritten from their history tables by the competence column, the
// governo's rows in the per-governo window.
#include "sim/core/EscritorRegistroSim.h"

// The kind's rewrite; throws std::invalid_argument for another code.
DescricaoRegistroSim HistoricoPrevidenciaFolhaSim(const QString &codigo, const SimContexto &ctx);

// Width of the classification of 980: the text followed by "0" up to it.
inline constexpr int LarguraClassificacaoBP980 = 15;

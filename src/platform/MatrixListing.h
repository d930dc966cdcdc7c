#pragma once
// Settings shared by every matrix-printer listing (organ, person and manager
// registries, the budget listings): 66 lines of 132 condensed positions, the
// preview captioned "Pré-Visualização", and the masks of the placed numbers.
#include "platform/MatrixPrint.h"

inline const QString MascaraValor = QStringLiteral("###,###,##0.00");   // amounts, 14 positions
inline const QString MascaraCodigo = QStringLiteral("0000");            // codes and page numbers

// A listing set up the shared way; title names the print job.
platform::MatrixReport NovaListagem(const QString &titulo = {});

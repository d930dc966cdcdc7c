#pragma once
// The history program's display masks of classification codes.
#include <QString>

namespace histimport {

// Revenue classifications and expense natures as the program shows them.
inline const QString MascaraReceita = QStringLiteral("0000.00.00.00.00");
inline const QString MascaraDespesa = QStringLiteral("0.0.00.00.00");

// The code's characters placed, in order, into the digit places ("0") of the
// mask, the mask's other characters added between them. Places the code does
// not reach stay blank; characters beyond the last place are kept at the end.
QString FormataConta(const QString &codigo, const QString &mascara);

}

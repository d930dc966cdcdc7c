#pragma once
// The plan of accounts' code as the windows and listings show it.
#include <QString>

// A plan-of-accounts code (digits) in the mask 9.9.9.9.9.99.99.99.99.99:
// missing places are blanks, the points are always there.
QString FormataConta(const QString &code);

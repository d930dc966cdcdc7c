#pragma once
// The folding of accented letters shared by the registries' searches and
// listings and the cheque program.
#include <QString>

// Each of the 28 letters of "àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ" replaced by its plain
// letter; every other character unchanged.
QString RemoveAcentos(const QString &text);

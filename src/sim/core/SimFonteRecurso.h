#pragma once
// The SIM code of a resource source, as the per-governo window forms it.
#include "sim/core/SimContexto.h"

#include <QString>

namespace platform {
class Database;
}

// Reads FonteRecursoAtual and sets CodigoFonteAtual: FONCODORIGINAL of the
// FONTERECURSO row with that FONCOD when not null, else its FONCOD; empty when
// the source has no row.
void CodigoFonteSim(SimContexto &ctx, platform::Database &db);

// Group (first character) and especificação (characters 2 to 10) of a SIM source code.
struct FonteSim {
    QString grupo;
    QString especificacao;
};

// Sets FonteRecursoAtual to the source, calls CodigoFonteSim and splits the code.
FonteSim FonteSimDe(SimContexto &ctx, platform::Database &db, const QString &fonteRecurso);

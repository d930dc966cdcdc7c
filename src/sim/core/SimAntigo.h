#pragma once
// The rules of the SIM window before 2023 (TSIM) that do not need the window:
// its context without a governo, its folders by entity type and the look-ups
// that decide which buttons it offers. Built on SimSiafic.h's routines.
#include "sim/core/SimContexto.h"
#include "sim/core/SimSiafic.h"

#include <QString>

namespace platform {
class Database;
}

// The context of the window: the first ENTIDADE row, the entity code from all
// budget units, the city by its name alone.
CargaContextoSim CarregaContextoAntigo(SimContexto &ctx, platform::Database &db);

// "pre" for a prefeitura, "cam" for a câmara, "fun" for any other entity.
QString PalavraTipoEntidadeSim(int tipoEntidade);
// Folder of the budget submission: <code>\<type word>\00<year>.
QString PastaOrcamentoAntigo(const SimContexto &ctx);
// Folder of the annual government accounts: <code>\pre\<exercise>.
QString PastaContasGovernoSim(const SimContexto &ctx);

// True when the competence has the register row of its expense balance (302).
bool BalanceteDespesaRegistradoSim(platform::Database &db, const QString &competencia);
// True when the database holds a commitment (EMPENHO row).
bool ExisteEmpenhoSim(platform::Database &db);

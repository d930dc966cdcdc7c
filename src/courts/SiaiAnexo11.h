#pragma once
// Annex 11 of the SIAI: the statement of the revenue that funds the
// maintenance and development of education and of the spending on it.
#include "courts/SiaiAnexos.h"

namespace courts {

extern const AnexoSiai Anexo11;
// MDE11: "A11BBAAS.TXT", 112 fixed rows read from the revenue forecast and
// receipts, the appropriations, credits and liquidations, with the header's
// and the trailer's running numbers.
void MDE11Click(ContextoSiai &ctx, platform::Database &db);

}

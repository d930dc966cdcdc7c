#pragma once
// Annexes 42, 14 and 13 of the SIAI: the managing unit's structure and
// heads, the commitments, payments, annulments and reversals of the
// bimester, and its tenders, participants, contracts and amendments.
#include "courts/SiaiAnexos.h"

namespace courts {

extern const AnexoSiai Anexo42;
extern const AnexoSiai Anexo14;
extern const AnexoSiai Anexo13;

// UGestoras: "ANEXO42.TXT", the managing unit ("1"), its managers ("2"), its
// budget units ("3") and their authorizing officers ("4").
void UGestorasClick(ContextoSiai &ctx, platform::Database &db);
// Emp14: "EMPBBAA.TXT", the unit's commitments, payments and commitment
// annulments of the bimester and the payment reversals of every unit, lines
// numbered on across the four; a payment from an account of another unit is
// logged and written.
void Emp14Click(ContextoSiai &ctx, platform::Database &db);
// Lic13: "LICBBAA.TXT", the unit's tenders dated in the bimester (one line per
// appropriation of the unit), their participants with their items, and the
// contracts and amendments signed in the bimester, lines numbered on.
void Lic13Click(ContextoSiai &ctx, platform::Database &db);

}

#pragma once
// Annexes 3, 15 and 21 of the SIAI: the net current revenue of the twelve
// months that end with the bimester, the personnel spending of the same
// months beside it, and the managing unit's agreements of the bimester.
#include "courts/SiaiAnexos.h"

namespace courts {

extern const AnexoSiai Anexo03;
extern const AnexoSiai Anexo15;
extern const AnexoSiai Anexo21;

// rcl3: "A03BBAAS.TXT", twelve monthly lines per revenue row (the months
// after the bimester's last from the former exercises' history, the others
// from the receipts of the exercise); leaves RclDozeMeses for annex 15.
void rcl3Click(ContextoSiai &ctx, platform::Database &db);
// A15DP: "A15AAS.TXT", the personnel spending by expense group up to the
// bimester's last day with the history of the months after it, and the net
// current revenue annex 3 left.
void A15DPClick(ContextoSiai &ctx, platform::Database &db);
// CNV21: "A21BBAA.TXT", the agreements of the managing unit dated in the
// bimester, an agreement line and an account line each; no agreement
// writes no file and removes an earlier one.
void CNV21Click(ContextoSiai &ctx, platform::Database &db);

}

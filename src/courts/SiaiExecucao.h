#pragma once
// Annexes 1, 2, 4, 5 and 7 of the SIAI: the budget execution of expense and
// revenue, the expense by function, the pension-regime receipts, the nominal
// result and the remains to pay by organ.
#include "courts/SiaiAnexos.h"

namespace courts {

extern const AnexoSiai Anexo01Despesa;
extern const AnexoSiai Anexo01Receita;
extern const AnexoSiai Anexo02DespesaFuncao;
extern const AnexoSiai Anexo04;
extern const AnexoSiai Anexo05;
extern const AnexoSiai Anexo07;

// Anexo1: "ANEXO01DESPESA.TXT", the programmes, the projects and activities
// (twice: names, then numbers) and the appropriations with their seven
// execution amounts.
void Anexo1Click(ContextoSiai &ctx, platform::Database &db);
// anexo2: "ANEXO01RECEITA.TXT", the fund sources and the forecast by SIAI
// class (a nature alone where it has none) with its receipts.
void anexo2Click(ContextoSiai &ctx, platform::Database &db);
// despfunc: "ANEXO02DESPESAFUNCAO.TXT", the appropriations by function and
// subfunction with the same seven amounts.
void despfuncClick(ContextoSiai &ctx, platform::Database &db);
// DRPrev: "ANEXO04.TXT", every receipt of the bimester, numbered lines.
void DRPrevClick(ContextoSiai &ctx, platform::Database &db);
// RP7: "ANEXO07.TXT", registered, annulled, paid and balance of the remains
// to pay of each organ, processed and not processed; no date is used.
void RP7Click(ContextoSiai &ctx, platform::Database &db);
// RN5: "ANEXO05.TXT", the nominal result: row 1 from the debt accounts and
// their entries and liquidations, rows 2 to 22 zeros.
void RN5Click(ContextoSiai &ctx, platform::Database &db);

}

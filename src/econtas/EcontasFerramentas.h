#pragma once
// Tools of the e-Contas window that no control shows and no run calls: the
// renumbering of the resource sources' links ("Fontes"), the references of the
// expense accounts ("EVENTO"), the summary of the staged entries ("Resumo") and
// the reconciliation of bank balances ("Button9", ConciliacaoEcontas.h). They
// run as routines by those names.
#include "platform/Report.h"

struct ContextoEcontas;

namespace platform {
class Database;
}

// "Fontes": after a confirmation, FONVINCULACAO 1 for the sources whose code
// has "1" second and 2 for the others, FONESPECIFICACAO a two-digit running
// number within each group, in code order; then "Fontes Ajustadas".
void AjustaFontesEcontas(ContextoEcontas &ctx, platform::Database &db);
// "EVENTO": one ECONTAS_REFERENCIAL row per analytic row of AUX_DESPESAS_ECONTAS,
// codes counting up from 2268.
void GeraReferencialEcontas(ContextoEcontas &ctx, platform::Database &db);

// "Resumo": the debit totals of the staged entries by their label, under the
// entity's name, exercise and logo; MostraResumoEcontas previews it.
platform::report::Report RelatorioResumoEcontas(ContextoEcontas &ctx, platform::Database &db);
void MostraResumoEcontas(ContextoEcontas &ctx, platform::Database &db);

// Registers the module's own routines.
void RegistraFerramentasEcontas();

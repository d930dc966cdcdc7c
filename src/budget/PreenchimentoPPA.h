#pragma once
// The two fills of the multi-year plan's actions from the SIM budget history
// (SIM_PA203 actions, SIM_EP2004 expense lines, SIM_UO104 budget units). Each
// runs in one transaction.
namespace platform {
class Database;
}

namespace budget {

// Every SIM_PA203 row's expense lines become initiatives of the action whose
// ACAOCOD is PA_CODIGO_PA followed by PA_NUMERO_PA (INIELEMENTO, INIVALOR),
// INIID going on after the table's highest. A row without such an action adds
// nothing, and an action that has initiatives already gets none (a rerun adds
// no duplicate). Returns the initiatives inserted.
int PreencheIniciativas(platform::Database &db);

// The actions named by the SIM_PA203 rows get the name of the row's budget
// unit (ACASECRETARIA) and its organ and unit codes (ACACODSEC); empty texts
// when the unit is not in SIM_UO104. Returns the rows updated.
int PreencheSecretarias(platform::Database &db);

}

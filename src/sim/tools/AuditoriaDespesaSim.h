#pragma once
// Two audit commands of the SIM window before 2023 over the expense history:
// "AC 2015" (reached by "Importar API") adds the budget expense balance rows
// (SIM_BD302) of July to November from the commitments, liquidations and
// payment notes stored under competence 122021; "LiqDif", which nothing
// reaches, lists June 2022's liquidations of the SIM history beside the
// accounting's into LIQSIMVARNEO.
struct SimContexto;
class RegistroEscritoresSim;
namespace platform {
class Database;
}

// "AC 2015": for each month 07..11 of the competence's year, a row per
// expense element of SIM_EP2004 (for a prefeitura, units sent apart left out)
// whose liquidations or payments of that month are above 0. All rows go in one
// transaction; a row whose key, month and competence already stand in
// SIM_BD302 is passed over, so a second run adds nothing. Ends with "ok".
void BalanceteDespesaAuditoriaSim(SimContexto &ctx, platform::Database &db);

// "LiqDif": LIQSIMVARNEO emptied and filled with the total row ("total",
// "T6"), a row per commitment of the SIM liquidations ("SV") and one per
// commitment of the accounting's ("VS"), each with both sums of June 2022
// and their difference (accounting less SIM). Ends with "ok".
void DiferencaLiquidacoesSim(platform::Database &db);

// "ac2015" of the window before 2023 ("LiqDif" stays unregistered: no control reaches it).
void RegistraAuditoriaDespesa(RegistroEscritoresSim &registro);

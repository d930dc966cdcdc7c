#pragma once
// The reconciliation of bank balances of the e-Contas window ("Button9"):
// which no control shows and no run calls. For each current account of the
// period's staged entries on bank accounts it compares the registry's side
// (opening balances and bank movements of the period) with the entries' side,
// keeps both in SALDOFIN and books each difference as an adjusting entry on
// the entry-row frame.
struct ContextoEcontas;
struct DescricaoConstrutorEcontas;

namespace platform {
class Database;
}

inline constexpr const char *OperacaoSaldoFinEcontas = "REG00-VARNEO";

void ConciliaSaldosBancariosEcontas(ContextoEcontas &ctx, platform::Database &db);

// The adjusting entries of the SALDOFIN rows with a difference.
const DescricaoConstrutorEcontas &AjusteSaldoBancarioEcontas();

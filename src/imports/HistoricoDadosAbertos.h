#pragma once
// The history steps of the open-data run: the court's units, receipts and
// their annulments rebuild the exercise's revenue history; its commitments,
// their annulments, liquidations and reversals the expense history
// (HISTORICO_RECEITA, HISTORICO_DESPESA and their _EXERCICIOS tables).
//
// The court's rows go to the connection's own work tables (REO_*, global
// temporary tables emptied first); the figures are a few grouped sums over
// them. Everything runs in the caller's transaction: a failed request or
// conversion keeps the exercise's earlier history.
#include "OrcamentoDadosAbertos.h"

namespace platform {
class ClienteWeb;
class Database;
}

void ImportaHistoricoTribunal(ContextoRreoTribunal &ctx, platform::Database &db, platform::ClienteWeb &cliente);

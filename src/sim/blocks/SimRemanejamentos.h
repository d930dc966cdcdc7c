#pragma once
// Reallocation records of the additional-credit block (.CRD): kind 703 RT (the
// reallocation, transposition or transfer with its law) and kind 704 DT (its
// destination), written by the hidden buttons B703 and B704 of both SIM windows.
#include "platform/Currency.h"
#include "sim/core/EscritorRegistroSim.h"

#include <QString>

class RegistroEscritoresSim;

// The amount element of both kinds: "0.00" when not above 0, else the whole
// cents zero-filled to three digits with a point before the last two.
QString ValorRemanejamentoSim(const Currency &valor);

const DescricaoRegistroSim &RegistroRemanejamentoRT703();
const DescricaoRegistroSim &RegistroDestinoRemanejamentoDT704();

void B703Click(SimContexto &ctx, platform::Database &db);
void B704Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresRemanejamento(RegistroEscritoresSim &registro);

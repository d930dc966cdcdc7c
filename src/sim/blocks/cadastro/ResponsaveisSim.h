#pragma once
// The senders of the delivery (RC 999, control block .CTR): one line per row
// of ASSINATURASIM, one column table for both SIM windows.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoResponsaveisRC999(const PerfilSim &perfil);

// The senders' lines rewritten from the history, held back as the writer's
// while the window counts an error.
DescricaoRegistroSim HistoricoResponsaveisRC999(const PerfilSim &perfil);

// The accountant's registration: its first 11 characters, zero-filled on the left to 11.
QString CrcSim(const QString &crc);

void B999Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresResponsaveis(RegistroEscritoresSim &registro);

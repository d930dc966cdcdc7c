#pragma once
// Tender processes (LI 501) and partnership processes (PC 531): one column
// table for the 2010 layout, the later layout and the per-governo copy, and
// one of the 2009 layout.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

DescricoesLicitacaoSim DescricaoProcessosLI501(EraLicitacaoSim era);

// The process modality of LICMODALIDADE ("N" a regular tender); a
// partnership process gets "C", "D" for "0" and "I" for "7". The 2010 layout
// reads the modality as a number (0 "D", 7 "I", 8 "R", any other "N").
QString ModalidadeProcessoSim(const QString &licModalidade, bool parceria, EraLicitacaoSim era);

void LI501Click(SimContexto &ctx, platform::Database &db);
void LI2011Click(SimContexto &ctx, platform::Database &db);
void LI501_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresProcessos(RegistroEscritoresSim &registro);

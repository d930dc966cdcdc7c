#pragma once
// Bidders of the processes (LT 505) and participants of the partnership
// processes (OC 535): one column table for the four layouts.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

DescricoesLicitacaoSim DescricaoLicitantesLT505(EraLicitacaoSim era);

// The tests a partnership participant's e-mail fails, one text each: shorter
// than 10 characters, without "@", without ".".
int FalhasEmailParticipanteSim(const QString &email);

void LT505Click(SimContexto &ctx, platform::Database &db);
void LT2011Click(SimContexto &ctx, platform::Database &db);
void LT505_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresLicitantes(RegistroEscritoresSim &registro);

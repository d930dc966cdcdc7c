#pragma once
// Partnership instruments (PS 537): one line per amendment, signed in the
// competence, of a contract of a partnership type (4, 5, 6).
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

// "TC", "TF" and "AC" for the types 4, 5 and 6; null for any other.
QVariant TipoInstrumentoParceriaSim(const QVariant &tipo);
// The text of a refused instrument: the first empty value of the row that
// explains it (in the order the record lists them), empty when none does.
QString MotivoRecusaParceriaSim(const ColunasSim &colunas);

DescricoesLicitacaoSim DescricaoParceriasPS537(EraLicitacaoSim era);

void PS2018Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresParcerias(RegistroEscritoresSim &registro);

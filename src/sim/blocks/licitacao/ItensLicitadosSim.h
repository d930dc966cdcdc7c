#pragma once
// Tendered items and their winners (TL 506): one column table for the three
// layouts; no partnership file.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

DescricoesLicitacaoSim DescricaoItensTL506(EraLicitacaoSim era);

// A decimal value with six decimals, rounded half away from zero ("3.5"
// gives "3.500000"; null gives "0.000000").
QString ValorSeisCasasSim(const QVariant &valor);
// The cleaned description; one of fewer than 10 characters gets "Item Licitado " in front.
QString DescricaoItemLicitadoSim(const QString &descricao);

void TL506Click(SimContexto &ctx, platform::Database &db);
void TL2011Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresItensLicitados(RegistroEscritoresSim &registro);

#pragma once
// Tendered items and their winners (TL 506): one column table for the three
// later layouts and one of the 2009 layout; no partnership file.
#include "sim/blocks/licitacao/LicitacaoSim.h"

#include <memory>

class RegistroEscritoresSim;

DescricoesLicitacaoSim DescricaoItensTL506(EraLicitacaoSim era);

// A decimal value with six decimals, rounded half away from zero ("3.5"
// gives "3.500000"; null gives "0.000000").
QString ValorSeisCasasSim(const QVariant &valor);
// The cleaned description; one of fewer than 10 characters gets "Item Licitado " in front.
QString DescricaoItemLicitadoSim(const QString &descricao);

// The item columns TL_DATA_ABERTURA to TL_DOC_VENCEDOR of an item joined with
// its process, catalogue entry and winner (ItensLicitadosSql); the later
// layouts number the items by *sequencia, the 2010 layout by LIICOD.
std::vector<ElementoSim> ElementosItemLicitadoSim(bool layout2010, std::shared_ptr<int> sequencia);
QString ItensLicitadosSql();
// An item sent before for the process, description and winner, in any competence or governo.
bool ItemLicitadoEnviadoSim(ExecucaoRegistroSim &e, const RegistroSim &r);

void TL506Click(SimContexto &ctx, platform::Database &db);
void TL2011Click(SimContexto &ctx, platform::Database &db);
void TL506_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresItensLicitados(RegistroEscritoresSim &registro);

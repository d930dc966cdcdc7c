#pragma once
// Tender commissions (CL 503, partnership commissions CC 533) and their
// members (MC 504, partnership members MS 534): one column table per kind for
// the 2010 layout, the later layout and the per-governo copy.
#include "sim/blocks/licitacao/LicitacaoSim.h"

class RegistroEscritoresSim;

DescricoesLicitacaoSim DescricaoComissoesCL503(EraLicitacaoSim era);
DescricoesLicitacaoSim DescricaoMembrosMC504(EraLicitacaoSim era);

// The member type of the later layouts: "1" for a CLMTIPO between "3" and "6"
// in text order ("4", "5"), else "2"; in a partnership commission "P" for "1"
// and "M" for any other.
QString TipoMembroComissaoSim(const QString &clmTipo, bool parceria);

void CL503Click(SimContexto &ctx, platform::Database &db);
void CL2011Click(SimContexto &ctx, platform::Database &db);
void MC504Click(SimContexto &ctx, platform::Database &db);
void MC2011Click(SimContexto &ctx, platform::Database &db);
// The 2009 run's steps 19 and 20.
void CL503_2009Click(SimContexto &ctx, platform::Database &db);
void MC504_2009Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresComissoes(RegistroEscritoresSim &registro);

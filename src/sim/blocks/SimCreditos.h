#pragma once
// Additional-credit records of the per-governo window (.CRD): kind 701 CA (the
// openings of the month's credits), 702 FA (appropriations annulled as their
// resource, summed per opening and budget line) and 705 MF (movements of an
// appropriation between resource sources).
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

const DescricaoRegistroSim &RegistroAberturaCreditosCA701();
const DescricaoRegistroSim &RegistroFontesAnulacaoFA702();
const DescricaoRegistroSim &RegistroMovimentacaoFontesMF705();
// The credits rewritten from the history: 701 and 702 with the source from
// the exercise 2015 (702 then ending with its reference date), 705 ending
// with the window's competence as YYYYMM.
DescricaoRegistroSim HistoricoAberturaCreditosCA701(int exercicio);
DescricaoRegistroSim HistoricoFontesAnulacaoFA702(int exercicio);
DescricaoRegistroSim HistoricoMovimentacaoFontesMF705();

void CA2015Click(SimContexto &ctx, platform::Database &db);
void FA2015Click(SimContexto &ctx, platform::Database &db);
void MF2015Click(SimContexto &ctx, platform::Database &db);

// The credit type as the file has it: "X" and "E" exchanged, others kept.
QString TipoCreditoSim(const QString &cadTipo);

void RegistraEscritoresCreditos(RegistroEscritoresSim &registro);

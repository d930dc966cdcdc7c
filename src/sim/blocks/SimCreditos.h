#pragma once
// Additional-credit records of the per-governo window (.CRD): kind 701 CA (the
// openings of the month's credits), 702 FA (appropriations annulled as their
// resource, summed per opening and budget line) and 705 MF (movements of an
// appropriation between resource sources).
// Each kind is one column table for both SIM windows: the profile's window
// and era decide the source codes, the governo and the register; the older
// window keeps the forms without sources (B701, B702, FA2011).
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

// Before the 2015 exercise (older window only) the 23-field layout without
// source, every decree, registered in block "B".
DescricaoRegistroSim DescricaoAberturaCreditosCA701(const PerfilSim &perfil);
// The 18-field layout with the sources.
DescricaoRegistroSim DescricaoFontesAnulacaoFA702(const PerfilSim &perfil);
// The older window's layouts without sources: 16 fields with the reference
// month (FA2011) and 15 with the line's own sequence (B702), both in "B", "25".
DescricaoRegistroSim DescricaoFontesAnulacao2011FA702(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoFontesAnulacaoAnteriorFA702(const PerfilSim &perfil);
// The per-governo window registers it under "603", the older one under "705".
DescricaoRegistroSim DescricaoMovimentacaoFontesMF705(const PerfilSim &perfil);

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
void B701Click(SimContexto &ctx, platform::Database &db);
void B702Click(SimContexto &ctx, platform::Database &db);
void FA2011Click(SimContexto &ctx, platform::Database &db);

// The credit type as the file has it: "X" and "E" exchanged, others kept.
QString TipoCreditoSim(const QString &cadTipo);

void RegistraEscritoresCreditos(RegistroEscritoresSim &registro);

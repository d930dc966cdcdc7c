#pragma once
// Cadastral records of the monthly SIM (.BAS files): organs (OR 103), budget
// units (UO 104), managers of the managing units (GE 101), managing units and
// their budget units (UG 108) and expense authorisers (OD 109). Each kind is
// one column table for both SIM windows; the profile's window decides the
// source, the governo and where the file goes.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoOrgaosOR103(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoUnidadesUO104(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoGestoresGE101(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoUnidadesGestorasUG108(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoOrdenadoresOD109(const PerfilSim &perfil);

// The kinds' lines rewritten from the history (the export of a competence):
// the organs and budget units with the stored municipality and the organ's
// name and address cleaned, the phones as stored; the managers and the
// authorisers as sent; the managing units without their law for the exercise
// text "2009".
DescricaoRegistroSim HistoricoOrgaosOR103(const PerfilSim &perfil);
DescricaoRegistroSim HistoricoUnidadesUO104(const PerfilSim &perfil);
DescricaoRegistroSim HistoricoGestoresGE101(const PerfilSim &perfil);
DescricaoRegistroSim HistoricoUnidadesGestorasUG108(const PerfilSim &perfil);
DescricaoRegistroSim HistoricoOrdenadoresOD109(const PerfilSim &perfil);

// The later of two dates as yyyymmdd (the other when one is null, 0 for both).
int DataMaisRecenteSim(const QDate &a, const QDate &b);

void OR103Click(SimContexto &ctx, platform::Database &db);
void UO104Click(SimContexto &ctx, platform::Database &db);
void GE101Click(SimContexto &ctx, platform::Database &db);
void UG108Click(SimContexto &ctx, platform::Database &db);
void OD109Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresCadastro(RegistroEscritoresSim &registro);

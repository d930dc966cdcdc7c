#pragma once
// The public consortium's cadastral records (.BAS): its managers (GE lines of
// type 103), the consortium itself (CS 101) and its member entities (EC 102).
// One column table each; the windows differ only in the register's governo.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoGestoresConsorcio(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoConsorcioCS101(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoConsorciadosEC102(const PerfilSim &perfil);

void geconsClick(SimContexto &ctx, platform::Database &db);
void cs101Click(SimContexto &ctx, platform::Database &db);
void ec1021Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresConsorcio(RegistroEscritoresSim &registro);

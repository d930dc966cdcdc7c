#pragma once
// Budget records of the per-governo window (.ORC): what the budget gained in
// the competence's month. Kind 202 DE (allocations by economic category of the
// month's special and extraordinary credits), 205 PG (programmes), 203 PA
// (projects and activities opened in the month), 201 RE (revenue items by
// source with a zero forecast) and 204 EP (expense elements per project and
// source). None filters by governo; only the register row carries it.
// Each kind is one column table for both SIM windows: the profile's window
// and era decide the layout, the source codes, the file's destination and
// the rules of the older window's forms (no governo on the register row).
#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/core/EscritorRegistroSim.h"

class RegistroEscritoresSim;

DescricaoRegistroSim DescricaoDespesaCategoriaDE202(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoProgramasPG205(const PerfilSim &perfil);
DescricaoRegistroSim DescricaoProjetosAtividadesPA203(const PerfilSim &perfil);
// Before the 2015 exercise (older window only) the eight-field layout without
// source; from 2015 the ten-field one.
DescricaoRegistroSim DescricaoReceitaRE201(const PerfilSim &perfil);
// Before the 2015 exercise (older window only) the thirteen-field layout
// without source; from 2015 the fifteen-field one.
DescricaoRegistroSim DescricaoElementosEP204(const PerfilSim &perfil);

// The per-governo window's tables.

const DescricaoRegistroSim &RegistroDespesaCategoriaDE202();
const DescricaoRegistroSim &RegistroProgramasPG205();
const DescricaoRegistroSim &RegistroProjetosAtividadesPA203();
const DescricaoRegistroSim &RegistroReceitaRE201();
const DescricaoRegistroSim &RegistroElementosEP204();

// The kinds' lines rewritten from the history (the export of a competence),
// in cents split where the history's lines have it: 201 before the
// competence year 2015 with the literal code and the rubric alone, from it
// with the stored code and the rubric followed by "000"; 202 with the
// competence year + "00" and its fixed amount floored at 0.00; 205 and 203
// with the stored municipality; 204 before the exercise 2015 with the stored
// municipality and the value in cents split, from it with the window's
// municipality, the source and the amount.
DescricaoRegistroSim HistoricoReceitaRE201(const QString &anoCompetencia);
DescricaoRegistroSim HistoricoDespesaCategoriaDE202();
DescricaoRegistroSim HistoricoProgramasPG205();
DescricaoRegistroSim HistoricoProjetosAtividadesPA203();
DescricaoRegistroSim HistoricoElementosEP204(int exercicio);

void DE202Click(SimContexto &ctx, platform::Database &db);
// Stops silently (the run that called it too) at a new programme while
// GeracaoIniciada is 0.
void PG205Click(SimContexto &ctx, platform::Database &db);
void PA203Click(SimContexto &ctx, platform::Database &db);
void RE2015Click(SimContexto &ctx, platform::Database &db);
void EP2015Click(SimContexto &ctx, platform::Database &db);
// The older window's forms before the 2015 exercise.
void RE201Click(SimContexto &ctx, platform::Database &db);
void EP204Click(SimContexto &ctx, platform::Database &db);

// The <prefixo>_GRUPO_FONTE and <prefixo>_ESPECIFICA_FONTE elements of the
// resource source in campoCodigo. The per-governo window sends the code
// CodigoFonteSim gives; the older window, before the 2019 exercise,
// FONVINCULACAO and FONESPECIFICACAO of the source's registry row (fields the
// source selects, empty without a row) and from 2019 the code's first
// character and the nine after it.
std::vector<ElementoSim> ElementosFonteSim(const PerfilSim &perfil, const QString &prefixo, const QString &campoCodigo);

// The budget type of a project's function: "S" for 08, 09 and 10, else "F".
QString TipoOrcamentoSim(const QString &funcao);

void RegistraEscritoresOrcamento(RegistroEscritoresSim &registro);

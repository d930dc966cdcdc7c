#pragma once
// The conditions a kind's source is narrowed by: the units the window sends
// and the competence's year up to its month.
#include "platform/Database.h"
#include "sim/core/SimContexto.h"

#include <QString>

// The documents of the units the window sends: joined into the source and its
// count. Per governo: the units of GovernoAtual; the older window: units whose
// UNDSIMINDIVIDUAL is not 2 (null counts as not 2).
struct FiltroUnidadeSim {
    QString orgao;     // the source's organ expression ("E.EMPORGAO")
    QString unidade;   // the source's unit expression ("E.EMPUNIDADE")
    // The older window's per-row form: the unit looked up before the insert;
    // a unit missing from the registry is sent too. The per-governo window
    // always joins.
    bool porLinha = false;
    // The commitments' documents: the older window leaves those units out
    // for the prefeitura only (DespesaSemUnidadesSimIndividualSim).
    bool soPrefeitura = false;
};
// Whether the commitments, their documents and the expense balance leave out
// the units that send their own SIM: per governo (the governo's units only)
// and for the older window's prefeitura; a câmara, consortium or other entity
// of the older window sends every unit.
bool DespesaSemUnidadesSimIndividualSim(const SimContexto &ctx);
// CondicaoUnidadeSim where DespesaSemUnidadesSimIndividualSim holds, else
// every unit.
QString CondicaoUnidadeDespesaSim(const SimContexto &ctx, const QString &alias);
// The join of UNIDADEORCAMENTARIA (alias UFS) and its condition parameter :PGOVUFS.
QString JuncaoUnidadeSim(const SimContexto &ctx, const FiltroUnidadeSim &filtro);
// The window's condition on the units of UNIDADEORCAMENTARIA under the given
// alias (or table name); per governo it reads the parameter :PGOVUFS, which a
// writer's source gets bound by the frame.
QString CondicaoUnidadeSim(const SimContexto &ctx, const QString &alias);
// The rows of a competence column (MMYYYY) of the competence's year up to its
// month; binds :ANOATE and :MESATE (CompetenciaAteParametrosSim).
QString CompetenciaAteSim(const QString &coluna);

platform::Params CompetenciaAteParametrosSim(const SimContexto &ctx);

#pragma once
// The patrimony block (.PAT): BP 980 (layouts before and from 2015), RB 982,
// BO 981 and BN 983 written from the rows staged elsewhere (the patrimony
// import or the suite); the writers stage nothing.
#include "sim/core/EscritorRegistroSim.h"

#include <QStringList>

namespace platform {
class Database;
}
class RegistroEscritoresSim;

// The layout of the BP line: 16 fields before 2015, 27 from 2015.
enum class LayoutBensSim { Ate2014, Desde2015 };

DescricaoRegistroSim DescricaoBensBP980(LayoutBensSim layout);
DescricaoRegistroSim DescricaoReavaliacaoRB982();
DescricaoRegistroSim DescricaoBensUnidadeBO981();
DescricaoRegistroSim DescricaoBensEmpenhoBN983();

// The block's writers in the older window's run, by the competence's year;
// none when the database has no PAT_BENSMOVEIS.
QStringList BotoesPatrimonioSim(const QString &anoCompetencia, bool patrimonio);

void B980Click(SimContexto &ctx, platform::Database &db);
void BP2015Click(SimContexto &ctx, platform::Database &db);
void RB2015Click(SimContexto &ctx, platform::Database &db);
void B981Click(SimContexto &ctx, platform::Database &db);
void B983Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresPatrimonio(RegistroEscritoresSim &registro);

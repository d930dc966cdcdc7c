/*
 * Builds the SQL texts that narrow a source by unit and by competence. No query runs here: the
 * caller binds the parameters that the texts name.
 */
#include "CondicoesOrigemSim.h"

QString CompetenciaAteSim(const QString &coluna)
{
    // Both parts are compared as text, which orders months rightly because they have two digits:
    // for 03 and 2024, 012024 passes and 042024 does not.
    return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 4) = :ANOATE AND SUBSTRING(%1 FROM 1 FOR 2) <= :MESATE").arg(coluna);
}

platform::Params CompetenciaAteParametrosSim(const SimContexto &ctx)
{
    return {{QStringLiteral("ANOATE"), ctx.anoCompetencia()}, {QStringLiteral("MESATE"), ctx.mesCompetencia()}};
}

QString CondicaoUnidadeSim(const SimContexto &ctx, const QString &alias)
{
    if (ctx.PorGoverno)
        return QStringLiteral("%1.UNDSIMINDIVIDUAL = :PGOVUFS").arg(alias);
    // NULL <> 2 is unknown in SQL, so without the second test units with a null would drop out.
    return QStringLiteral("(%1.UNDSIMINDIVIDUAL <> 2 OR %1.UNDSIMINDIVIDUAL IS NULL)").arg(alias);
}

bool DespesaSemUnidadesSimIndividualSim(const SimContexto &ctx)
{
    return ctx.PorGoverno || ctx.TipoEntidadeSim == 1;
}

QString CondicaoUnidadeDespesaSim(const SimContexto &ctx, const QString &alias)
{
    return DespesaSemUnidadesSimIndividualSim(ctx) ? CondicaoUnidadeSim(ctx, alias) : QStringLiteral("1 = 1");
}

QString JuncaoUnidadeSim(const SimContexto &ctx, const FiltroUnidadeSim &filtro)
{
    return QStringLiteral(" JOIN UNIDADEORCAMENTARIA UFS ON UFS.UNDCODORGAO = %1 AND UFS.UNDCODIGO = %2 AND ")
               .arg(filtro.orgao, filtro.unidade)
        + CondicaoUnidadeSim(ctx, QStringLiteral("UFS"));
}

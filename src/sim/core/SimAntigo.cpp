#include "SimAntigo.h"

#include "platform/Database.h"

CargaContextoSim CarregaContextoAntigo(SimContexto &ctx, platform::Database &db)
{
    return CarregaContextoSim(ctx, db, std::nullopt);
}

QString PalavraTipoEntidadeSim(int tipoEntidade)
{
    return tipoEntidade == 1 ? QStringLiteral("pre") : tipoEntidade == 2 ? QStringLiteral("cam") : QStringLiteral("fun");
}

QString PastaOrcamentoAntigo(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, PalavraTipoEntidadeSim(ctx.TipoEntidadeSim),
                          QStringLiteral("00") + ctx.anoCompetencia()});
}

QString PastaContasGovernoSim(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, QStringLiteral("pre"), QString::number(ctx.Exercicio)});
}

bool BalanceteDespesaRegistradoSim(platform::Database &db, const QString &competencia)
{
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM SIM_ARQUIVOS WHERE MESANO = :MESANO AND CODARQ = '302'"),
                     {{QStringLiteral("MESANO"), competencia}});
}

bool ExisteEmpenhoSim(platform::Database &db)
{
    return db.exists(QStringLiteral("SELECT FIRST 1 1 FROM EMPENHO"));
}

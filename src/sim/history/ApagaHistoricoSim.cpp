/*
 * Empties a fixed list of tables one after another and reports progress by table name. The list's
 * order drives both the deletions and the messages, since two of its entries change what is shown.
 */
#include "ApagaHistoricoSim.h"

#include "platform/Database.h"
#include "sim/core/SimContexto.h"

const QStringList &TabelasHistoricoSim()
{
    // Built on the first call and kept, so the returned reference stays valid. SIM_RC999 and
    // SIM_OS901 are compared by name in ApagaHistoricoSim; moving them changes when messages
    // appear.
    static const QStringList tabelas = {
        QStringLiteral("SIM_DS952"),  QStringLiteral("SIM_MO902"), QStringLiteral("SIM_MF705"),
        QStringLiteral("SIM_RC999"),  QStringLiteral("SIM_AT402"), QStringLiteral("SIM_DP609"),
        QStringLiteral("SIM_EG611"),  QStringLiteral("SIM_EL610"), QStringLiteral("SIM_AE606"),
        QStringLiteral("SIM_BD302"),  QStringLiteral("SIM_DX304"), QStringLiteral("SIM_RX303"),
        QStringLiteral("SIM_BR301"),  QStringLiteral("SIM_DA805"), QStringLiteral("SIM_DT704"),
        QStringLiteral("SIM_RT703"),  QStringLiteral("SIM_FA702"), QStringLiteral("SIM_CA701"),
        QStringLiteral("SIM_XE615"),  QStringLiteral("SIM_XD614"), QStringLiteral("SIM_OR608"),
        QStringLiteral("SIM_CP605"),  QStringLiteral("SIM_PF613"), QStringLiteral("SIM_NP604"),
        QStringLiteral("SIM_IF603"),  QStringLiteral("SIM_NF602"), QStringLiteral("SIM_LQ612"),
        QStringLiteral("SIM_NE601"),  QStringLiteral("SIM_CT513"), QStringLiteral("SIM_DL507"),
        QStringLiteral("SIM_TL506"),  QStringLiteral("SIM_LT505"), QStringLiteral("SIM_PE502"),
        QStringLiteral("SIM_TX403"),  QStringLiteral("SIM_TR401"), QStringLiteral("SIM_ARQUIVOS"),
        QStringLiteral("SIM_CB106"),  QStringLiteral("SIM_CX107"), QStringLiteral("SIM_OD109"),
        QStringLiteral("SIM_GE101"),  QStringLiteral("SIM_UG108"), QStringLiteral("SIM_EP2004"),
        QStringLiteral("SIM_PA203"),  QStringLiteral("SIM_PG205"), QStringLiteral("SIM_DE202"),
        QStringLiteral("SIM_RE201"),  QStringLiteral("SIM_TF807"), QStringLiteral("SIM_OS901"),
        QStringLiteral("SIM_UO104"),  QStringLiteral("SIM_OR103"),
    };
    return tabelas;
}

void ApagaHistoricoSim(SimContexto &ctx, platform::Database &db)
{
    // Stays false for SIM_DS952, SIM_MO902 and SIM_MF705, which are emptied without a message;
    // reporting starts with SIM_RC999 itself.
    bool informa = false;
    for (const QString &tabela : TabelasHistoricoSim()) {
        // No table is looked up beforehand, unlike in ApagaCompetenciaSim, so a missing one ends
        // the run with the database's error.
        db.exec(QStringLiteral("DELETE FROM ") + tabela);
        if (tabela == QLatin1String("SIM_RC999"))
            informa = true;
        if (!informa)
            continue;
        // SIM_OS901 shows the general text, but SIM_UO104 and SIM_OR103 still follow and replace
        // it with their own.
        ctx.status(tabela == QLatin1String("SIM_OS901")
                       ? QStringLiteral("Apagado Histórico dos Arquivos para competência informada")
                       : QStringLiteral("Apagado Histórico do Arquivo ") + tabela);
        ctx.eventos();
    }
}

/*
 * Stages a few rows with and without a governo, runs ApagaHistoricoSim once and checks that the
 * tables named by TabelasHistoricoSim are empty while others keep their row. The status callback
 * collects the progress labels, whose first and last entries pin the order of the run.
 */
#include "sim/history/ApagaHistoricoSim.h"

#include "platform/Database.h"
#include "sim/core/SimContexto.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::TempDatabase;

namespace {

TEST(ApagaHistoricoSim, EmptiesEveryListedTableOfEveryGovernoAndLeavesTheOthers)
{
    TempDatabase t;
    auto &db = t.db();
    db.exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO) VALUES ('052024', 1)"));
    db.exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_COMPETENCIA, GOVERNO) VALUES ('052024', 2)"));
    db.exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_COMPETENCIA) VALUES ('002024')"));
    db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('052024', '000', 'S')"));
    db.exec(QStringLiteral("INSERT INTO SIM_EF607 (EF_COMPETENCIA) VALUES ('052024')"));
    db.exec(QStringLiteral("INSERT INTO SIM_BA308 (BA_COMPETENCIA) VALUES ('052024')"));
    db.exec(QStringLiteral("INSERT INTO SIM_DO200 (DO_EXERCICIO, DO_NUMERO_LEI) VALUES ('202400', '1')"));
    db.exec(QStringLiteral("INSERT INTO SIM_ERROS (TABELA) VALUES ('x')"));

    // No governo and no competence are set: the deletion must not depend on them.
    SimContexto ctx;
    QStringList rotulos;
    ctx.mostraStatus = [&](const QString &s) { rotulos << s; };
    ApagaHistoricoSim(ctx, db);

    // Goes through the list of the code itself, so a table added to it is checked here as well.
    for (const QString &tabela : TabelasHistoricoSim())
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(), 0) << tabela.toStdString();
    // These four hold one row each from the staging above and are outside the list.
    for (const char *tabela : {"SIM_EF607", "SIM_BA308", "SIM_DO200", "SIM_ERROS"})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt(), 1)
            << tabela;
    // Pins the length of the list, so adding or removing a table has to be a deliberate change
    // here too.
    EXPECT_EQ(TabelasHistoricoSim().size(), 50);
    ASSERT_FALSE(rotulos.isEmpty());
    EXPECT_EQ(rotulos.first(), QStringLiteral("Apagado Histórico do Arquivo SIM_RC999"));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Apagado Histórico dos Arquivos para competência informada")));
    EXPECT_FALSE(rotulos.contains(QStringLiteral("Apagado Histórico do Arquivo SIM_MF705")));
    EXPECT_EQ(rotulos.last(), QStringLiteral("Apagado Histórico do Arquivo SIM_OR103"));
}

}

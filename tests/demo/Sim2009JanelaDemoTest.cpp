// The 2009 month from the SIM window before 2023 on the demo's database of
// 2009, driven as the README tells a new user: March's "Gerar o S.I.M.",
// every answer Yes.
#include "sim/core/FSim.h"
#include "sim/core/SimMarcas.h"
#include "sim/legacy/Sim2009.h"
#include "EntregaDemoTest.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace demo_teste;

// The month runs through every writer of the 2009 layout and its checker
// without a finding, locks the competence and ends with the success message
// naming its folder; each file registered holds the lines registered, and
// none is empty.
TEST(Sim2009JanelaDemo, MarchOf2009IsDeliveredLockedFromTheOlderWindow)
{
    MarcoSimAntigoDemo mes(2009);
    platform::Database &db = mes.db();
    const SimContexto &ctx = mes.ctx();
    TSIM &w = mes.janela;
    ASSERT_EQ(ctx.Competencia, QStringLiteral("032009"));
    ASSERT_TRUE(w.Button1->isVisible());
    ASSERT_TRUE(w.Button1->isEnabled());
    w.Button1->click();

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt(), 0) << achados(db).toStdString();
    EXPECT_EQ(SimLeMarcaAntiga(db, ctx.Competencia, 2009), SimEstadoMarca::Bloqueada);
    EXPECT_EQ(mes.respostas.textos,
              (QStringList{QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 "),
                           MensagemSucessoSim2009 + ctx.PastaSaida}));
    confereArquivosRegistrados(db, ctx, 30);
}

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
// naming its folder; each file registered holds the lines registered (the
// extra-budget revenue's register counts a short account code twice), and
// none is empty.
TEST(Sim2009JanelaDemo, MarchOf2009IsDeliveredLockedFromTheOlderWindow)
{
    BancoSimAntigoDemo demo(2009);
    platform::Database &db = demo.db();
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    TSIM w(db);
    w.show();
    w.ComboBox1->setCurrentIndex(2);
    w.ComboBox1Change();
    const SimContexto &ctx = w.contexto();
    ASSERT_EQ(ctx.Competencia, QStringLiteral("032009"));
    ASSERT_TRUE(w.Button1->isVisible());
    ASSERT_TRUE(w.Button1->isEnabled());
    w.Button1->click();

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt(), 0) << achados(db).toStdString();
    EXPECT_EQ(SimLeMarcaAntiga(db, ctx.Competencia, 2009), SimEstadoMarca::Bloqueada);
    EXPECT_EQ(respostas.textos, (QStringList{QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 "),
                                             MensagemSucessoSim2009 + ctx.PastaSaida}));
    const auto arquivos = arquivosRegistrados(db, ctx.Competencia, ctx.PastaSaida);
    EXPECT_GT(arquivos.size(), 30u);
    for (const auto &[arquivo, linhas] : arquivos) {
        EXPECT_GT(linhas.first, 0) << arquivo.toStdString();
        if (arquivo.startsWith(QLatin1String("RX")))
            EXPECT_GE(linhas.first, linhas.second) << arquivo.toStdString();
        else
            EXPECT_EQ(linhas.second, linhas.first) << arquivo.toStdString();
    }
}

// The SIM window before 2023 on the demo's databases of 2019 and 2022, driven
// as the README tells a new user: March's "Gerar SIM", every answer Yes.
#include "app/AmbienteDemo.h"
#include "app/FPrincipal.h"
#include "app/MenuPrincipal.h"
#include "app/uConfiguraBanco.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "sim/core/FSim.h"
#include "sim/core/ModuloSim.h"
#include "sim/core/SimMarcas.h"
#include "EntregaDemoTest.h"
#include "GerenciadorJanelasTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace demo_teste;

namespace {

class SimAntigoDemo : public testing::TestWithParam<int> {};

}

// The month runs through every writer of its era and the checker without an
// error, locks the competence and packs its files; each file registered holds
// the lines registered, and none is empty. The only findings are the warnings
// of the works sent again by their commitment and measurement of the month,
// which the layout's three passes over the works give.
TEST_P(SimAntigoDemo, MarchIsDeliveredLockedAndPackedFromTheOlderWindow)
{
    const int ano = GetParam();
    MarcoSimAntigoDemo mes(ano);
    platform::Database &db = mes.db();
    const SimContexto &ctx = mes.ctx();
    TSIM &w = mes.janela;
    ASSERT_EQ(ctx.Competencia, QStringLiteral("03%1").arg(ano));
    ASSERT_TRUE(w.Gera2010->isVisible());
    ASSERT_TRUE(w.Gera2010->isEnabled());
    w.Gera2010->click();

    const QString obra = QStringLiteral("Aviso | 901-Obras |  | Registro já Existe no Banco | 0001 | 0001");
    EXPECT_EQ(achados(db), (QStringList{obra, obra}.join(u'\n')));
    // The window counts the findings its report lists.
    EXPECT_EQ(w.Edit4->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Edit7->text(), QStringLiteral("2"));
    EXPECT_EQ(SimLeMarcaAntiga(db, ctx.Competencia, ano), SimEstadoMarca::Bloqueada);
    verificaArquivo(arquivoEntrega(ctx));
    // What the user reads and answers, as the README lists it.
    const QString marco = QStringLiteral("Março de %1").arg(ano);
    const QStringList textos{
        QStringLiteral("Unidade Gestora Inválida! Código não poderá ser igual a 99 "),
        QStringLiteral("Confirma Valores para esta competência?"),
        QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta %1 Mas foram gerados avisos. Deseja "
                       "visualizar relatório? ")
            .arg(ctx.PastaSaida),
        QStringLiteral("O SIM foi Gerado com Sucesso. Deseja Gerar Arquivos e Ofício e Bloquear novos Lançamentos "
                       "para esta Competência ?"),
        QStringLiteral("Com esta operação o usuário Bloqueará o sistema para novos lançamentos até o mês %1 e o "
                       "Desbloqueio só será possível através de uma senha de liberação fornecida pela Quarvo. "
                       "Confirma Bloqueio de Lançamentos de Dados até o mês %1 ?")
            .arg(marco),
        // 2022's federal withholdings add a file of their own.
        QStringLiteral("Backup foi realizado com sucesso!\n%1 arquivo(s) compactado(s) em ").arg(ano == 2022 ? 50 : 49)
            + arquivoEntrega(ctx)};
    EXPECT_EQ(mes.respostas.textos, textos);
    confereArquivosRegistrados(db, ctx, 40);
    EXPECT_TRUE(w.BtnSair->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Exercicios, SimAntigoDemo, testing::Values(2019, 2022),
                         [](const testing::TestParamInfo<int> &i) { return std::to_string(i.param); });

// Under a window manager, "S.I.M." of the menu on the demo's database of 2019
// opens the window before 2023, active and in front of the maximised main
// window.
TEST(JanelaSimAntigoDemo, UnderAWindowManagerTheMenuOpensTheOlderWindowOnTheDatabaseOf2019)
{
    using namespace testing_support;
    if (!gerenciadorAtivo())
        GTEST_SKIP() << "no X display with a window manager";
    BancoSimAntigoDemo demo(2019);
    ScriptedPrompt prompt;
    RegistraModuloSim();
    TPrincipal principal({QStringLiteral("-dev")});
    principal.showMaximized();
    ASSERT_TRUE(aguarda([&] { return gerenciada(principal); }));
    ASSERT_TRUE(aguarda([&] { return QApplication::activeWindow() == &principal; }));
    ASSERT_TRUE(principal.executaComando(QStringLiteral("SIM1")));
    EXPECT_EQ(MenuPrincipal::de(principal)->janela(ClasseSimPorGoverno), nullptr);
    QWidget *sim = MenuPrincipal::de(principal)->janela(ClasseSimAntigo);
    ASSERT_NE(sim, nullptr);
    ativaPeloGerenciador(*sim);
    ASSERT_TRUE(aguarda([&] { return gerenciada(*sim) && QApplication::activeWindow() == sim; }));
    EXPECT_TRUE(acimaDe(*sim, principal));
    sim->close();
    ASSERT_TRUE(aguarda([&] { return !gerenciada(*sim); }));
}

// The login's connections dialog lists the older database the demo's own step
// made in the demo's data folder; picked and confirmed, it points the
// settings at it, and "S.I.M." then follows its exercise to the window before
// 2023.
TEST(JanelaSimAntigoDemo, TheConnectionsDialogPointsTheSettingsAtTheDatabaseOf2019)
{
    testing_support::TempRoot raiz;
    testing_support::ScriptedPrompt prompt;
    PreparaBancoAnteriorDemo(ArquivoSimAntigoDemo(2019),
                             [](platform::Database &db) { PreencheSimAntigoDemo(db, 2019); });
    TfrmConfiguraBanco janela;
    janela.ModoConfiguracao = 0;
    QTreeWidgetItem *item = nullptr;
    for (int i = 0; i < janela.lvBancos->topLevelItemCount(); ++i)
        if (janela.lvBancos->topLevelItem(i)->text(0).endsWith(QLatin1String("/VARNEO2019.FDB")))
            item = janela.lvBancos->topLevelItem(i);
    ASSERT_NE(item, nullptr);
    janela.lvBancosClick(item);
    ASSERT_TRUE(janela.btnOK->isEnabled());
    janela.btnOK->click();
    EXPECT_EQ(prompt.texts(), QStringList{});

    const platform::IniFile ini(platform::settingsFilePath());
    EXPECT_EQ(ini.value(QStringLiteral("varneoCon"), QStringLiteral("Database")), item->text(0));
    platform::Database db(QStringLiteral("demo-2019"));
    db.configure(platform::ConnectionSettings::fromIni(ini));
    EXPECT_EQ(ClasseJanelaSim(ExercicioDaEntidade(db)), ClasseSimAntigo);
    db.close();
}

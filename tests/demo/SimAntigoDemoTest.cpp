// The SIM window before 2023 on the demo's databases of 2019 and 2022, driven
// as the README tells a new user: March's "Gerar SIM", every answer Yes.
#include "sim/core/FSim.h"
#include "sim/core/SimMarcas.h"
#include "EntregaDemoTest.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace demo_teste;

namespace {

class SimAntigoDemo : public testing::TestWithParam<int> {};

}

// The month runs through every writer of its era and the checker without an
// error, locks the competence and packs its files; each file registered holds
// the lines registered (the extra-budget revenue's register counts an account
// code under nine characters twice), and none is empty. The only findings are
// the warnings of the works sent again by their commitment and measurement of
// the month, which the layout's three passes over the works give.
TEST_P(SimAntigoDemo, MarchIsDeliveredLockedAndPackedFromTheOlderWindow)
{
    const int ano = GetParam();
    BancoSimAntigoDemo demo(ano);
    platform::Database &db = demo.db();
    SemJanelasExternas semJanelas;
    RespondeSim respostas;
    TSIM w(db);
    w.show();
    w.ComboBox1->setCurrentIndex(2);
    w.ComboBox1Change();
    const SimContexto &ctx = w.contexto();
    ASSERT_EQ(ctx.Competencia, QStringLiteral("03%1").arg(ano));
    ASSERT_TRUE(w.Gera2010->isVisible());
    ASSERT_TRUE(w.Gera2010->isEnabled());
    w.Gera2010->click();

    const QString obra = QStringLiteral("Aviso | 901-Obras |  | Registro já Existe no Banco | 0001 | 0001");
    EXPECT_EQ(achados(db), (QStringList{obra, obra}.join(u'\n')));
    EXPECT_EQ(SimLeMarcaAntiga(db, ctx.Competencia, ano), SimEstadoMarca::Bloqueada)
        << respostas.textos.join(u'\n').toStdString();
    verificaArquivo(arquivoEntrega(ctx));
    const auto arquivos = arquivosRegistrados(db, ctx.Competencia, ctx.PastaSaida);
    EXPECT_GT(arquivos.size(), 40u);
    for (const auto &[arquivo, linhas] : arquivos) {
        EXPECT_GT(linhas.first, 0) << arquivo.toStdString();
        if (arquivo.startsWith(QLatin1String("RX")))
            EXPECT_GE(linhas.first, linhas.second) << arquivo.toStdString();
        else
            EXPECT_EQ(linhas.second, linhas.first) << arquivo.toStdString();
    }
    EXPECT_TRUE(w.BtnSair->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Exercicios, SimAntigoDemo, testing::Values(2019, 2022),
                         [](const testing::TestParamInfo<int> &i) { return std::to_string(i.param); });

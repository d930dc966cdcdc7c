// The e-Contas window over its run state: a run through "Gerar" and the end
// that restores "Fechar" and stops the clock.
#include "AmbienteEcontas.h"

#include "econtas/Fecontas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST(Fecontas, GerarPelaJanela)
{
    AmbienteEcontas amb(2021);
    amb.unidade(7, QStringLiteral("Prefeitura"));
    Tecontas janela(amb.db(), QString());
    janela.contexto().mostraRelatorioErros = [&] { ++amb.relatorios; };
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Econtas - TCM Pará"));
    // A child widget is not visible before its window is shown.
    janela.show();
    EXPECT_FALSE(janela.ComboBox1->isVisible());
    EXPECT_TRUE(janela.ComboBox2->isVisible());
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("BELÉM"));
    EXPECT_EQ(janela.MaskEdit1->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(janela.size(), QSize(605, 426));

    QString duranteARodada;
    bool cronometro = false;
    amb.registra(QStringLiteral("Gera 2018"), [&](ContextoEcontas &ctx) {
        duranteARodada = janela.Button2->text();
        cronometro = janela.Timer1.isActive();
        ctx.cancelado = true;   // "Cancelar" pressed during the run
    });
    janela.ComboBox2->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, so the test does. Index 4 is May, hence 31/05/2021.
    emit janela.ComboBox2->activated(4);
    EXPECT_EQ(janela.MaskEdit3->text(), QStringLiteral("31/05/2021"));
    janela.Edit5->setText(QStringLiteral("7"));
    // setText does not emit textEdited either.
    emit janela.Edit5->textEdited(QStringLiteral("7"));
    EXPECT_EQ(janela.Edit6->text(), QStringLiteral("Prefeitura"));
    // Returns after the run has ended.
    janela.Button3Click();
    EXPECT_EQ(duranteARodada, QStringLiteral("Cancelar"));
    EXPECT_TRUE(cronometro);
    EXPECT_EQ(janela.Button2->text(), QStringLiteral("Fechar"));
    EXPECT_FALSE(janela.Timer1.isActive());
    EXPECT_TRUE(janela.Label13->isVisible());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("Gera 2018:7")});
}

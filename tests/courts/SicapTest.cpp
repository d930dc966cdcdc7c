/*
 * Drives the SICAP window through its own widgets and handlers and checks what reaches the
 * context, the labels and the output folder. The fixture inserts an entity and managing unit 7
 * before it builds the window, under a temporary root. Selections flow from the controls into
 * contexto(), and Button1 or a handler such as EmpenhoClick() starts writers that report back
 * through Label3 and Label4. The tests call ComboBox1Exit() themselves, because the period is set
 * on leaving the list.
 */
#include "courts/Sicap.h"
#include "platform/Paths.h"

#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

using courts::TFSicap;
using testing_support::ScriptedPrompt;

namespace {

class SicapJanelaTeste : public ::testing::Test {
protected:
    SicapJanelaTeste()
    {
        banco.db().exec("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO) VALUES (1, 'Municipio', 1)");
        banco.db().exec("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (7, 'Prefeitura')");
        janela = std::make_unique<TFSicap>(banco.db());
    }
    // The drive root the window's folder "\\quarvo" maps under.
    testing_support::TempRoot raiz;
    // Members are destroyed in reverse order, so the window goes before the database it was given,
    // and the database before the root.
    testing_support::TempDatabase banco;
    std::unique_ptr<TFSicap> janela;
};

TEST_F(SicapJanelaTeste, ValoresIniciais)
{
    // The unique_ptr owns the window; were the window to delete itself on close(), the pointer
    // would free it a second time.
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->show();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("SICAP - SISTEMA INTEGRADO DE CONTROLE E AUDITORIA PÚBLICA"));
    EXPECT_EQ(janela->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(janela->ComboBox1->placeholderText(), QStringLiteral("Selecione o envio"));
    EXPECT_EQ(janela->ComboBox1->count(), 7);
    EXPECT_EQ(janela->SpinEdit1->value(), 2014);
    EXPECT_TRUE(janela->CheckBox1->isChecked());
    EXPECT_EQ(janela->Edit2->text(), platform::varneoRoot() + QStringLiteral("/quarvo"));
    EXPECT_EQ(janela->Label4->text(), QStringLiteral("Periodicidade:"));
    EXPECT_EQ(janela->JvDateEdit1->date(), QDate::currentDate());
    EXPECT_EQ(janela->contexto().CodigoUnidadeGestora, 0);
    janela->close();
}

TEST_F(SicapJanelaTeste, CodigoDaUnidadeSegueCadaMudancaEONomeSoQuandoExiste)
{
    // Code 99 has no UNIDADEGESTORA row, so the code changes while the old name stays; clearing
    // the field gives 0 and also leaves the name. setText() emits textChanged, so the handler runs
    // without simulated typing.
    janela->Edit6->setText(QStringLiteral("Anterior"));
    janela->Edit5->setText(QStringLiteral("99"));
    EXPECT_EQ(janela->contexto().CodigoUnidadeGestora, 99);
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("Anterior"));
    janela->Edit5->setText(QStringLiteral("7"));
    EXPECT_EQ(janela->contexto().CodigoUnidadeGestora, 7);
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("Prefeitura"));
    janela->Edit5->clear();
    EXPECT_EQ(janela->contexto().CodigoUnidadeGestora, 0);
    EXPECT_EQ(janela->Edit6->text(), QStringLiteral("Prefeitura"));
}

TEST_F(SicapJanelaTeste, RemessaIndividualHabilitaOsControlesDaUnidade)
{
    janela->Edit5->setText(QStringLiteral("7"));
    // The box starts checked, so the first click turns it off; disabling the controls does not
    // reset the code already typed.
    janela->CheckBox1->click();
    EXPECT_FALSE(janela->Edit5->isEnabled());
    EXPECT_FALSE(janela->Label7->isEnabled());
    EXPECT_FALSE(janela->SpeedButton2->isEnabled());
    EXPECT_EQ(janela->contexto().CodigoUnidadeGestora, 7);
    janela->CheckBox1->click();
    EXPECT_TRUE(janela->Edit5->isEnabled());
}

TEST_F(SicapJanelaTeste, GerarSemEnvioEscolhidoNadaExecuta)
{
    ScriptedPrompt prompt;
    janela->Button1->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Selecione o envio")});
    EXPECT_EQ(janela->Label3->text(), QString());
    // ENTIDADE holds type 1, yet the context still has 0: the refusal comes before the entity type
    // is taken over.
    EXPECT_EQ(janela->contexto().TipoEntidade, 0);
}

TEST_F(SicapJanelaTeste, SairDaListaDefineOPeriodoEGerarExecutaOEnvio)
{
    janela->SpinEdit1->setValue(2016);
    janela->ComboBox1->setCurrentIndex(2);
    janela->ComboBox1Exit();
    EXPECT_EQ(janela->contexto().NumeroBimestre, QStringLiteral("2"));
    // Bimester n starts in month 2n - 1: for n = 2 that is March, and the end is the last day of
    // April.
    EXPECT_EQ(janela->contexto().DataInicialBimestre, QDate(2016, 3, 1));
    EXPECT_EQ(janela->contexto().DataFinalBimestre, QDate(2016, 4, 30));

    // The bimester send runs its 21 writers into the window's folder.
    ASSERT_TRUE(QDir().mkpath(raiz.path() + QStringLiteral("/quarvo")));
    banco.db().exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (1, 'Loja', 1, '11222333000181')");
    janela->Edit5->setText(QStringLiteral("7"));
    ScriptedPrompt prompt;
    janela->Button1->click();
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("Loja"));   // the creditor written last
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos gerados na pasta ") + platform::varneoRoot() + QStringLiteral("/quarvo")});
    EXPECT_EQ(janela->Label3->text(), QStringLiteral("ContaDisponibilidade"));   // the last writer
    EXPECT_EQ(janela->Label4->text(), QStringLiteral("1/57"));
    EXPECT_EQ(janela->contexto().TipoEntidade, 1);
    EXPECT_EQ(janela->contexto().Exercicio, QStringLiteral("2016"));
    EXPECT_TRUE(janela->Button1->isEnabled());
    EXPECT_TRUE(janela->BitBtn1->isEnabled());
    EXPECT_FALSE(janela->emExecucao());
}

TEST_F(SicapJanelaTeste, UmEscritorDaJanelaUsaOsControles)
{
    QTemporaryDir pasta;
    janela->Edit2->setText(pasta.path());
    janela->SpinEdit1->setValue(2014);
    janela->ComboBox1->setCurrentIndex(2);
    janela->ComboBox1Exit();
    janela->EmpenhoClick();
    // No commitments are in the database, so the root is empty; the file still appears, in the
    // folder typed in Edit2 and not the default one.
    EXPECT_EQ(testing_support::readAll(pasta.path() + QStringLiteral("/Empenho.xml")), QByteArrayLiteral("<Empenho/>"));
    EXPECT_EQ(janela->Label3->text(), QStringLiteral("Empenho"));
    EXPECT_EQ(janela->Label4->text(), QStringLiteral("1/57"));
}

}

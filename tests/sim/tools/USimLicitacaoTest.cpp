/*
 * Drives the procurement window through its controls and checks what it shows, what it stores in
 * the city's row and when it refuses to run. The tables must be filled before the window is built,
 * because building it already reads the entity and looks for accounting rows.
 */
#include "app/Janelas.h"
#include "sim/tools/USimLicitacao.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class JanelaSimLicitacao : public ::testing::Test {
protected:
    JanelaSimLicitacao()
    {
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (1, 'CE')"));
        t.db().exec(QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) "
                                   "VALUES (1, 1, 'Aurora', '')"));
        // Type 2 gives the folder part 'cam' expected below.
        t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTTIPO, ENTEXERCICIO) "
                                   "VALUES (1, 'Camara', 'Aurora', 2, 2013)"));
    }
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
};

}

TEST_F(JanelaSimLicitacao, CompetenceFolderAndTheTypedCode)
{
    auto *w = new TSimLicitacao(t.db());
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(w->Gera2010->isEnabled());
    EXPECT_TRUE(w->Edit1->isEnabled());
    EXPECT_EQ(w->SpinEdit1->value(), 2013);
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("AURORA"));
    w->Edit1->setText(QStringLiteral("32a"));
    // Leaving the field is what saves the code: '32a' is not stored, '321' is.
    w->Edit1Exit();
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CODSIM FROM CIDADE")).toString(), QString());
    w->Edit1->setText(QStringLiteral("321"));
    w->Edit1Exit();
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CODSIM FROM CIDADE")).toString(), QStringLiteral("321"));
    // No month chosen: the run refuses.
    w->Gera2010->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    // Index 3 is April; with the year 2013 the competence becomes 042013 and the folder follows
    // it.
    w->ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("042013"));
    EXPECT_EQ(w->Edit2->text(), raiz.path() + QStringLiteral("/quarvo/sim/321/cam/042013"));
    delete w;
}

TEST_F(JanelaSimLicitacao, AccountingInTheDatabaseDisablesTheRun)
{
    t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD) VALUES (1)"));
    auto *w = new TSimLicitacao(t.db());
    // The notice comes from building the window, before any click.
    EXPECT_EQ(prompt.texts(), QStringList{AvisoEmpenhoSimLicitacao});
    EXPECT_FALSE(w->Gera2010->isEnabled());
    delete w;
    RegistraSimLicitacao();
    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TSimLicitacao")));
}

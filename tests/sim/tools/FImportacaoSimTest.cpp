/*
 * Runs the payroll and patrimony import windows over fixture files, from the folder listing to the
 * database rows and counters they leave behind. Both windows take output folder and competence
 * from a SIM context that the fixture fills first. A payroll run closes its window at the end,
 * while the patrimony run checked here has a finding, opens the report and leaves its window open.
 * The last test checks that the two windows can be created by name.
 */
#include "ImportacaoSimFixtureTest.h"

#include "sim/core/SimContexto.h"
#include "app/Janelas.h"
#include "sim/tools/FImportacaoSim.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

// The base is given the folder of payroll samples and supplies the database, source folder, output
// folder and prompt used here. The constructor copies folder and competence into the SIM context,
// so the windows and the base describe the same place and month.
class JanelaImportacao : public ImportacaoSimTeste {
protected:
    JanelaImportacao() : ImportacaoSimTeste(QStringLiteral("sim/folha"))
    {
        sim.PastaSaida = ctx.pastaSaida;
        sim.Competencia = ctx.competencia;
        sql(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '01');"
                           "INSERT INTO CBO (COCBO) VALUES ('111505');"
                           "INSERT INTO CBO (COCBO) VALUES ('411010');"));
    }
    SimContexto sim;
};

TEST_F(JanelaImportacao, PayrollWindowRunsOnItsSimWindowsContextAndCloses)
{
    // A file of another competence and another block are not listed.
    raiz.write(QStringLiteral("origem/FP202402.CPF"), "x");
    raiz.write(QStringLiteral("origem/BP202403.PAT"), "x");
    // The window lives on the heap because it closes itself. QPointer turns null if it is
    // destroyed, so the test can tell closed from deleted.
    QPointer<TImpCpf> w = new TImpCpf(db(), &sim, QStringLiteral("1"));
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Importa Servidores SIM 2020 (CPF)"));
    EXPECT_EQ(w->Edit4->text(), ctx.pastaSaida);
    EXPECT_EQ(w->MaskEdit1->text(), QStringLiteral("03/2024"));
    EXPECT_FALSE(w->MaskEdit1->isEnabled());
    // The import is held back until the chosen folder lists at least one matching file.
    EXPECT_FALSE(w->Button1->isEnabled());

    w->DirectoryListBox1->setText(origem);
    QStringList listados;
    for (int i = 0; i < w->FileListBox1->count(); ++i)
        listados << w->FileListBox1->item(i)->text();
    // The folder now also holds FP202402.CPF and BP202403.PAT. The first fails on the month and
    // the second on the extension, so six names remain.
    EXPECT_EQ(listados, (QStringList{"AF202403.CPF", "AP202403.CPF", "CR202403.CPF", "DS202403.CPF", "FP202403.CPF",
                                     "IR202403.CPF"}));
    ASSERT_TRUE(w->Button1->isEnabled());

    w->Button1->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos da Folha importados !")});
    // ASSERT guards the reads that follow: the fields are still checked on the closed window,
    // which is possible because its deletion has not yet taken place.
    ASSERT_TRUE(w);   // freed later, once closed
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("13"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Gauge2->value(), 100);
    EXPECT_EQ(w->rotuloPastas()->text(), origem + QStringLiteral(" -> ") + ctx.pastaSaida);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Agentes da Folha AF-959"));
    // One register row for each of the six files listed above.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE GOVERNO = 1")).toInt(), 6);
    // Deleting it now is compatible with a pending deleteLater, as Qt drops the events still
    // queued for a destroyed object.
    delete w;
}

TEST_F(JanelaImportacao, PayrollWindowHoldsTheHiddenAuditWithoutOfferingIt)
{
    TImpCpf w(db(), &sim, QStringLiteral("1"));
    w.show();
    ASSERT_TRUE(w.Button3);
    EXPECT_EQ(w.Button3->text(), QStringLiteral("Auditar"));
    EXPECT_TRUE(w.Button3->isHidden());
    EXPECT_TRUE(w.SpinEdit1->isHidden());
    EXPECT_EQ(w.SpinEdit1->value(), 2017);
    EXPECT_TRUE(w.Edit6->isHidden());
    // Without the open-data host set, the command ends with the error naming the setting.
    w.Button3->click();
    // There must be exactly one message before first() is read, as that call needs a non-empty
    // list.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().contains(QStringLiteral("HostDadosAbertos"))) << prompt.texts().first().toStdString();
}

TEST_F(JanelaImportacao, PatrimonyWindowStaysOpenAndReportsFindings)
{
    sim.Competencia = QStringLiteral("032024");
    QPointer<TImpPat> w = new TImpPat(db(), &sim, QStringLiteral("1"));
    int relatorios = 0;
    // Counts the openings of the report in place of showing it.
    w->abreRelatorio = [&] { ++relatorios; };
    w->show();
    w->DirectoryListBox1->setText(testing_support::fixturePath(QStringLiteral("sim/patrimonio")));
    // The run makes sense only with the five fixture files in the list, so a different count ends
    // the test.
    ASSERT_EQ(w->FileListBox1->count(), 5);
    w->Button1->click();
    EXPECT_EQ(relatorios, 1);
    // With one finding counted in Edit3, the window stays visible and the import button enabled,
    // so the run can be repeated in the same window.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->Button1->isEnabled());
    delete w;
}

// The names are the keys by which windows are looked up, so renaming a class without its
// registered text would break the opening.
TEST(FerramentasImportacaoSim, RegistersTheFactoriesTheSimWindowOpens)
{
    RegistraFerramentasImportacaoSim();
    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TImpCpf")));
    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TImpPat")));
}

/*
 * Drives three import windows without a user, by filling their fields, calling their click
 * handlers directly and reading back widgets, options and tables. The JanelaCopia tests share a
 * window over a current database of 2024 and a source database of 2023, and those that choose
 * units or start a run must first connect to the source with Button1Click. The other two windows
 * are pointed at a temporary folder holding small hand-written files, run once, and checked by
 * what reached the database. Where messages matter, a ScriptedPrompt is created before the first
 * handler that may show one, and its texts are compared afterwards.
 */
#include "imports/FImpEstAdmAnterior.h"
#include "imports/FImpRestosaPagar.h"
#include "imports/ImportaOrcBase.h"

#include "LegendasTeste.h"
#include "TestSupport.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Only the year varies between calls, so it is what tells the current database from the source
// when the connection test reads the grid.
void entidade(platform::Database &db, int exercicio)
{
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTUF) "
                           "VALUES (1, 'PREFEITURA', 'Crato', :E, 'CE')"),
            {{QStringLiteral("E"), exercicio}});
}

// The window is built with the fixture's members, before SetUp() runs, so the rows inserted there
// reach the database only after the window exists.
class JanelaCopia : public testing::Test {
protected:
    void SetUp() override
    {
        entidade(atual.db(), 2024);
        entidade(fonte.db(), 2023);
        // Each code is split into its columns: 0201 gives body 02, unit 01, unified code 0201 and
        // the name UNIDADE 0201.
        for (const char *u : {"0101", "0201"})
            fonte.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, "
                                           "UNDNOME) VALUES (:O, :U, :UN, :N)"),
                            {{QStringLiteral("O"), QString::fromLatin1(u).left(2)},
                             {QStringLiteral("U"), QString::fromLatin1(u).mid(2)},
                             {QStringLiteral("UN"), QString::fromLatin1(u)},
                             {QStringLiteral("N"), QStringLiteral("UNIDADE %1").arg(QLatin1String(u))}});
        // Answers with no file name instead of opening a dialog, which would wait for a user. The
        // tests write the path into Edit2 themselves.
        janela.setEscolheArquivo([](QWidget *, bool) { return QString(); });
    }

    TempRoot raiz;
    TempDatabase atual;
    TempDatabase fonte;
    // Declared after atual because it is built on that database. Members are destroyed in reverse
    // order, so the window goes before the database it uses.
    TFIportaOrcBase janela{atual.db()};
};

TEST_F(JanelaCopia, EveryCaptionShowsWholeOnTheSmallScreen)
{
    janela.show();
    EXPECT_EQ(testing_support::legendasQueNaoCabem(janela), QStringList());
    // So does the list of units, over the options.
    janela.Panel1->show();
    EXPECT_EQ(testing_support::legendasQueNaoCabem(janela), QStringList());
}

TEST_F(JanelaCopia, AFailedConnectionLeavesImportDisabledAndAGoodOneShowsTheChosenEntity)
{
    ScriptedPrompt prompt;
    EXPECT_FALSE(janela.Button2->isEnabled());
    // A path inside this test's own temporary folder, where no such file was created.
    janela.Edit2->setText(raiz.path() + QStringLiteral("/nenhum.fdb"));
    EXPECT_FALSE(janela.Button1Click());
    EXPECT_EQ(prompt.texts().size(), 1u);
    EXPECT_FALSE(janela.Button2->isEnabled());
    EXPECT_FALSE(janela.MaskEdit2->isEnabled());

    janela.Edit2->setText(fonte.path());
    ASSERT_TRUE(janela.Button1Click());
    EXPECT_TRUE(janela.Button2->isEnabled());
    EXPECT_TRUE(janela.MaskEdit2->isEnabled());
    auto *grade = qobject_cast<QStandardItemModel *>(janela.DBGrid1->model());
    ASSERT_EQ(grade->rowCount(), 1);
    // The column is looked up by its heading, so the grid's columns may be reordered without
    // breaking the test. If the heading is missing, the check after the loop stops the test before
    // item() is asked for column -1.
    int coluna = -1;
    for (int i = 0; i < grade->columnCount(); ++i)
        if (grade->horizontalHeaderItem(i)->text() == QStringLiteral("Exercício"))
            coluna = i;
    ASSERT_GE(coluna, 0);
    EXPECT_EQ(grade->item(0, coluna)->text(), QStringLiteral("2023"));

    // The current database itself is refused before anything.
    janela.Edit2->setText(atual.path());
    // Tried after a good connection on purpose: a refused one must also take back the Import
    // button that the earlier one enabled.
    EXPECT_FALSE(janela.Button1Click());
    EXPECT_FALSE(janela.Button2->isEnabled());
}

TEST_F(JanelaCopia, TheUnitChoiceBuildsTheFilter)
{
    ScriptedPrompt prompt;
    janela.Edit2->setText(fonte.path());
    ASSERT_TRUE(janela.Button1Click());
    // No handler is called here: setting the text is enough to fill in the name and the filter. A
    // code that no unit has, such as 0909 below, empties both again.
    janela.MaskEdit2->setText(QStringLiteral("0201"));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("UNIDADE 0201"));
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("0201"));
    janela.MaskEdit2->setText(QStringLiteral("0909"));
    EXPECT_TRUE(janela.Edit3->text().isEmpty());
    EXPECT_TRUE(janela.Edit1->text().isEmpty());
    janela.MaskEdit2->clear();

    janela.SpeedButton2Click();
    // Row 1 is clicked before row 0, so the expected text shows that codes are added in the order
    // of the clicks, each followed by a dash, the last one too.
    janela.DBGrid2CellClick(1);
    janela.DBGrid2CellClick(0);
    EXPECT_EQ(janela.ListaUnidades, QStringLiteral("0201-0101-"));
    EXPECT_EQ(janela.Edit1->text(), QStringLiteral("0201-0101-"));
    EXPECT_EQ(janela.Edit3->text(), QStringLiteral("UNIDADE 0201-UNIDADE 0101-"));
    janela.Button4Click();
    // Once the list has been used, a single code can no longer be typed.
    EXPECT_FALSE(janela.MaskEdit2->isEnabled());
    janela.Button6Click();
    EXPECT_TRUE(janela.Edit1->text().isEmpty());
    EXPECT_TRUE(janela.ListaUnidades.isEmpty());
}

TEST_F(JanelaCopia, TheOptionsDependOnEachOther)
{
    janela.CheckBox11->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand after each change.
    janela.CheckBox11Click();
    for (QCheckBox *c : {janela.CheckBox1, janela.CheckBox2, janela.CheckBox3, janela.CheckBox4, janela.CheckBox5,
                         janela.CheckBox6, janela.CheckBox7, janela.CheckBox9, janela.CheckBox10}) {
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isChecked());
    }
    EXPECT_TRUE(janela.opcoes().orcamentoOriginal);
    janela.CheckBox11->setChecked(false);
    janela.CheckBox11Click();
    EXPECT_TRUE(janela.CheckBox1->isEnabled());

    // Ticked before CheckBox1 is handled, to show that CheckBox3 is then disabled but keeps its
    // tick. CheckBox11 above behaves otherwise: it leaves the boxes it disables unticked.
    janela.CheckBox3->setChecked(true);
    janela.CheckBox1->setChecked(true);
    janela.CheckBox1Click();
    EXPECT_TRUE(janela.Edit4->isEnabled());
    EXPECT_TRUE(janela.CheckBox2->isEnabled());
    EXPECT_FALSE(janela.CheckBox3->isEnabled());
    EXPECT_TRUE(janela.CheckBox3->isChecked());
    EXPECT_FALSE(janela.CheckBox11->isEnabled());
    EXPECT_FALSE(janela.CheckBox10->isEnabled());
    janela.Edit4->setText(QStringLiteral("6"));
    EXPECT_TRUE(janela.opcoes().liquidado);
    EXPECT_EQ(janela.opcoes().numeroMes(), 6);
    EXPECT_TRUE(janela.opcoes().suplementacoes);
}

TEST_F(JanelaCopia, ARefusedRunLeavesCancelarAndTheFirstClickOnlyTurnsItBack)
{
    ScriptedPrompt prompt;
    janela.Edit2->setText(fonte.path());
    ASSERT_TRUE(janela.Button1Click());
    // A month that is no number refuses the run before anything.
    janela.CheckBox5->setChecked(true);
    janela.CheckBox5Click();
    janela.Edit4->setText(QStringLiteral("abc"));
    EXPECT_FALSE(janela.Button2Click());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Informe no campo Mês um número de 1 a 12.")});
    EXPECT_EQ(janela.Button3->text(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(janela.Button2->isEnabled());
    // Shown first so that the visibility checks mean something: a window never shown would count
    // as not visible from the start.
    janela.show();
    janela.Button3Click();
    EXPECT_EQ(janela.Button3->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(janela.isVisible());
    janela.Button3Click();
    EXPECT_FALSE(janela.isVisible());
}

TEST(JanelaEstrutura, ImportIsEnabledOnlyForAFolderWithSimFiles)
{
    ScriptedPrompt prompt;
    TempDatabase banco;
    QTemporaryDir vazia, comArquivos;
    QFile f(comArquivos.filePath(QStringLiteral("OR200701.BAS")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("103,230,200701,01,x,CAMARA,,,,,,,\r\n");
    // Closed so that the line is on disk before the window lists and reads the folder.
    f.close();
    TImpEstAdmAnterior janela(banco.db());
    janela.setPasta(vazia.path());
    EXPECT_FALSE(janela.Button1->isEnabled());
    janela.setPasta(comArquivos.path());
    EXPECT_TRUE(janela.Button1->isEnabled());
    EXPECT_EQ(janela.FileListBox1->count(), 1);
    ASSERT_TRUE(janela.Button1Click());
    EXPECT_EQ(janela.Gauge2->value(), 100);
    // CAMARA is the sixth field of the line written above, so this follows one value from the file
    // to its column.
    EXPECT_EQ(banco.db().scalar(QStringLiteral("SELECT RPONOME FROM RPORGAO")).toString(), QStringLiteral("CAMARA"));
    // Comparing the whole list also proves that no other message was shown. The space at the end
    // belongs to the expected text.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Importados com Sucesso! ")});
}

// Only the folder's .dcd files are listed; a run ends with both gauges at 0.
TEST(JanelaRestos, ListsTheExpenseDocumentsAndCarriesThem)
{
    ScriptedPrompt prompt;
    TempDatabase banco;
    QTemporaryDir pasta;
    // Both files get the same content, so only the name can decide which one is listed.
    for (const char *nome : {"NE200801.DCD", "OR200801.BAS"}) {
        QFile f(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("601,230,200801,02,01,20080105,00000001,,04,122,0001,2,001,0000,33903000,1,x,,10.00,,,,,,,,,,,,,,,,,,,\r\n");
    }
    TImpRestosaPagar janela(banco.db());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Importa Restos a Pagar"));
    janela.setPasta(pasta.path());
    ASSERT_EQ(janela.FileListBox1->count(), 1);
    EXPECT_EQ(janela.FileListBox1->item(0)->text(), QStringLiteral("NE200801.DCD"));
    ASSERT_TRUE(janela.Button1Click());
    EXPECT_EQ(janela.Gauge1->value(), 0);
    EXPECT_EQ(janela.Gauge2->value(), 0);
    EXPECT_EQ(janela.Label2->text(), QStringLiteral("1/12"));
    EXPECT_EQ(janela.Edit1->text(), pasta.path());
    // Joining an empty text makes the database turn the amount into text itself, so the stored
    // scale is checked as well: 10.00 in the file comes back with four decimals.
    EXPECT_EQ(banco.db().scalar(QStringLiteral("SELECT RPEVALOR || '' FROM RPEMPENHO")).toString(), QStringLiteral("10.0000"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Importados com Sucesso! ")});
}

}

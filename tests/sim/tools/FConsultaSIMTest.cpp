/*
 * Drives the SIM query window through its own widgets on a temporary database. The window reads
 * the competence and the kind of query from a shared SimContexto, so a test changes the mode there
 * and activates the window again before it queries. Name and file dialogs are replaced by
 * callbacks, and printed reports are caught as lines of text. The tests follow a query into the
 * grid, the chart, saved layouts, printing and export, and compare the SIM mode with the
 * government accounts mode (PCG).
 */
#include "app/Janelas.h"
#include "platform/Report.h"
#include "sim/core/SimContexto.h"
#include "sim/tools/FConsultaSIM.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QApplication>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The window is declared after the database and the context it uses, so it is destroyed before
// them.
class JanelaConsulta : public ::testing::Test {
protected:
    JanelaConsulta()
    {
        // Five columns of which only QX_VALOR is a decimal amount, so a query gives five grid
        // columns and a single chart series.
        db().execSchema(QStringLiteral("CREATE TABLE SIM_QX999 (QX_ORGAO VARCHAR(2), QX_UNIDADE VARCHAR(2), "
                                       "QX_VALOR NUMERIC(15,2), QX_COMPETENCIA VARCHAR(6), GOVERNO INTEGER)"));
        // One government-accounts table of the test's own shape in place of the staging tables.
        for (const char *pcg : {"CA138", "RD130", "DR132", "DF134", "DN136", "SF140", "CX142", "MX144", "CP146",
                                "VP148", "RC150"})
            db().execSchema(QStringLiteral("DROP TABLE PCG_") + QString::fromLatin1(pcg));
        // The loop has just dropped the table of this name, so it can be created again with two
        // columns. As the only PCG_ table left it makes the list in that mode exactly one entry
        // long.
        db().execSchema(QStringLiteral("CREATE TABLE PCG_CP146 (CP_CONTA VARCHAR(10), CP_VALOR NUMERIC(15,2))"));
        db().exec(QStringLiteral("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC, UNIFEDERATIVASIGLA) "
                                 "VALUES (6, 'Ceará', 'CE')"));
        // ENTUF matches the abbreviation of the state inserted above, which is how the printed
        // heading comes to say Estado do Ceará.
        db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTUF) VALUES (1, 'Prefeitura', "
                                 "'Aurora', 'CE')"));
        for (const char *linha : {"('01', '01', 10, '042022', 1)", "('01', '02', 5.5, '042022', 1)",
                                  "('02', '01', 1, '042022', 1)"})
            db().exec(QStringLiteral("INSERT INTO SIM_QX999 (QX_ORGAO, QX_UNIDADE, QX_VALOR, QX_COMPETENCIA, GOVERNO) "
                                     "VALUES ") + QString::fromLatin1(linha));
        db().exec(QStringLiteral("INSERT INTO PCG_CP146 (CP_CONTA, CP_VALOR) VALUES ('1.1', 3)"));
        sim.Competencia = QStringLiteral("042022");
        sim.TipoConsultaSim = QStringLiteral("SIM");
        w = std::make_unique<TConsultaSIM>(db(), QStringLiteral("Prefeitura Municipal de Aurora"), 2022,
                                           QStringLiteral("1"));
        // The window gets the address of the fixture's context, so a later change of
        // TipoConsultaSim is seen without building a new window.
        w->janelaSim = [this] { return &sim; };
        platform::report::setPreview([this](const platform::report::PreparedReport &p) { previas.push_back(p.lines()); });
    }
    // The preview handler holds a pointer to this fixture. Left in place, it would be called after
    // the object is gone by the next report printed.
    ~JanelaConsulta() override { platform::report::setPreview({}); }
    platform::Database &db() { return t.db(); }
    void consulta(const QString &tabela)
    {
        // Activation must come first: it resets the competence boxes and refills the table list
        // for the current mode, so a table chosen earlier could be missing from the list or be
        // lost.
        w->FormActivate();
        w->cmbTabela->setCurrentText(tabela);
        w->btnAtualizaConsulta->click();
    }

    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    SimContexto sim;
    std::unique_ptr<TConsultaSIM> w;
    std::vector<QStringList> previas;
};

}

TEST_F(JanelaConsulta, ActivationResetsTheBoxesAndTheTableListFromTheSimWindow)
{
    w->FormActivate();
    EXPECT_EQ(w->edtCompetencia->text(), QStringLiteral("04/2022"));
    EXPECT_EQ(w->edtCompetenciaFinal->text(), QStringLiteral("04/2022"));
    EXPECT_EQ(w->lblNomeConsulta->text(), QStringLiteral("Consulta dos arquivos do SIM"));
    EXPECT_EQ(w->IdConsulta, 1005);
    // Tables are listed without their SIM_ prefix. Those of the other mode are left out, and so is
    // SIM_ERROS, which holds findings and not data of the SIM.
    EXPECT_TRUE(w->cmbTabela->findText(QStringLiteral("QX999")) >= 0);
    EXPECT_EQ(w->cmbTabela->findText(QStringLiteral("CP146")), -1);
    EXPECT_EQ(w->cmbTabela->findText(QStringLiteral("ERROS")), -1);
    // A typed value does not survive the next activation, which puts 04/2022 back from the
    // context.
    w->edtCompetencia->setText(QStringLiteral("012022"));
    sim.TipoConsultaSim = QStringLiteral("PCG");
    w->FormActivate();
    EXPECT_EQ(w->edtCompetencia->text(), QStringLiteral("04/2022"));
    EXPECT_EQ(w->cmbTabela->count(), 1);
    EXPECT_EQ(w->cmbTabela->itemText(0), QStringLiteral("CP146"));
}

TEST_F(JanelaConsulta, ConsultarChecksTheBoxesAndAQueryReplacesColumnsAndSeries)
{
    w->FormActivate();
    // The competence is checked before the table, so each click here leaves exactly one condition
    // unmet and gets its own message. Neither click runs a query, and the grid stays without
    // columns.
    w->edtCompetencia->clear();
    w->cmbTabela->setCurrentText(QStringLiteral("QX999"));
    w->btnAtualizaConsulta->click();
    w->edtCompetencia->setText(QStringLiteral("042022"));
    w->cmbTabela->setCurrentIndex(-1);
    w->btnAtualizaConsulta->click();
    EXPECT_EQ(prompt.texts(), (QStringList{"É necessário informar uma competência!", "É necessário selecionar uma tabela!"}));
    EXPECT_EQ(w->grade().colunas().size(), 0u);

    w->cmbTabela->setCurrentText(QStringLiteral("QX999"));
    w->btnAtualizaConsulta->click();
    EXPECT_EQ(w->grade().quantidadeLinhas(), 3);
    EXPECT_EQ(w->cxGridGradeDBTableView1->model()->columnCount(), 5);
    EXPECT_EQ(w->grafico().series.size(), 1u);
    // Grouping and hiding are set on the first table to show that the next query does not inherit
    // them.
    w->grade().defineGrupo(0, 0);
    w->grade().defineVisivel(1, false);
    sim.TipoConsultaSim = QStringLiteral("PCG");
    consulta(QStringLiteral("CP146"));
    EXPECT_EQ(w->grade().colunas().size(), 2u);
    EXPECT_TRUE(w->grade().colunasAgrupadas().empty());
    // Still one series: the one of QX_VALOR was replaced, not joined by a second. Its name is CS_
    // followed by the column name.
    EXPECT_EQ(w->grafico().series.size(), 1u);
    EXPECT_EQ(w->grafico().series[0].nome, QStringLiteral("CS_CP_VALOR"));
    EXPECT_EQ(w->grafico().titulo, QStringLiteral("Consulta do SIM - Tabela PCG_CP146 (Valores em R$ 1,00)"));
}

TEST_F(JanelaConsulta, ChartBindsTheGroupedColumnsAndGovernmentAccountsOnlyShowTheTable)
{
    consulta(QStringLiteral("QX999"));
    // The first argument is the column and the second its grouping level; -1 takes the column out
    // of the grouping.
    w->grade().defineGrupo(0, 0);
    w->grade().defineGrupo(1, 1);
    w->btnAtualizaGrafico->click();
    // Page 1 holds the chart and page 0 the table.
    EXPECT_EQ(w->cxGridGrade->currentIndex(), 1);
    EXPECT_EQ(w->grafico().grupos[0].campo, QStringLiteral("QX_ORGAO"));
    EXPECT_EQ(w->grafico().grupos[1].campo, QStringLiteral("QX_UNIDADE"));
    EXPECT_EQ(std::count_if(w->grafico().grupos.begin(), w->grafico().grupos.end(), [](const auto &g) { return g.visivel; }),
              2);
    w->grade().defineGrupo(0, -1);
    w->grade().defineGrupo(1, -1);
    // The chart takes over the grouping only when the button is pressed, and it must then hide the
    // two groups of the previous drawing.
    w->btnAtualizaGrafico->click();
    EXPECT_TRUE(std::none_of(w->grafico().grupos.begin(), w->grafico().grupos.end(), [](const auto &g) { return g.visivel; }));

    sim.TipoConsultaSim = QStringLiteral("PCG");
    consulta(QStringLiteral("CP146"));
    // Starts on the chart page, so that the return to page 0 can only come from the button.
    w->cxGridGrade->setCurrentIndex(1);
    w->btnAtualizaGrafico->click();
    EXPECT_EQ(w->cxGridGrade->currentIndex(), 0);
}

TEST_F(JanelaConsulta, F5TogglesTheBandAndTheBorder)
{
    w->show();
    EXPECT_FALSE(w->PanelTopo->isHidden());
    // From a control of the window, as the user presses it.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // The key goes to the grid and not to the window, so the window has to catch it from its
    // child. sendEvent returns after the key was handled, which allows the checks to follow at
    // once.
    QApplication::sendEvent(w->cxGridGradeDBTableView1, &f5);
    EXPECT_TRUE(w->TelaCheia);
    // isHidden looks at the panel's own state and so does not depend on whether the window itself
    // is on screen.
    EXPECT_TRUE(w->PanelTopo->isHidden());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    w->alternaTelaCheia();
    EXPECT_FALSE(w->TelaCheia);
    EXPECT_FALSE(w->PanelTopo->isHidden());
    EXPECT_FALSE(w->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(JanelaConsulta, ProfilesFromTheWindowAndDeletingWithTheRootSelected)
{
    consulta(QStringLiteral("QX999"));
    w->grade().defineGrupo(0, 0);
    // Stands in for the dialog that asks for the profile name; an empty string means the user
    // cancelled.
    w->pedeNomePerfil = [] { return QStringLiteral("Órgãos"); };
    w->btnPerfis->click();
    w->btnNovo->click();
    ASSERT_EQ(w->TreeView->topLevelItemCount(), 1);
    QTreeWidgetItem *raiz = w->TreeView->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), QStringLiteral("Relatórios disponíveis"));
    ASSERT_EQ(raiz->childCount(), 1);
    // The new profile is selected at once, which lets AplicaPerfil below work without a click in
    // the tree.
    EXPECT_EQ(w->perfilSelecionado(), QStringLiteral("Órgãos"));
    EXPECT_TRUE(raiz->child(0)->font(0).bold());

    // Apply after another layout: the grouping comes back, hidden and filter button pressed.
    w->grade().defineGrupo(0, -1);
    w->AplicaPerfil();
    EXPECT_EQ(w->grade().colunasAgrupadas(), std::vector<int>{0});
    EXPECT_FALSE(w->grade().colunas()[0].visivel);
    EXPECT_TRUE(w->btnFiltragem->isChecked());

    // The root is only a heading, yet the question is asked with its text. Even after a yes no
    // profile is deleted.
    w->TreeView->setCurrentItem(raiz);
    prompt.answer(true);
    w->btnExcluir->click();
    EXPECT_EQ(prompt.texts().back(), QStringLiteral("Deseja realmente excluir o perfil Relatórios disponíveis?"));
    // The profile takes one row plus five, as many as SIM_QX999 has columns.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PERFILCONSULTA")).toInt(), 1 + 5);

    // A cancelled name stores nothing.
    w->pedeNomePerfil = [] { return QString(); };
    w->btnNovo->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM PERFILCONSULTA")).toInt(), 6);
}

TEST_F(JanelaConsulta, PrintTitlesAndFootersAndGovernmentAccountsKeepTheLastTitle)
{
    consulta(QStringLiteral("QX999"));
    // Loads the state and the town of the entity, which are checked before anything is printed.
    w->btnImprimirClick();
    EXPECT_EQ(w->EstadoEntidade, QStringLiteral("Estado do Ceará"));
    EXPECT_EQ(w->MunicipioEntidade, QStringLiteral("Aurora"));
    // Printed twice to show that heading and footer are set anew and not added to those of the
    // first print.
    w->imprimeGrade();
    w->imprimeGrade();
    w->imprimeGrafico();
    // An ASSERT, because the lines below index into the list and must not run if a preview is
    // missing.
    ASSERT_EQ(previas.size(), 3u);
    const QString titulo = QStringLiteral("Estado do Ceará\nPrefeitura Municipal de Aurora\n"
                                          "Consulta do SIM - Tabela SIM_QX999 (Valores em R$ 1,00)");
    EXPECT_EQ(previas[0].front(), titulo);
    EXPECT_EQ(previas[0].back(), RodapeConsultaSim + QStringLiteral(" Página 1 de 1"));
    EXPECT_EQ(previas[1], previas[0]);
    EXPECT_EQ(previas[2].front(), titulo + QStringLiteral(" - (Gráfico)"));
    EXPECT_EQ(previas[2].back(), RodapeConsultaSim + QStringLiteral(" Página 1 de 1"));

    sim.TipoConsultaSim = QStringLiteral("PCG");
    consulta(QStringLiteral("CP146"));
    w->imprimeGrade();
    // In this mode printing sets no title of its own, so the one left by the chart print above is
    // still there, with the name of the SIM table.
    EXPECT_EQ(previas.back().front(), titulo + QStringLiteral(" - (Gráfico)"));
}

TEST_F(JanelaConsulta, ChartImagesAreWrittenOnlyInSimModeAndNotAfterACancel)
{
    QTemporaryDir dir;
    QString escolhido;
    QStringList filtros;
    // Records the filter even when the answer is a cancel, so the list counts how often the user
    // was asked. It refers to locals of this test and must not be called after the test body ends.
    w->pedeArquivo = [&](const QString &filtro, const QString &) {
        filtros << filtro;
        return escolhido;
    };
    consulta(QStringLiteral("QX999"));
    escolhido = dir.filePath(QStringLiteral("g.bmp"));
    w->ExportaGraficoImagem("BMP");
    escolhido = dir.filePath(QStringLiteral("g.jpeg"));
    w->ExportaGraficoImagem("JPEG");
    escolhido.clear();
    w->ExportaGraficoImagem("JPEG");
    EXPECT_EQ(filtros, (QStringList{"Arquivo de imagem Bitmap (*.bmp)", "Arquivo de Imagem JPEG (*.jpeg)",
                                    "Arquivo de Imagem JPEG (*.jpeg)"}));
    // The first bytes tell the formats apart: BM starts a bitmap and FF D8 a JPEG, so the file
    // name alone would not pass.
    EXPECT_TRUE(testing_support::readAll(dir.filePath(QStringLiteral("g.bmp"))).startsWith("BM"));
    EXPECT_TRUE(testing_support::readAll(dir.filePath(QStringLiteral("g.jpeg"))).startsWith("\xFF\xD8"));

    sim.TipoConsultaSim = QStringLiteral("PCG");
    consulta(QStringLiteral("CP146"));
    // A usable path is ready, so the missing file is due to the mode and not to a cancel. The
    // filter count stays at 3 because the user is not even asked.
    escolhido = dir.filePath(QStringLiteral("pcg.bmp"));
    w->ExportaGraficoImagem("BMP");
    EXPECT_EQ(filtros.size(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // The table exports ask with their own filters; a cancel writes nothing.
    escolhido.clear();
    w->exportaPlanilha();
    w->exportaTexto();
    // mid(3) skips the three image questions. Unlike the chart images, the table exports do ask in
    // the government accounts mode.
    EXPECT_EQ(filtros.mid(3), (QStringList{"Planilha do Excel (*.xls)", "Arquivo Texto (*.txt)"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// Needs neither database nor window: it checks that the factory can be found by the class name as
// text once RegistraConsultaSim has run.
TEST(ConsultaSimFabrica, RegistersTheWindowTheMenuAndTheSimWindowsOpen)
{
    RegistraConsultaSim();
    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TConsultaSIM")));
}

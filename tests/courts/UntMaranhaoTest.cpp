/*
 * Exercises the SIGER window through its widgets: text is set, key and focus events are sent,
 * buttons are clicked, and then labels, context, prompt texts and generated files are checked. The
 * window works on the main form's connection, which the fixture points at a temporary database
 * before any window is opened. Message boxes go to a scripted prompt and modal pickers to a
 * replaceable executor, so no test waits for a user.
 */
#include "courts/UntMaranhao.h"

#include "SigerFixtureTest.h"

#include "app/FPrincipal.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;

namespace {

class SigerJanelaTeste : public ::testing::Test {
protected:
    // The order matters: the main form has to exist before its connection can be configured, and
    // banco, a member, is already built when this body runs.
    SigerJanelaTeste()
    {
        RegistraModuloCadastros();
        registries::DefineAdaptadorDireitos({});
        principal = std::make_unique<TPrincipal>(QStringList{u"-dev"_s});
        principal->SQLConnection1.configure(banco.db().settings());
        siger_teste::entidade(banco.db());
    }
    // The executor is global and may hold a lambda that refers to locals of the finished test, so
    // it is reset here. The connection is closed while the temporary database still exists.
    ~SigerJanelaTeste() override
    {
        registries::DefineExecutorModal({});
        principal->SQLConnection1.close();
    }
    std::unique_ptr<TFrmMaranhao> abre()
    {
        auto j = std::make_unique<TFrmMaranhao>(principal->SQLConnection1);
        // The unique_ptr owns the window. With delete-on-close left on, close() would free it and
        // the pointer would free it a second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // The event is delivered directly and handled before sendEvent returns, so leaving the box can
    // be tested without showing the window or giving it real focus.
    static void sai(TFrmMaranhao &j)
    {
        QFocusEvent saida(QEvent::FocusOut);
        QApplication::sendEvent(j.Edit1, &saida);
    }
    static void enter(QWidget *w)
    {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &tecla);
    }

    testing_support::TempRoot root;
    ScriptedPrompt prompt;
    testing_support::TempDatabase banco;
    std::unique_ptr<TPrincipal> principal;
};

}

TEST_F(SigerJanelaTeste, OpensWithTheExerciseAndNoUnitEveryTime)
{
    {
        auto j = abre();
        EXPECT_EQ(j->windowTitle(), u"SIGER - Sistema de Informações Gerenciais e de Responsáveis"_s);
        EXPECT_EQ(j->SpinEdit1->value(), 2017);
        EXPECT_TRUE(j->Edit1->text().isEmpty());
        EXPECT_EQ(j->contexto().CodigoUG, 0);
        j->SpinEdit1->setValue(2020);
        j->Edit1->setText(u"2"_s);
        sai(*j);
        EXPECT_EQ(j->contexto().CodigoUG, 2);
    }
    auto j = abre();
    EXPECT_EQ(j->SpinEdit1->value(), 2017);
    EXPECT_TRUE(j->Edit1->text().isEmpty());
    EXPECT_EQ(j->contexto().CodigoUG, 0);
}

TEST_F(SigerJanelaTeste, TheUnitBoxShowsTheNameAndSetsTheCode)
{
    auto j = abre();
    // The cases share one window and their order counts: "1a" leaves CodigoUG at 1 because the
    // case before it set 1. An unknown code such as 9 shows no name but is still accepted.
    const struct {
        const char *texto;
        const char *nome;
        int codigo;       // CodigoUG after leaving the box
        bool erro;        // the conversion error shown
    } casos[] = {{"2", "Fundo de Saude", 2, false},
                 {"9", "", 9, false},
                 {"", "", 0, false},
                 {"1", "Prefeitura", 1, false},
                 {"1a", "", 1, true}};
    for (const auto &c : casos) {
        // Entries pile up over the cases, so each one is judged by the growth of the list.
        const std::size_t antes = prompt.entries().size();
        j->Edit1->setText(QString::fromLatin1(c.texto));
        // The name is checked before the box is left: it follows the text, whereas the code is
        // taken over only on leaving.
        EXPECT_EQ(j->Edit2->text(), QString::fromLatin1(c.nome)) << c.texto;
        sai(*j);
        EXPECT_EQ(j->contexto().CodigoUG, c.codigo) << c.texto;
        // This has to be an ASSERT, since back() below needs at least one entry.
        ASSERT_EQ(prompt.entries().size(), antes + (c.erro ? 1 : 0)) << c.texto;
        if (c.erro) {
            EXPECT_EQ(prompt.entries().back().text, u"'1a' is not a valid integer value"_s);
        }
    }
}

TEST_F(SigerJanelaTeste, EnterOnAnEmptyUnitBoxOpensThePicker)
{
    auto j = abre();
    int aberturas = 0;
    // Stands in for the user: Tag carries the picked code back to the window, and closing without
    // setting it means that nothing was picked.
    registries::DefineExecutorModal([&](registries::TCadastroBase &seletor) {
        ++aberturas;
        seletor.Tag = 2;
        seletor.close();
    });
    enter(j->Edit1);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(j->Edit1->text(), u"2"_s);
    EXPECT_EQ(j->Edit2->text(), u"Fundo de Saude"_s);
    // The pick sets the code at once; no focus event has been sent to the box.
    EXPECT_EQ(j->contexto().CodigoUG, 2);

    // With a code in the box Enter opens nothing.
    enter(j->Edit1);
    EXPECT_EQ(aberturas, 1);

    // Nothing picked empties the box: the whole entity.
    registries::DefineExecutorModal([&](registries::TCadastroBase &seletor) {
        ++aberturas;
        seletor.close();
    });
    // The button's handler is called because the box still holds "2", and Enter would not open the
    // picker.
    j->SpeedButton1Click();
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(j->Edit1->text().isEmpty());
    EXPECT_EQ(j->contexto().CodigoUG, 0);
}

TEST_F(SigerJanelaTeste, GerarArquivosRunsForTheWindowsUnitAndExercise)
{
    auto j = abre();
    j->Edit1->setText(u"1"_s);
    sai(*j);
    // click() returns only after the whole run, so files, label and button state can be checked
    // straight away.
    j->BitBtn1->click();
    const QString pasta = QDir(root.path()).filePath(u"quarvo"_s);
    EXPECT_EQ(testing_support::readAll(QDir(pasta).filePath(u"BO03_Quadro_exec_RP_nao_process.csv"_s)),
              testing_support::readAll(
                  testing_support::fixturePath(u"courts/siger/unidade1/BO03_Quadro_exec_RP_nao_process.csv"_s)));
    // The label keeps the last caption of the run.
    EXPECT_EQ(j->Label3->text(), u"Gerando LD.CSV"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos Gerados na pasta "_s + QDir::toNativeSeparators(pasta)});
    EXPECT_TRUE(j->BitBtn1->isEnabled());
    EXPECT_FALSE(j->emExecucao());

    // A failing writer shows the error box and no closing message.
    principal->SQLConnection1.execSchema(u"DROP TABLE MA_D006"_s);
    j->BitBtn1->click();
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.texts().back().contains(u"MA_D006"_s)) << qPrintable(prompt.texts().back());
    // The first run's file must be gone too: a run deletes the SIGER names at its start, and this
    // writer comes after the failing one.
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(u"D011_Comp_Desp_Autoriz_com_Realiz.CSV"_s)));
    // The button has to come back after a failure as well, or the window could not start another
    // run.
    EXPECT_TRUE(j->BitBtn1->isEnabled());

    // "Cancelar" does nothing.
    j->BitBtn2->click();
    EXPECT_EQ(prompt.texts().size(), 2);
}

TEST_F(SigerJanelaTeste, EnterMovesTheFocusAndEscDoesNothing)
{
    auto j = abre();
    j->show();
    // Qt gives keyboard focus only inside an active window, so the window is shown and activated
    // before setFocus.
    QApplication::setActiveWindow(j.get());
    j->SpinEdit1->setFocus();
    enter(j->SpinEdit1);
    EXPECT_EQ(j->focusWidget(), j->Edit1);
    // An empty box would make Enter open the picker instead of moving on.
    j->Edit1->setText(u"1"_s);
    enter(j->Edit1);
    EXPECT_EQ(j->focusWidget(), j->BitBtn1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(j->BitBtn1, &esc);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->focusWidget(), j->BitBtn1);
    EXPECT_TRUE(prompt.texts().isEmpty());
    j->close();
}

TEST_F(SigerJanelaTeste, SaeWritesTheElectronicAuditFileForTheWindowsUnit)
{
    testing_support::TempDatabase outro;
    siger_teste::sae(outro.db());
    // The connection is closed before it gets the other database's settings, and the window is
    // opened only afterwards.
    principal->SQLConnection1.close();
    principal->SQLConnection1.configure(outro.db().settings());
    auto j = abre();
    // The test makes the folder itself, as the direct GeraSae tests do.
    QDir().mkpath(QDir(root.path()).filePath(u"quarvo"_s));
    j->Button5->click();
    EXPECT_EQ(testing_support::readAll(QDir(root.path()).filePath(u"quarvo/SAE.CSV"_s)),
              testing_support::readAll(testing_support::fixturePath(u"courts/siger/sae/SAE.CSV"_s)));
    EXPECT_EQ(j->ProgressBar1->value(), 100);
    EXPECT_EQ(j->Label3->text(), u"Sistema de Auditoria Eletrônica (SAE)"_s);
    // Unlike the SIGER run, a successful SAE run shows no closing message; the label and the full
    // bar are the only signs.
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(j->Button5->isEnabled());
    // outro is local and is destroyed before the fixture's destructor runs, so the connection to
    // it has to be closed here.
    principal->SQLConnection1.close();
}

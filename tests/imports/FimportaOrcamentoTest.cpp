/*
 * Drives the real import window without a user: the tests set its option groups, date and folder
 * or click its buttons, then read back which buttons show, which files are listed and what reached
 * the database. The fixture prepares an entity, a scripted prompt and a folder of empty files
 * before it builds the window, since the window reads the entity and may speak as it opens.
 * Several tests reach the controls by object name and property, as other windows do, so those
 * names are part of what is checked. The last test needs no window and tries the platform's button
 * dialog by click, key and closing.
 */
#include "imports/FimportaOrcamento.h"
#include "imports/ImportacaoHistoricoSim.h"

#include "platform/Prompt.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::PromptButton;

// Each test gets its own database, folder and window. The prompt is a member, so it is in place
// before the constructor's body creates the window.
class JanelaImportacao : public ::testing::Test {
protected:
    JanelaImportacao()
    {
        t.db().runScript(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTCIDADE, ENTEXERCICIO) "
                                        "VALUES (1, 'PREFEITURA', 1, 'ALTO SANTO', 2023)"));
        janela = new TImportaOrcamento(t.db(), QStringLiteral("1"));
        // Names only, without content, for the file list to filter. 204_DOTACOES.SIG fits neither
        // the monthly nor the budget masks and must not show up.
        for (const char *f : {"GE202303.BAS", "RE202301.ORC", "NE202303.DCD", "204_DOTACOES.SIG"}) {
            QFile arquivo(QDir(pasta.path()).filePath(QString::fromLatin1(f)));
            arquivo.open(QIODevice::WriteOnly);
        }
    }
    // The window goes first, while the database and the prompt it uses still live; members are
    // destroyed only after this body. Had the window already been deleted, the QPointer would hold
    // null, which delete accepts.
    ~JanelaImportacao() override { delete janela.data(); }

    QStringList arquivos() const
    {
        QStringList l;
        for (int i = 0; i < janela->FileListBox1->count(); ++i)
            l << janela->FileListBox1->item(i)->text();
        return l;
    }
    // The names come in the order of the loop, not in that of the screen. isVisibleTo asks whether
    // a button would show along with the window, whatever the state of the window itself.
    QStringList botoesVisiveis() const
    {
        QStringList l;
        for (QPushButton *b : {janela->Im2016, janela->Imp2015, janela->SpeedButton2, janela->ImpAutarquia,
                               janela->Button1, janela->Imp2009, janela->Imp2010})
            if (b->isVisibleTo(janela))
                l << b->objectName();
        return l;
    }

    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    QTemporaryDir pasta;
    QPointer<TImportaOrcamento> janela;
};

} // namespace

TEST_F(JanelaImportacao, OpenedFromASimWindowImportsMonthlyAndShowsNoRunButtonUntilAModeIsChosen)
{
    janela->show();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Importa Arquivos API TCE - 2023"));
    EXPECT_EQ(janela->size(), QSize(657, 408));
    // January of the entity's year, 2023, is proposed until another competence is typed.
    EXPECT_EQ(janela->competencia(), QStringLiteral("012023"));
    // The city has no SIM code in CIDADE.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Falta Informar o Código do Município para o SIM")});

    // What the SIM windows' "Importar Histórico" does to the window.
    QWidget *grupo = janela->findChild<QWidget *>(QStringLiteral("RadioGroup1"));
    ASSERT_NE(grupo, nullptr);
    // setProperty with an undeclared name raises no error, it merely adds a dynamic property. The
    // checks on the group's text and state below show that the names really reach the controls.
    janela->setProperty("Tag", 0);
    grupo->setProperty("ItemIndex", 0);
    grupo->setEnabled(false);
    janela->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(false);

    EXPECT_EQ(janela->RadioGroup1->itemText(), QStringLiteral("Mensal"));
    EXPECT_FALSE(janela->RadioGroup1->isEnabled());
    EXPECT_FALSE(janela->CheckBox1->isChecked());
    EXPECT_EQ(botoesVisiveis(), QStringList{});

    // Choosing a mode enables the group again, though it was disabled from outside a moment ago.
    janela->RadioGroup2->setItemIndex(0);
    EXPECT_TRUE(janela->RadioGroup1->isEnabled());
    EXPECT_TRUE(janela->RadioGroup1->isVisibleTo(janela));
    EXPECT_EQ(botoesVisiveis(), QStringList{QStringLiteral("Im2016")});
    EXPECT_EQ(janela->Im2016->text(), QStringLiteral("IMPORTA..."));
    EXPECT_EQ(janela->Im2016->x(), 90);

    // Setting the folder's text is enough to fill the file list; no button is pressed.
    janela->DirectoryListBox1->setText(pasta.path());
    EXPECT_EQ(arquivos(), (QStringList{"GE202303.BAS", "NE202303.DCD", "RE202301.ORC"}));
}

TEST_F(JanelaImportacao, TheMenuEntryOfSimFilesPresetsTheBudgetImport)
{
    janela->show();
    // What the main menu's "Importar a partir de arquivos do SIM" does.
    auto *grupo = janela->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"));
    ASSERT_NE(grupo, nullptr);
    // This caller goes through the radio buttons and not through ItemIndex, so the group must
    // follow a change made on its children. The size is asserted because opcoes[1] needs two of
    // them.
    const QList<QRadioButton *> opcoes = grupo->findChildren<QRadioButton *>();
    ASSERT_EQ(opcoes.size(), 2);
    opcoes[1]->setChecked(true);
    grupo->setEnabled(false);
    janela->setProperty("Tag", 1);

    EXPECT_EQ(janela->RadioGroup1->itemText(), QStringLiteral("Orçamento"));
    EXPECT_TRUE(janela->CheckBox1->isEnabled());
    janela->DirectoryListBox1->setText(pasta.path());
    // The masks match names in any case.
    EXPECT_EQ(arquivos(), (QStringList{"GE202303.BAS", "RE202301.ORC"}));
    EXPECT_EQ(janela->contextoDaJanela().tag, 1);
    EXPECT_TRUE(janela->contextoDaJanela().orcamento);
}

TEST_F(JanelaImportacao, ModesPlaceTheirRunButtonsAndTheBudgetApiModeEnablesItsOptions)
{
    janela->show();
    janela->RadioGroup2->setItemIndex(1);
    EXPECT_EQ(botoesVisiveis(), QStringList{QStringLiteral("Imp2015")});
    EXPECT_EQ(janela->Imp2015->pos(), QPoint(130, 327));
    EXPECT_TRUE(janela->CheckBox6->isEnabled());
    EXPECT_TRUE(janela->CheckBox7->isEnabled());
    EXPECT_FALSE(janela->RadioGroup1->isVisibleTo(janela));

    janela->RadioGroup2->setItemIndex(3);
    EXPECT_EQ(botoesVisiveis(), QStringList{QStringLiteral("ImpAutarquia")});
    EXPECT_FALSE(janela->CheckBox6->isEnabled());
    EXPECT_FALSE(janela->CheckBox7->isEnabled());

    // Mode 4 leaves the button of mode 2 where it stands.
    janela->RadioGroup2->setItemIndex(2);
    // The step through mode 2 matters: it shows SpeedButton2, which mode 4 then keeps beside its
    // own Button1.
    janela->RadioGroup2->setItemIndex(4);
    EXPECT_EQ(botoesVisiveis(), (QStringList{QStringLiteral("SpeedButton2"), QStringLiteral("Button1")}));
}

TEST_F(JanelaImportacao, ARunningImportKeepsTheWindowOpen)
{
    janela->show();
    janela->RadioGroup2->setItemIndex(0);
    janela->RadioGroup1->setItemIndex(0);
    janela->DirectoryListBox1->setText(pasta.path());
    janela->MaskEdit1->setText(QStringLiteral("032023"));
    // The run asks nothing here: an empty history and a folder of empty files.
    janela->Im2016->click();
    EXPECT_FALSE(janela->emExecucao());
    EXPECT_TRUE(janela->Im2016->isEnabled());
    EXPECT_EQ(janela->competencia(), QStringLiteral("032023"));
    EXPECT_EQ(janela->Edit1->text(), pasta.path());
}

// DialogoComBotoes: the captions go to Yes, No and OK in that order; the
// button pressed gives its standard value.
TEST_F(JanelaImportacao, TheOneOffToolsStayHiddenAndAClickRunsItsToolOnTheWindowsCompetence)
{
    janela->show();
    for (QPushButton *b : {janela->BitBtn1, janela->BitBtn2, janela->BitBtn3, janela->BitBtn4, janela->BitBtn5,
                           janela->BitBtn6, janela->BitBtn7, janela->SpeedButton1, janela->SpeedButton3, janela->SpeedButton4,
                           janela->SpeedButton5, janela->SpeedButton6, janela->SpeedButton7, janela->SpeedButton8,
                           janela->Button3}) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isVisibleTo(janela)) << b->objectName().toStdString();
    }
    EXPECT_EQ(janela->BitBtn5->text(), QStringLiteral("Atualiza P.A."));
    t.db().runScript(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01')"));
    // Another year than the entity's 2023, so that the date 2019-01-01 can only come from the
    // competence typed here.
    janela->MaskEdit1->setText(QStringLiteral("032019"));
    // click() works on a hidden button too, provided it is enabled.
    janela->BitBtn5->click();
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT UNDDATAABERTURA FROM UNIDADEORCAMENTARIA")).toDate(),
              QDate(2019, 1, 1));
    EXPECT_FALSE(janela->emExecucao());
}

TEST(DialogoComBotoes, CaptionsKeysAndTitleBar)
{
    const std::vector<PromptButton> botoes{PromptButton::Yes, PromptButton::No, PromptButton::OK};
    const QStringList legendas{QStringLiteral("Substituir"), QStringLiteral("Cancelar"), QStringLiteral("Adicionar")};
    // A new dialog for each check, as each ends with one result. It is shown with show() and not
    // exec(), which would wait for a user.
    const auto dialogo = [&] {
        std::unique_ptr<QDialog> d(platform::makeButtonsDialog(QStringLiteral("Texto"), platform::PromptIcon::Question,
                                                               botoes, legendas));
        d->show();
        return d;
    };
    {
        auto d = dialogo();
        EXPECT_EQ(d->findChild<QPushButton *>(QStringLiteral("Yes"))->text(), QStringLiteral("Substituir"));
        EXPECT_EQ(d->findChild<QPushButton *>(QStringLiteral("No"))->text(), QStringLiteral("Cancelar"));
        EXPECT_EQ(d->findChild<QPushButton *>(QStringLiteral("OK"))->text(), QStringLiteral("Adicionar"));
        d->findChild<QPushButton *>(QStringLiteral("No"))->click();
        EXPECT_EQ(PromptButton(d->result()), PromptButton::No);
    }
    // The key goes straight to the dialog, not to the button in focus, and sendEvent handles it
    // before returning. The result is read while the dialog still exists.
    const auto tecla = [&](int key) {
        auto d = dialogo();
        QKeyEvent evento(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(d.get(), &evento);
        return PromptButton(d->result());
    };
    // Enter takes OK although Yes comes first in the list, and Escape takes No, there being no
    // Cancel button.
    EXPECT_EQ(tecla(Qt::Key_Return), PromptButton::OK);
    EXPECT_EQ(tecla(Qt::Key_Escape), PromptButton::No);
    {
        auto d = dialogo();
        d->close();
        // Closing from the title bar gives Cancel even though the dialog has no such button, so a
        // caller must be ready for a value it did not offer.
        EXPECT_EQ(PromptButton(d->result()), PromptButton::Cancel);
    }
    // Fewer captions than buttons: the others keep their standard captions.
    std::unique_ptr<QDialog> d(platform::makeButtonsDialog(QStringLiteral("Texto"), platform::PromptIcon::None,
                                                           {PromptButton::Yes, PromptButton::Cancel},
                                                           {QStringLiteral("Sim, gravar")}));
    EXPECT_EQ(d->findChild<QPushButton *>(QStringLiteral("Cancel"))->text(), QStringLiteral("Cancelar"));
}

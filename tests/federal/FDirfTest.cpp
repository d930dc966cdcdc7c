/*
 * Drives the TDirf window the way a user would, by clicks, typed text and picker choices, and
 * checks the boxes, messages and files that result. Ambiente holds the main window, connected to
 * the same temporary database that the tests seed, and janela creates the window under test on
 * that connection. Pickers, message boxes, the folder dialog and the opening of the folder are
 * replaced by callbacks or a recording prompt, so nothing waits for a person. A test sets the
 * picker callback before the click that needs it, and declares the window after the Ambiente so
 * that it is destroyed first.
 */
#include "federal/FDirf.h"

#include "DirfFixtureTest.h"

#include "app/FPrincipal.h"
#include "registries/CadastroBase.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

using namespace federal;
using namespace dirf_teste;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Members are destroyed in reverse order, so the main window goes before the database it is
// connected to, and the temporary root goes last.
struct Ambiente {
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t;
    std::unique_ptr<TPrincipal> principal;
    QStringList pastasAbertas;

    explicit Ambiente(bool comExercicio = true)
    {
        RegistraModuloCadastros();
        registries::DefineAdaptadorDireitos({});
        principal = std::make_unique<TPrincipal>(QStringList{u"-dev"_s});
        // The application's connection gets the settings of the test database, so rows inserted
        // through db() are what the window reads. It must be configured before janela is called.
        principal->SQLConnection1.configure(t.db().settings());
        if (comExercicio)
            exercicio(db());
    }
    ~Ambiente()
    {
        // The picker callback is global and the tests' lambdas may capture their locals by
        // reference, so it is reset here; left in place it would refer to variables that are gone.
        // The connection is closed while the temporary database still exists.
        registries::DefineExecutorModal({});
        principal->SQLConnection1.close();
    }
    platform::Database &db() { return t.db(); }
    std::unique_ptr<TDirf> janela()
    {
        auto j = std::make_unique<TDirf>(principal->SQLConnection1, principal.get());
        // The unique_ptr owns the window. With WA_DeleteOnClose on, closing it would delete it a
        // second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        // Records the folder instead of opening it. The callback holds this, so the Ambiente must
        // outlive the window.
        j->defineAbrePasta([this](const QString &p) { pastasAbertas << p; });
        return j;
    }
};

// Sends the event straight to the widget, so a box's leave handler runs without the window being
// shown or having real focus.
void saiDe(QWidget *w)
{
    QFocusEvent saida(QEvent::FocusOut);
    QApplication::sendEvent(w, &saida);
}

}

TEST(FDirf, TheWindowItsTitlesAndTheDefaultsOfTheEntity)
{
    const struct {
        const char *caso;
        int tipo;
        const char *uf;
        QString irrf, previdencia;
    } casos[] = {
        {"the câmara of CE", 2, "CE", u"200070000"_s, u"200030000 200040000"_s},
        {"another entity of CE", 1, "CE", u"100070000"_s, u"100030000 100040000"_s},
        {"another state", 2, "PI", QString(), QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Created without the exercise, because base would insert its own ENTIDADE row with code 1
        // and each case needs a different type and state.
        Ambiente a(false);
        insere(a.db(), u"ENTIDADE"_s,
               {{u"ENTCOD"_s, 1}, {u"ENTNOME"_s, u"CÂMARA"_s}, {u"ENTCNPJ"_s, u"12345678000195"_s},
                {u"ENTTIPO"_s, c.tipo}, {u"ENTEXERCICIO"_s, 2023}, {u"ENTUF"_s, QString::fromLatin1(c.uf)}});
        auto j = a.janela();
        // 660 x 460, wider only where a row's captions need it.
        EXPECT_EQ(j->height(), 460);
        EXPECT_GE(j->width(), 660);
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        EXPECT_EQ(j->minimumSize(), j->maximumSize());
        EXPECT_EQ(j->windowTitle(), u"D.I.R.F. Declaração de Imposto de Renda Retido na Fonte  ano calendário 2020"_s);
        EXPECT_EQ(j->Label6->text(), u"Geração da DIRF 2022 - Prazo de entrega: 28/02/2023 - 23:59"_s);
        EXPECT_EQ(j->SpinEdit1->value(), 2023);
        // The account defaults depend on both state and type: in CE type 2 gets the accounts
        // starting with 2000 and type 1 those starting with 1000, while PI gets empty boxes even
        // for type 2.
        EXPECT_EQ(j->Edit6->text(), c.irrf);
        EXPECT_EQ(j->Edit7->text(), c.irrf);
        EXPECT_EQ(j->Edit11->text(), c.previdencia);
        EXPECT_EQ(j->MaskEdit1->text(), u"6000"_s);
        EXPECT_EQ(j->Edit1->text(), u"100000019"_s);
        EXPECT_EQ(j->acEdit1->text(), u"111204310100000-111204310101000-111204310200000-111204310201000"_s);
        EXPECT_EQ(j->Edit2->text(), a.root.path() + u"/quarvo/contabilidade"_s);
        EXPECT_TRUE(j->CheckBox3->isChecked() && j->CheckBox4->isChecked() && j->CheckBox1->isChecked());
        EXPECT_FALSE(j->CheckBox5->isEnabled());
        // The window has not been shown, so isVisible would be false for every child; isHidden
        // tells whether the panel itself is hidden.
        EXPECT_TRUE(j->PainelComplementar->isHidden());
        EXPECT_TRUE(j->PainelParcial->isHidden());
    }
}

TEST(FDirf, AccountPicksAppendToTheLists)
{
    Ambiente a;
    auto j = a.janela();
    j->Edit7->clear();
    j->Edit11->clear();
    // One sequence number per click, two for each button. takeFirst needs a non-empty list, so
    // another click has to come with another entry.
    QList<int> escolhas{1, 2, 2, 1};
    // Takes the place of the picker's modal loop: Tag is set to the chosen row's key, as a user's
    // choice would do, and the picker closes.
    registries::DefineExecutorModal([&](registries::TCadastroBase &seletor) {
        seletor.Tag = escolhas.takeFirst();
        seletor.close();
    });
    j->BitBtn3Click();
    j->BitBtn3Click();
    // The two lists join differently. From an empty box Edit7 becomes ";100070000" and then
    // ";100070000;100030000", while Edit11 starts without a separator. The boxes beside them show
    // just the last pick.
    EXPECT_EQ(j->Edit7->text(), u";100070000;100030000"_s);
    EXPECT_EQ(j->Edit6->text(), u"100030000"_s);
    EXPECT_EQ(j->Edit4->text(), u"INSS"_s);
    j->BitBtn6Click();
    j->BitBtn6Click();
    EXPECT_EQ(j->Edit11->text(), u"100030000;100070000"_s);
    EXPECT_EQ(j->Edit10->text(), u"100070000"_s);

    // The SEST/SENAT picker takes the code and the name; typing a code looks the name up.
    registries::DefineExecutorModal([&](registries::TCadastroBase &seletor) {
        seletor.Tag = 3;
        seletor.close();
    });
    j->BitBtn1Click();
    EXPECT_EQ(j->Edit1->text(), u"100000019"_s);
    EXPECT_EQ(j->edtAbreviacao->text(), u"SEST/SENAT"_s);
    // Changing the text is enough for the look-up, with no focus change needed. An unknown code
    // such as "1" empties the name instead of keeping the old one.
    j->Edit1->setText(u"100070000"_s);
    EXPECT_EQ(j->edtAbreviacao->text(), u"IRRF"_s);
    j->Edit1->setText(u"1"_s);
    EXPECT_TRUE(j->edtAbreviacao->text().isEmpty());
}

TEST(FDirf, AClassificationIsAppendedOnlyWhenOneComesBack)
{
    Ambiente a;
    auto j = a.janela();
    const QString antes = j->acEdit1->text();
    // Closes without setting CodigoEscolhido, which is how a cancelled choice looks to the window.
    // The list stays as it was, but Edit3 still receives a value.
    registries::DefineExecutorModal([](registries::TCadastroBase &seletor) { seletor.close(); });
    j->BitBtn2Click();
    EXPECT_EQ(j->acEdit1->text(), antes);
    EXPECT_EQ(j->Edit3->text(), u"111204310000000"_s);
    registries::DefineExecutorModal([](registries::TCadastroBase &seletor) {
        seletor.CodigoEscolhido = u"111204310300000"_s;
        seletor.close();
    });
    j->BitBtn2Click();
    EXPECT_EQ(j->acEdit1->text(), antes + u"-111204310300000"_s);
    EXPECT_EQ(j->Edit3->text(), u"111204310300000"_s);
}

TEST(FDirf, TheOrganPickerAndLookUpPrepareTheDeclarant)
{
    Ambiente a;
    auto j = a.janela();
    registries::DefineExecutorModal([](registries::TCadastroBase &seletor) {
        seletor.Tag = 3;
        seletor.close();
    });
    j->BitBtn4Click();
    // Choosing organ 03 brings in all the organs with its CNPJ, hence 01-02-03, while the
    // declarant's name is that of the chosen organ and not of the first in the group.
    EXPECT_EQ(j->Edit8->text(), u"03"_s);
    EXPECT_EQ(j->Edit9->text(), u"01-02-03"_s);
    EXPECT_EQ(j->cnpjOrgao(), u"11222333000144"_s);
    EXPECT_EQ(j->MaskEdit2->text(), u"11-222-333\\0001-44"_s);
    EXPECT_EQ(j->nomeDeclarante(), Nome60(u"Gabinete"_s));

    // Typed codes are looked up when the box loses focus, so setText alone is not enough here,
    // unlike for the account in Edit1. Organ 04 shares its CNPJ with no other and is listed alone;
    // its name loses the accented letter.
    j->Edit8->setText(u"04"_s);
    saiDe(j->Edit8);
    EXPECT_EQ(j->Edit9->text(), u"04"_s);
    EXPECT_EQ(j->nomeDeclarante(), Nome60(u"Cmara"_s));

    // An empty box clears the CNPJ: the run declares as the entity.
    j->Edit8->clear();
    saiDe(j->Edit8);
    EXPECT_TRUE(j->cnpjOrgao().isEmpty());
    EXPECT_TRUE(j->MaskEdit2->text().isEmpty());
    EXPECT_TRUE(j->Edit9->text().isEmpty());
    EXPECT_EQ(j->nomeDeclarante(), QString(60, u' '));
}

TEST(FDirf, TheResponsiblePersonPickerAndTheFolderBrowser)
{
    Ambiente a;
    auto j = a.janela();
    registries::DefineExecutorModal([](registries::TCadastroBase &seletor) {
        seletor.Tag = 3;
        seletor.close();
    });
    j->BitBtn7Click();
    EXPECT_EQ(j->Edit12->text(), u"CARLA DIAS"_s);
    EXPECT_EQ(j->Edit13->text(), u"33333333333"_s);

    QStringList titulos;
    // An empty answer stands for a cancelled dialog. The first one empties Edit2 although the
    // default folder was there, and the last one keeps the folder chosen in between.
    QStringList respostas{QString(), u"/tmp/saida"_s, QString()};
    j->defineSeletorPasta([&](QWidget *, const QString &titulo, const QString &) {
        titulos << titulo;
        return respostas.takeFirst();
    });
    j->btnLocFolderClick();   // cancelled at first use
    EXPECT_TRUE(j->Edit2->text().isEmpty());
    j->btnLocFolderClick();
    EXPECT_EQ(j->Edit2->text(), u"/tmp/saida"_s);
    j->btnLocFolderClick();   // cancelled: the previous folder
    EXPECT_EQ(j->Edit2->text(), u"/tmp/saida"_s);
    EXPECT_EQ(titulos, (QStringList{QString(), u"Selecione um diretório"_s, u"Selecione um diretório"_s}));
}

TEST(FDirf, GerarRefusesWithoutResponsibleOrWithABadThreshold)
{
    Ambiente a;
    QTemporaryDir pasta;
    auto j = a.janela();
    j->Edit2->setText(pasta.path());
    // A witness row: a run that got as far as writing would change the DIRF table, so finding the
    // row intact shows that the refusal came first.
    insere(a.db(), u"DIRF"_s, {{u"CODDEC"_s, u"0508"_s}, {u"CPF"_s, u"1"_s}, {u"NOME"_s, u"ANTES"_s}});

    j->Button1->click();
    EXPECT_EQ(a.prompt.texts(), QStringList{u"Informe o Responsável pela Informação"_s});
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"DIRF.TXT"_s)));
    EXPECT_EQ(linhasDirf(a.db()), QStringList{u"0508 1 ANTES"_s});

    // With the CPF filled in, the first check passes and the run gets as far as converting the
    // threshold, where "12a" fails. The prompt keeps earlier messages, so the count reaches 2.
    j->Edit13->setText(u"99999999999"_s);
    j->MaskEdit1->setText(u"12a"_s);
    j->Button1->click();
    EXPECT_EQ(a.prompt.texts().size(), 2);   // the conversion error box
    EXPECT_TRUE(j->Button1->isEnabled());
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"DIRF.TXT"_s)));
    EXPECT_EQ(linhasDirf(a.db()), QStringList{u"0508 1 ANTES"_s});
}

TEST(FDirf, GerarWritesTheFilesShowsTheCountersAndOpensTheFolder)
{
    Ambiente a;
    QTemporaryDir pasta;
    auto j = a.janela();
    j->Edit2->setText(pasta.path());
    j->Edit13->setText(u"99999999999"_s);
    j->Edit12->setText(u"RESPONSAVEL TESTE"_s);
    // Both account lists are set here so that the expected file does not depend on the defaults.
    j->Edit7->setText(u"100070000"_s);
    j->Edit11->setText(u"100030000 100040000"_s);
    j->Button1->click();
    // The exercise has five natural and two legal persons, so one of each is left out of the
    // counts.
    EXPECT_EQ(a.prompt.texts(), QStringList{u"DIRF gerada na pasta "_s + pasta.path() +
                                            u" Pessoas Naturais: 4 Pessoas Jurídicas: 1"_s});
    EXPECT_EQ(testing_support::readAll(pasta.filePath(u"DIRF.TXT"_s)),
              testing_support::readAll(testing_support::fixturePath(u"federal/DIRF.TXT"_s)));
    // The folder is handed over with a closing slash, which the message does not show.
    EXPECT_EQ(a.pastasAbertas, QStringList{pasta.path() + u'/'});
    EXPECT_TRUE(j->Button1->isEnabled());
    EXPECT_EQ(j->ProgressBar1->value(), 50);   // two per-diem persons of the four natural ones
    EXPECT_EQ(j->ProgressBar2->value(), 100);
    EXPECT_EQ(j->ProgressBar3->value(), 100);
    EXPECT_EQ(j->ProgressBar4->value(), 0);
}

TEST(FDirf, AfterAnErrorCancelarGivesGerarBack)
{
    Ambiente a;
    auto j = a.janela();
    // A folder that must not exist on the machine, so that opening the output file fails after the
    // checks have passed.
    j->Edit2->setText(u"/nao/existe/pasta"_s);
    j->Edit13->setText(u"99999999999"_s);
    j->Button1->click();
    EXPECT_EQ(a.prompt.texts().size(), 1);   // the file error box
    // Unlike after a bad threshold, Button1 stays disabled once the run has failed on the file,
    // although executando is already false; clicking Button2 is what enables it again.
    EXPECT_FALSE(j->Button1->isEnabled());
    EXPECT_TRUE(j->Button3->isEnabled());
    EXPECT_TRUE(j->BitBtn4->isEnabled());
    EXPECT_FALSE(j->executando());
    j->Button2->click();
    EXPECT_TRUE(j->Button1->isEnabled());
}

TEST(FDirf, ThePanelsOpenWhereTheyBelong)
{
    Ambiente a;
    auto j = a.janela();
    // The panels can be visible only once their window is shown, so this test shows it first.
    j->show();
    QApplication::setActiveWindow(j.get());
    j->Button3->click();
    EXPECT_TRUE(j->PainelComplementar->isVisible());
    EXPECT_EQ(j->PainelComplementar->geometry(), QRect(256, 104, 217, 161));
    // focusWidget gives the child that last took focus inside the window, so the check does not
    // depend on the desktop really activating it.
    EXPECT_EQ(j->focusWidget(), j->edtNatureza48);

    QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Double-clicking the label opens the second panel. The focus stays in the first panel's box,
    // as the last check shows.
    QApplication::sendEvent(j->Label6, &duplo);
    EXPECT_TRUE(j->PainelParcial->isVisible());
    EXPECT_EQ(j->PainelParcial->geometry(), QRect(90, 90, 281, 153));
    EXPECT_EQ(j->focusWidget(), j->edtNatureza48);
}

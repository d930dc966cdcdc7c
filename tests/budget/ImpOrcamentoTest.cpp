// The budget printing window: which statements run, in which order, and how.
#include "budget/Demonstrativo.h"
#include "budget/FImpOrcamento.h"
#include "budget/FRelOrcamento.h"

#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

using budget::TImpOrcamento;
using budget::TipoDemonstrativo;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// Runs the budget printing window and records what it does, so that a test can compare the order
// of the statements with the one expected. The fixture hooks the preview, which adds each report
// name to previas, and wraps the window factories, which add each class to criadas. By default
// many statements are replaced by doubles; with false the registered ones run. A test ticks boxes
// by name, calls Button1Click inside runHandler, and then looks at both lists and at the windows
// still open. Since the preview hook points back to the fixture, it must be taken off before the
// fixture goes.
QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// Members are destroyed in reverse order, so the main window goes before the temporary database,
// the prompt and the folder it works with. Keep principal below those three.
struct Impressao {
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t;
    std::unique_ptr<TPrincipal> principal;
    QStringList previas;     // report names, in the order previewed
    QStringList criadas;     // window classes created
    // Holds the class name of one double. It is read when that double runs, so a test may set it
    // after building the fixture; while it is empty no double fails.
    QString falha;           // the double that fails

    // With dubles false the statements of the module stay in place. The factories are not wrapped
    // either, so criadas remains empty.
    explicit Impressao(bool dubles = true)
    {
        // The module registers first and the doubles later, because a double has to take the place
        // of the statement registered under the same class.
        RegistraModuloOrcamento();
        principal = std::make_unique<TPrincipal>(QStringList{L("-dev")});
        principal->SQLConnection1.configure(t.db().settings());
        principal->NomeEntidade = L("Ent");
        // Replaces the preview for the whole process, not just for this window, and captures this;
        // the destructor has to undo it.
        platform::report::setPreview([this](const platform::report::PreparedReport &r) { previas << r.name; });
        if (dubles)
            registraDubles();
    }
    ~Impressao()
    {
        // The hook goes first, so that nothing can write to previas once the fixture starts to
        // come apart.
        platform::report::setPreview({});
        principal->SQLConnection1.close();
    }

    // Statements not built here: descriptions of their kinds that print a page.
    void registraDubles()
    {
        const struct {
            const char *classe;
            // The kind decides how a run treats the statement: Oculto and Progresso preview within
            // the run, while Opcoes opens a window that waits for its own button.
            TipoDemonstrativo tipo;
        } dubles[] = {{"TCriticaOrcamento", TipoDemonstrativo::Oculto},
                      {"TRelRecFonteDespUso", TipoDemonstrativo::Oculto},
                      {"TRelRecFonteDespUnidade", TipoDemonstrativo::Oculto},
                      {"TRelRecFonteDesFuncao", TipoDemonstrativo::Oculto},
                      {"TRelRecDesCatEco", TipoDemonstrativo::Oculto},
                      {"TRelRecCatEco", TipoDemonstrativo::Opcoes},
                      {"TRelDesCatEco", TipoDemonstrativo::Oculto},
                      {"TRelDetalhamentoDespesa", TipoDemonstrativo::Progresso},
                      {"TRelProgTrabConsoliado", TipoDemonstrativo::Oculto},
                      {"TRelProgTrabalho", TipoDemonstrativo::Opcoes},
                      {"TDepAnexo7", TipoDemonstrativo::Opcoes},
                      {"TRelProgTrabVinculo", TipoDemonstrativo::Oculto},
                      {"TRelDesCatEcoConsolidado", TipoDemonstrativo::Opcoes},
                      {"TRelDespOrgFuncao", TipoDemonstrativo::Oculto},
                      {"TRelDesenbolso", TipoDemonstrativo::Oculto}};
        for (const auto &d : dubles) {
            budget::DescricaoDemonstrativo desc;
            desc.classe = L(d.classe);
            // A preview carries the caption as its name. With the class name as caption, previas
            // can be compared directly with class names.
            desc.legenda = L(d.classe);
            desc.tipo = d.tipo;
            // A copy for the lambda, which outlives both this pass of the loop and desc.
            const QString classe = desc.classe;
            // The comparison with falha happens at each run. The exception leaves monta in the
            // middle of the printing run, as a failed query would.
            desc.monta = [this, classe](budget::ContextoDemonstrativo &) {
                if (classe == falha)
                    throw DatabaseError(L("Procedimento desconhecido"));
            };
            budget::RegistraDemonstrativo(desc);
        }
        // Every creation recorded.
        for (const budget::CaixaImpressao &c : budget::CaixasImpressao()) {
            // Comes after the doubles, so that their factories are the ones wrapped.
            const QString classe = L(c.classe);
            // A box may stand for no window at all; there is no factory to wrap for it.
            if (classe.isEmpty())
                continue;
            // The present factory is fetched and kept before the class is registered again. Looked
            // up inside the lambda, it would be the wrapper itself and call itself without end.
            const FabricaJanela fabrica = FabricaDeJanela(classe);
            RegistraFabricaJanela(classe, [this, classe, fabrica](TPrincipal &p) {
                criadas << classe;
                return fabrica(p);
            });
        }
    }

    // The caller owns the window. A test that needs a fresh state, with EmissaoGeral back at 0,
    // simply asks for another one.
    std::unique_ptr<TImpOrcamento> janela()
    {
        auto j = std::make_unique<TImpOrcamento>(*principal);
        j->show();
        return j;
    }
    // Uses click and not setChecked, so the box reacts as it does to a user.
    static void clica(TImpOrcamento &j, const char *caixa) { j.caixa(caixa)->click(); }
    bool aberta(const char *classe)
    {
        // A closed window is deleted through a deferred event. Without this it could still be
        // found and counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *w = budget::ReferenciaDemonstrativo(L(classe));
        // Tests isHidden and not isVisible: the main window is never shown in these tests, and a
        // child of a window not shown is never visible, even when it is open.
        return w && !w->isHidden();
    }
    // Searches the widgets of the whole application by object name, so it also finds a window that
    // ReferenciaDemonstrativo no longer knows about.
    int janelasDaClasse(const char *classe)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == L(classe))
                ++n;
        return n;
    }
};

TEST(ImpOrcamento, TheGeneralEmissionRunsEveryStatementInTheWindowsOrder)
{
    Impressao a;
    auto j = a.janela();
    Impressao::clica(*j, "CheckBox18");
    EXPECT_EQ(j->EmissaoGeral, 1);
    // The general emission ticks the other boxes but leaves out these two, the consistency check
    // and annex 6 consolidated.
    EXPECT_FALSE(j->caixa("CheckBox20")->isChecked());
    EXPECT_FALSE(j->caixa("CheckBox19")->isChecked());
    EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
    // The doubles appear under their class names, and the four statements without a double under
    // their own captions. The four doubles of kind Opcoes are missing, because the run itself does
    // not print them.
    const QStringList esperadas = {L("TRelRecFonteDespUso"), L("TRelRecFonteDespUnidade"), L("TRelRecFonteDesFuncao"),
                                   L("TRelRecDesCatEco"), L("TRelDesCatEco"), L("TRelDetalhamentoDespesa"),
                                   L("TRelProgTrabConsoliado"), L("TRelProgTrabVinculo"), L("TRelDespOrgFuncao"),
                                   QString::fromUtf8("Demonstrativo da Legislação da Receita"),
                                   QString::fromUtf8("Relação de Ações Por Tipo"),
                                   QString::fromUtf8("Relatório Receita por Fonte"),
                                   QString::fromUtf8("Relatório Despesa por Orgão"), L("TRelDesenbolso")};
    EXPECT_EQ(a.previas, esperadas);
    // Boxes 5 and 11 opened and closed at once; 9's window waits for its sphere.
    EXPECT_TRUE(a.criadas.contains(L("TRelRecCatEco")));
    EXPECT_TRUE(a.criadas.contains(L("TRelDesCatEcoConsolidado")));
    EXPECT_FALSE(a.aberta("TRelRecCatEco"));
    EXPECT_FALSE(a.aberta("TRelDesCatEcoConsolidado"));
    // Hidden would not be enough: no widget of that class may be left.
    EXPECT_EQ(a.janelasDaClasse("TRelRecCatEco"), 0);
    EXPECT_TRUE(a.aberta("TDepAnexo7"));
    // The window itself sits inside a frame, so the frame is its parent widget, and the frame must
    // belong to the area of the main window.
    auto *anexo7 = qobject_cast<QMdiSubWindow *>(budget::ReferenciaDemonstrativo(L("TDepAnexo7"))->parentWidget());
    ASSERT_NE(anexo7, nullptr);
    EXPECT_EQ(anexo7->mdiArea(), a.principal->mdiArea());
    // Hidden statements never showed and are gone.
    EXPECT_EQ(a.janelasDaClasse("TRelReceitaFonte"), 0);
    EXPECT_FALSE(budget::ReferenciaDemonstrativo(L("TRelReceitaFonte")));
    // The complete run goes through without a single question or message.
    EXPECT_TRUE(a.prompt.entries().empty());
}

TEST(ImpOrcamento, AnOptionsStatementStaysOpenUnlessTheGeneralEmissionWasClicked)
{
    Impressao a;
    {
        // Fresh window: box 5 alone stays open, an MDI child with its spheres.
        auto j = a.janela();
        Impressao::clica(*j, "CheckBox5");
        EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
        EXPECT_TRUE(a.aberta("TRelRecCatEco"));
        // The run only opened the window; an options statement prints nothing until its own button
        // is pressed.
        EXPECT_TRUE(a.previas.isEmpty());
        auto *w = dynamic_cast<budget::TRelatorioOrcamento *>(budget::ReferenciaDemonstrativo(L("TRelRecCatEco")).data());
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->RadioGroup1, nullptr);
        EXPECT_EQ(w->esfera(), 0);
        // Its own button runs it with the sphere chosen.
        w->selecionaEsfera(2);
        // The third choice, index 2, has to come out as budget::Seguridade; the window started at
        // index 0.
        EXPECT_EQ(w->esfera(), budget::Seguridade);
        w->BitBtn1->click();
        EXPECT_EQ(a.previas, QStringList{L("TRelRecCatEco")});
        w->close();
        EXPECT_FALSE(a.aberta("TRelRecCatEco"));
    }
    // Ticked and unticked: the flag stays, so box 5 opens and closes at once.
    auto j = a.janela();
    // The flag belongs to the window object, so a new window starts without it although the last
    // one may have had it.
    EXPECT_EQ(j->EmissaoGeral, 0);
    Impressao::clica(*j, "CheckBox18");
    Impressao::clica(*j, "CheckBox18");
    EXPECT_EQ(j->EmissaoGeral, 1);
    // The second click takes the ticks off the other boxes again, which leaves box 5 as the only
    // statement to run.
    EXPECT_FALSE(j->caixa("CheckBox15")->isChecked());
    Impressao::clica(*j, "CheckBox5");
    // Box 5 already created this class in the block above; that entry has to go before the exact
    // comparison below.
    a.criadas.clear();
    EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
    EXPECT_EQ(a.criadas, QStringList{L("TRelRecCatEco")});
    EXPECT_FALSE(a.aberta("TRelRecCatEco"));
}

TEST(ImpOrcamento, TheConsistencyCheckRunsAlone)
{
    Impressao a;
    auto j = a.janela();
    // Box 15 is ticked beforehand, so that the loop shows the consistency check removing a tick
    // and not merely finding none.
    Impressao::clica(*j, "CheckBox15");
    Impressao::clica(*j, "CheckBox19");
    for (const budget::CaixaImpressao &c : budget::CaixasImpressao()) {
        // The names are plain character pointers, so == would compare addresses and not text.
        if (qstrcmp(c.nome, "CheckBox19") == 0)
            continue;
        EXPECT_FALSE(j->caixa(c.nome)->isEnabled()) << c.nome;
        EXPECT_FALSE(j->caixa(c.nome)->isChecked()) << c.nome;
    }
    EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
    EXPECT_EQ(a.previas, QStringList{L("TCriticaOrcamento")});
    Impressao::clica(*j, "CheckBox19");
    EXPECT_TRUE(j->caixa("CheckBox18")->isEnabled());
    EXPECT_TRUE(j->caixa("CheckBox20")->isEnabled());
    // Unticking the check enables the boxes again but does not bring back the tick that box 15 had
    // before.
    EXPECT_FALSE(j->caixa("CheckBox15")->isChecked());
}

TEST(ImpOrcamento, AFailingStatementStopsTheRunAndItsWindowIsGone)
{
    Impressao a;
    // This is the third statement of the run, so two previews come before the failure and the
    // remaining ones can be shown not to follow.
    a.falha = L("TRelRecFonteDesFuncao");
    auto j = a.janela();
    Impressao::clica(*j, "CheckBox18");
    EXPECT_FALSE(platform::runHandler([&] { j->Button1Click(); }));
    EXPECT_EQ(a.previas, (QStringList{L("TRelRecFonteDespUso"), L("TRelRecFonteDespUnidade")}));
    // The window was already created when monta threw. It must neither stay registered nor remain
    // as a widget.
    EXPECT_FALSE(budget::ReferenciaDemonstrativo(a.falha));
    EXPECT_EQ(a.janelasDaClasse("TRelRecFonteDesFuncao"), 0);
    ASSERT_EQ(a.prompt.entries().size(), 1u);
    EXPECT_TRUE(a.prompt.texts().first().contains(L("Procedimento desconhecido")));
    // The next statement in the order was not even created, so the run stops at the failure and
    // does not skip over it.
    EXPECT_FALSE(a.criadas.contains(L("TRelRecDesCatEco")));
}

TEST(ImpOrcamento, ABoxIsEnabledWhenItsStatementExistsAndTheRealStatementsRunInOrder)
{
    // No doubles here: the statements are those the budget module registers.
    Impressao a(false);
    auto j = a.janela();
    for (const char *c : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox8", "CheckBox9", "CheckBox10",
                          "CheckBox12", "CheckBox13", "CheckBox14", "CheckBox15", "CheckBox16", "CheckBox18",
                          "CheckBox20"})
        EXPECT_TRUE(j->caixa(c)->isEnabled()) << c;
    for (const budget::CaixaImpressao &c : budget::CaixasImpressao())
        if (c.execucao != budget::ExecucaoCaixa::Nenhuma) {
            // The rule holds in both directions: a box with a window factory is enabled and a box
            // without one is disabled, so a statement added later needs no change here.
            EXPECT_EQ(j->caixa(c.nome)->isEnabled(), ExisteFabricaJanela(L(c.classe))) << c.nome;
        }
    Impressao::clica(*j, "CheckBox18");
    for (const budget::CaixaImpressao &c : budget::CaixasImpressao())
        // The general emission leaves the consistency check and annex 6 consolidated alone.
        if (c.execucao != budget::ExecucaoCaixa::Nenhuma && qstrcmp(c.nome, "CheckBox20") != 0
            && qstrcmp(c.nome, "CheckBox19") != 0) {
            EXPECT_EQ(j->caixa(c.nome)->isChecked(), ExisteFabricaJanela(L(c.classe))) << c.nome;
        }
    // Every statement built so far previews, in the table's order.
    QStringList prontas;
    // The expected list is taken from the table and the ticks, so it grows with the statements.
    // Boxes that open an options window are left out, as they preview nothing during the run.
    for (const budget::CaixaImpressao &c : budget::CaixasImpressao())
        if (c.execucao == budget::ExecucaoCaixa::RodaEFecha && j->caixa(c.nome)->isChecked())
            prontas << budget::Demonstrativo(L(c.classe))->legenda.trimmed();
    EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
    EXPECT_EQ(a.previas, prontas);
    // A lower bound, because two empty lists would also be equal in the line above.
    EXPECT_GE(a.previas.size(), 4);
    // The annex 2 revenue window opened and closed at once after the general emission;
    // annex 7 waits for its sphere, and its "Confirmar" runs it.
    EXPECT_FALSE(budget::ReferenciaDemonstrativo(L("TRelRecCatEco")));
    EXPECT_TRUE(a.aberta("TDepAnexo7"));
    auto *anexo7 = dynamic_cast<budget::TRelatorioOrcamento *>(budget::ReferenciaDemonstrativo(L("TDepAnexo7")).data());
    ASSERT_NE(anexo7, nullptr);
    EXPECT_EQ(anexo7->BitBtn1->text(), L("&Confirmar"));
    // Emptied so that the next comparison sees only what the button of the annex prints.
    a.previas.clear();
    anexo7->BitBtn1->click();
    EXPECT_EQ(a.previas, QStringList{QString::fromUtf8("Despesa por Função, Subfunção e Programa por Projetos e "
                                                       "Atividades - Anexo 07")});
    // Printing does not close an options window; the user can choose another sphere and print
    // again.
    EXPECT_TRUE(a.aberta("TDepAnexo7"));
    anexo7->close();
    // Annex 6 consolidated ticked as well opens and closes at once.
    Impressao::clica(*j, "CheckBox20");
    a.previas.clear();
    // EmissaoGeral is still 1 from the earlier click, so the options window of box 20 opens and
    // closes without waiting, and the previews are the same as before.
    EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
    EXPECT_FALSE(a.aberta("TRelProgTrabalho"));
    EXPECT_EQ(a.janelasDaClasse("TRelProgTrabalho"), 0);
    EXPECT_EQ(a.previas, prontas);
    // The boxes are listed in the order they run.
    QStringList nomes;
    for (const budget::CaixaImpressao &c : budget::CaixasImpressao())
        nomes << L(c.nome);
    // The order is that of the run and not of the numbers: box 19 comes first, and box 20 stands
    // between 8 and 9.
    EXPECT_EQ(nomes.join(' '), L("CheckBox19 CheckBox3 CheckBox2 CheckBox1 CheckBox4 CheckBox5 CheckBox6 CheckBox7 "
                                 "CheckBox8 CheckBox20 CheckBox9 CheckBox10 CheckBox11 CheckBox12 CheckBox13 "
                                 "CheckBox14 CheckBox15 CheckBox16 CheckBox17 CheckBox18"));
}

}

namespace {

TEST(ImpOrcamento, TheAnnexTwoRevenueWindowWaitsForItsSphere)
{
    Impressao a(false);
    auto j = a.janela();
    Impressao::clica(*j, "CheckBox5");
    // Box 18 was not touched, so the flag is 0 and the window stays open for the user.
    EXPECT_TRUE(platform::runHandler([&] { j->Button1Click(); }));
    auto *w = dynamic_cast<budget::TRelatorioOrcamento *>(budget::ReferenciaDemonstrativo(L("TRelRecCatEco")).data());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(a.previas.isEmpty());
    EXPECT_EQ(w->BitBtn2->text(), QStringLiteral("Cance&lar"));
    w->selecionaEsfera(1);
    w->BitBtn1->click();
    // The two spaces after "Segundo" are part of the caption, and the comparison is exact.
    EXPECT_EQ(a.previas, QStringList{QString::fromUtf8("Receita Segundo  as Categorias Econômicas")});
    EXPECT_TRUE(a.prompt.entries().empty());
    w->BitBtn2->click();
    EXPECT_FALSE(a.aberta("TRelRecCatEco"));
}

}

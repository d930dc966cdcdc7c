/*
 * Drives the SIM history adjustment window through its own widgets and handlers against a
 * temporary database, and judges it by prompts, labels, tick states, stored rows and requested
 * addresses. The tests share a fixture that seeds one entity before a window exists, because the
 * window reads it on creation. Folder picking, difference finding and report preview are swapped
 * for callbacks, so a test can see what ran and in what order. Months come from a zero-based list:
 * index 3 is April, and index -1 means none was chosen, which several commands refuse. One test
 * goes through the SIM window instead, to check how the adjustment window is opened and reused.
 */
#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Report.h"
#include "sim/core/FSim.h"
#include "sim/core/ModuloSim.h"
#include "sim/core/SimContexto.h"
#include "sim/tools/FImpTalao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

using testing_support::ServidorHttpTeste;

namespace {

// Members are built in the order raiz, t, prompt and destroyed in reverse, so the temporary root
// exists before the database and outlives it. The constructor body runs after that, which is why
// it can already write a file and insert a row.
class JanelaAjuste : public ::testing::Test {
protected:
    JanelaAjuste()
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), "[Sim]\r\nDestino=1\r\n");
        // The window takes its defaults from this row: 2021 becomes the exercise in the spin box,
        // and the city and name go into the report context.
        t.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTEXERCICIO, ENTFONE) VALUES "
                                   "(1, 'Prefeitura de Aurora', 'Aurora', 2021, '(88) 3511-2233')"));
    }
    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    // Messages pile up here for the whole test, so the tests compare either the complete list or
    // just last().
    testing_support::ScriptedPrompt prompt;
};

// The boxes the tick rules touch, ticked (1) or not (0), and whether "Atualizar API" is enabled.
QString estado(const TFrmImpTalao &w)
{
    QString s;
    // The order of this list is the order of the digits in the result. Ticking boxes 3 and 4 alone
    // gives "0110000", and every expected string in the tick tests depends on that order.
    for (const QCheckBox *c : {w.CheckBox1, w.CheckBox3, w.CheckBox4, w.CheckBox11, w.CheckBox18, w.CheckBox19,
                               w.CheckBox20})
        s += c->isChecked() ? u'1' : u'0';
    return s + (w.SpeedButton3->isEnabled() ? QStringLiteral(" api") : QStringLiteral(" -"));
}

} // namespace

TEST_F(JanelaAjuste, CreationReadsTheEntityAndSetsNothingElse)
{
    // The second argument is a callback that yields the SIM context. It can be left empty as long
    // as no command that needs that context is run.
    TFrmImpTalao w(t.db(), {});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ajusta Histórico do SIM"));
    EXPECT_EQ(w.size(), QSize(418, 537));
    EXPECT_EQ(w.SpinEdit1->value(), 2021);
    // No month is preselected. The entry at index 2 is Março, so month number = index + 1.
    EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w.ComboBox1->placeholderText(), QStringLiteral("Competência"));
    EXPECT_EQ(w.ComboBox1->count(), 12);
    EXPECT_EQ(w.ComboBox1->itemText(2), QStringLiteral("Março"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Importar."));
    EXPECT_TRUE(w.Edit2->text().isEmpty());
    EXPECT_EQ(estado(w), QStringLiteral("0000000 api"));
    EXPECT_EQ(w.GroupBox1->title(), QStringLiteral("Atualiza Histórico do SIM pela API TCE "));
    EXPECT_EQ(w.SpeedButton3->text(), QStringLiteral("Atualizar API"));
    EXPECT_FALSE(w.Button3->isEnabled());
    // Boxes 6 and 9 are among these disabled ones. QCheckBox::click() does nothing on a disabled
    // box, so the tick tests set those two with setChecked instead.
    for (const QCheckBox *c : {w.CheckBox5, w.CheckBox6, w.CheckBox7, w.chk1, w.CheckBox8, w.CheckBox9, w.CheckBox10,
                               w.CheckBox12, w.CheckBox15, w.CheckBox16, w.CheckBox17})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // isHidden() is asked rather than isVisible(): the window is never shown here, so isVisible()
    // would be false for every child and prove nothing. The list type is spelled out because
    // buttons and a label are mixed.
    for (const QWidget *b : std::initializer_list<const QWidget *>{w.SpeedButton2, w.SpeedButton1, w.Button8, w.btn2,
                                                                    w.btn3, w.btn1, w.Label2})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    const ContextoAjusteSim ctx = w.contexto();
    EXPECT_EQ(ctx.municipioRelatorio, QStringLiteral("Aurora"));
    EXPECT_EQ(ctx.entidadeRelatorio, QStringLiteral("Prefeitura de Aurora"));
}

// Runs each row of the table on a window of its own and compares the boxes and the button as one
// string, so a rule that disturbs an unrelated box also fails.
TEST_F(JanelaAjuste, TickRules)
{
    const struct {
        const char *caso;
        std::function<void(TFrmImpTalao &)> faz;
        const char *esperado;   // 1, 3, 4, 11, 18, 19, 20 and "Atualizar API"
    } casos[] = {
        {"Orçamento Receita ticks both revenues", [](TFrmImpTalao &w) { w.CheckBox1->click(); }, "1110000 api"},
        {"and unticks them",
         [](TFrmImpTalao &w) {
             // Starting from nothing, the first click gives 1110000 and the second takes all three
             // ticks away again.
             w.CheckBox1->click();
             w.CheckBox1->click();
         },
         "0000000 api"},
        {"Receita Arrecadação ticks Receita Anulação", [](TFrmImpTalao &w) { w.CheckBox3->click(); }, "0110000 api"},
        {"the difference group's box sets the download group's annulment to the download's receipts",
         [](TFrmImpTalao &w) {
             // Box 4 is ticked first so that the rule has something to undo. Clicking box 11
             // copies box 3, which is unticked, into box 4, so only the digit of box 11 is left:
             // 0001000.
             w.CheckBox4->click();
             w.CheckBox11->click();
         },
         "0001000 api"},
        {"the difference group's Orçamento Receita runs the first rule",
         [](TFrmImpTalao &w) {
             // setChecked does not emit clicked, so neither line runs a click handler; the handler
             // is then called directly. It brings boxes 3 and 4 into line with box 1, giving
             // 1110000.
             w.CheckBox9->setChecked(true);
             w.CheckBox1->setChecked(true);
             w.CheckBox1Click();
         },
         "1110000 api"},
        {"one print box at a time",
         [](TFrmImpTalao &w) {
             // The second click clears box 18 while ticking box 19, so the fifth digit falls back
             // to 0 and the sixth becomes 1.
             w.CheckBox18->click();
             w.CheckBox19->click();
         },
         "0000010 api"},
        {"unticking a print box touches no other",
         [](TFrmImpTalao &w) {
             // Ticking box 20 clears box 18, and unticking box 20 does not bring box 18 back, so
             // the string ends as all zeros.
             w.CheckBox18->click();
             w.CheckBox20->click();
             w.CheckBox20->click();
         },
         "0000000 api"},
        {"Liquidação ticked disables Atualizar API", [](TFrmImpTalao &w) { w.CheckBox6->setChecked(true); },
         "0000000 -"},
        {"and unticked enables it",
         [](TFrmImpTalao &w) {
             // The button follows the state of the box and not a click, since setChecked alone is
             // enough to switch it off and on again.
             w.CheckBox6->setChecked(true);
             w.CheckBox6->setChecked(false);
         },
         "0000000 api"},
    };
    for (const auto &c : casos) {
        // A fresh window per row keeps ticks of one case from leaking into the next.
        TFrmImpTalao w(t.db(), {});
        c.faz(w);
        EXPECT_EQ(estado(w), QString::fromLatin1(c.esperado)) << c.caso;
    }
}

// One OK button serves several print boxes. The test goes from no tick, to a tick that still lacks
// a month, to a complete request, and then to another command, checking each time that nothing
// else ran.
TEST_F(JanelaAjuste, PrintOkRunsTheTickedCommandOnly)
{
    std::vector<QStringList> vistos;
    // Stands in for the report preview and keeps the lines of every report sent to it, so the size
    // of vistos is the number of reports shown. The lambda refers to a local variable and must be
    // unhooked before the test returns.
    platform::report::setPreview([&](const platform::report::PreparedReport &r) { vistos.push_back(r.lines()); });
    TFrmImpTalao w(t.db(), {});
    // With no box ticked the click is silent: no prompt, no report, and the comparison table is
    // not even created.
    w.Button1->click();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_TRUE(vistos.empty());
    EXPECT_FALSE(t.db().tableExists(QStringLiteral("COMPARA")));

    // The vouchers need a month.
    w.CheckBox18->click();
    w.Button1->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    // Index 4 is May. The single report counted afterwards also proves that the refused click
    // before it printed nothing.
    w.ComboBox1->setCurrentIndex(4);
    w.Button1->click();
    EXPECT_EQ(vistos.size(), 1u);

    // Ticking box 20 drops box 18, so the same button now fills COMPARA and leaves the report
    // count at 1.
    w.CheckBox20->click();
    w.Button1->click();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Ok"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM COMPARA")).toInt(), 48);
    EXPECT_EQ(vistos.size(), 1u);
    // An empty function removes the hook, which would otherwise keep a reference to vistos after
    // the test has ended.
    platform::report::setPreview({});
}

// Replaces the three finders with recorders, so only the choice and order of the calls are tested,
// without a month or any documents.
TEST_F(JanelaAjuste, DifferenceOkRunsEveryTickedFinderInOrder)
{
    TFrmImpTalao w(t.db(), {});
    QStringList rodados;
    w.diferencaReceitas = [&] { rodados << QStringLiteral("TR"); };
    w.diferencaLiquidacoes = [&] { rodados << QStringLiteral("LQ"); };
    w.diferencaEmpenhos = [&] { rodados << QStringLiteral("NE"); };
    w.SpeedButton4->click();
    EXPECT_TRUE(rodados.isEmpty());
    // The ticks are made in the order NE, LQ, TR, but the run gives TR, LQ, NE: the order is fixed
    // by the command and not by the user's clicks.
    w.CheckBox13->click();
    w.CheckBox14->click();
    w.CheckBox11->click();
    w.SpeedButton4->click();
    EXPECT_EQ(rodados, (QStringList{QStringLiteral("TR"), QStringLiteral("LQ"), QStringLiteral("NE")}));
    rodados.clear();
    // With boxes 11 and 14 unticked just box 13 remains, which ties that box to the commitment
    // finder.
    w.CheckBox11->click();
    w.CheckBox14->click();
    w.SpeedButton4->click();
    EXPECT_EQ(rodados, QStringList{QStringLiteral("NE")});
}

TEST_F(JanelaAjuste, FolderPickerWritesItsFolderAlsoWhenCancelled)
{
    TFrmImpTalao w(t.db(), {});
    QStringList titulos;
    QString resposta = QStringLiteral("/dados/saida");
    w.seletorPasta = [&](QWidget *dono, const QString &titulo, const QString &ultima) {
        EXPECT_EQ(dono, &w);
        titulos << titulo;
        // The test is on isNull(), so a default-constructed QString stands for a cancelled dialog.
        // The picker then hands back the folder it was given as the last one.
        return resposta.isNull() ? ultima : resposta;   // null: cancelled
    };
    w.btnLocFolder->click();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("/dados/saida"));
    // The typed text is there to be lost. On cancel the window writes the folder it remembers from
    // the previous pick, not the text in the box, so "/digitada" gives way to "/dados/saida".
    w.Edit2->setText(QStringLiteral("/digitada"));
    resposta = QString();
    w.btnLocFolder->click();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("/dados/saida"));
    // The first opening has an empty title and the second a real one. A null QString compares
    // equal to an empty one, so QString() matches either.
    EXPECT_EQ(titulos, (QStringList{QString(), QStringLiteral("Selecione um diretório")}));
}

TEST_F(JanelaAjuste, RefreshTakesTheWindowsBoxesWhenItStarts)
{
    // The commitment annulments' header alone: no annulment.
    ServidorHttpTeste servidor([](const ServidorHttpTeste::Pedido &) {
        // The reply holds just the column names, so the download succeeds with no row to store and
        // the test can concentrate on the request.
        return ServidorHttpTeste::resposta(200, "OK",
                                           "codigo_municipio;exercicio_orcamento;codigo_orgao;codigo_unidade;"
                                           "data_empenho;numero_empenho;numero_nota;data_referencia;data_anulacao;"
                                           "modalidade;historico;valor_anterior;valor_anulado;valor_atual\r\n");
    });
    // Points the open-data host at the local server before the window is built, so the request can
    // be inspected.
    raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[Tribunal]\r\nHostDadosAbertos=" + servidor.host().toLatin1() + "\r\n");
    SimContexto sim;
    sim.CodigoMunicipio = QStringLiteral("178");
    // The callback returns the address of a local context, which is declared before the window and
    // therefore outlives it.
    TFrmImpTalao w(t.db(), [&]() -> SimContexto * { return &sim; });
    w.CheckBox21->click();
    // Without a month the command stops at the prompt, before any request leaves.
    w.SpeedButton3->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    EXPECT_TRUE(servidor.pedidos().empty());

    // The month chosen, then the exercise changed: the command works on the new exercise.
    w.ComboBox1->setCurrentIndex(3);
    // The handler is called directly, as no focus moves in the test. Index 3 with exercise 2021
    // yields "042021".
    w.ComboBox1Exit();
    EXPECT_EQ(w.CompetenciaAjuste(), QStringLiteral("042021"));
    // Only the exercise changes, and the exit handler is not called again. The click itself must
    // rebuild the competence, from "042021" to "042022".
    w.SpinEdit1->setValue(2022);
    w.SpeedButton3->click();
    EXPECT_EQ(w.CompetenciaAjuste(), QStringLiteral("042022"));
    // ASSERT stops the test here if no request arrived, since the next check indexes the first
    // one.
    ASSERT_EQ(servidor.pedidos().size(), 1u);
    // The exercise travels as the year followed by two zeros, so 2022 becomes 202200, and the
    // municipality code comes from the SIM context.
    EXPECT_EQ(servidor.pedidos()[0].alvo,
              "/sim/1_0/anulacoes_empenhos.csv?codigo_municipio=178&exercicio_orcamento=202200");
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Importando Cancelamento de Empenho"));
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Importação Concliuda"));
}

// Opens the adjustment window from the SIM window's button and checks both sides of the gate: a
// bad municipality code creates nothing, and a good one creates a window that later clicks bring
// back with its contents.
TEST_F(JanelaAjuste, AjustaSimOpensOneWindowThatClosingOnlyHides)
{
    RegistraModuloSim();
    TPrincipal principal({QStringLiteral("-dev")});
    // Gives the main window's connection the settings of the test database before the SIM window
    // is created.
    principal.SQLConnection1.configure(t.db().settings());
    {
        TSIM sim(t.db());
        // The field takes three characters: two digits, or digits among other characters.
        for (const char *codigo : {"27", "2-7"}) {
            sim.Edit1->setText(QString::fromLatin1(codigo));
            // runHandler reports false for the refused command. Each code adds one message, hence
            // two equal texts below.
            EXPECT_FALSE(platform::runHandler([&] { sim.Button5Click(); }));
        }
        EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Código do Município Inválido"),
                                               QStringLiteral("Código do Município Inválido")}));
        EXPECT_TRUE(FrmImpTalao.isNull());

        sim.Edit1->setText(QStringLiteral("027"));
        EXPECT_TRUE(platform::runHandler([&] { sim.Button5Click(); }));
        // The guarded pointer is dereferenced next, so a null one has to end the test here.
        ASSERT_FALSE(FrmImpTalao.isNull());
        TFrmImpTalao *w = FrmImpTalao;
        EXPECT_TRUE(w->isVisible());
        // These four values are set just to be found again after closing and reopening, which a
        // newly built window would not show.
        w->ComboBox1->setCurrentIndex(6);
        w->SpinEdit1->setValue(2020);
        w->CheckBox19->click();
        w->Edit2->setText(QStringLiteral("/saida"));
        w->close();
        EXPECT_FALSE(w->isVisible());

        EXPECT_TRUE(platform::runHandler([&] { sim.Button5Click(); }));
        // The same address shows that the window was reused, not destroyed and rebuilt.
        EXPECT_EQ(FrmImpTalao.data(), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->ComboBox1->currentIndex(), 6);
        EXPECT_EQ(w->SpinEdit1->value(), 2020);
        EXPECT_TRUE(w->CheckBox19->isChecked());
        EXPECT_EQ(w->Edit2->text(), QStringLiteral("/saida"));
    }
    // Closing only hid the window, so the test frees it, while the main window and the test
    // database still exist. Deleting a null pointer would do nothing.
    delete FrmImpTalao.data();
}

TEST_F(JanelaAjuste, FindersNeedAMonthAndShowEachDocument)
{
    // The settlement points at commitment 7 through LIQEMPENHO, which is how the finder can show
    // the number '0001' for it.
    t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (7, '0001')"));
    t.db().exec(QStringLiteral("INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 7, "
                               "'2021-04-10', 10)"));
    TFrmImpTalao w(t.db(), {});
    EXPECT_TRUE(w.Button2->isHidden());
    EXPECT_EQ(w.Button2->text(), QStringLiteral("Exclui TCE AT"));
    w.CheckBox14->click();
    w.SpeedButton4->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt(), 0);

    // Index 3 is April, the month of the settlement's date; with another month it would fall
    // outside the search.
    w.ComboBox1->setCurrentIndex(3);
    w.SpeedButton4->click();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("ok"));
    EXPECT_EQ(w.Edit4->text(), QStringLiteral("0001"));
    // The second figure is the settlement's 10, written with a decimal comma. The first is 0,00,
    // as no history row was inserted for it.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT OCORRENCIA1 || ' ' || OCORRENCIA2 FROM SIM_ERROS")).toString(),
              QStringLiteral("0,00 10,00"));

    // "Exclui TCE AT" writes into the folder box, the hidden label taking its status.
    w.Edit2->setText(raiz.path());
    // click() works on a hidden button as long as it is enabled, which lets the test run commands
    // that the window does not offer.
    w.Button2->click();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Arquivo Gerado"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Anulação de Receita Orçamentária"));

    // "AC - AT": the passes' captions on the folder label, the second gauge full at the end.
    w.Button7->click();
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("ok"));
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Anulação Talão Enviado Indevido"));
    EXPECT_EQ(w.ProgressBar2->value(), 100);

    for (QPushButton *b : {w.Button4, w.Button5}) {
        EXPECT_TRUE(b->isHidden());
        b->click();
        EXPECT_EQ(prompt.texts().last(), QStringLiteral("Arquivo Gerado"));
    }
}

TEST_F(JanelaAjuste, AjustaLiNeedsAMonthAndWritesIntoTheFolderBox)
{
    // The history row agrees with the tender in number and date but carries an outdated manager,
    // 'velho', and the send mark 'M'. The mark shows later whether the row was touched.
    t.db().runScript(QStringLiteral(
        "INSERT INTO COMISSAOLICITACAO (COLCOD) VALUES (4);"
        "INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICCOMISSAOLICITACAO) VALUES (1, '001/2021', "
        "'2021-03-10', 4);"
        "INSERT INTO SIM_LI501 (LI_COMPETENCIA, GOVERNO, LI_NUMERO, LI_DATA_PROCESSO, LI_CPF_GESTOR_COMISSAO, "
        "LI_MODALIDADE, LI_DATA_REFERENCIA, TPENVIO) VALUES ('032021', 1, '001/2021', 20210310, 'velho', 'PP', "
        "'202103', 'M');"));
    TFrmImpTalao w(t.db(), {});
    EXPECT_TRUE(w.Button6->isHidden());
    EXPECT_EQ(w.Button6->text(), QStringLiteral("Ajusta LI"));
    w.SpinEdit1->setValue(2021);
    w.Edit2->setText(raiz.path());
    w.Button6->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    // The mark is still 'M', so the refusal came before any row was changed.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT TPENVIO FROM SIM_LI501")).toString(), QStringLiteral("M"));

    // January is chosen, yet the row of competence 032021 is the one adjusted and the file is
    // named LI202103. The month must be filled in, but here it does not pick the rows.
    w.ComboBox1->setCurrentIndex(0);
    w.Button6->click();
    // The count is still the single refusal from before: a successful run shows no message.
    EXPECT_EQ(prompt.texts().size(), 1);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Processos Administrativos para aquisição de bens e Serviços"));
    EXPECT_EQ(w.Edit4->text(), QStringLiteral("001/2021"));
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT TPENVIO FROM SIM_LI501")).toString(), QStringLiteral("A"));
    EXPECT_TRUE(QFile::exists(QDir(raiz.path()).filePath(QStringLiteral("LI202103.LCO"))));
}

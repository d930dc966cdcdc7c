/*
 * Drives the TSIM window through its widgets and handlers and checks the resulting texts, visible
 * buttons, folders, files, database rows and messages. A test fills a temporary database with
 * entidade before it builds the window, because the constructor already reads the entity, the city
 * and the units. It then sets the exercise or the send type, picks a month with escolheMes and
 * clicks. MaskEdit1 (the competence) and Edit2 (the folder) follow from those choices, and the
 * button commands work from them. The fixture holds the folder root, the database and the message
 * recorder that the window uses.
 */
#include "sim/core/FSim.h"

#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/ModuloSim.h"
#include "registries/CadastroBase.h"
#include "sim/core/SimAntigo.h"
#include "sim/legacy/AuditoriaSim.h"
#include "LegendasTeste.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFileInfo>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Written as varneo.ini before a window exists. The folders that the tests expect lie under the
// temporary root, so the Destino given here appears in no expectation.
const QByteArray Configuracao("[varneoCon]\r\nDatabase=/dados/VARNEO.FDB\r\n[Sim]\r\nDestino=D:\\x\r\n");

// One entity before 2023 (the first row by key) and two cities of its name
// in different states: the first by key is looked up.
void entidade(platform::Database &db, int tipo, int exercicio, const char *fone = "(88) 3511-2233")
{
    // Rows go in against their key order on purpose: unit 0201 before 0102 and entity 9 before
    // entity 1. A window that took rows as inserted would show C0201 and OUTRA instead of C0102
    // and CAMARA MUNICIPAL. The second city has code 999, so a wrong match shows up in Edit1.
    db.runScript(QStringLiteral(
        "INSERT INTO UNIDADEFEDERATIVA VALUES (5, 'Bahia', 'BA');"
        "INSERT INTO UNIDADEFEDERATIVA VALUES (6, 'Ceará', 'CE');"
        "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (10, 5, 'Vila Sol', '027');"
        "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (12, 6, 'Vila Sol', '999');"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) "
        "VALUES ('02', '01', '0201', 2);"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) "
        "VALUES ('01', '02', '0102', 1);"
        "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTFONE) "
        "VALUES (9, 'OUTRA', 'Outra', '1', 1, 2019, '1');"));
    // This is the row the window must pick, having the lowest ENTCOD. Type, exercise and phone are
    // bound as parameters because they are what the tests vary.
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTFONE, "
                           "ENTGERAAC) VALUES (1, 'CAMARA MUNICIPAL', 'Vila Sol', '22222222000122', :TIPO, :EXERCICIO, "
                           ":FONE, 2)"),
            {{QStringLiteral("TIPO"), tipo},
             {QStringLiteral("EXERCICIO"), exercicio},
             {QStringLiteral("FONE"), QString::fromLatin1(fone)}});
}

// Builds the expected folder; resto starts without a slash. "027/pre/2021" gives
// <root>/quarvo/sim/027/pre/2021.
QString pasta(const TempRoot &root, const QString &resto)
{
    return root.path() + QStringLiteral("/quarvo/sim/") + resto;
}

// Calls the change handler itself, because QComboBox gives no change signal when the index stays
// the same, as when index 5 is picked again after a new exercise. The index is also the month less
// one on the monthly send: 2 gives "03". On the budget send the tests pick index 0 and get "00".
void escolheMes(TSIM &w, int indice)
{
    w.ComboBox1->setCurrentIndex(indice);
    w.ComboBox1Change();
}

// Relies on the spin box's own signal, which QSpinBox emits when the value really changes. Setting
// the year it already holds therefore updates nothing.
void exercicio(TSIM &w, int ano)
{
    w.SpinEdit1->setValue(ano);
}

// The ini file is written in the constructor body, once root exists and before a test body can
// build a TSIM. Windows that are locals of a test are destroyed before these members, so the
// database outlives them.
class JanelaTSIM : public testing::Test {
protected:
    JanelaTSIM() { root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), Configuracao); }

    TempRoot root;
    TempDatabase t;
    // Records messages in the order they were raised, which lets a test compare the whole list and
    // so also prove that nothing else was said.
    ScriptedPrompt prompt;
};

}

TEST_F(JanelaTSIM, CreationReadsTheFirstEntityRowAndAllUnits)
{
    entidade(t.db(), 2, 2021);
    TSIM w(t.db());
    const SimContexto &c = w.contexto();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(w.size(), QSize(679, 470));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sistema de Informações Municipais - SIM"));
    // The heading names the database's exercise.
    EXPECT_EQ(w.Label14->text(), QStringLiteral("Sistema de Informações Municipais - SIM 2021"));
    EXPECT_FALSE(c.PorGoverno);
    // The type passed to entidade above; entity 9 has type 1, so this also tells the two rows
    // apart.
    EXPECT_EQ(c.TipoEntidadeSim, 2);
    EXPECT_EQ(c.NomeEntidadeSim, QStringLiteral("CAMARA MUNICIPAL"));
    // "C" + the first of all units by UNDUNIFICADO, whatever sends it.
    EXPECT_EQ(c.CodigoEntidadeSim, QStringLiteral("C0102"));
    EXPECT_EQ(c.GeraCreditosSim, QStringLiteral("N"));
    // The city by name alone, first by key.
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("027"));
    EXPECT_EQ(c.Exercicio, 2021);
    EXPECT_EQ(c.ModoEnvioSim, 0);
    EXPECT_EQ(w.PodeFecharSim, 1);
    // The window is never shown here, so isVisible would be false for every child. isVisibleTo
    // tells whether the control would appear if the window were shown.
    EXPECT_TRUE(w.MaskEdit2->isVisibleTo(&w));
    EXPECT_FALSE(w.CBPrimeiraGeracao->isVisibleTo(&w));
    EXPECT_FALSE(w.CheckBox20->isVisibleTo(&w));
}

TEST_F(JanelaTSIM, PhoneWithoutDigitsStopsTheCreation)
{
    entidade(t.db(), 1, 2021, "( ) -");
    TSIM w(t.db());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Fone da entidade invállido")});
    // The city code would be 027 for this entity. An empty field shows that creation broke off
    // before filling it in.
    EXPECT_EQ(w.Edit1->text(), QString());
}

TEST_F(JanelaTSIM, FoldersFollowTheEntityTypeAndTheSendType)
{
    struct Caso {
        int tipo;
        const char *palavra;
    };
    for (const Caso &caso : {Caso{1, "pre"}, Caso{2, "cam"}, Caso{4, "fun"}}) {
        // Each case needs its own database: entidade inserts fixed codes, and a second call on the
        // same one would repeat them.
        TempDatabase banco;
        entidade(banco.db(), caso.tipo, 2021);
        TSIM w(banco.db());
        const QString palavra = QString::fromLatin1(caso.palavra);
        escolheMes(w, 4);   // "Maio"
        EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("052021"));
        EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/") + palavra + QStringLiteral("/052021")));
        // Switches to the budget send, whose competence has 00 for the month: index 0 with 2021
        // gives 002021, and the folder ends in the same text.
        w.RadioButton2->click();
        escolheMes(w, 0);
        EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("002021"));
        EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/") + palavra + QStringLiteral("/002021")));
        // The government accounts always go to the prefeitura's folder.
        w.RadioButton4->click();
        EXPECT_TRUE(w.ContasGoverno->isVisibleTo(&w));
        EXPECT_FALSE(w.Orcamento->isVisibleTo(&w));
        // For types 2 and 4 the word changes from cam or fun to pre, and the last part is the year
        // alone instead of a competence.
        EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/pre/2021")));
        EXPECT_EQ(w.Label14->text(), QStringLiteral("Sistema de Informações Municipais - SIM"));
    }
}

TEST_F(JanelaTSIM, The2009LayoutShowsTheOlderButtonsAndALaterMonthKeepsGerarHidden)
{
    entidade(t.db(), 1, 2009);
    TSIM w(t.db());
    // The exercise 2009 leaves the competence as it is.
    EXPECT_EQ(w.MaskEdit1->text(), QString());
    escolheMes(w, 2);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("032009"));
    EXPECT_TRUE(w.Button1->isVisibleTo(&w));
    EXPECT_FALSE(w.Gera2010->isVisibleTo(&w));
    EXPECT_TRUE(w.Button9->isVisibleTo(&w));
    // No button of the panel lies over another ("Importar Histórico" over "Exportar Histórico").
    const QList<QPushButton *> botoes = w.Mensal->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    // Compares each visible button with each other one. Hidden buttons are skipped, since
    // alternatives may share a place. Taking direct children of the panel keeps all geometries in
    // the same coordinates, without which intersects would mean nothing.
    for (const QPushButton *a : botoes)
        for (const QPushButton *b : botoes)
            if (a != b && a->isVisibleTo(&w) && b->isVisibleTo(&w)) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->text().toStdString() << " / " << b->text().toStdString();
            }
    EXPECT_FALSE(w.BtnRelConferencia->isVisibleTo(&w));

    w.RadioButton2->click();
    escolheMes(w, 0);
    EXPECT_TRUE(w.Button6->isVisibleTo(&w));
    EXPECT_FALSE(w.Button22->isVisibleTo(&w));

    // Goes back to the monthly send and changes the exercise before the month, so that the handler
    // sees 2015 when it decides which buttons to show.
    w.RadioButton1->click();
    exercicio(w, 2015);
    escolheMes(w, 5);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("062015"));
    EXPECT_FALSE(w.Gera2010->isVisibleTo(&w));
    // No expense balance registered: the older button goes.
    EXPECT_FALSE(w.Button1->isVisibleTo(&w));

    // The index is already 5 here, so it is the handler call inside escolheMes that runs the
    // choice again for 2010.
    exercicio(w, 2010);
    escolheMes(w, 5);
    EXPECT_TRUE(w.Gera2010->isVisibleTo(&w));
}

TEST_F(JanelaTSIM, ARegisteredExpenseBalanceEnablesSimulaAndForA2010MonthTheProcurementBlock)
{
    entidade(t.db(), 1, 2010);
    // One commitment keeps the procurement block off when the window is shown; the next test,
    // without this row, finds Button24 enabled at that point.
    t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD) VALUES (1)"));
    // Registers the balance for April 2010 alone. Index 2 (032010) must therefore leave both
    // buttons disabled, and index 3 (042010) must enable them.
    t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('042010', '302', '1')"));
    TSIM w(t.db());
    w.show();
    EXPECT_FALSE(w.Button3->isEnabled());
    EXPECT_FALSE(w.Button24->isEnabled());
    escolheMes(w, 2);
    EXPECT_FALSE(w.Button3->isEnabled());
    escolheMes(w, 3);
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_TRUE(w.Button24->isEnabled());
    w.close();
}

TEST_F(JanelaTSIM, AnEntityWithoutCommitmentsGetsTheProcurementBlockOnShow)
{
    entidade(t.db(), 1, 2021);
    auto *w = new TSIM(t.db());
    EXPECT_FALSE(w->Button24->isEnabled());
    // Showing the window is the step under test: Button24 is disabled after construction and
    // enabled right after show, with no month chosen.
    w->show();
    EXPECT_TRUE(w->Button24->isEnabled());
    EXPECT_TRUE(w->Gera2010->isEnabled());
    w->close();
    // Carries out deferred deletions now, as no event loop runs in the test body and the database
    // goes away when the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(JanelaTSIM, TheCoverLetterSetsTheSendModeOfItsVariantWhileItIsOpen)
{
    entidade(t.db(), 1, 2021);
    TSIM w(t.db());
    std::vector<int> modos;
    // Takes the place of showing the letter and notes the send mode at that moment. Reading it
    // after the click would not do, since the mode is back to 0 by then.
    w.MostraOficio = [&] { modos.push_back(w.contexto().ModoEnvioSim); };
    w.Button16Click();
    w.Button54Click();
    EXPECT_EQ(modos, (std::vector<int>{2, 1}));
    EXPECT_EQ(w.contexto().ModoEnvioSim, 0);
}

TEST_F(JanelaTSIM, EscapeClosesFromAnyControlAndEnterMovesOn)
{
    entidade(t.db(), 1, 2021);
    auto *w = new TSIM(t.db());
    QPointer<TSIM> ref(w);
    w->show();
    w->Edit2->setFocus();
    // Keys are sent to the field and not to the window, to prove that the window handles them
    // wherever the focus is. sendEvent delivers at once and does not take ownership, so events on
    // the stack are fine.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w->Edit2, &enter);
    EXPECT_TRUE(w->isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w->Edit2, &esc);
    // Closing posts the deletion of the window, and this call performs it. The QPointer turns null
    // once the object is really destroyed, which a check of visibility could not show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ref.isNull());
}

TEST_F(JanelaTSIM, TheOutsideAuditIsOfferedOnTheWindow)
{
    entidade(t.db(), 1, 2021);
    TSIM w(t.db());
    // "Auditoria API" is offered by the outside audit program's command.
    EXPECT_TRUE(w.Button46->isEnabled());
    EXPECT_TRUE(w.BtnSair->isEnabled());
    // Here "Sair" closes the window: it is shown.
    EXPECT_TRUE(w.BtnSair->isVisibleTo(w.Mensal));
}

TEST_F(JanelaTSIM, TheUpdateSendIsOfferedOnTheAuditPanelAndItsOtherButtonsStayOutOfReach)
{
    entidade(t.db(), 1, 2021);
    TSIM w(t.db());
    EXPECT_TRUE(w.Button36->isEnabled());
    EXPECT_EQ(w.Button40->text(), QStringLiteral("Atualiza NE"));
    EXPECT_FALSE(w.Button40->isEnabled());
    // isHidden is true for a control that was itself hidden, whereas isVisible would be false
    // merely because the window has not been shown.
    EXPECT_TRUE(w.SpeedButton3->isHidden());
}

TEST_F(JanelaTSIM, TheHidden2009UpdateButtonsRunThe2009SendFromTheChosenMonth)
{
    entidade(t.db(), 1, 2009);
    TSIM w(t.db());
    // December leaves a single month to send, so the folder and competence checked below are those
    // of 122009.
    escolheMes(w, 11);
    ASSERT_EQ(w.MaskEdit1->text(), QStringLiteral("122009"));
    for (QPushButton *b : {w.Atz2009, w.Button49}) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(b->text(), QStringLiteral("Atualiza 2009"));
    }
    // click() works on a hidden button as long as it is enabled, so the command can be run without
    // showing it.
    w.Button49->click();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().front().startsWith(
        QStringLiteral("Atualização do Sim Gerado com Sucesso! Arquivos salvos na Pasta ")));
    EXPECT_TRUE(prompt.texts().front().endsWith(QStringLiteral("/2009/atz/122009")));
    // The run leaves its target folder in Edit2, the same one the message names; the next check
    // relies on that to find it on disk.
    EXPECT_TRUE(prompt.texts().front().endsWith(w.Edit2->text()));
    EXPECT_TRUE(QDir(w.Edit2->text()).exists());
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("122009"));
    EXPECT_FALSE(w.comandoLongoEmCurso());
}

TEST_F(JanelaTSIM, Gerar2009RunsThe2009MonthlyRunOnTheWindowsCompetence)
{
    entidade(t.db(), 1, 2009);
    TSIM w(t.db());
    escolheMes(w, 2);
    ASSERT_EQ(w.MaskEdit1->text(), QStringLiteral("032009"));
    ASSERT_TRUE(w.Button1->isEnabled());
    w.Button1->click();
    // No signatories and no payroll only warn; February not generated stops it.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Arquivo de Assinaturas para o SIM sem dados Informados"),
                                           QStringLiteral("Arquivos da Folha não Importados ainda!"),
                                           QStringLiteral("Não Gerado SIM da Competencia Anterior ! ")}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Gerando Arquivos do SIM para competência 03/2009"));
    // A run that stops early must still release the window: the button is enabled again and no
    // long command is left marked as running.
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_FALSE(w.comandoLongoEmCurso());
}

TEST_F(JanelaTSIM, AdjustNeedsAThreeDigitCode)
{
    entidade(t.db(), 1, 2021);
    TSIM w(t.db());
    w.Edit1->setText(QStringLiteral("27"));
    // The handler is called through runHandler instead of a click, so that its being broken off
    // comes back as false and can be checked.
    EXPECT_FALSE(platform::runHandler([&] { w.Button5Click(); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Código do Município Inválido")});
}

TEST_F(JanelaTSIM, TheMenuOpensTheOlderWindowBefore2023)
{
    // Registration stores a factory under the class name; the test asks for that name and opens no
    // window.
    RegistraModuloSim();
    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TSIM")));
}

TEST_F(JanelaTSIM, Checa2009LiesOutsideTheWindowAndRunsThe2009CheckerKeepingTheCounts)
{
    entidade(t.db(), 1, 2009);
    TSIM w(t.db());
    escolheMes(w, 2);
    ASSERT_EQ(w.MaskEdit1->text(), QStringLiteral("032009"));
    EXPECT_EQ(w.Button8->text(), QStringLiteral("Checa"));
    EXPECT_FALSE(w.rect().intersects(w.Button8->geometry()));
    ASSERT_TRUE(w.Button8->isEnabled());

    // Counts the rows marked 'Erro' in the table, to be compared with the counter kept in the
    // window's context.
    const auto erros = [&] {
        return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'")).toInt();
    };
    // An asset of the month with nothing but its register number.
    t.db().exec(QStringLiteral("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_COMPETENCIA) VALUES ('1', '032009')"));
    w.Button8->click();
    // The number of errors for one asset is not fixed here, merely required to be above zero. The
    // second click is measured against it: 5 would have to become 10, in the table and in the
    // context alike.
    const int umaVez = erros();
    EXPECT_GT(umaVez, 0);
    EXPECT_EQ(w.contexto().QuantidadeErrosSim, umaVez);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Verificando Arquivos do SIM competência 03/2009"));
    // A second click adds to the list and to the counts.
    w.Button8->click();
    EXPECT_EQ(erros(), 2 * umaVez);
    EXPECT_EQ(w.contexto().QuantidadeErrosSim, 2 * umaVez);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_F(JanelaTSIM, ExportarHistoricoOfTheMonthlyPanelRunsOnceForEveryGoverno)
{
    entidade(t.db(), 1, 2014);
    // One account for each governo, with codes 111 and 211. Both must end up in the same file
    // after one click, with one message.
    for (const char *governo : {"1", "2"})
        t.db().exec(QStringLiteral("INSERT INTO SIM_CX107 (CX_TIPO_DOCUMENTO, CB_EXERCICIO, CX_CODIGO, CX_DATA_REFERENCIA, "
                                   "CX_DESCRICAO, CX_SITUACAO_PATRIMONIAL, CX_COMPETENCIA, TPENVIO, GOVERNO) "
                                   "VALUES ('107', '201400', :C, '201403', 'Conta', 10, '032014', 'M', :G)"),
                    {{QStringLiteral("C"), QString::fromLatin1(governo) + QStringLiteral("11")},
                     {QStringLiteral("G"), QString::fromLatin1(governo).toInt()}});
    TSIM w(t.db());
    escolheMes(w, 2);
    ASSERT_TRUE(w.Button29->isEnabled());
    w.Button29->click();
    // The file name turns the competence round: 032014 becomes 201403. The city code 027 comes
    // from the window, not from the row, and the value 10 is written with two decimals.
    EXPECT_EQ(testing_support::readAll(w.Edit2->text() + QStringLiteral("/XC201403.BAS")),
              QByteArray("\"107\",\"027\",201400,111,201403,\"Conta\",10.00\r\n"
                         "\"107\",\"027\",201400,211,201403,\"Conta\",10.00\r\n"));
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Sim Exportado com Sucesso! Arquivos salvos na Pasta ") + w.Edit2->text()});
}

TEST_F(JanelaTSIM, ExcluirOrcamentoRefusesAMonthClosedInAnyYear)
{
    entidade(t.db(), 1, 2021);
    // The closed month lies in 2015 while the entity's exercise is 2021, so a check limited to the
    // current year would let the exclusion through.
    t.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERORIGEM) "
                               "VALUES (1, '2015-03-01', 99, '2', '2')"));
    TSIM w(t.db());
    w.Button26->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                  "Sim MENSAL já gerado e o sistema encontra-se bloqueado para nova geração do ORÇAMENTO!")});
}

TEST_F(JanelaTSIM, GerarOSimOfThe2009BudgetPanelWritesTheSubmissionIntoTheFolderOfTheWindow)
{
    entidade(t.db(), 1, 2009);
    // Removes the two units that entidade inserted, which would otherwise give lines to the files
    // expected to be empty.
    t.db().exec(QStringLiteral("DELETE FROM UNIDADEORCAMENTARIA"));
    TSIM w(t.db());
    w.RadioButton2->click();
    escolheMes(w, 0);
    ASSERT_EQ(w.MaskEdit1->text(), QStringLiteral("002009"));
    w.Edit1->setText(QStringLiteral("027"));
    // Set after the month, because choosing a month writes its own folder into Edit2 and would
    // replace this one.
    w.Edit2->setText(t.folder() + QStringLiteral("/orc2009"));
    ASSERT_TRUE(w.Button6->isEnabled());
    w.Button6->click();
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") +
                                          t.folder() + QStringLiteral("/orc2009")});
    // Nothing registered: seven empty files, and the prefeitura's organ and unit without lines.
    for (const char *f : {"OR200900.BAS", "UO200900.BAS", "RE200900.ORC", "DE200900.ORC", "PG200900.ORC",
                          "PA200900.ORC", "EP200900.ORC"})
        EXPECT_EQ(QFileInfo(t.folder() + QStringLiteral("/orc2009/") + QString::fromLatin1(f)).size(), 0) << f;
    // Each file is registered even when it has no lines, hence seven rows for seven empty files.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '002009'")).toInt(), 7);
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT OR_CODIGO_ORGAO FROM SIM_OR103")).toString(), QStringLiteral("AA"));
    EXPECT_FALSE(w.comandoLongoEmCurso());
}

TEST_F(JanelaTSIM, ThePreviewPanelComesIntoTheWindowAndItsSelectionLeavesPatrimonyAlone)
{
    entidade(t.db(), 1, 2010);
    t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD) VALUES (1)"));
    t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('042010', '302', '1')"));
    TSIM w(t.db());
    // The window must be really shown, since isVisible is used for the panel below.
    w.show();
    escolheMes(w, 3);
    ASSERT_TRUE(w.Button3->isEnabled());
    w.Button3->click();
    EXPECT_TRUE(w.Panel1->isVisible());
    EXPECT_EQ(w.Panel1->pos(), QPoint(125, 120));
    EXPECT_EQ(w.Button18->text(), QStringLiteral("Checar"));

    w.BitBtn3->click();
    for (int i = 1; i <= 18; ++i)
        EXPECT_TRUE(w.caixaPrevia(i)->isChecked()) << i;
    EXPECT_FALSE(w.caixaPrevia(19)->isChecked());
    // Box 19 is ticked by hand between the two buttons, to show that clearing boxes 1 to 18 leaves
    // it ticked just as selecting them left it unticked.
    w.caixaPrevia(19)->setChecked(true);
    w.BitBtn4->click();
    for (int i = 1; i <= 18; ++i)
        EXPECT_FALSE(w.caixaPrevia(i)->isChecked()) << i;
    EXPECT_TRUE(w.caixaPrevia(19)->isChecked());
    w.close();
}

TEST_F(JanelaTSIM, TheAuditResendIsOfferedByExerciseAndRightAndRunsFromTheChosenMonth)
{
    entidade(t.db(), 1, 2009);
    TSIM w(t.db());
    w.RadioButton3->click();
    EXPECT_FALSE(w.AC2009->isHidden());
    EXPECT_TRUE(w.Ac2010->isHidden());
    exercicio(w, 2011);
    EXPECT_TRUE(w.AC2009->isHidden());
    EXPECT_FALSE(w.Ac2010->isHidden());
    EXPECT_TRUE(w.Ac2010->isEnabled());
    exercicio(w, 2023);
    EXPECT_TRUE(w.Ac2010->isHidden());
    // Without the button's right it is not offered.
    registries::AdaptadorDireitos direitos;
    // Refuses one pair of window and button and grants the rest, so the change seen below can come
    // from this right alone.
    direitos.temDireito = [](const QString &janela, const QString &botao) {
        return !(janela == QLatin1String("TSIM") && botao == QLatin1String("AC2009"));
    };
    registries::DefineAdaptadorDireitos(direitos);
    exercicio(w, 2009);
    EXPECT_TRUE(w.AC2009->isHidden());
    // The adapter is shared by the whole process; resetting it keeps the refusal from reaching
    // later tests.
    registries::DefineAdaptadorDireitos({});
    // Moves away and back because the box already holds 2009 and setting it again would give no
    // signal, leaving the button hidden.
    exercicio(w, 2010);
    exercicio(w, 2009);
    ASSERT_FALSE(w.AC2009->isHidden());

    escolheMes(w, 11);
    // Answers no to the question asked first. The run goes on all the same and ends with the
    // success message.
    prompt.answer(false);
    w.AC2009->click();
    // Resends get an extra "ac" level between the year and the competence, which keeps them apart
    // from the ordinary monthly folder.
    const QString ultima = pasta(root, QStringLiteral("027/pre/2009/ac/122009"));
    EXPECT_EQ(prompt.texts().first(), PerguntaAuditoriaSim);
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + ultima);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("122009"));
    EXPECT_EQ(w.Edit2->text(), ultima);
    EXPECT_TRUE(w.AC2009->isEnabled());
    EXPECT_FALSE(w.comandoLongoEmCurso());
}

TEST_F(JanelaTSIM, EveryControlShowsItsWholeCaptionOnTheSmallScreen)
{
    entidade(t.db(), 1, 2021);
    // Each send type shows its own panel.
    TSIM w(t.db());
    w.show();
    for (QRadioButton *tipo : {w.RadioButton1, w.RadioButton2, w.RadioButton4, w.RadioButton3}) {
        SCOPED_TRACE(tipo->text().toStdString());
        tipo->click();
        // Run once for each send type, as one panel shows at a time. The list holds the captions
        // that do not fit, so a failure prints them next to the type named by the trace.
        EXPECT_EQ(testing_support::legendasQueNaoCabem(w), QStringList());
    }
}

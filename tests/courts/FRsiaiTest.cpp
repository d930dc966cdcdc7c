/*
 * Drives the SIAI export window through its widgets and handlers, on a temporary database holding
 * one entity, state, city and managing unit. Each test builds an Ambiente, takes a window with a
 * fixed clock from it, acts on the window and checks the widgets, the context or the written file.
 * Report preview and modal picker go through process-wide hooks, so one Ambiente lives at a time
 * and its destructor clears them.
 */
#include "courts/FRsiai.h"

#include "app/FErroSim.h"
#include "app/FPrincipal.h"
#include "platform/Handler.h"
#include "platform/Report.h"
#include "registries/CadastroBase.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

// Declare it before any window taken from it, since the window uses the main form and its
// connection. Members die in reverse order, so `principal` goes before the database it is
// connected to.
struct Ambiente {
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t;
    std::unique_ptr<TPrincipal> principal;
    int relatorios = 0;   // findings reports previewed
    QString linhasDoRelatorio;

    // The arguments change just the CIDADE row; the entity's city stays the same, so another
    // `cidade` gives a city that isn't found.
    explicit Ambiente(const QString &codsim = u"045"_s, const QString &cidade = u"São Teste"_s)
    {
        RegistraModuloCadastros();
        // An empty adapter keeps one set by an earlier test from carrying over.
        registries::DefineAdaptadorDireitos({});
        platform::report::setPreview([this](const platform::report::PreparedReport &p) {
            ++relatorios;
            linhasDoRelatorio = p.lines().join(u'\n');
        });
        principal = std::make_unique<TPrincipal>(QStringList{u"-dev"_s});
        // The form's connection gets the temporary database's settings, so rows inserted through
        // db() are the ones the window reads.
        principal->SQLConnection1.configure(t.db().settings());
        // ENTCIDADE has a blank on each side while CIDADE holds the name without them; the lookup
        // must still match, as the 045 case shows.
        ExecutaTeste(db(), u"INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTUF, ENTTIPO, ENTEXERCICIO, "
                           "ENTGOVERNO) VALUES (1, 'Prefeitura', ' São Teste ', '12345678000195', 'CE', 2, 2024, 1)"_s);
        ExecutaTeste(db(), u"INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC, UNIFEDERATIVASIGLA) "
                           "VALUES (1, 'Ceará', 'CE')"_s);
        ExecutaTeste(db(), u"INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) "
                           "VALUES (1, 1, :NOME, :COD)"_s,
                     {{u"NOME"_s, cidade}, {u"COD"_s, codsim}});
        ExecutaTeste(db(), u"INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNICODTCM) "
                           "VALUES (7, 'Secretaria de Finanças', '123')"_s);
    }
    ~Ambiente()
    {
        // The hooks capture this object or locals of a test, so they must not outlive them.
        registries::DefineExecutorModal({});
        platform::report::setPreview({});
        principal->SQLConnection1.close();
    }
    platform::Database &db() { return t.db(); }
    std::unique_ptr<TFSIAI> janela()
    {
        auto j = std::make_unique<TFSIAI>(principal->SQLConnection1, principal.get());
        // The unique_ptr owns the window; deletion on close would free it a second time and break
        // tests that use it after closing.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->defineRelogio([] { return QTime(10, 20, 30); });
        return j;
    }
};

// Sends the key press straight to the widget, so its handler has finished when this returns and no
// focus is needed.
void enter(QWidget *w)
{
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(w, &tecla);
}

}

TEST(FRsiai, CreationTakesTheYearAndTheCitysCode)
{
    // The length of the code decides the lock: "045" disables the box, "45" leaves it editable.
    // With no matching city the box keeps its initial text and stays enabled.
    const struct {
        const char *caso;
        QString codsim, cidade, edit1;
        bool habilitado;
    } casos[] = {
        {"three characters lock the box", u"045"_s, u"São Teste"_s, u"045"_s, false},
        {"fewer than three leave it open", u"45"_s, u"São Teste"_s, u"45"_s, true},
        {"a city not found keeps the initial text", u"045"_s, u"Outra"_s, u"Edit1"_s, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Ambiente a(c.codsim, c.cidade);
        auto j = a.janela();
        EXPECT_EQ(j->SpinEdit1->value(), 2024);
        EXPECT_EQ(j->Edit1->text(), c.edit1);
        EXPECT_EQ(j->Edit1->isEnabled(), c.habilitado);
        EXPECT_EQ(j->contexto().TipoEntidadeSiai, u"2"_s);
        EXPECT_EQ(j->contexto().CnpjEntidade, u"12345678000195"_s);
        EXPECT_EQ(j->MaskEdit1->text(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
        // The code found at creation isn't added to the folder: even with 045 in the box, the path
        // ends at siai.
        EXPECT_EQ(j->Edit2->text(), a.root.path() + u"/quarvo/siai"_s);
        EXPECT_TRUE(a.prompt.texts().isEmpty());
    }
}

TEST(FRsiai, AUnitKeyShowsItsNameAndCodeAndAnUnknownOneEmptiesTheNameOnly)
{
    Ambiente a;
    auto j = a.janela();
    // Setting the text is enough to run the lookup; key 7 fills the name, the code, the folder and
    // the context together.
    j->Edit5->setText(u"7"_s);
    EXPECT_EQ(j->Edit6->text(), u"Secretaria de Finanças"_s);
    EXPECT_EQ(j->Edit1->text(), u"123"_s);
    EXPECT_EQ(j->Edit2->text(), a.root.path() + u"/quarvo/siai/123"_s);
    EXPECT_EQ(j->contexto().UnidadeGestoraSiai, 7);

    // An unknown key clears the name but leaves code, folder and context on unit 7.
    j->Edit5->setText(u"99"_s);
    EXPECT_TRUE(j->Edit6->text().isEmpty());
    EXPECT_EQ(j->Edit1->text(), u"123"_s);
    EXPECT_EQ(j->Edit2->text(), a.root.path() + u"/quarvo/siai/123"_s);
    EXPECT_EQ(j->contexto().UnidadeGestoraSiai, 7);

    // Digits only.
    QString letras = u"a1b"_s;
    int posicao = 0;
    // Asked directly because setText() bypasses a line edit's validator.
    EXPECT_EQ(j->Edit5->validator()->validate(letras, posicao), QValidator::Invalid);
}

TEST(FRsiai, EnterInAnEmptyUnitBoxOpensThePicker)
{
    Ambiente a;
    auto j = a.janela();
    int aberturas = 0;
    // Stands in for the modal loop: Tag carries the chosen key back, and closing without setting
    // it, as further down, means nothing was picked.
    registries::DefineExecutorModal([&](registries::TCadastroBase &seletor) {
        ++aberturas;
        seletor.Tag = 7;
        seletor.close();
    });
    enter(j->Edit5);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(j->Edit5->text(), u"7"_s);
    EXPECT_EQ(j->Edit6->text(), u"Secretaria de Finanças"_s);

    enter(j->Edit5);   // a key present: no picker
    EXPECT_EQ(aberturas, 1);

    j->Edit5->clear();
    registries::DefineExecutorModal([&](registries::TCadastroBase &seletor) {
        ++aberturas;
        seletor.close();
    });
    enter(j->Edit5);
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(j->Edit5->text().isEmpty());
    // Emptying the key box, unlike typing an unknown key, leaves the unit's name in place.
    EXPECT_EQ(j->Edit6->text(), u"Secretaria de Finanças"_s);
    EXPECT_EQ(j->contexto().UnidadeGestoraSiai, 7);
}

TEST(FRsiai, TheFolderFollowsThePickerAndLeavingTheCode)
{
    Ambiente a;
    auto j = a.janela();
    QString escolha;
    QString titulo;
    // `escolha` is captured by reference, so the same selector first answers empty, as a cancelled
    // dialog, and later with a folder.
    j->defineSeletorPasta([&](QWidget *, const QString &t, const QString &) {
        titulo = t;
        return escolha;
    });
    j->btnLocFolderClick();   // cancelled: kept
    EXPECT_EQ(titulo, u"Selecione um diretório"_s);
    EXPECT_EQ(j->Edit2->text(), a.root.path() + u"/quarvo/siai"_s);
    escolha = a.root.path() + u"/escolhida"_s;
    j->btnLocFolderClick();
    EXPECT_EQ(j->Edit2->text(), escolha);

    j->Edit1->setText(u"9 "_s);
    j->Edit1Exit();
    // Leaving the code rebuilds the default path and drops the folder picked above; the blank in
    // "9 " is kept in the path.
    EXPECT_EQ(j->Edit2->text(), a.root.path() + u"/quarvo/siai/9 "_s);
}

TEST(FRsiai, LeavingTheListAndTheDateSetTheCompetenceAndTheHeaderDate)
{
    Ambiente a;
    auto j = a.janela();
    j->ComboBox1Exit();
    // With no bimester chosen yet the competence ends in 00; list index 2 then gives 03, the index
    // plus one.
    EXPECT_EQ(j->contexto().CompetenciaBimestre, u"202400"_s);
    j->ComboBox1->setCurrentIndex(2);
    j->ComboBox1Exit();
    EXPECT_EQ(j->contexto().CompetenciaBimestre, u"202403"_s);
    j->JvDateEdit1->setDate(QDate(2024, 5, 15));
    j->JvDateEdit1Exit();
    EXPECT_EQ(j->MaskEdit1->text(), u"15/05/2024"_s);
}

TEST(FRsiai, ARunWritesTheAnnexesAndReportsItsErrors)
{
    Ambiente a;
    auto j = a.janela();
    RegistroEscritoresSiai registro;
    // CC26 is the one writer registered, so the others turn into errors in the report. The window
    // gets a pointer, so the registry must live through the run.
    registro.registra(u"CC26"_s, CC26Click);
    j->defineEscritores(&registro);
    j->Edit5->setText(u"7"_s);
    j->ComboBox1->setCurrentIndex(1);
    j->CheckBox1->setChecked(true);
    ExecutaTeste(a.db(), u"INSERT INTO SIM_ERROS (ERRO, OCORRENCIA3) VALUES ('Achado do SIM', 'Erro')"_s);
    j->Button1Click();

    EXPECT_EQ(a.relatorios, 1);   // the missing writers are errors, the SIM's finding is not listed
    EXPECT_TRUE(a.linhasDoRelatorio.contains(u"Gerador Anexo1 indisponível"_s));
    EXPECT_FALSE(a.linhasDoRelatorio.contains(u"Achado do SIM"_s));
    // The success message comes even when the report lists missing writers.
    EXPECT_EQ(a.prompt.texts(),
              QStringList{u"Arquivo Gerado com Sucesso! Arquivos salvos na Pasta "_s + a.root.path() + u"/quarvo/siai/123"_s});
    const QStringList linhas = platform::readAnsiLines(a.root.path() + u"/quarvo/siai/123/ANEXO26.TXT"_s);
    ASSERT_EQ(linhas.size(), 2);
    // The 36 characters are "0ANEXO26   202402R" (18), the date (10) and the fixed time (8); index
    // 1 in the list gave 02.
    EXPECT_EQ(linhas[0].mid(0, 36), u"0ANEXO26   202402R"_s + QDate::currentDate().toString(u"dd/MM/yyyy"_s) +
                                        u"10:20:30"_s);
    EXPECT_EQ(j->ProgressBar2->value(), 82);
    EXPECT_TRUE(j->Button1->isEnabled());
    EXPECT_TRUE(j->BitBtn1->isEnabled());
}

TEST(FRsiai, ABlankCodeRunsNothing)
{
    Ambiente a(u"045"_s, u"Outra"_s);
    auto j = a.janela();
    j->show();
    j->Edit1->setText(u"  "_s);
    j->Button1->click();
    EXPECT_EQ(a.prompt.texts(), QStringList{u"Código da Entidade inválido "_s});
    // The code is checked before any folder is made; until then the path is just text in the box.
    EXPECT_FALSE(QDir(a.root.path() + u"/quarvo"_s).exists());
}

TEST(FRsiai, ClosingIsRefusedWhileARunLasts)
{
    Ambiente a;
    auto j = a.janela();
    RegistroEscritoresSiai registro;
    // Both flags start true, the failing value, so a writer that never ran would fail the test
    // too.
    bool fechou = true;
    bool botoes = true;
    registro.registra(u"CC26"_s, [&](ContextoSiai &, platform::Database &) {
        botoes = j->Button1->isEnabled() || j->BitBtn1->isEnabled();
        // Runs inside Button1Click, in the middle of the run; close() returns false when the
        // window refuses the close event.
        fechou = j->close();
    });
    j->defineEscritores(&registro);
    j->Edit1->setText(u"123"_s);
    j->show();
    j->Button1Click();
    EXPECT_FALSE(fechou);
    EXPECT_FALSE(botoes);
    // Once the run is over the same window closes normally.
    EXPECT_TRUE(j->close());
}

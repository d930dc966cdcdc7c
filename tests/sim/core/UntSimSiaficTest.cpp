/*
 * Runs the SIM window, TFrmSimSIAFIC, against a scratch database, a scratch folder tree and a
 * scripted message prompt, then checks its fields, its context, the stored rows and the files
 * written. Most tests take the same path: municipio seeds the entities, the window is built for
 * one governo code, escolheMes picks a month, and a handler is called or a button clicked. The
 * fixture JanelaSim holds what they share and must have written varneo.ini before a window is
 * built. Access rights, window factories and the report preview are set through free functions and
 * outlive a test, so whatever is installed there has to be taken out again.
 */
#include "sim/core/UntSimSiafic.h"

#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/UserAccess.h"
#include "platform/Report.h"
#include "sim/core/ModuloSim.h"
#include "platform/Errors.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimSiafic.h"
#include "TestSupport.h"
#include "../validation/TabelasCadastroFolhaSimFixtureTest.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;
using testing_support::readAll;

namespace {

// Destino is the source of the "D:" expected in UnidadeDestinoSim.
// LeavingTheFolderStoresItAndKeepsTheRestOfTheSettings compares the whole file byte by byte, so a
// change to a section, key or CRLF here has to be repeated there.
const QByteArray Configuracao("[varneoCon]\r\nDatabase=/dados/VARNEO.FDB\r\n[Sim]\r\nDestino=D:\\x\r\n");

// A municipality with two cities of the same name in Ceará (only the first is
// looked up) and one in another state.
void municipio(platform::Database &db, const char *fone = "(88) 3511-2233")
{
    // Unit 02 is inserted before unit 01, so the C0102 expected for the Câmara cannot come from
    // simply taking the first row inserted. City 11 differs from city 10 only by a trailing blank,
    // which makes it a near duplicate that must keep its own CODSIM.
    db.runScript(QStringLiteral(
        "INSERT INTO UNIDADEFEDERATIVA VALUES (5, 'Bahia', 'BA');"
        "INSERT INTO UNIDADEFEDERATIVA VALUES (6, 'Ceará', 'CE');"
        "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (10, 6, 'Vila Sol', '027');"
        "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (11, 6, 'Vila Sol ', '555');"
        "INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC, CODSIM) VALUES (12, 5, 'Vila Sol', '999');"
        "INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (1, 'Prefeitura', 1);"
        "INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (2, 'Câmara', 2);"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) "
        "VALUES ('02', '01', '0201', 2);"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) "
        "VALUES ('01', '02', '0102', 2);"
        "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTGOVERNO, ENTGERAAC) "
        "VALUES (2, 'CAMARA MUNICIPAL', 'Vila Sol', '22222222000122', 2, 2023, 2, 2);"));
    // The city name is stored with blanks around it, yet Edit3 must show "Vila Sol" and code 027
    // must still be found, so the lookup has to cope with padding. The phone is a parameter
    // because one test passes a value without digits to stop the creation.
    db.exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTCNPJ, ENTTIPO, ENTEXERCICIO, ENTFONE, "
                           "ENTGOVERNO, ENTCEP) VALUES (1, 'PREFEITURA MUNICIPAL', ' Vila Sol ', '11111111000111', 1, "
                           "2023, :FONE, 1, '62900000')"),
            {{QStringLiteral("FONE"), QString::fromLatin1(fone)}});
    // Entity 2 needs a phone with digits as well: without one its window would stop half way with
    // the phone message, and the Câmara test would find no folder.
    db.exec(QStringLiteral("UPDATE ENTIDADE SET ENTFONE = '3511-0000' WHERE ENTCOD = 2"));
}

// Expected output folder below the scratch root. The callers pass the remainder as municipality
// code, entity part and competence, for example 027/PAAAA/052023.
QString pasta(const TempRoot &root, const QString &resto)
{
    return root.path() + QStringLiteral("/quarvo/sim/") + resto;
}

// Calls the handler directly, so the month is processed even when indice is already the current
// index, a case in which Qt emits no change signal. The index counts from zero: 4 is May.
void escolheMes(TFrmSimSIAFIC &w, int indice)
{
    w.ComboBox1->setCurrentIndex(indice);
    w.ComboBox1Change();
}

// A new fixture object is built for each test, so rows, files and prompt texts do not carry over.
// Windows declared in a test body are destroyed before these members, which keeps the database
// alive for as long as such a window uses it.
class JanelaSim : public testing::Test {
protected:
    JanelaSim() { root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"), Configuracao); }
    // The callbacks given to DefineAcessoSim capture locals of a test by reference. Clearing them
    // here keeps a later test from calling into variables that no longer exist, even when an
    // assertion ended the test early.
    void TearDown() override { DefineAcessoSim({}); }

    TempRoot root;
    TempDatabase t;
    ScriptedPrompt prompt;
};

}

// Covers the values derived during construction. The phone "(88) 3511-2233" is reduced to
// 8835112233 and gets a leading zero, giving 08835112233. With no month chosen the competence is
// month 00 plus the year, 002023. The row of entity 1 leaves ENTGERAAC out and expects "S"; the
// Câmara row has 2 there and expects "N".
TEST_F(JanelaSim, CreationReadsTheGovernoContext)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    const SimContexto &c = w.contexto();
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(w.size(), QSize(700, 480));
    EXPECT_EQ(c.GovernoAtual, 1);
    EXPECT_EQ(c.TipoGovernoSim, 1);
    EXPECT_EQ(c.TipoEntidadeSim, 1);
    EXPECT_EQ(c.CodigoEntidadeSim, QStringLiteral("PAAAA"));
    EXPECT_EQ(c.FoneEntidadeSim, QStringLiteral("08835112233"));
    EXPECT_EQ(c.CepEntidadeSim, QStringLiteral("62900000"));
    EXPECT_EQ(c.GeraCreditosSim, QStringLiteral("S"));
    EXPECT_EQ(c.UnidadeDestinoSim, QStringLiteral("D:"));
    EXPECT_EQ(c.CodigoMunicipioSimBruto, QStringLiteral("027"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("027"));
    EXPECT_TRUE(w.Edit1->isReadOnly());
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("Vila Sol"));
    EXPECT_EQ(w.SpinEdit1->value(), 2023);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("002023"));
    EXPECT_EQ(c.Competencia, QStringLiteral("002023"));
    EXPECT_EQ(c.ModoEnvioSim, 0);
    EXPECT_EQ(c.ModoSuporteSim, 0);
    EXPECT_FALSE(w.Button7->isEnabled());
    EXPECT_FALSE(w.Button14->isEnabled());
    // The two "Sair" without an action here are hidden, not greyed.
    EXPECT_FALSE(w.BtnSair->isVisibleTo(&w));
    EXPECT_FALSE(w.Button44->isVisibleTo(&w));
}

// The competence is the index plus one, in two digits, followed by the year: index 9 gives 10 and
// 102023, index 2 gives 03 and 032023. The same text ends the folder path, and the context must
// agree with both fields.
TEST_F(JanelaSim, ChosenMonthGivesCompetenceAndFolder)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    struct Caso {
        int indice;
        const char *competencia;
    };
    // The months go forwards and backwards on one window, so a value left over from the previous
    // choice would show. The list ends at index 0 because the year change below expects January,
    // 012024.
    for (const Caso &c : {Caso{4, "052023"}, Caso{9, "102023"}, Caso{2, "032023"}, Caso{0, "012023"}}) {
        escolheMes(w, c.indice);
        EXPECT_EQ(w.MaskEdit1->text(), QString::fromLatin1(c.competencia));
        EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/PAAAA/") + QString::fromLatin1(c.competencia)));
        EXPECT_EQ(w.contexto().PastaSaida, w.Edit2->text());
        EXPECT_EQ(w.contexto().Competencia, QString::fromLatin1(c.competencia));
    }
    // No handler is called here: changing the year has to recompute the competence through the
    // spin box's own signal.
    w.SpinEdit1->setValue(2024);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("012024"));
    EXPECT_EQ(w.contexto().Exercicio, 2024);
}

// Leaving the box with no month ticks CBPrimeiraGeracao and keeps month 00. Once a month is
// chosen, leaving must not touch the tick, which is why it is cleared by hand before the second
// exit.
TEST_F(JanelaSim, LeavingTheMonthBoxWithoutAMonthTicksFirstGeneration)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    w.ComboBox1Exit();
    EXPECT_TRUE(w.CBPrimeiraGeracao->isChecked());
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("002023"));
    escolheMes(w, 4);
    w.CBPrimeiraGeracao->setChecked(false);
    w.ComboBox1Exit();
    EXPECT_FALSE(w.CBPrimeiraGeracao->isChecked());
}

// RadioButton2Click switches to the budget: the folder takes the "pre" part and month 00, and the
// month box goes back to index 0. From then on a month change keeps month 00 as well, so index 6
// gives 002023 and not 072023.
TEST_F(JanelaSim, BudgetSendUsesMonthZeroAndItsFolder)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    escolheMes(w, 4);
    w.RadioButton2Click();
    EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/pre/002023")));
    EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("052023"));   // not recomputed by the button
    EXPECT_TRUE(w.Label14->text().endsWith(QStringLiteral("SIM Orçamento - 2023")));
    EXPECT_FALSE(w.BtnImprimirOficio->isEnabled());

    // The row belongs to competence 002023, the one the next month change arrives at.
    // BtnImprimirOficio is disabled before that change and must be enabled after it.
    t.db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ) VALUES ('002023', '201')"));
    escolheMes(w, 6);
    EXPECT_EQ(w.MaskEdit1->text(), QStringLiteral("002023"));
    EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/PAAAA/002023")));
    EXPECT_TRUE(w.BtnImprimirOficio->isEnabled());
    // The window is not shown in this test, so isVisible would be false for both panels.
    // isVisibleTo asks whether a panel would appear if the window did.
    EXPECT_TRUE(w.Orcamento->isVisibleTo(&w));
    EXPECT_FALSE(w.Mensal->isVisibleTo(&w));
}

// Edit1Exit writes the new code to city 10 alone; the near duplicate in the same state and the
// namesake in Bahia keep 555 and 999. It also rebuilds the folder with "pre" as the entity part,
// while a month change uses the entity code, so the path depends on which of the two ran last.
TEST_F(JanelaSim, MunicipalityCodeStoredInTheCityLookedUpOnly)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    escolheMes(w, 4);
    // Edit1 is read-only, which in Qt stops typing but not setText.
    w.Edit1->setText(QStringLiteral("028"));
    w.Edit1Exit();
    EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("028/pre/052023")));
    auto q = t.db().query(QStringLiteral("SELECT CIDADECOD, CODSIM FROM CIDADE ORDER BY CIDADECOD"));
    q.exec();
    QStringList codigos;
    while (q.next())
        codigos << q.text("CODSIM");
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("028"), QStringLiteral("555"), QStringLiteral("999")}));
    // The last of the two actions wins.
    escolheMes(w, 5);
    EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("028/PAAAA/062023")));
}

// The entity code is "C" followed by the UNDUNIFICADO of unit 01, hence C0102. As with the
// Prefeitura, a month change puts that code into the path, while leaving Edit1 puts a fixed part
// there, here "cam".
TEST_F(JanelaSim, CamaraUsesItsOwnUnitAndFolder)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("2"));
    EXPECT_EQ(w.contexto().CodigoEntidadeSim, QStringLiteral("C0102"));
    EXPECT_EQ(w.contexto().GeraCreditosSim, QStringLiteral("N"));
    escolheMes(w, 0);
    EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/C0102/012023")));
    w.Edit1Exit();
    EXPECT_EQ(w.Edit2->text(), pasta(root, QStringLiteral("027/cam/012023")));
}

// The unit's code names the output folder: anything but digits is refused
// with its text, before a folder is built from it.
TEST_F(JanelaSim, AUnitCodeWithOtherThanDigitsIsRefused)
{
    municipio(t.db());
    // The first two codes would add path steps to the folder name; the other two carry a blank and
    // a letter among the digits.
    for (const char *codigo : {"/..", "0/..", "01 2", "01A"}) {
        t.db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDUNIFICADO = :U WHERE UNDCODORGAO = '01'"),
                    {{QStringLiteral("U"), QString::fromLatin1(codigo)}});
        try {
            // Getting past this call is the failure, as the refusal must come as a VarneoError
            // whose message quotes the code.
            CodigoEntidadeSimDe(t.db(), 2, 2);
            ADD_FAILURE() << codigo;
        } catch (const VarneoError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(codigo))) << e.message().toStdString();
        }
    }
}

// Shows how far the creation gets: the entity type is already in the context when the phone is
// checked, while the municipality code, the year and the competence are filled in later and stay
// unset. The window object itself still exists, as the stop is reported through the prompt and
// does not leave the constructor as an exception.
TEST_F(JanelaSim, PhoneWithoutDigitsStopsTheCreation)
{
    municipio(t.db(), "( ) -");
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Fone da entidade invállido")});
    EXPECT_EQ(w.Edit1->text(), QString());
    EXPECT_EQ(w.contexto().Exercicio, 0);
    EXPECT_EQ(w.MaskEdit1->text(), QString());
    EXPECT_EQ(w.contexto().TipoEntidadeSim, 1);
}

// Governo 7 has no ENTIDADE row, so there is no phone to take digits from and the creation ends in
// the same message as a phone without digits.
TEST_F(JanelaSim, MissingEntityRowIsReportedTheSameWay)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("7"));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Fone da entidade invállido")});
}

// A path with a drive letter gives that letter and its colon, so D:\x becomes D:. A network path
// has no drive and falls back to C:.
TEST(UnidadeDestinoSimDe, DriveOfTheSetting)
{
    EXPECT_EQ(UnidadeDestinoSimDe(QStringLiteral("D:\\x")), QStringLiteral("D:"));
    EXPECT_EQ(UnidadeDestinoSimDe(QStringLiteral("\\\\servidor\\sim")), QStringLiteral("C:"));
    EXPECT_EQ(UnidadeDestinoSimDe(QString()), QString());
}

// Only the value of Destino may change. The other section, the order of the lines and the CRLF
// endings must come through the rewrite as they were.
TEST_F(JanelaSim, LeavingTheFolderStoresItAndKeepsTheRestOfTheSettings)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    w.Edit2->setText(QStringLiteral("/tmp/saida"));
    w.Edit2Exit();
    EXPECT_EQ(readAll(root.path() + QStringLiteral("/quarvo/contabilidade/varneo.ini")),
              QByteArray("[varneoCon]\r\nDatabase=/dados/VARNEO.FDB\r\n[Sim]\r\nDestino=/tmp/saida\r\n"));
}

TEST_F(JanelaSim, FolderPickerCancelKeepsTheFolder)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    QStringList titulos;
    QString resposta;
    // Stands in for the folder dialog. It captures resposta by reference, so assigning that
    // variable between the two clicks changes the next answer; while it is still empty the window
    // treats the answer as a cancel.
    w.defineSeletorPasta([&](QWidget *, const QString &titulo, const QString &) {
        titulos << titulo;
        return resposta;
    });
    w.Edit2->setText(QStringLiteral("/dados/sim"));
    w.btnLocFolderClick();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("/dados/sim"));
    resposta = QStringLiteral("/dados/outra");
    w.btnLocFolderClick();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("/dados/outra"));
    EXPECT_EQ(w.contexto().PastaSaida, QStringLiteral("/dados/outra"));
    EXPECT_EQ(titulos, (QStringList{QString(), QStringLiteral("Selecione um diretório")}));
}

// The municipality code must have three digits: "27" is refused with a message and opens nothing,
// "027" is accepted. Before a month is chosen Button7 is not even enabled.
TEST_F(JanelaSim, PayrollImportNeedsAThreeDigitCode)
{
    municipio(t.db());
    TPrincipal principal({QStringLiteral("siai")});
    int abertas = 0;
    std::unique_ptr<QWidget> aberta;   // gone at the end, so a later test opens its own
    // The factory hands out a bare pointer while aberta keeps the ownership, so the widget
    // outlives both clicks and the SIM window in the inner block.
    RegistraFabricaJanela(QStringLiteral("TImpCpf"), [&](TPrincipal &) -> QWidget * {
        ++abertas;
        aberta = std::make_unique<QWidget>();
        return aberta.get();
    });
    {
        TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
        EXPECT_FALSE(w.Button7->isEnabled());
        escolheMes(w, 4);
        EXPECT_TRUE(w.Button7->isEnabled());
        w.Edit1->setText(QStringLiteral("27"));
        // runHandler gives false when the handler stopped with an error, whose text is then found
        // in the prompt, and true when it ran through.
        EXPECT_FALSE(platform::runHandler([&] { w.Button7Click(); }));
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Código do Município Inválido")});
        EXPECT_EQ(abertas, 0);
        w.Edit1->setText(QStringLiteral("027"));
        EXPECT_TRUE(platform::runHandler([&] { w.Button7Click(); }));
        EXPECT_TRUE(platform::runHandler([&] { w.Button7Click(); }));
        EXPECT_EQ(abertas, 1);   // one reference: created once
    }
    // The registered factory captures abertas and aberta by reference, so it must be removed
    // before they go out of scope.
    RegistraFabricaJanela(QStringLiteral("TImpCpf"), nullptr);
}

// The window is asked to sit with its middle near (540, 415), while the screen's middle is (400,
// 300). An import window centred on the screen would be about 255 pixels off in Manhattan length,
// far beyond the 4 allowed for rounding.
TEST_F(JanelaSim, ThePayrollImportWindowOpensCentredOnTheSimWindow)
{
    municipio(t.db());
    TPrincipal principal({QStringLiteral("siai")});
    QPointer<QWidget> importacao;
    RegistraFabricaJanela(QStringLiteral("TImpCpf"), [&](TPrincipal &) -> QWidget * {
        importacao = new QWidget;
        importacao->resize(300, 200);
        return importacao;
    });
    {
        TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
        // Inside the offscreen screen (800 x 600), away from its middle.
        w.setGeometry(300, 250, 480, 330);
        w.show();
        escolheMes(w, 4);
        w.Edit1->setText(QStringLiteral("027"));
        ASSERT_TRUE(platform::runHandler([&] { w.Button7Click(); }));
        ASSERT_TRUE(importacao);
        EXPECT_LE((importacao->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 4);
        // The factory kept no owner for this widget, so the test deletes it, before the SIM window
        // goes.
        delete importacao;
    }
    RegistraFabricaJanela(QStringLiteral("TImpCpf"), nullptr);
}

// Without a month the handler stops with the message. With one it runs through and leaves "SIM" as
// the query type in the context.
TEST_F(JanelaSim, HistoryQueryNeedsAMonth)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    EXPECT_FALSE(platform::runHandler([&] { w.Button21Click(); }));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    escolheMes(w, 1);
    EXPECT_TRUE(platform::runHandler([&] { w.Button21Click(); }));
    EXPECT_EQ(w.contexto().TipoConsultaSim, QStringLiteral("SIM"));
}

// GravaErroSim receives the window's own context, and the counters must move without a click or
// refresh: Edit4 counts "Erro" and Edit7 counts "Aviso".
TEST_F(JanelaSim, ErrorCountersFollowTheLog)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    GravaErroSim(w.contexto(), t.db(), QStringLiteral("Erro"), QStringLiteral("103-Órgãos"), {}, {}, {}, {}, {}, 1);
    GravaErroSim(w.contexto(), t.db(), QStringLiteral("Aviso"), QStringLiteral("103-Órgãos"), {}, {}, {}, {}, {}, 2);
    GravaErroSim(w.contexto(), t.db(), QStringLiteral("Aviso"), QStringLiteral("103-Órgãos"), {}, {}, {}, {}, {}, 3);
    EXPECT_EQ(w.Edit4->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Edit7->text(), QStringLiteral("2"));
}

namespace {
// Rows 1 to 3 are findings, one of them in lower case, and rows 4 and 5 carry neither kind.
// Deleting the findings must therefore ignore case and leave 4 and 5. The ERRO column is left out,
// so it is null in these rows, which later tells them from what the checker writes.
void ocorrencias(platform::Database &db)
{
    db.runScript(QStringLiteral("INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3) VALUES (1, 'Erro');"
                                "INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3) VALUES (2, 'Aviso');"
                                "INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3) VALUES (3, 'erro');"
                                "INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3) VALUES (4, NULL);"
                                "INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3) VALUES (5, '');"));
}

// Sorted by LINHA so that the result can be compared with a literal list.
QList<int> linhasDeErro(platform::Database &db)
{
    QList<int> linhas;
    auto q = db.query(QStringLiteral("SELECT LINHA FROM SIM_ERROS ORDER BY LINHA"));
    q.exec();
    while (q.next())
        linhas << static_cast<int>(q.integer("LINHA"));
    return linhas;
}
}

// No access callbacks are installed here, which must count as a refusal: the rows, the support
// mode and Edit5 stay as they were.
TEST_F(JanelaSim, HiddenShortcutsAreRefusedWithoutTheirRight)
{
    municipio(t.db());
    ocorrencias(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    w.Label8DblClick();
    w.Label9DblClick();
    w.ok1Click();
    EXPECT_EQ(linhasDeErro(t.db()), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(w.contexto().ModoSuporteSim, 0);
    EXPECT_EQ(w.Edit5->text(), QString());
}

TEST_F(JanelaSim, HiddenShortcutsRunForTheirRightAndAreLogged)
{
    municipio(t.db());
    ocorrencias(t.db());
    QStringList pedidos, log;
    // The first callback is asked for a right and grants it, noting the order of the requests; the
    // second receives the action to log. Both must be installed before the double clicks, since
    // the right is asked for at that moment.
    DefineAcessoSim({[&](const QString &direito) {
                         pedidos << direito;
                         return true;
                     },
                     [&](const QString &acao, const QString &) { log << acao; }});
    // Findings of another governo's work, on which its gates rely.
    t.db().runScript(QStringLiteral(
        "INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3, ERRO, GOVERNO) VALUES (6, 'Aviso', 'do governo 2', 2);"
        "INSERT INTO SIM_ERROS (LINHA, OCORRENCIA3, ERRO, GOVERNO) VALUES (7, 'Erro', 'do governo 2', 2);"));
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    // Takes rows 1, 2 and 3. Rows 6 and 7 are findings too, but belong to governo 2 and must
    // survive in a window opened for governo 1.
    w.Label9DblClick();
    EXPECT_EQ(linhasDeErro(t.db()), (QList<int>{1, 4, 5, 6, 7}));
    w.ok1Click();
    EXPECT_EQ(w.contexto().ModoSuporteSim, 1);
    EXPECT_EQ(w.Edit5->text(), QStringLiteral("1"));
    // The checker started by Label8DblClick needs more tables and columns than municipio fills, so
    // they are completed before it runs.
    testing_support::CompletaTabelasVerificacaoSim(t.db());
    testing_support::CompletaColunasDocumentosSim(t.db());
    w.Label8DblClick();
    // The old findings are gone and the checker ran: what is left is its own.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE ERRO IS NULL")).toInt(), 0);
    EXPECT_GT(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS")).toInt(), 0);
    EXPECT_NE(w.Edit5->text(), QStringLiteral("1"));
    // Rows 6 and 7 must outlast this wider clearing too, although rows 4 and 5, which the first
    // shortcut spared, are gone by now.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ERROS WHERE GOVERNO = 2")).toInt(), 2);
    EXPECT_EQ(pedidos, (QStringList{DireitoSimApagaErros, DireitoSimModoSuporte, DireitoSimApagaErros}));
    EXPECT_EQ(log.size(), 3);
}

// Label10Click takes the registration from Edit2 and the state from Edit5, fields that hold the
// output folder and a counter in other tests. For CE, "ISENTO" passes and "123" does not.
TEST_F(JanelaSim, StateRegistrationCheckOnTheLabel)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    w.Edit2->setText(QStringLiteral("ISENTO"));
    w.Edit5->setText(QStringLiteral("CE"));
    w.Label10Click();
    w.Edit2->setText(QStringLiteral("123"));
    w.Label10Click();
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("CGF Ok"), QStringLiteral("CGF Inválido")}));
}

TEST_F(JanelaSim, ShowingSetsTheSendTypeAndTheDatabasePath)
{
    municipio(t.db());
    // Created with new because closing this window deletes it.
    auto *w = new TFrmSimSIAFIC(t.db(), QStringLiteral("1"));
    QPointer<TFrmSimSIAFIC> ref(w);
    w->show();
    EXPECT_EQ(w->contexto().TipoEnvioSim, QStringLiteral("M"));
    EXPECT_EQ(w->Edit6->text(), t.db().settings().database);
    // The budget and monthly panels take turns in the same place, so showing the window must align
    // them.
    EXPECT_EQ(w->Orcamento->pos(), w->Mensal->pos());
    w->close();
    // No event loop runs in the test, so the deletion requested by the close has to be delivered
    // by hand before the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ref.isNull());
}

TEST(ModuloSim, RegistersTheWindowFactory)
{
    RegistraModuloSim();
    EXPECT_TRUE(ExisteFabricaJanela(QStringLiteral("TFrmSimSIAFIC")));
}

// The same key press is sent twice: with the focus in Edit2 the window must stay open, and with
// the focus on the window itself it must close and be deleted.
TEST_F(JanelaSim, EscapeClosesOnlyWhenNoControlHasTheFocus)
{
    municipio(t.db());
    auto *w = new TFrmSimSIAFIC(t.db(), QStringLiteral("1"));
    QPointer<TFrmSimSIAFIC> ref(w);
    w->show();
    w->Edit2->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w->Edit2, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Asserted before w is used again: had the first Escape closed the window, w would already
    // point to a deleted object.
    ASSERT_FALSE(ref.isNull());
    EXPECT_TRUE(w->isVisible());
    w->Edit2->clearFocus();
    w->setFocus();
    QCoreApplication::sendEvent(w, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ref.isNull());
}

// A run refused for lack of a month must leave Gera2010 enabled, so that the user can pick a month
// and try again.
TEST_F(JanelaSim, GerarSimIsEnabledOnShowAndRunsTheMonthlyRun)
{
    municipio(t.db());
    auto *w = new TFrmSimSIAFIC(t.db(), QStringLiteral("1"));
    w->show();
    EXPECT_TRUE(w->Gera2010->isEnabled());
    w->Gera2010->click();   // no month chosen yet
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Escolha o Mês de Geração")});
    EXPECT_TRUE(w->Gera2010->isEnabled());
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(JanelaSim, BudgetButtonsStartTheSubmissionAndItsDeletion)
{
    municipio(t.db());
    {
        TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
        w.RadioButton2->click();
        EXPECT_TRUE(w.Button22->isEnabled());
        EXPECT_TRUE(w.Button26->isEnabled());
        ASSERT_NE(w.Button44, nullptr);
        EXPECT_EQ(w.Button44->text(), QStringLiteral("Sair"));
        EXPECT_EQ(w.Button44->parentWidget(), w.Orcamento);

        // The submission runs to its value question; its "Sair" is given back at the stop.
        w.Button44->setEnabled(false);
        // The click runs straight through to the question, so the answer has to be queued before
        // it. False declines, which ends the submission at that point.
        prompt.answer(false);
        w.Button22->click();
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].caption, QStringLiteral("Valor do Orçamento"));
        EXPECT_TRUE(w.Button44->isEnabled());

        prompt.answer(false);
        w.Button26->click();
        EXPECT_EQ(prompt.texts().last(), QStringLiteral("Remover Histórico do Orçamento SIM?"));
        EXPECT_TRUE(prompt.allAnswered());
    }

    // Opened through its factory the window is under the user-access rights:
    // before any login nobody holds them.
    RegistraModuloSim();
    TPrincipal principal({QStringLiteral("-dev")});
    // The factory receives only the main window, so the connection and the governo code have to be
    // set on it before the window is made.
    principal.SQLConnection1.configure(t.db().settings());
    principal.CodigoGoverno = QStringLiteral("1");
    QPointer<QWidget> janela = FabricaDeJanela(QStringLiteral("TFrmSimSIAFIC"))(principal);
    auto *w = qobject_cast<TFrmSimSIAFIC *>(janela.data());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Button22->isEnabled());
    EXPECT_FALSE(w->Button26->isEnabled());
    QStringList legendas;
    // Flattens the declared rights of this form into name=caption entries, so that each
    // expectation ties a button to its caption.
    for (const platform::ButtonGroup &g : platform::UserAccess::declaredButtons())
        if (g.form == QStringLiteral("TFrmSimSIAFIC"))
            for (const platform::ButtonRight &b : g.buttons)
                legendas << b.name + u'=' + b.caption;
    EXPECT_TRUE(legendas.contains(QStringLiteral("Button22=Gerar Orçamento")));
    EXPECT_TRUE(legendas.contains(QStringLiteral("Button26=Excluir Orçamento")));
    // Deleted here, while principal is still in scope.
    delete janela;
}

// The preview callback catches the report's lines instead of showing them, and exactly one report
// is expected for the one click.
TEST_F(JanelaSim, BalanceteShowsTheRevenueComparisonOfTheCompetence)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    escolheMes(w, 2);
    std::vector<QStringList> mostrados;
    platform::report::setPreview([&](const platform::report::PreparedReport &p) { mostrados.push_back(p.lines()); });
    w.RadioButton3Click();
    w.Button35->click();
    // Removed before the assertions: a failing ASSERT leaves the test at once and would keep a
    // callback that refers to the destroyed mostrados.
    platform::report::setPreview({});
    ASSERT_EQ(mostrados.size(), 1u) << prompt.texts().join("\n").toStdString();
    EXPECT_TRUE(mostrados[0].contains(
        QStringLiteral(" Comparativo Balancete da Receita SIM - Balancete da Receita Contábil")));
    EXPECT_EQ(w.contexto().ModoBalanceteSim, 0);
    EXPECT_EQ(w.Label3->text(), QStringLiteral("Balancete de Receitas Orçamentárias"));
}

TEST_F(JanelaSim, ExportarHistoricoRewritesTheCompetencesFilesIntoTheFolder)
{
    municipio(t.db());
    t.db().exec(QStringLiteral("INSERT INTO SIM_PG205 (PG_TIPO_DOCUMENTO, PG_CODIGO_MUNICIPIO, PG_EXERCICIO, PG_CODIGO, "
                               "PG_NOME, PG_COMPETENCIA) VALUES ('205', '027', '202300', '0001', 'Gestão', '032023')"));
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    escolheMes(w, 2);
    // A click on a disabled button does nothing in Qt, so without this check a disabled button
    // would only show up as a missing file.
    ASSERT_TRUE(w.Button29->isEnabled());
    w.Button29->click();
    // Competence 032023 gives the file name PG202303.ORC, year before month. The exercise 202300
    // is written without quotes, the text fields with them, and the competence is not part of the
    // line. The text is Latin-1, so "ã" is the single byte e3; the escape ends there because "o"
    // is not a hexadecimal digit.
    EXPECT_EQ(readAll(w.Edit2->text() + QStringLiteral("/PG202303.ORC")),
              QByteArray("\"205\",\"027\",202300,\"0001\",\"Gest\xe3o\"\r\n"));
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Sim Exportado com Sucesso! Arquivos salvos na Pasta ") + w.Edit2->text()});
}

// Ticking box 7 also ticks 2, 3, 4, 6 and 11. Unticking it leaves those companions ticked, so the
// dependency works in one direction only. Box 15 then adds just 8 and itself to what is already
// there.
TEST_F(JanelaSim, ThePreviewBoxesTickTheirCompanionsAndTheSelectionCoversAll)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    EXPECT_EQ(w.Button18->text(), QStringLiteral("Gerar"));
    EXPECT_EQ(w.caixaPrevia(19)->text(), QStringLiteral("Patrimônio"));
    // The boxes are numbered from 1 to 19, and the result comes in ascending order, as the
    // expected lists assume.
    const auto marcadas = [&w] {
        QList<int> r;
        for (int i = 1; i <= 19; ++i)
            if (w.caixaPrevia(i)->isChecked())
                r << i;
        return r;
    };
    w.caixaPrevia(7)->click();
    EXPECT_EQ(marcadas(), (QList<int>{2, 3, 4, 6, 7, 11}));
    w.caixaPrevia(7)->click();
    EXPECT_EQ(marcadas(), (QList<int>{2, 3, 4, 6, 11}));
    w.caixaPrevia(15)->click();
    EXPECT_EQ(marcadas(), (QList<int>{2, 3, 4, 6, 8, 11, 15}));

    w.BitBtn3->click();
    EXPECT_EQ(marcadas().size(), 19);
    w.BitBtn4->click();
    EXPECT_TRUE(marcadas().isEmpty());
}

TEST_F(JanelaSim, ThePreviewWithoutAMonthStopsWithThePanelHidden)
{
    municipio(t.db());
    TFrmSimSIAFIC w(t.db(), QStringLiteral("1"));
    // Panel1 is tested with isVisible, which is true only while the window itself is shown.
    w.show();
    w.Button3Click();
    ASSERT_TRUE(w.Panel1->isVisible());
    // Leaves a value in Edit5, so that finding it empty afterwards proves that the stopped preview
    // cleared it.
    w.Edit5->setText(QStringLiteral("12"));
    w.caixaPrevia(3)->setChecked(true);
    w.Button18->click();
    EXPECT_EQ(prompt.texts(), QStringList{"Escolha o Mês de Geração"});
    EXPECT_FALSE(w.Panel1->isVisible());
    EXPECT_TRUE(w.Edit5->text().isEmpty());
    EXPECT_TRUE(QDir(w.Edit2->text()).exists());
    w.close();
}

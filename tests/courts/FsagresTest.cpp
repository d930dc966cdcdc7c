/*
 * Drives the TSagres window through its widgets and handlers against a temporary database, then
 * checks the texts shown, the prompts raised, the files written and the rows left behind. The
 * fixture's main window supplies the connection each TSagres is given, configured to the same
 * database the tests seed through banco. Questions and messages land in a scripted prompt, and a
 * report preview only raises a counter. Handlers are called directly instead of moving the focus,
 * so the order of calls in a test is the order in which the window learns of a change.
 */
#include "courts/Fsagres.h"

#include "app/FPrincipal.h"
#include "platform/Report.h"
#include "SagresFixtureTest.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;

namespace {

class SagresJanelaTeste : public ::testing::Test {
protected:
    SagresJanelaTeste()
    {
        // The hook captures this and is registered outside the fixture, so the destructor has to
        // clear it; otherwise a later preview would count into a destroyed object.
        platform::report::setPreview([this](const platform::report::PreparedReport &) { ++relatorios; });
        principal = std::make_unique<TPrincipal>(QStringList{u"-dev"_s});
        principal->SQLConnection1.configure(banco.db().settings());
        banco.db().exec(u"INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO, ENTGOVERNO) "
                        "VALUES (1, 'Municipio', 1, 2017, 1)"_s);
    }
    ~SagresJanelaTeste() override
    {
        // This body runs before the members are destroyed, so the connection closes while banco
        // and its database still exist.
        platform::report::setPreview({});
        principal->SQLConnection1.close();
    }
    std::unique_ptr<TSagres> abre()
    {
        auto j = std::make_unique<TSagres>(principal->SQLConnection1);
        // The unique_ptr owns the window. If close() deleted it as well, the first test, which
        // closes its window, would end in a double delete.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    int linhas(const QString &sql) { return banco.db().scalar(sql).toInt(); }

    testing_support::TempRoot root;
    ScriptedPrompt prompt;
    testing_support::TempDatabase banco;
    std::unique_ptr<TPrincipal> principal;
    int relatorios = 0;   // findings reports previewed
};

}

// The inner scope destroys the first window, so the code the second one shows can only come from
// the database. Three codes are left in turn and one row remains, the last code having replaced
// the others.
TEST_F(SagresJanelaTeste, ReopeningShowsTheStoredCodeAndItsFolder)
{
    {
        auto j = abre();
        EXPECT_EQ(j->windowTitle(), u"Sagres"_s);
        EXPECT_EQ(j->SpinEdit1->value(), 2017);
        // The folder the files go to, on this machine.
        EXPECT_EQ(j->Edit2->text(), root.path() + u"/quarvo/sagres"_s);
        EXPECT_EQ(j->ComboBox1->currentIndex(), -1);
        j->Edit1->setText(u"123456"_s);
        j->Edit1Exit();
        EXPECT_EQ(j->Edit2->text(), root.path() + u"/sagres/sagres2017/123456/importar"_s);
        // A code that is not 6 digits is stored all the same; the folder stays.
        j->Edit1->setText(u"12a456"_s);
        j->Edit1Exit();
        EXPECT_EQ(j->Edit2->text(), root.path() + u"/sagres/sagres2017/123456/importar"_s);
        j->Edit1->setText(u"654321"_s);
        j->Edit1Exit();
    }
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 99"_s), 1);
    auto j = abre();
    EXPECT_EQ(j->Edit1->text(), u"654321"_s);
    j->show();
    EXPECT_EQ(j->Edit2->text(), root.path() + u"/sagres/sagres2017/654321/importar"_s);
    j->close();
}

// The first click has neither a competence nor a valid code and names only the competence, so that
// check comes first. Choosing index 3 lets the second click reach the code check, and neither
// click creates the folder.
TEST_F(SagresJanelaTeste, GerarNeedsACompetenceAndAValidCode)
{
    auto j = abre();
    j->Edit1->setText(u"12345"_s);
    j->GerarClick();
    j->ComboBox1->setCurrentIndex(3);
    j->GerarClick();
    EXPECT_EQ(prompt.texts(), (QStringList{u"Escolha a Competência"_s, u"Código da Entidade Inválido"_s}));
    EXPECT_FALSE(QDir(root.path() + u"/sagres"_s).exists());
    EXPECT_FALSE(j->emExecucao());
    EXPECT_TRUE(j->Gerar->isEnabled());
}

TEST_F(SagresJanelaTeste, AValidCodeMakesTheFolderAndTheRunEndsWithTheReport)
{
    sagres_teste::LeisDoOrcamento(banco.db());
    // A remains-to-pay commitment without creditor nor ordering officer.
    banco.db().exec(u"INSERT INTO RPEMPENHO (RPECOD, RPENUMERO) VALUES (1, '1')"_s);
    auto j = abre();
    // No exit handler is called here: GerarClick has to pick up the code and the competence by
    // itself, and index 3 with year 2017 becomes 032017.
    j->Edit1->setText(u"123456"_s);
    j->ComboBox1->setCurrentIndex(3);
    j->GerarClick();
    EXPECT_TRUE(QDir(root.path() + u"/sagres/sagres2017/123456/importar"_s).exists());
    EXPECT_TRUE(QFile::exists(root.path() + u"/sagres/sagres2017/123456/importar/123456032017Empenhos.txt"_s));
    // Its findings of class "Erro" keep the run from its success message.
    EXPECT_FALSE(prompt.texts().contains(u"Arquivo Sagres Gerados na Pasta "_s + root.path() + u"/sagres/sagres2017/123456/importar"_s));
    EXPECT_EQ(j->Edit2->text(), root.path() + u"/sagres/sagres2017/123456/importar"_s);
    EXPECT_GT(j->Edit4->text().toInt(), 0);
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(j->contexto().MesAno, u"032017"_s);
}

TEST_F(SagresJanelaTeste, ExcluirAsksAndClearsOnlyOnYes)
{
    banco.db().exec(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
                    "VALUES ('2017', '1', '1', '1', '032017')"_s);
    auto j = abre();
    j->Edit1->setText(u"123456"_s);
    j->Edit1Exit();
    j->ComboBox1->setCurrentIndex(3);
    j->ComboBox1Exit();
    // Replies are queued before the click that asks. After the "no", the prompt list holds the
    // question alone, so no message of success was shown.
    prompt.answer(false);
    j->Button2Click();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1);
    EXPECT_EQ(prompt.texts(), QStringList{u"Apagar a competência 032017 ??"_s});
    prompt.answer(true);
    j->Button2Click();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 0);
    EXPECT_EQ(prompt.texts().last(), u"Competencia Excluida! "_s);
    EXPECT_TRUE(prompt.allAnswered());
}

TEST_F(SagresJanelaTeste, DfNamesItsFilesByTheCompetenceLastLeft)
{
    banco.db().exec(u"INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, TITULO, NIVEL, SALDOINICIAL_ATE, DEBITO_NO, "
                    "CREDITO_NO, DEBITO_ATE, CREDITO_ATE, SALDOFINAL) VALUES ('222000000', 'Divida', 3, 0, 0, 0, 0, 0, "
                    "1)"_s);
    const QString pasta = root.path() + u"/sagres/sagres2017/123456/importar/"_s;
    // The folder is made by hand because this test never calls GerarClick, the handler that
    // creates it in the test above.
    QDir().mkpath(pasta);
    auto j = abre();
    j->Edit1->setText(u"123456"_s);
    j->Edit1Exit();
    j->ComboBox1->setCurrentIndex(12);
    // Leaving the box at index 12 fixes 122017 for the names; had index 5 been taken, they would
    // carry 052017.
    j->ComboBox1Exit();
    // Another competence chosen but not left: the names keep December's.
    j->ComboBox1->setCurrentIndex(5);
    j->Button3Click();
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files),
              (QStringList{u"123456122017DividaFundada.txt"_s, u"123456122017DividaFundadaOutraOperacao.txt"_s}));
    EXPECT_EQ(testing_support::readAll(pasta + u"123456122017DividaFundada.txt"_s).size(), 139 + 2);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

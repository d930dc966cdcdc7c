// The accounting events registry and the plan-of-accounts picker.
#include "econtas/EcontasGerar.h"
#include "econtas/Fevento.h"
#include "econtas/PesqPlano.h"
#include "registries/EditorDetalhe.h"
#include "registries/TCadastroBase.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/RowSet.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using registries::EditorDetalhe;
using registries::TCadastroBase;

// Turns a UTF-8 literal into a QString, so the tables of cases can keep their accented texts as
// plain char pointers.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

// Delivers a key press straight to the widget and returns once it is handled, so the result can be
// checked on the next line. No release follows.
void tecla(QWidget *w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mod);
    QApplication::sendEvent(w, &e);
}

// Returns false when the action was broken off, as a refused save or delete is. Tests that drop
// the result check the state afterwards.
bool handler(const std::function<void()> &f)
{
    return platform::runHandler(f);
}

// One column of the loaded rows in their present order, so comparisons check sorting as well as
// content. Values are trimmed and NULL comes out as empty text.
QStringList coluna(platform::RowSet &r, const QString &nome)
{
    QStringList c;
    for (int i = 0; i < r.recordCount(); ++i)
        c << r.valueAt(i, nome).toString().trimmed();
    return c;
}

// Fixture for the events window over a temporary database, with a scripted prompt for its
// questions. The window is declared last and so destroyed first, while the database it works on
// still exists.
class Eventos : public ::testing::Test {
protected:
    testing_support::TempDatabase banco;
    testing_support::ScriptedPrompt prompt;
    std::unique_ptr<TCadastroBase> janela;

    platform::Database &db() { return banco.db(); }

    // The court code is a QVariant so that a test can store NULL, as event 3 in the first test
    // does.
    void evento(const QString &codigo, const QVariant &tce, const QString &descricao)
    {
        db().exec(QStringLiteral("INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES (:E, :T, :D)"),
                  {{QStringLiteral("E"), codigo}, {QStringLiteral("T"), tce}, {QStringLiteral("D"), descricao}});
    }
    // Events meant for the opening list must be inserted before this call. The fixture owns the
    // window, and a second call would replace it.
    void abre()
    {
        janela.reset(CriaEventos(db()));
        janela->show();
    }
    int conta(const QString &sql) { return db().scalar(sql).toInt(); }
    // Enter in the search text after choosing field and method.
    QStringList pesquisa(int campo, int metodo, const QString &texto)
    {
        janela->ComboBox1->setCurrentIndex(campo);
        janela->ComboBox2->setCurrentIndex(metodo);
        janela->Edit1->setText(texto);
        janela->Edit1->setFocus();
        // Enter starts the search, so field, method and text must be set by now. The list returned
        // holds the descriptions found, in the order shown.
        tecla(janela->Edit1, Qt::Key_Return);
        return coluna(janela->dados(), QStringLiteral("DESCRICAO"));
    }
    // Makes the event with this code the current row, on which the edit and delete buttons act.
    // The event must be in the loaded list.
    void vaiPara(const QString &codigo)
    {
        platform::RowSet &d = janela->dados();
        d.setCurrentRow(d.locate(QStringLiteral("EVENTO"), codigo));
    }
};

// Covers which events the window lists when it opens and what an empty search adds.
TEST_F(Eventos, TheOpeningListHoldsTheCourtCodesAfter0001AndASearchFindsEveryEvent)
{
    evento(QStringLiteral("1"), QStringLiteral("0000"), QStringLiteral("ABERTURA"));
    evento(QStringLiteral("2"), QStringLiteral("0001"), QStringLiteral("PRIMEIRO"));
    evento(QStringLiteral("3"), QVariant(), QStringLiteral("SEM CODIGO"));
    evento(QStringLiteral("5"), QStringLiteral("0102"), QStringLiteral("EMPENHO"));
    evento(QStringLiteral("4"), QStringLiteral("0002"), QStringLiteral("RECEITA"));
    abre();
    // 0000 and 0001 are not after 0001, and NULL does not compare, so events 1, 2 and 3 are
    // missing. Event 4 comes first although 5 was inserted before it.
    EXPECT_EQ(coluna(janela->dados(), QStringLiteral("EVENTO")), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_EQ(janela->ComboBox1->count(), 3);
    EXPECT_EQ(janela->logica().CampoPesquisa, QStringLiteral("EVENTO"));
    // An empty text sets no limit: all five events come, with the one that has no court code.
    EXPECT_EQ(pesquisa(0, 0, QString()).size(), 5);
    // The empty third field item keeps the column.
    EXPECT_EQ(pesquisa(2, 6, QStringLiteral("SEM")), QStringList());
    // The search still ran on the code, which is why "SEM" found nothing although the description
    // of event 3 starts with it.
    EXPECT_EQ(janela->logica().CampoPesquisa, QStringLiteral("EVENTO"));
}

// Runs a table of field and method choices over four events, with accents, mixed case and a quote
// in the descriptions.
TEST_F(Eventos, TheSearchFoldsAccentsAndCaseAndBindsTheText)
{
    evento(QStringLiteral("1"), QStringLiteral("0100"), U("AÇÃO SOCIAL"));
    evento(QStringLiteral("2"), QStringLiteral("0101"), QStringLiteral("acao x"));
    evento(QStringLiteral("3"), QStringLiteral("0102"), QStringLiteral("CAIXA D'AGUA"));
    evento(QStringLiteral("4"), QStringLiteral("0103"), QStringLiteral("SOCIAL"));
    abre();
    // Field 0 is the code and 1 the description. Method 0 finds the text anywhere, 6 at the start,
    // 7 at the end; 4 is greater than and 8 different from. "so" with method 6 finds SOCIAL but
    // not AÇÃO SOCIAL, which only contains it. Method 1 does not accept a part of the description.
    const struct {
        int campo, metodo;
        const char *texto;
        QStringList achados;
    } casos[] = {
        {1, 0, "ação", {U("AÇÃO SOCIAL"), QStringLiteral("acao x")}},
        {1, 6, "so", {QStringLiteral("SOCIAL")}},
        {1, 7, "social", {U("AÇÃO SOCIAL"), QStringLiteral("SOCIAL")}},
        {1, 1, "d'agua", {}},
        {1, 0, "d'agua", {QStringLiteral("CAIXA D'AGUA")}},
        {0, 4, "2", {QStringLiteral("CAIXA D'AGUA"), QStringLiteral("SOCIAL")}},
        {0, 8, "1", {QStringLiteral("acao x"), QStringLiteral("CAIXA D'AGUA"), QStringLiteral("SOCIAL")}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(pesquisa(c.campo, c.metodo, U(c.texto)), c.achados) << c.texto << " " << c.metodo;
    pesquisa(1, 0, QStringLiteral("d'agua"));
    // The text is put in capitals and set between wildcards, while the quote stays single:
    // doubling it, as text pasted into SQL would need, would break the match once the value is
    // bound.
    EXPECT_EQ(janela->logica().ValorPesquisa, QStringLiteral("%D'AGUA%"));
}

// The next code is the greatest numeric code plus one, or 1 in an empty table.
TEST_F(Eventos, ANewEventTakesTheCodeAfterTheGreatestNumberAndNeedsItsCourtCode)
{
    EXPECT_EQ(NovoCodigoEvento(db()), QStringLiteral("1"));
    evento(QStringLiteral("9"), QStringLiteral("0100"), QStringLiteral("NOVE"));
    evento(QStringLiteral("15"), QStringLiteral("0101"), QStringLiteral("QUINZE"));
    // Not a number, so it must not count. Of 9 and 15 the greater number is 15, which gives 16;
    // compared as text, 9 would win.
    evento(QStringLiteral("X1"), QStringLiteral("0102"), QStringLiteral("TEXTO"));
    abre();
    handler([&] { janela->btnincluirClick(); });
    ASSERT_EQ(janela->dados().state(), platform::RowSet::State::Insert);
    EXPECT_EQ(janela->PageControl1->currentWidget(), janela->PaginaCadastro);
    // A code typed by the user does not last: the event is saved as 16 and no row 77 exists.
    janela->defineTexto(QStringLiteral("EVENTO"), QStringLiteral("77"));
    janela->defineTexto(QStringLiteral("DESCRICAO"), QStringLiteral("NOVO"));
    // The answer must be queued before the click, because the question is asked and answered
    // inside it.
    prompt.answer(true);
    handler([&] { janela->btnsalvarClick(); });
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Preencha o campo Código do Evento"));
    // A refused save keeps the row in edit, so the user can fill in the missing field and save
    // again.
    EXPECT_TRUE(janela->dados().editing());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ECONTAS_EVENTOS")), 3);

    janela->defineTexto(QStringLiteral("EVENTOTCMPA"), QStringLiteral("0200"));
    // The second save asks again and needs its own answer.
    prompt.answer(true);
    handler([&] { janela->btnsalvarClick(); });
    EXPECT_FALSE(janela->dados().editing());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DESCRICAO FROM ECONTAS_EVENTOS WHERE EVENTO = '16'")).toString(),
              QStringLiteral("NOVO"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ECONTAS_EVENTOS WHERE EVENTO = '77'")), 0);
    // After the post the event's accounts come next, on the registration page.
    EXPECT_EQ(janela->PageControl1->currentWidget(), janela->PaginaCadastro);
    EXPECT_TRUE(ContasDoEvento(*janela)->btnIncluir->isEnabled());
    EXPECT_TRUE(prompt.allAnswered());
}

// Deleting an event also removes rows from NBCASP_EVENTOS_CONTAS, whose key is the court code as a
// number: 0102 there is 102.
TEST_F(Eventos, DeletingAnEventDeletesTheOlderLayoutsAccountsOfItsCourtCodeOnly)
{
    evento(QStringLiteral("1"), QStringLiteral("0102"), QStringLiteral("EMPENHO"));
    // 01X cannot be turned into such a number, so deleting this event must fail.
    evento(QStringLiteral("2"), QStringLiteral("01X"), QStringLiteral("TORTO"));
    db().runScript(QStringLiteral(
        "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) VALUES ('1', '522910100', 1, '0102');"
        "INSERT INTO NBCASP_EVENTOS_CONTAS (EVENTOTCMPA, CONTA, LANCAMENTO) VALUES (102, '522910100', 1);"
        "INSERT INTO NBCASP_EVENTOS_CONTAS (EVENTOTCMPA, CONTA, LANCAMENTO) VALUES (102, '622910100', 2);"
        "INSERT INTO NBCASP_EVENTOS_CONTAS (EVENTOTCMPA, CONTA, LANCAMENTO) VALUES (103, '622910100', 2);"));
    abre();
    // An empty search lists the events without the limit of the opening list, so vaiPara can find
    // both.
    handler([&] { janela->logica().pesquisa(QString()); });
    vaiPara(QStringLiteral("2"));
    prompt.answer(true);
    EXPECT_FALSE(handler([&] { janela->btnexcluirClick(); }));
    // The failed delete leaves the event itself in place too.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ECONTAS_EVENTOS")), 2);

    vaiPara(QStringLiteral("1"));
    prompt.answer(true);
    EXPECT_TRUE(handler([&] { janela->btnexcluirClick(); }));
    EXPECT_EQ(prompt.entries().back().text, QStringLiteral("Excluir Registro?"));
    // The question has No as its default, so a hasty Enter deletes nothing.
    EXPECT_FALSE(prompt.entries().back().defaultYes);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ECONTAS_EVENTOS WHERE EVENTO = '1'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NBCASP_EVENTOS_CONTAS WHERE EVENTOTCMPA = 102")), 0);
    // Code 103 belongs to another event and stays.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM NBCASP_EVENTOS_CONTAS WHERE EVENTOTCMPA = 103")), 1);
    // The row in ECONTAS_EVENTOS_CONTAS stays even though it carries the code of the deleted
    // event.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ECONTAS_EVENTOS_CONTAS WHERE EVENTO = '1'")), 1);
}

// Follows the buttons of the accounts editor through insert, refused save, save, change and
// cancel, and then through an edit of the event above it.
TEST_F(Eventos, TheAccountButtonsFollowTheEventAndTheirOwnRow)
{
    evento(QStringLiteral("1"), QStringLiteral("0102"), QStringLiteral("EMPENHO"));
    abre();
    EditorDetalhe &contas = *ContasDoEvento(*janela);
    // One digit for each button, 1 for enabled, in the order include, change, delete, save,
    // cancel. 10000 means that only include can be pressed.
    const auto estados = [&] {
        QString s;
        for (QPushButton *b : {contas.btnIncluir, contas.btnAlterar, contas.btnExcluir, contas.btnSalvar, contas.btnCancelar})
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    EXPECT_EQ(estados(), QStringLiteral("10000"));
    handler([&] { contas.incluir(); });
    EXPECT_EQ(estados(), QStringLiteral("00011"));
    // A new account row takes its event code from the current event, without the user typing it.
    EXPECT_EQ(contas.dados().fieldValue(QStringLiteral("EVENTO")).toString(), QStringLiteral("1"));
    // The editor names its inputs "edt" plus the column name, which is how the test finds them.
    contas.findChild<QLineEdit *>(QStringLiteral("edtCONTA"))->setText(QStringLiteral("522910100"));
    // No side yet: the row stays in edit with the buttons as they were.
    EXPECT_FALSE(handler([&] { contas.salvar(); }));
    EXPECT_EQ(estados(), QStringLiteral("00011"));
    contas.findChild<QLineEdit *>(QStringLiteral("edtLANCAMENTO"))->setText(QStringLiteral("1"));
    contas.findChild<QLineEdit *>(QStringLiteral("edtEVENTOTCMPA"))->setText(QStringLiteral("0102"));
    EXPECT_TRUE(handler([&] { contas.salvar(); }));
    // With a row present and no edit open, change and delete join include.
    EXPECT_EQ(estados(), QStringLiteral("11100"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ECONTAS_EVENTOS_CONTAS WHERE EVENTO = '1' AND CONTA = "
                                   "'522910100' AND LANCAMENTO = 1 AND EVENTOTCMPA = '0102'")),
              1);
    handler([&] { contas.alterar(); });
    // Unlike during an insert, the change button stays enabled while a row is being changed.
    EXPECT_EQ(estados(), QStringLiteral("01011"));
    handler([&] { contas.cancelar(); });
    EXPECT_EQ(estados(), QStringLiteral("11100"));
    // While the event is edited its accounts rest.
    handler([&] { janela->btnalterarClick(); });
    EXPECT_EQ(estados(), QStringLiteral("00000"));
    // The event has its own set of buttons: during its edit include is off and save is on.
    EXPECT_FALSE(janela->btnincluir->isEnabled());
    EXPECT_TRUE(janela->btnsalvar->isEnabled());
}

// An open edit holds the user on the registration page until it is saved or cancelled.
TEST_F(Eventos, LeavingTheRegistrationPageDuringAnEditIsRefused)
{
    evento(QStringLiteral("1"), QStringLiteral("0102"), QStringLiteral("EMPENHO"));
    abre();
    handler([&] { janela->btnalterarClick(); });
    ASSERT_EQ(janela->PageControl1->currentWidget(), janela->PaginaCadastro);
    // Ctrl+Tab is the tab widget's key for the next page. It is sent to an input on the page,
    // where the focus would be in real use.
    tecla(janela->editDe(QStringLiteral("DESCRICAO")), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(prompt.texts().last(),
              U("Para acessar a guia Consultar o usuário deverá concluir a operação atual!"));
    EXPECT_EQ(janela->PageControl1->currentWidget(), janela->PaginaCadastro);
    // Cancel asks; Yes shows the search page again.
    prompt.answer(true);
    handler([&] { janela->btncancelarClick(); });
    EXPECT_EQ(prompt.entries().back().text, U("Deseja cancelar operação?"));
    EXPECT_EQ(janela->PageControl1->currentWidget(), janela->PaginaConsulta);
}

// Runs the registered routine twice and then closes the window, to check that one window is shared
// and later freed.
TEST_F(Eventos, TheRoutineOpensOneWindowAndClosingFreesIt)
{
    // A copy and not a reference, since auto drops it. The last line puts it back so that the
    // registration does not reach other tests.
    const auto antes = RotinasEcontas();
    RegistraEventosEcontas();
    ContextoEcontas ctx;
    ExecutaRotinaEcontas(QStringLiteral("Eventos"), ctx, db());
    TCadastroBase *primeira = JanelaEventos();
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(primeira->size(), QSize(713, 457));
    EXPECT_EQ(primeira->windowTitle(), QStringLiteral("Cadastro de Eventos"));
    ExecutaRotinaEcontas(QStringLiteral("Eventos"), ctx, db());
    EXPECT_EQ(JanelaEventos(), primeira);
    primeira->close();
    // Closing only posts the deletion, and with no event loop running the test must deliver it.
    // The limit of 100 rounds keeps a window that is never freed from hanging the test.
    for (int i = 0; i < 100 && JanelaEventos(); ++i)
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(JanelaEventos(), nullptr);
    RotinasEcontas() = antes;
}

// Fixture for the account picker. It holds no window, so each test creates its own and frees it
// before the database goes.
class PesqPlano : public ::testing::Test {
protected:
    testing_support::TempDatabase banco;
    testing_support::ScriptedPrompt prompt;

    platform::Database &db() { return banco.db(); }
    // Inserts an account with the fields the searches use; the other columns get the same values
    // in all rows.
    void conta(int cod, const QString &codigo, const QString &nome, const QString &sistema)
    {
        db().exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, "
                                 "PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES (:C, :K, :N, :S, 'N', 'S', 5, 'F', 'D', 'N')"),
                  {{QStringLiteral("C"), cod}, {QStringLiteral("K"), codigo}, {QStringLiteral("N"), nome},
                   {QStringLiteral("S"), sistema}});
    }
    // Double-clicks near the top left of the grid, which hits the first row if there is one. The
    // event goes to the viewport because that is where a scroll area receives the mouse.
    static void duploClique(TCadastroBase &j)
    {
        QWidget *v = j.JvDBGrid1->viewport();
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), v->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    }
};

// PLCSISTEMA holds one letter, so a search for the whole word must be cut to its first:
// "Financeiro" becomes F and finds account 1.
TEST_F(PesqPlano, TheSearchComparesOneCharacterIndicationsByTheirFirstCharacter)
{
    conta(1, QStringLiteral("211100000"), QStringLiteral("FORNECEDORES"), QStringLiteral("F"));
    conta(2, QStringLiteral("111200000"), QStringLiteral("BANCOS"), QStringLiteral("P"));
    conta(3, QStringLiteral("111100000"), QStringLiteral("CAIXA"), QStringLiteral("P"));
    conta(4, QStringLiteral("311100000"), U("TARIFA DE ÁGUA"), QStringLiteral("O"));
    std::unique_ptr<TCadastroBase> j(CriaPesqPlano(db()));
    j->show();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Plano de Contas Unico"));
    EXPECT_EQ(j->btnincluir->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(j->ComboBox2->itemText(8), QStringLiteral("Diferente de"));
    // The list opens sorted by account number, from 111100000 to 311100000, not by PLCCOD.
    EXPECT_EQ(coluna(j->dados(), QStringLiteral("PLCCOD")),
              (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4")}));
    // The order follows the field searched. An empty text on field 1 lists all four by name:
    // BANCOS, CAIXA, FORNECEDORES, TARIFA, which are the codes 2, 3, 1, 4.
    const struct {
        int campo, metodo;
        const char *texto;
        QStringList codigos;
    } casos[] = {
        {2, 0, "Financeiro", {QStringLiteral("1")}},
        {0, 6, "111", {QStringLiteral("3"), QStringLiteral("2")}},
        {1, 0, "", {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4")}},
        {1, 0, "água", {QStringLiteral("4")}},
    };
    for (const auto &c : casos) {
        j->ComboBox1->setCurrentIndex(c.campo);
        j->ComboBox2->setCurrentIndex(c.metodo);
        j->Edit1->setText(U(c.texto));
        handler([&] { j->pesquisa(); });
        EXPECT_EQ(coluna(j->dados(), QStringLiteral("PLCCOD")), c.codigos) << c.texto;
    }
}

// The picker answers through Tag: the PLCCOD of the account picked, or 0 when there was no row to
// pick. The caller reads it after the window has hidden itself.
TEST_F(PesqPlano, APickHandsBackTheAccountAndTheTagSurvivesTheNextShowing)
{
    conta(7, QStringLiteral("111100000"), QStringLiteral("CAIXA"), QStringLiteral("F"));
    TCadastroBase *j = JanelaPesqPlano(db());
    // A second call returns the same window, so its Tag and its search carry over from one use to
    // the next.
    EXPECT_EQ(JanelaPesqPlano(db()), j);
    j->show();
    duploClique(*j);
    EXPECT_EQ(j->Tag, 7);
    EXPECT_FALSE(j->isVisible());
    j->show();
    // Showing the window does not reset Tag, so a caller can still find the previous pick in it.
    EXPECT_EQ(j->Tag, 7);
    j->Edit1->setText(QStringLiteral("999"));
    handler([&] { j->pesquisa(); });
    ASSERT_TRUE(j->dados().isEmpty());
    duploClique(*j);
    // A double click on an empty list must clear the old 7, or the caller would take it for a new
    // pick.
    EXPECT_EQ(j->Tag, 0);
    j->show();
    j->close();   // closed without a pick
    EXPECT_EQ(j->Tag, 0);
    j->show();
    handler([&] { j->btnincluir->click(); });
    // The pick works although the last search found nothing, so the list has been filled again by
    // this showing.
    EXPECT_EQ(j->Tag, 7);
    // The fixture does not own this window, and it must go before the temporary database does.
    delete j;
}

}

// The appropriation entry and its rows by fund source.
#include "budget/FDotacoes.h"
#include "budget/FRelOrcamento.h"
#include "registries/EditorDetalhe.h"
#include "registries/ModuloCadastros.h"
#include "../registries/AmbienteCadastros.h"

#include "platform/Database.h"
#include "platform/UserAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the appropriation window and its editor of rows by fund source against a test database,
// and checks with SQL what the clicks stored. The fixture empties the budget tables and loads one
// unit, the P.A. 2001, its elements and the sources 1500 and 1501. A test opens the window with
// ativa, queues an answer in a.prompt before a step that asks, and runs the step inside a handler;
// platform::runHandler returns false when the step was refused. Rows that a window must show on
// opening have to be inserted before ativa. The rule checked throughout is that DOTVALOR follows
// the sum of the rows in DOTACOESPORFONTE.
struct AmbienteDotacoes : Ambiente {
    AmbienteDotacoes()
    {
        RegistraModuloOrcamento();
        // The order matters: the rows by source go first, then the appropriations, then the tables
        // whose codes they carry, so that no row is deleted while another still refers to it.
        for (const char *t : {"DOTACOESPORFONTE", "DOTACOES", "FONTERECURSO", "PROJETOSATIVIDADES", "NATUREZADESPESA"})
            db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The unit is given here as one code, organ 02 followed by unit 01; the P.A. below stores
        // the two halves apart in PRJORGAO and PRJUNIDADE.
        testing_support::CadastraEstrutura(db(), {.funcoes = {QStringLiteral("10")},
                                                  .subfuncoes = {QStringLiteral("301")},
                                                  .unidades = {QStringLiteral("0201")},
                                                  .programas = {QStringLiteral("0001")}});
        // PRJNUMERO has to agree with the other columns: 10, 301, 0001, 2, 001 and 0000 joined
        // give 10301000120010000. The first test expects that number copied into the
        // appropriation.
        db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME, PRJORGAO, PRJUNIDADE, PRJFUNCAO, "
                                 "PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNUMERO) VALUES ('2001', "
                                 "'ATENCAO BASICA', '02', '01', '10', '301', '0001', '2', '001', '0000', '10301000120010000')"));
        for (const char *n : {"33903000", "33903900"})
            db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:N, :M)"),
                      {{QStringLiteral("N"), QString::fromLatin1(n)}, {QStringLiteral("M"), QStringLiteral("ELEMENTO ") + QString::fromLatin1(n)}});
        db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500', 'ORDINARIOS')"));
        // A second source is needed to show a total made of two rows, because the same source
        // cannot be entered twice in one appropriation.
        db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1501', 'SAUDE')"));
    }
    // Amounts are compared as Currency and not as double, so the cents have to match exactly. A
    // test that must tell a stored zero from null asks the scalar itself.
    Currency valor(const char *sql) { return Currency::fromVariant(db().scalar(QString::fromLatin1(sql))); }
};

// Takes the decimal point, as in "100.50". Text typed into the window takes the comma, as in
// "100,50".
Currency C(const char *v)
{
    return Currency::fromString(QString::fromLatin1(v));
}

// Types the element of the new appropriation and presses Enter in it.
void elemento(TCadastroBase &j, const char *codigo)
{
    QWidget *e = j.editDe(QStringLiteral("DOTELEMENTO"));
    // The edit gets the focus before its text changes, as it would with a user typing, so that the
    // Return below arrives in the current field.
    e->setFocus();
    j.defineTexto(QStringLiteral("DOTELEMENTO"), QString::fromLatin1(codigo));
    // Setting the text stores nothing. The Return is what saves the appropriation, so callers can
    // look at the table as soon as this function is back.
    tecla(e, Qt::Key_Return);
}

// Fills in the row being edited and leaves saving to the caller, which must have the editor in
// insert or edit state and then call salvar.
void fonte(EditorDetalhe &f, const char *codigo, const char *valor)
{
    auto *cb = f.findChild<QComboBox *>(QStringLiteral("cbFonte"));
    // The source is chosen by the code kept as item data, not by its visible text. A code that is
    // not in the list gives -1, which leaves the combo box with nothing selected.
    cb->setCurrentIndex(cb->findData(QString::fromLatin1(codigo)));
    f.findChild<QLineEdit *>(QStringLiteral("edtValorFonte"))->setText(QString::fromLatin1(valor));
}

}

TEST(CadastroDotacoes, AnAppropriationIsSavedFromItsElementAndItsTotalFollowsItsSources)
{
    AmbienteDotacoes a;
    auto j = ativa(a, &budget::CriaDotacoes);
    EditorDetalhe *f = budget::FontesDaDotacao(*j);
    // f is dereferenced from here on, so the test has to stop if the window has no source editor.
    ASSERT_NE(f, nullptr);
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("DOTNUMIDENT"), QStringLiteral("2001"));
    // Only the P.A. was typed. Function and subproject come from its row, PRJFUNCAO 10 and
    // PRJSUBCODIGO 0000.
    EXPECT_EQ(j->textoDe(QStringLiteral("DOTCODFUNCAO")), QStringLiteral("10"));
    EXPECT_EQ(j->textoDe(QStringLiteral("DOTCODSUBPROJETO")), QStringLiteral("0000"));
    elemento(*j, "33903000");
    // Browse means that the Return in the element saved the row. The test stops otherwise, since
    // the checks below read the stored appropriation.
    ASSERT_EQ(j->dados().state(), RowSet::State::Browse);
    // Saving the appropriation puts the source editor straight into insert, which is why the first
    // source below is filled in without a call to incluir.
    EXPECT_EQ(f->dados().state(), RowSet::State::Insert);
    // Nothing was typed for the budget type or the project number; both are filled in on the way
    // to the table.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT DOTTIPOORCAMENTO FROM DOTACOES")).toInt(), 2);
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT DOTNUMEROPROJETO FROM DOTACOES")).toString(), QStringLiteral("10301000120010000"));
    // GEN_ID with a step of 0 reads the generator without moving it, so this compares DOTREDUZIDO
    // with the number last drawn.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT DOTREDUZIDO FROM DOTACOES")).toInt(),
              a.db().scalar(QStringLiteral("SELECT GEN_ID(GEN_DOTACOES_ID, 0) FROM RDB$DATABASE")).toInt());
    EXPECT_EQ(a.valor("SELECT DOTVALOR FROM DOTACOES"), Currency());
    // No second appropriation can be started while the first source is still being entered. The
    // button comes back once that source is saved.
    EXPECT_FALSE(j->btnincluir->isEnabled());

    fonte(*f, "1500", "100,50");
    // The answer is queued first because salvar asks while it runs, and the test gets no turn
    // before it returns.
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { f->salvar(); }));
    EXPECT_EQ(a.valor("SELECT DOTVALOR FROM DOTACOES"), C("100.50"));
    EXPECT_TRUE(j->btnincluir->isEnabled());
    // The same source again is refused; another one adds to the total.
    handler([&] { f->incluir(); });
    // The amount of 1 differs from the stored 100.50, so the refusal rests on the source code
    // alone.
    fonte(*f, "1500", "1");
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { f->salvar(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Já existe esta Fonte para esta Dotação "));
    // There is no new incluir here: the refused row is still being edited, and changing its source
    // and amount is enough to save it.
    fonte(*f, "1501", "20,00");
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { f->salvar(); }));
    // 100.50 plus 20.00. The refused amount of 1 must not show up in the total.
    EXPECT_EQ(a.valor("SELECT DOTVALOR FROM DOTACOES"), C("120.50"));
    EXPECT_EQ(f->dados().recordCount(), 2);
    // Deleting the sources: the total follows, 0 after the last.
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { f->excluir(); }));
    EXPECT_EQ(f->dados().recordCount(), 1);
    // The test does not depend on which of the two sources was current when excluir ran: the total
    // has to equal the amount of the single row left.
    EXPECT_EQ(a.valor("SELECT DOTVALOR FROM DOTACOES"),
              Currency::fromVariant(a.db().scalar(QStringLiteral("SELECT DPFVALOR FROM DOTACOESPORFONTE"))));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { f->excluir(); }));
    EXPECT_EQ(a.valor("SELECT DOTVALOR FROM DOTACOES"), Currency());
    // The comparison above is about the amount; this one demands that the column holds a stored
    // zero and not null, which is what a plain SUM over no rows would give.
    EXPECT_FALSE(a.db().scalar(QStringLiteral("SELECT DOTVALOR FROM DOTACOES")).isNull());
    EXPECT_FALSE(f->btnExcluir->isEnabled());

    // Incluir fills the last P.A. again; the same element is a duplicate.
    handler([&] { j->btnincluirClick(); });
    // The P.A. of the last appropriation is proposed again together with its codes, so only the
    // element remains to be typed.
    EXPECT_EQ(j->textoDe(QStringLiteral("DOTNUMIDENT")), QStringLiteral("2001"));
    EXPECT_EQ(j->textoDe(QStringLiteral("DOTCODFUNCAO")), QStringLiteral("10"));
    // P.A. 2001 with element 33903000 is already stored, so this Return must not save a second
    // row.
    elemento(*j, "33903000");
    EXPECT_EQ(a.prompt.texts().last(), U("Já existe esta Dotação para esta Unidade Orçamentária"));
    // The refused row stays in insert, so that the user can correct the element. That is also why
    // leaving it takes a cancel, which asks first.
    EXPECT_EQ(j->dados().state(), RowSet::State::Insert);
    a.prompt.answer(true);
    handler([&] { j->btncancelarClick(); });
    // An answer left in the queue would mean that a question the test counted on was never asked.
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroDotacoes, ADeleteTheDatabaseRefusesKeepsTheSourcesAndTheRebuildRenumbers)
{
    AmbienteDotacoes a;
    // The codes differ on purpose from those of P.A. 2001 (04, 122, 0002 and 0001 against 10, 301,
    // 0001 and 0000), and the number is a plain word. The rebuilt number therefore shows which row
    // its parts came from.
    a.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMIDENT, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE, "
                               "DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODSUBPROJETO, DOTNUMEROPROJETO, DOTVALOR) "
                               "VALUES (7, '2001', '33903000', '02', '01', '04', '122', '0002', '0001', 'ANTIGO', 10)"));
    a.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, DPFNUMEROPROJETO, "
                               "DPFCODFONTE, DPFFONTE, DPFVALOR) VALUES (7, '2001', '33903000', 'ANTIGO', '1500', 'ORDINARIOS', 10)"));
    a.db().exec(QStringLiteral("CREATE EXCEPTION DOTACAO_PRESA 'Dotação empenhada'"));
    // The trigger stands in for a rule of the database that forbids the delete. It fires on
    // DOTACOES only, so deleting the rows by source would succeed on its own.
    a.db().exec(QStringLiteral("CREATE TRIGGER DOTACOES_BD FOR DOTACOES BEFORE DELETE AS BEGIN EXCEPTION DOTACAO_PRESA; END"));
    auto j = ativa(a, &budget::CriaDotacoes);
    ASSERT_EQ(j->dados().recordCount(), 1);
    EXPECT_EQ(budget::FontesDaDotacao(*j)->dados().recordCount(), 1);
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnexcluirClick(); }));
    // The source row must still be there. Had its delete been kept when that of the appropriation
    // failed, the count would be 0 and the appropriation would stand without its sources.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DOTACOESPORFONTE")).toInt(), 1);
    // The window has to agree with the table: the row whose delete was refused stays in the list.
    EXPECT_EQ(j->dados().recordCount(), 1);

    a.prompt.answer(true);
    handler([&] { budget::ReconstroiNumerosClick(*j); });
    // Built from the appropriation's own columns and not from the P.A. table: 04, 122, 0002, then
    // DOTNUMIDENT 2001, then 0001.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT DOTNUMEROPROJETO FROM DOTACOES")).toString(),
              QStringLiteral("04122000220010001"));
    EXPECT_EQ(a.prompt.texts().last(), U("Dotações refeitas: 1."));
    // Asked and answered No: nothing changes.
    a.db().exec(QStringLiteral("UPDATE DOTACOES SET DOTNUMEROPROJETO = 'X'"));
    // The X just stored would be overwritten by a rebuild, so finding it afterwards proves that a
    // No leaves the rows untouched.
    a.prompt.answer(false);
    handler([&] { budget::ReconstroiNumerosClick(*j); });
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT DOTNUMEROPROJETO FROM DOTACOES")).toString(), QStringLiteral("X"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroDotacoes, TheLastPaComesBackOnEnteringItsEditAndTheElementHasItsMask)
{
    AmbienteDotacoes a;
    auto j = ativa(a, &budget::CriaDotacoes);
    auto *elementoEdit = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("DOTELEMENTO")));
    // In a Qt input mask each 0 is a place for a digit, the points are fixed separators, and the
    // part after the semicolon is the character shown for an empty place.
    EXPECT_EQ(elementoEdit->inputMask(), QStringLiteral("0.0.00.00.00;_"));
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("DOTNUMIDENT"), QStringLiteral("2001"));
    elemento(*j, "33903000");
    EXPECT_EQ(elementoEdit->displayText(), QStringLiteral("3.3.90.30.00"));
    // The points belong to the display only. The column keeps the eight bare digits, the form in
    // which the elements are keyed in NATUREZADESPESA.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT DOTELEMENTO FROM DOTACOES")).toString(), QStringLiteral("33903000"));
    // Saving the appropriation left the source editor in insert; it is cancelled here so that a
    // new appropriation can be started.
    handler([&] { budget::FontesDaDotacao(*j)->cancelar(); });

    handler([&] { j->btnincluirClick(); });
    QWidget *pa = j->editDe(QStringLiteral("DOTNUMIDENT"));
    // The focus is moved away first, because Qt sends no focus-in event to a widget that already
    // has the focus.
    elementoEdit->setFocus();
    j->defineTexto(QStringLiteral("DOTNUMIDENT"), QString());
    // Entering the emptied field is the trigger: the last P.A. comes back, and the codes that
    // depend on it with it.
    pa->setFocus();
    EXPECT_EQ(j->textoDe(QStringLiteral("DOTNUMIDENT")), QStringLiteral("2001"));
    EXPECT_EQ(j->textoDe(QStringLiteral("DOTCODFUNCAO")), QStringLiteral("10"));
    a.prompt.answer(true);
    handler([&] { j->btncancelarClick(); });
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroDotacoes, ARefusedTotalAfterASourcesDeleteKeepsTheSource)
{
    AmbienteDotacoes a;
    a.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMIDENT, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE, "
                               "DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODSUBPROJETO, DOTNUMEROPROJETO, DOTVALOR) "
                               "VALUES (7, '2001', '33903000', '02', '01', '10', '301', '0001', '0000', '10301000120010000', 10)"));
    a.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, DPFNUMEROPROJETO, "
                               "DPFCODFONTE, DPFFONTE, DPFVALOR) VALUES (7, '2001', '33903000', '10301000120010000', '1500', "
                               "'ORDINARIOS', 10)"));
    a.db().exec(QStringLiteral("CREATE EXCEPTION E_TESTE_DOTACAO 'recusado'"));
    // Deleting a source lowers the total with an UPDATE of DOTACOES. Refusing every update there
    // makes the second half of the operation fail after the source row has been dealt with.
    a.db().exec(QStringLiteral("CREATE TRIGGER T_TESTE_DOTACAO FOR DOTACOES BEFORE UPDATE AS "
                               "BEGIN EXCEPTION E_TESTE_DOTACAO; END"));
    auto j = ativa(a, &budget::CriaDotacoes);
    EditorDetalhe *f = budget::FontesDaDotacao(*j);
    ASSERT_EQ(f->dados().recordCount(), 1);
    a.prompt.answer(true);
    // The delete of the source and the new total stand or fall together. The next three checks
    // look for the old state in both tables and in the editor's own rows.
    EXPECT_FALSE(platform::runHandler([&] { f->excluir(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM DOTACOESPORFONTE")).toInt(), 1);
    EXPECT_EQ(a.valor("SELECT DOTVALOR FROM DOTACOES"), C("10"));
    EXPECT_EQ(f->dados().recordCount(), 1);
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroDotacoes, TheRightsWindowsShowTheBudgetWindowsByTheirCaptions)
{
    AmbienteDotacoes a;
    // With the main window's rights layer, as the program registers its modules.
    RegistraModuloCadastros();
    // The budget module was already registered by the fixture. It is registered again here so that
    // it comes after the registries module.
    RegistraModuloOrcamento();
    // The titles are looked up by window class name, so a class registered without its caption
    // would show up here.
    EXPECT_EQ(platform::UserAccess::windowTitle(QStringLiteral("TDotacoes")), QString::fromUtf8("Dotações da Despesa"));
    EXPECT_EQ(platform::UserAccess::windowTitle(QStringLiteral("TOrcamentoReceita")),
              QString::fromUtf8("Orçamento da Receita"));
    EXPECT_EQ(platform::UserAccess::windowTitle(QStringLiteral("TFrmAcoes")), QString::fromUtf8("Ações"));
}

TEST(CadastroDotacoes, TheAmountsOfBothGridsAreRightAlignedAndInView)
{
    AmbienteDotacoes a;
    // An amount with seven digits before the decimals is wide enough to show whether the column
    // has room for it. The source row below carries the same amount, for the second grid.
    a.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMIDENT, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE, "
                               "DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODSUBPROJETO, DOTNUMEROPROJETO, DOTVALOR) "
                               "VALUES (7, '2001', '33903000', '02', '01', '10', '301', '0001', '0000', '10301000120010000', "
                               "1234567.89)"));
    a.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, DPFNUMEROPROJETO, "
                               "DPFCODFONTE, DPFFONTE, DPFVALOR) VALUES (7, '2001', '33903000', '10301000120010000', '1500', "
                               "'ORDINARIOS', 1234567.89)"));
    auto j = ativa(a, &budget::CriaDotacoes);
    ValoresADireitaEVisiveis(*j->JvDBGrid1, QStringLiteral("Valor em R$"));
    ValoresADireitaEVisiveis(*budget::FontesDaDotacao(*j)->Grade, QStringLiteral("Valor em R$"));
}

// Opened from the menu of a main window maximised on 1366 x 768 (a 40 px
// panel), both budget windows lie inside its area with room for their
// controls (the appropriation's general data scroll).
TEST(CadastroDotacoes, TheBudgetWindowsFitTheMainWindowOfA1366x768Screen)
{
    AmbienteDotacoes a;
    // The height left is 768 - 40 - 30 = 698, where the 40 is the panel of the comment above.
    a.principal->setGeometry(0, 0, 1366, 768 - 40 - 30);
    a.principal->show();
    QMdiArea &area = *a.principal->mdiArea();
    for (const char *comando : {"Dotaes1", "PrevisodaReceita1"}) {
        SCOPED_TRACE(comando);
        ASSERT_TRUE(a.principal->executaComando(QString::fromLatin1(comando)));
        // Lets pending show and layout events run, since the geometry read below is only final
        // after them.
        QApplication::processEvents();
        ASSERT_EQ(area.subWindowList().size(), 1);
        QMdiSubWindow *moldura = area.subWindowList().first();
        // Inside the area, and not squeezed below what its controls need.
        EXPECT_TRUE(area.viewport()->rect().contains(moldura->geometry()));
        // A frame can lie inside the area and still be too small for its contents, so the height
        // it asks for is checked as well.
        EXPECT_LE(moldura->minimumSizeHint().height(), area.viewport()->height());
        moldura->close();
        // Windows are deleted through deferred events. Running them here empties the area, so that
        // the next pass again finds exactly one frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

/*
 * Runs the registry windows and the logic under them against temporary databases and checks what
 * the user sees and what is stored. A window test builds an Ambiente, opens a window through its
 * Cria function and calls the button handlers inside runHandler, which gives false for a refusal
 * whose text goes to the prompt. It then compares the row set's state, the page shown, the last
 * prompt and the table. Answers are queued before the action that asks. The hooks for rights,
 * pickers, previews and pictures are global: the fixture resets the first two, and the tests that
 * set the others reset them.
 */
#include "registries/CadastroBase.h"
#include "registries/ListagemCadastro.h"
#include "registries/ModuloCadastros.h"
#include "registries/RelatorioAgencias.h"
#include "registries/TCadastroBase.h"

#include "app/FPrincipal.h"
#include "app/MenuPrincipal.h"
#include "platform/FormChecks.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/UserAccess.h"
#include "AmbienteCadastros.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTabBar>
#include <QToolButton>
#include <QEnterEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace registries;
using platform::RowSet;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// Operator and value have to match as a pair: the LIKE methods put the percent signs into the
// value (item 0 on both sides, item 6 after it, item 7 before it), while the comparisons take the
// value bare. Item -1, a combo box's index with nothing selected, gives the same pair as item 0,
// so AB becomes LIKE %AB%. It is no entry of its own, which is why ten rows are checked against
// nine items.
TEST(MetodosDePesquisa, OperatorAndWildcardsPerItem)
{
    const struct {
        int item;
        const char *operador;
        const char *valor;
    } casos[] = {{-1, "LIKE", "%AB%"}, {0, "LIKE", "%AB%"}, {1, "=", "AB"},      {2, "<", "AB"},
                 {3, "<=", "AB"},      {4, ">", "AB"},      {5, ">=", "AB"},     {6, "LIKE", "AB%"},
                 {7, "LIKE", "%AB"},   {8, "<>", "AB"}};
    for (const auto &c : casos) {
        EXPECT_EQ(OperadorDoMetodo(c.item), QString::fromUtf8(c.operador)) << c.item;
        EXPECT_EQ(ValorDoMetodo(c.item, QStringLiteral("AB")), QString::fromUtf8(c.valor)) << c.item;
    }
    EXPECT_EQ(ItensMetodo().size(), 9);
    EXPECT_EQ(ItensMetodo().at(8), QStringLiteral("Difernete de"));
}

TEST(CadastroBanco, SearchFoldsBothSidesAndBindsTheValue)
{
    Ambiente a;
    // The generator hands out 1 to 4 in this order, so CAIXA is bank 4, which the search by code
    // at the end relies on. The count of 4 below also needs a demo database that brings no banks.
    for (const char *nome : {"BANCO CAO", "Banco Ção", "banco cão", "CAIXA"})
        a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (GEN_ID(GEN_BANCO_ID, 1), :N)"), {{QStringLiteral("N"), U(nome)}});
    CadastroLogica l(a.db(), DescricaoBanco());
    l.listagemInicial();
    EXPECT_EQ(l.dados().commandText(), QStringLiteral("SELECT * FROM BANCO ORDER BY BANNOME"));
    EXPECT_EQ(l.dados().recordCount(), 4);

    l.escolheMetodo(0);
    // The typed text is folded to capitals without accents, ção to CAO, and the stored names are
    // folded for the comparison too. So BANCO CAO, Banco Ção and banco cão match and CAIXA does
    // not: 3 rows.
    ASSERT_TRUE(l.pesquisa(U("ção")));
    EXPECT_EQ(l.ValorPesquisa, QStringLiteral("%CAO%"));
    EXPECT_EQ(l.dados().recordCount(), 3);

    l.escolheMetodo(6);
    l.pesquisa(QStringLiteral("ab"));
    EXPECT_EQ(l.OperadorPesquisa, QStringLiteral("LIKE"));
    EXPECT_EQ(l.ValorPesquisa, QStringLiteral("AB%"));
    EXPECT_TRUE(l.dados().commandText().contains(QStringLiteral("LIKE :VALOR")));
    EXPECT_EQ(l.dados().recordCount(), 0);

    // A quote is data; a percent sign still acts as a wildcard.
    l.escolheMetodo(0);
    // The value travels as the parameter :VALOR. Pasted into the statement, the apostrophe of
    // O'BRIEN would end the literal early and raise an SQL error. pesquisa returns false when no
    // row is found, which is the expected result for both texts.
    EXPECT_NO_THROW(EXPECT_FALSE(l.pesquisa(QStringLiteral("O'BRIEN"))));
    EXPECT_FALSE(l.pesquisa(QStringLiteral("' OR 1=1 --")));
    l.escolheMetodo(6);
    // Method 6 appends its own percent sign, so the pattern is B%O%: a name starting with B that
    // has an O further on. The three banks fit, CAIXA fails on its first letter.
    EXPECT_TRUE(l.pesquisa(QStringLiteral("B%O")));
    EXPECT_EQ(l.dados().recordCount(), 3);

    // Code column, "Igual a".
    l.escolheCampo(1);
    l.escolheMetodo(1);
    EXPECT_TRUE(l.pesquisa(QStringLiteral("4")));
    EXPECT_EQ(l.dados().recordCount(), 1);
    EXPECT_EQ(l.dados().fieldValue(QStringLiteral("BANNOME")).toString(), QStringLiteral("CAIXA"));
}

TEST(CadastroBanco, TitleClicksSortAscendingThenDescendingKeepingTheFilter)
{
    Ambiente a;
    for (const char *nome : {"BANCO A", "BANCO B", "BANCO C", "CAIXA"})
        a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (GEN_ID(GEN_BANCO_ID, 1), :N)"), {{QStringLiteral("N"), U(nome)}});
    CadastroLogica l(a.db(), DescricaoBanco());
    l.listagemInicial();
    l.pesquisa(QStringLiteral("BANCO"));
    // The search leaves banks 1 to 3. The first click on a title sorts ascending, a second click
    // on the same title adds DESC, and a click on another title starts ascending again. CAIXA,
    // bank 4, would come first in the descending list if the filter were lost.
    l.ordenaPorTitulo(QStringLiteral("BANCOD"));
    EXPECT_EQ(a.codigos(l.dados(), QStringLiteral("BANCOD")), (QStringList{"1", "2", "3"}));
    l.ordenaPorTitulo(QStringLiteral("BANCOD"));
    EXPECT_EQ(l.OrdemPesquisa, QStringLiteral("BANCOD DESC"));
    EXPECT_EQ(a.codigos(l.dados(), QStringLiteral("BANCOD")), (QStringList{"3", "2", "1"}));
    l.ordenaPorTitulo(QStringLiteral("BANNOME"));
    EXPECT_EQ(l.OrdemPesquisa, QStringLiteral("BANNOME"));
    EXPECT_EQ(a.codigos(l.dados(), QStringLiteral("BANNOME")), (QStringList{"BANCO A", "BANCO B", "BANCO C"}));
    // Later searches keep the order.
    l.escolheCampo(0);
    l.pesquisa(QStringLiteral("A"));
    EXPECT_TRUE(l.dados().commandText().endsWith(QStringLiteral("ORDER BY BANNOME")));
}

TEST(CadastroBanco, KeysDuplicatesAndDependencies)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    a.db().exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'CENTRO', 10, '1', 1)"));
    // Bank 1 was inserted with a fixed code, which does not move the generator. Without this line
    // the first generated key could be 1 again, and the insert below would clash instead of
    // getting 2.
    a.db().exec(QStringLiteral("SET GENERATOR GEN_BANCO_ID TO 1"));
    auto j = a.abre(&CriaBanco);

    // Empty code: the next key of the procedure.
    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro);
    EXPECT_FALSE(j->btnincluir->isEnabled());
    EXPECT_TRUE(j->btnsalvar->isEnabled());
    j->defineTexto(QStringLiteral("BANNOME"), QStringLiteral("NOVO"));
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT BANCOD FROM BANCO WHERE BANNOME = 'NOVO'")).toInt(), 2);
    // A saved bank only moves the focus to btnincluir.
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro);

    // A typed code above every stored one; the generator follows it.
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("BANCOD"), QStringLiteral("50"));
    j->defineTexto(QStringLiteral("BANNOME"), QStringLiteral("ALTO"));
    handler([&] { j->btnsalvarClick(); });
    // The generator stood at 2 after the bank NOVO, so an untouched one would give 3 here. Saving
    // the typed code 50 has to raise it, or 47 keys later the generated codes would run into bank
    // 50.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ID FROM SP_GEN_BANCO_ID")).toInt(), 51);

    // A typed existing code.
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("BANCOD"), QStringLiteral("1"));
    j->defineTexto(QStringLiteral("BANNOME"), QStringLiteral("OUTRO"));
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    EXPECT_EQ(j->dados().state(), RowSet::State::Insert);
    // QApplication::focusWidget is null while no window of the program is active, as can happen in
    // a test run. The window's own focusWidget still names the child that will have the focus once
    // the window is active, so either one must lead to the code edit.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : j->focusWidget()->objectName(),
              QStringLiteral("edtBANCOD"));
    a.prompt.answer(true);
    handler([&] { j->btncancelarClick(); });
    EXPECT_EQ(j->dados().state(), RowSet::State::Browse);

    // Editing keeps its own code; changing it to another bank's is refused.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("BANCOD"), 2));
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("BANNOME"), QStringLiteral("NOVO NOME"));
    // The row keeps code 2, which is in the table already. The duplicate check must leave out the
    // record being edited, or no bank could be saved again under its own code; the next edit shows
    // that another bank's code 1 is still refused.
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("BANCOD"), QStringLiteral("1"));
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    j->dados().cancel();

    // A bank named by an agency stays.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("BANCOD"), 1));
    a.prompt.answer(true);
    // The queued Yes answers the deletion question, and the check for agencies comes after it: the
    // refusal is the last entry. The bank must remain in the table and in the row set, since a row
    // dropped from the list alone would look deleted until the next query.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.entries().back().text, U("Existem Agências que dependem deste Banco. Exclusão negada."));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM BANCO WHERE BANCOD = 1")));
    EXPECT_NE(j->dados().locate(QStringLiteral("BANCOD"), 1), -1);
    EXPECT_TRUE(a.prompt.allAnswered());

    // The deletion question defaults to No.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("BANCOD"), 50));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    const auto &pergunta = a.prompt.entries()[a.prompt.entries().size() - 1];
    EXPECT_EQ(pergunta.text, QStringLiteral("Excluir Banco?"));
    EXPECT_FALSE(pergunta.defaultYes);
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM BANCO WHERE BANCOD = 50")));
}

TEST(CadastroBanco, ARowChangedOnAnotherConnectionIsRefusedAndShownAsStored)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    // The window reads bank 1 before the second connection changes it, and this order makes its
    // copy stale. The later save must notice that the stored row is no longer the one that was
    // read, or it would overwrite the other user's name.
    auto j = a.abre(&CriaBanco);
    platform::Database outra(QStringLiteral("cadastro_outra"));
    outra.configure(a.db().settings());
    outra.exec(QStringLiteral("UPDATE BANCO SET BANNOME = 'OUTRA ESTACAO' WHERE BANCOD = 1"));
    outra.close();

    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("BANNOME"), QStringLiteral("ESTA ESTACAO"));
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // The user's sentence first, then the layer's own text.
    EXPECT_EQ(a.prompt.texts().last(),
              U("O registro não foi encontrado ou foi alterado por outro usuário: ele foi lido de novo.\n\n")
                  + RowSet::ChangedByAnotherUser);
    // Unlike a duplicate code, which leaves the edit open, this refusal ends it: the typed ESTA
    // ESTACAO is given up and the row is read again. The row set, the edit and the table are
    // checked apart, because one of them could keep a different text.
    EXPECT_EQ(j->dados().state(), RowSet::State::Browse);
    EXPECT_EQ(j->dados().fieldValue(QStringLiteral("BANNOME")).toString(), QStringLiteral("OUTRA ESTACAO"));
    EXPECT_EQ(j->textoDe(QStringLiteral("BANNOME")), QStringLiteral("OUTRA ESTACAO"));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT BANNOME FROM BANCO WHERE BANCOD = 1")).toString(),
              QStringLiteral("OUTRA ESTACAO"));
}

TEST(CadastroAgencia, BankLookUpHandsBackTheChosenBank)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (7, 'BANCO SETE')"));
    auto j = a.abre(&CriaAgencia);
    handler([&] { j->btnincluirClick(); });
    auto *codigo = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("AGEBANCO")));
    auto *nome = j->findChild<QLineEdit *>(QStringLiteral("edtNomeBanco"));
    auto *botao = j->findChild<QPushButton *>(QStringLiteral("btnBanco"));
    ASSERT_TRUE(codigo && nome && botao);

    // Closing the picker without a choice changes nothing.
    int modoVisto = 0;
    // The executor replaces the modal run of a picker, which would wait for a user, by a function
    // that plays the user on the open window. ModoAbertura is 2 for a picker; the fixture's abre
    // opens windows with 1.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        modoVisto = seletor.ModoAbertura;
        tecla(seletor.Edit1, Qt::Key_Escape);
    });
    botao->click();
    EXPECT_EQ(modoVisto, 2);
    EXPECT_EQ(codigo->text(), QString());

    // Enter in the empty code box opens the picker; a pick sets the code.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        // The pick is made in two steps: the current row is moved to bank 7, then Enter in the
        // grid takes it. The code box receives 7 and the name box the name that belongs to it.
        seletor.dados().setCurrentRow(seletor.dados().locate(QStringLiteral("BANCOD"), 7));
        tecla(seletor.JvDBGrid1, Qt::Key_Return);
    });
    codigo->setFocus();
    tecla(codigo, Qt::Key_Return);
    EXPECT_EQ(codigo->text(), QStringLiteral("7"));
    EXPECT_EQ(nome->text(), QStringLiteral("BANCO SETE"));

    // A code no bank has empties the name, and the save is refused.
    codigo->setText(QStringLiteral("99"));
    // The name follows the code as its text changes, without a key or a change of focus. Code 99
    // leaves the code box filled but belongs to no bank; the save below then answers as if no bank
    // had been given.
    EXPECT_EQ(nome->text(), QString());
    j->defineTexto(QStringLiteral("AGENOME"), QStringLiteral("CENTRO"));
    j->defineTexto(QStringLiteral("AGENUMERO"), QStringLiteral("123"));
    j->defineTexto(QStringLiteral("AGEDV"), QStringLiteral("X"));
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o campo Banco"));
    codigo->setText(QStringLiteral("1"));
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT AGEBANCO FROM AGENCIA WHERE AGENOME = 'CENTRO'")).toInt(), 1);
}

TEST(CadastroBanco, ListingPrintsTheCurrentRowsUnderTheHeader)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, :N)"), {{QStringLiteral("N"), U("Banco Três")}});
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (2, 'AAA')"));
    CadastroLogica l(a.db(), DescricaoBanco());
    l.listagemInicial();
    const auto preparado = ListagemCadastro(l.dados(), U("Relatório de Bancos"),
                                            {{QStringLiteral("BANCOD"), QStringLiteral("Codigo"), 25, false},
                                             {QStringLiteral("BANNOME"), QStringLiteral("Descricao"), 120, true}},
                                            U("Prefeitura de São Teste"), QDate(2024, 3, 5))
                               .prepare();
    // The listing follows the row set, which is ordered by name, so bank 2 (AAA) is printed before
    // bank 1. The title keeps its accent, while the entity and the rows are printed without
    // theirs: São becomes Sao, Três becomes Tres. The date is passed in, which keeps the header
    // line the same on any day.
    EXPECT_EQ(preparado.lines(),
              (QStringList{U("Relatório de Bancos"), QStringLiteral("Prefeitura de Sao Teste"),
                           QStringLiteral("Data: 05/03/2024 Pag.: 1 / 1"), QStringLiteral("Codigo Descricao"),
                           QStringLiteral("2 AAA"), QStringLiteral("1 Banco Tres"), RodapeCadastros, ContatoCadastros}));
}

TEST(CadastroDireitos, AButtonNotGrantedIsHiddenAndItsActionRefused)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    QStringList vinculadas;
    AdaptadorDireitos d;
    // temDireito is asked with the window's class name and the button's name, and vincula is told
    // of the window as it opens. Both hooks are set before the window is created, because the
    // check after abre expects the binding to have happened by then.
    d.temDireito = [](const QString &janela, const QString &botao) {
        return !(janela == QStringLiteral("TBanco") && botao == QStringLiteral("btnincluir"));
    };
    d.vincula = [&](QWidget *, const QString &nome) { vinculadas << nome; };
    DefineAdaptadorDireitos(d);
    auto j = a.abre(&CriaBanco);
    EXPECT_EQ(vinculadas, QStringList{QStringLiteral("TBanco")});
    EXPECT_FALSE(j->btnincluir->isVisible());
    EXPECT_TRUE(j->btnalterar->isVisible());

    // The I key on the grid does nothing; the action itself is refused.
    j->JvDBGrid1->setFocus();
    tecla(j->JvDBGrid1, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
    EXPECT_EQ(j->dados().state(), RowSet::State::Browse);
    // Hiding the button does not cover a direct call of its handler, so the handler asks for the
    // right by itself, shows MensagemSemPermissao and leaves the row set in Browse.
    EXPECT_FALSE(platform::runHandler([&] { j->btnincluirClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), MensagemSemPermissao);
    EXPECT_EQ(j->dados().state(), RowSet::State::Browse);

    // A granted button works through the I key when visible.
    DefineAdaptadorDireitos({});
    auto k = a.abre(&CriaBanco);
    k->JvDBGrid1->setFocus();
    tecla(k->JvDBGrid1, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
    EXPECT_EQ(k->dados().state(), RowSet::State::Insert);
}

TEST(CadastroEstados, NewKeysDuplicatesAndAbbreviations)
{
    Ambiente a;
    auto j = a.abre(&CriaUnidadeFederativa);
    const int ultimo = a.db().scalar(QStringLiteral("SELECT MAX(UNIFEDERATIVACOD) FROM UNIDADEFEDERATIVA")).toInt();
    handler([&] { j->btnincluirClick(); });
    // The new code appears in the edit as soon as the insert starts: the highest stored code plus
    // one, such as 28 after 27. A bank's code, by contrast, may be left empty and is filled on
    // saving.
    EXPECT_EQ(j->textoDe(QStringLiteral("UNIFEDERATIVACOD")), QString::number(ultimo + 1));
    j->defineTexto(QStringLiteral("UNIFEDERATIVADESC"), QStringLiteral("Novo"));
    j->defineTexto(QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("CE"));
    // This registry asks before it checks. The answer is used up although the save is then
    // refused, which the final allAnswered confirms, so each further try needs an answer of its
    // own.
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Unidade Federativa já existente"));
    EXPECT_EQ(j->dados().state(), RowSet::State::Insert);

    // The two duplicate checks are tried one at a time: first a free code with the known
    // abbreviation CE, now the taken code 1 with the free abbreviation NV. The third try joins the
    // free values and is saved.
    j->defineTexto(QStringLiteral("UNIFEDERATIVACOD"), QStringLiteral("1"));
    j->defineTexto(QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("NV"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));

    j->defineTexto(QStringLiteral("UNIFEDERATIVACOD"), QString::number(ultimo + 1));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEFEDERATIVA WHERE UNIFEDERATIVASIGLA = 'NV'")));

    // Delete never deletes.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroEstados, SearchIsSensitiveToStoredAccents)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEFEDERATIVA VALUES (90, 'Sao Sem', 'S1')"));
    CadastroLogica l(a.db(), DescricaoUnidadeFederativa());
    l.listagemInicial();
    l.pesquisa(U("São"));
    // Here the text loses its accent but keeps its case, and the stored side is left as it is: São
    // is searched as %Sao%. The inserted Sao Sem matches, a name stored with ã does not. The count
    // at the end matters because the loop would pass on an empty result.
    EXPECT_EQ(l.ValorPesquisa, QStringLiteral("%Sao%"));
    for (int i = 0; i < l.dados().recordCount(); ++i)
        EXPECT_TRUE(l.dados().valueAt(i, QStringLiteral("UNIFEDERATIVADESC")).toString().contains(QStringLiteral("Sao")));
    EXPECT_GE(l.dados().recordCount(), 1);
}

TEST(CadastroEntidade, CnpjCitiesAndANewEntity)
{
    Ambiente a;
    {
        // Incluir and Excluir start hidden; the rights decide for all six.
        AdaptadorDireitos d;
        d.temDireito = [](const QString &, const QString &b) {
            return b != QStringLiteral("btnincluir") && b != QStringLiteral("btnexcluir");
        };
        DefineAdaptadorDireitos(d);
        auto negada = a.abre(&CriaEntidade);
        EXPECT_FALSE(negada->btnincluir->isVisible());
        EXPECT_FALSE(negada->btnexcluir->isVisible());
        EXPECT_TRUE(negada->btnalterar->isVisible());
        DefineAdaptadorDireitos({});
    }
    auto j = a.abre(&CriaEntidade);
    EXPECT_TRUE(j->btnincluir->isVisible());
    handler([&] { j->btnalterarClick(); });
    ASSERT_EQ(j->dados().state(), RowSet::State::Edit);

    // Three kinds of bad number: a wrong check digit, a digit missing, and nothing at all. For
    // 112223330001 the weighted sums are 102 and 120; 102 leaves 3 on division by 11, giving 11 -
    // 3 = 8, and 120 leaves 10, giving 11 - 10 = 1. So the number ends in 81, and 80 fails on the
    // last digit alone.
    for (const char *cnpj : {"11222333000180", "1122233300018", ""}) {
        j->defineTexto(QStringLiteral("ENTCNPJ"), QString::fromUtf8(cnpj));
        EXPECT_FALSE(ValidaCnpjEntidade(*j)) << cnpj;
        EXPECT_EQ(a.prompt.texts().last(), U("CNPJ Inválido"));
    }
    j->defineTexto(QStringLiteral("ENTCNPJ"), QStringLiteral("11222333000181"));
    EXPECT_TRUE(ValidaCnpjEntidade(*j));

    // Another UF lists only that state's cities.
    a.db().exec(QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (9001, 1, 'RIO ACRE')"));
    j->defineTexto(QStringLiteral("ENTUF"), QStringLiteral("AC"));
    CarregaCidadesEntidade(*j);
    auto *cidades = qobject_cast<QComboBox *>(j->editDe(QStringLiteral("ENTCIDADE")));
    QStringList lista;
    for (int i = 0; i < cidades->count(); ++i)
        lista << cidades->itemText(i);
    // The expected names are read from the table and not written here, which leaves the demo data
    // free to change. AC has the state code 1. With RIO ACRE found in the list, equal sizes then
    // guard against cities of other states.
    const QStringList esperadas = [&] {
        QStringList e;
        platform::Query q = a.db().query(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE UNIFEDERATIVACOD = 1"));
        q.exec();
        while (q.next())
            e << q.text(QStringLiteral("CIDADEDESC"));
        return e;
    }();
    EXPECT_TRUE(lista.contains(QStringLiteral("RIO ACRE")));
    EXPECT_EQ(lista.size(), esperadas.size());
    j->dados().cancel();

    // A new entity.
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("ENTNOME"), QStringLiteral("NOVA ENTIDADE"));
    j->defineTexto(QStringLiteral("ENTTIPO"), QStringLiteral("PREFEITURA"));
    j->defineTexto(QStringLiteral("ENTUF"), QStringLiteral("AC"));
    qobject_cast<QComboBox *>(j->editDe(QStringLiteral("ENTCIDADE")))->setEditText(QStringLiteral("RIO ACRE"));
    j->defineTexto(QStringLiteral("ENTEXERCICIO"), QStringLiteral("2024"));
    j->defineTexto(QStringLiteral("ENTCNPJ"), QStringLiteral("11.222.333/0001-81"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    platform::Query q = a.db().query(QStringLiteral("SELECT ENTCOD, ENTTIPO, ENTCNPJ, ENTUF, ENTCIDADE FROM ENTIDADE "
                                                    "WHERE ENTNOME = 'NOVA ENTIDADE'"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_GT(q.integer(QStringLiteral("ENTCOD")), 0);
    EXPECT_EQ(q.integer(QStringLiteral("ENTTIPO")), 3);   // typed text other than the items
    EXPECT_EQ(q.text(QStringLiteral("ENTCNPJ")), QStringLiteral("11222333000181"));
    EXPECT_EQ(q.text(QStringLiteral("ENTCIDADE")), QStringLiteral("RIO ACRE"));
}

TEST(CadastroBase, TheRowSetServesTheFieldChecks)
{
    TempDatabase t;
    t.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    RowSet r(t.db(), QStringLiteral("BANCO"));
    r.setCommandText(QStringLiteral("SELECT * FROM BANCO"));
    r.open();
    ScriptedPrompt prompt;
    // The check reads the current record: bank 1 has a name and passes. append then starts a
    // record with no values, and the same check fails. One text in the prompt, not two, shows that
    // a check that passes stays silent.
    EXPECT_TRUE(VerificaCamposObrigatorios(r, QStringLiteral("BANNOME"), FalhaSeIgual, QString(), QString(), false));
    r.append();
    EXPECT_FALSE(VerificaCamposObrigatorios(r, QStringLiteral("BANNOME"), FalhaSeIgual, QString(),
                                            QStringLiteral("Preencha"), false));
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Preencha")});
}

TEST(CadastroHistoricoTipoUnidade, ProcedureKeyCodeTableAndTypedKey)
{
    Ambiente a;
    // With a stored code of -5, a key made as highest plus one could be -4; the key expected for
    // the new history is above 0. The link code 4 of this row has no text and is displayed as
    // blank, where 2 reads Empenho.
    a.db().exec(QStringLiteral("INSERT INTO HISTORICOPADRAO VALUES (-5, 'VELHO', 'TEXTO', 4)"));
    auto h = a.abre(&CriaHistoricoPadrao);
    EXPECT_EQ(DescricaoHistoricoPadrao().grade[2].exibe(QVariant(4)), QString());
    EXPECT_EQ(DescricaoHistoricoPadrao().grade[2].exibe(QVariant(2)), QStringLiteral("Empenho"));
    handler([&] { h->btnincluirClick(); });
    h->defineTexto(QStringLiteral("HISNOME"), QStringLiteral("NOVO"));
    h->defineTexto(QStringLiteral("HISINTEGRA"), QStringLiteral("TEXTO NOVO"));
    // The combo's index is not the stored value: item 2 is saved as code 3. Saving the index
    // itself would link the history to another code.
    qobject_cast<QComboBox *>(h->editDe(QStringLiteral("HISVINCULA")))->setCurrentIndex(2);
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { h->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT HISVINCULA FROM HISTORICOPADRAO WHERE HISNOME = 'NOVO'")).toInt(), 3);
    EXPECT_GT(a.db().scalar(QStringLiteral("SELECT HISCOD FROM HISTORICOPADRAO WHERE HISNOME = 'NOVO'")).toInt(), 0);

    auto t = a.abre(&CriaTpUnidadesAdministrativa);
    handler([&] { t->btnincluirClick(); });
    t->defineTexto(QStringLiteral("TUDCODIGO"), QStringLiteral("01"));
    t->defineTexto(QStringLiteral("TUDNOME"), QStringLiteral("PREFEITURA"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { t->btnsalvarClick(); }));
    handler([&] { t->btnincluirClick(); });
    // The key of this registry is typed by the user as text, with its leading zero. The second 01
    // is refused and the row set stays in Insert, so the code can still be corrected.
    t->defineTexto(QStringLiteral("TUDCODIGO"), QStringLiteral("01"));
    t->defineTexto(QStringLiteral("TUDNOME"), QStringLiteral("OUTRA"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { t->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    EXPECT_EQ(t->dados().state(), RowSet::State::Insert);
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroAgencia, ThePickerTakesOverTheBankWindowOpenFromTheMenu)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (7, 'BANCO SETE')"));
    MenuPrincipal *menu = MenuPrincipal::de(*a.principal);
    ASSERT_TRUE(menu);
    menu->executa(QStringLiteral("Banco1"));
    QPointer<QWidget> doMenu = menu->janela(QStringLiteral("TBanco"));
    ASSERT_TRUE(doMenu);
    ASSERT_EQ(a.principal->mdiArea()->subWindowList().size(), 1);

    auto j = a.abre(&CriaAgencia);
    handler([&] { j->btnincluirClick(); });
    // Taken before the picker opens, to compare identity: the picker must be the very window the
    // menu opened, moved out of its MDI frame and switched to mode 2, not a second bank window.
    auto *esperado = qobject_cast<TCadastroBase *>(doMenu.data());
    DefineExecutorModal([&](TCadastroBase &seletor) {
        EXPECT_EQ(&seletor, esperado);
        EXPECT_EQ(seletor.ModoAbertura, 2);
        // A window of its own (over its owner), no longer the MDI child.
        EXPECT_TRUE(seletor.isWindow());
        EXPECT_EQ(qobject_cast<QMdiSubWindow *>(seletor.parentWidget()), nullptr);
        seletor.dados().setCurrentRow(seletor.dados().locate(QStringLiteral("BANCOD"), 7));
        tecla(seletor.JvDBGrid1, Qt::Key_Return);
    });
    j->findChild<QPushButton *>(QStringLiteral("btnBanco"))->click();
    // The closed window is destroyed by a deferred deletion, which waits for the event loop. No
    // loop runs in the test, so pending deletions are carried out here; without this call doMenu
    // would still point to the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(doMenu.isNull());   // the menu's window was the picker, and is gone
    EXPECT_EQ(menu->janela(QStringLiteral("TBanco")), nullptr);
    EXPECT_TRUE(a.principal->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("AGEBANCO")))->text(), QStringLiteral("7"));
}

TEST(CadastroAgencia, TheAgencyListReadsEveryBankOfTheReportsDatabase)
{
    Ambiente a;
    // The window's own database has one bank; the reports' database, named in
    // Tolmek.ini, has others.
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (5, 'SO NA JANELA')"));
    TempDatabase relatorios;
    relatorios.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (104, :N)"), {{QStringLiteral("N"), U("CAIXA ECONÔMICA")}});
    relatorios.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    relatorios.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (33, 'SEM AGENCIAS')"));
    relatorios.db().exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGECONTATO, AGEBANCO, "
                                        "AGEENDERECO, AGETELEFONE) VALUES (1, :N, 123, '4', :C, 104, :E, '8533221100')"),
                         {{QStringLiteral("N"), U("AGÊNCIA SÃO JOSÉ")},
                          {QStringLiteral("C"), U("JOÃO")},
                          {QStringLiteral("E"), U("RUA DA CONCEIÇÃO, 10")}});
    relatorios.db().exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) "
                                        "VALUES (2, 'CENTRO', 77, 'X', 1)"));
    // The file names only the database. User and password are left out, so they come from the
    // settings passed to ConexaoRelatorioAgencias.
    a.root.write(QStringLiteral("quarvo/contabilidade/tolmek.ini"),
                 "[TolmekCon]\r\nDatabase=" + relatorios.path().toLocal8Bit() + "\r\n");

    const platform::ConnectionSettings s = ConexaoRelatorioAgencias(a.principal->SQLConnection1.settings());
    EXPECT_EQ(s.database, relatorios.path());
    {
        platform::Database db(QStringLiteral("leituraRelatorio"));
        db.configure(s);
        // Banks come in the numeric order of their codes, 1, 33, 104; ordered as text, 104 would
        // stand before 33, and by insertion it would be first. Bank 33 has no agency and still
        // gets its line, so the banks cannot depend on a match in AGENCIA. Agency 77-X has no
        // contact, address or telephone: the labels are printed with nothing after them.
        EXPECT_EQ(RelatorioAgencias(db, U("Prefeitura de São Teste"), QDate(2024, 3, 5)).prepare().lines(),
                  (QStringList{QStringLiteral("Relatorio de Agencias Bancarias"), QStringLiteral("Prefeitura de Sao Teste"),
                               QStringLiteral("Data: 05/03/2024 Pag.: 1 / 1"), QStringLiteral("Banco\\Agencia"),
                               QStringLiteral("1 BANCO UM"), QStringLiteral("77-X CENTRO"),
                               QStringLiteral("Contato: End.: Fone:"), QStringLiteral("33 SEM AGENCIAS"),
                               QStringLiteral("104 CAIXA ECONOMICA"), QStringLiteral("123-4 AGENCIA SAO JOSE"),
                               QStringLiteral("Contato: JOAO End.: RUA DA CONCEICAO, 10 Fone: 8533221100"),
                               RodapeCadastros, ContatoCadastros}));
    }

    // The print button shows that report, whatever the window's list holds.
    QStringList mostradas;
    // The preview hook receives the finished report, and the lambda keeps its lines. It is global
    // and refers to the local mostradas, so it has to be taken off at the end of the test.
    platform::report::setPreview([&](const platform::report::PreparedReport &r) { mostradas = r.lines(); });
    auto j = a.abre(&CriaAgencia);
    handler([&] { j->btnimprimirClick(); });
    EXPECT_TRUE(mostradas.contains(QStringLiteral("104 CAIXA ECONOMICA")));
    EXPECT_FALSE(mostradas.contains(QStringLiteral("5 SO NA JANELA")));

    // A database that cannot be opened is reported; no report is shown.
    mostradas.clear();
    // The window stays open while the file changes, and its second print must use the new path.
    // The settings therefore have to be read for each print and not once on opening.
    a.root.write(QStringLiteral("quarvo/contabilidade/tolmek.ini"), "[TolmekCon]\r\nDatabase=/nao/existe.fdb\r\n");
    handler([&] { j->btnimprimirClick(); });
    EXPECT_TRUE(mostradas.isEmpty());
    EXPECT_TRUE(a.prompt.texts().last().contains(QStringLiteral("/nao/existe.fdb")));
    platform::report::setPreview({});
}

TEST(CadastroAgencia, TheReportsConnectionFallsBackToTheDefaultDatabaseAndTheMainLogin)
{
    TempRoot root;
    platform::ConnectionSettings principal;
    principal.userName = QStringLiteral("OPERADOR");
    principal.password = QStringLiteral("segredo");
    // No file exists under the fresh root, so the database is the default one below the root and
    // the login is the main connection's. Further down the file names all three values, and each
    // one wins over its fallback.
    platform::ConnectionSettings s = ConexaoRelatorioAgencias(principal);
    EXPECT_EQ(s.database, root.path() + QStringLiteral("/quarvo/contabilidade/dados/VARNEO.FDB"));
    EXPECT_EQ(s.userName, QStringLiteral("OPERADOR"));
    EXPECT_EQ(s.password, QStringLiteral("segredo"));

    root.write(QStringLiteral("quarvo/contabilidade/tolmek.ini"),
               "[TolmekCon]\r\nDatabase=servidor:/dados/VARNEO.FDB\r\nUser_Name=RELATORIOS\r\nPassword=outra\r\n");
    s = ConexaoRelatorioAgencias(principal);
    EXPECT_EQ(s.database, QStringLiteral("servidor:/dados/VARNEO.FDB"));
    EXPECT_EQ(s.userName, QStringLiteral("RELATORIOS"));
    EXPECT_EQ(s.password, QStringLiteral("outra"));
}

TEST(CadastroBase, MaskedTextKeepsOnlyTheTypedCharacters)
{
    const QString fone = MascaraFoneEntidade;
    // A position is a place for a typed character; the brackets, the blank and the hyphen of the
    // mask do not count. In the cases below, unfilled places are dropped and leave no gap: (8_)
    // 33__-____ gives 833, and an untouched mask gives an empty text.
    EXPECT_EQ(PosicoesDaMascara(fone), 10);
    const struct {
        const char *exibido;
        const char *esperado;
    } casos[] = {{"(85) 3322-1100", "8533221100"},
                 {"(__) ____-____", ""},
                 {"(8_) 33__-____", "833"},
                 {"", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(TextoSemLiterais(fone, QString::fromUtf8(c.exibido)), QString::fromUtf8(c.esperado)) << c.exibido;
    // Escaped literals and case modifiers.
    EXPECT_EQ(PosicoesDaMascara(QStringLiteral(">AA\\-999;#")), 5);
    // The > changes case and takes no place, \- is a literal hyphen, and ;# sets the character
    // shown for an empty place, so AA and 999 make the 5 positions above. In CE-1#3 the hyphen and
    // the # fall away, which leaves CE13.
    EXPECT_EQ(TextoSemLiterais(QStringLiteral(">AA\\-999;#"), QStringLiteral("CE-1#3")), QStringLiteral("CE13"));
}

TEST(CadastroEntidade, PhonesAreShownMaskedAndStoredAsDigits)
{
    Ambiente a;
    // Eleven digits do not fit the ten places of the mask. Put through it, the last digit would be
    // lost and the next save would store the shortened number, so such a value is shown as it is.
    a.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTFAX = '85999887766' WHERE ENTCOD = 1"));
    auto j = a.abre(&CriaEntidade);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("ENTCOD"), 1));
    auto *fone = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("ENTFONE")));
    auto *fax = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("ENTFAX")));
    EXPECT_EQ(fone->displayText(), QStringLiteral("(88) 3555-0100"));
    // Longer than the mask holds: shown and kept whole.
    EXPECT_EQ(fax->text(), QStringLiteral("85999887766"));

    handler([&] { j->btnalterarClick(); });
    fone->clear();
    fone->setFocus();
    digita(fone, QStringLiteral("8533221100"));
    EXPECT_EQ(fone->displayText(), QStringLiteral("(85) 3322-1100"));
    auto *email = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("ENTEMAIL")));
    email->clear();
    digita(email, QStringLiteral("Contato@Serra.EXAMPLE"));
    EXPECT_EQ(email->text(), QStringLiteral("contato@serra.example"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    const auto gravado = [&](const char *coluna) {
        return a.db().scalar(QStringLiteral("SELECT %1 FROM ENTIDADE WHERE ENTCOD = 1").arg(QLatin1String(coluna)));
    };
    EXPECT_EQ(gravado("ENTFONE").toString(), QStringLiteral("8533221100"));
    EXPECT_EQ(gravado("ENTFAX").toString(), QStringLiteral("85999887766"));

    // An emptied phone is stored as no value, not as the mask's punctuation.
    handler([&] { j->btnalterarClick(); });
    fone->clear();
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(gravado("ENTFONE").isNull());
}

TEST(CadastroEntidade, LogoPageInsertsShowsAndClearsThePicture)
{
    Ambiente a;
    QImage figura(8, 6, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    const QString arquivo = a.root.path() + QStringLiteral("/brasao.png");
    ASSERT_TRUE(figura.save(arquivo));
    const QString invalido = a.root.write(QStringLiteral("nao-imagem.png"), "texto");
    QString escolhido;
    // The hook takes the place of the file dialog and refers to escolhido, so each assignment
    // below decides what the next click returns; an empty path means the dialog was cancelled. It
    // must be reset at the end, because it would outlive the local variable.
    DefineEscolhaImagemEntidade([&](QWidget *) { return escolhido; });

    auto j = a.abre(&CriaEntidade);
    auto *paginas = j->findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    auto *grupo = j->findChild<QGroupBox *>(QStringLiteral("GroupBox2"));
    auto *imagem = j->findChild<QLabel *>(QStringLiteral("Image1"));
    auto *inserir = j->findChild<QPushButton *>(QStringLiteral("btnInserirImagem"));
    auto *apagar = j->findChild<QPushButton *>(QStringLiteral("btnApagarImagem"));
    ASSERT_TRUE(paginas && grupo && imagem && inserir && apagar);
    EXPECT_EQ(paginas->tabPosition(), QTabWidget::South);
    EXPECT_EQ(paginas->tabText(0), QStringLiteral("G e r a l"));
    EXPECT_EQ(paginas->tabText(1), QStringLiteral("L o g o m a r c a"));
    EXPECT_FALSE(grupo->isEnabled());

    const int prefeitura = j->dados().locate(QStringLiteral("ENTCOD"), 1);
    const int camara = j->dados().locate(QStringLiteral("ENTCOD"), 2);
    j->dados().setCurrentRow(prefeitura);
    paginas->setCurrentIndex(1);
    handler([&] { j->btnalterarClick(); });
    EXPECT_TRUE(grupo->isEnabled());
    EXPECT_EQ(paginas->currentIndex(), 0);   // editing starts on "G e r a l"

    // A file that is not a picture is refused; nothing changes.
    escolhido = invalido;
    inserir->click();
    ASSERT_FALSE(a.prompt.texts().isEmpty());
    EXPECT_TRUE(a.prompt.texts().last().contains(U("não é uma imagem válida")));
    EXPECT_TRUE(j->textoDe(QStringLiteral("ENTIMAGEM")).isEmpty());
    // Cancelling the dialog changes nothing either.
    escolhido.clear();
    inserir->click();
    EXPECT_TRUE(imagem->pixmap().isNull());

    escolhido = arquivo;
    inserir->click();
    EXPECT_FALSE(imagem->pixmap().isNull());
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // The column holds the path of the file, not the picture. Showing a record therefore means
    // loading the file again, as the moves between records below do.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT ENTIMAGEM FROM ENTIDADE WHERE ENTCOD = 1")).toString(), arquivo);

    // Moving to a record without a logo clears the picture; back, it is loaded.
    j->dados().setCurrentRow(camara);
    EXPECT_TRUE(imagem->pixmap().isNull());
    j->dados().setCurrentRow(prefeitura);
    EXPECT_EQ(imagem->pixmap().size(), QSize(8, 6));

    // "Apagar Imagem" empties ENTIMAGEM; a cancel shows the stored picture again.
    handler([&] { j->btnalterarClick(); });
    // Erasing acts on the open edit, not on the table. The cancel therefore brings the picture
    // back, and the second time the save writes a null.
    apagar->click();
    EXPECT_TRUE(imagem->pixmap().isNull());
    a.prompt.answer(true);
    handler([&] { j->btncancelarClick(); });
    EXPECT_FALSE(imagem->pixmap().isNull());
    handler([&] { j->btnalterarClick(); });
    apagar->click();
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(a.db().scalar(QStringLiteral("SELECT ENTIMAGEM FROM ENTIDADE WHERE ENTCOD = 1")).isNull());
    DefineEscolhaImagemEntidade({});
}

TEST(CadastroBase, EscOnTheSearchPageClosesTheWindowWithItsFrame)
{
    Ambiente a;
    MenuPrincipal *menu = MenuPrincipal::de(*a.principal);
    ASSERT_TRUE(menu);
    // The second round shows that closing leaves nothing behind: the menu must forget the
    // destroyed window and open a new one, again with a single frame.
    for (int vez = 1; vez <= 2; ++vez) {
        menu->executa(QStringLiteral("Banco1"));
        ASSERT_EQ(a.principal->mdiArea()->subWindowList().size(), 1) << vez;
        auto *j = qobject_cast<TCadastroBase *>(menu->janela(QStringLiteral("TBanco")));
        ASSERT_TRUE(j);
        ASSERT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
        tecla(j->Edit1, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(menu->janela(QStringLiteral("TBanco")), nullptr) << vez;
        EXPECT_TRUE(a.principal->mdiArea()->subWindowList().isEmpty()) << vez;
    }
}

TEST(CadastroBase, EditsHoldNoMoreThanTheirColumns)
{
    Ambiente a;
    // A name longer than its column is cut as it is typed, and the record is saved.
    auto uf = a.abre(&CriaUnidadeFederativa);
    handler([&] { uf->btnincluirClick(); });
    uf->defineTexto(QStringLiteral("UNIFEDERATIVADESC"), QString(30, u'N'));
    // Texts are cut to the width of the column: 30 letters become 20 above, and NVX becomes NV
    // here. Uncut, they would reach the database, which refuses text that is too long for its
    // column.
    uf->defineTexto(QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("NVX"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { uf->btnsalvarClick(); }));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEFEDERATIVA WHERE UNIFEDERATIVADESC = :D AND "
                                             "UNIFEDERATIVASIGLA = 'NV'"),
                              {{QStringLiteral("D"), QString(20, u'N')}}));

    // Line edits, an editable list and a memo alike.
    struct Caso {
        TCadastroBase *(*cria)(platform::MainWindow &);
        const char *coluna;
        int tamanho;
    };
    for (const Caso &c : {Caso{&CriaBanco, "BANNOME", 40}, Caso{&CriaEntidade, "ENTNOME", 50},
                          Caso{&CriaEntidade, "ENTCIDADE", 40}, Caso{&CriaHistoricoPadrao, "HISINTEGRA", 2000}}) {
        auto j = a.abre(c.cria);
        const QString coluna = QString::fromLatin1(c.coluna);
        j->defineTexto(coluna, QString(c.tamanho + 7, u'X'));
        EXPECT_EQ(j->textoDe(coluna), QString(c.tamanho, u'X')) << c.coluna;
    }
}

TEST(CadastroBase, TheUserCannotTurnToTheSearchPageWhileEditing)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO UM')"));
    auto j = a.abre(&CriaBanco);
    handler([&] { j->btnalterarClick(); });
    ASSERT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro);
    const QString recusa = U("Para acessar a guia Consultar o usuário deverá concluir a operação atual!");
    QWidget *nome = j->editDe(QStringLiteral("BANNOME"));
    // Each row is a key that turns pages by keyboard: Ctrl with Tab or the page keys from inside
    // an edit, arrow and Home on the tab bar itself. They go to different widgets because Qt
    // handles them in different places, so a guard on one of them would miss the others.
    const struct {
        QWidget *alvo;
        int tecla;
        Qt::KeyboardModifiers mod;
    } casos[] = {{nome, Qt::Key_Tab, Qt::ControlModifier},
                 {nome, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                 {nome, Qt::Key_PageUp, Qt::ControlModifier},
                 {nome, Qt::Key_PageDown, Qt::ControlModifier},
                 {j->PageControl1->tabBar(), Qt::Key_Left, Qt::NoModifier},
                 {j->PageControl1->tabBar(), Qt::Key_Home, Qt::NoModifier}};
    for (const auto &c : casos) {
        // Counting the entries shows that each key brings the message exactly once; comparing the
        // text alone would also pass on a message left from the key before.
        const size_t antes = a.prompt.entries().size();
        tecla(c.alvo, c.tecla, c.mod);
        EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro) << c.tecla;
        ASSERT_EQ(a.prompt.entries().size(), antes + 1) << c.tecla;
        EXPECT_EQ(a.prompt.texts().last(), recusa);
    }
    EXPECT_EQ(j->dados().state(), RowSet::State::Edit);

    // In browse the keys turn the pages as usual.
    j->dados().cancel();
    ASSERT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
    const size_t antes = a.prompt.entries().size();
    tecla(j->Edit1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro);
    EXPECT_EQ(a.prompt.entries().size(), antes);
}

TEST(CadastroBase, WhatFollowsASaveAndACancelIsTheRegistrysOwn)
{
    Ambiente a;
    // The entity keeps its data page after a cancel and after a save.
    auto e = a.abre(&CriaEntidade);
    handler([&] { e->btnalterarClick(); });
    a.prompt.answer(true);
    handler([&] { e->btncancelarClick(); });
    EXPECT_EQ(e->dados().state(), RowSet::State::Browse);
    // The page that follows differs by registry: a saved bank stays on its data, a saved city
    // returns to the search page, and the entity stays on its data after a cancel as well as after
    // a save.
    EXPECT_EQ(e->PageControl1->currentWidget(), e->PaginaCadastro);
    handler([&] { e->btnalterarClick(); });
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { e->btnsalvarClick(); }));
    EXPECT_EQ(e->dados().state(), RowSet::State::Browse);
    EXPECT_EQ(e->PageControl1->currentWidget(), e->PaginaCadastro);

    // A standard history saved in a picker shows the search page and is not picked.
    bool abertoAposSalvar = false;
    // Results are carried out of the executor in local variables, since the picker may be gone
    // once AbreSeletor returns. pagina is therefore compared with null and not followed.
    QWidget *pagina = nullptr;
    DefineExecutorModal([&](TCadastroBase &seletor) {
        handler([&] { seletor.btnincluirClick(); });
        seletor.defineTexto(QStringLiteral("HISNOME"), QStringLiteral("NOVO"));
        seletor.defineTexto(QStringLiteral("HISINTEGRA"), QStringLiteral("TEXTO NOVO"));
        seletor.defineTexto(QStringLiteral("HISVINCULA"), QStringLiteral("Empenho"));
        a.prompt.answer(true);
        EXPECT_TRUE(platform::runHandler([&] { seletor.btnsalvarClick(); }));
        abertoAposSalvar = seletor.isVisible();
        pagina = seletor.PageControl1->currentWidget() == seletor.PaginaConsulta ? seletor.PaginaConsulta : nullptr;
        // The save left the picker open, so Esc ends it. Had the new history been taken as the
        // choice, the Tag returned would not be 0.
        tecla(seletor.Edit1, Qt::Key_Escape);
    });
    const Escolha escolha = AbreSeletor(QStringLiteral("THistoricoPadrao"), *a.principal);
    EXPECT_TRUE(abertoAposSalvar);
    EXPECT_NE(pagina, nullptr);
    EXPECT_EQ(escolha.Tag, 0);
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM HISTORICOPADRAO WHERE HISNOME = 'NOVO'")));
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroDireitos, TheRightsWindowListsTheButtonsByTheirCaptions)
{
    Ambiente a;   // declares the registries' buttons
    QStringList legendas;
    for (const platform::ButtonGroup &g : platform::UserAccess::declaredButtons())
        if (g.form == QStringLiteral("TBanco"))
            for (const platform::ButtonRight &b : g.buttons)
                legendas << b.name + u'=' + b.caption;
    EXPECT_EQ(legendas, (QStringList{"btnincluir=&Incluir", "btnalterar=&Alterar", "btnexcluir=&Excluir",
                                     "btnsalvar=&Salvar", "btncancelar=&Cancelar", "btnimprimir=Im&primir"}));
}

TEST(CadastroBase, ButtonHintsReachTheHintPanelOfTheMainWindow)
{
    Ambiente a;
    MenuPrincipal *menu = MenuPrincipal::de(*a.principal);
    menu->executa(QStringLiteral("Banco1"));
    auto *j = qobject_cast<TCadastroBase *>(menu->janela(QStringLiteral("TBanco")));
    ASSERT_TRUE(j);
    const QList<QToolButton *> movimentos = j->navegador->findChildren<QToolButton *>();
    ASSERT_FALSE(movimentos.isEmpty());
    const std::pair<QWidget *, QString> casos[] = {
        {j->btnsalvar, U("Salvar Alterações na Entidade - Alt + S")},
        {j->btnimprimir, QStringLiteral("Imprimir - Alt + P")},
        {movimentos.first(), QStringLiteral("Primeiro Registro")}};
    for (const auto &[botao, dica] : casos) {
        // An enter event is sent straight to the button, as the pointer would cause, and the hint
        // must end up in the panel of the main window. The bank window is opened from the menu for
        // this, so that it sits inside the main window.
        QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(botao, &entra);
        EXPECT_EQ(a.principal->painel(TPrincipal::PainelDica), dica);
    }
}

TEST(CadastroCidades, KeysChecksOrderAndAGridThatDoesNothing)
{
    Ambiente a;
    // Codes and names run in opposite directions: by name, 905 ZZ AURORA comes before 901 ZZ
    // XIQUE, by code it is the reverse. This lets the search below show that the order is really
    // by CIDADEDESC.
    a.db().exec(QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (901, 6, 'ZZ XIQUE')"));
    a.db().exec(QStringLiteral("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (905, 5, 'ZZ AURORA')"));
    auto j = a.abre(&CriaCidade);
    EXPECT_TRUE(j->dados().commandText().endsWith(QStringLiteral(" ORDER BY UNIFEDERATIVASIGLA")));

    // "Cidade" in the field combo: the search and the next listings go by the city's name.
    j->ComboBox1->setCurrentIndex(1);
    j->Edit1->setText(QStringLiteral("zz"));
    handler([&] { j->pesquisa(); });
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("CIDADECOD")), (QStringList{"905", "901"}));
    EXPECT_TRUE(j->dados().commandText().endsWith(QStringLiteral(" ORDER BY CIDADEDESC")));

    // Double click and Enter in the grid leave the search page.
    j->dados().setCurrentRow(0);
    j->JvDBGrid1->setFocus();
    handler([&] { j->gradeEnter(); });
    tecla(j->JvDBGrid1, Qt::Key_Return);
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);

    // A new city takes the highest code shown plus one; the state is required.
    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(j->textoDe(QStringLiteral("CIDADECOD")), QStringLiteral("906"));
    j->defineTexto(QStringLiteral("CIDADEDESC"), QStringLiteral("ZZ NOVA"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o campo Unidade Federativa"));
    EXPECT_EQ(j->focusWidget(), j->editDe(QStringLiteral("UNIFEDERATIVACOD")));
    // The state is typed by its abbreviation and saved by its code: CE ends up as 6 in the column.
    // With the state filled in, the save gets past the required field and as far as the duplicate
    // check, which the taken code 901 then fails.
    j->defineTexto(QStringLiteral("UNIFEDERATIVACOD"), QStringLiteral("CE"));
    j->defineTexto(QStringLiteral("CIDADECOD"), QStringLiteral("901"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    j->defineTexto(QStringLiteral("CIDADECOD"), QStringLiteral("906"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT UNIFEDERATIVACOD FROM CIDADE WHERE CIDADECOD = 906")).toInt(), 6);

    // A city renamed keeps its code; none is ever deleted.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("CIDADECOD"), 901));
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("CIDADEDESC"), QStringLiteral("ZZ XIQUE XIQUE"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = 901")).toString(),
              QStringLiteral("ZZ XIQUE XIQUE"));
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM CIDADE WHERE CIDADECOD = 901")));
    EXPECT_TRUE(a.prompt.allAnswered());

    // The states' grid does nothing either.
    auto uf = a.abre(&CriaUnidadeFederativa);
    uf->JvDBGrid1->setFocus();
    tecla(uf->JvDBGrid1, Qt::Key_Return);
    handler([&] { uf->gradeEnter(); });
    EXPECT_EQ(uf->PageControl1->currentWidget(), uf->PaginaConsulta);
}

TEST(CadastroBase, ARefusedSearchLeavesTheGridAndTheButtonsAsTheyWere)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('01', 'PREFEITURA')"));
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('02', 'CAMARA')"));
    auto j = a.abre(&CriaTpUnidadesAdministrativa);
    const int linhas = j->JvDBGrid1->model()->rowCount();
    ASSERT_GE(linhas, 2);
    const QString sql = j->dados().commandText();
    // "Menor Que" has no comparison in this registry.
    j->ComboBox2->setCurrentIndex(2);
    j->Edit1->setText(QStringLiteral("PRE"));
    // The refusal must come before anything is changed. If the statement were replaced or the row
    // set closed first, the grid would go blank and the buttons would lose their record; rows,
    // statement and open state are therefore compared with the values taken before.
    EXPECT_FALSE(platform::runHandler([&] { j->pesquisa(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Método de pesquisa sem comparação"));
    EXPECT_EQ(j->JvDBGrid1->model()->rowCount(), linhas);
    EXPECT_EQ(j->dados().recordCount(), linhas);
    EXPECT_EQ(j->dados().commandText(), sql);
    EXPECT_TRUE(j->dados().isOpen());
    for (QPushButton *b : {j->btnincluir, j->btnalterar, j->btnexcluir, j->btnimprimir})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(j->btnsalvar->isEnabled());
    // The record under the cursor still opens and edits.
    handler([&] { j->btnalterarClick(); });
    EXPECT_EQ(j->dados().state(), RowSet::State::Edit);
    EXPECT_FALSE(j->textoDe(QStringLiteral("TUDNOME")).isEmpty());
}

TEST(CadastroCidades, ANewCityShowsItsStateInTheGridAtOnce)
{
    Ambiente a;
    auto j = a.abre(&CriaCidade);
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("CIDADEDESC"), QStringLiteral("ZZ NOVA"));
    j->defineTexto(QStringLiteral("UNIFEDERATIVACOD"), QStringLiteral("CE"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    const int linha = j->dados().locate(QStringLiteral("CIDADEDESC"), QStringLiteral("ZZ NOVA"));
    ASSERT_GE(linha, 0);
    // The abbreviation is not among the columns filled in CIDADE, which holds the state's code.
    // After the save the row still has to get the text for its new code, or the grid would show a
    // blank here, and the old CE after the change to PI.
    EXPECT_EQ(j->dados().valueAt(linha, QStringLiteral("UNIFEDERATIVASIGLA")).toString().trimmed(), QStringLiteral("CE"));
    const QModelIndex uf = j->JvDBGrid1->model()->index(linha, 1);
    EXPECT_EQ(uf.data().toString().trimmed(), QStringLiteral("CE"));
    // A change of state follows too.
    j->dados().setCurrentRow(linha);
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("UNIFEDERATIVACOD"), QStringLiteral("PI"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(j->dados().valueAt(j->dados().locate(QStringLiteral("CIDADEDESC"), QStringLiteral("ZZ NOVA")),
                                 QStringLiteral("UNIFEDERATIVASIGLA")).toString().trimmed(),
              QStringLiteral("PI"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroBase, GridColumnsFitTheirTextsAndTheFieldComboItsWords)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('01', "
                               "'UNIDADE ADMINISTRATIVA DE NOME MUITO LONGO PARA A GRADE')"));
    auto t = a.abre(&CriaTpUnidadesAdministrativa);
    const QFontMetrics fm = t->JvDBGrid1->fontMetrics();
    const int nome = fm.horizontalAdvance(QStringLiteral("UNIDADE ADMINISTRATIVA DE NOME MUITO LONGO PARA A GRADE"));
    EXPECT_GE(t->JvDBGrid1->columnWidth(1), nome);
    // For the codes the title decides: 01 is shorter than Código, so the width may not come from
    // the data alone.
    EXPECT_GE(t->JvDBGrid1->columnWidth(0), fm.horizontalAdvance(U("Código")));

    auto h = a.abre(&CriaHistoricoPadrao);
    EXPECT_EQ(h->ComboBox1->currentText(), U("Abreviação"));
    EXPECT_GT(h->ComboBox1->width(), h->ComboBox1->fontMetrics().horizontalAdvance(U("Abreviação")) + 20);
}

TEST(CadastroBase, ARegistryOpensCentredOnTheMainWindowAndThePickerOnItsOwner)
{
    Ambiente a;
    // Inside the offscreen screen (800 x 600), which a centred window never leaves.
    a.principal->setGeometry(0, 0, 790, 590);
    a.principal->show();
    MenuPrincipal *menu = MenuPrincipal::de(*a.principal);
    menu->setTamanhoTela([] { return QSize(1280, 1024); });
    menu->executa(QStringLiteral("Banco1"));
    auto *banco = qobject_cast<TCadastroBase *>(menu->janela(QStringLiteral("TBanco")));
    ASSERT_TRUE(banco);
    auto *moldura = qobject_cast<QMdiSubWindow *>(banco->parentWidget());
    ASSERT_TRUE(moldura);
    const QRect area = a.principal->mdiArea()->viewport()->rect();
    // manhattanLength adds the horizontal and the vertical distance of the two centres. Up to 4
    // pixels are allowed, because centres are whole numbers and halves are lost: a difference of 1
    // across and 2 down gives 3 and passes. Frame and viewport can be compared directly, since an
    // MDI frame is placed in the viewport's coordinates.
    EXPECT_LE((moldura->geometry().center() - area.center()).manhattanLength(), 4);

    // The bank picker of the agency window: over the main window, centred on it.
    QRect escolhido;
    QWidget *dono = nullptr;
    DefineExecutorModal([&](TCadastroBase &seletor) {
        // Measured while the picker is open. The mapped corner plus the size leaves out the title
        // bar, and the main window is measured in the same way below, so the two centres can be
        // compared.
        escolhido = QRect(seletor.mapToGlobal(QPoint(0, 0)), seletor.size());
        dono = seletor.parentWidget();
    });
    AbreSeletor(QStringLiteral("TBanco"), *a.principal);
    EXPECT_EQ(dono, a.principal.get());
    const QRect principal(a.principal->mapToGlobal(QPoint(0, 0)), a.principal->size());
    EXPECT_LE((escolhido.center() - principal.center()).manhattanLength(), 4);
}

// The two registries whose edits are taller than a 1366 x 768 screen scroll
// their data page: the own window fits the screen below its title bar, the
// child window the main window's area, and every edit can be scrolled to.
TEST(CadastroBase, TheTallRegistriesFitA1366x768Screen)
{
    Ambiente a;
    // The main window maximised on 1366 x 768 with a 40 px panel.
    a.principal->setGeometry(0, 0, 1366, 768 - 40 - 30);
    a.principal->show();
    const QSize area = a.principal->mdiArea()->viewport()->size();
    struct Caso {
        TCadastroBase *(*cria)(platform::MainWindow &);
        QSize cabe;
    };
    // CriaPessoa is held to 1366 x 698 (768 - 40 - 30), the screen less the panel and a title bar.
    // CriaProjetosAtividades is held to the MDI area less another 30 pixels of height.
    const Caso casos[] = {
        {&CriaPessoa, QSize(1366, 768 - 40 - 30)},
        {&CriaProjetosAtividades, area - QSize(0, 30)},
    };
    for (const Caso &c : casos) {
        auto j = a.abre(c.cria);
        SCOPED_TRACE(j->objectName().toStdString());
        const QSize dica = j->sizeHint();
        EXPECT_LE(dica.height(), c.cabe.height());
        EXPECT_LE(dica.width(), c.cabe.width());
        auto *rolagem = j->findChild<QScrollArea *>(QStringLiteral("RolagemDados"));
        ASSERT_NE(rolagem, nullptr);
        EXPECT_EQ(rolagem->widget(), j->GroupBox1);
        // The order matters: the size is given, the data page is brought up, and then the events
        // are processed. A hidden page may not be laid out yet, and the widths measured below
        // would be stale.
        j->resize(dica);
        j->PageControl1->setCurrentWidget(j->PaginaCadastro);
        QApplication::processEvents();
        // The whole width is in view; the last edits are a scroll away.
        EXPECT_GE(rolagem->viewport()->width(), j->GroupBox1->minimumSizeHint().width());
        // The group box's bottom edits are in view at the end of the scroll.
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const QPoint p = j->GroupBox1->mapTo(rolagem->viewport(), QPoint(0, j->GroupBox1->height() - 1));
        EXPECT_TRUE(rolagem->viewport()->rect().contains(p));
    }
}

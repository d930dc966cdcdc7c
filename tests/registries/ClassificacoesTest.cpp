// The revenue and expense classification and fund-source registries.
#include "platform/Database.h"
#include "platform/Report.h"
#include "AmbienteCadastros.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Drives the revenue and expense classification forms and the fund-source forms the way a user
// would: include a row, type, move the focus, save, search. A test builds an Ambiente, puts the
// rows a form has to list into the database before opening it with ativa, and then reads the
// outcome from the prompt texts, the form's fields and state, and the tables. Answers to
// confirmations are handed to a.prompt before the save that needs them. A save refused by a form
// returns false from platform::runHandler and leaves the typed row open, so a test either corrects
// that row or cancels it before going on. natureza supplies revenue rows with a fixed level,
// location and use.
void natureza(platform::Database &db, const char *codigo, const QString &nome, int tipo)
{
    // The code is plain digits, so Latin-1 is enough for it; the name comes as a QString because
    // callers pass accented text.
    db.exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO) "
                           "VALUES (:C, :N, :T, 7, 'AB', 'USO')"),
            {{QStringLiteral("C"), QString::fromLatin1(codigo)}, {QStringLiteral("N"), nome}, {QStringLiteral("T"), tipo}});
}

}

// One code has two forms here: dotted in the grid and in the edit at rest, plain in the table and
// in the picker's result. Type 1 is the analytic nature and type 2 the synthetic one, which is
// present so that the picker has a row to leave out.
TEST(CadastroNaturezaReceita, DottedCodeShortCodeAndAnAnalyticPicker)
{
    Ambiente a;
    natureza(a.db(), "172101020000", U("TRIBUTÁRIA MUNICIPAL"), 1);
    natureza(a.db(), "172100000000", U("TRIBUTÁRIA SINTÉTICA"), 2);
    // The list holds the width of each group: 4+2+2+2+2 covers the twelve digits, cut as 1721, 01,
    // 02, 00 and 00.
    EXPECT_EQ(CodigoComPontos(QStringLiteral("172101020000"), {4, 2, 2, 2, 2}), QStringLiteral("1721.01.02.00.00"));
    // A short code still gets every separator: the first group takes all four digits and the four
    // empty groups leave four dots.
    EXPECT_EQ(CodigoComPontos(QStringLiteral("1721"), {4, 2, 2, 2, 2}), QStringLiteral("1721...."));
    auto j = ativa(a, &CriaNaturezaReceita);
    const int linha = j->dados().locate(QStringLiteral("NATCOD"), QStringLiteral("172101020000"));
    // The position found in the row set is used next as a grid row, so the test stops here if the
    // code is not found.
    ASSERT_GE(linha, 0);
    EXPECT_EQ(j->JvDBGrid1->model()->index(linha, 0).data().toString(), QStringLiteral("1721.01.02.00.00"));
    j->dados().setCurrentRow(linha);
    EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QStringLiteral("1721.01.02.00.00"));

    // A four-character code keeps the focus with "Código Inválid0".
    handler([&] { j->btnincluirClick(); });
    QWidget *codigo = j->editDe(QStringLiteral("NATCOD"));
    codigo->setFocus();
    j->defineTexto(QStringLiteral("NATCOD"), QStringLiteral("1721"));
    // The length check runs when the code edit loses the focus, which is why the edit was focused
    // before the text was set.
    j->editDe(QStringLiteral("NATNOME"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), U("Código Inválid0"));
    // Pending events run before the focus is read, so that a return of the focus left in the event
    // queue has taken place.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    handler([&] { j->dados().cancel(); });

    // The picker lists and finds analytic natures only, folds the name side,
    // hands back the plain code.
    QStringList listados, achados;
    // The function is only stored here. It runs when AbreSeletor opens the picker, standing in for
    // the user, and fills the two lists declared above through its references.
    DefineExecutorModal([&](TCadastroBase &s) {
        listados = a.codigos(s.dados(), QStringLiteral("NATCOD"));
        // Lower case without the accent has to match "TRIBUTÁRIA MUNICIPAL". The synthetic name
        // matches the same word, so a result of one row shows that the type filter still holds
        // during a search.
        s.logica().pesquisa(QStringLiteral("tributaria"));
        achados = a.codigos(s.dados(), QStringLiteral("NATCOD"));
        // Enter on the grid takes the current row, which becomes the picker's result.
        tecla(s.JvDBGrid1, Qt::Key_Return);
    });
    j.reset();
    const Escolha e = AbreSeletor(QStringLiteral("TNaturezaReceita"), *a.principal);
    EXPECT_EQ(listados, QStringList{"172101020000"});
    EXPECT_EQ(achados, QStringList{"172101020000"});
    EXPECT_EQ(e.CodigoEscolhido, QStringLiteral("172101020000"));
}

// Three forms share one Ambiente and so one list of prompt texts; last() is therefore read right
// after the action that should have produced the message. The open rows of the first two forms are
// cancelled before the next step.
TEST(CadastroNiveisDespesa, ModalityShortCodeElementDuplicatesAndOwnRefusals)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO ELEMENTODESPESA VALUES ('30', 'MATERIAL DE CONSUMO', 'ESP')"));
    auto m = ativa(a, &CriaModalidadeAplicacaoDespeza);
    handler([&] { m->btnincluirClick(); });
    QWidget *codigo = m->editDe(QStringLiteral("MAPCODIGO"));
    codigo->setFocus();
    // One digit is too short for a modality code, which has two, as in 90.
    m->defineTexto(QStringLiteral("MAPCODIGO"), QStringLiteral("5"));
    m->editDe(QStringLiteral("MAPNOME"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), U("Sub Função Inválida"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    handler([&] { m->dados().cancel(); });
    // No answer is prepared for this click: the form turns the deletion down by itself, whatever
    // the row.
    handler([&] { m->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Eclusão Negada!"));

    auto e = ativa(a, &CriaElementosDespesa);
    handler([&] { e->btnincluirClick(); });
    e->editDe(QStringLiteral("ELECODIGO"))->setFocus();
    e->defineTexto(QStringLiteral("ELECODIGO"), QStringLiteral("30"));
    // The duplicate is reported as soon as the focus leaves the code, before any save; the save
    // below has to report it again, because the user may carry on in spite of the first message.
    e->editDe(QStringLiteral("ELENOME"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    e->defineTexto(QStringLiteral("ELENOME"), QStringLiteral("OUTRO"));
    // The confirmation is answered in advance, because the click handler runs to its end before
    // the test gets control back.
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { e->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    handler([&] { e->dados().cancel(); });
    handler([&] { e->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    // The message alone would not prove the refusal, so the row is looked up as well.
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM ELEMENTODESPESA WHERE ELECODIGO = '30'")));

    // A duplicate category is refused by the key; the new row stays as typed.
    a.db().exec(QStringLiteral("INSERT INTO CATEGECODESPEZA VALUES (3, 'CORRENTES', NULL)"));
    auto c = ativa(a, &CriaCatEcoDespeza);
    handler([&] { c->btnincluirClick(); });
    c->defineTexto(QStringLiteral("CEDCODIGO"), QStringLiteral("3"));
    c->defineTexto(QStringLiteral("CEDNOME"), QStringLiteral("DUPLICADA"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { c->btnsalvarClick(); }));
    // The failed write must not drop the row set out of insert mode; otherwise the corrected code
    // further down would have no open row to go into.
    EXPECT_EQ(c->dados().state(), RowSet::State::Insert);
    EXPECT_EQ(c->textoDe(QStringLiteral("CEDCODIGO")), QStringLiteral("3"));
    EXPECT_EQ(c->textoDe(QStringLiteral("CEDNOME")), QStringLiteral("DUPLICADA"));
    // The count of 1 is the row inserted by SQL: the refused save wrote nothing.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM CATEGECODESPEZA")).toInt(), 1);
    // Another code saves the typed row.
    c->defineTexto(QStringLiteral("CEDCODIGO"), QStringLiteral("4"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { c->btnsalvarClick(); }));
    // The name was not typed again after the refusal, so finding it beside code 4 shows that the
    // open row kept its values.
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM CATEGECODESPEZA WHERE CEDCODIGO = 4 AND CEDNOME = 'DUPLICADA'")));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// An origin is unique by category and code together. With (1, 1) stored, a second (1, 1) is
// refused while (2, 1) is accepted.
TEST(CadastroOrigemReceita, TheSameCodeUnderAnotherCategorySaves)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO CATEGECORECEITA VALUES (1, 'CORRENTES', NULL)"));
    a.db().exec(QStringLiteral("INSERT INTO CATEGECORECEITA VALUES (2, 'CAPITAL', NULL)"));
    a.db().exec(QStringLiteral("INSERT INTO ORIGEMNATUREZARECEITA VALUES (1, 1, 'TRIBUTARIA', 'ESP')"));
    auto j = ativa(a, &CriaOrigemNaturezaReceita);
    handler([&] { j->btnincluirClick(); });
    // The box takes the category's name while the table keeps its number: CORRENTES stands for 1
    // and CAPITAL for 2.
    j->defineTexto(QStringLiteral("ORICATECONOMICA"), QStringLiteral("CORRENTES"));
    j->defineTexto(QStringLiteral("ORICODIGO"), QStringLiteral("1"));
    j->defineTexto(QStringLiteral("ORINOME"), QStringLiteral("OUTRA"));
    j->defineTexto(QStringLiteral("ORIESPECIFICACAO"), QStringLiteral("ESP"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    // Just the category changes. The code 1 and the other fields stay as typed in the row that the
    // refusal left open.
    j->defineTexto(QStringLiteral("ORICATECONOMICA"), QStringLiteral("CAPITAL"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM ORIGEMNATUREZARECEITA WHERE ORICATECONOMICA = 2 AND ORICODIGO = 1")));
}

// A source code is the type in two digits followed by the detail in two digits, so type 3 with
// detail 1 gives 0301. The detail counts up within its own type.
TEST(CadastroFontesRecurso, DetailsAreNumberedPerType)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO TIPOFONTERECURSO (TIPCOD, TIPNOME) VALUES (3, 'PROPRIOS')"));
    a.db().exec(QStringLiteral("INSERT INTO TIPOFONTERECURSO (TIPCOD, TIPNOME) VALUES (5, 'OUTROS')"));
    // Detail 7 under type 5 is the trap: numbering across all types would give the first new
    // source 8 instead of 1.
    a.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONTIPOFONTERECURSO, FONDETALHAMENTO, "
                               "FONVINCULO, FONOBJETIVO) VALUES ('0507', 'OUTRA', 5, 7, 1, 'OBJ')"));
    auto j = ativa(a, &CriaFontesRecurso);
    // Includes and saves one source of type 3. Neither code nor detail is typed, so both have to
    // come from the form. The name is added to a failure message to tell the two calls apart.
    const auto nova = [&](const char *nome) {
        handler([&] { j->btnincluirClick(); });
        j->defineTexto(QStringLiteral("FONTIPOFONTERECURSO"), QStringLiteral("PROPRIOS"));
        j->defineTexto(QStringLiteral("FONVINCULO"), QStringLiteral("Vinculado"));
        j->defineTexto(QStringLiteral("FONNOME"), QString::fromLatin1(nome));
        j->defineTexto(QStringLiteral("FONOBJETIVO"), QStringLiteral("OBJETIVO"));
        a.prompt.answer(true);
        EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); })) << nome;
    };
    nova("PRIMEIRA");
    nova("SEGUNDA");
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT FONDETALHAMENTO FROM FONTERECURSO WHERE FONCOD = '0301'")).toInt(), 1);
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT FONNOME FROM FONTERECURSO WHERE FONCOD = '0302'")).toString(),
              QStringLiteral("SEGUNDA"));
    // An edit keeps detail and code.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("FONCOD"), QStringLiteral("0302")));
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("FONNOME"), QStringLiteral("SEGUNDA FONTE"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // The detail is still 2: the edit neither counts the row again, which would give 3, nor
    // rebuilds its code.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT FONDETALHAMENTO FROM FONTERECURSO WHERE FONNOME = 'SEGUNDA FONTE'")).toInt(), 2);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Checks that typing stops at the width of the plain code, not of the dotted one, and that a
// longer code already stored is neither cut on display nor on saving.
TEST(CodigosComPontos, TheCodeEditsTakeNoMoreThanTheirWidthAndTheColumnsAreAsWideAsTheCodes)
{
    Ambiente a;
    // digitado is one character longer than the code allows: 13 for revenue against 12, and 9 for
    // expense against 8. gravado is what the edit holds while focused, exibido what it shows once
    // left.
    const struct {
        // A pointer to the function that creates the form lets one loop serve both, since both
        // forms name their code and name fields NATCOD and NATNOME.
        TCadastroBase *(*cria)(platform::MainWindow &);
        const char *digitado;
        const char *gravado;
        const char *exibido;
    } casos[] = {{&CriaNaturezaReceita, "1721010200001", "172101020000", "1721.01.02.00.00"},
                 {&CriaNaturezaDespesa, "3390300012", "33903000", "3.3.90.30.00"}};
    for (const auto &c : casos) {
        auto j = ativa(a, c.cria);
        handler([&] { j->btnincluirClick(); });
        QWidget *codigo = j->editDe(QStringLiteral("NATCOD"));
        codigo->setFocus();
        // The text goes in through digita and not defineTexto, because the limit under test is the
        // one on typing.
        digita(codigo, QString::fromLatin1(c.digitado));
        EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QString::fromLatin1(c.gravado)) << c.digitado;
        j->editDe(QStringLiteral("NATNOME"))->setFocus();
        EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QString::fromLatin1(c.exibido)) << c.digitado;
        // Back in the edit, the plain code takes no further character.
        codigo->setFocus();
        digita(codigo, QStringLiteral("9"));
        // Entering the edit swaps the dotted text for the plain one. For revenue that is 12
        // characters against 16 with dots, and the limit has to match the 12.
        EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QString::fromLatin1(c.gravado)) << c.digitado;
        handler([&] { j->dados().cancel(); });
    }
    // The width is looked up by table and column name, and for expense codes it equals the eight
    // digits of the plain code.
    EXPECT_EQ(TamanhosDasColunas(a.db(), QStringLiteral("NATUREZADESPESA")).at(QStringLiteral("NATCOD")), 8);

    // A longer imported revenue code is shown whole, and an edit of its name
    // keeps it.
    natureza(a.db(), "111250010100123", QStringLiteral("IPTU COMPLEMENTO"), 1);
    auto j = ativa(a, &CriaNaturezaReceita);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("NATCOD"), QStringLiteral("111250010100123")));
    EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QStringLiteral("1112.50.01.01.00.123"));
    handler([&] { j->btnalterarClick(); });
    j->editDe(QStringLiteral("NATCOD"))->setFocus();
    // Entering the edit must not cut the code to the twelve characters that typing is held to.
    EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QStringLiteral("111250010100123"));
    j->defineTexto(QStringLiteral("NATNOME"), QStringLiteral("IPTU COM COMPLEMENTO"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // The row is selected by all fifteen digits, so a code shortened by the save would not be
    // found.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT NATNOME FROM NATUREZARECEITA WHERE NATCOD = '111250010100123'")).toString(),
              QStringLiteral("IPTU COM COMPLEMENTO"));
}

// The legislation edit is enabled or locked by the choice in another box. The listing then needs
// three rows, of type 1, type 2 and no type at all.
TEST(CadastroNaturezaReceita, EditaLegisNaoLocksTheLegislationAndTheListingPrintsEachKind)
{
    Ambiente a;
    natureza(a.db(), "172101020000", QStringLiteral("ANALITICA"), 1);
    natureza(a.db(), "172100000000", QStringLiteral("SINTETICA"), 2);
    // NATTIPO is left out of the column list, which gives the listing a row without a type.
    a.db().exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL, NATLOCALIZACAO, NATUSO) "
                               "VALUES ('171100000000', 'SEM TIPO', 7, 'AB', 'USO')"));
    auto j = ativa(a, &CriaNaturezaReceita);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("NATCOD"), QStringLiteral("172101020000")));
    handler([&] { j->btnalterarClick(); });
    QWidget *edita = j->editDe(QStringLiteral("NATEDITALEGISLACAO"));
    QWidget *legislacao = j->editDe(QStringLiteral("NATLEGISLACAO"));
    // The choice takes effect when its box loses the focus, so the box is entered, set and left,
    // and pending events run before the caller looks at the legislation edit.
    const auto escolhe = [&](const QString &item) {
        edita->setFocus();
        j->defineTexto(QStringLiteral("NATEDITALEGISLACAO"), item);
        j->editDe(QStringLiteral("NATNOME"))->setFocus();
        QApplication::processEvents();
    };
    escolhe(U("NÃO"));
    EXPECT_FALSE(legislacao->isEnabled());
    escolhe(QStringLiteral("SIM"));
    EXPECT_TRUE(legislacao->isEnabled());
    // After SIM the choice goes back, so that the save below stores a known value: 2 for NÃO.
    escolhe(U("NÃO"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT NATEDITALEGISLACAO FROM NATUREZARECEITA WHERE NATCOD = '172101020000'"))
                  .toInt(),
              2);

    QStringList linhas;
    // The preview function receives the prepared report in place of a window, and its lines are
    // copied out for the checks below.
    platform::report::setPreview([&](const platform::report::PreparedReport &r) { linhas = r.lines(); });
    handler([&] { j->btnimprimirClick(); });
    // The preview function is set for the whole report module and refers to the local list, so it
    // is taken out as soon as the listing has been produced.
    platform::report::setPreview({});
    // Gives the first printed line containing the code, or an empty string when there is none. The
    // codes are searched without dots, as this listing prints them.
    const auto linhaDe = [&](const char *codigo) {
        for (const QString &l : linhas)
            if (l.contains(QString::fromLatin1(codigo)))
                return l;
        return QString();
    };
    EXPECT_TRUE(linhaDe("172101020000").contains(QStringLiteral("Analitica"))) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhaDe("172100000000").contains(QStringLiteral("Sistetica"))) << linhas.join(u'\n').toStdString();
    const QString semTipo = linhaDe("171100000000");
    // An empty line would pass the next check, which looks for the absence of both kinds, so the
    // row must first be shown to be printed.
    ASSERT_FALSE(semTipo.isEmpty()) << linhas.join(u'\n').toStdString();
    EXPECT_FALSE(semTipo.contains(QStringLiteral("Analitica")) || semTipo.contains(QStringLiteral("Sistetica")));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Since a source code has two digits for the type and two for the detail, neither number may pass
// 99. Type 3 has its details used up, type 4 has no sources, and type 120 is already stored
// although it is too large.
TEST(CadastroFontesRecurso, TypeNumbersAndDetailsStayWithinTwoDigits)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO TIPOFONTERECURSO (TIPCOD, TIPNOME) VALUES (3, 'PROPRIOS')"));
    a.db().exec(QStringLiteral("INSERT INTO TIPOFONTERECURSO (TIPCOD, TIPNOME) VALUES (4, 'VAZIO')"));
    a.db().exec(QStringLiteral("INSERT INTO TIPOFONTERECURSO (TIPCOD, TIPNOME) VALUES (120, 'IMPORTADO')"));
    a.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONTIPOFONTERECURSO, FONDETALHAMENTO, "
                               "FONVINCULO, FONOBJETIVO) VALUES ('0399', 'ULTIMA', 3, 99, 1, 'OBJ')"));
    // The types: a number above 99, and a new number for a type in use.
    auto t = ativa(a, &CriaTipoFonteRecurso);
    handler([&] { t->btnincluirClick(); });
    t->defineTexto(QStringLiteral("TIPNOME"), QStringLiteral("NOVO"));
    t->defineTexto(QStringLiteral("TIPCOD"), QStringLiteral("100"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { t->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("O número do tipo deve estar entre 0 e 99."));
    // The refused row stays open, so the test corrects just the number and saves again. 99 is the
    // highest number accepted.
    EXPECT_TRUE(t->dados().editing());
    t->defineTexto(QStringLiteral("TIPCOD"), QStringLiteral("99"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { t->btnsalvarClick(); }));
    // Renumbers a type and returns whether the save went through. After a false the row is still
    // being edited, and the caller has to cancel it.
    const auto altera = [&](int de, int para) {
        t->dados().setCurrentRow(t->dados().locate(QStringLiteral("TIPCOD"), de));
        handler([&] { t->btnalterarClick(); });
        t->defineTexto(QStringLiteral("TIPCOD"), QString::number(para));
        a.prompt.answer(true);
        return platform::runHandler([&] { t->btnsalvarClick(); });
    };
    // Source 0399 carries the 03 of its type in its own code, so the type cannot become 7 while
    // that source exists.
    EXPECT_FALSE(altera(3, 7));
    EXPECT_EQ(a.prompt.texts().last(), U("Existem Fontes de Recurso deste tipo. O número não pode ser alterado."));
    t->dados().cancel();
    // No source belongs to type 4, so its number is free to change.
    EXPECT_TRUE(altera(4, 8));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM TIPOFONTERECURSO WHERE TIPCOD = 8 AND TIPNOME = 'VAZIO'")));
    t.reset();

    // The sources: a type whose details reached 99, and a type above 99.
    auto f = ativa(a, &CriaFontesRecurso);
    // Both types get the same message for different reasons: after 99 the next detail of PROPRIOS
    // would be 100, while IMPORTADO has no sources yet but its 120 does not fit in two digits.
    for (const char *tipo : {"PROPRIOS", "IMPORTADO"}) {
        handler([&] { f->btnincluirClick(); });
        f->defineTexto(QStringLiteral("FONTIPOFONTERECURSO"), QString::fromLatin1(tipo));
        f->defineTexto(QStringLiteral("FONVINCULO"), QStringLiteral("Vinculado"));
        f->defineTexto(QStringLiteral("FONNOME"), QStringLiteral("NOVA"));
        f->defineTexto(QStringLiteral("FONOBJETIVO"), QStringLiteral("OBJETIVO"));
        a.prompt.answer(true);
        EXPECT_FALSE(platform::runHandler([&] { f->btnsalvarClick(); })) << tipo;
        EXPECT_EQ(a.prompt.texts().last(), U("Este tipo de fonte não tem mais números de detalhamento livres.")) << tipo;
        EXPECT_TRUE(f->dados().editing()) << tipo;
        // The refused row has to be given up before the next pass can include another.
        f->dados().cancel();
    }
    // The one source left is 0399, so neither attempt stored anything.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM FONTERECURSO")).toInt(), 1);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The field box decides which column a search reads. The expected lists hold exactly one code, and
// a search starts afresh: the second finds a row that the first had filtered out.
TEST(CadastroNaturezaDespesa, EnterSearchesTheColumnOfTheFieldBox)
{
    Ambiente a;
    for (const auto &[codigo, nome] : {std::pair{"33903000", "MATERIAL DE CONSUMO"}, std::pair{"44905200", "EQUIPAMENTOS"},
                                       std::pair{"33903900", "OUTROS SERVICOS DE TERCEIROS"}})
        a.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:C, :N)"),
                    {{QStringLiteral("C"), QString::fromLatin1(codigo)}, {QStringLiteral("N"), QString::fromLatin1(nome)}});
    auto j = ativa(a, &CriaNaturezaDespesa);
    // At opening the box shows the name item: Enter searches the names.
    ASSERT_EQ(j->ComboBox1->currentText(), QStringLiteral("Natureza da Despesa"));
    // item is the entry to choose in the field box, 1 for the code and 0 for the name; -1 leaves
    // the box as it was at opening. The last case returns from code to name.
    const struct {
        int item;
        const char *texto;
        QStringList achados;
    } casos[] = {{-1, "MATERIAL", {QStringLiteral("33903000")}},
                 {1, "4490", {QStringLiteral("44905200")}},
                 {0, "OUTROS", {QStringLiteral("33903900")}}};
    for (const auto &c : casos) {
        if (c.item >= 0)
            j->ComboBox1->setCurrentIndex(c.item);
        j->Edit1->setText(QString::fromLatin1(c.texto));
        j->Edit1->setFocus();
        tecla(j->Edit1, Qt::Key_Return);
        EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("NATCOD")), c.achados) << c.texto;
    }
}

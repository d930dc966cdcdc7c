// The budget-structure registries: managing units, organs, budget units,
// functions, programmes, projects and activities, managers.
#include "registries/EditConsulta.h"
#include "registries/FUnidadeGestora.h"
#include "registries/ListagemCadastro.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "AmbienteCadastros.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Focus events reach the edits of the active window only.
QWidget *focado(TCadastroBase &j)
{
    // QApplication::focusWidget() is null while no window of the application is active. The form's
    // own focusWidget() then names the child that would take the focus, so the focus assertions
    // still have something to compare with on an inactive window.
    return QApplication::focusWidget() ? QApplication::focusWidget() : j.focusWidget();
}

// findChild gives null when no QLineEdit of that name exists, and the tests dereference the result
// at once, so a name passed here has to match the edit's object name exactly.
QLineEdit *linha(TCadastroBase &j, const QString &nome)
{
    return j.findChild<QLineEdit *>(nome);
}

// Only 02 and 03 exist after this call, and the tests lean on that: 77 and 99 serve as codes that
// name no type. The values are given by position, so they follow the column order of the table.
void tiposDeUnidade(platform::Database &db)
{
    db.exec(QStringLiteral("INSERT INTO UNIDADEADMINISTRATIVA VALUES ('02', 'ADMINISTRACAO DIRETA')"));
    db.exec(QStringLiteral("INSERT INTO UNIDADEADMINISTRATIVA VALUES ('03', 'FUNDO')"));
}

// Every organ gets the same type, CNPJ and address; only code and name vary. The code is stored
// exactly as given, so callers pass it with both digits, as a saved form would leave it.
void orgao(platform::Database &db, const char *codigo, const QString &nome)
{
    db.exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, "
                           "ORGCEP) VALUES (:C, :N, 'SIGLA', '02', '11222333000181', 'RUA A', '60000000')"),
            {{QStringLiteral("C"), QString::fromLatin1(codigo)}, {QStringLiteral("N"), nome}});
}

// UNDUNIFICADO is the organ code followed by the unit code, so organ "01" with unit "02" is stored
// as "0102". The governo argument matters only to the managing-unit filter; the other tests leave
// it at 1.
void unidade(platform::Database &db, const char *orgao, const char *codigo, const QString &nome, int governo = 1)
{
    db.exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDABREV, "
                           "UNDTIPOUNIDADEADM, UNDTIPOADM, UNDGOVERNO) VALUES (:O, :C, :U, :N, 'UN', '02', 1, :G)"),
            {{QStringLiteral("O"), QString::fromLatin1(orgao)},
             {QStringLiteral("C"), QString::fromLatin1(codigo)},
             {QStringLiteral("U"), QString::fromLatin1(orgao) + QString::fromLatin1(codigo)},
             {QStringLiteral("N"), nome},
             {QStringLiteral("G"), governo}});
}

// PRJNUMIDENT is the type followed by the sequence: type "2" with "001" gives "2001". The sequence
// has to come with its three digits, because nothing here fills it. The long number stays empty
// unless the caller needs one for a budget link.
void projeto(platform::Database &db, const char *orgao, const char *unidade, const char *tipo, const char *seq,
             const char *numero = "")
{
    // The function, sub-function, unit and programme that the project names are registered before
    // its own row goes in. Several tests have stored some of these codes themselves or call this
    // helper repeatedly, so the registration has to cope with codes that are already present.
    testing_support::CadastraEstrutura(db, {.funcoes = {QStringLiteral("04")},
                                            .subfuncoes = {QStringLiteral("122")},
                                            .unidades = {QString::fromLatin1(orgao) + QString::fromLatin1(unidade)},
                                            .programas = {QStringLiteral("0001")}});
    // Function 04, sub-function 122 and programme 0001 are the same for every project made here. A
    // test that wants to see other values appear in the form has to store a programme with a
    // different function and sub-function.
    db.exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAOUNIDADE, PRJORGAO, PRJUNIDADE, "
                           "PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJABREV, "
                           "PRJTIPOORCAMENTO, PRJNUMERO) VALUES (:I, :OU, :O, :U, '04', '122', '0001', :T, :S, '0000', "
                           "'ACAO', 'AC', 1, :N)"),
            {{QStringLiteral("I"), QString::fromLatin1(tipo) + QString::fromLatin1(seq)},
             {QStringLiteral("OU"), QString::fromLatin1(orgao) + QString::fromLatin1(unidade)},
             {QStringLiteral("O"), QString::fromLatin1(orgao)},
             {QStringLiteral("U"), QString::fromLatin1(unidade)},
             {QStringLiteral("T"), QString::fromLatin1(tipo)},
             {QStringLiteral("S"), QString::fromLatin1(seq)},
             {QStringLiteral("N"), QString::fromLatin1(numero)}});
}

// Fills a new organ's data page.
void preencheOrgao(TCadastroBase &j, const QString &codigo, const QString &cnpj = QStringLiteral("11222333000181"))
{
    j.defineTexto(QStringLiteral("ORGCODIGO"), codigo);
    j.defineTexto(QStringLiteral("ORGNOME"), QStringLiteral("SECRETARIA"));
    j.defineTexto(QStringLiteral("ORGABREV"), QStringLiteral("SEC"));
    // This type comes from tiposDeUnidade, which has to run first: a type code without a row makes
    // the save refuse the organ.
    j.defineTexto(QStringLiteral("ORGTIPOUNIDADEADM"), QStringLiteral("02"));
    j.defineTexto(QStringLiteral("ORGCNPJ"), cnpj);
    j.defineTexto(QStringLiteral("ORGENDERECO"), QStringLiteral("RUA B"));
    j.defineTexto(QStringLiteral("ORGCEP"), QStringLiteral("60000000"));
}

}

// One form goes through a good save, a duplicate, an unknown type and the CNPJ checks. The later
// steps reuse the row left pending by the refused saves, so they depend on the order in which they
// stand.
TEST(CadastroOrgaos, CodesAreZeroFilledUniqueAndTheCnpjChecked)
{
    Ambiente a;
    tiposDeUnidade(a.db());
    auto j = ativa(a, &CriaOrgaos);
    EXPECT_EQ(j->dados().commandText(), QStringLiteral("SELECT * FROM ORGAO ORDER BY ORGNOME"));

    // "7" left becomes "07"; the type code shows its description.
    handler([&] { j->btnincluirClick(); });
    // An ASSERT, because everything that follows types into the new row and would only produce
    // misleading failures in another state.
    ASSERT_EQ(j->dados().state(), RowSet::State::Insert);
    auto *codigo = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("ORGCODIGO")));
    EXPECT_EQ(focado(*j), codigo);
    preencheOrgao(*j, QStringLiteral("7"));
    // Setting the text alone raises no leave event. The code edit had the focus since the insert
    // began, so moving to the name edit is what triggers the zero fill that the next line checks.
    j->editDe(QStringLiteral("ORGNOME"))->setFocus();
    EXPECT_EQ(codigo->text(), QStringLiteral("07"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeTipoUnidadeAdm"))->text(), QStringLiteral("ADMINISTRACAO DIRETA"));
    // The answer is queued before the handler runs, because the save asks its question in the
    // middle of the call and expects a reply there.
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM ORGAO WHERE ORGCODIGO = '07' AND ORGCNPJ = '11222333000181'")));

    // A second "7", saved without leaving the code edit, meets the stored "07".
    handler([&] { j->btnincluirClick(); });
    preencheOrgao(*j, QStringLiteral("7"));
    a.prompt.answer(true);
    // The save has to fill the code before it looks for duplicates. Comparing the raw "7" with the
    // stored "07" would find no match and let a second organ with the same code through.
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    // A refused save leaves the row in insertion with its texts, which is why the next cases
    // change single fields instead of filling the page again.
    EXPECT_EQ(j->dados().state(), RowSet::State::Insert);

    // A type code naming no type.
    j->defineTexto(QStringLiteral("ORGCODIGO"), QStringLiteral("08"));
    // The code has just been changed to the free "08", so the type is the only thing left to
    // refuse. "99" is in neither row of tiposDeUnidade, which empties the description and later
    // stops the save.
    j->defineTexto(QStringLiteral("ORGTIPOUNIDADEADM"), QStringLiteral("99"));
    EXPECT_TRUE(linha(*j, QStringLiteral("edtNomeTipoUnidadeAdm"))->text().isEmpty());
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o campo Tipo de Unidade Administrativa"));
    EXPECT_EQ(focado(*j), j->editDe(QStringLiteral("ORGTIPOUNIDADEADM")));

    // A CNPJ with a wrong check digit keeps the focus in its edit.
    QWidget *cnpj = j->editDe(QStringLiteral("ORGCNPJ"));
    // Only the last digit differs from the valid number. For 112223330001 the weighted sum is 102,
    // remainder 3 by 11, so the first check digit is 8. With it the second sum is 120, remainder
    // 10, so the second digit is 1 and a final 0 is wrong.
    j->defineTexto(QStringLiteral("ORGCNPJ"), QStringLiteral("11222333000180"));
    cnpj->setFocus();
    // The check runs when the CNPJ edit loses the focus, so the edit has to hold it first and then
    // give it up to another edit.
    j->editDe(QStringLiteral("ORGENDERECO"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), U("CNPJ Inválido"));
    // Pending events are handled before the focus is looked at, so that a return of the focus
    // queued for the event loop has taken effect by then.
    QApplication::processEvents();
    EXPECT_EQ(focado(*j), cnpj);
    // Thirteen digits are refused, and so is an empty CNPJ. The manager's CPF differs here:
    // ValidaCpfGestor accepts an empty text.
    for (const char *invalido : {"1122233300018", ""}) {
        j->defineTexto(QStringLiteral("ORGCNPJ"), QString::fromLatin1(invalido));
        EXPECT_FALSE(j->validaCnpj(QStringLiteral("ORGCNPJ"))) << invalido;
    }
    // The punctuated form of the same fourteen digits passes, so the check looks at the digits and
    // not at the separators.
    j->defineTexto(QStringLiteral("ORGCNPJ"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(j->validaCnpj(QStringLiteral("ORGCNPJ")));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Organ 01 owns a budget unit and 02 owns none, so the same delete action is seen both refused and
// carried out. After that 01 is the only organ left and is the row the picker part edits.
TEST(CadastroOrgaos, AnOrganWithBudgetUnitsStaysAndTheTypePickerWritesTwoDigits)
{
    Ambiente a;
    tiposDeUnidade(a.db());
    orgao(a.db(), "01", QStringLiteral("GABINETE"));
    orgao(a.db(), "02", QStringLiteral("SEM UNIDADES"));
    unidade(a.db(), "01", "01", QStringLiteral("GABINETE DO PREFEITO"));
    auto j = ativa(a, &CriaOrgaos);

    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("ORGCODIGO"), QStringLiteral("01")));
    // The deletion is confirmed with yes, so the refusal that follows comes from the unit naming
    // organ 01 and not from the answer.
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM ORGAO WHERE ORGCODIGO = '01'")));
    EXPECT_EQ(focado(*j), j->btnincluir);

    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("ORGCODIGO"), QStringLiteral("02")));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    // For a deletion that goes through, the question itself is the last prompt entry; no
    // dependency message comes after it.
    EXPECT_EQ(a.prompt.entries().back().text, QStringLiteral("Excluir Registro?"));
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM ORGAO WHERE ORGCODIGO = '02'")));

    // Enter in the type code with no description opens the type picker; a
    // pick writes two digits, no pick "00".
    handler([&] { j->btnalterarClick(); });
    auto *tipo = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("ORGTIPOUNIDADEADM")));
    // "77" has no row, so the description becomes empty and Enter has a reason to open the picker.
    // The stored "02" would have shown ADMINISTRACAO DIRETA instead.
    tipo->setText(QStringLiteral("77"));
    // This function drives the picker while it is open, so it has to be set before the key press
    // or click that opens the window.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        EXPECT_EQ(seletor.objectName(), QStringLiteral("TTpUnidadesAdministrativa"));
        seletor.dados().setCurrentRow(seletor.dados().locate(QStringLiteral("TUDCODIGO"), QStringLiteral("03")));
        tecla(seletor.JvDBGrid1, Qt::Key_Return);
    });
    tipo->setFocus();
    tecla(tipo, Qt::Key_Return);
    EXPECT_EQ(tipo->text(), QStringLiteral("03"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeTipoUnidadeAdm"))->text(), QStringLiteral("FUNDO"));
    // The button opens the picker although "03" already has a description. Escape then leaves
    // without a choice, and the code is overwritten instead of keeping its "03".
    DefineExecutorModal([&](TCadastroBase &seletor) { tecla(seletor.Edit1, Qt::Key_Escape); });
    j->findChild<QPushButton *>(QStringLiteral("btnTipoUnidadeAdm"))->click();
    EXPECT_EQ(tipo->text(), QStringLiteral("00"));
}

// The listing is built straight from the database, without a form. The first half compares a whole
// file with the stored fixture, and the second half adds organs until the page breaks.
TEST(CadastroOrgaos, ListingLinesFollowTheFrameOfTheMatrixPages)
{
    TempDatabase t;
    // The higher code is inserted first, so a listing that merely followed the order of insertion
    // would not come out in code order.
    orgao(t.db(), "07", U("SECRETARIA DE SAÚDE"));
    orgao(t.db(), "01", QStringLiteral("GABINETE DO PREFEITO"));
    TempRoot root;
    const QString arquivo = root.path() + QStringLiteral("/orgaos.txt");
    // The date is passed in, so the text does not change with the day on which the test runs and
    // can be compared with the fixture in full.
    platform::saveMatrixText(ListagemOrgaos(t.db(), QDate(2024, 3, 5)), arquivo);
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("registries/listagem_orgaos.txt"))));

    // Fifty-five organs fill a page; the fifty-sixth is alone on line 6 of page 2.
    for (int i = 10; i < 64; ++i)
        orgao(t.db(), QString::number(i).toLatin1().constData(), QStringLiteral("ORGAO %1").arg(i));
    const platform::MatrixReport m = ListagemOrgaos(t.db(), QDate(2024, 3, 5));
    ASSERT_EQ(m.pages().size(), 2u);
    EXPECT_EQ(m.pages()[0].line(60), QStringLiteral(" 62  ORGAO 62"));
    EXPECT_EQ(m.pages()[0].line(61), QString());
    EXPECT_EQ(m.pages()[1].line(2).right(4), QStringLiteral("0002"));
    EXPECT_EQ(m.pages()[1].line(6), QStringLiteral(" 63  ORGAO 63"));
    EXPECT_EQ(m.pages()[1].line(7), QString());
    EXPECT_EQ(m.pages()[1].line(63), m.pages()[0].line(63));
}

// The unified code has to come out the same whichever way the two codes are entered. The test
// types them with Enter, then without it, and then saves while the unit code still has the focus,
// the case in which no leave event has filled it.
TEST(CadastroUnidadesOrcamentarias, CodesAndTheUnifiedCodeWithOrWithoutEnter)
{
    Ambiente a;
    tiposDeUnidade(a.db());
    orgao(a.db(), "01", QStringLiteral("GABINETE"));
    auto j = ativa(a, &CriaUnidadesOrcamentarias);
    auto *org = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("UNDCODORGAO")));
    auto *cod = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("UNDCODIGO")));

    const auto novaUnidade = [&](bool comEnter) {
        handler([&] { j->btnincluirClick(); });
        // A new unit starts as "Direta" without anyone choosing it. The form shows the text, while
        // the query after the save finds the number 1 in UNDTIPOADM.
        EXPECT_EQ(j->textoDe(QStringLiteral("UNDTIPOADM")), QStringLiteral("Direta"));
        org->setFocus();
        // One digit is typed on purpose, so that the "01" expected later can only come from the
        // form's own filling.
        org->setText(QStringLiteral("1"));
        if (comEnter)
            tecla(org, Qt::Key_Return);
        cod->setFocus();
        cod->setText(QStringLiteral("2"));
        if (comEnter)
            tecla(cod, Qt::Key_Return);
        j->defineTexto(QStringLiteral("UNDNOME"), QStringLiteral("SAUDE PUBLICA"));
        j->defineTexto(QStringLiteral("UNDABREV"), QStringLiteral("SP"));
        j->defineTexto(QStringLiteral("UNDTIPOUNIDADEADM"), QStringLiteral("03"));
    };
    novaUnidade(true);
    EXPECT_EQ(org->text(), QStringLiteral("01"));
    EXPECT_EQ(cod->text(), QStringLiteral("02"));
    // Both fills have run by now, so the unified code is "01" followed by "02". It is rebuilt from
    // the two edits and never typed.
    EXPECT_EQ(j->textoDe(QStringLiteral("UNDUNIFICADO")), QStringLiteral("0102"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeOrgao"))->text(), QStringLiteral("GABINETE"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO = '01' AND UNDCODIGO = "
                                             "'02' AND UNDUNIFICADO = '0102' AND UNDTIPOADM = 1")));
    // The organ registry and the budget listings see it.
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNODADEORCAMENTARIA WHERE UNDUNIFICADO = '0102'")));

    // The same codes again, typed without Enter and saved with the focus in
    // the unit code: "Código já existente".
    handler([&] { j->btnincluirClick(); });
    org->setFocus();
    org->setText(QStringLiteral("1"));
    cod->setFocus();
    // Passing the focus to the unit code is enough to fill the organ code; Enter is not needed.
    EXPECT_EQ(org->text(), QStringLiteral("01"));
    cod->setText(QStringLiteral("2"));
    // The organ is already filled but the unit is not, so the unified code is "01" plus the raw
    // "2". The save below has to fill the unit and rebuild this to "0102" before its duplicate
    // check, or "012" would pass as a new code.
    EXPECT_EQ(j->textoDe(QStringLiteral("UNDUNIFICADO")), QStringLiteral("012"));
    j->defineTexto(QStringLiteral("UNDNOME"), QStringLiteral("OUTRA"));
    j->defineTexto(QStringLiteral("UNDABREV"), QStringLiteral("OU"));
    j->defineTexto(QStringLiteral("UNDTIPOUNIDADEADM"), QStringLiteral("03"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    // Enter in the unit code says so at once.
    cod->setFocus();
    // Enter does the fill, the rebuild and the duplicate check in one go, without a save. The
    // focus stays in the unit code so that it can be corrected there.
    tecla(cod, Qt::Key_Return);
    EXPECT_EQ(j->textoDe(QStringLiteral("UNDUNIFICADO")), QStringLiteral("0102"));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    EXPECT_EQ(focado(*j), cod);

    // Unit "3" without Enter: zero-filled on save.
    j->defineTexto(QStringLiteral("UNDCODIGO"), QStringLiteral("3"));
    a.prompt.answer(true);
    // The row refused above is still in insertion with organ "01", so changing the unit code alone
    // makes it savable, as "0103".
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = '0103' AND "
                                             "UNDCODIGO = '03'")));

    // An organ code naming no organ.
    handler([&] { j->btnincluirClick(); });
    // The code has both digits and is simply absent from ORGAO, so the refusal is about the
    // missing organ and not about the form of the code.
    j->defineTexto(QStringLiteral("UNDCODORGAO"), QStringLiteral("09"));
    j->defineTexto(QStringLiteral("UNDCODIGO"), QStringLiteral("01"));
    j->defineTexto(QStringLiteral("UNDNOME"), QStringLiteral("X"));
    j->defineTexto(QStringLiteral("UNDABREV"), QStringLiteral("X"));
    j->defineTexto(QStringLiteral("UNDTIPOUNIDADEADM"), QStringLiteral("03"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Código do Órgão"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The names are chosen so that "SAU" begins two of them, ends a third and is missing from the
// fourth. Units "01" exist in both organs, which separates a check by unit code from one by organ
// and unit.
TEST(CadastroUnidadesOrcamentarias, SearchesAndTheDeleteCheckOfOrganAndUnit)
{
    Ambiente a;
    orgao(a.db(), "01", QStringLiteral("GABINETE"));
    orgao(a.db(), "02", QStringLiteral("SAUDE"));
    unidade(a.db(), "01", "01", QStringLiteral("SAUDE BASICA"));
    unidade(a.db(), "01", "02", U("Saúde da Família"));
    unidade(a.db(), "02", "01", QStringLiteral("HOSPITAL DE SAU"));
    unidade(a.db(), "02", "03", QStringLiteral("ADMINISTRACAO"));
    projeto(a.db(), "02", "01", "2", "001");
    // The searches are run on the registry's logic alone, without opening a window; the deletions
    // further down need the form and its prompts.
    CadastroLogica l(a.db(), DescricaoUnidadesOrcamentarias());
    l.listagemInicial();
    // Method 6 turns the typed text into "SAU%", the beginning of the name. Lower case is raised
    // and the accent does not matter, since "Saúde da Família" matches too. "HOSPITAL DE SAU"
    // stays out because it only ends that way.
    l.escolheMetodo(6);
    ASSERT_TRUE(l.pesquisa(QStringLiteral("sau")));
    EXPECT_EQ(l.ValorPesquisa, QStringLiteral("SAU%"));
    EXPECT_EQ(a.codigos(l.dados(), QStringLiteral("UNDUNIFICADO")), (QStringList{"0101", "0102"}));
    // Method 7 looks at the other end of the name: 0101 and 0102, which begin with SAU, are left
    // out, and only 0201, whose name ends with it, remains.
    l.escolheMetodo(7);
    ASSERT_TRUE(l.pesquisa(QStringLiteral("SAU")));
    EXPECT_EQ(a.codigos(l.dados(), QStringLiteral("UNDUNIFICADO")), (QStringList{"0201"}));

    // Unit "01" of organ 01: only organ 02's project uses a unit "01".
    auto j = ativa(a, &CriaUnidadesOrcamentarias);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("UNDUNIFICADO"), QStringLiteral("0101")));
    a.prompt.answer(true);
    // A check on the unit code alone would meet organ 02's project and refuse this deletion. The
    // unit goes because organ and unit are compared together.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = '0101'")));
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("UNDUNIFICADO"), QStringLiteral("0201")));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = '0201'")));

    // As a picker it hands back the unified code as a number.
    DefineExecutorModal([&](TCadastroBase &s) {
        s.dados().setCurrentRow(s.dados().locate(QStringLiteral("UNDUNIFICADO"), QStringLiteral("0102")));
        tecla(s.JvDBGrid1, Qt::Key_Return);
    });
    // As a number "0102" loses its leading zero and becomes 102, so a caller that writes the code
    // into an edit has to pad it back to four digits.
    EXPECT_EQ(AbreSeletor(QStringLiteral("TUnidadesOrcamentarias"), *a.principal).Tag, 102);
}

// Functions follow stricter rules than organs: a short code is refused instead of filled, and no
// function can be deleted. All refused saves work on the same pending row, each with one thing
// wrong.
TEST(CadastroFuncoes, CodesKindsPickAndNoDelete)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO) VALUES ('10', 'SAUDE', 1)"));
    auto j = ativa(a, &CriaFuncoes);
    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(j->textoDe(QStringLiteral("FUNTIPO")), QStringLiteral("Comum"));
    j->defineTexto(QStringLiteral("FUNNOME"), QStringLiteral("ADMINISTRACAO"));
    // The cases stand for an empty code, a code of one digit and a code already stored. "4" is not
    // turned into "04" as an organ code would be, which is why it gets a message of its own.
    const struct {
        const char *codigo;
        const char *mensagem;
    } casos[] = {{"", "Preencha o campo Função"}, {"4", "Função Inválida"}, {"10", "Código já existente"}};
    for (const auto &c : casos) {
        // Only the code changes from one round to the next; the row stays in insertion after each
        // refusal, with the focus put back in the code edit.
        j->defineTexto(QStringLiteral("FUNCODIGO"), QString::fromLatin1(c.codigo));
        a.prompt.answer(true);
        EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); })) << c.codigo;
        EXPECT_EQ(a.prompt.texts().last(), U(c.mensagem)) << c.codigo;
        EXPECT_EQ(focado(*j), j->editDe(QStringLiteral("FUNCODIGO"))) << c.codigo;
    }
    // A kind other than the two items.
    auto *tipo = qobject_cast<QComboBox *>(j->editDe(QStringLiteral("FUNTIPO")));
    // The text is typed into the combo box and matches no item. Leaving the box brings up the
    // first message, and the later save refuses the same text with another one, so the kind is
    // checked in both places.
    tipo->setFocus();
    tipo->setEditText(QStringLiteral("Outro"));
    j->editDe(QStringLiteral("FUNUSO"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Escolha a opção correta "));
    // "04" is well formed and not stored yet, which leaves the kind as the only reason for the
    // next refusal.
    j->defineTexto(QStringLiteral("FUNCODIGO"), QStringLiteral("04"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Tipo da Função"));
    // Cancel does not ask.
    handler([&] { j->btncancelarClick(); });
    EXPECT_EQ(j->dados().state(), RowSet::State::Browse);
    // Nothing in this test refers to function 10 and no answer has been queued, yet the deletion
    // is refused: it does not ask and does not depend on the function being in use.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM FUNCOES WHERE FUNCODIGO = '10'")));

    // "Menor Igual" compares with "=".
    j->ComboBox1->setCurrentIndex(1);
    j->ComboBox2->setCurrentIndex(3);
    j->Edit1->setText(QStringLiteral("10"));
    handler([&] { j->pesquisa(); });
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("FUNCODIGO")), QStringList{"10"});
    EXPECT_TRUE(a.prompt.allAnswered());
}

// In a picker a successful save also counts as the choice: the window closes by itself and the
// caller receives the new code, without a key press in the grid.
TEST(CadastroFuncoes, AFunctionSavedInAPickerIsPickedAtOnce)
{
    Ambiente a;
    // Counts how often the function below runs. The expectations inside it would be skipped
    // silently if the picker never opened, and the check for 1 afterwards rules that out.
    int vistos = 0;
    DefineExecutorModal([&](TCadastroBase &s) {
        ++vistos;
        handler([&] { s.btnincluirClick(); });
        s.defineTexto(QStringLiteral("FUNCODIGO"), QStringLiteral("04"));
        s.defineTexto(QStringLiteral("FUNNOME"), QStringLiteral("ADMINISTRACAO"));
        a.prompt.answer(true);
        EXPECT_TRUE(platform::runHandler([&] { s.btnsalvarClick(); }));
        EXPECT_FALSE(s.isVisible());
    });
    // The code "04" comes back as the number 4; a caller showing it has to write two digits again.
    EXPECT_EQ(AbreSeletor(QStringLiteral("TFuncoes"), *a.principal).Tag, 4);
    EXPECT_EQ(vistos, 1);
    // The kind was never set in the picker, so the 1 in the table is the default of a new
    // function, the one the form shows as "Comum".
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT FUNTIPO FROM FUNCOES WHERE FUNCODIGO = '04'")).toInt(), 1);

    // Sub-functions: no question, three digits.
    DefineExecutorModal([&](TCadastroBase &s) {
        handler([&] { s.btnincluirClick(); });
        s.defineTexto(QStringLiteral("SUBCODIGO"), QStringLiteral("12"));
        s.defineTexto(QStringLiteral("SUBNOME"), QStringLiteral("ADMINISTRACAO GERAL"));
        // Two digits are refused and not filled to "012". The message is raised without an answer
        // being queued, as this registry saves without asking.
        EXPECT_FALSE(platform::runHandler([&] { s.btnsalvarClick(); }));
        EXPECT_EQ(a.prompt.texts().last(), U("Sub Função Inválida"));
        s.defineTexto(QStringLiteral("SUBCODIGO"), QStringLiteral("122"));
        EXPECT_TRUE(platform::runHandler([&] { s.btnsalvarClick(); }));
    });
    EXPECT_EQ(AbreSeletor(QStringLiteral("TSubFuncoes"), *a.principal).Tag, 122);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The table holds the kind as a number and the report prints it as text. The three rows cover both
// known kinds and one number that has no text.
TEST(CadastroFuncoes, TheReportPrintsTheKindOfEachRow)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO, FUNUSO) VALUES ('04', 'ADMINISTRACAO', 1, 'USO')"));
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO) VALUES ('99', :N, 2)"),
                {{QStringLiteral("N"), U("RESERVA DE CONTINGÊNCIA")}});
    // Kind 5 stands for neither known kind; it is there to show that the row is still printed,
    // with its kind left blank.
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO) VALUES ('10', 'SAUDE', 5)"));
    CadastroLogica l(a.db(), DescricaoFuncoes());
    l.listagemInicial();
    ColunaListagem tipo{QStringLiteral("FUNTIPO"), QStringLiteral("Tipo"), 35, true};
    // The column takes its text from the variable TIPO and not from the field. The variable is fed
    // below with the row's FUNTIPO passed through TextoTipoFuncao, so 1 is printed as "Comum".
    tipo.variavel = QStringLiteral("TIPO");
    // Each printed line is stored with runs of blanks reduced to one. The comparisons then depend
    // on the texts and their order but not on the column widths.
    QStringList linhas;
    for (const QString &l : ListagemCadastro(l.dados(), QStringLiteral("Relatorio de Funcoes"),
                                         {{QStringLiteral("FUNCODIGO"), QStringLiteral("Codigo"), 20, false}, tipo,
                                          {QStringLiteral("FUNNOME"), QStringLiteral("Categoria/Uso"), 135, true}},
                                         U("Prefeitura de São Teste"), QDate(2024, 3, 5),
                                         {{QStringLiteral("TIPO"), QStringLiteral("FUNTIPO"), TextoTipoFuncao}})
                            .prepare()
                            .lines())
        linhas << l.simplified();
    EXPECT_TRUE(linhas.contains(QStringLiteral("04 Comum ADMINISTRACAO"))) << linhas.join(u'|').toStdString();
    // The name was stored with an accent and is printed without it, so the expected text has to be
    // written in plain letters.
    EXPECT_TRUE(linhas.contains(QStringLiteral("99 Res. Contigencia RESERVA DE CONTINGENCIA")))
        << linhas.join(u'|').toStdString();
    // With no text for kind 5 the middle column is blank, and after the blanks are reduced only
    // the code and the name are left.
    EXPECT_TRUE(linhas.contains(QStringLiteral("10 SAUDE"))) << linhas.join(u'|').toStdString();
}

// Programme 0001 carries a sphere other than the default and is used by a project; 0007 is created
// by the test and is used by nothing. The pair shows the default, the kept value and both outcomes
// of a deletion.
TEST(CadastroProgramas, CodesSphereAndDependencies)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROTIPOOPRCAMENTO) VALUES ('0001', 'GESTAO', 2)"));
    // This project names programme 0001, which is what later blocks its deletion. The programme
    // already exists with sphere 2, and the check further down relies on the helper leaving that
    // value alone.
    projeto(a.db(), "01", "01", "2", "001");
    auto j = ativa(a, &CriaProgramasGoverno);
    handler([&] { j->btnincluirClick(); });
    auto *codigo = qobject_cast<QLineEdit *>(j->editDe(QStringLiteral("PROCODIGO")));
    EXPECT_EQ(focado(*j), codigo);
    // Saved while the empty code still has the focus.
    a.prompt.answer(true);
    // An empty code is refused as missing. It must not be filled up to "0000", which would look
    // like a real code.
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Código"));
    codigo->setText(QStringLiteral("7"));
    j->editDe(QStringLiteral("PRONOME"))->setFocus();
    EXPECT_EQ(codigo->text(), QStringLiteral("0007"));
    j->defineTexto(QStringLiteral("PRONOME"), QStringLiteral("SAUDE"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // No sphere was entered, so the 1 is what a new programme gets by default.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PROTIPOOPRCAMENTO FROM PROGRAMAS WHERE PROCODIGO = '0007'")).toInt(), 1);
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);

    // An edit keeps the stored sphere.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("PROCODIGO"), QStringLiteral("0001")));
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PRONOME"), QStringLiteral("GESTAO PUBLICA"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // Had the edit applied the default of a new programme, the stored 2 would have become 1 here.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PROTIPOOPRCAMENTO FROM PROGRAMAS WHERE PROCODIGO = '0001'")).toInt(), 2);

    // A programme in use stays; an unused one goes.
    a.prompt.answer(true);
    // No row is chosen before this click. The deletion relies on the programme just edited, 0001,
    // still being the current row once the save has returned to the listing.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM PROGRAMAS WHERE PROCODIGO = '0001'")));
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("PROCODIGO"), QStringLiteral("0007")));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.entries().back().text, QStringLiteral("Excluir Programa de Governo?"));
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM PROGRAMAS WHERE PROCODIGO = '0007'")));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Most of a new activity is derived: organ and unit from the unified code, function and
// sub-function from the programme, the sequence from the type, and the long number from all of
// them. The stored rows are chosen so that a wrong source gives a different value.
TEST(CadastroProjetos, ANewActivityTakesItsNumbersFromTheLookUps)
{
    Ambiente a;
    orgao(a.db(), "01", QStringLiteral("GABINETE"));
    unidade(a.db(), "01", "02", QStringLiteral("SECRETARIA DE SAUDE"));
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO) VALUES ('04', 'ADMINISTRACAO', 1)"));
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO) VALUES ('10', 'SAUDE', 1)"));
    a.db().exec(QStringLiteral("INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME, SUBTIPO) VALUES ('122', 'ADM GERAL', 1)"));
    a.db().exec(QStringLiteral("INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME, SUBTIPO) VALUES ('301', 'ATENCAO BASICA', 1)"));
    // The programme points to function 10 and sub-function 301, while the projects made by the
    // helper use 04 and 122. Seeing 10 and 301 in the form therefore proves that they came from
    // the programme.
    a.db().exec(QStringLiteral("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO) VALUES "
                               "('0001', 'GESTAO', '10', '301')"));
    // The gap between 001 and 014 tells the highest sequence from a count: the next one must be
    // 015, not 003. The type 1 row with 020 shows that other types are left out, as it would
    // otherwise lead to 021.
    for (const char *seq : {"001", "014"})
        projeto(a.db(), "01", "02", "2", seq);
    projeto(a.db(), "01", "02", "1", "020");
    auto j = ativa(a, &CriaProjetosAtividades);
    EXPECT_TRUE(j->dados().commandText().endsWith(QStringLiteral("ORDER BY PRJNUMIDENT")));

    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(focado(*j), j->editDe(QStringLiteral("PRJORGAOUNIDADE")));
    j->defineTexto(QStringLiteral("PRJORGAOUNIDADE"), QStringLiteral("0102"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeUnidade"))->text(), QStringLiteral("SECRETARIA DE SAUDE"));
    // The unified code is cut after its second digit: "0102" gives organ "01" and unit "02".
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJORGAO")), QStringLiteral("01"));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJUNIDADE")), QStringLiteral("02"));
    // The programme fills function and sub-function.
    j->defineTexto(QStringLiteral("PRJPROGRAMA"), QStringLiteral("0001"));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJFUNCAO")), QStringLiteral("10"));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJSUBFUNCAO")), QStringLiteral("301"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeFuncao"))->text(), QStringLiteral("SAUDE"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeSubFuncao"))->text(), QStringLiteral("ATENCAO BASICA"));
    // Type 2: the next sequence of that type over all units.
    j->defineTexto(QStringLiteral("PRJTIPO"), QStringLiteral("2 - Atividades"));
    // The sequence is worked out when the type is left, so this step is called after the type is
    // set and before the sequence is read. It reports false when no type is chosen.
    ASSERT_TRUE(SaiDoTipoProjeto(*j));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJCODIGO")), QStringLiteral("015"));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJSUBCODIGO")), QStringLiteral("0000"));
    j->defineTexto(QStringLiteral("PRJNOME"), QStringLiteral("MANUTENCAO DA SAUDE"));
    j->defineTexto(QStringLiteral("PRJABREV"), QStringLiteral("MS"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    platform::Query q = a.db().query(QStringLiteral("SELECT * FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = '2015'"));
    q.exec();
    ASSERT_TRUE(q.next());
    // The number joins function 10, sub-function 301, programme 0001, type with sequence 2015 and
    // sub-code 0000. The parts have 2, 3, 4, 4 and 4 digits, which makes the 17 checked below.
    EXPECT_EQ(q.text(QStringLiteral("PRJNUMERO")), QStringLiteral("10301000120150000"));
    EXPECT_EQ(q.text(QStringLiteral("PRJNUMERO")).size(), 17);
    // The budget kind follows the function and is not entered: function 10 gives 2 here, and the
    // change to function 04 further down gives 1.
    EXPECT_EQ(q.integer(QStringLiteral("PRJTIPOORCAMENTO")), 2);
    EXPECT_EQ(q.text(QStringLiteral("PRJORGAO")), QStringLiteral("01"));
    EXPECT_EQ(q.text(QStringLiteral("PRJUNIDADE")), QStringLiteral("02"));
    // The listing is read again: the saved row shows its joined names.
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
    const int linhaSalva = j->dados().locate(QStringLiteral("PRJNUMIDENT"), QStringLiteral("2015"));
    // A row that is not found has a negative index, so the test stops here before using it to read
    // a value.
    ASSERT_GE(linhaSalva, 0);
    EXPECT_EQ(j->dados().valueAt(linhaSalva, QStringLiteral("FUNNOME")).toString(), QStringLiteral("SAUDE"));

    // Changing the function of the row to 04 makes it fiscal, with a new number.
    j->dados().setCurrentRow(linhaSalva);
    handler([&] { j->btnalterarClick(); });
    // The sequence is part of PRJNUMIDENT, the key by which the row is found. It is locked during
    // an edit, so the row remains 2015 whatever else changes.
    EXPECT_FALSE(j->editDe(QStringLiteral("PRJCODIGO"))->isEnabled());
    j->defineTexto(QStringLiteral("PRJFUNCAO"), QStringLiteral("04"));
    j->defineTexto(QStringLiteral("PRJSUBFUNCAO"), QStringLiteral("122"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PRJTIPOORCAMENTO FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = '2015'")).toInt(), 1);
    // The new function and sub-function replace the first five digits, 10301 becoming 04122;
    // programme, type, sequence and sub-code stay as they were.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PRJNUMERO FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = '2015'")).toString(),
              QStringLiteral("04122000120150000"));

    // A P.A. number already stored; a function that names no row.
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("PRJORGAOUNIDADE"), QStringLiteral("0102"));
    j->defineTexto(QStringLiteral("PRJPROGRAMA"), QStringLiteral("0001"));
    j->defineTexto(QStringLiteral("PRJTIPO"), QStringLiteral("2 - Atividades"));
    ASSERT_TRUE(SaiDoTipoProjeto(*j));
    // Leaving the type has just proposed a free sequence. It is overwritten with 014, which
    // together with type 2 gives 2014, a number stored at the start of the test.
    j->defineTexto(QStringLiteral("PRJCODIGO"), QStringLiteral("014"));
    j->defineTexto(QStringLiteral("PRJNOME"), QStringLiteral("OUTRA"));
    j->defineTexto(QStringLiteral("PRJABREV"), QStringLiteral("OU"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    EXPECT_EQ(focado(*j), j->editDe(QStringLiteral("PRJCODIGO")));
    // A sequence of other than three characters gives no P.A. number.
    for (const char *sequencia : {"16", "6"}) {
        // A short sequence is refused and not filled: "16" would give the number "216" and "6"
        // would give "26", neither of the required four characters. The query after the loop
        // confirms that no such row was written.
        j->defineTexto(QStringLiteral("PRJCODIGO"), QString::fromLatin1(sequencia));
        a.prompt.answer(true);
        EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); })) << sequencia;
        EXPECT_EQ(a.prompt.texts().last(), U("O número da P.A. deve ter 4 caracteres: o tipo e a sequência de 3"));
        EXPECT_EQ(focado(*j), j->editDe(QStringLiteral("PRJCODIGO")));
    }
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT IN ('216', '26')")));
    j->defineTexto(QStringLiteral("PRJCODIGO"), QStringLiteral("016"));
    // The sequence is valid and free again, so the function is what gets refused. The programme
    // had filled in 10, and "77" replaces it with a code that has no row.
    j->defineTexto(QStringLiteral("PRJFUNCAO"), QStringLiteral("77"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Função"));
    // No type chosen.
    qobject_cast<QComboBox *>(j->editDe(QStringLiteral("PRJTIPO")))->setCurrentIndex(-1);
    // With no item selected there is no type to look up a sequence for, so the step reports false
    // and only shows its message; no answer needs to be queued.
    EXPECT_FALSE(SaiDoTipoProjeto(*j));
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o campo Corretamente"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Two projects that differ only in their sequence are stored, and a budget line points to one of
// them. The rest of the test follows what the code edits receive from a picker, with and without a
// choice.
TEST(CadastroProjetos, PickersDeletesAndTheFirstOfAType)
{
    Ambiente a;
    orgao(a.db(), "01", QStringLiteral("GABINETE"));
    unidade(a.db(), "01", "02", QStringLiteral("SECRETARIA"));
    a.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUNTIPO) VALUES ('04', 'ADMINISTRACAO', 1)"));
    a.db().exec(QStringLiteral("INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME, SUBTIPO) VALUES ('122', 'ADM GERAL', 1)"));
    projeto(a.db(), "01", "02", "2", "005", "04122000120050000");
    projeto(a.db(), "01", "02", "2", "006", "04122000120060000");
    // The budget line refers to the project by its long number, not by PRJNUMIDENT. That is why
    // both projects are created with one: the deletion check has to match the whole number to tell
    // 2005 from 2006.
    a.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMEROPROJETO) VALUES (1, '04122000120050000')"));
    auto j = ativa(a, &CriaProjetosAtividades);
    // The listing also shows names taken from other tables. A count of exactly two makes sure that
    // no project is lost or repeated by that.
    ASSERT_EQ(j->dados().recordCount(), 2);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("PRJNUMIDENT"), QStringLiteral("2005")));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = '2005'")));
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("PRJNUMIDENT"), QStringLiteral("2006")));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = '2006'")));

    // The first row of a type gets "001".
    handler([&] { j->btnincluirClick(); });
    // No project of type 0 is stored, so there is no highest sequence to add to and the numbering
    // starts at one.
    j->defineTexto(QStringLiteral("PRJTIPO"), U("0 - Operações Especiais"));
    ASSERT_TRUE(SaiDoTipoProjeto(*j));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJCODIGO")), QStringLiteral("001"));

    // Enter in the empty programme code opens its picker; no choice writes
    // "0000", which names no programme: name, function and sub-function emptied.
    j->defineTexto(QStringLiteral("PRJFUNCAO"), QStringLiteral("04"));
    // The function code was set to 04 just before, so that the empty function checked below is a
    // real change. Without it the edit would have been empty from the start.
    DefineExecutorModal([&](TCadastroBase &s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("TProgramasGoverno"));
        tecla(s.Edit1, Qt::Key_Escape);
    });
    QWidget *programa = j->editDe(QStringLiteral("PRJPROGRAMA"));
    // The edit needs the focus before it gets the key, as it would when someone types in it.
    programa->setFocus();
    tecla(programa, Qt::Key_Return);
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJPROGRAMA")), QStringLiteral("0000"));
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJFUNCAO")), QString());
    // The function picker writes two digits.
    DefineExecutorModal([&](TCadastroBase &s) {
        s.dados().setCurrentRow(s.dados().locate(QStringLiteral("FUNCODIGO"), QStringLiteral("04")));
        tecla(s.JvDBGrid1, Qt::Key_Return);
    });
    j->findChild<QPushButton *>(QStringLiteral("btnFuncao"))->click();
    // The picker hands back a number, 4 for this function, and the form writes it into the edit
    // with its leading zero.
    EXPECT_EQ(j->textoDe(QStringLiteral("PRJFUNCAO")), QStringLiteral("04"));
    // Cancelling a project asks for confirmation, unlike cancelling a function, so an answer has
    // to be ready.
    a.prompt.answer(true);
    handler([&] { j->btncancelarClick(); });

    // As a picker it hands back the P.A. number as text.
    DefineExecutorModal([&](TCadastroBase &s) {
        s.dados().setCurrentRow(s.dados().locate(QStringLiteral("PRJNUMIDENT"), QStringLiteral("2005")));
        tecla(s.JvDBGrid1, Qt::Key_Return);
    });
    j.reset();
    // This picker returns text where the others return a number. For a project of type 0 that
    // matters: "0001" as a number would be 1 and would no longer show the type.
    EXPECT_EQ(AbreSeletor(QStringLiteral("TProjetosAtividades"), *a.principal).CodigoEscolhido, QStringLiteral("2005"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(CadastroGestor, CpfCheck)
{
    // In 12345678909 the first weighted sum is 210, remainder 1 by 11, giving 0; the second is
    // 255, remainder 2, giving 9. Eleven equal ones would pass the same arithmetic and have to be
    // refused separately. Empty and blank texts pass, because no CPF was entered. A letter makes
    // the text invalid even among separators.
    const struct {
        const char *cpf;
        bool valido;
    } casos[] = {{"123.456.789-09", true}, {"12345678909", true}, {"", true},          {"   ", true},
                 {"11111111111", false},   {"12345678900", false}, {"1234567890a", false}, {"123.456.78a-09", false},
                 {"123456", false}};
    for (const auto &c : casos)
        EXPECT_EQ(ValidaCpfGestor(QString::fromLatin1(c.cpf)), c.valido) << c.cpf;
    // The inverse of storing only digits: eleven digits get their separators back for the form and
    // the grid.
    EXPECT_EQ(FormataCpf(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
}

// A manager is identified by CPF, managing unit and start date together. The test changes one of
// the three at a time and looks at saves of new rows and of edited ones.
TEST(CadastroGestor, SavesDigitsRefusesDuplicatesAndNamesTheUnit)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA MUNICIPAL')"));
    auto j = ativa(a, &CriaGestor);
    // Starts an insertion and fills every field but the CPF with the same values, so two calls
    // with the same CPF collide on purpose.
    const auto novo = [&](const QString &cpf) {
        handler([&] { j->btnincluirClick(); });
        j->defineTexto(QStringLiteral("GESCPF"), cpf);
        j->defineTexto(QStringLiteral("GESNOME"), QStringLiteral("ANA LIMA"));
        j->defineTexto(QStringLiteral("GESINICIO"), QStringLiteral("01/01/2021"));
        j->defineTexto(QStringLiteral("GESCARGO"), QStringLiteral("OUTROS CARGOS"));
        j->defineTexto(QStringLiteral("GESUNIDADEGESTORA"), QStringLiteral("1"));
    };
    novo(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(linha(*j, QStringLiteral("edtNomeUnidadeGestora"))->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    platform::Query q = a.db().query(QStringLiteral("SELECT * FROM GESTOR"));
    q.exec();
    ASSERT_TRUE(q.next());
    // The CPF was typed with separators and is stored without them. The duplicate check depends on
    // this, since the second entry is typed as plain digits.
    EXPECT_EQ(q.text(QStringLiteral("GESCPF")), QStringLiteral("12345678909"));
    EXPECT_EQ(q.value(QStringLiteral("GESINICIO")).toDate(), QDate(2021, 1, 1));
    // The form works with the caption of the post and the table with its code: "OUTROS CARGOS" is
    // stored as "90".
    EXPECT_EQ(q.text(QStringLiteral("GESCARGO")), QStringLiteral("90"));
    // The grid formats the stored digits for display, so its text differs from the value in the
    // table.
    EXPECT_EQ(j->JvDBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("123.456.789-09"));

    // The same CPF, unit and start again.
    novo(QStringLiteral("12345678909"));
    a.prompt.answer(true);
    // The first entry had separators and this one has none. Both come down to 12345678909 with
    // unit 1 and the same start, so they count as one manager.
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Gestor já existente"));
    EXPECT_EQ(focado(*j), j->editDe(QStringLiteral("GESCPF")));
    // Another start saves.
    j->defineTexto(QStringLiteral("GESINICIO"), QStringLiteral("01/01/2025"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // Editing a manager without changing the three saves; moving onto the
    // other's start is refused.
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("GESINICIO"), QDate(2025, 1, 1)));
    handler([&] { j->btnalterarClick(); });
    EXPECT_EQ(j->textoDe(QStringLiteral("GESCPF")), QStringLiteral("123.456.789-09"));
    j->defineTexto(QStringLiteral("GESNOME"), QStringLiteral("ANA LIMA SOUZA"));
    a.prompt.answer(true);
    // The row being edited must not count as its own duplicate. Its CPF, unit and start are
    // unchanged, so a check that included the row itself would refuse a mere change of name.
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    handler([&] { j->btnalterarClick(); });
    // This is the start of the first manager, which has the same CPF and unit. Moving onto it
    // makes two rows equal in all three fields, so the edit is refused.
    j->defineTexto(QStringLiteral("GESINICIO"), QStringLiteral("01/01/2021"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Gestor já existente"));
    a.prompt.answer(true);
    handler([&] { j->btncancelarClick(); });

    // Leaving a wrong CPF.
    handler([&] { j->btnincluirClick(); });
    QWidget *cpf = j->editDe(QStringLiteral("GESCPF"));
    cpf->setFocus();
    // The text is set while the edit already has the focus, so that the next line, which moves to
    // the name, is what sets off the check.
    j->defineTexto(QStringLiteral("GESCPF"), QStringLiteral("11111111111"));
    j->editDe(QStringLiteral("GESNOME"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), U("CPF Inválido"));
    QApplication::processEvents();
    EXPECT_EQ(focado(*j), cpf);
    // A unit code naming no unit.
    j->defineTexto(QStringLiteral("GESCPF"), QStringLiteral("98765432100"));
    j->defineTexto(QStringLiteral("GESNOME"), QStringLiteral("BRUNO"));
    j->defineTexto(QStringLiteral("GESINICIO"), QStringLiteral("02/01/2023"));
    j->defineTexto(QStringLiteral("GESCARGO"), QStringLiteral("PREFEITO"));
    // Only unit 1 is stored. The CPF set above has correct check digits and the other fields are
    // filled, which leaves the unknown unit as the only cause of the refusal.
    j->defineTexto(QStringLiteral("GESUNIDADEGESTORA"), QStringLiteral("5"));
    EXPECT_TRUE(linha(*j, QStringLiteral("edtNomeUnidadeGestora"))->text().isEmpty());
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o campo Unidade Gestora"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Covers managers of two stored units and one whose unit does not exist. The whole text is
// compared with the fixture, and the date is passed in so that it stays the same on every run.
TEST(CadastroGestor, ListingLinesFollowTheFrameOfTheMatrixPages)
{
    TempDatabase t;
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA MUNICIPAL')"));
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (12, :N)"), {{QStringLiteral("N"), U("FUNDO DE SAÚDE")}});
    t.db().exec(QStringLiteral("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCARGO) VALUES (12, '98765432100', 'BRUNO COSTA', '2023-01-02', NULL, '03')"));
    t.db().exec(QStringLiteral("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCARGO) VALUES (1, '12345678909', 'ANA LIMA', '2021-01-01', NULL, '00')"));
    // Unit 99 has no row in UNIDADEGESTORA. How the listing treats such a manager is settled by
    // the fixture, so a change in the way the two tables are joined would show up as a difference
    // there.
    t.db().exec(QStringLiteral("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO, GESFINAL, GESCARGO) VALUES (99, '52998224725', 'AAA SEM UNIDADE', '2021-01-01', NULL, '00')"));
    TempRoot root;
    const QString arquivo = root.path() + QStringLiteral("/gestores.txt");
    platform::saveMatrixText(ListagemGestores(t.db(), QDate(2024, 3, 5)), arquivo);
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("registries/listagem_gestores.txt"))));
}

// The governo is a property of the budget units, and a managing unit is reached through its links.
// Unit 1 has two links to governo 1 and would appear twice without care; unit 3 is linked only to
// governo 2.
TEST(CadastroUnidadeGestora, AGovernoFilterListsEachUnitOfThatGovernoOnce)
{
    Ambiente a;
    for (const char *sql : {"INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA')",
                            "INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (2, 'FUNDO DE SAUDE')",
                            "INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (3, 'CAMARA')",
                            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '01', '01')",
                            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '01', '02')",
                            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '02', '01')",
                            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (3, '03', '01')"})
        a.db().exec(QString::fromLatin1(sql));
    unidade(a.db(), "01", "01", QStringLiteral("GABINETE"), 1);
    unidade(a.db(), "01", "02", QStringLiteral("ADMINISTRACAO"), 1);
    unidade(a.db(), "02", "01", QStringLiteral("SAUDE"), 1);
    unidade(a.db(), "03", "01", QStringLiteral("CAMARA"), 2);

    QStringList listados;
    QString titulo;
    DefineExecutorModal([&](TCadastroBase &s) {
        titulo = s.windowTitle();
        // The listed codes are copied while the picker is open, because its rows can no longer be
        // read after the choice closes it.
        listados = a.codigos(s.dados(), QStringLiteral("UNICOD"));
        s.dados().setCurrentRow(s.dados().locate(QStringLiteral("UNICOD"), 2));
        tecla(s.JvDBGrid1, Qt::Key_Return);
    });
    // The last argument sets the filter on the picker before it is shown, so the rows seen by the
    // function above are already limited to governo 1.
    const Escolha e = AbreSeletor(QStringLiteral("TUnidadeGestora"), *a.principal,
                                  [](TCadastroBase &s) { s.setProperty("GovernoFiltro", 1); });
    EXPECT_EQ(titulo, QStringLiteral("Unidades Gestoras - Consultas"));
    // The codes come in the order of the names: FUNDO DE SAUDE before PREFEITURA. CAMARA would
    // come first and is missing because of the filter.
    EXPECT_EQ(listados, (QStringList{"2", "1"}));
    EXPECT_EQ(e.Tag, 2);

    // A search lists every managing unit; a sort keeps the filter's order by column.
    auto j = ativa(a, &CriaUnidadeGestora);
    // Opened without a governo the same registry shows unit 3 as well, again in name order.
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("UNICOD")), (QStringList{"3", "2", "1"}));

    // Alt+E refuses a managing unit that a link names.
    a.prompt.answer(true);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("UNICOD"), 3));
    // The question is answered with yes, and the refusal comes from the link row that names unit
    // 3.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    EXPECT_TRUE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEGESTORA WHERE UNICOD = 3")));
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (4, 'SEM VINCULO')"));
    // Unit 4 was written straight to the table behind the form's back. An empty search reads the
    // listing again, and only then can locate find the new row.
    handler([&] { j->Edit1->setText(QString()); j->pesquisa(); });
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("UNICOD"), 4));
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.entries().back().text, QStringLiteral("Excluir Unidade Gestora?"));
    EXPECT_FALSE(a.db().exists(QStringLiteral("SELECT 1 FROM UNIDADEGESTORA WHERE UNICOD = 4")));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// Opened from the menu, the window has no caller to hand a choice to. OK therefore turns to the
// data page, where the current unit can be read but not changed.
TEST(CadastroUnidadeGestora, TheMenuWindowsOkShowsTheCurrentUnitOnTheDataPageReadOnly)
{
    Ambiente a;
    a.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (7, 'FUNDO DE SAUDE')"));
    auto j = ativa(a, &CriaUnidadeGestora);
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
    auto *ok = j->findChild<QPushButton *>(QStringLiteral("btnOk"));
    // Stops the test when the button is missing, since the click below would go through a null
    // pointer.
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro);
    const struct {
        const char *coluna;
        const char *texto;
    } campos[] = {{"UNICOD", "7"}, {"UNINOME", "FUNDO DE SAUDE"}};
    // The edits are named after their columns with "edt" in front, so UNICOD is looked up as
    // edtUNICOD. Text and read-only state are checked on each of them.
    for (const auto &c : campos) {
        auto *e = j->findChild<QLineEdit *>(QStringLiteral("edt") + QString::fromLatin1(c.coluna));
        ASSERT_NE(e, nullptr) << c.coluna;
        EXPECT_EQ(e->text(), QString::fromLatin1(c.texto));
        EXPECT_TRUE(e->isReadOnly());
    }
}

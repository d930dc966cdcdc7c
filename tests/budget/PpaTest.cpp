// The multi-year plan: regions, actions with their goals and the two fills.
#include "budget/FRelOrcamento.h"
#include "budget/PreenchimentoPPA.h"
#include "budget/Ucoes.h"
#include "budget/Uregiao.h"
#include "registries/EditorDetalhe.h"
#include "../registries/AmbienteCadastros.h"

#include "platform/Database.h"

#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using namespace budget;

// Drives the region and action windows of the multi-year plan, and the two routines that fill
// initiatives and secretariats from the SIM tables. Each test builds its own environment and
// inserts its rows, then acts through handler calls, key events, signals or clicks, and checks the
// window's state, the recorded prompts and the stored rows. Answers to prompts are queued before
// the step that asks, because the prompt comes up inside that step. Most tests on actions share a
// fixture that holds the window and its goals editor; the tests of the fills share one set of SIM
// rows, from which their expected keys and counts follow.
QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// The module is registered in the constructor, ahead of any window a test opens; the picker test
// relies on it when it opens a window by its class name.
struct AmbientePpa : Ambiente {
    AmbientePpa() { RegistraModuloOrcamento(); }
    void regiao(int cod, const char *nome)
    {
        // Names go through U because they carry accents. L takes each byte as one character, so an
        // accented letter stored as two bytes would come out as two characters.
        db().exec(L("INSERT INTO REGIOES (REGCOD, REGNOME) VALUES (:C, :N)"), {{L("C"), cod}, {L("N"), U(nome)}});
    }
    void acao(int id, int cod, const char *nome)
    {
        db().exec(L("INSERT INTO ACOES (ACAOID, ACAOCOD, ACAONOME) VALUES (:I, :C, :N)"),
                  {{L("I"), id}, {L("C"), cod}, {L("N"), U(nome)}});
    }
    void meta(int id, int acao, int regiao)
    {
        // Only the first year is given. The test that uses these rows counts them or finds them by
        // METAID, so the other years and the values can stay unset.
        db().exec(L("INSERT INTO METAS (METAID, ACAOID, REGCOD, METANO1) VALUES (:I, :A, :R, '2014')"),
                  {{L("I"), id}, {L("A"), acao}, {L("R"), regiao}});
    }
};

// Reads without text translation, so line endings count in a comparison. A file that cannot be
// opened gives the same empty array as an empty file.
QByteArray conteudo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Regioes, AFirstSaveTakesTheProceduresCodeAndNeedsAName)
{
    AmbientePpa a;
    // The refused save below already draws 41, so the accepted one stores the region under 42 and
    // the typed 7 is dropped.
    a.db().exec(L("SET GENERATOR GEN_REGIOES_ID TO 40"));
    auto j = a.abre(&CriaRegioes);
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(L("REGCOD"), L("7"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo NOME DA REGIÃO"));
    EXPECT_TRUE(j->dados().editing());

    // Enter in the name saves.
    j->editDe(L("REGNOME"))->setFocus();
    digita(j->editDe(L("REGNOME")), U("Sertão Central"));
    a.prompt.answer(true);
    tecla(j->editDe(L("REGNOME")), Qt::Key_Return);
    EXPECT_FALSE(j->dados().editing());
    EXPECT_TRUE(a.prompt.allAnswered());
    EXPECT_EQ(a.db().scalar(L("SELECT REGNOME FROM REGIOES WHERE REGCOD = 42")).toString(), U("Sertão Central"));
    EXPECT_FALSE(a.db().exists(L("SELECT 1 FROM REGIOES WHERE REGCOD = 7")));
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);

    // Deleting asks its question and is not refused.
    a.prompt.answer(true);
    // The prompt's answer has to be in the queue already, since btnexcluirClick asks and deletes
    // before it returns.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.entries().back().text, U("Excluir Fonte de Recurso?"));
    EXPECT_FALSE(a.db().exists(L("SELECT 1 FROM REGIOES")));
}

TEST(Regioes, ThePickerHandsTheCodeBackAndTheMenuWindowShowsTheRegion)
{
    AmbientePpa a;
    a.regiao(3, "Litoral Leste");
    a.regiao(5, "Sertão Central");
    auto j = a.abre(&CriaRegioes);
    // The row is found by its code and not by position, so the test does not depend on the order
    // in which the window lists the regions.
    j->dados().setCurrentRow(j->dados().locate(L("REGCOD"), 5));
    // In a window opened directly, gradeEnter turns to the data page of the current row; the same
    // call inside the picker below hands the row's code back instead.
    handler([&] { j->gradeEnter(); });
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaCadastro);
    EXPECT_EQ(j->textoDe(L("REGNOME")), U("Sertão Central"));
    j.reset();

    // The executor takes the place of the modal loop and does what the user would do in the
    // picker. It must be set before AbreSeletor, which runs it and returns the chosen code in Tag.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        seletor.dados().setCurrentRow(seletor.dados().locate(L("REGCOD"), 5));
        handler([&] { seletor.gradeEnter(); });
    });
    const Escolha e = AbreSeletor(L("TFrmRegioes"), *a.principal);
    EXPECT_EQ(e.Tag, 5);
}

TEST(Regioes, TheListingFoldsTheAccentsOfTheEntityAndTheRegions)
{
    AmbientePpa a;
    a.regiao(2, "Sertão Central");
    a.regiao(1, "Litoral Leste");
    auto j = a.abre(&CriaRegioes);
    // Entity and date are passed in, so the exported text does not change with the day the test
    // runs.
    const platform::report::Report r = ListagemRegioes(j->dados(), U("Prefeitura de São Teste"), QDate(2026, 12, 17));
    const QString csv = a.root.path() + L("/regioes.csv");
    // The report is const and prepare() is called on a copy of it.
    platform::report::Report copia = r;
    copia.prepare().exportCsv(csv);
    // Compared byte for byte with the stored listing: a change in the folding of accents, the
    // order of rows or the separators shows up here.
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/listagem_regioes.csv"))));
}

// The window is owned by j, while metas is a plain pointer obtained from it and has to be fetched
// again whenever j is replaced. Being members of the derived type, both go before the base, so the
// window is closed while the database still exists.
struct AmbienteAcoes : AmbientePpa {
    std::unique_ptr<TCadastroBase> j;
    EditorDetalhe *metas = nullptr;
    AmbienteAcoes()
    {
        j = ativa(*this, &CriaAcoes);
        metas = MetasDaAcao(*j);
    }
    // A new action saved with its code and name.
    void novaAcao(const char *codigo, const char *nome)
    {
        handler([&] { j->btnincluirClick(); });
        j->defineTexto(L("ACAOCOD"), L(codigo));
        j->defineTexto(L("ACAONOME"), U(nome));
        prompt.answer(true);
        handler([&] { j->btnsalvarClick(); });
    }
};

TEST(Acoes, ANewActionTakesItsKeyFromTheProcedureAndNeedsCodeAndName)
{
    AmbienteAcoes a;
    a.db().exec(L("SET GENERATOR GEN_ACOES_ID TO 50"));
    handler([&] { a.j->btnincluirClick(); });
    // The goals stay closed while the new action has no stored row; they open only once the save
    // further down succeeds.
    EXPECT_FALSE(a.metas->isEnabled());
    a.prompt.answer(true);
    handler([&] { a.j->btnsalvarClick(); });
    // Code and name are both empty, yet a single answer is enough: the code is checked first, the
    // save stops there, and the focus goes to the field at fault.
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Código da Ação"));
    EXPECT_TRUE(a.j->editDe(L("ACAOCOD"))->hasFocus());
    a.j->defineTexto(L("ACAOCOD"), L("2001"));
    a.prompt.answer(true);
    handler([&] { a.j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Nome da Ação"));
    EXPECT_TRUE(a.j->editDe(L("ACAONOME"))->hasFocus());

    // Leaving the data page while editing is refused.
    tecla(a.j->editDe(L("ACAONOME")), Qt::Key_Tab, Qt::ControlModifier);
    // No answer is queued for this refusal; its text is just read back from the recorded prompts.
    EXPECT_EQ(a.prompt.texts().last(), U("Para acessar a guia Consultar o usuário deverá concluir a operação atual!"));
    EXPECT_EQ(a.j->PageControl1->currentWidget(), a.j->PaginaCadastro);

    a.j->defineTexto(L("ACAONOME"), U("Construção de Escolas"));
    a.prompt.answer(true);
    handler([&] { a.j->btnsalvarClick(); });
    EXPECT_FALSE(a.j->dados().editing());
    // Each save draws its key before the checks: the two refused saves drew 51 and 52.
    EXPECT_EQ(a.db().scalar(L("SELECT ACAOID FROM ACOES WHERE ACAOCOD = 2001")).toInt(), 53);
    // The goals are enabled and their "Incluir" has the focus.
    EXPECT_TRUE(a.metas->isEnabled());
    EXPECT_TRUE(a.metas->btnIncluir->isEnabled());
    EXPECT_TRUE(a.metas->btnIncluir->hasFocus());
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(Acoes, EscWhileEditingAsksTwice)
{
    AmbienteAcoes a;
    handler([&] { a.j->btnincluirClick(); });
    // One key press uses up both answers. The whole list of texts is compared below, so a missing
    // or a third question fails the test.
    a.prompt.answer(true);
    a.prompt.answer(true);
    tecla(a.j->editDe(L("ACAONOME")), Qt::Key_Escape);
    EXPECT_EQ(a.prompt.texts(), (QStringList{U("Deseja cancelar operação?"), U("Deseja cancelar operação?")}));
    EXPECT_FALSE(a.j->dados().editing());
}

TEST(Acoes, TheLookUpsWriteTheirFormatsAndNames)
{
    AmbienteAcoes a;
    a.db().exec(L("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('7777', 'Programa Sete')"));
    handler([&] { a.j->btnincluirClick(); });
    // This picker selects no row and only sets Tag, the value the caller reads back. The 4 arrives
    // in the action's field padded to four digits, "0004".
    DefineExecutorModal([](TCadastroBase &seletor) { seletor.Tag = 4; });
    a.j->findChild<QPushButton *>(L("btnPrograma"))->click();
    EXPECT_EQ(a.j->textoDe(L("ACAOCODPROGRAMA")), L("0004"));
    DefineExecutorModal([](TCadastroBase &seletor) { seletor.Tag = 8; });
    a.j->findChild<QPushButton *>(L("btnFuncao"))->click();
    // The function's code is padded to two digits, so 8 becomes "08".
    EXPECT_EQ(a.j->textoDe(L("ACAOCODFUNCAO")), L("08"));

    auto *nome = a.j->findChild<QLineEdit *>(L("edtNomePrograma"));
    ASSERT_NE(nome, nullptr);
    a.j->defineTexto(L("ACAOCODPROGRAMA"), L("7777"));
    EXPECT_EQ(nome->text(), L("Programa Sete"));
    a.j->defineTexto(L("ACAOCODPROGRAMA"), QString());
    // Emptying the code leaves the last name standing, whereas a code with no programme, 9998
    // below, clears it.
    EXPECT_EQ(nome->text(), L("Programa Sete"));
    a.j->defineTexto(L("ACAOCODPROGRAMA"), L("9998"));
    EXPECT_EQ(nome->text(), QString());
}

TEST(Acoes, TheGridSortsOnATitlesDoubleClickOnly)
{
    AmbientePpa a;
    a.acao(1, 10, "Zeladoria");
    a.acao(2, 20, "Asfalto");
    auto j = ativa(a, &CriaAcoes);
    EXPECT_EQ(j->dados().valueAt(0, L("ACAONOME")).toString(), L("Zeladoria"));
    QHeaderView *titulos = j->JvDBGrid1->horizontalHeader();
    // The header's signals are emitted directly, with no mouse position involved. Section 1 is the
    // name's column: the single click keeps Zeladoria first and the double click brings Asfalto
    // up.
    emit titulos->sectionClicked(1);
    EXPECT_EQ(j->dados().valueAt(0, L("ACAONOME")).toString(), L("Zeladoria"));
    emit titulos->sectionDoubleClicked(1);
    EXPECT_EQ(j->dados().valueAt(0, L("ACAONOME")).toString(), L("Asfalto"));
}

TEST(Acoes, GoalsFollowTheCurrentAction)
{
    AmbienteAcoes a;
    a.acao(1, 10, "Primeira");
    a.acao(2, 20, "Segunda");
    a.regiao(3, "Litoral");
    a.meta(11, 1, 3);
    a.meta(12, 1, 3);
    a.meta(21, 2, 3);
    // The goal added below therefore gets METAID 71, the key its check looks for.
    a.db().exec(L("SET GENERATOR GEN_METAS_ID TO 70"));
    // The fixture opened its window before these rows existed, so a new one is opened to load
    // them. The assignment destroys the old window, and metas must then be taken from the new one.
    a.j = ativa(a, &CriaAcoes);
    a.metas = MetasDaAcao(*a.j);
    platform::RowSet &acoes = a.j->dados();
    // Each move of the action's current row changes the goals shown: action 1 has goals 11 and 12,
    // action 2 only 21.
    acoes.setCurrentRow(acoes.locate(L("ACAOID"), 1));
    EXPECT_EQ(a.metas->dados().recordCount(), 2);
    acoes.setCurrentRow(acoes.locate(L("ACAOID"), 2));
    EXPECT_EQ(a.metas->dados().recordCount(), 1);

    // A new goal proposes 2014 to 2017; Enter in the fourth value saves it.
    handler([&] { a.metas->incluir(); });
    EXPECT_FALSE(a.metas->GrupoEntrada->isHidden());
    // While a goal is being typed no new action can be started; the button comes back once the
    // goal is saved.
    EXPECT_FALSE(a.j->btnincluir->isEnabled());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(a.j->findChild<QLineEdit *>(QStringLiteral("edtMETANO%1").arg(n))->text(),
                  QString::number(2013 + n));
    a.j->findChild<QLineEdit *>(L("edtREGCOD"))->setText(L("3"));
    EXPECT_EQ(a.j->findChild<QLineEdit *>(L("edtNomeRegiao"))->text(), L("Litoral"));
    a.j->findChild<QLineEdit *>(L("edtMETAQTD1"))->setText(L("5"));
    // Typed with a dot for thousands and a comma for decimals, and expected in the database as
    // 1500.50.
    a.j->findChild<QLineEdit *>(L("edtMETANO1VALOR"))->setText(L("1.500,50"));
    a.prompt.answer(true);
    tecla(a.j->findChild<QLineEdit *>(L("edtMETANO4VALOR")), Qt::Key_Return);
    EXPECT_TRUE(a.prompt.allAnswered());
    EXPECT_FALSE(a.metas->dados().editing());
    EXPECT_TRUE(a.metas->GrupoEntrada->isHidden());
    EXPECT_TRUE(a.j->btnincluir->isEnabled());
    // The WHERE clause checks as well: the drawn key, the owning action 2, the proposed fourth
    // year and the typed quantity must all match, or no value comes back.
    EXPECT_EQ(Currency::fromVariant(a.db().scalar(L("SELECT METANO1VALOR FROM METAS WHERE METAID = 71 AND ACAOID = 2 "
                                                    "AND METANO4 = '2017' AND METAQTD1 = 5"))),
              Currency::fromString(L("1500.50")));

    // A deleted goal stays deleted after moving away and back.
    acoes.setCurrentRow(acoes.locate(L("ACAOID"), 1));
    a.metas->dados().setCurrentRow(a.metas->dados().locate(L("METAID"), 12));
    a.prompt.answer(true);
    handler([&] { a.metas->excluir(); });
    // Going to action 2 and back makes the goals be listed again, so a row removed from the screen
    // but not from the table would return. Only goal 11 is left.
    acoes.setCurrentRow(acoes.locate(L("ACAOID"), 2));
    acoes.setCurrentRow(acoes.locate(L("ACAOID"), 1));
    EXPECT_EQ(a.metas->dados().recordCount(), 1);
    EXPECT_FALSE(a.db().exists(L("SELECT 1 FROM METAS WHERE METAID = 12")));

    // Deleting an action keeps its goals.
    a.prompt.answer(true);
    handler([&] { a.j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.entries().back().text, U("Excluir Dotação e Todas as Fontes?"));
    EXPECT_FALSE(a.db().exists(L("SELECT 1 FROM ACOES WHERE ACAOID = 1")));
    EXPECT_TRUE(a.db().exists(L("SELECT 1 FROM METAS WHERE METAID = 11")));
}

// Three SIM actions (2001 and 1002 have actions, the third's code none) with
// 2, 0 and 1 expense lines, a row whose joined code is no number, and an
// initiative of another action already.
void historicoSim(AmbientePpa &a)
{
    a.acao(7, 2001, "Construção");
    a.acao(8, 1002, "Manutenção");
    a.acao(9, 5005, "Outra");
    const struct {
        const char *codigo, *numero, *orgao, *unidade;
    } pas[] = {{"2", "001", "02", "01"}, {"1", "002", "03", "01"}, {"3", "999", "02", "01"}, {"A", "001", "02", "01"}};
    // PA_CODIGO_PA and PA_NUMERO_PA joined give the action's code: "2" and "001" make 2001, action
    // 7; "1" and "002" make 1002, action 8; 3999 has no action, and "A001" is no number.
    for (const auto &p : pas)
        a.db().exec(L("INSERT INTO SIM_PA203 (PA_CODIGO_PA, PA_NUMERO_PA, PA_CODIGO_ORGAO, PA_CODIGO_UNIDADE) "
                      "VALUES (:C, :N, :O, :U)"),
                    {{L("C"), L(p.codigo)}, {L("N"), L(p.numero)}, {L("O"), L(p.orgao)}, {L("U"), L(p.unidade)}});
    const struct {
        const char *codigo, *numero, *elemento, *valor;
    } eps[] = {{"2", "001", "33903000", "1200.5000"}, {"2", "001", "44905200", "800.0000"},
               {"3", "999", "33903900", "50.0000"}, {"A", "001", "33903900", "9.0000"}};
    for (const auto &e : eps)
        a.db().exec(L("INSERT INTO SIM_EP2004 (EP_CODIGO_PA, EP_NUMERO_PA, EP_ELEMENTO, EP_VALOR) "
                      "VALUES (:C, :N, :E, CAST(:V AS NUMERIC(18,4)))"),
                    {{L("C"), L(e.codigo)}, {L("N"), L(e.numero)}, {L("E"), L(e.elemento)}, {L("V"), L(e.valor)}});
    // The highest INIID so far, so the fill goes on with 41 and 42. Its action 9 has code 5005,
    // which no SIM row names.
    a.db().exec(L("INSERT INTO INICIATIVAS (ACAOID, INIID, INIELEMENTO, INIVALOR) VALUES (9, 40, '31901100', 1)"));
    a.db().exec(L("INSERT INTO SIM_OR103 (OR_CODIGO_ORGAO) VALUES ('02')"));
    // Only organ 02, unit 01 gets a name. Organ 03, which the row for action 8 names, has none,
    // and the secretariats test depends on that.
    a.db().exec(L("INSERT INTO SIM_UO104 (UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME) VALUES ('02', '01', :N)"),
                {{L("N"), U("Secretaria de Educação")}});
}

TEST(PreenchimentoPPA, InitiativesGoToTheActionsTheSimRowsName)
{
    AmbientePpa a;
    historicoSim(a);
    // Of the four expense lines, the two of 2001 are added; those of 3999 and A001 find no action.
    EXPECT_EQ(PreencheIniciativas(a.db()), 2);
    platform::Query q = a.db().query(L("SELECT ACAOID, INIID, INIELEMENTO, INIVALOR FROM INICIATIVAS "
                                       "WHERE INIID > 40 ORDER BY INIID"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(L("ACAOID")), 7);
    EXPECT_EQ(q.integer(L("INIID")), 41);
    EXPECT_EQ(q.text(L("INIELEMENTO")), L("33903000"));
    EXPECT_EQ(q.money(L("INIVALOR")), Currency::fromString(L("1200.50")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(L("INIID")), 42);
    EXPECT_EQ(q.text(L("INIELEMENTO")), L("44905200"));
    EXPECT_FALSE(q.next());
    // A second run adds nothing.
    EXPECT_EQ(PreencheIniciativas(a.db()), 0);
    EXPECT_EQ(a.db().scalar(L("SELECT COUNT(*) FROM INICIATIVAS")).toInt(), 3);

    // And from the window's button.
    a.db().exec(L("DELETE FROM INICIATIVAS WHERE ACAOID = 7"));
    auto j = a.abre(&CriaAcoes);
    BotaoIniciativas(*j)->click();
    EXPECT_EQ(a.db().scalar(L("SELECT COUNT(*) FROM INICIATIVAS WHERE ACAOID = 7")).toInt(), 2);
    EXPECT_TRUE(a.prompt.entries().empty());
}

TEST(PreenchimentoPPA, SecretariatsComeFromTheSimUnits)
{
    AmbientePpa a;
    historicoSim(a);
    // Every action starts with an old value, which tells apart the ones the fill overwrites,
    // empties or leaves alone.
    a.db().exec(L("UPDATE ACOES SET ACASECRETARIA = 'Antiga', ACACODSEC = '9999'"));
    EXPECT_EQ(PreencheSecretarias(a.db()), 2);
    const auto linha = [&](int id) {
        platform::Query q = a.db().query(L("SELECT ACASECRETARIA, ACACODSEC FROM ACOES WHERE ACAOID = :I"));
        q.bind(L("I"), id).exec();
        q.next();
        // Null and empty text both read as an empty string, so the third entry records which of
        // the two the column holds.
        return QStringList{q.value(L("ACASECRETARIA")).toString(), q.value(L("ACACODSEC")).toString(),
                           q.isNull(L("ACACODSEC")) ? L("null") : L("set")};
    };
    EXPECT_EQ(linha(7), (QStringList{U("Secretaria de Educação"), L("0201"), L("set")}));
    // Action 8 has a SIM row but no named unit: its old values are replaced by empty ones, the
    // code being empty and not null, and it still counts among the 2.
    EXPECT_EQ(linha(8), (QStringList{QString(), QString(), L("set")}));
    // No SIM row leads to action 9, so it keeps what it had.
    EXPECT_EQ(linha(9), (QStringList{L("Antiga"), L("9999"), L("set")}));
}

}

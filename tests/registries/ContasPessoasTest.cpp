// The expense nature, bank account and person registries.
#include "platform/Database.h"
#include "platform/MatrixPrint.h"
#include "platform/Report.h"
#include "AmbienteCadastros.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Exercises the expense nature, bank account and person forms, together with the listings and
// agency totals drawn from the same tables. Form tests open a form on an Ambiente and work it
// through typing, focus changes and button handlers; tests of a listing or total need no form and
// read a TempDatabase directly. Small helpers insert the rows, and they run before the form or
// listing that reads them. The accounts and natures lean on lookup rows by number or by the digits
// of their code, so those lookups are inserted first. rotulo uses the label it finds without a
// check, so the name given must belong to an existing label.
QString rotulo(TCadastroBase &j, const char *nome)
{
    return j.findChild<QLabel *>(QString::fromLatin1(nome))->text();
}

// One row for each level that has a name. The code 33903000 resolves through them as category 3,
// group 3, modality 90 and element 30; the last two digits have no table here.
void niveis(platform::Database &db)
{
    db.exec(QStringLiteral("INSERT INTO CATEGECODESPESA VALUES ('3', 'DESPESAS CORRENTES')"));
    db.exec(QStringLiteral("INSERT INTO GRUPONATDESPESA VALUES ('3', 'OUTRAS DESPESAS CORRENTES')"));
    db.exec(QStringLiteral("INSERT INTO MODAPLICACAODESPESA VALUES ('90', 'APLICACOES DIRETAS')"));
    db.exec(QStringLiteral("INSERT INTO ELEMENTODESPESA VALUES ('30', 'MATERIAL DE CONSUMO', 'ESPECIFICACAO DO MATERIAL')"));
}

// Writes to the expense table with a fixed abbreviation. The name is read as UTF-8 because a
// caller passes an accented literal, while the code is plain digits.
void natureza(platform::Database &db, const char *codigo, const char *nome, int tipo, int nivel)
{
    db.exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO) "
                           "VALUES (:C, :N, :T, :V, 'ABR')"),
            {{QStringLiteral("C"), QString::fromLatin1(codigo)},
             {QStringLiteral("N"), QString::fromUtf8(nome)},
             {QStringLiteral("T"), tipo},
             {QStringLiteral("V"), nivel}});
}

}

// The digits go in one at a time, because a level's name has to appear at the digit that completes
// it, with no message while a level is still half typed.
TEST(CadastroNaturezaDespesa, TypingACodeShowsEachLevelAndTakesTheElementsName)
{
    Ambiente a;
    niveis(a.db());
    auto j = ativa(a, &CriaNaturezaDespesa);
    handler([&] { j->btnincluirClick(); });
    QWidget *codigo = j->editDe(QStringLiteral("NATCOD"));
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    // One step per key. Modality and element take two digits, so after 339 the modality label is
    // still empty and after 3390 it has its name.
    const struct {
        const char *digito, *rotulo, *texto;
    } passos[] = {{"3", "lblCategoria", "DESPESAS CORRENTES"},
                  {"3", "lblGrupo", "OUTRAS DESPESAS CORRENTES"},
                  {"9", "lblModalidade", ""},
                  {"0", "lblModalidade", "APLICACOES DIRETAS"},
                  {"3", "lblElemento", ""},
                  {"0", "lblElemento", "MATERIAL DE CONSUMO"}};
    // The same edit is typed into throughout, so the code grows from 3 to 339030.
    for (const auto &p : passos) {
        digita(codigo, QString::fromLatin1(p.digito));
        EXPECT_EQ(rotulo(*j, p.rotulo), QString::fromLatin1(p.texto)) << p.rotulo;
    }
    // Six of the eight digits are enough to identify the element, whose name and specification
    // then fill the fields.
    EXPECT_EQ(j->textoDe(QStringLiteral("NATNOME")), QStringLiteral("MATERIAL DE CONSUMO"));
    EXPECT_EQ(j->textoDe(QStringLiteral("ESPECIFICACAOELEMENTO")), QStringLiteral("ESPECIFICACAO DO MATERIAL"));
    // An unfinished level counts as not yet known, not as invalid.
    EXPECT_TRUE(a.prompt.texts().isEmpty());
    // Nothing chose the kind: a new row starts with this one.
    EXPECT_EQ(j->textoDe(QStringLiteral("NATTIPO")), QStringLiteral("Comum"));

    // An unknown group digit is reported and the typing goes on.
    handler([&] { j->dados().cancel(); });
    handler([&] { j->btnincluirClick(); });
    // Category 3 exists but group 8 does not, so the second digit brings the message.
    digita(codigo, QStringLiteral("38"));
    // The whole list is compared, so the message must have appeared once and with nothing before
    // it.
    EXPECT_EQ(a.prompt.texts(), QStringList{U("Grupo de Natureza da Despesa Inválida")});
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    digita(codigo, QStringLiteral("90"));
    // The modality is looked up by its own two digits, so it is found even though the group before
    // it is unknown.
    EXPECT_EQ(rotulo(*j, "lblModalidade"), QStringLiteral("APLICACOES DIRETAS"));
    EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QStringLiteral("3890"));
}

// The longest national modality name leaves the window as wide as it was,
// inside a 1366 x 768 screen.
TEST(CadastroNaturezaDespesa, TheLongestModalityNameKeepsTheWindowOnTheScreen)
{
    Ambiente a;
    niveis(a.db());
    const QString nome = U("Transferências Fundo a Fundo aos Estados e ao Distrito Federal à conta de recursos de que "
                           "tratam os §§ 1º e 2º do art. 24 da Lei Complementar nº 141, de 2012");
    // The long accented name is bound as a parameter instead of being written into the statement.
    a.db().exec(QStringLiteral("INSERT INTO MODAPLICACAODESPESA VALUES ('35', :N)"), {{QStringLiteral("N"), nome}});
    auto j = ativa(a, &CriaNaturezaDespesa);
    // The width is measured before the long name is shown, as the value to compare with
    // afterwards.
    const int largura = j->width();
    handler([&] { j->btnincluirClick(); });
    QWidget *codigo = j->editDe(QStringLiteral("NATCOD"));
    digita(codigo, QStringLiteral("3335"));
    // Lets the layout react to the new label text; measured earlier, the window could not have
    // grown yet.
    QApplication::processEvents();
    // The label has to keep the full text, so shortening the name is no way to hold the width.
    EXPECT_EQ(rotulo(*j, "lblModalidade"), nome);
    EXPECT_EQ(j->width(), largura);
    // The frame is measured here and not just the client area, because the borders need room on
    // the screen too.
    EXPECT_LE(j->frameGeometry().width(), 1366);
    handler([&] { j->dados().cancel(); });
}

// A single new row goes through the refusals in turn: short code, empty abbreviation, duplicate
// code. It stays open after every one of them, so each step changes just the field it is about
// before the next save.
TEST(CadastroNaturezaDespesa, DottedCodeShortCodeSaveChecksAndNoDelete)
{
    Ambiente a;
    niveis(a.db());
    natureza(a.db(), "33903000", "MATERIAL DE CONSUMO", 1, 5);
    auto j = ativa(a, &CriaNaturezaDespesa);
    const int linha = j->dados().locate(QStringLiteral("NATCOD"), QStringLiteral("33903000"));
    ASSERT_GE(linha, 0);
    // The eight digits are grouped 1, 1, 2, 2, 2: 3.3.90.30.00.
    EXPECT_EQ(j->JvDBGrid1->model()->index(linha, 0).data().toString(), QStringLiteral("3.3.90.30.00"));
    j->dados().setCurrentRow(linha);
    EXPECT_EQ(j->textoDe(QStringLiteral("NATCOD")), QStringLiteral("3.3.90.30.00"));
    // Moving to a stored row fills the level names as typing does, so they do not depend on key
    // presses.
    EXPECT_EQ(rotulo(*j, "lblElemento"), QStringLiteral("MATERIAL DE CONSUMO"));
    EXPECT_EQ(j->textoDe(QStringLiteral("ESPECIFICACAOELEMENTO")), QStringLiteral("ESPECIFICACAO DO MATERIAL"));

    // Seven digits: refused on leaving and on saving.
    handler([&] { j->btnincluirClick(); });
    QWidget *codigo = j->editDe(QStringLiteral("NATCOD"));
    j->defineTexto(QStringLiteral("NATCOD"), QStringLiteral("3390300"));
    // The include has put the focus on the code, so this move is what leaves the edit and starts
    // its check.
    j->editDe(QStringLiteral("NATNOME"))->setFocus();
    EXPECT_EQ(a.prompt.texts().last(), U("Código Código Inválido"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    // The other required fields are filled now, so that the code is the one thing the save can
    // object to.
    j->defineTexto(QStringLiteral("NATNOME"), QStringLiteral("NOVA"));
    j->defineTexto(QStringLiteral("NATNIVEL"), QStringLiteral("07"));
    j->defineTexto(QStringLiteral("NATLOCALIZACAO"), QStringLiteral("AB"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // On saving, a code of seven digits is treated as a code not filled in.
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o Código"));

    // Everything but the abbreviation; then a duplicate; then it saves.
    j->defineTexto(QStringLiteral("NATCOD"), QStringLiteral("33903001"));
    // The code is valid by now, so the empty abbreviation is the field that stops this save.
    j->defineTexto(QStringLiteral("NATLOCALIZACAO"), QString());
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Localização"));
    j->defineTexto(QStringLiteral("NATLOCALIZACAO"), QStringLiteral("AB"));
    j->defineTexto(QStringLiteral("NATCOD"), QStringLiteral("33903000"));
    a.prompt.answer(true);
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    j->defineTexto(QStringLiteral("NATCOD"), QStringLiteral("33903001"));
    a.prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // The kind was never touched, and the one the new row started with is stored as 1.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT NATTIPO FROM NATUREZADESPESA WHERE NATCOD = '33903001'")).toInt(), 1);
    EXPECT_EQ(QApplication::focusWidget(), j->btnincluir);

    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existe dependêcia para este registro. Exclusão Negada!"));
    // The row inserted by SQL and the one just saved are both still there after the refused
    // deletion.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM NATUREZADESPESA")).toInt(), 2);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The natures have levels 3, 5, 7 and 5. The picker must leave out level 3, in the full list as
// well as in a search.
TEST(CadastroNaturezaDespesa, ThePickerOffersLevelsFiveAndSevenAndHandsBackThePlainCode)
{
    Ambiente a;
    niveis(a.db());
    // This name also contains the searched word, so its absence from the results comes from the
    // level and not from the text.
    natureza(a.db(), "33900000", "APLICACOES DIRETAS DE MATERIAL", 1, 3);
    natureza(a.db(), "33903000", "MATERIAL DE CONSUMO", 1, 5);
    natureza(a.db(), "33903001", "MATERIAL DE EXPEDIENTE", 2, 7);
    natureza(a.db(), "33903900", "SERVICOS DE TERCEIROS", 1, 5);
    QStringList listados, achados;
    // Stored now and run when AbreSeletor opens the picker further down; it does what the user
    // would do there.
    DefineExecutorModal([&](TCadastroBase &s) {
        listados = a.codigos(s.dados(), QStringLiteral("NATCOD"));
        // Qt reports a new index only when it differs from the current one, so passing through 1
        // makes the choice of 0 register even if 0 was already selected.
        s.ComboBox1->setCurrentIndex(1);
        s.ComboBox1->setCurrentIndex(0);   // "Natureza da Despesa"
        s.ComboBox2->setCurrentIndex(0);   // "Contenha"
        s.logica().pesquisa(QStringLiteral("material"));
        achados = a.codigos(s.dados(), QStringLiteral("NATCOD"));
        // Enter takes the current row. The second match is made current, so the result shows that
        // the selection counts and not the first row of the list.
        s.dados().setCurrentRow(s.dados().locate(QStringLiteral("NATCOD"), QStringLiteral("33903001")));
        tecla(s.JvDBGrid1, Qt::Key_Return);
    });
    const Escolha e = AbreSeletor(QStringLiteral("TNaturezaDespesa"), *a.principal);
    EXPECT_EQ(listados, (QStringList{"33903000", "33903001", "33903900"}));
    EXPECT_EQ(achados, (QStringList{"33903000", "33903001"}));
    EXPECT_EQ(e.CodigoEscolhido, QStringLiteral("33903001"));
}

// The listing is built from an open row set, with no form involved. The fixed date keeps the
// output the same on every run.
TEST(CadastroNaturezaDespesa, TheListingPrintsTheDottedCodeTheKindTheLevelAndTheSpecification)
{
    TempDatabase t;
    niveis(t.db());
    natureza(t.db(), "33903001", "MATERIAL DE EXPEDIENTE", 2, 7);
    natureza(t.db(), "33903900", "SERVIÇOS DE TERCEIROS", 1, 5);
    RowSet dados(t.db(), QStringLiteral("NATUREZADESPESA"));
    dados.setCommandText(QStringLiteral("SELECT * FROM NATUREZADESPESA ORDER BY NATCOD"));
    // The row set has to be open before the listing walks through it; the command text gives the
    // order of the printed lines.
    dados.open();
    // The level names and specifications are not in the listed rows, so the last argument is built
    // from the database to look them up.
    platform::report::Report r =
        ListagemCadastro(dados, QStringLiteral("Relatorio de Natureza da Receita"), ColunasListagemNaturezaDespesa(),
                         U("Prefeitura de São Teste"), QDate(2024, 3, 5), VariaveisListagemNaturezaDespesa(t.db()));
    const QStringList linhas = r.prepare().lines();
    // Level 7 prints as 07, and kind 2 prints as text and not as a number.
    EXPECT_TRUE(linhas.contains(QStringLiteral("3.3.90.30.01 MATERIAL DE EXPEDIENTE Res. Contigencia 07 ABR")))
        << linhas.join(u'\n').toStdString();
    // Digits five and six of 33903001 are element 30, and the specification printed is that
    // element's.
    EXPECT_TRUE(linhas.contains(QStringLiteral("ESPECIFICACAO DO MATERIAL")));
    // The name was inserted with a cedilla and comes out without it. Element 39 has no row of its
    // own, and the nature is listed all the same.
    EXPECT_TRUE(linhas.contains(QStringLiteral("3.3.90.39.00 SERVICOS DE TERCEIROS Comum 05 ABR")));
}

namespace {

// Two agencies of one bank under one managing unit. One check digit is a letter, so that column
// has to be handled as text.
void bancos(platform::Database &db)
{
    db.exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (1, 'PREFEITURA MUNICIPAL')"));
    db.exec(QStringLiteral("INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO DO BRASIL')"));
    db.exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (1, 'CENTRO', 123, '4', 1)"));
    db.exec(QStringLiteral("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (2, 'ALDEOTA', 456, 'X', 1)"));
}

// The code doubles as account number, so account 5 appears as 5-1. The balance is passed as text
// and cast in SQL, which avoids rounding through a binary fraction. Balance kind 1 is debit and 2
// is credit; 0 stores NULL, an account whose kind nobody chose.
void conta(platform::Database &db, int codigo, int agencia, const char *nome, const char *saldo, int tipoSaldo)
{
    db.exec(QStringLiteral("INSERT INTO CONTA (CONCOD, CONNOME, CONNUMERO, CONDV, CONUNIDADEGESTORA, CONAGENCIA, CONTIPO, "
                           "CONSALDOINICIAL, CONTIPOSALDOINICIAL, CONABREVIACAO) VALUES (:C, :N, :C, '1', 1, :A, 1, "
                           "CAST(:S AS NUMERIC(18,2)), :T, 'ABV')"),
            {{QStringLiteral("C"), codigo},
             {QStringLiteral("N"), QString::fromLatin1(nome)},
             {QStringLiteral("A"), agencia},
             {QStringLiteral("S"), QString::fromLatin1(saldo)},
             {QStringLiteral("T"), tipoSaldo ? QVariant(tipoSaldo) : QVariant()}});
}

}

// A refused save must name the field, put the focus there and keep the row in insert mode. The
// corrected row then gets its code from the database, not from the user.
TEST(CadastroConta, AnUnknownAgencyStopsTheSaveAndANewCodeComesFromTheProcedure)
{
    Ambiente a;
    // With the table emptied, the queries below that have no condition can read nothing but the
    // account saved here.
    a.db().exec(QStringLiteral("DELETE FROM CONTA"));
    bancos(a.db());
    auto j = ativa(a, &CriaConta);
    EXPECT_EQ(j->GroupBox1->title(), QString());
    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(QApplication::focusWidget(), j->editDe(QStringLiteral("CONUNIDADEGESTORA")));
    j->defineTexto(QStringLiteral("CONUNIDADEGESTORA"), QStringLiteral("1"));
    // The agencies inserted are 1 and 2, so 99 finds nothing, and the save treats the field as if
    // it had not been filled in.
    j->defineTexto(QStringLiteral("CONAGENCIA"), QStringLiteral("99"));
    j->defineTexto(QStringLiteral("CONNOME"), QStringLiteral("MOVIMENTO GERAL"));
    j->defineTexto(QStringLiteral("CONTIPO"), QStringLiteral("Movimento"));
    j->defineTexto(QStringLiteral("CONNUMERO"), QStringLiteral("5501"));
    j->defineTexto(QStringLiteral("CONDV"), QStringLiteral("7"));
    j->defineTexto(QStringLiteral("CONSALDOINICIAL"), QStringLiteral("1.234,56"));
    j->defineTexto(QStringLiteral("CONTIPOSALDOINICIAL"), QStringLiteral("Credor"));
    // The unit's name is already there before any save: typing the code is enough to look it up.
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeUnidadeGestora"))->text(),
              QStringLiteral("PREFEITURA MUNICIPAL"));
    // No answer is prepared before the saves of this form, unlike those of the expense nature
    // form.
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Agência"));
    EXPECT_EQ(QApplication::focusWidget(), j->editDe(QStringLiteral("CONAGENCIA")));
    EXPECT_EQ(j->dados().state(), RowSet::State::Insert);

    j->defineTexto(QStringLiteral("CONAGENCIA"), QStringLiteral("2"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeAgencia"))->text(), QStringLiteral("ALDEOTA"));
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // An increment of 0 reads the generator without advancing it, so this is the number the save
    // used. RDB$DATABASE is Firebird's one-row table, used here to select a single value.
    const int gerado = a.db().scalar(QStringLiteral("SELECT GEN_ID(GEN_CONTA_ID, 0) FROM RDB$DATABASE")).toInt();
    EXPECT_GT(gerado, 0);
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT CONCOD FROM CONTA WHERE CONNOME = 'MOVIMENTO GERAL'")).toInt(), gerado);
    // Typed with a dot for thousands and a comma for decimals, "1.234,56" is stored as 1234.56.
    // Comparing as Currency keeps the check exact.
    EXPECT_EQ(Currency::fromVariant(a.db().scalar(QStringLiteral("SELECT CONSALDOINICIAL FROM CONTA"))),
              Currency::fromString(QStringLiteral("1234.56")));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT CONTIPOSALDOINICIAL FROM CONTA")).toInt(), 2);
    // The title shows the generated code, so the form has picked up the key after the save.
    EXPECT_EQ(j->GroupBox1->title(), QStringLiteral("Cod: %1").arg(gerado));
    EXPECT_EQ(j->textoDe(QStringLiteral("CONSALDOINICIAL")), QStringLiteral("1.234,56"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The box shows the debit for a NULL kind; what is stored is another matter, covered by the next
// test.
TEST(CadastroConta, AnEmptyOpeningBalanceKindShowsAsDebit)
{
    Ambiente a;
    a.db().exec(QStringLiteral("DELETE FROM CONTA"));
    bancos(a.db());
    conta(a.db(), 7, 1, "SEM TIPO", "10", 0);
    auto j = ativa(a, &CriaConta);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("CONCOD"), 7));
    EXPECT_EQ(j->textoDe(QStringLiteral("CONTIPOSALDOINICIAL")), QStringLiteral("Devedor"));
    EXPECT_EQ(j->GroupBox1->title(), QStringLiteral("Cod: 7"));
}

// The debit shown for an empty kind is display only. Saving must not write it unless the user
// picked it, or accounts without a kind would silently turn into debit ones.
TEST(CadastroConta, AnOpeningBalanceKindNotChosenStaysEmptyOnEverySave)
{
    Ambiente a;
    a.db().exec(QStringLiteral("DELETE FROM CONTA"));
    bancos(a.db());
    conta(a.db(), 7, 1, "SEM TIPO", "10", 0);
    // Returns the QVariant itself, because a conversion to int would make NULL and 0 look the
    // same.
    const auto tipo = [&](const char *nome) {
        return a.db().scalar(QStringLiteral("SELECT CONTIPOSALDOINICIAL FROM CONTA WHERE CONNOME = :N"),
                             {{QStringLiteral("N"), QString::fromLatin1(nome)}});
    };
    auto j = ativa(a, &CriaConta);
    j->dados().setCurrentRow(j->dados().locate(QStringLiteral("CONCOD"), 7));
    // An edit of another field.
    handler([&] { j->btnalterarClick(); });
    EXPECT_EQ(j->textoDe(QStringLiteral("CONTIPOSALDOINICIAL")), QStringLiteral("Devedor"));
    // The new name marks the edit and serves to find the row again; the kind box is left alone.
    j->defineTexto(QStringLiteral("CONNOME"), QStringLiteral("AINDA SEM TIPO"));
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(tipo("AINDA SEM TIPO").isNull());

    // A new account whose kind nobody chose.
    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(j->textoDe(QStringLiteral("CONTIPOSALDOINICIAL")), QStringLiteral("Devedor"));
    // Neither the opening balance nor its kind is filled in, and the save still goes through with
    // the kind left NULL.
    j->defineTexto(QStringLiteral("CONUNIDADEGESTORA"), QStringLiteral("1"));
    j->defineTexto(QStringLiteral("CONAGENCIA"), QStringLiteral("1"));
    j->defineTexto(QStringLiteral("CONNOME"), QStringLiteral("NOVA"));
    j->defineTexto(QStringLiteral("CONTIPO"), QStringLiteral("Movimento"));
    j->defineTexto(QStringLiteral("CONNUMERO"), QStringLiteral("5501"));
    j->defineTexto(QStringLiteral("CONDV"), QStringLiteral("7"));
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_TRUE(tipo("NOVA").isNull());

    // Chosen, the debit is stored.
    handler([&] { j->btnalterarClick(); });
    // The saved account is still the current row. The text set is the one already on show, so it
    // is the act of choosing that makes the save store 1.
    j->defineTexto(QStringLiteral("CONTIPOSALDOINICIAL"), QStringLiteral("Devedor"));
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(tipo("NOVA").toInt(), 1);
    EXPECT_TRUE(a.prompt.allAnswered());
}

// The accounts cover a net credit, a tie, a balance without kind and an agency that does not
// exist. The totals are checked first by themselves and then as printed.
TEST(CadastroConta, AgencyTotalsAndTheGroupedListing)
{
    TempDatabase t;
    bancos(t.db());
    conta(t.db(), 1, 1, "DEBITO", "100", 1);
    conta(t.db(), 2, 1, "CREDITO", "150", 2);
    conta(t.db(), 3, 2, "IGUAL DEBITO", "80", 1);
    conta(t.db(), 4, 2, "IGUAL CREDITO", "80", 2);
    conta(t.db(), 5, 2, "SEM TIPO", "5", 0);
    conta(t.db(), 6, 77, "AGENCIA INEXISTENTE", "1", 1);
    // Agency 1 has 100 debit against 150 credit, giving 50 C. In agency 2 the two 80s cancel out
    // and the 5 without a kind counts on neither side; a zero total is marked D. Agency 77 has an
    // account but no AGENCIA row, and totals zero.
    const struct {
        int agencia;
        const char *valor, *tipo;
    } casos[] = {{1, "50.00", "C"}, {2, "0", "D"}, {77, "0", "D"}};
    for (const auto &c : casos) {
        const TotalAgencia total = SaldoDaAgencia(t.db(), 1, 1, c.agencia);
        EXPECT_EQ(total.valor, Currency::fromString(QString::fromLatin1(c.valor))) << c.agencia;
        EXPECT_EQ(total.tipo, QString::fromLatin1(c.tipo)) << c.agencia;
    }
    QStringList linhas = ListagemContas(t.db(), U("Prefeitura de São Teste"), QDate(2024, 3, 5)).prepare().lines();
    // Indentation is removed so that the comparisons below depend on the text and not on the
    // column where it starts.
    for (QString &l : linhas)
        l = l.trimmed();
    const QString tudo = linhas.join(u'\n');
    EXPECT_TRUE(linhas.contains(QStringLiteral("1 PREFEITURA MUNICIPAL"))) << tudo.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("1 BANCO DO BRASIL")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Agencia: 123-4 CENTRO")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("C/C....:1-1 DEBITO Abrv.:ABV Tp.:Movimento Sld Inic.: 100,00 D")));
    // Without a kind the balance is printed with no letter after it, and no debit is assumed.
    EXPECT_TRUE(linhas.contains(QStringLiteral("C/C....:5-1 SEM TIPO Abrv.:ABV Tp.:Movimento Sld Inic.: 5,00")));
    // Comparing the whole list also proves the order of the footers and that agency 77 gets none.
    EXPECT_EQ(linhas.filter(QStringLiteral("Total da Agencia:")),
              (QStringList{QStringLiteral("Total da Agencia: 50,00 C"), QStringLiteral("Total da Agencia: 0,00 D")}));
    EXPECT_FALSE(tudo.contains(QStringLiteral("AGENCIA INEXISTENTE")));
    // The agency's footer follows its accounts.
    EXPECT_LT(linhas.indexOf(QStringLiteral("Total da Agencia: 50,00 C")), linhas.indexOf(QStringLiteral("Agencia: 456-X ALDEOTA")));
}

namespace {

// A null cpf or cidade is stored as NULL, not as an empty string. Type 1 is an individual, the
// default, and type 2 a company.
void pessoa(platform::Database &db, int codigo, const QString &nome, const char *cpf, const char *cidade, int tipo = 1)
{
    db.exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESCIDADE, PESTIPO) VALUES (:C, :N, :F, :D, :T)"),
            {{QStringLiteral("C"), codigo},
             {QStringLiteral("N"), nome},
             {QStringLiteral("F"), cpf ? QVariant(QString::fromLatin1(cpf)) : QVariant()},
             {QStringLiteral("D"), cidade ? QVariant(QString::fromLatin1(cidade)) : QVariant()},
             {QStringLiteral("T"), tipo}});
}

}

// The checks run at two moments: the name is required on saving, the CNPJ is verified on leaving
// its edit.
TEST(CadastroPessoa, KeyFromTheProcedureNameRequiredAndTheCnpjCheckedOnLeaving)
{
    Ambiente a;
    auto j = ativa(a, &CriaPessoa);
    handler([&] { j->btnincluirClick(); });
    EXPECT_EQ(QApplication::focusWidget(), j->editDe(QStringLiteral("PESNOME")));
    EXPECT_TRUE(j->editDe(QStringLiteral("PESENDERECO"))->isEnabled());
    j->defineTexto(QStringLiteral("PESTIPO"), U("Jurídica"));
    // The save asks for no confirmation, so no answer is prepared here or before the later one.
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Preencha o campo Pessoa"));
    EXPECT_EQ(QApplication::focusWidget(), j->editDe(QStringLiteral("PESNOME")));

    // Thirteen digits, and an empty CNPJ, keep the focus in the edit.
    for (const char *texto : {"1122233300018", ""}) {
        // The company tab is brought up on each pass, because a widget on a hidden page cannot
        // take the keyboard focus.
        MostraAbaTipoPessoa(*j, 2);
        QWidget *cnpj = j->editDe(QStringLiteral("PESCNPJ"));
        cnpj->setFocus();
        j->defineTexto(QStringLiteral("PESCNPJ"), QString::fromLatin1(texto));
        j->editDe(QStringLiteral("PESNOME"))->setFocus();
        EXPECT_EQ(a.prompt.texts().last(), U("CNPJ Inválido")) << texto;
        // The focus goes back to the edit by way of the event queue, so the queue is emptied
        // before the check.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), cnpj) << texto;
    }
    // Earlier messages remain in the list, so the number of messages is remembered to show that a
    // valid CNPJ adds none.
    const int mensagens = a.prompt.texts().size();
    // The number refused above with its last digit added: fourteen digits ending in 81, the
    // correct check digits for the first twelve.
    j->defineTexto(QStringLiteral("PESCNPJ"), QStringLiteral("11222333000181"));
    j->editDe(QStringLiteral("PESNOME"))->setFocus();
    EXPECT_EQ(a.prompt.texts().size(), mensagens);

    j->defineTexto(QStringLiteral("PESNOME"), QStringLiteral("FORNECEDOR ALFA"));
    j->defineTexto(QStringLiteral("PESCIDADE"), QStringLiteral("1"));
    j->defineTexto(QStringLiteral("AGENCIABANCARIA"), QStringLiteral("3"));
    EXPECT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // Read with an increment of 0, the generator still holds the number given to this person.
    const int gerado = a.db().scalar(QStringLiteral("SELECT GEN_ID(GEN_PESSOA_ID, 0) FROM RDB$DATABASE")).toInt();
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PESCOD FROM PESSOA WHERE PESNOME = 'FORNECEDOR ALFA'")).toInt(), gerado);
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PESCNPJ FROM PESSOA WHERE PESCOD = :C"), {{QStringLiteral("C"), gerado}})
                  .toString(),
              QStringLiteral("11222333000181"));
    // A finished save takes the form back to the list page, ready for the next include.
    EXPECT_EQ(j->PageControl1->currentWidget(), j->PaginaConsulta);
    EXPECT_EQ(QApplication::focusWidget(), j->btnincluir);
}

// One of the two tabs is visible at a time: tab 0 for an individual, tab 1 for a company. Both
// moving between rows and changing the type while editing have to switch them.
TEST(CadastroPessoa, ThePersonTypeChoosesTheTab)
{
    Ambiente a;
    pessoa(a.db(), 900001, QStringLiteral("EMPRESA"), nullptr, nullptr, 2);
    pessoa(a.db(), 900002, QStringLiteral("PESSOA FISICA"), "12345678909", nullptr, 1);
    auto j = ativa(a, &CriaPessoa);
    auto *abas = j->findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    // The pointer is used in every check below, so the test cannot go on without the tab control.
    ASSERT_NE(abas, nullptr);
    const struct {
        int codigo;
        bool fisica, juridica;
    } casos[] = {{900001, false, true}, {900002, true, false}};
    for (const auto &c : casos) {
        j->dados().setCurrentRow(j->dados().locate(QStringLiteral("PESCOD"), c.codigo));
        EXPECT_EQ(abas->isTabVisible(0), c.fisica) << c.codigo;
        EXPECT_EQ(abas->isTabVisible(1), c.juridica) << c.codigo;
    }
    // Leaving the type box shows the tab of its choice.
    handler([&] { j->btnalterarClick(); });
    // The row being edited is the last one visited in the loop, an individual, so choosing the
    // company type has to swap the tabs.
    QWidget *tipo = j->editDe(QStringLiteral("PESTIPO"));
    tipo->setFocus();
    j->defineTexto(QStringLiteral("PESTIPO"), U("Jurídica"));
    j->editDe(QStringLiteral("PESNOME"))->setFocus();
    EXPECT_TRUE(abas->isTabVisible(1));
    EXPECT_FALSE(abas->isTabVisible(0));
    // The e-mail edit of either tab holds the one column.
    auto *emailJuridica = j->findChild<QLineEdit *>(QStringLiteral("edtPESEMAILJuridica"));
    digita(emailJuridica, QStringLiteral("a@b.com"));
    // The text was typed in the company tab's own edit and is read back through the field name. It
    // also arrives in capitals.
    EXPECT_EQ(j->textoDe(QStringLiteral("PESEMAIL")), QStringLiteral("A@B.COM"));
    // Enter in the town box moves to the CEP.
    auto *cidade = qobject_cast<QComboBox *>(j->editDe(QStringLiteral("PESCIDADE")));
    cidade->setFocus();
    // The key goes to the line edit inside the editable combo box, since that is the part that
    // receives typing.
    tecla(cidade->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j->editDe(QStringLiteral("PESCEP")));
    handler([&] { j->dados().cancel(); });
}

// The saved text is compared with a stored file as a whole, so spaces, frame and line ends all
// count, and a deliberate change of layout needs that file changed with it.
TEST(CadastroPessoa, ListingLinesFollowTheFrameOfTheMatrixPages)
{
    TempDatabase t;
    // The persons are inserted in order of neither name nor code, so the order in the file is the
    // listing's own. One has a long accented name and a four-digit code.
    pessoa(t.db(), 1234, U("ZÉLIA SOUZA DE ALBUQUERQUE FILHA"), "52998224725", "27");
    pessoa(t.db(), 3, QStringLiteral("ANA MARIA"), "12345678909", "1");
    pessoa(t.db(), 12, QStringLiteral("CONSTRUTORA BOA OBRA LIMITADA"), nullptr, "1", 2);
    TempRoot root;
    const QString arquivo = root.path() + QStringLiteral("/pessoas.txt");
    platform::saveMatrixText(ListagemPessoas(t.db(), QDate(2024, 3, 5)), arquivo);
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("registries/listagem_pessoas.txt"))));
}

TEST(CadastroPessoa, FiftySixPersonsFillTwoPages)
{
    TempDatabase t;
    // The numbers in the names are padded to two digits, so sorting by name and by code gives the
    // same order; otherwise "PESSOA 10" would come before "PESSOA 2".
    for (int i = 1; i <= 56; ++i)
        pessoa(t.db(), i, QStringLiteral("PESSOA %1").arg(i, 2, 10, QLatin1Char('0')), nullptr, nullptr);
    const platform::MatrixReport m = ListagemPessoas(t.db(), QDate(2024, 3, 5));
    // The checks below index the second page, so the test stops if it is not there.
    ASSERT_EQ(m.pages().size(), 2u);
    EXPECT_EQ(m.pages()[0].line(60), QStringLiteral(" 0055PESSOA 55"));
    EXPECT_EQ(m.pages()[1].line(2).right(4), QStringLiteral("0002"));
    EXPECT_EQ(m.pages()[1].line(6), QStringLiteral(" 0056PESSOA 56"));
    // Nothing follows the one person on the last page.
    EXPECT_EQ(m.pages()[1].line(7), QString());
    EXPECT_EQ(m.pages()[1].line(4), m.pages()[0].line(4));
}

// The persons' list (the pickers' too) titles its columns for the user: no
// column shows its column name as its header.
TEST(CadastroPessoa, TheGridTitlesEveryColumn)
{
    Ambiente a;
    auto j = ativa(a, &CriaPessoa);
    const QAbstractItemModel &grade = *j->JvDBGrid1->model();
    // Makes sure there are columns to look at: over an empty grid the loop below would pass
    // without checking anything.
    ASSERT_GT(grade.columnCount(), 50);
    EXPECT_EQ(grade.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(grade.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pessoa"));
    for (int i = 0; i < grade.columnCount(); ++i) {
        const QString titulo = grade.headerData(i, Qt::Horizontal).toString();
        EXPECT_FALSE(titulo.isEmpty()) << i;
        // Column names are recognised by the PES prefix or an underscore; CODENTIDADE has neither
        // and is named outright. The comparison minds case, so the title "Pessoa" passes.
        EXPECT_FALSE(titulo.startsWith(QStringLiteral("PES")) || titulo.contains(u'_')
                     || titulo == QStringLiteral("CODENTIDADE"))
            << titulo.toStdString();
    }
}

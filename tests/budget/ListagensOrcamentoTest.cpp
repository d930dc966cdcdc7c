// The budget totals and the two budget listings.
#include "budget/FRelOrcamento.h"
#include "budget/ListagensOrcamento.h"
#include "budget/TotaisOrcamento.h"

#include "app/FPrincipal.h"
#include "app/MenuPrincipal.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// Checks the two functions that bring a budget total up to date, the two text listings, and the
// windows that ask for them. The fixture Orcamento inserts rows straight into the tables, so a
// test builds just the units, forecasts, appropriations and sources it needs, and can also create
// states such as a source row without a forecast. The totals are compared as Currency, the
// listings line by line or against an expected file. The window tests at the end open the windows
// in the area of a main window and check their look-ups, closing and position.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

// Each test gets its own temporary database through t. The helpers insert and nothing more: none
// of them updates a total.
struct Orcamento {
    TempDatabase t;
    platform::Database &db() { return t.db(); }
    void unidade(const char *orgao, const char *unidade, const char *nome)
    {
        // UNDUNIFICADO is both codes joined, so 02 and 01 give 0201, the form in which forecasts
        // and their sources name a unit.
        db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                                 "VALUES (:O, :U, :OU, :N)"),
                  {{QStringLiteral("O"), QString::fromLatin1(orgao)},
                   {QStringLiteral("U"), QString::fromLatin1(unidade)},
                   {QStringLiteral("OU"), QString::fromLatin1(orgao) + QString::fromLatin1(unidade)},
                   {QStringLiteral("N"), QString::fromLatin1(nome)}});
    }
    // The amount is passed as text and cast in the statement, so it reaches NUMERIC(18,2) without
    // going through a double.
    void previsao(int cod, const char *natureza, const char *nome, const char *valor, const char *unidade)
    {
        // Takes the joined code and splits it after two characters: 0201 gives organ 02 and unit
        // 01. An organ code of another length would be cut in the wrong place.
        const QString u = QString::fromLatin1(unidade);
        db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, "
                                 "ORCORGAOUNIDADE, ORCORGAO, ORCUNIDADE, ORCTIPORECEITA) VALUES (:C, :N, :T, "
                                 "CAST(:V AS NUMERIC(18,2)), :OU, :O, :U, 1)"),
                  {{QStringLiteral("C"), cod},
                   {QStringLiteral("N"), QString::fromLatin1(natureza)},
                   {QStringLiteral("T"), QString::fromLatin1(nome)},
                   {QStringLiteral("V"), QString::fromLatin1(valor)},
                   {QStringLiteral("OU"), u},
                   {QStringLiteral("O"), u.left(2)},
                   {QStringLiteral("U"), u.mid(2)}});
    }
    // Does not look for a forecast with this classification; one test depends on that to add a
    // source row that has none.
    void fonte(const char *natureza, const char *unidade, const char *fonte, const char *descricao, int esfera,
               const char *valor)
    {
        db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PREORGAUNIDADE, PREFONTERECURSO, "
                                 "PREDESCFONTE, PRETIPOORCAMENTO, PREVALOR) VALUES (:N, :OU, :F, :D, :E, "
                                 "CAST(:V AS NUMERIC(18,2)))"),
                  {{QStringLiteral("N"), QString::fromLatin1(natureza)},
                   {QStringLiteral("OU"), QString::fromLatin1(unidade)},
                   {QStringLiteral("F"), QString::fromLatin1(fonte)},
                   {QStringLiteral("D"), QString::fromLatin1(descricao)},
                   {QStringLiteral("E"), esfera},
                   {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    void dotacao(int reduzido, const char *orgao, const char *unidade, const char *projeto, const char *elemento,
                 int esfera)
    {
        // DOTVALOR is stored as 0, whatever sources follow. An amount other than 0 in a listing
        // therefore comes from the source rows, not from this column.
        db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTNUMIDENT, DOTELEMENTO, "
                                 "DOTVALOR, DOTTIPOORCAMENTO) VALUES (:R, :O, :U, :P, :E, 0, :T)"),
                  {{QStringLiteral("R"), reduzido},
                   {QStringLiteral("O"), QString::fromLatin1(orgao)},
                   {QStringLiteral("U"), QString::fromLatin1(unidade)},
                   {QStringLiteral("P"), QString::fromLatin1(projeto)},
                   {QStringLiteral("E"), QString::fromLatin1(elemento)},
                   {QStringLiteral("T"), esfera}});
    }
    void fonteDotacao(int reduzido, const char *projeto, const char *elemento, const char *fonte, const char *valor)
    {
        // The description repeats the code, as in "FONTE 1500", so a listing that prints both
        // without a gap shows "1500FONTE 1500".
        db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, DPFCODFONTE, DPFFONTE, "
                                 "DPFVALOR) VALUES (:R, :P, :E, :F, :D, CAST(:V AS NUMERIC(18,2)))"),
                  {{QStringLiteral("R"), reduzido},
                   {QStringLiteral("P"), QString::fromLatin1(projeto)},
                   {QStringLiteral("E"), QString::fromLatin1(elemento)},
                   {QStringLiteral("F"), QString::fromLatin1(fonte)},
                   {QStringLiteral("D"), QStringLiteral("FONTE ") + QString::fromLatin1(fonte)},
                   {QStringLiteral("V"), QString::fromLatin1(valor)}});
    }
    Currency valor(const QString &sql) { return Currency::fromVariant(db().scalar(sql)); }
};

Currency C(const char *v)
{
    return Currency::fromString(QString::fromLatin1(v));
}

}

TEST(TotaisOrcamento, AForecastIsTheSumOfAllItsSourcesOfEveryUnit)
{
    Orcamento o;
    o.previsao(1, "111202000000", "IPTU", "0", "0201");
    o.previsao(2, "111202000000", "IPTU OUTRA UNIDADE", "0", "0301");
    // Starts at 77 and has no sources, so the update has to replace an old amount and not merely
    // leave a zero alone.
    o.previsao(3, "172101020000", "FPM", "77", "0201");
    EXPECT_EQ(budget::AtualizaPrevisaoReceita(o.db(), QStringLiteral("172101020000")), Currency());
    EXPECT_EQ(o.valor(QStringLiteral("SELECT ORCPREVISAO FROM ORCAMENTORECEITA WHERE ORCCOD = 3")), Currency());
    o.fonte("111202000000", "0201", "1500", "ORDINARIOS", 1, "100.10");
    o.fonte("111202000000", "0301", "1500", "ORDINARIOS", 1, "0.20");
    // 100.10 from unit 0201 plus 0.20 from unit 0301. The sum goes by classification and does not
    // separate the units.
    EXPECT_EQ(budget::AtualizaPrevisaoReceita(o.db(), QStringLiteral("111202000000")), C("100.30"));
    // Both forecasts of the classification get the same total, including the part that comes from
    // the other unit.
    for (int cod : {1, 2})
        EXPECT_EQ(o.valor(QStringLiteral("SELECT ORCPREVISAO FROM ORCAMENTORECEITA WHERE ORCCOD = %1").arg(cod)), C("100.30"));
    // After a delete of a row of one unit the rows of the other unit still count.
    o.db().exec(QStringLiteral("DELETE FROM PREVISAOFONTERECEITA WHERE PREORGAUNIDADE = '0301'"));
    // Only the row with 0.20 was deleted; the forecast of unit 0301 now shows the 100.10 of the
    // other unit.
    EXPECT_EQ(budget::AtualizaPrevisaoReceita(o.db(), QStringLiteral("111202000000")), C("100.10"));
    EXPECT_EQ(o.valor(QStringLiteral("SELECT ORCPREVISAO FROM ORCAMENTORECEITA WHERE ORCCOD = 2")), C("100.10"));
    o.db().exec(QStringLiteral("DELETE FROM PREVISAOFONTERECEITA"));
    EXPECT_EQ(budget::AtualizaPrevisaoReceita(o.db(), QStringLiteral("111202000000")), Currency());
    // With no source rows left the column must hold a stored zero, not the null that SUM gives
    // over no rows.
    EXPECT_FALSE(o.db().scalar(QStringLiteral("SELECT ORCPREVISAO FROM ORCAMENTORECEITA WHERE ORCCOD = 1")).isNull());
}

TEST(TotaisOrcamento, AnAppropriationIsTheSumOfItsSourcesAndZeroWithoutThem)
{
    Orcamento o;
    // The two appropriations differ in organ but share P.A. and element, the pair by which the
    // total is computed.
    o.dotacao(1, "02", "01", "2001", "33903000", 1);
    o.dotacao(2, "03", "01", "2001", "33903000", 1);
    o.fonteDotacao(1, "2001", "33903000", "1500", "60.00");
    o.fonteDotacao(2, "2001", "33903000", "1501", "40.01");
    // 60.00 plus 40.01: the sources of both appropriations count, although each row belongs to a
    // different DOTREDUZIDO.
    EXPECT_EQ(budget::AtualizaValorDotacao(o.db(), QStringLiteral("2001"), QStringLiteral("33903000")), C("100.01"));
    // Row 2 gets the full 100.01 and not just its own 40.01.
    EXPECT_EQ(o.valor(QStringLiteral("SELECT DOTVALOR FROM DOTACOES WHERE DOTREDUZIDO = 2")), C("100.01"));
    o.db().exec(QStringLiteral("DELETE FROM DOTACOESPORFONTE"));
    EXPECT_EQ(budget::AtualizaValorDotacao(o.db(), QStringLiteral("2001"), QStringLiteral("33903000")), Currency());
    EXPECT_EQ(o.valor(QStringLiteral("SELECT DOTVALOR FROM DOTACOES WHERE DOTREDUZIDO = 1")), Currency());
    // The same rule as for the forecasts: no sources means a stored zero.
    EXPECT_FALSE(o.db().scalar(QStringLiteral("SELECT DOTVALOR FROM DOTACOES WHERE DOTREDUZIDO = 1")).isNull());
}

TEST(ListagemReceitaPrevisao, LinesFollowThePageFrameUnitsForecastsSourcesAndTheSourcePage)
{
    Orcamento o;
    o.unidade("02", "01", "SECRETARIA DE FINANCAS");
    o.unidade("03", "01", "GABINETE");
    // The forecast of 1500 equals its two sources, 1000 and 500, while the second forecast has an
    // amount of 0 and no sources. The unit GABINETE has no forecast at all, so the file also fixes
    // how these cases print.
    o.previsao(1, "111202000000", "IPTU", "1500", "0201");
    o.previsao(2, "172101020000", "FPM", "0", "0201");
    o.fonte("111202000000", "0201", "1500", "RECURSOS ORDINARIOS", 1, "1000");
    o.fonte("111202000000", "0201", "1501", "OUTROS", 2, "500");
    // A source row of a classification without forecast: only the source page counts it.
    o.fonte("999999999999", "0201", "1500", "RECURSOS ORDINARIOS", 1, "10");
    TempRoot root;
    const QString arquivo = root.path() + QStringLiteral("/receita.txt");
    // The date is fixed because the output is compared with a stored file; the current day would
    // change the text.
    platform::saveMatrixText(budget::ListagemReceitaPrevisao(o.db(), U("Prefeitura de São Teste"), QDate(2024, 3, 5), false),
                             arquivo);
    // The whole file is compared, so any change of a column, a space or a line break in the
    // listing needs a matching change in the fixture.
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("budget/listagem_receita_previsao.txt"))));
}

TEST(ListagemReceitaPrevisao, AForecastWithMoreSourcesThanAPageGoesOnUnderANewFrame)
{
    Orcamento o;
    o.unidade("02", "01", "SECRETARIA");
    o.previsao(1, "111202000000", "IPTU", "70", "0201");
    // Seventy sources are more than the 56 lines from 6 to 61 can hold. The codes run from 1000 to
    // 1069. The temporary byte array behind constData lives until the call has returned, which is
    // long enough here.
    for (int i = 0; i < 70; ++i)
        o.fonte("111202000000", "0201", QStringLiteral("%1").arg(1000 + i).toLatin1().constData(), "FONTE", 1, "1");
    const platform::MatrixReport m = budget::ListagemReceitaPrevisao(o.db(), QStringLiteral("P"), QDate(2024, 3, 5), false);
    // Two pages for the sources and one for their totals; the indexes below rely on it.
    ASSERT_GE(m.pages().size(), 3u);
    // Lines 6 to 61 of the first page, the rest under the second page's frame.
    EXPECT_TRUE(m.pages()[0].line(61).contains(QStringLiteral("FONTE")));
    EXPECT_EQ(m.pages()[0].line(62), m.pages()[1].line(62));
    EXPECT_EQ(m.pages()[1].line(2).right(4), QStringLiteral("0002"));
    EXPECT_EQ(m.pages()[1].line(4), m.pages()[0].line(4));
    EXPECT_TRUE(m.pages()[1].line(6).contains(QStringLiteral("FONTE")));
    // The totals by source start a page of their own and do not continue below the last forecast.
    EXPECT_TRUE(m.pages().back().line(2).contains(U("Totalização das Fontes")));
}

TEST(ListagemDotacoes, WithoutFiltersTheBudgetBlockEndsTheListingAndAnOrganFilterNarrowsTheSpheres)
{
    Orcamento o;
    o.db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('02', 'SECRETARIA DE SAUDE')"));
    o.db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('03', 'GABINETE')"));
    o.unidade("02", "01", "FUNDO DE SAUDE");
    o.unidade("03", "01", "GABINETE DO PREFEITO");
    for (const char *p : {"2001", "2002"})
        o.db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES (:P, :N)"),
                    {{QStringLiteral("P"), QString::fromLatin1(p)}, {QStringLiteral("N"), QStringLiteral("ACAO ") + QString::fromLatin1(p)}});
    for (const char *n : {"33903000", "33903900"})
        o.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:N, :M)"),
                    {{QStringLiteral("N"), QString::fromLatin1(n)}, {QStringLiteral("M"), QStringLiteral("ELEMENTO ") + QString::fromLatin1(n)}});
    // The first appropriation gets three sources, the second none and the third one, which covers
    // the three ways an element can print. The last argument is the sphere, 2 for organ 02 and 1
    // for organ 03.
    o.dotacao(1, "02", "01", "2001", "33903000", 2);
    o.dotacao(2, "02", "01", "2001", "33903900", 2);
    o.dotacao(3, "03", "01", "2002", "33903000", 1);
    o.fonteDotacao(1, "2001", "33903000", "1500", "100");
    o.fonteDotacao(1, "2001", "33903000", "1501", "20");
    o.fonteDotacao(1, "2001", "33903000", "1502", "3");
    o.fonteDotacao(3, "2002", "33903000", "1500", "1000");
    // Joins the lines of the pages into one list, so that an element and the lines after it can be
    // addressed by position.
    const auto linhas = [&](const budget::FiltrosDotacao &f) {
        QStringList l;
        const platform::MatrixReport m = budget::ListagemDotacoes(o.db(), QStringLiteral("P"), QDate(2024, 3, 5), f);
        for (const auto &p : m.pages())
            l << p.text();
        return l;
    };
    const QStringList todas = linhas({});
    const QString texto = todas.join(u'\n');
    // An element with three sources takes three lines, the first its own.
    const int elemento = todas.indexOf(QRegularExpression(QStringLiteral("^ 339030ELEMENTO 33903000.*")));
    // Without a match the index is -1 and the accesses below would be out of range. The listing
    // itself goes into the failure message.
    ASSERT_GE(elemento, 0) << texto.toStdString();
    // The first source shares the line of its element; the second and third follow on lines
    // without a new element.
    EXPECT_TRUE(todas[elemento].contains(QStringLiteral("1500FONTE 1500")));
    EXPECT_TRUE(todas[elemento + 1].contains(QStringLiteral("1501FONTE 1501")));
    EXPECT_TRUE(todas[elemento + 2].contains(QStringLiteral("1502FONTE 1502")));
    // An element without sources gets a line of its own.
    EXPECT_TRUE(todas[elemento + 3].startsWith(QStringLiteral(" 339039ELEMENTO 33903900"))) << texto.toStdString();
    // "Total do Orçamento" at column 44, its amount from column 60.
    EXPECT_TRUE(texto.contains(QRegularExpression(U("(^|\\n) {43}Total do Orçamen +1.123,00"))));
    // The sphere lines carry the whole word "Orçamento". The total above is cut after "Orçamen",
    // as its 16 characters fill columns 44 to 59 right up to the amount, so the two patterns do
    // not meet.
    EXPECT_TRUE(texto.contains(U("Total do Orçamento Esfera Fiscal")));
    // Reads the text from column 72 on of the first line that contains the name. It returns an
    // empty string when there is no such line, which fails the comparison, as an amount of zero
    // prints as 0,00.
    const auto esfera = [](const QStringList &l, const char *nome) {
        for (const QString &s : l)
            if (s.contains(QString::fromUtf8(nome)))
                return s.mid(71).trimmed();
        return QString();
    };
    // Sphere 1 holds the one source of 1000. Sphere 2 holds 100 + 20 + 3 = 123, and the two
    // together make the 1.123,00 of the budget total.
    EXPECT_EQ(esfera(todas, "Esfera Fiscal"), QStringLiteral("1.000,00"));
    EXPECT_EQ(esfera(todas, "Esfera Social"), QStringLiteral("123,00"));

    // The filters are organ, unit and P.A. in this order; an empty one does not restrict.
    const QStringList orgao = linhas({QStringLiteral("02"), {}, {}});
    EXPECT_FALSE(orgao.join(u'\n').contains(QRegularExpression(U("(^|\\n) {43}Total do Orçamen"))));
    EXPECT_FALSE(orgao.join(u'\n').contains(QStringLiteral("GABINETE")));
    // Appropriation 3 belongs to organ 03, so its 1000 drops out. The sphere line still prints,
    // with a zero.
    EXPECT_EQ(esfera(orgao, "Esfera Fiscal"), QStringLiteral("0,00"));
    EXPECT_EQ(esfera(orgao, "Esfera Social"), QStringLiteral("123,00"));
}

TEST(ListagemDotacoes, TheWholeListingIsByteForByteTheExpectedFile)
{
    Orcamento o;
    o.db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('02', 'SECRETARIA DE SAUDE')"));
    o.db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('03', 'GABINETE')"));
    o.unidade("02", "01", "FUNDO DE SAUDE");
    o.unidade("03", "01", "GABINETE DO PREFEITO");
    for (const char *p : {"2001", "2002"})
        o.db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES (:P, :N)"),
                    {{QStringLiteral("P"), QString::fromLatin1(p)}, {QStringLiteral("N"), QStringLiteral("ACAO ") + QString::fromLatin1(p)}});
    for (const char *n : {"33903000", "33903900"})
        o.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:N, :M)"),
                    {{QStringLiteral("N"), QString::fromLatin1(n)}, {QStringLiteral("M"), QStringLiteral("ELEMENTO ") + QString::fromLatin1(n)}});
    // The same three appropriations and four sources as in the test before. That one explains
    // single lines, this one fixes the complete text.
    o.dotacao(1, "02", "01", "2001", "33903000", 2);
    o.dotacao(2, "02", "01", "2001", "33903900", 2);
    o.dotacao(3, "03", "01", "2002", "33903000", 1);
    o.fonteDotacao(1, "2001", "33903000", "1500", "100");
    o.fonteDotacao(1, "2001", "33903000", "1501", "20");
    o.fonteDotacao(1, "2001", "33903000", "1502", "3");
    o.fonteDotacao(3, "2002", "33903000", "1500", "1000");
    TempRoot root;
    const QString arquivo = root.path() + QStringLiteral("/dotacoes.txt");
    // Empty filters give the complete listing with its budget block at the end. The date is fixed
    // so that the text stays the same from day to day.
    platform::saveMatrixText(budget::ListagemDotacoes(o.db(), U("Prefeitura de São Teste"), QDate(2024, 3, 5), {}), arquivo);
    EXPECT_EQ(testing_support::readAll(arquivo),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("budget/listagem_dotacoes.txt"))));
}

TEST(RelDotacao, TheUnitAndPaLookUpsNeedTheLevelAboveAndTheFiltersAreThoseWithANameShown)
{
    Orcamento o;
    // Takes the messages of the window, so that the refusals below can be read as text and no
    // dialog waits for a user.
    ScriptedPrompt prompt;
    o.db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('02', 'SECRETARIA DE SAUDE')"));
    o.unidade("02", "01", "FUNDO DE SAUDE");
    o.db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME, PRJORGAO, PRJUNIDADE) "
                               "VALUES ('2001', 'ACAO', '02', '01')"));
    budget::TRelDotacao j(o.db(), QStringLiteral("P"));
    // No organ has been entered yet, so the look-up for units has nothing to search in and says
    // so.
    platform::runHandler([&] { j.btnUnidadeClick(); });
    EXPECT_EQ(prompt.texts(), QStringList{U("Selecione o Orgão")});
    // The P.A. depends on the unit in the same way; this message names the level directly above
    // it.
    platform::runHandler([&] { j.btnProjetoClick(); });
    EXPECT_EQ(prompt.texts().last(), U("Selecione a Unidade Orçamentária"));
    // Setting the text alone brings up the name. The filters rely on that name, not on the code
    // typed.
    j.edtOrgao->setText(QStringLiteral("02"));
    EXPECT_EQ(j.edtNomeOrgao->text(), QStringLiteral("SECRETARIA DE SAUDE"));
    j.edtUnidade->setText(QStringLiteral("0201"));
    EXPECT_EQ(j.edtNomeUnidade->text(), QStringLiteral("FUNDO DE SAUDE"));
    j.edtProjeto->setText(QStringLiteral("2001"));
    EXPECT_EQ(j.edtNomeProjeto->text(), QStringLiteral("ACAO"));
    const budget::FiltrosDotacao f = j.filtros();
    EXPECT_EQ(f.orgao, QStringLiteral("02"));
    // The unit is typed with its organ, as 0201, but the filter holds only the unit part, 01,
    // since the organ has a filter of its own.
    EXPECT_EQ(f.unidade, QStringLiteral("01"));
    EXPECT_EQ(f.projeto, QStringLiteral("2001"));
    // There is no organ 09, so no name is shown and the code must not reach the filter. An unknown
    // code then counts as no filter.
    j.edtOrgao->setText(QStringLiteral("09"));
    EXPECT_TRUE(j.filtros().orgao.isEmpty());
}

TEST(RelDotacao, EscOrSairClosesAListingWindowWithItsFrame)
{
    TempRoot root;
    Orcamento o;
    ScriptedPrompt prompt;
    RegistraModuloOrcamento();
    // Declared after the database and the prompt, so it is destroyed before them.
    TPrincipal principal(QStringList{QStringLiteral("-dev")});
    principal.SQLConnection1.configure(o.db().settings());
    QMdiArea &mdi = *principal.mdiArea();
    // Opens the window by its class name, closes it with the command given, and opens it once
    // more. The casts in the commands below are valid only for the class named in the same call.
    const auto fecha = [&](const QString &classe, const std::function<void(QWidget &)> &comando) {
        budget::MostraJanelaListagem(principal, classe);
        ASSERT_EQ(mdi.subWindowList().size(), 1) << qPrintable(classe);
        QWidget *janela = mdi.subWindowList().first()->widget();
        ASSERT_NE(janela, nullptr);
        comando(*janela);
        // The window goes, then its frame.
        for (int i = 0; i < 2; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(mdi.subWindowList().isEmpty()) << qPrintable(classe);
        // Opened again, it comes back in a frame of its own.
        budget::MostraJanelaListagem(principal, classe);
        EXPECT_EQ(mdi.subWindowList().size(), 1) << qPrintable(classe);
        // Deletes the frames at once, not through deferred events, so the area is empty when the
        // next class is tried.
        qDeleteAll(mdi.subWindowList());
    };
    fecha(QStringLiteral("TRelDotacao"), [](QWidget &j) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to an edit and not to the window, because that is where the focus is while
        // a user types. sendEvent delivers it immediately and does not take ownership, so the
        // event may live on the stack.
        QApplication::sendEvent(static_cast<budget::TRelDotacao &>(j).edtOrgao, &esc);
    });
    fecha(QStringLiteral("TRelReceitaPrevisao"),
          [](QWidget &j) { static_cast<budget::TRelReceitaPrevisao &>(j).btnSair->click(); });
    // The connection is closed while its temporary database still exists.
    principal.SQLConnection1.close();
}

TEST(RelDotacao, TheListingAndPrintingWindowsOpenInTheMiddleOfTheMainWindowsArea)
{
    TempRoot root;
    Orcamento o;
    ScriptedPrompt prompt;
    RegistraModuloOrcamento();
    TPrincipal principal(QStringList{QStringLiteral("-dev")});
    principal.SQLConnection1.configure(o.db().settings());
    // Inside the offscreen screen (800 x 600), which a centred window never leaves.
    principal.setGeometry(0, 0, 790, 590);
    principal.show();
    QMdiArea &mdi = *principal.mdiArea();
    // Expects exactly one frame in the area and removes it afterwards, so it can be called after
    // each window that was opened.
    const auto centrada = [&](const QString &classe) {
        ASSERT_EQ(mdi.subWindowList().size(), 1) << qPrintable(classe);
        const QMdiSubWindow *moldura = mdi.subWindowList().first();
        EXPECT_EQ(moldura->widget()->objectName(), classe);
        // In the middle; one taller than the area starts at its top.
        const QRect area = mdi.viewport()->rect();
        // Without this a window wider than the area could pass, as its centre may fit while its
        // left edge is cut off.
        EXPECT_GT(moldura->x(), 0) << qPrintable(classe);
        // Two pixels of tolerance cover the rounding of halved sizes.
        EXPECT_LE(std::abs(moldura->geometry().center().x() - area.center().x()), 2) << qPrintable(classe);
        // For a frame taller than the area the halved difference is negative. max turns it into 0,
        // so the title bar stays within reach.
        EXPECT_LE(std::abs(moldura->y() - std::max(0, (area.height() - moldura->height()) / 2)), 2)
            << qPrintable(classe);
        qDeleteAll(mdi.subWindowList());
    };
    for (const QString &classe : {QStringLiteral("TRelDotacao"), QStringLiteral("TRelReceitaPrevisao")}) {
        budget::MostraJanelaListagem(principal, classe);
        centrada(classe);
    }
    MenuPrincipal *menu = MenuPrincipal::de(principal);
    ASSERT_TRUE(menu);
    // Gives the menu a screen size of the test's own, so that the command does not depend on the
    // small offscreen screen.
    menu->setTamanhoTela([] { return QSize(1280, 1024); });
    // The printing window is opened through its menu command and not by MostraJanelaListagem, so
    // this covers a second way of placing a window.
    menu->executa(QStringLiteral("Impresso1"));
    centrada(QStringLiteral("TImpOrcamento"));
    principal.SQLConnection1.close();
}

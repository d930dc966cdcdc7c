// The printed budget's frame, its sums and the first four statements.
#include "budget/Demonstrativo.h"
#include "budget/SomasOrcamento.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace platform::report;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// U, L and conteudo exist in another test source too. The unnamed namespace gives each source its
// own copy, so the two can be linked into one program.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// The database starts without the rows a statement needs, and each test inserts what it is about
// through these helpers. They fill just the columns listed and check nothing: codes must match
// between calls for rows to join, and that mismatch is itself used as a test case.
struct Base {
    TempDatabase t;
    platform::Database &db() { return t.db(); }

    // The state is stored as given, and several tests pass "ce" where UNIDADEFEDERATIVA has "CE".
    // That is deliberate, because the header must find the state whatever the case.
    void entidade(int cod, const char *uf, const QString &imagem = {}, int exercicio = 2026)
    {
        db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO, ENTUF, ENTIMAGEM) "
                                 "VALUES (:C, :N, :E, :U, :I)"),
                  {{L("C"), cod}, {L("N"), U("Entidade")}, {L("E"), exercicio}, {L("U"), L(uf)}, {L("I"), imagem}});
    }
    void estado(int cod, const char *sigla, const char *nome)
    {
        db().exec(QStringLiteral("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVADESC, "
                                 "UNIFEDERATIVASIGLA) VALUES (:C, :D, :S)"),
                  {{L("C"), cod}, {L("D"), U(nome)}, {L("S"), L(sigla)}});
    }
    // `cod` is the full twelve digits and `nivel` its depth. Sums go by leading digits and not by
    // a link between rows: a forecast under 111200000000 counts in the natures that begin with 1
    // and with 11.
    void natureza(const char *cod, const char *nome, int nivel, const char *legislacao = nullptr)
    {
        db().exec(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL, NATLEGISLACAO) "
                                 "VALUES (:C, :N, :V, :L)"),
                  {{L("C"), L(cod)}, {L("N"), U(nome)}, {L("V"), nivel},
                   {L("L"), legislacao ? QVariant(U(legislacao)) : QVariant()}});
    }
    // The amount is fixed at zero because the statement of legislation needs only the existence of
    // the row.
    void orcamento(int cod, const char *natureza)
    {
        db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO) "
                                 "VALUES (:C, :N, 0)"),
                  {{L("C"), cod}, {L("N"), L(natureza)}});
    }
    // `tipo` says which sphere the revenue belongs to: 2 is social security, and 1 the fiscal
    // budget. The source is always 0100, so a test that compares sources inserts its forecasts by
    // itself.
    void previsao(const char *natureza, int tipo, const char *valor)
    {
        db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PRETIPOORCAMENTO, PREVALOR, "
                                 "PREFONTERECURSO) VALUES (:N, :T, CAST(:V AS NUMERIC(18,2)), '0100')"),
                  {{L("N"), L(natureza)}, {L("T"), tipo}, {L("V"), L(valor)}});
    }
    void elemento(const char *cod)
    {
        db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:C, 'Elemento')"),
                  {{L("C"), L(cod)}});
    }
    void orgao(const char *cod, const char *nome)
    {
        db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES (:C, :N)"),
                  {{L("C"), L(cod)}, {L("N"), U(nome)}});
    }
    // `esfera` goes to DOTTIPOORCAMENTO and `tipo`, the kind of action, to DOTCODTIPO; their names
    // and positions are easy to swap. The element is not checked against NATUREZADESPESA, which
    // lets a test appropriate under a code that is no nature.
    void dotacao(int reduzido, const char *orgao, const char *unidade, const char *funcao, const char *numident,
                 const char *elemento, const char *projeto, int esfera, const char *valor, const char *tipo = "2")
    {
        db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                 "DOTNUMIDENT, DOTELEMENTO, DOTNUMEROPROJETO, DOTTIPOORCAMENTO, DOTVALOR, DOTCODTIPO) "
                                 "VALUES (:R, :O, :U, :F, :P, :E, :N, :T, CAST(:V AS NUMERIC(18,2)), :K)"),
                  {{L("R"), reduzido}, {L("O"), L(orgao)}, {L("U"), L(unidade)}, {L("F"), L(funcao)},
                   {L("P"), L(numident)}, {L("E"), L(elemento)}, {L("N"), L(projeto)}, {L("T"), esfera},
                   {L("V"), L(valor)}, {L("K"), L(tipo)}});
    }
    // `reduzido` ties the row to its appropriation. Nothing makes the rows by source add up to
    // DOTVALOR, and some tests set them apart on purpose to tell which of the two a statement
    // reads.
    void porFonte(int reduzido, const char *numident, const char *elemento, const char *fonte, const char *valor)
    {
        db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, DPFCODFONTE, "
                                 "DPFFONTE, DPFVALOR) VALUES (:R, :P, :E, :F, 'Fonte', CAST(:V AS NUMERIC(18,2)))"),
                  {{L("R"), reduzido}, {L("P"), L(numident)}, {L("E"), L(elemento)}, {L("F"), L(fonte)},
                   {L("V"), L(valor)}});
    }
    // The unit is registered first, under organ and unit joined, such as "0201", so that it is
    // there when the action names it. Calls for several actions of one unit repeat that
    // registration.
    void acao(const char *numident, const char *orgao, const char *unidade, const char *tipo, const char *numero,
              const char *nome)
    {
        testing_support::CadastraEstrutura(
            db(), {.funcoes = {}, .subfuncoes = {}, .unidades = {L(orgao) + L(unidade)}, .programas = {}});
        db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJTIPO, PRJNUMERO, "
                                 "PRJNOME) VALUES (:I, :O, :U, :T, :N, :M)"),
                  {{L("I"), L(numident)}, {L("O"), L(orgao)}, {L("U"), L(unidade)}, {L("T"), L(tipo)},
                   {L("N"), L(numero)}, {L("M"), U(nome)}});
    }

    // The single value of the select becomes a Currency, so amounts are compared as money and not
    // as doubles or text.
    Currency procedimento(const QString &sql, const platform::Params &p)
    {
        return Currency::fromVariant(db().scalar(sql, p));
    }
};

Currency valor(const char *texto)
{
    return Currency::fromString(L(texto));
}

// Two budgets' worth of expense rows: two organs, a social-security function,
// two sources, and a row by source whose element is no expense nature.
void despesas(Base &b)
{
    b.elemento("33903000");
    b.elemento("31901100");
    b.elemento("44905200");
    // The appropriations give 300 + 500 + 200 = 1000: 800 in organ 01 and 200 in organ 02, or 500
    // in function 04 and 500 in function 10. The fourth row is worth zero, yet has 70.00 by source
    // under an element that is no nature, so a sum that counts it shows 1070.
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "04122000120010000", 1, "300.00");
    b.dotacao(2, "01", "02", "10", "2002", "31901100", "10301000120020000", 2, "500.00");
    b.dotacao(3, "02", "01", "04", "1001", "44905200", "04122000110010000", 1, "200.00");
    b.dotacao(4, "02", "01", "04", "1002", "99999999", "04122000110020000", 1, "0.00");
    b.porFonte(1, "2001", "33903000", "0100", "100.00");
    b.porFonte(1, "2001", "33903000", "0200", "200.00");
    b.porFonte(2, "2002", "31901100", "0100", "500.00");
    b.porFonte(3, "1001", "44905200", "0200", "200.00");
    b.porFonte(4, "1002", "99999999", "0100", "70.00");
}

TEST(SomasOrcamento, TheProceduresAndTheServiceGiveTheSameTotals)
{
    Base b;
    // Type 1 has 600 + 50 and type 2 has 400. By leading digits, "1" reaches all three rows
    // (1050), "11" the two of type 1 (650) and "1721" the last (400).
    b.previsao("111200000000", 1, "600.00");
    b.previsao("172101020000", 2, "400.00");
    b.previsao("112100000000", 1, "50.00");
    despesas(b);
    // Everything is inserted before the first sum is asked for. The service reads its rows once
    // and answers the later calls from them, so a row added in between would reach the procedures
    // and not the service.
    budget::SomasOrcamento somas(b.db());

    struct Receita {
        const char *codigo;
        int qtd, tipo;
        const char *esperado;
    };
    for (const Receita &c : {Receita{"1", 1, 0, "1050.00"}, Receita{"1", 1, 1, "650.00"}, Receita{"1", 1, 2, "400.00"},
                             Receita{"9", 1, 0, "0.00"}, Receita{"11", 2, 0, "650.00"}, Receita{"1721", 4, 2, "400.00"}}) {
        // Two checks are made for each case: the stored procedure against a known amount, then the
        // service against the procedure. Q is how many leading digits of the nature are compared
        // with C, and T the type, where 0 takes both.
        const Currency db = b.procedimento(QStringLiteral("SELECT TOTAL FROM RECEITAFONTE(:Q, :C, :T)"),
                                           {{L("Q"), c.qtd}, {L("C"), L(c.codigo)}, {L("T"), c.tipo}});
        EXPECT_EQ(db, valor(c.esperado)) << c.codigo << " " << c.qtd << " " << c.tipo;
        EXPECT_EQ(somas.receitaFonte(c.qtd, L(c.codigo), c.tipo), db) << c.codigo;
    }

    struct Simples {
        const char *procedimento;
        const char *codigo;
        const char *esperado;
    };
    // Organ 03 has no appropriation at all. The procedure must return 0.00 for it, not an empty
    // result.
    for (const Simples &c : {Simples{"DESPESAORGAO", "01", "800.00"}, Simples{"DESPESAORGAO", "02", "200.00"},
                             Simples{"DESPESAORGAO", "03", "0.00"}, Simples{"DESPESAFUNCAO", "04", "500.00"},
                             Simples{"DESPESAFUNCAO", "10", "500.00"}}) {
        const Currency db = b.procedimento(QStringLiteral("SELECT TOTAL FROM %1(:C)").arg(L(c.procedimento)),
                                           {{L("C"), L(c.codigo)}});
        EXPECT_EQ(db, valor(c.esperado)) << c.procedimento << " " << c.codigo;
        // The QByteArray makes this a comparison of text. Two const char pointers compared with ==
        // would compare addresses.
        const Currency servico = QByteArray(c.procedimento) == "DESPESAORGAO" ? somas.despesaOrgao(L(c.codigo))
                                                                              : somas.despesaFuncao(L(c.codigo));
        EXPECT_EQ(servico, db) << c.procedimento;
    }
    // The struct of the revenue cases serves again, with its type left at 0 and not used. Category
    // "3" is 300 + 500 = 800, and "4490" needs four digits compared.
    for (const Receita &c : {Receita{"3", 1, 0, "800.00"}, Receita{"4490", 4, 0, "200.00"}, Receita{"7", 1, 0, "0.00"}}) {
        const Currency db = b.procedimento(QStringLiteral("SELECT TOTAL FROM DESPESACATEGORIAECONOMICA(:Q, :C)"),
                                           {{L("Q"), c.qtd}, {L("C"), L(c.codigo)}});
        EXPECT_EQ(db, valor(c.esperado)) << c.codigo;
        EXPECT_EQ(somas.despesaCategoriaEconomica(c.qtd, L(c.codigo)), db) << c.codigo;
    }

    struct OrgUni {
        const char *org, *uni, *codigo, *fonte;
        int qtd;
        const char *esperado;
    };
    // Source "0000" takes all sources: unit 01 of organ 01 has 300.00 under it, but 200.00 under
    // "0200". With Q at 8 the whole element is compared, and source 0100 gives 100.00.
    for (const OrgUni &c : {OrgUni{"01", "01", "3", "0000", 1, "300.00"}, OrgUni{"01", "01", "3", "0200", 1, "200.00"},
                            OrgUni{"01", "01", "33903000", "0100", 8, "100.00"},
                            OrgUni{"01", "02", "3", "0000", 1, "500.00"},
                            // The element that is no nature counts nowhere.
                            OrgUni{"02", "01", "9", "0000", 1, "0.00"}, OrgUni{"02", "01", "4", "0000", 1, "200.00"}}) {
        const Currency db = b.procedimento(QStringLiteral("SELECT TOTAL FROM DESPESACATECOORGUNI(:O, :U, :C, :F, :Q)"),
                                           {{L("O"), L(c.org)}, {L("U"), L(c.uni)}, {L("C"), L(c.codigo)},
                                            {L("F"), L(c.fonte)}, {L("Q"), c.qtd}});
        EXPECT_EQ(db, valor(c.esperado)) << c.org << c.uni << " " << c.codigo << " " << c.fonte;
        EXPECT_EQ(somas.despesaCatEcoOrgUni(L(c.org), L(c.uni), L(c.codigo), L(c.fonte), c.qtd), db);
    }

    struct Despesa {
        budget::FiltroDespesa filtro;
        const char *esperado;
    };
    // The values fill FiltroDespesa by position, so the order here must follow its members: organ,
    // unit, element, source, type, project, number of digits. The element filter needs that last
    // number, as in "4490" with 4.
    const auto F = [](const char *o, const char *u, const char *e, const char *f, int t, const char *p, int q) {
        return budget::FiltroDespesa{L(o), L(u), L(e), L(f), t, L(p), q};
    };
    // The first case sets no criterion and gives the whole 1000.00, without the 70.00 of the
    // element that is no nature. Source 0200 gives 200 + 200 = 400. The last case applies several
    // criteria at once and must leave the single row of 100.00.
    for (const Despesa &c : {Despesa{F("", "", "", "", 0, "", 0), "1000.00"},
                             Despesa{F("01", "", "", "", 0, "", 0), "800.00"},
                             Despesa{F("", "02", "", "", 0, "", 0), "500.00"},
                             Despesa{F("", "", "4490", "", 0, "", 4), "200.00"},
                             Despesa{F("", "", "", "0200", 0, "", 0), "400.00"},
                             Despesa{F("", "", "", "", 2, "", 0), "500.00"},
                             Despesa{F("", "", "", "", 0, "04122000120010000", 0), "300.00"},
                             Despesa{F("01", "01", "3", "0100", 1, "", 1), "100.00"}}) {
        const budget::FiltroDespesa &f = c.filtro;
        const Currency db = b.procedimento(
            QStringLiteral("SELECT TOTAL FROM DESPESA(:O, :U, :E, :F, :T, :P, :Q)"),
            {{L("O"), f.orgao}, {L("U"), f.unidade}, {L("E"), f.elemento}, {L("F"), f.fonte}, {L("T"), f.tipo},
             {L("P"), f.projeto}, {L("Q"), f.qtd}});
        EXPECT_EQ(db, valor(c.esperado)) << f.orgao.toStdString() << "|" << f.unidade.toStdString() << "|"
                                         << f.elemento.toStdString() << "|" << f.fonte.toStdString() << "|" << f.tipo;
        EXPECT_EQ(somas.despesa(f), db);
    }
    // One read of each kind of row for all the calls above.
    EXPECT_EQ(somas.leituras(), 2);
}

TEST(SomasOrcamento, TheSphereOfAnExpenseFollowsItsFunction)
{
    // Three functions make up social security. The codes are compared whole: "1" is fiscal
    // although "10" is not, and a blank code is fiscal too.
    for (const char *f : {"08", "09", "10"})
        EXPECT_EQ(budget::EsferaDaFuncao(L(f)), budget::Seguridade) << f;
    for (const char *f : {"04", "12", "", "1"})
        EXPECT_EQ(budget::EsferaDaFuncao(L(f)), budget::Fiscal) << f;
    // Revenue is placed by its type and expense by its function, so the two predicates take
    // different arguments. Geral accepts either sphere.
    EXPECT_TRUE(budget::ReceitaNaEsfera(2, budget::Geral));
    EXPECT_TRUE(budget::ReceitaNaEsfera(2, budget::Seguridade));
    EXPECT_FALSE(budget::ReceitaNaEsfera(1, budget::Seguridade));
    EXPECT_TRUE(budget::DespesaNaEsfera(L("10"), budget::Seguridade));
    EXPECT_FALSE(budget::DespesaNaEsfera(L("10"), budget::Fiscal));
}

// The revenue by source fixture: natures 1, 11, 17, 2, 24 and a level-3 one.
void receitas(Base &b)
{
    b.estado(6, "CE", "Ceará");
    b.entidade(1, "ce");
    // The forecasts sit below the printed levels: 111200000000 is of level 3, and 172101020000 has
    // no nature row at all. The lines get them by prefix: 600 + 400 = 1000 for nature 1, 600 for
    // 11 and 400 for 17. Natures 2 and 24 have no forecast.
    b.natureza("100000000000", "Receitas Correntes", 1);
    b.natureza("110000000000", "Receita Tributária", 2);
    b.natureza("111200000000", "Impostos sobre o Patrimônio", 3);
    b.natureza("170000000000", "Transferências Correntes", 2);
    b.natureza("200000000000", "Receitas de Capital", 1);
    b.natureza("240000000000", "Transferências de Capital", 2);
    b.previsao("111200000000", 1, "600.00");
    b.previsao("172101020000", 2, "400.00");
}

QByteArray conteudo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Demonstrativos, RevenueBySourcePrintsTheFirstTwoLevelsWithAValue)
{
    TempRoot root;
    Base b;
    receitas(b);
    Report r = budget::MontaDemonstrativo(budget::DescricaoReceitaFonte(), b.db(), U("Prefeitura de São Teste"));
    // The rows are computed before anything prints.
    ASSERT_EQ(r.master.rows.size(), 3);
    EXPECT_EQ(r.master.rows.value(0, L("DESCRICAO")).toString(), U("Receitas Correntes"));
    // The seven spaces are part of the description, put there for level 2. They stay in the
    // printed line, so other tests search for them as well.
    EXPECT_EQ(r.master.rows.value(1, L("DESCRICAO")).toString(), U("       Receita Tributária"));
    EXPECT_EQ(r.master.rows.value(2, L("VALOR")).value<Currency>(), valor("400.00"));
    // The total adds level 1 alone. Adding all three lines would count each forecast twice, 1000 +
    // 600 + 400 = 2000.
    EXPECT_EQ(r.variables[L("VALORTOTAL")].value<Currency>(), valor("1000.00"));
    EXPECT_EQ(r.variables[L("EXERCICIO")].toString(), L("2026"));
    EXPECT_EQ(r.variables[L("ENTIMAGEM")].toInt(), 2);

    const PreparedReport pronto = r.prepare();
    const QString csv = root.path() + L("/receita.csv");
    pronto.exportCsv(csv);
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/demonstrativo_receita_fonte.csv"))));

    // A second run gives the same file.
    Report outra = budget::MontaDemonstrativo(budget::DescricaoReceitaFonte(), b.db(), U("Prefeitura de São Teste"));
    // The report is built anew from the same database, so state left over from the first run, such
    // as a total that kept adding, would change the file.
    const QString csv2 = root.path() + L("/receita2.csv");
    outra.prepare().exportCsv(csv2);
    EXPECT_EQ(conteudo(csv2), conteudo(csv));
}

TEST(Demonstrativos, TheHeaderTakesTheFirstEntityJoinedToItsState)
{
    TempRoot root;
    {
        // No header row: the exercise empty and the bare "Estado: ".
        Base b;
        // With no entity the statement must still be built and printed. The title keeps its fixed
        // words, with two spaces where the year would stand.
        Report r = budget::MontaDemonstrativo(budget::DescricaoDespesaOrgao(), b.db(), U("Ent"));
        EXPECT_EQ(r.variables[L("EXERCICIO")].toString(), QString());
        EXPECT_EQ(r.variables[L("ESTADO")].toString(), L("Estado: "));
        const QStringList linhas = r.prepare().lines();
        EXPECT_TRUE(linhas.contains(U("Orçamento Programa Para o Exercício de  (em R$ 1,00)"))) << linhas.join('\n').toStdString();
        // No organ: the total prints empty.
        EXPECT_TRUE(linhas.contains(L("Total Geral:"))) << linhas.join('\n').toStdString();
    }
    Base b;
    b.estado(6, "CE", "Ceará");
    b.estado(7, "PI", "Piauí");
    // The logo names no file: no picture and no error.
    b.entidade(5, "pi", L("c:\\logos\\nenhum.bmp"), 2027);
    b.entidade(9, "ce", {}, 2025);
    // The file exists from here on, but the entity still names nenhum.bmp, so the report has no
    // picture. The path is changed to this file further down.
    root.write(L("logos/brasao.png"), QByteArray());
    Report r = budget::MontaDemonstrativo(budget::DescricaoReceitaFonte(), b.db(), U("Ent"));
    EXPECT_EQ(r.variables[L("EXERCICIO")].toString(), L("2027"));
    EXPECT_EQ(r.variables[L("ESTADO")].toString(), U("Estado: Piauí"));
    EXPECT_EQ(r.variables[L("ENTIMAGEM")].toInt(), 2);
    const PreparedReport pronto = r.prepare();
    for (const PlacedItem &i : pronto.pages.at(0).items)
        EXPECT_NE(i.kind, Item::Picture);

    // A logo that exists is the mapped file.
    b.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTIMAGEM = :I WHERE ENTCOD = 5"),
                {{L("I"), L("C:\\LOGOS\\brasao.png")}});
    // The stored C:\LOGOS\brasao.png must lead to logos/brasao.png under the temporary root,
    // whatever the drive and the case of the folder. The header is read directly, without
    // printing, because the file is empty and holds no picture to draw.
    const budget::CabecalhoOrcamento c = budget::LeCabecalhoOrcamento(b.db());
    EXPECT_EQ(c.imagem, root.path() + L("/logos/brasao.png"));
}

TEST(Demonstrativos, ExpenseByOrganPrintsEveryOrganAndTheirSum)
{
    TempRoot root;
    Base b;
    b.estado(6, "CE", "Ceará");
    b.entidade(1, "CE");
    b.orgao("01", "Gabinete do Prefeito");
    b.orgao("02", "Secretaria de Saúde");
    b.orgao("03", "Secretaria sem Dotações");
    despesas(b);
    Report r = budget::MontaDemonstrativo(budget::DescricaoDespesaOrgao(), b.db(), U("Ent"));
    // Organ 03 has no appropriation and keeps its row with zero, so a join that starts from the
    // appropriations would give two rows. The total is 800 + 200 + 0.
    ASSERT_EQ(r.master.rows.size(), 3);
    EXPECT_EQ(r.master.rows.value(2, L("VALOR")).value<Currency>(), Currency());
    EXPECT_EQ(r.variables[L("VALORTOTAL")].value<Currency>(), valor("1000.00"));
    const QStringList linhas = r.prepare().lines();
    for (const char *l : {"Gabinete do Prefeito 800,00", "Secretaria de Saúde 200,00", "Secretaria sem Dotações 0,00",
                          "Total Geral: 1.000,00", "Órgão Fixação", "Demonstrativo da Despesa por Orgão"})
        EXPECT_TRUE(linhas.contains(U(l))) << l << "\n" << linhas.join('\n').toStdString();
}

TEST(Demonstrativos, PagesAreNumberedOverTheWholeStatementAndThePdfReads)
{
    TempRoot root;
    Base b;
    b.estado(6, "CE", "Ceará");
    b.entidade(1, "CE");
    // Ninety-nine organs are enough for three pages. The codes are padded to two digits, so organs
    // 01 and 02 exist and take the appropriations of despesas(), 1000 in all.
    for (int i = 1; i <= 99; ++i)
        b.orgao(qPrintable(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))), "Orgao");
    despesas(b);
    Report r = budget::MontaDemonstrativo(budget::DescricaoDespesaOrgao(), b.db(), U("Prefeitura Municipal"));
    const PreparedReport pronto = r.prepare();
    ASSERT_EQ(pronto.pages.size(), 3u);
    // "1 / 3" on the first page needs the number of the last, so the footer can be completed after
    // all pages are laid out. The last line of each page is read, where the footer stands.
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(pronto.pages[size_t(p)].lines().last().endsWith(U("Página.: %1 / 3").arg(p + 1)))
            << pronto.pages[size_t(p)].lines().last().toStdString();

    // The skip comes after the checks on pages, which need no external program and have run by
    // now. What follows reads the text back from the PDF.
    if (!testing_support::temGhostscript())
        GTEST_SKIP() << "ghostscript is needed to read the PDF's text";
    const QString pdf = root.path() + L("/orgaos.pdf");
    pronto.exportPdf(pdf);
    // simplified() turns each run of blanks and line breaks into one space, since the extracted
    // text is spaced by the page's layout.
    const QString texto = testing_support::textoPdf(pdf).simplified();
    for (const char *t : {"Prefeitura Municipal", "Demonstrativo da Despesa por", "1.000,00"})
        EXPECT_TRUE(texto.contains(U(t))) << t;
}

TEST(Demonstrativos, LegislationListsEveryRevenueBudgetRow)
{
    Base b;
    b.natureza("172101020000", "Cota-Parte do FPM", 5, "Lei 5.172/66");
    b.natureza("111202000000", "IPTU", 5);
    b.natureza("111300000000", "Sem Orçamento", 5, "Lei X");
    // The budget rows decide what is listed: the third nature has a legislation text but no budget
    // row, so it stays out. The larger code is inserted first, so the ascending order expected
    // below can't come from the order of insertion.
    b.orcamento(1, "172101020000");
    b.orcamento(2, "111202000000");
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecLegis(), b.db(), U("Ent"));
    ASSERT_EQ(r.master.rows.size(), 2);
    // The twelve digits are split 4, 2, 2 and 4: 111202000000 becomes 1112.02.00.0000. A nature
    // with no legislation prints its line without the third column, as IPTU does.
    EXPECT_EQ(r.master.rows.value(0, L("CODIGO")).toString(), L("1112.02.00.0000"));
    EXPECT_EQ(r.master.rows.value(1, L("CODIGO")).toString(), L("1721.01.02.0000"));
    const QStringList linhas = r.prepare().lines();
    EXPECT_TRUE(linhas.contains(L("1112.02.00.0000 IPTU"))) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(L("1721.01.02.0000 Cota-Parte do FPM Lei 5.172/66")));
    EXPECT_TRUE(linhas.contains(U("Anexo 2, da Lei nº 4320, de 17/03/64 (Portaria SOF nº 8, de 04/02/85)")));
    EXPECT_TRUE(linhas.contains(U("Código Especificação Legislação")));
}

TEST(Demonstrativos, ActionsByTypeCloseEachGroupWithTheTypesWholeTotal)
{
    Base b;
    // The kind is the single digit after the first nine of the number: 10301000110010000 prints as
    // 10.301.0001.1.001.0000. Type "1" appears in two places with type "2" between them, and "X"
    // is a kind that has no title.
    b.acao("0001", "01", "01", "0", "28843000100010000", "Amortização da Dívida");
    b.acao("1001", "02", "01", "1", "10301000110010000", "Construção de Posto");
    b.acao("2001", "02", "01", "2", "10301000120010000", "Manutenção da Saúde");
    b.acao("2002", "02", "01", "2", "10301000120020000", "Sem Dotação");
    b.acao("3001", "02", "01", "1", "10301000130010000", "Outro Projeto");
    b.acao("4001", "02", "01", "X", "10301000140010000", "Tipo Estranho");
    b.dotacao(1, "01", "01", "28", "0001", "46907100", "", 1, "50.00", "0");
    b.dotacao(2, "02", "01", "10", "1001", "44905100", "", 2, "100.00", "1");
    b.dotacao(3, "02", "01", "10", "2001", "33903000", "", 2, "30.00", "2");
    b.dotacao(4, "02", "01", "10", "2001", "33903900", "", 2, "20.00", "2");
    b.dotacao(5, "02", "01", "10", "3001", "44905200", "", 2, "7.00", "1");
    Report r = budget::MontaDemonstrativo(budget::DescricaoAcoesporTipo(), b.db(), U("Ent"));
    // Six actions give six rows, also the two without appropriations. Row 5 is the action of kind
    // X, which keeps the title "1-Projetos" of the row before it.
    ASSERT_EQ(r.master.rows.size(), 6);
    EXPECT_EQ(r.master.rows.value(5, L("DESCRICAO")).toString(), L("1-Projetos"));
    const QStringList linhas = r.prepare().lines();
    // A group closes when the kind changes, so "1-Projetos" opens twice, and each closing shows
    // the whole of that kind, 100 + 7 = 107. The final total counts each kind once, 50 + 107 + 50
    // = 207, and is therefore not the sum of the printed subtotals.
    const QStringList esperadas = {
        U("0-Operações Especiais"),
        U("01.01 28.843.0001.0.001.0000 Amortização da Dívida 50,00"),
        U("Sub Total: 50,00"),
        U("1-Projetos"),
        U("02.01 10.301.0001.1.001.0000 Construção de Posto 100,00"),
        U("Sub Total: 107,00"),
        U("2-Atividades"),
        U("02.01 10.301.0001.2.001.0000 Manutenção da Saúde 50,00"),
        U("02.01 10.301.0001.2.002.0000 Sem Dotação 0,00"),
        U("Sub Total: 50,00"),
        U("1-Projetos"),
        U("02.01 10.301.0001.3.001.0000 Outro Projeto 7,00"),
        U("Sub Total: 107,00"),
        // Outside 0-9: the previous title, a group of its own.
        U("1-Projetos"),
        U("02.01 10.301.0001.4.001.0000 Tipo Estranho 0,00"),
        U("Sub Total: 0,00"),
        U("Total: 207,00"),
    };
    const qsizetype inicio = linhas.indexOf(esperadas.first());
    // indexOf gives -1 when the first line is missing, and mid() from there would compare an
    // unrelated slice. With the start known, the block is compared whole, so order and extra lines
    // count too.
    ASSERT_GE(inicio, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas.mid(inicio, esperadas.size()), esperadas) << linhas.join('\n').toStdString();
}

}

namespace {

// More revenue lines than functions; a forecast under nature 9, which has no
// level-1 line; functions 08 and 10 social security, 12 without appropriations.
void receitaEDespesa(Base &b)
{
    receitas(b);
    // This forecast brings natures 2 and 24 into print. With the next one, the two revenue totals
    // come apart: the lines of level 1 add up to 1.000 + 300 = 1.300, while the spheres hold all
    // forecasts, 600 + 300 + 50 fiscal and 400 social security, 1.350 in all.
    b.previsao("241000000000", 1, "300.00");
    b.previsao("910000000000", 1, "50.00");
    for (const auto &[codigo, nome] : {std::pair{"04", "Administração"}, std::pair{"08", "Assistência Social"},
                                       std::pair{"10", "Saúde"}, std::pair{"12", "Educação"}})
        b.db().exec(QStringLiteral("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES (:C, :N)"),
                    {{L("C"), L(codigo)}, {L("N"), U(nome)}});
    b.orgao("01", "Gabinete");
    b.orgao("02", "Secretaria de Saúde");
    b.orgao("03", "Secretaria sem Dotações");
    // By sphere the expense is 200 fiscal, from function 04, and 500 + 100 = 600 social security,
    // from functions 10 and 08. Organ 02 carries both social-security functions, so it alone has
    // the 600.
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "", 1, "200.00");
    b.dotacao(2, "02", "01", "10", "2002", "33903000", "", 2, "500.00");
    b.dotacao(3, "02", "01", "08", "2003", "33903000", "", 2, "100.00");
}

TEST(Demonstrativos, RevenueBesideExpenseByFunctionPrintsEachColumnToItsLength)
{
    TempRoot root;
    Base b;
    receitaEDespesa(b);
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecFonteDesFuncao(), b.db(), U("Prefeitura de São Teste"));
    EXPECT_EQ(r.variables[L("EXERCICIIO")].toString(), L("2026"));
    const QString csv = root.path() + L("/funcao.csv");
    r.prepare().exportCsv(csv);
    // Four functions stand beside five revenue lines here, so it is the expense column that ends
    // first. The fixture holds the blanks that leaves.
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/demonstrativo_receita_funcao.csv"))));
}

TEST(Demonstrativos, RevenueBesideExpenseByOrganPrintsEveryOrgan)
{
    Base b;
    receitaEDespesa(b);
    // More organs than revenue lines: the footer follows the longer column.
    for (int i = 4; i <= 9; ++i)
        b.orgao(qPrintable(QStringLiteral("0%1").arg(i)), "Outro");
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecFonteDespUso(), b.db(), U("Ent"));
    const QStringList linhas = r.prepare().lines();
    EXPECT_TRUE(linhas.contains(U("Receitas Correntes 1.000,00 Gabinete 200,00"))) << linhas.join('\n').toStdString();
    // The two columns are independent lists set side by side by position: the third revenue line
    // meets the third organ and has nothing to do with it.
    EXPECT_TRUE(linhas.contains(U("       Transferências Correntes 400,00 Secretaria sem Dotações 0,00")));
    const qsizetype ultimoOrgao = linhas.lastIndexOf(U("Outro 0,00"));
    // The general total has 1.300,00 for revenue and the total of the spheres 1.350,00. The
    // difference is the 50,00 under nature 9, which has no line of level 1 but does belong to a
    // sphere.
    const qsizetype total = linhas.indexOf(U("Total Geral do Orçamento: 1.300,00 800,00"));
    ASSERT_GE(total, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(total, ultimoOrgao + 1);
    EXPECT_TRUE(linhas.contains(U("Orçamento Fiscal 950,00 200,00")));
    EXPECT_TRUE(linhas.contains(U("Orçamento da Seguridade Social 400,00 600,00")));
    EXPECT_TRUE(linhas.contains(U("Total 1.350,00 800,00")));
    EXPECT_TRUE(linhas.contains(U("Receita por Fontes e Despesa por Órgãos Municipais")));
}

}

namespace {

TEST(Demonstrativos, RevenueBesideExpenseByUnitSumsEachUnitsRowsBySource)
{
    Base b;
    receitas(b);
    b.elemento("33903000");
    const auto unidade = [&](const char *orgao, const char *codigo, const char *nome) {
        b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                                   "VALUES (:O, :U, :OU, :N)"),
                    {{L("O"), L(orgao)}, {L("U"), L(codigo)}, {L("OU"), L(orgao) + L(codigo)}, {L("N"), U(nome)}});
    };
    // Five units of organ 03 follow in the loop, which makes seven in all. None but the first has
    // an appropriation, so the others must print 0,00.
    unidade("01", "01", "Gabinete");
    unidade("02", "01", "Fundo de Saúde");
    for (int i = 2; i <= 6; ++i)
        unidade("03", qPrintable(QStringLiteral("0%1").arg(i)), "Sem Dotações");
    // 100,00 appropriated, its rows by source 90,00.
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "", 1, "100.00");
    b.porFonte(1, "2001", "33903000", "0100", "60.00");
    b.porFonte(1, "2001", "33903000", "0200", "30.00");
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecFonteDespUnidade(), b.db(), U("Ent"));
    EXPECT_EQ(r.variables[L("VALORTOTAL2")].value<Currency>(), valor("100.00"));
    const QStringList linhas = r.prepare().lines();
    EXPECT_TRUE(linhas.contains(U("Receitas Correntes 1.000,00 Gabinete 90,00"))) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(U("       Receita Tributária 600,00 Fundo de Saúde 0,00")));
    EXPECT_TRUE(linhas.contains(U("Fontes Unidades Orçamentárias")));
    // Seven units beside three revenue lines: the totals follow the seventh.
    const qsizetype ultima = linhas.lastIndexOf(U("Sem Dotações 0,00"));
    ASSERT_GE(ultima, 0);
    // The line right after the last unit must be the total, with no gap or repeated revenue line
    // in between.
    EXPECT_EQ(linhas.value(ultima + 1), U("Total Geral do Orçamento: 1.000,00 100,00"));
    EXPECT_TRUE(linhas.contains(U("Orçamento Fiscal 600,00 100,00")));
}

}

namespace {

// Current revenue of 1000 and capital revenue of 300 are fixed here, with 1200 of current expense.
// Each test then adds the capital expense, and with it chooses the sign of the capital result: 300
// balances it and 250 leaves 50 over.
struct Anexo1 : Base {
    Anexo1()
    {
        estado(6, "CE", "Ceará");
        entidade(1, "CE");
        natureza("100000000000", "Receitas Correntes", 1);
        natureza("110000000000", "Receita Tributária", 2);
        natureza("200000000000", "Receitas de Capital", 1);
        natureza("240000000000", "Transferências de Capital", 2);
        previsao("111200000000", 1, "1000.00");
        previsao("241000000000", 1, "300.00");
        // The codes are short here, "3" and "33" instead of eight digits, and the element 33903000
        // still falls under both, since amounts are gathered by the code's leading digits.
        for (const auto &[codigo, nome, nivel] :
             {std::tuple{"3", "Despesas Correntes", 1}, std::tuple{"33", "Outras Despesas Correntes", 2},
              std::tuple{"4", "Despesas de Capital", 1}, std::tuple{"44", "Investimentos", 2},
              std::tuple{"9", "Reserva de Contingência", 1}})
            db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATNIVEL) VALUES (:C, :N, :V)"),
                      {{L("C"), L(codigo)}, {L("N"), U(nome)}, {L("V"), nivel}});
        dotacao(1, "01", "01", "04", "2001", "33903000", "", 1, "1200.00");
    }
    // The expense column's rows as printed: description and value.
    QStringList despesa(Report &r)
    {
        // The expense column is the second subreport of the master band, hence index 1. A blank
        // row comes out as "|" alone, so a test sees it in the list and can tell it from a row
        // that is missing.
        QStringList out;
        const Rows &rows = r.master.band.subReports.at(1).rows;
        for (int i = 0; i < rows.size(); ++i)
            out << (rows.value(i, L("DESCRICAO2")).toString() + L("|") + formatValue(rows.value(i, L("VALOR2"))));
        return out;
    }
};

TEST(Demonstrativos, AnnexOnePrintsEachCategorysResultUnderItsExpense)
{
    Anexo1 b;
    // Capital expense equals capital revenue, 300 each, so there is no result to announce and the
    // last row is blank. The current side has 1.000 − 1.200 = −200 and prints as a deficit with
    // its sign.
    b.dotacao(2, "01", "01", "04", "1001", "44905200", "", 1, "300.00");
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecDesCatEco(), b.db(), U("Ent"));
    EXPECT_EQ(b.despesa(r), (QStringList{U("Despesas Correntes|1.200,00"), U("       Outras Despesas Correntes|1.200,00"),
                                         U("Déficit Corrente|-200,00"), U("Despesas de Capital|300,00"),
                                         U("       Investimentos|300,00"), U("|")}));
    // Results are not expense: the total is 1.200 + 300 and leaves the −200 out.
    EXPECT_EQ(r.variables[L("VALORTOTAL2")].value<Currency>(), valor("1500.00"));
    const QStringList linhas = r.prepare().lines();
    for (const char *l : {"Total Geral do Orçamento: 1.300,00 1.500,00", "RESUMO", "Receitas Correntes  1.000,00",
                          "Receitas de Capital 300,00", "Despesas Correntes  1.200,00", "Despesas de Capital 300,00",
                          "Reserva de Contingência 0,00", "Receitas Despesas", "Anexo 1, da LeiI No. 4.320/64",
                          "Sistema VARNEO - Módulo: Orçamento Público Página. : 1 / 1"})
        EXPECT_TRUE(linhas.contains(U(l))) << l << "\n" << linhas.join('\n').toStdString();
}

TEST(Demonstrativos, AnnexOnePrintsTheCapitalResultWithoutAReserve)
{
    Anexo1 b;
    b.dotacao(2, "01", "01", "04", "1001", "44905200", "", 1, "250.00");
    // Element 99999999 falls under "9", the reserve, and gives that category a row. The capital
    // result, 300 − 250 = 50, must come before it, straight after the capital lines.
    b.dotacao(3, "01", "01", "04", "1002", "99999999", "", 1, "10.00");
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecDesCatEco(), b.db(), U("Ent"));
    const QStringList d = b.despesa(r);
    EXPECT_EQ(d.mid(3, 3), (QStringList{U("Despesas de Capital|250,00"), U("       Investimentos|250,00"),
                                        U("Superávit de Capital|50,00")}));
    // Nothing under the reserve; the expense's total is the three categories'.
    EXPECT_EQ(d.mid(6), (QStringList{U("Reserva de Contingência|10,00"), U("|")}));
    // The reserve counts in this total, 1.200 + 250 + 10 = 1.460, while the surplus of 50 does
    // not.
    EXPECT_EQ(r.variables[L("VALORTOTAL2")].value<Currency>(), valor("1460.00"));
}

}

namespace {

TEST(Demonstrativos, TheScheduleSpreadsRevenueByBimesterAndOrgansByMonth)
{
    Base b;
    b.estado(6, "CE", "Ceará");
    b.db().exec(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTEXERCICIO, ENTUF, ENTCIDADE, ENTRESPONSAVEL, "
                               "ENTTITULO) VALUES (1, 'Ent', 2026, 'CE', :C, :R, 'Prefeito')"),
                {{L("C"), U("São Teste")}, {L("R"), U("Maria da Silva")}});
    b.natureza("100000000000", "Receitas Correntes", 1);
    b.natureza("110000000000", "Receita Tributária", 2);
    b.previsao("111200000000", 1, "600.00");
    b.orgao("01", "Gabinete do Prefeito");
    b.orgao("02", "Secretaria de Saúde");
    b.orgao("03", "Secretaria de Educação");
    // Organ 03 has an abbreviation and prints as SEDUC. Organ 02 has one made of blanks, which
    // must count as none, so its full name is printed; organ 01 has the column unset and prints
    // its name too.
    b.db().exec(QStringLiteral("UPDATE ORGAO SET ORGABREV = 'SEDUC' WHERE ORGCODIGO = '03'"));
    b.db().exec(QStringLiteral("UPDATE ORGAO SET ORGABREV = '  ' WHERE ORGCODIGO = '02'"));
    // Each organ gets 100.00 for the year. A twelfth is 8.333..., so the months print 8,33, and
    // the total's months must be 300 / 12 = 25,00. Adding the three rounded amounts would give
    // 24,99.
    for (int o = 1; o <= 3; ++o)
        b.dotacao(o, qPrintable(QStringLiteral("0%1").arg(o)), "01", "04", qPrintable(QStringLiteral("200%1").arg(o)),
                  "33903000", "", 1, "100.00");
    // The statement has two parts of different layout, revenue and expense, on a page each. They
    // are prepared together so the page numbers run on: the first ends with "1 / 2" and the second
    // with "2 / 2".
    const PreparedReport pronto = budget::PreparaDemonstrativo(budget::DescricaoDesenbolso(), b.db(), U("Ent"));
    ASSERT_EQ(pronto.pages.size(), 2u);
    const QStringList receita = pronto.pages[0].lines();
    const QStringList despesa = pronto.pages[1].lines();
    // Only the start of the line with place and date is compared. What follows the city is left
    // unchecked, so the test doesn't depend on the day it runs.
    const QString data = QStringLiteral("São Teste, ");
    // The 600.00 is spread over six bimesters of 100,00. The indent of level 2 is three spaces in
    // this statement, against seven in the revenue by source.
    for (const char *l : {"PROGRAMAÇÃO DA EXECUÇÃO ORÇAMENTÁRIA E FINANCEIRA", "ANEXO I – FLUXO BIMESTRAL DE RECEITA",
                          "Fonte Total 1º Bimestre 2º Bimestre 3º Bimestre 4º Bimestre 5º Bimestre 6º Bimestre",
                          "Receitas Correntes 600,00 100,00 100,00 100,00 100,00 100,00 100,00",
                          "   Receita Tributária 600,00 100,00 100,00 100,00 100,00 100,00 100,00",
                          "Total Geral: 600,00 100,00 100,00 100,00 100,00 100,00 100,00", "Maria da Silva", "Prefeito"})
        EXPECT_TRUE(receita.contains(U(l))) << l << "\n" << receita.join('\n').toStdString();
    EXPECT_TRUE(receita.last().endsWith(U("Página.: 1 / 2")));
    // The twelve months are split into two tables. In the first the line goes from the organ
    // straight to its months, although the heading has "Total"; in the second the organ's yearly
    // amount comes before July.
    for (const char *l : {"ANEXO II – CRONOGRAMA DE EXECUÇÃO MENSAL DE DESEMBOLSO FINANCEIRO",
                          "Órgão Total Janeiro Fevereiro Março Abril Maio Junho",
                          "Gabinete do Prefeito 8,33 8,33 8,33 8,33 8,33 8,33",
                          "Secretaria de Saúde 8,33 8,33 8,33 8,33 8,33 8,33", "SEDUC 8,33 8,33 8,33 8,33 8,33 8,33",
                          "Total Geral: 25,00 25,00 25,00 25,00 25,00 25,00",
                          "Órgão Total Julho Agosto Setembro Outubro Novembro Dezembro",
                          "Gabinete do Prefeito 100,00 8,33 8,33 8,33 8,33 8,33 8,33",
                          "Total Geral: 300,00 25,00 25,00 25,00 25,00 25,00 25,00", "Maria da Silva"})
        EXPECT_TRUE(despesa.contains(U(l))) << l << "\n" << despesa.join('\n').toStdString();
    // The expense page holds two tables but one signature, so the line with the city must be there
    // once.
    EXPECT_EQ(std::count_if(despesa.begin(), despesa.end(), [&](const QString &l) { return l.startsWith(data); }), 1);
    EXPECT_TRUE(despesa.last().endsWith(U("Página.: 2 / 2")));
}

}

namespace {

struct Anexo2 : Base {
    Anexo2()
    {
        estado(6, "CE", "Ceará");
        entidade(1, "CE");
        natureza("100000000000", "Receitas Correntes", 1);
        natureza("170000000000", "Transferências Correntes", 2);
        natureza("172101020000", "Cota-Parte do FPM", 5);
        natureza("172101050000", "Cota-Parte do ITR", 5);
        // One forecast belongs to each sphere: FPM is of type 2 and ITR of type 1. The amount
        // 1234.55 has cents so that a percentage of it must be rounded.
        previsao("172101020000", 2, "1000.00");
        previsao("172101050000", 1, "1234.55");
    }
};

TEST(Demonstrativos, AnnexTwoOfTheRevenuePutsEachLevelInItsColumn)
{
    Anexo2 b;
    Report geral = budget::MontaDemonstrativo(budget::DescricaoRecCatEco(), b.db(), U("Ent"), budget::Geral);
    const QStringList g = geral.prepare().lines();
    // The last lines apply 20 % to the transfers: 1.234,55 gives 246,91 and 1.000,00 gives 200,00,
    // together 446,91. ICMS has no forecast and is still listed with zeros.
    for (const char *l : {"Receitas Segundo as Categorias Econômicas - Orçamento Consolidado",
                          "Código Especificação Detalhamento Fonte Cat. Econômica",
                          "1000.00.00.0000 Receitas Correntes 2.234,55", "1700.00.00.0000 Transferências Correntes 2.234,55",
                          "1721.01.02.0000 Cota-Parte do FPM 1.000,00", "1721.01.05.0000 Cota-Parte do ITR 1.234,55",
                          "Total Geral: 2.234,55", "RESUMO POR ESFERA", "Orçamento Fiscal 1.234,55",
                          "Orçamento da Seguridade Social 1.000,00", "Total da Previsão 2.234,55",
                          "ITR 1.234,55 20,00 % 246,91", "FPM 1.000,00 20,00 % 200,00", "ICMS 0,00 20,00 % 0,00",
                          "Totais 2.234,55 20,00 % 446,91"})
        EXPECT_TRUE(g.contains(U(l))) << l << "\n" << g.join('\n').toStdString();
    // The level decides the column.
    EXPECT_EQ(geral.master.rows.value(0, L("VALOR3")).value<Currency>(), valor("2234.55"));
    EXPECT_FALSE(geral.master.rows.value(1, L("VALOR3")).isValid());
    EXPECT_EQ(geral.master.rows.value(1, L("VALOR2")).value<Currency>(), valor("2234.55"));
    EXPECT_EQ(geral.master.rows.value(2, L("VALOR")).value<Currency>(), valor("1000.00"));

    // With a sphere chosen, the FPM line disappears and the total falls to the 1.234,55 of ITR.
    // The summary by sphere would have nothing to compare, and it is absent.
    Report fiscal = budget::MontaDemonstrativo(budget::DescricaoRecCatEco(), b.db(), U("Ent"), budget::Fiscal);
    const QStringList f = fiscal.prepare().lines();
    EXPECT_TRUE(f.contains(U("Receitas Segundo as Categorias Econômicas - Orçamento Fiscal")));
    EXPECT_TRUE(f.contains(U("Total Geral: 1.234,55"))) << f.join('\n').toStdString();
    // The lines are joined first because contains() on the list asks for a whole line. On the
    // joined text it finds the name wherever it stands, which a check for absence needs.
    EXPECT_FALSE(f.join('\n').contains(U("Cota-Parte do FPM")));
    EXPECT_TRUE(f.contains(U("1721.01.05.0000 Cota-Parte do ITR 1.234,55")));
    EXPECT_FALSE(f.contains(U("RESUMO POR ESFERA")));
}

}

namespace {

TEST(Demonstrativos, AnnexOneWithoutAReserveStillPrintsTheCapitalResultAndItsPdfReads)
{
    TempRoot root;
    Anexo1 b;
    b.dotacao(2, "01", "01", "04", "1001", "44905200", "", 1, "250.00");
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecDesCatEco(), b.db(), U("Prefeitura Municipal"));
    const QStringList d = b.despesa(r);
    // No row of the reserve exists here, so the capital result can't depend on reaching it: the
    // surplus of 50,00 must be the last row. mid(3) runs to the end of the list, so an extra row
    // would fail the test.
    EXPECT_EQ(d.mid(3), (QStringList{U("Despesas de Capital|250,00"), U("       Investimentos|250,00"),
                                     U("Superávit de Capital|50,00")}));
    if (!testing_support::temGhostscript())
        GTEST_SKIP() << "ghostscript is needed to read the PDF's text";
    const QString pdf = root.path() + L("/anexo1.pdf");
    r.prepare().exportPdf(pdf);
    const QString texto = testing_support::textoPdf(pdf).simplified();
    // 1.300,00 is the revenue and 1.450,00 the expense, 1.200 + 250, both read from the text of
    // the finished PDF.
    for (const char *t : {"Prefeitura Municipal", "Categorias", "1.300,00", "1.450,00"})
        EXPECT_TRUE(texto.contains(U(t))) << t << "\n" << texto.toStdString();
}

}

namespace {

// Annex 2 of the expense: two organs, three units (one without
// appropriations), an element of two sources, a social-security function.
void despesaPorUnidade(Base &b)
{
    b.estado(6, "CE", "Ceará");
    b.entidade(1, "ce");
    const auto natureza = [&](const char *cod, const char *nome, int nivel) {
        b.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATNIVEL) VALUES (:C, :N, :V)"),
                    {{L("C"), L(cod)}, {L("N"), U(nome)}, {L("V"), nivel}});
    };
    // Natures of levels 1, 2, 3 and 5 are given, one chain for staff and one for supplies. The
    // codes have eight digits with zeros at the end, so the digits that count for a sum depend on
    // the level.
    natureza("30000000", "Despesas Correntes", 1);
    natureza("31000000", "Pessoal e Encargos Sociais", 2);
    natureza("31900000", "Aplicações Diretas", 3);
    natureza("31901100", "Vencimentos e Vantagens Fixas", 5);
    natureza("33000000", "Outras Despesas Correntes", 2);
    natureza("33900000", "Aplicações Diretas", 3);
    natureza("33903000", "Material de Consumo", 5);
    b.orgao("01", "Secretaria de Administração");
    b.orgao("02", "Secretaria de Saúde");
    const auto unidade = [&](const char *orgao, const char *codigo, const char *nome) {
        b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                                   "VALUES (:O, :U, :OU, :N)"),
                    {{L("O"), L(orgao)}, {L("U"), L(codigo)}, {L("OU"), L(orgao) + L(codigo)}, {L("N"), U(nome)}});
    };
    // The units are inserted in reverse order, so pages that come out as 01/01, 01/02 and 02/01
    // must have been sorted by organ and unit.
    unidade("02", "01", "Fundo Municipal de Saúde");
    unidade("01", "02", "Departamento sem Dotações");
    unidade("01", "01", "Gabinete do Prefeito");
    // Fiscal expense is 300, split into two sources, and social security is 500 in one. The
    // element with two sources is what makes a nature take two lines in the statements.
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "", 1, "300.00");
    b.porFonte(1, "2001", "33903000", "0100", "100.00");
    b.porFonte(1, "2001", "33903000", "0201", "200.00");
    b.dotacao(2, "02", "01", "10", "2002", "31901100", "", 2, "500.00");
    b.porFonte(2, "2002", "31901100", "0100", "500.00");
}

TEST(Demonstrativos, ExpenseAnnexTwoPrintsEachUnitOnItsOwnPage)
{
    TempRoot root;
    Base b;
    despesaPorUnidade(b);
    PreparedReport p =
        budget::PreparaDemonstrativo(budget::DescricaoDesCatEco(), b.db(), U("Prefeitura de São Teste"));
    ASSERT_EQ(p.pages.size(), 3u);
    // The unit without appropriations: its header, no line, a zero total.
    const QStringList segunda = p.pages[1].lines();
    EXPECT_TRUE(segunda.contains(U("Unidade Orçamentária: 02 Departamento sem Dotações")));
    EXPECT_TRUE(segunda.contains(U("Total da Unidade: 0,00"))) << segunda.join('\n').toStdString();
    // The whole page is searched for the code of the first level, because a zero total alone would
    // not show that the lines were left out.
    EXPECT_FALSE(segunda.join('\n').contains(L("3.0.00.00.00")));
    const QString csv = root.path() + L("/despesa.csv");
    p.exportCsv(csv);
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/demonstrativo_despesa_unidade.csv"))));
}

TEST(Demonstrativos, ExpenseAnnexTwoPutsEachLevelInItsColumn)
{
    Base b;
    despesaPorUnidade(b);
    Report r = budget::MontaDemonstrativo(budget::DescricaoDesCatEco(), b.db(), U("Ent"));
    ASSERT_EQ(r.master.rows.size(), 3);
    EXPECT_EQ(r.master.rows.value(0, L("UNDNOME")).toString(), U("Gabinete do Prefeito"));
    // The detail rows depend on the unit being printed, so they are asked for with a context that
    // places the master on row 0, the first unit. The printed text isn't enough here: once blanks
    // are dropped, it can't show in which column an amount stood.
    const Context x{r.variables, {{&r.master.rows, 0}}};
    const Rows linhas = r.master.detailRows(x);
    ASSERT_EQ(linhas.size(), 5);
    // Level 1 in "Cat. Econômica", level 2 in "Grupo Natureza", the rest in "Detalhamento".
    const struct {
        int linha;
        // The amounts are compared as text, already formatted, with an empty text in the two
        // columns a line doesn't use. The last two cases are one nature split by source, 100,00
        // and 200,00, which together make the 300,00 of the levels above.
        const char *codigo, *fonte, *valor, *valor2, *valor3;
    } casos[] = {{0, "3.0.00.00.00", "", "", "", "300,00"},
                 {1, "3.3.00.00.00", "", "", "300,00", ""},
                 {2, "3.3.90.00.00", "", "300,00", "", ""},
                 {3, "3.3.90.30.00", "0100", "100,00", "", ""},
                 {4, "3.3.90.30.00", "0201", "200,00", "", ""}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linha);
        EXPECT_EQ(linhas.value(k.linha, L("CODIGO")).toString(), L(k.codigo));
        EXPECT_EQ(linhas.value(k.linha, L("DPFCODFONTE")).toString(), L(k.fonte));
        EXPECT_EQ(linhas.value(k.linha, L("VALOR")).toString(), L(k.valor));
        EXPECT_EQ(linhas.value(k.linha, L("VALOR2")).toString(), L(k.valor2));
        EXPECT_EQ(linhas.value(k.linha, L("VALOR3")).toString(), L(k.valor3));
    }
    // TOTAL belongs to the unit's own row, 300,00, while the two variables cover the whole budget:
    // 800,00, of which 500,00 in social security.
    EXPECT_EQ(r.master.rows.value(0, L("TOTAL")).toString(), L("300,00"));
    EXPECT_EQ(r.variables[L("TOTALGERAL")].toString(), L("800,00"));
    EXPECT_EQ(r.variables[L("VALORSEGURIDADE")].toString(), L("500,00"));
}

}

TEST(Demonstrativos, ExpenseAnnexTwoPrintsTheTenDigitsOfASourceCode)
{
    Base b;
    despesaPorUnidade(b);
    // A ten-digit code is added beside the four-digit ones of the same element, so both lengths go
    // through the same column.
    b.porFonte(1, "2001", "33903000", "1500000000", "50.00");
    for (const budget::DescricaoDemonstrativo &d :
         {budget::DescricaoDesCatEco(), budget::DescricaoDesCatEcoConsolidado()}) {
        SCOPED_TRACE(d.classe.toStdString());
        const PreparedReport p = budget::PreparaDemonstrativo(d, b.db(), U("Ent"));
        int vistos = 0;
        for (const auto &pagina : p.pages)
            for (const auto &item : pagina.items) {
                // The cells to measure are found by their text, and everything else on the page is
                // passed over.
                if (item.text != L("1500000000") && item.text != L("0201"))
                    continue;
                ++vistos;
                // The width the text takes in its font, in mm (measured at 72 dpi: a point a pixel).
                QFont fonte(item.font.family);
                fonte.setPointSizeF(item.font.size);
                fonte.setBold(item.font.bold);
                QImage medida(1, 1, QImage::Format_RGB32);
                // The image sets the resolution for the measurement: 72 dots an inch are 72 /
                // 0.0254, about 2835 dots a metre. A pixel is then a point, so a width of 20
                // pixels is 20 × 25.4 / 72 = 7.06 mm, the unit of item.rect.
                medida.setDotsPerMeterX(int(std::lround(72 / 0.0254)));
                medida.setDotsPerMeterY(int(std::lround(72 / 0.0254)));
                const double largura = QFontMetricsF(fonte, &medida).horizontalAdvance(item.text) * 25.4 / 72;
                EXPECT_LE(largura, item.rect.width()) << item.text.toStdString();
            }
        // Without this count the test would pass if neither code were printed, since no width
        // would have been compared.
        EXPECT_GE(vistos, 2);
    }
}

namespace {

// `elemento` is the same amount on both lines of the nature, because the consolidated statement
// repeats the nature's whole sum beside each source and does not split it.
struct CasoConsolidado {
    int esfera;
    const char *cab2;
    int linhas;          // printed lines
    const char *elemento;   // 3.3.90.30.00's amount on each of its lines
    bool resumo;
};

class DespesaConsolidada : public testing::TestWithParam<CasoConsolidado> {};

TEST_P(DespesaConsolidada, LinesHoldTheSpheresAmountsAndTheTotalTheWholeBudget)
{
    const CasoConsolidado k = GetParam();
    Base b;
    despesaPorUnidade(b);
    // A nature of level 4 sums on its first five characters (33903...).
    b.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATNIVEL) VALUES ('33903900', "
                               "'Nível quatro', 4)"));
    Report r = budget::MontaDemonstrativo(budget::DescricaoDesCatEcoConsolidado(), b.db(), U("Ent"), k.esfera);
    EXPECT_EQ(r.variables[L("CAB2")].toString(), U(k.cab2));
    const QStringList linhas = r.prepare().lines();
    const QString todas = linhas.join('\n');
    // For the whole budget nine lines are expected: four of staff (3.1.90.11.00 and its upper
    // levels, level 1 included), two upper levels of supplies, two for 3.3.90.30.00 with its two
    // sources, and one of level 4. The fiscal sphere loses the three staff lines below level 1 and
    // has six.
    EXPECT_EQ(r.master.rows.size(), k.linhas) << todas.toStdString();
    for (const char *fonte : {"0100", "0201"})
        EXPECT_TRUE(linhas.contains(U("3.3.90.30.00 Material de Consumo %1 %2").arg(L(fonte), L(k.elemento))))
            << todas.toStdString();
    // No appropriation uses 33903900. Its 300,00 are those of 33903000, reached because the first
    // five characters of both are 33903.
    EXPECT_TRUE(linhas.contains(U("3.3.90.39.00 Nível quatro 300,00")));
    // The same 800,00 is expected in either sphere, although the fiscal lines add up to 300,00 at
    // level 1.
    EXPECT_TRUE(linhas.contains(U("Total da Despesa: 800,00")));
    EXPECT_TRUE(todas.contains(U("Natureza da Despesa Segundo as Categorias Econômicas - %1").arg(U(k.cab2))));
    EXPECT_EQ(todas.contains(L("RESUMO POR ESFERA")), k.resumo);
    // This nature is spent under function 10, which is social security, so it must be missing when
    // the fiscal sphere is chosen and present otherwise.
    EXPECT_EQ(todas.contains(L("3.1.90.11.00")), k.esfera != 1);
    if (k.resumo) {
        EXPECT_TRUE(linhas.contains(U("Orçamento da Seguridade Social 500,00")));
    }
}

INSTANTIATE_TEST_SUITE_P(Demonstrativos, DespesaConsolidada,
                         testing::Values(CasoConsolidado{0, "Orçamento Consolidado", 9, "300,00", true},
                                         CasoConsolidado{1, "Orçamento Fiscal", 6, "300,00", false}));

TEST(Demonstrativos, TheConsolidatedExpenseWindowConfirmsOrCancels)
{
    Base b;
    budget::TRelatorioOrcamento w(budget::DescricaoDesCatEcoConsolidado(), b.db(), U("Ent"));
    // The button is asserted before its text is read, since a null pointer there would end the
    // whole test program and not just this test.
    ASSERT_TRUE(w.BitBtn2);
    EXPECT_EQ(w.BitBtn1->text(), L("&Confirnmar"));
    EXPECT_EQ(w.BitBtn2->text(), L("&Cancelar"));
    EXPECT_TRUE(w.RadioGroup1);
}

}

namespace {

// The consistency check: three units (one with revenue and no appropriation),
// an appropriation of two sources, a source without movement, both spheres.
void criticaOrcamento(Base &b)
{
    b.estado(6, "CE", "Ceará");
    b.entidade(1, "ce");
    b.orgao("01", "Secretaria de Administração");
    b.orgao("02", "Secretaria de Saúde");
    const auto unidade = [&](const char *orgao, const char *codigo, const char *nome) {
        b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                                   "VALUES (:O, :U, :OU, :N)"),
                    {{L("O"), L(orgao)}, {L("U"), L(codigo)}, {L("OU"), L(orgao) + L(codigo)}, {L("N"), U(nome)}});
    };
    unidade("02", "01", "Fundo Municipal de Saúde");
    unidade("01", "02", "Departamento sem Dotações");
    unidade("01", "01", "Gabinete do Prefeito");
    for (const auto &[cod, nome] : {std::pair{"0100", "Recursos Ordinários"}, std::pair{"0201", "Saúde"},
                                    std::pair{"0300", "Sem Movimento"}})
        b.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES (:C, :N)"),
                    {{L("C"), L(cod)}, {L("N"), U(nome)}});
    // This helper replaces Base::previsao here, which has neither unit nor a choice of source. The
    // comparison needs both, and the sphere besides.
    const auto previsao = [&](int cod, const char *orgao, const char *unidade, const char *fonte, int tipo,
                              const char *valor) {
        b.db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORGAO, PREUNIDADE, PREFONTERECURSO, "
                                   "PRETIPOORCAMENTO, PREVALOR) VALUES (:K, :O, :U, :F, :T, CAST(:V AS NUMERIC(18,2)))"),
                    {{L("K"), cod}, {L("O"), L(orgao)}, {L("U"), L(unidade)}, {L("F"), L(fonte)}, {L("T"), tipo},
                     {L("V"), L(valor)}});
    };
    // Revenue is 300, 50 and 400 by unit and expense 300, 0 and 500, so the differences have all
    // three signs: 0, 50 and −100. By source the figures are 350 against 100 for 0100 and 400
    // against 700 for 0201; by sphere, 350 against 300 and 400 against 500.
    previsao(1, "01", "01", "0100", 1, "300.00");
    previsao(2, "01", "02", "0100", 1, "50.00");
    previsao(3, "02", "01", "0201", 2, "400.00");
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "", 1, "300.00");
    b.porFonte(1, "2001", "33903000", "0100", "100.00");
    b.porFonte(1, "2001", "33903000", "0201", "200.00");
    b.dotacao(2, "02", "01", "10", "2002", "31901100", "", 2, "500.00");
    b.porFonte(2, "2002", "31901100", "0201", "500.00");
}

}

TEST(Demonstrativos, TheConsistencyCheckComparesRevenueAndExpenseByUnitSourceAndSphere)
{
    TempRoot root;
    Base b;
    criticaOrcamento(b);
    const budget::DescricaoDemonstrativo d = budget::DescricaoCriticaOrcamento();
    EXPECT_EQ(d.botao, L("&Confirmar"));
    // The whole statement is compared with the fixture at once, units, sources and spheres
    // together, so any of the differences set up in the data shows there.
    PreparedReport p = budget::PreparaDemonstrativo(d, b.db(), U("Prefeitura de São Teste"));
    const QString csv = root.path() + L("/critica.csv");
    p.exportCsv(csv);
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/quadro_comparativo.csv"))));
}

TEST(Demonstrativos, TheConsistencyCheckOfABalancedBudgetPrintsZeroDifferences)
{
    Base b;
    b.orgao("01", "Secretaria");
    b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                               "VALUES ('01', '01', '0101', 'Gabinete')"));
    b.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('0100', 'Ordinários')"));
    // Revenue and expense are 120 in the same unit, source and sphere, so the difference is zero
    // by each of the three. The amounts are text by then, and zero must read "0,00" and not come
    // out blank.
    b.db().exec(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORGAO, PREUNIDADE, PREFONTERECURSO, "
                               "PRETIPOORCAMENTO, PREVALOR) VALUES (1, '01', '01', '0100', 1, 120)"));
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "", 1, "120.00");
    b.porFonte(1, "2001", "33903000", "0100", "120.00");
    Report r = budget::MontaDemonstrativo(budget::DescricaoCriticaOrcamento(), b.db(), U("Ent"));
    for (const char *v : {"TOTDIF", "DIFFISCAL", "DIFSEGURIDADE"})
        EXPECT_EQ(r.variables.at(L(v)).toString(), L("0,00")) << v;
    ASSERT_EQ(r.master.rows.size(), 1);
    EXPECT_EQ(r.master.rows.value(0, L("UNDDIF")).toString(), L("0,00"));
}

namespace {

// One unit with a special operation, a project without appropriations and an
// activity of two sources, and an appropriation without by-source rows.
void detalhamentoDespesa(Base &b)
{
    b.estado(6, "CE", "Ceará");
    b.entidade(1, "ce");
    const auto natureza = [&](const char *cod, const char *nome, int nivel) {
        b.db().exec(QStringLiteral("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATNIVEL) VALUES (:C, :N, :V)"),
                    {{L("C"), L(cod)}, {L("N"), U(nome)}, {L("V"), nivel}});
    };
    natureza("30000000", "Despesas Correntes", 1);
    natureza("33000000", "Outras Despesas Correntes", 2);
    natureza("33900000", "Aplicações Diretas", 3);
    natureza("33903000", "Material de Consumo", 5);
    natureza("33903900", "Outros Serviços", 5);
    b.orgao("01", "Secretaria de Administração");
    b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                               "VALUES ('01', '01', '0101', :N)"),
                {{L("N"), U("Gabinete do Prefeito")}});
    // The three actions cover kinds 2, 0 and 1 and are inserted out of order. Action 1003 gets no
    // appropriation, so its amounts can come from nowhere.
    b.acao("2001", "01", "01", "2", "04122000120010000", "Manutenção do Gabinete");
    b.acao("0002", "01", "01", "0", "04122000100020000", "Encargos Especiais");
    b.acao("1003", "01", "01", "1", "04122000110030000", "Construção da Praça");
    b.dotacao(1, "01", "01", "04", "2001", "33903000", "04122000120010000", 1, "300.00");
    b.porFonte(1, "2001", "33903000", "0100", "100.00");
    b.porFonte(1, "2001", "33903000", "0201", "200.00");
    b.dotacao(2, "01", "01", "04", "0002", "33903900", "04122000100020000", 1, "50.00");
    b.porFonte(2, "0002", "33903900", "0100", "50.00");
    // This second appropriation has the action and element of the first, but no rows by source. A
    // statement that read the sources alone would lose its 40.00; with it the action has 340.00
    // and the unit 390.00.
    b.dotacao(3, "01", "01", "04", "2001", "33903000", "04122000120010000", 1, "40.00");
}

}

TEST(Demonstrativos, TheExpenseDetailClosesEachActionByItsKindAndEachUnitWithItsTotal)
{
    TempRoot root;
    Base b;
    detalhamentoDespesa(b);
    PreparedReport p =
        budget::PreparaDemonstrativo(budget::DescricaoDetalhamentoDespesa(), b.db(), U("Prefeitura de São Teste"));
    const QString csv = root.path() + L("/detalhamento.csv");
    p.exportCsv(csv);
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/detalhamento_despesa.csv"))));
}

TEST(Demonstrativos, TheExpenseDetailWindowRestoresItsButtonAfterARunAndAFailure)
{
    Base b;
    detalhamentoDespesa(b);
    // A second unit: two pages, each heard as it starts.
    b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                               "VALUES ('01', '02', '0102', 'Outra')"));
    QList<int> paginas;
    // The last argument is called with each page's number. The second unit has no action, and it
    // still gets a page, hence two calls.
    budget::PreparaDemonstrativo(budget::DescricaoDetalhamentoDespesa(), b.db(), U("Ent"), budget::Geral,
                                 [&](int pagina) { paginas << pagina; });
    EXPECT_EQ(paginas, (QList<int>{1, 2}));

    QStringList previas;
    // The window shows its result through the preview, which is replaced here by a record of
    // names. It has to be removed at the end, because it keeps a reference to a local list.
    platform::report::setPreview([&](const PreparedReport &r) { previas << r.name; });
    budget::TRelatorioOrcamento janela(budget::DescricaoDetalhamentoDespesa(), b.db(), U("Ent"));
    EXPECT_EQ(janela.Label1->text(), L("---"));
    // The click runs inside runHandler, which turns an exception into a prompt. The label and the
    // button are read afterwards, because the run changes them while it works and must put them
    // back.
    EXPECT_TRUE(platform::runHandler([&] { janela.BitBtn1Click(); }));
    EXPECT_EQ(previas, QStringList{L("Detalhamento da Despesa")});
    EXPECT_EQ(janela.Label1->text(), L("---"));
    EXPECT_TRUE(janela.BitBtn1->isEnabled());
    EXPECT_EQ(janela.BitBtn1->text(), L("&Visualizar"));

    // A table dropped before the run: the error box, the button usable again.
    b.db().exec(QStringLiteral("DROP TABLE PROJETOSATIVIDADES"));
    // The prompt is created just before the failing run, so the one entry counted is that run's
    // error. runHandler returns true here as well, so its result doesn't tell a failure; the
    // prompt does.
    testing_support::ScriptedPrompt prompt;
    EXPECT_TRUE(platform::runHandler([&] { janela.BitBtn1Click(); }));
    EXPECT_EQ(prompt.entries().size(), 1u);
    // The failed run must not open a preview, so the list still has the single name of the first
    // run.
    EXPECT_EQ(previas.size(), 1);
    EXPECT_TRUE(janela.BitBtn1->isEnabled());
    EXPECT_EQ(janela.BitBtn1->text(), L("&Visualizar"));
    EXPECT_EQ(janela.Label1->text(), L("---"));
    platform::report::setPreview({});
}

TEST(Demonstrativos, TheUnitAndActionStatementsIssueTheSameStatementsWhateverTheirSize)
{
    // Statements run by each statement with n actions of ten by-source rows each.
    const auto contagem = [](int acoes) {
        Base b;
        detalhamentoDespesa(b);
        // All inserts share one transaction, since with 500 actions there are thousands of them
        // and a commit for each would dominate the time of the test.
        platform::inTransaction(b.db(), [&] {
            for (int i = 0; i < acoes; ++i) {
                const QString numero = QStringLiteral("041220001%1%2000").arg(2).arg(i + 100, 4, 10, QLatin1Char('0'));
                b.db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJTIPO, "
                                           "PRJNUMERO, PRJNOME) VALUES (:I, '01', '01', '2', :N, 'Ação')"),
                            {{L("I"), QString::number(5000 + i)}, {L("N"), numero}});
                // Numbers from 1000 and actions from 5000 keep clear of the rows that
                // detalhamentoDespesa() has inserted. Each appropriation is 100, the sum of its
                // ten rows by source of 10.
                b.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                           "DOTNUMIDENT, DOTELEMENTO, DOTNUMEROPROJETO, DOTTIPOORCAMENTO, DOTVALOR, "
                                           "DOTCODTIPO) VALUES (:R, '01', '01', '04', :I, '33903000', :N, 1, 100, '2')"),
                            {{L("R"), 1000 + i}, {L("I"), QString::number(5000 + i)}, {L("N"), numero}});
                for (int f = 0; f < 10; ++f)
                    b.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFREDUZIDO, DPFNUMIDENT, DPFELEMENTO, "
                                               "DPFCODFONTE, DPFFONTE, DPFVALOR) VALUES (:R, :I, '33903000', :F, 'F', 10)"),
                                {{L("R"), 1000 + i}, {L("I"), QString::number(5000 + i)},
                                 {L("F"), QStringLiteral("%1").arg(f + 1, 4, 10, QLatin1Char('0'))}});
            }
        });
        QList<int> r;
        for (const budget::DescricaoDemonstrativo &d :
             {budget::DescricaoDesCatEco(), budget::DescricaoDesCatEcoConsolidado(),
              budget::DescricaoDetalhamentoDespesa()}) {
            int n = 0;
            // The observer that was there before is kept and put back after the run. The new one
            // writes to `n`, which ends with this pass of the loop, so it must not stay installed.
            const auto anterior = b.db().observeStatements([&n](const QString &) { ++n; });
            budget::PreparaDemonstrativo(d, b.db(), U("Ent"));
            b.db().observeStatements(anterior);
            r << n;
        }
        return r;
    };
    EXPECT_EQ(contagem(500), contagem(5));
}

namespace {

// The programme of work: functions 04, 08 and 10 (12 without appropriations),
// a subfunction under two functions, projects, activities, a special
// operation and a contingency reserve; two organs of two units each, one unit
// without appropriations and an action spread over two units.
struct ProgramaDeTrabalho : Base {
    ProgramaDeTrabalho()
    {
        estado(6, "CE", "Ceará");
        entidade(1, "ce");
        // Table and column names can't be bound as parameters, so they are placed in the text,
        // while code and name are bound as usual. The three tables differ in nothing else.
        const auto registro = [&](const char *tabela, const char *codigo, const char *nome, const char *c,
                                  const char *n) {
            db().exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:C, :N)").arg(L(tabela), L(codigo), L(nome)),
                      {{L("C"), L(c)}, {L("N"), U(n)}});
        };
        for (const auto &[c, n] : {std::pair{"04", "Administração"}, std::pair{"08", "Assistência Social"},
                                   std::pair{"10", "Saúde"}, std::pair{"12", "Educação"}})
            registro("FUNCOES", "FUNCODIGO", "FUNNOME", c, n);
        for (const auto &[c, n] : {std::pair{"122", "Administração Geral"}, std::pair{"244", "Assistência Comunitária"},
                                   std::pair{"301", "Atenção Básica"}})
            registro("SUBFUNCOES", "SUBCODIGO", "SUBNOME", c, n);
        for (const auto &[c, n] : {std::pair{"0001", "Gestão Administrativa"}, std::pair{"0002", "Saúde para Todos"},
                                   std::pair{"0003", "Proteção Social"}})
            registro("PROGRAMAS", "PROCODIGO", "PRONOME", c, n);
        orgao("01", "Secretaria de Administração");
        orgao("02", "Secretaria de Saúde");
        unidade("01", "01", "Gabinete do Prefeito");
        unidade("01", "02", "Departamento sem Dotações");
        unidade("02", "01", "Fundo Municipal de Saúde");
        unidade("02", "02", "Hospital Municipal");
        // The objectives cover each way of being absent: NULL, blanks in action 1001 and a text of
        // no length in 2004. Two actions have a real one, which prints on a line of its own.
        acao("0001", "01", "01", "04", "122", "0001", "0", "001", "Amortização da Dívida", nullptr);
        acao("1001", "01", "01", "04", "122", "0001", "1", "001", "Reforma da Sede", "   ");
        acao("2001", "01", "01", "04", "122", "0001", "2", "001", "Manutenção do Gabinete", "Manter o gabinete");
        acao("2002", "02", "01", "10", "301", "0002", "2", "002", "Atenção à Saúde", "Atender a população");
        acao("2003", "02", "01", "08", "244", "0003", "2", "003", "Proteção Social Básica", nullptr);
        acao("2004", "02", "01", "10", "122", "0002", "2", "004", "Gestão da Saúde", "");
        acao("9999", "02", "01", "10", "301", "0002", "9", "999", "Reserva de Contingência", nullptr);
        // Function 04 has 150 in projects, 300 + 25 = 325 in activities and 50 in special
        // operations. Function 10 has 500 + 80 + 100 = 680 in activities, and function 08 has 200.
        // The reserve of 40, kind 9, enters the totals without a column, so 150 + 1.205 + 50 =
        // 1.405 stands beside 1.445.
        dotacao(1, "01", "01", "04", "122", "0001", "2", "2001", "300.00");
        dotacao(2, "01", "01", "04", "122", "0001", "1", "1001", "150.00");
        dotacao(3, "01", "01", "04", "122", "0001", "0", "0001", "50.00");
        dotacao(4, "02", "01", "10", "301", "0002", "2", "2002", "500.00");
        dotacao(5, "02", "01", "08", "244", "0003", "2", "2003", "200.00");
        dotacao(6, "02", "01", "10", "301", "0002", "9", "9999", "40.00");
        // A second row for action 2001 in the same unit: the action must print one line of 325,00,
        // not two.
        dotacao(7, "01", "01", "04", "122", "0001", "2", "2001", "25.00");
        dotacao(8, "02", "01", "10", "122", "0002", "2", "2004", "80.00");
        // Action 2002 is registered in unit 01 of organ 02, and this row spends it in unit 02. By
        // unit its 600 must divide into 500 and 100, which follows the appropriation and not the
        // action's own record.
        dotacao(9, "02", "02", "10", "301", "0002", "2", "2002", "100.00");
    }
    void unidade(const char *orgao, const char *codigo, const char *nome)
    {
        db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                                 "VALUES (:O, :U, :OU, :N)"),
                  {{L("O"), L(orgao)}, {L("U"), L(codigo)}, {L("OU"), L(orgao) + L(codigo)}, {L("N"), U(nome)}});
    }
    // This overload hides the one in Base. It fills function, subfunction, programme and kind as
    // separate columns, where the other stores them joined in PRJNUMERO, and it leaves the unit to
    // be registered by unidade().
    void acao(const char *numident, const char *orgao, const char *unidade, const char *funcao, const char *subfuncao,
              const char *programa, const char *tipo, const char *codigo, const char *nome, const char *objetivo)
    {
        db().exec(QStringLiteral("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, "
                                 "PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJNOME, PRJOBJETO) "
                                 "VALUES (:I, :O, :U, :F, :S, :P, :T, :C, :N, :J)"),
                  {{L("I"), L(numident)}, {L("O"), L(orgao)}, {L("U"), L(unidade)}, {L("F"), L(funcao)},
                   {L("S"), L(subfuncao)}, {L("P"), L(programa)}, {L("T"), L(tipo)}, {L("C"), L(codigo)},
                   {L("N"), U(nome)}, {L("J"), objetivo ? QVariant(U(objetivo)) : QVariant()}});
    }
    // The sphere is not among the columns filled, so in these tests it can come only from the
    // function: 08 and 10 are social security and 04 is fiscal. The element is the same for all
    // rows, as these statements don't print it.
    void dotacao(int reduzido, const char *orgao, const char *unidade, const char *funcao, const char *subfuncao,
                 const char *programa, const char *tipo, const char *numident, const char *valor)
    {
        db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                                 "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTNUMIDENT, DOTELEMENTO, DOTVALOR) "
                                 "VALUES (:R, :O, :U, :F, :S, :P, :T, :I, '33903000', CAST(:V AS NUMERIC(18,2)))"),
                  {{L("R"), reduzido}, {L("O"), L(orgao)}, {L("U"), L(unidade)}, {L("F"), L(funcao)},
                   {L("S"), L(subfuncao)}, {L("P"), L(programa)}, {L("T"), L(tipo)}, {L("I"), L(numident)},
                   {L("V"), L(valor)}});
    }
    // Lines of all pages come back together. A test about pages, such as the one by unit, prepares
    // the report itself and reads page by page.
    QStringList linhas(const budget::DescricaoDemonstrativo &d, int esfera = budget::Geral)
    {
        return budget::PreparaDemonstrativo(d, db(), U("Ent"), esfera).lines();
    }
};

TEST(ProgramaTrabalho, TheConsolidatedProgrammeOfWorkPrintsEveryLevelAndTheSpheresTotals)
{
    TempRoot root;
    ProgramaDeTrabalho b;
    const PreparedReport p =
        budget::PreparaDemonstrativo(budget::DescricaoProgTrabalho(), b.db(), U("Prefeitura de São Teste"));
    const QString csv = root.path() + L("/programa.csv");
    p.exportCsv(csv);
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/programa_trabalho_geral.csv"))));
}

TEST(ProgramaTrabalho, ASphereListsItsFunctionsAndItsTotalsLeaveTheReserveOutOfTheColumns)
{
    ProgramaDeTrabalho b;
    // Function 10 shows how the reserve is handled: 680,00 in activities and 720,00 in total, with
    // the 40,00 in no column. The line of function 08 has no reserve, and its two figures agree.
    const QStringList social = b.linhas(budget::DescricaoProgTrabalho(), budget::Seguridade);
    EXPECT_TRUE(social.contains(U("Programa de Trabalho - Orçamento da Seguridade Social")));
    EXPECT_TRUE(social.contains(U("08 Assistência Social 0,00 200,00 0,00 200,00")));
    EXPECT_TRUE(social.contains(U("10 Saúde 0,00 680,00 0,00 720,00")));
    // The amount is part of the search on purpose. The name alone would be found, since the
    // subfunction "Administração Geral" also belongs to function 10.
    EXPECT_FALSE(social.join('\n').contains(U("Administração 150,00")));
    // 0 + 880 + 0 is the total less the reserve of 40.
    EXPECT_TRUE(social.contains(L("Total: 0,00 880,00 0,00 920,00"))) << social.join('\n').toStdString();
    const QStringList fiscal = b.linhas(budget::DescricaoProgTrabalho(), budget::Fiscal);
    EXPECT_TRUE(fiscal.contains(U("Programa de Trabalho - Orçamento Fiscal")));
    EXPECT_TRUE(fiscal.contains(L("Total: 150,00 325,00 50,00 525,00")));
    EXPECT_FALSE(fiscal.join('\n').contains(U("Saúde")));
}

TEST(ProgramaTrabalho, AnnexSevenBreaksEachFunctionDownToItsProgrammesWithoutActions)
{
    ProgramaDeTrabalho b;
    const QStringList l = b.linhas(budget::DescricaoDepAnexo7());
    EXPECT_TRUE(l.contains(U("Demonstrativo de Funções, Subfunções e Programas por Projetos e Atividades e Operações "
                             "Especiais")));
    EXPECT_TRUE(l.contains(U("Programa de Trabalho - Orçamento Consolidado")));
    EXPECT_TRUE(l.contains(U("Código Especificação Projetos Atividades Operações Total")));
    // A subfunction under two functions carries each function's amounts.
    EXPECT_TRUE(l.contains(U("04.122 Administração Geral 150,00 325,00 50,00 525,00")));
    EXPECT_TRUE(l.contains(U("10.122 Administração Geral 0,00 80,00 0,00 80,00")));
    // Activities only: zeros in the other kinds.
    EXPECT_TRUE(l.contains(U("08.244.0003 Proteção Social 0,00 200,00 0,00 200,00")));
    // The annex stops at the programme, so the code of an action and the objectives, which the
    // programme of work prints, must not appear anywhere in the text.
    EXPECT_FALSE(l.join('\n').contains(L("04.122.0001.2.001")));
    EXPECT_FALSE(l.join('\n').contains(L("Objetivo")));
    EXPECT_TRUE(l.contains(L("Total: 150,00 1.205,00 50,00 1.445,00")));
    // Printed on two lines, the title "Operações Especiais" is one cell of the
    // exports, in the row of the other titles.
    TempRoot root;
    const QString csv = root.path() + L("/anexo7.csv");
    budget::PreparaDemonstrativo(budget::DescricaoDepAnexo7(), b.db(), U("Ent")).exportCsv(csv);
    const QByteArray exportado = conteudo(csv);
    // The export is Latin-1, so ç and õ are single bytes. The literal is cut after \xf5 because a
    // hexadecimal escape takes all the hex digits that follow, and the "e" of "es" is one. The
    // break inside the title is \n within quotes, while rows end in \r\n.
    EXPECT_TRUE(exportado.contains("Projetos;Atividades;\"Opera\xe7\xf5" "es\nEspeciais\";Total\r\n")) << exportado.toStdString();
    EXPECT_FALSE(exportado.contains("\r\nEspeciais"));
    const QStringList social = b.linhas(budget::DescricaoDepAnexo7(), budget::Seguridade);
    EXPECT_TRUE(social.contains(L("Total: 0,00 880,00 0,00 920,00")));
    // Another run starts afresh.
    EXPECT_EQ(b.linhas(budget::DescricaoDepAnexo7()), l);
}

TEST(ProgramaTrabalho, TheProgrammeByUnitPrintsEachUnitOnItsPageAndItsOrgansTotal)
{
    ProgramaDeTrabalho b;
    const PreparedReport p = budget::PreparaDemonstrativo(budget::DescricaoProgTrabConsoliado(), b.db(), U("Ent"));
    // One page for each unit, including the one without appropriations: 01/01, 01/02, 02/01 and
    // 02/02. The later checks read the pages by that order.
    ASSERT_EQ(p.pages.size(), 4u);
    const QStringList gabinete = p.pages[0].lines();
    EXPECT_TRUE(gabinete.contains(U("Órgão: 01 - Secretaria de Administração")));
    EXPECT_TRUE(gabinete.contains(U("Unidade Orlamentária: 01 - Gabinete do Prefeito")));
    EXPECT_TRUE(gabinete.contains(U("04.122.0001.2.001 Manutenção do Gabinete 0,00 325,00 0,00 325,00")));
    EXPECT_TRUE(gabinete.contains(L("Objetivo Manter o gabinete")));
    EXPECT_TRUE(gabinete.contains(L("Total da Unidade: 150,00 325,00 50,00 525,00")));
    const QStringList vazia = p.pages[1].lines();
    EXPECT_TRUE(vazia.contains(U("Unidade Orlamentária: 02 - Departamento sem Dotações")));
    EXPECT_TRUE(vazia.contains(L("Total da Unidade: 0,00 0,00 0,00 0,00")));
    // The organ's total is on the page of its last unit, even though that unit is empty. It
    // repeats the 525,00 of the first page because all of organ 01 is spent there.
    EXPECT_TRUE(vazia.contains(U("Total do Órgao: 150,00 325,00 50,00 525,00")));
    EXPECT_FALSE(vazia.join('\n').contains(U("Administração Geral")));
    // Function 10 and action 2002 on both units of organ 02, each with its own amounts.
    const QStringList fundo = p.pages[2].lines();
    EXPECT_TRUE(fundo.contains(U("Unidade Orlamentária: 01 - Fundo Municipal de Saúde")));
    // In this unit function 10 has 500 + 80 = 580 in activities, and 620 with the reserve of 40.
    // Function 08 adds 200, which gives the unit's 780 and 820.
    EXPECT_TRUE(fundo.contains(U("10 Saúde 0,00 580,00 0,00 620,00")));
    EXPECT_TRUE(fundo.contains(U("10.301.0002.2.002 Atenção à Saúde 0,00 500,00 0,00 500,00")));
    EXPECT_TRUE(fundo.contains(L("Total da Unidade: 0,00 780,00 0,00 820,00")));
    const QStringList hospital = p.pages[3].lines();
    EXPECT_TRUE(hospital.contains(U("Unidade Orlamentária: 02 - Hospital Municipal")));
    EXPECT_TRUE(hospital.contains(U("10 Saúde 0,00 100,00 0,00 100,00")));
    EXPECT_TRUE(hospital.contains(U("10.301.0002.2.002 Atenção à Saúde 0,00 100,00 0,00 100,00")));
    // Both units of organ 02 are added here, 780 + 100 = 880 and 820 + 100 = 920. The grand total
    // follows on the same page, as it is the last.
    EXPECT_TRUE(hospital.contains(U("Total do Órgao: 0,00 880,00 0,00 920,00")));
    EXPECT_TRUE(hospital.contains(L("Total: 150,00 1.205,00 50,00 1.445,00")));
    EXPECT_TRUE(hospital.contains(U("Programa de Trabalho - Orçamento Consolidado")));
}

TEST(ProgramaTrabalho, AnnexEightSplitsTheLevelsIntoTiedAndOrdinarySources)
{
    ProgramaDeTrabalho b;
    const auto fonte = [&](const char *codigo, int vinculo) {
        b.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONVINCULO) VALUES (:C, 'Fonte', :V)"),
                    {{L("C"), L(codigo)}, {L("V"), vinculo}});
    };
    // The link number chooses the column: 1 is a tied source and 2 an ordinary one. Number 3 is
    // neither, so its amount shows in the total alone.
    fonte("0100", 2);
    fonte("0200", 1);
    fonte("0300", 3);
    b.porFonte(1, "2001", "33903000", "0100", "100.00");
    b.porFonte(1, "2001", "33903000", "0200", "200.00");
    b.porFonte(4, "2002", "33903000", "0200", "500.00");
    b.porFonte(5, "2003", "33903000", "0300", "200.00");
    // A row by source whose appropriation is gone counts in the whole report only.
    b.porFonte(999, "2001", "33903000", "0200", "70.00");
    const QStringList l = b.linhas(budget::DescricaoProgTrabVinculo());
    EXPECT_TRUE(l.contains(U("Código Especificação Vinculados Ordinários Total")));
    // The first two amounts come from the rows by source and the third from the appropriations, so
    // they need not agree: 200 + 100 against 525, because only one of the function's four
    // appropriations has rows by source.
    EXPECT_TRUE(l.contains(U("04 Administração 200,00 100,00 525,00")));
    EXPECT_TRUE(l.contains(U("04.122.0001 Gestão Administrativa 200,00 100,00 525,00")));
    // A source tied neither way and an appropriation without rows by source.
    EXPECT_TRUE(l.contains(U("08 Assistência Social 0,00 0,00 200,00")));
    EXPECT_TRUE(l.contains(U("10.122 Administração Geral 0,00 0,00 80,00")));
    // The total of 640 is 500 + 40 + 100, with the reserve and the second unit included, while the
    // 500 in tied sources belongs to a single appropriation.
    EXPECT_TRUE(l.contains(U("10.301 Atenção Básica 500,00 0,00 640,00")));
    EXPECT_FALSE(l.join('\n').contains(L("10.301.0002.2.002")));
    EXPECT_TRUE(l.contains(L("Total: 770,00 100,00 1.445,00"))) << l.join('\n').toStdString();
}

TEST(ProgramaTrabalho, AnnexNinePrintsSevenPagesOfOrgansByFunction)
{
    ProgramaDeTrabalho b;
    b.orgao("03", "Secretaria sem Dotações");
    // Function 99 has a column of its own on the last page. Function 98 has none, so its 30.00 can
    // be seen just in the totals: organ 02 goes from 920 to 950.
    b.dotacao(10, "01", "01", "99", "999", "0001", "9", "9999", "50.00");
    b.dotacao(11, "02", "01", "98", "122", "0002", "2", "2004", "30.00");
    const PreparedReport p = budget::PreparaDemonstrativo(budget::DescricaoDespOrgFuncao(), b.db(), U("Ent"));
    ASSERT_EQ(p.pages.size(), 7u);
    const QStringList um = p.pages[0].lines();
    EXPECT_TRUE(um.contains(U("ÓRGÃOS FUNÇÕES")));
    EXPECT_TRUE(um.contains(U("Legislativa Judiciária Essencial Administração")));
    EXPECT_TRUE(um.contains(U("à Justiça")));
    // Each page shows four functions, so 04 is the fourth column of the first page, 08 the fourth
    // of the second and 10 the second of the third. The last page has the remaining four, the
    // reserve and the total.
    EXPECT_TRUE(um.contains(U("Secretaria de Administração 0,00 0,00 0,00 525,00")));
    EXPECT_TRUE(um.contains(U("Secretaria sem Dotações 0,00 0,00 0,00 0,00")));
    EXPECT_TRUE(um.contains(L("Total: 0,00 0,00 0,00 525,00")));
    EXPECT_TRUE(p.pages[1].lines().contains(U("Secretaria de Saúde 0,00 0,00 0,00 200,00")));
    EXPECT_TRUE(p.pages[2].lines().contains(L("Total: 0,00 720,00 0,00 0,00")));
    EXPECT_TRUE(p.pages[4].lines().contains(L("Total: 0,00 0,00 0,00 0,00")));
    const QStringList sete = p.pages[6].lines();
    EXPECT_TRUE(sete.contains(L("Energia Transporte Desporto Encargos Reserva de Total")));
    // The total column covers all seven pages: 525 from the first one plus the 50 of the reserve
    // make 575. The grand total is 575 + 950 = 1.525.
    EXPECT_TRUE(sete.contains(U("Secretaria de Administração 0,00 0,00 0,00 0,00 50,00 575,00")));
    // Function 98 counts in its organ's and the grand total only.
    EXPECT_TRUE(sete.contains(U("Secretaria de Saúde 0,00 0,00 0,00 0,00 0,00 950,00")));
    EXPECT_TRUE(sete.contains(U("Secretaria sem Dotações 0,00 0,00 0,00 0,00 0,00 0,00")));
    EXPECT_TRUE(sete.contains(L("Totall: 0,00 0,00 0,00 0,00 50,00 1.525,00"))) << sete.join('\n').toStdString();
    EXPECT_EQ(p.pages[6].lines().filter(U("Demonstrativo da Despesa por Orgãos e Funções")).size(), 1);
}

TEST(ProgramaTrabalho, TheStatementsIssueTheSameStatementsWhateverTheNumberOfOrgans)
{
    // The same count as for the statements by unit and action, now with the number of organs as
    // the size. Each organ added here has one unit and one appropriation, so a query made for each
    // organ or each unit would raise the count.
    const auto contagem = [](int orgaos) {
        ProgramaDeTrabalho b;
        platform::inTransaction(b.db(), [&] {
            for (int i = 0; i < orgaos; ++i) {
                // Codes start at 10 to stay clear of organs 01 and 02, and with 27 organs they end
                // at 36, so all have two digits.
                const QString o = QString::number(10 + i);
                b.db().exec(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES (:C, 'Org')"), {{L("C"), o}});
                b.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, "
                                           "UNDNOME) VALUES (:O, '01', :OU, 'Und')"),
                            {{L("O"), o}, {L("OU"), o + L("01")}});
                b.dotacao(100 + i, o.toLatin1().constData(), "01", "04", "122", "0001", "2", "2001", "1.00");
            }
        });
        QList<int> r;
        for (const budget::DescricaoDemonstrativo &d :
             {budget::DescricaoProgTrabalho(), budget::DescricaoProgTrabConsoliado(), budget::DescricaoDepAnexo7(),
              budget::DescricaoProgTrabVinculo(), budget::DescricaoDespOrgFuncao()}) {
            int n = 0;
            const auto anterior = b.db().observeStatements([&n](const QString &) { ++n; });
            budget::PreparaDemonstrativo(d, b.db(), U("Ent"));
            b.db().observeStatements(anterior);
            r << n;
        }
        return r;
    };
    EXPECT_EQ(contagem(27), contagem(3));
}

}

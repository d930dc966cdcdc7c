// The multi-year plan's annexes, the year and target refreshes and the copy
// into the payroll database.
#include "budget/AnexosPPA.h"

#include "platform/Database.h"
#include "platform/Prompt.h"
#include "TestSupport.h"

#include <string>
#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace platform::report;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// Accented literals go through here because the source holds them as UTF-8, where "ã" takes two
// bytes. Passed to L, those two bytes would become two characters and a comparison with the
// printed text would fail, so L is kept for plain ASCII.
QString U(const char *s)
{
    return QString::fromUtf8(s);
}

QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// The file is opened without text mode, so line ends and encoding count when two files are
// compared. A file that can't be opened comes back as an empty array, which then differs from any
// export that has content.
QByteArray conteudo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two axes, three functions (04 under both axes), programmes with initiatives
// of elements 3, 4 and 5, an action without initiatives.
struct Plano {
    TempDatabase t;
    platform::Database &db() { return t.db(); }

    Plano()
    {
        // The exercise 2013 decides which year's refresh is accepted, so a test of another year
        // updates this row first. City and responsible person are what a signature block can
        // print; the test of annex VI looks for the latter.
        db().exec(L("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE, ENTRESPONSAVEL, ENTEXERCICIO) "
                    "VALUES (1, 'Prefeitura', :C, :R, 2013)"),
                  {{L("C"), U("São Teste")}, {L("R"), U("José da Silva")}});
        // The six amounts are three pairs, each a year's amount and then its capital: 100.00/10.00
        // for 2011, 200.00/20.00 for 2012, 300.00/31.00 for 2013. They are also the state before a
        // refresh: a refused run must leave 100.00 in FUN2011, an accepted one must replace 300.00
        // in FUN2013. Function 12 holds NULL in all six.
        funcao("04", "Administração", {"100.00", "10.00", "200.00", "20.00", "300.00", "31.00"});
        funcao("10", "Saúde", {"90.00", "0.00", "120.00", "30.00", "150.00", "15.00"});
        funcao("12", "Educação", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
        programa("0001", "Gestão", "Modernizar a gestão");
        programa("0002", "Saúde Básica", "Ampliar o atendimento");
        programa("0003", "Escola", nullptr);
        // These four codes are the whole of NATUREZADESPESA here. A test that needs an element
        // without a nature row can therefore use 39900000, which must stay out of this list.
        for (const auto &[c, n] : {std::pair{"31900000", "Pessoal"}, std::pair{"44900000", "Investimentos"},
                                   std::pair{"33900000", "Custeio"}, std::pair{"51000000", "Outros"}})
            db().exec(L("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES (:C, :N)"), {{L("C"), L(c)}, {L("N"), U(n)}});
        // Actions 1 and 4 share function 04 and programme 0001 but differ in axis and region, so
        // sums by function or programme must cross both axes. Action 3 gets no initiatives, which
        // makes programme 0003 the case that prints zeros.
        acao(1, 1, "Manutenção Administrativa", "Manter os serviços", "04", "0001", "Gestão Pública", 1, 1, "Sec. Adm.");
        acao(2, 2, "Unidades de Saúde", "Construir postos", "10", "0002", "Desenvolvimento Social", 2, 1, "Sec. Saúde");
        acao(3, 3, "Escolas Novas", nullptr, "12", "0003", "Desenvolvimento Social", 2, 1, "Sec. Educação");
        acao(4, 4, "Capacitação", "Treinar servidores", "04", "0001", "Desenvolvimento Social", 2, 2, "Sec. Adm.");
        // The amounts are years 1 to 4; the annexes print year 1, the sum of years 2 to 4, and the
        // total. Action 1 gives 100 + 50 = 150, then 110 + 120 + 130 + 10 = 370, so 520. Axis 2,
        // with actions 2, 3 and 4, gives 280, 570 and 850. Most expected lines come from these
        // figures, so a changed amount moves several tests.
        iniciativa(1, 1, "31900000", "Pagar pessoal", {"100", "110", "120", "130"});
        iniciativa(1, 2, "44900000", "Comprar equipamentos", {"50", "0", "0", "10"});
        iniciativa(2, 3, "44900000", "Obras", {"200", "100", "100", "100"});
        iniciativa(2, 4, "51000000", "Outras", {"70", "70", "70", "70"});
        iniciativa(4, 5, "33900000", "Cursos", {"10", "20", "20", "20"});
    }
    // Amounts are bound as text and cast in the statement, which keeps them exact decimals instead
    // of passing through floating point. A null pointer becomes an invalid QVariant and so a NULL
    // in the column, not a zero.
    void funcao(const char *cod, const char *nome, std::array<const char *, 6> v)
    {
        platform::Params p{{L("C"), L(cod)}, {L("N"), U(nome)}};
        // The order here ties the array to the placeholders: v[0] goes to :A and FUN2011, v[1] to
        // :B and FUN2011CAP, and so on to v[5] in :H. The letters C and N are skipped because the
        // code and the name already use them.
        static const char *const nomes[] = {"A", "B", "D", "E", "G", "H"};
        for (size_t i = 0; i < 6; ++i)
            p.push_back({L(nomes[i]), v[i] ? QVariant(L(v[i])) : QVariant()});
        db().exec(L("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME, FUN2011, FUN2011CAP, FUN2012, FUN2012CAP, FUN2013, "
                    "FUN2013CAP) VALUES (:C, :N, CAST(:A AS NUMERIC(18,2)), CAST(:B AS NUMERIC(18,2)), "
                    "CAST(:D AS NUMERIC(18,2)), CAST(:E AS NUMERIC(18,2)), CAST(:G AS NUMERIC(18,2)), "
                    "CAST(:H AS NUMERIC(18,2)))"),
                  p);
    }
    void programa(const char *cod, const char *nome, const char *objetivo)
    {
        db().exec(L("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROOBEJETO) VALUES (:C, :N, :O)"),
                  {{L("C"), L(cod)}, {L("N"), U(nome)}, {L("O"), objetivo ? QVariant(U(objetivo)) : QVariant()}});
    }
    void acao(int id, int cod, const char *nome, const char *objeto, const char *funcao, const char *programa,
              const char *eixo, int codEixo, int regiao, const char *secretaria)
    {
        db().exec(L("INSERT INTO ACOES (ACAOID, ACAOCOD, ACAONOME, ACAOOBJETO, ACAOCODFUNCAO, ACAOCODPROGRAMA, ACAEIXO, "
                    "ACACODEIXO, ACAREGIAO, ACASECRETARIA, ACAUNIDADEMEDIDA) "
                    "VALUES (:I, :C, :N, :O, :F, :P, :E, :K, :R, :S, 'UN')"),
                  {{L("I"), id}, {L("C"), cod}, {L("N"), U(nome)}, {L("O"), objeto ? QVariant(U(objeto)) : QVariant()},
                   {L("F"), L(funcao)}, {L("P"), L(programa)}, {L("E"), U(eixo)}, {L("K"), codEixo}, {L("R"), regiao},
                   {L("S"), U(secretaria)}});
    }
    // `acao` must be the ACAOID of a row inserted by acao(), since that is how an initiative
    // reaches its function, programme and axis. `id` is a number of its own across the whole plan:
    // the constructor uses 1 to 5, so a test that adds one starts at 6.
    void iniciativa(int acao, int id, const char *elemento, const char *objeto, std::array<const char *, 4> anos)
    {
        db().exec(L("INSERT INTO INICIATIVAS (ACAOID, INIID, INIELEMENTO, INIOBJETO, INIVANO1, INIVANO2, INIVANO3, "
                    "INIVANO4) VALUES (:A, :I, :E, :O, CAST(:V1 AS NUMERIC(18,2)), CAST(:V2 AS NUMERIC(18,2)), "
                    "CAST(:V3 AS NUMERIC(18,2)), CAST(:V4 AS NUMERIC(18,2)))"),
                  {{L("A"), acao}, {L("I"), id}, {L("E"), L(elemento)}, {L("O"), U(objeto)}, {L("V1"), L(anos[0])},
                   {L("V2"), L(anos[1])}, {L("V3"), L(anos[2])}, {L("V4"), L(anos[3])}});
    }
    // The plan is read again on each call, so rows a test inserted since the last one are in the
    // result. The lines of all pages come back as one list, good for asking whether a line is
    // present but not on which page.
    QStringList linhas(Report (*anexo)(platform::Database &, const budget::DadosPPA &))
    {
        return anexo(db(), budget::LeDadosPPA(db())).prepare().lines();
    }
    // Callers write the column as an expression with ||, so the database itself turns the amount
    // into text. The comparison is then with "100.00", both decimals included, and not with a
    // number whose trailing zeros are lost.
    QString valor(const char *sql)
    {
        return db().scalar(L(sql)).toString();
    }
};

// The plan holds four pairs of axis and function: 04 under axis 1, and 04, 10 and 12 under axis 2.
// The page count is asserted first, so a change of layout is reported as such before the byte
// comparison with the fixture fails.
TEST(AnexosPPA, AnnexOnePrintsEachFunctionOfEachAxisWithItsProgrammesActionsAndInitiatives)
{
    TempRoot root;
    Plano p;
    const PreparedReport r = budget::AnexoIPPA(p.db(), budget::LeDadosPPA(p.db())).prepare();
    ASSERT_EQ(r.pages.size(), 4u);
    const QString csv = root.path() + L("/anexo1.csv");
    r.exportCsv(csv);
    EXPECT_EQ(conteudo(csv), conteudo(testing_support::fixturePath(L("budget/ppa_anexo1.csv"))));
}

TEST(AnexosPPA, AnnexesTwoAndSixSumTheInitiativesOfEveryLevel)
{
    Plano p;
    // Axis 1 has action 1 alone: 100 + 50 = 150 in the first year and 370 in the other three. Axis
    // 2 adds actions 2 and 4: 200 + 70 + 10 = 280, and 300 + 210 + 60 = 570.
    const QStringList dois = p.linhas(&budget::AnexoIIPPA);
    // Axis 2 by its number; function 04 over all its actions, whatever their axis.
    EXPECT_TRUE(dois.contains(U("Eixo - Gestão Pública 150,00 370,00 520,00"))) << dois.join('\n').toStdString();
    EXPECT_TRUE(dois.contains(U("Eixo - Desenvolvimento Social 280,00 570,00 850,00")));
    // Two lines are expected because function 04 is listed under each axis. Both carry the same
    // sum, 150 + 10 = 160 and 370 + 60 = 430, so the lines of functions don't add up to the line
    // of their axis.
    EXPECT_EQ(dois.filter(U("Área Temática - Administração 160,00 430,00 590,00")).size(), 2);
    // Element 5 counts in annex II.
    EXPECT_TRUE(dois.contains(U("Área Temática - Saúde 270,00 510,00 780,00")));
    EXPECT_TRUE(dois.contains(U("51000000 Outros 70,00 210,00 280,00")));
    // The single action of programme 0003 has no initiatives. The line must still print, with
    // zeros, which a query that starts from the initiatives would lose.
    EXPECT_TRUE(dois.contains(U("PROGRAMA 0003 Escola 0,00 0,00 0,00")));
    EXPECT_TRUE(dois.contains(U(" Eixo-Programa-Iniciativa 2014  2015 a 2017 Total")));
    EXPECT_TRUE(dois.contains(U("PPA 2014-2017 - Anexo II - Demonstrativo Consolidado dos Programas por Eixo e Área "
                                "Temática 1")));
    // Annex VI lists programmes without axes, so 0001 appears with actions 1 and 4 together: 160,
    // 430 and 590. The signature block is checked through its title and the name stored in
    // ENTIDADE.
    const QStringList seis = p.linhas(&budget::AnexoVIPPA);
    EXPECT_TRUE(seis.contains(U("0001 Gestão 160,00 430,00 590,00")));
    EXPECT_TRUE(seis.contains(U("0003 Escola 0,00 0,00 0,00")));
    EXPECT_TRUE(seis.contains(L("PREFEITO")));
    EXPECT_TRUE(seis.contains(U("José da Silva")));
    const Report r = budget::AnexoVIPPA(p.db(), budget::LeDadosPPA(p.db()));
    EXPECT_EQ(r.pageSize.id(), QPageSize::A4);
}

TEST(AnexosPPA, AnInitiativeOfAnElementWithoutNatureRowIsListedSoTheLinesAddUpToTheProgramme)
{
    Plano p;
    // The element 39900000 has no row in NATUREZADESPESA, so its line in annex II prints the code
    // with no name. Its amounts are 5 and 1 + 1 + 1 = 3, which take programme 0001 from 160/430 to
    // 165/433. If the line were dropped, the programme would show 8,00 more than its lines.
    p.iniciativa(1, 6, "39900000", "Serviços diversos", {"5", "1", "1", "1"});
    const QStringList dois = p.linhas(&budget::AnexoIIPPA);
    EXPECT_TRUE(dois.contains(U("39900000 5,00 3,00 8,00"))) << dois.join('\n').toStdString();
    EXPECT_TRUE(dois.contains(U("PROGRAMA 0001 Gestão 165,00 433,00 598,00")));
    const QStringList um = p.linhas(&budget::AnexoIPPA);
    EXPECT_TRUE(um.contains(U("39900000 Serviços diversos"))) << um.join('\n').toStdString();
}

TEST(AnexosPPA, AnnexesThreeAndFiveRepeatThePlanUnderEveryRegion)
{
    Plano p;
    // A second secretariat of function 10, in a programme of its own.
    p.acao(5, 5, "Gestão da Saúde", nullptr, "10", "0001", "Desenvolvimento Social", 2, 1, "Sec. Adm.");
    // The two targets of action 1 must stay two lines. Each prints the first quantity, the sum of
    // the other three and the total: 10, 20 + 30 + 40 = 90 and 100 for the first, 1, 3 and 4 for
    // the second.
    p.db().exec(L("INSERT INTO METAS (METAID, ACAOID, METAQTD1, METAQTD2, METAQTD3, METAQTD4) VALUES (1, 1, 10, 20, 30, 40)"));
    p.db().exec(L("INSERT INTO METAS (METAID, ACAOID, METAQTD1, METAQTD2, METAQTD3, METAQTD4) VALUES (2, 1, 1, 1, 1, 1)"));
    const PreparedReport tres = budget::AnexoIIIPPA(p.db(), budget::LeDadosPPA(p.db())).prepare();
    ASSERT_EQ(tres.pages.size(), 2u);
    // Both pages must hold the same lines, also those of actions registered in the other region.
    // Programme 0001 is counted three times: under function 04 with its one secretariat, and under
    // function 10 with each of its two. Programme 0002 belongs to function 10 alone, hence two.
    for (const Page &pagina : tres.pages) {
        const QStringList l = pagina.lines();
        EXPECT_EQ(l.filter(U("1 Manutenção Administrativa UN 10,00 90,00 100,00")).size(), 1) << l.join('\n').toStdString();
        EXPECT_EQ(l.filter(U("1 Manutenção Administrativa UN 1,00 3,00 4,00")).size(), 1);
        EXPECT_TRUE(l.contains(U("Área Temática \\ Secretaria Administração")));
        // Every programme of the function under each of its secretariats, with or without their actions.
        EXPECT_EQ(l.filter(U("0001 Gestão")).size(), 3);
        EXPECT_EQ(l.filter(U("0002 Saúde Básica")).size(), 2);
    }
    EXPECT_TRUE(tres.pages[1].lines().contains(U("Região 2 Município - Zonas Urbana e Rural")));
    const PreparedReport cinco = budget::AnexoVPPA(p.db(), budget::LeDadosPPA(p.db())).prepare();
    ASSERT_EQ(cinco.pages.size(), 2u);
    for (const Page &pagina : cinco.pages) {
        const QStringList l = pagina.lines();
        // The region's line is the whole plan, 150 + 280 = 430 and 370 + 570 = 940, on either
        // page. Programme 0002 appears with zeros under the secretariat that has none of its
        // actions and with 270,00 and 510,00 under the one that does.
        EXPECT_EQ(l.filter(U("Município - Zonas Urbana e Rural 430,00 940,00")).size(), 1) << l.join('\n').toStdString();
        EXPECT_TRUE(l.contains(U("Secretaria Sec. Adm. 160,00 430,00")));
        EXPECT_TRUE(l.contains(U("0002 Ampliar o atendimento 0,00 0,00")));
        EXPECT_TRUE(l.contains(U("0002 Ampliar o atendimento 270,00 510,00")));
        EXPECT_TRUE(l.contains(U("44900000 Obras 200,00 300,00")));
    }
}

TEST(AnexosPPA, AnnexFourCountsOnlyTheListedCodesInItsTotals)
{
    Plano p;
    const auto aplicacao = [&](const char *cod, const char *nome, const char *um, const char *dois) {
        p.db().exec(L("INSERT INTO APLICACAO (APLCOD, APLNOME, APLVALOR1, APLVALOR2) VALUES (:C, :N, "
                      "CAST(:A AS NUMERIC(18,2)), CAST(:B AS NUMERIC(18,2)))"),
                    {{L("C"), L(cod)}, {L("N"), U(nome)}, {L("A"), L(um)}, {L("B"), L(dois)}});
    };
    {
        // No rows of the sources: shares of 0,00 and no error.
        const QStringList l = p.linhas(&budget::AnexoIVPPA);
        // This must run before the first insert, while both totals are zero. The shares then have
        // a zero divisor, yet the line prints, and its 100 is there even though nothing was
        // summed.
        EXPECT_TRUE(l.contains(L("TOTAL 0,00 0,00 100"))) << l.join('\n').toStdString();
    }
    aplicacao("10", "Receitas Correntes", "1000.00", "3000.00");
    aplicacao("15", "Outra Fonte", "50.00", "100.00");
    aplicacao("20", "Receitas de Capital", "200.00", "1000.00");
    aplicacao("30", "Pessoal", "600.00", "1500.00");
    aplicacao("90", "Reserva", "10.00", "0.00");
    // Code 15 is printed but not added: the first total is 1.000 + 200 = 1.200 and 3.000 + 1.000 =
    // 4.000. Shares are taken on the second amount against that total, so code 15 still gets 100 /
    // 4.000 = 2,50 and code 10 gets 75,00. In the second table codes 30 and 90 both count, 600 +
    // 10 = 610.
    const QStringList l = p.linhas(&budget::AnexoIVPPA);
    EXPECT_TRUE(l.contains(U("ORIGEM DOS RECURSOS 2014 2015 A 2017  %")));
    EXPECT_TRUE(l.contains(L("Receitas Correntes 1.000,00 3.000,00 75,00")));
    EXPECT_TRUE(l.contains(L("Outra Fonte 50,00 100,00 2,50")));
    EXPECT_TRUE(l.contains(L("TOTAL 1.200,00 4.000,00 100"))) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(U("APLICAÇÃO DOS RECURSOS 2014 2015 A 2017  %")));
    EXPECT_TRUE(l.contains(L("Pessoal 600,00 1.500,00 100,00")));
    EXPECT_TRUE(l.contains(L("Reserva 10,00 0,00 0,00")));
    EXPECT_TRUE(l.contains(L("TOTAL 610,00 1.500,00 100")));
}

TEST(AnexosPPA, TheTargetRefreshGivesEveryTargetItsActionsYearlySums)
{
    Plano p;
    // Target 1 starts with an old amount, target 2 with NULLs, and both must end with the sums of
    // action 1: 50 + 100, 110 + 0, 120 + 0 and 130 + 10. In SQL a NULL in a || chain makes the
    // whole text NULL, so the match also shows that all four columns were filled.
    p.db().exec(L("INSERT INTO METAS (METAID, ACAOID, METANO1VALOR) VALUES (1, 1, 5)"));
    p.db().exec(L("INSERT INTO METAS (METAID, ACAOID) VALUES (2, 1)"));
    p.db().exec(L("INSERT INTO METAS (METAID, ACAOID, METANO1VALOR, METANO4VALOR) VALUES (3, 3, 9, 9)"));
    budget::AtualizaValoresMetas(p.db());
    for (int meta : {1, 2})
        EXPECT_EQ(p.db().scalar(L("SELECT METANO1VALOR || '/' || METANO2VALOR || '/' || METANO3VALOR || '/' || "
                                  "METANO4VALOR FROM METAS WHERE METAID = :M"),
                                {{L("M"), meta}})
                      .toString(),
                  L("150.00/110.00/120.00/140.00"));
    // Action 3 has no initiatives. Its target must drop to zero in the years checked instead of
    // keeping the 9 it had.
    EXPECT_EQ(p.valor("SELECT METANO1VALOR || '/' || METANO4VALOR FROM METAS WHERE METAID = 3"), L("0.00/0.00"));
}

struct CasoAno {
    int ano;
    const char *funcao04;   // FUN<ano> "/" FUN<ano>CAP
};

class AnoFuncoes : public testing::TestWithParam<CasoAno> {};

TEST_P(AnoFuncoes, TheYearButtonWritesEachFunctionsCurrentAndCapitalAmounts)
{
    const CasoAno c = GetParam();
    Plano p;
    // The exercise must be the year under test, since a refresh of another year is refused and
    // writes nothing.
    p.db().exec(L("UPDATE ENTIDADE SET ENTEXERCICIO = :A"), {{L("A"), c.ano}});
    const auto empenho = [&](int cod, const char *funcao, const char *natureza, const char *valor) {
        p.db().exec(L("INSERT INTO EMPENHO (EMPCOD, EMPFUNCAO, EMPNATUREZA, EMPVALOR) VALUES (:C, :F, :N, "
                      "CAST(:V AS NUMERIC(18,4)))"),
                    {{L("C"), cod}, {L("F"), L(funcao)}, {L("N"), L(natureza)}, {L("V"), L(valor)}});
    };
    // For 2011 and 2012 the amounts come from these commitments less their annulments. Function 04
    // has 500 − 600 in current expense, below zero, and ends at 0.00; in capital it has 250 − 50 =
    // 200.00. The natures starting with 3 go to the first column, the one with 4 to the second.
    empenho(1, "04", "33903000", "500.00");
    empenho(2, "04", "44905200", "250.00");
    empenho(3, "10", "31901100", "80.00");
    p.db().exec(L("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR) VALUES (1, 1, 600)"));
    p.db().exec(L("INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMAVALOR) VALUES (2, 2, 50)"));
    const auto dotacao = [&](int r, const char *funcao, const char *elemento, const char *valor) {
        p.db().exec(L("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODFUNCAO, DOTELEMENTO, DOTVALOR) VALUES (:R, :F, :E, "
                      "CAST(:V AS NUMERIC(18,2)))"),
                    {{L("R"), r}, {L("F"), L(funcao)}, {L("E"), L(elemento)}, {L("V"), L(valor)}});
    };
    // For 2013 the appropriations are the source instead: 700 + 5 = 705.00 current and 300.00
    // capital. The commitments stay in the database in every case, so a year that read the wrong
    // table would show it.
    dotacao(1, "04", "33903000", "700.00");
    dotacao(2, "04", "44905200", "300.00");
    dotacao(3, "04", "33903900", "5.00");
    // The second run must give the same amounts as the first. A refresh that added to the column
    // instead of replacing it would double them.
    for (int vez = 0; vez < 2; ++vez)
        ASSERT_TRUE(budget::AtualizaAnoFuncoes(p.db(), c.ano));
    // arg() replaces both %1 with the year, so one template reads FUN2011 and FUN2011CAP. The byte
    // array made by toLatin1() lives until the end of the full expression, so its pointer is still
    // valid inside valor().
    EXPECT_EQ(p.valor(QStringLiteral("SELECT FUN%1 || '/' || FUN%1CAP FROM FUNCOES WHERE FUNCODIGO = '04'")
                          .arg(c.ano).toLatin1().constData()),
              L(c.funcao04));
    // Function 10 has a commitment of 80.00 but no appropriation, so in 2013 it must be written as
    // zero over the 150.00 and 15.00 of the plan.
    const QString dez = c.ano == 2013 ? L("0.00/0.00") : L("80.00/0.00");
    EXPECT_EQ(p.valor(QStringLiteral("SELECT FUN%1 || '/' || FUN%1CAP FROM FUNCOES WHERE FUNCODIGO = '10'")
                          .arg(c.ano).toLatin1().constData()),
              dez);
}

INSTANTIATE_TEST_SUITE_P(AnexosPPA, AnoFuncoes,
                         testing::Values(CasoAno{2011, "0.00/200.00"}, CasoAno{2012, "0.00/200.00"},
                                         CasoAno{2013, "705.00/300.00"}),
                         [](const testing::TestParamInfo<CasoAno> &i) { return std::to_string(i.param.ano); });

// The refusal has three marks: the false result, one prompt that names both the year asked for and
// the exercise in force, and FUN2011 still at its starting 100.00.
TEST(AnexosPPA, AYearButtonOfAnotherExerciseWarnsAndWritesNothing)
{
    Plano p;
    ScriptedPrompt prompt;
    p.db().exec(L("UPDATE ENTIDADE SET ENTEXERCICIO = 2012"));
    EXPECT_FALSE(budget::AtualizaAnoFuncoes(p.db(), 2011));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_TRUE(prompt.texts().first().contains(L("2011")));
    EXPECT_TRUE(prompt.texts().first().contains(L("2012")));
    EXPECT_EQ(p.valor("SELECT FUN2011 || '' FROM FUNCOES WHERE FUNCODIGO = '04'"), L("100.00"));
}

// The payroll program's tables, in a database of their own.
struct Folha {
    TempDatabase t;
    platform::Database &db() { return t.db(); }
    Folha()
    {
        // Each table is its own statement because the database prepares one at a time. The sizes
        // matter to the tests: NOME_ABREVIADO holds 33 characters, and CAIXA.UF holds 2 where
        // FUNCIONARIOS.FUNUF holds 10, so an employee can carry a value that the copy can't store.
        for (const char *ddl : {
                 "CREATE TABLE CAIXA (NOME VARCHAR(100), NOME_ABREVIADO VARCHAR(33), CPF VARCHAR(14), PIS VARCHAR(14), "
                 "CTPS VARCHAR(20), DATA_NASCIMETO DATE, LOCAL_NASCIMENTO VARCHAR(50), UF_NASCIMENTO VARCHAR(2), "
                 "ESTADO_CIVIL VARCHAR(1), CONJUGE VARCHAR(100), PAI VARCHAR(100), MAE VARCHAR(100), SEXO VARCHAR(1), "
                 "RG VARCHAR(20), RGEMISSOR VARCHAR(10), REDATA DATE, OCUPACAO VARCHAR(3), DATA_ADMISSAO DATE, "
                 "ENDERECO VARCHAR(100), BAIRRO VARCHAR(50), CIDADE VARCHAR(50), UF VARCHAR(2), CEP VARCHAR(8), "
                 "DDD VARCHAR(2), FONE VARCHAR(20), EMAIL VARCHAR(100), GRAUINSTRUCAO VARCHAR(1), RENDA NUMERIC(18,2), "
                 "COMPET VARCHAR(2))",
                 "CREATE TABLE FUNCIONARIOS (FUNCOD INTEGER NOT NULL PRIMARY KEY, FUNNOME VARCHAR(100), FUNCPF VARCHAR(11), "
                 "FUNPASEP VARCHAR(14), FUNCARTTRABALHO VARCHAR(10), FUNCARTTRABSERIE VARCHAR(10), FUNDATANASC DATE, "
                 "FUNNATURALIDADE VARCHAR(50), FUNUF VARCHAR(10), FUNCONJUGE VARCHAR(100), FUNNOMEDOPAI VARCHAR(100), "
                 "FUNNOMEDAMAE VARCHAR(100), FUNSEXO VARCHAR(1), FUNRG VARCHAR(20), FUNORGEMIRG VARCHAR(10), "
                 "FUNRGEMISSAO DATE, FUNDATAADMIC DATE, FUNENDERECO VARCHAR(100), FUNENDBAIRRO VARCHAR(50), "
                 "FUNCIDADE VARCHAR(50), FUNCEPEND VARCHAR(10), FUNTELEFONE VARCHAR(20), FUNEMAIL VARCHAR(100))",
                 "CREATE TABLE FCADASTRAL (FCAFUNCOD INTEGER, DATA DATE, FCASALBRUTO NUMERIC(18,2))",
                 "CREATE TABLE AUXESTADOCIVIL (FUNCOD INTEGER, DATA DATE, ESTCOD INTEGER)",
                 "CREATE TABLE AUXGRAUINST (FUNCOD INTEGER, DATA DATE, GRACOD INTEGER)"})
            db().exec(L(ddl));
    }
    // Every employee gets the same work card, state and postal code, and a salary of 1000 dated
    // 2013-09-01. A test that needs another salary adds a later row, as the copy test does with
    // 1500.
    void funcionario(int cod, const QString &nome, const char *cpf, const char *sexo)
    {
        db().exec(L("INSERT INTO FUNCIONARIOS (FUNCOD, FUNNOME, FUNCPF, FUNSEXO, FUNCARTTRABALHO, FUNCARTTRABSERIE, "
                    "FUNUF, FUNCEPEND) VALUES (:C, :N, :P, :S, '1234', '001', 'CE', '63.100-000')"),
                  {{L("C"), cod}, {L("N"), nome}, {L("P"), L(cpf)}, {L("S"), L(sexo)}});
        db().exec(L("INSERT INTO FCADASTRAL (FCAFUNCOD, DATA, FCASALBRUTO) VALUES (:C, '2013-09-01', 1000)"),
                  {{L("C"), cod}});
    }
    // `colunas` is placed in the statement as it is, so it can be an expression that joins several
    // columns; only the CPF is bound. A column that may be NULL needs COALESCE in it, or the
    // joined text is lost.
    QString caixa(const char *cpf, const char *colunas)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM CAIXA WHERE CPF = :P").arg(L(colunas)), {{L("P"), L(cpf)}})
            .toString();
    }
};

TEST(AnexosPPA, TheCopyFillsCaixaWithTheListAndThePayrollsEmployeesOnce)
{
    TempRoot root;
    Folha f;
    // The first CPF has nine digits and must be stored with eleven, 00123456789. The second
    // belongs to an employee too, to show that a person in both sources is inserted once.
    const QString lista = root.write(L("lista/CAIXA_Abertura_Contas.csv"), "MARIA,123456789\r\nJOAO,98765432100\r\n");
    // Thirty-three characters is the exact size of NOME_ABREVIADO. The name of that length leaves
    // the abbreviation empty, and the one with a single character more gets its first 33.
    const QString trinta3 = QString(33, u'A');
    f.funcionario(1, trinta3, "11111111111", "M");
    f.funcionario(2, trinta3 + L("B"), "22222222222", "F");
    f.funcionario(3, L("JOAO"), "98765432100", "M");   // in the list already
    f.db().exec(L("INSERT INTO FCADASTRAL (FCAFUNCOD, DATA, FCASALBRUTO) VALUES (1, '2013-10-01', 1500)"));
    f.db().exec(L("INSERT INTO AUXESTADOCIVIL (FUNCOD, DATA, ESTCOD) VALUES (2, '2010-01-01', 1)"));
    f.db().exec(L("INSERT INTO AUXESTADOCIVIL (FUNCOD, DATA, ESTCOD) VALUES (2, '2012-01-01', 3)"));
    f.db().exec(L("INSERT INTO AUXGRAUINST (FUNCOD, DATA, GRACOD) VALUES (2, '2012-01-01', 9)"));
    // Two people from the list plus employees 1 and 2 make four; employee 3 is already in through
    // the list. The two dated civil states of employee 2 must not produce two rows.
    EXPECT_EQ(budget::CopiaCaixa(f.db(), lista), 4);
    EXPECT_EQ(f.caixa("00123456789", "NOME"), L("MARIA"));
    // The last block is four columns run together: CEP 63100000 with its punctuation removed, DDD
    // 88, OCUPACAO 298 and COMPET 09. CTPS joins 1234 and 001, and RENDA is the 1500 of the later
    // salary row, not the 1000 of September.
    EXPECT_EQ(f.caixa("11111111111", "COALESCE(NOME_ABREVIADO, '') || '|' || ESTADO_CIVIL || GRAUINSTRUCAO || SEXO || "
                                     "'|' || RENDA || '|' || CTPS || '|' || CEP || DDD || OCUPACAO || COMPET"),
              L("|802|1500.00|1234001|631000008829809"));
    EXPECT_EQ(f.caixa("22222222222", "NOME_ABREVIADO || '|' || ESTADO_CIVIL || GRAUINSTRUCAO || SEXO"),
              trinta3 + L("|561"));
    EXPECT_EQ(f.db().scalar(L("SELECT COUNT(*) FROM CAIXA WHERE CPF = '98765432100'")).toInt(), 1);
    // A second run inserts nobody.
    EXPECT_EQ(budget::CopiaCaixa(f.db(), lista), 0);
    EXPECT_EQ(f.db().scalar(L("SELECT COUNT(*) FROM CAIXA")).toInt(), 4);
}

TEST(AnexosPPA, AFailingRowOfTheCopyLeavesCaixaAsItWas)
{
    TempRoot root;
    Folha f;
    // The list holds a good row besides the employee that fails. Zero rows afterwards therefore
    // mean the whole copy is undone, not just the row that broke it.
    const QString lista = root.write(L("CAIXA_Abertura_Contas.csv"), "MARIA,123456789\r\n");
    f.funcionario(1, L("ANA"), "11111111111", "F");
    f.db().exec(L("UPDATE FUNCIONARIOS SET FUNUF = 'CEARA'"));   // too long for CAIXA.UF
    EXPECT_THROW(budget::CopiaCaixa(f.db(), lista), DatabaseError);
    EXPECT_EQ(f.db().scalar(L("SELECT COUNT(*) FROM CAIXA")).toInt(), 0);
    EXPECT_THROW(budget::CopiaCaixa(f.db(), root.path() + L("/falta.csv")), FileError);
}

}

#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "budget/FRelOrcamento.h"

#include <QPushButton>

namespace {

TEST(AnexosPPA, TheWindowsButtonsPreviewTheAnnexesAndRefresh)
{
    Plano p;
    ScriptedPrompt prompt;
    RegistraModuloOrcamento();
    TPrincipal principal(QStringList{L("-dev")});
    principal.SQLConnection1.configure(p.db().settings());
    QStringList previas;
    // The callback keeps a reference to `previas`, so it is taken out again with an empty one
    // before this function ends. It records names in place of showing a preview, and the list at
    // the end checks which button prints which annex, in order of the clicks.
    platform::report::setPreview([&](const PreparedReport &r) { previas << r.name; });
    {
        std::unique_ptr<QWidget> w(FabricaDeJanela(L("TFRAnx1"))(principal));
        auto *anexo1 = dynamic_cast<budget::TFRAnx1 *>(w.get());
        ASSERT_NE(anexo1, nullptr);
        EXPECT_EQ(anexo1->windowTitle(), L("PPA- Anexo I"));
        anexo1->BitBtn1->click();
        anexo1->btn2->click();
        anexo1->SpeedButton3->click();
        // The plan has no appropriations, so this accepted refresh writes 0.00 over the 300.00 of
        // function 04. That is what the later read of FUN2013 looks for, through p.db() and not
        // the window's connection. The click on btn1 asks for 2011 and must give the one prompt.
        anexo1->SpeedButton2->click();   // 2013, the database's exercise
        EXPECT_TRUE(prompt.entries().empty());
        anexo1->btn1->click();           // 2011: another exercise
        EXPECT_EQ(prompt.entries().size(), 1u);
    }
    EXPECT_EQ(p.valor("SELECT FUN2013 || '' FROM FUNCOES WHERE FUNCODIGO = '04'"), L("0.00"));
    {
        std::unique_ptr<QWidget> w(FabricaDeJanela(L("TFrAnexo3"))(principal));
        auto *anexo3 = dynamic_cast<budget::TFrAnexo3 *>(w.get());
        ASSERT_NE(anexo3, nullptr);
        anexo3->BitBtn1->click();
        anexo3->BitBtn2->click();
        anexo3->BitBtn3->click();
        // This button adds no name to the list: the second window contributes three annexes, III,
        // IV and V, from the three clicks before it.
        anexo3->SpeedButton1->click();
    }
    platform::report::setPreview({});
    principal.SQLConnection1.close();
    EXPECT_EQ(previas, (QStringList{U("AnexoI demonstrativo de áreas temáticas e programas de governo"),
                                    U("Anexo II - Demonstrativo Consolidado dos Programas por Eixo e Área Temática"),
                                    U("Anexo VI - Demonstrativo Consolidado dos Programas"),
                                    U("Anexo III - Demonstrativo de Programas por Macrorregião de Planejamento"),
                                    U("Anexo IV - Demonstrativo da origem e aplicação dos recursos do PPA"),
                                    U("Anexo V - Demonstrativo de Iniciativas Valoradas por Região/Área Temática/Secretaria")}));
}

}

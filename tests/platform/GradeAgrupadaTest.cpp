/*
 * Checks the grouped grid model by loading the same four rows in each grid test and comparing what
 * the model would show. The rows go in through carregaExemplo, grouping, expansion or filtering is
 * then set on the ModeloGrade, and resumo flattens the shown lines to short strings that are easy
 * to compare. A Filtro is also turned into text and back, and a Grafico takes its categories from
 * the grid's groups. The expected sums depend on the sample amounts, so a change to the sample
 * touches nearly all the tests.
 */
#include "platform/GradeAgrupada.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace platform::grade;

namespace {

Currency c(const char *v)
{
    return Currency::fromString(QString::fromLatin1(v));
}

// Organ, unit, amount; three organs' rows out of order.
void carregaExemplo(ModeloGrade &g)
{
    std::vector<Coluna> colunas{{QStringLiteral("ORGAO"), QStringLiteral("ORGAO"), 45},
                                {QStringLiteral("UNIDADE"), QStringLiteral("UNIDADE"), 63},
                                {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 45, true, true}};
    // Row indices matter to the filter test, which names rows 0 to 3 in this load order. The third
    // row has a null amount: it shows as an empty cell and adds nothing, so unit 01 of organ 01
    // sums to 0.25.
    g.carrega(colunas, {{QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("10.5")},
                        {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("1000")},
                        {QStringLiteral("01"), QStringLiteral("01"), QVariant()},
                        {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("0.25")}});
}

// Gives one string per shown line, as type number, colon, then the cell texts joined by bars. The
// number is the enum's own value, so the expectations fix 0 for a data row, 1 for a group row, 2
// for a group footer and 3 for the grid footer.
QStringList resumo(const std::vector<LinhaMostrada> &linhas)
{
    QStringList r;
    for (const LinhaMostrada &l : linhas)
        r << QString::number(int(l.tipo)) + u':' + l.textos.join(u'|');
    return r;
}

}

TEST(GradeAgrupada, UngroupedRowsEndWithTheFooterSums)
{
    ModeloGrade g;
    carregaExemplo(g);
    // Without groups the rows keep their load order, so organ 02 stays first. The footer is 10.50
    // + 1000 + 0.25 = 1010.75, and it counts as a row in rowCount.
    EXPECT_EQ(resumo(g.linhasMostradas()),
              (QStringList{"0:02|01|10,50", "0:01|02|1.000,00", "0:01|01|", "0:01|01|0,25", "3:||1.010,75"}));
    EXPECT_EQ(g.somaRodape(2), c("1010.75"));
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.columnCount(), 3);
}

TEST(GradeAgrupada, TwoLevelsSortGroupsAndSumGroupRowsAndGroupFooters)
{
    ModeloGrade g;
    carregaExemplo(g);
    g.defineGrupo(0, 0);
    g.defineGrupo(1, 1);
    // Everything collapsed: the organs' group rows and the footer.
    EXPECT_EQ(resumo(g.linhasMostradas()), (QStringList{"1:ORGAO: 01 (3)||1.000,25", "1:ORGAO: 02 (1)||10,50",
                                                         "3:||1.010,75"}));
    // Level 0 opens just the organs. Their unit groups appear but stay collapsed, so there are no
    // data rows and no unit footers, only the footer that closes each organ.
    g.expandeAteNivel(0);
    EXPECT_EQ(resumo(g.linhasMostradas()),
              (QStringList{"1:ORGAO: 01 (3)||1.000,25", "1:UNIDADE: 01 (2)||0,25", "1:UNIDADE: 02 (1)||1.000,00",
                           "2:||1.000,25", "1:ORGAO: 02 (1)||10,50", "1:UNIDADE: 01 (1)||10,50", "2:||10,50",
                           "3:||1.010,75"}));
    g.expandeTudo();
    const auto todas = g.linhasMostradas();
    // The rows of a group keep their order; each group ends with its footer.
    EXPECT_EQ(resumo(todas).mid(0, 6),
              (QStringList{"1:ORGAO: 01 (3)||1.000,25", "1:UNIDADE: 01 (2)||0,25", "0:01|01|", "0:01|01|0,25",
                           "2:||0,25", "1:UNIDADE: 02 (1)||1.000,00"}));
    // Levels count from zero, and a group's footer carries the level of its group row: index 1 is
    // the row of unit 01 and index 4 is its footer.
    EXPECT_EQ(todas[1].nivel, 1);
    EXPECT_EQ(todas[4].nivel, 1);
    // The sum is kept as a Currency beside the formatted text, at the index of its column.
    EXPECT_EQ(todas[0].numeros[2], c("1000.25"));
    g.recolheTudo();
    EXPECT_EQ(g.linhasMostradas().size(), 3u);
}

TEST(GradeAgrupada, GroupingIndexInsertsAndUngroupingRenumbers)
{
    ModeloGrade g;
    carregaExemplo(g);
    g.defineGrupo(1, 0);
    // Inserting at index 0 pushes the unit from group index 0 to 1. Taking the organ out with -1
    // moves it back to 0, so the indices stay without gaps.
    g.defineGrupo(0, 0);   // before the unit
    EXPECT_EQ(g.colunasAgrupadas(), (std::vector<int>{0, 1}));
    g.defineGrupo(0, -1);
    EXPECT_EQ(g.colunasAgrupadas(), (std::vector<int>{1}));
    EXPECT_EQ(g.colunas()[1].indiceGrupo, 0);
    g.defineVisivel(0, false);
    EXPECT_EQ(g.titulosVisiveis(), (QStringList{"UNIDADE", "VALOR"}));
    EXPECT_EQ(g.columnCount(), 2);
}

TEST(GradeAgrupada, FilterConditionsSelectRowsAndRoundTripAsText)
{
    struct Caso {
        std::vector<CondicaoFiltro> condicoes;
        std::vector<int> linhas;
    };
    // The expected numbers are indices of the loaded rows. VALOR is compared as an amount and the
    // operand may use a decimal comma: "<=" with "10,5" keeps 10.5 and 0.25. The row with the null
    // amount matches none of the VALOR conditions here. Two conditions must both hold.
    const std::vector<Caso> casos{
        {{{QStringLiteral("ORGAO"), QStringLiteral("="), QStringLiteral("01")}}, {1, 2, 3}},
        {{{QStringLiteral("VALOR"), QStringLiteral(">"), QStringLiteral("10")}}, {0, 1}},
        {{{QStringLiteral("VALOR"), QStringLiteral("<="), QStringLiteral("10,5")}}, {0, 3}},
        {{{QStringLiteral("ORGAO"), QStringLiteral("="), QStringLiteral("01")},
          {QStringLiteral("UNIDADE"), QStringLiteral("<>"), QStringLiteral("02")}},
         {2, 3}},
        {{{QStringLiteral("VALOR"), QStringLiteral("contém"), QStringLiteral("000")}}, {1}},
        // A field the grid does not have takes no row away.
        {{{QStringLiteral("OUTRO"), QStringLiteral("="), QStringLiteral("x")}}, {0, 1, 2, 3}},
    };
    for (const Caso &caso : casos) {
        ModeloGrade g;
        carregaExemplo(g);
        Filtro f;
        f.condicoes = caso.condicoes;
        g.defineFiltro(f);
        EXPECT_EQ(g.linhasFiltradas(), caso.linhas) << f.serializa().toStdString();
        const QString texto = f.serializa();
        EXPECT_EQ(Filtro::deserializa(texto), f);
    }
    // A tab, a line break and a backslash inside a condition have to survive the round trip, so a
    // separator in the text form must not be confused with the data.
    Filtro estranho;
    estranho.condicoes = {{QStringLiteral("A\tB"), QStringLiteral("="), QStringLiteral("linha\nnova \\ fim")}};
    EXPECT_EQ(Filtro::deserializa(estranho.serializa()), estranho);
    // No conditions give empty text, and text that is not a filter gives an empty filter instead
    // of an exception.
    EXPECT_TRUE(Filtro().serializa().isEmpty());
    EXPECT_TRUE(Filtro::deserializa(QStringLiteral("qualquer coisa")).vazio());
}

TEST(GradeAgrupada, ChartCategoriesFollowTheBoundDataGroups)
{
    ModeloGrade g;
    carregaExemplo(g);
    Grafico gr;
    gr.series = {{QStringLiteral("CS_VALOR"), QStringLiteral("VALOR"), true}};
    gr.ligaGrupos(g);
    EXPECT_TRUE(std::none_of(gr.grupos.begin(), gr.grupos.end(), [](const auto &d) { return d.visivel; }));
    auto todas = gr.categorias(g);
    ASSERT_EQ(todas.size(), 1u);
    EXPECT_EQ(todas[0].valores, (std::vector<Currency>{c("1010.75")}));

    g.defineGrupo(0, 0);
    g.defineGrupo(1, 1);
    gr.ligaGrupos(g);
    EXPECT_EQ(gr.grupos[0].campo, QStringLiteral("ORGAO"));
    EXPECT_EQ(gr.grupos[1].campo, QStringLiteral("UNIDADE"));
    EXPECT_TRUE(gr.grupos[0].visivel && gr.grupos[1].visivel);
    // Two visible data groups and 48 hidden ones make a fixed list of 50, whatever the number of
    // groups in the grid.
    EXPECT_EQ(std::count_if(gr.grupos.begin(), gr.grupos.end(), [](const auto &d) { return !d.visivel; }), 48);
    const auto cats = gr.categorias(g);
    // One category stands for each organ and unit pair, in sorted order: 01/01 with 0.25, 01/02
    // with 1000 and 02/01 with 10.5. Without groups there was a single category holding the total.
    ASSERT_EQ(cats.size(), 3u);
    EXPECT_EQ(cats[0].rotulos, (QStringList{"01", "01"}));
    EXPECT_EQ(cats[0].valores[0], c("0.25"));
    EXPECT_EQ(cats[1].rotulos, (QStringList{"01", "02"}));
    EXPECT_EQ(cats[2].valores[0], c("10.5"));
}

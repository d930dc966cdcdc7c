// The budget annexes 1 and 2 of the demo's 2023 budget, from the budget
// printing window as the README walks it: the three annex boxes ticked,
// "Confirmar", and in the revenue annex's own window "Orçamento Geral" and
// "&Visualizar".
#include "app/FPrincipal.h"
#include "budget/Demonstrativo.h"
#include "budget/FImpOrcamento.h"
#include "budget/FRelOrcamento.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Report.h"
#include "BancoDemoTeste.h"
#include "LegendasTeste.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using platform::report::PreparedReport;
using platform::report::Report;
using platform::report::Rows;
using testing_support::ScriptedPrompt;

namespace {

// Builds the demo's budget annexes and compares them with sums read directly from the budget
// tables, so the expected amounts follow the demo data and are not typed in. One test goes through
// the windows and catches the finished reports with a preview hook; the other two build the report
// with MontaDemonstrativo and examine its rows and variables. All of them share one database,
// which SetUpTestSuite fills once through prepara, so a test that changed budget rows would alter
// what the next one reads.
class AnexosOrcamentoDemo : public BancoDemoUmaVez<AnexosOrcamentoDemo> {
public:
    // The base class calls this as Suite::prepara before the first test, so it has to stay public
    // and static.
    static void prepara(platform::Database &db) { PreencheAnoDemo(db); }

protected:
    // A SUM without GROUP BY returns one row even when nothing matches, so an empty sum comes
    // through money(0), not through the Currency() fallback.
    static Currency soma(const QString &sql)
    {
        platform::Query q = banco->db().query(sql);
        q.exec();
        return q.next() ? q.money(0) : Currency();
    }
    // The forecast of the natures whose code starts with the prefix.
    static Currency previsto(const QString &prefixo)
    {
        // The prefix is pasted into the SQL between quotes, so callers pass plain digits. "11"
        // takes in 1112.50.01.0000 and 1114.51.11.0000 but not 1240.00.01.0000.
        return soma(u"SELECT SUM(PREVALOR) FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA STARTING WITH '"_s
                    + prefixo + u"'"_s);
    }
    static Currency fixado(const QString &prefixo)
    {
        return soma(u"SELECT SUM(DOTVALOR) FROM DOTACOES WHERE DOTELEMENTO STARTING WITH '"_s + prefixo + u"'"_s);
    }
    // Uses the report's own formatter, so an expected line has the same separators and decimals as
    // a printed one.
    static QString br(const Currency &valor) { return platform::report::formatValue(QVariant::fromValue(valor)); }
};

} // namespace

// Each annex prints its lines, and its totals are the budget's: the forecast
// revenue and the fixed expense, equal in the demo's balanced budget.
TEST_F(AnexosOrcamentoDemo, ThePrintingWindowPrintsTheAnnexesWithTheBudgetsTotals)
{
    const Currency receita = previsto(u""_s);
    const Currency despesa = fixado(u""_s);
    // Without this, two zero sums would satisfy the equality below and the balanced budget would
    // prove nothing.
    ASSERT_FALSE(receita.isZero());
    ASSERT_EQ(receita, despesa);

    RegistraModuloOrcamento();
    ScriptedPrompt prompt;
    std::vector<PreparedReport> previas;
    // Each report is copied into previas in the order it is previewed; the indexes used after the
    // windows close depend on that order.
    platform::report::setPreview([&](const PreparedReport &r) { previas.push_back(r); });
    TPrincipal principal(QStringList{u"-dev"_s});
    // The main window gets the settings of the suite's database, so the annexes read the same rows
    // as the expected sums.
    principal.SQLConnection1.configure(banco->db().settings());
    principal.NomeEntidade = u"Prefeitura Municipal de Serra Azul do Norte"_s;
    principal.setGeometry(QRect(QPoint(0, 0), testing_support::TelaPequena));
    principal.show();
    {
        // The inner block destroys the printing window before the connection is closed below.
        budget::TImpOrcamento janela(principal);
        janela.show();
        // A click toggles a check box, so this ticks the three only because they start clear.
        for (const char *caixa : {"CheckBox4", "CheckBox5", "CheckBox6"})
            janela.caixa(caixa)->click();
        ASSERT_TRUE(platform::runHandler([&] { janela.Button1Click(); }));
        auto *opcoes =
            dynamic_cast<budget::TRelatorioOrcamento *>(budget::ReferenciaDemonstrativo(u"TRelRecCatEco"_s).data());
        // The cast gives null both when no such window is open and when it is of another type;
        // stopping here avoids using it below.
        ASSERT_NE(opcoes, nullptr);
        // Its window opens in the middle of the main window's area, its title whole.
        auto *moldura = qobject_cast<QMdiSubWindow *>(opcoes->parentWidget());
        ASSERT_NE(moldura, nullptr);
        // Sub-windows are children of the viewport, so its rectangle and their geometry share one
        // coordinate system and the two centres can be subtracted.
        const QRect area = principal.mdiArea()->viewport()->rect();
        // The distance is the horizontal plus the vertical offset: 2 and 2 pixels pass, 3 and 2 do
        // not. The slack absorbs rounding when sizes are halved.
        EXPECT_LE((moldura->geometry().center() - area.center()).manhattanLength(), 4)
            << moldura->x() << "," << moldura->y() << " in " << area.width() << "x" << area.height();
        EXPECT_GT(moldura->width(), moldura->fontMetrics().horizontalAdvance(moldura->windowTitle()));
        // The sphere is chosen before the buttons are pressed, because the third report's total is
        // compared with the whole forecast.
        opcoes->selecionaEsfera(0);
        opcoes->BitBtn1->click();
        opcoes->BitBtn2->click();
    }
    // The hook captures the local previas by reference; clearing it keeps a later report from
    // writing to a vector that is gone.
    platform::report::setPreview({});
    principal.SQLConnection1.close();
    // No answer was queued and no message is expected, so any prompt raised along the way fails
    // here with its text.
    EXPECT_TRUE(prompt.entries().empty()) << prompt.texts().join(u'\n').toStdString();

    ASSERT_EQ(previas.size(), 3u);
    // The revenue annex comes last because it waits for the buttons of its own window, while the
    // other two need no further input.
    EXPECT_EQ(previas[0].name, budget::Demonstrativo(u"TRelRecDesCatEco"_s)->legenda);
    EXPECT_EQ(previas[1].name, budget::Demonstrativo(u"TRelDesCatEco"_s)->legenda);
    EXPECT_EQ(previas[2].name, budget::Demonstrativo(u"TRelRecCatEco"_s)->legenda);
    const struct {
        size_t previa;
        QString linha;
    } totais[] = {
        {0, u"Total Geral do Orçamento: "_s + br(receita) + u" "_s + br(despesa)},
        {1, u"Total Geral da Despesa: "_s + br(despesa)},
        {2, u"Total Geral: "_s + br(receita)},
    };
    for (const auto &t : totais) {
        // The list is searched for a whole line, not a fragment, so the label, the spacing and the
        // amount must all match exactly.
        const QStringList linhas = previas[t.previa].lines();
        EXPECT_TRUE(linhas.contains(t.linha)) << t.linha.toStdString() << "\n" << linhas.join(u'\n').toStdString();
    }
}

// Annex 1: the revenue's categories and origins, the expense's categories
// and groups, each category's result under its expense (the demo has no
// capital revenue).
TEST_F(AnexosOrcamentoDemo, AnnexOneListsTheCategoriesAndTheirOriginsAndGroups)
{
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecDesCatEco(), banco->db(), u"Ent"_s);
    ASSERT_EQ(r.master.band.subReports.size(), 2u);
    // Joins description and formatted value as "description|value", so one list comparison checks
    // order, names, indent and amounts, and also fails on an extra or absent row.
    const auto linhas = [](const Rows &rows, const QString &descricao, const QString &valor) {
        QStringList out;
        for (int i = 0; i < rows.size(); ++i)
            out << rows.value(i, descricao).toString() + u"|"_s
                       + platform::report::formatValue(rows.value(i, valor));
        return out;
    };
    // Origins and groups are told from their categories by these seven leading blanks in the
    // description.
    const QString recuo(7, u' ');
    EXPECT_EQ(linhas(r.master.band.subReports[0].rows, u"DESCRICAO"_s, u"VALOR"_s),
              (QStringList{u"Receitas Correntes|"_s + br(previsto(u"1"_s)),
                           recuo + u"Impostos, Taxas e Contribuições de Melhoria|"_s + br(previsto(u"11"_s)),
                           recuo + u"Contribuições|"_s + br(previsto(u"12"_s)),
                           recuo + u"Transferências Correntes|"_s + br(previsto(u"17"_s))}));
    const Currency corrente = fixado(u"3"_s);
    // Each result is revenue less expense with its sign kept. With no capital revenue,
    // previsto("2") is zero, so the deficit line carries the capital expense as a negative amount.
    EXPECT_EQ(linhas(r.master.band.subReports[1].rows, u"DESCRICAO2"_s, u"VALOR2"_s),
              (QStringList{u"Despesas Correntes|"_s + br(corrente),
                           recuo + u"Pessoal e Encargos Sociais|"_s + br(fixado(u"31"_s)),
                           recuo + u"Outras Despesas Correntes|"_s + br(fixado(u"33"_s)),
                           u"Superávit Corrente|"_s + br(previsto(u"1"_s) - corrente),
                           u"Despesas de Capital|"_s + br(fixado(u"4"_s)),
                           recuo + u"Investimentos|"_s + br(fixado(u"44"_s)),
                           u"Déficit de Capital|"_s + br(previsto(u"2"_s) - fixado(u"4"_s))}));
    EXPECT_EQ(r.variables[u"VALORTOTAL"_s].value<Currency>(), previsto(u""_s));
    EXPECT_EQ(r.variables[u"VALORTOTAL2"_s].value<Currency>(), fixado(u""_s));
}

// Annex 2 of the revenue: every level down to the demo's own revenues, each
// value in its level's column; the total the categories'.
TEST_F(AnexosOrcamentoDemo, AnnexTwoOfTheRevenueListsEveryLevelInItsColumn)
{
    Report r = budget::MontaDemonstrativo(budget::DescricaoRecCatEco(), banco->db(), u"Ent"_s, budget::Geral);
    // Code, name, the column of its value (3 category, 2 origin, 1 the rest)
    // and the digits whose forecast it sums: the level's, or the nature's twelve.
    const struct {
        const char *codigo, *nome;
        int coluna;
        // Digits for the forecast sum. A level uses a short prefix to take in all below it; a
        // revenue uses all twelve digits to leave out its siblings. "17115111" would add the
        // Educação and Saúde shares to the Principal line, while "171151110000" sums that line
        // alone.
        const char *soma;
    } esperadas[] = {
        {"1000.00.00.0000", "Receitas Correntes", 3, "1"},
        {"1100.00.00.0000", "Impostos, Taxas e Contribuições de Melhoria", 2, "11"},
        {"1110.00.00.0000", "Impostos", 1, "111"},
        {"1112.00.00.0000", "Impostos sobre o Patrimônio", 1, "1112"},
        {"1112.50.01.0000", "Imposto sobre a Propriedade Predial e Territorial Urbana - Principal", 1, "111250010000"},
        {"1114.51.11.0000", "Imposto sobre Serviços de Qualquer Natureza - Principal", 1, "111451110000"},
        {"1200.00.00.0000", "Contribuições", 2, "12"},
        {"1240.00.00.0000", "Contribuição para o Custeio do Serviço de Iluminação Pública", 1, "124"},
        {"1240.00.01.0000", "Contribuição para o Custeio do Serviço de Iluminação Pública - Principal", 1,
         "124000010000"},
        {"1700.00.00.0000", "Transferências Correntes", 2, "17"},
        {"1710.00.00.0000", "Transferências da União e de suas Entidades", 1, "171"},
        {"1711.51.11.0000", "Cota-Parte do Fundo de Participação dos Municípios - Principal", 1, "171151110000"},
        {"1711.51.11.0100", "Cota-Parte do FPM - Educação", 1, "171151110100"},
        {"1711.51.11.0200", "Cota-Parte do FPM - Saúde", 1, "171151110200"},
        {"1713.50.01.0000", "Transferências de Recursos do SUS - Principal", 1, "171350010000"},
        {"1715.50.01.0000", "Transferência do Salário-Educação - Principal", 1, "171550010000"},
        {"1720.00.00.0000", "Transferências dos Estados e do Distrito Federal e de suas Entidades", 1, "172"},
        {"1722.53.01.0000", "Cota-Parte da CIDE - Principal", 1, "172253010000"},
        {"1750.00.00.0000", "Transferências de Outras Instituições Públicas", 1, "175"},
        {"1751.50.01.0000", "Transferências do FUNDEB - Principal", 1, "175150010000"},
        {"1751.50.02.0000", "Transferências do FUNDEB - Complementação", 1, "175150020000"},
    };
    const Rows &linhas = r.master.rows;
    // The loop indexes the expected table by report row, so a longer report must stop the test
    // here before it reads past the end.
    ASSERT_EQ(linhas.size(), int(std::size(esperadas)));
    const QString colunas[] = {u"VALOR"_s, u"VALOR2"_s, u"VALOR3"_s};
    for (int i = 0; i < linhas.size(); ++i) {
        const auto &e = esperadas[i];
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(linhas.value(i, u"CODIGO"_s).toString(), QString::fromUtf8(e.codigo));
        EXPECT_EQ(linhas.value(i, u"DESCRICAO"_s).toString(), QString::fromUtf8(e.nome));
        const Currency valor = previsto(QString::fromLatin1(e.soma));
        // A mistyped prefix would match nothing and sum to zero; this catches it before the
        // comparison.
        EXPECT_FALSE(valor.isZero());
        // Only the level's own column may hold a value; the others must be null, not zero. For
        // 1100.00.00.0000, coluna 2 means VALOR2 is filled and VALOR and VALOR3 are null.
        for (int c = 0; c < 3; ++c) {
            if (c + 1 == e.coluna)
                EXPECT_EQ(linhas.value(i, colunas[c]).value<Currency>(), valor);
            else
                EXPECT_FALSE(linhas.value(i, colunas[c]).isValid()) << colunas[c].toStdString();
        }
    }
    // The lines overlap, since a category already contains its origins and revenues, so the total
    // cannot be the sum of all lines.
    EXPECT_EQ(r.variables[u"VALORTOTAL"_s].value<Currency>(), previsto(u""_s));
}

// Annex 2 of the expense: the health fund's page lists the structure levels
// with the sums of every source and each element once per source; each
// unit's total and the grand total are the appropriations'.
TEST_F(AnexosOrcamentoDemo, AnnexTwoOfTheExpenseListsTheLevelsAndEachElementPerSource)
{
    Report r = budget::MontaDemonstrativo(budget::DescricaoDesCatEco(), banco->db(), u"Ent"_s);
    const Rows &unidades = r.master.rows;
    ASSERT_EQ(unidades.size(), 5);
    for (int u = 0; u < unidades.size(); ++u) {
        // The code goes into a quoted SQL literal below, so surrounding blanks are removed first.
        const QString orgao = unidades.value(u, u"UNDCODORGAO"_s).toString().trimmed();
        // TOTAL is compared as text in the form formatBr gives. The expected sum comes from the
        // per-source table, joined to DOTACOES because the organ code is read there.
        EXPECT_EQ(unidades.value(u, u"TOTAL"_s).toString(),
                  soma(u"SELECT SUM(F.DPFVALOR) FROM DOTACOESPORFONTE F JOIN DOTACOES D ON D.DOTREDUZIDO = "
                       "F.DPFREDUZIDO WHERE D.DOTCODORGAO = '"_s
                       + orgao + u"'"_s)
                      .formatBr())
            << orgao.toStdString();
    }
    // The grand total is checked against DOTACOES itself, not against the per-source amounts used
    // for the units.
    EXPECT_EQ(r.variables[u"TOTALGERAL"_s].toString(), fixado(u""_s).formatBr());

    // Fixes that row 4 is the health fund; the context below and the '05' in the later query both
    // rely on it.
    ASSERT_EQ(unidades.value(4, u"UNDNOME"_s).toString(), u"Fundo Municipal de Saúde"_s);
    // Detail rows depend on the current master row, so this context stands in for the report being
    // on the fifth unit's page.
    std::vector<platform::report::Context::Level> niveis{{&r.master.rows, 4}};
    const platform::report::Context x{r.variables, niveis};
    const Rows linhas = r.master.detailRows(x);
    // Code, source, the column of its value (3 category, 2 group, 1 the rest).
    const struct {
        const char *codigo, *fonte;
        int coluna;
    } esperadas[] = {
        {"3.0.00.00.00", "", 3},           {"3.3.00.00.00", "", 2},           {"3.3.90.00.00", "", 1},
        {"3.3.90.30.00", "1500100200", 1}, {"3.3.90.30.00", "1600000000", 1}, {"3.3.90.36.00", "1500100200", 1},
        {"3.3.90.36.00", "1600000000", 1}, {"3.3.90.39.00", "1500100200", 1}, {"3.3.90.39.00", "1600000000", 1},
        {"4.0.00.00.00", "", 3},           {"4.4.00.00.00", "", 2},           {"4.4.90.00.00", "", 1},
        {"4.4.90.52.00", "1500100200", 1}, {"4.4.90.52.00", "1600000000", 1},
    };
    ASSERT_EQ(linhas.size(), int(std::size(esperadas)));
    const QString colunas[] = {u"VALOR"_s, u"VALOR2"_s, u"VALOR3"_s};
    for (int i = 0; i < linhas.size(); ++i) {
        const auto &e = esperadas[i];
        // Traces the index instead of the code, because an element's code appears once for each
        // source.
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas.value(i, u"CODIGO"_s).toString(), QString::fromLatin1(e.codigo));
        EXPECT_EQ(linhas.value(i, u"DPFCODFONTE"_s).toString(), QString::fromLatin1(e.fonte));
        // A line without a source is a level, cut to the digits that define it: 3.0.00.00.00 gives
        // "3", 3.3.00.00.00 gives "33" and 3.3.90.00.00 gives "3390". An element keeps all eight
        // digits, such as "33903000", and is narrowed by its source instead.
        QString digitos = QString::fromLatin1(e.codigo).remove(u'.');
        if (!*e.fonte)
            digitos = digitos.left(e.coluna == 3 ? 1 : e.coluna == 2 ? 2 : 4);
        const Currency valor = soma(u"SELECT SUM(F.DPFVALOR) FROM DOTACOESPORFONTE F JOIN DOTACOES D ON D.DOTREDUZIDO = "
                                    "F.DPFREDUZIDO WHERE D.DOTCODORGAO = '05' AND F.DPFELEMENTO STARTING WITH '"_s
                                    + digitos + u"'"_s + (*e.fonte ? u" AND F.DPFCODFONTE = '"_s
                                                                         + QString::fromLatin1(e.fonte) + u"'"_s
                                                                   : QString()));
        // Here the values are text, so the columns of other levels must read as an empty string.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(linhas.value(i, colunas[c]).toString(), c + 1 == e.coluna ? valor.formatBr() : QString())
                << colunas[c].toStdString();
    }
}

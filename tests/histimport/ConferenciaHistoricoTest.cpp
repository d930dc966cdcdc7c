/*
 * Checks the two reports used to verify imported history: revenue by classification and month, and
 * liquidated expense for one exercise. Tests insert history rows into a temporary database,
 * produce a report and compare its text lines with the expected ones. The revenue report is
 * returned as an object and prepared by the test, whereas the expense one asks for the exercise
 * and goes straight to the preview, where the fixture collects it. The last test reaches both
 * through the import window's buttons.
 */
#include "histimport/ConferenciaHistorico.h"
#include "histimport/uImportaDados.h"

#include "TestSupport.h"
#include "platform/Database.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

using namespace histimport;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// Builds the column list and the placeholders from the same pairs, so they cannot drift apart:
// NATCOD and NATNOME give "(NATCOD, NATNOME) VALUES (:NATCOD, :NATNOME)". Names go into the
// statement text, values are bound.
void insere(platform::Database &db, const QString &tabela, const platform::Params &linha)
{
    QStringList colunas, parametros;
    for (const auto &[coluna, valor] : linha) {
        colunas << coluna;
        parametros << u':' + coluna;
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", "))),
            linha);
}

// Shortens the column names in the row literals below, whose keys are QString.
QString p(const char *coluna)
{
    return QString::fromLatin1(coluna);
}

// Twelve amounts and the total as the report's second line shows them.
QString valores(std::initializer_list<std::pair<int, const char *>> meses, const char *total)
{
    QStringList r;
    for (int m = 1; m <= 12; ++m) {
        // Months count from 1, and one that is not listed prints as zero, so a test names just the
        // months that hold something.
        QString v = QStringLiteral("0,00");
        for (const auto &[mes, valor] : meses)
            if (mes == m)
                v = QString::fromLatin1(valor);
        r << v;
    }
    // The total is taken as given, not summed from the months, so each expectation states it
    // independently.
    r << QString::fromLatin1(total);
    return r.join(u' ');
}

// Collects the lines of each previewed report in vistos, in the order shown. The preview hook is
// global and captures this, so TearDown clears it before the fixture is destroyed.
class Conferencia : public testing::Test {
protected:
    void SetUp() override
    {
        platform::report::setPreview([this](const platform::report::PreparedReport &r) { vistos.push_back(r.lines()); });
    }
    void TearDown() override { platform::report::setPreview({}); }

    TempDatabase destino;
    std::vector<QStringList> vistos;
};

// Every exercise held sums into one row per registered classification; a
// deduction shows negative, in its month and in the totals.
TEST_F(Conferencia, TheRevenueHistoryByClassificationAndMonth)
{
    for (const auto &[codigo, nome] : {std::pair{"111250010000", "IPTU"}, std::pair{"911250010000", "DEDUÇÃO IPTU"}})
        insere(destino.db(), QStringLiteral("NATUREZARECEITA"),
               {{p("NATCOD"), QString::fromLatin1(codigo)}, {p("NATNOME"), QString::fromUtf8(nome)}});
    // January spans two exercises: 1000 + 234.5 gives 1.234,50. The 77 sits under a code missing
    // from NATUREZARECEITA, so it has no row and stays out of the totals too: 1234.50 - 100 =
    // 1134.50, not 1211.50.
    const struct {
        int exercicio, mes;
        const char *natureza, *valor;
    } linhas[] = {{2022, 1, "111250010000", "1000"}, {2023, 1, "111250010000", "234.5"},
                  {2023, 3, "911250010000", "100"},  {2023, 4, "172150010000", "77"}};
    for (const auto &l : linhas)
        insere(destino.db(), QStringLiteral("HISTORICO_RECEITA_EXERCICIOS"),
               {{p("HREEXERCICIO"), l.exercicio}, {p("HREMES"), l.mes}, {p("HRENATUREZA"), QString::fromLatin1(l.natureza)},
                {p("HRERPPS"), 1}, {p("HREARRECADADO"), QString::fromLatin1(l.valor)}});

    const platform::report::Report r = RelatorioConferenciaReceita(destino.db(), QStringLiteral("MUNICÍPIO DE AÇUDE"));
    EXPECT_TRUE(r.landscape);
    EXPECT_EQ(r.pageSize.id(), QPageSize::A4);
    // The report is prepared on a copy because r is const.
    platform::report::Report copia = r;
    EXPECT_EQ(copia.prepare().lines(),
              (QStringList{QStringLiteral("MUNICÍPIO DE AÇUDE"), QStringLiteral("Histórico de Receitas"),
                           QStringLiteral("JANEIRO FEVEREIRO MARÇO ABRIL MAIO JUNHO JULHO AGOSTO SETEMBRO OUTUBRO "
                                          "NOVEMBRO DEZEMBRO TOTAL"),
                           QStringLiteral("111250010000 IPTU"), valores({{1, "1.234,50"}}, "1.234,50"),
                           QStringLiteral("911250010000 DEDUÇÃO IPTU"), valores({{3, "-100,00"}}, "-100,00"),
                           valores({{1, "1.234,50"}, {3, "-100,00"}}, "1.134,50")}));
}

// The exercise asked (the field's when the box is cancelled) and bound as
// typed: one that no row has gives an empty report with zero totals.
TEST_F(Conferencia, TheLiquidatedExpenseOfTheExerciseAsked)
{
    insere(destino.db(), QStringLiteral("NATUREZADESPESA"),
           {{p("NATCOD"), QStringLiteral("31901100")}, {p("NATNOME"), QStringLiteral("VENCIMENTOS")}});
    // The February amount encodes the exercise, 22 for 2022 and 23 for 2023, so the printed value
    // tells which row was picked and a sum of both would show 45,00.
    for (const char *exercicio : {"2022", "2023"})
        insere(destino.db(), QStringLiteral("HISTORICO_DESPESA"),
               {{p("HISDESPCOD"), 1}, {p("HISDESPEXERCICIO"), QString::fromLatin1(exercicio)},
                {p("HISDESPCODDOT"), QStringLiteral("31901100")}, {p("HISTIPO"), 1},
                {p("HISDESPMES02"), QString::fromLatin1(exercicio).toInt() - 2000}});
    ScriptedPrompt prompt;
    // No value means the box is cancelled, so the run falls back to the 2023 passed in.
    prompt.type(std::nullopt);
    ConferirDespesa(destino.db(), QStringLiteral("PREFEITURA"), QStringLiteral("2023"));
    // The quote would end a string literal if the text were pasted into the SQL. Bound as a value,
    // it simply matches no row.
    prompt.type(QStringLiteral("20'23"));
    ConferirDespesa(destino.db(), QStringLiteral("PREFEITURA"), QStringLiteral("2023"));
    // The question is asked on both calls, even though an exercise is already supplied as the
    // default.
    ASSERT_EQ(prompt.entries().size(), 2u);
    EXPECT_EQ(prompt.entries()[0].caption, QStringLiteral("Entre com o exercício"));
    EXPECT_EQ(prompt.entries()[0].text, QStringLiteral("Digite abaixo o exercício das liquidações"));
    ASSERT_EQ(vistos.size(), 2u);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList cabecalho = {QStringLiteral("PREFEITURA Página: 1 / 1"), QStringLiteral("Data: ") + hoje,
                                   QStringLiteral("Relatório de Liquidações Anteriores"),
                                   QStringLiteral("Janeiro Fevereiro Março Abril Maio Junho Julho Agosto Setembro "
                                                  "Outubro Novembro Dezembro Total")};
    const QStringList rodape = {QStringLiteral("Sistema VARNEO - Módulo: Execução Orçamentária"),
                                QStringLiteral("Suporte: atendimento ao usuário do sistema")};
    // The stored code 31901100 prints as 3.1.90.11.00. With a single classification, its row and
    // the grand total carry the same amounts.
    const QStringList comLinha = cabecalho + QStringList{QStringLiteral("3.1.90.11.00 VENCIMENTOS"),
                                                         valores({{2, "23,00"}}, "23,00"),
                                                         QStringLiteral("Total de todas as Unidades Orçamentárias:"),
                                                         valores({{2, "23,00"}}, "23,00")} + rodape;
    // Without rows the header, the total line and the footer remain; just the classification lines
    // disappear.
    const QStringList vazio = cabecalho + QStringList{QStringLiteral("Total de todas as Unidades Orçamentárias:"),
                                                      valores({}, "0,00")} + rodape;
    EXPECT_EQ(vistos[0], comLinha);
    EXPECT_EQ(vistos[1], vazio);
}

TEST_F(Conferencia, TheWindowsButtonsOpenTheReports)
{
    ContextoPrincipal principal;
    principal.NomeEntidade = QStringLiteral("PREFEITURA");
    principal.ExercicioEntidade = 2024;
    TfrmImportaDados janela(destino.db(), principal);
    janela.show();
    ScriptedPrompt prompt;
    // A single answer is queued, for the expense button's question. The revenue report opens
    // without asking, and allAnswered at the end confirms that the answer was used.
    prompt.type(std::nullopt);
    janela.btnConferirReceita->click();
    janela.btnConferirDespesa->click();
    ASSERT_EQ(vistos.size(), 2u);
    // The title is the second line of the revenue report but the third of the expense one, which
    // prints the date before it. value() returns an empty string for a missing line, so a short
    // report fails the comparison instead of stopping the program.
    EXPECT_EQ(vistos[0].value(1), QStringLiteral("Histórico de Receitas"));
    EXPECT_EQ(vistos[1].value(2), QStringLiteral("Relatório de Liquidações Anteriores"));
    EXPECT_TRUE(prompt.allAnswered());
}

}

// The budget copy of the demo's exercise into the demo's empty next exercise,
// from its window as the README walks it: the demo database connected,
// "Importar" with the window's options as they open.
#include "budget/Demonstrativo.h"
#include "demo/DemoFederal.h"
#include "imports/ImportaOrcBase.h"
#include "platform/Database.h"
#include "BancoDemoTeste.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QTableView>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// The organisation, persons and the revenue and expense budget of 2023 are in
// 2024 with their sources, and no error was listed.
TEST(CopiaOrcamentoDemo, TheDemosBudgetIsCopiedIntoTheEmptyNextExercise)
{
    TempRoot raiz;
    TempDatabase anterior(schema::Content::WithDemoData);
    PreencheAnoDemo(anterior.db());
    TempDatabase atual(schema::Content::WithDemoData);
    PreparaExercicioSeguinteDemo(atual.db(), 2024);

    QDir().mkpath(raiz.path() + u"/quarvo"_s);   // as the demo has it
    ScriptedPrompt prompt;
    imports::TFIportaOrcBase janela(atual.db());
    janela.setEscolheArquivo([](QWidget *, bool) { return QString(); });
    janela.show();
    janela.Edit2->setText(anterior.path());
    ASSERT_TRUE(janela.Button1Click()) << prompt.texts().join(u'\n').toStdString();
    // The entity's grid names its columns for the user, not by their column names.
    const QAbstractItemModel &grade = *janela.DBGrid1->model();
    QStringList titulos;
    for (int i = 0; i < grade.columnCount(); ++i)
        titulos << grade.headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{u"Código"_s, u"Entidade"_s, u"Exercício"_s, u"CNPJ"_s, u"Cidade"_s, u"UF"_s}));
    ASSERT_GT(grade.rowCount(), 0);
    for (int linha = 0; linha < grade.rowCount(); ++linha)
        EXPECT_EQ(grade.index(linha, 2).data().toString(), u"2023"_s);
    ASSERT_TRUE(janela.Button2->isEnabled());
    EXPECT_TRUE(janela.Button2Click()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos do Orçamento Importados com Sucesso! "_s});
    // "Total Importado" ends full at the success.
    EXPECT_EQ(janela.ProgressBar2->value(), 100);
    EXPECT_EQ(janela.Label3->text(), u"25/25"_s);
    // Each registry and budget table the copy brings holds its rows of 2023.
    for (const char *tabela : {"ORGAO", "UNIDADEORCAMENTARIA", "UNIDADEGESTORA", "UND_ORC_UND_GES", "GOVERNOS",
                               "FONTERECURSO", "PESSOA", "PROGRAMAS", "PROJETOSATIVIDADES", "ORCAMENTORECEITA",
                               "PREVISAOFONTERECEITA"}) {
        const QString contagem = u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela);
        const int linhas = anterior.db().scalar(contagem).toInt();
        EXPECT_GT(linhas, 0) << tabela;
        EXPECT_EQ(atual.db().scalar(contagem).toInt(), linhas) << tabela;
    }
    // Every appropriation of the original budget (one per unit, action and
    // element) with each of its rows by source and its value; nothing left to
    // the clean-up of duplicates.
    const QString originais = u" FROM DOTACOESPORFONTE F JOIN DOTACOES D ON D.DOTREDUZIDO = F.DPFREDUZIDO "
                              "WHERE D.DOTTIPOCREDITO = 1"_s;
    // 20 of the units' actions and elements, the works, the per diems, the
    // two payrolls and the câmara's works.
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM DOTACOES"_s).toInt(), 25);
    EXPECT_EQ(anterior.db().scalar(u"SELECT COUNT(*) FROM DOTACOES WHERE DOTTIPOCREDITO = 1"_s).toInt(), 25);
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM DOTACOESPORFONTE"_s).toInt(),
              anterior.db().scalar(u"SELECT COUNT(*)"_s + originais).toInt());
    EXPECT_EQ(atual.db().scalar(u"SELECT CAST(SUM(DPFVALOR) AS VARCHAR(20)) FROM DOTACOESPORFONTE"_s).toString(),
              anterior.db()
                  .scalar(u"SELECT CAST(SUM(F.DPFVALOR) AS VARCHAR(20))"_s + originais)
                  .toString());
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM DOTACOES D WHERE NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
                                "WHERE F.DPFREDUZIDO = D.DOTREDUZIDO)"_s)
                  .toInt(),
              0);
    // 2024 has 2023's synthetic levels of the natures (the expense's copied,
    // the revenue's with the exercise's lists), and every revenue's nature is
    // analytic.
    const QString niveis = u"SELECT NATCOD || '|' || NATNIVEL FROM NATUREZARECEITA WHERE NATTIPO = 2 UNION ALL "
                           "SELECT NATCOD || '|' || NATNIVEL FROM NATUREZADESPESA WHERE NATNIVEL < 5 ORDER BY 1"_s;
    const QStringList anteriores = testing_support::linhasConsulta(anterior.db(), niveis);
    EXPECT_EQ(anteriores.size(), 18);
    EXPECT_EQ(testing_support::linhasConsulta(atual.db(), niveis), anteriores);
    EXPECT_EQ(atual.db()
                  .scalar(u"SELECT COUNT(*) FROM ORCAMENTORECEITA O JOIN NATUREZARECEITA N ON N.NATCOD = "
                          "O.ORCNATUREZARECEITA WHERE N.NATTIPO <> 1"_s)
                  .toInt(),
              0);
    // So annex 1 of 2024 sums its whole budget.
    platform::report::Report anexo = budget::MontaDemonstrativo(budget::DescricaoRecDesCatEco(), atual.db(), u"Ent"_s);
    EXPECT_EQ(anexo.variables[u"VALORTOTAL"_s].value<Currency>(),
              Currency::fromVariant(atual.db().scalar(u"SELECT SUM(PREVALOR) FROM PREVISAOFONTERECEITA"_s)));
    EXPECT_EQ(anexo.variables[u"VALORTOTAL2"_s].value<Currency>(),
              Currency::fromVariant(atual.db().scalar(u"SELECT SUM(DOTVALOR) FROM DOTACOES"_s)));
    EXPECT_FALSE(QFile::exists(raiz.path() + u"/quarvo/erronaimportacao.txt"_s));
}

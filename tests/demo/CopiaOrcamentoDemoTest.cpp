// The budget copy of the demo's exercise into the demo's empty next exercise,
// from its window as the README walks it: the demo database connected,
// "Importar" with the window's options as they open.
#include "demo/DemoFederal.h"
#include "imports/ImportaOrcBase.h"
#include "platform/Database.h"
#include "BancoDemoTeste.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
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
    ASSERT_TRUE(janela.Button2->isEnabled());
    EXPECT_TRUE(janela.Button2Click()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos do Orçamento Importados com Sucesso! "_s});
    // Each registry and budget table the copy brings holds its rows of 2023.
    for (const char *tabela : {"ORGAO", "UNIDADEORCAMENTARIA", "UNIDADEGESTORA", "UND_ORC_UND_GES", "GOVERNOS",
                               "FONTERECURSO", "PESSOA", "PROGRAMAS", "PROJETOSATIVIDADES", "ORCAMENTORECEITA",
                               "PREVISAOFONTERECEITA"}) {
        const QString contagem = u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela);
        const int linhas = anterior.db().scalar(contagem).toInt();
        EXPECT_GT(linhas, 0) << tabela;
        EXPECT_EQ(atual.db().scalar(contagem).toInt(), linhas) << tabela;
    }
    // The original appropriations, one per key: the copy's last step keeps the
    // first of the rows the demo gives one key per source.
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM DOTACOES"_s).toInt(),
              anterior.db()
                  .scalar(u"SELECT COUNT(*) FROM (SELECT DISTINCT DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE, "
                          "DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO "
                          "FROM DOTACOES WHERE DOTTIPOCREDITO = 1)"_s)
                  .toInt());
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM DOTACOES D WHERE NOT EXISTS (SELECT 1 FROM DOTACOESPORFONTE F "
                                "WHERE F.DPFREDUZIDO = D.DOTREDUZIDO)"_s)
                  .toInt(),
              0);
    EXPECT_FALSE(QFile::exists(raiz.path() + u"/quarvo/erronaimportacao.txt"_s));
}

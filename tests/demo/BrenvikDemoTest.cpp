// The history program's import of the demo's former exercise into the demo
// database, from its window as the README walks it: the exercise left at
// 2022, VARNEO2022.FDB picked, "Todos", "Importar".
#include "demo/DemoFederal.h"
#include "demo/DemoSimAntigo.h"
#include "demo/GeradorMesSim.h"
#include "histimport/FPrincipal.h"
#include "histimport/uImportaDados.h"
#include "platform/Database.h"
#include "BancoDemoTeste.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// The balances of the former exercise are loaded, and the import is locked
// for the next run.
TEST(BrenvikDemo, TodosLoadsTheFormerExerciseOfTheDemo)
{
    TempRoot raiz;
    TempDatabase atual(schema::Content::WithDemoData);
    TempDatabase anterior(schema::Content::WithDemoData);
    PreencheAnoDemo(atual.db());
    PreencheSimAntigoDemo(anterior.db(), 2022);
    PreparaRetencoesFederaisDemo(anterior.db());

    const histimport::ContextoPrincipal principal = histimport::LeContextoPrincipal(atual.db());
    histimport::TfrmImportaDados janela(atual.db(), principal);
    janela.show();
    janela.edtPastaIN->setText(anterior.path());
    janela.ComboBox1->setCurrentText(u"Todos"_s);
    ASSERT_EQ(janela.contexto().exercicio, u"2022"_s);
    ScriptedPrompt avisos;
    for (int i = 0; i < 5; ++i)
        avisos.answer(true);
    EXPECT_TRUE(janela.btnImportarClick());
    EXPECT_TRUE(avisos.texts().contains(u"A importação dos históricos foi realizada com sucesso"_s))
        << avisos.texts().join(u'\n').toStdString();
    // The balances by classification, nature and month (the statements and the
    // circulating balance are computed from ledger entries, which the demo's
    // former exercise does not keep).
    const std::pair<const char *, int> tabelas[] = {
        {"HISTORICO_RECEITA", 10},           {"HISTORICO_DESPESA", 6},
        {"HISTORICO_EMPENHO", 7},            {"HISTORICO_RECEITA_EXERCICIOS", 10},
        {"HISTORICO_DESPESA_EXERCICIOS", 15}};
    for (const auto &[tabela, linhas] : tabelas)
        EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela)).toInt(), linhas) << tabela;
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 7"_s).toInt(), 1);
}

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
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

// The balances, the statements and the circulating balances of the former
// exercise are loaded, and the import is locked for the next run.
TEST(BrenvikDemo, TodosLoadsTheFormerExerciseOfTheDemo)
{
    TempRoot raiz;
    TempDatabase atual(schema::Content::WithDemoData);
    TempDatabase anterior(schema::Content::WithDemoData);
    PreencheAnoDemo(atual.db());
    PreparaEstruturaAnteriorDemo(atual.db(), 2022);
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
    for (const QProgressBar *b : {janela.JvXPProgressBar1, janela.barraMes})
        EXPECT_EQ(b->value(), b->maximum());
    // The balances by classification, nature and month (March's natures and
    // April's FPM); the statements of each budget unit; the circulating
    // balance per fund source and unit.
    const std::pair<const char *, int> tabelas[] = {
        {"HISTORICO_RECEITA", 11},           {"HISTORICO_DESPESA", 6},
        {"HISTORICO_EMPENHO", 7},            {"HISTORICO_RECEITA_EXERCICIOS", 11},
        {"HISTORICO_DESPESA_EXERCICIOS", 15}, {"HISTORICO_BALANCETE_FINANCEIRO", 11},
        {"HISTORICO_FLUXO_DE_CAIXA", 13},    {"HISTORICO_PROCESSADA", 13},
        {"HISTORICO_BALANCETE_CONTABIL", 11}, {"HISTORICO_FONTE_CIRCULANTE", 11}};
    for (const auto &[tabela, linhas] : tabelas)
        EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(tabela)).toInt(), linhas) << tabela;
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 7"_s).toInt(), 1);

    // The statements come from the former exercise's bank entries: its
    // receipts debited less the FUNDEB deductions the bank retained from them,
    // its payments credited, each unit under its own codes.
    const auto soma = [](platform::Database &db, const QString &sql) { return db.scalar(sql).toString(); };
    const QString liquido = u"(SELECT SUM(ROFVALOR) FROM RECEITA_ORC_FONTE) - "
                            "(SELECT SUM(MBAVALOR) FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'X')"_s;
    const QString recebido = soma(anterior.db(), u"SELECT CAST(%1 AS NUMERIC(18,2)) FROM RDB$DATABASE"_s.arg(liquido));
    const QString pago = soma(anterior.db(), u"SELECT CAST(SUM(PAGVALOR) AS NUMERIC(18,2)) FROM PAGAMENTO"_s);
    const QString saldo = soma(anterior.db(), u"SELECT CAST(%1 - (SELECT SUM(PAGVALOR) FROM PAGAMENTO) AS "
                                              "NUMERIC(18,2)) FROM RDB$DATABASE"_s.arg(liquido));
    const std::pair<QString, QString> somas[] = {
        {u"SELECT CAST(SUM(VALOR_NO) AS NUMERIC(18,2)) FROM HISTORICO_PROCESSADA WHERE LANCAMENTO = 1"_s, recebido},
        {u"SELECT CAST(SUM(VALOR_NO) AS NUMERIC(18,2)) FROM HISTORICO_PROCESSADA WHERE LANCAMENTO = 2"_s, pago},
        {u"SELECT CAST(SUM(DEBITO_NO) AS NUMERIC(18,2)) FROM HISTORICO_BALANCETE_CONTABIL"_s, recebido},
        {u"SELECT CAST(SUM(CREDITO_NO) AS NUMERIC(18,2)) FROM HISTORICO_BALANCETE_CONTABIL"_s, pago},
        {u"SELECT CAST(SUM(RECEITAORCATUAL) AS NUMERIC(18,2)) FROM HISTORICO_BALANCETE_FINANCEIRO"_s, recebido},
        {u"SELECT CAST(SUM(DESPESAORCATUAL) AS NUMERIC(18,2)) FROM HISTORICO_BALANCETE_FINANCEIRO"_s, pago},
        {u"SELECT CAST(SUM(SALDODATAFIMATUAL) AS NUMERIC(18,2)) FROM HISTORICO_BALANCETE_FINANCEIRO"_s, saldo},
        {u"SELECT CAST(SUM(PAGOATU) AS NUMERIC(18,2)) FROM HISTORICO_FLUXO_DE_CAIXA"_s, pago},
        {u"SELECT CAST(SUM(HFCVALOR) AS NUMERIC(18,2)) FROM HISTORICO_FONTE_CIRCULANTE"_s, saldo},
    };
    for (const auto &[sql, esperado] : somas)
        EXPECT_EQ(soma(atual.db(), sql), esperado) << sql.toStdString();
    EXPECT_EQ(soma(atual.db(), u"SELECT CAST(SUM(REOORCATU) AS NUMERIC(18,2)) FROM HISTORICO_FLUXO_DE_CAIXA"_s),
              soma(anterior.db(), u"SELECT CAST(SUM(REOVALOR) AS NUMERIC(18,2)) FROM RECEITA_ORC"_s));
    // A trial-balance line's final balance is its debits less its credits, on the larger side's letter.
    EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM HISTORICO_BALANCETE_CONTABIL WHERE SALDOFINAL <> "
                                "ABS(DEBITO_NO - CREDITO_NO) OR SALDOFINAL_TIPO <> CASE WHEN DEBITO_NO >= CREDITO_NO "
                                "THEN 'D' ELSE 'C' END"_s)
                  .toInt(),
              0);
    for (const char *tabela : {"HISTORICO_BALANCETE_FINANCEIRO", "HISTORICO_FLUXO_DE_CAIXA", "HISTORICO_PROCESSADA",
                               "HISTORICO_BALANCETE_CONTABIL"})
        EXPECT_EQ(atual.db().scalar(u"SELECT COUNT(*) FROM %1 WHERE EXERCICIO <> '2022' OR ORGAO IS NULL OR ORGAO = '' "
                                    "OR UNIDADE IS NULL OR UNIDADE = ''"_s.arg(QLatin1String(tabela)))
                      .toInt(),
                  0)
            << tabela;
}

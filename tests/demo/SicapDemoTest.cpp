// The README's SICAP bimester on the demo database: the SICAP window, the
// second bimester of 2023 for the prefeitura's managing unit, "Gerar".
#include "courts/Sicap.h"
#include "DemoTribunaisTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TEST(SicapDemo, TheSecondBimesterSendIsDeliveredWhole)
{
    demo_tribunais::Ambiente demo;
    testing_support::ScriptedPrompt prompt;
    {
        courts::TFSicap w(demo.db);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        w.SpinEdit1->setValue(2023);
        w.ComboBox1->setCurrentIndex(2);
        w.ComboBox1Exit();
        w.Edit5->setText(u"1"_s);
        w.Edit5Exit();
        EXPECT_EQ(w.Edit6->text(), u"Prefeitura Municipal de Serra Azul do Norte"_s);
        w.Button1->click();
        EXPECT_FALSE(w.emExecucao());
    }
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivos gerados na pasta \\quarvo"_s});
    // The send's staged rows are the bimester's.
    EXPECT_EQ(demo.linhas(u"SELECT DISTINCT BIMESTRE, EXERCICIO FROM SCP_EMPENHO"_s),
              QStringList{u"2|2023"_s});
    // The 21 files of a bimester, each with its rows: the payroll's payments
    // are deposits, the demo cheque a payment by cheque; the revenue's trial
    // balance has the 11 natures and the 10 synthetic levels above them.
    const std::map<QString, qsizetype> esperados{
        {u"AlteracaoLei.xml"_s, 1},          {u"BalanceteDespesa.xml"_s, 17},
        {u"BalanceteReceita.xml"_s, 21},     {u"BalanceteVerificacao.xml"_s, 11},
        {u"ComprovanteLiquidacao.xml"_s, 23}, {u"ContaDisponibilidade.xml"_s, 5},
        {u"Credor.xml"_s, 38},               {u"DecretoAlteracaoOrcamentaria.xml"_s, 10},
        {u"DepositoPagamento.xml"_s, 2},     {u"Empenho.xml"_s, 25},
        {u"InfoRemessa.xml"_s, 1},           {u"LeiOrcamentaria.xml"_s, 1},
        {u"Liquidacao.xml"_s, 23},           {u"LoaDespesa.xml"_s, 52},
        {u"LoaReceita.xml"_s, 11},           {u"MetaFiscalAnexoI.xml"_s, 1},
        {u"MovimentoContabil.xml"_s, 17},    {u"Pagamento.xml"_s, 21},
        {u"PagamentoFinanceiro.xml"_s, 1},   {u"ReceitaDespesaExtraOrcamentaria.xml"_s, 10},
        {u"Transferencia.xml"_s, 2},
    };
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(demo.raiz.path() + u"/quarvo"_s, {u"*.xml"_s}), esperados);
}

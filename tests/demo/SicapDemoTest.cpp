// The README's SICAP sends on the demo database: the SICAP window, the
// exercise 2023 for the prefeitura's managing unit, the send picked
// ("Orçamento" or the second bimester) and "Gerar".
#include "courts/Sicap.h"
#include "DemoTribunaisTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

class SicapDemo : public demo_tribunais::DemoDaSuite<SicapDemo> {
protected:
    QString pasta() const { return ambiente->raiz.path() + u"/quarvo"_s; }

    // The window's steps on a folder without an earlier send's files: the
    // exercise, the send (its index in the list) and the unit typed and left,
    // then "Gerar". Returns the texts shown.
    QStringList gera(int envio)
    {
        for (const QFileInfo &f : QDir(pasta()).entryInfoList({u"*.xml"_s}, QDir::Files))
            QFile::remove(f.filePath());
        testing_support::ScriptedPrompt prompt;
        {
            courts::TFSicap w(demo().db);
            w.setAttribute(Qt::WA_DeleteOnClose, false);
            w.show();
            w.SpinEdit1->setValue(2023);
            w.ComboBox1->setCurrentIndex(envio);
            w.ComboBox1Exit();
            w.Edit5->setText(u"1"_s);
            w.Edit5Exit();
            EXPECT_EQ(w.Edit6->text(), u"Prefeitura Municipal de Serra Azul do Norte"_s);
            w.Button1->click();
            EXPECT_FALSE(w.emExecucao());
        }
        return prompt.texts();
    }
};

}

TEST_F(SicapDemo, TheSecondBimesterSendIsDeliveredWhole)
{
    EXPECT_EQ(gera(2), QStringList{u"Arquivos gerados na pasta "_s + pasta()});
    // The send's staged rows are the bimester's.
    EXPECT_EQ(demo().linhas(u"SELECT DISTINCT BIMESTRE, EXERCICIO FROM SCP_EMPENHO"_s),
              QStringList{u"2|2023"_s});
    // The 21 files of a bimester, each with its rows: the payroll's payments
    // are deposits, the demo cheque a payment by cheque; the revenue's trial
    // balance has the 12 natures (the FUNDEB transfer's budgeted at zero) and
    // the 10 synthetic levels above them; the education fund's FUNDEB
    // commitment of April, liquidated, adds its commitment, liquidation,
    // voucher and appropriation's line.
    const std::map<QString, qsizetype> esperados{
        {u"AlteracaoLei.xml"_s, 1},          {u"BalanceteDespesa.xml"_s, 18},
        {u"BalanceteReceita.xml"_s, 22},     {u"BalanceteVerificacao.xml"_s, 11},
        {u"ComprovanteLiquidacao.xml"_s, 24}, {u"ContaDisponibilidade.xml"_s, 5},
        {u"Credor.xml"_s, 38},               {u"DecretoAlteracaoOrcamentaria.xml"_s, 10},
        {u"DepositoPagamento.xml"_s, 2},     {u"Empenho.xml"_s, 26},
        {u"InfoRemessa.xml"_s, 1},           {u"LeiOrcamentaria.xml"_s, 1},
        {u"Liquidacao.xml"_s, 24},           {u"LoaDespesa.xml"_s, 52},
        {u"LoaReceita.xml"_s, 12},           {u"MetaFiscalAnexoI.xml"_s, 1},
        {u"MovimentoContabil.xml"_s, 17},    {u"Pagamento.xml"_s, 21},
        {u"PagamentoFinanceiro.xml"_s, 1},   {u"ReceitaDespesaExtraOrcamentaria.xml"_s, 10},
        {u"Transferencia.xml"_s, 2},
    };
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta(), {u"*.xml"_s}), esperados);
}

// "Orçamento": the budget's structure of the unit as of the first bimester,
// its organs and units (the prefeitura's two), function, programs, actions,
// the expense and revenue natures with the levels above them, and the
// registry's sources.
TEST_F(SicapDemo, TheBudgetSendIsDeliveredWhole)
{
    EXPECT_EQ(gera(0), QStringList{u"Arquivos gerados na pasta "_s + pasta()});
    EXPECT_EQ(demo().linhas(u"SELECT DISTINCT BIMESTRE, EXERCICIO FROM SCP_ORGAO"_s), QStringList{u"1|2023"_s});
    const std::map<QString, qsizetype> esperados{
        {u"ContaReceitaOrcamentaria.xml"_s, 22}, {u"Funcao.xml"_s, 1},
        {u"Orgao.xml"_s, 2},                      {u"Programa.xml"_s, 2},
        {u"ProjetoAtividade.xml"_s, 5},           {u"RecursoVinculado.xml"_s, 47},
        {u"RubricaDespesa.xml"_s, 15},            {u"UnidadeOrcamentaria.xml"_s, 2},
    };
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta(), {u"*.xml"_s}), esperados);
}

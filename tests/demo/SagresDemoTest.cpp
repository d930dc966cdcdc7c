// The README's SAGRES month on the demo database: the SAGRES window, March
// of 2023 for the court code 123456, "Gerar".
#include "courts/Fsagres.h"
#include "platform/Report.h"
#include "DemoTribunaisTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TEST(SagresDemo, MarchIsDeliveredWholeWithoutFindings)
{
    demo_tribunais::Ambiente demo;
    int relatorios = 0;
    platform::report::setPreview([&](const platform::report::PreparedReport &) { ++relatorios; });
    testing_support::ScriptedPrompt prompt;
    const QString pasta = demo.raiz.path() + u"/sagres/sagres2017/123456/importar"_s;
    {
        courts::TSagres w(demo.db);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        EXPECT_EQ(w.SpinEdit1->value(), 2023);
        w.Edit1->setText(u"123456"_s);
        w.Edit1Exit();
        EXPECT_EQ(w.Edit2->text(), pasta);
        w.ComboBox1->setCurrentIndex(3);
        w.ComboBox1Exit();
        w.Gerar->click();
        EXPECT_FALSE(w.emExecucao());
        EXPECT_EQ(w.Edit4->text().toInt(), 0);
    }
    platform::report::setPreview({});
    EXPECT_EQ(prompt.texts(), QStringList{u"Arquivo Sagres Gerados na Pasta "_s + pasta});
    EXPECT_EQ(relatorios, 0);
    EXPECT_EQ(demo.achados(u"SAGRES"_s), QString());
    // The code typed is kept for the next session.
    EXPECT_EQ(demo.linhas(u"SELECT FERDESCRICAO FROM FERIADO WHERE FERTIPO = 99 AND FERDESCRICAO CONTAINING 'Sagres'"_s),
              QStringList{u"123456- Sagres para esta data já Gerado"_s});
    // The 45 files of a month, each with its lines.
    std::map<QString, qsizetype> esperados;
    for (const auto &[tipo, linhas] : std::initializer_list<std::pair<QString, qsizetype>>{
        {u"Acao.txt"_s, 11},
        {u"AgentePolitico.txt"_s, 1},   // the health fund's new manager, once for both offices
        {u"AtualizacaoOrcamentaria.txt"_s, 11},
        {u"CadastroContas.txt"_s, 3},
        {u"ConciliacaoBancaria.txt"_s, 1},
        {u"ContribuicaoPrevidenciariaPatronal.txt"_s, 1},
        {u"ContribuicaoPrevidenciariaSegurado.txt"_s, 1},
        {u"DespesaExtra.txt"_s, 3},
        {u"Dotacao.txt"_s, 52},
        {u"ElencoContas.txt"_s, 22},   // the plan of accounts, the e-Contas run's cash and payment accounts too
        {u"EmpenhoEstorno.txt"_s, 1},
        {u"EmpenhoReforco.txt"_s, 0},   // always written empty
        {u"Empenhos.txt"_s, 25},
        {u"EstornoRestos.txt"_s, 1},
        {u"Fornecedores.txt"_s, 38},
        {u"Gestor.txt"_s, 2},           // its manager leaving and the new one taking office
        {u"ItemPagamento.txt"_s, 21},
        {u"ItemPagamentosRestos.txt"_s, 3},
        {u"Liquidacao.txt"_s, 23},
        {u"LiquidacaoEstorno.txt"_s, 1},
        {u"LiquidacaoRestos.txt"_s, 2},
        {u"LiquidacaoRestosEstorno.txt"_s, 1},
        {u"NormaAtualizacao.txt"_s, 3},
        {u"Orcamento.txt"_s, 1},
        {u"Ordenador.txt"_s, 2},
        {u"PagamentoEstorno.txt"_s, 1},
        {u"PagamentoRestoEstorno.txt"_s, 1},
        {u"Pagamentos.txt"_s, 21},
        {u"PagamentosRestos.txt"_s, 3},
        {u"PrevisaoReceita.txt"_s, 11},
        {u"Programas.txt"_s, 5},
        {u"ReceitaExtra.txt"_s, 7},      // the tax withheld on a remains-to-pay payment too
        {u"ReceitaOrcamentaria.txt"_s, 10},
        {u"RelacionamentoFonteRecurso.txt"_s, 47},
        {u"RelacionamentoReceitaOrcamentaria.txt"_s, 11},
        {u"RestosInscritos.txt"_s, 4},
        {u"Retencao.txt"_s, 6},
        {u"RetencaoRestos.txt"_s, 1},
        {u"SaldoMensal.txt"_s, 2},
        {u"SaldosContasContabeis.txt"_s, 11},
        {u"SaldosContasCorrentes.txt"_s, 5},
        {u"TecnicoResponsavel.txt"_s, 2},
        {u"TransferenciaConcedida.txt"_s, 1},
        {u"TransferenciaRecebida.txt"_s, 1},
        {u"UnidadeOrcamentaria.txt"_s, 5},
         })
        esperados[u"123456032023"_s + tipo] = linhas;
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta), esperados);
}

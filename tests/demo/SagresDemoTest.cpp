// The README's SAGRES sends on the demo database: the SAGRES window for the
// court code 123456, the competence picked and "Gerar" (March, "Loa",
// "Fechamemento"), or the "DF" button.
#include "courts/Fsagres.h"
#include "courts/SagresArquivos.h"
#include "platform/Report.h"
#include "DemoTribunaisTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <QDir>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The competences of the window's list by their index.
constexpr int Loa = 0, Marco = 3, Fechamento = 13;

class SagresDemo : public demo_tribunais::DemoDaSuite<SagresDemo> {
protected:
    QString pasta() const { return ambiente->raiz.path() + u"/sagres/sagres2017/123456/importar"_s; }

    // The window's steps: the court code typed and left, the competence picked
    // and left, then "Gerar" or, with dividas, "DF". Returns the texts shown;
    // the reports previewed are counted.
    QStringList gera(int competencia, bool dividas = false)
    {
        platform::report::setPreview([&](const platform::report::PreparedReport &) { ++relatorios; });
        testing_support::ScriptedPrompt prompt;
        prompt.answer(false);   // the report of the warnings, when the run offers it
        {
            courts::TSagres w(demo().db);
            w.setAttribute(Qt::WA_DeleteOnClose, false);
            w.show();
            EXPECT_EQ(w.SpinEdit1->value(), 2023);
            w.Edit1->setText(u"123456"_s);
            w.Edit1Exit();
            EXPECT_EQ(w.Edit2->text(), pasta());
            w.ComboBox1->setCurrentIndex(competencia);
            w.ComboBox1Exit();
            (dividas ? w.Button3 : w.Gerar)->click();
            EXPECT_FALSE(w.emExecucao());
            EXPECT_EQ(w.Edit4->text().toInt(), 0);
            // The window counts the warnings the report lists.
            if (!dividas) {
                EXPECT_EQ(w.Edit7->text().toInt(),
                          demo().db.scalar(u"SELECT COUNT(*) FROM SIM_ERROS WHERE MODULO = 'SAGRES' AND "
                                           "OCORRENCIA3 <> 'Erro'"_s).toInt());
            }
        }
        platform::report::setPreview({});
        return prompt.texts();
    }

    // The run's end: the success message naming the folder, followed, when the
    // run kept warnings, by the offer of their report.
    bool concluiu(const QStringList &textos) const
    {
        const QString sucesso = u"Arquivo Sagres Gerados na Pasta "_s + pasta();
        return textos.size() == 1 && (textos[0] == sucesso || textos[0].startsWith(sucesso + u" Mas foram gerados "_s));
    }

    // The folder's files of the competence (its "MMyyyy" in the name) with their lines.
    std::map<QString, qsizetype> arquivos(const QString &mesAno) const
    {
        return demo_tribunais::LinhasDosArquivos(pasta(), {u"123456"_s + mesAno + u"*"_s});
    }

    static std::map<QString, qsizetype> comPrefixo(const QString &mesAno,
                                                  std::initializer_list<std::pair<QString, qsizetype>> tipos)
    {
        std::map<QString, qsizetype> r;
        for (const auto &[tipo, linhas] : tipos)
            r[u"123456"_s + mesAno + tipo] = linhas;
        return r;
    }

    int relatorios = 0;
};

}

TEST_F(SagresDemo, MarchIsDeliveredWholeWithoutFindings)
{
    EXPECT_TRUE(concluiu(gera(Marco)));
    EXPECT_EQ(relatorios, 0);
    EXPECT_FALSE(demo().achados(u"SAGRES"_s).contains(u"Erro|"_s));
    // The code typed is kept for the next session.
    EXPECT_EQ(demo().linhas(u"SELECT FERDESCRICAO FROM FERIADO WHERE FERTIPO = 99 AND FERDESCRICAO CONTAINING 'Sagres'"_s),
              QStringList{u"123456- Sagres para esta data já Gerado"_s});
    // The 45 files of a month, each with its lines.
    EXPECT_EQ(arquivos(u"032023"_s), comPrefixo(u"032023"_s, {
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
        {u"PrevisaoReceita.txt"_s, 12},   // the FUNDEB transfer's nature too, budgeted at zero
        {u"Programas.txt"_s, 5},
        {u"ReceitaExtra.txt"_s, 7},      // the tax withheld on a remains-to-pay payment too
        {u"ReceitaOrcamentaria.txt"_s, 10},
        {u"RelacionamentoFonteRecurso.txt"_s, 47},
        {u"RelacionamentoReceitaOrcamentaria.txt"_s, 12},   // and its forecast's source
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
    }));
}


// "Loa": the budget and the registries as at every competence; the execution
// files select month 0 and stay empty, the account balances too ("Loa" has no
// month), while the bank accounts' and transfers' files list their accounts.
TEST_F(SagresDemo, TheBudgetLawSendWritesTheBudgetAndRegistries)
{
    EXPECT_TRUE(concluiu(gera(Loa)));
    EXPECT_EQ(relatorios, 0);
    EXPECT_FALSE(demo().achados(u"SAGRES"_s).contains(u"Erro|"_s));
    EXPECT_EQ(arquivos(u"002023"_s), comPrefixo(u"002023"_s, {
        {u"Acao.txt"_s, 11},
        {u"AgentePolitico.txt"_s, 0},
        {u"AtualizacaoOrcamentaria.txt"_s, 0},
        {u"CadastroContas.txt"_s, 3},
        {u"ConciliacaoBancaria.txt"_s, 0},
        {u"ContribuicaoPrevidenciariaPatronal.txt"_s, 0},
        {u"ContribuicaoPrevidenciariaSegurado.txt"_s, 0},
        {u"DespesaExtra.txt"_s, 0},
        {u"Dotacao.txt"_s, 52},
        {u"ElencoContas.txt"_s, 22},
        {u"EmpenhoEstorno.txt"_s, 0},
        {u"EmpenhoReforco.txt"_s, 0},
        {u"Empenhos.txt"_s, 0},
        {u"EstornoRestos.txt"_s, 0},
        {u"Fornecedores.txt"_s, 38},
        {u"Gestor.txt"_s, 0},
        {u"ItemPagamento.txt"_s, 0},
        {u"ItemPagamentosRestos.txt"_s, 0},
        {u"Liquidacao.txt"_s, 0},
        {u"LiquidacaoEstorno.txt"_s, 0},
        {u"LiquidacaoRestos.txt"_s, 0},
        {u"LiquidacaoRestosEstorno.txt"_s, 0},
        {u"NormaAtualizacao.txt"_s, 0},
        {u"Orcamento.txt"_s, 1},
        {u"Ordenador.txt"_s, 0},
        {u"PagamentoEstorno.txt"_s, 0},
        {u"PagamentoRestoEstorno.txt"_s, 0},
        {u"Pagamentos.txt"_s, 0},
        {u"PagamentosRestos.txt"_s, 0},
        {u"PrevisaoReceita.txt"_s, 12},
        {u"Programas.txt"_s, 5},
        {u"ReceitaExtra.txt"_s, 0},
        {u"ReceitaOrcamentaria.txt"_s, 0},
        {u"RelacionamentoFonteRecurso.txt"_s, 47},
        {u"RelacionamentoReceitaOrcamentaria.txt"_s, 12},
        {u"RestosInscritos.txt"_s, 4},   // every inscription, at every competence
        {u"Retencao.txt"_s, 0},
        {u"RetencaoRestos.txt"_s, 0},
        {u"SaldoMensal.txt"_s, 2},
        {u"SaldosContasContabeis.txt"_s, 0},
        {u"SaldosContasCorrentes.txt"_s, 5},
        {u"TecnicoResponsavel.txt"_s, 2},
        {u"TransferenciaConcedida.txt"_s, 1},
        {u"TransferenciaRecebida.txt"_s, 1},
        {u"UnidadeOrcamentaria.txt"_s, 5},
    }));
}

namespace {

// The funded-debt lines of the whole entity's trial balance, as written by
// hand: the court's code, the exercise, the zeros of the debt's numbers and
// date, the group's title in 48 (80 for the other operations) characters,
// its opening balance and the month's debits and credits, the closing zeros.
QByteArray linhaDivida(int zerosNumero, const QByteArray &titulo, int largura, const QByteArray &saldo)
{
    return "000000" "2023" + QByteArray(zerosNumero + 8 + 9, '0') + titulo.leftJustified(largura, ' ') + saldo
        + "0000000000000,00" "0000000000000,00" "000000\r\n";
}

const QByteArray DividaFundada = linhaDivida(10, "Empr\xe9stimos e Financiamentos a Curto Prazo", 48, "0000000048000,00")
    + linhaDivida(10, "Empr\xe9stimos e Financiamentos a Longo Prazo", 48, "0000000288000,00");
const QByteArray DividaOutraOperacao =
    linhaDivida(9, "Obriga\xe7\xf5" "es Trabalhistas, Previdenci\xe1rias e Assistenciais a Pagar a Longo Prazo", 80,
                "0000000126540,00");

}

// "Fechamemento" after the last month's run (March in the demo): the year's
// closing balances of the accounts the month's trial balance left, the bank
// accounts' and the funded debt's files; nothing else.
TEST_F(SagresDemo, TheYearEndWritesTheBalancesAndTheFundedDebt)
{
    ASSERT_TRUE(concluiu(gera(Marco)));
    EXPECT_TRUE(concluiu(gera(Fechamento)));
    EXPECT_EQ(relatorios, 0);
    EXPECT_FALSE(demo().achados(u"SAGRES"_s).contains(u"Erro|"_s));
    // The month's files went with the clearing of the folder.
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta()), comPrefixo(u"132023"_s, {
        {u"DividaFundada.txt"_s, 2},
        {u"DividaFundadaOutraOperacao.txt"_s, 1},
        {u"SaldosContasContabeis.txt"_s, 11},
        {u"SaldosContasCorrentes.txt"_s, 5},
    }));
    EXPECT_EQ(testing_support::readAll(pasta() + u"/123456132023DividaFundada.txt"_s), DividaFundada);
    EXPECT_EQ(testing_support::readAll(pasta() + u"/123456132023DividaFundadaOutraOperacao.txt"_s), DividaOutraOperacao);
}

// "DF" on its own, for the competence chosen: the two funded-debt files beside
// the month's, no message.
TEST_F(SagresDemo, TheFundedDebtButtonWritesItsTwoFilesForTheCompetence)
{
    ASSERT_TRUE(concluiu(gera(Marco)));
    EXPECT_EQ(gera(Marco, true), QStringList{});
    EXPECT_EQ(demo_tribunais::LinhasDosArquivos(pasta(), {u"*Divida*"_s}), comPrefixo(u"032023"_s, {
        {u"DividaFundada.txt"_s, 2},
        {u"DividaFundadaOutraOperacao.txt"_s, 1},
    }));
    EXPECT_EQ(testing_support::readAll(pasta() + u"/123456032023DividaFundada.txt"_s), DividaFundada);
    EXPECT_EQ(arquivos(u"032023"_s).size(), 47u);
}

// The demo's own entries of the month (the remains to pay's reversals and
// withholding) are posted on the rows the trial balance already had: one row
// per managing unit, account and source, as the ledger procedures leave it.
TEST_F(SagresDemo, TheDemosEntriesKeepOneTrialBalanceRowPerAccountAndSource)
{
    EXPECT_EQ(demo().linhas(u"SELECT UG, CODIGO, FONTEDERECURSO, COUNT(*) FROM NBCASP_BALANCETE_PREPARADO "
                            "WHERE UG <> 0 GROUP BY UG, GOVERNO, DATAFIM, CODIGO, FONTEDERECURSO HAVING COUNT(*) > 1"_s),
              QStringList{});
}

namespace {

// The width of a kind's line from its layout, by file name ending; a part
// that writes a file of its own has its own.
std::map<QString, int> largurasDosTipos()
{
    std::map<QString, int> r;
    const std::function<void(const courts::TipoSagres &)> junta = [&](const courts::TipoSagres &t) {
        if (!t.arquivo.isEmpty()) {
            int largura = 0;
            for (const courts::ColunaFixa &c : courts::LayoutLinhaSagres(t))
                largura += c.largura;
            r[t.arquivo] = largura;
        }
        for (const courts::TipoSagres *p : t.partes)
            junta(*p);
    };
    for (const courts::TipoSagres *t : courts::TiposSagres())
        junta(*t);
    return r;
}

}

// Every line of March is as wide as its kind's layout, save where a field
// longer than its width keeps all its characters: the 2023 sources of ten
// digits (four more in a 6-wide source field, six more in the transfers' 4).
// The lines whose alteration has no type leave out its two characters.
TEST_F(SagresDemo, EveryLineOfMarchIsAsWideAsItsLayout)
{
    ASSERT_TRUE(concluiu(gera(Marco)));
    const std::map<QString, int> larguras = largurasDosTipos();
    // The widths the layouts state in characters.
    for (const auto &[tipo, largura] : std::initializer_list<std::pair<QString, int>>{
             {u"Orcamento.txt"_s, 67},
             {u"UnidadeOrcamentaria.txt"_s, 78},
             {u"Programas.txt"_s, 236},
             {u"Acao.txt"_s, 89},
             {u"Dotacao.txt"_s, 108},
             {u"AtualizacaoOrcamentaria.txt"_s, 88},
             {u"NormaAtualizacao.txt"_s, 43},
             {u"PrevisaoReceita.txt"_s, 49},
             {u"SaldoInicial.txt"_s, 41},
             {u"SaldoMensal.txt"_s, 41},
             {u"SaldosContasContabeis.txt"_s, 130},
             {u"SaldosContasCorrentes.txt"_s, 152},
             {u"EmpenhoEstorno.txt"_s, 214},
             {u"Pagamentos.txt"_s, 48},
             {u"PagamentoEstorno.txt"_s, 214},
             {u"Retencao.txt"_s, 59},
             {u"ElencoContas.txt"_s, 472},
             {u"TransferenciaRecebida.txt"_s, 45},
             {u"TransferenciaConcedida.txt"_s, 45},
             {u"ReceitaExtra.txt"_s, 63},
             {u"DespesaExtra.txt"_s, 63},
         })
        EXPECT_EQ(larguras.at(tipo), largura) << tipo.toStdString();
    constexpr int Fonte = 4, FonteTransferencia = 6, SemTipo = -2;
    const std::map<QString, std::set<int>> alem{
        {u"Dotacao.txt"_s, {Fonte}},
        {u"AtualizacaoOrcamentaria.txt"_s, {Fonte, Fonte + SemTipo}},
        {u"Empenhos.txt"_s, {Fonte}},
        {u"Liquidacao.txt"_s, {Fonte}},
        {u"ItemPagamento.txt"_s, {Fonte}},
        {u"ReceitaOrcamentaria.txt"_s, {Fonte}},
        {u"RelacionamentoFonteRecurso.txt"_s, {Fonte}},
        {u"TransferenciaRecebida.txt"_s, {FonteTransferencia}},
        {u"TransferenciaConcedida.txt"_s, {FonteTransferencia}},
    };
    int vistas = 0;
    for (const QFileInfo &f : QDir(pasta()).entryInfoList({u"123456032023*.txt"_s}, QDir::Files, QDir::Name)) {
        const QString tipo = f.fileName().mid(12);
        SCOPED_TRACE(tipo.toStdString());
        ASSERT_TRUE(larguras.count(tipo));
        const auto a = alem.find(tipo);
        const std::set<int> permitidas = a == alem.end() ? std::set<int>{0} : a->second;
        const QByteArray dados = testing_support::readAll(f.filePath());
        ASSERT_TRUE(dados.isEmpty() || dados.endsWith("\r\n"));
        int linha = 0;
        for (const QByteArray &l : dados.split('\n')) {
            if (l.isEmpty())
                continue;
            ++linha;
            ++vistas;
            ASSERT_TRUE(l.endsWith('\r')) << "line " << linha;
            const int largura = int(l.size()) - 1;
            EXPECT_TRUE(permitidas.count(largura - larguras.at(tipo)))
                << "line " << linha << ": " << largura << " for " << larguras.at(tipo);
        }
    }
    EXPECT_EQ(vistas, 387);
}

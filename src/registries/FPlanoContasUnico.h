#pragma once
// The single chart of accounts and the extra-budget accounts, with their
// opening balances, print options and reports.
#include "CadastroBase.h"

#include "platform/Report.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QDate;

namespace platform {
class MainWindow;
class RowSet;
}

namespace registries {

class EditorDetalhe;
class TCadastroBase;

// Names of the chart's codes: system, nature, type, "Sim"/"Não", level
// ("3o. Nível - Subgrupo"); a code outside its table gives "".
QString NomeSistemaPlano(const QVariant &codigo);
QString NomeNaturezaPlano(const QVariant &codigo);
QString NomeTipoPlano(const QVariant &codigo);
QString NomeSimNao(const QVariant &codigo);
QString NomeNivelPlano(const QVariant &nivel);
const QStringList &NiveisPlanoContas();
// The calculated fields of the chart's data set (Sistema, Natureza, Tipo,
// Nivel, RRPS, Extra).
std::vector<CampoCalculado> CamposCalculadosPlanoContas();

const DescricaoCadastro &DescricaoPlanoContasUnico();
TCadastroBase *CriaPlanoContasUnico(platform::MainWindow &principal);

// The chart's report: one line per account of the listing, with its function
// and functioning under it when asked.
platform::report::Report RelatorioPlanoContas(const platform::RowSet &dados, const QString &nomeEntidade,
                                              const QDate &data, bool funcaoEFuncionamento);
// The print options window of the chart (shown modally).
void MostraOpcoesRelPlano(const platform::RowSet &dados, const QString &nomeEntidade);

// The print options window of a report: its header texts, a group of check
// boxes (all off), "&Visualizar" (shows the report) and "&Fechar".
class JanelaOpcoesRelatorio : public QDialog {
public:
    JanelaOpcoesRelatorio(const QString &nome, const QString &titulo, const QString &grupo, const QStringList &opcoes,
                          std::function<void()> visualiza, QWidget *dono);
    std::vector<QCheckBox *> opcoes;
    bool marcada(int opcao) const;
    void visualiza();

private:
    std::function<void()> m_visualiza;
};
// How an options window runs: tests install one that ticks its boxes and
// presses "&Visualizar" (empty: modal).
using ExecutorOpcoes = std::function<void(JanelaOpcoesRelatorio &janela)>;
void DefineExecutorOpcoes(ExecutorOpcoes executor);
void ExecutaOpcoes(JanelaOpcoesRelatorio &janela);

// The extra-budget accounts.
const DescricaoCadastro &DescricaoContasExtraOrcamentarias();
TCadastroBase *CriaContasExtraOrcamentarias(platform::MainWindow &principal);
// The account's opening balances on its "Saldos de Balanço" tab.
EditorDetalhe *SaldosDaContaExtra(TCadastroBase &janela);
// The power name of CEOPODER ("Executivo", "Legislativo", else "").
QString NomePoder(const QVariant &poder);
// The calculated fields of the accounts' data set (Poder, ContaAssociada,
// Natureza, Pessoa) and of the balances' (Codigo, UnidadeOrcamentaria,
// TipoSaldo).
std::vector<CampoCalculado> CamposCalculadosContasExtra();
std::vector<CampoCalculado> CamposCalculadosSaldosExtra();

// The accounts report: one line per account of the listing, the defaults
// and the opening balances of each when asked.
platform::report::Report RelatorioContasExtra(platform::Database &db, const platform::RowSet &contas,
                                              const QString &nomeEntidade, const QDate &data, bool padroes,
                                              bool saldos);
void MostraOpcoesRelContas(platform::Database &db, const platform::RowSet &contas, const QString &nomeEntidade);

}

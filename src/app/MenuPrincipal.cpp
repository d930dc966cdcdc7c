/*
 * Builds the main menu from one static table and opens the window behind each item. constroi makes
 * the actions and registers a command per item; a click or a start argument then reaches executa
 * by item name, which goes on to abre and mostra for lasting windows or to abreModal for modal
 * ones. m_janelas holds one guarded reference per window class, so a second use shows the window
 * that is already there unless the item's flags say otherwise. The table must list a submenu
 * before its children, and item names must be unique because they are the keys for actions and
 * commands.
 */
#include "MenuPrincipal.h"

#include "FPrincipal.h"
#include "Janelas.h"
#include "platform/Database.h"
#include "platform/Desktop.h"
#include "platform/Errors.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

namespace {

using T = TipoItem;

// Rows may share a window class: Programas1 and Despeza1 both use TProgramasGoverno, and so both
// reach the same open window through m_janelas. The two rows that name TImportaOrcamento, and the
// two that name TImpLicitacao, work the same way.
std::vector<ItemMenu> montaTabela()
{
    const QString tab = QStringLiteral("TabelasPadres1");
    const QString rec = QStringLiteral("Receita2");
    const QString des = QStringLiteral("Despesa2");
    const QString ppa = QStringLiteral("PPA1");
    const QString emi = QStringLiteral("Emisso1");
    const QString orc = QStringLiteral("Oramento1");
    const QString imp = QStringLiteral("ImportaodoOramentoparaoExerccioAtual1");
    const QString pla = QStringLiteral("Planejamento1");
    const QString ban = QStringLiteral("BancoseOutros1");
    const QString uti = QStringLiteral("Utilitrios1");
    const QString usu = QStringLiteral("Usurios1");
    // The usual flags of the registries: small-screen placement plus the ModoAbertura property. A
    // row can add to them, as Programas1 does with Oculto.
    const unsigned reg = Posiciona | ModoAbertura;
    // The captions hold accented letters, so the narrow literals are read explicitly as UTF-8.
    const auto L = [](const char *s) { return QString::fromUtf8(s); };
    return {
        {pla, L("Planejamento"), {}, {}, T::Submenu},
        {tab, L("Tabelas Padrões"), pla, {}, T::Submenu},
        {rec, L("Receita"), tab, {}, T::Submenu},
        {L("CategoriaEconmica1"), L("Categoria Econômica"), rec, L("TCatEcoReceita"), T::Filha, Posiciona},
        {L("OrigemdaReceita1"), L("Origem da Natureza da Receita"), rec, L("TOrigemNaturezaReceita"), T::Filha, Posiciona},
        {L("NaturezadaReceita2"), L("Natureza da Receita"), rec, L("TNaturezaReceita"), T::Propria, reg},
        {des, L("Despesa"), tab, {}, T::Submenu},
        {L("Funes1"), L("Funções"), des, L("TFuncoes"), T::Filha, reg},
        {L("SubFunes1"), L("Sub Funções"), des, L("TSubFuncoes"), T::Filha, reg},
        {L("CategoriaEconmica2"), L("Categoria Econômica"), des, L("TCatEcoDespeza"), T::Filha, Posiciona},
        {L("GrupodeNaturezadeDespesa1"), L("Grupo de Natureza de Despesa"), des, L("TGrupoNaturezaReceita"), T::Filha, Posiciona},
        {L("ModalidadedeAplicao1"), L("Modalidade de Aplicação"), des, L("TModalidadeAplicacaoDespeza"), T::Filha, Posiciona},
        {L("ElementodeDespeza1"), L("Elemento de Despesa"), des, L("TElementosDespesa"), T::Filha, Posiciona},
        {L("NaturezadaDespeza1"), L("Natureza da Despesa"), des, L("TNaturezaDespesa"), T::Filha, reg},
        {L("iposdeFontesdeRecursos1"), L("Tipos de Fontes de Recursos"), tab, L("TTipoFonteRecurso"), T::Filha, Posiciona},
        {L("FontesdeRecursos1"), L("Fontes de Recursos"), tab, L("TFontesRecurso"), T::Filha, Posiciona},
        {L("UnidadesFederativas1"), L("Unidades Federativas"), tab, L("TUnidadeFederativa"), T::Filha, reg},
        {L("Cidades1"), L("Cidades"), tab, L("TCidade"), T::Filha, reg},
        {L("HistricosPadro1"), L("Histórico Padrão"), tab, L("THistoricoPadrao"), T::Filha, reg},
        {L("Gestores1"), L("Gestores"), tab, L("TCadGestor"), T::Filha, Posiciona},
        {L("UnidadesAdministrativas1"), L("Tipo de Unidades Administrativas"), tab, L("TTpUnidadesAdministrativa"), T::Filha, reg},
        {L("Banco1"), L("Banco"), tab, L("TBanco"), T::Filha, reg},
        {L("Agencia1"), L("Agencia"), tab, L("TAgencia"), T::Filha, reg},
        {L("Contsa1"), L("Conta"), tab, L("TConta"), T::Filha, reg},
        {L("Unida1"), L("Unidades Gestoras"), pla, L("TUnidadeGestora"), T::Propria, reg},
        {ppa, L("PPA"), pla, {}, T::Submenu},
        {L("Programas1"), L("Programas"), ppa, L("TProgramasGoverno"), T::Filha, reg | Oculto},
        {L("Regies1"), L("Regiões"), ppa, L("TFrmRegioes"), T::Filha, reg},
        {L("Aes1"), L("Ações"), ppa, L("TFrmAcoes"), T::Filha, reg},
        {emi, L("Emissão"), ppa, {}, T::Submenu},
        {L("AnexoI1"), L("Anexo I"), emi, L("TFRAnx1"), T::Propria, Posiciona | Permanece},
        {L("AnexoII2"), L("AnexoIII"), emi, L("TFrAnexo3"), T::Propria, Posiciona | Permanece},
        {L("AnexoIV1"), L("Anexo IV"), emi, {}, T::Nenhum},
        {L("AnexoV1"), L("Anexo V"), emi, {}, T::Nenhum},
        {orc, L("Orçamento"), pla, {}, T::Submenu},
        {L("PrevisodaReceita1"), L("Previsão da Receita"), orc, L("TOrcamentoReceita"), T::Filha, reg},
        {L("Orgo1"), L("Órgãos Municipais"), orc, L("TOrgaos"), T::Propria, reg},
        {L("UnidadesOramentrias1"), L("Unidades Orçamentárias"), orc, L("TUnidadesOrcamentarias"), T::Filha, reg},
        {L("Despeza1"), L("Programas"), orc, L("TProgramasGoverno"), T::Filha, reg},
        {L("ProjetoseAtividades1"), L("Projetos e Atividades"), orc, L("TProjetosAtividades"), T::Filha, reg},
        {L("Dotaes1"), L("Dotações"), orc, L("TDotacoes"), T::Filha, reg},
        {L("Impresso1"), L("Emissão"), orc, L("TImpOrcamento"), T::Filha, 0},
        {imp, L("Importação do Orçamento para o Exercício Atual"), orc, {}, T::Submenu},
        {L("ImportarapartirdeumBancodeumDadosdoSistemaVarneo1"), L("Importar a partir de um Banco de Dados do Sistema Varneo"),
         imp, L("TFIportaOrcBase"), T::Propria, Posiciona},
        {L("ImportarapartirdearquivosdoSIM1"), L("Importar a partir de arquivos do SIM (BAS, ORC e API)"), imp,
         L("TImportaOrcamento"), T::Propria, Posiciona | PresetImportacao},
        {L("PessoasFsicaseJurdicas1"), L("Pessoas (Físicas e Jurídicas)"), pla, L("TPessoa"), T::Propria, reg},
        {L("PlanodeContasGeral1"), L("Plano de Contas Geral"), pla, {}, T::Nenhum},
        {L("ContasExtras1"), L("Contas Extras"), pla, {}, T::Nenhum},
        {L("Receita1"), L("Receita"), {}, {}, T::Submenu},
        {L("ReceitasOramentrias1"), L("Receitas Orçamentárias"), L("Receita1"), {}, T::Nenhum},
        {L("ReceitasExtraOramentrias1"), L("Receitas Extra-Orçamentárias"), L("Receita1"), L("TImpLicitacao"), T::Propria, Posiciona},
        {L("Despesa1"), L("Despesa"), {}, {}, T::Submenu},
        {L("Convnios1"), L("Convênios"), L("Despesa1"), {}, T::Nenhum},
        {L("Contratos1"), L("Contratos"), L("Despesa1"), {}, T::Nenhum},
        {L("ObraseServiosdeEngenharia1"), L("Obras e Serviços de Engenharia"), L("Despesa1"), {}, T::Nenhum},
        {L("SuprimentosdeFundos1"), L("Suprimentos de Fundos"), L("Despesa1"), {}, T::Nenhum},
        {L("Empenhos1"), L("Empenhos"), L("Despesa1"), {}, T::Nenhum},
        {L("Liquidaes1"), L("Liquidações"), L("Despesa1"), {}, T::Nenhum},
        {L("PagamentosDeEmpenhos1"), L("Pagamentos De Empenhos"), L("Despesa1"), {}, T::Nenhum},
        {L("PagamentosExtraOramentrios1"), L("Pagamentos Extra-Orçamentários"), L("Despesa1"), {}, T::Nenhum},
        {L("DecretoseLeisOramentrias1"), L("Decretos e Leis Orçamentárias"), L("Despesa1"), {}, T::Nenhum},
        {L("BloqueiodeDotaes1"), L("Bloqueio de Dotações"), L("Despesa1"), {}, T::Nenhum},
        {ban, L("Bancos e Outros"), {}, {}, T::Submenu},
        {L("TransfernciasBancrias1"), L("Transferências Bancárias"), ban, {}, T::Nenhum},
        {L("ExtratosBancrios1"), L("Extratos Bancários"), ban, {}, T::Nenhum},
        {L("LotesBancrios1"), L("Lotes Bancários"), ban, {}, T::Nenhum},
        {L("GerarEnviodeLotesparaBanco1"), L("Gerar Envio de Lotes para Banco"), ban, {}, T::Nenhum},
        {L("ConciliarRetornodeLotesBancrios1"), L("Conciliar Retorno de Lotes Bancários"), ban, {}, T::Nenhum},
        {L("PortariasMunicipais1"), L("Portarias Municipais"), ban, {}, T::Nenhum},
        {L("Relatrios1"), L("Relatórios"), {}, {}, T::Nenhum},
        {L("ContasPblicas1"), L("Contas Públicas"), {}, {}, T::Submenu},
        {L("LRF1"), L("LRF"), L("ContasPblicas1"), {}, T::Nenhum},
        {L("Balanos1"), L("Balanços"), L("ContasPblicas1"), {}, T::Nenhum},
        {uti, L("Utilitários"), {}, {}, T::Submenu},
        {usu, L("Usuários"), uti, {}, T::Submenu},
        {L("Contas1"), L("Contas"), usu, L("TUCContas"), T::Modal},
        {L("Grupos1"), L("Grupos"), usu, L("TUCGrupos"), T::Modal},
        {L("AlterarSenha1"), L("Alterar Senha"), usu, L("TUCAlterarSenha"), T::Modal},
        {L("Logs1"), L("Logs"), usu, L("TUCLogs"), T::Modal},
        {L("mnuAtualizaSistema"), L("Atualização do sistema..."), uti, L("TfrmUpdater"), T::Filha, NadaSeAberta},
        {L("mnuBackupRestore"), L("Backup e Restauração de dados..."), uti, L("TfrmWizard"), T::Filha,
         NovaACadaUso | PreparaBackup},
        {L("Entidade1"), L("Entidade"), uti, L("TEntidade"), T::Filha, Posiciona},
        {L("Exportar1"), L("Exportar"), uti, L("TExporta"), T::Filha, Posiciona | Permanece},
        {L("ConfiguraesdoBancodedados1"), L("Configurações do Banco de dados..."), uti, L("TfrmConfiguraBanco"), T::Modal},
        {L("SIM1"), L("S.I.M."), uti, {}, T::Propria, EscolheSim},
        {L("ImportaOramento1"), L("Importa Orçamento"), uti, L("TImportaOrcamento"), T::Propria, Posiciona},
        {L("ImportaEstrutura1"), L("Importa Estrutura"), uti, L("TImpEstAdmAnterior"), T::Filha, Posiciona},
        {L("IrportaRestosaPagar1"), L("Irporta Restos a Pagar"), uti, L("TImpRestosaPagar"), T::Filha, Posiciona},
        {L("ImportaCredor1"), L("Importa Credor"), uti, L("TImpCredor"), T::Propria, Posiciona | Permanece},
        {L("Importa1"), L("Consulta S.I.M."), uti, L("TConsultaSIM"), T::Propria, Posiciona | Permanece},
        {L("ImportaLicitao1"), L("Importa Licitação"), uti, L("TImpLicitacao"), T::Propria, Posiciona},
        {L("DIRF1"), L("D.I.R.F."), uti, L("TDirf"), T::Propria, 0},
        {L("MANAD1"), L("MANAD"), uti, L("TManad"), T::Propria, 0},
        {L("eCONTAS1"), L("eCONTAS"), uti, L("Tecontas"), T::Propria, Posiciona},
        {L("SimLicitao1"), L("Sim Licitação"), uti, L("TSimLicitacao"), T::Filha, 0},
        {L("SIAI1"), L("SIAI"), uti, L("TFSIAI"), T::Propria, Posiciona},
        {L("SICAP1"), L("SICAP"), uti, L("TFSicap"), T::Propria, Posiciona},
        {L("GFIP1"), L("GFIP"), uti, L("TPrestadoresFolha"), T::Propria, Posiciona},
        {L("SAGRGES1"), L("SAGRES"), uti, L("TSagres"), T::Propria, Posiciona},
        {L("SIGER1"), L("SIGER"), uti, L("TFrmMaranhao"), T::Propria, Posiciona},
    };
}

// Keeps a window alive on close: an MDI child is minimised, a window of its
// own hidden.
class FicaAoFechar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only MDI frames are caught. Ignoring the event and returning true keeps the frame's own
        // close handling from running, which would delete it because mostra sets WA_DeleteOnClose
        // on it. Anything else goes on to the normal handling.
        if (event->type() == QEvent::Close) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(watched)) {
                event->ignore();
                sub->showMinimized();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Suspends the main window's redrawing while a command opens its window.
class TravaRedesenho {
public:
    // The earlier state is remembered rather than assumed to be true, so nested guards work: an
    // inner one finds false and restores false, and only the outermost turns drawing back on.
    explicit TravaRedesenho(QWidget &janela) : m_janela(janela), m_antes(janela.updatesEnabled())
    {
        m_janela.setUpdatesEnabled(false);
    }
    // Runs on every way out of the scope, including an exception from the database read in
    // executa; without it the main window would stay frozen.
    ~TravaRedesenho() { m_janela.setUpdatesEnabled(m_antes); }
    TravaRedesenho(const TravaRedesenho &) = delete;
    TravaRedesenho &operator=(const TravaRedesenho &) = delete;

private:
    // A reference, so the window must outlive the guard.
    QWidget &m_janela;
    bool m_antes;
};

// Accepts both separators and keeps the last one: "C:\dados\base.fdb" gives "C:\dados\", while a
// bare file name gives an empty string.
QString pastaDe(const QString &caminho)
{
    const int barra = std::max(caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char('/')));
    return barra < 0 ? QString() : caminho.left(barra + 1);
}

}

const std::vector<ItemMenu> &TabelaMenu()
{
    // Built on first use and not changed afterwards, so the pointers that ItemDoMenu hands out
    // stay valid while the program runs.
    static const std::vector<ItemMenu> tabela = montaTabela();
    return tabela;
}

// Exact, case-sensitive search by item name; callers must be ready for nullptr when the name is
// not in the table.
const ItemMenu *ItemDoMenu(const QString &nome)
{
    for (const ItemMenu &item : TabelaMenu())
        if (item.nome == nome)
            return &item;
    return nullptr;
}

QString ClasseJanelaSim(int exercicio)
{
    // 2022 gives TSIM and 2023 gives TFrmSimSIAFIC. An exercise of 0, which stands for an empty
    // ENTIDADE table, also gives TSIM.
    return exercicio >= 2023 ? ClasseSimPorGoverno : ClasseSimAntigo;
}

// Reads the database on each call, so a changed exercise is seen at the next use. Errors are not
// handled here; janelaSimDisponivel catches VarneoError around its own call.
int ExercicioDaEntidade(platform::Database &db)
{
    auto q = db.query(QStringLiteral("SELECT * FROM ENTIDADE"));
    q.exec();
    return q.next() ? int(q.integer(QStringLiteral("ENTEXERCICIO"))) : 0;
}

bool PosicionaJanela(QWidget &janela, QSize tela)
{
    // The match is exact: 1024 x 768 is left alone, and so is the invalid QSize() that stands for
    // an unknown screen.
    if (tela != QSize(800, 600))
        return false;
    janela.move(50, 10);
    return true;
}

// The main window becomes the QObject parent: it deletes the menu object, and de can find the menu
// among its direct children.
MenuPrincipal::MenuPrincipal(TPrincipal &principal) : QObject(&principal), m_principal(principal)
{
    setObjectName(QStringLiteral("MainMenu1"));
    // Asked at each placement, not once, so a change of screen is noticed. With no primary screen
    // the size is invalid and nothing is moved.
    m_tamanhoTela = [] {
        const QScreen *tela = QGuiApplication::primaryScreen();
        return tela ? tela->size() : QSize();
    };
    constroi();
}

// The search stops at direct children, where the constructor places the menu object; nullptr means
// that the menu has not been created yet.
MenuPrincipal *MenuPrincipal::de(const TPrincipal &principal)
{
    return principal.findChild<MenuPrincipal *>(QString(), Qt::FindDirectChildrenOnly);
}

// Makes one pass over the table. Each item gets its action, then its enabled state, its command
// and its click connection, as far as its kind calls for them.
void MenuPrincipal::constroi()
{
    QMenuBar *barra = m_principal.menuBar();
    barra->setObjectName(QStringLiteral("MainMenu1"));
    std::map<QString, QMenu *> menus;
    for (const ItemMenu &item : TabelaMenu()) {
        // Relies on the parent's row having been handled already. For a name not yet in the map,
        // operator[] would insert a null pointer and the item would land on the menu bar.
        QMenu *pai = item.pai.isEmpty() ? nullptr : menus[item.pai];
        QAction *acao = nullptr;
        if (item.tipo == TipoItem::Submenu) {
            QMenu *menu = pai ? pai->addMenu(item.legenda) : barra->addMenu(item.legenda);
            menu->setObjectName(item.nome);
            menus[item.nome] = menu;
            // A submenu is represented by its menu action, so naming, hiding and lookup through
            // acao work for submenus as for plain items.
            acao = menu->menuAction();
        } else {
            acao = pai ? pai->addAction(item.legenda) : barra->addAction(item.legenda);
        }
        acao->setObjectName(item.nome);
        // Hiding affects the display only: the item still gets its command, which can be run by
        // name.
        acao->setVisible(!(item.opcoes & Oculto));
        m_acoes[item.nome] = acao;
        // Submenus and Nenhum items end here with neither a command nor a click connection. They
        // are not disabled either.
        if (item.tipo == TipoItem::Submenu || item.tipo == TipoItem::Nenhum)
            continue;

        if (item.tipo != TipoItem::Externo) {
            // The SIM row has no class of its own, so either SIM window is enough for now; this
            // avoids a database read while the menu is being built.
            const bool disponivel = (item.opcoes & EscolheSim)
                                        ? ExisteFabricaJanela(ClasseSimAntigo) || ExisteFabricaJanela(ClasseSimPorGoverno)
                                        : ExisteFabricaJanela(item.classe);
            acao->setEnabled(disponivel);
            // The SIM item follows the window of the entity's exercise, read
            // each time its menu opens.
            if ((item.opcoes & EscolheSim) && pai)
                connect(pai, &QMenu::aboutToShow, this, [this, acao] { acao->setEnabled(janelaSimDisponivel()); });
            // A command registered earlier under the name (by another layer or a
            // test) is kept.
            if (!TPrincipal::temComando(item.nome)) {
                const QString nome = item.nome;
                // The command registry is reached through static calls and is not tied to one main
                // window. The command therefore captures just the name and looks up the current
                // Principal and its menu when it runs, doing nothing if either is absent.
                // Capturing this could leave a dangling pointer behind.
                TPrincipal::registraComando(nome, [nome] {
                    if (Principal)
                        if (MenuPrincipal *menu = MenuPrincipal::de(*Principal))
                            menu->executa(nome);
                });
            }
        }
        const QString nome = item.nome;
        // A click goes through executaComando rather than straight to executa, so a command that
        // another layer registered under the name is the one that runs. This also serves Externo
        // items, which get no command here.
        connect(acao, &QAction::triggered, this, [this, nome] { m_principal.executaComando(nome); });
    }
}

bool MenuPrincipal::janelaSimDisponivel()
{
    // Called while a menu is opening, where an exception must not escape into Qt's event handling.
    // On failure the item stays enabled if either SIM window exists.
    try {
        return ExisteFabricaJanela(ClasseJanelaSim(ExercicioDaEntidade(m_principal.SQLConnection1)));
    } catch (const VarneoError &) {
        // No database yet: the command reads the exercise when it runs.
        return ExisteFabricaJanela(ClasseSimAntigo) || ExisteFabricaJanela(ClasseSimPorGoverno);
    }
}

// Finds submenus too, under their item name; nullptr for a name that is not in the table.
QAction *MenuPrincipal::acao(const QString &item) const
{
    const auto it = m_acoes.find(item);
    return it == m_acoes.end() ? nullptr : it->second;
}

// The key stays in the map after a window is deleted, but the QPointer has turned null by then, so
// the caller gets nullptr and not a stale address.
QWidget *MenuPrincipal::janela(const QString &classe) const
{
    const auto it = m_janelas.find(classe);
    return it == m_janelas.end() ? nullptr : it->second.data();
}

// Chooses the way of opening by the item's kind, then by its flags. Unknown names are ignored.
void MenuPrincipal::executa(const QString &nome)
{
    const ItemMenu *item = ItemDoMenu(nome);
    if (!item)
        return;
    switch (item->tipo) {
    case TipoItem::Filha:
    case TipoItem::Propria:
        if (item->opcoes & EscolheSim) {
            TravaRedesenho trava(m_principal);
            // Read afresh and stored in the main window before the window is created, so the class
            // choice and the stored exercise agree. An exercise of 2024 opens TFrmSimSIAFIC.
            m_principal.ExercicioEntidade = ExercicioDaEntidade(m_principal.SQLConnection1);
            abre(*item, ClasseJanelaSim(m_principal.ExercicioEntidade));
        } else if (item->opcoes & NadaSeAberta) {
            // While the window exists the command does nothing at all: it neither raises the
            // window nor restores it from minimised.
            if (!janela(item->classe))
                abre(*item, item->classe);
        } else {
            TravaRedesenho trava(m_principal);
            abre(*item, item->classe);
        }
        break;
    case TipoItem::Modal:
        // No redraw guard here: abreModal returns only after the dialog closes, and the main
        // window would stay unpainted behind it all that time.
        abreModal(*item);
        break;
    default:
        break;
    }
}

// Gives nullptr when the class has no factory, and both callers check for it. The new window is
// then the caller's to place under an owner.
QWidget *MenuPrincipal::cria(const QString &classe)
{
    const FabricaJanela fabrica = FabricaDeJanela(classe);
    return fabrica ? fabrica(m_principal) : nullptr;
}

void MenuPrincipal::abre(const ItemMenu &item, const QString &classe)
{
    // A first use inserts a null QPointer. References into a std::map stay valid when other keys
    // are added, so this one survives even if creating the window opens another.
    QPointer<QWidget> &referencia = m_janelas[classe];
    // True on first use, after the earlier window was deleted, or whenever NovaACadaUso asks for
    // it. In that last case the new window replaces the reference, and an earlier one still open
    // lives on untracked until it is closed.
    const bool nova = !referencia || (item.opcoes & NovaACadaUso);
    if (nova) {
        QWidget *janela = cria(classe);
        if (!janela)
            return;
        // The class name serves as the object name only when the factory left it empty.
        janela->setObjectName(janela->objectName().isEmpty() ? classe : janela->objectName());
        referencia = janela;
    }
    QWidget *janela = referencia;
    // Set on reused windows as well, and before mostra, so the window has the value when it is
    // shown.
    if (item.opcoes & ModoAbertura)
        janela->setProperty("ModoAbertura", 1);
    mostra(janela, item, nova);
}

// Sets up the ownership, properties and position of a window and brings it to the front. With nova
// false, the steps that belong to a window's first appearance are skipped.
void MenuPrincipal::mostra(QWidget *janela, const ItemMenu &item, bool nova)
{
    const bool permanece = item.opcoes & Permanece;
    // The widget that is moved, raised and activated: the MDI frame for a child, the window itself
    // otherwise.
    QWidget *moldura = janela;
    if (item.tipo == TipoItem::Filha) {
        if (nova) {
            // Without Permanece, closing deletes the window, which clears the reference in
            // m_janelas and makes the next use create a new one.
            janela->setAttribute(Qt::WA_DeleteOnClose, !permanece);
            // The area wraps the window in a frame and becomes the frame's owner; the window
            // becomes a child of that frame.
            QMdiSubWindow *sub = m_principal.mdiArea()->addSubWindow(janela);
            sub->setAttribute(Qt::WA_DeleteOnClose, true);
            // The frame owns the filter, so the two are deleted together.
            if (permanece)
                sub->installEventFilter(new FicaAoFechar(sub));
            // A window that closes itself takes its frame with it.
            connect(janela, &QObject::destroyed, sub, &QObject::deleteLater);
        }
        // On reuse no frame was made above, so it is found again as the window's parent.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(janela->parentWidget()))
            moldura = sub;
    } else if (nova) {
        // A window that the factory gave some other parent keeps that owner.
        if (!janela->parentWidget() || janela->parentWidget() == &m_principal)
            platform::keepAboveOwner(*janela, m_principal);
        // With Permanece, closing merely hides the window, and the next use shows the same one
        // with its contents.
        janela->setAttribute(Qt::WA_DeleteOnClose, !permanece);
    }

    if (nova && (item.opcoes & PreparaBackup)) {
        // All three properties are filled in before MontaNomeBackup is called, so it can read
        // them.
        janela->setProperty("PastaBackup", PastaBackupPadrao);
        janela->setProperty("CaminhoBanco", m_principal.CaminhoBanco);
        janela->setProperty("PastaInicialBanco", pastaDe(m_principal.CaminhoBanco));
        // The method is looked up first, so a window class without it is passed over with no Qt
        // warning.
        if (janela->metaObject()->indexOfMethod("MontaNomeBackup()") >= 0)
            QMetaObject::invokeMethod(janela, "MontaNomeBackup");
    }
    // Applied at each use, not just the first. The second button is checked only when the group
    // has at least two, and disabling the group then keeps the user from changing the choice.
    if (item.opcoes & PresetImportacao) {
        if (auto *grupo = janela->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))) {
            const QList<QRadioButton *> opcoes = grupo->findChildren<QRadioButton *>();
            if (opcoes.size() > 1)
                opcoes[1]->setChecked(true);
            grupo->setEnabled(false);
        }
        janela->setProperty("Tag", 1);
    }
    bool posicionada = false;
    // A reused window is also put back at 50, 10 on the small screen. The test of m_tamanhoTela
    // matters because calling an empty std::function throws.
    if (item.opcoes & Posiciona)
        posicionada = PosicionaJanela(*moldura, m_tamanhoTela ? m_tamanhoTela() : QSize());

    // Brings back a child that the user minimised or that FicaAoFechar minimised instead of
    // closing.
    if (moldura != janela && moldura->isMinimized())
        moldura->showNormal();
    // The window and its frame are hidden separately, so both need showing; for a window of its
    // own the second call changes nothing.
    janela->show();
    moldura->show();
    // Windows designed centred on the main window (the registries) are centred
    // when they first appear, unless the small-screen placement moved them.
    if (nova && !posicionada && janela->property(PropriedadeCentrada).toBool()) {
        if (moldura != janela)
            platform::centerOnOwner(*moldura, m_principal.mdiArea()->viewport());
        else
            platform::centerOnOwner(*moldura, &m_principal);
    }
    // A QPointer, so ultimaMostrada gives nullptr once this window is deleted.
    m_ultimaMostrada = janela;
    moldura->raise();
    // The MDI area activates its children; a window of its own is activated through the window
    // system.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(moldura))
        m_principal.mdiArea()->setActiveSubWindow(sub);
    else
        moldura->activateWindow();
}

// The window lives only for this call and is not entered in m_janelas, so janela does not find it.
void MenuPrincipal::abreModal(const ItemMenu &item)
{
    // Frees the window on every way out, even if exec throws.
    std::unique_ptr<QWidget> janela(cria(item.classe));
    if (!janela)
        return;
    janela->setProperty("ModoConfiguracao", 1);
    if (auto *dialogo = qobject_cast<QDialog *>(janela.get())) {
        // The unique_ptr is the only owner that may delete the dialog; deletion on close as well
        // would free it twice.
        dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
        // Over the main window and centred on it, not left behind it.
        if (!dialogo->parentWidget())
            dialogo->setParent(&m_principal, dialogo->windowFlags() | Qt::Dialog);
        // Blocks in its own event loop until the dialog ends. The unique_ptr then deletes the
        // dialog, which removes itself from its parent.
        dialogo->exec();
    }
}

void CriaMenuPrincipal(TPrincipal &principal)
{
    // A second call for the same window does nothing. The plain new does not leak, since the
    // constructor makes the main window the owner.
    if (!MenuPrincipal::de(principal))
        new MenuPrincipal(principal);
}

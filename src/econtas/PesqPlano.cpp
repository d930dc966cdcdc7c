/*
 * Turns the general registry window over PLANOCONTAS into a read-only account picker. A
 * description built once says what the window shows, the creation function relabels it, and a
 * helper object takes over its first button and the grid's double click. The pick travels through
 * the window itself: the key goes into Tag, the window closes, and the caller reads Tag. The
 * registered factory hands out one shared window, looked up by the same class name the selector
 * call uses.
 */
#include "PesqPlano.h"

#include "registries/FPlanoContasUnico.h"
#include "registries/TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using registries::CampoEdicao;
using registries::DescricaoCadastro;
using registries::TCadastroBase;

namespace {

const QString Classe = QStringLiteral("TFPesqplano");

// The QPointer turns null by itself when the window is destroyed, so the next request builds a new
// window instead of using a dangling pointer.
QPointer<TCadastroBase> &referencia()
{
    static QPointer<TCadastroBase> janela;
    return janela;
}

// "&Ok" and a double click on the list (empty or not) pick the current
// account: its PLCCOD, 0 with none.
class Escolha : public QObject {
public:
    // The window is both parent and target, so this object dies with it and m_janela never
    // outlives what it refers to.
    explicit Escolha(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // An item view receives its mouse events on the viewport, so a filter on the grid itself
        // would miss the double click.
        janela.JvDBGrid1->viewport()->installEventFilter(this);
        // Drops every receiver of the button's clicked signal, so it must come before the connect
        // below, which it would otherwise undo as well.
        QObject::disconnect(janela.btnincluir, &QPushButton::clicked, nullptr, nullptr);
        connect(janela.btnincluir, &QPushButton::clicked, this, [this] { escolhe(); });
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        escolhe();
        return true;
    }
    void escolhe()
    {
        // Tag is set before closing because the caller reads it once the window has closed. A null
        // key converts to 0.
        m_janela.Tag = m_janela.logica().chaveAtual().toInt();
        m_janela.close();
    }
    TCadastroBase &m_janela;
};

}

const DescricaoCadastro &DescricaoPesqPlano()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = Classe;
        d.titulo = QStringLiteral("Plano de Contas Unico");
        d.tabela = QStringLiteral("PLANOCONTAS");
        d.sqlBase = QStringLiteral("SELECT * FROM PLANOCONTAS");
        d.chave = QStringLiteral("PLCCOD");
        d.grupoDireitos = QString::fromUtf8("Plano de Contas Único");
        d.botoesDireitos = {QStringLiteral("btnincluir")};
        d.botoesOcultos = {QStringLiteral("btnalterar"), QStringLiteral("btnexcluir"), QStringLiteral("btnsalvar"),
                           QStringLiteral("btncancelar"), QStringLiteral("btnimprimir")};
        // The search and the code and name columns of the chart's registry.
        const DescricaoCadastro &plano = registries::DescricaoPlanoContasUnico();
        d.camposBusca = plano.camposBusca;
        d.campoInicial = plano.campoInicial;
        d.ordemSegueCampo = plano.ordemSegueCampo;
        d.textoDaBusca = plano.textoDaBusca;
        // Takes the first two grid columns by position, so the chart's registry must keep code and
        // name there.
        d.grade = {plano.grade.at(0), plano.grade.at(1)};
        CampoEdicao conta{QStringLiteral("PLCCONTA"), QString::fromUtf8("Código"), CampoEdicao::Texto};
        // Shows the code in the form the same way as in the grid.
        conta.exibe = plano.grade.at(0).exibe;
        d.edicao = {conta,
                    {QStringLiteral("PLCNOME"), QStringLiteral("Nome"), CampoEdicao::Texto},
                    {QStringLiteral("PLCCOD"), QStringLiteral("Sequencial"), CampoEdicao::Inteiro},
                    {QStringLiteral("PLCFUNCAO"), QString::fromUtf8("Função da Conta"), CampoEdicao::Memo},
                    {QStringLiteral("PLCFUNCIONAMENTO"), QStringLiteral("Funcionamento da Conta"), CampoEdicao::Memo}};
        for (CampoEdicao &c : d.edicao)
            c.somenteLeitura = true;
        d.excluirNunca = true;
        return d;
    }();
    return d;
}

TCadastroBase *CriaPesqPlano(platform::Database &db)
{
    auto *janela = new TCadastroBase(db, DescricaoPesqPlano());
    janela->ModoAbertura = 2;
    janela->btnincluir->setText(QStringLiteral("&Ok"));
    janela->ComboBox2->setItemText(8, QStringLiteral("Diferente de"));
    janela->PageControl1->setTabText(0, QStringLiteral("Consultar"));
    janela->PageControl1->setTabText(1, QStringLiteral("Cadastrar"));
    janela->JvDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Not leaked: the window owns it as its parent.
    new Escolha(*janela);
    // A method chosen: the text to search for is next.
    QObject::connect(janela->ComboBox2, &QComboBox::activated, janela, [janela] { janela->Edit1->setFocus(); });
    return janela;
}

// The connection counts only when a window has to be created; while one exists it is returned
// whatever db is passed.
TCadastroBase *JanelaPesqPlano(platform::Database &db)
{
    QPointer<TCadastroBase> &janela = referencia();
    if (!janela)
        janela = CriaPesqPlano(db);
    return janela;
}

int EscolhePlanoContas(platform::MainWindow &principal)
{
    return registries::AbreSeletor(Classe, principal, {}, true).Tag;
}

void RegistraPesqPlanoEcontas()
{
    RegistraFabricaJanela(Classe, [](platform::MainWindow &principal) -> QWidget * {
        return JanelaPesqPlano(principal.SQLConnection1);
    });
    const DescricaoCadastro &d = DescricaoPesqPlano();
    // The rights hook may be unset, and calling an empty function would throw.
    if (registries::Direitos().declara)
        registries::Direitos().declara(d.classe, d.grupoDireitos, d.botoesDireitos, d.titulo);
}

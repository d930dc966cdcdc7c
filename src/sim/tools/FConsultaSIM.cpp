/*
 * Shows the advanced query window over the SIM files: a period and a table are chosen, the rows go
 * into a grid with grouping, filter and chart, and the result can be printed, exported or arranged
 * by saved user profiles. Activation fills the context, the query button checks it and runs the
 * query, and the result is split between the grid model and the chart, which reads its categories
 * back from the grid. The grid model is the shared state: panels, header menu, filter dialog and
 * profiles change the model, and its signals bring the view up to date. Two flags keep the
 * window's own filling of widgets from being taken for user edits. The queries, the profile
 * storage and the export formats are called as free functions, so this code mostly carries data
 * between them and the widgets.
 */
#include "FConsultaSIM.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Prompt.h"
#include "registries/InfoEntidade.h"
#include "platform/AvisosBanco.h"
#include "platform/Handler.h"
#include "sim/core/FSim.h"
#include "sim/core/SimContexto.h"
#include "sim/core/UntSimSiafic.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QValueAxis>
#include <QVBoxLayout>

// The one query window, created by the factory at the end. A QPointer turns null by itself when
// the window is destroyed, so the factory can tell a living window from one that is gone.
QPointer<TConsultaSIM> ConsultaSIM;

namespace {

// Wraps a callable so that it can be given to connect or addAction and still run through
// platform::runHandler. The callable is copied into the lambda, so it may capture this, but no
// reference to a local of the caller.
template <typename F>
auto handler(F fn)
{
    return [fn] { platform::runHandler(fn); };
}

QToolButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Builds a hidden framed panel with a bold title. The panel is a child of the window but enters
// none of its layouts, so it floats over the content and the opening code must give it a geometry
// and raise it. The frame itself is handed back as the body too, and its layout is a QVBoxLayout,
// which the casts in criaControles depend on.
QFrame *painel(QWidget *pai, const char *nome, const QString &titulo, QWidget **corpo)
{
    auto *f = new QFrame(pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    auto *l = new QVBoxLayout(f);
    auto *t = new QLabel(titulo, f);
    QFont negrito = t->font();
    negrito.setBold(true);
    t->setFont(negrito);
    l->addWidget(t);
    *corpo = f;
    f->hide();
    return f;
}

// Text of the root item in the profile tree. Profiles are its children, so having a parent is what
// tells a profile from the root in the tree's slots.
const QString RaizPerfis = QStringLiteral("Relatórios disponíveis");

}

// Builds the controls and then sets the three functions through which the window reaches the
// outside: the open SIM window, the profile name and the export path. They are members, so they
// can be replaced after construction, and the callers test them before use. The database is kept
// by reference and must outlive the window.
TConsultaSIM::TConsultaSIM(platform::Database &db, const QString &nomeEntidade, int exercicio,
                           const QString &codigoGoverno, QWidget *parent)
    : QWidget(parent), m_db(db), m_nomeEntidade(nomeEntidade), m_exercicio(exercicio), m_codigoGoverno(codigoGoverno)
{
    setObjectName(QStringLiteral("ConsultaSIM"));
    setWindowTitle(QStringLiteral("Consultas Avançadas"));
    resize(802, 629);
    criaControles();

    // Gives the context of the open SIM window, trying FrmSimSIAFIC first and SIM after it. The
    // pointer leads into that window, so it is used at once and not stored. With neither open it
    // is null and FormActivate passes the exercise and government instead.
    janelaSim = []() -> const SimContexto * {
        if (FrmSimSIAFIC)
            return &FrmSimSIAFIC->contexto();
        if (SIM)
            return &SIM->contexto();
        return nullptr;
    };
    pedeNomePerfil = [this] {
        return QInputDialog::getText(this, QStringLiteral("Criar novo perfil"), QStringLiteral("Digite o nome do perfil"));
    };
    // Asks for the file to write. A cancelled dialog gives an empty path, which the exports take
    // as the order to stop. The default suffix completes a name typed without one: "dados" with
    // the suffix "xls" becomes "dados.xls".
    pedeArquivo = [this](const QString &filtro, const QString &sufixo) {
        QFileDialog dialogo(this, QStringLiteral("Exportar dados"), QString(), filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(sufixo);
        dialogo.selectFile(QString());
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                         : QString();
    };
}

TConsultaSIM::~TConsultaSIM() = default;

// Creates the widgets and wires their signals. The order matters in places: the view gets its
// model before the window connects to the model's reset, and each list exists before the lambdas
// that read it can run. Panels are created hidden and filled when opened.
void TConsultaSIM::criaControles()
{
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    PanelTopo = new QFrame(this);
    PanelTopo->setObjectName(QStringLiteral("PanelTopo"));
    PanelTopo->setAutoFillBackground(true);
    QPalette branco = PanelTopo->palette();
    branco.setColor(QPalette::Window, Qt::white);
    PanelTopo->setPalette(branco);
    PanelTopo->setFixedHeight(64);
    {
        auto *l = new QGridLayout(PanelTopo);
        auto *titulo = new QLabel(QStringLiteral("Consultas avançadas"), PanelTopo);
        QFont negrito = titulo->font();
        negrito.setBold(true);
        titulo->setFont(negrito);
        l->addWidget(titulo, 0, 0, 1, 2);
        l->addWidget(new QLabel(QStringLiteral("Realize consultas com recursos de filtragem, agrupamento, impressões e "
                                               "visualizações de gráficos"),
                                PanelTopo),
                     1, 0, 1, 2);
        auto *onde = new QHBoxLayout;
        onde->addWidget(new QLabel(QStringLiteral("Você está em:"), PanelTopo));
        lblNomeConsulta = new QLabel(PanelTopo);
        lblNomeConsulta->setObjectName(QStringLiteral("lblNomeConsulta"));
        onde->addWidget(lblNomeConsulta);
        onde->addStretch();
        l->addLayout(onde, 2, 0);
        l->addWidget(new QLabel(QStringLiteral("Pressione F5 para alterar entre Tela Cheia / Normal"), PanelTopo), 0, 2,
                     Qt::AlignRight);
    }
    raiz->addWidget(PanelTopo);

    PanelConteudo = new QWidget(this);
    PanelConteudo->setObjectName(QStringLiteral("PanelConteudo"));
    raiz->addWidget(PanelConteudo, 1);
    auto *conteudo = new QVBoxLayout(PanelConteudo);

    auto *filtros = new QHBoxLayout;
    // Makes one period field. The mask shows the slash but also leaves it in text(): an untouched
    // field reads "/" and a full one "03/2024", which is why contexto() strips the slash.
    const auto competencia = [this, filtros](const QString &rotulo, const char *nome) {
        filtros->addWidget(new QLabel(rotulo, PanelConteudo));
        auto *e = new QLineEdit(PanelConteudo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setInputMask(QStringLiteral("99/9999;_"));
        e->setFixedWidth(70);
        filtros->addWidget(e);
        return e;
    };
    edtCompetencia = competencia(QStringLiteral("Competência Inicial:"), "edtCompetencia");
    edtCompetenciaFinal = competencia(QStringLiteral("Competência Final:"), "edtCompetenciaFinal");
    filtros->addWidget(new QLabel(QStringLiteral("Nome da tabela:"), PanelConteudo));
    cmbTabela = new QComboBox(PanelConteudo);
    cmbTabela->setObjectName(QStringLiteral("cmbTabela"));
    cmbTabela->setEditable(false);
    cmbTabela->setMinimumWidth(120);
    // Starting contents, replaced by the catalogue from the database at the first activation.
    cmbTabela->addItems({QStringLiteral("PCG_CA138"), QStringLiteral("PCG_CP146")});
    filtros->addWidget(cmbTabela);
    btnAtualizaConsulta = new QPushButton(QStringLiteral("Consultar"), PanelConteudo);
    btnAtualizaConsulta->setObjectName(QStringLiteral("btnAtualizaConsulta"));
    filtros->addWidget(btnAtualizaConsulta);
    filtros->addStretch();
    conteudo->addLayout(filtros);

    auto *barra = new QHBoxLayout;
    btnFiltragem = botao(PanelConteudo, "btnFiltragem", QStringLiteral("&Filtragem"));
    btnFiltragem->setCheckable(true);
    btnImprimir = botao(PanelConteudo, "btnImprimir", QStringLiteral("Imprimir..."));
    btnCampos = botao(PanelConteudo, "btnCampos", QStringLiteral("Campos..."));
    btnGrupos = botao(PanelConteudo, "btnGrupos", QStringLiteral("Detalhar..."));
    btnAtualizaGrafico = botao(PanelConteudo, "btnAtualizaGrafico", QStringLiteral("Atualizar &gráfico"));
    btnExportar = botao(PanelConteudo, "btnExportar", QStringLiteral("Exportar"));
    btnExpandir = botao(PanelConteudo, "btnExpandir", QStringLiteral("Dados"));
    btnPerfis = botao(PanelConteudo, "btnPerfis", QStringLiteral("&Relatórios do usuário"));
    btnSelDatas = botao(PanelConteudo, "btnSelDatas", QStringLiteral("&Selecão de datas"));
    btnSelDatas->setEnabled(false);
    for (QToolButton *b : {btnFiltragem, btnImprimir, btnCampos, btnGrupos, btnAtualizaGrafico, btnExportar,
                           btnExpandir, btnPerfis, btnSelDatas})
        barra->addWidget(b);
    barra->addStretch();
    conteudo->addLayout(barra);

    auto *dados = new QMenu(btnExpandir);
    dados->addAction(QStringLiteral("Expandir tudo"), this, handler([this] { m_grade.expandeTudo(); }));
    dados->addAction(QStringLiteral("Recolher tudo"), this, handler([this] { m_grade.recolheTudo(); }));
    btnExpandir->setMenu(dados);
    btnExpandir->setPopupMode(QToolButton::InstantPopup);

    cxGridGrade = new QTabWidget(PanelConteudo);
    cxGridGrade->setObjectName(QStringLiteral("cxGridGrade"));
    cxGridGrade->setTabPosition(QTabWidget::North);
    auto *abaTabela = new QWidget(cxGridGrade);
    auto *lt = new QVBoxLayout(abaTabela);
    lt->setContentsMargins(0, 0, 0, 0);
    cxGridGradeDBTableView1 = new QTreeView(abaTabela);
    cxGridGradeDBTableView1->setObjectName(QStringLiteral("cxGridGradeDBTableView1"));
    // The model is a member of the window and the view does not own it. Setting it here also
    // connects the view to the model's reset before the window's own slot is connected further
    // down.
    cxGridGradeDBTableView1->setModel(&m_grade);
    cxGridGradeDBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridGradeDBTableView1->setUniformRowHeights(true);
    cxGridGradeDBTableView1->header()->setSectionsMovable(false);
    // The header leaves the right click to menuCabecalho, which receives the point in header
    // coordinates.
    cxGridGradeDBTableView1->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    lt->addWidget(cxGridGradeDBTableView1, 1);
    PainelFiltro = new QFrame(abaTabela);
    PainelFiltro->setObjectName(QStringLiteral("PainelFiltro"));
    {
        auto *lf = new QHBoxLayout(PainelFiltro);
        lf->setContentsMargins(4, 2, 4, 2);
        lblFiltro = new QLabel(PainelFiltro);
        lf->addWidget(lblFiltro, 1);
        auto *edita = new QPushButton(QStringLiteral("Personalizar..."), PainelFiltro);
        lf->addWidget(edita);
        connect(edita, &QPushButton::clicked, this, handler([this] { editaFiltro(); }));
    }
    PainelFiltro->hide();
    lt->addWidget(PainelFiltro);
    cxGridGrade->addTab(abaTabela, QStringLiteral("Arquivos do SIM - Consulta"));
    cxGridGradeDBChartView1 = new QChartView(cxGridGrade);
    cxGridGradeDBChartView1->setObjectName(QStringLiteral("cxGridGradeDBChartView1"));
    cxGridGrade->addTab(cxGridGradeDBChartView1, QStringLiteral("Arquivos do SIM - Gráfico"));
    conteudo->addWidget(cxGridGrade, 1);

    // Fields panel.
    QWidget *corpo = nullptr;
    PainelCampos = painel(this, "PainelCampos", QStringLiteral("Ajustar visibilidade dos campos"), &corpo);
    lstCampos = new QTreeWidget(PainelCampos);
    lstCampos->setHeaderLabels({QStringLiteral("Visível"), QStringLiteral("Nome do campo")});
    PainelCampos->layout()->addWidget(lstCampos);
    {
        auto *b = new QHBoxLayout;
        auto *todos = new QPushButton(QStringLiteral("Marcar todos"), PainelCampos);
        auto *nenhum = new QPushButton(QStringLiteral("Desmarcar todos"), PainelCampos);
        auto *fecha = new QPushButton(QStringLiteral("&Fechar"), PainelCampos);
        b->addWidget(todos);
        b->addWidget(nenhum);
        b->addWidget(fecha);
        static_cast<QVBoxLayout *>(PainelCampos->layout())->addLayout(b);
        // Sets the check of each item without raising m_preenchendo, so that itemChanged runs for
        // each one that changes and the columns really are shown or hidden in the grid.
        const auto marcaTodos = [this](bool v) {
            for (int i = 0; i < lstCampos->topLevelItemCount(); ++i)
                lstCampos->topLevelItem(i)->setCheckState(0, v ? Qt::Checked : Qt::Unchecked);
        };
        connect(todos, &QPushButton::clicked, this, [marcaTodos] { marcaTodos(true); });
        connect(nenhum, &QPushButton::clicked, this, [marcaTodos] { marcaTodos(false); });
        connect(fecha, &QPushButton::clicked, PainelCampos, &QWidget::hide);
    }
    // A user's tick shows or hides the column. The column is found by the title in the second
    // cell, because the list holds no index. While btnCamposClick fills the list m_preenchendo is
    // true, and the checks it sets do not come back as changes.
    connect(lstCampos, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int coluna) {
        if (m_preenchendo || coluna != 0)
            return;
        m_grade.defineVisivel(m_grade.indicePorTitulo(item->text(1)), item->checkState(0) == Qt::Checked);
    });

    // Groups panel.
    PainelGrupos = painel(this, "PainelGrupos", QStringLiteral("Agrupamentos disponíveis"), &corpo);
    lstGrupos = new QTreeWidget(PainelGrupos);
    lstGrupos->setHeaderLabels({QStringLiteral("Expandir"), QStringLiteral("Nome do campo")});
    PainelGrupos->layout()->addWidget(lstGrupos);
    {
        auto *fecha = new QPushButton(QStringLiteral("&Fechar"), PainelGrupos);
        PainelGrupos->layout()->addWidget(fecha);
        connect(fecha, &QPushButton::clicked, PainelGrupos, &QWidget::hide);
    }
    // The item's position in the list is the grouping level, since btnGruposClick lists the titles
    // in the order of the panel's items: ticking the second item passes level 1.
    connect(lstGrupos, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int coluna) {
        if (m_preenchendo || coluna != 0)
            return;
        marcaGrupo(lstGrupos->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });

    // Profiles panel.
    PainelPerfis = painel(this, "PainelPerfis", QStringLiteral("Configurações de relatórios do usuário"), &corpo);
    {
        auto *l = static_cast<QVBoxLayout *>(PainelPerfis->layout());
        auto *h = new QHBoxLayout;
        TreeView = new QTreeWidget(PainelPerfis);
        TreeView->setObjectName(QStringLiteral("TreeView"));
        TreeView->setHeaderHidden(true);
        // Renaming starts with the edit key or a click on the item already selected. The double
        // click is left out because it applies the profile.
        TreeView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
        h->addWidget(TreeView, 1);
        auto *grades = new QVBoxLayout;
        grades->addWidget(new QLabel(QStringLiteral("Grupos"), PainelPerfis));
        gridGrupos = new QTableWidget(0, 2, PainelPerfis);
        gridGrupos->setHorizontalHeaderLabels({QStringLiteral("Ordem"), QStringLiteral("Nome do campo")});
        grades->addWidget(gridGrupos);
        grades->addWidget(new QLabel(QStringLiteral("Campos"), PainelPerfis));
        gridCampos = new QTableWidget(0, 2, PainelPerfis);
        gridCampos->setHorizontalHeaderLabels({QStringLiteral("Nome do campo"), QStringLiteral("Visível")});
        grades->addWidget(gridCampos);
        h->addLayout(grades, 1);
        l->addLayout(h);
        auto *nota = new QLabel(QStringLiteral("* Clique duas vezes sobre o item selecionado para aplicar este perfil."),
                                PainelPerfis);
        nota->setStyleSheet(QStringLiteral("color: red"));
        l->addWidget(nota);
        auto *b = new QHBoxLayout;
        btnNovo = new QPushButton(QStringLiteral("&Novo"), PainelPerfis);
        btnExcluir = new QPushButton(QStringLiteral("&Excluir"), PainelPerfis);
        auto *fecha = new QPushButton(QStringLiteral("&Fechar"), PainelPerfis);
        fecha->setObjectName(QStringLiteral("cxButton18"));
        b->addWidget(btnNovo);
        b->addWidget(btnExcluir);
        b->addStretch();
        b->addWidget(fecha);
        l->addLayout(b);
        connect(btnNovo, &QPushButton::clicked, this, handler([this] { btnNovoClick(); }));
        connect(btnExcluir, &QPushButton::clicked, this, handler([this] { btnExcluirClick(); }));
        connect(fecha, &QPushButton::clicked, PainelPerfis, &QWidget::hide);
        // Picking a profile loads its rows. The root has no parent and is skipped, and so is the
        // change of current item caused by clearing and refilling the tree.
        connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *atual) {
            if (m_preenchendo || !atual || !atual->parent())
                return;
            platform::runHandler([this, atual] { selecionaPerfil(atual->text(0)); });
        });
        // Applies the profile held in m_perfil. The first press of the double click has already
        // made the item current, and with that selected it.
        connect(TreeView, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
            if (item && item->parent())
                platform::runHandler([this] { AplicaPerfil(); });
        });
        // The item's text is the new name and UserRole still holds the one it was loaded with, so
        // comparing them finds a real rename. Other item changes, such as a font, also raise this
        // signal but leave both equal.
        connect(TreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
            if (m_preenchendo || !item->parent())
                return;
            const QString anterior = item->data(0, Qt::UserRole).toString();
            const QString novo = item->text(0);
            if (novo == anterior)
                return;
            platform::runHandler([this, anterior, novo] { renomeiaPerfil(anterior, novo); });
        });
        // Saves an edited group order at once. Row r of the table is element r of m_linhasGrupo,
        // so the two must be filled in the same order; the size test covers a row without an
        // element.
        connect(gridGrupos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (m_preenchendo || item->column() != 0 || size_t(item->row()) >= m_linhasGrupo.size())
                return;
            LinhaPerfilSim &l = m_linhasGrupo[size_t(item->row())];
            // Text that is no number counts as 0 and the result is held between 0 and 255: "300"
            // is stored as 255, "-4" and "abc" as 0.
            l.ordemGrupo = std::clamp(item->text().toInt(), 0, 255);
            platform::runHandler([this, l] { GravaLinhaPerfilSim(m_db, l); });
        });
        // Saves the visibility tick of a field, as "S" or "N". As with the groups, the table row
        // is the index into m_linhasCampo. The handler takes a copy of the changed row, so it does
        // not depend on the vector.
        connect(gridCampos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (m_preenchendo || item->column() != 1 || size_t(item->row()) >= m_linhasCampo.size())
                return;
            LinhaPerfilSim &l = m_linhasCampo[size_t(item->row())];
            l.visivel = item->checkState() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N");
            platform::runHandler([this, l] { GravaLinhaPerfilSim(m_db, l); });
        });
    }

    menuImprimir = new QMenu(this);
    menuImprimir->addAction(QStringLiteral("Grade de consulta"), this, handler([this] { imprimeGrade(); }))
        ->setToolTip(QStringLiteral("Imprime a grade de consultas atual."));
    menuImprimir->addAction(QStringLiteral("Gráfico"), this, handler([this] { imprimeGrafico(); }))
        ->setToolTip(QStringLiteral("Imprime a visão atual do gráfico."));
    menuExportar = new QMenu(this);
    menuExportar->addAction(QStringLiteral("Exportar para Planilha do Excel..."), this, handler([this] { exportaPlanilha(); }));
    menuExportar->addAction(QStringLiteral("Exportar para arquivo XML..."), this, handler([this] { exportaXml(); }));
    menuExportar->addAction(QStringLiteral("Exportar para arquivo HTML..."), this, handler([this] { exportaHtml(); }));
    menuExportar->addAction(QStringLiteral("Exportar para arquivo Texto (CSV)..."), this, handler([this] { exportaTexto(); }));
    menuExportar->addSection(QStringLiteral("Gráfico"));
    menuExportar->addAction(QStringLiteral("Exportar dados do gráfico atual."), this, handler([this] { imprimeGrafico(); }));
    menuExportar->addAction(QStringLiteral("Exporta gráfico para imagem BMP"), this,
                            handler([this] { ExportaGraficoImagem("BMP"); }));
    menuExportar->addAction(QStringLiteral("Exporta gráfico para imagem JPEG"), this,
                            handler([this] { ExportaGraficoImagem("JPEG"); }));

    connect(btnAtualizaConsulta, &QPushButton::clicked, this, handler([this] { btnAtualizaConsultaClick(); }));
    connect(btnFiltragem, &QToolButton::toggled, this, [this](bool v) { btnFiltragemClick(v); });
    connect(btnImprimir, &QToolButton::clicked, this, handler([this] { btnImprimirClick(); }));
    connect(btnCampos, &QToolButton::clicked, this, handler([this] { btnCamposClick(); }));
    connect(btnGrupos, &QToolButton::clicked, this, handler([this] { btnGruposClick(); }));
    connect(btnAtualizaGrafico, &QToolButton::clicked, this, handler([this] { btnAtualizaGraficoClick(); }));
    connect(btnExportar, &QToolButton::clicked, this, [this] {
        if (cxGridGrade->currentIndex() != 1)
            cxGridGrade->setCurrentIndex(0);
        menuExportar->popup(btnExportar->mapToGlobal(QPoint(0, btnExportar->height())));
    });
    connect(btnPerfis, &QToolButton::clicked, this, handler([this] { btnPerfisClick(); }));
    connect(cxGridGradeDBTableView1->header(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint &p) { menuCabecalho(p); });
    // The model is the authority on which groups are open. Its changes, for example from the
    // expand and collapse entries of the data menu, are copied to the view here.
    connect(&m_grade, &platform::grade::ModeloGrade::expansaoMudou, this, [this] { sincronizaExpansao(); });
    // A reset makes the view drop its expanded rows. The view's own reset slot was connected
    // earlier, with setModel, and so runs first; widths, expansion and the filter text are then
    // put back on the rebuilt view.
    connect(&m_grade, &QAbstractItemModel::modelReset, this, [this] {
        montaColunasDaVisao();
        sincronizaExpansao();
        atualizaFiltro();
    });
    // The other direction: a group opened by the user in the view is told to the model. While
    // sincronizaExpansao is writing to the view m_sincronizando is true, which stops the two from
    // calling each other in a circle. The slot for collapsing works the same way.
    connect(cxGridGradeDBTableView1, &QTreeView::expanded, this, [this](const QModelIndex &i) {
        if (!m_sincronizando)
            m_grade.defineExpandido(i, true);
    });
    connect(cxGridGradeDBTableView1, &QTreeView::collapsed, this, [this](const QModelIndex &i) {
        if (!m_sincronizando)
            m_grade.defineExpandido(i, false);
    });
}

// --- Activation and the query ----------------------------------------------------------

bool TConsultaSIM::event(QEvent *e)
{
    // Activation is caught here because QWidget has no separate handler for it. The event still
    // goes on to QWidget afterwards.
    if (e->type() == QEvent::WindowActivate)
        platform::runHandler([this] { FormActivate(); });
    return QWidget::event(e);
}

void TConsultaSIM::keyPressEvent(QKeyEvent *e)
{
    // F5 reaches the window from any of its controls, none of which takes it.
    if (e->key() == Qt::Key_F5) {
        alternaTelaCheia();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TConsultaSIM::closeEvent(QCloseEvent *e)
{
    // The window stays as it is until it is shown again.
    e->accept();
    hide();
}

// Prepares the window each time it becomes active, so it follows the SIM window open at that
// moment. Both period fields go back to the context's period, the table list is read again and the
// choice is cleared; what was typed before does not survive. TipoConsulta must be set before the
// catalogue is read, because the catalogue depends on it.
void TConsultaSIM::FormActivate()
{
    const ContextoConsultaSim ctx = ContextoAtivacaoConsultaSim(janelaSim ? janelaSim() : nullptr, m_exercicio,
                                                                m_codigoGoverno);
    CompetenciaSim = ctx.CompetenciaSim;
    TipoConsulta = ctx.TipoConsulta;
    m_governo = ctx.Governo;
    // Maximizes just a visible top-level window that is neither maximized nor minimized. With a
    // parent widget the size is left to that parent.
    if (isVisible() && !isMaximized() && !isMinimized() && !parentWidget())
        showMaximized();
    // The key under which this query's profiles are stored. The profile calls read it from here,
    // so it has to be set before the profiles panel is used.
    IdConsulta = IdConsultaSim;
    lblNomeConsulta->setText(QStringLiteral("Consulta dos arquivos do SIM"));
    edtCompetencia->setText(CompetenciaSim);
    edtCompetenciaFinal->setText(CompetenciaSim);
    edtCompetencia->setFocus();
    m_catalogo = TabelasConsultaSim(m_db, TipoConsulta);
    cmbTabela->clear();
    cmbTabela->addItems(m_catalogo);
    // Adding items to an empty combo selects the first one. With -1 nothing is selected, and
    // contexto() returns an empty table name until the user chooses.
    cmbTabela->setCurrentIndex(-1);
}

// Gathers what the query needs: the values fixed at activation and those now in the controls. It
// is built anew at each call, so the check and the query read the fields separately.
ContextoConsultaSim TConsultaSIM::contexto() const
{
    ContextoConsultaSim ctx;
    ctx.TipoConsulta = TipoConsulta;
    ctx.CompetenciaSim = CompetenciaSim;
    ctx.Governo = m_governo;
    // Without the slash the period has the MMYYYY form: "03/2024" becomes "032024", and an
    // untouched field, which reads "/", becomes empty.
    ctx.CompetenciaInicial = edtCompetencia->text().remove(u'/').trimmed();
    ctx.CompetenciaFinal = edtCompetenciaFinal->text().remove(u'/').trimmed();
    ctx.Tabela = cmbTabela->currentText();
    return ctx;
}

// Runs the query if the check returns no message. An empty string means the context was accepted;
// otherwise the text is shown and grid and chart stay as they are.
void TConsultaSIM::btnAtualizaConsultaClick()
{
    const QString mensagem = VerificaConsultaSim(contexto());
    if (!mensagem.isEmpty()) {
        MostraAviso(mensagem);
        return;
    }
    ExecutaConsulta();
}

// Runs the query and replaces the contents of chart and grid. The database call comes before
// anything is cleared, so if it throws, the previous result stays on the screen.
void TConsultaSIM::ExecutaConsulta()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on any way out, an exception included. Override cursors are stacked, so
    // each set needs its own restore.
    const auto volta = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Lets pending events through, so that the wait cursor and the repaint of the window appear
    // before the query blocks the thread.
    QCoreApplication::processEvents();
    ResultadoConsultaSim r = ExecutaConsultaSim(m_db, contexto());
    m_grafico.limpa();
    m_grafico.series = std::move(r.series);
    m_grafico.titulo = r.tituloGrafico;
    // The rows are moved into the model, and r no longer holds them afterwards. The chart is drawn
    // after this because its categories are computed from the grid.
    m_grade.carrega(std::move(r.colunas), std::move(r.linhas));
    desenhaGrafico();
}

// Gives each section the width of its column. Hidden columns have no section, so v counts visible
// ones only: widths 100, hidden and 20 give section 0 the width 100 and section 1 the minimum of
// 30.
void TConsultaSIM::montaColunasDaVisao()
{
    QHeaderView *h = cxGridGradeDBTableView1->header();
    int v = 0;
    for (const platform::grade::Coluna &c : m_grade.colunas())
        if (c.visivel)
            h->resizeSection(v++, std::max(c.largura, 30));
}

// Copies the open or closed state of the model's groups to the view. setExpanded raises the same
// signals as a click, so the flag is held up during the loop and lowered by the guard even if
// something throws.
void TConsultaSIM::sincronizaExpansao()
{
    m_sincronizando = true;
    const auto fim = qScopeGuard([this] { m_sincronizando = false; });
    for (const QModelIndex &i : m_grade.gruposDoModelo())
        cxGridGradeDBTableView1->setExpanded(i, m_grade.expandido(i));
}

// --- Chart ------------------------------------------------------------------------------------

void TConsultaSIM::btnAtualizaGraficoClick()
{
    cxGridGrade->setCurrentIndex(0);
    if (TipoConsulta == QLatin1String("SIM"))
        MontaGraficoPorGrupos();
}

// Ties the chart to the grid's present groups, redraws it and shows it. Regrouping the grid does
// not redraw the chart by itself, so this is the step that brings them together.
void TConsultaSIM::MontaGraficoPorGrupos()
{
    m_grafico.ligaGrupos(m_grade);
    desenhaGrafico();
    cxGridGrade->setCurrentIndex(1);
}

// Builds a whole new chart from m_grafico and the grid instead of changing the old one. Each
// visible series becomes a bar set and each category adds one value to each set.
void TConsultaSIM::desenhaGrafico()
{
    auto *chart = new QChart;
    chart->setTitle(m_grafico.titulo);
    auto *barras = new QBarSeries(chart);
    const auto categorias = m_grafico.categorias(m_grade);
    QStringList rotulos;
    std::vector<QBarSet *> conjuntos;
    for (const platform::grade::SerieGrafico &s : m_grafico.series) {
        if (!s.visivel)
            continue;
        auto *conjunto = new QBarSet(s.campo);
        conjuntos.push_back(conjunto);
        barras->append(conjunto);
    }
    for (const auto &c : categorias) {
        // A category without labels, as when nothing is grouped, is shown as "Total". Labels of
        // several groups are joined: "A" and "B" give "A - B".
        rotulos << (c.rotulos.isEmpty() ? QStringLiteral("Total") : c.rotulos.join(QStringLiteral(" - ")));
        // Values are paired by position with the visible series, as conjuntos holds no hidden
        // ones. The second limit stops at the shorter list. Currency keeps whole units, and
        // dividing by Scale gives the amount; the double is used for drawing alone.
        for (size_t s = 0; s < conjuntos.size() && s < c.valores.size(); ++s)
            conjuntos[s]->append(double(c.valores[s].units()) / double(Currency::Scale));
    }
    barras->setLabelsVisible(true);
    barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    barras->setLabelsFormat(QStringLiteral("@value"));
    // The series has to be in the chart before an axis can be attached to it, and each axis has to
    // be added to the chart before attachAxis.
    chart->addSeries(barras);
    auto *eixoX = new QBarCategoryAxis(chart);
    eixoX->append(rotulos);
    chart->addAxis(eixoX, Qt::AlignBottom);
    barras->attachAxis(eixoX);
    auto *eixoY = new QValueAxis(chart);
    eixoY->setTitleText(QStringLiteral("Valores"));
    chart->addAxis(eixoY, Qt::AlignLeft);
    barras->attachAxis(eixoY);
    // The view takes the new chart but does not delete the one it had, which passes back to the
    // caller. It is deleted after the exchange, when the view no longer uses it.
    QChart *anterior = cxGridGradeDBChartView1->chart();
    cxGridGradeDBChartView1->setChart(chart);
    delete anterior;
}

// Draws the chart view into an image for printing and export. A view not yet laid out can be tiny,
// so with either side under 100 pixels the image is made 800 by 500: 90 by 400 is replaced, 100 by
// 100 is kept.
QImage TConsultaSIM::imagemGrafico() const
{
    QSize tamanho = cxGridGradeDBChartView1->size();
    if (tamanho.width() < 100 || tamanho.height() < 100)
        tamanho = QSize(800, 500);
    QImage imagem(tamanho, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background is painted before the chart is
    // rendered on it.
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    cxGridGradeDBChartView1->render(&p, QRectF(QPointF(0, 0), QSizeF(tamanho)));
    return imagem;
}

// --- Panels ------------------------------------------------------------------------------------

void TConsultaSIM::btnCamposClick()
{
    if (cxGridGrade->currentIndex() != 0)
        return;
    // Setting a check raises itemChanged, which would write the same state back to the grid. The
    // flag is simply lowered at the end, not returned to its former value, so guarded stretches
    // must not be nested: the inner one would end the protection of the outer one.
    m_preenchendo = true;
    const auto fim = qScopeGuard([this] { m_preenchendo = false; });
    lstCampos->clear();
    for (const platform::grade::Coluna &c : m_grade.colunas()) {
        auto *item = new QTreeWidgetItem(lstCampos, {QString(), c.titulo});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, c.visivel ? Qt::Checked : Qt::Unchecked);
    }
    // Centred and then moved 50 to the left and 70 up, but not above the window's top. In a window
    // of 802 by 629 the panel starts at x 191 and y 64.
    PainelCampos->setGeometry((width() - 320) / 2 - 50, std::max(0, (height() - 360) / 2 - 70), 320, 360);
    PainelCampos->show();
    PainelCampos->raise();
}

// Opens the group panel, or closes it if it is open. The titles of the grouped columns go to
// m_painelGrupos, which holds the names and the marks in two lists of the same order, and the tree
// is filled from those.
void TConsultaSIM::btnGruposClick()
{
    if (cxGridGrade->currentIndex() != 0)
        return;
    if (PainelGrupos->isVisible()) {
        PainelGrupos->hide();
        return;
    }
    QStringList titulos;
    for (const int g : m_grade.colunasAgrupadas())
        titulos << m_grade.colunas()[size_t(g)].titulo;
    m_painelGrupos.atualiza(titulos);
    m_preenchendo = true;
    const auto fim = qScopeGuard([this] { m_preenchendo = false; });
    lstGrupos->clear();
    for (qsizetype i = 0; i < m_painelGrupos.itens.size(); ++i) {
        auto *item = new QTreeWidgetItem(lstGrupos, {QString(), m_painelGrupos.itens[i]});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, m_painelGrupos.marcas[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    // Horizontally the panel starts under its button, whose position is translated to window
    // coordinates because the button lies inside PanelConteudo.
    PainelGrupos->setGeometry(btnGrupos->mapTo(this, QPoint(0, 0)).x(), 96, 300, 240);
    PainelGrupos->show();
    PainelGrupos->raise();
}

// Hands a tick to the panel's state, which acts on the grid; the view then follows through the
// model's signal.
void TConsultaSIM::marcaGrupo(int nivel, bool marcado)
{
    m_painelGrupos.marca(nivel, marcado, m_grade);
}

// Switches between full and normal display by hiding the top panel and the window frame.
void TConsultaSIM::alternaTelaCheia()
{
    TelaCheia = !TelaCheia;
    PanelTopo->setVisible(!TelaCheia);
    // Changing a window flag hides the window, so its visibility is read before and the window is
    // shown again after. A window that was hidden stays hidden.
    const bool visivel = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, TelaCheia);
    if (visivel)
        show();
}

// The filter line follows the state of the checkable button. Hiding it does not remove the filter
// from the grid.
void TConsultaSIM::btnFiltragemClick(bool pressionado)
{
    PainelFiltro->setVisible(pressionado);
}

// Writes the conditions as one line, each as field, operator and value, joined by " E ": two of
// them read like "MES = 3 E ANO = 2024". Without conditions the label is empty.
void TConsultaSIM::atualizaFiltro()
{
    QStringList partes;
    for (const auto &c : m_grade.filtro().condicoes)
        partes << QStringLiteral("%1 %2 %3").arg(c.campo, c.operador, c.valor);
    lblFiltro->setText(partes.join(QStringLiteral(" E ")));
}

// Edits the grid's filter in a dialog. It works on a copy in a table, so cancelling changes
// nothing; accepting replaces the whole filter, and an emptied table gives a filter without
// conditions.
void TConsultaSIM::editaFiltro()
{
    QDialog dialogo(this);
    dialogo.setWindowTitle(QStringLiteral("Filtro"));
    auto *l = new QVBoxLayout(&dialogo);
    auto *tabela = new QTableWidget(0, 3, &dialogo);
    tabela->setHorizontalHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Condição"), QStringLiteral("Valor")});
    QStringList campos;
    for (const auto &c : m_grade.colunas())
        campos << c.campo;
    // Adds a row with two combos and a value cell. The lambda holds the table and the field list
    // by reference, which is enough because the dialog runs and ends inside this method. The
    // fields are listed by internal name, not by title, as that is what a condition stores.
    const auto adiciona = [&](const platform::grade::CondicaoFiltro &c) {
        const int r = tabela->rowCount();
        tabela->insertRow(r);
        auto *campo = new QComboBox(tabela);
        campo->addItems(campos);
        campo->setCurrentText(c.campo);
        auto *op = new QComboBox(tabela);
        op->addItems(platform::grade::Filtro::operadores());
        op->setCurrentText(c.operador);
        tabela->setCellWidget(r, 0, campo);
        tabela->setCellWidget(r, 1, op);
        tabela->setItem(r, 2, new QTableWidgetItem(c.valor));
    };
    for (const auto &c : m_grade.filtro().condicoes)
        adiciona(c);
    l->addWidget(tabela);
    auto *mais = new QPushButton(QStringLiteral("Adicionar condição"), &dialogo);
    auto *menos = new QPushButton(QStringLiteral("Remover condição"), &dialogo);
    connect(mais, &QPushButton::clicked, &dialogo,
            [&] { adiciona({campos.value(0), QStringLiteral("="), QString()}); });
    connect(menos, &QPushButton::clicked, &dialogo, [&] {
        if (tabela->currentRow() >= 0)
            tabela->removeRow(tabela->currentRow());
    });
    l->addWidget(mais);
    l->addWidget(menos);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    l->addWidget(botoes);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    platform::grade::Filtro filtro;
    for (int r = 0; r < tabela->rowCount(); ++r) {
        // Columns 0 and 1 hold combos in each row, since adiciona is what creates the rows, so the
        // casts hold. The value cell may have no item and then counts as an empty text.
        filtro.condicoes.push_back({static_cast<QComboBox *>(tabela->cellWidget(r, 0))->currentText(),
                                    static_cast<QComboBox *>(tabela->cellWidget(r, 1))->currentText(),
                                    tabela->item(r, 2) ? tabela->item(r, 2)->text() : QString()});
    }
    m_grade.defineFiltro(std::move(filtro));
}

// Opens the menu of the header section under the pointer. A section number counts visible columns
// and is not an index into colunas(), so the column is found through the section's title. A
// negative index means no column there, and no menu opens.
void TConsultaSIM::menuCabecalho(const QPoint &ponto)
{
    const int secao = cxGridGradeDBTableView1->header()->logicalIndexAt(ponto);
    const QString titulo = m_grade.headerData(secao, Qt::Horizontal, Qt::DisplayRole).toString();
    const int coluna = m_grade.indicePorTitulo(titulo);
    if (coluna < 0)
        return;
    QMenu menu(this);
    const bool agrupada = m_grade.colunas()[size_t(coluna)].indiceGrupo >= 0;
    // A new group goes in as the innermost level: with two columns grouped, at levels 0 and 1, the
    // next one gets 2. The value -1 takes a column out of the grouping.
    menu.addAction(agrupada ? QStringLiteral("Desagrupar este campo") : QStringLiteral("Agrupar por este campo"), this,
                   [this, coluna, agrupada] { m_grade.defineGrupo(coluna, agrupada ? -1 : int(m_grade.colunasAgrupadas().size())); });
    menu.addAction(QStringLiteral("Ocultar este campo"), this, [this, coluna] { m_grade.defineVisivel(coluna, false); });
    menu.exec(cxGridGradeDBTableView1->header()->mapToGlobal(ponto));
}

// --- Profiles ----------------------------------------------------------------------------------

void TConsultaSIM::btnPerfisClick()
{
    cxGridGrade->setCurrentIndex(0);
    CarregaPerfis();
    PainelPerfis->setGeometry(std::max(0, (width() - 560) / 2), std::max(0, (height() - 380) / 2), 560, 380);
    PainelPerfis->show();
    PainelPerfis->raise();
}

// Rebuilds the profile tree from the database. Each item keeps its stored name in UserRole and its
// query id in the next role, which renaming and deleting use as the key. The flag keeps the refill
// from selecting or renaming anything, so m_perfil stays as it was.
void TConsultaSIM::CarregaPerfis()
{
    m_preenchendo = true;
    const auto fim = qScopeGuard([this] { m_preenchendo = false; });
    TreeView->clear();
    auto *raiz = new QTreeWidgetItem(TreeView, {RaizPerfis});
    raiz->setData(0, Qt::UserRole, QStringLiteral("Root"));
    raiz->setData(0, Qt::UserRole + 1, 666);
    for (const QString &nome : PerfisConsultaSim(m_db, IdConsulta)) {
        auto *item = new QTreeWidgetItem(raiz, {nome});
        item->setData(0, Qt::UserRole, nome);
        item->setData(0, Qt::UserRole + 1, IdConsulta);
        // Tree items are not editable by default, so this is what allows a profile to be renamed
        // while the root cannot be.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    raiz->setExpanded(true);
}

// Makes a profile the current one, marks it in bold and loads its rows. Changing the font raises
// itemChanged, hence the flag. The inner block lowers it before carregaLinhasPerfil starts its own
// guarded stretch.
void TConsultaSIM::selecionaPerfil(const QString &nome)
{
    m_perfil = nome;
    {
        m_preenchendo = true;
        const auto fim = qScopeGuard([this] { m_preenchendo = false; });
        QTreeWidgetItem *raiz = TreeView->topLevelItem(0);
        for (int i = 0; raiz && i < raiz->childCount(); ++i) {
            QFont f = raiz->child(i)->font(0);
            f.setBold(raiz->child(i)->text(0) == nome);
            raiz->child(i)->setFont(0, f);
        }
    }
    carregaLinhasPerfil();
}

// Reads the rows of the current profile, type "G" for groups and "C" for fields, and fills both
// tables. Without a profile both come out empty. The tables must keep the order of the vectors,
// because the edit slots use the row number as index.
void TConsultaSIM::carregaLinhasPerfil()
{
    m_linhasGrupo = m_perfil.isEmpty() ? std::vector<LinhaPerfilSim>()
                                       : LinhasPerfilSim(m_db, IdConsulta, m_perfil, QStringLiteral("G"));
    m_linhasCampo = m_perfil.isEmpty() ? std::vector<LinhaPerfilSim>()
                                       : LinhasPerfilSim(m_db, IdConsulta, m_perfil, QStringLiteral("C"));
    m_preenchendo = true;
    const auto fim = qScopeGuard([this] { m_preenchendo = false; });
    gridGrupos->setRowCount(0);
    for (const LinhaPerfilSim &l : m_linhasGrupo) {
        const int r = gridGrupos->rowCount();
        gridGrupos->insertRow(r);
        gridGrupos->setItem(r, 0, new QTableWidgetItem(QString::number(l.ordemGrupo)));
        auto *nome = new QTableWidgetItem(l.label);
        // The name is for reading; in this table the order cell is the editable one.
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        gridGrupos->setItem(r, 1, nome);
    }
    gridCampos->setRowCount(0);
    for (const LinhaPerfilSim &l : m_linhasCampo) {
        const int r = gridCampos->rowCount();
        gridCampos->insertRow(r);
        auto *nome = new QTableWidgetItem(l.label);
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        gridCampos->setItem(r, 0, nome);
        auto *visivel = new QTableWidgetItem;
        // The cell takes a tick but no text, so a change of visibility arrives as a change of
        // check state.
        visivel->setFlags((visivel->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        visivel->setCheckState(l.visivel == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        gridCampos->setItem(r, 1, visivel);
    }
}

// Applies the current profile to the grid from the rows in memory, which already contain the
// changes made in the two tables. Without a profile it does nothing.
void TConsultaSIM::AplicaPerfil()
{
    if (m_perfil.isEmpty())
        return;
    const bool temFiltro = AplicaPerfilSim(m_grade, m_linhasGrupo, m_linhasCampo);
    if (temFiltro)
        PainelFiltro->show();
    btnFiltragem->setChecked(true);
}

// Saves the grid's present arrangement as a new profile and selects it. An empty name, which is
// also what a cancelled dialog gives, ends it, and so does a false from CriaPerfilSim, in which
// case the list is not reloaded.
void TConsultaSIM::btnNovoClick()
{
    const QString nome = pedeNomePerfil ? pedeNomePerfil() : QString();
    if (nome.isEmpty())
        return;
    if (!CriaPerfilSim(m_db, IdConsulta, nome, m_grade))
        return;
    CarregaPerfis();
    QTreeWidgetItem *raiz = TreeView->topLevelItem(0);
    for (int i = 0; raiz && i < raiz->childCount(); ++i) {
        // The new profile is looked up without regard to case and then selected by the text of the
        // item, so that the name is used as it is stored: typing "mensal" also finds "MENSAL".
        if (raiz->child(i)->text(0).compare(nome, Qt::CaseInsensitive) == 0) {
            TreeView->setCurrentItem(raiz->child(i));
            selecionaPerfil(raiz->child(i)->text(0));
            break;
        }
    }
}

// Deletes the profile under the cursor after a confirmation. The key comes from the item's data
// and not from its text, so it is the stored name that is deleted.
void TConsultaSIM::btnExcluirClick()
{
    QTreeWidgetItem *item = TreeView->currentItem();
    if (!item)
        return;
    if (!PerguntaSimNao(QStringLiteral("Deseja realmente excluir o perfil ") + item->text(0) + u'?'))
        return;
    // The root carries (666, "Root"): no row has that pair.
    ExcluiPerfilSim(m_db, item->data(0, Qt::UserRole + 1).toInt(), item->data(0, Qt::UserRole).toString());
    CarregaPerfis();
    // The deleted profile may be the current one. Clearing the name before loading the rows
    // empties both tables, so no row of a deleted profile can be edited or applied.
    m_perfil.clear();
    carregaLinhasPerfil();
}

// Renames in the database, with the old name as the key, as the query id is shared by all the
// profiles of this window.
void TConsultaSIM::renomeiaPerfil(const QString &anterior, const QString &novo)
{
    RenomeiaPerfilSim(m_db, IdConsulta, anterior, novo);
    CarregaPerfis();
}

// --- Printing and exports ----------------------------------------------------------------------------

void TConsultaSIM::btnImprimirClick()
{
    TInfoEntidade info;
    info.Carrega(m_db);
    MunicipioEntidade = info.Municipio;
    EstadoEntidade = info.Estado;
    if (menuImprimir->isVisible())
        menuImprimir->hide();
    else
        menuImprimir->popup(mapToGlobal(QPoint(btnImprimir->mapTo(this, QPoint(0, 0)).x(), 96)));
}

// Shows the grid as a report preview. The title is rebuilt for queries of type "SIM"; for another
// type the last title stays in m_tituloImpressao.
void TConsultaSIM::imprimeGrade()
{
    menuImprimir->hide();
    cxGridGrade->setCurrentIndex(0);
    if (TipoConsulta == QLatin1String("SIM"))
        m_tituloImpressao = TituloImpressaoConsultaSim(EstadoEntidade, m_nomeEntidade, m_grafico.titulo);
    platform::report::Report r = RelatorioGradeConsultaSim(m_grade, m_tituloImpressao);
    platform::report::showPreview(r.prepare());
}

void TConsultaSIM::imprimeGrafico()
{
    menuImprimir->hide();
    menuExportar->hide();
    // The chart tab is brought to the front before the picture is taken, as imagemGrafico uses the
    // size of the view.
    cxGridGrade->setCurrentIndex(1);
    if (TipoConsulta == QLatin1String("SIM"))
        m_tituloImpressao = TituloImpressaoConsultaSim(EstadoEntidade, m_nomeEntidade, m_grafico.titulo) +
                            QStringLiteral(" - (Gráfico)");
    platform::report::Report r = RelatorioGraficoConsultaSim(imagemGrafico(), m_tituloImpressao);
    platform::report::showPreview(r.prepare());
}

// Common path of the table exports: go to the table, close the menu, ask for the path and call the
// writer. The writer is not called when the path is empty, so each format needs to supply just its
// filter, suffix and function.
void TConsultaSIM::exportaTabela(const QString &filtro, const QString &sufixo,
                                 const std::function<void(const QString &)> &grava)
{
    cxGridGrade->setCurrentIndex(0);
    menuExportar->hide();
    const QString caminho = pedeArquivo ? pedeArquivo(filtro, sufixo) : QString();
    if (caminho.isEmpty())
        return;
    grava(caminho);
}

void TConsultaSIM::exportaPlanilha()
{
    exportaTabela(QStringLiteral("Planilha do Excel (*.xls)"), QStringLiteral("xls"),
                  [this](const QString &c) { ExportaPlanilhaConsultaSim(m_grade, c); });
}

void TConsultaSIM::exportaXml()
{
    exportaTabela(QStringLiteral("Arquivo XML (*.xml)"), QStringLiteral("xml"),
                  [this](const QString &c) { ExportaXmlConsultaSim(m_grade, c); });
}

void TConsultaSIM::exportaHtml()
{
    exportaTabela(QStringLiteral("Arquivo HTML (*.html)"), QStringLiteral("html"),
                  [this](const QString &c) { ExportaHtmlConsultaSim(m_grade, c, m_grafico.titulo); });
}

// The text export uses the suffix "txt", although the menu entry speaks of CSV.
void TConsultaSIM::exportaTexto()
{
    exportaTabela(QStringLiteral("Arquivo Texto (*.txt)"), QStringLiteral("txt"),
                  [this](const QString &c) { ExportaTextoConsultaSim(m_grade, c); });
}

// Saves the chart as a picture, for queries of type "SIM" alone. The format chooses the dialog's
// filter and suffix and is then passed to the free function of the same name; the leading :: picks
// that function, as without it the name would mean this method.
void TConsultaSIM::ExportaGraficoImagem(const char *formato)
{
    menuExportar->hide();
    if (TipoConsulta != QLatin1String("SIM"))
        return;
    const bool bmp = qstrcmp(formato, "BMP") == 0;
    const QString caminho = pedeArquivo ? pedeArquivo(bmp ? QStringLiteral("Arquivo de imagem Bitmap (*.bmp)")
                                                          : QStringLiteral("Arquivo de Imagem JPEG (*.jpeg)"),
                                                      bmp ? QStringLiteral("bmp") : QStringLiteral("jpeg"))
                                        : QString();
    if (caminho.isEmpty())
        return;
    ::ExportaGraficoImagem(imagemGrafico(), caminho, formato);
}

// --- Factory ------------------------------------------------------------------------------------------

void RegistraConsultaSim()
{
    RegistraFabricaJanela(QStringLiteral("TConsultaSIM"), [](platform::MainWindow &principal) -> QWidget * {
        if (!ConsultaSIM)
            ConsultaSIM = new TConsultaSIM(principal.SQLConnection1, principal.NomeEntidade,
                                           principal.ExercicioEntidade, principal.CodigoGoverno);
        return ConsultaSIM;
    });
}

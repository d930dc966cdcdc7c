/*
 * Builds the SIM window and connects its controls to the routines that generate, simulate, export
 * and erase competences. The settings of a run live in m_ctx: the edits feed it, the slots pass it
 * with m_db to the routine that does the work, and the callbacks stored in it or handed over with
 * it bring progress, counters and focus back to the controls. A change of month or year rewrites
 * the hidden MaskEdit1, whose own change picks the folder and the panel for the chosen send type.
 * The monthly run and the licitação block go through executaTravado, which keeps the context still
 * while events are processed. The controls must exist before FormCreate or any context callback
 * runs.
 */
#include "UntSimSiafic.h"

#include "sim/history/ApagaCompetenciaSim.h"
#include "sim/history/ExportaHistoricoSim.h"
#include "sim/core/SimEntrega.h"
#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/TerminationSignal.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/blocks/SimOrcamentoAnual.h"
#include "sim/blocks/balancetes/BalanceteContabilSim.h"
#include "sim/blocks/licitacao/LicitacaoSim.h"
#include "sim/core/SimGeracao.h"
#include "sim/core/SimPrevia.h"
#include "platform/Documents.h"
#include "platform/FolderOpener.h"
#include "sim/history/LimpaCompetencia.h"

#include <algorithm>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <climits>
#include <map>

// Becomes null by itself when the window is destroyed, which closing it brings about, so test it
// before use.
QPointer<TFrmSimSIAFIC> FrmSimSIAFIC;

namespace {

// Section and key of the settings file shared by FormCreate, which reads the destination, and
// Edit2Exit, which writes it.
const QString SecaoSim = QStringLiteral("Sim");
const QString ChaveDestino = QStringLiteral("Destino");

// The order matters: the place in this list plus one is the month's number in atualizaCompetencia.
const QStringList Meses{QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                        QStringLiteral("Abril"),    QStringLiteral("Maio"),      QStringLiteral("Junho"),
                        QStringLiteral("Julho"),    QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                        QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// The single references of the tool windows, by class.
std::map<QString, QPointer<QWidget>> &janelasAbertas()
{
    // The map owns no window. An entry turns null when its window is destroyed, and abreJanela
    // then builds a new one for that class.
    static std::map<QString, QPointer<QWidget>> janelas;
    return janelas;
}

QString seletorPadrao(QWidget *dono, const QString &titulo, const QString &inicial)
{
    QString pasta = inicial;
    // Cancelling gives an empty text, which btnLocFolderClick reads as "keep the folder".
    return SelecionaPasta(dono, titulo, pasta) ? pasta : QString();
}

QLabel *rotulo(QWidget *pai, const QString &texto, int x, int y, int w = 110)
{
    auto *l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, std::max(18, l->fontMetrics().height() + 2));
    return l;
}

QLineEdit *campo(QWidget *pai, const QString &nome, int x, int y, int w, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setGeometry(x, y, w, 22);
    e->setReadOnly(somenteLeitura);
    return e;
}

QPushButton *botao(QWidget *pai, const QString &nome, const QString &texto, int y, bool habilitado = true)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(6, y, 168, 24);
    b->setEnabled(habilitado);
    return b;
}

QFrame *painel(QWidget *pai, const QString &nome)
{
    auto *f = new QFrame(pai);
    f->setObjectName(nome);
    f->setFrameShape(QFrame::StyledPanel);
    // The panels share one place at the right, so only one may be visible at a time; mostraPainel
    // sees to that.
    f->setGeometry(511, 112, 180, 330);
    return f;
}

}

// --- RotuloSim ---------------------------------------------------------------

void RotuloSim::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends a release after each press, so a double click gives clicado as well as
    // clicadoDuasVezes. A label that needs both meanings would have to tell them apart; here each
    // one is connected to a single signal.
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicado();
}

void RotuloSim::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicadoDuasVezes();
}

// --- TFrmSimSIAFIC -----------------------------------------------------------

JanelaEscritorSim TFrmSimSIAFIC::janelaEscritores() const
{
    // Read at each use, because the flag belongs to the context; it decides which window's writers
    // the register is searched for.
    return m_ctx.PorGoverno ? JanelaSimPorGoverno : JanelaSimAntiga;
}

// Delegates to the constructor below, which builds the controls and callbacks, and only then fills
// them from the database. FormCreate runs as a handler does, so a silent abort in it ends there.
// Constructed with SemCriacao, the window skips that filling.
TFrmSimSIAFIC::TFrmSimSIAFIC(platform::Database &db, const QString &codigoGoverno, QWidget *parent)
    : TFrmSimSIAFIC(db, SemCriacao{}, parent)
{
    platform::runHandler([&] { FormCreate(codigoGoverno); });
}

TFrmSimSIAFIC::TFrmSimSIAFIC(platform::Database &db, SemCriacao, QWidget *parent)
    : QWidget(parent), m_db(db), m_seletorPasta(seletorPadrao)
{
    // The budget submission packs its files as the monthly delivery does.
    EmpacotaOrcamentoSim = [](const SimContexto &ctx) { CompactaEntregaSim(EntregaSimDe(ctx, true)); };
    setObjectName(QStringLiteral("FrmSimSIAFIC"));
    // Closing destroys the window with its controls, so pointers to it must be guarded ones.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sistema de Informações Municipais-SIM"));
    // The callbacks from here on touch controls that montaJanela creates at the end of this
    // constructor, so nothing may call them earlier.
    m_ctx.aoMudarContadores = [this](int erros, int avisos) {
        Edit4->setText(QString::number(erros));
        Edit7->setText(QString::number(avisos));
    };
    m_ctx.mostraStatus = [this](const QString &texto) { Label3->setText(texto); };
    m_ctx.mostraPasso = [this](const QString &texto) { Label4->setText(texto); };
    // A step counter beyond the bar's range keeps it full.
    m_ctx.mostraProgressoItens = [this](int porcento) {
        ProgressBar1->setValue(std::min(porcento, ProgressBar1->maximum()));
    };
    m_ctx.mostraProgressoGeral = [this](int porcento) { ProgressBar2->setValue(porcento); };
    m_ctx.mostraTitulo = [this](const QString &texto) { setWindowTitle(texto); };
    m_ctx.mostraItens = [this](const QString &texto) { Edit5->setText(texto); };
    m_ctx.mostraDado = [this](const QString &texto) { Edit6->setText(texto); };
    // The end of the session stops a run where it is, as its errors do: its
    // transaction rolled back, the competence's mark given back.
    m_ctx.processaEventos = [] {
        // Processing events during a run keeps the window drawn but also lets clicks through,
        // which is why executaTravado switches the inputs off.
        QCoreApplication::processEvents();
        if (platform::terminationRequested())
            platform::silentAbort();
    };
    m_ctx.mostraRelatorioErros = [this](int tag) {
        setUpdatesEnabled(false);
        // The guard turns repainting on again even when the report leaves by an exception; without
        // it the window would stay frozen.
        const auto retoma = qScopeGuard([this] { setUpdatesEnabled(true); });
        platform::printFindings(tag);
    };
    m_ctx.habilitaSair = [this] { BtnSair->setEnabled(true); };
    montaJanela();
}

TFrmSimSIAFIC::~TFrmSimSIAFIC() = default;

// Creates the controls first and connects them last, so the initial values set on the way, such as
// MaskEdit1's text, trigger no handler. Keep that order when adding a control with a starting
// value.
void TFrmSimSIAFIC::montaJanela()
{
    // Fixed positions as designed, but every caption gets the width its text
    // needs in the font in use, and the controls beside it follow.
    const QFontMetrics fm = fontMetrics();
    const auto largura = [&fm](const QString &texto) { return fm.horizontalAdvance(texto) + 6; };
    const int alturaRotulo = std::max(18, fm.height() + 2);
    const int direita = 500;   // the send type's panels begin at 511

    Label14 = new QLabel(QStringLiteral("Sistema de Informações Municipais - SIM  2023"), this);
    QFont titulo = Label14->font();
    titulo.setPointSize(titulo.pointSize() + 4);
    titulo.setBold(true);
    // The longest title the send types write must fit the header band.
    const QString maisLongo = QStringLiteral("Sistema de Informações Municipais - SIM Orçamento - 0000");
    // Shrinks the title a point at a time until the longest text fits in 612 pixels (700 less 88),
    // stopping at 8 points even if it still does not fit.
    while (titulo.pointSize() > 8 && QFontMetrics(titulo).horizontalAdvance(maisLongo) > 700 - 88)
        titulo.setPointSize(titulo.pointSize() - 1);
    Label14->setFont(titulo);
    Label14->setGeometry(80, 8, 700 - 88, std::max(28, QFontMetrics(titulo).height() + 4));
    Label15 = new QLabel(QStringLiteral("Versão SIAFIC 2023.09.22.1"), this);
    Label15->setGeometry(80, 40, largura(Label15->text()) + 20, alturaRotulo);
    Label15->setEnabled(false);

    GroupBox1 = new QGroupBox(QStringLiteral(" Tipo de Envio "), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Sim do Orçamento"), GroupBox1);
    RadioButton1 = new QRadioButton(QStringLiteral("Sim Mensal"), GroupBox1);
    RadioButton1->setChecked(true);
    RadioButton3 = new QRadioButton(QStringLiteral("Gerar Auditoria do Sim para o TCM"), GroupBox1);
    CBPrimeiraGeracao = new QCheckBox(QStringLiteral("Primeira Geração"), GroupBox1);
    {
        int x = 8;
        const int topo = fm.height() + 2;
        int altura = 0;
        // Lays the options side by side, each as wide as it asks to be and 16 pixels from the
        // next. The tallest one sets the height of the group, which is at least 42.
        for (QWidget *w : std::initializer_list<QWidget *>{RadioButton2, RadioButton1, RadioButton3, CBPrimeiraGeracao}) {
            const QSize dica = w->sizeHint();
            w->setGeometry(x, topo, dica.width(), dica.height());
            x += dica.width() + 16;
            altura = std::max(altura, dica.height());
        }
        GroupBox1->setGeometry(8, 66, 684, std::max(42, topo + altura + 6));
    }

    // The captions of the left column share one width.
    int colunaRotulos = 0;
    for (const char *texto : {"Competência:", "Município:", "Pasta de Saída:", "Processando Dado:",
                              "Itens Verificados:", "Tabela Atual:", "Geral:"})
        colunaRotulos = std::max(colunaRotulos, largura(QString::fromUtf8(texto)));
    // Where the fields begin: captions up to 110 wide give 8 + 110 + 4 = 122, and a widest caption
    // of 130 moves the fields to 142.
    const int x0 = 8 + std::max(110, colunaRotulos) + 4;

    const int y0 = GroupBox1->geometry().bottom() + 8;
    Label12 = rotulo(this, QStringLiteral("Competência:"), 8, y0 + 2, colunaRotulos);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(Meses);
    ComboBox1->setPlaceholderText(QStringLiteral("Escolha a Competência"));
    // No month is chosen at the start. atualizaCompetencia then passes month 0, and ComboBox1Exit
    // takes the negative index as "none".
    ComboBox1->setCurrentIndex(-1);
    const int larguraMes = std::max({150, largura(ComboBox1->placeholderText()) + 34, ComboBox1->sizeHint().width()});
    ComboBox1->setGeometry(x0, y0, larguraMes, 22);
    Label6 = rotulo(this, QStringLiteral("Exercício:"), x0 + larguraMes + 10, y0 + 2, largura(QStringLiteral("Exercício:")));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setGeometry(Label6->geometry().right() + 4, y0, 80, 22);
    // A spin box accepts only 0 to 99 by default, so without a wider range a year such as 2023
    // would be cut to 99.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    CheckBox20 = new QCheckBox(QStringLiteral(" Apenas para testes"), this);
    CheckBox20->setGeometry(8, y0 + 26, CheckBox20->sizeHint().width(), 20);
    // Hidden from the user, it carries the competence as month and year in six characters. Its
    // textChanged signal updates the context and then the folder and the panel, so the competence
    // is changed by writing here.
    MaskEdit1 = campo(this, QStringLiteral("MaskEdit1"), 440, y0, 60);
    MaskEdit1->setMaxLength(6);
    MaskEdit1->setText(QStringLiteral("012009"));
    MaskEdit1->hide();

    int y = y0 + 52;
    Label5 = rotulo(this, QStringLiteral("Município:"), 8, y + 2, colunaRotulos);
    Edit1 = campo(this, QStringLiteral("Edit1"), x0, y, 50);
    Edit1->setMaxLength(3);
    Edit3 = campo(this, QStringLiteral("Edit3"), x0 + 56, y, direita - x0 - 56, true);
    y += 26;
    Label2 = rotulo(this, QStringLiteral("Pasta de Saída:"), 8, y + 2, colunaRotulos);
    Edit2 = campo(this, QStringLiteral("Edit2"), x0, y, direita - x0 - 28);
    btnLocFolder = new QToolButton(this);
    btnLocFolder->setObjectName(QStringLiteral("btnLocFolder"));
    btnLocFolder->setText(QStringLiteral("..."));
    const int larguraPasta = std::max(24, btnLocFolder->sizeHint().width());
    btnLocFolder->setGeometry(direita - larguraPasta, y, larguraPasta, 22);
    // The width given at creation assumed a narrow button; now that the button's real width is
    // known the field is fitted to end 4 pixels before it.
    Edit2->resize(direita - x0 - larguraPasta - 4, 22);
    y += 26;
    // A label that reports clicks, like Label8 and Label9 below: the three carry shortcuts that
    // nothing on the screen announces.
    Label10 = new RotuloSim(QStringLiteral("Processando Dado:"), this);
    Label10->setGeometry(8, y + 2, colunaRotulos, alturaRotulo);
    Edit6 = campo(this, QStringLiteral("Edit6"), x0, y, direita - x0, true);

    y += 32;
    Label8 = new RotuloSim(QStringLiteral("Itens Verificados:"), this);
    Label8->setGeometry(8, y + 2, colunaRotulos, alturaRotulo);
    Edit5 = campo(this, QStringLiteral("Edit5"), x0, y, 60);
    const int xContadores = x0 + 68;
    const int larguraContadores =
        std::max(largura(QStringLiteral("Quantidade de Erros:")), largura(QStringLiteral("Quantidade de Avisos:")));
    Label9 = new RotuloSim(QStringLiteral("Quantidade de Erros:"), this);
    Label9->setGeometry(xContadores, y + 2, larguraContadores, alturaRotulo);
    Edit4 = campo(this, QStringLiteral("Edit4"), xContadores + larguraContadores + 4, y, 50);
    y += 26;
    Label11 = rotulo(this, QStringLiteral("Quantidade de Avisos:"), xContadores, y + 2, larguraContadores);
    Edit7 = campo(this, QStringLiteral("Edit7"), xContadores + larguraContadores + 4, y, 50);

    y += 34;
    Label7 = rotulo(this, QStringLiteral("Tabela Atual:"), 8, y, colunaRotulos);
    Label3 = rotulo(this, QString(), x0, y, direita - x0 - 66);
    Label4 = rotulo(this, QString(), direita - 60, y, 60);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(x0, y + 22, direita - x0, 18);
    y += 52;
    Label13 = rotulo(this, QStringLiteral("Geral:"), 8, y, colunaRotulos);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setGeometry(x0, y, direita - x0, 18);

    Mensal = painel(this, QStringLiteral("Mensal"));
    Button7 = botao(Mensal, QStringLiteral("Button7"), QStringLiteral("Importar Folha"), 6, false);
    Button14 = botao(Mensal, QStringLiteral("Button14"), QStringLiteral("Importar Patrimônio"), 34, false);
    // The monthly run and the tools below are enabled where they are built.
    Gera2010 = botao(Mensal, QStringLiteral("Gera2010"), QStringLiteral("Gerar SIM"), 62, false);
    Button24 = botao(Mensal, QStringLiteral("Button24"), QStringLiteral("SIM - bloco LCO"), 90, false);
    Button3 = botao(Mensal, QStringLiteral("Button3"), QStringLiteral("Simula SIM"), 118);
    Button21 = botao(Mensal, QStringLiteral("Button21"), QStringLiteral("Consultar Histórico"), 146, false);
    Button9 = botao(Mensal, QStringLiteral("Button9"), QStringLiteral("Importar Histórico"), 174, false);
    Button29 = botao(Mensal, QStringLiteral("Button29"), QStringLiteral("Exportar Histórico"), 202, false);
    Button10 = botao(Mensal, QStringLiteral("Button10"), QStringLiteral("Apagar Competência"), 230, false);
    BtnRelConferencia = botao(Mensal, QStringLiteral("BtnRelConferencia"), QStringLiteral("Rel. Conferência"), 258, false);
    BtnSair = botao(Mensal, QStringLiteral("BtnSair"), QStringLiteral("Sair"), 286, false);

    Orcamento = painel(this, QStringLiteral("Orcamento"));
    // The user-access rights decide who sees the two budget buttons (ModuloSim binds them).
    Button22 = botao(Orcamento, QStringLiteral("Button22"), QStringLiteral("Gerar Orçamento"), 6);
    Button26 = botao(Orcamento, QStringLiteral("Button26"), QStringLiteral("Excluir Orçamento"), 34);
    BtnImprimirOficio = botao(Orcamento, QStringLiteral("BtnImprimirOficio"), QStringLiteral("Imprimir Ofício"), 62, false);
    BtnImprimirEtiquetas = botao(Orcamento, QStringLiteral("BtnImprimirEtiquetas"), QStringLiteral("Imprimir Etiquetas"), 90, false);
    BtnExportarHistoricoOrc = botao(Orcamento, QStringLiteral("BtnExportarHistoricoOrc"), QStringLiteral("Exportar Histórico"), 118, false);
    // Switched off while the budget submission runs; like the monthly "Sair" it has no action here.
    Button44 = botao(Orcamento, QStringLiteral("Button44"), QStringLiteral("Sair"), 286);
    // Without an action in this window the two "Sair" are hidden, not greyed; a
    // window that gives them one shows them.
    BtnSair->hide();
    Button44->hide();
    Orcamento->hide();

    Auditoria = painel(this, QStringLiteral("Auditoria"));
    Button35 = botao(Auditoria, QStringLiteral("Button35"), QStringLiteral("Balancete"), 6);
    Auditoria->hide();
    ContasGoverno = painel(this, QStringLiteral("ContasGoverno"));
    ContasGoverno->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(125, 120, 565, 300);
    // An opaque panel over the controls it covers.
    Panel1->setAutoFillBackground(true);
    auto *tituloPrevia = new QLabel(QStringLiteral("Prévia Checagem"), Panel1);
    QFont fonteTitulo = tituloPrevia->font();
    fonteTitulo.setBold(true);
    tituloPrevia->setFont(fonteTitulo);
    tituloPrevia->setGeometry(8, 6, 480, QFontMetrics(fonteTitulo).height() + 4);
    Panel1Button = new QToolButton(Panel1);
    Panel1Button->setObjectName(QStringLiteral("Panel1Button"));
    Panel1Button->setText(QStringLiteral("X"));
    Panel1Button->setGeometry(535, 4, 26, 22);
    // The boxes in two columns, in their order.
    for (const CaixaPreviaSim &c : CaixasPreviaSim()) {
        auto *caixa = new QCheckBox(c.legenda, Panel1);
        caixa->setObjectName(QStringLiteral("CheckBox%1").arg(c.numero));
        // Boxes 1 to 10 go to the left column and the rest to the right. Box 13 has i = 12, so it
        // stands at x = 262 and y = 30 + 2 * 22 = 74.
        const int i = c.numero - 1;
        caixa->setGeometry(i < 10 ? 10 : 262, 30 + (i % 10) * 22, i < 10 ? 250 : 295, 20);
        // Kept so that entradasDaExecucao can switch the boxes off during a run.
        m_caixasPrevia << caixa;
    }
    Button18 = new QPushButton(QStringLiteral("Gerar"), Panel1);
    Button18->setObjectName(QStringLiteral("Button18"));
    Button18->setGeometry(10, 264, 100, 26);
    BitBtn3 = new QPushButton(QStringLiteral("Selecionar Todos"), Panel1);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(120, 264, 130, 26);
    BitBtn4 = new QPushButton(QStringLiteral("Limpar Seleção"), Panel1);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setGeometry(260, 264, 130, 26);
    Button23 = new QPushButton(QStringLiteral("Sair"), Panel1);
    Button23->setObjectName(QStringLiteral("Button23"));
    Button23->setGeometry(410, 264, 100, 26);
    Panel1->hide();
    SpeedButton3 = new QPushButton(QStringLiteral("Atz"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->hide();

    PopupMenu1 = new QMenu(this);
    QAction *ok1 = PopupMenu1->addAction(QStringLiteral("ok"));
    ok1->setObjectName(QStringLiteral("ok1"));
    // A right click on any of these four opens the one-item menu that leads to ok1Click. The point
    // arrives in the control's own coordinates, so each connection has to remember its control.
    for (QWidget *w : std::initializer_list<QWidget *>{Label15, btnLocFolder, Mensal, Button7}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &p) { PopupMenu1->popup(w->mapToGlobal(p)); });
    }

    // Wraps every slot in runHandler, where a platform::silentAbort made inside it ends. Connect
    // new actions through it too, since an exception must not pass through Qt's signal delivery.
    auto handler = [](auto fn) { return [fn] { platform::runHandler(fn); }; };
    connect(ok1, &QAction::triggered, this, handler([this] { ok1Click(); }));
    connect(Gera2010, &QPushButton::clicked, this, handler([this] { Gera2010Click(); }));
    connect(Button24, &QPushButton::clicked, this, handler([this] { Button24Click(); }));
    connect(RadioButton1, &QRadioButton::clicked, this, handler([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, handler([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, handler([this] { RadioButton3Click(); }));
    // The signal activated comes only from a choice by the user, so a setCurrentIndex in the code,
    // as in RadioButton2Click, does not run ComboBox1Change.
    connect(ComboBox1, &QComboBox::activated, this, handler([this] { ComboBox1Change(); }));
    connect(btnLocFolder, &QToolButton::clicked, this, handler([this] { btnLocFolderClick(); }));
    connect(Button7, &QPushButton::clicked, this, handler([this] { Button7Click(); }));
    connect(Button14, &QPushButton::clicked, this, handler([this] { Button14Click(); }));
    connect(Button9, &QPushButton::clicked, this, handler([this] { Button9Click(); }));
    connect(Button29, &QPushButton::clicked, this, handler([this] { Button29Click(); }));
    connect(Button10, &QPushButton::clicked, this, handler([this] { Button10Click(); }));
    // Created disabled like its neighbours, but its action needs neither a chosen month nor a
    // registered window, so it is available from the start.
    Button29->setEnabled(true);
    connect(Button21, &QPushButton::clicked, this, handler([this] { Button21Click(); }));
    connect(Button3, &QPushButton::clicked, this, handler([this] { Button3Click(); }));
    connect(Button23, &QPushButton::clicked, this, handler([this] { Button23Click(); }));
    connect(Panel1Button, &QToolButton::clicked, this, handler([this] { Button23Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, handler([this] { BitBtn3Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, handler([this] { SpeedButton3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, handler([this] { BitBtn4Click(); }));
    connect(Button18, &QPushButton::clicked, this, handler([this] { Button18Click(); }));
    // Ticking a box ticks its companions; unticking unticks nothing.
    for (const CaixaPreviaSim &c : CaixasPreviaSim())
        connect(caixaPrevia(c.numero), &QCheckBox::toggled, this, [this, numero = c.numero](bool marcada) {
            // setChecked on a box already ticked emits nothing, so two boxes that are companions
            // of each other do not call one another without end.
            if (!marcada)
                return;
            for (int companheira : CaixaPreviaDe(numero).companheiras)
                caixaPrevia(companheira)->setChecked(true);
        });
    connect(Button22, &QPushButton::clicked, this, handler([this] { Button22Click(); }));
    connect(Button26, &QPushButton::clicked, this, handler([this] { Button26Click(); }));
    connect(Button35, &QPushButton::clicked, this, handler([this] { Button35Click(); }));
    connect(Label8, &RotuloSim::clicadoDuasVezes, this, handler([this] { Label8DblClick(); }));
    connect(Label9, &RotuloSim::clicadoDuasVezes, this, handler([this] { Label9DblClick(); }));
    connect(Label10, &RotuloSim::clicado, this, handler([this] { Label10Click(); }));

    // The context follows the controls (before the change handlers run).
    // While a run goes the context keeps what the run read at its start.
    const auto segue = [this](QLineEdit *campo, QString SimContexto::*membro) {
        // Qt calls slots in the order they were connected. Were this one connected after
        // MaskEdit1Change, that handler would work out the folder from the previous competence.
        connect(campo, &QLineEdit::textChanged, this, [this, membro](const QString &t) {
            if (!m_travado)
                m_ctx.*membro = t;
        });
    };
    segue(Edit1, &SimContexto::CodigoMunicipio);
    segue(Edit2, &SimContexto::PastaSaida);
    segue(Edit3, &SimContexto::NomeMunicipio);
    segue(MaskEdit1, &SimContexto::Competencia);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_travado)
            m_ctx.Exercicio = v;
    });
    // The field got its text before the connection above existed, so the context is brought level
    // by hand.
    m_ctx.Competencia = MaskEdit1->text();
    connect(MaskEdit1, &QLineEdit::textChanged, this, handler([this] { MaskEdit1Change(); }));
    connect(SpinEdit1, &QSpinBox::valueChanged, this, handler([this] { SpinEdit1Change(); }));

    // These three act when the user leaves them; eventFilter tells that from other losses of focus
    // and calls their Exit routines.
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit2, ComboBox1})
        w->installEventFilter(this);
}

void TFrmSimSIAFIC::FormCreate(const QString &codigoGoverno)
{
    setFixedSize(700, 480);
    if (const QScreen *tela = screen())
        move(tela->geometry().center() - rect().center());
    m_ctx.ModoSuporteSim = 0;

    // A text that is not a number gives governo 0.
    const int governo = codigoGoverno.trimmed().toInt();
    m_ctx.GovernoAtual = governo;

    const platform::IniFile ini(platform::settingsFilePath());
    m_ctx.UnidadeDestinoSim = UnidadeDestinoSimDe(ini.value(SecaoSim, ChaveDestino));

    // Clearing fires textChanged, so the context's competence becomes empty and MaskEdit1Change
    // runs before the governo's data is loaded. SpinEdit1Change below writes the competence again
    // once the year is known.
    MaskEdit1->clear();

    const CargaContextoSim carga = CarregaContextoSiafic(m_ctx, m_db, governo);
    // After this message the year and municipality controls are left unfilled, and the code field
    // stays open for typing.
    if (carga == CargaContextoSim::FoneInvalido) {
        MostraAviso(QStringLiteral("Fone da entidade invállido"));
        return;
    }
    {
        // The signal is held back so that SpinEdit1Change runs exactly once, by the call below,
        // even when the loaded year equals the one already shown and Qt would emit nothing.
        const QSignalBlocker bloqueio(SpinEdit1);
        SpinEdit1->setValue(m_ctx.Exercicio);
    }
    SpinEdit1Change();
    Edit1->setText(m_ctx.CodigoMunicipio);
    Edit3->setText(m_ctx.NomeMunicipio);
    // A code that already has three characters cannot be edited; a shorter one stays open so that
    // the user can complete it.
    Edit1->setReadOnly(Edit1->text().size() >= 3);
}

void TFrmSimSIAFIC::FormShow()
{
    for (QFrame *p : {ContasGoverno, Orcamento, Auditoria})
        p->move(Mensal->pos());
    // Matches RadioButton1, which montaJanela leaves ticked.
    m_ctx.TipoEnvioSim = QStringLiteral("M");
    Gera2010->setEnabled(true);
    // Shows the database in use until a run writes the item being processed in the same field.
    Edit6->setText(m_db.settings().database);
    atualizaBotoesDeJanela();
}

void TFrmSimSIAFIC::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window reappears, for instance after being minimised;
    // only the first one may set the send type and the buttons.
    if (m_mostrou)
        return;
    m_mostrou = true;
    platform::runHandler([this] { FormShow(); });
}

TipoEnvioJanelaSim TFrmSimSIAFIC::tipoEnvio() const
{
    // Monthly is the answer when neither of the other two is ticked. ContasGoverno is never
    // returned here, although MaskEdit1Change has a branch for it.
    if (RadioButton2->isChecked())
        return TipoEnvioJanelaSim::Orcamento;
    if (RadioButton3->isChecked())
        return TipoEnvioJanelaSim::Auditoria;
    return TipoEnvioJanelaSim::Mensal;
}

void TFrmSimSIAFIC::mostraPainel(QFrame *painel)
{
    // Shows the given panel and hides the other three; all four have to be in this list, or two
    // could overlap.
    for (QFrame *p : {Mensal, Orcamento, Auditoria, ContasGoverno})
        p->setVisible(p == painel);
}

// --- Send type -----------------------------------------------------------------

void TFrmSimSIAFIC::RadioButton1Click()
{
    // A click has already ticked the button; ticking it again lets the method also be called from
    // code with the same result.
    RadioButton1->setChecked(true);
    mostraPainel(Mensal);
    Label14->setText(QStringLiteral("Sistema de Informações Municipais - SIM ") + QString::number(SpinEdit1->value()));
}

void TFrmSimSIAFIC::RadioButton2Click()
{
    RadioButton2->setChecked(true);
    mostraPainel(Orcamento);
    // Shows January without emitting activated, so ComboBox1Change does not run and m_mesEscolhido
    // keeps its value: this does not count as a month chosen by the user.
    ComboBox1->setCurrentIndex(0);
    Label14->setText(QStringLiteral("Sistema de Informações Municipais - SIM Orçamento - ") +
                     QString::number(SpinEdit1->value()));
    Edit2->setText(PastaBotaoOrcamentoSim(m_ctx));
}

void TFrmSimSIAFIC::RadioButton3Click()
{
    RadioButton3->setChecked(true);
    mostraPainel(Auditoria);
    Label14->setText(QStringLiteral("Sistema de Informações Municipais - SIM"));
}

// --- Competence ------------------------------------------------------------------

void TFrmSimSIAFIC::atualizaCompetencia()
{
    // The index counts from 0 and months from 1: Janeiro gives 1, and no choice (-1) gives 0. If
    // the resulting text is the one already there, textChanged is not emitted and the folder is
    // not worked out again.
    MaskEdit1->setText(CompetenciaSim(ComboBox1->currentIndex() + 1, SpinEdit1->value()));
}

void TFrmSimSIAFIC::ComboBox1Change()
{
    atualizaCompetencia();
    // Set only here, so the payroll and asset imports wait for a month picked by the user. It is
    // never cleared while the window lives.
    m_mesEscolhido = true;
    atualizaBotoesDeJanela();
}

void TFrmSimSIAFIC::ComboBox1Exit()
{
    atualizaCompetencia();
    // Leaving the list without a month ticks the first-generation box; choosing one later does not
    // untick it.
    if (ComboBox1->currentIndex() < 0)
        CBPrimeiraGeracao->setChecked(true);
}

void TFrmSimSIAFIC::SpinEdit1Change()
{
    atualizaCompetencia();
}

void TFrmSimSIAFIC::MaskEdit1Change()
{
    // The budget branch writes MaskEdit1 itself, which would enter here again in the middle of the
    // first pass. The guard resets the mark however the method ends, or later changes would be
    // ignored.
    if (m_mudandoCompetencia)
        return;
    m_mudandoCompetencia = true;
    const auto fim = qScopeGuard([this] { m_mudandoCompetencia = false; });
    switch (tipoEnvio()) {
    case TipoEnvioJanelaSim::Orcamento: {
        Edit2->setText(PastaOrcamentoSim(m_ctx));
        mostraPainel(Orcamento);
        // The budget has no month, so its competence takes "00" in its place: the year 2023 gives
        // "002023". Writing it also updates the context through the slot connected in montaJanela.
        const QString orcamento = QStringLiteral("00") + m_ctx.anoCompetencia();
        MaskEdit1->setText(orcamento);
        // The letter, labels, export and checking report of the budget are opened only once that
        // competence is registered.
        if (CompetenciaRegistradaSim(m_db, orcamento)) {
            for (QPushButton *b : {BtnImprimirOficio, BtnImprimirEtiquetas, BtnExportarHistoricoOrc, BtnRelConferencia})
                b->setEnabled(true);
        }
        break;
    }
    case TipoEnvioJanelaSim::Mensal:
        Edit2->setText(PastaMensalSim(m_ctx));
        mostraPainel(Mensal);
        Button3->setEnabled(true);
        break;
    case TipoEnvioJanelaSim::Auditoria:
        mostraPainel(Auditoria);
        break;
    case TipoEnvioJanelaSim::ContasGoverno:   // the window before 2023 only
        break;
    }
}

// --- Municipality code and folder -------------------------------------------------

void TFrmSimSIAFIC::Edit1Exit()
{
    Panel1->move(125, 120);
    // The code goes through the context first, because the folder on the next line is worked out
    // from that same context.
    GravaCodigoMunicipioSim(m_db, m_ctx, Edit1->text());
    Edit2->setText(PastaTipoEntidadeSim(m_ctx));
}

void TFrmSimSIAFIC::Edit2Exit()
{
    // Read again at the write: the other programs of the suite share the file.
    platform::IniFile ini(platform::settingsFilePath());
    // Written when the user leaves the field. A folder put there by the code, as when the month
    // changes, is not saved until then.
    ini.setValue(SecaoSim, ChaveDestino, Edit2->text());
    ini.save();
}

void TFrmSimSIAFIC::btnLocFolderClick()
{
    const QString escolhida = m_seletorPasta(this, m_tituloSeletor, Edit2->text());
    // The title held so far serves one opening only; from the second on the dialog has this fixed
    // one.
    m_tituloSeletor = QStringLiteral("Selecione um diretório");
    // Cancelling keeps the folder that was there.
    if (!escolhida.isEmpty())
        Edit2->setText(escolhida);
}

bool TFrmSimSIAFIC::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a control, not the window losing the focus or opening a popup.
    const auto saida = [event] {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        // Without these two exceptions, opening the list of months would count as leaving
        // ComboBox1 with no month and would tick the first-generation box before the user could
        // choose.
        return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
    };
    if (saida()) {
        if (watched == Edit1)
            platform::runHandler([this] { Edit1Exit(); });
        else if (watched == Edit2)
            platform::runHandler([this] { Edit2Exit(); });
        else if (watched == ComboBox1)
            platform::runHandler([this] { ComboBox1Exit(); });
    }
    // The event is never consumed, so the control still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

// --- Other windows ---------------------------------------------------------------

void TFrmSimSIAFIC::atualizaBotoesDeJanela()
{
    // The two imports need a month and a registered window; the history windows need only the
    // registration. Called again after each choice of month.
    const bool mes = m_mesEscolhido;
    Button7->setEnabled(mes && ExisteFabricaJanela(QStringLiteral("TImpCpf")));
    Button14->setEnabled(mes && ExisteFabricaJanela(QStringLiteral("TImpPat")));
    Button21->setEnabled(ExisteFabricaJanela(QStringLiteral("TConsultaSIM")));
    Button9->setEnabled(ExisteFabricaJanela(QStringLiteral("TImportaOrcamento")));
}

QWidget *TFrmSimSIAFIC::abreJanela(const QString &classe, const std::function<void(QWidget *)> &prepara)
{
    // A reference into the map: assigning to it below registers the new window, and a class not
    // seen before starts as null.
    QPointer<QWidget> &janela = janelasAbertas()[classe];
    bool centra = false;
    if (!janela) {
        // With no factory registered for the class, or no main window to build it in, nothing
        // opens and the caller gets null.
        const FabricaJanela fabrica = FabricaDeJanela(classe);
        if (!fabrica || !platform::mainWindow())
            return nullptr;
        setUpdatesEnabled(false);
        const auto retoma = qScopeGuard([this] { setUpdatesEnabled(true); });
        janela = fabrica(*platform::mainWindow());
        if (!janela)
            return nullptr;
        // Placement applies only to a window just built, so one that is already open stays where
        // the user moved it. A screen of exactly 800 by 600 gets a fixed corner; otherwise a
        // top-level window is centred after it is shown.
        if (const QScreen *tela = janela->screen(); tela && tela->size() == QSize(800, 600))
            janela->move(50, 10);
        else
            centra = janela->isWindow();
    }
    // Runs at every opening, also for a window already open, and before it is shown, so the
    // options it sets are in place when the user sees them.
    if (prepara)
        prepara(janela);
    janela->show();
    // A tool window of its own first appears over the middle of this window.
    if (centra)
        platform::centerOnOwner(*janela, this);
    janela->raise();
    return janela;
}

void TFrmSimSIAFIC::Button7Click()
{
    if (!CodigoMunicipioSimValido(Edit1->text())) {
        MostraAviso(QStringLiteral("Código do Município Inválido"));
        Edit1->setFocus();
        BtnSair->setEnabled(true);
        // Ends the handler here, so the import window is not opened with an invalid code.
        platform::silentAbort();
    }
    abreJanela(QStringLiteral("TImpCpf"));
}

void TFrmSimSIAFIC::Button14Click()
{
    abreJanela(QStringLiteral("TImpPat"));
}

void TFrmSimSIAFIC::Button9Click()
{
    abreJanela(QStringLiteral("TImportaOrcamento"), [](QWidget *w) {
        // The window is reached only as a QWidget, so its options are set by property and child
        // name. A child with another name is not found and its setting is skipped without a
        // message.
        w->setProperty("Tag", 0);
        if (auto *escolha = w->findChild<QWidget *>(QStringLiteral("RadioGroup1"))) {
            escolha->setProperty("ItemIndex", 0);
            escolha->setEnabled(false);
        }
        if (auto *inserir = w->findChild<QCheckBox *>(QStringLiteral("CheckBox1")))
            inserir->setChecked(false);
    });
}

void TFrmSimSIAFIC::Button29Click()
{
    ExportaHistoricoSim(m_ctx, m_db);
}

void TFrmSimSIAFIC::Button10Click()
{
    ApagaCompetenciaSim(m_ctx, m_db, [this] { ComboBox1->setFocus(); });
}

void TFrmSimSIAFIC::Button21Click()
{
    // Month "00" is the budget's mark, as in "002023", so it does not count as a month to consult.
    if (m_ctx.Competencia.isEmpty() || m_ctx.mesCompetencia() == QLatin1String("00")) {
        MostraAviso(QStringLiteral("Escolha o Mês de Geração"));
        ComboBox1->setFocus();
        platform::silentAbort();
    }
    // Set before the window is opened, so that it is in the context from the moment the window is
    // built.
    m_ctx.TipoConsultaSim = QStringLiteral("SIM");
    abreJanela(QStringLiteral("TConsultaSIM"));
}

void TFrmSimSIAFIC::Button3Click()
{
    Panel1->show();
    Panel1->raise();
}

void TFrmSimSIAFIC::Button23Click()
{
    Panel1->hide();
}

void TFrmSimSIAFIC::BitBtn3Click()
{
    // The list depends on which window is in use, so boxes outside it are not selected directly.
    // Each tick also ticks the box's companions through the toggled slot.
    for (int numero : CaixasSelecaoPreviaSim(m_ctx.PorGoverno))
        caixaPrevia(numero)->setChecked(true);
}

void TFrmSimSIAFIC::BitBtn4Click()
{
    // Unticking has no effect on companions, so a box outside the list that was ticked as a
    // companion stays ticked.
    for (int numero : CaixasSelecaoPreviaSim(m_ctx.PorGoverno))
        caixaPrevia(numero)->setChecked(false);
}

void TFrmSimSIAFIC::Button18Click()
{
    // The ticks are read once, before the preview starts, and go to it as a set of box numbers.
    // The callbacks below let it move the panel, the focus and the counters without knowing the
    // controls.
    QSet<int> marcadas;
    for (const CaixaPreviaSim &c : CaixasPreviaSim())
        if (caixaPrevia(c.numero)->isChecked())
            marcadas.insert(c.numero);
    LigacoesPreviaSim l;
    l.escondePainel = [this] { Panel1->hide(); };
    l.mostraPainel = [this] {
        Panel1->show();
        Panel1->raise();
    };
    l.limpaIndicadores = [this] {
        Edit4->clear();
        Edit5->clear();
    };
    l.focaMunicipio = [this] { Edit1->setFocus(); };
    l.focaMes = [this] { ComboBox1->setFocus(); };
    l.limpaCompetencia = [this] { LimpaCompetencia(); };
    l.relatorioErros = [this] {
        setUpdatesEnabled(false);
        const auto retoma = qScopeGuard([this] { setUpdatesEnabled(true); });
        platform::printFindings(1);
    };
    ExecutaPreviaSim(m_ctx, m_db, marcadas, l);
}

void TFrmSimSIAFIC::SpeedButton3Click()
{
    SpeedButton3ClickSim(m_ctx, m_db);
}

void TFrmSimSIAFIC::Button22Click()
{
    LigacoesOrcamentoSim l;
    l.empacota = [this](const SimContexto &ctx) {
        // Calling an empty std::function throws, so the test lets the submission go on when no
        // packer is set.
        if (EmpacotaOrcamentoSim)
            EmpacotaOrcamentoSim(ctx);
    };
    l.abreRelatorioErros = [] { platform::printFindings(1); };
    l.abrePasta = [](const QString &pasta) { AbrePastaNoExplorer(pasta, true, true); };
    l.focaMunicipio = [this] { Edit1->setFocus(); };
    l.habilitaSair = [this](bool habilitado) { Button44->setEnabled(habilitado); };
    // The submission decides when the simulation, the checking report and the erasing of a
    // competence are available; two of these buttons belong to the monthly panel.
    l.habilitaBotoes = [this](bool simula, bool conferencia, bool apaga) {
        Button3->setEnabled(simula);
        BtnRelConferencia->setEnabled(conferencia);
        Button10->setEnabled(apaga);
    };
    l.mostraDotacao = [this](const QString &reduzido) { Edit6->setText(reduzido); };
    GeraOrcamentoSim(m_ctx, m_db, l);
}

void TFrmSimSIAFIC::Button26Click()
{
    ExcluiOrcamentoSim(m_ctx, m_db);
}

void TFrmSimSIAFIC::Button35Click()
{
    // The register answers null when it has no such writer for the window in use, and the click
    // then does nothing.
    if (const EscritorSim *balancete = EscritoresSim().procura(ServicoBalanceteReceitaSim, janelaEscritores()))
        (*balancete)(m_ctx, m_db);
}

void TFrmSimSIAFIC::Button13Click()
{
    // First option, tag 1 and its report button: the report of SIM_ERROS at once.
    platform::printFindings(1);
}

// --- Hidden shortcuts ------------------------------------------------------------

void TFrmSimSIAFIC::Label8DblClick()
{
    // The verifier runs only after the errors have been erased; if ApagaErrosSim answers false,
    // nothing else happens.
    if (!ApagaErrosSim(m_ctx, m_db))
        return;
    if (const EscritorSim *verificador = EscritoresSim().procura(ServicoVerificadorSim, janelaEscritores()))
        (*verificador)(m_ctx, m_db);
}

void TFrmSimSIAFIC::Label9DblClick()
{
    // Acts on the avisos, although the label it hangs on counts the errors. Button13Click has no
    // control connected to it in this window; this shortcut is what calls it.
    if (ApagaAvisosSim(m_ctx, m_db))
        Button13Click();
}

void TFrmSimSIAFIC::Label10Click()
{
    // Borrows two fields that otherwise hold the output folder and the number of items, so the
    // values to check are typed there before the label is clicked.
    const bool valida = ValidaInscricaoEstadual(Edit2->text(), Edit5->text(), true);
    platform::prompt().message(QString(), valida ? QStringLiteral("CGF Ok") : QStringLiteral("CGF Inválido"),
                               platform::PromptIcon::Information);
}

void TFrmSimSIAFIC::ok1Click()
{
    // When the mode is not activated the window stays as it was. Otherwise the "1" and the blue
    // "Geral:" caption show that it is on, and restauraCorGeral can later take the blue away.
    if (!AtivaModoSuporteSim(m_ctx))
        return;
    Edit5->setText(QStringLiteral("1"));
    QPalette paleta = Label13->palette();
    paleta.setColor(QPalette::WindowText, Qt::blue);
    Label13->setPalette(paleta);
}

SimJanelaGeracao &TFrmSimSIAFIC::ligacoesGeracao()
{
    // The same object serves every run, because emGeracao, which Gera2010Click tests, is kept in
    // it; a fresh one per click would lose that mark. Only the callbacks are set again.
    SimJanelaGeracao &j = m_geracao;
    j.habilitaGerar = [this](bool sim) { Gera2010->setEnabled(sim); };
    j.habilitaSair = m_ctx.habilitaSair;
    j.desabilitaBotoesApoio = [this] {
        for (QPushButton *b : {Button3, BtnRelConferencia, Button10})
            b->setEnabled(false);
    };
    j.habilitaAposBloqueio = [this] {
        Button3->setEnabled(true);
        Button24->setEnabled(true);
    };
    j.desabilitaAposRemocao = [this] {
        Button3->setEnabled(false);
        Button10->setEnabled(false);
    };
    j.titulo = [this](const QString &t) { setWindowTitle(t); };
    j.focoMes = [this] { ComboBox1->setFocus(); };
    j.focoMunicipio = [this] { Edit1->setFocus(); };
    j.limpaIndicadores = [this] {
        Edit4->clear();
        Edit5->clear();
        Edit7->clear();
    };
    // An empty palette drops the label's own colours, so it goes back to those of the window.
    j.restauraCorGeral = [this] { Label13->setPalette(QPalette()); };
    j.relatorioErros = m_ctx.mostraRelatorioErros;
    return j;
}

QList<QWidget *> TFrmSimSIAFIC::entradasDaExecucao() const
{
    // What the user could change under a run. A new control that feeds the context or the options
    // belongs in this list too. Edit3 is absent because it is read-only.
    QList<QWidget *> r{GroupBox1, CBPrimeiraGeracao, CheckBox20, ComboBox1, SpinEdit1, MaskEdit1,
                       Edit1,     Edit2,             btnLocFolder};
    for (QCheckBox *c : m_caixasPrevia)
        r << c;
    return r;
}

QList<QWidget *> TFrmSimSIAFIC::botoesDaExecucao() const
{
    // Their state is saved and given back after the run, but they are not switched off here: the
    // run itself may enable or disable them while it goes.
    return {Gera2010, BtnSair, Button44, Button23};
}

void TFrmSimSIAFIC::executaTravado(const std::function<void()> &execucao)
{
    // A run started inside another only executes. Locking again would let the inner one release
    // the controls while the outer one still needs them held.
    if (m_travado) {
        execucao();
        return;
    }
    // States are taken before anything is switched off, or everything would come back disabled.
    // The guarded pointers let the release skip a control destroyed in the meantime.
    QList<QPair<QPointer<QWidget>, bool>> estados;
    for (QWidget *w : entradasDaExecucao() + botoesDaExecucao())
        if (w)
            estados.append({QPointer<QWidget>(w), w->isEnabled()});
    for (QWidget *w : entradasDaExecucao())
        if (w)
            w->setEnabled(false);
    m_travado = true;
    // The guard releases the lock also when the run leaves by an exception or a silent abort, so
    // the window does not stay locked after a failure.
    const auto destrava = qScopeGuard([this, estados] {
        m_travado = false;
        for (const auto &[w, habilitado] : estados)
            if (w)
                w->setEnabled(habilitado);
        // While locked, the slots ignored changes to the fields. Reading them all again brings the
        // context level with what the window shows, including fields written during the run.
        m_ctx.CodigoMunicipio = Edit1->text();
        m_ctx.PastaSaida = Edit2->text();
        m_ctx.NomeMunicipio = Edit3->text();
        m_ctx.Competencia = MaskEdit1->text();
        m_ctx.Exercicio = SpinEdit1->value();
    });
    execucao();
}

void TFrmSimSIAFIC::Gera2010Click()
{
    // A run processes events, so another click can arrive before it ends; this turns it away
    // before any lock or option is touched.
    if (m_geracao.emGeracao)
        return;
    executaTravado([this] {
        SimJanelaGeracao &j = ligacoesGeracao();
        // The options are read once, after the inputs are switched off, so the whole run works
        // with the same choices.
        SimOpcoesGeracao opcoes;
        opcoes.primeiraGeracao = CBPrimeiraGeracao->isChecked();
        opcoes.apenasTestes = CheckBox20->isChecked();
        opcoes.envioOrcamento = RadioButton2->isChecked();
        // The main window's entity name is preferred; the context's serves when there is no main
        // window.
        opcoes.nomeEntidade = platform::mainWindow() ? platform::mainWindow()->NomeEntidade : m_ctx.NomeEntidadeSim;
        GeraSimSiafic(m_ctx, m_db, opcoes, j);
    });
}

void TFrmSimSIAFIC::Button24Click()
{
    LigacoesBlocoLicitacaoSim l;
    l.limpaCompetencia = [this] { LimpaCompetencia(); };
    l.relatorioErros = [this] {
        setUpdatesEnabled(false);
        const auto retoma = qScopeGuard([this] { setUpdatesEnabled(true); });
        platform::printFindings(2);
    };
    l.abrePasta = [](const QString &pasta) { AbrePastaNoExplorer(pasta, false, false); };
    // Tells the block which window's writers to use, by the same choice as in the other buttons.
    // It has to be set before the locked run below starts.
    l.janela = janelaEscritores();
    executaTravado([&] { GeraBlocoLicitacaoSim(m_ctx, m_db, l); });
}

// The method has the same name as the free function it calls. The leading :: reaches that
// function; without it the name would mean this method, which takes no arguments.
void TFrmSimSIAFIC::LimpaCompetencia()
{
    ::LimpaCompetencia(m_ctx, m_db);
}

// --- Keys ---------------------------------------------------------------------------

void TFrmSimSIAFIC::keyPressEvent(QKeyEvent *event)
{
    // Keys are not previewed: they act only when no control has the focus.
    const QWidget *foco = focusWidget();
    // With a control focused, Escape and Enter keep their ordinary treatment, so Enter in a field
    // does not jump and Escape does not close the window by this route.
    if (foco && foco != this) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Closing also destroys the window, so no member may be touched after this call.
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

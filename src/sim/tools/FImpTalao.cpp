/*
 * Builds a window of check boxes and buttons and turns its state into requests for the SIM history
 * commands, which live in other units. The "Ok" of a group reads the checked boxes and clicks
 * hidden buttons, whose handlers collect month, exercise, folder and municipality code and pass
 * them on with callbacks that write progress into labels, bars and Edit4. Apart from the three
 * prints, the commands first go through competenciaEscolhida, which refreshes the stored
 * competence and stops them while no month is chosen. The SIM context is asked for again at each
 * command, because the SIM window may have opened or closed since the last one.
 */
#include "FImpTalao.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/AvisosBanco.h"
#include "platform/Handler.h"
#include "sim/core/FSim.h"
#include "sim/core/SimContexto.h"
#include "sim/tools/AjusteAnulacoesSim.h"
#include "sim/tools/AtualizaHistoricoTribunalSim.h"
#include "sim/tools/DadosAbertosTribunal.h"
#include "sim/tools/DiferencasHistoricoSim.h"
#include "sim/tools/AjustaLicitacoesSim.h"
#include "sim/tools/GeraTaloesSim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

QPointer<TFrmImpTalao> FrmImpTalao;

namespace {

// Warning given by competenciaEscolhida; the command that asked for the month then ends without
// doing anything.
const QString SemMes = QStringLiteral("Escolha o Mês de Geração");

// The order is the calendar's, because the position in the combo box is used as the month: "Março"
// sits at index 2 and becomes month 3 wherever 1 is added. Sorting or inserting entries would
// shift the competence of the requests.
const char *const Meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// x and y are relative to pai, so boxes of different groups share the same coordinates. A box made
// with habilitada false cannot be ticked by the user, yet setChecked in code still changes it.
QCheckBox *marca(QWidget *pai, const char *nome, const char *texto, int x, int y, bool habilitada = true)
{
    auto *c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(x, y, 170, 18);
    c->setEnabled(habilitada);
    return c;
}

// Serves both QPushButton and QToolButton. The text is set after construction because QToolButton
// has no constructor that takes one. With visivel false the button is hidden explicitly, so it
// does not appear when the window is shown, while click() still triggers it.
template <typename B>
B *botao(QWidget *pai, const char *nome, const char *texto, int x, int y, int w, bool visivel = true)
{
    auto *b = new B(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setGeometry(x, y, w, 25);
    b->setVisible(visivel);
    return b;
}

// Wraps a slot so that it runs inside platform::runHandler. fn is captured by value because the
// connection outlives the constructor call that made it.
template <typename F>
auto handler(F fn)
{
    return [fn] { platform::runHandler(fn); };
}

// Default folder picker, blocking until the dialog closes. An accepted choice wins; otherwise the
// answer is the directory the dialog was displaying, so a cancel still returns a folder and the
// caller cannot tell the two cases apart.
QString seletorPadrao(QWidget *dono, const QString &titulo, const QString &ultima)
{
    QFileDialog dialogo(dono, titulo, ultima);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.exec();
    // Cancelled or not, the folder the picker ends on.
    const QStringList escolhidas = dialogo.selectedFiles();
    return dialogo.result() == QDialog::Accepted && !escolhidas.isEmpty() ? escolhidas.first()
                                                                          : dialogo.directory().absolutePath();
}

}

TFrmImpTalao::TFrmImpTalao(platform::Database &db, std::function<SimContexto *()> sim, QWidget *parent)
    : QWidget(parent), m_db(db), m_sim(std::move(sim))
{
    setObjectName(QStringLiteral("FrmImpTalao"));
    setWindowTitle(QStringLiteral("Ajusta Histórico do SIM"));
    setFixedSize(418, 537);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(10, 10, 150, 22);
    for (const char *m : Meses)
        ComboBox1->addItem(QString::fromUtf8(m));
    // Adding the first item to a combo box selects it, so the index is put back to -1 after the
    // months are in. That lets the placeholder show and makes "no month chosen" detectable as a
    // negative index.
    ComboBox1->setPlaceholderText(QStringLiteral("Competência"));
    ComboBox1->setCurrentIndex(-1);
    // Routes the focus events of the month box to eventFilter, which is how leaving the box
    // updates the competence.
    ComboBox1->installEventFilter(this);
    auto *exercicio = new QLabel(QStringLiteral("Exercício:"), this);
    exercicio->setGeometry(180, 12, 60, 18);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(245, 10, 70, 22);
    // A spin box stops at 99 by default, so the range has to be widened before an exercise such as
    // 2024 is set further down, or it would be cut to 99.
    SpinEdit1->setRange(0, 9999);

    GroupBox1 = new QGroupBox(QStringLiteral("Atualiza Histórico do SIM pela API TCE "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 40, 398, 150);
    CheckBox1 = marca(GroupBox1, "CheckBox1", "Orçamento Receita", 10, 20);
    CheckBox2 = marca(GroupBox1, "CheckBox2", "Orçamento Despesa", 10, 40);
    CheckBox3 = marca(GroupBox1, "CheckBox3", "Receita Arrecadação ", 10, 60);
    CheckBox4 = marca(GroupBox1, "CheckBox4", "Receita Anulação", 10, 80);
    CheckBox21 = marca(GroupBox1, "CheckBox21", "Cancelamento de Empenho", 10, 100);
    CheckBox5 = marca(GroupBox1, "CheckBox5", "Notas de Empenho", 200, 20, false);
    CheckBox6 = marca(GroupBox1, "CheckBox6", "Liquidação", 200, 40, false);
    CheckBox7 = marca(GroupBox1, "CheckBox7", "Liquidação Estorno", 200, 60, false);
    chk1 = marca(GroupBox1, "chk1", "Pagamento", 200, 80, false);
    CheckBox8 = marca(GroupBox1, "CheckBox8", "Pagamento Estorno", 200, 100, false);
    Label1 = new QLabel(QStringLiteral("Importar."), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 124, 230, 18);
    SpeedButton3 = botao<QToolButton>(GroupBox1, "SpeedButton3", "Atualizar API", 245, 120, 70);
    Button3 = botao<QPushButton>(GroupBox1, "Button3", "Atualizar HD", 320, 120, 70);
    Button3->setEnabled(false);

    GroupBox3 = new QGroupBox(QStringLiteral("Localizar Diferença "), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(10, 195, 398, 150);
    CheckBox9 = marca(GroupBox3, "CheckBox9", "Orçamento Receita", 10, 20, false);
    CheckBox10 = marca(GroupBox3, "CheckBox10", "Orçamento Despesa", 10, 40, false);
    CheckBox11 = marca(GroupBox3, "CheckBox11", "Receita Arrecadação ", 10, 60);
    CheckBox12 = marca(GroupBox3, "CheckBox12", "Receita Anulação", 10, 80, false);
    CheckBox13 = marca(GroupBox3, "CheckBox13", "Notas de Empenho", 200, 20);
    CheckBox14 = marca(GroupBox3, "CheckBox14", "Liquidação", 200, 40);
    CheckBox15 = marca(GroupBox3, "CheckBox15", "Liquidação Estorno", 200, 60, false);
    CheckBox16 = marca(GroupBox3, "CheckBox16", "Pagamento", 200, 80, false);
    CheckBox17 = marca(GroupBox3, "CheckBox17", "Pagamento Estorno", 200, 100, false);
    Edit4 = new QLineEdit(GroupBox3);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setGeometry(10, 120, 230, 22);
    Edit4->setEnabled(false);
    SpeedButton4 = botao<QToolButton>(GroupBox3, "SpeedButton4", "Ok", 320, 118, 70);

    GroupBox2 = new QGroupBox(QStringLiteral(" Impressão "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(10, 350, 398, 80);
    CheckBox18 = marca(GroupBox2, "CheckBox18", "Talões - ASS", 10, 20);
    CheckBox19 = marca(GroupBox2, "CheckBox19", "Talões Anulados", 10, 40);
    CheckBox20 = marca(GroupBox2, "CheckBox20", "Comparativo Receita", 200, 20);
    Button1 = botao<QPushButton>(GroupBox2, "Button1", "Ok", 320, 45, 70);

    Button7 = botao<QPushButton>(this, "Button7", "AC - AT", 10, 440, 90);
    Label3 = new QLabel(QStringLiteral("Pasta de Saída:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(10, 475, 300, 18);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(10, 495, 320, 22);
    btnLocFolder = botao<QToolButton>(this, "btnLocFolder", "...", 335, 494, 30);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setGeometry(375, 440, 14, 85);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setOrientation(Qt::Vertical);
    ProgressBar2->setGeometry(394, 440, 14, 85);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();

    // These buttons stay hidden and need no layout. The ones behind the two "Ok" buttons are run
    // with click(), which works on a hidden button but does nothing on a disabled one, so they
    // must stay enabled.
    SpeedButton2 = botao<QToolButton>(this, "SpeedButton2", "Diferença TR", 0, 0, 80, false);
    SpeedButton1 = botao<QToolButton>(this, "SpeedButton1", "Diferença-LQ", 0, 0, 80, false);
    Button8 = botao<QPushButton>(this, "Button8", "Diferença NE.", 0, 0, 80, false);
    btn2 = botao<QPushButton>(this, "btn2", "Imprime TR", 0, 0, 80, false);
    btn3 = botao<QPushButton>(this, "btn3", "Imprime AT", 0, 0, 80, false);
    btn1 = botao<QPushButton>(this, "btn1", "Compara Rec", 0, 0, 80, false);
    Button2 = botao<QPushButton>(this, "Button2", "Exclui TCE AT", 0, 0, 80, false);
    Button4 = botao<QPushButton>(this, "Button4", "Gera AT", 0, 0, 80, false);
    Button5 = botao<QPushButton>(this, "Button5", "Gera TR", 0, 0, 80, false);
    Button6 = botao<QPushButton>(this, "Button6", "Ajusta LI", 0, 0, 80, false);
    // Default finders, reached through function objects so that a test can replace the search and
    // still exercise the real buttons and check boxes.
    diferencaReceitas = [this] { SpeedButton2Click(); };
    diferencaLiquidacoes = [this] { SpeedButton1Click(); };
    diferencaEmpenhos = [this] { Button8Click(); };

    // clicked fires for the user's action but not for setChecked. The boxes that CheckBox1Click
    // changes therefore do not start handlers of their own, and no chain of updates builds up.
    connect(CheckBox1, &QCheckBox::clicked, this, handler([this] { CheckBox1Click(); }));
    connect(CheckBox9, &QCheckBox::clicked, this, handler([this] { CheckBox1Click(); }));
    connect(CheckBox3, &QCheckBox::clicked, this, handler([this] { CheckBox3Click(); }));
    connect(CheckBox11, &QCheckBox::clicked, this, handler([this] { CheckBox3Click(); }));
    // toggled, unlike clicked, also fires when code changes the state, which matters here because
    // CheckBox6 is created disabled and the user cannot click it.
    connect(CheckBox6, &QCheckBox::toggled, this, handler([this] { CheckBox6Click(); }));
    // c is captured by value, so each of the three connections keeps its own box and can tell
    // marcaImpressao which one was clicked.
    for (QCheckBox *c : {CheckBox18, CheckBox19, CheckBox20})
        connect(c, &QCheckBox::clicked, this, handler([this, c] { marcaImpressao(c); }));
    connect(SpeedButton3, &QToolButton::clicked, this, handler([this] { SpeedButton3Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, handler([this] { SpeedButton4Click(); }));
    // The finder is looked up at click time, so one replaced after construction is the one that
    // runs. An empty function is skipped, since calling it would throw std::bad_function_call.
    connect(SpeedButton2, &QToolButton::clicked, this, handler([this] {
                if (diferencaReceitas)
                    diferencaReceitas();
            }));
    connect(SpeedButton1, &QToolButton::clicked, this, handler([this] {
                if (diferencaLiquidacoes)
                    diferencaLiquidacoes();
            }));
    connect(Button8, &QPushButton::clicked, this, handler([this] {
                if (diferencaEmpenhos)
                    diferencaEmpenhos();
            }));
    connect(Button1, &QPushButton::clicked, this, handler([this] { Button1Click(); }));
    connect(btn2, &QPushButton::clicked, this, handler([this] { btn2Click(); }));
    connect(btn3, &QPushButton::clicked, this, handler([this] { btn3Click(); }));
    connect(btn1, &QPushButton::clicked, this, handler([this] { btn1Click(); }));
    connect(Button4, &QPushButton::clicked, this, handler([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, handler([this] { Button5Click(); }));
    connect(Button6, &QPushButton::clicked, this, handler([this] { Button6Click(); }));
    connect(Button7, &QPushButton::clicked, this, handler([this] { Button7Click(); }));
    connect(Button2, &QPushButton::clicked, this, handler([this] { Button2Click(); }));
    connect(btnLocFolder, &QToolButton::clicked, this, handler([this] { btnLocFolderClick(); }));

    seletorPasta = seletorPadrao;
    ConfiguraClienteTribunal(IdHTTP1);

    // FormCreate: the entity's names and exercise; nothing else is set.
    const ContextoAjusteSim ctx = CarregaContextoAjusteSim(m_db);
    // The names are read from the database once and kept for contexto(), while month and exercise
    // are read from the boxes at each call.
    m_municipioRelatorio = ctx.municipioRelatorio;
    m_entidadeRelatorio = ctx.entidadeRelatorio;
    SpinEdit1->setValue(ctx.exercicioInicial);
}

// Snapshot for the print commands. mes is the zero-based index of the combo box, unlike the
// requests below that add 1: March gives 2 here and 3 there. With no month chosen it is -1.
ContextoAjusteSim TFrmImpTalao::contexto() const
{
    ContextoAjusteSim ctx;
    ctx.municipioRelatorio = m_municipioRelatorio;
    ctx.entidadeRelatorio = m_entidadeRelatorio;
    ctx.mes = ComboBox1->currentIndex();
    ctx.exercicio = SpinEdit1->value();
    return ctx;
}

// Watches the month box losing focus without subclassing QComboBox. The event is then passed to
// the base class and not swallowed, so the box still does its own focus handling.
bool TFrmImpTalao::eventFilter(QObject *obj, QEvent *event)
{
    if (obj == ComboBox1 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { ComboBox1Exit(); });
    return QWidget::eventFilter(obj, event);
}

// Stores the competence from the zero-based month index and the exercise. Changing SpinEdit1 alone
// does not refresh it; that waits until the month box loses focus or a command calls
// competenciaEscolhida.
void TFrmImpTalao::ComboBox1Exit()
{
    m_competenciaAjuste = CompetenciaAjusteSim(ComboBox1->currentIndex(), SpinEdit1->value());
}

// Budget revenue carries collection and annulment along, both when ticked and when cleared.
// CheckBox4 is set here directly because setChecked on CheckBox3 does not run CheckBox3Click.
void TFrmImpTalao::CheckBox1Click()
{
    CheckBox3->setChecked(CheckBox1->isChecked());
    CheckBox4->setChecked(CheckBox1->isChecked());
}

void TFrmImpTalao::CheckBox3Click()
{
    CheckBox4->setChecked(CheckBox3->isChecked());
}

// The API update is unavailable while this box is ticked and returns when it is cleared.
void TFrmImpTalao::CheckBox6Click()
{
    SpeedButton3->setEnabled(!CheckBox6->isChecked());
}

// Makes the three print boxes exclusive while still allowing none, which a radio group would not.
// Clearing a box returns early and leaves the others alone; ticking one clears the other two.
void TFrmImpTalao::marcaImpressao(QCheckBox *marcada)
{
    if (!marcada->isChecked())
        return;
    for (QCheckBox *c : {CheckBox18, CheckBox19, CheckBox20})
        if (c != marcada)
            c->setChecked(false);
}

// Sends just the three kinds the request has fields for: collections, annulments and
// cancellations. The other boxes of the group do not reach the request.
void TFrmImpTalao::SpeedButton3Click()
{
    if (!competenciaEscolhida())
        return;
    PedidoAtualizacaoTribunalSim pedido;
    pedido.receitas = CheckBox3->isChecked();
    pedido.anulacoes = CheckBox4->isChecked();
    pedido.cancelamentos = CheckBox21->isChecked();
    pedido.mes = ComboBox1->currentIndex() + 1;
    pedido.exercicio = SpinEdit1->value();
    // contextoSim() does not return null, so it can be dereferenced directly; without a SIM window
    // the code comes from the default context.
    pedido.municipio = contextoSim()->CodigoMunicipio;
    AtualizaHistoricoTribunalSim(m_db, IdHTTP1, pedido, [this](const QString &texto) { Label1->setText(texto); });
}

// Runs each ticked search in a fixed order: revenue, settlements, commitments. Each one checks the
// month for itself, so with two boxes ticked and no month the warning comes up twice.
void TFrmImpTalao::SpeedButton4Click()
{
    if (CheckBox11->isChecked())
        SpeedButton2->click();
    if (CheckBox14->isChecked())
        SpeedButton1->click();
    if (CheckBox13->isChecked())
        Button8->click();
}

// Prints one report at most. marcaImpressao keeps a single box ticked by the user, and if code
// ticks several, the first in this order wins.
void TFrmImpTalao::Button1Click()
{
    if (CheckBox18->isChecked())
        btn2->click();
    else if (CheckBox19->isChecked())
        btn3->click();
    else if (CheckBox20->isChecked())
        btn1->click();
}

void TFrmImpTalao::btn2Click()
{
    ImprimeAjusteSim(m_db, contexto(), ImpressaoAjusteSim::Taloes);
}

void TFrmImpTalao::btn3Click()
{
    ImprimeAjusteSim(m_db, contexto(), ImpressaoAjusteSim::Anulados);
}

void TFrmImpTalao::btn1Click()
{
    ImprimeAjusteSim(m_db, contexto(), ImpressaoAjusteSim::Comparativo);
}

// Remembers the returned folder as the starting point for the next use. Text typed into Edit2 is
// not copied back to m_ultimaPasta, so the picker reopens on its own last folder, whereas the
// commands read Edit2.
void TFrmImpTalao::btnLocFolderClick()
{
    m_ultimaPasta = seletorPasta(this, m_tituloSeletor, m_ultimaPasta);
    // The title is set once the picker has been shown: it shows from the second use on.
    m_tituloSeletor = QStringLiteral("Selecione um diretório");
    Edit2->setText(m_ultimaPasta);
}

bool TFrmImpTalao::competenciaEscolhida()
{
    // Refreshed before the test, because a command may start without the month box having lost
    // focus or after the exercise alone was changed.
    ComboBox1Exit();
    if (ComboBox1->currentIndex() >= 0)
        return true;
    MostraAviso(SemMes);
    return false;
}

// Tolerates both an empty m_sim and one that returns null, giving the window's own default context
// in those cases. The pointer is meant for immediate use, since a SIM window's context may go away
// with it.
SimContexto *TFrmImpTalao::contextoSim()
{
    if (SimContexto *sim = m_sim ? m_sim() : nullptr)
        return sim;
    return &m_semJanelaSim;
}

namespace {

// Competence with the month counted from 1: index 2 and exercise 2024 give {3, 2024}. An unset box
// would give month 0, so callers check competenciaEscolhida first.
CompetenciaDiferencaSim competencia(const QComboBox *mes, const QSpinBox *exercicio)
{
    return {mes->currentIndex() + 1, exercicio->value()};
}

}

void TFrmImpTalao::SpeedButton2Click()
{
    if (competenciaEscolhida())
        DiferencaReceitasSim(*contextoSim(), m_db, competencia(ComboBox1, SpinEdit1), mostraDocumento());
}

void TFrmImpTalao::SpeedButton1Click()
{
    if (competenciaEscolhida())
        DiferencaLiquidacoesSim(*contextoSim(), m_db, competencia(ComboBox1, SpinEdit1), mostraDocumento());
}

void TFrmImpTalao::Button8Click()
{
    if (competenciaEscolhida())
        DiferencaEmpenhosSim(*contextoSim(), m_db, competencia(ComboBox1, SpinEdit1), mostraDocumento());
}

// Uses the CodigoMunicipioSimBruto form of the municipality code, as the annulment requests do,
// not the CodigoMunicipio that the API update takes.
void TFrmImpTalao::Button2Click()
{
    if (competenciaEscolhida())
        ExcluiAnulacoesTribunalSim(m_db, competencia(ComboBox1, SpinEdit1), contextoSim()->CodigoMunicipioSimBruto,
                                   Edit2->text(), [this](const QString &texto) { Label2->setText(texto); });
}

void TFrmImpTalao::Button7Click()
{
    if (!competenciaEscolhida())
        return;
    PedidoAjusteAnulacoesSim pedido;
    pedido.mes = ComboBox1->currentIndex() + 1;
    pedido.exercicio = SpinEdit1->value();
    pedido.codigoMunicipioBruto = contextoSim()->CodigoMunicipioSimBruto;
    pedido.pasta = Edit2->text();
    // The three callbacks are positional: caption text, then first bar, then second bar. The
    // caption is Label3, so progress text replaces "Pasta de Saída:" above the folder box.
    AjustaAnulacoesSim(m_db, pedido,
                       {[this](const QString &texto) { Label3->setText(texto); },
                        [this](int v) { ProgressBar1->setValue(v); }, [this](int v) { ProgressBar2->setValue(v); }});
}

// Takes the same request as "AC - AT" but reports through the hidden Label2 and has no progress
// bars.
void TFrmImpTalao::Button4Click()
{
    if (!competenciaEscolhida())
        return;
    PedidoAjusteAnulacoesSim pedido;
    pedido.mes = ComboBox1->currentIndex() + 1;
    pedido.exercicio = SpinEdit1->value();
    pedido.codigoMunicipioBruto = contextoSim()->CodigoMunicipioSimBruto;
    pedido.pasta = Edit2->text();
    GeraAnulacoesSim(m_db, pedido, [this](const QString &texto) { Label2->setText(texto); });
}

void TFrmImpTalao::Button5Click()
{
    if (!competenciaEscolhida())
        return;
    PedidoAjusteAnulacoesSim pedido;
    pedido.mes = ComboBox1->currentIndex() + 1;
    pedido.exercicio = SpinEdit1->value();
    pedido.codigoMunicipioBruto = contextoSim()->CodigoMunicipioSimBruto;
    pedido.pasta = Edit2->text();
    // The entity's CNPJ travels as a separate argument because it also comes from the SIM context
    // and is not set in the request.
    GeraTaloesSim(m_db, pedido, contextoSim()->CnpjEntidadeSim,
                  [this](const QString &texto) { Label2->setText(texto); });
}

// A month must be chosen here too, although only the exercise and the folder are passed on.
void TFrmImpTalao::Button6Click()
{
    if (!competenciaEscolhida())
        return;
    AjustaLicitacoesSim(m_db, {SpinEdit1->value(), Edit2->text()},
                        {[this](const QString &texto) { Label3->setText(texto); }, mostraDocumento()});
}

// Gives the finders a way to show the document in hand. Edit4 is disabled for typing, but setText
// still works. The function captures this, so it must not be called after the window is gone.
std::function<void(const QString &)> TFrmImpTalao::mostraDocumento()
{
    return [this](const QString &documento) { Edit4->setText(documento); };
}

void RegistraAjustaHistoricoSim()
{
    RegistraFabricaJanela(QStringLiteral("TFrmImpTalao"), [](platform::MainWindow &principal) -> QWidget * {
        // Reuses the existing window, so its boxes keep their state between openings. The QPointer
        // empties itself if the window is destroyed, and the next call then builds a new one. The
        // connection is held by reference and must outlive the window.
        if (!FrmImpTalao)
            FrmImpTalao = new TFrmImpTalao(principal.SQLConnection1,
                                           []() -> SimContexto * { return SIM ? &SIM->contexto() : nullptr; });
        return FrmImpTalao;
    });
}

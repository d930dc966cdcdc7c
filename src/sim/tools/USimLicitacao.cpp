/*
 * Window that gathers the competence, municipality code and folder for a procurement run and shows
 * its progress. The constructor builds the widgets, attaches the hooks and context callbacks to
 * them, connects the signals and finally runs FormCreate, which loads the entity. Changes to
 * month, year or code recompute the hidden competence field and the output folder. Gera2010Click
 * copies the fields into the context and hands over to GeraSimLicitacao, which reports back
 * through the callbacks.
 */
#include "USimLicitacao.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "platform/AvisosBanco.h"
#include "platform/Handler.h"
#include "platform/Dates.h"
#include "platform/FolderOpener.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

// Turns null by itself when the window is destroyed, which lets the factory below tell an open
// window from a closed one.
QPointer<TSimLicitacao> SimLicitacao;

namespace {

// A caption as wide as its text, or w wide when given (texts set later).
QLabel *rotulo(QWidget *pai, const QString &texto, int x, int y, int w = 0)
{
    auto *l = new QLabel(texto, pai);
    l->setGeometry(x, y, w > 0 ? w : l->sizeHint().width(), 18);
    return l;
}

QLineEdit *campo(QWidget *pai, const char *nome, int x, int y, int w, bool habilitado = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setGeometry(x, y, w, 22);
    e->setEnabled(habilitado);
    return e;
}

// The returned closure takes no arguments, so it fits signals with or without parameters; Qt drops
// the index, value or checked state they carry. fn is copied in, so the connection does not depend
// on the caller's temporary.
template <typename F>
auto handler(F fn)
{
    return [fn] { platform::runHandler(fn); };
}

}

// The database is kept by reference and must outlive the window, which deletes itself when closed.
TSimLicitacao::TSimLicitacao(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Geração dos Arquivos do SIM-Licitação 2012-03-21"));
    setFixedSize(670, 420);

    auto *faixa = new QLabel(this);
    faixa->setGeometry(0, 0, 670, 50);
    faixa->setAutoFillBackground(true);
    QPalette branco = faixa->palette();
    branco.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(branco);
    faixa->setText(QStringLiteral("<b>Geração do S.I.M.</b><br>Módulo Geração  dos Arquivos do SIM Referente às "
                                  "Licitações  "));

    rotulo(this, QStringLiteral("Escolha a Competência"), 10, 60);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(10, 80, 130, 22);
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(NomeDoMes(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))));
    // Adding the first item selects it, so the selection is removed again: the user must choose a
    // month, and index -1 yields the "00" that a run refuses. No signal is connected yet, so
    // nothing is recomputed here.
    ComboBox1->setCurrentIndex(-1);
    rotulo(this, QStringLiteral("Exercício:"), 160, 60);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setGeometry(160, 80, 80, 22);
    SpinEdit1->setRange(0, 9999);
    rotulo(this, QStringLiteral("Município:"), 250, 60);
    Edit1 = campo(this, "Edit1", 250, 80, 50);
    Edit1->setMaxLength(3);
    Edit3 = campo(this, "Edit3", 305, 80, 355, false);
    rotulo(this, QStringLiteral("Pasta de Saída:"), 10, 110);
    Edit2 = campo(this, "Edit2", 10, 130, 620);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setGeometry(632, 130, 28, 22);
    rotulo(this, QStringLiteral("Processanco Dado:"), 10, 160);
    Edit6 = campo(this, "Edit6", 10, 180, 650, false);
    rotulo(this, QStringLiteral("Ítens Verificados:"), 10, 210);
    Edit5 = campo(this, "Edit5", 10, 230, 200);
    rotulo(this, QStringLiteral("Quantidade de Erros:"), 230, 210);
    Edit4 = campo(this, "Edit4", 230, 230, 200);
    rotulo(this, QStringLiteral("Quantidade de Avisos:"), 450, 210);
    Edit7 = campo(this, "Edit7", 450, 230, 210);
    rotulo(this, QStringLiteral("Tabela Atual:"), 10, 262, 90);
    Label3 = rotulo(this, QString(), 100, 262, 560);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(10, 282, 650, 18);
    rotulo(this, QStringLiteral("Geral:"), 10, 307, 90);
    Label4 = rotulo(this, QString(), 100, 307, 560);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setGeometry(10, 327, 650, 18);
    Gera2010 = new QPushButton(QStringLiteral("Gerar o S.I.M."), this);
    Gera2010->setGeometry(10, 370, 150, 30);
    Button21 = new QPushButton(QStringLiteral("Consultar Histórico"), this);
    Button21->setGeometry(170, 370, 150, 30);
    // Decided once, at creation: a factory registered later does not enable the button of a window
    // already open.
    Button21->setEnabled(ExisteFabricaJanela(QStringLiteral("TConsultaSIM")));
    Button10 = new QPushButton(QStringLiteral("Apagar Competência"), this);
    Button10->setGeometry(330, 370, 150, 30);
    Button10->setEnabled(false);
    Button43 = new QPushButton(QStringLiteral("Sair"), this);
    Button43->setGeometry(510, 370, 150, 30);
    // Hidden holder of the competence as MMYYYY. ComboBox1Change writes it, and the folder
    // computation and the run read it, so it is state and not decoration.
    MaskEdit1 = campo(this, "MaskEdit1", 700, 10, 60);
    MaskEdit1->hide();

    // Held in a replaceable function, so the folder can be chosen without the dialog. An empty
    // result means that nothing was selected.
    seletorPasta = [](QWidget *dono, const QString &inicial) {
        QString pasta = inicial;
        return SelecionaPasta(dono, QStringLiteral("Selecionar Pasta"), pasta) ? pasta : QString();
    };
    abreConsulta = [] {
        const FabricaJanela fabrica = FabricaDeJanela(QStringLiteral("TConsultaSIM"));
        if (!fabrica || !platform::mainWindow())
            return;
        platform::mainWindow()->setUpdatesEnabled(false);
        // Updates are switched off while the new window is created and moved, and the guard
        // switches them on again on every way out, including a null result from the factory or an
        // exception.
        const auto retoma = qScopeGuard([] { platform::mainWindow()->setUpdatesEnabled(true); });
        QWidget *janela = fabrica(*platform::mainWindow());
        if (!janela)
            return;
        if (const QScreen *tela = janela->screen(); tela && tela->size() == QSize(800, 600))
            janela->move(50, 10);
        janela->show();
        janela->raise();
    };
    // These hooks and the context callbacks below capture this and write straight to the widgets,
    // so they must not be called once the window is gone. mostraRotulo and mostraStatus share
    // Label3, where the latest text wins.
    ligacoes.mostraRotulo = [this](const QString &t) { Label3->setText(t); };
    ligacoes.zeraBarras = [this](int, int) {
        ProgressBar1->setValue(0);
        ProgressBar2->setValue(0);
    };
    ligacoes.relatorioErros = [] { platform::printFindings(1); };
    ligacoes.abrePasta = [](const QString &pasta) { AbrePastaNoExplorer(pasta, true, true); };
    ligacoes.focoCodigo = [this] { Edit1->setFocus(); };

    m_ctx.PorGoverno = false;
    m_ctx.aoMudarContadores = [this](int erros, int avisos) {
        Edit4->setText(QString::number(erros));
        Edit7->setText(QString::number(avisos));
    };
    m_ctx.mostraStatus = [this](const QString &t) { Label3->setText(t); };
    m_ctx.mostraPasso = [this](const QString &t) { Label4->setText(t); };
    m_ctx.mostraProgressoItens = [this](int p) { ProgressBar1->setValue(p); };
    m_ctx.mostraProgressoGeral = [this](int p) { ProgressBar2->setValue(p); };
    m_ctx.mostraTitulo = [this](const QString &t) { setWindowTitle(t); };
    m_ctx.mostraItens = [this](const QString &t) { Edit5->setText(t); };
    m_ctx.mostraDado = [this](const QString &t) { Edit6->setText(t); };

    // Month and year are the two halves of the competence, so both signals lead to the same
    // recomputation.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, handler([this] { ComboBox1Change(); }));
    connect(SpinEdit1, &QSpinBox::valueChanged, this, handler([this] { ComboBox1Change(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, handler([this] { SpeedButton1Click(); }));
    connect(Gera2010, &QPushButton::clicked, this, handler([this] { Gera2010Click(); }));
    connect(Button21, &QPushButton::clicked, this, handler([this] { Button21Click(); }));
    connect(Button43, &QPushButton::clicked, this, &QWidget::close);
    Edit1->installEventFilter(this);

    // Comes last because FormCreate fills widgets created above.
    platform::runHandler([this] { FormCreate(); });
}

TSimLicitacao::~TSimLicitacao() = default;

void TSimLicitacao::FormCreate()
{
    // With accounting data present the window opens but cannot generate: the button is disabled
    // and the entity is not loaded.
    if (ContabilidadeNoBancoSimLicitacao(m_db)) {
        MostraAviso(AvisoEmpenhoSimLicitacao);
        Gera2010->setEnabled(false);
        return;
    }
    MaskEdit1->clear();
    m_entidade = CarregaEntidadeSimLicitacao(m_db);
    m_ctx.TipoEntidadeSim = m_entidade.tipo;
    m_ctx.CepEntidadeSim = m_entidade.cep;
    // Signals are blocked so that setting the exercise does not run ComboBox1Change. The
    // competence thus stays empty until the user changes month or year, and Gera2010Click tests
    // for that empty value.
    SpinEdit1->blockSignals(true);
    SpinEdit1->setValue(m_entidade.exercicio);
    SpinEdit1->blockSignals(false);
    if (m_entidade.cidadeCod) {
        Edit1->setText(m_entidade.codigoSim);
        Edit3->setText(m_entidade.nomeCidade.toUpper());
        Edit1->setEnabled(false);
    }
    // A code taken from the city row is closed to editing, unless it is shorter than three
    // characters: an empty one or "12" opens the field again so that it can be completed.
    if (Edit1->text().trimmed().size() < 3)
        Edit1->setEnabled(true);
}

// Called right before each run, so edits made by hand, such as another output folder, take effect.
// The entity's type and postal code are not copied here; FormCreate has set them already.
void TSimLicitacao::preencheContexto()
{
    m_ctx.CodigoMunicipio = Edit1->text();
    m_ctx.PastaSaida = Edit2->text();
    m_ctx.NomeMunicipio = Edit3->text();
    m_ctx.Competencia = MaskEdit1->text();
    m_ctx.Exercicio = SpinEdit1->value();
}

void TSimLicitacao::ComboBox1Change()
{
    // The competence must be set before the folder, which is built from it. The folder is
    // rewritten each time, replacing one typed or chosen earlier, and is empty while the code is
    // not three digits.
    MaskEdit1->setText(CompetenciaSimLicitacao(ComboBox1->currentIndex(), SpinEdit1->value()));
    Edit2->setText(PastaSimLicitacao(Edit1->text(), m_entidade.tipo, MaskEdit1->text()));
}

void TSimLicitacao::Edit1Exit()
{
    // The result is ignored on purpose of the flow: with no city row or an incomplete code nothing
    // is stored, and the folder below comes out empty for such a code.
    GravaCodigoSimLicitacao(m_db, m_entidade.cidadeCod, Edit1->text());
    Edit2->setText(PastaSimLicitacao(Edit1->text(), m_entidade.tipo, MaskEdit1->text()));
}

void TSimLicitacao::SpeedButton1Click()
{
    Edit2->setText(seletorPasta ? seletorPasta(this, Edit2->text()) : QString());
}

void TSimLicitacao::Gera2010Click()
{
    // An empty field means that month and year were never changed; "00" means that only the year
    // was. Stopping here also lets the focus go to the month box.
    if (MaskEdit1->text().isEmpty() || MaskEdit1->text().left(2) == QLatin1String("00")) {
        MostraAviso(QStringLiteral("Escolha o Mês de Geração"));
        ComboBox1->setFocus();
        return;
    }
    // One run at a time: the button stays disabled while it works.
    Gera2010->setEnabled(false);
    // Restores the button on every way out of the run: a refusal at a gate, a normal end or an
    // exception.
    const auto volta = qScopeGuard([this] { Gera2010->setEnabled(true); });
    preencheContexto();
    GeraSimLicitacao(m_ctx, m_db, ligacoes);
}

void TSimLicitacao::Button21Click()
{
    if (abreConsulta)
        abreConsulta();
}

bool TSimLicitacao::eventFilter(QObject *watched, QEvent *event)
{
    // The code is stored when its field loses focus. The event is then passed on, so the line edit
    // still handles its own focus change.
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { Edit1Exit(); });
    return QWidget::eventFilter(watched, event);
}

void TSimLicitacao::keyPressEvent(QKeyEvent *event)
{
    // Enter moves to the next field as Tab does, and the event ends here instead of going on to
    // the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RegistraSimLicitacao()
{
    RegistraFabricaJanela(QStringLiteral("TSimLicitacao"), [](platform::MainWindow &principal) -> QWidget * {
        // While a window is open the same one is returned, so there is one at a time; after it has
        // been destroyed the pointer is null and a new one is created on the main window's
        // connection.
        if (!SimLicitacao)
            SimLicitacao = new TSimLicitacao(principal.SQLConnection1);
        return SimLicitacao;
    });
}

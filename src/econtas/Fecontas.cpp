/*
 * Builds the e-Contas window and keeps its widgets in step with m_ctx, the context that the
 * handlers in EcontasGerar.h work on. Most user actions follow one path: leControles copies the
 * widgets into m_ctx.controles, a handler works on the context, and mostraControles writes the
 * result back. The run is called directly from Button3Click, so the window reacts meanwhile
 * through m_ctx.processaEventos, and cancelling or closing then only sets flags.
 * RegistraModuloEcontas fills the routine table and registers the factory that hands out the one
 * window held in econtas.
 */
#include "Fecontas.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "econtas/BalancoEcontas.h"
#include "econtas/BalancoAntigoEcontas.h"
#include "econtas/Fevento.h"
#include "econtas/PesqPlano.h"
#include "econtas/LoaEcontas.h"
#include "econtas/RegravacaoEcontas.h"
#include "econtas/EcontasFerramentas.h"
#include "econtas/EcontasGerar.h"
#include "econtas/Gera2015Econtas.h"
#include "econtas/GeraPlanoSetorPublicoEcontas.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/GeraUgEcontas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/SaldosEcontas.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "registries/TCadastroBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QScreen>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

// Becomes null by itself when the window is destroyed after closing, which tells the factory below
// to build a new one.
QPointer<Tecontas> econtas;

namespace {

// Runs a handler on leaving a control.
class AoSair : public QObject {
public:
    // The watched control is also the parent, so the filter is deleted with it and callers need
    // not keep the pointer that new returns.
    AoSair(QWidget *controle, std::function<void()> acao) : QObject(controle), m_acao(std::move(acao))
    {
        controle->installEventFilter(this);
    }

protected:
    // FocusOut also arrives when the whole window loses activation or a popup opens, so an action
    // given here must tolerate running several times with nothing changed.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            platform::runHandler(m_acao);
        // False lets the control process the event too; returning true would keep it from noticing
        // that it lost the focus.
        return false;
    }

private:
    std::function<void()> m_acao;
};

QLineEdit *campoData(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    // With this mask text() drops the blanks but keeps the separators, so an untouched field reads
    // as "//" and not as an empty string.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

}

// The order matters: mostraControles touches nearly every widget and the context hooks lead back
// to it, so widgets come first, then hooks and signals, then IniciaContextoEcontas, and the first
// display last.
Tecontas::Tecontas(platform::Database &db, const QString &codigoGoverno, QWidget *parent)
    : QWidget(parent, Qt::Window), m_db(db)
{
    setObjectName(QStringLiteral("Tecontas"));
    setWindowTitle(QStringLiteral("Econtas - TCM Pará"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto *grade = new QGridLayout(this);
    auto *titulo = new QLabel(QStringLiteral("<b>eCONTAS</b>  Módulo de Geração eContas Pará Versão 2023.08.03.1"), this);
    grade->addWidget(titulo, 0, 0, 1, 4);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(ItensQuadrimestre());
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(ItensMensais());
    ComboBox2->setPlaceholderText(QStringLiteral("Escolha a Competência"));
    // The placeholder shows only while no item is current, so the list must start at -1 for the
    // user to see that a month is still to be chosen.
    ComboBox2->setCurrentIndex(-1);
    grade->addWidget(new QLabel(QStringLiteral("Tipo declaração:"), this), 1, 0);
    grade->addWidget(ComboBox1, 1, 1);
    // Shares the grid cell with ComboBox1; showEvent makes one of the two visible, depending on
    // the year.
    grade->addWidget(ComboBox2, 1, 1);

    MaskEdit2 = campoData(this, QStringLiteral("MaskEdit2"));
    MaskEdit3 = campoData(this, QStringLiteral("MaskEdit3"));
    MaskEdit1 = campoData(this, QStringLiteral("MaskEdit1"));
    grade->addWidget(new QLabel(QStringLiteral("Início:"), this), 2, 0);
    grade->addWidget(MaskEdit2, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Fim:"), this), 2, 2);
    grade->addWidget(MaskEdit3, 2, 3);
    grade->addWidget(new QLabel(QStringLiteral("Data de Geração:"), this), 3, 0);
    grade->addWidget(MaskEdit1, 3, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Retificadora"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Consolidada"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("NBCASP"), this);
    CheckBox4 = new QCheckBox(QStringLiteral("Inserir SubElemento"), this);
    CheckBox5 = new QCheckBox(QStringLiteral("Ajustar UG Receita Extra."), this);
    CheckBox5->setChecked(true);
    CheckBox5->setEnabled(false);
    CheckBox5->hide();
    grade->addWidget(CheckBox1, 4, 0);
    grade->addWidget(CheckBox2, 4, 1);
    grade->addWidget(CheckBox3, 4, 2);
    grade->addWidget(CheckBox4, 4, 3);

    Edit5 = new QLineEdit(this);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("..."));
    Edit6 = new QLineEdit(this);
    Edit6->setEnabled(false);
    grade->addWidget(new QLabel(QStringLiteral("Unidade Gestora:"), this), 5, 0);
    grade->addWidget(Edit5, 5, 1);
    grade->addWidget(SpeedButton2, 5, 2);
    grade->addWidget(Edit6, 5, 3);

    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setRange(1, 9999);
    SpinEdit2->setEnabled(false);
    Edit4 = new QLineEdit(this);
    Edit4->setEnabled(false);
    grade->addWidget(new QLabel(QStringLiteral("Exercício Financeiro:"), this), 6, 0);
    grade->addWidget(SpinEdit2, 6, 1);
    grade->addWidget(Edit4, 6, 2, 1, 2);

    edit2 = new QLineEdit(this);
    btnLocFolder = new QToolButton(this);
    btnLocFolder->setText(QStringLiteral("..."));
    grade->addWidget(new QLabel(QStringLiteral("Pasta do Arquivo:"), this), 7, 0);
    grade->addWidget(edit2, 7, 1, 1, 2);
    grade->addWidget(btnLocFolder, 7, 3);

    Edit1 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    grade->addWidget(new QLabel(QStringLiteral("Município:"), this), 8, 0);
    grade->addWidget(Edit1, 8, 1);
    grade->addWidget(Edit3, 8, 2, 1, 2);

    Label8 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    Label9 = new QLabel(this);
    ProgressBar2 = new QProgressBar(this);
    Label13 = new QLabel(QStringLiteral("00:00:00"), this);
    Label13->hide();
    grade->addWidget(Label8, 9, 0);
    grade->addWidget(ProgressBar1, 9, 1, 1, 3);
    grade->addWidget(Label9, 10, 0);
    grade->addWidget(ProgressBar2, 10, 1, 1, 2);
    grade->addWidget(Label13, 10, 3);

    Button3 = new QPushButton(QStringLiteral("Gerar"), this);
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);
    Eventos = new QPushButton(QStringLiteral("Eventos"), this);
    Button5 = new QPushButton(QStringLiteral("Saldos-080"), this);
    Button11 = new QPushButton(QStringLiteral("Salvar TXT"), this);
    Button12 = new QPushButton(QStringLiteral("Importar"), this);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {Button3, Button2, Eventos, Button5, Button11, Button12})
        botoes->addWidget(b);
    grade->addLayout(botoes, 11, 0, 1, 4);

    const std::vector<std::pair<QObject *, const char *>> nomes = {
        {CheckBox1, "CheckBox1"}, {CheckBox2, "CheckBox2"}, {CheckBox3, "CheckBox3"}, {CheckBox4, "CheckBox4"},
        {CheckBox5, "CheckBox5"}, {Edit5, "Edit5"}, {SpeedButton2, "SpeedButton2"}, {Edit6, "Edit6"},
        {SpinEdit2, "SpinEdit2"}, {Edit4, "Edit4"}, {edit2, "edit2"}, {btnLocFolder, "btnLocFolder"},
        {Edit1, "Edit1"}, {Edit3, "Edit3"}, {Label8, "Label8"}, {ProgressBar1, "ProgressBar1"},
        {Label9, "Label9"}, {ProgressBar2, "ProgressBar2"}, {Label13, "Label13"}, {Button3, "Button3"},
        {Button2, "Button2"}, {Eventos, "Eventos"}, {Button5, "Button5"}, {Button11, "Button11"},
        {Button12, "Button12"}};
    for (const auto &[objeto, nome] : nomes)
        objeto->setObjectName(QString::fromLatin1(nome));

    // The handlers know no widgets and reach the window through these hooks. Because
    // processaEventos lets clicks and keys in during a run, the click handlers have to test
    // emExecucao themselves.
    m_ctx.mostraControles = [this] { mostraControles(); };
    m_ctx.processaEventos = [] { QApplication::processEvents(); };
    m_ctx.mostraRelatorioErros = [] { platform::printFindings(2, ModuloEcontas); };

    // The activated signal comes from a user's choice only, not from setCurrentIndex. leControles
    // runs first because the mostraControles at the end would otherwise overwrite typed but unread
    // fields with older context values.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) {
        platform::runHandler([this] {
            leControles();
            EscolheQuadrimestre(m_ctx, ComboBox1->currentText());
            mostraControles();
        });
    });
    new AoSair(ComboBox1, [this] {
        SaiQuadrimestre(m_ctx, ComboBox1->currentIndex());
        mostraControles();
    });
    connect(ComboBox2, &QComboBox::activated, this, [this](int indice) {
        platform::runHandler([this, indice] {
            leControles();
            EscolheMes(m_ctx, m_db, indice);
            mostraControles();
        });
    });
    // textEdited is not emitted by setText, so code that changes the unit itself, as
    // SpeedButton2Click does, has to call MudaCodigoUnidade on its own.
    connect(Edit5, &QLineEdit::textEdited, this, [this](const QString &texto) {
        platform::runHandler([this, texto] {
            MudaCodigoUnidade(m_ctx, m_db, texto);
            mostraControles();
        });
    });
    new AoSair(Edit5, [this] { SaiCodigoUnidade(m_ctx); });
    connect(Edit5, &QLineEdit::returnPressed, this, [this] {
        if (Edit3->text().isEmpty())
            SpeedButton2Click();
    });
    // The new state is passed on as an argument because leControles does not read CheckBox2;
    // clicked, unlike toggled, stays silent when mostraControles sets the box.
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool marcada) {
        leControles();
        MarcaConsolidada(m_ctx, marcada);
        mostraControles();
    });
    // SaiMunicipio takes no text, so the typed code must be in the context before the call.
    new AoSair(Edit1, [this] {
        leControles();
        SaiMunicipio(m_ctx, m_db);
    });
    connect(SpeedButton2, &QToolButton::clicked, this, &Tecontas::SpeedButton2Click);
    connect(btnLocFolder, &QToolButton::clicked, this, &Tecontas::btnLocFolderClick);
    connect(Button3, &QPushButton::clicked, this, &Tecontas::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &Tecontas::Button2Click);
    // These strings are the keys of the routine table, not the captions: changing one here without
    // its registration compiles, but ends in the "indisponível" finding.
    connect(Eventos, &QPushButton::clicked, this, [this] { executaRotina(QStringLiteral("Eventos")); });
    connect(Button5, &QPushButton::clicked, this, [this] { executaRotina(QStringLiteral("Saldos-080")); });
    connect(Button11, &QPushButton::clicked, this, [this] { executaRotina(QStringLiteral("Salvar TXT")); });
    connect(Button12, &QPushButton::clicked, this, [this] { executaRotina(QStringLiteral("Importar")); });

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &Tecontas::Timer1Timer);
    // Started here, but the mostraControles that ends the constructor stops it again unless
    // cronometroAtivo is set.
    Timer1.start();

    platform::runHandler([&] { IniciaContextoEcontas(m_ctx, m_db, codigoGoverno); });
    // The box and the end message name the folder the files go to on this machine.
    m_ctx.controles.pasta = PastaSaidaEcontas(m_ctx.controles.pasta);
    mostraControles();
}

// Writes the context to the widgets. Moving the focus below can fire an AoSair filter whose action
// calls this method again; m_mostrando makes that nested call return at once.
void Tecontas::mostraControles()
{
    if (m_mostrando)
        return;
    m_mostrando = true;
    const ControlesEcontas &c = m_ctx.controles;
    const QSignalBlocker b1(ComboBox1), b2(ComboBox2), b3(CheckBox2), b4(Edit5);
    // A period text that is not in the list gives -1, which is raised to 0: the first item is
    // shown while the context keeps its own text.
    ComboBox1->setCurrentIndex(std::max<qsizetype>(0, ItensQuadrimestre().indexOf(c.periodoQuadrimestre)));
    ComboBox2->setCurrentIndex(c.indiceMensal);
    MaskEdit1->setText(c.dataGeracao);
    MaskEdit2->setText(c.dataInicio);
    MaskEdit3->setText(c.dataFim);
    CheckBox1->setChecked(c.retificadora);
    CheckBox2->setChecked(c.consolidada);
    CheckBox2->setEnabled(c.consolidadaHabilitada && !c.emExecucao);
    CheckBox3->setChecked(c.nbcasp);
    CheckBox4->setChecked(c.inserirSubElemento);
    // setText moves the cursor to the end even when the text is the same. As this runs after each
    // typed character, the comparison lets the user edit in the middle of a code.
    if (Edit5->text() != c.codigoUnidade)
        Edit5->setText(c.codigoUnidade);
    Edit5->setEnabled(c.unidadeHabilitada);
    SpeedButton2->setEnabled(c.unidadeHabilitada);
    Edit6->setText(c.nomeUnidade);
    // A year of 0 lies below the spin box's range and is shown as 1. leControles does not read
    // this box, so the context keeps its 0.
    SpinEdit2->setValue(std::max(1, c.exercicio));
    Edit4->setText(c.situacao);
    edit2->setText(c.pasta);
    Edit1->setText(c.codigoMunicipio);
    // A focus request counts once. It is cleared through m_ctx because c is a const view of the
    // same object; left set, each later refresh would pull the focus back here.
    if (c.focoMunicipio) {
        m_ctx.controles.focoMunicipio = false;
        Edit1->setFocus();
    }
    if (c.focoUnidade) {
        m_ctx.controles.focoUnidade = false;
        Edit5->setFocus();
    }
    Edit3->setText(c.nomeMunicipio.toUpper());
    Label8->setText(c.etapa);
    ProgressBar1->setValue(c.progressoEtapa);
    Label9->setText(c.unidades);
    ProgressBar2->setValue(c.progressoUnidades);
    Label13->setVisible(c.tempoVisivel);
    Label13->setText(c.tempo);
    // Only the caption changes here; Button2Click decides by emExecucao, not by the text.
    Button2->setText(c.emExecucao ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"));
    Button3->setEnabled(!c.emExecucao);
    // Starts or stops on a change only: start() on a running QTimer begins its interval anew, so
    // refreshes less than a second apart would keep it from ever firing.
    if (c.cronometroAtivo != Timer1.isActive())
        c.cronometroAtivo ? Timer1.start() : Timer1.stop();
    m_mostrando = false;
}

// Reads the fields a user changes directly. The period, month, year, unit name and "Consolidada"
// are left out because their handlers own them; a new plain input must be added both here and in
// mostraControles, or a refresh loses or ignores it.
void Tecontas::leControles()
{
    ControlesEcontas &c = m_ctx.controles;
    c.dataGeracao = MaskEdit1->text();
    c.dataInicio = MaskEdit2->text();
    c.dataFim = MaskEdit3->text();
    c.retificadora = CheckBox1->isChecked();
    c.nbcasp = CheckBox3->isChecked();
    c.inserirSubElemento = CheckBox4->isChecked();
    c.codigoUnidade = Edit5->text();
    c.pasta = edit2->text();
    c.codigoMunicipio = Edit1->text();
    c.nomeMunicipio = Edit3->text().toUpper();
}

void Tecontas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; they
    // must not move the window or reset the generation date.
    if (event->spontaneous())
        return;
    // The designed spot when the whole window fits there above the main
    // window's status bar (a small screen: not), else centred on the main window.
    setGeometry(410, 320, 605, 426);
    QWidget *dono = parentWidget() ? parentWidget()->window() : nullptr;
    if (const QScreen *tela = dono ? dono->screen() : screen()) {
        QRect livre = tela->availableGeometry();
        // The bottom of a QRect is inclusive, hence the minus 1: a status bar starting at y 700
        // leaves 699 as the last free row.
        if (auto *principal = qobject_cast<QMainWindow *>(dono); principal && principal->statusBar()->isVisible())
            livre.setBottom(std::min(livre.bottom(), principal->statusBar()->mapToGlobal(QPoint(0, 0)).y() - 1));
        // The contents span x 410 to 1014, so a free area ending at x 999, for example, cannot
        // hold them and the window is centred.
        if (!livre.contains(QRect(pos(), platform::expectedFrameSize(*this))))
            platform::centerOnOwner(*this, dono);
    }
    m_ctx.controles.dataGeracao = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Year 2019 shows ComboBox1 and 2020 shows ComboBox2. The year was set in the constructor, so
    // it is known by the first show.
    const bool mensal = m_ctx.controles.exercicio >= 2020;
    ComboBox1->setVisible(!mensal);
    ComboBox2->setVisible(mensal);
    mostraControles();
}

void Tecontas::keyPressEvent(QKeyEvent *event)
{
    // Goes through closeEvent, so Escape during a run requests a cancel instead of closing at
    // once.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tecontas::closeEvent(QCloseEvent *event)
{
    // The run still uses the window: it stops before its next unit or
    // routine, and the window closes then.
    if (m_ctx.controles.emExecucao) {
        // Both flags are needed: cancelado asks the run to stop, and m_fecharAoTerminar makes
        // Button3Click close the window once GerarEcontas has returned. Destroying the window
        // earlier would take m_ctx away from under the run.
        m_ctx.cancelado = true;
        m_fecharAoTerminar = true;
        event->ignore();
        return;
    }
    // Set only when the close really goes ahead; the deletion then resets econtas to null.
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(event);
}

void Tecontas::Button3Click()
{
    // Events processed during a run can lead back here; a second run would share the same m_ctx.
    if (m_ctx.controles.emExecucao)
        return;
    // GerarEcontas sees only the context, so text typed since the last handler has to be copied
    // first.
    leControles();
    platform::runHandler([this] { GerarEcontas(m_ctx, m_db); });
    mostraControles();
    // Carries out a close that was refused during the run. It works only because emExecucao is
    // false again by now; otherwise closeEvent would refuse once more. Deletion on close waits for
    // the event loop, so the object still exists when this method returns.
    if (m_fecharAoTerminar) {
        m_fecharAoTerminar = false;
        close();
    }
}

void Tecontas::Button2Click()
{
    // Only asks the run to stop. Unlike closeEvent it leaves m_fecharAoTerminar alone, so the
    // window stays open afterwards.
    if (m_ctx.controles.emExecucao) {
        m_ctx.cancelado = true;
        return;
    }
    close();
}

// The :: prefix selects the free function, which this member of the same name would otherwise
// hide. Only Label13 is refreshed: a full mostraControles every second would overwrite text the
// user is still typing.
void Tecontas::Timer1Timer()
{
    ::Timer1Timer(m_ctx, QDateTime::currentDateTime());
    Label13->setText(m_ctx.controles.tempo);
}

void Tecontas::SpeedButton2Click()
{
    platform::runHandler([this] {
        if (!platform::mainWindow())
            return;
        // The picker is filtered by GovernoEcontas from 2023 on; for 2022 and earlier the filter
        // property is 0.
        const int governo = m_ctx.controles.exercicio >= 2023 ? m_ctx.GovernoEcontas : 0;
        const registries::Escolha e = registries::AbreSeletor(
            QStringLiteral("TUnidadeGestora"), *platform::mainWindow(),
            [governo](registries::TCadastroBase &c) { c.setProperty("GovernoFiltro", governo); });
        // A Tag of 12 is passed on as "12", while a Tag of 0 is passed on as an empty text, as if
        // the unit field had been cleared.
        MudaCodigoUnidade(m_ctx, m_db, e.Tag ? QString::number(e.Tag) : QString());
        mostraControles();
    });
}

void Tecontas::btnLocFolderClick()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione um diretório"), edit2->text());
    // A cancelled dialog returns an empty string and leaves the folder unchanged. A picked one
    // goes into both the context and the field, so that neither a later read nor a later refresh
    // brings back the old folder.
    if (!pasta.isEmpty()) {
        m_ctx.controles.pasta = pasta;
        edit2->setText(pasta);
    }
}

// Gives the routine buttons the same frame as "Gerar": refused during a run, fields read before,
// display refreshed after.
void Tecontas::executaRotina(const QString &nome)
{
    if (m_ctx.controles.emExecucao)
        return;
    leControles();
    platform::runHandler([&] { ExecutaRotinaEcontas(nome, m_ctx, m_db); });
    mostraControles();
}

// Must run before the window is used, since ExecutaRotinaEcontas finds routines only by registered
// name.
void RegistraModuloEcontas()
{
    RegistraFerramentasEcontas();
    RegistraConstrutoresEcontas();
    RegistraGera2018Econtas();
    RegistraGera2015Econtas();
    RegistraGeraUgEcontas();
    RegistraGeraPcaspEcontas();
    RegistraSaldosEcontas();
    RegistraBalancoEcontas();
    RegistraBalancoAntigoEcontas();
    RegistraLeiOrcamentariaEcontas();
    RegistraRegravacaoEcontas();
    RegistraEventosEcontas();
    RegistraPesqPlanoEcontas();
    RegistraFabricaJanela(QStringLiteral("Tecontas"), [](platform::MainWindow &principal) -> QWidget * {
        // While a window exists each request gets that same one; the connection and government
        // code are read only when a new one is built, so an open window keeps those it started
        // with.
        if (!econtas)
            econtas = new Tecontas(principal.SQLConnection1, principal.CodigoGoverno);
        return econtas;
    });
}

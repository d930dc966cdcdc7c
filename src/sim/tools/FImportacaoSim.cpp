/*
 * Provides a common import window and two variants, one for CPF files and one for PAT files, plus
 * the factories that open them. The first show fills in the competence taken from the SIM context;
 * that and the chosen folder decide which files are listed, and a non-empty list enables
 * "Importar". The import runs through importa, which each variant supplies, and reports back
 * through callbacks that write into the window. Events are processed during the run, so the
 * buttons are disabled meanwhile and the window's existence is checked afterwards.
 */
#include "FImportacaoSim.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "sim/core/SimContexto.h"
#include "sim/core/UntSimSiafic.h"
#include "sim/tools/AuditoriaTribunalSim.h"
#include "sim/tools/DadosAbertosTribunal.h"
#include "sim/tools/ImportacaoPatrimonioSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

// The windows delete themselves on close, and a QPointer then becomes null by itself, which is how
// the factories know to build a new one.
QPointer<TImpCpf> ImpCpf;
QPointer<TImpPat> ImpPat;

namespace {

// Fields are read-only by default since they display state; the folder box lifts this after
// creation.
QLineEdit *campo(QWidget *pai, const char *nome, int x, int y, int w)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setGeometry(x, y, w, 22);
    e->setReadOnly(true);
    return e;
}

QLabel *rotulo(QWidget *pai, const QString &texto, int x, int y, int w = 120)
{
    auto *l = new QLabel(texto, pai);
    l->setGeometry(x, y, w, 18);
    return l;
}

}

// sim is used only during construction: the folder and competence are copied, so the window does
// not depend on the SIM window staying open. With a null sim both stay empty.
JanelaImportacaoSim::JanelaImportacaoSim(platform::Database &db, const QString &extensao, const QString &titulo,
                                         const SimContexto *sim, const QString &codigoGoverno, QWidget *parent)
    : QWidget(parent), m_db(db), m_extensao(extensao), m_codigoGoverno(codigoGoverno)
{
    if (sim) {
        m_pastaSim = sim->PastaSaida;
        m_competenciaSim = sim->Competencia;
    }
    // Closing destroys the window, so its contents do not survive to the next opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo);
    setFixedSize(560, 400);

    rotulo(this, QStringLiteral("Mês/Ano:"), 10, 10);
    MaskEdit1 = campo(this, "MaskEdit1", 10, 30, 80);
    MaskEdit1->setInputMask(QStringLiteral("99/9999"));
    MaskEdit1->setEnabled(false);
    rotulo(this, QStringLiteral("Analisados"), 110, 10);
    Edit2 = campo(this, "Edit2", 110, 30, 80);
    rotulo(this, QStringLiteral("Erros"), 210, 10);
    Edit3 = campo(this, "Edit3", 210, 30, 80);
    rotulo(this, QStringLiteral("Processando"), 310, 10);
    Edit4 = campo(this, "Edit4", 310, 30, 240);

    DirectoryListBox1 = campo(this, "DirectoryListBox1", 10, 70, 240);
    DirectoryListBox1->setReadOnly(false);
    DirectoryListBox1->setEnabled(false);
    BotaoPasta = new QToolButton(this);
    BotaoPasta->setText(QStringLiteral("..."));
    BotaoPasta->setGeometry(254, 70, 24, 22);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(290, 70, 260, 160);
    Edit1 = campo(this, "Edit1", 10, 100, 240);
    Edit1->hide();

    Label1 = rotulo(this, QString(), 10, 240, 440);
    Label2 = rotulo(this, QString(), 470, 240, 80);
    Label7 = rotulo(this, QString(), 10, 262, 540);
    Gauge1 = new QProgressBar(this);
    Gauge1->setGeometry(10, 286, 540, 18);
    Gauge2 = new QProgressBar(this);
    Gauge2->setGeometry(10, 310, 540, 18);

    Button1 = new QPushButton(QStringLiteral("Importar"), this);
    Button1->setGeometry(300, 350, 120, 28);
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);
    Button2->setGeometry(430, 350, 120, 28);

    abreRelatorio = [] { platform::printFindings(1); };
    // A refusal from SelecionaPasta becomes an empty string, which the slot of BotaoPasta takes as
    // "keep the current folder".
    seletorPasta = [](QWidget *dono, const QString &inicial) {
        QString pasta = inicial;
        return SelecionaPasta(dono, QString(), pasta) ? pasta : QString();
    };

    const auto handler = [](auto fn) { return [fn] { platform::runHandler(fn); }; };
    connect(Button1, &QPushButton::clicked, this, handler([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, handler([this] { Button2Click(); }));
    // textChanged also fires for setText, so a folder chosen in the picker refreshes the list just
    // as typing does.
    connect(DirectoryListBox1, &QLineEdit::textChanged, this, handler([this] { DirectoryListBox1Change(); }));
    connect(BotaoPasta, &QToolButton::clicked, this, [this] {
        const QString escolhida = seletorPasta(this, DirectoryListBox1->text());
        if (!escolhida.isEmpty())
            DirectoryListBox1->setText(escolhida);
    });
}

// Show events can come more than once in a window's life, so the flag limits FormShow to the
// first; a repeat would overwrite what the boxes show by then.
void JanelaImportacaoSim::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mostrou)
        return;
    m_mostrou = true;
    platform::runHandler([this] { FormShow(); });
}

void JanelaImportacaoSim::FormShow()
{
    // Text that is not a number gives government 0, because toInt returns 0 on failure.
    m_governo = m_codigoGoverno.trimmed().toInt();
    m_pastaSaida = m_pastaSim;
    Edit4->setText(m_pastaSim);
    // Must be set before the list is filled, because the file mask is built from this box.
    MaskEdit1->setText(m_competenciaSim);
    // Enabled before setFocus, as a disabled widget cannot take the focus.
    DirectoryListBox1->setEnabled(true);
    DirectoryListBox1->setFocus();
    DirectoryListBox1Change();
}

void JanelaImportacaoSim::DirectoryListBox1Change()
{
    FileListBox1->clear();
    const QString competencia = MaskEdit1->text().remove(u'/');
    const QString mascara = QStringLiteral("??") + competencia.mid(2, 4) + competencia.left(2) + u'.' + m_extensao;
    const QString pasta = DirectoryListBox1->text();
    // QDir treats an empty path as the current directory, so without this test files from there
    // would be listed.
    if (!pasta.isEmpty())
        FileListBox1->addItems(QDir(pasta).entryList({mascara}, QDir::Files | QDir::CaseSensitive, QDir::Name));
    Button1->setEnabled(FileListBox1->count() > 0);
}

// Collects the import's input and its outlets into the window. The callbacks capture this, so the
// context must not be used after the window is gone.
ContextoImportacaoSim JanelaImportacaoSim::contextoDaJanela()
{
    ContextoImportacaoSim ctx;
    ctx.competencia = MaskEdit1->text().remove(u'/');
    ctx.pastaOrigem = DirectoryListBox1->text();
    ctx.pastaSaida = m_pastaSaida;
    ctx.governo = m_governo;
    ctx.mostraArquivo = [this](const QString &titulo, const QString &passo) {
        Label1->setText(titulo);
        Label2->setText(passo);
    };
    ctx.mostraAnalisados = [this](int n) { Edit2->setText(QString::number(n)); };
    ctx.mostraErros = [this](int n) { Edit3->setText(QString::number(n)); };
    ctx.mostraChave = [this](const QString &chave) { Edit4->setText(chave); };
    ctx.progressoArquivo = [this](int p) { Gauge1->setValue(p); };
    ctx.progressoGeral = [this](int p) { Gauge2->setValue(p); };
    // Lets the window repaint during a long import, but also lets clicks and a close through,
    // which Button1Click has to allow for.
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    return ctx;
}

void JanelaImportacaoSim::Button1Click()
{
    ContextoImportacaoSim ctx = contextoDaJanela();
    Edit1->setText(ctx.pastaOrigem);
    Label7->setText(ctx.pastaOrigem + QStringLiteral(" -> ") + ctx.pastaSaida);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    // Tells after the import whether the window still exists, since it may have been closed while
    // events were processed.
    const QPointer<JanelaImportacaoSim> eu(this);
    // Run on both the normal and the failing path. "Importar" comes back only if the list still
    // has files, as the folder may have changed during the run.
    const auto reabilita = [eu] {
        if (eu) {
            eu->Button1->setEnabled(eu->FileListBox1->count() > 0);
            eu->Button2->setEnabled(true);
        }
    };
    try {
        importa(ctx, m_db);
    } catch (...) {
        reabilita();
        // Passed on after the buttons are restored, so that the surrounding runHandler receives
        // the exception. aoConcluir is then not reached.
        throw;
    }
    reabilita();
    if (eu)
        aoConcluir();
}

// Handles keys the focused child left unhandled: Escape closes the window, and Enter moves to the
// next field like Tab, except in the file list.
void JanelaImportacaoSim::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !FileListBox1->hasFocus()) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- The two windows -------------------------------------------------------------

TImpCpf::TImpCpf(platform::Database &db, const SimContexto *sim, const QString &codigoGoverno, QWidget *parent)
    : JanelaImportacaoSim(db, QStringLiteral("CPF"), QStringLiteral("Importa Servidores SIM 2020 (CPF)"), sim,
                          codigoGoverno, parent)
{
    setObjectName(QStringLiteral("ImpCpf"));

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The range comes first: with the default maximum of 99, the value 2017 would be cut.
    SpinEdit1->setRange(1900, 2100);
    SpinEdit1->setValue(2017);
    SpinEdit1->hide();
    Edit6 = campo(this, "Edit6", 10, 130, 240);
    Edit6->hide();
    Button3 = new QPushButton(QStringLiteral("Auditar"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(170, 350, 120, 28);
    Button3->hide();
    connect(Button3, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button3Click(); }); });
}

// Audits with the values in the boxes. ctx.municipio is written back to Edit1 on success and on
// failure alike, so the box shows whatever the audit left there; the exception then continues to
// runHandler.
void TImpCpf::Button3Click()
{
    ContextoAuditoriaTribunalSim ctx;
    ctx.municipio = Edit1->text();
    ctx.exercicio = SpinEdit1->value();
    ctx.competencia = MaskEdit1->text().remove(u'/');
    ctx.nomeEntidade = nomeEntidade;
    ctx.progresso = [this](const QString &texto) { Edit6->setText(texto); };
    try {
        AuditaTribunalSim(ctx, m_db, ClienteWeb1);
    } catch (...) {
        Edit1->setText(ctx.municipio);
        throw;
    }
    Edit1->setText(ctx.municipio);
}

// abreRelatorio is read at each import, so a replacement set after construction takes effect.
ResultadoImportacaoSim TImpCpf::importa(ContextoImportacaoSim &ctx, platform::Database &db)
{
    return ImportaFolhaSim(ctx, db, abreRelatorio);
}

TImpPat::TImpPat(platform::Database &db, const SimContexto *sim, const QString &codigoGoverno, QWidget *parent)
    : JanelaImportacaoSim(db, QStringLiteral("PAT"), QStringLiteral("Importar Patrimônio"), sim, codigoGoverno, parent)
{
    setObjectName(QStringLiteral("ImpPat"));
    // Button1Click still writes the folder pair into this label, but here it is not shown.
    Label7->hide();

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(10, 350, 24, 24);
    SpeedButton1->hide();
    Button3 = new QPushButton(QStringLiteral("API"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(170, 350, 120, 28);
    Button3->hide();
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { platform::runHandler([this] { SpeedButton1Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button3Click(); }); });

    // Called before the time limit is set, so the 60 seconds below stand whatever this call
    // configures.
    ConfiguraClienteTribunal(ClienteWeb1);
    // A service that stops answering does not hold the window for ever.
    ClienteWeb1.tempoLimiteMs = 60000;
}

ResultadoImportacaoSim TImpPat::importa(ContextoImportacaoSim &ctx, platform::Database &db)
{
    return ImportaPatrimonioSim(ctx, db, abreRelatorio);
}

void TImpPat::SpeedButton1Click()
{
    // Shows each commitment as it is compared; without processing events, the box would not
    // repaint until the comparison ended.
    ComparaLiquidacoesSim(m_db, [this](const QString &empenho) {
        Edit4->setText(empenho);
        QCoreApplication::processEvents();
    });
}

void TImpPat::Button3Click()
{
    BaixaOrgaosTribunalSim(Edit2->text(), ClienteWeb1);
}

// --- Factories -------------------------------------------------------------------

void RegistraFerramentasImportacaoSim()
{
    // Evaluated when a window is created, not at registration. A SIM window opened later does not
    // change an import window that is already open.
    const auto contextoSim = []() -> const SimContexto * { return FrmSimSIAFIC ? &FrmSimSIAFIC->contexto() : nullptr; };
    RegistraFabricaJanela(QStringLiteral("TImpCpf"), [contextoSim](platform::MainWindow &principal) -> QWidget * {
        if (!ImpCpf) {
            ImpCpf = new TImpCpf(principal.SQLConnection1, contextoSim(), principal.CodigoGoverno);
            // Assigned right after construction, before the window is handed out, because
            // Button3Click copies it into the audit context.
            ImpCpf->nomeEntidade = principal.NomeEntidade;
        }
        return ImpCpf;
    });
    RegistraFabricaJanela(QStringLiteral("TImpPat"), [contextoSim](platform::MainWindow &principal) -> QWidget * {
        if (!ImpPat)
            ImpPat = new TImpPat(principal.SQLConnection1, contextoSim(), principal.CodigoGoverno);
        return ImpPat;
    });
}

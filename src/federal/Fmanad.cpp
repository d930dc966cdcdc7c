/*
 * Shows the window that gathers the parameters of a MANAD run and starts it. The boxes are read
 * into a ContextoManad, which GeraManad works through synchronously on the window's own thread,
 * reporting back through callbacks that set the stage label and the progress bar. Those callbacks
 * let pending events in during the run, so m_executando keeps a second run from starting and the
 * window from closing until the first has ended. The shell creates the window through the factory
 * registered at the end.
 */
#include "Fmanad.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace federal;

namespace {

// An empty result means no folder was chosen; btnLocFolderClick relies on that to keep its last
// choice. The copy is needed because SelecionaPasta works on the variable it is given.
QString seletorPadrao(QWidget *dono, const QString &titulo, const QString &inicial)
{
    QString pasta = inicial;
    return SelecionaPasta(dono, titulo, pasta) ? pasta : QString();
}

// The competence MMYYYY of a box shown as MM/YYYY.
QString competencia(const QLineEdit *e)
{
    // QLineEdit::text() leaves out the mask's blanks, so 01/2024 gives "012024" and an untouched
    // box gives "". A half-filled 1_/2024 gives "12024", whose five characters
    // CompetenciaManadValida refuses.
    return e->text().remove(u'/').trimmed();
}

}

TManad::TManad(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db), m_seletorPasta(seletorPadrao)
{
    setObjectName(u"Manad"_s);
    // Closing deletes the object, which is why closeEvent has to refuse while Button1Click is
    // still on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Manad"_s);
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"Geração do MANAD LayOut 1.0.0.5"_s, this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    raiz->addWidget(titulo);
    raiz->addWidget(new QLabel(u"Geração  de Arquivo no formato MANAD Validação  no SVA 3.3.0"_s, this));
    auto *grade = new QGridLayout;
    raiz->addLayout(grade);
    grade->addWidget(new QLabel(u"Código do Município IBGE:"_s, this), 0, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    grade->addWidget(Edit1, 0, 1);
    CheckBox1 = new QCheckBox(u"Gerar com base no SIM"_s, this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setChecked(true);
    grade->addWidget(CheckBox1, 1, 1);
    GroupBox1 = new QGroupBox(u" Interavalo de competências "_s, this);
    auto *intervalo = new QHBoxLayout(GroupBox1);
    MaskEdit1 = new QLineEdit(GroupBox1);
    MaskEdit1->setObjectName(u"MaskEdit1"_s);
    MaskEdit1->setInputMask(u"99/9999;_"_s);
    MaskEdit2 = new QLineEdit(GroupBox1);
    MaskEdit2->setObjectName(u"MaskEdit2"_s);
    MaskEdit2->setInputMask(u"99/9999;_"_s);
    intervalo->addWidget(MaskEdit1);
    intervalo->addWidget(MaskEdit2);
    auto *exercicio = new QGroupBox(u" Exercício "_s, this);
    auto *ex = new QHBoxLayout(exercicio);
    SpinEdit1 = new QSpinBox(exercicio);
    SpinEdit1->setObjectName(u"SpinEdit1"_s);
    // With a minimum of 1, the exercise 0 that FormCreate uses when there is no entity row is
    // shown as 1.
    SpinEdit1->setRange(1, 9999);
    ex->addWidget(SpinEdit1);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(GroupBox1, 2);
    periodo->addWidget(exercicio, 1);
    grade->addLayout(periodo, 2, 0, 1, 2);
    grade->addWidget(new QLabel(u"Pasta de Saída:"_s, this), 3, 0);
    Edit2 = new QLineEdit(platform::mapFixedPath(u"C:\\QUARVO\\CONTABILIDADE"_s), this);
    Edit2->setObjectName(u"Edit2"_s);
    btnLocFolder = new QToolButton(this);
    btnLocFolder->setObjectName(u"btnLocFolder"_s);
    btnLocFolder->setText(u"..."_s);
    auto *pasta = new QHBoxLayout;
    pasta->addWidget(Edit2, 1);
    pasta->addWidget(btnLocFolder);
    grade->addLayout(pasta, 3, 1);
    Label5 = new QLabel(this);
    Label5->setObjectName(u"Label5"_s);
    raiz->addWidget(Label5);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    raiz->addWidget(ProgressBar1);
    Button1 = new QPushButton(u"Gerar"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button2 = new QPushButton(u"Fechar"_s, this);
    Button2->setObjectName(u"Button2"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    raiz->addLayout(botoes);

    // clicked comes from the user's clicks and not from setChecked, so the initial check above
    // runs no handler; the group box starts enabled, which matches it.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { platform::runHandler([this] { CheckBox1Click(); }); });
    connect(btnLocFolder, &QToolButton::clicked, this, [this] { platform::runHandler([this] { btnLocFolderClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(MaskEdit1),
                       static_cast<QWidget *>(MaskEdit2), static_cast<QWidget *>(SpinEdit1),
                       static_cast<QWidget *>(Edit2)})
        w->installEventFilter(this);
    // Runs last because it fills boxes that must already exist.
    platform::runHandler([this] { FormCreate(); });
}

void TManad::FormCreate()
{
    platform::Query q = m_db.query(u"SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE ORDER BY ENTCOD"_s);
    q.exec();
    const int exercicio = q.next() ? int(q.integer(u"ENTEXERCICIO"_s)) : 0;
    // The mask spreads the digits around its slash: "012024" is shown as 01/2024.
    MaskEdit1->setText(u"01"_s + QString::number(exercicio));
    MaskEdit2->setText(u"12"_s + QString::number(exercicio));
    SpinEdit1->setValue(exercicio);
    // 2024 gives 202400; block L from the SIM tables compares its exercise columns with this
    // number as text.
    CodigoExercicio = exercicio * 100;
}

void TManad::CheckBox1Click()
{
    // Disabling the group only blocks typing: contexto() still reads both competences, and
    // GeraManad validates them for either source.
    GroupBox1->setEnabled(CheckBox1->isChecked());
}

void TManad::btnLocFolderClick()
{
    // The counter grows on cancelled openings too, so just the first opening has an empty title.
    const QString titulo = m_aberturasBrowser++ > 0 ? u"Selecione um diretório"_s : QString();
    const QString escolhida = m_seletorPasta(this, titulo, m_pastaBrowser);
    if (!escolhida.isEmpty())
        m_pastaBrowser = escolhida;
    Edit2->setText(m_pastaBrowser);
}

ContextoManad TManad::contexto() const
{
    ContextoManad c;
    c.CodigoMunicipio = Edit1->text();
    c.BaseSim = CheckBox1->isChecked();
    c.CompetenciaInicial = competencia(MaskEdit1);
    c.CompetenciaFinal = competencia(MaskEdit2);
    c.Exercicio = SpinEdit1->value();
    c.CodigoExercicio = CodigoExercicio;
    c.PastaSaida = Edit2->text();
    return c;
}

void TManad::Button1Click()
{
    if (m_executando)
        return;
    ContextoManad ctx = contexto();
    // The callbacks hold this window and run inside GeraManad, so the window must outlive the
    // call.
    ctx.mostraEtapa = [this](const QString &t) { Label5->setText(t); };
    ctx.mostraProgresso = [this](int p) { ProgressBar1->setValue(p); };
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    m_executando = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    // Restores the flag and the buttons on any way out, an exception from GeraManad included. It
    // is destroyed at the end of the function, so the window still counts as running while the
    // closing message is shown.
    struct Libera {
        TManad *j;
        ~Libera()
        {
            j->m_executando = false;
            j->Button1->setEnabled(true);
            j->Button2->setEnabled(true);
        }
    } libera{this};
    const auto aviso = [](const QString &texto) {
        platform::prompt().message(u"Informação"_s, texto, platform::PromptIcon::Information);
    };
    switch (GeraManad(ctx, m_db)) {
    // The message names the end competence because that is the month GeraManad looks for in
    // SIM_BD302.
    case FimManad::SemSim:
        aviso(u"Não gerado o SIM para esta competência "_s + ctx.CompetenciaFinal);
        MaskEdit2->setFocus();
        break;
    case FimManad::CodigoInvalido:
        aviso(u"Código do município Inválido "_s);
        Edit1->setFocus();
        break;
    case FimManad::Gerado:
        aviso(u"Arquivo MANAD Gerado com Sucesso! Arquivo MANAD.TXT salvo na Pasta "_s + ctx.PastaSaida);
        break;
    }
}

bool TManad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            // Returning true consumes the key: Enter moves on to the next box and the box itself
            // does not see it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TManad::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // close() still passes through closeEvent, so Escape during a run leaves the window open.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TManad::closeEvent(QCloseEvent *event)
{
    // The "Fechar" button is disabled during a run, but Escape and the title bar still arrive
    // through processEvents, and a close here would delete the object the running callbacks use.
    if (m_executando) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void RegistraModuloManad()
{
    // The name is the key under which the shell finds the window; each call of the factory makes a
    // new window on the shell's own connection.
    RegistraFabricaJanela(u"TManad"_s, [](platform::MainWindow &principal) -> QWidget * {
        return new TManad(principal.SQLConnection1);
    });
}

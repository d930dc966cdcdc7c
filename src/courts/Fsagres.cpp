/*
 * Builds the window in code and links its controls to the run context m_ctx, which the functions
 * of SagresArquivos work on. The constructor makes the controls, gives the context callbacks that
 * write progress and counts back to them, and ends with FormCreate, which reads the stored code,
 * the entity type and the exercise. Leaving the code or the competence field refreshes the stored
 * code and folder or the month key, and preparaContexto copies the controls just before a run.
 * GerarClick, Button2Click and Button3Click share m_executando: none starts while it is set, and
 * the window refuses to close.
 */
#include "Fsagres.h"

#include "courts/ExecucaoJanela.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace courts {

using namespace Qt::StringLiterals;

namespace {

// Sends a click through platform::runHandler, as the event filter and showEvent do with their
// handlers. fn is moved into the lambda, so the connection owns it.
auto tratador(std::function<void()> fn)
{
    return [fn = std::move(fn)] { platform::runHandler(fn); };
}

QLineEdit *contador(QWidget *dono)
{
    auto *e = new QLineEdit(u"0"_s, dono);
    e->setReadOnly(true);
    return e;
}

}

TSagres::TSagres(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(u"TSagres"_s);
    setWindowTitle(u"Sagres"_s);
    // An accepted close deletes the object, so a pointer to the window kept elsewhere dangles
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *principal = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"SAGRES – Módulo Orçamentário"_s, this);
    QFont fonte = titulo->font();
    fonte.setPointSize(fonte.pointSize() + 6);
    fonte.setBold(true);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    principal->addWidget(titulo);
    auto *versao = new QLabel(u"Versão 2017.03.11"_s, this);
    versao->setAlignment(Qt::AlignCenter);
    principal->addWidget(versao);

    auto *grade = new QGridLayout;
    principal->addLayout(grade);
    ComboBox1 = new QComboBox(this);
    // The index of an item is used directly as the competence number (0 is "Loa", 1 "Janeiro"), so
    // the order of this list must not change.
    ComboBox1->addItems(CompetenciasSagres());
    ComboBox1->setPlaceholderText(u"Escolha a Competência"_s);
    // -1 means nothing chosen, which GeraSagres and Button2Click test for; 0 would already be the
    // choice "Loa".
    ComboBox1->setCurrentIndex(-1);
    SpinEdit1 = new QSpinBox(this);
    // The default range of a QSpinBox ends at 99 and would clamp the exercise set below and in
    // FormCreate.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    SpinEdit1->setValue(2017);
    grade->addWidget(new QLabel(u"Competência:"_s, this), 0, 0);
    grade->addWidget(ComboBox1, 0, 1);
    grade->addWidget(new QLabel(u"Exercício:"_s, this), 0, 2);
    grade->addWidget(SpinEdit1, 0, 3);

    Edit1 = new QLineEdit(this);
    // Six is the length CodigoSagresValido demands. FormShow and Edit1Exit rely on the limit: if
    // six characters remain after SoNumeros, none was dropped, and the raw text can name the
    // folder.
    Edit1->setMaxLength(6);
    grade->addWidget(new QLabel(u"Órgão:"_s, this), 1, 0);
    grade->addWidget(Edit1, 1, 1);

    // The folder the files go to, as mapped on this machine.
    Edit2 = new QLineEdit(PastaLocalSagres(u"c:\\quarvo\\Sagres"_s), this);
    btnLocFolder = new QToolButton(this);
    btnLocFolder->setText(u"..."_s);
    grade->addWidget(new QLabel(u"Pasta de Saída:"_s, this), 2, 0);
    grade->addWidget(Edit2, 2, 1, 1, 2);
    grade->addWidget(btnLocFolder, 2, 3);

    Label3 = new QLabel(u"Arquivo Atual"_s, this);
    Label4 = new QLabel(u"0/52"_s, this);
    grade->addWidget(Label3, 3, 0, 1, 3);
    grade->addWidget(Label4, 3, 3);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar2 = new QProgressBar(this);
    for (QProgressBar *b : {ProgressBar1, ProgressBar2}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    grade->addWidget(new QLabel(u"Tabela Atual:"_s, this), 4, 0);
    grade->addWidget(ProgressBar1, 4, 1, 1, 3);
    grade->addWidget(new QLabel(u"Geral:"_s, this), 5, 0);
    grade->addWidget(ProgressBar2, 5, 1, 1, 3);

    Edit5 = new QLineEdit(this);
    Edit5->setReadOnly(true);
    Edit4 = contador(this);
    Edit7 = contador(this);
    LabelErros = new QLabel(u"Quantidade de Erros:"_s, this);
    grade->addWidget(new QLabel(u"Itens Verificados:"_s, this), 6, 0);
    grade->addWidget(Edit5, 6, 1);
    grade->addWidget(LabelErros, 7, 0);
    grade->addWidget(Edit4, 7, 1);
    grade->addWidget(new QLabel(u"Quantidade de Avisos:"_s, this), 7, 2);
    grade->addWidget(Edit7, 7, 3);

    auto *botoes = new QHBoxLayout;
    Gerar = new QPushButton(u"Gerar"_s, this);
    Button2 = new QPushButton(u"Excluir"_s, this);
    Button3 = new QPushButton(u"DF"_s, this);
    Button4 = new QPushButton(u"DFoutros"_s, this);
    botoes->addStretch();
    for (QPushButton *b : {Gerar, Button2, Button3, Button4})
        botoes->addWidget(b);
    principal->addLayout(botoes);

    // The run knows no widgets; it reports through these callbacks and tests them for being set
    // before it calls them.
    m_ctx.mostraArquivo = [this](const QString &t, const QString &p) {
        Label3->setText(t);
        Label4->setText(p);
    };
    // QProgressBar ignores a value outside its range, so a run that reads more rows than were
    // counted (120 of 100) would leave the bar where it was; clamped, it shows 100.
    m_ctx.mostraProgressoTabela = [this](int v) { ProgressBar1->setValue(qBound(0, v, 100)); };
    m_ctx.mostraProgressoGeral = [this](int v) { ProgressBar2->setValue(qBound(0, v, 100)); };
    m_ctx.mostraContadores = [this](int erros, int avisos) {
        Edit4->setText(QString::number(erros));
        Edit7->setText(QString::number(avisos));
    };
    m_ctx.processaEventos = EventosDaJanela();

    // A QLabel has no double-click signal and a lost focus arrives as an event, so eventFilter
    // watches these three controls.
    Edit1->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    LabelErros->installEventFilter(this);
    connect(Gerar, &QPushButton::clicked, this, tratador([this] { GerarClick(); }));
    connect(Button2, &QPushButton::clicked, this, tratador([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, tratador([this] { Button3Click(); }));

    // Comes last because FormCreate writes to controls that must exist by then.
    platform::runHandler([this] { FormCreate(); });
}

void TSagres::FormCreate()
{
    Edit1->setText(LeCodigoSagres(m_db));
    const QVariant tipo = m_db.scalar(u"SELECT FIRST 1 ENTTIPO FROM ENTIDADE"_s);
    // A null or invalid result counts as type 0.
    m_ctx.TipoEntidade = tipo.isNull() ? 0 : tipo.toInt();
    // The exercise of the database, so that no line is dated another year.
    const QVariant exercicio = m_db.scalar(u"SELECT FIRST 1 ENTEXERCICIO FROM ENTIDADE"_s);
    // Without an exercise in the database the spin box keeps 2017.
    if (exercicio.isValid() && !exercicio.isNull())
        SpinEdit1->setValue(exercicio.toInt());
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Leaving them out keeps FormShow from resetting the folder or moving the focus again.
void TSagres::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        platform::runHandler([this] { FormShow(); });
}

// A run processes events, so a close can arrive in the middle of it. Accepting it would delete the
// window while its handler and the context callbacks still use it.
void TSagres::closeEvent(QCloseEvent *event)
{
    if (m_executando)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

bool TSagres::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { Edit1Exit(); });
    else if (watched == ComboBox1 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { ComboBox1Exit(); });
    else if (watched == LabelErros && event->type() == QEvent::MouseButtonDblClick)
        platform::runHandler([this] { LabelErrosDblClick(); });
    // The base class answers false, so the watched control still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

void TSagres::FormShow()
{
    if (CodigoSagresValido(SoNumeros(Edit1->text())))
        Edit2->setText(PastaLocalSagres(PastaSagres(Edit1->text())));
    else
        Edit1->setFocus();
}

// The code is stored before it is checked, so an incomplete one replaces the stored one too; the
// folder follows a valid code only.
void TSagres::Edit1Exit()
{
    GravaCodigoSagres(m_db, Edit1->text(), SpinEdit1->value());
    if (CodigoSagresValido(SoNumeros(Edit1->text())))
        Edit2->setText(PastaLocalSagres(PastaSagres(Edit1->text())));
    else
        Edit1->setFocus();
}

// Sets the month key that Button2Click shows and clears by. GeraSagres works out its own, so a
// full run does not depend on this exit.
void TSagres::ComboBox1Exit()
{
    m_ctx.Competencia = ComboBox1->currentIndex();
    m_ctx.MesAno = MesAnoSagres(m_ctx.Competencia, SpinEdit1->text());
    if (!CodigoSagresValido(SoNumeros(Edit1->text())))
        Edit1->setFocus();
}

// MesAno is not copied here: it comes from ComboBox1Exit or GeraSagres.
void TSagres::preparaContexto()
{
    m_ctx.Competencia = ComboBox1->currentIndex();
    m_ctx.Exercicio = SpinEdit1->text();
    m_ctx.CodigoUnidadeTce = Edit1->text();
    m_ctx.PastaSaida = Edit2->text();
}

void TSagres::relatorioErros()
{
    setUpdatesEnabled(false);
    platform::printFindings(2, ModuloSagres);
    setUpdatesEnabled(true);
}

void TSagres::GerarClick()
{
    if (m_executando)
        return;
    ExecucaoJanela execucao(m_executando, {Gerar, Button2, Button3});
    preparaContexto();
    ProgressBar2->setValue(0);
    const FimSagres fim = GeraSagres(m_db, m_ctx, [this] { relatorioErros(); });
    // GeraSagres replaces PastaSaida by the folder derived from the code. If it returns before
    // that, this writes back the text that was copied in.
    Edit2->setText(m_ctx.PastaSaida);
    if (fim == FimSagres::CodigoInvalido)
        Edit1->setFocus();
}

void TSagres::Button2Click()
{
    if (m_executando)
        return;
    if (ComboBox1->currentIndex() < 0) {
        platform::prompt().message(QGuiApplication::applicationDisplayName(), u"Escolha a Competência"_s,
                                   platform::PromptIcon::None);
        return;
    }
    ExecucaoJanela execucao(m_executando, {Gerar, Button2, Button3});
    // Covers a choice made without the combo box losing the focus: question and deletion both use
    // MesAno, which would still be empty or name the previous competence.
    if (m_ctx.MesAno.isEmpty() || m_ctx.Competencia != ComboBox1->currentIndex())
        ComboBox1Exit();
    if (!platform::prompt().question(u"Confirmação"_s, u"Apagar a competência "_s + m_ctx.MesAno + u" ??"_s, false,
                                     platform::PromptIcon::Question))
        return;
    // PastaSaida must be current as well, since the clearing removes the .txt files of that
    // folder.
    preparaContexto();
    LimpaCompetenciaSagres(m_db, m_ctx);
    platform::prompt().message(QGuiApplication::applicationDisplayName(), u"Competencia Excluida! "_s,
                               platform::PromptIcon::None);
}

// Runs the one writer registered as "Button3", apart from the full run: nothing is cleared first,
// and a requirement it lacks is shown as a message and ends the handler before anything is
// written.
void TSagres::Button3Click()
{
    if (m_executando)
        return;
    const auto escritor = EscritoresDoSagres().find(u"Button3"_s);
    if (escritor == EscritoresDoSagres().end())
        throw VarneoError(u"Gerador Button3 indisponível"_s);
    ExecucaoJanela execucao(m_executando, {Gerar, Button2, Button3});
    preparaContexto();
    const QString falta = escritor->second.falta(m_db, m_ctx);
    if (!falta.isEmpty()) {
        platform::prompt().message(QGuiApplication::applicationDisplayName(), falta, platform::PromptIcon::None);
        return;
    }
    escritor->second(m_db, m_ctx);
}

// Opens the report under the condition GeraSagres uses after its account check: at least one
// "Erro" of this module. Warnings alone do not open it.
void TSagres::LabelErrosDblClick()
{
    if (m_db.exists(u"SELECT 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro' AND MODULO = :MODULO"_s,
                    {{u"MODULO"_s, ModuloSagres}}))
        relatorioErros();
}

}

// TSagres keeps the connection as a reference, so the main window's SQLConnection1 must outlive
// the window made here.
void RegistraModuloSagres()
{
    RegistraFabricaJanela(QStringLiteral("TSagres"), [](platform::MainWindow &principal) -> QWidget * {
        return new courts::TSagres(principal.SQLConnection1);
    });
}

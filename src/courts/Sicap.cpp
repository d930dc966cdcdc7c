/*
 * Puts the SICAP run context on screen: handlers copy what the user enters into m_ctx, and
 * callbacks stored in the same m_ctx show progress back in the window's controls. ComboBox1Exit
 * sets the bimester and its dates, the Edit5 handlers the managing unit, and preparaContexto the
 * rest just before a run. Button1Click then hands m_ctx to ExecutaEnvioSicap for a whole send,
 * while the one-line handlers write a single kind through escreve. m_executando marks a running
 * send and holds off a second one and the closing of the window.
 */
#include "Sicap.h"

#include "courts/ExecucaoJanela.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Paths.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "registries/TCadastroBase.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace courts {

// The signals and event filters are attached last, after the controls have their starting values,
// so that building the window runs no handler. m_db is kept by reference and must outlive the
// window.
TFSicap::TFSicap(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(QStringLiteral("TFSicap"));
    setWindowTitle(QStringLiteral("SICAP - SISTEMA INTEGRADO DE CONTROLE E AUDITORIA PÚBLICA"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *principal = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("S I C A P"), this);
    QFont fonte = titulo->font();
    fonte.setPointSize(fonte.pointSize() + 8);
    fonte.setBold(true);
    titulo->setFont(fonte);
    titulo->setAlignment(Qt::AlignCenter);
    principal->addWidget(titulo);
    auto *versao = new QLabel(QStringLiteral("Módulo de Geração Versão 2014.06.25.1"), this);
    versao->setAlignment(Qt::AlignCenter);
    principal->addWidget(versao);

    auto *grade = new QGridLayout;
    principal->addLayout(grade);
    Label4 = new QLabel(QStringLiteral("Periodicidade:"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(EntradasEnvioSicap());
    ComboBox1->setPlaceholderText(QStringLiteral("Selecione o envio"));
    // Index -1 shows the placeholder and stands for no choice; Button1Click refuses to run while
    // it lasts.
    ComboBox1->setCurrentIndex(-1);
    SpinEdit1 = new QSpinBox(this);
    // The spin box itself sets no limit on the year; one such as 99 is accepted here and turned
    // down when dataDoTexto reads it with a four-digit pattern.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    SpinEdit1->setValue(2014);
    grade->addWidget(Label4, 0, 0);
    grade->addWidget(ComboBox1, 0, 1);
    grade->addWidget(SpinEdit1, 0, 2);

    CheckBox1 = new QCheckBox(QStringLiteral("Remessa Individual"), this);
    CheckBox1->setChecked(true);
    grade->addWidget(CheckBox1, 1, 0, 1, 3);

    Label7 = new QLabel(QStringLiteral("Unidade Gestora"), this);
    Edit5 = new QLineEdit(this);
    Edit5->setMaxLength(9);
    Edit5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit5));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setText(QStringLiteral("..."));
    Edit6 = new QLineEdit(this);
    auto *linhaUnidade = new QHBoxLayout;
    linhaUnidade->addWidget(Edit5);
    linhaUnidade->addWidget(SpeedButton2);
    linhaUnidade->addWidget(Edit6, 1);
    grade->addWidget(Label7, 2, 0);
    grade->addLayout(linhaUnidade, 2, 1, 1, 2);

    JvDateEdit1 = new QDateEdit(this);
    JvDateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    JvDateEdit1->setCalendarPopup(true);
    grade->addWidget(new QLabel(QStringLiteral("Data de geração:"), this), 3, 0);
    grade->addWidget(JvDateEdit1, 3, 1);

    Edit1 = new QLineEdit(this);
    grade->addWidget(Edit1, 4, 0, 1, 3);

    // The folder the files go to on this machine.
    Edit2 = new QLineEdit(platform::mapFixedPath(QStringLiteral("\\quarvo")), this);
    grade->addWidget(new QLabel(QStringLiteral("Pasta de Saída:"), this), 5, 0);
    grade->addWidget(Edit2, 5, 1, 1, 2);

    Label3 = new QLabel(this);
    principal->addWidget(Label3);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    principal->addWidget(ProgressBar2);

    auto *botoes = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Gerar"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addStretch();
    botoes->addWidget(Button1);
    botoes->addWidget(BitBtn1);
    principal->addLayout(botoes);

    // The callbacks capture this and live in m_ctx, a member, so a copy of the context must not
    // outlive the window. The first one writes the position into Label4, over the caption it
    // starts with.
    m_ctx.mostraProgresso = [this](const QString &tipo, const QString &posicao) {
        Label3->setText(tipo);
        Label4->setText(posicao);
    };
    m_ctx.mostraBarra = [this](int valor) { ProgressBar2->setValue(valor); };
    m_ctx.processaEventos = EventosDaJanela();
    m_ctx.mostraItem = [this](const QString &item) { Edit1->setText(item); };

    // Neither control has a signal for the loss of focus alone, so eventFilter watches for it, and
    // for Enter in Edit5.
    ComboBox1->installEventFilter(this);
    Edit5->installEventFilter(this);
    connect(Edit5, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { Edit5Change(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { platform::runHandler([this] { SpeedButton2Click(); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button1Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TFSicap::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // skipping it keeps the date the user chose and the window's position.
    if (!event->spontaneous()) {
        FormShow();
        if (QWidget *dono = parentWidget())
            move(dono->geometry().center() - rect().center());
    }
}

// Events handled during a send may bring a close request. With WA_DeleteOnClose an accepted one
// would free m_ctx and the controls its callbacks still write to.
void TFSicap::closeEvent(QCloseEvent *event)
{
    // No writer runs on a window being freed.
    if (m_executando)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

// Focus events are passed on after their handler has run, as the controls need them too. Enter in
// an empty Edit5 is the one event swallowed: returning true keeps it from the line edit once
// Edit5KeyPress has run.
bool TFSicap::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ComboBox1 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { ComboBox1Exit(); });
    else if (watched == Edit5 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { Edit5Exit(); });
    else if (watched == Edit5 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && Edit5->text().isEmpty()) {
            platform::runHandler([this, tecla] { Edit5KeyPress(tecla); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFSicap::FormShow()
{
    JvDateEdit1->setDate(QDate::currentDate());
}

void TFSicap::ComboBox1Exit()
{
    DefinePeriodoSicap(m_ctx, ComboBox1->currentIndex(), SpinEdit1->text());
}

void TFSicap::Edit5Change()
{
    const QString texto = Edit5->text();
    // Stored before the test for an empty text, so that clearing the field also replaces the code
    // of the unit chosen earlier.
    m_ctx.CodigoUnidadeGestora = SoNumeros(texto).toLongLong();
    if (texto.isEmpty())
        return;
    const QVariant nome = m_db.scalar(QStringLiteral("SELECT UNINOME FROM UNIDADEGESTORA WHERE UNICOD = :PARAM1"),
                                      {{QStringLiteral("PARAM1"), m_ctx.CodigoUnidadeGestora}});
    if (nome.isValid())
        Edit6->setText(nome.toString());
}

void TFSicap::Edit5KeyPress(int tecla)
{
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && Edit5->text().isEmpty())
        SpeedButton2Click();
}

void TFSicap::Edit5Exit()
{
    m_ctx.CodigoUnidadeGestora = SoNumeros(Edit5->text()).toLongLong();
}

void TFSicap::SpeedButton2Click()
{
    if (!platform::mainWindow())
        return;
    const registries::Escolha escolha = registries::AbreSeletor(QStringLiteral("TUnidadeGestora"), *platform::mainWindow());
    // A changed text fires textChanged, so Edit5Change stores the code and looks the name up: a
    // Tag of 12 puts "12" in the field, and a Tag of 0 clears it.
    Edit5->setText(escolha.Tag == 0 ? QString() : QString::number(escolha.Tag));
}

void TFSicap::CheckBox1Click()
{
    // The box just switches the controls; Edit5 keeps its text, and preparaContexto passes it on
    // with the box ticked or not.
    const bool individual = CheckBox1->isChecked();
    Edit5->setEnabled(individual);
    Label7->setEnabled(individual);
    SpeedButton2->setEnabled(individual);
}

void TFSicap::preparaContexto()
{
    // The period and CodigoUnidadeGestora are not copied here, as their own handlers store them.
    // PastaSaida is taken as typed and mapped later by the writing code.
    m_ctx.Exercicio = SpinEdit1->text();
    m_ctx.CodigoDigitado = Edit5->text();
    m_ctx.PastaSaida = Edit2->text();
    m_ctx.DataGeracao = JvDateEdit1->date();
}

void TFSicap::Button1Click()
{
    if (m_executando)
        return;
    if (ComboBox1->currentIndex() < 0) {
        platform::prompt().message(QStringLiteral("Informação"), QStringLiteral("Selecione o envio"),
                                   platform::PromptIcon::Information);
        return;
    }
    // Has to be a named local: it is given m_executando and the two buttons until the method ends,
    // by return or by exception, whereas a temporary would be gone before the send starts.
    ExecucaoJanela execucao(m_executando, {Button1, BitBtn1});
    preparaContexto();
    ExecutaEnvioSicap(m_db, m_ctx, ComboBox1->currentIndex() == 0);
}

void TFSicap::BitBtn1Click()
{
    close();
}

void TFSicap::escreve(const TipoSicap &tipo)
{
    // A single kind goes straight to the output folder in a transaction of its own, without the
    // staging folder, the unit check or the entity type that ExecutaEnvioSicap adds.
    preparaContexto();
    EscreveTipoSicap(m_db, m_ctx, tipo);
}

// Less its "Click", the name of each of these handlers is an entry of OrdemEnvioOrcamento or
// OrdemEnvioBimestre: bOrgClick and "bOrg", loadespClick and "loadesp".
void TFSicap::bOrgClick() { escreve(TipoOrgaoSicap()); }
void TFSicap::BUOClick() { escreve(TipoUnidadeOrcamentariaSicap()); }
void TFSicap::bFuncClick() { escreve(TipoFuncaoSicap()); }
void TFSicap::bProgClick() { escreve(TipoProgramaSicap()); }
void TFSicap::bPAClick() { escreve(TipoProjetoAtividadeSicap()); }
void TFSicap::bFonteRecClick() { escreve(TipoRecursoVinculadoSicap()); }
void TFSicap::bRubDespClick() { escreve(TipoRubricaDespesaSicap()); }
void TFSicap::bRubRecClick() { escreve(TipoRubricaReceitaSicap()); }
void TFSicap::bCredorClick() { escreve(TipoCredorSicap()); }
void TFSicap::bLeiClick() { escreve(TipoLeiOrcamentariaSicap()); }
void TFSicap::bLoaRecClick() { escreve(TipoLoaReceitaSicap()); }
void TFSicap::loadespClick() { escreve(TipoLoaDespesaSicap()); }
void TFSicap::metafisicaClick() { escreve(TipoMetaFiscalSicap()); }
void TFSicap::InfoRemClick() { escreve(TipoInfoRemessaSicap()); }
void TFSicap::MovContClick() { escreve(TipoMovimentoContabilSicap()); }
void TFSicap::MovExtraClick() { escreve(TipoReceitaDespesaExtraSicap()); }
void TFSicap::CbancoClick() { escreve(TipoTransferenciaSicap()); }
void TFSicap::EmpenhoClick() { escreve(TipoEmpenhoSicap()); }
void TFSicap::LiquidacaoClick() { escreve(TipoLiquidacaoSicap()); }
void TFSicap::btnCompLiqClick() { escreve(TipoComprovanteLiquidacaoSicap()); }
void TFSicap::AltLeiClick() { escreve(TipoAlteracaoLeiSicap()); }
void TFSicap::DecretosClick() { escreve(TipoDecretoAlteracaoSicap()); }
void TFSicap::BalDespClick() { escreve(TipoBalanceteDespesaSicap()); }
void TFSicap::BalVeriClick() { escreve(TipoBalanceteVerificacaoSicap()); }
void TFSicap::BalRecClick() { escreve(TipoBalanceteReceitaSicap()); }
void TFSicap::PagamentoClick() { escreve(TipoPagamentoSicap()); }
void TFSicap::DepPagamentoClick() { escreve(TipoDepositoPagamentoSicap()); }
void TFSicap::btnChequesClick() { escreve(TipoPagamentoFinanceiroSicap()); }
void TFSicap::ContasClick() { escreve(TipoContaDisponibilidadeSicap()); }

}

void RegistraModuloSicap()
{
    // The factory makes a new window for each call, with no parent; the main window's connection
    // is passed by reference and has to last as long as the window.
    RegistraFabricaJanela(QStringLiteral("TFSicap"), [](platform::MainWindow &principal) -> QWidget * {
        return new courts::TFSicap(principal.SQLConnection1);
    });
}

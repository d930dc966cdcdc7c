/*
 * Builds the import window and turns its fields into one run of Importar. The constructor creates
 * the widgets and, last, the progress adapter that draws on them; a click on the import button
 * empties the bars, collects the fields into a fresh context and runs it inside the platform's
 * handler. The routines then report back through that adapter, which moves the bars and lets the
 * window repaint. The connections, the main context and the adapter are passed by reference or
 * pointer, so a context must not outlive the window.
 */
#include "histimport/uImportaDados.h"
#include "histimport/ConferenciaHistorico.h"

#include "platform/Desktop.h"
#include "platform/Handler.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace histimport {

namespace {

// The label's resting text, set when the window is built and again by termina.
const QString TextoProgresso = QStringLiteral("Progresso da Importação");

// The chooser installed by default; setEscolheArquivo can replace it. An empty result means
// nothing was chosen, and the caller then leaves the path field alone.
QString dialogoPadrao(QWidget *dono, const QString &titulo, const QString &filtro, const QString &sufixo)
{
    QFileDialog dialogo(dono, titulo, platform::initialDialogFolder(), filtro);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setDefaultSuffix(sufixo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

}

// The window's label and bars as the routines' progress: the first bar the
// routine's items, the second ("Importando Mês") the routine as a whole; a
// routine that ended leaves both full, so a run that ended well shows them so
// beside its message.
class TfrmImportaDados::Barra : public ProgressoImportacao {
public:
    // Keeps references to widgets the window owns. The window's members are destroyed before its
    // child widgets, so these references stay valid for the adapter's whole life.
    Barra(QLabel &rotulo, QProgressBar &barra, QProgressBar &rotina)
        : m_rotulo(rotulo), m_barra(barra), m_rotina(rotina)
    {
    }
    void inicia(int maximo) override
    {
        // A range of 0 to 0 would turn a QProgressBar into a busy indicator, so a routine with no
        // items gets a maximum of 1.
        m_barra.setRange(0, std::max(maximo, 1));
        m_barra.setValue(0);
        m_rotina.setRange(0, 100);
        m_rotina.setValue(0);
    }
    void avanca() override
    {
        // QProgressBar ignores values beyond its range, so the count is held at the maximum: after
        // inicia(12), a thirteenth step still shows 12.
        m_barra.setValue(std::min(m_barra.value() + 1, m_barra.maximum()));
        // The import runs on the window's own thread; without this the bar would not repaint until
        // the run returned.
        QCoreApplication::processEvents();
    }
    void termina() override
    {
        // Fills from each bar's own maximum, so it also works for a routine that reported fewer
        // steps than it announced.
        for (QProgressBar *b : {&m_barra, &m_rotina})
            b->setValue(b->maximum());
        m_rotulo.setText(TextoProgresso);
    }
    void rotulo(const QString &texto) override
    {
        m_rotulo.setText(texto);
        QCoreApplication::processEvents();
    }

private:
    QLabel &m_rotulo;
    QProgressBar &m_barra;
    QProgressBar &m_rotina;
};

// Both the connection and the main context are held by reference and must outlive the window.
TfrmImportaDados::TfrmImportaDados(platform::Database &conexao, const ContextoPrincipal &principal, QWidget *parent)
    : QDialog(parent), SQLConnectionPlus(QStringLiteral("SQLConnectionPlus")), m_conexao(conexao),
      m_principal(principal), m_escolheArquivo(dialogoPadrao)
{
    setObjectName(QStringLiteral("frmImportaDados"));
    setWindowTitle(QStringLiteral(" Importação dos Históricos de Receita e Despesa"));

    auto *titulo = new QLabel(QStringLiteral("Importação dos Históricos"), this);
    QFont grande = titulo->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    titulo->setFont(grande);
    auto *subtitulo = new QLabel(QStringLiteral("Importação dos Valores de Receita e Despesa de Exercícios Anteriores"),
                                 this);

    auto *origem = new QGroupBox(QStringLiteral("Origem dos dados"), this);
    edtExercicio = new QLineEdit(origem);
    edtExercicio->setObjectName(QStringLiteral("edtExercicio"));
    edtExercicio->setMaxLength(4);
    edtPastaIN = new QLineEdit(origem);
    edtPastaIN->setObjectName(QStringLiteral("edtPastaIN"));
    QAction *procura = edtPastaIN->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    // Wrapped in runHandler here, while the import button's connection is not, because
    // btnImportarClick does its own wrapping.
    connect(procura, &QAction::triggered, this, [this] { platform::runHandler([this] { edtPastaINButtonClick(); }); });
    MaskEdit1 = new QLineEdit(origem);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // In a Qt mask "0" permits a digit without requiring it, so the filter may stay blank; the
    // part after the semicolon sets the blank character.
    MaskEdit1->setInputMask(QStringLiteral("00.00;_"));
    ComboBox1 = new QComboBox(origem);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(EscolhasHistorico());
    // Nothing is preselected; contexto() passes this state on as an empty choice.
    ComboBox1->setCurrentIndex(-1);

    auto *campos = new QFormLayout(origem);
    campos->addRow(QStringLiteral("Exercício:"), edtExercicio);
    campos->addRow(QStringLiteral("Nome do arquivo ou pasta:"), edtPastaIN);
    campos->addRow(QStringLiteral("U.O.:"), MaskEdit1);
    campos->addRow(QStringLiteral("Histórico:"), ComboBox1);

    lblProgresso = new QLabel(TextoProgresso, this);
    lblProgresso->setObjectName(QStringLiteral("lblProgresso"));
    JvXPProgressBar1 = new QProgressBar(this);
    JvXPProgressBar1->setObjectName(QStringLiteral("JvXPProgressBar1"));
    // A new QProgressBar starts below its minimum and shows no percentage; 0 makes it start as an
    // empty bar.
    JvXPProgressBar1->setValue(0);
    auto *lblMes = new QLabel(QStringLiteral("Importando Mês"), this);
    barraMes = new QProgressBar(this);
    barraMes->setValue(0);

    btnImportar = new QPushButton(QStringLiteral("Importar"), this);
    btnConferirReceita = new QPushButton(QStringLiteral("Conferir Receita"), this);
    btnConferirDespesa = new QPushButton(QStringLiteral("Conferir Despesa"), this);
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    // Buttons in a QDialog are auto-default unless told otherwise, which would let Enter in a
    // field press one; here Enter is handled by keyPressEvent.
    for (QPushButton *b : {btnImportar, btnConferirReceita, btnConferirDespesa, btnSair})
        b->setAutoDefault(false);
    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
    connect(btnConferirReceita, &QPushButton::clicked, this, [this] {
        platform::runHandler([this] { ConferirReceita(m_conexao, m_principal.NomeEntidade); });
    });
    connect(btnConferirDespesa, &QPushButton::clicked, this, [this] {
        // The exercise is read at the click, so the expense report follows the field as it stands
        // then; the revenue report takes no exercise.
        platform::runHandler([this] { ConferirDespesa(m_conexao, m_principal.NomeEntidade, edtExercicio->text()); });
    });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btnImportar, btnConferirReceita, btnConferirDespesa, btnSair})
        botoes->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(subtitulo);
    layout->addWidget(origem);
    layout->addWidget(lblProgresso);
    layout->addWidget(JvXPProgressBar1);
    layout->addWidget(lblMes);
    layout->addWidget(barraMes);
    layout->addLayout(botoes);
    // Ties the window to its layout's preferred size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Must come after the label and both bars exist, since their pointers are dereferenced here.
    m_barra = std::make_unique<Barra>(*lblProgresso, *JvXPProgressBar1, *barraMes);
}

// Defined here because Barra is complete only in this file, and unique_ptr needs the complete type
// to delete it.
TfrmImportaDados::~TfrmImportaDados() = default;

void TfrmImportaDados::showEvent(QShowEvent *event)
{
    // Proposes the year before the target's, such as 2023 for 2024, and replaces whatever was
    // typed each time the window is shown.
    edtExercicio->setText(QString::number(m_principal.ExercicioEntidade - 1));
    QDialog::showEvent(event);
    platform::centerOnOwner(*this, nullptr);
}

void TfrmImportaDados::keyPressEvent(QKeyEvent *event)
{
    // Enter moves to the next control (and presses a focused button); Esc is not bound.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *botao = qobject_cast<QAbstractButton *>(focusWidget()))
            botao->click();
        else
            focusNextChild();
        // Returning keeps the key from QDialog, which could press a default button as well.
        return;
    }
    // QDialog would close the window on Esc; swallowing the key prevents that.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TfrmImportaDados::edtPastaINButtonClick()
{
    // The patterns come in both cases because file names may be matched case-sensitively. A remote
    // path cannot be picked here but can be typed into the field.
    const QString escolhido =
        m_escolheArquivo(this, QStringLiteral("Abrir"),
                         QStringLiteral("Banco de Dados Firebird/Interbase (*.FDB *.GDB *.fdb *.gdb)"),
                         QStringLiteral("FDB"));
    if (!escolhido.isEmpty())
        edtPastaIN->setText(escolhido);
}

ContextoImportacao TfrmImportaDados::contexto()
{
    // The values follow the declaration order of ContextoImportacao. Its last two members keep
    // their defaults, so each run groups the source's expense movements anew and starts with no
    // unplaced rows.
    return ContextoImportacao{edtExercicio->text(),
                              edtPastaIN->text(),
                              ValorDaUnidade(MaskEdit1->displayText()),
                              ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText(),
                              m_principal,
                              m_conexao,
                              SQLConnectionPlus,
                              m_barra.get()};
}

bool TfrmImportaDados::btnImportarClick()
{
    // Takes the focus off the button, so pressing Enter after the run moves through the fields
    // instead of starting another import.
    edtExercicio->setFocus();
    // A new run starts from empty bars.
    for (QProgressBar *b : {JvXPProgressBar1, barraMes})
        b->setValue(0);
    // The context lives only inside this call; the unplaced rows it receives have by then been
    // shown in the closing message and stored with the history.
    return platform::runHandler([this] {
        ContextoImportacao c = contexto();
        Importar(c);
    });
}

}

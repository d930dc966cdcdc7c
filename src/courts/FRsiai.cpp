/*
 * Shows the SIAI export window, gathers its settings into m_ctx and starts the generation with
 * them. The constructor builds the controls first, then ties the context's progress callbacks to
 * them and loads the defaults from the database. Signals and the event filter lead to the handlers
 * through platform::runHandler, and leaving certain fields updates the context or other fields.
 * Button1Click rereads the controls before it calls GeraSiai, and m_executando blocks a second run
 * and closing until that call ends.
 */
#include "FRsiai.h"

#include "courts/ExecucaoJanela.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "registries/TCadastroBase.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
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

using namespace Qt::StringLiterals;
using namespace courts;

namespace {

// SelecionaPasta takes the starting folder and returns the choice in the same variable. A
// cancelled choice becomes an empty string, which btnLocFolderClick tests for.
QString seletorPadrao(QWidget *dono, const QString &titulo, const QString &inicial)
{
    QString pasta = inicial;
    return SelecionaPasta(dono, titulo, pasta) ? pasta : QString();
}

// The returned function takes no arguments, so it can be connected to signals that carry some,
// such as textChanged; Qt drops the extra ones. It owns fn, which therefore lives as long as the
// connection.
auto tratador(std::function<void()> fn)
{
    return [fn = std::move(fn)] { platform::runHandler(fn); };
}

}

TFSIAI::TFSIAI(platform::Database &db, platform::MainWindow *principal, QWidget *parent)
    : QWidget(parent), m_db(db), m_principal(principal), m_seletorPasta(seletorPadrao)
{
    setObjectName(u"FSIAI"_s);
    // The window deletes itself once a close is accepted, so it has to be created with new, as the
    // factory at the end does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"SIAI"_s);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Must come before the callbacks and FormCreate, which use the controls it creates.
    montaControles();
    setFixedSize(678, 430);

    m_ctx.mostraEtapa = [this](const QString &t) { Label8->setText(t); };
    m_ctx.mostraContagem = [this](const QString &t) { Label9->setText(t); };
    m_ctx.mostraProgressoAnexo = [this](int p) { ProgressBar1->setValue(p); };
    m_ctx.mostraProgressoGeral = [this](int p) { ProgressBar2->setValue(p); };
    // The 20 ms clock inside this function starts here and is shared by all runs of the window.
    m_ctx.processaEventos = EventosDaJanela();

    platform::runHandler([this] { FormCreate(); });
}

void TFSIAI::montaControles()
{
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"S I A I"_s, this);
    QFont fonte = titulo->font();
    fonte.setPointSize(fonte.pointSize() + 8);
    fonte.setBold(true);
    titulo->setFont(fonte);
    raiz->addWidget(titulo);
    raiz->addWidget(new QLabel(u"Módulo de Geração Versão 2015.01.30"_s, this));

    auto *grade = new QGridLayout;
    raiz->addLayout(grade);
    // l is the current grid row: rotulo puts the caption in column 0, and the addLayout that
    // follows fills column 1 and moves on with l++.
    int l = 0;
    auto rotulo = [this, grade](const QString &texto, int linha) {
        grade->addWidget(new QLabel(texto, this), linha, 0);
    };

    rotulo(u"Unidade Gestora"_s, l);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(u"Edit5"_s);
    // Nine digits at most keep the code within an int: 999999999 is below 2147483647, so the
    // conversion in Edit5Change cannot overflow.
    Edit5->setMaxLength(9);
    Edit5->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), Edit5));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setText(u"..."_s);
    SpeedButton2->setAutoRaise(true);
    Edit1 = new QLineEdit(u"Edit1"_s, this);
    Edit1->setObjectName(u"Edit1"_s);
    // At most 4 characters typed; a longer text put in by the window stays whole.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(u".{0,4}"_s), Edit1));
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName(u"Edit6"_s);
    Edit6->setEnabled(false);
    auto *unidade = new QHBoxLayout;
    unidade->addWidget(Edit5, 1);
    unidade->addWidget(SpeedButton2);
    unidade->addWidget(Edit1, 1);
    unidade->addWidget(Edit6, 4);
    grade->addLayout(unidade, l++, 1);

    rotulo(u"Periodicidade:"_s, l);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    for (int b = 1; b <= 6; ++b)
        ComboBox1->addItem(u"%1º Bimestre"_s.arg(b));
    ComboBox1->setPlaceholderText(u"Selecione o bimestre"_s);
    // With no entry selected the placeholder shows, and currentIndex() + 1 gives bimester 0.
    ComboBox1->setCurrentIndex(-1);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(u"SpinEdit1"_s);
    SpinEdit1->setRange(0, 9999);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(ComboBox1, 2);
    periodo->addWidget(SpinEdit1, 1);
    grade->addLayout(periodo, l++, 1);

    rotulo(u"Data de geração:"_s, l);
    JvDateEdit1 = new QDateEdit(this);
    JvDateEdit1->setObjectName(u"JvDateEdit1"_s);
    JvDateEdit1->setDisplayFormat(u"dd/MM/yyyy"_s);
    JvDateEdit1->setCalendarPopup(true);
    // Never shown: it holds the generation date as text, and the context takes DataGeracao from it
    // and not from JvDateEdit1.
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(u"MaskEdit1"_s);
    MaskEdit1->setInputMask(u"99/99/9999;_"_s);
    MaskEdit1->hide();
    CheckBox1 = new QCheckBox(u"Reenvio"_s, this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    auto *data = new QHBoxLayout;
    data->addWidget(JvDateEdit1);
    data->addWidget(CheckBox1);
    data->addStretch(1);
    grade->addLayout(data, l++, 1);

    rotulo(u"Pasta de Saída:"_s, l);
    // The folder the files go to on this machine.
    Edit2 = new QLineEdit(PastaLocalSiai(u"\\quarvo\\SIAI"_s), this);
    Edit2->setObjectName(u"Edit2"_s);
    btnLocFolder = new QToolButton(this);
    btnLocFolder->setObjectName(u"btnLocFolder"_s);
    btnLocFolder->setText(u"..."_s);
    auto *pasta = new QHBoxLayout;
    pasta->addWidget(Edit2, 1);
    pasta->addWidget(btnLocFolder);
    grade->addLayout(pasta, l++, 1);

    Label8 = new QLabel(this);
    Label8->setObjectName(u"Label8"_s);
    Label9 = new QLabel(this);
    Label9->setObjectName(u"Label9"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(u"ProgressBar2"_s);
    // Both bars run from 0 to 100, so the progress callbacks must deliver percentages.
    for (QProgressBar *b : {ProgressBar1, ProgressBar2}) {
        b->setRange(0, 100);
        b->setValue(0);
    }
    auto *etapa = new QHBoxLayout;
    etapa->addWidget(Label9);
    etapa->addWidget(Label8, 1);
    raiz->addLayout(etapa);
    raiz->addWidget(ProgressBar1);
    raiz->addWidget(ProgressBar2);
    raiz->addStretch(1);

    Button1 = new QPushButton(u"Gerar"_s, this);
    Button1->setObjectName(u"Button1"_s);
    BitBtn1 = new QPushButton(u"Fechar"_s, this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(BitBtn1);
    raiz->addLayout(botoes);

    // Connected after all controls exist, so that no handler can meet a pointer that is not set
    // yet.
    connect(Edit5, &QLineEdit::textChanged, this, tratador([this] { Edit5Change(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, tratador([this] { SpeedButton2Click(); }));
    connect(btnLocFolder, &QToolButton::clicked, this, tratador([this] { btnLocFolderClick(); }));
    connect(Button1, &QPushButton::clicked, this, tratador([this] { Button1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, tratador([this] { BitBtn1Click(); }));
    // Edit1, ComboBox1 and JvDateEdit1 are watched for the loss of focus, Edit5 for the Enter key;
    // eventFilter tells them apart.
    for (QWidget *w : {static_cast<QWidget *>(Edit5), static_cast<QWidget *>(Edit1),
                       static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(JvDateEdit1)})
        w->installEventFilter(this);
}

void TFSIAI::FormCreate()
{
    const QDate hoje = QDate::currentDate();
    JvDateEdit1->setDate(hoje);
    MaskEdit1->setText(hoje.toString(u"dd/MM/yyyy"_s));
    m_ctx.DataGeracao = MaskEdit1->text();

    // ORDER BY with FIRST 1 makes the choice repeatable when there are several rows: the one with
    // the lowest ENTCOD.
    platform::Query entidade = m_db.query(
        u"SELECT FIRST 1 ENTEXERCICIO, ENTCIDADE, ENTCNPJ, ENTUF, ENTTIPO FROM ENTIDADE ORDER BY ENTCOD"_s);
    entidade.exec();
    if (entidade.next()) {
        SpinEdit1->setValue(int(entidade.integer(u"ENTEXERCICIO"_s)));
        m_ctx.MunicipioEntidade = entidade.text(u"ENTCIDADE"_s);
        m_ctx.CnpjEntidade = entidade.text(u"ENTCNPJ"_s);
        m_ctx.UfEntidade = entidade.text(u"ENTUF"_s);
        const qint64 tipo = entidade.integer(u"ENTTIPO"_s);
        // Types 1 and 2 keep their number and anything else becomes "5": type 3 gives "5", as does
        // a database without an entity row.
        m_ctx.TipoEntidadeSiai = tipo == 1 ? u"1"_s : tipo == 2 ? u"2"_s : u"5"_s;
    } else {
        m_ctx.TipoEntidadeSiai = u"5"_s;
    }
    // Read back from the spin box and not from the query, so the context has the year as the
    // control's range of 0 to 9999 let it through.
    m_ctx.Exercicio = SpinEdit1->value();

    platform::Query cidade = m_db.query(
        u"SELECT FIRST 1 CODSIM FROM CIDADE WHERE TRIM(CIDADEDESC) = :NOME ORDER BY CIDADECOD"_s);
    // Both sides are trimmed, as padding in either name would otherwise prevent the match.
    cidade.bind(u"NOME"_s, m_ctx.MunicipioEntidade.trimmed()).exec();
    if (cidade.next()) {
        // Setting the text here does not touch the output folder, because Edit1Exit hangs on the
        // loss of focus and not on a change of text.
        Edit1->setText(cidade.text(u"CODSIM"_s));
        Edit1->setEnabled(false);
    }
    // A code found in the table is locked unless it is too short: "123" stays locked, "12" can be
    // edited.
    if (Edit1->text().trimmed().size() < 3)
        Edit1->setEnabled(true);
}

void TFSIAI::ComboBox1Exit()
{
    m_ctx.Exercicio = SpinEdit1->value();
    // The list counts from 0 and bimesters from 1, so the third entry, index 2, gives 3.
    m_ctx.Bimestre = ComboBox1->currentIndex() + 1;
    m_ctx.CompetenciaBimestre = CompetenciaSiai(SpinEdit1->value(), m_ctx.Bimestre);
}

void TFSIAI::JvDateEdit1Exit()
{
    // This copy is what carries a date chosen in JvDateEdit1 into the run, since preencheContexto
    // reads MaskEdit1.
    MaskEdit1->setText(JvDateEdit1->date().toString(u"dd/MM/yyyy"_s));
}

void TFSIAI::btnLocFolderClick()
{
    // The picker opens at the folder chosen last in this window, which is kept apart from the text
    // of Edit2.
    const QString escolhida = m_seletorPasta(this, u"Selecione um diretório"_s, m_ultimaPasta);
    // A cancelled picker leaves the folder as it was.
    if (escolhida.isEmpty())
        return;
    m_ultimaPasta = escolhida;
    Edit2->setText(escolhida);
}

// Runs at each change of the text, typed or set by SpeedButton2Click, so a code of three digits is
// looked up three times while it is typed.
void TFSIAI::Edit5Change()
{
    const QString texto = Edit5->text();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const int chave = texto.toInt(&numero);
    if (numero) {
        platform::Query q =
            m_db.query(u"SELECT UNICOD, UNINOME, UNICODTCM FROM UNIDADEGESTORA WHERE UNICOD = :UNICOD"_s);
        q.bind(u"UNICOD"_s, chave).exec();
        if (q.next()) {
            Edit6->setText(q.text(u"UNINOME"_s));
            Edit1->setText(q.text(u"UNICODTCM"_s));
            m_ctx.UnidadeGestoraSiai = int(q.integer(u"UNICOD"_s));
            // Edit1 was filled from code and loses no focus, so the folder is derived here in the
            // same way as in Edit1Exit.
            Edit2->setText(PastaLocalSiai(PastaPadraoSiai(Edit1->text())));
            return;
        }
    }
    Edit6->clear();
}

void TFSIAI::SpeedButton2Click()
{
    // The picker needs a reference to the main window, and the constructor accepts a null pointer
    // for it.
    if (!m_principal)
        return;
    const registries::Escolha escolha = registries::AbreSeletor(u"TUnidadeGestora"_s, *m_principal);
    // Tag 0 counts as no choice. Otherwise setting the text fires textChanged, and Edit5Change
    // fills in the name, code and folder; picking the code already present changes no text and so
    // triggers nothing.
    if (escolha.Tag != 0)
        Edit5->setText(QString::number(escolha.Tag));
    else
        Edit5->clear();
}

void TFSIAI::Edit1Exit()
{
    // The folder follows the code: leaving Edit1 replaces the text of Edit2, even one picked with
    // btnLocFolder.
    Edit2->setText(PastaLocalSiai(PastaPadraoSiai(Edit1->text())));
}

// Takes the controls as they stand when the run starts, whichever fields were left before. The
// entity's data and the unit's number are not reread here; they come from FormCreate and
// Edit5Change.
void TFSIAI::preencheContexto()
{
    m_ctx.Exercicio = SpinEdit1->value();
    m_ctx.Bimestre = ComboBox1->currentIndex() + 1;
    m_ctx.DataGeracao = MaskEdit1->text();
    m_ctx.Reenvio = CheckBox1->isChecked();
    m_ctx.CodigoTcm = Edit1->text();
    m_ctx.NomeUnidadeGestora = Edit6->text();
    m_ctx.PastaSaida = Edit2->text();
}

void TFSIAI::Button1Click()
{
    // Covers a call that arrives while the writers let events run; it has to come before
    // preencheContexto, which would change the context under the running export.
    if (m_executando)
        return;
    preencheContexto();
    // Nothing starts a second run or closes the window while the writers let
    // window messages run.
    m_executando = true;
    Button1->setEnabled(false);
    BitBtn1->setEnabled(false);
    // The destructor releases the flag and the buttons on a normal return and also when GeraSiai
    // throws; without it a failed run would leave a window that refuses to close.
    struct Libera {
        TFSIAI *j;
        ~Libera()
        {
            j->m_executando = false;
            j->Button1->setEnabled(true);
            j->BitBtn1->setEnabled(true);
        }
    } libera{this};
    // A list set in m_escritores takes the place of the standard writers. The last argument is a
    // callback that prints the findings, with the window's repainting off meanwhile.
    const FimSiai fim = GeraSiai(m_ctx, m_db, m_escritores ? *m_escritores : EscritoresSiai(), [this] {
        setUpdatesEnabled(false);
        // Turns repainting on again even if printing throws, as the window would otherwise stay
        // frozen on the screen.
        struct Redesenha {
            QWidget *w;
            ~Redesenha() { w->setUpdatesEnabled(true); }
        } redesenha{this};
        platform::printFindings(1, ModuloSiai);
    });
    // An invalid code sends the user back to the field that holds it.
    if (fim == FimSiai::CodigoInvalido)
        Edit1->setFocus();
}

void TFSIAI::BitBtn1Click()
{
    // close() goes through closeEvent, so the check for a running export applies to this button as
    // well.
    close();
}

bool TFSIAI::eventFilter(QObject *watched, QEvent *event)
{
    // The exit handlers run before the control itself sees the event, which is then passed on so
    // that the control can finish its own focus handling.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit1)
            platform::runHandler([this] { Edit1Exit(); });
        else if (watched == ComboBox1)
            platform::runHandler([this] { ComboBox1Exit(); });
        else if (watched == JvDateEdit1)
            platform::runHandler([this] { JvDateEdit1Exit(); });
    } else if (event->type() == QEvent::KeyPress && watched == Edit5) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        // Enter opens the picker only while Edit5 is empty, and the key is consumed by returning
        // true. With text present it goes on to the control.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && Edit5->text().isEmpty()) {
            platform::runHandler([this] { SpeedButton2Click(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFSIAI::closeEvent(QCloseEvent *event)
{
    // A run in progress keeps the window (its writers use it).
    if (m_executando) {
        // Accepting the event would delete the window through WA_DeleteOnClose while Button1Click
        // is still running on it.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void RegistraModuloSiai()
{
    // The window gets no parent and frees itself on closing. It keeps a reference to the main
    // window's connection, so that connection must outlive it.
    RegistraFabricaJanela(u"TFSIAI"_s, [](platform::MainWindow &principal) -> QWidget * {
        return new TFSIAI(principal.SQLConnection1, &principal);
    });
}

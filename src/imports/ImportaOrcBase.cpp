/*
 * Builds and drives the window that copies a budget from a source database file into the database
 * the program already has open. Control starts in Button1Click, which opens SQLConnection2 on the
 * chosen file; until that succeeds the import button is disabled and Button2Click refuses to run.
 * The unit pickers leave their result in the hidden Edit1, and opcoes() gathers the check boxes.
 * Button2Click packs both into a ContextoCopia and calls ImportarOrcamento. The copy runs on the
 * window's own thread and reports through Barra, which lets events in, so m_executando guards
 * against a second run or a close. The last function registers the import windows by name.
 */
#include "imports/ImportaOrcBase.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "imports/EtapasOrcamento.h"
#include "imports/FImpEstAdmAnterior.h"
#include "imports/FerramentasCopia.h"
#include "imports/FImpCredor.h"
#include "imports/FimportaOrcamento.h"
#include "imports/FImpRestosaPagar.h"
#include "platform/AnsiText.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace imports {

namespace {

// Default for m_escolheArquivo, one function for both directions: salvar true asks where to write
// the error list, false asks for the source database. An empty result means nothing was chosen,
// and both callers test for it before using the path.
QString dialogoPadrao(QWidget *dono, bool salvar)
{
    if (salvar)
        return platform::askSaveFileName(dono, QStringLiteral("Salvar"), QStringLiteral("Texto (*.txt)"),
                                         QStringLiteral("ErroNaImportacao.txt"));
    QFileDialog dialogo(dono, QStringLiteral("Abrir"), platform::initialDialogFolder(),
                        QStringLiteral("Banco de dados (*.FDB *.fdb)"));
    // Restricts the choice to a single file that exists, so a mistyped name cannot be accepted in
    // the dialog.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

// Keeps only the digits of a masked field. The mask's separator stays in QLineEdit::text(), so a
// blank MaskEdit2 reads "-" and becomes empty here, while "12-34" becomes "1234". Testing the raw
// text for emptiness would therefore not tell whether a code was typed.
QString digitos(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

QCheckBox *caixa(const QString &texto, QWidget *dono, const char *nome)
{
    auto *c = new QCheckBox(texto, dono);
    c->setObjectName(QLatin1String(nome));
    return c;
}

} // namespace

// The window's labels, bars, grid and error panel as the run's progress; the
// window repaints and answers at most every 20 ms.
class TFIportaOrcBase::Barra : public ProgressoCopia {
public:
    // The clock starts with the object because eventos() compares against it from the first call.
    // The object keeps a plain reference to the window, so it must not outlive it; the handlers
    // create it as a local for the length of one operation.
    explicit Barra(TFIportaOrcBase &janela) : m_janela(janela) { m_relogio.start(); }
    void rotulo(const QString &texto) override
    {
        m_janela.Label1->setText(texto);
        eventos();
    }
    // Shows the rows of the table being copied, read from the source connection, since
    // preencheGrade queries SQLConnection2. A table name cannot be a bound parameter, so it is
    // pasted into the SQL and must be a plain identifier chosen by the code, never text typed by
    // the user.
    void tabela(const QString &tabela) override
    {
        m_janela.preencheGrade(*m_janela.m_grade, QStringLiteral("SELECT * FROM %1").arg(tabela));
    }
    // Takes a percentage from 0 to 100, the range the constructor gives both bars; QProgressBar
    // ignores a value outside it, and the bar would then keep its previous position.
    void linha(int porcento) override
    {
        m_janela.ProgressBar1->setValue(porcento);
        eventos();
    }
    void etapa(const QString &texto, int porcento) override
    {
        m_janela.Label3->setText(texto);
        m_janela.ProgressBar2->setValue(porcento);
        eventos();
    }
    void erro(const QString &linha) override { m_janela.JvEditor1->appendPlainText(linha); }
    void mostraErros(bool visivel) override { m_janela.JvCaptionPanel1->setVisible(visivel); }

private:
    // Lets the window process pending events, but only when 20 ms have passed since the last time:
    // calls at 5, 12 and 21 ms pump once, at 21. Handlers can run inside this call while the
    // import is still on the stack, which is why Button2Click and closeEvent check m_executando.
    // The clock restarts after the events, so the time they take is not counted against the next
    // interval.
    void eventos()
    {
        if (m_relogio.elapsed() >= 20) {
            QCoreApplication::processEvents();
            m_relogio.restart();
        }
    }
    TFIportaOrcBase &m_janela;
    QElapsedTimer m_relogio;
};

// Creates the widgets, lays them out and connects their handlers; it opens no database. The
// destination connection is held by reference and must outlive the window, while SQLConnection2
// belongs to the window and stays closed until Button1Click.
TFIportaOrcBase::TFIportaOrcBase(platform::Database &conexao, QWidget *parent)
    : QWidget(parent), SQLConnection2(QStringLiteral("SQLConnection2")), m_conexao(conexao),
      m_escolheArquivo(dialogoPadrao)
{
    setObjectName(QStringLiteral("FIportaOrcBase"));
    setWindowTitle(QStringLiteral("Importação do Orçamento"));
    setProperty(PropriedadeCentrada, true);

    Label6 = new QLabel(QStringLiteral("Importação do Orçamento 2024 V.2023.08.09.1"), this);
    QFont grande = Label6->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 3);
    Label6->setFont(grande);
    Label7 = new QLabel(QStringLiteral("Importa o Orçamento a partir de um banco de dados VARNEO 2023"), this);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    btnLocFolder = new QToolButton(this);
    btnLocFolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Button1 = new QPushButton(QStringLiteral("Conectar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    MaskEdit2 = new QLineEdit(this);
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    // Each 0 accepts a digit without requiring it, so partly typed codes reach MaskEdit2Change as
    // well as complete ones.
    MaskEdit2->setInputMask(QStringLiteral("00-00;_"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Edit3 = new QLineEdit(this);
    Edit3->setReadOnly(true);
    Edit1 = new QLineEdit(this);
    Edit1->hide();

    GroupBox1 = new QGroupBox(this);
    CheckBox1 = caixa(QStringLiteral("Liquidado"), GroupBox1, "CheckBox1");
    CheckBox5 = caixa(QStringLiteral("Arrecadado"), GroupBox1, "CheckBox5");
    Label4 = new QLabel(QStringLiteral("Mês:"), GroupBox1);
    Edit4 = new QLineEdit(GroupBox1);
    CheckBox2 = caixa(QStringLiteral("Informar "), GroupBox1, "CheckBox2");
    Label5 = new QLabel(QStringLiteral("% do Valor Inicial Para  Classificações Sem Movimento "), GroupBox1);
    Edit5 = new QLineEdit(QStringLiteral("100"), GroupBox1);
    CheckBox3 = caixa(QStringLiteral("Considerar Suplementações e Anulações da Dotação"), GroupBox1, "CheckBox3");
    CheckBox4 = caixa(QStringLiteral("Incluir Créditos Especiais e Extraordinários"), GroupBox1, "CheckBox4");
    CheckBox6 = caixa(QStringLiteral("Aplicar Incremento %:"), GroupBox1, "CheckBox6");
    MaskEdit1 = new QLineEdit(GroupBox1);
    CheckBox7 = caixa(QStringLiteral("Aplicar Arredondamento"), GroupBox1, "CheckBox7");
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->addItems({QString(), QStringLiteral("Unidades"), QStringLiteral("Dezenas"), QStringLiteral("Centenas"),
                         QStringLiteral("Milhares")});
    ComboBox1->setPlaceholderText(QStringLiteral("Aredondar EM:"));
    // Filling an empty combo box selects its first item, so the selection is removed afterwards to
    // let the placeholder show. The order of the items matters: their index is what ComboBox1Exit
    // stores as the rounding level.
    ComboBox1->setCurrentIndex(-1);
    CheckBox8 = caixa(QStringLiteral("Não Ajustar Fontes"), GroupBox1, "CheckBox8");
    CheckBox9 = caixa(QStringLiteral("Orçamento Sem  Valores Para a Receita"), GroupBox1, "CheckBox9");
    CheckBox10 = caixa(QStringLiteral("Orçamento Sem Valores Para a Despesa"), GroupBox1, "CheckBox10");
    CheckBox11 = caixa(QStringLiteral("Orçamento Original"), GroupBox1, "CheckBox11");
    // These depend on another option and wait for its click handler: CheckBox1 enables Label4,
    // Edit4 and CheckBox2, CheckBox5 also enables Label4 and Edit4, CheckBox6 enables MaskEdit1
    // and CheckBox7 enables ComboBox1.
    for (QWidget *w : std::initializer_list<QWidget *>{Label4, Edit4, CheckBox2, MaskEdit1, ComboBox1})
        w->setEnabled(false);
    // The rounding level is taken when the box loses focus, an event that eventFilter() picks out.
    ComboBox1->installEventFilter(this);

    auto *opcoes = new QGridLayout(GroupBox1);
    opcoes->addWidget(CheckBox1, 0, 0);
    opcoes->addWidget(CheckBox5, 0, 1);
    opcoes->addWidget(Label4, 0, 2);
    opcoes->addWidget(Edit4, 0, 3);
    opcoes->addWidget(CheckBox2, 1, 0);
    opcoes->addWidget(Label5, 1, 1, 1, 2);
    opcoes->addWidget(Edit5, 1, 3);
    opcoes->addWidget(CheckBox3, 2, 0, 1, 2);
    opcoes->addWidget(CheckBox4, 2, 2, 1, 2);
    opcoes->addWidget(CheckBox6, 3, 0);
    opcoes->addWidget(MaskEdit1, 3, 1);
    opcoes->addWidget(CheckBox7, 3, 2);
    opcoes->addWidget(ComboBox1, 3, 3);
    opcoes->addWidget(CheckBox8, 4, 0);
    opcoes->addWidget(CheckBox9, 4, 1);
    opcoes->addWidget(CheckBox10, 4, 2);
    opcoes->addWidget(CheckBox11, 4, 3);

    m_grade = new QStandardItemModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(m_grade);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Button2 = new QPushButton(QStringLiteral("Importar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Fechar"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Label1 = new QLabel(QStringLiteral("Arquivo Atual"), this);
    ProgressBar1 = new QProgressBar(this);
    Label3 = new QLabel(QStringLiteral("Total Importado"), this);
    ProgressBar2 = new QProgressBar(this);
    for (QProgressBar *b : {ProgressBar1, ProgressBar2}) {
        b->setRange(0, 100);
        b->setValue(0);
    }

    JvCaptionPanel1 = new QGroupBox(QStringLiteral("Erros na Importação."), this);
    JvEditor1 = new QPlainTextEdit(JvCaptionPanel1);
    JvEditor1->setReadOnly(true);
    SpeedButton6 = new QToolButton(JvCaptionPanel1);
    SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton5 = new QToolButton(JvCaptionPanel1);
    SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    auto *fechaPainel = new QToolButton(JvCaptionPanel1);
    fechaPainel->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    auto *painel = new QGridLayout(JvCaptionPanel1);
    painel->addWidget(JvEditor1, 0, 0, 3, 1);
    painel->addWidget(fechaPainel, 0, 1);
    painel->addWidget(SpeedButton6, 1, 1);
    painel->addWidget(SpeedButton5, 2, 1);
    // Hidden until the run asks for it through Barra::mostraErros.
    JvCaptionPanel1->hide();

    Panel1 = new QWidget(this);
    m_unidades = new QStandardItemModel(this);
    DBGrid2 = new QTableView(Panel1);
    DBGrid2->setModel(m_unidades);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    Button4 = new QPushButton(QStringLiteral("Ok"), Panel1);
    Button5 = new QPushButton(QStringLiteral("Limpar"), Panel1);
    Button6 = new QPushButton(QStringLiteral("Cancelar"), Panel1);
    BitBtn3 = new QPushButton(QStringLiteral("Excluir"), Panel1);
    BitBtn3->setToolTip(QStringLiteral("Exclui dotações cuja classificação esteja  duplicada e não estiver sendo "
                                       "utilizada em nenhum procedimento."));
    auto *lista = new QGridLayout(Panel1);
    lista->addWidget(DBGrid2, 0, 0, 1, 4);
    lista->addWidget(Button4, 1, 0);
    lista->addWidget(Button5, 1, 1);
    lista->addWidget(Button6, 1, 2);
    lista->addWidget(BitBtn3, 1, 3);
    Panel1->hide();

    BitBtn1 = new QPushButton(QStringLiteral("Reajuste"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Limpar Banco"), this);
    SpeedButton1 = new QPushButton(this);
    SpeedButton3 = new QPushButton(QStringLiteral("Licitações"), this);
    SpeedButton4 = new QPushButton(this);
    Button7 = new QPushButton(QStringLiteral("Sim LCO"), this);
    // Hidden here, yet connected below like the visible buttons, so their handlers work if one of
    // them is shown.
    for (QPushButton *b : {BitBtn1, BitBtn2, SpeedButton1, SpeedButton3, SpeedButton4, Button7})
        b->hide();

    // Not connected yet.
    for (QWidget *w : std::initializer_list<QWidget *>{Button2, MaskEdit2, SpeedButton2, Edit1})
        w->setEnabled(false);

    // Connects a signal to a handler without arguments, dropping whatever the signal carries, and
    // runs it inside platform::runHandler. With the window as context object, Qt removes the
    // connection when the window is destroyed, so the captured pointer is not used afterwards.
    const auto liga = [this](auto *emissor, auto sinal, void (TFIportaOrcBase::*handler)()) {
        connect(emissor, sinal, this, [this, handler] { platform::runHandler([this, handler] { (this->*handler)(); }); });
    };
    liga(btnLocFolder, &QToolButton::clicked, &TFIportaOrcBase::btnLocFolderClick);
    // This button and Button2 are connected directly because their methods call runHandler
    // themselves and return its result; going through liga would wrap them twice, and it accepts
    // only void methods.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    liga(Button3, &QPushButton::clicked, &TFIportaOrcBase::Button3Click);
    liga(MaskEdit2, &QLineEdit::textChanged, &TFIportaOrcBase::MaskEdit2Change);
    liga(SpeedButton2, &QToolButton::clicked, &TFIportaOrcBase::SpeedButton2Click);
    // Connected by hand because the handler needs the clicked row, which liga would discard.
    connect(DBGrid2, &QTableView::clicked, this,
            [this](const QModelIndex &i) { platform::runHandler([this, i] { DBGrid2CellClick(i.row()); }); });
    liga(Button4, &QPushButton::clicked, &TFIportaOrcBase::Button4Click);
    liga(Button5, &QPushButton::clicked, &TFIportaOrcBase::Button5Click);
    liga(Button6, &QPushButton::clicked, &TFIportaOrcBase::Button6Click);
    liga(BitBtn3, &QPushButton::clicked, &TFIportaOrcBase::BitBtn3Click);
    liga(BitBtn1, &QPushButton::clicked, &TFIportaOrcBase::BitBtn1Click);
    liga(BitBtn2, &QPushButton::clicked, &TFIportaOrcBase::BitBtn2Click);
    liga(SpeedButton1, &QPushButton::clicked, &TFIportaOrcBase::SpeedButton1Click);
    liga(SpeedButton3, &QPushButton::clicked, &TFIportaOrcBase::SpeedButton3Click);
    liga(SpeedButton4, &QPushButton::clicked, &TFIportaOrcBase::SpeedButton4Click);
    liga(Button7, &QPushButton::clicked, &TFIportaOrcBase::Button7Click);
    liga(CheckBox1, &QCheckBox::clicked, &TFIportaOrcBase::CheckBox1Click);
    liga(CheckBox5, &QCheckBox::clicked, &TFIportaOrcBase::CheckBox5Click);
    liga(CheckBox6, &QCheckBox::clicked, &TFIportaOrcBase::CheckBox6Click);
    liga(CheckBox7, &QCheckBox::clicked, &TFIportaOrcBase::CheckBox7Click);
    liga(CheckBox11, &QCheckBox::clicked, &TFIportaOrcBase::CheckBox11Click);
    liga(SpeedButton5, &QToolButton::clicked, &TFIportaOrcBase::SpeedButton5Click);
    liga(SpeedButton6, &QToolButton::clicked, &TFIportaOrcBase::SpeedButton6Click);
    liga(fechaPainel, &QToolButton::clicked, &TFIportaOrcBase::JvCaptionPanel1ButtonClick);

    auto *origem = new QGridLayout;
    origem->addWidget(new QLabel(QStringLiteral("Banco de dados de Origem:"), this), 0, 0, 1, 3);
    origem->addWidget(Edit2, 1, 0, 1, 2);
    origem->addWidget(btnLocFolder, 1, 2);
    origem->addWidget(Button1, 1, 3);
    origem->addWidget(new QLabel(QStringLiteral("Código"), this), 2, 0);
    origem->addWidget(new QLabel(QStringLiteral("Unidade Orçamentária:"), this), 2, 1);
    origem->addWidget(MaskEdit2, 3, 0);
    origem->addWidget(Edit3, 3, 1);
    origem->addWidget(SpeedButton2, 3, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(Button2);
    botoes->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addWidget(Label7);
    layout->addLayout(origem);
    layout->addWidget(Panel1);
    layout->addWidget(GroupBox1);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(JvCaptionPanel1);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label3);
    layout->addWidget(ProgressBar2);
    layout->addLayout(botoes);
    // As designed, but never narrower than its captions need in the font in use.
    setFixedSize(QSize(659, 575).expandedTo(minimumSizeHint()));
}

TFIportaOrcBase::~TFIportaOrcBase() = default;

// Runs the query on the source connection and loads the entire result into the model as text, with
// the field names as column titles. The model is emptied first, so a query that fails leaves an
// empty grid rather than the rows of the previous one. Rows are not fetched on demand: a large
// table costs time and memory in proportion to its size.
void TFIportaOrcBase::preencheGrade(QStandardItemModel &modelo, const QString &sql, const platform::Params &params)
{
    modelo.clear();
    platform::Query q = SQLConnection2.query(sql);
    q.bind(params).exec();
    const QSqlRecord colunas = q.record();
    QStringList titulos;
    for (int i = 0; i < colunas.count(); ++i)
        titulos << colunas.fieldName(i);
    modelo.setHorizontalHeaderLabels(titulos);
    while (q.next()) {
        QList<QStandardItem *> linha;
        for (int i = 0; i < q.columnCount(); ++i) {
            const QVariant v = q.value(i);
            // Binary columns show a fixed marker, since their bytes are not readable text. A null
            // value becomes an empty cell.
            linha << new QStandardItem(v.typeId() == QMetaType::QByteArray ? QStringLiteral("(BLOB)") : v.toString());
        }
        modelo.appendRow(linha);
    }
}

void TFIportaOrcBase::btnLocFolderClick()
{
    const QString caminho = m_escolheArquivo(this, false);
    if (!caminho.isEmpty())
        Edit2->setText(caminho);
}

// Opens the source database and lists its entities. The import button is disabled before the
// attempt and enabled again only at the end, so a failure on the way cannot leave it active over a
// connection that did not open. Returns what runHandler reports, letting a caller know whether the
// connection worked.
bool TFIportaOrcBase::Button1Click()
{
    return platform::runHandler([this] {
        if (Edit2->text().isEmpty())
            btnLocFolderClick();
        Button2->setEnabled(false);
        m_grade->clear();
        ConectaBancoAnterior(SQLConnection2, m_conexao, Edit2->text());
        preencheGrade(*m_grade, QStringLiteral("SELECT ENTCOD, ENTNOME, ENTEXERCICIO, ENTCNPJ, ENTCIDADE, ENTUF FROM "
                                               "ENTIDADE ORDER BY ENTCOD"));
        // Must follow preencheGrade, which clears the model and sets the raw field names. The
        // captions are matched by position, so they have to keep the order of the SELECT above.
        m_grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Entidade"),
                                            QStringLiteral("Exercício"), QStringLiteral("CNPJ"), QStringLiteral("Cidade"),
                                            QStringLiteral("UF")});
        for (QWidget *w : std::initializer_list<QWidget *>{Button2, MaskEdit2, SpeedButton2, Edit1})
            w->setEnabled(true);
    });
}

// Looks the code up at each change of the text. With "12-34" it searches for 1234; when a row is
// found the unit's name goes to Edit3 and the code to Edit1, the filter Button2Click uses. An
// incomplete, unknown or erased code clears both, so Edit1 never keeps the filter of a code that
// is no longer in the field.
void TFIportaOrcBase::MaskEdit2Change()
{
    // The query below needs an open source connection, and the text may change while there is
    // none.
    if (!SQLConnection2.isOpen())
        return;
    const QString codigo = digitos(MaskEdit2->text());
    platform::Query q = SQLConnection2.query(
        QStringLiteral("SELECT * from UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1"));
    q.bind(QStringLiteral("PARAM1"), codigo).exec();
    if (!codigo.isEmpty() && q.next()) {
        Edit3->setText(q.text(QStringLiteral("UNDNOME")));
        Edit1->setText(codigo);
    } else {
        Edit3->clear();
        Edit1->clear();
    }
}

// Starts a new selection from the list of units. The accumulated codes and both edits are emptied
// because DBGrid2CellClick only appends.
void TFIportaOrcBase::SpeedButton2Click()
{
    preencheGrade(*m_unidades, QStringLiteral("SELECT UNDUNIFICADO, UNDNOME FROM UNIDADEORCAMENTARIA ORDER BY UNDUNIFICADO"));
    m_unidades->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Unidade Orçamentária")});
    Panel1->show();
    ListaUnidades.clear();
    Edit3->clear();
    Edit1->clear();
}

// Adds the clicked unit to the selection. Clicking 0101 and then 0203 leaves "0101-0203-" in
// ListaUnidades and Edit1, with the names joined the same way in Edit3. The trailing dash is part
// of the format, and a unit clicked twice is listed twice.
void TFIportaOrcBase::DBGrid2CellClick(int linha)
{
    if (linha < 0 || linha >= m_unidades->rowCount())
        return;
    ListaUnidades += m_unidades->item(linha, 0)->text() + QLatin1Char('-');
    Edit3->setText(Edit3->text() + m_unidades->item(linha, 1)->text() + QLatin1Char('-'));
    Edit1->setText(ListaUnidades);
}

// Accepts the list; the codes are already in Edit1. MaskEdit2 is disabled because typing there
// would run MaskEdit2Change and replace the list with a single code. Button1Click enables it
// again.
void TFIportaOrcBase::Button4Click()
{
    Panel1->hide();
    MaskEdit2->setEnabled(false);
}

void TFIportaOrcBase::Button5Click()
{
    Edit3->clear();
}

// Drops the selection in all three places that hold it, so the next run gets an empty filter
// unless another unit is chosen.
void TFIportaOrcBase::Button6Click()
{
    ListaUnidades.clear();
    Edit3->clear();
    Edit1->clear();
    Panel1->hide();
}

// Works on the destination database, with the whole removal in one transaction.
void TFIportaOrcBase::BitBtn3Click()
{
    Barra barra(*this);
    platform::inTransaction(m_conexao, [&] { ExcluiDotacoesDuplicadas(m_conexao, &barra); });
}

void TFIportaOrcBase::BitBtn1Click()
{
    ContextoCopia contexto(m_conexao, SQLConnection2);
    contexto.opcoes = opcoes();
    // ConfereOpcoes answers with the reason for refusing the options, or an empty text when they
    // are acceptable. The check comes before the transaction, so refused options change nothing.
    if (const QString recusa = ConfereOpcoes(contexto.opcoes); !recusa.isEmpty()) {
        platform::prompt().message(QStringLiteral("Aviso"), recusa, platform::PromptIcon::Information);
        return;
    }
    platform::inTransaction(m_conexao, [&] { AjustaValores(contexto); });
}

void TFIportaOrcBase::BitBtn2Click()
{
    LimpaBanco(m_conexao);
}

void TFIportaOrcBase::SpeedButton1Click()
{
    RenumeraProjetos(m_conexao);
}

void TFIportaOrcBase::SpeedButton3Click()
{
    Barra barra(*this);
    CopiaDatasLicitacoes(m_conexao, SQLConnection2, &barra);
}

void TFIportaOrcBase::SpeedButton4Click()
{
    RefazDotacoesPorFonte(m_conexao);
}

void TFIportaOrcBase::Button7Click()
{
    Barra barra(*this);
    CopiaHistoricoLicitacoes(m_conexao, SQLConnection2, &barra);
}

// Keeps CheckBox1 exclusive with CheckBox10 and CheckBox11: ticking it unticks and disables both.
// setChecked does not emit clicked, so CheckBox11Click does not run in response and each dependent
// control has to be set here.
void TFIportaOrcBase::CheckBox1Click()
{
    const bool marcado = CheckBox1->isChecked();
    Label4->setEnabled(marcado);
    CheckBox2->setEnabled(marcado);
    CheckBox3->setEnabled(!marcado);
    if (marcado) {
        Edit4->setEnabled(true);
        Edit4->setFocus();
        CheckBox11->setChecked(false);
        CheckBox10->setChecked(false);
    }
    CheckBox11->setEnabled(!marcado);
    CheckBox10->setEnabled(!marcado);
}

// Counterpart of CheckBox1Click for the revenue side: it excludes CheckBox9 instead of CheckBox10,
// along with CheckBox11. CheckBox1 is left alone, so the two can be ticked together and share the
// month in Edit4.
void TFIportaOrcBase::CheckBox5Click()
{
    const bool marcado = CheckBox5->isChecked();
    if (marcado) {
        Label4->setEnabled(true);
        Edit4->setEnabled(true);
        Edit4->setFocus();
        CheckBox11->setChecked(false);
        CheckBox9->setChecked(false);
    }
    CheckBox11->setEnabled(!marcado);
    CheckBox9->setEnabled(!marcado);
}

void TFIportaOrcBase::CheckBox6Click()
{
    MaskEdit1->setEnabled(CheckBox6->isChecked());
}

void TFIportaOrcBase::CheckBox7Click()
{
    ComboBox1->setEnabled(CheckBox7->isChecked());
}

// Ticking this option clears and disables the other choices at once. CheckBox8 is absent from the
// list on purpose of the loop's effect: it stays available and can be combined with this option.
// Edit4 and MaskEdit1 are handled directly because unticking the boxes from code does not run
// their click handlers.
void TFIportaOrcBase::CheckBox11Click()
{
    const bool marcado = CheckBox11->isChecked();
    Edit4->setEnabled(!marcado);
    MaskEdit1->setEnabled(!marcado);
    if (marcado)
        MaskEdit1->clear();
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox9,
                         CheckBox10}) {
        if (marcado)
            c->setChecked(false);
        c->setEnabled(!marcado);
    }
}

// Stores the index as the rounding level: -1 with nothing chosen, 0 for the blank item, 1 for
// Unidades up to 4 for Milhares. opcoes() reads this field and not the box, so a choice counts
// once the focus has left ComboBox1.
void TFIportaOrcBase::ComboBox1Exit()
{
    NivelArredondamento = ComboBox1->currentIndex();
}

void TFIportaOrcBase::SpeedButton5Click()
{
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    dialogo.exec();   // nothing is printed
}

// Writes the list kept from the last finished run, not the text of the error panel; during a run
// it still holds the earlier list.
void TFIportaOrcBase::SpeedButton6Click()
{
    const QString caminho = m_escolheArquivo(this, true);
    if (!caminho.isEmpty())
        platform::writeAnsiLines(caminho, ErrosImportacao);
}

void TFIportaOrcBase::JvCaptionPanel1ButtonClick()
{
    JvCaptionPanel1->hide();
}

// Takes a snapshot of the options, so a box changed while the import lets events in does not
// affect the run under way. The month and the percentages are passed as typed, without conversion
// or checking here.
OpcoesCopia TFIportaOrcBase::opcoes() const
{
    OpcoesCopia o;
    o.liquidado = CheckBox1->isChecked();
    o.arrecadado = CheckBox5->isChecked();
    o.mes = Edit4->text();
    o.informar = CheckBox2->isChecked();
    o.percentualSemMovimento = Edit5->text();
    o.suplementacoes = CheckBox3->isChecked();
    o.creditosEspeciais = CheckBox4->isChecked();
    o.incremento = CheckBox6->isChecked();
    o.percentualIncremento = MaskEdit1->text();
    o.arredondamento = CheckBox7->isChecked();
    o.nivelArredondamento = NivelArredondamento;
    o.naoAjustarFontes = CheckBox8->isChecked();
    o.semValoresReceita = CheckBox9->isChecked();
    o.semValoresDespesa = CheckBox10->isChecked();
    o.orcamentoOriginal = CheckBox11->isChecked();
    return o;
}

// Runs the import and returns whether it succeeded. It refuses a second start during a run, which
// matters because Barra processes events, and a start without an open source. The button is
// disabled at the start and is not enabled again here; Button1Click does that on the next
// successful connection.
bool TFIportaOrcBase::Button2Click()
{
    if (m_executando || !SQLConnection2.isOpen())
        return false;
    Panel1->hide();
    Button3->setText(QStringLiteral("Cancelar"));
    Button2->setEnabled(false);
    m_executando = true;
    // The context only points to the progress object, so barra has to live until ImportarOrcamento
    // returns.
    Barra barra(*this);
    ContextoCopia contexto(m_conexao, SQLConnection2);
    contexto.filtro = Edit1->text();
    // Tells the import whether a code stands in the masked field, as opposed to a filter that came
    // from the list. The digits decide, since the separator alone makes the raw text non-empty.
    contexto.unidadeDigitada = !digitos(MaskEdit2->text()).isEmpty();
    contexto.opcoes = opcoes();
    contexto.progresso = &barra;
    const bool ok = platform::runHandler([&] { ImportarOrcamento(contexto); });
    // These two steps apply to success and failure alike: the flag must be released or closeEvent
    // would keep refusing, and the errors collected before a failure can still be saved.
    m_executando = false;
    ErrosImportacao = contexto.erros;
    if (ok)
        Button3->setText(QStringLiteral("Fechar"));
    return ok;
}

// The caption serves as the button's state, so its wording must match the texts set in
// Button2Click. With "Cancelar" a click only restores the caption; with "Fechar" it closes the
// window.
void TFIportaOrcBase::Button3Click()
{
    if (Button3->text() == QLatin1String("Cancelar")) {
        Button3->setText(QStringLiteral("Fechar"));
        return;
    }
    close();
}

// Sees the keys the focused widget did not consume. Escape goes through close(), so closeEvent can
// still refuse it during a run, and Enter moves to the next field as Tab does.
void TFIportaOrcBase::keyPressEvent(QKeyEvent *event)
{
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

void TFIportaOrcBase::closeEvent(QCloseEvent *event)
{
    // A run in progress keeps the window until it ends.
    if (m_executando) {
        // The import still uses this window through Barra, and SQLConnection2 as its source;
        // closing it now would pull both from under the running copy.
        event->ignore();
        return;
    }
    SQLConnection2.close();
    QWidget::closeEvent(event);
}

// Watches ComboBox1 without consuming anything: the event is passed on, so the box still handles
// its own loss of focus.
bool TFIportaOrcBase::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == ComboBox1 && evento->type() == QEvent::FocusOut)
        ComboBox1Exit();
    return QWidget::eventFilter(objeto, evento);
}

// Registers, under the class name of each window, a function that creates it on the main window's
// connection. Nothing is built until a factory is called. The windows are created without a
// parent, so whoever calls the factory has to arrange for their lifetime.
void RegistraModuloImportacoes()
{
    RegistraFabricaJanela(QStringLiteral("TFIportaOrcBase"), [](platform::MainWindow &principal) -> QWidget * {
        return new TFIportaOrcBase(principal.SQLConnection1);
    });
    RegistraFabricaJanela(QStringLiteral("TImpEstAdmAnterior"), [](platform::MainWindow &principal) -> QWidget * {
        return new TImpEstAdmAnterior(principal.SQLConnection1);
    });
    // The SIM history import: one window at a time.
    RegistraFabricaJanela(QStringLiteral("TImportaOrcamento"), [](platform::MainWindow &principal) -> QWidget * {
        // A second request returns the window already open. This relies on ImportaOrcamento being
        // null once that window is destroyed; otherwise the factory would hand out a dangling
        // pointer.
        if (!ImportaOrcamento)
            ImportaOrcamento = new TImportaOrcamento(principal.SQLConnection1, principal.CodigoGoverno);
        return ImportaOrcamento;
    });
    RegistraFabricaJanela(QStringLiteral("TImpRestosaPagar"), [](platform::MainWindow &principal) -> QWidget * {
        return new TImpRestosaPagar(principal.SQLConnection1);
    });
    RegistraFabricaJanela(QStringLiteral("TImpCredor"), [](platform::MainWindow &principal) -> QWidget * {
        return new TImpCredor(principal.SQLConnection1);
    });
}

}

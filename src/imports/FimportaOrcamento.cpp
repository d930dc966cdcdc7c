/*
 * Builds the import window and runs the import that the user picks. Choosing a source in
 * RadioGroup2 sets the file filter and brings up that mode's button. A click then passes through
 * platform::runHandler and executa, which allows one run at a time, and contextoDaJanela copies
 * the fields into a context that goes to the import routine with the database. The context also
 * carries callbacks, through which a run writes progress and text back into the widgets and lets
 * events be processed. FormShow has to run first, since it fills the fiscal year and the
 * municipality code that the imports receive.
 */
#include "FimportaOrcamento.h"

#include "OrcamentoDadosAbertos.h"
#include "OrcamentoTribunal.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "imports/Importacao2009Sim.h"
#include "imports/FerramentasImportacaoSim.h"
#include "imports/ImportacaoHistoricoSim.h"
#include "platform/Database.h"
#include "platform/AvisosBanco.h"
#include "platform/ClienteWeb.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/UntSimSiafic.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

// A QPointer turns null by itself when its object is destroyed, which matters here because the
// window deletes itself on close.
QPointer<TImportaOrcamento> ImportaOrcamento;

namespace {

// Patterns are separated by ";" because mascaraArquivos splits on that character and skips empty
// parts.
const QString MascaraMensal = QStringLiteral("*.orc;*.bas;*.DCD;*.DCR;*.LCO;*.CPF;*.BAL;*.CRD;*.OUT;*.OSE;*.CTR;*.PAT");
const QString MascaraOrcamento = QStringLiteral("*.orc;*.bas");

// A caption as wide as its text, or w wide when given (texts set later).
QLabel *rotulo(QWidget *pai, const QString &texto, int x, int y, int w = 0)
{
    // The label belongs to its parent widget, so the callers keep a plain pointer and never delete
    // it.
    auto *l = new QLabel(texto, pai);
    l->setGeometry(x, y, w > 0 ? w : l->sizeHint().width(), 18);
    return l;
}

QLineEdit *campo(QWidget *pai, const char *nome, int x, int y, int w)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setGeometry(x, y, w, 22);
    return e;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, int x, int y, int w = 110)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(x, y, w, 28);
    // A child hidden explicitly stays hidden when its parent is shown, so a button made here
    // appears only once something calls show() on it. That lets several of them share the position
    // 130, 327.
    b->hide();
    return b;
}

} // namespace

// --- Option groups -----------------------------------------------------------------

GrupoOpcoes::GrupoOpcoes(const QString &titulo, const QStringList &itens, int colunas, QWidget *parent)
    : QGroupBox(titulo, parent)
{
    // The index i is the item's identity: it fixes the cell, the number sent by escolhido and the
    // position in m_itens. With 2 columns, item 3 lands in row 1, column 1. colunas must be above
    // 0, as it is a divisor.
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], this);
        grade->addWidget(r, i / colunas, i % colunas);
        // The group watches its buttons' events so that eventFilter can tell when the focus leaves
        // the group as a whole.
        r->installEventFilter(this);
        // Changing the choice toggles two buttons, the old one off and the new one on. Testing
        // marcado makes that a single escolhido, for the new item.
        connect(r, &QRadioButton::toggled, this, [this, i](bool marcado) {
            if (marcado)
                emit escolhido(i);
        });
        m_itens << r;
    }
}

int GrupoOpcoes::itemIndex() const
{
    for (int i = 0; i < m_itens.size(); ++i)
        if (m_itens[i]->isChecked())
            return i;
    // -1 means that nothing is chosen yet, which is how both groups of the window start. Callers
    // compare with a definite index, so -1 falls into their "other" branch.
    return -1;
}

void GrupoOpcoes::setItemIndex(int indice)
{
    // An index out of range is ignored, so -1 does not clear the choice. Checking an item that was
    // not checked emits escolhido, just as a click does.
    if (indice >= 0 && indice < m_itens.size())
        m_itens[indice]->setChecked(true);
}

QString GrupoOpcoes::itemText() const
{
    const int i = itemIndex();
    return i < 0 ? QString() : m_itens[i]->text();
}

bool GrupoOpcoes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        // Qt has already moved the focus when FocusOut arrives, so this is the widget that gains
        // it. Moving from one option to another inside the group stays silent; having no focus
        // widget at all counts as leaving.
        const QWidget *foco = QApplication::focusWidget();
        if (!foco || !isAncestorOf(foco))
            emit deixado();
    }
    // The event is only observed: passing it on lets the radio button still handle its own loss of
    // focus.
    return QGroupBox::eventFilter(objeto, evento);
}

// --- The window ------------------------------------------------------------------

TImportaOrcamento::TImportaOrcamento(platform::Database &db, const QString &codigoGoverno, QWidget *parent)
    : QWidget(parent), m_db(db), m_codigoGoverno(codigoGoverno)
{
    // m_db is kept by reference, so the database must outlive the window.
    setObjectName(QStringLiteral("ImportaOrcamento"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Importa Arquivos API TCE - 2023"));
    setFixedSize(657, 408);
    // A dynamic property that contextoDaJanela reads back as ctx.tag, so setProperty("Tag", n) on
    // the window changes what the next run receives.
    setProperty("Tag", 0);

    rotulo(this, QStringLiteral("Importação de Histórico de Competências Anteriores 2021"), 10, 4);
    rotulo(this, QStringLiteral("Importa o Orçamento a partir de Arquivos Básicos de Orçamento do SIM 2022"), 10, 22);
    Label1 = rotulo(this, QStringLiteral("Arquivo Importado"), 440, 4, 210);
    Label1->setObjectName(QStringLiteral("Label1"));

    Label3 = rotulo(this, QStringLiteral("Mes/Ano"), 10, 46, 85);
    Label3->setObjectName(QStringLiteral("Label3"));
    MaskEdit1 = campo(this, "MaskEdit1", 10, 64, 80);
    MaskEdit1->setInputMask(QStringLiteral("99/9999;_"));
    rotulo(this, QStringLiteral("U.O.:"), 100, 46);
    MaskEdit2 = campo(this, "MaskEdit2", 100, 64, 60);
    // The blank character is a space here, unlike the "_" of the other two masks, so an untouched
    // field displays as "  /  ", the same text contextoDaJanela uses for no unit.
    MaskEdit2->setInputMask(QStringLiteral("99/99; "));
    rotulo(this, QStringLiteral("U.O. Centralizadora da Arrecadação:"), 170, 46);
    MaskEdit3 = campo(this, "MaskEdit3", 170, 64, 60);
    MaskEdit3->setInputMask(QStringLiteral("99/99;_"));
    CheckBox1 = new QCheckBox(QStringLiteral("Inserir dados no Banco Varneo?"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(400, 64, 250, 22);

    RadioGroup1 = new GrupoOpcoes(QStringLiteral(" Importar "), {QStringLiteral("Mensal"), QStringLiteral("Orçamento")},
                                  2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(10, 92, 250, 44);
    RadioGroup1->hide();
    RadioGroup2 = new GrupoOpcoes(QStringLiteral(" Importar "),
                                  {QStringLiteral("SIM"), QStringLiteral("API-Orçamento"),
                                   QStringLiteral("API-Lic/Contratos"), QStringLiteral("SIM-Autarquias"),
                                   QStringLiteral("SIM - RREO")},
                                  5, this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setGeometry(10, 140, 637, 44);

    DirectoryListBox1 = campo(this, "DirectoryListBox1", 10, 192, 280);
    // Stays disabled until the focus leaves one of the option groups; the Exit handlers enable it
    // and move the focus there.
    DirectoryListBox1->setEnabled(false);
    BotaoPasta = new QToolButton(this);
    BotaoPasta->setText(QStringLiteral("..."));
    BotaoPasta->setGeometry(292, 192, 28, 22);
    Label4 = rotulo(this, QString(), 10, 216, 310);
    Label4->setObjectName(QStringLiteral("Label4"));
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(330, 192, 230, 128);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setGeometry(570, 192, 30, 128);
    Gauge2 = new QProgressBar(this);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setOrientation(Qt::Vertical);
    Gauge2->setGeometry(610, 192, 30, 128);
    // Lies outside the 657 by 408 window and is hidden as well; it merely holds the step text that
    // a run sends through mostraArquivo.
    Label2 = rotulo(this, QString(), 700, 500, 60);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    // Edit1 and Edit2 are hidden holders: Edit1 takes a copy of the folder when an import starts,
    // Edit2 the text from progressoTexto.
    Edit1 = campo(this, "Edit1", 10, 240, 200);
    Edit1->hide();
    Edit2 = campo(this, "Edit2", 10, 264, 200);
    Edit2->hide();

    CheckBox6 = new QCheckBox(QStringLiteral("Incremento:"), this);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    CheckBox6->setGeometry(10, 290, 100, 22);
    CheckBox6->setEnabled(false);
    MaskEdit4 = campo(this, "MaskEdit4", 110, 290, 50);
    MaskEdit4->setText(QStringLiteral("%"));
    MaskEdit4->setEnabled(false);
    CheckBox7 = new QCheckBox(QStringLiteral("Arredondamento"), this);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox7->setGeometry(170, 290, 130, 22);
    CheckBox7->setEnabled(false);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(300, 290, 120, 22);
    ComboBox1->addItems({QString(), QStringLiteral("Unidades"), QStringLiteral("Dezenas"), QStringLiteral("Centenas"),
                         QStringLiteral("Milhares")});
    ComboBox1->setEditable(true);
    // The order matters: clearing the index of an editable combo also clears its text, so the
    // prompt has to be set afterwards. The prompt is not an item and leaves the index at -1.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QStringLiteral("Aredondar EM:"));
    ComboBox1->setEnabled(false);

    Im2016 = botao(this, "Im2016", QStringLiteral("IMPORTA..."), 90, 327);
    Imp2015 = botao(this, "Imp2015", QStringLiteral("Importa..."), 130, 327);
    SpeedButton2 = botao(this, "SpeedButton2", QStringLiteral("Api -LIc/Contratos"), 130, 327, 140);
    ImpAutarquia = botao(this, "ImpAutarquia", QStringLiteral("Importar."), 130, 327);
    Button1 = botao(this, "Button1", QStringLiteral("SIM-RREO"), 130, 327);
    Imp2009 = botao(this, "Imp2009", QStringLiteral("Importar 2009"), 250, 360);
    Imp2010 = botao(this, "Imp2010", QStringLiteral("Importar 2010"), 370, 360);
    Button2 = new QPushButton(QStringLiteral("Fechar"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(537, 370, 110, 28);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(10, 240, 300, 40);
    DBGrid1->hide();
    // Occupies the same area as the folder field and its button, and was created after them, so it
    // covers them once mostraEditor shows it.
    JvEditor1 = new QPlainTextEdit(this);
    JvEditor1->setObjectName(QStringLiteral("JvEditor1"));
    JvEditor1->setReadOnly(true);
    JvEditor1->setGeometry(10, 192, 310, 128);
    JvEditor1->hide();

    setTabOrder(MaskEdit1, RadioGroup2);
    setTabOrder(RadioGroup2, DirectoryListBox1);

    abreRelatorio = [] { platform::printFindings(1); };
    // A cancelled dialog is turned into an empty string, which the click handler below takes as
    // "keep the present folder".
    seletorPasta = [](QWidget *dono, const QString &inicial) {
        QString pasta = inicial;
        return SelecionaPasta(dono, QString(), pasta) ? pasta : QString();
    };

    // Takes the callable by value, because the connection outlives this constructor and a
    // reference to the argument would dangle.
    const auto handler = [](auto fn) { return [fn] { platform::runHandler(fn); }; };
    connect(RadioGroup1, &GrupoOpcoes::escolhido, this, handler([this] { RadioGroup1Click(); }));
    connect(RadioGroup2, &GrupoOpcoes::escolhido, this, handler([this] { RadioGroup2Click(); }));
    connect(RadioGroup1, &GrupoOpcoes::deixado, this, handler([this] { RadioGroup1Exit(); }));
    connect(RadioGroup2, &GrupoOpcoes::deixado, this, handler([this] { RadioGroup2Exit(); }));
    connect(CheckBox6, &QCheckBox::toggled, MaskEdit4, &QWidget::setEnabled);
    connect(CheckBox7, &QCheckBox::toggled, ComboBox1, &QWidget::setEnabled);
    // activated fires for a choice made by the user, not for the index set above. The stored
    // number is the index plus one: the empty entry gives 1, "Unidades" 2 and "Milhares" 5.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { CasasArredondamento = i + 1; });
    connect(DirectoryListBox1, &QLineEdit::textChanged, this, handler([this] { DirectoryListBox1Change(); }));
    connect(BotaoPasta, &QToolButton::clicked, this, [this] {
        const QString escolhida = seletorPasta(this, DirectoryListBox1->text());
        if (!escolhida.isEmpty())
            DirectoryListBox1->setText(escolhida);
    });
    // executa sits inside runHandler, so an exception that ends a run passes executa's scope
    // guard, which frees the window, before it reaches runHandler. The method called does not
    // guard itself and relies on this wrapping.
    connect(Im2016, &QPushButton::clicked, this, handler([this] { executa([this] { Im2016Click(); }); }));
    connect(Imp2009, &QPushButton::clicked, this, handler([this] { executa([this] { Imp2009Click(); }); }));
    connect(Imp2010, &QPushButton::clicked, this, handler([this] { executa([this] { Imp2010Click(); }); }));
    connect(Imp2015, &QPushButton::clicked, this, handler([this] { executa([this] { Imp2015Click(); }); }));
    connect(SpeedButton2, &QPushButton::clicked, this, handler([this] { executa([this] { SpeedButton2Click(); }); }));
    // No executa here, nor for Button1, because both methods call it themselves. Wrapping them
    // again would set m_executando first, and the inner call would then return without importing.
    connect(ImpAutarquia, &QPushButton::clicked, this,
            handler([this] { ImpAutarquiaClick(); }));
    connect(Button1, &QPushButton::clicked, this, handler([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    // Must come after the folder field, Label4 and the file list exist, since setting the filter
    // refreshes all three at once. The folder is still empty, so nothing is listed yet.
    mascaraArquivos(MascaraMensal + QStringLiteral(";*.SIG"));
    criaFerramentas();
}

TImportaOrcamento::~TImportaOrcamento() = default;

void TImportaOrcamento::criaFerramentas()
{
    using Ferramenta = void (*)(ContextoHistoricoSim &, platform::Database &);
    // One row per tool: the window member that receives the button, its object name, its caption
    // and the function to run. A new tool needs a member in the class and a row here.
    const struct {
        QPushButton *TImportaOrcamento::*botao;
        const char *nome;
        const char *texto;
        Ferramenta ferramenta;
    } ferramentas[] = {
        {&TImportaOrcamento::BitBtn1, "BitBtn1", "OD GE", BitBtn1ClickSim},
        {&TImportaOrcamento::BitBtn2, "BitBtn2", "LI", BitBtn2ClickSim},
        {&TImportaOrcamento::BitBtn3, "BitBtn3", "CA_FA", BitBtn3ClickSim},
        {&TImportaOrcamento::BitBtn4, "BitBtn4", "BitBtn4", BitBtn4ClickSim},
        {&TImportaOrcamento::BitBtn5, "BitBtn5", "Atualiza P.A.", BitBtn5ClickSim},
        {&TImportaOrcamento::BitBtn6, "BitBtn6", "BitBtn6", BitBtn6ClickSim},
        {&TImportaOrcamento::BitBtn7, "BitBtn7", "BitBtn7", BitBtn7ClickSim},
        {&TImportaOrcamento::SpeedButton1, "SpeedButton1", "", SpeedButton1ClickSim},
        {&TImportaOrcamento::SpeedButton3, "SpeedButton3", "", SpeedButton3ClickSim},
        {&TImportaOrcamento::SpeedButton4, "SpeedButton4", "", SpeedButton4ClickSim},
        {&TImportaOrcamento::SpeedButton5, "SpeedButton5", "NE", SpeedButton5ClickSim},
        {&TImportaOrcamento::SpeedButton6, "SpeedButton6", "TR", SpeedButton6ClickSim},
        {&TImportaOrcamento::SpeedButton7, "SpeedButton7", "AE", SpeedButton7ClickSim},
        {&TImportaOrcamento::SpeedButton8, "SpeedButton8", "", SpeedButton8ClickSim},
        {&TImportaOrcamento::Button3, "Button3", "Obras", Button3ClickSim},
    };
    for (const auto &f : ferramentas) {
        QPushButton *b = new QPushButton(QString::fromUtf8(f.texto), this);
        b->setObjectName(QString::fromLatin1(f.nome));
        b->hide();
        // Writes through the pointer to member, so the row's own field, such as BitBtn1, ends up
        // pointing at the new button.
        this->*f.botao = b;
        // The table is local to this method and gone by the time of a click, so the lambda
        // captures a copy of the function pointer and not the row.
        const Ferramenta ferramenta = f.ferramenta;
        connect(b, &QPushButton::clicked, this, [this, ferramenta] {
            platform::runHandler([this, ferramenta] {
                executa([this, ferramenta] {
                    // Built at the click and not at connection time, so the tool sees the fields
                    // as they stand then.
                    ContextoHistoricoSim ctx = contextoDaJanela();
                    ferramenta(ctx, m_db);
                });
            });
        });
    }
}

void TImportaOrcamento::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events also come later, for example when a minimised window is restored. Running
    // FormShow again would put the month back to January over what the user typed.
    if (m_mostrou)
        return;
    // Set before the call, so a show event that arrives while FormShow is still running does not
    // start it a second time.
    m_mostrou = true;
    platform::runHandler([this] { FormShow(); });
}

void TImportaOrcamento::FormShow()
{
    DBGrid1->hide();
    QString cidade;
    auto entidade = m_db.query(QStringLiteral("SELECT * FROM ENTIDADE"));
    entidade.exec();
    // Only the first row counts. Without one, the city stays empty and the fiscal year keeps its
    // former value.
    if (entidade.next()) {
        cidade = entidade.text(QStringLiteral("ENTCIDADE"));
        ExercicioImportacao = entidade.text(QStringLiteral("ENTEXERCICIO"));
    }
    // The input mask supplies the slash: "01" and "2023" give "012023", which the field holds as
    // "01/2023".
    MaskEdit1->setText(QStringLiteral("01") + ExercicioImportacao);
    // Both sides are trimmed, so padding does not prevent the match, and FIRST 1 settles duplicate
    // city names by taking one row. No match yields an empty value and leads to the message below.
    const QVariant codigo = m_db.scalar(QStringLiteral("SELECT FIRST 1 CODSIM FROM CIDADE WHERE trim(CIDADEDESC)= :PARAM1"),
                                        {{QStringLiteral("PARAM1"), cidade.trimmed()}});
    CodigoMunicipioSim.clear();
    // Keeps the ASCII digits and drops the rest, so a code stored as "12-3" becomes "123".
    for (const QChar c : codigo.toString())
        if (c >= u'0' && c <= u'9')
            CodigoMunicipioSim += c;
    // This is just a notice: the window remains usable, and later contexts carry the empty code.
    if (CodigoMunicipioSim.isEmpty())
        MostraAviso(QStringLiteral("Falta Informar o Código do Município para o SIM"));
}

void TImportaOrcamento::mascaraArquivos(const QString &mascara)
{
    m_mascara = mascara.split(u';', Qt::SkipEmptyParts);
    // The filter alone does not touch the list, so the folder is read again with the new patterns.
    DirectoryListBox1Change();
}

void TImportaOrcamento::DirectoryListBox1Change()
{
    FileListBox1->clear();
    const QString pasta = DirectoryListBox1->text();
    Label4->setText(pasta);
    // An empty path would make QDir read the program's working directory, hence the test. The list
    // is for viewing: the selected file is not passed on, the imports get the folder.
    if (!pasta.isEmpty())
        FileListBox1->addItems(QDir(pasta).entryList(m_mascara, QDir::Files, QDir::Name));
}

void TImportaOrcamento::RadioGroup1Click()
{
    if (RadioGroup1->itemIndex() == 1) {
        CheckBox1->setEnabled(true);
        mascaraArquivos(MascaraOrcamento);
    } else if (RadioGroup1->itemIndex() == 0) {
        mascaraArquivos(MascaraMensal);
    }
}

void TImportaOrcamento::RadioGroup1Exit()
{
    // Leaving the group is what unlocks the folder field, and it must be enabled first, as a
    // disabled widget cannot take the focus.
    DirectoryListBox1->setEnabled(true);
    DirectoryListBox1->setFocus();
    mascaraArquivos(RadioGroup1->itemIndex() == 0 ? MascaraMensal : MascaraOrcamento);
}

void TImportaOrcamento::RadioGroup2Exit()
{
    DirectoryListBox1->setEnabled(true);
    DirectoryListBox1->setFocus();
    const int i = RadioGroup1->itemIndex();
    mascaraArquivos(i == 0 ? MascaraMensal : i == 1 ? QStringLiteral("*.SIG;*.xSIG") : MascaraOrcamento);
}

void TImportaOrcamento::RadioGroup2Click()
{
    // First puts away what belongs to the previous mode, then shows what the new one needs.
    // Buttons that share a position would otherwise cover each other.
    const int modo = RadioGroup2->itemIndex();
    Imp2009->hide();
    Imp2010->hide();
    for (QPushButton *b : {Im2016, Imp2015, ImpAutarquia, Button1})
        b->hide();
    if (modo != 4)
        SpeedButton2->hide();
    // Increment and rounding belong to mode 1, whose handler, Imp2015Click, is the one that passes
    // them on.
    CheckBox6->setEnabled(modo == 1);
    CheckBox7->setEnabled(modo == 1);
    // Hiding the group does not clear its choice: contextoDaJanela still reads it for
    // ctx.orcamento.
    if (modo != 0)
        RadioGroup1->hide();
    const auto coloca = [](QPushButton *b) {
        b->move(130, 327);
        b->show();
    };
    switch (modo) {
    case 0:
        mascaraArquivos(MascaraMensal);
        // Only x is set; y stays as the constructor placed it.
        Im2016->move(90, Im2016->y());
        Im2016->show();
        RadioGroup1->show();
        RadioGroup1->setEnabled(true);
        break;
    case 1:
        mascaraArquivos(QStringLiteral("*.SIG;*.xSIG;.csv"));
        coloca(Imp2015);
        break;
    case 2:
        mascaraArquivos(QStringLiteral("*.SIG;*.xSIG"));
        coloca(SpeedButton2);
        SpeedButton2->setEnabled(true);
        break;
    case 3:
        mascaraArquivos(MascaraOrcamento);
        coloca(ImpAutarquia);
        break;
    case 4:
        // The file filter stays as it was, since this run is handed a web client.
        coloca(Button1);
        break;
    default:
        break;
    }
}

QString TImportaOrcamento::competencia() const
{
    // Strips the mask's slash: "01/2023" becomes "012023". A partly filled field gives fewer than
    // six digits, and no length is checked here.
    QString digitos;
    for (const QChar c : MaskEdit1->text())
        if (c.isDigit())
            digitos += c;
    return digitos;
}

ContextoHistoricoSim TImportaOrcamento::contextoDaJanela()
{
    // Values are copied at this moment, while the callbacks hold the window's address. The context
    // must therefore not be used after the window is gone.
    ContextoHistoricoSim ctx;
    ctx.competencia = competencia();
    ctx.pasta = DirectoryListBox1->text();
    ctx.orcamento = RadioGroup1->itemIndex() == 1;
    ctx.inserirBanco = CheckBox1->isChecked();
    // displayText keeps the blanks that text() drops, so the parts stay in place: with only "02"
    // typed it gives "02/  " and not "02/".
    QString unidade = MaskEdit2->displayText();
    unidade.replace(u'_', u' ');
    ctx.unidade = unidade.isEmpty() ? QStringLiteral("  /  ") : unidade;
    QString arrecadadora;
    for (const QChar c : MaskEdit3->text())
        if (c.isDigit())
            arrecadadora += c;
    // Digits only, without the slash: "02/01" is passed as "0201".
    ctx.unidadeArrecadadora = arrecadadora;
    ctx.tag = property("Tag").toInt();
    // Borrowed from the other window, not owned, and null when that window does not exist, so
    // users of ctx.sim have to allow for null.
    ctx.sim = FrmSimSIAFIC ? &FrmSimSIAFIC->contexto() : nullptr;
    ctx.codigoGoverno = m_codigoGoverno;
    ctx.codigoMunicipio = CodigoMunicipioSim;
    ctx.mostraArquivo = [this](const QString &titulo, const QString &passo) {
        Label1->setText(titulo);
        Label2->setText(passo);
    };
    ctx.progressoArquivo = [this](int p) { Gauge1->setValue(p); };
    // QProgressBar ignores a value above its maximum, 100 by default. Without the limit, a step to
    // 104 would leave the bar at its previous value instead of full.
    ctx.progressoGeral = [this](int p) { Gauge2->setValue(std::min(p, 100)); };
    // Lets the window repaint during a long run, but also delivers clicks and close requests,
    // which executa and closeEvent have to turn away.
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    ctx.focoUnidadeArrecadadora = [this] { MaskEdit3->setFocus(); };
    ctx.abreRelatorio = abreRelatorio;
    ctx.linhaEditor = [this](const QString &linha) { JvEditor1->appendPlainText(linha); };
    ctx.mostraEditor = [this] { JvEditor1->show(); };
    ctx.progressoTexto = [this](const QString &texto) { Edit2->setText(texto); };
    ctx.mostraRotulos = [this](const QString &mesAno, const QString &pasta) {
        Label3->setText(mesAno);
        Label4->setText(pasta);
    };
    return ctx;
}

void TImportaOrcamento::Im2016Click()
{
    Edit1->setText(DirectoryListBox1->text());
    ContextoHistoricoSim ctx = contextoDaJanela();
    ImportaHistoricoSim(ctx, m_db);
}

void TImportaOrcamento::Imp2009Click()
{
    Edit1->setText(DirectoryListBox1->text());
    ContextoHistoricoSim ctx = contextoDaJanela();
    Importa2009Sim(ctx, m_db);
}

void TImportaOrcamento::Imp2010Click()
{
    Edit1->setText(DirectoryListBox1->text());
    ContextoHistoricoSim ctx = contextoDaJanela();
    // The index goes over as it is, so the import receives -1 when neither "Mensal" nor
    // "Orçamento" is chosen.
    Importa2010Sim(ctx, m_db, RadioGroup1->itemIndex());
}

void TImportaOrcamento::ImpAutarquiaClick()
{
    executa([this] {
        ContextoHistoricoSim ctx = contextoDaJanela();
        ImportaAutarquiaSim(ctx, m_db);
    });
}

void TImportaOrcamento::Imp2015Click()
{
    // Runs in mode 1 alone; in another mode the click does nothing.
    if (RadioGroup2->itemIndex() != 1)
        return;
    ContextoOrcamentoTribunal ctx;
    ctx.janela = contextoDaJanela();
    ctx.exercicio = ExercicioImportacao;
    ctx.incremento = CheckBox6->isChecked();
    // Passed as text and not as a number, including the "%" the field starts with if the user left
    // it there.
    ctx.percentual = MaskEdit4->text();
    ctx.arredonda = CheckBox7->isChecked();
    ctx.casas = CasasArredondamento;
    // Changes the field only. ctx.janela took its own copy of the competence above and does not
    // follow.
    ctx.reescreveCompetencia = [this](const QString &competencia) {
        MaskEdit1->setText(competencia);
    };
    ctx.copiaPasta = [this](const QString &pasta) { Edit1->setText(pasta); };
    ctx.grade = [this](bool visivel) { DBGrid1->setVisible(visivel); };
    ImportaArquivosOrcamentoTribunal(ctx, m_db);
}

void TImportaOrcamento::SpeedButton2Click()
{
    ContextoHistoricoSim ctx = contextoDaJanela();
    ImportaLicitacoesTribunal(ctx, m_db, ArquivoContratadosTribunal());
}

void TImportaOrcamento::Button1Click()
{
    // The lambdas may hold this local by reference because executa returns only when the run has
    // ended.
    bool fecha = false;
    executa([this, &fecha] {
        ContextoRreoTribunal ctx;
        ctx.janela = contextoDaJanela();
        ctx.exercicio = ExercicioImportacao;
        // Shows the progress in the "Mes/Ano" caption, which keeps the last text after the run.
        ctx.passo = [this](const QString &texto) { Label3->setText(texto); };
        // Only notes the wish to close: a close() during the run would be refused by closeEvent.
        ctx.fechaJanela = [&fecha] { fecha = true; };
        platform::ClienteWeb cliente;
        ExecutaRreoTribunal(ctx, m_db, cliente);
    });
    // The window closes once the run no longer holds it.
    if (fecha)
        close();
}

void TImportaOrcamento::executa(const std::function<void()> &run)
{
    // While a run lets window messages through, no second run starts and the
    // window does not close.
    if (m_executando)
        return;
    m_executando = true;
    // These are greyed out for the user to see. Buttons not listed, such as the tools or Imp2009,
    // still take a click, but it ends at the flag test above.
    const QList<QPushButton *> botoes{Im2016, Imp2015, SpeedButton2, ImpAutarquia, Button1, Button2};
    for (QPushButton *b : botoes)
        b->setEnabled(false);
    // Events processed during a run could destroy the window; the QPointer then turns null and the
    // guard leaves the dead members alone.
    const QPointer<TImportaOrcamento> eu(this);
    // A scope guard, so that flag and buttons are restored on an exception as well as on a normal
    // return. Otherwise one failed import would leave the window locked and impossible to close.
    const auto fim = qScopeGuard([eu, botoes] {
        if (!eu)
            return;
        eu->m_executando = false;
        for (QPushButton *b : botoes)
            b->setEnabled(true);
    });
    run();
}

void TImportaOrcamento::keyPressEvent(QKeyEvent *event)
{
    // Receives the keys that the focused child did not handle. In the folder field and the file
    // list, Escape and Enter keep their default handling; elsewhere Escape closes and Enter moves
    // on like Tab.
    const bool naPasta = DirectoryListBox1->hasFocus() || FileListBox1->hasFocus();
    if (event->key() == Qt::Key_Escape && !naPasta) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !naPasta) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImportaOrcamento::closeEvent(QCloseEvent *event)
{
    // Covers each way of closing, Escape, the "Fechar" button and the title bar, since all arrive
    // here. With WA_DeleteOnClose, accepting would delete the window under the running import.
    if (m_executando) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}


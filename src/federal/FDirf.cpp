/*
 * Builds the DIRF window, fills its defaults from the entity record and starts the main,
 * complementary and partial generations. Pickers and database look-ups write into the boxes and
 * into a few members such as the declarant. contexto() copies both into a ContextoDirf, the click
 * handlers add progress callbacks, and executa() runs the generation on that copy. A generation
 * runs inside the click handler and lets Qt process events meanwhile, so m_executando is what
 * keeps a second run from starting and the window from closing.
 */
#include "FDirf.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Desktop.h"
#include "federal/FPrestadoresFolha.h"
#include "federal/Fmanad.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "registries/TCadastroBase.h"
#include "platform/FolderOpener.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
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
using namespace federal;

namespace {

// SelecionaPasta takes the starting folder in pasta and leaves the choice there. A refusal becomes
// an empty string, which is how btnLocFolderClick() tells a cancelled browser from a chosen
// folder.
QString seletorPadrao(QWidget *dono, const QString &titulo, const QString &inicial)
{
    QString pasta = inicial;
    return SelecionaPasta(dono, titulo, pasta) ? pasta : QString();
}

// The returned lambda takes no arguments, so it fits clicked(bool) and textChanged(QString) alike:
// Qt drops signal arguments that the receiver does not accept.
auto tratador(std::function<void()> fn)
{
    return [fn = std::move(fn)] { platform::runHandler(fn); };
}

// The box belongs to dono, which also deletes it. Boxes of the floating panels must get the panel
// as dono, so that they appear and hide with it.
QLineEdit *caixa(QWidget *dono, const QString &nome, const QString &texto = {})
{
    auto *e = new QLineEdit(texto, dono);
    e->setObjectName(nome);
    return e;
}

QToolButton *seletor(QWidget *dono, const QString &nome)
{
    auto *b = new QToolButton(dono);
    b->setObjectName(nome);
    b->setText(u"..."_s);
    return b;
}

// "12-345-678\0001-95": the organ CNPJ as the box shows it.
QString mascaraCnpj(const QString &digitos)
{
    if (digitos.isEmpty())
        return {};
    // The group sizes add up to the 14 digits of a CNPJ; separator i - 1 goes in front of group i.
    static const int partes[] = {2, 3, 3, 4, 2};
    static const QString separadores = u"--\\-"_s;
    QString r;
    qsizetype p = 0;
    // Stops when the digits run out, so a short text gets no trailing separator: "123456" gives
    // "12-345-6".
    for (int i = 0; i < 5 && p < digitos.size(); ++i) {
        if (i > 0)
            r += separadores.at(i - 1);
        r += digitos.mid(p, partes[i]);
        p += partes[i];
    }
    // Digits past the fourteenth are appended without punctuation. For a shorter text p is at or
    // beyond the end and mid() adds nothing.
    return r + digitos.mid(p);
}

void informa(const QString &texto)
{
    platform::prompt().message(u"Informação"_s, texto, platform::PromptIcon::Information);
}

}

// principal may be null: the window then works without its record pickers, whose handlers return
// at once. The database is held by reference and the main window by pointer, so both must outlive
// this window.
TDirf::TDirf(platform::Database &db, platform::MainWindow *principal, QWidget *parent)
    : QWidget(parent), m_db(db), m_principal(principal), m_seletorPasta(seletorPadrao),
      m_abrePasta([](const QString &pasta) { AbrePastaNoExplorer(pasta, true, true); })
{
    setObjectName(u"Dirf"_s);
    // Closing deletes the object, so it has to be created with new. closeEvent() holds this back
    // while a generation is running.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"D.I.R.F. Declaração de Imposto de Renda Retido na Fonte  ano calendário 2020"_s);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Comes before the sizing, because minimumSizeHint() is computed from the finished layout, and
    // before FormCreate(), which writes into the boxes.
    montaControles();
    // The designed size, wider where the captions of a row need it.
    setFixedSize(QSize(660, 460).expandedTo(minimumSizeHint()));
    platform::runHandler([this] { FormCreate(); });
}

// Builds the window from top to bottom: title band, grid of settings, progress bars, buttons, then
// two panels outside the layout. Signals and event filters are attached last, so the default texts
// set here start no database look-up.
void TDirf::montaControles()
{
    auto *raiz = new QVBoxLayout(this);
    auto *faixa = new QFrame(this);
    faixa->setAutoFillBackground(true);
    QPalette branca = faixa->palette();
    branca.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(branca);
    auto *titulos = new QVBoxLayout(faixa);
    Label6 = new QLabel(u"Geração da DIRF 2022 - Prazo de entrega: 28/02/2023 - 23:59"_s, faixa);
    Label6->setObjectName(u"Label6"_s);
    QFont negrito = Label6->font();
    negrito.setBold(true);
    Label6->setFont(negrito);
    Label6->setStyleSheet(u"color: blue"_s);
    titulos->addWidget(Label6);
    titulos->addWidget(new QLabel(u"Geração  de Arquivo  para  Importação  pelo  Programa Gerador da DIRF 2023"_s, faixa));
    raiz->addWidget(faixa);

    auto *grade = new QGridLayout;
    raiz->addLayout(grade);
    // Grid row shared by rotulo and linha. The caption goes in at l, then linha takes l++, so the
    // controls land beside it in column 1 and the next caption starts a new row.
    int l = 0;
    const auto rotulo = [this, grade](const QString &texto, int linha) {
        grade->addWidget(new QLabel(texto, this), linha, 0);
    };
    // The number paired with a widget is its stretch factor: {Edit6, 1}, {Edit7, 4} shares the
    // spare width one to four, while 0 leaves a button at its natural size.
    const auto linha = [grade](int n, std::initializer_list<std::pair<QWidget *, int>> ws) {
        auto *h = new QHBoxLayout;
        for (const auto &[w, s] : ws)
            h->addWidget(w, s);
        grade->addLayout(h, n, 1);
    };

    rotulo(u"Ano Calendário:"_s, l);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(u"SpinEdit1"_s);
    // Without an entity record the box stays at the minimum, 0. A value from the database outside
    // this range is clamped by setValue().
    SpinEdit1->setRange(0, 9999);
    MaskEdit1 = caixa(this, u"MaskEdit1"_s, u"6000"_s);
    CheckBox3 = new QCheckBox(u"Diária/Ajuda de Custo"_s, this);
    CheckBox3->setObjectName(u"CheckBox3"_s);
    CheckBox4 = new QCheckBox(u"Pessoa  Física  Serviços"_s, this);
    CheckBox4->setObjectName(u"CheckBox4"_s);
    CheckBox1 = new QCheckBox(u"Pessoa Jurídica"_s, this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox5 = new QCheckBox(u"P.F. Aluguel"_s, this);
    CheckBox5->setObjectName(u"CheckBox5"_s);
    for (QCheckBox *c : {CheckBox3, CheckBox4, CheckBox1})
        c->setChecked(true);
    CheckBox5->setEnabled(false);
    linha(l++, {{SpinEdit1, 1}, {new QLabel(u"Considerar Valores Superiores a:"_s, this), 0}, {MaskEdit1, 1}});
    auto *grupos = new QHBoxLayout;
    for (QCheckBox *c : {CheckBox3, CheckBox4, CheckBox1, CheckBox5})
        grupos->addWidget(c);
    grade->addLayout(grupos, l++, 1);

    rotulo(u"Pasta de Saída:"_s, l);
    Edit2 = caixa(this, u"Edit2"_s, platform::mapFixedPath(u"C:\\QUARVO\\CONTABILIDADE"_s));
    btnLocFolder = seletor(this, u"btnLocFolder"_s);
    linha(l++, {{Edit2, 1}, {btnLocFolder, 0}});

    rotulo(u"Órgãos:"_s, l);
    BitBtn4 = seletor(this, u"BitBtn4"_s);
    Edit8 = caixa(this, u"Edit8"_s);
    MaskEdit2 = caixa(this, u"MaskEdit2"_s);
    // Read-only because Edit8Exit() derives this box and Edit9 from the organ code; they change
    // when Edit8 does.
    MaskEdit2->setReadOnly(true);
    Edit9 = caixa(this, u"Edit9"_s);
    Edit9->setReadOnly(true);
    CheckBox2 = new QCheckBox(u"Exceto"_s, this);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    linha(l++, {{BitBtn4, 0}, {Edit8, 1}, {MaskEdit2, 2}, {Edit9, 2}, {CheckBox2, 0}});

    rotulo(u"Contas Extra I.R.R.F.:"_s, l);
    BitBtn3 = seletor(this, u"BitBtn3"_s);
    // Edit6 shows the account last picked and Edit7 gathers the list, which is what contexto()
    // reads. Edit3 with acEdit1 and Edit10 with Edit11 split the work in the same way.
    Edit6 = caixa(this, u"Edit6"_s);
    Edit7 = caixa(this, u"Edit7"_s);
    linha(l++, {{BitBtn3, 0}, {Edit6, 1}, {Edit7, 4}});

    rotulo(u"Classificação  I.R.R.F.:"_s, l);
    BitBtn2 = seletor(this, u"BitBtn2"_s);
    Edit3 = caixa(this, u"Edit3"_s, u"111204310000000"_s);
    acEdit1 = caixa(this, u"acEdit1"_s, u"111204310100000-111204310101000-111204310200000-111204310201000"_s);
    linha(l++, {{BitBtn2, 0}, {Edit3, 1}, {acEdit1, 4}});

    rotulo(u"Conta-Extra SEST/SENAT:"_s, l);
    BitBtn1 = seletor(this, u"BitBtn1"_s);
    Edit1 = caixa(this, u"Edit1"_s, u"100000019"_s);
    // Unlike the validators further down, this limit also cuts text put in by setText().
    Edit1->setMaxLength(9);
    edtAbreviacao = caixa(this, u"edtAbreviacao"_s);
    edtAbreviacao->setEnabled(false);
    linha(l++, {{BitBtn1, 0}, {Edit1, 1}, {edtAbreviacao, 4}});

    rotulo(u"Contas Previdência.:"_s, l);
    BitBtn6 = seletor(this, u"BitBtn6"_s);
    Edit10 = caixa(this, u"Edit10"_s);
    Edit11 = caixa(this, u"Edit11"_s);
    linha(l++, {{BitBtn6, 0}, {Edit10, 1}, {Edit11, 4}});

    rotulo(u"Responsável "_s, l);
    BitBtn7 = seletor(this, u"BitBtn7"_s);
    Edit13 = caixa(this, u"Edit13"_s);
    Edit12 = caixa(this, u"Edit12"_s);
    linha(l++, {{BitBtn7, 0}, {Edit13, 1}, {Edit12, 4}});

    rotulo(u"Processando:"_s, l);
    Edit4 = caixa(this, u"Edit4"_s);
    Edit5 = caixa(this, u"Edit5"_s);
    Edit5->setEnabled(false);
    linha(l++, {{Edit4, 4}, {Edit5, 1}});

    // At most 12 characters typed; a longer code put in by a picker stays whole.
    for (QLineEdit *e : {Edit3, Edit6, Edit8, Edit10})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u".{0,12}"_s), e));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar3 = new QProgressBar(this);
    ProgressBar4 = new QProgressBar(this);
    int b = 1;
    // The order of this list matches the bar numbers, counted from 1, that the mostraProgresso
    // callbacks receive.
    for (QProgressBar *p : {ProgressBar1, ProgressBar2, ProgressBar3, ProgressBar4}) {
        p->setObjectName(u"ProgressBar%1"_s.arg(b++));
        p->setRange(0, 100);
        p->setValue(0);
        p->setMaximumHeight(12);
        p->setTextVisible(false);
        raiz->addWidget(p);
    }

    Button1 = new QPushButton(u"Gerar DIRF"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button2 = new QPushButton(u"Cancelar"_s, this);
    Button2->setObjectName(u"Button2"_s);
    Button3 = new QPushButton(u"DIRF Complementar"_s, this);
    Button3->setObjectName(u"Button3"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    botoes->addWidget(Button3);
    raiz->addLayout(botoes);

    // The two panels float over the window, hidden until their triggers.
    PainelComplementar = new QFrame(this);
    PainelComplementar->setObjectName(u"PainelComplementar"_s);
    PainelComplementar->setFrameShape(QFrame::Panel);
    PainelComplementar->setAutoFillBackground(true);
    auto *pc = new QGridLayout(PainelComplementar);
    edtNatureza48 = caixa(PainelComplementar, u"edtNatureza48"_s);
    edtReceita48 = caixa(PainelComplementar, u"edtReceita48"_s);
    sb48 = new QPushButton(u"gerar"_s, PainelComplementar);
    sb48->setObjectName(u"sb48"_s);
    pc->addWidget(new QLabel(u"Natureza Despesa"_s, PainelComplementar), 0, 0);
    pc->addWidget(edtNatureza48, 1, 0);
    pc->addWidget(new QLabel(u"Cod Receita"_s, PainelComplementar), 2, 0);
    pc->addWidget(edtReceita48, 3, 0);
    pc->addWidget(sb48, 4, 0);
    // Window coordinates, since no layout manages the panel. Button3Click() moves it to the same
    // spot before showing it.
    PainelComplementar->setGeometry(256, 104, 217, 161);
    PainelComplementar->hide();

    PainelParcial = new QFrame(this);
    PainelParcial->setObjectName(u"PainelParcial"_s);
    PainelParcial->setFrameShape(QFrame::Panel);
    PainelParcial->setAutoFillBackground(true);
    auto *pp = new QGridLayout(PainelParcial);
    edtReceita31 = caixa(PainelParcial, u"edtReceita31"_s);
    edtNatureza31 = caixa(PainelParcial, u"edtNatureza31"_s);
    BitBtn5 = new QPushButton(u"Gerar"_s, PainelParcial);
    BitBtn5->setObjectName(u"BitBtn5"_s);
    pp->addWidget(new QLabel(u"Cod Rec."_s, PainelParcial), 0, 0);
    pp->addWidget(edtReceita31, 1, 0);
    pp->addWidget(new QLabel(u"Natureza Despesa"_s, PainelParcial), 2, 0);
    pp->addWidget(edtNatureza31, 3, 0);
    pp->addWidget(BitBtn5, 4, 0);
    PainelParcial->resize(281, 153);
    PainelParcial->hide();

    // Enter moves the focus with focusNextChild(), so this chain is also the path Enter follows
    // through these boxes.
    setTabOrder(SpinEdit1, MaskEdit1);
    setTabOrder(MaskEdit1, Edit2);
    setTabOrder(Edit2, Edit6);
    setTabOrder(Edit6, Edit3);
    setTabOrder(Edit3, Edit1);

    connect(btnLocFolder, &QToolButton::clicked, this, tratador([this] { btnLocFolderClick(); }));
    connect(BitBtn1, &QToolButton::clicked, this, tratador([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QToolButton::clicked, this, tratador([this] { BitBtn2Click(); }));
    connect(BitBtn3, &QToolButton::clicked, this, tratador([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QToolButton::clicked, this, tratador([this] { BitBtn4Click(); }));
    connect(BitBtn6, &QToolButton::clicked, this, tratador([this] { BitBtn6Click(); }));
    connect(BitBtn7, &QToolButton::clicked, this, tratador([this] { BitBtn7Click(); }));
    // textChanged also fires for text set by code, so BitBtn1Click() passes through Edit1Change()
    // when it fills the box.
    connect(Edit1, &QLineEdit::textChanged, this, tratador([this] { Edit1Change(); }));
    connect(Button1, &QPushButton::clicked, this, tratador([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, tratador([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, tratador([this] { Button3Click(); }));
    connect(sb48, &QPushButton::clicked, this, tratador([this] { sb48Click(); }));
    connect(BitBtn5, &QPushButton::clicked, this, tratador([this] { BitBtn5Click(); }));
    // QLabel has no double-click signal, so eventFilter() watches the title for one; it opens the
    // partial panel.
    Label6->installEventFilter(this);
    // findChildren() is recursive, so the boxes inside the two panels get the filter too. The loop
    // has to stay after the panels are built: a box created later would not react to Enter.
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QSpinBox *>(w) || qobject_cast<QCheckBox *>(w))
            w->installEventFilter(this);
}

// Takes the entity with the lowest ENTCOD as the one the window works for. With an empty table the
// boxes keep the texts given by montaControles() and the entity members stay empty.
void TDirf::FormCreate()
{
    platform::Query q = m_db.query(
        u"SELECT FIRST 1 ENTTIPO, ENTCNPJ, ENTNOME, ENTEXERCICIO, ENTUF FROM ENTIDADE ORDER BY ENTCOD"_s);
    q.exec();
    if (!q.next())
        return;
    m_tipoEntidade = q.text(u"ENTTIPO"_s);
    m_cnpjEntidade = q.text(u"ENTCNPJ"_s);
    m_nomeEntidade = q.text(u"ENTNOME"_s);
    SpinEdit1->setValue(int(q.integer(u"ENTEXERCICIO"_s)));
    // Ready-made accounts for entities in CE: ENTTIPO "2" gets the numbers starting with 2, other
    // types those starting with 1. Type "1", for instance, gives 100070000 in Edit6 and Edit7 and
    // "100030000 100040000" in Edit11. For other states these boxes stay empty.
    if (q.text(u"ENTUF"_s) == u"CE"_s) {
        const bool camara = m_tipoEntidade == u"2"_s;
        const QString irrf = camara ? u"200070000"_s : u"100070000"_s;
        Edit6->setText(irrf);
        Edit7->setText(irrf);
        Edit11->setText(camara ? u"200030000 200040000"_s : u"100030000 100040000"_s);
    }
}

// The result is a snapshot: typing in the boxes during a run does not reach the generation.
// NaturezaDespesa, CodigoReceita and the callbacks are not filled here; the click handlers that
// need them add them afterwards.
ContextoDirf TDirf::contexto() const
{
    ContextoDirf c;
    c.AnoCalendario = SpinEdit1->value();
    c.PastaSaida = Edit2->text();
    c.LimiteTexto = MaskEdit1->text();
    c.Grupo0561 = CheckBox3->isChecked();
    c.Grupo0588 = CheckBox4->isChecked();
    c.Grupo1708 = CheckBox1->isChecked();
    c.ContasIrrf = Edit7->text();
    c.ClassificacoesIrrf = acEdit1->text();
    c.ContaSest = Edit1->text();
    c.ContasPrevidencia = Edit11->text();
    c.ListaOrgaos = Edit9->text();
    // Taken from the member because MaskEdit2 holds the punctuated form, while m_cnpjOrgao keeps
    // the text as the database gave it.
    c.CnpjOrgao = m_cnpjOrgao;
    c.Exceto = CheckBox2->isChecked();
    c.CnpjDeclarante = m_cnpjDeclarante;
    c.NomeDeclarante = m_nomeDeclarante;
    c.CpfResponsavel = Edit13->text();
    c.NomeResponsavel = Edit12->text();
    c.CnpjEntidade = m_cnpjEntidade;
    c.NomeEntidade = m_nomeEntidade;
    return c;
}

void TDirf::btnLocFolderClick()
{
    // The counter is tested before it is raised, so the first opening has an empty title and later
    // ones carry the caption.
    const QString titulo = m_aberturasBrowser++ > 0 ? u"Selecione um diretório"_s : QString();
    const QString escolhida = m_seletorPasta(this, titulo, m_pastaBrowser);
    // A cancelled browser keeps its previous folder, which the box takes all the same.
    if (!escolhida.isEmpty())
        m_pastaBrowser = escolhida;
    Edit2->setText(m_pastaBrowser);
}

// CEOCODIGOSEQ is the key the picker returns in Tag, while CEOCOD is the account code shown in the
// boxes. With no such row both strings come back empty.
std::pair<QString, QString> TDirf::contaExtra(int chave)
{
    platform::Query q =
        m_db.query(u"SELECT CEOCOD, CEONOME FROM CONTAS_EXTRAORC WHERE CEOCODIGOSEQ = :CHAVE"_s);
    q.bind(u"CHAVE"_s, chave).exec();
    if (!q.next())
        return {};
    return {q.text(u"CEOCOD"_s), q.text(u"CEONOME"_s)};
}

void TDirf::BitBtn1Click()
{
    if (!m_principal)
        return;
    const auto [codigo, nome] = contaExtra(registries::AbreSeletor(u"TContasExtraOrcamentarias"_s, *m_principal).Tag);
    // Filling Edit1 triggers Edit1Change(), which looks the name up by code and takes the first
    // match. The name of the row really picked is therefore written afterwards; in the opposite
    // order a code shared by two rows could end up with the other row's name.
    Edit1->setText(codigo);
    edtAbreviacao->setText(nome);
}

void TDirf::BitBtn3Click()
{
    if (!m_principal)
        return;
    const auto [codigo, nome] = contaExtra(registries::AbreSeletor(u"TContasExtraOrcamentarias"_s, *m_principal).Tag);
    Edit6->setText(codigo);
    // Adds to the list instead of replacing it: "100070000" and a pick of 100070001 give
    // "100070000;100070001".
    Edit7->setText(Edit7->text() + u';' + codigo);
    Edit4->setText(nome);
    activateWindow();
}

void TDirf::BitBtn6Click()
{
    if (!m_principal)
        return;
    const auto [codigo, nome] = contaExtra(registries::AbreSeletor(u"TContasExtraOrcamentarias"_s, *m_principal).Tag);
    Edit10->setText(codigo);
    // The first account goes in without a separator. Picks after the CE defaults follow their
    // space-separated pair: "100030000 100040000" and 100050000 give "100030000
    // 100040000;100050000".
    Edit11->setText(Edit11->text().isEmpty() ? codigo : Edit11->text() + u';' + codigo);
    Edit4->setText(nome);
    activateWindow();
}

void TDirf::BitBtn2Click()
{
    if (!m_principal)
        return;
    const QString codigo = registries::AbreSeletor(u"TNaturezaReceita"_s, *m_principal).CodigoEscolhido;
    // This picker hands back the code itself, not a key to look up. An empty code leaves both
    // boxes as they were, so no stray '-' gets into the list.
    if (!codigo.isEmpty()) {
        Edit3->setText(codigo);
        acEdit1->setText(acEdit1->text() + u'-' + codigo);
    }
    activateWindow();
}

void TDirf::BitBtn4Click()
{
    if (!m_principal)
        return;
    const int codigo = registries::AbreSeletor(u"TOrgaos"_s, *m_principal).Tag;
    // Pads to two digits, the form Edit8Exit() then compares with ORGCODIGO: 5 becomes "05", 12
    // stays "12", and a longer code is not cut.
    Edit8->setText(QString::number(codigo).rightJustified(2, u'0'));
    // setText() causes no focus change, so the look-up that normally follows leaving the box is
    // called directly.
    Edit8Exit();
    activateWindow();
}

void TDirf::BitBtn7Click()
{
    if (!m_principal)
        return;
    const int chave = registries::AbreSeletor(u"TPessoa"_s, *m_principal).Tag;
    platform::Query q = m_db.query(u"SELECT PESNOME, PESCPF FROM PESSOA WHERE PESCOD = :PESCOD"_s);
    q.bind(u"PESCOD"_s, chave).exec();
    const bool achou = q.next();
    // When no person is found both boxes are cleared, and an empty Edit13 makes Button1Click() ask
    // for the responsible person.
    Edit12->setText(achou ? q.text(u"PESNOME"_s) : QString());
    Edit13->setText(achou ? q.text(u"PESCPF"_s) : QString());
    activateWindow();
}

// Resolves the organ code in Edit8 into the declarant and the organ list. An unknown code clears
// the organ CNPJ and its box, so nothing of the organ chosen before stays behind in them.
void TDirf::Edit8Exit()
{
    platform::Query orgao = m_db.query(u"SELECT ORGCNPJ, ORGNOME FROM ORGAO WHERE ORGCODIGO = :CODIGO"_s);
    orgao.bind(u"CODIGO"_s, Edit8->text()).exec();
    const bool achou = orgao.next();
    m_cnpjOrgao = achou ? orgao.text(u"ORGCNPJ"_s) : QString();
    m_cnpjDeclarante = m_cnpjOrgao;
    m_nomeDeclarante = Nome60(achou ? SoLetras(orgao.text(u"ORGNOME"_s)) : QString());
    MaskEdit2->setText(mascaraCnpj(m_cnpjOrgao));
    // Organs can share a CNPJ, so the list is made of the codes registered under the one just
    // found, not just the typed code. Three organs 01, 05 and 12 with the same CNPJ give
    // "01-05-12", whichever of them was entered.
    platform::Query mesmos =
        m_db.query(u"SELECT ORGCODIGO FROM ORGAO WHERE ORGCNPJ = :CNPJ ORDER BY ORGCODIGO"_s);
    mesmos.bind(u"CNPJ"_s, m_cnpjOrgao).exec();
    QStringList codigos;
    while (mesmos.next())
        codigos << mesmos.text(u"ORGCODIGO"_s);
    Edit9->setText(codigos.join(u'-'));
}

// Runs on changes of the text and again when the box loses the focus. An emptied box returns early
// and leaves the name shown before.
void TDirf::Edit1Change()
{
    if (Edit1->text().isEmpty())
        return;
    // Both sides are compared as text, so letters in the box find no row instead of failing to
    // convert to a number. Where a code is repeated, the row with the lowest CEOCODIGOSEQ supplies
    // the name.
    platform::Query q = m_db.query(
        u"SELECT FIRST 1 CEONOME FROM CONTAS_EXTRAORC WHERE CAST(CEOCOD AS VARCHAR(20)) = :CODIGO ORDER BY CEOCODIGOSEQ"_s);
    q.bind(u"CODIGO"_s, Edit1->text()).exec();
    edtAbreviacao->setText(q.next() ? q.text(u"CEONOME"_s) : QString());
}

// Shared frame of the three generations. The flag goes up before geracao() is called, because the
// generation processes events and a click could otherwise come back in here. An exception from
// geracao() passes on to the caller after the cleanup.
void TDirf::executa(const std::function<void()> &geracao)
{
    if (m_executando)
        return;
    m_executando = true;
    // Button2 is left out, so it still responds during a run.
    const QList<QWidget *> travados{Button1, Button3, sb48, BitBtn5, BitBtn1, BitBtn2,
                                    BitBtn3, BitBtn4, BitBtn6, BitBtn7, btnLocFolder};
    QList<QWidget *> liberar;
    // Records just the widgets that were enabled, so one already disabled for another reason is
    // not switched on at the end. Button1 is handled apart because its return depends on how the
    // run ends.
    for (QWidget *w : travados)
        if (w != Button1 && w->isEnabled()) {
            w->setEnabled(false);
            liberar << w;
        }
    Button1->setEnabled(false);
    // The destructor runs on a normal return and on an exception alike, so a failed generation
    // cannot leave the pickers disabled or the window impossible to close.
    struct Libera {
        TDirf *j;
        QList<QWidget *> ws;
        ~Libera()
        {
            for (QWidget *w : ws)
                w->setEnabled(true);
            j->m_executando = false;
        }
    } libera{this, liberar};
    geracao();
    // Only a run that ended normally gives "Gerar DIRF" back; after an error "Cancelar" does.
    Button1->setEnabled(true);
}

void TDirf::Button1Click()
{
    // Button1 stays disabled after a failed run, and this check makes a direct call of the handler
    // respect that as well.
    if (m_executando || !Button1->isEnabled())
        return;
    if (Edit13->text().isEmpty()) {
        platform::prompt().message(u"Atenção"_s, u"Informe o Responsável pela Informação"_s,
                                   platform::PromptIcon::Warning);
        Edit13->setFocus();
        return;
    }
    // ctx is local and the lambda given to executa() captures it by reference. That works because
    // executa() calls the lambda before returning; a deferred or threaded run would need its own
    // copy.
    ContextoDirf ctx = contexto();
    LimiteDirf(ctx.LimiteTexto);   // a text that is no number ends here, nothing changed
    ctx.mostraPessoa = [this](const QString &nome, const QString &contagem) {
        Edit4->setText(nome);
        Edit5->setText(contagem);
    };
    ctx.mostraProgresso = [this](int barra, int porcento) {
        QProgressBar *barras[] = {ProgressBar1, ProgressBar2, ProgressBar3, ProgressBar4};
        // barra counts from 1 and must lie between 1 and 4, as the index is not checked: bar 1 is
        // barras[0].
        barras[barra - 1]->setValue(porcento);
    };
    // Keeps the boxes and bars repainting during the run. It also delivers clicks and close
    // requests, which m_executando then turns away.
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    executa([&] {
        const ResultadoDirf r = GeraDirf(ctx, m_db);
        informa(u"DIRF gerada na pasta "_s + ctx.PastaSaida + u" Pessoas Naturais: "_s +
                QString::number(r.PessoasFisicas) + u" Pessoas Jurídicas: "_s + QString::number(r.PessoasJuridicas));
        // The opener can be replaced through defineAbrePasta(), and an empty function there means
        // that no folder is opened.
        if (m_abrePasta)
            m_abrePasta(CaminhoDirf(ctx.PastaSaida, QString()));
    });
}

// Gives "Gerar DIRF" back after a run that ended in an error. Pressed during a run it enables the
// button too, but a click on it starts nothing, since Button1Click() tests m_executando first.
void TDirf::Button2Click()
{
    QCoreApplication::processEvents();
    Button1->setEnabled(true);
}

void TDirf::Button3Click()
{
    PainelComplementar->move(256, 104);
    PainelComplementar->show();
    // Puts the panel above the partial one, which may still be open and overlaps this area.
    PainelComplementar->raise();
    edtNatureza48->setFocus();
}

void TDirf::Label6DblClick()
{
    PainelParcial->move(90, 90);
    PainelParcial->show();
    PainelParcial->raise();
}

// Unlike the main run, this one takes an expense nature and a revenue code from its panel and does
// not ask for a responsible person.
void TDirf::sb48Click()
{
    if (m_executando)
        return;
    ContextoDirf ctx = contexto();
    ctx.NaturezaDespesa = edtNatureza48->text();
    ctx.CodigoReceita = edtReceita48->text();
    // The panel closes before the run starts, leaving the progress boxes and bars in view. Its
    // texts remain for the next opening.
    PainelComplementar->hide();
    ctx.mostraPessoa = [this](const QString &nome, const QString &contagem) {
        Edit4->setText(nome);
        Edit5->setText(contagem);
    };
    ctx.mostraProgresso = [this](int barra, int porcento) {
        QProgressBar *barras[] = {ProgressBar1, ProgressBar2, ProgressBar3, ProgressBar4};
        barras[barra - 1]->setValue(porcento);
    };
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    executa([&] {
        GeraDirfComplementar(ctx, m_db);
        informa(u"DIRF Complementar Salva!"_s);
    });
}

// Same sequence as sb48Click(), with the other panel's boxes and with the threshold checked before
// the run.
void TDirf::BitBtn5Click()
{
    if (m_executando)
        return;
    ContextoDirf ctx = contexto();
    ctx.CodigoReceita = edtReceita31->text();
    ctx.NaturezaDespesa = edtNatureza31->text();
    // Hidden before the threshold is checked, so a rejected value leaves the panel closed; a
    // double click on the title brings it back with its texts intact.
    PainelParcial->hide();
    LimiteDirf(ctx.LimiteTexto);   // a text that is no number ends here, nothing changed
    ctx.mostraPessoa = [this](const QString &nome, const QString &contagem) {
        Edit4->setText(nome);
        Edit5->setText(contagem);
    };
    ctx.mostraProgresso = [this](int barra, int porcento) {
        QProgressBar *barras[] = {ProgressBar1, ProgressBar2, ProgressBar3, ProgressBar4};
        barras[barra - 1]->setValue(porcento);
    };
    ctx.processaEventos = [] { QCoreApplication::processEvents(); };
    executa([&] {
        GeraDirfParcial(ctx, m_db);
        informa(u"DIRF Gerada"_s);
    });
}

// Receives the events of the title label and of the input boxes registered in montaControles().
// Returning true swallows the event; the rest goes on to the widget.
bool TDirf::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label6 && event->type() == QEvent::MouseButtonDblClick) {
        platform::runHandler([this] { Label6DblClick(); });
        return true;
    }
    // The look-ups run here, but the event is not swallowed: the box still needs its own FocusOut
    // to drop the cursor and finish editing.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit8)
            platform::runHandler([this] { Edit8Exit(); });
        else if (watched == Edit1)
            platform::runHandler([this] { Edit1Change(); });
    } else if (event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Enter acts like Tab. The key is consumed so that the box does not handle it as well.
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The generation uses this window through its callbacks, and closing would delete it because of
// WA_DeleteOnClose. Events are processed during a run, so a close request can arrive in the middle
// of one.
void TDirf::closeEvent(QCloseEvent *event)
{
    // A run in progress keeps the window.
    if (m_executando) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Must run before a window is requested by one of these names. It also registers the module of
// Fmanad.h, so a single call covers the three registrations.
void RegistraModuloFederal()
{
    // The windows are created without a parent and delete themselves on closing. TDirf receives
    // the main window as well as the connection, because its pickers open through it.
    RegistraFabricaJanela(u"TDirf"_s, [](platform::MainWindow &principal) -> QWidget * {
        return new TDirf(principal.SQLConnection1, &principal);
    });
    RegistraFabricaJanela(u"TPrestadoresFolha"_s, [](platform::MainWindow &principal) -> QWidget * {
        return new TPrestadoresFolha(principal.SQLConnection1, principal.NomeEntidade);
    });
    RegistraModuloManad();
}

/*
 * Implements the common window of the registries, built from a description: a page with grid and
 * search, a page with one edit per described column, and a column of buttons. Buttons and keys
 * lead to m_logica, which works on the data set; the data set's callbacks come back here, where
 * atualizaBotoes and carregaEdicoes bring buttons, grid and edits into line with its state. Typed
 * values travel the other way only on saving, through gravaEdicoes and valorDaEdicao. The event
 * filter adds the keyboard rules, the checks on leaving an edit and the refusal to leave the data
 * page during an edit. AbreSeletor runs such a window as a modal picker and returns the chosen
 * key.
 */
#include "TCadastroBase.h"

#include "EditConsulta.h"
#include "EditorDetalhe.h"
#include "ModeloGrade.h"

#include "platform/MainWindow.h"
#include "platform/Text.h"
#include "platform/Documents.h"
#include "platform/WindowFactories.h"
#include "platform/Database.h"
#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace registries {

using platform::RowSet;

namespace {

// The one shared runner for picker windows. While it is empty, AbreSeletor waits in an event loop
// of its own.
ExecutorModal &executor()
{
    static ExecutorModal e;
    return e;
}

const QString Confirmacao = QString::fromUtf8("Confirmação");
// The part after the semicolon makes "_" the mark of an unfilled place. The slashes stay in the
// text even when nothing is typed, which is why valorDaEdicao looks for digits to tell an empty
// date.
const QString MascaraData = QStringLiteral("99/99/9999;_");
const QString FormatoData = QStringLiteral("dd/MM/yyyy");

// Wide enough for the longest of its items and its typed text.
void ajustaLarguraCombo(QComboBox &combo)
{
    // Only ever widens the box: the present minimum width takes part in the final maximum.
    const QFontMetrics fm = combo.fontMetrics();
    int texto = fm.horizontalAdvance(combo.currentText());
    for (int i = 0; i < combo.count(); ++i)
        texto = std::max(texto, fm.horizontalAdvance(combo.itemText(i)));
    // Room for the frame and the drop-down arrow.
    combo.setMinimumWidth(std::max(combo.minimumWidth(), texto + 4 * fm.averageCharWidth() + 24));
}

// An edit as wide as the text its column holds, up to a line of 60 characters.
void ajustaLarguraEdicao(QWidget &edicao, int caracteres)
{
    const QFontMetrics fm = edicao.fontMetrics();
    // A column of 2 characters gets the room of 4 and one of 200 the room of 60; two more
    // characters and 12 pixels are added for the margins.
    const int n = std::clamp(caracteres, 4, 60);
    edicao.setMinimumWidth(fm.averageCharWidth() * n + 2 * fm.averageCharWidth() + 12);
}

// Refuses a typed text holding more than its limit of characters besides
// the separators.
class ValidadorTamanho : public QValidator {
public:
    ValidadorTamanho(int limite, QString separadores, QObject *parent)
        : QValidator(parent), m_limite(limite), m_separadores(std::move(separadores))
    {
    }
    // carregaEdicoes adjusts the limit to the record being shown.
    void defineLimite(int limite) { m_limite = limite; }
    // Answering Invalid makes the line edit reject the keystroke. With limit 14 and separators
    // "./-", "12.345.678/0001-95" counts 14 and is accepted, while one more digit is refused.
    State validate(QString &texto, int &) const override
    {
        const auto n = std::count_if(texto.begin(), texto.end(), [this](QChar c) { return !m_separadores.contains(c); });
        return n > m_limite ? Invalid : Acceptable;
    }

private:
    int m_limite;
    QString m_separadores;
};

// A hint shows as the tool tip and in the main window's hint panel.
void defineDica(QWidget *w, const QString &dica)
{
    w->setToolTip(dica);
    w->setStatusTip(dica);
}

}

// Passing an empty function returns AbreSeletor to its own event loop.
void DefineExecutorModal(ExecutorModal e)
{
    executor() = std::move(e);
}

// The order matters: the widgets are built first, then limited in length, and only then are the
// callbacks set that reach into them. The rights come last because they look the buttons up by
// name.
TCadastroBase::TCadastroBase(platform::Database &db, const DescricaoCadastro &descricao, const QString &nomeEntidade,
                             QWidget *parent)
    : QWidget(parent), m_db(db), m_descricao(descricao),
      m_logica(std::make_unique<CadastroLogica>(db, descricao))
{
    setObjectName(descricao.classe);
    setWindowTitle(descricao.titulo);
    setProperty(PropriedadeCentrada, true);
    m_logica->nomeEntidade = nomeEntidade;
    montaTela();
    limitaTamanhos();
    m_logica->foca = [this](const QString &c) { foca(c); };
    // Runs after a successful save: page, focus and, in a picker that asks for it, the immediate
    // choice of the saved record, which closes the window.
    m_logica->aposGravar = [this] {
        if (m_descricao.consultaAposSalvar)
            PageControl1->setCurrentWidget(PaginaConsulta);
        // A child also reports itself invisible while its window is hidden. The second test
        // separates that case from a button hidden on its own, which must not get the focus.
        if (btnincluir->isVisible() || !isVisible())
            btnincluir->setFocus();
        if (ModoAbertura == 2 && m_descricao.modoEscolha && m_descricao.escolheAposSalvar)
            escolhe();
    };
    RowSet &d = dados();
    d.stateChanged = [this] { atualizaBotoes(); };
    // The edits are loaded before the window's own hook runs, so aoRolar finds the new record's
    // values in them.
    d.afterScroll = [this] {
        carregaEdicoes();
        if (aoRolar)
            aoRolar(*this);
    };
    d.afterCancel = [this] {
        if (m_descricao.consultaAposCancelar)
            PageControl1->setCurrentWidget(PaginaConsulta);
    };
    d.afterDelete = [this] { atualizaBotoes(); };
    // Created after montaTela, because a look-up works with an edit that must already exist.
    for (const ConsultaCadastro &c : m_descricao.consultas)
        m_consultas.push_back(new EditConsulta(*this, c));
    aplicaDireitos();
}

TCadastroBase::~TCadastroBase()
{
    // The registry's helpers (look-ups, exit checks) go before the data set
    // they watch: closing the window still sends focus events to them.
    const QObjectList filhos = children();
    // The loop runs over a copy of the list, since each delete removes the object from children().
    // Widgets, layout and grid model are left to the base class.
    for (QObject *o : filhos)
        if (!o->isWidgetType() && !qobject_cast<QLayout *>(o) && o != m_modelo)
            delete o;
}

// Builds both pages, the buttons and the navigator, and connects them. It runs once, from the
// constructor, and the other methods rely on every button pointer being set by it.
void TCadastroBase::montaTela()
{
    auto *raiz = new QHBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    PaginaConsulta = new QWidget;
    PaginaConsulta->setObjectName(QStringLiteral("PaginaConsulta"));
    auto *lc = new QVBoxLayout(PaginaConsulta);
    JvDBGrid1 = new QTableView;
    JvDBGrid1->setObjectName(QStringLiteral("JvDBGrid1"));
    // The model keeps references to the data set and to the column list and copies neither, so
    // both have to stay in place while the grid uses it.
    m_modelo = new ModeloGrade(dados(), m_descricao.grade, this);
    JvDBGrid1->setModel(m_modelo);
    JvDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JvDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    JvDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through its cells.
    JvDBGrid1->setTabKeyNavigation(false);
    JvDBGrid1->horizontalHeader()->setSectionsClickable(true);
    JvDBGrid1->setMinimumSize(560, 280);
    lc->addWidget(JvDBGrid1, 1);
    auto *linha = new QHBoxLayout;
    auto rotulado = [&](const QString &rotulo, QWidget *w) {
        auto *v = new QVBoxLayout;
        v->addWidget(new QLabel(rotulo));
        v->addWidget(w);
        linha->addLayout(v);
    };
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The items keep the order of camposBusca because the box hands only its index to
    // escolheCampo.
    for (const CampoBusca &c : m_descricao.camposBusca)
        ComboBox1->addItem(c.titulo);
    ajustaLarguraCombo(*ComboBox1);
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(ItensMetodo());
    ajustaLarguraCombo(*ComboBox2);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    rotulado(QStringLiteral("Campo:"), ComboBox1);
    rotulado(QString::fromUtf8("Método:"), ComboBox2);
    rotulado(QStringLiteral("Texto a consultar:"), Edit1);
    lc->addLayout(linha);
    PageControl1->addTab(PaginaConsulta, QStringLiteral("C o n s u l t a r"));

    PaginaCadastro = new QWidget;
    PaginaCadastro->setObjectName(QStringLiteral("PaginaCadastro"));
    auto *lk = new QVBoxLayout(PaginaCadastro);
    GroupBox1 = new QGroupBox;
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *form = new QFormLayout(GroupBox1);
    for (const CampoEdicao &c : m_descricao.edicao) {
        QWidget *w = nullptr;
        switch (c.tipo) {
        case CampoEdicao::Memo: w = new QPlainTextEdit; break;
        case CampoEdicao::Lista:
        case CampoEdicao::ListaLivre: {
            auto *cb = new QComboBox;
            // A box whose value is derived from its text has to accept typing, even when it is
            // declared as a plain list.
            cb->setEditable(c.tipo == CampoEdicao::ListaLivre || bool(c.valorDoTexto));
            // Fixed items go in before those that preenche adds. carregaEdicoes and valorDaEdicao
            // count on this: an index below the size of valores takes its value from there, a
            // later one from the item's data.
            cb->addItems(c.itens);
            if (c.preenche)
                c.preenche(cb, m_db);
            w = cb;
            break;
        }
        default: {
            auto *e = new QLineEdit;
            if (c.tipo == CampoEdicao::Inteiro)
                e->setValidator(new QIntValidator(e));
            // A line edit has a single validator, so the last one set applies: digits only
            // replaces the integer check, and limitaTamanhos may replace either with a length
            // check.
            if (c.soDigitos)
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            if (c.tipo == CampoEdicao::Data)
                e->setInputMask(MascaraData);
            if (c.tipo == CampoEdicao::Valor) {
                // Admits text still being typed, such as "-" or "1.234,"; the conversion to an
                // amount happens in valorDaEdicao.
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), e));
                e->setAlignment(Qt::AlignRight);
            }
            // textEdited fires only for the user's typing, so the setText inside does not call the
            // handler again. setText moves the cursor to the end, hence the saved position.
            if (c.maiusculas || c.minusculas)
                connect(e, &QLineEdit::textEdited, e, [e, maiusculas = c.maiusculas](const QString &t) {
                    const int pos = e->cursorPosition();
                    e->setText(maiusculas ? t.toUpper() : t.toLower());
                    e->setCursorPosition(pos);
                });
            if (!c.mascara.isEmpty())
                e->setInputMask(c.mascara);
            e->setReadOnly(c.somenteLeitura);
            w = e;
        }
        }
        w->setObjectName(QStringLiteral("edt") + c.coluna);
        auto *rotulo = new QLabel(c.rotulo);
        form->addRow(rotulo, w);
        // A hidden column still has its edit in m_edicoes, so its value is loaded and saved with
        // the others; label and edit are hidden together to leave no orphan label.
        if (c.oculto) {
            w->setVisible(false);
            rotulo->setVisible(false);
            w->setEnabled(false);
        }
        // Keyed in upper case to match editDe, which makes column names independent of case.
        m_edicoes[c.coluna.toUpper()] = w;
    }
    lk->addWidget(GroupBox1);
    lk->addStretch();
    PageControl1->addTab(PaginaCadastro, QStringLiteral("C a d a s t r a r"));

    auto *painel = new QVBoxLayout;
    using Acao = void (TCadastroBase::*)();
    // Ties each button name to the member that holds it and to its handler. BotoesCadastro()
    // decides order, captions and hints; at() throws for a name missing here, so a button added
    // there needs an entry in this table.
    const std::map<QString, std::pair<QPushButton **, Acao>> botoes{
        {QStringLiteral("btnincluir"), {&btnincluir, &TCadastroBase::btnincluirClick}},
        {QStringLiteral("btnalterar"), {&btnalterar, &TCadastroBase::btnalterarClick}},
        {QStringLiteral("btnexcluir"), {&btnexcluir, &TCadastroBase::btnexcluirClick}},
        {QStringLiteral("btnsalvar"), {&btnsalvar, &TCadastroBase::btnsalvarClick}},
        {QStringLiteral("btncancelar"), {&btncancelar, &TCadastroBase::btncancelarClick}},
        {QStringLiteral("btnimprimir"), {&btnimprimir, &TCadastroBase::btnimprimirClick}},
    };
    for (const BotaoCadastro &def : BotoesCadastro()) {
        const auto &[destino, acao] = botoes.at(def.nome);
        auto *b = new QPushButton(def.legenda);
        b->setObjectName(def.nome);
        defineDica(b, def.dica);
        painel->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { platform::runHandler([this, acao] { (this->*acao)(); }); });
        // An unwanted button is hidden rather than left out, because atualizaBotoes and the
        // callbacks use all the pointers without testing them.
        if (m_descricao.botoesOcultos.contains(def.nome))
            b->setVisible(false);
        *destino = b;
    }
    navegador = new QWidget;
    navegador->setObjectName(QStringLiteral("DBNavigator1"));
    auto *ln = new QHBoxLayout(navegador);
    ln->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, int> movimentos[] = {
        {"Primeiro Registro", 0}, {"Registro Anterior", 1}, {"Próximo Registro", 2}, {"Último Registro", 3}};
    for (const auto &[dica, mov] : movimentos) {
        auto *b = new QToolButton;
        defineDica(b, QString::fromUtf8(dica));
        b->setText(QStringList{QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(">|")}[mov]);
        ln->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, mov = mov] {
            RowSet &d = dados();
            // At the ends the target can be -1 or recordCount(). The grid therefore selects the
            // row that the data set reports afterwards, not the target.
            const int alvo = mov == 0 ? 0 : mov == 1 ? d.currentRow() - 1 : mov == 2 ? d.currentRow() + 1 : d.recordCount() - 1;
            d.setCurrentRow(alvo);
            JvDBGrid1->selectRow(d.currentRow());
        });
    }
    painel->addWidget(navegador);
    painel->addStretch();
    raiz->addLayout(painel);

    connect(JvDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int s) { platform::runHandler([this, s] { ordenaPorTitulo(s); }); });
    connect(JvDBGrid1, &QTableView::doubleClicked, this, [this] { platform::runHandler([this] { gradeEnter(); }); });
    // Connected after setModel, which gives the grid a new selection model. This carries a row
    // chosen in the grid over to the data set.
    connect(JvDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) {
                if (i.isValid())
                    dados().setCurrentRow(i.row());
            });
    // Connected only after the boxes were filled, so adding their first items does not already
    // count as a choice by the user.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { m_logica->escolheCampo(i); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) { m_logica->escolheMetodo(i); });
    connect(PageControl1->tabBar(), &QTabBar::tabBarClicked, this, [this](int) {});
    PageControl1->tabBar()->installEventFilter(this);

    // Has to stay at the end: findChildren sees only the widgets that exist and are attached by
    // now, and one added later would miss the keyboard rules of eventFilter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Two limits apply. A size given in the description counts characters without separators, through
// a validator; otherwise the column's size in the database is set as the maximum length.
void TCadastroBase::limitaTamanhos()
{
    // A text longer than its column would be refused by the database on post.
    const std::map<QString, int> tamanhos = TamanhosDasColunas(m_db, m_descricao.tabela);
    for (const CampoEdicao &c : m_descricao.edicao) {
        if (c.tamanho > 0)
            if (auto *e = qobject_cast<QLineEdit *>(editDe(c.coluna))) {
                e->setValidator(new ValidadorTamanho(c.tamanho, c.separadores, e));
                // The width is measured on a sample: if 14 zeros are displayed as
                // "00.000.000/0000-00", the edit gets room for 18 characters.
                ajustaLarguraEdicao(*e, c.exibe ? int(c.exibe(QString(c.tamanho, u'0')).size()) : c.tamanho);
                continue;
            }
        const auto it = tamanhos.find(c.coluna.toUpper());
        // Left without a limit: columns of unknown size, dates, and edits whose typed text carries
        // punctuation that would count against the column's size.
        if (it == tamanhos.end() || it->second <= 0 || c.comPontuacao || c.tipo == CampoEdicao::Data)
            continue;
        const int tamanho = it->second;
        QWidget *w = editDe(c.coluna);
        // With a mask, the places of the mask set the width, and the mask itself bounds what can
        // be typed, so no maximum length is set below.
        if (w && !qobject_cast<QPlainTextEdit *>(w))
            ajustaLarguraEdicao(*w, c.mascara.isEmpty() ? tamanho : PosicoesDaMascara(c.mascara));
        if (auto *e = qobject_cast<QLineEdit *>(w); e && c.mascara.isEmpty())
            e->setMaxLength(tamanho);
        else if (auto *cb = qobject_cast<QComboBox *>(w); cb && cb->lineEdit())
            cb->lineEdit()->setMaxLength(tamanho);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            connect(m, &QPlainTextEdit::textChanged, m, [m, tamanho] {
                const QString texto = m->toPlainText();
                if (texto.size() <= tamanho)
                    return;
                // A plain text edit has no maximum length, so the excess is cut after the change.
                // Signals are blocked because setPlainText would otherwise trigger this handler
                // again.
                QSignalBlocker bloqueio(m);
                m->setPlainText(texto.left(tamanho));
                m->moveCursor(QTextCursor::End);
            });
    }
}

void TCadastroBase::aplicaDireitos()
{
    // No rights group means that the window is not under rights control, and its buttons stay as
    // montaTela left them.
    if (m_descricao.grupoDireitos.isEmpty())
        return;
    for (const QString &nome : m_descricao.botoesDireitos) {
        if (auto *b = findChild<QPushButton *>(nome)) {
            const bool pode = TemDireitoBotao(m_descricao.classe, nome);
            b->setVisible(pode);
            b->setEnabled(pode);
        }
    }
    // Binding lets the adapter call atualizaBotoes each time rights are applied to this window,
    // which puts the enabled states back in line with the data set.
    if (Direitos().vincula)
        Direitos().vincula(this, m_descricao.classe);
}

// Moves the rows of the given columns, with their labels, from the data form to another form in
// the order given. Unknown columns are skipped.
void TCadastroBase::moveLinhas(const QStringList &colunas, QFormLayout &destino)
{
    auto *origem = qobject_cast<QFormLayout *>(GroupBox1->layout());
    const auto move = [&](QWidget *campo) {
        int fila = -1;
        QFormLayout::ItemRole papel;
        origem->getWidgetPosition(campo, &fila, &papel);
        // The position stays -1 when the field is not in the original form, for example because it
        // was moved before.
        if (fila < 0)
            return;
        // takeRow detaches the row without destroying its widgets and leaves the two layout items
        // to the caller. The label is read from its item before the items are deleted.
        const QFormLayout::TakeRowResult r = origem->takeRow(fila);
        QWidget *rotulo = r.labelItem ? r.labelItem->widget() : nullptr;
        delete r.labelItem;
        delete r.fieldItem;
        if (rotulo)
            destino.addRow(rotulo, campo);
        else
            destino.addRow(QString(), campo);
    };
    for (const QString &coluna : colunas) {
        QWidget *edicao = editDe(coluna);
        if (!edicao)
            continue;
        move(edicao);
        // The look-up that belongs to the edit sits in a row of its own and follows it, so the two
        // stay next to each other in the new form.
        for (EditConsulta *c : m_consultas)
            if (c->codigo() == edicao)
                move(c->botao()->parentWidget());
    }
}

namespace {

// A scroll area that asks for its widget's width and at most a given height.
class AreaDosDados : public QScrollArea {
public:
    explicit AreaDosDados(int altura) : m_altura(altura) {}
    QSize sizeHint() const override
    {
        const QSize dados = widget() ? widget()->sizeHint() : QSize();
        const int moldura = 2 * frameWidth();
        const int altura = std::min(dados.height() + moldura, m_altura);
        // When the contents are cut, the scroll bar's width is added so that it does not cover the
        // edits. With no frame and a limit of 500, contents 700 high ask for 500 plus the bar, and
        // contents 400 high ask for 400 without it.
        const int barra = altura < dados.height() + moldura ? verticalScrollBar()->sizeHint().width() : 0;
        return {dados.width() + moldura + barra, altura};
    }

private:
    int m_altura;
};

}

// Puts the data group inside a scroll area of limited height, for registries with many edits.
void TCadastroBase::rolaDados(int altura)
{
    auto *pagina = qobject_cast<QVBoxLayout *>(PaginaCadastro->layout());
    // The position is taken before the group leaves the layout, so the scroll area can go in at
    // the same place.
    const int i = pagina->indexOf(GroupBox1);
    auto *area = new AreaDosDados(altura);
    area->setObjectName(QStringLiteral("RolagemDados"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pagina->removeWidget(GroupBox1);
    area->setWidget(GroupBox1);
    pagina->insertWidget(i, area, 1);
}

// Returns null for a column without an edit; callers test for it or rely on the description to
// name only existing columns.
QWidget *TCadastroBase::editDe(const QString &coluna) const
{
    const auto it = m_edicoes.find(coluna.toUpper());
    return it == m_edicoes.end() ? nullptr : it->second;
}

QString TCadastroBase::textoDe(const QString &coluna) const
{
    QWidget *w = editDe(coluna);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    // A fixed list with nothing chosen answers with its placeholder, which is the text the user
    // sees in it.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentIndex() < 0 && !c->isEditable() ? c->placeholderText() : c->currentText();
    return {};
}

void TCadastroBase::defineTexto(const QString &coluna, const QString &texto)
{
    QWidget *w = editDe(coluna);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(texto);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(texto);
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // In a fixed list a text that is none of the items gives -1 and clears the choice.
        const int i = c->findText(texto);
        if (c->isEditable())
            c->setCurrentText(texto);
        c->setCurrentIndex(i);
        // Setting index -1 also empties the typed text of an editable box, so the free text is put
        // back afterwards.
        if (c->isEditable() && i < 0)
            c->setEditText(texto);
    }
}

// Fills the edits from the current record. Columns that the data set lacks are skipped, so an edit
// without a field keeps what its window puts there.
void TCadastroBase::carregaEdicoes()
{
    const RowSet &d = dados();
    for (const CampoEdicao &c : m_descricao.edicao) {
        if (!d.hasField(c.coluna))
            continue;
        // With no rows and no edit under way there is no record to read, and the edits are
        // emptied. A first insert into an empty table does read the new record.
        const QVariant v = d.isEmpty() && !d.editing() ? QVariant() : d.fieldValue(c.coluna);
        if (c.tipo == CampoEdicao::Lista) {
            auto *cb = qobject_cast<QComboBox *>(editDe(c.coluna));
            int i = -1;
            for (int k = 0; k < cb->count(); ++k) {
                const QVariant dado = k < c.valores.size() ? c.valores[k] : cb->itemData(k);
                // Compared as trimmed text, so numbers match their text form and blank padding
                // does not matter. If two items carry the same value, the later one is shown.
                if (!v.isNull() && dado.toString().trimmed() == v.toString().trimmed())
                    i = k;
            }
            cb->setCurrentIndex(i);
            if (cb->isEditable() && i < 0)
                cb->setEditText(QString());
        } else if (c.tipo == CampoEdicao::Data) {
            defineTexto(c.coluna, v.isNull() ? QString() : v.toDate().toString(FormatoData));
        } else if (c.tipo == CampoEdicao::Valor) {
            // A missing amount is shown as an empty edit, not as zero. The type is tested first,
            // so only values that are not Currency are examined as text.
            const bool vazio = v.isNull() || (v.typeId() != qMetaTypeId<Currency>() && v.toString().trimmed().isEmpty());
            defineTexto(c.coluna, vazio ? QString() : Currency::fromVariant(v).formatBr());
        } else {
            const QString texto = c.exibe ? c.exibe(v) : v.isNull() ? QString() : v.toString().trimmed();
            // The limit grows to fit a longer stored value: with limit 5 and 7 characters stored
            // it is 7 for this record, and returns to 5 on the next one that fits.
            if (c.tamanho > 0)
                if (auto *e = qobject_cast<QLineEdit *>(editDe(c.coluna)))
                    if (auto *limite = dynamic_cast<ValidadorTamanho *>(const_cast<QValidator *>(e->validator())))
                        limite->defineLimite(std::max(c.tamanho, int(v.isNull() ? 0 : v.toString().trimmed().size())));
            if (!c.mascara.isEmpty()) {
                // A stored value longer than the mask holds is shown (and kept) whole.
                auto *e = qobject_cast<QLineEdit *>(editDe(c.coluna));
                e->setInputMask(texto.size() > PosicoesDaMascara(c.mascara) ? QString() : c.mascara);
            }
            defineTexto(c.coluna, texto);
        }
    }
}

// Converts one edit's text into the value to store. An empty edit gives a null variant; a date or
// integer that cannot be read raises ConversionError, which stops the save.
QVariant TCadastroBase::valorDaEdicao(const CampoEdicao &c) const
{
    if (c.tipo == CampoEdicao::Data) {
        const QString texto = textoDe(c.coluna);
        // An untouched mask still yields its slashes, so only the absence of digits means empty. A
        // text such as "31/02/2024" has digits but is no date and raises the error below.
        if (SoDigitos(texto).isEmpty())
            return {};
        const QDate data = QDate::fromString(texto, FormatoData);
        if (!data.isValid())
            throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(texto));
        return data;
    }
    auto *mascarada = qobject_cast<QLineEdit *>(editDe(c.coluna));
    // A masked edit is read through displayText, which keeps unfilled places in position, so that
    // the literals can be taken out by the mask.
    const QString texto = mascarada && !mascarada->inputMask().isEmpty()
                              ? TextoSemLiterais(mascarada->inputMask(), mascarada->displayText())
                              : textoDe(c.coluna);
    if (c.tipo == CampoEdicao::Lista) {
        auto *cb = qobject_cast<QComboBox *>(editDe(c.coluna));
        if (c.valorDoTexto)
            return c.valorDoTexto(cb->currentText());
        const int i = cb->currentIndex();
        // In an editable box the index may still point to an earlier item while other text has
        // been typed; such text stands for no item and gives null.
        if (i < 0 || (cb->isEditable() && cb->currentText() != cb->itemText(i)))
            return {};
        return i < c.valores.size() ? c.valores[i] : cb->itemData(i);
    }
    if (texto.isEmpty())
        return {};
    // Comes before the conversions by type, so a column with separators is stored as text:
    // "12.345-6" with ".-" becomes "123456", leading zeros included. Separators alone count as
    // empty.
    if (!c.separadores.isEmpty()) {
        QString plano = texto;
        for (const QChar s : c.separadores)
            plano.remove(s);
        return plano.isEmpty() ? QVariant() : QVariant(plano);
    }
    if (c.tipo == CampoEdicao::Valor)
        return QVariant::fromValue(ValorDigitado(texto));
    if (c.tipo == CampoEdicao::Inteiro) {
        bool ok = false;
        const qint64 n = texto.toLongLong(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
        return n;
    }
    return texto;
}

// Copies the edits into the record being inserted or edited, and does nothing otherwise. If a
// conversion fails, the columns before it are already set and the record stays open for
// correction.
void TCadastroBase::gravaEdicoes()
{
    RowSet &d = dados();
    if (!d.editing())
        return;
    for (const CampoEdicao &c : m_descricao.edicao)
        if (d.hasField(c.coluna) && !c.somenteLeitura)
            d.setFieldValue(c.coluna, valorDaEdicao(c));
}

void TCadastroBase::foca(const QString &coluna)
{
    // The name may also be that of a button, so m_logica can direct the focus to either without
    // knowing the window.
    if (editDe(coluna) == nullptr) {
        if (auto *b = findChild<QPushButton *>(coluna))
            b->setFocus();
        return;
    }
    if (QWidget *w = editDe(coluna)) {
        // Marks the page change as the window's own, so recusaTrocaDePagina does not refuse it.
        // The page is turned before the focus is set because an edit on a hidden page cannot take
        // the keyboard.
        m_mudancaPropria = true;
        PageControl1->setCurrentWidget(PaginaCadastro);
        m_mudancaPropria = false;
        w->setFocus();
    }
}

// Brings the whole window into line with the data set. It runs on each state change, after a
// delete, when the window is shown and when rights are applied, so it must give the same result if
// called twice.
void TCadastroBase::atualizaBotoes()
{
    if (!dados().isOpen())
        return;
    const bool editando = dados().editing();
    const bool temLinhas = !dados().isEmpty();
    btnincluir->setEnabled(!editando);
    btnalterar->setEnabled(!editando && temLinhas);
    btnexcluir->setEnabled(!editando && temLinhas);
    btnimprimir->setEnabled(!editando && temLinhas);
    navegador->setEnabled(!editando && temLinhas);
    btnsalvar->setEnabled(editando);
    btncancelar->setEnabled(editando);
    GroupBox1->setEnabled(editando);
    // A typed key changes only while its record is new: in an edit neither
    // its edit nor its look-up can move the record onto another key.
    const bool inserindo = dados().state() == RowSet::State::Insert;
    for (const CampoEdicao &c : m_descricao.edicao)
        if (c.chaveDigitada)
            if (QWidget *w = editDe(c.coluna))
                w->setEnabled(inserindo);
    for (EditConsulta *consulta : m_consultas)
        if (const CampoEdicao *c = campoDe(consulta->codigo()); c && c->chaveDigitada)
            consulta->botao()->setEnabled(inserindo);
    // Resetting the model drops the grid's selection, so the current row is selected again further
    // down. Columns are fitted only outside an edit, so they do not shift while the user types.
    m_modelo->recarrega();
    if (!editando)
        platform::fitColumnsToContents(*JvDBGrid1);
    if (dados().currentRow() >= 0)
        JvDBGrid1->selectRow(dados().currentRow());
    carregaEdicoes();
    if (editando) {
        m_mudancaPropria = true;
        PageControl1->setCurrentWidget(PaginaCadastro);
        m_mudancaPropria = false;
        // Insert and edit can start at different columns, since a typed key is open only in an
        // insert.
        const QString primeiro = dados().state() == RowSet::State::Insert ? m_descricao.focoInsercao : m_descricao.focoEdicao;
        if (QWidget *w = editDe(primeiro))
            w->setFocus();
    }
    // Runs last, so a window can override the states set above.
    if (aoMudarEstado)
        aoMudarEstado(*this);
}

void TCadastroBase::btnincluirClick()
{
    m_logica->incluir();
    // The start of the insert has already loaded the edits through stateChanged; loading again
    // also shows values put into the record after that.
    carregaEdicoes();
}

void TCadastroBase::btnalterarClick()
{
    m_logica->alterar();
}

void TCadastroBase::btnexcluirClick()
{
    m_logica->excluir();
}

void TCadastroBase::btnsalvarClick()
{
    // The right is checked before anything is written to the record. A conversion error in
    // gravaEdicoes leaves through the click's runHandler, and salvar is not reached.
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btnsalvar"));
    gravaEdicoes();
    // A record the database refuses stays as typed, in insert or edit.
    m_logica->salvar();
}

void TCadastroBase::btncancelarClick()
{
    m_logica->cancelar(m_descricao.cancelarPergunta);
}

// With zeros 4, "12" becomes "0012" and "12345" stays. Disabled and read-only edits are left
// alone, so a locked key is not rewritten.
void TCadastroBase::completaZeros(const QString &coluna)
{
    for (const CampoEdicao &c : m_descricao.edicao)
        if (c.coluna == coluna && c.zeros > 0)
            if (auto *e = qobject_cast<QLineEdit *>(editDe(coluna)))
                if (e->isEnabled() && !e->isReadOnly() && e->text().trimmed().size() < c.zeros)
                    e->setText(ZerosAEsquerda(e->text().trimmed(), c.zeros));
}

bool TCadastroBase::validaCnpj(const QString &coluna)
{
    // Only digits count, so the number may be typed with or without its punctuation.
    const QString digitos = SoDigitos(textoDe(coluna));
    if (digitos.size() == 14 && cgc(digitos))
        return true;
    platform::prompt().message(QString(), QString::fromUtf8("CNPJ Inválido"), platform::PromptIcon::None);
    if (QWidget *w = editDe(coluna))
        w->setFocus();
    return false;
}

// The reverse of editDe: finds the description of the widget that received an event, or null when
// it is not one of the edits.
const CampoEdicao *TCadastroBase::campoDe(QObject *edicao) const
{
    for (const CampoEdicao &c : m_descricao.edicao)
        if (editDe(c.coluna) == edicao)
            return &c;
    return nullptr;
}

// The work done when an edit loses the focus, in a fixed order: fill with zeros, check the minimum
// length, put the separators back, check the CNPJ. A text that is too short ends it before it is
// formatted.
void TCadastroBase::saiDaEdicao(const CampoEdicao &c)
{
    // Showing a message takes the focus away and can raise another FocusOut; the flag keeps that
    // from starting the check again.
    if (!dados().editing() || m_verificandoSaida)
        return;
    completaZeros(c.coluna);
    if (c.minimoAoSair > 0) {
        QString plano = textoDe(c.coluna).trimmed();
        for (const QChar s : c.separadores)
            plano.remove(s);
        if (plano.size() < c.minimoAoSair) {
            m_verificandoSaida = true;
            platform::prompt().message(QString(), c.mensagemMinimo, platform::PromptIcon::None);
            QWidget *w = editDe(c.coluna);
            w->setFocus();
            // The change of focus that led here is still under way and would win over the call
            // above, so the focus is set once more when control is back in the event loop. With w
            // as context, nothing runs if the edit has been destroyed by then.
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
            m_verificandoSaida = false;
            return;
        }
    }
    // Shows the formatted text outside the edit; eventFilter takes the separators out again when
    // the focus returns.
    if (!c.separadores.isEmpty() && c.exibe)
        defineTexto(c.coluna, c.exibe(valorDaEdicao(c)));
    if (c.cnpj) {
        m_verificandoSaida = true;
        if (!validaCnpj(c.coluna)) {
            QWidget *w = editDe(c.coluna);
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
        }
        m_verificandoSaida = false;
    }
}

void TCadastroBase::btnimprimirClick()
{
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btnimprimir"));
    if (m_descricao.imprime) {
        ContextoCadastro ctx = m_logica->contexto();
        m_descricao.imprime(ctx);
    }
}

void TCadastroBase::pesquisa()
{
    // The index is -1 after a sort by title or with an initial text in the box; the field in use
    // is then kept.
    if (m_descricao.campoLidoNaPesquisa && ComboBox1->currentIndex() >= 0)
        m_logica->escolheCampo(ComboBox1->currentIndex());
    const bool achou = m_logica->pesquisa(Edit1->text());
    if (achou)
        JvDBGrid1->setFocus();
    else
        Edit1->setFocus();
}

void TCadastroBase::ordenaPorTitulo(int coluna)
{
    if (coluna < 0 || coluna >= int(m_descricao.grade.size()))
        return;
    const ColunaGrade &c = m_descricao.grade[size_t(coluna)];
    m_logica->ordenaPorTitulo(c.coluna);
    if (!m_descricao.ordenaLocal) {
        // The box is changed only to show the sorted title. Unblocked, index -1 would reach
        // m_logica as a choice of field.
        ComboBox1->blockSignals(true);
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText(c.titulo);
        ajustaLarguraCombo(*ComboBox1);
        ComboBox1->blockSignals(false);
        JvDBGrid1->horizontalHeader()->setSortIndicatorShown(true);
        // Read after the sort, since m_logica decides whether the same title now sorts the other
        // way.
        JvDBGrid1->horizontalHeader()->setSortIndicator(coluna, m_logica->marcaDescendente ? Qt::DescendingOrder
                                                                                           : Qt::AscendingOrder);
    }
    m_modelo->recarrega();
}

// Leaves the key in the public members before closing, where AbreSeletor reads it. A text key
// "0012 " gives CodigoEscolhido "0012" and Tag 12; a key that is not a number gives Tag 0.
void TCadastroBase::escolhe()
{
    const QVariant chave = m_logica->chaveAtual();
    if (m_descricao.chaveTexto) {
        CodigoEscolhido = chave.toString().trimmed();
        Tag = chave.toString().trimmed().toInt();
    } else {
        Tag = chave.toInt();
    }
    close();
}

void TCadastroBase::gradeEnter()
{
    if (dados().isEmpty())
        return;
    // Outside a picker, Enter or a double click opens the data page if the description allows it;
    // in a picker it chooses the row.
    if (ModoAbertura == 1 || !m_descricao.modoEscolha) {
        if (m_descricao.gradeAbreCadastro)
            PageControl1->setCurrentWidget(PaginaCadastro);
        return;
    }
    escolhe();
}

void TCadastroBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Listing again then would throw away the user's search and page.
    if (event->spontaneous())
        return;
    platform::runHandler([this] {
        // Has to be set before listagemInicial, so that the first listing already knows it is for
        // a picker. A condition supplied by the window takes precedence over ModoAbertura.
        m_logica->emSeletor = condicaoSeletorAtiva ? condicaoSeletorAtiva() : ModoAbertura == 2;
        m_logica->listagemInicial();
        // Putting the boxes back to their initial state is not a choice by the user and must not
        // reach m_logica.
        ComboBox1->blockSignals(true);
        ComboBox2->blockSignals(true);
        ComboBox2->setCurrentIndex(0);
        if (!m_descricao.textoInicialCampo.isEmpty()) {
            ComboBox1->setEditable(true);
            ComboBox1->setCurrentIndex(-1);
            ComboBox1->setEditText(m_descricao.textoInicialCampo);
            ajustaLarguraCombo(*ComboBox1);
        }
        ComboBox1->blockSignals(false);
        ComboBox2->blockSignals(false);
        PageControl1->setCurrentWidget(PaginaConsulta);
        Edit1->setFocus();
        atualizaBotoes();
    });
}

void TCadastroBase::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

// Esc goes back one step: it cancels an edit, then returns to the search page, then closes. With
// escSempreFecha it cancels and closes at once. The key is consumed in every case.
bool TCadastroBase::teclaEsc()
{
    const bool consulta = PageControl1->currentWidget() == PaginaConsulta;
    if (m_descricao.escSempreFecha) {
        if (dados().editing())
            dados().cancel();
        close();
    } else if (consulta) {
        close();
    } else if (!dados().editing()) {
        // The registry itself may be idle while a detail row is being typed; recusaTrocaDePagina
        // covers that case and keeps the page.
        if (recusaTrocaDePagina())
            return true;
        PageControl1->setCurrentWidget(PaginaConsulta);
        Edit1->setFocus();
    } else {
        platform::runHandler([this] { btncancelarClick(); });
    }
    return true;
}

bool TCadastroBase::emEdicao()
{
    if (dados().editing())
        return true;
    // A detail row being typed is part of the record on the data page.
    const QList<EditorDetalhe *> detalhes = findChildren<EditorDetalhe *>();
    return std::any_of(detalhes.begin(), detalhes.end(), [](EditorDetalhe *e) { return e->dados().editing(); });
}

// True means that the change is refused and the user has been told. It applies only when leaving
// the data page during an edit, not to changes made by the window itself.
bool TCadastroBase::recusaTrocaDePagina()
{
    if (!emEdicao() || PageControl1->currentWidget() != PaginaCadastro || m_mudancaPropria)
        return false;
    platform::prompt().message(QString(),
                               QString::fromUtf8("Para acessar a guia Consultar o usuário deverá concluir a "
                                                 "operação atual!"),
                               platform::PromptIcon::None);
    return true;
}

namespace {

// The keys with which the user turns the pages: Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PageUp, Ctrl+PageDown anywhere; the arrows, Home and End on the tabs.
bool teclaDeTrocaDePagina(const QKeyEvent &tecla, bool naAba)
{
    const int k = tecla.key();
    if (tecla.modifiers() & Qt::ControlModifier)
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown)
            return true;
    return naAba && (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down ||
                     k == Qt::Key_Home || k == Qt::Key_End);
}

}

// Sees the events of the window's widgets before they do. True swallows an event, so the order of
// the tests decides which rule gets a key; the focus events only trigger work and still reach
// their widget.
bool TCadastroBase::eventFilter(QObject *watched, QEvent *event)
{
    // Stopped at the press or wheel turn, before the tab bar can change the page.
    if (watched == PageControl1->tabBar() && (event->type() == QEvent::MouseButtonPress ||
                                              event->type() == QEvent::Wheel))
        if (recusaTrocaDePagina())
            return true;
    if (event->type() == QEvent::FocusOut)
        if (const CampoEdicao *c = campoDe(watched);
            c && (c->zeros > 0 || c->cnpj || c->minimoAoSair > 0 || !c->separadores.isEmpty()))
            saiDaEdicao(*c);
    if (event->type() == QEvent::FocusIn && dados().editing())
        if (const CampoEdicao *c = campoDe(watched); c && !c->separadores.isEmpty()) {
            // On entering, the separators are taken out so that the user edits the plain value;
            // saiDaEdicao puts them back.
            const QVariant plano = valorDaEdicao(*c);
            defineTexto(c->coluna, plano.toString());
        }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *tecla = static_cast<QKeyEvent *>(event);
    auto *w = qobject_cast<QWidget *>(watched);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        if (const CampoEdicao *c = campoDe(watched)) {
            if (c->enterFocaSalvar) {
                btnsalvar->setFocus();
                return true;
            }
            completaZeros(c->coluna);
        }
    }
    // The test for the key comes first because recusaTrocaDePagina shows a message whenever it
    // refuses.
    if (teclaDeTrocaDePagina(*tecla, watched == PageControl1->tabBar()) && recusaTrocaDePagina())
        return true;
    if (tecla->key() == Qt::Key_Escape)
        return teclaEsc();
    // Enter works like Tab, except in a memo, where it starts a new line, and on a button, which
    // handles the key itself.
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit *>(w) &&
        !qobject_cast<QPushButton *>(w)) {
        if (w == Edit1) {
            // The focus moves on before the search, because pesquisa then sets it itself: to the
            // grid when something was found, back to Edit1 when not. The other order would undo
            // that.
            focusNextChild();
            platform::runHandler([this] { pesquisa(); });
            return true;
        }
        if (w == JvDBGrid1 || (w && w->parentWidget() == JvDBGrid1)) {
            focusNextChild();
            platform::runHandler([this] { gradeEnter(); });
            return true;
        }
        focusNextChild();
        return false;
    }
    // The letter I, alone or with Alt, starts an insert where no text can be typed. It is consumed
    // even when the button is hidden or disabled.
    if (tecla->key() == Qt::Key_I && (tecla->modifiers() & ~Qt::AltModifier) == Qt::NoModifier &&
        (qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w) || w == JvDBGrid1)) {
        if (btnincluir->isVisible() && btnincluir->isEnabled()) {
            PageControl1->setCurrentWidget(PaginaCadastro);
            platform::runHandler([this] { btnincluirClick(); });
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

Escolha AbreSeletor(const QString &classe, platform::MainWindow &principal, const std::function<void(TCadastroBase &)> &prepara,
                    bool mantemJanela)
{
    // The picker lives in the registry's single reference: a window already
    // open from the menu is taken over (and is gone after the pick).
    QPointer<QWidget> janela;
    // Guarded pointers, because the window or its frame can be destroyed while the picker runs;
    // they then become null.
    QPointer<QMdiSubWindow> moldura;
    janela = qobject_cast<TCadastroBase *>(principal.openWindow(classe));
    if (janela) {
        moldura = qobject_cast<QMdiSubWindow *>(janela->parentWidget());
    } else {
        const FabricaJanela fabrica = FabricaDeJanela(classe);
        if (!fabrica)
            return {};
        janela = fabrica(principal);
    }
    auto *cadastro = qobject_cast<TCadastroBase *>(janela.data());
    // A factory may return another kind of window, which cannot serve as a picker; it is destroyed
    // and an empty choice returned.
    if (!cadastro) {
        delete janela;
        return {};
    }
    // Set before the window is shown, since showEvent reads it for the first listing, and before
    // prepara, which may adjust the window further.
    cadastro->ModoAbertura = 2;
    if (prepara)
        prepara(*cadastro);
    cadastro->hide();
    // A window of its own over the window that asked for it, centred on it.
    QWidget *dono = platform::dialogOwner();
    // The active dialog may be this very window, which cannot be its own parent; the main window
    // takes its place.
    if (!dono || dono == cadastro)
        dono = &principal;
    cadastro->setParent(dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The frame is released only after the window has a new parent, otherwise it would take the
    // window down with it.
    if (moldura)
        moldura->deleteLater();
    // Closing must only hide the window, because Tag and CodigoEscolhido are read from it
    // afterwards.
    cadastro->setAttribute(Qt::WA_DeleteOnClose, false);
    cadastro->hide();
    cadastro->adjustSize();
    platform::centerOnOwner(*cadastro, dono);
    // Centred again once shown, at the size its listing gave it.
    const auto mostra = [cadastro, dono] {
        cadastro->show();
        platform::centerOnOwner(*cadastro, dono);
    };
    // An installed runner takes the place of the loop below and has to return only when the choice
    // is finished.
    if (executor()) {
        mostra();
        executor()(*cadastro);
    } else {
        // Modality takes effect only on a window that is not yet visible, so it is set before
        // mostra().
        cadastro->setWindowModality(Qt::ApplicationModal);
        QEventLoop laco;
        QObject::connect(cadastro, &QObject::destroyed, &laco, &QEventLoop::quit);
        mostra();
        while (cadastro->isVisible())
            laco.processEvents(QEventLoop::WaitForMoreEvents);
    }
    Escolha e;
    // If the window was destroyed meanwhile, the default choice is returned. Otherwise the results
    // are copied before it is deleted, or hidden when the caller wants to keep it; it then remains
    // a child of dono.
    if (janela) {
        e.Tag = cadastro->Tag;
        e.CodigoEscolhido = cadastro->CodigoEscolhido;
        if (mantemJanela)
            cadastro->hide();
        else
            delete janela;
    }
    return e;
}

}

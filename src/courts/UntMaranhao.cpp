/*
 * Drives the window where a user picks an exercise and a managing unit and starts the runs behind
 * its buttons. Input flows into m_ctx: the unit code when Edit1 loses focus or the selector
 * returns, the exercise when BitBtn1 or Button5 starts its run. Status texts and progress come
 * back through callbacks kept in that same context. An event filter over the controls turns Enter
 * into focus movement and swallows Escape. m_executando ties it together: while it is set, the run
 * buttons' handlers return at once and the window refuses to close.
 */
#include "UntMaranhao.h"

#include "courts/ExecucaoJanela.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "registries/TCadastroBase.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace courts {

using namespace Qt::StringLiterals;

TFrmMaranhao::TFrmMaranhao(platform::Database &db, QWidget *parent) : QWidget(parent), m_db(db)
{
    setObjectName(u"FrmMaranhao"_s);
    setWindowTitle(u"SIGER - Sistema de Informações Gerenciais e de Responsáveis"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *principal = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    principal->addLayout(grade);
    SpinEdit1 = new QSpinBox(this);
    // A QSpinBox starts with the range 0 to 99, so the range has to be widened before setValue; in
    // the other order 2017 would be clamped to 99.
    SpinEdit1->setRange(INT_MIN, INT_MAX);
    SpinEdit1->setValue(2017);
    grade->addWidget(new QLabel(u"Exercicio:"_s, this), 0, 0);
    grade->addWidget(SpinEdit1, 0, 1);

    Edit1 = new QLineEdit(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(u"..."_s);
    // A click on this button does not take the focus from Edit1, so the click itself does not make
    // Edit1Exit parse a half-typed code.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Edit2 = new QLineEdit(this);
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(new QLabel(u"Unidade Gestora:"_s, this), 1, 0);
    grade->addWidget(Edit1, 1, 1);
    grade->addWidget(SpeedButton1, 1, 2);
    grade->addWidget(Edit2, 1, 3);

    Label3 = new QLabel(this);
    Edit3 = new QLineEdit(this);
    Edit3->setReadOnly(true);
    Edit3->setFocusPolicy(Qt::NoFocus);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    grade->addWidget(Label3, 2, 0, 1, 4);
    grade->addWidget(Edit3, 3, 0, 1, 4);
    grade->addWidget(ProgressBar1, 4, 0, 1, 4);

    auto *botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(u"Gerar Arquivos"_s, this);
    BitBtn2 = new QPushButton(u"Cancelar"_s, this);
    Button5 = new QPushButton(u"SAE"_s, this);
    Button6 = new QPushButton(u"SIM"_s, this);
    Button7 = new QPushButton(u"BP"_s, this);
    botoes->addStretch();
    for (QPushButton *b : {BitBtn1, BitBtn2, Button5, Button6, Button7})
        botoes->addWidget(b);
    principal->addLayout(botoes);
    m_baixas = new QStandardItemModel(0, 4, this);
    m_baixas->setHorizontalHeaderLabels({u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s});
    DBGrid1 = new QTableView(this);
    DBGrid1->setModel(m_baixas);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    principal->addWidget(DBGrid1);
    // focusNextChild walks this chain too, so it also decides where Enter leads from a control,
    // for example from SpinEdit1 to Edit1.
    setTabOrder(SpinEdit1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    // These callbacks capture the window and write to its widgets, so the window has to outlive
    // any run that was given m_ctx.
    m_ctx.mostraEstagio = [this](const QString &t) { Label3->setText(t); };
    m_ctx.mostraItem = [this](const QString &t) { Edit3->setText(t); };
    m_ctx.mostraProgresso = [this](int p) { ProgressBar1->setValue(qBound(0, p, 100)); };
    m_ctx.processaEventos = EventosDaJanela();

    // The window sees every key before its controls.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { Edit1Change(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { platform::runHandler([this] { SpeedButton1Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button5Click(); }); });
    connect(Button6, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button6Click(); }); });
    connect(Button7, &QPushButton::clicked, this, [this] { platform::runHandler([this] { Button7Click(); }); });
}

void TFrmMaranhao::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // leaves the position alone. Otherwise the window is centred on its owner: with the owner's
    // centre at (500, 400) and a window of 400 by 300, whose own centre is (199, 149), it moves to
    // (301, 251).
    if (!event->spontaneous())
        if (QWidget *dono = parentWidget())
            move(dono->geometry().center() - rect().center());
}

// WA_DeleteOnClose deletes the window once a close is accepted, while a run still on the stack
// would go on using m_db, m_ctx and the widgets.
void TFrmMaranhao::closeEvent(QCloseEvent *event)
{
    // No writer runs on a window being freed.
    if (m_executando)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TFrmMaranhao::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

bool TFrmMaranhao::eventFilter(QObject *watched, QEvent *event)
{
    // The focus change is only observed here; the event goes on to the base class, so the edit
    // still handles it itself.
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        platform::runHandler([this] { Edit1Exit(); });
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (watched == Edit1)
                platform::runHandler([this, tecla] { Edit1KeyPress(tecla); });
            else
                focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Escape)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmMaranhao::Edit1Change()
{
    // Runs at each change of the text, so typing 12 looks up unit 1 and then unit 12. Text that is
    // no integer skips the query, and an unknown unit blanks the name. The code in m_ctx is left
    // to Edit1Exit.
    bool numero = false;
    const int codigo = Edit1->text().trimmed().toInt(&numero);
    const QVariant nome = numero ? m_db.scalar(u"SELECT UNINOME FROM UNIDADEGESTORA WHERE UNICOD = :PARAM1"_s,
                                                {{u"PARAM1"_s, codigo}})
                                 : QVariant();
    Edit2->setText(nome.isValid() && !nome.isNull() ? nome.toString() : QString());
}

void TFrmMaranhao::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    // An empty edit means unit 0, the same value the selector gives for no choice. Text that does
    // not parse throws before the assignment, so m_ctx keeps its previous code.
    if (texto.isEmpty()) {
        m_ctx.CodigoUG = 0;
        return;
    }
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero)
        throw ConversionError(u"'%1' is not a valid integer value"_s.arg(Edit1->text()));
    m_ctx.CodigoUG = codigo;
}

void TFrmMaranhao::Edit1KeyPress(int tecla)
{
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return;
    if (Edit1->text().isEmpty())
        SpeedButton1Click();
    else
        BitBtn1->setFocus();
}

void TFrmMaranhao::SpeedButton1Click()
{
    if (!platform::mainWindow())
        return;
    const registries::Escolha escolha = registries::AbreSeletor(u"TUnidadeGestora"_s, *platform::mainWindow());
    // Setting the text fires Edit1Change, which fills in the name. CodigoUG is assigned directly
    // because a change made by the program brings no FocusOut.
    Edit1->setText(escolha.Tag == 0 ? QString() : QString::number(escolha.Tag));
    m_ctx.CodigoUG = escolha.Tag;
}

void TFrmMaranhao::BitBtn1Click()
{
    if (m_executando)
        return;
    ExecucaoJanela execucao(m_executando, {BitBtn1, Button5, Button6, Button7});
    // The exercise has no change handler; it reaches the context only here and in Button5Click, so
    // the run sees the value shown at its start.
    m_ctx.Exercicio = SpinEdit1->value();
    GeraSiger(m_db, m_ctx);
}

void TFrmMaranhao::Button5Click()
{
    if (m_executando)
        return;
    ExecucaoJanela execucao(m_executando, {BitBtn1, Button5, Button6, Button7});
    m_ctx.Exercicio = SpinEdit1->value();
    GeraSae(m_db, m_ctx);
}

void TFrmMaranhao::Button6Click()
{
    if (m_executando)
        return;
    ExecucaoJanela execucao(m_executando, {BitBtn1, Button5, Button6, Button7});
    ImportaTaloesSiger(m_db, m_ctx);
}

void TFrmMaranhao::Button7Click()
{
    if (m_executando)
        return;
    ExecucaoJanela execucao(m_executando, {BitBtn1, Button5, Button6, Button7});
    // The file is read before the grid is cleared, so a failing read leaves the earlier rows in
    // place. Fields 1 to 4 of a record fill grid columns 0 to 3, and the model takes ownership of
    // the items.
    const platform::CsvFile baixas = LeBaixasSiger();
    m_baixas->setRowCount(0);
    for (int i = 0; i < baixas.size(); ++i) {
        QList<QStandardItem *> linha;
        for (int c = 1; c <= 4; ++c)
            linha << new QStandardItem(baixas.text(i, c));
        m_baixas->appendRow(linha);
    }
    BaixaBensSiger(m_db, m_ctx, baixas);
}

}

void RegistraModuloSiger()
{
    RegistraFabricaJanela(QStringLiteral("TFrmMaranhao"), [](platform::MainWindow &principal) -> QWidget * {
        // The window is created without a parent and keeps a reference to the main window's
        // connection, which therefore has to outlive it.
        return new courts::TFrmMaranhao(principal.SQLConnection1);
    });
}

/*
 * Sets up and starts the two budget listings, and makes the budget windows available by class
 * name. RegistraModuloOrcamento has to run before MostraJanelaListagem, which looks up the
 * registered factory, builds the window when none is alive and otherwise brings the existing one
 * forward. In the appropriation window the fields form a chain of organ, unit and project: a
 * changed code triggers a lookup that fills a read-only name, and that name decides whether the
 * next lookup runs and whether the code counts as a filter. The final button passes the settings
 * to a listing function and closes the report it returns.
 */
#include "FRelOrcamento.h"

#include "AnexosPPA.h"
#include "FOrcamentoReceita.h"

#include "FDotacoes.h"
#include "Demonstrativo.h"
#include "FImpOrcamento.h"
#include "Ucoes.h"
#include "Uregiao.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Text.h"
#include "platform/Database.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "registries/TCadastroBase.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <map>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace budget {

TRelReceitaPrevisao::TRelReceitaPrevisao(platform::Database &db, const QString &nomeEntidade, QWidget *parent)
    : QWidget(parent), m_db(db), m_entidade(nomeEntidade)
{
    setObjectName(QStringLiteral("TRelReceitaPrevisao"));
    setWindowTitle(QString::fromUtf8("Configura Relatório Previsão da Receita"));
    // Closing the window also deletes it, which empties the QPointer held by MostraJanelaListagem,
    // so the next request builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Ordenado por: "), this);
    auto *lg = new QVBoxLayout(grupo);
    rbClassificacao = new QRadioButton(QString::fromUtf8("Clasisficação da Receita"), grupo);
    rbDescricao = new QRadioButton(QString::fromUtf8("Descrição"), grupo);
    // Both radio buttons share the group box as parent, so Qt keeps them mutually exclusive. With
    // one checked from the start an order is in force at any time, and btnOkClick needs to test
    // just rbDescricao.
    rbClassificacao->setChecked(true);
    lg->addWidget(rbClassificacao);
    lg->addWidget(rbDescricao);
    l->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    connect(btnOk, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnOkClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
}

void TRelReceitaPrevisao::btnOkClick()
{
    // The listing function returns its report still open, so closing it is the caller's job.
    ListagemReceitaPrevisao(m_db, m_entidade, QDate::currentDate(), rbDescricao->isChecked()).close();
}

namespace {

// Builds one filter row and returns its code field; the name field and the button come back
// through the reference parameters. The suffix in nome gives the object names, so "Orgao" yields
// edtOrgao, btnOrgao and edtNomeOrgao. The row widget starts without a parent and is adopted when
// addRow puts it into the form.
QLineEdit *linha(QFormLayout &form, const QString &rotulo, const QString &nome, QLineEdit *&nomeMostrado,
                 QPushButton *&botao)
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto *codigo = new QLineEdit(w);
    codigo->setObjectName(QStringLiteral("edt") + nome);
    botao = new QPushButton(QStringLiteral("..."), w);
    botao->setObjectName(QStringLiteral("btn") + nome);
    nomeMostrado = new QLineEdit(w);
    nomeMostrado->setObjectName(QStringLiteral("edtNome") + nome);
    nomeMostrado->setReadOnly(true);
    // The name is filled by the lookups alone. Without a focus policy it is skipped when Enter or
    // Tab moves through the window.
    nomeMostrado->setFocusPolicy(Qt::NoFocus);
    l->addWidget(codigo);
    l->addWidget(botao);
    l->addWidget(nomeMostrado, 1);
    form.addRow(rotulo, w);
    return codigo;
}

// Returns the first column of the first row, or an empty string when there is no row. The lookups
// rely on that empty result to blank the name of an unknown code. The column name is taken from
// the record because the text is read by name.
QString primeiro(platform::Database &db, const QString &sql, const platform::Params &p)
{
    platform::Query q = db.query(sql);
    q.bind(p).exec();
    return q.next() ? q.text(q.record().fieldName(0)) : QString();
}

}

TRelDotacao::TRelDotacao(platform::Database &db, const QString &nomeEntidade, QWidget *parent)
    : QWidget(parent), m_db(db), m_entidade(nomeEntidade)
{
    setObjectName(QStringLiteral("TRelDotacao"));
    setWindowTitle(QString::fromUtf8("Relatório de Dotações da Despesa"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral("Filtros:"), this);
    auto *form = new QFormLayout(grupo);
    edtOrgao = linha(*form, QString::fromUtf8("Orgão:"), QStringLiteral("Orgao"), edtNomeOrgao, btnOrgao);
    edtUnidade = linha(*form, QString::fromUtf8("Unidade Orçamentária:"), QStringLiteral("Unidade"), edtNomeUnidade,
                       btnUnidade);
    edtProjeto = linha(*form, QStringLiteral("Projeto/Atividade:"), QStringLiteral("Projeto"), edtNomeProjeto, btnProjeto);
    // These lengths match the padding in the selector handlers: two digits for an organ, four for
    // a unit (organ and unit together). A shorter limit would cut the code that a selector writes
    // into the field.
    edtOrgao->setMaxLength(2);
    edtUnidade->setMaxLength(4);
    l->addWidget(grupo);
    btnVisualizar = new QPushButton(QStringLiteral("&Visualizar"), this);
    l->addWidget(btnVisualizar);
    // Connects a button to a member function that takes no argument; the lambda drops the checked
    // flag of clicked and runs the action through runHandler.
    const auto liga = [this](QPushButton *b, void (TRelDotacao::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { platform::runHandler([this, acao] { (this->*acao)(); }); });
    };
    liga(btnOrgao, &TRelDotacao::btnOrgaoClick);
    liga(btnUnidade, &TRelDotacao::btnUnidadeClick);
    liga(btnProjeto, &TRelDotacao::btnProjetoClick);
    liga(btnVisualizar, &TRelDotacao::btnVisualizarClick);
    connect(edtOrgao, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { consultaOrgao(); }); });
    connect(edtUnidade, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { consultaUnidade(); }); });
    connect(edtProjeto, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { consultaProjeto(); }); });
    // This has to follow the creation of the child widgets, since findChildren returns those that
    // exist at this moment. A field added after the loop would not react to Esc and Enter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Runs on each change of the organ code, whether typed or set by the selector. An unknown or
// half-typed code blanks the name, which takes the organ out of the filters and stops the unit
// lookup.
void TRelDotacao::consultaOrgao()
{
    edtNomeOrgao->setText(primeiro(m_db, QStringLiteral("SELECT ORGNOME FROM ORGAO WHERE ORGCODIGO = :PARAM1"),
                                   {{QStringLiteral("PARAM1"), edtOrgao->text()}}));
}

void TRelDotacao::consultaUnidade()
{
    // The unit is searched within the organ, so there is nothing to look up until the organ has
    // been recognised.
    if (edtNomeOrgao->text().isEmpty())
        return;
    edtNomeUnidade->setText(
        primeiro(m_db,
                 QStringLiteral("SELECT UNDNOME FROM UNODADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1 AND UNDCODORGAO = :PARAM2"),
                 {{QStringLiteral("PARAM1"), edtUnidade->text()}, {QStringLiteral("PARAM2"), edtOrgao->text()}}));
}

void TRelDotacao::consultaProjeto()
{
    if (edtNomeUnidade->text().isEmpty())
        return;
    platform::Query q = m_db.query(QStringLiteral(
        "SELECT * FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = :PARAM1 AND PRJORGAO = :PARAM2 AND PRJUNIDADE = :PARAM3"));
    // The unit field holds organ and unit in four digits, while PRJUNIDADE is compared with the
    // unit part alone: "0203" gives "03".
    q.bind(QStringLiteral("PARAM1"), edtProjeto->text())
        .bind(QStringLiteral("PARAM2"), edtOrgao->text())
        .bind(QStringLiteral("PARAM3"), edtUnidade->text().mid(2, 2))
        .exec();
    edtNomeProjeto->setText(q.next() ? q.text(QStringLiteral("PRJNOME")) : QString());
}

// A code counts when its lookup found a name. An unrecognised code is dropped without a message,
// so typing an unknown organ gives a listing that is not limited by organ. The unit goes out as
// its two-digit part, the form that ListagemDotacoes compares with DOTCODUNIDADE.
FiltrosDotacao TRelDotacao::filtros() const
{
    FiltrosDotacao f;
    if (!edtNomeOrgao->text().isEmpty())
        f.orgao = edtOrgao->text();
    if (!edtNomeUnidade->text().isEmpty())
        f.unidade = edtUnidade->text().mid(2, 2);
    if (!edtNomeProjeto->text().isEmpty())
        f.projeto = edtProjeto->text();
    return f;
}

void TRelDotacao::btnOrgaoClick()
{
    if (!platform::mainWindow())
        return;
    const registries::Escolha e = registries::AbreSeletor(QStringLiteral("TOrgaos"), *platform::mainWindow());
    // Writing the padded code fires textChanged, so consultaOrgao fills the name without being
    // called here.
    edtOrgao->setText(ZerosAEsquerda(e.Tag, 2));
}

void TRelDotacao::btnUnidadeClick()
{
    // The name, not the code, is tested: an organ that was typed but not found is refused as well,
    // and focus returns to the field to be corrected.
    if (edtNomeOrgao->text().isEmpty()) {
        platform::prompt().message(QString(), QString::fromUtf8("Selecione o Orgão"), platform::PromptIcon::None);
        edtOrgao->setFocus();
        return;
    }
    if (!platform::mainWindow())
        return;
    const registries::Escolha e = registries::AbreSeletor(QStringLiteral("TUnidadesOrcamentarias"), *platform::mainWindow());
    edtUnidade->setText(ZerosAEsquerda(e.Tag, 4));
}

void TRelDotacao::btnProjetoClick()
{
    if (edtNomeUnidade->text().isEmpty()) {
        platform::prompt().message(QString(), QString::fromUtf8("Selecione a Unidade Orçamentária"),
                                   platform::PromptIcon::None);
        edtUnidade->setFocus();
        return;
    }
    if (!platform::mainWindow())
        return;
    const registries::Escolha e = registries::AbreSeletor(QStringLiteral("TProjetosAtividades"), *platform::mainWindow());
    // An empty choice leaves the project already in the field untouched.
    if (!e.CodigoEscolhido.isEmpty())
        edtProjeto->setText(e.CodigoEscolhido);
}

void TRelDotacao::btnVisualizarClick()
{
    ListagemDotacoes(m_db, m_entidade, QDate::currentDate(), filtros()).close();
}

bool TRelDotacao::eventFilter(QObject *o, QEvent *e)
{
    // The cast to QKeyEvent below is valid for key events alone, so other events leave here.
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (k == Qt::Key_Escape) {
        close();
        return true;
    }
    // Enter moves on to the next field, as Tab does. Buttons are excepted so that they receive the
    // key themselves.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !qobject_cast<QPushButton *>(o)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

TRelReceitaPrevisao *CriaRelReceitaPrevisao(platform::MainWindow &principal)
{
    return new TRelReceitaPrevisao(principal.SQLConnection1, principal.NomeEntidade);
}

TRelDotacao *CriaRelDotacao(platform::MainWindow &principal)
{
    return new TRelDotacao(principal.SQLConnection1, principal.NomeEntidade);
}

// Keeps at most one live window per class name. The QPointer turns null when its window is
// deleted, so a closed window is built again and an open one is simply shown and raised.
void MostraJanelaListagem(platform::MainWindow &principal, const QString &classe)
{
    static std::map<QString, QPointer<QWidget>> referencias;
    // References to std::map elements stay valid when others are inserted, so this one holds even
    // if the factory opens a window of another class.
    QPointer<QWidget> &janela = referencias[classe];
    QMdiSubWindow *nova = nullptr;
    if (!janela) {
        const FabricaJanela fabrica = FabricaDeJanela(classe);
        // A class that was never registered ends the call without a message.
        if (!fabrica)
            return;
        janela = fabrica(principal);
        if (QMdiArea *mdi = principal.mdiArea()) {
            // The subwindow becomes the parent of the listing window, so closing the frame deletes
            // both. Without an MDI area this step is skipped and the window is shown on its own.
            nova = mdi->addSubWindow(janela);
            nova->setAttribute(Qt::WA_DeleteOnClose);
            // Esc or "Sair" closes the listing window itself: its frame goes with it.
            QObject::connect(janela, &QObject::destroyed, nova, &QObject::deleteLater);
        }
    }
    janela->show();
    // A new listing window appears in the middle of the main window's area.
    if (nova)
        platform::centerOnOwner(*nova, principal.mdiArea()->viewport());
    janela->raise();
}

}

// Fills the table of factories that MostraJanelaListagem reads. The explicit QWidget return type
// gives the lambdas one common signature, although each creates a different class.
void RegistraModuloOrcamento()
{
    RegistraFabricaJanela(QStringLiteral("TRelReceitaPrevisao"),
                          [](platform::MainWindow &p) -> QWidget * { return budget::CriaRelReceitaPrevisao(p); });
    RegistraFabricaJanela(QStringLiteral("TRelDotacao"),
                          [](platform::MainWindow &p) -> QWidget * { return budget::CriaRelDotacao(p); });
    RegistraFabricaJanela(QStringLiteral("TDotacoes"),
                          [](platform::MainWindow &p) -> QWidget * { return budget::CriaDotacoes(p); });
    RegistraFabricaJanela(QStringLiteral("TOrcamentoReceita"),
                          [](platform::MainWindow &p) -> QWidget * { return budget::CriaOrcamentoReceita(p); });
    RegistraFabricaJanela(QStringLiteral("TImpOrcamento"),
                          [](platform::MainWindow &p) -> QWidget * { return budget::CriaImpOrcamento(p); });
    budget::RegistraDemonstrativosOrcamento();
    budget::RegistraAnexosPPA();
    RegistraFabricaJanela(QStringLiteral("TFrmRegioes"),
                          [](platform::MainWindow &p) -> QWidget * { return budget::CriaRegioes(p); });
    RegistraFabricaJanela(QStringLiteral("TFrmAcoes"), [](platform::MainWindow &p) -> QWidget * { return budget::CriaAcoes(p); });
    // The rights hook is a replaceable function that may be unset, and calling it empty would
    // fail. It has to be in place before this point, because nothing here declares the rights
    // again later.
    if (registries::Direitos().declara)
        for (const registries::DescricaoCadastro *d : {&budget::DescricaoDotacoes(), &budget::DescricaoOrcamentoReceita()})
            registries::Direitos().declara(d->classe, d->grupoDireitos, d->botoesDireitos, d->titulo);
    // The actions window is declared with an empty button list, so it brings no button rights of
    // its own.
    if (registries::Direitos().declara)
        registries::Direitos().declara(budget::DescricaoAcoes().classe, budget::DescricaoAcoes().grupoDireitos, {},
                                       budget::DescricaoAcoes().titulo);
}

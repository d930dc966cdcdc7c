/*
 * Builds the window that maintains ACOES rows, with an editor for the METAS rows of the current
 * action and fill buttons above it. DescricaoAcoes gives the generic TCadastroBase its table,
 * fields, lookups and checks; CriaAcoes creates the window, then attaches MetasAcao and EscAcoes
 * to it. Scrolling to an action or saving one reopens its goals through abreMetas. The two levels
 * lock each other: the goals are disabled while the action is edited, and the window is locked
 * while a goal is.
 */
#include "Ucoes.h"

#include "PreenchimentoPPA.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "registries/EditorDetalhe.h"
#include "registries/TCadastroBase.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace budget {

using namespace registries;

namespace {

// A null amount shows as empty text rather than as a zero; the grid and carrega share this rule.
QString valorBr(const QVariant &v)
{
    return v.isNull() ? QString() : Currency::fromVariant(v).formatBr();
}

// Starting years for a new goal: the entry at index 0 goes to METANO1, the one at index 3 to
// METANO4. The user can still overwrite them in the form.
const char *const Anos[] = {"2014", "2015", "2016", "2017"};

// The window's state beyond the pattern's: the goals and the fill buttons.
class MetasAcao : public QObject {
public:
    // The window is the parent, so Qt deletes this object along with it. The widgets are made
    // first, because the filters and callbacks set further down use them.
    explicit MetasAcao(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // metas() finds this object by this name, so the two must stay equal.
        setObjectName(QStringLiteral("MetasAcao"));
        // db refers to the window's own database, so the lambdas that capture it remain usable
        // after the constructor returns.
        platform::Database &db = janela.logica().db();
        std::vector<ColunaGrade> grade = {{QStringLiteral("METAID"), QStringLiteral("Meta"), {}},
                                          {QStringLiteral("REGCOD"), QString::fromUtf8("Região"), {}}};
        // Each pass adds three columns, for example METANO2, METAQTD2 and METANO2VALOR for a = 2,
        // which makes fourteen with the two above.
        for (int a = 1; a <= 4; ++a) {
            const QString n = QString::number(a);
            grade.push_back({QStringLiteral("METANO") + n, QStringLiteral("Ano") + n, {}});
            grade.push_back({QStringLiteral("METAQTD") + n, QStringLiteral("Qtd"), {}});
            grade.push_back({QStringLiteral("METANO") + n + QStringLiteral("VALOR"), QStringLiteral("Valor"), valorBr});
        }
        editor = new EditorDetalhe(db, QStringLiteral("METAS"), grade, janela.PaginaCadastro);
        editor->setObjectName(QStringLiteral("EditorMetas"));
        auto *l = new QVBoxLayout(editor->GrupoEntrada);
        auto *grupoRegiao = new QGroupBox(QString::fromUtf8("Região"), editor->GrupoEntrada);
        auto *fr = new QFormLayout(grupoRegiao);
        regiao = NovaLinhaConsulta(grupoRegiao, QStringLiteral("REGCOD"), QStringLiteral("Regiao"));
        fr->addRow(QString::fromUtf8("Código:"), regiao.linha);
        l->addWidget(grupoRegiao);
        auto *anos = new QHBoxLayout;
        const char *const titulos[] = {"1º Ano", "2º Ano", "3º Ano", "4º Ano"};
        for (int a = 0; a < 4; ++a) {
            auto *box = new QGroupBox(QString::fromUtf8(titulos[a]), editor->GrupoEntrada);
            auto *f = new QFormLayout(box);
            const QString n = QString::number(a + 1);
            ano[a] = new QLineEdit(box);
            ano[a]->setObjectName(QStringLiteral("edtMETANO") + n);
            ano[a]->setMaxLength(4);
            qtd[a] = new QLineEdit(box);
            qtd[a]->setObjectName(QStringLiteral("edtMETAQTD") + n);
            valor[a] = new QLineEdit(box);
            valor[a]->setObjectName(QStringLiteral("edtMETANO") + n + QStringLiteral("VALOR"));
            f->addRow(a == 3 ? QString::fromUtf8("4º Ano") : QStringLiteral("Ano"), ano[a]);
            f->addRow(QStringLiteral("Qtd"), qtd[a]);
            f->addRow(QStringLiteral("Valor"), valor[a]);
            anos->addWidget(box);
        }
        l->addLayout(anos);
        // Hidden until a goal is edited; aoMudarEstado shows and hides it from then on.
        editor->GrupoEntrada->setVisible(false);
        // The button bar is inserted at 0 later, which moves the editor down one place. On a page
        // that already had an item, the final order is bar, that item, editor. With any other kind
        // of layout neither widget is inserted.
        if (auto *vl = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout()))
            vl->insertWidget(1, editor, 1);

        // The fill buttons at the top right of the data page, without captions.
        auto *barra = new QWidget(janela.PaginaCadastro);
        auto *hb = new QHBoxLayout(barra);
        hb->setContentsMargins(0, 0, 0, 0);
        hb->addStretch(1);
        btnIniciativas = new QPushButton(barra);
        btnIniciativas->setObjectName(QStringLiteral("btnIniciativas"));
        btnSecretarias = new QPushButton(barra);
        btnSecretarias->setObjectName(QStringLiteral("btnSecretarias"));
        auto *terceiro = new QPushButton(barra);
        terceiro->setObjectName(QStringLiteral("btnSemAcao"));
        for (QPushButton *b : {btnIniciativas, btnSecretarias, terceiro}) {
            b->setFixedWidth(24);
            hb->addWidget(b);
        }
        if (auto *vl = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout()))
            vl->insertWidget(0, barra);
        connect(btnIniciativas, &QPushButton::clicked, this,
                [&db] { platform::runHandler([&db] { PreencheIniciativas(db); }); });
        connect(btnSecretarias, &QPushButton::clicked, this,
                [&db] { platform::runHandler([&db] { PreencheSecretarias(db); }); });

        // Qt calls the filter installed last first. The region code and the last amount get this
        // object's filter after the window's, so the Enter handling in eventFilter comes before
        // whatever the window does with that key. Widgets added to the editor after this loop
        // would not be covered.
        for (QWidget *w : editor->findChildren<QWidget *>())
            w->installEventFilter(&janela);
        regiao.codigo->installEventFilter(this);
        valor[3]->installEventFilter(this);
        // textChanged also fires when carrega or escolheRegiao sets a different code, so the name
        // follows the code without a separate call.
        connect(regiao.codigo, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { nomeDaRegiao(); }); });
        connect(regiao.botao, &QPushButton::clicked, this, [this] { platform::runHandler([this] { escolheRegiao(); }); });

        editor->perguntaSalvar = true;
        editor->perguntaExcluir = QStringLiteral("Excluir Registro?");
        editor->carrega = [this] { carrega(); };
        editor->grava = [this] { grava(); };
        editor->focaInclusao = editor->focaAlteracao = [this] { regiao.codigo->setFocus(); };
        // A new goal takes its ACAOID from the window's current action; without it the query in
        // abreMetas would not find the row again.
        editor->aoIncluir = [this] {
            platform::RowSet &m = editor->dados();
            m.setFieldValue(QStringLiteral("ACAOID"), m_janela.dados().fieldValue(QStringLiteral("ACAOID")));
            for (int a = 0; a < 4; ++a)
                m.setFieldValue(QStringLiteral("METANO%1").arg(a + 1), QString::fromLatin1(Anos[a]));
        };
        // The key is drawn from the generator procedure only for an insert, so a changed goal
        // keeps its METAID.
        editor->checa = [this, &db] {
            platform::RowSet &m = editor->dados();
            if (m.state() == platform::RowSet::State::Insert)
                m.setFieldValue(QStringLiteral("METAID"), db.scalar(QStringLiteral("SELECT ID FROM SP_GEN_METAS_ID")));
        };
        editor->aposGravar = [this] { editor->btnIncluir->setFocus(); };
        editor->aoMudarEstado = [this](bool editando) {
            editor->GrupoEntrada->setVisible(editando);
            EditorDetalhe::TravaJanela(m_janela, editando);
        };

        janela.aoRolar = [this](TCadastroBase &) { abreMetas(); };
        // Goals cannot be touched while the action itself is being inserted or edited, when its
        // ACAOID may not be set yet.
        janela.aoMudarEstado = [this](TCadastroBase &j) {
            editor->setEnabled(!j.dados().editing());
        };
        // The window may already have an aposGravar, so it is kept and called first; assigning
        // without it would drop that step.
        auto anterior = janela.logica().aposGravar;
        janela.logica().aposGravar = [this, anterior] {
            if (anterior)
                anterior();
            abreMetas();
            // The editor must be enabled before the focus call, because a disabled widget does not
            // take the focus.
            editor->setEnabled(true);
            editor->btnIncluir->setFocus();
        };
    }

    EditorDetalhe *editor = nullptr;
    LinhaConsulta regiao;
    // Index a stands for the columns numbered a + 1, so valor[3] is the box of METANO4VALOR and
    // the last field of the form.
    QLineEdit *ano[4] = {}, *qtd[4] = {}, *valor[4] = {};
    QPushButton *btnIniciativas = nullptr, *btnSecretarias = nullptr;

protected:
    // Enter in the last amount saves the goal, and Enter in the region code opens the selector
    // while no name is shown. Returning true ends the key there; with a name already present,
    // Enter goes on to the other filters.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (watched == valor[3]) {
                    platform::runHandler([this] { editor->salvar(); });
                    return true;
                }
                if (watched == regiao.codigo && regiao.nome->text().isEmpty()) {
                    platform::runHandler([this] { escolheRegiao(); });
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Does nothing while a goal is being edited, so a scroll cannot replace the rows under an open
    // entry. m_abrindo stops a nested call made while the query is opening, and the guard clears
    // it even if abre throws.
    void abreMetas()
    {
        if (editor->dados().editing() || m_abrindo)
            return;
        m_abrindo = true;
        const auto fim = qScopeGuard([this] { m_abrindo = false; });
        const platform::RowSet &d = m_janela.dados();
        // With no current action the parameter is null, and a comparison with null matches no row,
        // so the goals come up empty. An insert into an empty table counts as a current action.
        const QVariant acao = d.isEmpty() && !d.editing() ? QVariant() : d.fieldValue(QStringLiteral("ACAOID"));
        editor->abre(QStringLiteral("SELECT * FROM METAS WHERE ACAOID = :PARAM1"), {{QStringLiteral("PARAM1"), acao}});
    }

    // Copies the current goal into the form, or blanks the code, years, quantities and amounts
    // when there is no row. A row under insertion counts even if the set is still empty, so the
    // defaults from aoIncluir are shown.
    void carrega()
    {
        const platform::RowSet &m = editor->dados();
        const bool linha = m.editing() || !m.isEmpty();
        const auto texto = [&](const QString &c) {
            const QVariant v = linha ? m.fieldValue(c) : QVariant();
            return v.isNull() ? QString() : v.toString().trimmed();
        };
        regiao.codigo->setText(texto(QStringLiteral("REGCOD")));
        for (int a = 0; a < 4; ++a) {
            const QString n = QString::number(a + 1);
            ano[a]->setText(texto(QStringLiteral("METANO") + n));
            qtd[a]->setText(texto(QStringLiteral("METAQTD") + n));
            valor[a]->setText(linha ? valorBr(m.fieldValue(QStringLiteral("METANO") + n + QStringLiteral("VALOR"))) : QString());
        }
    }

    // Turns " 12 " into 12. Empty text, "12,5", letters or a number too large for 64 bits give a
    // null variant, which grava stores as null.
    static QVariant inteiro(const QString &texto)
    {
        bool ok = false;
        const qint64 n = texto.trimmed().toLongLong(&ok);
        return ok ? QVariant(n) : QVariant();
    }

    // The reverse of carrega: copies the form into the current row, using the same numbering of
    // columns. Years are stored as trimmed text, while the region and the quantities go through
    // inteiro.
    void grava()
    {
        platform::RowSet &m = editor->dados();
        m.setFieldValue(QStringLiteral("REGCOD"), inteiro(regiao.codigo->text()));
        for (int a = 0; a < 4; ++a) {
            const QString n = QString::number(a + 1);
            m.setFieldValue(QStringLiteral("METANO") + n, ano[a]->text().trimmed());
            m.setFieldValue(QStringLiteral("METAQTD") + n, inteiro(qtd[a]->text()));
            const QString v = valor[a]->text().trimmed();
            // An empty amount is stored as null instead of going through ValorDigitado, so valorBr
            // shows it blank again on the next load.
            m.setFieldValue(QStringLiteral("METANO") + n + QStringLiteral("VALOR"),
                            v.isEmpty() ? QVariant() : QVariant::fromValue(ValorDigitado(v)));
        }
    }

    // An empty code returns before the name is touched. A code that is not a whole number is
    // looked up as 0, and an invalid result clears the name.
    void nomeDaRegiao()
    {
        const QString codigo = regiao.codigo->text().trimmed();
        if (codigo.isEmpty())
            return;
        const QVariant n = inteiro(codigo);
        const QVariant nome = m_janela.logica().db().scalar(QStringLiteral("SELECT REGNOME FROM REGIOES WHERE REGCOD = :PARAM1"),
                                                            {{QStringLiteral("PARAM1"), n.isNull() ? QVariant(0) : n}});
        regiao.nome->setText(nome.isValid() ? nome.toString() : QString());
    }

    void escolheRegiao()
    {
        if (!platform::mainWindow())
            return;
        const Escolha e = AbreSeletor(QStringLiteral("TFrmRegioes"), *platform::mainWindow());
        // A Tag of 0 leaves the code as it was. Any other value is written as text, and
        // textChanged then fetches the name.
        if (e.Tag != 0)
            regiao.codigo->setText(QString::number(e.Tag));
    }

    TCadastroBase &m_janela;
    bool m_abrindo = false;
};

// Esc while an action is inserted or edited asks first, then btncancelar asks
// its own question.
class EscAcoes : public QObject {
public:
    explicit EscAcoes(TCadastroBase &janela) : QObject(&janela), m_janela(janela) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The test looks at the action's rows, not the goals', so Esc pressed while only a goal is
        // open passes on to the other filters.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
            m_janela.dados().editing()) {
            platform::runHandler([this] {
                if (platform::prompt().question(QString::fromUtf8("Confirmação"),
                                                QString::fromUtf8("Deseja cancelar operação?"), false))
                    m_janela.btncancelarClick();
            });
            // The key is consumed whatever the answer, so a refused question leaves the entry open
            // and Esc goes no further.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TCadastroBase &m_janela;
};

// MetasAcao has no Q_OBJECT macro, so findChild can check only that the child is a QObject; the
// name alone decides the match. No other direct child of the window may carry it, or the cast
// would give a wrong type. The result is null for a window without this object.
MetasAcao *metas(TCadastroBase &janela)
{
    return janela.findChild<MetasAcao *>(QStringLiteral("MetasAcao"), Qt::FindDirectChildrenOnly);
}

}

// Built on the first call and kept until the program ends, so the reference can be held by each
// window made from it.
const DescricaoCadastro &DescricaoAcoes()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TFrmAcoes");
        d.titulo = QString::fromUtf8("Ações");
        d.tabela = QStringLiteral("ACOES");
        d.sqlBase = QStringLiteral("SELECT * FROM ACOES");
        d.chave = QStringLiteral("ACAOID");
        d.grupoDireitos = QString::fromUtf8("Dotações");
        d.botoesDireitos = {};
        d.modoEscolha = false;
        d.camposBusca = {{QString::fromUtf8("Código"), QStringLiteral("ACAOCOD")},
                         {QStringLiteral("Tipo"), QStringLiteral("ACAONOME")}};
        d.campoInicial = QStringLiteral("ACAOCOD");
        d.textoInicialCampo = QStringLiteral("Programa");
        d.grade = {{QStringLiteral("ACAOCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("ACAONOME"), QString::fromUtf8("Ação"), {}}};
        // Function and subfunction are built apart from the list because they also need the
        // maiusculas flag.
        CampoEdicao funcao{QStringLiteral("ACAOCODFUNCAO"), QString::fromUtf8("Código"), CampoEdicao::Texto};
        funcao.maiusculas = true;
        CampoEdicao subfuncao{QStringLiteral("ACAOCODSUBFUNCAO"), QString::fromUtf8("Código"), CampoEdicao::Texto};
        subfuncao.maiusculas = true;
        d.edicao = {{QStringLiteral("ACAOCOD"), QString::fromUtf8("Código"), CampoEdicao::Inteiro},
                    {QStringLiteral("ACAONOME"), QString::fromUtf8("Ação"), CampoEdicao::Texto},
                    {QStringLiteral("ACAOOBJETO"), QString::fromUtf8("Descrição"), CampoEdicao::Memo},
                    {QStringLiteral("ACAOCODPROGRAMA"), QString::fromUtf8("Código"), CampoEdicao::Texto},
                    funcao,
                    subfuncao};
        // Makes a lookup with vazioMantemNome set. Each statement takes the typed code as PARAM1
        // and has the name as its first column; the last argument is the number of digits, 4 for a
        // programme, 2 for a function and 3 for a subfunction.
        const auto consulta = [](const char *coluna, const char *nome, const char *sql, const char *seletor, int digitos) {
            ConsultaCadastro c = NovaConsulta(QString::fromLatin1(coluna), QString::fromLatin1(nome),
                                              QString::fromLatin1(sql), QString::fromLatin1(seletor), digitos);
            c.vazioMantemNome = true;
            return c;
        };
        d.consultas = {
            consulta("ACAOCODPROGRAMA", "Programa",
                     "SELECT PRONOME,PROCODFUNCAO,PROCODSUBFUNCAO FROM PROGRAMAS WHERE PROCODIGO = :PARAM1",
                     "TProgramasGoverno", 4),
            consulta("ACAOCODFUNCAO", "Funcao", "SELECT FUNNOME FROM FUNCOES WHERE FUNCODIGO = :PARAM1", "TFuncoes", 2),
            consulta("ACAOCODSUBFUNCAO", "SubFuncao", "SELECT SUBNOME FROM SUBFUNCOES WHERE SUBCODIGO = :PARAM1",
                     "TSubFuncoes", 3)};
        d.focoInsercao = d.focoEdicao = QStringLiteral("ACAOCOD");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QString::fromUtf8("Excluir Dotação e Todas as Fontes?");
        d.checagens = {
            [](ContextoCadastro &ctx) {
                // Only an inserted action draws a new key. A changed one must keep its ACAOID,
                // because its METAS rows are tied to it by that value.
                if (ctx.dados.state() == platform::RowSet::State::Insert)
                    ctx.dados.setFieldValue(QStringLiteral("ACAOID"),
                                            ctx.db.scalar(QStringLiteral("SELECT ID FROM SP_GEN_ACOES_ID")));
            },
            ExigePreenchido(QStringLiteral("ACAOCOD"), QString::fromUtf8("Preencha o campo Código da Ação")),
            ExigePreenchido(QStringLiteral("ACAONOME"), QString::fromUtf8("Preencha o campo Nome da Ação"))};
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        d.imprime = [](ContextoCadastro &) {};
        return d;
    }();
    return d;
}

TCadastroBase *CriaAcoes(platform::MainWindow &principal)
{
    auto *j = new TCadastroBase(principal.SQLConnection1, DescricaoAcoes(), principal.NomeEntidade);
    // Not stored here: the object makes itself a child of the window, and metas() finds it later.
    // It must come before the loop over the children below, so that the goal editor's widgets
    // already exist and get the Esc filter too.
    new MetasAcao(*j);
    // Sorting on a title's double click only.
    QHeaderView *titulos = j->JvDBGrid1->horizontalHeader();
    // A null slot drops every connection from this signal to the window, whatever the constructor
    // tied to a single click.
    QObject::disconnect(titulos, &QHeaderView::sectionClicked, j, nullptr);
    QObject::connect(titulos, &QHeaderView::sectionDoubleClicked, j,
                     [j](int s) { platform::runHandler([j, s] { j->ordenaPorTitulo(s); }); });
    // Installed after the other filters, so it sees Esc before them. findChildren returns only
    // what exists now, so a widget created later would need the filter installed separately.
    auto *esc = new EscAcoes(*j);
    for (QWidget *w : j->findChildren<QWidget *>())
        w->installEventFilter(esc);
    return j;
}

// Gives null when the window has no MetasAcao, so callers must test the result; the two button
// functions below follow the same rule.
EditorDetalhe *MetasDaAcao(TCadastroBase &janela)
{
    MetasAcao *m = metas(janela);
    return m ? m->editor : nullptr;
}

QPushButton *BotaoIniciativas(TCadastroBase &janela)
{
    MetasAcao *m = metas(janela);
    return m ? m->btnIniciativas : nullptr;
}

QPushButton *BotaoSecretarias(TCadastroBase &janela)
{
    MetasAcao *m = metas(janela);
    return m ? m->btnSecretarias : nullptr;
}

}

/*
 * Builds the events registry window from the generic registration window and keeps a single open
 * instance of it. DescricaoEventos describes the master table and its rules; CriaEventos makes the
 * window from it and attaches ContasEvento, which adds the detail editor for the accounts of the
 * current event. The two sides are tied by callbacks: scrolling or posting the event reopens the
 * account query, and each side limits the other's controls while it is being edited. AbreEventos
 * creates or raises the window, and RegistraEventosEcontas makes it reachable as a routine and
 * declares its button rights.
 */
#include "Fevento.h"

#include "econtas/EcontasGerar.h"
#include "registries/EditorDetalhe.h"
#include "registries/TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/RowSet.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using registries::CampoEdicao;
using registries::ContextoCadastro;
using registries::DescricaoCadastro;
using registries::EditorDetalhe;
using registries::TCadastroBase;

namespace {

// Used both to declare the button rights and to test them in the account editor, so the two must
// keep the same text.
const QString Classe = QStringLiteral("TFeventos");
const QString SqlContas = QStringLiteral("SELECT * FROM ECONTAS_EVENTOS_CONTAS WHERE EVENTO = :PARAM1");

// A new event's code replaces whatever was typed into "Código".
void codigoDoNovo(ContextoCadastro &ctx)
{
    // An event being altered keeps its code, because its account rows refer to it through EVENTO;
    // only a row being inserted is numbered here.
    if (ctx.dados.state() == platform::RowSet::State::Insert)
        ctx.dados.setFieldValue(QStringLiteral("EVENTO"), NovoCodigoEvento(ctx.db));
}

// The older layout's accounts of the event's court code go with the event.
void excluiContasPcasp(ContextoCadastro &ctx)
{
    // The key for this table is the court code of the event, not EVENTO.
    const QString codigo = ctx.dados.fieldValue(QStringLiteral("EVENTOTCMPA")).toString().trimmed();
    bool inteiro = false;
    const int numero = codigo.toInt(&inteiro);
    // toInt gives 0 for text that is no number, empty text included. Testing the flag throws
    // before the DELETE, so 0 is never used as a key by accident.
    if (!inteiro)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigo));
    // The bound value is the integer, so a court code typed as "0012" removes the rows with 12.
    ctx.db.exec(QStringLiteral("DELETE FROM NBCASP_EVENTOS_CONTAS WHERE EVENTOTCMPA = :PARAM1"),
                {{QStringLiteral("PARAM1"), numero}});
}

QPointer<TCadastroBase> &referencia()
{
    // A QPointer turns null by itself when the window is destroyed, so after closing,
    // JanelaEventos returns null and AbreEventos builds a new window instead of using a dangling
    // pointer.
    static QPointer<TCadastroBase> janela;
    return janela;
}

// The event's accounts: their grid, entry group and five buttons.
class ContasEvento : public QObject {
public:
    // The window is the QObject parent and deletes this object with itself, which keeps m_janela
    // and the captured "this" of the callbacks usable while the window lives.
    explicit ContasEvento(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // ContasDoEvento finds this object by its name. The class has no Q_OBJECT, so the type in
        // findChild tells it from no other QObject; the name must stay unique among the window's
        // direct children.
        setObjectName(QStringLiteral("ContasEvento"));
        editor = new EditorDetalhe(janela.logica().db(), QStringLiteral("ECONTAS_EVENTOS_CONTAS"),
                                   {{QStringLiteral("EVENTO"), QStringLiteral("Evento"), {}},
                                    {QStringLiteral("CONTA"), QStringLiteral("Conta"), {}},
                                    {QStringLiteral("LANCAMENTO"), QString::fromUtf8("Lançamento"), {}},
                                    {QStringLiteral("EVENTOTCMPA"), QStringLiteral("Evento TCE"), {}}},
                                   janela.PaginaCadastro);
        editor->setObjectName(QStringLiteral("GroupBox2"));
        editor->Grade->setObjectName(QStringLiteral("JvDBGrid3"));
        auto *form = new QFormLayout(editor->GrupoEntrada);
        // Makes one labelled entry field named "edt" plus its column. A positive tamanho limits
        // the text length; 0 means the field takes whole numbers through a validator, as for
        // LANCAMENTO.
        const auto edicao = [&](const QString &coluna, const QString &rotulo, int tamanho) {
            auto *e = new QLineEdit(editor->GrupoEntrada);
            e->setObjectName(QStringLiteral("edt") + coluna);
            if (tamanho > 0)
                e->setMaxLength(tamanho);
            else
                e->setValidator(new QIntValidator(e));
            form->addRow(rotulo, e);
            return e;
        };
        edtConta = edicao(QStringLiteral("CONTA"), QStringLiteral("Conta:"), 12);
        edtLancamento = edicao(QStringLiteral("LANCAMENTO"), QString::fromUtf8("Lançamento:"), 0);
        edtEventoTce = edicao(QStringLiteral("EVENTOTCMPA"), QStringLiteral("Evento TCE:"), 4);
        // The editor goes second on the page and takes the stretch. With another kind of layout it
        // would remain a child of the page but not be placed.
        if (auto *l = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout()))
            l->insertWidget(1, editor, 1);
        // Lets the window see the events of the editor's controls too. It must follow the creation
        // of the fields above, since findChildren returns only widgets that already exist.
        for (QWidget *w : editor->findChildren<QWidget *>())
            w->installEventFilter(&janela);

        platform::RowSet &c = editor->dados();
        // Conta and Lançamento are mandatory in an account row; the court event may stay empty.
        c.setRequired(QStringLiteral("CONTA"), QStringLiteral("Conta"));
        c.setRequired(QStringLiteral("LANCAMENTO"), QString::fromUtf8("Lançamento"));
        editor->perguntaExcluir = QStringLiteral("Excluir Registro?");
        editor->exigeDireito = [](const QString &botao) { registries::ExigeDireitoBotao(Classe, botao); };
        editor->carrega = [this] {
            const platform::RowSet &c = editor->dados();
            // A row being inserted counts even when the set holds no rows yet, so editing() is
            // tested first. With neither an edit nor a current row the fields are blanked.
            const bool linha = c.editing() || (c.isOpen() && !c.isEmpty());
            edtConta->setText(linha ? c.fieldValue(QStringLiteral("CONTA")).toString() : QString());
            edtLancamento->setText(linha ? c.fieldValue(QStringLiteral("LANCAMENTO")).toString() : QString());
            edtEventoTce->setText(linha ? c.fieldValue(QStringLiteral("EVENTOTCMPA")).toString() : QString());
        };
        // The reverse of carrega: trimmed texts go into the row, and an empty field is stored as
        // null instead of as empty text.
        editor->grava = [this] {
            platform::RowSet &c = editor->dados();
            const auto texto = [](QLineEdit *e) {
                const QString t = e->text().trimmed();
                return t.isEmpty() ? QVariant() : QVariant(t);
            };
            c.setFieldValue(QStringLiteral("CONTA"), texto(edtConta));
            const QString lado = edtLancamento->text().trimmed();
            c.setFieldValue(QStringLiteral("LANCAMENTO"), lado.isEmpty() ? QVariant() : QVariant(lado.toInt()));
            c.setFieldValue(QStringLiteral("EVENTOTCMPA"), texto(edtEventoTce));
        };
        // EVENTO has no entry field of its own, so a new account row takes it from the window's
        // field. Without it SqlContas would not find the row under its event.
        editor->aoIncluir = [this] {
            editor->dados().setFieldValue(QStringLiteral("EVENTO"), m_janela.textoDe(QStringLiteral("EVENTO")).trimmed());
        };
        editor->focaInclusao = editor->focaAlteracao = [this] { edtConta->setFocus(); };
        editor->aoMudarEstado = [this](bool editando) {
            // "Alterar" stays at hand while a row is changed.
            if (editor->dados().state() == platform::RowSet::State::Edit)
                editor->btnAlterar->setEnabled(true);
            // The grid stays usable during an account edit; the window around it is handled by
            // TravaJanela with the same editing flag.
            editor->Grade->setEnabled(true);
            EditorDetalhe::TravaJanela(m_janela, editando);
        };

        // While the event itself is edited its accounts are left as they are; the afterPost
        // handler below reopens them once the row is stored.
        janela.aoRolar = [this](TCadastroBase &j) {
            if (!j.dados().editing())
                abreContas();
        };
        janela.aoMudarEstado = [this](TCadastroBase &j) {
            // Set here, not through the editor: its own state change
            // refreshes the window's buttons.
            const bool editando = j.dados().editing();
            const platform::RowSet &c = editor->dados();
            editor->Grade->setEnabled(!editando);
            // An account row in edit keeps the button states its editor gave it. Otherwise they
            // follow the event: with the event at rest and two accounts, "Incluir", "Alterar" and
            // "Excluir" are enabled; with an open but empty list only "Incluir"; with the event in
            // edit none.
            if (!c.editing()) {
                const bool linhas = c.isOpen() && !c.isEmpty();
                editor->btnIncluir->setEnabled(!editando && c.isOpen());
                editor->btnAlterar->setEnabled(!editando && linhas);
                editor->btnExcluir->setEnabled(!editando && linhas);
                editor->btnSalvar->setEnabled(false);
                editor->btnCancelar->setEnabled(false);
                editor->GrupoEntrada->setEnabled(false);
            }
            // With no event at all only "Incluir" is at hand.
            if (!editando && j.dados().isEmpty() && j.isVisible())
                j.btnincluir->setFocus();
        };
        // After a post the event's accounts are next.
        platform::RowSet &d = janela.dados();
        // The handler already installed is captured before being replaced and runs first, so the
        // window's own work after a post is not lost.
        d.afterPost = [this, anterior = d.afterPost] {
            if (anterior)
                anterior();
            abreContas();
            editor->btnIncluir->setFocus();
        };
    }

    void abreContas()
    {
        // The query runs again even when there is no current event, so the editor is not left on
        // the rows of the event shown before.
        const platform::RowSet &d = m_janela.dados();
        const QString evento = d.isOpen() && !d.isEmpty() ? d.fieldValue(QStringLiteral("EVENTO")).toString() : QString();
        editor->abre(SqlContas, {{QStringLiteral("PARAM1"), evento}});
    }

    TCadastroBase &m_janela;
    EditorDetalhe *editor = nullptr;
    QLineEdit *edtConta = nullptr, *edtLancamento = nullptr, *edtEventoTce = nullptr;
};

}

const DescricaoCadastro &DescricaoEventos()
{
    // Built once, on the first call; the reference stays valid to the end of the program, and the
    // window and the rights registration read the same description.
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = Classe;
        d.titulo = QStringLiteral("Cadastro de Eventos");
        d.tabela = QStringLiteral("ECONTAS_EVENTOS");
        d.sqlBase = QStringLiteral("SELECT * FROM ECONTAS_EVENTOS");
        d.chave = QStringLiteral("EVENTO");
        // EVENTO is a text column, which is why NovoCodigoEvento trims and casts it.
        d.chaveTexto = true;
        d.grupoDireitos = QString::fromUtf8("Dotações");
        d.botoesDireitos = {QStringLiteral("btnincluir"), QStringLiteral("btnalterar"), QStringLiteral("btnexcluir"),
                            QStringLiteral("btnsalvar"), QStringLiteral("btncancelar")};
        d.botoesOcultos = {QStringLiteral("btnimprimir")};
        // The field box's third item is empty: choosing it keeps the column.
        d.camposBusca = {{QString::fromUtf8("Código"), QStringLiteral("EVENTO")},
                         {QStringLiteral("Tipo"), QStringLiteral("DESCRICAO")}};
        d.campoInicial = QStringLiteral("EVENTO");
        d.grade = {{QStringLiteral("DESCRICAO"), QStringLiteral("Evento"), {}},
                   {QStringLiteral("EVENTOTCMPA"), QStringLiteral("Evento TCE"), {}},
                   {QStringLiteral("EVENTO"), QString::fromUtf8("Código"), {}}};
        d.edicao = {{QStringLiteral("EVENTO"), QString::fromUtf8("Código"), CampoEdicao::Texto},
                    {QStringLiteral("EVENTOTCMPA"), QStringLiteral("Evento TCE"), CampoEdicao::Texto},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("Evento"), CampoEdicao::Texto}};
        d.obrigatorios = {{QStringLiteral("DESCRICAO"), QStringLiteral("Evento")},
                          {QStringLiteral("EVENTO"), QString::fromUtf8("Código")}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("EVENTO");
        d.modoEscolha = false;
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Registro?");
        // The court code is not in the mandatory list above; it is refused here with a message of
        // its own.
        d.checagens = {codigoDoNovo, registries::ExigePreenchido(QStringLiteral("EVENTOTCMPA"),
                                                                 QStringLiteral("Preencha o campo Código do Evento"))};
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        d.excluiJunto = excluiContasPcasp;
        return d;
    }();
    return d;
}

QString NovoCodigoEvento(platform::Database &db)
{
    // The pattern leaves out codes that are not all digits, on which the CAST would fail. The
    // maximum is numeric, not textual: "9", "10" and "A7" give 11. With no numeric code MAX is
    // null, which toLongLong turns into 0, so the first code is 1.
    const QVariant maior = db.scalar(QStringLiteral(
        "SELECT MAX(CAST(TRIM(EVENTO) AS BIGINT)) FROM ECONTAS_EVENTOS WHERE TRIM(EVENTO) SIMILAR TO '[0-9]+'"));
    return QString::number(maior.toLongLong() + 1);
}

TCadastroBase *CriaEventos(platform::Database &db, const QString &nomeEntidade)
{
    auto *janela = new TCadastroBase(db, DescricaoEventos(), nomeEntidade);
    janela->ComboBox1->addItem(QString());
    janela->btnincluir->setText(QStringLiteral("&Incluir"));
    janela->btnalterar->setText(QStringLiteral("&Alterar"));
    janela->btnexcluir->setText(QStringLiteral("&Excluir"));
    janela->btnsalvar->setText(QStringLiteral("&Salvar"));
    janela->btncancelar->setText(QStringLiteral("&Cancelar"));
    // The events whose court code sorts after "0001"; a search lists them all.
    janela->logica().sqlListagemInicial =
        QStringLiteral("SELECT * FROM ECONTAS_EVENTOS where EVENTOTCMPA> :Peve ORDER BY EVENTO");
    // The name must match :Peve in the SQL. The comparison is strict, so "0002" is listed and
    // "0001" is not.
    janela->logica().parametrosListagemInicial = {{QStringLiteral("Peve"), QStringLiteral("0001")}};
    // No pointer is kept because the window owns the object; ContasDoEvento looks it up later.
    new ContasEvento(*janela);
    // Coming to the registration page without an edit: "&Incluir" is next.
    QObject::connect(janela->PageControl1, &QTabWidget::currentChanged, janela, [janela](int pagina) {
        if (janela->PageControl1->widget(pagina) == janela->PaginaCadastro && !janela->dados().editing())
            janela->btnincluir->setFocus();
    });
    janela->setFixedSize(713, 457);
    return janela;
}

EditorDetalhe *ContasDoEvento(TCadastroBase &janela)
{
    // Null for a window that CriaEventos did not build.
    auto *c = janela.findChild<ContasEvento *>(QStringLiteral("ContasEvento"), Qt::FindDirectChildrenOnly);
    return c ? c->editor : nullptr;
}

TCadastroBase *JanelaEventos()
{
    return referencia();
}

TCadastroBase *AbreEventos(platform::Database &db)
{
    // db matters only when the window is created; one already open keeps the connection it was
    // made with and is just brought forward.
    QPointer<TCadastroBase> &janela = referencia();
    if (!janela) {
        janela = CriaEventos(db, platform::mainWindow() ? platform::mainWindow()->NomeEntidade : QString());
        // Closing must destroy the window, not hide it: that is what empties the reference.
        janela->setAttribute(Qt::WA_DeleteOnClose);
        if (platform::mainWindow()) {
            // Qt::Window keeps it a separate window in spite of the parent. setParent hides a
            // widget, so this has to come before show().
            janela->setParent(platform::mainWindow(), Qt::Window);
            platform::centerOnOwner(*janela, platform::mainWindow());
        }
    }
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

void RegistraEventosEcontas()
{
    RegistraRotinaEcontas(QStringLiteral("Eventos"),
                          [](ContextoEcontas &, platform::Database &db) { AbreEventos(db); });
    const DescricaoCadastro &d = DescricaoEventos();
    // The rights hook is optional; without it the routine is still registered.
    if (registries::Direitos().declara)
        registries::Direitos().declara(d.classe, d.grupoDireitos, d.botoesDireitos, d.titulo);
}

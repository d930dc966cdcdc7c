// Budget units, the second level of the budget structure.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace registries {

namespace {

// The save check and the Enter key handling share this statement, so both refuse the same codes.
const QString SqlUnificado = QStringLiteral("SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1");
// The organ look-up and the save check share this statement, so a code that finds a name in one is
// also accepted by the other.
const QString SqlNomeOrgao = QStringLiteral("SELECT ORGNOME FROM ORGAO WHERE ORGCODIGO = :PARAM1");

// The unified code: organ code followed by unit code.
void unificado(ContextoCadastro &ctx)
{
    // With organ 02 and unit 05 the result is 0205. Both parts must already be filled with zeros:
    // unpadded, organ 1 with unit 23 and organ 12 with unit 3 would both give 123. Trimming keeps
    // blanks around a stored code out of the middle of the result.
    ctx.dados.setFieldValue(QStringLiteral("UNDUNIFICADO"),
                            ctx.dados.fieldValue(QStringLiteral("UNDCODORGAO")).toString().trimmed() +
                                ctx.dados.fieldValue(QStringLiteral("UNDCODIGO")).toString().trimmed());
}

}

// The record key, UNDUNIFICADO, is not typed but derived from the organ and unit codes. Much of
// this description serves to keep those three columns in step. It is built once, on first use.
const DescricaoCadastro &DescricaoUnidadesOrcamentarias()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TUnidadesOrcamentarias");
        d.titulo = QString::fromUtf8("Unidades Orçamentárias");
        d.tabela = QStringLiteral("UNIDADEORCAMENTARIA");
        d.sqlBase = QStringLiteral("SELECT * FROM UNIDADEORCAMENTARIA");
        d.chave = QStringLiteral("UNDUNIFICADO");
        d.grupoDireitos = QString::fromUtf8("Unidades Orçamentárias");
        d.camposBusca = {{QString::fromUtf8("Unidade Orçamentária"), QStringLiteral("UNDNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("UNDCODIGO")},
                         {QString::fromUtf8("Orgão, Unidade"), QStringLiteral("UNDUNIFICADO")},
                         {QString::fromUtf8("Órgão"), QStringLiteral("UNDCODORGAO")}};
        d.grade = {{QStringLiteral("UNDUNIFICADO"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("UNDCODORGAO"), QString::fromUtf8("Órgão"), {}},
                   {QStringLiteral("UNDCODIGO"), QStringLiteral("Unidade"), {}},
                   {QStringLiteral("UNDNOME"), QString::fromUtf8("Unidade Orçamentária"), {}}};
        // The width of 2 appears again in the zero-filling checks below, and the unified code
        // depends on it. Changing it for one code means changing it in both places.
        CampoEdicao orgao{QStringLiteral("UNDCODORGAO"), QString::fromUtf8("Órgão Municipal:"), CampoEdicao::Texto};
        orgao.chaveDigitada = true;
        orgao.soDigitos = true;
        orgao.zeros = 2;
        // Texts and stored values pair up by position: Direta is 1 and Indireta is 2. A new record
        // starts with 1, set in valoresNovos, so it opens as Direta.
        CampoEdicao administracao{QStringLiteral("UNDTIPOADM"), QString::fromUtf8("Administração:"), CampoEdicao::Lista};
        administracao.itens = {QStringLiteral("Direta"), QStringLiteral("Indireta")};
        administracao.valores = {1, 2};
        CampoEdicao codigo{QStringLiteral("UNDCODIGO"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        codigo.chaveDigitada = true;
        codigo.soDigitos = true;
        codigo.zeros = 2;
        // Read only because its text is computed: CodigosDaUnidade refreshes it while the codes
        // are typed, and the unificado check sets it again from the record's own fields.
        CampoEdicao unificadoEdit{QStringLiteral("UNDUNIFICADO"), QStringLiteral("Unidade:"), CampoEdicao::Texto};
        unificadoEdit.somenteLeitura = true;
        // The objective is the one edit field missing from both the required list and the checks,
        // so it may stay empty.
        CampoEdicao objetivo{QStringLiteral("UNDOBJETO"), QStringLiteral("Objetivo"), CampoEdicao::Memo};
        objetivo.enterFocaSalvar = true;
        d.edicao = {orgao,
                    administracao,
                    codigo,
                    unificadoEdit,
                    {QStringLiteral("UNDNOME"), QString::fromUtf8("Unidade Orçamentária:"), CampoEdicao::Texto},
                    {QStringLiteral("UNDABREV"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    {QStringLiteral("UNDTIPOUNIDADEADM"), QStringLiteral("Tipo de Unidade Administrativa"), CampoEdicao::Texto},
                    objetivo};
        d.consultas = {NovaConsulta(QStringLiteral("UNDCODORGAO"), QStringLiteral("Orgao"), SqlNomeOrgao,
                                    QStringLiteral("TOrgaos"), 2, true),
                       ConsultaTipoUnidadeAdm(QStringLiteral("UNDTIPOUNIDADEADM"))};
        d.obrigatorios = {{QStringLiteral("UNDCODORGAO"), {}}, {QStringLiteral("UNDCODIGO"), {}},
                          {QStringLiteral("UNDUNIFICADO"), {}}, {QStringLiteral("UNDNOME"), {}},
                          {QStringLiteral("UNDABREV"), {}},    {QStringLiteral("UNDTIPOUNIDADEADM"), {}},
                          {QStringLiteral("UNDTIPOADM"), {}}};
        d.valoresNovos = {{QStringLiteral("UNDTIPOADM"), 1}};
        // A new unit starts at the organ code, the first half of its key; an existing one already
        // has its codes, so editing starts at the name.
        d.focoInsercao = QStringLiteral("UNDCODORGAO");
        d.focoEdicao = QStringLiteral("UNDNOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Registro?");
        // The order matters here, because the first three entries change the record and the next
        // one reads the result. Organ 2 and unit 5 become 02 and 05, then 0205, and only then is
        // 0205 looked up. Tested before the filling, the code would be 25 and a stored 0205 would
        // go unnoticed. The last two checks demand codes that exist in their look-up tables, not
        // merely filled fields.
        d.checagens = {
            CompletaZeros(QStringLiteral("UNDCODORGAO"), 2),
            CompletaZeros(QStringLiteral("UNDCODIGO"), 2),
            unificado,
            CodigoUnico(QStringLiteral("UNDUNIFICADO"), SqlUnificado, QString::fromUtf8("Código já existente"), true),
            ExigePreenchido(QStringLiteral("UNDCODIGO"), QString::fromUtf8("Preencha o campo Código da Unidade")),
            ExigePreenchido(QStringLiteral("UNDNOME"), QString::fromUtf8("Preencha o campo Unidade Orçamentária")),
            ExigePreenchido(QStringLiteral("UNDABREV"), QString::fromUtf8("Preencha o campo Abreviação")),
            ExigePreenchido(QStringLiteral("UNDTIPOADM"), QString::fromUtf8("Preencha o campo Tipo de Administração")),
            ExisteNaConsulta(QStringLiteral("UNDCODORGAO"), SqlNomeOrgao, QString::fromUtf8("Preencha o campo Código do Órgão")),
            ExisteNaConsulta(QStringLiteral("UNDTIPOUNIDADEADM"), SqlTipoUnidadeAdm,
                             QStringLiteral("Preencha o campo Tipo de Unidade Administrativa"))};
        // The key comes from codes the user types, so unlike the states and cities it does not use
        // the rule based on the listing.
        d.regraChave = RegraChave::Digitada;
        d.escolheAposSalvar = false;
        // A project or activity of this organ and unit holds the unit.
        d.dependencias = {{QStringLiteral("SELECT FIRST(1) PRJUNIDADE FROM PROJETOSATIVIDADES WHERE PRJORGAO = :PARAM1 "
                                          "AND PRJUNIDADE = :PARAM2"),
                           MensagemDependencia,
                           {QStringLiteral("UNDCODORGAO"), QStringLiteral("UNDCODIGO")},
                           QStringLiteral("btnincluir")}};
        return d;
    }();
    return d;
}

namespace {

// The unified code follows every change of either code; Enter in the unit
// code of a new unit refuses a unified code already stored.
class CodigosDaUnidade : public QObject {
public:
    // The window is passed as the QObject parent, so it deletes this helper along with itself and
    // the stored reference does not outlive its target.
    explicit CodigosDaUnidade(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // The cast gives null for any widget that is not a line edit, and the lines below use both
        // pointers directly. Both columns must therefore stay in the description as fields shown
        // in a line edit.
        m_orgao = qobject_cast<QLineEdit *>(janela.editDe(QStringLiteral("UNDCODORGAO")));
        m_unidade = qobject_cast<QLineEdit *>(janela.editDe(QStringLiteral("UNDCODIGO")));
        for (QLineEdit *e : {m_orgao, m_unidade})
            connect(e, &QLineEdit::textChanged, this, [this] {
                // textChanged also fires when the program sets the text, for instance on moving to
                // another record. The test keeps such changes from writing to a record that is not
                // being edited.
                if (m_janela.dados().editing())
                    m_janela.defineTexto(QStringLiteral("UNDUNIFICADO"), m_orgao->text().trimmed() + m_unidade->text().trimmed());
            });
        // Only the unit code is watched for Enter; it is the second half of the key, so the whole
        // code is known there.
        m_unidade->installEventFilter(this);
    }

    // Returning true swallows the key press, which happens only on a duplicate. Everything else
    // passes on to its normal handling.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !m_janela.dados().editing())
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Return is the main key and Enter the one on the numeric keypad; both count.
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        // Both codes are filled before the look-up. Where that changes a text, the textChanged
        // handler runs at once and rebuilds the unified code, so the query below sees 0205 and not
        // 25.
        m_janela.completaZeros(QStringLiteral("UNDCODORGAO"));
        m_janela.completaZeros(QStringLiteral("UNDCODIGO"));
        // The look-up is limited to new records, since a stored unit would find its own code and
        // be refused. This is an early warning; the description's checks cover the code again on
        // saving.
        if (m_janela.dados().state() == platform::RowSet::State::Insert &&
            m_janela.logica().db().exists(SqlUnificado, {{QStringLiteral("PARAM1"), m_janela.textoDe(QStringLiteral("UNDUNIFICADO"))}})) {
            platform::prompt().message(QString(), QString::fromUtf8("Código já existente"), platform::PromptIcon::None);
            // Focus stays on the unit code and the key is swallowed, so Enter does not carry the
            // user past the duplicate.
            m_unidade->setFocus();
            return true;
        }
        return false;
    }

private:
    TCadastroBase &m_janela;
    QLineEdit *m_orgao = nullptr;
    QLineEdit *m_unidade = nullptr;
};

}

TCadastroBase *CriaUnidadesOrcamentarias(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoUnidadesOrcamentarias(), principal.NomeEntidade);
    // The helper looks up the window's edits, so the window must exist first. The pointer need not
    // be kept, as the window owns the helper.
    new CodigosDaUnidade(*janela);
    return janela;
}

}

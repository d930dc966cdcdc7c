// Projects and activities: the action level of the budget.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Text.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTimer>

namespace registries {

namespace {

// Describes the PROJETOSATIVIDADES registry and adds the numbering its window needs. Choosing a
// unit and a programme fills the organ, unit, function and sub-function, and leaving the type list
// of a new row proposes the next sequence. The checks then work on the row in order: they confirm
// that the codes exist, compose PRJNUMERO and PRJNUMIDENT from the parts, refuse a duplicate or
// wrongly sized number and derive the budget sphere from the function. An event filter owned by
// the window ties the type and sub-number edits to this numbering.
const QStringList &textosTipo()
{
    static const QStringList t{QStringLiteral("1 - Projetos"),   QStringLiteral("2 - Atividades"),
                               QStringLiteral("3 - Projetos"),   QStringLiteral("4 - Atividades"),
                               QStringLiteral("5 - Projetos"),   QStringLiteral("6 - Atividades"),
                               QStringLiteral("7 - Projetos"),   QStringLiteral("8 - Atividades"),
                               QString::fromUtf8("9 - Reserva de Contigência"),
                               QString::fromUtf8("0 - Operações Especiais")};
    return t;
}

// Finds the list text by its leading digit. The space added to the digit makes the whole code
// match: "1" gives "1 - Projetos", while "10" or a null value gives an empty text.
QString textoTipo(const QVariant &v)
{
    const QString digito = v.toString().trimmed();
    for (const QString &t : textosTipo())
        if (!digito.isEmpty() && t.startsWith(digito + QLatin1Char(' ')))
            return t;
    return {};
}

QString textoOrcamento(const QVariant &v)
{
    // Null is turned into 0, which falls into the default branch and shows nothing, as does a code
    // other than 1 or 2.
    switch (v.isNull() ? 0 : v.toInt()) {
    case 1: return QStringLiteral("Fiscal");
    case 2: return QStringLiteral("Seguridade");
    default: return {};
    }
}

// Reads a column of the current row as trimmed text. The checks join and measure these values, so
// padding left on them would end up inside PRJNUMERO or upset the length test.
QString campo(ContextoCadastro &ctx, const char *coluna)
{
    return ctx.dados.fieldValue(QString::fromLatin1(coluna)).toString().trimmed();
}

// Shows a value in an edit and, while a row is entered or edited, stores it.
void preenche(TCadastroBase &j, const QString &coluna, const QString &valor)
{
    j.defineTexto(coluna, valor);
    // Outside an insert or edit only the screen changes, since the row is not open for writing. An
    // empty text is stored as null, not as an empty string.
    if (j.dados().editing())
        j.dados().setFieldValue(coluna, valor.isEmpty() ? QVariant() : QVariant(valor));
}

ConsultaCadastro consulta(const char *coluna, const char *nome, const char *sql, const char *seletor, int digitos,
                          bool semEscolhaZera)
{
    return NovaConsulta(QString::fromLatin1(coluna), QString::fromLatin1(nome), QString::fromLatin1(sql),
                        QString::fromLatin1(seletor), digitos, semEscolhaZera);
}

}

const DescricaoCadastro &DescricaoProjetosAtividades()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TProjetosAtividades");
        d.titulo = QStringLiteral("Projetos e Atividades");
        d.tabela = QStringLiteral("PROJETOSATIVIDADES");
        // These are inner joins, so a project whose organ, unit, function or sub-function has no
        // row drops out of the listing. The last condition ties the unit to its own organ; without
        // it, a unit code used under two organs would list the project twice.
        d.sqlBase = QStringLiteral("SELECT P.*,O.ORGNOME,U.UNDNOME,F.FUNNOME, S.SUBNOME  FROM PROJETOSATIVIDADES P, "
                                   "ORGAO O,UNIDADEORCAMENTARIA U,FUNCOES F,SUBFUNCOES S  WHERE PRJORGAO=ORGCODIGO AND "
                                   "PRJUNIDADE=UNDCODIGO AND PRJFUNCAO=FUNCODIGO AND PRJSUBFUNCAO=SUBCODIGO  AND  "
                                   "ORGCODIGO=UNDCODORGAO");
        d.chave = QStringLiteral("PRJNUMIDENT");
        // The key is text made of the type digit and the sequence. Type 0 with sequence 001 gives
        // "0001", which would lose its zeros as a number.
        d.chaveTexto = true;
        d.grupoDireitos = QStringLiteral("Projetos e Atividades");
        d.camposBusca = {{QString::fromUtf8("Código"), QStringLiteral("PRJNUMIDENT")},
                         {QString::fromUtf8("Descrição"), QStringLiteral("PRJNOME")}};
        d.campoInicial = QStringLiteral("PRJNUMIDENT");
        d.grade = {{QStringLiteral("PRJNUMIDENT"), QStringLiteral("P.A."), {}},
                   {QStringLiteral("PRJNOME"), QStringLiteral("Nome P.A."), {}},
                   {QStringLiteral("PRJORGAO"), QStringLiteral("Cod."), {}},
                   {QStringLiteral("ORGNOME"), QString::fromUtf8("Órgão"), {}},
                   {QStringLiteral("PRJUNIDADE"), QStringLiteral("Cod."), {}},
                   {QStringLiteral("UNDNOME"), QString::fromUtf8("Unidade Orçamentária"), {}},
                   {QStringLiteral("PRJFUNCAO"), QStringLiteral("Cod."), {}},
                   {QStringLiteral("FUNNOME"), QString::fromUtf8("Função"), {}},
                   {QStringLiteral("PRJSUBFUNCAO"), QStringLiteral("Cod"), {}},
                   {QStringLiteral("SUBNOME"), QString::fromUtf8("Sub Função"), {}},
                   {QStringLiteral("PRJTIPO"), QStringLiteral("Tipo"), textoTipo},
                   {QStringLiteral("PRJCODIGO"), QStringLiteral("Seq"), {}},
                   {QStringLiteral("PRJSUBCODIGO"), QStringLiteral("Sub"), {}},
                   {QStringLiteral("PRJTIPOORCAMENTO"), QString::fromUtf8("Orçamento"), textoOrcamento},
                   {QStringLiteral("PRJABREV"), QString::fromUtf8("Abreviação"), {}}};
        auto chave = [](const char *coluna, const char *rotulo, bool maiusculas) {
            CampoEdicao c{QString::fromLatin1(coluna), QString::fromUtf8(rotulo), CampoEdicao::Texto};
            c.chaveDigitada = true;
            c.maiusculas = maiusculas;
            return c;
        };
        auto leitura = [](const char *coluna, const char *rotulo) {
            CampoEdicao c{QString::fromLatin1(coluna), QString::fromUtf8(rotulo), CampoEdicao::Texto};
            c.somenteLeitura = true;
            return c;
        };
        CampoEdicao funcao{QStringLiteral("PRJFUNCAO"), QString::fromUtf8("Código"), CampoEdicao::Texto};
        funcao.maiusculas = true;
        CampoEdicao subfuncao{QStringLiteral("PRJSUBFUNCAO"), QString::fromUtf8("Código"), CampoEdicao::Texto};
        subfuncao.maiusculas = true;
        CampoEdicao tipo{QStringLiteral("PRJTIPO"), QStringLiteral("Tipo:"), CampoEdicao::Lista};
        tipo.chaveDigitada = true;
        tipo.itens = textosTipo();
        // The stored value is the first character of each text, so valores keeps the same order
        // and length as itens. A new text has to start with its one-character code.
        for (const QString &t : textosTipo())
            tipo.valores << t.left(1);
        CampoEdicao orcamento{QStringLiteral("PRJTIPOORCAMENTO"), QString::fromUtf8("Orçamento:"), CampoEdicao::Lista};
        orcamento.itens = {QStringLiteral("Fiscal"), QStringLiteral("Seguridade")};
        orcamento.valores = {1, 2};
        // Read-only because the last check sets the sphere from the function at each save.
        orcamento.somenteLeitura = true;
        CampoEdicao objetivo{QStringLiteral("PRJOBJETO"), QStringLiteral("Objetivo"), CampoEdicao::Memo};
        objetivo.enterFocaSalvar = true;
        d.edicao = {chave("PRJORGAOUNIDADE", "Código", false),
                    leitura("PRJORGAO", "Órgão:"),
                    leitura("PRJUNIDADE", "Unidade:"),
                    chave("PRJPROGRAMA", "Código", false),
                    funcao,
                    subfuncao,
                    tipo,
                    chave("PRJCODIGO", "Código:", true),
                    chave("PRJSUBCODIGO", "Sub P.A.:", true),
                    orcamento,
                    {QStringLiteral("PRJNOME"), QStringLiteral("P.A.:"), CampoEdicao::Texto},
                    {QStringLiteral("PRJABREV"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    objetivo};

        ConsultaCadastro unidade = consulta(
            "PRJORGAOUNIDADE", "Unidade",
            "SELECT UNDNOME,UNDCODORGAO,UNDCODIGO FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1",
            "TUnidadesOrcamentarias", 4, true);
        // The typed code is the unified one, UNDUNIFICADO, which identifies organ and unit
        // together. The row found supplies both separate codes; when none is found r is null and
        // both are emptied, so no codes of an earlier choice remain.
        unidade.aoConsultar = [](TCadastroBase &j, const QSqlRecord *r) {
            preenche(j, QStringLiteral("PRJORGAO"), r ? r->value(QStringLiteral("UNDCODORGAO")).toString().trimmed() : QString());
            preenche(j, QStringLiteral("PRJUNIDADE"), r ? r->value(QStringLiteral("UNDCODIGO")).toString().trimmed() : QString());
        };
        ConsultaCadastro programa = consulta(
            "PRJPROGRAMA", "Programa",
            "SELECT PRONOME,PROCODFUNCAO,PROCODSUBFUNCAO FROM PROGRAMAS WHERE PROCODIGO = :PARAM1", "TProgramasGoverno",
            4, true);
        // Choosing the programme fills the function and the sub-function.
        programa.aoConsultar = [](TCadastroBase &j, const QSqlRecord *r) {
            // While a stored row is only being shown, its own function and sub-function must stay,
            // as they may differ from those of the programme. A programme that is not found still
            // goes on and clears both edits.
            if (r && !j.dados().editing())
                return;
            j.defineTexto(QStringLiteral("PRJSUBFUNCAO"), r ? r->value(QStringLiteral("PROCODSUBFUNCAO")).toString().trimmed() : QString());
            j.defineTexto(QStringLiteral("PRJFUNCAO"), r ? r->value(QStringLiteral("PROCODFUNCAO")).toString().trimmed() : QString());
        };
        d.consultas = {unidade, programa,
                       consulta("PRJFUNCAO", "Funcao", "SELECT FUNNOME FROM FUNCOES WHERE FUNCODIGO = :PARAM1", "TFuncoes", 2,
                                false),
                       consulta("PRJSUBFUNCAO", "SubFuncao", "SELECT SUBNOME FROM SUBFUNCOES WHERE SUBCODIGO = :PARAM1",
                                "TSubFuncoes", 3, false)};

        // PRJNUMIDENT, PRJNUMERO and PRJTIPOORCAMENTO are not typed by the user; the checks below
        // give them their values.
        for (const char *c : {"PRJORGAOUNIDADE", "PRJORGAO", "PRJUNIDADE", "PRJFUNCAO", "PRJSUBFUNCAO", "PRJPROGRAMA",
                              "PRJTIPO", "PRJCODIGO", "PRJSUBCODIGO", "PRJNOME", "PRJABREV", "PRJTIPOORCAMENTO",
                              "PRJNUMIDENT", "PRJNUMERO"})
            d.obrigatorios.push_back({QString::fromLatin1(c), {}});
        // The text "1" and not a number, to agree with the one-character values of the type list.
        d.valoresNovos = {{QStringLiteral("PRJTIPO"), QStringLiteral("1")}};
        d.focoInsercao = QStringLiteral("PRJORGAOUNIDADE");
        d.focoEdicao = QStringLiteral("PRJNOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Registro?");
        // A code naming no row would be stored but never listed.
        d.checagens = {
            ExisteNaConsulta(QStringLiteral("PRJORGAOUNIDADE"),
                             QStringLiteral("SELECT UNDNOME FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1"),
                             QString::fromUtf8("Preencha o campo Unidade Orçamentária")),
            ExisteNaConsulta(QStringLiteral("PRJPROGRAMA"), QStringLiteral("SELECT PRONOME FROM PROGRAMAS WHERE PROCODIGO = :PARAM1"),
                             QStringLiteral("Preencha o campo Programa de Governo")),
            ExisteNaConsulta(QStringLiteral("PRJFUNCAO"), QStringLiteral("SELECT FUNNOME FROM FUNCOES WHERE FUNCODIGO = :PARAM1"),
                             QString::fromUtf8("Preencha o campo Função")),
            ExisteNaConsulta(QStringLiteral("PRJSUBFUNCAO"),
                             QStringLiteral("SELECT SUBNOME FROM SUBFUNCOES WHERE SUBCODIGO = :PARAM1"),
                             QString::fromUtf8("Preencha o campo Sub Função")),
            [](ContextoCadastro &ctx) {
                // Joins the parts without separators, so each needs its full width to keep the
                // others in place. Function 12, sub-function 361, programme 0005, type 2, code 001
                // and sub-number 0000 give "12361000520010000".
                const QString tipo = campo(ctx, "PRJTIPO"), codigo = campo(ctx, "PRJCODIGO");
                ctx.dados.setFieldValue(QStringLiteral("PRJNUMERO"), campo(ctx, "PRJFUNCAO") + campo(ctx, "PRJSUBFUNCAO") +
                                                                         campo(ctx, "PRJPROGRAMA") + tipo + codigo +
                                                                         campo(ctx, "PRJSUBCODIGO"));
                // Type 2 and code 001 give "2001". The two checks that follow read this value back
                // from the row, so it has to be written before them.
                ctx.dados.setFieldValue(QStringLiteral("PRJNUMIDENT"), tipo + codigo);
            },
            [](ContextoCadastro &ctx) {
                // Tested on insert only: on an edit the query would find the row itself and refuse
                // it.
                if (ctx.dados.state() == platform::RowSet::State::Insert &&
                    ctx.db.exists(QStringLiteral("SELECT PRJCODIGO FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = :PARAM1"),
                                  {{QStringLiteral("PARAM1"), campo(ctx, "PRJNUMIDENT")}}))
                    Recusa(ctx, QStringLiteral("PRJCODIGO"), QString::fromUtf8("Código já existente"));
            },
            // The number is the type digit and a sequence of three.
            [](ContextoCadastro &ctx) {
                // A code typed as "1" under type 2 gives "21" and is refused; "001" gives "2001"
                // and passes.
                if (campo(ctx, "PRJNUMIDENT").size() != 4)
                    Recusa(ctx, QStringLiteral("PRJCODIGO"),
                           QString::fromUtf8("O número da P.A. deve ter 4 caracteres: o tipo e a sequência de 3"));
            },
            [](ContextoCadastro &ctx) {
                // The function is compared as two-character text: "10" stores 2 (Seguridade), "12"
                // stores 1 (Fiscal). A value set earlier is overwritten.
                const QString funcao = campo(ctx, "PRJFUNCAO");
                const bool seguridade = funcao == QStringLiteral("08") || funcao == QStringLiteral("09") ||
                                        funcao == QStringLiteral("10");
                ctx.dados.setFieldValue(QStringLiteral("PRJTIPOORCAMENTO"), seguridade ? 2 : 1);
            }};
        d.regraChave = RegraChave::Digitada;
        d.escolheAposSalvar = false;
        d.releAposSalvar = true;
        // Rows of DOTACOES refer to a project by the composed PRJNUMERO and not by the key
        // PRJNUMIDENT, so the field that feeds :PARAM1 is named here.
        d.dependencias = {{QStringLiteral("SELECT FIRST(1) DOTNUMEROPROJETO FROM DOTACOES WHERE DOTNUMEROPROJETO = :PARAM1"),
                           MensagemDependencia,
                           {QStringLiteral("PRJNUMERO")},
                           QStringLiteral("btnincluir")}};
        return d;
    }();
    return d;
}

// Checks the chosen type and proposes the numbers that go with it. Without a choice it shows a
// message, returns the focus to the list and gives false, leaving the numbers untouched. Otherwise
// it sets the sub-number to "0000" and the code to the next sequence of that type, replacing
// whatever the two edits held. PRJTIPO must stay a list field, because its edit is used as a
// QComboBox.
bool SaiDoTipoProjeto(TCadastroBase &janela)
{
    auto *tipo = qobject_cast<QComboBox *>(janela.editDe(QStringLiteral("PRJTIPO")));
    if (tipo->currentIndex() < 0) {
        platform::prompt().message(QString(), QStringLiteral("Preencha o campo Corretamente"), platform::PromptIcon::None);
        tipo->setFocus();
        return false;
    }
    janela.defineTexto(QStringLiteral("PRJSUBCODIGO"), QStringLiteral("0000"));
    platform::Query q = janela.logica().db().query(
        QStringLiteral("SELECT * FROM PROJETOSATIVIDADES  WHERE PRJTIPO = :PARAM1 ORDER BY PRJCODIGO DESC"));
    // Only the first row is read, which the descending order makes the highest code. Codes of
    // three digits sort the same as text and as numbers. A highest code of "007" gives 8, shown as
    // "008"; a type with no rows starts at "001".
    q.bind(QStringLiteral("PARAM1"), tipo->currentText().left(1)).exec();
    const qint64 proxima = q.next() ? q.text(QStringLiteral("PRJCODIGO")).trimmed().toLongLong() + 1 : 1;
    janela.defineTexto(QStringLiteral("PRJCODIGO"), ZerosAEsquerda(proxima, 3));
    return true;
}

namespace {

// The sequence follows the type when the type list of a new row is left;
// entering the sub-number sets it to "0000".
class TipoDoProjeto : public QObject {
public:
    // The window is the parent, so it deletes this object and the reference kept here needs no
    // owner of its own. The edits have to exist already, as the filter is installed on them at
    // once.
    explicit TipoDoProjeto(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        janela.editDe(QStringLiteral("PRJTIPO"))->installEventFilter(this);
        janela.editDe(QStringLiteral("PRJSUBCODIGO"))->installEventFilter(this);
        janela.editDe(QStringLiteral("PRJTIPOORCAMENTO"))->setEnabled(false);
        janela.aoMudarEstado = [](TCadastroBase &j) {
            // With no rows left and nothing being entered, the insert button is the useful place
            // for the focus.
            if (!j.dados().editing() && j.dados().isEmpty())
                j.btnincluir->setFocus();
        };
    }
    // Watches two edits and returns false on each path, so the events still reach them and normal
    // focus handling goes on.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A stored row keeps its numbers, hence the test for Insert. The flag ignores focus events
        // raised while the type is being checked, since the message and setFocus in
        // SaiDoTipoProjeto can move the focus and would start the check again.
        if (m_janela.dados().state() != platform::RowSet::State::Insert || m_verificando)
            return false;
        if (o == m_janela.editDe(QStringLiteral("PRJTIPO")) && e->type() == QEvent::FocusOut) {
            m_verificando = true;
            platform::runHandler([this] {
                if (!SaiDoTipoProjeto(m_janela)) {
                    QWidget *w = m_janela.editDe(QStringLiteral("PRJTIPO"));
                    // The focus is still on its way to another widget during FocusOut, so the
                    // return to the list waits for the event loop. Passing w as the context drops
                    // the call if the list is destroyed first.
                    QTimer::singleShot(0, w, [w] { w->setFocus(); });
                }
            });
            m_verificando = false;
        } else if (o == m_janela.editDe(QStringLiteral("PRJSUBCODIGO")) && e->type() == QEvent::FocusIn) {
            m_janela.defineTexto(QStringLiteral("PRJSUBCODIGO"), QStringLiteral("0000"));
        }
        return false;
    }

private:
    TCadastroBase &m_janela;
    bool m_verificando = false;
};

}

// The data page's height at most, so that the window fits a 1366 x 768 screen.
constexpr int AlturaDosDados = 520;

// Builds the window first and then attaches the numbering helper to its edits. The helper's
// pointer is not kept because the window owns it.
TCadastroBase *CriaProjetosAtividades(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoProjetosAtividades(), principal.NomeEntidade);
    new TipoDoProjeto(*janela);
    janela->rolaDados(AlturaDosDados);
    return janela;
}

}

// Functions and sub-functions: the two levels of the functional
// classification, twin windows that differ only in data.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QEvent>
#include <QTimer>

namespace registries {

// Null, and codes other than 1 and 2, give an empty text instead of an error. The texts here must
// stay equal to the items of CampoTipoComumReserva, since the grid and the listing show this text
// while the edit shows those items.
QString TextoTipoFuncao(const QVariant &v)
{
    switch (v.isNull() ? 0 : v.toInt()) {
    case 1: return QStringLiteral("Comum");
    case 2: return QString::fromUtf8("Res. Contigência");
    default: return {};
    }
}

// itens and valores are parallel lists: position 0 pairs "Comum" with 1, position 1 the other text
// with 2. A new type needs a line in both, in valorDoTexto and in TextoTipoFuncao.
CampoEdicao CampoTipoComumReserva(const QString &coluna)
{
    CampoEdicao tipo{coluna, QStringLiteral("Tipo:"), CampoEdicao::Lista};
    tipo.itens = {QStringLiteral("Comum"), QString::fromUtf8("Res. Contigência")};
    tipo.valores = {1, 2};
    // The match is exact, accents and case included. Another text gives an invalid QVariant, which
    // toInt later reads as 0.
    tipo.valorDoTexto = [](const QString &t) -> QVariant {
        if (t == QStringLiteral("Comum"))
            return 1;
        if (t == QString::fromUtf8("Res. Contigência"))
            return 2;
        return {};
    };
    return tipo;
}

namespace {

// What sets one level apart from the other.
struct NivelFuncional {
    // classe, tabela, prefixo and relatorio are read as Latin-1 and must stay plain ASCII; the
    // other texts are read as UTF-8 and may carry accents.
    const char *classe, *titulo, *tabela, *prefixo, *grupo, *nomeCampo, *rotuloNome, *relatorio;
    int digitos;
    bool perguntaSalvar;
    // A null mensagemCodigo or mensagemTipo leaves the matching check out. The other two checks
    // are added for both levels.
    const char *mensagemCodigo, *mensagemInvalido, *mensagemNome, *mensagemTipo;
};

// Column names come from the prefix: "FUN" gives FUNCODIGO, FUNNOME, FUNTIPO and FUNUSO, "SUB"
// gives SUBCODIGO and so on. Both tables must therefore keep the same four suffixes.
DescricaoCadastro descricaoFuncional(const NivelFuncional &n)
{
    const QString p = QString::fromLatin1(n.prefixo);
    const QString tabela = QString::fromLatin1(n.tabela);
    const QString codigo = p + QStringLiteral("CODIGO"), nome = p + QStringLiteral("NOME"), tipo = p + QStringLiteral("TIPO"),
                  uso = p + QStringLiteral("USO");
    const QString nomeCampo = QString::fromUtf8(n.nomeCampo);
    DescricaoCadastro d;
    d.classe = QString::fromLatin1(n.classe);
    d.titulo = QString::fromUtf8(n.titulo);
    d.tabela = tabela;
    d.sqlBase = QStringLiteral("SELECT * FROM ") + tabela;
    d.chave = codigo;
    d.grupoDireitos = QString::fromUtf8(n.grupo);
    d.camposBusca = {{nomeCampo, nome}, {QString::fromUtf8("Código"), codigo}};
    d.grade = {{codigo, QString::fromUtf8("Código"), {}}, {nome, nomeCampo, {}}, {tipo, QStringLiteral("Tipo"), TextoTipoFuncao}};
    CampoEdicao edCodigo{codigo, QString::fromUtf8("Código:"), CampoEdicao::Texto};
    edCodigo.chaveDigitada = true;
    edCodigo.soDigitos = true;
    edCodigo.maiusculas = true;
    const CampoEdicao edTipo = CampoTipoComumReserva(tipo);
    CampoEdicao edUso{uso, QString::fromUtf8("Especificação"), CampoEdicao::Memo};
    edUso.enterFocaSalvar = true;
    d.edicao = {edCodigo, {nome, QString::fromUtf8(n.rotuloNome), CampoEdicao::Texto}, edTipo, edUso};
    d.obrigatorios = {{codigo, {}}, {nome, {}}};
    // 1 is the code of "Comum", a value that passes the type check below.
    d.valoresNovos = {{tipo, 1}};
    d.focoInsercao = codigo;
    d.focoEdicao = nome;
    d.perguntaSalvar = n.perguntaSalvar;
    d.cancelarPergunta = false;
    d.excluirNunca = true;
    // "Menor Igual" and "Maior Igual" compare with "="; "Menor Que", "Maior
    // Que" and "Difernete de" as in the administrative unit types (no comparison).
    d.operadorDoMetodo = OperadorSemDesigualdades;
    // The checks capture copies, not n, so they stay valid after this function returns.
    const int digitos = n.digitos;
    const QString invalido = QString::fromUtf8(n.mensagemInvalido);
    // Without this check a blank code still fails the next one: for sub-functions its length 0 is
    // below 3, and the "Inválida" message is the one given.
    if (n.mensagemCodigo)
        d.checagens.push_back(ExigePreenchido(codigo, QString::fromUtf8(n.mensagemCodigo)));
    // digitos is a minimum, measured after trimming. With 2, "7" and "7 " are refused while "07"
    // passes; a longer code isn't refused here.
    d.checagens.push_back([codigo, digitos, invalido](ContextoCadastro &ctx) {
        if (ctx.dados.fieldValue(codigo).toString().trimmed().size() < digitos)
            Recusa(ctx, codigo, invalido);
    });
    // arg fills both uses of %1 with the key column, giving for functions SELECT FUNCODIGO FROM
    // FUNCOES WHERE FUNCODIGO = :PARAM1.
    d.checagens.push_back(CodigoUnico(codigo,
                                      QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :PARAM1").arg(codigo, tabela),
                                      QString::fromUtf8("Código já existente"), true));
    d.checagens.push_back(ExigePreenchido(nome, QString::fromUtf8(n.mensagemNome)));
    if (n.mensagemTipo) {
        const QString mensagemTipo = QString::fromUtf8(n.mensagemTipo);
        d.checagens.push_back([tipo, mensagemTipo](ContextoCadastro &ctx) {
            // toInt turns null and non-numeric values into 0, so one comparison covers a missing
            // type as well as a zero.
            if (ctx.dados.fieldValue(tipo).toInt() == 0)
                Recusa(ctx, tipo, mensagemTipo);
        });
    }
    d.regraChave = RegraChave::Digitada;
    const QString relatorio = QString::fromLatin1(n.relatorio);
    // The captures are by value because the lambda lives on in a static description, long after
    // these locals are gone.
    d.imprime = [codigo, nome, tipo, uso, relatorio](ContextoCadastro &ctx) {
        ColunaListagem colCodigo{codigo, QStringLiteral("Codigo"), 20, false};
        colCodigo.direita = true;
        ColunaListagem colTipo{tipo, QStringLiteral("Tipo"), 35, true};
        // The name must match the "TIPO" entry passed to ImprimeListagem, which turns the stored 1
        // into "Comum" for the print.
        colTipo.variavel = QStringLiteral("TIPO");
        // No heading of its own: the name column's "Categoria/Uso" covers both, and this column
        // goes below with the same 135.
        ColunaListagem colUso{uso, QString(), 135, true};
        colUso.abaixo = true;
        ImprimeListagem(ctx.dados, relatorio,
                        {colCodigo, colTipo, {nome, QStringLiteral("Categoria/Uso"), 135, true}, colUso},
                        ctx.nomeEntidade, {{QStringLiteral("TIPO"), tipo, TextoTipoFuncao}});
    };
    return d;
}

// The values are matched to the struct by position, so a member added or moved there must be added
// or moved in both constants.
const NivelFuncional Funcoes{"TFuncoes", "Funções", "FUNCOES", "FUN", "Funções", "Função", "Função:",
                             "Relatorio de Funcoes", 2, true, "Preencha o campo Função", "Função Inválida",
                             "Preencha o campo Função", "Preencha o campo Tipo da Função"};
const NivelFuncional SubFuncoes{"TSubFuncoes", "Sub Funções", "SUBFUNCOES", "SUB", "Sub Funções", "Sub Função",
                                "Sub Função:", "Relatorio de Sub-Funcoes", 3, false, nullptr, "Sub Função Inválida",
                                "Preencha o campo Sub Função", nullptr};

// Leaving a list box with a text other than its items.
class OpcaoAoSair : public QObject {
public:
    // The window is the parent, so it deletes this object and m_janela can't be left dangling
    // while the filter is alive.
    OpcaoAoSair(TCadastroBase &janela, const QString &coluna) : QObject(&janela), m_janela(janela)
    {
        // coluna must name a list field: the cast gives null for another kind of widget, and the
        // next line uses the result.
        m_tipo = qobject_cast<QComboBox *>(janela.editDe(coluna));
        m_tipo->installEventFilter(this);
    }
    // Each path returns false, so the combo box still handles its own focus event.
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The message box takes the focus itself and can raise another FocusOut; m_verificando
        // stops that one from opening a second message.
        if (e->type() != QEvent::FocusOut || !m_janela.dados().editing() || m_verificando)
            return false;
        const int i = m_tipo->findText(m_tipo->currentText(), Qt::MatchExactly);
        if (i >= 0) {
            // Typed text may equal an item without being the selected one; this brings the index
            // in line with the text.
            m_tipo->setCurrentIndex(i);
            return false;
        }
        m_verificando = true;
        platform::prompt().message(QString(), QStringLiteral("Escolha a opção correta "), platform::PromptIcon::None);
        QComboBox *tipo = m_tipo;
        // The focus is still moving during FocusOut, so the return to the box waits for the event
        // loop. With the box as context, the call is dropped if the box is destroyed first.
        QTimer::singleShot(0, tipo, [tipo] { tipo->setFocus(); });
        m_verificando = false;
        return false;
    }

private:
    TCadastroBase &m_janela;
    QComboBox *m_tipo = nullptr;
    bool m_verificando = false;
};

}

const DescricaoCadastro &DescricaoFuncoes()
{
    // Built on the first call and kept until the program ends, so windows may hold the reference.
    static const DescricaoCadastro d = descricaoFuncional(Funcoes);
    return d;
}

const DescricaoCadastro &DescricaoSubFuncoes()
{
    static const DescricaoCadastro d = descricaoFuncional(SubFuncoes);
    return d;
}

void ConfereOpcaoAoSair(TCadastroBase &janela, const QString &coluna)
{
    // The pointer isn't kept because the window owns the object. The window must already have its
    // edits when this is called.
    new OpcaoAoSair(janela, coluna);
}

TCadastroBase *CriaFuncoes(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoFuncoes(), principal.NomeEntidade);
    // The name must equal the prefix in Funcoes plus "TIPO"; a changed prefix has to be changed
    // here too.
    ConfereOpcaoAoSair(*janela, QStringLiteral("FUNTIPO"));
    return janela;
}

TCadastroBase *CriaSubFuncoes(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoSubFuncoes(), principal.NomeEntidade);
    // Tied in the same way to the "SUB" prefix of SubFuncoes.
    ConfereOpcaoAoSair(*janela, QStringLiteral("SUBTIPO"));
    return janela;
}

}

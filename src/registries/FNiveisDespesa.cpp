// The four levels of the expense classification: economic category, nature
// group, application modality and element, one description each from the
// table of what sets them apart.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Prompt.h"

#include <QEvent>
#include <QTimer>

namespace registries {

namespace {

// Produces four similar registration windows from one table, so that a level is a row of data
// rather than a function of its own. descricaoNivel turns a row into a full description, descricao
// caches the four results, and criaNivel builds a window from one of them by index. Rows with a
// minimum code length also get a CodigoDoNivel, which warns about a stored code as soon as the
// field is left. The save check and this early warning share the query made by sqlUnico.
struct NivelDespesa {
    // The prefix starts each column name of the level's table: "ELE" leads to ELECODIGO, ELENOME
    // and ELEESPECIFICACAO.
    const char *classe, *titulo, *grupo, *tabela, *prefixo;
    // Decides whether the code is edited as text in capitals or as an integer; only the elements
    // use text.
    bool codigoTexto;
    // textoCampo may be null, which u turns into an empty text.
    const char *itemNome, *itemCodigo, *textoCampo, *tituloNome, *rotuloNome;
    const char *mensagemNome, *mensagemExcluir;
    int minimo;                 // code length checked on leaving (0: none)
    const char *mensagemMinimo;
    bool unicoNaJanela;         // the window tests duplicates (else the key does)
    const char *relatorio, *tituloCodigo, *tituloDescricao;
};

// The position in this array is the level's identity: the functions at the end of the file ask for
// rows 0 to 3 by number. Reordering or inserting rows means changing those numbers too.
const NivelDespesa Niveis[] = {
    {"TCatEcoDespeza", "Categoria Econômica da Despesa", "Categoria Economica da Despesa", "CATEGECODESPEZA", "CED",
     false, "Categoria Econômica", "Código", nullptr, "Categoria Econômica", "Categoria Econômica da Despeza:",
     "Preencha o campo categoria da Receita", "Existe dependêcia para este registro. Exclusão Negada!", 0, nullptr,
     false, "Relatorio de Categoria Economica da Receita", "Codigo", "Categoria/Especificacao"},
    {"TGrupoNaturezaReceita", "Grupo de Natureza da Despesa", "Grupo de Natureza da Despesa", "GRUPONATDESPEZA", "GND",
     false, "Grupo de Natureza", "Código", nullptr, "Descrição", "Grupo de Natureza da Despeza",
     "Preencha o campo Grupo de Natureza Da Despesa", "Existe dependêcia para este registro. Ecxlusão Negada!", 0,
     nullptr, true, "Relatorio Grupo de Natureza da Despesa", "Código", "Descricao/Especificacao"},
    {"TModalidadeAplicacaoDespeza", "Modaliade da Aplicação da Despesa", "Modalidade de Aplicação da Despesa",
     "MODAPLICACAODESPEZA", "MAP", false, "Modalidade de Aplicação", "Cádigo", nullptr, "Descrição",
     "Grupo de Natureza da Despeza", "Preencha o campo Grupo de Natureza as Despeza",
     "Existe dependêcia para este registro. Eclusão Negada!", 2, "Sub Função Inválida", true,
     "Relatorio Modalidade de Aplicacao da Despesa", "Código", "Descricao/Especificacao"},
    {"TElementosDespesa", "Elementos da Despesa", "Elementos da Despesa", "ELEMENTODESPESA", "ELE", true,
     "Elemento de Despesa", "Código", "Elemento da Despesa", "Descrição", "Elemento da Despesa",
     "Preencha o campo Grupo de Natureza Da Despesa", "Existe dependêcia para este registro. Exclusão Negada!", 2,
     "Elemento Inválido", true, "Relatorio Elemento da Despesa", "Código", "Descricao/Especificacao"},
};

// Accepts a null entry, so optional texts in the table can stay nullptr and come out as an empty
// QString.
QString u(const char *t)
{
    return t ? QString::fromUtf8(t) : QString();
}

QString sqlUnico(const NivelDespesa &n)
{
    const QString codigo = QString::fromLatin1(n.prefixo) + QStringLiteral("CODIGO");
    // %1 stands twice and both places receive the code column. For the elements this gives SELECT
    // ELECODIGO FROM ELEMENTODESPESA WHERE ELECODIGO = :PARAM1; only the code itself is left to be
    // bound.
    return QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :PARAM1").arg(codigo, QString::fromLatin1(n.tabela));
}

// Derives all column names and the base query from the row and returns the description by value,
// leaving the caching to descricao.
DescricaoCadastro descricaoNivel(const NivelDespesa &n)
{
    const QString p = QString::fromLatin1(n.prefixo);
    const QString codigo = p + QStringLiteral("CODIGO"), nome = p + QStringLiteral("NOME"),
                  especificacao = p + QStringLiteral("ESPECIFICACAO");
    DescricaoCadastro d;
    d.classe = QString::fromLatin1(n.classe);
    d.titulo = u(n.titulo);
    d.tabela = QString::fromLatin1(n.tabela);
    d.sqlBase = QStringLiteral("SELECT * FROM ") + d.tabela;
    d.chave = codigo;
    d.grupoDireitos = u(n.grupo);
    d.modoEscolha = false;
    d.camposBusca = {{u(n.itemNome), nome}, {u(n.itemCodigo), codigo}};
    d.textoInicialCampo = u(n.textoCampo);
    d.grade = {{codigo, QString::fromUtf8("Código"), {}}, {nome, u(n.tituloNome), {}}};
    // A text code keeps a leading zero, such as "04", which an integer field could not tell from
    // 4.
    CampoEdicao edCodigo{codigo, QString::fromUtf8("Código:"), n.codigoTexto ? CampoEdicao::Texto : CampoEdicao::Inteiro};
    edCodigo.chaveDigitada = true;
    edCodigo.maiusculas = n.codigoTexto;
    edCodigo.minimoAoSair = n.minimo;
    edCodigo.mensagemMinimo = u(n.mensagemMinimo);
    CampoEdicao edEspecificacao{especificacao, QString::fromUtf8("Especificação"), CampoEdicao::Memo};
    edEspecificacao.enterFocaSalvar = true;
    d.edicao = {edCodigo, {nome, u(n.rotuloNome), CampoEdicao::Texto}, edEspecificacao};
    d.obrigatorios = {{codigo, {}}, {nome, {}}};
    d.focoInsercao = codigo;
    d.focoEdicao = nome;
    d.perguntaSalvar = true;
    d.excluirNunca = true;
    d.mensagemExcluirNunca = u(n.mensagemExcluir);
    d.checagens = {ExigePreenchido(nome, u(n.mensagemNome))};
    // The uniqueness check goes after the one for the name, so it is added only when the row asks
    // for it; the economic category is the one row that does not.
    if (n.unicoNaJanela)
        d.checagens.push_back(CodigoUnico(codigo, sqlUnico(n), QString::fromUtf8("Código já existente"), true));
    d.regraChave = RegraChave::Digitada;
    // The texts are copied into locals because the print function below is stored in the
    // description and runs long after this call. Its [=] capture then holds its own strings and
    // nothing that refers to n or to this frame.
    const QString relatorio = u(n.relatorio), tituloCodigo = u(n.tituloCodigo), tituloDescricao = u(n.tituloDescricao);
    d.imprime = [=](ContextoCadastro &ctx) {
        ColunaListagem colCodigo{codigo, tituloCodigo, 20, false};
        colCodigo.direita = true;
        // The specification goes below the name with the same width of 170 and no title; with the
        // code's 20 the line comes to 190, as in the nature listings.
        ColunaListagem colEspecificacao{especificacao, QString(), 170, true};
        colEspecificacao.abaixo = true;
        ImprimeListagem(ctx.dados, relatorio, {colCodigo, {nome, tituloDescricao, 170, true}, colEspecificacao},
                        ctx.nomeEntidade);
    };
    return d;
}

// The vector is filled once, on the first request for any level, and never changed afterwards, so
// the references handed out stay valid. The index is not checked and must be from 0 to 3.
const DescricaoCadastro &descricao(int i)
{
    static const std::vector<DescricaoCadastro> todas = [] {
        std::vector<DescricaoCadastro> v;
        for (const NivelDespesa &n : Niveis)
            v.push_back(descricaoNivel(n));
        return v;
    }();
    return todas[size_t(i)];
}

// Leaving the code of a new modality or element: a code already stored.
class CodigoDoNivel : public QObject {
public:
    // The level is kept by reference, so it must be an element of the static Niveis array and not
    // a temporary copy.
    CodigoDoNivel(TCadastroBase &janela, const NivelDespesa &nivel) : QObject(&janela), m_janela(janela), m_nivel(nivel)
    {
        m_codigo = janela.editDe(QString::fromLatin1(nivel.prefixo) + QStringLiteral("CODIGO"));
        m_codigo->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // m_verificando shuts out a second pass while the message is open, since showing it can
        // move the focus again. The Insert test keeps an existing record from being reported as a
        // duplicate of itself.
        if (e->type() != QEvent::FocusOut || m_verificando ||
            m_janela.dados().state() != platform::RowSet::State::Insert)
            return false;
        const QString texto = m_janela.textoDe(m_janela.logica().descricao().chave).trimmed();
        // The length is tested first, so an empty or incomplete code costs no query: with a
        // minimum of 2, "4" stops here and "04" is looked up.
        if (texto.size() < m_nivel.minimo ||
            !m_janela.logica().db().exists(sqlUnico(m_nivel), {{QStringLiteral("PARAM1"), texto}}))
            return false;
        m_verificando = true;
        platform::prompt().message(QString(), QString::fromUtf8("Código já existente"), platform::PromptIcon::None);
        QWidget *w = m_codigo;
        // The focus is still on its way to another widget during this event, so taking it back
        // waits for the next turn of the event loop. Passing w as the context cancels the call if
        // the edit is destroyed before then.
        QTimer::singleShot(0, w, [w] { w->setFocus(); });
        m_verificando = false;
        // The event goes on to the edit even after a duplicate was found; this step only warns and
        // does not block leaving the field.
        return false;
    }

private:
    TCadastroBase &m_janela;
    const NivelDespesa &m_nivel;
    QWidget *m_codigo = nullptr;
    bool m_verificando = false;
};

TCadastroBase *criaNivel(platform::MainWindow &principal, int i)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, descricao(i), principal.NomeEntidade);
    // Category and group have a minimum of 0 and get no watcher; modality and element, with 2, do.
    // The watcher belongs to the window.
    if (Niveis[i].minimo > 0)
        new CodigoDoNivel(*janela, Niveis[i]);
    return janela;
}

}

// These four numbers and the four in the factories below must name the same rows of Niveis, or a
// window would open with another level's description.
const DescricaoCadastro &DescricaoCatEcoDespeza() { return descricao(0); }
const DescricaoCadastro &DescricaoGrupoNaturezaReceita() { return descricao(1); }
const DescricaoCadastro &DescricaoModalidadeAplicacaoDespeza() { return descricao(2); }
const DescricaoCadastro &DescricaoElementosDespesa() { return descricao(3); }

// Each factory makes a new window on every call, while the description behind it is shared.
TCadastroBase *CriaCatEcoDespeza(platform::MainWindow &principal) { return criaNivel(principal, 0); }
TCadastroBase *CriaGrupoNaturezaReceita(platform::MainWindow &principal) { return criaNivel(principal, 1); }
TCadastroBase *CriaModalidadeAplicacaoDespeza(platform::MainWindow &principal) { return criaNivel(principal, 2); }
TCadastroBase *CriaElementosDespesa(platform::MainWindow &principal) { return criaNivel(principal, 3); }

}

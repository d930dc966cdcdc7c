// Expense natures: an eight-digit code whose levels are looked up while it is
// typed, the name taken over from the element.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QVBoxLayout>
#include <map>
#include <memory>

namespace registries {

namespace {

// Builds the expense nature window, its printed listing and a panel that explains the code level
// by level. The description drives the generic window, and NiveisDaNatureza is attached to it
// afterwards through the code edit's signal and two window callbacks. Typing a new code and
// scrolling to a row both end in procura, which cuts one level's digits out of the code and reads
// their name with the query from NiveisNaturezaDespesa. That table is thus the one source for
// positions, queries, messages and panel heights. The listing instead reads all element
// specifications once and looks them up in memory.
QString naturezaComPontos(const QVariant &v)
{
    // The groups add up to the eight digits of a full code: 31901100 becomes 3.1.90.11.00.
    return CodigoComPontos(v, {1, 1, 2, 2, 2});
}

QString textoNivel(const QVariant &v)
{
    // Only the five levels offered in the edit list give a text, padded to two digits, so 5 prints
    // as "05". Null becomes 0 and, like 4 or 6, gives an empty text.
    const int n = v.isNull() ? 0 : v.toInt();
    return n == 1 || n == 2 || n == 3 || n == 5 || n == 7 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))
                                                           : QString();
}

}

// One entry per level, in code order. The three leading numbers are the typed length that
// completes the level, where its digits start and how many there are: {4, 2, 2} fires at four
// digits and takes "90" from 3190. The number after the name column is the panel height that
// reveals the level's line.
const QList<NivelNaturezaDespesa> &NiveisNaturezaDespesa()
{
    // The heights must keep growing from entry to entry, because mostraAltura shows each line
    // whose height fits within the current one. The element must stay last, since the panel code
    // treats the last entry as the source of name and specification.
    static const QList<NivelNaturezaDespesa> n{
        {1, 0, 1, QStringLiteral("SELECT * FROM CATEGECODESPESA WHERE CEDCODIGO = :PARAM1"), QStringLiteral("CEDNOME"),
         26, QString::fromUtf8("Categoria Econômica da Despesa Inválida")},
        {2, 1, 1, QStringLiteral("SELECT * FROM GRUPONATDESPESA WHERE GNDCODIGO  = :PARAM1"), QStringLiteral("GNDNOME"),
         40, QString::fromUtf8("Grupo de Natureza da Despesa Inválida")},
        {4, 2, 2, QStringLiteral("SELECT * FROM MODAPLICACAODESPESA WHERE MAPCODIGO  = :PARAM1"),
         QStringLiteral("MAPNOME"), 59, QString::fromUtf8("Modalidade da Aplicação da Despesa Inválida")},
        {6, 4, 2, QStringLiteral("SELECT * FROM ELEMENTODESPESA WHERE ELECODIGO  = :PARAM1"), QStringLiteral("ELENOME"),
         78, QString::fromUtf8("Elemento da Despesa Inválida")},
    };
    return n;
}

const DescricaoCadastro &DescricaoNaturezaDespesa()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TNaturezaDespesa");
        d.titulo = QStringLiteral("Natureza da Despesa");
        d.tabela = QStringLiteral("NATUREZADESPESA");
        d.sqlBase = QStringLiteral("SELECT * FROM NATUREZADESPESA");
        d.chave = QStringLiteral("NATCOD");
        d.chaveTexto = true;
        d.grupoDireitos = QStringLiteral("Natureza da Despesa");
        // A picker offers the natures of levels 05 and 07 only.
        d.condicaoSeletor = QStringLiteral("NATNIVEL = 5 OR NATNIVEL = 7");
        d.camposBusca = {{QStringLiteral("Natureza da Despesa"), QStringLiteral("NATNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("NATCOD")}};
        d.campoInicial = QStringLiteral("NATCOD");
        d.campoLidoNaPesquisa = true;
        d.grade = {{QStringLiteral("NATCOD"), QString::fromUtf8("Código"), naturezaComPontos},
                   {QStringLiteral("NATNOME"), QStringLiteral("Natureza da Despesa"), {}},
                   {QStringLiteral("NATLOCALIZACAO"), QString::fromUtf8("Abreviação"), {}}};
        CampoEdicao codigo{QStringLiteral("NATCOD"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        codigo.maiusculas = true;
        codigo.chaveDigitada = true;
        codigo.comPontuacao = true;
        // Display and storage differ: the edit shows the dotted form, which has 12 characters for
        // a full code, while the length limits below count the 8 bare digits.
        codigo.exibe = naturezaComPontos;
        codigo.separadores = QStringLiteral(".");
        codigo.tamanho = 8;
        codigo.minimoAoSair = 8;
        codigo.mensagemMinimo = QString::fromUtf8("Código Código Inválido");
        CampoEdicao nivel{QStringLiteral("NATNIVEL"), QStringLiteral("Nivel:"), CampoEdicao::Lista};
        // The same five levels are tested in textoNivel. A level added only here could be saved
        // but would print blank.
        for (int n : {1, 2, 3, 5, 7}) {
            nivel.itens << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            nivel.valores << n;
        }
        CampoEdicao especificacao{QStringLiteral("ESPECIFICACAOELEMENTO"), QString::fromUtf8("Especificação"),
                                  CampoEdicao::Memo};
        // Read-only because the text belongs to the element, not to the nature; NiveisDaNatureza
        // fills it from ELEESPECIFICACAO.
        especificacao.somenteLeitura = true;
        d.edicao = {codigo,
                    {QStringLiteral("NATNOME"), QString::fromUtf8("Descricação da Natureza da Receita:"), CampoEdicao::Texto},
                    CampoTipoComumReserva(QStringLiteral("NATTIPO")),
                    nivel,
                    {QStringLiteral("NATLOCALIZACAO"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    especificacao};
        d.obrigatorios = {{QStringLiteral("NATCOD"), {}}, {QStringLiteral("NATNOME"), {}},
                          {QStringLiteral("NATTIPO"), {}}, {QStringLiteral("NATNIVEL"), {}}};
        d.focoInsercao = QStringLiteral("NATCOD");
        d.focoEdicao = QStringLiteral("NATNOME");
        // A new nature starts with type 1, so the required type already has a value.
        d.valoresNovos = {{QStringLiteral("NATTIPO"), 1}};
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        d.checagens = {
            [](ContextoCadastro &ctx) {
                // The trimmed value is measured, so blanks do not count towards the eight
                // characters. A null converts to an empty text and is refused as well.
                if (ctx.dados.fieldValue(QStringLiteral("NATCOD")).toString().trimmed().size() < 8)
                    Recusa(ctx, QStringLiteral("NATCOD"), QStringLiteral("Preencha o Código"));
            },
            ExigePreenchido(QStringLiteral("NATNOME"), QStringLiteral("Preencha o campo Natureza da Despesa")),
            ExigePreenchido(QStringLiteral("NATTIPO"), QStringLiteral("Preencha o campo Tipo")),
            ExigePreenchido(QStringLiteral("NATNIVEL"), QStringLiteral("Preencha o campo Nivel")),
            ExigePreenchido(QStringLiteral("NATLOCALIZACAO"), QString::fromUtf8("Preencha o campo Localização")),
            CodigoUnico(QStringLiteral("NATCOD"), QStringLiteral("SELECT NATCOD FROM NATUREZADESPESA WHERE NATCOD = :PARAM1"),
                        QString::fromUtf8("Código já existente"), true)};
        d.regraChave = RegraChave::Digitada;
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        // The variables are built at each print, so the listing uses the specifications stored at
        // that moment.
        d.imprime = [](ContextoCadastro &ctx) {
            ImprimeListagem(ctx.dados, QStringLiteral("Relatorio de Natureza da Receita"),
                            ColunasListagemNaturezaDespesa(), ctx.nomeEntidade, VariaveisListagemNaturezaDespesa(ctx.db));
        };
        return d;
    }();
    return d;
}

// A column with a variavel prints the value computed under that name in
// VariaveisListagemNaturezaDespesa, so the names in the two functions must match exactly. The
// columns not marked abaixo have widths of 25, 85, 28, 12 and 40, together 190.
std::vector<ColunaListagem> ColunasListagemNaturezaDespesa()
{
    ColunaListagem codigo{QStringLiteral("NATCOD"), QStringLiteral("Codigo"), 25, false};
    codigo.variavel = QStringLiteral("CODIGO");
    // NATCOD is used a second time, not to print the code again but because the specification is
    // found from the code. It has no title of its own and the same width as the name column, whose
    // line it goes below.
    ColunaListagem especificacao{QStringLiteral("NATCOD"), QString(), 85, true};
    especificacao.variavel = QStringLiteral("ESPECIFICACAO");
    especificacao.abaixo = true;
    ColunaListagem tipo{QStringLiteral("NATTIPO"), QStringLiteral("Tipo"), 28, true};
    tipo.variavel = QStringLiteral("TIPO");
    ColunaListagem nivel{QStringLiteral("NATNIVEL"), QStringLiteral("Nivel"), 12, false};
    nivel.variavel = QStringLiteral("NIVEL");
    return {codigo,
            {QStringLiteral("NATNOME"), QStringLiteral("Descricao/Uso"), 85, true},
            especificacao,
            tipo,
            nivel,
            {QStringLiteral("NATLOCALIZACAO"), QStringLiteral("Abreviacao"), 40, true}};
}

std::vector<VariavelLinha> VariaveisListagemNaturezaDespesa(platform::Database &db)
{
    // The element specifications, read once for the whole listing.
    auto especificacoes = std::make_shared<std::map<QString, QString>>();
    // One query up front replaces a query for each printed row. The codes are trimmed here and
    // again at the lookup, so padding on either side cannot make a match fail.
    platform::Query q = db.query(QStringLiteral("SELECT ELECODIGO, ELEESPECIFICACAO FROM ELEMENTODESPESA"));
    q.exec();
    while (q.next())
        (*especificacoes)[q.text(QStringLiteral("ELECODIGO")).trimmed()] = q.text(QStringLiteral("ELEESPECIFICACAO"));
    // Each entry ties a variable name to the field it reads and the function that turns the value
    // into text. The last function captures the shared pointer by value, which keeps the map alive
    // after this function has returned.
    return {{QStringLiteral("CODIGO"), QStringLiteral("NATCOD"), naturezaComPontos},
            {QStringLiteral("TIPO"), QStringLiteral("NATTIPO"),
             [](const QVariant &v) {
                 // An empty type text is replaced by a single space, so this variable never yields
                 // an empty string.
                 const QString t = TextoTipoFuncao(v);
                 return t.isEmpty() ? QStringLiteral(" ") : t;
             }},
            {QStringLiteral("NIVEL"), QStringLiteral("NATNIVEL"), textoNivel},
            {QStringLiteral("ESPECIFICACAO"), QStringLiteral("NATCOD"), [especificacoes](const QVariant &v) {
                 // The element is the fifth and sixth digits: 31901100 gives "11". An element
                 // without a stored row prints an empty specification.
                 const auto it = especificacoes->find(v.toString().trimmed().mid(4, 2));
                 return it == especificacoes->end() ? QString() : it->second;
             }}};
}

namespace {

// The level panel beside the data page's edits, filled while a new code is
// typed and from the code of the current row.
class NiveisDaNatureza : public QObject {
public:
    // The window is the QObject parent, so this helper is destroyed together with it, and the
    // callbacks below can capture this without outliving the window's own parts.
    explicit NiveisDaNatureza(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // The edits are found by field name and must keep their kinds: NATCOD a Texto field with a
        // QLineEdit, the specification a Memo with a QPlainTextEdit. Another kind would make the
        // cast give null, and both pointers are used from here on.
        m_codigo = qobject_cast<QLineEdit *>(janela.editDe(QStringLiteral("NATCOD")));
        m_especificacao = qobject_cast<QPlainTextEdit *>(janela.editDe(QStringLiteral("ESPECIFICACAOELEMENTO")));
        m_especificacao->setReadOnly(true);
        m_painel = new QWidget(janela.GroupBox1);
        m_painel->setObjectName(QStringLiteral("PainelNiveis"));
        auto *l = new QVBoxLayout(m_painel);
        l->setContentsMargins(4, 0, 4, 0);
        l->setSpacing(3);
        // The order is that of NiveisNaturezaDespesa; the loops below use one index for both the
        // label and the level.
        const char *nomes[] = {"lblCategoria", "lblGrupo", "lblModalidade", "lblElemento"};
        for (const char *nome : nomes) {
            auto *rotulo = new QLabel(m_painel);
            rotulo->setObjectName(QString::fromLatin1(nome));
            rotulo->setFixedHeight(13);
            rotulo->setVisible(false);
            l->addWidget(rotulo);
            m_linhas.push_back(rotulo);
        }
        l->addStretch();
        if (auto *form = qobject_cast<QFormLayout *>(janela.GroupBox1->layout()))
            form->addRow(m_painel);
        mostraAltura(4);
        // textEdited is emitted for the user's typing but not for setText, so filling the edit
        // from a row does not start lookups or messages. The text is captured by value for the
        // handler.
        connect(m_codigo, &QLineEdit::textEdited, this,
                [this](const QString &t) { platform::runHandler([this, t] { digitado(t); }); });
        // These assignments replace whatever the two callbacks held before, so another helper on
        // the same window would have to chain them.
        janela.aoRolar = [this](TCadastroBase &) { mostraLinhaAtual(); };
        // Only the change to Insert clears the panel, so a new code starts without the names of
        // the previous row.
        janela.aoMudarEstado = [this](TCadastroBase &j) {
            if (j.dados().state() == platform::RowSet::State::Insert)
                limpa();
        };
    }

private:
    // Sets the panel height and shows the lines that fit in it. A height of 4 lies below the first
    // level's 26 and hides all four; 59 shows category, group and modality but not the element,
    // which needs 78.
    void mostraAltura(int altura)
    {
        m_painel->setFixedHeight(altura);
        for (size_t i = 0; i < m_linhas.size(); ++i)
            m_linhas[i]->setVisible(altura >= NiveisNaturezaDespesa()[int(i)].altura);
    }

    void limpa()
    {
        for (QLabel *l : m_linhas)
            l->clear();
        m_especificacao->clear();
        mostraAltura(4);
    }

    // The row a level's part of the code names (false when none).
    bool procura(const NivelNaturezaDespesa &n, const QString &codigo, QSqlRecord &registro)
    {
        // Only the level's own digits are bound, not the code so far: for 319011 the element query
        // receives "11" and the group query "1".
        platform::Query q = m_janela.logica().db().query(n.sql);
        q.bind(QStringLiteral("PARAM1"), codigo.mid(n.inicio, n.tamanho)).exec();
        // Without a row the caller's record is left untouched, so it may be read only after a true
        // result.
        if (!q.next())
            return false;
        registro = q.record();
        return true;
    }

    void digitado(const QString &texto)
    {
        // Lookups belong to new codes only; changing the text in any other state must not
        // overwrite the name or raise messages.
        if (m_janela.dados().state() != platform::RowSet::State::Insert)
            return;
        const QList<NivelNaturezaDespesa> &niveis = NiveisNaturezaDespesa();
        for (int i = 0; i < niveis.size(); ++i) {
            const NivelNaturezaDespesa &n = niveis[i];
            // A level is looked up only when the text has exactly its length. For 31901100 this
            // happens at "3", "31", "3190" and "319011"; lengths 3, 5, 7 and 8 match no level and
            // do nothing.
            if (texto.size() != n.comprimento)
                continue;
            QSqlRecord r;
            // An unknown level stops here with its own message and puts the focus back in the
            // code. The panel does not grow, so the lines of the levels already found stay as they
            // were.
            if (!procura(n, texto, r)) {
                platform::prompt().message(QString(), n.mensagem, platform::PromptIcon::None);
                m_codigo->setFocus();
                return;
            }
            mostraAltura(n.altura);
            m_linhas[size_t(i)]->setText(r.value(n.colunaNome).toString().trimmed());
            // Completing the element also fills the nature's name and specification. Text already
            // in the name is replaced, so a name of the user's own has to be typed after the sixth
            // digit.
            if (i == niveis.size() - 1) {
                m_janela.defineTexto(QStringLiteral("NATNOME"), r.value(n.colunaNome).toString().trimmed());
                m_especificacao->setPlainText(r.value(QStringLiteral("ELEESPECIFICACAO")).toString());
            }
        }
    }

    void mostraLinhaAtual()
    {
        const platform::RowSet &d = m_janela.dados();
        const QString codigo = d.isEmpty() ? QString() : d.fieldValue(QStringLiteral("NATCOD")).toString().trimmed();
        // With no row or no code there is nothing to look up, and the panel keeps its present
        // state.
        if (codigo.isEmpty())
            return;
        // This is the element's height in the level table, so all four lines show; it has to
        // follow that entry if the heights change.
        mostraAltura(78);
        const QList<NivelNaturezaDespesa> &niveis = NiveisNaturezaDespesa();
        for (int i = 0; i < niveis.size(); ++i) {
            QSqlRecord r;
            // Unlike typing, scrolling gives no message for a missing level: its line is just
            // emptied, so old codes can be browsed undisturbed. Each row shown costs one query per
            // level.
            const bool achou = procura(niveis[i], codigo, r);
            m_linhas[size_t(i)]->setText(achou ? r.value(niveis[i].colunaNome).toString().trimmed() : QString());
            if (i == niveis.size() - 1)
                m_especificacao->setPlainText(achou ? r.value(QStringLiteral("ELEESPECIFICACAO")).toString() : QString());
        }
    }

    // A reference is enough, because the window owns this object and so outlives its use.
    TCadastroBase &m_janela;
    QLineEdit *m_codigo = nullptr;
    QPlainTextEdit *m_especificacao = nullptr;
    QWidget *m_painel = nullptr;
    std::vector<QLabel *> m_linhas;
};

}

TCadastroBase *CriaNaturezaDespesa(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoNaturezaDespesa(), principal.NomeEntidade);
    // The pointer is not kept because the constructor makes the window its parent, which deletes
    // it.
    new NiveisDaNatureza(*janela);
    ConfereOpcaoAoSair(*janela, QStringLiteral("NATTIPO"));
    return janela;
}

}

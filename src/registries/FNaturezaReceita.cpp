// Revenue natures.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Handler.h"

#include <QComboBox>
#include <QEvent>

namespace registries {

// Describes the revenue nature window, including its listing, and holds the code formatter that
// the expense natures use too. CodigoComPontos cuts a code into dotted groups, and each user
// supplies the group lengths that fit its own codes. The description passes a wrapper of it to the
// grid and the code edit, and a separate helper for the printed kind to the listing. After the
// window is built, LegislacaoDaNatureza watches one list field and lets SaiDaEditaLegislacao
// decide whether the legislation can be edited.
QString CodigoComPontos(const QVariant &codigo, const QList<int> &grupos)
{
    // Null and blank codes return before the loop, which would otherwise produce a text made only
    // of dots.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    const QString c = codigo.toString().trimmed();
    QString r;
    int inicio = 0;
    // With groups 1, 1, 2, 2, 2 the start moves through 0, 1, 2, 4 and 6, so 31901100 becomes
    // 3.1.90.11.00. The dots do not depend on the code's length: mid gives an empty text past the
    // end, so "31" becomes "3.1..." with its empty groups kept.
    for (int i = 0; i < grupos.size(); ++i) {
        if (i > 0)
            r += u'.';
        r += c.mid(inicio, grupos[i]);
        inicio += grupos[i];
    }
    // A longer stored code (an imported one) is shown whole.
    if (inicio < c.size())
        r += u'.' + c.mid(inicio);
    return r;
}

namespace {

// The expense file has a helper of the same name with other groups; both sit in unnamed namespaces
// and so do not clash. These groups add up to 12 digits: 111250010000 becomes 1112.50.01.00.00.
QString naturezaComPontos(const QVariant &v)
{
    return CodigoComPontos(v, {4, 2, 2, 2, 2});
}

// The printed kind (the template's own texts).
QString tipoImpresso(const QVariant &v)
{
    // Null and unknown kinds print a single space instead of an empty text.
    switch (v.isNull() ? 0 : v.toInt()) {
    case 1: return QString::fromUtf8("Analítica");
    case 2: return QString::fromUtf8("Sistética");
    default: return QStringLiteral(" ");
    }
}

}

const DescricaoCadastro &DescricaoNaturezaReceita()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TNaturezaReceita");
        d.titulo = QStringLiteral("Natureza da Receita");
        d.tabela = QStringLiteral("NATUREZARECEITA");
        d.sqlBase = QStringLiteral("SELECT * FROM NATUREZARECEITA");
        d.chave = QStringLiteral("NATCOD");
        d.chaveTexto = true;
        d.grupoDireitos = QStringLiteral("Natureza da Receita");
        // Type 1 is "Analítica" in the list below, so a picker leaves out the synthetic natures.
        d.condicaoSeletor = QStringLiteral("NATTIPO = 1");
        d.camposBusca = {{QString::fromUtf8("Descrição"), QStringLiteral("NATNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("NATCOD")}};
        d.grade = {{QStringLiteral("NATCOD"), QString::fromUtf8("Código"), naturezaComPontos},
                   {QStringLiteral("NATNOME"), QStringLiteral("Natureza da Receita"), {}},
                   {QStringLiteral("NATLOCALIZACAO"), QString::fromUtf8("Abreviação"), {}}};
        CampoEdicao codigo{QStringLiteral("NATCOD"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        codigo.maiusculas = true;
        codigo.comPontuacao = true;
        codigo.exibe = naturezaComPontos;
        codigo.separadores = QStringLiteral(".");
        // Twelve is the length of the bare code, the sum of the display groups; the dotted form of
        // a full code has 16 characters.
        codigo.tamanho = 12;
        codigo.minimoAoSair = 12;
        codigo.mensagemMinimo = QStringLiteral("Código Inválid0");
        CampoEdicao tipo{QStringLiteral("NATTIPO"), QStringLiteral("Tipo:"), CampoEdicao::Lista};
        tipo.itens = {QString::fromUtf8("Analítica"), QString::fromUtf8("Sintética")};
        tipo.valores = {1, 2};
        CampoEdicao nivel{QStringLiteral("NATNIVEL"), QStringLiteral("Nivel:"), CampoEdicao::Lista};
        // Texts and values grow together so that their positions match. The width of two gives
        // "01" to "09" and leaves "10" as it is.
        for (int n = 1; n <= 10; ++n) {
            nivel.itens << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            nivel.valores << n;
        }
        CampoEdicao edita{QStringLiteral("NATEDITALEGISLACAO"), QStringLiteral("Edita Legis:"), CampoEdicao::Lista};
        // SaiDaEditaLegislacao compares the shown text with "NÃO", not the stored 2, so a change
        // of this wording has to be made there too.
        edita.itens = {QStringLiteral("SIM"), QString::fromUtf8("NÃO")};
        edita.valores = {1, 2};
        d.edicao = {codigo,
                    {QStringLiteral("NATNOME"), QString::fromUtf8("Descricação da Natureza da Receita:"), CampoEdicao::Texto},
                    tipo,
                    nivel,
                    {QStringLiteral("NATLOCALIZACAO"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    edita,
                    {QStringLiteral("NATLEGISLACAO"), QString::fromUtf8("Legislação:"), CampoEdicao::Texto},
                    {QStringLiteral("NATUSO"), QStringLiteral("Uso:"), CampoEdicao::Memo}};
        d.obrigatorios = {{QStringLiteral("NATCOD"), {}}, {QStringLiteral("NATNOME"), {}}, {QStringLiteral("NATTIPO"), {}},
                          {QStringLiteral("NATNIVEL"), {}}, {QStringLiteral("NATLOCALIZACAO"), {}},
                          {QStringLiteral("NATUSO"), {}}};
        // Both an insert and an edit start at the code, which can be changed here even in an
        // existing nature.
        d.focoInsercao = d.focoEdicao = QStringLiteral("NATCOD");
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        // A code changed in an edit stays unique too.
        d.checagens = {
            ExigePreenchido(QStringLiteral("NATCOD"), QStringLiteral("Preencha o Código")),
            ExigePreenchido(QStringLiteral("NATNOME"), QStringLiteral("Preencha o campo Natureza da Receita")),
            ExigePreenchido(QStringLiteral("NATTIPO"), QStringLiteral("Preencha o campo Tipo")),
            ExigePreenchido(QStringLiteral("NATNIVEL"), QStringLiteral("Preencha o campo Nivel")),
            ExigePreenchido(QStringLiteral("NATLOCALIZACAO"), QString::fromUtf8("Preencha o campo Localização")),
            ExigePreenchido(QStringLiteral("NATUSO"), QStringLiteral("Preencha o campo Uso")),
            CodigoUnico(QStringLiteral("NATCOD"), QStringLiteral("SELECT NATCOD FROM NATUREZARECEITA WHERE NATCOD = :PARAM1"),
                        QString::fromUtf8("Código já existente"))};
        d.regraChave = RegraChave::Digitada;
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        // Legislation and use have no title and go below the name, with its width of 103; the
        // name's title covers all three. The other columns, 25, 22, 12 and 28 wide, bring the line
        // to 190 with it.
        d.imprime = [](ContextoCadastro &ctx) {
            ColunaListagem codigo{QStringLiteral("NATCOD"), QStringLiteral("Codigo"), 25, false};
            codigo.direita = true;
            ColunaListagem tipo{QStringLiteral("NATTIPO"), QStringLiteral("Tipo"), 22, true};
            // This name ties the column to the TIPO variable passed at the end of the call, which
            // prints the kind's text in place of the stored number.
            tipo.variavel = QStringLiteral("TIPO");
            ColunaListagem legislacao{QStringLiteral("NATLEGISLACAO"), QString(), 103, true};
            legislacao.abaixo = true;
            ColunaListagem uso{QStringLiteral("NATUSO"), QString(), 103, true};
            uso.abaixo = true;
            ImprimeListagem(ctx.dados, QStringLiteral("Relatorio de Natureza da Receita"),
                            {codigo, tipo, {QStringLiteral("NATNIVEL"), QStringLiteral("Nivel"), 12, false},
                             {QStringLiteral("NATLOCALIZACAO"), QStringLiteral("Abreviacao"), 28, true},
                             {QStringLiteral("NATNOME"), QStringLiteral("Descricao/Legislacao/Uso"), 103, true}, legislacao,
                             uso},
                            ctx.nomeEntidade, {{QStringLiteral("TIPO"), QStringLiteral("NATTIPO"), tipoImpresso}});
        };
        return d;
    }();
    return d;
}

namespace {

// Leaving "Edita Legis:": "NÃO" disables the legislation and moves to the use.
class LegislacaoDaNatureza : public QObject {
public:
    explicit LegislacaoDaNatureza(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // The filter sits on this one edit, so the handler below need not test which object sent
        // the event. As a child of the window, this object lives as long as the edits it refers
        // to.
        janela.editDe(QStringLiteral("NATEDITALEGISLACAO"))->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Leaving the field while merely browsing changes nothing; the rule applies only during an
        // insert or an edit.
        if (e->type() == QEvent::FocusOut && m_janela.dados().editing())
            SaiDaEditaLegislacao(m_janela);
        // The event is passed on, so the list still does its own work on losing the focus.
        return false;
    }

private:
    TCadastroBase &m_janela;
};

}

void SaiDaEditaLegislacao(TCadastroBase &janela)
{
    // Only the exact text "NÃO" disables the legislation; "SIM" and an empty choice both leave it
    // open.
    const bool nao = janela.textoDe(QStringLiteral("NATEDITALEGISLACAO")) == QString::fromUtf8("NÃO");
    QWidget *legislacao = janela.editDe(QStringLiteral("NATLEGISLACAO"));
    // The enabled state is set before the focus moves, because a disabled widget does not take the
    // focus. With "SIM" after an earlier "NÃO" the legislation must be enabled again before it can
    // receive it.
    legislacao->setEnabled(!nao);
    (nao ? janela.editDe(QStringLiteral("NATUSO")) : legislacao)->setFocus();
}

TCadastroBase *CriaNaturezaReceita(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoNaturezaReceita(), principal.NomeEntidade);
    // Owned by the window through its QObject parent, hence no pointer is kept.
    new LegislacaoDaNatureza(*janela);
    return janela;
}

}

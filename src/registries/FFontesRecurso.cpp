// Fund sources and their types; revenue categories and origins.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Text.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

namespace registries {

namespace {

// A list of the rows of a table: names shown, keys as the items' data.
std::function<void(QComboBox *, platform::Database &)> listaDe(const QString &sql, const QString &chave,
                                                               const QString &nome)
{
    return [=](QComboBox *lista, platform::Database &db) {
        lista->clear();
        platform::Query q = db.query(sql);
        q.exec();
        while (q.next())
            lista->addItem(q.text(nome), q.integer(chave));
    };
}

// Enter in an edit presses btnsalvar.
class EnterSalva : public QObject {
public:
    EnterSalva(TCadastroBase &janela, const QString &coluna) : QObject(&janela), m_janela(janela)
    {
        janela.editDe(coluna)->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        m_janela.btnsalvar->click();
        return true;
    }

private:
    TCadastroBase &m_janela;
};

}

const DescricaoCadastro &DescricaoTipoFonteRecurso()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TTipoFonteRecurso");
        d.titulo = QStringLiteral("Tipos de Fontes de Recursos");
        d.tabela = QStringLiteral("TIPOFONTERECURSO");
        d.sqlBase = QStringLiteral("SELECT * FROM TIPOFONTERECURSO");
        d.chave = QStringLiteral("TIPCOD");
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Tipos de Fontes de Recurso");
        d.botoesOcultos = {QStringLiteral("btnincluir")};
        d.camposBusca = {{QStringLiteral("Tipo Fonde de Recurso"), QStringLiteral("TIPNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("TIPCOD")}};
        d.grade = {{QStringLiteral("TIPCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("TIPNOME"), QStringLiteral("Tipo de Fonte de Recurso"), {}}};
        d.edicao = {{QStringLiteral("TIPNOME"), QStringLiteral("Fonte de Recurso:"), CampoEdicao::Texto},
                    {QStringLiteral("TIPCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro}};
        d.obrigatorios = {{QStringLiteral("TIPCOD"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("TIPNOME");
        d.perguntaSalvar = true;
        d.cancelarPergunta = false;
        d.excluirNunca = true;
        d.checagens = {
            ExigePreenchido(QStringLiteral("TIPNOME"), QStringLiteral("Preencha o campo do tipo da Fonte de Recurso")),
            // The number goes into the sources' four-character codes; the
            // sources of a type keep its number.
            [](ContextoCadastro &ctx) {
                const QVariant numero = ctx.dados.fieldValue(QStringLiteral("TIPCOD"));
                if (!numero.isNull() && (numero.toLongLong() > 99 || numero.toLongLong() < 0))
                    Recusa(ctx, QStringLiteral("TIPCOD"), QString::fromUtf8("O número do tipo deve estar entre 0 e 99."));
                if (ctx.dados.state() == platform::RowSet::State::Edit && !ctx.CodigoAnterior.isNull() &&
                    numero.toLongLong() != ctx.CodigoAnterior.toLongLong() &&
                    ctx.db.exists(QStringLiteral("SELECT FIRST(1) FONCOD FROM FONTERECURSO WHERE FONTIPOFONTERECURSO = :PARAM1"),
                                  {{QStringLiteral("PARAM1"), ctx.CodigoAnterior}}))
                    Recusa(ctx, QStringLiteral("TIPCOD"),
                           QString::fromUtf8("Existem Fontes de Recurso deste tipo. O número não pode ser alterado."));
            }};
        d.regraChave = RegraChave::Digitada;
        d.imprime = [](ContextoCadastro &ctx) {
            ImprimeListagem(ctx.dados, QStringLiteral("Relatorio de Tipos de Fonte de Recurso"),
                            {{QStringLiteral("TIPCOD"), QStringLiteral("Codigo"), 25, false},
                             {QStringLiteral("TIPNOME"), QStringLiteral("Descricao"), 165, true}},
                            ctx.nomeEntidade);
        };
        return d;
    }();
    return d;
}

const DescricaoCadastro &DescricaoFontesRecurso()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TFontesRecurso");
        d.titulo = QStringLiteral("Fontes de Recurso");
        d.tabela = QStringLiteral("FONTERECURSO");
        d.sqlBase = QStringLiteral("SELECT * FROM FONTERECURSO");
        d.chave = QStringLiteral("FONCOD");
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Fontes de Recurso");
        d.camposBusca = {{QStringLiteral("Fonte de Recurso"), QStringLiteral("FONNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("FONCOD")}};
        d.campoInicial = QStringLiteral("FONCOD");
        d.grade = {{QStringLiteral("FONCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("FONNOME"), QStringLiteral("Fonte de Recurso"), {}}};
        CampoEdicao tipo{QStringLiteral("FONTIPOFONTERECURSO"), QStringLiteral("Tipo da Fonte de Recurso:"), CampoEdicao::Lista};
        tipo.chaveDigitada = true;
        tipo.preenche = listaDe(QStringLiteral("SELECT * FROM TIPOFONTERECURSO"), QStringLiteral("TIPCOD"),
                                QStringLiteral("TIPNOME"));
        CampoEdicao vinculo{QStringLiteral("FONVINCULO"), QString::fromUtf8("Vinculação:"), CampoEdicao::Lista};
        vinculo.itens = {QStringLiteral("Vinculado"), QString::fromUtf8("Não Vinculado")};
        vinculo.valores = {1, 2};
        CampoEdicao objetivo{QStringLiteral("FONOBJETIVO"), QStringLiteral("Objetivo:"), CampoEdicao::Memo};
        objetivo.enterFocaSalvar = true;
        CampoEdicao detalhe{QStringLiteral("FONDETALHAMENTO"), QStringLiteral("Detalhe:"), CampoEdicao::Inteiro};
        detalhe.somenteLeitura = true;
        CampoEdicao codigo{QStringLiteral("FONCOD"), QString::fromUtf8("Código:"), CampoEdicao::Texto};
        codigo.somenteLeitura = true;
        d.edicao = {tipo, vinculo, {QStringLiteral("FONNOME"), QStringLiteral("Fonte de Recurso:"), CampoEdicao::Texto},
                    objetivo, detalhe, codigo};
        d.obrigatorios = {{QStringLiteral("FONCOD"), {}},     {QStringLiteral("FONTIPOFONTERECURSO"), {}},
                          {QStringLiteral("FONDETALHAMENTO"), {}}, {QStringLiteral("FONNOME"), {}},
                          {QStringLiteral("FONVINCULO"), {}}, {QStringLiteral("FONOBJETIVO"), {}}};
        d.focoInsercao = QStringLiteral("FONTIPOFONTERECURSO");
        d.focoEdicao = QStringLiteral("FONVINCULO");
        d.perguntaSalvar = true;
        d.cancelarPergunta = false;
        d.excluirNunca = true;
        d.consultaAposSalvar = false;
        d.checagens = {
            ExigePreenchido(QStringLiteral("FONTIPOFONTERECURSO"), QStringLiteral("Preencha o campo Tipo da Fonte de Recurso")),
            ExigePreenchido(QStringLiteral("FONVINCULO"), QString::fromUtf8("Preencha o campo Vinculação")),
            ExigePreenchido(QStringLiteral("FONNOME"), QStringLiteral("Preencha o campo Fonte de Recurso")),
            ExigePreenchido(QStringLiteral("FONOBJETIVO"), QStringLiteral("Preencha o campo Objetivo")),
            // A new source: the next detail of its type and the code from both.
            [](ContextoCadastro &ctx) {
                if (ctx.dados.state() != platform::RowSet::State::Insert)
                    return;
                const qint64 tipo = ctx.dados.fieldValue(QStringLiteral("FONTIPOFONTERECURSO")).toLongLong();
                const qint64 detalhe =
                    ctx.db.scalar(QStringLiteral("SELECT FIRST(1) FONDETALHAMENTO FROM FONTERECURSO WHERE "
                                                 "FONTIPOFONTERECURSO = :PARAM1 ORDER BY FONDETALHAMENTO DESC"),
                                  {{QStringLiteral("PARAM1"), tipo}})
                        .toLongLong() +
                    1;
                if (tipo > 99 || tipo < 0 || detalhe > 99)
                    Recusa(ctx, QStringLiteral("FONTIPOFONTERECURSO"),
                           QString::fromUtf8("Este tipo de fonte não tem mais números de detalhamento livres."));
                ctx.dados.setFieldValue(QStringLiteral("FONDETALHAMENTO"), detalhe);
                ctx.dados.setFieldValue(QStringLiteral("FONCOD"), ZerosAEsquerda(tipo, 2) + ZerosAEsquerda(detalhe, 2));
            }};
        d.regraChave = RegraChave::Digitada;
        d.imprime = [](ContextoCadastro &ctx) {
            ColunaListagem objetivo{QStringLiteral("FONOBJETIVO"), QString(), 95, true};
            objetivo.abaixo = true;
            ColunaListagem tipo{QStringLiteral("FONTIPOFONTERECURSO"), QStringLiteral("Tipo de Fonte"), 40, true};
            tipo.variavel = QStringLiteral("TIPO");
            ColunaListagem vinculo{QStringLiteral("FONVINCULO"), QStringLiteral("Vinculo"), 20, true};
            vinculo.variavel = QStringLiteral("VINCULO");
            platform::Database &db = ctx.db;
            ImprimeListagem(ctx.dados, QStringLiteral("Relatorio de Fonte de Recurso"),
                            {{QStringLiteral("FONCOD"), QStringLiteral("Codigo"), 20, false},
                             {QStringLiteral("FONNOME"), QStringLiteral("Descricao/Objetivo"), 95, true}, objetivo,
                             {QStringLiteral("FONDETALHAMENTO"), QStringLiteral("Detalhe"), 15, false}, tipo, vinculo},
                            ctx.nomeEntidade,
                            {{QStringLiteral("TIPO"), QStringLiteral("FONTIPOFONTERECURSO"),
                              [&db](const QVariant &v) {
                                  return db.scalar(QStringLiteral("SELECT TIPNOME FROM TIPOFONTERECURSO WHERE TIPCOD = :PARAM1"),
                                                   {{QStringLiteral("PARAM1"), v}})
                                      .toString();
                              }},
                             {QStringLiteral("VINCULO"), QStringLiteral("FONVINCULO"), [](const QVariant &v) {
                                  return v.toInt() == 1 ? QStringLiteral("Vinculado")
                                                        : v.toInt() == 2 ? QStringLiteral("Nao Vinculado")
                                                                         : QStringLiteral(" ");
                              }}});
        };
        return d;
    }();
    return d;
}

const DescricaoCadastro &DescricaoCatEcoReceita()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TCatEcoReceita");
        d.titulo = QStringLiteral("Categoria Economica da Receita");
        d.tabela = QStringLiteral("CATEGECORECEITA");
        d.sqlBase = QStringLiteral("SELECT * FROM CATEGECORECEITA");
        d.chave = QStringLiteral("CERCODIGO");
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Categoria Economica da Receita");
        d.camposBusca = {{QString::fromUtf8("Categoria Econômica"), QStringLiteral("CERNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("CERCODIGO")}};
        d.grade = {{QStringLiteral("CERCODIGO"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("CERNOME"), QString::fromUtf8("Categoria Econômica"), {}},
                   {QStringLiteral("CERESPECIFICACAO"), QString::fromUtf8("Especificação"), {}}};
        CampoEdicao codigo{QStringLiteral("CERCODIGO"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        codigo.chaveDigitada = true;
        d.edicao = {codigo,
                    {QStringLiteral("CERNOME"), QString::fromUtf8("CAtegoria Econômica da Receita:"), CampoEdicao::Texto},
                    {QStringLiteral("CERESPECIFICACAO"), QString::fromUtf8("Especificação"), CampoEdicao::Memo}};
        d.obrigatorios = {{QStringLiteral("CERCODIGO"), {}}, {QStringLiteral("CERNOME"), {}}};
        d.focoInsercao = QStringLiteral("CERCODIGO");
        d.focoEdicao = QStringLiteral("CERNOME");
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        d.checagens = {ExigePreenchido(QStringLiteral("CERNOME"), QStringLiteral("Preencha o campo categoria da Receita"))};
        d.regraChave = RegraChave::Digitada;
        d.imprime = [](ContextoCadastro &ctx) {
            ColunaListagem codigo{QStringLiteral("CERCODIGO"), QStringLiteral("Codigo"), 20, false};
            codigo.direita = true;
            ColunaListagem especificacao{QStringLiteral("CERESPECIFICACAO"), QString(), 170, true};
            especificacao.abaixo = true;
            ImprimeListagem(ctx.dados, QStringLiteral("Relatorio de Categoria Economica da Receita"),
                            {codigo, {QStringLiteral("CERNOME"), QStringLiteral("Categoria/Especificacao"), 170, true},
                             especificacao},
                            ctx.nomeEntidade);
        };
        return d;
    }();
    return d;
}

const DescricaoCadastro &DescricaoOrigemNaturezaReceita()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TOrigemNaturezaReceita");
        d.titulo = QStringLiteral("Origem da natureza da receita");
        d.tabela = QStringLiteral("ORIGEMNATUREZARECEITA");
        d.sqlBase = QStringLiteral("SELECT * FROM ORIGEMNATUREZARECEITA");
        d.chave = QStringLiteral("ORICODIGO");
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Origem da Natureza Receita");
        d.botoesDireitos = {QStringLiteral("btnincluir"), QStringLiteral("btnalterar"), QStringLiteral("btnexcluir"),
                            QStringLiteral("btnimprimir")};
        d.camposBusca = {{QString::fromUtf8("Descrição"), QStringLiteral("ORINOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("ORICODIGO")}};
        d.grade = {{QStringLiteral("ORICODIGO"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("ORINOME"), QString::fromUtf8("Descrição"), {}}};
        CampoEdicao categoria{QStringLiteral("ORICATECONOMICA"), QString::fromUtf8("Categoria Econômica:"), CampoEdicao::Lista};
        categoria.chaveDigitada = true;
        categoria.preenche = listaDe(QStringLiteral("SELECT * FROM CATEGECORECEITA"), QStringLiteral("CERCODIGO"),
                                     QStringLiteral("CERNOME"));
        CampoEdicao codigo{QStringLiteral("ORICODIGO"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        codigo.chaveDigitada = true;
        d.edicao = {categoria, codigo,
                    {QStringLiteral("ORINOME"), QString::fromUtf8("Origem Econômica da Receita:"), CampoEdicao::Texto},
                    {QStringLiteral("ORIESPECIFICACAO"), QString::fromUtf8("Especificação"), CampoEdicao::Texto}};
        d.obrigatorios = {{QStringLiteral("ORICATECONOMICA"), {}}, {QStringLiteral("ORICODIGO"), {}},
                          {QStringLiteral("ORINOME"), {}}};
        d.chaveComposta = {QStringLiteral("ORICATECONOMICA"), QStringLiteral("ORICODIGO")};
        d.focoInsercao = QStringLiteral("ORICATECONOMICA");
        d.focoEdicao = QStringLiteral("ORINOME");
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        d.checagens = {
            RegistroUnico({QStringLiteral("ORICATECONOMICA"), QStringLiteral("ORICODIGO")},
                          QStringLiteral("SELECT * FROM ORIGEMNATUREZARECEITA WHERE ORICATECONOMICA = :PARAM1 AND "
                                         "ORICODIGO = :PARAM2"),
                          QString::fromUtf8("Código já existente"), QStringLiteral("ORICODIGO")),
            ExigePreenchido(QStringLiteral("ORICATECONOMICA"), QString::fromUtf8("Preencha o campo Categoria Econômica")),
            ExigePreenchido(QStringLiteral("ORICODIGO"), QString::fromUtf8("Preencha o campo Código")),
            ExigePreenchido(QStringLiteral("ORINOME"), QString::fromUtf8("Preencha o campo Origem Econômica da Receita")),
            ExigePreenchido(QStringLiteral("ORIESPECIFICACAO"), QString::fromUtf8("Preencha o campo Especificação"))};
        d.regraChave = RegraChave::Digitada;
        return d;
    }();
    return d;
}

TCadastroBase *CriaTipoFonteRecurso(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoTipoFonteRecurso(), principal.NomeEntidade);
    new EnterSalva(*janela, QStringLiteral("TIPNOME"));
    return janela;
}

TCadastroBase *CriaFontesRecurso(platform::MainWindow &principal)
{
    return new TCadastroBase(principal.SQLConnection1, DescricaoFontesRecurso(), principal.NomeEntidade);
}

TCadastroBase *CriaCatEcoReceita(platform::MainWindow &principal)
{
    return new TCadastroBase(principal.SQLConnection1, DescricaoCatEcoReceita(), principal.NomeEntidade);
}

TCadastroBase *CriaOrigemNaturezaReceita(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoOrigemNaturezaReceita(), principal.NomeEntidade);
    new EnterSalva(*janela, QStringLiteral("ORIESPECIFICACAO"));
    return janela;
}

}

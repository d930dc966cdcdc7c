/*
 * Builds the registry window for revenue forecasts. A static description gives the generic
 * registry its SQL, fields, lookups and checks, and a helper object attached to the window adds
 * inner tabs for rows by source, defaults with legislation, and accounts. The helper replaces
 * several hooks of the forecast's row set with versions that also call the hook found there, so
 * its steps run around the generic ones. Moving to another forecast reloads the detail rows, while
 * writing or deleting a source row recomputes the forecast's total and reopens the forecasts.
 * Source rows hang on the classification code and accounts on ORCCOD, which shapes most of the
 * queries and checks below.
 */
#include "FOrcamentoReceita.h"

#include "FRelOrcamento.h"
#include "TotaisOrcamento.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "registries/EditorDetalhe.h"
#include "registries/ModuloCadastros.h"
#include "registries/TCadastroBase.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

namespace budget {

using namespace registries;
using platform::RowSet;

namespace {

const QString Confirmacao = QString::fromUtf8("Confirmação");

// The group sizes 4, 2, 2, 2, 2 follow the edit mask 0000.00.00.00.00 of the classification field,
// so the two have to change together.
QString classificacaoComPontos(const QVariant &v)
{
    return CodigoComPontos(v, {4, 2, 2, 2, 2});
}

// A null amount gives empty text instead of a formatted zero, so a value that was not entered can
// be told from one entered as 0.
QString valorBr(const QVariant &v)
{
    return v.isNull() ? QString() : Currency::fromVariant(v).formatBr();
}

// Stored values are 1 and 2; null counts as 0 and, like other numbers, gives empty text. cbEsfera
// lists the same two names in this order, its index plus one being the stored value.
QString textoEsfera(const QVariant &v)
{
    const int n = v.isNull() ? 0 : v.toInt();
    return n == 1 ? QStringLiteral("Fiscal") : n == 2 ? QStringLiteral("Seguridade") : QString();
}

// Same scheme as the sphere: 1 is the master account, 2 a depository, anything else is blank.
// checaConta and the delete check rely on these two numbers.
QString textoTipoConta(const QVariant &v)
{
    const int n = v.isNull() ? 0 : v.toInt();
    return n == 1 ? QStringLiteral("MESTRE") : n == 2 ? QString::fromUtf8("DEPOSITÁRIA") : QString();
}

// Shows the reason, moves the focus if a widget is given, then aborts. Callers have no return
// after it and count on the abort to leave the operation, so the lines that follow a refusal run
// only for accepted data.
void recusa(const QString &mensagem, QWidget *foco)
{
    platform::prompt().message(QString(), mensagem, platform::PromptIcon::None);
    if (foco)
        foco->setFocus();
    platform::silentAbort();
}

// During an insert, settling the unit saves the forecast at once, as the save button would. During
// a change it does nothing, and the user saves when ready.
void salvaAoEscolherUnidade(TCadastroBase &j)
{
    if (j.dados().state() == RowSet::State::Insert)
        j.btnsalvarClick();
}

}

// The description is built on the first call and then shared by each window made from it. Its
// callbacks therefore capture nothing and receive the window or the context as an argument; state
// of a single window belongs in PaginasReceita.
const DescricaoCadastro &DescricaoOrcamentoReceita()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TOrcamentoReceita");
        d.titulo = QString::fromUtf8("Orçamento da Receita");
        d.tabela = QStringLiteral("ORCAMENTORECEITA");
        // The comma join is an inner join: it supplies NATNOME for the grid and the search, and a
        // forecast whose classification code has no row in NATUREZARECEITA is not listed.
        d.sqlBase = QStringLiteral("SELECT O.*, N.NATNOME FROM ORCAMENTORECEITA O, NATUREZARECEITA N "
                                   "WHERE ORCNATUREZARECEITA = NATCOD");
        d.chave = QStringLiteral("ORCCOD");
        d.grupoDireitos = QString::fromUtf8("Orçamento da Receita");
        d.modoEscolha = false;
        d.camposBusca = {{QString::fromUtf8("Clasisificação da Receita"), QStringLiteral("ORCNATUREZARECEITA")},
                         {QString::fromUtf8("Descrição"), QStringLiteral("NATNOME")}};
        d.grade = {{QStringLiteral("ORCNATUREZARECEITA"), QStringLiteral("Class. Receita"), classificacaoComPontos},
                   {QStringLiteral("NATNOME"), QString::fromUtf8("Descrição da Receita"), {}},
                   {QStringLiteral("ORCPREVISAO"), QStringLiteral("Previsão em R$"), valorBr}};
        CampoEdicao natureza{QStringLiteral("ORCNATUREZARECEITA"), QString::fromUtf8("Classificação da Receita:"),
                             CampoEdicao::Texto};
        natureza.chaveDigitada = true;
        natureza.mascara = QStringLiteral("0000.00.00.00.00;_");
        CampoEdicao previsao{QStringLiteral("ORCPREVISAO"), QString::fromUtf8("Valor da Previsão R$:"), CampoEdicao::Valor};
        // The total is not typed. It is recomputed from the source rows through
        // AtualizaPrevisaoReceita when one of them is written or deleted.
        previsao.somenteLeitura = true;
        d.edicao = {natureza,
                    {QStringLiteral("ORCORGAOUNIDADE"), QString::fromUtf8("Unidade Orçamentária:"), CampoEdicao::Texto},
                    previsao,
                    {QStringLiteral("ORCHISTORICOPADRAO"), QString::fromUtf8("Histórico Padrão:"), CampoEdicao::Inteiro},
                    {QStringLiteral("ORCPESSOA"), QStringLiteral("Pessoa:"), CampoEdicao::Inteiro}};
        ConsultaCadastro classificacao = NovaConsulta(
            QStringLiteral("ORCNATUREZARECEITA"), QStringLiteral("Natureza"),
            QStringLiteral("SELECT NATNOME, NATCOD, NATLOCALIZACAO FROM NATUREZARECEITA WHERE NATCOD = :PARAM1"),
            QStringLiteral("TNaturezaReceita"));
        classificacao.escolhaTexto = true;
        // The editing test keeps a lookup made while browsing from changing the row. When no
        // classification is found the columns keep what they had, unlike the unit lookup below,
        // which clears its own.
        classificacao.aoConsultar = [](TCadastroBase &j, const QSqlRecord *r) {
            if (!r || !j.dados().editing())
                return;
            j.dados().setFieldValue(QStringLiteral("ORCABREVIACAO"), r->value(QStringLiteral("NATLOCALIZACAO")));
            j.dados().setFieldValue(QStringLiteral("ORCNATUREZARECEITA"), r->value(QStringLiteral("NATCOD")));
        };
        ConsultaCadastro unidade = NovaConsulta(
            QStringLiteral("ORCORGAOUNIDADE"), QStringLiteral("Unidade"),
            QStringLiteral("SELECT UNDNOME, UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1"),
            QStringLiteral("TUnidadesOrcamentarias"), 4);
        // Organ and unit are derived from the unified unit code. An unknown code sets both to
        // null, and since both are listed as required, such a forecast does not pass as complete.
        unidade.aoConsultar = [](TCadastroBase &j, const QSqlRecord *r) {
            if (!j.dados().editing())
                return;
            j.dados().setFieldValue(QStringLiteral("ORCORGAO"), r ? r->value(QStringLiteral("UNDCODORGAO")) : QVariant());
            j.dados().setFieldValue(QStringLiteral("ORCUNIDADE"), r ? r->value(QStringLiteral("UNDCODIGO")) : QVariant());
        };
        unidade.aposEscolher = salvaAoEscolherUnidade;
        unidade.enterComNome = salvaAoEscolherUnidade;
        ConsultaCadastro historico =
            NovaConsulta(QStringLiteral("ORCHISTORICOPADRAO"), QStringLiteral("Historico"),
                         QStringLiteral("SELECT HISNOME, HISINTEGRA FROM HISTORICOPADRAO WHERE HISCOD = :PARAM1"),
                         QStringLiteral("THistoricoPadrao"), 0, false, true);
        // The history's full text beside its name.
        historico.aoConsultar = [](TCadastroBase &j, const QSqlRecord *r) {
            // The text box belongs to one window and is created later by montaPadroes, so it is
            // searched by object name. A lookup that runs before the box exists simply shows
            // nothing; a history that is not found empties it.
            if (auto *texto = j.findChild<QPlainTextEdit *>(QStringLiteral("edtTextoHistorico")))
                texto->setPlainText(r ? r->value(QStringLiteral("HISINTEGRA")).toString() : QString());
        };
        d.consultas = {classificacao, unidade, historico,
                       NovaConsulta(QStringLiteral("ORCPESSOA"), QStringLiteral("Pessoa"),
                                    QStringLiteral("SELECT PESNOME FROM PESSOA WHERE PESCOD = :PARAM1"),
                                    QStringLiteral("TPessoa"), 0, false, true)};
        d.obrigatorios = {{QStringLiteral("ORCORGAOUNIDADE"), {}}, {QStringLiteral("ORCORGAO"), {}},
                          {QStringLiteral("ORCUNIDADE"), {}}};
        d.focoInsercao = QStringLiteral("ORCNATUREZARECEITA");
        d.focoEdicao = QStringLiteral("ORCORGAOUNIDADE");
        d.chaveComposta = {QStringLiteral("ORCORGAOUNIDADE")};
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Registro?");
        d.valoresNovos = {{QStringLiteral("ORCTIPORECEITA"), 1}};
        // Applies to new forecasts only. The duplicate test looks at the classification code
        // alone, whatever the unit, because source rows are tied to that code: two forecasts with
        // the same code would share the same source rows.
        d.checagens = {[](ContextoCadastro &ctx) {
            if (ctx.dados.state() != RowSet::State::Insert)
                return;
            const QString natureza = ctx.dados.fieldValue(QStringLiteral("ORCNATUREZARECEITA")).toString().trimmed();
            if (ctx.db.exists(QStringLiteral("SELECT ORCNATUREZARECEITA FROM ORCAMENTORECEITA WHERE ORCNATUREZARECEITA = :PARAM1"),
                              {{QStringLiteral("PARAM1"), natureza}}))
                Recusa(ctx, QStringLiteral("ORCNATUREZARECEITA"), QString::fromUtf8("Já existente previsão para esta receita"));
            // An empty code skips the query and ends in the same refusal as a code that has no
            // name in the table.
            const QString nome = natureza.isEmpty()
                                     ? QString()
                                     : ctx.db.scalar(QStringLiteral("SELECT NATNOME FROM NATUREZARECEITA WHERE NATCOD = :PARAM1"),
                                                     {{QStringLiteral("PARAM1"), natureza}})
                                           .toString()
                                           .trimmed();
            if (nome.isEmpty())
                Recusa(ctx, QStringLiteral("ORCNATUREZARECEITA"), QString::fromUtf8("Preencha o campo Classificação da Receita"));
            ctx.dados.setFieldValue(QStringLiteral("ORCTIPORECEITA"), 1);
            // A new forecast starts with a default amount because its source rows can be entered
            // only after it is saved. The trimmed code and a copy of the classification's name are
            // stored with it.
            ctx.dados.setFieldValue(QStringLiteral("ORCPREVISAO"), QVariant::fromValue(Currency()));
            ctx.dados.setFieldValue(QStringLiteral("ORCNATUREZARECEITA"), natureza);
            ctx.dados.setFieldValue(QStringLiteral("ORCNOME"), nome);
        }};
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_ORCAMENTORECEITA_ID");
        // A forecast with accounts is kept; its rows by source go with it after a Yes.
        d.excluiJunto = [](ContextoCadastro &ctx) {
            // Accounts are tested before sources, so nobody is asked about deleting the sources of
            // a forecast that has to stay anyway. Two parameter lists are needed because accounts
            // refer to ORCCOD and sources to the classification code.
            const platform::Params chave{{QStringLiteral("PARAM1"), ctx.dados.fieldValue(QStringLiteral("ORCCOD"))}};
            if (ctx.db.exists(QStringLiteral("SELECT * FROM ORCAMENTORECEITACONTA WHERE ORCORCAMENTORECEITA = :PARAM1"), chave))
                recusa(QStringLiteral("Existem contas que dependem desta receita. "), nullptr);
            const platform::Params natureza{
                {QStringLiteral("PARAM1"), ctx.dados.fieldValue(QStringLiteral("ORCNATUREZARECEITA"))}};
            if (!ctx.db.exists(QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA = :PARAM1"), natureza))
                return;
            // Any answer but Yes aborts here, before the DELETE, so the source rows stay.
            if (!platform::prompt().question(Confirmacao,
                                             QStringLiteral("Existem Fontes que dependem destaa receita. Excluir as Fontes?"),
                                             false))
                platform::silentAbort();
            ctx.db.exec(QStringLiteral("DELETE FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA = :PARAM1"), natureza);
        };
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        d.imprime = [](ContextoCadastro &) {
            if (platform::mainWindow())
                MostraJanelaListagem(*platform::mainWindow(), QStringLiteral("TRelReceitaPrevisao"));
        };
        return d;
    }();
    return d;
}

namespace {

// The window's state beyond the pattern's: the inner pages, the rows by
// source, the legislation and the accounts.
class PaginasReceita : public QObject {
public:
    // The window is the parent, so Qt deletes this object along with it. That matters because the
    // hooks installed below capture this and can be called as long as the window lives.
    explicit PaginasReceita(TCadastroBase &janela) : QObject(&janela), m_janela(janela), m_db(janela.logica().db())
    {
        setObjectName(QStringLiteral("PaginasReceita"));
        PageControl2 = new QTabWidget(janela.PaginaCadastro);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        PageControl2->setTabPosition(QTabWidget::South);
        auto *dados = new QWidget;
        auto *ld = new QVBoxLayout(dados);
        fontes = novoEditor(QStringLiteral("PREVISAOFONTERECEITA"),
                            {{QStringLiteral("PRENATUREZARECEITA"), QString::fromUtf8("Classificação"), classificacaoComPontos},
                             {QStringLiteral("PREFONTERECURSO"), QStringLiteral("Cod."), {}},
                             {QStringLiteral("PREDESCFONTE"), QStringLiteral("Fonte de Recurso"), {}},
                             {QStringLiteral("PRETIPOORCAMENTO"), QString::fromUtf8("Orçamento"), textoEsfera},
                             {QStringLiteral("PREVALOR"), QStringLiteral("Valor em R$"), valorBr}},
                            dados, QStringLiteral("EditorFontes"));
        ld->addWidget(fontes);
        // Tab order is part of the logic: index 0 is the sources page and index 2 the accounts
        // page, and other methods select them by number. A tab inserted between them means
        // changing those numbers.
        PageControl2->addTab(dados, QStringLiteral("D a d o s  G e r a i s"));
        padroes = new QWidget;
        // Has to run before the hooks are installed, since it creates btnLegAlterar and
        // edtLegislacao, which afterPost, afterCancel and releDetalhes use without a null test.
        montaPadroes();
        PageControl2->addTab(padroes, QString::fromUtf8("P a d r õ e s"));
        auto *paginaContas = new QWidget;
        auto *lc = new QVBoxLayout(paginaContas);
        contas = novoEditor(QStringLiteral("ORCAMENTORECEITACONTA"),
                            {{QStringLiteral("ORCCONTA"), QString::fromUtf8("Código"), {}},
                             {QStringLiteral("CONNOME"), QStringLiteral("Conta"), {}},
                             {QStringLiteral("ORCREPASSE"), QStringLiteral("Repasse"), valorBr},
                             {QStringLiteral("ORCTIPOCONTA"), QStringLiteral("Tipo de Conta"), textoTipoConta}},
                            paginaContas, QStringLiteral("EditorContas"));
        lc->addWidget(contas);
        PageControl2->addTab(paginaContas, QStringLiteral("C o n t a s"));
        if (auto *l = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout()))
            l->insertWidget(1, PageControl2, 1);
        // This reaches only widgets that exist now; the entry fields created by montaFontes and
        // montaContas below are not included. Qt runs the filter installed last first, so on the
        // history and person edits the window's filter sees a key before this object's own filter,
        // installed in montaPadroes.
        for (QWidget *w : PageControl2->findChildren<QWidget *>())
            w->installEventFilter(&janela);
        montaFontes();
        montaContas();

        janela.aoRolar = [this](TCadastroBase &) { releDetalhes(); };
        janela.aoMudarEstado = [this](TCadastroBase &j) {
            const RowSet &d = j.dados();
            const bool editando = d.editing();
            // The mark outlives the Insert state, so that beforePost and afterPost can still tell
            // a new forecast from a changed one.
            if (d.state() == RowSet::State::Insert)
                MarcaInclusao = QStringLiteral("I");
            // Entering edit always shows the sources page. alteraPeloPadrao has to switch back to
            // the defaults page afterwards for this reason.
            if (editando)
                PageControl2->setCurrentIndex(0);
            // The rows' buttons rest while the forecast is entered.
            for (EditorDetalhe *e : {fontes, contas}) {
                // An editor that is in the middle of an entry is skipped, so its buttons keep the
                // state they have.
                if (e->dados().editing())
                    continue;
                // Including needs an open row set; changing and deleting also need at least one
                // row. While the forecast itself is being edited all three are off.
                const bool aberto = e->dados().isOpen();
                const bool linhas = aberto && !e->dados().isEmpty();
                e->btnIncluir->setEnabled(!editando && aberto);
                e->btnAlterar->setEnabled(!editando && linhas);
                e->btnExcluir->setEnabled(!editando && linhas);
            }
        };
        RowSet &d = janela.dados();
        // The init-capture copies the present hook before the assignment replaces it. It is called
        // without a test, here and in the hooks below, so the window must have set its own hooks
        // before this object is created.
        d.beforeEdit = [this, anterior = d.beforeEdit] {
            anterior();
            // Keeps the unit as it was before the change, for beforePost to compare with what is
            // typed.
            m_unidadeAnterior = m_janela.dados().fieldValue(QStringLiteral("ORCORGAOUNIDADE")).toString().trimmed();
        };
        d.beforePost = [this, anterior = d.beforePost] {
            // Cleared first, so a Yes given in an earlier attempt that did not complete cannot
            // carry over to this one.
            m_moveFontes = false;
            RowSet &d = m_janela.dados();
            const QString unidade = m_janela.textoDe(QStringLiteral("ORCORGAOUNIDADE")).trimmed();
            // Asked only when an existing forecast changes unit, for example from 0101 to 0102.
            // The answer is just remembered here; afterWrite carries it out once the forecast has
            // been written.
            if (d.state() == RowSet::State::Edit && unidade != m_unidadeAnterior)
                m_moveFontes = platform::prompt().question(
                    Confirmacao, QString::fromUtf8("Mudar Orgão e Unidade de todos as Fontes?"), false);
            // A new forecast is saved without the save question. The flag is set ahead of the
            // previous hook so that it is already in force when that hook runs.
            if (MarcaInclusao == QLatin1String("I"))
                m_janela.logica().SalvarSemPerguntar = true;
            anterior();
        };
        // The sources move with the forecast's own write, or not at all.
        d.afterWrite = [this, anterior = d.afterWrite] {
            anterior();
            if (!m_moveFontes)
                return;
            const RowSet &d = m_janela.dados();
            const QString unidade = d.fieldValue(QStringLiteral("ORCORGAOUNIDADE")).toString().trimmed();
            // The four-character unit code is split by position: 0102 gives PREORGAO 01,
            // PREUNIDADE 02 and PREORGAUNIDADE 0102. All source rows of the classification are
            // updated, since the code is their link to the forecast.
            m_db.exec(QStringLiteral("UPDATE PREVISAOFONTERECEITA SET PREORGAO = :PARAM1, PREUNIDADE = :PARAM2, "
                                     "PREORGAUNIDADE = :PARAM3 WHERE PRENATUREZARECEITA = :PARAM4"),
                      {{QStringLiteral("PARAM1"), unidade.left(2)},
                       {QStringLiteral("PARAM2"), unidade.mid(2, 2)},
                       {QStringLiteral("PARAM3"), unidade},
                       {QStringLiteral("PARAM4"), d.fieldValue(QStringLiteral("ORCNATUREZARECEITA"))}});
        };
        d.afterPost = [this, anterior = d.afterPost] {
            m_moveFontes = false;
            anterior();
            btnLegAlterar->setEnabled(true);
            // The mark is copied and cleared before anything else runs, so it counts for one save
            // only, even if opening the source entry below is aborted.
            const bool marcada = MarcaInclusao == QLatin1String("I");
            MarcaInclusao.clear();
            // The details are read before the inclusion starts, because a new source row has to go
            // into the row set opened for the forecast just saved.
            releDetalhes();
            if (marcada) {
                // A new forecast leads straight to its first source row, the place where its
                // amount comes from. A changed one returns to the list page instead.
                platform::runHandler([this] { fontes->incluir(); });
            } else {
                m_janela.PageControl1->setCurrentWidget(m_janela.PaginaConsulta);
                m_janela.btnincluir->setFocus();
            }
        };
        d.afterCancel = [this, anterior = d.afterCancel] {
            // The mark goes with the new forecast it was set for.
            MarcaInclusao.clear();
            anterior();
            btnLegAlterar->setEnabled(true);
            PageControl2->setCurrentIndex(0);
        };
    }

    // Common wiring for both detail editors. Rights are checked under the window's own class name,
    // so they follow the rights of the forecast registry, and the window is locked while a detail
    // row is being entered. The object name is what FontesDaReceita and ContasDaReceita search
    // for.
    EditorDetalhe *novoEditor(const QString &tabela, std::vector<ColunaGrade> grade, QWidget *pai, const QString &nome)
    {
        auto *e = new EditorDetalhe(m_db, tabela, std::move(grade), pai);
        e->setObjectName(nome);
        e->exigeDireito = [this](const QString &botao) { ExigeDireitoBotao(m_janela.logica().descricao().classe, botao); };
        e->aoMudarEstado = [this](bool editando) { EditorDetalhe::TravaJanela(m_janela, editando); };
        return e;
    }

    // --- Rows by source ---
    void montaFontes()
    {
        // The callbacks set below form a cycle: carrega copies the row to the widgets, grava
        // copies the widgets to the row, and checa judges the row. As checa reads fields and not
        // widgets, it depends on grava having run first.
        auto *form = new QFormLayout(fontes->GrupoEntrada);
        cbFonte = new QComboBox(fontes->GrupoEntrada);
        cbFonte->setObjectName(QStringLiteral("cbFonte"));
        // The list is filled once, when the window is built, so a source registered later is not
        // offered until another window is opened. The name is the visible text and the code is the
        // item's data.
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM FONTERECURSO"));
        q.exec();
        while (q.next())
            cbFonte->addItem(q.text(QStringLiteral("FONNOME")), q.text(QStringLiteral("FONCOD")));
        cbEsfera = new QComboBox(fontes->GrupoEntrada);
        cbEsfera->setObjectName(QStringLiteral("cbEsfera"));
        cbEsfera->addItems({QStringLiteral("Fiscal"), QStringLiteral("Seguridade")});
        edtValor = new QLineEdit(fontes->GrupoEntrada);
        edtValor->setObjectName(QStringLiteral("edtValorFonte"));
        edtValor->setAlignment(Qt::AlignRight);
        form->addRow(QStringLiteral("Fonte de Recurso:"), cbFonte);
        form->addRow(QString::fromUtf8("Orçamento:"), cbEsfera);
        form->addRow(QStringLiteral("Valor da Fonte R$:"), edtValor);
        fontes->perguntaExcluir = QString::fromUtf8("Excluir Fonte do Orçamento da Receita?");
        fontes->perguntaSalvar = true;
        fontes->carrega = [this] {
            const RowSet &f = fontes->dados();
            // A row being inserted counts even when the set has no rows yet. Without any row the
            // widgets are blanked.
            const bool linha = f.editing() || !f.isEmpty();
            // The code is trimmed because findData compares it with the item data as text. A code
            // that is not in the list gives -1, which leaves the combo without a selection.
            cbFonte->setCurrentIndex(
                linha ? cbFonte->findData(f.fieldValue(QStringLiteral("PREFONTERECURSO")).toString().trimmed()) : -1);
            const QVariant esfera = linha ? f.fieldValue(QStringLiteral("PRETIPOORCAMENTO")) : QVariant();
            // Stored 1 and 2 become index 0 and 1; null becomes no selection. grava does the
            // reverse by adding one.
            cbEsfera->setCurrentIndex(esfera.isNull() ? -1 : esfera.toInt() - 1);
            edtValor->setText(linha ? valorBr(f.fieldValue(QStringLiteral("PREVALOR"))) : QString());
        };
        // The new row takes classification, organ and unit from the current forecast, so the user
        // has no such fields to fill in. The suggested source is whichever row the database
        // returns first, as the query sets no order.
        fontes->aoIncluir = [this] {
            RowSet &f = fontes->dados();
            const RowSet &o = m_janela.dados();
            const std::pair<const char *, const char *> copia[] = {{"PRENATUREZARECEITA", "ORCNATUREZARECEITA"},
                                                                   {"PREORGAO", "ORCORGAO"},
                                                                   {"PREUNIDADE", "ORCUNIDADE"},
                                                                   {"PREORGAUNIDADE", "ORCORGAOUNIDADE"}};
            for (const auto &[p, c] : copia)
                f.setFieldValue(QString::fromLatin1(p), o.fieldValue(QString::fromLatin1(c)));
            f.setFieldValue(QStringLiteral("PREFONTERECURSO"), m_db.scalar(QStringLiteral("SELECT FIRST 1 FONCOD FROM FONTERECURSO")));
            f.setFieldValue(QStringLiteral("PRETIPOORCAMENTO"), 1);
        };
        fontes->grava = [this] {
            RowSet &f = fontes->dados();
            // A combo without a selection, like an empty amount, is stored as null and not as zero
            // or as the first item.
            f.setFieldValue(QStringLiteral("PREFONTERECURSO"), cbFonte->currentIndex() < 0 ? QVariant() : cbFonte->currentData());
            f.setFieldValue(QStringLiteral("PRETIPOORCAMENTO"), cbEsfera->currentIndex() < 0 ? QVariant() : QVariant(cbEsfera->currentIndex() + 1));
            const QString valor = edtValor->text().trimmed();
            f.setFieldValue(QStringLiteral("PREVALOR"), valor.isEmpty() ? QVariant() : QVariant::fromValue(ValorDigitado(valor)));
        };
        fontes->focaInclusao = [this] { cbFonte->setFocus(); };
        fontes->focaAlteracao = [this] { edtValor->setFocus(); };
        fontes->checa = [this] {
            // On insert, classification, unit, source and sphere together must be new. The same
            // source may therefore appear twice in one forecast, once as Fiscal and once as
            // Seguridade.
            RowSet &f = fontes->dados();
            if (f.state() == RowSet::State::Insert &&
                m_db.exists(QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA = :PARAM1 AND "
                                           "PREORGAUNIDADE = :PARAM2 AND PREFONTERECURSO = :PARAM3 AND PRETIPOORCAMENTO = :PARAM4"),
                            {{QStringLiteral("PARAM1"), f.fieldValue(QStringLiteral("PRENATUREZARECEITA"))},
                             {QStringLiteral("PARAM2"), f.fieldValue(QStringLiteral("PREORGAUNIDADE"))},
                             {QStringLiteral("PARAM3"), f.fieldValue(QStringLiteral("PREFONTERECURSO"))},
                             {QStringLiteral("PARAM4"), f.fieldValue(QStringLiteral("PRETIPOORCAMENTO"))}}))
                recusa(QString::fromUtf8("Já Existe Previsão para esta Classificação e Fonte"), cbFonte);
            // The source's name is copied into the row, which is why the sources grid needs no
            // join to show it.
            f.setFieldValue(QStringLiteral("PREDESCFONTE"), cbFonte->currentText());
            f.setFieldValue(QStringLiteral("PREUNIDADEGESTORA"), 1);
        };
        // The forecast's total goes with the row's write.
        fontes->dados().afterWrite = [this] {
            AtualizaPrevisaoReceita(m_db, fontes->dados().fieldValue(QStringLiteral("PRENATUREZARECEITA")).toString());
        };
        fontes->aposGravar = [this] { depoisDaFonte(); };
        // And with the row's delete.
        fontes->naExclusao = [this] {
            // The code comes from the forecast, not from the source row, since that row is the one
            // being removed. Both carry the same classification, as aoIncluir copied it.
            AtualizaPrevisaoReceita(m_db, m_janela.dados().fieldValue(QStringLiteral("ORCNATUREZARECEITA")).toString());
        };
        fontes->aposExcluir = [this] { depoisDaFonte(); };
    }

    // The forecasts read again (the total), the same forecast current.
    void depoisDaFonte()
    {
        RowSet &d = m_janela.dados();
        // The key is read before the close, which drops the row it comes from. After the reopen it
        // finds the forecast again; if it is no longer in the result, the row chosen by the reopen
        // stays current.
        const QVariant chave = d.fieldValue(QStringLiteral("ORCCOD"));
        d.close();
        d.open();
        const int linha = d.locate(QStringLiteral("ORCCOD"), chave);
        if (linha >= 0)
            d.setCurrentRow(linha);
        m_janela.atualizaBotoes();
        m_janela.btnincluir->setFocus();
    }

    // --- Defaults ---
    // The history and person rows, the history's full text and the
    // legislation. The defaults are typed while the forecast is browsed.
    void montaPadroes()
    {
        auto *l = new QVBoxLayout(padroes);
        auto *form = new QFormLayout;
        // Rows are moved one at a time so that the history's text box lands between the history
        // and the person.
        m_janela.moveLinhas({QStringLiteral("ORCHISTORICOPADRAO")}, *form);
        auto *texto = new QPlainTextEdit(padroes);
        // The history lookup in the description finds the box by this name, so both places have to
        // agree.
        texto->setObjectName(QStringLiteral("edtTextoHistorico"));
        texto->setReadOnly(true);
        texto->setFocusPolicy(Qt::NoFocus);
        form->addRow(QString(), texto);
        m_janela.moveLinhas({QStringLiteral("ORCPESSOA")}, *form);
        l->addLayout(form);
        for (const auto &[coluna, botao] : {std::pair{"ORCHISTORICOPADRAO", "btnHistorico"}, std::pair{"ORCPESSOA", "btnPessoa"}}) {
            // Lets eventFilter catch typing in these edits while the forecast is only being
            // browsed.
            m_janela.editDe(QString::fromLatin1(coluna))->installEventFilter(this);
            // The moved rows are the defaults page's, not yet the window's.
            if (auto *b = padroes->findChild<QPushButton *>(QString::fromLatin1(botao)))
                connect(b, &QPushButton::pressed, this, [this, c = QString::fromLatin1(coluna)] {
                    platform::runHandler([this, &c] { alteraPeloPadrao(c); });
                });
        }
        montaLegislacao(l);
    }

    // A default typed or looked up while the forecast is browsed puts it in
    // edit, as btnalterar does; the defaults page and its field stay.
    bool alteraPeloPadrao(const QString &coluna)
    {
        // Returns true if the forecast is in edit at the end, whether it already was or was put
        // there now. It returns false when there is no forecast, or when the alter button did not
        // lead to edit.
        RowSet &d = m_janela.dados();
        if (d.editing())
            return true;
        if (d.isEmpty())
            return false;
        m_janela.btnalterarClick();
        if (!d.editing())
            return false;
        // The state change has just selected the sources page, so the defaults page is shown again
        // before the field can take the focus.
        PageControl2->setCurrentWidget(padroes);
        if (QWidget *w = m_janela.editDe(coluna))
            w->setFocus();
        return true;
    }

    // Returning true swallows the key, false lets it go on to the widget. Only key presses matter
    // here.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(e);
        // Enter in the empty account edit opens the account picker.
        if (o == edtConta && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            edtConta->text().trimmed().isEmpty()) {
            platform::runHandler([this] { escolheConta(); });
            return true;
        }
        // Only keys that alter the text should put the forecast in edit: printable characters,
        // Backspace and Delete. Tab, the arrows and Enter pass through and leave it browsing.
        const bool muda = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
        if (!muda && tecla->key() != Qt::Key_Backspace && tecla->key() != Qt::Key_Delete)
            return false;
        for (const char *coluna : {"ORCHISTORICOPADRAO", "ORCPESSOA"})
            if (o == m_janela.editDe(QString::fromLatin1(coluna))) {
                bool ok = false;
                platform::runHandler([&] { ok = alteraPeloPadrao(QString::fromLatin1(coluna)); });
                // Once the forecast is in edit the key goes on to the field, so the first
                // character typed is not lost. If edit was not reached, or the handler was aborted
                // and ok stayed false, the key is dropped and the shown value stays unchanged.
                return !ok;
            }
        return false;
    }

    // --- Legislation ---
    void montaLegislacao(QVBoxLayout *l)
    {
        auto *grupo = new QGroupBox(QString::fromUtf8(" Legislação "), padroes);
        auto *lg = new QVBoxLayout(grupo);
        edtLegislacao = new QPlainTextEdit(grupo);
        edtLegislacao->setObjectName(QStringLiteral("edtLegislacao"));
        edtLegislacao->setEnabled(false);
        lg->addWidget(edtLegislacao);
        auto *botoes = new QHBoxLayout;
        btnLegAlterar = new QPushButton(QStringLiteral("Alterar"), grupo);
        btnLegAlterar->setObjectName(QStringLiteral("btnLegAlterar"));
        btnLegSalvar = new QPushButton(QStringLiteral("Salvar"), grupo);
        btnLegSalvar->setObjectName(QStringLiteral("btnLegSalvar"));
        btnLegCancelar = new QPushButton(QStringLiteral("Cancelar"), grupo);
        btnLegCancelar->setObjectName(QStringLiteral("btnLegCancelar"));
        for (QPushButton *b : {btnLegAlterar, btnLegSalvar, btnLegCancelar})
            botoes->addWidget(b);
        lg->addLayout(botoes);
        l->addWidget(grupo);
        l->addStretch();
        legislacaoParada();
        connect(btnLegAlterar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { alteraLegislacao(); }); });
        connect(btnLegSalvar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { salvaLegislacao(); }); });
        // Cancelling reads the stored text again, which discards what was typed.
        connect(btnLegCancelar, &QPushButton::clicked, this, [this] {
            platform::runHandler([this] {
                legislacaoParada();
                releLegislacao();
            });
        });
    }

    // The resting state: text locked and only Alterar available. It applies at the start, after a
    // save and after a cancel, while alteraLegislacao sets the opposite.
    void legislacaoParada()
    {
        edtLegislacao->setEnabled(false);
        btnLegAlterar->setEnabled(true);
        btnLegSalvar->setEnabled(false);
        btnLegCancelar->setEnabled(false);
    }

    // Gives empty text when there is no forecast to read. The editing test lets a forecast being
    // inserted into an empty set still answer with its own code.
    QString naturezaAtual() const
    {
        const RowSet &d = m_janela.dados();
        return d.isEmpty() && !d.editing() ? QString() : d.fieldValue(QStringLiteral("ORCNATUREZARECEITA")).toString().trimmed();
    }

    // The legislation is stored with the classification, not with the forecast. A code that
    // matches nothing leaves the box empty.
    void releLegislacao()
    {
        edtLegislacao->setPlainText(m_db.scalar(QStringLiteral("SELECT NATLEGISLACAO FROM NATUREZARECEITA WHERE NATCOD = :PARAM1"),
                                                {{QStringLiteral("PARAM1"), naturezaAtual()}})
                                        .toString());
    }

    void alteraLegislacao()
    {
        const QVariant editavel = m_db.scalar(
            QStringLiteral("SELECT NATEDITALEGISLACAO FROM NATUREZARECEITA WHERE NATCOD = :PARAM1"),
            {{QStringLiteral("PARAM1"), naturezaAtual()}});
        // Editing is allowed only when the classification's flag is exactly 1; null or any other
        // number ends with the message and changes nothing.
        if (editavel.isNull() || editavel.toInt() != 1) {
            platform::prompt().message(QString(),
                                       QString::fromUtf8("Legislação não editável. Para alterar legislação use a opção "
                                                         "Plenjamento->Tabelas Padrões->Receita->Natureza da Receita"),
                                       platform::PromptIcon::None);
            return;
        }
        edtLegislacao->setEnabled(true);
        btnLegAlterar->setEnabled(false);
        btnLegSalvar->setEnabled(true);
        btnLegCancelar->setEnabled(true);
        edtLegislacao->setFocus();
    }

    void salvaLegislacao()
    {
        // The text is written to the classification's record, so it is a change to that table and
        // not to the forecast. The reread that follows applies to both answers: after a Yes it
        // shows what was stored, after a No it restores the old text.
        if (platform::prompt().question(Confirmacao, QStringLiteral("Salvar Registro Corrente?"), true))
            m_db.exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATLEGISLACAO = :TEXTO WHERE NATCOD = :PARAM1"),
                      {{QStringLiteral("TEXTO"), edtLegislacao->toPlainText()}, {QStringLiteral("PARAM1"), naturezaAtual()}});
        legislacaoParada();
        releLegislacao();
    }

    // --- Accounts ---
    void montaContas()
    {
        auto *form = new QFormLayout(contas->GrupoEntrada);
        const LinhaConsulta conta = NovaLinhaConsulta(contas->GrupoEntrada, QStringLiteral("Conta"), QStringLiteral("Conta"));
        edtConta = conta.codigo;
        edtNomeConta = conta.nome;
        auto *btnConta = conta.botao;
        cbTipoConta = new QComboBox(contas->GrupoEntrada);
        cbTipoConta->setObjectName(QStringLiteral("cbTipoConta"));
        cbTipoConta->addItems({QStringLiteral("MESTRE"), QString::fromUtf8("DEPOSITÁRIA")});
        edtRepasse = new QLineEdit(contas->GrupoEntrada);
        edtRepasse->setObjectName(QStringLiteral("edtRepasse"));
        edtRepasse->setAlignment(Qt::AlignRight);
        form->addRow(QStringLiteral("Conta:"), conta.linha);
        form->addRow(QStringLiteral("Tipo de Conta:"), cbTipoConta);
        form->addRow(QStringLiteral("Repasse RS:"), edtRepasse);
        // textChanged also fires when carrega sets the code, so the name is filled in without
        // carrega asking for it. Text that is not a whole number is searched as 0: going from 12
        // to 12a replaces the name of account 12 with whatever account 0 gives, normally nothing.
        connect(edtConta, &QLineEdit::textChanged, this, [this] {
            platform::runHandler([this] {
                bool ok = false;
                const qint64 n = edtConta->text().trimmed().toLongLong(&ok);
                edtNomeConta->setText(m_db.scalar(QStringLiteral("SELECT CONNOME FROM CONTA WHERE CONCOD = :PARAM1"),
                                                  {{QStringLiteral("PARAM1"), ok ? n : 0}})
                                          .toString()
                                          .trimmed());
            });
        });
        connect(btnConta, &QPushButton::clicked, this, [this] { platform::runHandler([this] { escolheConta(); }); });
        // Needed for Enter in the empty edit, which eventFilter turns into opening the picker.
        edtConta->installEventFilter(this);
        // The type chosen: a master takes 100.00 and locks the share.
        connect(cbTipoConta, &QComboBox::activated, this, [this](int i) { escolheTipo(i); });
        contas->perguntaExcluir = QString::fromUtf8("Excluir Conta do Orçamento da Receita?");
        // The combo index is the stored type minus one, as with the sphere. With no row at all,
        // the three fields are cleared.
        contas->carrega = [this] {
            const RowSet &c = contas->dados();
            const bool linha = c.editing() || !c.isEmpty();
            const QVariant conta = linha ? c.fieldValue(QStringLiteral("ORCCONTA")) : QVariant();
            edtConta->setText(conta.isNull() ? QString() : conta.toString().trimmed());
            const QVariant tipo = linha ? c.fieldValue(QStringLiteral("ORCTIPOCONTA")) : QVariant();
            cbTipoConta->setCurrentIndex(tipo.isNull() ? -1 : tipo.toInt() - 1);
            edtRepasse->setText(linha ? valorBr(c.fieldValue(QStringLiteral("ORCREPASSE"))) : QString());
        };
        contas->grava = [this] {
            RowSet &c = contas->dados();
            bool ok = false;
            const qint64 conta = edtConta->text().trimmed().toLongLong(&ok);
            // Text that is not a number becomes null, which checaConta then refuses as a missing
            // account.
            c.setFieldValue(QStringLiteral("ORCCONTA"), ok ? QVariant(conta) : QVariant());
            const int tipo = cbTipoConta->currentIndex();
            c.setFieldValue(QStringLiteral("ORCTIPOCONTA"), tipo < 0 ? QVariant() : QVariant(tipo + 1));
            const QString repasse = edtRepasse->text().trimmed();
            c.setFieldValue(QStringLiteral("ORCREPASSE"), repasse.isEmpty() ? QVariant() : QVariant::fromValue(ValorDigitado(repasse)));
        };
        contas->focaInclusao = contas->focaAlteracao = [this] {
            // The accounts page has to be the visible one, otherwise the edit could not take the
            // focus.
            PageControl2->setCurrentIndex(2);
            edtConta->setFocus();
        };
        contas->checa = [this] { checaConta(); };
        // The counterpart of the rule in checaConta that a depository needs a master: the master
        // cannot go while depositories of the same forecast remain. Deleting a depository is not
        // restricted.
        contas->dados().beforeDelete = [this] {
            const RowSet &c = contas->dados();
            if (c.fieldValue(QStringLiteral("ORCTIPOCONTA")).toInt() == 1 &&
                m_db.exists(QStringLiteral("SELECT ORCORCAMENTORECEITA FROM ORCAMENTORECEITACONTA WHERE "
                                           "ORCORCAMENTORECEITA = :PARAM1 AND ORCTIPOCONTA = 2"),
                            {{QStringLiteral("PARAM1"), m_janela.dados().fieldValue(QStringLiteral("ORCCOD"))}}))
                recusa(QString::fromUtf8("Exclua antes as contas depositária"), nullptr);
        };
        // The joined names of a saved row come from the database.
        contas->aposGravar = [this] {
            RowSet &c = contas->dados();
            // The account code is kept before the reread and used to return to the same row, as
            // the row's position may differ afterwards.
            const QVariant conta = c.fieldValue(QStringLiteral("ORCCONTA"));
            contas->releia();
            const int linha = c.locate(QStringLiteral("ORCCONTA"), conta);
            if (linha >= 0)
                c.setCurrentRow(linha);
        };
    }

    void escolheTipo(int item)
    {
        // Item 0 is the master, item 1 the depository. Switching to the depository unlocks the
        // share but leaves its text as it was, for the user to change.
        if (item == 0) {
            edtRepasse->setText(Currency::fromInteger(100).formatBr());
            edtRepasse->setEnabled(false);
        } else if (item == 1) {
            edtRepasse->setEnabled(true);
        }
    }

    void escolheConta()
    {
        // The picker opens only while an account row is being entered, since a code chosen at any
        // other time would have no row to go to.
        if (!platform::mainWindow() || !contas->dados().editing())
            return;
        const Escolha e = AbreSeletor(QStringLiteral("TConta"), *platform::mainWindow());
        // A Tag of 0 means that nothing was chosen, and the present code stays. Setting the text
        // also triggers the name lookup through textChanged.
        if (e.Tag != 0)
            edtConta->setText(QString::number(e.Tag));
    }

    void checaConta()
    {
        // Works on the fields filled by grava. The missing-value tests come first because the
        // rules after them compare the type and add up the share.
        RowSet &c = contas->dados();
        const bool inserindo = c.state() == RowSet::State::Insert;
        const QVariant forecast = m_janela.dados().fieldValue(QStringLiteral("ORCCOD"));
        if (c.isNull(QStringLiteral("ORCCONTA")))
            recusa(QStringLiteral("Preencha o campo Conta"), edtConta);
        if (c.isNull(QStringLiteral("ORCREPASSE")))
            recusa(QStringLiteral("Preencha o campo Repasse"), edtRepasse);
        if (c.isNull(QStringLiteral("ORCTIPOCONTA")))
            recusa(QStringLiteral("Selecione o campo Tipo de Conta"), cbTipoConta);
        const int tipo = c.fieldValue(QStringLiteral("ORCTIPOCONTA")).toInt();
        // valueAt on the current row gives the value from before the change, while fieldValue
        // gives the one being entered. With the type fixed, a saved master cannot turn into a
        // depository and leave the others without one.
        if (!inserindo && c.valueAt(c.currentRow(), QStringLiteral("ORCTIPOCONTA")).toInt() != tipo)
            recusa(QString::fromUtf8("Não é permitido mudar o tipo de conta"), cbTipoConta);
        const platform::Params p{{QStringLiteral("PARAM1"), forecast}};
        // Together the next two tests keep the order of entry: the master comes before any
        // depository, and a second master is refused. The inserindo condition lets the existing
        // master be changed without colliding with itself.
        const bool temMestre = m_db.exists(QStringLiteral("SELECT ORCORCAMENTORECEITA FROM ORCAMENTORECEITACONTA WHERE "
                                                          "ORCORCAMENTORECEITA = :PARAM1 AND ORCTIPOCONTA = 1"),
                                           p);
        if (!temMestre && tipo == 2)
            recusa(QStringLiteral("Primeiro cadastre a conta mesrte"), cbTipoConta);
        if (temMestre && tipo == 1 && inserindo)
            recusa(QString::fromUtf8("Conta mestre já cadastrada"), cbTipoConta);
        if (tipo == 2) {
            // A changed depository counts against the other depositories only.
            platform::Params soma = p;
            QString sql = QStringLiteral("SELECT SUM(ORCREPASSE) FROM ORCAMENTORECEITACONTA WHERE ORCORCAMENTORECEITA = "
                                         ":PARAM1 AND ORCTIPOCONTA = 2");
            if (!inserindo) {
                // The row being changed is left out by its account code from before the change,
                // not by the one now typed. IS DISTINCT FROM also gives a definite answer for
                // nulls, where a plain inequality would drop the row from the sum.
                sql += QStringLiteral(" AND ORCCONTA IS DISTINCT FROM :PARAM2");
                soma.emplace_back(QStringLiteral("PARAM2"), c.valueAt(c.currentRow(), QStringLiteral("ORCCONTA")));
            }
            const Currency outros = Currency::fromVariant(m_db.scalar(sql, soma));
            // The depositories may reach exactly 100 but not pass it. With others at 30 and 45, a
            // new share of 25 is accepted and 25.01 refused; raising the 45 to 70 is also
            // accepted, since only the 30 then counts as others.
            if (outros + Currency::fromVariant(c.fieldValue(QStringLiteral("ORCREPASSE"))) > Currency::fromInteger(100))
                recusa(QStringLiteral("Repasse maior que 100%"), edtRepasse);
        }
        // The link to the forecast is written here, since the entry form has no field for it.
        c.setFieldValue(QStringLiteral("ORCORCAMENTORECEITA"), forecast);
        if (inserindo && m_db.exists(QStringLiteral("SELECT ORCORCAMENTORECEITA FROM ORCAMENTORECEITACONTA WHERE "
                                                    "ORCORCAMENTORECEITA = :PARAM1 AND ORCCONTA = :PARAM2"),
                                     {{QStringLiteral("PARAM1"), forecast},
                                      {QStringLiteral("PARAM2"), c.fieldValue(QStringLiteral("ORCCONTA"))}}))
            recusa(QString::fromUtf8("Conta já cadastrada"), edtConta);
    }

    // The current forecast's rows by source, accounts and legislation.
    void releDetalhes()
    {
        const RowSet &d = m_janela.dados();
        // WHERE 1 = 0 opens a set that has the table's columns but no rows. A forecast being
        // inserted gets the same, so the rows of the one shown before do not stay on screen.
        if (d.isEmpty() || d.state() == RowSet::State::Insert) {
            fontes->abre(QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA WHERE 1 = 0"), {});
            contas->abre(QStringLiteral("SELECT * FROM ORCAMENTORECEITACONTA WHERE 1 = 0"), {});
            // With no forecast at all the accounts are also closed, because an open empty set
            // would still allow including an account that has no forecast to belong to.
            if (d.isEmpty() && !d.editing()) {
                contas->dados().close();
                contas->atualizaBotoes();
            }
            edtLegislacao->clear();
            return;
        }
        fontes->abre(QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA = :PARAM1"),
                     {{QStringLiteral("PARAM1"), d.fieldValue(QStringLiteral("ORCNATUREZARECEITA"))}});
        // These are inner joins, so an account is listed only if its agency and bank exist as
        // well. Sorting by type puts the master, type 1, ahead of the depositories, type 2.
        contas->abre(QStringLiteral("SELECT O.*, CONNOME, AGEBANCO, CONAGENCIA, BANNOME, AGENOME FROM ORCAMENTORECEITACONTA O, "
                                    "CONTA, BANCO, AGENCIA WHERE ORCCONTA = CONCOD AND AGEBANCO = BANCOD AND CONAGENCIA = "
                                    "AGECOD AND ORCORCAMENTORECEITA = :PARAM1 ORDER BY ORCTIPOCONTA"),
                     {{QStringLiteral("PARAM1"), d.fieldValue(QStringLiteral("ORCCOD"))}});
        releLegislacao();
    }

    TCadastroBase &m_janela;
    platform::Database &m_db;
    QTabWidget *PageControl2 = nullptr;
    QWidget *padroes = nullptr;
    // This and the widget pointers after it own nothing: the widgets are deleted through their Qt
    // parents. They are filled by the constructor and the monta methods.
    EditorDetalhe *fontes = nullptr, *contas = nullptr;
    QComboBox *cbFonte = nullptr, *cbEsfera = nullptr, *cbTipoConta = nullptr;
    QLineEdit *edtValor = nullptr, *edtConta = nullptr, *edtNomeConta = nullptr, *edtRepasse = nullptr;
    QPlainTextEdit *edtLegislacao = nullptr;
    QPushButton *btnLegAlterar = nullptr, *btnLegSalvar = nullptr, *btnLegCancelar = nullptr;
    // The unit code stored when the edit began; beforePost compares it with the typed one to
    // detect a change.
    QString m_unidadeAnterior;
    // Carries the user's Yes from the question in beforePost to the update in afterWrite.
    bool m_moveFontes = false;

public:
    QString MarcaInclusao;
};

}

// Found by the object name given in the PaginasReceita constructor. The result is null for a
// window that was not set up with those pages.
EditorDetalhe *FontesDaReceita(TCadastroBase &janela)
{
    return janela.findChild<EditorDetalhe *>(QStringLiteral("EditorFontes"));
}

EditorDetalhe *ContasDaReceita(TCadastroBase &janela)
{
    // As above, by the name of the accounts editor; the two literals have to match those passed to
    // novoEditor.
    return janela.findChild<EditorDetalhe *>(QStringLiteral("EditorContas"));
}

TCadastroBase *CriaOrcamentoReceita(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoOrcamentoReceita(), principal.NomeEntidade);
    // The pointer is not kept because the object makes itself a child of the window. It must come
    // after the window is built, as it takes over hooks and moves rows that already exist there.
    new PaginasReceita(*janela);
    return janela;
}

}

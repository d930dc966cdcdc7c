/*
 * Builds the window that keeps budget appropriations (DOTACOES) and, under each one, its amounts
 * by funding source (DOTACOESPORFONTE). DescricaoDotacoes gives the generic TCadastroBase window
 * its columns, lookups and checks, and FontesDotacao hooks that window's events to add the editor
 * of source rows. A new appropriation is saved as soon as its element is settled, and
 * salvaEAbreFonte then goes straight on to the first source. The appropriation's total is not
 * typed: it starts at zero and is updated after a source row is written or deleted. A separate
 * button rebuilds the functional number of every appropriation.
 */
#include "FDotacoes.h"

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
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace budget {

using namespace registries;

namespace {

// The group widths 1, 1, 2, 2, 2 add up to eight digits and match the entry mask 0.0.00.00.00 set
// on DOTELEMENTO below, so the grids and the edit show an element in the same shape. Change them
// together.
QString elementoComPontos(const QVariant &v)
{
    return CodigoComPontos(v, {1, 1, 2, 2, 2});
}

// A null amount gives empty text, not a formatted zero, so an amount that was never entered can be
// told from one of 0.
QString valorBr(const QVariant &v)
{
    return v.isNull() ? QString() : Currency::fromVariant(v).formatBr();
}

// PRJNOME is the name to show. The other columns are read by preencheDoProjeto through
// ColunasDoProjeto, so a column added to that table must also be selected here.
const QString SqlProjeto = QStringLiteral("SELECT PRJNOME, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, "
                                          "PRJCODIGO, PRJSUBCODIGO, PRJNUMERO FROM PROJETOSATIVIDADES WHERE PRJNUMIDENT = :PARAM1");

// The appropriation's columns taken from its P.A.
const std::pair<const char *, const char *> ColunasDoProjeto[] = {
    {"DOTCODORGAO", "PRJORGAO"},     {"DOTCODUNIDADE", "PRJUNIDADE"},   {"DOTCODFUNCAO", "PRJFUNCAO"},
    {"DOTCODSUBFUNCAO", "PRJSUBFUNCAO"}, {"DOTCODPROGRAMA", "PRJPROGRAMA"}, {"DOTCODTIPO", "PRJTIPO"},
    {"DOTCODPROJETO", "PRJCODIGO"},  {"DOTCODSUBPROJETO", "PRJSUBCODIGO"}, {"DOTNUMEROPROJETO", "PRJNUMERO"}};

// Called with the record the P.A. lookup found, or with null. Null clears all the columns in
// ColunasDoProjeto, so codes of a previous P.A. do not stay on the row beside a new one. Each
// value goes both to the row and to the window's text, which keeps the two in step.
void preencheDoProjeto(TCadastroBase &j, const QSqlRecord *r)
{
    // Without this test the lookup could write into a row that is only being browsed.
    if (!j.dados().editing())
        return;
    for (const auto &[dot, prj] : ColunasDoProjeto) {
        const QVariant v = r ? r->value(QString::fromLatin1(prj)) : QVariant();
        // Blanks around a code are dropped, and a code made only of blanks is stored as null: " 08
        // " becomes "08", while "  " becomes null.
        const QString texto = v.isNull() ? QString() : v.toString().trimmed();
        j.dados().setFieldValue(QString::fromLatin1(dot), texto.isEmpty() ? QVariant() : QVariant(texto));
        j.defineTexto(QString::fromLatin1(dot), texto);
    }
}

// Declared ahead because DescricaoDotacoes stores it as a hook, while its body needs the source
// editor defined further down.
void salvaEAbreFonte(TCadastroBase &j);

}

// Built once, on the first call, and then shared by every window that uses it. The hooks inside
// therefore capture nothing and take the window, the row and the database from their arguments.
const DescricaoCadastro &DescricaoDotacoes()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TDotacoes");
        d.titulo = QString::fromUtf8("Dotações da Despesa");
        d.tabela = QStringLiteral("DOTACOES");
        // This is an inner join: an appropriation whose DOTELEMENTO has no match in
        // NATUREZADESPESA does not appear in the list at all.
        d.sqlBase = QStringLiteral("SELECT D.*, NATNOME FROM DOTACOES D, NATUREZADESPESA WHERE DOTELEMENTO = NATCOD");
        d.chave = QStringLiteral("DOTREDUZIDO");
        d.grupoDireitos = QString::fromUtf8("Dotações");
        d.modoEscolha = false;
        d.camposBusca = {{QStringLiteral("Programa"), QStringLiteral("DOTNUMIDENT")},
                         {QString::fromUtf8("Órgão"), QStringLiteral("DOTCODORGAO")},
                         {QStringLiteral("Unidade"), QStringLiteral("DOTCODUNIDADE")},
                         {QStringLiteral("Natureza da Despesa"), QStringLiteral("DOTELEMENTO")},
                         {QStringLiteral("Reduzido"), QStringLiteral("DOTREDUZIDO")},
                         {QString::fromUtf8("Funcional Programática"), QStringLiteral("DOTNUMEROPROJETO")},
                         {QString::fromUtf8("Descrição do Elemento"), QStringLiteral("NATNOME")}};
        d.grade = {{QStringLiteral("DOTREDUZIDO"), QStringLiteral("Red:"), {}},
                   {QStringLiteral("DOTCODORGAO"), QString::fromUtf8("Órgão"), {}},
                   {QStringLiteral("DOTCODUNIDADE"), QStringLiteral("Unidade"), {}},
                   {QStringLiteral("DOTNUMIDENT"), QStringLiteral("P.A."), {}},
                   {QStringLiteral("DOTELEMENTO"), QStringLiteral("Elemento"), elementoComPontos},
                   {QStringLiteral("NATNOME"), QString::fromUtf8("Descrição do Elemento"), {}},
                   {QStringLiteral("DOTVALOR"), QStringLiteral("Valor em R$"), valorBr}};
        CampoEdicao projeto{QStringLiteral("DOTNUMIDENT"), QStringLiteral("P.A.:"), CampoEdicao::Texto};
        projeto.chaveDigitada = true;
        projeto.maiusculas = true;
        d.edicao = {projeto};
        // The user sees these columns but does not type them. DOTREDUZIDO is the key, and the rest
        // are copied from the chosen P.A. by preencheDoProjeto.
        const std::pair<const char *, const char *> somenteLeitura[] = {
            {"DOTREDUZIDO", "Reduzido:"},  {"DOTCODORGAO", "Órgão:"},       {"DOTCODUNIDADE", "Unidade:"},
            {"DOTCODFUNCAO", "Função:"},   {"DOTCODSUBFUNCAO", "Sub Função:"}, {"DOTCODPROGRAMA", "Programa:"},
            {"DOTCODTIPO", "Tp:"},         {"DOTCODPROJETO", "Proj/Ativ:"},  {"DOTCODSUBPROJETO", "Sub Proj:"}};
        for (const auto &[coluna, rotulo] : somenteLeitura) {
            // Column names are plain ASCII, but the labels hold accented letters and must be read
            // as UTF-8, or "Órgão" would come out garbled.
            CampoEdicao c{QString::fromLatin1(coluna), QString::fromUtf8(rotulo), CampoEdicao::Texto};
            c.somenteLeitura = true;
            d.edicao.push_back(c);
        }
        CampoEdicao elemento{QStringLiteral("DOTELEMENTO"), QStringLiteral("Natureza da Despesa"), CampoEdicao::Texto};
        elemento.chaveDigitada = true;
        elemento.mascara = QStringLiteral("0.0.00.00.00;_");
        d.edicao.push_back(elemento);
        ConsultaCadastro pa = NovaConsulta(QStringLiteral("DOTNUMIDENT"), QStringLiteral("Projeto"), SqlProjeto,
                                           QStringLiteral("TProjetosAtividades"), 4);
        pa.aoConsultar = preencheDoProjeto;
        ConsultaCadastro natureza =
            NovaConsulta(QStringLiteral("DOTELEMENTO"), QStringLiteral("Elemento"),
                         QStringLiteral("SELECT NATNOME FROM NATUREZADESPESA WHERE NATCOD = :PARAM1"),
                         QStringLiteral("TNaturezaDespesa"), 8);
        // Both hooks of the element's lookup lead to the same function, so a new appropriation is
        // saved whether the element was typed or picked from the list.
        natureza.enterComNome = salvaEAbreFonte;
        natureza.aposEscolher = salvaEAbreFonte;
        d.consultas = {pa, natureza};
        d.focoInsercao = d.focoEdicao = QStringLiteral("DOTNUMIDENT");
        d.valoresNovos = {{QStringLiteral("DOTTIPOCREDITO"), 1}};
        d.perguntaExcluir = QString::fromUtf8("Excluir Dotação e Todas as Fontes?");
        // Source rows are matched by DPFREDUZIDO, which copiaDaDotacao fills from the
        // appropriation. A source row written without it would stay behind when its appropriation
        // is deleted.
        d.excluiJunto = [](ContextoCadastro &ctx) {
            ctx.db.exec(QStringLiteral("DELETE FROM DOTACOESPORFONTE WHERE DPFREDUZIDO = :PARAM1"),
                        {{QStringLiteral("PARAM1"), ctx.dados.fieldValue(QStringLiteral("DOTREDUZIDO"))}});
        };
        d.checagens = {
            [](ContextoCadastro &ctx) {
                // The total is reset to zero before anything else, because a new appropriation has
                // no source rows yet. AtualizaValorDotacao sets the real figure once sources are
                // saved.
                ctx.dados.setFieldValue(QStringLiteral("DOTVALOR"), QVariant::fromValue(Currency()));
                // The duplicate test is for new rows only, since a stored row would find itself.
                if (ctx.dados.state() != platform::RowSet::State::Insert)
                    return;
                // The same P.A. and element may repeat in another órgão or unidade; only all four
                // values together count as a duplicate. If one of them is null, SQL equality
                // matches no row, so an empty P.A. or element gets through here and is left to the
                // required-field checks that follow.
                const platform::Params p{{QStringLiteral("PARAM1"), ctx.dados.fieldValue(QStringLiteral("DOTNUMIDENT"))},
                                         {QStringLiteral("PARAM2"), ctx.dados.fieldValue(QStringLiteral("DOTELEMENTO"))},
                                         {QStringLiteral("PARAM3"), ctx.dados.fieldValue(QStringLiteral("DOTCODORGAO"))},
                                         {QStringLiteral("PARAM4"), ctx.dados.fieldValue(QStringLiteral("DOTCODUNIDADE"))}};
                if (ctx.db.exists(QStringLiteral("SELECT DOTNUMEROPROJETO FROM DOTACOES WHERE DOTNUMIDENT = :PARAM1 AND "
                                                 "DOTELEMENTO = :PARAM2 AND DOTCODORGAO = :PARAM3  AND DOTCODUNIDADE = :PARAM4"),
                                  p))
                    Recusa(ctx, QStringLiteral("DOTELEMENTO"),
                           QString::fromUtf8("Já existe esta Dotação para esta Unidade Orçamentária"));
            },
            ExigePreenchido(QStringLiteral("DOTNUMIDENT"), QString::fromUtf8("Preencha o campo Número do Projeto")),
            ExigePreenchido(QStringLiteral("DOTELEMENTO"), QStringLiteral("Preencha o campo Elemento de gasto")),
            [](ContextoCadastro &ctx) {
                // The function is compared as two-character text, so "09" gives 2 and "12" gives
                // 1. An empty function also gives 1. The column is set by code at each check and
                // has no edit in the window.
                const QString funcao = ctx.dados.fieldValue(QStringLiteral("DOTCODFUNCAO")).toString().trimmed();
                const bool seguridade = funcao == QLatin1String("08") || funcao == QLatin1String("09") ||
                                        funcao == QLatin1String("10");
                ctx.dados.setFieldValue(QStringLiteral("DOTTIPOORCAMENTO"), seguridade ? 2 : 1);
            }};
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_DOTACOES_ID");
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        d.imprime = [](ContextoCadastro &) {
            // With no main window there is nothing to host the listing, and the print request does
            // nothing.
            if (platform::mainWindow())
                MostraJanelaListagem(*platform::mainWindow(), QStringLiteral("TRelDotacao"));
        };
        return d;
    }();
    return d;
}

// Joins function, subfunction, program, P.A. and subproject as text, with no separator or padding.
// For example "12", "361", "0005", "2010" and "001" give "1236100052010001". Each row is updated
// on its own: one refused by the database goes to the list of refusals and the loop carries on.
// Only DatabaseError is treated this way; another exception ends the run.
Reconstrucao ReconstroiNumerosDotacoes(platform::Database &db)
{
    Reconstrucao r;
    platform::Query q = db.query(QStringLiteral("SELECT * FROM DOTACOES"));
    q.exec();
    while (q.next()) {
        const QString reduzido = q.text(QStringLiteral("DOTREDUZIDO"));
        const QString numero = q.text(QStringLiteral("DOTCODFUNCAO")) + q.text(QStringLiteral("DOTCODSUBFUNCAO")) +
                               q.text(QStringLiteral("DOTCODPROGRAMA")) + q.text(QStringLiteral("DOTNUMIDENT")) +
                               q.text(QStringLiteral("DOTCODSUBPROJETO"));
        try {
            // The key is bound with its original type; the text in reduzido serves only the lists
            // returned to the caller.
            db.exec(QStringLiteral("UPDATE DOTACOES SET DOTNUMEROPROJETO = :NUMERO WHERE DOTREDUZIDO = :RED"),
                    {{QStringLiteral("NUMERO"), numero}, {QStringLiteral("RED"), q.value(QStringLiteral("DOTREDUZIDO"))}});
            r.reconstruidos << reduzido;
        } catch (const DatabaseError &) {
            r.recusados << reduzido;
        }
    }
    return r;
}

void ReconstroiNumerosClick(TCadastroBase &j)
{
    // The right is demanded before the question is asked, and it is the one for btnalterar, so
    // whoever may not alter appropriations may not rebuild their numbers either.
    ExigeDireitoBotao(j.logica().descricao().classe, QStringLiteral("btnalterar"));
    if (!platform::prompt().question(QString::fromUtf8("Confirmação"),
                                     QString::fromUtf8("Refazer o número funcional programático de todas as dotações?"),
                                     false))
        return;
    const Reconstrucao r = ReconstroiNumerosDotacoes(j.logica().db());
    QString texto = QString::fromUtf8("Dotações refeitas: %1.").arg(r.reconstruidos.size());
    if (!r.recusados.isEmpty())
        texto += QString::fromUtf8(" Recusadas pelo banco de dados (reduzido): %1.").arg(r.recusados.join(QStringLiteral(", ")));
    platform::prompt().message(QString(), texto, platform::PromptIcon::None);
    // The key must be read before the row set is closed. Reopening brings in the rebuilt numbers,
    // and locate then returns to the same appropriation; a negative result means it is gone, and
    // the position is left as reopening set it.
    const QVariant atual = j.logica().chaveAtual();
    j.dados().close();
    j.dados().open();
    const int linha = j.dados().locate(QStringLiteral("DOTREDUZIDO"), atual);
    if (linha >= 0)
        j.dados().setCurrentRow(linha);
}

namespace {

// The window's state beyond the pattern's and the rows by source.
class FontesDotacao : public QObject {
public:
    // The window is the QObject parent and so owns this object, which is why m_janela can be a
    // plain reference. The constructor replaces handlers on the window and its row set, so it must
    // run after TCadastroBase has installed its own, and once per window.
    explicit FontesDotacao(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        setObjectName(QStringLiteral("FontesDotacao"));
        // Several hooks below capture this reference, so the Database has to outlive the window.
        platform::Database &db = janela.logica().db();
        editor = new EditorDetalhe(db, QStringLiteral("DOTACOESPORFONTE"),
                                   {{QStringLiteral("DPFELEMENTO"), QStringLiteral("Elemento"), elementoComPontos},
                                    {QStringLiteral("DPFCODFONTE"), QStringLiteral("Cod."), {}},
                                    {QStringLiteral("DPFFONTE"), QStringLiteral("Fonte"), {}},
                                    {QStringLiteral("DPFVALOR"), QStringLiteral("Valor em R$"), valorBr}},
                                   janela.PaginaCadastro);
        editor->setObjectName(QStringLiteral("EditorFontes"));
        auto *form = new QFormLayout(editor->GrupoEntrada);
        cbFonte = new QComboBox(editor->GrupoEntrada);
        cbFonte->setObjectName(QStringLiteral("cbFonte"));
        // The sources are loaded once, when the window is built. One added to FONTERECURSO later
        // is not offered here until the window is created again.
        platform::Query q = db.query(QStringLiteral("SELECT * FROM FONTERECURSO"));
        q.exec();
        while (q.next())
            cbFonte->addItem(q.text(QStringLiteral("FONNOME")), q.text(QStringLiteral("FONCOD")));
        edtValor = new QLineEdit(editor->GrupoEntrada);
        edtValor->setObjectName(QStringLiteral("edtValorFonte"));
        edtTotal = new QLineEdit(editor->GrupoEntrada);
        edtTotal->setObjectName(QStringLiteral("edtTotalDotacao"));
        edtTotal->setReadOnly(true);
        form->addRow(QStringLiteral("Fonte de Recurso:"), cbFonte);
        form->addRow(QStringLiteral("Valor da Fonte R$:"), edtValor);
        form->addRow(QString::fromUtf8("Total da Dotação R$:"), edtTotal);
        // Places the editor second on the page and lets it take the spare height. This applies
        // only if the page has a vertical box layout.
        if (auto *l = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout()))
            l->insertWidget(1, editor, 1);
        // This comes after the form is filled so that the combo and both edits are included.
        // Widgets added to the editor later would not pass their events to the window.
        for (QWidget *w : editor->findChildren<QWidget *>())
            w->installEventFilter(&janela);

        editor->perguntaExcluir = QStringLiteral("Excluir Registro?");
        editor->perguntaSalvar = true;
        // The editor's buttons are checked against the window's own class, so sources follow the
        // rights given for appropriations.
        editor->exigeDireito = [this](const QString &botao) {
            ExigeDireitoBotao(m_janela.logica().descricao().classe, botao);
        };
        platform::RowSet &f = editor->dados();
        // Copies the current source row to the entry widgets, and is the counterpart of grava.
        // With no row, and none being inserted, they are cleared. The total is read from the
        // appropriation, not summed from the rows listed.
        editor->carrega = [this] {
            platform::RowSet &f = editor->dados();
            const bool linha = f.editing() || !f.isEmpty();
            // Item data was stored as text, so the code is turned into trimmed text to be found. A
            // code missing from FONTERECURSO gives -1 and leaves the combo with no selection.
            cbFonte->setCurrentIndex(linha ? cbFonte->findData(f.fieldValue(QStringLiteral("DPFCODFONTE")).toString().trimmed()) : -1);
            edtValor->setText(linha ? valorBr(f.fieldValue(QStringLiteral("DPFVALOR"))) : QString());
            const platform::RowSet &d = m_janela.dados();
            edtTotal->setText(d.isEmpty() && !d.editing() ? QString() : valorBr(d.fieldValue(QStringLiteral("DOTVALOR"))));
        };
        // Copies the widgets to the row. No selected source and an empty amount are both stored as
        // null, so an amount left blank is not saved as zero.
        editor->grava = [this] {
            platform::RowSet &f = editor->dados();
            f.setFieldValue(QStringLiteral("DPFCODFONTE"), cbFonte->currentIndex() < 0 ? QVariant() : cbFonte->currentData());
            f.setFieldValue(QStringLiteral("DPFFONTE"), cbFonte->currentText());
            const QString valor = edtValor->text().trimmed();
            f.setFieldValue(QStringLiteral("DPFVALOR"), valor.isEmpty() ? QVariant() : QVariant::fromValue(ValorDigitado(valor)));
        };
        editor->focaInclusao = [this] { cbFonte->setFocus(); };
        editor->focaAlteracao = [this] {
            edtValor->setFocus();
            edtValor->selectAll();
        };
        // The keys are copied first, then a source is proposed. The query has no ORDER BY, so
        // which source comes first is up to the database.
        editor->aoIncluir = [this, &db] {
            copiaDaDotacao();
            editor->dados().setFieldValue(QStringLiteral("DPFCODFONTE"),
                                          db.scalar(QStringLiteral("SELECT FIRST 1 FONCOD FROM FONTERECURSO")));
        };
        // The keys are copied again just before saving, so the row carries those of the
        // appropriation now current. The duplicate test runs on insert only, because a row being
        // altered would match itself.
        editor->checa = [this, &db] {
            copiaDaDotacao();
            platform::RowSet &f = editor->dados();
            if (f.state() == platform::RowSet::State::Insert &&
                db.exists(QStringLiteral("SELECT * FROM DOTACOESPORFONTE WHERE DPFNUMEROPROJETO = :PARAM1 AND DPFELEMENTO = "
                                         ":PARAM2 AND DPFCODFONTE = :PARAM3"),
                          {{QStringLiteral("PARAM1"), f.fieldValue(QStringLiteral("DPFNUMEROPROJETO"))},
                           {QStringLiteral("PARAM2"), f.fieldValue(QStringLiteral("DPFELEMENTO"))},
                           {QStringLiteral("PARAM3"), f.fieldValue(QStringLiteral("DPFCODFONTE"))}})) {
                platform::prompt().message(QString(), QString::fromUtf8("Já existe esta Fonte para esta Dotação "),
                                           platform::PromptIcon::None);
                cbFonte->setFocus();
                // This is what stops the save, so the message and the change of focus have to come
                // before it.
                platform::silentAbort();
            }
        };
        // The total goes with the row's write.
        f.afterWrite = [this, &db] {
            // The keys come from the source row itself, where copiaDaDotacao put them, and must be
            // the P.A. and element of its appropriation for the right total to be updated.
            const platform::RowSet &f = editor->dados();
            AtualizaValorDotacao(db, f.fieldValue(QStringLiteral("DPFNUMIDENT")).toString(),
                                 f.fieldValue(QStringLiteral("DPFELEMENTO")).toString());
        };
        editor->aposGravar = [this] { depoisDaFonte(); };
        // And with the row's delete.
        editor->naExclusao = [this, &db] {
            // Here the keys come from the appropriation, so the update does not depend on the
            // source row being deleted.
            const platform::RowSet &d = m_janela.dados();
            AtualizaValorDotacao(db, d.fieldValue(QStringLiteral("DOTNUMIDENT")).toString(),
                                 d.fieldValue(QStringLiteral("DOTELEMENTO")).toString());
        };
        editor->aposExcluir = [this] { depoisDaFonte(); };
        editor->aoMudarEstado = [this](bool editando) { EditorDetalhe::TravaJanela(m_janela, editando); };

        // Runs when the window moves to another appropriation, and is also called directly by
        // salvaEAbreFonte. It reloads the source rows for the current one.
        janela.aoRolar = [this](TCadastroBase &j) {
            const platform::RowSet &d = j.dados();
            if (d.isEmpty() || d.editing()) {
                // A condition that is never true still opens the set with all its columns, so the
                // editor has an open, empty list while there is no stored appropriation to attach
                // sources to.
                editor->abre(QStringLiteral("SELECT * FROM DOTACOESPORFONTE WHERE 1 = 0"), {});
                return;
            }
            editor->abre(QStringLiteral("SELECT * FROM DOTACOESPORFONTE WHERE DPFNUMEROPROJETO = :PARAM1 AND DPFELEMENTO = "
                                        ":PARAM2 ORDER BY DPFNUMEROPROJETO, DPFELEMENTO"),
                         {{QStringLiteral("PARAM1"), d.fieldValue(QStringLiteral("DOTNUMEROPROJETO"))},
                          {QStringLiteral("PARAM2"), d.fieldValue(QStringLiteral("DOTELEMENTO"))}});
        };
        janela.aoMudarEstado = [this](TCadastroBase &j) {
            // A new appropriation is saved from the element, never by btnsalvar.
            j.btnsalvar->setEnabled(false);
            // Sources can be added only when the appropriation is not being edited and the source
            // rows are open, because a source needs the keys of a saved appropriation.
            const bool editando = j.dados().editing();
            editor->btnIncluir->setEnabled(!editando && editor->dados().isOpen());
            if (editando) {
                editor->btnAlterar->setEnabled(false);
                editor->btnExcluir->setEnabled(false);
            }
            // Filling in the P.A. can bring the window back into this handler; m_preenchendo keeps
            // the inner call from filling it again. When no P.A. has been remembered yet, the
            // field is set to null.
            if (j.dados().state() == platform::RowSet::State::Insert && !m_preenchendo) {
                m_preenchendo = true;
                j.dados().setFieldValue(QStringLiteral("DOTNUMIDENT"),
                                        UltimoProjetoAtividade.isEmpty() ? QVariant() : QVariant(UltimoProjetoAtividade));
                j.defineTexto(QStringLiteral("DOTNUMIDENT"), UltimoProjetoAtividade);
                m_preenchendo = false;
            }
        };
        // Entering the P.A. edit of a new appropriation gives it the last P.A. again.
        janela.editDe(QStringLiteral("DOTNUMIDENT"))->installEventFilter(this);
        // btnalterar does not edit the appropriation: it goes to its sources.
        auto &d = janela.dados();
        d.beforeEdit = [this] {
            // The page is brought to the front before btnIncluir takes the focus. The abort then
            // keeps the row set from entering edit, so an appropriation is only ever inserted or
            // deleted through this window.
            m_janela.PageControl1->setCurrentWidget(m_janela.PaginaCadastro);
            editor->btnIncluir->setFocus();
            platform::silentAbort();
        };
        // The capture copies the handler already installed before the assignment replaces it, so
        // the earlier handler still runs. The P.A. is remembered first, and is therefore kept even
        // when the earlier handler refuses the save.
        d.beforePost = [this, anterior = d.beforePost] {
            UltimoProjetoAtividade = m_janela.textoDe(QStringLiteral("DOTNUMIDENT"));
            anterior();
        };
        // The earlier handler finishes first; the editor's buttons are then refreshed for a row
        // that is no longer being inserted.
        d.afterPost = [this, anterior = d.afterPost] {
            anterior();
            editor->atualizaBotoes();
        };
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn && o == m_janela.editDe(QStringLiteral("DOTNUMIDENT")) &&
            m_janela.dados().state() == platform::RowSet::State::Insert && !UltimoProjetoAtividade.isEmpty())
            m_janela.defineTexto(QStringLiteral("DOTNUMIDENT"), UltimoProjetoAtividade);
        // Returning false lets the event go on to the widget, so the edit still takes the focus as
        // usual.
        return false;
    }

    // Each of these columns serves a different link. DPFNUMEROPROJETO and DPFELEMENTO select the
    // rows listed, DPFNUMIDENT and DPFELEMENTO update the total, and DPFREDUZIDO is used when the
    // appropriation is deleted. Leaving one out breaks that link without any error here.
    void copiaDaDotacao()
    {
        const platform::RowSet &d = m_janela.dados();
        platform::RowSet &f = editor->dados();
        for (const auto &[fonte, dotacao] : {std::pair{"DPFNUMIDENT", "DOTNUMIDENT"}, std::pair{"DPFNUMEROPROJETO", "DOTNUMEROPROJETO"},
                                             std::pair{"DPFELEMENTO", "DOTELEMENTO"}, std::pair{"DPFREDUZIDO", "DOTREDUZIDO"}})
            f.setFieldValue(QString::fromLatin1(fonte), d.fieldValue(QString::fromLatin1(dotacao)));
    }

    // After a row by source is saved or deleted: the appropriations and the
    // rows read again, the focus on btnincluir.
    void depoisDaFonte()
    {
        platform::RowSet &d = m_janela.dados();
        // Read before closing, while the row is still current. The reopening is needed because the
        // new total was written straight to the database, and the row in memory still holds the
        // old one.
        const QVariant chave = d.fieldValue(QStringLiteral("DOTREDUZIDO"));
        d.close();
        d.open();
        const int linha = d.locate(QStringLiteral("DOTREDUZIDO"), chave);
        if (linha >= 0)
            d.setCurrentRow(linha);
        m_janela.atualizaBotoes();
        m_janela.btnincluir->setFocus();
    }

    TCadastroBase &m_janela;
    EditorDetalhe *editor = nullptr;
    QComboBox *cbFonte = nullptr;
    QLineEdit *edtValor = nullptr, *edtTotal = nullptr;
    // The P.A. of the last save attempted in this window, offered again on the next insert. It is
    // not stored anywhere, so it starts empty with each new window.
    QString UltimoProjetoAtividade;
    bool m_preenchendo = false;
};

// Continues from the element of a new appropriation to its first source: save, reload the sources,
// start an insert. In any other state it does nothing, so looking up an element while browsing
// saves nothing.
void salvaEAbreFonte(TCadastroBase &j)
{
    if (j.dados().state() != platform::RowSet::State::Insert)
        return;
    j.btnsalvarClick();
    // A row still in edit means the save did not go through; opening a source now would attach it
    // to an appropriation that does not exist.
    if (j.dados().editing())
        return;
    // The sources were last opened as an empty list during the insert, so they are loaded again
    // with the keys of the saved row before a source is added.
    if (j.aoRolar)
        j.aoRolar(j);
    // Assumes a window made by CriaDotacoes; in a window without FontesDotacao the pointer would
    // be null.
    FontesDaDotacao(j)->incluir();
}

}

// Returns null for a window without the source editor. The pointer is borrowed, and the caller
// must not delete it.
EditorDetalhe *FontesDaDotacao(TCadastroBase &janela)
{
    // FontesDotacao has no Q_OBJECT macro, so the object name is what identifies it. It must stay
    // equal to the one set in the constructor, and no other direct child may use it.
    auto *f = janela.findChild<FontesDotacao *>(QStringLiteral("FontesDotacao"), Qt::FindDirectChildrenOnly);
    return f ? f->editor : nullptr;
}

constexpr int AlturaDosDados = 260;

TCadastroBase *CriaDotacoes(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoDotacoes(), principal.NomeEntidade);
    // The pointer is not kept because the window owns the object; FontesDaDotacao finds it again
    // by name.
    new FontesDotacao(*janela);
    // The general data scroll above the rows by source on a small screen.
    janela->rolaDados(AlturaDosDados);
    auto *reconstroi = new QPushButton(janela);
    reconstroi->setObjectName(QStringLiteral("btnReconstroi"));
    reconstroi->setFixedSize(16, 16);
    // indexOf gives -1 for a layout that does not hold btnincluir, so the search stops at the one
    // that does, and the button goes in just before it.
    for (QVBoxLayout *l : janela->findChildren<QVBoxLayout *>())
        if (l->indexOf(janela->btnincluir) >= 0) {
            l->insertWidget(l->indexOf(janela->btnincluir), reconstroi);
            break;
        }
    // Passing the window as context ends the connection when the window is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(reconstroi, &QPushButton::clicked, janela,
                     [janela] { platform::runHandler([janela] { ReconstroiNumerosClick(*janela); }); });
    return janela;
}

}

/*
 * Shows the detail rows in a grid with an entry group and five buttons, and carries out their
 * insert, change, delete, save and cancel on one row set, m_dados. The buttons call the public
 * methods, these drive the row set, and its callbacks lead back here to refresh the controls,
 * check a row before the post and write the change log. The owner supplies the behaviour of its
 * own fields through the std::function members, and one left empty is skipped. abre has to run
 * first, since it gives the row set its statement.
 */
#include "EditorDetalhe.h"
#include "ModeloGrade.h"
#include "TCadastroBase.h"
#include "uDMDados.h"

#include "platform/Database.h"
#include "platform/Desktop.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QAbstractTableModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace registries {


EditorDetalhe::EditorDetalhe(platform::Database &db, const QString &tabela, std::vector<ColunaGrade> grade,
                             QWidget *parent)
    : QWidget(parent), m_db(db), m_dados(db, tabela), m_grade(std::move(grade))
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    GrupoEntrada = new QGroupBox(this);
    GrupoEntrada->setObjectName(QStringLiteral("GrupoEntrada"));
    GrupoEntrada->setEnabled(false);
    l->addWidget(GrupoEntrada);
    Grade = new QTableView(this);
    Grade->setObjectName(QStringLiteral("GradeDetalhe"));
    m_modelo = new ModeloGrade(m_dados, m_grade, this);
    Grade->setModel(m_modelo);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    Grade->horizontalHeader()->setSectionsClickable(false);
    l->addWidget(Grade, 1);
    auto *botoes = new QHBoxLayout;
    const std::pair<QPushButton **, const char *> nomes[] = {{&btnIncluir, "Incluir"}, {&btnAlterar, "Alterar"},
                                                            {&btnExcluir, "Excluir"}, {&btnSalvar, "Salvar"},
                                                            {&btnCancelar, "Cancelar"}};
    using Acao = void (EditorDetalhe::*)();
    // Matched to nomes by position, so the two lists must keep the same order and length. The loop
    // copies each pointer into its lambda, because this array is gone when a button is clicked.
    const Acao acoes[] = {&EditorDetalhe::incluir, &EditorDetalhe::alterar, &EditorDetalhe::excluir,
                          &EditorDetalhe::salvar, &EditorDetalhe::cancelar};
    for (size_t i = 0; i < std::size(nomes); ++i) {
        auto *b = new QPushButton(QString::fromLatin1(nomes[i].second), this);
        b->setObjectName(QStringLiteral("btnDetalhe") + QString::fromLatin1(nomes[i].second));
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, a = acoes[i]] { platform::runHandler([this, a] { (this->*a)(); }); });
        *nomes[i].first = b;
    }
    l->addLayout(botoes);
    m_dados.stateChanged = [this] { atualizaBotoes(); };
    m_dados.afterScroll = [this] {
        if (carrega)
            carrega();
    };
    m_dados.afterPost = [this] {
        if (aposGravar)
            aposGravar();
    };
    m_dados.afterWrite = [this] { LogRegistraGravacao(log, m_db, m_dados); };
    m_dados.afterDelete = [this] {
        if (naExclusao)
            naExclusao();
    };
    // A "no" drops the edit, and silentAbort then stops the post in progress, which would
    // otherwise go on with a row no longer being edited. checa runs only after a "yes" or when no
    // question is asked.
    m_dados.beforePost = [this] {
        if (perguntaSalvar &&
            !platform::prompt().question(QString::fromUtf8("Confirmação"), QStringLiteral("Salvar Registro Corrente?"), true)) {
            m_dados.cancel();
            platform::silentAbort();
        }
        if (checa)
            checa();
    };
    // Connected after setModel, because setModel gives the view a new selection model. While a row
    // is being edited the grid's selection does not move the row set, so the edit stays on its own
    // row.
    connect(Grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid() && !m_dados.editing())
            m_dados.setCurrentRow(i.row());
    });
    atualizaBotoes();
}

EditorDetalhe::~EditorDetalhe() = default;

void EditorDetalhe::abre(const QString &sql, const QVariantMap &parametros)
{
    m_dados.close();
    m_dados.setCommandText(sql, parametros);
    m_dados.open();
    atualizaBotoes();
}

void EditorDetalhe::releia()
{
    // An open edit wins over the refresh: nothing is read again until it is saved or cancelled.
    // Otherwise the statement and parameters last given to abre are run once more.
    if (m_dados.editing())
        return;
    m_dados.close();
    m_dados.open();
    atualizaBotoes();
}

// Brings all controls in line with the row set after an open and at each change of its state. An
// open set without rows enables only "Incluir"; an edit enables only "Salvar", "Cancelar" and the
// entry group. The model is reloaded before the row is selected, so that the selection applies to
// the rows now shown, and aoMudarEstado comes last, when this editor's own controls are already
// settled.
void EditorDetalhe::atualizaBotoes()
{
    const bool aberto = m_dados.isOpen();
    const bool editando = m_dados.editing();
    const bool temLinhas = aberto && !m_dados.isEmpty();
    btnIncluir->setEnabled(aberto && !editando);
    btnAlterar->setEnabled(!editando && temLinhas);
    btnExcluir->setEnabled(!editando && temLinhas);
    btnSalvar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    GrupoEntrada->setEnabled(editando);
    m_modelo->recarrega();
    if (aberto && !editando && m_dados.currentRow() >= 0)
        Grade->selectRow(m_dados.currentRow());
    if (!editando)
        platform::fitColumnsToContents(*Grade);
    if (carrega)
        carrega();
    if (aoMudarEstado)
        aoMudarEstado(editando);
}

void EditorDetalhe::incluir()
{
    if (exigeDireito)
        exigeDireito(QStringLiteral("btnincluir"));
    if (antesDaAcao)
        antesDaAcao();
    // The order matters: the new row must exist before aoIncluir can fill it, carrega then shows
    // those values in the edits, and the focus goes last because a disabled entry group could not
    // take it.
    m_dados.append();
    if (aoIncluir)
        aoIncluir();
    if (carrega)
        carrega();
    if (focaInclusao)
        focaInclusao();
}

void EditorDetalhe::alterar()
{
    if (exigeDireito)
        exigeDireito(QStringLiteral("btnalterar"));
    if (antesDaAcao)
        antesDaAcao();
    if (m_dados.isEmpty())
        return;
    // Called before edit, while the row still holds its stored values.
    LogPreparaAlteracao(log, m_db, m_dados);
    m_dados.edit();
    if (focaAlteracao)
        focaAlteracao();
}

void EditorDetalhe::excluir()
{
    if (exigeDireito)
        exigeDireito(QStringLiteral("btnexcluir"));
    if (antesDaAcao)
        antesDaAcao();
    if (m_dados.isEmpty() || m_dados.editing())
        return;
    if (!platform::prompt().question(QString::fromUtf8("Confirmação"), perguntaExcluir, false))
        return;
    try {
        // The log row and the delete share one transaction, so neither stays without the other.
        // The log comes first because the row's values are gone after remove. naExclusao runs
        // within remove, through afterDelete, so an error in it undoes the delete as well.
        platform::inTransaction(m_db, [this] {
            LogRegistraExclusao(log, m_db, m_dados);
            m_dados.remove();
        });
    } catch (...) {
        // A refused delete or total: the rows as the database holds them.
        releia();
        // Passed on so that the button's runHandler still receives the error; aposExcluir is not
        // reached.
        throw;
    }
    if (aposExcluir)
        aposExcluir();
}

void EditorDetalhe::salvar()
{
    if (exigeDireito)
        exigeDireito(QStringLiteral("btnsalvar"));
    if (!m_dados.editing())
        return;
    // The edits are moved into the row before the post, since post runs the beforePost checks and
    // then the write.
    if (grava)
        grava();
    m_dados.post();
}

void EditorDetalhe::cancelar()
{
    if (exigeDireito)
        exigeDireito(QStringLiteral("btncancelar"));
    if (antesDaAcao)
        antesDaAcao();
    if (m_dados.editing())
        m_dados.cancel();
    // Called even when no edit was open.
    LogCancela(log);
}

// Builds the widgets only: the caller connects the edit and the button and places linha in a
// layout. The edit, button and name box belong to linha, and linha to pai, so the returned struct
// owns nothing.
LinhaConsulta NovaLinhaConsulta(QWidget *pai, const QString &codigo, const QString &nome)
{
    LinhaConsulta l;
    l.linha = new QWidget(pai);
    auto *h = new QHBoxLayout(l.linha);
    h->setContentsMargins(0, 0, 0, 0);
    l.codigo = new QLineEdit(l.linha);
    l.codigo->setObjectName(QStringLiteral("edt") + codigo);
    l.botao = new QPushButton(QStringLiteral("..."), l.linha);
    l.botao->setObjectName(QStringLiteral("btn") + nome);
    l.nome = new QLineEdit(l.linha);
    l.nome->setObjectName(QStringLiteral("edtNome") + nome);
    l.nome->setReadOnly(true);
    l.nome->setFocusPolicy(Qt::NoFocus);
    h->addWidget(l.codigo);
    h->addWidget(l.botao);
    h->addWidget(l.nome, 1);
    return l;
}

// Unlocking does not simply enable everything: atualizaBotoes works out each button from the
// master's own state. With the master closed nothing is changed.
void EditorDetalhe::TravaJanela(TCadastroBase &janela, bool editando)
{
    if (editando) {
        for (QPushButton *b : {janela.btnincluir, janela.btnalterar, janela.btnexcluir, janela.btnsalvar,
                               janela.btncancelar, janela.btnimprimir})
            b->setEnabled(false);
        janela.navegador->setEnabled(false);
    } else if (janela.dados().isOpen()) {
        janela.atualizaBotoes();
    }
}

}

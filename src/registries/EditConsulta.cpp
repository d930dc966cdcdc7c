/*
 * Puts a look-up button and a read-only name box below a code edit and keeps the name in step with
 * the code. Each change of the code's text runs consulta, which queries the name. The button, or
 * Enter while the name is empty, runs escolhe, which writes the picked code into the edit and so
 * sets off consulta again.
 */
#include "EditConsulta.h"

#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Text.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

namespace registries {

// definicao.coluna must name a QLineEdit that already sits in the window. The definition is kept
// as a reference, so it has to outlive this object; the object itself is a child of the window and
// is deleted with it.
EditConsulta::EditConsulta(TCadastroBase &janela, const ConsultaCadastro &definicao)
    : QObject(&janela), m_janela(janela), m_consulta(definicao)
{
    m_codigo = qobject_cast<QLineEdit *>(janela.editDe(definicao.coluna));
    QWidget *grupo = m_codigo->parentWidget();
    auto *linha = new QWidget(grupo);
    auto *l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    m_botao = new QPushButton(QStringLiteral("..."), linha);
    m_botao->setObjectName(QStringLiteral("btn") + definicao.nome);
    m_nome = new QLineEdit(linha);
    m_nome->setObjectName(QStringLiteral("edtNome") + definicao.nome);
    m_nome->setReadOnly(true);
    m_nome->setFocusPolicy(Qt::NoFocus);
    l->addWidget(m_botao);
    l->addWidget(m_nome, 1);
    if (auto *form = qobject_cast<QFormLayout *>(grupo->layout())) {
        int fila = -1;
        QFormLayout::ItemRole papel;
        form->getWidgetPosition(m_codigo, &fila, &papel);
        // The new row goes directly beneath the code's: a code in row 2 gets its button and name
        // in row 3.
        form->insertRow(fila + 1, QString(), linha);
    }
    // The window's keys (Esc, Enter) reach it from the new controls too.
    for (QWidget *w : std::initializer_list<QWidget *>{linha, m_botao, m_nome})
        w->installEventFilter(&janela);
    connect(m_codigo, &QLineEdit::textChanged, this, [this] { platform::runHandler([this] { consulta(); }); });
    connect(m_botao, &QPushButton::clicked, this, [this] { platform::runHandler([this] { escolhe(); }); });
    // Qt calls the filter installed last first, so this one sees Enter before any filter the edit
    // already had.
    m_codigo->installEventFilter(this);
}

void EditConsulta::consulta()
{
    // A masked code is looked up by its typed characters only.
    const QString texto = m_codigo->inputMask().isEmpty()
                              ? m_codigo->text().trimmed()
                              : TextoSemLiterais(m_codigo->inputMask(), m_codigo->displayText());
    // With vazioMantemNome an emptied code leaves the last name on show; without it the query runs
    // for the empty code too.
    if (texto.isEmpty() && m_consulta.vazioMantemNome)
        return;
    QVariant parametro = texto;
    if (m_consulta.codigoNumerico) {
        bool ok = false;
        const qint64 n = texto.toLongLong(&ok);
        // Text that is not a whole number, the empty one included, is looked up as 0: "12" binds
        // 12, "1a" binds 0.
        parametro = ok ? n : 0;
    }
    platform::Query q = m_janela.logica().db().query(m_consulta.sql);
    q.bind(QStringLiteral("PARAM1"), parametro).exec();
    const bool achou = q.next();
    const QSqlRecord registro = achou ? q.record() : QSqlRecord();
    // The name is taken from the first column of the result, so each look-up statement has to
    // select it first.
    m_nome->setText(achou ? q.text(registro.fieldName(0)) : QString());
    // The callback gets null when no row was found. The record is a local, so the pointer must not
    // be kept after the call.
    if (m_consulta.aoConsultar)
        m_consulta.aoConsultar(m_janela, achou ? &registro : nullptr);
}

void EditConsulta::escolhe()
{
    if (!platform::mainWindow())
        return;
    const Escolha e = AbreSeletor(m_consulta.seletor, *platform::mainWindow(), m_consulta.preparaSeletor);
    if (m_consulta.escolhaTexto) {
        if (e.CodigoEscolhido.isEmpty())
            return;
        // If the text differs, textChanged runs consulta inside this call, so aposEscolher already
        // finds the new name in place.
        m_codigo->setText(e.CodigoEscolhido);
        if (m_consulta.aposEscolher)
            m_consulta.aposEscolher(m_janela);
        return;
    }
    // A Tag of 0 stands for no choice. It normally leaves the code alone; with semEscolhaZera the
    // zero is written into the edit, but aposEscolher is still not called.
    if (e.Tag == 0 && !m_consulta.semEscolhaZera)
        return;
    m_codigo->setText(m_consulta.digitos > 0 ? ZerosAEsquerda(e.Tag, m_consulta.digitos) : QString::number(e.Tag));
    if (e.Tag != 0 && m_consulta.aposEscolher)
        m_consulta.aposEscolher(m_janela);
}

bool EditConsulta::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_codigo || e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    // Done before the name is tested: if it alters the code's text, consulta has refreshed the
    // name by the time of the check below.
    m_janela.completaZeros(m_consulta.coluna);
    if (m_nome->text().isEmpty()) {
        m_botao->click();
        // Returning true ends the key here, so Enter opens the picker and does nothing else. The
        // false at the end lets it travel on to the other filters and the edit.
        return true;
    }
    if (m_consulta.enterComNome) {
        platform::runHandler([this] { m_consulta.enterComNome(m_janela); });
        return true;
    }
    return false;
}

}

/*
 * Asks for a month and year, generates the service provider lines for that reference and saves
 * them to a file the user chooses. BitBtn1Click() validates the text from referencia(), calls
 * GeraPrestadores, writes the lines and finally previews the inconsistencies found. Events are
 * processed during the generation, so m_executando blocks a second run and the closing of the
 * window until the whole sequence is over.
 */
#include "FPrestadoresFolha.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/AnsiText.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace federal;

namespace {

// An empty result means cancelled, and the caller then writes no file. The default suffix is added
// when the typed name has none.
QString dialogoPadrao(QWidget *dono)
{
    QFileDialog dialogo(dono, u"Salvar Arquivo"_s, QString(), u"Arquivo PSV (*.qvpsv)"_s);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(u"qvpsv"_s);
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                       : QString();
}

void aviso(const QString &texto)
{
    platform::prompt().message(u"Informação"_s, texto, platform::PromptIcon::Information);
}

}

TPrestadoresFolha::TPrestadoresFolha(platform::Database &db, const QString &nomeEntidade, QWidget *parent)
    : QWidget(parent), m_db(db), m_nomeEntidade(nomeEntidade), m_dialogoSalvar(dialogoPadrao)
{
    setObjectName(u"PrestadoresFolha"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Geração dos Prestadores para Folha"_s);
    auto *raiz = new QVBoxLayout(this);
    auto *subtitulo = new QLabel(u"Gera Arquivo com Prestadores de Serviço pra ser Importado na Folha pra GFIP"_s, this);
    QFont negrito = subtitulo->font();
    negrito.setBold(true);
    subtitulo->setFont(negrito);
    raiz->addWidget(subtitulo);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(u"Referência:"_s, this));
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(u"MaskEdit1"_s);
    // Accepts digits in the six positions and shows '_' where one is missing; referencia() relies
    // on that blank character.
    MaskEdit1->setInputMask(u"99/9999;_"_s);
    linha->addWidget(MaskEdit1);
    linha->addStretch(1);
    raiz->addLayout(linha);
    BitBtn1 = new QPushButton(u"Gerar"_s, this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    raiz->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { BitBtn1Click(); }); });
    MaskEdit1->installEventFilter(this);
}

// displayText() is used because text() drops the blanks: "1_/2020" would come back as "1/2020",
// while here it becomes "1 /2020" and the gap stays visible to the validation. An untouched box
// gives "/" after trimming and so returns empty.
QString TPrestadoresFolha::referencia() const
{
    // The mask's blanks stay as typed; a box with no digit is blank.
    const QString texto = MaskEdit1->displayText().replace(u'_', u' ');
    return texto.trimmed() == u"/"_s ? QString() : texto;
}

// An empty reference may be left behind without a warning; BitBtn1Click() is what insists on one.
void TPrestadoresFolha::MaskEdit1Exit()
{
    const QString ref = referencia();
    if (!ref.isEmpty() && !ReferenciaPrestadoresValida(ref)) {
        platform::prompt().message(u"Atenção"_s, u"data inválida"_s, platform::PromptIcon::Warning);
        MaskEdit1->setFocus();
    }
}

void TPrestadoresFolha::BitBtn1Click()
{
    if (m_executando)
        return;
    const QString ref = referencia();
    if (ref.isEmpty()) {
        aviso(u"Informe a Referência"_s);
        MaskEdit1->setFocus();
        return;
    }
    if (!ReferenciaPrestadoresValida(ref)) {
        platform::prompt().message(u"Atenção"_s, u"data inválida"_s, platform::PromptIcon::Warning);
        MaskEdit1->setFocus();
        return;
    }
    m_executando = true;
    BitBtn1->setEnabled(false);
    // Restores the flag and the button on an exception too. It lives until the end of the method,
    // so the window also refuses to close while the save dialog is open.
    struct Libera {
        TPrestadoresFolha *j;
        ~Libera()
        {
            j->m_executando = false;
            j->BitBtn1->setEnabled(true);
        }
    } libera{this};
    // Cleared first, so that a generation that fails does not leave the previous result in the
    // member.
    m_resultado = {};
    m_resultado = GeraPrestadores(ref, m_db, [] { QCoreApplication::processEvents(); });
    if (m_resultado.Linhas.isEmpty()) {
        aviso(u"Nenhum Prestador Gerado"_s);
    } else {
        const QString arquivo = m_dialogoSalvar(this);
        if (!arquivo.isEmpty())
            platform::writeAnsiLines(arquivo, m_resultado.Linhas);
    }
    // Independent of the file: the inconsistencies are shown even when no line was generated or
    // the save dialog was cancelled.
    if (!m_resultado.Inconsistencias.empty())
        platform::report::showPreview(
            RelatorioInconsistenciasPrestadores(m_nomeEntidade, ref, m_resultado.Inconsistencias).prepare());
}

// Leaving the box validates it and lets the event continue; Enter moves to the next control and is
// consumed.
bool TPrestadoresFolha::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MaskEdit1) {
        if (event->type() == QEvent::FocusOut) {
            platform::runHandler([this] { MaskEdit1Exit(); });
        } else if (event->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(event);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// With WA_DeleteOnClose, closing during a run would delete the window while BitBtn1Click() is
// still using its members.
void TPrestadoresFolha::closeEvent(QCloseEvent *event)
{
    if (m_executando) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

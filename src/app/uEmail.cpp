/*
 * Lays out the form that mails one file and, when Enviar is pressed, turns it into a MensagemEmail
 * for EnviaEmail. The opener sets the public fields first; showEvent copies them into the boxes,
 * and the click handler reads most of the message back from those boxes. Control stays in the
 * click handler until EnviaEmail returns, with two callbacks keeping the window alive and the
 * status line current. A caught failure leaves the dialog open for another try, while success sets
 * m_enviado and accepts the dialog.
 */
#include "app/uEmail.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Typed text is kept in capitals.
QLineEdit *maiusculas(QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    // textEdited fires for typing but not for setText, so the handler does not trigger itself.
    // Text set by code is therefore not converted, which is why preenche upper-cases its own
    // values.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        // setText moves the cursor to the end; without putting it back, typing in the middle of a
        // word would continue at its end.
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
    return e;
}

}

// The settings are read once, in the initializer list, because the body already needs
// m_configuracao.suporte for edtPara. A later change to the settings file is seen only by a new
// dialog.
TfrmEmail::TfrmEmail(QWidget *parent)
    : QDialog(parent), m_configuracao(LeConfiguracaoEmail(platform::IniFile(platform::settingsFilePath())))
{
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("Enviar email"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Envio de dados por email"), this));
    layout->addWidget(
        new QLabel(QStringLiteral("Para facilitar o suporte você poderá enviar para a Quarvo a sua base de dados "), this));
    auto *caixas = new QFormLayout;
    edtAnexo = new QLineEdit(this);
    edtAnexo->setEnabled(false);
    caixas->addRow(QStringLiteral("Nome do arquivo anexado"), edtAnexo);
    edtPara = new QLineEdit(m_configuracao.suporte, this);
    edtPara->setEnabled(false);
    caixas->addRow(QStringLiteral("Enviando para"), edtPara);
    edtCopia = new QLineEdit(this);
    caixas->addRow(QStringLiteral("Enviar cópia para (Use vírgula para separar os endereços)"), edtCopia);
    edtAssunto = new QLineEdit(QStringLiteral("ENVIO DE BASE DE DADOS"), this);
    edtAssunto->setReadOnly(true);
    caixas->addRow(QStringLiteral("Assunto"), edtAssunto);
    layout->addLayout(caixas);
    auto *grupo = new QGroupBox(QStringLiteral("Informações do remetente"), this);
    auto *lg = new QFormLayout(grupo);
    edtUtilizador = maiusculas(grupo);
    edtEntidade = maiusculas(grupo);
    edtSetor = maiusculas(grupo);
    lg->addRow(QStringLiteral("Utilizador"), edtUtilizador);
    lg->addRow(QStringLiteral("Entidade"), edtEntidade);
    lg->addRow(QStringLiteral("Setor"), edtSetor);
    layout->addWidget(grupo);
    barra = new QProgressBar(this);
    layout->addWidget(barra);
    lblStatus = new QLabel(QStringLiteral("Status atual: Esperando..."), this);
    layout->addWidget(lblStatus);
    auto *botoes = new QHBoxLayout;
    btnEnviar = new QPushButton(QStringLiteral("&Enviar"), this);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addStretch();
    botoes->addWidget(btnEnviar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(btnEnviar, &QPushButton::clicked, this, &TfrmEmail::btnEnviarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_relogio = new QTimer(this);
    m_relogio->setInterval(1000);
    // The bar shows activity, not measured progress: it gains one step per second and wraps after
    // 100, as (100 + 1) % 101 is 0.
    connect(m_relogio, &QTimer::timeout, this, [this] { barra->setValue((barra->value() + 1) % 101); });
}

// Refills the boxes on each show, so typed changes to Utilizador and Entidade give way to the
// fields again, while Setor and the copy addresses stay.
void TfrmEmail::showEvent(QShowEvent *event)
{
    preenche();
    QDialog::showEvent(event);
}

void TfrmEmail::preenche()
{
    edtAnexo->setText(ArquivoAnexo);
    edtUtilizador->setText(Utilizador.toUpper());
    edtEntidade->setText(Entidade.toUpper());
}

void TfrmEmail::btnEnviarClick()
{
    MensagemEmail m;
    // The sender has no box in the form, so it comes straight from the field set by the opener.
    m.remetente = Remetente;
    m.destinatarios = Destinatarios(edtPara->text(), edtCopia->text());
    m.assunto = edtAssunto->text();
    m.corpo = CorpoEmail(edtAnexo->text(), edtUtilizador->text(), edtEntidade->text(), edtSetor->text());
    m.anexo = edtAnexo->text();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_relogio->start();
    lblStatus->setText(QStringLiteral("Status atual: Eviando email..."));
    QString falha;
    try {
        // Leaving out user input keeps a second click on Enviar, or Cancelar, from being handled
        // in the middle of the send. Timer events still get through, and they are what moves the
        // bar.
        EnviaEmail(
            m_configuracao, m, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); },
            [this](const QString &estado) { lblStatus->setText(QStringLiteral("Status atual: ") + estado); });
    } catch (const VarneoError &e) {
        // Only the text is kept here; the message box waits until the timer is stopped and the
        // normal cursor is back.
        falha = e.message();
    }
    barra->setValue(0);
    lblStatus->setText(QStringLiteral("Status atual: Esperando..."));
    m_relogio->stop();
    lblStatus->setText(QStringLiteral("Status atual: Finalizado!"));
    QApplication::restoreOverrideCursor();
    if (!falha.isEmpty()) {
        platform::prompt().message(QStringLiteral("Erro"),
                                   QStringLiteral("Ocorreu um erro ao tentar enviar o email. Entre em contato com o "
                                                  "suporte da Quarvo.\nDescrição do erro: ") + falha,
                                   platform::PromptIcon::Error);
        return;
    }
    m_enviado = true;
    platform::prompt().message(QStringLiteral("Sucesso"),
                               QStringLiteral("O email contendo os dados do backup foi enviado com sucesso!"),
                               platform::PromptIcon::Information);
    accept();
}

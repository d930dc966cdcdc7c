#pragma once
// "Enviar email": mails a backup archive to support (EnvioEmail does the work).
#include "app/EnvioEmail.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TfrmEmail : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEmail(QWidget *parent = nullptr);

    // Set by the opener before showing.
    QString ArquivoAnexo;
    QString Utilizador;
    QString Entidade;
    QString Remetente;

    // True once the message went out.
    bool enviado() const { return m_enviado; }
    // Fills the boxes from the fields (done when shown).
    void preenche();
    void btnEnviarClick();

    QLineEdit *edtAnexo = nullptr;
    QLineEdit *edtPara = nullptr;
    QLineEdit *edtCopia = nullptr;
    QLineEdit *edtAssunto = nullptr;
    QLineEdit *edtUtilizador = nullptr;
    QLineEdit *edtEntidade = nullptr;
    QLineEdit *edtSetor = nullptr;
    QLabel *lblStatus = nullptr;
    QProgressBar *barra = nullptr;
    QPushButton *btnEnviar = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ConfiguracaoEmail m_configuracao;
    QTimer *m_relogio = nullptr;
    bool m_enviado = false;
};

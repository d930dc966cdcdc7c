#pragma once
// The update window "Verificar atualizações": the check for a newer version
// and the connection settings of config.xml (download site, system, direct or
// proxy connection, proxy credentials).
#include "app/AtualizacaoOnline.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// config.xml of the installation folder.
QString ArquivoConfigXml();

class TfrmUpdater : public QWidget {
    Q_OBJECT
public:
    explicit TfrmUpdater(QWidget *parent = nullptr);
    ~TfrmUpdater() override;

    // config.xml into the window and the check's settings; on creation the
    // boxes too. Saves the file (creating it when missing).
    void CarregaConfiguracao(bool naCriacao = false);
    // "&OK" of the settings page.
    void btnOKClick();
    void btnCancelarClick();
    void mostraParametros();
    // "Verificar atualização": the check with this window's events.
    void VerificaAtualizacaoClick();
    // The downloaded event: a text file is kept beside as ".ATU".
    void ArquivoBaixado(const QString &temporario);

    const ConfiguracaoAtualizacao &configuracao() const { return m_configuracao; }
    QString ArquivoTextoBaixado;

    QStackedWidget *paginas = nullptr;
    QWidget *paginaPrincipal = nullptr;
    QWidget *paginaParametros = nullptr;
    QLabel *lblVersao = nullptr;
    QPushButton *lnkVerificar = nullptr;
    QPushButton *lnkParametros = nullptr;
    QRadioButton *rbPadrao = nullptr;
    QRadioButton *rbDireta = nullptr;
    QRadioButton *rbProxy = nullptr;
    QLineEdit *edtServidor = nullptr;
    QLineEdit *edtPorta = nullptr;
    QPlainTextEdit *memBypass = nullptr;
    QCheckBox *chkAutenticacao = nullptr;
    QLineEdit *edtUsuario = nullptr;
    QLineEdit *edtSenha = nullptr;
    QLineEdit *edtDownload = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnFechar = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void habilitaProxy(bool habilita);
    void selecionaTipo(int tipo);
    int tipoSelecionado() const;

    ConfiguracaoAtualizacao m_configuracao;
    QButtonGroup *m_tipos = nullptr;
    QList<QWidget *> m_controlesProxy;
};

// Registers the window for the menu.
void RegistraAtualizacao();

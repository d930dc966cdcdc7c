#pragma once
// The entity and login dialog TSelEntidade, which the main window
// shows modally when it first appears, and the registration of the login and
// configuration windows with the shell.
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TPrincipal;

class TSelEntidade : public QDialog {
    Q_OBJECT
public:
    explicit TSelEntidade(TPrincipal &principal);

    // 0 at creation, 1 after an accepted login, 2 after an empty or refused attempt.
    int SituacaoLogin = 0;

    // Handlers (the buttons run them inside the handler wrapper).
    void btnOKClick();
    void btnSairClick();
    void btnConexoesClick();
    // Leaving the period box: "01/" + the text must be a date; otherwise
    // "data inválida", the focus goes back into the box and false is returned.
    bool ValidaPeriodo();

    QLineEdit *edtUsuario;
    QLineEdit *edtSenha;
    QLineEdit *edtPeriodo;
    QLabel *lblEntidade;
    QPushButton *btnOK;
    QPushButton *btnSair;
    QToolButton *btnConexoes;

    bool saiu() const { return m_sair; }
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TPrincipal &m_principal;
    bool m_sair = false;
};

// Whether "01/" + the period (mm/yyyy) is a date.
bool PeriodoValido(const QString &periodo);

// Registers the login, configuration and user windows with the shell of the accounting program: the
// login dialog as the main window's entry dialog, the first-run form of
// "-config", and the window factories of the "Usuários" menu under the class
// names "TUCContas", "TUCGrupos", "TUCAlterarSenha" and "TUCLogs" (each a new
// dialog that deletes itself on close; the menu shows it).
void RegistraLoginEConfiguracao();

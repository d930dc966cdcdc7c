#pragma once
// The backup and restore wizard "Assistente de backup e restauração de dados":
// six pages (welcome, task, backup, restore, and the two endings); the work is
// done by the routines of BackupDados.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class TPrincipal;
class TfrmEmail;
class QTemporaryDir;

class TfrmWizard : public QWidget {
    Q_OBJECT
public:
    explicit TfrmWizard(TPrincipal &principal, QWidget *parent = nullptr);
    ~TfrmWizard() override;

    QString Tarefa;   // "Backup", "Restore" or ""
    QString ArquivoDescompactado;

    // The backup file's name from the backup folder and the database box.
    Q_INVOKABLE void MontaNomeBackup();
    void MostraPagina(int pagina);
    int pagina() const;
    void btnAvancarClick();
    void btnVoltarClick();
    void VoltarAoInicio();
    void escolheTarefa(const QString &tarefa);
    // The timer's step: the ready flags and "&Voltar".
    void atualizaBotoes();
    void ExecutaBackup();
    void ExecutaRestauracao();
    // A file chosen in the restore-source dialog; a .QVBCK is extracted, when
    // the user agrees, into the wizard's private temporary folder.
    void EscolheOrigem(const QString &arquivo);
    // A file chosen in the restore-target dialog; true when the dialog opens again.
    bool EscolheDestino(const QString &arquivo);
    // Shows the mail window modally; true when the backup was sent.
    static std::function<bool(TfrmEmail &)> MostraEmail;

    QStackedWidget *paginas = nullptr;
    QLineEdit *edtBanco = nullptr;
    QLineEdit *edtArquivoBackup = nullptr;
    QLineEdit *edtOrigem = nullptr;
    QLineEdit *edtDestino = nullptr;
    QPlainTextEdit *memBackup = nullptr;
    QPlainTextEdit *memRestauracao = nullptr;
    QProgressBar *barraBackup = nullptr;
    QProgressBar *barraRestauracao = nullptr;
    QPushButton *btnVoltar = nullptr;
    QPushButton *btnAvancar = nullptr;
    QPushButton *btnFechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *pagina(const QStringList &textos);
    QString pastaBackup() const;
    void gravaCaminhos() const;

    TPrincipal &m_principal;
    QTimer *m_relogio = nullptr;
    bool m_prontoBackup = false;
    bool m_prontoRestauracao = false;
    std::unique_ptr<QTemporaryDir> m_temporaria;
};

// The settings file of the wizard's last paths (the HKLM key \SOFTWARE\krodel).
QString ArquivoCaminhosBackup();

void RegistraBackup();

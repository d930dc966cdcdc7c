#pragma once
// The backup and restore wizard "Assistente de backup e restauração de dados":
// six pages (welcome, task, backup, restore, and the two endings); the work is
// done by the routines of BackupDados.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;
class TPrincipal;
class TfrmCompressao;
class TfrmDesCompressao;
class TfrmEmail;
class QTemporaryDir;

class TfrmWizard : public QWidget {
    Q_OBJECT
public:
    explicit TfrmWizard(TPrincipal &principal, QWidget *parent = nullptr);
    ~TfrmWizard() override;

    QString Tarefa;   // "Backup", "Restore" or ""
    QString ArquivoDescompactado;
    QString Operacao;   // "Compress" or "Decompress": the progress window shown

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
    // A file chosen in the restore-source dialog or typed into its box; a
    // .QVBCK is extracted, when the user agrees, into the wizard's private
    // temporary folder (also when the restore starts on one).
    void EscolheOrigem(const QString &arquivo);
    // A file chosen in the restore-target dialog; true when the dialog opens again.
    bool EscolheDestino(const QString &arquivo);
    // A name chosen in the backup-file save dialog (".fbk" when it has no extension).
    void EscolheArquivoBackup(const QString &arquivo);
    // One step of the task page's highlight frame towards the chosen row; false
    // when it is there.
    bool passoDestaque();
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
    QPushButton *btnTarefaBackup = nullptr;
    QPushButton *btnTarefaRestauracao = nullptr;
    QFrame *shpDestaque = nullptr;
    TfrmCompressao *frmCompressao = nullptr;
    TfrmDesCompressao *frmDesCompressao = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *pagina(const QStringList &textos);
    QString pastaBackup() const;
    void gravaCaminhos() const;
    // The restore source names an archive (.QVBCK), typed or remembered.
    bool origemCompactada() const;

    TPrincipal &m_principal;
    QTimer *m_relogio = nullptr;
    QTimer *m_deslize = nullptr;
    QString m_servidor;
    bool m_prontoBackup = false;
    bool m_prontoRestauracao = false;
    std::unique_ptr<QTemporaryDir> m_temporaria;
};

// The restore target of a database on a server, as the workstation reaches it:
// ConverteParaUnc(server ":" the server's path); empty without a server.
QString DestinoNoServidor(const QString &servidor, const QString &banco);

// The settings file of the wizard's last paths (the HKLM key \SOFTWARE\krodel).
QString ArquivoCaminhosBackup();

void RegistraBackup();

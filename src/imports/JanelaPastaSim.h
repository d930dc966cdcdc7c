#pragma once
// A window of the SIM file imports that read one folder: the folder list, the
// folder's files of the import's masks beside it, "Importar" and "Fechar",
// two gauges and two labels. "Importar" fills the run's progress and calls the
// import; the window only shows it.
#include "imports/EstruturaAnterior.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeView;
class QFileSystemModel;

namespace platform {
class Database;
}

namespace imports {

class JanelaPastaSim : public QWidget {
    Q_OBJECT
public:
    ~JanelaPastaSim() override;

    QTreeView *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QPushButton *Button1 = nullptr;   // "Importar"
    QPushButton *Button2 = nullptr;   // "Fechar"
    QProgressBar *Gauge1 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;       // the folder during a run (hidden)

    QString pasta() const { return m_pasta; }
    // The folder list's choice: the file list shows the folder's files of the
    // masks and "Importar" is enabled when it shows any.
    void setPasta(const QString &pasta);
    // "Importar"; true when the run went to its end. A second one inside a
    // run does nothing.
    bool Button1Click();

protected:
    JanelaPastaSim(platform::Database &conexao, const QString &nome, const QString &titulo, QStringList mascaras,
                   QWidget *parent);
    // The import over the chosen folder.
    virtual void executa(platform::Database &conexao, const QString &pasta, ProgressoEstrutura &progresso) = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class Barra;
    platform::Database &m_conexao;
    QStringList m_mascaras;
    QFileSystemModel *m_pastas = nullptr;
    QString m_pasta;
    bool m_executando = false;
};

}

#pragma once
// The window "Importa Estrutura Administrativa dos Anos Anteriores": a folder
// of SIM files of 2005 to 2008 and "Importar", which fills the run's context
// and calls ImportaEstrutura.
#include "imports/EstruturaAnterior.h"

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

class TImpEstAdmAnterior : public QWidget {
    Q_OBJECT
public:
    explicit TImpEstAdmAnterior(platform::Database &conexao, QWidget *parent = nullptr);
    ~TImpEstAdmAnterior() override;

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
    // The folder list's choice: the file list shows the folder's .orc and .bas
    // files and "Importar" is enabled when it shows any.
    void setPasta(const QString &pasta);
    // "Importar"; true when the run went to its end.
    bool Button1Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class Barra;
    platform::Database &m_conexao;
    QFileSystemModel *m_pastas = nullptr;
    QString m_pasta;
    bool m_executando = false;
};

}

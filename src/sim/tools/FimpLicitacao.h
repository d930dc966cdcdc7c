#pragma once
// "Importa Licitações": the contract list's rows in a grid, the folder tree
// with its "li*.LCO" files, "Importar" (competences of the contract history
// and CO202209.LCO) and "OK" (the items of the commitment in "Empenho").
// The work lives in ImportaLicitacaoSim.
#include <QPointer>
#include <QWidget>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTreeView;

namespace platform {
class Database;
}

class TImpLicitacao : public QWidget {
    Q_OBJECT
public:
    explicit TImpLicitacao(platform::Database &db, QWidget *parent = nullptr);

    QTableView *DBGrid1 = nullptr;
    QTreeView *DirectoryListBox1 = nullptr;
    QTreeView *FileListBox1 = nullptr;   // disabled
    QPushButton *Button1 = nullptr;      // "Importar"
    QLineEdit *Edit1 = nullptr;          // "Empenho"
    QPushButton *Button3 = nullptr;      // "OK"
    QLabel *Label1 = nullptr;
    QPushButton *Button2 = nullptr;      // "Fechar": hidden, without a command

    // The folder chosen in the tree.
    QString pasta() const { return m_pasta; }
    void definePasta(const QString &pasta);

    void Button1Click();
    void Button3Click();
    void DirectoryListBox1Change();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void carregaLista();

    platform::Database &m_db;
    QFileSystemModel *m_pastas = nullptr;
    QFileSystemModel *m_arquivos = nullptr;
    QStandardItemModel *m_lista = nullptr;
    QString m_pasta;
};

// The single reference (empty while the window is closed).
extern QPointer<TImpLicitacao> ImpLicitacao;

// Registers the factory "TImpLicitacao" that the main menu opens.
void RegistraImportaLicitacao();

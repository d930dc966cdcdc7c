#pragma once
// "Importar Orçamento": the folder of the seven budget files picked in a
// tree, its .orc/.bas files listed beside it, "Importar" with the file's and
// the run's gauges, "Fechar". The work lives in ImportaOrcamentoSim.
#include <QPointer>
#include <QWidget>
#include <functional>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeView;

namespace platform {
class Database;
}

class TExporta : public QWidget {
    Q_OBJECT
public:
    explicit TExporta(platform::Database &db, QWidget *parent = nullptr);

    QTreeView *DirectoryListBox1 = nullptr;
    QTreeView *FileListBox1 = nullptr;   // disabled
    QPushButton *Button1 = nullptr;      // "Importar"
    QPushButton *Button2 = nullptr;      // "Fechar"
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLineEdit *Edit1 = nullptr;          // hidden: the folder of the run
    QToolButton *SpeedButton1 = nullptr; // hidden: a file pick nothing starts

    QString pasta() const { return m_pasta; }
    void definePasta(const QString &pasta);

    void Button1Click();
    void Button2Click() { close(); }
    void SpeedButton1Click();
    // The open dialog of SpeedButton1 (replaceable in tests).
    std::function<QString(QWidget *dono, const QString &filtro)> seletorArquivo;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::Database &m_db;
    QFileSystemModel *m_pastas = nullptr;
    QFileSystemModel *m_arquivos = nullptr;
    QString m_pasta;
};

// The single reference (empty while the window is closed).
extern QPointer<TExporta> Exporta;

// Registers the factory "TExporta" that the main menu opens.
void RegistraImportaOrcamento();

#pragma once
// TFrmMaranhao: the SIGER window. It keeps the exercise and the managing unit
// of the run context (EscritorSiger.h) in step with its controls and runs the
// SIGER files.
#include "courts/EscritorSiger.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace platform {
class Database;
}

namespace courts {

class TFrmMaranhao : public QWidget {
public:
    explicit TFrmMaranhao(platform::Database &db, QWidget *parent = nullptr);

    const ContextoSiger &contexto() const { return m_ctx; }
    bool emExecucao() const { return m_executando; }

    QSpinBox *SpinEdit1 = nullptr;     // "Exercicio:"
    QLineEdit *Edit1 = nullptr;        // "Unidade Gestora:"
    QToolButton *SpeedButton1 = nullptr;
    QLineEdit *Edit2 = nullptr;        // the unit's name
    QLabel *Label3 = nullptr;          // the status text
    QLineEdit *Edit3 = nullptr;        // the item
    QPushButton *BitBtn1 = nullptr;    // "Gerar Arquivos"
    QPushButton *BitBtn2 = nullptr;    // "Cancelar"
    QPushButton *Button5 = nullptr;    // "SAE"
    QPushButton *Button6 = nullptr;    // "SIM"
    QPushButton *Button7 = nullptr;    // "BP"
    QTableView *DBGrid1 = nullptr;     // the rows of BAIXA.txt once "BP" opened it
    QProgressBar *ProgressBar1 = nullptr;

    void Edit1Change();
    void Edit1Exit();
    void Edit1KeyPress(int tecla);
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click() {}
    void Button5Click();
    void Button6Click();
    void Button7Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::Database &m_db;
    ContextoSiger m_ctx;
    bool m_executando = false;
    QStandardItemModel *m_baixas = nullptr;
};

}

// Registers the SIGER window's factory ("TFrmMaranhao").
void RegistraModuloSiger();

#pragma once
// TSagres: the SAGRES window. It keeps the run context of the SAGRES files
// (SagresArquivos.h) in step with its controls, stores the court code typed
// and runs, clears or reports a competence.
#include "courts/SagresArquivos.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class Database;
}

namespace courts {

class TSagres : public QWidget {
public:
    explicit TSagres(platform::Database &db, QWidget *parent = nullptr);

    const ContextoSagres &contexto() const { return m_ctx; }
    bool emExecucao() const { return m_executando; }

    QComboBox *ComboBox1 = nullptr;
    QSpinBox *SpinEdit1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *LabelErros = nullptr;   // "Quantidade de Erros:"
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QPushButton *Gerar = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QToolButton *btnLocFolder = nullptr;

    void FormCreate();
    void FormShow();
    void Edit1Exit();
    void ComboBox1Exit();
    void GerarClick();
    void Button2Click();
    void Button3Click();
    void LabelErrosDblClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preparaContexto();
    void relatorioErros();

    platform::Database &m_db;
    ContextoSagres m_ctx;
    bool m_executando = false;
};

}

// Registers the SAGRES window's factory ("TSagres").
void RegistraModuloSagres();

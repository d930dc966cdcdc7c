#pragma once
// The e-Contas window: period, managing unit, folder and "Gerar". The run and
// the handlers' logic live in EcontasGerar; the window fills its controls from
// the run state and hands the user's changes to it.
#include "econtas/ContextoEcontas.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QCheckBox;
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

class Tecontas : public QWidget {
    Q_OBJECT
public:
    Tecontas(platform::Database &db, const QString &codigoGoverno, QWidget *parent = nullptr);

    ContextoEcontas &contexto() { return m_ctx; }

    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QLineEdit *MaskEdit2 = nullptr;
    QLineEdit *MaskEdit3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QSpinBox *SpinEdit2 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *edit2 = nullptr;
    QToolButton *btnLocFolder = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label8 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label9 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QLabel *Label13 = nullptr;
    QPushButton *Button3 = nullptr;   // "Gerar"
    QPushButton *Button2 = nullptr;   // "Fechar" / "Cancelar"
    QPushButton *Eventos = nullptr;
    QPushButton *Button5 = nullptr;   // "Saldos-080"
    QPushButton *Button11 = nullptr;  // "Salvar TXT"
    QPushButton *Button12 = nullptr;  // "Importar"
    QTimer Timer1;

    void Button3Click();
    void Button2Click();
    void Timer1Timer();
    void SpeedButton2Click();
    void btnLocFolderClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls from the run state, and the user's texts into it.
    void mostraControles();
    void leControles();
    void executaRotina(const QString &nome);

    platform::Database &m_db;
    ContextoEcontas m_ctx;
    bool m_mostrando = false;
    bool m_fecharAoTerminar = false;
};

// The single reference of the window; empty once it has been closed.
extern QPointer<Tecontas> econtas;

// Registers the window's factory with the shell (called by the program's main).
void RegistraModuloEcontas();

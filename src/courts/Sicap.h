#pragma once
// TFSicap: the SICAP window. It keeps the run context of the XML files of one
// send (SicapArquivos.h) in step with its controls and runs the send's writers.
#include "courts/SicapArquivos.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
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

class TFSicap : public QWidget {
public:
    explicit TFSicap(platform::Database &db, QWidget *parent = nullptr);

    const ContextoSicap &contexto() const { return m_ctx; }
    bool emExecucao() const { return m_executando; }

    QComboBox *ComboBox1 = nullptr;
    QSpinBox *SpinEdit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QDateEdit *JvDateEdit1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

    void FormShow();
    void ComboBox1Exit();
    void Edit5Change();
    void Edit5KeyPress(int tecla);
    void Edit5Exit();
    void SpeedButton2Click();
    void CheckBox1Click();
    void Button1Click();
    void BitBtn1Click();

    // The writers of the budget send.
    void bOrgClick();
    void BUOClick();
    void bFuncClick();
    void bProgClick();
    void bPAClick();
    void bFonteRecClick();
    void bRubDespClick();
    void bRubRecClick();
    // The writers that open a bimester send, and of its movements.
    void bCredorClick();
    void bLeiClick();
    void bLoaRecClick();
    void loadespClick();
    void metafisicaClick();
    void InfoRemClick();
    void MovContClick();
    void MovExtraClick();
    void CbancoClick();
    // The writers of the budget alterations and balances.
    void AltLeiClick();
    void DecretosClick();
    void BalDespClick();
    void BalVeriClick();
    void BalRecClick();
    // The writers of the commitment documents.
    void EmpenhoClick();
    void LiquidacaoClick();
    void btnCompLiqClick();
    // The writers of the payments and bank accounts.
    void PagamentoClick();
    void DepPagamentoClick();
    void btnChequesClick();
    void ContasClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preparaContexto();
    void escreve(const TipoSicap &tipo);

    platform::Database &m_db;
    ContextoSicap m_ctx;
    bool m_executando = false;
};

}

// Registers the SICAP window's factory ("TFSicap").
void RegistraModuloSicap();

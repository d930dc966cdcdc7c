#pragma once
// TFSIAI: the SIAI window. It picks the managing unit, the bimester, the
// exercise, the generation date and the output folder; "Gerar" runs the
// annex writers (SiaiAnexos.h). The window only fills ContextoSiai.
#include "courts/SiaiAnexos.h"

#include <QWidget>
#include <functional>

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
class MainWindow;
}

class TFSIAI : public QWidget {
    Q_OBJECT
public:
    // principal: the main window whose registries the unit picker opens.
    TFSIAI(platform::Database &db, platform::MainWindow *principal = nullptr, QWidget *parent = nullptr);

    courts::ContextoSiai &contexto() { return m_ctx; }

    // The folder picker of btnLocFolder: the chosen folder, or empty when
    // cancelled. Replaceable (tests).
    using SeletorPasta = std::function<QString(QWidget *dono, const QString &titulo, const QString &inicial)>;
    void defineSeletorPasta(SeletorPasta seletor) { m_seletorPasta = std::move(seletor); }
    // The writers the run calls (the program's by default).
    void defineEscritores(const courts::RegistroEscritoresSiai *escritores) { m_escritores = escritores; }
    // The time of day of the headers.
    void defineRelogio(std::function<QTime()> relogio) { m_ctx.relogio = std::move(relogio); }
    bool executando() const { return m_executando; }

    QLineEdit *Edit5 = nullptr;        // "Unidade Gestora"
    QToolButton *SpeedButton2 = nullptr;
    QLineEdit *Edit1 = nullptr;        // the court code
    QLineEdit *Edit6 = nullptr;        // the unit's name
    QComboBox *ComboBox1 = nullptr;    // "Periodicidade:"
    QSpinBox *SpinEdit1 = nullptr;     // the exercise
    QDateEdit *JvDateEdit1 = nullptr;  // "Data de geração:"
    QLineEdit *MaskEdit1 = nullptr;    // hidden: the generation date the headers read
    QCheckBox *CheckBox1 = nullptr;    // "Reenvio"
    QLineEdit *Edit2 = nullptr;        // "Pasta de Saída:"
    QToolButton *btnLocFolder = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QPushButton *Button1 = nullptr;    // "Gerar"
    QPushButton *BitBtn1 = nullptr;    // "Fechar"

    void FormCreate();
    void ComboBox1Exit();
    void JvDateEdit1Exit();
    void btnLocFolderClick();
    void Edit5Change();
    void SpeedButton2Click();
    void Edit1Exit();
    void Button1Click();
    void BitBtn1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montaControles();
    void preencheContexto();

    platform::Database &m_db;
    platform::MainWindow *m_principal = nullptr;
    courts::ContextoSiai m_ctx;
    const courts::RegistroEscritoresSiai *m_escritores = nullptr;
    SeletorPasta m_seletorPasta;
    QString m_ultimaPasta;   // the picker's folder of its previous use
    bool m_executando = false;
};

// Registers the SIAI window's factory with the shell (called by the program's main).
void RegistraModuloSiai();

#pragma once
// TManad: the MANAD window. It fills ContextoManad (ManadArquivo.h) from its
// boxes and runs the file.
#include "federal/ManadArquivo.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class Database;
}

class TManad : public QWidget {
    Q_OBJECT
public:
    explicit TManad(platform::Database &db, QWidget *parent = nullptr);

    using SeletorPasta = std::function<QString(QWidget *dono, const QString &titulo, const QString &inicial)>;
    void defineSeletorPasta(SeletorPasta seletor) { m_seletorPasta = std::move(seletor); }
    federal::ContextoManad contexto() const;
    bool executando() const { return m_executando; }
    int CodigoExercicio = 0;   // the exercise followed by "00"

    QLineEdit *Edit1 = nullptr;         // "Código do Município IBGE:"
    QCheckBox *CheckBox1 = nullptr;     // "Gerar com base no SIM"
    QGroupBox *GroupBox1 = nullptr;     // " Interavalo de competências "
    QLineEdit *MaskEdit1 = nullptr;     // start competence
    QLineEdit *MaskEdit2 = nullptr;     // end competence
    QSpinBox *SpinEdit1 = nullptr;      // " Exercício "
    QLineEdit *Edit2 = nullptr;         // "Pasta de Saída:"
    QToolButton *btnLocFolder = nullptr;
    QLabel *Label5 = nullptr;           // the stage
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *Button1 = nullptr;     // "Gerar"
    QPushButton *Button2 = nullptr;     // "Fechar"

    void FormCreate();
    void CheckBox1Click();
    void btnLocFolderClick();
    void Button1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    platform::Database &m_db;
    SeletorPasta m_seletorPasta;
    QString m_pastaBrowser;
    int m_aberturasBrowser = 0;
    bool m_executando = false;
};

// Registers the MANAD window's factory with the shell.
void RegistraModuloManad();

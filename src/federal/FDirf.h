#pragma once
// TDirf: the DIRF window. It gathers the year, folder, threshold, account and
// classification lists, organ and responsible person, and runs the main,
// complementary and partial files (DirfArquivo.h) on a copy of its settings.
#include "federal/DirfArquivo.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QFrame;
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

class TDirf : public QWidget {
    Q_OBJECT
public:
    TDirf(platform::Database &db, platform::MainWindow *principal = nullptr, QWidget *parent = nullptr);

    // The folder browser of btnLocFolder: the chosen folder, or empty when cancelled.
    using SeletorPasta = std::function<QString(QWidget *dono, const QString &titulo, const QString &inicial)>;
    void defineSeletorPasta(SeletorPasta seletor) { m_seletorPasta = std::move(seletor); }
    // What opens the output folder at the end of the main run.
    void defineAbrePasta(std::function<void(const QString &)> abre) { m_abrePasta = std::move(abre); }
    bool executando() const { return m_executando; }
    // The declarant prepared by the organ look-up.
    const QString &cnpjDeclarante() const { return m_cnpjDeclarante; }
    const QString &nomeDeclarante() const { return m_nomeDeclarante; }
    const QString &cnpjOrgao() const { return m_cnpjOrgao; }
    // The settings of a run, as the window holds them now.
    federal::ContextoDirf contexto() const;

    QLabel *Label6 = nullptr;          // the blue title line
    QSpinBox *SpinEdit1 = nullptr;     // "Ano Calendário:"
    QLineEdit *MaskEdit1 = nullptr;    // "Considerar Valores Superiores a:"
    QCheckBox *CheckBox3 = nullptr;    // "Diária/Ajuda de Custo"
    QCheckBox *CheckBox4 = nullptr;    // "Pessoa  Física  Serviços"
    QCheckBox *CheckBox1 = nullptr;    // "Pessoa Jurídica"
    QCheckBox *CheckBox5 = nullptr;    // "P.F. Aluguel"
    QLineEdit *Edit2 = nullptr;        // "Pasta de Saída:"
    QToolButton *btnLocFolder = nullptr;
    QToolButton *BitBtn4 = nullptr;    // organ picker
    QLineEdit *Edit8 = nullptr;        // organ code
    QLineEdit *MaskEdit2 = nullptr;    // organ CNPJ
    QLineEdit *Edit9 = nullptr;        // organ list
    QCheckBox *CheckBox2 = nullptr;    // "Exceto"
    QToolButton *BitBtn3 = nullptr;    // IRRF account picker
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr;        // IRRF account list
    QToolButton *BitBtn2 = nullptr;    // IRRF classification picker
    QLineEdit *Edit3 = nullptr;
    QLineEdit *acEdit1 = nullptr;      // IRRF classification list
    QToolButton *BitBtn1 = nullptr;    // SEST/SENAT picker
    QLineEdit *Edit1 = nullptr;        // SEST/SENAT account
    QLineEdit *edtAbreviacao = nullptr;
    QToolButton *BitBtn6 = nullptr;    // pension account picker
    QLineEdit *Edit10 = nullptr;
    QLineEdit *Edit11 = nullptr;       // pension account list
    QToolButton *BitBtn7 = nullptr;    // responsible person picker
    QLineEdit *Edit13 = nullptr;       // responsible CPF
    QLineEdit *Edit12 = nullptr;       // responsible name
    QLineEdit *Edit4 = nullptr;        // "Processando:"
    QLineEdit *Edit5 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QProgressBar *ProgressBar3 = nullptr;
    QProgressBar *ProgressBar4 = nullptr;
    QPushButton *Button1 = nullptr;    // "Gerar DIRF"
    QPushButton *Button2 = nullptr;    // "Cancelar"
    QPushButton *Button3 = nullptr;    // "DIRF Complementar"
    // The complementary panel.
    QFrame *PainelComplementar = nullptr;
    QLineEdit *edtNatureza48 = nullptr;   // "Natureza Despesa"
    QLineEdit *edtReceita48 = nullptr;    // "Cod Receita"
    QPushButton *sb48 = nullptr;          // "gerar"
    // The partial panel.
    QFrame *PainelParcial = nullptr;
    QLineEdit *edtReceita31 = nullptr;    // "Cod Rec."
    QLineEdit *edtNatureza31 = nullptr;   // "Natureza Despesa"
    QPushButton *BitBtn5 = nullptr;       // "Gerar"

    void FormCreate();
    void btnLocFolderClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void Edit8Exit();
    void Edit1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Label6DblClick();
    void sb48Click();
    void BitBtn5Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montaControles();
    // The row of CONTAS_EXTRAORC by its sequence key: code and name.
    std::pair<QString, QString> contaExtra(int chave);
    // Runs a generation with every generation, picker and closing disabled.
    void executa(const std::function<void()> &geracao);

    platform::Database &m_db;
    platform::MainWindow *m_principal = nullptr;
    SeletorPasta m_seletorPasta;
    std::function<void(const QString &)> m_abrePasta;
    QString m_pastaBrowser;
    int m_aberturasBrowser = 0;
    QString m_tipoEntidade;
    QString m_cnpjEntidade;
    QString m_nomeEntidade;
    QString m_cnpjOrgao;
    QString m_cnpjDeclarante;
    QString m_nomeDeclarante;
    bool m_executando = false;
};

// Registers the federal windows' factories with the shell (called by the program's main).
void RegistraModuloFederal();

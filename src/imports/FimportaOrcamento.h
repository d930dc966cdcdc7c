#pragma once
// The import window TImportaOrcamento ("Importa Arquivos API TCE - 2023"):
// competence, unit filter, centralising revenue unit, monthly or budget
// import, the registry option, the folder of the files, the five import modes
// with their run buttons and the gauges of a run. The run of mode "SIM" is
// ImportaHistoricoSim; the window only fills its context.
#include <QGroupBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
struct ContextoHistoricoSim;

namespace platform {
class Database;
}

// A group of exclusive options read and set by its item index (-1: none).
class GrupoOpcoes : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex)
public:
    GrupoOpcoes(const QString &titulo, const QStringList &itens, int colunas, QWidget *parent);
    int itemIndex() const;
    void setItemIndex(int indice);
    QString itemText() const;
    const QList<QRadioButton *> &itens() const { return m_itens; }

signals:
    // The user's or a caller's choice of an item (RadioGroupNClick).
    void escolhido(int indice);
    // The focus left the group (RadioGroupNExit).
    void deixado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QList<QRadioButton *> m_itens;
};

class TImportaOrcamento : public QWidget {
    Q_OBJECT
public:
    explicit TImportaOrcamento(platform::Database &db, const QString &codigoGoverno = {}, QWidget *parent = nullptr);
    ~TImportaOrcamento() override;

    QLineEdit *MaskEdit1 = nullptr;   // competence "MM/YYYY" (the slash not stored)
    QLineEdit *MaskEdit2 = nullptr;   // one-unit filter "OO/UU"
    QLineEdit *MaskEdit3 = nullptr;   // centralising revenue unit "OO/UU" (the slash not stored)
    QCheckBox *CheckBox1 = nullptr;   // "Inserir dados no Banco Varneo?"
    GrupoOpcoes *RadioGroup1 = nullptr;   // "Mensal", "Orçamento"
    GrupoOpcoes *RadioGroup2 = nullptr;   // the five modes
    QLineEdit *DirectoryListBox1 = nullptr;   // the folder of the files
    QToolButton *BotaoPasta = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QLabel *Label4 = nullptr;         // the folder list's path
    QProgressBar *Gauge1 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLabel *Label1 = nullptr;         // "Arquivo Importado": the kind being imported
    QLabel *Label2 = nullptr;         // the step text ("3/66"), never seen
    QLabel *Label3 = nullptr;         // "Mes/Ano": the open-data run's step texts
    QLineEdit *Edit1 = nullptr;       // hidden: the run's folder
    QLineEdit *Edit2 = nullptr;       // hidden scratch text of the budget steps
    QCheckBox *CheckBox6 = nullptr;   // "Incremento:"
    QLineEdit *MaskEdit4 = nullptr;
    QCheckBox *CheckBox7 = nullptr;   // "Arredondamento"
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Im2016 = nullptr;        // "IMPORTA..."
    QPushButton *Imp2015 = nullptr;       // "Importa..."
    QPushButton *SpeedButton2 = nullptr;  // "Api -LIc/Contratos"
    QPushButton *ImpAutarquia = nullptr;  // "Importar."
    QPushButton *Button1 = nullptr;       // "SIM-RREO"
    QPushButton *Imp2009 = nullptr;
    QPushButton *Imp2010 = nullptr;
    QPushButton *Button2 = nullptr;       // "Fechar"
    QTableView *DBGrid1 = nullptr;
    QPlainTextEdit *JvEditor1 = nullptr;  // the budget revenue step's error lines
    // The one-off tools, created hidden; each click runs its tool
    // (FerramentasImportacaoSim.h) on the window's context.
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *SpeedButton1 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr,
                *SpeedButton8 = nullptr, *Button3 = nullptr;

    QString CodigoMunicipioSim;
    QString ExercicioImportacao;
    int CasasArredondamento = 0;

    // The findings report (replaceable in tests).
    std::function<void()> abreRelatorio;
    // The folder picker of the folder button (replaceable in tests).
    std::function<QString(QWidget *dono, const QString &inicial)> seletorPasta;

    void FormShow();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup1Exit();
    void RadioGroup2Exit();
    void DirectoryListBox1Change();
    void Im2016Click();
    // The hidden "Importar 2009": the 2009-layout import of the competence.
    void Imp2009Click();
    // The hidden "Importar 2010": the 2010-layout import, RadioGroup1's item its mode.
    void Imp2010Click();
    void ImpAutarquiaClick();
    void Imp2015Click();
    void SpeedButton2Click();
    void Button1Click();

    // The competence as MaskEdit1's text holds it: six digits MMYYYY.
    QString competencia() const;
    // The context of a run from the controls.
    ContextoHistoricoSim contextoDaJanela();
    bool emExecucao() const { return m_executando; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void mascaraArquivos(const QString &mascara);
    void criaFerramentas();
    void executa(const std::function<void()> &run);

    platform::Database &m_db;
    QString m_codigoGoverno;
    QStringList m_mascara;
    bool m_mostrou = false;
    bool m_executando = false;
};

// The single reference (empty while the window is closed).
extern QPointer<TImportaOrcamento> ImportaOrcamento;


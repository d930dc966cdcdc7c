#pragma once
// The budget copy window "Importação do Orçamento": the previous exercise's
// database, the choice of budget units, the options and "Importar", which
// fills the run's context and calls ImportarOrcamento.
#include "imports/CopiaOrcamento.h"
#include "platform/Database.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace imports {

class TFIportaOrcBase : public QWidget {
    Q_OBJECT
public:
    explicit TFIportaOrcBase(platform::Database &conexao, QWidget *parent = nullptr);
    ~TFIportaOrcBase() override;

    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Edit2 = nullptr;           // the previous exercise's database
    QToolButton *btnLocFolder = nullptr;
    QPushButton *Button1 = nullptr;       // "Conectar"
    QLineEdit *MaskEdit2 = nullptr;       // one unit's code "00-00"
    QToolButton *SpeedButton2 = nullptr;  // the unit list
    QLineEdit *Edit3 = nullptr;           // the chosen units' names
    QLineEdit *Edit1 = nullptr;           // the unit filter (hidden)
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;       // "Liquidado"
    QCheckBox *CheckBox5 = nullptr;       // "Arrecadado"
    QLabel *Label4 = nullptr;
    QLineEdit *Edit4 = nullptr;           // "Mês:"
    QCheckBox *CheckBox2 = nullptr;       // "Informar "
    QLabel *Label5 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox6 = nullptr;       // "Aplicar Incremento %:"
    QLineEdit *MaskEdit1 = nullptr;
    QCheckBox *CheckBox7 = nullptr;       // "Aplicar Arredondamento"
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBox8 = nullptr;
    QCheckBox *CheckBox9 = nullptr;
    QCheckBox *CheckBox10 = nullptr;
    QCheckBox *CheckBox11 = nullptr;      // "Orçamento Original"
    QTableView *DBGrid1 = nullptr;
    QPushButton *Button2 = nullptr;       // "Importar"
    QPushButton *Button3 = nullptr;       // "Fechar" / "Cancelar"
    QLabel *Label1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label3 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QGroupBox *JvCaptionPanel1 = nullptr; // "Erros na Importação."
    QPlainTextEdit *JvEditor1 = nullptr;
    QToolButton *SpeedButton5 = nullptr;  // print
    QToolButton *SpeedButton6 = nullptr;  // save
    QWidget *Panel1 = nullptr;            // the unit list
    QTableView *DBGrid2 = nullptr;
    QPushButton *Button4 = nullptr;       // "Ok"
    QPushButton *Button5 = nullptr;       // "Limpar"
    QPushButton *Button6 = nullptr;       // "Cancelar"
    QPushButton *BitBtn3 = nullptr;       // "Excluir": the duplicate appropriations
    // Tools the window carries and never shows.
    QPushButton *BitBtn1 = nullptr;       // "Reajuste"
    QPushButton *BitBtn2 = nullptr;       // "Limpar Banco"
    QPushButton *SpeedButton1 = nullptr;  // renumbering of projects and activities
    QPushButton *SpeedButton3 = nullptr;  // "Licitações"
    QPushButton *SpeedButton4 = nullptr;  // by-source appropriations rebuilt
    QPushButton *Button7 = nullptr;       // "Sim LCO"

    // The previous exercise's database, open from "Conectar" until the window closes.
    platform::Database SQLConnection2;
    QString ListaUnidades;
    QStringList ErrosImportacao;
    int NivelArredondamento = 0;

    // The file dialogs (tests install their own): the chosen path, "" when cancelled.
    using EscolheArquivo = std::function<QString(QWidget *dono, bool salvar)>;
    void setEscolheArquivo(EscolheArquivo escolhe) { m_escolheArquivo = std::move(escolhe); }

    void btnLocFolderClick();
    // "Conectar"; true when the connection opened.
    bool Button1Click();
    // "Importar"; true when the run went to its end.
    bool Button2Click();
    void Button3Click();
    void MaskEdit2Change();
    void SpeedButton2Click();
    void DBGrid2CellClick(int linha);
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button7Click();
    void CheckBox1Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox11Click();
    void ComboBox1Exit();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void JvCaptionPanel1ButtonClick();

    // The options as the group box stands.
    OpcoesCopia opcoes() const;
    bool executando() const { return m_executando; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    class Barra;
    // The grid filled with every row of a statement on the previous database.
    void preencheGrade(QStandardItemModel &modelo, const QString &sql, const platform::Params &params = {});

    platform::Database &m_conexao;
    QStandardItemModel *m_grade = nullptr;
    QStandardItemModel *m_unidades = nullptr;
    EscolheArquivo m_escolheArquivo;
    bool m_executando = false;
};

// Registers the windows of the imports with the shell.
void RegistraModuloImportacoes();

}

#pragma once
// TFrmSimSIAFIC: the SIM window of the exercises from 2023, for one governo.
// It gathers the context of every SIM run (SimContexto), offers the send
// types, the competence and the folder, and opens the SIM tools. What it
// computes lives in SimSiafic.h; the window fills the context and calls it.
#include "sim/core/SimContexto.h"
#include "sim/core/SimSiafic.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QMenu;

namespace platform {
class Database;
}

// A label that reports clicks and double clicks (the window's hidden shortcuts).
class RotuloSim : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicado();
    void clicadoDuasVezes();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class TFrmSimSIAFIC : public QWidget {
    Q_OBJECT
public:
    // codigoGoverno: the main window's CodigoGoverno. Runs the creation.
    TFrmSimSIAFIC(platform::Database &db, const QString &codigoGoverno, QWidget *parent = nullptr);
    ~TFrmSimSIAFIC() override;

    // The context of the SIM runs, kept in step with the controls.
    SimContexto &contexto() { return m_ctx; }
    platform::Database &banco() { return m_db; }

    // The folder picker of btnLocFolder: returns the chosen folder, or the
    // empty text when the user cancelled. Replaceable (tests).
    using SeletorPasta = std::function<QString(QWidget *dono, const QString &titulo, const QString &inicial)>;
    void defineSeletorPasta(SeletorPasta seletor) { m_seletorPasta = std::move(seletor); }

    // Header
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    // Send type
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;   // "Sim Mensal"
    QRadioButton *RadioButton2 = nullptr;   // "Sim do Orçamento"
    QRadioButton *RadioButton3 = nullptr;   // "Gerar Auditoria do Sim para o TCM"
    QCheckBox *CBPrimeiraGeracao = nullptr;
    // Competence and context
    QComboBox *ComboBox1 = nullptr;
    QSpinBox *SpinEdit1 = nullptr;
    QCheckBox *CheckBox20 = nullptr;
    QLineEdit *MaskEdit1 = nullptr;          // hidden: the competence MMYYYY
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QToolButton *btnLocFolder = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit7 = nullptr;
    RotuloSim *Label8 = nullptr;             // "Itens Verificados:"
    RotuloSim *Label9 = nullptr;             // "Quantidade de Erros:"
    RotuloSim *Label10 = nullptr;            // "Processando Dado:"
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;               // "Competência:"
    QLabel *Label6 = nullptr;                // "Exercício:"
    QLabel *Label5 = nullptr;                // "Município:"
    QLabel *Label2 = nullptr;                // "Pasta de Saída:"
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label13 = nullptr;               // "Geral:"
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    // Panels of the send types and the preview check
    QFrame *Mensal = nullptr;
    QFrame *Orcamento = nullptr;
    QFrame *Auditoria = nullptr;
    QFrame *ContasGoverno = nullptr;
    QFrame *Panel1 = nullptr;
    // Mensal
    QPushButton *Button7 = nullptr;          // "Importar Folha"
    QPushButton *Button14 = nullptr;         // "Importar Patrimônio"
    QPushButton *Gera2010 = nullptr;         // "Gerar SIM"
    QPushButton *Button24 = nullptr;         // "SIM - bloco LCO"
    QPushButton *Button3 = nullptr;          // "Simula SIM"
    QPushButton *Button21 = nullptr;         // "Consultar Histórico"
    QPushButton *Button9 = nullptr;          // "Importar Histórico"
    QPushButton *Button29 = nullptr;         // "Exportar Histórico"
    QPushButton *Button10 = nullptr;         // "Apagar Competência"
    QPushButton *BtnRelConferencia = nullptr;
    QPushButton *BtnSair = nullptr;
    // Orcamento
    QPushButton *Button22 = nullptr;         // "Gerar Orçamento"
    QPushButton *Button26 = nullptr;         // "Excluir Orçamento"
    QPushButton *BtnImprimirOficio = nullptr;
    QPushButton *BtnImprimirEtiquetas = nullptr;
    QPushButton *BtnExportarHistoricoOrc = nullptr;
    QPushButton *Button44 = nullptr;         // "Sair" of the budget panel
    // Auditoria
    QPushButton *Button35 = nullptr;         // "Balancete"
    // Panel1
    QPushButton *Button18 = nullptr;         // "Gerar"
    QPushButton *Button23 = nullptr;         // "Sair"
    QPushButton *BitBtn3 = nullptr;          // "Selecionar Todos"
    QPushButton *BitBtn4 = nullptr;          // "Limpar Seleção"
    QToolButton *Panel1Button = nullptr;     // the close button of its caption
    // CheckBox1 .. CheckBox19 of the preview by number (CaixasPreviaSim).
    QCheckBox *caixaPrevia(int numero) const { return m_caixasPrevia.value(numero - 1); }
    QMenu *PopupMenu1 = nullptr;
    QPushButton *SpeedButton3 = nullptr;     // "Atz", kept hidden

    // Handlers
    void FormCreate(const QString &codigoGoverno);
    virtual void FormShow();
    virtual void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    virtual void ComboBox1Change();
    void ComboBox1Exit();
    virtual void SpinEdit1Change();
    virtual void MaskEdit1Change();
    virtual void Edit1Exit();
    void Edit2Exit();
    void btnLocFolderClick();
    void Button7Click();
    void Button14Click();
    void Button9Click();
    void Button29Click();   // "Exportar Histórico"
    void Button10Click();   // "Apagar Competência"
    virtual void Button21Click();
    void Button3Click();
    void Button23Click();
    // The preview: "Selecionar Todos", "Limpar Seleção", "Gerar"/"Checar".
    void BitBtn3Click();
    void BitBtn4Click();
    void Button18Click();
    // "Atz": the property accounts against the tagged assets (SpeedButton3ClickSim).
    void SpeedButton3Click();
    void Button22Click();   // "Gerar Orçamento"
    virtual void Button26Click();   // "Excluir Orçamento"
    void Button35Click();   // "Balancete": the revenue balance comparison and its report
    void Button13Click();
    void Label8DblClick();
    void Label9DblClick();
    virtual void Label10Click();
    void ok1Click();
    // "Gerar SIM": the monthly run of the competence; ignored while a run is under way.
    virtual void Gera2010Click();
    // "SIM - bloco LCO": the procurement writers alone, after the clearing.
    void Button24Click();

    // The delivery archive of the budget files, run after a locked budget submission.
    std::function<void(const SimContexto &)> EmpacotaOrcamentoSim;

    // Clears the competence of the window (its files, register and history rows).
    virtual void LimpaCompetencia();

    // The selected send type.
    virtual TipoEnvioJanelaSim tipoEnvio() const;

protected:
    // The controls alone, for the window before 2023 built on this one (its
    // own creation follows).
    struct SemCriacao {};
    TFrmSimSIAFIC(platform::Database &db, SemCriacao, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void mostraPainel(QFrame *painel);
    void atualizaCompetencia();
    virtual void atualizaBotoesDeJanela();
    // Opens a tool window by class through its registered factory, once, into
    // its single reference; nothing when no library registered it.
    QWidget *abreJanela(const QString &classe, const std::function<void(QWidget *)> &prepara = {});
    // The window's side of the monthly run.
    SimJanelaGeracao &ligacoesGeracao();
    // Runs one of the window's runs with the inputs it reads disabled: while
    // it goes no change of theirs reaches the context (the run read them at
    // its start), and every ending (finish, stop, error) enables them again,
    // brings the window's start and close buttons back as they were and puts
    // the context in step with the controls.
    void executaTravado(const std::function<void()> &execucao);
    bool execucaoTravada() const { return m_travado; }
    // The inputs a run reads (send type, period, municipality, folder, options).
    virtual QList<QWidget *> entradasDaExecucao() const;
    // The buttons that start a run or close the window, which a run switches
    // off while it goes.
    virtual QList<QWidget *> botoesDaExecucao() const;
    // The window whose writers and services the handlers call.
    JanelaEscritorSim janelaEscritores() const;

private:
    void montaJanela();

protected:
    platform::Database &m_db;
    SimContexto m_ctx;
    bool m_mudandoCompetencia = false;
    SimJanelaGeracao m_geracao;
    bool m_travado = false;

private:
    SeletorPasta m_seletorPasta;
    QList<QCheckBox *> m_caixasPrevia;
    QString m_tituloSeletor;
    bool m_mostrou = false;
    bool m_mesEscolhido = false;
};

// The window's single reference (empty while it is closed).
extern QPointer<TFrmSimSIAFIC> FrmSimSIAFIC;

#pragma once
// TFrmImpTalao, "Ajusta Histórico do SIM": brings the SIM history of an
// exercise in line with the audit court's open data and with the accounting.
// Opened by the older SIM window's "Ajusta SIM", created once and only hidden
// on close. Its commands live beside it (AtualizaHistoricoTribunalSim,
// AjustaHistoricoSim, ComparaReceitaSim); the window gives them its boxes.
#include "platform/ClienteWeb.h"
#include "sim/core/SimContexto.h"
#include "sim/tools/AjustaHistoricoSim.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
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

class TFrmImpTalao : public QWidget {
    Q_OBJECT
public:
    // sim: the context of the SIM window that opened it (its municipality code).
    TFrmImpTalao(platform::Database &db, std::function<SimContexto *()> sim, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;   // month; "Competência" until one is picked
    QSpinBox *SpinEdit1 = nullptr;    // exercise

    // "Atualiza Histórico do SIM pela API TCE "
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;    // "Orçamento Receita"
    QCheckBox *CheckBox2 = nullptr;    // "Orçamento Despesa"
    QCheckBox *CheckBox3 = nullptr;    // "Receita Arrecadação "
    QCheckBox *CheckBox4 = nullptr;    // "Receita Anulação"
    QCheckBox *CheckBox21 = nullptr;   // "Cancelamento de Empenho"
    QCheckBox *CheckBox5 = nullptr;    // disabled: "Notas de Empenho"
    QCheckBox *CheckBox6 = nullptr;    // disabled: "Liquidação"
    QCheckBox *CheckBox7 = nullptr;    // disabled: "Liquidação Estorno"
    QCheckBox *chk1 = nullptr;         // disabled: "Pagamento"
    QCheckBox *CheckBox8 = nullptr;    // disabled: "Pagamento Estorno"
    QLabel *Label1 = nullptr;          // status line
    QToolButton *SpeedButton3 = nullptr;   // "Atualizar API"
    QPushButton *Button3 = nullptr;        // disabled "Atualizar HD", no action

    // "Localizar Diferença "
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *CheckBox9 = nullptr;    // disabled: "Orçamento Receita"
    QCheckBox *CheckBox10 = nullptr;   // disabled: "Orçamento Despesa"
    QCheckBox *CheckBox11 = nullptr;   // "Receita Arrecadação "
    QCheckBox *CheckBox12 = nullptr;   // disabled: "Receita Anulação"
    QCheckBox *CheckBox13 = nullptr;   // "Notas de Empenho"
    QCheckBox *CheckBox14 = nullptr;   // "Liquidação"
    QCheckBox *CheckBox15 = nullptr;   // disabled: "Liquidação Estorno"
    QCheckBox *CheckBox16 = nullptr;   // disabled: "Pagamento"
    QCheckBox *CheckBox17 = nullptr;   // disabled: "Pagamento Estorno"
    QLineEdit *Edit4 = nullptr;        // disabled: the document being compared
    QToolButton *SpeedButton4 = nullptr;   // "Ok"

    // " Impressão "
    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *CheckBox18 = nullptr;   // "Talões - ASS"
    QCheckBox *CheckBox19 = nullptr;   // "Talões Anulados"
    QCheckBox *CheckBox20 = nullptr;   // "Comparativo Receita"
    QPushButton *Button1 = nullptr;    // "Ok"

    QPushButton *Button7 = nullptr;        // "AC - AT"
    QLabel *Label3 = nullptr;              // "Pasta de Saída:", the caption of "AC - AT"'s passes
    QLineEdit *Edit2 = nullptr;            // "Pasta de Saída:"
    QToolButton *btnLocFolder = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QLabel *Label2 = nullptr;              // hidden status label

    // Commands never shown.
    QToolButton *SpeedButton2 = nullptr;   // "Diferença TR"
    QToolButton *SpeedButton1 = nullptr;   // "Diferença-LQ"
    QPushButton *Button8 = nullptr;        // "Diferença NE."
    QPushButton *btn2 = nullptr;           // "Imprime TR"
    QPushButton *btn3 = nullptr;           // "Imprime AT"
    QPushButton *btn1 = nullptr;           // "Compara Rec"
    QPushButton *Button2 = nullptr;        // "Exclui TCE AT", reached by nothing
    QPushButton *Button4 = nullptr;        // "Gera AT", reached by nothing
    QPushButton *Button5 = nullptr;        // "Gera TR", reached by nothing
    QPushButton *Button6 = nullptr;        // "Ajusta LI", reached by nothing

    // The difference finders the difference group's "Ok" runs (replaceable in tests).
    std::function<void()> diferencaReceitas;
    std::function<void()> diferencaLiquidacoes;
    std::function<void()> diferencaEmpenhos;

    // The folder picker: shown with the title and the last folder, gives the
    // folder it ends on (the last one when cancelled). Replaceable in tests.
    using SeletorPasta = std::function<QString(QWidget *dono, const QString &titulo, const QString &ultima)>;
    SeletorPasta seletorPasta;

    // The client of the court's open data.
    platform::ClienteWeb IdHTTP1;

    // What the commands read: the entity's names, month and exercise as shown.
    ContextoAjusteSim contexto() const;
    QString CompetenciaAjuste() const { return m_competenciaAjuste; }

    void ComboBox1Exit();
    void CheckBox1Click();
    void CheckBox3Click();
    void CheckBox6Click();
    void marcaImpressao(QCheckBox *marcada);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Button1Click();
    void btn2Click();
    void btn3Click();
    void btn1Click();
    void btnLocFolderClick();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void Button8Click();
    void Button2Click();
    void Button7Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    platform::Database &m_db;
    std::function<SimContexto *()> m_sim;
    SimContexto *contextoSim();
    // The competence of the boxes, refreshed; false (after the message) when no month is chosen.
    bool competenciaEscolhida();
    std::function<void(const QString &)> mostraDocumento();
    SimContexto m_semJanelaSim;   // the context when no SIM window is open
    QString m_municipioRelatorio;
    QString m_entidadeRelatorio;
    QString m_competenciaAjuste;
    QString m_tituloSeletor;
    QString m_ultimaPasta;
};

// The single reference (empty until the first "Ajusta SIM").
extern QPointer<TFrmImpTalao> FrmImpTalao;

// Registers the factory "TFrmImpTalao" that the older SIM window opens.
void RegistraAjustaHistoricoSim();

#pragma once
// TSIM: the SIM window of the exercises before 2023. The per-governo window's
// controls, context and handlers, for the whole entity without a governo: its
// folders follow the entity type, it offers the earlier layout eras, a fourth
// send type (the annual government accounts) and the cover letter. Its plain
// rules live in SimAntigo.h.
#include "sim/core/UntSimSiafic.h"

class QMouseEvent;

class TSIM : public TFrmSimSIAFIC {
    Q_OBJECT
public:
    explicit TSIM(platform::Database &db, QWidget *parent = nullptr);
    ~TSIM() override;

    // The answer to a close request; kept at 1 (see closeEvent for the
    // long commands that refuse it meanwhile).
    int PodeFecharSim = 1;

    QRadioButton *RadioButton4 = nullptr;   // "SIM - Contas de Governo"
    QLineEdit *MaskEdit2 = nullptr;         // unit code 99-99 of the update tools
    QLabel *LabelUO = nullptr;              // "U.O."
    // Mensal
    QPushButton *Button1 = nullptr;         // "Gerar o S.I.M." (2009)
    QPushButton *Button46 = nullptr;        // "Auditoria API"
    // "Checa": the 2009 checker, outside the shown part of the window (the
    // 2009 monthly run clicks it).
    QPushButton *Button8 = nullptr;
    // Orcamento
    QPushButton *Button30 = nullptr;        // "Importar"
    QPushButton *Button6 = nullptr;         // "Gerar o S.I.M." (2009)
    QPushButton *Button19 = nullptr;        // "Importar Orçamento"
    // Auditoria
    QPushButton *Button34 = nullptr;        // "Importar API"
    QPushButton *Button36 = nullptr;        // "Gerar Auditoria TCE"
    QPushButton *Button5 = nullptr;         // "Ajusta SIM"
    QPushButton *Button42 = nullptr;        // "Receita"
    QPushButton *Button40 = nullptr;        // "Atualiza NE", disabled
    QPushButton *Button45 = nullptr;        // "Sair"
    // "Gerar o S.I.M." of the audit resend: AC2009 for a 2009 exercise,
    // Ac2010 for 2010 to 2022, each to users holding its right.
    QPushButton *AC2009 = nullptr;
    QPushButton *Ac2010 = nullptr;
    // ContasGoverno
    QPushButton *Button48 = nullptr;        // "Gerar PCG"
    QPushButton *Button54 = nullptr;        // "Imprimir Ofício"
    QPushButton *Button56 = nullptr;        // "Consultar Hitórico"
    QPushButton *Button60 = nullptr;        // "Sair"
    QPushButton *Button47 = nullptr;        // "Gerar o S.I.M.": the 2009 audit resend

    // Handlers that differ from the per-governo window's.
    void FormCreate();
    void FormShow() override;
    void RadioButton4Click();
    void ComboBox1Change() override;
    void SpinEdit1Change() override;
    void MaskEdit1Change() override;
    void Edit1Exit() override;
    void Button21Click() override;
    void Button26Click() override;
    void Button6Click();
    void Button56Click();
    void Button16Click();
    void Button54Click();
    void Button5Click();
    void Button43Click();
    void Button48Click();
    void Button1Click();
    void Button8Click();
    // The update send of the commitments (Button36, Button40 and SpeedButton3
    // click it); the window shows the last month's competence and folder.
    void Atz2010Click();
    // The audit resend of the exercise in the 2009 layout (AC2009, Button47)
    // and in the 2010 layout (Ac2010).
    void AC2009Click();
    void Ac2010Click();
    // "Atualiza 2009": both created hidden; the update send of the 2009 exercise.
    QPushButton *Atz2009 = nullptr;
    QPushButton *Button49 = nullptr;
    void Atz2009Click();
    void Label10Click() override;
    void Gera2010Click() override;
    void LimpaCompetencia() override;
    // Called once by the 2009 generation; does nothing.
    void RotinaVazia() {}

    TipoEnvioJanelaSim tipoEnvio() const override;

    // Shows the cover letter window modally (TImpOficio2010); replaceable (tests).
    std::function<void()> MostraOficio;

    // True while a run, a preview, the PCG, an update send or a submission runs.
    bool comandoLongoEmCurso() const { return m_comandoLongo; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void atualizaBotoesDeJanela() override;
    QList<QWidget *> entradasDaExecucao() const override;
    QList<QWidget *> botoesDaExecucao() const override;

private:
    void montaJanelaAntiga();
    // A button of a neighbouring service: enabled when the registry offers
    // the service, which a click then runs on the window's context.
    void ligaServico(QPushButton *botao, const QString &servico, bool longo = false);
    // Enables a button unless it waits for a service nobody offers.
    void habilita(QPushButton *botao, bool sim = true);
    // Runs a long command; refused (false) while another one runs.
    bool comandoLongo(const std::function<void()> &comando);
    // The cover letter with the send mode of its variant, back to 0 after it.
    void imprimeOficio(int modoEnvio);
    // The audit buttons the exercise and the user's rights offer.
    void mostraBotoesAuditoria();
    void geraAuditoria(bool layout2009);
    // An update send of the registry by its name; the window shows the last
    // month's competence and folder when it ends.
    void enviaAtualizacao(const QString &servico);

    bool m_comandoLongo = false;
    QList<QPushButton *> m_semServico;
};

// The window's single reference (empty while it is closed).
extern QPointer<TSIM> SIM;

#pragma once
// "Geração dos Arquivos do SIM-Licitação": the stand-alone procurement
// generator's window. It fills a SimContexto (older window, no governo) and
// calls GeraSimLicitacao; freed on close.
#include "sim/core/SimContexto.h"
#include "sim/tools/SimLicitacao.h"

#include <QPointer>
#include <QWidget>
#include <functional>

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

class TSimLicitacao : public QWidget {
    Q_OBJECT
public:
    explicit TSimLicitacao(platform::Database &db, QWidget *parent = nullptr);
    ~TSimLicitacao() override;

    QComboBox *ComboBox1 = nullptr;     // month
    QSpinBox *SpinEdit1 = nullptr;      // "Exercício:"
    QLineEdit *Edit1 = nullptr;         // "Município:"
    QLineEdit *Edit3 = nullptr;         // the municipality's name
    QLineEdit *Edit2 = nullptr;         // "Pasta de Saída:"
    QToolButton *SpeedButton1 = nullptr;
    QLineEdit *Edit6 = nullptr;         // "Processanco Dado:"
    QLineEdit *Edit5 = nullptr;         // "Ítens Verificados:"
    QLineEdit *Edit4 = nullptr;         // "Quantidade de Erros:"
    QLineEdit *Edit7 = nullptr;         // "Quantidade de Avisos:"
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr;
    QPushButton *Gera2010 = nullptr;    // "Gerar o S.I.M."
    QPushButton *Button21 = nullptr;    // "Consultar Histórico"
    QPushButton *Button10 = nullptr;    // "Apagar Competência", no action
    QPushButton *Button43 = nullptr;    // "Sair"
    QLineEdit *MaskEdit1 = nullptr;     // hidden: the competence MMYYYY

    SimContexto &contexto() { return m_ctx; }
    const EntidadeSimLicitacao &entidade() const { return m_entidade; }

    // Replaceable in tests.
    std::function<QString(QWidget *dono, const QString &inicial)> seletorPasta;
    std::function<void()> abreConsulta;
    LigacoesSimLicitacao ligacoes;

    void FormCreate();
    void ComboBox1Change();
    void Edit1Exit();
    void SpeedButton1Click();
    void Gera2010Click();
    void Button21Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void preencheContexto();
    platform::Database &m_db;
    SimContexto m_ctx;
    EntidadeSimLicitacao m_entidade;
};

extern QPointer<TSimLicitacao> SimLicitacao;

// Registers the factory "TSimLicitacao" of the main menu's "Sim Licitação".
void RegistraSimLicitacao();

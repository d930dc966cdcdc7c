#pragma once
// The budget printing window: the statements' boxes in the order they run,
// the general emission and the consistency check, and "Confirmar", which runs
// every ticked statement's window through its single reference.
#include <QWidget>
#include <vector>

class QCheckBox;
class QPushButton;

namespace platform {
class MainWindow;
}

namespace budget {

// How a box's window is run.
enum class ExecucaoCaixa {
    RodaEFecha,          // run, then closed
    FicaAberta,          // left open for the user
    FechaSeEmissaoGeral, // left open; closed at once once the general emission was clicked
    Nenhuma,             // the general emission box itself
};

struct CaixaImpressao {
    const char *nome;      // "CheckBox19"
    const char *legenda;
    const char *classe;    // window class run
    ExecucaoCaixa execucao;
};

// The twenty boxes, top to bottom (the order Confirmar runs them).
const std::vector<CaixaImpressao> &CaixasImpressao();

class TImpOrcamento : public QWidget {
public:
    explicit TImpOrcamento(platform::MainWindow &principal, QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;   // "Confirmar"
    QPushButton *Button2 = nullptr;   // "Cancelar"
    int EmissaoGeral = 0;

    QCheckBox *caixa(const char *nome) const;   // by name ("CheckBox5")

    void CheckBox18Click();
    void CheckBox19Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void executa(const CaixaImpressao &caixa);
    bool disponivel(const CaixaImpressao &caixa) const;

    platform::MainWindow &m_principal;
    std::vector<QCheckBox *> m_caixas;   // in the table's order
};

TImpOrcamento *CriaImpOrcamento(platform::MainWindow &principal);

}

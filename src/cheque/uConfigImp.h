#pragma once
// The cheque printer settings window "Configuração de Impressora de Cheque":
// model, port and back option, and the two signatures, kept in the settings
// file's printer section.
#include "cheque/ConfiguracaoCheque.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace cheque {

class TfrmConfigImp : public QDialog {
    Q_OBJECT
public:
    // Loads the settings file's printer section into the controls.
    explicit TfrmConfigImp(QWidget *parent = nullptr);

    // The settings saved by "Gravar Informações"; nothing after "Sair".
    const std::optional<ConfiguracaoCheque> &configuracaoGravada() const { return m_gravada; }

    // "Gravar Informações": stores the controls' settings and closes.
    void btnGravarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ConfiguracaoCheque doFormulario() const;

    ConfiguracaoCheque m_lida;   // as loaded: the two hidden options go back unchanged
    std::optional<ConfiguracaoCheque> m_gravada;
    QComboBox *m_modelo = nullptr;
    QComboBox *m_porta = nullptr;
    QCheckBox *m_verso = nullptr;
    QLineEdit *m_assinatura1 = nullptr;
    QLineEdit *m_tipo1 = nullptr;
    QLineEdit *m_assinatura2 = nullptr;
    QLineEdit *m_tipo2 = nullptr;
};

}

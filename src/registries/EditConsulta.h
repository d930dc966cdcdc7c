#pragma once
// The look-up edit of a registry window: a code edit, its look-up button and
// a read-only box with the name of the row the code names.
#include "CadastroBase.h"

#include <QObject>

class QLineEdit;
class QPushButton;

namespace registries {

class TCadastroBase;

class EditConsulta : public QObject {
public:
    EditConsulta(TCadastroBase &janela, const ConsultaCadastro &consulta);

    QLineEdit *codigo() const { return m_codigo; }
    QLineEdit *nome() const { return m_nome; }
    QPushButton *botao() const { return m_botao; }

    // Shows the name of the row the code names (empty when none).
    void consulta();
    // Opens the picker and writes the picked key into the code edit.
    void escolhe();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TCadastroBase &m_janela;
    const ConsultaCadastro &m_consulta;
    QLineEdit *m_codigo = nullptr;
    QLineEdit *m_nome = nullptr;
    QPushButton *m_botao = nullptr;
};

}

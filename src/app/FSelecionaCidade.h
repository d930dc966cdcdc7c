#pragma once
// The first-run form of "-config", TfrmSelecionaCidade. It renames
// the delivered empty database after the city and the exercise and points the
// settings at it.
#include <QDialog>
#include <QStringList>

class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// The 184 municipalities of Ceará, in capitals with their accents, in
// alphabetical order.
const QStringList &MunicipiosDoCeara();

// The delivered database "C:\QUARVO\CONTABILIDADE\DADOS\VARNEO.FDB" under the drive root.
QString BancoEntregue();

// Whether the text may become part of a file name: no path separator ("/" or
// "\"), no ".." and no control character.
bool TextoSeguroParaArquivo(const QString &texto);

class TfrmSelecionaCidade : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecionaCidade(QWidget *parent = nullptr);

    bool PodeFechar = false;

    void btnOKClick();
    void btnCancelarClick();

    QComboBox *cboCidade;
    QLineEdit *edtExercicio;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The program entry's use of the form: created, shown modally and freed.
void MostraFormularioSelecionaCidade();

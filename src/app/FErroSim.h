#pragma once
// The findings report of every export, check and import: all rows of SIM_ERROS
// under the name of the current governo's entity. Callers either run the
// report at once without showing the window (imprimeDireto) or show the window
// modally first (mostraModal); both go through the single reference ErroSim.
#include "platform/Report.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace platform {
class Database;
}

// The title and footer texts of the report.
inline const QString TituloErroSim =
    QStringLiteral("Erros/Avisos Relacionados com a Geração do Arquivo Digital - Versão SIAFIC 2023.09.22.1");
inline const QString RodapeErroSim = QStringLiteral("Sistema VARNEO - Modulo SIM -Versão SIAFIC 2023.09.22.1");
inline const QString FechamentoErroSim = QStringLiteral(
    " O Erro impede a geração do  Arquivo, porém os arquivos que provocaram os avisos serão encaminhados mesmo assim.");

// The report of the findings for a governo (CodigoGoverno's text): header
// variables from the governo's ENTIDADE row, findings ordered by OCORRENCIA3
// and TABELA. Only the findings of one module (SIM_ERROS.MODULO; empty: the
// SIM's, whose MODULO is null). Throws ConversionError when the governo is not
// an integer.
platform::report::Report RelatorioErroSim(platform::Database &db, const QString &codigoGoverno,
                                          const QString &modulo = {});

class TErroSim : public QDialog {
    Q_OBJECT
public:
    explicit TErroSim(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1 = nullptr;   // " Opções": "Imprimir", "Continuar e Imprimir só no Final"
    QCheckBox *CheckBox1 = nullptr;     // "Aplicar para todos"
    QPushButton *BitBtn1 = nullptr;     // "OK": runs the report
    int Tag = 0;
    QString Modulo;   // whose findings the report lists (empty: the SIM's)

    void selecionaOpcao(int indice);
    int opcao() const;   // -1 when none is selected

    // "OK": prepares the report anew and shows it in the modal preview.
    void BitBtn1Click();

    // The window of the single reference, created when it is empty.
    static TErroSim &instancia();
    // Direct report: option "Imprimir", Tag, then "OK"; the window is never
    // shown and stays alive for the next use.
    static void imprimeDireto(int tag = 1, const QString &modulo = {});
    // Window first: Tag, then shown modally; freed when it closes.
    static void mostraModal(int tag = 1, const QString &modulo = {});

protected:
    void showEvent(QShowEvent *event) override;

private:
    QRadioButton *m_opcoes[2] = {};
};

// The single reference; empty once the window has been closed.
extern QPointer<TErroSim> ErroSim;

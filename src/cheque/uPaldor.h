#pragma once
// The cheque window "Impressão de Cheque": the front as a drawn cheque with
// the amount in words on two lines, the back with the payment history, and
// the printer settings read at each show.
#include "cheque/ChequeTextos.h"
#include "cheque/ConfiguracaoCheque.h"
#include "cheque/uDigestor.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace platform {
class Database;
}

namespace cheque {

// What printing the front or the back takes from the window.
struct ImpressaoCheque {
    QString banco;
    QString valorMostrado;   // the text of lblValor
    QString favorecido;
    QString cidade;   // accents removed
    QString dataTexto;   // dd/mm/yyyy
    QString nome1;
    QString titulo1;
    QString nome2;
    QString titulo2;
    QStringList linhasVerso;
    ConfiguracaoCheque configuracao;
};

class TfrmPaldor : public QDialog {
    Q_OBJECT
public:
    TfrmPaldor(platform::Database &conexao, const QString &nomeEntidade, QWidget *parent = nullptr);

    // Fills the window from the record before it is shown. Throws
    // ConversionError for an account, amount, cheque number or bank that is
    // not a number.
    void PreencheCheque(const Tcheque &cheque);

    // Opens the settings window modally; the settings it saved, or nothing.
    using AbreConfiguracao = std::function<std::optional<ConfiguracaoCheque>(QWidget *owner)>;
    void setAbreConfiguracao(AbreConfiguracao abre) { m_abreConfiguracao = std::move(abre); }

    // The printing of the front and of the back; their buttons stay disabled
    // while none is registered.
    using Impressao = std::function<void(const ImpressaoCheque &)>;
    static void registraImpressao(Impressao frente, Impressao verso);

    const ConfiguracaoCheque &configuracao() const { return m_configuracao; }
    ImpressaoCheque impressao() const;

    // The show's step: front page, settings read (the settings window opened
    // when the printer section is missing), signatures shown.
    void CarregaConfiguracao();
    // "Configurar Impressora".
    void btnConfigurarClick();
    // "Verso do Cheque" and "Frente do Cheque".
    void mostraVerso();
    void mostraFrente();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void montaFrente();
    void montaVerso();
    void aplicaConfiguracao(const ConfiguracaoCheque &c);
    void ajustaLargura(int largura);

    platform::Database &m_conexao;
    QString m_nomeEntidade;
    Tcheque m_cheque;
    FrenteCheque m_frente;
    ConfiguracaoCheque m_configuracao;
    AbreConfiguracao m_abreConfiguracao;

    QStackedWidget *m_paginas = nullptr;
    QWidget *m_paginaFrente = nullptr;
    QWidget *m_paginaVerso = nullptr;
    QLabel *lblBanco = nullptr;
    QLabel *lblAgencia = nullptr;
    QLabel *lblDivAgencia = nullptr;
    QLabel *lblNumeroConta = nullptr;
    QLabel *lblNumeroContaDV = nullptr;
    QLabel *lblNumcheque = nullptr;
    QLabel *lblChequeDv = nullptr;
    QLabel *lblValor = nullptr;
    QLabel *lExtenso1 = nullptr;
    QLabel *lExtenso2 = nullptr;
    QLabel *lblNome_credor = nullptr;
    QLabel *lblCidade = nullptr;
    QLabel *lblDia = nullptr;
    QLabel *lblMes = nullptr;
    QLabel *lblAno = nullptr;
    QLabel *lblOrdenador = nullptr;
    QLabel *lblTipo1 = nullptr;
    QLabel *lblTesoureiro = nullptr;
    QLabel *lblTipo2 = nullptr;
    QLabel *imgLogo = nullptr;
    QPlainTextEdit *memVerso = nullptr;
    QPushButton *btnImprimirFrente = nullptr;
    QPushButton *btnImprimirVerso = nullptr;
};

}

#pragma once
// The import window " Importação dos Históricos de Receita e Despesa": the
// exercise, the source database, the unit filter and the kind of history;
// "Importar" fills the run's context and calls Importar.
#include "histimport/ImportaDados.h"
#include "platform/Database.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace histimport {

class TfrmImportaDados : public QDialog {
    Q_OBJECT
public:
    TfrmImportaDados(platform::Database &conexao, const ContextoPrincipal &principal, QWidget *parent = nullptr);
    ~TfrmImportaDados() override;

    QLineEdit *edtExercicio = nullptr;
    QLineEdit *edtPastaIN = nullptr;
    QLineEdit *MaskEdit1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLabel *lblProgresso = nullptr;
    QProgressBar *JvXPProgressBar1 = nullptr;
    QProgressBar *barraMes = nullptr;
    QPushButton *btnImportar = nullptr;
    QPushButton *btnConferirReceita = nullptr;
    QPushButton *btnConferirDespesa = nullptr;
    QPushButton *btnSair = nullptr;

    // The source connection, kept between runs.
    platform::Database SQLConnectionPlus;

    // The open-file dialog of the path field: title, filter and default suffix
    // in, the chosen file out ("" when cancelled). Tests install their own.
    using EscolheArquivo =
        std::function<QString(QWidget *dono, const QString &titulo, const QString &filtro, const QString &sufixo)>;
    void setEscolheArquivo(EscolheArquivo escolhe) { m_escolheArquivo = std::move(escolhe); }

    // The path field's button.
    void edtPastaINButtonClick();
    // "Importar"; true when the run went to its end.
    bool btnImportarClick();

    // The run's context as the fields stand.
    ContextoImportacao contexto();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class Barra;

    platform::Database &m_conexao;
    const ContextoPrincipal &m_principal;
    EscolheArquivo m_escolheArquivo;
    std::unique_ptr<Barra> m_barra;
};

}

#pragma once
// The windows of the two budget listings: the revenue forecast listing with
// its order, and the appropriation listing with its organ, unit and P.A.
// filters.
#include "budget/ListagensOrcamento.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Database;
class MainWindow;
}

namespace budget {

class TRelReceitaPrevisao : public QWidget {
public:
    TRelReceitaPrevisao(platform::Database &db, const QString &nomeEntidade, QWidget *parent = nullptr);

    QRadioButton *rbClassificacao = nullptr, *rbDescricao = nullptr;
    QPushButton *btnOk = nullptr, *btnSair = nullptr;

    void btnOkClick();

private:
    platform::Database &m_db;
    QString m_entidade;
};

class TRelDotacao : public QWidget {
public:
    TRelDotacao(platform::Database &db, const QString &nomeEntidade, QWidget *parent = nullptr);

    QLineEdit *edtOrgao = nullptr, *edtNomeOrgao = nullptr;
    QLineEdit *edtUnidade = nullptr, *edtNomeUnidade = nullptr;
    QLineEdit *edtProjeto = nullptr, *edtNomeProjeto = nullptr;
    QPushButton *btnOrgao = nullptr, *btnUnidade = nullptr, *btnProjeto = nullptr, *btnVisualizar = nullptr;

    // The filters in force (those whose name is shown).
    FiltrosDotacao filtros() const;

    void btnOrgaoClick();
    void btnUnidadeClick();
    void btnProjetoClick();
    void btnVisualizarClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void consultaOrgao();
    void consultaUnidade();
    void consultaProjeto();

    platform::Database &m_db;
    QString m_entidade;
};

TRelReceitaPrevisao *CriaRelReceitaPrevisao(platform::MainWindow &principal);
TRelDotacao *CriaRelDotacao(platform::MainWindow &principal);
// Shows a listing window ("TRelReceitaPrevisao", "TRelDotacao") as a child of
// the main window, created into its single reference when that is empty.
void MostraJanelaListagem(platform::MainWindow &principal, const QString &classe);

}

// Registers the budget windows' factories.
void RegistraModuloOrcamento();

#pragma once
// The detail rows of a registry window (rows by fund source of a forecast or
// an appropriation): their own grid, entry group and five buttons. While a
// row is inserted or edited the master window's panel is locked through
// aoMudarEstado; each change is applied to the database at once.
#include "CadastroBase.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace registries {

class ModeloGrade;
class TCadastroBase;

// A row of a detail's entry group: a code edit ("edt" + codigo), its look-up
// button ("btn" + nome) and a read-only box with the name ("edtNome" + nome).
struct LinhaConsulta {
    QWidget *linha = nullptr;
    QLineEdit *codigo = nullptr;
    QPushButton *botao = nullptr;
    QLineEdit *nome = nullptr;
};
LinhaConsulta NovaLinhaConsulta(QWidget *pai, const QString &codigo, const QString &nome);

class EditorDetalhe : public QWidget {
    Q_OBJECT
public:
    EditorDetalhe(platform::Database &db, const QString &tabela, std::vector<ColunaGrade> grade, QWidget *parent = nullptr);
    ~EditorDetalhe() override;

    platform::RowSet &dados() { return m_dados; }
    // Reads the rows of the statement (the master's current row).
    void abre(const QString &sql, const QVariantMap &parametros);
    void releia();

    QTableView *Grade = nullptr;
    QGroupBox *GrupoEntrada = nullptr;
    QPushButton *btnIncluir = nullptr, *btnAlterar = nullptr, *btnExcluir = nullptr, *btnSalvar = nullptr,
                *btnCancelar = nullptr;

    QString perguntaExcluir;
    bool perguntaSalvar = false;
    // The rows' edits: carrega shows the current row, grava writes the edits
    // into the row being saved, foca puts the focus on the first edit.
    std::function<void()> carrega, grava, focaInclusao, focaAlteracao;
    std::function<void()> aoIncluir;          // values of a new row
    std::function<void()> checa;              // before the post; refuses by a silent abort
    std::function<void()> aposGravar, aposExcluir;
    // Statements that stand or fall with a row's delete (the master's total):
    // run in the delete's transaction right after it.
    std::function<void()> naExclusao;
    std::function<void(bool editando)> aoMudarEstado;
    // The buttons' rights (empty: granted).
    std::function<void(const QString &botao)> exigeDireito;
    // Runs first in "Incluir", "Alterar", "Excluir" and "Cancelar" (after the
    // right); a refusal ends the button's action.
    std::function<void()> antesDaAcao;
    // Inserts, changes and deletes of the rows go to the change log, each in
    // the transaction of its write.
    LogCadastro log;

    void incluir();
    void alterar();
    void excluir();
    void salvar();
    void cancelar();
    void atualizaBotoes();

    // While a row is inserted or edited the master window's six buttons and
    // navigator rest; afterwards they follow the master's state again.
    static void TravaJanela(TCadastroBase &janela, bool editando);

private:
    platform::Database &m_db;
    platform::RowSet m_dados;
    std::vector<ColunaGrade> m_grade;
    ModeloGrade *m_modelo = nullptr;
};

}

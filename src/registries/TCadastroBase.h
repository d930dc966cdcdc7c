#pragma once
// The registry window: search page, data page and the six buttons, built from
// a registry description. Registries add their few particulars through the
// hooks and by reaching the named child widgets.
#include "CadastroBase.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace platform {
class MainWindow;
}

namespace registries {

class EditConsulta;
class ModeloGrade;

class TCadastroBase : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int ModoAbertura MEMBER ModoAbertura)
    Q_PROPERTY(int Tag MEMBER Tag)
    Q_PROPERTY(QString CodigoEscolhido MEMBER CodigoEscolhido)
public:
    TCadastroBase(platform::Database &db, const DescricaoCadastro &descricao, const QString &nomeEntidade = {},
                  QWidget *parent = nullptr);
    ~TCadastroBase() override;

    int ModoAbertura = 0;
    int Tag = 0;
    QString CodigoEscolhido;

    CadastroLogica &logica() { return *m_logica; }
    platform::RowSet &dados() { return m_logica->dados(); }

    QTabWidget *PageControl1 = nullptr;
    QWidget *PaginaConsulta = nullptr;
    QWidget *PaginaCadastro = nullptr;
    QTableView *JvDBGrid1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QPushButton *btnincluir = nullptr, *btnalterar = nullptr, *btnexcluir = nullptr, *btnsalvar = nullptr,
                *btncancelar = nullptr, *btnimprimir = nullptr;
    QWidget *navegador = nullptr;

    // Puts the data page's group box in a scroll area whose size hint is at
    // most `altura` pixels high (its full width), for a window whose edits are
    // taller than a small screen; the area grows with the window.
    void rolaDados(int altura);

    // The edit of a column ("BANNOME").
    QWidget *editDe(const QString &coluna) const;
    // Text of an edit as typed; value written into the record on save.
    QString textoDe(const QString &coluna) const;
    void defineTexto(const QString &coluna, const QString &texto);

    // Handlers (each runs inside the handler wrapper).
    void btnincluirClick();
    void btnalterarClick();
    void btnexcluirClick();
    void btnsalvarClick();
    void btncancelarClick();
    void btnimprimirClick();
    void pesquisa();   // Enter in the search text
    void ordenaPorTitulo(int coluna);
    void gradeEnter();   // double click or Enter in the grid
    void atualizaBotoes();

    // Hooks of a registry.
    std::function<void(TCadastroBase &)> aoMudarEstado;
    std::function<void(TCadastroBase &)> aoRolar;
    // Whether the description's picker condition holds in the listing and
    // the searches (empty: while a picker).
    std::function<bool()> condicaoSeletorAtiva;

    // Moves the rows of the columns' edits (with their look-up rows) from
    // the data page's group box to another form.
    void moveLinhas(const QStringList &colunas, QFormLayout &destino);

    // Refreshes edits from the current record.
    void carregaEdicoes();

    // Fills a zero-filled code edit on the left with zeros.
    void completaZeros(const QString &coluna);
    // A CNPJ edit's check: 14 digits passing the CNPJ check; otherwise
    // "CNPJ Inválido" and the focus goes back to the edit. True when valid.
    bool validaCnpj(const QString &coluna);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void gravaEdicoes();
    void foca(const QString &coluna);
    void escolhe();
    void aplicaDireitos();
    void limitaTamanhos();
    // Whether the record or one of its detail rows is inserted or edited.
    bool emEdicao();
    // A page change asked for by the user while a record is in edit: shows
    // the refusal; true when refused.
    bool recusaTrocaDePagina();
    QVariant valorDaEdicao(const CampoEdicao &campo) const;
    bool teclaEsc();
    const CampoEdicao *campoDe(QObject *edicao) const;
    void saiDaEdicao(const CampoEdicao &campo);

    platform::Database &m_db;
    const DescricaoCadastro &m_descricao;
    std::unique_ptr<CadastroLogica> m_logica;
    ModeloGrade *m_modelo = nullptr;
    std::map<QString, QWidget *> m_edicoes;
    std::vector<EditConsulta *> m_consultas;
    bool m_mudancaPropria = false;
    bool m_verificandoSaida = false;
};

// How a picker runs modally; tests install one that acts on the window.
using ExecutorModal = std::function<void(TCadastroBase &)>;
void DefineExecutorModal(ExecutorModal executor);   // empty restores the event loop

// Opens a registry as a picker (ModoAbertura 2, own modal window) and returns
// its Tag (0: nothing chosen) and, for text keys, CodigoEscolhido.
struct Escolha {
    int Tag = 0;
    QString CodigoEscolhido;
};
// prepara runs before the picker shows (an opener's filter fields).
// mantemJanela: the picker is hidden, not freed, after the pick (its
// factory hands out the one window it keeps).
Escolha AbreSeletor(const QString &classe, platform::MainWindow &principal,
                    const std::function<void(TCadastroBase &)> &prepara = {}, bool mantemJanela = false);

}

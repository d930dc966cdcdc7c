#pragma once
// "Consultas Avançadas": the SIM history query window. It lists the SIM (or
// PCG) history tables, queries one over a competence range into the grouped
// grid, draws the chart of its amounts, keeps user profiles, prints and
// exports. Created once; closing only hides it. The logic is in ConsultaSim.
#include "platform/GradeAgrupada.h"
#include "sim/tools/ConsultaSim.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class Database;
class MainWindow;
}

class TConsultaSIM : public QWidget {
    Q_OBJECT
public:
    // exercicio and codigoGoverno: the main window's, used when no SIM window exists.
    TConsultaSIM(platform::Database &db, const QString &nomeEntidade, int exercicio, const QString &codigoGoverno,
                 QWidget *parent = nullptr);
    ~TConsultaSIM() override;

    // --- controls --------------------------------------------------------------
    QFrame *PanelTopo = nullptr;          // the white band
    QLabel *lblNomeConsulta = nullptr;
    QWidget *PanelConteudo = nullptr;
    QLineEdit *edtCompetencia = nullptr;
    QLineEdit *edtCompetenciaFinal = nullptr;
    QComboBox *cmbTabela = nullptr;
    QPushButton *btnAtualizaConsulta = nullptr;   // "Consultar"
    QToolButton *btnFiltragem = nullptr;
    QToolButton *btnImprimir = nullptr;
    QToolButton *btnCampos = nullptr;
    QToolButton *btnGrupos = nullptr;
    QToolButton *btnAtualizaGrafico = nullptr;
    QToolButton *btnExportar = nullptr;
    QToolButton *btnExpandir = nullptr;
    QToolButton *btnPerfis = nullptr;
    QToolButton *btnSelDatas = nullptr;
    QTabWidget *cxGridGrade = nullptr;     // tab 0 table, tab 1 chart
    QTreeView *cxGridGradeDBTableView1 = nullptr;
    QFrame *PainelFiltro = nullptr;        // the filter box
    QLabel *lblFiltro = nullptr;
    QChartView *cxGridGradeDBChartView1 = nullptr;
    QFrame *PainelCampos = nullptr;
    QTreeWidget *lstCampos = nullptr;
    QFrame *PainelGrupos = nullptr;
    QTreeWidget *lstGrupos = nullptr;
    QFrame *PainelPerfis = nullptr;
    QTreeWidget *TreeView = nullptr;
    QTableWidget *gridGrupos = nullptr;
    QTableWidget *gridCampos = nullptr;
    QPushButton *btnNovo = nullptr;
    QPushButton *btnExcluir = nullptr;
    QMenu *menuImprimir = nullptr;
    QMenu *menuExportar = nullptr;

    // --- state --------------------------------------------------------------------
    QString TipoConsulta;
    QString CompetenciaSim;
    int IdConsulta = 0;
    bool TelaCheia = false;
    QString MunicipioEntidade;
    QString EstadoEntidade;
    platform::grade::ModeloGrade &grade() { return m_grade; }
    const platform::grade::Grafico &grafico() const { return m_grafico; }
    const PainelGruposSim &painelGrupos() const { return m_painelGrupos; }
    QString tituloImpressao() const { return m_tituloImpressao; }
    QString perfilSelecionado() const { return m_perfil; }

    // --- services (replaceable in tests) ----------------------------------------------
    // The SIM window the context is read from (none: nullptr).
    std::function<const SimContexto *()> janelaSim;
    // The profile name of "Novo" (empty: cancelled).
    std::function<QString()> pedeNomePerfil;
    // The file of an export (empty: cancelled): dialog filter and default suffix.
    std::function<QString(const QString &filtro, const QString &sufixo)> pedeArquivo;

    // --- operations ----------------------------------------------------------------------
    void FormActivate();
    void btnAtualizaConsultaClick();
    void ExecutaConsulta();
    void MontaGraficoPorGrupos();
    void btnAtualizaGraficoClick();
    void btnCamposClick();
    void btnGruposClick();
    void marcaGrupo(int nivel, bool marcado);
    void alternaTelaCheia();
    void btnFiltragemClick(bool pressionado);
    // Profiles.
    void btnPerfisClick();
    void CarregaPerfis();
    void selecionaPerfil(const QString &nome);
    void AplicaPerfil();
    void btnNovoClick();
    void btnExcluirClick();
    void renomeiaPerfil(const QString &anterior, const QString &novo);
    // Printing and exports.
    void btnImprimirClick();
    void imprimeGrade();
    void imprimeGrafico();
    void exportaPlanilha();
    void exportaXml();
    void exportaHtml();
    void exportaTexto();
    void ExportaGraficoImagem(const char *formato);
    QImage imagemGrafico() const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void criaControles();
    void montaColunasDaVisao();
    void sincronizaExpansao();
    void desenhaGrafico();
    void atualizaFiltro();
    void editaFiltro();
    void menuCabecalho(const QPoint &ponto);
    void carregaLinhasPerfil();
    void exportaTabela(const QString &filtro, const QString &sufixo,
                       const std::function<void(const QString &)> &grava);
    ContextoConsultaSim contexto() const;

    platform::Database &m_db;
    QString m_nomeEntidade;
    int m_exercicio = 0;
    QString m_codigoGoverno;
    std::optional<int> m_governo;
    platform::grade::ModeloGrade m_grade;
    platform::grade::Grafico m_grafico;
    PainelGruposSim m_painelGrupos;
    QStringList m_catalogo;
    QString m_tituloImpressao;
    QString m_perfil;
    std::vector<LinhaPerfilSim> m_linhasGrupo;
    std::vector<LinhaPerfilSim> m_linhasCampo;
    bool m_sincronizando = false;
    bool m_preenchendo = false;
};

extern QPointer<TConsultaSIM> ConsultaSIM;

// Registers the factory "TConsultaSIM" of the SIM windows and the main menu.
void RegistraConsultaSim();

#pragma once
// A grid over fetched rows with grouping levels: group rows carrying their
// sums, a footer after each group and one after all rows, column visibility,
// a filter of column conditions and the expansion of every group. It is a
// tree model for a QTreeView; the rows as shown (collapsed groups as they are)
// are plain data that printing, exports and tests read. The chart's data
// groups and series are bound here too, so that its categories and sums are
// computed without a widget.
#include "Currency.h"

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform::grade {

struct Coluna {
    QString campo;          // the bound field
    QString titulo;         // caption; profiles match columns by it
    int largura = 0;        // pixels
    bool visivel = true;
    bool soma = false;      // an amount: summed in the footers and the group rows
    int indiceGrupo = -1;   // grouping level (0 outermost), -1 not grouped
};

// One condition of a filter; the conditions of a filter all hold for a row.
struct CondicaoFiltro {
    QString campo;
    QString operador;   // "=", "<>", "<", "<=", ">", ">=", "contém"
    QString valor;      // as typed; compared as a number when both sides are numbers
    friend bool operator==(const CondicaoFiltro &, const CondicaoFiltro &) = default;
};

struct Filtro {
    std::vector<CondicaoFiltro> condicoes;
    bool vazio() const { return condicoes.empty(); }
    // A stable text of the conditions (empty for no condition) and back; a
    // text that is not such a serialisation gives no condition.
    QString serializa() const;
    static Filtro deserializa(const QString &texto);
    static const QStringList &operadores();
    friend bool operator==(const Filtro &, const Filtro &) = default;
};

// A row as the grid shows it.
struct LinhaMostrada {
    enum Tipo { Dados, Grupo, RodapeGrupo, Rodape };
    Tipo tipo = Dados;
    int nivel = 0;                             // group level of group rows and group footers
    QStringList textos;                        // one per visible column, as displayed
    std::vector<std::optional<Currency>> numeros;   // the amount behind each text, where it is one
};

// The cell text of a value: Currency "1.234,50", dates dd/mm/yyyy, others as text.
QString textoCelula(const QVariant &valor, bool soma);

class ModeloGrade : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ModeloGrade(QObject *parent = nullptr);
    ~ModeloGrade() override;

    // Replaces every column, row, grouping and the filter. Amount columns hold
    // Currency values afterwards (null stays null).
    void carrega(std::vector<Coluna> colunas, std::vector<QVariantList> linhas);
    const std::vector<Coluna> &colunas() const { return m_colunas; }
    int indiceColuna(const QString &campo) const;
    int indicePorTitulo(const QString &titulo) const;
    int quantidadeLinhas() const { return int(m_linhas.size()); }
    const std::vector<QVariantList> &linhas() const { return m_linhas; }

    void defineVisivel(int coluna, bool visivel);
    // Puts the column at the given grouping level (the others move down) or
    // ungroups it (-1); levels stay numbered 0, 1, ... in order.
    void defineGrupo(int coluna, int indice);
    // The grouped columns, outermost first.
    std::vector<int> colunasAgrupadas() const;

    void defineFiltro(Filtro filtro);
    const Filtro &filtro() const { return m_filtro; }
    // Rows that pass the filter, in their order.
    const std::vector<int> &linhasFiltradas() const { return m_filtradas; }

    // The footer's sum of an amount column over the filtered rows.
    Currency somaRodape(int coluna) const;

    // Expansion of the group rows; each change emits expansaoMudou().
    void expandeTudo();
    void recolheTudo();
    // Group rows of levels 0..nivel expanded, deeper ones collapsed.
    void expandeAteNivel(int nivel);
    void defineExpandido(const QModelIndex &grupo, bool expandido);
    bool expandido(const QModelIndex &grupo) const;
    // Every group row of the tree, for a view that mirrors the expansion.
    QModelIndexList gruposDoModelo() const;

    std::vector<LinhaMostrada> linhasMostradas() const;
    // Captions of the visible columns, in order.
    QStringList titulosVisiveis() const;
    LinhaMostrada::Tipo tipoDe(const QModelIndex &index) const;

    // QAbstractItemModel: the visible columns.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void expansaoMudou();
    void colunasMudaram();

private:
    struct No;
    void reconstroi();
    void filtra();
    const std::vector<int> &rank(int coluna) const;
    void montaNivel(No &no, int nivel, const std::vector<int> &grupos, const std::vector<const std::vector<int> *> &ranks);
    const No *noDe(const QModelIndex &index) const;
    QStringList textosDe(const No &no, int linha, std::vector<std::optional<Currency>> *numeros) const;
    void mostra(const No &no, std::vector<LinhaMostrada> &saida) const;
    std::vector<int> visiveis() const;

    std::vector<Coluna> m_colunas;
    std::vector<QVariantList> m_linhas;
    std::vector<int> m_filtradas;
    std::vector<int> m_ordem;   // the filtered rows in group order
    mutable std::vector<std::vector<int>> m_ranks;   // per column, once needed
    Filtro m_filtro;
    std::unique_ptr<No> m_raiz;
    std::vector<int> m_visiveis;
    std::vector<int> m_somadas;
};

// The chart over a grid: one series per amount column and up to 50 data
// groups, each bound to a field, that give the categories level by level.
struct SerieGrafico {
    QString nome;     // "CS_<field>"
    QString campo;
    bool visivel = true;
};

struct GrupoDadosGrafico {
    QString campo;    // empty: unbound
    bool visivel = false;
};

struct Grafico {
    static constexpr int QuantidadeGrupos = 50;
    QString titulo;
    std::vector<SerieGrafico> series;
    std::array<GrupoDadosGrafico, QuantidadeGrupos> grupos;

    void limpa();
    // The data groups bound to the grid's grouped columns in grouping order;
    // the rest unbound and hidden.
    void ligaGrupos(const ModeloGrade &grade);

    struct Categoria {
        QStringList rotulos;             // one per visible data group
        std::vector<Currency> valores;   // one per visible series
    };
    // The categories of the filtered rows: one per distinct combination of the
    // visible data groups' values, in order of those values; without a data
    // group, one category of all rows.
    std::vector<Categoria> categorias(const ModeloGrade &grade) const;
};

}

/*
 * Turns fetched rows into a filtered, grouped and summed tree for a view, and computes a chart's
 * categories from the same filtered rows. A load or a new filter first recomputes the list of
 * passing rows. A rebuild then orders that list by the cached ranks of the grouped columns, cuts
 * it into nested ranges and adds the sums up from the innermost groups. Model indexes hold raw
 * pointers to the tree's nodes, so each rebuild after construction runs inside a model reset.
 * Expansion lives in the nodes and starts collapsed again after a rebuild.
 */
#include "GradeAgrupada.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <algorithm>
#include <map>

namespace platform::grade {

namespace {

// First line of a serialised filter; deserializa gives an empty filter for a text that does not
// start with exactly this line.
const QString CabecalhoFiltro = QStringLiteral("filtro-grade 1");

// Makes a field fit on one line between tabs, so that the splits in deserializa cut only at real
// separators. The backslash is escaped too, otherwise a typed backslash followed by "t" would come
// back as a tab.
QString escapa(const QString &texto)
{
    QString saida;
    saida.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'\\')
            saida += QStringLiteral("\\\\");
        else if (c == u'\t')
            saida += QStringLiteral("\\t");
        else if (c == u'\n')
            saida += QStringLiteral("\\n");
        else if (c == u'\r')
            saida += QStringLiteral("\\r");
        else
            saida += c;
    }
    return saida;
}

QString desescapa(const QString &texto)
{
    QString saida;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A lone backslash at the end has nothing to escape and is kept as it is.
        if (texto[i] != u'\\' || i + 1 == texto.size()) {
            saida += texto[i];
            continue;
        }
        const QChar c = texto[++i];
        // A character without a special meaning stands for itself, which is also how a doubled
        // backslash becomes a single one.
        saida += c == u't' ? QChar(u'\t') : c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c;
    }
    return saida;
}

bool ehCurrency(const QVariant &v)
{
    return v.typeId() == qMetaTypeId<Currency>();
}

// Orders two cell values: nulls first, numbers by value, others as text.
int compara(const QVariant &a, const QVariant &b)
{
    // Two nulls are equal, so null cells fall into one group instead of one group each.
    const bool na = a.isNull(), nb = b.isNull();
    if (na || nb)
        return na == nb ? 0 : na ? -1 : 1;
    // Reads both strings in place, without a copy per comparison; sorting calls this many times.
    // The order is case-sensitive, so "a" and "A" are different values and form different groups.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return static_cast<const QString *>(a.constData())->compare(*static_cast<const QString *>(b.constData()));
    if (ehCurrency(a) && ehCurrency(b)) {
        const Currency x = a.value<Currency>(), y = b.value<Currency>();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // The type of the left value picks the comparison and the right one is converted to it; the
    // values of a column are expected to share a type.
    switch (a.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case QMetaType::QDate: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case QMetaType::QDateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    default:
        return a.toString().compare(b.toString());
    }
}

// Reads a typed number, or gives nothing when the text is not one. With a comma the dots are
// thousands separators: "1.234,50" loses its dot, then the comma becomes the decimal point, giving
// "1234.50". Without a comma the text goes to the parser with its dots unchanged.
std::optional<Currency> numeroDe(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // "1.234,50" (Brazilian) or "1234.50".
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    try {
        return Currency::fromString(t);
    } catch (...) {
        // A parse failure only means "not a number"; satisfaz then falls back to comparing dates
        // or text.
        return std::nullopt;
    }
}

std::optional<Currency> numeroDe(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    if (ehCurrency(v))
        return v.value<Currency>();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return Currency::fromVariant(v);
    default:
        return numeroDe(v.toString());
    }
}

// Tests one cell against one condition. The comparison is by amount when both sides are numbers
// and the cell is not text, by date when a date cell meets a valid dd/MM/yyyy value, and by
// trimmed text otherwise.
bool satisfaz(const QVariant &valor, const CondicaoFiltro &c)
{
    const QString &op = c.operador;
    if (valor.isNull()) {
        // An empty cell equals only an empty value.
        if (op == QLatin1String("="))
            return c.valor.isEmpty();
        // A null cell differs from any typed value, but fails the order comparisons and "contém".
        return op == QLatin1String("<>") && !c.valor.isEmpty();
    }
    // "contém" searches the text as displayed, so "234,5" finds an amount shown as "1.234,50".
    const QString texto = textoCelula(valor, false);
    if (op == QStringLiteral("contém"))
        return texto.contains(c.valor, Qt::CaseInsensitive);
    int r;
    const auto a = numeroDe(valor);
    const auto b = numeroDe(c.valor);
    // Text cells stay out of the number comparison even when they hold digits: a text "10" comes
    // before a text "9".
    if (a && b && valor.typeId() != QMetaType::QString)
        r = *a < *b ? -1 : *a > *b ? 1 : 0;
    else if (valor.typeId() == QMetaType::QDate && QDate::fromString(c.valor, QStringLiteral("dd/MM/yyyy")).isValid()) {
        const QDate x = valor.toDate(), y = QDate::fromString(c.valor, QStringLiteral("dd/MM/yyyy"));
        r = x < y ? -1 : x > y ? 1 : 0;
    } else
        r = valor.toString().trimmed().compare(c.valor.trimmed());
    if (op == QLatin1String("="))
        return r == 0;
    if (op == QLatin1String("<>"))
        return r != 0;
    if (op == QLatin1String("<"))
        return r < 0;
    if (op == QLatin1String("<="))
        return r <= 0;
    if (op == QLatin1String(">"))
        return r > 0;
    if (op == QLatin1String(">="))
        return r >= 0;
    // An operator outside the list restricts nothing. deserializa refuses such operators, but
    // defineFiltro takes a filter unchecked.
    return true;
}

}

// --- Filter ----------------------------------------------------------------------

const QStringList &Filtro::operadores()
{
    // deserializa accepts exactly these texts and satisfaz compares against them literally, so a
    // new operator needs an entry here and a branch there.
    static const QStringList lista{QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                   QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">="),
                                   QStringLiteral("contém")};
    return lista;
}

// Writes the header line and then one line per condition: field, operator and value separated by
// tabs. The order of the conditions is kept, so the same conditions in another order give another
// text.
QString Filtro::serializa() const
{
    if (condicoes.empty())
        return {};
    QStringList linhas{CabecalhoFiltro};
    for (const CondicaoFiltro &c : condicoes)
        linhas << escapa(c.campo) + u'\t' + escapa(c.operador) + u'\t' + escapa(c.valor);
    return linhas.join(u'\n');
}

Filtro Filtro::deserializa(const QString &texto)
{
    Filtro filtro;
    const QStringList linhas = texto.split(u'\n');
    if (linhas.isEmpty() || linhas.front() != CabecalhoFiltro)
        return filtro;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QStringList partes = linhas[i].split(u'\t');
        // One malformed line discards the whole filter, including the conditions already read; a
        // partly restored filter would show rows that the saved one hid.
        if (partes.size() != 3 || !operadores().contains(desescapa(partes[1])))
            return {};
        filtro.condicoes.push_back({desescapa(partes[0]), desescapa(partes[1]), desescapa(partes[2])});
    }
    return filtro;
}

QString textoCelula(const QVariant &valor, bool soma)
{
    if (valor.isNull())
        return {};
    if (ehCurrency(valor))
        return valor.value<Currency>().formatBr();
    // Values of an amount column that are not Currency yet are converted first, so an integer 5 is
    // formatted like the other amounts.
    if (soma)
        return Currency::fromVariant(valor).formatBr();
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(valor.toByteArray());
    default:
        return valor.toString();
    }
}

// --- Tree ---------------------------------------------------------------------------

// A group (or the root) over a range of the ordered rows, with its sums; its
// children in the model are its inner groups, or its rows, and then its footer.
// Rows have no node of their own: their indexes point at their group's
// `dados` marker, the row number being the index's.
struct ModeloGrade::No {
    LinhaMostrada::Tipo tipo = LinhaMostrada::Grupo;
    int nivel = -1;          // group level (the root -1)
    int colunaGrupo = -1;    // group: the grouped column
    size_t inicio = 0;       // range of m_ordem
    size_t fim = 0;
    std::vector<Currency> somas;   // per summed column
    bool expandido = false;
    No *pai = nullptr;
    int posicao = 0;         // row among the parent's children
    std::vector<std::unique_ptr<No>> grupos;
    std::unique_ptr<No> rodape;
    std::unique_ptr<No> dados;     // marker of the rows of a group without inner groups

    // Children in the model, the footer counted last. A group of three rows with a footer has
    // four: rows 0 to 2 and the footer at 3. A node with neither inner groups nor rows still
    // counts its footer.
    int quantidadeFilhos() const
    {
        return int(grupos.empty() ? fim - inicio : grupos.size()) + (rodape ? 1 : 0);
    }
};

ModeloGrade::ModeloGrade(QObject *parent) : QAbstractItemModel(parent)
{
    // Builds a root with only its footer, so that noDe, rowCount and the expansion methods have a
    // node to work on before the first load.
    reconstroi();
}

// Defined here because No is complete only in this file and unique_ptr needs the complete type to
// delete the root.
ModeloGrade::~ModeloGrade() = default;

void ModeloGrade::carrega(std::vector<Coluna> colunas, std::vector<QVariantList> linhas)
{
    beginResetModel();
    m_colunas = std::move(colunas);
    m_linhas = std::move(linhas);
    m_filtro = {};
    // The ranks describe the cells of one load, so new rows must drop them. The outer vector gets
    // its final size here, which keeps references returned by rank valid while other columns are
    // ranked.
    m_ranks.assign(m_colunas.size(), {});
    for (size_t c = 0; c < m_colunas.size(); ++c) {
        if (!m_colunas[c].soma)
            continue;
        // Converts amounts once, so that the sums only need to test for Currency. Nulls and cells
        // beyond the end of a short row are left alone.
        for (QVariantList &linha : m_linhas) {
            if (int(c) < linha.size() && !linha.at(qsizetype(c)).isNull() && !ehCurrency(linha.at(qsizetype(c))))
                linha[qsizetype(c)] = QVariant::fromValue(Currency::fromVariant(linha.at(qsizetype(c))));
        }
    }
    // The filter must run before the rebuild, which starts from m_filtradas. The signal comes
    // after the reset has ended, so that its receivers read the finished model.
    filtra();
    reconstroi();
    endResetModel();
    emit colunasMudaram();
}

int ModeloGrade::indiceColuna(const QString &campo) const
{
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Matches the caption exactly, unlike the field lookup, which ignores case; the first column wins
// when captions repeat.
int ModeloGrade::indicePorTitulo(const QString &titulo) const
{
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].titulo == titulo)
            return int(i);
    return -1;
}

void ModeloGrade::defineVisivel(int coluna, bool visivel)
{
    if (coluna < 0 || size_t(coluna) >= m_colunas.size() || m_colunas[size_t(coluna)].visivel == visivel)
        return;
    beginResetModel();
    m_colunas[size_t(coluna)].visivel = visivel;
    // Only the list of shown columns changes. The tree does not depend on visibility, so the nodes
    // keep their expansion state, and hidden columns can still group and be summed.
    m_visiveis = visiveis();
    endResetModel();
    emit colunasMudaram();
}

std::vector<int> ModeloGrade::colunasAgrupadas() const
{
    std::vector<int> grupos;
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].indiceGrupo >= 0)
            grupos.push_back(int(i));
    // The stable sort keeps column order when two columns were loaded with the same level.
    std::stable_sort(grupos.begin(), grupos.end(),
                     [this](int a, int b) { return m_colunas[size_t(a)].indiceGrupo < m_colunas[size_t(b)].indiceGrupo; });
    return grupos;
}

void ModeloGrade::defineGrupo(int coluna, int indice)
{
    if (coluna < 0 || size_t(coluna) >= m_colunas.size())
        return;
    // The column is taken out before it is inserted, so the index counts among the other groups.
    // With A and B grouped, putting C at 1 gives A, C, B, and putting A at 1 gives B, A. An index
    // past the end appends.
    std::vector<int> grupos = colunasAgrupadas();
    std::erase(grupos, coluna);
    if (indice >= 0)
        grupos.insert(grupos.begin() + std::min<size_t>(size_t(indice), grupos.size()), coluna);
    beginResetModel();
    for (Coluna &c : m_colunas)
        c.indiceGrupo = -1;
    // Renumbering from zero closes the gap left by a column that was moved or ungrouped.
    for (size_t i = 0; i < grupos.size(); ++i)
        m_colunas[size_t(grupos[i])].indiceGrupo = int(i);
    reconstroi();
    endResetModel();
    emit colunasMudaram();
}

void ModeloGrade::defineFiltro(Filtro filtro)
{
    beginResetModel();
    // The cached ranks stay valid, because they cover all loaded rows and not just the filtered
    // ones.
    m_filtro = std::move(filtro);
    filtra();
    reconstroi();
    endResetModel();
}

void ModeloGrade::filtra()
{
    m_filtradas.clear();
    m_filtradas.reserve(m_linhas.size());
    // Fields are resolved to columns once instead of once per row. The pointers refer to m_filtro,
    // which must not change during this method.
    std::vector<std::pair<int, const CondicaoFiltro *>> condicoes;
    for (const CondicaoFiltro &c : m_filtro.condicoes) {
        // A condition on a field the grid does not have holds for every row.
        const int coluna = indiceColuna(c.campo);
        if (coluna >= 0)
            condicoes.emplace_back(coluna, &c);
    }
    for (size_t l = 0; l < m_linhas.size(); ++l) {
        const QVariantList &linha = m_linhas[l];
        const bool passa = std::all_of(condicoes.begin(), condicoes.end(), [&linha](const auto &c) {
            // A row shorter than the column index is tested as if the cell were null.
            return satisfaz(c.first < linha.size() ? linha.at(c.first) : QVariant(), *c.second);
        });
        if (passa)
            m_filtradas.push_back(int(l));
    }
}

const std::vector<int> &ModeloGrade::rank(int coluna) const
{
    // An empty vector means "not computed yet"; without rows there is nothing to compute.
    std::vector<int> &r = m_ranks[size_t(coluna)];
    if (!r.empty() || m_linhas.empty())
        return r;
    // Each row's place among the column's distinct values (nulls first),
    // computed once per load: the distinct values are sorted, not the rows.
    static const QVariant nulo;
    const auto valor = [this, coluna](size_t l) -> const QVariant & {
        const QVariantList &linha = m_linhas[l];
        return coluna < linha.size() ? linha.at(coluna) : nulo;
    };
    std::vector<QVariant> distintos;
    std::vector<int> codigo(m_linhas.size(), -1);   // index in distintos, -1 null
    QHash<QString, int> textos;
    std::map<qlonglong, int> inteiros;
    // Columns holding only text or only integers, besides nulls, take the quick path through
    // distinct values. Another type, or a mix of the two, falls back to sorting all the rows.
    bool porHash = true;
    for (size_t l = 0; l < m_linhas.size() && porHash; ++l) {
        const QVariant &v = valor(l);
        if (v.isNull())
            continue;
        if (v.typeId() == QMetaType::QString) {
            const QString &t = *static_cast<const QString *>(v.constData());
            auto it = textos.constFind(t);
            if (it == textos.constEnd()) {
                it = textos.insert(t, int(distintos.size()));
                distintos.push_back(v);
            }
            codigo[l] = *it;
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            const auto [it, novo] = inteiros.try_emplace(v.toLongLong(), int(distintos.size()));
            if (novo)
                distintos.push_back(v);
            codigo[l] = it->second;
        } else {
            porHash = false;
        }
        if (!textos.isEmpty() && !inteiros.empty())
            porHash = false;
    }
    r.assign(m_linhas.size(), 0);
    if (porHash) {
        std::vector<int> ordem(distintos.size());
        for (size_t i = 0; i < ordem.size(); ++i)
            ordem[i] = int(i);
        std::sort(ordem.begin(), ordem.end(),
                  [&](int a, int b) { return compara(distintos[size_t(a)], distintos[size_t(b)]) < 0; });
        // Ranks start at 1 here and leave 0 for nulls. The cells "B", null, "A", "B" get the codes
        // 0, -1, 1, 0; sorting puts "A" first, so the ranks are 2, 0, 1, 2.
        std::vector<int> posicao(distintos.size());
        for (size_t i = 0; i < ordem.size(); ++i)
            posicao[size_t(ordem[i])] = int(i) + 1;
        for (size_t l = 0; l < m_linhas.size(); ++l)
            r[l] = codigo[l] < 0 ? 0 : posicao[size_t(codigo[l])];
        return r;
    }
    std::vector<int> ordem(m_linhas.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = int(i);
    std::sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const int c = compara(valor(size_t(a)), valor(size_t(b)));
        // The row number breaks ties, which makes the result repeatable although std::sort is not
        // stable.
        return c ? c < 0 : a < b;
    });
    // Neighbours that compare equal share a rank and the next different value gets the next
    // number. Without gaps the largest rank stays below the row count, which bounds the counting
    // array in reconstroi.
    int atual = 0;
    for (size_t i = 0; i < ordem.size(); ++i) {
        if (i > 0 && compara(valor(size_t(ordem[i - 1])), valor(size_t(ordem[i]))) != 0)
            ++atual;
        r[size_t(ordem[i])] = atual;
    }
    return r;
}

void ModeloGrade::reconstroi()
{
    m_visiveis = visiveis();
    m_somadas.clear();
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].soma)
            m_somadas.push_back(int(i));
    const std::vector<int> grupos = colunasAgrupadas();
    std::vector<const std::vector<int> *> ranks;
    // Pointers into m_ranks; ranking another column fills its own vector and does not move these.
    for (const int g : grupos)
        ranks.push_back(&rank(g));
    m_ordem = m_filtradas;
    // A stable counting sort per level, innermost first, orders the rows by
    // their groups and keeps each group's rows in their order.
    std::vector<int> trabalho(m_ordem.size());
    for (auto r = ranks.rbegin(); r != ranks.rend(); ++r) {
        const std::vector<int> &rk = **r;
        int maior = 0;
        for (const int l : m_ordem)
            maior = std::max(maior, rk[size_t(l)]);
        // After the running sum, entry k holds the first position for rank k. Ranks 2, 0, 2 give
        // the starts 0, 1, 1 and a final 3: the rank 0 row goes to position 0 and the two rank 2
        // rows to 1 and 2, in their previous order.
        std::vector<size_t> inicio(size_t(maior) + 2, 0);
        for (const int l : m_ordem)
            ++inicio[size_t(rk[size_t(l)]) + 1];
        for (size_t i = 1; i < inicio.size(); ++i)
            inicio[i] += inicio[i - 1];
        for (const int l : m_ordem)
            trabalho[inicio[size_t(rk[size_t(l)])]++] = l;
        // The old order becomes scratch space, which the next level overwrites completely.
        m_ordem.swap(trabalho);
    }
    m_raiz = std::make_unique<No>();
    m_raiz->expandido = true;
    m_raiz->fim = m_ordem.size();
    montaNivel(*m_raiz, 0, grupos, ranks);
    // montaNivel gives the root no footer because it has no parent. This one must be added after
    // the sums exist, and its position is taken once it counts as a child itself.
    m_raiz->rodape = std::make_unique<No>();
    m_raiz->rodape->tipo = LinhaMostrada::Rodape;
    m_raiz->rodape->somas = m_raiz->somas;
    m_raiz->rodape->pai = m_raiz.get();
    m_raiz->rodape->posicao = m_raiz->quantidadeFilhos() - 1;
}

// Splits the node's range into one child per run of equal ranks, or adds up its rows when no
// grouping level is left. Relies on m_ordem being sorted by all the group ranks, so that equal
// values lie side by side.
void ModeloGrade::montaNivel(No &no, int nivel, const std::vector<int> &grupos,
                             const std::vector<const std::vector<int> *> &ranks)
{
    no.somas.assign(m_somadas.size(), Currency());
    if (size_t(nivel) < grupos.size()) {
        const std::vector<int> &r = *ranks[size_t(nivel)];
        size_t i = no.inicio;
        while (i < no.fim) {
            size_t j = i + 1;
            while (j < no.fim && r[size_t(m_ordem[j])] == r[size_t(m_ordem[i])])
                ++j;
            auto filho = std::make_unique<No>();
            filho->nivel = nivel;
            filho->colunaGrupo = grupos[size_t(nivel)];
            filho->inicio = i;
            filho->fim = j;
            filho->pai = &no;
            filho->posicao = int(no.grupos.size());
            // The recursion must finish before the child's sums are added to this node. Each row's
            // amounts are thus read once, at the innermost level, whatever the depth.
            montaNivel(*filho, nivel + 1, grupos, ranks);
            for (size_t s = 0; s < no.somas.size(); ++s)
                no.somas[s] += filho->somas[s];
            // Moving the pointer leaves the node at its address, so the parent pointers stored by
            // its own children stay valid.
            no.grupos.push_back(std::move(filho));
            i = j;
        }
    } else {
        for (size_t i = no.inicio; i < no.fim; ++i) {
            const QVariantList &linha = m_linhas[size_t(m_ordem[i])];
            for (size_t s = 0; s < m_somadas.size(); ++s) {
                const int c = m_somadas[s];
                if (c < linha.size() && ehCurrency(linha.at(c)))
                    no.somas[s] += *static_cast<const Currency *>(linha.at(c).constData());
            }
        }
        no.dados = std::make_unique<No>();
        no.dados->tipo = LinhaMostrada::Dados;
        no.dados->pai = &no;
    }
    if (no.pai) {
        // Every group shows a footer with its sums after its rows.
        no.rodape = std::make_unique<No>();
        no.rodape->tipo = LinhaMostrada::RodapeGrupo;
        // The level passed in is that of the children, so the footer takes the level of its own
        // group.
        no.rodape->nivel = nivel - 1;
        no.rodape->pai = &no;
        no.rodape->somas = no.somas;
        no.rodape->posicao = no.quantidadeFilhos() - 1;
    }
}

// Gives a zero amount for a column that is not summed.
Currency ModeloGrade::somaRodape(int coluna) const
{
    for (size_t s = 0; s < m_somadas.size(); ++s)
        if (m_somadas[s] == coluna)
            return m_raiz->somas[s];
    return {};
}

std::vector<int> ModeloGrade::visiveis() const
{
    std::vector<int> v;
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].visivel)
            v.push_back(int(i));
    return v;
}

QStringList ModeloGrade::titulosVisiveis() const
{
    QStringList titulos;
    for (const int c : m_visiveis)
        titulos << m_colunas[size_t(c)].titulo;
    return titulos;
}

// --- Expansion ------------------------------------------------------------------------

namespace {
// Visits each group before its inner groups. The root itself is not visited, so it stays expanded
// even after recolheTudo.
template <typename No, typename F>
void percorreGrupos(No &no, F &&f)
{
    for (auto &filho : no.grupos) {
        f(*filho);
        percorreGrupos(*filho, f);
    }
}
}

void ModeloGrade::expandeTudo()
{
    percorreGrupos(*m_raiz, [](No &n) { n.expandido = true; });
    emit expansaoMudou();
}

void ModeloGrade::recolheTudo()
{
    percorreGrupos(*m_raiz, [](No &n) { n.expandido = false; });
    emit expansaoMudou();
}

void ModeloGrade::expandeAteNivel(int nivel)
{
    // Levels start at 0, so -1 collapses all the groups.
    percorreGrupos(*m_raiz, [nivel](No &n) { n.expandido = n.nivel <= nivel; });
    emit expansaoMudou();
}

void ModeloGrade::defineExpandido(const QModelIndex &grupo, bool valor)
{
    if (!grupo.isValid())
        return;
    No *no = static_cast<No *>(grupo.internalPointer());
    // Rows and footers cannot expand. An unchanged state emits nothing, so a view that writes back
    // the state it has just mirrored causes no further signal.
    if (no->tipo != LinhaMostrada::Grupo || no->expandido == valor)
        return;
    no->expandido = valor;
    emit expansaoMudou();
}

bool ModeloGrade::expandido(const QModelIndex &grupo) const
{
    if (!grupo.isValid())
        return false;
    const No *no = static_cast<const No *>(grupo.internalPointer());
    return no->tipo == LinhaMostrada::Grupo && no->expandido;
}

QModelIndexList ModeloGrade::gruposDoModelo() const
{
    QModelIndexList lista;
    percorreGrupos(*m_raiz, [this, &lista](const No &n) {
        // Column 0 with the node's own position, the same index that parent builds for a group.
        lista << createIndex(n.posicao, 0, const_cast<No *>(&n));
    });
    return lista;
}

// --- Rows as shown --------------------------------------------------------------------------

QStringList ModeloGrade::textosDe(const No &no, int linha, std::vector<std::optional<Currency>> *numeros) const
{
    QStringList textos;
    if (numeros)
        numeros->assign(m_visiveis.size(), std::nullopt);
    for (size_t v = 0; v < m_visiveis.size(); ++v) {
        const int c = m_visiveis[v];
        const Coluna &coluna = m_colunas[size_t(c)];
        if (no.tipo == LinhaMostrada::Dados) {
            const QVariantList &dados = m_linhas[size_t(linha)];
            const QVariant valor = c < dados.size() ? dados.at(c) : QVariant();
            textos << textoCelula(valor, coluna.soma);
            if (numeros && coluna.soma && ehCurrency(valor))
                (*numeros)[v] = valor.value<Currency>();
            continue;
        }
        // The sums are stored per summed column, so the place of the column in m_somadas is also
        // its place in the node's sums.
        const auto s = std::find(m_somadas.begin(), m_somadas.end(), c);
        if (s != m_somadas.end()) {
            const Currency soma = no.somas[size_t(s - m_somadas.begin())];
            textos << soma.formatBr();
            if (numeros)
                (*numeros)[v] = soma;
            continue;
        }
        if (v == 0 && no.tipo == LinhaMostrada::Grupo) {
            // The label takes its value from the group's first row, since all its rows share that
            // value: a column titled "Cidade" with three rows of "Recife" shows "Cidade: Recife
            // (3)".
            const Coluna &g = m_colunas[size_t(no.colunaGrupo)];
            textos << g.titulo + QStringLiteral(": ") +
                          textoCelula(m_linhas[size_t(m_ordem[no.inicio])].value(no.colunaGrupo), g.soma) +
                          QStringLiteral(" (%1)").arg(no.fim - no.inicio);
            continue;
        }
        textos << QString();
    }
    return textos;
}

void ModeloGrade::mostra(const No &no, std::vector<LinhaMostrada> &saida) const
{
    const auto acrescenta = [&](const No &n, int linha) {
        LinhaMostrada l;
        l.tipo = n.tipo;
        // The marker of the rows has no level of its own; rows count one deeper than their group,
        // and 0 when nothing is grouped.
        l.nivel = n.tipo == LinhaMostrada::Dados ? n.pai->nivel + 1 : n.nivel;
        l.textos = textosDe(n, linha, &l.numeros);
        saida.push_back(std::move(l));
    };
    if (no.dados) {
        for (size_t i = no.inicio; i < no.fim; ++i)
            acrescenta(*no.dados, m_ordem[i]);
    }
    for (const auto &g : no.grupos) {
        acrescenta(*g, -1);
        // A collapsed group contributes just its own row: its rows, inner groups and footer are
        // all added by the recursion that is skipped.
        if (g->expandido)
            mostra(*g, saida);
    }
    if (no.rodape)
        acrescenta(*no.rodape, -1);
}

std::vector<LinhaMostrada> ModeloGrade::linhasMostradas() const
{
    std::vector<LinhaMostrada> saida;
    mostra(*m_raiz, saida);
    return saida;
}

// --- QAbstractItemModel ------------------------------------------------------------------------

const ModeloGrade::No *ModeloGrade::noDe(const QModelIndex &index) const
{
    // An invalid index stands for the root, as Qt's models use it for the top level; tipoDe
    // therefore reports Grupo for it.
    return index.isValid() ? static_cast<const No *>(index.internalPointer()) : m_raiz.get();
}

LinhaMostrada::Tipo ModeloGrade::tipoDe(const QModelIndex &index) const
{
    return noDe(index)->tipo;
}

QModelIndex ModeloGrade::index(int row, int column, const QModelIndex &parent) const
{
    const No *pai = noDe(parent);
    if (!pai || pai->tipo != LinhaMostrada::Grupo || row < 0 || row >= pai->quantidadeFilhos() || column < 0 ||
        column >= columnCount())
        return {};
    const No *filho;
    // The footer is tested first because it follows both rows and inner groups; any smaller row
    // number belongs to one of those. All the rows of a group share one marker pointer and differ
    // by the index's row.
    if (pai->rodape && row == pai->quantidadeFilhos() - 1)
        filho = pai->rodape.get();
    else if (pai->dados)
        filho = pai->dados.get();
    else
        filho = pai->grupos[size_t(row)].get();
    return createIndex(row, column, const_cast<No *>(filho));
}

QModelIndex ModeloGrade::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const No *no = noDe(child);
    // Children of the root are top-level rows, whose parent is the invalid index.
    if (!no->pai || no->pai == m_raiz.get())
        return {};
    return createIndex(no->pai->posicao, 0, no->pai);
}

int ModeloGrade::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only the first column of a row has children.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const No *no = noDe(parent);
    return no->tipo == LinhaMostrada::Grupo ? no->quantidadeFilhos() : 0;
}

int ModeloGrade::columnCount(const QModelIndex &) const
{
    return int(m_visiveis.size());
}

QVariant ModeloGrade::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const No *no = noDe(index);
    const int v = index.column();
    if (v < 0 || size_t(v) >= m_visiveis.size())
        return {};
    const Coluna &coluna = m_colunas[size_t(m_visiveis[size_t(v)])];
    switch (role) {
    case Qt::DisplayRole:
        if (no->tipo == LinhaMostrada::Dados) {
            // The index's row counts from the start of the group: in a group whose range begins at
            // 5, row 2 is entry 7 of m_ordem, which gives the loaded row.
            const QVariantList &linha = m_linhas[size_t(m_ordem[no->pai->inicio + size_t(index.row())])];
            const int c = m_visiveis[size_t(v)];
            return textoCelula(c < linha.size() ? linha.at(c) : QVariant(), coluna.soma);
        }
        return textosDe(*no, -1, nullptr).value(v);
    case Qt::TextAlignmentRole:
        return coluna.soma ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::FontRole:
        if (no->tipo != LinhaMostrada::Dados) {
            QFont fonte;
            fonte.setBold(true);
            return fonte;
        }
        return {};
    default:
        return {};
    }
}

QVariant ModeloGrade::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_visiveis.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_colunas[size_t(m_visiveis[size_t(section)])].titulo;
    return {};
}

// --- Chart ------------------------------------------------------------------------------------

void Grafico::limpa()
{
    series.clear();
    for (GrupoDadosGrafico &g : grupos)
        g = {};
}

void Grafico::ligaGrupos(const ModeloGrade &grade)
{
    // Clearing the fields first lets the last loop recognise the data groups left unbound and hide
    // them.
    for (GrupoDadosGrafico &g : grupos)
        g.campo.clear();
    const std::vector<int> agrupadas = grade.colunasAgrupadas();
    for (size_t i = 0; i < agrupadas.size() && i < grupos.size(); ++i) {
        // The field of the column whose caption is the grouped column's.
        const QString &titulo = grade.colunas()[size_t(agrupadas[i])].titulo;
        // The caption was taken from a column of this grid, so the lookup finds one.
        const int coluna = grade.indicePorTitulo(titulo);
        grupos[i].campo = grade.colunas()[size_t(coluna)].campo;
        grupos[i].visivel = true;
    }
    for (GrupoDadosGrafico &g : grupos)
        if (g.campo.isEmpty())
            g.visivel = false;
}

std::vector<Grafico::Categoria> Grafico::categorias(const ModeloGrade &grade) const
{
    std::vector<int> colunasGrupo;
    for (const GrupoDadosGrafico &g : grupos)
        if (g.visivel && !g.campo.isEmpty())
            if (const int c = grade.indiceColuna(g.campo); c >= 0)
                colunasGrupo.push_back(c);
    std::vector<int> colunasSerie;
    for (const SerieGrafico &s : series)
        if (s.visivel)
            colunasSerie.push_back(grade.indiceColuna(s.campo));

    std::vector<int> ordem = grade.linhasFiltradas();
    const auto &linhas = grade.linhas();
    // Uses the same comparison as the grouping, so equal values end up together and nulls come
    // first.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        for (const int g : colunasGrupo) {
            const int r = compara(linhas[size_t(a)].at(g), linhas[size_t(b)].at(g));
            if (r)
                return r < 0;
        }
        return false;
    });
    std::vector<Categoria> saida;
    int anterior = -1;
    for (const int l : ordem) {
        // A row opens a new category when one of its group values differs from the previous row's.
        // Without data groups the test holds for every row after the first, which gives one
        // category for all of them; without rows there is none.
        const bool mesma = anterior >= 0 && std::all_of(colunasGrupo.begin(), colunasGrupo.end(), [&](int g) {
                               return compara(linhas[size_t(anterior)].at(g), linhas[size_t(l)].at(g)) == 0;
                           });
        if (!mesma) {
            Categoria c;
            for (const int g : colunasGrupo)
                c.rotulos << textoCelula(linhas[size_t(l)].value(g), grade.colunas()[size_t(g)].soma);
            c.valores.assign(colunasSerie.size(), Currency());
            saida.push_back(std::move(c));
        }
        for (size_t s = 0; s < colunasSerie.size(); ++s) {
            const QVariant &v = linhas[size_t(l)].value(colunasSerie[s]);
            if (colunasSerie[s] >= 0 && ehCurrency(v))
                saida.back().valores[s] += v.value<Currency>();
        }
        anterior = l;
    }
    return saida;
}

}

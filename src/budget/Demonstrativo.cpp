/*
 * Keeps a registry of budget statements, each a description of titles, columns and a building
 * routine, and turns one into a printable report on request. Registering a description also
 * registers a window factory under the same class name. The window's button prepares the pages and
 * previews them. Preparation reads the entity's header data, lays out heading and footer, and lets
 * the description's routine fill the report and append further reports with their own headings.
 * Registration must come first, since an unregistered class name yields no window.
 */
#include "Demonstrativo.h"

#include "platform/MainWindow.h"
#include "platform/WindowFactories.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace budget {

using namespace platform::report;

namespace {

// A function-local static is built on first use, so a registration that runs during static
// initialisation still finds a constructed map. Being a map, it keeps its entries in place as
// others are added, which keeps the pointers handed out by Demonstrativo valid.
std::map<QString, DescricaoDemonstrativo> &registro()
{
    static std::map<QString, DescricaoDemonstrativo> r;
    return r;
}

// "[NOME]" in a text replaced by the variable's value.
QString expande(const QString &texto, const Context &c)
{
    // Names take only unaccented letters, digits and underscores; brackets around anything else, a
    // space or an accent included, stay in the text as written.
    static const QRegularExpression nome(QStringLiteral("\\[([A-Za-z0-9_]+)\\]"));
    QString out;
    // End of the last match, from which the next piece of literal text is copied. In "Lei de
    // [ANO]." the match spans 7 to 12, so "Lei de " goes out, then the value, and the return adds
    // the rest, ".".
    qsizetype de = 0;
    for (auto it = nome.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        out += texto.mid(de, m.capturedStart() - de) + formatValue(c.variable(m.captured(1)));
        de = m.capturedEnd();
    }
    return out + texto.mid(de);
}

// Printable width in millimetres. QPageSize gives the portrait measures, so landscape swaps them
// first: A4 becomes 297 wide instead of 210, before the left and right margins come off.
double larguraUtil(const Report &r)
{
    QSizeF tamanho = r.pageSize.size(QPageSize::Millimeter);
    if (r.landscape)
        tamanho.transpose();
    return tamanho.width() - r.margins.left() - r.margins.right();
}

// Builds the heading from top to bottom, with y as the running position, so optional blocks push
// down whatever follows. With two legal lines, y goes from 18 to 27, then 33 after the exercise
// line; a group row takes it to 38, two-line column titles to 48, and the band ends 49 high.
Band cabecalho(const DescricaoDemonstrativo &d, double largura)
{
    Font nome;
    nome.size = 12;
    nome.bold = true;
    Font titulo;
    titulo.size = 10;
    titulo.bold = true;
    Font negrito;
    negrito.bold = true;
    Band b;
    b.add(Item::picture({0, 0, 25, 16}, QStringLiteral("ENTIMAGEM")));
    // Starting at 28 and 56 narrower than the page leaves equal space on both sides, so the name
    // is centred on the page and still clears the 25 wide picture.
    b.add(Item::variable({28, 0, largura - 56, 7}, QStringLiteral("ENTNOME"), Align::Center).withFont(nome));
    b.add(Item::variable({28, 7, largura - 56, 5}, QStringLiteral("ESTADO"), Align::Center));
    // The lambdas capture copies of the strings, not the description: they run when the pages are
    // prepared, and the description may be a local that is gone by then, as in
    // NovaPaginaDemonstrativo.
    const QString textoTitulo = d.titulo;
    b.add(Item::computed({0, 13, largura, 5}, [textoTitulo](const Context &c) { return expande(textoTitulo, c); },
                         Align::Center)
              .withFont(titulo));
    double y = 18;
    for (const QString &linha : d.linhasLegais) {
        b.add(Item::computed({0, y, largura, 4.5}, [linha](const Context &c) { return expande(linha, c); },
                             Align::Center));
        y += 4.5;
    }
    const QString exercicio = d.variavelExercicio;
    b.add(Item::computed({0, y, largura - 40, 5},
                         [exercicio](const Context &c) {
                             return QString::fromUtf8("Orçamento Programa Para o Exercício de ")
                                    + formatValue(c.variable(exercicio));
                         },
                         Align::Center));
    b.add(Item::label({largura - 40, y, 40, 5}, QStringLiteral("(em R$ 1,00)"), Align::Right));
    y += 6;
    if (!d.grupos.empty()) {
        b.add(Item::rule({0, y, largura, 0}));
        for (const ColunaDemonstrativo &c : d.grupos)
            b.add(Item::label({c.esquerda, y + 0.5, c.largura, 4.5}, c.titulo, c.alinhamento).withFont(negrito));
        y += 5;
    }
    if (!d.colunas.empty()) {
        b.add(Item::rule({0, y, largura, 0}));
        // A title of several lines ("Operações\nEspeciais") prints them one
        // under another, as one text: one cell of the exports.
        qsizetype linhas = 1;
        for (const ColunaDemonstrativo &c : d.colunas) {
            const qsizetype partes = c.titulo.count(QLatin1Char('\n')) + 1;
            b.add(Item::label({c.esquerda, y + 0.5, c.largura, 4.5 * double(partes)}, c.titulo, c.alinhamento)
                      .withFont(negrito));
            // The tallest title sets the height of the whole row, so the closing rule clears every
            // column.
            linhas = std::max(linhas, partes);
        }
        y += 1 + 4.5 * double(linhas);
        b.add(Item::rule({0, y, largura, 0}));
    }
    b.height = y + 1;
    return b;
}

Band rodape(const DescricaoDemonstrativo &d, double largura)
{
    Band b;
    b.height = 7;
    b.add(Item::rule({0, 1, largura, 0}));
    b.add(Item::label({0, 2, largura / 2, 4.5}, d.rodape));
    b.add(Item::pageNumber({largura / 2, 2, largura / 2, 4.5}, Align::Right, d.paginacao));
    return b;
}

}

// Takes the first entity by ENTCOD that has a matching state. The join drops entities whose ENTUF
// matches no state, and with no row left all fields come back empty.
CabecalhoOrcamento LeCabecalhoOrcamento(platform::Database &db)
{
    CabecalhoOrcamento c;
    platform::Query q = db.query(QStringLiteral(
        "SELECT UNIFEDERATIVADESC, ENTIMAGEM, ENTEXERCICIO FROM UNIDADEFEDERATIVA, ENTIDADE "
        "WHERE UPPER(ENTUF) = UNIFEDERATIVASIGLA ORDER BY ENTCOD"));
    q.exec();
    if (!q.next())
        return c;
    c.estado = q.text(QStringLiteral("UNIFEDERATIVADESC"));
    c.exercicio = q.isNull(QStringLiteral("ENTEXERCICIO")) ? QString() : q.value(QStringLiteral("ENTEXERCICIO")).toString();
    const QString imagem = q.text(QStringLiteral("ENTIMAGEM")).trimmed();
    const QString arquivo = imagem.isEmpty() ? QString() : platform::mapFixedPath(imagem);
    // The picture is passed on only when the mapped path is an existing file; otherwise the field
    // stays empty and montaTudo sets its substitute value.
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile())
        c.imagem = arquivo;
    return c;
}

namespace {

// Common path of both public entry points. Header data, sums and the building routine share one
// transaction, which has ended before any page is prepared. A null seguintes means the caller
// wants the first report alone, and the extra ones are dropped.
Report montaTudo(const DescricaoDemonstrativo &d, platform::Database &db, const QString &nomeEntidade, int esfera,
                 std::vector<Report> *seguintes)
{
    Report r;
    r.name = d.legenda.trimmed();
    r.pageSize = QPageSize(d.pagina);
    r.landscape = d.paisagem;
    const double largura = larguraUtil(r);
    platform::inTransaction(db, [&] {
        const CabecalhoOrcamento c = LeCabecalhoOrcamento(db);
        // Variables, heading and footer are set before the routine runs, because
        // NovaPaginaDemonstrativo copies variables and footer from this report as they stand at
        // its call.
        r.variables[d.variavelExercicio] = c.exercicio;
        r.variables[QStringLiteral("ENTIMAGEM")] = c.imagem.isEmpty() ? QVariant(2) : QVariant(c.imagem);
        r.variables[QStringLiteral("ESTADO")] = QStringLiteral("Estado: ") + c.estado;
        r.variables[QStringLiteral("ENTNOME")] = nomeEntidade;
        (d.cabecalhoEmCadaPagina ? r.pageHeader : r.title) = cabecalho(d, largura);
        r.pageFooter = rodape(d, largura);
        SomasOrcamento somas(db);
        ContextoDemonstrativo contexto{db, somas, esfera, r, largura};
        // Points at the caller's description, so the context is usable only while this call runs.
        contexto.descricao = &d;
        // A description without a routine still gives a report, with just its heading and footer.
        if (d.monta)
            d.monta(contexto);
        if (seguintes)
            *seguintes = std::move(contexto.seguintes);
    });
    return r;
}

}

Report MontaDemonstrativo(const DescricaoDemonstrativo &d, platform::Database &db, const QString &nomeEntidade,
                          int esfera)
{
    return montaTudo(d, db, nomeEntidade, esfera, nullptr);
}

// Prepares the first report and those its routine appended as one document, in the order they were
// added.
PreparedReport PreparaDemonstrativo(const DescricaoDemonstrativo &d, platform::Database &db, const QString &nomeEntidade,
                                    int esfera, const std::function<void(int pagina)> &aCadaPagina)
{
    std::vector<Report> seguintes;
    Report r = montaTudo(d, db, nomeEntidade, esfera, &seguintes);
    if (aCadaPagina)
        r.pageStarted = [anterior = r.pageStarted, aCadaPagina](int pagina, Variables &v) {
            if (anterior)
                anterior(pagina, v);
            aCadaPagina(pagina);
        };
    // Pointers into seguintes are taken only now that the vector has stopped growing; adding a
    // report later would leave them dangling.
    std::vector<Report *> todos{&r};
    for (Report &s : seguintes)
        todos.push_back(&s);
    return prepareTogether(todos);
}

// Appends a report with its own title, legal lines and columns; groups, page format and footer
// stay those of the first. The returned reference lasts only until the next call, which may move
// the vector's elements, so finish filling one report before starting another. Variables changed
// in the first report afterwards do not reach this one.
Report &NovaPaginaDemonstrativo(ContextoDemonstrativo &c, const QString &titulo, const QStringList &linhasLegais,
                                const std::vector<ColunaDemonstrativo> &colunas)
{
    DescricaoDemonstrativo d = *c.descricao;
    d.titulo = titulo;
    d.linhasLegais = linhasLegais;
    d.colunas = colunas;
    Report r;
    r.name = c.relatorio.name;
    r.pageSize = c.relatorio.pageSize;
    r.landscape = c.relatorio.landscape;
    r.variables = c.relatorio.variables;
    (d.cabecalhoEmCadaPagina ? r.pageHeader : r.title) = cabecalho(d, c.largura);
    r.pageFooter = c.relatorio.pageFooter;
    c.seguintes.push_back(std::move(r));
    return c.seguintes.back();
}

// Amounts are right-aligned whatever the column's own alignment, which TextoNaColuna follows
// instead. In both, an index outside the columns throws std::out_of_range, a negative one
// included, since the cast makes it huge.
Item ValorNaColuna(const DescricaoDemonstrativo &d, int coluna, const QString &campo, double topo, double altura)
{
    const ColunaDemonstrativo &c = d.colunas.at(size_t(coluna));
    return Item::field({c.esquerda, topo, c.largura, altura}, campo, Align::Right);
}

Item TextoNaColuna(const DescricaoDemonstrativo &d, int coluna, const QString &campo, double topo, double altura)
{
    const ColunaDemonstrativo &c = d.colunas.at(size_t(coluna));
    return Item::field({c.esquerda, topo, c.largura, altura}, campo, c.alinhamento);
}

Font FonteNegrito(double tamanho)
{
    Font f;
    f.bold = true;
    f.size = tamanho;
    return f;
}

DescricaoDemonstrativo ComRotina(DescricaoDemonstrativo d,
                                 void (*monta)(const DescricaoDemonstrativo &, ContextoDemonstrativo &))
{
    // The copy is taken before monta is replaced and lives inside the new function, so the routine
    // sees the same columns and texts wherever the returned description is later moved.
    const DescricaoDemonstrativo copia = d;
    d.monta = [copia, monta](ContextoDemonstrativo &c) { monta(copia, c); };
    return d;
}

void RegistraDemonstrativo(DescricaoDemonstrativo descricao)
{
    // Copied out first, because the move on the next line empties the description. The factory
    // keeps just this name and looks the description up when a window is opened, so registering a
    // class again replaces what later windows show.
    const QString classe = descricao.classe;
    registro()[classe] = std::move(descricao);
    RegistraFabricaJanela(classe, [classe](platform::MainWindow &p) -> QWidget * { return CriaDemonstrativo(p, classe); });
}

const DescricaoDemonstrativo *Demonstrativo(const QString &classe)
{
    const auto it = registro().find(classe);
    return it == registro().end() ? nullptr : &it->second;
}

// One slot per class, created null on first request. The QPointer turns null by itself when its
// window is destroyed, so a closed window never leaves a stale address.
QPointer<QWidget> &ReferenciaDemonstrativo(const QString &classe)
{
    static std::map<QString, QPointer<QWidget>> referencias;
    return referencias[classe];
}

TRelatorioOrcamento *CriaDemonstrativo(platform::MainWindow &principal, const QString &classe)
{
    const DescricaoDemonstrativo *d = Demonstrativo(classe);
    return d ? new TRelatorioOrcamento(*d, principal.SQLConnection1, principal.NomeEntidade) : nullptr;
}

// --- The window ---------------------------------------------------------------

TRelatorioOrcamento::TRelatorioOrcamento(const DescricaoDemonstrativo &descricao, platform::Database &db,
                                         QString nomeEntidade, QWidget *parent)
    : QWidget(parent), m_descricao(descricao), m_db(db), m_entidade(std::move(nomeEntidade))
{
    setObjectName(descricao.classe);
    setWindowTitle(descricao.legenda);
    // Closing destroys the window, so pointers to it held elsewhere must be guarded, as QPointer
    // does.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    if (descricao.tipo == TipoDemonstrativo::Opcoes) {
        RadioGroup1 = new QGroupBox(this);
        RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
        auto *lg = new QVBoxLayout(RadioGroup1);
        // The order matters: esfera returns the position of the checked button, so Orçamento Geral
        // is 0, Orçamento Fiscal 1 and Orçamento da Seguridade Social 2.
        for (const char *item : {"Orçamento Geral", "Orçamento Fiscal", "Orçamento da Seguridade Social"})
            lg->addWidget(new QRadioButton(QString::fromUtf8(item), RadioGroup1));
        selecionaEsfera(0);
        l->addWidget(RadioGroup1);
    }
    if (descricao.tipo == TipoDemonstrativo::Progresso) {
        for (const QString &texto : descricao.legendasProgresso)
            l->addWidget(new QLabel(texto, this));
        Label1 = new QLabel(QStringLiteral("---"), this);
        Label1->setObjectName(QStringLiteral("Label1"));
        l->addWidget(Label1);
    }
    auto *botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(descricao.botao, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoes->addWidget(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { platform::runHandler([this] { BitBtn1Click(); }); });
    if (descricao.tipo == TipoDemonstrativo::Opcoes) {
        BitBtn2 = new QPushButton(descricao.botaoCancelar, this);
        BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
        botoes->addWidget(BitBtn2);
        connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
    }
    l->addLayout(botoes);
}

// Windows without the options group, and a group with nothing checked, count as Geral.
int TRelatorioOrcamento::esfera() const
{
    if (!RadioGroup1)
        return Geral;
    const QList<QRadioButton *> itens = RadioGroup1->findChildren<QRadioButton *>();
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i]->isChecked())
            return i;
    return Geral;
}

// Does nothing without the options group or with an index outside its buttons, leaving the current
// choice as it was.
void TRelatorioOrcamento::selecionaEsfera(int indice)
{
    if (!RadioGroup1)
        return;
    const QList<QRadioButton *> itens = RadioGroup1->findChildren<QRadioButton *>();
    if (indice >= 0 && indice < itens.size())
        itens[indice]->setChecked(true);
}

// Label1 exists only in the progress kind, so the other kinds must leave through the first branch.
void TRelatorioOrcamento::BitBtn1Click()
{
    if (m_descricao.tipo != TipoDemonstrativo::Progresso) {
        showPreview(PreparaDemonstrativo(m_descricao, m_db, m_entidade, esfera()));
        return;
    }
    // The progress window: the button blocked while the pages are prepared,
    // each page's number shown; restored whatever happens, a failure shown.
    BitBtn1->setEnabled(false);
    BitBtn1->setText(QStringLiteral("Aguarde..."));
    const auto restaura = [this] {
        Label1->setText(QStringLiteral("---"));
        BitBtn1->setText(m_descricao.botao);
        BitBtn1->setEnabled(true);
    };
    try {
        const PreparedReport pronto =
            PreparaDemonstrativo(m_descricao, m_db, m_entidade, esfera(), [this](int pagina) {
                Label1->setText(QStringLiteral("Página Atual: %1").arg(pagina));
                // Draws the number at once; a normal update would wait for the event loop, which
                // does not run while this handler is busy preparing pages.
                Label1->repaint();
            });
        Label1->setText(QStringLiteral("---"));
        showPreview(pronto);
    } catch (const std::exception &e) {
        // Restored before the error box opens, so the window behind it no longer shows the waiting
        // state.
        restaura();
        platform::showErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    restaura();
}

// Sees only keys the focused child left unhandled. Escape closes, and so destroys, the window;
// Enter moves the focus on as Tab does.
void TRelatorioOrcamento::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

}

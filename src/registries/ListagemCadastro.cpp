/*
 * Builds registry listings in two forms: a graphic report from rows held in memory, and a
 * fixed-column text listing for matrix printers from a query. For the first, ListagemCadastro sets
 * up header and footer, copies the rows and places one item per column, and ImprimeListagem
 * prepares and previews the result. Header titles and row items add up the same column widths, so
 * they stay aligned. For the second, MontaListagemMatricial reads the query to its end and draws
 * the page frame anew on each page.
 */
#include "ListagemCadastro.h"

#include "CadastroBase.h"
#include "platform/MatrixListing.h"
#include "platform/Database.h"
#include "platform/RowSet.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDate>

namespace registries {

using namespace platform::report;

const QString RodapeCadastros = QString::fromUtf8("Sistema VARNEO - Modulo Orçamento Publico");
const QString ContatoCadastros = QStringLiteral("Suporte: consulte o contato do seu fornecedor");

void CabecalhoCadastros(Report &r, const QString &titulo, const QString &nomeEntidade, const QDate &data,
                        const std::vector<std::pair<QString, double>> &titulosColunas)
{
    r.pageSize = QPageSize(QPageSize::Letter);
    r.variables[QStringLiteral("ENTNOME")] = RemoveAcentos(nomeEntidade);
    const Font texto = FonteCadastros(false);
    const Font negrito = FonteCadastros(true);
    r.pageHeader.height = 26;
    r.pageHeader.add(Item::label({0, 0, LarguraCadastros, 5}, titulo, Align::Center).withFont(negrito));
    r.pageHeader.add(Item::variable({0, 6, LarguraCadastros, 5}, QStringLiteral("ENTNOME"), Align::Center).withFont(texto));
    r.pageHeader.add(
        Item::label({0, 12, 60, 5}, QStringLiteral("Data: ") + data.toString(QStringLiteral("dd/MM/yyyy"))).withFont(texto));
    r.pageHeader.add(Item::label({140, 12, 15, 5}, QStringLiteral("Pag.:")).withFont(texto));
    r.pageHeader.add(Item::pageNumber({155, 12, 35, 5}).withFont(texto));
    r.pageHeader.add(Item::rule({0, 18, LarguraCadastros, 0}));
    // Each title starts where the previous column ends: widths 20 and 60 put the third title at
    // 80. The sum is not compared with LarguraCadastros, so callers must choose widths that fit.
    double x = 0;
    for (const auto &[tituloColuna, largura] : titulosColunas) {
        r.pageHeader.add(Item::label({x, 19, largura, 5}, tituloColuna).withFont(negrito));
        x += largura;
    }
    r.pageHeader.add(Item::rule({0, 25, LarguraCadastros, 0}));

    // Every report gets the standard footer here. A caller wanting another text must call
    // DefineRodapeCadastros after this function, or it is overwritten.
    DefineRodapeCadastros(r, RodapeCadastros);
}

void DefineRodapeCadastros(Report &r, const QString &rodape)
{
    const Font texto = FonteCadastros(false);
    // Starting from an empty band makes a second call replace the earlier footer instead of
    // printing over it.
    r.pageFooter = Band{};
    r.pageFooter.height = 12;
    r.pageFooter.add(Item::rule({0, 0, LarguraCadastros, 0}));
    r.pageFooter.add(Item::label({0, 1, LarguraCadastros, 5}, rodape).withFont(texto));
    r.pageFooter.add(Item::label({0, 6, LarguraCadastros, 5}, ContatoCadastros).withFont(texto));
}

Font FonteCadastros(bool negrito)
{
    Font f;
    f.family = QStringLiteral("Courier New");
    f.size = 8;
    f.bold = negrito;
    return f;
}

Report ListagemCadastro(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                        const QString &nomeEntidade, const QDate &data, const std::vector<VariavelLinha> &variaveis)
{
    Report r;
    r.name = titulo;
    std::vector<std::pair<QString, double>> titulos;
    QStringList nomes;
    for (const ColunaListagem &c : colunas) {
        if (!c.abaixo)
            titulos.emplace_back(c.titulo, c.largura);
        // A column fed by a variable is not read directly; the loop below adds the variable's
        // source column instead, once even when several variables share it.
        if (c.variavel.isEmpty())
            nomes << c.coluna;
    }
    for (const VariavelLinha &v : variaveis)
        if (!nomes.contains(v.coluna))
            nomes << v.coluna;
    CabecalhoCadastros(r, titulo, nomeEntidade, data, titulos);

    Rows linhas(nomes);
    for (int i = 0; i < dados.recordCount(); ++i) {
        QVariantList valores;
        for (const QString &nome : nomes) {
            const QVariant v = dados.valueAt(i, nome);
            // Values are stored once per column name, so folding asked for by one use of a column
            // applies to its other uses too. Folded values become text; the rest keep their type.
            bool dobra = false;
            for (const ColunaListagem &c : colunas)
                dobra = dobra || (c.coluna == nome && c.variavel.isEmpty() && c.dobraAcentos);
            valores << (dobra ? QVariant(RemoveAcentos(v.toString())) : v);
        }
        linhas.append(valores);
    }
    r.master.rows = linhas;
    r.master.band.height = 5;
    if (!variaveis.empty())
        r.master.beforeRow = [variaveis, colunas](Context &ctx) {
            for (const VariavelLinha &v : variaveis) {
                QString texto = v.texto(ctx.field(v.coluna));
                for (const ColunaListagem &c : colunas)
                    if (c.variavel == v.nome && c.dobraAcentos)
                        texto = RemoveAcentos(texto);
                ctx.variables[v.nome] = texto;
            }
            return true;
        };
    double x = 0, anterior = 0, y = 0;
    // With A 30 wide, B 60 wide, C marked abaixo and then D, A goes to 0 and B to 30. C also
    // starts at 30 but 5 mm lower, and D continues at 90 on the top line. Several abaixo columns
    // in a row stack at 5, 10 and so on.
    for (const ColunaListagem &c : colunas) {
        const double esquerda = c.abaixo ? anterior : x;
        y = c.abaixo ? y + 5 : 0;
        const QRectF lugar{esquerda, y, c.largura, 5};
        const Align alinha = c.direita ? Align::Right : Align::Left;
        Item item = c.variavel.isEmpty() ? Item::field(lugar, c.coluna, alinha) : Item::variable(lugar, c.variavel, alinha);
        item.withFont(FonteCadastros(false));
        if (c.abaixo)
            item.stretched();
        r.master.band.add(item);
        if (!c.abaixo) {
            anterior = x;
            x += c.largura;
        }
    }
    return r;
}

void ImprimeListagem(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                     const QString &nomeEntidade, const std::vector<VariavelLinha> &variaveis)
{
    Report r = ListagemCadastro(dados, titulo, colunas, nomeEntidade, QDate::currentDate(), variaveis);
    showPreview(r.prepare());
}

namespace {

constexpr int PrimeiraLinha = 6;
constexpr int UltimaLinha = 60;

void molduraMatricial(platform::MatrixReport &m, const ListagemMatricial &l, const QDate &data, int pagina)
{
    const QString tracos(132, u'-');
    m.text(1, 70, QStringLiteral("DATA: ") + data.toString(QStringLiteral("dd/MM/yyyy")));
    m.text(2, 2, l.titulo);
    m.text(2, 70, QString::fromUtf8("PÁG.:"));
    m.number(2, 77, qint64(pagina), MascaraCodigo);
    m.text(3, 2, tracos);
    for (const auto &[coluna, titulo] : l.titulos)
        m.text(4, coluna, titulo);
    m.text(5, 2, tracos);
    m.text(62, 2, tracos);
    m.text(63, 2, l.rodape);
    m.text(63, 61, ContatoCadastros);
}

}

// The query must be executed but not yet advanced, since the loop calls next() before reading and
// would skip a row already fetched.
platform::MatrixReport MontaListagemMatricial(const ListagemMatricial &listagem, platform::Query &linhas,
                                              const std::function<LinhaMatricial(const platform::Query &)> &linha,
                                              const QDate &data)
{
    platform::MatrixReport m =
        NovaListagem(listagem.tituloComponente.isEmpty() ? listagem.titulo : listagem.tituloComponente);
    m.open();
    int pagina = 1;
    molduraMatricial(m, listagem, data, pagina);
    int atual = PrimeiraLinha;
    while (linhas.next()) {
        // Testing before a row is written means exactly 55 rows stay on one page and the 56th
        // opens the second. With no rows, the result is one page with only its frame.
        if (atual > UltimaLinha) {
            m.newPage();
            molduraMatricial(m, listagem, data, ++pagina);
            atual = PrimeiraLinha;
        }
        for (const auto &[coluna, texto] : linha(linhas))
            m.text(atual, coluna, texto);
        ++atual;
        // This keeps the program responsive during a long listing, but other handlers can run
        // between rows, so the query and the listing must stay alive and untouched until the loop
        // ends.
        QCoreApplication::processEvents();
    }
    return m;
}

}

#include "ListagemCadastro.h"

#include "CadastroBase.h"
#include "platform/RowSet.h"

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
    double x = 0;
    for (const auto &[tituloColuna, largura] : titulosColunas) {
        r.pageHeader.add(Item::label({x, 19, largura, 5}, tituloColuna).withFont(negrito));
        x += largura;
    }
    r.pageHeader.add(Item::rule({0, 25, LarguraCadastros, 0}));

    r.pageFooter.height = 12;
    r.pageFooter.add(Item::rule({0, 0, LarguraCadastros, 0}));
    r.pageFooter.add(Item::label({0, 1, LarguraCadastros, 5}, RodapeCadastros).withFont(texto));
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
                        const QString &nomeEntidade, const QDate &data)
{
    Report r;
    r.name = titulo;
    std::vector<std::pair<QString, double>> titulos;
    QStringList nomes;
    for (const ColunaListagem &c : colunas) {
        titulos.emplace_back(c.titulo, c.largura);
        nomes << c.coluna;
    }
    CabecalhoCadastros(r, titulo, nomeEntidade, data, titulos);

    Rows linhas(nomes);
    for (int i = 0; i < dados.recordCount(); ++i) {
        QVariantList valores;
        for (const ColunaListagem &c : colunas) {
            const QVariant v = dados.valueAt(i, c.coluna);
            valores << (c.dobraAcentos ? QVariant(RemoveAcentos(v.toString())) : v);
        }
        linhas.append(valores);
    }
    r.master.rows = linhas;
    r.master.band.height = 5;
    double x = 0;
    for (const ColunaListagem &c : colunas) {
        r.master.band.add(Item::field({x, 0, c.largura, 5}, c.coluna).withFont(FonteCadastros(false)));
        x += c.largura;
    }
    return r;
}

void ImprimeListagem(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                     const QString &nomeEntidade)
{
    Report r = ListagemCadastro(dados, titulo, colunas, nomeEntidade, QDate::currentDate());
    showPreview(r.prepare());
}

}

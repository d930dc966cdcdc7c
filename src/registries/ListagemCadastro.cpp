#include "ListagemCadastro.h"

#include "CadastroBase.h"
#include "platform/RowSet.h"

#include <QDate>

namespace registries {

using namespace platform::report;

const QString RodapeCadastros = QString::fromUtf8("Sistema VARNEO - Modulo Orçamento Publico");
const QString ContatoCadastros = QStringLiteral("Suporte: consulte o contato do seu fornecedor");

namespace {
constexpr double Largura = 190;
}

Report ListagemCadastro(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                        const QString &nomeEntidade, const QDate &data)
{
    Report r;
    r.name = titulo;
    r.pageSize = QPageSize(QPageSize::Letter);
    Font condensada;
    condensada.family = QStringLiteral("Courier New");
    condensada.size = 8;
    Font negrito = condensada;
    negrito.bold = true;
    r.variables[QStringLiteral("ENTNOME")] = RemoveAcentos(nomeEntidade);

    r.pageHeader.height = 26;
    r.pageHeader.add(Item::label({0, 0, Largura, 5}, titulo, Align::Center).withFont(negrito));
    r.pageHeader.add(Item::variable({0, 6, Largura, 5}, QStringLiteral("ENTNOME"), Align::Center).withFont(condensada));
    r.pageHeader.add(
        Item::label({0, 12, 60, 5}, QStringLiteral("Data: ") + data.toString(QStringLiteral("dd/MM/yyyy"))).withFont(condensada));
    r.pageHeader.add(Item::label({140, 12, 15, 5}, QStringLiteral("Pag.:")).withFont(condensada));
    r.pageHeader.add(Item::pageNumber({155, 12, 35, 5}).withFont(condensada));
    r.pageHeader.add(Item::rule({0, 18, Largura, 0}));
    double x = 0;
    for (const ColunaListagem &c : colunas) {
        r.pageHeader.add(Item::label({x, 19, c.largura, 5}, c.titulo).withFont(negrito));
        x += c.largura;
    }
    r.pageHeader.add(Item::rule({0, 25, Largura, 0}));

    QStringList nomes;
    for (const ColunaListagem &c : colunas)
        nomes << c.coluna;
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
    x = 0;
    for (const ColunaListagem &c : colunas) {
        r.master.band.add(Item::field({x, 0, c.largura, 5}, c.coluna).withFont(condensada));
        x += c.largura;
    }
    r.pageFooter.height = 12;
    r.pageFooter.add(Item::rule({0, 0, Largura, 0}));
    r.pageFooter.add(Item::label({0, 1, Largura, 5}, RodapeCadastros).withFont(condensada));
    r.pageFooter.add(Item::label({0, 6, Largura, 5}, ContatoCadastros).withFont(condensada));
    return r;
}

void ImprimeListagem(const platform::RowSet &dados, const QString &titulo, const std::vector<ColunaListagem> &colunas,
                     const QString &nomeEntidade)
{
    Report r = ListagemCadastro(dados, titulo, colunas, nomeEntidade, QDate::currentDate());
    showPreview(r.prepare());
}

}

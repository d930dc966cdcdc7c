/*
 * Builds and previews two checking reports of the imported history, revenue and expense, with
 * twelve months and a total per row. Each report function lays out its page, runs its query and
 * feeds the rows to Linhas, which totals them across and down. The band helpers share one Colunas,
 * so heads, amounts and sums line up. The summary is written last, since its sums are fixed text
 * taken from the finished Linhas, and the history rows that found no place are printed beneath
 * them.
 */
#include "histimport/ConferenciaHistorico.h"
#include "histimport/HistoricoSaldos.h"
#include "histimport/uMascaras.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Prompt.h"

#include <array>

namespace histimport {

using namespace platform::report;

namespace {

// The columns of a report's amounts: twelve months and the total.
struct Colunas {
    // Column i starts at esquerda + i * largura, with the total as column 12.
    double esquerda;   // mm of the first month
    double largura;    // mm of each column
};

// Gives 0 to 11 as M01 to M12 and 12 as TOTAL. Both the row set and the band's fields take their
// names from here, so they cannot drift apart.
QString coluna(int i)
{
    return i < 12 ? QStringLiteral("M%1").arg(i + 1, 2, 10, QLatin1Char('0')) : QStringLiteral("TOTAL");
}

// Rows of code, name, twelve months and total; the sums of each column kept.
struct Linhas {
    // The lambda runs at once to build the fifteen column names; adiciona must append its values
    // in this same order.
    Rows rows{[] {
        QStringList c{QStringLiteral("CODIGO"), QStringLiteral("NOME")};
        for (int i = 0; i <= 12; ++i)
            c << coluna(i);
        return c;
    }()};
    // Indexes 0 to 11 hold the months and 12 the grand total.
    std::array<Currency, 13> somas{};

    // The total is computed here from the months, not read from the database. It also goes into
    // somas[12], so the grand total equals the sum of the twelve month sums.
    void adiciona(const QString &codigo, const QVariant &nome, const std::array<Currency, 12> &meses)
    {
        QVariantList v{codigo, nome};
        Currency total;
        for (size_t m = 0; m < 12; ++m) {
            v << QVariant::fromValue(meses[m]);
            total += meses[m];
            somas[m] += meses[m];
        }
        v << QVariant::fromValue(total);
        somas[12] += total;
        rows.append(v);
    }
};

Font fonte(double tamanho, bool negrito = false)
{
    Font f;
    f.size = tamanho;
    f.bold = negrito;
    return f;
}

// Heads are right-aligned in the same boxes as the amounts, so titulos must follow the column
// order: January first, the total last.
void cabecalhos(Band &banda, double topo, const Colunas &c, const QStringList &titulos)
{
    for (int i = 0; i < titulos.size(); ++i)
        banda.add(Item::label({c.esquerda + i * c.largura, topo, c.largura, 5}, titulos[i], Align::Right)
                      .withFont(fonte(7, true)));
}

// A row on two lines: code and name, then the amounts under their heads.
void linha(DataLevel &nivel, const Colunas &c, const QString &codigoMascarado)
{
    // This empties the level's rows, so a caller assigns its own rows only after calling linha.
    nivel.rows = {};
    nivel.band.height = 10;
    // codigoMascarado holds the mask, not a code. Without one the code prints as stored; with one
    // it is formatted as each row is rendered. The lambda keeps its own copy of the mask because
    // it outlives this call's reference.
    if (codigoMascarado.isEmpty())
        nivel.band.add(Item::field({0, 0, 40, 5}, QStringLiteral("CODIGO")).withFont(fonte(7, true)));
    else
        nivel.band.add(Item::computed({0, 0, 40, 5}, [mascara = codigoMascarado](const Context &ctx) {
                           return FormataConta(ctx.field(QStringLiteral("CODIGO")).toString(), mascara);
                       }).withFont(fonte(7, true)));
    nivel.band.add(Item::field({40, 0, 200, 5}, QStringLiteral("NOME")).withFont(fonte(7)));
    for (int i = 0; i <= 12; ++i)
        nivel.band.add(Item::field({c.esquerda + i * c.largura, 5, c.largura, 5}, coluna(i), Align::Right)
                           .withFont(fonte(7)));
}

// The amounts are formatted into labels now, so this must run after the last adiciona; later rows
// would not show in the sums.
void somas(Band &banda, double topo, const Colunas &c, const std::array<Currency, 13> &valores)
{
    for (size_t i = 0; i < valores.size(); ++i)
        banda.add(Item::label({c.esquerda + double(i) * c.largura, topo, c.largura, 5}, valores[i].formatBr(),
                              Align::Right)
                      .withFont(fonte(7, true)));
}

// The unplaced rows' title and lines under the summary's last item.
void semLugarNoResumo(Band &resumo, double largura, const QStringList &semLugar)
{
    if (semLugar.isEmpty())
        return;
    // Starts from the band's current height, so the caller sets that height first. With height 8
    // and two lines, the title goes at 10, the lines at 15 and 20, and the height becomes 26,
    // which leaves 1 below the last line.
    double topo = resumo.height + 2;
    resumo.add(Item::label({0, topo, largura, 5}, TituloSemLugar).withFont(fonte(8, true)));
    for (const QString &linha : semLugar)
        resumo.add(Item::label({0, topo += 5, largura, 5}, linha).withFont(fonte(8)));
    resumo.height = topo + 6;
}

}

// Takes no exercise: a revenue code gives one row however many exercises the history holds. The
// inner join leaves out codes that NATUREZARECEITA lacks.
Report RelatorioConferenciaReceita(platform::Database &destino, const QString &nomeEntidade,
                                   const QStringList &semLugar)
{
    Report r;
    r.name = QStringLiteral("Histórico de Receitas");
    r.pageSize = QPageSize(QPageSize::A4);
    r.landscape = true;
    r.variables[QStringLiteral("ENTNOME")] = nomeEntidade;
    // Thirteen columns of 21 from 4 end at 277, the width of the title and the rule.
    const Colunas c{4, 21};
    r.pageHeader.height = 22;
    r.pageHeader.add(Item::variable({0, 0, 277, 6}, QStringLiteral("ENTNOME"), Align::Center).withFont(fonte(11, true)));
    r.pageHeader.add(Item::label({0, 7, 277, 6}, QStringLiteral("Histórico de Receitas"), Align::Center)
                         .withFont(fonte(10, true)));
    cabecalhos(r.pageHeader, 16, c,
               {QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"), QStringLiteral("ABRIL"),
                QStringLiteral("MAIO"), QStringLiteral("JUNHO"), QStringLiteral("JULHO"), QStringLiteral("AGOSTO"),
                QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),
                QStringLiteral("DEZEMBRO"), QStringLiteral("TOTAL")});

    // The twelve month sums of every row in one statement, all exercises together.
    QStringList meses;
    // One conditional sum per month turns the month rows into columns; an amount of another month
    // counts as 0 in that sum.
    for (int m = 1; m <= 12; ++m)
        meses << QStringLiteral("SUM(CASE WHEN H.HREMES = %1 THEN H.HREARRECADADO ELSE 0 END)").arg(m);
    platform::Query q = destino.query(
        QStringLiteral("SELECT H.HRENATUREZA, N.NATNOME, %1 FROM HISTORICO_RECEITA_EXERCICIOS H INNER JOIN "
                       "NATUREZARECEITA N ON H.HRENATUREZA = N.NATCOD GROUP BY H.HRENATUREZA, N.NATNOME ORDER BY "
                       "H.HRENATUREZA")
            .arg(meses.join(QStringLiteral(", "))));
    q.exec();
    Linhas linhas;
    while (q.next()) {
        const QString classificacao = q.value(0).toString();
        // Codes starting with 9 are deductions and change sign, so a stored 100,00 shows as
        // -100,00 and lowers the month's sum and the total.
        const bool deducao = classificacao.startsWith(u'9');
        std::array<Currency, 12> valores{};
        // Columns 0 and 1 are the code and the name, so January (m = 0) is column 2 and December
        // column 13.
        for (size_t m = 0; m < 12; ++m)
            valores[m] = deducao ? -q.money(int(m) + 2) : q.money(int(m) + 2);
        linhas.adiciona(classificacao, q.value(1), valores);
    }
    linha(r.master, c, QString());
    r.master.rows = linhas.rows;
    // Set before semLugarNoResumo, which places its lines below this height and then enlarges it.
    r.summary.height = 8;
    r.summary.add(Item::rule({0, 1, 277, 0}));
    somas(r.summary, 2, c, linhas.somas);
    semLugarNoResumo(r.summary, 277, semLugar);
    return r;
}

// Unlike the revenue report, this covers one exercise and does not group: each history row gives
// its own line, even when two share a NATCOD. The date comes from the caller and is printed in the
// page header.
Report RelatorioConferenciaDespesa(platform::Database &destino, const QString &nomeEntidade, const QString &exercicio,
                                   const QDate &data, const QStringList &semLugar)
{
    Report r;
    r.name = QStringLiteral("Relatório de Liquidações Anteriores");
    r.pageSize = QPageSize(QPageSize::Letter);
    r.landscape = true;
    r.variables[QStringLiteral("ENTNOME")] = nomeEntidade;
    const double largura = 259.4;
    // The thirteen columns fill the whole width, about 19.95 each.
    const Colunas c{0, largura / 13};
    r.pageHeader.height = 24;
    r.pageHeader.add(Item::variable({0, 0, 200, 6}, QStringLiteral("ENTNOME")).withFont(fonte(11, true)));
    r.pageHeader.add(Item::label({200, 0, 20, 5}, QStringLiteral("Página:")).withFont(fonte(8)));
    r.pageHeader.add(Item::pageNumber({220, 0, 39.4, 5}, Align::Right).withFont(fonte(8)));
    r.pageHeader.add(Item::label({200, 5, 20, 5}, QStringLiteral("Data:")).withFont(fonte(8)));
    r.pageHeader.add(Item::label({220, 5, 39.4, 5}, data.toString(QStringLiteral("dd/MM/yyyy")), Align::Right)
                         .withFont(fonte(8)));
    r.pageHeader.add(Item::label({0, 8, 200, 6}, QStringLiteral("Relatório de Liquidações Anteriores"))
                         .withFont(fonte(10, true)));
    cabecalhos(r.pageHeader, 18, c,
               {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"), QStringLiteral("Abril"),
                QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"), QStringLiteral("Agosto"),
                QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
                QStringLiteral("Dezembro"), QStringLiteral("Total")});
    r.pageFooter.height = 10;
    r.pageFooter.add(Item::rule({0, 0, largura, 0}));
    r.pageFooter.add(Item::label({0, 1, largura, 4}, QStringLiteral("Sistema VARNEO - Módulo: Execução Orçamentária"))
                         .withFont(fonte(7)));
    r.pageFooter.add(Item::label({0, 5, largura, 4}, QStringLiteral("Suporte: atendimento ao usuário do sistema"))
                         .withFont(fonte(7)));

    // The cast gives the parameter a text type for the comparison with the exercise column.
    // History rows whose code is not in NATUREZADESPESA drop out of the join, and so out of the
    // sums.
    platform::Query q = destino.query(
        QStringLiteral("SELECT HD.*, NAT.NATCOD, NAT.NATNOME FROM HISTORICO_DESPESA HD, NATUREZADESPESA NAT WHERE "
                       "NAT.NATCOD = HD.HISDESPCODDOT AND HD.HISDESPEXERCICIO = CAST(:E AS VARCHAR(1000)) "
                       "ORDER BY NAT.NATCOD"));
    q.bind(QStringLiteral("E"), exercicio).exec();
    Linhas linhas;
    while (q.next()) {
        std::array<Currency, 12> valores{};
        // The months are read by name, HISDESPMES01 to HISDESPMES12, because HD.* fixes no column
        // positions here.
        for (size_t m = 0; m < 12; ++m)
            valores[m] = q.money(QStringLiteral("HISDESPMES%1").arg(int(m) + 1, 2, 10, QLatin1Char('0')));
        linhas.adiciona(q.text(QStringLiteral("NATCOD")), q.value(QStringLiteral("NATNOME")), valores);
    }
    linha(r.master, c, MascaraDespesa);
    r.master.rows = linhas.rows;
    r.summary.height = 12;
    r.summary.add(Item::rule({0, 1, largura, 0}));
    r.summary.add(Item::label({0, 2, 120, 5}, QStringLiteral("Total de todas as Unidades Orçamentárias:"))
                      .withFont(fonte(8, true)));
    // The sums sit at 7 to 12, under their caption and down to the band's height, so the unplaced
    // rows start clear of them.
    somas(r.summary, 7, c, linhas.somas);
    semLugarNoResumo(r.summary, largura, semLugar);
    return r;
}

// The unplaced rows were stored earlier and are read back from the same database as the report.
void ConferirReceita(platform::Database &destino, const QString &nomeEntidade)
{
    showPreview(RelatorioConferenciaReceita(destino, nomeEntidade, ReceitaSemLugarGuardada(destino)).prepare());
}

void ConferirDespesa(platform::Database &destino, const QString &nomeEntidade, const QString &exercicioDoCampo)
{
    // The field's text is only the starting value; the prompt works on this copy.
    QString exercicio = exercicioDoCampo;
    platform::prompt().input(QStringLiteral("Entre com o exercício"),
                             QStringLiteral("Digite abaixo o exercício das liquidações"), exercicio);
    // Read after the prompt, so that the unplaced rows and the report use the same exercise.
    const QStringList linhas = SemLugarGuardado(destino, exercicio).despesa;
    showPreview(RelatorioConferenciaDespesa(destino, nomeEntidade, exercicio, QDate::currentDate(), linhas).prepare());
}

}

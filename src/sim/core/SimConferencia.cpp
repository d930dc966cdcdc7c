/*
 * Prepares the printed check of a SIM submission as one document of two reports: the list of
 * registered files and the comparison of revenue balances. The three query functions at the end
 * read SIM_ARQUIVOS and SIM_BR, and their results fit the fields of DadosConferenciaSim that
 * PreparaConferenciaSim turns into pages. The reports look columns up by name, so the names in the
 * SELECT lists and in the page bands must change together. RelatorioBalanceteReceitaSim can also
 * be used alone, with its own title, footer and entity line.
 */
#include "SimConferencia.h"

#include "platform/Database.h"

using namespace platform::report;

QString FormataContagemSim(int n)
{
    QString digitos = QString::number(qAbs(n));
    // Works from the right, so an inserted point does not shift the places still to come: 1234567
    // becomes 1234.567 and then 1.234.567. Stopping above 0 keeps 123 from turning into .123.
    for (int i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return n < 0 ? QStringLiteral("-") + digitos : digitos;
}

QString DataPorExtensoSim(const QDate &data)
{
    static const char16_t *meses[] = {u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
                                      u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    // An invalid QDate has month 0, which would index before the start of meses.
    if (!data.isValid())
        return QString();
    // The day has no leading zero: "5 de Março de 2023".
    return QString::number(data.day()) + QStringLiteral(" de ") + QString::fromUtf16(meses[data.month() - 1])
           + QStringLiteral(" de ") + QString::number(data.year());
}

QString RotuloOrdemSim(const QString &ordem)
{
    // Skips the first three characters and takes up to eight of the rest, so "ABC12" gives "12"; a
    // text of three characters or fewer gives an empty label.
    return ordem.mid(3, 8);
}

namespace {

// Right edge of the portrait page. The last column starts at 164 and is 32 wide, ending exactly
// here, so a change in either must be carried to the other columns.
const double LarguraRetrato = 196;
const double LarguraPaisagem = 277;

// For the list of files: a null amount leaves the cell blank instead of printing a zero, which
// tells a row without an accounting total from one that has it.
QString duasCasas(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    // Register totals are stored in the display form already ("1.234,50").
    if (v.userType() == QMetaType::QString)
        return v.toString().trimmed();
    return Currency::fromVariant(v).formatBr();
}

// For the balance page: null counts as a default Currency, so differences and sums need no test of
// their own.
Currency dinheiro(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Currency();
    return Currency::fromVariant(v);
}

Report paginaArquivos(const DadosConferenciaSim &d)
{
    Report r;
    r.name = QStringLiteral("Conferência SIM");
    r.pageSize = QPageSize(QPageSize::Letter);
    r.landscape = false;
    r.variables[QStringLiteral("LICF")] = FormataContagemSim(d.arquivosPresentes);
    r.variables[QStringLiteral("ENTNOME")] = d.entidade;
    r.variables[QStringLiteral("MUNICIPIO")] = d.municipio;
    // Starts blank; beforeRow fills it again for each row of the list.
    r.variables[QStringLiteral("Nordem")] = QString();
    const QString data = DataPorExtensoSim(d.data);

    r.pageHeader.height = 30;
    // data is captured by value because the lambda runs when the report is prepared, after this
    // function has returned. With an invalid date the line ends at the comma.
    r.pageHeader.add(Item::computed({0, 0, LarguraRetrato, 6},
                                    [data](const Context &c) { return c.variable("MUNICIPIO").toString() + "," + data; },
                                    Align::Right));
    r.pageHeader.add(Item::computed({0, 7, LarguraRetrato, 6}, [](const Context &c) {
        return c.variable("LICF").toString() + QStringLiteral(" - Arquivos Presentes na Remessa");
    }));
    r.pageHeader.add(Item::variable({0, 14, LarguraRetrato, 6}, QStringLiteral("ENTNOME")));
    r.pageHeader.add(Item::label({0, 22, 27, 6}, QStringLiteral("Arq. SIM")));
    r.pageHeader.add(Item::label({28, 22, 64, 6}, QStringLiteral("Identificação do Arquivo")));
    r.pageHeader.add(Item::label({112, 22, 18, 6}, QStringLiteral("Linhas"), Align::Right));
    r.pageHeader.add(Item::label({132, 22, 30, 6}, QStringLiteral("Vl SIM"), Align::Right));
    r.pageHeader.add(Item::label({164, 22, 32, 6}, QStringLiteral("Vl Varneo"), Align::Right));
    r.pageHeader.add(Item::rule({0, 29, LarguraRetrato, 0}));

    r.master.rows = d.arquivos;
    // The order label is printed only in the mode without governo; the column keeps its place
    // either way and is just left blank.
    const bool rotulo = !d.porGoverno;
    r.master.beforeRow = [rotulo](Context &c) {
        c.variables[QStringLiteral("Nordem")] = rotulo ? RotuloOrdemSim(c.field("ORDEM").toString()) : QString();
        return true;
    };
    r.master.band.height = 5;
    r.master.band.add(Item::field({0, 0, 27, 5}, QStringLiteral("ARQUIVO")));
    r.master.band.add(Item::field({28, 0, 64, 5}, QStringLiteral("NOME")));
    r.master.band.add(Item::variable({93, 0, 18, 5}, QStringLiteral("Nordem")));
    r.master.band.add(Item::field({112, 0, 18, 5}, QStringLiteral("LINHAS"), Align::Right));
    // Computed and not a plain field, so that duasCasas can pass stored text through and format
    // numeric values.
    r.master.band.add(Item::computed({132, 0, 30, 5}, [](const Context &c) { return duasCasas(c.field("SOMATORIO")); },
                                     Align::Right));
    r.master.band.add(Item::computed({164, 0, 32, 5}, [](const Context &c) { return duasCasas(c.field("SOMAVARNEO")); },
                                     Align::Right));

    r.pageFooter.height = 8;
    r.pageFooter.add(Item::label({0, 2, 150, 5},
                                 d.porGoverno
                                     ? QStringLiteral("SIM - Sistema de Informações Municipais - Versão SIAFIC 2023.09.22.1")
                                     : QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2022.07.28.1")));
    r.pageFooter.add(Item::pageNumber({150, 2, 46, 5}));
    return r;
}

Report paginaBalancete(const DadosConferenciaSim &d)
{
    // entidade is not set here, and RelatorioBalanceteReceitaSim drops the entity line from the
    // heading when it is empty.
    PaginaBalanceteReceitaSim p;
    p.municipio = d.municipio;
    p.data = d.data;
    p.titulo = QStringLiteral("Comparativo Balancete da Receita SIM - Balancete da Receita Contábil");
    p.rodape = QStringLiteral("SIM - Sistema de Informações Municipais - Versão 2020.05.03.1");
    p.linhas = d.balancete;
    return RelatorioBalanceteReceitaSim(p);
}

}

Report RelatorioBalanceteReceitaSim(const PaginaBalanceteReceitaSim &pagina)
{
    Report r;
    r.name = pagina.titulo.trimmed();
    r.pageSize = QPageSize(QPageSize::A4);
    r.landscape = true;
    r.variables[QStringLiteral("MUNICIPIO")] = pagina.municipio;
    r.variables[QStringLiteral("ENTNOME")] = pagina.entidade;
    const QString data = DataPorExtensoSim(pagina.data);
    const double W = LarguraPaisagem;

    // y runs down the heading and each block moves it by its own height, so the optional entity
    // line pushes everything below it. The heading ends up 30 high without that line and 37 with
    // it.
    double y = 0;
    if (!pagina.entidade.isEmpty()) {
        r.pageHeader.add(Item::variable({0, y, W, 6}, QStringLiteral("ENTNOME"), Align::Center));
        y += 7;
    }
    r.pageHeader.add(Item::computed({0, y, W, 6},
                                    [data](const Context &c) { return c.variable("MUNICIPIO").toString() + "," + data; },
                                    Align::Right));
    y += 7;
    r.pageHeader.add(Item::label({0, y, W, 7}, pagina.titulo, Align::Center));
    y += 8;
    r.pageHeader.add(Item::label({120, y, 66, 6}, QStringLiteral("Receita Orçamentária SIM - A"), Align::Center));
    r.pageHeader.add(Item::label({188, y, 66, 6}, QStringLiteral("Receita Orçamentária Varneo - B"), Align::Center));
    y += 7;
    const QStringList colunas = {"Arrecadado", "Anulado", "Rec. Líquida"};
    r.pageHeader.add(Item::label({0, y, 8, 6}, QStringLiteral("OR")));
    r.pageHeader.add(Item::label({9, y, 8, 6}, QStringLiteral("UO")));
    r.pageHeader.add(Item::label({18, y, 28, 6}, QStringLiteral("Classificação")));
    r.pageHeader.add(Item::label({47, y, 72, 6}, QStringLiteral("Descrição da Receita")));
    // Two groups of three columns, each 22 wide, with a gap of 2 between the groups: 120, 142, 164
    // and then 188, 210, 232. The same places are written out again in the row band and in the
    // array x of the summary, and all three must agree.
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 3; ++i)
            r.pageHeader.add(Item::label({120 + g * 68.0 + i * 22.0, y, 22, 6}, colunas[i], Align::Right));
    r.pageHeader.add(Item::label({256, y, 21, 6}, QStringLiteral("A-B"), Align::Right));
    y += 7;
    r.pageHeader.add(Item::rule({0, y, W, 0}));
    r.pageHeader.height = y + 1;

    // The returned function owns its copy of the column name, so it stays valid after this
    // function has ended.
    auto valor = [](const char *coluna) {
        return [c = QString::fromLatin1(coluna)](const Context &ctx) { return dinheiro(ctx.field(c)).formatBr(); };
    };
    // Same ownership as valor, for two columns: 1.000,00 collected and 50,00 annulled print
    // 950,00, and a null on either side counts as in dinheiro.
    auto diferenca = [](const char *a, const char *b) {
        return [ca = QString::fromLatin1(a), cb = QString::fromLatin1(b)](const Context &ctx) {
            return (dinheiro(ctx.field(ca)) - dinheiro(ctx.field(cb))).formatBr();
        };
    };
    r.master.rows = pagina.linhas;
    r.master.band.height = 5;
    r.master.band.add(Item::field({0, 0, 8, 5}, QStringLiteral("BR_CODIGO_ORGAO")));
    r.master.band.add(Item::field({9, 0, 8, 5}, QStringLiteral("BR_CODIGO_UNIDADE")));
    r.master.band.add(Item::field({18, 0, 28, 5}, QStringLiteral("BR_CODIGO_RUBRICA")));
    r.master.band.add(Item::field({47, 0, 72, 5}, QStringLiteral("BR_DESCRICAO")));
    // BR_ARECADADO_MES has a single R and BR_ARRECADADO_ATE_MES has two. Both are spelled as in
    // the query on SIM_BR, so correcting one here alone would break the lookup.
    r.master.band.add(Item::computed({120, 0, 22, 5}, valor("BR_ARECADADO_MES"), Align::Right));
    r.master.band.add(Item::computed({142, 0, 22, 5}, valor("BR_ANULACAO_MES"), Align::Right));
    r.master.band.add(Item::computed({164, 0, 22, 5}, diferenca("BR_ARECADADO_MES", "BR_ANULACAO_MES"), Align::Right));
    r.master.band.add(Item::computed({188, 0, 22, 5}, valor("BR_ARRECADADO_ATE_MES"), Align::Right));
    r.master.band.add(Item::computed({210, 0, 22, 5}, valor("BR_ANULACAO_ATE_MES"), Align::Right));
    r.master.band.add(
        Item::computed({232, 0, 22, 5}, diferenca("BR_ARRECADADO_ATE_MES", "BR_ANULACAO_ATE_MES"), Align::Right));
    r.master.band.add(Item::computed({256, 0, 21, 5}, valor("BR_PREVISAO"), Align::Right));

    // Footer sums of the six amount columns and of BR_PREVISAO.
    Currency soma[7];
    const Rows &b = pagina.linhas;
    // The sums are made now, from the rows, and go into the summary as fixed labels. The net
    // columns add up am - nm and aa - na row by row, which repeats what diferenca prints in each
    // line.
    for (int i = 0; i < b.size(); ++i) {
        const Currency am = dinheiro(b.value(i, "BR_ARECADADO_MES")), nm = dinheiro(b.value(i, "BR_ANULACAO_MES"));
        const Currency aa = dinheiro(b.value(i, "BR_ARRECADADO_ATE_MES")),
                       na = dinheiro(b.value(i, "BR_ANULACAO_ATE_MES"));
        soma[0] += am; soma[1] += nm; soma[2] += am - nm;
        soma[3] += aa; soma[4] += na; soma[5] += aa - na;
        soma[6] += dinheiro(b.value(i, "BR_PREVISAO"));
    }
    r.summary.height = 7;
    r.summary.add(Item::rule({0, 0, W, 0}));
    // Entry i is the left edge of the column whose sum is soma[i]. The last one is 21 wide instead
    // of 22, so that 256 + 21 ends at the page width of 277.
    const double x[7] = {120, 142, 164, 188, 210, 232, 256};
    for (int i = 0; i < 7; ++i)
        r.summary.add(Item::label({x[i], 1, i == 6 ? 21.0 : 22.0, 5}, soma[i].formatBr(), Align::Right));

    r.pageFooter.height = 8;
    r.pageFooter.add(Item::label({0, 2, 200, 5}, pagina.rodape));
    r.pageFooter.add(Item::pageNumber({200, 2, 77, 5}));
    return r;
}

PreparedReport PreparaConferenciaSim(const DadosConferenciaSim &dados)
{
    // Each page on its own paper, numbered over the whole document.
    Report arquivos = paginaArquivos(dados);
    Report balancete = paginaBalancete(dados);
    return prepareTogether({&arquivos, &balancete});
}

Rows ArquivosConferenciaSim(platform::Database &db, const QString &competencia, std::optional<int> governo)
{
    // Without a governo there is no filter on it, so the rows of all governos under this MESANO
    // are listed together. COALESCE keeps rows with a null CODARQ, which a bare <> would drop
    // because the comparison gives null.
    auto q = db.query(QStringLiteral(
        "SELECT ARQUIVO, NOME, ORDEM, LINHAS, SOMATORIO, SOMAVARNEO FROM SIM_ARQUIVOS "
        "WHERE MESANO = :M%1 AND COALESCE(CODARQ, '') <> '000' ORDER BY BLOCO, ORDEM")
                          .arg(governo ? QStringLiteral(" AND GOVERNO = :G") : QString()));
    q.bind(QStringLiteral("M"), competencia);
    // :G is in the statement only when a governo was given, so it is bound under the same
    // condition.
    if (governo)
        q.bind(QStringLiteral("G"), *governo);
    q.exec();
    return Rows::fromQuery(q);
}

Rows BalanceteConferenciaSim(platform::Database &db)
{
    // One list serves both the SELECT and the empty result, so the page finds the same column
    // names in either case.
    static const QStringList colunas = {"BR_CODIGO_ORGAO", "BR_CODIGO_UNIDADE", "BR_CODIGO_RUBRICA",
                                        "BR_DESCRICAO", "BR_ARECADADO_MES", "BR_ANULACAO_MES",
                                        "BR_ARRECADADO_ATE_MES", "BR_ANULACAO_ATE_MES", "BR_PREVISAO"};
    // Without the table the page still prints, with its headings and sums but no rows.
    if (!db.tableExists(QStringLiteral("SIM_BR")))
        return Rows(colunas);
    // No filter on competence or governo: whatever SIM_BR holds at this moment is what gets
    // compared.
    auto q = db.query(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", "))
                      + QStringLiteral(" FROM SIM_BR ORDER BY BR_CODIGO_RUBRICA"));
    q.exec();
    return Rows::fromQuery(q);
}

int ContaArquivosPresentesSim(platform::Database &db, const QString &competencia, std::optional<int> governo)
{
    // Narrower than ArquivosConferenciaSim: '103' is counted, while '100' or a null CODARQ is not,
    // though both appear in the list. The printed count can therefore be lower than the number of
    // rows under it.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = :M AND CODARQ > '100' "
                                 "AND CODARQ <> '000'");
    platform::Params params{{"M", competencia}};
    if (governo) {
        sql += QStringLiteral(" AND GOVERNO = :G");
        params.push_back({"G", *governo});
    }
    return db.scalar(sql, params).toInt();
}

/*
 * Prints the revenue forecast and the expense appropriation listings from the database onto
 * fixed-position report pages. Both functions walk nested queries from the organisational unit
 * down to the fund source and write through PaginasOrcamento, which owns the report, the current
 * line L and the page frame. Printing does not move L: the listings advance it themselves, and a
 * write beyond the body starts a new page first. The revenue listing adds up its totals while
 * reading, whereas the appropriation listing asks the database for a sum at each level. The
 * finished report is moved out to the caller, still open.
 */
#include "ListagensOrcamento.h"

#include "platform/MatrixListing.h"
#include "platform/Database.h"
#include "registries/ListagemCadastro.h"

#include <QCoreApplication>

namespace budget {

namespace {

// Printed from column 2, the rule reaches column 133.
const QString Tracos(132, u'-');

// The page frame of both listings and the line counter: a text that would
// pass line 61 starts a new page first.
class PaginasOrcamento {
public:
    // Opens the report but prints nothing, as the titles are not known yet. A listing must call
    // defineCabecalho and then moldura before its first text, or the first page would have no
    // frame.
    PaginasOrcamento(const QString &entidade, const QDate &data, const QString &rotuloPagina)
        : m_relatorio(NovaListagem()), m_entidade(entidade), m_data(data), m_rotuloPagina(rotuloPagina)
    {
        m_relatorio.open();
    }

    // The title and column titles of the pages printed from now on.
    void defineCabecalho(const QString &titulo, std::vector<std::pair<int, QString>> colunas)
    {
        // Only stored here: the page already framed keeps its titles, and the new ones appear with
        // the next call of moldura.
        m_titulo = titulo;
        m_colunas = std::move(colunas);
    }

    void moldura()
    {
        // Counting before printing makes the first page number 1.
        ++m_pagina;
        platform::MatrixReport &m = m_relatorio;
        m.text(1, 2, m_entidade);
        m.text(1, 70, QStringLiteral("Data: ") + m_data.toString(QStringLiteral("dd/MM/yyyy")));
        m.text(2, 2, m_titulo);
        m.text(2, 70, m_rotuloPagina);
        m.number(2, 77, qint64(m_pagina), MascaraCodigo);
        m.text(3, 2, Tracos);
        for (const auto &[coluna, titulo] : m_colunas)
            m.text(4, coluna, titulo);
        m.text(5, 2, Tracos);
        m.text(62, 2, Tracos);
        m.text(63, 2, QString::fromUtf8("Sistema VARNEO - Módulo Orçamento Público"));
        m.text(63, 57, registries::ContatoCadastros);
        // Without this reset the next write would still see a line past the end and start yet
        // another page.
        L = 6;
    }

    void novaPagina()
    {
        m_relatorio.newPage();
        moldura();
    }

    // The page test of the listing's own algorithm.
    void testa(int limite)
    {
        if (L > limite)
            novaPagina();
    }

    void texto(int coluna, const QString &t)
    {
        cabe();
        m_relatorio.text(L, coluna, t);
    }
    void valor(int coluna, const Currency &v)
    {
        cabe();
        m_relatorio.number(L, coluna, v, MascaraValor);
    }
    void codigo(int coluna, qint64 v)
    {
        cabe();
        m_relatorio.number(L, coluna, v, MascaraCodigo);
    }

    // Moves the report out without closing it; the caller closes it. This object must not print
    // after that, because its report has been moved from.
    platform::MatrixReport fecha() { return std::move(m_relatorio); }

    // The line the next text goes to. The listings raise it by hand, before or after a row, and
    // moldura sets it back to 6.
    int L = 6;

private:
    void cabe()
    {
        if (L > 61)
            novaPagina();
    }

    platform::MatrixReport m_relatorio;
    QString m_entidade;
    QDate m_data;
    QString m_rotuloPagina;
    QString m_titulo;
    std::vector<std::pair<int, QString>> m_colunas;
    int m_pagina = 0;
};

void mensagens()
{
    // Handles pending Qt events so that the windows keep repainting during a long listing. Other
    // slots can run inside this call, between two rows, while the queries above are still being
    // read.
    QCoreApplication::processEvents();
}

// Runs a query that returns a single amount. SQL gives NULL, not zero, for a SUM over no rows, and
// the conversion of that result is left to Currency::fromVariant.
Currency soma(platform::Database &db, const QString &sql, const platform::Params &p = {})
{
    return Currency::fromVariant(db.scalar(sql, p));
}

}

// Prints the forecasts of each unit with their sources, then the totals by unit and for the whole
// budget, and on new pages a summary by fund source. The two outer accumulators run through all
// units; their counterparts inside the loop start from zero with each unit.
platform::MatrixReport ListagemReceitaPrevisao(platform::Database &db, const QString &nomeEntidade, const QDate &data,
                                               bool porDescricao)
{
    PaginasOrcamento pg(nomeEntidade, data, QString::fromUtf8("PÁG.:"));
    pg.defineCabecalho(QString::fromUtf8("Relatório de Orçamento da Receita"),
                       {{2, QStringLiteral("Cod.")},
                        {6, QString::fromUtf8("Classificação")},
                        {18, QString::fromUtf8("Título")},
                        {45, QString::fromUtf8(" Previsão p/ Fonte")},
                        {74, QString::fromUtf8(" Previsão")}});
    pg.moldura();
    Currency fiscal, seguridade;
    platform::Query unidades = db.query(QStringLiteral("SELECT * FROM UNODADEORCAMENTARIA ORDER BY UNDUNIFICADO"));
    unidades.exec();
    while (unidades.next()) {
        pg.testa(56);
        const QString unificado = unidades.text(QStringLiteral("UNDUNIFICADO"));
        // A column name cannot be a bound parameter, so the order is picked from two fixed names,
        // while the unit code is bound.
        platform::Query previsoes = db.query(
            QStringLiteral("SELECT * FROM ORCAMENTORECEITA WHERE ORCORGAOUNIDADE = :PARAM1 ORDER BY ") +
            (porDescricao ? QStringLiteral("ORCNOME") : QStringLiteral("ORCNATUREZARECEITA")));
        previsoes.bind(QStringLiteral("PARAM1"), unificado).exec();
        // A unit without forecasts is left out, heading and totals included. This call has already
        // fetched the first row, which is why the loop below is a do/while: a plain while would
        // lose that row.
        if (!previsoes.next())
            continue;
        pg.texto(2, QStringLiteral("Org. Unidade"));
        pg.texto(11, unificado.mid(0, 2) + u'-' + unificado.mid(2, 2));
        pg.texto(15, unidades.text(QStringLiteral("UNDNOME")));
        pg.L += 2;
        Currency fiscalUnidade, seguridadeUnidade;
        do {
            pg.testa(56);
            const QString natureza = previsoes.text(QStringLiteral("ORCNATUREZARECEITA"));
            pg.codigo(2, previsoes.integer(QStringLiteral("ORCCOD")));
            // Splits the classification into groups of 4, 2, 2 and 2 digits: "1112043100" is
            // printed as "1112.04.31.00".
            pg.texto(6, natureza.mid(0, 4) + u'.' + natureza.mid(4, 2) + u'.' + natureza.mid(6, 2) + u'.' +
                            natureza.mid(8, 2));
            pg.texto(15, previsoes.text(QStringLiteral("ORCNOME")).left(80));
            // This amount is printed but not added up. The totals come from the source rows below,
            // so they agree with the forecasts as long as the sources of each forecast sum to its
            // amount.
            pg.valor(71, previsoes.money(QStringLiteral("ORCPREVISAO")));
            platform::Query fontes =
                db.query(QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA = :PARAM1"));
            // The sources are found by classification alone, without the unit, which relies on a
            // classification having a single forecast.
            fontes.bind(QStringLiteral("PARAM1"), natureza).exec();
            while (fontes.next()) {
                // The line advances before the row is printed, so the first source goes below its
                // forecast, and after the loop L still stands on the last printed row.
                pg.L += 1;
                const Currency valor = fontes.money(QStringLiteral("PREVALOR"));
                // Type 1 goes to the fiscal budget and any other value to social security. Each
                // amount enters the unit's and the general accumulator together, so the general
                // totals equal the sum of the unit totals.
                if (fontes.integer(QStringLiteral("PRETIPOORCAMENTO")) == 1) {
                    pg.texto(58, QStringLiteral("Orçamento Fiscal"));
                    fiscal += valor;
                    fiscalUnidade += valor;
                } else {
                    pg.texto(58, QString::fromUtf8("Orçamento da Seguridade Social"));
                    seguridade += valor;
                    seguridadeUnidade += valor;
                }
                const QString fonte = fontes.text(QStringLiteral("PREFONTERECURSO"));
                // "0100" is printed as " 01.00".
                pg.texto(10, u' ' + fonte.mid(0, 2) + u'.' + fonte.mid(2, 2));
                pg.texto(15, fontes.text(QStringLiteral("PREDESCFONTE")).left(30));
                pg.valor(47, valor);
                mensagens();
            }
            pg.L += 1;
            pg.texto(2, Tracos);
            pg.L += 1;
            mensagens();
        } while (previsoes.next());
        // With 1,000.00 fiscal and 500.00 social security, the three rows show 1,000.00, 500.00
        // and 1,500.00.
        const std::pair<const char *, Currency> totais[] = {
            {"Total do Orçamento Fiscal", fiscalUnidade},
            {"Total do Orçamento da Seguridade Social", seguridadeUnidade},
            {"Total da Unidade", fiscalUnidade + seguridadeUnidade}};
        for (const auto &[rotulo, total] : totais) {
            pg.texto(11, QString::fromUtf8(rotulo));
            pg.valor(47, total);
            pg.L += 1;
        }
        pg.texto(2, Tracos);
        pg.L += 1;
    }
    const std::pair<const char *, Currency> gerais[] = {{"Total do Orçamento Fiscal", fiscal},
                                                        {"Total do Orçamento da Seguridade Social", seguridade},
                                                        {"Total Geral do Orçamento", fiscal + seguridade}};
    for (const auto &[rotulo, total] : gerais) {
        pg.L += 1;
        pg.texto(11, QString::fromUtf8(rotulo));
        pg.valor(47, total);
    }

    // The new titles must be set before novaPagina, which prints them at once; in the reverse
    // order the first summary page would carry the titles of the forecast section.
    pg.defineCabecalho(QString::fromUtf8("Relatório de Orçamento da Receita Totalização das Fontes"),
                       {{2, QStringLiteral("Cod.")}, {6, QStringLiteral("Fonte de Recurso")}, {47, QStringLiteral(" Total")}});
    pg.novaPagina();
    // The grouping below compares neighbouring rows, so it depends on this order. Unsorted rows
    // would print one source several times with partial totals.
    platform::Query fontes = db.query(QStringLiteral("SELECT * FROM PREVISAOFONTERECEITA ORDER BY PREFONTERECURSO"));
    fontes.exec();
    bool temLinha = fontes.next();
    while (temLinha) {
        const QString fonte = fontes.text(QStringLiteral("PREFONTERECURSO"));
        const QString descricao = fontes.text(QStringLiteral("PREDESCFONTE"));
        Currency total;
        // Adds up rows until the source code changes. The inner loop stops on the first row of the
        // next group, so the outer loop must not fetch again. Rows 0100 with 100, 0100 with 50 and
        // 0200 with 30 print 150 and then 30. The code and description were copied beforehand,
        // because the query has moved on by the time they are printed.
        do {
            total += fontes.money(QStringLiteral("PREVALOR"));
            temLinha = fontes.next();
        } while (temLinha && fontes.text(QStringLiteral("PREFONTERECURSO")) == fonte);
        pg.texto(2, fonte);
        pg.texto(6, descricao);
        pg.valor(47, total);
        pg.L += 1;
    }
    pg.L += 2;
    pg.texto(6, QStringLiteral("Total Geral do Orçamento"));
    // Repeats the general total of the first section instead of adding up the rows of this
    // summary.
    pg.valor(47, fiscal + seguridade);
    return pg.fecha();
}

}

namespace budget {

// Prints the appropriations by organ, unit, project, expense element and fund source, with totals
// at the upper levels and by sphere at the end. An empty filter field means no restriction at that
// level. The totals are separate SUM queries, not running sums, so a page break or a skipped row
// cannot alter them.
platform::MatrixReport ListagemDotacoes(platform::Database &db, const QString &nomeEntidade, const QDate &data,
                                        const FiltrosDotacao &f)
{
    const bool porOrgao = !f.orgao.isEmpty(), porUnidade = !f.unidade.isEmpty(), porProjeto = !f.projeto.isEmpty();
    // Shared start of the sums. It already ends in a complete WHERE condition, so whatever is
    // appended must begin with AND, separated by a space or a line break.
    const QString juncao = QStringLiteral("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE, DOTACOES WHERE DPFREDUZIDO = DOTREDUZIDO");
    // Numbers the values by position: p({orgao, unidade}) binds PARAM1 to the organ and PARAM2 to
    // the unit. The order must therefore follow the numbers in the SQL. The optional filters have
    // names of their own, such as PARAMORGAO, and do not collide with the numbered ones.
    const auto p = [](std::initializer_list<QVariant> valores) {
        platform::Params r;
        int i = 0;
        for (const QVariant &v : valores)
            r.emplace_back(QStringLiteral("PARAM%1").arg(++i), v);
        return r;
    };

    // DISTINCT applies to the whole selected row, not just to the column in parentheses. The join
    // leaves out organs that have no appropriations.
    QString sqlOrgaos = QStringLiteral("SELECT DISTINCT(DOTCODORGAO), ORGNOME FROM DOTACOES, ORGAO WHERE ORGCODIGO = DOTCODORGAO");
    platform::Params pOrgaos;
    if (porOrgao) {
        sqlOrgaos += QStringLiteral("\nAND DOTCODORGAO = :PARAMORGAO");
        pOrgaos.emplace_back(QStringLiteral("PARAMORGAO"), f.orgao);
    }
    platform::Query orgaos = db.query(sqlOrgaos + QStringLiteral("\nORDER BY DOTCODORGAO"));
    orgaos.bind(pOrgaos).exec();

    PaginasOrcamento pg(nomeEntidade, data, QString::fromUtf8("Pág.:"));
    // The summary per fund source of the appropriations the condition keeps.
    const auto resumoFontes = [&](const QString &condicao, const platform::Params &parametros) {
        // Takes its condition in the form that the sums use, starting with AND, and with the same
        // parameters. Each row then shows the part of the total that belongs to one source.
        platform::Query fontes = db.query(QStringLiteral("SELECT DISTINCT(DPFCODFONTE), DPFFONTE FROM DOTACOESPORFONTE, "
                                                         "DOTACOES WHERE DOTREDUZIDO = DPFREDUZIDO") + condicao);
        fontes.bind(parametros).exec();
        while (fontes.next()) {
            pg.testa(57);
            const QString fonte = fontes.text(QStringLiteral("DPFCODFONTE"));
            pg.texto(40, fonte);
            pg.texto(44, fontes.text(QStringLiteral("DPFFONTE")));
            // The sum repeats the condition and adds the source, so it needs the same parameters
            // plus one. They are copied to leave the caller's list unchanged for the next source.
            platform::Params ps = parametros;
            ps.emplace_back(QStringLiteral("PARAMFONTE"), fonte);
            pg.valor(60, soma(db, juncao + condicao + QStringLiteral(" AND DPFCODFONTE = :PARAMFONTE"), ps));
            pg.L += 1;
        }
    };
    pg.defineCabecalho(QString::fromUtf8("Relatório de Dotações da Despesa por Fontes de Recurso"),
                       {{2, QStringLiteral("Natureza")},
                        {12, QString::fromUtf8("Cod. Título da Natureza da Despesa")},
                        {40, QStringLiteral("Cod. Fonte de Recurso")},
                        {60, QStringLiteral("Dotacao/Fonte")},
                        {71, QStringLiteral("Dotacao/Natur.")}});
    pg.moldura();
    while (orgaos.next()) {
        pg.testa(55);
        const QString orgao = orgaos.text(QStringLiteral("DOTCODORGAO"));
        pg.texto(2, QString::fromUtf8("Orgão:"));
        pg.texto(8, orgao);
        pg.texto(12, orgaos.text(QStringLiteral("ORGNOME")));
        pg.L += 1;
        QString sqlUnidades = QStringLiteral("SELECT DISTINCT(DOTCODUNIDADE), UNDNOME FROM DOTACOES, UNODADEORCAMENTARIA "
                                             "WHERE UNDCODIGO = DOTCODUNIDADE AND UNDCODORGAO = :PARAM1");
        platform::Params pUnidades = p({orgao});
        // The filter value is the two-digit unit code, the same form as DOTCODUNIDADE, not the
        // four-digit code typed in the window.
        if (porUnidade) {
            sqlUnidades += QStringLiteral("\nAND DOTCODUNIDADE = :PARAMUNIDADE");
            pUnidades.emplace_back(QStringLiteral("PARAMUNIDADE"), f.unidade);
        }
        platform::Query unidades = db.query(sqlUnidades + QStringLiteral("\nORDER BY DOTCODUNIDADE"));
        unidades.bind(pUnidades).exec();
        while (unidades.next()) {
            pg.testa(57);
            const QString unidade = unidades.text(QStringLiteral("DOTCODUNIDADE"));
            pg.texto(2, QStringLiteral("Un. Or.:"));
            pg.texto(8, orgao + u'.' + unidade);
            pg.texto(12, unidades.text(QStringLiteral("UNDNOME")));
            pg.L += 1;
            QString sqlProjetos = QStringLiteral("SELECT DISTINCT(DOTNUMIDENT), PRJNOME, DOTTIPOORCAMENTO FROM DOTACOES, "
                                                 "PROJETOSATIVIDADES WHERE PRJNUMIDENT = DOTNUMIDENT AND DOTCODORGAO = "
                                                 ":PARAM1 AND DOTCODUNIDADE = :PARAM2");
            platform::Params pProjetos = p({orgao, unidade});
            if (porProjeto) {
                sqlProjetos += QStringLiteral("\nAND DOTNUMIDENT = :PARAMPROJETO");
                pProjetos.emplace_back(QStringLiteral("PARAMPROJETO"), f.projeto);
            }
            platform::Query projetos = db.query(sqlProjetos + QStringLiteral("\nORDER BY DOTNUMIDENT"));
            projetos.bind(pProjetos).exec();
            // Remembers whether a project was printed, which decides the extra blank line before
            // the unit total. The total itself is printed in either case.
            bool algum = false;
            while (projetos.next()) {
                algum = true;
                pg.testa(57);
                pg.L += 1;
                const QString projeto = projetos.text(QStringLiteral("DOTNUMIDENT"));
                pg.texto(2, QStringLiteral("P.A.:"));
                pg.texto(8, projeto);
                pg.texto(12, projetos.text(QStringLiteral("PRJNOME")));
                pg.texto(71, projetos.integer(QStringLiteral("DOTTIPOORCAMENTO")) == 1 ? QStringLiteral("Esfera: Fiscal")
                                                                                      : QStringLiteral("Esfera: Social"));
                pg.L += 2;
                platform::Query elementos = db.query(QStringLiteral(
                    "SELECT DISTINCT(DOTELEMENTO), NATNOME, DOTREDUZIDO FROM DOTACOES, NATUREZADESPESA WHERE DOTELEMENTO = "
                    "NATCOD AND DOTCODORGAO = :PARAM1 AND DOTCODUNIDADE = :PARAM2 AND DOTNUMIDENT = :PARAM3 ORDER BY "
                    "DOTELEMENTO"));
                elementos.bind(p({orgao, unidade, projeto})).exec();
                while (elementos.next()) {
                    pg.testa(57);
                    const QString elemento = elementos.text(QStringLiteral("DOTELEMENTO"));
                    pg.texto(2, elemento);
                    pg.texto(8, elementos.text(QStringLiteral("NATNOME")));
                    pg.valor(71, soma(db, juncao + QStringLiteral(" AND DOTCODORGAO = :PARAM1 AND DOTCODUNIDADE = :PARAM2 "
                                                                  "AND DOTNUMIDENT = :PARAM3 AND DOTELEMENTO = :PARAM4"),
                                      p({orgao, unidade, projeto, elemento})));
                    platform::Query fontes = db.query(QStringLiteral("SELECT * FROM DOTACOESPORFONTE WHERE DPFREDUZIDO = :PARAM1"));
                    // DOTREDUZIDO links an appropriation to its sources. It is passed on as the
                    // value read from the database, without going through text.
                    fontes.bind(p({elementos.value(QStringLiteral("DOTREDUZIDO"))})).exec();
                    bool comFonte = false;
                    while (fontes.next()) {
                        comFonte = true;
                        pg.testa(57);
                        pg.texto(40, fontes.text(QStringLiteral("DPFCODFONTE")));
                        pg.texto(44, fontes.text(QStringLiteral("DPFFONTE")));
                        pg.valor(60, fontes.money(QStringLiteral("DPFVALOR")));
                        pg.L += 1;
                        mensagens();
                    }
                    // An element without sources keeps its own line.
                    if (!comFonte)
                        pg.L += 1;
                    mensagens();
                }
                pg.L += 1;
                pg.texto(60, QStringLiteral("Valor PA"));
                pg.valor(71, soma(db, juncao + QStringLiteral(" AND DOTCODORGAO = :PARAM1 AND DOTCODUNIDADE = :PARAM2 AND "
                                                              "DOTNUMIDENT = :PARAM3"),
                                  p({orgao, unidade, projeto})));
                pg.L += 1;
                mensagens();
            }
            if (algum)
                pg.L += 1;
            pg.L += 2;
            pg.texto(44, QStringLiteral("Total da U.O."));
            // Covers the whole unit, also when a project filter limits the projects listed above
            // it.
            pg.valor(60, soma(db, juncao + QStringLiteral(" AND DOTCODORGAO = :PARAM1 AND DOTCODUNIDADE = :PARAM2"),
                              p({orgao, unidade})));
            pg.L += 1;
            // Uses the same condition and parameters as the total just printed, so its rows break
            // that amount down by source.
            resumoFontes(QStringLiteral(" AND DOTCODORGAO = :PARAM1 AND DOTCODUNIDADE = :PARAM2"), p({orgao, unidade}));
            pg.L += 2;
            mensagens();
        }
        pg.L += 1;
        pg.texto(44, QString::fromUtf8("Total do Orgão"));
        // The sum is restricted by organ alone, so a unit or project filter does not reduce it.
        pg.valor(60, soma(db, juncao + QStringLiteral(" AND DOTCODORGAO = :PARAM1"), p({orgao})));
        pg.L += 1;
        mensagens();
    }
    // With an organ filter the total of the whole budget is left out, because the listing then
    // covers a single organ.
    if (!porOrgao) {
        pg.L += 2;
        pg.texto(44, QString::fromUtf8("Total do Orçamento"));
        pg.valor(60, soma(db, juncao));
        pg.L += 1;
        resumoFontes(QString(), {});
    }
    // Collects the filters in force as one piece of SQL with its parameters, so that both sphere
    // totals are restricted in the same way. Unlike the unit and organ totals, they follow all
    // three filters.
    QString filtros;
    platform::Params pEsfera;
    if (porOrgao) {
        filtros += QStringLiteral("\nAND DOTCODORGAO = :PARAMORGAO");
        pEsfera.emplace_back(QStringLiteral("PARAMORGAO"), f.orgao);
    }
    if (porUnidade) {
        filtros += QStringLiteral("\nAND DOTCODUNIDADE = :PARAMUNIDADE");
        pEsfera.emplace_back(QStringLiteral("PARAMUNIDADE"), f.unidade);
    }
    if (porProjeto) {
        filtros += QStringLiteral("\nAND DOTNUMIDENT = :PARAMPROJETO");
        pEsfera.emplace_back(QStringLiteral("PARAMPROJETO"), f.projeto);
    }
    // The sphere labels reach column 71: their amounts follow them.
    pg.L += 1;
    pg.texto(40, QString::fromUtf8("Total do Orçamento Esfera Fiscal"));
    // The sphere condition is written into the SQL as a constant, so the same parameter list
    // serves both sums.
    pg.valor(72, soma(db, juncao + QStringLiteral(" AND DOTTIPOORCAMENTO = 1") + filtros, pEsfera));
    pg.L += 1;
    pg.texto(40, QString::fromUtf8("Total do Orçamento Esfera Social"));
    pg.valor(72, soma(db, juncao + QStringLiteral(" AND DOTTIPOORCAMENTO = 2") + filtros, pEsfera));
    return pg.fecha();
}

}

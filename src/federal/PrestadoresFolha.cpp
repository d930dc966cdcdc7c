/*
 * Turns one month's liquidations into semicolon-separated lines and a list of refusals.
 * GeraPrestadores checks the reference, queries the month, reads each row with a positive
 * withholding into a LinhaPrestador and runs the rule table on it. A row that passes gives one
 * line through linha; a row that fails gives only inconsistencies.
 * RelatorioInconsistenciasPrestadores lays those out afterwards without touching the database, and
 * nothing is kept between calls.
 */
#include "PrestadoresFolha.h"

#include "platform/Documents.h"
#include "platform/Database.h"
#include "platform/Errors.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace federal {

namespace {

// A liquidation row as the checks and the line read it.
struct LinhaPrestador {
    // Goes only into the inconsistencies; the file's line carries no person code.
    qint64 pessoa = 0;
    QString pasep, nome, cbo, carteira, serie, categoria, ocorrencia, orgao, unidade;
    QDate nascimento;
    Currency valor, retido;
};

// ValidaPisNit can throw on the text. Catching it here makes a malformed number one refused row,
// where an escaping exception would end the whole run.
bool pisInvalido(const LinhaPrestador &l)
{
    try {
        return !ValidaPisNit(l.pasep);
    } catch (const ConversionError &) {
        return true;   // a character other than a digit
    }
}

// falha answers true when the row is bad. A plain function pointer is enough because the table's
// lambdas capture nothing; a rule that needed outside data would not fit.
struct Regra {
    bool (*falha)(const LinhaPrestador &);
    const char16_t *mensagem;
};

// Run in order on every row; each failure is one inconsistency.
const Regra Regras[] = {
    {pisInvalido, u"Pasep Inválido"},
    {[](const LinhaPrestador &l) { return l.nascimento.isNull(); }, u"Data de Nascimento Inválida"},
    {[](const LinhaPrestador &l) { return l.cbo.isEmpty(); }, u"CBO Inválido"},
    {[](const LinhaPrestador &l) { return l.categoria == u"01"_s && l.carteira.isEmpty(); }, u"CTPS Inválida"},
    {[](const LinhaPrestador &l) { return l.categoria == u"01"_s && l.serie.isEmpty(); }, u"Série da CTPS Inválida"},
    {[](const LinhaPrestador &l) { return l.categoria.isEmpty(); }, u"Categoria Inválida"},
    {[](const LinhaPrestador &l) { return l.ocorrencia.isEmpty(); }, u"Ocorrência Inválida"},
};

// The position of a field is its meaning, so carteira and serie go out empty, not omitted, when
// the category is not 01. That is the same category for which the rule table demands them.
QString linha(const QString &referencia, const LinhaPrestador &l)
{
    const bool comCarteira = l.categoria == u"01"_s;
    const QStringList campos{referencia,
                             l.nome,
                             l.pasep,
                             l.nascimento.toString(u"dd/MM/yyyy"_s),
                             l.cbo,
                             comCarteira ? l.carteira : QString(),
                             comCarteira ? l.serie : QString(),
                             l.categoria,
                             l.ocorrencia,
                             l.orgao,
                             l.unidade,
                             ValorPrestadores(l.valor),
                             ValorPrestadores(l.retido)};
    QString r;
    // The separator follows each field, the last included, so a line ends in ";".
    for (const QString &c : campos)
        r += c + u';';
    return r;
}

}

bool ReferenciaPrestadoresValida(const QString &referencia)
{
    // The length goes first because at() needs an index inside the string.
    if (referencia.size() != 7 || referencia.at(2) != u'/')
        return false;
    // isDigit also accepts digits of other scripts, whose codes lie above '9'; the second test
    // leaves only the ASCII ones.
    for (int i : {0, 1, 3, 4, 5, 6})
        if (!referencia.at(i).isDigit() || referencia.at(i).unicode() > '9')
            return false;
    const int mes = referencia.left(2).toInt();
    // "13/2024" fails on the month; "01/0000" has a good month but is refused because QDate knows
    // no year 0.
    return mes >= 1 && mes <= 12 && QDate(referencia.mid(3).toInt(), mes, 1).isValid();
}

QString ValorPrestadores(const Currency &valor)
{
    return valor.formatPlain().replace(u'.', u',');
}

ResultadoPrestadores GeraPrestadores(const QString &referencia, platform::Database &db,
                                     const std::function<void()> &eventos)
{
    if (!ReferenciaPrestadoresValida(referencia))
        throw ConversionError(u"data inválida"_s);
    const QDate inicio(referencia.mid(3).toInt(), referencia.left(2).toInt(), 1);
    // Retentions are summed per liquidation before the join, so a liquidation spread over three
    // cost centres still comes as one row and its LIQVALOR is not repeated. The LEFT JOIN also
    // returns liquidations without such a retention, with RETIDO null.
    platform::Query q = db.query(
        u"SELECT L.LIQCOD, P.PESCOD, P.PESPASEP, P.PESNOME, P.PESNASCIMENTO, P.PESCBO, P.PESCARTEIRATRABALHO, "
        "P.PESCARTEIRATRABALHOSERIE, P.PESCATEGORIA, P.PESOCORRENCIA, E.EMPORGAO, E.EMPUNIDADE, L.LIQVALOR, "
        "R.RETIDO "
        "FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO JOIN PESSOA P ON P.PESCOD = E.EMPPESSOA "
        "LEFT JOIN (SELECT C.LQCLIQUIDACAO, SUM(C.LQCRETENCAO) AS RETIDO FROM LIQUIDACAOCENTROCUSTO C "
        "JOIN CONTAS_EXTRAORC X ON X.CEOCODIGOSEQ = C.LQCRECEITAEXTRA WHERE X.CEOCOD = :CONTA "
        "GROUP BY C.LQCLIQUIDACAO) R ON R.LQCLIQUIDACAO = L.LIQCOD "
        "WHERE L.LIQDATA BETWEEN :INICIO AND :FIM AND E.EMPNATUREZA STARTING WITH '339036' "
        "ORDER BY L.LIQCOD"_s);
    // BETWEEN includes both ends, so FIM is the month's last day: for 02/2024, one month after
    // 01/02 is 01/03, less one day is 29/02.
    q.bind(u"CONTA"_s, ContaInssPrestadores)
        .bind(u"INICIO"_s, inicio)
        .bind(u"FIM"_s, inicio.addMonths(1).addDays(-1))
        .exec();
    ResultadoPrestadores r;
    while (q.next()) {
        LinhaPrestador l;
        l.retido = q.money(u"RETIDO"_s);
        // A withholding of zero or less leaves neither a line nor an inconsistency.
        if (l.retido > Currency()) {
            l.pessoa = q.integer(u"PESCOD"_s);
            l.pasep = q.text(u"PESPASEP"_s);
            l.nome = q.text(u"PESNOME"_s);
            l.nascimento = q.value(u"PESNASCIMENTO"_s).toDate();
            l.cbo = q.text(u"PESCBO"_s);
            l.carteira = q.text(u"PESCARTEIRATRABALHO"_s);
            l.serie = q.text(u"PESCARTEIRATRABALHOSERIE"_s);
            l.categoria = q.text(u"PESCATEGORIA"_s);
            l.ocorrencia = q.text(u"PESOCORRENCIA"_s);
            l.orgao = q.text(u"EMPORGAO"_s);
            l.unidade = q.text(u"EMPUNIDADE"_s);
            l.valor = q.money(u"LIQVALOR"_s);
            bool recusada = false;
            // The loop does not stop at the first failure: a row with both cbo and categoria empty
            // adds two inconsistencies. A person with two refused liquidations is likewise listed
            // for each.
            for (const Regra &regra : Regras) {
                if (regra.falha(l)) {
                    r.Inconsistencias.push_back({l.pessoa, l.nome, QString::fromUtf16(regra.mensagem)});
                    recusada = true;
                }
            }
            if (!recusada)
                r.Linhas << linha(referencia, l);
        }
        // Outside the withholding test, so skipped rows also reach it; calling an empty
        // std::function would throw.
        if (eventos)
            eventos();
    }
    return r;
}

platform::report::Report RelatorioInconsistenciasPrestadores(const QString &nomeEntidade,
                                                              const QString &referencia,
                                                              const std::vector<InconsistenciaPrestador> &linhas)
{
    using namespace platform::report;
    Report r;
    r.name = u"Inconsistências"_s;
    r.variables[u"ENTNOME"_s] = nomeEntidade;
    r.variables[u"REFERENCIA"_s] = referencia;
    r.pageHeader.height = 16;
    r.pageHeader.add(Item::variable({0, 0, 190, 6}, u"ENTNOME"_s).withFont({12, true}))
        .add(Item::computed({0, 7, 190, 5}, [](const Context &c) {
            return u"Inconsistências na geração do arquivo de prestadores "_s +
                   c.variable(u"REFERENCIA"_s).toString();
        }))
        .add(Item::rule({0, 14, 190, 1}));
    // The values appended below follow this column order, and the band's fields find them by these
    // names.
    Rows rows({u"CODIGO"_s, u"NOME"_s, u"MENSAGEM"_s});
    for (const InconsistenciaPrestador &i : linhas)
        rows.append({i.Codigo, i.Nome, i.Mensagem});
    r.master.rows = rows;
    r.master.band.height = 5;
    r.master.band.add(Item::field({0, 0, 20, 5}, u"CODIGO"_s))
        .add(Item::field({22, 0, 100, 5}, u"NOME"_s))
        .add(Item::field({124, 0, 66, 5}, u"MENSAGEM"_s));
    r.pageFooter.height = 6;
    r.pageFooter.add(Item::rule({0, 0, 190, 1}))
        .add(Item::label({0, 1, 120, 5}, u"Sistema VARNEO - Módulo: Execução Orçamentária"_s))
        .add(Item::label({140, 1, 20, 5}, u"Página.:"_s, Align::Right))
        .add(Item::pageNumber({160, 1, 30, 5}));
    return r;
}

}

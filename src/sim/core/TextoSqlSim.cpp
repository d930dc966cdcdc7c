/*
 * Splits a statement's text into words and symbols with their depth in parentheses, and uses that
 * list to cut from a select what a count of its rows does not need: the final ordering, the select
 * list, and LEFT JOINs that can neither add nor drop a row. The three rewrites share one rule:
 * whatever they cannot follow comes back unchanged, so a caller may pass any statement. The join
 * rewrite learns a table's columns and unique keys through a callback, which the catalogue reader
 * here can serve. The lookups at the end, which tell what table a statement names or writes,
 * search the raw text and do not use the word list.
 */
#include "TextoSqlSim.h"

#include "sim/core/ColunasGravadasSim.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
// A select's words, symbols and texts with their places and their depth in
// parentheses (a parenthesis at the depth outside it); words in capitals.
struct PalavraSql {
    qsizetype inicio = 0;
    qsizetype fim = 0;
    int nivel = 0;
    bool palavra = false;
    QString texto;
};

// A character of an unquoted name.
bool parteDoNomeSim(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// No value for what the rewrites below do not follow: comments, an unclosed
// text, name or parenthesis. A text is one symbol "'", a quoted name one '"'.
std::optional<std::vector<PalavraSql>> palavrasSql(const QString &sql)
{
    std::vector<PalavraSql> palavras;
    int nivel = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        PalavraSql p;
        p.inicio = i;
        if (parteDoNomeSim(c)) {
            while (i < sql.size() && parteDoNomeSim(sql[i]))
                ++i;
            p.palavra = true;
            // Capitals make the later comparisons independent of case, while inicio and fim still
            // point into the original text, so a cut keeps the statement as it was written.
            p.texto = sql.mid(p.inicio, i - p.inicio).toUpper();
        } else if (c == u'\'') {
            for (++i;; ++i) {
                if (i >= sql.size())
                    return std::nullopt;
                if (sql[i] == u'\'') {
                    // A doubled quote inside a text stands for one quote and does not end it:
                    // 'D''AGUA' is a single symbol, and a word such as FROM inside it is never
                    // taken for a clause.
                    if (i + 1 < sql.size() && sql[i + 1] == u'\'') {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            ++i;
            p.texto = QStringLiteral("'");
        } else if (c == u'"') {
            i = sql.indexOf(u'"', i + 1);
            if (i < 0)
                return std::nullopt;
            ++i;
            p.texto = QStringLiteral("\"");
        } else if ((c == u'-' && sql.mid(i, 2) == QLatin1String("--"))
                   || (c == u'/' && sql.mid(i, 2) == QLatin1String("/*"))) {
            return std::nullopt;
        } else {
            ++i;
            p.texto = c;
            if (c == u')' && --nivel < 0)
                return std::nullopt;
        }
        p.fim = i;
        // A ')' has already lowered the depth and a '(' raises it only afterwards, so both carry
        // the depth outside them. In "F(X)" F, '(' and ')' get 0 and X gets 1.
        p.nivel = nivel;
        if (c == u'(')
            ++nivel;
        palavras.push_back(std::move(p));
    }
    if (nivel != 0)
        return std::nullopt;
    return palavras;
}

// The text compared must be in capitals, as the scanner stores the words; a lower-case literal
// would never match.
bool ehPalavra(const PalavraSql &p, QLatin1StringView texto) { return p.palavra && p.texto == texto; }
} // namespace

QString SemOrdenacaoFinalSim(const QString &sql)
{
    const auto lidas = palavrasSql(sql);
    if (!lidas)
        return sql;
    const std::vector<PalavraSql> &p = *lidas;
    // The last ORDER BY at depth 0 wins. One inside a window, as in OVER (ORDER BY A), or inside a
    // sub-select lies deeper and is not considered.
    std::optional<std::size_t> ordem;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i].nivel == 0 && ehPalavra(p[i], QLatin1StringView("ORDER")) && ehPalavra(p[i + 1], QLatin1StringView("BY")))
            ordem = i;
    if (!ordem)
        return sql;
    for (std::size_t i = *ordem + 2; i < p.size(); ++i) {
        if (p[i].texto == u':')   // a parameter the count would not bind
            return sql;
        if (!p[i].palavra)
            continue;
        const QString &w = p[i].texto;
        const QString seguinte = i + 1 < p.size() ? p[i + 1].texto : QString();
        // These words limit the rows, add others or lock them. They stand after the ordering, so
        // cutting from ORDER to the end would lose them too. The scan looks at every depth, which
        // at worst leaves an ordering in place.
        if (w == QLatin1String("ROWS") || w == QLatin1String("OFFSET") || w == QLatin1String("FETCH")
            || w == QLatin1String("UNION") || (w == QLatin1String("FOR") && seguinte == QLatin1String("UPDATE"))
            || (w == QLatin1String("WITH") && seguinte == QLatin1String("LOCK")))
            return sql;
    }
    // "SELECT A FROM T ORDER BY A" becomes "SELECT A FROM T ", the text before ORDER untouched.
    return sql.left(p[*ordem].inicio);
}

QString SemListaSelecaoSim(const QString &sql)
{
    static const QStringList agregados{QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("MIN"),
                                       QStringLiteral("MAX"), QStringLiteral("AVG"), QStringLiteral("LIST")};
    // After the FROM these clauses may depend on the list or on the number of its columns: ORDER
    // BY 2 has no second column once the list is one constant, and the branches of a UNION must
    // have equally many. Because ORDER is among them, SemOrdenacaoFinalSim has to be applied first
    // for an ordered select to be lightened.
    static const QStringList depoisRecusados{QStringLiteral("GROUP"), QStringLiteral("HAVING"),
                                             QStringLiteral("UNION"), QStringLiteral("ORDER"),
                                             QStringLiteral("ROWS"), QStringLiteral("OFFSET"),
                                             QStringLiteral("FETCH"), QStringLiteral("WINDOW")};
    // These stand between SELECT and the list and would be cut away with it. DISTINCT also
    // compares the list's values, so the number of rows depends on them.
    static const QStringList escolhem{QStringLiteral("DISTINCT"), QStringLiteral("FIRST"), QStringLiteral("SKIP"),
                                      QStringLiteral("ALL")};
    const auto lidas = palavrasSql(sql);
    if (!lidas || lidas->size() < 2)
        return sql;
    const std::vector<PalavraSql> &p = *lidas;
    if (!ehPalavra(p[0], QLatin1StringView("SELECT")) || (p[1].palavra && escolhem.contains(p[1].texto)))
        return sql;
    std::optional<std::size_t> de;
    for (std::size_t i = 1; i < p.size(); ++i) {
        // Deeper words are passed over, so the FROM of EXTRACT(YEAR FROM D) or of a sub-select in
        // the list is not taken for the select's own.
        if (p[i].nivel != 0)
            continue;
        if (!de) {
            // A '(' right after an aggregate's name in the list makes the list count rows itself.
            if (p[i].texto == u'(' && p[i - 1].palavra && agregados.contains(p[i - 1].texto))
                return sql;
            if (ehPalavra(p[i], QLatin1StringView("FROM")))
                de = i;
        } else if (p[i].palavra && depoisRecusados.contains(p[i].texto)) {
            return sql;
        }
    }
    if (!de)
        return sql;
    // "SELECT A, B FROM T WHERE C = 1" becomes "SELECT 1 AS UM FROM T WHERE C = 1". The constant
    // has a name so that the select can also serve as a derived table, whose columns need one.
    return sql.left(p[0].fim) + QStringLiteral(" 1 AS UM ") + sql.mid(p[*de].inicio);
}

namespace {
// The first LEFT JOIN of the statement that the count can do without, as the
// range of its text; none when there is none.
std::optional<std::pair<qsizetype, qsizetype>> juncaoDispensavel(const QString &sql,
                                                                 const EstruturaTabelasSim &estrutura)
{
    // Bounds the FROM, splits it into joins, then reads each LEFT JOIN's table, alias and
    // equalities. The catalogue is asked last, only for a join that the text alone has not already
    // ruled out.
    const auto lidas = palavrasSql(sql);
    if (!lidas || lidas->empty())
        return std::nullopt;
    const std::vector<PalavraSql> &p = *lidas;
    // A quoted name may be any table's or column's: nothing is left out.
    if (!ehPalavra(p[0], QLatin1StringView("SELECT"))
        || std::any_of(p.begin(), p.end(), [](const PalavraSql &w) { return w.texto == u'"'; }))
        return std::nullopt;
    qsizetype de = -1;
    // The size of the list means that no closing word has been found yet, and it is also the right
    // end when the FROM runs to the end of the statement.
    qsizetype ate = qsizetype(p.size());
    static const QStringList fimDaOrigem{QStringLiteral("WHERE"), QStringLiteral("GROUP"), QStringLiteral("HAVING"),
                                        QStringLiteral("ORDER"), QStringLiteral("ROWS"), QStringLiteral("PLAN"),
                                        QStringLiteral("FETCH"), QStringLiteral("OFFSET"), QStringLiteral("WINDOW"),
                                        QStringLiteral("FOR")};
    for (qsizetype i = 0; i < qsizetype(p.size()); ++i) {
        if (p[i].nivel != 0 || !p[i].palavra)
            continue;
        if (p[i].texto == QLatin1String("UNION"))
            return std::nullopt;
        if (de < 0 && p[i].texto == QLatin1String("FROM"))
            de = i;
        else if (de >= 0 && ate == qsizetype(p.size()) && fimDaOrigem.contains(p[i].texto))
            ate = i;
    }
    if (de < 0)
        return std::nullopt;
    // The joins of the FROM: each begins at its first modifier or JOIN, or at a comma.
    static const QStringList modificadores{QStringLiteral("LEFT"),  QStringLiteral("RIGHT"),
                                           QStringLiteral("FULL"),  QStringLiteral("INNER"),
                                           QStringLiteral("CROSS"), QStringLiteral("NATURAL"),
                                           QStringLiteral("OUTER")};
    std::vector<qsizetype> inicios;
    for (qsizetype i = de + 1; i < ate; ++i) {
        if (p[i].nivel != 0)
            continue;
        // LEFT OUTER JOIN counts once, at LEFT, because OUTER and JOIN each follow a modifier. A
        // plain JOIN has none before it and begins a join itself.
        const bool junta = p[i].palavra && (p[i].texto == QLatin1String("JOIN") || modificadores.contains(p[i].texto));
        if (p[i].texto == QLatin1String(","))
            inicios.push_back(i);
        else if (junta && !(p[i - 1].nivel == 0 && p[i - 1].palavra && modificadores.contains(p[i - 1].texto)))
            inicios.push_back(i);
    }
    for (std::size_t k = 0; k < inicios.size(); ++k) {
        const qsizetype ini = inicios[k];
        const qsizetype fim = k + 1 < inicios.size() ? inicios[k + 1] : ate;
        qsizetype i = ini;
        // Only a LEFT JOIN keeps a row of the left side that finds no match. An inner join may
        // drop rows, so it has to stay.
        if (!ehPalavra(p[i], QLatin1StringView("LEFT")))
            continue;
        ++i;
        if (i < fim && ehPalavra(p[i], QLatin1StringView("OUTER")))
            ++i;
        if (i >= fim || !ehPalavra(p[i], QLatin1StringView("JOIN")))
            continue;
        ++i;
        // A table by its plain name; a derived table or a procedure's rows stand.
        if (i >= fim || !p[i].palavra || (i + 1 < fim && (p[i + 1].texto == u'(' || p[i + 1].texto == u'.')))
            continue;
        const QString tabela = p[i].texto;
        QString alias = tabela;
        ++i;
        if (i < fim && ehPalavra(p[i], QLatin1StringView("AS")))
            ++i;
        // "LEFT JOIN T X ON" gives table T and alias X; with no alias the table's own name plays
        // that part. A join by USING has no ON and is left alone by the next test.
        if (i < fim && p[i].palavra && p[i].texto != QLatin1String("ON"))
            alias = p[i++].texto;
        if (i >= fim || !ehPalavra(p[i], QLatin1StringView("ON")))
            continue;
        ++i;
        // Its condition: AND of terms, no OR among them; the terms alias.column =
        // other.column give the columns it is joined on.
        QStringList colunas;
        bool ou = false;
        for (qsizetype t = i; t < fim;) {
            qsizetype e = t;
            while (e < fim && !(p[e].nivel == 0 && ehPalavra(p[e], QLatin1StringView("AND")))) {
                if (p[e].nivel == 0 && ehPalavra(p[e], QLatin1StringView("OR")))
                    ou = true;
                ++e;
            }
            // Exactly seven pieces: X . K = A . K. A term of another shape, such as X.S = 'A',
            // gives no column; joined by AND it can only narrow the match, so ignoring it does no
            // harm.
            if (e - t == 7 && p[t].palavra && p[t + 1].texto == u'.' && p[t + 2].palavra && p[t + 3].texto == u'='
                && p[t + 4].palavra && p[t + 5].texto == u'.' && p[t + 6].palavra) {
                // The column taken is the joined table's, on whichever side it is written. A term
                // with the alias on both sides compares the table with itself and joins nothing.
                if (p[t].texto == alias && p[t + 4].texto != alias)
                    colunas << p[t + 2].texto;
                else if (p[t + 4].texto == alias && p[t].texto != alias)
                    colunas << p[t + 6].texto;
            }
            t = e + 1;
        }
        if (ou || colunas.isEmpty())
            continue;
        // Nothing outside the join names it, by alias or (below, once the
        // catalogue is read) by a column of its own unqualified.
        const auto nomeada = [&](const QStringList &colunasDaTabela) {
            for (qsizetype t = 0; t < qsizetype(p.size()); ++t) {
                if (t == ini) {
                    // Together with the loop's own step this goes on at fim, so the names in the
                    // join's own condition do not count as uses.
                    t = fim - 1;
                    continue;
                }
                if (!p[t].palavra)
                    continue;
                const bool qualifica = t + 1 < qsizetype(p.size()) && p[t + 1].texto == u'.';
                // A word after a dot belongs to the alias before it and a word after a colon is a
                // parameter, so neither can be an unqualified column.
                const bool qualificada = t > 0 && (p[t - 1].texto == u'.' || p[t - 1].texto == u':');
                if (qualifica ? p[t].texto == alias : !qualificada && colunasDaTabela.contains(p[t].texto))
                    return true;
            }
            return false;
        };
        // With no columns given this tests the alias alone, which spares a catalogue query for a
        // join that is plainly in use.
        if (nomeada({}))
            continue;
        const std::optional<EstruturaTabelaSim> e = estrutura(tabela);
        // All columns of one unique key must be equated. With the key (ANO, NUM), joining on NUM
        // alone could match several rows; on both, each left row meets at most one and appears
        // once either way. An empty key is refused because all_of is true for an empty list.
        if (!e || nomeada(e->colunas)
            || std::none_of(e->chavesUnicas.begin(), e->chavesUnicas.end(), [&](const QStringList &chave) {
                   return !chave.isEmpty() && std::all_of(chave.begin(), chave.end(),
                                                          [&](const QString &c) { return colunas.contains(c); });
               }))
            continue;
        return std::pair{p[ini].inicio, fim < qsizetype(p.size()) ? p[fim].inicio : sql.size()};
    }
    return std::nullopt;
}
} // namespace

QString SemJuncoesUnicasSim(const QString &sql, const EstruturaTabelasSim &estrutura)
{
    // Each pass scans the shortened text again, since the earlier places no longer fit it, and the
    // loop ends because every pass removes at least one join.
    QString resultado = sql;
    // One at a time: a join left out may leave another that only it named.
    while (const auto juncao = juncaoDispensavel(resultado, estrutura))
        resultado = resultado.left(juncao->first) + resultado.mid(juncao->second);
    return resultado;
}

std::optional<EstruturaTabelaSim> EstruturaTabelaDoBancoSim(platform::Database &db, const QString &tabela)
{
    EstruturaTabelaSim e;
    for (const QString &coluna : TiposColunasSim(db, tabela).keys())
        e.colunas << coluna.toUpper();
    if (e.colunas.isEmpty())
        return std::nullopt;
    // Inactive indices and those on expressions guarantee nothing about plain columns, so they are
    // left out. The ordering keeps the segments of one index together, which the grouping below
    // relies on. The name is compared as given, and the catalogue holds unquoted names in
    // capitals.
    auto chaves = db.query(QStringLiteral(
        "SELECT TRIM(I.RDB$INDEX_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
        "WHERE I.RDB$RELATION_NAME = :TABELA AND I.RDB$UNIQUE_FLAG = 1 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0 "
        "AND I.RDB$EXPRESSION_BLR IS NULL ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    chaves.bind(QStringLiteral("TABELA"), tabela).exec();
    QString indice;
    while (chaves.next()) {
        // A change of index name opens a new key, and the first row always opens one: (I1, A),
        // (I1, B), (I2, C) give the keys {A, B} and {C}.
        if (e.chavesUnicas.empty() || chaves.value(0).toString() != indice)
            e.chavesUnicas.emplace_back();
        indice = chaves.value(0).toString();
        e.chavesUnicas.back() << chaves.value(1).toString().toUpper();
    }
    return e;
}

bool nomeiaTabelaSim(const QString &sql, const QString &tabela)
{
    // A hit counts only with no name character on either side: NOTA is not found in NOTAS or in
    // X_NOTA, but is in "NOTA," or "(NOTA". After a false hit the search goes on one character
    // further.
    for (qsizetype i = sql.indexOf(tabela, 0, Qt::CaseInsensitive); i >= 0;
         i = sql.indexOf(tabela, i + 1, Qt::CaseInsensitive)) {
        const qsizetype fim = i + tabela.size();
        if ((i == 0 || !parteDoNomeSim(sql[i - 1])) && (fim >= sql.size() || !parteDoNomeSim(sql[fim])))
            return true;
    }
    return false;
}

bool alteraTabelaSim(const QString &sql, const QString &tabela)
{
    const QStringView texto = QStringView(sql).trimmed();
    bool altera = false;
    // Only the opening of the text decides the kind. The name may then stand anywhere, so an
    // INSERT into another table that merely reads this one also gives true, erring towards a
    // change.
    for (const char *verbo : {"INSERT", "UPDATE", "DELETE", "MERGE", "EXECUTE"})
        altera = altera || texto.startsWith(QLatin1String(verbo), Qt::CaseInsensitive);
    return altera && nomeiaTabelaSim(sql, tabela);
}

QString tabelaAlteradaSim(const QString &sql)
{
    // The longer UPDATE OR INSERT INTO is tried before the bare UPDATE, so OR is not read as the
    // table: "update or insert into t" gives T. A text that opens with none of these verbs, such
    // as EXECUTE or CREATE, does not match and gives "*".
    static const QRegularExpression comando(
        QStringLiteral("^\\s*(SELECT|WITH|INSERT\\s+INTO|UPDATE(?:\\s+OR\\s+INSERT\\s+INTO)?|DELETE\\s+FROM|MERGE\\s+INTO)\\b"
                       "(?:\\s+(\"[^\"]+\"|[A-Za-z][A-Za-z0-9_$]*))?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = comando.match(sql);
    if (!m.hasMatch())
        return QStringLiteral("*");
    const QString verbo = m.captured(1).toUpper();
    if (verbo == QStringLiteral("SELECT") || verbo == QStringLiteral("WITH"))
        return QString();
    QString nome = m.captured(2);
    // A quoted name keeps its case and loses its quotes; an unquoted one goes to capitals, as
    // Firebird itself stores it.
    if (nome.startsWith(u'"'))
        return nome.mid(1, nome.size() - 2);
    return nome.isEmpty() ? QStringLiteral("*") : nome.toUpper();
}

/*
 * Moves budget revenue and expense from the source database into the destination's history tables,
 * either as one row with twelve month columns per code or as one row per month and key. The
 * expense loaders share one in-memory summary, built at the first request and kept in the context,
 * and each derives its own keys and sums from it. The revenue loaders leave the summing to SQL.
 * Records without a date, and commitments without a nature, are also counted apart as text lines,
 * which can be stored in the destination and read back later. The table for those lines must exist
 * before they are stored.
 */
#include "histimport/HistoricoSaldos.h"
#include "histimport/uMascaras.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "schema/Schema.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace histimport {

namespace {

using Meses = std::array<Currency, 12>;

// The unit filter on a statement's organ and unit columns: every row when
// both parameters are two blanks.
QString filtro(const QString &orgao, const QString &unidade)
{
    // The fragment may appear several times in one statement, each time with the same two
    // parameters, which comFiltro binds. Once a unit is set, a row whose organ or unit is null
    // drops out, since a comparison with null is not true.
    return QStringLiteral("((:O = '  ' AND :U = '  ') OR (%1 = :O AND %2 = :U))").arg(orgao, unidade);
}

// Binds the two parameters that filtro leaves in the SQL and returns the same query, so that exec
// can be chained. A statement built with filtro has to pass through here before it runs.
platform::Query &comFiltro(platform::Query &q, const ContextoImportacao &c)
{
    q.bind(QStringLiteral("O"), c.orgao()).bind(QStringLiteral("U"), c.unidadeOrcamentaria());
    return q;
}

// Loads the first column of a statement into a set, so the loaders can test each code in memory
// instead of querying once per code. Duplicates collapse into one entry.
QSet<QString> codigos(platform::Database &db, const QString &sql)
{
    QSet<QString> r;
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next())
        r.insert(q.value(0).toString());
    return r;
}

// The month rows of a grouped statement (key columns, month, amount) by key.
template <typename Chave, typename LeChave>
std::map<Chave, Meses> porMes(platform::Query &q, int colunaMes, LeChave leChave)
{
    // The statement must already have its parameters bound, because it is run here. The amount is
    // read from the column right after the month.
    std::map<Chave, Meses> r;
    q.exec();
    while (q.next()) {
        const int mes = int(q.value(colunaMes).toInt());
        // A null month has no place among the twelve columns, so the row is left out of the sums
        // altogether.
        if (q.isNull(colunaMes) || mes < 1 || mes > 12)
            continue;
        // Month 1 goes to index 0 and month 12 to index 11. A key met for the first time starts
        // with twelve zeros, and rows that repeat a key and month add up.
        r[leChave(q)][size_t(mes - 1)] += q.money(colunaMes + 1);
        QCoreApplication::processEvents();
    }
    return r;
}

// With the prefix HISRECMES the result is "HISRECMES01, HISRECMES02, ... HISRECMES12". The list is
// matched by position with parametrosMeses, so both have to run through the months in the same
// order and number.
QString colunasMeses(const QString &prefixo)
{
    QStringList r;
    for (int m = 1; m <= 12; ++m)
        r << prefixo + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return r.join(QStringLiteral(", "));
}

// The placeholders ":M01" to ":M12". The two-digit names have to equal those bindMeses builds.
QString parametrosMeses()
{
    QStringList r;
    for (int m = 1; m <= 12; ++m)
        r << QStringLiteral(":M%1").arg(m, 2, 10, QLatin1Char('0'));
    return r.join(QStringLiteral(", "));
}

// Fills the twelve parameters on every call, zeros included, so a prepared insert that is reused
// carries no month over from the row before.
void bindMeses(platform::Query &q, const Meses &meses)
{
    for (int m = 1; m <= 12; ++m)
        q.bind(QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')), meses[size_t(m - 1)]);
}

} // namespace

// One group of the source's commitments, annulments, liquidations and their
// annulments: the commitment's nature, function, sub-function, its unit (and
// whether the source has it) and whether it is within the unit filter, the
// month of each document's date.
struct MovimentoDespesa {
    // One class of commitments in one month. Amounts are net and belong to the month of each
    // document: a commitment of 1000 in March annulled by 200 in May gives one group with 1000 and
    // another with -200.
    struct Grupo {
        QString natureza, funcao, subfuncao;
        bool unidade = false;
        QVariant tipo;   // UNDTIPOUNIDADEADM; null without a unit or a type
        bool filtro = false;
        QVariant mes;
        Currency empenhado, liquidado;
        // Annulments are not counted here. A group made of annulments alone has negative amounts
        // and both counts at zero, which is how the loaders tell that it holds no commitment or
        // liquidation.
        qint64 empenhos = 0, liquidacoes = 0;   // commitment and liquidation rows

        // "07" for the own pension regime's units, "00" for all others.
        QString tipoHistorico() const
        {
            return tipo.toString() == QLatin1String("07") ? QStringLiteral("07") : QStringLiteral("00");
        }
        // Gives 0 for documents without a date, so a reader that fills month columns must test for
        // 1 to 12 before it subtracts one for the index.
        int mesNumero() const { return mes.isNull() ? 0 : mes.toInt(); }
    };
    // The same nature and type can occur in many groups, split by function, filter and month, so
    // readers add up and do not assign.
    std::vector<Grupo> grupos;
};

namespace {

// A text as the database compares it: trailing blanks do not count, and a
// null differs from every text (the mark ahead keeps "" apart from null).
void chaveTexto(const platform::Query &q, int coluna, QString &chave)
{
    // Appends to the key and does not clear it, so several columns can be chained. A null adds a
    // single mark and no text.
    if (q.isNull(coluna)) {
        chave += u'\x01';
        return;
    }
    // The text stands between an opening and a closing mark, so neighbouring columns cannot run
    // together: "A" followed by "BC" and "AB" followed by "C" give different keys.
    chave += u'\x02';
    const qsizetype inicio = chave.size();
    q.appendText(coluna, chave);
    // The trimming stops at this column's own start, so a text of blanks alone becomes empty and
    // the columns already in the key stay as they are.
    qsizetype fim = chave.size();
    while (fim > inicio && chave[fim - 1] == u' ')
        --fim;
    chave.truncate(fim);
    chave += u'\x03';
}

// The text a group of such texts is written with: without the trailing
// blanks, which would not fit the history's columns.
QString textoOuNulo(const platform::Query &q, int coluna)
{
    // The null string keeps a missing value apart from a blank one, which comes back as an empty
    // text.
    if (q.isNull(coluna))
        return QString();
    QString texto;
    q.appendText(coluna, texto);
    return SemBrancosFinaisSim(texto);
}

// The commitments, their annulments, liquidations and liquidation annulments
// summed by the commitment's nature, function, sub-function, unit type and
// filter and by the document's month. Each table is read once, front to
// back; a document finds its commitment, and a commitment its unit, in
// memory, so the engine neither looks each one up nor sorts the documents.
const MovimentoDespesa &movimentoDespesa(ContextoImportacao &c)
{
    // The summary is built once per context, with the unit filter in force at that moment. Later
    // calls return the same object, so a filter changed afterwards would not show in it.
    if (c.movimentoDespesa)
        return *c.movimentoDespesa;

    // The units by their codes; a unit's key part: present, and its type.
    QHash<QString, QString> unidades;
    // From the key part back to the type as the database gave it, since the key part holds marks
    // and trimmed text that should not reach a group.
    QHash<QString, QVariant> tiposUnidade;
    {
        platform::Query q = c.origem.query(QStringLiteral(
            "SELECT UNDCODORGAO, UNDCODIGO, UNDTIPOUNIDADEADM FROM UNIDADEORCAMENTARIA"));
        q.exec();
        while (q.next()) {
            // The leading mark says that the unit exists. A unit with a null type thereby differs
            // from a missing unit, whose part is written further down with another mark.
            QString codigo, parte(u'\x04');
            chaveTexto(q, 0, codigo);
            chaveTexto(q, 1, codigo);
            chaveTexto(q, 2, parte);
            unidades.insert(codigo, parte);
            if (!tiposUnidade.contains(parte))
                tiposUnidade.insert(parte, q.value(2));
        }
    }

    // Running totals of the commitments that share a key, with one slot per month. Slot 0 is for
    // undated documents, so here month 3 is index 3 and not 2.
    struct Classe {
        QString natureza, funcao, subfuncao;
        bool unidade = false;
        QVariant tipo;
        bool filtro = false;
        // Month 0 holds the documents without a date.
        std::array<bool, 13> ha{};
        // Amounts can go below zero in a month where annulments exceed the new documents; nothing
        // clamps them.
        std::array<Currency, 13> empenhado{}, liquidado{};
        std::array<qint64, 13> empenhos{}, liquidacoes{};
    };
    // Classes are referred to by index, because the vector moves its elements as it grows and a
    // pointer kept in the maps would dangle.
    std::vector<Classe> classes;
    QHash<QString, int> classeDe;
    // From a commitment's code to its class. The second pass depends on it, since annulments and
    // liquidations carry the commitment's code but not its nature or function.
    std::unordered_map<qint64, int> classeDoEmpenho;
    // A null month goes to slot 0, as would a number outside 1 to 12, so the result is a valid
    // index into the thirteen slots.
    const auto mesDe = [](const platform::Query &q, int coluna) {
        const int mes = q.isNull(coluna) ? 0 : q.value(coluna).toInt();
        return size_t(mes >= 1 && mes <= 12 ? mes : 0);
    };
    // Counts the rows of both passes together and lets the interface react at every 1024th row;
    // doing so at each row would slow the reading down.
    int lidas = 0;
    const auto lida = [&lidas] {
        if (++lidas % 1024 == 0)
            QCoreApplication::processEvents();
    };

    // The filter is a selected column here and not a WHERE condition. Commitments outside the
    // filter must still be read, because the loaders take their list of natures from all of them
    // and just the amounts from the filtered ones.
    platform::Query empenhos = c.origem.query(
        QStringLiteral("SELECT E.EMPCOD, E.EMPNATUREZA, E.EMPFUNCAO, E.EMPSUBFUNCAO, E.EMPORGAO, E.EMPUNIDADE, "
                       "CASE WHEN %1 THEN 1 ELSE 0 END, EXTRACT(MONTH FROM E.EMPDATA), E.EMPVALOR FROM EMPENHO E")
            .arg(filtro(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"))));
    comFiltro(empenhos, c).exec();
    QString codigo, chave;
    while (empenhos.next()) {
        codigo.clear();
        chaveTexto(empenhos, 4, codigo);
        chaveTexto(empenhos, 5, codigo);
        // The code is built from organ and unit in the same order as the units' own keys; any
        // other order would find nothing.
        const auto u = unidades.constFind(codigo);
        chave.clear();
        for (int coluna : {1, 2, 3})
            chaveTexto(empenhos, coluna, chave);
        // The key takes the unit's presence and type, not its code. Two units of the same type
        // therefore share a class when nature, function, sub-function and filter also agree, which
        // keeps the classes few.
        chave += u == unidades.cend() ? QStringLiteral("\x05") : *u;
        const bool filtrado = empenhos.value(6).toInt() == 1;
        chave += filtrado ? u'1' : u'0';
        auto k = classeDe.constFind(chave);
        if (k == classeDe.cend()) {
            // The first commitment of a class supplies its texts. Others with the same key can
            // differ from it in trailing blanks, and textoOuNulo removes those.
            Classe nova;
            nova.natureza = textoOuNulo(empenhos, 1);
            nova.funcao = textoOuNulo(empenhos, 2);
            nova.subfuncao = textoOuNulo(empenhos, 3);
            nova.unidade = u != unidades.cend();
            if (nova.unidade)
                nova.tipo = tiposUnidade.value(*u);
            nova.filtro = filtrado;
            k = classeDe.insert(chave, int(classes.size()));
            classes.push_back(std::move(nova));
        }
        // Every commitment is registered, dated or not and within the filter or not, so that its
        // documents can be placed later.
        classeDoEmpenho[empenhos.value(0).toLongLong()] = *k;
        Classe &classe = classes[size_t(*k)];
        const size_t mes = mesDe(empenhos, 7);
        classe.ha[mes] = true;
        classe.empenhado[mes] += empenhos.money(8);
        ++classe.empenhos[mes];
        lida();
    }

    // Kind 1 an annulment of the commitment, 2 a liquidation, 3 an annulment
    // of a liquidation; the commitment's code, month and value.
    platform::Query documentos = c.origem.query(QStringLiteral(
        "SELECT 1, A.EMAEMPENHO, EXTRACT(MONTH FROM A.EMADATA), A.EMAVALOR FROM EMPENHOANULACAO A UNION ALL SELECT "
        "2, L.LIQEMPENHO, EXTRACT(MONTH FROM L.LIQDATA), L.LIQVALOR FROM LIQUIDACAO L UNION ALL SELECT 3, "
        "L.LIQEMPENHO, EXTRACT(MONTH FROM Q.LQADATA), Q.LQAVALOR FROM LIQUIDACAOANULACAO Q JOIN LIQUIDACAO L ON "
        "L.LIQCOD = Q.LQALIQUIDACAO"));
    // Has to run after the commitments are read to the end, since it looks each document up in the
    // map they filled.
    documentos.exec();
    while (documentos.next()) {
        lida();
        // A null code would convert to 0 and could be taken for a commitment with that number.
        if (documentos.isNull(1))
            continue;
        const auto k = classeDoEmpenho.find(documentos.value(1).toLongLong());
        if (k == classeDoEmpenho.end())
            continue;
        // The document takes nature, unit and filter from its commitment, but the month from its
        // own date.
        Classe &classe = classes[size_t(k->second)];
        const size_t mes = mesDe(documentos, 2);
        // Marks the month as used even if its amounts cancel out to zero, so the group is still
        // produced.
        classe.ha[mes] = true;
        switch (documentos.value(0).toInt()) {
        case 1: classe.empenhado[mes] -= documentos.money(3); break;
        case 2:
            classe.liquidado[mes] += documentos.money(3);
            ++classe.liquidacoes[mes];
            break;
        // Kind 3. The annulled amount is taken off in the annulment's month, which may be later
        // than that of the liquidation: 300 liquidated in February and 50 annulled in April leave
        // 300 and -50.
        default: classe.liquidado[mes] -= documentos.money(3); break;
        }
    }

    auto m = std::make_shared<MovimentoDespesa>();
    for (const Classe &classe : classes)
        for (size_t mes = 0; mes < 13; ++mes) {
            // Months without documents give no group, so a class adds between one and thirteen of
            // them.
            if (!classe.ha[mes])
                continue;
            MovimentoDespesa::Grupo g;
            g.natureza = classe.natureza;
            g.funcao = classe.funcao;
            g.subfuncao = classe.subfuncao;
            g.unidade = classe.unidade;
            g.tipo = classe.tipo;
            g.filtro = classe.filtro;
            // Slot 0 turns back into a null month, which importanovo writes as it is.
            g.mes = mes == 0 ? QVariant() : QVariant(int(mes));
            g.empenhado = classe.empenhado[mes];
            g.liquidado = classe.liquidado[mes];
            g.empenhos = classe.empenhos[mes];
            g.liquidacoes = classe.liquidacoes[mes];
            m->grupos.push_back(std::move(g));
        }
    // The context shares ownership from here on, and that keeps the returned reference valid after
    // the local pointer is gone.
    c.movimentoDespesa = m;
    return *m;
}

} // namespace

// Replaces the first character by 9 and keeps the next eleven: "17180121010000" becomes
// "971801210100". The SQL of the revenue loader builds its deduction codes by the same rule, so
// the two have to change together.
QString CodigoDeducao(const QString &classificacao)
{
    return u'9' + classificacao.mid(1, 11);
}

// Shortens the code one character at a time and takes the first registered code with that
// beginning. With "319011", "339030" and "339039" registered, "339035" is cut to "33903" and gives
// "339030". The list must be sorted in QString order for the binary search to hold.
QString NaturezaMaisProxima(const QString &natureza, const QStringList &registradas)
{
    // The full code is not tried, as the caller has done that. The last round uses an empty
    // prefix, which matches the first registered code, so the result is empty just when the code
    // is empty or the list has no entries.
    for (qsizetype k = natureza.size() - 1; k >= 0; --k) {
        const QString prefixo = natureza.left(k);
        const auto i = std::lower_bound(registradas.begin(), registradas.end(), prefixo);
        if (i != registradas.end() && i->startsWith(prefixo))
            return *i;
    }
    return QString();
}

// Writes one row per classification, with zeros when nothing falls within the unit filter. It
// deletes nothing itself.
void CarregaHistoricoReceita(ContextoImportacao &c)
{
    ProgressoImportacao &barra = c.barra();
    // The list ignores the unit filter and the budget. It joins the classifications of postings
    // that have a value with the deduction codes of the "X" movements, and UNION removes repeats,
    // so each code gets one row.
    QStringList classificacoes;
    {
        platform::Query q = c.origem.query(QStringLiteral(
            "SELECT REOCLASSIFICACAO FROM RECEITA_ORC WHERE REOVALOR IS NOT NULL UNION SELECT '9' || "
            "SUBSTRING(R.REOCLASSIFICACAO FROM 2 FOR 11) FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = "
            "M.MBACODRECEITAORC WHERE M.MBASUBTIPOLANC = 'X' ORDER BY 1"));
        q.exec();
        while (q.next())
            classificacoes << q.value(0).toString();
    }
    barra.inicia(int(classificacoes.size()));

    // Postings of the source's budget classifications and their annulments,
    // the "X" movements under the deduction code and the "F" movements of
    // annulled postings against it; a posting or movement counts once. The
    // postings are summed by classification and month before the budget is
    // looked at, once per sum.
    const auto orcada = [](const QString &classificacao) {
        // Tests for a budget row with EXISTS, because a join would repeat the posting for every
        // budget row of the same classification and multiply its value.
        return QStringLiteral("EXISTS (SELECT 1 FROM ORCAMENTORECEITA O WHERE O.ORCNATUREZARECEITA = %1)")
            .arg(classificacao);
    };
    const QString deducao = QStringLiteral("'9' || SUBSTRING(R.REOCLASSIFICACAO FROM 2 FOR 11)");
    const QString f = filtro(QStringLiteral("R.REOORGAO"), QStringLiteral("R.REOUNIDADE"));
    // Postings and annulments are limited to classifications in the source's budget; the two kinds
    // of movement are not. A posting of 500 in January annulled by 120 in March gives 500 and
    // -120, as each uses its own date. The movements are placed by the date of the revenue posting
    // they refer to.
    platform::Query meses = c.origem.query(
        QStringLiteral(
            "SELECT C, M, SUM(V) FROM (SELECT G.C, G.M, G.V FROM (SELECT CAST(R.REOCLASSIFICACAO AS VARCHAR(20)) AS C, "
            "EXTRACT(MONTH FROM R.REODATARECEITA) AS M, SUM(CAST(R.REOVALOR AS NUMERIC(18,4))) AS V FROM RECEITA_ORC R "
            "WHERE %3 GROUP BY 1, 2) G WHERE %4 UNION ALL SELECT R.REOCLASSIFICACAO, EXTRACT(MONTH FROM A.ROADATA), "
            "-A.ROAVALOR FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC WHERE %1 AND %3 "
            "UNION ALL SELECT %2, EXTRACT(MONTH FROM R.REODATARECEITA), M.MBAVALOR FROM MOV_BANCO M JOIN RECEITA_ORC R "
            "ON R.REOCOD = M.MBACODRECEITAORC WHERE M.MBASUBTIPOLANC = 'X' AND %3 UNION ALL SELECT %2, EXTRACT(MONTH "
            "FROM R.REODATARECEITA), -M.MBAVALOR FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC "
            "WHERE M.MBASUBTIPOLANC = 'F' AND EXISTS (SELECT 1 FROM RECEITA_ORC_ANULACAO A WHERE A.ROARECEITAORC = "
            "R.REOCOD) AND %3) GROUP BY 1, 2")
            .arg(orcada(QStringLiteral("R.REOCLASSIFICACAO")), deducao, f, orcada(QStringLiteral("G.C"))));
    // The parameters go in before porMes, which runs the statement.
    comFiltro(meses, c);
    const std::map<QString, Meses> valores =
        porMes<QString>(meses, 1, [](const platform::Query &q) { return q.value(0).toString(); });

    QSet<QString> orcamento =
        codigos(c.destino, QStringLiteral("SELECT DISTINCT ORCNATUREZARECEITA FROM ORCAMENTORECEITA"));
    // Taken together with the budget's codes: a classification found in neither set is registered
    // below with a placeholder name before its history row is inserted.
    QSet<QString> registro = codigos(c.destino, QStringLiteral("SELECT NATCOD FROM NATUREZARECEITA"));
    platform::Query natureza = c.destino.query(QStringLiteral(
        "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO) VALUES (:C, :T, 1, "
        "8, :T, :T)"));
    platform::Query insere = c.destino.query(
        QStringLiteral("INSERT INTO HISTORICO_RECEITA (HISRECCOD, HISRECEXERCICIO, %1, HISRECCODRECEITA) VALUES (NEXT "
                       "VALUE FOR GEN_HISTORICO_RECEITA_ID, :E, %2, :C)")
            .arg(colunasMeses(QStringLiteral("HISRECMES")), parametrosMeses()));
    const QString semEspecificacao = QStringLiteral("SEM EXPECIFICAÇÃO");
    for (const QString &classificacao : classificacoes) {
        barra.rotulo(QStringLiteral("Importando dados da Receita: ") + FormataConta(classificacao, MascaraReceita));
        if (!orcamento.contains(classificacao) && !registro.contains(classificacao)) {
            natureza.bind(QStringLiteral("C"), classificacao).bind(QStringLiteral("T"), semEspecificacao).exec();
            // Keeps the set in step with the table, so the same code is not inserted twice.
            registro.insert(classificacao);
        }
        const auto v = valores.find(classificacao);
        // A classification without amounts still gets its row, with twelve zeros.
        bindMeses(insere, v == valores.end() ? Meses{} : v->second);
        insere.bind(QStringLiteral("E"), c.exercicio).bind(QStringLiteral("C"), classificacao).exec();
        barra.avanca();
    }
    barra.termina();
}

// Pairs of nature and type decide which rows exist, and the filtered amounts decide what they
// hold. A pair whose liquidations all lie outside the filter therefore still reaches the table,
// with zeros.
void CarregaHistoricoDespesa(ContextoImportacao &c)
{
    ProgressoImportacao &barra = c.barra();
    using Par = std::pair<QString, QString>;
    // The pairs of commitments with a liquidation (whatever the filter; a
    // unit the source lacks is "00"); the liquidations net of their
    // annulments by month within the filter, the excluded function left out,
    // a unit without a type in neither.
    const QString funcaoExcluida = c.principal.TipoEntidade == 1 ? QStringLiteral("01") : QStringLiteral("00");
    std::set<Par> conjunto;
    std::map<Par, Meses> valores;
    for (const MovimentoDespesa::Grupo &g : movimentoDespesa(c).grupos) {
        const Par par{g.natureza, g.tipoHistorico()};
        // Needs a real liquidation; a group with annulments alone does not bring its pair in,
        // though its negative amount is still summed below.
        if (g.liquidacoes > 0)
            conjunto.insert(par);
        // Undated groups give 0 and fail the range test, so they count for the pair but not for a
        // month.
        const int mes = g.mesNumero();
        if (g.filtro && g.unidade && !g.tipo.isNull() && !g.funcao.isNull() && g.funcao != funcaoExcluida && mes >= 1
            && mes <= 12)
            valores[par][size_t(mes - 1)] += g.liquidado;
    }
    const std::vector<Par> pares(conjunto.begin(), conjunto.end());
    barra.inicia(int(pares.size()));

    QStringList registradas;
    {
        platform::Query q = c.destino.query(QStringLiteral("SELECT NATCOD FROM NATUREZADESPESA"));
        q.exec();
        while (q.next())
            registradas << q.value(0).toString();
        // Sorted here and not by the database, whose collation may order differently from the
        // QString comparison that the binary searches use.
        std::sort(registradas.begin(), registradas.end());
    }

    // Every pair adds to the one row of its nature (or the nearest registered
    // one) and type, made at its first use.
    std::vector<std::pair<Par, Meses>> linhas;
    // Position in the row list by code and type. An index stays valid while the list grows.
    QHash<QString, size_t> linhaDe;
    for (const auto &[natureza, tipo] : pares) {
        barra.rotulo(QStringLiteral("Importando dados da Despesa: ") + FormataConta(natureza, MascaraDespesa));
        // A nature is kept as it stands when it is registered or is the beginning of a registered
        // code: "3190" stays "3190" if "319011" exists. Otherwise the nearest registered code
        // takes its place.
        const auto i = std::lower_bound(registradas.cbegin(), registradas.cend(), natureza);
        const QString codigo = i != registradas.cend() && i->startsWith(natureza)
                                   ? natureza
                                   : NaturezaMaisProxima(natureza, registradas);
        // Empty for a blank nature or when no nature is registered; such a pair gets no row, but
        // the progress still advances.
        if (!codigo.isEmpty()) {
            // The row's type is 2 for "07" and 1 for the rest, and it is part of the key, so the
            // two kinds never share a row.
            const QString historico = tipo == QLatin1String("07") ? QStringLiteral("2") : QStringLiteral("1");
            const QString chave = codigo + u'|' + historico;
            auto l = linhaDe.find(chave);
            if (l == linhaDe.end()) {
                // The size is read before the new row is appended, so it equals that row's index.
                l = linhaDe.insert(chave, linhas.size());
                linhas.push_back({{codigo, historico}, Meses{}});
            }
            // Different natures can end in the same row. If "339035" and "339036" both fall back
            // to "339030" with 100 and 40 in May, the row shows 140 for May.
            const auto v = valores.find({natureza, tipo});
            if (v != valores.end())
                for (size_t m = 0; m < 12; ++m)
                    linhas[*l].second[m] += v->second[m];
        }
        barra.avanca();
        QCoreApplication::processEvents();
    }
    platform::Query insere = c.destino.query(
        QStringLiteral("INSERT INTO HISTORICO_DESPESA (HISDESPCOD, HISDESPEXERCICIO, %1, HISDESPCODDOT, HISTIPO) "
                       "VALUES (NEXT VALUE FOR GEN_HISTORICO_DESPESA_ID, :E, %2, :C, :T)")
            .arg(colunasMeses(QStringLiteral("HISDESPMES")), parametrosMeses()));
    // Inserted after all pairs are added up, since a later pair may still change an earlier row.
    for (const auto &[chave, meses12] : linhas) {
        bindMeses(insere, meses12);
        insere.bind(QStringLiteral("E"), c.exercicio)
            .bind(QStringLiteral("C"), chave.first)
            .bind(QStringLiteral("T"), chave.second.toInt())
            .exec();
    }
    barra.termina();
}

// Unlike the liquidation history, this one keeps the nature as the commitment has it, without
// looking for a registered code, and leaves out commitments whose unit the source lacks.
void importaempenho(ContextoImportacao &c)
{
    // Numbers continue from the highest in the table, with 0 for an empty one: after 40 come 41,
    // 42 and so on. The value is read once and counted on in memory.
    qint64 numero =
        c.destino.scalar(QStringLiteral("SELECT COALESCE(MAX(HISDESPCOD), 0) FROM HISTORICO_EMPENHO")).toLongLong() + 1;
    using Par = std::pair<QString, QString>;
    // The pairs of the commitments whose unit the source has (whatever the
    // filter); their commitments net of annulments by month within the filter.
    std::set<Par> conjunto;
    // A null nature and an empty one compare equal as QString, so their commitments share one pair
    // here although the summary keeps them apart.
    std::map<Par, Meses> valores;
    for (const MovimentoDespesa::Grupo &g : movimentoDespesa(c).grupos) {
        if (!g.unidade)
            continue;
        const Par par{g.natureza, g.tipoHistorico()};
        // Taken whatever the filter, so a pair without filtered amounts is written with zeros and
        // overwrites what an earlier run left in its row.
        if (g.empenhos > 0)
            conjunto.insert(par);
        const int mes = g.mesNumero();
        if (g.filtro && mes >= 1 && mes <= 12)
            valores[par][size_t(mes - 1)] += g.empenhado;
    }
    const std::vector<Par> pares(conjunto.begin(), conjunto.end());
    // A row with the same nature, exercise and type is updated and otherwise a new one is
    // inserted, so a repeated run does not double the rows. Rows whose key no longer occurs are
    // left alone.
    platform::Query grava = c.destino.query(
        QStringLiteral("UPDATE OR INSERT INTO HISTORICO_EMPENHO (HISDESPCOD, HISDESPEXERCICIO, %1, HISDESPCODDOT, "
                       "HISTIPO) VALUES (:K, :E, %2, :C, :T) MATCHING (HISDESPCODDOT, HISDESPEXERCICIO, HISTIPO)")
            .arg(colunasMeses(QStringLiteral("HISDESPMES")), parametrosMeses()));
    for (const Par &par : pares) {
        const auto v = valores.find(par);
        bindMeses(grava, v == valores.end() ? Meses{} : v->second);
        grava.bind(QStringLiteral("K"), numero++)
            .bind(QStringLiteral("E"), c.exercicio)
            .bind(QStringLiteral("C"), par.first)
            .bind(QStringLiteral("T"), par.second)
            .exec();
        QCoreApplication::processEvents();
    }
}

// Rebuilds the month-by-month tables of one exercise. The deletions come first because the inserts
// below do not look for existing rows.
void importanovo(ContextoImportacao &c)
{
    const int exercicio = c.ano();
    c.destino.exec(QStringLiteral("DELETE FROM HISTORICO_RECEITA_EXERCICIOS WHERE HREEXERCICIO = :E"),
                   {{QStringLiteral("E"), exercicio}});
    c.destino.exec(QStringLiteral("DELETE FROM HISTORICO_DESPESA_EXERCICIOS WHERE HDEEXERCICIO = :E"),
                   {{QStringLiteral("E"), exercicio}});

    // SQL_RECEITA: postings, their annulments, deductions and deduction
    // reversals of the units the source has, by month, classification, flag
    // and origin. A deduction counts once, under the lowest classification of
    // its budget revenue's type-3 account rows. The postings are summed by
    // unit, month and classification before their unit is looked up.
    const QString unidade = QStringLiteral(
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE");
    const QString flag = QStringLiteral(
        "CASE WHEN U.UNDTIPOUNIDADEADM IS NOT NULL AND U.UNDTIPOUNIDADEADM <> '07' THEN 1 ELSE 2 END");
    // Used both to pick the classification and to require that one exists. Joining these rows
    // directly would repeat a movement: one of 100 with two type-3 rows would count as 200.
    const QString contas = QStringLiteral(
        "FROM ORCAMENTORECEITA O JOIN ORCAMENTORECEITACONTA K ON K.ORCORCAMENTORECEITA = O.ORCCOD WHERE O.ORCCOD = "
        "R.REOORCAMENTORECEITA AND K.ORCTIPOCONTA = 3");
    const QString f = filtro(QStringLiteral("R.REOORGAO"), QStringLiteral("R.REOUNIDADE"));
    // The columns come out as month, classification, flag, origin and sum, and the loop reads them
    // by position. Deductions and their reversals are placed by the movement's own date, and their
    // origin column keeps the classification of the revenue they reduce; it is null for postings
    // and annulments.
    platform::Query receita = c.origem.query(
        QStringLiteral(
            "SELECT M, C, F, O, SUM(V) FROM (SELECT G.M AS M, G.C AS C, %2 AS F, CAST(NULL AS VARCHAR(20)) AS O, G.V "
            "AS V FROM (SELECT R.REOORGAO AS OG, R.REOUNIDADE AS UN, EXTRACT(MONTH FROM R.REODATARECEITA) AS M, "
            "CAST(R.REOCLASSIFICACAO AS VARCHAR(20)) AS C, SUM(CAST(R.REOVALOR AS NUMERIC(18,4))) AS V FROM "
            "RECEITA_ORC R WHERE %4 GROUP BY 1, 2, 3, 4) G JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.OG AND "
            "U.UNDCODIGO = G.UN UNION ALL SELECT EXTRACT(MONTH FROM A.ROADATA), R.REOCLASSIFICACAO, %2, "
            "NULL, -A.ROAVALOR FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC %1 WHERE "
            "%4 UNION ALL SELECT EXTRACT(MONTH FROM M.MBADATALANCA), (SELECT MIN(K.ORCCLASSIFICACAO) %3), %2, "
            "R.REOCLASSIFICACAO, M.MBAVALOR FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC %1 "
            "WHERE M.MBASUBTIPOLANC = 'X' AND M.MBACONTACREDITO IS NOT NULL AND EXISTS (SELECT 1 %3) AND %4 UNION ALL "
            "SELECT EXTRACT(MONTH FROM M.MBADATALANCA), (SELECT MIN(K.ORCCLASSIFICACAO) %3), %2, R.REOCLASSIFICACAO, "
            "-M.MBAVALOR FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBARECEITAORCANULACAO %1 WHERE "
            "M.MBASUBTIPOLANC = 'F' AND M.MBACONTADEBITO IS NOT NULL AND M.MBACONTACREDITO IS NULL AND EXISTS "
            "(SELECT 1 %3) AND %4) GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4")
            .arg(unidade, flag, contas, f));
    comFiltro(receita, c).exec();

    QSet<QString> registro = codigos(c.destino, QStringLiteral("SELECT NATCOD FROM NATUREZARECEITA"));
    // Prepared once and run for each classification that the destination does not know.
    platform::Query naOrigem = c.origem.query(QStringLiteral(
        "SELECT NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO FROM NATUREZARECEITA WHERE NATCOD = :C"));
    platform::Query copia = c.destino.query(QStringLiteral(
        "INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO, NATINATIVA) VALUES "
        "(:C, :NOME, :TIPO, :NIVEL, :LOCAL, :USO, 1)"));
    // The exercise's rows are gone and the statement gives one row per key:
    // each row is inserted with its own amount.
    platform::Query insereReceita = c.destino.query(QStringLiteral(
        "INSERT INTO HISTORICO_RECEITA_EXERCICIOS (HREEXERCICIO, HREMES, HRENATUREZA, HRERPPS, HREARRECADADO, "
        "HRENATUREZAORIGEM) VALUES (:E, :M, :C, :F, :V, :O)"));
    while (receita.next()) {
        const QString classificacao = receita.value(1).toString();
        if (!registro.contains(classificacao)) {
            naOrigem.bind(QStringLiteral("C"), classificacao).exec();
            // Without a match in the source the nature is still created, with empty texts and
            // zeros, so the history row has a nature to refer to.
            const bool achou = naOrigem.next();
            copia.bind(QStringLiteral("C"), classificacao)
                .bind(QStringLiteral("NOME"), achou ? naOrigem.value(0) : QVariant(QString(QLatin1String(""))))
                .bind(QStringLiteral("TIPO"), achou ? naOrigem.value(1) : QVariant(0))
                .bind(QStringLiteral("NIVEL"), achou ? naOrigem.value(2) : QVariant(0))
                .bind(QStringLiteral("LOCAL"), achou ? naOrigem.value(3) : QVariant(QString(QLatin1String(""))))
                .bind(QStringLiteral("USO"), achou ? naOrigem.value(4) : QVariant(QString(QLatin1String(""))))
                .exec();
            // Reads the lookup to its end, so no row is left pending when the same statement runs
            // again for the next code.
            while (achou && naOrigem.next()) {
            }
            registro.insert(classificacao);
        }
        // The month is bound as it came, so undated records are kept here with a null month,
        // whereas the twelve-column tables leave them out.
        insereReceita.bind(QStringLiteral("E"), exercicio)
            .bind(QStringLiteral("M"), receita.value(0))
            .bind(QStringLiteral("C"), classificacao)
            .bind(QStringLiteral("F"), receita.value(2))
            .bind(QStringLiteral("V"), receita.money(4))
            .bind(QStringLiteral("O"), receita.value(3))
            .exec();
        QCoreApplication::processEvents();
    }

    // SQL_DESPESA: commitments, their annulments, liquidations and their
    // annulments of the units the source has, within the filter, by month,
    // function, sub-function, nature and flag (1 for the own pension regime).
    struct ChaveDespesa {
        // A null month stays null in the key, so the insert can write it unchanged.
        QVariant mes;
        QString funcao, subfuncao, natureza;
        int flag;
        bool operator<(const ChaveDespesa &o) const
        {
            // Null counts as -1, which no real month has, so undated rows get their own place
            // ahead of January and the ordering stays consistent for the map.
            const int m = mes.isNull() ? -1 : mes.toInt(), om = o.mes.isNull() ? -1 : o.mes.toInt();
            return std::tie(m, funcao, subfuncao, natureza, flag) <
                   std::tie(om, o.funcao, o.subfuncao, o.natureza, o.flag);
        }
    };
    std::map<ChaveDespesa, std::pair<Currency, Currency>> despesas;
    for (const MovimentoDespesa::Grupo &g : movimentoDespesa(c).grupos) {
        if (!g.unidade || !g.filtro)
            continue;
        // Groups that differ just in unit type meet here when their flag is the same, and their
        // amounts add up; a new key starts from zero. Functions are all kept, without the
        // exclusion made for the twelve-column expense table.
        auto &[empenhado, liquidado] =
            despesas[{g.mes, g.funcao, g.subfuncao, g.natureza, g.tipoHistorico() == QLatin1String("07") ? 1 : 2}];
        empenhado += g.empenhado;
        liquidado += g.liquidado;
    }
    platform::Query insereDespesa = c.destino.query(QStringLiteral(
        "INSERT INTO HISTORICO_DESPESA_EXERCICIOS (HDEEXERCICIO, HDEMES, HDEFUNCAO, HDESUBFUNCAO, HDENATUREZA, "
        "HDERPPS, HDEEMPENHADO, HDELIQUIDADO) VALUES (:E, :M, :FN, :SF, :N, :F, :EMP, :LIQ)"));
    for (const auto &[chave, valores] : despesas) {
        insereDespesa.bind(QStringLiteral("E"), exercicio)
            .bind(QStringLiteral("M"), chave.mes)
            .bind(QStringLiteral("FN"), chave.funcao)
            .bind(QStringLiteral("SF"), chave.subfuncao)
            .bind(QStringLiteral("N"), chave.natureza)
            .bind(QStringLiteral("F"), chave.flag)
            .bind(QStringLiteral("EMP"), valores.first)
            .bind(QStringLiteral("LIQ"), valores.second)
            .exec();
        QCoreApplication::processEvents();
    }
}

// Builds one text line per kind of record that the month columns or the natures cannot show, with
// its count and total, split between revenue and expense. The kinds overlap: a commitment with
// neither nature nor date is counted in both.
RegistrosSemLugar SemLugarNoHistorico(ContextoImportacao &c)
{
    struct Tipo {
        const char *rotulo;
        const char *sql;   // the kind's rows: their value V
        bool receita;      // shown by the revenue conference, else the expense one
    };
    // The position in this array is the number K in the statement and also sets the order of the
    // lines.
    static const Tipo tipos[] = {
        {"Empenhos sem natureza (gravados sem classificação)",
         "SELECT E.EMPVALOR AS V FROM EMPENHO E WHERE (E.EMPNATUREZA IS NULL OR TRIM(E.EMPNATUREZA) = '') AND %1", false},
        {"Empenhos sem data (fora dos meses)", "SELECT E.EMPVALOR FROM EMPENHO E WHERE E.EMPDATA IS NULL AND %1", false},
        {"Anulações de empenho sem data (fora dos meses)",
         "SELECT A.EMAVALOR FROM EMPENHOANULACAO A JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO WHERE A.EMADATA IS NULL "
         "AND %1", false},
        {"Liquidações sem data (fora dos meses)",
         "SELECT L.LIQVALOR FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO WHERE L.LIQDATA IS NULL "
         "AND %1", false},
        {"Anulações de liquidação sem data (fora dos meses)",
         "SELECT Q.LQAVALOR FROM LIQUIDACAOANULACAO Q JOIN LIQUIDACAO L ON L.LIQCOD = Q.LQALIQUIDACAO JOIN EMPENHO E "
         "ON E.EMPCOD = L.LIQEMPENHO WHERE Q.LQADATA IS NULL AND %1", false},
        {"Lançamentos de receita sem data (fora dos meses)",
         "SELECT R.REOVALOR FROM RECEITA_ORC R WHERE R.REODATARECEITA IS NULL AND %2", true},
        {"Anulações de receita sem data (fora dos meses)",
         "SELECT A.ROAVALOR FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = A.ROARECEITAORC WHERE "
         "A.ROADATA IS NULL AND %2", true},
        {"Movimentos de dedução da receita sem data (fora dos meses)",
         "SELECT M.MBAVALOR FROM MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC WHERE "
         "M.MBASUBTIPOLANC IN ('X', 'F') AND R.REODATARECEITA IS NULL AND %2", true},
    };
    // %1 stands for the commitments' unit filter, %2 for the revenue's.
    const QString empenhos = filtro(QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    // The filter texts are put into each kind's SQL before it enters the outer template, so no
    // marker of its own is left for the calls to arg to replace.
    const QString receitas = filtro(QStringLiteral("R.REOORGAO"), QStringLiteral("R.REOUNIDADE"));
    QStringList partes;
    // The column alias outside the brackets names the value V for every kind, whatever its own
    // SELECT calls it. The common cast lets the union add amounts from different tables.
    for (size_t k = 0; k < std::size(tipos); ++k)
        partes << QStringLiteral("SELECT %1 AS K, CAST(T.V AS NUMERIC(18,4)) AS V FROM (%2) T (V)")
                      .arg(k)
                      .arg(QString::fromUtf8(tipos[k].sql)
                               .replace(QStringLiteral("%1"), empenhos)
                               .replace(QStringLiteral("%2"), receitas));
    platform::Query q = c.origem.query(QStringLiteral("SELECT K, COUNT(*), SUM(V) FROM (%1) GROUP BY K ORDER BY K")
                                           .arg(partes.join(QStringLiteral(" UNION ALL "))));
    // Kinds without records form no group, so they give no line. Three records of 100, 200 and 50
    // come back as one row with count 3 and sum 350.
    comFiltro(q, c).exec();
    RegistrosSemLugar semLugar;
    semLugar.exercicio = c.exercicio;
    while (q.next()) {
        // K leads back to the label and to the list the line belongs to.
        const Tipo &tipo = tipos[q.value(0).toInt()];
        (tipo.receita ? semLugar.receita : semLugar.despesa)
            << QStringLiteral("%1: %2, no valor de %3")
                   .arg(QString::fromUtf8(tipo.rotulo))
                   .arg(q.value(1).toLongLong())
                   .arg(q.money(2).formatBr());
    }
    return semLugar;
}

namespace {
// Used for the existence checks. The statements below spell the table's name out, so a new name
// has to be changed in both places.
const QString TabelaSemLugar = QStringLiteral("HISTORICO_SEM_LUGAR");
}

// Replaces all lines of the exercise, so empty lists leave it with none. The table must exist
// already; GaranteSemLugar sees to that.
void GuardaSemLugar(platform::Database &destino, const RegistrosSemLugar &semLugar)
{
    destino.exec(QStringLiteral("DELETE FROM HISTORICO_SEM_LUGAR WHERE EXERCICIO = :E"),
                 {{QStringLiteral("E"), semLugar.exercicio}});
    platform::Query insere = destino.query(QStringLiteral(
        "INSERT INTO HISTORICO_SEM_LUGAR (EXERCICIO, RECEITA, ORDEM, LINHA) VALUES (:E, :R, :O, :L)"));
    // Each list is numbered from 0 on its own. The number preserves the order of the lines, which
    // a table does not keep by itself.
    for (const bool receita : {false, true}) {
        const QStringList &linhas = receita ? semLugar.receita : semLugar.despesa;
        for (qsizetype i = 0; i < linhas.size(); ++i)
            insere.bind(QStringLiteral("E"), semLugar.exercicio)
                .bind(QStringLiteral("R"), receita ? 1 : 0)
                .bind(QStringLiteral("O"), int(i))
                .bind(QStringLiteral("L"), linhas[i])
                .exec();
    }
}

RegistrosSemLugar SemLugarGuardado(platform::Database &destino, const QString &exercicio)
{
    RegistrosSemLugar semLugar;
    semLugar.exercicio = exercicio;
    // A destination without the table is treated like one with nothing stored: the result has the
    // exercise and two empty lists.
    if (!destino.tableExists(TabelaSemLugar))
        return semLugar;
    platform::Query q = destino.query(QStringLiteral(
        "SELECT RECEITA, LINHA FROM HISTORICO_SEM_LUGAR WHERE EXERCICIO = :E ORDER BY RECEITA, ORDEM"));
    q.bind(QStringLiteral("E"), exercicio).exec();
    // Rows arrive in their stored order, so both lists come back as GuardaSemLugar received them.
    while (q.next())
        (q.integer(QStringLiteral("RECEITA")) == 1 ? semLugar.receita : semLugar.despesa)
            << q.text(QStringLiteral("LINHA"));
    return semLugar;
}

// The revenue lines of all exercises in one list, each with its exercise in front, since the
// line's text does not name it. Without the table the list is empty.
QStringList ReceitaSemLugarGuardada(platform::Database &destino)
{
    QStringList linhas;
    if (!destino.tableExists(TabelaSemLugar))
        return linhas;
    platform::Query q = destino.query(QStringLiteral(
        "SELECT EXERCICIO, LINHA FROM HISTORICO_SEM_LUGAR WHERE RECEITA = 1 ORDER BY EXERCICIO, ORDEM"));
    q.exec();
    while (q.next())
        linhas << q.text(QStringLiteral("EXERCICIO")) + QStringLiteral(" - ") + q.text(QStringLiteral("LINHA"));
    return linhas;
}

// Can be called repeatedly, because the script runs just when the table is missing and stored
// lines are not touched. It belongs before GuardaSemLugar, which makes no such check.
void GaranteSemLugar(platform::Database &destino)
{
    if (!destino.tableExists(TabelaSemLugar))
        schema::runScript(destino, QStringLiteral("840_historico_sem_lugar.sql"));
}

}

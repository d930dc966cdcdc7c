// BA 308: the budget-expense control accounts of every budget line of the
// governo, from its budget and the month's expense documents, with balances
// carried from the previous month's rows.
#include "BalancetesSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

namespace ba = contas_ba308;

// The staging steps, in their order; each stages a debit row (side 1) and a
// credit row (side 2) per budget line (per source complement in steps 2 and 3).
enum PassoBA {
    // The numbers are used as an order, not just as names: the source query sorts on them, and the
    // row check tests ranges such as "from Liquidada on" and "before Paga". A step put in between
    // must keep both the sort and those comparisons true.
    Orcada = 1,
    Empenhada = 2,
    Liquidada = 3,
    Paga = 4,
    RestosProcessados = 5,
    RestosNaoProcessados = 6,
};

// The row check calls this whenever the step number changes, and the description takes the title
// of step 1 from it. Step 6 has no case of its own: it falls to the default, as would any number
// outside 1 to 5.
QString tituloDe(int passo)
{
    switch (passo) {
    case Orcada:
        return QStringLiteral("BALANCETES CONTÁBEIS - DESPESA ORÇADA");
    case Empenhada:
        return QStringLiteral("BALANCETES CONTÁBEIS - DESPESA EMPENHADA");
    case Liquidada:
        return QStringLiteral("BALANCETES CONTÁBEIS - DESPESA LIQUIDADA");
    case Paga:
        return QStringLiteral("BALANCETES CONTÁBEIS - DESPESA PAGA");
    case RestosProcessados:
        return QStringLiteral("BALANCETES CONTÁBEIS - RESTOS A PAGAR PROCESSADO");
    default:
        return QStringLiteral("BALANCETES CONTÁBEIS - RESTOS A PAGAR NÂO PROCESSADO");
    }
}

// The governo's budget lines, numbered in a fixed order, with the managing
// unit of their organ and unit's first link.
const QString linhasOrcamentoSiafic = QStringLiteral(
    "SELECT ROW_NUMBER() OVER (ORDER BY E.EP_CODIGO_ORGAO, E.EP_CODIGO_UNIDADE, E.EP_CODIGO_FUNCAO, "
    "E.EP_CODIGO_SUBFUNCAO, E.EP_CODIGO_PROGRAMA, E.EP_CODIGO_PA, E.EP_NUMERO_PA, E.EP_NUMERO_SUBPA, E.EP_ELEMENTO, "
    "E.EP_GRUPO_FONTE, E.EP_ESPECIFICA_FONTE, E.EP_COMPETENCIA) AS LINHA, "
    "E.EP_CODIGO_ORGAO AS ORGAO, E.EP_CODIGO_UNIDADE AS UNIDADE, E.EP_CODIGO_FUNCAO AS FUNCAO, "
    "E.EP_CODIGO_SUBFUNCAO AS SUBFUNCAO, E.EP_CODIGO_PROGRAMA AS PROGRAMA, E.EP_CODIGO_PA AS PA, "
    "E.EP_NUMERO_PA AS NUMERO_PA, E.EP_NUMERO_SUBPA AS SUBPA, E.EP_ELEMENTO AS ELEMENTO, "
    "E.EP_GRUPO_FONTE AS GRUPO, E.EP_ESPECIFICA_FONTE AS ESPECIFICA, E.EP_VALOR AS VALOR, "
    "E.EP_COMPETENCIA AS COMPETENCIA_EP, "
    "(SELECT FIRST 1 G.UOGUNIDADEGESTORA FROM UND_ORC_UND_GES G "
    " WHERE G.UOGORGAO = E.EP_CODIGO_ORGAO AND G.UOGUNIDADE = E.EP_CODIGO_UNIDADE) AS UG "
    "FROM SIM_EP2004 E "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.EP_CODIGO_ORGAO AND U.UNDCODIGO = E.EP_CODIGO_UNIDADE "
    "WHERE U.UNDSIMINDIVIDUAL = :GOV");

// The older window's: the units not sent on their own, for a prefeitura also
// not of administrative type "02".
QString linhasOrcamentoAntigas(bool prefeitura)
{
    // Works on a copy, so the shared text stays whole for the per-governo case. The replacement
    // looks for the WHERE text letter by letter: if that clause is reworded above and not here,
    // nothing is replaced and the :GOV parameter stays in a query for which no value is supplied.
    QString sql = linhasOrcamentoSiafic;
    sql.replace(QStringLiteral("WHERE U.UNDSIMINDIVIDUAL = :GOV"),
                QStringLiteral("WHERE (U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2)"));
    // The condition can simply be appended because the WHERE clause ends the text and its OR is
    // already in parentheses. Units with a null administrative type are kept, which a plain "<>
    // '02'" would drop, since a comparison with null is not true.
    if (prefeitura)
        sql += QStringLiteral(" AND (U.UNDTIPOUNIDADEADM IS NULL OR U.UNDTIPOUNIDADEADM <> '02')");
    return sql;
}

// Every reader of the budget lines in this unit that can run in either window takes its query from
// here, with the values of parametrosLinhas. The two must test the same flag, or a query would
// carry a parameter without a value or the reverse.
QString linhasOrcamentoDe(const SimContexto &ctx)
{
    return ctx.PorGoverno ? linhasOrcamentoSiafic : linhasOrcamentoAntigas(ctx.TipoEntidadeSim == 1);
}

// The companion of linhasOrcamentoDe: GOV is supplied just when the chosen query contains it.
// Callers append their own parameters to the result, as the source query does with COMP.
platform::Params parametrosLinhas(const SimContexto &ctx)
{
    return ctx.PorGoverno ? platform::Params{{QStringLiteral("GOV"), ctx.GovernoAtual}} : platform::Params{};
}

// The month's document moves with their commitment's classification:
// committed less annulled (EMP), liquidated less reversed (LIQ), paid less
// reversed (PAGO), and which of the first two steps the move belongs to. The
// month's commitments carry their own value; the other documents are summed
// per commitment number (and governo) first, so that each commitment is
// joined to its staged rows once, whatever its number of documents.
QString movimentos()
{
    // Both halves of the final union use this same list, so their columns line up by position. It
    // ends in a comma because the amounts follow directly, and it reads from the alias N, which
    // both halves must give to SIM_NE601.
    const QString classificacao = QStringLiteral(
        "N.NE_CODIGO_ORGAO AS ORGAO, N.NE_CODIGO_UNIDADE AS UNIDADE, N.NE_CODIGO_FUNCAO AS FUNCAO, "
        "N.NE_CODIGO_SUBFUCAO AS SUBFUNCAO, N.NE_CODIGO_PROGRAMA AS PROGRAMA, N.NE_CODIGO_PA AS PA, "
        "N.NE_NUMERO_PA AS NUMERO_PA, N.NE_ELEMENTO AS ELEMENTO, N.NE_GRUPO_FONTE AS GRUPO, "
        "N.NE_ESPECIFICA_FONTE AS ESPECIFICA, N.NE_COMP_FONTE AS COMP, ");
    // The zero is cast to the type of the real amounts so that the union's branches agree on the
    // column type, whichever of them holds the amount and whichever holds the filler.
    const QString zero = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
    // A document's move: its commitment's number and governo, its amounts and steps.
    const auto documento = [&](const QString &empenho, const QString &valores, const QString &resto) {
        // The table alias is cut from the front of the commitment column: "A.AE_EMPENHO" gives
        // "A", hence "A.GOVERNO". The column passed in must therefore be written with its alias.
        const QString tabela = empenho.section(u'.', 0, 0);
        return QStringLiteral("SELECT %1 AS EMPENHO, %2.GOVERNO AS GOVERNO, ").arg(empenho, tabela) + valores
            + QStringLiteral(" FROM ") + resto;
    };
    // The first branch names the columns and the others follow by position: EMP, LIQ, PAGO, then
    // the two step marks. A new branch must give its five values in that order, with the zero
    // filler where it has no amount.
    QStringList documentos;
    documentos << documento(QStringLiteral("A.AE_EMPENHO"),
                            QStringLiteral("CAST(-A.AE_VALOR_NOTA_ANULADO AS NUMERIC(18,2)) AS EMP, %1 AS LIQ, "
                                           "%1 AS PAGO, 1 AS PASSO_EMP, 0 AS PASSO_LIQ")
                                .arg(zero),
                            QStringLiteral("SIM_AE606 A WHERE A.AE_COMPETENCIA = :COMP"));
    // A liquidation fills the second amount and sets the second mark, so the classification gets
    // rows in the liquidated step but not, by this document, in the committed one.
    documentos << documento(QStringLiteral("L.LQ_EMPENHO"),
                            QStringLiteral("%1, CAST(L.LQ_VALOR_LIQUIDADO AS NUMERIC(18,2)), %1, 0, 1").arg(zero),
                            QStringLiteral("SIM_LQ612 L WHERE L.LQ_COMPETENCIA = :COMP"));
    // A reversal holds no amount that is read here; the value comes from the liquidation it points
    // to, found by commitment, governo and liquidation date, and is negated. It counts in the
    // reversal's month: 100 liquidated in January and reversed in March gives -100 in March and
    // leaves January's figure alone.
    documentos << documento(QStringLiteral("L.LQ_EMPENHO"),
                            QStringLiteral("%1, CAST(-L.LQ_VALOR_LIQUIDADO AS NUMERIC(18,2)), %1, 0, 1").arg(zero),
                            QStringLiteral("SIM_EL610 X JOIN SIM_LQ612 L ON L.LQ_EMPENHO = X.EL_EMPENHO "
                                           "AND L.GOVERNO IS NOT DISTINCT FROM X.GOVERNO "
                                           "AND L.LQ_DATA_LIQUIDACAO = X.EL_DATA_LIQUIDACAO "
                                           "WHERE X.EL_COMPETENCIA = :COMP"));
    // Payments set neither mark. The marks serve the committed and liquidated steps, which stage a
    // pair per complement that has a move; the paid step stages every budget line and needs no
    // mark.
    documentos << documento(QStringLiteral("P.NP_EMPENHO"),
                            QStringLiteral("%1, %1, CAST(P.NP_VALOR_NOTA AS NUMERIC(18,2)), 0, 0").arg(zero),
                            QStringLiteral("SIM_NP604 P WHERE P.NP_COMPETENCIA = :COMP"));
    // The reversed note is found by commitment, governo and note number, and its value is taken
    // off in the month of the reversal, whatever month the note was paid in.
    documentos << documento(QStringLiteral("P.NP_EMPENHO"),
                            QStringLiteral("%1, %1, CAST(-P.NP_VALOR_NOTA AS NUMERIC(18,2)), 0, 0").arg(zero),
                            QStringLiteral("SIM_EG611 X JOIN SIM_NP604 P ON P.NP_EMPENHO = X.EG_EMPENHO "
                                           "AND P.GOVERNO IS NOT DISTINCT FROM X.GOVERNO AND P.NP_NOTA = X.EG_NP_ESTORNADA "
                                           "WHERE X.EG_COMPETENCIA = :COMP"));
    // Liquidations of 60 and 40 and a payment of 70 on one commitment become a single row with LIQ
    // 100 and PAGO 70. MAX over the marks works as an "or": one document of a kind is enough to
    // set the mark for the commitment.
    const QString porEmpenho =
        QStringLiteral("SELECT EMPENHO, GOVERNO, SUM(EMP) AS EMP, SUM(LIQ) AS LIQ, SUM(PAGO) AS PAGO, "
                       "MAX(PASSO_EMP) AS PASSO_EMP, MAX(PASSO_LIQ) AS PASSO_LIQ FROM (")
        + documentos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") MD GROUP BY EMPENHO, GOVERNO");
    // The first half takes the commitments made in the month, the second the month's other
    // documents on commitments of any month. Committed value comes from the first half and
    // annulments from the second, so a commitment made and annulled in the same month gives two
    // rows that are netted later. The inner join drops documents whose commitment is not in
    // SIM_NE601.
    return QStringLiteral("SELECT ") + classificacao
        + QStringLiteral("CAST(N.NE_VALOR_EMPENHO AS NUMERIC(18,2)) AS EMP, %1 AS LIQ, %1 AS PAGO, "
                         "1 AS PASSO_EMP, 0 AS PASSO_LIQ FROM SIM_NE601 N WHERE N.NE_COMPETENCIA = :COMP")
              .arg(zero)
        + QStringLiteral(" UNION ALL SELECT ") + classificacao
        + QStringLiteral("D.EMP, D.LIQ, D.PAGO, D.PASSO_EMP, D.PASSO_LIQ FROM (") + porEmpenho
        + QStringLiteral(") D JOIN SIM_NE601 N ON N.NE_EMPENHO = D.EMPENHO AND N.GOVERNO IS NOT DISTINCT FROM D.GOVERNO");
}

// The month's moves summed once per classification and complement, with
// whether the first two steps have a move there.
QString preencheMovimentos()
{
    // One list serves the insert, the select and the grouping, so the three cannot drift apart in
    // order or content. A column added here must also come out of movimentos and exist in
    // BA308_MOVIMENTOS.
    const QString colunas = QStringLiteral(
        "ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PA, NUMERO_PA, ELEMENTO, GRUPO, ESPECIFICA, COMP");
    // Grouping puts moves with a null complement together in one row. The marks survive a net of
    // zero: 100 committed and 100 annulled leaves EMP 0 with PASSO_EMP 1, so the step still stages
    // its pair of rows, with zero amounts.
    return QStringLiteral("INSERT INTO BA308_MOVIMENTOS (") + colunas
        + QStringLiteral(", EMP, LIQ, PAGO, PASSO_EMP, PASSO_LIQ) SELECT ") + colunas
        + QStringLiteral(", SUM(EMP), SUM(LIQ), SUM(PAGO), MAX(PASSO_EMP), MAX(PASSO_LIQ) FROM (") + movimentos()
        + QStringLiteral(") MV GROUP BY ") + colunas;
}

// The document sums' line filter: function, sub-function and programme are not compared.
const QString filtroSomas = QStringLiteral(
    "M.ELEMENTO = L.ELEMENTO AND M.ORGAO = L.ORGAO AND M.UNIDADE = L.UNIDADE AND M.PA = L.PA "
    "AND M.NUMERO_PA = L.NUMERO_PA AND M.GRUPO = L.GRUPO AND M.ESPECIFICA = L.ESPECIFICA");
// The complements' filter: the whole classification.
const QString filtroClassificacao = filtroSomas
    + QStringLiteral(" AND M.FUNCAO = L.FUNCAO AND M.SUBFUNCAO = L.SUBFUNCAO AND M.PROGRAMA = L.PROGRAMA");

// The month's sum of a move column over the line's sums filter (and the
// complement of M when porComplemento), 0 without a move.
QString somaMes(const QString &coluna, bool porComplemento = false)
{
    // The filter is written for the alias M, but the committed and liquidated steps already use M
    // for the row being staged. Inside the subquery the same table must be called T, or the inner
    // M would hide the outer one and the complement could not be compared between them.
    QString filtro = filtroSomas;
    filtro.replace(QStringLiteral("M."), QStringLiteral("T."));
    // This condition refers to the outer M, so the flag may be set just for steps whose FROM joins
    // BA308_MOVIMENTOS as M. Null complements match each other here, in line with how the moves
    // were grouped.
    if (porComplemento)
        filtro += QStringLiteral(" AND T.COMP IS NOT DISTINCT FROM M.COMP");
    // A SUM over no rows is null, not zero, and a null would spread through the subtractions of
    // the December steps; COALESCE turns it into 0 before that.
    return QStringLiteral("COALESCE((SELECT SUM(T.%1) FROM BA308_MOVIMENTOS T WHERE %2), 0)").arg(coluna, filtro);
}

// The complement of the line's appropriation and source, "0000" without one.
const QString complementoDotacao = QStringLiteral(
    "COALESCE((SELECT FIRST 1 F.DPFFONTECOMPLEMENTO FROM DOTACOES D "
    "JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.DOTREDUZIDO AND F.DPFCODFONTE = L.GRUPO || L.ESPECIFICA "
    "WHERE D.DOTCODORGAO = L.ORGAO AND D.DOTCODUNIDADE = L.UNIDADE AND D.DOTCODFUNCAO = L.FUNCAO "
    "AND D.DOTCODSUBFUNCAO = L.SUBFUNCAO AND D.DOTCODPROGRAMA = L.PROGRAMA AND D.DOTCODTIPO = L.PA "
    "AND D.DOTCODPROJETO = L.NUMERO_PA AND D.DOTELEMENTO = L.ELEMENTO "
    "AND F.DPFFONTECOMPLEMENTO IS NOT NULL), '0000')");

// One source row per staged row: step, budget line, side, account, amounts.
// The month's moves are those of BA308_MOVIMENTOS, filled when the writer starts.
ConsultaSim origemDespesa(const SimContexto &ctx)
{
    // With the step number in front, these columns take positions 2 to 15 of the source row. The
    // final ORDER BY goes by position, so adding, removing or moving a column here means
    // renumbering it.
    const QString colunasLinha = QStringLiteral(
        "L.LINHA, L.UG, L.ORGAO, L.UNIDADE, L.FUNCAO, L.SUBFUNCAO, L.PROGRAMA, L.PA, L.NUMERO_PA, L.SUBPA, "
        "L.ELEMENTO, L.GRUPO, L.ESPECIFICA, S.LADO, ");
    // RDB$DATABASE is Firebird's one-row system table, used here to build a table of the two
    // values 1 and 2. A cross join with it doubles whatever it is joined to into a debit row and a
    // credit row.
    const QString lados = QStringLiteral("(SELECT 1 AS LADO FROM RDB$DATABASE UNION ALL "
                                         "SELECT 2 FROM RDB$DATABASE) S");
    // The budget lines become a derived table under the alias L, the name that the sum filters,
    // the complement lookup and the column list all expect.
    const QString linhas = QStringLiteral("(") + linhasOrcamentoDe(ctx) + QStringLiteral(") L");
    // The older window takes the appropriation's complement from the 2020 exercise.
    const QString complementoPago = ctx.PorGoverno || ctx.anoCompetencia().toInt() >= 2020
                                        ? complementoDotacao
                                        : QStringLiteral("'0000'");
    // A step's row: its number, its two accounts, its send type, complement and amount.
    const auto passo = [&](int numero, const QString &debito, const QString &credito, const QString &envio,
                           const QString &complemento, const QString &valor, const QString &resto) {
        // Both sides of a pair hold the same amount in opposite columns. In step 2 a move of 100
        // gives a row on ba::Disponivel with DEBITO 100 and CREDITO 0, and one on ba::Empenhada
        // with 0 and 100. The texts are put in by a single arg call, so a percent sign inside one
        // value is not taken for another placeholder.
        return QStringLiteral("SELECT %1 AS PASSO, ").arg(numero) + colunasLinha
            + QStringLiteral("CAST(IIF(S.LADO = 1, '%1', '%2') AS VARCHAR(15)) AS CONTA, "
                             "CAST('%3' AS VARCHAR(1)) AS ENVIO, CAST(%4 AS VARCHAR(4)) AS COMP, "
                             "CAST(IIF(S.LADO = 1, %5, 0) AS NUMERIC(18,4)) AS DEBITO, "
                             "CAST(IIF(S.LADO = 2, %5, 0) AS NUMERIC(18,4)) AS CREDITO FROM ")
                  .arg(debito, credito, envio, complemento, valor)
            + resto;
    };
    // The complements of the month's moves of a step (whole classification).
    const auto porComplemento = [&](const QString &marca) {
        // A budget line gets one pair of rows per complement marked for the step, and none when
        // nothing moved. The join needs the whole classification to match, which is stricter than
        // the filter of the sums that give the amounts.
        return linhas + QStringLiteral(" JOIN BA308_MOVIMENTOS M ON ") + filtroClassificacao
            + QStringLiteral(" AND M.%1 = 1 CROSS JOIN ").arg(marca) + lados;
    };
    // Without a join on the moves, each budget line yields its two rows even when the month's sums
    // are zero. The paid and remains steps use this form.
    const QString somasLinha = linhas + QStringLiteral(" CROSS JOIN ") + lados;
    QStringList passos;
    // A budget line carries its amount in its own month only, so that a later
    // month's balance carries it instead of adding it again: the yearly
    // submission's lines (competence "00" and the year) in January, a
    // credit's in its month.
    passos << passo(Orcada, ba::Orcada, ba::Disponivel, QStringLiteral("O"), QStringLiteral("'0000'"),
                    QStringLiteral("IIF(L.COMPETENCIA_EP IN (:COMP, :COMP_ORCAMENTO), L.VALOR, 0)"),
                    linhas + QStringLiteral(" CROSS JOIN ") + lados);
    // What is committed leaves the available account as a debit and enters the committed account
    // as a credit, with the complement of the move itself and the sum narrowed to that complement.
    passos << passo(Empenhada, ba::Disponivel, ba::Empenhada, QStringLiteral("E"), QStringLiteral("M.COMP"),
                    somaMes(QStringLiteral("EMP"), true), porComplemento(QStringLiteral("PASSO_EMP")));
    // The step debits the account that the previous step credited, so the committed row of the
    // same key collects both sides: 1000 committed and 400 liquidated meet there as a credit of
    // 1000 and a debit of 400.
    passos << passo(Liquidada, ba::Empenhada, ba::Liquidada, QStringLiteral("L"), QStringLiteral("M.COMP"),
                    somaMes(QStringLiteral("LIQ"), true), porComplemento(QStringLiteral("PASSO_LIQ")));
    // From here on the complement comes from the appropriation and not from the moves, so the sum
    // covers the line's moves whatever their complement.
    passos << passo(Paga, ba::PagaDebito, ba::Paga, QStringLiteral("P"), complementoPago,
                    somaMes(QStringLiteral("PAGO")), somasLinha);
    // Runs in December, and on December's moves: 500 liquidated and 300 paid in that month give
    // 200 in step 5, and 650 committed against the 500 liquidated gives 150 in step 6. Neither
    // difference is held at zero, so it can be negative when documents of earlier months are
    // settled in December.
    if (ctx.mesCompetencia() == QLatin1String("12")) {
        passos << passo(RestosProcessados, ba::Paga, ba::Restos, QStringLiteral("P"), complementoPago,
                        somaMes(QStringLiteral("LIQ")) + QStringLiteral(" - ") + somaMes(QStringLiteral("PAGO")),
                        somasLinha);
        // It posts to the same two accounts as the step before, with the same send type, so for
        // one classification the accumulation key leads both steps to the same rows and their
        // amounts come together there.
        passos << passo(RestosNaoProcessados, ba::Paga, ba::Restos, QStringLiteral("P"), complementoPago,
                        somaMes(QStringLiteral("EMP")) + QStringLiteral(" - ") + somaMes(QStringLiteral("LIQ")),
                        somasLinha);
    }
    // Starts from the values that the budget-line query needs, then adds those of the budget step.
    platform::Params p = parametrosLinhas(ctx);
    // A competence is two digits of month followed by the year. For January 2023 the budget step
    // accepts "012023" and "002023"; in any other month both parameters hold the same text and the
    // second adds nothing.
    p.emplace_back(QStringLiteral("COMP"), ctx.Competencia);
    p.emplace_back(QStringLiteral("COMP_ORCAMENTO"), ctx.mesCompetencia() == QLatin1String("01")
                                                         ? QStringLiteral("00") + ctx.anoCompetencia()
                                                         : ctx.Competencia);
    // The positions are step, budget line, complement and side. The row check depends on the first
    // two: it takes a change of number to mean a new step or a new line, so rows of one step or
    // line must come together. The last two keep each debit row next to its credit row.
    return {passos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 18, 15"), p};
}

// These columns decide when two staged rows are the same row. TPENVIO is left out on purpose of
// that comparison, so a row opened by one step can be found by the next; BA_NUMERO_SUBPA is not
// compared either. The lists built from this one add the complement and the governo where they
// count.
const QStringList chaveClassificacao{
    QStringLiteral("BA_CONTA_CONTABIL"), QStringLiteral("BA_CODIGO_ORGAO"),    QStringLiteral("BA_CODIGO_UNIDADE"),
    QStringLiteral("BA_COD_FUNCAO"),     QStringLiteral("BA_COD_SUNFUNCAO"),   QStringLiteral("BA_COD_PROGRAMA"),
    QStringLiteral("BA_COD_PA"),         QStringLiteral("BAD_NUMERO_PA"),      QStringLiteral("BA_ELEMENTO"),
    QStringLiteral("BA_GRUPO_FONTE"),    QStringLiteral("BA_ESPECIFICA_FONTE"), QStringLiteral("BA_DATA_REFERENCIA")};

// The starting nature of a freshly staged row: debit for the budgeted account, credit for whatever
// other account the steps use. The balance step replaces it when the previous month has a row to
// carry.
QString naturezaDe(const QString &conta)
{
    return conta == ba::Orcada ? QStringLiteral("D") : QStringLiteral("C");
}

// The first budget line without its appropriation in DOTACOES, as the message names it.
std::optional<QString> linhaSemDotacao(ExecucaoRegistroSim &e)
{
    // Sorting by the line number makes the result repeatable: without it, FIRST 1 could name a
    // different line from one run to the next. The comparison leaves out the source, so an
    // appropriation that exists without that source still counts as found.
    auto q = e.banco().query(
        QStringLiteral("SELECT FIRST 1 L.ORGAO, L.UNIDADE, L.FUNCAO, L.SUBFUNCAO, L.PROGRAMA, L.PA, L.NUMERO_PA, "
                       "L.ELEMENTO FROM (")
        + linhasOrcamentoDe(e.contexto())
        + QStringLiteral(") L WHERE NOT EXISTS (SELECT 1 FROM DOTACOES D WHERE D.DOTCODORGAO = L.ORGAO "
                         "AND D.DOTCODUNIDADE = L.UNIDADE AND D.DOTCODFUNCAO = L.FUNCAO "
                         "AND D.DOTCODSUBFUNCAO = L.SUBFUNCAO AND D.DOTCODPROGRAMA = L.PROGRAMA "
                         "AND D.DOTCODTIPO = L.PA AND D.DOTCODPROJETO = L.NUMERO_PA AND D.DOTELEMENTO = L.ELEMENTO) "
                         "ORDER BY L.LINHA"));
    q.bind(parametrosLinhas(e.contexto())).exec();
    // No value means that every budget line has its appropriation, which is also the result when
    // there are no budget lines.
    if (!q.next())
        return std::nullopt;
    QString texto;
    // The count of 8 must match the columns selected above. Each piece is followed by a dash, the
    // last one too, so the caller can put its message straight after the text; a null column
    // leaves nothing between two dashes.
    for (int i = 0; i < 8; ++i)
        texto += (q.isNull(i) ? QString() : q.value(i).toString()) + u'-';
    return texto;
}

// The balance step: every row of the competence (the governo's) opens with
// the closing of the previous month's row of its whole key (classification,
// source complement and governo) and keeps its balance positive.
void atualizaSaldos(ExecucaoRegistroSim &e)
{
    // Runs once the steps have been staged, because the closing balance needs the debits and
    // credits after the last merge. It writes to rows of the current month and reads openings from
    // the month before, so the order in which the rows are visited has no effect on the result.
    SimContexto &ctx = e.contexto();
    ctx.status(QStringLiteral("BALANCETES CONTÁBEIS - Atualizando SALDOS"));
    QStringList chave = chaveClassificacao;
    // The complement is part of the key here even though the paid and remains steps look up their
    // rows without it: a balance is carried from a row with the same complement, not from a
    // neighbour that differs there.
    chave << QStringLiteral("BA_COMP_FONTE");
    if (ctx.PorGoverno)
        chave << QStringLiteral("GOVERNO");
    QStringList mesmaChave;
    // The reference is skipped because the previous month's row differs in exactly that column.
    // The comparison treats two nulls as equal, so a row without a complement still finds its
    // predecessor.
    for (const QString &c : chave)
        if (c != QLatin1String("BA_DATA_REFERENCIA"))
            mesmaChave << QStringLiteral("P.%1 IS NOT DISTINCT FROM R.%1").arg(c);
    // The reference is year and month as one number, so 202305 less 1 is 202304. In January,
    // 202301 less 1 is 202300, which is no month's reference, so January opens at zero with its
    // staged nature. The key conditions are already filled in, which leaves one placeholder, the
    // column to fetch.
    const QString anterior = QStringLiteral("(SELECT FIRST 1 P.%1 FROM SIM_BA308 P WHERE ")
        + mesmaChave.join(QStringLiteral(" AND "))
        + QStringLiteral(" AND P.BA_DATA_REFERENCIA = R.BA_DATA_REFERENCIA - 1)");
    QStringList colunas;
    for (const QString &c : chave)
        colunas << QStringLiteral("R.") + c;
    // The condition is written without an alias for the count and given the alias R for the main
    // query. The replacement touches the column name but not the parameter, because ":GOV" does
    // not contain the whole word.
    const QString doGoverno = ctx.PorGoverno ? QStringLiteral(" AND GOVERNO = :GOV") : QString();
    platform::Params selecao{{QStringLiteral("COMP"), ctx.Competencia}};
    if (ctx.PorGoverno)
        selecao.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    // Closing balance and nature of the previous month come along as two subqueries built from the
    // same text, so they follow the same matching rule. Both are null when there is no previous
    // row.
    auto linhas = e.banco().query(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", "))
                                  + QStringLiteral(", R.BA_NAT_SALDO_INICIAL, R.BA_DEBITOS, R.BA_CREDITO, ")
                                  + anterior.arg(QStringLiteral("BA_SALDO_FINAL")) + QStringLiteral(" AS SALDO_ANT, ")
                                  + anterior.arg(QStringLiteral("BA_NAT_SALDO_FINAL"))
                                  + QStringLiteral(" AS NAT_ANT FROM SIM_BA308 R WHERE R.BA_COMPETENCIA = :COMP")
                                  + QString(doGoverno).replace(QStringLiteral("GOVERNO"), QStringLiteral("R.GOVERNO")));
    linhas.bind(selecao).exec();
    // The count uses the same competence, governo condition and parameters as the query above; if
    // the two differed, the progress would stop short of its total or run past it.
    e.totalPasso(e.banco()
                     .scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_BA308 WHERE BA_COMPETENCIA = :COMP") + doGoverno,
                             selecao)
                     .toInt());
    // Each parameter takes the name of its column. That lets the loop below bind the whole key
    // from the row just read, without a second list to keep in step.
    QStringList condicao;
    for (const QString &c : chave)
        condicao << QStringLiteral("%1 IS NOT DISTINCT FROM :%1").arg(c);
    platform::Query &atualiza = e.preparada(
        QStringLiteral("UPDATE SIM_BA308 SET BA_NAT_SALDO_INICIAL = :NATINI, BA_SALDO_INICIAL = :SALDOINI, "
                       "BA_NAT_SALDO_FINAL = :NATFIM, BA_SALDO_FINAL = :SALDOFIM WHERE ")
        + condicao.join(QStringLiteral(" AND ")));
    int feitos = 0;
    while (linhas.next()) {
        e.avancaContador(++feitos);
        // The values for a row without a predecessor are set first: the nature it was staged with
        // and an opening of zero.
        QString natureza = linhas.text(QStringLiteral("BA_NAT_SALDO_INICIAL"));
        Currency inicial;
        // The previous nature serves as the sign that a previous row was found. Balance and nature
        // are taken over together, since an amount carried without its side would lose its
        // meaning.
        if (!linhas.isNull(QStringLiteral("NAT_ANT"))) {
            inicial = linhas.money(QStringLiteral("SALDO_ANT"));
            natureza = linhas.text(QStringLiteral("NAT_ANT"));
        }
        Currency final = SaldoPorNaturezaSim(natureza, inicial, linhas.money(QStringLiteral("BA_DEBITOS")),
                                             linhas.money(QStringLiteral("BA_CREDITO")));
        QString naturezaFinal = natureza;
        // Balances are stored without a sign, the side being told by the nature. A result of -30
        // on a row of nature D is stored as 30 with nature C; a result of exactly zero keeps the
        // nature it had.
        if (final < Currency()) {
            final = -final;
            naturezaFinal = natureza == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
        }
        // The opening nature is written back as well, since the one carried from the previous
        // month may differ from the one the row was staged with.
        platform::Params p{{QStringLiteral("NATINI"), natureza},
                           {QStringLiteral("SALDOINI"), QVariant::fromValue(inicial)},
                           {QStringLiteral("NATFIM"), naturezaFinal},
                           {QStringLiteral("SALDOFIM"), QVariant::fromValue(final)}};
        for (const QString &c : chave)
            p.emplace_back(c, linhas.value(c));
        atualiza.bind(p).exec();
    }
}

// What the row check must remember from one row to the next. It belongs to one run and is set back
// to these values when a run starts.
struct EstadoBA {
    // Zero is no step's number, so the first row of a run already counts as a change and its title
    // is shown.
    int passo = 0;
    // Lets the check for appropriations run once, since it looks at the whole budget and not at
    // the current row.
    bool dotacoesVistas = false;
    int linhaSemUnidade = 0; // the last budget line of the step whose unit finding was logged
};

} // namespace

// Describes the register to the common writer: where its rows come from, which columns they fill,
// how rows of the same key are merged, what is checked on each one and what follows at the end.
// The 2018 variant starts from this description and replaces parts of it, so changes here reach
// that one too.
DescricaoRegistroSim DescricaoDespesaBA308(const PerfilSim &perfil)
{
    const bool porGoverno = perfil.porGoverno;
    // The older window: the appropriation's complement (field 17) and the
    // appropriations' stop from the 2020 exercise.
    const bool desde2020 = porGoverno || perfil.exercicio >= 2020;
    DescricaoRegistroSim d = DescricaoRazaoSim(
        QStringLiteral("308"), QStringLiteral("BA"), QStringLiteral("BALANCETES DCASP DESPESA"), QStringLiteral("2"),
        tituloDe(Orcada), QStringLiteral("43/62"),
        {QStringLiteral("BA_CODIGO_ORGAO"), QStringLiteral("BA_CODIGO_UNIDADE")});
    d.origem = origemDespesa;
    // The bar counts the budget lines.
    d.contagem = [](const SimContexto &ctx) {
        // Returns the budget lines themselves and not the staged rows, which are more: 10 lines
        // already give 20 rows in the first step.
        return ConsultaSim{linhasOrcamentoDe(ctx), parametrosLinhas(ctx)};
    };
    // Pairs a stored column with the alias that the source query gives it. The two differ in
    // places, such as BA_COD_SUNFUNCAO read from SUBFUNCAO, so a renamed alias in the source must
    // be changed here too.
    const auto campo = [](const char *coluna, const char *nome) {
        return elemento::texto(QString::fromLatin1(coluna), QString::fromLatin1(nome));
    };
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("BA_EXERCICIO")), elemento::bruto(QStringLiteral("BA_UNIDADE_GESTORA"),
                                                                              QStringLiteral("UG")),
         campo("BA_CONTA_CONTABIL", "CONTA"), campo("BA_CODIGO_ORGAO", "ORGAO"), campo("BA_CODIGO_UNIDADE", "UNIDADE"),
         campo("BA_COD_FUNCAO", "FUNCAO"), campo("BA_COD_SUNFUNCAO", "SUBFUNCAO"),
         campo("BA_COD_PROGRAMA", "PROGRAMA"), campo("BA_COD_PA", "PA"), campo("BAD_NUMERO_PA", "NUMERO_PA"),
         campo("BA_NUMERO_SUBPA", "SUBPA"), campo("BA_ELEMENTO", "ELEMENTO"), campo("BA_GRUPO_FONTE", "GRUPO"),
         campo("BA_ESPECIFICA_FONTE", "ESPECIFICA")});
    // This element has no column name. The 2018 variant recognises it by that and by its place
    // right after BA_ESPECIFICA_FONTE, so nothing may be put between the two without changing the
    // search there.
    if (desde2020)
        // The complement goes out here, though staged after the send type.
        elemento::acrescenta(d.elementos, {elemento::linha(FormaLinhaSim::Texto,
                                                           [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                                                               return r.text(QStringLiteral("BA_COMP_FONTE"));
                                                           })});
    elemento::acrescenta(
        d.elementos,
        {elemento::numero(QStringLiteral("BA_DATA_REFERENCIA"),
                          [](ExecucaoRegistroSim &e, const RegistroSim &) -> QVariant {
                              const SimContexto &ctx = e.contexto();
                              // Year first and month after, as a number: "2023" and "05" give
                              // 202305. The balance step subtracts 1 from it to reach the previous
                              // month, which works because the month forms the last digits.
                              return (ctx.anoCompetencia() + ctx.mesCompetencia()).toInt();
                          }),
         elemento::texto(QStringLiteral("BA_NAT_SALDO_INICIAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Decided from the account stored in the same row, not from the step,
                             // because an account can be reached by more than one step.
                             return naturezaDe(r.text(QStringLiteral("BA_CONTA_CONTABIL")));
                         }),
         elemento::valor(QStringLiteral("BA_SALDO_INICIAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &) -> QVariant {
                             // Staged as zero: the carried opening is not known to the source
                             // query, and the balance step writes it afterwards.
                             return QVariant::fromValue(Currency());
                         }),
         elemento::valor(QStringLiteral("BA_DEBITOS"), QStringLiteral("DEBITO")),
         elemento::valor(QStringLiteral("BA_CREDITO"), QStringLiteral("CREDITO")),
         elemento::texto(QStringLiteral("BA_NAT_SALDO_FINAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return r.text(QStringLiteral("BA_NAT_SALDO_INICIAL"));
                         }),
         // Provisional until the balance step.
         elemento::valor(QStringLiteral("BA_SALDO_FINAL"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             return QVariant::fromValue(SaldoPorNaturezaSim(
                                 r.text(QStringLiteral("BA_NAT_SALDO_INICIAL")), Currency(),
                                 r.money(QStringLiteral("BA_DEBITOS")), r.money(QStringLiteral("BA_CREDITO"))));
                         }),
         elemento::fixo(QStringLiteral("BA_EXERCICIO_ORC_RP"), 0, FormaLinhaSim::Bruto),
         elemento::competencia(QStringLiteral("BA_COMPETENCIA")),
         elemento::gravado(campo("TPENVIO", "ENVIO")), elemento::gravado(campo("BA_COMP_FONTE", "COMP"))});
    // The sub-element and the governo: per governo only.
    if (porGoverno)
        elemento::acrescenta(d.elementos, {elemento::fixo(QStringLiteral("BA_SUB_ELEMENTO"), QStringLiteral("0000"),
                                                          FormaLinhaSim::Fora),
                                           elemento::governo()});
    // Set from the same flag that adds the governo to the elements and to the keys, so that
    // storing, merging and reading back agree on whether rows belong to a governo.
    d.leituraPorGoverno = porGoverno;

    // The budget is inserted without a look-up; the committed and liquidated
    // steps find their row by the full key, the later ones by the classification.
    QStringList chaveCompleta = chaveClassificacao;
    chaveCompleta << QStringLiteral("BA_COMP_FONTE");
    QStringList chaveSemComplemento = chaveClassificacao;
    if (porGoverno) {
        chaveCompleta << QStringLiteral("GOVERNO");
        chaveSemComplemento << QStringLiteral("GOVERNO");
    }
    d.acumula = DescricaoRegistroSim::Acumulo(chaveCompleta, QStringLiteral("BA_DEBITOS"),
                                              {QStringLiteral("BA_CREDITO")});
    // The key is chosen for each row by its send type. An empty list means no look-up, used for
    // the budget. With "P" the complement is left out, because these steps take it from the
    // appropriation, and it may differ from that of the row already stored for the classification.
    d.acumula->chaveDe = [chaveCompleta, chaveSemComplemento](const ColunasSim &c) {
        const QString envio = TextoColunaSim(c, QStringLiteral("TPENVIO"));
        if (envio == QLatin1String("O"))
            return QStringList();
        return envio == QLatin1String("P") ? chaveSemComplemento : chaveCompleta;
    };

    // The start hook and the row check are separate functions that have to see the same state.
    // Both capture the shared pointer, so copies of the description's functions still point to one
    // object, which lives as long as any of them does.
    auto estado = std::make_shared<EstadoBA>();
    d.aoIniciar = [estado](ExecucaoRegistroSim &e) {
        *estado = EstadoBA();
        // The table is emptied before it is filled because the sums add up whatever they find in
        // it: moves left from another month or an earlier run would be counted again. Both
        // statements must come before the source query is read.
        e.banco().exec(QStringLiteral("DELETE FROM BA308_MOVIMENTOS"));
        // Loads the month's moves of every governo, as the competence is the only condition. A
        // budget line picks out its own by organ, unit and the rest of the filter.
        e.banco().exec(preencheMovimentos(), {{QStringLiteral("COMP"), e.contexto().Competencia}});
    };
    // Called with the source row still at hand, it reports on the row without changing its
    // amounts. Its result is true with or without a finding about the managing unit.
    d.verifica = [estado, desde2020](ExecucaoRegistroSim &e, RegistroSim &r) {
        SimContexto &ctx = e.contexto();
        const platform::Query &o = *r.origem();
        const int passo = int(o.integer(QStringLiteral("PASSO")));
        // Because the rows come sorted by step, a different number means that the step before is
        // finished. The remembered line goes back to zero since the same line numbers come round
        // again in the new step.
        if (passo != estado->passo) {
            estado->passo = passo;
            estado->linhaSemUnidade = 0;
            ctx.status(tituloDe(passo));
        }
        const int linha = int(o.integer(QStringLiteral("LINHA")));
        // Waits until the third step. If nothing was liquidated in the month, the step has no rows
        // and the check runs on the first row of the paid step, which has rows for every budget
        // line. The flag is set before the query, so a clean answer is not asked for again either.
        if (desde2020 && passo >= Liquidada && !estado->dotacoesVistas) {
            estado->dotacoesVistas = true;
            if (const auto semDotacao = linhaSemDotacao(e))
                e.para(*semDotacao + QStringLiteral("Classificação não encontrada na tabela de Dotações"));
        }
        // The debit row stands for the pair, so the same line is not shown twice in succession.
        // The callback may be unset, hence the test before the call.
        if (passo == Liquidada && ctx.mostraDado && o.integer(QStringLiteral("LADO")) == 1)
            ctx.mostraDado(QStringList{o.text(QStringLiteral("ORGAO")), o.text(QStringLiteral("UNIDADE")),
                                       o.text(QStringLiteral("ELEMENTO")), o.text(QStringLiteral("ESPECIFICA"))}
                               .join(u'-'));
        // Once per budget line in the first three steps (whatever its pairs of
        // rows and complements), per row in the others.
        const bool novaLinha = passo >= Paga || linha != estado->linhaSemUnidade;
        if (o.isNull(QStringLiteral("UG")) && novaLinha) {
            if (passo < Paga)
                estado->linhaSemUnidade = linha;
            const QString unidade = o.text(QStringLiteral("ORGAO")) + QStringLiteral(" - ") + o.text(QStringLiteral("UNIDADE"));
            e.achado({OcorrenciaErro, QStringLiteral("U.O."), QStringLiteral("U.G."), QString(),
                      QStringLiteral("Unidade Orçamentária não Vinculada a uma Unidade Gestora"), unidade, unidade,
                      linha});
        }
        return true;
    };
    // A refused insert or merge would lose the row's amounts: it is an error.
    RecusasSim recusas;
    recusas.tabela = QStringLiteral("308-BA ");
    recusas.relacao = QStringLiteral("Bal Despesa");
    // Set together with the names of the table and of the two columns that identify the row, so
    // that the finding about a refused row can say which account and element it concerns.
    recusas.primaria = TratamentoRecusaSim::Achado;
    recusas.ocorrencia1 = QStringLiteral("BA_CONTA_CONTABIL");
    recusas.ocorrencia2 = QStringLiteral("BA_ELEMENTO");
    d.recusas = recusas;
    // Hooked after the source and not into the row check: a row's debits and credits can still
    // grow until the last step has been merged.
    d.aposOrigem = atualizaSaldos;
    return d;
}

// The hidden "AJBA" of the window before 2023 (nothing clicks it): one row of
// account 622130700000000 per budget line of the prefeitura's filter, its
// credit the liquidated of the year up to the competence's month (a reversed
// commitment's liquidations taken off once per reversal row) less the month's
// paid, both on the line's sums filter. No finding, roll-forward, line, file,
// register row or step; a row already there for the whole key is passed over.
void Button2Click(SimContexto &ctx, platform::Database &db)
{
    ctx.status(tituloDe(Paga));
    // The month comes first in a competence, so the whole text does not sort by date. Year and
    // month are compared apart: with May 2023, "032023" is taken, while "112023" and "032022" are
    // not.
    const QString doAno = QStringLiteral(
        "SUBSTRING(X.LQ_COMPETENCIA FROM 3 FOR 4) = :ANO AND SUBSTRING(X.LQ_COMPETENCIA FROM 1 FOR 2) <= :MES");
    QString filtro = filtroSomas;
    // The names are replaced together with their "M." prefix, so the L side of each comparison
    // keeps its column names.
    filtro.replace(QStringLiteral("M.ORGAO"), QStringLiteral("N.NE_CODIGO_ORGAO"))
        .replace(QStringLiteral("M.UNIDADE"), QStringLiteral("N.NE_CODIGO_UNIDADE"))
        .replace(QStringLiteral("M.ELEMENTO"), QStringLiteral("N.NE_ELEMENTO"))
        .replace(QStringLiteral("M.NUMERO_PA"), QStringLiteral("N.NE_NUMERO_PA"))
        .replace(QStringLiteral("M.PA"), QStringLiteral("N.NE_CODIGO_PA"))
        .replace(QStringLiteral("M.GRUPO"), QStringLiteral("N.NE_GRUPO_FONTE"))
        .replace(QStringLiteral("M.ESPECIFICA"), QStringLiteral("N.NE_ESPECIFICA_FONTE"));
    // For a line with 500 liquidated up to the month, 100 of it on a commitment with one reversal,
    // and 200 paid in the month, the credit is 500 - 100 - 200 = 200.
    const QString sql = QStringLiteral(
        "SELECT L.*, "
        "COALESCE((SELECT SUM(X.LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 X JOIN SIM_NE601 N ON N.NE_EMPENHO = X.LQ_EMPENHO "
        "WHERE %1 AND %2), 0) "
        "- COALESCE((SELECT SUM(X.LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 X JOIN SIM_NE601 N ON N.NE_EMPENHO = X.LQ_EMPENHO "
        "JOIN SIM_EL610 R ON R.EL_EMPENHO = X.LQ_EMPENHO WHERE %1 AND %2), 0) "
        "- COALESCE((SELECT SUM(P.NP_VALOR_NOTA) FROM SIM_NP604 P JOIN SIM_NE601 N ON N.NE_EMPENHO = P.NP_EMPENHO "
        "WHERE P.NP_COMPETENCIA = :COMP AND %1), 0) AS CREDITO FROM (%3) L")
                            .arg(filtro, doAno, linhasOrcamentoAntigas(true));
    const QString conta = QStringLiteral("622130700000000");
    auto linhas = db.query(sql);
    linhas.bind({{QStringLiteral("ANO"), ctx.anoCompetencia()},
                 {QStringLiteral("MES"), ctx.mesCompetencia()},
                 {QStringLiteral("COMP"), ctx.Competencia}})
        .exec();
    while (linhas.next()) {
        platform::Params chave{{QStringLiteral("ORGAO"), linhas.text(QStringLiteral("ORGAO"))},
                               {QStringLiteral("UNIDADE"), linhas.text(QStringLiteral("UNIDADE"))},
                               {QStringLiteral("FUNCAO"), linhas.text(QStringLiteral("FUNCAO"))},
                               {QStringLiteral("SUBFUNCAO"), linhas.text(QStringLiteral("SUBFUNCAO"))},
                               {QStringLiteral("PROGRAMA"), linhas.text(QStringLiteral("PROGRAMA"))},
                               {QStringLiteral("PA"), linhas.text(QStringLiteral("PA"))},
                               {QStringLiteral("NUMERO_PA"), linhas.text(QStringLiteral("NUMERO_PA"))},
                               {QStringLiteral("SUBPA"), linhas.text(QStringLiteral("SUBPA"))},
                               {QStringLiteral("ELEMENTO"), linhas.text(QStringLiteral("ELEMENTO"))},
                               {QStringLiteral("GRUPO"), linhas.text(QStringLiteral("GRUPO"))},
                               {QStringLiteral("ESPECIFICA"), linhas.text(QStringLiteral("ESPECIFICA"))},
                               {QStringLiteral("CONTA"), conta},
                               {QStringLiteral("COMPETENCIA"), ctx.Competencia}};
        // The last two conditions look for a row without complement and governo because the insert
        // below fills neither column. A second run for the same month therefore finds its own rows
        // and leaves them as they are.
        if (db.exists(QStringLiteral(
                          "SELECT FIRST 1 1 FROM SIM_BA308 WHERE BA_CONTA_CONTABIL = :CONTA "
                          "AND BA_CODIGO_ORGAO = :ORGAO AND BA_CODIGO_UNIDADE = :UNIDADE AND BA_COD_FUNCAO = :FUNCAO "
                          "AND BA_COD_SUNFUNCAO = :SUBFUNCAO AND BA_COD_PROGRAMA = :PROGRAMA AND BA_COD_PA = :PA "
                          "AND BAD_NUMERO_PA = :NUMERO_PA AND BA_NUMERO_SUBPA IS NOT DISTINCT FROM :SUBPA "
                          "AND BA_ELEMENTO = :ELEMENTO AND BA_GRUPO_FONTE IS NOT DISTINCT FROM :GRUPO "
                          "AND BA_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPECIFICA AND BA_COMPETENCIA = :COMPETENCIA "
                          "AND BA_COMP_FONTE IS NULL AND GOVERNO IS NULL"),
                      chave))
            continue;
        const Currency credito = Currency::fromVariant(linhas.value(QStringLiteral("CREDITO")));
        platform::Params p = chave;
        p.emplace_back(QStringLiteral("MUNICIPIO"), ctx.CodigoMunicipio);
        p.emplace_back(QStringLiteral("EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00"));
        p.emplace_back(QStringLiteral("UG"), linhas.isNull(QStringLiteral("UG")) ? QString()
                                                                               : linhas.text(QStringLiteral("UG")));
        p.emplace_back(QStringLiteral("REFERENCIA"), (ctx.anoCompetencia() + ctx.mesCompetencia()).toInt());
        p.emplace_back(QStringLiteral("CREDITO"), credito.toDecimalString());
        p.emplace_back(QStringLiteral("FINAL"), (Currency() - credito).toDecimalString());
        db.exec(QStringLiteral(
                    "INSERT INTO SIM_BA308 (BA_TIPO_DOCUMENTO, BA_CODIGO_MUNICIPIO, BA_EXERCICIO, BA_UNIDADE_GESTORA, "
                    "BA_CONTA_CONTABIL, BA_CODIGO_ORGAO, BA_CODIGO_UNIDADE, BA_COD_FUNCAO, BA_COD_SUNFUNCAO, "
                    "BA_COD_PROGRAMA, BA_COD_PA, BAD_NUMERO_PA, BA_NUMERO_SUBPA, BA_ELEMENTO, BA_GRUPO_FONTE, "
                    "BA_ESPECIFICA_FONTE, BA_DATA_REFERENCIA, BA_NAT_SALDO_INICIAL, BA_SALDO_INICIAL, BA_DEBITOS, "
                    "BA_CREDITO, BA_NAT_SALDO_FINAL, BA_SALDO_FINAL, BA_EXERCICIO_ORC_RP, BA_COMPETENCIA, TPENVIO) "
                    "VALUES ('308', :MUNICIPIO, :EXERCICIO, :UG, :CONTA, :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO, "
                    ":PROGRAMA, :PA, :NUMERO_PA, :SUBPA, :ELEMENTO, :GRUPO, :ESPECIFICA, :REFERENCIA, 'C', 0, 0, "
                    ":CREDITO, 'C', :FINAL, 0, :COMPETENCIA, 'P')"),
                p);
    }
}

namespace {

// ba2018's paid pass posts to the control account of commitments to liquidate too.
const QString ContaALiquidar = QStringLiteral("622130500000000");
// This account and the next form the pair that the December pass writes for the remains to pay:
// the debit row goes here, the credit row to the other.
const QString ContaRestosPagos = QStringLiteral("632100000000000");
const QString ContaRestosAPagar = QStringLiteral("632200000000000");

// A row of ba2018: the classification, the account and its amounts.
struct LancamentoBA {
    // The passes fill one of these with the classification, copy it for each account and change
    // just the account, the amounts and the natures. What is set in the base is therefore common
    // to the rows of that classification.
    QString orgao, unidade, funcao, subfuncao, programa, pa, numeroPa, subpa, elemento, grupo, especifica;
    // Kept as a variant so that a missing managing unit stays null: it is tested to raise the
    // finding and is stored as null, not as an empty text.
    QVariant ug;
    QString conta;
    QString naturezaInicial;
    Currency inicial;
    Currency debito;
    Currency credito;
    QString naturezaFinal;
    Currency final;
    QString exercicio;
    // Zero for the rows of the current budget. The December pass puts in the exercise of the
    // commitment followed by two zeros, such as 201900.
    int exercicioRestos = 0;
    QString envio;
    QString complemento;
};

// The competence before (month less one, two digits, then the year); January's is "00" + year.
QString competenciaAnterior(const SimContexto &ctx)
{
    // May 2023 gives "042023". January 2023 gives "002023", which is no month's competence among
    // the stored rows, so January finds no previous row and opens at zero.
    return AlinhaTexto(2, QStringLiteral("0"), QString::number(ctx.mesCompetencia().toInt() - 1), QStringLiteral("I"))
        + ctx.anoCompetencia();
}

// Writes the rows itself instead of staging them through a source query. It reads the figures of
// each budget line once, then makes the budget pass and the paid pass over them, with the remains
// to pay added in December. Rows are inserted one by one and not merged.
class VarianteBA2018 {
public:
    explicit VarianteBA2018(ExecucaoRegistroSim &e) : e(e), ctx(e.contexto()) {}

    void executa()
    {
        orcadaEPaga();
        if (ctx.mesCompetencia() == QLatin1String("12"))
            restos();
    }

private:
    // Both references belong to the caller, so an object of this class must not outlive the run it
    // was made for.
    ExecucaoRegistroSim &e;
    SimContexto &ctx;
    // Counts within the current pass and is set back to zero at the start of each. It feeds the
    // progress and is also the line number given in the findings, so it must be advanced before a
    // row is checked.
    int linha = 0;

    bool desde2020() const { return ctx.anoCompetencia().toInt() >= 2020; }

    void semUnidade(const QVariant &ug, const QString &orgao, const QString &unidade)
    {
        // Callers pass the unit they found; a null one raises the finding. The row is stored
        // afterwards all the same, with a null managing unit.
        if (!ug.isNull())
            return;
        const QString nome = orgao + QStringLiteral(" - ") + unidade;
        e.achado({OcorrenciaErro, QStringLiteral("U.O."), QStringLiteral("U.G."), QString(),
                  QStringLiteral("Unidade Orçamentária não Vinculada a uma Unidade Gestora"), nome, nome, linha});
    }

    // Gives the values for the placeholders of ondeChave, so the two must name the same
    // parameters. The competence is an argument because the same key is used for the current month
    // and, for the opening, for the month before.
    static platform::Params chaveDe(const LancamentoBA &l, const QString &competencia)
    {
        return {{QStringLiteral("CONTA"), l.conta},         {QStringLiteral("ORGAO"), l.orgao},
                {QStringLiteral("UNIDADE"), l.unidade},     {QStringLiteral("FUNCAO"), l.funcao},
                {QStringLiteral("SUBFUNCAO"), l.subfuncao}, {QStringLiteral("PROGRAMA"), l.programa},
                {QStringLiteral("PA"), l.pa},               {QStringLiteral("NUMERO_PA"), l.numeroPa},
                {QStringLiteral("ELEMENTO"), l.elemento},   {QStringLiteral("GRUPO"), l.grupo},
                {QStringLiteral("ESPECIFICA"), l.especifica}, {QStringLiteral("COMPETENCIA"), competencia}};
    }

    static QString ondeChave()
    {
        // The classification columns are compared so that two nulls match, while account and
        // competence must have a value. Neither the complement nor the governo is part of this
        // condition; a caller that needs them adds them.
        return QStringLiteral(
            "BA_CONTA_CONTABIL = :CONTA AND BA_CODIGO_ORGAO IS NOT DISTINCT FROM :ORGAO "
            "AND BA_CODIGO_UNIDADE IS NOT DISTINCT FROM :UNIDADE AND BA_COD_FUNCAO IS NOT DISTINCT FROM :FUNCAO "
            "AND BA_COD_SUNFUNCAO IS NOT DISTINCT FROM :SUBFUNCAO AND BA_COD_PROGRAMA IS NOT DISTINCT FROM :PROGRAMA "
            "AND BA_COD_PA IS NOT DISTINCT FROM :PA AND BAD_NUMERO_PA IS NOT DISTINCT FROM :NUMERO_PA "
            "AND BA_ELEMENTO IS NOT DISTINCT FROM :ELEMENTO AND BA_GRUPO_FONTE IS NOT DISTINCT FROM :GRUPO "
            "AND BA_ESPECIFICA_FONTE IS NOT DISTINCT FROM :ESPECIFICA AND BA_COMPETENCIA = :COMPETENCIA");
    }

    // Inserted without merging: a row already there for the whole key (no
    // governo) is passed over, as the refused duplicate was; a refusal for
    // another reason is a finding where registra says so.
    void insere(const LancamentoBA &l, bool registra)
    {
        // Narrows the key with the reference and the complement, so two rows that differ just in
        // complement are both kept.
        platform::Params chave = chaveDe(l, ctx.Competencia);
        chave.emplace_back(QStringLiteral("REFERENCIA"), (ctx.anoCompetencia() + ctx.mesCompetencia()).toInt());
        chave.emplace_back(QStringLiteral("COMP"), l.complemento);
        auto &existe = e.preparada(QStringLiteral("SELECT FIRST 1 1 FROM SIM_BA308 WHERE ") + ondeChave()
                                   + QStringLiteral(" AND BA_DATA_REFERENCIA = :REFERENCIA "
                                                    "AND BA_COMP_FONTE IS NOT DISTINCT FROM :COMP "
                                                    "AND GOVERNO IS NULL"));
        existe.bind(chave).exec();
        // Leaving here keeps the amounts of the row already stored. Running the month again
        // without removing its rows does not refresh them.
        if (existe.next())
            return;
        const auto dinheiro = [](const Currency &c) { return QVariant::fromValue(c); };
        // No governo is given a value here, which agrees with the test above that looks for a row
        // whose governo is null.
        const ColunasSim colunas{
            {QStringLiteral("BA_TIPO_DOCUMENTO"), QStringLiteral("308")},
            {QStringLiteral("BA_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
            {QStringLiteral("BA_EXERCICIO"), l.exercicio},
            {QStringLiteral("BA_UNIDADE_GESTORA"), l.ug.isNull() ? QVariant() : QVariant(l.ug.toString())},
            {QStringLiteral("BA_CONTA_CONTABIL"), l.conta},
            {QStringLiteral("BA_CODIGO_ORGAO"), l.orgao},
            {QStringLiteral("BA_CODIGO_UNIDADE"), l.unidade},
            {QStringLiteral("BA_COD_FUNCAO"), l.funcao},
            {QStringLiteral("BA_COD_SUNFUNCAO"), l.subfuncao},
            {QStringLiteral("BA_COD_PROGRAMA"), l.programa},
            {QStringLiteral("BA_COD_PA"), l.pa},
            {QStringLiteral("BAD_NUMERO_PA"), l.numeroPa},
            {QStringLiteral("BA_NUMERO_SUBPA"), l.subpa},
            {QStringLiteral("BA_ELEMENTO"), l.elemento},
            {QStringLiteral("BA_GRUPO_FONTE"), l.grupo},
            {QStringLiteral("BA_ESPECIFICA_FONTE"), l.especifica},
            {QStringLiteral("BA_DATA_REFERENCIA"), (ctx.anoCompetencia() + ctx.mesCompetencia()).toInt()},
            {QStringLiteral("BA_NAT_SALDO_INICIAL"), l.naturezaInicial},
            {QStringLiteral("BA_SALDO_INICIAL"), dinheiro(l.inicial)},
            {QStringLiteral("BA_DEBITOS"), dinheiro(l.debito)},
            {QStringLiteral("BA_CREDITO"), dinheiro(l.credito)},
            {QStringLiteral("BA_NAT_SALDO_FINAL"), l.naturezaFinal},
            {QStringLiteral("BA_SALDO_FINAL"), dinheiro(l.final)},
            {QStringLiteral("BA_EXERCICIO_ORC_RP"), l.exercicioRestos},
            {QStringLiteral("BA_COMPETENCIA"), ctx.Competencia},
            {QStringLiteral("TPENVIO"), l.envio},
            {QStringLiteral("BA_COMP_FONTE"), l.complemento}};
        // Catching the error here lets the pass go on with the next row after a refusal. The
        // budget pass asks for no record, so a refusal there leaves no finding; the paid and
        // remains passes record those that are not one of the recognised kinds.
        try {
            e.grava(colunas);
        } catch (const DatabaseError &erro) {
            if (!registra || ClassificaRecusaSim(erro.message()) != RecusaSim::Outra)
                return;
            e.achado({OcorrenciaErro, QStringLiteral("308 -BA"), QStringLiteral("Bal desp"), QString(), erro.message(),
                      l.orgao, l.orgao, linha});
        }
    }

    // The opening of a paid-pass row: the previous competence's row of its
    // account and classification, its closing balance and nature.
    void abre(LancamentoBA &l)
    {
        auto &anterior = e.preparada(
            QStringLiteral("SELECT FIRST 1 BA_SALDO_FINAL, BA_NAT_SALDO_FINAL FROM SIM_BA308 WHERE ") + ondeChave());
        // The account must be set in the row before this call, as it is part of the key. The
        // complement is not compared, so the earlier row is found even if its complement was
        // different.
        anterior.bind(chaveDe(l, competenciaAnterior(ctx))).exec();
        // Without an earlier row the opening stays at zero and the nature stays as the caller set
        // it. The closing amount is not touched in either case.
        if (anterior.next()) {
            l.inicial = anterior.money(QStringLiteral("BA_SALDO_FINAL"));
            l.naturezaInicial = anterior.text(QStringLiteral("BA_NAT_SALDO_FINAL"));
        }
    }

    void orcadaEPaga()
    {
        // The sums' key (element, organ, unit, project/activity, source; no
        // function, sub-function or programme) on the commitment N.
        QString filtro = filtroSomas;
        // Turns the sums' filter from the move table to the commitment itself, since this variant
        // sums the documents directly and does not fill BA308_MOVIMENTOS.
        filtro.replace(QStringLiteral("M.ORGAO"), QStringLiteral("N.NE_CODIGO_ORGAO"))
            .replace(QStringLiteral("M.UNIDADE"), QStringLiteral("N.NE_CODIGO_UNIDADE"))
            .replace(QStringLiteral("M.ELEMENTO"), QStringLiteral("N.NE_ELEMENTO"))
            .replace(QStringLiteral("M.NUMERO_PA"), QStringLiteral("N.NE_NUMERO_PA"))
            .replace(QStringLiteral("M.PA"), QStringLiteral("N.NE_CODIGO_PA"))
            .replace(QStringLiteral("M.GRUPO"), QStringLiteral("N.NE_GRUPO_FONTE"))
            .replace(QStringLiteral("M.ESPECIFICA"), QStringLiteral("N.NE_ESPECIFICA_FONTE"));
        // "Not greater than a competence as text": that year's months up to its month.
        const auto ate = [](const QString &coluna, const QString &mes) {
            // The month is an argument because two limits are needed: the current month for
            // payments and their reversals, and the month before for what was already posted.
            // Two-digit months compare correctly as text.
            return QStringLiteral("SUBSTRING(%1 FROM 3 FOR 4) = :ANO AND SUBSTRING(%1 FROM 1 FOR 2) <= %2")
                .arg(coluna, mes);
        };
        // One query brings the figures of a budget line together: liquidated in the month, paid up
        // to the month, credits already posted to ba::PagaDebito in the year's earlier months, and
        // committed in the month. The alias L is visible to every subquery, which is how each sum
        // is tied to its line.
        const QString sql =
            QStringLiteral(
                "SELECT L.*, %4 AS COMP, "
                "COALESCE((SELECT SUM(X.LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 X JOIN SIM_NE601 N ON N.NE_EMPENHO = "
                "X.LQ_EMPENHO WHERE X.LQ_COMPETENCIA = :COMP AND %1), 0) "
                "- COALESCE((SELECT SUM(X.LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 X JOIN SIM_NE601 N ON N.NE_EMPENHO = "
                "X.LQ_EMPENHO JOIN SIM_EL610 R ON R.EL_EMPENHO = X.LQ_EMPENHO WHERE R.EL_COMPETENCIA = :COMP AND %1), "
                "0) AS LIQUIDADO, "
                "COALESCE((SELECT SUM(P.NP_VALOR_NOTA) FROM SIM_NP604 P JOIN SIM_NE601 N ON N.NE_EMPENHO = P.NP_EMPENHO "
                "WHERE P.NP_EXERCICIO = :EXERCICIO AND %2 AND %1), 0) "
                "- COALESCE((SELECT SUM(P.NP_VALOR_NOTA) FROM SIM_NP604 P JOIN SIM_NE601 N ON N.NE_EMPENHO = P.NP_EMPENHO "
                "JOIN SIM_EG611 G ON G.EG_EMPENHO = N.NE_EMPENHO WHERE P.NP_EXERCICIO = :EXERCICIO AND %2 AND %3 "
                "AND %1), 0) AS PAGO_ATE, "
                "COALESCE((SELECT SUM(B.BA_CREDITO) FROM SIM_BA308 B WHERE B.BA_CONTA_CONTABIL = '%5' "
                "AND B.BA_CODIGO_ORGAO = L.ORGAO AND B.BA_CODIGO_UNIDADE = L.UNIDADE AND B.BA_COD_FUNCAO = L.FUNCAO "
                "AND B.BA_COD_SUNFUNCAO = L.SUBFUNCAO AND B.BA_COD_PROGRAMA = L.PROGRAMA AND B.BA_COD_PA = L.PA "
                "AND B.BAD_NUMERO_PA = L.NUMERO_PA AND B.BA_ELEMENTO = L.ELEMENTO AND B.BA_GRUPO_FONTE = L.GRUPO "
                "AND B.BA_ESPECIFICA_FONTE = L.ESPECIFICA AND %6), 0) AS POSTADO, "
                "COALESCE((SELECT SUM(N.NE_VALOR_EMPENHO) FROM SIM_NE601 N WHERE N.NE_COMPETENCIA = :COMP AND %1), 0) "
                "- COALESCE((SELECT SUM(A.AE_VALOR_NOTA_ANULADO) FROM SIM_AE606 A JOIN SIM_NE601 N "
                "ON N.NE_EMPENHO = A.AE_EMPENHO WHERE A.AE_COMPETENCIA = :COMP AND %1), 0) AS EMPENHADO "
                "FROM (%7) L ORDER BY L.LINHA")
                .arg(filtro, ate(QStringLiteral("P.NP_COMPETENCIA"), QStringLiteral(":MES")),
                     ate(QStringLiteral("G.EG_COMPETENCIA"), QStringLiteral(":MES")),
                     desde2020() ? complementoDotacao : QStringLiteral("'0000'"), ba::PagaDebito,
                     ate(QStringLiteral("B.BA_COMPETENCIA"), QStringLiteral(":MES_ANTERIOR")),
                     linhasOrcamentoDe(ctx));
        const QString mes = ctx.mesCompetencia();
        // In January the previous month is "00". No month is less than or equal to that, so
        // POSTADO is 0 and the paid amount is used in full.
        const platform::Params parametros{
            {QStringLiteral("COMP"), ctx.Competencia},
            {QStringLiteral("ANO"), ctx.anoCompetencia()},
            {QStringLiteral("MES"), mes},
            {QStringLiteral("MES_ANTERIOR"), competenciaAnterior(ctx).left(2)},
            {QStringLiteral("EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00")}};
        // The rows are held in memory because the query reads SIM_BA308 and the passes below write
        // to it. Both passes then work on the same figures, taken before the first insert, and the
        // number of lines is known for the progress.
        std::vector<std::pair<LancamentoBA, std::array<Currency, 5>>> dotacoes;   // L, paid to date, posted, E, budget
        {
            // The inner block ends the life of the query before the inserts start.
            auto q = e.banco().query(sql);
            q.bind(parametros).exec();
            while (q.next()) {
                LancamentoBA l;
                l.orgao = q.text(QStringLiteral("ORGAO"));
                l.unidade = q.text(QStringLiteral("UNIDADE"));
                l.funcao = q.text(QStringLiteral("FUNCAO"));
                l.subfuncao = q.text(QStringLiteral("SUBFUNCAO"));
                l.programa = q.text(QStringLiteral("PROGRAMA"));
                l.pa = q.text(QStringLiteral("PA"));
                l.numeroPa = q.text(QStringLiteral("NUMERO_PA"));
                l.subpa = q.text(QStringLiteral("SUBPA"));
                l.elemento = q.text(QStringLiteral("ELEMENTO"));
                l.grupo = q.text(QStringLiteral("GRUPO"));
                l.especifica = q.text(QStringLiteral("ESPECIFICA"));
                l.ug = q.value(QStringLiteral("UG"));
                l.exercicio = ctx.anoCompetencia() + QStringLiteral("00");
                l.complemento = q.text(QStringLiteral("COMP"));
                // The amounts are addressed by position from here on: 0 liquidated, 1 paid to
                // date, 2 already posted, 3 committed, 4 budget. A change of order must be
                // followed in both passes.
                dotacoes.push_back({l,
                                    {q.money(QStringLiteral("LIQUIDADO")), q.money(QStringLiteral("PAGO_ATE")),
                                     q.money(QStringLiteral("POSTADO")), q.money(QStringLiteral("EMPENHADO")),
                                     q.money(QStringLiteral("VALOR"))}});
            }
        }
        e.totalPasso(int(dotacoes.size()));

        // The budget: debit the appropriation, credit what is available.
        linha = 0;
        for (const auto &[base, somas] : dotacoes) {
            e.avancaContador(++linha);
            // Each account gets its own copy of the base row. Both are written with nature D and
            // the budget value as closing amount; the account decides whether that value goes into
            // the debit or the credit.
            for (const QString &conta : {ba::Orcada, ba::Disponivel}) {
                semUnidade(base.ug, base.orgao, base.unidade);
                LancamentoBA l = base;
                l.conta = conta;
                l.naturezaInicial = l.naturezaFinal = QStringLiteral("D");
                (conta == ba::Orcada ? l.debito : l.credito) = somas[4];
                l.final = somas[4];
                l.envio = QStringLiteral("O");
                insere(l, false);
            }
            ctx.eventos();
        }

        // The paid: liquidated, paid and to liquidate of each appropriation,
        // its budget row moved by what is committed beyond the paid.
        ctx.status(tituloDe(Paga));
        linha = 0;
        // A second loop over the same lines, begun after the budget pass is complete, because its
        // last statement updates the budget row that the first pass inserted.
        for (const auto &[base, somas] : dotacoes) {
            e.avancaContador(++linha);
            const Currency liquidado = somas[0];
            // Paid up to the month less the credits posted to ba::PagaDebito in earlier months:
            // 900 less 700 gives 200.
            const Currency pago = somas[1] - somas[2];
            const Currency empenhado = somas[3];
            const Currency zero;
            struct Passo {
                QString conta;
                Currency debito, credito;
                QString natureza;
            };
            // With 1000 committed, 800 liquidated and 500 paid, the rows are: debit 500 and credit
            // 800; credit 500; credit 200 to liquidate; credit 300 of remains. The last two change
            // sides when the difference is negative: 300 committed against 800 liquidated gives a
            // debit of 500 instead of a credit.
            const Passo passos[] = {
                {ba::PagaDebito, pago, liquidado, QStringLiteral("D")},
                {ba::Paga, zero, pago, QStringLiteral("C")},
                {ContaALiquidar, empenhado - liquidado < zero ? liquidado - empenhado : zero,
                 empenhado - liquidado >= zero ? empenhado - liquidado : zero, QStringLiteral("C")},
                {ba::Restos, liquidado - pago <= zero ? pago - liquidado : zero,
                 liquidado - pago > zero ? liquidado - pago : zero, QStringLiteral("C")},
            };
            for (const Passo &p : passos) {
                semUnidade(base.ug, base.orgao, base.unidade);
                LancamentoBA l = base;
                l.conta = p.conta;
                l.naturezaInicial = l.naturezaFinal = p.natureza;
                l.debito = p.debito;
                l.credito = p.credito;
                l.final = p.debito - p.credito;
                l.envio = QStringLiteral("P");
                // Must stand between setting the account, which the search for the opening uses,
                // and the insert, which stores the opening found. The nature set above is the one
                // kept when there is nothing to carry.
                abre(l);
                insere(l, true);
            }
            semUnidade(base.ug, base.orgao, base.unidade);
            // 1000 committed and 500 paid adds 500 to the debits of the budget row. With 200
            // committed and 500 paid, the 300 goes to its credits, so the amount added is positive
            // in both cases. An equal pair needs no update.
            const Currency m = empenhado - pago;
            if (m != zero) {
                LancamentoBA orcada = base;
                orcada.conta = ba::Orcada;
                // The copy of the base row has just its account changed, so the key points to the
                // budget row of this line in the current month.
                platform::Params p = chaveDe(orcada, ctx.Competencia);
                p.emplace_back(QStringLiteral("M"), QVariant::fromValue(m > zero ? m : zero - m));
                e.banco().exec(QStringLiteral("UPDATE SIM_BA308 SET %1 = %1 + :M WHERE ")
                                   .arg(m > zero ? QStringLiteral("BA_DEBITOS") : QStringLiteral("BA_CREDITO"))
                                   + ondeChave(),
                               p);
            }
            ctx.eventos();
        }
    }

    // December: the payments of the remains to pay by classification and
    // source, those of the earlier months as opening.
    void restos()
    {
        ctx.status(QStringLiteral("BALANCETES CONTÁBEIS - Restos a Pagar"));
        // Joining commitments to payments and sources repeats a classification for every payment,
        // so DISTINCT brings it back to one row per classification, exercise and source. A
        // commitment without payments does not appear.
        auto q = e.banco().query(QStringLiteral(
            "SELECT DISTINCT E.RPEORGAO, E.RPEUNIDADE, E.RPEFUNCAO, E.RPESUBFUNCAO, E.RPEPROGRAMA, E.RPEPA, "
            "E.RPENATUREZA, E.RPEEXERCICIO, F.RPFFONTE FROM RPEMPENHO E "
            "JOIN RPPAGAMENTO P ON P.RPGRPEMPENHO = E.RPECOD JOIN RPEMPENHOFONTERECURSO F ON F.RPFEMPENHO = E.RPECOD"));
        q.exec();
        const int mes = ctx.mesCompetencia().toInt();
        linha = 0;
        while (q.next()) {
            e.avancaContador(++linha);
            LancamentoBA l;
            l.orgao = q.text(QStringLiteral("RPEORGAO"));
            l.unidade = q.text(QStringLiteral("RPEUNIDADE"));
            l.funcao = q.text(QStringLiteral("RPEFUNCAO"));
            l.subfuncao = q.text(QStringLiteral("RPESUBFUNCAO"));
            l.programa = q.text(QStringLiteral("RPEPROGRAMA"));
            const QString pa = q.text(QStringLiteral("RPEPA"));
            // The stored code holds two fields in one text: "2015" is split into "2" and "015",
            // the form in which the other rows keep them.
            l.pa = pa.left(1);
            l.numeroPa = pa.mid(1, 3);
            l.subpa = QStringLiteral("0000");
            l.elemento = q.text(QStringLiteral("RPENATUREZA"));
            const QString fonte = q.text(QStringLiteral("RPFFONTE"));
            const int exercicio = int(q.integer(QStringLiteral("RPEEXERCICIO")));
            // Group and specification are looked up by source code from exercise 2015 on. For an
            // earlier exercise, or a code that is not found, both stay empty and the row is still
            // written.
            if (exercicio >= 2015) {
                const QVariantList &f = e.procura(
                    QStringLiteral("SELECT FONVINCULACAO, FONESPECIFICACAO FROM FONTERECURSO WHERE FONCOD = :F"),
                    {{QStringLiteral("F"), fonte}});
                if (!f.isEmpty()) {
                    l.grupo = f[0].toString();
                    l.especifica = f[1].toString();
                }
            }
            l.exercicio = QString::number(exercicio) + QStringLiteral("00");
            l.exercicioRestos = l.exercicio.toInt();
            // The managing unit of the current organ and unit of the first
            // remains commitment of that organ and unit.
            const QVariantList &atual = e.procura(
                QStringLiteral("SELECT FIRST 1 RPEORGAOATUAL, RPEUNIDADEATUAL FROM RPEMPENHO "
                               "WHERE RPEORGAO = :O AND RPEUNIDADE = :U ORDER BY RPECOD"),
                {{QStringLiteral("O"), l.orgao}, {QStringLiteral("U"), l.unidade}});
            // Copied out as texts before the next look-up. When no commitment matches they are
            // empty, and the finding below is raised for that reason too.
            const QString orgaoAtual = atual.isEmpty() ? QString() : atual[0].toString();
            const QString unidadeAtual = atual.isEmpty() ? QString() : atual[1].toString();
            const QVariantList &ug = e.procura(
                QStringLiteral("SELECT FIRST 1 UOGUNIDADEGESTORA FROM UND_ORC_UND_GES WHERE UOGORGAO = :O AND UOGUNIDADE = :U"),
                {{QStringLiteral("O"), orgaoAtual}, {QStringLiteral("U"), unidadeAtual}});
            l.ug = ug.isEmpty() ? QVariant() : ug[0];
            // The default stands for exercises before 2020 and also when the look-up finds no
            // appropriation with a complement for this source.
            l.complemento = QStringLiteral("0000");
            if (desde2020()) {
                const QVariantList &c = e.procura(
                    QStringLiteral("SELECT FIRST 1 F.DPFFONTECOMPLEMENTO FROM DOTACOES D JOIN DOTACOESPORFONTE F "
                                   "ON F.DPFREDUZIDO = D.DOTREDUZIDO AND F.DPFCODFONTE = :FONTE "
                                   "WHERE D.DOTCODORGAO = :O AND D.DOTCODUNIDADE = :U AND D.DOTCODFUNCAO = :F "
                                   "AND D.DOTCODSUBFUNCAO = :S AND D.DOTCODPROGRAMA = :P AND D.DOTCODTIPO = :T "
                                   "AND D.DOTCODPROJETO = :N AND D.DOTELEMENTO = :E AND F.DPFFONTECOMPLEMENTO IS NOT NULL"),
                    {{QStringLiteral("FONTE"), fonte}, {QStringLiteral("O"), l.orgao}, {QStringLiteral("U"), l.unidade},
                     {QStringLiteral("F"), l.funcao}, {QStringLiteral("S"), l.subfuncao},
                     {QStringLiteral("P"), l.programa}, {QStringLiteral("T"), l.pa}, {QStringLiteral("N"), l.numeroPa},
                     {QStringLiteral("E"), l.elemento}});
                if (!c.isEmpty())
                    l.complemento = c[0].toString();
            }
            // The payments of the classification (exercise, function,
            // sub-function and programme not compared) before and in the month.
            auto &pagos = e.preparada(QStringLiteral(
                "SELECT COALESCE(SUM(IIF(EXTRACT(MONTH FROM P.RPGDATA) < :MES, P.RPGVALOR, 0)), 0), "
                "COALESCE(SUM(IIF(EXTRACT(MONTH FROM P.RPGDATA) = :MES, P.RPGVALOR, 0)), 0) FROM RPEMPENHO E "
                "JOIN RPPAGAMENTO P ON P.RPGRPEMPENHO = E.RPECOD JOIN RPEMPENHOFONTERECURSO F ON F.RPFEMPENHO = E.RPECOD "
                "WHERE E.RPENATUREZA IS NOT DISTINCT FROM :NAT AND E.RPEORGAO IS NOT DISTINCT FROM :O "
                "AND E.RPEUNIDADE IS NOT DISTINCT FROM :U AND E.RPEPA IS NOT DISTINCT FROM :PA AND F.RPFFONTE = :F"));
            // The values go in as read, not as text, so that a null in the classification matches
            // a null in the query. The project code is passed whole here, since the remains tables
            // do not split it.
            pagos.bind({{QStringLiteral("MES"), mes}, {QStringLiteral("NAT"), q.value(QStringLiteral("RPENATUREZA"))},
                        {QStringLiteral("O"), q.value(QStringLiteral("RPEORGAO"))},
                        {QStringLiteral("U"), q.value(QStringLiteral("RPEUNIDADE"))},
                        {QStringLiteral("PA"), q.value(QStringLiteral("RPEPA"))}, {QStringLiteral("F"), fonte}})
                .exec();
            // The result needs no test: a query made of sums without grouping returns exactly one
            // row, and the COALESCE makes both amounts 0 when no payment matches.
            pagos.next();
            const Currency abertura = Currency::fromVariant(pagos.value(0));
            const Currency doMes = Currency::fromVariant(pagos.value(1));
            l.envio = QStringLiteral("R");
            // Payments of 100 in March, 50 in November and 30 in December give an opening of 150
            // and a month of 30. Both rows of the pair receive the same opening and a closing of
            // 180.
            l.inicial = abertura;
            for (const bool debito : {true, false}) {
                // A null is passed on purpose: the condition has already been decided here, and it
                // also covers a missing current organ, which the test inside semUnidade would not
                // see.
                if (orgaoAtual.isEmpty() || l.ug.isNull())
                    semUnidade(QVariant(), orgaoAtual, unidadeAtual);
                // A fresh copy for each side, so the amounts of the debit row do not stay behind
                // in the credit row.
                LancamentoBA r = l;
                r.conta = debito ? ContaRestosPagos : ContaRestosAPagar;
                r.naturezaInicial = r.naturezaFinal = debito ? QStringLiteral("D") : QStringLiteral("C");
                r.debito = debito ? doMes : Currency();
                r.credito = debito ? Currency() : doMes;
                r.final = abertura + doMes;
                insere(r, true);
            }
            ctx.eventos();
        }
    }
};

} // namespace

DescricaoRegistroSim DescricaoDespesaBA2018(const PerfilSim &perfil)
{
    // The profile is passed on with the per-governo flag off, so the elements and keys have no
    // governo and the rows are read back without one.
    DescricaoRegistroSim d = DescricaoDespesaBA308(PerfilSim{perfil.exercicio, false});
    // Its own passes stage the rows; the frame reads them back as the lines.
    d.origem = [](const SimContexto &) {
        // The condition is never true, so no row comes through the normal staging path; the rows
        // are written by the hook that runs after it.
        return ConsultaSim{QStringLiteral("SELECT 1 AS NADA FROM RDB$DATABASE WHERE 1 = 0"), {}};
    };
    d.contagem = [](const SimContexto &ctx) { return ConsultaSim{linhasOrcamentoDe(ctx), parametrosLinhas(ctx)}; };
    // The inherited hooks serve the staged path: they fill the move table and read columns such as
    // PASSO from the source row. Neither is needed when the source is empty.
    d.aoIniciar = nullptr;
    d.verifica = nullptr;
    // Merging is switched off because insere handles repeated rows itself, by passing over them.
    d.acumula.reset();
    // Replaces the inherited balance step as well; here the openings are set while the rows are
    // written. A new object per run starts with its counter at zero.
    d.aposOrigem = [](ExecucaoRegistroSim &e) { VarianteBA2018(e).executa(); };
    // From 2020 the complement closes the line, after the remains' exercise.
    const auto especifica = std::find_if(d.elementos.begin(), d.elementos.end(), [](const ElementoSim &e) {
        return e.coluna == QLatin1String("BA_ESPECIFICA_FONTE");
    });
    // The element after BA_ESPECIFICA_FONTE has an empty column name just when the complement was
    // added, from 2020 on. For earlier exercises the next element is BA_DATA_REFERENCIA, which has
    // a name, and the list is left as it is.
    if (especifica != d.elementos.end() && std::next(especifica) != d.elementos.end()
        && std::next(especifica)->coluna.isEmpty()) {
        // Taken as a copy, not a reference, because the next statement erases the element from the
        // list.
        const ElementoSim complemento = *std::next(especifica);
        d.elementos.erase(std::next(especifica));
        // Searched after the erase: removing an element moves those behind it, so a position found
        // earlier would no longer be valid.
        const auto restos = std::find_if(d.elementos.begin(), d.elementos.end(), [](const ElementoSim &e) {
            return e.coluna == QLatin1String("BA_EXERCICIO_ORC_RP");
        });
        // Inserting goes before the given position, hence the step to the element after
        // BA_EXERCICIO_ORC_RP. If that column is missing, the complement goes to the end of the
        // list.
        d.elementos.insert(restos == d.elementos.end() ? restos : std::next(restos), complemento);
    }
    return d;
}

void ba2018Click(SimContexto &ctx, platform::Database &db)
{
    // The description is built anew for each call from the profile of the context, so the exercise
    // chosen there decides whether the complement is part of the line.
    ExecutaRegistroSim(DescricaoDespesaBA2018(PerfilSim::de(ctx)), ctx, db);
}

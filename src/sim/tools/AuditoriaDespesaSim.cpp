/*
 * Writes monthly expense balance rows into SIM_BD302 for July to November, and separately compares
 * June 2022 liquidations in the accounting tables with those in SIM. The balance run loads the
 * expense elements and the rows already stored, then for each month sums liquidations and payments
 * by element key and inserts the rows still missing. That key tuple ties elements, sums and stored
 * rows together, so its field order has to agree wherever it is built. The comparison empties
 * LIQSIMVARNEO and refills it with one total and one row per commitment number and side. The two
 * runs share no state beyond the database.
 */
#include "AuditoriaDespesaSim.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimContexto.h"

#include <map>
#include <set>
#include <tuple>

namespace {

using platform::Params;

// The element key shared by an expense element and its commitments: organ,
// unit, element, PA code, PA number, source group and specification.
using Chave = std::tuple<QString, QString, QString, QString, QString, QString, QString>;

// doMes holds the reference month alone, ateMes everything up to and including it. Both start at
// Currency(), which stands for no movement in the tests further down.
struct Somas {
    Currency doMes, ateMes;
};

// The liquidations (L1, L2) or the payments (P1, P2) of the commitments
// stored under 122021, by element key, for reference month r.
std::map<Chave, Somas> somasDoMes(platform::Database &db, const QString &sql, const QString &exercicio,
                                  const QString &referencia)
{
    // Keys without any movement in the query get no entry, so callers have to treat a missing key
    // as zero.
    std::map<Chave, Somas> r;
    platform::Query q(db, sql);
    // R is yyyymm text. With the year first, the <= in the queries follows the calendar: 202109
    // sorts before 202110.
    q.bind({{QStringLiteral("EX"), exercicio}, {QStringLiteral("R"), referencia}}).exec();
    while (q.next()) {
        // All seven parts are QString, so two swapped fields would still compile; the lookups by
        // Elemento::chave would then simply find nothing and no row would be written.
        Somas &s = r[{q.text(QStringLiteral("O")), q.text(QStringLiteral("U")), q.text(QStringLiteral("NE_ELEMENTO")),
                      q.text(QStringLiteral("NE_CODIGO_PA")), q.text(QStringLiteral("NE_NUMERO_PA")),
                      q.text(QStringLiteral("NE_GRUPO_FONTE")), q.text(QStringLiteral("NE_ESPECIFICA_FONTE"))}];
        s.doMes += q.money(QStringLiteral("DOMES"));
        s.ateMes += q.money(QStringLiteral("ATEMES"));
    }
    return r;
}

// Must stay above the two queries that insert it through %1: constants of one source file are
// initialised in the order they are defined. Together with O and U in front, these five columns
// are positions 1 to 7 of the GROUP BY, so the key columns have to come before the sums.
const QString ChaveCompromisso = QStringLiteral(
    "NE.NE_ELEMENTO, NE.NE_CODIGO_PA, NE.NE_NUMERO_PA, NE.NE_GRUPO_FONTE, NE.NE_ESPECIFICA_FONTE");

// L1 counts a liquidation of the commitment's own organ and unit; L2 any.
const QString SomasLiquidadas = QStringLiteral(
    "SELECT NE.NE_CODIGO_ORGAO AS O, NE.NE_CODIGO_UNIDADE AS U, %1, "
    "SUM(CASE WHEN LQ.LQ_DATA_REFERENCIA = :R AND LQ.LQ_CODIGO_ORGAO = NE.NE_CODIGO_ORGAO AND "
    "LQ.LQ_CODIGO_UNIDADE = NE.NE_CODIGO_UNIDADE THEN LQ.LQ_VALOR_LIQUIDADO END) AS DOMES, "
    "SUM(CASE WHEN LQ.LQ_DATA_REFERENCIA <= :R THEN LQ.LQ_VALOR_LIQUIDADO END) AS ATEMES "
    "FROM SIM_LQ612 LQ JOIN SIM_NE601 NE ON NE.NE_EMPENHO = LQ.LQ_EMPENHO "
    "WHERE LQ.LQ_COMPETENCIA = '122021' AND LQ.LQ_EXERCICIO = :EX GROUP BY 1, 2, 3, 4, 5, 6, 7").arg(ChaveCompromisso);
// The payments count by the note's own organ and unit.
const QString SomasPagas = QStringLiteral(
    "SELECT NP.NP_CODIGO_ORGAO AS O, NP.NP_CODIGO_UNIDADE AS U, %1, "
    "SUM(CASE WHEN NP.NP_DATA_REFERENCIA = :R THEN NP.NP_VALOR_NOTA END) AS DOMES, "
    "SUM(CASE WHEN NP.NP_DATA_REFERENCIA <= :R THEN NP.NP_VALOR_NOTA END) AS ATEMES "
    "FROM SIM_NP604 NP JOIN SIM_NE601 NE ON NE.NE_EMPENHO = NP.NP_EMPENHO "
    "WHERE NP.NP_COMPETENCIA = '122021' AND NP.NP_EXERCICIO = :EX GROUP BY 1, 2, 3, 4, 5, 6, 7").arg(ChaveCompromisso);

// Values match columns by position. Supplement, annulment, transposition, commitment, reversal and
// source-change columns are a literal 0 in every row; the amounts that vary are the fixed value,
// the balance, the amount to pay and the liquidated and paid pairs.
const QString InsereBalancete = QStringLiteral(
    "INSERT INTO SIM_BD302 (BD_TIPO_DOCUMENTO, BD_CODIGO_MUNICIPIO, BD_EXERCICIO, BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE, "
    "BD_COD_FUNCAO, BD_COD_SUNFUNCAO, BD_COD_PROGRAMA, BD_COD_PA, BD_NUMERO_PA, BD_NUMERO_SUBPA, BD_ELEMENTO, "
    "BD_DATA_REFERENCIA, BD_TIPO_BALANCETE, BD_VALOR_FIXADO, BD_SUPLEMENTADO_MES, BD_SUPLEMENTADO_ATE_MES, "
    "BD_ANULADO_MES, BD_ANUALDO_ATE_MES, BD_SUB_TRANSPOSICAO_MES, BD_SUB_TRANSPOSICAO_ATE_MES, "
    "BD_ADD_TRANSPOSICAO_MES, BD_ADD_TRANSPOSICAO_ATE_MES, BD_SALDO, BD_EMPENHADO_MES, BD_EMPENHADO_ATE_MES, "
    "BD_ANULA_EMPENHO_MES, BD_ANULA_EMPENHO_ATE_MES, BD_EMPENHADO_A_PAGAR, BD_LIQUIDADO_MES, BD_LIQUIDADO_ATE_MES, "
    "BD_ESTORNO_LIQ_MES, BD_ESTORNO_LIQ_ATE_MES, BD_PAGO_MES, BD_PAGO_ATE_MES, BD_ESTORNO_PAGO_MES, "
    "BD_ESTORNO_PAGO_ATE_MES, BD_COMPETENCIA, TPENVIO, BD_GRUPO_FONTE, BD_ESPECIFICA_FONTE, BD_FONTE_MAIS_MES, "
    "BD_FONTE_MAIS_ATEMES, BD_FONTE_MENOS_MES, BD_FOTE_MENOS_ATEMES) VALUES ('302', :MUN, :EX, :O, :U, :F, :SF, :PG, "
    ":PA, :NPA, :SPA, :EL, :R, 'C', :FIX, 0, 0, 0, 0, 0, 0, 0, 0, :SALDO, 0, 0, 0, 0, :APAGAR, :L1, :L2, 0, 0, :P1, "
    ":P2, 0, 0, :COMP, 'M', :GF, :EF, 0, 0, 0, 0)");

// Filled by brace initialisation in declaration order. The four texts share one type, so
// reordering them here without changing the loader would put function, subfunction, programme and
// sub-PA into each other's columns unnoticed.
struct Elemento {
    Chave chave;
    QString funcao, subfuncao, programa, subpa;
    Currency fixado;
};

// Wraps an amount as a QVariant so that it can be bound as a parameter while remaining a Currency.
QVariant dinheiro(Currency c) { return QVariant::fromValue(c); }

}

// Adds missing rows and leaves stored ones untouched, so a second run over unchanged data inserts
// nothing. To have a row recalculated, it must first be deleted from SIM_BD302.
void BalanceteDespesaAuditoriaSim(SimContexto &ctx, platform::Database &db)
{
    // The exercise is the year followed by 00: 2021 gives 202100.
    const QString ano = ctx.anoCompetencia();
    const QString exercicio = ano + QStringLiteral("00");
    // For entity type 1, units whose UNDSIMINDIVIDUAL is 2 are left out. The IS NULL test is
    // needed because in SQL NULL <> 2 is not true, so units without a value would drop out too.
    QString filtro;
    if (ctx.TipoEntidadeSim == 1)
        filtro = QStringLiteral(" WHERE (U.UNDSIMINDIVIDUAL IS NULL OR U.UNDSIMINDIVIDUAL <> 2)");
    // The inner join also drops elements whose organ and unit pair has no row in
    // UNIDADEORCAMENTARIA.
    const QString de = QStringLiteral(" FROM SIM_EP2004 E JOIN UNIDADEORCAMENTARIA U ON U.UNDCODIGO = "
                                      "E.EP_CODIGO_UNIDADE AND U.UNDCODORGAO = E.EP_CODIGO_ORGAO") + filtro;
    // Read once before the month loop, since the elements do not depend on the month.
    std::vector<Elemento> elementos;
    {
        platform::Query q(db, QStringLiteral("SELECT E.*") + de);
        q.exec();
        while (q.next())
            elementos.push_back({{q.text(QStringLiteral("EP_CODIGO_ORGAO")), q.text(QStringLiteral("EP_CODIGO_UNIDADE")),
                                  q.text(QStringLiteral("EP_ELEMENTO")), q.text(QStringLiteral("EP_CODIGO_PA")),
                                  q.text(QStringLiteral("EP_NUMERO_PA")), q.text(QStringLiteral("EP_GRUPO_FONTE")),
                                  q.text(QStringLiteral("EP_ESPECIFICA_FONTE"))},
                                 q.text(QStringLiteral("EP_CODIGO_FUNCAO")),
                                 q.text(QStringLiteral("EP_CODIGO_SUBFUNCAO")),
                                 q.text(QStringLiteral("EP_CODIGO_PROGRAMA")),
                                 q.text(QStringLiteral("EP_NUMERO_SUBPA")),
                                 q.money(QStringLiteral("EP_VALOR"))});
    }
    // What already stands: element key, sub-PA, function, programme, month and competence.
    using Gravada = std::tuple<Chave, QString, QString, QString, QString, QString>;
    // The subfunction is not part of this key: two elements that differ only there count as the
    // same row, and the first one read is the one inserted.
    std::set<Gravada> gravadas;
    {
        platform::Query q(db, QStringLiteral(
                                  "SELECT BD_CODIGO_ORGAO, BD_CODIGO_UNIDADE, BD_ELEMENTO, BD_COD_PA, BD_NUMERO_PA, "
                                  "BD_GRUPO_FONTE, BD_ESPECIFICA_FONTE, BD_NUMERO_SUBPA, BD_COD_FUNCAO, BD_COD_PROGRAMA, "
                                  "BD_DATA_REFERENCIA, BD_COMPETENCIA FROM SIM_BD302 WHERE BD_EXERCICIO = :EX"));
        q.bind(QStringLiteral("EX"), exercicio).exec();
        while (q.next())
            gravadas.insert({{q.text(QStringLiteral("BD_CODIGO_ORGAO")), q.text(QStringLiteral("BD_CODIGO_UNIDADE")),
                              q.text(QStringLiteral("BD_ELEMENTO")), q.text(QStringLiteral("BD_COD_PA")),
                              q.text(QStringLiteral("BD_NUMERO_PA")), q.text(QStringLiteral("BD_GRUPO_FONTE")),
                              q.text(QStringLiteral("BD_ESPECIFICA_FONTE"))},
                             q.text(QStringLiteral("BD_NUMERO_SUBPA")), q.text(QStringLiteral("BD_COD_FUNCAO")),
                             q.text(QStringLiteral("BD_COD_PROGRAMA")), q.text(QStringLiteral("BD_DATA_REFERENCIA")),
                             q.text(QStringLiteral("BD_COMPETENCIA"))});
    }

    // One transaction spans the five months. An exception in any of them skips the commit at the
    // end, so months already worked through are not committed on their own.
    platform::Transaction transacao(db);
    for (int m = 7; m <= 11; ++m) {
        // Month and year are joined in both orders: July 2021 gives reference 202107 and
        // competence 072021. The sums compare the first as text; the row stores both.
        const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        const QString referencia = ano + mes;
        const QString competencia = mes + ano;
        ctx.etapa(QStringLiteral("Balancete de Despesas Orçamentárias"), QStringLiteral("45/57"));
        // Summed once per month and then looked up per element, which avoids running two queries
        // for every element.
        const auto liquidadas = somasDoMes(db, SomasLiquidadas, exercicio, referencia);
        const auto pagas = somasDoMes(db, SomasPagas, exercicio, referencia);
        int feitos = 0;
        for (const Elemento &e : elementos) {
            ctx.progressoItens(++feitos, int(elementos.size()));
            const auto &[orgao, unidade, elemento, pa, numeroPa, grupo, especifica] = e.chave;
            // The display callback is optional, hence the test before the call.
            if (ctx.mostraDado)
                ctx.mostraDado(QStringList{mes, orgao, unidade, pa, e.subpa, elemento}.join(u'-'));
            // find is used because the maps are const and a key may be absent from either one; an
            // element with payments but no liquidations still gets a row, with zero liquidated.
            const auto l = liquidadas.find(e.chave);
            const auto p = pagas.find(e.chave);
            const Somas liq = l == liquidadas.end() ? Somas{} : l->second;
            const Somas pag = p == pagas.end() ? Somas{} : p->second;
            const Gravada chave{e.chave, e.subpa, e.funcao, e.programa, referencia, competencia};
            // Movement in the month itself decides. An element liquidated in July with nothing
            // liquidated or paid in August gets no August row, although its sum to date is above
            // zero; a month whose sums are zero or negative gets none either.
            if ((liq.doMes > Currency() || pag.doMes > Currency()) && !gravadas.count(chave)) {
                // With supplements and annulments at 0, the balance is the fixed value, floored at
                // zero. The amount to pay is the paid sum to date negated: 300.00 paid by the
                // month gives -300.00.
                db.exec(InsereBalancete,
                        {{QStringLiteral("MUN"), ctx.CodigoMunicipio},
                         {QStringLiteral("EX"), exercicio},
                         {QStringLiteral("O"), orgao},
                         {QStringLiteral("U"), unidade},
                         {QStringLiteral("F"), e.funcao},
                         {QStringLiteral("SF"), e.subfuncao},
                         {QStringLiteral("PG"), e.programa},
                         {QStringLiteral("PA"), pa},
                         {QStringLiteral("NPA"), numeroPa},
                         {QStringLiteral("SPA"), e.subpa},
                         {QStringLiteral("EL"), elemento},
                         {QStringLiteral("R"), referencia},
                         {QStringLiteral("FIX"), dinheiro(e.fixado)},
                         {QStringLiteral("SALDO"), dinheiro(e.fixado < Currency() ? Currency() : e.fixado)},
                         {QStringLiteral("APAGAR"), dinheiro(-pag.ateMes)},
                         {QStringLiteral("L1"), dinheiro(liq.doMes)},
                         {QStringLiteral("L2"), dinheiro(liq.ateMes)},
                         {QStringLiteral("P1"), dinheiro(pag.doMes)},
                         {QStringLiteral("P2"), dinheiro(pag.ateMes)},
                         {QStringLiteral("COMP"), competencia},
                         {QStringLiteral("GF"), grupo},
                         {QStringLiteral("EF"), especifica}});
                // Keeps the set in step with the table, so a later element with the same key in
                // this run is not inserted twice.
                gravadas.insert(chave);
            }
            ctx.eventos();
        }
    }
    // Committed before the message, so the transaction does not stay open while the user is
    // reading it.
    transacao.commit();
    platform::prompt().message(QString(), QStringLiteral("ok"), platform::PromptIcon::Information);
}

// The period is fixed in the queries: June 2022, exercise 202200. Another month means changing the
// two sums and both lists of numbers together, or the rows would compare different periods.
void DiferencaLiquidacoesSim(platform::Database &db)
{
    // Both sums end inside their WHERE clause, so that a condition on one commitment can be
    // appended with AND. Liquidations point to the commitment by EMPCOD, while the number
    // comparable with SIM is EMPNUMERO.
    const QString contabil = QStringLiteral(
        "SELECT SUM(L.LIQVALOR) FROM LIQUIDACAO L JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO "
        "WHERE EXTRACT(MONTH FROM L.LIQDATA) = 6 AND EXTRACT(YEAR FROM L.LIQDATA) = 2022");
    const QString sim = QStringLiteral("SELECT SUM(LQ_VALOR_LIQUIDADO) FROM SIM_LQ612 WHERE LQ_COMPETENCIA = '062022' "
                                       "AND LQ_EXERCICIO = '202200'");
    // An aggregate without GROUP BY returns one row even when nothing matches. The parameters
    // default to empty for the totals, which have no :NE.
    const auto soma = [&](const QString &sql, const Params &p = {}) {
        platform::Query q(db, sql);
        q.bind(p).exec();
        return q.next() ? q.money(0) : Currency();
    };
    // The difference is accounting minus SIM: 130.00 against 100.00 stores 30.00, and a negative
    // value means SIM holds more.
    const auto insere = [&](const QString &ne, const QString &origem, Currency liqSim, Currency liqVarneo) {
        db.exec(QStringLiteral("INSERT INTO LIQSIMVARNEO (NE, LIQSIM, LIQVARNEO, DIFERENCA, ORIGEM) "
                               "VALUES (:NE, :S, :V, :D, :O)"),
                {{QStringLiteral("NE"), ne},
                 {QStringLiteral("S"), dinheiro(liqSim)},
                 {QStringLiteral("V"), dinheiro(liqVarneo)},
                 {QStringLiteral("D"), dinheiro(liqVarneo - liqSim)},
                 {QStringLiteral("O"), origem}});
    };
    const auto porCompromisso = [&](const QString &ne, const QString &origem) {
        const Params p{{QStringLiteral("NE"), ne}};
        insere(ne, origem, soma(sim + QStringLiteral(" AND LQ_EMPENHO = :NE"), p),
               soma(contabil + QStringLiteral(" AND E.EMPNUMERO = :NE"), p));
    };
    // Collects the numbers into a list first, so this query has ended before the sums and inserts
    // for each number begin.
    const auto numeros = [&](const QString &sql) {
        QStringList r;
        platform::Query q(db, sql);
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    };

    // Clears the previous result; without this, rows of earlier runs would mix with the new ones.
    db.exec(QStringLiteral("DELETE FROM LIQSIMVARNEO"));
    // The row named total compares the whole month, without going through commitment numbers.
    insere(QStringLiteral("total"), QStringLiteral("T6"), soma(sim), soma(contabil));
    // SV rows start from the numbers found in SIM, which brings out commitments that accounting
    // lacks.
    for (const QString &ne : numeros(QStringLiteral("SELECT DISTINCT LQ_EMPENHO FROM SIM_LQ612 WHERE LQ_COMPETENCIA = "
                                                    "'062022' AND LQ_EXERCICIO = '202200'")))
        porCompromisso(ne, QStringLiteral("SV"));
    // VS rows start from the accounting side. A commitment present on both sides therefore has two
    // rows with equal figures, so adding up DIFERENCA over the whole table counts it twice,
    // besides the total row.
    for (const QString &ne : numeros(QStringLiteral("SELECT DISTINCT E.EMPNUMERO FROM LIQUIDACAO L JOIN EMPENHO E ON "
                                                    "E.EMPCOD = L.LIQEMPENHO WHERE EXTRACT(MONTH FROM L.LIQDATA) = 6 "
                                                    "AND EXTRACT(YEAR FROM L.LIQDATA) = 2022")))
        porCompromisso(ne, QStringLiteral("VS"));
    platform::prompt().message(QString(), QStringLiteral("ok"), platform::PromptIcon::Information);
}

void RegistraAuditoriaDespesa(RegistroEscritoresSim &registro)
{
    // Only the balance run is registered; the comparison takes no SimContexto and so has a
    // different signature.
    registro.registra(QStringLiteral("ac2015"), BalanceteDespesaAuditoriaSim, JanelaSimAntiga);
}

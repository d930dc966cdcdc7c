/*
 * Builds two fund-source histories in the target database. The first is rebuilt whole from the
 * source's revenue entries less their cancellations, by complement and month. The second takes,
 * per budget unit and fund source, the exercise's signed ledger movement plus the balance carried
 * in the source's own history, and stores it under the unit's current codes, adding fund sources
 * the target lacks. It adds to rows already there, so the delete at its start is what keeps a
 * rerun from doubling the amounts.
 */
#include "histimport/HistoricoFontes.h"

#include "platform/AvisosBanco.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace histimport {

namespace {

// The signed amount of an entry: plus for type 1, minus for type 2, zero for
// an account that does not count.
QString valorComSinal()
{
    // SQL's CASE takes the first branch that matches, so longer prefixes must come first. Account
    // 11561 meets '1156' and gets 0; were '11' tested earlier, it would get 1 and be counted. The
    // sort works on a copy and leaves the shared list as it is.
    std::vector<PrefixoConta> prefixos = PrefixosFonteCirculante();
    std::stable_sort(prefixos.begin(), prefixos.end(),
                     [](const PrefixoConta &a, const PrefixoConta &b) { return a.prefixo.size() > b.prefixo.size(); });
    QString casos;
    for (const PrefixoConta &p : prefixos)
        casos += QStringLiteral(" WHEN CONTA STARTING WITH '%1' THEN %2").arg(p.prefixo, p.conta ? QStringLiteral("1")
                                                                                                   : QStringLiteral("0"));
    // An entry of 50.00 with LANCAMENTO 2 on account 1111 gives 1 * -1 * 50.00 = -50.00. An
    // account matching no prefix, or another LANCAMENTO, gives zero.
    return QStringLiteral("(CASE%1 ELSE 0 END) * (CASE LANCAMENTO WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END) * VALOR")
        .arg(casos);
}

} // namespace

const std::vector<PrefixoConta> &PrefixosFonteCirculante()
{
    // An entry with false cuts an exception out of a shorter prefix, as 1156 does out of 11. The
    // order here is free, because valorComSinal sorts by length.
    static const std::vector<PrefixoConta> prefixos = {
        {QStringLiteral("11"), true},   {QStringLiteral("1156"), false}, {QStringLiteral("21"), true},
        {QStringLiteral("6311"), true}, {QStringLiteral("63171"), true},
    };
    return prefixos;
}

void ImportaComplementoFonte(ContextoImportacao &c)
{
    // The table is emptied whole, whatever unit or exercise is chosen, and the read below has no
    // such filter either.
    c.destino.exec(QStringLiteral("DELETE FROM HISTORICO_COMPLEMENTOFONTE"));
    // A cancellation counts in its own month, not the revenue's: 100 received in March with 30
    // cancelled in May gives +100 for March and -30 for May. It takes the complement from its
    // revenue entry. UNION ALL matters, since UNION would merge entries with equal values.
    platform::Query fonte = c.origem.query(QStringLiteral(
        "SELECT CF, MES, SUM(V) FROM (SELECT REOFONTECOMPLEMENTO AS CF, EXTRACT(MONTH FROM REODATARECEITA) AS MES, "
        "REOVALOR AS V FROM RECEITA_ORC WHERE REOFONTECOMPLEMENTO IS NOT NULL UNION ALL SELECT R.REOFONTECOMPLEMENTO, "
        "EXTRACT(MONTH FROM A.ROADATA), -A.ROAVALOR FROM RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC R ON R.REOCOD = "
        "A.ROARECEITAORC WHERE R.REOFONTECOMPLEMENTO IS NOT NULL) GROUP BY 1, 2 ORDER BY 1, 2"));
    platform::Query insere = c.destino.query(
        QStringLiteral("INSERT INTO HISTORICO_COMPLEMENTOFONTE (CF, MES, VALOR) VALUES (:CF, :MES, :VALOR)"));
    fonte.exec();
    while (fonte.next()) {
        insere.bind(QStringLiteral("CF"), fonte.value(0))
            .bind(QStringLiteral("MES"), fonte.value(1))
            .bind(QStringLiteral("VALOR"), fonte.value(2))
            .exec();
        QCoreApplication::processEvents();
    }
}

void ImportaFonteCirculante(ContextoImportacao &c)
{
    ProgressoImportacao &barra = c.barra();
    // Without a unit filter the table is cleared for all units. With one, a unit that has no
    // mapping for the exercise matches nothing, and no row is deleted.
    if (c.unidade.isEmpty()) {
        c.destino.exec(QStringLiteral("DELETE FROM HISTORICO_FONTE_CIRCULANTE"));
    } else {
        // Only the chosen unit's rows, under its current codes.
        c.destino.exec(QStringLiteral(
                           "DELETE FROM HISTORICO_FONTE_CIRCULANTE H WHERE EXISTS (SELECT 1 FROM RPUNIDADE R WHERE "
                           "R.RPUORGAO = :O AND R.RPUUNIDADE = :U AND R.RPUEXERCICIO = :E AND R.RPUORGAOATUAL = "
                           "H.HFCORGAO AND R.RPUUNIDADEATUAL = H.HFCUNIDADE)"),
                       {{QStringLiteral("O"), c.orgao()},
                        {QStringLiteral("U"), c.unidadeOrcamentaria()},
                        {QStringLiteral("E"), c.exercicio}});
    }
    // The lowest such code stands in for ledger entries whose FR is null or blank. It is read from
    // the target but bound into the source's query.
    const QVariant livre = c.destino.scalar(QStringLiteral(
        "SELECT FIRST 1 FONCOD FROM FONTERECURSO WHERE FONVINCULACAO = '1' ORDER BY FONCOD"));
    const QString fonteLivre = livre.isValid() && !livre.isNull() ? livre.toString() : QString();

    // The source's budget units (the filter's one when given).
    const QString filtro = c.unidade.isEmpty() ? QString()
                                               : QStringLiteral(" WHERE UNDCODORGAO = :O AND UNDCODIGO = :U");
    platform::Query unidades = c.origem.query(
        QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA%1 ORDER BY 1, 2").arg(filtro));
    if (!c.unidade.isEmpty())
        unidades.bind(QStringLiteral("O"), c.orgao()).bind(QStringLiteral("U"), c.unidadeOrcamentaria());
    unidades.exec();
    std::vector<std::pair<QString, QString>> lista;
    while (unidades.next())
        lista.emplace_back(unidades.value(0).toString(), unidades.value(1).toString());
    barra.inicia(int(lista.size()));

    // Per unit, one grouped statement: the movement of the counted accounts
    // and the unit's carried balance, by fund source.
    platform::Query linhas = c.origem.query(QStringLiteral(
        "SELECT F, SUM(M), SUM(S) FROM (SELECT COALESCE(NULLIF(TRIM(FR), ''), CAST(:LIVRE AS VARCHAR(10))) AS F, "
        "%1 AS M, CAST(0 AS NUMERIC(18,4)) AS S FROM NBCASP_REGISTROS WHERE ORGAO = :O AND UNIDADE = :U AND DATA "
        "BETWEEN :INICIO AND :FIM UNION ALL SELECT HFCFONTE, 0, HFCVALOR FROM HISTORICO_FONTE_CIRCULANTE WHERE "
        "HFCORGAO = :O AND HFCUNIDADE = :U) GROUP BY 1 ORDER BY 1")
                                                .arg(valorComSinal()));
    platform::Query mapeamento = c.destino.query(QStringLiteral(
        "SELECT RPUORGAOATUAL, RPUUNIDADEATUAL FROM RPUNIDADE WHERE RPUORGAO = :O AND RPUUNIDADE = :U AND "
        "RPUEXERCICIO = :E"));
    platform::Query fonteOrigem =
        c.origem.query(QStringLiteral("SELECT FONNOME, FONVINCULO, FONOBJETIVO FROM FONTERECURSO WHERE FONCOD = :F"));
    platform::Query novaFonte = c.destino.query(QStringLiteral(
        "INSERT INTO FONTERECURSO (FONCOD, FONTIPOFONTERECURSO, FONDETALHAMENTO, FONNOME, FONVINCULO, FONOBJETIVO, "
        "FONCODIGO) VALUES (:F, 15, 0, :NOME, :VINCULO, :OBJETIVO, (SELECT COALESCE(MAX(FONCODIGO), 0) + 1 FROM "
        "FONTERECURSO))"));
    // The update is tried first and the insert follows when it finds no row. Two source units
    // mapped to the same current unit thus share a row: 100 from the first and 40 from the second
    // give 140.
    platform::Query soma = c.destino.query(QStringLiteral(
        "UPDATE HISTORICO_FONTE_CIRCULANTE SET HFCVALOR = HFCVALOR + :V WHERE HFCFONTE = :F AND HFCORGAO = :O AND "
        "HFCUNIDADE = :U"));
    platform::Query insere = c.destino.query(QStringLiteral(
        "INSERT INTO HISTORICO_FONTE_CIRCULANTE (HFCFONTE, HFCVALOR, HFCORGAO, HFCUNIDADE) VALUES (:F, :V, :O, :U)"));

    // Holds the target's fund-source codes, so the loop can test for a missing one without a query
    // per row.
    QSet<QString> fontes;
    {
        platform::Query q = c.destino.query(QStringLiteral("SELECT FONCOD FROM FONTERECURSO"));
        q.exec();
        while (q.next())
            fontes.insert(q.value(0).toString());
    }

    for (const auto &[orgao, unidade] : lista) {
        // The unit's source codes serve both halves of the statement. The dates limit the ledger
        // movement alone; the carried balance is taken whole.
        linhas.bind(QStringLiteral("LIVRE"), fonteLivre)
            .bind(QStringLiteral("O"), orgao)
            .bind(QStringLiteral("U"), unidade)
            .bind(QStringLiteral("INICIO"), c.inicioExercicio())
            .bind(QStringLiteral("FIM"), c.fimExercicio())
            .exec();
        struct Linha {
            QString fonte;
            Currency valor;
        };
        std::vector<Linha> resultado;
        while (linhas.next()) {
            // SUM gives NULL when all its values are NULL; that counts as zero here.
            const Currency m = linhas.value(1).isNull() ? Currency() : Currency::fromVariant(linhas.value(1));
            const Currency s = linhas.value(2).isNull() ? Currency() : Currency::fromVariant(linhas.value(2));
            // A source is dropped when both parts are zero, not when their sum is. Movement 50
            // with balance -50 is kept and stored as 0.
            if (m != Currency() || s != Currency())
                resultado.push_back({linhas.value(0).toString(), m + s});
        }
        // Units with nothing to store skip the mapping lookup, so a missing mapping stops the run
        // just for a unit that has amounts.
        if (!resultado.empty()) {
            mapeamento.bind(QStringLiteral("O"), orgao)
                .bind(QStringLiteral("U"), unidade)
                .bind(QStringLiteral("E"), c.exercicio)
                .exec();
            if (!mapeamento.next()) {
                MostraAviso(QStringLiteral("Não Existe Estrutura de Exercício Anterior para ") + orgao +
                                      u'.' + unidade + QStringLiteral(" em ") + c.exercicio);
                platform::silentAbort();
            }
            // Read once per unit and used for all its rows; the loop below does not run the
            // mapping query again.
            const QVariant orgaoAtual = mapeamento.value(0), unidadeAtual = mapeamento.value(1);
            for (const Linha &l : resultado) {
                if (!fontes.contains(l.fonte)) {
                    // The descriptive fields come from the source's fund source of the same code.
                    // If the source lacks it too, the new row is inserted with these fields left
                    // empty.
                    fonteOrigem.bind(QStringLiteral("F"), l.fonte).exec();
                    const bool achou = fonteOrigem.next();
                    novaFonte.bind(QStringLiteral("F"), l.fonte)
                        .bind(QStringLiteral("NOME"), achou ? fonteOrigem.value(0) : QVariant())
                        .bind(QStringLiteral("VINCULO"), achou ? fonteOrigem.value(1) : QVariant())
                        .bind(QStringLiteral("OBJETIVO"), achou ? fonteOrigem.value(2) : QVariant())
                        .exec();
                    // Noted at once, so a later unit with the same code does not insert the fund
                    // source again.
                    fontes.insert(l.fonte);
                }
                soma.bind(QStringLiteral("V"), l.valor)
                    .bind(QStringLiteral("F"), l.fonte)
                    .bind(QStringLiteral("O"), orgaoAtual)
                    .bind(QStringLiteral("U"), unidadeAtual)
                    .exec();
                if (soma.rowsAffected() == 0)
                    insere.bind(QStringLiteral("F"), l.fonte)
                        .bind(QStringLiteral("V"), l.valor)
                        .bind(QStringLiteral("O"), orgaoAtual)
                        .bind(QStringLiteral("U"), unidadeAtual)
                        .exec();
            }
        }
        // Units without amounts advance the bar too, as its length counts all the listed units.
        barra.avanca();
    }
    barra.termina();
}

}

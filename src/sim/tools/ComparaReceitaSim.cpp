/*
 * Compares a year of revenue month by month between the accounting and the SIM history and stores
 * the result in COMPARA. ComparativoReceitaSim runs six grouped queries through porMes, looks the
 * months up with de and builds the rows without writing anything. ComparaReceitaSim makes sure the
 * table exists, asks for those rows, inserts them in one transaction and then shows the message.
 */
#include "ComparaReceitaSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"

#include <map>

namespace {

// Sums by month (1 to 12) of a grouped statement: its first column the month, its second the sum.
std::map<int, Currency> porMes(platform::Database &db, const QString &sql, const platform::Params &p = {})
{
    std::map<int, Currency> r;
    platform::Query q = db.query(sql);
    q.bind(p).exec();
    // The month may come as a number or as text: "03" becomes 3. Text that is no number becomes 0,
    // a month the comparison does not ask for. Adding instead of assigning merges groups that
    // convert to the same month.
    while (q.next())
        r[int(q.value(0).toString().trimmed().toLongLong())] += Currency::fromVariant(q.value(1));
    return r;
}

Currency de(const std::map<int, Currency> &m, int mes)
{
    // A month without movement has no entry in the map and counts as an empty Currency.
    const auto i = m.find(mes);
    return i == m.end() ? Currency() : i->second;
}

} // namespace

std::vector<LinhaComparaReceitaSim> ComparativoReceitaSim(platform::Database &db, int exercicio)
{
    const QString ano = QString::number(exercicio);
    // The accounting side by month number only: the database holds one exercise.
    const auto arrecadado = porMes(db, QStringLiteral("SELECT EXTRACT(MONTH FROM REODATARECEITA), SUM(REOVALOR) FROM "
                                                      "RECEITA_ORC GROUP BY 1"));
    // Deductions fall in the month of the receipt they belong to, not of the bank movement, so
    // that they reduce the same month in which the receipt was counted.
    const auto deducoes = porMes(db, QStringLiteral("SELECT EXTRACT(MONTH FROM R.REODATARECEITA), SUM(M.MBAVALOR) FROM "
                                                    "MOV_BANCO M JOIN RECEITA_ORC R ON R.REOCOD = M.MBACODRECEITAORC "
                                                    "WHERE M.MBASUBTIPOLANC = 'X' GROUP BY 1"));
    const auto anulado = porMes(db, QStringLiteral("SELECT EXTRACT(MONTH FROM ROADATA), SUM(ROAVALOR) FROM "
                                                   "RECEITA_ORC_ANULACAO GROUP BY 1"));
    // These have no join to a receipt: the movement's own posting date gives the month.
    const auto movimentos = porMes(db, QStringLiteral("SELECT EXTRACT(MONTH FROM MBADATALANCA), SUM(MBAVALOR) FROM "
                                                      "MOV_BANCO WHERE MBASUBTIPOLANC = 'F' AND MBACONTADEBITO IS NOT "
                                                      "NULL AND MBARECEITAORCANULACAO IS NOT NULL AND MBACONTACREDITO IS "
                                                      "NULL GROUP BY 1"));
    // The SIM side by its competence (MMYYYY) and reference month (YYYYMM).
    const auto recibos = porMes(db, QStringLiteral("SELECT SUBSTRING(TR_COMPETENCIA FROM 1 FOR 2), SUM(TR_VALOR) FROM "
                                                  "SIM_TR401 WHERE SUBSTRING(TR_COMPETENCIA FROM 3 FOR 4) = :ANO AND "
                                                  "CHAR_LENGTH(TRIM(TR_COMPETENCIA)) = 6 GROUP BY 1"),
                               {{QStringLiteral("ANO"), ano}});
    // The reference is written year first, so the slices change places: "202403" has its month at
    // position 5, whereas the competence "032024" above has it at position 1. The length test
    // keeps incomplete references out of the sums.
    const auto anulacoes = porMes(db, QStringLiteral("SELECT SUBSTRING(AT_DATA_REFERENCIA FROM 5 FOR 2), "
                                                     "SUM(AT_VALOR_ANULADO) FROM SIM_AT402 WHERE "
                                                     "SUBSTRING(AT_DATA_REFERENCIA FROM 1 FOR 4) = :ANO AND "
                                                     "CHAR_LENGTH(TRIM(AT_DATA_REFERENCIA)) = 6 GROUP BY 1"),
                                  {{QStringLiteral("ANO"), ano}});
    std::vector<LinhaComparaReceitaSim> r;
    r.reserve(48);
    for (int mes = 1; mes <= 12; ++mes) {
        // The month is padded to two digits, giving "03-2024", which fills the seven characters of
        // COMPET.
        const QString compet = QStringLiteral("%1-%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano);
        // Receipts of 1000 with deductions of 50 count as 950; if annulments of 100 have movements
        // of 20, the annulled amount is 80 and the net row shows 870.
        const Currency arrecadadoVarneo = de(arrecadado, mes) - de(deducoes, mes);
        const Currency anuladoVarneo = de(anulado, mes) - de(movimentos, mes);
        r.push_back({compet, QStringLiteral("Receita Arrecadada"), arrecadadoVarneo, de(recibos, mes)});
        r.push_back({compet, QStringLiteral("Receita Anulada"), anuladoVarneo, de(anulacoes, mes)});
        r.push_back({compet, QStringLiteral("Receita Líquida"), arrecadadoVarneo - anuladoVarneo,
                     de(recibos, mes) - de(anulacoes, mes)});
        LinhaComparaReceitaSim separador;
        separador.separador = true;
        r.push_back(separador);
    }
    return r;
}

void ComparaReceitaSim(platform::Database &db, int exercicio)
{
    // An existing table is no error.
    db.execSchema(QStringLiteral("CREATE TABLE COMPARA (COMPET VARCHAR(7), OPERACAO VARCHAR(20), VLVARNEO NUMERIC(15,2), "
                                 "VLSIM NUMERIC(15,2), DIFER NUMERIC(15,2))"));
    // Computed before the transaction opens, so a failing query leaves no rows behind. Rows of
    // earlier runs stay in the table, and a second run adds another set.
    const std::vector<LinhaComparaReceitaSim> linhas = ComparativoReceitaSim(db, exercicio);
    platform::inTransaction(db, [&] {
        platform::Query q = db.query(QStringLiteral("INSERT INTO COMPARA (COMPET, OPERACAO, VLVARNEO, VLSIM, DIFER) "
                                                    "VALUES (:COMPET, :OPERACAO, :VLVARNEO, :VLSIM, :DIFER)"));
        for (const LinhaComparaReceitaSim &l : linhas) {
            // One query object serves all rows, so the separator binds each parameter explicitly,
            // with nulls for the operation and the amounts, instead of leaving it to what the
            // previous row had bound.
            if (l.separador)
                q.bind(QStringLiteral("COMPET"), QStringLiteral(""))
                    .bind(QStringLiteral("OPERACAO"), QVariant())
                    .bind(QStringLiteral("VLVARNEO"), QVariant())
                    .bind(QStringLiteral("VLSIM"), QVariant())
                    .bind(QStringLiteral("DIFER"), QVariant());
            else
                q.bind(QStringLiteral("COMPET"), l.competencia)
                    .bind(QStringLiteral("OPERACAO"), l.operacao)
                    .bind(QStringLiteral("VLVARNEO"), l.varneo)
                    .bind(QStringLiteral("VLSIM"), l.sim)
                    .bind(QStringLiteral("DIFER"), l.varneo - l.sim);
            q.exec();
        }
    });
    // Reached only when the inserts went through, since an exception skips it.
    MostraAviso(QStringLiteral("Ok"));
}

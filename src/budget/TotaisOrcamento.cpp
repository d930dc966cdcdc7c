/*
 * Recomputes a stored budget total from its rows by fund source and writes it to the parent table.
 * Both routines sum first, then bind that same value in the UPDATE and return it, so the caller
 * can show what was stored.
 */
#include "TotaisOrcamento.h"

#include "platform/Database.h"

namespace budget {

// The code is compared whole, so rows of a longer classification that starts with natureza are not
// added in.
Currency AtualizaPrevisaoReceita(platform::Database &db, const QString &natureza)
{
    const Currency soma = Currency::fromVariant(
        db.scalar(QStringLiteral("SELECT SUM (PREVALOR) AS SOMA FROM PREVISAOFONTERECEITA WHERE PRENATUREZARECEITA = :PARAM1"),
                  {{QStringLiteral("PARAM1"), natureza}}));
    platform::Query q = db.query(QStringLiteral("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = :PARAM3 WHERE ORCNATUREZARECEITA = :PARAM1"));
    q.bind(QStringLiteral("PARAM3"), soma).bind(QStringLiteral("PARAM1"), natureza).exec();
    return soma;
}

Currency AtualizaValorDotacao(platform::Database &db, const QString &numIdent, const QString &elemento)
{
    const platform::Params p{{QStringLiteral("PARAM1"), numIdent}, {QStringLiteral("PARAM2"), elemento}};
    const Currency soma = Currency::fromVariant(db.scalar(
        QStringLiteral("SELECT SUM (DPFVALOR) AS SOMA FROM DOTACOESPORFONTE WHERE DPFNUMIDENT = :PARAM1 AND DPFELEMENTO = :PARAM2"),
        p));
    platform::Query q =
        db.query(QStringLiteral("UPDATE DOTACOES SET DOTVALOR = :PARAM3 WHERE DOTNUMIDENT = :PARAM1 AND DOTELEMENTO = :PARAM2"));
    // Binds the same pair that the sum used, so the rows summed and the rows updated share one
    // key.
    q.bind(QStringLiteral("PARAM3"), soma).bind(p).exec();
    return soma;
}

}

/*
 * FonteSimDe leaves the requested source in ctx, has CodigoFonteSim look its code up there, then
 * splits the result in two.
 */
#include "SimFonteRecurso.h"

#include "platform/Database.h"

void CodigoFonteSim(SimContexto &ctx, platform::Database &db)
{
    auto q = db.query(QStringLiteral("SELECT FONCOD, FONCODORIGINAL FROM FONTERECURSO WHERE FONCOD = :FONTE"));
    q.bind(QStringLiteral("FONTE"), ctx.FonteRecursoAtual).exec();
    if (!q.next()) {
        ctx.CodigoFonteAtual.clear();
        return;
    }
    ctx.CodigoFonteAtual = q.isNull(QStringLiteral("FONCODORIGINAL")) ? q.text(QStringLiteral("FONCOD"))
                                                                       : q.text(QStringLiteral("FONCODORIGINAL"));
}

FonteSim FonteSimDe(SimContexto &ctx, platform::Database &db, const QString &fonteRecurso)
{
    ctx.FonteRecursoAtual = fonteRecurso;
    CodigoFonteSim(ctx, db);
    // Code 1500000000 gives 1 and 500000000; an unknown source gives two empty parts, as
    // CodigoFonteSim clears the code.
    return {ctx.CodigoFonteAtual.left(1), ctx.CodigoFonteAtual.mid(1, 9)};
}

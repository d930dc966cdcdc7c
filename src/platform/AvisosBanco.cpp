/*
 * Shows warnings through the shared prompt and advances a database generator by one, returning its
 * new value.
 */
#include "AvisosBanco.h"

#include "Database.h"
#include "Errors.h"
#include "Prompt.h"

#include <QRegularExpression>

void MostraAviso(const QString &mensagem)
{
    platform::prompt().message(QStringLiteral("Atenção"), mensagem, platform::PromptIcon::Warning);
}

qint64 ProximoValorGerador(platform::Database &db, const QString &gerador)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    // The name becomes part of the statement's text instead of a bound parameter, so it must match
    // the pattern before the statement is built.
    if (!identificador.match(gerador).hasMatch())
        throw VarneoError(QStringLiteral("Nome de gerador inválido: \"%1\"").arg(gerador));
    const QVariant valor =
        db.scalar(QStringLiteral("select gen_id(%1,1) as VALOR from rdb$database").arg(gerador));
    return valor.toLongLong();
}

/*
 * Reads the entity's municipality and state from the database and words the state's name with the
 * article its abbreviation calls for.
 */
#include "registries/InfoEntidade.h"

#include "platform/Database.h"

#include <QStringList>

QString TInfoEntidade::NomeEstado(const QString &sigla, const QString &nome)
{
    static const QStringList comDo = {"AC", "AL", "AM", "AP", "CE", "DF", "ES", "MS",
                                      "MT", "PA", "PI", "PR", "RJ", "RN", "RR", "RS"};
    static const QStringList comDa = {"BA", "PB"};
    static const QStringList comDe = {"GO", "PE", "RO", "SC", "SE", "SP"};
    QString artigo;
    if (comDo.contains(sigla))
        artigo = QStringLiteral("do");
    else if (comDa.contains(sigla))
        artigo = QStringLiteral("da");
    else if (comDe.contains(sigla))
        artigo = QStringLiteral("de");
    else
        return {};
    // BA with "Bahia " gives "Estado da Bahia". An abbreviation in none of the three lists has
    // already returned an empty text.
    return QStringLiteral("Estado %1 %2").arg(artigo, nome.trimmed());
}

void TInfoEntidade::Carrega(platform::Database &db)
{
    // The left join keeps the entity's row, and so its municipality, when no state matches.
    platform::Query q = db.query(QStringLiteral(
        "SELECT TRIM(E.ENTCIDADE) AS MUNICIPIO, U.UNIFEDERATIVASIGLA AS SIGLA, U.UNIFEDERATIVADESC AS NOMEUF "
        "FROM ENTIDADE E LEFT JOIN UNIDADEFEDERATIVA U ON E.ENTUF = U.UNIFEDERATIVASIGLA"));
    q.exec();
    // Without a row both fields keep their earlier values.
    if (!q.next())
        return;
    Municipio = q.text(QStringLiteral("MUNICIPIO"));
    Estado = NomeEstado(q.text(QStringLiteral("SIGLA")).trimmed(), q.text(QStringLiteral("NOMEUF")));
}

#include "demo/EcontasDemo.h"

#include "platform/Database.h"
#include "platform/Errors.h"

namespace {

// The events registry of the old plan of accounts, as the tables' update
// leaves it: "Gerar" refuses to start on a database without it, whatever the
// exercise's layout.
const char *const EventosPlanoAntigo[] = {
    "EMPENHO DA DESPESA",
    "LIQUIDACAO DA DESPESA",
    "DESPESA PAGA - ORCAMENTARIA",
};

} // namespace

void PreparaEcontasDemo(platform::Database &db)
{
    // The municipality's code at the court ("Município:" of the window).
    if (db.exec(QStringLiteral("UPDATE CIDADE SET CIDADETCMPA = :C WHERE CIDADECOD = (SELECT C.CIDADECOD FROM CIDADE C "
                               "JOIN ENTIDADE E ON TRIM(E.ENTCIDADE) = TRIM(C.CIDADEDESC) ROWS 1)"),
                {{QStringLiteral("C"), CodigoMunicipioEcontasDemo}})
        != 1)
        throw DatabaseError(QStringLiteral("A entidade de demonstração não tem a sua cidade."));
    int codigo = 1;
    for (const char *texto : EventosPlanoAntigo)
        db.exec(QStringLiteral("INSERT INTO C_EVENTO (COD_EVENTO, TEL_EVENTO) VALUES (:C, :T)"),
                {{QStringLiteral("C"), codigo++}, {QStringLiteral("T"), QString::fromLatin1(texto)}});
}

/*
 * Looks up, with single-value queries, the managing unit behind a budget unit and the names of the
 * two people who sign for a payment date.
 */
#include "cheque/uDigestor.h"

#include "platform/Database.h"

namespace cheque {

// The payment date plays no part: with links dated 2019 and 2023, a payment of 2020 also gets the
// unit of 2023.
int BuscaUnidadeGestora(platform::Database &conexao, const QString &orgao, const QString &unidade)
{
    const QVariant v = conexao.scalar(
        QStringLiteral("SELECT FIRST 1 UOGUNIDADEGESTORA FROM UND_ORC_UND_GES "
                       "WHERE UOGORGAO = :ORGAO AND UOGUNIDADE = :UNIDADE ORDER BY UOGDATA DESC"),
        {{QStringLiteral("ORGAO"), orgao}, {QStringLiteral("UNIDADE"), unidade}});
    return v.isValid() ? v.toInt() : 0;
}

// Conexao and the inputs must be set first. The treasurer is found by managing unit, the ordering
// officer by organ and budget unit. Both outputs are overwritten.
void TDigestor::CarregaAssinaturas()
{
    // A term holds on the date when it began on or before it and has not ended before it.
    const QVariant tesoureiro = Conexao->scalar(
        QStringLiteral("SELECT FIRST 1 UDF_COLLATEBR(UDF_ANSIUPPER(P.PESNOME)) FROM UNIDADEGESTORAASSINATURA A "
                       "JOIN PESSOA P ON P.PESCOD = A.UGAPESSOA "
                       "WHERE A.UGAUNIDADEGESTORA = :UG AND A.UGATIPO = '2' AND A.UGAINICIO <= :DATA "
                       "AND (A.UGAFINAL >= :DATA OR A.UGAFINAL IS NULL)"),
        {{QStringLiteral("UG"), UnidadeGestora}, {QStringLiteral("DATA"), Data}});
    Tesoureiro = tesoureiro.toString();
    const QVariant ordenador = Conexao->scalar(
        QStringLiteral("SELECT FIRST 1 P.PESNOME FROM UND_ORC_ORD O JOIN PESSOA P ON P.PESCOD = O.UOOPESSOA "
                       "WHERE O.UOOORGAO = :ORGAO AND O.UOOUNIDADE = :UNIDADE AND O.UOOINICIO <= :DATA "
                       "AND (O.UOOFINAL >= :DATA OR O.UOOFINAL IS NULL)"),
        {{QStringLiteral("ORGAO"), Orgao}, {QStringLiteral("UNIDADE"), Unidade}, {QStringLiteral("DATA"), Data}});
    Ordenador = ordenador.toString();
}

}

// The payments, their deposits and cheques, and the bank accounts of the bimester send.
#include "SicapArquivos.h"

namespace courts {

namespace {

// The fixed CONTACONTABIL written for deposits and for cheques, whatever account the payment used.
const QString ContaSeis = QStringLiteral("66666666666666666");

// The exercise text followed by a field of the row (nothing when it is null).
ValorSicap numeroDoExercicio(const char *campo)
{
    // The field name is turned into a QString inside the capture, so the rule does not depend on
    // the caller's pointer. The two parts are joined as text: exercise 2024 and value 15 give
    // 202415, and a null value leaves 2024 alone.
    return Regra([campo = QString::fromLatin1(campo)](const LinhaSicap &l) {
        return QVariant(l.contexto().Exercicio + l.texto(campo));
    });
}

// The period's payments, one row per managing unit of the commitment's organ
// and unit; the joins and filter that follow `extra` narrow them.
QString pagamentos(const QString &colunas, const QString &extra, const QString &ordem)
{
    // The period test is added with AND, so `extra` must already contain a WHERE, even one that
    // filters nothing. In the same way `colunas` and `ordem` must be empty or start with a comma.
    // The parameters INICIO and FIM have to be bound by the type that uses the statement.
    return QStringLiteral("SELECT G.UOGUNIDADEGESTORA, E.EMPNUMERO, P.PAGCOD, P.PAGDOC, P.PAGDATA, P.PAGVALOR")
           + colunas
           + QStringLiteral(" FROM UND_ORC_UND_GES G"
                            " JOIN EMPENHO E ON E.EMPORGAO = G.UOGORGAO AND E.EMPUNIDADE = G.UOGUNIDADE"
                            " JOIN PAGAMENTO P ON P.PAGEMPENHO = E.EMPCOD")
           + extra + QStringLiteral(" AND P.PAGDATA BETWEEN :INICIO AND :FIM ORDER BY P.PAGCOD, G.UOGUNIDADEGESTORA")
           + ordem;
}

// An inner join that turns a payment into one row per fund source of its appropriation; a payment
// without any source row drops out. Statements that use it add F.DPFCOD to the order so that the
// rows of one payment come out in a fixed sequence. It needs the commitment under the alias E,
// which pagamentos() provides.
const QString PorFonte = QStringLiteral(" JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = E.EMPDOTACAO");

} // namespace

// Built on the first call and then shared by reference. The first call must come after the
// constants of this file are initialised, as with the other types that use them.
const TipoSicap &TipoPagamentoSicap()
{
    // The liquidation is fetched by a subselect and not by a join, so a commitment with three
    // liquidations still gives one row per payment and managing unit. Without any liquidation
    // LIQCOD is null and NUMEROLIQUIDACAO holds just the exercise. CODIGOOPERACAO is spelled out
    // in full because it is bound as an integer but written as text, which ColunaTexto does not
    // express here.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("Pagamento"), QStringLiteral("Pagamento"), QStringLiteral("SCP_PAGAMENTO"),
        QStringLiteral("Pagamento"),
        // The commitment's first liquidation by its code: the least of its own
        // rows ("+ 0" keeps the engine from walking the whole key index in
        // order for each payment, which grows with the square of the rows).
        pagamentos(QStringLiteral(", P.PAGHISTORICO, (SELECT MIN(L.LIQCOD + 0) FROM LIQUIDACAO L"
                                  " WHERE L.LIQEMPENHO = E.EMPCOD) AS LIQCOD"),
                   QStringLiteral(" WHERE 1 = 1"), QString()),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("NUMEROEMPENHO"), Campo(QStringLiteral("EMPNUMERO"))),
                     ColunaTexto(QStringLiteral("NUMEROLIQUIDACAO"), numeroDoExercicio("LIQCOD")),
                     ColunaTexto(QStringLiteral("NUMEROPAGAMENTO"), numeroDoExercicio("PAGDOC")),
                     ColunaData(QStringLiteral("DATA"), Campo(QStringLiteral("PAGDATA"))),
                     ColunaValor(QStringLiteral("VALOR"), Campo(QStringLiteral("PAGVALOR"))),
                     ColunaTexto(QStringLiteral("SINAL"), Constante(QStringLiteral("+"))),
                     ColunaTexto(QStringLiteral("HISTORICO"), Regra([](const LinhaSicap &l) {
                                     // The history is cut to its first 255 characters; a shorter
                                     // one passes unchanged.
                                     return QVariant(l.texto(QStringLiteral("PAGHISTORICO")).left(255));
                                 })),
                     {QStringLiteral("CODIGOOPERACAO"), VinculoSicap::Inteiro, FormaSicap::Texto,
                      Campo(QStringLiteral("PAGCOD"))},
                     ColunaTexto(QStringLiteral("NUMEROPROCESSO"), Campo(QStringLiteral("PAGDOC")))}),
        PeriodoSicap);
    return tipo;
}

// The filter on EMPTIPOPESSOA goes in with the fund source join, so a payment of an appropriation
// with two sources gives two rows per managing unit, told apart by IDRECURSOVINCULADO. The payment
// number and the record number are the same text, the exercise followed by PAGDOC.
const TipoSicap &TipoDepositoPagamentoSicap()
{
    // Payments of commitments of creditor kind 6, by fund source of the appropriation.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("DepPagamento"), QStringLiteral("DepositoPagamento"), QStringLiteral("SCP_DEPOSITOPAGAMENTO"),
        QStringLiteral("DepositoPagamento"),
        pagamentos(QStringLiteral(", F.DPFCODFONTE"), PorFonte + QStringLiteral(" WHERE E.EMPTIPOPESSOA = '6'"),
                   QStringLiteral(", F.DPFCOD")),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Campo(QStringLiteral("DPFCODFONTE"))),
                     ColunaTexto(QStringLiteral("CONTACONTABIL"), Constante(ContaSeis)),
                     ColunaTexto(QStringLiteral("NUMEROEMPENHO"), Campo(QStringLiteral("EMPNUMERO"))),
                     ColunaTexto(QStringLiteral("NUMEROPAGAMENTO"), numeroDoExercicio("PAGDOC")),
                     ColunaTexto(QStringLiteral("NUMEROREGISTRO"), numeroDoExercicio("PAGDOC")),
                     ColunaData(QStringLiteral("DATA"), Campo(QStringLiteral("PAGDATA"))),
                     ColunaValor(QStringLiteral("VALOR"), Campo(QStringLiteral("PAGVALOR"))),
                     ColunaTexto(QStringLiteral("SINAL"), Constante(QStringLiteral("+"))),
                     ColunaTexto(QStringLiteral("SINALLANCAMENTO"), Constante(QStringLiteral("+")))}),
        PeriodoSicap);
    return tipo;
}

// The joins multiply: a payment with two cheques and two fund sources gives four rows per managing
// unit, ordered by movement and then by source. Payments without a movement of type 1 are left out
// by the inner join. Unlike in the deposits, NUMEROREGISTRO is the bare PAGCOD, while
// NUMEROPAGAMENTO still has the exercise in front of PAGDOC.
const TipoSicap &TipoPagamentoFinanceiroSicap()
{
    // Payments made by a bank movement of document type 1 (a cheque), by fund source.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("btnCheques"), QStringLiteral("PagamentoFinanceiro"), QStringLiteral("SCP_PAGAMENTOFINANCEIRO"),
        QStringLiteral("PagamentoFinanceiro"),
        pagamentos(QStringLiteral(", F.DPFCODFONTE, M.MBANUMDOCUMENTO"),
                   PorFonte
                       + QStringLiteral(" JOIN MOV_BANCO M ON M.MBAPAGAMENTO = P.PAGCOD"
                                        " WHERE M.MBATIPDOCUMENTO = '1'"),
                   QStringLiteral(", M.MBACOD, F.DPFCOD")),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Campo(QStringLiteral("DPFCODFONTE"))),
                     ColunaTexto(QStringLiteral("NUMEROEMPENHO"), Campo(QStringLiteral("EMPNUMERO"))),
                     ColunaTexto(QStringLiteral("NUMEROPAGAMENTO"), numeroDoExercicio("PAGDOC")),
                     ColunaTexto(QStringLiteral("NUMEROREGISTRO"), Campo(QStringLiteral("PAGCOD"))),
                     ColunaData(QStringLiteral("DATA"), Campo(QStringLiteral("PAGDATA"))),
                     ColunaTexto(QStringLiteral("CONTACONTABIL"), Constante(ContaSeis)),
                     ColunaTexto(QStringLiteral("SINAL"), Constante(QStringLiteral("+"))),
                     ColunaValor(QStringLiteral("VALOR"), Campo(QStringLiteral("PAGVALOR"))),
                     ColunaTexto(QStringLiteral("NUMEROCHEQUE"), Campo(QStringLiteral("MBANUMDOCUMENTO")))}),
        PeriodoSicap);
    return tipo;
}

// There is no period and no managing unit filter, so the parameter function is left empty; the
// managing unit is worked out per account and merely written. The inner join on AGENCIA drops
// accounts without an agency, whereas the transfers keep such movements with blank account fields.
const TipoSicap &TipoContaDisponibilidadeSicap()
{
    // Every account with its agency, each bimester again.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("Contas"), QStringLiteral("ContaDisponibilidade"), QStringLiteral("SCP_CONTADISPONIBILIDADE"),
        QStringLiteral("ContaDisponibilidade"),
        QStringLiteral("SELECT ")
            + UnidadeGestoraDaUnidadeSicap(QStringLiteral("C.CONORGAO"), QStringLiteral("C.CONUNIDADEORCAMENTARIA"))
            + QStringLiteral(" AS UOGUNIDADEGESTORA, C.CONORGAO, C.CONUNIDADEORCAMENTARIA, C.CONCONTAPLANO,"
                             " A.AGEBANCO, A.AGENUMERO, A.AGEDV, C.CONNUMERO, C.CONDV"
                             " FROM CONTA C JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA ORDER BY C.CONCOD"),
        ChavesSicap(
            Campo(QStringLiteral("UOGUNIDADEGESTORA")),
            {ColunaTexto(QStringLiteral("IDORGAO"), Campo(QStringLiteral("CONORGAO"))),
             ColunaTexto(QStringLiteral("IDUNIDADEORCAMENTARIA"), Campo(QStringLiteral("CONUNIDADEORCAMENTARIA"))),
             ColunaTexto(QStringLiteral("CONTACONTABIL"), Campo(QStringLiteral("CONCONTAPLANO"))),
             ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Constante(QStringLiteral("0030"))),
             ColunaTexto(QStringLiteral("BANCO"), Campo(QStringLiteral("AGEBANCO"))),
             ColunaTexto(QStringLiteral("AGENCIABANCO"), Regra([](const LinhaSicap &l) {
                             // The agency and its check digit are joined without a separator: 1234
                             // and 5 give 12345. A null digit adds nothing.
                             return QVariant(l.texto(QStringLiteral("AGENUMERO")) + l.texto(QStringLiteral("AGEDV")));
                         })),
             ColunaTexto(QStringLiteral("NUMEROCONTACORRENTE"), Regra([](const LinhaSicap &l) {
                             // Same form as the agency: number and check digit run together, as
                             // the transfers also write them.
                             return QVariant(l.texto(QStringLiteral("CONNUMERO")) + l.texto(QStringLiteral("CONDV")));
                         })),
             ColunaTexto(QStringLiteral("TIPO"), Constante(QStringLiteral("2"))),
             ColunaTexto(QStringLiteral("CLASSIFICACAO"), Regra([](const LinhaSicap &l) {
                             // Taken from the context and not from the row, so one send writes the
                             // same class for every account: 2 for an entity of type 2, and 1 for
                             // any other type.
                             return QVariant(l.contexto().TipoEntidade == 2 ? QStringLiteral("2")
                                                                            : QStringLiteral("1"));
                         }))}),
        {});
    return tipo;
}

}

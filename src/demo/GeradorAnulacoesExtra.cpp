// The month's annulments of extra-budget receipts: the municipal tax withheld
// on one payment in a hundred of those that withhold it was not due; its
// receipt is annulled whole the same day and the money given back to the
// creditor from the unit's account.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

void Gerador::anulacoesReceitaExtra()
{
    Insercao anulacao(db, QStringLiteral("MOVIMENTO_EXTRA_ANULACAO"),
                      QStringLiteral("MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR, MEARESPONSAVEL, MEAJUSTIFICATIVA"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBACONTACREDITO, MBADATALANCA, MBAVALOR, MBATIPOMOVIMENTO, MBATIPDOCUMENTO, "
                                  "MBANUMDOCUMENTO, MBAHISTORICO"));
    int retencoes = 0, codigo = 0;
    for (int i = 0; i < n; ++i) {
        const Dotacao &d = dotacoes[dotacaoDoDocumento(i)];
        const qint64 retido = retencao(*d.elemento, valorEmpenho(i));
        if (!pago(i) || retido == 0 || d.unidade->governo != 1 || retencoes++ % RetencoesPorAnulacao != 0)
            continue;
        const int receita = i + 1;   // the withholding's extra-budget receipt, of the payment's phase
        ++codigo;
        anulacao.linha({PrimeiraAnulacaoExtra + codigo, receita, dia(i), dinheiro(retido),
                        QStringLiteral("Tereza Cristina Melo"),
                        QStringLiteral("ISS retido no pagamento do empenho %1 indevidamente: prestador isento")
                            .arg(zeros(receita, 6))});
        banco.linha({PrimeiroMovimentoAnulacaoExtra + codigo, contaDe(*d.unidade), dia(i), dinheiro(retido),
                     QStringLiteral("C"), QStringLiteral("01"), zeros(PrimeiroMovimentoAnulacaoExtra + codigo, 8),
                     QStringLiteral("Devolução do ISS retido no talão %1").arg(zeros(receita, 8))});
        debita(*d.unidade, d.fonte, ContaIss, retido);
    }
}

} // namespace gerador_mes

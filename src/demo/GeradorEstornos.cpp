// The month's reversals: a quarter of one liquidation in twenty of those left
// unpaid, and the whole of one payment in forty without tax withheld, its
// money back in the unit's account.
#include "GeradorMesSimInterno.h"

#include <map>

namespace gerador_mes {

void Gerador::estornos()
{
    Insercao liquidacao(db, QStringLiteral("LIQUIDACAOANULACAO"),
                        QStringLiteral("LQACOD, LQALIQUIDACAO, LQADATA, LQAVALOR, LQARESPONSAVEL, LQAJUSTIFICATIVA"));
    Insercao pagamento(db, QStringLiteral("PAGAMENTOESTORNO"),
                       QStringLiteral("PAECOD, PAEPAGAMENTO, PAEDATA, PAEVALOR, PAERESPONSAVEL, PAEJUSTIFICATIVA"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBAPAGAMENTOANULACAO, MBACONTADEBITO, MBADATALANCA, MBAVALOR, "
                                  "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    const QString contador = QStringLiteral("Tereza Cristina Melo");
    int liquidacoes = 0, pagamentos = 0;
    std::map<std::pair<int, int>, int> porDiaEConta;
    for (int i = 0; i < n; ++i) {
        const Dotacao &d = dotacoes[dotacaoDoDocumento(i)];
        const Unidade &x = *d.unidade;
        const int codigo = i + 1;
        const qint64 centavos = valorEmpenho(i);
        if (estornoLiquidacao(i)) {
            const qint64 estornado = (centavos - anulacao(i, centavos)) / 4;
            liquidacao.linha({++liquidacoes, codigo, dia(i), dinheiro(estornado), contador,
                              QStringLiteral("Estorno parcial da liquidação %1 por devolução de itens")
                                  .arg(zeros(codigo, 6))});
            debita(x, d.fonte, ContaFornecedores, estornado);
            credita(x, d.fonte, d.elemento->pcasp, estornado);
        } else if (estornoPagamento(i, *d.elemento) && ++porDiaEConta[{i % 28, contaDe(x)}] <= 99) {
            // The return numbers a day's reversals of an account in two digits.
            ++pagamentos;
            pagamento.linha({pagamentos, codigo, dia(i), dinheiro(centavos), contador,
                             QStringLiteral("Estorno do pagamento %1 devolvido pelo banco").arg(zeros(codigo, 6))});
            banco.linha({PrimeiroMovimentoEstorno + pagamentos, pagamentos, contaDe(x), dia(i), dinheiro(centavos),
                         QStringLiteral("D"), QStringLiteral("01"), zeros(codigo, 8),
                         QStringLiteral("Estorno do pagamento do empenho %1").arg(zeros(codigo, 6))});
            credita(x, d.fonte, ContaFornecedores, centavos);
        }
    }
}

} // namespace gerador_mes

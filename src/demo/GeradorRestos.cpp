// The remains to pay: commitments of the year before inscribed (one in twenty
// of the month's), half of them liquidated then (processed) and paid in the
// month, the other half liquidated in the month and half of those paid; each
// payment leaves the unit's account.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

void Gerador::restosAPagar()
{
    Insercao empenho(db, QStringLiteral("RPEMPENHO"),
                     QStringLiteral("RPECOD, RPENUMERO, RPEDATA, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, RPEUNIDADEATUAL, "
                                    "RPENATUREZA, RPEPCASP, RPEVALOR, RPEPESSOA, RPEEXERCICIO"));
    Insercao liquidacao(db, QStringLiteral("RPLIQUIDACAO"), QStringLiteral("RPLCOD, RPLRPEMPENHO, RPLDATA, RPLVALOR"));
    Insercao pagamento(db, QStringLiteral("RPPAGAMENTO"),
                       QStringLiteral("RPGCOD, RPGRPEMPENHO, RPGDATA, RPGDOC, RPGSUBEMPENHO, RPGVALOR, RPGVALORPRINCIPAL, "
                                      "RPGJUROSEMULTA, RPGCOMPETENCIA"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBARPPAGAMENTO, MBACONTACREDITO, MBADATALANCA, MBAVALOR, MBATIPOMOVIMENTO, "
                                  "MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    const int anterior = g.exercicio - 1;
    const QString competencia = CompetenciaSim(g.mes, g.exercicio);
    int liquidacoes = 0, pagamentos = 0;
    for (int k = 0; k < restosDoMes(); ++k) {
        const Dotacao &d = dotacoes[dotacaoDoDocumento(k * 7)];
        const Unidade &x = *d.unidade;
        const Elemento &el = *d.elemento;
        const int codigo = k + 1;
        const qint64 valor = valorEmpenho(k * 3 + 1);
        const int credor = primeiroCredor + (el.pessoaFisica ? juridicas + k % (credores - juridicas) : k % juridicas);
        empenho.linha({codigo, QStringLiteral("%1%2").arg(anterior % 100, 2, 10, QChar(u'0')).arg(zeros(codigo, 6)),
                       QDate(anterior, 1 + k % 12, 1 + k % 28), QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                       QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), QString::fromLatin1(el.codigo),
                       QString::fromLatin1(el.pcasp), dinheiro(valor), credor, anterior});
        const bool processado = k % 2 == 0;
        if (processado) {
            // Liquidated the year before: owed to the supplier since then.
            carrega(x, d.fonte, ContaFornecedores, valor);
        } else {
            // Liquidated in the month: the expense is the year's, owed to the supplier.
            liquidacao.linha({++liquidacoes, codigo, dia(k), dinheiro(valor)});
            debita(x, d.fonte, el.pcasp, valor);
            credita(x, d.fonte, ContaFornecedores, valor);
            if (k % 4 == 1)
                continue;   // still to pay
        }
        ++pagamentos;
        const QDate data = dia(k + 1);
        pagamento.linha({pagamentos, codigo, data, QStringLiteral("RP%1").arg(zeros(pagamentos, 6)), QStringLiteral("1"),
                         dinheiro(valor), dinheiro(valor), dinheiro(0), competencia});
        banco.linha({PrimeiroMovimentoRestos + pagamentos, pagamentos, contaDe(x), data, dinheiro(valor),
                     QStringLiteral("C"), QStringLiteral("01"), zeros(PrimeiroMovimentoRestos + pagamentos, 8),
                     QStringLiteral("Pagamento de restos a pagar de %1").arg(anterior)});
        debita(x, d.fonte, ContaFornecedores, valor);
    }
}

} // namespace gerador_mes

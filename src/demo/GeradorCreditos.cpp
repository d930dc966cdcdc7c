// The additional credits decreed in the month: one decree in two thousand
// commitments, each opening supplementary credits on four appropriations of
// the executive, financed by annulling as much of four others (the budget's
// total unchanged), and reallocating part of one appropriation.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

void Gerador::creditos()
{
    Insercao decreto(db, QStringLiteral("CREDITOADICIONAL"),
                     QStringLiteral("CRACOD, CRAGOVERNO, CRADATADECRETO, CRANUMERODECRETO, CRALEI, CRASIM"));
    Insercao detalhe(db, QStringLiteral("CREDITOADICIONALDETALHE"),
                     QStringLiteral("CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, CADANULACAO, "
                                    "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADFONTERECURSO, CADFONTE, CADSEQDIA"));
    // The executive's appropriations: those after the câmara's.
    int primeira = 0;
    while (primeira < ordinarias && dotacoes[primeira].unidade->governo != 1)
        ++primeira;
    const int executivo = ordinarias - primeira;
    const QVariant zero = dinheiro(0);
    int linha = 1;
    for (int k = 0; k < decretosDoMes(); ++k) {
        const int codigo = k + 1;
        decreto.linha({codigo, 1, dia(3 + k * 5), QStringLiteral("%1/%2").arg(zeros(codigo, 3)).arg(g.exercicio), 1,
                       Nulo});
        int seq = 1;
        for (int j = 0; j < ParesPorDecreto; ++j) {
            const qint64 valor = valorCredito(k, j);
            const Dotacao &suplementada = dotacoes[primeira + (2 * (k * ParesPorDecreto + j) + 1) % executivo];
            const Dotacao &anulada = dotacoes[primeira + (2 * (k * ParesPorDecreto + j)) % executivo];
            detalhe.linha({linha++, codigo, suplementada.reduzido, QStringLiteral("S"), dinheiro(valor),
                           dinheiro(valor), zero, zero, zero, suplementada.fonte, QStringLiteral("A"), seq++});
            detalhe.linha({linha++, codigo, anulada.reduzido, QStringLiteral("A"), dinheiro(valor), zero, zero, zero,
                           zero, anulada.fonte, QStringLiteral("A"), seq++});
        }
        const Dotacao &remanejada = dotacoes[primeira + k % executivo];
        detalhe.linha({linha++, codigo, remanejada.reduzido, QStringLiteral("W"), dinheiro(valorCredito(k, 0) / 2),
                       zero, zero, zero, zero, remanejada.fonte, Nulo, seq++});
    }
}

} // namespace gerador_mes

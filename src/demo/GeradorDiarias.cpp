// The per diems paid in the month to the servants travelling to the capital:
// each with its ordinance, its commitment, liquidation and payment the same day.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

// Two keys tie the rows of one per diem together. codigo counts from 1 and identifies the DIARIA
// row, while numero, from empenhoDaDiaria, is the code of the commitment, the liquidation, the
// payment and the bank movement alike. The payment's last column carries codigo, which leads from
// the money back to the per diem.
void Gerador::diarias()
{
    Insercao diaria(db, QStringLiteral("DIARIA"),
                    QStringLiteral("DIACOD, DIACODPESSOA, DIAPORTARIA, DIADATAPORTARIA, DIAMOTIVO, DIACODCIDADE, "
                                   "DIADATAINICIO, DIADATAFIM, DIANUMERODIAS, DIAVALOR, DIACODORGAO, DIACODUNIDADE"));
    Insercao empenho(db, QStringLiteral("EMPENHO"),
                     QStringLiteral("EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFUNCAO, EMPSUBFUNCAO, "
                                    "EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, EMPDOTACAO, "
                                    "EMPFONTERECURSO, EMPPCASP, EMPPESSOA"));
    Insercao liquidacao(db, QStringLiteral("LIQUIDACAO"),
                        QStringLiteral("LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR, LIQTIPO, LIQSUBEMPENHO"));
    Insercao pagamento(db, QStringLiteral("PAGAMENTO"),
                       QStringLiteral("PAGCOD, PAGEMPENHO, PAGLIQUIDACAO, PAGDATA, PAGVALOR, PAGDOC, PAGSUBEMPENHO, "
                                      "PAGDIARIA"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBAPAGAMENTO, MBACONTACREDITO, MBADATALANCA, MBAVALOR, MBATIPOMOVIMENTO, "
                                  "MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    // One appropriation funds the whole set, so unit, source and bank account stay the same
    // through the loop.
    const Dotacao &d = dotacoes[dotacaoDiarias];
    const Unidade &x = *d.unidade;
    for (int k = 0; k < diariasDoMes(); ++k) {
        const int codigo = k + 1;
        const int servidor = 1 + k % AgentesFolha;
        // The length cycles through 2, 3 and 4 days: k = 0 gives 2, k = 2 gives 4 and k = 3 gives
        // 2 again.
        const int dias = 2 + k % 3;
        const QDate data = dia(k);
        const qint64 valor = valorDiarias(k);
        // The trip starts the day after the ordinance and ends dias days after it, so both ends
        // included it lasts dias days. dinheiro takes hundredths, hence 3 days go in as 300 and
        // the daily rate of 180.00 as 18000.
        diaria.linha({codigo, servidor, QStringLiteral("Portaria %1/%2").arg(200 + codigo).arg(g.exercicio), data,
                      QStringLiteral("Participação em capacitação promovida pelo Tribunal de Contas"), 3,
                      data.addDays(1), data.addDays(dias), dinheiro(qint64(dias) * 100), dinheiro(18000),
                      QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo)});
        const int numero = empenhoDaDiaria(k);
        empenho.linha({numero, numeroEmpenho(numero), QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), data,
                       dinheiro(valor), QString::fromLatin1(x.funcao), QString::fromLatin1(x.subfuncao),
                       QString::fromLatin1(x.programa), QStringLiteral("2") + d.projeto, QStringLiteral("0000"),
                       QString::fromLatin1(ElementoDiaria.codigo), QStringLiteral("O"),
                       QStringLiteral("Diárias da portaria %1/%2").arg(200 + codigo).arg(g.exercicio), d.reduzido,
                       d.fonte, QString::fromLatin1(ElementoDiaria.pcasp), servidor});
        liquidacao.linha({numero, numero, data, dinheiro(valor), QStringLiteral("1"), 1});
        // The expense is debited against the supplier liability here, and the debit after the bank
        // row clears that liability. The bank side is not posted, because the trial balance leaves
        // bank accounts out.
        debita(x, d.fonte, ElementoDiaria.pcasp, valor);
        credita(x, d.fonte, ContaFornecedores, valor);
        pagamento.linha({numero, numero, numero, data, dinheiro(valor), QStringLiteral("OP%1").arg(zeros(numero, 6)),
                         QStringLiteral("1"), codigo});
        banco.linha({numero, numero, contaDe(x), data, dinheiro(valor), QStringLiteral("C"), QStringLiteral("01"),
                     zeros(numero, 8), QStringLiteral("Pagamento de diárias")});
        debita(x, d.fonte, ContaFornecedores, valor);
    }
}

} // namespace gerador_mes

// The month's transfers between bank accounts: the Secretaria de
// Administração e Finanças, whose account collects the revenue, passes part
// of it to the account of the Gabinete do Prefeito, of the same managing unit
// and source.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

void Gerador::transferenciasBancarias()
{
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBATRANSFERENCIA, MBACONTACREDITO, MBACONTADEBITO, MBADATALANCA, MBAVALOR, "
                                  "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    const Unidade &origem = Unidades[ContaArrecadadora];
    const Unidade &destino = Unidades[1];
    for (int k = 0; k < transferenciasDoMes(); ++k) {
        const int codigo = PrimeiroMovimentoTransferencia + k + 1;
        banco.linha({codigo, QStringLiteral("1"), contaDe(origem), contaDe(destino), dia(k), dinheiro(valorTransferencia(k)),
                     QStringLiteral("T"), QStringLiteral("01"), zeros(codigo, 8),
                     QStringLiteral("Transferência para a conta do %1").arg(QString::fromUtf8(destino.nome))});
    }
}

} // namespace gerador_mes

// The month's revenue annulments: one receipt in a hundred collected unduly
// and annulled whole the day after, its money given back from the account it
// was deposited in.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

void Gerador::anulacoesReceita()
{
    Insercao anulacao(db, QStringLiteral("RECEITA_ORC_ANULACAO"),
                      QStringLiteral("ROACOD, ROARECEITAORC, ROAVALOR, ROADATA, ROAJUSTIFICATIVA"));
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBARECEITAORCANULACAO, MBACONTACREDITO, MBADATALANCA, MBAVALOR, "
                                  "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    const int conta = ContaArrecadadora + 1;
    const int naturezaConvenios = 8;   // the agreements' slips stay as they are
    int codigo = 0;
    for (int i = PrimeiraReceitaAnulada; i < receitasDoMes(); i += ReceitasPorAnulacao) {
        const NaturezaReceita &nat = Receitas[i % int(std::size(Receitas))];
        if (i % int(std::size(Receitas)) == naturezaConvenios)
            continue;
        const int receita = i + 1;
        const QString talao = zeros(receita, 8);
        const QDate data = dia(i).addDays(dia(i).day() < 28 ? 1 : 0);
        const QVariant valor = dinheiro(valorReceita(i));
        ++codigo;
        anulacao.linha({codigo, receita, valor, data,
                        QStringLiteral("Anulação do talão %1 por recolhimento em duplicidade").arg(talao)});
        banco.linha({PrimeiroMovimentoAnulacaoReceita + codigo, receita, conta, data, valor, QStringLiteral("C"),
                     QStringLiteral("01"), zeros(PrimeiroMovimentoAnulacaoReceita + codigo, 8),
                     QStringLiteral("Devolução do talão %1").arg(talao)});
        debita(Unidades[ContaArrecadadora], QString::fromLatin1(nat.fonte), ContaReceita, valorReceita(i));
    }
}

} // namespace gerador_mes

// The reversal of the month's extra-budget expense: the social security
// contribution of the prefeitura's payroll paid over to the institute comes
// back whole from the bank the same day, owed to the institute again.
#include "GeradorMesSimInterno.h"
#include "platform/Dates.h"

namespace gerador_mes {

void Gerador::estornosExtra()
{
    const FolhaDoMes &f = folhaDaPrefeitura();
    const Unidade &x = *dotacoes[f.dotacao].unidade;
    const QString fonte = dotacoes[f.dotacao].fonte;
    const QDate emissao = UltimoDiaDoMes(inicioMes());
    const qint64 retido = totalFolha(f) * 11 / 100;
    const int despesa = f.recolhimento;   // the payment over, of the payroll's phase

    Insercao estorno(db, QStringLiteral("MOVIMENTO_EXTRA_ANULACAO"),
                     QStringLiteral("MEACOD, MEAMOVIMENTOEXTRA, MEADATA, MEAVALOR, MEARESPONSAVEL, MEAJUSTIFICATIVA"));
    estorno.linha({1, despesa, emissao, dinheiro(retido), QStringLiteral("Tereza Cristina Melo"),
                   QStringLiteral("Recolhimento do INSS de %1/%2 devolvido pelo banco").arg(zeros(g.mes, 2)).arg(g.exercicio)});
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBACONTADEBITO, MBADATALANCA, MBAVALOR, MBATIPOMOVIMENTO, MBATIPDOCUMENTO, "
                                  "MBANUMDOCUMENTO, MBAHISTORICO"));
    banco.linha({PrimeiroMovimentoEstornoExtra + 1, contaDe(x), emissao, dinheiro(retido), QStringLiteral("D"),
                 QStringLiteral("01"), zeros(despesa, 8), QStringLiteral("Estorno do recolhimento do INSS ao RGPS")});
    credita(x, fonte, ContaInss, retido);
}

} // namespace gerador_mes

// The month's payroll paid on its last day: the bank pays the net pay, the
// social security contribution withheld is an extra-budget receipt and a
// deduction of the payment, and the same day it is paid over to the institute
// as an extra-budget expense.
#include "GeradorMesSimInterno.h"
#include "platform/Dates.h"

namespace gerador_mes {

// Settles each payroll in folhas through the overload below, which writes the payment, its bank
// movements and the withheld contribution, and posts the matching debits and credits to the unit's
// accounts. The payrolls are handled independently, kept apart by the codigo and recolhimento
// numbers each one brings.
void Gerador::pagamentoFolha()
{
    for (const FolhaDoMes &f : folhas)
        pagamentoFolha(f);
}

// Works in two halves: the payment with its withholding, keyed by f.codigo, then the paying over,
// keyed by f.recolhimento. Both halves insert into MOV_BANCO and MOVIMENTO_EXTRA, so the two
// numbers must differ.
void Gerador::pagamentoFolha(const FolhaDoMes &f)
{
    const Dotacao &d = dotacoes[f.dotacao];
    const Unidade &x = *d.unidade;
    const QString orgao = QString::fromLatin1(x.orgao), unidade = QString::fromLatin1(x.codigo);
    const QDate inicio = inicioMes();
    const QDate emissao = UltimoDiaDoMes(inicio);
    const QString competencia = CompetenciaSim(g.mes, g.exercicio);
    const qint64 total = totalFolha(f);
    // Multiplies before dividing, and the division drops the remainder: 100050 gives 1100550 / 100
    // = 11005, where dividing first would give 11000.
    const qint64 retido = total * 11 / 100;
    const int codigo = f.codigo;   // the payroll's commitment and liquidation

    // Named values let one number serve as payment, commitment and liquidation, and one date as
    // payment and payroll issue. PAGVALOR is the gross total, the withholding being recorded
    // apart.
    db.exec(QStringLiteral("INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGLIQUIDACAO, PAGDATA, PAGVALOR, PAGDOC, "
                           "PAGSUBEMPENHO, PAGFOLHACOMP, PAGFOLHATIPO, PAGFOLHAEMI) VALUES (:C, :C, :C, :D, :V, :N, '1', "
                           ":M, 'AN', :D)"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("D"), emissao}, {QStringLiteral("V"), dinheiro(total)},
             {QStringLiteral("N"), QStringLiteral("OP%1").arg(zeros(codigo, 6))}, {QStringLiteral("M"), inicio}});
    Insercao banco(db, QStringLiteral("MOV_BANCO"),
                   QStringLiteral("MBACOD, MBAPAGAMENTO, MBACODRECDESEXT, MBACONTACREDITO, MBADATALANCA, MBAVALOR, "
                                  "MBATIPOMOVIMENTO, MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBAHISTORICO"));
    // Only the net leaves the bank here: of a total of 100000, 11000 is withheld and 89000 paid.
    // MBAPAGAMENTO is filled and MBACODRECDESEXT left null, the reverse of the movement for the
    // paying over.
    banco.linha({codigo, codigo, Nulo, contaDe(x), emissao, dinheiro(total - retido), QStringLiteral("C"),
                 QStringLiteral("01"), zeros(codigo, 8),
                 QStringLiteral("Pagamento da folha de %1/%2").arg(zeros(g.mes, 2)).arg(g.exercicio)});
    // Debits the gross, since the withheld part is also settled with the staff; it becomes a debt
    // on ContaInss by the credit below.
    debita(x, d.fonte, ContaPessoal, total);

    Insercao extra(db, QStringLiteral("MOVIMENTO_EXTRA"),
                   QStringLiteral("MOECOD, MOEORGAO, MOEUNIDADE, MOECOMPETENCIA, MOETALAORECEITA, MOEPROCESSODESPESA, "
                                  "MOEHISTORICO, MOECONTAEXTRA, MOEPESSOA, MOEPAGAMENTO, MOEDATA, MOEVALOR, "
                                  "MOEVALORPRINCIPAL, MOEJUROSEMULTA"));
    // A receipt fills MOETALAORECEITA and names the payment it was withheld from; the expense
    // further down fills MOEPROCESSODESPESA and leaves both of those null.
    extra.linha({codigo, orgao, unidade, competencia, zeros(codigo, 8), Nulo,
                 QStringLiteral("INSS retido da folha de %1/%2").arg(zeros(g.mes, 2)).arg(g.exercicio), contaExtraInss(x),
                 Inss, codigo, emissao, dinheiro(retido), dinheiro(retido), dinheiro(0)});
    credita(x, d.fonte, ContaInss, retido);
    db.exec(QStringLiteral("INSERT INTO PAGAMENTOCENTROCUSTO (PCCCOD, PCCPAGAMENTO, PCCRETENCAO, PCCRECEITAEXTRA) "
                           "VALUES (:C, :C, :V, :X)"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("V"), dinheiro(retido)},
             {QStringLiteral("X"), contaExtraInss(x)}});

    // Paid over to the institute.
    const int despesa = f.recolhimento;
    extra.linha({despesa, orgao, unidade, competencia, Nulo, QStringLiteral("DE%1").arg(zeros(1, 6)),
                 QStringLiteral("Recolhimento do INSS retido da folha de %1/%2").arg(zeros(g.mes, 2)).arg(g.exercicio),
                 contaExtraInss(x), Inss, Nulo, emissao, dinheiro(retido), dinheiro(retido), dinheiro(0)});
    // With the net already paid, this brings what leaves the bank to the gross: 89000 + 11000 =
    // 100000.
    banco.linha({despesa, Nulo, despesa, contaDe(x), emissao, dinheiro(retido), QStringLiteral("C"), QStringLiteral("01"),
                 zeros(despesa, 8), QStringLiteral("Recolhimento do INSS ao RGPS")});
    // Cancels the credit made above for the same unit, source and amount, so the payroll leaves
    // nothing owing on ContaInss.
    debita(x, d.fonte, ContaInss, retido);
}

} // namespace gerador_mes

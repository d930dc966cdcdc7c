// The agreements celebrated in the month: health agreements with the national
// health fund (one in five thousand commitments), each received by a slip of
// the SUS transfers' nature, in the account the slip is deposited in.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

void Gerador::convenios()
{
    // The slips of the SUS nature, the ninth of the forecast's natures.
    const int natureza = 8;
    const int naturezas = int(std::size(Receitas));
    Insercao convenio(db, QStringLiteral("CONVENIOS"),
                      QStringLiteral("CONCOD, CONNUMERO, CONDATA, CONTALAO, CONFUNCAO, CONTIPO, CONPESSOA, CONORGAO, "
                                     "CONDESCRICAO, CONORCCOD, CONCONTA, CONINICIO, CONFINAL, CONREPASSE, "
                                     "CONCONTRAPARTIDA, CONBANCO, CONAGENCIA"));
    for (int k = 0; k < conveniosDoMes(); ++k) {
        const int receita = natureza + k * naturezas;
        if (receita >= receitasDoMes())
            break;
        const int codigo = k + 1;
        const QDate data = dia(receita);
        convenio.linha({codigo, QStringLiteral("%1/%2").arg(zeros(codigo, 4)).arg(g.exercicio), data,
                        zeros(receita + 1, 8), QStringLiteral("10"), QStringLiteral("4"), FundoNacionalSaude,
                        // Up to 2010 the granting body is kept by name (the
                        // agreements' return sends it as the grantor).
                        g.exercicio <= 2010 ? QStringLiteral("Fundo Nacional de Saúde") : QStringLiteral("05"),
                        QStringLiteral("Convênio %1 para a atenção básica de saúde do município").arg(zeros(codigo, 4)),
                        natureza + 1, ContaArrecadadora + 1, data, QDate(g.exercicio + 1, 12, 31),
                        dinheiro(valorReceita(receita) * 12), dinheiro(valorReceita(receita) / 10),
                        // The bank and agency of that account, as the accounts are made.
                        ContaArrecadadora % 2 ? 104 : 1, ContaArrecadadora % 2 ? 2 : 1});
    }
}

} // namespace gerador_mes

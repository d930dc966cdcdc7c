// The works begun in the month, the prefeitura's and the câmara's: each with
// its status, its first measurement and the commitment of that measurement on
// its contract (see licitacoes()).
#include "GeradorMesSimInterno.h"
#include "platform/Dates.h"

namespace gerador_mes {

// Registers one engineer, then goes through the month's works once for each flag obrasDaCamara()
// gives, writing for each work a row in OBRAS, OBRASSTATUS, EMPENHO and OBRASMEDICAO. The flag
// picks the budget line and the numbering of work, contract and commitment, while the index w
// picks the company, the dates and the amounts. The contract is not inserted here, only referred
// to by number, so that numbering has to agree with licitacoes().
void Gerador::obras()
{
    Insercao pessoa(db, QStringLiteral("PESSOA"),
                    QStringLiteral("PESCOD, PESNOME, PESTIPO, PESCPF, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
                                   "PESTELEFONE, PESCADASTRO, PESINSCCREA"));
    // Inserted once, ahead of the loops, because the works, their statuses and their measurements
    // all name Engenheiro.
    pessoa.linha({Engenheiro, QStringLiteral("Roberto Cavalcante Engenheiro"), 2, cpfDe(123456700LL + Engenheiro),
                  QStringLiteral("Rua da Matriz, 130"), QStringLiteral("Centro"), QStringLiteral("62900000"),
                  QStringLiteral("1"), QStringLiteral("CE"), QStringLiteral("8835550013"), inicioAno(),
                  QStringLiteral("CE061234")});

    Insercao obra(db, QStringLiteral("OBRAS"),
                  QStringLiteral("OBRCOD, OBRORGAO, OBRUNIDADE, OBRINICIO, OBRFINAL, OBRTIPO, OBRDESCRICAO, OBREXECUCAO, "
                                 "OBRVALOR, OBRCREA, OBRRESPONSAVEL, OBRINICIORESPONSAVEL, OBREMPRESA, OBRCLASSIFICACAO, "
                                 "OBRTOMBOTERRENO, OBRTOMBOCONSTRUCAO, OBRNUMEROLICENCA, OBRORGAOLICENCA, "
                                 "OBRDATALICENCA, OBRCEI"));
    Insercao situacao(db, QStringLiteral("OBRASSTATUS"),
                      QStringLiteral("OSTCOD, OSTOBRA, OSTDATA, OSTSTATUS, OSTRESPONSAVEL, OSTOBSERVACAO"));
    Insercao medida(db, QStringLiteral("OBRASMEDICAO"),
                    QStringLiteral("OMECOD, OMEOBRA, OMEEMPENHO, OMEDATA, OMENUMEROMANUAL, OMEVALOR, OMERESPEMPRESA, "
                                   "OMEENGENHEIRO, OMEART"));
    Insercao empenho(db, QStringLiteral("EMPENHO"),
                     QStringLiteral("EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPVALOR, EMPFUNCAO, EMPSUBFUNCAO, "
                                    "EMPPROGRAMA, EMPPA, EMPSUBPA, EMPNATUREZA, EMPMODALIDADE, EMPHISTORICO, EMPDOTACAO, "
                                    "EMPFONTERECURSO, EMPPCASP, EMPPESSOA, EMPCONTRATO, EMPLICITACAO"));
    const QDate fim = UltimoDiaDoMes(inicioMes());
    // Creditor codes run from primeiroCredor with the companies first: were primeiroCredor 100 and
    // juridicas 40, the companies would hold 100 to 139 and this would be 140.
    const int responsavelEmpresa = primeiroCredor + juridicas;   // the first person among the creditors
    // The prefeitura's works, then the câmara's, after them: the commitments
    // send the works' number as the contract's works code.
    for (const bool camara : obrasDaCamara()) {
        const Dotacao &d = dotacoes[camara ? dotacaoObrasCamara : dotacaoObras];
        const Unidade &x = *d.unidade;
        for (int w = 0; w < obrasDoMes(); ++w) {
            // The same number keys OBRAS, OBRASSTATUS and OBRASMEDICAO, so the câmara's numbers
            // must not meet the prefeitura's, which are 1, 2, 3 for w of 0, 1, 2.
            const int codigo = camara ? obraCamara(w) : w + 1;
            const QString numero = zeros(codigo, 4);
            const int contrato = camara ? licitacaoDaObraCamara(w) : licitacaoDaObra(w);
            // The index goes 2, 7, 12 and so on, and starts again with w for the other body, so
            // works with equal w share company, start date and amounts. The company is both the
            // work's contractor and the commitment's creditor.
            const int empresa = juridica(w * 5 + 2);
            const QDate inicio = dia(w);
            // Both values go in one arg() call, so a percent sign and digit inside the unit's name
            // would not be taken for a placeholder.
            const QString descricao = QStringLiteral("Construção da obra %1 de %2").arg(numero, QString::fromUtf8(x.nome));
            obra.linha({codigo, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), inicio,
                        QDate(g.exercicio, 12, 31), QStringLiteral("O"), descricao, QStringLiteral("I"),
                        dinheiro(valorObra(w)), QStringLiteral("ART%1").arg(zeros(codigo, 8)), Engenheiro, inicio,
                        empresa, ElementoObra.pcasp, QStringLiteral("T%1").arg(zeros(codigo, 6)),
                        QStringLiteral("C%1").arg(zeros(codigo, 6)),
                        QStringLiteral("LA%1/%2").arg(zeros(codigo, 4)).arg(g.exercicio), QStringLiteral("SEMACE"),
                        inicioAno(), QStringLiteral("5100%1").arg(zeros(codigo, 8))});
            situacao.linha({codigo, codigo, inicio, QStringLiteral("2"), Engenheiro,
                            QStringLiteral("Obra iniciada conforme ordem de serviço")});
            const int empenhoObra = camara ? empenhoDaObraCamara(w) : empenhoDaObra(w);
            // Commits the measured amount, medicao(w), not the whole work's valorObra(w), and the
            // measurement below repeats it. The contract number also fills EMPLICITACAO, so
            // contract and bidding share one number.
            empenho.linha({empenhoObra, numeroEmpenho(empenhoObra), QString::fromLatin1(x.orgao),
                           QString::fromLatin1(x.codigo), inicio, dinheiro(medicao(w)), QString::fromLatin1(x.funcao),
                           QString::fromLatin1(x.subfuncao), QString::fromLatin1(x.programa),
                           QStringLiteral("2") + d.projeto, QStringLiteral("0000"),
                           QString::fromLatin1(ElementoObra.codigo), QStringLiteral("O"),
                           QStringLiteral("Primeira medição da obra %1").arg(numero), d.reduzido, d.fonte,
                           QString::fromLatin1(ElementoObra.pcasp), empresa, contrato, contrato});
            // Refers to the commitment just written, and OMEART repeats the text stored in
            // OBRCREA: work 7 has ART00000007 in both.
            medida.linha({codigo, codigo, empenhoObra, fim, QStringLiteral("001"), dinheiro(medicao(w)),
                          responsavelEmpresa, Engenheiro, QStringLiteral("ART%1").arg(zeros(codigo, 8))});
        }
    }
}

} // namespace gerador_mes

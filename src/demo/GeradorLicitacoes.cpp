// The month's procurement: the commissions created in it and their members,
// the tenders homologated in it with their publications, bidders, items won
// and appropriations, the contract each tender gives its winner (the works'
// tenders a works contract), and the additives signed in the month to
// contracts of the year before.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

namespace {

// A tender in five is a waiver ("0"); the others are regular trading sessions ("5").
bool dispensa(int t) { return t % 5 == 4; }

// Bidders of a tender: three for a regular one, the supplier alone for a waiver.
int licitantes(int t) { return dispensa(t) ? 1 : 3; }

}

// Writes three groups of tenders that share the same inserters: ordinary ones, works and those of
// the year before. In each group the tender's code is also the code of its contract and of the
// contract's additive number 0, so the three code ranges must not overlap.
void Gerador::licitacoes()
{
    const int governo = 1;
    const QDate inicio = inicioMes();
    const QDate fimAno(g.exercicio, 12, 31);

    // The president's member type: up to 2010 the types are 1 to 3 (the
    // layout of 2010 sends the registry's type as it is).
    const QString presidente = g.exercicio <= 2010 ? QStringLiteral("2") : QStringLiteral("4");
    // Two commissions of the prefeitura's managing unit, with three members each.
    Insercao comissao(db, QStringLiteral("COMISSAOLICITACAO"),
                      QStringLiteral("COLCOD, COLGESTOR, COLCRIACAO, COLPORTARIACRIACAO, COLTIPO, COLPARECJURIDICO, "
                                     "COLGOVERNO"));
    Insercao membro(db, QStringLiteral("COMISSAOLICITACAOMEMBRO"),
                    QStringLiteral("CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, CLMADMISSAO"));
    for (int c = 1; c <= 2; ++c) {
        comissao.linha({c, 1, inicio, QStringLiteral("Portaria %1/%2").arg(100 + c).arg(g.exercicio), QString::number(c),
                        3, governo});
        // Commission 1 gets persons 4, 5 and 6 and commission 2 gets 7, 8 and 9, the first of each
        // three being the president. These codes must exist among the servants that registros
        // writes.
        for (int m = 0; m < 3; ++m)
            membro.linha({c, 4 + (c - 1) * 3 + m, m == 0 ? presidente : QStringLiteral("1"), inicio});
    }

    // The tenders, each on one appropriation of the prefeitura's units.
    std::vector<const Dotacao *> doGoverno;
    // Keeps pointers into dotacoes, which therefore must not grow while this method runs. The
    // loops below take an index modulo the size of this list, so at least one ordinary
    // appropriation has to belong to the prefeitura.
    for (int k = 0; k < ordinarias; ++k)
        if (dotacoes[k].unidade->governo == governo)
            doGoverno.push_back(&dotacoes[k]);
    Insercao licitacao(db, QStringLiteral("LICITACAO"),
                       QStringLiteral("LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE, LICDATA, LICTIPO, LICOBJETO, "
                                      "LICVALORORCADO, LICPARECERJURIDICO, LICCOMISSAOLICITACAO, LICRESPHOMO, LICHORA, "
                                      "LICABERTURAPROP, LICVALORLIMITE, LICJUSTPRECO, LICMOTIVOFORNE, LICFUNDAMENTLEGAL, "
                                      "LICPARTICIPASIM, LICOSC, LICGOVERNO, LICEMISSAO"));
    Insercao publicacao(db, QStringLiteral("LICITACAOPUBLICACAOEDITAL"),
                        QStringLiteral("LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, LPEDESCRICAOPUBLICACAO, LPEDATA"));
    Insercao licitante(db, QStringLiteral("LICITACAOLICITANTE"), QStringLiteral("LILLICITACAO, LILPESSOA"));
    Insercao item(db, QStringLiteral("LICITACAOITEM"),
                  QStringLiteral("LIICOD, LIILICITACAO, LIIITEM, LIIQUANTIDADE, LIIVALOR, LIITOTAL, LIILICITANTE"));
    Insercao dotacao(db, QStringLiteral("LICITACAODOTACAO"),
                     QStringLiteral("LIDLICITACAO, LIDDOTACAO, LIDVALOR, LIDFONTERECURSO"));
    Insercao contrato(db, QStringLiteral("CONTRATOS"),
                      QStringLiteral("CTRCOD, CTRNUMERO, CTRTIPO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRGESTOR, CTRPESSOA, "
                                     "CTRLICITACAO, CTROBRA"));
    Insercao aditivo(db, QStringLiteral("ADITIVOCONTRATO"),
                     QStringLiteral("ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, ADCINICIO, "
                                    "ADCFINAL, ADCOBJETO, ADCVALOR"));
    const int tl = licitacoesDoMes();
    // Runs on through the ordinary and the works' tenders without restarting, which keeps the item
    // codes unique across both groups.
    int codigoItem = 1;
    for (int t = 0; t < tl; ++t) {
        const int codigo = t + 1;
        const Dotacao &d = *doGoverno[t % doGoverno.size()];
        const Unidade &x = *d.unidade;
        const QDate data = dia(t);
        const bool semDisputa = dispensa(t);
        // The winner is the first bidder: the bidders are juridica(t * 3 + b), and b = 0 gives
        // this same company. Tender 0 draws on positions 0 to 2 and tender 1 on 3 to 5, while the
        // waiver at t = 4 has position 12 alone.
        const int vencedor = juridica(t * 3);
        // Two items won by the first bidder.
        const int primeiro = (QLatin1String(d.elemento->nota) == QLatin1String("M") ? 0 : 2)
                             + (QLatin1String(d.elemento->codigo).startsWith(QLatin1String("4")) ? 4 : 0);
        qint64 total = 0;
        // For t = 0 the items are 5 units at 15.00 and 6 at 48.71, in hundredths 7500 + 29226 =
        // 36726, so the tender is worth 367.26. The item number is capped at 6: goods of a nature
        // starting with 4 use items 5 and 6, and services of such a nature use item 6 twice.
        for (int i = 0; i < 2; ++i) {
            const int quantidade = 5 + (t + i) % 20;
            const qint64 unitario = 1500 + ((t * 2 + i) * 3371LL) % 98000;
            item.linha({codigoItem++, codigo, std::min(primeiro + i, 5) + 1, dinheiro(qint64(quantidade) * 100),
                        dinheiro(unitario), dinheiro(unitario * quantidade), vencedor});
            total += unitario * quantidade;
        }
        const QString numero = numeroLicitacao(codigo);
        const QString objeto = QStringLiteral("Aquisição de %1 para %2")
                                   .arg(QString::fromUtf8(d.elemento->nome), QString::fromUtf8(x.nome));
        // A waiver has no hour or opening date and a zero limit, but carries the price
        // justification, the reason for the supplier and the legal ground. A regular tender is the
        // reverse. The commission alternates between 1 and 2 with t, so both must have been
        // written above.
        licitacao.linha({codigo, numero, inicio, semDisputa ? QStringLiteral("0") : QStringLiteral("5"), data,
                         QStringLiteral("1"), objeto.left(500), dinheiro(total), 3, 1 + t % 2, 1,
                         semDisputa ? Nulo : QVariant(QStringLiteral("09:00")), semDisputa ? Nulo : QVariant(inicio.addDays(1)),
                         semDisputa ? dinheiro(0) : dinheiro(total),
                         semDisputa ? QVariant(QStringLiteral("Preço compatível com o praticado no mercado")) : Nulo,
                         semDisputa ? QVariant(QStringLiteral("Único fornecedor habilitado na praça")) : Nulo,
                         semDisputa ? QVariant(QStringLiteral("Art. 75, inciso II, da Lei 14.133/2021")) : Nulo, 1, 0,
                         governo, inicio});
        publicacao.linha({codigo, codigo, QStringLiteral("3"), QStringLiteral("Diário Oficial do Município"), inicio});
        for (int b = 0; b < licitantes(t); ++b)
            licitante.linha({codigo, juridica(t * 3 + b)});
        dotacao.linha({codigo, d.reduzido, dinheiro(total), d.fonte});

        // The winner's contract, signed on the homologation day, in force to the year's end.
        contrato.linha({codigo, zeros(codigo, 4) + QStringLiteral("/") + QString::number(g.exercicio), 1, data,
                        QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), 2, vencedor, codigo, Nulo});
        // Additive 0 stands for the contract itself, with its full value and its term to the
        // year's end. Later additives of a contract count from 1.
        aditivo.linha({codigo, codigo, 0, QStringLiteral("1"), data, data, fimAno,
                       QStringLiteral("Contrato do processo %1: %2").arg(numero, objeto).left(255), dinheiro(total)});
    }

    // The works' tenders: one bidder each, the works as the item, the contract
    // of type works naming it; the prefeitura's, then the câmara's, by a
    // commission of its own.
    if (obrasDaCamara().size() > 1) {
        comissao.linha({3, GestorCamara, inicio, QStringLiteral("Portaria %1/%2").arg(200).arg(g.exercicio),
                        QStringLiteral("1"), 3, 2});
        // Persons 1 to 3 serve here, so nobody sits on this commission and on one of the
        // prefeitura's, whose members are 4 to 9.
        for (int m = 0; m < 3; ++m)
            membro.linha({3, 1 + m, m == 0 ? presidente : QStringLiteral("1"), inicio});
    }
    for (const bool camara : obrasDaCamara()) {
        const Dotacao &obras = dotacoes[camara ? dotacaoObrasCamara : dotacaoObras];
        const Unidade &xo = *obras.unidade;
        for (int w = 0; w < obrasDoMes(); ++w) {
            // The work's tender code comes from a function of its own for each governo, and the
            // contract repeats it. The contract also names the work, by w + 1 for the prefeitura
            // and by obraCamara(w) for the câmara, and the tender's description must quote the
            // same number.
            const int codigo = camara ? licitacaoDaObraCamara(w) : licitacaoDaObra(w);
            const QDate data = dia(w);
            const int vencedor = juridica(w * 5 + 2);
            const qint64 total = valorObra(w);
            const QString numero = numeroLicitacao(codigo);
            const QString objeto = QStringLiteral("Construção da obra %1 de %2")
                                       .arg(zeros(camara ? obraCamara(w) : w + 1, 4), QString::fromUtf8(xo.nome));
            // The works use the last entry of ItensDespesa, whose registry code equals the array's
            // size because documentos numbers the items from 1. The quantity is 1.00, so unit
            // price and total are equal.
            item.linha({codigoItem++, codigo, int(std::size(ItensDespesa)), dinheiro(100), dinheiro(total),
                        dinheiro(total), vencedor});
            licitacao.linha({codigo, numero, inicio, QStringLiteral("3"), data, QStringLiteral("1"), objeto,
                             dinheiro(total), 3, camara ? 3 : 1, 1, QStringLiteral("10:00"), inicio.addDays(1),
                             dinheiro(total), Nulo, Nulo, Nulo, 1, 0, xo.governo, inicio});
            publicacao.linha({codigo, codigo, QStringLiteral("3"), QStringLiteral("Diário Oficial do Município"), inicio});
            licitante.linha({codigo, vencedor});
            dotacao.linha({codigo, obras.reduzido, dinheiro(total), obras.fonte});
            // Type 3 goes with a filled work number, while the ordinary contracts above have type
            // 1 and a null there.
            contrato.linha({codigo, zeros(codigo, 4) + QStringLiteral("/") + QString::number(g.exercicio), 3, data,
                            QString::fromLatin1(xo.orgao), QString::fromLatin1(xo.codigo), camara ? GestorCamara : 2,
                            vencedor, codigo, camara ? obraCamara(w) : w + 1});
            aditivo.linha({codigo, codigo, 0, QStringLiteral("1"), data, data, fimAno,
                           QStringLiteral("Contrato do processo %1: %2").arg(numero, objeto), dinheiro(total)});
        }
    }

    // Contracts of the year before, from its tenders, with an additive of value
    // signed in the month.
    const int anterior = g.exercicio - 1;
    // Codes start at PrimeiroContratoAnterior to stay clear of this month's tenders. Contract a is
    // dated the 10th of month 1 + a % 12, so a = 0 and a = 12 both fall in January. Values start
    // at 5,000.00, a = 1 gives 5,077.17, and they stay below 25,000.00.
    for (int a = 0; a < aditivosDoMes(); ++a) {
        const int codigo = PrimeiroContratoAnterior + a;
        const Dotacao &d = *doGoverno[a % doGoverno.size()];
        const Unidade &x = *d.unidade;
        const QDate data(anterior, 1 + a % 12, 10);
        const int vencedor = juridica(a * 7 + 1);
        const qint64 total = 500000 + (a * 7717LL) % 2000000;
        const QString numero = zeros(a + 1, 4) + QStringLiteral("/") + QString::number(anterior);
        // The tender opens its process 20 days and its proposals 10 days before the contract date,
        // so the one for 10 January starts on 21 December of the preceding year.
        licitacao.linha({codigo, QStringLiteral("A") + numero, data.addDays(-20), QStringLiteral("5"), data,
                         QStringLiteral("1"), QStringLiteral("Prestação de serviços continuados para %1").arg(QString::fromUtf8(x.nome)),
                         dinheiro(total), 3, 1, 1, QStringLiteral("09:00"), data.addDays(-10), dinheiro(total), Nulo, Nulo,
                         Nulo, 1, 0, governo, data.addDays(-20)});
        licitante.linha({codigo, vencedor});
        contrato.linha({codigo, numero, 1, data, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo), 2,
                        vencedor, codigo, Nulo});
        const QString objeto = QStringLiteral("Prestação de serviços continuados para %1").arg(QString::fromUtf8(x.nome));
        aditivo.linha({codigo, codigo, 0, QStringLiteral("1"), data, data, QDate(anterior, 12, 31), objeto.left(255),
                       dinheiro(total)});
        const QDate assinatura = dia(a + 3);
        // Adding 1000000 keeps this row apart from additive 0, whose code is the contract's. The
        // value is a quarter rounded down to the cent: 507717 gives 126929. Cutting the object at
        // 200 characters leaves room for the 41 of the prefix within the 255 used for the other
        // descriptions.
        aditivo.linha({codigo + 1000000, codigo, 1, QStringLiteral("2"), assinatura, assinatura, fimAno,
                       QStringLiteral("Primeiro termo aditivo de prazo e valor: ") + objeto.left(200),
                       dinheiro(total / 4)});
    }
}

} // namespace gerador_mes

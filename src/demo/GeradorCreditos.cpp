// The additional credits decreed in the month: one decree in two thousand
// commitments, each opening supplementary credits on four appropriations of
// the executive, financed by annulling as much of four others (the budget's
// total unchanged), and reallocating part of one appropriation.
#include "GeradorMesSimInterno.h"

#include <algorithm>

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

namespace gerador_mes {

// The month's special credit (an element the education fund's action has no
// appropriation for, by excess of revenue) and its extraordinary credit (a new
// emergency action of the Gabinete do Prefeito, by the year before's surplus),
// each by a decree of its own on an appropriation the credit opens.
void Gerador::creditosEspeciais()
{
    Insercao projeto(db, QStringLiteral("PROJETOSATIVIDADES"),
                     QStringLiteral("PRJORGAO, PRJUNIDADE, PRJORGAOUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
                                    "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA, PRJNUMERO, "
                                    "PRJNUMIDENT"));
    Insercao dotacao(db, QStringLiteral("DOTACOES"),
                     QStringLiteral("DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
                                    "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, "
                                    "DOTVALOR, DOTNUMIDENT, DOTNUMEROPROJETO, DOTTIPOORCAMENTO, DOTTIPOCREDITO"));
    Insercao porFonte(db, QStringLiteral("DOTACOESPORFONTE"),
                      QStringLiteral("DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFVALOR, DPFDATA, DPFNUMIDENT"));
    Insercao decreto(db, QStringLiteral("CREDITOADICIONAL"),
                     QStringLiteral("CRACOD, CRAGOVERNO, CRADATADECRETO, CRANUMERODECRETO, CRALEI, CRASIM"));
    Insercao detalhe(db, QStringLiteral("CREDITOADICIONALDETALHE"),
                     QStringLiteral("CADCOD, CADCREDITOADICIONAL, CADDOTACAO, CADTIPO, CADVALOR, CADANULACAO, "
                                    "CADSUPERAVIT, CADEXCESSO, CADCREDITO, CADFONTERECURSO, CADFONTE, CADSEQDIA"));
    struct Credito {
        const char *tipo;       // CADTIPO: "E" special, "X" extraordinary
        const char *fonte;      // CADFONTE: "E" excess of revenue, "S" surplus
        const Unidade &unidade;
        const Elemento &elemento;
        const char *projeto;    // the action's number
        bool acaoNova;          // the credit opens the action too
        qint64 valor;           // cents
    };
    const Credito creditos[] = {
        {"E", "E", Unidades[3], ElementoObra, "007", false, 4500000},
        {"X", "S", Unidades[1], Elementos[0], "011", true, 2800000},
    };
    const QVariant zero = dinheiro(0);
    const int primeiroDecreto = decretosDoMes() + 1;
    int linha = decretosDoMes() * (2 * ParesPorDecreto + 1) + 1;
    int reduzido = dotacoes.back().reduzido;
    for (int k = 0; k < int(std::size(creditos)); ++k) {
        const Credito &c = creditos[k];
        const Unidade &x = c.unidade;
        const QString fonte = QString::fromLatin1(x.fontes).section(u' ', 0, 0);
        const QString numero = QString::fromLatin1(c.projeto);
        const QDate data = dia(12 + k * 4);
        if (c.acaoNova)
            projeto.linha({QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                           QString::fromLatin1(x.orgao) + QString::fromLatin1(x.codigo), QString::fromLatin1(x.funcao),
                           QString::fromLatin1(x.subfuncao), QString::fromLatin1(x.programa), QStringLiteral("2"),
                           numero, QStringLiteral("0000"), QStringLiteral("Ações Emergenciais de Defesa Civil"),
                           QStringLiteral("Atender as famílias desabrigadas pelas chuvas de %1/%2")
                               .arg(zeros(g.mes, 2)).arg(g.exercicio),
                           data, identificacao(x, numero), QStringLiteral("2") + numero});
        // Not in the budget law: the appropriation is what the credit opens.
        ++reduzido;
        dotacao.linha({reduzido, QString::fromLatin1(x.orgao), QString::fromLatin1(x.codigo),
                       QString::fromLatin1(x.funcao), QString::fromLatin1(x.subfuncao), QString::fromLatin1(x.programa),
                       QStringLiteral("2"), numero, QStringLiteral("0000"), QString::fromLatin1(c.elemento.codigo), zero,
                       QStringLiteral("2") + numero, identificacao(x, numero), 1,
                       QString::fromLatin1(c.tipo) == QLatin1String("E") ? 2 : 3});
        porFonte.linha({reduzido, reduzido, fonte, QString::fromLatin1(c.elemento.codigo), zero, data,
                        QStringLiteral("0000")});
        const int codigo = primeiroDecreto + k;
        decreto.linha({codigo, 1, data, QStringLiteral("%1/%2").arg(zeros(codigo, 3)).arg(g.exercicio), 1, Nulo});
        // Up to 2009 the credits the month opens are financed by annulling as
        // much of the unit's first appropriation, in the same decree.
        if (creditosPorAnulacao()) {
            const Dotacao &anulada = *std::find_if(dotacoes.begin(), dotacoes.begin() + ordinarias,
                                                   [&x](const Dotacao &d) { return d.unidade == &x; });
            detalhe.linha({linha++, codigo, reduzido, QString::fromLatin1(c.tipo), dinheiro(c.valor), dinheiro(c.valor),
                           zero, zero, zero, fonte, QStringLiteral("A"), 1});
            detalhe.linha({linha++, codigo, anulada.reduzido, QStringLiteral("A"), dinheiro(c.valor), zero, zero, zero,
                           zero, anulada.fonte, QStringLiteral("A"), 2});
            continue;
        }
        const bool excesso = QLatin1String(c.fonte) == QLatin1String("E");
        detalhe.linha({linha++, codigo, reduzido, QString::fromLatin1(c.tipo), dinheiro(c.valor), zero,
                       excesso ? zero : dinheiro(c.valor), excesso ? dinheiro(c.valor) : zero, zero, fonte,
                       QString::fromLatin1(c.fonte), 1});
    }
}

} // namespace gerador_mes

namespace gerador_mes {

// The month's movement between the sources of an appropriation: the health
// fund's first appropriation gets the free resources as a new source, without
// value, and part of its own source's value moves to it.
void Gerador::transferenciasDeFonte()
{
    const Unidade &saude = Unidades[4];
    int k = 0;
    while (k < ordinarias && dotacoes[k].unidade != &saude)
        ++k;
    const Dotacao &d = dotacoes[k];
    const QString nova = QString::fromLatin1(Unidades[0].fontes);   // recursos não vinculados
    const QDate data = dia(9);
    Insercao porFonte(db, QStringLiteral("DOTACOESPORFONTE"),
                      QStringLiteral("DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFVALOR, DPFDATA, DPFNUMIDENT"));
    porFonte.linha({PrimeiraFonteNova, d.reduzido, nova, QString::fromLatin1(d.elemento->codigo), dinheiro(0), data,
                    QStringLiteral("0000")});
    Insercao transferencia(db, QStringLiteral("DOTACOESFONTETRANSFERENCIA"),
                           QStringLiteral("DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, DFTFONTEDEBITO"));
    transferencia.linha({1, d.reduzido, data, dinheiro(ValorTransferenciaFonte), d.fonte, nova});
}

} // namespace gerador_mes

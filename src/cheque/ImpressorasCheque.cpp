/*
 * Carries out the print calls on a port or on the default printer queue. BemaDPNaPorta keeps one
 * port open across the pieces of a print, FilaPadrao renders a prepared report, and
 * ComponenteCheque turns its fields into a page for the queue. The caller must fill those fields
 * before it calls ImprimeCheque.
 */
#include "cheque/ImpressorasCheque.h"

#include "cheque/ImprimeCheque.h"
#include "platform/Errors.h"
#include "platform/Report.h"
#include "platform/AmountInWords.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace cheque {

// The flag is set last, so a port that fails to open leaves it as it was. A file port is emptied
// before it is opened.
void BemaDPNaPorta::IniciaPorta(const QString &porta)
{
    m_saida.iniciaImpressao(porta);
    m_saida.abre(porta);
    m_aberta = true;
}

// Pieces that arrive while the port is not open are dropped without an error; the mode is ignored.
void BemaDPNaPorta::ImprimeTexto(const QByteArray &texto, int)
{
    if (m_aberta)
        m_saida.escreve(texto);
}

void BemaDPNaPorta::FechaPorta()
{
    m_saida.fecha();
    m_aberta = false;
}

void FilaPadrao::imprime(platform::report::Report &pagina)
{
    const QPrinterInfo fila = QPrinterInfo::defaultPrinter();
    if (fila.isNull())
        throw VarneoError(QStringLiteral("Nenhuma impressora disponível"));
    const platform::report::PreparedReport pronta = pagina.prepare();
    QPrinter impressora(fila, QPrinter::HighResolution);
    impressora.setDocName(pronta.name);
    pronta.render(impressora);
}

// Both print methods call this before they build a page, so a refused model sends nothing to the
// queue.
void ComponenteCheque::verificaModelo() const
{
    if (modelo == ModeloChq::Nenhum)
        throw VarneoError(QStringLiteral("Modelo não definido"));
    if (modelo != ModeloChq::ImpressoraComum)
        throw VarneoError(QStringLiteral("Modelo %1 não suportado nesta instalação").arg(textoModelo));
}

void ComponenteCheque::ImprimeCheque()
{
    verificaModelo();
    // The ordinary printer: the laser page with the component's values, the
    // observation's two lines on the signature lines.
    const QStringList linhasObservacao = observacao.split(u'\r');
    VariaveisLaser v;
    v.valorMonetario = valor.formatBr();
    v.valorExtenso = Completa(ValorPorExtenso(valor, true), 72);
    v.credor = favorecido;
    v.cidade = cidade;
    v.dia = data.isValid() ? data.toString(QStringLiteral("dd")) : QString();
    v.mes = data.isValid() ? NomeDoMesCheque(data.month()) : QString();
    v.ano = data.isValid() ? data.toString(QStringLiteral("yyyy")) : QString();
    // value() gives an empty text when the observation has fewer lines. ImprimeFrente puts both
    // names on the first line and both titles on the second.
    v.ordenador = linhasObservacao.value(0);
    v.tesoureiro = linhasObservacao.value(1);
    platform::report::Report pagina = PaginaLaser(v);
    m_paginas.imprime(pagina);
}

void ComponenteCheque::ImprimeVerso(const QStringList &linhas)
{
    verificaModelo();
    platform::report::Report pagina = PaginaVerso(linhas);
    m_paginas.imprime(pagina);
}

}

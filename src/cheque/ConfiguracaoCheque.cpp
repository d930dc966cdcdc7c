/*
 * Reads and writes the cheque printer settings in an IniFile that the caller owns. Model, port and
 * back option are found by their line position after the section heading, the signature settings
 * by key name. The model is stored as its list text; on reading, the place of that text in
 * ModelosImpressora goes through defineItem, which derives the component model and the print path
 * flags. Reading and writing must agree on the line places 1 to 3 and on the entry texts.
 */
#include "cheque/ConfiguracaoCheque.h"

#include "platform/IniFile.h"

#include <optional>

namespace cheque {

namespace {

// This entry and the next two end in "=" because they are matched inside a raw line and written
// back in front of the value; the names after them are plain keys for value and setValue.
const QString Modelo = QStringLiteral("Modelo=");
const QString Porta = QStringLiteral("Porta=");
const QString Verso = QStringLiteral("Impressão do verso=");
const QString ImprimirOrdenador = QStringLiteral("Imprimir Ordenador");
const QString ImprimirTesoureiro = QStringLiteral("Imprimir Tesoureiro");
const QString Assinatura1 = QStringLiteral("Assinatura 1");
const QString TipoAssinatura1 = QStringLiteral("Tipo_Assinatura 1");
const QString Assinatura2 = QStringLiteral("Assinatura 2");
const QString TipoAssinatura2 = QStringLiteral("Tipo_Assinatura 2");

// Items below this one cast straight to ModeloChq; from here on each item has a flag of its own.
constexpr int PrimeiroItemProprio = 9;   // "Bematech Varneo"

// Reading compares with exactly "True", so any other spelling in the file counts as false.
QString simNao(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// The value of the raw line at its place, when that line holds its entry.
std::optional<QString> linhaCrua(const platform::IniFile &ini, int n, const QString &entrada)
{
    const std::optional<QString> linha = ini.lineAfterSection(SecaoImpressoraCheque, n);
    if (!linha || !linha->contains(entrada))
        return std::nullopt;
    // The entries passed here contain "=", so one is found: "Porta=LPT1" gives "LPT1". The value
    // is not trimmed.
    return linha->mid(linha->indexOf(u'=') + 1);
}

// Rewrites the whole line, but only one that already holds the entry, so a different line standing
// at that place is not lost.
void trocaLinha(platform::IniFile &ini, int n, const QString &entrada, const QString &valor)
{
    const std::optional<QString> linha = ini.lineAfterSection(SecaoImpressoraCheque, n);
    if (linha && linha->contains(entrada))
        ini.setLineAfterSection(SecaoImpressoraCheque, n, entrada + valor);
}

} // namespace

const QStringList &ModelosImpressora()
{
    // The order matters: places 0 to 8 match the values of ModeloChq, 9 to 12 the flags set in
    // defineItem. Files store the text, so after renaming a model a file with the old text reads
    // as item -1.
    static const QStringList modelos{
        QStringLiteral("chqNenhuma"),      QStringLiteral("chqImpressoraECF"), QStringLiteral("chqImpressoraComum"),
        QStringLiteral("chqBematech"),     QStringLiteral("chqChronos"),       QStringLiteral("chqSchalter"),
        QStringLiteral("chqPerto"),        QStringLiteral("chqSotomaq"),       QStringLiteral("chqUrano"),
        QStringLiteral("Bematech Varneo"), QStringLiteral("Elgin"),            QStringLiteral("Laser/Jato de Tinta"),
        QStringLiteral("Chronos")};
    return modelos;
}

const QStringList &PortasImpressora()
{
    static const QStringList portas{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                    QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("LPT1"),
                                    QStringLiteral("LPT2"), QStringLiteral("LPT3")};
    return portas;
}

// Sets every flag on each call, so a change of item leaves no old flag behind. Item 4,
// "chqChronos", gives ModeloChq::Chronos and no flag; item 12, "Chronos", gives the chronos flag
// with ModeloChq::Bematech, a model that ImprimeVerso tests to choose how the back is sent.
void ConfiguracaoCheque::defineItem(int novoItem)
{
    item = novoItem >= 0 && novoItem < ModelosImpressora().size() ? novoItem : -1;
    bematechVarneo = item == PrimeiroItemProprio;
    elgin = item == PrimeiroItemProprio + 1;
    laserJato = item == PrimeiroItemProprio + 2;
    chronos = item == PrimeiroItemProprio + 3;
    if (item < 0)
        modelo = ModeloChq::Nenhum;
    else if (item < PrimeiroItemProprio)
        modelo = ModeloChq(item);
    else
        modelo = ModeloChq::Bematech;
}

QString ConfiguracaoCheque::textoModelo() const
{
    return item >= 0 ? ModelosImpressora().at(item) : QString();
}

ConfiguracaoCheque LeConfiguracaoCheque(const platform::IniFile &ini)
{
    ConfiguracaoCheque c;
    c.secaoEncontrada = ini.hasSection(SecaoImpressoraCheque);
    if (c.secaoEncontrada) {
        // A missing model line yields a text that matches no list entry, and indexOf then passes
        // -1 to defineItem.
        c.defineItem(ModelosImpressora().indexOf(linhaCrua(ini, 1, Modelo).value_or(QString())));
        const QString porta = linhaCrua(ini, 2, Porta).value_or(QString());
        // An empty entry keeps the default COM1.
        if (!porta.isEmpty())
            c.porta = porta;
        // A missing line is an empty optional, which compares unequal to "True" and gives false.
        c.imprimeVerso = linhaCrua(ini, 3, Verso) == QStringLiteral("True");
    }
    const auto chave = [&](const QString &nome) { return ini.value(SecaoImpressoraCheque, nome); };
    c.imprimeOrdenador = chave(ImprimirOrdenador) == u"True";
    c.imprimeTesoureiro = chave(ImprimirTesoureiro) == u"True";
    c.assinatura1 = chave(Assinatura1);
    c.tipoAssinatura1 = chave(TipoAssinatura1);
    c.assinatura2 = chave(Assinatura2);
    c.tipoAssinatura2 = chave(TipoAssinatura2);
    return c;
}

void GravaConfiguracaoCheque(platform::IniFile &ini, const ConfiguracaoCheque &c)
{
    if (ini.hasSection(SecaoImpressoraCheque)) {
        trocaLinha(ini, 1, Modelo, c.textoModelo());
        trocaLinha(ini, 2, Porta, c.porta);
        trocaLinha(ini, 3, Verso, simNao(c.imprimeVerso));
    } else {
        // The heading comes first and the entries follow in this order, because linhaCrua later
        // looks for them at places 1, 2 and 3 after it.
        ini.appendLine(u'[' + SecaoImpressoraCheque + u']');
        ini.appendLine(Modelo + c.textoModelo());
        ini.appendLine(Porta + c.porta);
        ini.appendLine(Verso + simNao(c.imprimeVerso));
    }
    ini.setValue(SecaoImpressoraCheque, ImprimirOrdenador, simNao(c.imprimeOrdenador));
    ini.setValue(SecaoImpressoraCheque, ImprimirTesoureiro, simNao(c.imprimeTesoureiro));
    ini.setValue(SecaoImpressoraCheque, Assinatura1, c.assinatura1);
    ini.setValue(SecaoImpressoraCheque, TipoAssinatura1, c.tipoAssinatura1);
    ini.setValue(SecaoImpressoraCheque, Assinatura2, c.assinatura2);
    ini.setValue(SecaoImpressoraCheque, TipoAssinatura2, c.tipoAssinatura2);
}

}

#include "ContaBancariaSim.h"

#include "platform/VariantText.h"

#include <algorithm>

namespace {
// The value's text without surrounding blanks, as toString().trimmed() gives
// it (empty for a null), an integer's or a date's written into buffer.
QStringView textoAparado(const QVariant &v, char16_t (&buffer)[24], QString &held)
{
    if (v.isNull())
        return {};
    held = platform::lookUpText(v, buffer);
    return QStringView(held).trimmed();
}

// The number zero-filled to the template's width, then the check digit.
QString comZeros(const QString &modelo, const QVariant &numero, const QVariant &digito = {})
{
    char16_t bufferNumero[24];
    char16_t bufferDigito[24];
    QString guardadoNumero;
    QString guardadoDigito;
    const QStringView n = textoAparado(numero, bufferNumero, guardadoNumero);
    const QStringView d = textoAparado(digito, bufferDigito, guardadoDigito);
    if (n.isEmpty() && d.isEmpty())
        return modelo;
    QString texto;
    texto.reserve(std::max(modelo.size(), n.size()) + d.size());
    if (n.isEmpty())
        texto += modelo;
    else if (n.size() < modelo.size())
        texto.append(QStringView(modelo).first(modelo.size() - n.size())).append(n);
    else
        texto += n;
    texto += d;
    return texto;
}
} // namespace

QString NumeroComZerosSim(const QString &modelo, const QVariant &numero)
{
    return comZeros(modelo, numero);
}

ContaBancariaSim ContaBancariaSimDe(const QVariant &banco, const QVariant &numeroAgencia, const QVariant &dvAgencia,
                                    const QVariant &numeroConta, const QVariant &dvConta)
{
    return {comZeros(QStringLiteral("0000"), banco), comZeros(QStringLiteral("00000"), numeroAgencia, dvAgencia),
            comZeros(QStringLiteral("000000000"), numeroConta, dvConta)};
}

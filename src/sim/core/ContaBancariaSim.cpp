#include "ContaBancariaSim.h"

#include "sim/core/SimRotinas.h"

QString NumeroComZerosSim(const QString &modelo, const QVariant &numero)
{
    const QString texto = numero.isNull() ? QString() : numero.toString().trimmed();
    return texto.isEmpty() ? modelo : CompletaComZeros(modelo, texto);
}

ContaBancariaSim ContaBancariaSimDe(const QVariant &banco, const QVariant &numeroAgencia, const QVariant &dvAgencia,
                                    const QVariant &numeroConta, const QVariant &dvConta)
{
    const auto digito = [](const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    return {NumeroComZerosSim(QStringLiteral("0000"), banco),
            NumeroComZerosSim(QStringLiteral("00000"), numeroAgencia) + digito(dvAgencia),
            NumeroComZerosSim(QStringLiteral("000000000"), numeroConta) + digito(dvConta)};
}

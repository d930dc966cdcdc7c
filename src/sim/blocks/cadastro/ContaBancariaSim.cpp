#include "ContaBancariaSim.h"

namespace {
// A number zero-filled on the left to the width; a longer one stays whole.
QString comZeros(const QString &numero, int largura)
{
    return numero.rightJustified(largura, u'0');
}
} // namespace

QString BancoSim(const QVariant &banco)
{
    return comZeros(banco.isNull() ? QStringLiteral("0") : banco.toString(), 4);
}

QString AgenciaSim(const QVariant &numero, const QString &digito)
{
    return comZeros(numero.isNull() ? QStringLiteral("0") : numero.toString(), 5) + digito;
}

QString NumeroContaSim(const QString &numero, const QString &digito)
{
    return comZeros(numero.trimmed().isEmpty() ? QStringLiteral("0") : numero.trimmed(), 9) + digito;
}

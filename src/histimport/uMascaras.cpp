/*
 * Merges a code into a display mask character by character: "1234" in "0.0.00.00.00" gives
 * "1.2.34.  .  ", and an overlong code keeps its tail.
 */
#include "histimport/uMascaras.h"

namespace histimport {

QString FormataConta(const QString &codigo, const QString &mascara)
{
    QString resultado;
    resultado.reserve(mascara.size() + codigo.size());
    qsizetype proximo = 0;
    for (const QChar c : mascara) {
        if (c != u'0')
            resultado += c;
        else
            resultado += proximo < codigo.size() ? codigo.at(proximo++) : QChar(u' ');
    }
    return resultado + codigo.mid(proximo);
}

}

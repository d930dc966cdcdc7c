#include "sim/core/RemoveAcentos.h"

QString RemoveAcentos(const QString &text)
{
    static const QString acentuadas = QString::fromUtf16(u"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString simples = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
    QString r = text;
    for (QChar &c : r) {
        const qsizetype i = acentuadas.indexOf(c);
        if (i >= 0)
            c = simples.at(i);
    }
    return r;
}

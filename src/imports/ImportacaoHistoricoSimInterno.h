#pragma once
// The SIM history import's shared parts, used by its kinds and by its run.
#include <QString>

namespace importacao_historico {

inline QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

inline QString soNumeros(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

}

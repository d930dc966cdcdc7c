/*
 * Asks Qt for the host name and walks the interface addresses, returning at the first non-loopback
 * IPv4 one and otherwise falling back on the first other address met.
 */
#include "Workstation.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace platform {

QString workstationName()
{
    return QSysInfo::machineHostName();
}

QString workstationAddress()
{
    QString other;
    for (const QHostAddress &a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback())
            continue;
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
        if (other.isEmpty())
            other = a.toString();
    }
    return other.isEmpty() ? QStringLiteral("127.0.0.1") : other;
}

}

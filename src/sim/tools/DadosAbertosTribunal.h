#pragma once
// The audit court's open-data service: plain http, resources under /sim/1_0/,
// on a host that is a setting of the installation (no built-in value).
#include <QString>
#include <QList>
#include <QPair>
#include <QUrl>

namespace platform {
class ClienteWeb;
}

// Where the host is set: varneo.ini, [Tribunal] HostDadosAbertos=<host>[:<port>].
inline const QString SecaoDadosAbertosTribunal = QStringLiteral("Tribunal");
inline const QString ChaveHostDadosAbertosTribunal = QStringLiteral("HostDadosAbertos");

// The host from the settings file. Throws VarneoError, naming the setting,
// when it is not set or is not a bare host with an optional port.
QString HostDadosAbertosTribunal();

// "http://" + host + recurso + "?" + consulta, the query keys in the order given.
QUrl EnderecoDadosAbertosTribunal(const QString &host, const QString &recurso, const QString &consulta);
// The service over https: "https://" + host + "/index.php/sim/1_0/" + recurso
// + ".csv", the query keys in the order given, their values encoded.
QUrl EnderecoSeguroDadosAbertosTribunal(const QString &host, const QString &recurso,
                                        const QList<QPair<QString, QString>> &consulta);

// The request headers every request of the service carries: user agent
// "Mozilla/3.0 (compatible; IndyLibrary)", content type
// "application/x-www-form-urlencoded"; redirects followed.
void ConfiguraClienteTribunal(platform::ClienteWeb &cliente);

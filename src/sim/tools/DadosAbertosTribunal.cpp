/*
 * Reads the open-data host from the settings file, builds request addresses from it and presets
 * the web client. One host check serves the reader and both address builders and answers a bad
 * host with an empty QUrl. The reader turns that into a VarneoError, while the builders hand the
 * empty QUrl back, so their caller has to test for it.
 */
#include "DadosAbertosTribunal.h"

#include "platform/ClienteWeb.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QUrlQuery>

namespace {

// A bare authority: no user, path, query or fragment can ride in with the host.
QUrl autoridade(const QString &host)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(host, QUrl::StrictMode);
    // The raw text is searched as well as the parsed parts, because "@servidor" parses to an empty
    // userInfo(). "servidor:8080" passes; "servidor/sim" gives the empty QUrl.
    const bool nua = url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
                     !host.contains(u'/') && !host.contains(u'?') && !host.contains(u'#') && !host.contains(u'@');
    return nua ? url : QUrl();
}

}

QString HostDadosAbertosTribunal()
{
    const platform::IniFile ini(platform::settingsFilePath());
    const QString host = ini.value(SecaoDadosAbertosTribunal, ChaveHostDadosAbertosTribunal).trimmed();
    const QString onde = QStringLiteral("(%1, seção [%2], chave %3)")
                             .arg(ini.path(), SecaoDadosAbertosTribunal, ChaveHostDadosAbertosTribunal);
    if (host.isEmpty())
        throw VarneoError(QStringLiteral("Servidor de dados abertos do Tribunal não configurado ") + onde);
    if (autoridade(host).isEmpty())
        throw VarneoError(QStringLiteral("Servidor de dados abertos do Tribunal inválido: \"%1\" ").arg(host) + onde);
    return host;
}

QUrl EnderecoDadosAbertosTribunal(const QString &host, const QString &recurso, const QString &consulta)
{
    QUrl url = autoridade(host);
    if (url.isEmpty())
        return url;
    url.setPath(recurso);
    url.setQuery(consulta);
    return url;
}

QUrl EnderecoSeguroDadosAbertosTribunal(const QString &host, const QString &recurso,
                                        const QList<QPair<QString, QString>> &consulta)
{
    QUrl url = autoridade(host);
    if (url.isEmpty())
        return url;
    // Only the scheme changes, so a port in the setting stays: "servidor:8080" is then called over
    // https on 8080.
    url.setScheme(QStringLiteral("https"));
    url.setPath(QStringLiteral("/index.php/sim/1_0/") + recurso + QStringLiteral(".csv"));
    QUrlQuery q;
    q.setQueryItems(consulta);
    url.setQuery(q);
    return url;
}

void ConfiguraClienteTribunal(platform::ClienteWeb &cliente)
{
    cliente.agenteUsuario = QStringLiteral("Mozilla/3.0 (compatible; IndyLibrary)");
    cliente.tipoConteudo = QStringLiteral("application/x-www-form-urlencoded");
    cliente.segueRedirecionamentos = true;
}

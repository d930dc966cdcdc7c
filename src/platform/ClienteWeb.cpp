/*
 * Makes blocking HTTP requests on top of Qt's asynchronous network classes. get and post both go
 * through envia, which checks the address, has pedido build the request from the object's current
 * settings, and runs a local event loop until the reply finishes or stays idle too long. Network
 * failures come back inside the RespostaWeb; exigeSucesso turns them into a WebError for callers
 * that prefer an exception.
 */
#include "ClienteWeb.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

const RespostaWeb &RespostaWeb::exigeSucesso() const
{
    if (!ok())
        throw WebError(erro);
    // Returning the response itself allows the check to be chained onto the request.
    return *this;
}

ClienteWeb::ClienteWeb() : m_rede(std::make_unique<QNetworkAccessManager>())
{
    m_rede->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

ClienteWeb::~ClienteWeb() = default;

namespace {

// The proxy of a request by its host: direct for a bypass prefix.
class FabricaProxy : public QNetworkProxyFactory {
public:
    explicit FabricaProxy(ProxyWeb proxy) : m_proxy(std::move(proxy)) {}
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        if (m_proxy.tipo == ProxyWeb::Tipo::Sistema)
            return systemProxyForQuery(query);
        if (m_proxy.tipo == ProxyWeb::Tipo::Direta)
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        const QString host = query.peerHostName();
        for (const QString &prefixo : m_proxy.ignorados)
            if (!prefixo.trimmed().isEmpty() && host.startsWith(prefixo.trimmed(), Qt::CaseInsensitive))
                return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, m_proxy.servidor, m_proxy.porta, m_proxy.usuario,
                              m_proxy.senha)};
    }

private:
    ProxyWeb m_proxy;
};

}

void ClienteWeb::defineProxy(const ProxyWeb &proxy)
{
    // The factory keeps its own copy of the settings, so a later change to them needs another
    // call.
    m_rede->setProxyFactory(new FabricaProxy(proxy));   // the manager owns it
}

QNetworkRequest ClienteWeb::pedido(const QUrl &url) const
{
    QNetworkRequest r(url);
    if (!agenteUsuario.isEmpty())
        r.setHeader(QNetworkRequest::UserAgentHeader, agenteUsuario);
    if (!tipoConteudo.isEmpty())
        r.setHeader(QNetworkRequest::ContentTypeHeader, tipoConteudo);
    // Set after the two headers above, so an entry of the same name replaces them.
    for (const auto &[nome, valor] : cabecalhos)
        r.setRawHeader(nome, valor);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   segueRedirecionamentos ? QNetworkRequest::NoLessSafeRedirectPolicy
                                          : QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return r;
}

RespostaWeb ClienteWeb::get(const QUrl &url)
{
    return envia(Metodo::Get, url, {});
}

RespostaWeb ClienteWeb::post(const QUrl &url, const QByteArray &corpo)
{
    return envia(Metodo::Post, url, corpo);
}

RespostaWeb ClienteWeb::envia(Metodo metodo, const QUrl &url, const QByteArray &corpo)
{
    RespostaWeb resposta;
    const QString endereco = url.toDisplayString();
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        resposta.erro = QStringLiteral("Endereço inválido: %1").arg(endereco);
        resposta.falha = FalhaWeb::Outra;
        return resposta;
    }

    const QNetworkRequest r = pedido(url);
    std::unique_ptr<QNetworkReply> reply(metodo == Metodo::Get ? m_rede->get(r) : m_rede->post(r, corpo));

    QEventLoop espera;
    QTimer ocioso;
    ocioso.setSingleShot(true);
    bool esgotado = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
    if (tempoLimiteMs > 0) {
        // The limit counts idle time: every byte that moves restarts it.
        const auto reinicia = [&ocioso, this] { ocioso.start(tempoLimiteMs); };
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &ocioso, reinicia);
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &ocioso, reinicia);
        // abort() makes the reply emit finished, which ends the loop; the flag records that the
        // time limit was the cause.
        QObject::connect(&ocioso, &QTimer::timeout, reply.get(), [&esgotado, &reply] {
            esgotado = true;
            reply->abort();
        });
        // This first start covers the time before any progress signal, such as the connection
        // itself.
        ocioso.start(tempoLimiteMs);
    }
    // A reply that has already finished would not emit the signal again, and the loop would never
    // end. While it runs, timers and other events are still handled; only user input waits.
    if (!reply->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    ocioso.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    resposta.status = status.isValid() ? status.toInt() : 0;
    // An aborted reply is closed and has nothing to read. The body of an error answer, such as a
    // 404 page, is still kept.
    if (reply->isOpen())
        resposta.corpo = reply->readAll();
    // Tested before the reply's own error, because abort() also sets one and the timeout would
    // then be classed as Outra. A limit of 1500 ms reads as "1.5 segundos".
    if (esgotado) {
        resposta.erro = QStringLiteral("%1: sem resposta em %2 segundos").arg(endereco).arg(tempoLimiteMs / 1000.0);
        resposta.falha = FalhaWeb::ConexaoPerdida;
    } else if (reply->error() != QNetworkReply::NoError) {
        resposta.erro = QStringLiteral("%1: %2").arg(endereco, reply->errorString());
        // HTTP errors such as 404 or 500 also arrive here as reply errors and, like a refused
        // connection, fall to the default.
        switch (reply->error()) {
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyNotFoundError:
            resposta.falha = FalhaWeb::HostNaoEncontrado;
            break;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::UnknownNetworkError:
            resposta.falha = FalhaWeb::ConexaoPerdida;
            break;
        default:
            resposta.falha = FalhaWeb::Outra;
        }
    } else if (resposta.status < 200 || resposta.status > 299) {
        // A redirect not followed, or an answer without a status line.
        const QString razao = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // With redirects switched off, a 301 ends here. The trim removes the space left when there
        // is no reason phrase.
        resposta.erro = QStringLiteral("%1: resposta HTTP %2 %3").arg(endereco).arg(resposta.status).arg(razao).trimmed();
        resposta.falha = FalhaWeb::Outra;
    }
    return resposta;
}

}

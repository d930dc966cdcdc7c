#include "ClienteWeb.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

const RespostaWeb &RespostaWeb::exigeSucesso() const
{
    if (!ok())
        throw WebError(erro);
    return *this;
}

ClienteWeb::ClienteWeb() : m_rede(std::make_unique<QNetworkAccessManager>())
{
    m_rede->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

ClienteWeb::~ClienteWeb() = default;

QNetworkRequest ClienteWeb::pedido(const QUrl &url) const
{
    QNetworkRequest r(url);
    if (!agenteUsuario.isEmpty())
        r.setHeader(QNetworkRequest::UserAgentHeader, agenteUsuario);
    if (!tipoConteudo.isEmpty())
        r.setHeader(QNetworkRequest::ContentTypeHeader, tipoConteudo);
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
        QObject::connect(&ocioso, &QTimer::timeout, reply.get(), [&esgotado, &reply] {
            esgotado = true;
            reply->abort();
        });
        ocioso.start(tempoLimiteMs);
    }
    if (!reply->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    ocioso.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    resposta.status = status.isValid() ? status.toInt() : 0;
    if (reply->isOpen())
        resposta.corpo = reply->readAll();
    if (esgotado) {
        resposta.erro = QStringLiteral("%1: sem resposta em %2 segundos").arg(endereco).arg(tempoLimiteMs / 1000.0);
    } else if (reply->error() != QNetworkReply::NoError) {
        resposta.erro = QStringLiteral("%1: %2").arg(endereco, reply->errorString());
    } else if (resposta.status < 200 || resposta.status > 299) {
        // A redirect not followed, or an answer without a status line.
        const QString razao = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        resposta.erro = QStringLiteral("%1: resposta HTTP %2 %3").arg(endereco).arg(resposta.status).arg(razao).trimmed();
    }
    return resposta;
}

}

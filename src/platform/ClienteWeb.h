#pragma once
// A synchronous HTTP client: one request at a time, the caller's thread waits
// (its pending events still run) until the whole answer has arrived, the
// transfer fails or stays idle past the time limit.
#include "Errors.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

namespace platform {

// A request that did not end with a success status; message() names the
// address and the reason (the client's message or the status received).
class WebError : public VarneoError {
public:
    using VarneoError::VarneoError;
};

// What kind of failure ended a request.
enum class FalhaWeb { Nenhuma, HostNaoEncontrado, ConexaoPerdida, Outra };

struct RespostaWeb {
    int status = 0;       // HTTP status of the last answer (0: none arrived)
    FalhaWeb falha = FalhaWeb::Nenhuma;
    QByteArray corpo;     // the body as received, byte for byte
    QString erro;         // empty only for a 2xx answer received whole
    bool ok() const { return erro.isEmpty(); }
    // Throws WebError unless ok().
    const RespostaWeb &exigeSucesso() const;
};

// How requests reach the network: the system's proxy settings, directly, or
// through the given HTTP proxy (hosts beginning with a bypass prefix go
// directly; the user and password answer the proxy's challenge only).
struct ProxyWeb {
    enum class Tipo { Sistema, Direta, Servidor };
    Tipo tipo = Tipo::Sistema;
    QString servidor;
    quint16 porta = 8080;
    QStringList ignorados;
    QString usuario;
    QString senha;
};

class ClienteWeb {
public:
    ClienteWeb();
    ~ClienteWeb();
    ClienteWeb(const ClienteWeb &) = delete;
    ClienteWeb &operator=(const ClienteWeb &) = delete;

    QString agenteUsuario;                          // User-Agent ("" : the library's own)
    QString tipoConteudo;                           // Content-Type ("" : none)
    QList<QPair<QByteArray, QByteArray>> cabecalhos;   // further request headers
    bool segueRedirecionamentos = true;             // redirects to http or https are followed
    int tempoLimiteMs = 0;                          // idle time that ends a transfer (0: none)

    void defineProxy(const ProxyWeb &proxy);

    // Never throws for a failed request: the answer says what went wrong.
    RespostaWeb get(const QUrl &url);
    RespostaWeb post(const QUrl &url, const QByteArray &corpo);

private:
    enum class Metodo { Get, Post };
    RespostaWeb envia(Metodo metodo, const QUrl &url, const QByteArray &corpo);
    QNetworkRequest pedido(const QUrl &url) const;

    std::unique_ptr<QNetworkAccessManager> m_rede;
};

}

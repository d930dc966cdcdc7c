#pragma once
// A one-thread HTTP server on the loopback interface for the web client's
// tests: it answers each request with the bytes its handler returns (nothing
// at all when the handler returns an empty answer) and keeps every request.
// It runs inside the event loop the client waits in, so no thread and no
// sleep is needed. Link the test program with Qt6::Network. Given a TLS
// configuration it answers over TLS (HTTPS) instead.
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

class ServidorHttpTeste {
public:
    struct Pedido {
        QByteArray metodo;
        QByteArray alvo;                          // path and query as sent
        QMap<QByteArray, QByteArray> cabecalhos;  // names lower-cased
        QByteArray corpo;
    };
    using Responde = std::function<QByteArray(const Pedido &)>;

    explicit ServidorHttpTeste(Responde responde)
        : m_dono(std::make_unique<QTcpServer>()), m_servidor(*m_dono), m_responde(std::move(responde))
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, &m_servidor, [this] { aceita(); });
    }
    // Over TLS with the configuration's certificate (connections taken once encrypted).
    ServidorHttpTeste(Responde responde, const QSslConfiguration &tls)
        : m_dono(std::make_unique<QSslServer>()), m_servidor(*m_dono), m_responde(std::move(responde))
    {
        static_cast<QSslServer &>(m_servidor).setSslConfiguration(tls);
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QTcpServer::pendingConnectionAvailable, &m_servidor, [this] { aceita(); });
    }

    bool escutando() const { return m_servidor.isListening(); }
    quint16 porta() const { return m_porta ? m_porta : m_servidor.serverPort(); }
    // "127.0.0.1:<port>", as the host setting holds it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(porta()); }
    // Stops listening: a later request to the port is refused.
    void fecha()
    {
        m_porta = m_servidor.serverPort();
        m_servidor.close();
    }

    const std::vector<Pedido> &pedidos() const { return m_pedidos; }

    // A whole answer: status line, Content-Length, the extra header lines, the body.
    static QByteArray resposta(int status, const QByteArray &razao, const QByteArray &corpo,
                               const QByteArray &cabecalhos = {})
    {
        return "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao + "\r\nContent-Length: " +
               QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n" + cabecalhos + "\r\n" + corpo;
    }

private:
    void aceita()
    {
        while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
            auto recebido = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recebido] {
                recebido->append(s->readAll());
                Pedido p;
                if (!completo(*recebido, p))
                    return;
                recebido->clear();
                m_pedidos.push_back(p);
                const QByteArray r = m_responde(p);
                if (r.isEmpty())
                    return;   // never answers
                s->write(r);
                s->disconnectFromHost();
            });
        }
    }

    static bool completo(const QByteArray &dados, Pedido &p)
    {
        const qsizetype fim = dados.indexOf("\r\n\r\n");
        if (fim < 0)
            return false;
        const QList<QByteArray> linhas = dados.left(fim).split('\n');
        const QList<QByteArray> inicio = linhas.first().trimmed().split(' ');
        p.metodo = inicio.value(0);
        p.alvo = inicio.value(1);
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const qsizetype dois = linhas[i].indexOf(':');
            if (dois > 0)
                p.cabecalhos[linhas[i].left(dois).trimmed().toLower()] = linhas[i].mid(dois + 1).trimmed();
        }
        const qsizetype tamanho = p.cabecalhos.value("content-length", "0").toLongLong();
        if (dados.size() - (fim + 4) < tamanho)
            return false;
        p.corpo = dados.mid(fim + 4, tamanho);
        return true;
    }

    std::unique_ptr<QTcpServer> m_dono;
    QTcpServer &m_servidor;
    Responde m_responde;
    std::vector<Pedido> m_pedidos;
    quint16 m_porta = 0;
};

}

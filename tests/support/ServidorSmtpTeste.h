/*
 * Answers a scripted SMTP dialogue from a second thread while the test's thread drives the client.
 * ServidorSmtpTeste owns the thread and the listening core; the core gives each connection its own
 * parsing state and writes what it receives into one SessaoSmtp shared by all connections. The
 * test reaches that record only through recusa() and sessao(), which take the same mutex as the
 * parser.
 */
#pragma once
// A one-thread SMTP server on the loopback interface for the mail client's
// tests. It offers STARTTLS with a test certificate (unless told not to), takes
// AUTH LOGIN, keeps the envelope and the message, and can refuse recipients.
// It runs in a thread of its own: the client blocks while it says QUIT.
// Link the test program with Qt6::Network.
#include "CertificadoTeste.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QSslSocket>
#include <QTcpServer>
#include <memory>

namespace testing_support {

struct SessaoSmtp {
    QByteArray recusaDestinatario;   // every recipient is refused with this reply when set
    QByteArray emClaro;   // every byte received before TLS began
    QByteArray usuario;   // the decoded AUTH LOGIN answers
    QByteArray senha;
    QByteArray remetente;
    // Holds the text after "RCPT TO:" with its angle brackets, and grows across messages.
    QList<QByteArray> destinatarios;
    QByteArray mensagem;  // the DATA, dot-unstuffed, without its final dot line
};

// The mutex covers sessao alone; the certificate is made in the constructor, before the thread
// starts, and only read afterwards.
class NucleoSmtpTeste : public QTcpServer {
public:
    explicit NucleoSmtpTeste(bool ofereceTls) : m_ofereceTls(ofereceTls) {}

    QMutex trava;
    SessaoSmtp sessao;
    CertificadoTeste certificado;

protected:
    // Replaces the default handling so that the socket can switch to TLS later. The lambda shares
    // ownership of the state, which therefore lives as long as the socket's connection to it.
    void incomingConnection(qintptr descritor) override
    {
        auto *s = new QSslSocket(this);
        s->setSocketDescriptor(descritor);
        s->setSslConfiguration(certificado.servidor());
        auto estado = std::make_shared<Estado>();
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QSslSocket::readyRead, s, [this, s, estado] { recebe(s, *estado); });
        s->write("220 127.0.0.1 ESMTP\r\n");
    }

private:
    struct Estado {
        QByteArray buffer;
        bool dados = false;
        bool tls = false;
        int login = 0;   // 1: user awaited, 2: password awaited
    };

    // TCP may split or join lines, so an unfinished one waits in the buffer: "MAIL FR" followed by
    // "OM:<a>\r\n" is handled once, on the second call. Message data and login answers are tested
    // before commands, so their text is never taken for one.
    void recebe(QSslSocket *s, Estado &e)
    {
        const QByteArray novo = s->readAll();
        QMutexLocker guarda(&trava);
        SessaoSmtp &d = sessao;
        if (!e.tls)
            d.emClaro += novo;
        e.buffer += novo;
        qsizetype fim;
        while ((fim = e.buffer.indexOf("\r\n")) >= 0) {
            const QByteArray linha = e.buffer.left(fim);
            e.buffer.remove(0, fim + 2);
            if (e.dados) {
                if (linha == ".") {
                    e.dados = false;
                    s->write("250 2.0.0 Aceita\r\n");
                } else {
                    // Undoes dot-stuffing: "..x" is kept as ".x", while a lone "." has already
                    // ended the message above.
                    d.mensagem += (linha.startsWith("..") ? linha.mid(1) : linha) + "\r\n";
                }
                continue;
            }
            if (e.login == 1) {
                d.usuario = QByteArray::fromBase64(linha);
                e.login = 2;
                s->write("334 UGFzc3dvcmQ6\r\n");
                continue;
            }
            if (e.login == 2) {
                d.senha = QByteArray::fromBase64(linha);
                e.login = 0;
                s->write("235 2.7.0 Autenticado\r\n");
                continue;
            }
            // Upper case serves matching only; addresses and base64 are cut from linha, where case
            // matters.
            const QByteArray comando = linha.toUpper();
            if (comando.startsWith("EHLO") || comando.startsWith("HELO")) {
                s->write(m_ofereceTls && !e.tls ? "250-127.0.0.1\r\n250-STARTTLS\r\n250 AUTH LOGIN\r\n"
                                                : "250-127.0.0.1\r\n250 AUTH LOGIN\r\n");
            } else if (comando == "STARTTLS" && m_ofereceTls && !e.tls) {
                s->write("220 2.0.0 Pronto\r\n");
                // The reply must leave in plain text before encryption starts. Clearing the buffer
                // drops whatever the client sent behind STARTTLS, so it can't run as a command
                // inside TLS, and also ends the loop.
                s->flush();
                e.tls = true;
                e.buffer.clear();
                s->startServerEncryption();
            } else if (comando.startsWith("AUTH LOGIN")) {
                // The user name may come on the command line itself, after its 10 characters; then
                // only the password is still awaited.
                const QByteArray inicial = linha.mid(10).trimmed();
                if (inicial.isEmpty()) {
                    e.login = 1;
                    s->write("334 VXNlcm5hbWU6\r\n");
                } else {
                    d.usuario = QByteArray::fromBase64(inicial);
                    e.login = 2;
                    s->write("334 UGFzc3dvcmQ6\r\n");
                }
            } else if (comando.startsWith("MAIL FROM:")) {
                d.remetente = linha.mid(10).trimmed();
                s->write("250 2.1.0 OK\r\n");
            } else if (comando.startsWith("RCPT TO:")) {
                // A refused recipient is not recorded.
                if (!d.recusaDestinatario.isEmpty()) {
                    s->write(d.recusaDestinatario + "\r\n");
                } else {
                    d.destinatarios << linha.mid(8).trimmed();
                    s->write("250 2.1.5 OK\r\n");
                }
            } else if (comando == "DATA") {
                e.dados = true;
                s->write("354 Envie\r\n");
            } else if (comando == "QUIT") {
                s->write("221 2.0.0 Fim\r\n");
                s->disconnectFromHost();
            } else if (comando == "RSET" || comando == "NOOP") {
                s->write("250 2.0.0 OK\r\n");
            } else {
                s->write("502 5.5.2 Comando desconhecido\r\n");
            }
        }
    }

    bool m_ofereceTls;
};

class ServidorSmtpTeste {
public:
    explicit ServidorSmtpTeste(bool ofereceTls = true) : m_nucleo(new NucleoSmtpTeste(ofereceTls))
    {
        // From here on the core's events, and so recebe(), run in m_linha.
        m_nucleo->moveToThread(&m_linha);
        m_linha.start();
        // listen() has to run in the thread the server lives in. The blocking call means m_porta
        // is set before the constructor returns; it stays 0 if listening fails, and pronto() is
        // then false.
        QMetaObject::invokeMethod(
            m_nucleo, [this] { m_porta = m_nucleo->listen(QHostAddress::LocalHost, 0) ? m_nucleo->serverPort() : 0; },
            Qt::BlockingQueuedConnection);
    }
    ~ServidorSmtpTeste()
    {
        // The core and its child sockets must be destroyed in their own thread, and before quit(),
        // since a stopped event loop would never run the call and this thread would wait forever.
        QMetaObject::invokeMethod(m_nucleo, [this] { delete m_nucleo; }, Qt::BlockingQueuedConnection);
        m_linha.quit();
        m_linha.wait();
    }

    bool pronto() const { return m_porta != 0 && m_nucleo->certificado.pronto(); }
    quint16 serverPort() const { return m_porta; }
    // The CA file that makes the server's certificate trusted.
    QString certificados() const { return m_nucleo->certificado.arquivo(); }

    // Takes the whole reply without its line end, and applies to RCPT commands handled from then
    // on; an empty value accepts recipients again.
    void recusa(const QByteArray &resposta)
    {
        QMutexLocker guarda(&m_nucleo->trava);
        m_nucleo->sessao.recusaDestinatario = resposta;
    }
    // Returns a copy made under the lock, so the caller's snapshot doesn't change as more lines
    // arrive.
    SessaoSmtp sessao() const
    {
        QMutexLocker guarda(&m_nucleo->trava);
        return m_nucleo->sessao;
    }

private:
    QThread m_linha;
    NucleoSmtpTeste *m_nucleo;
    quint16 m_porta = 0;
};

}

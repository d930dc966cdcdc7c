/*
 * The constructor runs openssl once to write a key and a certificate into a temporary folder, then
 * loads both into memory. Callers check pronto() before they use servidor(), since a failed run
 * raises no error and only leaves null members. The path from arquivo() is good only while the
 * object lives, because QTemporaryDir deletes the folder with it.
 */
#pragma once
// A self-signed certificate for 127.0.0.1 made with openssl for a loopback TLS
// server of a test; certificado.pem is also the CA file a client trusts.
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

namespace testing_support {

class CertificadoTeste {
public:
    CertificadoTeste()
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-days"),
                       QStringLiteral("2"), QStringLiteral("-keyout"), m_pasta.filePath(QStringLiteral("chave.pem")),
                       QStringLiteral("-out"), arquivo()});
        openssl.waitForFinished(60000);
        // With no readable file the list is empty and value(0) gives a null certificate, which
        // pronto() reports.
        certificado = QSslCertificate::fromPath(arquivo()).value(0);
        QFile chave(m_pasta.filePath(QStringLiteral("chave.pem")));
        // The key needs no passphrase here because -nodes wrote it unencrypted; the local file
        // hides the member, hence this->.
        if (chave.open(QIODevice::ReadOnly))
            this->chave = QSslKey(chave.readAll(), QSsl::Rsa);
    }
    bool pronto() const { return !certificado.isNull() && !chave.isNull(); }
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("certificado.pem")); }
    // A server configuration presenting the certificate.
    QSslConfiguration servidor() const
    {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setLocalCertificate(certificado);
        c.setPrivateKey(chave);
        return c;
    }

    QSslCertificate certificado;
    QSslKey chave;

private:
    QTemporaryDir m_pasta;
};

}

#pragma once
// The backup mailed to support: the settings of the mail account, the message's
// body and recipients, and the send over SMTP. TLS is always required before the
// account's password is sent (STARTTLS on a plain port, implicit TLS on 465).
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class IniFile;
}

// varneo.ini, section EmailSuporte. No value is built in; the password is never
// shown or logged.
struct ConfiguracaoEmail {
    QString servidor;
    int porta = 25;
    QString usuario;
    QString senha;
    QString remetente;
    QString suporte;        // the support addresses, comma-separated
    QString certificados;   // a file of trusted CA certificates; empty: the system's
    // Without a user TLS is used when the server offers it; with one it stays
    // required unless senhaSemTls lets the password go over a plain connection.
    bool tlsSeOferecido = false;
    bool senhaSemTls = false;
};

ConfiguracaoEmail LeConfiguracaoEmail(const platform::IniFile &ini);

struct MensagemEmail {
    QString remetente;
    QStringList destinatarios;
    QString assunto;
    QStringList corpo;
    QString anexo;   // the file attached (it must exist)
    QString tipoAnexo = QStringLiteral("application/octet-stream");
};

// The body's lines for an archive, the sender's user, entity and sector.
QStringList CorpoEmail(const QString &anexo, const QString &utilizador, const QString &entidade,
                       const QString &setor);
// The support addresses followed by each comma-separated copy address.
QStringList Destinatarios(const QString &suporte, const QString &copias);

// Sends the message; throws VarneoError with the server's reply (or the
// client's message) on any failure. espera runs while the transfer waits;
// estado hears the client's status ("Conectando a <servidor>...", "Conectado.",
// "Desconectado.").
void EnviaEmail(const ConfiguracaoEmail &configuracao, const MensagemEmail &mensagem,
                const std::function<void()> &espera = {},
                const std::function<void(const QString &)> &estado = {});

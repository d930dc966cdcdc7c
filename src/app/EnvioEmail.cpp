/*
 * Sends one message with one attached file through libcurl's SMTP client, and supplies the
 * settings, body lines and recipient list that go into it. EnviaEmail checks its input, sets up an
 * easy handle and drives it through a multi handle, so that the caller's espera can run between
 * steps of a send that otherwise blocks. While the transfer runs, libcurl's debug callback records
 * the server's last refusal and reports the connection in a structure shared with EnviaEmail. Once
 * it ends, the result code decides between a plain return and an exception built from that record.
 */
#include "app/EnvioEmail.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QFileInfo>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

// EmailRelatorio.cpp has a constant of the same name for its own section; each is local to its
// file.
const QString Secao = QStringLiteral("EmailSuporte");

// Blank entries are dropped and order and duplicates are kept: "a, ,b" gives "a" and "b", and an
// empty text gives an empty list.
QStringList enderecos(const QString &lista)
{
    QStringList r;
    for (const QString &e : lista.split(QLatin1Char(',')))
        if (!e.trimmed().isEmpty())
            r << e.trimmed();
    return r;
}

QByteArray envelope(const QString &endereco)
{
    return '<' + endereco.toUtf8() + '>';
}

// Shared between EnviaEmail and depura for one send. estado must point to a std::function before
// the transfer starts, since depura dereferences the pointer and tests only whether the function
// is empty.
struct Depuracao {
    QByteArray resposta;   // the server's last refusal
    const std::function<void(const QString &)> *estado = nullptr;
    bool conectado = false;
};

// The server's last refusal (a 4xx or 5xx reply), kept to describe the
// failure; the connection's progress told to the status listener. Nothing the
// client sends is looked at.
int depura(CURL *, curl_infotype tipo, char *dados, size_t tamanho, void *d)
{
    auto &depuracao = *static_cast<Depuracao *>(d);
    // libcurl passes the data without a terminating zero, so the length must be given; trimming
    // removes the reply's line end.
    const QByteArray linha = QByteArray(dados, qsizetype(tamanho)).trimmed();
    // A reply such as "550 No such user" is kept whole, code included, and a later refusal
    // replaces it. A "250" reply does not clear it, so it counts only once the transfer has
    // failed.
    if (tipo == CURLINFO_HEADER_IN && (linha.startsWith('4') || linha.startsWith('5')))
        depuracao.resposta = linha;
    // The flag keeps "Conectado." to one report per send and later tells EnviaEmail whether a
    // disconnection is worth reporting.
    if (tipo == CURLINFO_TEXT && linha.startsWith("Connected to") && !depuracao.conectado) {
        depuracao.conectado = true;
        if (*depuracao.estado)
            (*depuracao.estado)(QStringLiteral("Conectado."));
    }
    return 0;
}

// Owns every libcurl object of one send, so that each exit from EnviaEmail, exceptions included,
// releases them. The easy handle leaves the multi handle before either is destroyed, as libcurl
// requires. The lists and the MIME tree must last as long as the transfer, because the handle
// refers to them without copying.
struct Curl {
    CURL *easy = curl_easy_init();
    CURLM *multi = curl_multi_init();
    curl_slist *destinatarios = nullptr;
    curl_slist *cabecalhos = nullptr;
    curl_mime *mime = nullptr;
    ~Curl()
    {
        curl_multi_remove_handle(multi, easy);
        curl_mime_free(mime);
        curl_slist_free_all(destinatarios);
        curl_slist_free_all(cabecalhos);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

}

// tlsSeOferecido and senhaSemTls keep their false defaults, so EnviaEmail demands TLS for this
// account even without a user.
ConfiguracaoEmail LeConfiguracaoEmail(const platform::IniFile &ini)
{
    ConfiguracaoEmail c;
    c.servidor = ini.value(Secao, QStringLiteral("Servidor")).trimmed();
    bool ok = false;
    const int porta = ini.value(Secao, QStringLiteral("Porta")).trimmed().toInt(&ok);
    // A missing, non-numeric or out-of-range port leaves the default of 25.
    if (ok && porta > 0 && porta < 65536)
        c.porta = porta;
    c.usuario = ini.value(Secao, QStringLiteral("Usuario"));
    c.senha = ini.value(Secao, QStringLiteral("Senha"));
    c.remetente = ini.value(Secao, QStringLiteral("Remetente")).trimmed();
    c.suporte = ini.value(Secao, QStringLiteral("Suporte")).trimmed();
    c.certificados = ini.value(Secao, QStringLiteral("CertificadosCA")).trimmed();
    return c;
}

// Only the file's name enters the body, not its folder. The lines carry no line ends; EnviaEmail
// joins them.
QStringList CorpoEmail(const QString &anexo, const QString &utilizador, const QString &entidade,
                       const QString &setor)
{
    const QString traco(60, QLatin1Char('-'));
    return {QStringLiteral("SISTEMA DE ENVIO DE BACKUP DE BASES DE DADOS"),
            traco,
            QStringLiteral("NOME DO ARQUIVO: ") + QFileInfo(anexo).fileName(),
            QString(),
            QStringLiteral("UTILIZADOR: ") + utilizador,
            QStringLiteral("ENTIDADE: ") + entidade,
            QStringLiteral("SETOR: ") + setor,
            traco};
}

QStringList Destinatarios(const QString &suporte, const QString &copias)
{
    return enderecos(suporte) + enderecos(copias);
}

void EnviaEmail(const ConfiguracaoEmail &configuracao, const MensagemEmail &mensagem,
                const std::function<void()> &espera, const std::function<void(const QString &)> &estado)
{
    // Global initialisation must come before the first handle is created; call_once makes
    // concurrent first sends wait for it.
    static std::once_flag inicio;
    std::call_once(inicio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    if (configuracao.servidor.isEmpty())
        throw VarneoError(QStringLiteral("O servidor de email não foi configurado."));
    if (mensagem.destinatarios.isEmpty())
        throw VarneoError(QStringLiteral("Nenhum destinatário foi informado."));
    if (!QFileInfo(mensagem.anexo).isFile())
        throw VarneoError(QStringLiteral("O arquivo ") + mensagem.anexo + QStringLiteral(" não foi encontrado!"));

    Curl c;
    if (!c.easy || !c.multi)
        throw VarneoError(QStringLiteral("Não foi possível iniciar o cliente de email."));
    // Starts zeroed so that a first character of zero means libcurl wrote no message, which the
    // final throw tests.
    char erro[CURL_ERROR_SIZE] = {};
    Depuracao depuracao;
    depuracao.estado = &estado;
    QByteArray &resposta = depuracao.resposta;
    const QByteArray url = (configuracao.porta == 465 ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) +
                           configuracao.servidor.toUtf8() + ':' + QByteArray::number(configuracao.porta);
    const QByteArray usuario = configuracao.usuario.toUtf8();
    const QByteArray senha = configuracao.senha.toUtf8();
    const QByteArray remetente = envelope(mensagem.remetente);
    // The certificate and attachment paths are opened as local files and so use the local
    // encoding, while the attachment's name travels inside the message as UTF-8.
    const QByteArray certificados = configuracao.certificados.toLocal8Bit();
    const QByteArray anexo = mensagem.anexo.toLocal8Bit();
    const QByteArray nomeAnexo = QFileInfo(mensagem.anexo).fileName().toUtf8();
    const QByteArray corpo = mensagem.corpo.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";

    curl_easy_setopt(c.easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(c.easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Plain transport is accepted only if all three conditions hold. On port 25 with
    // tlsSeOferecido set and no user, TLS is tried and the send goes on without it if it is not
    // offered. Adding a user makes TLS mandatory again unless senhaSemTls is set. Port 465 is TLS
    // from the first byte, so it is never optional there.
    const bool tlsOpcional = configuracao.porta != 465 && configuracao.tlsSeOferecido
                             && (configuracao.usuario.isEmpty() || configuracao.senhaSemTls);
    curl_easy_setopt(c.easy, CURLOPT_USE_SSL, long(tlsOpcional ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(c.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificados.isEmpty())
        curl_easy_setopt(c.easy, CURLOPT_CAINFO, certificados.constData());
    curl_easy_setopt(c.easy, CURLOPT_CONNECTTIMEOUT_MS, 1000L);
    curl_easy_setopt(c.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.easy, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c.easy, CURLOPT_DEBUGFUNCTION, depura);
    curl_easy_setopt(c.easy, CURLOPT_DEBUGDATA, &depuracao);
    curl_easy_setopt(c.easy, CURLOPT_VERBOSE, 1L);
    if (!usuario.isEmpty()) {
        curl_easy_setopt(c.easy, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c.easy, CURLOPT_PASSWORD, senha.constData());
        // Restricts the login to the LOGIN mechanism; a server that offers only others fails the
        // send.
        curl_easy_setopt(c.easy, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(c.easy, CURLOPT_MAIL_FROM, remetente.constData());
    // This list decides who receives the message; the To header below is only what the reader
    // sees. An address entered twice is listed twice.
    for (const QString &d : mensagem.destinatarios)
        c.destinatarios = curl_slist_append(c.destinatarios, envelope(d).constData());
    curl_easy_setopt(c.easy, CURLOPT_MAIL_RCPT, c.destinatarios);

    c.cabecalhos = curl_slist_append(c.cabecalhos, ("From: " + remetente).constData());
    c.cabecalhos = curl_slist_append(c.cabecalhos, ("To: " + mensagem.destinatarios.join(QStringLiteral(", ")).toUtf8()).constData());
    c.cabecalhos = curl_slist_append(c.cabecalhos, ("Subject: " + mensagem.assunto.toUtf8()).constData());
    curl_easy_setopt(c.easy, CURLOPT_HTTPHEADER, c.cabecalhos);

    c.mime = curl_mime_init(c.easy);
    curl_mimepart *texto = curl_mime_addpart(c.mime);
    curl_mime_data(texto, corpo.constData(), size_t(corpo.size()));
    curl_mime_type(texto, "text/plain; charset=UTF-8");
    curl_mime_encoder(texto, "quoted-printable");
    curl_mimepart *arquivo = curl_mime_addpart(c.mime);
    curl_mime_filedata(arquivo, anexo.constData());
    // Must follow curl_mime_filedata, which sets a file name of its own from the path.
    curl_mime_filename(arquivo, nomeAnexo.constData());
    const QByteArray tipoAnexo = mensagem.tipoAnexo.toUtf8();
    curl_mime_type(arquivo, tipoAnexo.constData());
    curl_mime_encoder(arquivo, "base64");
    curl_easy_setopt(c.easy, CURLOPT_MIMEPOST, c.mime);

    if (estado)
        estado(QStringLiteral("Conectando a %1...").arg(configuracao.servidor));
    curl_multi_add_handle(c.multi, c.easy);
    int ativos = 1;
    while (ativos) {
        if (curl_multi_perform(c.multi, &ativos) != CURLM_OK)
            break;
        if (!ativos)
            break;
        // Waits for network activity for at most 10 ms, so espera runs often even when the server
        // is slow.
        curl_multi_poll(c.multi, nullptr, 0, 10, nullptr);
        if (espera)
            espera();
    }
    // Stays in place if the loop broke off on a multi error and no finished transfer is queued, so
    // that case is reported as a failure too.
    CURLcode resultado = CURLE_FAILED_INIT;
    int fila = 0;
    while (CURLMsg *m = curl_multi_info_read(c.multi, &fila))
        if (m->msg == CURLMSG_DONE)
            resultado = m->data.result;
    if (estado && depuracao.conectado)
        estado(QStringLiteral("Desconectado."));
    if (resultado == CURLE_OK)
        return;
    // A refusal is described by the server's own reply; anything else by the client.
    if (!resposta.isEmpty())
        throw VarneoError(QString::fromUtf8(resposta));
    throw VarneoError(QString::fromUtf8(*erro ? erro : curl_easy_strerror(resultado)));
}

/*
 * Sends a report's PDF through a local test SMTP server and checks what that server recorded.
 * Settings are written to a real ini file and read back by the program's own reader, so the tests
 * cover the path from file to message. The session's clear-text part, password and message show
 * whether the password was protected, refused or allowed in clear.
 */
#include "app/EmailRelatorio.h"

#include "ServidorSmtpTeste.h"
#include "TestSupport.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Report.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;
using testing_support::ServidorSmtpTeste;

namespace {

const QString Senha = QStringLiteral("s3nh4-Rel");

// Prepares a one-column report of 80 rows, from Lançamento 0 to Lançamento 79, with accents in
// both its name and its text.
PreparedReport relatorio()
{
    Report r;
    r.name = QStringLiteral("Balancete de Março");
    r.master.rows = Rows({QStringLiteral("T")});
    for (int i = 0; i < 80; ++i)
        r.master.rows.append({QStringLiteral("Lançamento %1").arg(i)});
    r.master.band.height = 6;
    r.master.band.add(Item::field({0, 0, 100, 5}, QStringLiteral("T")));
    return r.prepare();
}

ConfiguracaoEmail configuracao(const ServidorSmtpTeste &servidor, const QString &pasta, const QString &extra = {})
{
    // Opening for writing empties the file, so a later call with the same folder replaces the
    // earlier settings.
    QFile ini(pasta + QStringLiteral("/varneo.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    // The port fills %1 first; the other three values then go in together, so a percent sign
    // within one isn't taken for a placeholder. The extra lines come last, still inside the
    // section, and must bring their own line ends.
    ini.write(QStringLiteral("[EmailRelatorios]\r\nServidor=127.0.0.1\r\nPorta=%1\r\nUsuario=contabil@prefeitura.test\r\n"
                             "Senha=%2\r\nRemetente=contabil@prefeitura.test\r\nCertificadosCA=%3\r\n%4")
                  .arg(servidor.serverPort())
                  .arg(Senha, servidor.certificados(), extra)
                  .toUtf8());
    // Closing flushes the text to disk before the reader opens the file by name.
    ini.close();
    return LeConfiguracaoEmailRelatorios(platform::IniFile(ini.fileName()));
}

// Returns the decoded attachment, or nothing when no part has that file name. The name must appear
// in quotes as the same raw bytes.
QByteArray anexoPdf(const QByteArray &mensagem, const QByteArray &nome)
{
    const qsizetype cabecalho = mensagem.indexOf("filename=\"" + nome + '"');
    if (cabecalho < 0)
        return {};
    // The part's headers end at the first blank line; 4 is the length of the two line breaks
    // skipped.
    const qsizetype inicio = mensagem.indexOf("\r\n\r\n", cabecalho) + 4;
    // The next boundary starts with two hyphens on a new line, which base64 text can't contain, so
    // the search can't stop inside the data.
    const qsizetype fim = mensagem.indexOf("\r\n--", inicio);
    return QByteArray::fromBase64(mensagem.mid(inicio, fim - inicio).replace("\r\n", ""));
}

// Turns a thrown VarneoError into its message, with an empty string for success. Other exceptions
// pass through and fail the test.
QString falha(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VarneoError &e) {
        return e.message();
    }
    return {};
}

void pump()
{
    // Handles the Qt events already pending and returns without waiting for more.
    QCoreApplication::processEvents();
}

}

TEST(EmailRelatorio, TheReportGoesAsItsPdfOverTls)
{
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.pronto());
    QTemporaryDir pasta;
    const ConfiguracaoEmail c = configuracao(servidor, pasta.path());
    EXPECT_EQ(c.porta, servidor.serverPort());
    const QString pdf = pasta.filePath(QStringLiteral("Balancete de Março.pdf"));
    relatorio().exportPdf(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("%PDF-"));

    EXPECT_EQ(falha([&] {
                  EnviaRelatorioPorEmail(c, {{QStringLiteral("tce@corte.test")}, QStringLiteral("Balancete de Março")},
                                         pdf, pump);
              }),
              QString());
    const testing_support::SessaoSmtp sessao = servidor.sessao();
    EXPECT_EQ(sessao.senha, Senha.toUtf8());
    // STARTTLS must be seen in clear, but AUTH must not: the login may begin only after
    // encryption, even though the server did receive the password.
    EXPECT_TRUE(sessao.emClaro.contains("STARTTLS"));
    EXPECT_FALSE(sessao.emClaro.contains("AUTH"));
    EXPECT_EQ(sessao.destinatarios, QList<QByteArray>{"<tce@corte.test>"});
    EXPECT_TRUE(sessao.mensagem.contains("application/pdf"));
    // Comparing with the file's bytes shows that encoding and line wrapping lost nothing.
    EXPECT_EQ(anexoPdf(sessao.mensagem, QStringLiteral("Balancete de Março.pdf").toUtf8()), bytes);
}

TEST(EmailRelatorio, ThePasswordNeverGoesInClearUnlessTheSettingsSaySo)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("r.pdf"));
    relatorio().exportPdf(pdf);
    const EnvioRelatorio envio{{QStringLiteral("tce@corte.test")}, {}};
    {
        // False gives a server that offers no TLS. Each block has its own server, so a recorded
        // session belongs to one case.
        ServidorSmtpTeste semTls(false);
        ASSERT_TRUE(semTls.pronto());
        EXPECT_FALSE(falha([&] { EnviaRelatorioPorEmail(configuracao(semTls, pasta.path()), envio, pdf, pump); }).isEmpty());
        EXPECT_TRUE(semTls.sessao().senha.isEmpty());
        EXPECT_FALSE(semTls.sessao().emClaro.contains("AUTH"));
        // The whole sending is refused; the message isn't delivered without a login instead.
        EXPECT_TRUE(semTls.sessao().mensagem.isEmpty());
    }
    {
        // Without a user the message goes over the plain connection the server offers.
        ServidorSmtpTeste semTls(false);
        ConfiguracaoEmail c = configuracao(semTls, pasta.path());
        // Only the user is removed. The password stays in the settings, yet must not reach the
        // server.
        c.usuario.clear();
        EXPECT_EQ(falha([&] { EnviaRelatorioPorEmail(c, envio, pdf, pump); }), QString());
        EXPECT_TRUE(semTls.sessao().senha.isEmpty());
        EXPECT_FALSE(semTls.sessao().mensagem.isEmpty());
    }
    {
        // SenhaSemTLS=1 lets the password go in clear.
        ServidorSmtpTeste semTls(false);
        const ConfiguracaoEmail c = configuracao(semTls, pasta.path(), QStringLiteral("SenhaSemTLS=1\r\n"));
        EXPECT_TRUE(c.senhaSemTls);
        EXPECT_EQ(falha([&] { EnviaRelatorioPorEmail(c, envio, pdf, pump); }), QString());
        EXPECT_EQ(semTls.sessao().senha, Senha.toUtf8());
    }
}

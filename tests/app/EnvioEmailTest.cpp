/*
 * Exercises mail sending against a test SMTP server, then drives the window that offers it to the
 * user. The helpers feed one another: anexo writes an archive, mensagem wraps it in a message,
 * configuracao points at the server's port and certificates, and falha turns a thrown VarneoError
 * into text that can be compared. EnviaEmail takes these pieces and the assertions read what
 * arrived through sessao(), so the server must live until they have run. The window test passes
 * the same connection values through the settings file instead.
 */
#include "app/EnvioEmail.h"
#include "app/uEmail.h"

#include "ServidorSmtpTeste.h"
#include "TestSupport.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::ScriptedPrompt;
using testing_support::ServidorSmtpTeste;
using testing_support::TempRoot;

namespace {

const QString Senha = QStringLiteral("s3gr3d0-Sup");

// The port is read from the running server, so the server must be listening before this is called.
// Its own certificate file goes in as the accepted authority; the untrusted-certificate case
// replaces just that field.
ConfiguracaoEmail configuracao(const ServidorSmtpTeste &servidor)
{
    ConfiguracaoEmail c;
    c.servidor = QStringLiteral("127.0.0.1");
    c.porta = servidor.serverPort();
    c.usuario = QStringLiteral("backup@prefeitura.test");
    c.senha = Senha;
    c.remetente = QStringLiteral("backup@prefeitura.test");
    c.suporte = QStringLiteral("suporte@quarvo.test");
    c.certificados = servidor.certificados();
    return c;
}

// Handed to EnviaEmail as its callback. Qt delivers socket signals in this thread only while
// events are processed.
void pump()
{
    QCoreApplication::processEvents();
}

// An archive of every byte value, so the attachment's encoding is checked whole.
QString anexo(const QTemporaryDir &pasta, QByteArray *bytes = nullptr)
{
    QByteArray b;
    // 3000 bytes are eleven full rounds of 0 to 255 (2816 bytes) plus 0 to 183. Zero, CR and LF
    // are among them, so a transfer that treated the archive as text would change it.
    for (int i = 0; i < 3000; ++i)
        b.append(char(i % 256));
    const QString caminho = pasta.filePath(QStringLiteral("VARNEO14122026.QVBCK"));
    // QFile's destructor closes and flushes on return, so the content is on disk before a caller
    // uses the path. The file itself lasts only as long as pasta, which deletes its folder when
    // destroyed.
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    if (bytes)
        *bytes = b;
    return caminho;
}

MensagemEmail mensagem(const QString &arquivo)
{
    MensagemEmail m;
    m.remetente = QStringLiteral("backup@prefeitura.test");
    m.destinatarios = Destinatarios(QStringLiteral("suporte@quarvo.test"), QStringLiteral("a@x.test, b@y.test"));
    m.assunto = QStringLiteral("ENVIO DE BASE DE DADOS");
    m.corpo = CorpoEmail(arquivo, QStringLiteral("MARIA"), QStringLiteral("PREFEITURA DE TESTE"), QStringLiteral("CONTABILIDADE"));
    m.anexo = arquivo;
    return m;
}

// The decoded body of the MIME part whose headers name the file.
QByteArray parteDoArquivo(const QByteArray &mensagem, const QByteArray &nome)
{
    // Searching from the file name skips the text part and its headers. A missing name gives an
    // empty result, which cannot equal the archive's bytes.
    const qsizetype cabecalho = mensagem.indexOf("filename=\"" + nome + '"');
    if (cabecalho < 0)
        return {};
    // The first blank line after the name ends the part's headers; the 4 steps over its CR LF CR
    // LF.
    const qsizetype inicio = mensagem.indexOf("\r\n\r\n", cabecalho) + 4;
    // Base64 has no '-' in its alphabet, so the first line starting with "--" is the boundary and
    // not data.
    const qsizetype fim = mensagem.indexOf("\r\n--", inicio);
    return QByteArray::fromBase64(mensagem.mid(inicio, fim - inicio).replace("\r\n", ""));
}

// An empty result stands for "nothing thrown", which lets one EXPECT_EQ check both outcomes. Only
// VarneoError is caught; another exception type goes through to gtest and fails the test.
QString falha(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VarneoError &e) {
        return e.message();
    }
    return {};
}

}

TEST(EnvioEmail, BodyAndRecipients)
{
    // The path is cut down to the file name, and an empty sector still prints its "SETOR: " line,
    // trailing space included.
    EXPECT_EQ(CorpoEmail(QStringLiteral("/root/quarvocopia/VARNEO14122026.QVBCK"), QStringLiteral("MARIA"),
                         QStringLiteral("PREFEITURA"), QStringLiteral("")),
              (QStringList{QStringLiteral("SISTEMA DE ENVIO DE BACKUP DE BASES DE DADOS"), QString(60, QLatin1Char('-')),
                           QStringLiteral("NOME DO ARQUIVO: VARNEO14122026.QVBCK"), QString(),
                           QStringLiteral("UTILIZADOR: MARIA"), QStringLiteral("ENTIDADE: PREFEITURA"),
                           QStringLiteral("SETOR: "), QString(60, QLatin1Char('-'))}));
    // The support address is itself a comma list and comes before the copies. Blanks around an
    // address are trimmed and empty pieces dropped, so "," adds no recipient at all.
    const struct {
        const char *suporte, *copias;
        QStringList esperado;
    } casos[] = {
        {"suporte@quarvo.test", "", {QStringLiteral("suporte@quarvo.test")}},
        {"s1@q.test,s2@q.test", " a@x.test , b@y.test ",
         {QStringLiteral("s1@q.test"), QStringLiteral("s2@q.test"), QStringLiteral("a@x.test"), QStringLiteral("b@y.test")}},
        {"suporte@quarvo.test", ",", {QStringLiteral("suporte@quarvo.test")}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Destinatarios(QString::fromLatin1(c.suporte), QString::fromLatin1(c.copias)), c.esperado) << c.copias;
}

TEST(EnvioEmail, SendsOverStartTlsWithTheAttachment)
{
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.pronto());
    QTemporaryDir pasta;
    QByteArray bytes;
    const QString arquivo = anexo(pasta, &bytes);
    QStringList estados;
    // QString() compares equal to an empty text, so this passes only if sending raised no error;
    // otherwise gtest prints the message.
    EXPECT_EQ(falha([&] {
                  EnviaEmail(configuracao(servidor), mensagem(arquivo), pump,
                             [&](const QString &e) { estados << e; });
              }),
              QString());
    const testing_support::SessaoSmtp sessao = servidor.sessao();
    // The whole list is compared, so an extra, missing or reordered status fails too.
    EXPECT_EQ(estados, (QStringList{QStringLiteral("Conectando a %1...").arg(configuracao(servidor).servidor),
                                    QStringLiteral("Conectado."), QStringLiteral("Desconectado.")}));

    EXPECT_EQ(sessao.usuario, "backup@prefeitura.test");
    EXPECT_EQ(sessao.senha, Senha.toUtf8());
    // emClaro must hold the STARTTLS command but neither AUTH nor the password in base64, the form
    // in which AUTH LOGIN would carry it. The login therefore has to come after the switch to TLS.
    EXPECT_TRUE(sessao.emClaro.contains("STARTTLS"));
    EXPECT_FALSE(sessao.emClaro.contains("AUTH"));
    EXPECT_FALSE(sessao.emClaro.contains(Senha.toUtf8().toBase64()));
    EXPECT_EQ(sessao.remetente, "<backup@prefeitura.test>");
    // Envelope recipients keep the order of Destinatarios: support first, then the copies.
    EXPECT_EQ(sessao.destinatarios,
              (QList<QByteArray>{"<suporte@quarvo.test>", "<a@x.test>", "<b@y.test>"}));
    // The line breaks on both sides make this match a complete header line, not a piece of a
    // longer subject.
    EXPECT_TRUE(sessao.mensagem.contains("\r\nSubject: ENVIO DE BASE DE DADOS\r\n"));
    // The lines of CorpoEmail must arrive unencoded and joined by CR LF. Its empty entry shows up
    // as the doubled line break after the file name.
    const QByteArray corpo = "SISTEMA DE ENVIO DE BACKUP DE BASES DE DADOS\r\n" + QByteArray(60, '-') +
                             "\r\nNOME DO ARQUIVO: VARNEO14122026.QVBCK\r\n\r\nUTILIZADOR: MARIA\r\n"
                             "ENTIDADE: PREFEITURA DE TESTE\r\nSETOR: CONTABILIDADE\r\n" + QByteArray(60, '-') + "\r\n";
    EXPECT_TRUE(sessao.mensagem.contains(corpo)) << sessao.mensagem.left(2000).toStdString();
    EXPECT_EQ(parteDoArquivo(sessao.mensagem, "VARNEO14122026.QVBCK"), bytes);
}

TEST(EnvioEmail, NeverSendsThePasswordWithoutTls)
{
    QTemporaryDir pasta;
    const QString arquivo = anexo(pasta);
    {
        ServidorSmtpTeste semTls(false);
        ASSERT_TRUE(semTls.pronto());
        // Any error text will do here; what counts is that sending fails before the login.
        EXPECT_FALSE(falha([&] { EnviaEmail(configuracao(semTls), mensagem(arquivo), pump); }).isEmpty());
        const testing_support::SessaoSmtp sessao = semTls.sessao();
        EXPECT_TRUE(sessao.senha.isEmpty());
        EXPECT_FALSE(sessao.emClaro.contains("AUTH"));
        EXPECT_FALSE(sessao.emClaro.contains(Senha.toUtf8().toBase64()));
        EXPECT_TRUE(sessao.mensagem.isEmpty());
    }
    {
        // A certificate nobody vouches for ends the session before the login too.
        ServidorSmtpTeste desconhecido;
        ASSERT_TRUE(desconhecido.pronto());
        ConfiguracaoEmail c = configuracao(desconhecido);
        c.certificados = pasta.filePath(QStringLiteral("nenhum.pem"));
        // Opening for writing and closing leaves an existing but empty file, so no authority is
        // available to verify the server's certificate.
        QFile vazio(c.certificados);
        vazio.open(QIODevice::WriteOnly);
        vazio.close();
        EXPECT_FALSE(falha([&] { EnviaEmail(c, mensagem(arquivo), pump); }).isEmpty());
        EXPECT_TRUE(desconhecido.sessao().senha.isEmpty());
        EXPECT_TRUE(desconhecido.sessao().mensagem.isEmpty());
    }
}

TEST(EnvioEmail, RefusalsAndAMissingArchiveAreErrors)
{
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.pronto());
    servidor.recusa("550 5.1.1 Caixa postal inexistente");
    QTemporaryDir pasta;
    const QString arquivo = anexo(pasta);
    // The server's refusal must reach the caller word for word, code included, and no message
    // content may follow it.
    EXPECT_EQ(falha([&] { EnviaEmail(configuracao(servidor), mensagem(arquivo), pump); }),
              QStringLiteral("550 5.1.1 Caixa postal inexistente"));
    EXPECT_TRUE(servidor.sessao().mensagem.isEmpty());

    // A fresh server has an empty session, so the check on emClaro below shows that the absent
    // archive was noticed before a single command was sent.
    ServidorSmtpTeste outro;
    const QString ausente = pasta.filePath(QStringLiteral("AUSENTE.QVBCK"));
    EXPECT_EQ(falha([&] { EnviaEmail(configuracao(outro), mensagem(ausente), pump); }),
              QStringLiteral("O arquivo ") + ausente + QStringLiteral(" não foi encontrado!"));
    EXPECT_TRUE(outro.sessao().emClaro.isEmpty());
}

TEST(TfrmEmail, ShowsTheErrorAndStaysThenSendsAndCloses)
{
    TempRoot raiz;
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.pronto());
    {
        // The settings folder has to exist before the file can be saved, and the save must precede
        // the window, which takes the support address from it.
        QDir().mkpath(QFileInfo(platform::settingsFilePath()).path());
        platform::IniFile ini(platform::settingsFilePath());
        const ConfiguracaoEmail c = configuracao(servidor);
        ini.setValue(QStringLiteral("EmailSuporte"), QStringLiteral("Servidor"), c.servidor);
        ini.setValue(QStringLiteral("EmailSuporte"), QStringLiteral("Porta"), QString::number(c.porta));
        ini.setValue(QStringLiteral("EmailSuporte"), QStringLiteral("Usuario"), c.usuario);
        ini.setValue(QStringLiteral("EmailSuporte"), QStringLiteral("Senha"), c.senha);
        ini.setValue(QStringLiteral("EmailSuporte"), QStringLiteral("Suporte"), c.suporte);
        ini.setValue(QStringLiteral("EmailSuporte"), QStringLiteral("CertificadosCA"), c.certificados);
        ini.save();
    }
    QTemporaryDir pasta;
    TfrmEmail janela;
    // These fields are filled before show(), because the boxes checked below already display them
    // then. The user is typed in lower case and must appear as "MARIA".
    janela.ArquivoAnexo = anexo(pasta);
    janela.Utilizador = QStringLiteral("maria");
    janela.Entidade = QStringLiteral("Prefeitura de Teste");
    janela.Remetente = QStringLiteral("backup@prefeitura.test");
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Enviar email"));
    EXPECT_EQ(janela.edtAnexo->text(), janela.ArquivoAnexo);
    EXPECT_EQ(janela.edtPara->text(), QStringLiteral("suporte@quarvo.test"));
    EXPECT_EQ(janela.edtUtilizador->text(), QStringLiteral("MARIA"));
    // Goes through every line edit of the window, so a box added later that displayed the password
    // would be caught as well.
    for (QLineEdit *e : janela.findChildren<QLineEdit *>())
        EXPECT_FALSE(e->text().contains(Senha));
    janela.edtSetor->setText(QStringLiteral("COMPRAS"));

    ScriptedPrompt avisos;
    // The refusal stays in force until it is replaced, so the first click fails and the window
    // must remain open for another try.
    servidor.recusa("550 5.1.1 Caixa postal inexistente");
    janela.btnEnviarClick();
    EXPECT_EQ(avisos.texts(), QStringList{QStringLiteral("Ocorreu um erro ao tentar enviar o email. Entre em contato com o "
                                                         "suporte da Quarvo.\nDescrição do erro: 550 5.1.1 Caixa postal "
                                                         "inexistente")});
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.enviado());
    // The status ends as finished after a failure too; enviado() is what tells the two outcomes
    // apart.
    EXPECT_EQ(janela.lblStatus->text(), QStringLiteral("Status atual: Finalizado!"));

    // An empty reply lifts the refusal, and the same window sends again without being rebuilt.
    servidor.recusa({});
    janela.btnEnviarClick();
    // Two entries are the earlier error and the new success. ASSERT stops the test here if the
    // second is absent, before it is indexed.
    ASSERT_EQ(avisos.entries().size(), 2u);
    EXPECT_EQ(avisos.entries()[1].caption, QStringLiteral("Sucesso"));
    EXPECT_EQ(avisos.entries()[1].text, QStringLiteral("O email contendo os dados do backup foi enviado com sucesso!"));
    EXPECT_TRUE(janela.enviado());
    EXPECT_FALSE(janela.isVisible());
    // The sector was typed after show(), so the body must be built from the box's text at the
    // click.
    EXPECT_TRUE(servidor.sessao().mensagem.contains("SETOR: COMPRAS\r\n"));
}

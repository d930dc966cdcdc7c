/*
 * Exercises the updater from its settings file to the hand-over of a package. TINIXML is tested on
 * files in a temporary folder; the window tests write config.xml through a fixture, drive
 * TfrmUpdater and read the file back from disk. The check itself runs against small servers on the
 * loopback address, and its outcome is read from the events a Registro collects or from the
 * messages a ScriptedPrompt records. Several tests run one step after another on the same folder,
 * window or site, so the order of their steps matters.
 */
#include "app/AtualizacaoOnline.h"
#include "app/Inicializacao.h"
#include "app/frmAtualizacao.h"
#include "app/uINIXML.h"

#include "CertificadoTeste.h"
#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/SegredoLocal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::readAll;
using testing_support::ScriptedPrompt;
using testing_support::ServidorHttpTeste;
using testing_support::TempRoot;

namespace {

// Replaces whatever the file held. A failed ASSERT leaves this function, not the calling test,
// which goes on without the file.
void grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The user's own configuration folder of the tests (the key of the protected passwords).
class ConfiguracaoDoUsuario {
public:
    // Points XDG_CONFIG_HOME at a temporary folder for the object's lifetime, so the tests do not
    // touch the real user's folder. The variable belongs to the whole process, so two of these
    // should not overlap out of order.
    ConfiguracaoDoUsuario()
    {
        m_anterior = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_pasta.path().toLocal8Bit());
    }
    // A variable that was unset comes back empty, which the XDG rules treat the same as unset. The
    // folder is removed after this body has run, when the variable no longer points to it.
    ~ConfiguracaoDoUsuario() { qputenv("XDG_CONFIG_HOME", m_anterior); }

private:
    QTemporaryDir m_pasta;
    QByteArray m_anterior;
};

// UPDATER holds PROXY_SERVER as a child element alone, while OUTRO holds it both as attribute and
// as child; the reading cases below depend on this difference. The accented section name makes the
// key comparison deal with more than ASCII.
const QByteArray Configuracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<Configuration>\n"
                                "  <PARÂMETROS>\n"
                                "    <UPDATER DOWNLOAD_SITE=\"http://site/info.ini\" CONNECTION_TYPE=\"2\">\n"
                                "      <PROXY_SERVER>filho</PROXY_SERVER>\n"
                                "    </UPDATER>\n"
                                "    <OUTRO PROXY_SERVER=\"atributo\">\n"
                                "      <PROXY_SERVER>filho</PROXY_SERVER>\n"
                                "    </OUTRO>\n"
                                "  </PARÂMETROS>\n"
                                "</Configuration>\n";

}

// Goes through one file in order: reading before a section is chosen, reading with fallbacks,
// writing, saving, and a second reader that sees what reached the disk.
TEST(TINIXML, NormalizesKeysReadsAndWritesAsTheDocumentHoldsThem)
{
    EXPECT_EQ(TINIXML::NormalizeKey(QStringLiteral("Parâmetros")), QStringLiteral("PARÂMETROS"));
    // Normalizing drops the space as well as raising the case, so "a b" and "AB" are one key.
    EXPECT_EQ(TINIXML::NormalizeKey(QStringLiteral("a b")), QStringLiteral("AB"));

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("config.xml"));
    grava(arquivo, Configuracao);
    TINIXML ini(arquivo);
    // Turned off so that the save below leaves no .bak, which is checked after it.
    ini.BackupOnSave = false;
    // A read without a selected section throws instead of returning the default. The inner catch
    // checks the message and throws again, as EXPECT_THROW sees nothing but the type.
    EXPECT_THROW(
        {
            try {
                ini.ReadString(QStringLiteral("UPDATER"), QStringLiteral("DOWNLOAD_SITE"), QString());
            } catch (const VarneoError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("Error: Empty Internal INI file!"));
                throw;
            }
        },
        VarneoError);
    // The mixed-case name finds the element written as PARÂMETROS, because the key is normalized.
    ini.SelectSection(QStringLiteral("Parâmetros"));
    struct Caso {
        const char *elemento, *atributo, *esperado;
    } casos[] = {
        {"updater", "download_site", "http://site/info.ini"},   // the attribute
        {"OUTRO", "PROXY_SERVER", "atributo"},                   // the attribute wins over a child
        {"UPDATER", "PROXY_SERVER", "filho"},                    // a child's text without the attribute
        {"UPDATER", "BYPASS", "padrão"},                         // neither
        {"NENHUM", "BYPASS", "padrão"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.elemento), QString::fromUtf8(c.atributo), QStringLiteral("padrão")),
                  QString::fromUtf8(c.esperado))
            << c.elemento << " " << c.atributo;

    EXPECT_FALSE(ini.modificado());
    // Writing the value already held does not mark the document as modified, so such a write gives
    // no reason to save.
    ini.WriteString(QStringLiteral("UPDATER"), QStringLiteral("CONNECTION_TYPE"), QStringLiteral("2"));
    EXPECT_FALSE(ini.modificado());
    // A write goes where the value lives. PROXY_SERVER exists as a child, so the child's text
    // changes and no attribute appears; PROXY_PORT exists nowhere, so it becomes an attribute. The
    // reread file shows both.
    ini.WriteString(QStringLiteral("UPDATER"), QStringLiteral("PROXY_SERVER"), QStringLiteral("novo"));
    ini.WriteString(QStringLiteral("UPDATER"), QStringLiteral("PROXY_PORT"), QStringLiteral("3128"));
    EXPECT_TRUE(ini.modificado());
    ini.UpdateFile();
    EXPECT_FALSE(ini.modificado());
    EXPECT_FALSE(QFile::exists(arquivo + QStringLiteral(".bak")));
    // A second object reads from disk, so the checks below cover what was saved and not what the
    // first one holds in memory.
    TINIXML relido(arquivo);
    relido.SelectSection(QStringLiteral("PARÂMETROS"));
    QDomElement updater = relido.documento().documentElement().firstChildElement(QStringLiteral("PARÂMETROS"))
                              .firstChildElement(QStringLiteral("UPDATER"));
    EXPECT_EQ(updater.firstChildElement(QStringLiteral("PROXY_SERVER")).text(), QStringLiteral("novo"));
    EXPECT_FALSE(updater.hasAttribute(QStringLiteral("PROXY_SERVER")));
    EXPECT_EQ(updater.attribute(QStringLiteral("PROXY_PORT")), QStringLiteral("3128"));
}

// Covers the default behaviour: with BackupOnSave left on, destroying a modified object saves it
// and first copies the old contents to .bak, replacing a copy already there.
TEST(TINIXML, BackupOnSaveCopiesOverAnOlderCopy)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("config.xml"));
    grava(arquivo, Configuracao);
    grava(arquivo + QStringLiteral(".bak"), "antiga");
    {
        TINIXML ini(arquivo);
        EXPECT_TRUE(ini.BackupOnSave);
        ini.SelectSection(QStringLiteral("Parâmetros"));
        ini.WriteString(QStringLiteral("UPDATER"), QStringLiteral("BYPASS"), QStringLiteral("10."));
    }   // destroying saves
    // The copy holds the file as it was before this save; the text "antiga" is gone.
    EXPECT_EQ(readAll(arquivo + QStringLiteral(".bak")), Configuracao);
    EXPECT_TRUE(readAll(arquivo).contains("BYPASS=\"10.\""));

    // Without a name the path comes from the running program, plus ".xml"; nothing was written to
    // it, so it is not marked as modified.
    TINIXML semNome;
    EXPECT_EQ(semNome.arquivo(), QCoreApplication::applicationFilePath() + QStringLiteral(".xml"));
    EXPECT_FALSE(semNome.modificado());
}

// Gives a window test its own program root, its own user folder and recorded prompts. The members
// are built before the test body runs, so they are in place when the first TfrmUpdater is created.
class JanelaAtualizacao : public testing::Test {
protected:
    QString arquivo() const { return ArquivoConfigXml(); }
    // Writes a whole config.xml whose UPDATER element has just the attributes given. Any earlier
    // file is replaced, so call it before creating the window that should read it.
    void configura(const QByteArray &updater)
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/config.xml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n  <PARÂMETROS>\n    <UPDATER " + updater
                       + "/>\n  </PARÂMETROS>\n</Configuration>\n");
    }
    // Reads from disk on every call, so it shows what was saved rather than what a window holds.
    // The default "<nenhum>" tells a missing attribute from an empty one.
    QString atributo(const char *nome)
    {
        TINIXML ini(arquivo());
        ini.BackupOnSave = false;
        ini.SelectSection(QStringLiteral("Parâmetros"));
        return ini.ReadString(QStringLiteral("UPDATER"), QString::fromLatin1(nome), QStringLiteral("<nenhum>"));
    }
    TempRoot raiz;
    ConfiguracaoDoUsuario usuario;
    ScriptedPrompt avisos;
};

// No configura() call comes first: the file does not exist until the window's constructor creates
// it. Without a CONNECTION_TYPE none of the three options is chosen.
TEST_F(JanelaAtualizacao, AMissingFileIsCreatedWithTheEmptySectionAndNoOption)
{
    TfrmUpdater janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Verificar atualizações"));
    const QByteArray bytes = readAll(arquivo());
    EXPECT_TRUE(bytes.contains("<Configuration>"));
    EXPECT_TRUE(bytes.contains("<PARÂMETROS/>"));
    EXPECT_FALSE(janela.rbPadrao->isChecked() || janela.rbDireta->isChecked() || janela.rbProxy->isChecked());
    EXPECT_EQ(janela.paginas->currentWidget(), janela.paginaPrincipal);
    // The one version of the program, the one of the main window's status bar.
    EXPECT_EQ(janela.lblVersao->text(), QStringLiteral("1.0.0.7"));
    EXPECT_EQ(janela.lblVersao->text(), VersaoPrograma);
}

// A save must settle after the first one. That one turns the plain password into its protected
// form; the second click and a newly loaded window must then write the same bytes, so a password
// already protected may not be protected again with a different result.
TEST_F(JanelaAtualizacao, SavingTwiceWithoutChangeKeepsTheFileAndMakesNoCopy)
{
    configura("DOWNLOAD_SITE=\"http://site/info.ini\" CONNECTION_TYPE=\"2\" PROXY_SERVER=\"proxy\" PROXY_PORT=\"3128\" "
              "BYPASS=\"10.;intra\" PROXY_USER=\"ana\" PROXY_PASS=\"texto simples\"");
    TfrmUpdater janela;
    janela.btnOKClick();
    const QByteArray primeira = readAll(arquivo());
    // The plain password was protected at that save, and reads back as itself.
    EXPECT_FALSE(primeira.contains("texto simples"));
    EXPECT_TRUE(platform::segredoProtegido(atributo("PROXY_PASS")));
    EXPECT_EQ(platform::abreSegredo(atributo("PROXY_PASS")), QStringLiteral("texto simples"));
    janela.btnOKClick();
    EXPECT_EQ(readAll(arquivo()), primeira);
    // A new window starts from the protected password in the file, not from the plain one the
    // first window had loaded.
    TfrmUpdater outra;
    outra.btnOKClick();
    EXPECT_EQ(readAll(arquivo()), primeira);
    EXPECT_FALSE(QFile::exists(arquivo() + QStringLiteral(".bak")));
    EXPECT_TRUE(avisos.texts().isEmpty());
}

// Type "2" goes through the proxy server and "1" directly. The blocks end each window's life
// before the file is rewritten for the next.
TEST_F(JanelaAtualizacao, TheConnectionTypeSetsTheProxyOfTheCheck)
{
    configura("CONNECTION_TYPE=\"2\" PROXY_SERVER=\"proxy\" PROXY_PORT=\"\" PROXY_USER=\"ana\" PROXY_PASS=\"s\"");
    {
        TfrmUpdater janela;
        EXPECT_TRUE(janela.rbProxy->isChecked());
        EXPECT_TRUE(janela.edtServidor->isEnabled());
        EXPECT_EQ(janela.configuracao().proxy.tipo, platform::ProxyWeb::Tipo::Servidor);
        // An empty port falls back to 8080.
        EXPECT_EQ(janela.configuracao().proxy.porta, 8080);
        EXPECT_EQ(janela.configuracao().proxy.usuario, QStringLiteral("ana"));
    }
    configura("CONNECTION_TYPE=\"1\" PROXY_SERVER=\"proxy\" PROXY_PORT=\"3128\" PROXY_USER=\"ana\" PROXY_PASS=\"s\"");
    {
        TfrmUpdater janela;
        EXPECT_TRUE(janela.rbDireta->isChecked());
        EXPECT_FALSE(janela.edtServidor->isEnabled());
        EXPECT_EQ(janela.configuracao().proxy.tipo, platform::ProxyWeb::Tipo::Direta);
        // For a direct connection the stored proxy data is ignored: the port is 8080 although the
        // file says 3128, and user and password come out empty.
        EXPECT_EQ(janela.configuracao().proxy.porta, 8080);
        EXPECT_TRUE(janela.configuracao().proxy.usuario.isEmpty());
        EXPECT_TRUE(janela.configuracao().proxy.senha.isEmpty());
    }
    configura("CONNECTION_TYPE=\"2\" PROXY_SERVER=\"proxy\" PROXY_PORT=\"abc\"");
    TfrmUpdater janela;
    // A port that is not a number falls back in the same way as an empty one.
    EXPECT_EQ(janela.configuracao().proxy.porta, 8080);
}

// Uses one window through three saves: refused for empty fields, stored without credentials,
// stored with them.
TEST_F(JanelaAtualizacao, OkChecksTheProxyFieldsAndStoresCredentialsOnlyWhenTicked)
{
    configura("DOWNLOAD_SITE=\"http://site/info.ini\"");
    TfrmUpdater janela;
    // Taken after the window exists, so anything its constructor writes is already counted and the
    // later comparison shows the effect of the refused save alone.
    const QByteArray antes = readAll(arquivo());
    janela.mostraParametros();
    janela.rbProxy->click();
    janela.btnOKClick();
    ASSERT_EQ(avisos.entries().size(), 1u);
    EXPECT_EQ(avisos.entries()[0].caption, QStringLiteral("Erro"));
    EXPECT_EQ(avisos.entries()[0].text, QStringLiteral("Erro! Existem campos não preenchidos."));
    EXPECT_EQ(readAll(arquivo()), antes);

    janela.edtServidor->setText(QStringLiteral("proxy"));
    janela.edtPorta->setText(QStringLiteral("3128"));
    janela.edtUsuario->setText(QStringLiteral("ana"));
    janela.edtSenha->setText(QStringLiteral("segredo"));
    // User and password are filled in but the box is off, so the save must leave both attributes
    // out instead of writing them empty.
    janela.chkAutenticacao->setChecked(false);
    janela.btnOKClick();
    EXPECT_EQ(atributo("AUTH"), QStringLiteral("0"));
    EXPECT_EQ(atributo("PROXY_USER"), QStringLiteral("<nenhum>"));
    EXPECT_EQ(atributo("PROXY_PASS"), QStringLiteral("<nenhum>"));
    EXPECT_EQ(atributo("CONNECTION_TYPE"), QStringLiteral("2"));

    // The reload emptied the boxes of what the file no longer holds.
    EXPECT_TRUE(janela.edtUsuario->text().isEmpty());
    // The boxes have to be filled again, since the previous save reloaded the window from a file
    // without credentials.
    janela.chkAutenticacao->setChecked(true);
    janela.edtUsuario->setText(QStringLiteral("ana"));
    janela.edtSenha->setText(QStringLiteral("segredo"));
    janela.btnOKClick();
    EXPECT_EQ(atributo("AUTH"), QStringLiteral("1"));
    EXPECT_EQ(atributo("PROXY_USER"), QStringLiteral("ana"));
    // The stored text differs from the typed one, and the plain password appears nowhere in the
    // file, yet abreSegredo() gives it back.
    EXPECT_NE(atributo("PROXY_PASS"), QStringLiteral("segredo"));
    EXPECT_FALSE(readAll(arquivo()).contains("segredo"));
    EXPECT_EQ(platform::abreSegredo(atributo("PROXY_PASS")), QStringLiteral("segredo"));
    EXPECT_EQ(janela.edtSenha->echoMode(), QLineEdit::Password);
}

namespace {

// The information file and the package served by a loopback site.
class Site {
public:
    // The server's handler reads these fields at every request, so a test can change them between
    // two checks without a new site. They are declared ahead of the server, so they exist before
    // it starts and outlive it. The handler holds this, so a Site must stay where it was built.
    QByteArray versao = "1.0.22";
    QString pacote = QStringLiteral("setup.bin");
    QByteArray conteudo = "conteudo do pacote";
    bool corta = false;
    ServidorHttpTeste servidor{[this](const ServidorHttpTeste::Pedido &p) -> QByteArray {
        // Any target that ends in info.ini gets the information file; every other one gets the
        // package, whatever name was asked for.
        if (p.alvo.endsWith("info.ini"))
            return ServidorHttpTeste::resposta(200, "OK", "[Atualizacao]\r\nVersao=" + versao + "\r\nArquivo="
                                                              + pacote.toLatin1() + "\r\n");
        // Announces 1000 bytes, sends the 18 of the default contents and closes, which the client
        // must take for a lost connection and not for a complete package.
        if (corta)
            return "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + conteudo;
        return ServidorHttpTeste::resposta(200, "OK", conteudo);
    }};
    QString endereco() const { return QStringLiteral("http://%1/atualiza/info.ini").arg(servidor.host()); }
};

// Turns the callbacks of a check into short words, so one comparison covers both which events came
// and in what order. The callbacks hold this, so the object must outlive the check.
struct Registro {
    QStringList eventos;
    EventosAtualizacao comoEventos()
    {
        EventosAtualizacao e;
        e.semAtualizacao = [this] { eventos << QStringLiteral("sem"); };
        e.conexaoPerdida = [this] { eventos << QStringLiteral("perdida"); };
        e.abortada = [this] { eventos << QStringLiteral("abortada"); };
        e.hostInalcancavel = [this](const QString &u, const QString &h) { eventos << QStringLiteral("host ") + h + u' ' + u; };
        e.arquivoBaixado = [this](const QString &t) { eventos << QStringLiteral("baixado ") + QFileInfo(t).fileName(); };
        return e;
    }
};

}

// Runs five checks on the same folder: same version, wrong digest, right digest, cut download and
// unreachable host. Events are cleared between them, so each comparison sees one check.
TEST(VerificaAtualizacao, HandsOverOnlyAVerifiedNewerPackage)
{
    QTemporaryDir pasta;
    Site site;
    ConfiguracaoAtualizacao c;
    c.site = site.endereco();
    c.proxy.tipo = platform::ProxyWeb::Tipo::Direta;
    QStringList entregues;
    // The hand-over is kept outside the test and captures a local list by reference, so it has to
    // be removed before the test ends, as the last line does.
    DefineEntregaPacote([&](const QString &f) { entregues << f; });

    Registro r;
    site.versao = "1.0.0.7";
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("sem")});

    r.eventos.clear();
    site.versao = "1.0.22";
    // The digest of another text: the package arrives whole but does not match. It must leave
    // neither the temporary nor the final file, and must not be handed over.
    c.sha256 = QString::fromLatin1(QCryptographicHash::hash("outro", QCryptographicHash::Sha256).toHex());
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("abortada")});
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("setup.bin.uTMP"))));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("setup.bin"))));
    EXPECT_TRUE(entregues.isEmpty());

    r.eventos.clear();
    // The right digest in capitals, so the comparison may not depend on the case of the
    // hexadecimal digits.
    c.sha256 = QString::fromLatin1(QCryptographicHash::hash(site.conteudo, QCryptographicHash::Sha256).toHex()).toUpper();
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    // The event carries the temporary name with .uTMP, while the hand-over gets the final name; by
    // the end of the check the temporary file is gone.
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("baixado setup.bin.uTMP")});
    EXPECT_EQ(entregues, QStringList{pasta.filePath(QStringLiteral("setup.bin"))});
    EXPECT_EQ(readAll(pasta.filePath(QStringLiteral("setup.bin"))), site.conteudo);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("setup.bin.uTMP"))));

    r.eventos.clear();
    entregues.clear();
    // The setup.bin of the previous check is still in the folder here. What counts is that the cut
    // download reports a loss and hands nothing over.
    site.corta = true;
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("perdida")});
    EXPECT_TRUE(entregues.isEmpty());

    r.eventos.clear();
    // The .invalid domain is reserved and does not resolve, so this needs no outside host. The
    // event gives the host in capitals and the address as configured.
    c.site = QStringLiteral("http://atualiza.invalid/info.ini");
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("host ATUALIZA.INVALID http://atualiza.invalid/info.ini")});
    DefineEntregaPacote({});
}

// One loopback server plays the proxy and answers for the site as well. It refuses with 407 until
// the request brings proxy credentials, then serves the information file, so the credentials must
// be sent in answer to, or ahead of, that refusal.
TEST(VerificaAtualizacao, ThroughTheProxyOnlyTheProxyGetsTheCredentials)
{
    QTemporaryDir pasta;
    QList<QByteArray> autorizacoes, autorizacoesProxy;
    ServidorHttpTeste proxy([&](const ServidorHttpTeste::Pedido &p) -> QByteArray {
        autorizacoes << p.cabecalhos.value("authorization");
        autorizacoesProxy << p.cabecalhos.value("proxy-authorization");
        if (!p.cabecalhos.contains("proxy-authorization"))
            return ServidorHttpTeste::resposta(407, "Proxy Authentication Required", {},
                                               "Proxy-Authenticate: Basic realm=\"proxy\"\r\n");
        return ServidorHttpTeste::resposta(200, "OK", "[Atualizacao]\r\nVersao=1.0.0.6\r\nArquivo=x.bin\r\n");
    });
    ConfiguracaoAtualizacao c;
    // This name need not resolve on the test machine, as the request goes to the proxy.
    c.site = QStringLiteral("http://site.exemplo/info.ini");
    c.proxy.tipo = platform::ProxyWeb::Tipo::Servidor;
    c.proxy.servidor = QStringLiteral("127.0.0.1");
    c.proxy.porta = proxy.porta();
    c.proxy.usuario = QStringLiteral("ana");
    c.proxy.senha = QStringLiteral("segredo");
    Registro r;
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("sem")});
    // Stops the test here if no request arrived, because back() on an empty list is not allowed.
    ASSERT_FALSE(autorizacoesProxy.isEmpty());
    EXPECT_EQ(autorizacoesProxy.back(), "Basic " + QByteArray("ana:segredo").toBase64());
    // No request, refused or accepted, may carry an Authorization header, which is meant for the
    // site and would pass the user's proxy password on to it.
    for (const QByteArray &a : autorizacoes)
        EXPECT_TRUE(a.isEmpty());
}

// Runs the check through the window's button, with the address and digest taken from config.xml.
// Three windows follow one another: a text download and then no update, no address, and an
// unreachable host.
TEST_F(JanelaAtualizacao, ADownloadedTextFileIsKeptAsAtuAndTheChecksMessagesShow)
{
    Site site;
    site.pacote = QStringLiteral("NOTAS.txt");
    site.conteudo = "notas da versao\r\n";
    configura("DOWNLOAD_SITE=\"" + site.endereco().toLatin1() + "\" CONNECTION_TYPE=\"1\" SHA256=\""
              + QCryptographicHash::hash(site.conteudo, QCryptographicHash::Sha256).toHex() + "\"");
    const QString pasta = QFileInfo(arquivo()).path();
    {
        TfrmUpdater janela;
        janela.VerificaAtualizacaoClick();
        EXPECT_TRUE(avisos.texts().isEmpty()) << avisos.texts().join(u'|').toStdString();
        // A package ending in .txt is kept under the extension .ATU, and no file remains under the
        // .txt or temporary name. ArquivoTextoBaixado still gives the .txt path, so it does not
        // name the file on disk.
        EXPECT_EQ(readAll(pasta + QStringLiteral("/NOTAS.ATU")), site.conteudo);
        EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/NOTAS.txt")));
        EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/NOTAS.txt.uTMP")));
        EXPECT_EQ(janela.ArquivoTextoBaixado, pasta + QStringLiteral("/NOTAS.txt"));

        // The same window checks again against a changed site; the message now shown is the first
        // of this test.
        site.versao = "1.0.0.7";
        janela.VerificaAtualizacaoClick();
        EXPECT_EQ(avisos.texts().back(), QStringLiteral("Você já está utilizando a versão mais atual do sistema."));
    }
    // No address at all: the box says where it is set.
    configura("DOWNLOAD_SITE=\"\" CONNECTION_TYPE=\"1\"");
    {
        TfrmUpdater janela;
        janela.VerificaAtualizacaoClick();
        EXPECT_EQ(avisos.entries().back().caption, QStringLiteral("Erro"));
        EXPECT_EQ(avisos.texts().back(), QStringLiteral("Nenhum endereço de atualização configurado: informe "
                                                        "DOWNLOAD_SITE do elemento UPDATER em ")
                                             + pasta + QStringLiteral("/config.xml."));
    }
    configura("DOWNLOAD_SITE=\"http://atualiza.invalid/info.ini\" CONNECTION_TYPE=\"1\"");
    TfrmUpdater janela;
    janela.VerificaAtualizacaoClick();
    EXPECT_EQ(avisos.entries().back().caption, QStringLiteral("Erro"));
    EXPECT_EQ(avisos.texts().back(), QStringLiteral("Não foi possível alcançar o host de destino ATUALIZA.INVALID\n"
                                                    "Não foi possível abrir a URL: http://atualiza.invalid/info.ini"));
}

namespace {

// A loopback HTTPS site with a certificate made for the test.
class SiteHttps {
public:
    SiteHttps()
    {
        // Filled in the body because m_certificado is declared later and does not exist yet when
        // certificado is built.
        certificado = m_certificado.certificado;
        m_servidor.setSslConfiguration(m_certificado.servidor());
        // Port 0 lets the system pick a free one; endereco() reads it back.
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QSslServer::pendingConnectionAvailable, &m_servidor, [this] {
            while (auto *s = qobject_cast<QSslSocket *>(m_servidor.nextPendingConnection())) {
                // A request may arrive in pieces, so each connection gathers its bytes here and
                // answers once the blank line that ends the headers has come. The shared pointer
                // keeps the buffer alive as long as the socket's handler.
                auto recebido = std::make_shared<QByteArray>();
                QObject::connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QSslSocket::readyRead, s, [s, recebido] {
                    recebido->append(s->readAll());
                    if (!recebido->contains("\r\n\r\n"))
                        return;
                    s->write(ServidorHttpTeste::resposta(200, "OK", "[Atualizacao]\r\nVersao=1.0.0.7\r\nArquivo=x.bin\r\n"));
                    s->disconnectFromHost();
                });
            }
        });
    }
    // False when no certificate could be made or the port could not be opened; the test asserts it
    // first, so such a failure is not mistaken for a refused certificate.
    bool pronto() const { return !certificado.isNull() && m_servidor.isListening(); }
    QString endereco() const { return QStringLiteral("https://127.0.0.1:%1/info.ini").arg(m_servidor.serverPort()); }
    QSslCertificate certificado;

private:
    testing_support::CertificadoTeste m_certificado;
    QSslServer m_servidor;
};

// While it lives the client trusts the certificate.
class Confia {
public:
    // Keeps the default configuration before adding the certificate, so the destructor can put
    // back exactly what was there. The default applies to the whole process, for connections that
    // start from it afterwards.
    explicit Confia(const QSslCertificate &c) : m_anterior(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration conf = m_anterior;
        conf.addCaCertificate(c);
        QSslConfiguration::setDefaultConfiguration(conf);
    }
    ~Confia() { QSslConfiguration::setDefaultConfiguration(m_anterior); }

private:
    QSslConfiguration m_anterior;
};

}

// Makes the same call twice, with trust in the certificate as the one difference. The first must
// throw a WebError without reporting any event; the second must reach the site.
TEST(VerificaAtualizacao, AnHttpsSiteServesOnlyWithACertificateTheClientTrusts)
{
    SiteHttps site;
    ASSERT_TRUE(site.pronto());
    QTemporaryDir pasta;
    ConfiguracaoAtualizacao c;
    c.site = site.endereco();
    c.proxy.tipo = platform::ProxyWeb::Tipo::Direta;
    Registro r;
    EXPECT_THROW(VerificaAtualizacao(c, pasta.path(), r.comoEventos()), platform::WebError);
    EXPECT_TRUE(r.eventos.isEmpty());
    // Declared after the refused call on purpose; it lasts until the test ends, when the default
    // configuration comes back.
    Confia confia(site.certificado);
    VerificaAtualizacao(c, pasta.path(), r.comoEventos());
    EXPECT_EQ(r.eventos, QStringList{QStringLiteral("sem")});
}

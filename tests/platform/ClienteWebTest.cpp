/*
 * Runs the web client against a small server set up in the test, whose lambda gives the raw bytes
 * of the answer. The client's settings are filled in first, then get or post hands back one result
 * holding the status, the body and the error text. The tests read that result and, where the
 * request matters, also what the server recorded in pedidos(). A status of 0 means that no answer
 * came, and a known status alone does not make ok() true.
 */
#include "platform/ClienteWeb.h"
#include "ServidorHttpTeste.h"

#include <gtest/gtest.h>

using platform::ClienteWeb;
using platform::RespostaWeb;
using testing_support::ServidorHttpTeste;

namespace {

// Every byte value, CR LF and a lone LF: the body must come back untouched.
QByteArray corpoBinario()
{
    // 0xC3 followed by a plain O is no valid UTF-8, so a body passed through a text conversion
    // would come back changed.
    QByteArray b("codigo;nome\r\n178;PREFEITURA DE S\xC3O JO\xC3O\nfim\r\n");
    // The zero byte is among these, so a body handled as a C string would end here.
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

// The target is appended as it stands: it must start with a slash and bring its own query.
QUrl endereco(const ServidorHttpTeste &s, const QString &alvo)
{
    return QUrl(QStringLiteral("http://") + s.host() + alvo);
}

}

TEST(ClienteWeb, GetReturnsStatusAndBodyAsReceivedWithTheRequestHeaders)
{
    ServidorHttpTeste servidor([](const auto &) { return ServidorHttpTeste::resposta(200, "OK", corpoBinario()); });
    ASSERT_TRUE(servidor.escutando());
    ClienteWeb cliente;
    cliente.agenteUsuario = QStringLiteral("Agente/1.0 (teste)");
    cliente.tipoConteudo = QStringLiteral("application/x-www-form-urlencoded");
    cliente.cabecalhos = {{"Accept", "text/html, */*"}};

    const RespostaWeb r = cliente.get(endereco(servidor, QStringLiteral("/sim/1_0/x.csv?b=2&a=1")));
    EXPECT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo, corpoBinario());
    // Stops the test when nothing was recorded, since front() on an empty list is undefined.
    ASSERT_EQ(servidor.pedidos().size(), 1u);
    const auto &p = servidor.pedidos().front();
    EXPECT_EQ(p.metodo, "GET");
    EXPECT_EQ(p.alvo, "/sim/1_0/x.csv?b=2&a=1");   // the query keys keep their order
    EXPECT_EQ(p.cabecalhos.value("user-agent"), "Agente/1.0 (teste)");
    EXPECT_EQ(p.cabecalhos.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(p.cabecalhos.value("accept"), "text/html, */*");
}

TEST(ClienteWeb, PostSendsItsBody)
{
    // The echo in the answer shows what the server received, and the 201 that ok() is not tied to
    // 200.
    ServidorHttpTeste servidor([](const auto &p) { return ServidorHttpTeste::resposta(201, "Created", "recebido " + p.corpo); });
    ClienteWeb cliente;
    cliente.tipoConteudo = QStringLiteral("application/x-www-form-urlencoded");
    // The body is already percent-encoded. Encoded a second time, its % signs would arrive as %25.
    const RespostaWeb r = cliente.post(endereco(servidor, QStringLiteral("/envio")), "a=1&b=%C3%A3");
    EXPECT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.corpo, "recebido a=1&b=%C3%A3");
    ASSERT_EQ(servidor.pedidos().size(), 1u);
    EXPECT_EQ(servidor.pedidos().front().metodo, "POST");
}

TEST(ClienteWeb, RedirectsAreFollowedUnlessTurnedOff)
{
    // One server plays both ends. Its Location has no host, so the client must resolve it against
    // the address it asked for.
    ServidorHttpTeste servidor([](const auto &p) {
        if (p.alvo.startsWith("/velho"))
            return ServidorHttpTeste::resposta(302, "Found", "", "Location: /novo?x=1\r\n");
        return ServidorHttpTeste::resposta(200, "OK", "destino");
    });
    ClienteWeb cliente;
    const RespostaWeb seguida = cliente.get(endereco(servidor, QStringLiteral("/velho")));
    EXPECT_TRUE(seguida.ok()) << seguida.erro.toStdString();
    EXPECT_EQ(seguida.status, 200);
    EXPECT_EQ(seguida.corpo, "destino");
    ASSERT_EQ(servidor.pedidos().size(), 2u);
    EXPECT_EQ(servidor.pedidos().back().alvo, "/novo?x=1");

    // Not followed, a redirect is not a success either.
    cliente.segueRedirecionamentos = false;
    const RespostaWeb parada = cliente.get(endereco(servidor, QStringLiteral("/velho")));
    EXPECT_FALSE(parada.ok());
    EXPECT_EQ(parada.status, 302);
    // Two requests from the followed call and one from this call; following again would have made
    // four.
    EXPECT_EQ(servidor.pedidos().size(), 3u);
}

TEST(ClienteWeb, AFailedRequestIsNeverASuccess)
{
    struct Caso {
        const char *nome;
        QByteArray resposta;   // empty: the server never answers
        int status;
    };
    // The cut body declares 100 bytes and brings 6: its status 200 is known, yet the request
    // failed.
    const Caso casos[] = {
        {"não encontrado", ServidorHttpTeste::resposta(404, "Not Found", "sem recurso"), 404},
        {"erro do servidor", ServidorHttpTeste::resposta(500, "Internal Server Error", "falhou"), 500},
        {"corpo cortado", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nmetade", 200},
        {"sem resposta", QByteArray(), 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Capturing by reference holds because the server ends with the loop's turn, before the
        // case does.
        ServidorHttpTeste servidor([&](const auto &) { return c.resposta; });
        ClienteWeb cliente;
        // Bounds the wait for the case that gets no answer.
        cliente.tempoLimiteMs = 200;
        const QUrl url = endereco(servidor, QStringLiteral("/r.csv"));
        const RespostaWeb r = cliente.get(url);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.erro.contains(url.toDisplayString())) << r.erro.toStdString();
        EXPECT_THROW(r.exigeSucesso(), platform::WebError);
    }
}

TEST(ClienteWeb, AnUnreachableHostOrABadAddressIsReported)
{
    ServidorHttpTeste servidor([](const auto &) { return ServidorHttpTeste::resposta(200, "OK", "x"); });
    // Closed after it had started, the server leaves an address where nothing listens.
    servidor.fecha();
    ClienteWeb cliente;
    const RespostaWeb recusada = cliente.get(endereco(servidor, QStringLiteral("/r.csv")));
    EXPECT_FALSE(recusada.ok());
    EXPECT_EQ(recusada.status, 0);
    EXPECT_TRUE(recusada.corpo.isEmpty());

    // Another scheme, no host and no text at all: these are told apart from a failed connection by
    // their message.
    for (const char *url : {"ftp://127.0.0.1/r.csv", "http:///r.csv", ""}) {
        const RespostaWeb r = cliente.get(QUrl(QString::fromLatin1(url)));
        EXPECT_FALSE(r.ok()) << url;
        EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Endereço inválido"))) << r.erro.toStdString();
    }
}

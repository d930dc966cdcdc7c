#include "ServidorHttpTeste.h"
#include "TestSupport.h"
#include "platform/Handler.h"
#include "sim/tools/FImportacaoSim.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using testing_support::ServidorHttpTeste;

namespace {

// The court's answer: a header line and two organs, windows-1252, CR LF.
const QByteArray Orgaos("codigo_municipio;exercicio_orcamento;codigo_orgao;nome_orgao\r\n"
                        "178;201500;01;C\xC2MARA MUNICIPAL\r\n"
                        "178;201500;02;SECRETARIA DE EDUCA\xC7\xC3O\r\n");
const QByteArray Recurso("/sim/1_0/orgaos.csv?codigo_municipio=178&exercicio_orcamento=201500");

}

class OrgaosTribunal : public ::testing::Test {
protected:
    OrgaosTribunal()
        : servidor([this](const ServidorHttpTeste::Pedido &p) {
              // The service moved the resource: the client follows.
              if (p.alvo.startsWith("/sim/"))
                  return ServidorHttpTeste::resposta(301, "Moved Permanently", "",
                                                     "Location: /dados" + p.alvo + "\r\n");
              return resposta;
          })
    {
        pasta = raiz.path() + QStringLiteral("/api");
        QDir().mkpath(pasta);
        configuraHost(servidor.host());
        janela = new TImpPat(t.db(), nullptr, QStringLiteral("1"));
        janela->show();
    }
    ~OrgaosTribunal() override { delete janela; }

    void configuraHost(const QString &host)
    {
        raiz.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
                   host.isNull() ? QByteArray("[Sim]\r\nDestino=1\r\n")
                                 : "[Tribunal]\r\nHostDadosAbertos=" + host.toLatin1() + "\r\n");
    }
    QString arquivo() const { return QDir(pasta).filePath(QStringLiteral("OR.CSV")); }
    void clica()
    {
        janela->Edit2->setText(pasta);
        janela->Button3->click();
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    testing_support::ScriptedPrompt prompt;
    QByteArray resposta = ServidorHttpTeste::resposta(200, "OK", Orgaos);
    ServidorHttpTeste servidor;
    QString pasta;
    QPointer<TImpPat> janela;
};

TEST_F(OrgaosTribunal, HiddenApiCommandSavesTheCourtsOrgansInTheFolderOfEdit2)
{
    ASSERT_TRUE(servidor.escutando());
    EXPECT_FALSE(janela->Button3->isVisible());
    EXPECT_FALSE(janela->SpeedButton1->isVisible());
    EXPECT_EQ(janela->Button3->text(), QStringLiteral("API"));

    clica();
    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(testing_support::readAll(arquivo()), Orgaos);
    ASSERT_EQ(servidor.pedidos().size(), 2u);
    const auto &p = servidor.pedidos().front();
    EXPECT_EQ(p.metodo, "GET");
    EXPECT_EQ(p.alvo, Recurso);
    EXPECT_EQ(p.cabecalhos.value("user-agent"), "Mozilla/3.0 (compatible; IndyLibrary)");
    EXPECT_EQ(p.cabecalhos.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(servidor.pedidos().back().alvo, "/dados" + Recurso);

    // A later answer replaces the file whole.
    resposta = ServidorHttpTeste::resposta(200, "OK", "codigo_municipio\r\n");
    clica();
    EXPECT_EQ(testing_support::readAll(arquivo()), "codigo_municipio\r\n");
}

TEST_F(OrgaosTribunal, AFailureShowsWhyAndWritesNoFile)
{
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString mensagem;   // a part of the error box's text
        bool pede;          // the request reaches the service
    };
    ServidorHttpTeste fechado([](const auto &) { return QByteArray(); });
    fechado.fecha();
    const Caso casos[] = {
        {"servidor não configurado", [&] { configuraHost(QString()); },
         QStringLiteral("Servidor de dados abertos do Tribunal não configurado"), false},
        {"servidor vazio", [&] { configuraHost(QStringLiteral("  ")); },
         QStringLiteral("[Tribunal], chave HostDadosAbertos"), false},
        {"servidor com caminho", [&] { configuraHost(servidor.host() + QStringLiteral("/outro?x=")); },
         QStringLiteral("Servidor de dados abertos do Tribunal inválido"), false},
        {"erro HTTP", [&] { resposta = ServidorHttpTeste::resposta(503, "Service Unavailable", "manutencao"); },
         QStringLiteral("Não foi possível obter os órgãos do Tribunal."), true},
        {"servidor inalcançável", [&] { configuraHost(fechado.host()); },
         QStringLiteral("Não foi possível obter os órgãos do Tribunal."), false},
        {"pasta inexistente", [&] { pasta += QStringLiteral("/falta"); }, QStringLiteral("não encontrada"), false},
        {"pasta vazia", [&] { pasta.clear(); }, QStringLiteral("Pasta do arquivo OR.CSV não informada"), false},
    };
    for (const bool existente : {false, true}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (existente ? " (arquivo anterior)" : ""));
            const QString pastaOriginal = pasta;
            QFile::remove(arquivo());
            if (existente) {
                QFile antigo(arquivo());
                ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
                antigo.write("antigo\r\n");
            }
            const std::size_t pedidosAntes = servidor.pedidos().size();
            const qsizetype textosAntes = prompt.texts().size();
            c.prepara();
            clica();
            const QStringList textos = prompt.texts().mid(textosAntes);
            ASSERT_EQ(textos.size(), 1);
            EXPECT_EQ(prompt.entries().back().icon, platform::PromptIcon::Error);
            EXPECT_TRUE(textos.first().contains(c.mensagem)) << textos.first().toStdString();
            EXPECT_EQ(servidor.pedidos().size() > pedidosAntes, c.pede);
            pasta = pastaOriginal;
            if (existente)
                EXPECT_EQ(testing_support::readAll(arquivo()), "antigo\r\n");
            else
                EXPECT_FALSE(QFile::exists(arquivo()));
            EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden), existente ? QStringList{"OR.CSV"} : QStringList{});
            configuraHost(servidor.host());
            resposta = ServidorHttpTeste::resposta(200, "OK", Orgaos);
        }
    }
}

// Several processes on one embedded database: the programs open it shared, a
// process that wants it for itself is refused with a sentence in Portuguese.
#include "platform/Database.h"
#include "platform/EngineRoot.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

const char *const VariavelBanco = "VARNEO_BANCO_FILHO";
const char *const VariavelModo = "VARNEO_BANCO_MODO";

// A process of this test program that opens the database as a program does
// (or for itself alone) and holds it until its input ends.
std::unique_ptr<QProcess> abre(const QString &banco, bool compartilhado)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("FIREBIRD"));   // an engine root of its own
    env.insert(QString::fromLatin1(VariavelBanco), banco);
    env.insert(QString::fromLatin1(VariavelModo), compartilhado ? QStringLiteral("compartilhado") : QStringLiteral("exclusivo"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BancoCompartilhado.ProcessoQueAbre")});
    return p;
}

// The first line the process writes after opening: "ABERTO" or "ERRO: <mensagem>".
QString resposta(QProcess &p)
{
    QByteArray linha;
    while (!linha.contains("ABERTO") && !linha.contains("ERRO:") && p.waitForReadyRead(60000)) {
        linha += p.readAll();
    }
    const int inicio = std::max(linha.indexOf("ABERTO"), linha.indexOf("ERRO:"));
    if (inicio < 0)
        return QString::fromUtf8(linha);
    const int fim = linha.indexOf('\n', inicio);
    return QString::fromUtf8(linha.mid(inicio, fim < 0 ? -1 : fim - inicio)).trimmed();
}

void termina(QProcess &p)
{
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
}

}

// The child's side (runs only when started by the test below).
TEST(BancoCompartilhado, ProcessoQueAbre)
{
    const QString banco = qEnvironmentVariable(VariavelBanco);
    if (banco.isEmpty())
        GTEST_SKIP() << "started by the test of several processes only";
    if (qEnvironmentVariable(VariavelModo) == QStringLiteral("compartilhado"))
        platform::shareEmbeddedDatabases();
    platform::ConnectionSettings s;
    s.database = banco;
    platform::Database db;
    db.configure(s);
    try {
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS"));
        std::printf("ABERTO\n");
    } catch (const VarneoError &e) {
        std::printf("ERRO: %s\n", e.message().simplified().toUtf8().constData());
    }
    std::fflush(stdout);
    std::string linha;
    std::getline(std::cin, linha);
}

TEST(BancoCompartilhado, TwoProgramsOpenOneDatabaseAndOneThatWantsItAloneIsToldWhy)
{
    if (platform::installedEngineRoot().isEmpty())
        GTEST_SKIP() << "no installed engine";
    testing_support::TempDatabase t;
    t.db().close();
    const QString banco = t.path();

    auto primeiro = abre(banco, true);
    ASSERT_EQ(resposta(*primeiro), QStringLiteral("ABERTO"));
    auto segundo = abre(banco, true);
    EXPECT_EQ(resposta(*segundo), QStringLiteral("ABERTO"));

    auto sozinho = abre(banco, false);
    const QString recusa = resposta(*sozinho);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("ERRO: O banco de dados %1 está aberto por outro programa que não "
                                                 "permite abri-lo ao mesmo tempo")
                                      .arg(banco)))
        << qPrintable(recusa);
    // The engine's own text follows, for whoever helps the user.
    EXPECT_TRUE(recusa.contains(QStringLiteral("incompatible"))) << qPrintable(recusa);

    for (QProcess *p : {primeiro.get(), segundo.get(), sozinho.get()})
        termina(*p);
}

TEST(BancoCompartilhado, AFileThatIsNotADatabaseIsNamedInPortuguese)
{
    testing_support::TempRoot root;
    const QString caminho = root.write(QStringLiteral("dados/NAOBANCO.FDB"), QByteArray(8192, 'x'));
    platform::ConnectionSettings s;
    s.database = caminho;
    platform::Database db;
    db.configure(s);
    try {
        db.open();
        FAIL() << "opened";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("O arquivo %1 não é um banco de dados: verifique a chave Database da seção varneoCon. ")
                .arg(caminho)))
            << qPrintable(e.message());
    }
}

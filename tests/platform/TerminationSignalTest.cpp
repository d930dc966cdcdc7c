// A session's end after the database is open: the program's own close is
// the only answer to SIGTERM, not the client library's engine shutdown.
#include "platform/Database.h"
#include "platform/TerminationSignal.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

const char *const VariavelFilho = "VARNEO_SINAL_FILHO";

bool g_fechou = false;

}

// The child's side (runs only when started by the test below): its close set
// up before any attachment, as a program's start sets it, then a database
// opened, SIGTERM raised and the database read again after the close ran.
TEST(TerminationSignal, ProcessoQueRecebeSigterm)
{
    if (qEnvironmentVariableIsEmpty(VariavelFilho))
        GTEST_SKIP() << "started by the test of a session's end only";
    platform::closeOnTerminationSignals([] { g_fechou = true; });
    testing_support::TempDatabase t;
    const auto relacoes = [&] { return t.db().scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS")).toInt(); };
    const bool abriu = relacoes() > 0;
    struct sigaction termino = {}, desligamento = {};
    ::sigaction(SIGTERM, nullptr, &termino);
    ::sigaction(SIGHUP, nullptr, &desligamento);
    std::printf("%s %s\n", abriu ? "ABERTO" : "VAZIO",
                termino.sa_handler == desligamento.sa_handler ? "PROPRIO" : "OUTRO");
    std::fflush(stdout);
    std::raise(SIGTERM);
    while (!g_fechou)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("FECHOU %s\n", relacoes() > 0 ? "LEU" : "VAZIO");
    std::fflush(stdout);
}

TEST(TerminationSignal, AfterTheFirstAttachmentSigtermStillClosesTheProgramItself)
{
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VariavelFilho), QStringLiteral("1"));
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TerminationSignal.ProcessoQueRecebeSigterm")});
    // A budget that covers a loaded machine.
    ASSERT_TRUE(filho.waitForFinished(300000));
    const QString saida = QString::fromUtf8(filho.readAllStandardOutput());
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << qPrintable(saida);
    EXPECT_EQ(filho.exitCode(), 0) << qPrintable(saida);
    EXPECT_TRUE(saida.contains(QStringLiteral("ABERTO PROPRIO\n"))) << qPrintable(saida);
    EXPECT_TRUE(saida.contains(QStringLiteral("FECHOU LEU\n"))) << qPrintable(saida);
}

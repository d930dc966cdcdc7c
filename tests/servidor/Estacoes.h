#pragma once
// The server tests' helpers: the test server's account, a served copy of the
// template database, and workstations as processes of their own.
#include "ServidorTeste.h"
#include "TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace servidor_testes {

using testing_support::ServidorTeste;

// The build's test server; a test without it fails at once.
inline const ServidorTeste &servidor()
{
    static const std::optional<ServidorTeste> s = ServidorTeste::doAmbiente();
    if (!s)
        throw std::runtime_error("test server not started (ctest starts it for the tests labelled servidor)");
    return *s;
}

// A copy of the template database whose connection goes through the server.
struct BancoServido {
    explicit BancoServido(schema::Content conteudo = schema::Content::WithDemoData) : t(conteudo)
    {
        t.db().configure(servidor().conexao(t.path()));
    }
    platform::Database &db() { return t.db(); }
    QString caminho() const { return t.path(); }
    testing_support::TempDatabase t;
};

// A workstation: a program run with the test server's folder in its
// environment, read line by line.
class Estacao {
public:
    Estacao(const QString &programa, const QStringList &argumentos, const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VARNEO_SERVIDOR_TESTE"), servidor().pasta);
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString &k : extra.keys())
            ambiente.insert(k, extra.value(k));
        m_processo.setProcessEnvironment(ambiente);
        m_processo.setProcessChannelMode(QProcess::SeparateChannels);
        m_processo.start(programa, argumentos);
    }
    ~Estacao()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.kill();
            m_processo.waitForFinished(10000);
        }
    }
    Estacao(const Estacao &) = delete;
    Estacao &operator=(const Estacao &) = delete;

    // Reads lines until one equal to (or starting with) linha; false when the
    // process ends (or 120 s pass) first.
    bool espera(const QString &linha)
    {
        for (;;) {
            while (m_processo.canReadLine()) {
                const QString lida = QString::fromUtf8(m_processo.readLine()).trimmed();
                m_saida << lida;
                if (lida.startsWith(linha))
                    return true;
            }
            if (m_processo.state() == QProcess::NotRunning || !m_processo.waitForReadyRead(120000)) {
                if (!m_processo.canReadLine())
                    return false;
            }
        }
    }
    void solta() { m_processo.write("\n"); }
    // Waits for the end; the exit code (-1 when it crashed or hung).
    int termina()
    {
        m_processo.closeWriteChannel();
        if (!m_processo.waitForFinished(300000) || m_processo.exitStatus() != QProcess::NormalExit)
            return -1;
        for (const QByteArray &l : m_processo.readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty())
                m_saida << QString::fromUtf8(l).trimmed();
        m_erros = QString::fromUtf8(m_processo.readAllStandardError());
        return m_processo.exitCode();
    }
    const QStringList &saida() const { return m_saida; }
    QString texto() const { return m_saida.join(u'\n'); }
    QString erros() const { return m_erros; }

private:
    QProcess m_processo;
    QStringList m_saida;
    QString m_erros;
};

inline QString programaEstacao() { return QStringLiteral(VARNEO_ESTACAO); }
inline QString programaSimCorte() { return QStringLiteral(VARNEO_SIM_CORTE); }

// A Firebird server of a test's own (one it stops, kills or starts again), on
// a port of its own, with the build's test server's administrator password.
class ServidorProprio {
public:
    explicit ServidorProprio(int porta) : m_porta(porta) {}
    ~ServidorProprio() { para(); }
    bool inicia()
    {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VARNEO_SERVIDOR_SENHA"), servidor().senha);
        p.setProcessEnvironment(ambiente);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(testing_support::scriptServidorTeste(),
                {QStringLiteral("inicia"), m_pasta.filePath(QStringLiteral("s")), QString::number(m_porta)});
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        m_saida = QString::fromUtf8(p.readAll());
        return ok;
    }
    void para()
    {
        QProcess::execute(testing_support::scriptServidorTeste(),
                          {QStringLiteral("para"), m_pasta.filePath(QStringLiteral("s"))});
    }
    // Kills the server at once (SIGKILL), as a machine that stops.
    void mata()
    {
        QFile pid(m_pasta.filePath(QStringLiteral("s/pid")));
        if (pid.open(QIODevice::ReadOnly)) {
            const qint64 numero = pid.readAll().trimmed().toLongLong();
            if (numero > 0)
                QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-KILL"), QString::number(numero)});
            QProcess::execute(QStringLiteral("timeout"), {QStringLiteral("20"), QStringLiteral("tail"),
                                                         QStringLiteral("--pid=%1").arg(numero), QStringLiteral("-f"),
                                                         QStringLiteral("/dev/null")});
        }
    }
    QString pasta() const { return m_pasta.filePath(QStringLiteral("s")); }
    QString saida() const { return m_saida; }
    QString endereco(const QString &caminho) const { return QStringLiteral("localhost/%1:%2").arg(m_porta).arg(caminho); }

private:
    int m_porta;
    QTemporaryDir m_pasta;
    QString m_saida;
};

// The questions and messages of sim_corte's runs.
inline const QString EmOutroTerminal = QStringLiteral(
    "SIM em processamento em outro terminal ou teve uma tentativa interrompida. Continua a Geração?");
inline const QString JaBloqueada = QStringLiteral(
    "Sim Já Gerado para esta Competência e o Sistema encontra-se bloqueado para nova geração");

// What no workstation may show: the engine's own texts, or a failure.
inline const QRegularExpression TextoDoMotor(QStringLiteral("deadlock|conflict|violation|lock |Dynamic SQL|^erro:|FALHA"),
                                      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);

inline QProcessEnvironment ambienteCorte(const QString &pastaServidor, bool largada)
{
    QProcessEnvironment e;
    e.insert(QStringLiteral("VARNEO_CORTE_SERVIDOR"), pastaServidor);
    if (largada)
        e.insert(QStringLiteral("VARNEO_CORTE_LARGADA"), QStringLiteral("1"));
    return e;
}

// sim_corte's clean month in a folder of its own, on a copy of the template
// database (written with the embedded engine, before the server opens it).
inline bool preparaMes(const QString &pasta)
{
    testing_support::TempDatabase modelo;
    QProcess p;
    p.start(programaSimCorte(), {pasta, QStringLiteral("prepara"), modelo.path()});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A TCP port nothing listens on right now.
inline int portaLivre()
{
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}

}

/*
 * Reads the key=value file that describes the running test server and turns it into the settings a
 * test connects with. The folder comes from the environment or else from the build, the file in it
 * is parsed into a value object, and that object forms the addresses of served databases.
 */
#include "ServidorTeste.h"

#include <QDir>
#include <QFile>

namespace testing_support {

QString pastaServidorTeste()
{
    const QString pasta = qEnvironmentVariable("VARNEO_SERVIDOR_TESTE");
    return pasta.isEmpty() ? QStringLiteral(VARNEO_SERVIDOR_TESTE_DIR) : pasta;
}

QString scriptServidorTeste()
{
    return QStringLiteral(VARNEO_SOURCE_DIR "/scripts/servidor-teste.sh");
}

std::optional<ServidorTeste> ServidorTeste::doAmbiente()
{
    return daPasta(pastaServidorTeste());
}

std::optional<ServidorTeste> ServidorTeste::daPasta(const QString &pasta)
{
    QFile arquivo(QDir(pasta).filePath(QStringLiteral("ambiente")));
    if (!arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    ServidorTeste s;
    s.pasta = pasta;
    // The split is at the first '=', so "senha=a=b" gives the password "a=b". Lines without '='
    // and unknown keys are passed over.
    for (const QByteArray &linha : arquivo.readAll().split('\n')) {
        const qsizetype igual = linha.indexOf('=');
        if (igual < 0)
            continue;
        const QByteArray chave = linha.left(igual);
        const QString valor = QString::fromUtf8(linha.mid(igual + 1)).trimmed();
        if (chave == "porta")
            s.porta = valor.toInt();
        else if (chave == "usuario")
            s.usuario = valor;
        else if (chave == "senha")
            s.senha = valor;
        else if (chave == "restrito")
            s.restrito = valor;
        else if (chave == "senha_restrito")
            s.senhaRestrito = valor;
    }
    // toInt gives 0 for text that is no number, so a bad port ends here too. The restricted
    // account is not required.
    if (s.porta <= 0 || s.usuario.isEmpty() || s.senha.isEmpty())
        return std::nullopt;
    return s;
}

QString ServidorTeste::endereco(const QString &caminho) const
{
    // An absolute path keeps its slash: port 3060 and /tmp/a.fdb give "localhost/3060:/tmp/a.fdb".
    return QStringLiteral("localhost/%1:%2").arg(porta).arg(caminho);
}

platform::ConnectionSettings ServidorTeste::conexao(const QString &caminho) const
{
    platform::ConnectionSettings s;
    s.database = endereco(caminho);
    s.userName = usuario;
    s.password = senha;
    return s;
}

}

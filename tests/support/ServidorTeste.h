#pragma once
// The private Firebird server of the tests that work over TCP, started by
// scripts/servidor-teste.sh before them (the CTest fixture "servidor"): its
// port and accounts, read from the file the script leaves in its folder.
#include "platform/Database.h"

#include <QString>
#include <optional>

namespace testing_support {

struct ServidorTeste {
    QString pasta;
    int porta = 0;
    QString usuario;
    QString senha;
    QString restrito;        // a user with no rights on any database
    QString senhaRestrito;

    // The server of the folder VARNEO_SERVIDOR_TESTE (else the build's own);
    // empty when its file is missing or incomplete.
    static std::optional<ServidorTeste> doAmbiente();
    // The server whose script's file sits in pasta.
    static std::optional<ServidorTeste> daPasta(const QString &pasta);

    // "localhost/<port>:<path>", the settings' form of a served database.
    QString endereco(const QString &caminho) const;
    // The administrator's connection to a database file of this machine served by the server.
    platform::ConnectionSettings conexao(const QString &caminho) const;
};

// The folder where the build's test server keeps its file.
QString pastaServidorTeste();
// scripts/servidor-teste.sh of the source tree.
QString scriptServidorTeste();

}

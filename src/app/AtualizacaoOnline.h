#pragma once
// The online update check: the information file at the download site, its
// version against the program's, the package downloaded and handed to the
// installer only when its SHA-256 is the one of the settings.
#include "platform/ClienteWeb.h"

#include <QString>
#include <functional>

class TINIXML;

// The settings of config.xml the check uses.
struct ConfiguracaoAtualizacao {
    QString site;            // DOWNLOAD_SITE
    int tipoConexao = -1;    // CONNECTION_TYPE 0, 1, 2; -1 none
    platform::ProxyWeb proxy;
    QString sha256;          // SHA256 of UPDATER, the administrator's setting
};

// The five events of a check.
struct EventosAtualizacao {
    std::function<void()> semAtualizacao;
    std::function<void()> conexaoPerdida;
    std::function<void()> abortada;
    std::function<void(const QString &endereco, const QString &host)> hostInalcancavel;
    // The whole package, still named name + ".uTMP".
    std::function<void(const QString &arquivoTemporario)> arquivoBaixado;
};

// Compares dotted versions number by number: <0, 0, >0.
int ComparaVersoes(const QString &a, const QString &b);

// Hands a verified package to the installer (the desktop's handler for its
// type); tests install one that records it. Empty restores the default.
using EntregaPacote = std::function<void(const QString &arquivo)>;
void DefineEntregaPacote(EntregaPacote entrega);

// The check: reads the information file (windows-1252 INI, section
// "Atualizacao", keys "Versao" and "Arquivo"), and with a newer version
// downloads the package into the folder as its name + ".uTMP", renamed when
// whole and verified. A text package is left to the downloaded event (and its
// temporary file removed). Throws WebError/VarneoError for a failure that is
// none of the events (a refused answer, an information file without a version).
void VerificaAtualizacao(const ConfiguracaoAtualizacao &configuracao, const QString &pasta,
                         const EventosAtualizacao &eventos);

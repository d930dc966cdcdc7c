#pragma once
// A report mailed as a PDF attachment over SMTP (EnvioEmail does the send).
// varneo.ini, section EmailRelatorios: Servidor, Porta (25), Usuario, Remetente,
// CertificadosCA, Senha (never shown or logged) and SenhaSemTLS ("1": the
// password may go over a plain connection). TLS is used whenever the server
// offers it, and is required before a password is sent.
#include "app/EnvioEmail.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class IniFile;
namespace report {
class PreparedReport;
}
}

ConfiguracaoEmail LeConfiguracaoEmailRelatorios(const platform::IniFile &ini);

struct EnvioRelatorio {
    QStringList destinatarios;
    QString assunto;   // empty: the report's name
};

// Sends the PDF file of a report (its export) to the recipients, named after
// the file, typed application/pdf. Throws VarneoError on any failure.
void EnviaRelatorioPorEmail(const ConfiguracaoEmail &configuracao, const EnvioRelatorio &envio, const QString &pdf,
                            const std::function<void()> &espera = {});

// The preview's mail entry: asks the recipients, exports the report to a PDF
// in a temporary folder and sends it with the settings of varneo.ini.
void EnviaRelatorioDaVisualizacao(const platform::report::PreparedReport &relatorio);
// Installs it as the preview's mail entry.
void RegistraEmailRelatorios();

/*
 * Turns a prepared report into a PDF in a temporary folder and mails it with the account settings
 * kept for reports. The preview's mail entry asks for the recipients, exports the file, reads the
 * settings anew and passes all of it to the sending function, which builds the message for
 * EnviaEmail. That call returns only when the transfer has ended, so the temporary folder outlives
 * the send. Failures travel as exceptions, and the success message appears only when none was
 * thrown.
 */
#include "app/EmailRelatorio.h"

#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/Report.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
const QString Secao = QStringLiteral("EmailRelatorios");
}

ConfiguracaoEmail LeConfiguracaoEmailRelatorios(const platform::IniFile &ini)
{
    ConfiguracaoEmail c;
    c.servidor = ini.value(Secao, QStringLiteral("Servidor")).trimmed();
    bool ok = false;
    const int porta = ini.value(Secao, QStringLiteral("Porta")).trimmed().toInt(&ok);
    // Text such as "abc", "0" or "70000" fails this test and leaves the default port 25.
    if (ok && porta > 0 && porta < 65536)
        c.porta = porta;
    c.usuario = ini.value(Secao, QStringLiteral("Usuario"));
    c.senha = ini.value(Secao, QStringLiteral("Senha"));
    c.remetente = ini.value(Secao, QStringLiteral("Remetente")).trimmed();
    c.certificados = ini.value(Secao, QStringLiteral("CertificadosCA")).trimmed();
    // Unlike LeConfiguracaoEmail, this lets EnviaEmail go on without TLS when no user is set and
    // the server offers none.
    c.tlsSeOferecido = true;
    c.senhaSemTls = ini.value(Secao, QStringLiteral("SenhaSemTLS")).trimmed() == QLatin1String("1");
    return c;
}

void EnviaRelatorioPorEmail(const ConfiguracaoEmail &configuracao, const EnvioRelatorio &envio, const QString &pdf,
                            const std::function<void()> &espera)
{
    MensagemEmail m;
    m.remetente = configuracao.remetente;
    m.destinatarios = envio.destinatarios;
    // completeBaseName drops only the last suffix: "Vendas.2024.pdf" gives the subject
    // "Vendas.2024".
    m.assunto = envio.assunto.isEmpty() ? QFileInfo(pdf).completeBaseName() : envio.assunto;
    m.corpo = {QStringLiteral("Segue em anexo o relatório %1.").arg(QFileInfo(pdf).fileName())};
    m.anexo = pdf;
    m.tipoAnexo = QStringLiteral("application/pdf");
    EnviaEmail(configuracao, m, espera);
}

void EnviaRelatorioDaVisualizacao(const platform::report::PreparedReport &relatorio)
{
    bool ok = false;
    const QString para = QInputDialog::getText(platform::dialogOwner(), QStringLiteral("Enviar por e-mail"),
                                               QStringLiteral("Para (separe os endereços por vírgula):"),
                                               QLineEdit::Normal, QString(), &ok);
    // ok tells Cancel from an empty entry; the latter goes on and ends in EnviaEmail's error for
    // no recipients.
    if (!ok)
        return;
    EnvioRelatorio envio;
    envio.destinatarios = Destinatarios(para, QString());
    envio.assunto = relatorio.name;
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw FileError(QStringLiteral("Não foi possível criar uma pasta temporária."));
    QString nome = relatorio.name.trimmed();
    // A slash in the name would point into a subfolder, and Windows forbids the other characters:
    // "Erros/Avisos" becomes "Erros_Avisos.pdf", while the subject keeps the slash.
    nome.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    const QString pdf = pasta.filePath((nome.isEmpty() ? QStringLiteral("relatorio") : nome) + QStringLiteral(".pdf"));
    relatorio.exportPdf(pdf);
    EnviaRelatorioPorEmail(LeConfiguracaoEmailRelatorios(platform::IniFile(platform::settingsFilePath())), envio, pdf,
                           [] { QApplication::processEvents(); });
    platform::prompt().message(QStringLiteral("Enviar por e-mail"), QStringLiteral("O relatório foi enviado."),
                               platform::PromptIcon::Information);
}

void RegistraEmailRelatorios()
{
    platform::report::setMailer(EnviaRelatorioDaVisualizacao);
}

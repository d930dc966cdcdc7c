/*
 * Asks the configured site for a small INI file, compares the version it names with the running
 * program's and, when it is newer, fetches the package it points to. VerificaAtualizacao drives
 * the whole check in one blocking pass; comoEvento turns network failures into events, and what it
 * does not recognise becomes an exception. The package reaches its final name and the handler in
 * entrega only after its digest matched the settings.
 */
#include "app/AtualizacaoOnline.h"

#include "app/Inicializacao.h"
#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The one handler shared by DefineEntregaPacote and VerificaAtualizacao, built at first use so
// that it exists however early it is set.
EntregaPacote &entrega()
{
    static EntregaPacote e;
    return e;
}

// A failed request as the event it is; false for other failures.
bool comoEvento(const platform::RespostaWeb &r, const QUrl &url, const EventosAtualizacao &eventos)
{
    // True means the failure was dealt with even when nobody listens to that event; the caller
    // then ends the check quietly.
    switch (r.falha) {
    case platform::FalhaWeb::HostNaoEncontrado:
        if (eventos.hostInalcancavel)
            eventos.hostInalcancavel(url.toString(), url.host().toUpper());
        return true;
    case platform::FalhaWeb::ConexaoPerdida:
        if (eventos.conexaoPerdida)
            eventos.conexaoPerdida();
        return true;
    default:
        return false;
    }
}

}

int ComparaVersoes(const QString &a, const QString &b)
{
    const QStringList pa = a.trimmed().split(u'.');
    const QStringList pb = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        // A missing or non-numeric part counts as 0, so 2.1 equals 2.1.0, while 2.10 is above 2.9
        // because 10 and 9 are compared as numbers.
        const int x = pa.value(i).toInt();
        const int y = pb.value(i).toInt();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void DefineEntregaPacote(EntregaPacote e)
{
    entrega() = std::move(e);
}

void VerificaAtualizacao(const ConfiguracaoAtualizacao &configuracao, const QString &pasta,
                         const EventosAtualizacao &eventos)
{
    platform::ClienteWeb cliente;
    cliente.defineProxy(configuracao.proxy);
    cliente.tempoLimiteMs = 60000;
    // Without an address there is nothing to ask: the user is told where it is set.
    if (configuracao.site.trimmed().isEmpty())
        throw VarneoError(QStringLiteral("Nenhum endereço de atualização configurado: informe DOWNLOAD_SITE do "
                                         "elemento UPDATER em %1.")
                              .arg(QDir::toNativeSeparators(QDir(pasta).filePath(QStringLiteral("config.xml")))));
    const QUrl site(configuracao.site.trimmed());
    const platform::RespostaWeb info = cliente.get(site);
    if (!info.ok()) {
        if (comoEvento(info, site, eventos))
            return;
        info.exigeSucesso();
    }

    QTemporaryDir temporaria;
    const QString arquivoInfo = temporaria.filePath(QStringLiteral("info.ini"));
    platform::writeWholeFile(arquivoInfo, info.corpo);
    const platform::IniFile ini(arquivoInfo);
    const QString versao = ini.value(QStringLiteral("Atualizacao"), QStringLiteral("Versao")).trimmed();
    const QString pacote = ini.value(QStringLiteral("Atualizacao"), QStringLiteral("Arquivo")).trimmed();
    if (versao.isEmpty() || pacote.isEmpty())
        throw VarneoError(QStringLiteral("O arquivo de informações de atualização de %1 não traz versão e arquivo.")
                              .arg(site.toString()));
    if (ComparaVersoes(versao, VersaoPrograma) <= 0) {
        if (eventos.semAtualizacao)
            eventos.semAtualizacao();
        return;
    }

    // A relative package name is taken from the information file's folder: novo.exe beside
    // /up/info.ini becomes /up/novo.exe. A full address is used as it stands.
    const QUrl endereco = site.resolved(QUrl(pacote));
    // Only the last part of the path names the local file, so the package lands directly in pasta;
    // a path ending in a slash gives no name and is refused.
    const QString nome = QFileInfo(endereco.path()).fileName();
    if (nome.isEmpty() || nome.startsWith(u'.'))
        throw VarneoError(QStringLiteral("Endereço de pacote inválido: %1").arg(endereco.toString()));
    const platform::RespostaWeb corpo = cliente.get(endereco);
    if (!corpo.ok()) {
        if (comoEvento(corpo, endereco, eventos))
            return;
        corpo.exigeSucesso();
    }

    const QString destino = pasta + u'/' + nome;
    const QString temporario = destino + QStringLiteral(".uTMP");
    platform::writeWholeFile(temporario, corpo.corpo);
    const QByteArray soma = QCryptographicHash::hash(corpo.corpo, QCryptographicHash::Sha256).toHex();
    // Without a configured digest nothing is installed. toHex gives lower case, hence the setting
    // is lowered before comparing.
    if (configuracao.sha256.trimmed().isEmpty()
        || soma != configuracao.sha256.trimmed().toLower().toLatin1()) {
        QFile::remove(temporario);
        if (eventos.abortada)
            eventos.abortada();
        return;
    }
    if (eventos.arquivoBaixado)
        eventos.arquivoBaixado(temporario);
    if (QFileInfo(nome).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0) {
        QFile::remove(temporario);
        return;
    }
    // QFile::rename does not replace an existing file, so a package left by an earlier check has
    // to go first.
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino))
        throw FileError(QStringLiteral("Não foi possível renomear %1 para %2").arg(temporario, destino));
    if (entrega())
        entrega()(destino);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(destino));
}

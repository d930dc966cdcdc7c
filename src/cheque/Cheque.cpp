#include "cheque/Cheque.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>
#include <thread>

namespace cheque {

namespace {

void configuraLinha(QSerialPort &serial, const QString &linha)
{
    const QStringList partes = linha.split(u',');
    serial.setBaudRate(partes.value(0).trimmed().toInt() > 0 ? partes.value(0).trimmed().toInt() : 9600);
    const int bits = partes.value(1).trimmed().toInt();
    serial.setDataBits(bits >= 5 && bits <= 8 ? QSerialPort::DataBits(bits) : QSerialPort::Data8);
    const QString paridade = partes.value(2).trimmed().toUpper();
    serial.setParity(paridade == u"E"   ? QSerialPort::EvenParity
                     : paridade == u"O" ? QSerialPort::OddParity
                                        : QSerialPort::NoParity);
    serial.setStopBits(partes.value(3).trimmed() == u"2" ? QSerialPort::TwoStop : QSerialPort::OneStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
}

bool ehTty(const QString &caminho)
{
    return QFileInfo(caminho).fileName().startsWith(QStringLiteral("tty"));
}

}

DestinoPorta ResolvePorta(const QString &porta, const platform::IniFile &ini)
{
    static const QRegularExpression nome(QStringLiteral("^(COM([1-5])|LPT([1-3]))$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = nome.match(porta.trimmed());
    if (!m.hasMatch())
        return {porta, QString()};
    const QString chave = m.captured(1).toUpper();
    const QString padrao = !m.captured(2).isEmpty()
                               ? QStringLiteral("/dev/ttyS%1").arg(m.captured(2).toInt() - 1)
                               : QStringLiteral("/dev/lp%1").arg(m.captured(3).toInt() - 1);
    return {ini.value(SecaoPortasCheque, chave, padrao),
            ini.value(SecaoPortasCheque, QStringLiteral("Serial"), QStringLiteral("9600,8,N,1"))};
}

PortaCheque::PortaCheque(Espera espera) : m_espera(std::move(espera)) {}

PortaCheque::~PortaCheque() = default;

DestinoPorta PortaCheque::destino(const QString &porta) const
{
    return ResolvePorta(porta, platform::IniFile(platform::settingsFilePath()));
}

void PortaCheque::iniciaImpressao(const QString &porta)
{
    const QString caminho = destino(porta).caminho;
    if (!QFileInfo(caminho).isFile())
        return;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileError(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(porta, arquivo.errorString()));
}

void PortaCheque::abre(const QString &porta)
{
    fecha();
    const DestinoPorta d = destino(porta);
    m_nome = porta;
    if (ehTty(d.caminho)) {
        auto serial = std::make_unique<QSerialPort>(d.caminho);
        configuraLinha(*serial, d.linhaSerial);
        if (!serial->open(QIODevice::WriteOnly))
            throw FileError(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(porta, serial->errorString()));
        m_aberta = std::move(serial);
        return;
    }
    // A file keeps the lines written since the print started.
    auto arquivo = std::make_unique<QFile>(d.caminho);
    if (!arquivo->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw FileError(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(porta, arquivo->errorString()));
    m_aberta = std::move(arquivo);
}

void PortaCheque::escreve(const QByteArray &bytes)
{
    if (!m_aberta)
        throw FileError(QStringLiteral("A porta de impressão não está aberta."));
    qint64 escritos = 0;
    while (escritos < bytes.size()) {
        const qint64 n = m_aberta->write(bytes.constData() + escritos, bytes.size() - escritos);
        if (n <= 0)
            throw FileError(QStringLiteral("Erro de escrita na porta %1: %2").arg(m_nome, m_aberta->errorString()));
        escritos += n;
    }
    if (auto *serial = qobject_cast<QSerialPort *>(m_aberta.get()))
        while (serial->bytesToWrite() > 0)
            if (!serial->waitForBytesWritten(5000))
                throw FileError(QStringLiteral("Erro de escrita na porta %1: %2").arg(m_nome, serial->errorString()));
}

void PortaCheque::fecha()
{
    if (m_aberta)
        m_aberta->close();
    m_aberta.reset();
}

void PortaCheque::espera(std::chrono::milliseconds tempo)
{
    if (m_espera)
        m_espera(tempo);
    else
        std::this_thread::sleep_for(tempo);
}

namespace {

void envia(PortaCheque &saida, const QString &texto, const QString &porta, bool pausa)
{
    saida.abre(porta);
    try {
        saida.escreve(platform::toAnsi(texto) + "\r\n");
        if (pausa)
            saida.espera(std::chrono::milliseconds(100));
    } catch (...) {
        saida.fecha();
        throw;
    }
    saida.fecha();
}

}

void EnviaTextoPorta(PortaCheque &saida, const QString &texto, const QString &porta)
{
    envia(saida, texto, porta, false);
}

void EnviaTextoPortaComPausa(PortaCheque &saida, const QString &texto, const QString &porta)
{
    envia(saida, texto, porta, true);
}

}

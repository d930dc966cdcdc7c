#pragma once
// The cheque printer ports: a port name of the settings ("COM1", "LPT1") or a
// path, opened for each line of text as the printers expect, and the
// component TPaldor that sends lines to its port.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QIODevice;

namespace platform {
class IniFile;
}

namespace cheque {

// Section of the settings file mapping the port names to devices.
inline const QString SecaoPortasCheque = QStringLiteral("Portas de Impressora de Cheque");

// Where a port name writes: "COM1"-"COM5" and "LPT1"-"LPT3" through the
// section (defaults /dev/ttyS0-/dev/ttyS4 and /dev/lp0-/dev/lp2), with the
// serial line of its key "Serial" (default "9600,8,N,1"); any other text is a path.
struct DestinoPorta {
    QString caminho;
    QString linhaSerial;   // "baud,data bits,parity N/E/O,stop bits"
};
DestinoPorta ResolvePorta(const QString &porta, const platform::IniFile &ini);

// Opens a port, writes bytes and closes it. A tty goes through the serial
// port driver; a printer device, FIFO or file is written as a file. A print
// starts by emptying a port that is a regular file, which then takes every
// line of the print. The pause of the slow printers goes through the clock.
class PortaCheque {
public:
    using Espera = std::function<void(std::chrono::milliseconds)>;
    // Without a clock the thread sleeps; the ports are mapped through the settings file.
    explicit PortaCheque(Espera espera = {});
    virtual ~PortaCheque();
    PortaCheque(const PortaCheque &) = delete;
    PortaCheque &operator=(const PortaCheque &) = delete;

    // A new print on the port. Throws FileError when a file port cannot be emptied.
    virtual void iniciaImpressao(const QString &porta);
    // Throws FileError with the port and the system's reason.
    virtual void abre(const QString &porta);
    virtual void escreve(const QByteArray &bytes);
    virtual void fecha();
    void espera(std::chrono::milliseconds tempo);

private:
    DestinoPorta destino(const QString &porta) const;
    Espera m_espera;
    std::unique_ptr<QIODevice> m_aberta;
    QString m_nome;
};

// The text and CR LF, in windows-1252, on the port opened for it.
void EnviaTextoPorta(PortaCheque &saida, const QString &texto, const QString &porta);
// The same, waiting 100 ms after writing and before closing.
void EnviaTextoPortaComPausa(PortaCheque &saida, const QString &texto, const QString &porta);

// The component of the cheque window: a port and the line sender.
class TPaldor {
public:
    enum class TImpressora { Chronos, Bematech, BematechVarneo };
    explicit TPaldor(PortaCheque &saida) : m_saida(saida) {}

    QString Porta;
    TImpressora ModeloImpressora = TImpressora::Chronos;
    void EnviaTexto(const QString &texto) { EnviaTextoPorta(m_saida, texto, Porta); }

private:
    PortaCheque &m_saida;
};

}

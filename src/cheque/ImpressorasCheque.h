#pragma once
// The cheque printer drivers, one interface each with the calls the printing
// makes, and the stand-ins this installation has for them.
#include "cheque/Cheque.h"
#include "cheque/ConfiguracaoCheque.h"
#include "platform/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace platform::report {
struct Report;
}

namespace cheque {

// The nscheq driver: the port and the bank are set before the lines go out.
class NsCheq {
public:
    virtual ~NsCheq() = default;
    virtual void ChangePort(int porta) = 0;
    virtual void SendBank(const QByteArray &banco) = 0;
};

// The Bematech DP driver: a port opened, pieces of text printed, the port closed.
class BemaDP {
public:
    virtual ~BemaDP() = default;
    virtual void IniciaPorta(const QString &porta) = 0;
    virtual void ImprimeTexto(const QByteArray &texto, int modo) = 0;
    virtual void FechaPorta() = 0;
};

// A printed page of the default printer queue.
class ImpressoraPaginas {
public:
    virtual ~ImpressoraPaginas() = default;
    virtual void imprime(platform::report::Report &pagina) = 0;
};

// The cheque-printer component: its values, then the cheque or the back.
class ChequeComponente {
public:
    virtual ~ChequeComponente() = default;
    ModeloChq modelo = ModeloChq::Nenhum;
    QString textoModelo;   // the model's list text, for messages
    QString porta;
    QString banco;
    Currency valor;
    QString favorecido;
    QString cidade;
    QDate data;
    QString observacao;
    virtual void ImprimeCheque() = 0;
    virtual void ImprimeVerso(const QStringList &linhas) = 0;
};

// No nscheq library here: the calls send nothing (the lines follow on the port).
class NsCheqAusente : public NsCheq {
public:
    void ChangePort(int) override {}
    void SendBank(const QByteArray &) override {}
};

// Writes each piece's bytes, as given, to the port it opened.
class BemaDPNaPorta : public BemaDP {
public:
    explicit BemaDPNaPorta(PortaCheque &saida) : m_saida(saida) {}
    void IniciaPorta(const QString &porta) override;
    void ImprimeTexto(const QByteArray &texto, int modo) override;
    void FechaPorta() override;

private:
    PortaCheque &m_saida;
    bool m_aberta = false;
};

// The default queue through the system's printing; "Nenhuma impressora
// disponível" and nothing printed without a printer.
class FilaPadrao : public ImpressoraPaginas {
public:
    void imprime(platform::report::Report &pagina) override;
};

// The component as this installation has it: no model ("Modelo não
// definido"), the ordinary printer (the laser page and a text page of the
// back), and the device models, which it does not speak.
class ComponenteCheque : public ChequeComponente {
public:
    explicit ComponenteCheque(ImpressoraPaginas &paginas) : m_paginas(paginas) {}
    void ImprimeCheque() override;
    void ImprimeVerso(const QStringList &linhas) override;

private:
    void verificaModelo() const;
    ImpressoraPaginas &m_paginas;
};

}
